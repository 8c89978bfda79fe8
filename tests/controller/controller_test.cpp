// The controller: undo and redo walk back and forth through every change, and its signals say what happened.
#include "controller/game_controller.h"
#include "puzzles/catalogue.h"
#include "puzzles/deal.h"

#include <QSignalSpy>
#include <QtTest>

#include "../game/game_support.h"

#include <random>
#include <vector>

using namespace quimbel;

namespace {

// The controller after its first deal at size 6, as the window starts it.
void start(GameController& controller, RandomSource::result_type seed)
{
    controller.seed(seed);
    controller.newGame(6);
}

// Fills every cell with its solution digit but the last open one.
Cell fillAllButOne(GameController& controller)
{
    const Board& board = controller.board();
    Cell last{0, 0};
    for (int y = 1; y <= board.BoardSize; ++y)
        for (int x = 1; x <= board.BoardSize; ++x)
            if (!isGiven(board, {x, y})) {
                if (last.x != 0)
                    controller.enterDigit(last, board.Solution[last.x][last.y]);
                last = {x, y};
            }
    return last;
}

}  // namespace

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    // 200 operations of every kind, then undo step by step back to the first
    // deal and redo step by step to the end, against the boards seen on the
    // way: before each step, and at the end.
    void undoAndRedoWalkAMixedGame()
    {
        GameController controller;
        start(controller, 2024);
        std::mt19937 choose(7);
        auto below = [&choose](int n) { return int(choose() % unsigned(n)); };
        std::vector<Board> seen;
        for (int step = 0; step < 200; ++step) {
            const Board before = controller.board();
            const std::size_t steps = controller.undoSteps();
            const int n = before.BoardSize;
            const Cell cell{1 + below(n), 1 + below(n)};
            switch (below(7)) {
            case 0: controller.cycle(cell); break;
            case 1: controller.click(std::nullopt); break;
            case 2: controller.enterDigit(cell, below(MaxDigit(n) + 2)); break;
            case 3: controller.hint(); break;
            case 4: controller.newGame(5 + below(5)); break;
            case 5: controller.changeSize(5 + below(5)); break;
            case 6: controller.showCorrect(below(2) == 1); break;
            }
            if (controller.undoSteps() == steps + 1)
                seen.push_back(before);
            else
                QCOMPARE(controller.undoSteps(), steps);
        }
        seen.push_back(controller.board());
        QVERIFY(seen.size() > 100);
        for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it) {
            QVERIFY(controller.canUndo());
            controller.undo();
            QVERIFY(controller.board() == *it);
        }
        QVERIFY(!controller.canUndo());
        for (auto it = seen.begin() + 1; it != seen.end(); ++it) {
            QVERIFY(controller.canRedo());
            controller.redo();
            QVERIFY(controller.board() == *it);
        }
        QVERIFY(!controller.canRedo());
    }

    // A redone deal is the same board; a new deal after an undo draws on from
    // where the random source is, not again from where it was.
    void theRandomSourceIsNotRewound()
    {
        GameController controller;
        start(controller, 99);
        const Board first = controller.board();
        controller.newGame(6);
        const Board second = controller.board();

        RandomSource random(99);
        Board expected;
        expected.LastPuzzle = -1;
        expected = dealBoard(expected, builtInCatalogue(), 6, random)->board;
        QVERIFY(expected == first);
        expected = dealBoard(expected, builtInCatalogue(), 6, random)->board;
        QVERIFY(expected == second);
        expected = dealBoard(first, builtInCatalogue(), 6, random)->board;

        controller.undo();
        QVERIFY(controller.board() == first);
        controller.redo();
        QVERIFY(controller.board() == second);
        controller.undo();
        controller.newGame(6);
        QVERIFY(controller.board() == expected);
        QVERIFY(!controller.canRedo());
    }

    void theFirstDealIsNoStep()
    {
        GameController controller;
        start(controller, 3);
        QVERIFY(!controller.canUndo());
        QSignalSpy changed(&controller, &GameController::changed);
        controller.undo();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(controller.board().BoardSize, 6);
    }

    // Only changes are steps: a click on a given, a refused digit, a hint that
    // fills nothing or a size without puzzles leaves nothing to undo.
    void onlyChangesAreSteps()
    {
        GameController controller;
        start(controller, 4);
        const Cell given = game_test::firstCell(controller.board(), true);
        QVERIFY(given.x > 0);
        controller.cycle(given);
        QVERIFY(!controller.enterDigit(given, 1));
        controller.newGame(9);
        controller.showCorrect(false);
        controller.click(std::nullopt);
        QVERIFY(!controller.canUndo());
    }

    void theHistoryIsBounded()
    {
        GameController controller;
        start(controller, 8);
        for (int step = 0; step < 1005; ++step)
            controller.showCorrect(step % 2 == 0);
        int undone = 0;
        while (controller.canUndo()) {
            controller.undo();
            ++undone;
        }
        QCOMPARE(undone, 1000);
    }

    // What listeners hear: every operation, also one that changed nothing, with
    // what it changed; an undo says so; a solved board after any of them.
    void signalsSayWhatChanged()
    {
        GameController controller;
        start(controller, 11);
        QSignalSpy changed(&controller, &GameController::changed);
        QSignalSpy solved(&controller, &GameController::solved);
        QSignalSpy refused(&controller, &GameController::refused);

        const Cell last = fillAllButOne(controller);
        changed.clear();
        QVERIFY(!controller.enterDigit(last, 7));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().at(1).value<Refusal>(), Refusal::OutOfRange);

        QVERIFY(controller.enterDigit(last, controller.board().Solution[last.x][last.y]));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<Change>(), (Change{Change::Kind::Cell, last, false}));
        QCOMPARE(solved.count(), 1);

        // A click beside the grid draws again, and a solved board is congratulated again.
        controller.click(std::nullopt);
        QCOMPARE(changed.last().at(0).value<Change>().kind, Change::Kind::Nothing);
        QCOMPARE(solved.count(), 2);

        // An undo says it is one, so that it is told apart from a redo.
        controller.undo();
        QCOMPARE(changed.last().at(0).value<Change>(), (Change{Change::Kind::Cell, last, true, false, true}));
        QCOMPARE(solved.count(), 2);
        controller.redo();
        QCOMPARE(changed.last().at(0).value<Change>(), (Change{Change::Kind::Cell, last, true}));
        QCOMPARE(solved.count(), 3);

        controller.changeSize(7);
        QCOMPARE(changed.last().at(0).value<Change>().kind, Change::Kind::Board);
        controller.undo();
        QCOMPARE(changed.last().at(0).value<Change>(), (Change{Change::Kind::Board, {}, true, false, true}));
        QCOMPARE(controller.board().BoardSize, 6);
    }
};

QTEST_GUILESS_MAIN(ControllerTest)
#include "controller_test.moc"
