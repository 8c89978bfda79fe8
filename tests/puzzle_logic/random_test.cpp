// The random draws: pinned on the engine's output through our own arithmetic, and even.
#include "puzzle_logic/random.h"

#include <QtTest>

#include <vector>

using namespace quimbel;

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    // Worked out by hand from the engine's first values: seed 5489 starts 3499211612,
    // 581869302, 3890346734. Below 2^30 + 1 every value under 2^32 mod (2^30 + 1) = 2^30 - 3
    // is drawn again, so 581869302 is skipped there; plain remainders would keep it.
    void uniformBelowIsPinned_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("draws");
        QTest::newRow("seed 1, below 6") << 1u << 6 << QList<int>{1, 5, 0, 2, 1, 1, 5, 5};
        QTest::newRow("seed 1, below 20") << 1u << 20 << QList<int>{5, 19, 4, 8, 3, 13, 11, 1};
        QTest::newRow("below 1") << 1u << 1 << QList<int>{0, 0, 0};
        QTest::newRow("seed 5489, a quarter drawn again") << 5489u << 1073741825
            << QList<int>{277986137, 669121259, 365109110, 940029916};
    }

    void uniformBelowIsPinned()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, n);
        QFETCH(QList<int>, draws);
        RandomSource random(seed);
        QList<int> drawn;
        for (qsizetype i = 0; i < draws.size(); ++i)
            drawn << uniformBelow(random, n);
        QCOMPARE(drawn, draws);
    }

    // Seed 1 starts 1791095845, 4282876139, 3093770124, 4005303368: over 2^32 each.
    void uniformUnitIsPinned()
    {
        RandomSource random(1);
        QCOMPARE(uniformUnit(random), 1791095845.0 / 4294967296.0);
        QCOMPARE(uniformUnit(random), 4282876139.0 / 4294967296.0);
        QCOMPARE(uniformUnit(random), 3093770124.0 / 4294967296.0);
    }

    // Each value comes within 3 % of its share (over four standard deviations): a range off by
    // one, or a value drawn twice as often, fails at once.
    void drawsAreEven_data()
    {
        QTest::addColumn<int>("n");
        for (const int n : {2, 3, 5, 6, 7, 8, 20, 21})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void drawsAreEven()
    {
        QFETCH(int, n);
        const int perValue = 20000;
        RandomSource random(20261221u + unsigned(n));
        std::vector<int> counts(std::size_t(n), 0);
        for (int i = 0; i < n * perValue; ++i) {
            const int value = uniformBelow(random, n);
            QVERIFY(value >= 0 && value < n);
            ++counts[std::size_t(value)];
        }
        for (int value = 0; value < n; ++value)
            QVERIFY2(qAbs(counts[std::size_t(value)] - perValue) < perValue * 3 / 100,
                     qPrintable(QString("%1 came %2 times").arg(value).arg(counts[std::size_t(value)])));
        int below = 0;
        for (int i = 0; i < 2 * perValue; ++i)
            below += uniformUnit(random) < 0.5;
        QVERIFY2(qAbs(below - perValue) < perValue * 3 / 100, qPrintable(QString::number(below)));
    }
};

QTEST_APPLESS_MAIN(RandomTest)
#include "random_test.moc"
