/*
 * Builds the row shared by all kinds of objects and turns its clicks into requests that carry the
 * handler, object id and type. The controls sit in one horizontal sizer, and the kinds place
 * theirs by index, which depends on whether a swatch exists. Setters change only what the row
 * shows or remembers, while the event handlers send requests and leave the row's data alone. The
 * id and type must therefore be set before the user can act on the row.
 */
#include "Tools/Rows/ListItem.h"

#include "App/Look/Arts.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/Button.h"
#include "Controls/ColourPicker.h"
#include "Controls/ToggleButton.h"

#include <wx/artprov.h>
#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace Velo {

using VantelGUIFramework::Basics::ColourPicker;

namespace {

// Neighbouring codes of one family share a picture. Codes not listed, such as 257, get the
// measure's picture, so the result is never null.
const char* TypeArt(int type) {
    switch (type) {
    case 258: return "wxART_TYPEPOLYLINE";
    case 260: return "wxART_TYPEANGLE";
    case 1024: case 1025: case 1026: return "wxART_TYPEARCH";
    case 2048: case 2049: return "wxART_TYPEIMPLANT";
    case 4096: return "wxART_TYPECANAL";
    case 8192: return "wxART_TYPESEGMENTATION";
    case 32768: case 32769: case 32770: return "wxART_TYPETMJ";
    case 65536: return "wxART_TYPE3DOBJECT";
    case 131073: return "wxART_TYPEARROW";
    case 131074: return "wxART_TYPEANNOTATION";
    case 262145: return "wxART_TYPEREGION2D";
    case 262146: return "wxART_TYPEREGION3D";
    default: return "wxART_TYPEMEASURE";
    }
}

} // namespace

// Qualified, as an override can't be reached while the base is being built. Each kind calls its
// own CreateControls from its own constructor and finds these controls in place.
ListItem::ListItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id, const wxPoint& position,
                   const wxSize& size, long style, const wxString& name)
    : PanelListItem(parent, id, position, size, style, name), m_Handler(handler) {
    ListItem::CreateControls();
}

// The child windows are destroyed by the window base class after this body has run. Unbinding
// first keeps a late event from calling a handler on a row that is already partly gone.
ListItem::~ListItem() {
    m_Remove->Unbind(wxEVT_BUTTON, &ListItem::OnRemove, this);
    m_Visibility->Unbind(wxEVT_TOGGLEBUTTON, &ListItem::OnVisibility, this);
    if (m_Swatch != nullptr) {
        m_Swatch->Unbind(wxEVT_COLOURPICKER_CHANGED, &ListItem::OnColourChanged, this);
    }
}

wxBitmap ListItem::GetTypeBitmap(int type) {
    return wxArtProvider::GetBitmap(TypeArt(type), "wxART_OTHER_C");
}

bool ListItem::CreateControls() {
    m_Id = -1;
    m_ShownWhileHidden = false;
    SetBackgroundColour(wxColour(38, 38, 38));
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    m_Visibility = arts.CreateVisibilityToggle(this, wxID_ANY);
    m_Icon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    m_Remove = arts.CreateRemoveButton(this, wxID_ANY);
    ConnectChild(m_Icon);

    // Positions matter to the other methods: toggle 0, icon 1, spacer 2, remove 3. With a swatch
    // at 1 the icon moves to 2 and the spacer to 3.
    m_Row = new wxBoxSizer(wxHORIZONTAL);
    m_Row->Add(m_Visibility, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_Row->Add(m_Icon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_Row->AddStretchSpacer(1);
    m_Row->Add(m_Remove, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    SetSizer(m_Row);

    m_Remove->Bind(wxEVT_BUTTON, &ListItem::OnRemove, this);
    m_Visibility->Bind(wxEVT_TOGGLEBUTTON, &ListItem::OnVisibility, this);
    return true;
}

void ListItem::RemoveSpacer() {
    // The spacer sits after the icon, which follows the swatch when there is one.
    const size_t position = m_Swatch != nullptr ? 3 : 2;
    // The item may already be a kind's control, so it is taken out only if it is a spacer. That
    // makes a second call harmless.
    wxSizerItem* item = m_Row->GetItem(position);
    if (item != nullptr && item->IsSpacer()) {
        m_Row->Remove(static_cast<int>(position));
    }
}

// The button is a child of the row, which destroys it, but it is in no sizer yet: the caller has
// to place it. Hovering shows the normal picture, and a null disabled id leaves that picture
// unset.
VantelGUIFramework::Basics::Button* ListItem::MakeButton(const wxString& label, const char* normal,
                                                        const char* disabled, const wxString& toolTip) {
    auto* button = new VantelGUIFramework::Basics::Button(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                                          wxDefaultValidator, "Button");
    button->SetNormalBitmap(wxArtProvider::GetBitmap(normal, "wxART_OTHER_C"));
    button->SetHoverBitmap(wxArtProvider::GetBitmap(normal, "wxART_OTHER_C"));
    if (disabled != nullptr) {
        button->SetDisabledBitmap(wxArtProvider::GetBitmap(disabled, "wxART_OTHER_C"));
    }
    if (!toolTip.empty()) {
        button->SetToolTip(toolTip);
    }
    ConnectChild(button);
    return button;
}

// Every call inserts at the same position, so a second control would land before the first. A kind
// with several controls has to work out the later positions itself, or insert them in reverse.
void ListItem::InsertKindControl(wxWindow* control) {
    RemoveSpacer();
    m_Row->Insert(m_Swatch != nullptr ? 3 : 2, control, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    Layout();
}

// The units are loaded on each call, so a changed setting counts from the next text on. Only unit
// 2 is scaled before formatting; for any other the millimetres are passed on as they are.
wxString ListItem::FormatUserLength(double millimetres) {
    VeloParamUnits units;
    units.Load(wxString());
    const double factor = units.m_LengthUnit == 2 ? GetInchPerMillimetre() : 1.0;
    return FormatLength(units.m_LengthUnit, millimetres * factor);
}

// The type also goes into the row's requests, not just into the icon. The new picture may differ
// in size, hence the layout.
void ListItem::SetObjectType(int type) {
    m_Type = type;
    if (m_Icon != nullptr) {
        m_Icon->SetBitmap(GetTypeBitmap(type));
        Layout();
        Refresh();
    }
}

void ListItem::SetVisibilityState(bool visible) {
    m_Visibility->SetValue(visible);
}

// Asking for the state the row already has does nothing, so a swatch is never made twice.
// Inserting at 1 shifts the icon and all that follows by one, which is why the insert positions
// elsewhere are 3 with a swatch and 2 without.
void ListItem::ShowColourSwatch(bool show) {
    if (show && m_Swatch == nullptr) {
        m_Swatch = new ColourPicker(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(10, 10), wxTAB_TRAVERSAL,
                                    "ColourPicker");
        m_Swatch->SetToolTip(_("Change color"));
        m_Row->Insert(1, m_Swatch, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_Swatch->Bind(wxEVT_COLOURPICKER_CHANGED, &ListItem::OnColourChanged, this);
        Layout();
    } else if (!show && m_Swatch != nullptr) {
        m_Swatch->Unbind(wxEVT_COLOURPICKER_CHANGED, &ListItem::OnColourChanged, this);
        // The sizer has to let go of the swatch before it is destroyed. The pointer is then
        // cleared, because the colour methods and the destructor take null to mean that there is
        // no swatch.
        m_Row->Detach(m_Swatch);
        m_Swatch->Destroy();
        m_Swatch = nullptr;
        Layout();
    }
}

void ListItem::SetSwatchColour(const wxColour& colour) {
    if (m_Swatch != nullptr) {
        m_Swatch->SetColour(colour);
    }
}

wxColour ListItem::GetSwatchColour() const {
    return m_Swatch != nullptr ? m_Swatch->GetColour() : wxColour();
}

void ListItem::EnableColourSwatch(bool enable) {
    if (m_Swatch != nullptr) {
        m_Swatch->Enable(enable);
    }
}

void ListItem::SetIconTooltip(const wxString& text) {
    if (m_Icon != nullptr && !text.empty()) {
        // Trim changes the string in place, so it works on a copy: true trims the right end, false
        // the left.
        wxString trimmed = text;
        m_Icon->SetToolTip(trimmed.Trim(true).Trim(false));
    }
}

void ListItem::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(m_Handler, id, parameter);
}

void ListItem::OnRemove(wxCommandEvent&) {
    RequestDeleteGraphicObject(m_Handler, m_Id, m_Type);
}

void ListItem::OnVisibility(wxCommandEvent& event) {
    wxBusyCursor busy;
    // The value is read after the click, so the request asks for the state the toggle now shows.
    RequestGraphicObjectVisibility(m_Handler, m_Id, m_Type, m_Visibility->GetValue(), false);
    event.Skip();
}

// The colour comes from the event and not from the swatch, so a derived row can call this with an
// event of its own.
void ListItem::OnColourChanged(wxColourPickerEvent& event) {
    RequestGraphicObjectColor(m_Handler, m_Id, m_Type, event.GetColour());
    event.Skip();
}

} // namespace Velo
