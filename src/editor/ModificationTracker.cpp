#include "editor/ModificationTracker.h"

#include "document/CreditsDocument.h"

ModificationTracker::ModificationTracker(const CreditsDocument &document, QObject *parent)
    : QObject(parent)
{
    // Expansion and the deletion notices change nothing that a file keeps; a removal itself
    // arrives as nodesRemoved.
    const auto modified = [this] { markModified(); };
    connect(&document, &CreditsDocument::title1Changed, this, modified);
    connect(&document, &CreditsDocument::title2Changed, this, modified);
    connect(&document, &CreditsDocument::nodesInserted, this, modified);
    connect(&document, &CreditsDocument::nodesRemoved, this, modified);
    connect(&document, &CreditsDocument::nodeMoved, this, modified);
    connect(&document, &CreditsDocument::cleared, this, modified);
    connect(&document, &CreditsDocument::textChanged, this, modified);
}
