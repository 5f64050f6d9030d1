#pragma once

#include "fonts/FontSet.h"

#include <QDialog>

#include <functional>
#include <optional>

class FontPreview;
class KeyDownFilter;
class QCheckBox;
class QPushButton;
class UserDialogs;

// The font settings window. It owns the FontSet that the render pass draws with and shows
// each font on a black preview strip. "OK" keeps the fonts, "Abbrechen" and Esc give back
// those of the opening; closing through the frame keeps them too, but the caller only
// redraws after "OK".
class TForm3 : public QDialog {
    Q_OBJECT

public:
    using ShowHelp = std::function<void()>;
    // The font-choice dialog for one font: the choice, or nothing when it was cancelled.
    using ChooseFont =
        std::function<std::optional<CreditsFont>(QWidget *parent, const CreditsFont &font)>;

    TForm3(UserDialogs &dialogs, ShowHelp showHelp, QWidget *parent = nullptr);

    FontSet &fonts() { return m_fonts; }
    const FontSet &fonts() const { return m_fonts; }
    // Replaces the font-choice dialog behind the "Schriftart ändern..." buttons.
    void setChooseFont(ChooseFont chooseFont) { m_chooseFont = std::move(chooseFont); }

    void SRColorButton1Click() { colorButtonClick(1); }
    void SRColorButton2Click() { colorButtonClick(2); }
    void SRColorButton3Click() { colorButtonClick(3); }
    void SRColorButton4Click() { colorButtonClick(4); }
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void RMFClick();
    void FormKeyDown(int key);

    // The fonts as they were at the opening; "Abbrechen" gives them back.
    FontSet BackupFonts;
    // While set, the preview handlers only redraw and show no font-choice dialog. It is
    // clear whenever the user can click.
    bool PreviewOnly = true;
    // Set until the first opening has given the frame strips the window's background.
    bool FramesPending = true;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createFrames();
    void createPreviews();
    void createColorButtons();
    void createButtons();
    void FormShow();
    void FormClose();
    void colorButtonClick(int number);
    void redrawPreviews();
    FontPreview *preview(int number) const;

    UserDialogs &m_dialogs;
    ShowHelp m_showHelp;
    ChooseFont m_chooseFont;
    FontSet m_fonts;
    QPushButton *m_button1;
    QPushButton *m_button2;
    QPushButton *m_button3;
    QPushButton *m_button4;
    QCheckBox *m_rmf;
    KeyDownFilter *m_keyDown;
};
