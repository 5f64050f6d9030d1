/*
 * Converts event command lists to and from the database's byte form. encode writes each command's
 * numbers in base 128 around its raw string bytes and then appends four zero bytes. decode reads
 * commands until a zero byte and then requires the four-byte end with nothing after it.
 */
#include "game/EventCommand.h"

#include "game/Base128.h"
#include "game/ChunkScanner.h"

#include <QCoreApplication>

namespace {

// The end marker of every command list: encode appends it and decode requires it.
const QByteArray kListEnd(4, '\0');

EventCommand readCommand(ChunkScanner &scanner)
{
    EventCommand command;
    command.code = scanner.number();
    command.indent = scanner.number();
    // The string's length is read first, so exactly that many bytes are taken as the string.
    command.string = scanner.bytes(scanner.number()).toByteArray();
    const quint32 count = scanner.number();
    // Every parameter takes at least one byte, so the count cannot outgrow the data.
    for (quint32 index = 0; index < count; ++index)
        command.parameters.push_back(qint32(scanner.number()));
    return command;
}

} // namespace

namespace EventCommandList {

QByteArray encode(const std::vector<EventCommand> &commands)
{
    QByteArray out;
    for (const EventCommand &command : commands) {
        Base128::append(out, command.code);
        Base128::append(out, command.indent);
        Base128::append(out, quint32(command.string.size()));
        out.append(command.string);
        Base128::append(out, quint32(command.parameters.size()));
        for (qint32 parameter : command.parameters)
            Base128::append(out, quint32(parameter));
    }
    return out + kListEnd;
}

std::vector<EventCommand> decode(ChunkScanner scanner)
{
    const qsizetype start = scanner.offset();
    // The message is built with the start offset up front, because the scanner has moved on by the
    // time the end is checked.
    const QString notEnded =
        QCoreApplication::translate("EventCommand",
                                    "die Befehlsliste ab Byte %1 endet nicht mit vier Nullbytes")
            .arg(start);
    std::vector<EventCommand> commands;
    // Like RPG Maker's reader, a zero byte where a command would start ends the list.
    while (!scanner.atEnd() && scanner.peek() != 0)
        commands.push_back(readCommand(scanner));
    // An empty list is just these four zero bytes.
    scanner.expect(kListEnd, notEnded);
    scanner.expectEnd(
        QCoreApplication::translate("EventCommand", "dem Ende der Befehlsliste ab Byte %1")
            .arg(start));
    return commands;
}

std::vector<EventCommand> decode(QByteArrayView data)
{
    return decode(ChunkScanner(data));
}

} // namespace EventCommandList
