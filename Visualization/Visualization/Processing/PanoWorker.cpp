/*
 * Runs panoramic cuts on a background thread fed by a queue. Ask appends a request under the
 * base's mutex and wakes or starts the thread; Work takes one request at a time, cuts its surface
 * once per offset and posts the progress and the finished cuts to the GUI thread. The receiver is
 * locked only inside the posted calls, so its lifetime is checked where it is used.
 */
#include "Visualization/Processing/PanoWorker.h"

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Events/WindowSystem.h"
#include "Visualization/Processing/Intersector.h"
#include "Visualization/Processing/IntersectorBase.h"
#include "Visualization/Processing/IntersectorInfoPointsThreadSafe.h"
#include "Visualization/Processing/IntersectorInfo_Points.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTrivialProducer.h>

#include <chrono>
#include <mutex>
#include <utility>

namespace Visualization::Processing {

PanoWorker::Receiver::~Receiver() = default;

PanoWorker::PanoWorker(std::weak_ptr<Receiver> receiver) : m_Receiver(std::move(receiver)) {}

PanoWorker::~PanoWorker() {
    // Work reads the queue and the wake-up: they go after the thread.
    Cancel();
}

void PanoWorker::Ask(Request request) {
    {
        const std::lock_guard<std::mutex> lock(GetMutex());
        m_Queue.push_back(std::move(request));
    }
    m_Wake.notify_one();
    // The request is queued before the start, so a new thread finds it on its first look.
    if (!IsRunning())
        Start();
}

void PanoWorker::Cancel() {
    {
        const std::lock_guard<std::mutex> lock(GetMutex());
        m_Queue.clear();
    }
    // The mutex is free again before Stop, because Work needs it to get back to its stop check.
    m_Wake.notify_one();
    Stop();
}

void PanoWorker::Prepare() {}

void PanoWorker::Work() {
    SetCurrentThreadPriority(-2);
    while (!IsStopRequested()) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(GetMutex());
            if (m_Queue.empty()) {
                // A round of 200 ms: a stop asked meanwhile is seen within it.
                m_Wake.wait_for(lock, std::chrono::milliseconds(200));
                // Going round again tests the stop flag and the queue anew, which also covers a
                // wake-up without a request.
                continue;
            }
            // The request is moved out under the lock and cut without it, so Ask does not wait for
            // a running cut.
            request = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // The thread's own intersector and pipeline: the process's are the GUI thread's.
        Intersector intersector;
        intersector->SetMode(request.method);
        auto producer = vtkSmartPointer<vtkTrivialProducer>::New();
        producer->SetOutput(request.surface);
        std::vector<SliceCut> cuts;
        for (const int offset : request.offsets) {
            // A stop between two offsets drops the request: OnRequestCut is not posted for it,
            // though some OnSliceCut calls may have been.
            if (IsStopRequested())
                return;
            SliceCut slice;
            slice.offset = offset;
            Core::CurvedCut curve;
            if (GetIntersectorInfoPoints().GetCurvedCut(offset, curve)) {
                const IntersectorInfo_Points along = IntersectorInfo_Points::Along(curve, request.height, request.method);
                slice.cut = vtkSmartPointer<vtkPolyData>::New();
                intersector->IntersectCurve(along.CurvePoints, along.CurveNormals, producer->GetOutputPort(), 0,
                                            slice.cut);
            }
            // The slice is stored even without a curve, so the cuts match the offsets one to one
            // and in order.
            cuts.push_back(std::move(slice));
            // The call captures the weak receiver and the tag by value, not the worker, so it may
            // run after the worker is gone.
            VisuUtils::PostToGuiThread([receiver = m_Receiver, tag = request.tag] {
                if (const std::shared_ptr<Receiver> heard = receiver.lock())
                    heard->OnSliceCut(tag);
            });
        }
        // The poly data cut here pass to the GUI thread, which alone uses them from then on.
        auto handed = std::make_shared<std::vector<SliceCut>>(std::move(cuts));
        // The shared holder lets the posted call be copied without copying the vector, and lets
        // its contents be moved out at the end.
        VisuUtils::PostToGuiThread([receiver = m_Receiver, tag = request.tag, handed] {
            if (const std::shared_ptr<Receiver> heard = receiver.lock())
                heard->OnRequestCut(tag, std::move(*handed));
        });
    }
}

} // namespace Visualization::Processing
