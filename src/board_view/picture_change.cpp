// Where the pictures of two boards differ: the cells and walls that changed, the grids, or the whole paint area.
#include "board_view/picture_change.h"

#include <vector>

#include "board_view/renderer.h"

namespace quimbel {

namespace {

// Measured under X11 at scale 1 and 2: a rectangle of a showing takes about
// as long to draw, send and take in as 12,000 device pixels more of it.
constexpr double PixelsPerRectangle = 12000;

// Whether the drawing puts the same into cell (x, y) for both boards:
// nothing, or one digit in one look.
bool sameDigit(const Board& shown, const Board& now, int x, int y)
{
    const int v = now.Entries[x][y];
    return v == shown.Entries[x][y]
           && (v <= 0 || digitLookOf(now, x, y) == digitLookOf(shown, x, y));
}

// The union of parts from..to, joined in halves: a region grown one
// rectangle at a time is rebuilt at every step.
QRegion unionOf(const std::vector<QRect>& parts, std::size_t from, std::size_t to)
{
    if (to - from <= 1)
        return to == from ? QRegion() : QRegion(parts[from]);
    const std::size_t middle = from + (to - from) / 2;
    return unionOf(parts, from, middle) | unionOf(parts, middle, to);
}

}  // namespace

QRegion changedArea(const Board& shown, const Layout& shownLayout, const Board& now,
                    const Layout& layout, int width, int height)
{
    const QRegion whole(0, 0, width, height);
    const int n = now.BoardSize;
    const QRect grid = gridExtent(layout, n);
    if (n != shown.BoardSize) {
        // Outside both grids the picture is white before and after.
        const QRect shownGrid = gridExtent(shownLayout, shown.BoardSize);
        if (grid.isEmpty() || shownGrid.isEmpty())
            return whole;
        return (QRegion(grid) + shownGrid) & whole;
    }
    if (grid.isEmpty())
        return whole;
    // The switch recolours digits all over the grid; it is rare enough not to pick them out.
    if (now.ShowCorrect != shown.ShowCorrect)
        return QRegion(grid) & whole;
    std::vector<QRect> parts;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            // The square with its outline; whatever else lies over it is drawn again too.
            if (!sameDigit(shown, now, x, y))
                parts.push_back(cellRect(layout, x, y).adjusted(0, 0, 1, 1));
            // A deal keeps many of the walls: only those that came or went are shown again.
            if (now.WallRight[y][x] != shown.WallRight[y][x])
                parts.push_back(rightWallRect(layout, x, y));
            if (now.WallBelow[x][y] != shown.WallBelow[x][y])
                parts.push_back(lowerWallRect(layout, x, y));
        }
    }
    return unionOf(parts, 0, parts.size()) & whole;
}

QRegion regionToShow(const QRegion& changed, qreal devicePixelRatio)
{
    if (changed.rectCount() <= 1)
        return changed;
    double pixels = 0;
    for (const QRect& part : changed)
        pixels += double(part.width()) * part.height();
    const QRect bounds = changed.boundingRect();
    const double squared = devicePixelRatio * devicePixelRatio;
    const double asItIs = pixels * squared + PixelsPerRectangle * changed.rectCount();
    const double asOne = double(bounds.width()) * bounds.height() * squared + PixelsPerRectangle;
    return asOne < asItIs ? QRegion(bounds) : changed;
}

}  // namespace quimbel
