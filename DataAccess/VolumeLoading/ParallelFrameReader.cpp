#include "VolumeLoading/ParallelFrameReader.h"
#include "VolumeLoading/FrameTailGate.h"

#include "Codec/NxWorkMemory.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataCollection.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DataTransformerDecoder.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/StoredFrameSource.h"
#include "Volume/VolumeDataSetHelper.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter;
using Orvane::DataModule::DataAdapterModule::DicomCodecModule::StoredFrameSource;
using Orvane::DataModule::DataTransformerModule::DataTransformer;
using Orvane::DataModule::DataTransformerModule::DataTransformerDecoder;

namespace {

// One decoded frame waiting for its hand-over, with the rows that own its bytes (none once it lies
// in its target).
struct DecodedFrame {
    std::unique_ptr<PatientDataSet> rows;
    std::unique_ptr<DataAdapter> adapter;
    std::unique_ptr<ImagePixelDataType> pixels;
    const void* data = nullptr;
    int64_t byteCount = 0;
    bool ok = false;
    // Why the frame is missing, when its reader said.
    std::string failure;
    // Its decoding could not have the memory it asked for: the read ends as the load's own allocations
    // end it, once the decoders have been let go.
    bool outOfMemory = false;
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

std::string Text(const NumberDataType<int>& value) {
    return value.IsNull() ? std::string("none") : std::to_string(value.GetValue());
}

// A rescale value as the file writes it (the shortest text that reads back), with its default where the
// file holds none.
std::string RescaleText(const NumberDataType<double>& value, double otherwise) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value.IsNull() ? otherwise : value.GetValue());
    return std::string(text, written.ptr);
}

std::string DescribeRescale(const RescaleDataType& rescale) {
    return "a slope of " + RescaleText(rescale.m_Slope, 1.0) + " and an intercept of " +
           RescaleText(rescale.m_Intercept, 0.0);
}

// The attributes that describe the file's pixels, and nothing sharing a buffer with the file's module:
// a shared buffer's count is not synchronised, so each worker's copy must share none.
std::unique_ptr<ImagePixelDataType> PixelDescription(const ImagePixelDataType& file) {
    auto pixels = std::make_unique<ImagePixelDataType>();
    pixels->m_SamplesPerPixel = file.m_SamplesPerPixel;
    pixels->m_PhotometricInterpretation = file.m_PhotometricInterpretation;
    pixels->m_Rows = file.m_Rows;
    pixels->m_Columns = file.m_Columns;
    pixels->m_BitsAllocated = file.m_BitsAllocated;
    pixels->m_BitsStored = file.m_BitsStored;
    pixels->m_HighBit = file.m_HighBit;
    pixels->m_PixelRepresentation = file.m_PixelRepresentation;
    pixels->m_PlanarConfiguration = file.m_PlanarConfiguration;
    return pixels;
}

// A sample of fewer bits stored than its word: the standard gives the word's bits above its high bit
// no meaning (files and decoders leave them clear or fill them with a signed sample's sign alike, and
// older files keep overlay planes there), and every reader takes the sample from its bits stored alone.
// Before the frame reaches the volume, whose voxels are whole words, a signed sample's sign is spread
// over those bits and an unsigned sample's are cleared.
class SampleSigns {
public:
    explicit SampleSigns(const ImagePixelDataType& pixels) {
        const int allocated = pixels.m_BitsAllocated.IsNull() ? 0 : pixels.m_BitsAllocated.GetValue();
        const int stored = pixels.m_BitsStored.IsNull() ? 0 : pixels.m_BitsStored.GetValue();
        m_Signed = !pixels.m_PixelRepresentation.IsNull() &&
                   pixels.m_PixelRepresentation.GetValue() == PixelRepresentation::TwosComplement;
        if ((allocated == 8 || allocated == 16) && stored >= 1 && stored < allocated) {
            m_Bytes = allocated / 8;
            m_Shift = allocated - stored;
        }
    }
    void Spread(void* data, int64_t byteCount) const {
        if (m_Shift == 0 || data == nullptr)
            return;
        if (m_Bytes == 1) {
            auto* samples = static_cast<uint8_t*>(data);
            if (!m_Signed) {
                const uint8_t mask = uint8_t(0xFFu >> m_Shift);
                for (int64_t i = 0; i < byteCount; ++i)
                    samples[i] &= mask;
                return;
            }
            for (int64_t i = 0; i < byteCount; ++i)
                samples[i] = uint8_t(int8_t(uint8_t(samples[i] << m_Shift)) >> m_Shift);
            return;
        }
        auto* bytes = static_cast<uint8_t*>(data);
        if (!m_Signed) {
            const uint16_t mask = uint16_t(0xFFFFu >> m_Shift);
            for (int64_t i = 0; i + 2 <= byteCount; i += 2) {
                uint16_t word;
                std::memcpy(&word, bytes + i, 2);
                word &= mask;
                std::memcpy(bytes + i, &word, 2);
            }
            return;
        }
        for (int64_t i = 0; i + 2 <= byteCount; i += 2) {
            uint16_t word;
            std::memcpy(&word, bytes + i, 2);
            word = uint16_t(int16_t(uint16_t(word << m_Shift)) >> m_Shift);
            std::memcpy(bytes + i, &word, 2);
        }
    }

private:
    bool m_Signed = false;
    int m_Bytes = 0;
    int m_Shift = 0;
};

// The frame's place in the target, and a scope that has the readers and decoders of this thread
// make the frame there (a native frame read straight into it, and converted there); without a target
// both are empty. The stored bytes of a compressed frame go into the worker's block for streams.
struct FramePlace {
    FramePlace(const ParallelFrameReader::FrameTarget& target, int item, int64_t frameBytes,
               std::vector<uint8_t>& streamBytes)
        : byteCount(frameBytes), address(target && frameBytes > 0 ? target(item, frameBytes) : nullptr),
          scope(address, frameBytes, &streamBytes) {}
    // Hands a decoded frame to its slot: in its place (decoded there, or copied), or else in its own
    // memory, which must then wait in the slot for the hand-over. True when it lies in its place and
    // what holds the decoded frame may go.
    bool Hand(FrameContainerDataType::Frame& frame, const SampleSigns& signs, DecodedFrame& slot) const {
        void* data = frame.GetPlane(0);
        if (address == nullptr || data == nullptr || frame.GetDataSize() != byteCount) {
            signs.Spread(data, frame.GetDataSize());
            slot.data = data;
            slot.byteCount = frame.GetDataSize();
            slot.ok = data != nullptr;
            return false;
        }
        if (data != address)
            std::memcpy(address, data, static_cast<size_t>(byteCount));
        signs.Spread(address, byteCount);
        slot.data = address;
        slot.byteCount = byteCount;
        slot.ok = true;
        return true;
    }
    const int64_t byteCount;
    void* const address;
    DataTransformer::DecodeTarget scope;
};

// Runs the decoders and the ordered hand-over; decode(item, worker, frame) fills the slot of an item
// with the worker's block for stored bytes, blocks[worker]. The failure of the first frame missing
// goes to `failure`.
bool RunOrdered(int items, const std::function<void(int, int, DecodedFrame&)>& decode,
                std::vector<std::vector<uint8_t>>& blocks, const ParallelFrameReader::FrameSink& sink, bool placed,
                std::string* failure) {
    if (items <= 0)
        return true;
    std::vector<DecodedFrame> slots(static_cast<size_t>(items));
    const int workers = VolumeParallel::WorkerCount(items);
    FrameTailGate tail(items, workers);
    // A worker keeps its decoders' work memory and its block's pages from one frame to the next, and
    // gives them back once it takes no further frame, or before it waits at the tail's gate.
    const auto idle = [&](int worker) {
        NxWorkMemory::Release();
        std::vector<uint8_t>& block = blocks[static_cast<size_t>(worker)];
        NxWorkMemory::ReleasePages(block.data(), block.capacity());
    };
    // A decoder's failure is the slot's.
    const auto decodeInto = [&](int item, int worker) {
        const bool inTail = tail.InTail(item);
        if (inTail) {
            idle(worker);
            tail.Enter(item);
        }
        NxWorkMemory::Keep();
        try {
            decode(item, worker, slots[static_cast<size_t>(item)]);
        } catch (const std::bad_alloc&) {
            slots[static_cast<size_t>(item)].ok = false;
            slots[static_cast<size_t>(item)].outOfMemory = true;
        } catch (...) {
            slots[static_cast<size_t>(item)].ok = false;
        }
        if (inTail) {
            idle(worker);
            tail.Leave();
        }
    };
    bool ok = true;
    // Hands one slot to the sink; false stops the read.
    const auto handOver = [&](int item) {
        DecodedFrame& slot = slots[static_cast<size_t>(item)];
        if (slot.outOfMemory)
            throw std::bad_alloc();
        if (!slot.ok && failure != nullptr)
            *failure = slot.failure;
        ok = slot.ok && sink(item, slot.data, slot.byteCount);
        slot = DecodedFrame();
        return ok;
    };
    // Frames already in their place cost nothing while they wait for the hand-over: nobody waits for
    // it, and the loading thread decodes as the others do, handing over what is finished between its
    // own frames (a cancel the sink answers stops the decoders at their next frame).
    const VolumeParallel::Leave leave = idle;
    if (placed) {
        VolumeParallel::ForOrderedByCaller(items, decodeInto, handOver, leave);
        return ok;
    }
    // Frames decoded or waiting beside the volume stay within a twentieth of it, whatever the core
    // count: two per worker made a sixth of the volume on a 32-core machine.
    Window window(std::max(2, std::min(2 * workers, items / 20)));
    VolumeParallel::ForOrdered(
        items,
        [&](int item, int worker) {
            // A decoder's failure must not leave others waiting for a turn.
            if (window.WaitForTurn(item))
                decodeInto(item, worker);
        },
        [&](int item) {
            // Decoders waiting for their turn must be let go before the exception of a sink leaves:
            // the workers are joined on the way out.
            try {
                if (!handOver(item)) {
                    window.Stop();
                    return false;
                }
            } catch (...) {
                window.Stop();
                throw;
            }
            window.HandedOver(item + 1);
            return true;
        },
        leave);
    window.Stop();
    return ok;
}

} // namespace

int64_t ParallelFrameReader::GreyFrameBytes(int32_t rows, int32_t columns, int32_t bitsAllocated) {
    if (rows <= 0 || columns <= 0 || bitsAllocated <= 0)
        return 0;
    return int64_t(rows) * columns * ((bitsAllocated + 7) / 8);
}

std::string ParallelFrameReader::DescribeLowestWhite(const std::string& path) {
    return "The DICOM file " + path +
           " makes no volume: it shows its lowest values white (MONOCHROME1), which the volume reader does not take";
}

std::string ParallelFrameReader::WhyNotOfVolume(const std::string& path, const ImagePixelDataType& pixels,
                                                const Reference& reference) {
    if (!SameValue(pixels.m_Rows, reference.rows) || !SameValue(pixels.m_Columns, reference.columns))
        return path + " is of another size than the series: " + Text(pixels.m_Columns) + " columns x " +
               Text(pixels.m_Rows) + " rows, where " + reference.file + " has " +
               std::to_string(reference.columns) + " columns x " + std::to_string(reference.rows) + " rows";
    if (!SameValue(pixels.m_BitsAllocated, reference.bitsAllocated))
        return path + " holds samples of " + Text(pixels.m_BitsAllocated) + " bits, where " + reference.file +
               " holds samples of " + std::to_string(reference.bitsAllocated);
    if (!pixels.m_PhotometricInterpretation.IsNull() &&
        pixels.m_PhotometricInterpretation.GetValue() == PhotometricInterpretation::Monochrome1)
        return DescribeLowestWhite(path);
    if (VolumeDataSetHelper::IsSigned(pixels) != reference.isSigned)
        return path + (reference.isSigned ? " holds unsigned samples, where " : " holds signed samples, where ") +
               reference.file + (reference.isSigned ? " holds signed ones" : " holds unsigned ones");
    if (!VolumeDataSetHelper::FitsSamples(pixels, reference.bitsStored, reference.isSigned))
        return path + " stores its samples in " + Text(pixels.m_BitsStored) + " bits, where " + reference.file +
               " stores them in " + std::to_string(reference.bitsStored);
    if (!VolumeDataSetHelper::SameRescale(pixels.m_ModalityLUT.m_Rescale, reference.rescale))
        return path + " rescales its samples by " + DescribeRescale(pixels.m_ModalityLUT.m_Rescale) + ", where " +
               reference.file + " rescales them by " + DescribeRescale(reference.rescale);
    return std::string();
}

bool ParallelFrameReader::ReadSeries(const std::vector<std::string>& files, SOPClass::Enum sopClass,
                                     const Reference& reference, const FrameSink& sink,
                                     const FrameTarget& target, std::string* failure) {
    // Each worker's block for the compressed bytes of its frames, grown to the largest of them, with
    // the room of a decoded frame made at once (a compressed frame is seldom larger): the heap touches
    // none of its pages but the ones the bytes of a frame fill.
    std::vector<std::vector<uint8_t>> streams(static_cast<size_t>(VolumeParallel::WorkerCount(static_cast<int>(files.size()))));
    const int64_t frameBytes = GreyFrameBytes(reference.rows, reference.columns, reference.bitsAllocated);
    for (std::vector<uint8_t>& stream : streams)
        stream.reserve(static_cast<size_t>(frameBytes));
    return RunOrdered(
        static_cast<int>(files.size()),
        [&](int item, int worker, DecodedFrame& slot) {
            FramePlace place(target, item, GreyFrameBytes(reference.rows, reference.columns, reference.bitsAllocated),
                             streams[static_cast<size_t>(worker)]);
            const std::string& path = files[static_cast<size_t>(item)];
            slot.adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
            if (!slot.adapter)
                return;
            const auto header = reference.files.find(path);
            auto* file = dynamic_cast<DicomFileDataAdapter*>(slot.adapter.get());
            if (file != nullptr && header != reference.files.end())
                file->RequireFile(header->second);
            slot.rows = std::make_unique<PatientDataSet>();
            DataCollection<InstanceDataRow*> instances;
            const int32_t flags = DicomFileDataAdapter::ReadOneFrame, frame = 0, option1 = 1, option2 = 0;
            if (!slot.adapter->Fill(*slot.rows, instances, &flags, &frame, &option1, &option2, &sopClass)) {
                slot.failure = slot.adapter->GetError().GetMessage();
                if (slot.failure.empty())
                    slot.failure = DicomFileDataAdapter::DescribeUnreadableFile(path, "its image does not read");
                return;
            }
            ImageDataRow* image = SingleImage(instances);
            if (image == nullptr) {
                slot.failure = "The DICOM file " + path + " holds no image";
                return;
            }
            const ImagePixelDataType& pixels = image->m_ImagePixel;
            slot.failure = ParallelFrameReader::WhyNotOfVolume(path, pixels, reference);
            if (!slot.failure.empty())
                return;
            // A frame its reader gave no bytes or too few (a pixel data empty or cut short, where the
            // reader did not tell why) is the file's fault.
            FrameContainerDataType::Frame* decoded = image->m_ImagePixel.m_Frames.FindFrame(0);
            if (decoded == nullptr || decoded->IsIncomplete()) {
                const int64_t held = decoded == nullptr ? 0 : std::min(decoded->GetDataSize(), frameBytes);
                slot.failure = held < frameBytes
                                   ? DicomFileDataAdapter::DescribeCutFrame(path, 0, frameBytes, frameBytes - held)
                                   : DicomFileDataAdapter::DescribeUnreadableFile(path, "its image does not read");
                return;
            }
            slot.adapter.reset();
            if (place.Hand(*decoded, SampleSigns(pixels), slot))
                slot.rows.reset();
        },
        streams, sink, static_cast<bool>(target), failure);
}

bool ParallelFrameReader::ReadMultiFrame(const std::string& path, const ImagePixelDataType& description,
                                         TransferSyntax::Enum syntax, int32_t frames,
                                         const std::vector<uint32_t>& order,
                                         const FileHeadCache::Identity* header, const FrameSink& sink,
                                         const FrameTarget& target, std::string* failure) {
    if (!order.empty() && order.size() != static_cast<size_t>(std::max(frames, 0)))
        return false;
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    auto* file = dynamic_cast<DicomFileDataAdapter*>(adapter.get());
    // Rows one byte aligned, planes as stored: a read's default options.
    const std::unique_ptr<DataTransformerDecoder> decoder =
        DataTransformerDecoder::Create(syntax, 1, static_cast<Interlacing::Enum>(0));
    if (file != nullptr && header != nullptr)
        file->RequireFile(*header);
    if (file == nullptr || decoder == nullptr || !file->OpenWithCharacterSet()) {
        if (file != nullptr && failure != nullptr &&
            file->GetError().GetCode() == DicomFileDataAdapter::FileChanged)
            *failure = file->GetError().GetMessage();
        return false;
    }
    const int64_t frameBytes = GreyFrameBytes(description.m_Rows.GetValue(), description.m_Columns.GetValue(),
                                              description.m_BitsAllocated.GetValue());
    // Each worker reads its frames' stored bytes by position into memory of its own and decodes them
    // there: nobody waits for the file. A TIFF value is one file for all frames, and a file whose
    // places are not known is read through the adapter, the workers taking turns.
    const std::unique_ptr<StoredFrameSource> stored =
        syntax != TransferSyntax::Tiff ? file->OpenStoredFrames() : nullptr;
    if (stored)
        file->Close(nullptr);
    std::vector<std::vector<uint8_t>> scratch(static_cast<size_t>(VolumeParallel::WorkerCount(frames)));
    const SampleSigns signs(description);
    std::mutex fileLock;
    const bool read = RunOrdered(
        frames,
        [&](int item, int worker, DecodedFrame& slot) {
            // The item is the volume's slice; the file's frame of it is read.
            const uint32_t index =
                order.empty() ? static_cast<uint32_t>(item) : order[static_cast<size_t>(item)];
            FramePlace place(target, item, frameBytes, scratch[static_cast<size_t>(worker)]);
            slot.pixels = PixelDescription(description);
            if (stored) {
                if (!stored->ReadFrame(*slot.pixels, index, scratch[static_cast<size_t>(worker)],
                                       slot.failure))
                    return;
            } else {
                std::lock_guard<std::mutex> lock(fileLock);
                if (!file->ReadStoredFrame(*slot.pixels, index, syntax)) {
                    slot.failure = file->GetError().GetMessage();
                    return;
                }
            }
            if (!decoder->Decode(*slot.pixels)) {
                const std::string why = DataTransformerDecoder::DescribeOtherSize(*slot.pixels);
                if (!why.empty())
                    slot.failure = DicomFileDataAdapter::DescribeUnreadableFile(path, why);
                return;
            }
            FrameContainerDataType::Frame* decoded = slot.pixels->m_Frames.FindFrame(index);
            // The worker's memory takes its next frame: a frame still showing it was not decoded.
            if (decoded == nullptr || decoded->IsIncomplete() ||
                (stored && decoded->GetPlane(0) == scratch[static_cast<size_t>(worker)].data()))
                return;
            if (place.Hand(*decoded, signs, slot))
                slot.pixels.reset();
        },
        scratch, sink, static_cast<bool>(target), failure);
    file->Close(nullptr);
    return read;
}
