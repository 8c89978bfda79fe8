// Reading a catalogue file whole, from a file, a pipe or a device alike, up to a limit.
#pragma once

#include <cstddef>
#include <string>

namespace quimbel::tools {

// Far above any real catalogue; keeps endless or huge input from filling memory.
inline constexpr std::size_t MaxCatalogueBytes = 64 * 1024 * 1024;

struct FileText {
    std::string text;
    std::string error;  // why the file could not be read, e.g. "more than 64 MB"; empty if read
};

// Reads at most limit + 1 bytes, so that input beyond the limit stops at once; a failure
// names what failed with the system's own message.
FileText readCatalogueFile(const std::string& path, std::size_t limit = MaxCatalogueBytes);

}  // namespace quimbel::tools
