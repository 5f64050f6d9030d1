#pragma once

#include "document/CreditsSubtree.h"

#include <QString>
#include <QStringList>

#include <vector>

class CreditsNode;

// Credits as indented plain text, the form they take on the clipboard and in lists written
// elsewhere (backers, testers): a section on a line of its own, each of its entries on a line
// of its own after a tab.
namespace CreditsPlainText {

// Where a pasted text goes: into the list as a whole, or into a section.
enum class Target { List, Section };

// What a pasted text holds, in its order.
struct Credits {
    // Entries for the section of the paste point: every line of a text without any
    // indentation, or the indented lines before the first section of the text.
    QStringList entries;
    std::vector<CreditsSubtree> sections;

    bool isEmpty() const { return entries.isEmpty() && sections.empty(); }
};

// A node as lines, each ended by a line break: a section followed by its entries after a tab
// each, or an entry alone.
QString fromNode(const CreditsNode &node);

// Reads text with any line breaks (LF, CRLF or CR). Lines without indentation become
// sections, indented lines (tab or blank) entries of the section above them. Towards a
// section, a text without any indentation and indented lines before the first section are
// entries; towards the list as a whole they are sections, since an entry needs a section.
// Blank lines are skipped and texts are taken without the blanks around them; characters the
// credits file cannot hold are kept, so that saving names them.
Credits parse(const QString &text, Target target);

} // namespace CreditsPlainText
