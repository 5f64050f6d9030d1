/*
 * Stands in for every user dialog of the editor: each override first records what it was shown in
 * a public list, then takes the next scripted answer from the front of a matching deque. When a
 * deque has run dry it warns and refuses (Cancel, nullopt or false), except chooseItem, which
 * keeps the offered item. The message and error boxes call an optional hook before recording the
 * text. A test fills the deques before triggering an action and checks the lists afterwards.
 */
#include "ScriptedDialogs.h"

#include <QTest>

void ScriptedDialogs::showMessage(QWidget *, const QString &text)
{
    if (onMessage)
        onMessage(text);
    messages << text;
}

void ScriptedDialogs::showError(QWidget *, const QString &text)
{
    if (onError)
        onError(text);
    errors << text;
}

UserDialogs::Answer ScriptedDialogs::askSaveChanges(QWidget *, Changes changes)
{
    // Credits questions count in questions and every other Changes value in fontQuestions; the
    // count is taken before the deque is checked, so an unscripted question is still counted.
    ++(changes == Changes::Credits ? questions : fontQuestions);
    if (answers.empty()) {
        qWarning("unexpected question about unsaved changes");
        return Answer::Cancel;
    }
    // Answers are used up in order, so two questions in one action need two queued answers.
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseFile(QWidget *, const FileDialog &dialog)
{
    // Recorded before the check, so an unscripted dialog still shows up in fileDialogs.
    fileDialogs << dialog;
    if (fileNames.empty()) {
        qWarning("unexpected file dialog %s", qPrintable(dialog.title));
        return std::nullopt;
    }
    const std::optional<QString> name = fileNames.front();
    fileNames.pop_front();
    return name;
}

namespace {

// Shared by chooseFolder and askText. A queued nullopt stands for a cancelled dialog and returns
// the same as an empty deque, only without the warning.
std::optional<QString> nextText(std::deque<std::optional<QString>> &answers, const char *what)
{
    if (answers.empty()) {
        qWarning("unexpected %s", what);
        return std::nullopt;
    }
    const std::optional<QString> answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

std::optional<QString> ScriptedDialogs::chooseFolder(QWidget *, const QString &title,
                                                     const QString &start)
{
    folderDialogs << title;
    folderStarts << start;
    return nextText(folders, "folder dialog");
}

std::optional<QString> ScriptedDialogs::askText(QWidget *, const QString &, const QString &text)
{
    textPrompts << text;
    return nextText(texts, "text prompt");
}

std::optional<int> ScriptedDialogs::chooseItem(QWidget *, const QString &,
                                               const QStringList &items, int current)
{
    itemLists << items;
    offeredItems << current;
    // No warning here: an empty deque accepts the offered index, so most tests need not script
    // lists at all.
    if (chosenItems.empty())
        return current;
    const std::optional<int> answer = chosenItems.front();
    chosenItems.pop_front();
    return answer;
}

bool ScriptedDialogs::confirm(QWidget *, const QString &question, Answer defaultAnswer)
{
    // Question and default are recorded even when no answer is queued.
    confirmations << question;
    confirmDefaults << defaultAnswer;
    if (confirmAnswers.empty()) {
        qWarning("unexpected question %s", qPrintable(question));
        return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}
