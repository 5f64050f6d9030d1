// Choosing a block in the preview and exporting it.

#include "EditorHarness.h"
#include "PictureChecks.h"
#include "editor/FileNameEdit.h"
#include "editor/FontSettingsWindow.h"
#include "editor/PictureExportWindow.h"
#include "editor/PreviewWidget.h"
#include "export/Blocks.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Enough sections for a picture of more than four blocks.
void fillLongCredits(Editor &editor)
{
    // Twenty-five one-entry sections; the tests below press as far down as block 4 and name block
    // 5.
    QList<std::pair<QString, QStringList>> sections;
    for (int i = 0; i < 25; ++i)
        sections.append(
            {QStringLiteral("Abschnitt %1").arg(i), {QStringLiteral("Name als Rolle")}});
    addCredits(editor.session, sections);
    // Lets the preview finish updating before tests press on it or read it.
    editor.settle();
}

// Scrolls the preview so that row y of the picture is visible and returns the point to press.
QPoint pictureRow(Editor &editor, int y)
{
    // The point is in the preview's own coordinates, so scrolling does not change it; scrolling
    // only brings the row into view so the press lands there.
    editor.control<QScrollArea>("previewScrollArea")->ensureVisible(0, y);
    return {150, y};
}

QAction *menuItem(const Editor &editor, const char *name)
{
    return editor.previewMenuItem(name);
}

// Answers the export window: keeps the shown block, writes it to fileName with "Speichern".
struct ExportAnswer {
    // shown and title are declared before answer, so they exist when the handler runs. The object
    // must not move, since the lambda captures this.
    explicit ExportAnswer(const QString &fileName)
        : answer([this, fileName](PictureExportWindow *window) {
              shown = window->picture();
              title = window->windowTitle();
              auto *edit = window->findChild<FileNameEdit *>(QStringLiteral("fileNameEdit"));
              edit->setText(fileName);
              QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("saveButton")),
                                Qt::LeftButton);
          })
    {
    }
    QImage shown;
    QString title;
    WhenShown<PictureExportWindow> answer;
};

QImage writtenPicture(const QString &fileName)
{
    return QImage(fileName).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void pressChoosesAndFramesBlock_data();
    void pressChoosesAndFramesBlock();
    void secondPressMovesTheFrame();
    void rightClickChoosesBlockThenOpensMenu();
    void editRemovesFrameKeepsBlock();
    void previewShowsThePicture();
    void typingRedrawsOnlyTheChangedBlocksInView_data();
    void typingRedrawsOnlyTheChangedBlocksInView();
    void exportWritesChosenBlockWithoutFrame_data();
    void exportWritesChosenBlockWithoutFrame();
    void exportBeforeAnyPressTakesTheFirstBlock();
    void exportTwiceCopiesTheSameBlock();

private:
    // Shared by every test function and data row, so a file can be left over from an earlier one.
    QTemporaryDir m_dir;
};

void PreviewTest::pressChoosesAndFramesBlock_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("block");

    // These rows assume blocks 400 rows tall: 399 is the last row of block 1 and 1523 lies in rows
    // 1200 to 1599, block 4.
    QTest::newRow("top row") << 0 << 1;
    QTest::newRow("last row of block 1") << 399 << 1;
    QTest::newRow("first row of block 2") << 400 << 2;
    QTest::newRow("inside block 4") << 1523 << 4;
}

void PreviewTest::pressChoosesAndFramesBlock()
{
    QFETCH(int, y);
    QFETCH(int, block);

    Editor editor;
    fillLongCredits(editor);
    QWidget *image = editor.control("preview");

    QTest::mouseClick(image, Qt::LeftButton, {}, pictureRow(editor, y));

    QCOMPARE(editor.session.selectedBlock(), block);
    // For block 4 this gives frame lines at 1200 and 1599.
    const int top = (block - 1) * kBlockHeight;
    QCOMPARE(frameLines(editor.shownPicture()), (QList<int>{top, top + kBlockHeight - 1}));
    const QImage picture = editor.shownPicture();
    // White at x 0 and kBlockWidth - 1, one row below the top line: the frame's side edges.
    QCOMPARE(picture.pixel(0, top + 1), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(kBlockWidth - 1, top + 1), qRgb(255, 255, 255));
}

void PreviewTest::secondPressMovesTheFrame()
{
    Editor editor;
    fillLongCredits(editor);
    QWidget *image = editor.control("preview");

    QTest::mouseClick(image, Qt::LeftButton, {}, pictureRow(editor, 10));
    // The second press moves the frame: only rows 400 and 799 remain, none of block 1.
    QTest::mouseClick(image, Qt::LeftButton, {}, pictureRow(editor, 450));

    QCOMPARE(frameLines(editor.shownPicture()), (QList<int>{400, 799}));
}

void PreviewTest::rightClickChoosesBlockThenOpensMenu()
{
    Editor editor;
    fillLongCredits(editor);
    auto *menu = editor.control<QMenu>("previewMenu");

    QWidget *image = editor.control("preview");
    const QPoint press = pictureRow(editor, 450);

    // The press comes first, then the platform's context menu request.
    QTest::mousePress(image, Qt::RightButton, {}, press);
    QCOMPARE(editor.session.selectedBlock(), 2);
    QCOMPARE(frameLines(editor.shownPicture()), (QList<int>{400, 799}));
    // Sent by hand, as QTest sends no context menu event for the press.
    QContextMenuEvent request(QContextMenuEvent::Mouse, press, image->mapToGlobal(press));
    QApplication::sendEvent(image, &request);

    QVERIFY(menu->isVisible());
    menu->close();
}

void PreviewTest::editRemovesFrameKeepsBlock()
{
    Editor editor;
    fillLongCredits(editor);
    QTest::mouseClick(editor.control("preview"), Qt::LeftButton, {}, pictureRow(editor, 450));

    // A changed picture loses its frame, but block 2 stays chosen.
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Neu"));

    QCOMPARE(frameLines(editor.shownPicture()), QList<int>());
    QCOMPARE(editor.session.selectedBlock(), 2);
}

void PreviewTest::previewShowsThePicture()
{
    Editor editor;
    setOutline(editor.session, QStringLiteral("Grafik(Anna,Ben) Musik(Clara)"));
    editor.settle();
    auto *image = editor.control<PreviewWidget>("preview");

    // The widget shows only its own rect, compared with the same area of the picture.
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QCOMPARE(shown, editor.shownPicture().copy(image->rect()));
}

void PreviewTest::typingRedrawsOnlyTheChangedBlocksInView_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<int>>("redrawn");

    // The first screenful shows blocks 1 and 2; the last section lies in block 5.
    QTest::newRow("first title") << "title1Edit" << QList<int>{1};
    QTest::newRow("last section, out of view") << "lastSection" << QList<int>{};
}

void PreviewTest::typingRedrawsOnlyTheChangedBlocksInView()
{
    QFETCH(QString, edit);
    QFETCH(QList<int>, redrawn);

    Editor editor;
    fillLongCredits(editor);
    // What the scroll area shows: the rows of the picture in view, painted as the screen is.
    QWidget *view = editor.control<QScrollArea>("previewScrollArea")->viewport();
    // A first paint, so that blocks drawn afterwards come only from the edit.
    view->grab();
    QList<int> drawn;
    // Records the number of each block as it is rastered.
    editor.session.picture().creditsPicture().setRasterObserver(
        [&drawn](int block, const QImage &) { drawn << block; });

    if (edit == QLatin1String("title1Edit")) {
        QTest::keyClick(editor.control<QLineEdit>("title1Edit"), Qt::Key_X);
    } else {
        // The last top-level node; its text lies in block 5, out of view.
        const CreditsNode *last = editor.document.topLevelNode(editor.document.topLevelCount() - 1);
        editor.session.setText(last, last->text() + QLatin1Char('x'));
    }
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QCOMPARE(drawn, redrawn);
    const QImage oracle = editor.freshPicture();
    // Only the leftmost 300 columns over the view's height are compared.
    QCOMPARE(shown.copy(0, 0, 300, shown.height()), oracle.copy(0, 0, 300, shown.height()));
}

void PreviewTest::exportWritesChosenBlockWithoutFrame_data()
{
    QTest::addColumn<bool>("doubleClick");

    QTest::newRow("menu item") << false;
    QTest::newRow("double click") << true;
}

void PreviewTest::exportWritesChosenBlockWithoutFrame()
{
    QFETCH(bool, doubleClick);

    Editor editor;
    fillLongCredits(editor);
    const QString fileName = m_dir.filePath(QStringLiteral("block.bmp"));
    // An earlier data row may have written this file.
    QFile::remove(fileName);
    // Taken from a fresh picture before any press, so it has no frame.
    const QImage expected = pictureBlock(editor.freshPicture(), 2);
    const QPoint press = pictureRow(editor, 450);
    QWidget *image = editor.control("preview");
    ExportAnswer exportWindow(fileName);

    if (doubleClick) {
        // Through the window, which turns the second press into the double click as a
        // platform does; the widget overload would send the double click alone.
        QTest::mouseDClick(editor.mainWindow.windowHandle(), Qt::LeftButton, {},
                           image->mapTo(&editor.mainWindow, press));
    } else {
        QTest::mouseClick(image, Qt::LeftButton, {}, press);
        menuItem(editor, "exportSelectedBlockAction")->trigger();
    }

    QVERIFY(exportWindow.answer.answered());
    QCOMPARE(exportWindow.shown, expected);
    QVERIFY(exportWindow.title.endsWith(QStringLiteral(" - Block 2")));
    QCOMPARE(writtenPicture(fileName), expected);
    QCOMPARE(editor.dialogs.errors, QStringList());
    // The second press of a double click frames the block again after the export.
    QCOMPARE(frameLines(editor.shownPicture()),
             (doubleClick ? QList<int>{400, 799} : QList<int>{}));
}

void PreviewTest::exportBeforeAnyPressTakesTheFirstBlock()
{
    Editor editor;
    fillLongCredits(editor);
    const QString fileName = m_dir.filePath(QStringLiteral("first.bmp"));
    const QImage expected = pictureBlock(editor.freshPicture(), 1);
    // Block 1 must have content, or matching black images would prove nothing.
    QVERIFY(!isAllBlack(expected));
    ExportAnswer exportWindow(fileName);

    // Triggered with no press, so no block has been chosen yet.
    editor.trigger("exportSelectedBlockAction");

    QVERIFY(exportWindow.answer.answered());
    QCOMPARE(exportWindow.shown, expected);
    QVERIFY(exportWindow.title.endsWith(QStringLiteral(" - Block 1")));
    QCOMPARE(writtenPicture(fileName), expected);
}

void PreviewTest::exportTwiceCopiesTheSameBlock()
{
    Editor editor;
    fillLongCredits(editor);
    QTest::mouseClick(editor.control("preview"), Qt::LeftButton, {}, pictureRow(editor, 450));
    // The edit removes the frame and changes the picture. The expected block is taken afterwards,
    // and each export must match it.
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Neu"));
    const QImage expected = pictureBlock(editor.freshPicture(), 2);

    for (const char *name : {"first.bmp", "second.bmp"}) {
        // A new answer per export; each is destroyed at the end of its pass.
        ExportAnswer exportWindow(m_dir.filePath(QLatin1StringView(name)));
        menuItem(editor, "exportSelectedBlockAction")->trigger();
        QCOMPARE(exportWindow.shown, expected);
    }
}

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
