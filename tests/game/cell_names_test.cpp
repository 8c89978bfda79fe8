// Region letters and the names a screen reader reads for the cells.
#include "game/cell_names.h"

#include <QtTest>

#include "game_support.h"

using namespace quimbel;
using game_test::boardFromMap;
using game_test::FourByFour;
using game_test::regionsOfMap;

Q_DECLARE_METATYPE(quimbel::Cell)

class CellNamesTest : public QObject {
    Q_OBJECT

private slots:
    void regionLetters_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("letters");
        QTest::newRow("first") << 0 << "A";
        QTest::newRow("second") << 1 << "B";
        QTest::newRow("last single") << 25 << "Z";
        QTest::newRow("first double") << 26 << "AA";
        QTest::newRow("second double") << 27 << "AB";
        QTest::newRow("end of the A row") << 51 << "AZ";
        QTest::newRow("start of the B row") << 52 << "BA";
    }

    void regionLetters()
    {
        QFETCH(int, region);
        QFETCH(QString, letters);
        QCOMPARE(QString::fromStdString(regionLetter(region)), letters);
    }

    void regionsAreLetteredInReadingOrderOfTheirFirstCell()
    {
        const Regions regions = regionsOfMap(FourByFour);
        QCOMPARE(regions.count, 5);
        const QStringList expected = {"AABB", "ACCB", "DCEB", "DDEE"};
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 4; ++x)
                QCOMPARE(QString::fromStdString(regionLetter(regionOfCell(regions, {x, y}))),
                         QString(expected[y - 1][x - 1]));
        const int sizes[] = {3, 4, 3, 3, 3};
        for (int r = 0; r < 5; ++r)
            QCOMPARE(regions.cellCount(r), sizes[r]);
    }

    void cellNames_data()
    {
        QTest::addColumn<QStringList>("map");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("entry");  // -1: the solution's digit
        QTest::addColumn<bool>("showCorrect");
        QTest::addColumn<QString>("name");
        const QStringList two = {"ab", "cc"};
        QTest::newRow("empty") << FourByFour << 2 << 3 << 0 << 0 << false
                               << "Zeile 3, Spalte 2, leer, Gebiet C, 3 Felder";
        QTest::newRow("given") << FourByFour << 4 << 1 << 2 << 2 << false
                               << "Zeile 1, Spalte 4, 2, vorgegeben, Gebiet B, 4 Felder";
        QTest::newRow("given while showing correct")
            << FourByFour << 4 << 1 << 2 << 2 << true << "Zeile 1, Spalte 4, 2, vorgegeben, Gebiet B, 4 Felder";
        QTest::newRow("right entry, highlight off")
            << FourByFour << 3 << 4 << 0 << -1 << false << "Zeile 4, Spalte 3, 2, Gebiet E, 3 Felder";
        QTest::newRow("right entry, highlight on")
            << FourByFour << 3 << 4 << 0 << -1 << true << "Zeile 4, Spalte 3, 2, korrekt, Gebiet E, 3 Felder";
        QTest::newRow("wrong entry, highlight on")
            << FourByFour << 3 << 4 << 0 << 3 << true << "Zeile 4, Spalte 3, 3, falsch, Gebiet E, 3 Felder";
        QTest::newRow("wrong entry, highlight off")
            << FourByFour << 3 << 4 << 0 << 3 << false << "Zeile 4, Spalte 3, 3, Gebiet E, 3 Felder";
        QTest::newRow("empty, highlight on")
            << FourByFour << 1 << 4 << 0 << 0 << true << "Zeile 4, Spalte 1, leer, Gebiet D, 3 Felder";
        QTest::newRow("region of one cell") << two << 1 << 1 << 0 << 0 << false
                                            << "Zeile 1, Spalte 1, leer, Gebiet A, 1 Feld";
        QTest::newRow("last region") << two << 2 << 2 << 0 << 1 << false
                                     << "Zeile 2, Spalte 2, 1, Gebiet C, 2 Felder";
    }

    void cellNames()
    {
        QFETCH(QStringList, map);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, given);
        QFETCH(int, entry);
        QFETCH(bool, showCorrect);
        QFETCH(QString, name);
        Board board = boardFromMap(map);
        board.Givens[x][y] = given;
        board.Entries[x][y] = entry < 0 ? board.Solution[x][y] : entry;
        board.ShowCorrect = showCorrect;
        QCOMPARE(QString::fromStdString(cellName(board, regionsOfMap(map), x, y)), name);
    }

    // A whole row's read says each cell's state and letter; only the cursor's
    // cell says its place and its region's size. The cells lie off the diagonal.
    void tableNames_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("entry");  // -1: the solution's digit
        QTest::addColumn<bool>("showCorrect");
        QTest::addColumn<Cell>("cursor");  // (0, 0): the board has no focus
        QTest::addColumn<QString>("name");
        QTest::newRow("empty, brief") << 2 << 3 << 0 << false << Cell{1, 1} << "leer, C";
        QTest::newRow("an entry, brief") << 4 << 2 << 2 << false << Cell{1, 1} << "2, B";
        QTest::newRow("right, brief, with the highlight") << 3 << 4 << -1 << true << Cell{1, 1} << "2, korrekt, E";
        QTest::newRow("wrong, brief, with the highlight") << 3 << 4 << 3 << true << Cell{1, 1} << "3, falsch, E";
        QTest::newRow("the cursor's cell in full") << 4 << 2 << 2 << false << Cell{4, 2}
                                                   << "Zeile 2, Spalte 4, 2, Gebiet B, 4 Felder";
        QTest::newRow("its mirror is brief") << 2 << 4 << 0 << false << Cell{4, 2} << "leer, D";
        QTest::newRow("no cursor: brief") << 4 << 2 << 2 << false << Cell{0, 0} << "2, B";
    }

    void tableNames()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, entry);
        QFETCH(bool, showCorrect);
        QFETCH(Cell, cursor);
        QFETCH(QString, name);
        Board board = boardFromMap(FourByFour);
        board.Entries[x][y] = entry < 0 ? board.Solution[x][y] : entry;
        board.ShowCorrect = showCorrect;
        QCOMPARE(QString::fromStdString(tableCellName(board, regionsOfMap(FourByFour), {x, y}, game_test::cursorOrNone(cursor))), name);
    }

    void aBoardWithoutRegionsNamesNone()
    {
        Board board;
        board.BoardSize = MaxBoardSize;
        QCOMPARE(QString::fromStdString(cellName(board, Regions{}, 10, 10)),
                 QStringLiteral("Zeile 10, Spalte 10, leer"));
    }
};

QTEST_GUILESS_MAIN(CellNamesTest)
#include "cell_names_test.moc"
