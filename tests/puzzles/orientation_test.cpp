// Orienting the board: every orientation of the 5 x 5 puzzle, the three named transforms,
// and every shipped block keeping the rules in all eight, as the tool orients it too.
#include "puzzle_fixtures.h"

#include "puzzle_logic/orientation.h"
#include "puzzle_logic/regions.h"
#include "puzzles/board_puzzle.h"
#include "puzzles/orient_board.h"
#include "puzzles/read_puzzle.h"

#include <QtTest>

#include <algorithm>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// Givens are taken after orienting, so the transforms must leave them alone.
Grid untouchedGivens()
{
    Grid grid{};
    for (int i = 0; i < GridDim; ++i)
        for (int j = 0; j < GridDim; ++j)
            grid[i][j] = 1 + (i * 7 + j) % 9;
    return grid;
}

// The named transform when the orientation uses exactly one; nullptr otherwise.
void (*singleTransform(Orientation orientation))(Board&)
{
    const int used = orientation.transpose + orientation.flipRows + orientation.flipColumns;
    if (used != 1)
        return nullptr;
    return orientation.transpose ? TransposeBoard : orientation.flipRows ? FlipRows : FlipColumns;
}

bool sameGivens(std::vector<Given> a, std::vector<Given> b)
{
    auto order = [](const Given& l, const Given& r) {
        return std::tie(l.row, l.column, l.digit) < std::tie(r.row, r.column, r.digit);
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

}  // namespace

class OrientationTest : public QObject {
    Q_OBJECT

private slots:
    // The pictures are the 5 x 5 puzzle turned by hand: transposed, then mirrored top to
    // bottom, then left to right.
    void orientingThePicturedPuzzle_data()
    {
        QTest::addColumn<Orientation>("orientation");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QStringList>("solution");
        QTest::addColumn<QList<int>>("givens");
        QTest::newRow("as stored") << Orientation{false, false, false}
            << QStringList{"AABCC", "DABBE", "DABEE", "DDFGG", "HFFFI"}
            << QStringList{"23412", "41231", "34123", "21312", "12141"}
            << QList<int>{3, 4, 3, 5, 2, 1};
        QTest::newRow("transposed") << Orientation{true, false, false}
            << QStringList{"ADDDH", "AAADF", "BBBFF", "CBEGF", "CEEGI"}
            << QStringList{"24321", "31412", "42131", "13214", "21321"}
            << QList<int>{4, 3, 3, 2, 5, 1};
        QTest::newRow("rows flipped") << Orientation{false, true, false}
            << QStringList{"HFFFI", "DDFGG", "DABEE", "DABBE", "AABCC"}
            << QStringList{"12141", "21312", "34123", "41231", "23412"}
            << QList<int>{3, 2, 3, 5, 4, 1};
        QTest::newRow("columns flipped") << Orientation{false, false, true}
            << QStringList{"CCBAA", "EBBAD", "EEBAD", "GGFDD", "IFFFH"}
            << QStringList{"21432", "13214", "32143", "21312", "14121"}
            << QList<int>{3, 4, 3, 1, 2, 1};
        QTest::newRow("transposed, rows flipped") << Orientation{true, true, false}
            << QStringList{"CEEGI", "CBEGF", "BBBFF", "AAADF", "ADDDH"}
            << QStringList{"21321", "13214", "42131", "31412", "24321"}
            << QList<int>{4, 3, 3, 2, 1, 1};
        QTest::newRow("transposed, columns flipped") << Orientation{true, false, true}
            << QStringList{"HDDDA", "FDAAA", "FFBBB", "FGEBC", "IGEEC"}
            << QStringList{"12342", "21413", "13124", "41231", "12312"}
            << QList<int>{2, 3, 3, 4, 5, 1};
        QTest::newRow("rows and columns flipped") << Orientation{false, true, true}
            << QStringList{"IFFFH", "GGFDD", "EEBAD", "EBBAD", "CCBAA"}
            << QStringList{"14121", "21312", "32143", "13214", "21432"}
            << QList<int>{3, 2, 3, 1, 4, 1};
        QTest::newRow("all three") << Orientation{true, true, true}
            << QStringList{"IGEEC", "FGEBC", "FFBBB", "FDAAA", "HDDDA"}
            << QStringList{"12312", "41231", "13124", "21413", "12342"}
            << QList<int>{2, 3, 3, 4, 1, 1};
    }

    void orientingThePicturedPuzzle()
    {
        QFETCH(Orientation, orientation);
        QFETCH(QStringList, regions);
        QFETCH(QStringList, solution);
        QFETCH(QList<int>, givens);
        Board expected = boardFromPicture(regions, solution, givens);
        expected.Givens = untouchedGivens();

        Board board = pictured5x5();
        board.Givens = untouchedGivens();
        orientBoard(board, orientation);
        QCOMPARE(boardDifference(board, expected), QString());

        if (const auto transform = singleTransform(orientation)) {
            Board alone = pictured5x5();
            alone.Givens = untouchedGivens();
            transform(alone);
            QCOMPARE(boardDifference(alone, expected), QString());
        }
    }

    void everyOrientationKeepsTheRules_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        const Catalogue& catalogue = builtInCatalogue();
        for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n)
            for (int k = 1; k <= sectionCount(catalogue, n); ++k)
                QTest::newRow(blockHeader(n, k).c_str()) << n << k;
    }

    // The game's board and the tool's puzzle value agree on every orientation.
    void everyOrientationKeepsTheRules()
    {
        QFETCH(int, size);
        QFETCH(int, number);
        const Catalogue& catalogue = builtInCatalogue();
        const Puzzle stored = puzzleOnBoard(readAndOriented(catalogue, size, number, {}));
        QCOMPARE(stored.size, size);
        QVERIFY(!stored.givens.empty());
        const int regions = findRegions(stored).count;
        for (const Orientation orientation : allOrientations()) {
            const QString where = describe(orientation);
            const Board board = readAndOriented(catalogue, size, number, orientation);
            QVERIFY2(dealtBoardFault(board).isEmpty(),
                     qPrintable(where + ": " + dealtBoardFault(board)));
            const Puzzle onBoard = puzzleOnBoard(board);
            QVERIFY2(findRegions(onBoard).count == regions, qPrintable(where));
            const Puzzle turned = orientedPuzzle(stored, orientation);
            QVERIFY2(onBoard.wallRight == turned.wallRight, qPrintable(where));
            QVERIFY2(onBoard.wallBelow == turned.wallBelow, qPrintable(where));
            QVERIFY2(onBoard.solution == turned.solution, qPrintable(where));
            QVERIFY2(sameGivens(onBoard.givens, turned.givens), qPrintable(where));
        }
    }
};

QTEST_APPLESS_MAIN(OrientationTest)
#include "orientation_test.moc"
