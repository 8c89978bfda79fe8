// The texts of the board's reading keys, built from the board and its region letters.
#include "game/board_reading.h"

#include <vector>

#include "game/play.h"

namespace quimbel {

namespace {

bool onBoard(const Board& board, std::int32_t x, std::int32_t y)
{
    return quimbel::onBoard(board, Cell{x, y});
}

// "A leer, A 3, B leer" for the cells that cell(i) names, i from 1 to N: the
// letter first, so that a region's border is heard before the cell beyond it.
template <typename CellOf>
std::string lettersAndStates(const Board& board, const Regions& regions, CellOf cellOf)
{
    std::string text;
    for (std::int32_t i = 1; i <= board.BoardSize; ++i) {
        const Cell cell = cellOf(i);
        text += i > 1 ? ", " : "";
        if (regions.count > 0)
            text += regionLetter(regionOfCell(regions, cell)) + " ";
        text += cellState(board, cell);
    }
    return text;
}

// How many wrong entries to place by name before only their number is told.
constexpr int WrongPlacesTold = 3;

std::vector<Cell> wrongEntries(const Board& board)
{
    std::vector<Cell> wrong;
    for (std::int32_t y = 1; y <= board.BoardSize; ++y)
        for (std::int32_t x = 1; x <= board.BoardSize; ++x)
            if (board.entry({x, y}) != 0 && !isCorrect(board, {x, y}))
                wrong.push_back({x, y});
    return wrong;
}

int emptyCells(const Board& board)
{
    int empty = 0;
    for (std::int32_t y = 1; y <= board.BoardSize; ++y)
        for (std::int32_t x = 1; x <= board.BoardSize; ++x)
            empty += board.entry({x, y}) == 0;
    return empty;
}

std::string emptyCount(const Board& board)
{
    const int empty = emptyCells(board);
    return empty == 0 ? std::string("kein Feld leer") : fieldCount(empty) + " leer";
}

// Wrong entries are the highlight's news: told only while it is on.
std::string wrongCount(const std::vector<Cell>& wrong)
{
    return wrong.empty() ? std::string("nichts falsch") : std::to_string(wrong.size()) + " falsch";
}

std::string boardNews(const Board& board, const Change& change)
{
    std::string text = !change.restored ? "Neues Spiel, " : change.undone ? "Rückgängig: " : "Wiederholt: ";
    text += boardName(board.BoardSize) + ", " + emptyCount(board);
    if (board.ShowCorrect)
        text += ", " + wrongCount(wrongEntries(board));
    return text;
}

}  // namespace

std::string regionReading(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, x, y) || regions.count < 1)
        return {};
    const int region = regionOfCell(regions, Cell{x, y});
    std::string text = regionTitle(regions, region) + ":";
    const char* separator = " ";
    for (std::int32_t row = 1; row <= board.BoardSize; ++row)
        for (std::int32_t column = 1; column <= board.BoardSize; ++column) {
            if (regionOfCell(regions, Cell{column, row}) != region)
                continue;
            text += separator;
            text += "Zeile " + std::to_string(row) + " Spalte " + std::to_string(column) + " "
                    + cellContent(board, column, row);
            separator = ", ";
        }
    return text;
}

std::string wallsReading(const Board& board, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, x, y))
        return {};
    const std::int32_t n = board.BoardSize;
    // Each side: at the frame, or a wall to the neighbour.
    const struct {
        const char* name;
        bool frame;
        bool wall;
    } sides[] = {
        {"oben", y == 1, y > 1 && board.wallBelow({x, y - 1})},
        {"rechts", x == n, x < n && board.wallRight({x, y})},
        {"unten", y == n, y < n && board.wallBelow({x, y})},
        {"links", x == 1, x > 1 && board.wallRight({x - 1, y})},
    };
    std::string text;
    for (const auto& side : sides) {
        if (!side.frame && !side.wall)
            continue;
        text += (text.empty() ? "" : ", ") + std::string(side.frame ? "Rand " : "Wand ") + side.name;
    }
    return text.empty() ? std::string("keine Wand") : text;
}

std::string rowReading(const Board& board, const Regions& regions, std::int32_t y)
{
    if (!onBoard(board, 1, y))
        return {};
    return "Zeile " + std::to_string(y) + ": "
           + lettersAndStates(board, regions, [y](std::int32_t x) { return Cell{x, y}; });
}

std::string columnReading(const Board& board, const Regions& regions, std::int32_t x)
{
    if (!onBoard(board, x, 1))
        return {};
    return "Spalte " + std::to_string(x) + ": "
           + lettersAndStates(board, regions, [x](std::int32_t y) { return Cell{x, y}; });
}

std::string progressReading(const Board& board)
{
    std::string text = emptyCount(board);
    if (!board.ShowCorrect)
        return text;
    const std::vector<Cell> wrong = wrongEntries(board);
    text += ", " + wrongCount(wrong);
    const char* separator = ": ";
    for (std::size_t i = 0; i < wrong.size() && i < WrongPlacesTold; ++i) {
        text += separator + cellPlace(wrong[i].x, wrong[i].y);
        separator = "; ";
    }
    if (wrong.size() > WrongPlacesTold)
        text += " und " + std::to_string(wrong.size() - WrongPlacesTold) + " weitere";
    return text;
}

std::string refusalReading(Refusal why, std::int32_t n)
{
    switch (why) {
    case Refusal::Given: return "vorgegeben";
    case Refusal::OutOfRange: return "nur 1 bis " + std::to_string(MaxDigit(n));
    case Refusal::None:
    case Refusal::OffBoard: break;
    }
    return {};
}

std::string edgeReading(Cell cursor, CursorStep step, std::int32_t n)
{
    return n >= 1 && stepCursor(cursor, step, n) == cursor ? std::string("Rand") : std::string();
}

std::string boardName(std::int32_t n)
{
    if (n < 1)
        return "Spielbrett";
    return "Spielbrett " + std::to_string(n) + " mal " + std::to_string(n);
}

std::string hintReading(const Board& board, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, x, y))
        return {};
    return cellPlace(x, y) + ", " + cellState(board, Cell{x, y});
}

std::string changeReading(const Board& board, const Change& change, std::optional<Cell> cursor)
{
    switch (change.kind) {
    case Change::Kind::Nothing: break;
    case Change::Kind::Board: return boardNews(board, change);
    case Change::Kind::Highlight:
        if (!change.restored)
            break;
        return std::string(change.undone ? "Rückgängig: " : "Wiederholt: ") + "korrekte Einträge "
               + (board.ShowCorrect ? "an" : "aus");
    case Change::Kind::Cell:
        if (!onBoard(board, change.cell.x, change.cell.y))
            break;
        if (change.restored)
            return (change.undone ? "Rückgängig: " : "Wiederholt: ") + hintReading(board, change.cell.x, change.cell.y);
        // The player knows where the cursor is; a hint's cell is news wherever it is.
        if (cursor == change.cell && !change.byHint)
            return cellState(board, change.cell);
        return hintReading(board, change.cell.x, change.cell.y);
    }
    return {};
}

std::string hintRefusalReading(const Board& board)
{
    if (board.BoardSize < 1)
        return {};
    switch (cellsToFill(board)) {
    case 0: return "gelöst";
    case 1: return "nur noch ein Feld offen";
    default: return {};
    }
}

}  // namespace quimbel
