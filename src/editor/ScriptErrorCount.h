#pragma once

#include <QString>

class CreditsSession;
class QWidget;
class UserDialogs;

// The unknown script commands of the credits, counted as places to correct, and the texts cut
// at the picture's edge.
namespace ScriptErrorCount {

// "1 Stelle", "3 Stellen".
QString places(qsizetype count);
// The line below the preview: "Fehler im Script! (3 Stellen)" and how many texts are cut at
// the picture's edge; empty when there is neither.
QString line(qsizetype scriptErrors, qsizetype cutTexts);
// Whether pictures may be written: yes without script errors, else as the user answers the
// question over window. A picture with errors shows the commands as text.
bool mayWritePictures(CreditsSession &session, UserDialogs &dialogs, QWidget *window);

} // namespace ScriptErrorCount
