#pragma once

#include "fonts/FontSet.h"

#include <QDialog>

#include <functional>
#include <optional>

class FontPreview;
class QCheckBox;
class QPushButton;
class UserDialogs;

// The font settings window: the four fonts being changed, each shown on a black preview strip.
// The caller gives it the fonts before it opens and takes them back once it closed. "OK" and
// closing through the frame keep the changes, "Abbrechen" and Esc give back the fonts of the
// opening.
class FontSettingsWindow : public QDialog {
    Q_OBJECT

public:
    // The font-choice dialog for one font: the choice, or nothing when it was cancelled.
    using ChooseFont =
        std::function<std::optional<CreditsFont>(QWidget *parent, const CreditsFont &font)>;

    explicit FontSettingsWindow(UserDialogs &dialogs, QWidget *parent = nullptr);

    // The fonts the next opening starts from.
    void setFonts(const FontSet &fonts) { m_fonts = fonts; }
    const FontSet &fonts() const { return m_fonts; }
    // Replaces the font-choice dialog behind the "Schriftart ändern..." buttons.
    void setChooseFont(ChooseFont chooseFont) { m_chooseFont = std::move(chooseFont); }

    // Set until the first opening has given the frame strips the window's background.
    bool framesPending() const { return m_framesPending; }

signals:
    // "Sichern" wrote the fonts to fileName, or "Laden" read them from it.
    void fontFileUsed(const QString &fileName, const FontSet &fonts);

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
    void prepareOpening();
    void focusOkButton();
    void redrawPreviews();
    FontPreview *preview(int number) const;

    UserDialogs &m_dialogs;
    ChooseFont m_chooseFont;
    FontSet m_fonts;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QPushButton *m_saveButton;
    QPushButton *m_loadButton;
    QCheckBox *m_fixedPitchCheck;

    // The fonts as they were at the opening; "Abbrechen" gives them back.
    FontSet m_fontsAtOpening;
    // While set, changeFont() only redraws and shows no font-choice dialog. It is clear
    // whenever the user can click.
    bool m_previewOnly = true;
    bool m_framesPending = true;
};
