#include "Visualization/VolumeRendering/vtkPolyDataToImageStencilEx.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkCommand.h>
#include <vtkExecutive.h>
#include <vtkImageStencilData.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkMultiThreader.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataToImageStencil.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

vtkStandardNewMacro(vtkPolyDataToImageStencilEx);

namespace {

// Pieces of a few slices per thread: enough for the threads to even out, few enough that the fixed cost
// of a piece does not count.
constexpr int PiecesPerThread = 4;

// The toolkit's rasterisation of the slices of one extent, reached through its protected entry: the
// slices come out voxel for voxel as the toolkit's own filter makes them. Each thread has its own.
class SliceRasteriser : public vtkPolyDataToImageStencil {
public:
    static SliceRasteriser* New() {
        auto* made = new SliceRasteriser;
        made->InitializeObjectBase();
        return made;
    }
    vtkTypeMacro(SliceRasteriser, vtkPolyDataToImageStencil);

    void Rasterise(vtkImageStencilData* output, int extent[6], int threadId) {
        ThreadedExecute(output, extent, threadId);
    }

protected:
    SliceRasteriser() = default;
    ~SliceRasteriser() override = default;
};

bool IsEmpty(const int extent[6]) {
    return extent[1] < extent[0] || extent[3] < extent[2] || extent[5] < extent[4];
}

// The input as plain arrays, read by every thread at once: its points and its polygons. The slices of
// such a surface are cut here without making a toolkit object per slice (each one stamps the toolkit's
// one global modification counter, which the threads would otherwise fight over), with the toolkit's
// own arithmetic: an edge crossing the slice height h is cut at s * a + t * b, a being its end above h,
// t = (a.z - h) / (a.z - b.z) and s = 1 - t, stored in the precision of the input's points, then taken
// to voxel units as (p - origin) * (1 / spacing), stored likewise; every segment goes to the toolkit's
// rasteriser. A slice that this plain cut does not cover (a point on the slice height, a polygon
// crossed more than twice, an end of a cut line that is not closed) is left to the toolkit's own code.
struct PlainSurface {
    // x, y, z of each point.
    std::vector<double> points;
    // The polygons, and the triangles of the triangle strips: offsets into the point ids.
    std::vector<vtkIdType> offsets;
    std::vector<vtkIdType> ids;
    bool floatPoints = true;
    // Polygons or strips: lines alone leave the whole input to the toolkit's code.
    bool usable = false;

    void Take(vtkPolyData* input) {
        usable = input->GetNumberOfPolys() > 0 || input->GetNumberOfStrips() > 0;
        points.clear();
        offsets.assign(1, 0);
        ids.clear();
        if (!usable)
            return;
        vtkPoints* source = input->GetPoints();
        floatPoints = source->GetDataType() == VTK_FLOAT;
        points.resize(static_cast<std::size_t>(source->GetNumberOfPoints()) * 3);
        for (vtkIdType i = 0; i < source->GetNumberOfPoints(); ++i)
            source->GetPoint(i, &points[static_cast<std::size_t>(i) * 3]);
        auto polygons = vtk::TakeSmartPointer(input->GetPolys()->NewIterator());
        for (polygons->GoToFirstCell(); !polygons->IsDoneWithTraversal(); polygons->GoToNextCell()) {
            vtkIdType count = 0;
            const vtkIdType* cell = nullptr;
            polygons->GetCurrentCell(count, cell);
            ids.insert(ids.end(), cell, cell + count);
            offsets.push_back(static_cast<vtkIdType>(ids.size()));
        }
        auto strips = vtk::TakeSmartPointer(input->GetStrips()->NewIterator());
        for (strips->GoToFirstCell(); !strips->IsDoneWithTraversal(); strips->GoToNextCell()) {
            vtkIdType count = 0;
            const vtkIdType* strip = nullptr;
            strips->GetCurrentCell(count, strip);
            for (vtkIdType i = 0; i + 2 < count; ++i) {
                ids.insert(ids.end(), strip + i, strip + i + 3);
                offsets.push_back(static_cast<vtkIdType>(ids.size()));
            }
        }
    }
};

struct EdgeHash {
    std::size_t operator()(const std::pair<vtkIdType, vtkIdType>& edge) const {
        return std::hash<vtkIdType>()(edge.first) * 1000003u ^ std::hash<vtkIdType>()(edge.second);
    }
};

// A point where an edge is cut: how many segments end there, and where it lies (voxel units).
struct CutPoint {
    int segments = 0;
    double x = 0.0;
    double y = 0.0;
};

// What one thread reuses from slice to slice.
struct SliceScratch {
    std::vector<std::array<double, 4>> segments;
    std::unordered_map<std::pair<vtkIdType, vtkIdType>, CutPoint, EdgeHash> cuts;
};

double Stored(double value, bool asFloat) {
    return asFloat ? static_cast<double>(static_cast<float>(value)) : value;
}

// Cuts the slice at height h into segments (x0, y0, x1, y1 in voxel units); false when the slice is
// not one the plain cut covers.
bool CutSlice(const PlainSurface& surface, double h, const double origin[3], const double inverse[3],
              SliceScratch& scratch) {
    scratch.segments.clear();
    scratch.cuts.clear();
    const double* points = surface.points.data();
    const auto at = [&](vtkIdType id, int axis) { return points[static_cast<std::size_t>(id) * 3 + axis]; };
    const std::size_t cells = surface.offsets.size() - 1;
    for (std::size_t c = 0; c < cells; ++c) {
        const vtkIdType* cell = surface.ids.data() + surface.offsets[c];
        const vtkIdType count = surface.offsets[c + 1] - surface.offsets[c];
        if (count < 3)
            return false;
        std::array<std::pair<vtkIdType, vtkIdType>, 2> crossed;
        int crossings = 0;
        vtkIdType previous = cell[count - 1];
        double previousHeight = at(previous, 2) - h;
        for (vtkIdType i = 0; i < count; ++i) {
            const vtkIdType current = cell[i];
            const double height = at(current, 2) - h;
            if (height == 0.0)
                return false;
            if ((height > 0.0) != (previousHeight > 0.0)) {
                if (crossings == 2)
                    return false;
                // The end above the slice first.
                crossed[crossings++] =
                    height > 0.0 ? std::make_pair(current, previous) : std::make_pair(previous, current);
            }
            previous = current;
            previousHeight = height;
        }
        if (crossings == 0)
            continue;
        if (crossings != 2)
            return false;
        std::array<double, 4> segment;
        for (int k = 0; k < 2; ++k) {
            const vtkIdType above = crossed[k].first;
            const vtkIdType below = crossed[k].second;
            const double va = at(above, 2) - h;
            const double vb = at(below, 2) - h;
            const double t = va / (va - vb);
            const double s = 1.0 - t;
            for (int axis = 0; axis < 2; ++axis) {
                const double cut = Stored(s * at(above, axis) + t * at(below, axis), surface.floatPoints);
                segment[2 * k + axis] = Stored((cut - origin[axis]) * inverse[axis], surface.floatPoints);
            }
            CutPoint& point = scratch.cuts[std::minmax(above, below)];
            ++point.segments;
            point.x = segment[2 * k];
            point.y = segment[2 * k + 1];
        }
        scratch.segments.push_back(segment);
    }
    // The cut lines are closed: every cut point ends two segments, except at most the two ends of a
    // line closed on itself by two points at one place (the seam of a surface made by extruding a
    // closed polyline), whose joining adds nothing.
    const CutPoint* ends[2] = {nullptr, nullptr};
    int loose = 0;
    for (const auto& cut : scratch.cuts) {
        if (cut.second.segments == 2)
            continue;
        if (cut.second.segments != 1 || loose == 2)
            return false;
        ends[loose++] = &cut.second;
    }
    return loose == 0 || (loose == 2 && ends[0]->x == ends[1]->x && ends[0]->y == ends[1]->y);
}

// Threads that wait for slabs to rasterise. Run hands job 0 to the calling thread and jobs 1 .. n - 1
// to the threads (made when first needed) and returns when all are done; a thread that cannot be made
// leaves its jobs to the calling thread. Each thread is woken on its own, so that none waits for another
// to take a shared lock first.
class SlabThreads {
public:
    SlabThreads() = default;
    SlabThreads(const SlabThreads&) = delete;
    SlabThreads& operator=(const SlabThreads&) = delete;
    ~SlabThreads() {
        for (const std::unique_ptr<Worker>& worker : m_Workers) {
            {
                const std::lock_guard<std::mutex> guard(worker->lock);
                worker->stopping = true;
            }
            worker->wake.notify_one();
        }
        for (const std::unique_ptr<Worker>& worker : m_Workers)
            worker->thread.join();
    }

    void Run(std::size_t jobs, const std::function<void(std::size_t)>& job) {
        while (m_Workers.size() + 1 < jobs) {
            try {
                auto worker = std::make_unique<Worker>();
                const std::size_t index = m_Workers.size() + 1;
                Worker* served = worker.get();
                worker->thread = std::thread([this, served, index] { Serve(*served, index); });
                m_Workers.push_back(std::move(worker));
            } catch (...) {
                break;
            }
        }
        const std::size_t onThreads = std::min(jobs, m_Workers.size() + 1);
        m_Job = &job;
        m_Pending = onThreads - 1;
        for (std::size_t i = 1; i < onThreads; ++i) {
            Worker& worker = *m_Workers[i - 1];
            {
                const std::lock_guard<std::mutex> guard(worker.lock);
                ++worker.round;
            }
            worker.wake.notify_one();
        }
        job(0);
        for (std::size_t i = onThreads; i < jobs; ++i)
            job(i);
        std::unique_lock<std::mutex> lock(m_DoneLock);
        m_Done.wait(lock, [this] { return m_Pending.load() == 0; });
    }

private:
    struct Worker {
        std::mutex lock;
        std::condition_variable wake;
        std::size_t round = 0;
        bool stopping = false;
        std::thread thread;
    };

    void Serve(Worker& worker, std::size_t index) {
        std::size_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(worker.lock);
                worker.wake.wait(lock, [&] { return worker.stopping || worker.round != seen; });
                if (worker.stopping)
                    return;
                seen = worker.round;
            }
            (*m_Job)(index);
            if (--m_Pending == 0) {
                const std::lock_guard<std::mutex> guard(m_DoneLock);
                m_Done.notify_one();
            }
        }
    }

    std::vector<std::unique_ptr<Worker>> m_Workers;
    // Written before the workers are woken (under their locks), read by them after.
    const std::function<void(std::size_t)>* m_Job = nullptr;
    std::atomic<std::size_t> m_Pending{0};
    std::mutex m_DoneLock;
    std::condition_variable m_Done;
};

} // namespace

struct vtkPolyDataToImageStencilEx::Slabs {
    // By thread; made before the threads, so that the threads go first. Rasteriser 0 reads the input
    // itself, each other one its own copy of it.
    std::vector<vtkSmartPointer<SliceRasteriser>> rasterisers;
    std::vector<vtkSmartPointer<vtkPolyData>> copies;
    // The input as plain arrays.
    PlainSurface plain;
    // The input the copies were made from, and when.
    vtkPolyData* copied = nullptr;
    vtkMTimeType copiedAt = 0;
    SlabThreads threads;
};

vtkPolyDataToImageStencilEx::vtkPolyDataToImageStencilEx()
    : NumberOfThreads(std::clamp(vtkMultiThreader::GetGlobalDefaultNumberOfThreads(), 1, 64)),
      m_Slabs(std::make_unique<Slabs>()) {}

vtkPolyDataToImageStencilEx::~vtkPolyDataToImageStencilEx() = default;

void vtkPolyDataToImageStencilEx::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Input: " << static_cast<void*>(GetInput()) << "\n";
    os << indent << "Tolerance: " << Tolerance << "\n";
}

void vtkPolyDataToImageStencilEx::SetInput(vtkPolyData* input) {
    SetInputDataInternal(0, input);
}

vtkPolyData* vtkPolyDataToImageStencilEx::GetInput() {
    if (GetNumberOfInputConnections(0) < 1)
        return nullptr;
    return vtkPolyData::SafeDownCast(GetExecutive()->GetInputData(0, 0));
}

int vtkPolyDataToImageStencilEx::FillInputPortInformation(int, vtkInformation* info) {
    info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkPolyData");
    return 1;
}

int vtkPolyDataToImageStencilEx::SplitExtent(int split[6], const int start[6], int piece, int total) {
    std::copy(start, start + 6, split);
    if (IsEmpty(start) || total < 1)
        return 1;
    int axis = 2;
    while (start[2 * axis] >= start[2 * axis + 1]) {
        if (--axis < 0)
            return 1;
    }
    const int first = start[2 * axis];
    const int size = start[2 * axis + 1] - first + 1;
    const int perPiece = (size + total - 1) / total;
    const int used = (size + perPiece - 1) / perPiece;
    if (piece < used - 1) {
        split[2 * axis] = first + piece * perPiece;
        split[2 * axis + 1] = split[2 * axis] + perPiece - 1;
    } else if (piece == used - 1) {
        split[2 * axis] = first + piece * perPiece;
    }
    return used;
}

int vtkPolyDataToImageStencilEx::RequestData(vtkInformation* request, vtkInformationVector** inputVector,
                                             vtkInformationVector* outputVector) {
    if (Superclass::RequestData(request, inputVector, outputVector) == 0)
        return 0;
    vtkImageStencilData* output = vtkImageStencilData::GetData(outputVector);
    vtkPolyData* input = vtkPolyData::GetData(inputVector[0]);
    if (output == nullptr || input == nullptr || input->GetNumberOfPoints() == 0)
        return 1;
    int extent[6];
    output->GetExtent(extent);

    // The extent in pieces of a few slices, which the threads take one after the other as they get
    // through them: a thread held up by the machine's other work holds up no slab of its own.
    std::vector<std::array<int, 6>> pieces;
    int split[6];
    const int total = PiecesPerThread * NumberOfThreads;
    const int used = SplitExtent(split, extent, 0, total);
    for (int piece = 0; piece < used; ++piece) {
        SplitExtent(split, extent, piece, total);
        if (!IsEmpty(split))
            pieces.push_back({split[0], split[1], split[2], split[3], split[4], split[5]});
    }
    const std::size_t threads =
        std::min<std::size_t>(static_cast<std::size_t>(NumberOfThreads), pieces.size());
    if (threads == 0)
        return 1;

    // Made here, on the calling thread: the copies of the input, so that no thread reads what another
    // one reads (the toolkit's cutter keeps no promise about concurrent reads of one input), and the
    // rasterisers with their pipelines. Both are kept while the input stays the same.
    Slabs& kept = *m_Slabs;
    if (kept.rasterisers.empty()) {
        kept.rasterisers.push_back(vtkSmartPointer<SliceRasteriser>::New());
        kept.copies.push_back(nullptr);
    }
    kept.rasterisers.front()->SetInputData(input);
    if (kept.copied != input || kept.copiedAt != input->GetMTime()) {
        for (std::size_t i = 1; i < kept.copies.size(); ++i)
            kept.copies[i]->DeepCopy(input);
        kept.plain.Take(input);
        kept.copied = input;
        kept.copiedAt = input->GetMTime();
    }
    while (kept.rasterisers.size() < threads) {
        auto copy = vtkSmartPointer<vtkPolyData>::New();
        copy->DeepCopy(input);
        auto rasteriser = vtkSmartPointer<SliceRasteriser>::New();
        rasteriser->SetInputData(copy);
        kept.rasterisers.push_back(rasteriser);
        kept.copies.push_back(copy);
    }
    for (std::size_t i = 0; i < threads; ++i)
        kept.rasterisers[i]->SetTolerance(Tolerance);

    // The rows of different pieces are disjoint: each thread edits only the run lists of its pieces' rows.
    // The calling thread reports the share of pieces done after each of its own.
    double spacing[3];
    double origin[3];
    output->GetSpacing(spacing);
    output->GetOrigin(origin);
    const double inverse[3] = {1.0 / spacing[0], 1.0 / spacing[1], 1.0 / spacing[2]};
    const double tolerance = Tolerance;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> failed{false};
    const std::function<void(std::size_t)> rasterise = [&](std::size_t thread) {
        SliceScratch scratch;
        SliceRasteriser& toolkit = *kept.rasterisers[thread];
        for (std::size_t piece = next++; piece < pieces.size(); piece = next++) {
            int* extent = pieces[piece].data();
            try {
                if (!kept.plain.usable) {
                    // A thread id other than 0: the toolkit's own progress stays quiet.
                    toolkit.Rasterise(output, extent, 1);
                } else {
                    vtkImageStencilRaster raster(&extent[2]);
                    raster.SetTolerance(tolerance);
                    for (int z = extent[4]; z <= extent[5]; ++z) {
                        int slice[6] = {extent[0], extent[1], extent[2], extent[3], z, z};
                        if (!CutSlice(kept.plain, z * spacing[2] + origin[2], origin, inverse, scratch)) {
                            toolkit.Rasterise(output, slice, 1);
                            continue;
                        }
                        if (scratch.segments.empty())
                            continue;
                        raster.PrepareForNewData();
                        for (const std::array<double, 4>& segment : scratch.segments)
                            raster.InsertLine(&segment[0], &segment[2]);
                        raster.FillStencilData(output, slice);
                    }
                }
            } catch (...) {
                failed = true;
            }
            const std::size_t finished = ++done;
            if (thread == 0)
                UpdateProgress(static_cast<double>(finished) / static_cast<double>(pieces.size()));
        }
    };
    kept.threads.Run(threads, rasterise);
    if (failed) {
        vtkErrorMacro(<< "a part of the stencil could not be rasterised");
        output->AllocateExtents();
        return 0;
    }
    return 1;
}
