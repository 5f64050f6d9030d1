#pragma once

#include "core/Errors.h"

#include <QByteArray>

class CreditsDocument;

// The credits as JSON, the form in which build pipelines edit them:
// {"Titel1": "...", "Titel2": "...", "nodes": [{"level": 0, "text": "..."}, ...]}, the nodes
// in display order, and "splitWord" and "footer" where the settings differ from the defaults.
namespace DocumentJson {

QByteArray toJson(const CreditsDocument &document);
// Replaces the document's content; a title missing from the JSON keeps its value, a setting
// missing takes its default. Throws
// AbspannwerkError with a German message for text that is not such a document; the document
// then holds the nodes before the fault.
void fromJson(const QByteArray &json, CreditsDocument &document);

} // namespace DocumentJson
