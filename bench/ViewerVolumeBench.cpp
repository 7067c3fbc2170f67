// Loading a cone-beam CT series of 512 x 512 x 400 16-bit voxels (ORVANE_BENCH_SLICES slices when set)
// through the volume reader into the viewer's 3D medical object, which fills the visualization
// library's volume, beside the same load into a plain object holding packed slices (SliceVolume), in
// the same run. The 3D object decodes into the library's buffer in place, so the ratio of its time to
// the plain object's (counter "ratio", limit 1.15) shows that no copy of the voxels is added.
#include "BaselineRatio.h"
#include "PhantomVolume.h"
#include "ShortRun.h"
#include "SliceVolume.h"

#include "App/Volume/VeloMedicalObject3D.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Visualization/Context/VisuContext.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Size = 512;

// The series, written once by the phantom into a folder of its own that goes at exit.
class Series {
public:
    Series() {
        Platform::Win32::ConfigureProcessHeap();
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/viewervolume.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        const PhantomVolume phantom(Size, Size, SeriesSlices());
        m_Files = phantom.WriteCtSeries(m_Folder + "/ct", nullptr);
    }
    ~Series() {
        std::error_code error;
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder, error);
    }
    const std::vector<std::string>& Files() const { return m_Files; }

private:
    std::string m_Folder;
    std::vector<std::string> m_Files;
};

const Series& TheSeries() {
    static const Series series;
    return series;
}

bool LoadIntoMedicalObject(const std::vector<std::string>& files) {
    VeloMedicalObject3D volume;
    VeloCore::DCMReader reader;
    return reader.LoadDicom(&volume, files) && volume.GetDimensionZ() == SeriesSlices();
}

bool LoadIntoSlices(const std::vector<std::string>& files) {
    SliceVolume volume;
    VeloCore::DCMReader reader;
    return reader.LoadDicom(&volume, files);
}

void BM_MedicalObjectBesideSliceVolume(benchmark::State& state) {
    const std::vector<std::string>& files = TheSeries().Files();
    if (files.empty()) {
        state.SkipWithError("the series could not be written");
        return;
    }
    // The library's facade is made once, on this thread, as the program makes it on its GUI thread.
    VisuContext::Instance();
    bool ok = true;
    RunBesideBaseline(
        state, [&] { ok = LoadIntoMedicalObject(files) && ok; }, [&] { ok = LoadIntoSlices(files) && ok; },
        1.15, "ratio", 1, true);
    if (!ok)
        state.SkipWithError("a load failed");
}

BENCHMARK(BM_MedicalObjectBesideSliceVolume)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->Apply(ShortRun);

} // namespace
