/*
 * Adds a single centred text to the base row, in the place of the stretch spacer, and lets the
 * caller set and read it. The text is shown as given, with no formatting or conversion here.
 */
#include "Tools/Rows/MeasureItem.h"

#include "App/Look/Arts.h"

#include "Controls/StaticText.h"

#include <wx/stattext.h>

namespace Velo {

MeasureItem::MeasureItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
    : ListItem(handler, parent, id, position, size, style, name) {
    MeasureItem::CreateControls();
}

bool MeasureItem::CreateControls() {
    // Without auto-resizing the text keeps the width the sizer gives it, so SetValueText needs no
    // new layout when the value gets longer or shorter.
    m_Value = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    VeloDesign::Arts::GetInstance().ApplyTextStyle(m_Value);
    ConnectChild(m_Value);
    InsertKindControl(m_Value);
    return true;
}

void MeasureItem::SetValueText(const wxString& text) {
    m_Value->SetLabel(text);
}

wxString MeasureItem::GetValueText() const {
    return m_Value->GetLabel();
}

} // namespace Velo
