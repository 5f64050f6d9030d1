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
class FontSettingsWindow : public QDialog {
    Q_OBJECT

public:
    using ShowHelp = std::function<void()>;
    // The font-choice dialog for one font: the choice, or nothing when it was cancelled.
    using ChooseFont =
        std::function<std::optional<CreditsFont>(QWidget *parent, const CreditsFont &font)>;

    FontSettingsWindow(UserDialogs &dialogs, ShowHelp showHelp, QWidget *parent = nullptr);

    FontSet &fonts() { return m_fonts; }
    const FontSet &fonts() const { return m_fonts; }
    // Replaces the font-choice dialog behind the "Schriftart ändern..." buttons.
    void setChooseFont(ChooseFont chooseFont) { m_chooseFont = std::move(chooseFont); }

    // Set until the first opening has given the frame strips the window's background.
    bool framesPending() const { return m_framesPending; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createFrames();
    void createPreviews();
    void createFontButtons();
    void createButtons();
    // The font-choice dialog for font number (1 to 4), then the redraw of its preview.
    void changeFont(int number);
    void keepFonts();
    // Gives back the fonts of the opening.
    void restoreFonts();
    void saveFontFile();
    void loadFontFile();
    void loadFontFile(const QString &fileName);
    void acceptDroppedFontFiles();
    // The pitch of all four fonts from the check box "RPG-Maker 2000 - Schriftart".
    void applyFixedPitch();
    void handleHelpKey(int key);
    void prepareOpening();
    void focusOkButton();
    void redrawPreviews();
    FontPreview *preview(int number) const;

    UserDialogs &m_dialogs;
    ShowHelp m_showHelp;
    ChooseFont m_chooseFont;
    FontSet m_fonts;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QPushButton *m_saveButton;
    QPushButton *m_loadButton;
    QCheckBox *m_fixedPitchCheck;
    KeyDownFilter *m_keyFilter;

    // The fonts as they were at the opening; "Abbrechen" gives them back.
    FontSet m_fontsAtOpening;
    // While set, changeFont() only redraws and shows no font-choice dialog. It is clear
    // whenever the user can click.
    bool m_previewOnly = true;
    bool m_framesPending = true;
};
