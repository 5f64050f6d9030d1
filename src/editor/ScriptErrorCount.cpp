/*
 * Builds the texts that report script errors and cut texts, and asks for confirmation before
 * pictures are written while errors remain.
 */
#include "editor/ScriptErrorCount.h"

#include "editor/UserDialogs.h"
#include "render/ScriptPrefix.h"
#include "session/CreditsSession.h"

#include <QCoreApplication>

namespace ScriptErrorCount {

QString places(qsizetype count)
{
    return count == 1 ? QCoreApplication::translate("ScriptErrorCount", "1 Stelle")
                      : QCoreApplication::translate("ScriptErrorCount", "%1 Stellen").arg(count);
}

QString line(qsizetype scriptErrors, qsizetype cutTexts)
{
    QStringList parts;
    // Each part appears only for a count above zero. With both counts, the parts are joined by a
    // dash: 3 errors and 2 cut texts give the error message with "(3 Stellen)", then "2 Texte zu
    // breit".
    if (scriptErrors > 0)
        parts << QStringLiteral("%1 (%2)").arg(scriptErrorMessage(), places(scriptErrors));
    if (cutTexts == 1)
        parts << QCoreApplication::translate("ScriptErrorCount", "1 Text zu breit");
    else if (cutTexts > 1)
        parts << QCoreApplication::translate("ScriptErrorCount", "%1 Texte zu breit").arg(cutTexts);
    return parts.join(QStringLiteral(" – "));
}

bool mayWritePictures(CreditsSession &session, UserDialogs &dialogs, QWidget *window)
{
    const qsizetype count = session.picture().scriptErrors().size();
    if (count == 0)
        return true;
    // No is the default answer, so pressing Enter leaves the pictures unwritten.
    return dialogs.confirm(
        window,
        QCoreApplication::translate(
            "ScriptErrorCount", "Der Abspann enthält Fehler im Script (%1). Trotzdem schreiben?")
            .arg(places(count)),
        UserDialogs::Answer::No);
}

} // namespace ScriptErrorCount
