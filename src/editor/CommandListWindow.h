#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// Lists the RPG Maker event commands that scroll a set of exported pictures over the screen,
// with the picture names filled in, so the user copies them instead of typing them from the
// help. A note names the settings without which the pictures do not scroll as previewed.
class CommandListWindow : public QDialog {
    Q_OBJECT

public:
    explicit CommandListWindow(const QStringList &pictureNames, QWidget *parent = nullptr);

    QString commandText() const { return m_commandText; }

private:
    QWidget *createHeading(const QStringList &pictureNames);
    QWidget *createCommandView();
    QWidget *createNote();
    QWidget *createButtons();
    void copyToClipboard() const;

    QString m_commandText;
};
