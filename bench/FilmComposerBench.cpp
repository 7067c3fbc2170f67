// The film composer's loading of a multi-frame image on its loader thread beside the plain road of the
// same pictures: the file read once with every frame, then each frame decoded from that read.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#include "BaselineRatio.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FcLib/Data/ImageLoader.h"
#include "Image/NxImage.h"
#include "MultiFrameDicom.h"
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
BENCHMARK(BM_ImageLoaderBesideOneReadAndFrameDecodes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
