#pragma once

class CreditsDocument;

// Fills document with typical credits of nodeCount nodes: sections of 3 to 8 entries, names
// with "als" and roles, now and then a script prefix. The same count gives the same document.
void fillTypicalCredits(CreditsDocument &document, int nodeCount);
