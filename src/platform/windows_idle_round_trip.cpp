// No idle round trip on Windows: the window system copies a window's pixels as Qt shows them.
#include "platform/idle_round_trip.h"

namespace quimbel {

void takeRoundTripWhenIdle(QWidget&) {}

}  // namespace quimbel
