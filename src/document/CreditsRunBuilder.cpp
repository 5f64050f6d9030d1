/*
 * Applies each decoded run to the document: titles are set, sections appended and remembered,
 * entries appended under the remembered section.
 */
#include "document/CreditsRunBuilder.h"

#include "document/CreditsDocument.h"

bool CreditsRunBuilder::add(CreditsRun run, const QString &text)
{
    switch (run) {
    case CreditsRun::FirstTitle:
        m_document.setTitle1(text);
        break;
    case CreditsRun::SecondTitle:
        m_document.setTitle2(text);
        break;
    case CreditsRun::Section:
        m_section = m_document.addSection(text);
        break;
    case CreditsRun::Entry:
        // Checked before any change, so a refused entry leaves the document untouched.
        if (!m_section)
            return false;
        m_document.addChild(m_section, text);
        // The first entry opens its section; later ones would only repeat the signal.
        if (!m_section->expanded())
            m_section->expand();
        break;
    }
    return true;
}
