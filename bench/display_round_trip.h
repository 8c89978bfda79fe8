// Waiting until the display server has the picture: what the in-process window timings end on.
#pragma once

namespace quimbel::bench {

// Waits until the display server has handled every request sent so far
// (a round trip under X11; nothing elsewhere).
void waitForDisplay();

}  // namespace quimbel::bench
