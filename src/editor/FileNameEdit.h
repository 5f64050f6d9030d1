#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A file-name edit with a browse button beside it. The button only asks for the dialog; the
// window that owns the edit shows it and writes an accepted name back with setDialogName().
class FileNameEdit : public QWidget {
    Q_OBJECT

public:
    explicit FileNameEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // The name as typed, without the double quotes around a name written back with a blank.
    QString fileName() const;
    // Writes back a name chosen in the dialog; one with a blank is put in double quotes.
    void setDialogName(const QString &name);

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *browseButton() const { return m_button; }

signals:
    void browseClicked();

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
};
