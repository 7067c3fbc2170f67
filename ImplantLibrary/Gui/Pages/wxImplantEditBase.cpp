/*
 * Lays out the implant edit page and sends its control events to handlers. Construction runs in a
 * fixed order: CreateLayout makes the controls, BindEvents attaches the handlers, and
 * CreateControllers gives the five measure fields their range controllers. The three identity
 * fields are paired with HeldText objects, which HeldOf looks up for reading, writing and change
 * handling. A text edit enters at FieldChanged, which lets the held text act first and then calls
 * OnFieldChanged.
 */
#include "Pages/wxImplantEditBase.h"

#include "Controls/Button2.h"
#include "Controls/ColourPicker.h"
#include "Controls/ToggleButton.h"
#include "Database/ImplantDatabaseSchema.h"
#include "Pages/ModelerList.h"
#include "Panels/TextEditController.h"
#include "Support/HeldText.h"
#include "Windows/ScrolledWin.h"

#include <wx/artprov.h>
#include <wx/clrpicker.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::ColourPicker;
using VantelGUIFramework::Basics::HeldText;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

wxStaticText* Label(wxWindow* parent, const char* text, wxWindowID id = wxID_ANY) {
    auto* label = new wxStaticText(parent, id, wxGetTranslation(text), wxDefaultPosition, wxDefaultSize, 0,
                                   "StaticText");
    label->SetForegroundColour(*wxWHITE);
    return label;
}

// A value field and its unit, side by side.
wxBoxSizer* ValueBox(wxWindow* parent, wxTextCtrl*& text, wxStaticText*& unit) {
    // text and unit refer to the caller's members, so this call stores the new controls there; the
    // returned sizer still has to be added to a layout.
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    text = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(60, -1), wxTE_RIGHT,
                          wxDefaultValidator, "text");
    unit = Label(parent, "mm");
    box->Add(text, 1, wxALL, 5);
    box->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return box;
}

// Puts a new controller into a member that owns its object through a raw pointer. The old one is
// deleted first, and deleting null does nothing, so first and repeated calls work alike. If the
// label or field is null, the member keeps what it had.
void Replace(TextEditController*& member, wxWindow* label, wxWindow* field, double minimum, double maximum) {
    if (label == nullptr || field == nullptr)
        return;
    delete member;
    member = new TextEditController(label, field, minimum, maximum, wxGetTranslation("mm"));
}

} // namespace

wxImplantEditBase::wxImplantEditBase(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     long style)
    : wxPanel(parent, id, position, size, style, "panel") {
    // BindEvents and Replace pass over null controls silently, so both depend on CreateLayout
    // having made the controls first.
    CreateLayout();
    BindEvents(true);
    CreateControllers();
}

wxImplantEditBase::~wxImplantEditBase() {
    // Handlers go first, since the child windows live on until wxWindow's destructor and must not
    // call into a half-destroyed page. The controllers are owned through raw pointers and are
    // deleted while the fields they were given still exist.
    BindEvents(false);
    for (TextEditController* controller :
         {m_catalogLengthEdit, m_headLengthEdit, m_headDiameterEdit, m_diameterEdit, m_apicalDiameterEdit})
        delete controller;
}

void wxImplantEditBase::CreateLayout() {
    SetBackgroundColour(*wxBLACK);
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* scrolled = new VantelGUIFramework::Advanced::ScrolledWin(this, wxID_ANY);
    scrolled->SetScrollRate(5, 5);
    scrolled->SetBackgroundColour(GetBackgroundColour());
    // The fields are parented to this inner window, not to the page, so that they scroll with it;
    // the column sizer that arranges them is handed over through SetContentSizer once it is
    // complete.
    wxWindow* area = scrolled->GetScrolledWindow();
    area->SetBackgroundColour(GetBackgroundColour());
    auto* column = new wxBoxSizer(wxVERTICAL);

    m_titleText = new wxStaticText(area, 1008, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "StaticText");
    m_titleText->SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).Bold().FaceName("Tahoma")));
    m_titleText->SetForegroundColour(*wxWHITE);
    column->Add(m_titleText, 0, wxEXPAND | wxALL, 5);

    m_favoriteLabel = Label(area, "Favorite");
    column->Add(m_favoriteLabel, 0, wxALL, 5);
    m_favoriteButton = new ToggleButton(area, 1009, wxGetTranslation("Favorite"));
    for (const auto& [art, pressed] : {std::pair<const char*, bool>{"wxART_FAVORITEN", false},
                                       std::pair<const char*, bool>{"wxART_FAVORITES", true}}) {
        const wxBitmap bitmap = wxArtProvider::GetBitmap(art, "wxART_OTHER_C");
        // Art that the provider lacks leaves that button state without a bitmap from here, and the
        // loop goes on to the other state.
        if (!bitmap.IsOk())
            continue;
        if (pressed)
            m_favoriteButton->SetSelectedBitmap(bitmap);
        else
            m_favoriteButton->SetNormalBitmap(bitmap);
    }
    column->Add(m_favoriteButton, 0, wxALL, 5);

    // Label and field come back through the reference parameters, so the members are set before
    // the HeldText objects below take the fields.
    const auto identity = [&](wxStaticText*& label, wxTextCtrl*& text, const char* name, wxWindowID id) {
        label = Label(area, name);
        column->Add(label, 0, wxALL, 5);
        text = new wxTextCtrl(area, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "text");
        column->Add(text, 0, wxEXPAND | wxALL, 5);
    };
    identity(m_manufacturerLabel, m_manufacturerText, "Manufacturer", 1000);
    identity(m_brandLabel, m_brandText, "Brand", 1001);
    identity(m_referenceLabel, m_referenceText, "Reference", 1002);
    // A pasted line break or thousands of characters had gone into the library and the analysis as they
    // came.
    m_manufacturerHeld =
        std::make_unique<HeldText>(*m_manufacturerText, GetIdentityLimit(), HeldText::OnOneLine);
    m_brandHeld = std::make_unique<HeldText>(*m_brandText, GetIdentityLimit(), HeldText::OnOneLine);
    m_referenceHeld = std::make_unique<HeldText>(*m_referenceText, GetIdentityLimit(), HeldText::OnOneLine);

    m_catalogLengthLabel = Label(area, "Catalog Length");
    m_headLengthLabel = Label(area, "Head Length");
    m_headDiameterLabel = Label(area, "Head Diameter");
    m_diameterLabel = Label(area, "Diameter");
    m_apicalDiameterLabel = Label(area, "Apical Diameter");

    // Row 0 holds the labels and row 1 the value boxes, so a field must share its label's column:
    // head length is column 0 in both. ValueBox creates the fields in this order, which also puts
    // head length before catalog length in the tab order.
    auto* lengths = new wxGridBagSizer();
    lengths->Add(m_headLengthLabel, wxGBPosition(0, 0), wxDefaultSpan, wxALL, 5);
    lengths->Add(m_catalogLengthLabel, wxGBPosition(0, 1), wxDefaultSpan, wxALL, 5);
    lengths->Add(ValueBox(area, m_headLengthText, m_headLengthUnit), wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
    lengths->Add(ValueBox(area, m_catalogLengthText, m_catalogLengthUnit), wxGBPosition(1, 1), wxDefaultSpan,
                 wxEXPAND);
    column->Add(lengths, 0, wxALL, 5);

    auto* diameters = new wxGridBagSizer();
    diameters->Add(m_headDiameterLabel, wxGBPosition(0, 0), wxDefaultSpan, wxALL, 5);
    diameters->Add(m_diameterLabel, wxGBPosition(0, 1), wxDefaultSpan, wxALL, 5);
    diameters->Add(m_apicalDiameterLabel, wxGBPosition(0, 2), wxDefaultSpan, wxALL, 5);
    diameters->Add(ValueBox(area, m_headDiameterText, m_headDiameterUnit), wxGBPosition(1, 0), wxDefaultSpan,
                   wxEXPAND);
    diameters->Add(ValueBox(area, m_diameterText, m_diameterUnit), wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    diameters->Add(ValueBox(area, m_apicalDiameterText, m_apicalDiameterUnit), wxGBPosition(1, 2), wxDefaultSpan,
                   wxEXPAND);
    column->Add(diameters, 0, wxALL, 5);

    m_headListLabel = Label(area, "Head");
    column->Add(m_headListLabel, 0, wxALL, 5);
    m_headList = new ModelerList(area, 1006, wxHORIZONTAL, wxDefaultPosition, wxSize(100, 60), wxTAB_TRAVERSAL);
    m_headList->SetBackgroundColour(GetBackgroundColour());
    column->Add(m_headList, 0, wxEXPAND | wxALL, 5);
    m_bodyListLabel = Label(area, "Body");
    column->Add(m_bodyListLabel, 0, wxALL, 5);
    m_bodyList = new ModelerList(area, 1010, wxHORIZONTAL, wxDefaultPosition, wxSize(100, 60), wxTAB_TRAVERSAL);
    m_bodyList->SetBackgroundColour(GetBackgroundColour());
    column->Add(m_bodyList, 0, wxEXPAND | wxALL, 5);

    m_colorLabel = Label(area, "Color");
    column->Add(m_colorLabel, 0, wxALL, 5);
    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    m_colourPicker = new ColourPicker(area, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(20, 20));
    colourRow->Add(m_colourPicker, 0, wxALL, 5);
    column->Add(colourRow, 0, wxALL, 5);
    scrolled->SetContentSizer(column);
    main->Add(scrolled, 1, wxEXPAND, 0);

    // The buttons are children of the page and sit below the scrolled area, so they stay in view
    // however far the fields are scrolled.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // "Cancel" and "OK" keep their labels in every language.
    m_cancelButton = new Button2(this, wxID_ANY, "Cancel");
    m_okButton = new Button2(this, wxID_ANY, "OK");
    buttons->Add(m_cancelButton, 0, wxALL, 5);
    buttons->Add(m_okButton, 0, wxALL, 5);
    main->Add(buttons, 0, wxBOTTOM, 10);
    SetSizer(main);
}

void wxImplantEditBase::BindEvents(bool bind) {
    // One list serves attaching and detaching, because Unbind finds a handler only when event
    // type, method and object match those given to Bind. A control routed here is therefore
    // covered in both constructor and destructor. The lambda is generic since window events and
    // handler signatures differ.
    const auto route = [bind](wxWindow* window, const auto& type, auto handler, wxImplantEditBase* self) {
        if (window == nullptr)
            return;
        if (bind)
            window->Bind(type, handler, self);
        else
            window->Unbind(type, handler, self);
    };
    route(m_favoriteButton, wxEVT_TOGGLEBUTTON, &wxImplantEditBase::FieldChanged, this);
    for (wxTextCtrl* text : {m_manufacturerText, m_brandText, m_referenceText, m_catalogLengthText,
                             m_headLengthText, m_headDiameterText, m_diameterText, m_apicalDiameterText})
        route(text, wxEVT_TEXT, &wxImplantEditBase::FieldChanged, this);
    route(m_headList, wxEVT_LIST_ITEM_SELECTED, &wxImplantEditBase::HeadSelected, this);
    route(m_bodyList, wxEVT_LIST_ITEM_SELECTED, &wxImplantEditBase::BodySelected, this);
    route(m_colourPicker, wxEVT_COLOURPICKER_CHANGED, &wxImplantEditBase::ColourChanged, this);
    route(m_okButton, wxEVT_BUTTON, &wxImplantEditBase::OkClicked, this);
    route(m_cancelButton, wxEVT_BUTTON, &wxImplantEditBase::CancelClicked, this);
}

std::size_t wxImplantEditBase::GetIdentityLimit() {
    return ImplantDatabaseSchema::NameLength;
}

HeldText* wxImplantEditBase::HeldOf(const wxTextCtrl* field) const {
    // The match is by pointer identity. Numeric fields and null give null, which callers take as
    // the sign to use the plain control.
    if (field == nullptr)
        return nullptr;
    if (field == m_manufacturerText)
        return m_manufacturerHeld.get();
    if (field == m_brandText)
        return m_brandHeld.get();
    if (field == m_referenceText)
        return m_referenceHeld.get();
    return nullptr;
}

wxString wxImplantEditBase::GetIdentityText(const wxTextCtrl* field) const {
    // An identity field answers with its HeldText value, not the control's raw text; another field
    // gives its content, and null gives an empty string.
    if (const HeldText* held = HeldOf(field))
        return held->Value();
    return field != nullptr ? field->GetValue() : wxString();
}

void wxImplantEditBase::SetIdentityText(wxTextCtrl* field, const wxString& text) {
    // For a field without held text, ChangeValue is used because, unlike SetValue, it sends no
    // wxEVT_TEXT and so does not run FieldChanged.
    if (HeldText* held = HeldOf(field))
        held->Set(text);
    else if (field != nullptr)
        field->ChangeValue(text);
}

// Events from the favorite button also arrive here: the cast gives null, HeldOf gives null, and
// only the hook runs. Skip is not called here, so whether the event travels further is left to the
// hook.
void wxImplantEditBase::FieldChanged(wxCommandEvent& event) {
    // The name the hook reads is the one the field holds once mended.
    if (HeldText* held = HeldOf(dynamic_cast<const wxTextCtrl*>(event.GetEventObject())))
        held->Take();
    OnFieldChanged(event);
}

// Sets the accepted range of each measure in mm. Head length alone may go down to 0.0, so 0.3 lies
// within its range but below the 0.5 minimum of the other four. Replace frees earlier controllers,
// so a repeated call leaks nothing.
void wxImplantEditBase::CreateControllers() {
    Replace(m_catalogLengthEdit, m_catalogLengthLabel, m_catalogLengthText, 0.5, 100.0);
    Replace(m_apicalDiameterEdit, m_apicalDiameterLabel, m_apicalDiameterText, 0.5, 15.0);
    Replace(m_diameterEdit, m_diameterLabel, m_diameterText, 0.5, 15.0);
    Replace(m_headDiameterEdit, m_headDiameterLabel, m_headDiameterText, 0.5, 20.0);
    Replace(m_headLengthEdit, m_headLengthLabel, m_headLengthText, 0.0, 20.0);
}

} // namespace ImplantLibrary
