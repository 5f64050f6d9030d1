/*
 * Puts a credits node on the system clipboard twice: as plain text, and as compact JSON holding
 * its level, its text and its children's texts. It also reads either form back for a paste. take
 * prefers the JSON form whenever its mime type is present and holds a string "text". Otherwise the
 * plain text goes through CreditsPlainText::parse for the given target.
 */
#include "editor/CreditsClipboard.h"

#include "document/CreditsNode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace {

const QString kLevel = QStringLiteral("level");
const QString kText = QStringLiteral("text");
const QString kEntries = QStringLiteral("entries");

// Only the node's direct children are written, each as a plain string.
QByteArray ownFormat(const CreditsNode &node)
{
    QJsonArray entries;
    for (int row = 0; row < node.childCount(); ++row)
        entries.append(node.child(row)->text());
    const QJsonObject object{{kLevel, node.level()}, {kText, node.text()}, {kEntries, entries}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The node of the program's own format; nothing for data that is not such a node.
std::optional<CreditsSubtree> readOwnFormat(const QByteArray &data, int &level)
{
    // Data that is not valid JSON, or not an object, gives an empty object, whose missing "text"
    // makes the function return nothing.
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    const QJsonValue text = object.value(kText);
    if (!text.isString())
        return std::nullopt;
    // A missing or non-numeric level reads as 0, which take treats as a section.
    level = object.value(kLevel).toInt();
    CreditsSubtree node{text.toString(), {}};
    // An entry that is not a string becomes an empty text.
    for (const QJsonValue &entry : object.value(kEntries).toArray())
        node.children.push_back({entry.toString(), {}});
    return node;
}

} // namespace

namespace CreditsClipboard {

void put(const CreditsNode &node)
{
    // setMimeData hands the object to the clipboard, which owns it from then on.
    auto *data = new QMimeData;
    data->setText(CreditsPlainText::fromNode(node));
    data->setData(kMimeType, ownFormat(node));
    QGuiApplication::clipboard()->setMimeData(data);
}

CreditsPlainText::Credits take(CreditsPlainText::Target target)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    int level = 0;
    const std::optional<CreditsSubtree> node =
        data->hasFormat(kMimeType) ? readOwnFormat(data->data(kMimeType), level) : std::nullopt;
    if (!node)
        return CreditsPlainText::parse(data->text(), target);
    // An entry needs a section to go into; towards the list as a whole it becomes one.
    CreditsPlainText::Credits credits;
    // A copied entry (level 1) pasted while something is selected goes in as an entry; with
    // nothing selected the whole subtree goes in as a section.
    if (level > 0 && target == CreditsPlainText::Target::Section)
        credits.entries << node->text;
    else
        credits.sections.push_back(*node);
    return credits;
}

} // namespace CreditsClipboard
