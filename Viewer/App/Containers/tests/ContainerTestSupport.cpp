/*
 * Supports tests of view containers: a toolbar handler turns its calls into short lines of text,
 * and a fixture builds containers wired to that handler and drives their controls with hand-made
 * events. A test gets a container from Make, acts on it through Pick or Click, then compares the
 * lines gathered in calls. SetUp has to run before Make, because the frame it creates is handed
 * over as the parent. TearDown destroys that frame while the handler member still exists, so the
 * handler outlives what the frame holds.
 */
#include "ContainerTestSupport.h"

#include "Core/Access/AccessController.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"

#include "Controls/BlackComboBox.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/image.h>

#include "Art/ArtProvider.h"

namespace {
// The space goes in once the text is non-empty, so an empty first part adds none. An empty later
// part still brings its space: view type 3 with an empty description reads "Extract 3 " with a
// trailing blank.
std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}
// Ten significant digits without trailing zeros, so integers and doubles read alike: 4097 gives
// "4097" and 2.0 gives "2". Doubles that differ only past the tenth digit give the same text.
std::string N(double v) {
    return wxString::Format("%.10g", v).utf8_string();
}
} // namespace

void RecordingToolBarHandler::OnMaximizeView(const VeloParamView& v) {
    calls.push_back(Join({"Maximize", N(v.m_ViewMode), N(v.m_ViewType)}));
}
void RecordingToolBarHandler::OnRestoreView(const VeloParamView& v) {
    calls.push_back(Join({"Restore", N(v.m_ViewMode), N(v.m_ViewType)}));
}
// The order of the numbers is the format that expected strings must match: 2 rows by 3 columns in
// view type 1 at step 0 reads "Split 1 2 3 0".
void RecordingToolBarHandler::OnViewSplitChanged(const VeloParamViewSplit& s) {
    calls.push_back(Join({"Split", N(s.m_ViewType), N(s.m_Rows), N(s.m_Columns), N(s.m_PipelineStep)}));
}
void RecordingToolBarHandler::OnThicknessChanged(const VeloParamViewIntegration& i) {
    calls.push_back(Join({"Thickness", N(i.m_ViewType), N(i.m_Thickness), N(i.m_Mode)}));
}
void RecordingToolBarHandler::OnSlicingChanged(const VeloParamViewSlicing& s) {
    calls.push_back(Join({"Slicing", N(s.m_SliceType), N(s.m_SliceSpacing), N(s.m_SlicingMode), N(s.m_SliceCount)}));
}
// Writes the same three numbers as OnThicknessChanged; the leading word alone tells the two calls
// apart.
void RecordingToolBarHandler::OnIntegrationModeChanged(const VeloParamViewIntegration& i) {
    calls.push_back(Join({"IntegrationMode", N(i.m_ViewType), N(i.m_Thickness), N(i.m_Mode)}));
}
void RecordingToolBarHandler::OnOrientationPreset(const VeloParam3DAngles& a) {
    calls.push_back(Join({"Orientation", N(a.m_Alpha), N(a.m_Beta), N(a.m_Gamma), N(a.m_ViewType)}));
}
void RecordingToolBarHandler::OnOpenDetachedView(const int& t, const int& r, const int& c, const int& s, const int& th,
                                                 const int& m) {
    calls.push_back(Join({"Detached", N(t), N(r), N(c), N(s), N(th), N(m)}));
}
void RecordingToolBarHandler::OnExtractSlices(const VeloParamPrint& p) {
    calls.push_back(Join({"Extract", N(p.m_ViewType), p.m_Description.utf8_string()}));
}
void RecordingToolBarHandler::OnReviewColumnCount(const int& c) {
    calls.push_back(Join({"Columns", N(c)}));
}
void RecordingToolBarHandler::OnReviewListPosition(const double& p) {
    calls.push_back(Join({"Position", N(p)}));
}
void RecordingToolBarHandler::OnScreenshot(const int& t) {
    calls.push_back(Join({"Screenshot", N(t)}));
}
void RecordingToolBarHandler::OnCutPlaneMode(int m) {
    if (duringCutPlaneMode)
        duringCutPlaneMode();
    // Written after the hook, so a handler call made from inside the hook stands ahead of this
    // line in calls.
    calls.push_back(Join({"CutPlane", N(m)}));
}
void RecordingToolBarHandler::OnRemoveClipContour(const int& t) {
    calls.push_back(Join({"RemoveContour", N(t)}));
}
void RecordingToolBarHandler::OnValidateClipContour(const int& t) {
    calls.push_back(Join({"ValidateContour", N(t)}));
}
void RecordingToolBarHandler::OnClipDrawing(const int& t, const bool& inside) {
    calls.push_back(Join({"ClipDrawing", N(t), inside ? "inside" : "outside"}));
}

void ContainerFixture::SetUp() {
    VeloTest::FreshStores::SetUp();
    // The image handlers and the art provider belong to the whole process, and wxArtProvider owns
    // what is pushed. The static flag keeps a second test from stacking another provider.
    static bool artPushed = false;
    if (!artPushed) {
        wxInitAllImageHandlers();
        wxArtProvider::Push(new VantelGUIFramework::Managers::ArtProvider());
        artPushed = true;
    }
    // The advanced dental tables: every view button.
    VeloCore::AccessController::DestroyInstance();
    VeloCore::AccessController::GetInstance().Init(true, 0, false, false, false);
    m_Frame = new wxFrame(nullptr, wxID_ANY, "containers", wxPoint(0, 0), wxSize(900, 300));
}

void ContainerFixture::TearDown() {
    // Destroying a top-level window is deferred by wxWidgets; the idle pass below carries out the
    // pending deletion, so the frame is gone before the access controller and the stores are taken
    // down.
    m_Frame->Destroy();
    wxTheApp->ProcessIdle();
    VeloCore::AccessController::DestroyInstance();
    VeloTest::FreshStores::TearDown();
}

VeloViewContainer* ContainerFixture::Make(int viewType, int mask, int viewMode, int volumeKind) {
    VeloViewContainerCreation creation;
    creation.viewType = viewType;
    creation.viewMode = viewMode;
    creation.volumeKind = volumeKind;
    // The container gets the address of the fixture's own handler, so calls from several
    // containers of one test end up in one list, in the order they come.
    creation.toolBarHandler = &m_Handler;
    creation.parent = m_Frame;
    creation.controlMask = mask;
    return CreateViewContainer(creation);
}

void ContainerFixture::Store(const wxString& section, const wxString& key, const wxString& value, bool shared) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath("/" + section, shared);
    paths.WriteString(key, value, true);
}

void ContainerFixture::Pick(wxWindow* control, int index) {
    auto* chooser = static_cast<VantelGUIFramework::Basics::BlackComboBox*>(control);
    chooser->SetSelection(index);
    // The event is built by hand and sent through the control's handler chain, so that bound
    // handlers run before Pick returns. The index is set on both the control and the event, for
    // handlers that read either.
    wxCommandEvent event(wxEVT_COMBOBOX, chooser->GetId());
    event.SetEventObject(chooser);
    event.SetInt(index);
    chooser->GetEventHandler()->ProcessEvent(event);
}

void ContainerFixture::Click(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}
