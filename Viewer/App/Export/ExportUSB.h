#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

namespace VeloCore {

// The export of a patient's data onto a removable drive or a folder the user picks: the choice becomes
// the export root and the data goes to "<root>/Data/<patient folder>". One object per export, on the
// GUI thread.
class ExportUSB {
public:
    virtual ~ExportUSB() = default;

    // Lets the user pick the target (the toolkit's folder dialog, under the removable media's folder
    // when there is one); false when cancelled.
    bool ChooseVolume(wxWindow* parent);
    // The data folder of the patient's folder on the chosen target; empty before a choice.
    wxString GetTargetFolder(const wxString& patientPath) const;
    // The work after the data copy; true.
    bool Finish();

    // How the target is chosen (the folder dialog by default): answers the folder, false when none.
    using Chooser = std::function<bool(wxWindow* parent, wxString& folder)>;
    static Chooser SetChooser(Chooser chooser);

private:
    wxString m_Root;
};

} // namespace VeloCore
