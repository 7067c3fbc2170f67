#pragma once

#include "VisuCore/Events/AsyncWorker.h"

#include <vtkSmartPointer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class vtkPolyData;

namespace Visualization::Processing {

// The panoramic worker: cuts the surfaces of graphic objects by the offset curves of the process's
// curve cache (GetIntersectorInfoPoints) on a thread of its own, so that the slices of a thick
// panoramic slab, each a cut of every object, do not hold the window. A request carries a copy of the
// surface (the worker touches nothing the GUI thread uses but the curve cache, which locks for it);
// the worker takes the requests in turn, at the lowest normal priority, and hands each cut slice and
// each finished request to its receiver through PostToGuiThread. One thread runs from the first request
// to Stop. Ask and Cancel belong to the GUI thread.
class PanoWorker : public VisuUtils::AsyncWorker {
public:
    // The cut of a surface by one offset curve: none when the curve cache has no curve at that offset,
    // an empty poly data when the curve misses the surface.
    struct SliceCut {
        int offset = 0;
        vtkSmartPointer<vtkPolyData> cut;
    };

    struct Request {
        // The caller's name for the request, handed back with its cuts.
        std::uint64_t tag = 0;
        vtkSmartPointer<vtkPolyData> surface;
        // The intersector's mode: 0 polylines, 1 labelled polylines, 2 filled sections.
        int method = 0;
        // The z of the curves' samples: the curved surface's lower height.
        double height = 0.0;
        std::vector<int> offsets;
    };

    // Hears the worker on the GUI thread, in the order of the worker's progress. Held weakly: a
    // receiver gone meanwhile hears nothing.
    class Receiver {
    public:
        virtual ~Receiver();
        virtual void OnSliceCut(std::uint64_t tag) = 0;
        virtual void OnRequestCut(std::uint64_t tag, std::vector<SliceCut> cuts) = 0;
    };

    explicit PanoWorker(std::weak_ptr<Receiver> receiver);
    ~PanoWorker() override;

    // Queues the request; the thread starts with the first one.
    void Ask(Request request);
    // Drops the queued requests and stops the thread after the slice being cut; nothing more is heard.
    void Cancel();

protected:
    void Prepare() override;
    void Work() override;

private:
    std::weak_ptr<Receiver> m_Receiver;
    // Under the base's mutex.
    std::deque<Request> m_Queue;
    std::condition_variable m_Wake;
};

} // namespace Visualization::Processing
