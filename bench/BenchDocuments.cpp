/*
 * Builds a repeatable credits document for the benchmarks by cycling three fixed word lists with
 * the loop index, so the same nodeCount always gives the same nodes. Each of the nodeCount steps
 * adds either a section or one entry under the current section, so section nodes count toward
 * nodeCount.
 */
#include "BenchDocuments.h"

#include "document/CreditsDocument.h"

#include <QStringList>

namespace {

const QStringList kSections = {
    QStringLiteral("Grafik"),         QStringLiteral("\\x Musik"),      QStringLiteral("Story"),
    QStringLiteral("\\k Betatester"), QStringLiteral("Programmierung"), QStringLiteral("Dank an"),
};
const QStringList kNames = {
    QStringLiteral("Jürgen"),       QStringLiteral("Anna Berger"), QStringLiteral("Ben"),
    QStringLiteral("Clara Schulz"), QStringLiteral("Dieter"),      QStringLiteral("Eva Winter"),
};
const QStringList kRoles = {
    QStringLiteral("Charsets"), QStringLiteral("Chipsets"),    QStringLiteral("Komposition"),
    QStringLiteral("Dialoge"),  QStringLiteral("Kampfsystem"), QStringLiteral("Tests"),
};

} // namespace

void fillTypicalCredits(CreditsDocument &document, int nodeCount)
{
    CreditsNode *section = nullptr;
    int entriesLeft = 0;
    for (int i = 0; i < nodeCount; ++i) {
        if (!section || entriesLeft == 0) {
            section = document.addSection(kSections[i % kSections.size()]);
            // A section's own index uses up one step, then its entries follow. For example, i = 4
            // gives 3 + 28 % 6 = 7 entries, so a section holds 3 to 8 unless nodeCount runs out
            // first.
            entriesLeft = 3 + (i * 7) % 6;
            continue;
        }
        const QString &name = kNames[i % kNames.size()];
        const QString &role = kRoles[(i / 3) % kRoles.size()];
        QString text = name + QStringLiteral(" als ") + role;
        if (i % 17 == 0)
            text = QStringLiteral("\\x ") + name;
        document.addChild(section, text);
        --entriesLeft;
    }
}
