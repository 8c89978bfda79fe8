// Reading a catalogue file whole, up to a limit.
#include "catalogue_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace quimbel::tools {

namespace {

constexpr std::size_t Piece = 1024 * 1024;

std::string tooLarge(std::size_t limit)
{
    return "more than " + std::to_string(limit / (1024 * 1024)) + " MB; a catalogue is far smaller";
}

std::string systemSays(const char* what, int error) { return what + std::string(": ") + std::strerror(error); }

}  // namespace

FileText readCatalogueFile(const std::string& path, std::size_t limit)
{
    FileText result;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) {
        result.error = "is a folder, not a catalogue file";
        return result;
    }
    // A regular file's size is known before a byte is read.
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > limit) {
            result.error = tooLarge(limit);
            return result;
        }
    }
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        result.error = systemSays("cannot open the file", errno != 0 ? errno : ENOENT);
        return result;
    }
    // Address space only: pages are touched as the bytes arrive, so memory follows the input.
    std::string& text = result.text;
    text.reserve(limit + 1);
    while (text.size() <= limit) {
        const std::size_t had = text.size();
        const std::size_t wanted = std::min(Piece, limit + 1 - had);
        text.resize(had + wanted);
        errno = 0;
        const std::size_t got = std::fread(text.data() + had, 1, wanted, file.get());
        text.resize(had + got);
        if (got == wanted)
            continue;
        if (std::ferror(file.get())) {
            result.error = systemSays("cannot read the file", errno != 0 ? errno : EIO);
            std::string().swap(text);
        }
        break;
    }
    if (text.size() > limit) {
        result.error = tooLarge(limit);
        std::string().swap(text);
    }
    return result;
}

}  // namespace quimbel::tools
