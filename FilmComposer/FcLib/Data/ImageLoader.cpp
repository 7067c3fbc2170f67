/*
 * Decodes frames on a worker thread that starts in the constructor and is joined in the
 * destructor. The thread fixes its order with LoadOrder, tries to read the whole file as DICOM,
 * then decodes and delivers frame by frame. Each frame falls through the same chain: DICOM, the
 * codec registry, the default image. The members the thread shares with its maker are const except
 * the atomic stop flag, so no lock is needed here; locking is left to the owner's callback.
 */
#include "FcLib/Data/ImageLoader.h"

#include <utility>

#include "DataSet/PatientDataSet.h"
#include "DataSet/ImageDataRow.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

using Orvane::DataModule::ImageDataRow;
using Orvane::DataModule::PatientDataSet;

constexpr unsigned ContentChoice = 4;

void Log(int level, const char* format, const std::string& path) {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, level)(format, path.c_str());
}

// The codec registry, then the default image: the rest of a frame's load once DICOM failed.
std::shared_ptr<NxImage> LoadOtherwise(const std::string& path, std::shared_ptr<NxImage> image,
                                       const std::shared_ptr<NxImage>& defaultImage) {
    Log(TraceLog::LevelInformation, "Failed to load dicom image \"%s\" trying to load it as png or jpeg or bmp",
        path);
    // The same object was just handed to the DICOM decoder that failed, so anything left in it is
    // cleared before the codecs fill it.
    image->Reset();
    if (image->Load(path, nullptr, nullptr, ContentChoice))
        return image;
    Log(TraceLog::LevelWarning, "Failed to load image \"%s\" returning default image instead", path);
    // This is the shared object itself, not a copy: several frames may end up holding the same
    // picture.
    return defaultImage;
}

} // namespace

ImageLoader::ImageLoader(const std::string& path, int frameCount, std::shared_ptr<NxImage> defaultImage,
                         IImageLoaderOwner* owner)
    : ImageLoader(path, frameCount, {}, std::move(defaultImage), owner) {}

ImageLoader::ImageLoader(const std::string& path, int frameCount, const std::vector<int>& priorityFrames,
                         std::shared_ptr<NxImage> defaultImage, IImageLoaderOwner* owner)
    : m_Owner(owner), m_Path(path), m_DefaultImage(std::move(defaultImage)), m_FrameCount(frameCount),
      m_PriorityFrames(priorityFrames) {
    // Started in the body, after the initialiser list, because Run reads the members at once. The
    // owner may hear of a first frame before this constructor returns, so it must be ready by then
    // and outlive the loader.
    m_Thread = std::thread(&ImageLoader::Run, this);
}

ImageLoader::~ImageLoader() {
    // The flag comes before the join, otherwise the wait would last for all remaining frames. A
    // frame in progress is still delivered during the join, so the caller must not hold a lock
    // that OnImageLoaded takes: the two threads would wait for each other.
    m_StopRequest = true;
    if (m_Thread.joinable())
        m_Thread.join();
}

std::shared_ptr<NxImage> ImageLoader::LoadImage(const std::string& path, int frame,
                                                const std::shared_ptr<NxImage>& defaultImage) {
    // A negative frame skips the DICOM attempt, since its cast to unsigned would turn it into a
    // huge frame number.
    auto image = std::make_shared<NxImage>();
    // Paths name patients: a success is only worth a debug record.
    if (frame >= 0 && DicomImageLoader::LoadFile(path, *image, static_cast<unsigned>(frame), 0, false, nullptr)) {
        Log(TraceLog::LevelDebug, "Successfully loaded image \"%s\"", path);
        return image;
    }
    return LoadOtherwise(path, std::move(image), defaultImage);
}

std::vector<int> ImageLoader::LoadOrder(int frameCount, const std::vector<int>& priorityFrames) {
    std::vector<int> order(static_cast<size_t>(frameCount < 0 ? 0 : frameCount));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    size_t front = 0;
    for (const int p : priorityFrames) {
        // The cast folds two tests into one: -1 becomes the largest unsigned value and fails the
        // same comparison as an entry past the end.
        if (static_cast<unsigned>(p) >= order.size()) {
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "Frame index %d exeeds frame range, range size %d", p, frameCount);
            continue;
        }
        // More entries than frames would move the front past the end: the rest are dropped.
        if (front >= order.size()) {
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "Priority list longer than the %d frames, frame index %d ignored", frameCount, p);
            continue;
        }
        std::swap(order[front], order[static_cast<size_t>(p)]);
        ++front;
    }
    // Entries were only ever swapped, so every frame number still appears exactly once, even when
    // the priority list holds duplicates.
    return order;
}

void ImageLoader::Run() {
    const std::vector<int> order = LoadOrder(m_FrameCount, m_PriorityFrames);
    if (order.empty())
        return;
    // The file is read once, every frame with it; each frame is then decoded from that read, rather
    // than reading the whole file again for each.
    PatientDataSet dataSet;
    DicomImageLoader::InstanceRows rows;
    // A raw pointer taken from rows, which is why dataSet and rows are declared outside the loop.
    // It stays null when the file is not read as DICOM, and each frame then goes through
    // LoadImage.
    const ImageDataRow* imageRow = nullptr;
    if (DicomImageLoader::ReadFile(dataSet, Orvane::DataModule::DataAdapterModule::DicomCodecModule::
                                                DicomFileDataAdapter::ReadAllFrames,
                                   m_Path, 0, true, rows))
        imageRow = DicomImageLoader::GetImageRow(rows.GetFirst());
    for (const int frame : order) {
        if (m_StopRequest)
            return;
        std::shared_ptr<NxImage> image;
        if (imageRow != nullptr) {
            auto decoded = std::make_shared<NxImage>();
            if (DicomImageLoader::LoadFrame(imageRow->m_ImagePixel, *decoded, static_cast<unsigned>(frame))) {
                Log(TraceLog::LevelDebug, "Successfully loaded image \"%s\"", m_Path);
                image = std::move(decoded);
            } else {
                image = LoadOtherwise(m_Path, std::move(decoded), m_DefaultImage);
            }
        } else {
            image = LoadImage(m_Path, frame, m_DefaultImage);
        }
        m_Owner->OnImageLoaded(std::move(image), frame);
    }
}

} // namespace FcLib
