#pragma once

#include <QString>

#include <vector>

// Names in the scripts a game's team may write in, each beginning with a character beyond
// Windows-1252.
struct ScriptSample {
    const char *script;
    QString name;
    // Whether the fonts the tests install cover it; no emoji font is installed, so an emoji is
    // stored and read back but not drawn.
    bool drawable = true;
};

inline const std::vector<ScriptSample> &scriptSamples()
{
    static const std::vector<ScriptSample> samples{
        {"Cyrillic", QStringLiteral("Юрий Гагарин")},
        {"Greek", QStringLiteral("Αλέξανδρος")},
        {"Japanese", QStringLiteral("山田 さくら")},
        {"Chinese", QStringLiteral("王小明")},
        {"Korean", QStringLiteral("김민준")},
        {"Arabic", QStringLiteral("ليلى")},
        {"Accents", QStringLiteral("Łukasz Ščepánek")},
        {"OutsideTheBasicPlane", QStringLiteral("🎮 Spieler"), false},
    };
    return samples;
}
