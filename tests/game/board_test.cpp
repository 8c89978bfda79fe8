// The largest digit of the click cycle. Clearing the board and the givens snapshot are proven
// where the game uses them: placing a puzzle over a played board, and dealing.
#include "game/board.h"

#include <QtTest>

using namespace quimbel;

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void maxDigit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("largest");
        QTest::newRow("5") << 5 << 4;
        QTest::newRow("6") << 6 << 4;
        QTest::newRow("7") << 7 << 5;
        QTest::newRow("8") << 8 << 7;
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("9") << 9 << 8;
        QTest::newRow("10") << 10 << 9;
    }

    void maxDigit()
    {
        QFETCH(int, size);
        QFETCH(int, largest);
        QCOMPARE(MaxDigit(size), largest);
    }
};

QTEST_APPLESS_MAIN(BoardTest)
#include "board_test.moc"
