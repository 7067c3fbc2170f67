#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "FcLib/Data/FcImageType.h"
#include "FcLib/Data/ImageDataInfo.h"

class NxImage;
class TiXmlElement;

namespace Annotation {
class OverlayLayers;
}

namespace Orvane::DataModule {
class PatientDataSet;
}

namespace FcLib {

class ImageContainer;

// One image of the viewer's print set: the series UID of the image inside the data set that holds it
// (the data set is the viewer's and outlives the print), and its overlay document as XML text.
struct ImageEntry {
    std::string seriesUid;
    Orvane::DataModule::PatientDataSet* dataSet = nullptr;
    std::string overlayXml;
};

// The containers of one image type in one of the pool's maps: those added, which requests take in
// turn, and every container handed out (added ones and copies).
struct PoolEntry {
    std::list<std::shared_ptr<ImageContainer>> m_Added;
    std::list<std::shared_ptr<ImageContainer>> m_HandedOut;
};

using PoolMap = std::map<FcImageType, PoolEntry>;

// Told of a load of image files: their number first, then each file, which may cancel the whole load.
class FileLoadingProgress {
public:
    virtual void SetFileCount(int count) = 0;
    virtual bool OnFileLoading(const wxString& path) = 0;

protected:
    ~FileLoadingProgress() = default;
};

namespace FromDataset {
class Dummy : public FileLoadingProgress {
public:
    void SetFileCount(int) override {}
    bool OnFileLoading(const wxString&) override { return true; }
};
} // namespace FromDataset

// What a load of image files throws when its progress cancels it.
struct FileLoadingCancelled {};

// The film composer's store of images: one container per image, filed by image type and by whether it
// holds one frame or several. Every image frame of a document gets a container of its own: the first
// request for an added container gets it, later ones a copy that can be windowed, zoomed and annotated
// on its own. Requests of type None take the types in turn. The pool also sets the display conventions
// up once for the process. GUI thread only.
class DataObjectPool {
public:
    // Empty; fills itself when image frames ask for files.
    DataObjectPool();
    // The print set, in its order.
    explicit DataObjectPool(const std::vector<ImageEntry>& images);
    // Image files with their overlay files (the same index pairs them), the frames of a multi-frame file
    // decoded in the background unless told otherwise (a print draws every frame at once); throws
    // FileLoadingCancelled when the progress cancels.
    DataObjectPool(const std::vector<wxString>& imagePaths, const std::vector<wxString>& overlayPaths,
                   FileLoadingProgress& progress, bool background = true);
    ~DataObjectPool();
    DataObjectPool(const DataObjectPool&) = delete;
    DataObjectPool& operator=(const DataObjectPool&) = delete;

    // Files the container under the type of its first frame, single or multiple by its frame count;
    // FCException "Trying to add an empty image" for a container without frames.
    std::pair<PoolMap::iterator, std::shared_ptr<ImageContainer>> Add(std::shared_ptr<ImageContainer> container);
    // Never none: a container of the type, the middle frame of a series of the type for a single frame
    // (or a single image wrapped for several), the types in turn for None, else a placeholder.
    std::shared_ptr<ImageContainer> GetImage(FcImageType type, bool multiFrame);
    // The container of the file, loaded again when the file or its overlay file changed since; none
    // when the file does not exist and no container of it can serve.
    std::shared_ptr<ImageContainer> GetOrLoadImage(FcImageType type, const wxString& path,
                                                   const wxString& overlayPath);
    // The added container whose first frame comes from that source (a path or a series UID, exactly);
    // copies are never found. Nothing is handed out.
    std::shared_ptr<ImageContainer> FindByPath(const wxString& path) const;
    // The container of that source, or a full copy when it was handed out already; none when no
    // container bears the name.
    std::shared_ptr<ImageContainer> GetImageByPath(const wxString& path);
    ImageDataInfo GetDefaultInfo() const { return m_DefaultInfo; }
    // A ready picture, with its overlay (may be none) and description, as a new single-frame container
    // of the type.
    void AddImage(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlay,
                  const ImageDataInfo& info, FcImageType key);
    // The same, the description made from the picture: a window over its bits, spacing 1 x 1 unknown.
    void AddImage(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlay,
                  FcImageType key);
    void ReleaseHandedOut();
    // The picture of a template's object data: Base64 of an image file of any format the toolkit reads;
    // none for no element, no text or no picture.
    static std::shared_ptr<NxImage> DecodeObjectDataImage(const TiXmlElement* element);

    // The maps of the other pool, sharing its containers; a pool assigned to itself keeps every entry.
    DataObjectPool& AssignMaps(const DataObjectPool& other);
    // The container the entry at counter modulo the number of entries hands out, the counter advanced;
    // none, the counter unchanged, for an empty map.
    std::shared_ptr<ImageContainer> PickRoundRobin(PoolMap& map, uint32_t& counter);

    const PoolMap& GetSingleFrameMap() const { return m_SingleFrame; }
    const PoolMap& GetMultiFrameMap() const { return m_MultiFrame; }
    uint32_t GetNoneCounter() const { return m_NoneCounter; }

    // The display conventions from the shared user settings, once in the process / every time.
    static void EnsureDisplayConventions();
    static void InitDisplayConventionsFromRegistry();
    static bool IsFrontToBack();
    static bool IsHeadToFeet();
    static bool IsLeftToRight();

private:
    void LoadImageSet(const std::vector<ImageEntry>& images, FileLoadingProgress& progress);
    void LoadFileLists(const std::vector<wxString>& imagePaths, const std::vector<wxString>& overlayPaths,
                       FileLoadingProgress& progress, bool background);
    void LogConventions() const;
    // Logs a failed construction and goes on.
    template <class Build>
    void LoadOne(int index, const Build& build);
    std::shared_ptr<ImageContainer> TakeFromEntry(PoolEntry* entry);
    // The entry that holds the container in its added list, in either map.
    PoolEntry* EntryOf(const std::shared_ptr<ImageContainer>& container);

    PoolMap m_SingleFrame;
    PoolMap m_MultiFrame;
    ImageDataInfo m_DefaultInfo;
    uint32_t m_NoneCounter = 0;
};

} // namespace FcLib
