#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

namespace IOWrapper {

// How a data source describes a volume or an analysis. A new record has empty texts and an invalid date.
struct ObjectDescription {
    wxString Name;
    wxString Comment;
    wxDateTime CreationDate;
    wxString Uid;
};

} // namespace IOWrapper
