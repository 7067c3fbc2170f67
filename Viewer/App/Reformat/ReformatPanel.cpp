/*
 * Builds the reformat step's controls and keeps them in step with the settings in `m_Manager`. A
 * change by the user runs from the control's event through its handler into the manager; the
 * manager's state comes back through UpdateControls, for which the constructor registers the panel
 * as a view. SetMedicalObject begins the work on a volume and fills the size choice, Validate
 * checks the name, and Apply has the new volume built. The volume name reaches the manager while
 * it is typed, the description at Apply.
 */
#include "App/Reformat/ReformatPanel.h"

#include "App/Look/DesignHelpers.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/Parameters/VeloParamMedicalObject.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Support/HeldText.h"

#include <wx/dcclient.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <climits>

namespace VeloCore::ReformatTool {

wxIMPLEMENT_DYNAMIC_CLASS(ReformatPanel, wxPanel);

namespace {

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::TextCtrl;

// The description becomes the new series' description, a long string.
constexpr std::size_t DescriptionLength = 64;
// The new volume's folder is "VOL_" and the name, and "#1" to "#9999" after it when that is taken.
constexpr std::size_t FolderPrefixBytes = 4;
// Five bytes for the longest suffix: "#" and the four digits of "9999".
constexpr std::size_t FreeNameSuffixBytes = 5;
// The oblique layout without 3D view, which the preview shows.
constexpr int PreviewLayout = 4103;
const wxColour LabelGrey(114, 114, 114);

wxFont PanelFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana");
}

// Takes text that is ready to show: the two limit texts come here already translated and
// formatted.
wxStaticText* Label(wxWindow* parent, const wxString& text) {
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetFont(PanelFont());
    label->SetForegroundColour(LabelGrey);
    return label;
}

// Takes a key of the translation catalogue. A string literal picks this overload, as const char*
// fits it better than a conversion to wxString, so literals are translated and a wxString is shown
// as it is.
wxStaticText* Label(wxWindow* parent, const char* text) {
    return Label(parent, wxGetTranslation(text));
}

// The field's text cleaned as the volume name holds it: on one line, without the characters a file
// name of the system the volume may be copied to cannot hold.
wxString AsVolumeName(const wxString& text) {
    return VeloDesign::WithoutPathCharacters(VantelGUIFramework::Basics::HeldText::OnOneLine(text));
}

} // namespace

ReformatPanel::ReformatPanel() = default;

// ConnectHandlers does nothing while there is no crop box, so the controls are built first. The
// panel is registered last, when a refresh from the manager finds the controls in place.
ReformatPanel::ReformatPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                             long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
    BuildControls();
    ConnectHandlers(true);
    m_Manager.RegisterView(this);
}

// The handlers are unbound and the panel leaves the manager's list while the controls still exist.
// The preview has to go within this body: C++ destroys the members, `m_Manager` among them, before
// the base class, whose destructor deletes the child windows that are left.
ReformatPanel::~ReformatPanel() {
    ConnectHandlers(false);
    m_Manager.UnregisterView(this);
    // The preview goes before the manager whose graphical object it shows.
    ReleasePreview();
}

// Runs before ConnectHandlers, so the texts set here reach none of the panel's handlers.
void ReformatPanel::BuildControls() {
    SetBackgroundColour(*wxBLACK);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* preview = new wxBoxSizer(wxHORIZONTAL);
    m_Waiting = new wxStaticText(this, wxID_ANY, wxGetTranslation("Loading, please wait..."), wxDefaultPosition,
                                 wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    m_Waiting->SetFont(PanelFont());
    m_Waiting->SetForegroundColour(*wxWHITE);
    // A hidden window takes no room in its sizer, so the preview has the whole row while this text
    // is hidden.
    m_Waiting->Hide();
    preview->Add(m_Waiting, 1, wxALL, 5);
    // The view's constructor takes the canvas, so the canvas is made first, with the panel as its
    // parent for the moment. It moves under the view before the view's own sizer lays it out.
    auto* canvas = new VeloCanvas3D(this);
    m_Preview = new VeloView3D(this, m_Manager.GetGraphicalObject(PreviewLayout), canvas, 0, wxID_ANY, "panel");
    canvas->Reparent(m_Preview);
    m_Preview->GetSizer()->Add(canvas, 1, wxEXPAND);
    preview->Add(m_Preview, 1, wxEXPAND | wxALL, 5);
    column->Add(preview, 1, wxEXPAND);

    auto* tools = new wxBoxSizer(wxHORIZONTAL);
    tools->Add(Label(this, "Tools :"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_CropBox = new CheckBox(this, wxID_ANY, wxGetTranslation("Crop Box"));
    m_CropBox->SetFont(PanelFont());
    tools->Add(m_CropBox, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    column->Add(tools, 0);

    auto* voxel = new wxBoxSizer(wxHORIZONTAL);
    voxel->Add(Label(this, "Voxel Size :"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    // Wide enough for "1000µm" in the fonts of this system, which draw wider than the 8-point face the
    // skin was drawn for.
    m_VoxelSizes = new BlackComboBox(this, wxID_ANY, wxDefaultPosition, wxSize(76, 20));
    m_VoxelSizes->SetFont(PanelFont());
    m_VoxelSizes->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    m_VoxelSizes->SetCursor(wxCursor(wxCURSOR_HAND));
    voxel->Add(m_VoxelSizes, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    column->Add(voxel, 0);

    auto* name = new wxBoxSizer(wxHORIZONTAL);
    name->Add(Label(this, "Volume Name :"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_VolumeName = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(150, 15), wxBORDER_NONE);
    m_VolumeName->SetFont(PanelFont());
    m_VolumeName->SetForegroundColour(*wxWHITE);
    m_VolumeName->SetBackgroundColour(*wxBLACK);
    // The name becomes the new volume's folder: it holds what a folder's name does, in bytes, kept by
    // the field's change handler as a paste comes (a name of thousands of characters had failed the
    // reformat at its end).
    m_HeldVolumeName = std::make_unique<VantelGUIFramework::Basics::HeldText>(
        *m_VolumeName, GetVolumeNameLimit(), AsVolumeName, VantelGUIFramework::Basics::HeldText::Utf8Bytes);
    name->Add(m_VolumeName, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_VolumeNameLimit = Label(
        this, wxString::Format(wxGetTranslation("At most %u bytes, as a folder's name holds them: a letter "
                                                "with an accent takes two, a sign up to four."),
                               static_cast<unsigned>(GetVolumeNameLimit())));
    name->Add(m_VolumeNameLimit, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_Error = new StaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_Error->SetFont(PanelFont());
    m_Error->SetForegroundColour(*wxRED);
    m_Error->SetBackgroundColour(*wxBLACK);
    name->Add(m_Error, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    column->Add(name, 0, wxEXPAND);

    auto* description = new wxBoxSizer(wxHORIZONTAL);
    description->Add(Label(this, "Description"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_Description = new TextCtrl(this, wxID_ANY, wxGetTranslation("Reformatted Volume"), wxDefaultPosition,
                                 wxSize(150, 15), wxBORDER_NONE);
    m_Description->SetFont(PanelFont());
    m_Description->SetForegroundColour(*wxWHITE);
    m_Description->SetBackgroundColour(*wxBLACK);
    // 64 characters on one line, kept by the field's change handler once the toolkit's change is over:
    // the toolkit's own limit would refuse a paste past it whole, and a single-line field takes a pasted
    // line break.
    m_HeldDescription = std::make_unique<VantelGUIFramework::Basics::HeldText>(
        *m_Description, DescriptionLength, VantelGUIFramework::Basics::HeldText::OnOneLine);
    description->Add(m_Description, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    m_DescriptionLimit = Label(this, wxString::Format(wxGetTranslation("At most %u characters, on one line."),
                                                      static_cast<unsigned>(DescriptionLength)));
    description->Add(m_DescriptionLimit, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    column->Add(description, 0);

    VeloDesign::LightWhileActive(*m_VolumeName);
    VeloDesign::LightWhileActive(*m_Description);
    SetSizer(column);
    // The preview's layout is made at once.
    m_Preview->Activate();
}

// Without a crop box the panel has no controls, and nothing is bound. `m_Connected` makes a
// repeated call harmless: a handler bound twice would run twice for one event. Unbind needs the
// same event, method and object as Bind, so the two lists must stay alike.
void ReformatPanel::ConnectHandlers(bool connect) {
    if (m_CropBox == nullptr || connect == m_Connected)
        return;
    m_Connected = connect;
    if (connect) {
        m_CropBox->Bind(wxEVT_CHECKBOX, &ReformatPanel::OnCropBox, this);
        m_VoxelSizes->Bind(wxEVT_COMBOBOX, &ReformatPanel::OnVoxelSize, this);
        m_VolumeName->Bind(wxEVT_TEXT, &ReformatPanel::OnVolumeName, this);
        m_Description->Bind(wxEVT_TEXT, &ReformatPanel::OnDescription, this);
        Bind(wxEVT_ERASE_BACKGROUND, &ReformatPanel::OnEraseBackground, this);
    } else {
        m_CropBox->Unbind(wxEVT_CHECKBOX, &ReformatPanel::OnCropBox, this);
        m_VoxelSizes->Unbind(wxEVT_COMBOBOX, &ReformatPanel::OnVoxelSize, this);
        m_VolumeName->Unbind(wxEVT_TEXT, &ReformatPanel::OnVolumeName, this);
        m_Description->Unbind(wxEVT_TEXT, &ReformatPanel::OnDescription, this);
        Unbind(wxEVT_ERASE_BACKGROUND, &ReformatPanel::OnEraseBackground, this);
    }
}

// The cast cuts the fraction off: 0.25 gives 250 and "250µm", 0.0755 gives 75.5 and "75µm".
// Exactly 1.0 is not below the bound and gives "1mm". UpdateControls finds the current item by
// this text, so both the items and the current size must be formatted here.
wxString ReformatPanel::FormatVoxelSize(double voxelSize) {
    if (voxelSize < 1.0)
        return wxString::Format("%d", static_cast<int>(voxelSize * 1000.0)) + wxString::FromUTF8("\xC2\xB5m");
    // "%g" in the C locale.
    return wxString::FromCDouble(voxelSize) + "mm";
}

// The manager gets the parameter even when the registry has no 3D object of that name or the
// preview has been released; then just the preview's voxel size stays as it was.
bool ReformatPanel::SetMedicalObject(const VeloParamMedicalObject& parameter) {
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find(parameter.m_ObjectName));
    if (m_Preview != nullptr && volume != nullptr) {
        double x = 0.0, y = 0.0, z = 0.0;
        // The qualified name calls the version of VeloMedicalObject3DInfo itself, whatever the
        // derived class declares.
        volume->VeloMedicalObject3DInfo::GetVoxelSize(x, y, z);
        m_Preview->SetVoxelSize(x, y, z);
    }
    const bool result = m_Manager.SetMedicalObject(parameter);
    SetError(wxString());
    // The list is filled before UpdateControls, which selects the current size among its items.
    FillVoxelSizes();
    UpdateControls();
    return result;
}

// Each item carries its size in millimetres as client data, so the handler never has to read it
// back from the rounded text.
void ReformatPanel::FillVoxelSizes() {
    if (m_VoxelSizes == nullptr)
        return;
    m_VoxelSizes->Clear();
    const std::vector<double> choices = m_Manager.GetVoxelSizeChoices();
    for (const double size : choices)
        m_VoxelSizes->Append(FormatVoxelSize(size), new ReformatComboData(size));
    // An empty list gets one placeholder item, and the choice is disabled with it, so the user
    // cannot pick the placeholder's 1.0.
    if (choices.empty())
        m_VoxelSizes->Append("---", new ReformatComboData(1.0));
    m_VoxelSizes->Enable(!choices.empty());
}

// Brings the manager's state into the controls. It returns at once for a panel without controls.
void ReformatPanel::UpdateControls() {
    if (m_CropBox == nullptr)
        return;
    m_CropBox->SetValue(m_Manager.IsCropBoxShown());
    // Sizes are compared as text, without regard to case, so two doubles that differ in their last
    // bits still match when they read the same. With no match the first item is selected: a size
    // of 0 reads "0µm" and so falls back to "---" in an empty choice.
    const wxString current = FormatVoxelSize(m_Manager.GetVoxelSize());
    int selection = 0;
    for (unsigned int i = 0; i < m_VoxelSizes->GetCount(); ++i)
        if (m_VoxelSizes->GetString(i).IsSameAs(current, false)) {
            selection = static_cast<int>(i);
            break;
        }
    if (m_VoxelSizes->GetCount() > 0)
        m_VoxelSizes->SetSelection(selection);
    m_HeldVolumeName->Set(m_Manager.GetVolumeName());
}

// With a NAME_MAX of 255, as on Linux, this is 255 - 4 - 5 = 246 bytes. "VOL_", a name of full
// length and "#9999" then make exactly 255.
std::size_t ReformatPanel::GetVolumeNameLimit() {
    return NAME_MAX - FolderPrefixBytes - FreeNameSuffixBytes;
}

std::size_t ReformatPanel::GetDescriptionLimit() {
    return DescriptionLength;
}

wxString ReformatPanel::GetDescriptionText() const {
    return m_HeldDescription != nullptr ? m_HeldDescription->Value() : wxString();
}

void ReformatPanel::SetDescriptionText(const wxString& text) {
    if (m_HeldDescription != nullptr)
        m_HeldDescription->Set(text);
}

// Asks for the manager's name and not the field's text: OnVolumeName has already passed each
// change on, and the settings trim trailing blanks, so a name of blanks counts as none.
bool ReformatPanel::Validate() {
    SetError(wxString());
    if (m_Manager.GetVolumeName().empty()) {
        SetError(wxGetTranslation("Please enter a volume name."));
        return false;
    }
    return true;
}

// The description is read from its field here, before the build, because OnDescription does not
// pass it on. A panel without controls leaves the manager's description as it is.
bool ReformatPanel::Apply(wxString& volumeId) {
    if (m_HeldDescription != nullptr)
        m_Manager.SetDescription(m_HeldDescription->Value());
    const bool done = m_Manager.Apply(volumeId);
    if (!done)
        SetError(wxGetTranslation("An error occurs while applying reformat."));
    return done;
}

// When a setting changed, the manager calls its views back, and UpdateControls shows the values
// after the reset. The description field is not part of that refresh and keeps its text.
bool ReformatPanel::Reset() {
    return m_Manager.Reset();
}

// The pointer is cleared after Destroy, so a second call, such as the destructor's after an
// earlier release, does nothing, and SetMedicalObject passes over the preview.
void ReformatPanel::ReleasePreview() {
    if (m_Preview == nullptr)
        return;
    m_Preview->Destroy();
    m_Preview = nullptr;
}

wxString ReformatPanel::GetErrorText() const {
    return m_Error != nullptr ? m_Error->GetLabel() : wxString();
}

// The same text again costs no layout, which matters because OnVolumeName clears the error at each
// change of the field. A new text changes the label's size, so the row is laid out again.
void ReformatPanel::SetError(const wxString& text) {
    if (m_Error == nullptr || m_Error->GetLabel() == text)
        return;
    m_Error->SetLabel(text);
    Layout();
    m_Error->Refresh();
}

void ReformatPanel::OnCropBox(wxCommandEvent& event) {
    m_Manager.SetCropBoxShown(m_CropBox->GetValue());
    event.Skip();
}

// The manager accepts a size only from its own choices. Without a selected item it is not called.
void ReformatPanel::OnVoxelSize(wxCommandEvent& event) {
    const int selection = m_VoxelSizes->GetSelection();
    if (selection != wxNOT_FOUND)
        if (const auto* data = dynamic_cast<const ReformatComboData*>(
                m_VoxelSizes->GetClientObject(static_cast<unsigned int>(selection))))
            m_Manager.SetVoxelSize(data->GetVoxelSize());
    event.Skip();
}

void ReformatPanel::OnVolumeName(wxCommandEvent& event) {
    SetError(wxString());
    // Take comes first: it holds the field to its cleaned, limited text, and the value then read
    // is what the manager gets.
    m_HeldVolumeName->Take();
    m_Manager.SetVolumeName(m_HeldVolumeName->Value());
    event.Skip();
}

// Holds the field to one line and its limit as the user types or pastes.
void ReformatPanel::OnDescription(wxCommandEvent& event) {
    m_HeldDescription->Take();
    event.Skip();
}

void ReformatPanel::OnEraseBackground(wxEraseEvent& event) {
    VeloDesign::DrawParentBackground(this, event);
}

} // namespace VeloCore::ReformatTool
