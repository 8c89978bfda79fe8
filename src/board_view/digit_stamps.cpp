// The board's digits drawn once per size, colour and background, then copied into every picture.
#include "board_view/digit_stamps.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Where canvas differs from white, and inside box from boxColour: null where nowhere.
// Whole runs of the colour expected are passed over with memcmp, so that only the
// rows the glyph reaches are walked pixel by pixel.
QRect changedPixels(const QImage& canvas, const QRect& box, QRgb boxColour)
{
    const int width = canvas.width();
    const QRgb white = palette::White.rgb();
    const std::vector<QRgb> whiteRun(std::size_t(width), white);
    const std::vector<QRgb> boxRun(std::size_t(std::max(0, box.width())), boxColour);
    int left = width, right = -1, top = -1, bottom = -1;
    // Widens left and right by the pixels of line[from, to) that are not expected.
    const auto widen = [&](const QRgb* line, int from, int to, QRgb expected, const QRgb* run) {
        if (from >= to || std::memcmp(line + from, run, std::size_t(to - from) * sizeof(QRgb)) == 0)
            return false;
        int first = from;
        while (line[first] == expected)
            ++first;
        int last = to - 1;
        while (line[last] == expected)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        return true;
    };
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        bool changed = false;
        if (y >= box.top() && y <= box.bottom()) {
            changed |= widen(line, 0, box.left(), white, whiteRun.data());
            changed |= widen(line, box.left(), box.right() + 1, boxColour, boxRun.data());
            changed |= widen(line, box.right() + 1, width, white, whiteRun.data());
        } else {
            changed = widen(line, 0, width, white, whiteRun.data());
        }
        if (changed) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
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
    placed.push_back({box, QPointF(), std::move(stamp)});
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
    const QRect changed = changedPixels(canvas, deviceBox, boxOf(look).rgb()) | deviceBox;
    const int left = changed.left(), right = changed.right();
    const int top = changed.top(), bottom = changed.bottom();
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
    if (digit < 1 || digit > 9 || ratio_ < 1)
        return false;
    if (ratio_ != std::floor(ratio_))
        return stampFractional(painter, digit, look, box, within);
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

// At a fractional ratio a digit's device pixels depend on where its box falls
// between device pixels, and outlines on more than that: a stamp is the digit
// as it was drawn in place the first time at that very device position, read
// back from the picture, and serves only there. In the window each board size
// puts its digits at the same few places on every drawing.
bool DigitStamps::stampFractional(QPainter& painter, int digit, DigitLook look, QPoint box,
                                  const QRect& within)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != ratio_ || device.m22() != ratio_)
        return false;
    const QPointF at = device.map(QPointF(box));
    // Only device pixels wholly inside within, a pixel in from its edges, are
    // sure to be white still, whatever way the outlines round.
    const QPointF from = device.map(QPointF(within.topLeft()));
    const QPointF to = device.map(QPointF(within.right() + 1, within.bottom() + 1));
    const QRect white(QPoint(int(std::ceil(from.x())) + 1, int(std::ceil(from.y())) + 1),
                      QPoint(int(std::floor(to.x())) - 2, int(std::floor(to.y())) - 2));
    std::vector<Placed>& placed = placed_[std::size_t(look)][std::size_t(digit)];
    for (const Placed& p : placed) {
        if (p.box != box || p.at != at)
            continue;
        if (p.stamp.image.isNull())
            return false;
        // Copied one to one: under a world transform that undoes the painter's
        // scale, the image lands on whole device pixels.
        const QTransform logical = painter.worldTransform();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_) * logical);
        painter.drawImage(QPointF(p.stamp.device.left() - device.dx(), p.stamp.device.top() - device.dy()),
                          p.stamp.image);
        painter.setWorldTransform(logical);
        return true;
    }
    // The first time here: drawn in place and read back, where the picture is
    // an image the painter reaches all of within in.
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image || white.isEmpty())
        return false;
    QImage& picture = *static_cast<QImage*>(target);
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // The text box filled white where the picture is white already is the box
    // left as it is: only such a box is drawn here.
    const QRect there(box, QSize(width_[digit], height_));
    const QRectF thereOnDevice = device.mapRect(QRectF(there));
    if (!picture.rect().contains(white) || !QRectF(white).contains(thereOnDevice)
        || (painter.hasClipping() && !(QRegion(within) - painter.clipRegion()).isEmpty())
        || (!engine->systemClip().isEmpty() && !(QRegion(white) - engine->systemClip()).isEmpty()))
        return false;
    painter.save();
    painter.fillRect(there, boxOf(look));
    painter.setPen(inkOf(look));
    painter.setFont(verdanaPixels(pixels_));
    painter.drawText(there, Qt::AlignLeft | Qt::AlignTop, QString::number(digit));
    painter.restore();
    Stamp stamp;
    stamp.made = true;
    const QImage drawn = picture.copy(white).convertToFormat(QImage::Format_RGB32);
    // Ink on the edge of what is sure to be white may go on beyond it: no stamp,
    // the digit is drawn in place here from now on.
    const QRect changed = changedPixels(drawn, QRect(), palette::White.rgb());
    if (!changed.isNull() && changed.left() > 0 && changed.top() > 0
        && changed.right() < drawn.width() - 1 && changed.bottom() < drawn.height() - 1) {
        stamp.image = drawn.copy(changed);
        stamp.image.setDevicePixelRatio(1);
        stamp.device = changed.translated(white.topLeft());
        // Places that fall alike between device pixels mostly give the same
        // pixels: those share one image.
        for (const Placed& p : placed)
            if (p.stamp.image == stamp.image)
                stamp.image = p.stamp.image;
    }
    placed.push_back({box, at, std::move(stamp)});
    return true;
}

}  // namespace quimbel
