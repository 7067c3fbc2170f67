// Loading a cone-beam CT volume of 512 x 512 x 400 16-bit voxels (ORVANE_BENCH_SLICES slices when set)
// through the volume reader, as a native series, a JPEG lossless series, a JPEG 2000 series and one
// multi-frame file, beside DCMTK (one thread: load, decode, copy into the volume; it decodes no JPEG
// 2000) and GDCM (image reader and buffer) on the same files. Two volumes, each in the four forms: the
// phantom (12 bits stored, unsigned, noise in the head only) and a scan (16 bits stored, signed, noise
// everywhere, as scanners send: "Scan16..." rows), both written by the benchmark. Counters: the ratio
// of our time to DCMTK's and to GDCM's with the limits (native and multi-frame at most half of DCMTK's
// time, JPEG lossless at most a tenth). PeakResident: the peak resident memory of one load in a fresh
// process on all cores (VolumeLoadOnce, the reader's code alone), as a user's viewer loads a volume
// once, the program included ("peak_mib"; "program_mib" before the load), and over the volume's own
// size ("peak_over_volume", with its limit "peak_limit": 1.1 for native series and multi-frame files,
// 1.15 for JPEG lossless, 1.45 for JPEG 2000).
#include "PhantomVolume.h"
#include "SliceVolume.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "Volume/VolumeDataSetHelper.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "Win32/ProcessHeap.h"

#include "BaselineRatio.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>
#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#include <gdcmImage.h>
#include <gdcmImageChangeTransferSyntax.h>
#include <gdcmImageReader.h>
#include <gdcmImageWriter.h>
#include <gdcmTrace.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace Orvane::DataModule;

constexpr int Size = 512;

// A native file written again as JPEG 2000 (lossless) by GDCM.
bool GdcmJpeg2000(const std::string& from, const std::string& to) {
    gdcm::ImageReader reader;
    reader.SetFileName(from.c_str());
    if (!reader.Read())
        return false;
    gdcm::ImageChangeTransferSyntax change;
    change.SetTransferSyntax(gdcm::TransferSyntax::JPEG2000Lossless);
    change.SetInput(reader.GetImage());
    if (!change.Change())
        return false;
    gdcm::ImageWriter writer;
    writer.SetFileName(to.c_str());
    writer.SetFile(reader.GetFile());
    writer.SetImage(change.GetOutput());
    return writer.Write();
}

// The native series' files as GDCM writes them in JPEG 2000, on all cores; empty on failure.
std::vector<std::string> GdcmJpeg2000Series(const std::vector<std::string>& native, const std::string& base) {
    std::vector<std::string> files;
    for (size_t i = 0; i < native.size(); ++i)
        files.push_back(base + std::to_string(i + 1) + ".dcm");
    // The first alone: the library sets up its tables at its first use.
    if (native.empty() || !GdcmJpeg2000(native[0], files[0]))
        return {};
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<char> written(native.size(), 0);
    written[0] = 1;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (size_t i = 1 + t; i < native.size(); i += threads)
                written[i] = GdcmJpeg2000(native[i], files[i]);
        });
    for (std::thread& worker : workers)
        worker.join();
    return std::find(written.begin(), written.end(), 0) == written.end() ? files : std::vector<std::string>();
}

enum class Kind { Native, JpegLossless, Jpeg2000, MultiFrame };
constexpr int Kinds = 4;
enum class Series { Phantom, Scan };
constexpr int SeriesCount = 2;

// The inputs, both volumes in the four forms, written once into a folder of their own that goes at exit.
class Inputs {
public:
    Inputs() {
        // The heap as the programs set it up.
        Platform::Win32::ConfigureProcessHeap();
        DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        DJDecoderRegistration::registerCodecs();
        // GDCM warns at every JPEG 2000 frame whose stream states more bits than the file stores.
        gdcm::Trace::WarningOff();
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/volumebench.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        for (int series = 0; series < SeriesCount; ++series)
            Write(series);
    }
    ~Inputs() {
        std::error_code error;
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder, error);
        DJDecoderRegistration::cleanup();
    }
    const std::vector<std::string>& Files(Series series, Kind kind) const {
        return m_Files[static_cast<int>(series)][static_cast<int>(kind)];
    }
    // A text file naming the files of the kind, one a line.
    const std::string& List(Series series, Kind kind) const {
        return m_Lists[static_cast<int>(series)][static_cast<int>(kind)];
    }

private:
    // One volume at a time in memory.
    void Write(int series) {
        const PhantomVolume phantom(Size, Size, SeriesSlices(), 1,
                                    series == 0 ? PhantomVolume::Samples::Phantom12
                                                : PhantomVolume::Samples::Scan16);
        const TransferSyntax::Enum lossless =
            TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
        const TransferSyntax::Enum jpeg2000 = TransferSyntax::JPEG2000ImageCompressionLosslessOnly;
        const std::string folder = m_Folder + (series == 0 ? "/phantom" : "/scan");
        std::vector<std::string>* files = m_Files[series];
        files[0] = phantom.WriteCtSeries(folder + "-native", nullptr);
        files[1] = phantom.WriteCtSeries(folder + "-lossless", &lossless);
        // The suite's writer states a signed scan's samples as unsigned components in a JPEG 2000
        // stream, which makes the noise about 0 jump across the whole range (some 125 MB for the
        // scan); a scanner's stream states them signed, as GDCM writes them.
        files[2] = series == 0 ? phantom.WriteCtSeries(folder + "-jpeg2000", &jpeg2000)
                               : GdcmJpeg2000Series(files[0], folder + "-jpeg2000");
        if (phantom.WriteXRay3D(folder + "-volume.dcm", nullptr))
            files[3] = {folder + "-volume.dcm"};
        for (int kind = 0; kind < Kinds; ++kind) {
            m_Lists[series][kind] = folder + "-files" + std::to_string(kind) + ".txt";
            std::ofstream list(m_Lists[series][kind]);
            for (const std::string& file : files[kind])
                list << file << '\n';
        }
    }

    std::string m_Folder;
    std::vector<std::string> m_Files[SeriesCount][Kinds];
    std::string m_Lists[SeriesCount][Kinds];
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

// The peak resident memory of one load of the files `list` names in a fresh process of the reader's
// code alone (VolumeLoadOnce, built beside this program), and the process's resident memory before the load, in kilobytes; 0
// when it could not be started or the load failed.
struct OneLoad {
    long peak = 0;
    long program = 0;
};

OneLoad PeakOfOneLoad(const std::string& list) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::error_code error;
    std::string program = (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "VolumeLoadOnce").string();
    std::string argument = list;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    const bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string told;
    char buffer[64];
    for (ssize_t got; started && (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    if (!started || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    OneLoad load;
    if (std::sscanf(told.c_str(), "%ld %ld", &load.peak, &load.program) != 2)
        return {};
    return load;
}

using Baseline = bool (*)(const std::vector<std::string>&, int);

// Our load timed beside a baseline's on the same files; the ratio under `ratioName`.
bool RunBeside(benchmark::State& state, Series series, Kind kind, Baseline baseline, double limit,
               const char* ratioName) {
    const std::vector<std::string>& files = TheInputs().Files(series, kind);
    const int depth = SeriesSlices();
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

void BM_BesideDcmtk(benchmark::State& state, Series series, Kind kind, double limit) {
    RunBeside(state, series, kind, LoadDcmtk, limit, "ratio_dcmtk");
}

void BM_BesideGdcm(benchmark::State& state, Series series, Kind kind, double limit) {
    RunBeside(state, series, kind, LoadGdcm, limit, "ratio_gdcm");
}

// The peak of one load in a fresh process, once per iteration; the row's time is the whole process's.
void BM_PeakResident(benchmark::State& state, Series series, Kind kind, double limit) {
    const Inputs& inputs = TheInputs();
    if (inputs.Files(series, kind).empty()) {
        state.SkipWithError("the input files could not be written");
        return;
    }
    // The files in the page cache, as on a second opening.
    PeakOfOneLoad(inputs.List(series, kind));
    OneLoad highest;
    for (auto _ : state) {
        const OneLoad load = PeakOfOneLoad(inputs.List(series, kind));
        if (load.peak <= 0) {
            state.SkipWithError("the load in a fresh process failed");
            return;
        }
        if (load.peak > highest.peak)
            highest = load;
    }
    const double volumeKilobytes = double(Size) * Size * SeriesSlices() * 2 / 1024.0;
    state.counters["peak_mib"] = highest.peak / 1024.0;
    state.counters["program_mib"] = highest.program / 1024.0;
    state.counters["peak_over_volume"] = highest.peak / volumeKilobytes;
    state.counters["peak_limit"] = limit;
}

// Two iterations each: the first warms the file cache for both sides.
#define ORVANE_BESIDE(peer, name, kind, limit)                                                               \
    BENCHMARK_CAPTURE(peer, name, Series::Phantom, kind, limit)                                              \
        ->UseManualTime()                                                                                    \
        ->Iterations(2)                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Apply(ShortRun);                                                                                   \
    BENCHMARK_CAPTURE(peer, Scan16##name, Series::Scan, kind, limit)                                         \
        ->UseManualTime()                                                                                    \
        ->Iterations(2)                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Apply(ShortRun)
ORVANE_BESIDE(BM_BesideDcmtk, NativeSeries, Kind::Native, 0.5);
ORVANE_BESIDE(BM_BesideDcmtk, JpegLosslessSeries, Kind::JpegLossless, 0.1);
ORVANE_BESIDE(BM_BesideDcmtk, MultiFrame, Kind::MultiFrame, 0.5);
ORVANE_BESIDE(BM_BesideGdcm, NativeSeries, Kind::Native, 0);
ORVANE_BESIDE(BM_BesideGdcm, JpegLosslessSeries, Kind::JpegLossless, 0);
ORVANE_BESIDE(BM_BesideGdcm, Jpeg2000Series, Kind::Jpeg2000, 0);
ORVANE_BESIDE(BM_BesideGdcm, MultiFrame, Kind::MultiFrame, 0);
#define ORVANE_PEAK(name, kind, limit)                                                                       \
    BENCHMARK_CAPTURE(BM_PeakResident, name, Series::Phantom, kind, limit)                                   \
        ->Iterations(3)                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Apply(ShortRun);                                                                                   \
    BENCHMARK_CAPTURE(BM_PeakResident, Scan16##name, Series::Scan, kind, limit)                              \
        ->Iterations(3)                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Apply(ShortRun)
ORVANE_PEAK(NativeSeries, Kind::Native, 1.1);
ORVANE_PEAK(JpegLosslessSeries, Kind::JpegLossless, 1.15);
ORVANE_PEAK(Jpeg2000Series, Kind::Jpeg2000, 1.45);
ORVANE_PEAK(MultiFrame, Kind::MultiFrame, 1.1);

} // namespace
