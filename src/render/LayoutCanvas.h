#pragma once

#include "render/PictureLayout.h"
#include "render/StatefulCanvas.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A canvas without pixels: it measures in the real fonts and writes down every text and
// rectangle as a drawing operation, so a pass onto it costs the measuring alone and leaves
// the picture's layout. Its picture height starts where a fresh picture's does.
class LayoutCanvas : public StatefulCanvas {
public:
    explicit LayoutCanvas(std::shared_ptr<PreparedFonts> fonts = nullptr);
    ~LayoutCanvas() override;

    void drawRectangle(int x1, int y1, int x2, int y2) override;
    void drawText(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;

    int pictureHeight() const override { return m_pictureHeight; }
    void setPictureHeight(int rows) override { m_pictureHeight = rows; }

    // The operations drawn since the last call, their fonts indexes into fonts().
    std::vector<DrawOperation> takeOperations() { return std::exchange(m_operations, {}); }
    // Every font drawn or measured in so far, in the order they were first met.
    const std::vector<CreditsFont> &fonts() const { return m_layoutFonts; }
    // The canvas font's place in fonts().
    int fontIndex();

private:
    void fontChanged() override { m_currentIndex.reset(); }

    // The canvas font's place in m_layoutFonts, once it is known.
    std::optional<int> m_currentIndex;
    int m_pictureHeight;
    std::vector<DrawOperation> m_operations;
    std::vector<CreditsFont> m_layoutFonts;
};
