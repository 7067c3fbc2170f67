#include "ViewerScreen.h"

#include "Art/ArtProvider.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "PhantomVolume.h"
#include "VisuCore/Display/LUTLevelWidth.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkLookupTable.h>
#include <vtkSmartPointer.h>

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/splitter.h>

namespace ViewerTest {

using VantelGUIFramework::Basics::FrameGeometry;

FrameGeometry MaximisedGeometry(const wxRect& frame) {
    if (wxArtProvider::GetBitmap("wxART_FRAMECLOSEN", "wxART_OTHER_C").IsNull()) {
        wxInitAllImageHandlers();
        wxArtProvider::Push(new VantelGUIFramework::Managers::ArtProvider());
    }
    FrameGeometry geometry;
    geometry.SetCustomFrame(true);
    geometry.SetStatusStripShown(true);
    geometry.SetMaximised(true);
    geometry.SetWorkArea(frame);
    geometry.SetWindowRect(frame);
    const auto picture = [](const char* art) { return wxArtProvider::GetBitmap(art, "wxART_OTHER_C").GetSize(); };
    geometry.SetButtonPicture(FrameGeometry::Icon, picture("wxART_BELLMOORLOGOMAINFRAME"));
    geometry.SetButtonPicture(FrameGeometry::Close, picture("wxART_FRAMECLOSEN"));
    geometry.SetButtonPicture(FrameGeometry::MaximiseRestore, picture("wxART_FRAMEMAXIMIZEN"));
    geometry.SetButtonPicture(FrameGeometry::Minimise, picture("wxART_FRAMEICONIZEN"));
    return geometry;
}

GreyPicture ShownSlice(const wxImage& view) {
    return MeasurePicture(view.GetWidth(), view.GetHeight(), [&view](int x, int y) {
        const int r = view.GetRed(x, y), g = view.GetGreen(x, y), b = view.GetBlue(x, y);
        return std::max({r, g, b}) - std::min({r, g, b}) > 3 ? 0 : r;
    });
}

GreyPicture ExpectedSlice(const PhantomVolume& phantom, int side, int axis, double centre, double width) {
    // The viewer's grey-level window: the preset's centre and width in CT numbers over samples with a
    // rescale slope of 1 and an intercept of -1024.
    auto volume = vtkSmartPointer<vtkImageData>::New();
    volume->SetDimensions(side, side, side);
    volume->AllocateScalars(VTK_UNSIGNED_SHORT, 1);
    std::copy(phantom.GetVoxels().begin(), phantom.GetVoxels().end(),
              static_cast<std::uint16_t*>(volume->GetScalarPointer()));
    static const double axes[3][9] = {
        {0, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 1, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(volume);
    reslice->SetOutputDimensionality(2);
    reslice->SetResliceAxesDirectionCosines(axes[axis]);
    reslice->SetResliceAxesOrigin(side / 2.0, side / 2.0, side / 2.0);
    reslice->SetInterpolationModeToLinear();
    reslice->Update();
    vtkImageData* cut = reslice->GetOutput();
    int dimensions[3];
    cut->GetDimensions(dimensions);
    Visualization::Core::LUTLevelWidth window;
    window.Init(volume, 1.0, -1024.0, centre, width);
    vtkLookupTable* table = window.GetLookupTable();
    const auto grey = [&](int x, int y) {
        return table->MapValue(cut->GetScalarComponentAsDouble(x, y, 0, 0))[0] * 1.0;
    };
    return MeasurePicture(dimensions[0], dimensions[1], grey);
}

ViewAreas FrameViews(const FrameGeometry& geometry) {
    static const int sash = [] {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "sash");
        // Style 0, as the page makes its splitter: the sash's width depends on the style.
        const int width =
            (new wxSplitterWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0))->GetSashSize();
        frame->Destroy();
        return width;
    }();
    ViewAreas areas;
    const wxRect notebook = geometry.SizerRect();
    const int left = 210 + sash;
    areas.canvas = wxRect(notebook.x + left, notebook.y + 35, notebook.width - left, notebook.height - 35);
    return areas;
}

int MeasureGreenPixels(const wxImage& shot, const wxRect& area) {
    int green = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            green += shot.GetGreen(x, y) > 150 && shot.GetRed(x, y) < 100 && shot.GetBlue(x, y) < 100 ? 1 : 0;
    return green;
}

int WarningRedPixels(const wxImage& shot, const wxRect& area) {
    int red = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            red += shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) < 60 && shot.GetBlue(x, y) < 60 ? 1 : 0;
    return red;
}

wxPoint CloseButtonOnScreen(const wxRect& frame) {
    const wxRect close = MaximisedGeometry(frame).GetButtonRect(VantelGUIFramework::Basics::FrameGeometry::Close);
    return frame.GetPosition() + close.GetPosition() + wxPoint(close.width / 2, close.height / 2);
}

void XDoTool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    EXPECT_TRUE(OrvaneTest::RunTool(arguments).Succeeded());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

wxImage WaitForPicture(const wxRect& frame, const std::function<bool(const wxImage&)>& shown) {
    wxImage shot;
    for (int i = 0; i < 300; ++i) {
        shot = OrvaneTest::GrabScreen(frame);
        if (shot.IsOk() && shown(shot))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return shot;
}

wxImage ShootOnceTheAxialViewIsLit(const wxRect& frame, const ViewAreas& areas, const std::string& name) {
    const wxRect axialView = ViewAreas::View(areas.Quarter(0, 0));
    for (int i = 0; i < 600; ++i) {
        const wxImage axial = OrvaneTest::GrabScreen(frame).GetSubImage(axialView);
        if (MeasurePicture(axial.GetWidth(), axial.GetHeight(), [&axial](int x, int y) {
                return axial.GetRed(x, y);
            }).middleMean > 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const wxImage shot = OrvaneTest::GrabScreen(frame);
    OrvaneTest::SaveScreenshot(shot, name);
    return shot;
}

void ClickTab(const wxRect& frame, const wxRect& notebook, int index) {
    const wxPoint at = frame.GetPosition() + wxPoint(notebook.x + 105 + 200 * index, notebook.y + 20);
    XDoTool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
    XDoTool({"click", "1"});
    XDoTool({"mousemove", std::to_string(frame.x + frame.width - 10), std::to_string(at.y)});
    // A busy program takes the click late, and its frame's picture stays as it was meanwhile: the tab
    // drawn as the selected one (blue beside its label), a minute at most.
    const wxPoint beside(notebook.x + 105 + 200 * index + 60, notebook.y + 12);
    for (int i = 0; i < 600; ++i) {
        const wxImage shot = OrvaneTest::GrabScreen(frame);
        if (shot.IsOk() && shot.GetBlue(beside.x, beside.y) > shot.GetRed(beside.x, beside.y) + 60)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "tab " << index << " not selected within a minute of the click";
}

} // namespace ViewerTest
