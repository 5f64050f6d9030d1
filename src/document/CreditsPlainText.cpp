/*
 * Turns a node into tab-indented lines and reads pasted text back into sections and entries:
 * nonBlankLines trims each non-blank line and records whether it was indented, and parse sorts
 * each line into a new section, an entry of the last section, or a loose entry.
 */
#include "document/CreditsPlainText.h"

#include "document/CreditsNode.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct Line {
    QString text;
    bool indented;
};

void appendLines(const CreditsNode &node, int depth, QString &text)
{
    text += QString(depth, QLatin1Char('\t')) + node.text() + QLatin1Char('\n');
    for (int row = 0; row < node.childCount(); ++row)
        appendLines(*node.child(row), depth + 1, text);
}

std::vector<Line> nonBlankLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    std::vector<Line> lines;
    for (const QString &line : text.split(lineBreak)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.push_back({trimmed, line.front().isSpace()});
    }
    return lines;
}

} // namespace

namespace CreditsPlainText {

QString fromNode(const CreditsNode &node)
{
    QString text;
    appendLines(node, 0, text);
    return text;
}

Credits parse(const QString &text, Target target)
{
    const std::vector<Line> lines = nonBlankLines(text);
    const bool flat =
        std::none_of(lines.begin(), lines.end(), [](const Line &line) { return line.indented; });
    const bool intoSection = target == Target::Section;

    Credits credits;
    bool sectionRead = false;
    for (const Line &line : lines) {
        // Example: "A\nB" towards a section gives the entries A and B, towards the list the
        // sections A and B.
        if (!line.indented && !(flat && intoSection)) {
            credits.sections.push_back({line.text, {}});
            sectionRead = true;
        } else if (sectionRead) {
            credits.sections.back().children.push_back({line.text, {}});
        } else if (intoSection) {
            credits.entries << line.text;
        } else {
            credits.sections.push_back({line.text, {}});
        }
    }
    return credits;
}

} // namespace CreditsPlainText
