// A box centred on the screen where a window manager draws the frames: by the window's own frame.
#include "platform/fixed_window.h"

#include <QScreen>
#include <QWidget>

#include "platform/window_placement.h"
#include "platform/when_shown.h"

namespace quimbel {

void centreOnScreen(QWidget& box, const QWidget& window)
{
    if (const QScreen* screen = window.screen())
        box.move(centredFrame(box.size(), frameMargins(window), screen->geometry()));
    if (box.isVisible())
        return;
    // A message box sets its final size only as it is shown, after it was centred:
    // it is centred again then, before Qt maps it, so that the window manager maps
    // it in the middle. Qt, knowing no frame of it yet, would take a point moved to
    // as the inside's, so the inside is placed, inside the frame by the margins.
    runWhenShown(box, [&box, &window] {
        if (const QScreen* screen = window.screen())
            centreByFrame(box, frameMargins(window), screen->geometry());
    });
}

}  // namespace quimbel
