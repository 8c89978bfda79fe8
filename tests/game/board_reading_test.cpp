// The texts the board's reading keys say: regions, walls, rows, columns, what is left, refusals.
#include "game/board_reading.h"

#include <QtTest>

#include "game_support.h"

using namespace quimbel;
using game_test::boardFromMap;
using game_test::regionsOfMap;
using game_test::fillCells;
using game_test::FourByFour;

Q_DECLARE_METATYPE(quimbel::Change)
Q_DECLARE_METATYPE(quimbel::Cell)

namespace {

// On FourByFour, whose solution rows are 3123, 1231, 2312, 3123: two givens,
// two wrong entries ((4, 1) and (2, 2)) and one right one ((4, 4)).
const QStringList Played = {
    QStringLiteral("c..2"),
    QStringLiteral(".1.."),
    QStringLiteral("..a."),
    QStringLiteral("...3"),
};

Board playedBoard(const QStringList& map = FourByFour, const QStringList& cells = Played)
{
    Board board = boardFromMap(map);
    fillCells(board, cells);
    return board;
}

// A change as the game makes it, by its fields' names: how it came and what it restored.
enum class Came { ByPlay, ByHint, ByUndo, ByRedo };

Change changeOf(Change::Kind kind, Came came = Came::ByPlay, Cell cell = {})
{
    Change change;
    change.kind = kind;
    change.cell = cell;
    change.byHint = came == Came::ByHint;
    change.restored = came == Came::ByUndo || came == Came::ByRedo;
    change.undone = came == Came::ByUndo;
    return change;
}

Board playedBoard(bool showCorrect)
{
    Board board = playedBoard();
    board.ShowCorrect = showCorrect;
    return board;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

class BoardReadingTest : public QObject {
    Q_OBJECT

private slots:
    void regions_data()
    {
        QTest::addColumn<QStringList>("map");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("reading");
        QTest::newRow("from its first cell, a given first")
            << FourByFour << 1 << 1
            << "Gebiet A, 3 Felder: Zeile 1 Spalte 1 3, Zeile 1 Spalte 2 leer, Zeile 2 Spalte 1 leer";
        QTest::newRow("from its last cell, in reading order")
            << FourByFour << 4 << 3
            << "Gebiet B, 4 Felder: Zeile 1 Spalte 3 leer, Zeile 1 Spalte 4 2, Zeile 2 Spalte 4 leer, "
               "Zeile 3 Spalte 4 leer";
        QTest::newRow("a bend, the cell in the middle")
            << FourByFour << 2 << 3
            << "Gebiet C, 3 Felder: Zeile 2 Spalte 2 1, Zeile 2 Spalte 3 leer, Zeile 3 Spalte 2 leer";
        QTest::newRow("one cell") << QStringList{"ab", "cc"} << 1 << 1 << "Gebiet A, 1 Feld: Zeile 1 Spalte 1 leer";
        QTest::newRow("off the board") << FourByFour << 5 << 1 << "";
    }

    void regions()
    {
        QFETCH(QStringList, map);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, reading);
        const Board board = playedBoard(map, map == FourByFour ? Played : QStringList{});
        QCOMPARE(text(regionReading(board, regionsOfMap(map), x, y)), reading);
    }

    void walls_data()
    {
        QTest::addColumn<QStringList>("map");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("reading");
        QTest::newRow("corner, open to its region") << FourByFour << 1 << 1 << "Rand oben, Rand links";
        QTest::newRow("walls above and left") << FourByFour << 2 << 2 << "Wand oben, Wand links";
        QTest::newRow("three walls, open below") << FourByFour << 3 << 3 << "Wand oben, Wand rechts, Wand links";
        QTest::newRow("wall and frame, in order") << FourByFour << 4 << 4 << "Wand oben, Rand rechts, Rand unten";
        // Cells where a grid read in the other index order gives other walls.
        QTest::newRow("open right, wall below") << FourByFour << 3 << 1 << "Rand oben, Wand unten, Wand links";
        QTest::newRow("open left and below") << FourByFour << 4 << 1 << "Rand oben, Rand rechts";
        QTest::newRow("walls above and right") << FourByFour << 1 << 3 << "Wand oben, Wand rechts, Rand links";
        QTest::newRow("frame right, wall left") << FourByFour << 4 << 2 << "Rand rechts, Wand links";
        QTest::newRow("inside one region") << QStringList{"aaa", "aaa", "aaa"} << 2 << 2 << "keine Wand";
        QTest::newRow("off the board") << FourByFour << 0 << 1 << "";
    }

    void walls()
    {
        QFETCH(QStringList, map);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, reading);
        QCOMPARE(text(wallsReading(boardFromMap(map), x, y)), reading);
    }

    void rowsAndColumns_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("showCorrect");
        QTest::addColumn<QString>("reading");
        QTest::newRow("row 1, given first") << true << 1 << false << "Zeile 1: A 3, A leer, B leer, B 2";
        QTest::newRow("row 3, a given inside") << true << 3 << false << "Zeile 3: D leer, C leer, E 1, B leer";
        QTest::newRow("column 4, top down") << false << 4 << false << "Spalte 4: B 2, B leer, B leer, E 3";
        QTest::newRow("column 2") << false << 2 << false << "Spalte 2: A leer, C 1, C leer, D leer";
        QTest::newRow("row 1, wrong entry with the highlight")
            << true << 1 << true << "Zeile 1: A 3, A leer, B leer, B 2, falsch";
        QTest::newRow("column 4, right entry with the highlight")
            << false << 4 << true << "Spalte 4: B 2, falsch, B leer, B leer, E 3, korrekt";
        QTest::newRow("no row 5") << true << 5 << false << "";
        QTest::newRow("no column 0") << false << 0 << false << "";
    }

    void rowsAndColumns()
    {
        QFETCH(bool, row);
        QFETCH(int, index);
        QFETCH(bool, showCorrect);
        QFETCH(QString, reading);
        const Board board = playedBoard(showCorrect);
        const Regions regions = regionsOfMap(FourByFour);
        QCOMPARE(text(row ? rowReading(board, regions, index) : columnReading(board, regions, index)), reading);
    }

    void progress_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("showCorrect");
        QTest::addColumn<QString>("reading");
        QTest::newRow("wrong entries unsaid without the highlight") << Played << false << "11 Felder leer";
        QTest::newRow("two wrong, with the highlight, in reading order")
            << Played << true << "11 Felder leer, 2 falsch: Zeile 1, Spalte 4; Zeile 2, Spalte 2";
        QTest::newRow("one left, none wrong")
            << QStringList{".123", "1231", "2312", "3123"} << true << "1 Feld leer, nichts falsch";
        QTest::newRow("full, one wrong") << QStringList{"3123", "1231", "2312", "3121"} << true
                                         << "kein Feld leer, 1 falsch: Zeile 4, Spalte 4";
        QTest::newRow("three wrong, every one placed")
            << QStringList{"1111", "....", "....", "...."} << true
            << "12 Felder leer, 3 falsch: Zeile 1, Spalte 1; Zeile 1, Spalte 3; Zeile 1, Spalte 4";
        QTest::newRow("five wrong, the rest counted")
            << QStringList{"1111", "1111", "....", "...."} << true
            << "8 Felder leer, 5 falsch: Zeile 1, Spalte 1; Zeile 1, Spalte 3; Zeile 1, Spalte 4 und 2 weitere";
        QTest::newRow("a given is never wrong")
            << QStringList{"c...", "....", "....", "...."} << true << "15 Felder leer, nichts falsch";
    }

    void progress()
    {
        QFETCH(QStringList, cells);
        QFETCH(bool, showCorrect);
        QFETCH(QString, reading);
        Board board = playedBoard(FourByFour, cells);
        board.ShowCorrect = showCorrect;
        QCOMPARE(text(progressReading(board)), reading);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("map");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("reading");
        const QStringList six(6, QStringLiteral("aaaaaa"));
        QTest::newRow("a digit on a given") << FourByFour << 1 << 1 << 1 << "vorgegeben";
        QTest::newRow("emptying a given") << FourByFour << 3 << 3 << 0 << "vorgegeben";
        QTest::newRow("above the largest at size 4") << FourByFour << 2 << 1 << 4 << "nur 1 bis 3";
        QTest::newRow("above the largest at size 6") << six << 1 << 1 << 5 << "nur 1 bis 4";
        QTest::newRow("the largest is taken") << six << 1 << 1 << 4 << "";
        QTest::newRow("emptying an open cell") << FourByFour << 2 << 2 << 0 << "";
        QTest::newRow("off the board") << FourByFour << 5 << 5 << 1 << "";
    }

    void refusals()
    {
        QFETCH(QStringList, map);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, digit);
        QFETCH(QString, reading);
        const Board board = playedBoard(map, map == FourByFour ? Played : QStringList{});
        QCOMPARE(text(refusalReading(refusalOf(board, {x, y}, digit), board.BoardSize)), reading);
    }

    void edges_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<CursorStep>("step");
        QTest::addColumn<QString>("reading");
        QTest::newRow("left in column 1") << 1 << 3 << CursorStep::Left << "Rand";
        QTest::newRow("up in row 1") << 2 << 1 << CursorStep::Up << "Rand";
        QTest::newRow("right in the last column") << 4 << 2 << CursorStep::Right << "Rand";
        QTest::newRow("down in the last row") << 3 << 4 << CursorStep::Down << "Rand";
        QTest::newRow("Home at the row's start") << 1 << 2 << CursorStep::RowStart << "Rand";
        QTest::newRow("a step that moves") << 2 << 2 << CursorStep::Left << "";
        QTest::newRow("End that moves") << 1 << 1 << CursorStep::RowEnd << "";
    }

    void edges()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(CursorStep, step);
        QFETCH(QString, reading);
        QCOMPARE(text(edgeReading(Cell{x, y}, step, 4)), reading);
    }

    void boardAndHintTexts()
    {
        QCOMPARE(text(boardName(6)), QStringLiteral("Spielbrett 6 mal 6"));
        QCOMPARE(text(boardName(8)), QStringLiteral("Spielbrett 8 mal 8"));
        QCOMPARE(text(boardName(0)), QStringLiteral("Spielbrett"));
        const Board board = playedBoard();
        QCOMPARE(text(hintReading(board, 4, 1)), QStringLiteral("Zeile 1, Spalte 4, 2"));
        QCOMPARE(text(hintReading(board, 4, 4)), QStringLiteral("Zeile 4, Spalte 4, 3"));
    }

    // What each change says, on Played, whose (4, 1) holds a wrong 2 and (2, 2) a wrong 1;
    // the cells lie off the diagonal, so that a place told the wrong way round shows.
    void changes_data()
    {
        using Kind = Change::Kind;
        QTest::addColumn<Change>("change");
        QTest::addColumn<Cell>("cursor");  // (0, 0): the board has no focus
        QTest::addColumn<bool>("showCorrect");
        QTest::addColumn<QString>("reading");
        const Cell noCursor{0, 0};
        const Change typed = changeOf(Kind::Cell, Came::ByPlay, {4, 1});
        const Change hinted = changeOf(Kind::Cell, Came::ByHint, {4, 1});
        const Change undoneCell = changeOf(Kind::Cell, Came::ByUndo, {4, 1});
        const Change redoneCell = changeOf(Kind::Cell, Came::ByRedo, {2, 2});
        QTest::newRow("typed under the cursor") << typed << Cell{4, 1} << false << "2";
        QTest::newRow("typed under the cursor, wrong with the highlight") << typed << Cell{4, 1} << true << "2, falsch";
        QTest::newRow("a cell away from the cursor") << typed << Cell{1, 4} << false << "Zeile 1, Spalte 4, 2";
        QTest::newRow("a cell while the board has no focus") << typed << noCursor << false << "Zeile 1, Spalte 4, 2";
        QTest::newRow("a hint under the cursor") << hinted << Cell{4, 1} << false << "Zeile 1, Spalte 4, 2";
        QTest::newRow("an undo under the cursor")
            << undoneCell << Cell{4, 1} << false << "Rückgängig: Zeile 1, Spalte 4, 2";
        QTest::newRow("a redo elsewhere") << redoneCell << noCursor << true << "Wiederholt: Zeile 2, Spalte 2, 1, falsch";
        QTest::newRow("a deal") << changeOf(Kind::Board) << Cell{1, 1} << false
                                << "Neues Spiel, Spielbrett 4 mal 4, 11 Felder leer";
        QTest::newRow("a deal with the highlight") << changeOf(Kind::Board) << noCursor << true
                                                   << "Neues Spiel, Spielbrett 4 mal 4, 11 Felder leer, 2 falsch";
        QTest::newRow("an undone deal") << changeOf(Kind::Board, Came::ByUndo) << noCursor << false
                                        << "Rückgängig: Spielbrett 4 mal 4, 11 Felder leer";
        QTest::newRow("a redone deal") << changeOf(Kind::Board, Came::ByRedo) << Cell{1, 1} << false
                                       << "Wiederholt: Spielbrett 4 mal 4, 11 Felder leer";
        QTest::newRow("the switch, which its check box says") << changeOf(Kind::Highlight) << noCursor << true << "";
        QTest::newRow("the switch undone") << changeOf(Kind::Highlight, Came::ByUndo) << noCursor << false
                                           << "Rückgängig: korrekte Einträge aus";
        QTest::newRow("the switch redone") << changeOf(Kind::Highlight, Came::ByRedo) << noCursor << true
                                           << "Wiederholt: korrekte Einträge an";
        QTest::newRow("nothing") << Change{} << Cell{1, 1} << false << "";
    }

    void changes()
    {
        QFETCH(Change, change);
        QFETCH(Cell, cursor);
        QFETCH(bool, showCorrect);
        QFETCH(QString, reading);
        QCOMPARE(text(changeReading(playedBoard(showCorrect), change, game_test::cursorOrNone(cursor))), reading);
    }

    void hintRefusals_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("reading");
        QTest::newRow("solved") << QStringList{"3123", "1231", "2312", "3123"} << "gelöst";
        QTest::newRow("one empty left") << QStringList{"3123", "1231", "2312", "312."} << "nur noch ein Feld offen";
        QTest::newRow("one wrong left") << QStringList{"3123", "1231", "2312", "3121"} << "nur noch ein Feld offen";
        QTest::newRow("two left: a hint is given") << QStringList{"3123", "1231", "2312", "31.."} << "";
    }

    void hintRefusals()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, reading);
        QCOMPARE(text(hintRefusalReading(playedBoard(FourByFour, cells))), reading);
    }
};

QTEST_GUILESS_MAIN(BoardReadingTest)
#include "board_reading_test.moc"
