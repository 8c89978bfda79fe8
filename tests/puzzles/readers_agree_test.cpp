// The game's trusting reader and the tool's strict reader read every shipped block alike.
#include "puzzle_fixtures.h"

#include "catalogue_reader.h"
#include "puzzles/read_puzzle.h"

#include <QFile>
#include <QtTest>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// The shipped file, read once by the strict reader.
const tools::ParsedCatalogue& strictlyRead()
{
    static const tools::ParsedCatalogue catalogue = [] {
        QFile file(QStringLiteral(QUIMBEL_CATALOGUE_FILE));
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return tools::readCatalogue(std::string_view(text.constData(), std::size_t(text.size())));
    }();
    return catalogue;
}

const Puzzle* strictBlock(int n, int k)
{
    for (const tools::ParsedSection& section : strictlyRead().sections)
        for (const tools::ParsedBlock& block : section.blocks)
            if (block.puzzle.size == n && block.puzzle.number == k)
                return &block.puzzle;
    return nullptr;
}

}  // namespace

class ReadersAgreeTest : public QObject {
    Q_OBJECT

private slots:
    // One row per block the catalogue is meant to hold, whichever reader might miss one.
    void bothReadersReadTheSameBlock_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n)
            for (int k = 1; k <= puzzlesInSection(n); ++k)
                QTest::newRow(blockHeader(n, k).c_str()) << n << k;
    }

    void bothReadersReadTheSameBlock()
    {
        QFETCH(int, size);
        QFETCH(int, number);
        const Puzzle* strict = strictBlock(size, number);
        QVERIFY2(strict, "the strict reader has no such block");

        const std::optional<Puzzle> trusting = readPuzzle(builtInCatalogue(), size, number);
        QVERIFY2(trusting, "the game's reader has no such block");
        QVERIFY(!strict->givens.empty());
        QCOMPARE(trusting->number, strict->number);
        QCOMPARE(puzzleDifference(*trusting, *strict), QString());
    }
};

QTEST_APPLESS_MAIN(ReadersAgreeTest)
#include "readers_agree_test.moc"
