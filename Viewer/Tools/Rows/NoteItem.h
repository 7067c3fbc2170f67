#pragma once

#include "Tools/Rows/ListItem.h"

namespace VantelGUIFramework::Basics {
class StaticText;
}

namespace Velo {

// The row of an annotation: its label and a "Text" button that opens the note dialog on the row's
// label and caption and requests the new caption (54) after OK. Arrows have no caption: their
// button stays disabled.
class NoteItem : public ListItem {
public:
    NoteItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTAB_TRAVERSAL, const wxString& name = "NoteItem");

    void SetObjectType(int type) override;
    void SetLabel(const wxString& label) override;
    wxString GetLabel() const override;
    // The icon's tooltip shows it.
    void SetCaption(const wxString& caption);
    const wxString& GetCaption() const { return m_Caption; }
    // The note dialog; after OK the caption and the request.
    void EditCaption();

    VantelGUIFramework::Basics::Button* GetEditButton() const { return m_Edit; }

protected:
    bool CreateControls() override;

private:
    VantelGUIFramework::Basics::StaticText* m_LabelText = nullptr;
    VantelGUIFramework::Basics::Button* m_Edit = nullptr;
    wxString m_Caption;
};

} // namespace Velo
