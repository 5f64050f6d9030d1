#include "editor/EditorWindows.h"
#include "editor/MainWindow.h"
#include "editor/QtUserDialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Abspannwerk"));
    QApplication::setApplicationName(QStringLiteral("Abspannwerk"));
    // Where the settings go: the recently opened files.
    QApplication::setOrganizationName(QStringLiteral("Abspannwerk"));

    // Qt's own dialogs and standard buttons speak German like the rest of the program.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

    QtUserDialogs dialogs;
    EditorWindows windows(dialogs);
    windows.mainWindow()->show();
    // One optional argument: a credits file to open, as the desktop passes it.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        windows.mainWindow()->openCreditsFile(arguments.at(1));
    return application.exec();
}
