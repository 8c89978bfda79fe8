// Every shipped block placed on the board in each of its eight orientations keeps its regions
// and its rules; the orientations themselves are pinned by the puzzle library's tests.
#include "puzzle_fixtures.h"

#include "puzzle_logic/regions.h"
#include "puzzle_logic/rules.h"
#include "puzzles/read_puzzle.h"

#include <QtTest>

#include <algorithm>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// The cell counts of the regions, largest first.
std::vector<int> regionSizes(const Puzzle& puzzle)
{
    const Regions regions = findRegions(puzzle);
    std::vector<int> sizes;
    for (int region = 0; region < regions.count; ++region)
        sizes.push_back(regions.cellCount(region));
    // Sorting through reverse iterators puts the largest first, so 1, 4, 2 becomes 4, 2, 1. The
    // sort is needed because turning the board can change the order in which regions are numbered.
    std::sort(sizes.rbegin(), sizes.rend());
    return sizes;
}

}  // namespace

// Reads each block once as stored, then in all eight orientations, and compares what turning must
// not change: the region sizes, the number of rule breaks and the number of givens. The digits and
// walls themselves are not compared here.
class OrientationTest : public QObject {
    Q_OBJECT

private slots:
    void everyOrientationKeepsRegionsAndRules_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        const Catalogue& catalogue = builtInCatalogue();
        for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n)
            for (int k = 1; k <= sectionCount(catalogue, n); ++k)
                QTest::newRow(blockHeader(n, k).c_str()) << n << k;
    }

    void everyOrientationKeepsRegionsAndRules()
    {
        QFETCH(int, size);
        QFETCH(int, number);
        const Catalogue& catalogue = builtInCatalogue();
        const Puzzle stored = puzzleOnBoard(readAndOriented(catalogue, size, number, {}));
        QCOMPARE(stored.size, size);
        // A block without givens would make the comparison of their number below say nothing.
        QVERIFY(!stored.givens.empty());
        // The stored puzzle sets the measure: the turned boards must have as many breaks as it
        // has, whether or not that is 0.
        const std::size_t breaks = ruleBreaks(stored, findRegions(stored)).size();
        for (const Orientation orientation : allOrientations()) {
            const QString where = describe(orientation);
            const Puzzle onBoard = puzzleOnBoard(readAndOriented(catalogue, size, number, orientation));
            QVERIFY2(regionSizes(onBoard) == regionSizes(stored), qPrintable(where));
            QVERIFY2(ruleBreaks(onBoard, findRegions(onBoard)).size() == breaks, qPrintable(where));
            QVERIFY2(onBoard.givens.size() == stored.givens.size(), qPrintable(where));
        }
    }
};

QTEST_APPLESS_MAIN(OrientationTest)
#include "orientation_test.moc"
