// The one face the program writes in, at a size in pixels, and the window's font in it.
#pragma once

#include <QFont>

namespace quimbel {

// Verdana for the window's texts and the board's digits; where it is not
// installed, fontconfig supplies a stand-in of the same metrics.
inline QFont verdanaPixels(int pixels)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    return font;
}

// The window's font, which its controls and the rules text take too.
inline constexpr int WindowFontPixels = 12;

inline QFont windowFont()
{
    return verdanaPixels(WindowFontPixels);
}

}  // namespace quimbel
