/*
 * Ties the document, fonts, undo history and picture together. Every edit goes through the
 * history, whose index and clean signals close the title run, update the modified flag and
 * schedule a render pass. A zero-interval timer defers the pass, and picture() or chooseBlock
 * force it. Document removal signals move the selection first; new, load and save reset the
 * history and the file name.
 */
#include "session/CreditsSession.h"

#include "core/FileAccess.h"
#include "document/CreditsFile.h"
#include "export/Blocks.h"
#include "fonts/FontFile.h"
#include "session/FontsCommand.h"
#include "session/InsertNodesCommand.h"
#include "session/MoveNodeCommand.h"
#include "session/RemoveNodeCommand.h"
#include "session/SetTextCommand.h"
#include "session/SettingsCommand.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace {

// Whether node is among the rows first to last of parent's children, or below one of them.
bool isWithin(const CreditsNode *node, const CreditsNode *parent, int first, int last)
{
    // Checks node and each ancestor, so removing section row 2 also catches a selected entry
    // inside it.
    for (; node; node = node->parent()) {
        if (node->parent() == parent && node->row() >= first && node->row() <= last)
            return true;
    }
    return false;
}

} // namespace

CreditsSession::CreditsSession(QObject *parent) : QObject(parent)
{
    // A single-shot zero-interval timer fires once control is back in the event loop; restarting
    // it on each schedulePass merges many changes into one pass.
    m_passTimer.setSingleShot(true);
    m_passTimer.setInterval(0);
    connect(&m_passTimer, &QTimer::timeout, this, &CreditsSession::runDuePass);
    // Connected before any view's model, so that the selection has moved on before a view
    // hears of the removal.
    connectDocument();
    connectHistory();
    schedulePass();
}

CreditsSession::~CreditsSession() = default;

void CreditsSession::connectDocument()
{
    connect(&m_document, &CreditsDocument::nodesAboutToBeRemoved, this,
            &CreditsSession::selectSuccessorOfRemoved);
    // Clearing removes all nodes at once, so the selection is dropped rather than moved to a
    // neighbour.
    connect(&m_document, &CreditsDocument::aboutToBeCleared, this,
            [this] { setSelectedNode(nullptr); });
}

void CreditsSession::connectHistory()
{
    connect(&m_history, &QUndoStack::indexChanged, this, [this] {
        // Push, undo and redo all move the index, so any of them ends a title run and the next
        // keystroke starts a new step.
        m_titleRunOpen = false;
        schedulePass();
        followModified();
    });
    // setClean on save changes only the clean state, not the index, so it needs its own
    // connection.
    connect(&m_history, &QUndoStack::cleanChanged, this, &CreditsSession::followModified);
}

bool CreditsSession::isModified() const
{
    const int clean = m_history.cleanIndex();
    // QUndoStack gives -1 once the clean state can no longer be reached, e.g. after undoing past
    // it and then pushing another step.
    if (clean < 0)
        return true;
    const int index = m_history.index();
    // Checks the steps between the saved and the current index, in either direction: clean 2 and
    // index 5 check steps 2 to 4; if only font steps lie there, the credits are unmodified.
    for (int step = std::min(clean, index); step < std::max(clean, index); ++step) {
        if (!dynamic_cast<const FontsCommand *>(m_history.command(step)))
            return true;
    }
    return false;
}

void CreditsSession::followModified()
{
    const bool modified = isModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void CreditsSession::newCredits()
{
    m_document.clear();
    m_document.setTitle1(CreditsDocument::kDefaultTitle1);
    m_document.setTitle2(CreditsDocument::kDefaultTitle2);
    m_document.setSettings(CreditsSettings());
    m_pictureBaseName = kDefaultPictureBaseName;
    setFileName(QString());
    m_history.clear();
    schedulePass();
    emit creditsReplaced();
}

void CreditsSession::load(const QString &fileName)
{
    // Opened before the list is cleared, so a file that cannot be opened loses nothing.
    const std::unique_ptr<QFile> file =
        FileAccess::readingNamed(fileName, [&] { return FileAccess::openForReading(fileName); });
    // The error is held so that the file name, history, pass and signal below still run for what
    // was read; only then is it thrown on.
    std::exception_ptr readError;
    try {
        FileAccess::readingNamed(fileName, [&] { CreditsFile::read(*file, m_document); });
    } catch (...) {
        readError = std::current_exception();
    }
    // Taken from fileName even after a read error, so picture names still follow the file.
    m_pictureBaseName = QFileInfo(fileName).completeBaseName();
    // A file read only partly is no place to save into: "Speichern" asks for a name then.
    setFileName(readError ? QString() : fileName);
    // The credits now match the file, so far as it was read; what was done before cannot be
    // undone into them.
    m_history.clear();
    schedulePass();
    emit creditsReplaced();
    if (readError)
        std::rethrow_exception(readError);
}

void CreditsSession::save(const QString &fileName)
{
    CreditsFile::save(m_document, fileName);
    // Marked clean only after the write; should CreditsFile::save throw, the credits stay
    // modified.
    m_history.setClean();
    m_pictureBaseName = QFileInfo(fileName).completeBaseName();
    setFileName(fileName);
}

void CreditsSession::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged();
}

void CreditsSession::typeTitle(CreditsTitle title, const QString &text)
{
    const bool startsRun = !m_titleRunOpen;
    push(new TitleCommand(m_document, *this, title, text, startsRun));
    // Set after the push, because the indexChanged handler that a push can trigger clears it.
    m_titleRunOpen = true;
}

void CreditsSession::addSection(const QString &text)
{
    push(InsertNodesCommand::newSection(m_document, *this, text));
}

void CreditsSession::addEntry(const CreditsNode *node, const QString &text)
{
    const CreditsNode *section = node->level() == 0 ? node : node->parent();
    push(InsertNodesCommand::newEntry(m_document, *this, section, text));
}

void CreditsSession::setText(const CreditsNode *node, const QString &text)
{
    if (text != node->text())
        push(new SetTextCommand(m_document, *this, node, text));
}

void CreditsSession::moveBefore(const CreditsNode *node, const CreditsNode *destination)
{
    push(new MoveNodeCommand(m_document, *this, node, destination));
}

void CreditsSession::moveToEnd(const CreditsNode *node)
{
    push(new MoveNodeCommand(m_document, *this, node, nullptr));
}

void CreditsSession::remove(const CreditsNode *node, const QString &stepName)
{
    push(new RemoveNodeCommand(m_document, *this, node, stepName));
}

void CreditsSession::paste(const CreditsPlainText::Credits &credits)
{
    push(InsertNodesCommand::paste(m_document, *this, credits));
}

void CreditsSession::setSettings(const CreditsSettings &settings)
{
    // Equal settings push no step, so the credits do not become modified.
    if (settings != m_document.settings())
        push(new SettingsCommand(m_document, *this, settings));
}

void CreditsSession::push(CreditsEditCommand *command)
{
    m_history.push(command);
}

void CreditsSession::setFonts(const FontSet &fonts)
{
    pushFonts(tr("Schriften ändern"), fonts);
}

void CreditsSession::loadFonts(const QString &fileName)
{
    // Read into a copy: a file with fewer records keeps the other fonts as they are.
    FontSet fonts = m_fonts;
    // Should loading throw, neither the font file nor the fonts change.
    FontFile::load(fileName, fonts);
    setFontFile(fileName, fonts);
    pushFonts(tr("Schriften laden"), fonts);
}

void CreditsSession::openFonts(const QString &fileName)
{
    FontSet fonts = m_fonts;
    FontFile::load(fileName, fonts);
    setFontFile(fileName, fonts);
    // Applied without a step, so undo cannot go back to the fonts that were in use before.
    applyFonts(fonts);
}

void CreditsSession::useStandardFonts()
{
    // The standard set becomes the saved one first, so fontsModified is false after the step.
    setFontFile(QString(), FontSet());
    pushFonts(tr("Standardschriften"), FontSet());
}

void CreditsSession::saveFonts(const QString &fileName)
{
    FontFile::save(m_fonts, fileName);
    setFontFile(fileName, m_fonts);
}

void CreditsSession::fontFileHolds(const QString &fileName, const FontSet &fonts)
{
    setFontFile(fileName, fonts);
}

void CreditsSession::setFontFile(const QString &fileName, const FontSet &fonts)
{
    // The saved fonts are replaced even when the name stays the same, so fontsModified compares
    // against what the file now holds.
    m_savedFonts = fonts;
    if (fileName == m_fontFileName)
        return;
    m_fontFileName = fileName;
    emit fontFileNameChanged();
}

void CreditsSession::pushFonts(const QString &stepName, const FontSet &fonts)
{
    // Equal fonts push no step, e.g. reloading the file the current fonts came from.
    if (fonts == m_fonts)
        return;
    // QUndoStack::push calls redo at once, which applies the new fonts through applyFonts.
    m_history.push(new FontsCommand(stepName, m_fonts, fonts,
                                    [this](const FontSet &set) { applyFonts(set); }));
}

void CreditsSession::applyFonts(const FontSet &fonts)
{
    m_fonts = fonts;
    // Fonts change the picture but not the credits file, so only a pass is scheduled.
    schedulePass();
}

void CreditsSession::setSelectedNode(const CreditsNode *node)
{
    if (node == m_selectedNode)
        return;
    m_selectedNode = node;
    clearBlockFrame();
    emit selectedNodeChanged();
}

void CreditsSession::selectSuccessorOfRemoved(const CreditsNode *parent, int first, int last)
{
    // Called before the removal, so rows first to last and the sibling after them still exist.
    if (!isWithin(m_selectedNode, parent, first, last))
        return;
    const CreditsNode *siblings = parent ? parent : m_document.root();
    // E.g. removing entries 1 to 2 of five selects entry 3, and of three selects the section;
    // removing sections 2 to 3 of four selects section 1; removing all sections selects nothing.
    if (last + 1 < siblings->childCount())
        setSelectedNode(siblings->child(last + 1));
    else if (parent)
        setSelectedNode(parent);
    else if (first > 0)
        setSelectedNode(siblings->child(first - 1));
    else
        setSelectedNode(nullptr);
}

FramedPicture &CreditsSession::picture()
{
    // Runs any pass that is due, so the picture matches the credits as they are now.
    runDuePass();
    return m_picture;
}

int CreditsSession::blockCount()
{
    return ::blockCount(picture().usedHeight());
}

void CreditsSession::chooseBlock(int block)
{
    // A pending pass runs first, so the frame goes on the picture of the current credits.
    runDuePass();
    m_selectedBlock = block;
    m_picture.frameBlock(block);
    emit pictureChanged();
}

void CreditsSession::clearBlockFrame()
{
    // Block 0 means no frame, so there is nothing to redraw.
    if (m_picture.framedBlock() == 0)
        return;
    m_picture.frameBlock(0);
    emit pictureChanged();
}

void CreditsSession::schedulePass()
{
    m_passDue = true;
    m_passTimer.start();
}

void CreditsSession::runDuePass()
{
    if (!m_passDue)
        return;
    m_passDue = false;
    m_passTimer.stop();
    m_picture.render(m_document, m_fonts);
    emit pictureChanged();
}
