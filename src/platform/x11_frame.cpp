// What the window asks of an X11 window manager: a fixed frame with only the system menu
// and the close box, and its place as the program's wish, not the user's.
#include "platform/fixed_frame.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace quimbel {

#if QT_CONFIG(xcb)

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt asks for resizing in the Motif hints whatever the size limits: these say
// move and close only, and a border, a title and the menu.
void setMotifHints(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr uint32_t FunctionsGiven = 1, DecorationsGiven = 2;
    constexpr uint32_t Move = 4, Close = 32;
    constexpr uint32_t Border = 2, Title = 8, Menu = 16;
    const uint32_t hints[5] = {FunctionsGiven | DecorationsGiven, Move | Close, Border | Title | Menu, 0, 0};
    const char name[] = "_MOTIF_WM_HINTS";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    if (!atom)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, 5, hints);
}

// Qt marks any set position and size as the user's, which window managers keep even
// where it puts the window off the screen; as the program's they may correct it.
void markPlaceAsProgramsOwn(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr uint32_t UserPosition = 1, UserSize = 2, ProgramPosition = 4, ProgramSize = 8;
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return;
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    std::vector<uint32_t> hints(value, value + xcb_get_property_value_length(reply.get()) / 4);
    if (hints[0] & UserPosition)
        hints[0] = (hints[0] & ~UserPosition) | ProgramPosition;
    if (hints[0] & UserSize)
        hints[0] = (hints[0] & ~UserSize) | ProgramSize;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, uint32_t(hints.size()), hints.data());
}

}  // namespace

void showWithFixedFrame(QWidget& window, const std::function<void()>& show)
{
    // Only the X11 platform has a connection; under Wayland or offscreen Qt's frame is all there is.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        show();
        return;
    }
    const auto id = xcb_window_t(window.winId());
    // Qt writes its hints while mapping; with the server held, the window manager
    // reads them only after they have been replaced.
    xcb_grab_server(connection);
    show();
    setMotifHints(connection, id);
    markPlaceAsProgramsOwn(connection, id);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

#else

// A Qt without X11 (macOS): its own frame is the one there is.
void showWithFixedFrame(QWidget&, const std::function<void()>& show)
{
    show();
}

#endif

}  // namespace quimbel
