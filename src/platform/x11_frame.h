// What the window asks of an X11 window manager: a fixed frame with only the system menu
// and the close box, and its place as the program's wish, not the user's.
#pragma once

#include <functional>

class QWidget;

namespace quimbel {

// Runs `show`, which maps `window`, with the X server held, and replaces the frame hints
// Qt has just set before the window manager gets to read them. Elsewhere just runs `show`.
void showWithFixedFrame(QWidget& window, const std::function<void()>& show);

}  // namespace quimbel
