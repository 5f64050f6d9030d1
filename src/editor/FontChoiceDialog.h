#pragma once

#include "fonts/CreditsFont.h"

#include <QDialog>

#include <optional>

class FontPreview;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QPushButton;
class QSpinBox;

// The font-choice dialog: face, style, size, colour, underline and strike-out of one font in
// a single window, with a sample drawn as the credits picture will draw it. What the dialog
// does not offer (pitch, character set) stays as the font had it.
class FontChoiceDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontChoiceDialog(const CreditsFont &font, QWidget *parent = nullptr);

    // The font as chosen so far.
    CreditsFont chosenFont() const;

    // Shows the dialog modally; the choice after "OK", nothing after "Abbrechen".
    static std::optional<CreditsFont> choose(QWidget *parent, const CreditsFont &font);

private:
    void createControls();
    void setControls(const CreditsFont &font);
    void chooseColor();
    void setColor(const QColor &color);
    void showSample();

    CreditsFont m_font;
    QColor m_color;
    QFontComboBox *m_face;
    QComboBox *m_style;
    QSpinBox *m_size;
    QCheckBox *m_strikeOut;
    QCheckBox *m_underline;
    QPushButton *m_colorButton;
    FontPreview *m_sample;
};
