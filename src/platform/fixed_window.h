// What a window of fixed size does on a desktop: its place on the screen, its size kept, its boxes centred by its frame.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace quimbel {

// Moves a window that is not shown yet to wanted, or as near as keeps all of
// it on its screen's free area. Its frame is not known yet: the inside stands for it.
void placeOnScreen(QWidget& window, QPoint wanted);

// Some window managers grant another client's resize despite the fixed size
// in the hints; from now on the window takes its own size back after each.
void keepFixedSize(QWidget& window);

// The margins of the frame the window manager put around a shown window.
QMargins frameMargins(const QWidget& window);

// Places a box's inside so that its frame, `frame` around it, is centred on `screen`.
void centreByFrame(QWidget& box, const QMargins& frame, const QRect& screen);

// Moves a box that is not shown yet so that its frame is centred on the window's
// screen, as the box is shown, once its size is final. Where a window manager draws
// the frames, the box's is taken to be as wide as the window's own; Windows frames
// the box as it makes it, and that frame is centred.
void centreOnScreen(QWidget& box, const QWidget& window);

}  // namespace quimbel
