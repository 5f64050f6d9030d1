#include "render/ScriptPrefix.h"

#include <QCoreApplication>

#include <optional>

namespace {

constexpr QChar kBackslash = QLatin1Char('\\');

QChar firstChar(const QString &text)
{
    return text.isEmpty() ? QChar() : text.front();
}

// The caret commands align to the previous line; nothing for an unknown one.
std::optional<AlignMode> caretAlignMode(QChar command)
{
    if (command == QLatin1Char('<'))
        return AlignMode::LeftOnPreviousLine;
    if (command == QLatin1Char('>'))
        return AlignMode::RightOnPreviousLine;
    if (command == QLatin1Char('x'))
        return AlignMode::CentreOnPreviousLine;
    return std::nullopt;
}

// An unrecognised command as the user typed it; at the end of the text it is only its start.
QString typedCommand(const QString &start, QChar command)
{
    return command.isNull() ? start : start + command;
}

} // namespace

void parseScriptPrefix(QString &text, int level, ScriptPrefixState &state,
                       const std::function<void(const QString &command)> &reportError)
{
    while (firstChar(text) == kBackslash) {
        text.remove(0, 1);
        const QChar command = firstChar(text);
        if (command == QLatin1Char('<')) {
            state.alignMode = AlignMode::LeftOnPicture;
        } else if (command == QLatin1Char('x')) {
            state.alignMode = AlignMode::CentreOnPicture;
        } else if (command == QLatin1Char('>')) {
            state.alignMode = AlignMode::RightOnPicture;
        } else if (command == QLatin1Char('^')) {
            text.remove(0, 1);
            const QChar caretCommand = firstChar(text);
            if (const std::optional<AlignMode> mode = caretAlignMode(caretCommand))
                state.alignMode = *mode;
            else
                reportError(typedCommand(QStringLiteral("\\^"), caretCommand));
        } else if (command == QLatin1Char('k')) {
            if (level == 0)
                state.smallSection = true;
        } else {
            reportError(typedCommand(QString(kBackslash), command));
        }
        // The command character and the space after it; when the space is missing, the first
        // character of the text goes instead.
        text.remove(0, 2);
    }
}

QString scriptErrorMessage()
{
    return QCoreApplication::translate("ScriptPrefix", "Fehler im Script!");
}
