// The puzzle library's rules check: the distance rule at its edge, and what each broken rule reports.
#include "puzzle_pictures.h"

#include "puzzle_logic/regions.h"
#include "puzzle_logic/rules.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// Checks the pair rule in quimbel::clash and the full list of breaks from quimbel::ruleBreaks. A
// test row gives pictures of regions and digits; drawnPuzzle turns them into a Puzzle, findRegions
// works out its regions, and describeBreak writes each break as text. The lists are compared
// whole, so an extra break, a missing one or a changed order all fail. Rows of the main table
// start from this picture and the digits below, with at most one thing altered.
const QStringList Regions5{"AABCC", "DABBE", "DABEE", "DDFGG", "HFFFI"};
const QStringList Solution5{"23412", "41231", "34123", "21312", "12141"};

QString kindName(RuleBreak::Kind kind)
{
    using Kind = RuleBreak::Kind;
    // With no default case, a compiler that checks enum switches can point out a kind added later;
    // until it has a case, it reads as "?".
    switch (kind) {
    case Kind::RegionTooLarge: return "region too large";
    case Kind::DigitOutOfRegion: return "digit out of region";
    case Kind::DigitRepeated: return "digit repeated";
    case Kind::WallInsideRegion: return "wall inside region";
    case Kind::DigitsTooClose: return "too close";
    case Kind::GivenRepeated: return "given repeated";
    case Kind::GivenDiffers: return "given differs";
    }
    return "?";
}

// "too close 3,1 after 1,1 digit 3": kind, cell (column,row from 0), the other cell, digit.
QString describeBreak(const RuleBreak& broken)
{
    QString text = QString("%1 %2,%3").arg(kindName(broken.kind)).arg(broken.column).arg(broken.row);
    // The extra fields are written just for the kinds that use them, so the expected texts don't
    // depend on what the others hold.
    if (broken.kind == RuleBreak::Kind::DigitsTooClose)
        text += QString(" after %1,%2").arg(broken.otherColumn).arg(broken.otherRow);
    if (broken.kind == RuleBreak::Kind::GivenRepeated)
        text += QString(" given %1 repeats %2").arg(broken.given).arg(broken.earlierGiven);
    if (broken.kind == RuleBreak::Kind::GivenDiffers)
        text += QString(" given %1").arg(broken.given);
    return text + QString(" digit %1").arg(broken.digit);
}

}  // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void clash_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<bool>("clashes");
        QTest::newRow("1s side by side") << 1 << 0 << 1 << true;
        QTest::newRow("1s one cell apart") << 1 << 0 << 2 << false;
        // Equal digits clash up to a distance of the digit itself: 2s at 3 and 5 are 2 apart and
        // clash, at 3 and 6 they are 3 apart and don't.
        QTest::newRow("2s at distance 2") << 2 << 3 << 5 << true;
        QTest::newRow("2s at distance 3") << 2 << 3 << 6 << false;
        QTest::newRow("4s at distance 4") << 4 << 0 << 4 << true;
        QTest::newRow("4s at distance 5") << 4 << 0 << 5 << false;
        // The order of the positions must not matter: 6 and 3 are 3 apart, though 3 - 6 is
        // negative.
        QTest::newRow("later position first") << 3 << 6 << 3 << true;
        QTest::newRow("later position first, apart") << 3 << 7 << 3 << false;
    }

    void clash()
    {
        QFETCH(int, digit);
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(bool, clashes);
        // The slot hides the library function of the same name, so the call has to be qualified.
        QCOMPARE(quimbel::clash(digit, i, j), clashes);
    }

    // The 5 x 5 puzzle with one thing changed; expected breaks in the order they are reported.
    void ruleBreaks_data()
    {
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QStringList>("solution");
        QTest::addColumn<QStringList>("givens");  // in file order
        QTest::addColumn<QStringList>("breaks");
        QTest::newRow("sound") << Regions5 << Solution5 << QStringList{"34=3", "52=1"}
                               << QStringList{};
        // Swapping the first two digits keeps region A at 1 to 4, so only the distance rule
        // breaks: column 0 reads 3, 4, 3.
        QTest::newRow("3s two apart in a column")
            << Regions5 << QStringList{"32412", "41231", "34123", "21312", "12141"} << QStringList{}
            << QStringList{"too close 0,2 after 0,0 digit 3"};
        // The changed 3 breaks three rules at once, which pins the order: region first, then along
        // the row, then down the column.
        QTest::newRow("3 twice in a region")
            << Regions5 << QStringList{"23412", "43231", "34123", "21312", "12141"} << QStringList{}
            << QStringList{"digit repeated 1,1 digit 3", "too close 3,1 after 1,1 digit 3",
                           "too close 1,1 after 1,0 digit 3"};
        QTest::newRow("2 in a one-cell region")
            << Regions5 << QStringList{"23412", "41231", "34123", "21312", "12142"} << QStringList{}
            << QStringList{"digit out of region 4,4 digit 2", "too close 4,4 after 4,3 digit 2"};
        QTest::newRow("0 in a region")
            << Regions5 << QStringList{"23412", "41231", "34123", "21312", "02141"} << QStringList{}
            << QStringList{"digit out of region 0,4 digit 0"};
        // Cell 0,4 joins region D, which then has five cells and two 1s. One break is expected, at
        // the region's first cell with the cell count as its digit; the repeated 1 is not
        // reported.
        QTest::newRow("five cells in a region")
            << QStringList{"AABCC", "DABBE", "DABEE", "DDFGG", "DFFFI"} << Solution5 << QStringList{}
            << QStringList{"region too large 0,1 digit 5"};
        // Givens are written column then row from 1, but breaks count cells and givens from 0. So
        // "11=3" is given 1 at cell 0,0, where the solution has 2.
        QTest::newRow("a given twice, one that differs")
            << Regions5 << Solution5 << QStringList{"34=3", "11=3", "34=3"}
            << QStringList{"given differs 0,0 given 1 digit 3", "given repeated 2,3 given 2 repeats 0 digit 3"};
    }

    void ruleBreaks()
    {
        QFETCH(QStringList, regions);
        QFETCH(QStringList, solution);
        QFETCH(QStringList, givens);
        QFETCH(QStringList, breaks);
        const Puzzle puzzle = drawnPuzzle(regions, solution, givens);
        QStringList found;
        for (const RuleBreak& broken : quimbel::ruleBreaks(puzzle, findRegions(puzzle)))
            found << describeBreak(broken);
        QCOMPARE(found, breaks);
    }

    // Region A holds a square of four cells, so a wall can stand inside it without cutting it.
    void aWallInsideARegion()
    {
        Puzzle puzzle = drawnPuzzle({"AABCC", "AABBE", "DDBEE", "DDFGG", "HFFFI"}, Solution5);
        // The picture has to be sound first, so that the break found below can come from the wall
        // alone.
        QVERIFY(quimbel::ruleBreaks(puzzle, findRegions(puzzle)).empty());
        // Cells 0,0 and 1,0 stay joined through the two cells below them, so findRegions still
        // sees one region. The break names no digit and reports 0.
        puzzle.wallRight[0][0] = true;
        QStringList found;
        for (const RuleBreak& broken : quimbel::ruleBreaks(puzzle, findRegions(puzzle)))
            found << describeBreak(broken);
        QCOMPARE(found, QStringList{"wall inside region 0,0 digit 0"});
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules_test.moc"
