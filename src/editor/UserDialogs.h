#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Every message box and file dialog of the editor. The windows reach them only through this
// interface, so that tests answer them directly instead of from inside a nested event loop.
class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };
    // What has unsaved changes: the credits or the fonts, each with a file of its own.
    enum class Changes { Credits, Fonts };

    struct FileDialog {
        QString title;
        // In Qt's form, "Description (*.ext)".
        QString filter;
        // Appended by the dialog to a name typed without an extension; empty for none.
        QString defaultSuffix;
        // A save dialog asks before it replaces a file, unless askBeforeReplacing is
        // cleared; an open dialog accepts any name, whether the file exists or not.
        bool save = false;
        bool askBeforeReplacing = true;
        // The folder the dialog opens in, or a file there whose name it fills in; empty for
        // the working folder.
        QString start;
    };

    virtual ~UserDialogs() = default;

    // The plain message box for a user's mistake: application title, no icon, one OK button.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The error box: application title, error icon, one OK button. text is the final text.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // Whether the credits or the fonts changed since they were last saved or loaded are to be
    // saved first.
    virtual Answer askSaveChanges(QWidget *parent, Changes changes) = 0;
    // The file name the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<QString> chooseFile(QWidget *parent, const FileDialog &dialog) = 0;
    // An existing folder the user chose, or nothing when the dialog was cancelled. The dialog
    // opens in start, or in the working folder when it is empty.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &start) = 0;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title)
    {
        return chooseFolder(parent, title, QString());
    }
    // A line of text typed over text, or nothing when the dialog was cancelled.
    virtual std::optional<QString> askText(QWidget *parent, const QString &label,
                                           const QString &text) = 0;
    // One of items chosen from a list, offered at current; nothing when the dialog was
    // cancelled.
    virtual std::optional<int> chooseItem(QWidget *parent, const QString &label,
                                          const QStringList &items, int current) = 0;
    // A question with "Ja" and "Nein", the default answer No or Yes; true for "Ja". A question
    // before something that cannot be taken back defaults to "Nein".
    virtual bool confirm(QWidget *parent, const QString &question, Answer defaultAnswer) = 0;
};
