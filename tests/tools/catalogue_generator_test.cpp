// The generator: a seed fixes the block, and what it makes keeps every rule.
#include "block_writer.h"
#include "catalogue_reader.h"
#include "puzzle_logic/format.h"
#include "game/board.h"
#include "generator.h"
#include "puzzle_logic/regions.h"
#include "rules.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;

namespace {

std::vector<std::string> generatedLines(int size, unsigned seed)
{
    quimbel::RandomSource random(seed);
    std::optional<Puzzle> puzzle = generatePuzzle(size, random);
    if (!puzzle)
        return {};
    puzzle->number = 1;
    return blockLines(*puzzle);
}

}  // namespace

class CatalogueGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void sizesAndSeeds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<unsigned>("seed");
        for (int size = 5; size <= 8; ++size)
            for (unsigned seed : {1u, 2u, 77u, 4000000000u})
                QTest::addRow("%d/%u", size, seed) << size << seed;
    }

    void sameSeedSameBlock_data() { sizesAndSeeds_data(); }
    void sameSeedSameBlock()
    {
        QFETCH(int, size);
        QFETCH(unsigned, seed);
        const std::vector<std::string> first = generatedLines(size, seed);
        QVERIFY(!first.empty());
        QVERIFY(generatedLines(size, seed) == first);
        QVERIFY(generatedLines(size, seed + 1) != first);
    }

    // The written block is read back by the strict reader and passes every block rule.
    void generatedBlockPassesCheck_data() { sizesAndSeeds_data(); }
    void generatedBlockPassesCheck()
    {
        QFETCH(int, size);
        QFETCH(unsigned, seed);
        std::string text(1, '#');
        text += std::to_string(size);
        text += "\n1\n";
        for (const std::string& line : generatedLines(size, seed))
            text += line + '\n';
        text += "[\n";
        const ParsedCatalogue catalogue = readCatalogue(text);
        QCOMPARE(catalogue.sections.size(), std::size_t(1));
        QCOMPARE(catalogue.sections[0].blocks.size(), std::size_t(1));
        const ParsedBlock& block = catalogue.sections[0].blocks[0];
        const Regions regions = findRegions(block.puzzle);
        Faults faults;
        checkLayoutAndSolution(block, regions, faults);
        if (faults.empty())
            checkSolving(block, regions, faults);
        for (const Fault& fault : faults)
            qWarning("%d: %s", fault.line, fault.text.c_str());
        QVERIFY(faults.empty());
        QCOMPARE(regions.largest(), int(quimbel::MaxDigit(size)));
        const int givens = static_cast<int>(block.puzzle.givens.size());
        QVERIFY(givens >= givenRange(size).least && givens <= givenRange(size).most);
    }
};

QTEST_APPLESS_MAIN(CatalogueGeneratorTest)
#include "catalogue_generator_test.moc"
