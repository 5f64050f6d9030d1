// The item model mirrors every change of the document, as Qt's model tester checks it.

#include "editor/CreditsTreeModel.h"
#include "EditorHarness.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// The model's content in the outline notation, read through the model interface only.
QString modelOutline(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    // The outline is built recursively: each row contributes its display text, and a row with
    // children adds its children's outline in parentheses. Inside the parentheses every blank
    // becomes a comma, so a section A with entries a1 and a2, then a section B, reads "A(a1,a2)
    // B". Node texts therefore must not contain blanks, because those blanks would be turned into
    // commas as well.
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString part = index.data().toString();
        // Only rows that have children get parentheses, so a section without entries reads as a
        // bare "A", as in the document's own outline.
        if (model.rowCount(index) > 0)
            part += QLatin1Char('(') + modelOutline(model, index).replace(u' ', u',') +
                    QLatin1Char(')');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Nodes are found by their text, so the texts at each point of a test are kept distinct and each
// name stands for one node.
CreditsNode *node(CreditsDocument &document, const char *text)
{
    return findNode(document, QLatin1StringView(text));
}

} // namespace

class CreditsTreeModelTest : public QObject {
    Q_OBJECT

private slots:
    void mirrorsEveryChange();
    void marksFollowTheScriptErrorsOfEachPass();
};

void CreditsTreeModelTest::mirrorsEveryChange()
{
    // Each step is a named change to the document plus the outline expected afterwards. The steps
    // share one document, so each expectation is the state after all earlier steps.
    struct Step {
        const char *name;
        std::function<void(CreditsDocument &)> change;
        QString expected;
    };
    // The steps cover moves across sections, within a section in both directions, and between the
    // two levels, by both moveBefore and moveNode. In moveNode the row counts without the moved
    // node: B(b1,x,a1,b2) with b1 moved to row 3 of B gives B(x,a1,b2,b1). A null parent means the
    // top level, and row 0 of the empty section A is both its start and its end.
    const std::vector<Step> steps = {
        {"add sections",
         [](CreditsDocument &d) {
             d.addSection(QStringLiteral("A"));
             d.addSection(QStringLiteral("B"));
         },
         QStringLiteral("A B")},
        {"add entries",
         [](CreditsDocument &d) {
             d.addChild(node(d, "A"), QStringLiteral("a1"));
             d.addChild(node(d, "A"), QStringLiteral("a2"));
             d.addChild(node(d, "B"), QStringLiteral("b1"));
         },
         QStringLiteral("A(a1,a2) B(b1)")},
        {"change a text", [](CreditsDocument &d) { node(d, "a2")->setText(QStringLiteral("x")); },
         QStringLiteral("A(a1,x) B(b1)")},
        {"entry into another section",
         [](CreditsDocument &d) { node(d, "a1")->moveBefore(node(d, "b1")); },
         QStringLiteral("A(x) B(a1,b1)")},
        {"entry within its section, downwards",
         [](CreditsDocument &d) {
             // b2 is added first so that a1 has an entry after it to move before. Starting from
             // B(a1,b1), the result B(b1,a1,b2) is a downward move inside one parent.
             d.addChild(node(d, "B"), QStringLiteral("b2"));
             node(d, "a1")->moveBefore(node(d, "b2"));
         },
         QStringLiteral("A(x) B(b1,a1,b2)")},
        {"entry becomes a section",
         [](CreditsDocument &d) { node(d, "x")->moveBefore(node(d, "B")); },
         QStringLiteral("A x B(b1,a1,b2)")},
        {"section with entries before a section",
         [](CreditsDocument &d) { node(d, "B")->moveBefore(node(d, "A")); },
         QStringLiteral("B(b1,a1,b2) A x")},
        {"section becomes an entry",
         [](CreditsDocument &d) { node(d, "x")->moveBefore(node(d, "a1")); },
         QStringLiteral("B(b1,x,a1,b2) A")},
        {"entry inserted between entries",
         [](CreditsDocument &d) { d.insertChild(node(d, "B"), 1, QStringLiteral("y")); },
         QStringLiteral("B(b1,y,x,a1,b2) A")},
        {"entry back to the end of another section",
         [](CreditsDocument &d) { d.moveNode(node(d, "y"), node(d, "A"), 0); },
         QStringLiteral("B(b1,x,a1,b2) A(y)")},
        {"entry to a later row of its section",
         [](CreditsDocument &d) { d.moveNode(node(d, "b1"), node(d, "B"), 3); },
         QStringLiteral("B(x,a1,b2,b1) A(y)")},
        {"entry to the top level", [](CreditsDocument &d) { d.moveNode(node(d, "y"), nullptr, 0); },
         QStringLiteral("y B(x,a1,b2,b1) A")},
        {"delete an entry", [](CreditsDocument &d) { d.remove(node(d, "a1")); },
         QStringLiteral("y B(x,b2,b1) A")},
        {"delete a section with entries", [](CreditsDocument &d) { d.remove(node(d, "B")); },
         QStringLiteral("y A")},
        {"clear", [](CreditsDocument &d) { d.clear(); }, QString()},
    };

    CreditsDocument document;
    CreditsTreeModel model(document);
    // The tester is attached while the model is still empty, so it sees every signal from the
    // first insertion onwards.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const Step &step : steps) {
        step.change(document);
        // In QtTest mode the tester reports through QTest failures instead of aborting, so
        // checking the failure flag after each change names the step whose signals were
        // inconsistent.
        QVERIFY2(!QTest::currentTestFailed(), step.name);
        QCOMPARE(modelOutline(model), step.expected);
        // The document is checked too, so that a model that faithfully mirrors a wrong document
        // change does not pass.
        QCOMPARE(outline(document), step.expected);
    }
}

void CreditsTreeModelTest::marksFollowTheScriptErrorsOfEachPass()
{
    CreditsDocument document;
    // The outline is set before the model exists, so the model starts out populated rather than
    // built by insert signals.
    setOutline(document, QStringLiteral("A(a1,a2) B"));
    CreditsTreeModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Only the first index of each dataChanged signal is read, so every announced row is expected
    // to come as a signal of its own. The spy is cleared so that each check sees only the latest
    // pass, and the texts are sorted so that the order of the signals does not matter.
    const auto changedTexts = [&] {
        QStringList texts;
        for (const QList<QVariant> &change : std::as_const(changes))
            texts << change.at(0).toModelIndex().data().toString();
        changes.clear();
        texts.sort();
        return texts;
    };
    const auto toolTip = [&](const char *text) {
        return model.indexOf(node(document, text)).data(Qt::ToolTipRole).toString();
    };

    // Absolute indexes: A 0, a1 1, a2 2, B 3.
    model.setMarks(
        {{1, QStringLiteral("\\X")}, {1, QStringLiteral("\\q")}, {3, QStringLiteral("\\Z")}}, {});
    // Two marks on a1 still make a single change for a1, and the unmarked rows A and a2 are not
    // announced.
    QCOMPARE(changedTexts(), (QStringList{QStringLiteral("B"), QStringLiteral("a1")}));
    // The label changes with the number of unknown commands: two are listed for a1 and one for B.
    QCOMPARE(toolTip("a1"), QStringLiteral("Fehler im Script!\nUnbekannte Befehle: \\X, \\q"));
    QCOMPARE(toolTip("B"), QStringLiteral("Fehler im Script!\nUnbekannter Befehl: \\Z"));
    QCOMPARE(model.indexOf(node(document, "a1")).data(Qt::ForegroundRole).value<QColor>(),
             QColor(Qt::red));
    // An unmarked row returns no foreground value, so the view's default colour applies.
    QVERIFY(model.indexOf(node(document, "a2")).data(Qt::ForegroundRole).isNull());

    // Only the rows whose marks change are announced.
    model.setMarks({{1, QStringLiteral("\\X")}, {1, QStringLiteral("\\q")}}, {});
    // a1 keeps the same two marks and is not announced again; only B, which lost its mark, is.
    QCOMPARE(changedTexts(), QStringList{QStringLiteral("B")});
    QVERIFY(toolTip("B").isEmpty());

    // A removed node takes its mark with it; the next pass unmarks nothing that is gone.
    document.remove(node(document, "a1"));
    model.setMarks({}, {});
    QCOMPARE(changedTexts(), QStringList());

    // A text cut at the picture's edge is marked too, beside its script errors; a title has
    // no row. Absolute indexes now: A 0, a2 1, B 2.
    model.setMarks({{1, QStringLiteral("\\X")}}, {-1, 1, 2});
    // In the second list, -1 stands for the title and yields no change. Index 1 is now a2 and
    // index 2 is B, so exactly these two rows are announced.
    QCOMPARE(changedTexts(), (QStringList{QStringLiteral("B"), QStringLiteral("a2")}));
    // When a row has both kinds of mark, the two messages are joined by a line break: the script
    // error first, then the cut text.
    QCOMPARE(toolTip("a2"), QStringLiteral("Fehler im Script!\nUnbekannter Befehl: \\X\n"
                                           "Zu breit: wird am Bildrand abgeschnitten"));
    QCOMPARE(toolTip("B"), QStringLiteral("Zu breit: wird am Bildrand abgeschnitten"));
    // A row marked only for its width still carries a decoration, not just a tooltip.
    QVERIFY(!model.indexOf(node(document, "B")).data(Qt::DecorationRole).isNull());
}

QTEST_MAIN(CreditsTreeModelTest)
#include "CreditsTreeModelTest.moc"
