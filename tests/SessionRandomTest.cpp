// The session under a long seeded random run of what a user does: every step is checked
// against a plain model of the credits (titles and a list of nodes with their levels), the
// selection and the history, and at the end the whole history is walked back and forth and
// the credits go through a file.

#include "document/CreditsFile.h"
#include "document/CreditsPlainText.h"
#include "render/CreditsPicture.h"
#include "session/CreditsSession.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

#ifndef ABSPANNWERK_RANDOM_SESSION_STEPS
#define ABSPANNWERK_RANDOM_SESSION_STEPS 3000
#endif

struct ModelNode {
    // Stays with the node through moves, so that the selection can follow it.
    int id = 0;
    QString text;
    int level = 0;

    bool sameContent(const ModelNode &other) const
    {
        return text == other.text && level == other.level;
    }
};

// What the session should hold: the credits in display order and the selected node's id.
struct ModelState {
    QString title1 = CreditsDocument::kDefaultTitle1;
    QString title2 = CreditsDocument::kDefaultTitle2;
    std::vector<ModelNode> nodes;
    int selectedId = -1;

    bool sameContent(const ModelState &other) const
    {
        return title1 == other.title1 && title2 == other.title2 &&
               std::equal(nodes.begin(), nodes.end(), other.nodes.begin(), other.nodes.end(),
                          [](const ModelNode &a, const ModelNode &b) { return a.sameContent(b); });
    }
    int indexOf(int id) const
    {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].id == id)
                return int(i);
        }
        return -1;
    }
    int selectedIndex() const { return selectedId < 0 ? -1 : indexOf(selectedId); }
    // The node at index with its entries: one past its last row.
    std::size_t endOfSubtree(std::size_t index) const
    {
        std::size_t end = index + 1;
        while (end < nodes.size() && nodes[end].level > nodes[index].level)
            ++end;
        return end;
    }
    int sectionOf(int index) const
    {
        while (nodes[std::size_t(index)].level > 0)
            --index;
        return index;
    }
};

// One step of the history as the model sees it: the state before and after, and the title a
// run of keystrokes changed, so that the next keystroke can join it.
struct ModelStep {
    ModelState before;
    ModelState after;
    std::optional<CreditsTitle> titleRun;
};

// The history with QUndoStack's rules: a new step drops the steps that were undone, a
// keystroke joins the run before it unless the run's step is the saved one, and a run that
// ends where it began leaves no step.
struct ModelHistory {
    std::vector<ModelStep> steps;
    int index = 0;
    int cleanIndex = 0;
    bool titleRunOpen = false;

    void dropUndone()
    {
        steps.resize(std::size_t(index));
        if (cleanIndex > index)
            cleanIndex = -1;
    }
    void push(const ModelState &before, const ModelState &after,
              std::optional<CreditsTitle> titleRun = std::nullopt)
    {
        dropUndone();
        steps.push_back({before, after, titleRun});
        ++index;
    }
};

class SessionRun {
public:
    explicit SessionRun(unsigned seed) : m_random(seed) {}

    // Runs steps random actions, checking the session after each.
    void run(int steps)
    {
        for (m_step = 1; m_step <= steps && !::testing::Test::HasFailure(); ++m_step) {
            randomAction();
            expectSessionIsModel();
        }
    }

    // Undoes every step back to the start, then redoes them all, the undone ones too.
    void walkTheWholeHistory()
    {
        const ModelState last = m_history.steps.empty() ? m_state : m_history.steps.back().after;
        while (m_session.history().canUndo())
            m_session.history().undo();
        expectContent(ModelState(), "after undoing everything");
        while (m_session.history().canRedo())
            m_session.history().redo();
        expectContent(last, "after redoing everything");
    }

    // Saves the credits and loads them into a session of their own: they are the same, byte
    // for byte.
    void expectSavedAndLoadedAlike()
    {
        const QString fileName = m_folder.filePath(QStringLiteral("am-ende.rba"));
        m_session.save(fileName);
        CreditsSession loaded;
        loaded.load(fileName);
        EXPECT_EQ(CreditsFile::toBytes(loaded.document()),
                  CreditsFile::toBytes(m_session.document()));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), CreditsFile::toBytes(m_session.document()));
    }

    // The session's picture is the one a fresh pass draws of the credits as they are.
    void expectPictureOfTheCredits()
    {
        CreditsPicture fresh;
        fresh.render(m_session.document(), m_session.fonts());
        FramedPicture &shown = m_session.picture();
        EXPECT_EQ(shown.usedHeight(), fresh.usedHeight());
        EXPECT_EQ(shown.scriptErrors(), fresh.scriptErrors());
    }

    CreditsSession &session() { return m_session; }

private:
    int randomInt(int first, int last)
    {
        return std::uniform_int_distribution<int>(first, last)(m_random);
    }
    bool chance(int percent) { return randomInt(1, 100) <= percent; }

    QString randomText()
    {
        static const QStringList words = {QStringLiteral("Anna"),   QStringLiteral("Ben"),
                                          QStringLiteral("als"),    QStringLiteral("Grafik"),
                                          QStringLiteral("Musik"),  QStringLiteral("\\k"),
                                          QStringLiteral("\\x"),    QStringLiteral("\\<"),
                                          QStringLiteral("\\^>"),   QStringLiteral("\\q"),
                                          QStringLiteral("Jürgen"), QStringLiteral("Straße"),
                                          QStringLiteral(" "),      QString()};
        QStringList parts;
        for (int count = randomInt(0, 4); count > 0; --count)
            parts << words.at(randomInt(0, int(words.size()) - 1));
        return parts.join(QLatin1Char(' '));
    }

    int randomNode() { return randomInt(0, int(m_state.nodes.size()) - 1); }
    const CreditsNode *sessionNode(int index) const { return m_session.document().nodeAt(index); }

    void randomAction()
    {
        const bool empty = m_state.nodes.empty();
        switch (randomInt(0, 13)) {
        case 0:
        case 1:
            return typeInTitle();
        case 2:
            return endTitleRun();
        case 3:
            return addSection();
        case 4:
            return empty ? addSection() : addEntry();
        case 5:
            return empty ? addSection() : setText();
        case 6:
            return empty ? addSection() : move();
        case 7:
            return empty ? addSection() : remove();
        case 8:
            return paste();
        case 9:
            return select();
        case 10:
        case 11:
            return undo();
        case 12:
            return redo();
        default:
            return save();
        }
    }

    void typeInTitle()
    {
        const CreditsTitle title = chance(50) ? CreditsTitle::First : CreditsTitle::Second;
        QString text = title == CreditsTitle::First ? m_state.title1 : m_state.title2;
        // A keystroke always changes the text: a character typed, or one erased.
        if (!text.isEmpty() && chance(40))
            text.chop(1);
        else
            text += QStringLiteral("xö \\").at(randomInt(0, 3));
        m_session.typeTitle(title, text);

        ModelState after = m_state;
        (title == CreditsTitle::First ? after.title1 : after.title2) = text;
        ModelHistory &history = m_history;
        const bool joins = history.titleRunOpen && history.index > 0 &&
                           history.index != history.cleanIndex &&
                           history.steps[std::size_t(history.index - 1)].titleRun == title;
        if (joins) {
            history.dropUndone();
            ModelStep &run = history.steps[std::size_t(history.index - 1)];
            run.after.title1 = after.title1;
            run.after.title2 = after.title2;
            if (run.after.sameContent(run.before)) {
                history.steps.pop_back();
                --history.index;
            }
        } else {
            history.push(m_state, after, title);
        }
        m_state = after;
        history.titleRunOpen = true;
    }

    void endTitleRun()
    {
        m_session.endTitleRun();
        m_history.titleRunOpen = false;
    }

    // A change that is one step of the history, which ends a run of keystrokes; a move that
    // changes nothing leaves no step, but still drops the steps that were undone.
    void change(const ModelState &after, bool alwaysAStep = true)
    {
        if (alwaysAStep || !after.sameContent(m_state)) {
            m_history.push(m_state, after);
            m_history.titleRunOpen = false;
        } else {
            m_history.dropUndone();
        }
        m_state = after;
    }

    ModelNode newNode(const QString &text, int level) { return {m_nextId++, text, level}; }

    void addSection()
    {
        const QString text = randomText();
        m_session.addSection(text);
        ModelState after = m_state;
        after.nodes.push_back(newNode(text, 0));
        change(after);
    }

    void addEntry()
    {
        const int node = randomNode();
        const QString text = randomText();
        m_session.addEntry(sessionNode(node), text);
        ModelState after = m_state;
        const int section = after.sectionOf(node);
        const auto end = after.endOfSubtree(std::size_t(section));
        after.nodes.insert(after.nodes.begin() + std::ptrdiff_t(end), newNode(text, 1));
        change(after);
    }

    void setText()
    {
        const int node = randomNode();
        const QString text = randomText();
        if (text == m_state.nodes[std::size_t(node)].text)
            return;
        m_session.setText(sessionNode(node), text);
        ModelState after = m_state;
        after.nodes[std::size_t(node)].text = text;
        change(after);
    }

    // A drag by the list's rules: the node goes before the destination at its level; a
    // section with entries is not let go over an entry.
    void move()
    {
        const int node = randomNode();
        const int destination = randomNode();
        const std::size_t end = m_state.endOfSubtree(std::size_t(node));
        const bool hasEntries = end > std::size_t(node) + 1;
        if (hasEntries && m_state.nodes[std::size_t(destination)].level == 1)
            return;
        m_session.moveBefore(sessionNode(node), sessionNode(destination));

        ModelState after = m_state;
        if (destination < node || destination >= int(end)) {
            std::vector<ModelNode> moved(after.nodes.begin() + node,
                                         after.nodes.begin() + std::ptrdiff_t(end));
            after.nodes.erase(after.nodes.begin() + node,
                              after.nodes.begin() + std::ptrdiff_t(end));
            moved.front().level = m_state.nodes[std::size_t(destination)].level;
            const int place = after.indexOf(m_state.nodes[std::size_t(destination)].id);
            after.nodes.insert(after.nodes.begin() + place, moved.begin(), moved.end());
        }
        change(after, false);
    }

    void remove()
    {
        const int node = randomNode();
        m_session.remove(sessionNode(node), QStringLiteral("Löschen"));
        ModelState after = m_state;
        const std::size_t end = after.endOfSubtree(std::size_t(node));
        const int selected = after.selectedIndex();
        if (selected >= node && selected < int(end))
            after.selectedId = successorOfRemoved(node, int(end));
        after.nodes.erase(after.nodes.begin() + node, after.nodes.begin() + std::ptrdiff_t(end));
        change(after);
    }

    // The next sibling, else the section, else the previous sibling.
    int successorOfRemoved(int node, int end) const
    {
        const int level = m_state.nodes[std::size_t(node)].level;
        if (end < int(m_state.nodes.size()) && m_state.nodes[std::size_t(end)].level == level)
            return m_state.nodes[std::size_t(end)].id;
        if (level == 1)
            return m_state.nodes[std::size_t(m_state.sectionOf(node))].id;
        for (int previous = node - 1; previous >= 0; --previous) {
            if (m_state.nodes[std::size_t(previous)].level == level)
                return m_state.nodes[std::size_t(previous)].id;
        }
        return -1;
    }

    QString randomClipboard()
    {
        QString text;
        for (int lines = randomInt(1, 5); lines > 0; --lines)
            text += (chance(50) ? QStringLiteral("\t") : QString()) + randomText() +
                    QStringLiteral("\n");
        return text;
    }

    void paste()
    {
        using CreditsPlainText::Target;
        const int selected = m_state.selectedIndex();
        const CreditsPlainText::Credits credits = CreditsPlainText::parse(
            randomClipboard(), selected >= 0 ? Target::Section : Target::List);
        if (credits.isEmpty())
            return;
        m_session.paste(credits);

        ModelState after = m_state;
        std::size_t sectionPlace = after.nodes.size();
        int lastId = -1;
        if (selected >= 0) {
            const int section = after.sectionOf(selected);
            std::size_t entryPlace = selected == section ? after.endOfSubtree(std::size_t(section))
                                                         : std::size_t(selected) + 1;
            for (const QString &entry : credits.entries) {
                const ModelNode node = newNode(entry, 1);
                lastId = node.id;
                after.nodes.insert(after.nodes.begin() + std::ptrdiff_t(entryPlace++), node);
            }
            sectionPlace = after.endOfSubtree(
                std::size_t(after.indexOf(m_state.nodes[std::size_t(section)].id)));
        }
        for (const CreditsSubtree &section : credits.sections) {
            const ModelNode top = newNode(section.text, 0);
            lastId = top.id;
            after.nodes.insert(after.nodes.begin() + std::ptrdiff_t(sectionPlace++), top);
            for (const CreditsSubtree &entry : section.children)
                after.nodes.insert(after.nodes.begin() + std::ptrdiff_t(sectionPlace++),
                                   newNode(entry.text, 1));
        }
        after.selectedId = lastId;
        change(after);
    }

    void select()
    {
        const int node = m_state.nodes.empty() || chance(20) ? -1 : randomNode();
        m_session.setSelectedNode(node < 0 ? nullptr : sessionNode(node));
        m_state.selectedId = node < 0 ? -1 : m_state.nodes[std::size_t(node)].id;
    }

    // Only a step undone or redone ends a run of keystrokes.
    void undo()
    {
        m_session.history().undo();
        if (m_history.index == 0)
            return;
        m_state = m_history.steps[std::size_t(--m_history.index)].before;
        m_history.titleRunOpen = false;
    }

    void redo()
    {
        m_session.history().redo();
        if (m_history.index == int(m_history.steps.size()))
            return;
        m_state = m_history.steps[std::size_t(m_history.index++)].after;
        m_history.titleRunOpen = false;
    }

    // Saves, and loads the file into a session of its own, which must hold the same credits.
    void save()
    {
        const QString fileName = m_folder.filePath(QStringLiteral("schritt.rba"));
        m_session.save(fileName);
        m_history.cleanIndex = m_history.index;
        CreditsSession loaded;
        loaded.load(fileName);
        ModelState withoutSelection = m_state;
        withoutSelection.selectedId = -1;
        expectContentOf(loaded, withoutSelection, "loaded from the saved file");
        EXPECT_FALSE(loaded.isModified());
        EXPECT_FALSE(loaded.history().canUndo());
    }

    void expectSessionIsModel()
    {
        expectContent(m_state, "after the step");
        const CreditsNode *selected = m_session.selectedNode();
        EXPECT_EQ(selected ? selected->absoluteIndex() : -1, m_state.selectedIndex())
            << where("selection");
        const QUndoStack &history = m_session.history();
        EXPECT_EQ(history.index(), m_history.index) << where("history index");
        EXPECT_EQ(history.count(), int(m_history.steps.size())) << where("history steps");
        EXPECT_EQ(m_session.isModified(), m_history.index != m_history.cleanIndex)
            << where("modified");
    }

    void expectContent(const ModelState &expected, const char *when)
    {
        expectContentOf(m_session, expected, when);
    }

    void expectContentOf(const CreditsSession &session, const ModelState &expected,
                         const char *when)
    {
        const CreditsDocument &document = session.document();
        EXPECT_EQ(document.title1(), expected.title1) << where(when);
        EXPECT_EQ(document.title2(), expected.title2) << where(when);
        ASSERT_EQ(document.count(), int(expected.nodes.size())) << where(when);
        for (int index = 0; index < document.count(); ++index) {
            const CreditsNode *node = document.nodeAt(index);
            const ModelNode &model = expected.nodes[std::size_t(index)];
            ASSERT_EQ(node->text(), model.text) << where(when) << ", node " << index;
            ASSERT_EQ(node->level(), model.level) << where(when) << ", node " << index;
        }
    }

    std::string where(const char *what) const
    {
        return std::string(what) + " in step " + std::to_string(m_step);
    }

    std::mt19937 m_random;
    QTemporaryDir m_folder;
    CreditsSession m_session;
    ModelState m_state;
    ModelHistory m_history;
    int m_nextId = 0;
    int m_step = 0;
};

unsigned seedFromEnvironment(unsigned fallback)
{
    const QByteArray seed = qgetenv("ABSPANNWERK_RANDOM_SEED");
    return seed.isEmpty() ? fallback : seed.toUInt();
}

} // namespace

class SessionRandomTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(SessionRandomTest, EveryStepMatchesTheModel)
{
    const unsigned seed = seedFromEnvironment(GetParam());
    // Run again with ABSPANNWERK_RANDOM_SEED set to this seed to repeat a failure.
    SCOPED_TRACE("seed " + std::to_string(seed));
    SessionRun run(seed);
    run.run(ABSPANNWERK_RANDOM_SESSION_STEPS);
    run.expectPictureOfTheCredits();
    run.walkTheWholeHistory();
    run.expectPictureOfTheCredits();
    run.expectSavedAndLoadedAlike();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SessionRandomTest, ::testing::Values(1u, 20261217u, 4242u));
