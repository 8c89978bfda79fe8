// Digits above Qt's cached glyph size (the 5 x 5 board): the stamped picture has the pixels of each digit drawn in place.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "board_view/geometry.h"
#include "board_view/palette.h"
#include "board_view/renderer.h"
#include "board_view/verdana.h"
#include "board_view_support.h"
#include "game/board.h"

using namespace quimbel;
using namespace quimbel::board_view_test;

namespace {

enum class Look { Given, Entry, Correct, Wrong };

// Every cell of a wall-less 5 x 5 board holds digit, all in one look.
Board filledWith(int digit, Look look)
{
    Board board;
    board.BoardSize = 5;
    board.ShowCorrect = look == Look::Correct || look == Look::Wrong;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y) {
            board.Entries[x][y] = digit;
            board.Givens[x][y] = look == Look::Given ? digit : 0;
            board.Solution[x][y] = look == Look::Wrong ? digit % 9 + 1 : digit;
        }
    return board;
}

// The board drawn with its digits written in place, one drawText each, over
// the picture of the same board without digits: the drawing the stamps stand in for.
QImage drawnInPlace(const Board& board, QPoint offset)
{
    Board empty = board;
    empty.Entries = {};
    QImage picture(WindowPaintWidth + offset.x(), WindowPaintHeight + offset.y(), QImage::Format_RGB32);
    picture.fill(palette::White);
    QPainter painter(&picture);
    painter.translate(offset);
    drawBoard(painter, empty, computeLayout(WindowPaintWidth, WindowPaintHeight, empty.BoardSize), WindowPaintWidth,
              WindowPaintHeight);
    const Layout layout = computeLayout(WindowPaintWidth, WindowPaintHeight, board.BoardSize);
    const QFont font = verdanaPixels((layout.DigitSize * 96 + 36) / 72);
    const QFontMetrics metrics(font);
    const int c = layout.CellSize;
    painter.setFont(font);
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y) {
            const int v = board.Entries[x][y];
            const QString text = QString::number(v);
            const int left = layout.OriginX + (x - 1) * c, top = layout.OriginY + (y - 1) * c;
            const int tw = metrics.horizontalAdvance(text), th = metrics.height();
            const QRect box(left + c / 2 - tw / 2, top + c / 2 - th / 2, tw, th);
            const bool given = v == board.Givens[x][y];
            const bool yellow = board.ShowCorrect && !given && v == board.Solution[x][y];
            if (yellow)
                painter.fillRect(box, palette::Yellow);
            else if (!board.ShowCorrect)
                painter.fillRect(box, palette::White);
            painter.setPen(given ? palette::Blue : palette::Black);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
        }
    return picture;
}

QImage drawn(Board board, QPoint offset)
{
    QImage picture(WindowPaintWidth + offset.x(), WindowPaintHeight + offset.y(), QImage::Format_RGB32);
    picture.fill(palette::White);
    QPainter painter(&picture);
    painter.translate(offset);
    drawBoard(painter, board, computeLayout(WindowPaintWidth, WindowPaintHeight, board.BoardSize), WindowPaintWidth,
              WindowPaintHeight);
    return picture;
}

}  // namespace

class LargeDigitsTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardDrawsLargeDigits()
    {
        const Layout layout = computeLayout(WindowPaintWidth, WindowPaintHeight, 5);
        // Qt keeps glyphs up to 64 pixels as images; the 5 x 5 digits are filled as outlines.
        QVERIFY((layout.DigitSize * 96 + 36) / 72 > 64);
    }

    void samePixelsAsInPlace_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("look");
        QTest::addColumn<QPoint>("offset");
        const struct { Look look; const char* name; } looks[] = {
            {Look::Given, "given"}, {Look::Entry, "entry"}, {Look::Correct, "correct"}, {Look::Wrong, "wrong"}};
        // The paint area's own picture, and the window's, where it lies 193 pixels in.
        const struct { QPoint offset; const char* name; } places[] = {
            {QPoint(0, 0), "picture"}, {QPoint(193, 0), "window"}};
        for (int digit = 1; digit <= 9; ++digit)
            for (const auto& look : looks)
                for (const auto& place : places)
                    QTest::addRow("%d %s %s", digit, look.name, place.name)
                        << digit << int(look.look) << place.offset;
    }

    // Twice: the first drawing makes the stamps, the second copies them.
    void samePixelsAsInPlace()
    {
        QFETCH(int, digit);
        QFETCH(int, look);
        QFETCH(QPoint, offset);
        const Board board = filledWith(digit, Look(look));
        const QImage expected = drawnInPlace(board, offset);
        for (int round = 0; round < 2; ++round) {
            const QImage picture = drawn(board, offset);
            QCOMPARE(picture.size(), expected.size());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixel(x, y) != expected.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("drawing %1: pixel (%2, %3) is %4, in place %5")
                                             .arg(round + 1).arg(x).arg(y)
                                             .arg(picture.pixel(x, y), 0, 16)
                                             .arg(expected.pixel(x, y), 0, 16)));
        }
    }
};

QTEST_MAIN(LargeDigitsTest)
#include "large_digits_test.moc"
