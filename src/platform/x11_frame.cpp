// What the window asks of an X11 window manager: a fixed frame with only the system menu
// and the close box, and its place as the program's wish, not the user's.
#include "platform/fixed_frame.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(QUIMBEL_HAVE_XCB) && QT_CONFIG(xcb)
#include "platform/loaded_xcb.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace quimbel {

#if defined(QUIMBEL_HAVE_XCB) && QT_CONFIG(xcb)

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt asks for resizing in the Motif hints whatever the size limits: these say
// move and close only, and a border, a title and the menu.
void setMotifHints(const LoadedXcb& xcb, xcb_connection_t* connection, xcb_window_t window)
{
    constexpr uint32_t FunctionsGiven = 1, DecorationsGiven = 2;
    constexpr uint32_t Move = 4, Close = 32;
    constexpr uint32_t Border = 2, Title = 8, Menu = 16;
    const uint32_t hints[5] = {FunctionsGiven | DecorationsGiven, Move | Close, Border | Title | Menu, 0, 0};
    const char name[] = "_MOTIF_WM_HINTS";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb.internAtomReply(connection, xcb.internAtom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    if (!atom)
        return;
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, 5, hints);
}

// Qt marks any set position and size as the user's, which window managers keep even
// where it puts the window off the screen; as the program's they may correct it.
void markPlaceAsProgramsOwn(const LoadedXcb& xcb, xcb_connection_t* connection, xcb_window_t window)
{
    constexpr uint32_t UserPosition = 1, UserSize = 2, ProgramPosition = 4, ProgramSize = 8;
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb.getPropertyReply(connection,
                             xcb.getProperty(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                             XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                             nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb.getPropertyValueLength(reply.get()) < 4)
        return;
    const auto* value = static_cast<const uint32_t*>(xcb.getPropertyValue(reply.get()));
    std::vector<uint32_t> hints(value, value + xcb.getPropertyValueLength(reply.get()) / 4);
    if (hints[0] & UserPosition)
        hints[0] = (hints[0] & ~UserPosition) | ProgramPosition;
    if (hints[0] & UserSize)
        hints[0] = (hints[0] & ~UserSize) | ProgramSize;
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                       XCB_ATOM_WM_SIZE_HINTS, 32, uint32_t(hints.size()), hints.data());
}

}  // namespace

void showWithFixedFrame(QWidget& window, const std::function<void()>& show)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const LoadedXcb* xcb = x11 && x11->connection() ? loadedXcb() : nullptr;
    if (!xcb) {
        show();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    // Qt writes its hints while mapping; with the server held, the window manager
    // reads them only after they have been replaced.
    xcb->grabServer(connection);
    show();
    setMotifHints(*xcb, connection, id);
    markPlaceAsProgramsOwn(*xcb, connection, id);
    xcb->ungrabServer(connection);
    xcb->flush(connection);
}

#else

void showWithFixedFrame(QWidget&, const std::function<void()>& show)
{
    show();
}

#endif

}  // namespace quimbel
