#pragma once

#include <wx/filename.h>

// Whether two file names designate the same file-system entry (the toolkit's comparison of the
// normalised native paths). An unset name designates nothing: it equals only another unset name,
// never the folder a relative empty path would normalise to.
bool IsSameFileEntry(const wxFileName& a, const wxFileName& b);
