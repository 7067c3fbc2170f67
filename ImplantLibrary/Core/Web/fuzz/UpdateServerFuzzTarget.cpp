// One fuzz entry for the update server's documents: the bytes unscrambled, and both the bytes and their
// unscrambled text read as the server's list and as a folder listing, every name and version they carry
// put through the checks that decide whether it may become a path or a version.
#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/log.h>

#include "Web/ServerDocuments.h"
#include "Web/TextScrambler.h"

using namespace ImplantLibrary;

namespace {

void ReadAsDocuments(const std::string& text) {
    std::vector<ServerLibrary> libraries;
    if (ReadServerList(text, libraries)) {
        for (const ServerLibrary& library : libraries) {
            IsPlainName(library.name);
            LeadingInteger(library.version);
        }
    }
    FolderListing listing;
    if (ReadFolderListing(text, listing)) {
        for (const std::string& name : listing.files) {
            IsPlainName(name);
            IsSafeRelativePath(name);
        }
        for (const std::string& name : listing.folders) {
            IsPlainName(name);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadAsDocuments(bytes);
    std::string plain;
    if (TextScrambler::Unscramble(bytes, plain)) {
        ReadAsDocuments(plain);
        TextScrambler scrambler;
        std::string again;
        if (!TextScrambler::Unscramble(scrambler.Scramble(plain), again) || again != plain) {
            __builtin_trap();
        }
    }
    return 0;
}
