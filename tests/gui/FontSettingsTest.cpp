// The font settings window: its previews and frames, the font-choice buttons, the check box,
// the font file buttons, and what each way of closing leaves to the main window.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "editor/FontPreview.h"
#include "editor/FontSettingsWindow.h"
#include "editor/GradientStrip.h"
#include "editor/HelpKeyFilter.h"
#include "fonts/FontFile.h"
#include "render/FontSample.h"
#include "render/QImageCanvas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

namespace {

// Pure green, set as the colour of the fonts these tests choose, so hasColor can show that a
// preview was really drawn with the chosen font.
const QColor kGreen(0, 255, 0);

// Builds a bold green font of the given height; fontButtons, closing and
// mainWindowShowsTheKeptFonts compare the window's fonts against this value, so any member set
// here becomes part of what they expect.
CreditsFont greenFont(int height)
{
    CreditsFont font;
    font.height = height;
    font.color = kGreen;
    font.bold = true;
    return font;
}

// A set that differs from the defaults in every member and comes back unchanged from a font
// file.
FontSet otherFonts()
{
    FontSet fonts;
    // Font numbers run from 1 to FontSet::kCount, the same 1-based numbers that font() is called
    // with throughout these tests.
    for (int number = 1; number <= FontSet::kCount; ++number) {
        CreditsFont &font = fonts.font(number);
        font = greenFont(0);
        // Each font gets its own size, 15 for font 1 and 16 for font 2, so the fonts differ from
        // each other as well as from the defaults, and a record loaded into the wrong place would
        // show.
        font.setSize(14 + number);
    }
    return fonts;
}

// The strip as it must look: the sample drawn alone on a large black picture, cut out around
// the place where it belongs in the strip.
QImage expectedStrip(QSize strip, const CreditsFont &font, const QString &text,
                     SampleAlignment alignment, QSize *textSize = nullptr)
{
    // The origin lies far from every edge of the 4000 by 1000 canvas, so even the widest sample in
    // previews_data is drawn whole, and any part that overhangs the strip is still on the canvas
    // when the strip is cut out.
    const QPoint origin(1500, 400);
    QImageCanvas canvas(4000, 1000);
    canvas.setBrushColor(Qt::black);
    canvas.assignFont(font);
    canvas.drawText(origin.x(), origin.y(), text);
    // Measured with the same canvas and font that drew the text; previews compares it with the
    // strip size to check the wider and taller columns of its rows.
    const QSize size(canvas.textWidth(text), canvas.textHeight(text));
    if (textSize)
        *textSize = size;
    // samplePosition gives the text's top-left corner inside the strip, so subtracting it from
    // origin gives the strip's top-left on the canvas: with a position of (10, 5) the cut starts
    // at (1490, 395), and the text drawn at (1500, 400) lands at (10, 5) in the result. A negative
    // position moves the cut to the right of or below origin.
    return canvas.image().copy(QRect(origin - samplePosition(strip, size, alignment), strip));
}

struct Sample {
    const char *text;
    SampleAlignment alignment;
};

// Indexed by font number minus one, so the order must follow fontPreview1 to fontPreview4;
// previews_data relies on these alignments, expecting centred text to be clipped on both sides,
// left-aligned text on the right and right-aligned text on the left.
const Sample kSamples[] = {{"Überschrift1", SampleAlignment::Centre},
                           {"Überschrift2", SampleAlignment::Centre},
                           {"Abschnitt", SampleAlignment::Left},
                           {"Eintrag", SampleAlignment::Right}};

// number must lie between 1 and the length of kSamples; the text is decoded from UTF-8 because the
// literals hold umlauts.
QImage expectedPreview(int number, const CreditsFont &font, QSize strip, QSize *textSize = nullptr)
{
    const Sample &sample = kSamples[number - 1];
    return expectedStrip(strip, font, QString::fromUtf8(sample.text), sample.alignment, textSize);
}

// Scans row by row and stops at the first pixel equal to color; an empty picture gives false.
bool hasColor(const QImage &picture, const QColor &color)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == color)
                return true;
    return false;
}

// The window on its own, with the font-choice dialog answered from a script.
struct FontWindow {
    // Supplies the scripted file names for the save and load buttons and records each file dialog
    // and error message they produce.
    ScriptedDialogs dialogs;
    int helpShown = 0;
    // One scripted answer per font dialog, taken from the front; std::nullopt answers as if the
    // user had cancelled.
    std::deque<std::optional<CreditsFont>> fontChoices;
    // The fonts the font-choice dialog was opened with.
    QList<CreditsFont> fontsOffered;
    HelpKeyFilter helpKey{[this] { ++helpShown; }, nullptr};
    // Takes dialogs by reference; since members are built in declaration order, dialogs exists
    // before the window and is destroyed after it.
    FontSettingsWindow window{dialogs};

    FontWindow()
    {
        // Every call is noted in fontsOffered, even when no answer is left, so tests can check how
        // often the dialog opened and with which font.
        window.setChooseFont([this](QWidget *, const CreditsFont &font) {
            fontsOffered << font;
            // With the queue empty the dialog counts as cancelled, so an unexpected extra click
            // warns but changes no font.
            if (fontChoices.empty()) {
                qWarning("unexpected font dialog");
                return std::optional<CreditsFont>();
            }
            // Copied before pop_front, which destroys the front element.
            const std::optional<CreditsFont> choice = fontChoices.front();
            fontChoices.pop_front();
            return choice;
        });
    }

    // Looks the control up by object name among all descendants; a wrong name or type gives a null
    // pointer, which layout and frameStrips catch with QVERIFY before use.
    template <typename T = QPushButton> T *control(const QString &name) const
    {
        return window.findChild<T *>(name);
    }
    QPushButton *button(const char *name) const { return control(QLatin1StringView(name)); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QCheckBox *rmf() const { return control<QCheckBox>(QStringLiteral("fixedPitchCheck")); }
    FontPreview *preview(int number) const
    {
        return control<FontPreview>(QStringLiteral("fontPreview%1").arg(number));
    }
    // Strip numbers run from 1 to 32 in the object names, eight per preview, in the order
    // frameStrips_data lists them.
    GradientStrip *strip(int number) const
    {
        return control<GradientStrip>(QStringLiteral("frameStrip%1").arg(number));
    }

    // Shows the window modally, runs action inside once it is the active window, as it is for
    // the user, and returns the modal result. A window that action leaves open is closed
    // through its frame.
    int open(const std::function<void()> &action = {})
    {
        // exec blocks until the window closes, so the callback has to be set up before it and does
        // all its work while the window is shown.
        const WhenShown<FontSettingsWindow> inside([&](FontSettingsWindow *) {
            // Closed before its activation arrived, the window would get it while hidden, and
            // Qt would move its focus on to the next button.
            if (!QTest::qWaitForWindowActive(&window))
                qWarning("the font settings window did not become active");
            if (action)
                action();
            // Without this close exec would never return; a close through the frame gives
            // QDialog::Rejected.
            if (window.isVisible())
                window.close();
        });
        const int result = window.exec();
        // answered() stays false when the window was never shown, and then the result comes from
        // no user action.
        if (!inside.answered())
            qWarning("the font settings window was not shown");
        return result;
    }
};

} // namespace

class FontSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void frameStrips_data();
    void frameStrips();
    void stripShading_data();
    void stripShading();
    void stacking();
    void framesRecolouredAtFirstOpeningOnly();
    void previews_data();
    void previews();
    void fontButtons_data();
    void fontButtons();
    void tabOrderSkipsTheFlatButtons();
    void closing_data();
    void closing();
    void closingFocusesOk();
    void checkBoxSetsThePitch();
    void loadingGivesDefaultPitchUnderACheckedBox();
    void save_data();
    void save();
    void saveCancelledWritesNothing();
    void loadReplacesTheRecordsItReaches();
    void loadErrorChangesNothing();
    void helpFromTheWindowAndItsFocusableControls();
    void mainWindowShowsTheKeptFonts_data();
    void mainWindowShowsTheKeptFonts();

private:
    // A temporary folder for the font files of closing and the load tests, shared by all slots and
    // removed with the test object; save and saveCancelledWritesNothing use a folder of their own
    // so they can list it.
    QTemporaryDir m_dir;
};

void FontSettingsTest::layout_data()
{
    // text is only compared for buttons and the check box; the preview rows carry an empty string
    // just to fill the column.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");

    const QString change = QStringLiteral("Schriftart ändern...");
    // The gaps between a preview and the button below it hold frame strips: preview 1 ends at row
    // 48 and font1Button begins at 56, with bottom strip 7 covering rows 48 to 56 between them.
    QTest::newRow("fontPreview1") << "fontPreview1" << QRect(16, 16, 409, 33) << QString();
    QTest::newRow("fontPreview2") << "fontPreview2" << QRect(16, 80, 409, 73) << QString();
    QTest::newRow("fontPreview3") << "fontPreview3" << QRect(16, 184, 409, 33) << QString();
    QTest::newRow("fontPreview4") << "fontPreview4" << QRect(16, 248, 409, 33) << QString();
    QTest::newRow("font1Button") << "font1Button" << QRect(8, 56, 425, 17) << change;
    QTest::newRow("font2Button") << "font2Button" << QRect(8, 160, 425, 17) << change;
    QTest::newRow("font3Button") << "font3Button" << QRect(8, 224, 425, 17) << change;
    QTest::newRow("font4Button") << "font4Button" << QRect(8, 288, 425, 17) << change;
    QTest::newRow("saveButton") << "saveButton" << QRect(8, 312, 45, 25) << "Sichern";
    QTest::newRow("loadButton") << "loadButton" << QRect(58, 312, 45, 25) << "Laden";
    QTest::newRow("fixedPitchCheck")
        << "fixedPitchCheck" << QRect(112, 316, 161, 17) << "RPG-Maker 2000 - Schriftart";
    QTest::newRow("cancelButton") << "cancelButton" << QRect(280, 312, 73, 25) << "Abbrechen";
    QTest::newRow("okButton") << "okButton" << QRect(360, 312, 73, 25) << "OK";
}

void FontSettingsTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);

    FontWindow form;
    // Equal minimum and maximum sizes keep the window from being resized, so the fixed geometries
    // below hold.
    QCOMPARE(form.window.minimumSize(), QSize(441, 344));
    QCOMPARE(form.window.maximumSize(), QSize(441, 344));
    auto *control = form.control<QWidget>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    // qobject_cast gives null for the previews, so only the buttons and the check box, which is
    // also a QAbstractButton, have their text compared.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), text);
}

void FontSettingsTest::frameStrips_data()
{
    // number is the strip's number in its object name, not the number of a preview.
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<GradientStrip::Style>("style");
    QTest::addColumn<GradientStrip::Direction>("direction");

    using S = GradientStrip::Style;
    const auto upLeft = GradientStrip::Direction::UpLeft;
    const auto downRight = GradientStrip::Direction::DownRight;
    // The first preview at top 16, 33 high.
    QTest::newRow("1 top-left") << 1 << QRect(8, 8, 9, 9) << S::CornerBottomRight << upLeft;
    QTest::newRow("1 top") << 2 << QRect(16, 8, 409, 9) << S::Vertical << upLeft;
    QTest::newRow("1 top-right") << 3 << QRect(423, 8, 9, 9) << S::CornerBottomLeft << upLeft;
    QTest::newRow("1 left") << 4 << QRect(8, 16, 9, 33) << S::Horizontal << upLeft;
    // The right edge begins at column 424, the preview's last column (16 + 409 - 1), just as the
    // bottom edge begins at row 48, its last row (16 + 33 - 1); stacking checks that the preview
    // lies above them there.
    QTest::newRow("1 right") << 5 << QRect(424, 16, 9, 33) << S::Horizontal << downRight;
    // All corners run UpLeft; only the right and bottom edges run DownRight.
    QTest::newRow("1 bottom-left") << 6 << QRect(8, 47, 9, 9) << S::CornerTopRight << upLeft;
    QTest::newRow("1 bottom") << 7 << QRect(16, 48, 409, 9) << S::Vertical << downRight;
    QTest::newRow("1 bottom-right") << 8 << QRect(423, 47, 9, 9) << S::CornerTopLeft << upLeft;
    // The second preview at top 80, 73 high.
    QTest::newRow("2 left") << 12 << QRect(8, 80, 9, 73) << S::Horizontal << upLeft;
    QTest::newRow("2 bottom") << 15 << QRect(16, 152, 409, 9) << S::Vertical << downRight;
    // Image4 at top 248, 33 high: its bottom-left corner and bottom edge swap numbers.
    QTest::newRow("4 top-left") << 25 << QRect(8, 240, 9, 9) << S::CornerBottomRight << upLeft;
    QTest::newRow("4 bottom") << 30 << QRect(16, 280, 409, 9) << S::Vertical << downRight;
    QTest::newRow("4 bottom-left") << 31 << QRect(8, 279, 9, 9) << S::CornerTopRight << upLeft;
    QTest::newRow("4 bottom-right") << 32 << QRect(423, 279, 9, 9) << S::CornerTopLeft << upLeft;
}

void FontSettingsTest::frameStrips()
{
    QFETCH(int, number);
    QFETCH(QRect, rect);
    QFETCH(GradientStrip::Style, style);
    QFETCH(GradientStrip::Direction, direction);

    FontWindow form;
    // Eight strips around each of the four previews make 32; a stray or missing strip fails here
    // in every row.
    QCOMPARE(form.window.findChildren<GradientStrip *>().size(), 32);
    const GradientStrip *strip = form.strip(number);
    QVERIFY(strip);
    QCOMPARE(strip->geometry(), rect);
    QCOMPARE(strip->style(), style);
    QCOMPARE(strip->direction(), direction);
    QCOMPARE(strip->startColor(), QColor(Qt::black));
}

void FontSettingsTest::stripShading_data()
{
    QTest::addColumn<GradientStrip::Style>("style");
    QTest::addColumn<GradientStrip::Direction>("direction");
    QTest::addColumn<QPoint>("inner");
    QTest::addColumn<QPoint>("outer");

    using S = GradientStrip::Style;
    const auto upLeft = GradientStrip::Direction::UpLeft;
    const auto downRight = GradientStrip::Direction::DownRight;
    QTest::newRow("top edge") << S::Vertical << upLeft << QPoint(3, 8) << QPoint(3, 0);
    QTest::newRow("bottom edge") << S::Vertical << downRight << QPoint(3, 0) << QPoint(3, 8);
    QTest::newRow("left edge") << S::Horizontal << upLeft << QPoint(8, 3) << QPoint(0, 3);
    QTest::newRow("right edge") << S::Horizontal << downRight << QPoint(0, 3) << QPoint(8, 3);
    QTest::newRow("top-left") << S::CornerBottomRight << upLeft << QPoint(8, 8) << QPoint(0, 8);
    QTest::newRow("top-right") << S::CornerBottomLeft << upLeft << QPoint(0, 8) << QPoint(8, 8);
    QTest::newRow("bottom-left") << S::CornerTopRight << upLeft << QPoint(8, 0) << QPoint(0, 0);
    QTest::newRow("bottom-right") << S::CornerTopLeft << upLeft << QPoint(0, 0) << QPoint(0, 8);
    QTest::newRow("corner reversed")
        << S::CornerTopLeft << downRight << QPoint(8, 0) << QPoint(0, 0);
}

void FontSettingsTest::stripShading()
{
    QFETCH(GradientStrip::Style, style);
    QFETCH(GradientStrip::Direction, direction);
    QFETCH(QPoint, inner);
    QFETCH(QPoint, outer);

    // Three different channels, so a channel taken from the wrong place or rounded the other way
    // shows up.
    const QColor end(200, 100, 50);
    GradientStrip strip(style, direction);
    // 9 by 9, the size of the corner strips and the thickness of the edges, so coordinates 0 and 8
    // are the two sides.
    strip.resize(9, 9);
    strip.setEndColor(end);

    QCOMPARE(strip.colorAt(inner.x(), inner.y()), QColor(Qt::black));
    QCOMPARE(strip.colorAt(outer.x(), outer.y()), end);
    // One step of nine from the black side.
    const QPoint middle = inner + (outer - inner) / 8;
    QCOMPARE(strip.colorAt(middle.x(), middle.y()), QColor(25, 13, 6));
    // grab renders the widget itself, so this checks the painting and not only colorAt.
    QCOMPARE(strip.grab().toImage().pixelColor(outer), end);
}

void FontSettingsTest::stacking()
{
    FontWindow form;
    // childAt returns the topmost child, and each point lies where two widgets overlap.
    form.open([&] {
        QCOMPARE(form.window.childAt(16, 48), form.preview(1));
        // (16, 47) is in preview 1 and in bottom-left corner strip 6, which covers columns 8 to 16
        // and rows 47 to 55.
        QCOMPARE(form.window.childAt(16, 47), form.preview(1));
        // Row 56 is the last row of bottom strip 7 and the first of font1Button; the button must
        // be on top so a click there reaches it.
        QCOMPARE(form.window.childAt(20, 56), form.button("font1Button"));
        QCOMPARE(form.window.childAt(20, 152), form.preview(2));
        QCOMPARE(form.window.childAt(20, 160), form.button("font2Button"));
        QCOMPARE(form.window.childAt(430, 50), form.strip(8));
    });
}

void FontSettingsTest::framesRecolouredAtFirstOpeningOnly()
{
    FontWindow form;
    for (int number = 1; number <= 32; ++number)
        QCOMPARE(form.strip(number)->endColor(), QColor(192, 192, 192));
    const QColor background = form.window.palette().color(QPalette::Window);

    // The first opening sets every end colour to the window background and clears framesPending.
    form.open();
    QVERIFY(!form.window.framesPending());
    for (int number = 1; number <= 32; ++number)
        QCOMPARE(form.strip(number)->endColor(), background);

    QPalette changed = form.window.palette();
    changed.setColor(QPalette::Window, Qt::red);
    // A palette change after the first opening must not reach the strips; strip 17 is sampled for
    // all of them.
    form.window.setPalette(changed);
    form.open();
    QCOMPARE(form.strip(17)->endColor(), background);
}

void FontSettingsTest::previews_data()
{
    QTest::addColumn<int>("number");
    // wider and taller say whether the measured text exceeds the preview in that direction.
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wider");
    QTest::addColumn<bool>("taller");

    QTest::newRow("Überschrift1 default") << 1 << -27 << false << false;
    // The default cell of 67-pixel Arial is a little higher than the strip.
    QTest::newRow("Überschrift2 default") << 2 << -67 << false << true;
    QTest::newRow("Abschnitt default") << 3 << -24 << false << false;
    QTest::newRow("Eintrag default") << 4 << -24 << false << false;
    // Only the height grows, so Abschnitt overflows its 33-pixel strip vertically but still fits
    // across the 409 pixels.
    QTest::newRow("Abschnitt taller than its strip") << 3 << -40 << false << true;
    QTest::newRow("Überschrift1 clipped on both sides") << 1 << -120 << true << true;
    QTest::newRow("Überschrift2 clipped on both sides") << 2 << -100 << true << true;
    QTest::newRow("Abschnitt clipped on the right") << 3 << -150 << true << true;
    QTest::newRow("Eintrag clipped on the left") << 4 << -150 << true << true;
}

void FontSettingsTest::previews()
{
    QFETCH(int, number);
    QFETCH(int, height);
    QFETCH(bool, wider);
    QFETCH(bool, taller);

    FontWindow form;
    // Only the font under test is changed; the others keep their defaults.
    FontSet fonts;
    CreditsFont &font = fonts.font(number);
    font.height = height;
    font.color = kGreen;
    // Given before opening, so the preview must show these fonts by the time open returns.
    form.window.setFonts(fonts);
    form.open();

    const QImage &picture = form.preview(number)->picture();
    QCOMPARE(picture.size(), form.preview(number)->size());
    QSize textSize;
    // Compared pixel for pixel with the sample drawn alone; textSize receives the measured text
    // for the next two checks.
    QCOMPARE(picture, expectedPreview(number, font, picture.size(), &textSize));
    QCOMPARE(textSize.width() > picture.width(), wider);
    QCOMPARE(textSize.height() > picture.height(), taller);
    // Rules out a preview and an expected picture that are both plain black, which would compare
    // equal.
    QVERIFY(hasColor(picture, kGreen));
}

void FontSettingsTest::fontButtons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("confirmed");

    for (int number = 1; number <= FontSet::kCount; ++number) {
        QTest::addRow("%d chosen", number) << number << true;
        QTest::addRow("%d cancelled", number) << number << false;
    }
}

void FontSettingsTest::fontButtons()
{
    QFETCH(int, number);
    QFETCH(bool, confirmed);

    FontWindow form;
    const FontSet before = form.window.fonts();
    const CreditsFont chosen = greenFont(-30);
    // One answer only: a second font dialog would find the queue empty and warn.
    form.fontChoices.push_back(confirmed ? std::optional(chosen) : std::nullopt);
    QImage shownBefore;
    form.open([&] {
        // Taken inside the window before the click, so the cancelled case can show the picture
        // stayed the same.
        shownBefore = form.preview(number)->picture();
        form.click(qPrintable(QStringLiteral("font%1Button").arg(number)));
    });

    // One entry means the button opened the dialog once, offering the font as it stood.
    QCOMPARE(form.fontsOffered, QList<CreditsFont>{before.font(number)});
    FontSet expected = before;
    if (confirmed)
        expected.font(number) = chosen;
    QVERIFY(form.window.fonts() == expected);
    const QImage &picture = form.preview(number)->picture();
    if (confirmed)
        QCOMPARE(picture, expectedPreview(number, chosen, picture.size()));
    else
        QCOMPARE(picture, shownBefore);
}

void FontSettingsTest::tabOrderSkipsTheFlatButtons()
{
    FontWindow form;
    form.fontChoices.push_back(std::nullopt);
    QStringList visited;
    form.open([&] {
        QCOMPARE(form.window.focusWidget(), form.button("okButton"));
        // The font buttons take no focus, so this click leaves the focus on OK and the walk starts
        // there.
        form.click("font2Button");
        // Six Tab presses visit the five focusable controls and return to OK; each name is read
        // before its press.
        for (int step = 0; step < 6; ++step) {
            visited << form.window.focusWidget()->objectName();
            QTest::keyClick(form.window.focusWidget(), Qt::Key_Tab);
        }
    });

    QCOMPARE(visited,
             QStringLiteral("okButton cancelButton saveButton loadButton fixedPitchCheck okButton")
                 .split(u' '));
    for (int number = 1; number <= FontSet::kCount; ++number)
        QCOMPARE(form.button(qPrintable(QStringLiteral("font%1Button").arg(number)))->focusPolicy(),
                 Qt::NoFocus);
}

void FontSettingsTest::closing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("restored");

    // Accepted for OK and Enter, Rejected for every other way out.
    const int ok = QDialog::Accepted;
    const int cancel = QDialog::Rejected;
    QTest::newRow("font dialog, OK") << "font dialog"
                                     << "OK" << ok << false;
    QTest::newRow("font dialog, Enter") << "font dialog"
                                        << "Enter" << ok << false;
    // restored is true only for Abbrechen and Esc; the close box returns Rejected yet keeps the
    // change.
    QTest::newRow("font dialog, Abbrechen") << "font dialog"
                                            << "Abbrechen" << cancel << true;
    QTest::newRow("font dialog, Esc") << "font dialog"
                                      << "Esc" << cancel << true;
    QTest::newRow("font dialog, close box") << "font dialog"
                                            << "close box" << cancel << false;
    QTest::newRow("check box, Enter") << "check box"
                                      << "Enter" << ok << false;
    QTest::newRow("check box, Esc") << "check box"
                                    << "Esc" << cancel << true;
    QTest::newRow("check box, close box") << "check box"
                                          << "close box" << cancel << false;
    QTest::newRow("font file, OK") << "font file"
                                   << "OK" << ok << false;
    QTest::newRow("font file, Abbrechen") << "font file"
                                          << "Abbrechen" << cancel << true;
    QTest::newRow("font file, close box") << "font file"
                                          << "close box" << cancel << false;
}

void FontSettingsTest::closing()
{
    QFETCH(QString, change);
    QFETCH(QString, close);
    QFETCH(int, result);
    QFETCH(bool, restored);

    FontWindow form;
    const QString fontFile = m_dir.filePath(QStringLiteral("andere.rbs"));
    // Every font in this file differs from the defaults, so loading it surely changes the set.
    FontFile::save(otherFonts(), fontFile);
    // Both answers are queued for every row; the one a row does not use is never taken.
    form.fontChoices.push_back(greenFont(-30));
    form.dialogs.fileNames.push_back(fontFile);
    const FontSet before = form.window.fonts();

    const int shown = form.open([&] {
        if (change == QLatin1String("font dialog"))
            form.click("font3Button");
        else if (change == QLatin1String("check box"))
            QTest::mouseClick(form.rmf(), Qt::LeftButton);
        else
            form.click("loadButton");
        // Without a real change the final check of restored would prove nothing.
        QVERIFY(!(form.window.fonts() == before));

        if (close == QLatin1String("OK"))
            form.click("okButton");
        else if (close == QLatin1String("Abbrechen"))
            form.click("cancelButton");
        else if (close == QLatin1String("Enter"))
            QTest::keyClick(form.window.focusWidget(), Qt::Key_Return);
        else if (close == QLatin1String("Esc"))
            QTest::keyClick(form.window.focusWidget(), Qt::Key_Escape);
        else
            form.window.close();
        // Each way of closing must hide the window itself, before open would close it through its
        // frame.
        QVERIFY(!form.window.isVisible());
    });

    QCOMPARE(shown, result);
    QCOMPARE(form.window.fonts() == before, restored);
}

void FontSettingsTest::closingFocusesOk()
{
    FontWindow form;
    form.open([&] {
        // Focus is moved off OK first, so the check shows closing puts it back rather than that it
        // never left.
        form.button("loadButton")->setFocus();
        form.window.close();
    });
    QCOMPARE(form.window.focusWidget(), form.button("okButton"));
}

void FontSettingsTest::checkBoxSetsThePitch()
{
    FontWindow form;
    // Reads the pitches afresh on each call, giving the window's fonts at that moment.
    const auto pitches = [&] {
        QList<FontPitch> pitches;
        for (int number = 1; number <= FontSet::kCount; ++number)
            pitches << form.window.fonts().font(number).pitch;
        return pitches;
    };
    const QList<FontPitch> fixed(FontSet::kCount, FontPitch::Fixed);
    const QList<FontPitch> standard(FontSet::kCount, FontPitch::Default);

    form.open([&] {
        QTest::mouseClick(form.rmf(), Qt::LeftButton);
        QCOMPARE(pitches(), fixed);
        form.click("cancelButton");
    });
    // Abbrechen brings every pitch back to Default, but the box stays checked.
    QCOMPARE(pitches(), standard);
    QVERIFY(form.rmf()->isChecked());

    form.open([&] {
        QVERIFY(form.rmf()->isChecked());
        // Space unchecks the box and the fonts return to Default; the second press checks it again
        // before OK keeps Fixed.
        QTest::keyClick(form.rmf(), Qt::Key_Space);
        QCOMPARE(pitches(), standard);
        QTest::keyClick(form.rmf(), Qt::Key_Space);
        form.click("okButton");
    });
    QCOMPARE(pitches(), fixed);
}

void FontSettingsTest::loadingGivesDefaultPitchUnderACheckedBox()
{
    FontWindow form;
    const QString fontFile = m_dir.filePath(QStringLiteral("pitch.rbs"));
    FontFile::save(otherFonts(), fontFile);
    form.dialogs.fileNames.push_back(fontFile);

    form.open([&] {
        QTest::mouseClick(form.rmf(), Qt::LeftButton);
        form.click("loadButton");
        form.click("okButton");
    });

    // The fonts come out exactly as the file holds them, not changed by the checked box, which
    // itself stays checked.
    QVERIFY(form.window.fonts() == otherFonts());
    QVERIFY(form.rmf()->isChecked());
}

void FontSettingsTest::save_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // A typed .rbs extension is kept in any case; any other extension is replaced at the last dot
    // only.
    QTest::newRow("default extension") << "schrift.rbs"
                                       << "schrift.rbs";
    QTest::newRow("other case") << "schrift.RBS"
                                << "schrift.RBS";
    QTest::newRow("other extension") << "schrift.txt"
                                     << "schrift.rbs";
    QTest::newRow("last dot only") << "meine.schrift.txt"
                                   << "meine.schrift.rbs";
}

void FontSettingsTest::save()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    // A folder of its own, so the listing below sees only what the save wrote.
    QTemporaryDir dir;
    FontWindow form;
    form.window.setFonts(otherFonts());
    form.dialogs.fileNames.push_back(dir.filePath(typed));
    form.open([&] { form.click("saveButton"); });

    QCOMPARE(form.dialogs.fileDialogs.size(), 1);
    const UserDialogs::FileDialog &dialog = form.dialogs.fileDialogs[0];
    QCOMPARE(dialog.title, QStringLiteral("Schriften speichern"));
    QCOMPARE(dialog.filter, QStringLiteral("RBW Schriftarten-Datei (RBS) (*.rbs)"));
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("rbs"));
    QVERIFY(dialog.save);
    QVERIFY(!dialog.askBeforeReplacing);

    // Exactly one file, with the written name, so nothing is left under a typed other extension.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds exactly FontFile::toBytes of the fonts set before opening, and saving leaves
    // the window's fonts unchanged.
    QCOMPARE(file.readAll(), FontFile::toBytes(otherFonts()));
    QVERIFY(form.window.fonts() == otherFonts());
}

void FontSettingsTest::saveCancelledWritesNothing()
{
    QTemporaryDir dir;
    FontWindow form;
    // std::nullopt answers the save dialog as cancelled, which must show no error.
    form.dialogs.fileNames.push_back(std::nullopt);
    form.open([&] { form.click("saveButton"); });

    QCOMPARE(form.dialogs.fileDialogs.size(), 1);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(form.dialogs.errors.isEmpty());
}

void FontSettingsTest::loadReplacesTheRecordsItReaches()
{
    // Two whole records and a rest that is never read.
    const QString fontFile = m_dir.filePath(QStringLiteral("zwei.rbs"));
    QFile file(fontFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two full records plus 10 bytes of the third: fonts 1 and 2 are replaced and the partial
    // record is ignored.
    file.write(FontFile::toBytes(otherFonts()).left(2 * FontFile::kRecordSize + 10));
    file.close();

    FontWindow form;
    FontSet expected = form.window.fonts();
    expected.font(1) = otherFonts().font(1);
    expected.font(2) = otherFonts().font(2);
    form.dialogs.fileNames.push_back(fontFile);
    QList<QImage> untouched;
    form.open([&] {
        // Pictures 3 and 4 are taken before the load to show they are left as they were.
        untouched = {form.preview(3)->picture(), form.preview(4)->picture()};
        form.click("loadButton");
        // The fonts change at once on loading, before OK.
        QVERIFY(form.window.fonts() == expected);
        form.click("okButton");
    });

    QCOMPARE(form.dialogs.fileDialogs.size(), 1);
    const UserDialogs::FileDialog &dialog = form.dialogs.fileDialogs[0];
    QCOMPARE(dialog.title, QStringLiteral("Schriften laden"));
    QCOMPARE(dialog.filter, QStringLiteral("RBW Schriftarten-Datei (*.rbs)"));
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("rbs"));
    QVERIFY(!dialog.save);
    // The previews are redrawn without any font dialog.
    QVERIFY(form.fontsOffered.isEmpty());
    for (int number : {1, 2}) {
        const QImage &picture = form.preview(number)->picture();
        QCOMPARE(picture, expectedPreview(number, expected.font(number), picture.size()));
    }
    QCOMPARE(form.preview(3)->picture(), untouched[0]);
    QCOMPARE(form.preview(4)->picture(), untouched[1]);
}

void FontSettingsTest::loadErrorChangesNothing()
{
    FontWindow form;
    const FontSet before = form.window.fonts();
    const QString fileName = m_dir.filePath(QStringLiteral("fehlt.rbs"));
    // A name in the test folder that no file has, so reading it fails.
    form.dialogs.fileNames.push_back(fileName);
    form.open([&] {
        form.click("loadButton");
        QVERIFY(form.window.isVisible());
    });

    QCOMPARE(form.dialogs.errors,
             QStringList{QStringLiteral("Datei \"%1\" kann nicht gelesen werden. Datei nicht "
                                        "gefunden.")
                             .arg(fileName)});
    // A failed read leaves every font as it was and the window open.
    QVERIFY(form.window.fonts() == before);
}

void FontSettingsTest::helpFromTheWindowAndItsFocusableControls()
{
    FontWindow form;
    form.open([&] {
        QTest::keyClick(&form.window, Qt::Key_F1);
        // F1 asks for help with Shift, Ctrl or Alt held as well.
        QTest::keyClick(form.button("okButton"), Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(form.button("cancelButton"), Qt::Key_F1, Qt::ControlModifier);
        QTest::keyClick(form.button("saveButton"), Qt::Key_F1, Qt::AltModifier);
        QTest::keyClick(form.button("loadButton"), Qt::Key_F1);
        QTest::keyClick(form.rmf(), Qt::Key_F1);
        // F2 is no help key, so only the six F1 presses count.
        QTest::keyClick(form.rmf(), Qt::Key_F2);
        QVERIFY(form.window.isVisible());
    });
    QCOMPARE(form.helpShown, 6);
}

void FontSettingsTest::mainWindowShowsTheKeptFonts_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("kept");

    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Abbrechen") << "Abbrechen" << false;
    QTest::newRow("Esc") << "Esc" << false;
    // The fonts stay as they were chosen, and the preview shows them at once.
    QTest::newRow("close box") << "close box" << true;
}

void FontSettingsTest::mainWindowShowsTheKeptFonts()
{
    QFETCH(QString, close);
    QFETCH(bool, kept);

    Editor editor;
    FontSettingsWindow &window = *editor.fontSettingsWindow();
    const CreditsFont chosen = greenFont(-40);
    // Every font dialog answers with chosen, whichever font it was opened with.
    window.setChooseFont([&](QWidget *, const CreditsFont &) { return std::optional(chosen); });
    const QImage before = editor.shownPicture();

    // Armed before the menu item is triggered, since the trigger opens the window modally and
    // returns only after it closes.
    const WhenShown<FontSettingsWindow> inside([&](FontSettingsWindow *) {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("font1Button")),
                          Qt::LeftButton);
        if (close == QLatin1String("OK"))
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("okButton")),
                              Qt::LeftButton);
        else if (close == QLatin1String("Abbrechen"))
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
        else if (close == QLatin1String("Esc"))
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        else
            window.close();
    });
    editor.previewMenuItem("editFontsAction")->trigger();

    QVERIFY(inside.answered());
    // font1Button sets the first title font, so the session keeps chosen only after OK and the
    // close box.
    QCOMPARE(editor.session.fonts().title1Font() == chosen, kept);
    if (kept) {
        // Once kept, the main window shows a fresh render of the document with the kept fonts at
        // once.
        QCOMPARE(editor.shownPicture(), freshRender(editor.document, editor.session.fonts()));
        QVERIFY(editor.shownPicture() != before);
    } else {
        QCOMPARE(editor.shownPicture(), before);
    }
}

QTEST_MAIN(FontSettingsTest)
#include "FontSettingsTest.moc"
