#pragma once

#include <cstdint>
#include <ctime>

#include <wx/datetime.h>
#include <wx/string.h>

namespace Vantel {

// The kinds of the suite's patient documents, named by their root's `type` and `description`.
enum XmlDocumentKind : int32_t {
    VeloContextKind = 0,
    VeloOverlaysKind = 1,
    FilesManagerKind = 2,
    CuspmarkContextKind = 3,
    IsmereContextKind = 4,
    QuarnelManagerKind = 5,
};

// The kind's texts; both empty, and false, for a kind outside the table.
bool GetDocumentKindTexts(int32_t kind, wxString& type, wxString& description);

// The current time as an access-log entry writes it: UTC, "%Y-%m-%dT%H:%M:%S+0000".
wxString FormatAccessTime();
wxString FormatAccessTime(std::time_t when);
// The instant such a text names (read as UTC); false, with the date untouched, when it does not parse.
bool ParseAccessTime(const wxString& text, wxDateTime& date);

} // namespace Vantel
