#include "editor/MainWindow.h"
#include "editor/QtUserDialogs.h"
#include "session/CreditsSession.h"

#include "core/InterfaceLanguage.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Where the settings go: the recently opened files, the last game folder, the language.
    QApplication::setOrganizationName(QStringLiteral("Abspannwerk"));
    QApplication::setApplicationName(QStringLiteral("Abspannwerk"));

    InterfaceLanguages::install(application, InterfaceLanguages::current());

    QtUserDialogs dialogs;
    CreditsSession session;
    MainWindow window(session, dialogs);
    window.show();
    window.openLastFontFile();
    // One optional argument: a credits or font file to open, as the desktop passes it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openFile(arguments.at(1));
    return application.exec();
}
