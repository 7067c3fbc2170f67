// The patient dialog's load of a cone-beam CT series of 512 x 512 x 400 16-bit voxels (the head
// phantom, one file a slice, warm in the page cache). Needs an X display (xvfb-run -a -s "-screen 0
// 1600x1200x24"): the dialog is the real window, run modally.
//
// DialogLoad: the patient dialog given the series' volume: from its Load (which makes the volume and
// starts the read on the load's thread) until its loop, once the load's end came back to it, hands the
// read volume to the registry. Beside it, in the same iterations and taking turns, the volume
// reader's load alone of the same files into a new volume on the calling thread. The counter
// "x_loader" is the dialog's time over the reader's; at most 1.05. One load of each goes first,
// untimed: the process's first load makes what every later one finds made (the ray caster's tables,
// the toolkit's first dialog, the reader's workers), and the dialog makes its share on the GUI thread
// while the read runs, where it can outlast the read. Nothing of the benchmark's own runs on the GUI
// thread during a timed load: the dialog of the run before is deleted at the end of its run, and the
// run ends when the registry refused the volume, not at a polling timer's tick. Forty turns of each:
// on the shared build machine the load of the other programs changes from one second to the next, and
// over twenty turns (a second) it moved the ratio by up to a tenth from one run to the next.
#include "Tools/Patient/PatientDialog.h"

#include "App/Notifier/VeloMessageDispatcher.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "PhantomVolume.h"
#include "ToolkitStart.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Side = 512;
constexpr int Slices = 400;

// The viewer's registry, noting when the dialog hands it the read volume, which it then refuses: the
// dialog stops there (its error step), before the volume would be set up in the library.
class TimingRegistry : public VeloMedicalObjectRegistry {
public:
    TimingRegistry() : VeloMedicalObjectRegistry([] { return std::make_unique<VeloMedicalObject3D>(); }) {}
    bool Adopt(const wxString&, std::unique_ptr<VeloMedicalObject> object) override {
        handed = Clock::now();
        slices = dynamic_cast<VeloMedicalObject3D*>(object.get()) != nullptr
                     ? static_cast<VeloMedicalObject3D*>(object.get())->GetDimensionZ()
                     : 0;
        if (handedOver)
            handedOver();
        return false;
    }
    Clock::time_point handed;
    int slices = 0;
    std::function<void()> handedOver;
};

// The toolkit, the registry and the series with its data source, once.
class Stage {
public:
    Stage() {
        Platform::Win32::ConfigureProcessHeap();
        if (!StartToolkit("PatientLoadingBench"))
            return;
        m_Token = VeloCore::Services::MedicalObjects().Install(&registry);
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/patientload.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_Folder = pattern;
        std::filesystem::create_directories(m_Folder + "/patient");
        files = PhantomVolume(Side, Side, Slices).WriteCtSeries(m_Folder + "/patient/ct", nullptr);
        int32_t mode = IOWrapperManager::FileSystem;
        if (files.empty() ||
            !IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(files.front()), "Lumetra", "3.5.7.0"))
            return;
        volume = IOWrapperManager::Instance().GetWrapper()->GetVolumeUID();
        m_Ready = !volume.empty();
    }
    ~Stage() {
        registry.Clear();
        IOWrapperManager::Instance().Release();
        m_Token.Release();
        std::error_code error;
        if (!m_Folder.empty())
            std::filesystem::remove_all(m_Folder, error);
    }
    bool Ready() const { return m_Ready; }

    TimingRegistry registry;
    std::vector<std::string> files;
    wxString volume;

private:
    Orvane::ServiceToken m_Token;
    std::string m_Folder;
    bool m_Ready = false;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// The dialog from its Load until the registry got the read volume; the slices read.
double DialogLoad(Stage& stage, int& slices) {
    auto* dialog = new Velo::PatientDialog(nullptr);
    const auto end = [dialog] {
        if (dialog->GetMode() == Velo::PatientDialog::Error && dialog->IsModal())
            dialog->EndModal(wxID_OK);
    };
    // The dialog's run ends once it showed the registry's refusal; a timer slower than a load ends it
    // after a read that failed, which hands nothing over. (A timer polling during the load woke the
    // GUI thread, which the program's dialog has no timer for, while the read ran.)
    stage.registry.handedOver = [dialog, end] { dialog->CallAfter(end); };
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [end](wxTimerEvent&) { end(); });
    stage.registry.slices = 0;
    const Clock::time_point start = Clock::now();
    dialog->Load(stage.volume, wxString());
    watch.Start(250);
    dialog->ShowModal();
    watch.Stop();
    stage.registry.handedOver = nullptr;
    dialog->Destroy();
    wxTheApp->ProcessPendingEvents();
    // The toolkit deletes a destroyed window at the loop's next idle, which would otherwise be in the
    // next dialog's load: it is deleted here, untimed, as the program's one dialog of a load is.
    wxTheApp->ProcessIdle();
    slices = stage.registry.slices;
    return std::chrono::duration<double>(stage.registry.handed - start).count();
}

// The reader alone into a new volume.
double ReaderLoad(Stage& stage, int& slices) {
    const Clock::time_point start = Clock::now();
    auto target = std::make_unique<VeloMedicalObject3D>();
    const bool read = VeloCore::DCMReader().Load(target.get(), stage.files);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    slices = read ? target->GetDimensionZ() : 0;
    // The reader's messages reach the dialog's status handler too: delivered here, untimed, so that
    // the dialog's next load does not pay for them.
    wxTheApp->ProcessPendingEvents();
    return seconds;
}

void DialogLoadBesideTheReader(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.Ready()) {
        state.SkipWithError("no toolkit, or the series could not be written");
        return;
    }
    int warmSlices = 0;
    DialogLoad(stage, warmSlices);
    ReaderLoad(stage, warmSlices);
    double dialogTotal = 0, readerTotal = 0;
    bool dialogFirst = true;
    for (auto _ : state) {
        int dialogSlices = 0, readerSlices = 0;
        double dialogSeconds = 0, readerSeconds = 0;
        if (dialogFirst) {
            dialogSeconds = DialogLoad(stage, dialogSlices);
            readerSeconds = ReaderLoad(stage, readerSlices);
        } else {
            readerSeconds = ReaderLoad(stage, readerSlices);
            dialogSeconds = DialogLoad(stage, dialogSlices);
        }
        dialogFirst = !dialogFirst;
        if (dialogSlices != Slices || readerSlices != Slices) {
            state.SkipWithError("a load did not read the whole series");
            return;
        }
        dialogTotal += dialogSeconds;
        readerTotal += readerSeconds;
        state.SetIterationTime(dialogSeconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["loader_ms"] = iterations > 0 ? readerTotal / iterations * 1e3 : 0;
    state.counters["x_loader"] = readerTotal > 0 ? dialogTotal / readerTotal : 0;
    state.counters["limit"] = 1.05;
    // The message dispatcher the dialogs made ends here, while the loader's statuses that it clears at
    // its end still exist: at the program's end those would go first, a status kept for a rest with them.
    VeloMessageDispatcher::DestroyInstance();
}

} // namespace

BENCHMARK(DialogLoadBesideTheReader)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Apply(ShortRun);
