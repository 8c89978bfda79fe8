// A box centred on the screen on Windows: by the frame Windows made for it, in the screen's device pixels.
#include "platform/fixed_window.h"

#include <windows.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/window_placement.h"
#include "platform/when_shown.h"

namespace quimbel {

namespace {

HWND handleOf(const QWidget& widget)
{
    return reinterpret_cast<HWND>(widget.winId());
}

// Qt's count of a frame leaves out the sizing borders Windows 10 keeps invisible; the
// box has them (the window not), and wine draws them. So the box's frame is taken as
// Windows has it, which it knows from the moment it made the box, and centred in the
// device pixels Windows counts in; only the last step goes back to Qt's logical pixels.
bool centreByNativeFrame(QWidget& box, const QWidget& window, const QScreen& screen)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT outer;
    POINT inside{0, 0};
    const HWND handle = handleOf(box);
    if (!GetMonitorInfoW(MonitorFromWindow(handleOf(window), MONITOR_DEFAULTTONEAREST), &monitor)
        || !GetWindowRect(handle, &outer) || !ClientToScreen(handle, &inside))
        return false;
    const RECT& shown = monitor.rcMonitor;
    const QRect device(shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top);
    const QPoint frame = centredFrame(QSize(outer.right - outer.left, outer.bottom - outer.top), {}, device);
    const QPoint client = frame + QPoint(inside.x - outer.left, inside.y - outer.top);
    // Qt places the inside, and scales from the screen's top left.
    const QPointF logical = QPointF(client - device.topLeft()) / screen.devicePixelRatio();
    box.setGeometry(QRect(screen.geometry().topLeft() + logical.toPoint(), box.size()));
    return true;
}

void centre(QWidget& box, const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Qt's platforms without a window of Windows behind them (offscreen) have their own frames.
    if (QGuiApplication::platformName() == u"windows" && centreByNativeFrame(box, window, *screen))
        return;
    centreByFrame(box, frameMargins(box), screen->geometry());
}

}  // namespace

void centreOnScreen(QWidget& box, const QWidget& window)
{
    if (box.isVisible()) {
        centre(box, window);
        return;
    }
    // A message box sets its final size only as it is shown; Windows has framed it by then.
    runWhenShown(box, [&box, &window] { centre(box, window); });
}

}  // namespace quimbel
