// Cursor steps on the board.
#include "game/board_cursor.h"

#include <algorithm>

namespace quimbel {

Cell stepCursor(Cell cursor, CursorStep step, std::int32_t n)
{
    if (n < 1)
        return {};
    cursor.x = std::clamp(cursor.x, 1, n);
    cursor.y = std::clamp(cursor.y, 1, n);
    switch (step) {
    case CursorStep::Left: cursor.x = std::max(cursor.x - 1, 1); break;
    case CursorStep::Right: cursor.x = std::min(cursor.x + 1, n); break;
    case CursorStep::Up: cursor.y = std::max(cursor.y - 1, 1); break;
    case CursorStep::Down: cursor.y = std::min(cursor.y + 1, n); break;
    case CursorStep::RowStart: cursor.x = 1; break;
    case CursorStep::RowEnd: cursor.x = n; break;
    }
    return cursor;
}

}  // namespace quimbel
