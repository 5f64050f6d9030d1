/*
 * Declares the UserDialogs implementation the running editor uses. Each override shows a modal Qt
 * dialog over parent and turns its outcome into the interface's optional, bool or Answer value.
 */
#pragma once

#include "editor/UserDialogs.h"

// The dialogs of the running editor: Qt's message boxes and file dialogs.
class QtUserDialogs : public UserDialogs {
public:
    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    Answer askSaveChanges(QWidget *parent, Changes changes) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                        const QString &start) override;
    std::optional<QString> askText(QWidget *parent, const QString &label,
                                   const QString &text) override;
    // Returns the position of the chosen entry in items; current is the entry selected when the
    // dialog opens.
    std::optional<int> chooseItem(QWidget *parent, const QString &label, const QStringList &items,
                                  int current) override;
    bool confirm(QWidget *parent, const QString &question, Answer defaultAnswer) override;
};
