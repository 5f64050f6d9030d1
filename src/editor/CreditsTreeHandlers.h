#pragma once

class CreditsNode;
class QString;

// The events of the credits list that the editing of the list decides on. The list itself
// keeps the selection, the in-place editor and the moves by drag and drop.
class CreditsTreeHandlers {
public:
    // In-place editing of node ended with the accepted text.
    virtual void inPlaceEditingAccepted(const CreditsNode *node, const QString &text) = 0;
    // A key went down in the list or in its in-place editor.
    virtual void keyPressedInList() = 0;
    // Delete went down in the list itself, with no in-place editor open.
    virtual void deleteKeyPressed() = 0;

protected:
    ~CreditsTreeHandlers() = default;
};
