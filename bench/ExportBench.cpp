// A USB export of a volume folder of about 200 MB (a CT series of 512 x 512 x 400 16-bit voxels,
// ORVANE_BENCH_SLICES slices when set) beside `cp -r` of the same folder, in the same run. The export
// does what the USB export does once its drive is chosen: the export manager's copy list built and
// checked, the medium's data folder made, the volume copied through the file-system data source's
// copying construction (its files at once on the worker threads), then the copy list carried out
// (empty here: the medium already holds the viewer, so that both sides copy the same tree). A second
// row copies the same files one after the other, each as the data source and the export copy a file
// (FileUtilsUTF8::CopyFileReplacing: a temporary file beside the target, filled inside the system,
// renamed), without the data source's own work around it. Each round copies onto fresh folders, ours
// and the baseline's in turn, the order swapped each round; the row's time is ours, the counter "x_cp"
// the median over the rounds of ours over cp's (limit 1.2), "cp_ms" cp's median time.
#include "App/Export/ExportManager.h"
#include "App/Export/ExportUSB.h"
#include "DataSources/IOFSWrapper.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "PhantomVolume.h"
#include "Win32/ProcessHeap.h"
#include "Win32/ProcessLauncher.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The series, an installation and the media, in a folder of their own that goes at exit.
class Workbench {
public:
    Workbench() {
        Platform::Win32::ConfigureProcessHeap();
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/exportbench.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        fs::create_directories(VolumeFolder());
        const PhantomVolume phantom(512, 512, SeriesSlices());
        m_Files = phantom.WriteCtSeries(m_Folder + "/patients/Doe/ct", nullptr);
        if (m_Files.empty())
            return;
        m_Source = std::make_unique<IOWrapper::IOFSWrapper>(wxFileName(wxString::FromUTF8(m_Files.front())),
                                                            "Lumetra Imaging", "3.5.7.0");
        fs::create_directories(m_Folder + "/install");
        std::ofstream(m_Folder + "/install/velo2-bellmoor") << "viewer";
        VeloCore::ExportManager::ReplaceInstance(
            std::make_unique<VeloCore::ExportManager>(wxString::FromUTF8(m_Folder + "/install/velo2-bellmoor")));
        VeloCore::ExportManager::GetInstance().SetApplicationFolderName("Lumetra");
    }
    ~Workbench() {
        m_Source.reset();
        VeloCore::ExportManager::DestroyInstance();
        std::error_code error;
        if (!m_Folder.empty())
            fs::remove_all(m_Folder, error);
    }
    bool Ready() const { return m_Source != nullptr && !m_Source->GetVolumeUID().empty(); }
    std::string VolumeFolder() const { return m_Folder + "/patients/Doe"; }

    // A fresh drive that already holds a viewer (one whose version reads as current): the export copies
    // the data alone.
    std::string FreshDrive(const std::string& name) const {
        const std::string drive = m_Folder + "/" + name;
        std::error_code error;
        fs::remove_all(drive, error);
        fs::create_directories(drive + "/Lumetra");
        std::ofstream(drive + "/Lumetra/velo2-bellmoor") << "viewer of the same version";
        return drive;
    }

    bool ExportTo(const std::string& drive) {
        VeloCore::ExportManager::GetInstance().SetExportRoot(wxString::FromUTF8(drive));
        VeloCore::ExportUSB usb;
        if (!usb.CheckCopyList())
            return false;
        const wxString target = usb.GetDataFolder("Doe");
        if (target.empty())
            return false;
        IOWrapper::IOFSWrapper copy(*m_Source, wxFileName::DirName(target), 0);
        wxFileName copied;
        if (!copy.GetVolumeFileName(copied))
            return false;
        usb.AddDataCopy(copied.GetPath());
        return usb.Export();
    }

    bool CopyFilesTo(const std::string& drive) const {
        fs::create_directories(drive + "/Doe");
        for (const std::string& file : m_Files)
            if (!FileUtilsUTF8::CopyFileReplacing(file, drive + "/Doe/" + fs::path(file).filename().string()))
                return false;
        return true;
    }

private:
    std::string m_Folder;
    std::vector<std::string> m_Files;
    std::unique_ptr<IOWrapper::IOFSWrapper> m_Source;
};

Workbench& TheWorkbench() {
    static Workbench workbench;
    return workbench;
}

// Rounds of ours (copying onto the drive it is given) beside cp -r of the volume folder.
template <class Ours>
void RunBesideCopy(benchmark::State& state, Ours&& copyOnto) {
    Workbench& bench = TheWorkbench();
    if (!bench.Ready()) {
        state.SkipWithError("the series could not be written or opened");
        return;
    }
    const auto timed = [](const auto& run) {
        const auto start = Clock::now();
        const bool done = run();
        return done ? std::chrono::duration<double>(Clock::now() - start).count() : -1.0;
    };
    const auto ours = [&] {
        const std::string drive = bench.FreshDrive("ours");
        return timed([&] { return copyOnto(bench, drive); });
    };
    const auto baseline = [&] {
        const std::string drive = bench.FreshDrive("cp");
        return timed([&] {
            const Platform::Win32::ProcessResult result =
                Platform::Win32::RunProcess("cp", {"-r", bench.VolumeFolder(), drive + "/Doe"});
            return result.started && result.exitCode == 0;
        });
    };
    std::vector<double> ratios, copies;
    bool oursFirst = true;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (oursFirst) {
            a = ours();
            b = baseline();
        } else {
            b = baseline();
            a = ours();
        }
        oursFirst = !oursFirst;
        if (a < 0 || b <= 0) {
            state.SkipWithError(a < 0 ? "our copy failed" : "cp failed");
            return;
        }
        state.SetIterationTime(a);
        ratios.push_back(a / b);
        copies.push_back(b);
    }
    state.counters["x_cp"] = Median(ratios);
    state.counters["cp_ms"] = Median(copies) * 1e3;
    state.counters["limit"] = 1.2;
}

void BM_UsbExportBesideCopy(benchmark::State& state) {
    RunBesideCopy(state, [](Workbench& bench, const std::string& drive) { return bench.ExportTo(drive); });
}

void BM_FileCopiesBesideCopy(benchmark::State& state) {
    RunBesideCopy(state, [](Workbench& bench, const std::string& drive) { return bench.CopyFilesTo(drive); });
}

} // namespace

BENCHMARK(BM_UsbExportBesideCopy)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->Apply(ShortRun);
BENCHMARK(BM_FileCopiesBesideCopy)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->Apply(ShortRun);
