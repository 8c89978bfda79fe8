// Where the window and the congratulation box go on screens of every size.
#include <QTest>

#include "platform/window_placement.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeWithin_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QPoint usual(419, 98);
        const QSize window(813, 655);
        QTest::newRow("room enough") << usual << window << QRect(0, 0, 1920, 1080) << usual;
        QTest::newRow("panel on top") << usual << window << QRect(0, 30, 1920, 1050) << usual;
        QTest::newRow("panel over the place") << usual << window << QRect(0, 120, 1920, 960)
                                              << QPoint(419, 120);
        QTest::newRow("sticks out right and below") << usual << window << QRect(0, 0, 1280, 720)
                                                    << QPoint(419, 65);
        QTest::newRow("narrow") << usual << window << QRect(0, 0, 1024, 768) << QPoint(211, 98);
        QTest::newRow("lower than the window") << usual << window << QRect(0, 0, 1024, 600)
                                               << QPoint(211, 0);
        QTest::newRow("smaller both ways") << usual << window << QRect(0, 0, 800, 600) << QPoint(0, 0);
        QTest::newRow("second screen, smaller") << usual << window << QRect(1920, 24, 800, 576)
                                                << QPoint(1920, 24);
        QTest::newRow("second screen, room") << usual << window << QRect(1920, 0, 1920, 1080)
                                             << QPoint(1920, 98);
        QTest::newRow("exactly as large") << usual << window << QRect(0, 0, 813, 655) << QPoint(0, 0);
    }

    void placeWithin()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(quimbel::placeWithin(wanted, frame, available), placed);
    }

    void centredFrame_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("no frame") << QSize(300, 100) << QMargins() << QRect(0, 0, 1000, 800)
                                  << QPoint(350, 350);
        // A title bar above and a thin border: the box's frame, not its inside, is centred.
        QTest::newRow("title bar") << QSize(300, 100) << QMargins(1, 24, 1, 1) << QRect(0, 0, 1000, 800)
                                   << QPoint(349, 337);
        QTest::newRow("second screen") << QSize(300, 100) << QMargins(4, 20, 4, 4)
                                       << QRect(1000, 100, 1000, 800) << QPoint(1346, 438);
    }

    void centredFrame()
    {
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, screen);
        QFETCH(QPoint, topLeft);
        QCOMPARE(quimbel::centredFrame(client, frame, screen), topLeft);
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
