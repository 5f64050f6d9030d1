/*
 * Implements UserDialogs with modal Qt dialogs run by exec, each parented to the given widget and,
 * where a title is set, titled with the application name. Cancelling or closing comes back as
 * std::nullopt, false or Answer::Cancel, so callers never see Qt's button codes.
 */
#include "editor/QtUserDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

const QString kApplicationTitle = QStringLiteral("Abspannwerk");

// The box has a single OK button, so the result of exec carries nothing and is ignored.
void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void QtUserDialogs::showMessage(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text);
}

void QtUserDialogs::showError(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Critical, text);
}

UserDialogs::Answer QtUserDialogs::askSaveChanges(QWidget *parent, Changes changes)
{
    const QString question =
        changes == Changes::Credits
            ? QCoreApplication::translate("QtUserDialogs",
                                          "Die Credits wurden geändert. Sollen die Änderungen "
                                          "gespeichert werden?")
            : QCoreApplication::translate("QtUserDialogs", "Die Schriften wurden geändert. "
                                                           "Sollen sie gespeichert werden?");
    QMessageBox box(QMessageBox::Question, kApplicationTitle, question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // Enter saves; any result other than Yes or No, such as Escape or closing the box, falls to
    // Cancel.
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtUserDialogs::chooseFile(QWidget *parent, const FileDialog &dialog)
{
    QFileDialog fileDialog(parent, dialog.title, dialog.start, dialog.filter);
    fileDialog.setAcceptMode(dialog.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which a save needs.
    fileDialog.setFileMode(QFileDialog::AnyFile);
    fileDialog.setDefaultSuffix(dialog.defaultSuffix);
    // The toolkit's own overwrite question appears only when the caller asks for it.
    fileDialog.setOption(QFileDialog::DontConfirmOverwrite, !dialog.askBeforeReplacing);
    // An accepted dialog with no selected file also counts as no choice.
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return std::nullopt;
    return fileDialog.selectedFiles().constFirst();
}

std::optional<QString> QtUserDialogs::chooseFolder(QWidget *parent, const QString &title,
                                                   const QString &start)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, title, start);
    // The static dialog returns an empty string when cancelled, so an empty folder means no
    // choice.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> QtUserDialogs::askText(QWidget *parent, const QString &label,
                                              const QString &text)
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(parent, kApplicationTitle, label, QLineEdit::Normal, text, &accepted);
    if (!accepted)
        return std::nullopt;
    return answer;
}

std::optional<int> QtUserDialogs::chooseItem(QWidget *parent, const QString &label,
                                             const QStringList &items, int current)
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getItem(parent, kApplicationTitle, label, items, current, false, &accepted);
    if (!accepted)
        return std::nullopt;
    // The list is not editable, so the answer is one of items. With duplicate entries, the index
    // of the first match comes back.
    return int(items.indexOf(answer));
}

bool QtUserDialogs::confirm(QWidget *parent, const QString &question, Answer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, kApplicationTitle, question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Any default other than Yes makes No the default button, so Enter declines.
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
