#pragma once

#include "export/ScrollOptions.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// One call of the tool as the user typed it.
struct Invocation {
    QString command;
    QString input;
    QString output;
    QString fontsFile;
    QString base; // picture names of the command list
    QString gameFolder;
    QString eventName;
    std::optional<int> block;
    ScrollOptions scroll; // the ending of commands and install; format also for export
    bool help = false;
    bool version = false;
};

// The arguments do not form a valid call; the tool exits with status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Parses the arguments after the program name. Throws UsageError for an unknown command or
// option, a missing or surplus file name, or an option the command does not take.
Invocation parseCommandLine(const QStringList &arguments);

// The German help text of --help.
QString helpText();
