// Checking a whole catalogue text: the line format, every puzzle's rules and the contents.
#pragma once

#include "fault.h"

#include <string>
#include <string_view>

namespace quimbel::tools {

struct CheckReport {
    Faults faults;    // sorted by line
    int puzzles = 0;  // blocks that kept the line format
    bool clean() const { return faults.empty(); }
};

CheckReport checkCatalogueText(std::string_view text);

// "catalogue.txt:57: [6-12: given 34=2 differs from the solution digit 3"
std::string formatFault(std::string_view fileName, const Fault& fault);

}  // namespace quimbel::tools
