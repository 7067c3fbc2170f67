/*
 * Builds the slicing tool's column of settings beside a view of the slices, and keeps the settings
 * in `m_Manager`, separately for the current slice type. SetInput initialises the manager and then
 * fills the lists, whose items depend on that slice type. A handler passes one value to the
 * manager; the controls are then set again from the manager's state by RefreshControls or by
 * Update. Extract runs the result, after a check of the printer when it is to print.
 */
#include "App/Slicing/SlicingPanel.h"

#include "App/Export/PrintManager.h"
#include "App/Look/DesignHelpers.h"
#include "App/Mouse/VeloToolMouseMode.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "Core/Application/AppManager.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/Parameters/SameFileEntry.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Slicing/SlicingRules.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ModeKeywords.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Controls/ToggleButton.h"
#include "Support/HeldText.h"

#include <wx/artprov.h>
#include <wx/tglbtn.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace VeloCore::SlicingTool {

wxIMPLEMENT_DYNAMIC_CLASS(SlicingPanel, wxPanel);

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::TextCtrl;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

// The tab kind of the mouse settings of the slicing tool.
constexpr int MouseTabKind = 5;
// The width of the settings column and of the message under it; the limit text is wrapped to it as
// well.
constexpr int ColumnWidth = 300;
// The description becomes the stored series' description, a long string.
constexpr std::size_t DescriptionLength = 64;
// The one slice type whose button may be disabled: the manager says whether it is allowed.
constexpr int ImplantsType = 8;
const wxColour FieldGrey(63, 63, 63);
// The grey the labels of a limit are written in.
const wxColour LimitGrey(114, 114, 114);

// A choice's value, kept by its combo.
template <typename T> class Choice : public wxClientData {
public:
    explicit Choice(T value) : m_Value(value) {}
    T Get() const { return m_Value; }

private:
    T m_Value;
};

// The item shows only the file's name without folder and extension, so the whole path is kept with
// it for the manager and for comparison.
class FileChoice : public wxClientData {
public:
    explicit FileChoice(const wxFileName& file) : m_File(file) {}
    const wxFileName& Get() const { return m_File; }

private:
    wxFileName m_File;
};

// Null for an index out of range, wxNOT_FOUND included, and for an item that carries another type.
// T must be the very type the item was filled with: spacings hold double; angles, thicknesses and
// modes hold int.
template <typename T> const Choice<T>* ChoiceAt(const BlackComboBox* combo, int item) {
    if (item < 0 || item >= static_cast<int>(combo->GetCount()))
        return nullptr;
    return dynamic_cast<const Choice<T>*>(combo->GetClientObject(static_cast<unsigned>(item)));
}

// Selects the first item with the value and clears the selection when there is none, so the combo
// never shows a value that is not set. With `exact` the comparison is ==, and a double that merely
// reads the same is not found; otherwise IsSameValue decides.
template <typename T> void SelectValue(BlackComboBox* combo, T value, bool exact = true) {
    for (unsigned i = 0; i < combo->GetCount(); ++i) {
        const auto* choice = ChoiceAt<T>(combo, static_cast<int>(i));
        if (choice != nullptr && (exact ? choice->Get() == value : IsSameValue(choice->Get(), value))) {
            combo->SetSelection(static_cast<int>(i));
            return;
        }
    }
    combo->SetSelection(wxNOT_FOUND);
}

wxFont FieldFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana");
}

wxStaticText* Title(wxWindow* parent, const char* text) {
    auto* title = new wxStaticText(parent, wxID_ANY, wxGetTranslation(text));
    title->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    title->SetForegroundColour(*wxWHITE);
    return title;
}

// Shows the text as given; the description's limit comes here already translated and formatted.
wxStaticText* RowLabel(wxWindow* parent, const wxString& text) {
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    label->SetForegroundColour(*wxWHITE);
    return label;
}

// Translates its key and adds the colon: "Spacing" becomes "Spacing :" where the catalogue has no
// other text for it.
wxStaticText* RowLabel(wxWindow* parent, const char* text) {
    return RowLabel(parent, wxGetTranslation(text) + " :");
}

TextCtrl* Field(wxWindow* parent, const wxSize& size, long style) {
    auto* field = new TextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, size, style | wxBORDER_NONE);
    field->SetFont(FieldFont());
    field->SetForegroundColour(*wxWHITE);
    field->SetBackgroundColour(FieldGrey);
    return field;
}

// Switches a row's label and combo together. A spacer's item has no window and is passed over.
void EnableRow(wxSizer* row, bool enable) {
    for (wxSizerItem* item : row->GetChildren())
        if (wxWindow* window = item->GetWindow())
            window->Enable(enable);
}

} // namespace

SlicingPanel::SlicingPanel() = default;

// The controls come first, since ConnectHandlers needs them and a refresh from the manager would
// set them. The slice type buttons do not exist yet; SetInput makes them.
SlicingPanel::SlicingPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                           const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
    BuildControls();
    m_Manager.RegisterView(this);
    ConnectHandlers(true);
}

// Unbinding needs the controls, so it comes before they are destroyed. The children are destroyed
// within this body because the members, the manager among them, go before the base class
// destructor that would otherwise delete them.
SlicingPanel::~SlicingPanel() {
    ConnectHandlers(false);
    m_Manager.UnregisterView(this);
    // The view and the mouse settings go before the manager whose object and handler they use.
    DestroyChildren();
}

// Hands the new combo back through the reference and returns the row, which the two slicing modes
// keep so that EnableRow can switch it as a whole. `m_Column` must exist, as it is the parent of
// both controls.
wxBoxSizer* SlicingPanel::AddComboRow(wxBoxSizer* column, const char* label, BlackComboBox*& combo, bool indented) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(indented ? 48 : 24);
    row->Add(RowLabel(m_Column, label), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 5);
    combo = new BlackComboBox(m_Column, wxID_ANY, wxDefaultPosition, wxSize(110, 20));
    combo->SetFont(FieldFont());
    combo->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    combo->SetCursor(wxCursor(wxCURSOR_HAND));
    row->Add(combo, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(row, 0, wxTOP, 3);
    return row;
}

void SlicingPanel::BuildControls() {
    SetBackgroundColour(*wxBLACK);
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    auto* side = new wxBoxSizer(wxVERTICAL);
    m_Column = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxSize(ColumnWidth, -1), wxVSCROLL);
    m_Column->SetBackgroundColour(*wxBLACK);
    // A rate of 0 means the column does not scroll sideways, so its content has to fit the width;
    // it scrolls down in steps of 10 pixels.
    m_Column->SetScrollRate(0, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);

    column->Add(Title(m_Column, "Slice type"), 0, wxALL, 5);
    // Left empty here: BuildSliceTypeButtons fills it once the manager knows the slice types.
    m_SliceTypes = new wxBoxSizer(wxVERTICAL);
    column->Add(m_SliceTypes, 0);

    column->Add(Title(m_Column, "Slice count"), 0, wxALL, 5);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    m_Count = Field(m_Column, wxSize(100, 15), wxTE_RIGHT);
    count->Add(m_Count, 0, wxALIGN_CENTRE_VERTICAL);
    count->AddSpacer(3);
    m_Lock = new ToggleButton(m_Column, wxID_ANY, wxGetTranslation("Lock"));
    m_Lock->SetToolTip(wxGetTranslation("Fixes the number of slices"));
    m_Lock->SetNormalBitmap(wxArtProvider::GetBitmap("WXART_LOCKOPENEDN", "wxART_OTHER_C"));
    m_Lock->SetSelectedBitmap(wxArtProvider::GetBitmap("WXART_LOCKCLOSEDN", "wxART_OTHER_C"));
    m_Lock->SetDisabledBitmap(wxArtProvider::GetBitmap("WXART_LOCKOPENEDD", "wxART_OTHER_C"));
    count->Add(m_Lock, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(count, 0, wxLEFT, 24);

    column->Add(Title(m_Column, "Slicing mode"), 0, wxALL, 5);
    // The two modes' labels are their stored keys.
    m_Parallel = new RadioButton(m_Column, wxID_ANY, SlicingTypeToString(0), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_Parallel->SetValue(true);
    column->Add(m_Parallel, 0, wxLEFT, 24);
    m_SpacingRow = AddComboRow(column, "Spacing", m_Spacings, true);
    m_Angular = new RadioButton(m_Column, wxID_ANY, SlicingTypeToString(2));
    column->AddSpacer(3);
    column->Add(m_Angular, 0, wxLEFT, 24);
    m_AngleRow = AddComboRow(column, "Spacing", m_Angles, true);

    column->Add(Title(m_Column, "Integration"), 0, wxALL, 5);
    AddComboRow(column, "thickness", m_Thicknesses, false);
    AddComboRow(column, "Mode", m_Modes, false);
    column->Add(Title(m_Column, "Print"), 0, wxALL, 5);
    AddComboRow(column, "Template", m_Templates, false);

    // The mouse settings get the manager as their handler, so they must not outlive it.
    m_Mouse = new VeloToolMouseMode(m_Column, &m_Manager, MouseTabKind, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL);
    m_Mouse->SetAdvanced(true);
    column->Add(m_Mouse, 0, wxEXPAND | wxTOP, 5);

    column->Add(Title(m_Column, "Description"), 0, wxALL, 5);
    column->AddSpacer(5);
    m_Description = Field(m_Column, wxSize(200, 15), 0);
    // ChangeValue sends no text event, so the default name is shown without counting as typed.
    m_Description->ChangeValue(m_Manager.GetSeriesName());
    // 64 characters on one line, kept by the field's change handler once the toolkit's change is over:
    // the toolkit's own limit would refuse a paste past it whole, and a single-line field takes a pasted
    // line break.
    m_HeldDescription = std::make_unique<VantelGUIFramework::Basics::HeldText>(
        *m_Description, DescriptionLength, VantelGUIFramework::Basics::HeldText::OnOneLine);
    column->Add(m_Description, 0, wxLEFT, 24);
    // The limit said under the field, as the snapshot's description says it: a paste past it had been
    // cut without a word.
    m_DescriptionLimit =
        RowLabel(m_Column, wxString::Format(wxGetTranslation("At most %u characters, on one line."),
                                            static_cast<unsigned>(DescriptionLength)));
    m_DescriptionLimit->SetForegroundColour(LimitGrey);
    // Wrapped at 300 - 40 = 260 pixels, which leaves room for the indent of 24 in a column that
    // cannot scroll sideways.
    m_DescriptionLimit->Wrap(ColumnWidth - 40);
    column->AddSpacer(3);
    column->Add(m_DescriptionLimit, 0, wxLEFT, 24);
    m_Column->SetSizer(column);
    side->Add(m_Column, 1, wxEXPAND);

    // A fixed box of 300 by 80 that does not follow its text, so a message that comes or goes does
    // not move the controls, and ShowMessage needs no layout.
    m_Message = new StaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(ColumnWidth, 80),
                               wxST_NO_AUTORESIZE);
    m_Message->SetFont(FieldFont());
    m_Message->SetForegroundColour(*wxRED);
    m_Message->SetBackgroundColour(*wxBLACK);
    m_Message->SetMinSize(wxSize(ColumnWidth, 80));
    side->Add(m_Message, 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_Restore = new Button2(this, wxID_ANY, wxGetTranslation("Restore Presets"));
    m_Save = new Button2(this, wxID_ANY, wxGetTranslation("Save Presets"));
    buttons->Add(m_Restore, 0, wxALL, 3);
    buttons->Add(m_Save, 0, wxALL, 3);
    side->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    main->Add(side, 0, wxEXPAND);

    // The canvas is needed to construct the view, so it begins as the panel's child and is moved
    // under the view before the view's sizer takes it.
    auto* canvas = new VeloCanvas3D(this);
    m_View = new VeloView3D(this, m_Manager.GetGraphicalObject(), canvas, 0, wxID_ANY, "panel");
    canvas->Reparent(m_View);
    m_View->GetSizer()->Add(canvas, 1, wxEXPAND);
    main->Add(m_View, 1, wxEXPAND | wxALL, 5);
    SetSizer(main);
    VeloDesign::LightWhileActive(*m_Count);
    VeloDesign::LightWhileActive(*m_Description);
    m_View->Activate();
}

// Does nothing without controls or when the state is already the wanted one, so no handler is
// bound twice.
void SlicingPanel::ConnectHandlers(bool connect) {
    if (m_Count == nullptr || connect == m_Connected)
        return;
    m_Connected = connect;
    // One list serves both directions: Unbind finds a handler only by the same event, method and
    // object it was bound with, so a control added below is also released.
    const auto bind = [connect](wxEvtHandler* control, const auto& type, auto method, SlicingPanel* panel) {
        if (connect)
            control->Bind(type, method, panel);
        else
            control->Unbind(type, method, panel);
    };
    bind(m_Count, wxEVT_TEXT, &SlicingPanel::OnCount, this);
    bind(m_Description, wxEVT_TEXT, &SlicingPanel::OnDescription, this);
    bind(m_Lock, wxEVT_TOGGLEBUTTON, &SlicingPanel::OnLock, this);
    bind(m_Parallel, wxEVT_RADIOBUTTON, &SlicingPanel::OnParallel, this);
    bind(m_Angular, wxEVT_RADIOBUTTON, &SlicingPanel::OnAngular, this);
    bind(m_Spacings, wxEVT_COMBOBOX, &SlicingPanel::OnSpacing, this);
    bind(m_Angles, wxEVT_COMBOBOX, &SlicingPanel::OnAngle, this);
    bind(m_Thicknesses, wxEVT_COMBOBOX, &SlicingPanel::OnThickness, this);
    bind(m_Modes, wxEVT_COMBOBOX, &SlicingPanel::OnIntegrationMode, this);
    bind(m_Templates, wxEVT_COMBOBOX, &SlicingPanel::OnTemplate, this);
    bind(m_Restore, wxEVT_BUTTON, &SlicingPanel::OnRestore, this);
    bind(m_Save, wxEVT_BUTTON, &SlicingPanel::OnSave, this);
    // Empty when the constructor connects. On the way out it releases the buttons that
    // BuildSliceTypeButtons bound itself.
    for (const auto& [button, sliceType] : m_SliceTypeButtons)
        bind(button, wxEVT_RADIOBUTTON, &SlicingPanel::OnSliceType, this);
    bind(this, wxEVT_ERASE_BACKGROUND, &SlicingPanel::OnEraseBackground, this);
}

// The manager is initialised before the lists are filled, as they ask it for the current slice
// type. RefreshControls comes after them, because each fill leaves the first item selected and the
// stored values have to replace that.
void SlicingPanel::SetInput(const VeloParameters& parameters, const VeloParamPrint& print, const Presets& presets) {
    // The view counts its slices in the volume's voxels.
    if (const auto* volume = dynamic_cast<const VeloMedicalObject3DInfo*>(MedicalObjectRegistry::Find(print.m_Name));
        volume != nullptr && m_View != nullptr) {
        double x = 0.0, y = 0.0, z = 0.0;
        volume->GetVoxelSize(x, y, z);
        m_View->SetVoxelSize(x, y, z);
    }
    m_Manager.Initialise(parameters, print, presets);
    BuildSliceTypeButtons();
    FillAngleSteps();
    FillIntegrationModes();
    FillPrintTemplates();
    FillSpacingAndThickness();
    RefreshControls();
    // The buttons just added make the column taller. Layout places them and FitInside then updates
    // the scrolled area, without which the end of the column could be out of reach.
    if (m_Column != nullptr) {
        m_Column->Layout();
        m_Column->FitInside();
    }
    Layout();
}

// Makes one radio button for each slice type the manager lists and remembers the pair, by which
// OnSliceType and GetSliceTypeButton find one from the other.
void SlicingPanel::BuildSliceTypeButtons() {
    if (m_Column == nullptr || m_SliceTypes == nullptr)
        return;
    bool first = true;
    for (const auto& [sliceType, record] : m_Manager.ListSliceTypes(true)) {
        // Only the first button opens a group; the following ones join it, so choosing one
        // releases the others.
        auto* button = new RadioButton(m_Column, wxID_ANY, SliceOrientationToLabel(sliceType), wxDefaultPosition,
                                       wxDefaultSize, first ? wxRB_GROUP : 0);
        first = false;
        button->SetValue(sliceType == m_Manager.GetCurrentSliceTypeId());
        if (sliceType == ImplantsType)
            button->Enable(m_Manager.IsImplantSliceTypeAllowed());
        m_SliceTypes->AddSpacer(5);
        m_SliceTypes->Add(button, 0, wxLEFT, 24);
        m_SliceTypeButtons.emplace_back(button, sliceType);
        // The constructor has already run ConnectHandlers, so a button made later is bound here.
        // If the panel is not connected, the loop in ConnectHandlers does it.
        if (m_Connected)
            button->Bind(wxEVT_RADIOBUTTON, &SlicingPanel::OnSliceType, this);
    }
}

// Null when no button was made for the slice type.
RadioButton* SlicingPanel::GetSliceTypeButton(int sliceType) const {
    for (const auto& [button, type] : m_SliceTypeButtons)
        if (type == sliceType)
            return button;
    return nullptr;
}

// A step of 15 would read "15" with the degree symbol and keep the int 15, which OnAngle passes
// on. The first item is selected until UpdateModeControls sets the stored step.
void SlicingPanel::FillAngleSteps() {
    if (m_Angles == nullptr)
        return;
    m_Angles->Clear();
    for (const int step : AngleStepChoices())
        m_Angles->Append(wxString::Format("%d", step) + GetDegreeSymbol(), new Choice<int>(step));
    m_Angles->SetSelection(0);
}

void SlicingPanel::FillIntegrationModes() {
    if (m_Modes == nullptr)
        return;
    m_Modes->Clear();
    for (const int mode : IntegrationModeChoices())
        m_Modes->Append(ProjectionToString(mode), new Choice<int>(mode));
    m_Modes->SetSelection(0);
}

// When the listing fails or finds nothing, the combo stays empty and the log says so; OnTemplate
// then has no item to pass on.
void SlicingPanel::FillPrintTemplates() {
    if (m_Templates == nullptr)
        return;
    m_Templates->Clear();
    std::vector<wxFileName> templates;
    if (!PrintManager().ListPrintTemplates(templates) || templates.empty()) {
        AppManager::GetInstance().Log(1, "Can't find Print templates or templates are not readable");
        return;
    }
    for (const wxFileName& file : templates)
        m_Templates->Append(file.GetName(), new FileChoice(file));
    m_Templates->SetSelection(0);
}

// Both lists depend on the slice type's unit thickness, so they are filled again when the slice
// type changes, before the stored values are selected in them.
void SlicingPanel::FillSpacingAndThickness() {
    const SliceType current = m_Manager.GetCurrentSliceType();
    FillSpacings(current.m_UnitThickness);
    FillThicknesses(current.m_UnitThickness, current.m_MaximumCount);
}

// The negated test also turns away a NaN. Without a positive unit the list is left as it is.
void SlicingPanel::FillSpacings(double unit) {
    if (m_Spacings == nullptr || !(unit > 0.0))
        return;
    m_Spacings->Clear();
    // The text is in the user's unit, while the item keeps the millimetres: a spacing of 2.54
    // reads as about 0.1 when inches are set, and the manager still gets 2.54.
    for (const double spacing : SpacingChoices(unit))
        m_Spacings->Append(FormatLengthChoice(spacing * GetDisplayFactor(1.0), unit), new Choice<double>(spacing));
    m_Spacings->SetSelection(0);
}

// A thickness is kept as a number of slices and shown as a length. With a unit of 0.25 mm, a count
// of 4 is shown as 4 × 0.25 = 1 mm; with a unit of 0 the factor is 1 and the item reads "4 pxl". A
// maximum of 0 leaves the list alone.
void SlicingPanel::FillThicknesses(double unit, int maximum) {
    if (m_Thicknesses == nullptr || maximum == 0)
        return;
    m_Thicknesses->Clear();
    const double factor = GetDisplayFactor(unit);
    for (const unsigned count : SliceCountChoices(m_Manager.GetCurrentSliceTypeId(), static_cast<unsigned>(maximum)))
        m_Thicknesses->Append(FormatLengthChoice(count * factor, unit), new Choice<int>(static_cast<int>(count)));
    m_Thicknesses->SetSelection(0);
}

// Turns a length in millimetres into the unit shown; a length that is not positive gives 1, which
// leaves a count of pixels unchanged. The units are loaded at each call, so a changed unit shows
// at the next fill.
double SlicingPanel::GetDisplayFactor(double length) {
    VeloParamUnits units;
    units.Load(wxString());
    const double perMillimetre = units.m_LengthUnit == 2 ? GetInchPerMillimetre() : 1.0;
    return length > 0.0 ? perMillimetre * length : 1.0;
}

// `value` is already in the unit shown. `unit` only decides the form: a length when it is
// positive, otherwise whole pixels with the fraction cut off.
wxString SlicingPanel::FormatLengthChoice(double value, double unit) {
    if (unit > 0.0) {
        VeloParamUnits units;
        units.Load(wxString());
        return FormatLength(units.m_LengthUnit, value);
    }
    return wxString::Format("%d pxl", static_cast<int>(value));
}

// Sets the controls from the current slice type. It expects the lists to be filled and does
// nothing until a slice type is chosen, for which the number is not 0.
void SlicingPanel::RefreshControls() {
    if (m_Manager.GetCurrentSliceTypeId() == 0 || m_Count == nullptr)
        return;
    UpdateCountControls();
    UpdateModeControls();
    const SliceType current = m_Manager.GetCurrentSliceType();
    // The stored thickness is a length and the items hold counts, so the nearest count is looked
    // up first. The cast to int matches the items' type, and a negative maximum becomes 0 before
    // it is made unsigned.
    SelectValue(m_Thicknesses,
                static_cast<int>(NearestSliceCount(current.m_Integration.thickness, current.m_UnitThickness,
                                                   current.m_SliceType,
                                                   static_cast<unsigned>(std::max(current.m_MaximumCount, 0)))));
    SelectValue(m_Modes, current.m_Integration.mode);
    // Cleared first, so a stored template that is not in the list shows as no selection and not as
    // the previous one.
    m_Templates->SetSelection(wxNOT_FOUND);
    for (unsigned i = 0; i < m_Templates->GetCount(); ++i) {
        const auto* choice = dynamic_cast<const FileChoice*>(m_Templates->GetClientObject(i));
        if (choice != nullptr && IsSameFileEntry(choice->Get(), current.m_PrintTemplate)) {
            m_Templates->SetSelection(static_cast<int>(i));
            break;
        }
    }
    ApplyMouseActions(current.m_LeftButtonAction, current.m_WheelAction);
}

// Locking and typing a count belong to parallel slicing, mode 0. With a locked count in mode 2 the
// lock shows open and disabled, and the count can only be read; in mode 0 the same setting shows
// it closed, with the field still disabled.
void SlicingPanel::UpdateCountControls() {
    const SliceType current = m_Manager.GetCurrentSliceType();
    const bool parallel = current.m_SlicingMode == 0;
    m_Lock->SetValue(current.m_CountLocked && parallel);
    m_Lock->Enable(current.m_CountLockAllowed && parallel);
    const wxString text = wxString::Format("%d", m_Manager.GetCurrentSliceCount());
    // Written only when it differs, since setting the text would move the caret while the user
    // types. ChangeValue sends no event, so OnCount is not entered again.
    if (m_Count->GetValue() != text)
        m_Count->ChangeValue(text);
    const bool editable = !current.m_CountLocked && parallel;
    m_Count->SetEditable(editable);
    m_Count->Enable(editable);
}

// Enables the row of the mode in use. In mode 0 that is the spacing, unless the count is locked;
// in another mode it is the angle, if the slice type allows it.
void SlicingPanel::UpdateModeControls() {
    const SliceType current = m_Manager.GetCurrentSliceType();
    const bool parallel = current.m_SlicingMode == 0;
    // The two modes' buttons lie apart among the column's controls: each is set.
    m_Parallel->SetValue(parallel);
    m_Angular->SetValue(!parallel);
    m_Angular->Enable(current.m_AngularAllowed);
    EnableRow(m_SpacingRow, parallel && !current.m_CountLocked);
    EnableRow(m_AngleRow, !parallel && current.m_AngularAllowed);
    SelectValue(m_Spacings, current.m_Spacing);
    SelectValue(m_Angles, current.m_AngleStep);
}

// Compares the wanted actions with those the control shows and applies them only on a difference,
// so a refresh that changes nothing leaves the mouse settings alone. The right button's action is
// the same for all slice types.
void SlicingPanel::ApplyMouseActions(int left, int wheel) {
    if (m_Mouse == nullptr)
        return;
    VeloParamMouseMode shown;
    m_Mouse->FillMouseMode(shown);
    VeloParamMouseMode wanted;
    wanted.m_Left = left;
    wanted.m_Right = 4096;
    wanted.m_Wheel = wheel;
    if (wanted != shown)
        m_Mouse->ApplyMouseMode(wanted);
}

// `rebuild` is for a change of the slice type or its values: the lists are filled first and the
// stored values selected after. The preset buttons and the message are brought up to date either
// way.
void SlicingPanel::Update(bool rebuild) {
    if (m_Count == nullptr)
        return;
    if (rebuild) {
        UpdateSliceTypeSelection();
        RefreshControls();
    }
    UpdatePresetButtons();
    ShowCurrentMessage();
}

void SlicingPanel::UpdateSliceTypeSelection() {
    for (const auto& [button, sliceType] : m_SliceTypeButtons)
        button->SetValue(sliceType == m_Manager.GetCurrentSliceTypeId());
    FillSpacingAndThickness();
    Layout();
}

void SlicingPanel::UpdatePresetButtons() {
    m_Save->Enable(m_Manager.CanSaveStoredPresets());
    m_Restore->Enable(m_Manager.CanReloadStoredPresets());
}

// Without a warning the text is empty, which clears an earlier message.
void SlicingPanel::ShowCurrentMessage() {
    ShowMessage(m_Manager.HasWarning() ? m_Manager.GetCurrentMessage() : wxString());
}

// Trailing blanks and line breaks are dropped before the comparison, so a message that differs
// only in them is not drawn again.
void SlicingPanel::ShowMessage(const wxString& text) {
    if (m_Message == nullptr)
        return;
    wxString shown = text;
    shown.Trim(true);
    if (m_Message->GetLabel() != shown) {
        m_Message->SetLabel(shown);
        m_Message->Refresh();
    }
}

wxString SlicingPanel::GetMessageText() const {
    return m_Message != nullptr ? m_Message->GetLabel() : wxString();
}

// The view answers notifications for the panel; null for a panel without controls.
VeloNotificationHandler* SlicingPanel::GetNotificationHandler() {
    return m_View;
}

// The print check comes first, so when printing is impossible nothing is extracted and the user is
// told in a dialog. A failed extraction puts its error in the message box of the panel, and a
// successful one clears it.
bool SlicingPanel::Extract(bool print) {
    if (print) {
        wxString message;
        const std::string file = m_Manager.GetCurrentSliceType().m_PrintTemplate.GetFullPath().utf8_string();
        if (!PrintManager().CanPrint(file, message)) {
            PrintManager::ShowCannotPrint(this, message);
            return false;
        }
    }
    wxString error;
    const bool done = m_Manager.Extract(print, error);
    ShowMessage(done ? wxString() : error);
    return done;
}

void SlicingPanel::OnCount(wxCommandEvent& event) {
    event.Skip();
    // In the other mode the number is not the user's to set, so a change of the field is ignored.
    if (m_Manager.GetCurrentSliceType().m_SlicingMode != 0)
        return;
    const wxString text = m_Count->GetValue();
    long count = 0;
    // An empty field counts as 0, so the user can clear it and type a new number.
    if (text.empty() || text.ToLong(&count, 10)) {
        m_Manager.SetSliceCount(static_cast<int>(count));
        return;
    }
    // Anything but a number never reaches the manager: the count is put back, the caret where it was.
    const long caret = m_Count->GetInsertionPoint();
    m_Count->ChangeValue(wxString::Format("%d", m_Manager.GetCurrentSliceCount()));
    m_Count->SetInsertionPoint(std::max(caret - 1, 0L));
}

// A count of 0 cannot be locked: the manager is not asked, RefreshControls puts the toggle back to
// the stored state, and the message follows.
void SlicingPanel::OnLock(wxCommandEvent& event) {
    event.Skip();
    const int count = m_Manager.GetCurrentSliceCount();
    if (count != 0)
        m_Manager.SetCountLocked(m_Lock->GetValue());
    RefreshControls();
    if (count == 0)
        ShowMessage(wxGetTranslation("Impossible to lock slice count when value is 0."));
}

// The refresh after the mode change swaps the enabled rows and decides whether the count can be
// edited.
void SlicingPanel::OnParallel(wxCommandEvent& event) {
    event.Skip();
    m_Manager.SetSlicingMode(0);
    RefreshControls();
}

void SlicingPanel::OnAngular(wxCommandEvent& event) {
    event.Skip();
    m_Manager.SetSlicingMode(2);
    RefreshControls();
}

// Passes on the millimetres kept with the item, not the rounded text in the user's unit.
void SlicingPanel::OnSpacing(wxCommandEvent& event) {
    event.Skip();
    if (const auto* choice = ChoiceAt<double>(m_Spacings, m_Spacings->GetSelection()))
        m_Manager.SetSpacing(choice->Get());
}

void SlicingPanel::OnAngle(wxCommandEvent& event) {
    event.Skip();
    if (const auto* choice = ChoiceAt<int>(m_Angles, m_Angles->GetSelection()))
        m_Manager.SetAngleStep(choice->Get());
}

// The value is a number of slices; RefreshControls goes the other way, from the stored thickness
// to the nearest count.
void SlicingPanel::OnThickness(wxCommandEvent& event) {
    event.Skip();
    if (const auto* choice = ChoiceAt<int>(m_Thicknesses, m_Thicknesses->GetSelection()))
        m_Manager.SetThicknessCount(choice->Get());
}

void SlicingPanel::OnIntegrationMode(wxCommandEvent& event) {
    event.Skip();
    if (const auto* choice = ChoiceAt<int>(m_Modes, m_Modes->GetSelection()))
        m_Manager.SetIntegrationMode(choice->Get());
}

void SlicingPanel::OnTemplate(wxCommandEvent& event) {
    event.Skip();
    const int item = m_Templates->GetSelection();
    if (item < 0)
        return;
    if (const auto* choice = dynamic_cast<const FileChoice*>(m_Templates->GetClientObject(static_cast<unsigned>(item))))
        m_Manager.SetPrintTemplate(choice->Get());
}

void SlicingPanel::OnDescription(wxCommandEvent& event) {
    event.Skip();
    // Take cleans and limits the field before its value is read, so the manager's series name
    // matches what the field shows.
    m_HeldDescription->Take();
    m_Manager.SetSeriesName(m_HeldDescription->Value());
}

// The button that sent the event gives the slice type. Spacing and thickness are filled again for
// its unit before RefreshControls selects its stored values.
void SlicingPanel::OnSliceType(wxCommandEvent& event) {
    event.Skip();
    for (const auto& [button, sliceType] : m_SliceTypeButtons)
        if (button == event.GetEventObject())
            m_Manager.SelectSliceType(sliceType);
    FillSpacingAndThickness();
    RefreshControls();
    Layout();
}

void SlicingPanel::OnRestore(wxCommandEvent& event) {
    event.Skip();
    m_Manager.ReloadStoredPresets();
}

void SlicingPanel::OnSave(wxCommandEvent& event) {
    event.Skip();
    m_Manager.SaveStoredPresets();
}

void SlicingPanel::OnEraseBackground(wxEraseEvent& event) {
    VeloDesign::DrawParentBackground(this, event);
}

} // namespace VeloCore::SlicingTool
