/*
 * Puts a toolbar above a drawing panel and turns what the user picks there into calls on the
 * toolbar handler. Control goes two ways: the Set and Update methods bring outside state into the
 * controls without reporting it back, while the event methods store the user's choice and then
 * call the handler. The choosers hold plain text, so their entries are paired by position with
 * lists of numbers that the Fill and Create methods build. Choosers can exist before the pixel
 * size or the largest slab is known; their lists are filled when those values arrive. The 2D, 3D
 * and stack containers at the end pick which groups of controls are created.
 */
#include "App/Containers/VeloViewContainer.h"

#include "App/Containers/IIntegratedToolsBase.h"
#include "App/Containers/IIntegratedToolsCreator.h"
#include "App/Containers/VeloViewColours.h"
#include "App/Containers/VeloViewContainerToolBar.h"
#include "App/Look/Arts.h"
#include "App/Views/VeloViewToolBarNotificationHandler.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Controls/ToolButton.h"
#include "Support/HeldText.h"
#include "Windows/ModalDialog.h"

#include "Core/Access/AccessController.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Vocabulary/LengthUnits.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include <wx/intl.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <set>

using VantelGUIFramework::Advanced::ModalDialog;
using VantelGUIFramework::Advanced::ToolButton;
using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::Button;

namespace {

// The text is read as UTF-8 whatever the system's own encoding, then looked up in the loaded
// translations; wxWidgets gives the text itself back when it has no translation.
wxString Tr(const char* text) {
    return wxGetTranslation(wxString::FromUTF8(text));
}

// The characters a snapshot's description may have: those of the stored series' description.
constexpr std::size_t DescriptionLength = 64;

// The nearest odd int at or above the whole part.
int ToOdd(double value) {
    // The fraction is dropped first and an even result goes up by one: 10.25 becomes 10 and then
    // 11, 7.9 becomes 7 and stays, 8.2 becomes 9. Testing for a non-zero remainder also holds for
    // negative odd numbers, whose remainder is -1.
    const int n = static_cast<int>(std::floor(value));
    return (n % 2 != 0) ? n : n + 1;
}

// Callers may pass a position remembered from an older list or the "not found" result of a search.
// Anything outside the present entries clears the selection, so a shortened list is not indexed
// past its end.
void Select(BlackComboBox* chooser, int index) {
    if (index >= 0 && index < static_cast<int>(chooser->GetCount()))
        chooser->SetSelection(index);
    else
        chooser->SetSelection(wxNOT_FOUND);
}

// A disabled chooser answers an empty text just as an absent one does. The thickness and
// integration mode texts are therefore empty while the view is split, because UpdateChooserStates
// disables both choosers then.
std::string ChooserText(const BlackComboBox* chooser) {
    if (!chooser || !chooser->IsEnabled())
        return std::string();
    return chooser->GetValue().utf8_string();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

VeloViewContainer::VeloViewContainer(const VeloViewContainerCreation& creation)
    : wxPanel(creation.parent, creation.windowId, wxDefaultPosition, wxSize(0, 0), wxTAB_TRAVERSAL | wxBORDER_NONE,
              "panel" + ViewTypeToString(creation.viewType)),
      m_ViewType(creation.viewType),
      m_ViewMode(creation.viewMode),
      m_VolumeKind(creation.volumeKind),
      m_ControlMask(creation.controlMask),
      m_Handler(creation.toolBarHandler),
      m_ToolsCreator(creation.toolsCreator),
      m_ToolsHandler(creation.toolsHandler) {
    // Views based on a curve start without content, which keeps EnableToolBar from enabling their
    // toolbar until SetCurvesAvailable reports a curve. Other views have content from the start.
    m_ContentAvailable = !IsCurveBasedViewType(m_ViewType);
    m_ToolBar = new VeloViewContainerToolBar(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 24), wxTAB_TRAVERSAL,
                                             "VeloViewContainerToolBar");
    m_ViewPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxTAB_TRAVERSAL | wxBORDER_NONE,
                              "panel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The toolbar takes slot 0 with a fixed height and the view panel takes slot 1 with all
    // remaining room. CreateReviewScrollBar relies on this order when it puts its row back at
    // position 1.
    sizer->Add(m_ToolBar, 0, wxEXPAND | wxFIXED_MINSIZE, 0);
    sizer->Add(m_ViewPanel, 1, wxEXPAND, 0);
    SetSizer(sizer);
    m_ViewPanel->SetBackgroundColour(wxColour(0, 0, 0));

    // The controls are children of the toolbar, not of this panel. Command events travel up the
    // window chain in wxWidgets, so one binding per event kind serves them all and the handlers
    // tell the controls apart by their ids.
    Bind(wxEVT_BUTTON, &VeloViewContainer::OnButton, this);
    Bind(wxEVT_COMBOBOX, &VeloViewContainer::OnCombo, this);
    Bind(wxEVT_LISTBOX, &VeloViewContainer::OnListSelection, this);
    // The scroll events are bound with the scroll bar's id before that bar exists; a container
    // that does not call CreateReviewScrollBar simply gets none of them.
    for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                             wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                             wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        Bind(type, &VeloViewContainer::OnReviewScroll, this, IdReviewScroll);
}

// wxWidgets destroys child windows with their parent, so the toolbar, the panels and the controls
// on them need no delete here.
VeloViewContainer::~VeloViewContainer() = default;

// The handle belongs to the inner panel, not to the container, so whatever uses it stays clear of
// the toolbar. It remains the same when a scroll bar is added, since that changes the panel's
// sizer and not its parent.
WXWidget VeloViewContainer::GetViewHandle() const {
    return m_ViewPanel ? m_ViewPanel->GetHandle() : nullptr;
}

// True for the eight listed modes and for the unbroken run from 16397 to 16404, both ends
// included: 16393 and 16397 answer true, 16394 to 16396 answer false.
bool VeloViewContainer::IsAxialToolsLayout(int mode) {
    switch (mode) {
    case 4099: case 4100: case 4104: case 4105: case 16387: case 16389: case 16392: case 16393:
        return true;
    default:
        return mode >= 16397 && mode <= 16404;
    }
}

// A control must pass three gates: the creator's mask, the access controller and, for the
// snapshot, not running stand-alone. Comparing with the whole bit value means that a value made of
// several flags needs all of them in the mask. A control refused here stays a null pointer, which
// is why the other methods test their controls before use.
bool VeloViewContainer::MayCreate(int bit) const {
    if ((m_ControlMask & bit) != bit)
        return false;
    const VeloCore::AccessController& access = VeloCore::AccessController::GetInstance();
    if (!access.IsViewButtonEnabled(bit))
        return false;
    return bit != BitSnapshot || !access.IsStandAlone();
}

// --- Virtual operations ------------------------------------------------------------------------------

void VeloViewContainer::SetPixelSpacing(double&, double&, double&) {
    // The base class has no plane to take a pixel size from and ignores the three spacings. Minus
    // one stands for "no size": SetPixelSize then clears m_HasPixelSize and lengths are shown as
    // pixel counts.
    double none = -1.0;
    SetPixelSize(none);
}

void VeloViewContainer::SetVolumeDimensions(double&, double&, double&) {
    // Zero means that no largest slab is known; FillThickness returns at once for it and leaves
    // the chooser's entries as they are.
    int none = 0;
    SetMaxThickness(none);
}

// Turns the stored spacing into a number of slices and takes the nearest number on offer. With
// m_Spacing 3000 and a pixel size of 0.25 the target is 3000 / 1000 / 0.25 = 12; 10 is two away
// and 15 is three away, so 10 is stored and returned. While the list is still empty the present
// spacing is returned unchanged.
int VeloViewContainer::ChooseDefaultSplitSpacing() {
    if (m_SplitSpacingValues.empty())
        return m_SplitSpacing;
    VeloParamMPR mpr;
    mpr.Load(wxEmptyString);
    const int target = static_cast<int>(mpr.m_Spacing / 1000.0 / m_PixelSize + 0.5);
    int best = m_SplitSpacingValues.front();
    for (int value : m_SplitSpacingValues)
        if (std::abs(value - target) < std::abs(best - target))
            best = value;
    m_SplitSpacing = best;
    return best;
}

void VeloViewContainer::ApplyColours() {
    // The type is changed in a local copy for the colour lookup alone. For volume kind 1 the first
    // segment and first oblique views take the colour of their second counterparts, while
    // m_ViewType keeps identifying the view to the handler.
    int type = m_ViewType;
    if (m_VolumeKind == 1) {
        if (type == VeloViewType::Segment1)
            type = VeloViewType::Segment2;
        else if (type == VeloViewType::Oblique1)
            type = VeloViewType::Oblique2;
    }
    const VeloViewColours colours = VeloViewColours::Load();
    m_ToolBar->SetColours(colours.ViewColour(type), wxColour(0, 0, 0));
}

// The two-argument call picks the other overload, so this form gives the strip's room back when it
// hides the tools.
bool VeloViewContainer::ShowIntegratedTools(bool& show) {
    return ShowIntegratedTools(show, false);
}

// There are three outcomes: strip and tools shown, strip hidden with its room given back, or the
// tools hidden while the empty strip keeps its place. The last one needs a strip that is on
// screen, as a hidden one has no room to keep. False means that nothing was changed because the
// strip, its sizer or the parent is missing.
bool VeloViewContainer::ShowIntegratedTools(bool show, bool keepRoom) {
    wxWindow* parent = GetParent();
    wxSizer* holder = m_ToolsStrip ? m_ToolsStrip->GetContainingSizer() : nullptr;
    if (!m_ToolsStrip || !parent || !holder)
        return false;
    // A view that changes its size centres its picture again in the new one: the strip's room kept, it
    // stays where it was, under the pointer that drew on it.
    const bool roomOnly = !show && keepRoom && m_ToolsStrip->IsShown();
    if (roomOnly) {
        // The present size is pinned as the minimum before the tools are hidden; otherwise the
        // layout below would shrink the strip once its children no longer ask for room.
        m_ToolsStrip->SetMinSize(m_ToolsStrip->GetSize());
        // The black the strip's slider draws on, as the view's labels.
        m_ToolsStrip->SetBackgroundColour(wxColour(0, 0, 0));
        m_ToolsStrip->Refresh();
    } else {
        // Releases a minimum pinned by an earlier call, so the strip is again measured by its
        // contents.
        m_ToolsStrip->SetMinSize(wxDefaultSize);
    }
    // The tools are shown again even when the strip itself is being hidden. They were hidden one
    // by one in the room-keeping case, and showing the strip later would not bring them back by
    // itself.
    for (wxWindow* tool : m_ToolsStrip->GetChildren())
        tool->Show(!roomOnly);
    m_ToolsStrip->Show(show || roomOnly);
    holder->Layout();
    const wxSize size = parent->GetClientSize();
    // The parent's size has not changed, so the system sends it no size event. This one carries
    // the present client size and is handled before the method returns, so the parent has reacted
    // by then.
    wxSizeEvent event(size, parent->GetId());
    event.SetEventObject(parent);
    parent->GetEventHandler()->ProcessEvent(event);
    return true;
}

// The four edges are kept as whole hundredths, rounded by adding a half before the cast. An edge
// of 0.5 is stored as 50 and returns exactly; one of 0.3333 is stored as 33 and GetViewport
// answers 0.33, so compare edges with a tolerance.
void VeloViewContainer::SetViewport(double& left, double& top, double& right, double& bottom) {
    const double values[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        m_Viewport[i] = static_cast<int>(values[i] * 100 + 0.5);
}

void VeloViewContainer::GetViewport(double& left, double& top, double& right, double& bottom) {
    left = m_Viewport[0] / 100.0;
    top = m_Viewport[1] / 100.0;
    right = m_Viewport[2] / 100.0;
    bottom = m_Viewport[3] / 100.0;
}

// Snapshots need both a known pixel size and the permission given by SetSnapshotAllowed. Whoever
// changes either value must call this again, as Velo2DViewContainer::SetPixelSize does; the 3D
// container replaces the rule.
void VeloViewContainer::UpdateSnapshotState() {
    if (m_Snapshot)
        m_Snapshot->Enable(m_HasPixelSize && m_SnapshotsAllowed);
}

void VeloViewContainer::SetPixelSize(double& size) {
    m_PixelSize = size;
    // Must be set before the choosers are filled, since they read it to decide between lengths and
    // pixel counts. For a size of zero or less the split spacing and slice offset lists stay as
    // they were, and the thickness list is rebuilt with "pxl" labels.
    m_HasPixelSize = size > 0;
    FillSplitSpacing();
    FillThickness();
    FillSliceOffset();
}

// Only the thickness list depends on the largest slab, so the other choosers are left alone.
void VeloViewContainer::SetMaxThickness(int& thickness) {
    m_MaxThickness = thickness;
    FillThickness();
}

// --- Canvas operations --------------------------------------------------------------------------------

void VeloViewContainer::SetSnapshotAllowed(bool& allowed) {
    m_SnapshotsAllowed = allowed;
    UpdateSnapshotState();
}

// The two buttons act as one switch: the view that is maximised shows the minimise button, any
// other view the maximise button. The toolbar is laid out again because a hidden control gives up
// its place.
void VeloViewContainer::UpdateMaximizeButtons(int& maximisedViewType) {
    if (!m_Maximize || !m_Minimize)
        return;
    const bool mine = maximisedViewType == m_ViewType;
    m_Maximize->Show(!mine);
    m_Minimize->Show(mine);
    m_ToolBar->Layout();
}

// Panoramic and oblique views depend on the resample curve, the remaining curve-based views on the
// segment curve. The answer is just stored here: the toolbar follows at the next EnableToolBar
// call, so call that one afterwards.
void VeloViewContainer::SetCurvesAvailable(bool& resampleCurve, bool& segmentCurve) {
    if (!IsCurveBasedViewType(m_ViewType))
        return;
    if (m_ViewType == VeloViewType::Panoramic || m_ViewType == VeloViewType::Oblique)
        m_ContentAvailable = resampleCurve;
    else
        m_ContentAvailable = segmentCurve;
}

// A request to enable is overruled while the view has no content, but a request to disable takes
// effect in either case.
void VeloViewContainer::EnableToolBar(bool& enable) {
    m_ToolBar->Enable(enable && m_ContentAvailable);
}

void VeloViewContainer::SetZoom(double& zoom) {
    if (m_ZoomLabel)
        m_ZoomLabel->SetLabel("zoom: " + wxString::Format("%0.2f", zoom));
}

// Brings the column chooser and the scroll bar in line with the review list. Either control may be
// absent, and the handler is not called from here.
void VeloViewContainer::SetReviewState(unsigned& count, int& current, double& position, double& visible) {
    if (m_ColumnChooser) {
        // The entries are the numbers 1 to count, so an equal number of entries means an equal
        // list and the refill can be skipped.
        if (m_ColumnChooser->GetCount() != count) {
            m_ColumnChooser->Clear();
            for (unsigned i = 1; i <= count; ++i)
                m_ColumnChooser->Append(wxString::Format("%d", static_cast<int>(i)));
        }
        // The column count starts at 1 and the positions at 0: a current count of 3 selects
        // position 2. A count of 0 gives -1, which Select turns into no selection.
        Select(m_ColumnChooser, current - 1);
    }
    // Position and visible part are fractions of the list, scaled to a range of 100. A position of
    // 0.25 with half the list visible gives a thumb at 25 that is 50 long; OnReviewScroll divides
    // by the same 100 on the way back.
    if (m_ReviewScroll)
        m_ReviewScroll->SetScrollbar(static_cast<int>(position * 100 + 0.5), static_cast<int>(visible * 100 + 0.5),
                                     100, 1, true);
    if (m_ColumnChooser || m_ReviewScroll)
        m_ToolBar->Layout();
}

// Asks the handler to go to the top of the list. The scroll bar is not moved here; its thumb is
// set by SetReviewState.
void VeloViewContainer::ResetReviewPosition() {
    if (m_Handler)
        m_Handler->OnReviewListPosition(0.0);
}

// The parameter goes to the first child of the strip, provided that child implements the tools
// interface. The children are known merely as windows, hence the checked cast; one of another type
// is passed over.
void VeloViewContainer::UpdateIntegratedTools(const VeloParameter& parameter) {
    if (!m_ToolsStrip || m_ToolsStrip->GetChildren().empty())
        return;
    if (auto* tool = dynamic_cast<VeloCore::IIntegratedToolsBase*>(m_ToolsStrip->GetChildren().front()))
        tool->UpdateTool(parameter);
}

// The labels carry the unit in their text, so the lists are rebuilt to change it. The numbers
// behind the entries come out the same, because pixel size and largest slab have not changed. The
// layout follows as the new texts may differ in width.
void VeloViewContainer::UpdateUnits() {
    FillSplitSpacing();
    FillThickness();
    FillSliceOffset();
    m_ToolBar->Layout();
}

void VeloViewContainer::GetSplitSpacingText(std::string& text) const {
    text = ChooserText(m_SplitSpacingChooser);
}
void VeloViewContainer::GetThicknessText(std::string& text) const {
    text = ChooserText(m_ThicknessChooser);
}
void VeloViewContainer::GetIntegrationModeText(std::string& text) const {
    text = ChooserText(m_IntegrationChooser);
}

// Shows a split decided elsewhere. Both halves must match the same table row, so 1x3 and 3x1 are
// told apart. A pair outside the table clears the selection but is still stored, and the chooser
// states are updated last because they read the stored pair.
void VeloViewContainer::SetSplit(int& first, int& second) {
    if (!m_SplitChooser)
        return;
    int found = wxNOT_FOUND;
    for (size_t i = 0; i < m_SplitFirstValues.size(); ++i)
        if (m_SplitFirstValues[i] == first && m_SplitSecondValues[i] == second) {
            found = static_cast<int>(i);
            break;
        }
    Select(m_SplitChooser, found);
    m_SplitFirst = first;
    m_SplitSecond = second;
    UpdateChooserStates();
}

// The spacing counts slices and is not a length. It is looked up in the list behind the chooser,
// so a number that is not offered, such as 12, is stored but leaves nothing selected.
void VeloViewContainer::SetSplitSpacing(int& spacing) {
    if (!m_SplitSpacingChooser)
        return;
    int found = wxNOT_FOUND;
    for (size_t i = 0; i < m_SplitSpacingValues.size(); ++i)
        if (m_SplitSpacingValues[i] == spacing) {
            found = static_cast<int>(i);
            break;
        }
    Select(m_SplitSpacingChooser, found);
    m_SplitSpacing = spacing;
}

void VeloViewContainer::SetIntegration(int& thickness) {
    if (!m_ThicknessChooser)
        return;
    int found = wxNOT_FOUND;
    // The list holds odd numbers, as ToOdd raises even ones by one, so an even thickness is found
    // at its raised value: 40 selects the entry for 41. The thickness stored below remains the 40
    // that was given.
    for (size_t i = 0; i < m_ThicknessValues.size(); ++i)
        if (m_ThicknessValues[i] == thickness || m_ThicknessValues[i] == thickness + 1) {
            found = static_cast<int>(i);
            break;
        }
    Select(m_ThicknessChooser, found);
    m_Thickness = thickness;
}

void VeloViewContainer::SetIntegrationMode(int& mode) {
    if (!m_IntegrationChooser)
        return;
    int found = wxNOT_FOUND;
    for (size_t i = 0; i < m_IntegrationModeValues.size(); ++i)
        if (m_IntegrationModeValues[i] == mode) {
            found = static_cast<int>(i);
            break;
        }
    Select(m_IntegrationChooser, found);
    m_IntegrationMode = mode;
}

// A disabled plane display is shown as mode 3, the first item of the button. Otherwise the mode is
// looked up in m_CutPlaneModeValues, whose order differs from the numbers: mode 0 is the item at
// position 3.
void VeloViewContainer::SetCutPlaneMode(int mode, bool enabled) {
    if (!m_CutPlane)
        return;
    if (!enabled) {
        m_CutPlaneMode = 3;
        m_CutPlane->SelectItem(0);
        return;
    }
    for (size_t i = 0; i < m_CutPlaneModeValues.size(); ++i)
        if (m_CutPlaneModeValues[i] == mode) {
            m_CutPlane->SelectItem(static_cast<int>(i));
            break;
        }
    m_CutPlaneMode = mode;
}

// Follows a side chosen elsewhere: it changes the pictures but does not call the handler, unlike
// OnScalpelSide, which handles the user's click.
void VeloViewContainer::SetScalpelInside(bool& inside) {
    if (inside == m_ScalpelInside)
        return;
    m_ScalpelInside = inside;
    UpdateScalpelImages();
}

// --- Lengths ------------------------------------------------------------------------------------------

double VeloViewContainer::GetUnitFactor() {
    VeloParamUnits units;
    units.Load(wxEmptyString);
    return units.m_LengthUnit == VeloLengthUnit::Inch ? GetInchPerMillimetre() : 1.0;
}

// Converts a number of pixels into the displayed unit. With a pixel size of 0.2 and millimetres, 5
// pixels become 5 * 0.2 = 1.0; without a pixel size the factor is 1 and the number stays a count,
// which is what FormatDistance expects then.
double VeloViewContainer::GetLengthFactor() const {
    return m_HasPixelSize ? m_PixelSize * GetUnitFactor() : 1.0;
}

// The value must already be in the displayed unit, as this method adds the unit's text but does
// not convert. Without a pixel size it is taken as a count and loses any fraction.
wxString VeloViewContainer::FormatDistance(double value) const {
    if (!m_HasPixelSize)
        return wxString::Format("%d pxl", static_cast<int>(value));
    VeloParamUnits units;
    units.Load(wxEmptyString);
    return FormatLength(units.m_LengthUnit, value);
}

// --- Filling the choosers -----------------------------------------------------------------------------

void VeloViewContainer::FillSplitSpacing() {
    // Without a pixel size there is nothing to measure the entries with, so an existing list stays
    // untouched. SetPixelSize calls this again once the size is known.
    if (!m_SplitSpacingChooser || !m_HasPixelSize)
        return;
    // Clearing the chooser also drops its selection, so the position is kept aside. The slice
    // counts offered are the same at each fill, so the same position means the same count under
    // its new label.
    const int selected = m_SplitSpacingChooser->GetSelection();
    m_SplitSpacingChooser->Clear();
    m_SplitSpacingValues.clear();
    const double factor = GetLengthFactor();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30}) {
        m_SplitSpacingChooser->Append(FormatDistance(n * factor));
        // Text and number are added in step: OnCombo uses the position of the chosen text as the
        // index into this list.
        m_SplitSpacingValues.push_back(n);
    }
    if (selected == wxNOT_FOUND) {
        ChooseDefaultSplitSpacing();
        Select(m_SplitSpacingChooser, 0);
    } else {
        Select(m_SplitSpacingChooser, selected);
    }
}

// These views take the other series of slab sizes in FillThickness. The plain oblique and
// panoramic views belong here as well as the numbered ones.
bool VeloViewContainer::IsSlabOfCurve() const {
    switch (m_ViewType) {
    case VeloViewType::Oblique: case VeloViewType::Oblique1: case VeloViewType::Oblique2:
    case VeloViewType::Panoramic: case VeloViewType::Segment1: case VeloViewType::Segment2:
        return true;
    default:
        return false;
    }
}

// Builds the slab sizes from the largest one. They gather in a set, which sorts them and drops
// duplicates, since small slabs give the same odd number several times. Sizes are numbers of
// pixels or slices; the factor changes nothing but the label.
void VeloViewContainer::FillThickness() {
    if (!m_ThicknessChooser || m_MaxThickness == 0)
        return;
    int selected = m_ThicknessChooser->GetSelection();
    if (selected == wxNOT_FOUND)
        selected = 0;
    const double factor = GetLengthFactor();
    m_ThicknessChooser->Clear();
    m_ThicknessValues.clear();

    std::set<int> values;
    const int x = m_MaxThickness;
    for (int v : {1, 3, 5, 7})
        if (x >= v)
            values.insert(v);
    // Flat planes take tenths of a quarter, the quarter and the half. For a largest slab of 41 the
    // quarter is 10.25: its tenths give 1, 3, 5, 7 and 9, the quarter gives 11 and the half 21.
    // With the largest added the list is 1, 3, 5, 7, 9, 11, 21, 41.
    if (!IsSlabOfCurve()) {
        const double h = x / 4.0;
        for (int k = 1; k <= 9; ++k)
            values.insert(ToOdd(h * (k / 10.0)));
        values.insert(ToOdd(h));
        values.insert(ToOdd(x * 0.5));
    } else {
        // Curve slabs are built on a fifth. For a largest slab of 51 that is 10.2: one to five
        // tenths of it give 1, 3 and 5, and its multiples give 11, 15, 21, 31 and 41. With the
        // fixed 7 and the largest the list is 1, 3, 5, 7, 11, 15, 21, 31, 41, 51.
        const double h = x / 5.0;
        for (int k = 1; k <= 5; ++k)
            values.insert(ToOdd(h * (k / 10.0)));
        for (double m : {1.0, 1.5, 2.0, 3.0, 4.0})
            values.insert(ToOdd(h * m));
    }
    // The largest slab is made odd too, so an even one is offered one higher: 100 appears as 101.
    values.insert(ToOdd(x));
    for (int v : values) {
        m_ThicknessChooser->Append(FormatDistance(v * factor));
        m_ThicknessValues.push_back(v);
    }
    Select(m_ThicknessChooser, selected);
}

void VeloViewContainer::FillSliceOffset() {
    // Written as a negated comparison so that a pixel size that is not a number is turned away
    // along with zero and negative ones.
    if (!m_SliceOffsetChooser || !(m_PixelSize > 0))
        return;
    int selected = m_SliceOffsetChooser->GetSelection();
    if (selected == wxNOT_FOUND)
        selected = 0;
    m_SliceOffsetChooser->Clear();
    m_SliceOffsetValues.clear();
    const double unit = GetUnitFactor();
    // The first entry means no offset and stands for 0. The second is one pixel, followed by the
    // round lengths above it: a pixel size of 0.25 gives 0, 0.25, 0.3, 0.4, 0.5, 1 and 2.
    m_SliceOffsetChooser->Append("---");
    m_SliceOffsetValues.push_back(0.0);
    m_SliceOffsetChooser->Append(FormatDistance(m_PixelSize * unit));
    // The list keeps millimetres while the label is converted, so the offset reported by Notify
    // does not depend on the displayed unit.
    m_SliceOffsetValues.push_back(m_PixelSize);
    for (double v : {0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0})
        if (v > m_PixelSize) {
            m_SliceOffsetChooser->Append(FormatDistance(v * unit));
            m_SliceOffsetValues.push_back(v);
        }
    Select(m_SliceOffsetChooser, selected);
}

// Split views and thick slabs exclude each other: the spacing chooser works when the view is
// split, the thickness and integration choosers when it is 1x1. Absent choosers are skipped, so
// this may be called while the toolbar is still being built.
void VeloViewContainer::UpdateChooserStates() {
    const bool unsplit = m_SplitFirst == 1 && m_SplitSecond == 1;
    if (m_SplitSpacingChooser) {
        m_SplitSpacingChooser->Enable(!unsplit);
        m_SplitSpacingChooser->Refresh();
    }
    if (m_ThicknessChooser) {
        m_ThicknessChooser->Enable(unsplit);
        m_ThicknessChooser->Refresh();
        // A thickness of 1 is the smallest entry of the list and so the first; selecting it here
        // restores the display when the view returns to 1x1.
        if (unsplit && m_Thickness == 1 && m_ThicknessChooser->GetCount() > 0)
            m_ThicknessChooser->SetSelection(0);
    }
    if (m_IntegrationChooser) {
        m_IntegrationChooser->Enable(unsplit);
        m_IntegrationChooser->Refresh();
    }
}

// --- Creating the controls ----------------------------------------------------------------------------

void VeloViewContainer::CreateCommonControls() {
    if (MayCreate(BitSnapshot)) {
        m_Snapshot = new ToolButton(m_ToolBar, IdSnapshot, ContainerArt("wxART_SNAPSHOTN"), wxEmptyString, true,
                                    true, Tr("View snapshot"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ToolButton");
        // The button's own picture is item 0, which extracts slices, and this adds item 1, the
        // screenshot. OnSnapshot tells them apart by these positions, so their order must not
        // change.
        m_Snapshot->AddItem(wxEmptyString, ContainerArt("wxART_MINICAMERAN"), Tr("Screenshot"));
        m_ToolBar->AddControl(m_Snapshot, 4);
        UpdateSnapshotState();
    }
    if (MayCreate(BitMaximize)) {
        m_Maximize = VeloViewContainerToolBar::CreateImageButton(m_ToolBar, IdMaximize, "wxART_MAXIMIZE",
                                                                 "wxART_MAXIMIZEH", "wxART_MAXIMIZED", Tr("Maximize"));
        m_ToolBar->AddControl(m_Maximize, 4);
        m_Minimize = VeloViewContainerToolBar::CreateImageButton(m_ToolBar, IdMinimize, "wxART_MINIMIZE",
                                                                 "wxART_MINIMIZEH", "wxART_MINIMIZED",
                                                                 Tr("Minimize view"));
        m_ToolBar->AddControl(m_Minimize, 0);
        // Both buttons have just been created visible. Passing 0 as the maximised view hides the
        // one that does not apply, so the toolbar does not start with both.
        int none = 0;
        UpdateMaximizeButtons(none);
    }
    if (MayCreate(BitDualScreen)) {
        m_DualScreen = VeloViewContainerToolBar::CreateImageButton(m_ToolBar, IdDualScreen, "wxART_MULTISCREENN",
                                                                   "wxART_MULTISCREENH", "wxART_MULTISCREEND",
                                                                   Tr("Dual Screen"));
        m_ToolBar->AddControl(m_DualScreen, 4);
    }
}

// The choosers are built from left to right as they stand on the toolbar, each behind its own
// MayCreate test. They may be empty at first: the Fill calls do nothing until a pixel size or
// largest slab is known, and SetPixelSize and SetMaxThickness fill them later.
void VeloViewContainer::CreateSliceChoosers(bool withSplit) {
    // The split chooser and its spacing chooser are created together under one permission, and the
    // null tests keep a second call from adding them twice.
    if (withSplit && MayCreate(BitSplit) && !m_SplitChooser && !m_SplitSpacingChooser) {
        const wxBitmap empty;
        VeloViewContainerToolBar::CreateChooser(empty, m_ToolBar, m_SplitChooser, IdSplit, false, false, true, empty,
                                                empty, empty);
        m_SplitChooser->SetToolTip(Tr("Split view"));
        static const struct {
            const char* label;
            const char* art;
            int first, second;
        } splits[] = {{"1x1", "wxART_VIEW1x1", 1, 1}, {"3x3", "wxART_VIEW3x3", 3, 3}, {"5x5", "wxART_VIEW5x5", 5, 5},
                      {"1x3", "wxART_VIEW1x3", 1, 3}, {"3x1", "wxART_VIEW3x1", 3, 1}, {"1x5", "wxART_VIEW1x5", 1, 5},
                      {"5x1", "wxART_VIEW5x1", 5, 1}};
        // Each row gives the chooser a label and the two lists their halves at the same position.
        // OnSplitChosen and SetSplit read both lists with one index, so the three must grow
        // together.
        for (const auto& split : splits) {
            m_SplitChooser->Append(split.label, ContainerArt(split.art));
            m_SplitFirstValues.push_back(split.first);
            m_SplitSecondValues.push_back(split.second);
        }
        m_SplitChooser->SetSelection(0);
        // Its drop button is an empty picture: the control shows itself by its current item, which
        // the toolkit measured no room for before the items came.
        m_SplitChooser->InvalidateBestSize();
        m_ToolBar->AddControl(m_SplitChooser, 4);
        UpdateChooserStates();

        VeloViewContainerToolBar::CreateChooser(ContainerArt("wxART_SLICESPACINGN"), m_ToolBar, m_SplitSpacingChooser,
                                                IdSplitSpacing, true, true, true, ContainerArt("wxART_SLICESPACINGH"),
                                                ContainerArt("wxART_SLICESPACINGH"),
                                                ContainerArt("wxART_SLICESPACINGD"));
        m_SplitSpacingChooser->SetToolTip(Tr("Set split spacing"));
        FillSplitSpacing();
        m_ToolBar->AddControl(m_SplitSpacingChooser, 4);
        UpdateChooserStates();
    }
    if (MayCreate(BitIntegrationMode)) {
        VeloViewContainerToolBar::CreateChooser(ContainerArt("wxART_ARROWDOWND"), m_ToolBar, m_IntegrationChooser,
                                                IdIntegrationMode, true, false, true, ContainerArt("wxART_ARROWDOWNN"),
                                                ContainerArt("wxART_ARROWDOWNN"), ContainerArt("wxART_ARROWDOWND"));
        m_IntegrationChooser->SetToolTip(Tr("Set Integration mode"));
        // The position and the mode number happen to agree here, but lookups go through
        // m_IntegrationModeValues, so modes may be added or reordered as long as both are extended
        // together.
        for (int mode : {0, 1}) {
            m_IntegrationChooser->Append(ProjectionToString(mode));
            m_IntegrationModeValues.push_back(mode);
        }
        m_IntegrationChooser->SetSelection(0);
        // Measured before its items came, the face had room for its arrow alone, "AVG" cut to a sliver.
        m_IntegrationChooser->InvalidateBestSize();
        m_ToolBar->AddControl(m_IntegrationChooser, 4);
        UpdateChooserStates();
    }
    if (MayCreate(BitThickness)) {
        VeloViewContainerToolBar::CreateChooser(ContainerArt("wxART_SLABTHICKNESSN"), m_ToolBar, m_ThicknessChooser,
                                                IdThickness, true, true, false, ContainerArt("wxART_SLABTHICKNESSH"),
                                                ContainerArt("wxART_SLABTHICKNESSH"),
                                                ContainerArt("wxART_SLABTHICKNESSD"));
        m_ThicknessChooser->SetToolTip(Tr("Set Integration"));
        FillThickness();
        m_ToolBar->AddControl(m_ThicknessChooser, 4);
        UpdateChooserStates();
    }
    if (MayCreate(BitSliceOffset)) {
        VeloViewContainerToolBar::CreateChooser(ContainerArt("wxART_SLICEOFFSETN"), m_ToolBar, m_SliceOffsetChooser,
                                                IdSliceOffset, true, true, true, ContainerArt("wxART_SLICEOFFSETH"),
                                                ContainerArt("wxART_SLICEOFFSETH"), ContainerArt("wxART_SLICEOFFSETD"));
        m_SliceOffsetChooser->SetToolTip(Tr("Set slices offset"));
        FillSliceOffset();
        m_ToolBar->AddControl(m_SliceOffsetChooser, 4);
        UpdateChooserStates();
    }
}

void VeloViewContainer::CreateScalpelButtons() {
    if (!MayCreate(BitScalpel))
        return;
    // The container starts on the inside side, so the inside button shows its highlighted picture.
    m_InsideButton = VeloViewContainerToolBar::CreateImageButton(m_ToolBar, IdScalpelInside, "SCALPELREMOVEOUTSIDEH",
                                                                 "SCALPELREMOVEOUTSIDEH", "SCALPELREMOVEOUTSIDED",
                                                                 Tr("Start inside clipping"));
    m_ToolBar->AddControl(m_InsideButton, 4);
    m_OutsideButton = VeloViewContainerToolBar::CreateImageButton(m_ToolBar, IdScalpelOutside, "SCALPELREMOVEINSIDEN",
                                                                  "SCALPELREMOVEINSIDEH", "SCALPELREMOVEINSIDED",
                                                                  Tr("Start outside clipping"));
    m_ToolBar->AddControl(m_OutsideButton, 4);
    m_DeleteRegion = VeloViewContainerToolBar::CreateImageButton(m_ToolBar, IdDeleteRegion, "wxART_DELETEREGIONN",
                                                                 "wxART_DELETEREGIONH", "wxART_DELETEREGIOND",
                                                                 Tr("Delete region of interest"));
    m_ToolBar->AddControl(m_DeleteRegion, 4);
}

void VeloViewContainer::UpdateScalpelImages() {
    if (!m_InsideButton || !m_OutsideButton)
        return;
    // The active side shows its highlighted picture as the normal one, the other side its plain
    // picture. The inside button uses the SCALPELREMOVEOUTSIDE pictures and the outside button the
    // SCALPELREMOVEINSIDE ones, the same pairing as in CreateScalpelButtons.
    m_InsideButton->SetNormalBitmap(ContainerArt(m_ScalpelInside ? "SCALPELREMOVEOUTSIDEH" : "SCALPELREMOVEOUTSIDEN"));
    m_OutsideButton->SetNormalBitmap(ContainerArt(m_ScalpelInside ? "SCALPELREMOVEINSIDEN" : "SCALPELREMOVEINSIDEH"));
}

// Adds the orientation presets and the plane button to the common controls. The four presets share
// one permission and differ in id, picture and tip, so a new one needs a row here, a case in
// OnButton and its angles in OnOrientation.
void VeloViewContainer::Create3DControls() {
    CreateCommonControls();
    static const struct {
        int id;
        const char* art;
        const char* toolTip;
    } orientations[] = {{IdSagittal, "wxART_ORIENTATIONX", "Sagittal orientation"},
                        {IdCoronal, "wxART_ORIENTATIONY", "Coronal orientation"},
                        {IdAxial, "wxART_ORIENTATIONZ", "Axial orientation"},
                        {IdPerspective, "wxART_ORIENTATIONO", "Perspective orientation"}};
    if (MayCreate(BitOrientation))
        for (const auto& o : orientations) {
            const wxString art(o.art);
            // The highlighted and disabled pictures are found by adding H and D to the normal
            // picture's name, so a new preset needs art under all three names.
            m_ToolBar->AddControl(VeloViewContainerToolBar::CreateImageButton(m_ToolBar, o.id, art, art + "H",
                                                                              art + "D", Tr(o.toolTip)),
                                  4);
        }
    if (MayCreate(BitCutPlaneMode)) {
        m_CutPlane = new ToolButton(m_ToolBar, IdCutPlaneMode, ContainerArt("wxART_CUTPLANENONEN"), Tr("No plane"),
                                    true, true, Tr("Do not display planes"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ToolButton");
        m_CutPlane->AddItem(Tr("WireFrame"), ContainerArt("wxART_CUTPLANEWIREN"), Tr("Display planes edges only"));
        m_CutPlane->AddItem(Tr("MPR"), ContainerArt("wxART_CUTPLANEMPRN"), Tr("Display MPR on 3D planes"));
        m_CutPlane->AddItem(Tr("Color"), ContainerArt("wxART_CUTPLANEPLAINN"), Tr("Display plain color planes"));
        // These are the modes of the four items in their order: no plane, wire frame, MPR and
        // colour. SetCutPlaneMode searches this list and OnListSelection indexes it, so it must
        // change together with the items above.
        m_CutPlaneModeValues = {3, 1, 2, 0};
        m_ToolBar->AddControl(m_CutPlane, 4);
    }
}

// These controls do not ask MayCreate. The column chooser starts empty, because its number of
// columns arrives with SetReviewState, and the label shows 1.00 until SetZoom replaces it.
void VeloViewContainer::CreateStackControls() {
    const wxBitmap columns = ContainerArt("wxART_VIEW1x3");
    VeloViewContainerToolBar::CreateChooser(columns, m_ToolBar, m_ColumnChooser, IdColumnCount, true, true, true,
                                            columns, columns, columns);
    m_ColumnChooser->SetToolTip(Tr("Set column count"));
    m_ToolBar->AddControl(m_ColumnChooser, 4);
    UpdateChooserStates();
    m_ZoomLabel = new wxStaticText(m_ToolBar, wxID_ANY, "zoom: 1.00", wxDefaultPosition, wxDefaultSize, 0,
                                   "staticText");
    m_ZoomLabel->SetToolTip(Tr("Zoom value"));
    m_ZoomLabel->SetForegroundColour(wxColour(255, 125, 64));
    m_ZoomLabel->SetBackgroundColour(wxColour(0, 0, 0));
    m_ToolBar->AddControl(m_ZoomLabel, 4);
    UpdateChooserStates();
}

void VeloViewContainer::CreateIntegratedTools(bool threeD) {
    // Without a creator there are no tools, and a strip that exists already is kept. The sizer
    // comes from the constructor.
    if (!m_ToolsCreator || !GetSizer() || m_ToolsStrip)
        return;
    m_ToolsStrip = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                               "panel");
    // The strip starts hidden and takes no room in the sizer; ShowIntegratedTools brings it up.
    m_ToolsStrip->Hide();
    if (threeD) {
        m_ToolsCreator->Create3DTools(m_ToolsStrip, m_ToolsHandler);
    } else {
        int type = m_ViewType;
        m_ToolsCreator->Create2DTools(m_ToolsStrip, m_ToolsHandler, type);
    }
    GetSizer()->Add(m_ToolsStrip, 0, wxEXPAND | wxBOTTOM, threeD ? 5 : 0);
}

void VeloViewContainer::CreateReviewScrollBar() {
    wxSizer* sizer = GetSizer();
    if (!sizer || m_ReviewScroll)
        return;
    m_ReviewScroll = new wxScrollBar(this, IdReviewScroll, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL,
                                     wxDefaultValidator, "scrollBar");
    // Detach takes the panel out of the sizer without destroying it. Panel and scroll bar then
    // share a row that goes into the panel's old slot below the toolbar and takes over its share
    // of the height.
    if (sizer->Detach(m_ViewPanel)) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(m_ViewPanel, 1, wxEXPAND, 0);
        row->Add(m_ReviewScroll, 0, wxEXPAND, 0);
        sizer->Insert(1, row, 1, wxEXPAND);
    }
}

// --- Events -------------------------------------------------------------------------------------------

void VeloViewContainer::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
    case IdMaximize:
        if (m_Handler)
            m_Handler->OnMaximizeView(VeloParamView(m_ViewMode, m_ViewType));
        break;
    case IdMinimize:
        if (m_Handler)
            m_Handler->OnRestoreView(VeloParamView(m_ViewMode, m_ViewType));
        break;
    case IdSagittal: case IdCoronal: case IdAxial: case IdPerspective:
        OnOrientation(event.GetId());
        break;
    case IdDualScreen:
        // The other view receives the present split, spacing, thickness and mode, so it can open
        // with the same display as this one.
        if (m_Handler)
            m_Handler->OnOpenDetachedView(m_ViewType, m_SplitFirst, m_SplitSecond, m_SplitSpacing, m_Thickness,
                                          m_IntegrationMode);
        break;
    case IdSnapshot:
        OnSnapshot();
        break;
    case IdScalpelInside: case IdScalpelOutside:
        // The side is changed for events sent by a Button; an event with the same id from another
        // kind of object is dropped here.
        if (dynamic_cast<Button*>(event.GetEventObject()))
            OnScalpelSide(event.GetId());
        break;
    case IdDeleteRegion:
        if (m_Handler)
            m_Handler->OnRemoveClipContour(m_ViewType);
        break;
    default:
        event.Skip();
    }
}

// Turns a preset into three angles that follow the stored viewing directions, loaded at each click
// so that a changed setting counts at once. For the sagittal view, left to right gives 0, 90, -90
// and the opposite direction 0, -90, 90.
void VeloViewContainer::OnOrientation(int id) {
    if (!m_Handler)
        return;
    VeloParamViewOrientation orientation;
    orientation.Load(wxEmptyString);
    double a = 0, b = 0, c = 0;
    switch (id) {
    case IdSagittal:
        if (orientation.m_LeftToRight) { a = 0; b = 90; c = -90; } else { a = 0; b = -90; c = 90; }
        break;
    case IdCoronal:
        if (orientation.m_FrontToBack) { a = -90; b = 0; c = 0; } else { a = 90; b = 180; c = 0; }
        break;
    case IdAxial:
        // Two settings combine here. Head to feet leaves b at 0 and turns c by 180 unless the view
        // is front to back; the other direction sets b to 180 and swaps the two values of c. Head
        // to feet with front to back thus gives 0, 0, 0.
        if (orientation.m_HeadToFeet)
            c = orientation.m_FrontToBack ? 0 : 180;
        else {
            b = 180;
            c = orientation.m_FrontToBack ? 180 : 0;
        }
        break;
    default:
        // The perspective preset is a fixed oblique look that does not depend on the stored
        // directions.
        a = -40; b = 60; c = 290;
    }
    m_Handler->OnOrientationPreset(VeloParam3DAngles(a, b, c, m_ViewType, std::string()));
}

void VeloViewContainer::OnScalpelSide(int id) {
    const bool inside = id == IdScalpelInside;
    // A click on the side already active ends here, so the handler is not asked to validate the
    // contour again without a change.
    if (inside == m_ScalpelInside)
        return;
    m_ScalpelInside = inside;
    if (!m_Handler)
        return;
    m_Handler->OnClipDrawing(m_ViewType, inside);
    m_Handler->OnValidateClipContour(m_ViewType);
    UpdateScalpelImages();
}

// Item 1 of the button takes a screenshot at once. Item 0 extracts slices and may first ask for a
// description, and any other selection does nothing.
void VeloViewContainer::OnSnapshot() {
    if (!m_Handler || !m_Snapshot)
        return;
    // The busy cursor lasts until the method returns, whichever way it leaves.
    wxBusyCursor busy;
    const int mode = m_Snapshot->GetSelection();
    if (mode == 1) {
        m_Handler->OnScreenshot(m_ViewType);
        return;
    }
    if (mode != 0)
        return;
    // This text is the dialog's starting value and also the description used when the user has
    // chosen not to be asked.
    wxString description = Tr("Extracted Slices");
    VeloParamExport exportSection;
    exportSection.Load(wxEmptyString);
    if (exportSection.m_AskSnapshotDescription) {
        using namespace VantelGUIFramework::Basics;
        ModalDialog dialog(this, wxID_ANY, Tr("Description"), wxDefaultPosition, wxDefaultSize, 0, "ModalDialog");
        dialog.SetBackgroundImage(VeloDesign::Arts::GetInstance().GetBlackPanelImage());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* title = new StaticText(&dialog, wxID_ANY, Tr("Description"), wxDefaultPosition, wxDefaultSize, 0,
                                     "StaticText");
        VeloDesign::Arts::GetInstance().ApplyTextStyle(title);
        sizer->Add(title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        auto separator = [&dialog] {
            auto* line = new wxPanel(&dialog, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
            line->SetBackgroundColour(wxColour(114, 114, 114));
            return line;
        };
        sizer->Add(separator(), 0, wxEXPAND | wxALL, 0);
        // One line high: a vertical scroll bar would get less than no room (the toolkit complains at
        // every layout), and the field holds one line.
        auto* text = new TextCtrl(&dialog, wxID_ANY, description, wxDefaultPosition, wxSize(-1, 15),
                                  wxTE_MULTILINE | wxTE_NO_VSCROLL, wxDefaultValidator, "TextCtrl");
        // The description becomes the stored series' description, a long string: 64 characters on one
        // line. The toolkit keeps no length limit on a multi-line field, so the field holds what the value
        // can, as typed or pasted: a line break becomes a space, and what goes past the limit is not taken.
        // Held by the field's handler, it goes with the field.
        const auto held = std::make_shared<VantelGUIFramework::Basics::HeldText>(
            *text, DescriptionLength, VantelGUIFramework::Basics::HeldText::OnOneLine);
        text->Bind(wxEVT_TEXT, [held](wxCommandEvent& event) {
            // Skipping lets the other handlers of the text event run too; without it this handler
            // would end the event's processing.
            event.Skip();
            held->Take();
        });
        // Wide enough for the whole description on its one line: a longer one wrapped, the line shown
        // being its last.
        text->SetMinSize(wxSize(text->GetTextExtent(wxString('D', DescriptionLength)).GetWidth() + 10, 15));
        sizer->Add(text, 1, wxEXPAND | wxALL, 5);
        auto* limit = new StaticText(&dialog, wxID_ANY,
                                     wxString::Format(Tr("At most %u characters, on one line."),
                                                      static_cast<unsigned>(DescriptionLength)),
                                     wxDefaultPosition, wxDefaultSize, 0, "StaticText");
        VeloDesign::Arts::GetInstance().ApplyTextStyle(limit);
        sizer->Add(limit, 0, wxLEFT | wxRIGHT, 5);
        auto* check = new CheckBox(&dialog, wxID_ANY, Tr("Don't ask this message again"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, "CheckBox");
        sizer->Add(check, 0, wxALL, 5);
        sizer->Add(separator(), 0, wxEXPAND | wxALL, 0);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->Add(new Button2(&dialog, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "Button2"),
                     0, wxALL, 5);
        buttons->Add(new Button2(&dialog, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "Button2"),
                     0, wxALL, 5);
        sizer->Add(buttons, 0, wxALIGN_CENTER | wxALL, 5);
        dialog.SetSizerAndFit(sizer);
        // With the whole text selected, the first key typed replaces the suggested description.
        text->SetFocus();
        text->SelectAll();
        // Cancelling leaves before anything is extracted, and a tick in the check box is not saved
        // either.
        if (dialog.ShowModal() != wxID_OK)
            return;
        // Read while the dialog still exists, from the held text and not from the field, so the
        // limit and the single line apply to what is passed on.
        description = held->Value();
        if (check->GetValue()) {
            // The section was loaded in full above, so saving it changes this one setting and
            // writes the others back as they were.
            exportSection.m_AskSnapshotDescription = false;
            exportSection.Save(wxEmptyString);
        }
    }
    VeloParamPrint print;
    print.m_ViewType = m_ViewType;
    print.m_Description = description;
    m_Handler->OnExtractSlices(print);
}

void VeloViewContainer::OnListSelection(wxCommandEvent& event) {
    if (event.GetId() != IdCutPlaneMode) {
        event.Skip();
        return;
    }
    // The item's position arrives in the event and is checked against the list of modes before it
    // is used as an index.
    const int index = event.GetInt();
    if (index < 0 || index >= static_cast<int>(m_CutPlaneModeValues.size()))
        return;
    m_CutPlaneMode = m_CutPlaneModeValues[index];
    if (m_Handler)
        m_Handler->OnCutPlaneMode(m_CutPlaneMode);
}

void VeloViewContainer::OnReviewScroll(wxScrollEvent& event) {
    if (m_Handler)
        m_Handler->OnReviewListPosition(event.GetPosition() / 100.0);
}

void VeloViewContainer::OnCombo(wxCommandEvent& event) {
    const int index = event.GetSelection();
    // Copies the number behind the chosen entry. A position outside the list leaves the present
    // value alone, so an event without a selection cannot store a wrong number.
    auto at = [index](const auto& values, auto& out) {
        if (index >= 0 && index < static_cast<int>(values.size()))
            out = values[index];
    };
    switch (event.GetId()) {
    // The split returns here because OnSplitChosen reports the change itself; falling through to
    // Notify would report it twice.
    case IdSplit:
        OnSplitChosen(index);
        return;
    case IdSplitSpacing:
        at(m_SplitSpacingValues, m_SplitSpacing);
        break;
    case IdThickness:
        at(m_ThicknessValues, m_Thickness);
        break;
    case IdIntegrationMode:
        at(m_IntegrationModeValues, m_IntegrationMode);
        break;
    case IdSliceOffset:
        at(m_SliceOffsetValues, m_SliceOffset);
        break;
    case IdColumnCount:
        if (m_Handler)
            m_Handler->OnReviewColumnCount(index + 1);
        return;
    default:
        event.Skip();
        return;
    }
    Notify(event.GetId());
}

// Applies a split chosen by the user and sets the values that depend on it before the handler
// hears of it. Going from 1x1 to 3x3 sets the thickness to 1, picks the default spacing and then
// reports 3, 3 with that spacing.
void VeloViewContainer::OnSplitChosen(int index) {
    if (index < 0 || index >= static_cast<int>(m_SplitFirstValues.size()))
        return;
    const bool wasUnsplit = m_SplitFirst == 1 && m_SplitSecond == 1;
    m_SplitFirst = m_SplitFirstValues[index];
    m_SplitSecond = m_SplitSecondValues[index];
    const bool unsplit = m_SplitFirst == 1 && m_SplitSecond == 1;
    if (!unsplit) {
        // A split view shows thin slices, so the thickness goes back to 1 before its chooser is
        // disabled.
        int one = 1;
        SetIntegration(one);
    }
    // The default spacing is taken when a split begins or ends. Changing from 3x3 to 5x5 does
    // neither and keeps the spacing the user has set.
    if (unsplit || wasUnsplit)
        ChooseDefaultSplitSpacing();
    Notify(IdSplit);
    UpdateChooserStates();
}

// Sends the stored values that belong together, not just the one that changed: split and spacing
// travel in one parameter, thickness and mode in another. The members must therefore be up to date
// before this is called.
void VeloViewContainer::Notify(int chooserId) {
    if (!m_Handler)
        return;
    switch (chooserId) {
    case IdSplit: case IdSplitSpacing:
        m_Handler->OnViewSplitChanged(VeloParamViewSplit(m_ViewType, m_SplitFirst, m_SplitSecond, m_SplitSpacing));
        break;
    case IdThickness:
        m_Handler->OnThicknessChanged(VeloParamViewIntegration(m_ViewType, m_Thickness, m_IntegrationMode));
        break;
    case IdIntegrationMode:
        m_Handler->OnIntegrationModeChanged(VeloParamViewIntegration(m_ViewType, m_Thickness, m_IntegrationMode));
        break;
    case IdSliceOffset: {
        VeloParamViewSlicing slicing;
        slicing.m_SliceType = ViewTypeToSliceType(m_ViewType);
        // The offset is in millimetres, with 0 for the "---" entry, whatever unit the chooser
        // shows.
        slicing.m_SliceSpacing = m_SliceOffset;
        slicing.m_SlicingMode = 0;
        slicing.m_SliceCount = -1;
        slicing.m_SliceCountClamped = false;
        m_Handler->OnSlicingChanged(slicing);
        break;
    }
    default:
        break;
    }
}

// --- The 2D, 3D and stack containers ------------------------------------------------------------------

Velo2DViewContainer::Velo2DViewContainer(const VeloViewContainerCreation& creation) : VeloViewContainer(creation) {
    // The call names its class because virtual calls in a constructor do not reach a derived
    // class. The controls of a derived container must be created by that class's own constructor.
    Velo2DViewContainer::CreateToolBarControls();
}

void Velo2DViewContainer::CreateToolBarControls() {
    CreateCommonControls();
}

void Velo2DViewContainer::SetPixelSize(double& size) {
    // The base call comes first: it sets m_HasPixelSize, which the snapshot button's state is then
    // worked out from.
    VeloViewContainer::SetPixelSize(size);
    UpdateSnapshotState();
}

Velo3DViewContainer::Velo3DViewContainer(const VeloViewContainerCreation& creation) : VeloViewContainer(creation) {
    // The strip must exist before the colours are applied, since ApplyColours paints it with the
    // 3D background and skips it when it is missing.
    CreateIntegratedTools(true);
    bool off = false;
    m_ToolBar->SetCornerMark(off);
    Velo3DViewContainer::ApplyColours();
    Velo3DViewContainer::CreateToolBarControls();
}

void Velo3DViewContainer::ApplyColours() {
    const VeloViewColours colours = VeloViewColours::Load();
    // The 3D view has no identifying colour of its own: it gets a fixed grey, with the stored 3D
    // background in place of the black used by the base class.
    m_ToolBar->SetColours(wxColour(128, 128, 128), colours.Background3D());
    if (m_ToolsStrip)
        m_ToolsStrip->SetBackgroundColour(colours.Background3D());
}

void Velo3DViewContainer::CreateToolBarControls() {
    Create3DControls();
}

// A 3D picture needs no pixel size, so the button is enabled whatever SetSnapshotAllowed has
// stored.
void Velo3DViewContainer::UpdateSnapshotState() {
    if (m_Snapshot)
        m_Snapshot->Enable(true);
}

VeloStackContainer::VeloStackContainer(const VeloViewContainerCreation& creation) : VeloViewContainer(creation) {
    // The base constructor has already made the sizer and the view panel, both of which the scroll
    // bar's row is built from.
    CreateReviewScrollBar();
    bool off = false;
    m_ToolBar->SetCornerMark(off);
    VeloStackContainer::CreateToolBarControls();
}

// The stack gets its column chooser and zoom label alone; the snapshot, maximise and dual screen
// buttons are not created here.
void VeloStackContainer::CreateToolBarControls() {
    CreateStackControls();
}
