// The board's digits drawn once per size, colour and background, then copied into every picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>
#include <vector>

class QPainter;

namespace quimbel {

// How a digit looks: its colour and the colour of its text box.
enum class DigitLook { BlueOnWhite, BlackOnWhite, BlackOnYellow, Count };

// The digits 1..9 in Verdana at one pixel size, for painters of one device
// pixel ratio. Laying out and blending glyphs costs more than the rest of
// the picture, so each digit is drawn once into a stamp that holds its text
// box and any ink beyond it, over white around the box. Digits too large for
// Qt's glyph cache at ratio 1, and every digit at a fractional ratio, get a
// stamp per place they are drawn at.
class DigitStamps {
public:
    // The stamps of that size and ratio, made on first use and kept (GUI thread only).
    static DigitStamps& of(int pixels, qreal devicePixelRatio);

    int width(int digit) const { return width_[digit]; }
    int height() const { return height_; }

    // Copies the digit with its text box's top-left at box, if the stamp lies
    // inside within (where the picture is white before): the same pixels as
    // filling the box and drawing the text there. False, drawing nothing, when
    // it would not fit, or under a painter that rotates or shears. At a
    // fractional ratio the first digit at a device position is drawn in place
    // (true) and read back from the painter's image where it can be.
    bool stamp(QPainter& painter, int digit, DigitLook look, QPoint box, const QRect& within);

private:
    struct Stamp {
        QImage image;   // in device pixels, copied one to one
        QRect logical;  // where it lies against the text box's top-left, in logical pixels
        QRect device;   // at a fractional ratio: where it lies on the device
        bool made = false;
    };

    // A stamp's text box at box, in the painter's logical pixels, and at a
    // fractional ratio where that box lands on the device.
    struct Placed {
        QPoint box;
        QPointF at;
        Stamp stamp;
    };

    DigitStamps(int pixels, qreal devicePixelRatio);
    const Stamp& stampFor(int digit, DigitLook look);
    const Stamp& stampAt(int digit, DigitLook look, QPoint box);
    // Drawn where the stamp's box lies, or, with at, as if drawn at at.
    Stamp drawStamp(int digit, DigitLook look, const QPoint* at) const;
    bool stampFractional(QPainter& painter, int digit, DigitLook look, QPoint box, const QRect& within);

    int pixels_;
    qreal ratio_;
    int height_ = 0;
    std::array<int, 10> width_{};
    std::array<std::array<Stamp, 10>, std::size_t(DigitLook::Count)> stamps_;
    std::array<std::array<std::vector<Placed>, 10>, std::size_t(DigitLook::Count)> placed_;
};

}  // namespace quimbel
