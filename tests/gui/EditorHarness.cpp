/*
 * Implements the test helpers declared in the harness header. The outline functions turn a credits
 * document into its compact text form and build one back from it. The session form of setOutline
 * parses into a scratch document, then replays the sections through addCredits, so the session's
 * own operations build the list and its history is cleared afterwards. Editor shows and activates
 * its main window and binds the tree view found by object name. Its helpers find top-level
 * windows, answer text prompts through WhenShown, drive the tree's in-place editor, and call
 * settle before any picture is read.
 */
#include "EditorHarness.h"

#include "PictureChecks.h"
#include "editor/CreditsTreeModel.h"
#include "editor/FontSettingsWindow.h"
#include "editor/HelpWindow.h"
#include "editor/PictureExportWindow.h"
#include "editor/TextEntryDialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {

// Writes the node's text. If the node has children, it then writes their outlines, comma-separated
// and in parentheses, recursing so that deeper nodes nest: a section Grafik with Anna and Ben
// gives "Grafik(Anna,Ben)". A leaf adds only its text, never empty parentheses.
void appendOutline(const CreditsNode &node, QString &text)
{
    text += node.text();
    if (!node.hasChildren())
        return;
    text += QLatin1Char('(');
    for (int row = 0; row < node.childCount(); ++row) {
        if (row > 0)
            text += QLatin1Char(',');
        appendOutline(*node.child(row), text);
    }
    text += QLatin1Char(')');
}

} // namespace

QString outline(const CreditsDocument &document)
{
    // Top-level nodes are joined by single blanks, so an empty document gives an empty string.
    QString text;
    for (int row = 0; row < document.topLevelCount(); ++row) {
        if (row > 0)
            text += QLatin1Char(' ');
        appendOutline(*document.topLevelNode(row), text);
    }
    return text;
}

void setOutline(CreditsDocument &document, const QString &text)
{
    // Group 1 is everything before the first '('; group 2 is the inside of a trailing
    // parenthesised part, if there is one. "Musik" leaves group 2 absent, and "Grafik(Anna,Ben)"
    // gives "Grafik" and "Anna,Ben".
    static const QRegularExpression sectionPattern(QStringLiteral("^([^(]*)(?:\\((.*)\\))?$"));
    // SkipEmptyParts keeps repeated blanks from adding sections with empty names.
    for (const QString &section : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = sectionPattern.match(section);
        CreditsNode *node = document.addSection(match.captured(1));
        if (!match.hasCaptured(2))
            continue;
        // "Grafik()" captures an empty group 2, which splits into one empty string and so adds one
        // entry with empty text.
        for (const QString &entry : match.captured(2).split(QLatin1Char(',')))
            document.addChild(node, entry);
        node->expand();
    }
}

void setOutline(CreditsSession &session, const QString &text)
{
    // Only section texts and their direct children's texts are carried over from the scratch
    // document; anything deeper is dropped.
    CreditsDocument pattern;
    setOutline(pattern, text);
    QList<std::pair<QString, QStringList>> sections;
    for (int row = 0; row < pattern.topLevelCount(); ++row) {
        const CreditsNode *section = pattern.topLevelNode(row);
        QStringList entries;
        for (int entry = 0; entry < section->childCount(); ++entry)
            entries << section->child(entry)->text();
        sections.append({section->text(), entries});
    }
    addCredits(session, sections);
}

void addCredits(CreditsSession &session, const QList<std::pair<QString, QStringList>> &sections)
{
    for (const auto &[section, entries] : sections) {
        session.addSection(section);
        // Takes the last top-level node as the section just added, so that the entries go under
        // it.
        const CreditsNode *added =
            session.document().topLevelNode(session.document().topLevelCount() - 1);
        for (const QString &entry : entries)
            session.addEntry(added, entry);
    }
    // Clearing the history leaves the test with nothing to undo from its own setup.
    session.history().clear();
}

const CreditsNode *findNode(const CreditsDocument &document, const QString &text)
{
    // Scans nodes in index order, and the first match wins, so a later node with the same text is
    // never found.
    for (int index = 0; index < document.count(); ++index) {
        if (document.nodeAt(index)->text() == text)
            return document.nodeAt(index);
    }
    return nullptr;
}

CreditsNode *findNode(CreditsDocument &document, const QString &text)
{
    const CreditsNode *found = findNode(std::as_const(document), text);
    // Reuses the const search, then fetches the same node through the mutable document by its
    // absolute index, which yields a non-const pointer without a cast.
    return found ? document.nodeAt(found->absoluteIndex()) : nullptr;
}

// Dereferences the findChild result, so the main window must contain a CreditsTreeView named
// "sectionTree"; mainWindow is declared before tree, so it already exists here.
Editor::Editor() : tree(*mainWindow.findChild<CreditsTreeView *>(QStringLiteral("sectionTree")))
{
    mainWindow.show();
    activate();
}

namespace {

// The one window of type W; the editor's further windows are windows of their own.
template <typename W> W *theWindow()
{
    // Returns the last match if there are several, after warning about each extra one, and nullptr
    // if there is none.
    W *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *match = qobject_cast<W *>(window)) {
            if (found)
                qWarning("more than one %s", W::staticMetaObject.className());
            found = match;
        }
    }
    return found;
}

} // namespace

FontSettingsWindow *Editor::fontSettingsWindow() const
{
    return theWindow<FontSettingsWindow>();
}

PictureExportWindow *Editor::pictureExportWindow() const
{
    return theWindow<PictureExportWindow>();
}

HelpWindow *Editor::helpWindow() const
{
    return theWindow<HelpWindow>();
}

TextEntryDialog *Editor::textEntryDialog() const
{
    return theWindow<TextEntryDialog>();
}

QImage Editor::shownPicture()
{
    // settle runs first, so the picture includes changes whose pass has only been scheduled.
    settle();
    return ::shownPicture(session.picture());
}

void Editor::settle()
{
    // The pass a change scheduled runs here, and the views follow it as they would once the
    // event loop ran.
    session.picture();
}

void Editor::activate()
{
    // The offscreen platform gives no window the focus back when a modal one closes.
    mainWindow.activateWindow();
    // A warning rather than a failed check, so the test goes on and fails later at the step that
    // needed the focus.
    if (!QTest::qWaitForWindowActive(&mainWindow))
        qWarning("main window not active");
}

std::optional<QString> Editor::clickWithPrompt(const char *name, std::optional<QString> text)
{
    std::optional<QString> shown;
    // Must be constructed before the click: the dialog's exec blocks inside mouseClick, and this
    // timer answers from within that loop. If no dialog comes, the callback never runs and shown
    // stays empty.
    const WhenShown<TextEntryDialog> answer([&](TextEntryDialog *prompt) {
        QLineEdit *edit = prompt->textEdit();
        shown = edit->text();
        if (!text) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        // If the initial text is not all selected, typing would insert into it rather than replace
        // it.
        if (edit->selectedText() != edit->text())
            qWarning("the initial text is not selected");
        // keyClicks with an empty string types nothing, so Backspace is what deletes the selected
        // initial text; Return then confirms an empty answer.
        if (text->isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, *text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(button(name), Qt::LeftButton);
    return shown;
}

QAction *Editor::previewMenuItem(const char *name) const
{
    for (QAction *item : control<QMenu>("previewMenu")->actions()) {
        if (item->objectName() == QLatin1StringView(name))
            return item;
    }
    return nullptr;
}

QPoint Editor::rowCentre(const CreditsNode *node) const
{
    // The static_cast requires the tree's model to be a CreditsTreeModel. The rectangle is in
    // viewport coordinates.
    const auto *model = static_cast<const CreditsTreeModel *>(tree.model());
    return tree.visualRect(model->indexOf(node)).center();
}

void Editor::select(const QString &text)
{
    // An empty text clears the selection; a text that matches no node also passes nullptr.
    session.setSelectedNode(text.isEmpty() ? nullptr : findNode(document, text));
}

QLineEdit *Editor::inPlaceEditor() const
{
    // Closed editors linger hidden until they are deleted.
    for (QLineEdit *edit : tree.viewport()->findChildren<QLineEdit *>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

QLineEdit *Editor::openInPlaceEditor()
{
    // Returns nullptr if F2 opened no editor.
    QTest::keyClick(&tree, Qt::Key_F2);
    return inPlaceEditor();
}

void Editor::editInPlace(const QString &text, Qt::Key key)
{
    QLineEdit *editorWidget = openInPlaceEditor();
    // QVERIFY only returns from this helper, so the calling test goes on after the failure is
    // recorded.
    QVERIFY(editorWidget);
    // Selecting everything first makes the typed text replace the node's text instead of adding to
    // it.
    editorWidget->selectAll();
    QTest::keyClicks(editorWidget, text);
    QTest::keyClick(editorWidget, key);
    // The editor hands its text over from the event loop.
    QCoreApplication::processEvents();
}

void Editor::press(QWidget *widget, const QKeySequence &keys)
{
    // A modal window that has just closed can leave the main window inactive, and its shortcuts
    // only take keys while it is active.
    activate();
    widget->setFocus();
    QTest::keySequence(widget, keys);
}

void Editor::trigger(const char *action)
{
    QAction *item = control<QAction>(action);
    // On a missing action this returns before trigger, with the name as the failure message.
    QVERIFY2(item, action);
    item->trigger();
}

QString Editor::content() const
{
    // Titles "A" and "B" with outline "Grafik(Anna)" give "A|B|Grafik(Anna)".
    return document.title1() + QLatin1Char('|') + document.title2() + QLatin1Char('|') +
           outline(document);
}

QString Editor::selectedText() const
{
    const CreditsNode *selected = tree.selectedNode();
    return selected ? selected->text() : QString();
}

QImage Editor::freshPicture() const
{
    // Renders from the document and the fonts directly, apart from the session's picture, so that
    // shownPicture can be compared with it.
    return freshRender(document, session.fonts());
}
