// What the board_view tests share: the main window's paint area and the board colours as pixels.
#pragma once

#include <QColor>


namespace quimbel::board_view_test {

// The size of the main window's paint area, the one size the game draws at
// (the window tests check the real paint box against its layout).
inline constexpr int WindowPaintWidth = 618;
inline constexpr int WindowPaintHeight = 631;

// The board's colours as the QRgb values QImage::pixel returns, stated here
// rather than taken from the palette, so that a wrong palette shows.
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);

}  // namespace quimbel::board_view_test
