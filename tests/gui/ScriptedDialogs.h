#pragma once

#include "UserDialogs.h"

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

    QStringList messages;
    QStringList errors;
    int questions = 0;
    QList<FileDialog> fileDialogs;

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> fileNames;
    // Called when the error box is shown, before it is recorded.
    std::function<void(const QString &)> onError;
};
