// Where the pictures of two boards differ: the cells that changed, the grid, or the whole paint area.
#pragma once

#include <QRegion>

#include "board_view/geometry.h"
#include "game/board.h"

namespace quimbel {

// The part of a width x height paint area in which the picture of board now,
// laid out as layout, differs from that of board shown, laid out as
// shownLayout for the same area: the squares of the cells whose digit or its
// look changed and the walls that came or went; the grid's extent when the
// highlight switch changed; both grids' extents when the size changed, for
// the white around them stays; the whole area when either board has none to
// draw (before the first showing). Empty when the pictures are the same.
QRegion changedArea(const Board& shown, const Layout& shownLayout, const Board& now,
                    const Layout& layout, int width, int height);

// What of changed to let through to a screen of that device pixel ratio:
// changed itself, or its bounding rectangle where the display takes that in
// sooner. Each rectangle of a showing costs the drawing and the display about
// as much as twelve thousand device pixels more.
QRegion regionToShow(const QRegion& changed, qreal devicePixelRatio);

}  // namespace quimbel
