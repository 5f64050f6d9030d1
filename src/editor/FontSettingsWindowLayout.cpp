// The controls of the font settings window at their fixed places: four preview strips, each
// framed by eight gradient strips, a flat button under each, and the row of buttons.

#include "editor/FontSettingsWindow.h"

#include "editor/FontPreview.h"
#include "editor/GradientStrip.h"
#include "editor/HandlerGuard.h"

#include <QCheckBox>
#include <QPushButton>

#include <array>

namespace {

constexpr int kPreviewLeft = 16;
constexpr int kPreviewWidth = 409;

struct Strip {
    QRect rect;
    const char *name;
    const char *text;
    SampleAlignment alignment;
};

// The preview strip and sample of font n.
const std::array<Strip, FontSet::kCount> kPreviews = {{
    {{kPreviewLeft, 16, kPreviewWidth, 33},
     "fontPreview1",
     QT_TRANSLATE_NOOP("FontSettingsWindow", "Überschrift1"),
     SampleAlignment::Centre},
    {{kPreviewLeft, 80, kPreviewWidth, 73},
     "fontPreview2",
     QT_TRANSLATE_NOOP("FontSettingsWindow", "Überschrift2"),
     SampleAlignment::Centre},
    {{kPreviewLeft, 184, kPreviewWidth, 33},
     "fontPreview3",
     QT_TRANSLATE_NOOP("FontSettingsWindow", "Abschnitt"),
     SampleAlignment::Left},
    {{kPreviewLeft, 248, kPreviewWidth, 33},
     "fontPreview4",
     QT_TRANSLATE_NOOP("FontSettingsWindow", "Eintrag"),
     SampleAlignment::Right},
}};

struct FramePiece {
    int left;
    // Relative to the image's top, or to its bottom when fromBottom is set.
    int top;
    bool fromBottom;
    int width;
    // 0: as high as the image.
    int height;
    GradientStrip::Style style;
    GradientStrip::Direction direction;
};

using Style = GradientStrip::Style;
using Direction = GradientStrip::Direction;

// Around an image: top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
// The right-hand pieces and the lower corners stand one pixel further in than the others.
const std::array<FramePiece, 8> kFrame = {{
    {8, -8, false, 9, 9, Style::CornerBottomRight, Direction::UpLeft},
    {16, -8, false, kPreviewWidth, 9, Style::Vertical, Direction::UpLeft},
    {423, -8, false, 9, 9, Style::CornerBottomLeft, Direction::UpLeft},
    {8, 0, false, 9, 0, Style::Horizontal, Direction::UpLeft},
    {424, 0, false, 9, 0, Style::Horizontal, Direction::DownRight},
    {8, -2, true, 9, 9, Style::CornerTopRight, Direction::UpLeft},
    {16, -1, true, kPreviewWidth, 9, Style::Vertical, Direction::DownRight},
    {423, -2, true, 9, 9, Style::CornerTopLeft, Direction::UpLeft},
}};

// The numbers of the strips, in the order of kFrame, per image. The last image's bottom-left
// corner and bottom edge have their numbers the other way round.
constexpr std::array<std::array<int, 8>, FontSet::kCount> kFrameNumbers = {{
    {1, 2, 3, 4, 5, 6, 7, 8},
    {9, 10, 11, 12, 13, 14, 15, 16},
    {17, 18, 19, 20, 21, 22, 23, 24},
    {25, 26, 27, 28, 29, 31, 30, 32},
}};

QRect pieceRect(const FramePiece &piece, const QRect &image)
{
    const int top = (piece.fromBottom ? image.top() + image.height() : image.top()) + piece.top;
    return {piece.left, top, piece.width, piece.height ? piece.height : image.height()};
}

const QString kFlatButtonStyle =
    QStringLiteral("QPushButton { border: 1px solid black; background-color: palette(window); }"
                   "QPushButton:pressed { background-color: palette(midlight); }");

} // namespace

void FontSettingsWindow::createFrames()
{
    for (std::size_t image = 0; image < kPreviews.size(); ++image) {
        for (std::size_t piece = 0; piece < kFrame.size(); ++piece) {
            auto *strip = new GradientStrip(kFrame[piece].style, kFrame[piece].direction, this);
            strip->setObjectName(QStringLiteral("frameStrip%1").arg(kFrameNumbers[image][piece]));
            strip->setGeometry(pieceRect(kFrame[piece], kPreviews[image].rect));
        }
    }
}

void FontSettingsWindow::createPreviews()
{
    for (const Strip &strip : kPreviews) {
        auto *preview = new FontPreview(strip.rect.size(), tr(strip.text), strip.alignment, this);
        preview->setObjectName(QLatin1StringView(strip.name));
        preview->move(strip.rect.topLeft());
    }
}

void FontSettingsWindow::createFontButtons()
{
    for (int number = 1; number <= FontSet::kCount; ++number) {
        const QRect image = kPreviews[std::size_t(number - 1)].rect;
        auto *button = new QPushButton(tr("Schriftart ändern..."), this);
        button->setObjectName(QStringLiteral("font%1Button").arg(number));
        button->setGeometry(8, image.bottom() + 1 + 7, 425, 17);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setStyleSheet(kFlatButtonStyle);
        connect(button, &QPushButton::clicked, this, [this, number] { changeFont(number); });
    }
}

void FontSettingsWindow::createButtons()
{
    const auto place = [](QWidget *control, const char *name, const QRect &rect) {
        control->setObjectName(QLatin1StringView(name));
        control->setGeometry(rect);
    };
    place(m_okButton, "okButton", {360, 312, 73, 25});
    place(m_cancelButton, "cancelButton", {280, 312, 73, 25});
    place(m_saveButton, "saveButton", {8, 312, 45, 25});
    place(m_loadButton, "loadButton", {58, 312, 45, 25});
    place(m_fixedPitchCheck, "fixedPitchCheck", {112, 316, 161, 17});
    m_okButton->setDefault(true);

    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_saveButton);
    setTabOrder(m_saveButton, m_loadButton);
    setTabOrder(m_loadButton, m_fixedPitchCheck);

    connect(m_okButton, &QPushButton::clicked, this, &FontSettingsWindow::keepFonts);
    connect(m_cancelButton, &QPushButton::clicked, this, &FontSettingsWindow::restoreFonts);
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { runHandler(m_dialogs, this, [this] { saveFontFile(); }); });
    connect(m_loadButton, &QPushButton::clicked, this,
            [this] { runHandler(m_dialogs, this, [this] { loadFontFile(); }); });
    connect(m_fixedPitchCheck, &QCheckBox::toggled, this, &FontSettingsWindow::applyFixedPitch);
}
