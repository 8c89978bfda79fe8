// Orienting the puzzle value: the 5 x 5 puzzle turned by hand into each of its eight orientations.
#include "puzzle_pictures.h"

#include "puzzle_logic/orientation.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::testing;

class OrientationTest : public QObject {
    Q_OBJECT

private slots:
    // The pictures are the 5 x 5 puzzle turned by hand: transposed, then mirrored top to
    // bottom, then left to right. The givens keep their order.
    void orientingThePicturedPuzzle_data()
    {
        QTest::addColumn<Orientation>("orientation");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QStringList>("solution");
        QTest::addColumn<QStringList>("givens");
        QTest::newRow("as stored") << Orientation{false, false, false}
            << QStringList{"AABCC", "DABBE", "DABEE", "DDFGG", "HFFFI"}
            << QStringList{"23412", "41231", "34123", "21312", "12141"}
            << QStringList{"34=3", "52=1"};
        QTest::newRow("transposed") << Orientation{true, false, false}
            << QStringList{"ADDDH", "AAADF", "BBBFF", "CBEGF", "CEEGI"}
            << QStringList{"24321", "31412", "42131", "13214", "21321"}
            << QStringList{"43=3", "25=1"};
        QTest::newRow("rows flipped") << Orientation{false, true, false}
            << QStringList{"HFFFI", "DDFGG", "DABEE", "DABBE", "AABCC"}
            << QStringList{"12141", "21312", "34123", "41231", "23412"}
            << QStringList{"32=3", "54=1"};
        QTest::newRow("columns flipped") << Orientation{false, false, true}
            << QStringList{"CCBAA", "EBBAD", "EEBAD", "GGFDD", "IFFFH"}
            << QStringList{"21432", "13214", "32143", "21312", "14121"}
            << QStringList{"34=3", "12=1"};
        QTest::newRow("transposed, rows flipped") << Orientation{true, true, false}
            << QStringList{"CEEGI", "CBEGF", "BBBFF", "AAADF", "ADDDH"}
            << QStringList{"21321", "13214", "42131", "31412", "24321"}
            << QStringList{"43=3", "21=1"};
        QTest::newRow("transposed, columns flipped") << Orientation{true, false, true}
            << QStringList{"HDDDA", "FDAAA", "FFBBB", "FGEBC", "IGEEC"}
            << QStringList{"12342", "21413", "13124", "41231", "12312"}
            << QStringList{"23=3", "45=1"};
        QTest::newRow("rows and columns flipped") << Orientation{false, true, true}
            << QStringList{"IFFFH", "GGFDD", "EEBAD", "EBBAD", "CCBAA"}
            << QStringList{"14121", "21312", "32143", "13214", "21432"}
            << QStringList{"32=3", "14=1"};
        QTest::newRow("all three") << Orientation{true, true, true}
            << QStringList{"IGEEC", "FGEBC", "FFBBB", "FDAAA", "HDDDA"}
            << QStringList{"12312", "41231", "13124", "21413", "12342"}
            << QStringList{"23=3", "41=1"};
    }

    void orientingThePicturedPuzzle()
    {
        QFETCH(Orientation, orientation);
        QFETCH(QStringList, regions);
        QFETCH(QStringList, solution);
        QFETCH(QStringList, givens);
        Puzzle expected = drawnPuzzle(regions, solution, givens);
        expected.number = 1;
        Puzzle stored = drawn5x5();
        stored.number = 1;
        const Puzzle turned = orientedPuzzle(stored, orientation);
        QCOMPARE(puzzleDifference(turned, expected), QString());
        QCOMPARE(turned.number, 1);
    }
};

QTEST_APPLESS_MAIN(OrientationTest)
#include "orientation_test.moc"
