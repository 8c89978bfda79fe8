// The one face the program writes in, at a size in pixels.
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

}  // namespace quimbel
