#pragma once

#include <QString>

class CreditsDocument;
class CreditsNode;

// The texts both credits files hold, numbered by the terminator byte that ends each in both.
enum class CreditsRun : unsigned char { FirstTitle = 0, SecondTitle = 1, Section = 2, Entry = 3 };

// Builds a document from the runs of a credits file, in file order; the file's own reader
// decodes the bytes and refuses what its format does not allow. An entry joins the last section
// read; that section is kept rather than searched for, since nodes are only ever appended while
// reading.
class CreditsRunBuilder {
public:
    explicit CreditsRunBuilder(CreditsDocument &document) : m_document(document) {}

    // False for an entry before any section, which each format refuses in its own words; the
    // document is left as it was then.
    [[nodiscard]] bool add(CreditsRun run, const QString &text);

private:
    CreditsDocument &m_document;
    CreditsNode *m_section = nullptr;
};
