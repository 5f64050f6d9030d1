#pragma once

#include <QString>

#include <functional>

// What the script commands at the start of a node's text ask for.
struct ScriptPrefixState {
    // 0 default placement; 1 left, 2 centre, 3 right on the picture; 4 left, 5 right,
    // 6 centre on the previous line.
    int alignMode = 0;
    // The current section's entries use the small entry font.
    bool smallSection = false;
};

inline const QString kScriptErrorMessage = QStringLiteral("Fehler im Script!");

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
