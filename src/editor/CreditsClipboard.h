#pragma once

#include "document/CreditsPlainText.h"

class CreditsNode;

// The system clipboard as the list's cut, copy and paste use it. A node goes there twice: as
// indented text for other programs, and in a format of the program's own that keeps its level
// and its exact text, blanks included, for a paste back into the list. Text from elsewhere is
// read as indented text.
namespace CreditsClipboard {

// The mime type of the program's own format.
inline const QString kMimeType = QStringLiteral("application/x-abspannwerk-node");

void put(const CreditsNode &node);
// What a paste towards target inserts; empty when the clipboard holds no credits.
CreditsPlainText::Credits take(CreditsPlainText::Target target);

} // namespace CreditsClipboard
