// The implant dialog's 3D preview in a real window of a frame of the test's own, its meshes built by a
// manager on the test's library folder: when it rebuilds, which actors it shows and how, how the mouse
// turns it, what reaches its owner, and the pixels it draws.
#include "Preview/wxImplantRenderGDI3d.h"

#include "Catalogue/CImplant3dObject.h"
#include "Catalogue/ImplantPartShapes.h"
#include "ExternalTool.h"
#include "ImageBridge/WxImageConversion.h"
#include "ImplantGuiTesting.h"
#include "Preview/CimplantLibraryGDI3DEx.h"
#include "RenderingTestSupport.h"
#include "VisuWx/VisuGLCanvas.h"

#include <cmath>

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkMath.h>
#include <vtkProp3DCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>

#include <wx/frame.h>
#include <wx/sizer.h>

using namespace ImplantLibrary;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using OrvaneTest::RunTool;

namespace {

// Fixture that stacks item, frame and preview in that order. The preview keeps plain pointers to
// item and flags, so both are members that last the whole test. SetUp sets no manager: a test that
// needs meshes must call SetManager before its first UpdateView, because that update clears the
// stale mark even when nothing was built.
class Preview : public ImplantGuiTest::LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // A skip inside the base's SetUp leaves only that function, so it has to be asked for here
        // before any window is made.
        if (IsSkipped())
            return;
        RenderingTestSupport::PinGraphicsDriver();
        manager = MakeManager();
        item.m_Description = ImplantGuiTest::Model("Maker", "Line", "A", 10.0, 4.0);
        item.m_Description.m_ModelCode.clear();
        // Pure red on the 0 to 255 scale, so the pixel test can tell the implant by its red
        // channel outweighing green and blue.
        item.m_Description.m_Red = 255;
        item.m_Description.m_Green = 0;
        item.m_Description.m_Blue = 0;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(0, 0), wxSize(400, 300));
        m_Frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        preview = new wxImplantRenderGDI3d(m_Frame);
        m_Frame->GetSizer()->Add(preview, 1, wxEXPAND);
        preview->SetImplant(&item, &flags);
        ShowFrame(300);
    }
    void TearDown() override {
        // The frame is the preview's parent, so this only drops a view of it. The manager is
        // released last because the preview refers to it by a plain pointer.
        preview = nullptr;
        LibraryTest::TearDown();
        manager.reset();
    }
    CimplantLibraryGDI3DEx& Engine() { return preview->GetEngine(); }
    VisuWx::VisuGLCanvas& Canvas() { return *Engine().GetCanvas(); }
    // The pointer at a point of the canvas.
    void MoveTo(int x, int y) {
        // The tool moves the pointer in screen pixels, hence the canvas's screen origin is added.
        // Pumping events afterwards lets the interactor see each position before the next step. A
        // failed assertion leaves only this helper, not the test that called it.
        const wxPoint at = Canvas().GetScreenPosition() + wxPoint(x, y);
        ASSERT_TRUE(RunTool({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y)}).Succeeded());
        PumpEvents(30);
    }
    // A left-button drag along the canvas's middle row across its whole width, in steps, staying on the
    // canvas (leaving it, the pointer's exit takes the last step's position).
    void DragAcross(bool withShift) {
        const int width = Canvas().GetClientSize().x;
        // One fixed row keeps the vertical movement at 0, so a drag yields azimuth without
        // elevation and the view-up read before it remains the axis of the turn.
        const int y = Canvas().GetClientSize().y / 2;
        MoveTo(0, y);
        // Shift must be down before the button: the style reads it once, at the press, to choose
        // between pan and rotation.
        if (withShift) {
            ASSERT_TRUE(RunTool({"xdotool", "keydown", "shift"}).Succeeded());
        }
        ASSERT_TRUE(RunTool({"xdotool", "mousedown", "1"}).Succeeded());
        PumpEvents(30);
        // For a width of 400 the stops are 40, 80 and so on to 360, then 399 instead of 400, the
        // last column.
        for (int step = 1; step <= 10; ++step)
            MoveTo(std::min(width * step / 10, width - 1), y);
        ASSERT_TRUE(RunTool({"xdotool", "mouseup", "1"}).Succeeded());
        if (withShift) {
            ASSERT_TRUE(RunTool({"xdotool", "keyup", "shift"}).Succeeded());
        }
        PumpEvents(100);
    }
    // The camera's direction from its focal point, across its view-up.
    static std::array<double, 3> Direction(vtkCamera* camera) {
        std::array<double, 3> d{};
        for (int i = 0; i < 3; ++i)
            d[i] = camera->GetPosition()[i] - camera->GetFocalPoint()[i];
        vtkMath::Normalize(d.data());
        return d;
    }
    // Signed angle about up, from the sine along up and the cosine between two unit directions.
    // From (0,0,1) to (1,0,0) with up (0,1,0) the cross product is (0,1,0), giving +90. Results
    // stay within -180 to 180, so a turn of -200 comes back as 160.
    static double TurnDegrees(const std::array<double, 3>& from, const std::array<double, 3>& to, const double* up) {
        double cross[3];
        vtkMath::Cross(from.data(), to.data(), cross);
        return vtkMath::DegreesFromRadians(std::atan2(vtkMath::Dot(cross, up), vtkMath::Dot(from.data(), to.data())));
    }

    std::unique_ptr<CImplantManager> manager;
    ImplantCatalogItem item;
    PartFlags flags{};
    wxImplantRenderGDI3d* preview = nullptr;
};

// The first update counts as a rebuild though there is no manager, and it clears the mark.
// SetManager does not set the mark again, so the count stays at 1 until Invalidate. Two
// invalidations followed by two updates then add just one rebuild.
TEST_F(Preview, ChangesMarkTheMeshesStaleAndTheNextUpdateRebuildsThemOnce) {
    preview->UpdateView();
    EXPECT_EQ(1, preview->GetRebuildCount());
    EXPECT_FALSE(preview->IsStale());
    EXPECT_FALSE(Engine().HasModel()) << "no manager builds no meshes";
    preview->SetManager(manager.get());
    preview->UpdateView();
    EXPECT_EQ(1, preview->GetRebuildCount()) << "a manager alone changes nothing";
    preview->Invalidate();
    preview->Invalidate();
    preview->UpdateView();
    preview->UpdateView();
    EXPECT_EQ(2, preview->GetRebuildCount());
    EXPECT_TRUE(Engine().HasModel());
}

// The flags are all zero, so the selector asks for no optional part and the assembly holds the
// body alone.
TEST_F(Preview, ABodyAloneIsOneOpaqueActorAndAHighlightMakesTheOthersHalfTransparent) {
    preview->SetManager(manager.get());
    preview->UpdateView();
    ASSERT_NE(nullptr, Engine().GetActor(CimplantLibraryGdi3D::Body));
    EXPECT_EQ(1, Engine().GetAssembly()->GetParts()->GetNumberOfItems()) << "no part is switched on";
    EXPECT_DOUBLE_EQ(1.0, Engine().GetActor(CimplantLibraryGdi3D::Body)->GetProperty()->GetOpacity());
    EXPECT_TRUE(Engine().GetRenderer()->GetActiveCamera()->GetUseHorizontalViewAngle() == 0)
        << "a model taller than wide";

    // These meshes go straight to the engine, past the manager, so an abutment can be shown
    // without switching one on. Mesh indices follow the implant's order and differ from the slot
    // numbers used for actors.
    ImplantPartMeshes parts;
    parts.parts[ImplantPartMeshes::Implant] = PartShapes::Cylinder(10.0, 4.0, true, nullptr, 0.0);
    parts.parts[ImplantPartMeshes::AbutmentPart] = PartShapes::Cylinder(3.0, 4.0, true, nullptr, 0.0);
    const double colour[3] = {255.0, 0.0, 0.0};
    ASSERT_TRUE(Engine().SetParts(parts, colour));
    Engine().HighlightPart(CimplantLibraryGdi3D::Abutment);
    EXPECT_DOUBLE_EQ(0.5, Engine().GetActor(CimplantLibraryGdi3D::Body)->GetProperty()->GetOpacity());
    EXPECT_DOUBLE_EQ(1.0, Engine().GetActor(CimplantLibraryGdi3D::Abutment)->GetProperty()->GetOpacity());
    double abutment[3];
    Engine().GetActor(CimplantLibraryGdi3D::Abutment)->GetProperty()->GetColor(abutment);
    EXPECT_NEAR(0.23, abutment[0], 1e-9) << "the kits' abutment colour";
    EXPECT_NEAR(0.95, abutment[2], 1e-9);
    Engine().HighlightPart(CimplantLibraryGdi3D::NoSlot);
    EXPECT_DOUBLE_EQ(1.0, Engine().GetActor(CimplantLibraryGdi3D::Body)->GetProperty()->GetOpacity());
}

TEST_F(Preview, ADragAcrossTheWholeWidthTurnsTheCamera200DegreesAndWithShiftNotAtAll) {
    preview->SetManager(manager.get());
    preview->UpdateView();
    PumpEvents(200);
    vtkCamera* camera = Engine().GetRenderer()->GetActiveCamera();
    double up[3];
    camera->GetViewUp(up);
    // Serves as the baseline for both drags, which works because the Shift drag has to leave the
    // camera where it was.
    const auto before = Direction(camera);
    DragAcross(true);
    EXPECT_NEAR(0.0, TurnDegrees(before, Direction(camera), up), 1e-6) << "Shift pans, which moves nothing";
    // Where the interactor saw the drag start and end.
    std::array<int, 2> seen{-1, -1};
    // A press writes the first element and each move the second, so after the drag the pair holds
    // the start and the last position the interactor really received. The expected angle is
    // computed from these, not from the requested positions. The callback is a plain function
    // pointer, so the array reaches it as client data.
    auto observer = vtkSmartPointer<vtkCallbackCommand>::New();
    observer->SetClientData(&seen);
    observer->SetCallback([](vtkObject* caller, unsigned long event, void* data, void*) {
        auto& ends = *static_cast<std::array<int, 2>*>(data);
        const int x = static_cast<vtkRenderWindowInteractor*>(caller)->GetEventPosition()[0];
        ends[event == vtkCommand::LeftButtonPressEvent ? 0 : 1] = x;
    });
    Engine().GetInteractor()->AddObserver(vtkCommand::LeftButtonPressEvent, observer);
    Engine().GetInteractor()->AddObserver(vtkCommand::MouseMoveEvent, observer);
    DragAcross(false);
    // Removes both registrations at once; the callback writes into a local array and must not
    // outlive it.
    Engine().GetInteractor()->RemoveObserver(observer);
    const int width = Engine().GetRenderWindow()->GetSize()[0];
    ASSERT_GE(seen[1] - seen[0], width * 8 / 10) << "nearly the whole width";
    // 20 degrees times the motion factor 10 for the whole width, against the pointer.
    const double expected = -200.0 * (seen[1] - seen[0]) / width;
    const double turned = TurnDegrees(before, Direction(camera), up);
    // The remainder folds away whole turns. A span of 399 in 400 pixels expects -199.5 degrees,
    // which is measured as 160.5; the difference of 360 folds to 0.
    EXPECT_NEAR(0.0, std::remainder(turned - expected, 360.0), 1.0) << turned << " for " << expected;
}

TEST_F(Preview, ADoubleClickReachesTheOwnerAndAResizeTheRenderWindow) {
    int doubleClicks = 0, presses = 0;
    preview->Bind(wxEVT_IMPLANT_PREVIEW_LEFT_DCLICK, [&](wxCommandEvent&) { ++doubleClicks; });
    preview->Bind(wxEVT_IMPLANT_PREVIEW_LEFT_DOWN, [&](wxCommandEvent&) { ++presses; });
    MoveTo(50, 40);
    ASSERT_TRUE(RunTool({"xdotool", "click", "--repeat", "2", "--delay", "40", "1"}).Succeeded());
    // The reports are queued to the panel, not delivered during the click, so the loop has to run
    // before the counters change.
    EXPECT_TRUE(PumpEventsUntil([&] { return doubleClicks > 0; }));
    EXPECT_EQ(1, doubleClicks);
    EXPECT_EQ(1, presses) << "the first click is a press";
    EXPECT_EQ(50, preview->GetCallbacks().GetLastX());
    // The pointer was placed 40 pixels from the top while the interactor counts from the bottom:
    // in a canvas 300 high that is 259.
    EXPECT_EQ(Canvas().GetClientSize().y - 1 - 40, preview->GetCallbacks().GetLastY()) << "from the bottom";

    // The sizer passes the frame's new size to the preview, whose size handler hands it on to the
    // engine.
    m_Frame->SetClientSize(520, 360);
    PumpEvents(300);
    Canvas().RenderNow();
    const wxSize client = preview->GetClientSize();
    EXPECT_EQ(wxSize(520, 360), client);
    EXPECT_EQ(client.x, Engine().GetRenderWindow()->GetSize()[0]);
    EXPECT_EQ(client.y, Engine().GetRenderWindow()->GetSize()[1]);
}

TEST_F(Preview, ShowsTheImplantInItsColourInTheMiddleOnTheBlackBackground) {
    preview->SetManager(manager.get());
    preview->UpdateView();
    PumpEvents(300);
    Canvas().RenderNow();
    PumpEvents(100);
    const wxImage screen = OrvaneTest::GrabScreen(Canvas().GetScreenRect());
    OrvaneTest::SaveScreenshot(screen, "implant-preview");
    NxImage image;
    ASSERT_TRUE(VantelGUIFramework::Utils::WxImageToNxImage(screen, &image, 8));
    const int w = screen.GetWidth(), h = screen.GetHeight();
    const RenderingTestSupport::Rgb middle = RenderingTestSupport::PixelAt(image, w / 2, h / 2);
    EXPECT_GT(middle[0], 60) << "lit red";
    // Compared with red rather than with a fixed value, since lighting scales the brightness: at
    // red 200, green and blue must each be below 50.
    EXPECT_LT(middle[1], middle[0] / 4);
    EXPECT_LT(middle[2], middle[0] / 4);
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, h - 3}, std::pair{w - 3, h - 3}})
        EXPECT_EQ((RenderingTestSupport::Rgb{0, 0, 0}), RenderingTestSupport::PixelAt(image, x, y));
}

} // namespace
