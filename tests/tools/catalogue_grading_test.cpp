// The graded solver on hand-made puzzles, each needing one technique that the lower tiers lack.
#include "grade_report.h"
#include "puzzle_logic/grading.h"
#include "printed_blocks.h"
#include "puzzle_logic/regions.h"
#include "puzzle_logic/solver.h"
#include "tool_fixtures.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;
using quimbel::tools::testing::drawnPuzzle;

Q_DECLARE_METATYPE(quimbel::Tier)

class CatalogueGradingTest : public QObject {
    Q_OBJECT

private slots:
    // Each fixture was worked through by hand, round by round:
    // - medium: the one-cell regions' 1s leave a naked 2 at row 3, column 4, and T1 alone runs
    //   dry after three placements, with the 1 of region E left in one cell only (a hidden
    //   single at row 3, column 3). Round 1 places 2, 1 and 1, round 2 three more, round 3
    //   the last eight.
    // - distance: no cell starts with one candidate and no digit with one place; every region
    //   has at most three cells, so subsets cannot apply. Region C's 2 lies in column 2 within
    //   two cells of rows 1 and 4, so neither holds 2; with the other distance eliminations
    //   round 1 places 1, 3 and 2, and four rounds of 3, 4, 6 and 3 cells finish it.
    // - subset: with singles exhausted, region B keeps {4,5} in two cells (row 1, column 3 and
    //   row 2, column 5), a naked pair; no distance elimination applies anywhere. (As a hidden
    //   subset: 1, 2 and 3 fit only into B's other three cells.)
    // - naked singles: the same layout as the trial fixture with six givens; round 1 places
    //   four naked and three hidden singles, round 2 the last cell, and T1 alone gets there.
    // - trial: unique, yet with the 1s of the one-cell regions placed no technique applies.
    // - subset among four open cells: singles stop with regions A and C open in all four
    //   cells each (checked with the counting solver's own singles); distance eliminations
    //   alone do not finish it.
    void tiers_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("solution");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<int>("rounds");      // -1: not worked out by hand
        QTest::addColumn<int>("firstRound");  // -1: not worked out by hand
        QTest::addColumn<int>("trivial");
        QTest::addColumn<bool>("distance");   // T3 applied
        QTest::addColumn<bool>("subsets");    // T4 applied
        QTest::addColumn<int>("singleCellRounds");  // -1: not worked out by hand
        QTest::addColumn<QString>("moments");  // the technique of each stuck point, in order

        QTest::newRow("naked singles only")
            << QStringList{"AABB", "ACDB", "ECDD", "CCDF"}
            << QStringList{"1321", "2413", "1234", "3121"}
            << QStringList{"11=1", "12=2", "32=1", "42=3", "23=2", "33=3"} << Tier::Easy << 2 << 7
            << 8 << false << false << 1 << "";
        QTest::newRow("hidden single needed")
            << QStringList{"ABBB", "ACCD", "ACED", "FEEG"}
            << QStringList{"1213", "3121", "2312", "1231"} << QStringList{} << Tier::Medium << 3
            << 3 << 2 << false << false << 0 << "";
        QTest::newRow("given in a one-cell region counts once")
            << QStringList{"ABBB", "ACCD", "ACED", "FEEG"}
            << QStringList{"1213", "3121", "2312", "1231"} << QStringList{"14=1"} << Tier::Medium
            << 3 << 3 << 2 << false << false << 0 << "";
        QTest::newRow("distance elimination needed")
            << QStringList{"ABBB", "ACDE", "ACDE", "FFDE"}
            << QStringList{"2312", "3121", "1213", "2132"} << QStringList{} << Tier::Hard << 4 << 3
            << 0 << true << false << 0 << "T3";
        // The same fixture transposed (its solution is symmetric): the distances now run
        // along rows.
        QTest::newRow("distance elimination needed, along rows")
            << QStringList{"AAAF", "BCCF", "BDDD", "BEEE"}
            << QStringList{"2312", "3121", "1213", "2132"} << QStringList{} << Tier::Hard << 4 << 3
            << 0 << true << false << 0 << "T3";
        QTest::newRow("subset needed")
            << QStringList{"AABBB", "CADBB", "CCCEE", "FFGEH", "IIEEH"}
            << QStringList{"12513", "23124", "41351", "12132", "21421"}
            << QStringList{"33=3", "53=1"} << Tier::Hard << -1 << -1 << 4 << false << true << -1
            << "T4";
        // Regions A and C are the only ones of four cells, and no region has more, so the
        // subset step that finishes it is a pair among four open cells (k = open - 2).
        QTest::newRow("subset among four open cells")
            << QStringList{"AAAB", "ACDB", "ECDB", "CCDF"}
            << QStringList{"1321", "4213", "1432", "3121"} << QStringList{"42=3"} << Tier::Hard
            << -1 << -1 << 3 << true << true << -1 << "T4";
        QTest::newRow("needs trial")
            << QStringList{"AABB", "ACDB", "ECDD", "CCDF"}
            << QStringList{"1321", "2413", "1234", "3121"} << QStringList{} << Tier::TooHard << 0
            << 0 << 2 << false << false << 0 << "T3";
    }

    void tiers()
    {
        QFETCH(QStringList, picture);
        QFETCH(QStringList, solution);
        QFETCH(QStringList, givens);
        QFETCH(Tier, tier);
        QFETCH(int, rounds);
        QFETCH(int, firstRound);
        QFETCH(int, trivial);
        QFETCH(bool, distance);
        QFETCH(bool, subsets);
        QFETCH(int, singleCellRounds);
        QFETCH(QString, moments);
        const Puzzle puzzle = drawnPuzzle(picture, solution, givens);
        const Regions regions = findRegions(puzzle);
        // The counting solver is a separate piece of code: each fixture has one solution.
        QCOMPARE(Solver(regions).countSolutions(puzzle.givens, 2), 1);

        const Grade grade = gradePuzzle(regions, puzzle.givens);
        QCOMPARE(grade.tier, tier);
        QVERIFY(!grade.contradiction);
        if (rounds >= 0)
            QCOMPARE(grade.rounds, rounds);
        if (firstRound >= 0)
            QCOMPARE(grade.firstRound, firstRound);
        QCOMPARE(grade.trivial, trivial);
        QCOMPARE(grade.open, puzzle.size * puzzle.size - trivial);
        QCOMPARE(grade.distanceSteps > 0, distance);
        QCOMPARE(grade.subsetSteps > 0, subsets);
        if (singleCellRounds >= 0)
            QCOMPARE(grade.singleCellRounds, singleCellRounds);
        QStringList techniques;
        for (const Moment& moment : grade.moments)
            techniques << QString::fromUtf8(techniqueName(moment.technique).data());
        QCOMPARE(techniques.join(' '), moments);
        QCOMPARE(grade.needsSubsets(), moments.contains("T4"));
        // What the run filled agrees with the solution; a finished run filled every cell.
        const int n = puzzle.size;
        int filled = 0;
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                const int digit = grade.filled[cellIndex(n, row, column)];
                if (digit != 0) {
                    QCOMPARE(digit, int(puzzle.solution[row][column]));
                    ++filled;
                }
            }
        QCOMPARE(filled == n * n, tier != Tier::TooHard);
    }

    void clashingGivens()
    {
        const Puzzle puzzle = drawnPuzzle({"ABBB", "ACCD", "ACED", "FEEG"}, {},
                                          {"21=2", "31=2"});
        const Grade grade = gradePuzzle(findRegions(puzzle), puzzle.givens);
        QVERIFY(grade.contradiction);
        QCOMPARE(grade.tier, Tier::TooHard);
    }

    // The printed 5 x 5 block, worked by hand: after the givens and the two one-cell regions'
    // 1s, round 1 places the naked 2s of regions C and G and the hidden singles 3 of B and the
    // 1s of C, F and G: 6 of 21 open cells. Trivial: 4 of 25 cells.
    void report()
    {
        std::string text = "#5\n1\n";
        for (const std::string_view line : printedBlock(5))
            text += std::string(line) + '\n';
        text += "[\n";
        const std::vector<std::string> lines = gradeReport(readCatalogue(text));
        QCOMPARE(lines.size(), std::size_t(2));
        const QString puzzle = QString::fromStdString(lines[0]);
        QVERIFY2(puzzle.startsWith("5-1  easy  rounds "), qPrintable(puzzle));
        QVERIFY2(puzzle.endsWith("  round 1 29%  trivial 16%  givens 2  regions 1x2 2x2 3x1 4x4  "
                                 "single-cell rounds 0  moments 0"),
                 qPrintable(puzzle));
        QCOMPARE(lines[1], std::string("#5: 1 easy, 0 medium, 0 hard, 0 too hard"));
    }

    // One section of hand-made puzzles, one of each tier, as the listing shows them. The
    // figures are those of the rows of tiers_data: e.g. the distance puzzle is stuck before
    // round 1, so its one moment comes after round 0.
    void reportNamesTiersAndMoments()
    {
        ParsedSection section;
        section.size = 4;
        const auto add = [&](const char* header, const Puzzle& puzzle) {
            ParsedBlock block;
            block.header = header;
            block.puzzle = puzzle;
            section.blocks.push_back(block);
        };
        const QStringList layout{"AABB", "ACDB", "ECDD", "CCDF"};
        const QStringList solution{"1321", "2413", "1234", "3121"};
        add("[4-4", drawnPuzzle(layout, solution, {"11=1", "12=2", "32=1", "42=3", "23=2", "33=3"}));
        add("[4-3", drawnPuzzle({"ABBB", "ACCD", "ACED", "FEEG"}, {"1213", "3121", "2312", "1231"}));
        add("[4-2", drawnPuzzle({"ABBB", "ACDE", "ACDE", "FFDE"}, {"2312", "3121", "1213", "2132"}));
        add("[4-1", drawnPuzzle(layout, solution));
        ParsedCatalogue catalogue;
        catalogue.sections.push_back(section);
        const std::vector<std::string> lines = gradeReport(catalogue);
        const std::vector<std::string> expected{
            "4-4  easy  rounds 2  round 1 88%  trivial 50%  givens 6  regions 1x2 3x2 4x2  "
            "single-cell rounds 1  moments 0",
            "4-3  medium  rounds 3  round 1 21%  trivial 13%  givens 0  regions 1x2 2x1 3x4  "
            "single-cell rounds 0  moments 0",
            "4-2  hard  rounds 4  round 1 19%  trivial 0%  givens 0  regions 2x2 3x4  "
            "single-cell rounds 0  moments 1 (T3 after round 0)",
            "4-1  too hard  rounds 0  round 1 0%  trivial 13%  givens 0  regions 1x2 3x2 4x2  "
            "single-cell rounds 0  moments 1 (T3 after round 0)",
            "#4: 1 easy, 1 medium, 1 hard, 1 too hard"};
        QCOMPARE(lines, expected);
    }
};

QTEST_APPLESS_MAIN(CatalogueGradingTest)
#include "catalogue_grading_test.moc"
