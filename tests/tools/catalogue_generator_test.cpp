// The generator: a seed fixes the block, and what it makes keeps every rule at the aimed tier.
#include "block_writer.h"
#include "catalogue_reader.h"
#include "puzzle_logic/format.h"
#include "fairness.h"
#include "generator.h"
#include "puzzle_logic/grading.h"
#include "puzzle_logic/regions.h"
#include "rules.h"
#include "puzzle_logic/solver.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;

Q_DECLARE_METATYPE(quimbel::Tier)

namespace {

std::vector<std::string> generatedLines(int size, Tier tier, unsigned seed)
{
    quimbel::RandomSource random(seed);
    std::optional<Puzzle> puzzle = generatePuzzle(size, tier, random);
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
        for (int size = FirstCatalogueSize; size <= LastCatalogueSize; ++size)
            for (const Tier tier : {Tier::Easy, Tier::Medium, Tier::Hard})
                for (unsigned seed : {1u, 77u, 4000000000u})
                    QTest::addRow("%d %s/%u", size, tierName(tier).data(), seed)
                        << size << tier << seed;
    }

    void sameSeedSameBlock_data() { sizesTiersAndSeeds_data(); }
    void sameSeedSameBlock()
    {
        QFETCH(int, size);
        QFETCH(Tier, tier);
        QFETCH(unsigned, seed);
        const std::vector<std::string> first = generatedLines(size, tier, seed);
        QVERIFY(!first.empty());
        QVERIFY(generatedLines(size, tier, seed) == first);
        QVERIFY(generatedLines(size, tier, seed + 1) != first);
    }

    // The written block, read back by the strict reader, keeps every block rule, has one
    // solution by the counting solver and grades at the tier it was aimed at.
    void generatedBlockKeepsTheRules_data() { sizesTiersAndSeeds_data(); }
    void generatedBlockKeepsTheRules()
    {
        QFETCH(int, size);
        QFETCH(Tier, tier);
        QFETCH(unsigned, seed);
        std::string text(1, '#');
        text += std::to_string(size);
        text += "\n1\n";
        for (const std::string& line : generatedLines(size, tier, seed))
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
        QCOMPARE(regions.largest(), largestDigit(size));
        const int givens = static_cast<int>(block.puzzle.givens.size());
        QVERIFY(givens >= givenRange(size).least && givens <= givenRange(size).most);

        const Grade grade = gradePuzzle(regions, block.puzzle.givens);
        QCOMPARE(grade.tier, tier);
        QCOMPARE(pacingFaults(block.puzzle, regions, grade), std::vector<std::string>());
        QCOMPARE(redundantGiven(block.puzzle, regions, tier), -1);
    }

    void noTooHardAim()
    {
        quimbel::RandomSource random(1);
        QVERIFY(!generatePuzzle(6, Tier::TooHard, random));
        QVERIFY(!generatePuzzle(9, Tier::Easy, random));
    }
};

QTEST_APPLESS_MAIN(CatalogueGeneratorTest)
#include "catalogue_generator_test.moc"
