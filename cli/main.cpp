#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "core/Errors.h"
#include "core/InterfaceLanguage.h"
#include "core/Version.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

void printError(const QString &text)
{
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stderr);
}

// Only what the tool itself says reaches stderr; the platform's start-up chatter does not.
void keepOnlySevereMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printError(message);
}

} // namespace

// The tool renders with the editor's fonts and pictures, so it needs a GUI application, but
// never a window; without a display it runs on the offscreen platform.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlySevereMessages);
    QGuiApplication app(argc, argv);
    // The same settings as the editor's, so that the language chosen there counts here too.
    QGuiApplication::setOrganizationName(QStringLiteral("Abspannwerk"));
    QGuiApplication::setApplicationName(QStringLiteral("Abspannwerk"));
    InterfaceLanguages::install(app, InterfaceLanguages::current());
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    try {
        const Invocation invocation = parseCommandLine(QGuiApplication::arguments().mid(1));
        if (invocation.help) {
            out.write(helpText().toUtf8());
            return 0;
        }
        if (invocation.version) {
            out.write(QByteArray("abspannwerk-cli ") + kAbspannwerkVersion + '\n');
            return 0;
        }
        runCommand(invocation, out);
        return 0;
    } catch (const UsageError &error) {
        printError(QCoreApplication::translate("abspannwerk-cli",
                                               "abspannwerk-cli: %1\nHilfe: abspannwerk-cli --help")
                       .arg(userMessage(error.message())));
        return 2;
    } catch (const AbspannwerkError &error) {
        printError(userMessage(error));
        return 1;
    }
}
