#pragma once

#include "document/CreditsDocument.h"

#include <QString>

#include <vector>

struct NodeLine {
    int level;
    const char *text;
};

// Builds the list from lines of level 0 (section) and 1 (entry of the last section).
inline void fillDocument(CreditsDocument &document, const std::vector<NodeLine> &lines)
{
    CreditsNode *section = nullptr;
    for (const NodeLine &line : lines) {
        const QString text = QString::fromUtf8(line.text);
        if (line.level == 0)
            section = document.addSection(text);
        else
            document.addChild(section, text);
    }
}
