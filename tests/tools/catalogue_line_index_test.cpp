// The tool's line index cuts a text exactly as the catalogue's own line cut does, read in any order.
#include "line_index.h"

#include "puzzle_logic/format.h"

#include <QTest>

#include <string>

using quimbel::tools::LineIndex;

class LineIndexTest : public QObject {
    Q_OBJECT

private slots:
    void cutsAsTheFormatDoes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one line") << QByteArray("#5\n");
        QTest::newRow("no final break") << QByteArray("#5\n1");
        QTest::newRow("empty lines") << QByteArray("\n\n\n");
        QTest::newRow("carriage returns") << QByteArray("a\nb\r\nc\r\n\r\nd\r");
        QTest::newRow("a lone carriage return") << QByteArray("\r");
        // Across the kept starts of every 32nd line, with lines of changing length.
        QByteArray many;
        for (int i = 0; i < 200; ++i)
            many += QByteArray(i % 7, 'x') + (i % 13 == 0 ? "\r\n" : "\n");
        QTest::newRow("many lines") << many;
        QTest::newRow("many lines, no final break") << many + "tail";
    }

    void cutsAsTheFormatDoes()
    {
        QFETCH(QByteArray, text);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        const quimbel::TextLines cut = quimbel::splitText(view);
        const LineIndex index(view);
        QCOMPARE(index.size(), cut.lines.size());
        QCOMPARE(index.carriageReturns(), cut.carriageReturns);
        if (cut.carriageReturns > 0)
            QCOMPARE(index.firstCarriageReturn(), cut.firstCarriageReturn);
        QCOMPARE(index.finalBreakMissing(), cut.finalBreakMissing);
        // Forward, backward and by jumps: the remembered place must never lead astray.
        for (std::size_t i = 0; i < cut.lines.size(); ++i)
            QCOMPARE(index[i], cut.lines[i]);
        for (std::size_t i = cut.lines.size(); i-- > 0;)
            QCOMPARE(index[i], cut.lines[i]);
        for (std::size_t step = 1; step < cut.lines.size(); step += 17)
            for (std::size_t i = 0; i < cut.lines.size(); i += step)
                QCOMPARE(index[(i * 31) % cut.lines.size()], cut.lines[(i * 31) % cut.lines.size()]);
    }
};

QTEST_APPLESS_MAIN(LineIndexTest)
#include "catalogue_line_index_test.moc"
