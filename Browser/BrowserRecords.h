#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <vector>

namespace Glimmer {

// One PDF report of the export: its file, and the file's creation time (invalid when the file's times
// could not be read).
struct ReportRecord {
    wxFileName fileName;
    wxDateTime date;
};

// One analysis of one exported volume: the volume's DICOM file (every record of a volume names the same
// file), the analysis's name and comment as the viewer stored them (the comment "Any Analysis!" when the
// analysis could not be read), the patient's name from the DICOM data, the analysis's creation date
// (invalid when it was not read) and the time it was last stored (invalid when its document does not
// say), which tells apart two exports of one analysis made before and after a change.
struct VolumeRecord {
    wxFileName fileName;
    wxString analysisName;
    wxString comment;
    wxString patientName;
    wxDateTime date;
    wxDateTime changed;
};

using ReportRecords = std::vector<ReportRecord>;
using VolumeRecords = std::vector<VolumeRecord>;

} // namespace Glimmer
