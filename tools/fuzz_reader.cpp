// libFuzzer entry: any bytes go through the reader and the full check without a crash, and
// every fault names a line of the input or the one after its end.
#include "check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const int lines = breaks + (text.empty() || text.back() == '\n' ? 0 : 1);
    const quimbel::tools::CheckReport report = quimbel::tools::checkCatalogueText(text);
    for (const auto& fault : report.faults)
        if (fault.line < 1 || fault.line > std::max(lines, 1) + 1 || fault.text.empty())
            __builtin_trap();
    return 0;
}
