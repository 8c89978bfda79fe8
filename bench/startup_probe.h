// What a start-up probe reports: time from its spawn to the first frame on screen, and peak memory.
#pragma once

class QWidget;

namespace quimbel::bench {

// The names the game gives its application.
void nameLikeTheGame();

// Once the window frame that first shows content has been painted, handed to
// the platform and (under X11) taken in by the server, prints
// "first_paint_us=N max_rss_kib=N" and ends the event loop. window must be a
// shown top-level widget. The start is the CLOCK_REALTIME nanoseconds in
// startNanos (from the driver) when given, else the process start time from
// /proc/self/stat (10 ms steps).
void reportFirstFrame(QWidget* window, QWidget* content, const char* startNanos);

// Waits until the display server has handled every request sent so far
// (a round trip under X11; nothing elsewhere).
void waitForDisplay();

}  // namespace quimbel::bench
