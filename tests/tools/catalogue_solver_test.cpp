// The counting solver: solutions counted, and its propagation of singles on printed blocks.
#include "catalogue_reader.h"
#include "puzzle_pictures.h"
#include "puzzle_logic/regions.h"
#include "puzzle_logic/solver.h"
#include "puzzles/catalogue.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;
using quimbel::testing::drawnGivens;

namespace {

// Checks Solver against blocks of the built-in catalogue in two ways: countSolutions with a limit,
// and placeGivens, whose propagation is expected to fill a board by itself. Each test looks up a
// block by its header through shippedBlock, finds the Regions of its puzzle and builds a Solver
// over them. The givens come either from the test's own rows or from the block. The last test
// joins both ways: propagation leaves cells open although the count is still 1.
const ParsedBlock& shippedBlock(const QString& header)
{
    static const std::string text = [] {
        std::string joined;
        for (const std::string& line : quimbel::builtInCatalogue())
            joined += line + '\n';
        return joined;
    }();
    // Static, so the catalogue is parsed once and the references handed out stay valid for the
    // whole run.
    static const ParsedCatalogue catalogue = readCatalogue(text);
    for (const ParsedSection& section : catalogue.sections)
        for (const ParsedBlock& block : section.blocks)
            if (block.header == header.toStdString())
                return block;
    // An unknown header ends the whole run here, so no caller has to handle a missing block.
    qFatal("no block %s", qPrintable(header));
}

}  // namespace

class CatalogueSolverTest : public QObject {
    Q_OBJECT

private slots:
    // Expected counts come from a separate brute-force count over all fillings.
    void countSolutions_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        // The limit lies above the expected count, so a second solution would show up as 2 instead
        // of being cut off.
        QTest::newRow("5x5 as printed") << "[5-1" << QStringList{"34=3", "52=1"} << 10 << 1;
        QTest::newRow("5x5 without givens") << "[5-1" << QStringList{} << 10 << 2;
        QTest::newRow("5x5 count stops at the limit") << "[5-1" << QStringList{} << 1 << 1;
        QTest::newRow("5x5 one given is enough") << "[5-1" << QStringList{"52=1"} << 10 << 1;
        // Givens that contradict each other are valid input with a count of 0, not an error.
        QTest::newRow("5x5 clashing givens") << "[5-1" << QStringList{"11=1", "21=1"} << 10 << 0;
        QTest::newRow("5x5 given too large for its region") << "[5-1" << QStringList{"55=2"} << 10 << 0;
        QTest::newRow("6x6 as printed") << "[6-21"
            << QStringList{"12=1", "33=1", "53=4", "44=1", "65=2", "46=2"} << 10 << 1;
        // Only "12=1" is left out compared with the row above, and the count goes from 1 to 4.
        QTest::newRow("6x6 one given fewer") << "[6-21"
            << QStringList{"33=1", "53=4", "44=1", "65=2", "46=2"} << 10 << 4;
        QTest::newRow("6x6 without givens") << "[6-21" << QStringList{} << 100 << 24;
    }

    void countSolutions()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, givens);
        QFETCH(int, limit);
        QFETCH(int, expected);
        const Regions regions = findRegions(shippedBlock(header).puzzle);
        QCOMPARE(Solver(regions).countSolutions(drawnGivens(givens), limit), expected);
    }

    void propagationSolvesPrintedBlocks_data()
    {
        QTest::addColumn<QString>("header");
        for (const char* header : {"[5-1", "[6-21", "[7-20", "[8-6"})
            QTest::newRow(header) << header;
    }

    void propagationSolvesPrintedBlocks()
    {
        QFETCH(QString, header);
        const ParsedBlock& block = shippedBlock(header);
        const Regions regions = findRegions(block.puzzle);
        const Solver solver(regions);
        SolverState state = solver.emptyState();
        QVERIFY(solver.placeGivens(state, block.puzzle.givens));
        // Checked before the digits, so that a board left unfinished is told apart from one filled
        // wrongly.
        QCOMPARE(state.open, 0);
        const int n = block.puzzle.size;
        // The state holds its cells in one flat array, the printed solution by row and column;
        // cellIndex joins the two. Both sides become int because QCOMPARE wants equal types.
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column)
                QCOMPARE(int(state.value[cellIndex(n, row, column)]),
                         int(block.puzzle.solution[row][column]));
    }

    // Unique, yet the two singles rules alone get stuck: the count must not lean on them.
    void uniqueButNeedsGuessing()
    {
        const ParsedBlock block = shippedBlock("[7-20");
        std::vector<Given> givens;
        for (const Given& given : block.puzzle.givens)
            if (!(given.column == 2 && given.row == 0) && !(given.column == 4 && given.row == 6))
                givens.push_back(given);
        // Proves that both skipped givens really occur in the block; if the catalogue changed, the
        // counts below would be about another puzzle.
        QCOMPARE(givens.size(), block.puzzle.givens.size() - 2);
        const Regions regions = findRegions(block.puzzle);
        const Solver solver(regions);
        SolverState state = solver.emptyState();
        QVERIFY(solver.placeGivens(state, givens));
        // placeGivens still returned true: getting stuck with 9 cells open is not a contradiction.
        QCOMPARE(state.open, 9);
        // The count takes the givens, not the stuck state, and its limit of 10 leaves room to see
        // a second solution.
        QCOMPARE(solver.countSolutions(givens, 10), 1);
    }
};

QTEST_APPLESS_MAIN(CatalogueSolverTest)
#include "catalogue_solver_test.moc"
