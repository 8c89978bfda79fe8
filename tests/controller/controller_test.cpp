// The controller: the undo step each operation records, undo and redo bringing back exactly the board, and its signals.
#include "controller/game_controller.h"
#include "puzzles/catalogue.h"
#include "puzzles/deal.h"

#include <QSignalSpy>
#include <QtTest>

#include "../game/game_support.h"
#include "puzzle_fixtures.h"

#include <random>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace quimbel;

Q_DECLARE_METATYPE(quimbel::Change::Kind)

namespace {

// Two sizes: the one 5 x 5 puzzle and two 6 x 6 ones; no other size has puzzles.
const Catalogue& smallCatalogue()
{
    static const Catalogue small = [] {
        const Catalogue& all = builtInCatalogue();
        Catalogue lines = testing::sectionLines(all, 5);
        lines.push_back(sectionHeader(6));
        lines.push_back("2");
        for (int k = 1; k <= 2; ++k) {
            const Catalogue block = testing::blockLines(all, 6, k);
            lines.insert(lines.end(), block.begin(), block.end());
        }
        lines.push_back("[");
        return lines;
    }();
    return small;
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

// A dealt game as a player left it: the board and its regions.
struct Seen {
    Board board;
    Regions regions;
};

Seen seen(const GameController& controller)
{
    return {controller.board(), controller.game().regions()};
}

void compareSeen(const GameController& controller, const Seen& expected)
{
    QCOMPARE(testing::boardDifference(controller.board(), expected.board), QString());
    QVERIFY(controller.game().regions() == expected.regions);
}

}  // namespace

class ControllerTest : public QObject {
    Q_OBJECT

private slots:
    void eachOperationRecordsItsStep_data();
    void eachOperationRecordsItsStep();
    void undoAndRedoWalkAMixedGame();
    void theRandomSourceIsNotRewound();
    void theFirstDealIsNoStep();
    void theHistoryDropsItsOldestStep();
    void aFullHistoryOfDealsIsSmall();
    void signalsSayWhatChanged();
};

// Every operation after a first deal at 6 and one click, on the small catalogue: the step
// it records, if any, and the board an undo and a redo of it bring back, whole.
void ControllerTest::eachOperationRecordsItsStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("step");
    QTest::addColumn<Change::Kind>("kind");
    using K = Change::Kind;
    QTest::newRow("a click on an open cell") << "click open" << true << K::Cell;
    QTest::newRow("a click that empties a cell") << "click wraps" << true << K::Cell;
    QTest::newRow("a click on a given") << "click given" << false << K::Nothing;
    QTest::newRow("a click beside the grid") << "click beside" << false << K::Nothing;
    QTest::newRow("a typed digit") << "digit" << true << K::Cell;
    QTest::newRow("a typed 0 on a digit") << "digit 0" << true << K::Cell;
    QTest::newRow("the digit the cell holds") << "digit same" << false << K::Nothing;
    QTest::newRow("a digit above the largest") << "digit 5" << false << K::Nothing;
    QTest::newRow("a hint") << "hint" << true << K::Cell;
    QTest::newRow("a hint over a wrong digit") << "hint wrong" << true << K::Cell;
    QTest::newRow("a hint with one cell left") << "hint last" << false << K::Nothing;
    QTest::newRow("the switch on") << "switch on" << true << K::Highlight;
    QTest::newRow("the switch off") << "switch off" << true << K::Highlight;
    QTest::newRow("the switch where it stands") << "switch same" << false << K::Nothing;
    QTest::newRow("a new game") << "new game" << true << K::Board;
    QTest::newRow("a size change") << "size 5" << true << K::Board;
    QTest::newRow("a size change with the switch on") << "size 5 switched" << true << K::Board;
    QTest::newRow("a size without puzzles") << "size 7" << false << K::Nothing;
    QTest::newRow("a new game of a size without puzzles") << "new game 9" << false << K::Nothing;
}

void ControllerTest::eachOperationRecordsItsStep()
{
    QFETCH(QString, operation);
    QFETCH(bool, step);
    QFETCH(Change::Kind, kind);
    GameController controller(smallCatalogue(), 31);
    controller.newGame(6);
    const Cell open = game_test::firstCell(controller.board(), false);
    const Seen start = seen(controller);
    controller.cycle(open);
    QCOMPARE(controller.undoSteps(), std::size_t(1));

    // What each operation needs set up first, made of steps of its own.
    if (operation == u"click wraps")
        for (int i = 1; i < MaxDigit(6); ++i)
            controller.cycle(open);
    if (operation == u"digit 0" || operation == u"digit same")
        controller.enterDigit(open, 3);
    if (operation == u"hint wrong") {
        const Board& board = controller.board();
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 6; ++x)
                if (!isGiven(board, {x, y}) && !(Cell{x, y} == open))
                    controller.enterDigit({x, y}, board.Solution[x][y] % 4 + 1);
    }
    if (operation == u"hint last")
        fillAllButOne(controller);
    if (operation == u"switch off" || operation == u"size 5 switched")
        controller.showCorrect(true);
    const Seen before = seen(controller);
    const std::size_t steps = controller.undoSteps();

    QSignalSpy changed(&controller, &GameController::changed);
    if (operation == u"click open" || operation == u"click wraps")
        controller.click(open);
    else if (operation == u"click given")
        controller.click(game_test::firstCell(controller.board(), true));
    else if (operation == u"click beside")
        controller.click(std::nullopt);
    else if (operation == u"digit")
        controller.enterDigit(open, 4);
    else if (operation == u"digit 0")
        controller.enterDigit(open, 0);
    else if (operation == u"digit same")
        controller.enterDigit(open, 3);
    else if (operation == u"digit 5")
        controller.enterDigit(open, 5);
    else if (operation.startsWith(u"hint"))
        controller.hint();
    else if (operation == u"switch on")
        controller.showCorrect(true);
    else if (operation == u"switch off")
        controller.showCorrect(false);
    else if (operation == u"switch same")
        controller.showCorrect(false);
    else if (operation == u"new game")
        controller.newGame(6);
    else if (operation.startsWith(u"size 5"))
        controller.changeSize(5);
    else if (operation == u"size 7")
        controller.changeSize(7);
    else if (operation == u"new game 9")
        controller.newGame(9);
    else
        QFAIL("no such operation");
    const Seen after = seen(controller);

    QCOMPARE(controller.undoSteps(), steps + (step ? 1 : 0));
    if (!step) {
        // The history is as it was: an undo takes back the step before.
        controller.undo();
        if (steps == 1)
            compareSeen(controller, start);
        QCOMPARE(controller.undoSteps(), steps - 1);
        return;
    }
    QVERIFY(!changed.isEmpty());
    const Change made = changed.last().at(0).value<Change>();
    QCOMPARE(made.kind, kind);
    QVERIFY(!made.restored);
    QVERIFY(!(before.board == after.board));

    changed.clear();
    controller.undo();
    compareSeen(controller, before);
    QCOMPARE(changed.count(), 1);
    const Change undone = changed.last().at(0).value<Change>();
    QCOMPARE(undone.kind, kind);
    QVERIFY(undone.restored);
    // An undo says it is one, so that it is told apart from a redo.
    QVERIFY(undone.undone);
    if (kind == Change::Kind::Cell)
        QCOMPARE(undone.cell, made.cell);

    controller.redo();
    compareSeen(controller, after);
    QCOMPARE(changed.last().at(0).value<Change>().kind, kind);
    QVERIFY(changed.last().at(0).value<Change>().restored);
    QVERIFY(!changed.last().at(0).value<Change>().undone);
    // And back again, as often as the player likes.
    controller.undo();
    compareSeen(controller, before);
    controller.redo();
    compareSeen(controller, after);
}

// 200 operations of every kind on the whole catalogue, then undo step by step back to the
// first deal and redo step by step to the end, against the boards seen on the way.
void ControllerTest::undoAndRedoWalkAMixedGame()
{
    GameController controller(builtInCatalogue(), 2024);
    controller.newGame(6);
    std::mt19937 choose(7);
    auto below = [&choose](int n) { return int(choose() % unsigned(n)); };
    // The game just before and just after each step.
    std::vector<std::pair<Seen, Seen>> steps;
    for (int step = 0; step < 200; ++step) {
        const Seen before = seen(controller);
        const std::size_t recorded = controller.undoSteps();
        const int n = before.board.BoardSize;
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
        // A step exactly when what a player sees changed: not LastPuzzle, which a size
        // without puzzles forgets.
        const Board& after = controller.board();
        const bool changedBoard = !testing::gridDifference(after, before.board).isEmpty()
            || after.ShowCorrect != before.board.ShowCorrect;
        QCOMPARE(controller.undoSteps(), recorded + (changedBoard ? 1 : 0));
        if (changedBoard)
            steps.emplace_back(before, seen(controller));
    }
    QVERIFY(steps.size() > 100);
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        QVERIFY(controller.canUndo());
        controller.undo();
        compareSeen(controller, it->first);
    }
    QVERIFY(!controller.canUndo());
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        QVERIFY(controller.canRedo());
        controller.redo();
        compareSeen(controller, it->second);
    }
    QVERIFY(!controller.canRedo());
}

// A redone deal is the same board; a new deal after an undo draws on from where the random
// source is, not again from where it was.
void ControllerTest::theRandomSourceIsNotRewound()
{
    GameController controller(builtInCatalogue(), 99);
    controller.newGame(6);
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

void ControllerTest::theFirstDealIsNoStep()
{
    GameController controller(smallCatalogue(), 3);
    controller.newGame(6);
    QVERIFY(!controller.canUndo());
    QSignalSpy changed(&controller, &GameController::changed);
    controller.undo();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(controller.board().BoardSize, 6);
}

// Past 1,000 steps the oldest goes: after a size change and 1,000 switches, undoing all
// that is left ends on the 5 x 5 board, not on the first deal.
void ControllerTest::theHistoryDropsItsOldestStep()
{
    GameController controller(smallCatalogue(), 8);
    controller.newGame(6);
    controller.changeSize(5);
    const Board five = controller.board();
    for (int step = 0; step < 1000; ++step)
        controller.showCorrect(step % 2 == 0);
    QCOMPARE(controller.undoSteps(), std::size_t(1000));
    while (controller.canUndo())
        controller.undo();
    QVERIFY(controller.board() == five);
    // The newest step is still there to redo.
    while (controller.canRedo())
        controller.redo();
    QCOMPARE(controller.board().BoardSize, 5);
    QVERIFY(!controller.board().ShowCorrect);
}

// The heaviest steps, deals at the largest size with their boards before and after, kept
// 1,000 deep: at most half a MiB of heap (whole boards cost 3.4 MiB).
void ControllerTest::aFullHistoryOfDealsIsSmall()
{
#if defined(__GLIBC__)
    const auto inUse = [] { return mallinfo2().uordblks; };
    {
        // Sanitizers keep a heap of their own, which glibc does not count.
        const std::size_t before = inUse();
        auto* probe = new char[100000];
        probe[0] = 1;
        const std::size_t after = inUse();
        delete[] probe;
        if (after - before < 100000)
            QSKIP("the heap is not glibc's");
    }
    GameController controller(builtInCatalogue(), 5);
    controller.newGame(8);
    const std::size_t start = inUse();
    for (int deal = 0; deal < 1000; ++deal)
        controller.newGame(8);
    QCOMPARE(controller.undoSteps(), std::size_t(1000));
    const std::size_t grown = inUse() - start;
    QVERIFY2(grown <= 512 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(grown)));
#else
    QSKIP("counts glibc's heap");
#endif
}

// What listeners hear: every operation, also one that changed nothing, with what it
// changed; an undo says so; a solved board after any of them; the size and the switch
// after the changes of them.
void ControllerTest::signalsSayWhatChanged()
{
    GameController controller(smallCatalogue(), 11);
    controller.newGame(6);
    QSignalSpy changed(&controller, &GameController::changed);
    QSignalSpy solved(&controller, &GameController::solved);
    QSignalSpy refused(&controller, &GameController::refused);
    QSignalSpy sizes(&controller, &GameController::sizeShown);
    QSignalSpy switches(&controller, &GameController::switchShown);

    const Cell last = fillAllButOne(controller);
    changed.clear();
    QVERIFY(!controller.enterDigit(last, 7));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().at(1).value<Refusal>(), Refusal::OutOfRange);

    QVERIFY(controller.enterDigit(last, controller.board().Solution[last.x][last.y]));
    QCOMPARE(changed.count(), 1);
    Change change = changed.first().at(0).value<Change>();
    QCOMPARE(change.kind, Change::Kind::Cell);
    QCOMPARE(change.cell, last);
    QVERIFY(!change.restored);
    QCOMPARE(solved.count(), 1);

    // A click beside the grid draws again, and a solved board is congratulated again.
    controller.click(std::nullopt);
    QCOMPARE(changed.last().at(0).value<Change>().kind, Change::Kind::Nothing);
    QCOMPARE(solved.count(), 2);

    controller.undo();
    change = changed.last().at(0).value<Change>();
    QCOMPARE(change.kind, Change::Kind::Cell);
    QCOMPARE(change.cell, last);
    QVERIFY(change.restored);
    QCOMPARE(solved.count(), 2);
    controller.redo();
    QVERIFY(changed.last().at(0).value<Change>().restored);
    QCOMPARE(solved.count(), 3);
    QCOMPARE(sizes.count(), 0);
    QCOMPARE(switches.count(), 0);

    controller.changeSize(5);
    QCOMPARE(changed.last().at(0).value<Change>().kind, Change::Kind::Board);
    QCOMPARE(sizes.last().at(0).toInt(), 5);
    controller.undo();
    change = changed.last().at(0).value<Change>();
    QCOMPARE(change.kind, Change::Kind::Board);
    QVERIFY(change.restored);
    QCOMPARE(controller.board().BoardSize, 6);
    QCOMPARE(sizes.last().at(0).toInt(), 6);

    controller.showCorrect(true);
    QCOMPARE(switches.last().at(0).toBool(), true);
    controller.undo();
    QCOMPARE(switches.last().at(0).toBool(), false);
    // The check box, following the switch, sets it where it stands: nothing happens.
    const qsizetype heard = changed.count();
    controller.showCorrect(false);
    QCOMPARE(changed.count(), heard);

    // A size without puzzles deals nothing and draws nothing.
    controller.changeSize(7);
    controller.newGame(9);
    QCOMPARE(changed.count(), heard);
}

QTEST_GUILESS_MAIN(ControllerTest)
#include "controller_test.moc"
