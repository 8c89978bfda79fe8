// The generator: a seed fixes the block, and what it makes keeps every rule at the aimed tier.
#include "block_writer.h"
#include "catalogue_reader.h"
#include "puzzle_logic/format.h"
#include "fairness.h"
#include "generator.h"
#include "likeness.h"
#include "printed_blocks.h"
#include "region_mix.h"
#include "puzzle_logic/grading.h"
#include "puzzle_logic/regions.h"
#include "rules.h"
#include "puzzle_logic/solver.h"

#include <QtTest>

#include <map>

using namespace quimbel;
using namespace quimbel::tools;

Q_DECLARE_METATYPE(quimbel::Tier)

namespace {

std::vector<std::string> generatedLines(int size, Aim aim, unsigned seed)
{
    quimbel::RandomSource random(seed);
    std::optional<Puzzle> puzzle = generatePuzzle(size, aim, random);
    if (!puzzle)
        return {};
    puzzle->number = 1;
    return blockLines(*puzzle);
}

}  // namespace

class CatalogueGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void sizesTiersAndSeeds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("subsets");
        for (int size = FirstCatalogueSize; size <= LastCatalogueSize; ++size) {
            for (const Tier tier : {Tier::Easy, Tier::Medium, Tier::Hard})
                for (unsigned seed : {1u, 77u, 4000000000u})
                    QTest::addRow("%d %s/%u", size, tierName(tier).data(), seed)
                        << size << tier << seed << false;
            // The sizes whose sections ask for such a puzzle; smaller boards seldom need subsets.
            if (size < 7)
                continue;
            for (unsigned seed : {1u, 77u})
                QTest::addRow("%d hard with subsets/%u", size, seed)
                    << size << Tier::Hard << seed << true;
        }
    }

    void sameSeedSameBlock_data() { sizesTiersAndSeeds_data(); }
    void sameSeedSameBlock()
    {
        QFETCH(int, size);
        QFETCH(Tier, tier);
        QFETCH(unsigned, seed);
        QFETCH(bool, subsets);
        const Aim aim(tier, subsets);
        const std::vector<std::string> first = generatedLines(size, aim, seed);
        QVERIFY(!first.empty());
        QVERIFY(generatedLines(size, aim, seed) == first);
        QVERIFY(generatedLines(size, aim, seed + 1) != first);
    }

    // The written block, read back by the strict reader, keeps every block rule, has one
    // solution by the counting solver and grades at the tier it was aimed at.
    void generatedBlockKeepsTheRules_data() { sizesTiersAndSeeds_data(); }
    void generatedBlockKeepsTheRules()
    {
        QFETCH(int, size);
        QFETCH(Tier, tier);
        QFETCH(unsigned, seed);
        QFETCH(bool, subsets);
        std::string text(1, '#');
        text += std::to_string(size);
        text += "\n1\n";
        for (const std::string& line : generatedLines(size, Aim(tier, subsets), seed))
            text += line + '\n';
        text += "[\n";
        const ParsedCatalogue catalogue = readCatalogue(text);
        QCOMPARE(catalogue.sections.size(), std::size_t(1));
        QCOMPARE(catalogue.sections[0].blocks.size(), std::size_t(1));
        const ParsedBlock& block = catalogue.sections[0].blocks[0];
        const Regions regions = findRegions(block.puzzle);
        Faults faults;
        checkLayoutAndSolution(block, regions, faults);
        for (const Fault& fault : faults)
            qWarning("%d: %s", fault.line, fault.text.c_str());
        QVERIFY(faults.empty());
        QCOMPARE(Solver(regions).countSolutions(block.puzzle.givens, 2), 1);
        QCOMPARE(regions.largest(), MaxDigit(size));
        const int givens = static_cast<int>(block.puzzle.givens.size());
        QVERIFY(givens >= givenRange(size).least && givens <= givenRange(size).most);

        const Grade grade = gradePuzzle(regions, block.puzzle.givens);
        QCOMPARE(grade.tier, tier);
        if (subsets)
            QVERIFY(grade.needsSubsets());
        QCOMPARE(pacingFaults(block.puzzle, regions, grade), std::vector<std::string>());
        QCOMPARE(redundantGiven(block.puzzle, regions, tier), -1);
    }

    void noTooHardAim()
    {
        quimbel::RandomSource random(1);
        QVERIFY(!generatePuzzle(6, Tier::TooHard, random));
        QVERIFY(!generatePuzzle(9, Tier::Easy, random));
        QVERIFY(!generatePuzzle(6, Aim(Tier::Medium, true), random));
    }

    void aimLetters_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("aims");  // tier initials, "S" for hard with subsets
        QTest::newRow("all four") << "emhs" << true << "EMHS";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("capital") << "eH" << false << "";
        QTest::newRow("too hard has no letter") << "t" << false << "";
    }

    void aimLetters()
    {
        QFETCH(QString, letters);
        QFETCH(bool, read);
        QFETCH(QString, aims);
        std::vector<Aim> parsed;
        QCOMPARE(aimsFromLetters(letters.toStdString(), parsed), read);
        if (!read)
            return;
        QString initials;
        for (const Aim& aim : parsed)
            initials += aim.subsets ? 'S' : QChar(tierName(aim.tier)[0]).toUpper();
        QCOMPARE(initials, aims);
    }

    // Every two puzzles of a section, the printed one among them, keep apart, and no region
    // mix comes more than twice among the generated ones.
    void sectionKeepsApart()
    {
        const Puzzle printed = *printedPuzzle(6);
        const std::vector<Aim> aims(12, Aim(Tier::Medium));
        const auto made = generateSection(6, aims, 5, 12, {printed});
        QVERIFY(made);
        QCOMPARE(made->size(), aims.size());
        std::vector<Puzzle> all{printed};
        all.insert(all.end(), made->begin(), made->end());
        std::map<RegionMix, int> mixes;
        for (std::size_t j = 0; j < all.size(); ++j) {
            const Regions later = findRegions(all[j]);
            if (j > 0)
                QVERIFY(++mixes[regionMix(later)] <= MostSharingOneMix);
            for (std::size_t i = 0; i < j; ++i) {
                QVERIFY(wallsDifferEnough(findRegions(all[i]), later));
                QVERIFY(solutionsDifferEnough(all[i], all[j]));
            }
        }
        QCOMPARE(made->front().number, 12);
        QCOMPARE(made->back().number, 1);
    }
};

QTEST_APPLESS_MAIN(CatalogueGeneratorTest)
#include "catalogue_generator_test.moc"
