#pragma once

class CreditsNode;
class QString;

// The events of the credits list that the editing of the list decides on. The list itself
// keeps the selection, the in-place editor and the moves by drag and drop.
class CreditsTreeHandlers {
public:
    // In-place editing of node begins.
    virtual void inPlaceEditingStarted(const CreditsNode *node) = 0;
    // In-place editing of node ended with the accepted text.
    virtual void inPlaceEditingAccepted(const CreditsNode *node, const QString &text) = 0;
    // A key went down in the list or in its in-place editor (a Qt::Key value).
    virtual void keyPressedInList(int key) = 0;

protected:
    ~CreditsTreeHandlers() = default;
};
