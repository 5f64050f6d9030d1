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
    Answer askSaveChanges(QWidget *parent, Changes changes) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileDialog &dialog) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                        const QString &start) override;
    std::optional<QString> askText(QWidget *parent, const QString &label,
                                   const QString &text) override;
    std::optional<int> chooseItem(QWidget *parent, const QString &label, const QStringList &items,
                                  int current) override;
    bool confirm(QWidget *parent, const QString &question, Answer defaultAnswer) override;

    QStringList messages;
    QStringList errors;
    // Questions about unsaved changes of the credits and of the fonts.
    int questions = 0;
    int fontQuestions = 0;
    QList<FileDialog> fileDialogs;
    QStringList folderDialogs;
    // Where each folder dialog started.
    QStringList folderStarts;
    // The text each prompt offered.
    QStringList textPrompts;
    // The items of each list offered, and the one offered at.
    QList<QStringList> itemLists;
    QList<int> offeredItems;
    QStringList confirmations;
    // The default answer of each question in confirmations.
    QList<Answer> confirmDefaults;

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> fileNames;
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> texts;
    std::deque<bool> confirmAnswers;
    // Without an answer here a list is accepted as offered, as the Return key would.
    std::deque<std::optional<int>> chosenItems;
    // Called when the error box is shown, before it is recorded.
    std::function<void(const QString &)> onError;
    // Called when the plain message box is shown, before it is recorded.
    std::function<void(const QString &)> onMessage;
};
