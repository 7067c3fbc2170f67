// Decoding a JPEG-lossless CT volume of 400 slices of 512 x 512 (12 bits stored) through the DICOM file
// adapter (Fill with every frame: read, decode, lay out), beside DCMTK decoding the same files
// (load, then change to explicit little endian). Two forms of the volume: a series of 400 single-frame
// files, read file by file on one thread or on every core (each thread with adapters and decoders of
// its own), and one file of 400 frames, whose frames the decoder spreads over one or every core.
// DCMTK made the files. Each of ours reports its time over DCMTK's with as many threads ("ratio");
// run with --benchmark_repetitions and compare the medians on a shared machine.
#include "DataSet/DataCollection.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Volume/VolumeParallel.h"

#include "BaselineRatio.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmdata/dcpixseq.h>
#include <dcmtk/dcmdata/dcpxitem.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#include <dcmtk/dcmjpeg/djencode.h>
#include <dcmtk/dcmjpeg/djrplol.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Orvane::DataModule;

// Setting up or checking the measured work failed: nothing measured means anything.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "PixelDataBench: %s\n", what.c_str());
    std::abort();
}
using Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter;
using Orvane::DataModule::DataAdapterModule::DicomCodecModule::VantelFileDataAdapter;

constexpr int Slices = 400;
constexpr int Size = 512;

// A head-like slice: an ellipse of soft tissue with a ring of bone, some noise, 12 bits.
std::vector<Uint16> Slice(int z) {
    std::vector<Uint16> pixels(std::size_t(Size) * Size);
    std::uint32_t noise = 2463534242u + std::uint32_t(z);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double dx = (x - Size / 2) / (Size * 0.42);
            const double dy = (y - Size / 2) / (Size * (0.36 + 0.0002 * z));
            const double r = dx * dx + dy * dy;
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            int value = r > 1.0 ? 24 : r > 0.85 ? 1900 : 1040 + int(80 * dx) - int(60 * dy);
            value += int(noise % 41) - 20;
            pixels[std::size_t(y) * Size + std::size_t(x)] = Uint16(std::clamp(value, 0, 4095));
        }
    return pixels;
}

void Describe(DcmDataset& dataSet, const std::string& instance, int frames) {
    dataSet.putAndInsertString(DCM_SOPClassUID, UID_CTImageStorage);
    dataSet.putAndInsertString(DCM_SOPInstanceUID, instance.c_str());
    dataSet.putAndInsertString(DCM_StudyInstanceUID, "1.2.826.0.1.3680043.10.543.33.900");
    dataSet.putAndInsertString(DCM_SeriesInstanceUID, "1.2.826.0.1.3680043.10.543.33.901");
    dataSet.putAndInsertString(DCM_Modality, "CT");
    dataSet.putAndInsertString(DCM_PatientName, "Bench^Volume");
    dataSet.putAndInsertUint16(DCM_SamplesPerPixel, 1);
    dataSet.putAndInsertString(DCM_PhotometricInterpretation, "MONOCHROME2");
    dataSet.putAndInsertUint16(DCM_Rows, Size);
    dataSet.putAndInsertUint16(DCM_Columns, Size);
    dataSet.putAndInsertUint16(DCM_BitsAllocated, 16);
    dataSet.putAndInsertUint16(DCM_BitsStored, 12);
    dataSet.putAndInsertUint16(DCM_HighBit, 11);
    dataSet.putAndInsertUint16(DCM_PixelRepresentation, 0);
    if (frames > 1)
        dataSet.putAndInsertString(DCM_NumberOfFrames, std::to_string(frames).c_str());
}

// The series and the multi-frame file, made once by DCMTK in a folder that goes with the program.
class Volume {
public:
    Volume() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pixel-data-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            Fail("no temporary folder");
        m_Folder = pattern;
        DJEncoderRegistration::registerCodecs();
        DJDecoderRegistration::registerCodecs();
        const DJ_RPLossless lossless(1, 0);
        DcmPixelSequence* fragments = new DcmPixelSequence(DCM_PixelSequenceTag);
        fragments->insert(new DcmPixelItem(DCM_PixelItemTag));
        for (int z = 0; z < Slices; ++z) {
            DcmFileFormat file;
            DcmDataset& dataSet = *file.getDataset();
            Describe(dataSet, "1.2.826.0.1.3680043.10.543.33.1." + std::to_string(z), 1);
            const std::vector<Uint16> pixels = Slice(z);
            dataSet.putAndInsertUint16Array(DCM_PixelData, pixels.data(), unsigned(pixels.size()));
            const OFCondition encoded = dataSet.chooseRepresentation(EXS_JPEGProcess14SV1, &lossless);
            if (encoded.bad())
                Fail(std::string("DCMTK encodes no slice: ") + encoded.text());
            m_Series.push_back(m_Folder + "/slice-" + std::to_string(z) + ".dcm");
            if (file.saveFile(m_Series.back().c_str(), EXS_JPEGProcess14SV1).bad())
                Fail("DCMTK saves no slice");
            // The slice's one fragment joins the multi-frame file.
            DcmElement* element = nullptr;
            DcmPixelSequence* sequence = nullptr;
            DcmPixelItem* item = nullptr;
            Uint8* bytes = nullptr;
            if (dataSet.findAndGetElement(DCM_PixelData, element).bad() ||
                static_cast<DcmPixelData*>(element)->getEncapsulatedRepresentation(EXS_JPEGProcess14SV1, &lossless, sequence).bad() ||
                sequence->getItem(item, 1).bad() || item->getUint8Array(bytes).bad())
                Fail("no fragment in a slice");
            auto* copy = new DcmPixelItem(DCM_PixelItemTag);
            copy->putUint8Array(bytes, item->getLength());
            fragments->insert(copy);
        }
        DcmFileFormat multiFrame;
        DcmDataset& dataSet = *multiFrame.getDataset();
        Describe(dataSet, "1.2.826.0.1.3680043.10.543.33.2", Slices);
        auto* pixelData = new DcmPixelData(DCM_PixelData);
        pixelData->putOriginalRepresentation(EXS_JPEGProcess14SV1, nullptr, fragments);
        dataSet.insert(pixelData);
        m_MultiFrame = m_Folder + "/volume.dcm";
        if (multiFrame.saveFile(m_MultiFrame.c_str(), EXS_JPEGProcess14SV1).bad())
            Fail("DCMTK saves no multi-frame file");
    }
    ~Volume() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
        DJDecoderRegistration::cleanup();
        DJEncoderRegistration::cleanup();
    }
    const std::vector<std::string>& Series() const { return m_Series; }
    const std::string& MultiFrame() const { return m_MultiFrame; }

private:
    std::string m_Folder;
    std::vector<std::string> m_Series;
    std::string m_MultiFrame;
};

const Volume& TheVolume() {
    static const Volume volume;
    return volume;
}

// Every frame of the file read and decoded by Fill; the number of frames.
std::uint32_t OursRead(const std::string& path) {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    VantelFileDataAdapter adapter(path);
    const std::int32_t flags = DicomFileDataAdapter::ReadAllFrames;
    const std::int32_t frame = 0;
    const std::int32_t alignment = 1;
    const std::int32_t interlacing = 0;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    if (!adapter.Fill(dataSet, instances, &flags, &frame, &alignment, &interlacing, &sopClass))
        Fail("Fill failed on " + path);
    const auto* image = dynamic_cast<ImageDataRow*>(instances.GetFirst());
    return image != nullptr ? image->m_ImagePixel.m_Frames.GetFrameCount() : 0;
}

std::uint32_t DcmtkRead(const std::string& path) {
    DcmFileFormat file;
    if (file.loadFile(path.c_str()).bad() ||
        file.getDataset()->chooseRepresentation(EXS_LittleEndianExplicit, nullptr).bad())
        Fail("DCMTK decodes no " + path);
    return 1;
}

// The series file by file, on one worker or on all.
void ReadSeries(int workers, std::uint32_t (*read)(const std::string&)) {
    const std::vector<std::string>& files = TheVolume().Series();
    VolumeParallel::SetWorkerLimit(workers);
    std::atomic<std::uint32_t> frames{0};
    VolumeParallel::For(int(files.size()), [&](int item, int) { frames += read(files[std::size_t(item)]); });
    VolumeParallel::SetWorkerLimit(0);
    if (frames != files.size())
        Fail("frames missing from the series");
}

// A row on one thread and one on every core, each one read of the volume in milliseconds.
void OnOneAndOnEveryCore(benchmark::internal::Benchmark* rows) {
    rows->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->Apply(ShortRun);
}

// Argument: the most threads (0: one per core).
void BM_SeriesFill(benchmark::State& state) {
    const int workers = int(state.range(0));
    TheVolume();
    for (auto _ : state)
        ReadSeries(workers, OursRead);
    ReportRatio(
        state, [workers] { ReadSeries(workers, OursRead); }, [workers] { ReadSeries(workers, DcmtkRead); }, 1);
    state.counters["threads"] = VolumeParallel::WorkerCount(workers == 0 ? Slices : workers);
}
BENCHMARK(BM_SeriesFill)->Apply(OnOneAndOnEveryCore);

void BM_SeriesDcmtk(benchmark::State& state) {
    const int workers = int(state.range(0));
    TheVolume();
    for (auto _ : state)
        ReadSeries(workers, DcmtkRead);
}
BENCHMARK(BM_SeriesDcmtk)->Apply(OnOneAndOnEveryCore);

// DCMTK decodes the frames of one file one after the other.
void ReadMultiFrame(int workers) {
    VolumeParallel::SetWorkerLimit(workers);
    const std::uint32_t frames = OursRead(TheVolume().MultiFrame());
    VolumeParallel::SetWorkerLimit(0);
    if (frames != Slices)
        Fail("frames missing from the multi-frame file");
}

void BM_MultiFrameFill(benchmark::State& state) {
    const int workers = int(state.range(0));
    TheVolume();
    for (auto _ : state)
        ReadMultiFrame(workers);
    ReportRatio(
        state, [workers] { ReadMultiFrame(workers); }, [] { DcmtkRead(TheVolume().MultiFrame()); }, 1);
}
BENCHMARK(BM_MultiFrameFill)->Apply(OnOneAndOnEveryCore);

void BM_MultiFrameDcmtk(benchmark::State& state) {
    TheVolume();
    for (auto _ : state)
        DcmtkRead(TheVolume().MultiFrame());
}
BENCHMARK(BM_MultiFrameDcmtk)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->Apply(ShortRun);

} // namespace
