#pragma once

#include "Windows/PanelListItem.h"

#include <wx/bitmap.h>

class wxCommandEvent;
class wxStaticBitmap;

namespace VantelGUIFramework::Basics {
class Button;
class StaticText;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace Velo {

// A row of a preset manager's list on dark grey: the favourite toggle, the preset's thumbnail, its
// label (italic for the default) and the Edit and Remove buttons, every element 5 pixels apart and
// centred vertically; clicks on the thumbnail and the label select the row. The toggle, Edit and Remove
// report through Report (codes of SlaveEvent); their event goes on only when it answers true. GUI thread.
class PresetRow : public VantelGUIFramework::Advanced::PanelListItem {
public:
    PresetRow(wxWindow* parent, const wxString& initialLabel, const wxString& editText, wxWindowID id = wxID_ANY,
              long style = wxTAB_TRAVERSAL);
    ~PresetRow() override;

    // Thumbnail and label; the toggle pressed for a favourite and enabled only when not the default;
    // Remove only when neither system nor default; Edit only when not system.
    void ShowPreset(const wxString& label, const wxBitmap& thumbnail, bool isDefault, bool favorite, bool system);

    VantelGUIFramework::Basics::ToggleButton* GetFavoriteToggle() const { return m_Favorite; }
    VantelGUIFramework::Basics::Button* GetEditButton() const { return m_Edit; }
    VantelGUIFramework::Basics::Button* GetRemoveButton() const { return m_Remove; }
    VantelGUIFramework::Basics::StaticText* GetLabelText() const { return m_Label; }
    wxStaticBitmap* GetThumbnail() const { return m_Thumbnail; }

protected:
    // The owner's answer; false when the row has no owner yet.
    virtual bool Report(int code) = 0;

private:
    void OnFavorite(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    VantelGUIFramework::Basics::ToggleButton* m_Favorite = nullptr;
    wxStaticBitmap* m_Thumbnail = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Label = nullptr;
    VantelGUIFramework::Basics::Button* m_Edit = nullptr;
    VantelGUIFramework::Basics::Button* m_Remove = nullptr;
};

} // namespace Velo
