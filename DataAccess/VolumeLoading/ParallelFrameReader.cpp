#include "VolumeLoading/ParallelFrameReader.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataCollection.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter;

namespace {

// One decoded frame waiting for its hand-over, with the rows that own its bytes.
struct DecodedFrame {
    std::unique_ptr<PatientDataSet> rows;
    std::unique_ptr<DataAdapter> adapter;
    std::vector<uint8_t> bytes;
    const void* data = nullptr;
    int64_t byteCount = 0;
    bool ok = false;
};

// Keeps decoders at most `window` frames ahead of the hand-over, and lets them go when it stops. A
// hand-over admits one more item only, so it wakes the worker waiting for that item alone: waking every
// worker at every frame made the hand-over thread's wake-ups the slowest step of a load.
class Window {
public:
    explicit Window(int window) : m_Window(window), m_Turns(static_cast<size_t>(window)) {}
    // False when the read stopped.
    bool WaitForTurn(int item) {
        std::unique_lock<std::mutex> lock(m_Mutex);
        if (!m_Stopped && item >= m_HandedOver + m_Window) {
            ++m_Waiting;
            Turn(item).wait(lock, [&] { return m_Stopped || item < m_HandedOver + m_Window; });
            --m_Waiting;
        }
        return !m_Stopped;
    }
    void HandedOver(int count) {
        bool waiting;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_HandedOver = count;
            waiting = m_Waiting > 0;
        }
        // Items a window apart share a turn: each waiter checks its own.
        if (waiting)
            Turn(count + m_Window - 1).notify_all();
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stopped = true;
        }
        for (std::condition_variable& turn : m_Turns)
            turn.notify_all();
    }

private:
    std::condition_variable& Turn(int item) { return m_Turns[static_cast<size_t>(item % m_Window)]; }

    std::mutex m_Mutex;
    int m_Window;
    std::vector<std::condition_variable> m_Turns;
    int m_HandedOver = 0;
    int m_Waiting = 0;
    bool m_Stopped = false;
};

ImageDataRow* SingleImage(DataCollection<InstanceDataRow*>& instances) {
    if (instances.GetCount() != 1)
        return nullptr;
    InstanceDataRow* row = instances.GetFirst();
    if (row == nullptr || !row->IsOfCategory(DataRowCategory::Image))
        return nullptr;
    return static_cast<ImageDataRow*>(row);
}

bool SameValue(const NumberDataType<int>& value, int32_t reference) {
    return !value.IsNull() && value.GetValue() == reference;
}

// Runs the decoders and the ordered hand-over; decode(item, frame) fills the slot of an item.
bool RunOrdered(int items, const std::function<void(int, int, DecodedFrame&)>& decode,
                const ParallelFrameReader::FrameSink& sink) {
    if (items <= 0)
        return true;
    std::vector<DecodedFrame> slots(static_cast<size_t>(items));
    // Frames decoded or waiting beside the volume stay within a twentieth of it, whatever the core
    // count: two per worker made a sixth of the volume on a 32-core machine.
    Window window(std::max(2, std::min(2 * VolumeParallel::WorkerCount(items), items / 20)));
    bool ok = true;
    VolumeParallel::ForOrdered(
        items,
        [&](int item, int worker) {
            if (!window.WaitForTurn(item))
                return;
            // A decoder's failure is the slot's: it must not leave others waiting for a turn.
            try {
                decode(item, worker, slots[static_cast<size_t>(item)]);
            } catch (...) {
                slots[static_cast<size_t>(item)].ok = false;
            }
        },
        [&](int item) {
            DecodedFrame& slot = slots[static_cast<size_t>(item)];
            ok = slot.ok && sink(item, slot.data, slot.byteCount);
            slot = DecodedFrame();
            if (!ok) {
                window.Stop();
                return false;
            }
            window.HandedOver(item + 1);
            return true;
        });
    window.Stop();
    return ok;
}

} // namespace

bool ParallelFrameReader::ReadSeries(const std::vector<std::string>& files, SOPClass::Enum sopClass,
                                     const Reference& reference, const FrameSink& sink) {
    return RunOrdered(
        static_cast<int>(files.size()),
        [&](int item, int, DecodedFrame& slot) {
            slot.adapter = CreateDataAdapter(DataAdapterType::VantelFile, files[static_cast<size_t>(item)]);
            if (!slot.adapter)
                return;
            slot.rows = std::make_unique<PatientDataSet>();
            DataCollection<InstanceDataRow*> instances;
            const int32_t flags = DicomFileDataAdapter::ReadOneFrame, frame = 0, option1 = 1, option2 = 0;
            if (!slot.adapter->Fill(*slot.rows, instances, &flags, &frame, &option1, &option2, &sopClass))
                return;
            ImageDataRow* image = SingleImage(instances);
            if (image == nullptr)
                return;
            const ImagePixelDataType& pixels = image->m_ImagePixel;
            if (!SameValue(pixels.m_Rows, reference.rows) || !SameValue(pixels.m_Columns, reference.columns) ||
                !SameValue(pixels.m_BitsAllocated, reference.bitsAllocated))
                return;
            FrameContainerDataType::Frame* decoded = image->m_ImagePixel.m_Frames.FindFrame(0);
            if (decoded == nullptr || decoded->IsIncomplete())
                return;
            slot.data = decoded->GetPlane(0);
            slot.byteCount = decoded->GetDataSize();
            slot.adapter.reset();
            slot.ok = slot.data != nullptr;
        },
        sink);
}

bool ParallelFrameReader::ReadMultiFrame(const std::string& path, SOPClass::Enum sopClass, int32_t frames,
                                         const FrameSink& sink) {
    // Each worker reads the header once into rows of its own and then decodes the frames it takes.
    struct Worker {
        std::unique_ptr<DataAdapter> adapter;
        std::unique_ptr<PatientDataSet> rows;
        ImageDataRow* image = nullptr;
        bool tried = false;
    };
    std::vector<Worker> workers(static_cast<size_t>(VolumeParallel::WorkerCount(frames)));
    return RunOrdered(
        frames,
        [&](int item, int workerIndex, DecodedFrame& slot) {
            Worker& worker = workers[static_cast<size_t>(workerIndex)];
            if (!worker.tried) {
                worker.tried = true;
                worker.adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
                if (!worker.adapter)
                    return;
                worker.rows = std::make_unique<PatientDataSet>();
                DataCollection<InstanceDataRow*> instances;
                const int32_t flags = 0, frame = 0, option1 = 1, option2 = 0;
                if (worker.adapter->Fill(*worker.rows, instances, &flags, &frame, &option1, &option2, &sopClass))
                    worker.image = SingleImage(instances);
            }
            auto* fileAdapter = dynamic_cast<DicomFileDataAdapter*>(worker.adapter.get());
            if (worker.image == nullptr || fileAdapter == nullptr)
                return;
            FrameContainerDataType& container = worker.image->m_ImagePixel.m_Frames;
            if (!fileAdapter->ReadFrames(*worker.image, DicomFileDataAdapter::ReadOneFrame,
                                         static_cast<uint32_t>(item), 1, 0))
                return;
            FrameContainerDataType::Frame* decoded = container.FindFrame(static_cast<uint32_t>(item));
            if (decoded == nullptr || decoded->IsIncomplete())
                return;
            // The worker's rows are its own: the bytes move to the slot and the frame goes, so that
            // one frame at a time is decoded per worker beside the waiting ones.
            const auto* plane = static_cast<const uint8_t*>(decoded->GetPlane(0));
            if (plane != nullptr)
                slot.bytes.assign(plane, plane + decoded->GetDataSize());
            container.RemoveFrame(static_cast<uint32_t>(item));
            slot.data = slot.bytes.data();
            slot.byteCount = static_cast<int64_t>(slot.bytes.size());
            slot.ok = plane != nullptr;
        },
        sink);
}
