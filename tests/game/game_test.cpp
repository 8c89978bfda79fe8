// The game model: what each operation changes and says it changed, the deal it hands on, and the undo steps.
#include "game/change.h"
#include "game/game.h"
#include "game/undo_history.h"
#include "puzzles/board_regions.h"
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
    Game game(builtInCatalogue(), dealBoard, seed);
    game.newGame(n);
    return game;
}

}  // namespace

class GameTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithNoPuzzleDealt()
    {
        const Game game(builtInCatalogue(), dealBoard, 1);
        QCOMPARE(game.board().BoardSize, 0);
        QCOMPARE(game.board().LastPuzzle, -1);
        QVERIFY(!game.solved());
    }

    // The game deals as dealing does, from its own random source.
    void dealsAsDealingDoes()
    {
        const Game game = dealtGame(7, 42);
        Board expected;
        expected.LastPuzzle = -1;
        RandomSource random(42);
        QCOMPARE(dealPuzzle(expected, builtInCatalogue(), 7, random), DealResult::Dealt);
        QVERIFY(game.board() == expected);
        QCOMPARE(game.regions(), boardRegions(expected));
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
        switch (operation) {
        case 0: change = game.cycle(open); break;
        case 1: change = game.cycle(firstCell(before, true)); break;
        case 2: change = game.cycle({7, 1}); break;
        case 3: change = game.setDigit(open, 3); break;
        case 4: change = game.setDigit(open, 0); break;
        case 5: change = game.hint(); break;
        case 6: change = game.showCorrect(true); break;
        case 7: change = game.newGame(6); break;
        case 8: change = game.changeSize(8); break;
        case 9: change = game.changeSize(9); break;
        }
        QCOMPARE(change.kind, kind);
        QVERIFY(!change.restored);
        // What it says is what a player sees happen; the size without puzzles
        // also forgot the puzzle dealt last.
        QCOMPARE(changeBetween(before, game.board()).kind,
                 operation == 9 ? Change::Kind::Board : kind);
        if (kind == Change::Kind::Cell)
            QCOMPARE(changeBetween(before, game.board()).cell, change.cell);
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
        QCOMPARE(game.refusalOf(cell, digit), why);
        const Board before = game.board();
        const Change change = game.setDigit(cell, digit);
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

    void restoreBringsBackTheStateWhole()
    {
        Game game = dealtGame(6);
        game.cycle(firstCell(game.board(), false));
        const GameState earlier = game.state();
        game.changeSize(8);
        game.restore(earlier);
        QVERIFY(game.board() == earlier.board);
        QCOMPARE(game.regions(), *earlier.regions);
    }

    void changeBetweenBoards_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<Change::Kind>("kind");
        QTest::newRow("none") << 0 << Change::Kind::Nothing;
        QTest::newRow("one entry") << 1 << Change::Kind::Cell;
        QTest::newRow("two entries") << 2 << Change::Kind::Board;
        QTest::newRow("the switch") << 3 << Change::Kind::Highlight;
        QTest::newRow("the switch and an entry") << 4 << Change::Kind::Board;
        QTest::newRow("a wall") << 5 << Change::Kind::Board;
        QTest::newRow("the puzzle's number") << 6 << Change::Kind::Board;
    }

    void changeBetweenBoards()
    {
        QFETCH(int, edit);
        QFETCH(Change::Kind, kind);
        const Board before = dealtGame(6).board();
        Board after = before;
        if (edit == 1 || edit == 2 || edit == 4)
            after.Entries[3][4] = 9;
        if (edit == 2)
            after.Entries[6][6] = 9;
        if (edit == 3 || edit == 4)
            after.ShowCorrect = true;
        if (edit == 5)
            after.WallBelow[2][2] ^= 1;
        if (edit == 6)
            after.LastPuzzle += 1;
        const Change change = quimbel::changeBetween(before, after);
        QCOMPARE(change.kind, kind);
        if (kind == Change::Kind::Cell)
            QCOMPARE(change.cell, (Cell{3, 4}));
    }

    void historyWalksBothWays()
    {
        UndoHistory<int> history(3);
        QVERIFY(!history.undo(0));
        for (int state = 0; state < 5; ++state)
            history.record(state);
        // Only the last three steps are kept.
        QCOMPARE(history.undo(5), std::optional<int>(4));
        QCOMPARE(history.undo(4), std::optional<int>(3));
        QCOMPARE(history.undo(3), std::optional<int>(2));
        QVERIFY(!history.undo(2));
        QCOMPARE(history.redo(2), std::optional<int>(3));
        // A new change drops what was left to redo.
        history.record(3);
        QVERIFY(!history.canRedo());
        QCOMPARE(history.undo(7), std::optional<int>(3));
        QCOMPARE(history.redo(3), std::optional<int>(7));
    }
};

QTEST_APPLESS_MAIN(GameTest)
#include "game_test.moc"
