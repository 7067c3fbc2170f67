#pragma once

#include <wx/string.h>

#include <map>

// The additions that an installation makes to the maker and equipment tables without a new build:
// the optional file "AppDataDefs.xml" beside the program. Its root "AppData" (attributes name "Velo",
// version "1.0.0.0") holds sections, one element each ("Manufacturer", "Equipment"), whose empty
// children map the text in their attribute "value" to the key or known text that is their element
// name. The file is only read.
//
// Constructing one loads the file into the process-wide section table while that table is empty
// (a missing or refused file leaves it empty, and the next construction tries again); the first
// file accepted stays for the process. Any thread; the table is guarded.
class DataOverload {
public:
    // A section: value text to element name, the first of equal value texts kept.
    using Section = std::map<wxString, wxString>;
    using Sections = std::map<wxString, Section>;

    DataOverload();
    virtual ~DataOverload();

    // A copy of the section's entries; empty when the section is absent.
    Section GetSection(const wxString& name) const;

    // The sections of such a file (UTF-8 path), the first of equal section names kept; false, with
    // nothing, for a missing file, one larger than 16 MiB or nested deeper than the XML codec takes,
    // one that does not parse, or a root that fails its checks.
    static bool ReadFile(const std::string& path, Sections& sections);
};
