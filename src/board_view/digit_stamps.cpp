// The board's digits drawn once per size, colour and background, then copied into every picture.
#include "board_view/digit_stamps.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "board_view/palette.h"
#include "board_view/verdana.h"

namespace quimbel {

namespace {

// Qt's default largest glyph it keeps as an image (QT_MAX_CACHED_GLYPH_SIZE).
constexpr int MaxCachedGlyphPixels = 64;

QColor inkOf(DigitLook look)
{
    return look == DigitLook::BlueOnWhite ? palette::Blue : palette::Black;
}

QColor boxOf(DigitLook look)
{
    return look == DigitLook::BlackOnYellow ? palette::Yellow : palette::White;
}

}  // namespace

DigitStamps& DigitStamps::of(int pixels, qreal devicePixelRatio)
{
    // A few sizes per screen: one per board size the layout gives.
    static std::vector<std::unique_ptr<DigitStamps>> kept;
    for (const auto& stamps : kept)
        if (stamps->pixels_ == pixels && stamps->ratio_ == devicePixelRatio)
            return *stamps;
    if (kept.size() >= 16)
        kept.clear();
    kept.push_back(std::unique_ptr<DigitStamps>(new DigitStamps(pixels, devicePixelRatio)));
    return *kept.back();
}

DigitStamps::DigitStamps(int pixels, qreal devicePixelRatio)
    : pixels_(pixels), ratio_(devicePixelRatio)
{
    const QFontMetrics metrics(verdanaPixels(pixels));
    height_ = metrics.height();
    for (int d = 1; d <= 9; ++d)
        width_[d] = metrics.horizontalAdvance(QString::number(d));
}

const DigitStamps::Stamp& DigitStamps::stampFor(int digit, DigitLook look)
{
    Stamp& stamp = stamps_[std::size_t(look)][std::size_t(digit)];
    if (!stamp.made)
        stamp = drawStamp(digit, look, nullptr);
    return stamp;
}

// Glyphs above Qt's cached size are filled as outlines, whose edge pixels
// follow the rounding of the text's logical position (the translation to the
// device does not count): such a stamp is drawn at the very position it will
// be copied to. The positions of a board size are few, and stamps with the
// same pixels share one image.
const DigitStamps::Stamp& DigitStamps::stampAt(int digit, DigitLook look, QPoint box)
{
    std::vector<Placed>& placed = placed_[std::size_t(look)][std::size_t(digit)];
    for (const Placed& p : placed)
        if (p.box == box)
            return p.stamp;
    Stamp stamp = drawStamp(digit, look, &box);
    for (const Placed& p : placed)
        if (p.stamp.logical == stamp.logical && p.stamp.image == stamp.image)
            stamp.image = p.stamp.image;
    placed.push_back({box, std::move(stamp)});
    return placed.back().stamp;
}

DigitStamps::Stamp DigitStamps::drawStamp(int digit, DigitLook look, const QPoint* at) const
{
    Stamp stamp;
    stamp.made = true;
    const int ratio = int(ratio_);
    const int margin = pixels_ / 2 + 1;  // room for ink beyond the box
    const QRect box(margin, margin, width_[digit], height_);
    QImage canvas(box.adjusted(-margin, -margin, margin, margin).size() * ratio,
                  QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(palette::White);
    {
        QPainter painter(&canvas);
        const QFont font = verdanaPixels(pixels_);
        painter.setFont(font);
        if (at) {
            // As the renderer draws a digit in place, at its own position.
            painter.translate(box.topLeft() - *at);
            const QRect there(*at, box.size());
            painter.fillRect(there, boxOf(look));
            painter.setPen(inkOf(look));
            painter.drawText(there, Qt::AlignLeft | Qt::AlignTop, QString::number(digit));
        } else {
            painter.fillRect(box, boxOf(look));
            painter.setPen(inkOf(look));
            QStaticText text(QString::number(digit));
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform::fromScale(ratio, ratio), font);
            painter.drawStaticText(box.topLeft(), text);
        }
    }
    // The stamp covers the box and every pixel the glyph changed around it,
    // rounded out to whole logical pixels.
    const QRect deviceBox(box.topLeft() * ratio, box.size() * ratio);
    const QRgb white = palette::White.rgb();
    const QRgb boxColour = boxOf(look).rgb();
    int left = deviceBox.left(), right = deviceBox.right();
    int top = deviceBox.top(), bottom = deviceBox.bottom();
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        const bool boxRow = y >= deviceBox.top() && y <= deviceBox.bottom();
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inBox = boxRow && x >= deviceBox.left() && x <= deviceBox.right();
            if (line[x] != (inBox ? boxColour : white)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Ink on the canvas's edge may go on beyond it: no stamp, the digit is drawn in place.
    if (left == 0 || top == 0 || right == canvas.width() - 1 || bottom == canvas.height() - 1)
        return stamp;
    const QRect logical(QPoint(left / ratio, top / ratio), QPoint(right / ratio, bottom / ratio));
    stamp.image = canvas.copy(QRect(logical.topLeft() * ratio, logical.size() * ratio));
    stamp.image.setDevicePixelRatio(1);
    stamp.logical = logical.translated(-box.topLeft());
    return stamp;
}

bool DigitStamps::stamp(QPainter& painter, int digit, DigitLook look, QPoint box,
                        const QRect& within)
{
    if (digit < 1 || digit > 9 || ratio_ < 1 || ratio_ != std::floor(ratio_))
        return false;
    const bool outlined = ratio_ == 1 && pixels_ > MaxCachedGlyphPixels;
    const Stamp& stamp = outlined ? stampAt(digit, look, box) : stampFor(digit, look);
    if (stamp.image.isNull())
        return false;
    const QRect at = stamp.logical.translated(box);
    if (!within.contains(at))
        return false;
    // Copied in device pixels: under the painter's scale Qt would blend the
    // image row by row, on worker threads once it is tall, for the same pixels.
    const QTransform logical = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_) * logical);
    painter.drawImage(at.topLeft() * int(ratio_), stamp.image);
    painter.setWorldTransform(logical);
    return true;
}

}  // namespace quimbel
