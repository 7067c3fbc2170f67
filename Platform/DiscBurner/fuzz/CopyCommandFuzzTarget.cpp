// One fuzz entry for the reader of the disc burner's copy command files: any bytes as the file's text.
// A command it accepts names only absolute sources and only places below the disc's root, and reads
// the same again.
#include "DiscBurner/CopyCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool BelowTheRoot(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find("//") != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (name == ".." || name == "." || (name.empty() && path != "/"))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Platform::DiscBurner::CopyCommand command;
    std::string error;
    if (!Platform::DiscBurner::ReadCopyCommand(text, command, error)) {
        if (error.empty() || !command.items.empty())
            __builtin_trap(); // a refusal says why and keeps nothing
        return 0;
    }
    if (command.items.empty())
        __builtin_trap();
    for (const Platform::DiscBurner::CopyItem& item : command.items) {
        if (item.source.empty() || item.source.front() != '/' || !BelowTheRoot(item.destination))
            __builtin_trap();
        if (!item.folder && item.destination == "/")
            __builtin_trap(); // a file never takes the root's place
    }
    Platform::DiscBurner::CopyCommand again;
    if (!Platform::DiscBurner::ReadCopyCommand(text, again, error) || again.items.size() != command.items.size())
        __builtin_trap();
    return 0;
}
