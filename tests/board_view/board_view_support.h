// What the board_view tests share: the main window's paint area and the board colours as pixels.
#pragma once

#include <QColor>

#include "board_view/palette.h"

namespace quimbel::board_view_test {

// The size of the main window's paint area, the one size the game draws at
// (the window tests check the real paint box against its layout).
inline constexpr int WindowPaintWidth = 618;
inline constexpr int WindowPaintHeight = 631;

// The palette as the QRgb values QImage::pixel returns.
inline const QRgb White = palette::White.rgb();
inline const QRgb Grey = palette::Grey.rgb();
inline const QRgb Blue = palette::Blue.rgb();
inline const QRgb Black = palette::Black.rgb();
inline const QRgb Yellow = palette::Yellow.rgb();
inline const QRgb Navy = palette::Navy.rgb();

}  // namespace quimbel::board_view_test
