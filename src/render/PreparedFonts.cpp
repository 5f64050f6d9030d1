#include "render/PreparedFonts.h"

#include "render/QtFont.h"

PreparedFont::PreparedFont(const CreditsFont &font)
    : m_font(font), m_qfont(toQFont(font)), m_metrics(m_qfont), m_ascent(m_metrics.ascent()),
      m_cellHeight(m_metrics.ascent() + m_metrics.descent())
{
}

int PreparedFont::textWidth(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A pass runs after every keystroke and measures the same texts again; shaping them is
    // the dearest part of measuring.
    if (const auto cached = m_widths.constFind(text); cached != m_widths.cend())
        return *cached;
    if (m_widths.size() >= kMaxCachedWidths)
        m_widths.clear();
    const int width = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

CanvasFont::CanvasFont(std::shared_ptr<PreparedFonts> fonts)
    : m_fonts(fonts ? std::move(fonts) : std::make_shared<PreparedFonts>())
{
}

bool CanvasFont::assign(const CreditsFont &font)
{
    if (font == m_font)
        return false;
    m_font = font;
    m_prepared = nullptr;
    return true;
}

bool CanvasFont::setSize(int points)
{
    CreditsFont font = m_font;
    font.setSize(points);
    return assign(font);
}

PreparedFont &CanvasFont::prepared()
{
    if (!m_prepared)
        m_prepared = &m_fonts->prepare(m_font);
    return *m_prepared;
}

PreparedFont &PreparedFonts::prepare(const CreditsFont &font)
{
    for (const auto &candidate : m_fonts) {
        if (candidate->font() == font)
            return *candidate;
    }
    m_fonts.push_back(std::make_unique<PreparedFont>(font));
    return *m_fonts.back();
}
