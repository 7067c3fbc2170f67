// The browser's scan of an export's Data folder holding two volumes of 512 x 512 x 400 16-bit voxels
// (ORVANE_BENCH_SLICES slices when set), each with one analysis, beside one DCMReader::Load of one of
// those volumes (every voxel read), in the same run. The scan opens each volume through the file-system
// data source, reads its DICOM description and its analyses, and reads no voxel: the counter "x_load" is
// the scan's time over the load's (limit 0.1). The two volumes are read at once on the worker pool, as the
// load reads its slices: each volume folder is listed once, up to its first file in a small first batch,
// then its data source is opened and its analyses read while its DICOM description and the rest of its
// listing (the sub-folders the count of volume folders walks) are read. The data source's file table asks
// the file system about a file when its entry is first needed, so a volume's scan looks at a few of its
// files. A table read and left as it was is not written back when its source closes.
#include "BaselineRatio.h"
#include "PhantomVolume.h"
#include "ShortRun.h"

#include "App/Volume/VeloMedicalObject3D.h"
#include "Browser/BrowserReaders.h"
#include "Browser/FolderParser.h"
#include "Core/Context/VeloContext.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/ObjectDescription.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/mstream.h>
#include <wx/translation.h>

namespace {

namespace fs = std::filesystem;

// The export's Data folder with its two volumes, in a folder of its own that goes at exit.
class Medium {
public:
    Medium() {
        Platform::Win32::ConfigureProcessHeap();
        Glimmer::RegisterVolumeReaders();
        // The toolkit makes the lock of its copies of untranslated texts at its first translation,
        // unguarded: two of the scan's worker threads translating first at once would each make one
        // (one lost). The browser's GUI thread has translated its window's texts before any scan; here
        // this thread does it first.
        wxGetTranslation(wxS("Patient"));
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/browserscan.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        const PhantomVolume phantom(512, 512, SeriesSlices());
        for (const char* name : {"Doe", "Roe"}) {
            fs::create_directories(Data() + name);
            const std::vector<std::string> files = phantom.WriteCtSeries(Data() + name + "/ct", nullptr);
            if (files.empty() || !AddAnalysis(files.front()))
                return;
            if (m_Files.empty())
                m_Files = files;
        }
        m_Ready = true;
    }
    ~Medium() {
        std::error_code error;
        if (!m_Folder.empty())
            fs::remove_all(m_Folder, error);
    }
    bool Ready() const { return m_Ready; }
    std::string Data() const { return m_Folder + "/Data/"; }
    const std::vector<std::string>& Files() const { return m_Files; }

private:
    // One analysis stored with the volume, as the viewer stores it.
    static bool AddAnalysis(const std::string& first) {
        IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(first)), "Lumetra Imaging", "3.5.7.0");
        VeloContext context;
        context.CreateNew(source.GetVolumeUID());
        context.SetName("Implants");
        wxMemoryOutputStream contents;
        context.SaveToStream(contents);
        const std::string text = IOWrapper::MemoryText(contents);
        wxMemoryInputStream stream(text.data(), text.size());
        IOWrapper::ObjectDescription description;
        description.Name = "Implants";
        wxString uid;
        return source.CreateAnalysis3D(stream, description, uid) && source.SetDefaultAnalysis3D(uid);
    }

    std::string m_Folder;
    std::vector<std::string> m_Files;
    bool m_Ready = false;
};

Medium& TheMedium() {
    static Medium medium;
    return medium;
}

void BM_ScanOfTwoVolumesBesideOneLoad(benchmark::State& state) {
    Medium& medium = TheMedium();
    if (!medium.Ready()) {
        state.SkipWithError("the volumes could not be written");
        return;
    }
    bool scanned = true, loaded = true;
    VeloMedicalObjectRegistry registry{[] { return std::make_unique<VeloMedicalObject3D>(); }};
    const auto scan = [&] {
        Glimmer::FolderParser parser(medium.Data(), std::string());
        scanned = parser.Parse() && parser.GetVolumes().size() == 2 && scanned;
    };
    const auto load = [&] {
        registry.Clear();
        auto* volume = dynamic_cast<VeloMedicalObject3D*>(registry.GetOrCreate("Phantom", 1));
        loaded = volume != nullptr && VeloCore::DCMReader().Load(volume, medium.Files()) && loaded;
    };
    RunBesideBaseline(state, scan, load, 0.1, "x_load", 1);
    if (!scanned || !loaded)
        state.SkipWithError("a scan or a load failed");
}
BENCHMARK(BM_ScanOfTwoVolumesBesideOneLoad)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Apply(ShortRun);

} // namespace
