// The pacing rules, the search for a given to spare, and how alike two layouts are.
#include "fairness.h"
#include "puzzle_logic/grading.h"
#include "likeness.h"
#include "puzzle_logic/regions.h"
#include "tool_fixtures.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;
using quimbel::tools::testing::drawnPuzzle;

Q_DECLARE_METATYPE(quimbel::Tier)

namespace {

// A 6 x 6 or 8 x 8 layout whose top row starts with `singles` one-cell regions; the rest is
// one region, which is all that pacing looks at.
QStringList layoutWithSingles(int n, int singles)
{
    QStringList picture;
    QString top;
    for (int column = 0; column < n; ++column)
        top += column < singles ? QChar('a' + column) : QChar('Z');
    picture << top;
    for (int row = 1; row < n; ++row)
        picture << QString(n, QChar('Z'));
    return picture;
}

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
    // Each limit at its edge: the last value allowed, then the first one too many.
    void pacing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("singles");
        QTest::addColumn<int>("trivial");
        QTest::addColumn<int>("firstRound");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all at their limits") << 6 << 4 << 7 << 5 << 6 << QStringList{};
        QTest::newRow("five one-cell regions at 6") << 6 << 5 << 7 << 5 << 6
            << QStringList{"5 one-cell regions; at most 12% of the 36 cells may be"};
        QTest::newRow("eight trivial cells at 6") << 6 << 4 << 8 << 5 << 6
            << QStringList{"8 trivial cells (givens and one-cell regions); at most 20% of the 36 "
                           "cells may be"};
        QTest::newRow("nineteen trivial cells at 8") << 8 << 7 << 19 << 9 << 8 << QStringList{};
        QTest::newRow("twenty trivial cells at 8") << 8 << 7 << 20 << 8 << 8
            << QStringList{"20 trivial cells (givens and one-cell regions); at most 30% of the 64 "
                           "cells may be"};
        QTest::newRow("first round too big") << 6 << 4 << 6 << 7 << 6
            << QStringList{"the first round places 7 of 30 open cells; at most 20% may fall at once"};
        QTest::newRow("too few rounds") << 6 << 4 << 7 << 5 << 5
            << QStringList{"solved in 5 rounds; at least 6 are needed at size 6"};
        QTest::newRow("everything at once") << 6 << 6 << 9 << 6 << 3
            << QStringList{"6 one-cell regions; at most 12% of the 36 cells may be",
                           "9 trivial cells (givens and one-cell regions); at most 20% of the 36 "
                           "cells may be",
                           "the first round places 6 of 27 open cells; at most 20% may fall at once",
                           "solved in 3 rounds; at least 6 are needed at size 6"};
    }

    void pacing()
    {
        QFETCH(int, size);
        QFETCH(int, singles);
        QFETCH(int, trivial);
        QFETCH(int, firstRound);
        QFETCH(int, rounds);
        QFETCH(QStringList, expected);
        const Puzzle puzzle = drawnPuzzle(layoutWithSingles(size, singles));
        Grade grade;
        grade.tier = Tier::Medium;
        grade.trivial = trivial;
        grade.open = size * size - trivial;
        grade.firstRound = firstRound;
        grade.rounds = rounds;
        QCOMPARE(messages(pacingFaults(puzzle, findRegions(puzzle), grade)), expected);
    }

    // The distance fixture of the grading test needs no given at all. One given that leaves it
    // hard can go; one that makes it easier is needed for that tier.
    void givenToSpare_data()
    {
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<int>("spare");
        QTest::newRow("given that changes nothing") << QStringList{"21=3"} << Tier::Hard << 0;
        QTest::newRow("given that makes it easy") << QStringList{"22=1"} << Tier::Easy << -1;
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
        QTest::addColumn<bool>("enough");  // at least 25% of 24 places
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
        QCOMPARE(quimbel::tools::wallDifference(first, second), differ);
        QCOMPARE(quimbel::tools::wallDifference(second, first), differ);
        QCOMPARE(wallsDifferEnough(first, second), enough);
    }
};

QTEST_APPLESS_MAIN(CatalogueFairnessTest)
#include "catalogue_fairness_test.moc"
