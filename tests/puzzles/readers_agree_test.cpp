// The game's trusting reader and the tool's strict reader read every shipped block alike.
#include "puzzle_fixtures.h"

#include "catalogue_reader.h"
#include "puzzles/board_puzzle.h"
#include "puzzles/read_puzzle.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <tuple>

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

std::vector<Given> sorted(std::vector<Given> givens)
{
    std::sort(givens.begin(), givens.end(), [](const Given& a, const Given& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    return givens;
}

QString givensText(const std::vector<Given>& givens)
{
    QStringList parts;
    for (const Given& given : givens)
        parts << QString("%1%2=%3").arg(given.column + 1).arg(given.row + 1).arg(given.digit);
    return parts.join(' ');
}

}  // namespace

class ReadersAgreeTest : public QObject {
    Q_OBJECT

private slots:
    void theShippedFileReadsWithoutFault()
    {
        const tools::ParsedCatalogue& catalogue = strictlyRead();
        QVERIFY(catalogue.lineCount > 0);
        QVERIFY2(catalogue.faults.empty(),
                 catalogue.faults.empty() ? "" : catalogue.faults.front().text.c_str());
    }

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

        Board board;
        QVERIFY(readPuzzle(board, builtInCatalogue(), size, number));
        board.snapshotGivens();
        const Puzzle trusting = puzzleOnBoard(board);

        QCOMPARE(trusting.size, strict->size);
        QVERIFY(trusting.wallRight == strict->wallRight);
        QVERIFY(trusting.wallBelow == strict->wallBelow);
        QVERIFY(trusting.solution == strict->solution);
        QVERIFY(!strict->givens.empty());
        QCOMPARE(givensText(sorted(trusting.givens)), givensText(sorted(strict->givens)));
    }
};

QTEST_APPLESS_MAIN(ReadersAgreeTest)
#include "readers_agree_test.moc"
