#pragma once

#include "Tools/Dialogs/PresetManagerParts.h"

#include <wx/panel.h>

#include <string>

class VeloGraphicalObject;
class wxCommandEvent;

namespace Velo {

// What the edition pages of the two preset managers share: their controls around the preview view of
// the dialog notifier's graphical object, the name field that clears the message and enables OK while
// it is not empty, "Default" that ticks and locks "Favorite", OK that saves and Cancel that goes back
// to the selection page, and the message of a configuration that cannot be written. GUI thread.
class PresetEditionPanel : public wxPanel {
public:
    // The preview view goes (before the graphical object it shows).
    void ReleasePreview() { PresetManagerParts::ReleasePreview(m_Page); }
    // What OK does: false, with the message shown and nothing stored, when the configuration cannot be
    // written or the name is not valid.
    virtual bool Save() = 0;

    const PresetManagerParts::EditionPage& GetControls() const { return m_Page; }

protected:
    PresetEditionPanel(VeloGraphicalObject* object, int viewOption, wxWindow* parent, wxWindowID id,
                       const wxPoint& position, const wxSize& size, long style);
    ~PresetEditionPanel() override;

    virtual void GoBack() = 0;
    // The controls before the page shows: a new preset without a name, a favourite but not the
    // default ("Favorite" left enabled or not); an edited one with its label and flags ("Favorite"
    // locked for the default). No message; OK only with a name.
    void ShowControls(bool newPreset, const std::string& label, bool isDefault, bool favorite);
    // True when writable; otherwise the message is shown.
    bool CheckWritable(bool writable);
    // The message shown (empty: none); whether there was none.
    bool ShowMessage(const wxString& message);

    PresetManagerParts::EditionPage m_Page;

private:
    void OnName(wxCommandEvent& event);
    void OnDefault(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
};

} // namespace Velo
