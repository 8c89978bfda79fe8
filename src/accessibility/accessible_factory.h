// The program's own faces for assistive tools: the board's table and the window as a frame.
#pragma once

namespace quimbel {

// Once per run; later calls do nothing.
void installAccessibleFactories();

}  // namespace quimbel
