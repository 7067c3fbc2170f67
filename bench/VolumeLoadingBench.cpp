// Loading a cone-beam CT volume of 512 x 512 x 400 16-bit voxels (ORVANE_BENCH_SLICES slices when set)
// through the volume reader, as a native series, a JPEG lossless series and one multi-frame file,
// beside DCMTK (one thread: load, decode, copy into the volume) and GDCM (image reader and buffer) on
// the same files. Counters: the ratio of our time to DCMTK's and to GDCM's with the targets (native at
// most half of DCMTK's time, JPEG lossless at most a tenth), and the peak memory of our load over the
// volume's own size (target at most 1.1).
#include "PhantomVolume.h"
#include "SliceVolume.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "Volume/VolumeDataSetHelper.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "Win32/ProcessHeap.h"

#include "BaselineRatio.h"

#include <benchmark/benchmark.h>
#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#include <gdcmImage.h>
#include <gdcmImageReader.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Orvane::DataModule;

constexpr int Size = 512;

int Slices() {
    const char* text = std::getenv("ORVANE_BENCH_SLICES");
    const int slices = text != nullptr ? std::atoi(text) : 400;
    return slices > 0 ? slices : 400;
}

enum class Kind { Native, JpegLossless, MultiFrame };

// The three inputs, written once by the phantom into a folder of their own that goes at exit.
class Inputs {
public:
    Inputs() {
        // The heap as the programs set it up.
        Platform::Win32::ConfigureProcessHeap();
        DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        DJDecoderRegistration::registerCodecs();
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/volumebench.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        const PhantomVolume phantom(Size, Size, Slices());
        const TransferSyntax::Enum lossless =
            TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
        m_Files[0] = phantom.WriteCtSeries(m_Folder + "/native", nullptr);
        m_Files[1] = phantom.WriteCtSeries(m_Folder + "/lossless", &lossless);
        if (phantom.WriteXRay3D(m_Folder + "/volume.dcm", nullptr))
            m_Files[2] = {m_Folder + "/volume.dcm"};
    }
    ~Inputs() {
        std::error_code error;
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder, error);
    }
    const std::vector<std::string>& Files(Kind kind) const { return m_Files[static_cast<int>(kind)]; }

private:
    std::string m_Folder;
    std::vector<std::string> m_Files[3];
};

const Inputs& TheInputs() {
    static const Inputs inputs;
    return inputs;
}

// The volume in memory, as the viewer's 3D object holds it.
class Volume : public SliceVolume {
public:
    void Allocate(int depth) { AllocateVolume(Size, Size, depth, 16, false); }
};

bool LoadOurs(const std::vector<std::string>& files) {
    Volume volume;
    VeloCore::DCMReader reader;
    return reader.Load(&volume, files);
}

// DCMTK on one thread: each file loaded, its frames decoded to native and copied into the volume.
bool LoadDcmtk(const std::vector<std::string>& files, int depth) {
    Volume volume;
    volume.Allocate(depth);
    int slice = 0;
    for (const std::string& path : files) {
        DcmFileFormat file;
        if (file.loadFile(path.c_str()).bad())
            return false;
        DcmDataset* data = file.getDataset();
        if (data->chooseRepresentation(EXS_LittleEndianExplicit, nullptr).bad())
            return false;
        const Uint16* pixels = nullptr;
        unsigned long count = 0;
        if (data->findAndGetUint16Array(DCM_PixelData, pixels, &count).bad() || pixels == nullptr)
            return false;
        const std::size_t sliceSamples = static_cast<std::size_t>(Size) * Size;
        for (std::size_t offset = 0; offset + sliceSamples <= count && slice < depth; offset += sliceSamples)
            std::memcpy(volume.Slice(slice++), pixels + offset, sliceSamples * 2);
    }
    return slice == depth;
}

bool LoadGdcm(const std::vector<std::string>& files, int depth) {
    Volume volume;
    volume.Allocate(depth);
    int slice = 0;
    std::vector<char> buffer;
    for (const std::string& path : files) {
        gdcm::ImageReader reader;
        reader.SetFileName(path.c_str());
        if (!reader.Read())
            return false;
        const gdcm::Image& image = reader.GetImage();
        buffer.resize(image.GetBufferLength());
        if (!image.GetBuffer(buffer.data()))
            return false;
        const std::size_t sliceBytes = static_cast<std::size_t>(Size) * Size * 2;
        for (std::size_t offset = 0; offset + sliceBytes <= buffer.size() && slice < depth; offset += sliceBytes)
            std::memcpy(volume.Slice(slice++), buffer.data() + offset, sliceBytes);
    }
    return slice == depth;
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
long StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key) + 1);
    return 0;
}

// The peak resident memory our load adds, over the volume's size: the peak is reset just before.
double PeakOverVolume(const std::vector<std::string>& files, int depth) {
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long before = StatusKilobytes("VmRSS:");
    if (!LoadOurs(files))
        return 0;
    const long peak = StatusKilobytes("VmHWM:");
    const double volumeKilobytes = double(Size) * Size * depth * 2 / 1024.0;
    return (peak - before) / volumeKilobytes;
}

using Baseline = bool (*)(const std::vector<std::string>&, int);

// Our load timed beside a baseline's on the same files; the ratio under `ratioName`.
bool RunBeside(benchmark::State& state, Kind kind, Baseline baseline, double limit, const char* ratioName) {
    const std::vector<std::string>& files = TheInputs().Files(kind);
    const int depth = Slices();
    if (files.empty()) {
        state.SkipWithError("the input files could not be written");
        return false;
    }
    bool ok = true;
    RunBesideBaseline(
        state, [&] { ok = LoadOurs(files) && ok; }, [&] { ok = baseline(files, depth) && ok; }, limit, ratioName, 1,
        false);
    if (!ok)
        state.SkipWithError("a load failed");
    return ok;
}

void BM_BesideDcmtk(benchmark::State& state, Kind kind, double limit) {
    if (!RunBeside(state, kind, LoadDcmtk, limit, "ratio_dcmtk"))
        return;
    state.counters["peak_over_volume"] = PeakOverVolume(TheInputs().Files(kind), Slices());
    state.counters["peak_limit"] = 1.1;
}

void BM_BesideGdcm(benchmark::State& state, Kind kind) {
    RunBeside(state, kind, LoadGdcm, 0, "ratio_gdcm");
}

// Two iterations each: the first warms the file cache for both sides.
BENCHMARK_CAPTURE(BM_BesideDcmtk, NativeSeries, Kind::Native, 0.5)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BesideDcmtk, JpegLosslessSeries, Kind::JpegLossless, 0.1)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BesideDcmtk, MultiFrame, Kind::MultiFrame, 0.5)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BesideGdcm, NativeSeries, Kind::Native)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BesideGdcm, JpegLosslessSeries, Kind::JpegLossless)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BesideGdcm, MultiFrame, Kind::MultiFrame)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
