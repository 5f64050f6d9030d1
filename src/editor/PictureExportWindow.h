#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class FilenameEdit;
class KeyDownFilter;
class QLabel;
class QPushButton;
class UserDialogs;

// The picture export window: shows one 300 x 400 block of the credits picture and writes it
// as an 8-bit bitmap file. The picture and the file name stay from one showing to the next.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    using ShowHelp = std::function<void()>;

    TForm2(UserDialogs &dialogs, ShowHelp showHelp, QWidget *parent = nullptr);

    // The block to be written; the main window copies it in before each showing.
    void setPicture(const QImage &block);
    const QImage &picture() const { return m_picture; }

    void Button1Click();
    void Button2Click();
    // After the browse dialog: the name gets the ".bmp" extension; accept stays as it is.
    void FilenameEdit1AfterDialog(QString &name, bool &accept);
    void FormKeyDown(int key);

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void browse();
    void FormClose();

    UserDialogs &m_dialogs;
    ShowHelp m_showHelp;
    QImage m_picture;
    QLabel *m_image1;
    FilenameEdit *m_filenameEdit1;
    QPushButton *m_button1;
    QPushButton *m_button2;
    KeyDownFilter *m_keyDown;
};
