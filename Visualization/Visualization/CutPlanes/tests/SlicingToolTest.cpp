// The slicing tool's run: parallel, radial and centre-at-implant series cut from the cut planes with
// their numbers, places and progress, and the overlays of the slices with the objects they cut.
#include "CutPlaneTestSupport.h"
#include "FakeDataImporter.h"
#include "TestGraphicObjects.h"
#include "TestImageVolumes.h"
#include "TestRecorders.h"

#include "FakeView2D.h"
#include "FakeView3D.h"
#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/CutPlanes/SliceGridDescription.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/CutPlanes/SliceLaterality.h"
#include "Visualization/CutPlanes/SliceOverlay.h"
#include "Visualization/CutPlanes/SlicingData.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/CutPlanes/SlicingTool.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"
#include "Visualization/Layouts/ImageLaterality.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/IntersectorInfo.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkLineSource.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using P = PipelineType;
using Slicing::SlicingTool;

// The three factors differ, so a step along x, y or z changes the value by its own amount (37, 101
// or 229, wrapped at 1000) and a slice cut at a wrong place or with swapped axes does not match by
// chance. Voxel (10, 5, 2) gives 370 + 505 + 458 = 1333, hence 333.
double Pattern(int x, int y, int z) {
    return double((x * 37 + y * 101 + z * 229) % 1000);
}

// The names of the layers of an overlay text, in order.
std::vector<std::string> LayerNames(const std::string& text) {
    // The parse result is not looked at. For an empty text pugixml answers a null node for the
    // Layers element, and a null node has no children, so the list comes out empty and a
    // comparison with expected names fails.
    pugi::xml_document document;
    document.load_string(text.c_str());
    std::vector<std::string> names;
    for (const pugi::xml_node layer : document.child("Layers").children("Layer"))
        names.push_back(layer.attribute("name").as_string());
    return names;
}

// Counts the objects at any depth below the named layer, so an object nested in another counts
// too. The name goes into the query between apostrophes as it stands and must not contain one
// itself.
std::size_t ObjectsIn(const std::string& text, const std::string& layerName) {
    pugi::xml_document document;
    document.load_string(text.c_str());
    const std::string query = "//Layer[@name='" + layerName + "']//GraphicObject";
    return document.select_nodes(query.c_str()).size();
}

// The angle between two directions in degrees, from 0 to 180, with no sense of rotation. The
// vectors need not have length 1 but must not be zero, as the lengths divide. The cosine is
// clamped because rounding can carry it just past 1, where acos gives no number.
double Angle(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double na = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double nb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    return std::acos(std::max(-1.0, std::min(1.0, dot / (na * nb)))) * 180.0 / 3.14159265358979323846;
}

// The geometry of the test volume, without charging it for 3D: voxels of 1, along the patient's axes
// unless not oriented (no image position until a test gives one).
std::unique_ptr<CVisuVolume> VolumeGeometry(bool oriented = true) {
    // The switch is global, so it is turned off just for the construction and turned back on at
    // once. Volumes made later in the same process are then charged as usual.
    Visualization::SetVolumeChargingOff(true);
    auto geometry = std::make_unique<CVisuVolume>();
    Visualization::SetVolumeChargingOff(false);
    geometry->SetSpacing(1.0, 1.0, 1.0);
    // The direction of the rows followed by that of the columns. Here they are the patient's x and
    // y, so a voxel step in the volume is a step of the same size along the patient's axes.
    const double orientation[6] = {1, 0, 0, 0, 1, 0};
    if (oriented)
        geometry->SetOrientation(orientation);
    return geometry;
}

// The common ground of the runs: a patterned volume of 40 x 36 x 32 voxels, an ortho manager over
// it and a series source set up for an axial cut. The slicing code reads process-wide state (type
// states, image cache, preferences, the current graphic objects), so the constructor puts that
// into a known condition and the destructor clears it up again. A test changes the source and then
// calls the tool.
class SlicingRun : public ::testing::Test {
protected:
    SlicingRun() {
        ClearTypeStates();
        // Images cached by an earlier test could otherwise be served for this test's planes, which
        // have the same places but may belong to another volume.
        SliceImageCache::Instance().Clear();
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
        // The tool gets no objects as an argument; it finds them through this source. What a test
        // adds to the fixture's document is what the overlays see.
        GraphicObjectsSource::Instance().SetGraphicObjects(set.GetDocument());
        // The extent gives the first and last voxel index on each axis, so the 40 x 36 x 32 voxels
        // become 0 to 39, 0 to 35 and 0 to 31. Positions in a range are fractions of the last
        // index.
        ortho.SetVolumeExtent({{0, 39, 0, 35, 0, 31}});
        geometry = VolumeGeometry();
        // The pipeline type and the plane id belong together: axial with plane 2 here, sagittal
        // with plane 0 and coronal with plane 1 in the tests below. A test that changes one has to
        // change the other.
        source.pipelineType = P::PL_Z;
        source.manager = &ortho;
        source.planeId = 2;
        source.volume = volume;
        // The source holds a plain pointer while the fixture keeps ownership, so a test that puts
        // in a volume of its own must keep that volume alive for the whole run.
        source.geometry = geometry.get();
    }
    ~SlicingRun() override {
        // The members go after this body has run, so an empty document replaces the fixture's own
        // before the set is destroyed.
        GraphicObjectsSource::Instance().SetGraphicObjects(VisuGraphicObjects());
        SliceImageCache::Instance().Clear();
        ClearTypeStates();
    }

    vtkSmartPointer<vtkImageData> volume = TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, Pattern);
    VisuGraphicObjectSet set;
    CutPlanesOrthoManager ortho;
    std::unique_ptr<CVisuVolume> geometry;
    Slicing::SeriesSource source;
    TestRecorders::RecordingNotification notes;
};

TEST_F(SlicingRun, OneSliceInTheMiddleIsLabelledOneAndReportsItsProgressScaled) {
    // Equal ends and no count of its own make a series of one slice.
    source.rangeStart = 0.5;
    source.rangeEnd = 0.5;
    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 3, images);
    ASSERT_EQ(images.size(), 1u);
    const Slicing::SlicingInfo& info = images[0]->GetInfo();
    EXPECT_EQ(info.GetLabel(), 1);
    // The number handed to the tool comes back unchanged in the info, independent of the label,
    // which counts slices from 1.
    EXPECT_EQ(info.GetNumber(), 3);
    EXPECT_EQ(info.GetPipelineType(), P::PL_Z);
    EXPECT_EQ(info.GetOrigin()[2], 15.5 - 0.0) << "the middle of 0..31, at the pixel's own place";
    EXPECT_EQ(info.GetMainAxis(), 2);
    EXPECT_EQ(info.GetRegion(), (std::array<int, 4>{{0, 0, 40, 36}}));
    std::vector<double> fractions;
    for (const auto& report : notes.progress) {
        EXPECT_EQ(report.second, ProgressType::PROGRESS_IMAGECREATION);
        fractions.push_back(report.first);
    }
    // One report at the start, one for the single slice and one at the end. Cutting takes up 0.92
    // of the bar, so slice 1 of 1 stands at 0.92 * 1 / 1 and the last step brings it to 1.
    ASSERT_EQ(fractions.size(), 3u);
    EXPECT_EQ(fractions[0], 0.0);
    EXPECT_DOUBLE_EQ(fractions[1], 0.92);
    EXPECT_EQ(fractions[2], 1.0);
    EXPECT_EQ(LayerNames(images[0]->GetAnnotationDocument()),
              (std::vector<std::string>{"index", "objects", "measures", "notes"}));
}

TEST_F(SlicingRun, AParallelSeriesIsTheToolkitsResliceAtTheSamePositions) {
    // The start of the range and the spacing place the slices: from 0.25 * 31 = 7.75 on they lie
    // at 7.75, 9.75, 11.75, 13.75 and 15.75. The range's end, at 23.25, does not stretch them
    // apart.
    source.rangeStart = 0.25;
    source.rangeEnd = 0.75;
    source.count = 5;
    source.spacing = 2.0;
    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 0, images);
    ASSERT_EQ(images.size(), 5u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Slicing::SlicingInfo& info = images[i]->GetInfo();
        EXPECT_EQ(info.GetLabel(), int(i) + 1);
        const double z = info.GetOrigin()[2];
        // The expected image is cut by VTK directly at the z which the slice reports about itself,
        // so image and info are checked against each other. Size, spacing and linear interpolation
        // must match the tool's, or the samples could not be compared one by one.
        auto reslice = vtkSmartPointer<vtkImageReslice>::New();
        reslice->SetInputData(volume);
        reslice->SetResliceAxesDirectionCosines(1, 0, 0, 0, 1, 0, 0, 0, 1);
        reslice->SetResliceAxesOrigin(0, 0, z);
        reslice->SetOutputDimensionality(2);
        reslice->SetOutputOrigin(0, 0, 0);
        reslice->SetOutputSpacing(1, 1, 1);
        reslice->SetOutputExtent(0, 39, 0, 35, 0, 0);
        reslice->SetInterpolationModeToLinear();
        reslice->Update();
        vtkImageData* expected = reslice->GetOutput();
        vtkImageData* sliced = images[i]->GetImage().GetImageData();
        int dimensions[3];
        sliced->GetDimensions(dimensions);
        ASSERT_EQ(dimensions[0], 40);
        ASSERT_EQ(dimensions[1], 36);
        // The largest difference of the slice is kept and checked once, rather than each of the
        // 1440 pixels. One grey value is allowed, which leaves room for rounding interpolated
        // values to whole samples.
        double largest = 0.0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 40; ++x)
                largest = std::max(largest, std::abs(sliced->GetScalarComponentAsDouble(x, y, 0, 0) -
                                                     expected->GetScalarComponentAsDouble(x, y, 0, 0)));
        EXPECT_LE(largest, 1.0) << "slice " << i << " at z " << z;
        if (i > 0) {
            EXPECT_DOUBLE_EQ(z - images[i - 1]->GetInfo().GetOrigin()[2], 2.0);
        }
    }
    EXPECT_DOUBLE_EQ(images[0]->GetInfo().GetOrigin()[2], 0.25 * 31);
}

TEST_F(SlicingRun, ARadialSeriesTurnsThePlaneAboutItsCentreByEqualSteps) {
    source.pipelineType = P::PL_X;
    source.planeId = 0;
    // In a radial series the slices share their centre and divide half a turn: 180 / 4 = 45
    // degrees a step, giving 0, 45, 90 and 135. A slice at 180 would lie in the first plane again,
    // seen from behind.
    source.radial = true;
    source.count = 4;
    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 0, images);
    ASSERT_EQ(images.size(), 4u);
    // The angles are measured from the first slice's own axis, so the test does not depend on the
    // direction in which the series starts.
    const std::array<double, 3> first = images[0]->GetInfo().GetAxisU();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Angle(first, images[i]->GetInfo().GetAxisU()), 45.0 * i, 1e-6) << i;
}

// An arch along +x at y 18 through the test volume.
class PanoramicRun : public SlicingRun {
protected:
    // Sets a curve on the panoramic manager and points the inherited source at it. The manager
    // goes in twice, once as the manager of the planes and once as the panoramic one, since the
    // source has a place for either.
    PanoramicRun() {
        pano.SetCurveCache(&cache);
        pano.SetCutToolObjects(&objects);
        pano.SetVolumeExtent({{0, 39, 0, 35, 0, 31}});
        // The two points lie 30 voxels apart in a straight line at y 18, so a fraction of the arch
        // is easy to work out: 0.2 of it is 6 voxels from the start, at x 11.
        pano.SetCurve(CutPlaneTestSupport::Curve({{5, 18}, {35, 18}}), 16.0, CutToolType::e_Arch);
        source.layoutType = LayoutType::LYT_PANORAMIC;
        source.manager = &pano;
        source.pano = &pano;
        // The way in which a series moves on. Along the arch suits cross-sections; the tests of
        // panoramic slices put in (0, 1, 0), which leads across it.
        source.direction = Vector3d(1, 0, 0);
    }

    // The manager is given the addresses of these two, so they are declared before it and are
    // destroyed after it.
    CutPlaneTestSupport::RecordingCurveCache cache;
    CutPlaneTestSupport::RecordingCutToolObjects objects;
    CutPlanesPanoManager pano;
};

TEST_F(PanoramicRun, CrossSectionsFollowTheArchFromTheStartOfTheRange) {
    ASSERT_TRUE(pano.HasCurve());
    source.pipelineType = P::PL_PATH;
    source.planeId = 1;
    // The range covers 0.4 * 30 = 12 voxels of the arch while three slices 2 apart take up 4.
    // Start and spacing therefore decide the places, as in a parallel series.
    source.rangeStart = 0.2;
    source.rangeEnd = 0.6;
    source.count = 3;
    source.spacing = 2.0;
    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 0, images);
    ASSERT_EQ(images.size(), 3u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Slicing::SlicingInfo& info = images[i]->GetInfo();
        EXPECT_EQ(info.GetLabel(), int(i) + 1);
        EXPECT_EQ(info.GetTag(), CutToolType::e_Arch) << "the panoramic manager's kind";
        EXPECT_EQ(info.GetPanoCodes(), (std::array<int, 2>{{7, 5}})) << "an arch drawn left to right";
        // The arch runs along x, so the image's horizontal axis must lie along y. Its sign is left
        // open.
        EXPECT_NEAR(std::abs(info.GetAxisU()[1]), 1.0, 1e-9) << "across the arch";
        if (i > 0) {
            // The places come from samples of a curve, hence a wider tolerance than for the axes.
            EXPECT_NEAR(info.GetOrigin()[0] - images[i - 1]->GetInfo().GetOrigin()[0], 2.0, 1e-3)
                << "one slice spacing further along the arch";
        }
    }
}

// A cross-section of the arch says on which side of its images the cheek lies as its view mirrors it:
// the view's side whichever way the curve runs (8 the right, 7 the left), the way the curve runs (7,
// left to right) when the view says none; a radial series says nothing. The image the view shows,
// taken as a snapshot takes it, says the same.
TEST_F(PanoramicRun, ACrossSectionSaysOnWhichSideOfItTheViewShowsTheCheek) {
    source.pipelineType = P::PL_PATH;
    source.planeId = 1;
    source.rangeStart = 0.4;
    source.rangeEnd = 0.6;
    source.count = 1;
    // Side 0 and side 1 give the same codes on this curve, so it is the case of side 2 that shows
    // the view's side winning over the way the curve runs. The last case repeats side 2 as a
    // radial series, which drops both codes to 0.
    const struct {
        int archSide;
        bool radial;
        std::array<int, 2> codes;
    } cases[] = {{0, false, {{7, 5}}}, {1, false, {{7, 5}}}, {2, false, {{8, 5}}}, {2, true, {{0, 0}}}};
    for (const auto& c : cases) {
        source.archSide = c.archSide;
        source.radial = c.radial;
        Slicing::SlicingDataList images;
        SlicingTool::SliceSeries(source, 0, images);
        ASSERT_FALSE(images.empty());
        EXPECT_EQ(images[0]->GetInfo().GetPanoCodes(), c.codes) << "the view's side " << c.archSide
                                                                << (c.radial ? ", radial" : "");
    }

    // The second half goes through a view instead of a series source. The list's item receives its
    // slicer and image by hand, which takes the place of a view that has been drawn.
    View2DList path(View2DList::PathKind, true, true, nullptr);
    path.SetCutPlanesManager(&pano);
    path.SetPlaneId(1);
    CutPlaneSlicer slicer;
    // The plane and the input must be set before the output is asked for, since the image is cut
    // from them.
    slicer.SetPlane(pano.GetPlane(1));
    slicer.SetInput(volume);
    path.GetItem(0)->SetSlicer(&slicer);
    path.GetItem(0)->SetImage(slicer.GetOutput());
    FakeView2D view(VisuViewInfo(P::PL_PATH, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1), nullptr);
    view.list = &path;
    // Side 2 comes before side 1 on the same list, so the second pass also shows that the side is
    // read anew at each call and not kept from the first.
    for (const int side : {2, 1}) {
        path.SetArchSide(side);
        Slicing::SlicingDataList images;
        SlicingTool::CreateViewImages(view.GetViewInfo(), {}, 0, {}, false, images);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->GetInfo().GetPanoCodes(), (std::array<int, 2>{{side == 1 ? 7 : 8, 5}}))
            << "the view's own image, its side " << side;
        EXPECT_EQ(SlicingTool::ReadSeries(view.GetViewInfo()).archSide, side) << "the view's series";
    }
}

TEST_F(PanoramicRun, PanoramicSlicesAreAllAsLargeAsTheLargestWithTheirImageInTheMiddle) {
    // The three slices lie 4 apart across the arch, all of them parallel to its curve.
    source.pipelineType = P::PL_PANO;
    source.planeId = 0;
    source.rangeStart = 0.0;
    source.rangeEnd = 1.0;
    source.count = 3;
    source.spacing = 4.0;
    source.direction = Vector3d(0, 1, 0);
    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 0, images);
    ASSERT_EQ(images.size(), 3u);
    // The first image's size serves as the measure for the rest. The region must equal the whole
    // frame too, so a reader of an image sees the full common size and not just the part that
    // holds samples.
    int dimensions[3];
    images[0]->GetImage().GetImageData()->GetDimensions(dimensions);
    for (const auto& image : images) {
        int own[3];
        image->GetImage().GetImageData()->GetDimensions(own);
        EXPECT_EQ(own[0], dimensions[0]);
        EXPECT_EQ(own[1], dimensions[1]);
        EXPECT_EQ(image->GetInfo().GetRegion(), (std::array<int, 4>{{0, 0, dimensions[0], dimensions[1]}}));
    }
    EXPECT_EQ(images[2]->GetInfo().GetLabel(), 3);
}

TEST_F(PanoramicRun, CrossSectionsNearTheEndOfTheArchAreNumberedAsFarAsTheCurveGoes) {
    View2DList path(View2DList::PathKind, true, true, nullptr);
    path.SetCutPlanesManager(&pano);
    path.SetPlaneId(1);
    // With five images the view cuts at the current sample plus -4, -2, 0, 2 and 4.
    path.SetSliceSpacing(2.0);
    VisuViewInfo info(P::PL_PATH, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    info.SetSplitFormat(LayoutFormat::LYT_FMT_1x5);
    FakeView2D view(info, nullptr);
    view.list = &path;
    // The axial view comes last in the list below, so the number of images it shows has no effect
    // on the answers.
    const VisuViewInfo axial(P::PL_Z, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);

    // The five cross-sections about the current one lie on the curve: the axial view's numbers follow.
    pano.SetCrossSectionSample(10);
    // Samples 6, 8, 10, 12 and 14 of 0 to 30 are all on the curve. They take the numbers 1 to 5,
    // so the next view starts at 6.
    ASSERT_EQ(pano.GetCrossSectionIndex(), 10);
    Slicing::FirstNumbers numbers;
    SlicingTool::NumberViewSlices({view.GetViewInfo(), axial}, numbers);
    EXPECT_EQ(numbers[P::PL_PATH], 1);
    EXPECT_EQ(numbers[P::PL_Z], 6);
    // At the curve's start only those from its first sample on count.
    pano.SetCrossSectionSample(1);
    ASSERT_EQ(pano.GetCrossSectionIndex(), 1);
    // Emptied so that the earlier answers cannot pass for new ones.
    numbers.clear();
    SlicingTool::NumberViewSlices({view.GetViewInfo(), axial}, numbers);
    // Around sample 1 the places are -3, -1, 1, 3 and 5. The two before the start of the curve
    // take no number, so three are counted and the axial view begins at 4.
    EXPECT_EQ(numbers[P::PL_Z], 4) << "1, 3, 5 of -3 .. 5";
}

TEST_F(PanoramicRun, AnAxialLocalizerShowsTheCrossSectionsOnTheArchAndThePanoramicSlicesCurves) {
    Visualization::Core::CutPlane axialPlane;
    axialPlane.SetOrigin(Vector3d(0, 0, 16));
    axialPlane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    axialPlane.SetSize(39, 35);
    CutPlaneSlicer axial;
    axial.SetPlane(&axialPlane);
    axial.SetInput(volume);
    Slicing::SlicingInfo info;
    // The flag marks the image as a localizer, which makes the overlay show where the slices of
    // the other views lie.
    info.GetRecord().Flag = true;
    info.GetRecord().PipelineType = P::PL_Z;
    info.GetRecord().Region = {{0, 0, 40, 36}};
    Slicing::OverlayRequest request;
    request.view = VisuViewInfo(P::PL_Z, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    // The request carries the address of the slicer on the stack. It is used again for the later
    // overlays of this test, with the other views exchanged in between.
    request.slicer = &axial;

    View2DList path(View2DList::PathKind, true, true, nullptr);
    path.SetCutPlanesManager(&pano);
    path.SetPlaneId(1);
    path.SetRangeStart(0.2);
    path.SetRangeEnd(0.6);
    path.SetRangeCount(3, false);
    path.SetSliceSpacing(2.0);
    path.SetLinkedView(&path, 0);
    FakeView2D pathView(VisuViewInfo(P::PL_PATH, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1), nullptr);
    pathView.list = &path;
    request.others = {pathView.GetViewInfo()};
    Visualization::Entities::VisuPolyDataCollection outlines;
    std::vector<Slicing::SliceGridDescription> grids;
    // The overlay comes back as text and the grids are read out of that text. The test thus sees
    // what a reader of the stored overlay would see, not the objects it was made from.
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].gridType, Slicing::SliceGridDescription::Curved);
    EXPECT_EQ(grids[0].firstNumber, 1);
    // The cross-sections stand upright on the axial image, so each shows as one point of a curve
    // grid. Their distance is compared without sign, as the points may run either way along the
    // arch.
    ASSERT_EQ(grids[0].points.size(), 3u) << "one point a cross-section";
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(grids[0].points[k].y, 18.0, 1e-3) << "on the arch";
        if (k > 0) {
            EXPECT_NEAR(std::abs(grids[0].points[k].x - grids[0].points[k - 1].x), 2.0, 1e-3);
        }
    }

    // A capture draws nothing while the panoramic manager is off.
    pano.SetEnabled(false);
    // The list held one grid before this call, so finding it empty also shows that ReadGrids
    // replaces the contents of its argument. The manager is turned on again afterwards because the
    // rest of the test needs its curve.
    request.layoutCapture = true;
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    EXPECT_TRUE(grids.empty());
    pano.SetEnabled(true);
    request.layoutCapture = false;

    View2DList panoramic(View2DList::PanoramicKind, true, true, nullptr);
    panoramic.SetCutPlanesManager(&pano);
    panoramic.SetPlaneId(0);
    panoramic.SetRangeStart(0.0);
    panoramic.SetRangeEnd(1.0);
    panoramic.SetRangeCount(3, false);
    panoramic.SetLinkedView(&panoramic, 0);
    FakeView2D panoramicView(VisuViewInfo(P::PL_PANO, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1), nullptr);
    panoramicView.list = &panoramic;
    request.others = {panoramicView.GetViewInfo()};
    const std::string text = Slicing::CreateOverlay(request, info, outlines);
    // Three panoramic slices are in the series but the middle one is not drawn: 2 curves and 2
    // numbers on each make 6 objects.
    EXPECT_EQ(ObjectsIn(text, "grids"), 2u + 4u)
        << "the first and last slices' curves with their numbers at both ends";
    pugi::xml_document written;
    written.load_string(text.c_str());
    // The number of the last slice, once at either end of its curve.
    EXPECT_EQ(written.select_nodes("//Layer[@name='grids']//GraphicObject[@type='text'][@value='3']").size(),
              2u);
}

TEST_F(PanoramicRun, ACrossSectionLocalizerShowsTheAxialSlicesOfASecondSeriesUpItsMiddle) {
    // Here the localizer is the cross-section through the arch itself, and the series shown on it
    // come from the axial and then the panoramic view.
    CutPlaneSlicer crossSection;
    crossSection.SetPlane(&pano.GetCrossSectionPlane());
    crossSection.SetInput(volume);
    ASSERT_NE(crossSection.GetOutput(), nullptr);
    Slicing::SlicingInfo info;
    info.GetRecord().Flag = true;
    info.GetRecord().PipelineType = P::PL_PATH;
    // The size is taken from the slicer because it follows from the manager's surface; the region
    // must cover the whole image for the positions below to hold.
    info.GetRecord().Region = {{0, 0, crossSection.GetImageWidth(), crossSection.GetImageHeight()}};
    Slicing::OverlayRequest request;
    request.view = VisuViewInfo(P::PL_PATH, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    request.slicer = &crossSection;

    View2DList axial(View2DList::PanoramicAxialKind, true, true, nullptr);
    axial.SetCutPlanesManager(&pano);
    axial.SetPlaneId(2);
    axial.SetSliceSpacing(2.0);
    VisuViewInfo axialInfo(P::PL_Z, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    // Three images 2 apart about the current axial plane: one below it, the plane itself and one
    // above.
    axialInfo.SetSplitFormat(LayoutFormat::LYT_FMT_1x3);
    FakeView2D axialView(axialInfo, nullptr);
    axialView.list = &axial;
    request.others = {axialView.GetViewInfo()};
    Visualization::Entities::VisuPolyDataCollection outlines;
    std::vector<Slicing::SliceGridDescription> grids;
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].count, 3);
    EXPECT_DOUBLE_EQ(grids[0].spacing, 2.0) << "an upright cross-section";
    const Slicing::OrientedGridParameters& placed = grids[0].GetOrientedParameters();
    EXPECT_EQ(placed.position.x, 0.0) << "up the cross-section's vertical line through its corner";
    // The lowest of the three slices lies one spacing under the axial plane. Taking off the z of
    // the cross-section's origin turns that into a height in the image.
    const double below = pano.GetPlane(2)->GetOrigin().z - 2.0 - pano.GetCrossSectionPlane().GetOrigin().z;
    // The grid may start at the lowest slice or at the highest, two spacings or 4 above it. Adding
    // 0.5 and taking the floor rounds to a whole pixel, as the written position is one.
    EXPECT_TRUE(placed.position.y == std::floor(below + 0.5) ||
                placed.position.y == std::floor(below + 4.0 + 0.5))
        << placed.position.y;
    EXPECT_EQ(placed.direction.x, 0.0);
    EXPECT_EQ(std::abs(placed.direction.y), 1.0);
    EXPECT_EQ(placed.orientation.x, 1.0);

    // The axial series that the cross-sections were cut with (the first linked list) is not drawn.
    axial.SetLinkedView(&axial, 0);
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    EXPECT_TRUE(grids.empty());

    // The panoramic slices a quarter of the cross-section's width on either side of the arch: a scale across
    // it, laid along its bottom edge.
    View2DList panoramic(View2DList::PanoramicKind, true, true, nullptr);
    panoramic.SetCutPlanesManager(&pano);
    panoramic.SetPlaneId(0);
    panoramic.SetRangeStart(0.25);
    panoramic.SetRangeEnd(0.75);
    // The range from 0.25 to 0.75 is taken of the cross-section's width, which puts the outermost
    // slices a quarter of it in from either side.
    panoramic.SetRangeCount(3, false);
    panoramic.SetLinkedView(&panoramic, 0);
    FakeView2D panoramicView(VisuViewInfo(P::PL_PANO, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1), nullptr);
    panoramicView.list = &panoramic;
    request.others = {panoramicView.GetViewInfo()};
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    ASSERT_EQ(grids.size(), 1u);
    const double width = pano.GetCrossSectionPlane().GetWidth();
    const Slicing::OrientedGridParameters& across = grids[0].GetOrientedParameters();
    // Either end may be the start again. For a width of 16, say, the start would be at pixel 4 or
    // at pixel 12.
    EXPECT_TRUE(across.position.x == std::floor(width / 4.0 + 0.5) ||
                across.position.x == std::floor(width * 0.75 + 0.5))
        << across.position.x << " of " << width;
    // The position's height is half the image's height cut to whole pixels, since the grid's lines
    // extend to both sides of it.
    EXPECT_EQ(across.position.y, int(pano.GetCrossSectionPlane().GetHeight()) / 2);
    EXPECT_EQ(std::abs(across.direction.x), 1.0);
    EXPECT_EQ(across.orientation.y, -1.0);
}

TEST_F(PanoramicRun, APanoramicLocalizerShowsTheAxialSlicesUpItAndTheCrossSectionsAlongIt) {
    // The surface, its VTK geometry and the slice manager are each built from the ones before, so
    // this order of declaration also lets them be destroyed in reverse.
    const Visualization::Core::CurvedSurfaceRef surface = pano.GetCurvedSurfaceRef();
    Visualization::Core::CurvedSurfaceToVtkRef geometry{surface};
    CurvedCutSlicesManager panoramic{surface, geometry};
    panoramic.SetVolume(volume);
    // Asking for the image comes first because its size is needed for the region. The same pointer
    // is put into the view's list at the end of the test.
    vtkImageData* image = panoramic.GetPanoramicImage(0, false);
    ASSERT_NE(image, nullptr);
    int dimensions[3];
    image->GetDimensions(dimensions);
    Slicing::SlicingInfo info;
    info.GetRecord().Flag = true;
    info.GetRecord().PipelineType = P::PL_PANO;
    info.GetRecord().Region = {{0, 0, dimensions[0], dimensions[1]}};
    Slicing::OverlayRequest request;
    request.view = VisuViewInfo(P::PL_PANO, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    request.slicer = &panoramic;
    Visualization::Entities::VisuPolyDataCollection outlines;
    std::vector<Slicing::SliceGridDescription> grids;

    View2DList axial(View2DList::PanoramicAxialKind, true, true, nullptr);
    axial.SetCutPlanesManager(&pano);
    axial.SetPlaneId(2);
    axial.SetSliceSpacing(2.0);
    VisuViewInfo axialInfo(P::PL_Z, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    axialInfo.SetSplitFormat(LayoutFormat::LYT_FMT_1x3);
    FakeView2D axialView(axialInfo, nullptr);
    axialView.list = &axial;
    request.others = {axialView.GetViewInfo()};
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].count, 3);
    // The unrolled image has a column for each sample of the curve, so lines as long as the number
    // of samples reach from one side to the other.
    EXPECT_EQ(grids[0].extent, pano.GetCurvedSurface().GetBaseCurve().GetNumberOfSamples())
        << "across the image";
    const Slicing::OrientedGridParameters& up = grids[0].GetOrientedParameters();
    // Lines that are as long as the image is wide and centred on half that length cover it
    // exactly.
    EXPECT_EQ(up.position.x, int(grids[0].extent) / 2) << "laid along the image's edge";
    EXPECT_EQ(up.direction.x, 0.0);
    EXPECT_EQ(std::abs(up.direction.y), 1.0);
    EXPECT_EQ(up.orientation.x, 1.0);

    View2DList path(View2DList::PathKind, true, true, nullptr);
    path.SetCutPlanesManager(&pano);
    path.SetPlaneId(1);
    // Three cross-sections two samples apart from sample 6 of 0 .. 30.
    path.SetRangeStart(0.2);
    // Sample 10 of 30, written as a fraction. With the start at 0.2 * 30 = 6 and a spacing of 2,
    // the three slices are at 6, 8 and 10.
    path.SetRangeEnd(10.0 / 30.0);
    path.SetRangeCount(3, false);
    path.SetSliceSpacing(2.0);
    path.SetLinkedView(&path, 0);
    FakeView2D pathView(VisuViewInfo(P::PL_PATH, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1), nullptr);
    pathView.list = &path;
    request.others = {pathView.GetViewInfo()};
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].count, 3);
    EXPECT_NEAR(grids[0].spacing, 2.0, 1e-3) << "two samples along the unrolled curve";
    const Slicing::OrientedGridParameters& along = grids[0].GetOrientedParameters();
    EXPECT_EQ(std::abs(along.direction.x), 1.0);
    EXPECT_EQ(along.orientation.y, -1.0) << "upright cross-sections";
    double minimum = 0.0;
    double maximum = 0.0;
    // The fractions of the list are turned into places on the curve with the manager's own range,
    // so the expectation does not rest on where that range begins.
    pano.GetPlaneRange(1, minimum, maximum);
    const double first = minimum + (maximum - minimum) * 0.2;
    const double last = minimum + (maximum - minimum) * (10.0 / 30.0);
    // One pixel of room is left because the stored position is rounded, and either end of the
    // series may be the start.
    EXPECT_TRUE(std::abs(along.position.x - first) <= 1.0 || std::abs(along.position.x - last) <= 1.0)
        << along.position.x << " at the series' start";

    // The panoramic view's image taken as a localizer carries the same grids.
    View2DList panoramicList(View2DList::PanoramicKind, true, true, nullptr);
    panoramicList.SetCutPlanesManager(&pano);
    // The item gets the panoramic manager as its slicer and the image made above, as a drawn view
    // would have them.
    panoramicList.GetItem(0)->SetSlicer(&panoramic);
    panoramicList.GetItem(0)->SetImage(image);
    FakeView2D panoramicView(VisuViewInfo(P::PL_PANO, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1), nullptr);
    panoramicView.list = &panoramicList;
    Slicing::SlicingDataList localizers;
    // Both views are passed at once, and each adds one grid to the same overlay.
    SlicingTool::CreateViewImage(panoramicView.GetViewInfo(),
                                 {axialView.GetViewInfo(), pathView.GetViewInfo()}, 0, localizers);
    ASSERT_EQ(localizers.size(), 1u);
    Slicing::ReadGrids(localizers[0]->GetAnnotationDocument(), grids);
    EXPECT_EQ(grids.size(), 2u);
}

TEST_F(PanoramicRun, AnImplantSeriesCutsAboutEachShownImplantNumberedOn) {
    ASSERT_TRUE(pano.HasCurve());

    // The importer answers the request for the implant's parts, so the implants can be added
    // without a real source of models.
    GraphicObjectsTesting::FakeDataImporter importer;
    importer.ServeImplantParts({0});
    Visualization::ImplantDescription model;
    model.info.modelName = "implant";
    model.info.length = 10.0;
    model.info.diameter = 4.0;
    model.info.apicalDiameter = 4.0;
    std::vector<int> ids;
    // The matrices are written row by row with the shift in the fourth column. The implants stand
    // on the arch at y 18 and z 16, 5, 15 and 25 voxels from its start.
    for (const double x : {10.0, 20.0, 30.0})
        ids.push_back(set.AddImplant(model, {{1, 0, 0, x, 0, 1, 0, 18, 0, 0, 1, 16, 0, 0, 0, 1}}, &importer));
    // Two states decide whether an implant is shown, that of its kind and its own. The kind is
    // turned on, then the middle implant is turned off by itself.
    KindTypeState(GraphicObjectKind::Implant).SetVisible(true);
    for (const int id : ids)
        set.SetObjectVisible(id, id != ids[1]);
    set.GetDocument().GetObjectById(ids[1])->GetState().SetSelected(false);

    source.pipelineType = P::PL_PATH;
    source.planeId = 1;
    source.centreAtImplant = true;
    // Two slices about each implant, and two implants shown, make the four images expected.
    source.count = 2;
    source.spacing = 1.0;
    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 0, images);
    ASSERT_EQ(images.size(), 4u);
    std::vector<int> labels;
    std::vector<unsigned> bases;
    for (const auto& image : images) {
        labels.push_back(image->GetInfo().GetLabel());
        bases.push_back(image->GetInfo().GetNumberBase());
    }
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 3, 4}));
    // The base is the number of images cut for the implants before: 0 for the first pair and 2 for
    // the second. The labels run on over both.
    EXPECT_EQ(bases, (std::vector<unsigned>{0, 0, 2, 2}));
    // Progress counts every implant of the collection, shown or not: six slices in all.
    std::vector<double> fractions;
    for (const auto& report : notes.progress)
        fractions.push_back(report.first);
    // The start, four slices and the end make six reports. The hidden implant in the middle still
    // takes up steps 3 and 4 of 6, so the slices report steps 1, 2, 5 and 6; the fourth one
    // therefore stands at the full 0.92.
    ASSERT_EQ(fractions.size(), 6u);
    EXPECT_DOUBLE_EQ(fractions[1], 0.92 * 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(fractions[4], 0.92 * 6.0 / 6.0);
}

TEST_F(SlicingRun, ASlicesObjectsDocumentHoldsItsMeasuresInTheImageItsOverlayAndItsGrid) {
    KindTypeState(GraphicObjectKind::Measure2D).SetVisible(true);
    // The last argument is the place of the image in its view. The two measures have the same
    // points and differ in this place alone, so the place decides which of them is taken over.
    Measure2D shown = Measure2D::Create(Measure2D::Segment, P::PL_Z, 0);
    shown.AddPoint(Vector3d(10, 10, 0));
    shown.AddPoint(Vector3d(30, 10, 0));
    shown.GetState().SetVisible(true);
    Measure2D elsewhere = Measure2D::Create(Measure2D::Segment, P::PL_Z, 1);
    elsewhere.AddPoint(Vector3d(10, 10, 0));
    elsewhere.AddPoint(Vector3d(30, 10, 0));
    elsewhere.GetState().SetVisible(true);
    set.GetDocument().GetMeasures2D().Add(shown);
    set.GetDocument().GetMeasures2D().Add(elsewhere);

    Slicing::SlicingDataList images;
    SlicingTool::SliceSeries(source, 0, images);
    ASSERT_FALSE(images.empty());
    Slicing::SlicingData& image = *images[0];
    // The region is changed after slicing and before the document is asked for, which works
    // because the document is built on request. Points are moved by its corner: (10, 10) less (5,
    // 3) gives (5, 7).
    image.GetInfo().GetRecord().Region = {{5, 3, 30, 30}};
    VisuGraphicObjects read;
    read.Read(image.GetObjectsDocument(true));
    ASSERT_EQ(read.GetMeasures2D().GetCount(), 1u) << "the measures drawn at the image's place only";
    const Measure2D copy = read.GetMeasures2D().GetAt(0);
    // The measure in the document is a copy with an id of its own, so changing it there cannot be
    // mistaken for changing the source.
    EXPECT_NE(copy.GetId(), shown.GetId());
    EXPECT_EQ(copy.GetPoints()[0].x, 5.0) << "moved into the image";
    EXPECT_EQ(copy.GetPoints()[0].y, 7.0);
    EXPECT_EQ(shown.GetPoints()[0].x, 10.0) << "the source stays";
    ASSERT_EQ(read.GetCollection(GraphicObjectKind::Overlay).GetCount(), 1u);
    EXPECT_EQ(read.GetCollection(GraphicObjectKind::Grid).GetCount(), 0u) << "no scale in a slice's layers";
    EXPECT_FALSE(image.GetDescription().hasGrid);

    // A localizer's layers with a grid.
    image.GetOverlay().SetText(
        "<?xml version=\"1.0\"?><Layers version=\"1.1\"><Layer id=\"4\" name=\"grids\" treatmentfree=\"0\">"
        "<GraphicObjects><GraphicObject version=\"1\" type=\"gridorient\" unit=\"pixel\" color=\"#0a141eff\" "
        "tickstart=\"1\" tickcount=\"3\" /></GraphicObjects></Layer></Layers>");
    // Whether the image has a grid is told from the overlay text, so replacing the text is enough
    // to change the answer.
    EXPECT_TRUE(image.GetDescription().hasGrid);
    VisuGraphicObjects without;
    // Without the objects the measures are left out, while the overlay and the grid, which come
    // from the overlay text, stay in.
    without.Read(image.GetObjectsDocument(false));
    EXPECT_EQ(without.GetMeasures2D().GetCount(), 0u);
    EXPECT_EQ(without.GetCollection(GraphicObjectKind::Overlay).GetCount(), 1u);
    ASSERT_EQ(without.GetCollection(GraphicObjectKind::Grid).GetCount(), 1u);
    // The pipeline type is not in the grid's text; it comes from the image that carries it.
    EXPECT_EQ(GridCollection(without.GetCollection(GraphicObjectKind::Grid)).GetAt(0).GetPipelineType(),
              P::PL_Z);
}

TEST_F(SlicingRun, AViewOfFiveImagesGivesFiveImagesAtOffsetsAboutItsCentreNumberedFromItsFirstNumber) {
    View2DList axial(View2DList::AxialKind, false, true, nullptr);
    axial.SetLayout(1, 5, 5);
    ASSERT_EQ(axial.GetItemCount(), 5);
    // Made at their full number at once. The slicers and the list's items are given the addresses
    // of these elements, which therefore must not move.
    std::deque<Visualization::Core::CutPlane> planes(5);
    std::deque<CutPlaneSlicer> slicers(5);
    for (int k = 0; k < 5; ++k) {
        // The five planes lie at z 10 to 14, so the items hold different images.
        planes[k].SetOrigin(Vector3d(0, 0, 10 + k));
        planes[k].SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        planes[k].SetSize(39, 35);
        slicers[k].SetPlane(&planes[k]);
        slicers[k].SetInput(volume);
        axial.GetItem(k)->SetSlicer(&slicers[k]);
        axial.GetItem(k)->SetImage(slicers[k].GetOutput());
    }
    // The centre image zoomed in: its view shows 20 x 20 pixels about (20, 18).
    vtkRenderer* renderer = axial.GetItemFromCenter(0)->GetBaseRenderer();
    ASSERT_NE(renderer, nullptr);
    renderer->GetActiveCamera()->ParallelProjectionOn();
    // For a parallel camera VTK's scale is half the height shown. A scale of 10 about (20, 18)
    // shows y from 8 to 28 and, in a square view, x from 10 to 30.
    renderer->GetActiveCamera()->SetParallelScale(10.0);
    renderer->GetActiveCamera()->SetFocalPoint(20.0, 18.0, 0.0);
    VisuViewInfo info(P::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
    info.SetSplitFormat(LayoutFormat::LYT_FMT_1x5);
    FakeView2D view(info, nullptr);
    view.list = &axial;

    Slicing::SlicingDataList images;
    // The arguments are the view's number 2, the first number 6 for axial slices and the capture's
    // flag. The labels run from that first number, 6 to 10.
    SlicingTool::CreateViewImages(view.GetViewInfo(), {}, 2, {{P::PL_Z, 6}}, true, images);
    ASSERT_EQ(images.size(), 5u);
    std::vector<int> offsets;
    std::vector<int> labels;
    for (const auto& image : images) {
        offsets.push_back(image->GetInfo().GetCentreOffset());
        labels.push_back(image->GetInfo().GetLabel());
        EXPECT_EQ(image->GetInfo().GetNumber(), 2);
        // A capture is no localizer, unlike the image taken below.
        EXPECT_FALSE(image->GetInfo().GetFlag());
    }
    EXPECT_EQ(offsets, (std::vector<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(labels, (std::vector<int>{6, 7, 8, 9, 10}));
    // The middle image is cut down to what its zoomed view shows. The others have views that were
    // not zoomed and keep the whole 40 x 36 pixels.
    EXPECT_EQ(images[2]->GetInfo().GetRegion(), (std::array<int, 4>{{10, 8, 20, 20}}))
        << "the part its view shows";
    EXPECT_EQ(images[0]->GetInfo().GetRegion(), (std::array<int, 4>{{0, 0, 40, 36}}));
    // The capture carries the index and ruler layers; the localizer further down has a layer for
    // grids in their stead.
    EXPECT_EQ(LayerNames(images[0]->GetAnnotationDocument()),
              (std::vector<std::string>{"index", "ruler", "objects", "measures", "notes"}))
        << "a capture of a view of several images";

    images.clear();
    // From the same view of five images the localizer takes the centre one alone. It is labelled
    // 1, as no first numbers are passed here.
    SlicingTool::CreateViewImage(view.GetViewInfo(), {}, 1, images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0]->GetInfo().GetFlag()) << "a localizer";
    EXPECT_EQ(images[0]->GetInfo().GetLabel(), 1);
    EXPECT_EQ(images[0]->GetInfo().GetCentreOffset(), 0);
    EXPECT_TRUE(images[0]->GetDescription().mainImage);
    EXPECT_EQ(LayerNames(images[0]->GetAnnotationDocument()),
              (std::vector<std::string>{"grids", "objects", "measures", "notes"}));
}

// An axial view showing one image: the test volume's slice at z 12.
struct OneAxialImage {
    // Hands the addresses of its own members to the slicer, the list and the view. An object has
    // to stay where it was built, as a copy would still point into the first one.
    explicit OneAxialImage(vtkImageData* volume) {
        plane.SetOrigin(Vector3d(0, 0, 12));
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        plane.SetSize(39, 35);
        // Plane and input go in before the output is taken, because GetOutput cuts the image from
        // them.
        slicer.SetPlane(&plane);
        slicer.SetInput(volume);
        axial.GetItem(0)->SetSlicer(&slicer);
        axial.GetItem(0)->SetImage(slicer.GetOutput());
        view.list = &axial;
    }
    View2DList axial{View2DList::AxialKind, false, true, nullptr};
    Visualization::Core::CutPlane plane;
    CutPlaneSlicer slicer;
    FakeView2D view{VisuViewInfo(P::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1), nullptr};
};

TEST_F(SlicingRun, TheCutPlanesCaptureAViewNumberedAfterTheViewsPreparedBeforeIt) {
    OneAxialImage shown(volume);
    FakeView2D& view = shown.view;
    // These two views have no list or window behind them. They are there to take their places in
    // the layout's order.
    const VisuViewInfo sagittal(P::PL_X, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
    const VisuViewInfo volumeView(P::PL_3D, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);

    ILayoutCutPlanes& cutPlanes = CutPlanes::Instance();
    // Gives the views their places and first numbers in the order of the list. RenderView below
    // relies on it, so the call has to come first and must include the view that is rendered.
    cutPlanes.PrepareSlicing({volumeView, sagittal, view.GetViewInfo()});
    const ILayoutCutPlanes::SlicedImages images = cutPlanes.RenderView(view.GetViewInfo(), {sagittal});
    ASSERT_EQ(images.size(), 1u);
    const ILayoutCutPlanes::SlicedImage::Description description = images[0]->GetDescription();
    EXPECT_EQ(description.viewType, P::PL_Z);
    // Places are counted from 0, so the third view has number 2.
    EXPECT_EQ(description.number, 2) << "the third view of the layout";
    // The 3D view takes no slice number and the sagittal view takes one, so the axial image is the
    // second slice. The cast to a reference throws if the image is of another type.
    EXPECT_EQ(dynamic_cast<Slicing::SlicingData&>(*images[0]).GetInfo().GetLabel(), 2)
        << "numbered after the sagittal view's one image";
    EXPECT_FALSE(description.mainImage);
    // A 3D view with nothing to render it gives an empty list and no failure.
    EXPECT_TRUE(cutPlanes.RenderView(volumeView, {}).empty());
}

TEST(SlicingViews, A3DViewGivesTheImageItRendersAtItsWindowsSizeWithoutOverlay) {
    FakeView3D view(VisuViewInfo(P::PL_3D, LayoutType::LYT_3DACS, false, 0, 0, 1, 1), nullptr);
    // The window's size decides the size of the rendered image, so it has to be set before the
    // call.
    view.GetViewInfo().SetWindowWidth(30);
    view.GetViewInfo().SetWindowHeight(20);
    Slicing::SlicingDataList images;
    SlicingTool::CreateViewImages(view.GetViewInfo(), {}, 3, {}, true, images);
    ASSERT_EQ(images.size(), 1u);
    const Slicing::SlicingInfo& info = images[0]->GetInfo();
    EXPECT_EQ(info.GetRegion(), (std::array<int, 4>{{0, 0, 30, 20}}));
    EXPECT_EQ(info.GetNumber(), 3);
    EXPECT_EQ(info.GetMode(), 2);
    // A rendered scene has no pixel spacing along the patient. Factor and spacing are both -1, a
    // value that no length can have.
    EXPECT_EQ(info.GetFactor(), -1.0);
    EXPECT_EQ(info.GetSpacing()[0], -1.0);
    EXPECT_TRUE(images[0]->GetAnnotationDocument().empty());

    // A width of 0 is taken as nothing to show: the list stays empty and nothing is thrown.
    view.GetViewInfo().SetWindowWidth(0);
    images.clear();
    SlicingTool::CreateViewImages(view.GetViewInfo(), {}, 3, {}, true, images);
    EXPECT_TRUE(images.empty()) << "a view that renders nothing";
}

TEST(SlicingViews, AViewOfFiveImagesIsTakenAtOffsetsAboutItsCentre) {
    EXPECT_EQ(SlicingTool::ImageOffsets(5), (std::vector<int>{-2, -1, 0, 1, 2}));
    // The offsets start at minus half the count, rounded down. With an even count one image more
    // lies before the centre than after it: 4 / 2 = 2 gives -2 to 1.
    EXPECT_EQ(SlicingTool::ImageOffsets(4), (std::vector<int>{-2, -1, 0, 1}));
    EXPECT_EQ(SlicingTool::ImageOffsets(1), (std::vector<int>{0}));
    EXPECT_EQ(SlicingTool::ImageOffsets(-1), (std::vector<int>{0})) << "a list view shows one image";
    // This view has no list behind it, so there is no series to read. The tool throws instead of
    // returning without images.
    VisuViewInfo view(P::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
    Slicing::SlicingDataList images;
    EXPECT_THROW(SlicingTool::CreateSlices(view, 0, images), Visualization::VisuNullPointerException)
        << "a view without list";
}

// Where the patient's middle (x = 0 of the patient) lies in the 40 voxels of the test volume across x,
// by its image position: the volume wholly on the patient's right (x < 0), wholly on the left, or the
// middle at voxel 20.
struct Side {
    // Named in the trace, so a failing case can be told from the others of the loop.
    const char* what;
    double positionX;
    // What ImageLaterality answers for a slice across the whole volume.
    int code;
};
// With a spacing of 1 voxel x lies at the position plus x. From -60 the volume reaches -21 and
// stays below 0, from 5 it reaches 44 and stays above. From -20 it reaches 19 with the middle at
// voxel 20, so neither side prevails and the code is 0.
const Side Sides[] = {
    {"wholly on the right", -60.0, 1}, {"wholly on the left", 5.0, 16}, {"across the middle", -20.0, 0}};

void PlaceVolume(CVisuVolume& volume, double positionX) {
    // The side depends on x alone; the y and z here are arbitrary and show that a shift along them
    // changes nothing.
    const double position[3] = {positionX, -10.0, 3.0};
    volume.SetImagePosition(position);
}

// The side of a rectangle of the world (voxel units of the test volume, spacing 1 and the patient's
// axes) as ImageLaterality tells it of the patient's middle plane at world x = -positionX.
int SideOf(const Vector3d& corner, const Vector3d& edge1, const Vector3d& edge2, double positionX) {
    // Works out the expected side without the slicing tool, from the corner and the two edges of
    // the rectangle. The plane's point is the patient's zero turned back into voxels: a position
    // of -20 puts it at x 20. Its normal points along +x, which is what tells one side from the
    // other.
    const double origin[3] = {corner.x, corner.y, corner.z};
    const double first[3] = {edge1.x, edge1.y, edge1.z};
    const double second[3] = {edge2.x, edge2.y, edge2.z};
    const double middle[3] = {-positionX, 0.0, 0.0};
    const double normal[3] = {1.0, 0.0, 0.0};
    ImageLaterality laterality;
    laterality.SetRectangle(origin, first, second);
    laterality.SetPlane(middle, normal);
    return laterality.Evaluate();
}

TEST_F(SlicingRun, AxialCoronalAndSagittalSlicesCarryTheSideOfThePatientTheyLieOn) {
    const struct {
        const char* what;
        int pipelineType;
        int planeId;
    } views[] = {{"axial", P::PL_Z, 2}, {"coronal", P::PL_Y, 1}};
    source.rangeStart = 0.5;
    source.rangeEnd = 0.5;
    // Axial and coronal slices both extend over the full width in x, so the three places of the
    // volume must give them the same three codes.
    for (const auto& view : views)
        for (const Side& side : Sides) {
            SCOPED_TRACE(std::string(view.what) + " " + side.what);
            source.pipelineType = view.pipelineType;
            source.planeId = view.planeId;
            PlaceVolume(*geometry, side.positionX);
            Slicing::SlicingDataList images;
            SlicingTool::SliceSeries(source, 0, images);
            ASSERT_EQ(images.size(), 1u);
            EXPECT_EQ(images[0]->GetInfo().GetLaterality(), side.code);
        }
    // Sagittal slices of one volume lie on one side or the other of its middle.
    PlaceVolume(*geometry, -20.0);
    source.pipelineType = P::PL_X;
    source.planeId = 0;
    // A sagittal slice has no width in x and so lies wholly on one side. At 0.1 it is at 39 * 0.1
    // = 3.9, which is -16.1 in the patient and gives 1; at 0.9 it is at 35.1, or 15.1, and gives
    // 16.
    for (const auto& [at, code] : {std::pair<double, int>{0.1, 1}, {0.9, 16}}) {
        source.rangeStart = source.rangeEnd = at;
        Slicing::SlicingDataList images;
        SlicingTool::SliceSeries(source, 0, images);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->GetInfo().GetLaterality(), code) << "at " << at;
    }
}

TEST_F(SlicingRun, AVolumeWithoutImagePositionOrOrientationLeavesEverySliceWithoutSide) {
    // This place is chosen because it has a definite side in a placed volume. The code 0 then
    // stems from the missing data and not from a slice across the middle.
    source.rangeStart = source.rangeEnd = 0.9;
    source.pipelineType = P::PL_X;
    source.planeId = 0;
    // The first volume has an orientation and no position, the second a position and no
    // orientation. Either lack is enough to leave out the side.
    const std::unique_ptr<CVisuVolume> unplaced = VolumeGeometry();
    const std::unique_ptr<CVisuVolume> unoriented = VolumeGeometry(false);
    PlaceVolume(*unoriented, -20.0);
    for (CVisuVolume* volume : {unplaced.get(), unoriented.get()}) {
        source.geometry = volume;
        Slicing::SlicingDataList images;
        SlicingTool::SliceSeries(source, 0, images);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->GetInfo().GetLaterality(), 0);
    }
    // The counter-check: the fixture's volume has both, and the same slice then gets its side.
    PlaceVolume(*geometry, -20.0);
    source.geometry = geometry.get();
    Slicing::SlicingDataList placed;
    SlicingTool::SliceSeries(source, 0, placed);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->GetInfo().GetLaterality(), 16) << "the same slice of a placed volume";
}

TEST_F(SlicingRun, AViewImageCarriesTheSideOfThePartItsViewShows) {
    OneAxialImage shown(volume);
    FakeView2D& view = shown.view;
    Visualization::Core::LUTLevelWidth window;
    // No series source is passed for a view's image, so the geometry has to be reached through the
    // manager, which is created here for that purpose.
    CVisuManager::Create(*geometry, window);
    // The middle at voxel 25: the whole image has 25 voxels on the right and 15 on the left, neither
    // twice the other; zoomed in on x 10 to 30, 15 lie on the right and 5 on the left.
    PlaceVolume(*geometry, -25.0);
    Slicing::SlicingDataList images;
    SlicingTool::CreateViewImages(view.GetViewInfo(), {}, 0, {}, false, images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->GetInfo().GetLaterality(), 0);
    vtkRenderer* renderer = shown.axial.GetItem(0)->GetBaseRenderer();
    // The zoom is set after the first image was taken, so the same view and volume are checked
    // before and after it.
    renderer->GetActiveCamera()->ParallelProjectionOn();
    renderer->GetActiveCamera()->SetParallelScale(10.0);
    renderer->GetActiveCamera()->SetFocalPoint(20.0, 18.0, 0.0);
    images.clear();
    SlicingTool::CreateViewImage(view.GetViewInfo(), {}, 1, images);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->GetInfo().GetRegion(), (std::array<int, 4>{{10, 8, 20, 20}}));
    EXPECT_EQ(images[0]->GetInfo().GetLaterality(), 1);
    // The manager was created from the fixture's geometry, so it is let go before the fixture is
    // torn down.
    CVisuManager::Release();
}

TEST_F(PanoramicRun, PanoramicSlicesCarryTheSideOfThePatientTheirStretchOfTheArchLiesOn) {
    source.pipelineType = P::PL_PANO;
    source.planeId = 0;
    source.rangeStart = source.rangeEnd = 0.5;
    // Panoramic slices move across the arch, so the inherited direction along it is replaced.
    source.direction = Vector3d(0, 1, 0);
    // The arch runs from x 5 to x 35 at y 18, from the manager's lowest slice up as high as its surface.
    const Visualization::Core::CurvedSurface& surface = pano.GetCurvedSurface();
    for (const Side& side : Sides) {
        SCOPED_TRACE(side.what);
        PlaceVolume(*geometry, side.positionX);
        Slicing::SlicingDataList images;
        SlicingTool::SliceSeries(source, 0, images);
        ASSERT_EQ(images.size(), 1u);
        // The rectangle starts at the end of the arch at x 5, on the lowest slice, and extends 30
        // along the arch and as high as the surface. The straight arch makes one flat rectangle
        // exact.
        const double bottom = pano.GetRangeMin();
        const int expected = SideOf(Vector3d(5, 18, bottom), Vector3d(30, 0, 0),
                                    Vector3d(0, 0, surface.GetExtent()), side.positionX);
        // Leaving out 5 voxels at either end does not change which side prevails, so the codes of
        // the table hold here too.
        EXPECT_EQ(expected, side.code) << "the arch spans the volume's 40 voxels but for 5 at each end";
        EXPECT_EQ(images[0]->GetInfo().GetLaterality(), expected);
    }
}

// Two segments, one either side of the volume's middle (voxel 20), as the segment manager mirrors a
// line drawn on the side of smaller x: segment 1 on the patient's right, segment 0 on the left.
class SegmentRun : public SlicingRun {
protected:
    // The drawn line goes from x 4 to 14 and its mirror about the volume from x 35 to 25. With the
    // middle at voxel 20 the drawn one lies at -16 to -6 in the patient and the mirror at 5 to 15.
    SegmentRun() {
        segments.SetSegmentCount(17);
        segments.SetVolumeExtent({{0, 39, 0, 35, 0, 31}});
        segments.CreateSegments({4, 18, 0}, {14, 18, 0}, 16.0);
        source.layoutType = LayoutType::LYT_SEGMENT;
        source.manager = &segments;
        // One slice in the middle of the range, the plane of the segment itself.
        source.rangeStart = source.rangeEnd = 0.5;
        PlaceVolume(*geometry, -20.0);
    }
    CutPlanesSegmentManager segments;
};

TEST_F(SegmentRun, SegmentSlicesCarryTheSideOfTheirSegment) {
    ASSERT_TRUE(segments.IsSegmentActive(0) && segments.IsSegmentActive(1));
    // The plane id picks the segment that is cut, so the expected side goes with it: plane 1 gives
    // the right side and plane 0 the left.
    const struct {
        int pipelineType;
        int planeId;
        int code;
    } cases[] = {{P::PL_SEG1, 1, 1}, {P::PL_SEG2, 0, 16}};
    for (const auto& c : cases) {
        source.pipelineType = c.pipelineType;
        source.planeId = c.planeId;
        Slicing::SlicingDataList images;
        SlicingTool::SliceSeries(source, 0, images);
        ASSERT_EQ(images.size(), 1u) << c.planeId;
        EXPECT_EQ(images[0]->GetInfo().GetLaterality(), c.code) << c.planeId;
        // The origin is given in the patient's coordinates, where the right side has negative x.
        // The comparison ties the code to the place, so a swapped pair of codes would fail here.
        EXPECT_EQ(images[0]->GetInfo().GetOrigin()[0] < 0.0, c.code == 1)
            << "the slice's corner in the patient";
    }
}

// A capture of the segment layout's axial view draws where each segment view's plane cuts it: one line of
// the segment's length across its middle. The segment view shows one image and its list, making no
// series, has no slice spacing: the division by it had made the line's count no number, and no grid
// draws such a count (the layout's print left the segments out of the axial view).
TEST_F(SegmentRun, ACaptureOfTheAxialViewDrawsTheSegmentViewsLineAcrossIt) {
    View2DList list(View2DList::Segment1Kind, false, true, nullptr);
    list.SetCutPlanesManager(&segments);
    // Plane 0 is the mirrored segment, which lies away from the drawn line, so a grid placed at
    // the drawn line would be noticed below.
    list.SetPlaneId(0);
    // States the condition that this test is about. With a spacing other than 0 the rest would
    // pass without touching the case.
    ASSERT_EQ(list.GetSliceSpacing(), 0.0);
    FakeView2D view(VisuViewInfo(P::PL_SEG1, LayoutType::LYT_SEGMENT, false, 0, 0, 1, 1), nullptr);
    view.list = &list;
    CutPlaneSlicer axial;
    // Plane 4 of the segment manager is the axial one, which the two upright segment planes cross.
    axial.SetPlane(segments.GetPlane(4));
    axial.SetInput(volume);
    Slicing::SlicingInfo info;
    info.GetRecord().PipelineType = P::PL_Z;
    info.GetRecord().Region = {{0, 0, 40, 36}};
    Slicing::OverlayRequest request;
    request.view = VisuViewInfo(P::PL_Z, LayoutType::LYT_SEGMENT, false, 0, 0, 1, 1);
    request.slicer = &axial;
    // The flag for a localizer stays unset. It is the capture of a layout that draws the line
    // here.
    request.layoutCapture = true;
    request.others = {view.GetViewInfo()};
    Visualization::Entities::VisuPolyDataCollection outlines;
    std::vector<Slicing::SliceGridDescription> grids;
    Slicing::ReadGrids(Slicing::CreateOverlay(request, info, outlines), grids);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].count, 1) << "one line for the one image the view shows";
    // Segment 0, the mirror of the drawn line, from x 35 to 25 along y 18.
    EXPECT_DOUBLE_EQ(grids[0].extent, 10.0) << "the segment's length";
    const Slicing::OrientedGridParameters& placed = grids[0].GetOrientedParameters();
    // The position is the middle of the line: halfway between x 35 and 25 at y 18. One pixel of
    // room is left for rounding.
    EXPECT_NEAR(placed.position.x, 30.0, 1.0);
    EXPECT_NEAR(placed.position.y, 18.0, 1.0);
    EXPECT_NEAR(std::abs(placed.orientation.x), 1.0, 1e-6) << "the line along the segment";
}

TEST(SlicingViews, TheThreeDViewsOfASegmentLayoutCarryTheSideOfTheirSegment) {
    const std::unique_ptr<CVisuVolume> loaded = VolumeGeometry();
    PlaceVolume(*loaded, -20.0);
    Visualization::Core::LUTLevelWidth window;
    CVisuManager::Create(*loaded, window);
    CutPlanes& cutPlanes = CutPlanes::Instance();
    // There is no fixture here, so the extent and the segments are set on the one shared instance.
    // The view's side is looked up there, and the extent must be known before the segments are
    // made.
    ASSERT_TRUE(cutPlanes.SetVolumeExtent({{0, 39, 0, 35, 0, 31}}, 17));
    CutPlanesSegmentManager& segments = *cutPlanes.GetSegmentManager();
    ASSERT_TRUE(segments.CreateSegments({4, 18, 0}, {14, 18, 0}, 16.0));
    // The two segment views must answer with a side. The plain 3D view of the same layout and the
    // view of the same type in another layout must answer 0, so both the type and the layout
    // count.
    const struct {
        int pipelineType;
        int layoutType;
    } cases[] = {{P::PL_3D1, LayoutType::LYT_SEGMENT},
                 {P::PL_3D2, LayoutType::LYT_SEGMENT},
                 {P::PL_3D, LayoutType::LYT_SEGMENT},
                 {P::PL_3D1, LayoutType::LYT_3DACS}};
    int sides[2] = {0, 0};
    for (const auto& c : cases) {
        FakeView3D view(VisuViewInfo(c.pipelineType, c.layoutType, false, 0, 0, 1, 1), nullptr);
        view.GetViewInfo().SetWindowWidth(30);
        view.GetViewInfo().SetWindowHeight(20);
        Slicing::SlicingDataList images;
        SlicingTool::CreateViewImages(view.GetViewInfo(), {}, 0, {}, true, images);
        ASSERT_EQ(images.size(), 1u);
        const int laterality = images[0]->GetInfo().GetLaterality();
        // The image's side and the side asked for directly must agree for all four cases, also
        // where both are 0.
        EXPECT_EQ(laterality, Slicing::GetViewLaterality(view.GetViewInfo()));
        if (c.layoutType == LayoutType::LYT_SEGMENT && c.pipelineType != P::PL_3D)
            sides[c.pipelineType == P::PL_3D1 ? 0 : 1] = laterality;
        else
            EXPECT_EQ(laterality, 0) << "no segment stands behind the view";
    }
    // The first segment's plane, and the second's, as the 2D views of the same layout slice them.
    const int first =
        Slicing::GetViewLaterality(VisuViewInfo(P::PL_SEG1, LayoutType::LYT_SEGMENT, false, 0, 0, 1, 1));
    const int second =
        Slicing::GetViewLaterality(VisuViewInfo(P::PL_SEG2, LayoutType::LYT_SEGMENT, false, 0, 0, 1, 1));
    EXPECT_EQ(sides[0], first);
    EXPECT_EQ(sides[1], second);
    // Compared as a set, so it does not matter here which segment lies on which side, as long as
    // both sides occur.
    EXPECT_EQ((std::set<int>{first, second}), (std::set<int>{1, 16})) << "one segment on either side";
    // The segments sit in a shared instance that outlives the test, so they are removed. The
    // manager is released while the local volume it was created from still exists.
    segments.ClearSegments();
    CVisuManager::Release();
}

// An object of a kind the test names whose surface is a short segment across the slice; it keeps the
// requests it was cut with.
struct CutTag {
    // The template behind the shape takes its name from this type.
    static constexpr const char* Name = "TestCut";
};
class CutShape : public GraphicObject {
public:
    class Pimpl : public TestObject<CutTag>::Pimpl {
    public:
        using TestObject<CutTag>::Pimpl::Pimpl;
        // Stands in for the real intersection. It notes the depth, method and step it was asked
        // for and hands back the same short line whatever they are, so a test can tell how an
        // object was cut and how often.
        void Cut(int, const Visualization::Processing::IntersectorInfo& request, vtkPolyDataMapper* mapper,
                 bool background) override {
            EXPECT_FALSE(background) << "the slicing tool waits for the whole slab";
            requests.push_back({static_cast<int>(request.Depth), request.Method, request.Step});
            auto line = vtkSmartPointer<vtkLineSource>::New();
            // The line lies at z 10, the plane of the overlay fixture, and runs from pixel (5, 5)
            // to (15, 8).
            line->SetPoint1(5, 5, 10);
            line->SetPoint2(15, 8, 10);
            // The mapper is given finished data and not a connection to the source, so the line
            // must be built before its output is taken.
            line->Update();
            mapper->SetInputData(line->GetOutput());
        }
        std::vector<std::array<int, 3>> requests;
    };
    CutShape(GraphicObjectKind kind, int pipelineType) : m_Pimpl(new Pimpl(kind, pipelineType)) {
        // The shape shows itself from the start. Whether it is cut then depends on its kind, its
        // view and its place in the document, which is what the tests vary.
        m_Pimpl->GetState().SetVisible(true);
    }
    Pimpl& GetPimpl() const override { return *m_Pimpl; }
    ObjectInfo GetObjectInfo() const override {
        ObjectInfo info(new CGraphicObjectContainer);
        // The container carries the object's id and the view it belongs to. With a type of 0 the
        // shape is cut in the axial tests; with the sagittal type it is left out of them.
        info.GetContainer()->id = GetId();
        info.GetContainer()->view = m_Pimpl->pipelineType;
        return info;
    }
    void SetColor(Visualization::Entities::Color) override {}
    bool HasActorsIn(vtkRenderer*) const override { return false; }
    void RemoveActor(vtkRenderer*, vtkProp*) override {}
    void Read(const std::string&) override {}
    std::string Write() const override { return "<TestCut/>"; }

private:
    // Copies of a shape share one Pimpl, so the cuts made on the copy in the document can be read
    // from the shape the test holds.
    SharedPimpl<Pimpl> m_Pimpl;
};

class SliceOverlays : public SlicingRun {
protected:
    // Sets up one axial slice at z 10 as the image to draw on. The four kinds are made visible,
    // including the two that must leave nothing, so that their absence cannot come from a hidden
    // kind.
    SliceOverlays() {
        plane.SetOrigin(Vector3d(0, 0, 10));
        plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
        plane.SetSize(39, 35);
        slicer.SetPlane(&plane);
        slicer.SetInput(volume);
        for (const GraphicObjectKind kind : {GraphicObjectKind::Implant, GraphicObjectKind::Guide,
                                             GraphicObjectKind::Resample, GraphicObjectKind::Segment})
            KindTypeState(kind).SetVisible(true);
    }

    // Puts a copy of the shape into the document and returns the one kept here. The references
    // stay valid over further calls because a deque does not move its elements when it grows at
    // the end.
    CutShape& Put(GraphicObjectKind kind, int pipelineType = 0) {
        shapes.emplace_back(kind, pipelineType);
        set.GetDocument().GetCollection(kind).GetList().Append(GraphicObjectRef(new CutShape(shapes.back())));
        return shapes.back();
    }

    std::string Overlay(int thickness, bool localizer,
                        Visualization::Entities::VisuPolyDataCollection& outlines) {
        // The record is filled with what the overlay reads: the slab's thickness, the localizer's
        // flag, the axial type and the full image as region. With a pixel of 1 and the corner at
        // 0, world and image positions are equal.
        Slicing::SlicingInfo info;
        info.GetRecord().Thickness = thickness;
        info.GetRecord().Flag = localizer;
        info.GetRecord().PipelineType = P::PL_Z;
        info.GetRecord().Region = {{0, 0, 40, 36}};
        Slicing::OverlayRequest request;
        request.view = VisuViewInfo(P::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
        request.slicer = &slicer;
        return Slicing::CreateOverlay(request, info, outlines);
    }

    // The list follows the ortho manager's plane, a series of 5 slices 2 apart from a quarter to three
    // quarters of its range.
    void MakeSeries(View2DList& list, int planeId) {
        // The manager and plane id must be set for the list's fractions to have a range: for plane
        // 0 they are taken of 0 to 39, for plane 1 of 0 to 35.
        list.SetCutPlanesManager(&ortho);
        list.SetPlaneId(planeId);
        list.SetRangeStart(0.25);
        list.SetRangeEnd(0.75);
        list.SetRangeCount(5, false);
        list.SetSliceSpacing(2.0);
        list.SetLinkedView(&list, 0);
    }

    // The overlay of an axial localizer showing the series of the other views.
    std::string LocalizerOverlay(const std::vector<VisuViewInfo>& others) {
        Slicing::SlicingInfo info;
        info.GetRecord().Flag = true;
        info.GetRecord().PipelineType = P::PL_Z;
        info.GetRecord().Region = {{0, 0, 40, 36}};
        Slicing::OverlayRequest request;
        request.view = VisuViewInfo(P::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
        request.slicer = &slicer;
        request.others = others;
        // The outlines are needed for the call alone and are dropped; the grids are in the text.
        Visualization::Entities::VisuPolyDataCollection outlines;
        return Slicing::CreateOverlay(request, info, outlines);
    }

    Visualization::Core::CutPlane plane;
    CutPlaneSlicer slicer;
    std::deque<CutShape> shapes;
};

TEST_F(SliceOverlays, AnImplantInASlabIsCutThickAndFilledFromBothSides) {
    CutShape& implant = Put(GraphicObjectKind::Implant);
    CutShape& guide = Put(GraphicObjectKind::Guide);
    Visualization::Entities::VisuPolyDataCollection outlines;
    const std::string text = Overlay(3, false, outlines);
    // An implant in a slab is cut three times at the slab's depth, once with method 1 and twice
    // with method 2. The guide next to it goes through the same slab with depth 1 and a single
    // cut.
    ASSERT_EQ(implant.GetPimpl().requests.size(), 3u);
    EXPECT_EQ(implant.GetPimpl().requests[0], (std::array<int, 3>{{3, 1, 2}})) << "depth, method, step";
    EXPECT_EQ(implant.GetPimpl().requests[1], (std::array<int, 3>{{3, 2, 2}}));
    EXPECT_EQ(implant.GetPimpl().requests[2], (std::array<int, 3>{{3, 2, 2}}));
    ASSERT_EQ(guide.GetPimpl().requests.size(), 1u) << "a guide is cut thin";
    EXPECT_EQ(guide.GetPimpl().requests[0], (std::array<int, 3>{{1, 0, 2}}));
    // One entry for each object, in the order implant and guide. The second poly data of an entry
    // has points for the implant, which was cut thick, and is empty for the guide.
    ASSERT_EQ(outlines.GetCount(), 2);
    EXPECT_EQ(outlines.GetItem(0).GetPolyData(1)->GetNumberOfPoints(), 2) << "the slab seen from its back";
    EXPECT_EQ(outlines.GetItem(1).GetPolyData(1)->GetNumberOfPoints(), 0);
    EXPECT_EQ(ObjectsIn(text, "objects"), 2u);
    double point[3];
    // World and pixel positions are the same for this plane, so the line's first point keeps its x
    // of 5.
    outlines.GetItem(0).GetPolyData(0)->GetPoint(0, point);
    EXPECT_NEAR(point[0], 5.0, 1e-9) << "in the image's pixels";
}

TEST_F(SliceOverlays, ResamplesSegmentsObjectsOfOtherViewsAndTheObjectInCreationLeaveNothing) {
    CutShape& resample = Put(GraphicObjectKind::Resample);
    CutShape& segment = Put(GraphicObjectKind::Segment);
    // Visible and of a kind that is drawn, but belonging to the sagittal view, so the axial image
    // must pass it over.
    CutShape& elsewhere = Put(GraphicObjectKind::Implant, P::PL_X);
    CutShape current(GraphicObjectKind::Implant, 0);
    // The object in creation is set as the document's current one and is in no collection. Its
    // copy shares the record of cuts with the local shape, as the others do.
    set.GetDocument().SetCurrentObject(GraphicObjectRef(new CutShape(current)));
    Visualization::Entities::VisuPolyDataCollection outlines;
    const std::string text = Overlay(1, true, outlines);
    // The empty records say more than an empty overlay would: these shapes were not even asked for
    // their cut.
    EXPECT_TRUE(resample.GetPimpl().requests.empty());
    EXPECT_TRUE(segment.GetPimpl().requests.empty());
    EXPECT_TRUE(elsewhere.GetPimpl().requests.empty());
    EXPECT_TRUE(current.GetPimpl().requests.empty());
    EXPECT_EQ(outlines.GetCount(), 0);
    EXPECT_EQ(ObjectsIn(text, "objects"), 0u);
    EXPECT_EQ(LayerNames(text), (std::vector<std::string>{"grids", "objects", "measures", "notes"}))
        << "a localizer's layers";
}

TEST_F(SliceOverlays, ALocalizerShowsWhereTheSeriesOfAnotherViewCutsIt) {
    View2DList sagittal(View2DList::SagittalKind, true, true, nullptr);
    MakeSeries(sagittal, 0);
    FakeView2D view(VisuViewInfo(P::PL_X, LayoutType::LYT_3DACS, false, 0, 0, 1, 1), nullptr);
    view.list = &sagittal;
    // The 3D view has no series of slices and must add no grid, which the single grid below
    // confirms.
    const std::vector<VisuViewInfo> others = {view.GetViewInfo(),
                                              VisuViewInfo(P::PL_3D, LayoutType::LYT_3DACS, false, 0, 0, 1, 1)};
    std::string text = LocalizerOverlay(others);
    std::vector<Slicing::SliceGridDescription> grids;
    Slicing::ReadGrids(text, grids);
    ASSERT_EQ(grids.size(), 1u) << text;
    EXPECT_EQ(grids[0].count, 5);
    EXPECT_EQ(grids[0].firstNumber, 1);
    EXPECT_DOUBLE_EQ(grids[0].spacing, 2.0);
    // The sagittal plane is 35 wide along y, the last index of the 36 rows.
    EXPECT_DOUBLE_EQ(grids[0].extent, 35.0) << "the sagittal plane's height across the axial image";
    const Slicing::OrientedGridParameters& placed = grids[0].GetOrientedParameters();
    // The series runs from x 9.75 to 29.25 (a quarter to three quarters of 0..39), its lines across y.
    EXPECT_TRUE(placed.position.x == 10.0 || placed.position.x == 29.0) << placed.position.x;
    // The middle of the lines: 35 / 2 = 17.5, rounded to 18. The two values allowed for x are 9.75
    // and 29.25 rounded the same way.
    EXPECT_EQ(placed.position.y, 18.0);
    EXPECT_EQ(std::abs(placed.direction.x), 1.0f);
    EXPECT_EQ(placed.direction.y, 0.0f);
    EXPECT_EQ(placed.orientation.x, 0.0f);
    EXPECT_EQ(std::abs(placed.orientation.y), 1.0f);

    // A radial series: one line a slice, each where its turned plane meets the axial image.
    sagittal.SetRangeMode(3);
    sagittal.SetRangeCount(4, false);
    text = LocalizerOverlay(others);
    Slicing::ReadGrids(text, grids);
    ASSERT_EQ(grids.size(), 4u) << text;
    for (std::size_t k = 0; k < grids.size(); ++k) {
        EXPECT_EQ(grids[k].firstNumber, int(k) + 1);
        EXPECT_EQ(grids[k].count, 1);
    }
    pugi::xml_document written;
    written.load_string(text.c_str());
    for (const pugi::xpath_node& grid : written.select_nodes("//GraphicObject[@type='gridorient']")) {
        const std::string color = grid.node().attribute("color").as_string();
        // The part after the last comma of the colour is 0.
        EXPECT_EQ(color.substr(color.rfind(',')), ",0")
            << "hidden as a radial line until renumbered: " << color;
    }
}

// A series' grid on the axial localizer starts at its first slice and runs through the others, its ticks
// along the way the slices lie, in the image's pixels, whose rows count up from the image's bottom as the
// grid's position does: a sagittal series across the image's columns, a coronal one up its rows. The
// coronal grid had been turned upside down: from its first slice it ran away from the others.
TEST_F(SliceOverlays, ALocalizersGridRunsFromTheSeriesFirstSliceThroughItsOthers) {
    const struct {
        const char* name;
        int kind, planeId, pipelineType;
        // A quarter and three quarters of the range: 39 * 0.25 = 9.75 and 39 * 0.75 = 29.25 for
        // the sagittal series, 35 * 0.25 = 8.75 and 35 * 0.75 = 26.25 for the coronal one.
        double first, last; // the series' ends across the image, in its pixels
        bool acrossColumns;
    } cases[] = {{"sagittal", View2DList::SagittalKind, 0, P::PL_X, 9.75, 29.25, true},
                 {"coronal", View2DList::CoronalKind, 1, P::PL_Y, 8.75, 26.25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View2DList list(c.kind, true, true, nullptr);
        MakeSeries(list, c.planeId);
        FakeView2D view(VisuViewInfo(c.pipelineType, LayoutType::LYT_3DACS, false, 0, 0, 1, 1), nullptr);
        view.list = &list;
        std::vector<Slicing::SliceGridDescription> grids;
        Slicing::ReadGrids(LocalizerOverlay({view.GetViewInfo()}), grids);
        ASSERT_EQ(grids.size(), 1u);
        const Slicing::OrientedGridParameters& placed = grids[0].GetOrientedParameters();
        const double start = c.acrossColumns ? placed.position.x : placed.position.y;
        const double way = c.acrossColumns ? placed.direction.x : placed.direction.y;
        // The grid may start at either end, and the end it chose decides which way it has to run.
        // The check below depends on this one, hence the assert.
        ASSERT_TRUE(std::abs(start - c.first) < 1.0 || std::abs(start - c.last) < 1.0) << start;
        // Goes from the start by the length of the series in the grid's direction. From 8.75 a way
        // of +1 reaches 26.25, the other end; a way of -1 would reach -8.75, outside the image,
        // and fail.
        const double end = start + way * (c.last - c.first);
        EXPECT_NEAR(end, std::abs(start - c.first) < 1.0 ? c.last : c.first, 1.0)
            << "the grid runs from " << start << " to " << end;
        // The ticks lie along the slices: across the way the series runs.
        EXPECT_NEAR(std::abs(c.acrossColumns ? placed.orientation.y : placed.orientation.x), 1.0, 1e-6);
    }
}

// What a view's capture holds of the measures and notes of its view, by kind and by the slice a measure
// was drawn on, the capture cut by the axial plane at z 10 (the slab of the image's thickness across it):
// a measure only where the view draws it, every point on that slice or slab; a note and a measure
// without a slice on every slice. The capture had held every measure of its view, of any slice.
TEST_F(SliceOverlays, AViewsCaptureHoldsTheMeasuresOfItsSliceOrSlabOnly) {
    // Measures and notes are not among the kinds that the fixture makes visible.
    for (const GraphicObjectKind kind : {GraphicObjectKind::Measure2D, GraphicObjectKind::Note})
        KindTypeState(kind).SetVisible(true);
    struct Case {
        const char* name;
        int variant;  // a Measure2D variant; -1 a note
        double sliceZ;  // the slice the measure was drawn on; NaN without one
        int thickness;
        bool held;
    };
    // NaN marks the cases without a slice. It is not equal to itself, so the code below has to ask
    // for it with isnan.
    const double none = std::nan("");
    // With a thickness of 1 the image holds a measure 0.3 off its plane and leaves out one that is
    // 1 off. With a thickness of 3 it holds the one that is 1 off and leaves out the one that is 3
    // off.
    const Case cases[] = {
        {"a segment on the slice", Measure2D::Segment, 10.0, 1, true},
        {"a segment five slices below", Measure2D::Segment, 5.0, 1, false},
        {"a segment one slice above", Measure2D::Segment, 11.0, 1, false},
        {"an angle five slices above", Measure2D::Angle, 15.0, 1, false},
        {"an angle on the slice", Measure2D::Angle, 10.0, 1, true},
        {"a polyline a third of a slice off", Measure2D::Polyline, 10.3, 1, true},
        {"a polyline five slices above", Measure2D::Polyline, 15.0, 1, false},
        {"a segment one slice off, in a slab of three", Measure2D::Segment, 11.0, 3, true},
        {"a segment three slices off a slab of three", Measure2D::Segment, 13.0, 3, false},
        {"a segment without a slice", Measure2D::Segment, none, 1, true},
        {"a note", -1, none, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or the object of an earlier one would be counted in the overlay
        // and in the objects document.
        set.GetDocument().GetMeasures2D().Clear();
        set.GetDocument().GetNotes().Clear();
        if (c.variant >= 0) {
            Measure2D measure = Measure2D::Create(c.variant, P::PL_Z, 0);
            for (const double x : {10.0, 20.0, 25.0})
                measure.AddPoint(Vector3d(x, x / 2, 0));
            // A polyline can take any number of points, so it has to be told that it is finished.
            if (c.variant == Measure2D::Polyline)
                measure.Complete();
            if (!std::isnan(c.sliceZ))
                measure.SetSlice(Vector3d(0, 0, c.sliceZ), Vector3d(1, 0, 0), Vector3d(0, 1, 0));
            measure.GetState().SetVisible(true);
            set.GetDocument().GetMeasures2D().Add(measure);
        } else {
            Note note = Note::Create(Note::SimpleArrow, P::PL_Z, 0, LayoutType::LYT_3DACS);
            note.SetArrowPoint(10, 10, 0);
            note.SetCaptionPoint(20, 15, 0);
            note.GetState().SetVisible(true);
            set.GetDocument().GetNotes().Add(note);
        }
        Slicing::SlicingData image;
        Slicing::SlicingInfo::Record& record = image.GetInfo().GetRecord();
        record.Thickness = c.thickness;
        record.PipelineType = P::PL_Z;
        record.Region = {{0, 0, 40, 36}};
        Slicing::OverlayRequest request;
        request.view = VisuViewInfo(P::PL_Z, LayoutType::LYT_3DACS, false, 0, 0, 1, 1);
        request.slicer = &slicer;
        request.layoutCapture = true;
        Visualization::Entities::VisuPolyDataCollection outlines;
        const std::string text = Slicing::CreateOverlay(request, image.GetInfo(), outlines);
        // A case has either a measure or a note, so the sum of both layers serves for all of them.
        // A measure may be drawn as more than one object, which is why it is compared with 0 and
        // not with 1.
        const std::size_t drawn = ObjectsIn(text, "measures") + ObjectsIn(text, "notes");
        EXPECT_EQ(drawn > 0, c.held) << text;
        // The objects document of the capture, which the review edits, holds it alike.
        image.SetObjectsOffTheImage(Slicing::ObjectsOffTheImage(request, image.GetInfo()));
        VisuGraphicObjects read;
        read.Read(image.GetObjectsDocument(true));
        // Here the object itself is counted and not its drawn parts, so exactly one is expected
        // where the overlay shows it.
        EXPECT_EQ(read.GetMeasures2D().GetCount() + read.GetNotes().GetCount(), c.held ? 1u : 0u);
    }
}

} // namespace
