#pragma once

#include "fonts/CreditsFont.h"

#include <array>

// The four fonts of the credits picture: Font1 first title, Font2 second title, Font3 section
// lines, Font4 entry lines and the footer.
class FontSet {
public:
    static constexpr int kCount = 4;

    FontSet();

    // Member by number, 1 to kCount.
    CreditsFont &font(int number) { return m_fonts.at(std::size_t(number - 1)); }
    const CreditsFont &font(int number) const { return m_fonts.at(std::size_t(number - 1)); }
    // Member by name, "Font" followed by its number in decimal; nullptr for any other name.
    CreditsFont *findFont(const QString &name);

    const CreditsFont &title1Font() const { return m_fonts[0]; }
    const CreditsFont &title2Font() const { return m_fonts[1]; }
    const CreditsFont &sectionFont() const { return m_fonts[2]; }
    const CreditsFont &entryFont() const { return m_fonts[3]; }

    static CreditsFont defaultFont(int number);

    bool operator==(const FontSet &other) const = default;

private:
    std::array<CreditsFont, kCount> m_fonts;
};
