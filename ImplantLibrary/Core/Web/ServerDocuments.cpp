/*
 * Turns the update server's unscrambled XML into plain structures and holds the checks for names
 * and versions found in them. Both readers go through ParseServerDocument and keep two cases
 * apart: a text that does not parse gives false, and one with another root gives true and adds
 * nothing. Names are handed on as they stand, so a caller that builds paths from them has to apply
 * IsPlainName or IsSafeRelativePath itself.
 */
#include "Web/ServerDocuments.h"

#include <algorithm>
#include <cctype>

#include "XmlCodec/VantelTiXmlDocument.h"

namespace ImplantLibrary {

namespace {

using Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument;

// Versions beyond this are no versions a library reaches; the bound keeps the arithmetic on them safe.
constexpr int64_t VersionBound = int64_t(1) << 40;

std::string Attribute(const TiXmlElement& element, const char* name) {
    // A missing attribute comes back as a null pointer, from which a std::string must not be
    // built.
    const char* value = element.Attribute(name);
    return value != nullptr ? value : std::string();
}

// The text parsed into the document, root its root "vantel" (none when it has another); false when
// the text does not parse.
bool ParseServerDocument(VantelTiXmlDocument& document, const std::string& text, const TiXmlElement*& root) {
    if (!document.ParseText(text)) {
        return false;
    }
    // root points into the document, which is why the caller owns the document and keeps it alive
    // while walking the elements.
    root = document.FirstChildElement("vantel");
    return true;
}

} // namespace

bool ReadServerList(const std::string& text, std::vector<ServerLibrary>& libraries) {
    VantelTiXmlDocument document;
    const TiXmlElement* root = nullptr;
    const bool parsed = ParseServerDocument(document, text, root);
    if (!parsed || root == nullptr) {
        return parsed;
    }
    for (const TiXmlElement* entry = root->FirstChildElement("manufacturer"); entry != nullptr;
         entry = entry->NextSiblingElement()) {
        // Entries are appended: the vector is not cleared first, and a name listed twice stays
        // twice.
        libraries.push_back({Attribute(*entry, "name"), Attribute(*entry, "version"), Attribute(*entry, "size")});
    }
    return true;
}

bool ReadFolderListing(const std::string& text, FolderListing& listing) {
    VantelTiXmlDocument document;
    const TiXmlElement* root = nullptr;
    const bool parsed = ParseServerDocument(document, text, root);
    if (!parsed || root == nullptr) {
        return parsed;
    }
    for (const TiXmlElement* entry = root->FirstChildElement("file"); entry != nullptr;
         entry = entry->NextSiblingElement("file")) {
        listing.files.push_back(Attribute(*entry, "name"));
    }
    for (const TiXmlElement* entry = root->FirstChildElement("folder"); entry != nullptr;
         entry = entry->NextSiblingElement("folder")) {
        listing.folders.push_back(Attribute(*entry, "name"));
    }
    return true;
}

bool IsPlainName(const std::string& name) {
    // The length 3 is given because the text ends in a NUL that belongs to the set; without it the
    // string would stop before that NUL.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Checks the start of the path, then each component between slashes of either kind. "a/../b" is
// refused at its second component, while "a..b/c" passes because only a component that equals ".."
// counts.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find('\0') != std::string::npos ||
        (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) != 0)) {
        return false;
    }
    std::string::size_type start = 0;
    while (start <= path.size()) {
        // Without a further slash the search gives npos; min turns that into the path's end, so
        // the last component is checked and the loop then stops.
        const std::string::size_type end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

int64_t LeadingInteger(const std::string& version) {
    std::string::size_type at = 0;
    while (at < version.size() && std::isspace(static_cast<unsigned char>(version[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < version.size() && (version[at] == '+' || version[at] == '-')) {
        negative = version[at] == '-';
        ++at;
    }
    int64_t value = 0;
    for (; at < version.size() && std::isdigit(static_cast<unsigned char>(version[at])) != 0; ++at) {
        // Clamped after each digit: at most 2^40 is multiplied by 10, which fits easily in 64
        // bits. Two versions beyond the bound therefore read as equal.
        value = std::min(VersionBound, value * 10 + (version[at] - '0'));
    }
    return negative ? -value : value;
}

} // namespace ImplantLibrary
