// libFuzzer entry: any bytes go through the reader and the full check without a crash.
#include "check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quimbel::tools::CheckReport report = quimbel::tools::checkCatalogueText(text);
    for (const auto& fault : report.faults)
        if (fault.line < 1 || fault.text.empty())
            __builtin_trap();
    return 0;
}
