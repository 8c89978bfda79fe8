// The three orientation transforms alone, and every orientation of every block keeping the rules.
#include "puzzle_fixtures.h"

#include "puzzles/deal.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

enum class Transform { Transpose, FlipRows, FlipColumns };

void apply(Transform transform, Board& board)
{
    switch (transform) {
    case Transform::Transpose: TransposeBoard(board); break;
    case Transform::FlipRows: FlipRows(board); break;
    case Transform::FlipColumns: FlipColumns(board); break;
    }
}

// Givens are taken after orienting, so the transforms must leave them alone.
Grid untouchedGivens()
{
    Grid grid{};
    for (int i = 0; i < GridDim; ++i)
        for (int j = 0; j < GridDim; ++j)
            grid[i][j] = 1 + (i * 7 + j) % 9;
    return grid;
}

int givenCount(const Board& board)
{
    int count = 0;
    for (const auto& column : board.Givens)
        for (const int given : column)
            count += given != 0;
    return count;
}

}  // namespace

Q_DECLARE_METATYPE(Transform)

class OrientationTest : public QObject {
    Q_OBJECT

private slots:
    void singleTransform_data()
    {
        QTest::addColumn<Transform>("transform");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QStringList>("solution");
        QTest::addColumn<QList<int>>("givens");
        QTest::newRow("transpose") << Transform::Transpose
            << QStringList{"ADDDH", "AAADF", "BBBFF", "CBEGF", "CEEGI"}
            << QStringList{"24321", "31412", "42131", "13214", "21321"}
            << QList<int>{4, 3, 3, 2, 5, 1};
        QTest::newRow("flip rows") << Transform::FlipRows
            << QStringList{"HFFFI", "DDFGG", "DABEE", "DABBE", "AABCC"}
            << QStringList{"12141", "21312", "34123", "41231", "23412"}
            << QList<int>{3, 2, 3, 5, 4, 1};
        QTest::newRow("flip columns") << Transform::FlipColumns
            << QStringList{"CCBAA", "EBBAD", "EEBAD", "GGFDD", "IFFFH"}
            << QStringList{"21432", "13214", "32143", "21312", "14121"}
            << QList<int>{3, 4, 3, 1, 2, 1};
    }

    void singleTransform()
    {
        QFETCH(Transform, transform);
        QFETCH(QStringList, regions);
        QFETCH(QStringList, solution);
        QFETCH(QList<int>, givens);
        Board board = pictured5x5();
        board.Givens = untouchedGivens();
        apply(transform, board);
        Board expected = boardFromPicture(regions, solution, givens);
        expected.Givens = untouchedGivens();
        QCOMPARE(boardDifference(board, expected), QString());
    }

    void everyOrientationKeepsTheRules_data()
    {
        QTest::addColumn<Catalogue>("block");
        QTest::addColumn<int>("size");
        Catalogue printed = printedSection5();
        printed.erase(printed.begin(), printed.begin() + 2);
        printed.pop_back();
        QTest::newRow("5x5 as printed") << printed << 5;
        const Catalogue& catalogue = builtInCatalogue();
        for (const auto& [n, k] : blocksIn(catalogue))
            QTest::newRow(blockHeader(n, k).c_str()) << blockLines(catalogue, n, k) << n;
    }

    void everyOrientationKeepsTheRules()
    {
        QFETCH(Catalogue, block);
        QFETCH(int, size);
        const Catalogue catalogue = oneBlockCatalogue(block, size);
        std::size_t regions = 0;
        int givens = 0;
        for (const Orientation orientation : allOrientations()) {
            Board board;
            board.LastPuzzle = -1;
            RandomSource random = randomFor(orientation, 1, -1);
            QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::Dealt);
            const QString where = describe(orientation);
            QVERIFY2(dealtBoardFault(board).isEmpty(),
                     qPrintable(where + ": " + dealtBoardFault(board)));
            if (regions == 0) {
                regions = regionsOf(board).size();
                givens = givenCount(board);
            }
            QVERIFY2(regionsOf(board).size() == regions, qPrintable(where));
            QVERIFY2(givenCount(board) == givens, qPrintable(where));
        }
        QVERIFY(givens > 0);
    }
};

QTEST_APPLESS_MAIN(OrientationTest)
#include "orientation_test.moc"
