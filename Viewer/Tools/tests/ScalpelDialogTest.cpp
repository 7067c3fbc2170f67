// The virtual scalpel's dialog on an X server of the test's own, over the head phantom loaded into the
// visualization library: its controls per kind, its name field typed into with real input, its OK
// following the region notices its manager hears, Escape refused while it runs modally, the dialog the
// application manager opens through the viewer's dialogs, and screenshots of both kinds over the
// phantom, kept beside the test and their pixels checked.
#include "Tools/Dialogs/ScalpelDialog.h"
#include "Tools/Services/ToolDialogs.h"

#include "App/Manager/AppManager.h"
#include "App/Start/ApplicationStartUp.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParameters.h"

#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include "FakeRegions.h"
#include "GuiTest.h"
#include "OnScreenInput.h"
#include "PhantomInLibrary.h"
#include "RecordingCanvasLibrary.h"
#include "RenderingTestSupport.h"
#include "SkinTest.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Velo::ScalpelDialog;

namespace {

constexpr int Side = 48;

// The steps of a dialog's modal loop, with a few kinds of steps.
class WhileModal : public ToolsTest::ModalSteps {
public:
    // A number of ticks let pass, for the toolkit to draw or to act on input.
    void Wait(const std::string& what, int ticks) {
        auto left = std::make_shared<int>(ticks);
        Add(what, [left] { return --*left <= 0; });
    }
    // A click at the window's centre once it shows enabled: the pointer there, the click at the next tick.
    void Click(wxUIActionSimulator& input, const std::string& what, std::function<wxWindow*()> window) {
        Add("move to " + what, [&input, window] {
            wxWindow* target = window();
            if (target == nullptr || !target->IsShownOnScreen() || !target->IsEnabled())
                return false;
            input.MouseMove(ToolsTest::CentreOf(*target));
            return true;
        });
        Add("click " + what, [&input] {
            input.MouseClick();
            return true;
        });
    }
    void Check(const std::string& what, std::function<void()> check) {
        Add(what, [check] {
            check();
            return true;
        });
    }
    int Run(wxDialog& dialog) {
        Begin(dialog);
        const int result = dialog.ShowModal();
        Stop();
        return result;
    }
};

// The scalpel and region requests a handler hears.
class Requests : public VeloNotificationHandlerDefault {
public:
    void OnScalpel(const VeloParamScalpel* p, bool) override { heard.push_back(ToolsTest::ScalpelText(*p)); }
    void OnGraphicObjectInfo(const VeloParamGraphicObject* p, bool) override {
        heard.push_back(ToolsTest::NoticeText(*p));
    }
    std::vector<std::string> heard;
};

// A handler on the dialog's graphical object: it stands for the library's notices about the region.
class Library : public VeloNotificationHandlerDefault {
public:
    void Report(bool valid, bool undone) {
        VeloParamGraphicObject notice(3, 0x40001);
        notice.m_Notice = ClipSurfaceNotice("region", valid, false, undone);
        VeloMediator::GetInstance().Request(this, VeloNotificationId::GraphicObjectInfo, notice);
    }
};

// The lit pixels (a grey above 60) of a part of a picture.
int LitPixels(const wxImage& image, const wxRect& rect) {
    return ToolsTest::CountBright(image, rect, 180);
}

// What the scalpel's fixtures share: an installation of the test's own on an X server of its own, the
// viewer's dialogs installed, real input. Each fixture's own set-up runs in Start and its clean-up in
// Stop, only when the test runs.
class OwnDisplay : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        m_Shown = true;
        SkinTesting::UseSkin();
        m_ToolsToken = Velo::Services::ViewerDialogs().Install(&m_Tools);
        Start();
    }
    void TearDown() override {
        if (!m_Shown)
            return;
        Stop();
        m_ToolsToken.Release();
        ViewerInstallation::TearDown();
    }
    virtual void Start() {}
    virtual void Stop() {}

    Velo::ToolDialogs m_Tools;
    Orvane::ServiceToken m_ToolsToken;
    wxUIActionSimulator m_Input;
    bool m_Shown = false;
};

class ScalpelOnScreen : public OwnDisplay {
protected:
    void Start() override {
        RenderingTestSupport::PinGraphicsDriver();
        m_Library = std::make_unique<ViewTest::PhantomInLibrary>();
        m_Frame = new wxFrame(nullptr, wxID_ANY, "viewer", wxPoint(0, 0), wxSize(1100, 820));
        m_Frame->Show();
    }
    void Stop() override {
        for (ScalpelDialog* dialog : m_Dialogs)
            dialog->Destroy();
        if (m_Frame != nullptr)
            m_Frame->Destroy();
        PumpEvents(50);
        m_Library.reset();
    }

    bool LoadPhantom() { return m_Library->Load(File("series"), Side); }
    // The set a tab's view opens the dialog with: the volume and the region.
    static void FillSet(VeloParameters& set, const VeloParamScalpel& scalpel) {
        set.Add(11, VeloParamMedicalObject("Phantom"), true);
        set.Add(20, scalpel, true);
    }
    ScalpelDialog* Open(int kind, int id, const std::string& name = std::string()) {
        const VeloParamScalpel scalpel(id, name, kind);
        auto* dialog = new ScalpelDialog(m_Frame, wxID_ANY, scalpel);
        m_Dialogs.push_back(dialog);
        dialog->SetSize(wxSize(990, 738));
        dialog->Centre();
        VeloParameters set;
        FillSet(set, scalpel);
        dialog->Init(set);
        return dialog;
    }
    // The dialog run modally through the steps, found still open after them and closed by its Cancel.
    void RunFoundOpenThenCancelled(WhileModal& modal, ScalpelDialog* dialog) {
        bool stillShown = false;
        modal.Check("still shown", [dialog, &stillShown] { stillShown = dialog->IsModal() && dialog->IsShown(); });
        modal.Click(m_Input, "Cancel", [dialog] { return dialog->FindWindow(wxID_CANCEL); });
        EXPECT_EQ(modal.Run(*dialog), wxID_CANCEL);
        EXPECT_TRUE(modal.IsDone()) << "left undone: " << modal.Pending();
        EXPECT_TRUE(stillShown);
    }

    wxFrame* m_Frame = nullptr;
    std::vector<ScalpelDialog*> m_Dialogs;
    std::unique_ptr<ViewTest::PhantomInLibrary> m_Library;
};

TEST_F(ScalpelOnScreen, EachKindOffersOnlyItsOwnTools) {
    ASSERT_TRUE(LoadPhantom());
    ScalpelDialog* traced = Open(0, 0);
    EXPECT_EQ(traced->GetOrbitToggle(), nullptr);
    EXPECT_EQ(traced->GetInsideToggle(), nullptr);
    EXPECT_EQ(traced->GetOutsideToggle(), nullptr);
    EXPECT_EQ(traced->GetUndoButton(), nullptr);
    EXPECT_EQ(traced->GetRedoButton(), nullptr);
    ASSERT_NE(traced->GetConvertButton(), nullptr);
    EXPECT_EQ(traced->GetConvertButton()->GetLabel(), "3D Convert");

    ScalpelDialog* cut = Open(1, 0);
    EXPECT_EQ(cut->GetConvertButton(), nullptr);
    for (wxWindowList::compatibility_iterator node = cut->GetChildren().GetFirst(); node; node = node->GetNext())
        EXPECT_NE(node->GetData()->GetLabel(), "3D Convert");
    ASSERT_NE(cut->GetOrbitToggle(), nullptr);
    EXPECT_EQ(cut->GetOrbitToggle()->GetToolTipText(), "Start orbit camera");
    EXPECT_EQ(cut->GetInsideToggle()->GetToolTipText(), "Start inside clipping");
    EXPECT_EQ(cut->GetOutsideToggle()->GetToolTipText(), "Start outside clipping");
    EXPECT_EQ(cut->GetUndoButton()->GetToolTipText(), "Undo");
    EXPECT_EQ(cut->GetRedoButton()->GetToolTipText(), "Redo");
    EXPECT_TRUE(cut->GetOrbitToggle()->GetValue()) << "the orbit is pressed first";
    EXPECT_FALSE(cut->GetUndoButton()->IsEnabled()) << "nothing cut yet";
    EXPECT_FALSE(cut->GetRedoButton()->IsEnabled());
    EXPECT_EQ(cut->GetVolumeValue(), nullptr) << "the advanced setting is off";
}

// OK and "3D Convert" wait for a valid region: a contour in progress disables them with the name, a
// valid notice enables them, an undone step disables them again. The cut kind's toggles follow too.
TEST_F(ScalpelOnScreen, OkStaysDisabledUntilTheLibraryReportsAValidRegion) {
    ASSERT_TRUE(LoadPhantom());
    ScalpelDialog* traced = Open(0, 0);
    Library library;
    library.AttachTo(traced->GetManager().GetGraphicalObject(4102));
    EXPECT_FALSE(traced->GetOkButton()->IsEnabled());
    EXPECT_FALSE(traced->GetConvertButton()->IsEnabled());

    library.Report(false, false);
    EXPECT_EQ(traced->GetManager().GetState(), 1);
    EXPECT_FALSE(traced->GetOkButton()->IsEnabled());
    EXPECT_FALSE(traced->GetNameField()->IsEnabled()) << "no renaming while drawing";
    library.Report(true, false);
    EXPECT_TRUE(traced->GetOkButton()->IsEnabled());
    EXPECT_TRUE(traced->GetConvertButton()->IsEnabled());
    EXPECT_TRUE(traced->GetNameField()->IsEnabled());
    library.Report(false, true);
    EXPECT_FALSE(traced->GetOkButton()->IsEnabled());

    ScalpelDialog* cut = Open(1, 0);
    Library cuts;
    cuts.AttachTo(cut->GetManager().GetGraphicalObject(4102));
    cut->GetInsideToggle()->SetValue(true);
    cut->GetOrbitToggle()->SetValue(false);
    cuts.Report(false, false);
    EXPECT_FALSE(cut->GetInsideToggle()->IsEnabled());
    EXPECT_FALSE(cut->GetOrbitToggle()->IsEnabled());
    cuts.Report(true, false);
    EXPECT_TRUE(cut->GetOkButton()->IsEnabled());
    EXPECT_TRUE(cut->GetOrbitToggle()->IsEnabled());
    EXPECT_TRUE(cut->GetOrbitToggle()->GetValue()) << "a finished cut turns the camera again";
    EXPECT_FALSE(cut->GetInsideToggle()->GetValue());
}

TEST_F(ScalpelOnScreen, AnEmptyNameKeepsTheDialogOpenWithItsMessage) {
    ASSERT_TRUE(LoadPhantom());
    ScalpelDialog* dialog = Open(0, 0);
    EXPECT_FALSE(dialog->Validate());
    EXPECT_EQ(dialog->GetMessage()->GetLabel(), "Please enter a region name.");
    dialog->GetNameField()->ChangeValue("jaw");
    wxCommandEvent typed(wxEVT_TEXT, dialog->GetNameField()->GetId());
    typed.SetEventObject(dialog->GetNameField());
    dialog->GetNameField()->GetEventHandler()->ProcessEvent(typed);
    EXPECT_TRUE(dialog->Validate());
    EXPECT_EQ(dialog->GetMessage()->GetLabel(), "");
}

// Typed with real keys: the path characters never stay, and the caret stays after the last kept one.
TEST_F(ScalpelOnScreen, TypedPathCharactersAreTakenOutWithTheCaretAfterTheLastKeptCharacter) {
    ASSERT_TRUE(LoadPhantom());
    ScalpelDialog* dialog = Open(0, 0);
    WhileModal modal;
    modal.Click(m_Input, "the name field", [dialog] { return dialog->GetNameField(); });
    modal.Add("focus in the name", [dialog] { return dialog->GetNameField()->HasFocus(); });
    modal.Add("type", [this] {
        m_Input.Text("a\\b:c");
        return true;
    });
    modal.Add("the typing arrived", [dialog] { return dialog->GetNameField()->GetValue().EndsWith("c"); });
    modal.Check("the name", [dialog] {
        EXPECT_EQ(dialog->GetNameField()->GetValue(), "abc");
        EXPECT_EQ(dialog->GetNameField()->GetInsertionPoint(), 3);
        EXPECT_EQ(dialog->GetManager().m_RegionName, "abc");
    });
    modal.Click(m_Input, "Cancel", [dialog] { return dialog->FindWindow(wxID_CANCEL); });
    EXPECT_EQ(modal.Run(*dialog), wxID_CANCEL);
    EXPECT_TRUE(modal.IsDone()) << "left undone: " << modal.Pending();
}

// A region the library cannot keep (nothing was traced in it): OK and "3D Convert" leave the dialog
// open, with nothing said; Cancel still closes it.
TEST_F(ScalpelOnScreen, ARegionTheLibraryDoesNotKeepLeavesTheDialogOpen) {
    ASSERT_TRUE(LoadPhantom());
    ScalpelDialog* dialog = Open(0, 0, "jaw");
    Library library;
    library.AttachTo(dialog->GetManager().GetGraphicalObject(4102));
    library.Report(true, false);
    WhileModal modal;
    modal.Click(m_Input, "OK", [dialog] { return dialog->GetOkButton(); });
    modal.Click(m_Input, "3D Convert", [dialog] { return dialog->GetConvertButton(); });
    modal.Wait("the clicks handled", 6);
    modal.Check("nothing said", [dialog] { EXPECT_EQ(dialog->GetMessage()->GetLabel(), ""); });
    RunFoundOpenThenCancelled(modal, dialog);
}

TEST_F(ScalpelOnScreen, EscapeDoesNotCloseTheDialog) {
    ASSERT_TRUE(LoadPhantom());
    ScalpelDialog* dialog = Open(1, 0);
    WhileModal modal;
    modal.Add("shown", [dialog] { return dialog->IsShownOnScreen(); });
    modal.Click(m_Input, "the name field", [dialog] { return dialog->GetNameField(); });
    modal.Add("escape", [this] {
        m_Input.Char(WXK_ESCAPE);
        return true;
    });
    modal.Wait("the key handled", 8);
    RunFoundOpenThenCancelled(modal, dialog);
}

// The dialog the viewer opens when a view hears notification 41: over the main frame at nine tenths of
// its client area, named "VeloScalpelDialog", with the region volume when the advanced setting asks for
// it; a set without a scalpel opens nothing.
TEST_F(ScalpelOnScreen, TheApplicationManagerOpensItOverTheMainFrame) {
    ASSERT_TRUE(LoadPhantom());
    VeloParamAdvance advance;
    advance.Load(wxString());
    advance.m_DisplayRoiVolume = true;
    ASSERT_TRUE(advance.Save(wxString()));
    auto* frame = new Velo::MainFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1000, 700));
    Velo::AppManager::GetInstance().SetMainFrame(frame);

    ViewerTest::DialogAnswers answers;
    wxSize size;
    bool okEnabled = true;
    wxString volume;
    answers.answer = [&](wxDialog* dialog) {
        if (auto* scalpel = dynamic_cast<ScalpelDialog*>(dialog)) {
            size = scalpel->GetSize();
            okEnabled = scalpel->GetOkButton()->IsEnabled();
            volume = scalpel->GetVolumeValue() != nullptr ? scalpel->GetVolumeValue()->GetLabel() : wxString("none");
        }
        return wxID_CANCEL;
    };
    VeloParameters nothing;
    nothing.Add(11, VeloParamMedicalObject("Phantom"), true);
    answers.shown.clear();
    Velo::AppManager::GetInstance().ShowScalpelDialog(nothing);
    EXPECT_TRUE(answers.shown.empty());

    VeloParameters set;
    FillSet(set, VeloParamScalpel(0, "", 0));
    Velo::AppManager::GetInstance().ShowScalpelDialog(set);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].kind, "VeloScalpelDialog");
    const wxSize client = frame->GetClientSize();
    EXPECT_EQ(size, wxSize(client.x * 9 / 10, client.y * 9 / 10));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(volume, "0.00 cc") << "no region yet";

    Velo::AppManager::GetInstance().SetMainFrame(nullptr);
    frame->Destroy();
    PumpEvents(50);
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
}

// "3D Convert" against a recording of the library: the traced region is kept under its name, made the
// library's cut region, handed to a dialog of cuts opened over the main frame on it, and, since the
// library names it otherwise, its name there is told to the views; the dialog then ends.
class ScalpelAgainstTheLibrary : public OwnDisplay {
protected:
    void Start() override {
        m_Frame = new Velo::MainFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1000, 700));
        Velo::AppManager::GetInstance().SetMainFrame(m_Frame);
    }
    void Stop() override {
        Velo::AppManager::GetInstance().SetMainFrame(nullptr);
        m_Frame->Destroy();
        PumpEvents(50);
        Velo::AppManager::DeleteInstance();
        VeloCore::AppManager::DeleteInstance();
    }

    CanvasTest::RecordingCanvasLibrary m_Library;
    // Answers the main frame's boxes (its implant library finds no update configuration here).
    ViewerTest::DialogAnswers m_Answers;
    Velo::MainFrame* m_Frame = nullptr;
};

// Opening: a new traced region starts contour drawing keeping the inside in each view of the layout
// (the library draws contours in its 2D views); a region that exists is opened for editing in the library; a new cut starts nothing until a
// toggle is pressed, and the inside and outside toggles then start the cut keeping that side.
TEST_F(ScalpelAgainstTheLibrary, OpeningStartsTheDrawingOfItsKindOrEditsTheRegionThatExists) {
    const auto open = [this](int kind, int id) {
        const VeloParamScalpel scalpel(id, "jaw", kind);
        auto* dialog = new ScalpelDialog(m_Frame, wxID_ANY, scalpel);
        VeloParameters set;
        set.Add(11, VeloParamMedicalObject("Phantom"), true);
        set.Add(20, scalpel, true);
        m_Library.Clear();
        dialog->Init(set);
        return dialog;
    };
    ScalpelDialog* traced = open(0, 0);
    const std::vector<std::string> drawing = m_Library.Matching("StartClipDrawing");
    EXPECT_EQ(drawing.size(), 4u) << "each view of the layout";
    for (const std::string& call : drawing)
        EXPECT_EQ(call.substr(call.size() - 2), " 1") << call << ": keeping the inside";
    EXPECT_TRUE(m_Library.Matching("EditClipSurface").empty());
    EXPECT_FALSE(traced->GetOkButton()->IsEnabled());
    traced->Destroy();

    ScalpelDialog* edited = open(1, 5);
    EXPECT_EQ(m_Library.Matching("EditClipSurface"), std::vector<std::string>{"EditClipSurface 5"});
    EXPECT_TRUE(m_Library.Matching("StartClip").empty());
    EXPECT_TRUE(edited->GetOkButton()->IsEnabled()) << "the region exists";
    for (auto [toggle, expected] : {std::pair{edited->GetInsideToggle(), "StartClipCut3D 1"},
                                    std::pair{edited->GetOutsideToggle(), "StartClipCut3D 0"}}) {
        m_Library.Clear();
        wxCommandEvent pressed(wxEVT_TOGGLEBUTTON, toggle->GetId());
        pressed.SetEventObject(toggle);
        pressed.SetInt(1);
        toggle->SetValue(true);
        toggle->GetEventHandler()->ProcessEvent(pressed);
        EXPECT_EQ(m_Library.Matching("StartClipCut3D"), std::vector<std::string>{expected});
    }
    edited->Destroy();
    PumpEvents(50);
}

TEST_F(ScalpelAgainstTheLibrary, ThreeDConvertHandsTheKeptRegionToADialogOfCuts) {
    ToolsTest::FakeRegions regions;
    LayoutTestSupport::FakeClipSurface& stored = regions.Volume().StoreSurface(0);
    stored.name = "jaw 2";
    m_Library.clipSurfaceId = stored.GetId();
    const VeloParamScalpel scalpel(0, "jaw", 0);
    ScalpelDialog* dialog = new ScalpelDialog(m_Frame, wxID_ANY, scalpel);
    dialog->SetSize(wxSize(800, 600));
    VeloParameters set;
    set.Add(11, VeloParamMedicalObject("Phantom"), true);
    set.Add(20, scalpel, true);
    dialog->Init(set);
    Library library;
    library.AttachTo(dialog->GetManager().GetGraphicalObject(4102));
    Requests requests;
    requests.AttachTo(dialog->GetManager().GetGraphicalObject(4102));
    library.Report(true, false);
    requests.heard.clear();

    WhileModal modal;
    modal.Click(m_Input, "3D Convert", [dialog] { return dialog->GetConvertButton(); });
    std::vector<std::string> opened;
    WhileModal cutSteps;
    m_Answers.answer = [&](wxDialog* shown) {
        if (shown == dialog) {
            modal.Begin(*dialog);
            return static_cast<int>(wxID_NONE);
        }
        if (auto* cuts = dynamic_cast<ScalpelDialog*>(shown)) {
            opened.push_back(std::to_string(cuts->GetKind()) + " " +
                             std::string(cuts->GetNameField()->GetValue().utf8_str()) +
                             (dialog->IsShown() ? " over the first" : " alone"));
            // Shown for real, in its own loop, and closed by its Cancel.
            cutSteps.Click(m_Input, "Cancel of the cuts", [cuts] { return cuts->FindWindow(wxID_CANCEL); });
            cutSteps.Begin(*cuts);
            return static_cast<int>(wxID_NONE);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    m_Library.Clear();
    EXPECT_EQ(dialog->ShowModal(), dialog->GetConvertButton()->GetId());
    EXPECT_TRUE(modal.IsDone()) << "left undone: " << modal.Pending();
    EXPECT_TRUE(cutSteps.IsDone()) << "left undone: " << cutSteps.Pending();
    const std::string id = std::to_string(stored.GetId());
    EXPECT_EQ(m_Library.Matching("ValidateClipSurface"), std::vector<std::string>{"ValidateClipSurface jaw"});
    EXPECT_EQ(m_Library.Matching("ConvertClipSurfaceTo3D"), std::vector<std::string>{"ConvertClipSurfaceTo3D " + id});
    EXPECT_EQ(opened, std::vector<std::string>{"1 jaw alone"});
    EXPECT_EQ(requests.heard, (std::vector<std::string>{"41 " + id + " jaw 1", "75 " + id + " jaw 2 11010"}));
    dialog->Destroy();
}

// The viewer started in the test's process on the phantom: a request 41 on its tab opens the dialog
// through the viewer's dialogs over the main frame, and both kinds draw the phantom in their own view
// (the traced kind the oblique slabs of its layout, the cut kind the 3D rendering beside its tools),
// OK disabled while no region exists. The screenshots are kept.
class ScalpelInTheViewer : public OwnDisplay {
protected:
    void Start() override {
        m_Answers.answer = [this](wxDialog* dialog) {
            if (dynamic_cast<ScalpelDialog*>(dialog) != nullptr && m_Modal != nullptr)
                m_Modal->Begin(*dialog);
            // The patient dialog loads and ends by itself; the scalpel's steps end it.
            return wxID_NONE;
        };
    }
    void Stop() override { ViewerTest::CloseViewer(m_StartUp); }
    Velo::MainFrame* Frame() const { return m_StartUp ? m_StartUp->GetMainFrame() : nullptr; }

    ViewerTest::DialogAnswers m_Answers;
    WhileModal* m_Modal = nullptr;
    std::unique_ptr<Velo::ApplicationStartUp> m_StartUp;
};

TEST_F(ScalpelInTheViewer, BothKindsOpenOverTheMainFrameAndDrawThePhantom) {
    OfferReformat(false);
    const std::string phantom = WritePhantom(File("patient"), 48, 48, 24);
    m_StartUp = std::make_unique<Velo::ApplicationStartUp>(wxString::FromUTF8(ProgramFolder()));
    ASSERT_TRUE(m_StartUp->Run({"velo2-bellmoor", wxString::FromUTF8(phantom)}));
    ASSERT_NE(Frame(), nullptr);
    PumpEvents(500);
    VeloNotificationHandlerDefault panel;
    panel.AttachTo(Frame()->GetCurrentGraphicalObject());

    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        WhileModal modal;
        m_Modal = &modal;
        ScalpelDialog* shown = nullptr;
        modal.Add("shown", [&shown] {
            shown = dynamic_cast<ScalpelDialog*>(wxWindow::FindWindowByName("VeloScalpelDialog"));
            return shown != nullptr && shown->IsShownOnScreen();
        });
        wxImage shot;
        modal.Add("the phantom drawn", [&shown, &shot] {
            shot = OrvaneTest::GrabScreen(shown->GetScreenRect());
            wxRect view = shown->GetView()->GetScreenRect();
            view.Offset(-shown->GetScreenPosition());
            return LitPixels(shot, view) > view.width * view.height / 400;
        });
        modal.Wait("settled", 6);
        modal.Check("screenshot", [this, &shown, &shot, kind] {
            shot = OrvaneTest::GrabScreen(shown->GetScreenRect());
            OrvaneTest::SaveScreenshot(shot, kind == 0 ? "scalpel-dialog-traced" : "scalpel-dialog-cut");
            EXPECT_FALSE(shown->GetOkButton()->IsEnabled());
            EXPECT_EQ(shown->GetNameField()->GetValue(), "mandible");
            EXPECT_EQ(shown->GetParent(), Frame());
            // The title's white letters in the top band.
            EXPECT_GT(LitPixels(shot, wxRect(0, 0, shot.GetWidth(), 22)), 20);
        });
        modal.Click(m_Input, "Cancel", [&shown] { return shown->FindWindow(wxID_CANCEL); });
        VeloMediator::GetInstance().Request(&panel, VeloNotificationId::Scalpel, VeloParamScalpel(0, "mandible", kind));
        m_Modal = nullptr;
        EXPECT_TRUE(modal.IsDone()) << "left undone: " << modal.Pending();
        EXPECT_TRUE(PumpEventsUntil([] { return wxWindow::FindWindowByName("VeloScalpelDialog") == nullptr; }))
            << "destroyed once closed";
    }
}

} // namespace
