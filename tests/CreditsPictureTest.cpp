// The block engine against today's one-picture raster: every block drawn on its own from the
// layout must hold exactly the pixels of the same rows of the whole picture; blocks are drawn
// again only when their operations change; no image of the whole picture is ever made.

#include "render/CreditsPicture.h"
#include "PictureOracle.h"
#include "RenderTestSupport.h"
#include "render/FramedPicture.h"
#include "render/PreparedFonts.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Blocks are numbered from 1, and block n covers rows (n - 1) * kBlockHeight up to n *
// kBlockHeight - 1, as the oracle test below shows with 400 rows.
constexpr int kBlockHeight = RenderPass::kBlockHeight;

// Sections only: section k (from 0) stands at row 150 + 80 k.
void addSections(CreditsDocument &document, int count)
{
    // Each section carries its own number, so the texts differ and an edit can be found by its
    // block. Umlauts and descenders reach the top and bottom of a line.
    for (int i = 0; i < count; ++i)
        document.addSection(QStringLiteral("Abschnitt %1 gjpqÄÖÜ").arg(i));
}

// Only name, height and colour are set. Bold, italic, underline, strike-out and pitch keep
// CreditsFont's defaults unless a case sets them afterwards.
CreditsFont font(const char *name, int height, QColor color)
{
    CreditsFont font;
    font.name = QString::fromUtf8(name);
    font.height = height;
    font.color = color;
    return font;
}

// A named way to fill an empty document and the default fonts. Every test calls build on freshly
// made objects, so cases share no state.
struct PictureCase {
    const char *name;
    std::function<void(CreditsDocument &, FontSet &)> build;
};

// Built once on first use. The order matters: the framed-block test takes element 1, "text
// straddles block borders".
const std::vector<PictureCase> &pictureCases()
{
    static const std::vector<PictureCase> cases = {
        {"empty list", [](CreditsDocument &, FontSet &) {}},
        {"text straddles block borders",
         [](CreditsDocument &document, FontSet &) {
             // Sections at rows 150, 230, 310, 390 (across row 400), then entries across 800.
             addSections(document, 4);
             // These level/text pairs are appended after the four sections. Level 0 starts a
             // section and level 1 adds an entry to the section before it.
             fillDocument(document, {{0, "Ägypten gjpq"},
                                     {1, "Jürgen als Chipsets"},
                                     {1, "Åsa Ölund als Güte"},
                                     {1, "ÇÉ als yg"},
                                     {1, "Zoë als qp"},
                                     {1, "Ünal als Grafik"}});
         }},
        {"every script prefix",
         [](CreditsDocument &document, FontSet &) {
             // Valid prefixes are mixed with unknown or broken ones ("\X", "\^y", a lone
             // backslash), an empty entry, an entry starting with "als" and a long name and role,
             // so script errors and cut texts also reach the picture.
             fillDocument(document, {{0, "\\x Mitte"},
                                     {1, "\\< Links"},
                                     {1, "\\x Anna als Mitte"},
                                     {1, "\\> Rechts"},
                                     {1, "\\^< Unter dem Letzten"},
                                     {1, "\\^> Rechtsbündig zum Letzten"},
                                     {1, "\\^x Mittig zum Letzten"},
                                     {0, "\\k \\> Klein und rechts"},
                                     {1, "Anna als Charsets"},
                                     {1, ""},
                                     {1, "als Nachzügler"},
                                     {1, "Ein sehr langer Name als eine sehr lange Rolle"},
                                     {1, "\\X Fehler"},
                                     {0, "\\^y Kaputt"},
                                     {1, "\\"},
                                     {0, "\\^> Links vom Bild"}});
         }},
        {"every font role in its own face, colour and style",
         [](CreditsDocument &document, FontSet &fonts) {
             // Each of fonts 1 to 4 gets its own face, colour and style flags, so a text drawn in
             // the wrong role shows in the pixels. Both negative and positive heights are used.
             fonts.font(1) = font("Liberation Serif", -29, QColor(255, 215, 0));
             fonts.font(1).bold = true;
             fonts.font(1).italic = true;
             fonts.font(2) = font("DejaVu Sans", 40, QColor(0x87, 0xce, 0xfa));
             fonts.font(2).underline = true;
             fonts.font(3) = font("Liberation Mono", -26, QColor(0, 255, 0));
             fonts.font(3).strikeOut = true;
             fonts.font(3).pitch = FontPitch::Fixed;
             fonts.font(4) = font("DejaVu Serif", -22, QColor(255, 255, 255));
             fonts.font(4).italic = true;
             fillDocument(document, {{0, "Grafik"},
                                     {1, "Jürgen als Charsets"},
                                     {0, "\\k Betatester"},
                                     {1, "Anna"},
                                     {1, "Ben als Tests"},
                                     {0, "Musik"},
                                     {1, "Clara als Komposition"}});
         }},
        {"very large fonts across borders",
         [](CreditsDocument &document, FontSet &fonts) {
             // Heights far above the defaults make single lines span large parts of a 400-row
             // block and cross block borders.
             fonts.font(1).height = -300;
             fonts.font(2).height = 260;
             fonts.font(3).height = -180;
             fonts.font(4).height = -120;
             fillDocument(document, {{0, "Ågj"},
                                     {1, "Wü als Qy"},
                                     {0, "\\x ÄÖg"},
                                     {1, "\\k Ip"},
                                     {0, "Zp"},
                                     {1, "Mq"}});
         }},
        {"tall credits across the grown picture",
         [](CreditsDocument &document, FontSet &) {
             // Section 123 stands across row 10000, where the picture first grows; the pass
             // doubles it to 20000 rows and cuts it back to whole blocks at the end.
             addSections(document, 320);
         }},
    };
    return cases;
}

// The block engine's picture and the oracle's, from the same document and fonts.
struct ComparedPictures {
    // The document is built first, then the oracle and the block engine render the same data. The
    // engine's blocks can be compared only after render has run.
    explicit ComparedPictures(const PictureCase &c)
    {
        c.build(document, fonts);
        oracle = freshRender(document, fonts);
        picture.render(document, fonts);
    }

    CreditsDocument document;
    FontSet fonts;
    QImage oracle;
    CreditsPicture picture;
};

// The first block, from 0 to two past the picture's end, whose pixels differ from the
// oracle's; -1 when none does.
int firstDifferentBlock(CreditsPicture &picture, const QImage &oracle)
{
    // Checks block 0 and two blocks past the end as well, which must match the oracle's black
    // blocks outside the picture. For a 10000-row oracle this compares blocks 0 to 27.
    const int blocks = oracle.height() / kBlockHeight;
    for (int block = 0; block <= blocks + 2; ++block) {
        if (picture.block(block) != pictureBlock(oracle, block))
            return block;
    }
    return -1;
}

// Every block the picture draws, with the size of the image it was drawn into.
struct RasterLog {
    explicit RasterLog(CreditsPicture &picture)
    {
        // Called each time the engine draws a block, with the block's number and the image it was
        // drawn into. Blocks taken from a kept copy do not show up.
        picture.setRasterObserver([this](int block, const QImage &raster) {
            blocks.push_back(block);
            sizes.insert({raster.width(), raster.height()});
        });
    }
    // Returns the blocks drawn after the first start entries. The set drops order and repeats, so
    // a block drawn twice counts once.
    std::set<int> drawnSince(std::size_t start) const
    {
        return {blocks.begin() + std::ptrdiff_t(start), blocks.end()};
    }

    std::vector<int> blocks;
    std::set<std::pair<int, int>> sizes;
};

// Asks for every block in the layout in turn. Blocks already kept may be served without drawing,
// so the log shows only what was really redrawn.
void drawAll(CreditsPicture &picture)
{
    for (int block = 1; block <= picture.layout().blockCount(); ++block)
        picture.block(block);
}

} // namespace

TEST(PictureOracle, BlockCoversItsFourHundredRows)
{
    QImage picture(300, 1000, QImage::Format_RGB32);
    // Writes y mod 256 into the first byte of each row, so rows of one block can be told apart:
    // row 400 holds 144 and row 799 holds 31.
    for (int y = 0; y < picture.height(); ++y)
        picture.scanLine(y)[0] = uchar(y % 256);
    const QImage second = pictureBlock(picture, 2);
    ASSERT_EQ(second.size(), QSize(300, 400));
    EXPECT_EQ(second.pixel(0, 0), picture.pixel(0, 400));
    EXPECT_EQ(second.pixel(0, 399), picture.pixel(0, 799));

    // Block 3 reaches past the picture's 1000 rows; block 4 lies wholly outside.
    const QImage third = pictureBlock(picture, 3);
    // Block 3 covers rows 800 to 1199, so its row 199 is picture row 999 and its row 200 lies past
    // the end and must be black.
    EXPECT_EQ(third.pixel(0, 199), picture.pixel(0, 999));
    EXPECT_EQ(third.pixel(0, 200), qRgb(0, 0, 0));
    EXPECT_EQ(pictureBlock(picture, 4).pixel(0, 0), qRgb(0, 0, 0));
}

TEST(CreditsPicture, EveryBlockHasThePixelsOfTheWholePicture)
{
    for (const PictureCase &c : pictureCases()) {
        SCOPED_TRACE(c.name);
        ComparedPictures pictures(c);
        // Heights must agree before comparing, or firstDifferentBlock would walk a different
        // number of blocks.
        ASSERT_EQ(pictures.picture.layout().pictureHeight(), pictures.oracle.height());
        EXPECT_EQ(firstDifferentBlock(pictures.picture, pictures.oracle), -1);
    }
}

TEST(CreditsPicture, FramedBlockLooksAsTheFrameOnTheWholePicture)
{
    const PictureCase &c = pictureCases()[1];
    CreditsDocument document;
    FontSet fonts;
    c.build(document, fonts);
    FramedPicture preview;
    preview.render(document, fonts);

    for (const int block : {1, 2, 25, 26}) {
        SCOPED_TRACE(block);
        // The expected framed picture: a whole-picture render with a white dashed rectangle around
        // the rows of the framed block.
        QImageCanvas oracle(RenderPass::kPictureWidth, RenderPass::kMinimumPictureHeight);
        RenderPass(document, fonts, oracle).render();
        // For block 2, top is 400 and the frame spans rows 400 to 800.
        const int top = (block - 1) * kBlockHeight;
        oracle.setPen(Qt::white, PenStyle::Dash);
        oracle.drawRectangle(0, top, RenderPass::kPictureWidth, top + kBlockHeight);

        preview.frameBlock(block);
        // shownBlock carries the frame, while block gives the pixels used for export, which must
        // match the unframed whole picture.
        EXPECT_EQ(preview.shownBlock(block), pictureBlock(oracle.image(), block));
        EXPECT_EQ(preview.block(block), pictureBlock(freshRender(document, fonts), block))
            << "the exported block has no frame";
    }
    // A new render pass clears the frame: framedBlock is 0 again and the shown block equals the
    // exported one.
    preview.render(document, fonts);
    EXPECT_EQ(preview.framedBlock(), 0);
    EXPECT_EQ(preview.shownBlock(2), preview.block(2)) << "a pass removes the frame";
}

TEST(CreditsPicture, PaintsTheRowsInViewFromTheirBlocksOnly)
{
    CreditsDocument document;
    FontSet fonts;
    addSections(document, 40);
    FramedPicture preview;
    RasterLog log(preview.creditsPicture());
    preview.render(document, fonts);
    preview.frameBlock(2);

    // The view spans rows 350 to 855, touching block 1 (0–399), block 2 (400–799) and block 3
    // (800–1199), so only those three may be drawn.
    const QRect view(0, 350, RenderPass::kPictureWidth, 506);
    QImage shown(view.size(), QImage::Format_RGB32);
    QPainter painter(&shown);
    // paint works in picture coordinates, so the painter is shifted up by the view's top and row
    // 350 lands on image row 0.
    painter.translate(0, -view.top());
    preview.paint(painter, view);
    painter.end();

    QImageCanvas oracle(RenderPass::kPictureWidth, RenderPass::kMinimumPictureHeight);
    RenderPass(document, fonts, oracle).render();
    oracle.setPen(Qt::white, PenStyle::Dash);
    oracle.drawRectangle(0, 400, RenderPass::kPictureWidth, 800);
    EXPECT_EQ(shown, oracle.image().copy(view));
    EXPECT_EQ(log.drawnSince(0), (std::set<int>{1, 2, 3}));
}

TEST(CreditsPicture, PassRedrawsOnlyTheBlocksWhoseOperationsChanged)
{
    CreditsDocument document;
    addSections(document, 60);
    FontSet fonts;
    CreditsPicture picture;
    RasterLog log(picture);
    picture.render(document, fonts);
    drawAll(picture);
    // After the first render and drawAll, each of the 25 blocks has been drawn exactly once.
    ASSERT_EQ(log.blocks.size(), 25u);

    // Digits share one width, so the section keeps its cell and only its text tells the
    // blocks apart.
    const QString sameWidth = QStringLiteral("Abschnitt 03 gjpqÄÖÜ");
    PreparedFont sectionFont(fonts.sectionFont());
    // Only if both texts have the same width does the section keep its cell. Otherwise the edit
    // would move other operations and redraw more than block 7.
    ASSERT_EQ(sectionFont.textWidth(sameWidth), sectionFont.textWidth(document.nodeAt(30)->text()));

    struct Edit {
        const char *name;
        std::function<void()> apply;
        std::set<int> redrawn;
    };
    // Each edit lists exactly the blocks that must be redrawn. "nothing" must redraw none, and the
    // title lies in block 1.
    const std::vector<Edit> edits = {
        {"nothing", [] {}, {}},
        // Section 20 stands at rows 1750 to about 1780, well inside block 5.
        {"a section inside block 5",
         [&document] { document.nodeAt(20)->setText(QStringLiteral("Neu")); },
         {5}},
        // Section 30, at rows 2550 to about 2580, in block 7.
        {"a section's text to another of the same width",
         [&document, &sameWidth] { document.nodeAt(30)->setText(sameWidth); },
         {7}},
        {"the first title", [&document] { document.setTitle1(QStringLiteral("Anders")); }, {1}},
        // Only the footer uses it, at row 150 + 80 * 59 + 28 + 10, in block 13.
        {"the entry font", [&fonts] { fonts.font(4).color = Qt::green; }, {13}},
    };
    // The edits build on one another on the same document and picture. Each checks only the draws
    // since its own render and the pixels against a fresh whole render.
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        const std::size_t start = log.blocks.size();
        edit.apply();
        picture.render(document, fonts);
        drawAll(picture);
        EXPECT_EQ(log.drawnSince(start), edit.redrawn);
        EXPECT_EQ(firstDifferentBlock(picture, freshRender(document, fonts)), -1);
    }
}

TEST(CreditsPicture, HeightChangeAddsOrDropsBlocks)
{
    // 123 sections end in block 25, inside the picture's least 10000 rows; one more stands
    // across row 10000 and pushes the footer into block 26.
    CreditsDocument document;
    // The last section stands at 150 + 80 * 122 = 9910, so everything stays within 25 blocks.
    addSections(document, 123);
    const FontSet fonts;
    CreditsPicture picture;
    RasterLog log(picture);
    picture.render(document, fonts);
    drawAll(picture);
    ASSERT_EQ(picture.layout().blockCount(), 25);

    std::size_t start = log.blocks.size();
    document.addSection(QStringLiteral("Über die Grenze"));
    picture.render(document, fonts);
    drawAll(picture);
    EXPECT_EQ(picture.layout().blockCount(), 26);
    // Block 25 changes because the new section starts in it, and block 26 is new.
    EXPECT_EQ(log.drawnSince(start), (std::set<int>{25, 26}));

    start = log.blocks.size();
    document.remove(document.nodeAt(document.count() - 1));
    picture.render(document, fonts);
    drawAll(picture);
    EXPECT_EQ(picture.layout().blockCount(), 25);
    EXPECT_EQ(log.drawnSince(start), (std::set<int>{25}));
    // A block past the layout is answered with the same all-black block the oracle gives for an
    // empty picture.
    EXPECT_EQ(picture.block(26), pictureBlock(QImage(), 26)) << "a dropped block is black";
    // One more draw than start means drawAll drew only block 25. Asking for block 26 drew nothing.
    EXPECT_EQ(log.blocks.size(), start + 1) << "and is not drawn";
    EXPECT_EQ(firstDifferentBlock(picture, freshRender(document, fonts)), -1);
}

TEST(CreditsPicture, LongCreditsNeverMakeAnImageOfTheWholePicture)
{
    CreditsDocument document;
    // The last section stands at 150 + 80 * 3999 = 320070, beyond 300000 rows.
    addSections(document, 4000);
    CreditsPicture picture;
    RasterLog log(picture);
    const int usedHeight = picture.render(document, FontSet());
    ASSERT_GT(usedHeight, 300000);

    // As an export walks them, every block once, each drawn into an image of its own size and
    // none kept; as the preview asks for them, only a bounded number kept.
    const int blocks = picture.layout().blockCount();
    // The single-pass source gives each block once for an export and keeps none of them, as
    // keptBlockCount 0 confirms.
    const BlockSource walk = picture.singlePassSource();
    for (int block = 1; block <= blocks; ++block)
        EXPECT_EQ(walk(block).size(), QSize(300, 400));
    EXPECT_EQ(picture.keptBlockCount(), 0);
    drawAll(picture);
    EXPECT_EQ(log.sizes, (std::set<std::pair<int, int>>{{300, 400}}));
    // Each block is drawn twice, once by the walk and once by drawAll, because the walk kept
    // nothing.
    EXPECT_EQ(int(log.blocks.size()), 2 * blocks);
    EXPECT_LE(picture.keptBlockCount(), CreditsPicture::kKeptBlocks);
}

namespace {

// Every operation of a layout, with its font by value: two layouts that list the same
// fonts in another order still describe the same picture.
std::vector<std::string> describe(const PictureLayout &layout)
{
    std::vector<std::string> lines;
    for (const DrawOperation &operation : layout.operations()) {
        const QRect &r = operation.rect;
        QString line = QStringLiteral("%1 %2,%3 %4x%5 below %6 fill %7")
                           .arg(int(operation.kind))
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(operation.pictureHeight)
                           .arg(operation.fill ? operation.fill->name() : QStringLiteral("-"));
        // Text operations refer to a font by index into layout.fonts(). The font's name, height,
        // colour and flags are written out instead, so only the font used counts and not its
        // position.
        if (operation.kind == DrawOperation::Kind::Text) {
            const CreditsFont &font = layout.fonts()[std::size_t(operation.fontIndex)];
            line += QStringLiteral(" \"%1\" %2 %3 %4 %5%6%7%8")
                        .arg(operation.text, font.name)
                        .arg(font.height)
                        .arg(font.color.name())
                        .arg(font.bold)
                        .arg(font.italic)
                        .arg(font.underline)
                        .arg(font.strikeOut);
        } else {
            line +=
                QStringLiteral(" pen %1 %2").arg(operation.pen.name()).arg(int(operation.penStyle));
        }
        lines.push_back(line.toStdString());
    }
    return lines;
}

// The section a node belongs to, writable.
CreditsNode *sectionOf(CreditsDocument &document, int index)
{
    CreditsNode *node = document.nodeAt(index);
    // A level-0 node is itself the section. An entry's section is its parent.
    return node->level() == 0 ? node : node->parent();
}

// One change of the credits at a node, as the editor makes them.
struct NodeEdit {
    const char *name;
    std::function<void(CreditsDocument &, FontSet &, int index)> apply;
};

const std::vector<NodeEdit> &nodeEdits()
{
    static const std::vector<NodeEdit> edits = {
        {"text",
         [](CreditsDocument &document, FontSet &, int index) {
             CreditsNode *node = document.nodeAt(index);
             node->setText(node->text() + QStringLiteral(" und gjÄ"));
         }},
        {"the section's small-font command",
         [](CreditsDocument &document, FontSet &, int index) {
             CreditsNode *section = sectionOf(document, index);
             const QString small = QStringLiteral("\\k ");
             // Toggles the three-character "\k " prefix: "\k Grafik" becomes "Grafik", and
             // "Grafik" becomes "\k Grafik".
             section->setText(section->text().startsWith(small) ? section->text().mid(3)
                                                                : small + section->text());
         }},
        {"a script error",
         [](CreditsDocument &document, FontSet &, int index) {
             CreditsNode *node = document.nodeAt(index);
             node->setText(QStringLiteral("\\Q ") + node->text());
         }},
        {"aligned to the line before",
         [](CreditsDocument &document, FontSet &, int index) {
             document.nodeAt(index)->setText(QStringLiteral("\\^> Bündig als Rolle"));
         }},
        {"emptied", [](CreditsDocument &document, FontSet &,
                       int index) { document.nodeAt(index)->setText(QString()); }},
        {"an entry inserted after it",
         [](CreditsDocument &document, FontSet &, int index) {
             CreditsNode *node = document.nodeAt(index);
             // A section gets a new first entry. An entry gets a new sibling right after it, at
             // row + 1.
             if (node->level() == 0)
                 document.insertChild(node, 0, QStringLiteral("Neu als Erstes"));
             else
                 document.insertChild(node->parent(), node->row() + 1, QStringLiteral("Neu"));
         }},
        {"a section inserted before its own",
         [](CreditsDocument &document, FontSet &, int index) {
             // A null parent inserts at the top level, and using the section's own row puts the
             // new section just before it.
             document.insertChild(nullptr, sectionOf(document, index)->row(),
                                  QStringLiteral("\\x Neuer Abschnitt"));
         }},
        {"moved",
         [](CreditsDocument &document, FontSet &, int index) {
             CreditsNode *node = document.nodeAt(index);
             // An entry moves to the front of the first section. A section moves to the end if it
             // is first, and to the front otherwise.
             if (node->level() == 1)
                 document.moveNode(node, document.topLevelNode(0), 0);
             else
                 document.moveNode(node, nullptr,
                                   node->row() == 0 ? document.topLevelCount() - 1 : 0);
         }},
        {"too wide",
         [](CreditsDocument &document, FontSet &, int index) {
             document.nodeAt(index)->setText(QString(40, QLatin1Char('W')));
         }},
        {"removed", [](CreditsDocument &document, FontSet &,
                       int index) { document.remove(document.nodeAt(index)); }},
        {"the first title",
         [](CreditsDocument &document, FontSet &, int) {
             document.setTitle1(document.title1() + QStringLiteral(" gjÖ"));
         }},
        {"the section font", [](CreditsDocument &, FontSet &fonts,
                                int) { fonts.font(3).color = fonts.font(3).color.darker(110); }},
    };
    return edits;
}

} // namespace

TEST(CreditsPicture, EditedCreditsAreLaidOutAsAfresh)
{
    // Each edit is applied at the first node, the middle node or the last node, counted in
    // document.count() at the time of the edit.
    const std::vector<std::pair<const char *, std::function<int(int)>>> places = {
        {"start", [](int) { return 0; }},
        {"middle", [](int count) { return count / 2; }},
        {"end", [](int count) { return count - 1; }},
    };
    for (const PictureCase &c : pictureCases()) {
        for (const auto &[placeName, place] : places) {
            SCOPED_TRACE(std::string(c.name) + ", at the " + placeName);
            CreditsDocument document;
            FontSet fonts;
            c.build(document, fonts);
            CreditsPicture edited;
            edited.render(document, fonts);
            // One edit after another on the same picture, each laid out from the one before.
            for (const NodeEdit &edit : nodeEdits()) {
                SCOPED_TRACE(edit.name);
                // A removal can empty the document. Then a section is added first so there is a
                // node to edit: with count 1, every place gives index 0.
                if (document.count() == 0)
                    document.addSection(QStringLiteral("Wieder da"));
                edit.apply(document, fonts, place(document.count()));
                edited.render(document, fonts);
                CreditsPicture fresh;
                fresh.render(document, fonts);

                // The edited layout must describe the same operations, heights, script errors, cut
                // texts and pixels as a picture laid out from scratch.
                EXPECT_EQ(describe(edited.layout()), describe(fresh.layout()));
                EXPECT_EQ(edited.usedHeight(), fresh.usedHeight());
                EXPECT_EQ(edited.layout().pictureHeight(), fresh.layout().pictureHeight());
                EXPECT_EQ(edited.scriptErrors(), fresh.scriptErrors());
                EXPECT_EQ(edited.cutTexts(), fresh.cutTexts());
                EXPECT_EQ(firstDifferentBlock(edited, freshRender(document, fonts)), -1);
            }
        }
    }
}
