// The font-choice dialog behind the "Schriftart ändern..." buttons.

#include "editor/FontChoiceDialog.h"
#include "EditorHarness.h"
#include "editor/FontPreview.h"
#include "fonts/FontSet.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

CreditsFont fancyFont()
{
    // Sets every field the font comparison covers, so an unchanged round trip has to carry each of
    // them back.
    CreditsFont font;
    font.name = QStringLiteral("DejaVu Serif");
    font.height = -40;
    font.color = QColor(10, 20, 30);
    font.bold = true;
    font.italic = true;
    font.underline = true;
    font.strikeOut = true;
    font.pitch = FontPitch::Fixed;
    font.charset = 0;
    return font;
}

template <typename T> T *child(const FontChoiceDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1StringView(name));
}

QPushButton *dialogButton(const FontChoiceDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // Uses the first QDialogButtonBox found in the dialog.
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

} // namespace

class FontChoiceDialogTest : public QObject {
    Q_OBJECT

private slots:
    void untouchedGivesTheFontBack_data();
    void untouchedGivesTheFontBack();
    void offersEveryAttribute_data();
    void offersEveryAttribute();
    void colourFromTheColourDialog_data();
    void colourFromTheColourDialog();
    void choose_data();
    void choose();
};

void FontChoiceDialogTest::untouchedGivesTheFontBack_data()
{
    QTest::addColumn<CreditsFont>("font");
    QTest::newRow("Font2 default") << FontSet::defaultFont(2);
    QTest::newRow("every attribute set") << fancyFont();
    // The lambda is called at once to build the row's font; the row checks that a face name the
    // dialog was given comes back as given.
    QTest::newRow("face unknown here") << [] {
        CreditsFont font = FontSet::defaultFont(1);
        font.name = QStringLiteral("RMG2000");
        return font;
    }();
}

void FontChoiceDialogTest::untouchedGivesTheFontBack()
{
    QFETCH(CreditsFont, font);
    const FontChoiceDialog dialog(font);
    // The dialog is never run: the font it was given must come back unchanged.
    QCOMPARE(dialog.chosenFont(), font);
}

void FontChoiceDialogTest::offersEveryAttribute_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<CreditsFont>("expected");

    const CreditsFont start = FontSet::defaultFont(1);
    CreditsFont font = start;
    font.name = QStringLiteral("DejaVu Sans Mono");
    QTest::newRow("face") << "face" << font;
    font = start;
    font.bold = true;
    font.italic = true;
    QTest::newRow("style") << "style" << font;
    font = start;
    font.setSize(36);
    QTest::newRow("size") << "size" << font;
    font = start;
    font.underline = true;
    QTest::newRow("underline") << "underline" << font;
    font = start;
    font.strikeOut = true;
    QTest::newRow("strike-out") << "strike-out" << font;
}

void FontChoiceDialogTest::offersEveryAttribute()
{
    QFETCH(QString, attribute);
    QFETCH(CreditsFont, expected);

    FontChoiceDialog dialog(FontSet::defaultFont(1));
    dialog.show();
    // Taken before the change, so that every attribute is also shown to alter the sample.
    const QImage sampleBefore = child<FontPreview>(dialog, "sample")->picture();
    if (attribute == QLatin1String("face")) {
        QLineEdit *edit = child<QFontComboBox>(dialog, "face")->lineEdit();
        // Selecting first makes the typed name replace the current face.
        edit->selectAll();
        QTest::keyClicks(edit, expected.name);
    } else if (attribute == QLatin1String("style")) {
        auto *style = child<QComboBox>(dialog, "style");
        QCOMPARE(style->currentText(), QStringLiteral("Standard"));
        style->setFocus();
        // End moves to the last style, "Fett Kursiv", which matches the row's bold and italic.
        QTest::keyClick(style, Qt::Key_End);
        QCOMPARE(style->currentText(), QStringLiteral("Fett Kursiv"));
    } else if (attribute == QLatin1String("size")) {
        auto *size = child<QSpinBox>(dialog, "size");
        // Font 1 starts at size 20; selecting everything first makes "36" replace it instead of
        // appending to it.
        QCOMPARE(size->value(), 20);
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("36"));
    } else {
        // The "strike-out" row uses the check box named "strikeOut".
        const char *name = attribute == QLatin1String("underline") ? "underline" : "strikeOut";
        QTest::mouseClick(child<QCheckBox>(dialog, name), Qt::LeftButton);
    }

    QCOMPARE(dialog.chosenFont(), expected);
    QVERIFY(child<FontPreview>(dialog, "sample")->picture() != sampleBefore);
}

void FontChoiceDialogTest::colourFromTheColourDialog_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void FontChoiceDialogTest::colourFromTheColourDialog()
{
    QFETCH(bool, confirmed);

    const CreditsFont start = FontSet::defaultFont(4);
    FontChoiceDialog dialog(start);
    QColor offered;
    // Built before the click, because the colour dialog runs modally inside it.
    const WhenShown<QColorDialog> answer([&](QColorDialog *colours) {
        offered = colours->currentColor();
        // The colour is changed in both rows, so the cancelled row shows that reject discards the
        // change.
        colours->setCurrentColor(QColor(0, 128, 64));
        if (confirmed)
            colours->accept();
        else
            colours->reject();
    });
    QTest::mouseClick(child<QPushButton>(dialog, "colorButton"), Qt::LeftButton);

    QVERIFY(answer.answered());
    QCOMPARE(offered, start.color);
    QCOMPARE(dialog.chosenFont().color, confirmed ? QColor(0, 128, 64) : start.color);
    bool sampleInColour = false;
    const QImage sample = child<FontPreview>(dialog, "sample")->picture();
    // Stops at the first pixel that exactly matches the chosen colour; finding one shows the
    // sample is drawn in it.
    for (int y = 0; y < sample.height() && !sampleInColour; ++y)
        for (int x = 0; x < sample.width() && !sampleInColour; ++x)
            sampleInColour = sample.pixelColor(x, y) == dialog.chosenFont().color;
    QVERIFY(sampleInColour);
}

void FontChoiceDialogTest::choose_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("chosen");

    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Abbrechen") << "Abbrechen" << false;
    QTest::newRow("Esc") << "Esc" << false;
}

void FontChoiceDialogTest::choose()
{
    QFETCH(QString, answer);
    QFETCH(bool, chosen);

    // choose runs the dialog modally, and this callback answers it from inside. Underline is
    // ticked in every row, so an accepted result differs from start in underline only.
    const WhenShown<FontChoiceDialog> inside([&](FontChoiceDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Schriftart"));
        QTest::mouseClick(child<QCheckBox>(*dialog, "underline"), Qt::LeftButton);
        if (answer == QLatin1String("OK"))
            QTest::mouseClick(dialogButton(*dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        else if (answer == QLatin1String("Abbrechen"))
            QTest::mouseClick(dialogButton(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(dialog,
                            answer == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
    });
    const CreditsFont start = FontSet::defaultFont(3);
    const std::optional<CreditsFont> result = FontChoiceDialog::choose(nullptr, start);

    QVERIFY(inside.answered());
    // OK and Enter give a font; "Abbrechen" and Esc give nullopt.
    QCOMPARE(result.has_value(), chosen);
    if (result) {
        CreditsFont expected = start;
        expected.underline = true;
        QCOMPARE(*result, expected);
    }
}

QTEST_MAIN(FontChoiceDialogTest)
#include "FontChoiceDialogTest.moc"
