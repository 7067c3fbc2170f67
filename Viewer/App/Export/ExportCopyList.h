#pragma once

#include <wx/string.h>

#include <vector>

namespace VeloCore {

// One item of an export medium: a source on this computer and where it goes on the medium, relative to
// the medium's root ("/" separators). A source that ends with "/" is a folder, whose files and
// sub-folders go into the destination folder; any other source is a file, copied to the destination.
struct ExportCopyPair {
    wxString source;
    wxString destination;

    bool IsFolder() const { return source.EndsWith("/"); }
};

// The items of a medium in the order they are copied.
using ExportCopyList = std::vector<ExportCopyPair>;

} // namespace VeloCore
