// Where a window of fixed size goes on a screen: at the place it asks for, but all of it inside.
#include "platform/window_placement.h"

#include <algorithm>

namespace quimbel {

namespace {

int placeAlong(int wanted, int length, int start, int room)
{
    if (length >= room)
        return start;
    return std::clamp(wanted, start, start + room - length);
}

}  // namespace

QPoint placeWithin(QPoint wanted, QSize frame, const QRect& available)
{
    return {placeAlong(wanted.x(), frame.width(), available.left(), available.width()),
            placeAlong(wanted.y(), frame.height(), available.top(), available.height())};
}

QPoint centredFrame(QSize client, const QMargins& frame, const QRect& screen)
{
    const QSize outer = client.grownBy(frame);
    return {screen.left() + (screen.width() - outer.width()) / 2,
            screen.top() + (screen.height() - outer.height()) / 2};
}

}  // namespace quimbel
