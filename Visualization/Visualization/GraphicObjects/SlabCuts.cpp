/*
 * Keeps the books for slab slices cut by the panoramic worker on behalf of the views. Ask copies
 * the surface and the base curve, files the request under a fresh tag and passes it to the worker,
 * whose replies come back to the Pimpl by that tag. A finished request is checked against the
 * cache's generation for the object, its cuts are moved onto the base curve and stored, and Ready
 * is emitted. Three maps hold the state: requests in flight by tag, the latest request for a slab,
 * and the generation a slab was handed over in. Progress is counted in slices from one idle moment
 * to the next.
 */
#include "Visualization/GraphicObjects/SlabCuts.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/GraphicObjects/SurfaceCutting.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"
#include "Visualization/Processing/PanoWorker.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"

#include <vtkAlgorithm.h>
#include <vtkAlgorithmOutput.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace Visualization::GraphicObjects {

namespace {

bool g_CleanupRegistered = false;

// A run of the clean-up registry empties it, so the next slab asked registers again.
void CleanUp() {
    g_CleanupRegistered = false;
    SlabCuts::Instance().Cancel();
}

// A copy of the surface the input port gives now, for the worker's own use.
vtkSmartPointer<vtkPolyData> SurfaceCopy(vtkAlgorithmOutput* input) {
    vtkAlgorithm* producer = input != nullptr ? input->GetProducer() : nullptr;
    if (producer == nullptr)
        return nullptr;
    // The pipeline is brought up to date here, before the worker gets anything, so the copy shows
    // the surface as it is at the time of asking.
    producer->Update(input->GetIndex());
    vtkPolyData* surface = vtkPolyData::SafeDownCast(producer->GetOutputDataObject(input->GetIndex()));
    if (surface == nullptr)
        return nullptr;
    auto copy = vtkSmartPointer<vtkPolyData>::New();
    // A shallow copy would share its arrays with the pipeline, which may change them while the
    // worker's thread reads.
    copy->DeepCopy(surface);
    return copy;
}

} // namespace

bool SlabCuts::Slab::operator<(const Slab& other) const {
    // Every field takes part, because the maps treat slabs that compare equal as the same request:
    // a different period or method asks for other slices.
    return std::tie(objectId, baseOffset, direction, method, depth, period) <
           std::tie(other.objectId, other.baseOffset, other.direction, other.method, other.depth, other.period);
}

class SlabCuts::Pimpl : public Processing::PanoWorker::Receiver {
public:
    explicit Pimpl(SlabCuts& owner) : owner(owner) {}

    // What is needed to finish a request when its cuts arrive: the generation tells whether they
    // are still wanted, the base curve is where they are moved to, and the slices give each offset
    // its cache key.
    struct Pending {
        Slab slab;
        std::uint64_t generation = 0;
        Visualization::Core::CurvedCut baseCurve;
        std::vector<Slice> slices;
    };
    struct Asked {
        std::uint64_t tag = 0;
        std::uint64_t generation = 0;
    };

    void OnSliceCut(std::uint64_t tag) override {
        // A tag that is no longer pending belongs to a cancelled request, whose slices must not
        // count towards the progress.
        if (pending.count(tag) == 0)
            return;
        ++done;
        Report();
    }

    void OnRequestCut(std::uint64_t tag, std::vector<Processing::PanoWorker::SliceCut> cuts) override {
        const auto found = pending.find(tag);
        if (found == pending.end())
            return;
        const Pending request = std::move(found->second);
        pending.erase(found);
        const auto asking = asked.find(request.slab);
        // The same slab may have been asked again under a newer tag after the cache changed. That
        // entry has to stay, or the next Ask would send the slab a third time.
        if (asking != asked.end() && asking->second.tag == tag)
            asked.erase(asking);
        PolyDataProxyScalable& cache = GetPointSetIntersectionCache();
        // The curve or the object changed since: the views asked again for what they show now.
        if (request.generation == cache.GetGeneration(request.slab.objectId) && cache.IsEnabled()) {
            // A depth of 8 gives middle 3, so slices 0 to 7 lie at -3 to 4 times the direction
            // from the base curve.
            const int middle = (request.slab.depth - 1) / 2;
            for (const Processing::PanoWorker::SliceCut& cut : cuts) {
                const auto slice = std::find_if(request.slices.begin(), request.slices.end(),
                                                [&cut](const Slice& s) { return s.offset == cut.offset; });
                if (slice == request.slices.end() || cut.cut == nullptr)
                    continue;
                Visualization::Core::CurvedCut offsetCurve;
                // The middle slice was cut along the base curve itself and needs no move. Empty
                // cuts have no points to move but are still stored, which records that the slice
                // misses the surface.
                if (slice->index != middle && cut.cut->GetNumberOfCells() > 0 &&
                    Processing::GetIntersectorInfoPoints().GetCurvedCut(cut.offset, offsetCurve))
                    RealignOffsetCut(cut.cut, offsetCurve, request.baseCurve,
                                     static_cast<double>(request.slab.direction) * (slice->index - middle));
                StoreRecordedIntersection(cache, request.slab.objectId, slice->key, slice->record, cut.cut);
            }
            // Set before Ready goes out: a view that answers the signal by asking for this slab
            // again is then told to cut the remaining slices itself.
            delivered[request.slab] = cache.GetGeneration(request.slab.objectId);
            owner.Ready.Emit(&owner, request.slab.objectId);
        }
        // Tested after Ready, since a listener may have asked for another slab in the meantime.
        if (pending.empty())
            done = total;
        Report();
    }

    // The progress in whole hundredths, 100 once idle: every slice cut would have the views drawn again
    // for it.
    void Report() {
        const double fraction = owner.GetProgress();
        // With 3 of 8 slices cut the fraction 0.375 gives 37. The cap of 99 keeps 100 for the idle
        // state, so the last report is always a change and is sent.
        const int hundredths = pending.empty() ? 100 : std::min(99, static_cast<int>(fraction * 100.0));
        if (hundredths != reported) {
            reported = hundredths;
            VisuObserver::Instance().NotifyProgress(ProgressType::PROGRESS_GOTHICKCUT, fraction);
            owner.Progressed.Emit(&owner, fraction);
        }
        // The counters start afresh with the next request, so the next run's progress does not
        // begin with old slices.
        if (pending.empty())
            total = done = 0;
    }

    SlabCuts& owner;
    std::unique_ptr<Processing::PanoWorker> worker;
    std::map<std::uint64_t, Pending> pending;
    std::map<Slab, Asked> asked;
    // The generation of the cache each slab was handed over in.
    std::map<Slab, std::uint64_t> delivered;
    // Tags are not reused, not even after Cancel, so a late reply cannot be taken for a newer
    // request.
    std::uint64_t nextTag = 1;
    int total = 0;
    int done = 0;
    // The hundredths last reported.
    int reported = 100;
};

SlabCuts& SlabCuts::Instance() {
    static SlabCuts instance;
    return instance;
}

SlabCuts::SlabCuts() : m_Pimpl(std::make_shared<Pimpl>(*this)) {
    // The worker is made in the body because it needs the finished shared pointer to its receiver.
    m_Pimpl->worker = std::make_unique<Processing::PanoWorker>(m_Pimpl);
}

SlabCuts::~SlabCuts() {
    m_Pimpl->worker->Cancel();
}

bool SlabCuts::Ask(const Slab& slab, vtkAlgorithmOutput* surface, double height,
                   const Visualization::Core::CurvedCut& baseCurve, const std::vector<Slice>& missing) {
    Pimpl& p = *m_Pimpl;
    PolyDataProxyScalable& cache = GetPointSetIntersectionCache();
    const std::uint64_t generation = cache.GetGeneration(slab.objectId);
    if (!cache.IsEnabled() || !Visualization::CoreServices::WindowSystem().Acquire())
        return false;
    const auto delivered = p.delivered.find(slab);
    if (delivered != p.delivered.end()) {
        // The slab was handed over in this generation and slices are still missing, so asking
        // again would only repeat the same cuts without end.
        if (delivered->second == generation)
            return false;
        p.delivered.erase(delivered);
    }
    const auto asked = p.asked.find(slab);
    // The worker already has this slab for the current generation. A request from an older
    // generation is not reused: a new one replaces it in this map, and its cuts are dropped on
    // arrival.
    if (asked != p.asked.end() && asked->second.generation == generation)
        return true;
    Processing::PanoWorker::Request request;
    request.surface = SurfaceCopy(surface);
    // Nothing has been recorded yet, so returning here leaves no request that would wait for a
    // reply.
    if (request.surface == nullptr)
        return false;
    if (!g_CleanupRegistered) {
        g_CleanupRegistered = true;
        VtkExtensionsAPI::RegisterCleanupFunction(&CleanUp);
    }
    request.tag = p.nextTag++;
    request.method = slab.method;
    request.height = height;
    for (const Slice& slice : missing)
        request.offsets.push_back(slice.offset);
    // The request is filed before the worker hears of it, so that every reply finds its tag. The
    // curve is cloned because the caller's may change before the cuts arrive.
    p.pending[request.tag] = Pimpl::Pending{slab, generation, baseCurve.Clone(), missing};
    p.asked[slab] = Pimpl::Asked{request.tag, generation};
    p.total += static_cast<int>(missing.size());
    p.worker->Ask(std::move(request));
    p.Report();
    return true;
}

bool SlabCuts::IsPreparing() const {
    return !m_Pimpl->pending.empty();
}

double SlabCuts::GetProgress() const {
    const Pimpl& p = *m_Pimpl;
    if (p.pending.empty())
        return 1.0;
    // Short of 1 until the last slab is in the cache, its slices all cut or not.
    return p.total <= 0 ? 0.0 : std::min(0.999, static_cast<double>(p.done) / p.total);
}

void SlabCuts::Cancel() {
    Pimpl& p = *m_Pimpl;
    // The worker is stopped before the maps are cleared. If slabs were pending, the report that
    // follows finds none, sends the closing 1 and resets the counters.
    p.worker->Cancel();
    const bool preparing = !p.pending.empty();
    p.pending.clear();
    p.asked.clear();
    p.delivered.clear();
    if (preparing)
        p.Report();
}

} // namespace Visualization::GraphicObjects
