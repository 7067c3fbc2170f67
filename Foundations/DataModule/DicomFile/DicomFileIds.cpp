/*
 * Checks and builds the names by which a DICOMDIR can list files, both functions measuring against
 * the same limits and the same character test, so a name that NumberedFileId builds passes
 * IsValidFileId as long as its number does not exceed the count.
 */
#include "DicomFile/DicomFileIds.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

constexpr std::size_t MaximumComponents = 8;
constexpr std::size_t MaximumComponentLength = 8;

// Compares plain ranges instead of calling isupper or isdigit, so the locale has no say and bytes
// above 127 are refused.
bool IsFileIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool IsValidFileId(const std::string& relative) {
    std::size_t components = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = relative.find('/', start);
        const std::string component =
            relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty components fail here, which rejects an empty path, a leading or trailing "/" and
        // "A//B".
        if (component.empty() || component.size() > MaximumComponentLength ||
            ++components > MaximumComponents)
            return false;
        for (const char c : component) {
            if (!IsFileIdCharacter(c))
                return false;
        }
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

std::string NumberedFileId(const std::string& stem, unsigned long number, unsigned long count) {
    const std::size_t digits = std::to_string(count).size();
    // With exactly eight digits the stem is cut to nothing and the name is the number alone.
    if (digits > MaximumComponentLength)
        return std::string();
    std::string id;
    for (const char c : stem.substr(0, MaximumComponentLength - digits)) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        id += IsFileIdCharacter(upper) ? upper : '_';
    }
    // The number is not padded with zeros: stem "image-a", number 7 of 120 leaves five characters
    // for the stem and gives "IMAGE7".
    return id + std::to_string(number);
}

std::string DescribeInvalidFileId(const std::string& dicomDir, const std::string& relative) {
    return "Cannot list " + relative + " in the DICOMDIR " + dicomDir +
           ": a DICOMDIR names a file by at most 8 folders and name of at most 8 upper-case letters, digits "
           "or '_' each, without an extension";
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
