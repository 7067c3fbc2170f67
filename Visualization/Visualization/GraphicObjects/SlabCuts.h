#pragma once

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/GraphicObjects/CachedIntersections.h"

#include <memory>
#include <vector>

class vtkAlgorithmOutput;

// The slices of panoramic slabs that the point-set intersection cache lacks, cut by the panoramic
// worker on its thread while the views draw each object by its cut at the slab's middle: a thick slab
// over many objects had held the whole window until every object's every slice was cut. Each finished
// object's slices go into the cache, moved onto the base curve as the slab shows them, and Ready has
// the object's views draw them from there. Cuts made for a curve or an object that changed meanwhile
// (the cache has been cleared of them since) are dropped. GUI thread only.
namespace Visualization::GraphicObjects {

class SlabCuts : public VisuObject {
public:
    // A slab of an object as the views ask for it: its slices' offsets from the base curve around the
    // offset of the view's surface, and the form of its cut.
    struct Slab {
        int objectId = 0;
        int baseOffset = 0;
        int direction = 1;
        int method = 0;
        int depth = 0;
        int period = 1;
        bool operator<(const Slab& other) const;
    };
    // One slice the cache lacks: its place in the slab, its curve's offset, and the cache's key and
    // record for it.
    struct Slice {
        int index = 0;
        int offset = 0;
        int key = 0;
        Visualization::IntersectionRecord record;
    };

    static SlabCuts& Instance();
    ~SlabCuts() override;

    // Has the slab's missing slices cut by the worker, unless it cuts them already; the curves at the
    // height, the cuts moved onto the base curve by their distance from the middle slice. False when
    // they are to be cut here and now instead: without a window system to hear the worker through,
    // with the cache off, or when the worker has handed this slab over since the cache last changed
    // (a slice it could not keep).
    bool Ask(const Slab& slab, vtkAlgorithmOutput* surface, double height, const Visualization::Core::CurvedCut& baseCurve,
             const std::vector<Slice>& missing);
    bool IsPreparing() const;
    // The part of the slices asked since the worker was last idle that it has cut, short of 1 until the
    // last slab is in the cache; 1 while idle.
    double GetProgress() const;
    // Forgets every slab and stops the worker (the volume's extensions released).
    void Cancel();

    // The fraction cut, 1 once every slab asked is done.
    VisuSignal<double> Progressed;
    // The object's slab is in the cache.
    VisuSignal<int> Ready;

private:
    SlabCuts();
    class Pimpl;
    // Shared: the worker hears it through a weak handle.
    std::shared_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::GraphicObjects
