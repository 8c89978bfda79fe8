// The window's fixed frame on Windows: a thin border with the system menu and the close box, all of it on the screen.
#include "platform/fixed_frame.h"

#include <windows.h>

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

#include "platform/window_placement.h"

namespace quimbel {

namespace {

// A native window as Windows framed it, in the window's logical pixels: the size of
// the frame's outside, in whole pixels that cover it, and where the inside starts in
// it, rounded down, so that at 125 % or 150 % the frame errs towards the top left.
// Qt's own figure takes away the sizing borders Windows 10 leaves invisible; where
// they are drawn (wine) they would stick out.
struct NativeFrame {
    QSize outside;
    QPoint inside;
};

NativeFrame nativeFrame(const QWidget& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    POINT origin{0, 0};
    if (!GetWindowRect(handle, &outer) || !ClientToScreen(handle, &origin))
        return {window.size(), {}};
    const qreal ratio = window.devicePixelRatioF();
    auto covering = [ratio](long pixels) { return int(std::ceil(pixels / ratio)); };
    return {{covering(outer.right - outer.left), covering(outer.bottom - outer.top)},
            {int((origin.x - outer.left) / ratio), int((origin.y - outer.top) / ratio)}};
}

}  // namespace

void showWithFixedFrame(QWidget& window, const std::function<void()>& show)
{
    // Qt gives every top-level window a sizing border, even one of fixed size,
    // and Windows shows the sizing cursor on it.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // Windows frames a window as it is made, before it is shown: now the whole
    // frame, not only the inside, is kept on the screen (at 150 % on a
    // 1080-pixel screen the inside alone nearly fills it).
    const NativeFrame frame = nativeFrame(window);
    const QScreen* screen = window.screen();
    if (screen && window.windowHandle()) {
        const QMargins qtFrame = window.windowHandle()->frameMargins();
        // Where the window was asked to go, for the frame as Windows counts it.
        const QPoint wanted = window.pos();
        const QPoint placed = placeWithin(wanted, frame.outside, screen->availableGeometry());
        // move() places the frame as Qt counts it.
        window.move(placed + frame.inside - QPoint(qtFrame.left(), qtFrame.top()));
    }
    show();
}

}  // namespace quimbel
