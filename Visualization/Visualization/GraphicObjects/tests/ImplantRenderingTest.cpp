// An implant cut by the slice of an axial view, as the view's window shows it.
#include "FakeDataImporter.h"
#include "ObjectViewTestSupport.h"
#include "TestImageVolumes.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/GraphicObjects/ImplantPimpl.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>

#include <cmath>

namespace {

using ObjectViewTestSupport::PixelAt;
using ObjectViewTestSupport::TestView;
using Visualization::GraphicObjects::Implant;

constexpr int Size = 200;
// Pixels per world unit: the view shows the square (0, 0) to (20, 20).
constexpr double Scale = 10.0;

// The two colour tests leave a gap between them: a half-blended red pixel is neither background
// nor implant, so it fails either expectation instead of passing by chance.
bool IsBackground(const RenderingTestSupport::Rgb& pixel) {
    return pixel[0] < 30 && pixel[1] < 30 && pixel[2] < 30;
}

bool IsImplantRed(const RenderingTestSupport::Rgb& pixel) {
    return pixel[0] > 150 && pixel[1] < 80 && pixel[2] < 80;
}

// The implant stands at (10, 10, 16), which the scale of 10 puts at pixel (100, 100), the centre
// of the window. The cut at z 16 goes through the middle of its length.
TEST(ImplantRendering, AnAxialCutShowsTheImplantsOutlineRing) {
    if (!RenderingTestSupport::HasDisplay())
        GTEST_SKIP() << "no X display: drawing is not tested";
    CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
    CVisuPreferences::Instance().SetKitImplantVisibility(0x1f);
    SliceImageCache::Instance().Clear();
    // Declared before the implant, the importer is destroyed after it.
    GraphicObjectsTesting::FakeDataImporter importer;
    Visualization::ImportItem body;
    body.index = 0;
    // A body of radius 4 along the implant's axis, 10 long, centred on its position.
    body.content = GraphicObjectsTesting::CylinderObject3D(4.0, 10.0, 64, true);
    importer.implantParts = {body};
    Visualization::ImplantDescription model;
    model.info.length = 10.0;
    // The diameters agree with the body of radius 4 that the importer serves.
    model.info.diameter = 8.0;
    model.info.apicalDiameter = 8.0;
    model.info.red = 255;
    model.info.green = 0;
    model.info.blue = 0;
    Implant implant = Implant::Create();
    implant.SetDescription(model, {{1, 0, 0, 10, 0, 1, 0, 10, 0, 0, 1, 16, 0, 0, 0, 1}});

    // The volume gives the slicer its input but is not drawn itself, so the pixels around the
    // outline stay background.
    auto volume = TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, [](int, int, int) { return 100.0; });
    Visualization::Core::CutPlane plane;
    plane.SetOrigin(Vector3d(0, 0, 16));
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    plane.SetSize(39.0, 35.0);
    CutPlaneSlicer slicer;
    slicer.SetPlane(&plane);
    slicer.SetInput(volume);
    TestView view(0, Size, Scale);
    Visualization::GraphicObjects::ObjectViewDescription description =
        view.Describe(PipelineType::PL_Z, LayoutType::LYT_3DACS);
    // The slicer and the slice count must be in the description before the actors are built, as
    // the cut is made from them.
    description.slicer = &slicer;
    description.slabSliceCount = 1;
    auto& pimpl = static_cast<Implant::Pimpl&>(implant.GetPimpl());
    pimpl.BuildActors(description);

    vtkNew<vtkUnsignedCharArray> pixels;
    view.RenderInto(pixels, "implant-axial-cut.png");
    // The ring of radius 4 around (10, 10): 40 pixels from the centre of the window.
    const int centre = Size / 2;
    const int radius = static_cast<int>(std::lround(4.0 * Scale));
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        bool found = false;
        // The outline may lie up to 2 pixels off: the search runs from 38 to 42 pixels from the
        // centre and stops at the first red one.
        for (int r = radius - 2; r <= radius + 2 && !found; ++r)
            found = IsImplantRed(PixelAt(pixels, Size, centre + dx * r, centre + dy * r));
        EXPECT_TRUE(found) << "no outline at (" << dx << ", " << dy << ")";
        // Only the outline: inside and outside the ring the view is empty.
        EXPECT_TRUE(IsBackground(PixelAt(pixels, Size, centre + dx * (radius - 10), centre + dy * (radius - 10))));
        EXPECT_TRUE(IsBackground(PixelAt(pixels, Size, centre + dx * (radius + 10), centre + dy * (radius + 10))));
    }
    // A filled cut would colour the centre; an outline leaves it empty.
    EXPECT_TRUE(IsBackground(PixelAt(pixels, Size, centre, centre)));

    // A slice past the end of the implant shows nothing of it.
    plane.SetOrigin(Vector3d(0, 0, 25));
    // The implant reaches 5 to either side of z 16, that is to 21, so the plane at 25 misses it.
    // The old actors are removed first, so that the ring of the first build cannot remain in the
    // picture.
    implant.RemoveFromRenderer(view.layer1);
    implant.RemoveFromRenderer(view.layer4);
    pimpl.BuildActors(description);
    view.RenderInto(pixels);
    bool any = false;
    // The whole image is searched, since a stray remnant need not lie where the ring was.
    for (int column = 0; column < Size && !any; ++column)
        for (int row = 0; row < Size && !any; ++row)
            any = IsImplantRed(PixelAt(pixels, Size, column, row));
    EXPECT_FALSE(any);
    // The props leave the renderers while view and implant still exist, and the cache is emptied
    // so that no slice of this volume is left for other tests.
    implant.RemoveFromRenderer(view.layer1);
    implant.RemoveFromRenderer(view.layer4);
    SliceImageCache::Instance().Clear();
}

} // namespace
