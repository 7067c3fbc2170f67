/*
 * Runs the dialog in which a 3D region of interest is traced, named and validated, by cuts in a 3D
 * view or by contours in 2D views. The constructor builds the controls of the kind in hand and
 * leaves the others null, and later methods test for null rather than for the kind. Init has to
 * follow, as it activates the view and starts the manager. User actions go from the handlers to
 * m_View, UpdateControls turns the manager's state into enabled and disabled controls, and
 * m_Manager holds the name under which OnOk and OnConvert validate the region.
 */
#include "Tools/Dialogs/ScalpelDialog.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParameters.h"
#include "Visualization/Context/VisuContext.h"

#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

namespace Velo {

using VantelGUIFramework::Basics::Button;
using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

constexpr int ScalpelViewMode = 4102;
// The region cut in 3D of a converted traced region.
constexpr int CutKind = 1;

wxFont FieldFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana");
}

StaticText* Label(wxWindow* parent, const wxString& text) {
    auto* label = new StaticText(parent, wxID_ANY, text);
    label->SetFont(FieldFont());
    label->SetForegroundColour(*wxWHITE);
    return label;
}

// "wxART_OTHER_C" is the string that wxWidgets' wxART_OTHER client macro stands for.
wxBitmap Art(const char* id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C");
}

// Each toggle gets an identifier of its own, because ConnectHandlers binds on the dialog and tells
// the controls apart by identifier only. The same holds for ArtButton.
ToggleButton* ArtToggle(wxWindow* parent, const char* art, const wxString& toolTip) {
    auto* toggle = new ToggleButton(parent, wxNewId());
    VeloDesign::Arts::GetInstance().ApplyIconToToggle(toggle, Art(art));
    toggle->SetToolTip(toolTip);
    return toggle;
}

Button* ArtButton(wxWindow* parent, const char* art, const wxString& toolTip) {
    auto* button = new Button(parent, wxNewId());
    VeloDesign::Arts::GetInstance().ApplyIconToButton(button, Art(art));
    button->SetToolTip(toolTip);
    return button;
}

// Lets callers treat both kinds of dialog alike: a control that the current kind does not have is
// null and is passed over.
void EnableWindow(wxWindow* window, bool enable) {
    if (window != nullptr) {
        window->Enable(enable);
    }
}

} // namespace

// m_Manager is built on the member m_Scalpel, not on the parameter, so m_Scalpel has to be
// declared before it in the class. When Create fails the constructor stops before any control
// exists; the null m_Name then keeps ConnectHandlers from doing anything, in the destructor too.
ScalpelDialog::ScalpelDialog(wxWindow* parent, wxWindowID id, const VeloParamScalpel& scalpel,
                             const wxPoint& position, const wxSize& size, const wxString& name)
    : m_Scalpel(scalpel), m_Manager(m_Scalpel) {
    if (!ModalDialog::Create(parent, id, wxString(), position, size, 0, name)) {
        return;
    }
    BuildControls();
    ConnectHandlers(true);
    m_Manager.AddView(&m_RegionView);
    Bind(wxEVT_PAINT, &ScalpelDialog::OnFirstPaint, this);
    // The region is left only through the buttons.
    SetEscapeId(wxID_NONE);
}

ScalpelDialog::~ScalpelDialog() {
    Unbind(wxEVT_PAINT, &ScalpelDialog::OnFirstPaint, this);
    ConnectHandlers(false);
    m_Manager.RemoveView(&m_RegionView);
    // The view goes before the manager whose graphical object it shows.
    if (m_View != nullptr) {
        m_View->Destroy();
        m_View = nullptr;
    }
}

// Kind 1 gives the cut layout: tools, name and volume in a column to the left of the view.
// Otherwise the view takes the full width with name and volume below it, and a convert button is
// added. m_Orbit, m_Inside, m_Outside, m_Undo and m_Redo exist only for cuts, m_Convert only for
// the other kind, and m_Volume only when the parameter asks for it.
void ScalpelDialog::BuildControls() {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());
    const bool cuts = GetKind() == 1;
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* title = new StaticText(this, wxID_ANY, _("3D region of interest"), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL);
    arts.ApplyTextStyle(title);
    main->Add(title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* description =
        new StaticText(this, wxID_ANY,
                       cuts ? _("Define a 3D region of interest by tracing multilines in the 3D scene.")
                            : _("Define a 3D region of interest by tracing multilines in one or several views"));
    arts.ApplyLightTextStyle(description);
    main->Add(description, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    main->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);

    wxBoxSizer* tools = nullptr;
    if (cuts) {
        tools = new wxBoxSizer(wxVERTICAL);
        m_Orbit = ArtToggle(this, "WXART_FUNCTIONCAMERAORBIT", _("Start orbit camera"));
        m_Inside = ArtToggle(this, "wxART_SCALPEL3DREMOVEOUTSIDE", _("Start inside clipping"));
        m_Outside = ArtToggle(this, "wxART_SCALPEL3DREMOVEINSIDE", _("Start outside clipping"));
        m_Undo = ArtButton(this, "wxART_FUNCTIONUNDO", _("Undo"));
        m_Redo = ArtButton(this, "wxART_FUNCTIONREDO", _("Redo"));
        tools->Add(m_Orbit, 0, wxALL, 2);
        auto* clipping = new wxBoxSizer(wxHORIZONTAL);
        clipping->Add(m_Inside, 0, wxALL, 2);
        clipping->Add(m_Outside, 0, wxALL, 2);
        tools->Add(clipping, 0);
        auto* steps = new wxBoxSizer(wxHORIZONTAL);
        steps->Add(m_Undo, 0, wxALL, 2);
        steps->Add(m_Redo, 0, wxALL, 2);
        tools->Add(steps, 0);
        // Once one is pressed exactly one stays pressed; the orbit is pressed first.
        m_Toggles.SetAllowNone(false);
        // The order of adding counts: UpdateControls selects index 0 to go back to the orbit.
        m_Toggles.Add(m_Orbit);
        m_Toggles.Add(m_Inside);
        m_Toggles.Add(m_Outside);
    }

    // The view's constructor needs the canvas, so the canvas is first made as a child of the
    // dialog. It is then moved under the view and put in the view's sizer, so that it is sized and
    // destroyed with the view.
    m_Canvas = new VeloCanvas3D(this);
    m_View = new VeloView3D(this, m_Manager.GetGraphicalObject(ScalpelViewMode), m_Canvas, 0, wxID_ANY, "panel");
    m_Canvas->Reparent(m_View);
    m_View->GetSizer()->Add(m_Canvas, 1, wxEXPAND);

    auto* name = new wxBoxSizer(wxHORIZONTAL);
    name->Add(Label(this, _("Region name :")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_Name = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(m_Scalpel.m_Name), wxDefaultPosition,
                            wxSize(170, 15), wxBORDER_NONE);
    m_Name->SetFont(FieldFont());
    m_Name->SetForegroundColour(*wxWHITE);
    m_Name->SetBackgroundColour(*wxBLACK);
    VeloDesign::LightWhileActive(*m_Name);
    name->Add(m_Name, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_Message = new StaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_Message->SetFont(FieldFont());
    m_Message->SetForegroundColour(*wxRED);
    m_Message->SetBackgroundColour(*wxBLACK);
    name->Add(m_Message, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* volume = nullptr;
    VeloParamAdvance advance;
    advance.Load(wxString());
    if (advance.m_DisplayRoiVolume) {
        volume = new wxBoxSizer(wxHORIZONTAL);
        volume->Add(Label(this, _("ROI volume :")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_Volume = Label(this, wxString());
        // The label starts empty and ShowVolume changes its text without a new layout, so the
        // width of 80 reserves the room for the number.
        m_Volume->SetMinSize(wxSize(80, -1));
        volume->Add(m_Volume, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    if (cuts) {
        auto* left = new wxBoxSizer(wxVERTICAL);
        left->Add(tools, 0, wxALL, 5);
        left->Add(50, 50);
        auto* names = new wxBoxSizer(wxVERTICAL);
        names->Add(name, 0, wxEXPAND);
        left->Add(names, 0, wxEXPAND);
        // Takes the spare height of the column, which keeps the volume row at its bottom.
        left->AddStretchSpacer(1);
        if (volume != nullptr) {
            left->Add(volume, 0, wxEXPAND);
        }
        auto* body = new wxBoxSizer(wxHORIZONTAL);
        body->Add(left, 0, wxEXPAND);
        body->Add(VeloDesign::CreateSeparator(this, wxVERTICAL), 0, wxEXPAND, 0);
        body->Add(m_View, 1, wxEXPAND);
        main->Add(body, 1, wxEXPAND);
    } else {
        main->Add(m_View, 1, wxEXPAND | wxALL, 5);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(name, 1, wxEXPAND);
        if (volume != nullptr) {
            row->Add(volume, 0, wxALIGN_CENTER_VERTICAL);
        }
        main->Add(row, 0, wxEXPAND);
    }

    main->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_Reset = new Button2(this, wxNewId(), _("Reset"));
    m_Cancel = new Button2(this, wxID_CANCEL, wxEmptyString);
    m_Ok = new Button2(this, wxID_OK, wxEmptyString);
    for (Button2* button : {m_Reset, m_Cancel, m_Ok}) {
        buttons->Add(button, 0, wxALL, 5);
    }
    if (!cuts) {
        m_Convert = new Button2(this, wxNewId(), _("3D Convert"));
        buttons->Add(m_Convert, 0, wxALL, 5);
    }
    main->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizer(main);
    SetMinSize(wxSize(480, 360));
}

// Binds or unbinds every handler from one table, so the two can't drift apart. Asking for the
// state already reached does nothing, which prevents double binding. Events are caught on the
// dialog by the control's identifier, so an identifier must not change between connecting and
// disconnecting.
void ScalpelDialog::ConnectHandlers(bool connect) {
    if (m_Name == nullptr || connect == m_Connected) {
        return;
    }
    m_Connected = connect;
    struct Handler {
        wxWindow* window;
        void (ScalpelDialog::*method)(wxCommandEvent&);
        wxEventType type;
    };
    const Handler handlers[] = {
        {m_Name, &ScalpelDialog::OnNameChanged, wxEVT_TEXT},
        {m_Ok, &ScalpelDialog::OnOk, wxEVT_BUTTON},
        {m_Cancel, &ScalpelDialog::OnCancel, wxEVT_BUTTON},
        {m_Reset, &ScalpelDialog::OnReset, wxEVT_BUTTON},
        {m_Convert, &ScalpelDialog::OnConvert, wxEVT_BUTTON},
        // The toggles' clicks are taken on the dialog, behind the toggle group, which keeps one pressed.
        {m_Orbit, &ScalpelDialog::OnOrbit, wxEVT_TOGGLEBUTTON},
        {m_Inside, &ScalpelDialog::OnInside, wxEVT_TOGGLEBUTTON},
        {m_Outside, &ScalpelDialog::OnOutside, wxEVT_TOGGLEBUTTON},
        {m_Undo, &ScalpelDialog::OnUndo, wxEVT_BUTTON},
        {m_Redo, &ScalpelDialog::OnRedo, wxEVT_BUTTON},
    };
    for (const Handler& handler : handlers) {
        // Controls of the other kind are skipped: of the ten entries, nine are bound for cuts (no
        // m_Convert) and five for contours (no toggles, undo or redo).
        if (handler.window == nullptr) {
            continue;
        }
        // The table holds plain event types so that text, button and toggle events fit in one
        // array; the tag gives back the event class that Bind and Unbind need.
        const wxEventTypeTag<wxCommandEvent> type(handler.type);
        if (connect) {
            Bind(type, handler.method, this, handler.window->GetId());
        } else {
            Unbind(type, handler.method, this, handler.window->GetId());
        }
    }
}

// Called after construction and before the user works in the dialog. ChangeValue sends no text
// event, so OnNameChanged does not run and the manager's name is set by hand. The tool kind is set
// before the view is activated, since the layout made there depends on it.
void ScalpelDialog::Init(VeloParameters& parameters) {
    m_Name->ChangeValue(wxString::FromUTF8(m_Scalpel.m_Name));
    m_Manager.m_RegionName = m_Name->GetValue();
    // Cuts act in the 3D view, contours in the 2D views of the layout made now.
    m_Canvas->SetClipToolKind(GetKind());
    m_View->Activate();
    m_Manager.Start(parameters);
    // Contours have no toggles to start with, so drawing is switched on here, with the same call
    // that OnInside makes for cuts.
    if (GetKind() == 0) {
        m_View->SetClipDrawing(true, 1);
    }
    // An identifier below 1 means there is no stored surface yet: with 0, OK and the convert
    // button start disabled; with 3, surface 3 is opened for editing.
    if (m_Scalpel.m_Id < 1) {
        EnableValidation(false);
    } else {
        m_View->EditClipSurface(m_Scalpel.m_Id);
    }
    EnableUndoRedo(true);
    ShowVolume();
}

// While a region is being drawn, the toggles, the name, undo, redo and validation are all locked,
// so that nothing interferes with the unfinished outline. In any other state they are released,
// but validation only when the manager reports ValidRegion.
void ScalpelDialog::UpdateControls() {
    if (m_Manager.GetState() == VeloCore::RegionOfInterestTool::ROIManager::Drawing) {
        for (ToggleButton* toggle : {m_Orbit, m_Inside, m_Outside}) {
            EnableWindow(toggle, false);
        }
        TellViewCreation(true);
        EnableValidation(false);
        EnableWindow(m_Name, false);
        EnableUndoRedo(false);
    } else {
        // The three toggles are made together, so testing one is enough; for contours the group is
        // empty and must not be asked to select.
        if (m_Orbit != nullptr) {
            for (ToggleButton* toggle : {m_Orbit, m_Inside, m_Outside}) {
                toggle->Enable();
            }
            m_Toggles.Select(0);
        }
        TellViewCreation(false);
        EnableValidation(m_Manager.GetState() == VeloCore::RegionOfInterestTool::ROIManager::ValidRegion);
        EnableWindow(m_Name, true);
        EnableUndoRedo(true);
    }
    ShowVolume();
}

// Tests the manager's name rather than the field; Init and OnNameChanged carry the field's text
// over to it. An earlier message is cleared first, so a successful check leaves none on screen.
bool ScalpelDialog::Validate() {
    SetMessage(wxString());
    if (m_Manager.m_RegionName.empty()) {
        SetMessage(_("Please enter a region name") + ".");
        return false;
    }
    return true;
}

// Passing true only permits the buttons: each is still enabled only if the view reports a step for
// it. Passing false disables both whatever the view reports.
void ScalpelDialog::EnableUndoRedo(bool allowed) {
    if (m_Undo == nullptr) {
        return;
    }
    bool undo = false;
    bool redo = false;
    if (m_View != nullptr) {
        redo = m_View->CanUndoRedoClipCut(undo, redo);
    }
    m_Undo->Enable(allowed && undo);
    m_Redo->Enable(allowed && redo);
}

// OK and the convert button go together because both begin by validating the surface in the view.
void ScalpelDialog::EnableValidation(bool enable) {
    EnableWindow(m_Ok, enable);
    EnableWindow(m_Convert, enable);
}

// Without a view the volume shown is zero. A volume of 12.5 reads "12.50 cc".
void ScalpelDialog::ShowVolume() {
    if (m_Volume == nullptr) {
        return;
    }
    const double volume = m_View != nullptr ? m_View->GetClipSurfaceVolume() : 0.0;
    // "%0.2f cc" in the C locale, whatever the user's.
    m_Volume->SetLabel(wxString::FromCDouble(volume, 2) + " cc");
}

// The same text again costs no layout; a changed one needs it, since the label's width follows its
// text.
void ScalpelDialog::SetMessage(const wxString& text) {
    if (m_Message != nullptr && m_Message->GetLabel() != text) {
        m_Message->SetLabel(text);
        Layout();
    }
}

// The view gets the start or the end of a creation with a blank parameter object. That object is
// local, so its address is good only during the call.
void ScalpelDialog::TellViewCreation(bool started) {
    if (m_View == nullptr) {
        return;
    }
    const VeloParamGraphicObject nothing;
    if (started) {
        m_View->OnGraphicObjectCreationStarted(&nothing, true);
    } else {
        m_View->OnGraphicObjectCreated(&nothing, true);
    }
}

// Works once: the handler removes itself at the first paint, and the destructor's Unbind then
// finds nothing left to remove. Skipping the event lets the normal painting take place.
void ScalpelDialog::OnFirstPaint(wxPaintEvent& event) {
    event.Skip();
    Unbind(wxEVT_PAINT, &ScalpelDialog::OnFirstPaint, this);
    // The view's layout was made before the dialog showed: once the dialog is drawn, its views are
    // placed again at the size they show with, which draws them (the cuts' 3D view alone stays black
    // otherwise).
    CallAfter([this] { SendSizeEvent(); });
}

// The manager receives the filtered name, which is the one that is later validated and stored.
void ScalpelDialog::OnNameChanged(wxCommandEvent& event) {
    m_Manager.m_RegionName = VeloDesign::KeepWithoutPathCharacters(*m_Name);
    event.Skip();
}

void ScalpelDialog::OnOk(wxCommandEvent&) {
    SetMessage(wxString());
    if (!Validate() || m_View == nullptr) {
        return;
    }
    // Only a positive identifier closes the dialog; with zero or less it stays open and the region
    // can still be changed.
    if (m_View->ValidateClipSurface(m_Manager.m_RegionName) > 0) {
        EndModal(wxID_OK);
    }
}

// The view drops its pending region before the modal loop ends. The result is the button's own
// identifier, wxID_CANCEL.
void ScalpelDialog::OnCancel(wxCommandEvent& event) {
    if (m_View != nullptr) {
        m_View->CancelClipSurface();
    }
    EndModal(event.GetId());
}

// With the surface cleared there is nothing to validate, so OK and the convert button are
// disabled, while toggles locked by a drawing are released.
void ScalpelDialog::OnReset(wxCommandEvent&) {
    if (m_View != nullptr) {
        m_View->ClearClipSurface();
    }
    for (ToggleButton* toggle : {m_Orbit, m_Inside, m_Outside}) {
        EnableWindow(toggle, true);
    }
    EnableValidation(false);
}

// Stores the contours as a surface, activates it and asks for the cut dialog on it. An empty name,
// a failed validation or a failed activation returns early with the dialog still open.
void ScalpelDialog::OnConvert(wxCommandEvent& event) {
    if (!Validate() || m_View == nullptr) {
        return;
    }
    // A copy, so that the comparison after the request uses the name the surface was validated
    // with, even if the manager's name changes.
    const wxString name = m_Manager.m_RegionName;
    const int id = m_View->ValidateClipSurface(name);
    if (id <= 0 || !m_View->ActivateClipSurface(id)) {
        return;
    }
    // Hidden before the region is handed on. On this toolkit hiding a modal dialog ends it with cancel:
    // it ends with the button's identifier at once instead (which hides it), and its view and manager
    // serve the requests below until it is destroyed.
    if (IsModal()) {
        EndModal(event.GetId());
    } else {
        Hide();
    }
    // The dialog's view opens the dialog of the cut region on it.
    VeloMediator::GetInstance().Request(m_View, VeloNotificationId::Scalpel,
                                        VeloParamScalpel(id, name.utf8_string(), CutKind));
    // The stored name is read back once the request returns. If "A" was validated and "B" is now
    // stored, the view is sent a notice carrying "B"; with equal names nothing is sent.
    const std::string stored = VisuContext::Instance().GetClipSurfaceName(id);
    if (wxString::FromUTF8(stored) != name) {
        VeloParamGraphicObject renamed;
        renamed.m_Id = id;
        renamed.m_Notice = ClipSurfaceNotice(stored, true, true, false);
        renamed.m_Notice.m_Flag3 = true;
        VeloMediator::GetInstance().Request(m_View, VeloNotificationId::GraphicObjectInfo, renamed);
    }
}

// The three toggle handlers act only on a press: the release of the toggle that was down would
// otherwise set its mode as well. Orbit turns drawing off; OnInside and OnOutside turn it on with
// 1 and 0 as the side.
void ScalpelDialog::OnOrbit(wxCommandEvent& event) {
    if (event.IsChecked() && m_View != nullptr) {
        m_View->SetClipDrawing(false, 0);
    }
    event.Skip();
}

void ScalpelDialog::OnInside(wxCommandEvent& event) {
    if (event.IsChecked() && m_View != nullptr) {
        m_View->SetClipDrawing(true, 1);
    }
    event.Skip();
}

void ScalpelDialog::OnOutside(wxCommandEvent& event) {
    if (event.IsChecked() && m_View != nullptr) {
        m_View->SetClipDrawing(true, 0);
    }
    event.Skip();
}

// Undo and redo share one call of the view: false steps back, true steps forward.
void ScalpelDialog::OnUndo(wxCommandEvent&) {
    if (m_View != nullptr) {
        m_View->UndoRedoClipCut(false);
    }
}

void ScalpelDialog::OnRedo(wxCommandEvent&) {
    if (m_View != nullptr) {
        m_View->UndoRedoClipCut(true);
    }
}

} // namespace Velo
