// Taking a dealt board's record and putting it back.
#include "game/board_record.h"

namespace quimbel {

BoardRecord recordOf(const Board& board, const DealKey& puzzle)
{
    BoardRecord record{puzzle, board.LastPuzzle, board.ShowCorrect, {}};
    const std::int32_t n = board.dealt() ? board.BoardSize : 0;
    record.entries.reserve(std::size_t(n * n));
    for (int index = 0; index < n * n; ++index)
        record.entries.push_back(static_cast<std::int8_t>(board.entry(cellAtReadingIndex(index, n))));
    return record;
}

void putRecord(Board& board, const BoardRecord& record)
{
    const std::int32_t n = board.BoardSize;
    for (int index = 0; index < int(record.entries.size()) && index < n * n; ++index) {
        const Cell cell = cellAtReadingIndex(index, n);
        board.Entries[cell.x][cell.y] = record.entries[std::size_t(index)];
    }
    board.LastPuzzle = record.lastPuzzle;
    board.ShowCorrect = record.showCorrect;
}

}  // namespace quimbel
