/*
 * Writes the document as one JSON object and reads one back. toJson lists each node with its level
 * and text by display index and adds the settings only where they differ from the defaults;
 * fromJson parses the whole text first, so a syntax error leaves the document as it was, then
 * clears it and reads titles, settings and nodes in that order, throwing AbspannwerkError at the
 * first bad value.
 */
#include "document/DocumentJson.h"

#include "document/CreditsDocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kTitle1Key = QStringLiteral("Titel1");
const QString kTitle2Key = QStringLiteral("Titel2");
const QString kNodes = QStringLiteral("nodes");
const QString kLevel = QStringLiteral("level");
const QString kText = QStringLiteral("text");
const QString kSplitWord = QStringLiteral("splitWord");
const QString kFooter = QStringLiteral("footer");

[[noreturn]] void fail(const QString &message)
{
    throw AbspannwerkError(message);
}

QJsonObject parseObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    // The offset from QJsonParseError tells where in the text parsing failed.
    if (error.error != QJsonParseError::NoError)
        fail(QCoreApplication::translate("DocumentJson", "Fehler im JSON bei Zeichen %1")
                 .arg(error.offset));
    if (!parsed.isObject())
        fail(QCoreApplication::translate(
            "DocumentJson",
            "Das JSON muss ein Objekt mit \"Titel1\", \"Titel2\" und \"nodes\" sein"));
    return parsed.object();
}

void readTitle(const QJsonObject &object, const QString &key,
               void (CreditsDocument::*setTitle)(const QString &), CreditsDocument &document)
{
    const QJsonValue value = object.value(key);
    // Only a missing key is skipped; null or a number is not a string and fails.
    if (value.isUndefined())
        return;
    if (!value.isString())
        fail(QCoreApplication::translate("DocumentJson", "\"%1\" muss ein Text sein").arg(key));
    (document.*setTitle)(value.toString());
}

// The value of key as a text, or fallback where the JSON has none.
QString readText(const QJsonObject &object, const QString &key, const QString &fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        fail(QCoreApplication::translate("DocumentJson", "\"%1\" muss ein Text sein").arg(key));
    return value.toString();
}

void readNodes(const QJsonValue &nodes, CreditsDocument &document)
{
    if (nodes.isUndefined())
        return;
    if (!nodes.isArray())
        fail(QCoreApplication::translate("DocumentJson", "\"nodes\" muss eine Liste sein"));
    CreditsNode *section = nullptr;
    const QJsonArray array = nodes.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // A node that is not an object reads as an empty object, so it fails on its missing text.
        const QJsonObject node = array.at(i).toObject();
        const QJsonValue level = node.value(kLevel);
        const QJsonValue text = node.value(kText);
        // Text is checked before level, so a node with neither reports the text.
        if (!text.isString())
            fail(QCoreApplication::translate("DocumentJson",
                                             "Knoten %1: \"text\" muss ein Text sein")
                     .arg(i));
        // A missing or non-numeric level matches neither 0 nor 1 and ends in the level error.
        if (level == QJsonValue(0)) {
            section = document.addSection(text.toString());
        } else if (level == QJsonValue(1)) {
            // Nodes read before this one stay in the document.
            if (!section)
                fail(QCoreApplication::translate("DocumentJson",
                                                 "Knoten %1: Eintrag vor dem ersten Abschnitt")
                         .arg(i));
            document.addChild(section, text.toString());
        } else {
            fail(QCoreApplication::translate("DocumentJson",
                                             "Knoten %1: \"level\" muss 0 oder 1 sein")
                     .arg(i));
        }
    }
}

} // namespace

namespace DocumentJson {

QByteArray toJson(const CreditsDocument &document)
{
    QJsonArray nodes;
    for (int index = 0; index < document.count(); ++index) {
        const CreditsNode *node = document.nodeAt(index);
        nodes.append(QJsonObject{{kLevel, node->level()}, {kText, node->text()}});
    }
    QJsonObject object{
        {kTitle1Key, document.title1()}, {kTitle2Key, document.title2()}, {kNodes, nodes}};
    // Left out at their defaults, so that the JSON of an ".rba" file stays as it always was.
    const CreditsSettings &settings = document.settings();
    // fromJson gives missing settings their defaults, so leaving them out here keeps the round
    // trip exact.
    if (settings.splitWord != CreditsSettings::kDefaultSplitWord)
        object.insert(kSplitWord, settings.splitWord);
    if (settings.footer != CreditsSettings::kDefaultFooter)
        object.insert(kFooter, settings.footer);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void fromJson(const QByteArray &json, CreditsDocument &document)
{
    const QJsonObject object = parseObject(json);
    document.clear();
    readTitle(object, kTitle1Key, &CreditsDocument::setTitle1, document);
    readTitle(object, kTitle2Key, &CreditsDocument::setTitle2, document);
    // A braced list is evaluated left to right, so a bad splitWord is reported before a bad
    // footer.
    document.setSettings({readText(object, kSplitWord, CreditsSettings::kDefaultSplitWord),
                          readText(object, kFooter, CreditsSettings::kDefaultFooter)});
    // Nodes come last, so a node error leaves titles and settings already set.
    readNodes(object.value(kNodes), document);
}

} // namespace DocumentJson
