#pragma once

#include "Windows/ModalDialog.h"

class wxStaticBitmap;
class wxStaticText;

namespace VeloCore {
struct PatientInfoRecord;
}

namespace Velo {

// The description of the loaded volume, read-only: doctor, exposure, patient identifier, dose, study
// date and time and voxel size, each beside its icon (whose tool tip names it), and the volume's
// warnings in red beside the warning icon, which shows only when there are some. The texts come
// ready-made in the patient information record. GUI thread.
class PatientInformationDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    PatientInformationDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             const wxString& name = "PatientInformationDialog");

    void SetData(const VeloCore::PatientInfoRecord& record);

    // In the order of the record's fields shown: doctor, exposure, patient identifier, dose, study
    // date and time, voxel size.
    wxStaticText* GetValueLabel(int index) const { return m_Values[index]; }
    wxStaticBitmap* GetWarningIcon() const { return m_WarningIcon; }
    wxStaticText* GetWarningLabel() const { return m_Warning; }

private:
    wxStaticText* m_Values[6] = {};
    wxStaticBitmap* m_WarningIcon = nullptr;
    wxStaticText* m_Warning = nullptr;
};

} // namespace Velo
