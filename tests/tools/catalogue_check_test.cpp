// The catalogue check: each broken catalogue fails with exactly the faults it should.
#include "check.h"
#include "puzzles/catalogue.h"

#include <QRegularExpression>
#include <QtTest>

using namespace quimbel;
using namespace quimbel::tools;

namespace {

// The catalogue as separate lines, the text that each row of brokenCatalogue edits its own copy
// of.
QStringList shippedLines()
{
    QStringList lines;
    for (const std::string& line : quimbel::builtInCatalogue())
        lines << QString::fromStdString(line);
    return lines;
}

// Gives the line number counted from 1, as faults do, and 0 when the anchor is not there. The
// whole line has to match, so "[6-2" does not find "[6-21".
int lineOf(const QStringList& lines, const QString& anchor)
{
    return static_cast<int>(lines.indexOf(anchor)) + 1;
}

// Edits are "OFFSET-" (delete), "OFFSET=TEXT" (replace) and "OFFSET+TEXT" (insert before),
// with OFFSET counted from the anchor line; "block=" replaces the anchor's whole block by the
// following lines. Applied from the bottom up, so offsets refer to the unedited text.
QStringList applyEdits(QStringList lines, int anchorIndex, const QStringList& edits)
{
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d+)([-=+])(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // This form returns before the edits are parsed, because lines of a block such as "51=2" would
    // pass as edits themselves.
    if (!edits.isEmpty() && edits.first() == QLatin1String("block=")) {
        // The search starts after the header, which has a bracket of its own, and stops at the
        // next header or section end. That line stays; the old header goes, so the new lines must
        // bring one.
        int end = anchorIndex + 1;
        while (end < lines.size() && !lines[end].startsWith(QLatin1Char('[')))
            ++end;
        lines.remove(anchorIndex, end - anchorIndex);
        // Inserting from last to first at one index leaves the lines in their given order. Entry 0
        // is the "block=" mark and is skipped.
        for (qsizetype i = edits.size() - 1; i >= 1; --i)
            lines.insert(anchorIndex, edits[i]);
        return lines;
    }
    // Every offset is turned into an index into the unedited text before the first edit is
    // applied.
    QList<std::tuple<int, QChar, QString>> parsed;
    for (const QString& edit : edits) {
        const auto match = pattern.match(edit);
        // An edit that cannot be parsed is a mistake in the table, so the whole run is aborted
        // instead of one row failing.
        if (!match.hasMatch())
            qFatal("bad edit %s", qPrintable(edit));
        parsed.append({anchorIndex + match.captured(1).toInt(), match.captured(2)[0], match.captured(3)});
    }
    // The highest index goes first, so a deletion or insertion cannot shift a line still to be
    // edited. The sort does not keep the order of equal indexes, so a row should edit a line only
    // once.
    std::sort(parsed.begin(), parsed.end(),
              [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    for (const auto& [at, kind, text] : parsed) {
        if (kind == QLatin1Char('-'))
            lines.removeAt(at);
        else if (kind == QLatin1Char('='))
            lines[at] = text;
        else
            lines.insert(at, text);
    }
    return lines;
}

// "{12}" is the anchor's line plus 12; "{end}" is one past the last line.
QString expandLines(QString text, int anchorLine, int lineCount)
{
    // Takes "{12}", "{-1}" and "{end}"; other braces stay as they are.
    static const QRegularExpression offset(QStringLiteral("\\{(-?\\d+|end)\\}"));
    QRegularExpressionMatch match;
    // Each pass replaces the first mark left. The number put in has no braces, so the loop ends.
    while ((match = offset.match(text)).hasMatch()) {
        const QString what = match.captured(1);
        const int line = what == QLatin1String("end") ? lineCount + 1 : anchorLine + what.toInt();
        text.replace(match.capturedStart(), match.capturedLength(), QString::number(line));
    }
    return text;
}

// Runs the check on a text and returns its faults as printed lines, in the order the report holds
// them. The view only borrows the bytes, so text has to live until the faults are formatted.
QStringList faultsOf(const QByteArray& text)
{
    const CheckReport report = checkCatalogueText(std::string_view(text.constData(), text.size()));
    QStringList faults;
    for (const Fault& fault : report.faults)
        faults << QString::fromStdString(formatFault("catalogue.txt", fault));
    return faults;
}

}  // namespace

// Both table tests compare the complete list of faults, so an additional fault, a lost one or
// another order fails the row. brokenCatalogue edits the shipped text and counts lines from an
// anchor; malformedFile gives whole texts with fixed line numbers. Qt Test runs a test once per
// row of the function of the same name ending in _data.
class CatalogueCheckTest : public QObject {
    Q_OBJECT

private slots:
    // One edit of the shipped catalogue breaks one rule. An edit of a printed block breaks
    // that block's line-for-line rule as well, so those rows expect that fault too.
    void brokenCatalogue_data()
    {
        // The offsets follow the layout of a block of size n: header at 0, n vertical-wall lines,
        // n horizontal-wall lines, n solution rows, then the givens. Size 5 thus has its solution
        // at 11 to 15 and givens from 16; size 6 at 13 to 18 and from 19; size 7 at 15 to 21 and
        // from 22.
        QTest::addColumn<QString>("anchor");
        // Names and types of the columns must agree with the QFETCH lines of brokenCatalogue.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("expected");
        // The name must be the one faultsOf passes to formatFault.
        const QString f = QStringLiteral("catalogue.txt:");
        // A row that gives the puzzle name a whole new block of its own name.
        auto replacedBlock = [](const char* row, const QString& name, const QStringList& block,
                                const QStringList& expected) {
            // The name is used twice: as the anchor to find the old block, and as the first line
            // of the new one, since applyEdits removes the old header too.
            QTest::newRow(row) << name << QStringList{QStringLiteral("block="), name} + block << expected;
        };

        // 34 is column 3, row 4. Solution row 4 is "21312", with a 3 in column 3, so a given of 2
        // contradicts it.
        QTest::newRow("given differs") << "[5-1" << QStringList{"16=34=2"}
            << QStringList{f + "{16}: [5-1: the printed block reads \"34=3\" here, not \"34=2\"",
                           f + "{16}: [5-1: given 34=2 differs from the solution digit 3"};
        QTest::newRow("two givens in one cell") << "[6-21" << QStringList{"25+12=1"}
            << QStringList{f + "{25}: [6-21: the printed block ends before this line",
                           f + "{25}: [6-21: given 12=1 names the same cell as line {19}"};
        QTest::newRow("too few givens") << "[5-1" << QStringList{"17-"}
            << QStringList{f + "{0}: [5-1: 1 given; a puzzle of size 5 has 2",
                           f + "{17}: [5-1: the printed block reads \"52=1\" here, not \"[\""};
        // The count line sits just above the first header, at -1. It sets the number the first
        // block should have, so raising it also makes [6-21 out of order; the blocks after it are
        // not reported again.
        QTest::newRow("count line too high") << "[6-21" << QStringList{"-1=22"}
            << QStringList{f + "{-1}: the count line says 22, but the section holds 21 blocks",
                           f + "{0}: [6-21: out of order; blocks go down from the count to 1, and "
                               "\"[6-22\" was due here"};
        QTest::newRow("two solutions") << "[6-21" << QStringList{"19-"}
            << QStringList{f + "{0}: [6-21: the givens admit more than one solution",
                           f + "{19}: [6-21: the printed block reads \"12=1\" here, not \"33=1\""};
        // Still one solution by the counting solver, but beyond the graded techniques.
        QTest::newRow("needs trial") << "[7-19" << QStringList{"24-"}
            << QStringList{f + "{0}: [7-19: singles, distance elimination and subsets get stuck; "
                               "the puzzle needs trial"};
        QTest::newRow("digit twice in a region") << "[5-1" << QStringList{"11=13412"}
            << QStringList{f + "{11}: [5-1: the printed block reads \"23412\" here, not \"13412\"",
                           f + "{12}: [5-1: the region at column 1, row 1 holds 1 twice, again at "
                               "column 2, row 2"};
        // The cell at column 1, row 5 is a region by itself, so 1 is the only digit it can hold.
        QTest::newRow("digit beyond region size") << "[5-1" << QStringList{"15=52141"}
            << QStringList{f + "{15}: [5-1: the printed block reads \"12141\" here, not \"52141\"",
                           f + "{15}: [5-1: the region at column 1, row 5 holds 5 at column 1, "
                               "row 5, but it has only 1 cell"};
        // The first two cells of row 1 swap their 2 and 3. They share a region, so its digits stay
        // complete and only the distance breaks: the 3s in rows 1 and 3 have one cell between
        // them.
        QTest::newRow("equal digits too close in a column") << "[5-1" << QStringList{"11=32412"}
            << QStringList{f + "{11}: [5-1: the printed block reads \"23412\" here, not \"32412\"",
                           f + "{13}: [5-1: two 3s in column 1, rows 1 and 3, need at least 3 "
                               "cells between them"};
        // Column 2 swaps its 3 and 1 between rows 1 and 2, again inside one region. Both lines now
        // differ from the printed block, but only the first difference is reported.
        QTest::newRow("equal digits too close in a row") << "[5-1"
            << QStringList{"11=21412", "12=43231"}
            << QStringList{f + "{11}: [5-1: the printed block reads \"23412\" here, not \"21412\"",
                           f + "{12}: [5-1: two 3s in row 2, columns 2 and 4, need at least 3 "
                               "cells between them"};
        QTest::newRow("region too big") << "[5-1" << QStringList{"5=4"}
            << QStringList{f + "{5}: [5-1: the printed block reads \"14\" here, not \"4\"",
                           f + "{14}: [5-1: the region at column 3, row 4 has 5 cells; at most 4 "
                               "are allowed at size 5"};
        // The added 1 puts a wall between two cells that are still joined by another way round.
        QTest::newRow("wall inside a region") << "[6-21" << QStringList{"1=1234"}
            << QStringList{f + "{1}: [6-21: the printed block reads \"234\" here, not \"1234\"",
                           f + "{1}: [6-21: the wall right of column 1, row 1 lies inside one region"};
        // At size 5 the inner walls are 1 to 4, so 5 is the right border. From here to the empty
        // line in a block, the changed line breaks the format itself, and no printed-block fault
        // is expected beside it.
        QTest::newRow("wall on the right border") << "[5-1" << QStringList{"1=235"}
            << QStringList{f + "{1}: [5-1: the vertical-wall line of row 1 puts a wall on the "
                               "border (5)"};
        // A horizontal-wall line belongs to a column and names the rows above its walls, so 0
        // would be the top edge.
        QTest::newRow("wall on the top border") << "[5-1" << QStringList{"6=014"}
            << QStringList{f + "{6}: [5-1: the horizontal-wall line of column 1 puts a wall on the "
                               "border (0)"};
        // 7 lies past the border, which has a message different from that of a wall on the border.
        QTest::newRow("wall outside the board") << "[5-1" << QStringList{"2=127"}
            << QStringList{f + "{2}: [5-1: the vertical-wall line of row 2 names 7, outside the "
                               "board"};
        // The check is stricter than readPuzzle here, which takes the digits of a wall line in any
        // order.
        QTest::newRow("walls not ascending") << "[5-1" << QStringList{"2=142"}
            << QStringList{f + "{2}: [5-1: the vertical-wall line of row 2 \"142\" is not in "
                               "ascending order without repeats"};
        QTest::newRow("letter in a wall line") << "[5-1" << QStringList{"1=2a"}
            << QStringList{f + "{1}: [5-1: the vertical-wall line of row 1 holds 'a', not a digit"};
        // The row keeps its six characters, so the letter is the only thing wrong with it.
        QTest::newRow("letter in a solution row") << "[6-21" << QStringList{"13=32x421"}
            << QStringList{f + "{13}: [6-21: solution row 1 holds 'x', not a digit 1 to 9"};
        QTest::newRow("zero in a solution row") << "[6-21" << QStringList{"13=321420"}
            << QStringList{f + "{13}: [6-21: solution row 1 holds '0', not a digit 1 to 9"};
        // A row that is too short is refused here, whereas readPuzzle leaves the cells it does not
        // reach empty.
        QTest::newRow("short solution row") << "[6-21" << QStringList{"14=14213"}
            << QStringList{f + "{14}: [6-21: solution row 2 has 5 digits instead of 6"};
        // The length is tested on its own: this given has its '=' in the right place and lacks
        // just the digit.
        QTest::newRow("given too short") << "[6-21" << QStringList{"19=12="}
            << QStringList{f + "{19}: [6-21: given \"12=\" must have 4 characters, like \"34=3\""};
        QTest::newRow("given without =") << "[6-21" << QStringList{"19=12-1"}
            << QStringList{f + "{19}: [6-21: given \"12-1\" needs '=' as its third character"};
        // Columns end at 6 in this block, so the 7 is refused before the digit of the given
        // matters.
        QTest::newRow("given off the board") << "[6-21" << QStringList{"19=72=1"}
            << QStringList{f + "{19}: [6-21: given \"72=1\" names column '7', not a digit 1 to 6"};
        // An insertion with no text adds an empty line ahead of the first given.
        QTest::newRow("empty line in a block") << "[6-21" << QStringList{"19+"}
            << QStringList{f + "{19}: [6-21: an empty line inside the block"};
        // The line is otherwise the shipped "23". The fault names no block and carries a total, as
        // it concerns the line ends of the file.
        QTest::newRow("carriage return") << "[5-1" << QStringList{"1=23\r"}
            << QStringList{f + "{1}: the line ends in a carriage return; lines must end in LF only "
                               "(1 line in all)"};
        // The line above "#6" is the "[" that ends section 5. Once it is gone, "#6" moves up to
        // that line, and the fault is reported there.
        QTest::newRow("section end missing") << "#6" << QStringList{"-1-"}
            << QStringList{f + "{-1}: the section \"#5\" has no end line \"[\""};
        // Replacing the header costs the catalogue its section 5 as well. That is noticed at the
        // end, so the second fault stands one past the last line.
        QTest::newRow("size 99") << "#5" << QStringList{"0=#99"}
            << QStringList{f + "{0}: section size 99 is not one of 5, 6, 7, 8",
                           f + "{end}: the section \"#5\" is missing"};
        QTest::newRow("size 0") << "#5" << QStringList{"0=#0"}
            << QStringList{f + "{0}: section size 0 is not one of 5, 6, 7, 8",
                           f + "{end}: the section \"#5\" is missing"};
        // A minus sign is no decimal digit, so this is a malformed header and not a size out of
        // range.
        QTest::newRow("size -3") << "#5" << QStringList{"0=#-3"}
            << QStringList{f + "{0}: section header \"#-3\" needs a size in decimal digits, like \"#6\"",
                           f + "{end}: the section \"#5\" is missing"};
        // The same two givens in the other order make the same puzzle; only the line-for-line
        // comparison can tell.
        QTest::newRow("printed block reordered") << "[5-1" << QStringList{"16=52=1", "17=34=3"}
            << QStringList{f + "{16}: [5-1: the printed block reads \"34=3\" here, not \"52=1\""};
        // A medium puzzle in place of [6-19] whose walls are 28% apart from those of [6-3].
        replacedBlock("walls differ in 17 of 60", "[6-19",
            QStringList{"135", "135", "2", "24", "34", "124", "24", "245",
                        "2345", "234", "235", "235", "234121", "121342", "312431", "241213",
                        "123124", "412312", "51=2", "54=1"},
            QStringList{f + "{344}: [6-3: its walls differ from those of [6-19 in only 17 of "
                            "60 places, turned or mirrored to match best; at least 30% must "
                            "differ"});
        // A medium puzzle in place of [6-19] with the region sizes of [6-13] and [6-6].
        replacedBlock("third puzzle of one region mix", "[6-19",
            QStringList{"1235", "234", "1234", "2345", "12345", "14",
                        "123", "34", "25", "35", "13", "135", "141231", "312413", "123124",
                        "231241", "412132", "124321", "15=4", "26=2"},
            QStringList{f + "{280}: [6-6: the region sizes 1x3 2x3 3x1 4x6 are those of [6-19 "
                            "and [6-13 too; at most 2 generated puzzles may share them"});
        // A medium puzzle in place of [6-19] whose solution agrees with that of [6-17] in 61%.
        replacedBlock("solutions nearly alike", "[6-19",
            QStringList{"24", "245", "125", "124", "135", "2", "123",
                        "145", "2345", "235", "1345", "25", "124312", "231243", "143121",
                        "312432", "421314", "214123", "54=3", "35=1"},
            QStringList{f + "{43}: [6-17: its solution agrees with that of [6-19 in 22 of 36 "
                            "cells, turned or mirrored to match best; at most 60% may"});
        QTest::newRow("given to spare") << "[6-19" << QStringList{"19+61=2"}
            << QStringList{f + "{19}: [6-19: given 61=2 can go; without it the puzzle keeps one "
                               "solution and stays medium"};
        // The extra given makes a hard puzzle medium.
        QTest::newRow("tiers off the quota") << "[7-16" << QStringList{"22+22=3"}
            << QStringList{f + "{-116}: the section \"#7\" has 6 easy, 8 medium and 6 hard "
                               "puzzles; it needs 6, 7 and 7"};
        // The one hard puzzle of the section that needs subsets, replaced by one that does not.
        replacedBlock("no hard puzzle needs subsets", "[7-19",
            QStringList{"235", "1245", "146", "235", "1236", "3456", "15",
                        "156", "23456", "236", "1245", "346", "23456", "25", "2132413",
                        "4321524", "3145132", "1513241", "2134123", "5421312", "1352431",
                        "61=1", "12=4", "42=1", "72=4", "16=5"},
            QStringList{f + "{-36}: the section \"#7\" has no hard puzzle whose solve needs "
                            "subsets; at least one must"});
        // A hard puzzle in place of [6-20] that gets stuck once only.
        replacedBlock("hard with one moment", "[6-20",
            QStringList{"25", "1235", "235", "1245", "25", "12", "13",
                        "245", "245", "1345", "135", "45", "314231", "421324", "213412",
                        "132143", "341231", "214312", "45=2", "46=3"},
            QStringList{f + "{0}: [6-20: hard, but its solve gets stuck 1 time; a hard puzzle "
                            "needs at least 2 moments that distance elimination or subsets "
                            "resolve"});
        // A hard puzzle in place of [6-14] that offers no single at the start.
        replacedBlock("stuck before the first round", "[6-14",
            QStringList{"23", "134", "12345", "124", "1235", "1235", "2",
                        "12", "3", "234", "134", "125", "234213", "121431", "413124",
                        "142312", "231243", "324131", "21=3", "65=3"},
            QStringList{f + "{0}: [6-14: the solve is stuck before its first round; a puzzle "
                            "opens with singles"});
        // A medium puzzle in place of [7-18] whose first round places two cells.
        replacedBlock("first round of two at 7", "[7-18",
            QStringList{"236", "1346", "146", "1345", "136", "146", "25",
                        "3", "12346", "2346", "1456", "1456", "1345", "26", "3121321",
                        "4312532", "2531413", "1214251", "3452312", "5123124", "4231243",
                        "23=5", "33=3", "43=1", "25=4", "76=4", "17=4"},
            QStringList{f + "{0}: [7-18: the first round places 2 cells; at least 3 must fall "
                            "at once at size 7"});
        // A medium puzzle in place of [6-19] where 5 of its 12 rounds place one cell.
        replacedBlock("too many single-cell rounds", "[6-19",
            QStringList{"1235", "1235", "235", "234", "13", "15", "23",
                        "345", "45", "2345", "245", "34", "121342", "243121", "132413",
                        "314132", "421324", "213241", "12=2", "33=2", "36=3"},
            QStringList{f + "{0}: [6-19: 5 of 12 rounds place a single cell; at most a quarter "
                            "may"});

        // An easy puzzle whose first round places 7 of its 29 open cells.
        replacedBlock("first round too big", "[6-18",
            QStringList{"235", "1345", "12345", "23", "134", "134", "14",
                        "1234", "34", "234", "124", "34", "214131", "131213", "312142",
                        "421321", "213214", "142132", "12=1", "44=3", "64=1"},
            QStringList{f + "{0}: [6-18: the first round places 7 of 29 open cells; at most "
                            "20% may fall at once"});
        // [6-21] turned a quarter to the right, stored in place of [6-20].
        replacedBlock("same puzzle turned", "[6-20",
            QStringList{"4", "1234", "135", "1234", "12345", "1245", "15",
                        "13", "1235", "13", "23", "234", "314213", "121342", "413121", "231214",
                        "312432", "121321", "51=1", "43=1", "14=2", "34=1", "45=4", "26=2"},
            QStringList{f + "{0}: [6-20: the same puzzle as [6-21, turned or mirrored"});
    }

    // Edits the shipped text, turns the marks of the expected faults into line numbers and
    // compares the complete lists.
    void brokenCatalogue()
    {
        QFETCH(QString, anchor);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        const QStringList base = shippedLines();
        const int anchorLine = lineOf(base, anchor);
        // Without this stop, an anchor that is not found would give applyEdits the index -1.
        QVERIFY2(anchorLine > 0, qPrintable(anchor));
        // Lines count from 1 and list indexes from 0.
        const QStringList edited = applyEdits(base, anchorLine - 1, edits);
        QStringList wanted;
        // Marks can be filled in only now, because "{end}" depends on how many lines the edits
        // added or removed.
        for (const QString& fault : expected)
            wanted << expandLines(fault, anchorLine, static_cast<int>(edited.size()));
        // join puts line breaks only between the lines; the last one is added by hand, or every
        // row would also get the fault for a final line without a break.
        QCOMPARE(faultsOf(edited.join(QLatin1Char('\n')).toUtf8() + '\n'), wanted);
    }

    // Files that are not a catalogue at all.
    void malformedFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        const QString f = QStringLiteral("catalogue.txt:");
        // Builds one fault per absent section, all at the same line: the one after the last line
        // of the text.
        auto missing = [&](int line, QList<int> sizes) {
            QStringList faults;
            for (int size : sizes)
                faults << f + QString::number(line) + ": the section \"#" + QString::number(size)
                                  + "\" is missing";
            return faults;
        };
        // An empty file gets this single fault, with no list of absent sections.
        QTest::newRow("empty") << QByteArray() << QStringList{f + "1: the file is empty"};
        // The length is passed because the text starts with a zero byte, which would otherwise end
        // it at once. The expected message shows unprintable bytes as escapes.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01junk\n", 8)
            << QStringList{f + "1: expected a section header such as \"#6\", found \"\\x00\\xff\\x01junk\""}
                   + missing(2, {5, 6, 7, 8});
        QTest::newRow("cut off in a block") << QByteArray("#5\n1\n[5-1\n23\n")
            << QStringList{f + "5: [5-1: the block ends after 1 line, but it needs 5 vertical-wall "
                               "lines, 5 horizontal-wall lines and 5 solution rows",
                           f + "5: the section \"#5\" has no end line \"[\""}
                   + missing(5, {6, 7, 8});
        // The message quotes only the start of the count line and gives its full length. Reading
        // goes on after it, so the empty section and the absent ones are reported too.
        QTest::newRow("huge count line") << "#5\n" + QByteArray(100000, '7') + "\n[\n"
            << QStringList{f + "2: count line \"777777777777777777777777\" (100000 characters) "
                               "is not a number",
                           f + "2: the section \"#5\" holds 0 puzzles; the catalogue needs 1"}
                   + missing(4, {6, 7, 8});
        QTest::newRow("no final line break") << QByteArray("#5\n0\n[")
            << QStringList{f + "2: the section \"#5\" holds 0 puzzles; the catalogue needs 1",
                           f + "3: the last line has no line break at its end"}
                   + missing(4, {6, 7, 8});
        // A section in the wrong place still counts as present: 5 is reported as out of order, and
        // only 7 and 8 as absent.
        QTest::newRow("sections out of order") << QByteArray("#6\n0\n[\n#5\n0\n[\n")
            << QStringList{f + "2: the section \"#6\" holds 0 puzzles; the catalogue needs 21",
                           f + "4: the section \"#5\" comes after \"#6\"; sections go 5, 6, 7, 8",
                           f + "5: the section \"#5\" holds 0 puzzles; the catalogue needs 1"}
                   + missing(7, {7, 8});
    }

    void malformedFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QCOMPARE(faultsOf(text), expected);
    }

    // Reading stops at a fixed number of faults, however much junk follows.
    void endlessJunkStopsEarly()
    {
        QByteArray text = "#5\n1\n";
        for (int i = 0; i < 20000; ++i)
            text += "[x\n";
        const QStringList faults = faultsOf(text);
        QVERIFY(faults.size() <= 101);
        QCOMPARE(faults.last(), QStringLiteral("catalogue.txt:102: too many faults; reading stops here"));
    }
};

// The tests need no application object or event loop, so this main creates none. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(CatalogueCheckTest)
#include "catalogue_check_test.moc"
