// Replays the fuzzing corpus through the reader and the check with the normal compiler.
#include "check.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace quimbel::tools;

class CatalogueCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(QUIMBEL_CORPUS_DIR));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }

    // Whatever the bytes, every fault names a line of the file or the one after its end,
    // faults come in line order, and a second run says the same.
    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::string_view text(bytes.constData(), bytes.size());
        const qsizetype lines = bytes.count('\n') + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1);
        const CheckReport report = checkCatalogueText(text);
        int previous = 1;
        for (const Fault& fault : report.faults) {
            QVERIFY2(fault.line >= previous && fault.line <= std::max<qsizetype>(lines, 1) + 1,
                     fault.text.c_str());
            QVERIFY(!fault.text.empty());
            previous = fault.line;
        }
        QVERIFY(report.faults.size() <= 101);
        const CheckReport again = checkCatalogueText(text);
        QCOMPARE(again.faults.size(), report.faults.size());
        for (std::size_t i = 0; i < report.faults.size(); ++i)
            QCOMPARE(again.faults[i].text, report.faults[i].text);
    }
};

QTEST_APPLESS_MAIN(CatalogueCorpusTest)
#include "catalogue_corpus_test.moc"
