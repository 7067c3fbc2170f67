// The viewer's first image of a cone-beam CT series of 512 x 512 x 400 16-bit voxels (ORVANE_BENCH_SLICES
// slices when set; the head phantom, one file a slice, warm in the page cache). Needs an X display
// (xvfb-run -a -s "-screen 0 1600x1200x24").
//
// ViewerStart: the real program on the series, in an installation of its own, watched on the screen
// from outside (ViewsOnScreen.h) from its start until its frame shows the four views. Beside it, in the
// same iterations, the volume reader's load alone of the same files into a plain object. The program
// reads the series from its patient dialog on, so the volume arrives on its GUI thread about one such
// load after the dialog shows. The counters are the start's phases as the program lives them:
// "dialog_s" from the program's start to its patient dialog shown, "load_ms" the load alone,
// "views_after_load_s" from the volume's arrival (the dialog shown and one load) to the four views
// drawn, "three_d_after_ms" how long after the three plane views the 3D view was first seen drawn (0
// when it was drawn before them or in the same look at the screen); and "start_s", the whole start to
// the four views drawn, beside its limit "start_limit_s", 1.0 s on the phantom.
//
// SeriesOpen (in a build with the tests, whose library of file-open watches it preloads into the program):
// the real program on a fresh copy of the series, opened from its middle file as a clinician names one
// of them, until its four views are drawn; each open of the series' files and the bytes read through it
// noted by the preloaded library. The counters: "opens_per_file" and "opens_max" of the files other than
// the one named (at most 2: the header once, the pixel data once more), "named_opens" of the file named
// (at most 4), "read_kib_per_file" the bytes read per file beside "file_kib", a file's size, and "x_file"
// the first over the second (1 when each byte is read once).
//
// ThreeDPreparation: what the 3D view needs of the volume before its first render (the charge's median
// halving and the processor ray caster's gradient tables of the halved volume), beside the toolkit's
// fixed-point ray caster's own first render of the full volume with the view's properties (shading,
// the view's sample distances) into a window of the view's size, which makes its tables on the GUI
// thread and its threads. The counter "x_vtk" is ours over the toolkit's; at most 0.3.
#include "BaselineRatio.h"
#include "GraphicsDriverPin.h"
#include "PhantomVolume.h"
#include "ShortRun.h"
#include "SliceVolume.h"
#include "ViewsOnScreen.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Volume/Volume3DReduction.h"
#include "Visualization/VolumeRendering/RayCastGradients.h"
#include "Volume/CVolumeBuffer.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include <vtkColorTransferFunction.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkImageData.h>
#include <vtkImageImport.h>
#include <vtkMultiThreader.h>
#include <vtkNew.h>
#include <vtkPiecewiseFunction.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int Side = 512;
const int Slices = SeriesSlices();

// The series and an installation of the program: the program linked into a folder of its own, with its
// machine-wide file naming a configuration root (rendering catalogue, windowing presets, annotation
// presets), a per-user file that leaves out the reformat step and a home of its own. All of it goes at exit.
class Installation {
public:
    Installation() {
        Platform::Win32::ConfigureProcessHeap();
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/viewerstart.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path folder(m_Folder);
        fs::create_directories(folder / "program", error);
        fs::create_directories(folder / "home", error);
        // A hard link, so that the program finds its files beside the link (it looks beside its own
        // path, which a symbolic link would resolve to the build's).
        m_Program = (folder / "program" / "velo2-bellmoor").string();
        fs::create_hard_link(ORVANE_VIEWER_PROGRAM, m_Program, error);
        if (error)
            fs::copy_file(ORVANE_VIEWER_PROGRAM, m_Program, error);
        const fs::path root = folder / "config" / "Tessaly";
        for (const char* part : {"RenderingParameters", "WindowingPresets", "AnnotationPresets"})
            fs::create_directories(root / part, error);
        Write(root / "RenderingParameters" / "RenderingConfigParameters.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RenderingParameters version=\"3.0\">\n"
              " <ManufacturerAkas/>\n <Manufacturers/>\n <ColorSets/>\n <Associations/>\n</RenderingParameters>\n");
        Write(root / "WindowingPresets" / "WindowingPresetsConfig.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WindowingPresets version=\"1.0\">\n"
              " <ApplicationModes><ApplicationMode key=\"Dental\" IdApplicationMode=\"1\"/></ApplicationModes>\n"
              " <VOILuts><VOILut key=\"Bone\" WindowCenter=\"1000\" WindowWidth=\"3000\" issystem=\"1\" "
              "label=\"Bone\"/></VOILuts>\n"
              " <Associations><Association keyApplicationMode=\"1\" default=\"1\" favorite=\"1\" "
              "keyVOILut=\"Bone\"/></Associations>\n"
              " <Defaults><Default name=\"VOILutsID\" value=\"1\"/></Defaults>\n</WindowingPresets>\n");
        Write(root / "AnnotationPresets" / "AnnotationPresets.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnnotationPresets version=\"1.0\"><Annotations/>"
              "</AnnotationPresets>\n");
        Write(folder / "program" / "GlobalConfig.ini", "AppDataPath=\"" + (folder / "config").string() + "\"\n");
        // The series opens at once: no reformat step for its device family ("Others").
        Write(folder / "program" / "LocalConfig.ini",
              "[Tessaly/MPR]\nMPRSpacing=\"1000\"\nm_keywordreformatActivation=\"Undef|false|BX3D|false|BX9P|true|"
              "PanoStar 500|false|BXC1|false|BXC2|false|BXL|false|Others|false|\"\n");
        const PhantomVolume phantom(Side, Side, Slices);
        m_Files = phantom.WriteCtSeries(m_Folder + "/ct", nullptr);
    }
    ~Installation() {
        std::error_code error;
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder, error);
    }
    bool Ready() const { return !m_Files.empty() && std::filesystem::exists(m_Program); }
    const std::vector<std::string>& Files() const { return m_Files; }

    const std::string& Folder() const { return m_Folder; }

    // Starts the program on the series, its home the installation's; its process.
    pid_t Start() const { return Start(m_Files.front(), {}); }
    // The same on the file, the environment's variables given (NAME=value) added.
    pid_t Start(const std::string& file, const std::vector<std::string>& added) const {
        std::vector<std::string> environment;
        const auto replaced = [&added](const std::string& text) {
            for (const std::string& variable : added)
                if (text.compare(0, variable.find('=') + 1, variable, 0, variable.find('=') + 1) == 0)
                    return true;
            return false;
        };
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text(*entry);
            if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_", 0) != 0 && !replaced(text))
                environment.push_back(text);
        }
        environment.push_back("HOME=" + m_Folder + "/home");
        environment.insert(environment.end(), added.begin(), added.end());
        std::vector<char*> env;
        for (std::string& text : environment)
            env.push_back(text.data());
        env.push_back(nullptr);
        std::string program = m_Program, option = "-v", first = file;
        char* arguments[] = {program.data(), option.data(), first.data(), nullptr};
        pid_t child = -1;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, env.data()) != 0)
            return -1;
        return child;
    }

private:
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    std::string m_Folder, m_Program;
    std::vector<std::string> m_Files;
};

const Installation& TheInstallation() {
    static const Installation installation;
    return installation;
}

void Stop(pid_t child) {
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

double LoadAlone(const std::vector<std::string>& files) {
    const double start = ViewWatch::NowSeconds();
    SliceVolume volume;
    VeloCore::DCMReader reader;
    const bool loaded = reader.LoadDicom(&volume, files);
    return loaded ? ViewWatch::NowSeconds() - start : -1.0;
}

void ViewerStart(benchmark::State& state) {
    const Installation& installation = TheInstallation();
    if (!installation.Ready()) {
        state.SkipWithError("the installation or the series could not be written");
        return;
    }
    // The files in the page cache, as on the second opening of a series.
    LoadAlone(installation.Files());
    double dialogs = 0, loads = 0, arrivalToViews = 0, starts = 0, threeDAfterPlanes = 0;
    int runs = 0;
    for (auto _ : state) {
        const double load = LoadAlone(installation.Files());
        const double start = ViewWatch::NowSeconds();
        const pid_t child = installation.Start();
        ViewWatch::ScreenTimes times;
        std::string error;
        const bool shown = child > 0 && ViewWatch::WatchViews(start, 60.0, times, error);
        Stop(child);
        if (!shown || load <= 0 || times.dialogShown < 0) {
            state.SkipWithError(("the program did not show its four views: " + error).c_str());
            return;
        }
        state.SetIterationTime(times.fourViews);
        dialogs += times.dialogShown;
        loads += load;
        arrivalToViews += times.fourViews - times.dialogShown - load;
        starts += times.fourViews;
        threeDAfterPlanes += times.fourViews - times.planeViews;
        ++runs;
    }
    state.counters["dialog_s"] = dialogs / runs;
    state.counters["load_ms"] = loads / runs * 1000;
    state.counters["views_after_load_s"] = arrivalToViews / runs;
    state.counters["three_d_after_ms"] = threeDAfterPlanes / runs * 1000;
    state.counters["start_s"] = starts / runs;
    state.counters["start_limit_s"] = 1.0;
}
BENCHMARK(ViewerStart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->Apply(ShortRun);

#ifdef ORVANE_FILE_OPEN_WATCH_LIBRARY
void SeriesOpen(benchmark::State& state) {
    const Installation& installation = TheInstallation();
    if (!installation.Ready()) {
        state.SkipWithError("the installation or the series could not be written");
        return;
    }
    const PhantomVolume phantom(Side, Side, Slices);
    double opens = 0, most = 0, named = 0, read = 0, size = 0, files = 0;
    int run = 0;
    for (auto _ : state) {
        // A series never opened before: no file table yet, as a series brought on a medium.
        const std::string folder = installation.Folder() + "/open" + std::to_string(++run);
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        const std::vector<std::string> series = phantom.WriteCtSeries(folder + "/ct", nullptr);
        const std::string log = folder + ".opens";
        if (series.empty()) {
            state.SkipWithError("the series could not be written");
            return;
        }
        const std::string file = series[series.size() / 2];
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        const double start = ViewWatch::NowSeconds();
        const pid_t child = installation.Start(
            file, {"LD_PRELOAD=" ORVANE_FILE_OPEN_WATCH_LIBRARY, "ORVANE_OPEN_WATCH_BELOW=" + folder,
                   "ORVANE_OPEN_WATCH_LOG=" + log,
                   "ASAN_OPTIONS=" + std::string(sanitizer != nullptr ? sanitizer : "") + ":verify_asan_link_order=0"});
        ViewWatch::ScreenTimes times;
        std::string error;
        const bool shown = child > 0 && ViewWatch::WatchViews(start, 60.0, times, error);
        Stop(child);
        if (!shown) {
            state.SkipWithError(("the program did not show its four views: " + error).c_str());
            return;
        }
        state.SetIterationTime(times.fourViews);
        std::map<std::string, int> opened;
        std::map<std::string, double> bytes;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("open ", 0) == 0) {
                ++opened[line.substr(5)];
            } else if (line.rfind("read ", 0) == 0 && line.rfind(' ') > 5) {
                bytes[line.substr(5, line.rfind(' ') - 5)] += std::atof(line.c_str() + line.rfind(' ') + 1);
            }
        }
        for (const std::string& path : series) {
            if (path == file) {
                named += opened[path];
            } else {
                opens += opened[path];
                most = std::max(most, static_cast<double>(opened[path]));
            }
            read += bytes[path];
            std::error_code ignored;
            size += static_cast<double>(std::filesystem::file_size(path, ignored));
            files += 1;
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::remove(log, ignored);
    }
    const double others = files - run;
    state.counters["opens_per_file"] = others > 0 ? opens / others : 0;
    state.counters["opens_max"] = most;
    state.counters["named_opens"] = run > 0 ? named / run : 0;
    state.counters["read_kib_per_file"] = files > 0 ? read / files / 1024 : 0;
    state.counters["file_kib"] = files > 0 ? size / files / 1024 : 0;
    state.counters["x_file"] = size > 0 ? read / size : 0;
}
BENCHMARK(SeriesOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Apply(ShortRun);
#endif

// The phantom's samples in a volume buffer, for the 3D preparation.
const CVolumeBuffer& Volume() {
    static const CVolumeBuffer volume = [] {
        const PhantomVolume phantom(Side, Side, Slices);
        CVolumeBuffer buffer({Side, Side, Slices}, 2, 12, false);
        std::copy(phantom.GetVoxels().begin(), phantom.GetVoxels().end(),
                  reinterpret_cast<uint16_t*>(buffer.GetData()));
        return buffer;
    }();
    return volume;
}

// The toolkit's first render of the full volume through a new ray caster, as the 3D view renders it.
class ToolkitFirstRender {
public:
    ToolkitFirstRender() {
        import->SetImportVoidPointer(const_cast<unsigned char*>(Volume().GetData()), 1);
        import->SetWholeExtent(0, Side - 1, 0, Side - 1, 0, Slices - 1);
        import->SetDataExtentToWholeExtent();
        import->SetDataScalarTypeToUnsignedShort();
        import->SetNumberOfScalarComponents(1);
        import->Update();
        vtkNew<vtkColorTransferFunction> colour;
        colour->AddRGBPoint(0, 0, 0, 0);
        colour->AddRGBPoint(4095, 1, 1, 1);
        vtkNew<vtkPiecewiseFunction> opacity;
        opacity->AddPoint(0, 0);
        opacity->AddPoint(4095, 1);
        property->SetColor(colour);
        property->SetScalarOpacity(opacity);
        property->SetInterpolationTypeToNearest();
        property->ShadeOn();
        volume->SetProperty(property);
        renderer->AddVolume(volume);
        window->SetOffScreenRendering(1);
        window->SetMultiSamples(0);
        window->SetSize(780, 520);
        window->AddRenderer(renderer);
    }
    void operator()() {
        auto mapper = vtkSmartPointer<vtkFixedPointVolumeRayCastMapper>::New();
        mapper->SetInputData(import->GetOutput());
        // The 3D view's settings at rendering quality 0.
        mapper->SetImageSampleDistance(2.0f);
        mapper->SetMinimumImageSampleDistance(2.0f);
        mapper->SetMaximumImageSampleDistance(5.0f);
        mapper->SetAutoAdjustSampleDistances(1);
        volume->SetMapper(mapper);
        renderer->ResetCamera();
        window->Render();
        volume->SetMapper(nullptr);
    }

private:
    vtkNew<vtkImageImport> import;
    vtkNew<vtkVolumeProperty> property;
    vtkNew<vtkVolume> volume;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkRenderWindow> window;
};

void ThreeDPreparation(benchmark::State& state) {
    const CVolumeBuffer& source = Volume();
    const Volume3DReduction plan = Volume3DReduction::Plan(source.GetSize(), false);
    const int threads = vtkMultiThreader::GetGlobalDefaultNumberOfThreads();
    PinGraphicsDriver();
    ToolkitFirstRender toolkit;
    bool made = true;
    RunBesideBaseline(
        state,
        [&] {
            CVolumeBuffer halved;
            struct Silent : FilterProgress {
                void OnProgress(double, bool*) override {}
            } progress;
            const Volume3DReduction::Outcome outcome = plan.Reduce(nullptr, nullptr, source, halved, progress);
            const double spacing = 1.0 / plan.factor;
            const double spacings[3] = {spacing, spacing, spacing};
            made = made && outcome.status == Volume3DReduction::Status::Reduced &&
                   Visualization::RayCastGradients::Compute(halved, spacings, threads) != nullptr;
        },
        toolkit, 0.3, "x_vtk", 1, false);
    if (!made)
        state.SkipWithError("the preparation failed");
    state.counters["threads"] = threads;
}
BENCHMARK(ThreeDPreparation)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->Apply(ShortRun);

} // namespace
