// Every stamped digit has the pixels of its digit drawn in place as text over its box: alone and on the board.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "board_view/digit_stamps.h"
#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "board_view/verdana.h"
#include "board_view_support.h"
#include "game/board.h"

using namespace quimbel;
using namespace quimbel::board_view_test;

namespace {

constexpr int AreaSide = 160;

// The 5 x 5 board's digits: 50 points at 96 dpi, above the 64 pixels Qt keeps as glyph images.
constexpr int LargePixels = 67;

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

// The digit as the board once drew every digit: its text box filled (unless
// fill is null), then the text at the box's top-left in the ink.
void drawInPlace(QPainter& painter, const QFont& font, int digit, const QRect& textBox, QRgb ink, const QRgb* fill)
{
    if (fill)
        painter.fillRect(textBox, QColor(*fill));
    painter.setPen(QColor(ink));
    painter.setFont(font);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, QString::number(digit));
}

QImage whiteImage(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(White);
    return image;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The first device pixel in which the picture differs from the one drawn in
// place by more than tolerance in a colour channel; empty when there is none.
QString firstDifference(const QImage& picture, const QImage& inPlace, int tolerance)
{
    if (picture.size() != inPlace.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (channelDifference(picture.pixel(x, y), inPlace.pixel(x, y)) > tolerance)
                return QStringLiteral("device pixel (%1, %2): stamped #%3, in place #%4")
                    .arg(x).arg(y)
                    .arg(picture.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                    .arg(inPlace.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
    return {};
}

enum class BoardLook { Given, Entry, Correct, Wrong };

// Every cell of a wall-less n x n board holds digit, all in one look.
Board filledWith(int n, int digit, BoardLook look)
{
    Board board;
    board.BoardSize = n;
    board.ShowCorrect = look == BoardLook::Correct || look == BoardLook::Wrong;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            board.Entries[x][y] = digit;
            board.Givens[x][y] = look == BoardLook::Given ? digit : 0;
            board.Solution[x][y] = look == BoardLook::Wrong ? digit % 9 + 1 : digit;
        }
    return board;
}

// The board drawn into the paint area lying offset into the picture.
QImage drawn(const Board& board, QPoint offset, qreal ratio)
{
    QImage picture = whiteImage(QSize(WindowPaintWidth, WindowPaintHeight) + QSize(offset.x(), offset.y()), ratio);
    QPainter painter(&picture);
    painter.translate(offset);
    drawBoard(painter, board, computeLayout(WindowPaintWidth, WindowPaintHeight, board.BoardSize), WindowPaintWidth,
              WindowPaintHeight);
    return picture;
}

// The board without digits, then each digit drawn in place centred in its
// cell at pixels: the drawing the stamps stand in for.
QImage drawnInPlace(const Board& board, int pixels, QPoint offset, qreal ratio)
{
    Board empty = board;
    empty.Entries = {};
    QImage picture = drawn(empty, offset, ratio);
    QPainter painter(&picture);
    painter.translate(offset);
    const Layout layout = computeLayout(WindowPaintWidth, WindowPaintHeight, board.BoardSize);
    const QFont font = verdanaPixels(pixels);
    const QFontMetrics metrics(font);
    const int c = layout.CellSize;
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y) {
            const int v = board.Entries[x][y];
            const QString text = QString::number(v);
            const int left = layout.OriginX + (x - 1) * c, top = layout.OriginY + (y - 1) * c;
            const int tw = metrics.horizontalAdvance(text), th = metrics.height();
            const QRect box(left + c / 2 - tw / 2, top + c / 2 - th / 2, tw, th);
            const bool given = v == board.Givens[x][y];
            const bool yellow = board.ShowCorrect && !given && v == board.Solution[x][y];
            // A wrong entry under the highlight has no box of its own.
            const QRgb* fill = yellow ? &Yellow : !board.ShowCorrect ? &White : nullptr;
            drawInPlace(painter, font, v, box, given ? Blue : Black, fill);
        }
    return picture;
}

}  // namespace

class DigitStampsTest : public QObject {
    Q_OBJECT

private slots:
    void stampIsTheDigitInPlace_data();
    void stampIsTheDigitInPlace();
    void boardIsAsInPlace_data();
    void boardIsAsInPlace();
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
    // 31 points at 96 dpi); at ratio 1 the largest is above Qt's glyph cache,
    // and its stamps are made at the place they are copied to.
    // At ratio 2 every glyph is larger than Qt keeps as an image, and Qt fills
    // such outlines with edge coverage that varies with the place: a stamp made
    // at one place differs from the digit drawn at another in a few edge pixels,
    // by up to 4 steps of 255 here (Qt 6.4). A stamp one pixel off differs by
    // far more than the 8 allowed.
    // (At fractional ratios a stamp serves only where it was drawn: the boards
    // drawn twice below show those.)
    const struct { int pixels; qreal ratio; int tolerance; } sizes[] = {
        {LargePixels, 1, 0}, {56, 1, 0}, {48, 1, 0}, {41, 1, 0},
        {LargePixels, 2, 8}, {56, 2, 8}, {48, 2, 8}, {41, 2, 8},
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

void DigitStampsTest::stampIsTheDigitInPlace()
{
    QFETCH(int, pixels);
    QFETCH(qreal, ratio);
    QFETCH(int, digit);
    QFETCH(int, look);
    QFETCH(QPoint, box);
    QFETCH(int, tolerance);
    const Look& shown = Looks[look];
    const QFont font = verdanaPixels(pixels);
    const QFontMetrics metrics(font);
    const QRect textBox(box, QSize(metrics.horizontalAdvance(QString::number(digit)), metrics.height()));
    const QSize area(AreaSide, AreaSide);

    QImage inPlace = whiteImage(area, ratio);
    {
        QPainter painter(&inPlace);
        drawInPlace(painter, font, digit, textBox, shown.ink, &shown.box);
    }

    DigitStamps& stamps = DigitStamps::of(pixels, ratio);
    QCOMPARE(stamps.width(digit), textBox.width());
    QCOMPARE(stamps.height(), textBox.height());
    QImage stamped = whiteImage(area, ratio);
    {
        QPainter painter(&stamped);
        QVERIFY(stamps.stamp(painter, digit, shown.look, box, QRect(QPoint(0, 0), area)));
    }
    const QString difference = firstDifference(stamped, inPlace, tolerance);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void DigitStampsTest::boardIsAsInPlace_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("look");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<qreal>("ratio");
    const struct { BoardLook look; const char* name; } looks[] = {
        {BoardLook::Given, "given"}, {BoardLook::Entry, "entry"}, {BoardLook::Correct, "correct"},
        {BoardLook::Wrong, "wrong"}};
    // The paint area's own picture, and the window's, where it lies 193 pixels in:
    // at 1.25, 1.5 and 1.75 that is part of a device pixel in.
    const struct { QPoint offset; const char* name; } places[] = {
        {QPoint(0, 0), "picture"}, {QPoint(193, 0), "window"}};
    // The board sizes' digits: the 5 x 5 board's above Qt's glyph cache at ratio 1,
    // the others' above it from 1.25 or 1.5 on.
    const struct { int n, points, pixels; } sizes[] = {{5, 50, 67}, {6, 42, 56}, {7, 36, 48}, {8, 31, 41}};
    for (const auto& size : sizes)
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75})
            for (int digit = 1; digit <= 9; ++digit)
                for (const auto& look : looks)
                    for (const auto& place : places)
                        QTest::addRow("%d x %d, %d %s %s, ratio %g", size.n, size.n, digit, look.name,
                                      place.name, ratio)
                            << size.n << size.points << size.pixels << digit << int(look.look)
                            << place.offset << ratio;
}

// A board whose digits are stamped, per place where they are outlines or the
// ratio is fractional, drawn twice: the first drawing makes the stamps, the
// second copies them.
void DigitStampsTest::boardIsAsInPlace()
{
    QFETCH(int, n);
    QFETCH(int, points);
    QFETCH(int, pixels);
    QFETCH(int, digit);
    QFETCH(int, look);
    QFETCH(QPoint, offset);
    QFETCH(qreal, ratio);
    QCOMPARE(computeLayout(WindowPaintWidth, WindowPaintHeight, n).DigitSize, points);
    const Board board = filledWith(n, digit, BoardLook(look));
    const QImage expected = drawnInPlace(board, pixels, offset, ratio);
    for (int round = 1; round <= 2; ++round) {
        const QString difference = firstDifference(drawn(board, offset, ratio), expected, 0);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("drawing %1: %2").arg(round).arg(difference)));
    }
}

QTEST_MAIN(DigitStampsTest)
#include "digit_stamps_test.moc"
