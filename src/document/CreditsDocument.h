#pragma once

#include "document/CreditsNode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// How the credits are drawn beyond their texts: the word that splits an entry into name and
// role, and the line at the foot of the picture (empty: none).
struct CreditsSettings {
    static inline const QString kDefaultSplitWord = QStringLiteral("als");
    static inline const QString kDefaultFooter =
        QStringLiteral("Credits erstellt mit Rollbild 2000");

    QString splitWord = kDefaultSplitWord;
    QString footer = kDefaultFooter;

    bool isDefault() const { return *this == CreditsSettings(); }
    bool operator==(const CreditsSettings &) const = default;
};

// The credits being edited: two titles and the two-level list of sections and entries, walked
// by absolute index in display order (each section followed by its entries).
//
// Every change leaves it as a notification: title changes and expansion, and about-to/done
// pairs for insertion, removal, moves and resets, and text changes, so that an item model
// mirrors every change without keeping a copy of the data. Nodes are handed out writable only
// by a document that may be changed.
class CreditsDocument : public QObject {
    Q_OBJECT

public:
    static inline const QString kDefaultTitle1 = QStringLiteral("Sternensaga - Noch ne Kopie");
    static inline const QString kDefaultTitle2 = QStringLiteral("Credits");

    explicit CreditsDocument(QObject *parent = nullptr);
    ~CreditsDocument() override;

    const QString &title1() const { return m_title1; }
    const QString &title2() const { return m_title2; }
    void setTitle1(const QString &text);
    void setTitle2(const QString &text);

    const CreditsSettings &settings() const { return m_settings; }
    void setSettings(const CreditsSettings &settings);

    // Number of nodes of all levels.
    int count() const { return m_count; }
    // The node at an absolute index; throws InvalidIndexError "Ungültiger Index" outside the
    // list.
    const CreditsNode *nodeAt(int index) const { return findNode(index); }
    CreditsNode *nodeAt(int index) { return findNode(index); }
    // Appends a new section at the end of the top level.
    CreditsNode *addSection(const QString &text);
    // Appends a new node as the last child of parent.
    CreditsNode *addChild(CreditsNode *parent, const QString &text);
    // Inserts a new node at row among the children of parent (nullptr: the top level).
    CreditsNode *insertChild(CreditsNode *parent, int row, const QString &text);
    // Removes the node together with all its descendants.
    void remove(CreditsNode *node);
    void clear();
    // Moves node with its descendants to row among the children of parent (nullptr: the top
    // level), row counted after the move. The node takes the level of its new place. A move
    // into the node's own subtree is ignored.
    void moveNode(CreditsNode *node, CreditsNode *parent, int row);

    int topLevelCount() const { return m_root->childCount(); }
    const CreditsNode *topLevelNode(int row) const { return m_root->child(row); }
    CreditsNode *topLevelNode(int row) { return m_root->child(row); }
    // The invisible parent of all sections; never handed out by parent().
    const CreditsNode *root() const { return m_root.get(); }

signals:
    void title1Changed();
    void title2Changed();
    void settingsChanged();
    void expanded(const CreditsNode *node);

    // parent is nullptr for the top level.
    void nodesAboutToBeInserted(const CreditsNode *parent, int first, int last);
    void nodesInserted(const CreditsNode *parent, int first, int last);
    void nodesAboutToBeRemoved(const CreditsNode *parent, int first, int last);
    void nodesRemoved(const CreditsNode *parent, int first, int last);
    // destinationRow counts the destination's children before the move.
    void nodeAboutToBeMoved(const CreditsNode *node, const CreditsNode *destinationParent,
                            int destinationRow);
    void nodeMoved(const CreditsNode *node);
    void aboutToBeCleared();
    void cleared();
    void textChanged(const CreditsNode *node);

private:
    friend class CreditsNode;

    CreditsNode *findNode(int index) const;
    CreditsNode *insertNode(CreditsNode *parent, int row, const QString &text);
    void move(CreditsNode *node, CreditsNode *destination);
    void moveTo(CreditsNode *node, CreditsNode *parent, int row);
    CreditsNode *internalParent(CreditsNode *publicParent) const;
    // Called whenever nodes come, go or move.
    void forgetLookup() const
    {
        m_lastNode = nullptr;
        m_sectionStarts.clear();
    }
    // The absolute index of each section, by row.
    const std::vector<int> &sectionStarts() const;
    CreditsNode *publicParent(CreditsNode *internalParent) const;

    QString m_title1 = kDefaultTitle1;
    QString m_title2 = kDefaultTitle2;
    CreditsSettings m_settings;
    std::unique_ptr<CreditsNode> m_root;
    int m_count = 0;

    // The last lookup, so that walking by ascending index costs one step per node.
    mutable CreditsNode *m_lastNode = nullptr;
    mutable int m_lastIndex = -1;
    // Made when first needed after a change, so that a lookup in long credits finds its
    // section in a few steps.
    mutable std::vector<int> m_sectionStarts;
};
