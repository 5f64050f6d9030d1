// Unknown script commands are reported without a message box: the node is marked in the list
// and a line below the preview counts the places, after every pass.

#include "EditorHarness.h"
#include "document/CreditsFile.h"
#include "editor/CreditsTreeModel.h"
#include "editor/QtUserDialogs.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the list marks, "text: tooltip" per marked node in display order, and the line below
// the preview, empty while it is hidden.
struct ShownErrors {
    QStringList marks;
    QString line;
};

ShownErrors shownErrors(Editor &editor)
{
    editor.settle();
    const auto *model = static_cast<const CreditsTreeModel *>(editor.tree.model());
    ShownErrors shown;
    for (int index = 0; index < editor.document.count(); ++index) {
        const CreditsNode *node = editor.document.nodeAt(index);
        const QModelIndex row = model->indexOf(node);
        const QString toolTip = row.data(Qt::ToolTipRole).toString();
        const bool red = row.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
        const bool icon = !row.data(Qt::DecorationRole).value<QIcon>().isNull();
        if (toolTip.isEmpty() && !red && !icon)
            continue;
        if (!red || !icon)
            qWarning("%s is marked only in part", qPrintable(node->text()));
        shown.marks << node->text() + QStringLiteral(": ") + toolTip;
    }
    const auto *line = editor.control<QLabel>("scriptErrorLine");
    shown.line = line->isVisible() ? line->text() : QString();
    return shown;
}

// The side of the icons the list draws: its own icon size, or else the style's small icons.
int shownIconSide(const QTreeView &tree)
{
    return tree.iconSize().isValid()
               ? tree.iconSize().height()
               : tree.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &tree);
}

void select(Editor &editor, const QString &text)
{
    editor.select(text);
}

// Closes every message box that opens, as a user would, and counts them.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++m_closed;
                box->accept();
            }
        });
        m_timer.start(5);
    }
    int closed() const { return m_closed; }

private:
    QTimer m_timer;
    int m_closed = 0;
};

} // namespace

class ScriptErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void marksFollowEveryPass();
    void typingInPlaceBesideAnErrorOpensNoBox();
    void cutTextsAreMarkedAndCounted();
    void writingPicturesAsksFirst_data();
    void writingPicturesAsksFirst();
};

void ScriptErrorsTest::marksFollowEveryPass()
{
    QTemporaryDir dir;
    CreditsDocument stored;
    // Titles that fit the picture: the line below the preview counts only script errors.
    stored.setTitle1(QStringLiteral("Spiel"));
    CreditsNode *grafik = stored.addSection(QStringLiteral("\\X Grafik"));
    stored.addChild(grafik, QStringLiteral("Anna"));
    stored.addChild(grafik, QStringLiteral("\\^y \\q Ben"));
    stored.addChild(stored.addSection(QStringLiteral("Musik")), QStringLiteral("\\< Clara"));
    const QString fileName = dir.filePath(QStringLiteral("fehler.rba"));
    CreditsFile::save(stored, fileName);

    const QString grafikMark = QStringLiteral("\\X Grafik: Fehler im Script!\n"
                                              "Unbekannter Befehl: \\X");
    const QString benMark = QStringLiteral("\\^y \\q Ben: Fehler im Script!\n"
                                           "Unbekannte Befehle: \\^y, \\q");
    const QString annaMark = QStringLiteral("\\Z Anna: Fehler im Script!\n"
                                            "Unbekannter Befehl: \\Z");
    struct Step {
        const char *name;
        std::function<void(Editor &)> action;
        QStringList marks;
        QString line;
    };
    const std::vector<Step> steps = {
        {"loaded", [&](Editor &e) { e.mainWindow.openFile(fileName); },
         QStringList{grafikMark, benMark}, QStringLiteral("Fehler im Script! (3 Stellen)")},
        {"arrow keys in the list",
         [](Editor &e) {
             select(e, QStringLiteral("Anna"));
             QTest::keyClick(&e.tree, Qt::Key_Down);
             QTest::keyClick(&e.tree, Qt::Key_Up);
         },
         QStringList{grafikMark, benMark}, QStringLiteral("Fehler im Script! (3 Stellen)")},
        // New nodes with the errors at the same places as before.
        {"the same file opened again", [&](Editor &e) { e.mainWindow.openFile(fileName); },
         QStringList{grafikMark, benMark}, QStringLiteral("Fehler im Script! (3 Stellen)")},
        {"a title typed",
         [](Editor &e) {
             QTest::keyClicks(e.control<QLineEdit>("title1Edit"), QStringLiteral("!"));
         },
         QStringList{grafikMark, benMark}, QStringLiteral("Fehler im Script! (3 Stellen)")},
        {"one fixed through the dialog",
         [](Editor &e) {
             select(e, QStringLiteral("\\X Grafik"));
             e.clickWithPrompt("editTextButton", QStringLiteral("Grafik"));
         },
         QStringList{benMark}, QStringLiteral("Fehler im Script! (2 Stellen)")},
        {"a new one typed in place",
         [](Editor &e) {
             select(e, QStringLiteral("Anna"));
             e.editInPlace(QStringLiteral("\\Z Anna"), Qt::Key_Return);
         },
         QStringList{annaMark, benMark}, QStringLiteral("Fehler im Script! (3 Stellen)")},
        {"a marked node deleted",
         [](Editor &e) {
             select(e, QStringLiteral("\\^y \\q Ben"));
             QTest::keyClick(&e.tree, Qt::Key_Delete);
         },
         QStringList{annaMark}, QStringLiteral("Fehler im Script! (1 Stelle)")},
        {"the last one fixed in place",
         [](Editor &e) {
             select(e, QStringLiteral("\\Z Anna"));
             e.editInPlace(QStringLiteral("Anna"), Qt::Key_Return);
         },
         QStringList(), QString()},
    };

    Editor editor;
    for (const Step &step : steps) {
        step.action(editor);
        const ShownErrors shown = shownErrors(editor);
        // The step's name in both, so that a failure says where.
        const QString name = QString::fromUtf8(step.name) + u": "_s;
        QCOMPARE(name + shown.marks.join(u" | "_s), name + step.marks.join(u" | "_s));
        QCOMPARE(name + shown.line, name + step.line);
    }
    QCOMPARE(editor.dialogs.messages, QStringList());
}

void ScriptErrorsTest::typingInPlaceBesideAnErrorOpensNoBox()
{
    // A modal box opened from the pass that a key in the in-place editor started took the
    // focus, the editor closed and was deleted, and the key went on to the deleted editor.
    Editor editor;
    editor.session.typeTitle(CreditsTitle::First, QStringLiteral("Spiel"));
    BoxCloser boxes;
    editor.dialogs.onMessage = [&](const QString &text) {
        QtUserDialogs().showMessage(&editor.mainWindow, text);
    };
    editor.clickWithPrompt("addSectionButton", QStringLiteral("\\X Fehler"));
    editor.clickWithPrompt("addSectionButton", QStringLiteral("Zwei"));

    // Click the node, and click it again once the first click can no longer make a double click.
    const QPoint zwei = editor.rowCentre(findNode(editor.document, QStringLiteral("Zwei")));
    QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, zwei);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, zwei);
    QTRY_VERIFY(editor.inPlaceEditor());
    const QPointer<QLineEdit> inPlace = editor.inPlaceEditor();

    QTest::keyClick(inPlace, Qt::Key_A);
    QTest::qWait(50);
    QVERIFY(inPlace);
    QTest::keyClick(inPlace, Qt::Key_B);
    QTest::keyClick(inPlace, Qt::Key_Return);
    QCoreApplication::processEvents();

    QCOMPARE(boxes.closed(), 0);
    QCOMPARE(editor.dialogs.messages, QStringList());
    QCOMPARE(outline(editor.document), QStringLiteral("\\X Fehler ab"));
    QCOMPARE(shownErrors(editor).line, QStringLiteral("Fehler im Script! (1 Stelle)"));
}

void ScriptErrorsTest::cutTextsAreMarkedAndCounted()
{
    // The default first title is wider than the picture as well; it has no row to mark.
    const QString longSection = u"Ein Abschnitt mit einem viel zu langen Namen für das Bild"_s;
    Editor editor;
    addCredits(editor.session,
               {{u"Grafik"_s, {u"Anna"_s}}, {longSection, {}}, {u"\\X Musik"_s, {}}});

    const ShownErrors shown = shownErrors(editor);

    QCOMPARE(shown.marks,
             (QStringList{longSection + u": Zu breit: wird am Bildrand abgeschnitten"_s,
                          u"\\X Musik: Fehler im Script!\nUnbekannter Befehl: \\X"_s}));
    QCOMPARE(shown.line, u"Fehler im Script! (1 Stelle) – 2 Texte zu breit"_s);

    // A marked row is as tall as any other, and its warning icon fits in it.
    const auto *model = static_cast<const CreditsTreeModel *>(editor.tree.model());
    const QRect marked =
        editor.tree.visualRect(model->indexOf(findNode(editor.document, longSection)));
    const QRect plain =
        editor.tree.visualRect(model->indexOf(findNode(editor.document, u"Anna"_s)));
    QCOMPARE(marked.height(), plain.height());
    QVERIFY(shownIconSide(editor.tree) <= marked.height());

    // The line names no node; a click on it selects the first one marked.
    auto *line = editor.control<QLabel>("scriptErrorLine");
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(editor.selectedText(), longSection);
}

void ScriptErrorsTest::writingPicturesAsksFirst_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<bool>("errors");
    QTest::addColumn<bool>("answer");
    // What the command went on to: the folder dialog or the game dialog; empty for nothing.
    QTest::addColumn<QString>("next");

    QTest::newRow("all pictures, errors, no")
        << QByteArray("exportAllBlocksAction") << true << false << "";
    QTest::newRow("all pictures, errors, yes")
        << QByteArray("exportAllBlocksAction") << true << true << "folder";
    QTest::newRow("all pictures, no errors")
        << QByteArray("exportAllBlocksAction") << false << false << "folder";
    QTest::newRow("into the game, errors, no")
        << QByteArray("installIntoGameAction") << true << false << "";
    QTest::newRow("into the game, errors, yes")
        << QByteArray("installIntoGameAction") << true << true << "game";
}

void ScriptErrorsTest::writingPicturesAsksFirst()
{
    QFETCH(QByteArray, action);
    QFETCH(bool, errors);
    QFETCH(bool, answer);
    QFETCH(QString, next);

    Editor editor;
    if (errors)
        addCredits(editor.session, {{u"\\X Grafik"_s, {u"\\Z Anna"_s}}});
    else
        addCredits(editor.session, {{u"Grafik"_s, {u"Anna"_s}}});
    editor.dialogs.confirmAnswers = {answer};
    editor.dialogs.folders = {std::nullopt};
    bool gameDialogShown = false;
    const WhenShown<QDialog> gameDialog([&](QDialog *dialog) {
        gameDialogShown = true;
        dialog->reject();
    });

    editor.trigger(action.constData());

    QCOMPARE(editor.dialogs.confirmations,
             errors ? QStringList{u"Der Abspann enthält Fehler im Script (2 Stellen). "
                                  u"Trotzdem schreiben?"_s}
                    : QStringList());
    QCOMPARE(editor.dialogs.folderDialogs.size(), next == u"folder" ? 1 : 0);
    QCOMPARE(gameDialogShown, next == u"game");
}

QTEST_MAIN(ScriptErrorsTest)
#include "ScriptErrorsTest.moc"
