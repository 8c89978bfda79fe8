// Every digit stamp gives the pixels of its digit drawn in place as text over its box.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "board_view/digit_stamps.h"
#include "board_view/verdana.h"
#include "board_view_support.h"

using quimbel::DigitLook;
using quimbel::DigitStamps;
using namespace quimbel::board_view_test;

namespace {

constexpr int AreaSide = 160;

struct Look {
    const char* name;
    DigitLook look;
    QRgb ink;
    QRgb box;
};

const Look Looks[] = {
    {"given, blue", DigitLook::BlueOnWhite, Blue, White},
    {"entry, black", DigitLook::BlackOnWhite, Black, White},
    {"correct entry, on yellow", DigitLook::BlackOnYellow, Black, Yellow},
};

QImage whiteArea(qreal ratio)
{
    QImage area(QSize(AreaSide, AreaSide) * ratio, QImage::Format_RGB32);
    area.setDevicePixelRatio(ratio);
    area.fill(White);
    return area;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The first device pixel in which the stamp differs from the text by more
// than tolerance in a colour channel; empty when there is none.
QString firstDifference(const QImage& stamp, const QImage& text, int tolerance)
{
    for (int y = 0; y < stamp.height(); ++y)
        for (int x = 0; x < stamp.width(); ++x)
            if (channelDifference(stamp.pixel(x, y), text.pixel(x, y)) > tolerance)
                return QStringLiteral("device pixel (%1, %2): stamp #%3, text #%4")
                    .arg(x).arg(y)
                    .arg(stamp.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                    .arg(text.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
    return {};
}

}  // namespace

class DigitStampsTest : public QObject {
    Q_OBJECT

private slots:
    void stampIsTheDigitInPlace_data();
    void stampIsTheDigitInPlace();
};

void DigitStampsTest::stampIsTheDigitInPlace_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("look");
    QTest::addColumn<QPoint>("box");
    QTest::addColumn<int>("tolerance");
    // The digit sizes of the window's boards, 5 x 5 to 8 x 8 (50, 42, 36 and
    // 31 points at 96 dpi); at ratio 1 the largest is drawn in place, not stamped.
    // At ratio 2 every glyph is larger than Qt keeps as an image, and Qt fills
    // such outlines with edge coverage that varies with the place: a stamp made
    // at one place differs from the digit drawn at another in a few edge pixels,
    // by up to 4 steps of 255 here (Qt 6.4). A stamp one pixel off differs by
    // far more than the 8 allowed.
    const struct { int pixels; qreal ratio; int tolerance; } sizes[] = {
        {56, 1, 0}, {48, 1, 0}, {41, 1, 0}, {67, 2, 8}, {56, 2, 8}, {48, 2, 8}, {41, 2, 8},
    };
    for (const auto& size : sizes)
        for (int digit = 1; digit <= 9; ++digit)
            for (int look = 0; look < int(std::size(Looks)); ++look)
                // An odd place too, so that a stamp made at one place serves at another.
                for (const QPoint box : {QPoint(40, 30), QPoint(57, 43)})
                    QTest::addRow("%d px, ratio %g, %d, %s, at %d,%d", size.pixels, size.ratio, digit,
                                  Looks[look].name, box.x(), box.y())
                        << size.pixels << size.ratio << digit << look << box << size.tolerance;
}

// The stamp against the digit drawn as the board once drew every digit: its
// text box filled, then the text at the box's top-left in the ink.
void DigitStampsTest::stampIsTheDigitInPlace()
{
    QFETCH(int, pixels);
    QFETCH(qreal, ratio);
    QFETCH(int, digit);
    QFETCH(int, look);
    QFETCH(QPoint, box);
    QFETCH(int, tolerance);
    const Look& shown = Looks[look];
    const QFont font = quimbel::verdanaPixels(pixels);
    const QString text = QString::number(digit);
    const QFontMetrics metrics(font);
    const QRect textBox(box, QSize(metrics.horizontalAdvance(text), metrics.height()));

    QImage inPlace = whiteArea(ratio);
    {
        QPainter painter(&inPlace);
        painter.fillRect(textBox, QColor(shown.box));
        painter.setPen(QColor(shown.ink));
        painter.setFont(font);
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, text);
    }

    DigitStamps& stamps = DigitStamps::of(pixels, ratio);
    QCOMPARE(stamps.width(digit), textBox.width());
    QCOMPARE(stamps.height(), textBox.height());
    QImage stamped = whiteArea(ratio);
    {
        QPainter painter(&stamped);
        QVERIFY(stamps.stamp(painter, digit, shown.look, box, QRect(0, 0, AreaSide, AreaSide)));
    }
    const QString difference = firstDifference(stamped, inPlace, tolerance);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(DigitStampsTest)
#include "digit_stamps_test.moc"
