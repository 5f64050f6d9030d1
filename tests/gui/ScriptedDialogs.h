#pragma once

#include "editor/UserDialogs.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

// Answers the editor's message boxes and file dialogs from a script and records what was
// shown. A question or file dialog without a scripted answer fails the test and cancels.
class ScriptedDialogs : public UserDialogs {
public:
    void showMessage(QWidget *parent, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    Answer askSaveChanges(QWidget *parent) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title) override;
    std::optional<QString> askText(QWidget *parent, const QString &label,
                                   const QString &text) override;
    bool confirm(QWidget *parent, const QString &question) override;

    QStringList messages;
    QStringList errors;
    int questions = 0;
    QList<FileDialog> fileDialogs;
    QStringList folderDialogs;
    // The text each prompt offered.
    QStringList textPrompts;
    QStringList confirmations;

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> fileNames;
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> texts;
    std::deque<bool> confirmAnswers;
    // Called when the error box is shown, before it is recorded.
    std::function<void(const QString &)> onError;
    // Called when the plain message box is shown, before it is recorded.
    std::function<void(const QString &)> onMessage;
};
