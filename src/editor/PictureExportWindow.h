#pragma once

#include <QDialog>
#include <QImage>

class FileNameEdit;
class QLabel;
class QPushButton;
class UserDialogs;

// The picture export window: shows one 300 x 400 block of the credits picture and writes it
// as an 8-bit bitmap file. The picture and the file name stay from one showing to the next.
class PictureExportWindow : public QDialog {
    Q_OBJECT

public:
    explicit PictureExportWindow(UserDialogs &dialogs, QWidget *parent = nullptr);

    // The block to be written and its number, which the title shows; the main window copies
    // it in before each showing.
    void setPicture(const QImage &block, int number);
    const QImage &picture() const { return m_picture; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    // Writes the block under the typed name and closes the window, also when that fails.
    void saveBlock();
    // The browse button's file dialog; an accepted name gets the ".bmp" extension.
    void browse();
    void focusFileName();

    UserDialogs &m_dialogs;
    QImage m_picture;
    QLabel *m_blockView;
    FileNameEdit *m_fileNameEdit;
    QPushButton *m_saveButton;
    QPushButton *m_cancelButton;
};
