// The help window: the built-in guide loaded once, shown read-only, and reached with F1 from
// the modal windows above the main window.

#include "editor/HelpWindow.h"
#include "EditorHarness.h"
#include "editor/FontSettingsWindow.h"
#include "editor/PictureExportWindow.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>

#include <optional>

namespace {

// Shows window modally, runs action inside and closes it through its frame.
void showModally(HelpWindow &window, const std::function<void()> &action = {})
{
    // The action runs from the shown-window callback, while exec below is still blocking; closing
    // the window there is what lets exec return.
    const WhenShown<HelpWindow> inside([&](HelpWindow *) {
        if (action)
            action();
        window.close();
    });
    window.exec();
    // Checked only after exec returns, so a callback that never ran fails the test instead of
    // passing silently.
    QVERIFY(inside.answered());
}

// The guide's titles in the order its body must have them, after the table of contents.
const QStringList kOutline = {
    QStringLiteral("I. Grundlegende Funktionen des Rollbilds"),
    QStringLiteral("1. Die Überschriften"),
    QStringLiteral("2. Abschnitte & Einträge"),
    QStringLiteral("3. Laden & Speichern"),
    QStringLiteral("4. Pictures exportieren"),
    QStringLiteral("II. Schriftarten im Rollbild"),
    QStringLiteral("1. Schriftarten ändern"),
    QStringLiteral("2. Laden & Speichern"),
    QStringLiteral("III. Scripting im Rollbild für besondere Effekte"),
    QStringLiteral("1. Benutzerdefinierte Textausrichtung"),
    QStringLiteral("2. Einen Absatz kleiner Buchstaben"),
    QStringLiteral("3. Die Scriptbefehle auf einen Blick"),
    QStringLiteral("IIII. Einbinden der Credits in den RPGMaker"),
    QStringLiteral("1. Importieren"),
    QStringLiteral("2. Code"),
    QStringLiteral("3. Ins Spiel schreiben"),
};

// The same outline in the English guide.
const QStringList kEnglishOutline = {
    QStringLiteral("I. The basics of the credits picture"),
    QStringLiteral("1. The titles"),
    QStringLiteral("2. Sections & entries"),
    QStringLiteral("3. Loading & saving"),
    QStringLiteral("4. Exporting pictures"),
    QStringLiteral("II. Fonts in the credits picture"),
    QStringLiteral("1. Changing the fonts"),
    QStringLiteral("2. Loading & saving"),
    QStringLiteral("III. Scripting the credits picture for special effects"),
    QStringLiteral("1. Your own text alignment"),
    QStringLiteral("2. A section in small letters"),
    QStringLiteral("3. The script commands at a glance"),
    QStringLiteral("IIII. Putting the credits into RPG Maker"),
    QStringLiteral("1. Importing"),
    QStringLiteral("2. Code"),
    QStringLiteral("3. Writing into the game"),
};

// The English translation, installed for the lifetime of the object.
class EnglishInterface {
public:
    // The translation has to be installed before any HelpWindow is built or shown, so a test
    // creates this object first.
    EnglishInterface()
    {
        // QVERIFY only returns from the constructor, so a failed load still leaves an object; the
        // test is marked failed all the same.
        QVERIFY(m_translator.load(QStringLiteral(":/i18n/abspannwerk_en.qm")));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishInterface() { QCoreApplication::removeTranslator(&m_translator); }

private:
    // The application keeps this translator's address from install until removal, so the object
    // must stay in place and must not be copied while alive.
    QTranslator m_translator;
};

} // namespace

// QTest calls each private slot in turn; every slot with a _data partner runs once per row that
// partner adds.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void frame();
    void loadsTheGuideOnceAtTheFirstOpening();
    void guideFollowsItsOutline_data();
    void guideFollowsItsOutline();
    void guideLook_data();
    void guideLook();
    void readOnlyButSelectable();
    void resizingRewraps();
    void helpAboveTheModalWindows_data();
    void helpAboveTheModalWindows();
};

void HelpWindowTest::frame()
{
    HelpWindow window;
    QTextBrowser *view = window.guideView();
    // A minimum size that differs from the maximum proves the window can be resized, which
    // resizingRewraps depends on.
    QCOMPARE(window.size(), QSize(615, 474));
    QVERIFY(window.minimumSize() != window.maximumSize());
    QVERIFY(window.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
    QCOMPARE(view->objectName(), QStringLiteral("guideView"));
    QCOMPARE(view->frameShape(), QFrame::NoFrame);
    QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->lineWrapMode(), QTextEdit::WidgetWidth);
    // The view's geometry only matches the window once the window is shown and laid out, so the
    // check runs inside the modal loop.
    showModally(window, [&] { QCOMPARE(view->geometry(), window.rect()); });
}

void HelpWindowTest::loadsTheGuideOnceAtTheFirstOpening()
{
    HelpWindow window;
    QTextBrowser *view = window.guideView();
    // Before the first opening nothing is loaded yet: the guide is pending and the document holds
    // no text.
    QVERIFY(window.guidePending());
    QVERIFY(view->document()->isEmpty());

    int scrolledTo = 0;
    showModally(window, [&] {
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("Rollbild 2000 Hilfe")));
        QScrollBar *bar = view->verticalScrollBar();
        // A positive maximum guarantees room to scroll, so a middle position differs from the top;
        // with a maximum of 2000 the bar sits at 1000.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        scrolledTo = bar->value();
    });
    QVERIFY(!window.guidePending());

    // Loading again would put the reader back at the top.
    showModally(window, [&] { QCOMPARE(view->verticalScrollBar()->value(), scrolledTo); });
    // The text is still the guide after the second opening, not emptied or replaced.
    QVERIFY(view->toPlainText().startsWith(QStringLiteral("Rollbild 2000 Hilfe")));
}

void HelpWindowTest::guideFollowsItsOutline_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QStringList>("outline");

    QTest::newRow("German") << false << "Rollbild 2000 Hilfe"
                            << "Inhalt" << kOutline;
    QTest::newRow("English") << true << "Rollbild 2000 Help"
                             << "Contents" << kEnglishOutline;
}

void HelpWindowTest::guideFollowsItsOutline()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, contents);
    QFETCH(QStringList, outline);

    // Only the English row installs the translation, before the window exists; declared first, it
    // is removed only after the window is destroyed.
    std::optional<EnglishInterface> language;
    if (english)
        language.emplace();
    HelpWindow window;
    showModally(window);
    const QString text = window.guideView()->toPlainText();

    QVERIFY(text.startsWith(title));
    // The search starts at the contents heading and finds the last title there, which is its entry
    // in the table of contents. For the German row that is "3. Ins Spiel schreiben", so every
    // later search starts past the whole table.
    qsizetype at = text.indexOf(outline.constLast(), text.indexOf(contents));
    QVERIFY2(at > 0, "the table of contents lists every title");
    for (const QString &heading : outline) {
        // Each search starts one past the previous hit, so the titles must appear in the outline's
        // order. A title that occurs only in the table, or is out of order, gives -1.
        at = text.indexOf(heading, at + 1);
        QVERIFY2(at > 0, qPrintable(heading));
    }
    // The commands are literal backslash sequences, so the guide must show the backslashes as
    // text.
    for (const char *command : {"\\<", "\\x", "\\>", "\\^<", "\\^x", "\\^>", "\\k"})
        QVERIFY2(text.contains(QLatin1StringView(command)), command);
    // The picture commands' table, a cell a line.
    for (const char *row : {"1\nShow Picture\n1\nBlock 1\n(160, 440)\n",
                            "2\nMove Picture\n1\n\n(160, 40)\n14.0 s\n(W)\n"})
        QVERIFY2(text.contains(QLatin1StringView(row)), row);
}

void HelpWindowTest::guideLook_data()
{
    QTest::addColumn<QString>("text");
    // Which block starting with text: the contents come before the headings they list.
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");

    // The title block appears only once, so occurrence 0 is the heading itself.
    QTest::newRow("title") << "Rollbild 2000 Hilfe" << 0 << 30 << true;
    // Occurrence 1 skips the chapter's entry in the table of contents and takes the heading in the
    // body.
    QTest::newRow("chapter") << "II. Schriftarten im Rollbild" << 1 << 20 << true;
    QTest::newRow("section") << "2. Einen Absatz kleiner Buchstaben" << 1 << 16 << true;
    // Occurrence 0 here is the table entry, which must keep body size and weight rather than the
    // section heading's 16 points in bold.
    QTest::newRow("contents") << "1. Importieren" << 0 << 14 << false;
    QTest::newRow("body") << "Jedes exportierte Picture" << 0 << 14 << false;
}

void HelpWindowTest::guideLook()
{
    QFETCH(QString, text);
    QFETCH(int, occurrence);
    QFETCH(int, points);
    QFETCH(bool, bold);

    HelpWindow window;
    showModally(window);
    QList<QTextBlock> found;
    const QTextDocument *document = window.guideView()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(text))
            found << block;
    // Guards the index below: a missing or too-rare block fails here instead of reading past the
    // list.
    QVERIFY(found.size() > occurrence);
    // The font as the view lays it out, after any size the block's kind would impose.
    const QTextCharFormat format = found[occurrence].begin().fragment().charFormat();
    const QFont font = format.font();
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(format.foreground().color(), QColor(Qt::white));
}

void HelpWindowTest::readOnlyButSelectable()
{
    HelpWindow window;
    QTextBrowser *view = window.guideView();
    QString before;
    showModally(window, [&] {
        before = view->toPlainText();
        view->setFocus();
        QTest::keyClicks(view, QStringLiteral("abc"));
        QTest::keyClick(view, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_Backspace);
        // Select-all must still work, showing the text stays selectable even though typing, Delete
        // and Backspace changed nothing.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(view->textCursor().hasSelection());
        // Esc does not close the help window.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    });
    QVERIFY(view->isReadOnly());
    // Compared after the window closes, so any edit made by the keys above would show up here.
    QCOMPARE(view->toPlainText(), before);
}

void HelpWindowTest::resizingRewraps()
{
    HelpWindow window;
    QTextBrowser *view = window.guideView();
    showModally(window, [&] {
        const qreal wideHeight = view->document()->size().height();
        // Half the width keeps the height, so only wrapping can change the document's height.
        window.resize(300, 474);
        // The new width reaches the document only through event processing, so QTRY_COMPARE keeps
        // polling until the text width matches the viewport.
        QTRY_COMPARE(view->document()->textWidth(), qreal(view->viewport()->width()));
        // A narrower width wraps into more lines, so the document must grow taller than it was at
        // the wide width.
        QVERIFY(view->document()->size().height() > wideHeight);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    });
}

void HelpWindowTest::helpAboveTheModalWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("font settings") << "fontSettingsWindow";
    QTest::newRow("picture export") << "pictureExportWindow";
}

void HelpWindowTest::helpAboveTheModalWindows()
{
    QFETCH(QString, window);

    // The dialogs and the help window all come from one editor, so F1 in either dialog must reach
    // this editor's help window.
    Editor editor;
    QDialog *opener = window == QLatin1String("fontSettingsWindow")
                          ? static_cast<QDialog *>(editor.fontSettingsWindow())
                          : static_cast<QDialog *>(editor.pictureExportWindow());
    HelpWindow *help = editor.helpWindow();
    QWidget *modalBelowHelp = nullptr;
    bool backInOpener = false;

    const WhenShown<HelpWindow> inHelp([&](HelpWindow *) {
        // The opener counts as below help only if it is still visible when help appears, proving
        // help opened on top of it rather than in its place.
        modalBelowHelp = opener->isVisible() ? opener : nullptr;
        help->close();
    });
    const WhenShown<QDialog> inOpener([&](QDialog *) {
        QWidget *focused = opener->focusWidget();
        // F1 goes to the focused child when there is one, as a user's key press would, and
        // otherwise to the dialog itself.
        QTest::keyClick(focused ? focused : opener, Qt::Key_F1);
        // Once help is closed, the opener must again be the active modal window.
        backInOpener = QApplication::activeModalWidget() == opener;
        opener->close();
    });
    opener->exec();

    QVERIFY(inHelp.answered());
    QCOMPARE(modalBelowHelp, opener);
    QVERIFY(backInOpener);
    // The guide reached through F1 was loaded the same way as a direct opening.
    QVERIFY(help->guideView()->toPlainText().startsWith(QStringLiteral("Rollbild 2000 Hilfe")));
}

// Builds the application object the windows need, then runs each slot in order.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
