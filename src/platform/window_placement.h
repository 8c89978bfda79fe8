// Where a window of fixed size goes on a screen: at the place it asks for, but all of it inside.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quimbel {

// The frame's top-left for a window whose frame is `frame` big and wants its top-left at
// `wanted`: moved back inside `available` where it would stick out, and at available's
// top-left in a direction where it is larger than available.
QPoint placeWithin(QPoint wanted, QSize frame, const QRect& available);

// The frame's top-left that puts the centre of a window's frame, `client` plus its
// `frame` margins, on the centre of `screen`.
QPoint centredFrame(QSize client, const QMargins& frame, const QRect& screen);

}  // namespace quimbel
