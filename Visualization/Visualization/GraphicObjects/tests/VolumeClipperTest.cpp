// The volume clipper on a 64^3 phantom of negative values: what a cut keeps or removes, checked voxel by
// voxel against the toolkit's own inside test of the same prism; the measured volume; which surfaces
// clip; and what it emits as the clip surfaces change.
#include "TestGraphicObjects.h"

#include "VisuCore/Entities/Line.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"

#include <vtkCellArray.h>
#include <vtkImageData.h>
#include <vtkLinearExtrusionFilter.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSelectEnclosedPoints.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using Visualization::Entities::Line;

// The edge 0.5 makes a voxel 0.125 in volume, a power of two, so a voxel count times that is exact
// in double; the whole phantom measures 262144 * 0.125 = 32768.
constexpr int Side = 64;
constexpr double Spacing = 0.5;
const Vector3d Origin(-3.0, 2.0, 1.0);

// Index coordinates to world coordinates of the phantom.
Vector3d World(double i, double j, double k) {
    return Origin + Spacing * Vector3d(i, j, k);
}

// Values run from -1000 at (0, 0, 0) down to -1000 - 63 * 11 = -1693 at the far corner. None is 0,
// so a removed voxel, which must read 0, cannot pass for a kept one.
int16_t PhantomValue(int i, int j, int k) {
    return static_cast<int16_t>(-1000 - i - 3 * j - 7 * k);
}

vtkSmartPointer<vtkImageData> Phantom(int side = Side) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(side, side, side);
    image->SetSpacing(Spacing, Spacing, Spacing);
    image->SetOrigin(Origin.x, Origin.y, Origin.z);
    image->AllocateScalars(VTK_SHORT, 1);
    // The buffer exists only after AllocateScalars. VTK stores i fastest, then j, then k, so the
    // single running pointer below is right only with this loop nesting.
    auto* samples = static_cast<int16_t*>(image->GetScalarPointer());
    for (int k = 0; k < side; ++k)
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i)
                *samples++ = PhantomValue(i, j, k);
    return image;
}

// An outline in the slice plane k = 31.5 whose edges cross every voxel row a quarter of a voxel or
// more from a voxel centre, also after the shift of an extrusion along (1, 0, 1): the inside of the
// prism is then the same for every exact test, whatever its tolerance.
Line Quadrilateral(double shiftI = 0.0) {
    const double corners[][2] = {{10.5, 10.5}, {50.5, 10.5}, {54.5, 18.5}, {30.5, 50.5}};
    Line outline;
    for (const auto& corner : corners)
        outline.AddPoint(World(corner[0] + shiftI, corner[1], 31.5));
    // Repeating the first corner closes the outline, giving five points for four corners.
    // InsidePrism relies on it when it drops the last point.
    outline.AddPoint(outline.GetPoint(0));
    return outline;
}

// Along this normal the outline moves one voxel in i for each slice: it sits at its drawn place at
// k = 31.5 and is displaced by k - 31.5 elsewhere, for instance by 10.5 at k = 42.
const Vector3d Slanted = Normalized(Vector3d(1.0, 0.0, 1.0));
const Vector3d Straight(0.0, 0.0, 1.0);

// Which voxel centres the toolkit finds inside the outline extruded along the normal (a capped prism
// reaching far beyond the volume both ways).
std::vector<bool> InsidePrism(const Line& outline, const Vector3d& normal) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto polygon = vtkSmartPointer<vtkCellArray>::New();
    // A VTK polygon closes itself, so the repeated last point is left out here and in the loop; a
    // duplicate would add an edge of zero length.
    polygon->InsertNextCell(outline.GetNumberOfPoints() - 1);
    for (int i = 0; i + 1 < outline.GetNumberOfPoints(); ++i) {
        // The face starts 200 units behind the outline and is extruded by 400, so the prism
        // reaches 200 units both ways. Even the slanted one covers about 141 units along k, while
        // the voxel centres span only 31.5.
        const Vector3d back = outline.GetPoint(i) - 200.0 * normal;
        polygon->InsertCellPoint(points->InsertNextPoint(back.x, back.y, back.z));
    }
    auto face = vtkSmartPointer<vtkPolyData>::New();
    face->SetPoints(points);
    face->SetPolys(polygon);
    auto extrusion = vtkSmartPointer<vtkLinearExtrusionFilter>::New();
    extrusion->SetInputData(face);
    extrusion->SetExtrusionTypeToVectorExtrusion();
    extrusion->SetVector(normal.x, normal.y, normal.z);
    extrusion->SetScaleFactor(400.0);
    extrusion->CappingOn();
    // The extrusion yields strips for the walls and polygons for the caps; they become plain
    // triangles of one closed surface for the inside test.
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(extrusion->GetOutputPort());
    triangles->Update();

    vtkSmartPointer<vtkPolyData> prism = triangles->GetOutput();
    auto select = vtkSmartPointer<vtkSelectEnclosedPoints>::New();
    // The tolerance is a fraction of the prism's bounding box diagonal. At somewhat over 400 units
    // that is roughly 4e-5, far below the outline's margin of a quarter voxel, 0.125 units.
    select->SetTolerance(1e-7);
    // Initialize prepares the surface for single point queries without running the filter, so it
    // has to come before the first IsInsideSurface; Complete ends the series.
    select->Initialize(prism);
    std::vector<bool> inside(std::size_t(Side) * Side * Side);
    std::size_t index = 0;
    for (int k = 0; k < Side; ++k)
        for (int j = 0; j < Side; ++j)
            for (int i = 0; i < Side; ++i) {
                const Vector3d centre = World(i, j, k);
                inside[index++] = select->IsInsideSurface(centre.x, centre.y, centre.z) != 0;
            }
    select->Complete();
    return inside;
}

std::size_t CountOf(const std::vector<bool>& voxels) {
    std::size_t count = 0;
    for (const bool voxel : voxels)
        count += voxel ? 1 : 0;
    return count;
}

// Every voxel of the output is the phantom's where `kept` says so and 0 elsewhere; the first voxel
// that is not, or -1.
int64_t FirstWrongVoxel(vtkImageData* output, const std::vector<bool>& kept) {
    // Reads the output as 64^3 contiguous shorts, so it suits only clips of the full-size phantom.
    // The index returned is i + 64 * (j + 64 * k): 4161 stands for voxel (1, 1, 1).
    const auto* samples = static_cast<const int16_t*>(output->GetScalarPointer());
    std::size_t index = 0;
    for (int k = 0; k < Side; ++k)
        for (int j = 0; j < Side; ++j)
            for (int i = 0; i < Side; ++i, ++index)
                if (samples[index] != (kept[index] ? PhantomValue(i, j, k) : 0))
                    return static_cast<int64_t>(index);
    return -1;
}

// One surface with a single outline: `inside` true keeps the prism, false removes it. Further
// outlines can be added to the returned surface before it goes into the document.
ClipSurface Cut(const Line& outline, const Vector3d& normal, bool inside) {
    ClipSurface surface(1);
    surface.AddCut(outline, normal, inside);
    return surface;
}

// What the clipper emitted.
class Emitted : public VisuObject {
public:
    // Records only what is emitted after construction, so the place where a test creates it
    // decides which clippings are counted.
    explicit Emitted(VolumeClipper& clipper) {
        clipper.GetSignals().Progress.Connect(this, &Emitted::OnProgress);
        clipper.GetSignals().OutputChanged.Connect(this, &Emitted::OnOutput);
    }
    void OnProgress(double value) { progress.push_back(value); }
    void OnOutput(vtkImageData* image) { outputs.push_back(image); }

    std::vector<double> progress;
    // Pointers are kept for comparison only and own nothing. An announced absence of output is
    // recorded too, as a null entry.
    std::vector<vtkImageData*> outputs;
};

// Kind states outlive a single test, so they are cleared both before and after each one. Members
// are destroyed in reverse order, which lets the clipper go before the document it was given.
class VolumeClipperTest : public ::testing::Test {
protected:
    VolumeClipperTest() {
        ClearTypeStates();
        KindTypeState(GraphicObjectKind::ClipSurface).SetVisible(true);
        clipper.SetInput(phantom);
        clipper.SetGraphicObjects(document);
    }
    ~VolumeClipperTest() override { ClearTypeStates(); }

    // Changing the clip surfaces does not by itself ask for a new clip; this emits the document's
    // signal that does, as the application would after a cut.
    void Apply() {
        GraphicObjectsSignals& signals = document.GetSignals();
        signals.ClipApplied.Emit(&signals);
    }

    vtkSmartPointer<vtkImageData> phantom = Phantom();
    VisuGraphicObjects document;
    VolumeClipper clipper;
};

TEST_F(VolumeClipperTest, AnInsideCutKeepsOnlyThePrismAndMeasuresIt) {
    for (const Vector3d& normal : {Straight, Slanted}) {
        // The document is shared by both rounds. Without clearing, the straight prism would stay
        // and join the slanted one.
        document.GetClipSurfaces().Clear();
        document.GetClipSurfaces().Add(Cut(Quadrilateral(), normal, true));
        Apply();
        vtkImageData* output = clipper.GetOutput();
        ASSERT_NE(output, nullptr);
        ASSERT_NE(output, phantom.Get()) << "a copy is clipped, not the volume";
        const std::vector<bool> inside = InsidePrism(Quadrilateral(), normal);
        const std::size_t kept = CountOf(inside);
        // These bounds keep the comparison from passing on an empty or full mask. The straight
        // prism has an area of 960 voxels on 64 slices, about 61440, between 10000 and 131072.
        ASSERT_GT(kept, 10000u);
        ASSERT_LT(kept, inside.size() / 2);
        EXPECT_EQ(FirstWrongVoxel(output, inside), -1);
        EXPECT_DOUBLE_EQ(clipper.GetVolume(), kept * Spacing * Spacing * Spacing);
        // The phantom itself is untouched.
        EXPECT_EQ(*static_cast<int16_t*>(phantom->GetScalarPointer(0, 0, 0)), PhantomValue(0, 0, 0));
    }
}

TEST_F(VolumeClipperTest, AnOutsideCutRemovesThePrism) {
    document.GetClipSurfaces().Add(Cut(Quadrilateral(), Slanted, false));
    Apply();
    std::vector<bool> kept = InsidePrism(Quadrilateral(), Slanted);
    // With a removing outline alone, everything outside the prism is expected to stay, hence the
    // complement of the inside mask.
    kept.flip();
    ASSERT_NE(clipper.GetOutput(), nullptr);
    EXPECT_EQ(FirstWrongVoxel(clipper.GetOutput(), kept), -1);
    EXPECT_DOUBLE_EQ(clipper.GetVolume(), CountOf(kept) * Spacing * Spacing * Spacing);
}

TEST_F(VolumeClipperTest, TwoSurfacesKeepTheUnionOfTheirRegions) {
    // At k = 31.5 the left outline spans i from 2.5 to 46.5 and the right one from 16.5 to 60.5.
    // They overlap, so voxels in both prisms must be counted once.
    const Line left = Quadrilateral(-8.0);
    const Line right = Quadrilateral(6.0);
    document.GetClipSurfaces().Add(Cut(left, Straight, true));
    document.GetClipSurfaces().Add(Cut(right, Slanted, true));
    Apply();
    const std::vector<bool> a = InsidePrism(left, Straight);
    const std::vector<bool> b = InsidePrism(right, Slanted);
    std::vector<bool> either(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        either[i] = a[i] || b[i];
    // Each region has to add voxels the other lacks; otherwise a clipper that used one surface
    // alone could pass.
    ASSERT_GT(CountOf(either), CountOf(a));
    ASSERT_GT(CountOf(either), CountOf(b));
    ASSERT_NE(clipper.GetOutput(), nullptr);
    EXPECT_EQ(FirstWrongVoxel(clipper.GetOutput(), either), -1);
    EXPECT_DOUBLE_EQ(clipper.GetVolume(), CountOf(either) * Spacing * Spacing * Spacing);
}

TEST_F(VolumeClipperTest, WithinASurfaceARemovingOutlineCutsIntoTheKeptRegion) {
    ClipSurface surface = Cut(Quadrilateral(), Straight, true);
    // Both outlines belong to one surface, so the second cuts into the first instead of joining it
    // as a second surface would. The prisms coincide around k = 31.5 and part away from it, which
    // leaves voxels to keep.
    surface.AddCut(Quadrilateral(), Slanted, false);
    document.GetClipSurfaces().Add(surface);
    Apply();
    const std::vector<bool> a = InsidePrism(Quadrilateral(), Straight);
    const std::vector<bool> b = InsidePrism(Quadrilateral(), Slanted);
    std::vector<bool> kept(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        kept[i] = a[i] && !b[i];
    ASSERT_GT(CountOf(kept), 1000u);
    ASSERT_NE(clipper.GetOutput(), nullptr);
    EXPECT_EQ(FirstWrongVoxel(clipper.GetOutput(), kept), -1);
}

TEST_F(VolumeClipperTest, AskingAgainWithoutChangesEmitsNothing) {
    document.GetClipSurfaces().Add(Cut(Quadrilateral(), Straight, true));
    Emitted emitted(clipper);
    Apply();
    Apply();
    EXPECT_EQ(emitted.outputs.size(), 1u);
    // The outlines share the range from 0 to 0.9, here a single step, and 1.0 follows at the end.
    // The second Apply must add nothing.
    EXPECT_EQ(emitted.progress, (std::vector<double>{0.0, 0.9, 1.0}));
    EXPECT_EQ(emitted.outputs.front(), clipper.GetOutput());
}

TEST_F(VolumeClipperTest, UndoingTheOnlyCutLeavesNoOutputAnnouncedOnce) {
    ClipSurface surface = Cut(Quadrilateral(), Straight, true);
    document.GetClipSurfaces().Add(surface);
    document.SetActiveClipSurface(surface.GetId());
    Apply();
    ASSERT_NE(clipper.GetOutput(), nullptr);
    // Created after the first clip, so only the loss of the output is recorded.
    Emitted emitted(clipper);
    // The cut is undone through the local surface and not through the document, so the test also
    // needs the document's surface to share its state.
    ASSERT_TRUE(surface.UndoCut());
    Apply();
    Apply();
    EXPECT_EQ(clipper.GetOutput(), nullptr);
    EXPECT_EQ(clipper.GetVolume(), 0.0);
    EXPECT_EQ(emitted.outputs, std::vector<vtkImageData*>{nullptr});
    // With no outline left there is no step between start and end. The second Apply adds neither
    // progress nor another null output.
    EXPECT_EQ(emitted.progress, (std::vector<double>{0.0, 1.0}));
}

TEST_F(VolumeClipperTest, ThreeOutlinesReportTheirProgressInTenths) {
    ClipSurface surface = Cut(Quadrilateral(-4.0), Straight, true);
    surface.AddCut(Quadrilateral(), Straight, true);
    surface.AddCut(Quadrilateral(4.0), Straight, false);
    document.GetClipSurfaces().Add(surface);
    Emitted emitted(clipper);
    Apply();
    ASSERT_EQ(emitted.progress.size(), 5u);
    // Each of the three outlines advances the progress by 0.9 / 3 = 0.3. Such steps are not exact
    // in binary, hence the tolerant comparison.
    const double expected[] = {0.0, 0.3, 0.6, 0.9, 1.0};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(emitted.progress[i], expected[i]) << i;
}

TEST_F(VolumeClipperTest, TheActiveSurfaceAloneClipsElseTheDisplayedOnes) {
    // Cheap to count: the straight prisms on a small phantom.
    clipper.SetInput(Phantom(16));
    const Line small(
        {World(2.5, 2.5, 8), World(6.5, 2.5, 8), World(6.5, 6.5, 8), World(2.5, 6.5, 8), World(2.5, 2.5, 8)});
    // This square covers centres 10 to 13, clear of the first one, so the volumes simply add: one
    // is 256 voxels * 0.125 = 32, both are 64.
    const Line other({World(9.5, 9.5, 8), World(13.5, 9.5, 8), World(13.5, 13.5, 8), World(9.5, 13.5, 8),
                      World(9.5, 9.5, 8)});
    ClipSurface first = Cut(small, Straight, true);
    ClipSurface second = Cut(other, Straight, true);
    // Surfaces added through this local collection must reach the document, since the clipper
    // reads them from there.
    ClipSurfaceCollection surfaces = document.GetClipSurfaces();
    surfaces.Add(first);
    surfaces.Add(second);
    const double voxel = Spacing * Spacing * Spacing;
    // Voxel centres 3 to 6 across each square, on all 16 slices.
    const double one = 4 * 4 * 16 * voxel;
    // An `active` of 1 makes the first surface the active one, 0 leaves none active. The second
    // surface is visible and unselected in every case, so only the kind's state or an active
    // surface can keep it out.
    const struct {
        const char* what;
        bool firstVisible;
        bool firstSelected;
        bool kindVisible;
        int active;
        double volume;
    } cases[] = {
        {"both shown", true, false, true, 0, 2 * one},
        {"a hidden surface while its kind shows", false, false, true, 0, one},
        {"a hidden kind still has its selected surface", true, true, false, 0, one},
        {"a hidden kind without selection", true, false, false, 0, 0.0},
        {"the active surface whatever its state", false, false, false, 1, one},
    };
    for (const auto& c : cases) {
        // Each case sets both surfaces, the kind and the active surface anew, so no case depends
        // on the one before it.
        first.GetState().SetState(c.firstVisible, c.firstSelected, false);
        second.GetState().SetState(true, false, false);
        KindTypeState(GraphicObjectKind::ClipSurface).SetVisible(c.kindVisible);
        if (c.active == 1)
            document.SetActiveClipSurface(first.GetId());
        else
            document.ClearActiveClipSurface();
        Apply();
        EXPECT_DOUBLE_EQ(clipper.GetVolume(), c.volume) << c.what;
    }
}

TEST_F(VolumeClipperTest, ANewImageNeverShowsTheClipOfThePreviousOne) {
    document.GetClipSurfaces().Add(Cut(Quadrilateral(), Straight, true));
    Apply();
    ASSERT_NE(clipper.GetOutput(), nullptr);
    // The surfaces go without a new clipping being asked for, then a new image comes.
    document.GetClipSurfaces().Clear();
    clipper.SetInput(Phantom(16));
    // No Apply has run since the new input, so the 64^3 clip must be gone because of SetInput and
    // the next reading alone.
    EXPECT_EQ(clipper.GetOutput(), nullptr);
    EXPECT_EQ(clipper.GetVolume(), 0.0);
}

TEST_F(VolumeClipperTest, CopiesShareOneClipStateAndReadLazily) {
    VolumeClipper copy = clipper;
    document.GetClipSurfaces().Add(Cut(Quadrilateral(), Straight, true));
    // No ClipApplied: a new document makes the next reading update.
    VisuGraphicObjects other;
    other.GetClipSurfaces().Add(Cut(Quadrilateral(), Straight, false));
    // The document is set through the copy and the result read through the original, which works
    // only if both share one state. The new document removes the prism, so a clip left from the
    // old one would not match the flipped mask.
    copy.SetGraphicObjects(other);
    std::vector<bool> kept = InsidePrism(Quadrilateral(), Straight);
    kept.flip();
    ASSERT_NE(clipper.GetOutput(), nullptr);
    EXPECT_EQ(FirstWrongVoxel(clipper.GetOutput(), kept), -1);
    {
        VolumeClipper last = copy;
        // One sharer is destroyed and another moves to a fresh state; the remaining copy must
        // still keep the shared clip alive.
        clipper = VolumeClipper();
    }
    EXPECT_NE(copy.GetOutput(), nullptr);
    EXPECT_EQ(clipper.GetOutput(), nullptr) << "a new state has no input";
    // Without input there is nothing to clip.
    copy.SetInput(nullptr);
    EXPECT_EQ(copy.GetOutput(), nullptr);
}

} // namespace
