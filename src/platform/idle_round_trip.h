// The round trip Qt makes under X11 before drawing over pixels the server may still be reading, made while idle.
#pragma once

class QWidget;

namespace quimbel {

// Qt hands an X11 window's pixels to the server in shared memory, and before
// it draws again over pixels handed over since its last round trip it waits
// for one, so that the server has read them. With this, window makes that
// round trip whenever the program goes idle after a drawing, so that the next
// input draws and shows at once: a deal after the press of its button, a
// click on the same cell again, a size change. Elsewhere (Windows copies a window's
// pixels when it is shown, so there is nothing to wait for) it does nothing.
void takeRoundTripWhenIdle(QWidget& window);

}  // namespace quimbel
