// Splitting the catalogue text, numbers, the header lines, given lines and the two look-ups.
#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/format.h"
#include "puzzle_logic/puzzle.h"

#include <QtTest>

#include <climits>

using namespace quimbel;

namespace {

QStringList toStringList(const Catalogue& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

const Catalogue& lookUpFixture()
{
    static const Catalogue lines{"#5", "1", "[5-1", "abc", "[6-21", "[6-2", "ABC", "["};
    return lines;
}

}  // namespace

class FormatTest : public QObject {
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
        QTest::newRow("carriage returns") << "#6\r\n21\r\n" << QStringList{"#6", "21"} << 2 << 0 << false;
        QTest::newRow("a later carriage return") << "#6\n21\r\n[\n" << QStringList{"#6", "21", "["}
                                                 << 1 << 1 << false;
        QTest::newRow("carriage return alone") << "a\rb\n" << QStringList{"a\rb"} << 0 << 0 << false;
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
        QTest::newRow("largest int") << INT_MAX << "";
        QTest::newRow("smallest int") << INT_MIN << "";
    }

    void lineAt()
    {
        QFETCH(int, index);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(std::string(quimbel::lineAt(lookUpFixture(), index))), line);
    }

    void givenFromText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("column");  // from 0
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("digit");
        QTest::newRow("column first") << "34=3" << true << 2 << 3 << 3;
        QTest::newRow("the mark is not read") << "52x1" << true << 4 << 1 << 1;
        QTest::newRow("longer line") << "52=1 " << true << 4 << 1 << 1;
        QTest::newRow("column 0") << "04=3" << true << -1 << 3 << 3;
        QTest::newRow("digit 0") << "11=0" << true << 0 << 0 << 0;
        QTest::newRow("letter as column") << "a4=3" << false << 0 << 0 << 0;
        QTest::newRow("letter as row") << "3a=3" << false << 0 << 0 << 0;
        QTest::newRow("letter as digit") << "34=a" << false << 0 << 0 << 0;
        QTest::newRow("too short") << "34=" << false << 0 << 0 << 0;
        QTest::newRow("a header") << "[6-20" << false << 0 << 0 << 0;
    }

    void givenFromText()
    {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, digit);
        const std::optional<Given> given = quimbel::givenFromText(line.toStdString());
        QCOMPARE(given.has_value(), read);
        if (!read)
            return;
        QCOMPARE(given->column, column);
        QCOMPARE(given->row, row);
        QCOMPARE(given->digit, digit);
        if (column >= 0)
            QCOMPARE(QString::fromStdString(givenText(*given)), line.left(2) + "=" + line[3]);
    }
};

QTEST_APPLESS_MAIN(FormatTest)
#include "format_test.moc"
