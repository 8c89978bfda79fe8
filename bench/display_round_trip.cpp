// Waiting until the display server has the picture: what the in-process window timings end on.
#include "display_round_trip.h"

#ifdef QUIMBEL_BENCH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace quimbel::bench {

void waitForDisplay()
{
#ifdef QUIMBEL_BENCH_XCB
    // The offscreen platform answers to the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

}  // namespace quimbel::bench
