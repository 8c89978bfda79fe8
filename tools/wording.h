// Small helpers for the wording of messages.
#pragma once

#include <string>

namespace quimbel::tools {

// "1 line", "3 lines"
inline std::string counted(long long count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace quimbel::tools
