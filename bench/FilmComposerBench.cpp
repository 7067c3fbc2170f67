// The film composer's loading of a multi-frame image on its loader thread beside the plain road of the
// same pictures: the file read once with every frame, then each frame decoded from that read. And its
// printing of four A4 pages at 600 dots per inch into a PDF file (2 x 2 cells of 512 x 512 CT frames
// with their rulers and orientation letters), as the printing framework runs the printout, beside the
// same cells windowed, resized and drawn straight onto the same kind of PDF page.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/print.h>

#include "Annotation/Overlays/OverlayLayers.h"
#include "BaselineRatio.h"
#include "BufferTools/BufferToolsSingleton.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageLoader.h"
#include "FcLib/Printing/Printouts.h"
#include "FcTesting.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "ImageBridge/WxImageConversion.h"
#include "MultiFrameDicom.h"
#include "PdfPrinting.h"
#include "PrintTesting.h"
#include "ShortRun.h"
#include "ToolkitStart.h"
#include "Win32/ProcessHeap.h"

namespace {

constexpr int Frames = 100;
constexpr unsigned Size = 512;

class Folder {
public:
    Folder() {
        char name[] = "/tmp/FilmComposerBench.XXXXXX";
        if (mkdtemp(name) == nullptr)
            std::abort();
        m_Path = name;
        m_File = m_Path + "/frames.dcm";
        if (!FcTest::WriteMultiFrameDicom(m_File, Frames, Size, Size))
            std::abort();
    }
    ~Folder() {
        std::remove(m_File.c_str());
        rmdir(m_Path.c_str());
    }
    const std::string& File() const { return m_File; }

private:
    std::string m_Path;
    std::string m_File;
};

class CountingOwner : public FcLib::IImageLoaderOwner {
public:
    void OnImageLoaded(std::shared_ptr<NxImage> image, int) override {
        benchmark::DoNotOptimize(image.get());
        std::lock_guard<std::mutex> lock(m_Lock);
        ++m_Count;
        m_Changed.notify_all();
    }
    void WaitFor(int n) {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [&] { return m_Count >= n; });
        m_Count = 0;
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    int m_Count = 0;
};

void BM_ImageLoaderBesideOneReadAndFrameDecodes(benchmark::State& state) {
    // As the programs run: the loader thread's heap grows as the program's main sets it up.
    Platform::Win32::ConfigureProcessHeap();
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    const Folder folder;
    const auto fallback = std::make_shared<NxImage>();
    CountingOwner owner;
    const auto ours = [&] {
        FcLib::ImageLoader loader(folder.File(), Frames, fallback, &owner);
        owner.WaitFor(Frames);
    };
    // On a thread of its own too, so that both sides allocate their pictures alike.
    const auto plainRoad = [&] {
        Orvane::DataModule::PatientDataSet dataSet;
        DicomImageLoader::InstanceRows rows;
        if (!DicomImageLoader::ReadFile(
                dataSet, Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter::ReadAllFrames,
                folder.File(), 0, true, rows))
            std::abort();
        const Orvane::DataModule::ImageDataRow* image = DicomImageLoader::GetImageRow(rows.GetFirst());
        for (int f = 0; f < Frames; ++f) {
            auto picture = std::make_shared<NxImage>();
            if (!DicomImageLoader::LoadFrame(image->m_ImagePixel, *picture, static_cast<unsigned>(f)))
                std::abort();
            benchmark::DoNotOptimize(picture.get());
        }
    };
    const auto plain = [&] { std::thread(plainRoad).join(); };
    RunBesideBaseline(state, ours, plain, 1.2, "x_plain", 2);
}
BENCHMARK(BM_ImageLoaderBesideOneReadAndFrameDecodes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12)
    ->Apply(ShortRun);

constexpr int PrintPages = 4;
constexpr int PrintDpi = 600;
const std::map<int, std::string> Letters{{0, "R"}, {1, "L"}, {2, "F"}, {3, "H"}};

// The four images of a page: CT frames of 512 x 512 with their decorations.
std::shared_ptr<FcLib::ImageContainer> CtPageImages(const std::string& uid, int page) {
    std::vector<std::shared_ptr<FcLib::ImageData>> frames;
    for (int i = 0; i < 4; ++i) {
        auto frame = FcTest::WindowedFrame(512, static_cast<std::uint16_t>(500 + 700 * i + 100 * page), 0.2, uid, true);
        frames.push_back(std::make_shared<FcLib::ImageData>(
            frame->GetImage(), std::make_shared<Annotation::OverlayLayers>(nullptr, Letters, true), frame->GetInfo()));
    }
    return FcTest::Container(frames);
}

// A PDF file of A4 pages drawn at the resolution, as the print test runner makes them.
class PdfPages {
public:
    explicit PdfPages(const std::string& path) {
        const double points = 72.0 / 25.4;
        m_Surface = cairo_pdf_surface_create(path.c_str(), 210 * points, 297 * points);
        m_Cairo = cairo_create(m_Surface);
        cairo_scale(m_Cairo, 72.0 / PrintDpi, 72.0 / PrintDpi);
        m_Dc = std::make_unique<wxGCDC>(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(m_Cairo));
    }
    ~PdfPages() {
        m_Dc.reset();
        cairo_destroy(m_Cairo);
        cairo_surface_finish(m_Surface);
        cairo_surface_destroy(m_Surface);
    }
    wxDC& Dc() { return *m_Dc; }
    void EndPage() {
        m_Dc->GetGraphicsContext()->Flush();
        cairo_show_page(m_Cairo);
    }

private:
    cairo_surface_t* m_Surface = nullptr;
    cairo_t* m_Cairo = nullptr;
    std::unique_ptr<wxGCDC> m_Dc;
};

void BM_PrintJobBesideWindowedCellsDrawnStraight(benchmark::State& state) {
    // As the viewer runs: its main sets the process heap up first.
    Platform::Win32::ConfigureProcessHeap();
    // Once for the program, whatever the repetitions.
    static const bool toolkit = StartToolkit("FilmComposerBench");
    if (!toolkit) {
        state.SkipWithError("no toolkit");
        return;
    }
    FcTest::UseDefaultDisplayConventions();
    char folderName[] = "/tmp/FilmComposerPrint.XXXXXX";
    if (mkdtemp(folderName) == nullptr)
        std::abort();
    const std::string folder = folderName;
    const std::string oursPdf = folder + "/ours.pdf", plainPdf = folder + "/plain.pdf";

    std::vector<FcLib::PageLayout> layouts;
    std::vector<std::shared_ptr<FcLib::ImageContainer>> containers;
    for (int page = 0; page < PrintPages; ++page) {
        const std::string uid = "1.2.826.0.1.3680043.2.1143.142." + std::to_string(page);
        containers.push_back(CtPageImages(uid, page));
        layouts.push_back(FcTest::OneSlotLayout(uid, 2, 2, "Patient Jane Doe"));
    }
    // Each job has a pool of its own, as the print entry makes one (a pool keeps every copy it hands
    // out).
    const auto jobPool = [&](FcLib::DataObjectPool& pool) {
        for (const auto& container : containers)
            pool.Add(container);
    };
    // Where the cells' images lie on the pages, as the job lays them out.
    std::vector<std::vector<wxRect>> places;
    {
        FcLib::DataObjectPool pool;
        jobPool(pool);
        wxPrinter printer;
        FcLib::AdvPrintout printout(&layouts, &pool, &printer);
        FcTest::PdfPrintRunner runner(oursPdf, wxSize(210, 297), PrintDpi);
        if (runner.Run(printer, printout) != FcLib::PrintOutcome::Printed || runner.PagesPrinted() != PrintPages)
            std::abort();
        for (int page = 0; page < PrintPages; ++page) {
            FcLib::CtrlPage* control = printout.GetCtrlRoot()->GetChild(static_cast<size_t>(page));
            FcLib::CtrlImage* image = FcTest::FindControl<FcLib::CtrlImage>(*control);
            if (image == nullptr)
                std::abort();
            std::vector<wxRect> pixels;
            const double f = PrintDpi / 25.4;
            for (const wxRect& mm : FcTest::ImageRectsMm(*image))
                pixels.emplace_back(static_cast<int>(mm.x * f), static_cast<int>(mm.y * f),
                                    static_cast<int>(mm.width * f), static_cast<int>(mm.height * f));
            places.push_back(pixels);
        }
    }

    const auto ours = [&] {
        FcLib::DataObjectPool pool;
        jobPool(pool);
        wxPrinter printer;
        FcLib::AdvPrintout printout(&layouts, &pool, &printer);
        FcTest::PdfPrintRunner runner(oursPdf, wxSize(210, 297), PrintDpi);
        if (runner.Run(printer, printout) != FcLib::PrintOutcome::Printed)
            std::abort();
    };
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    const auto plain = [&] {
        PdfPages pages(plainPdf);
        for (int page = 0; page < PrintPages; ++page) {
            for (int i = 0; i < 4; ++i) {
                const FcLib::ImageData& frame = *containers[size_t(page)]->GetFrame(i);
                const std::shared_ptr<NxImage> source = frame.GetImage();
                NxImage windowed, resized;
                const wxRect& at = places[size_t(page)][size_t(i)];
                wxImage picture;
                if (!windowed.Create(*source) || !frame.GetInfo().m_WindowTool.Apply(source.get(), &windowed, 0) ||
                    !resized.Create(at.width, at.height, 1, windowed.bits) ||
                    !ResizeBuffer(tools, &windowed, &resized, 2) ||
                    !VantelGUIFramework::Utils::NxBufferToWxImage(picture, &resized))
                    std::abort();
                pages.Dc().DrawBitmap(wxBitmap(picture), at.x, at.y, false);
            }
            pages.EndPage();
        }
    };
    RunBesideBaseline(state, ours, plain, 1.5, "x_plain", 1);
    std::remove(oursPdf.c_str());
    std::remove(plainPdf.c_str());
    rmdir(folder.c_str());
}
BENCHMARK(BM_PrintJobBesideWindowedCellsDrawnStraight)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Apply(ShortRun);

} // namespace
