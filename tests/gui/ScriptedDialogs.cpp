#include "ScriptedDialogs.h"

#include <QTest>

void ScriptedDialogs::showMessage(QWidget *, const QString &text)
{
    messages << text;
}

void ScriptedDialogs::showError(QWidget *, const QString &text)
{
    if (onError)
        onError(text);
    errors << text;
}

UserDialogs::Answer ScriptedDialogs::askSaveChanges(QWidget *)
{
    ++questions;
    if (answers.empty()) {
        qWarning("unexpected question about unsaved changes");
        return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseFile(QWidget *, const FileDialog &dialog)
{
    fileDialogs << dialog;
    if (fileNames.empty()) {
        qWarning("unexpected file dialog %s", qPrintable(dialog.title));
        return std::nullopt;
    }
    const std::optional<QString> name = fileNames.front();
    fileNames.pop_front();
    return name;
}
