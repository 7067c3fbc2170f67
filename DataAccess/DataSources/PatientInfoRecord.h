#pragma once

#include <wx/string.h>

namespace VeloCore {

class MedicalObjectInfo;

// The patient and acquisition information of a loaded volume as ready-made display texts.
struct PatientInfoRecord {
    wxString patientName;
    wxString patientId;
    wxString doctor;
    wxString acquisitionDate;
    wxString studyDate;
    wxString studyDescription;
    wxString dose;
    wxString exposure;
    wxString voxelSize;
    wxString orientationStatus;
    // Each problem found followed by "\n": voxel size, orientation, modality, in that order.
    wxString warnings;
    wxString modalityStatus;
};

// The placeholders shown when no volume is loaded (translated).
void ResetPatientInfoRecord(PatientInfoRecord& record);
// The record of a medical object; lengths as the installed LengthDisplay shows them. Placeholder
// and warning texts are translated; unit texts are not.
void MakePatientInfoRecord(PatientInfoRecord& record, const MedicalObjectInfo& object);
// "%0.2f" in the C locale without trailing zeros, nor a trailing decimal point.
wxString FormatInfoNumber(double number);

} // namespace VeloCore
