// The window's own look beside the board: the font of its controls and the grey of its side panel.
#pragma once

#include <QColor>
#include <QFont>

#include "board_view/verdana.h"

namespace quimbel {

// The window's font, which its controls and the rules text take too.
inline constexpr int WindowFontPixels = 12;

inline QFont windowFont()
{
    return verdanaPixels(WindowFontPixels);
}

inline constexpr QColor PanelGrey(240, 240, 240);  // the side panel and the rules text

}  // namespace quimbel
