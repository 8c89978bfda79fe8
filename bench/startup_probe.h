// What a start-up probe reports: time from process start to its first painted frame, and peak memory.
#pragma once

class QWidget;

namespace quimbel::bench {

// The application settings the game makes before its QApplication exists.
void prepareLikeTheGame();
// Those it makes right after.
void nameLikeTheGame();

// Once target's first paint event has been handled, prints
// "first_paint_us=N max_rss_kib=N" and ends the event loop. The start is the
// CLOCK_REALTIME nanoseconds in startNanos (from the driver) when given, else
// the process start time from /proc/self/stat (10 ms steps).
void reportFirstPaint(QWidget* target, const char* startNanos);

}  // namespace quimbel::bench
