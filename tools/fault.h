// A fault found in a catalogue file: the line it concerns and what is wrong.
#pragma once

#include <string>
#include <vector>

namespace quimbel::tools {

struct Fault {
    int line = 0;  // 1-based; one past the last line for something missing at the end
    std::string text;
};

using Faults = std::vector<Fault>;

}  // namespace quimbel::tools
