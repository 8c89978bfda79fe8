// The window's fixed frame on Windows: a thin border with the system menu and the close box.
#include "platform/fixed_frame.h"

#include <QWidget>

namespace quimbel {

void showWithFixedFrame(QWidget& window, const std::function<void()>& show)
{
    // Qt gives every top-level window a sizing border, even one of fixed size,
    // and Windows shows the sizing cursor on it.
    window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    show();
}

}  // namespace quimbel
