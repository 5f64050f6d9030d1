/*
 * Renders a document once and records a message for each script error the pass found.
 */
#include "cli/CreditsRendering.h"

RenderedCredits renderCredits(const CreditsDocument &document, const FontSet &fonts)
{
    RenderedCredits rendered;
    rendered.picture.render(document, fonts);
    // Every message has the same text, so only their count tells how many errors there were.
    for (qsizetype error = 0; error < rendered.picture.scriptErrors().size(); ++error)
        rendered.messages.append(scriptErrorMessage());
    return rendered;
}
