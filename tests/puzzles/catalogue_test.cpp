// Splitting the catalogue text, numbers, the header lines, the two look-ups and the blocks built in.
#include "puzzle_fixtures.h"

#include <QtTest>

#include <climits>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// Checks how catalogue text becomes lines and how those lines are found again. Small tables pin
// splitText, numberValue, the two header functions, indexOfLine and lineAt, with the failing
// inputs beside the good ones. The last test puts them together: it finds a section of the
// built-in catalogue by its header, steps to the first block and compares it line by line with the
// printed copy. This function turns lines into a QStringList so that a failed comparison can show
// them.
QStringList toStringList(const Catalogue& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

const Catalogue& lookUpFixture()
{
    // The order matters to the rows below: "[6-21" stands before "[6-2", so a search by prefix
    // would stop too early, and "abc" before "ABC", so a search that ignores case stops at 3.
    // Static, because a reference is returned.
    static const Catalogue lines{"#5", "1", "[5-1", "abc", "[6-21", "[6-2", "ABC", "["};
    return lines;
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void splitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("carriageReturns");
        QTest::addColumn<int>("firstCarriageReturn");
        QTest::addColumn<bool>("finalBreakMissing");
        QTest::newRow("final line break") << "#6\n21\n" << QStringList{"#6", "21"} << 0 << 0 << false;
        QTest::newRow("no final line break") << "#6\n21" << QStringList{"#6", "21"} << 0 << 0 << true;
        // A carriage return is dropped and counted when it stands right before a line break;
        // "a\rb" further down keeps its own.
        QTest::newRow("carriage returns") << "#6\r\n21\r\n" << QStringList{"#6", "21"} << 2 << 0 << false;
        QTest::newRow("a later carriage return") << "#6\n21\r\n[\n" << QStringList{"#6", "21", "["}
                                                 << 1 << 1 << false;
        QTest::newRow("carriage return alone") << "a\rb\n" << QStringList{"a\rb"} << 0 << 0 << false;
        // Empty text has no lines and no missing final break, while a lone line break makes one
        // empty line.
        QTest::newRow("empty text") << "" << QStringList{} << 0 << 0 << false;
        QTest::newRow("empty line inside") << "a\n\nb\n" << QStringList{"a", "", "b"} << 0 << 0 << false;
        QTest::newRow("only a line break") << "\n" << QStringList{""} << 0 << 0 << false;
    }

    void splitText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(int, carriageReturns);
        QFETCH(int, firstCarriageReturn);
        QFETCH(bool, finalBreakMissing);
        const std::string bytes = text.toStdString();
        const TextLines cut = quimbel::splitText(bytes);
        QCOMPARE(toStringList(Catalogue(cut.lines.begin(), cut.lines.end())), lines);
        QCOMPARE(int(cut.carriageReturns), carriageReturns);
        QCOMPARE(int(cut.firstCarriageReturn), firstCarriageReturn);
        QCOMPARE(cut.finalBreakMissing, finalBreakMissing);
        // catalogueLines must cut the same bytes into the same lines, without the counts.
        QCOMPARE(toStringList(catalogueLines(bytes)), lines);
    }

    void numberValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("value");
        QTest::newRow("one digit") << "1" << 1;
        QTest::newRow("two digits") << "21" << 21;
        QTest::newRow("leading zero") << "021" << 21;
        QTest::newRow("six digits") << "999999" << 999999;
        // Six digits is the limit, so 999999 is the largest value read. Failure can be told by -1
        // because signs are refused and no accepted line is negative.
        QTest::newRow("seven digits") << "1000000" << -1;
        QTest::newRow("sign") << "-3" << -1;
        QTest::newRow("plus") << "+3" << -1;
        QTest::newRow("trailing letter") << "2a" << -1;
        QTest::newRow("space") << "2 " << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void numberValue()
    {
        QFETCH(QString, line);
        QFETCH(int, value);
        QCOMPARE(quimbel::numberValue(line.toStdString()), value);
    }

    void headers_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("block");
        QTest::newRow("5-1") << 5 << 1 << "#5" << "[5-1";
        QTest::newRow("6-21") << 6 << 21 << "#6" << "[6-21";
        QTest::newRow("8-6") << 8 << 6 << "#8" << "[8-6";
    }

    void headers()
    {
        QFETCH(int, size);
        QFETCH(int, number);
        QFETCH(QString, section);
        QFETCH(QString, block);
        QCOMPARE(QString::fromStdString(sectionHeader(size)), section);
        QCOMPARE(QString::fromStdString(blockHeader(size, number)), block);
    }

    void indexOfLine_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("first line") << "#5" << 0;
        QTest::newRow("last line") << "[" << 7;
        QTest::newRow("whole line, not a longer one") << "[6-2" << 5;
        QTest::newRow("longer key") << "[6-21" << 4;
        QTest::newRow("first of two equal lines") << "abc" << 3;
        QTest::newRow("case ignored") << "ABC" << 3;
        QTest::newRow("mixed case") << "aBc" << 3;
        // A key must match the whole line: "[6" begins two of the lines and still isn't found.
        QTest::newRow("prefix of a line") << "[6" << -1;
        QTest::newRow("trailing space") << "[6-21 " << -1;
        QTest::newRow("absent") << "#7" << -1;
        QTest::newRow("empty key") << "" << -1;
    }

    void indexOfLine()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QCOMPARE(quimbel::indexOfLine(lookUpFixture(), key.toStdString()), index);
    }

    void lineAt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << 0 << "#5";
        QTest::newRow("middle") << 4 << "[6-21";
        QTest::newRow("last") << 7 << "[";
        QTest::newRow("one past the end") << 8 << "";
        QTest::newRow("before the start") << -1 << "";
        // The extreme ints catch a bounds check that does arithmetic on the index, such as index +
        // 1, which would overflow here.
        QTest::newRow("largest int") << INT_MAX << "";
        QTest::newRow("smallest int") << INT_MIN << "";
    }

    void lineAt()
    {
        QFETCH(int, index);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(std::string(quimbel::lineAt(lookUpFixture(), index))), line);
    }

    void builtInHoldsThePrintedBlocks_data()
    {
        QTest::addColumn<Catalogue>("printed");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");  // lines from the section header to the first printed one
        // The printed 5x5 text begins with the section header itself. The others begin at their
        // block header, two lines on, after the section header and the count line.
        QTest::newRow("the 5x5 section") << printedSection5() << 5 << 0;
        QTest::newRow("[6-21") << printedBlock6_21() << 6 << 2;
        QTest::newRow("[7-20") << printedBlock7_20() << 7 << 2;
        QTest::newRow("[8-6") << printedBlock8_6() << 8 << 2;
    }

    // Each block is the first of its section and ends where the next "[" line starts.
    void builtInHoldsThePrintedBlocks()
    {
        QFETCH(Catalogue, printed);
        QFETCH(int, size);
        QFETCH(int, offset);
        const Catalogue& catalogue = builtInCatalogue();
        const int section = quimbel::indexOfLine(catalogue, sectionHeader(size));
        // Without this stop, a missing section would give -1, and -1 + 2 = 1 would compare the
        // block with unrelated lines.
        QVERIFY(section >= 0);
        const int start = section + offset;
        // If the catalogue ended early, lineAt would give an empty line past the end, so the
        // comparison fails without reading outside.
        for (int i = 0; i < int(printed.size()); ++i)
            QCOMPARE(QString::fromStdString(std::string(quimbel::lineAt(catalogue, start + i))),
                     QString::fromStdString(printed[std::size_t(i)]));
        // Shows that the built-in block has no further lines. A printed copy that ends in "[" has
        // already compared that line.
        if (printed.back() != "[")
            QVERIFY(quimbel::lineAt(catalogue, start + int(printed.size())).starts_with('['));
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
