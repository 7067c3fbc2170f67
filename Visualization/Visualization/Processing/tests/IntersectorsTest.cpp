// The intersectors: the plane cut in its three forms, the refusals, the registry and the panoramic cut.
#include "Visualization/Processing/CutLabels.h"
#include "Visualization/Processing/Intersector.h"
#include "Visualization/Processing/IntersectorBase.h"
#include "Visualization/Processing/IntersectorInfo_Curve.h"
#include "Visualization/Processing/IntersectorInfo_Plane.h"

#include <vtkAlgorithmOutput.h>
#include <vtkAppendPolyData.h>
#include <vtkCell.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSphereSource.h>
#include <vtkTrivialProducer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Visualization::Processing;

namespace {

// A surface handed to the intersectors through a producer's port, as a graphic object's pipeline hands it.
class Surface {
public:
    // The producer keeps a reference to the data, so a surface made in the argument itself, as in
    // Surface(Sphere(10.0)), stays alive as long as this object.
    explicit Surface(vtkPolyData* data) { m_Producer->SetOutput(data); }
    // The port belongs to the producer and must not be used after this object is gone.
    vtkAlgorithmOutput* Port() { return m_Producer->GetOutputPort(); }

private:
    vtkNew<vtkTrivialProducer> m_Producer;
};

vtkSmartPointer<vtkPolyData> Sphere(double radius, const double centre[3] = nullptr, int resolution = 64) {
    vtkNew<vtkSphereSource> source;
    source->SetRadius(radius);
    if (centre != nullptr)
        source->SetCenter(centre[0], centre[1], centre[2]);
    source->SetThetaResolution(resolution);
    source->SetPhiResolution(resolution);
    source->Update();
    auto sphere = vtkSmartPointer<vtkPolyData>::New();
    // The copy is cut loose from the source, which is destroyed on return. Without a centre the
    // sphere sits at the origin.
    sphere->DeepCopy(source->GetOutput());
    return sphere;
}

// Every point of the surface labelled with the value.
void Label(vtkPolyData* surface, float label) {
    vtkNew<vtkFloatArray> labels;
    labels->SetNumberOfTuples(surface->GetNumberOfPoints());
    // One value everywhere means that interpolation along a cut edge gives back exactly that
    // value.
    labels->FillValue(label);
    surface->GetPointData()->SetScalars(labels);
}

vtkSmartPointer<vtkPlane> Plane(const std::array<double, 3>& origin, const std::array<double, 3>& normal) {
    auto plane = vtkSmartPointer<vtkPlane>::New();
    plane->SetOrigin(origin.data());
    plane->SetNormal(normal.data());
    return plane;
}

// Gives null when the mapper has no input or one of another kind, which is why the tests check it
// before use where that could happen.
vtkPolyData* Input(vtkPolyDataMapper* mapper) {
    return vtkPolyData::SafeDownCast(mapper->GetInput());
}

bool AllCellsAre(vtkPolyData* data, int type) {
    for (vtkIdType c = 0; c < data->GetNumberOfCells(); ++c)
        if (data->GetCellType(c) != type)
            return false;
    // Data without cells answers false, so that an empty cut cannot pass as one made of the right
    // cells.
    return data->GetNumberOfCells() > 0;
}

// Two thin triangles standing across z = 0 whose cuts start 0.02 apart.
vtkSmartPointer<vtkPolyData> TwoCloseFins() {
    auto fins = vtkSmartPointer<vtkPolyData>::New();
    vtkNew<vtkPoints> points;
    // The third corner of each triangle lies on z = 0, so the cuts run from (0, 0) to (5, 0) and
    // from (0.02, 0) to (0.02, 5). That makes four end points, two of them 0.02 apart.
    for (const auto& p : std::vector<std::array<double, 3>>{
             {0, 0, -1}, {0, 0, 1}, {5, 0, 0}, {0.02, 0, -1}, {0.02, 0, 1}, {0.02, 5, 0}})
        points->InsertNextPoint(p.data());
    vtkNew<vtkCellArray> triangles;
    const vtkIdType first[3] = {0, 1, 2}, second[3] = {3, 4, 5};
    triangles->InsertNextCell(3, first);
    triangles->InsertNextCell(3, second);
    fins->SetPoints(points);
    fins->SetPolys(triangles);
    return fins;
}

// Samples one unit apart along the curve through the points, with their left normals, at height z.
struct Curve {
    // The two arrays run in parallel: normal i belongs to sample i, so they need the same length.
    vtkSmartPointer<vtkPoints> points = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkDoubleArray> normals = vtkSmartPointer<vtkDoubleArray>::New();
};

Curve StraightCurve(double from, double to, double z) {
    Curve curve;
    curve.normals->SetNumberOfComponents(3);
    // The end is included, so -20 to 20 gives 41 samples, and equal ends give a single one.
    // Whole-number bounds keep the sum exact.
    for (double x = from; x <= to; x += 1.0) {
        curve.points->InsertNextPoint(x, 0.0, z);
        curve.normals->InsertNextTuple3(0.0, 1.0, 0.0);
    }
    return curve;
}

// Counterclockwise around the origin from angle `from` to `to`.
Curve Arc(double radius, double from, double to) {
    Curve curve;
    curve.normals->SetNumberOfComponents(3);
    // The length is cut to whole steps, which makes them slightly longer than one unit: radius 30
    // over half a turn is 94.2 long and gives 94 steps, hence 95 samples. The arc must be at least
    // one unit long, as the angle is divided by this count.
    const int steps = static_cast<int>(radius * (to - from));
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        curve.points->InsertNextPoint(radius * std::cos(a), radius * std::sin(a), 0.0);
        // Left of the direction of travel: towards the centre.
        curve.normals->InsertNextTuple3(-std::cos(a), -std::sin(a), 0.0);
    }
    return curve;
}

// The distinct points the cells use (a point met twice, as where a closed line ends, counts once).
std::vector<std::array<double, 3>> UsedPoints(vtkPolyData* data) {
    // Works in two passes: ids that several cells share are dropped by sorting, then points with
    // different ids at the same place are dropped by distance. Points that belong to no cell do
    // not appear at all.
    std::vector<vtkIdType> used;
    vtkNew<vtkIdList> ids;
    for (vtkIdType c = 0; c < data->GetNumberOfCells(); ++c) {
        data->GetCellPoints(c, ids);
        used.insert(used.end(), ids->begin(), ids->end());
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    std::vector<std::array<double, 3>> points;
    for (vtkIdType id : used) {
        std::array<double, 3> p;
        data->GetPoint(id, p.data());
        // Compares with each point kept so far, which is slow for large data but fine for the
        // small cuts made here.
        if (std::none_of(points.begin(), points.end(), [&](const std::array<double, 3>& q) {
                return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) < 1e-9;
            }))
            points.push_back(p);
    }
    return points;
}

} // namespace

TEST(Intersectors, APlaneThatCannotMeetTheSurfaceGivesAnEmptyInput) {
    auto sphere = Sphere(10.0);
    Surface surface(sphere);
    // Puts the plane 12 from the centre: outside the radius of 10, but inside the corner of the
    // bounding box at about 17.3. A test against the bounds alone would let this plane through, so
    // the emptiness has to come from the cut itself.
    const double far = 12.0 / std::sqrt(3.0);
    const struct {
        const char* name;
        vtkSmartPointer<vtkPlane> plane;
    } rows[] = {
        {"touching a face of the bounds", Plane({0, 0, sphere->GetBounds()[5]}, {0, 0, 1})},
        {"across a corner of the bounds, missing the sphere", Plane({far, far, far}, {1, 1, 1})},
    };
    for (const auto& row : rows)
        for (int mode : {0, 1, 2}) {
            vtkNew<vtkPolyDataMapper> mapper;
            // The call returns false but still gives the mapper an empty data set, so a section
            // shown earlier does not stay on screen. The plane that only touches the top of the
            // bounds counts as a miss as well.
            EXPECT_FALSE(GetIntersector(mode)->IntersectPlane(row.plane, surface.Port(), 1, mapper))
                << row.name;
            ASSERT_NE(Input(mapper), nullptr) << row.name;
            EXPECT_EQ(Input(mapper)->GetNumberOfPoints(), 0) << row.name;
        }
}

TEST(Intersectors, EachModeGivesItsFormOfCut) {
    auto sphere = Sphere(10.0);
    Label(sphere, 7.0f);
    Surface surface(sphere);
    auto plane = Plane({0, 0, 0}, {0, 0, 1});

    vtkNew<vtkPolyDataMapper> lines, labelled, filled;
    // Mode 0 gives plain lines, mode 1 lines that carry the labels, and mode 2 the section filled
    // with triangles.
    ASSERT_TRUE(GetIntersector(0)->IntersectPlane(plane, surface.Port(), 1, lines));
    ASSERT_TRUE(GetIntersector(1)->IntersectPlane(plane, surface.Port(), 1, labelled));
    ASSERT_TRUE(GetIntersector(2)->IntersectPlane(plane, surface.Port(), 1, filled));

    // Either kind of line cell will do, since the plain form is not bound to join its segments.
    EXPECT_TRUE(AllCellsAre(Input(lines), VTK_POLY_LINE) || AllCellsAre(Input(lines), VTK_LINE));
    EXPECT_EQ(Input(lines)->GetNumberOfPolys(), 0);

    vtkPolyData* withLabels = Input(labelled);
    EXPECT_GT(withLabels->GetNumberOfLines(), 0);
    auto* labels = vtkFloatArray::SafeDownCast(withLabels->GetPointData()->GetScalars());
    ASSERT_NE(labels, nullptr);
    // One label for each point, otherwise the loop below would read values that belong to other
    // points.
    ASSERT_EQ(labels->GetNumberOfTuples(), withLabels->GetNumberOfPoints());
    for (vtkIdType i = 0; i < labels->GetNumberOfTuples(); ++i)
        EXPECT_EQ(labels->GetValue(i), 7.0f);

    EXPECT_TRUE(AllCellsAre(Input(filled), VTK_TRIANGLE));
    double bounds[6];
    // An outline alone would have the same extent, so this counts only together with the check for
    // triangles above.
    Input(filled)->GetBounds(bounds);
    EXPECT_NEAR(bounds[1] - bounds[0], 20.0, 0.1) << "the section fills the disc";
}

// The joined cut of overlapping parts can hold a piece of line of two points beside the closed lines:
// it fills nothing, and the others are filled with their labels. The toolkit had built no cells for
// polygons holding it, and the next cell query had crashed the program (the panoramic cut of implants
// placed side by side).
TEST(Intersectors, APieceOfLineTooShortForASectionIsLeftOutOfTheFilledSections) {
    vtkNew<vtkPoints> points;
    for (const auto& p : {std::array<double, 2>{0, 0}, {4, 0}, {4, 4}, {0, 4}, {6, 0}, {7, 1}})
        points->InsertNextPoint(p[0], p[1], 0.0);
    vtkNew<vtkCellArray> lines;
    // The square is closed by repeating its first point, so five ids stand for four corners. The
    // piece has two ids and encloses no area.
    const vtkIdType square[5] = {0, 1, 2, 3, 0}, piece[2] = {4, 5};
    lines->InsertNextCell(5, square);
    lines->InsertNextCell(2, piece);
    vtkNew<vtkFloatArray> labels;
    // Labels follow the order of the lines: 3 for the square, 5 for the short piece.
    labels->InsertNextValue(3.0f);
    labels->InsertNextValue(5.0f);
    vtkNew<vtkPolyData> joined;
    joined->SetPoints(points);
    joined->SetLines(lines);
    joined->GetCellData()->SetScalars(labels);

    const vtkSmartPointer<vtkPolyData> filled = FillSections(joined);
    ASSERT_NE(filled, nullptr);
    // A polygon of four corners splits into 4 - 2 = 2 triangles, so a third one could only come
    // from the short piece.
    ASSERT_EQ(filled->GetNumberOfPolys(), 2) << "the square, in two triangles, alone";
    EXPECT_TRUE(AllCellsAre(filled, VTK_TRIANGLE));
    vtkDataArray* filledLabels = filled->GetCellData()->GetScalars();
    ASSERT_NE(filledLabels, nullptr);
    // Each triangle takes the label of the line it fills. A 5 here would mean that the labels had
    // slipped when the piece was left out.
    for (vtkIdType cell = 0; cell < filled->GetNumberOfCells(); ++cell)
        EXPECT_EQ(filledLabels->GetTuple1(cell), 3.0) << "the short piece is not filled";
}

TEST(Intersectors, PointsCloserThanThreeHundredthsMergeOnlyInTheLabelledForms) {
    Surface surface(TwoCloseFins());
    auto plane = Plane({0, 0, 0}, {0, 0, 1});
    const struct {
        int mode;
        vtkIdType points;
    } rows[] = {{0, 4}, {1, 3}, {2, 3}};
    for (const auto& row : rows) {
        vtkNew<vtkPolyDataMapper> mapper;
        // The return value is not looked at; what counts is the number of points that reach the
        // mapper. Mode 0 keeps all four end points, while the other two join the pair that lies
        // 0.02 apart and are left with three.
        GetIntersector(row.mode)->IntersectPlane(plane, surface.Port(), 1, mapper);
        ASSERT_NE(Input(mapper), nullptr);
        EXPECT_EQ(Input(mapper)->GetNumberOfPoints(), row.points) << "mode " << row.mode;
    }
}

TEST(Intersectors, ASphereCutThroughItsCentreGivesAClosedLineAtItsRadius) {
    Surface surface(Sphere(10.0));
    vtkNew<vtkPolyDataMapper> mapper;
    ASSERT_TRUE(GetIntersector(0)->IntersectPlane(Plane({0, 0, 0}, {0, 0, 1}), surface.Port(), 1, mapper));
    vtkPolyData* cut = Input(mapper);
    // The segments of the cut have to be joined into one polyline, otherwise the comparison of
    // first and last id below would say nothing.
    ASSERT_EQ(cut->GetNumberOfLines(), 1);
    vtkNew<vtkIdList> ids;
    cut->GetCellPoints(0, ids);
    EXPECT_EQ(ids->GetId(0), ids->GetId(ids->GetNumberOfIds() - 1)) << "the line closes on itself";
    // The tessellation (64 steps round, 63 from pole to pole) lies less than 10 (1 - cos(pi / 32)) inside.
    for (vtkIdType i = 0; i < cut->GetNumberOfPoints(); ++i) {
        double p[3];
        cut->GetPoint(i, p);
        EXPECT_NEAR(p[2], 0.0, 1e-9);
        // The facets lie inside the sphere, so the radius may exceed 10 by rounding only. The
        // lower limit is about 9.95.
        EXPECT_LE(std::hypot(p[0], p[1]), 10.0 + 1e-9);
        EXPECT_GE(std::hypot(p[0], p[1]), 10.0 * std::cos(M_PI / 32.0));
    }
}

TEST(Intersectors, RequestsWithoutAPlaneOrOfAnotherKindLeaveTheMapperAlone) {
    Surface surface(Sphere(10.0));
    vtkNew<vtkPolyData> before;
    vtkNew<vtkPolyDataMapper> mapper;
    // A known input, whose pointer is compared after each call to show that a refusal did not
    // replace it.
    mapper->SetInputData(before);
    IntersectorInfo_Plane withoutPlane;
    IntersectorInfo_Curve curve;
    // A request that cannot be used differs from a plane that misses: here the mapper keeps its
    // input, whereas a miss replaces it with an empty one. A curve request is refused by the plane
    // call and by the points call alike.
    for (int mode : {0, 1, 2}) {
        EXPECT_FALSE(GetIntersector(mode)->IntersectPlaneRequest(&withoutPlane, surface.Port(), 1, mapper));
        EXPECT_FALSE(GetIntersector(mode)->IntersectPlaneRequest(&curve, surface.Port(), 1, mapper));
        EXPECT_FALSE(GetIntersector(mode)->IntersectPoints(&curve, surface.Port(), 1, mapper));
        EXPECT_EQ(mapper->GetInput(), before.GetPointer());
    }
}

TEST(Intersectors, EachModeHasOneIntersectorForTheProcess) {
    EXPECT_EQ(GetIntersector(2).Get(), GetIntersector(2).Get());
    EXPECT_NE(GetIntersector(1).Get(), GetIntersector(2).Get());
    EXPECT_EQ(GetIntersector(2)->GetMode(), 2);
    // A number that stands for no mode falls back to the intersector of mode 0.
    EXPECT_EQ(GetIntersector(7).Get(), GetIntersector(0).Get());
}

TEST(PanoramicCut, AStraightCurveCutsLikeItsTangentPlane) {
    Surface surface(Sphere(10.0));
    // The height of 3 is deliberate: it shows whether the unrolled y is measured from the curve or
    // from z = 0.
    const Curve curve = StraightCurve(-20.0, 20.0, 3.0);
    vtkNew<vtkPolyData> curved;
    ASSERT_TRUE(GetIntersector(0)->IntersectCurve(curve.points, curve.normals, surface.Port(), 1, curved));

    vtkNew<vtkPolyDataMapper> mapper;
    // The curve runs along x with normals along y, so the surface swept from it is the plane y =
    // 0.
    ASSERT_TRUE(GetIntersector(0)->IntersectPlane(Plane({0, 0, 0}, {0, 1, 0}), surface.Port(), 1, mapper));
    vtkPolyData* flat = Input(mapper);
    // In the unrolled view x counts samples from the curve's first (x = -20) and y the height above it.
    std::vector<std::array<double, 2>> expected, actual;
    // Brings the flat cut into unrolled coordinates. The sphere's point (10, 0, 0) becomes (30,
    // -3): thirty samples from the start and three units below the curve.
    for (const std::array<double, 3>& p : UsedPoints(flat))
        expected.push_back({p[0] + 20.0, p[2] - 3.0});
    for (const std::array<double, 3>& p : UsedPoints(curved)) {
        EXPECT_EQ(p[2], 0.0);
        actual.push_back({p[0], p[1]});
    }
    // Has to stop the test when the sizes differ, because the loop below indexes both lists.
    ASSERT_EQ(actual.size(), expected.size());
    // The two cuts may list their points in different orders, so both are sorted by x and then y
    // before they are compared in pairs.
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i][0], expected[i][0], 1e-6);
        EXPECT_NEAR(actual[i][1], expected[i][1], 1e-6);
    }
}

TEST(PanoramicCut, ACurveTurningOverAQuarterIsCutInPiecesThatShareASample) {
    // A cylinder of radius 30 around z (the curve swept) meets a sphere of radius 40 in two circles at
    // heights of about +-26.5: two lines along the whole curve in the unrolled view.
    Surface surface(Sphere(40.0, nullptr, 128));
    // Half a turn, twice the quarter at which the curve is split, so that at least one joint lies
    // inside it.
    const Curve curve = Arc(30.0, 0.0, M_PI);
    const double lastSample = curve.points->GetNumberOfPoints() - 1.0;

    // Apart (mode 0), the pieces' lines end where the next ones start, on a sample inside the curve.
    vtkNew<vtkPolyData> pieces;
    ASSERT_TRUE(GetIntersector(0)->IntersectCurve(curve.points, curve.normals, surface.Port(), 1, pieces));
    ASSERT_GE(pieces->GetNumberOfLines(), 4) << "two lines a piece, two pieces or more";
    // Two entries for each line, first end then last, so entries a and b belong to the same line
    // when a / 2 equals b / 2.
    std::vector<double> ends;
    vtkNew<vtkIdList> ids;
    for (vtkIdType c = 0; c < pieces->GetNumberOfCells(); ++c) {
        pieces->GetCellPoints(c, ids);
        ends.push_back(pieces->GetPoint(ids->GetId(0))[0]);
        ends.push_back(pieces->GetPoint(ids->GetId(ids->GetNumberOfIds() - 1))[0]);
    }
    bool shared = false;
    // Looks for a joint: two ends from different lines at the same x, more than one sample away
    // from either end of the whole curve, and close to a whole number, which means on a sample.
    // Matching ends at the curve's own start or finish prove nothing and are skipped.
    for (size_t a = 0; a < ends.size(); ++a)
        for (size_t b = 0; b < ends.size(); ++b)
            if (a / 2 != b / 2 && ends[a] > 1.0 && ends[a] < lastSample - 1.0 &&
                std::fabs(ends[a] - ends[b]) < 0.05 && std::fabs(ends[a] - std::round(ends[a])) < 0.05)
                shared = true;
    EXPECT_TRUE(shared);

    // Cleaned and joined (mode 1), the shared ends make two lines along the whole curve, one at each height.
    vtkNew<vtkPolyData> joined;
    ASSERT_TRUE(GetIntersector(1)->IntersectCurve(curve.points, curve.normals, surface.Port(), 1, joined));
    // Pieces left apart would give four lines or more, as they do in mode 0.
    ASSERT_EQ(joined->GetNumberOfLines(), 2);
    for (vtkIdType c = 0; c < 2; ++c) {
        double bounds[6];
        joined->GetCell(c)->GetBounds(bounds);
        // Each line must reach from the start of the curve to its end, within about one sample. A
        // single piece that had merely lost its neighbour would fail one of the two checks.
        EXPECT_LT(bounds[0], 0.5);
        EXPECT_GT(bounds[1], lastSample - 1.5);
        // The height follows from the radii: sqrt(40 * 40 - 30 * 30) = 26.46. The absolute value
        // lets the same check serve the upper and the lower line.
        EXPECT_NEAR(std::fabs(bounds[2]), 26.46, 0.2);
        EXPECT_NEAR(bounds[3] - bounds[2], 0.0, 0.3) << "a line at one height";
        EXPECT_EQ(bounds[5], 0.0);
    }
}

TEST(PanoramicCut, RefusesCurvesItCannotFollow) {
    Surface surface(Sphere(10.0));
    const Curve good = StraightCurve(-20.0, 20.0, 0.0);
    // Equal ends make the helper produce one sample, from which no direction can be taken.
    Curve single = StraightCurve(0.0, 0.0, 0.0);
    Curve shortNormals = StraightCurve(-20.0, 20.0, 0.0);
    // Leaves 10 normals for 41 samples, so the later samples have none.
    shortNormals.normals->SetNumberOfTuples(10);
    // Starts at x = 50, well outside the sphere of radius 10. The curve itself is sound, it just
    // meets nothing.
    const Curve away = StraightCurve(50.0, 80.0, 0.0);
    const struct {
        const char* name;
        const Curve& curve;
    } rows[] = {{"one sample", single},
                {"fewer normals than samples", shortNormals},
                {"a curve away from the object", away}};
    for (const auto& row : rows) {
        vtkNew<vtkPolyData> cut;
        EXPECT_FALSE(
            GetIntersector(0)->IntersectCurve(row.curve.points, row.curve.normals, surface.Port(), 1, cut))
            << row.name;
        // A refusal leaves the output without points, so a caller that draws it anyway draws
        // nothing.
        EXPECT_EQ(cut->GetNumberOfPoints(), 0) << row.name;
    }
    vtkNew<vtkPolyData> cut;
    // The same sphere is cut by a proper curve, which shows that the refusals above are due to the
    // curves and not to the surface.
    EXPECT_TRUE(GetIntersector(0)->IntersectCurve(good.points, good.normals, surface.Port(), 1, cut));
}
