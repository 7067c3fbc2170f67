#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class NxImage;

namespace FcLib {

// What an image loader hands each decoded frame to. Called on the loader's thread: the owner stores
// the frame under its own lock.
class IImageLoaderOwner {
public:
    virtual ~IImageLoaderOwner() = default;
    virtual void OnImageLoaded(std::shared_ptr<NxImage> image, int frame) = 0;
};

// Decodes the frames of one image file on a thread of its own, the frames asked for first at the
// front, and hands each to its owner right after its decoding. A DICOM file is read once and its
// frames decoded from that one read; any other file goes through the codec registry, its whole picture
// being every frame; a file that cannot be read gives every frame the one shared default image.
// Destroying the loader stops it after the frame in progress and joins its thread, so the owner hears
// nothing more once the destructor has returned. Made and destroyed on one thread (the GUI thread);
// several loaders run at once.
class ImageLoader {
public:
    ImageLoader(const std::string& path, int frameCount, std::shared_ptr<NxImage> defaultImage,
                IImageLoaderOwner* owner);
    // The frames of the priority list are loaded first, in its order; entries outside the frames are
    // skipped with a warning.
    ImageLoader(const std::string& path, int frameCount, const std::vector<int>& priorityFrames,
                std::shared_ptr<NxImage> defaultImage, IImageLoaderOwner* owner);
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // One frame of the file, on the caller's thread: frame i of a DICOM file, else the whole picture
    // through the codec registry, else the default image itself.
    static std::shared_ptr<NxImage> LoadImage(const std::string& path, int frame,
                                              const std::shared_ptr<NxImage>& defaultImage);
    // The order in which the frames are loaded: 0 .. count - 1, each priority entry in turn swapped
    // to the front. Entries outside the frames, and entries beyond the count, are logged and skipped.
    static std::vector<int> LoadOrder(int frameCount, const std::vector<int>& priorityFrames);

private:
    void Run();

    IImageLoaderOwner* const m_Owner;
    const std::string m_Path;
    const std::shared_ptr<NxImage> m_DefaultImage;
    const int m_FrameCount;
    const std::vector<int> m_PriorityFrames;
    std::atomic<bool> m_StopRequest{false};
    std::thread m_Thread;
};

} // namespace FcLib
