// The pacing rules, the search for a given to spare, and how alike two puzzles are.
#include "fairness.h"
#include "puzzle_logic/grading.h"
#include "likeness.h"
#include "puzzle_logic/regions.h"
#include "tool_fixtures.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;
using quimbel::tools::testing::drawnPuzzle;

// Holds the pacing limits, the search for a spare given and the two likeness measures to values
// worked out on small drawn boards. Qt runs each _data slot first and then the slot of the same
// name once per row, so column names and types must match the QFETCH lines. Pacing gets a Grade
// filled in by hand, which lets a row sit exactly on a limit, while the spare-given test grades a
// real fixture. The likeness tests measure each pair in both orders. Tier is declared as a
// meta-type because test columns carry it.
Q_DECLARE_METATYPE(quimbel::Tier)

namespace {

// A 6 x 6 or 8 x 8 layout whose top row starts with `singles` one-cell regions; the rest is
// one region, which is all that pacing looks at.
QStringList layoutWithSingles(int n, int singles)
{
    QStringList picture;
    QString top;
    // Each one-cell region has a lower-case letter of its own, so neighbours in the row stay
    // separate, and none can merge with the capital Z. With `singles` equal to n the whole top row
    // is one-cell regions and Z starts in the second row.
    for (int column = 0; column < n; ++column)
        top += column < singles ? QChar('a' + column) : QChar('Z');
    picture << top;
    for (int row = 1; row < n; ++row)
        picture << QString(n, QChar('Z'));
    return picture;
}

// Keeps the order of the faults, so comparing the result with an expected list pins both the
// wording and the order in which the rules report.
QStringList messages(const std::vector<std::string>& faults)
{
    QStringList list;
    for (const std::string& fault : faults)
        list << QString::fromStdString(fault);
    return list;
}

}  // namespace

class CatalogueFairnessTest : public QObject {
    Q_OBJECT

private slots:
    // Each limit at its edge: the last value allowed, then the first one too many (or, for the
    // floors, too few).
    void pacing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("singles");
        QTest::addColumn<int>("trivial");
        QTest::addColumn<int>("firstRound");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("singleCellRounds");
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<QList<int>>("moments");  // the round after which each comes
        // 4 of 36 cells is 11.1% against 12%, 7 of 36 is 19.4% against 20%, and 5 of the 29 open
        // cells is 17.2% against 20%. One more of any of the three would break its limit.
        QTest::newRow("all at their limits") << 6 << 4 << 7 << 5 << 6 << QStringList{}
            << 0 << Tier::Medium << QList<int>{};
        QTest::newRow("five one-cell regions at 6") << 6 << 5 << 7 << 5 << 6
            << QStringList{"5 one-cell regions; at most 12% of the 36 cells may be"}
            << 0 << Tier::Medium << QList<int>{};
        QTest::newRow("eight trivial cells at 6") << 6 << 4 << 8 << 5 << 6
            << QStringList{"8 trivial cells (givens and one-cell regions); at most 20% of the 36 "
                           "cells may be"}
            << 0 << Tier::Medium << QList<int>{};
        // The limit on trivial cells depends on the size: 30% of 64 is 19.2, so 19 pass here,
        // where size 6 allows only 20%. The first round places 9 of 45 open cells, exactly 20%,
        // which shows that the limit itself is allowed.
        QTest::newRow("nineteen trivial cells at 8") << 8 << 7 << 19 << 9 << 8 << QStringList{}
            << 0 << Tier::Medium << QList<int>{};
        // With 20 trivial cells only 44 are open, and a first round of 9 would be 20.5%. It is
        // lowered to 8 (18.2%) so that the trivial cells are the only fault.
        QTest::newRow("twenty trivial cells at 8") << 8 << 7 << 20 << 8 << 8
            << QStringList{"20 trivial cells (givens and one-cell regions); at most 30% of the 64 "
                           "cells may be"}
            << 0 << Tier::Medium << QList<int>{};
        // Trivial is 6 here so that 30 cells are open and the limit is a whole number: 6 would be
        // exactly 20%, 7 is 23.3%.
        QTest::newRow("first round too big") << 6 << 4 << 6 << 7 << 6
            << QStringList{"the first round places 7 of 30 open cells; at most 20% may fall at once"}
            << 0 << Tier::Medium << QList<int>{};
        QTest::newRow("too few rounds") << 6 << 4 << 7 << 5 << 5
            << QStringList{"solved in 5 rounds; at least 6 are needed at size 6"}
            << 0 << Tier::Medium << QList<int>{};
        // No fault hides another: all four are reported, in this order. The open cells follow from
        // the trivial ones, 36 - 9 = 27, and 6 of 27 is 22.2%.
        QTest::newRow("everything at once") << 6 << 6 << 9 << 6 << 3
            << QStringList{"6 one-cell regions; at most 12% of the 36 cells may be",
                           "9 trivial cells (givens and one-cell regions); at most 20% of the 36 "
                           "cells may be",
                           "the first round places 6 of 27 open cells; at most 20% may fall at once",
                           "solved in 3 rounds; at least 6 are needed at size 6"}
            << 0 << Tier::Medium << QList<int>{};
        // The first round also has a floor, which depends on the size: 2 cells pass at size 6,
        // while the row for size 8 below fails with the same 2.
        QTest::newRow("first round of two at 6") << 6 << 4 << 7 << 2 << 6 << QStringList{} << 0
            << Tier::Medium << QList<int>{};
        QTest::newRow("first round of one at 6") << 6 << 4 << 7 << 1 << 6
            << QStringList{"the first round places 1 cell; at least 2 must fall at once at size 6"}
            << 0 << Tier::Medium << QList<int>{};
        QTest::newRow("first round of three at 7") << 7 << 4 << 9 << 3 << 7 << QStringList{} << 0
            << Tier::Medium << QList<int>{};
        QTest::newRow("first round of two at 8") << 8 << 7 << 19 << 2 << 8
            << QStringList{"the first round places 2 cells; at least 3 must fall at once at size 8"}
            << 0 << Tier::Medium << QList<int>{};
        // 2 of 8 rounds is exactly a quarter and passes; 3 of 10 in the next row is 30%. The
        // rounds are raised above 6 so that the floor on rounds stays out of the way.
        QTest::newRow("a quarter of the rounds with one cell") << 6 << 4 << 7 << 5 << 8
            << QStringList{} << 2 << Tier::Medium << QList<int>{};
        QTest::newRow("more than a quarter with one cell") << 6 << 4 << 7 << 5 << 10
            << QStringList{"3 of 10 rounds place a single cell; at most a quarter may"} << 3
            << Tier::Medium << QList<int>{};
        // Only the rows with tier Hard list moments. The medium rows have none and expect no fault
        // for it, so the demand for two moments is made of hard puzzles alone.
        QTest::newRow("hard with two moments") << 6 << 4 << 7 << 5 << 6 << QStringList{} << 0
            << Tier::Hard << QList<int>{2, 4};
        QTest::newRow("hard with one moment") << 6 << 4 << 7 << 5 << 6
            << QStringList{"hard, but its solve gets stuck 1 time; a hard puzzle needs at least 2 "
                           "moments that distance elimination or subsets resolve"}
            << 0 << Tier::Hard << QList<int>{3};
        // Two moments satisfy the count for a hard puzzle, so the only fault left is that the
        // first comes after round 0, before anything was placed.
        QTest::newRow("stuck at the start") << 6 << 4 << 7 << 5 << 6
            << QStringList{"the solve is stuck before its first round; a puzzle opens with singles"}
            << 0 << Tier::Hard << QList<int>{0, 3};
    }

    void pacing()
    {
        QFETCH(int, size);
        QFETCH(int, singles);
        QFETCH(int, trivial);
        QFETCH(int, firstRound);
        QFETCH(int, rounds);
        QFETCH(QStringList, expected);
        QFETCH(int, singleCellRounds);
        QFETCH(Tier, tier);
        QFETCH(QList<int>, moments);
        // Only the region layout of this puzzle matters. It has no givens to match `trivial`, and
        // it is never graded.
        const Puzzle puzzle = drawnPuzzle(layoutWithSingles(size, singles));
        Grade grade;
        grade.tier = tier;
        grade.singleCellRounds = singleCellRounds;
        for (const int afterRound : moments)
            grade.moments.push_back({afterRound, Technique::Distance});
        grade.trivial = trivial;
        // Derived rather than given as a column, so that a row cannot contradict itself: size 6
        // with 7 trivial cells leaves 29 open.
        grade.open = size * size - trivial;
        grade.firstRound = firstRound;
        grade.rounds = rounds;
        // The whole list is compared, so a missing fault, an extra one and a changed order all
        // fail.
        QCOMPARE(messages(pacingFaults(puzzle, findRegions(puzzle), grade)), expected);
    }

    // The distance fixture of the grading test needs no given at all. One given that leaves it
    // hard can go; one that makes it easier is needed for that tier.
    void givenToSpare_data()
    {
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<int>("spare");
        // Givens are written column, row, digit: 21=3 is the 3 in column 2 of row 1. Without it
        // the board is the one of the last row, still hard, so index 0 is spare.
        QTest::newRow("given that changes nothing") << QStringList{"21=3"} << Tier::Hard << 0;
        // Taking this given away leaves the hard board without givens, which is no longer easy, so
        // the given must stay.
        QTest::newRow("given that makes it easy") << QStringList{"22=1"} << Tier::Easy << -1;
        // The answer is an index into the givens. Dropping 22=1 leaves the hard board of the first
        // row; dropping 21=3 leaves the easy one of the second, so index 1 is the spare.
        QTest::newRow("second of two") << QStringList{"22=1", "21=3"} << Tier::Easy << 1;
        QTest::newRow("no givens") << QStringList{} << Tier::Hard << -1;
    }

    void givenToSpare()
    {
        QFETCH(QStringList, givens);
        QFETCH(Tier, tier);
        QFETCH(int, spare);
        const Puzzle puzzle = drawnPuzzle({"ABBB", "ACDE", "ACDE", "FFDE"},
                                          {"2312", "3121", "1213", "2132"}, givens);
        const Regions regions = findRegions(puzzle);
        // Confirms the tier of the full set of givens first. Otherwise a wrong tier in the table
        // would look like a mistake in the search.
        QCOMPARE(gradePuzzle(regions, puzzle.givens).tier, tier);
        QCOMPARE(redundantGiven(puzzle, regions, tier), spare);
    }

    // At the least number of givens of a catalogue size, none is looked for.
    void noSpareAtTheLeast()
    {
        Puzzle puzzle = drawnPuzzle(layoutWithSingles(6, 0));
        puzzle.givens = {{0, 0, 1}, {1, 0, 1}};  // two givens: the least at size 6
        QCOMPARE(redundantGiven(puzzle, findRegions(puzzle), Tier::TooHard), -1);
    }

    void wallDifference_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<int>("differ");
        QTest::addColumn<bool>("enough");  // at least 30% of 24 places
        // A 4 x 4 board has 12 places for a wall between columns and 12 between rows. Quarters
        // fill 4 of each.
        const QStringList quarters{"AABB", "AABB", "CCDD", "CCDD"};
        QTest::newRow("same layout") << quarters << quarters << 0 << false;
        QTest::newRow("one half wall missing")
            << quarters << QStringList{"AAAA", "AAAA", "CCDD", "CCDD"} << 2 << false;
        QTest::newRow("mirrored")
            << QStringList{"AABC", "ADBC", "EDDC", "EEDC"}
            << QStringList{"CBAA", "CBDA", "CDDE", "CDEE"} << 0 << false;
        QTest::newRow("turned a quarter")
            << QStringList{"AABC", "ADBC", "EDDC", "EEDC"}
            << QStringList{"EEAA", "EDDA", "DDBB", "CCCC"} << 0 << false;
        // Stripes have all 12 walls between columns and none between rows. Against quarters, 8
        // differ between columns and 4 between rows. The 12 are half of the 24 places, well over
        // the 7.2 that 30% asks for.
        QTest::newRow("stripes against quarters")
            << quarters << QStringList{"ABCD", "ABCD", "ABCD", "ABCD"} << 12 << true;
    }

    void wallDifference()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(int, differ);
        QFETCH(bool, enough);
        const Regions first = findRegions(drawnPuzzle(a));
        const Regions second = findRegions(drawnPuzzle(b));
        // The full qualification is needed: inside this slot the plain name would find the slot
        // itself, not the function under test.
        QCOMPARE(quimbel::tools::wallDifference(first, second), differ);
        QCOMPARE(quimbel::tools::wallDifference(second, first), differ);
        QCOMPARE(wallsDifferEnough(first, second), enough);
    }

    // Against a board of 1s, a board agrees in its 1s whatever the orientation; the limit is
    // 60% of 16 cells, so 9 may agree and 10 may not.
    void solutionAgreement_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<int>("agree");
        QTest::addColumn<bool>("enough");  // at most 60% agree
        const QStringList ones{"1111", "1111", "1111", "1111"};
        const QStringList rows{"1223", "3411", "2134", "4312"};
        // The digits of `rows` have no symmetry, so the turned and mirrored rows reach 16 only if
        // the measure tries that orientation.
        QTest::newRow("same solution") << rows << rows << 16 << false;
        QTest::newRow("mirrored") << rows << QStringList{"3221", "1143", "4312", "2134"} << 16
                                  << false;
        QTest::newRow("turned a quarter") << rows << QStringList{"4231", "3142", "1312", "2413"}
                                          << 16 << false;
        QTest::newRow("ten of sixteen") << QStringList{"2211", "2211", "2211", "1111"} << ones
                                        << 10 << false;
        QTest::newRow("nine of sixteen") << QStringList{"2221", "2211", "2211", "1111"} << ones
                                         << 9 << true;
    }

    void solutionAgreement()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(int, agree);
        QFETCH(bool, enough);
        // One region covers both boards, so the pairs differ in their digits alone. These
        // solutions repeat digits within the region, so they serve for comparing only.
        const QStringList layout{"AAAA", "AAAA", "AAAA", "AAAA"};
        const Puzzle first = drawnPuzzle(layout, a);
        const Puzzle second = drawnPuzzle(layout, b);
        QCOMPARE(quimbel::tools::solutionAgreement(first, second), agree);
        QCOMPARE(quimbel::tools::solutionAgreement(second, first), agree);
        QCOMPARE(solutionsDifferEnough(first, second), enough);
    }
};

// Runs the slots without an application object, so none of them may rely on an event loop. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(CatalogueFairnessTest)
#include "catalogue_fairness_test.moc"
