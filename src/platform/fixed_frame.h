// Showing the window in a fixed frame with only the system menu and the close box.
#pragma once

#include <functional>

class QWidget;

namespace quimbel {

// Runs `show`, which shows `window`. Under X11 it holds the server and replaces the frame
// hints Qt has just set before the window manager gets to read them, and marks the
// window's place as the program's wish, not the user's; on Windows Qt's own frame is that
// already, and `show` just runs.
void showWithFixedFrame(QWidget& window, const std::function<void()>& show);

}  // namespace quimbel
