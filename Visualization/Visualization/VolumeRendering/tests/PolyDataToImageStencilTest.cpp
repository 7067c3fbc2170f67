// The threaded conversion of surfaces into image stencils: how the extent is shared out, its settings,
// and stencils equal, voxel for voxel, to those of the toolkit's own conversion on one thread.
#include "Visualization/VolumeRendering/vtkPolyDataToImageStencilEx.h"

#include "VisuCore/Clipping/ClipGeometry.h"
#include "VisuCore/Clipping/vtkImageStencilDataEx.h"
#include "VisuCore/Entities/Line.h"

#include <vtkAppendPolyData.h>
#include <vtkCallbackCommand.h>
#include <vtkCellArray.h>
#include <vtkCommand.h>
#include <vtkImageStencilData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataToImageStencil.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Extent = std::array<int, 6>;
using StencilRun = std::tuple<int, int, int, int>;

// The voxel grid a stencil is made for. The extent holds the first and last index along x, y and
// z, both included, so 0 to 63 is 64 voxels; spacing and origin turn an index into a position,
// origin + index * spacing.
struct Geometry {
    Extent extent;
    std::array<double, 3> spacing;
    std::array<double, 3> origin;
};

// The runs of every row of the stencil's extent, row by row: what two stencils must share to be equal.
std::vector<StencilRun> RunsOf(vtkImageStencilData* stencil) {
    std::vector<StencilRun> runs;
    vtkImageStencilDataEx::ForEachRun(stencil, stencil->GetExtent(), [&runs](int r1, int r2, int y, int z) {
        runs.emplace_back(r1, r2, y, z);
    });
    return runs;
}

// Both ends of a run belong to it, hence the + 1: a run from 3 to 5 counts three voxels. The tests
// use the sum to make sure that two equal stencils are not equal merely because both are empty.
std::size_t VoxelsOf(const std::vector<StencilRun>& runs) {
    std::size_t count = 0;
    for (const StencilRun& run : runs)
        count += static_cast<std::size_t>(std::get<1>(run) - std::get<0>(run) + 1);
    return count;
}

// The reference result, from the toolkit's own filter. It must get the same surface, tolerance and
// grid as Ours, or the runs could differ for reasons that have nothing to do with the threads.
vtkSmartPointer<vtkImageStencilData> Stock(vtkPolyData* surface, const Geometry& g, double tolerance) {
    auto stock = vtkSmartPointer<vtkPolyDataToImageStencil>::New();
    stock->SetInputData(surface);
    stock->SetTolerance(tolerance);
    stock->SetOutputOrigin(g.origin.data());
    stock->SetOutputSpacing(g.spacing.data());
    stock->SetOutputWholeExtent(const_cast<int*>(g.extent.data()));
    stock->Update();
    // The smart pointer returned takes its own reference to the output before the local filter
    // goes, so the stencil outlives the filter that made it.
    return stock->GetOutput();
}

// The conversion under test, set up like Stock apart from the number of threads. The default
// tolerance equals the one the filter starts with.
vtkSmartPointer<vtkImageStencilData> Ours(vtkPolyData* surface, const Geometry& g, int threads,
                                          double tolerance = 0.001) {
    auto ours = vtkSmartPointer<vtkPolyDataToImageStencilEx>::New();
    ours->SetInput(surface);
    ours->SetTolerance(tolerance);
    ours->SetNumberOfThreads(threads);
    ours->SetOutputOrigin(g.origin.data());
    ours->SetOutputSpacing(g.spacing.data());
    ours->SetOutputWholeExtent(const_cast<int*>(g.extent.data()));
    ours->Update();
    return ours->GetOutput();
}

// A prism as the volume clipper makes them: a 12-point outline extruded along an oblique direction.
vtkSmartPointer<vtkPolyData> ObliquePrism() {
    std::vector<Vector3d> points;
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 2.0 * std::acos(-1.0) / 12.0;
        // Alternating radii give a star with six tips at 14 and six notches at 9, so a row can
        // cross the outline more than twice and hold several runs.
        const double radius = i % 2 == 0 ? 14.0 : 9.0;
        points.emplace_back(32.0 + radius * std::cos(angle), 30.0 + radius * std::sin(angle), 31.5);
    }
    // The first point is repeated at the end to close the outline, which makes 13 points for 12
    // corners.
    points.push_back(points.front());
    // The prism reaches half the length to either side of the outline. With 200 that is about 94
    // up and down in z, far past the 64 slices, so both open ends lie outside the grid.
    return Visualization::ExtrudeContour(Visualization::Entities::Line(points), Normalized({0.3, -0.2, 1.0}),
                                         200.0);
}

vtkSmartPointer<vtkPolyData> Sphere() {
    auto sphere = vtkSmartPointer<vtkSphereSource>::New();
    // The centre and radius are off the round numbers, so the surface does not line up with the
    // voxels. It spans z 4.9 to 27.3 and lies wholly inside the grid used for it, with empty
    // slices before and after.
    sphere->SetCenter(20.3, 18.7, 16.1);
    sphere->SetRadius(11.2);
    sphere->SetThetaResolution(24);
    sphere->SetPhiResolution(16);
    sphere->Update();
    return sphere->GetOutput();
}

// A stack of closed contours (lines only), one at each slice height: read by selection, not cut.
vtkSmartPointer<vtkPolyData> ContourStack() {
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    // Contours lie at heights 2 to 27, so the first two and last two slices of the 30-slice grid
    // used below have none. The radius grows from 4.8 to 14.8, which makes each slice differ from
    // its neighbours: a contour picked for the wrong slice would show.
    for (int z = 2; z < 28; ++z) {
        const double radius = 4.0 + 0.4 * z;
        // 21 ids for 20 points: the id of the first point is entered again at the end to close the
        // contour, without a second point at the same place.
        lines->InsertNextCell(21);
        vtkIdType first = -1;
        for (int i = 0; i < 20; ++i) {
            const double angle = i * 2.0 * std::acos(-1.0) / 20.0;
            const vtkIdType id = points->InsertNextPoint(16.0 + radius * std::cos(angle),
                                                         15.5 + radius * 0.7 * std::sin(angle), z * 1.0);
            first = i == 0 ? id : first;
            lines->InsertCellPoint(id);
        }
        lines->InsertCellPoint(first);
    }
    auto stack = vtkSmartPointer<vtkPolyData>::New();
    stack->SetPoints(points);
    stack->SetLines(lines);
    return stack;
}

// Each piece gets the number of values divided by the number of pieces, rounded up, and the last
// one takes what remains. Ten slices for 4 pieces make 3, 3, 3 and 1. Rounding up can leave pieces
// without work: 400 slices for 64 pieces make 7 each, so 57 pieces take 399 slices, the 58th takes
// the last one, and 58 is the number used.
TEST(PolyDataToImageStencil, TheExtentIsSharedOutAlongItsHighestAxisThatHasSeveralValues) {
    const struct {
        Extent start;
        int total;
        int used;
        // The split extents of pieces 0, 1, ... up to the last used one.
        std::vector<Extent> pieces;
    } cases[] = {
        {{0, 9, 0, 9, 0, 9},
         4,
         4,
         {{0, 9, 0, 9, 0, 2}, {0, 9, 0, 9, 3, 5}, {0, 9, 0, 9, 6, 8}, {0, 9, 0, 9, 9, 9}}},
        {{0, 9, 0, 9, 5, 6}, 4, 2, {{0, 9, 0, 9, 5, 5}, {0, 9, 0, 9, 6, 6}}},
        // One slice: along y; one row: along x.
        {{0, 9, 2, 7, 4, 4}, 3, 3, {{0, 9, 2, 3, 4, 4}, {0, 9, 4, 5, 4, 4}, {0, 9, 6, 7, 4, 4}}},
        {{3, 8, 1, 1, 0, 0}, 2, 2, {{3, 5, 1, 1, 0, 0}, {6, 8, 1, 1, 0, 0}}},
        {{0, 0, 0, 0, 0, 0}, 8, 1, {{0, 0, 0, 0, 0, 0}}},
        {{0, 9, 0, 9, 0, -1}, 4, 1, {{0, 9, 0, 9, 0, -1}}},
        {{0, 9, 0, 9, 0, 9}, 1, 1, {{0, 9, 0, 9, 0, 9}}},
        {{0, 511, 0, 511, 0, 399}, 64, 58, {}},
    };
    for (const auto& c : cases) {
        Extent split{};
        // The return value is the number of pieces in use, which can be below the number asked
        // for; the split extent of the piece goes into the first argument.
        EXPECT_EQ(vtkPolyDataToImageStencilEx::SplitExtent(split.data(), c.start.data(), 0, c.total), c.used);
        for (std::size_t piece = 0; piece < c.pieces.size(); ++piece) {
            vtkPolyDataToImageStencilEx::SplitExtent(split.data(), c.start.data(), static_cast<int>(piece),
                                                     c.total);
            EXPECT_EQ(split, c.pieces[piece]) << "piece " << piece << " of " << c.total;
        }
    }
}

TEST(PolyDataToImageStencil, ThreadsAndToleranceStayWithinTheirLimits) {
    auto filter = vtkSmartPointer<vtkPolyDataToImageStencilEx>::New();
    EXPECT_STREQ(filter->GetClassName(), "vtkPolyDataToImageStencilEx");
    EXPECT_TRUE(filter->IsA("vtkImageStencilSource"));
    EXPECT_EQ(filter->GetTolerance(), 0.001);
    EXPECT_GE(filter->GetNumberOfThreads(), 1);
    EXPECT_LE(filter->GetNumberOfThreads(), 64);

    // Requests outside 1 to 64 are moved to the nearer limit. The last row leaves the filter at 64
    // threads, which the check of the modification time below relies on.
    const struct {
        int asked;
        int kept;
    } threads[] = {{0, 1}, {-3, 1}, {1, 1}, {32, 32}, {64, 64}, {100, 64}};
    for (const auto& t : threads) {
        filter->SetNumberOfThreads(t.asked);
        EXPECT_EQ(filter->GetNumberOfThreads(), t.kept) << t.asked;
    }
    filter->SetTolerance(2.0);
    EXPECT_EQ(filter->GetTolerance(), 1.0);
    filter->SetTolerance(-1.0);
    EXPECT_EQ(filter->GetTolerance(), 0.0);

    // A value already held marks nothing modified.
    const vtkMTimeType before = filter->GetMTime();
    // Tolerance 0 and 64 threads are what the clamped calls above left behind. A new modification
    // time here would make the pipeline run the conversion again for nothing.
    filter->SetTolerance(0.0);
    filter->SetNumberOfThreads(64);
    EXPECT_EQ(filter->GetMTime(), before);

    std::ostringstream printed;
    filter->Print(printed);
    EXPECT_NE(printed.str().find("Tolerance: 0"), std::string::npos);
    EXPECT_NE(printed.str().find("Input: "), std::string::npos);
}

TEST(PolyDataToImageStencil, AnInputWithoutPointsLeavesEveryRowEmpty) {
    const Geometry g{{0, 15, 0, 15, 0, 15}, {1, 1, 1}, {0, 0, 0}};
    auto empty = vtkSmartPointer<vtkPolyData>::New();
    // Both the single-threaded and the shared-out way must cope with a surface that has no points,
    // and still give the stencil its full extent.
    for (const int threads : {1, 4}) {
        vtkSmartPointer<vtkImageStencilData> stencil = Ours(empty, g, threads);
        const int* extent = stencil->GetExtent();
        EXPECT_EQ(Extent({extent[0], extent[1], extent[2], extent[3], extent[4], extent[5]}), g.extent);
        EXPECT_TRUE(RunsOf(stencil).empty());
    }
}

TEST(PolyDataToImageStencil, AnyNumberOfThreadsGivesTheStencilOfTheToolkitsConversion) {
    const struct {
        const char* name;
        vtkSmartPointer<vtkPolyData> surface;
        Geometry geometry;
    } cases[] = {
        {"oblique prism", ObliquePrism(), {{0, 63, 0, 63, 0, 63}, {1, 1, 1}, {0, 0, 0}}},
        {"sphere", Sphere(), {{0, 47, 0, 40, 0, 35}, {0.8, 0.9, 1.1}, {-0.5, 0.25, 0.0}}},
        {"contour stack", ContourStack(), {{0, 31, 0, 31, 0, 29}, {1, 1, 1}, {0, 0, 0}}},
        // A single slice is shared out along y.
        {"one slice of the prism", ObliquePrism(), {{0, 63, 0, 63, 31, 31}, {1, 1, 1}, {0, 0, 0}}},
    };
    // The toolkit's filter of this version starts with a tolerance of 2^-17 voxel: both get the same.
    for (const auto& c : cases) {
        // Tolerance 0 is tried as well, since it decides how voxels right at the surface are
        // counted and so is where two conversions would most easily part.
        for (const double tolerance : {0.001, 0.0}) {
            const std::vector<StencilRun> stock = RunsOf(Stock(c.surface, c.geometry, tolerance));
            // An empty reference would let the comparisons below pass without testing anything.
            ASSERT_GT(VoxelsOf(stock), 100u) << c.name;
            // The reference is worked out once and compared with each thread count. 32 threads are
            // more than the 30 slices of the contour stack, so there cannot be a slice for each of
            // them.
            for (const int threads : {1, 3, 32}) {
                EXPECT_EQ(RunsOf(Ours(c.surface, c.geometry, threads, tolerance)), stock)
                    << c.name << ", " << threads << " threads, tolerance " << tolerance;
            }
        }
    }
}

// Prisms of every kind, as clip outlines make them: star-shaped outlines of 5 to 40 points in any
// direction, long ones reaching through the image and short ones whose open ends lie inside it (their
// cut lines are not closed there), and ends exactly on slice heights; on grids of any spacing and origin.
TEST(PolyDataToImageStencil, RandomPrismsGiveTheStencilOfTheToolkitsConversion) {
    // A fixed seed, so that a trial number in a failure message leads to the same prism on the
    // next run.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 24; ++trial) {
        // The random value stays below 1, so the cast gives 0 to 35 and the outline has 5 to 40
        // corners.
        const int corners = 5 + static_cast<int>(unit(random) * 36);
        const Vector3d centre(10 + 28 * unit(random), 10 + 28 * unit(random), 10 + 28 * unit(random));
        const Vector3d normal = Normalized({unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5});
        // The cross product of parallel vectors vanishes and could not be normalised. A normal
        // close to the z axis is therefore crossed with x instead of z.
        const Vector3d u =
            Normalized(Cross(normal, std::fabs(normal.z) < 0.9 ? Vector3d(0, 0, 1) : Vector3d(1, 0, 0)));
        // Needs no normalising: normal and u are unit vectors at right angles, so v has length 1
        // too, and u and v span the plane of the outline.
        const Vector3d v = Cross(normal, u);
        std::vector<Vector3d> points;
        for (int i = 0; i < corners; ++i) {
            // The angle grows evenly while the radius varies from 4 to 18, so the outline goes
            // round the centre once and does not cross itself.
            const double angle = i * 2.0 * std::acos(-1.0) / corners;
            const double radius = 4.0 + 14.0 * unit(random);
            points.push_back(centre + radius * std::cos(angle) * u + radius * std::sin(angle) * v);
        }
        points.push_back(points.front());
        // Every third trial, starting with the first, makes a short prism of length 8 to 28; the
        // others are long enough to pass through the whole grid.
        const double length = trial % 3 == 0 ? 8.0 + 20.0 * unit(random) : 200.0;
        const Geometry g{{0, 47, 0, 47, 0, 47},
                         {0.6 + 0.8 * unit(random), 0.6 + 0.8 * unit(random), 0.6 + 0.8 * unit(random)},
                         {6.0 * unit(random) - 3.0, 6.0 * unit(random) - 3.0, 6.0 * unit(random) - 3.0}};
        vtkSmartPointer<vtkPolyData> prism =
            Visualization::ExtrudeContour(Visualization::Entities::Line(points), normal, length);
        const std::vector<StencilRun> stock = RunsOf(Stock(prism, g, 0.001));
        for (const int threads : {1, 7})
            EXPECT_EQ(RunsOf(Ours(prism, g, threads)), stock)
                << "trial " << trial << ", " << threads << " threads";
    }

    // A prism along z whose ends lie on slice heights 4 and 24.
    const Visualization::Entities::Line square(
        {{10.5, 10.5, 14}, {30.5, 12.5, 14}, {28.5, 30.5, 14}, {10.5, 10.5, 14}});
    // Half of the length 20 goes to either side of the outline at z 14, which puts the ends at 14
    // - 10 = 4 and 14 + 10 = 24.
    vtkSmartPointer<vtkPolyData> standing = Visualization::ExtrudeContour(square, {0, 0, 1}, 20.0);
    // With spacing 1 and origin 0 a slice index is also its height, so the two ends fall exactly
    // on slices 4 and 24, where a cut has to decide whether the end belongs to the prism.
    const Geometry g{{0, 39, 0, 39, 0, 29}, {1, 1, 1}, {0, 0, 0}};
    const std::vector<StencilRun> stock = RunsOf(Stock(standing, g, 0.001));
    ASSERT_GT(VoxelsOf(stock), 100u);
    EXPECT_EQ(RunsOf(Ours(standing, g, 5)), stock);
}

TEST(PolyDataToImageStencil, ProgressComesFromTheCallingThreadOnly) {
    struct Seen {
        std::vector<double> values;
        std::vector<std::thread::id> threads;
    } seen;
    auto observer = vtkSmartPointer<vtkCallbackCommand>::New();
    // The callback has no captures and can be handed over as a plain function pointer, so it
    // reaches the record through this pointer. The record must stay alive as long as the filter
    // may send events.
    observer->SetClientData(&seen);
    observer->SetCallback([](vtkObject*, unsigned long, void* client, void* call) {
        auto* s = static_cast<Seen*>(client);
        // A progress event carries a pointer to a double, the share done. It is copied at once,
        // because the pointer is good only during the call.
        s->values.push_back(*static_cast<double*>(call));
        s->threads.push_back(std::this_thread::get_id());
    });
    auto filter = vtkSmartPointer<vtkPolyDataToImageStencilEx>::New();
    filter->SetInput(Sphere());
    filter->SetNumberOfThreads(4);
    const double origin[3] = {0, 0, 0};
    const double spacing[3] = {1, 1, 1};
    int extent[6] = {0, 39, 0, 39, 0, 39};
    filter->SetOutputOrigin(origin);
    filter->SetOutputSpacing(spacing);
    filter->SetOutputWholeExtent(extent);
    // The observer has to be in place before Update, or the events of the run would be missed.
    filter->AddObserver(vtkCommand::ProgressEvent, observer);
    filter->Update();

    // How many pieces the calling thread itself takes depends on how the machine schedules the threads:
    // the values between the pipeline's 0 and 1 are the share done after each of them, whichever they are.
    ASSERT_GE(seen.values.size(), 2u);
    // The record has no lock: an event sent from a worker thread would show here as a foreign
    // thread id.
    for (const std::thread::id& thread : seen.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    // Equal neighbours are allowed; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(seen.values.begin(), seen.values.end()));
    EXPECT_EQ(seen.values.front(), 0.0);
    EXPECT_EQ(seen.values.back(), 1.0);
}

} // namespace
