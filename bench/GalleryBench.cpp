// Thumbnails of 200 files (single-frame and multi-frame DICOM images, PNG pictures) through the
// gallery's three loading threads, beside DCMTK's DicomImage scaling every DICOM frame to 128 pixels in
// one thread (the pictures scaled by the toolkit there too). Limit: ours at most half the baseline.
#include <benchmark/benchmark.h>

#include "App/Gallery/FilenamesQueue.h"
#include "App/Gallery/LoaderEvent.h"
#include "App/Gallery/ThreadsManager.h"
#include "BaselineRatio.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "MultiFrameDicom.h"
#include "ShortRun.h"
#include "ToolkitStart.h"

#include <dcmtk/dcmimgle/dcmimage.h>

#include <wx/image.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Gallery::Core;

// The callbacks do nothing because completion is detected by polling the queue in AllLoaded, not
// by notification.
class QuietHandler : public LoaderNotificationHandler {
public:
    void OnLoadingStarted(std::shared_ptr<Thumbnail>) override {}
    void OnLoadingProgress(std::shared_ptr<Thumbnail>, double) override {}
    void OnLoadingFinished(std::shared_ptr<Thumbnail>) override {}
};

// Of every ten files, five are single-frame 512 x 512 DICOM, two are four-frame 256 x 256 DICOM
// and three are PNG: 100, 40 and 60 of the 200. The vectors files and kinds run in parallel, with
// kind 1 for DICOM and 0 for PNG, so each push to one needs its push to the other.
struct Fixture {
    std::string folder;
    std::vector<std::string> files;
    std::vector<FileKind> kinds;
    Fixture() {
        // mkdtemp overwrites the X's in place, so the template has to be a writable array.
        char name[] = "/tmp/gallery-bench-XXXXXX";
        folder = mkdtemp(name);
        for (int i = 0; i < 200; ++i) {
            const std::string base = folder + "/f" + std::to_string(i);
            if (i % 10 < 5) {
                files.push_back(base + ".dcm");
                FcTest::WriteMultiFrameDicom(files.back(), 1, 512, 512);
                kinds.push_back(1);
            } else if (i % 10 < 7) {
                files.push_back(base + ".dcm");
                FcTest::WriteMultiFrameDicom(files.back(), 4, 256, 256);
                kinds.push_back(1);
            } else {
                files.push_back(base + ".png");
                wxImage image(640, 480);
                image.SetRGB(wxRect(0, 0, 320, 480), 200, 30, 30);
                image.SaveFile(wxString(files.back()), wxBITMAP_TYPE_PNG);
                kinds.push_back(0);
            }
        }
    }
    ~Fixture() { std::system(("rm -rf '" + folder + "'").c_str()); }
};

// A failed file counts as finished; otherwise a single unreadable one would keep
// LoadThroughGallery waiting forever.
bool AllLoaded(const Fixture& fixture) {
    for (const std::string& file : fixture.files) {
        LoadState state = 0;
        FilenamesQueue::GetInstance().GetState(file, state);
        if (state != StateLoaded && state != StateFailed)
            return false;
    }
    return true;
}

void LoadThroughGallery(const Fixture& fixture) {
    CancelAll(); // every file queued anew
    // Queuing does not wait for the thumbnails, hence the polling below, whose sleep of at least 1
    // ms sets the granularity of the measured time.
    AddFiles(fixture.files, fixture.kinds);
    while (!AllLoaded(fixture))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoadThroughDcmtk(const Fixture& fixture) {
    for (std::size_t i = 0; i < fixture.files.size(); ++i) {
        if (fixture.kinds[i] == 0) {
            wxImage image(wxString(fixture.files[i]), wxBITMAP_TYPE_ANY);
            // The width is fixed at 128 and the height follows, rounded to nearest: 640 x 480
            // gives s = 0.2 and 480 * 0.2 + 0.5 = 96.5, cut to 96.
            const double s = 128.0 / image.GetWidth();
            benchmark::DoNotOptimize(image.Scale(128, static_cast<int>(image.GetHeight() * s + 0.5)));
            continue;
        }
        DicomImage image(fixture.files[i].c_str(), CIF_UsePartialAccessToPixelData, 0, 1);
        for (unsigned long f = 0; f < image.getFrameCount(); ++f) {
            DicomImage frame(fixture.files[i].c_str(), CIF_UsePartialAccessToPixelData, f, 1);
            // The window is taken from the frame's own minimum and maximum, and has to be set
            // before the scaled copy is made from it.
            frame.setMinMaxWindow();
            // The caller owns the returned image, and it may be null. Asking for the 8-bit output
            // below forces the rendering, so that its cost is measured too.
            std::unique_ptr<DicomImage> scaled(frame.createScaledImage(128UL, 128UL, 0, 1));
            if (scaled)
                benchmark::DoNotOptimize(scaled->getOutputData(8));
        }
    }
}

void BM_GalleryThumbnails(benchmark::State& state) {
    static const bool started = StartToolkit("GalleryBench");
    if (!started) {
        state.SkipWithError("no toolkit");
        return;
    }
    wxInitAllImageHandlers();
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    // Built after the image handlers are registered, since its constructor saves PNG files. Being
    // static, it is written once, reused by later repetitions and removed at exit.
    static Fixture fixture;
    QuietHandler handler;
    RegisterHandler(&handler);
    RunBesideBaseline(state, [&]() { LoadThroughGallery(fixture); }, [&]() { LoadThroughDcmtk(fixture); }, 0.5,
                      "x_dcmtk", 1);
    // The loading threads stop before the handler is unregistered and goes out of scope, so none
    // of them can call a destroyed object.
    StopThreads();
    UnregisterHandler();
}
BENCHMARK(BM_GalleryThumbnails)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Apply(ShortRun);

} // namespace
