#include "editor/MainWindow.h"
#include "editor/QtUserDialogs.h"
#include "session/CreditsSession.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Where the settings go: the recently opened files and the last game folder.
    QApplication::setOrganizationName(QStringLiteral("Abspannwerk"));
    QApplication::setApplicationName(QStringLiteral("Abspannwerk"));

    // Qt's own dialogs and standard buttons speak German like the rest of the program.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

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
