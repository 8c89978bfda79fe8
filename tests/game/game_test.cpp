// The game model: what each operation changes and says it changed, the deal it hands on, and the undo steps.
#include "game/change.h"
#include "puzzle_logic/orientation.h"
#include "puzzles/read_puzzle.h"
#include "game/game.h"
#include "game/undo_history.h"
#include "puzzles/catalogue.h"
#include "puzzles/deal.h"

#include <QtTest>

#include "game_support.h"

using namespace quimbel;
using game_test::firstCell;

Q_DECLARE_METATYPE(quimbel::Change::Kind)
Q_DECLARE_METATYPE(quimbel::Refusal)

namespace {

Game dealtGame(int n, RandomSource::result_type seed = 5)
{
    Game game(builtInCatalogue(), CatalogueDealing, seed);
    game.newGame(n);
    return game;
}

}  // namespace

class GameTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithNoPuzzleDealt()
    {
        const Game game(builtInCatalogue(), CatalogueDealing, 1);
        QCOMPARE(game.board().BoardSize, 0);
        QCOMPARE(game.board().LastPuzzle, -1);
        QVERIFY(!game.solved());
    }

    // The game deals as dealing does, from its own random source.
    void dealsAsDealingDoes()
    {
        const Game game = dealtGame(7, 42);
        Board start;
        start.LastPuzzle = -1;
        RandomSource random(42);
        const std::optional<DealtBoard> expected = dealBoard(start, builtInCatalogue(), 7, random);
        QVERIFY(expected);
        QVERIFY(game.board() == expected->board);
        QVERIFY(game.regions() == expected->regions);
        // The regions are those of the puzzle as it lies on the board, oriented.
        const Puzzle oriented =
            orientedPuzzle(*readPuzzle(builtInCatalogue(), 7, expected->key.number), expected->key.orientation);
        QVERIFY(game.regions() == findRegions(oriented));
        QCOMPARE(game.board().LastPuzzle, expected->key.number);
    }

    void operationsSayWhatTheyChanged_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<Change::Kind>("kind");
        QTest::newRow("cycle an open cell") << 0 << Change::Kind::Cell;
        QTest::newRow("cycle a given") << 1 << Change::Kind::Nothing;
        QTest::newRow("cycle off the board") << 2 << Change::Kind::Nothing;
        QTest::newRow("a digit into an open cell") << 3 << Change::Kind::Cell;
        QTest::newRow("the digit it holds") << 4 << Change::Kind::Nothing;
        QTest::newRow("a hint") << 5 << Change::Kind::Cell;
        QTest::newRow("the switch on") << 6 << Change::Kind::Highlight;
        QTest::newRow("a new game") << 7 << Change::Kind::Board;
        QTest::newRow("another size") << 8 << Change::Kind::Board;
        QTest::newRow("a size without puzzles") << 9 << Change::Kind::Nothing;
    }

    void operationsSayWhatTheyChanged()
    {
        QFETCH(int, operation);
        QFETCH(Change::Kind, kind);
        Game game = dealtGame(6);
        const Board before = game.board();
        const Cell open = firstCell(before, false);
        Change change;
        Refusal why = Refusal::None;
        switch (operation) {
        case 0: change = game.cycle(open); break;
        case 1: change = game.cycle(firstCell(before, true)); break;
        case 2: change = game.cycle({7, 1}); break;
        case 3: change = game.setDigit(open, 3, why); break;
        case 4: change = game.setDigit(open, 0, why); break;
        case 5: change = game.hint(); break;
        case 6: change = game.showCorrect(true); break;
        case 7: change = game.newGame(6); break;
        case 8: change = game.changeSize(8); break;
        case 9: change = game.changeSize(9); break;
        }
        QCOMPARE(change.kind, kind);
        QVERIFY(!change.restored);
        // What it says is what a player sees happen: one cell's entry, the switch, a new
        // puzzle or nothing; the size without puzzles only forgot the puzzle dealt last.
        const Board& after = game.board();
        Board expected = before;
        if (kind == Change::Kind::Cell) {
            expected.Entries[change.cell.x][change.cell.y] = after.entry(change.cell);
            QVERIFY(after.entry(change.cell) != before.entry(change.cell));
            QCOMPARE(int(change.entryBefore), before.entry(change.cell));
            QCOMPARE(int(change.entryAfter), after.entry(change.cell));
        }
        if (kind == Change::Kind::Highlight)
            expected.ShowCorrect = after.ShowCorrect;
        if (operation == 9)
            expected.LastPuzzle = -1;
        if (kind == Change::Kind::Board)
            QVERIFY(!(after == before));
        else
            QVERIFY(after == expected);
    }

    void aHintSaysWhichCellItFilled()
    {
        Game game = dealtGame(8);
        const Change change = game.hint();
        QCOMPARE(change.kind, Change::Kind::Cell);
        QCOMPARE(game.board().entry(change.cell),
                 game.board().Solution[change.cell.x][change.cell.y]);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("digit");
        QTest::addColumn<Refusal>("why");
        // At size 6 the digits go up to 4.
        QTest::newRow("open, 4") << 0 << 0 << 4 << Refusal::None;
        QTest::newRow("open, empty") << 0 << 0 << 0 << Refusal::None;
        QTest::newRow("open, 5") << 0 << 0 << 5 << Refusal::OutOfRange;
        QTest::newRow("open, -1") << 0 << 0 << -1 << Refusal::OutOfRange;
        QTest::newRow("given") << -1 << -1 << 1 << Refusal::Given;
        QTest::newRow("column 7") << 7 << 1 << 1 << Refusal::OffBoard;
        QTest::newRow("row 0") << 1 << 0 << 1 << Refusal::OffBoard;
    }

    void refusals()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, digit);
        QFETCH(Refusal, why);
        Game game = dealtGame(6);
        Cell cell{x, y};
        if (x == 0)
            cell = firstCell(game.board(), false);
        if (x == -1)
            cell = firstCell(game.board(), true);
        QCOMPARE(refusalOf(game.board(), cell, digit), why);
        const Board before = game.board();
        Refusal said = Refusal::None;
        const Change change = game.setDigit(cell, digit, said);
        QCOMPARE(said, why);
        if (why != Refusal::None) {
            QCOMPARE(change.kind, Change::Kind::Nothing);
            QVERIFY(game.board() == before);
        }
    }

    // A deal keeps the switch; a size change forgets the puzzle dealt last; a
    // section of one puzzle deals it again.
    void dealsKeepTheSwitch()
    {
        Game game = dealtGame(7);
        game.showCorrect(true);
        game.newGame(7);
        QVERIFY(game.board().ShowCorrect);
        game.changeSize(9);
        QCOMPARE(game.board().LastPuzzle, -1);
        QCOMPARE(game.board().BoardSize, 7);
        game.changeSize(5);
        QVERIFY(game.board().ShowCorrect);
        QCOMPARE(game.changeSize(5).kind, Change::Kind::Board);
        QCOMPARE(game.board().LastPuzzle, 1);
        QCOMPARE(game.newGame(5).kind, Change::Kind::Board);
        QCOMPARE(game.board().LastPuzzle, 1);
    }

    // A deal from the one puzzle of its size in the orientation it has, onto a board as
    // dealt, is the same board: nothing for an undo to take back.
    void theSameBoardAgainIsNoStep()
    {
        Game game = dealtGame(5, 1);
        bool again = false;
        for (int deal = 0; deal < 40 && !again; ++deal) {
            const Board before = game.board();
            const Change change = game.newGame(5);
            QCOMPARE(change.kind, Change::Kind::Board);
            again = game.board() == before;
            QCOMPARE(change.isStep(), !again);
        }
        QVERIFY(again);
    }

    void historyWalksBothWays()
    {
        UndoHistory<int> history(3);
        QVERIFY(!history.undo());
        for (int step = 1; step <= 5; ++step)
            history.record(step);
        // Only the last three steps are kept: the oldest went.
        QCOMPARE(history.undo(), std::optional<int>(5));
        QCOMPARE(history.undo(), std::optional<int>(4));
        QCOMPARE(history.undo(), std::optional<int>(3));
        QVERIFY(!history.undo());
        QCOMPARE(history.redo(), std::optional<int>(3));
        // A new change drops what was left to redo.
        history.record(6);
        QVERIFY(!history.canRedo());
        QCOMPARE(history.undo(), std::optional<int>(6));
        QCOMPARE(history.redo(), std::optional<int>(6));
    }
};

QTEST_APPLESS_MAIN(GameTest)
#include "game_test.moc"
