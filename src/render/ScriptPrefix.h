#pragma once

#include <QString>

#include <functional>

// Where a node's text goes on its line, as its script commands ask.
enum class AlignMode {
    // Sections on the left edge of the picture, entries on the right.
    Default,
    LeftOnPicture,
    CentreOnPicture,
    RightOnPicture,
    // Aligned to the text drawn last: its left end, its right end or its centre.
    LeftOnPreviousLine,
    RightOnPreviousLine,
    CentreOnPreviousLine,
};

// What the script commands at the start of a node's text ask for.
struct ScriptPrefixState {
    AlignMode alignMode = AlignMode::Default;
    // The current section's entries use the small entry font.
    bool smallSection = false;
};

// The words that mark a script error, in the language of the running program.
QString scriptErrorMessage();

// An unrecognised script command: the node it stands in (absolute index) and the command as
// typed, from its backslash to the character that was not understood ("\\X", "\\^y", or a
// lone "\\" at the end of the text).
struct ScriptError {
    int nodeIndex = 0;
    QString command;

    bool operator==(const ScriptError &) const = default;
};

// Takes the script commands off the front of text, one per leading backslash. Each command
// removes its own character and the one after it, which should be a space. An unrecognised
// command calls reportError with the command as typed, and parsing goes on.
void parseScriptPrefix(QString &text, int level, ScriptPrefixState &state,
                       const std::function<void(const QString &command)> &reportError);
