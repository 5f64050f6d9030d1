#pragma once

#include <QColor>
#include <QString>

enum class FontPitch { Default, Variable, Fixed };

// A font as the credits picture uses it, with every attribute the font file and the font
// dialog know. Copying a CreditsFont copies all of them together.
struct CreditsFont {
    static constexpr int kDefaultCharset = 1;
    static constexpr int kPixelsPerInch = 96;

    QString name = QStringLiteral("Arial");
    // Pixels. Negative: the em height (character height without internal leading), as all
    // defaults are. Positive: the full cell height.
    int height = -13;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    FontPitch pitch = FontPitch::Default;
    int charset = kDefaultCharset;

    // Size in points at 96 pixels per inch.
    int size() const;
    // Sets the height to the em height of the given point size, rounded half away from zero.
    void setSize(int points);
    // The em height in pixels, for a rasteriser.
    int pixelSize() const { return height < 0 ? -height : height; }

    bool operator==(const CreditsFont &other) const = default;
};
