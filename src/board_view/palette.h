// The colours of the board picture, one home for the drawing and its tests.
#pragma once

#include <QColor>

namespace quimbel::palette {

inline constexpr QColor White(255, 255, 255);   // cell inside, the paint area around the grid, the panels under it
inline constexpr QColor Grey(128, 128, 128);    // cell outlines
inline constexpr QColor Blue(0, 0, 255);        // given digits
inline constexpr QColor Black(0, 0, 0);         // the player's digits, walls
inline constexpr QColor Yellow(255, 255, 0);    // behind a correct entry while "korrekte Einträge" is on
inline constexpr QColor Navy(0, 0, 128);        // the frame around the grid

}  // namespace quimbel::palette
