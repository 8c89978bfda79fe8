// Running something as a widget is shown, once it has sized itself and before the window system maps it.
#pragma once

#include <functional>

class QWidget;

namespace quimbel {

// Runs `action` once, the next time `widget` is shown: after the widget's own handling
// of the show event (a message box sets its final size there), before the window
// system gets to map it.
void runWhenShown(QWidget& widget, std::function<void()> action);

}  // namespace quimbel
