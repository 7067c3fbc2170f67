/*
 * Judges entry names by their text alone, without asking the file system, and cuts the file name
 * off a name's end.
 */
#include "Zip/ZipEntryName.h"

#include <cctype>

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

namespace {
bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}
} // namespace

bool IsSafeZipEntryName(const std::string& name) {
    if (name.empty() || name.size() > MaxZipEntryNameLength || IsSeparator(name.front())) {
        return false;
    }
    // Refuses "C:x" as well as "C:/x", while "1:x" passes. The cast is needed because isalpha is
    // undefined for negative char values.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])) != 0) {
        return false;
    }
    // The depth below the archive's top folder after each component.
    long depth = 0;
    std::size_t begin = 0;
    while (begin <= name.size()) {
        std::size_t end = begin;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        const std::string component = name.substr(begin, end - begin);
        if (component == "..") {
            // Refused as soon as the depth drops below 0: "a/../b" goes 1, 0, 1 and passes, while
            // "../a" reaches -1 and fails although it would end at 0.
            if (--depth < 0) {
                return false;
            }
        } else if (!component.empty() && component != ".") {
            ++depth;
        }
        begin = end + 1;
    }
    return true;
}

std::string ZipEntryFileName(const std::string& name) {
    const std::size_t last = name.find_last_of("/\\");
    // A name ending in a separator, such as "a/", gives an empty string, which extraction refuses.
    return last == std::string::npos ? name : name.substr(last + 1);
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
