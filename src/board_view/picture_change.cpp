// Where the pictures of two boards differ: the cells that changed, the grid, or the whole paint area.
#include "board_view/picture_change.h"

namespace quimbel {

QRegion changedArea(const Board& shown, const Board& now, const Layout& layout, int width,
                    int height)
{
    const QRegion whole(0, 0, width, height);
    const int n = now.BoardSize;
    if (n != shown.BoardSize || n < 1 || n > MaxBoardSize)
        return whole;
    if (now.ShowCorrect != shown.ShowCorrect || now.WallRight != shown.WallRight
        || now.WallBelow != shown.WallBelow) {
        // A new deal: every cell may differ, but the margins stay white, so the
        // display need not take them in again.
        const QRect grid = gridExtent(layout, n);
        return grid.isEmpty() ? whole : QRegion(grid) & whole;
    }
    QRegion changed;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            if (now.Entries[x][y] != shown.Entries[x][y] || now.Givens[x][y] != shown.Givens[x][y]
                || now.Solution[x][y] != shown.Solution[x][y])
                // The square with its outline; whatever else lies over it is drawn again too.
                changed += cellRect(layout, x, y).adjusted(0, 0, 1, 1);
    return changed & whole;
}

}  // namespace quimbel
