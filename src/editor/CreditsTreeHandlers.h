#pragma once

class CreditsNode;
class QString;

// The events of the credits list that the main window handles. The list does the mechanics
// (pointer tracking, the in-place editor, the drop highlight); every decision is the window's.
class CreditsTreeHandlers {
public:
    // The selected node changed, or the selection went.
    virtual void currentNodeChanged() = 0;
    // In-place editing of node begins.
    virtual void inPlaceEditingStarted(CreditsNode *node) = 0;
    // In-place editing of node ended with the accepted text.
    virtual void inPlaceEditingAccepted(CreditsNode *node, const QString &text) = 0;
    // A key went down in the list or in its in-place editor (a Qt::Key value).
    virtual void keyPressedInList(int key) = 0;
    // The pointer moved to (x, y) of the list during a drag; returns whether a drop there is
    // accepted.
    virtual bool acceptsDropAt(int x, int y) = 0;
    // The dragged node was dropped where acceptsDropAt accepted it.
    virtual void dropSelectedNode() = 0;
    // node is about to collapse; returns whether it may.
    virtual bool mayCollapse(CreditsNode *node) = 0;

protected:
    ~CreditsTreeHandlers() = default;
};
