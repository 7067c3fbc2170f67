/*
 * Files image containers by type in two maps, one for single frames and one for series, and serves
 * requests from them. Loads build one container per image through LoadOne and Add, so a failed
 * image is logged and the rest still load. Each entry keeps two lists: m_Added is the stock that
 * requests draw on, m_HandedOut remembers what is already in use, and a stock container that is in
 * use is served as a copy. The display conventions have to be set before a load starts, which the
 * delegating constructors see to.
 */
#include "FcLib/Data/DataObjectPool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <sys/stat.h>

#include <tinyxml.h>
#include <wx/image.h>

#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Data/GlobalShared_UserParams.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "ImageBridge/WxImageConversion.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

void Info(const char* format, const char* a = "", const char* b = "", const char* c = "") {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(format, a, b, c);
}

// Compares the pointers, so two containers of the same image count as different.
bool Contains(const std::list<std::shared_ptr<ImageContainer>>& list, const std::shared_ptr<ImageContainer>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// False for an empty path, a directory or anything else that is not a regular file.
bool FileExists(const wxString& path) {
    struct stat status {};
    return !path.empty() && ::stat(path.utf8_string().c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::once_flag g_ConventionsOnce;

} // namespace

// The other constructors delegate here first, because LogConventions reads the conventions and
// their getters throw while none are set.
DataObjectPool::DataObjectPool() {
    EnsureDisplayConventions();
}

DataObjectPool::DataObjectPool(const std::vector<ImageEntry>& images) : DataObjectPool() {
    FromDataset::Dummy progress;
    LoadImageSet(images, progress);
}

// The delegated constructor has finished by the time the load runs, so a FileLoadingCancelled that
// leaves the body still runs the destructor, which lets go of the containers loaded so far.
DataObjectPool::DataObjectPool(const std::vector<wxString>& imagePaths, const std::vector<wxString>& overlayPaths,
                               FileLoadingProgress& progress, bool background)
    : DataObjectPool() {
    LoadFileLists(imagePaths, overlayPaths, progress, background);
}

DataObjectPool::~DataObjectPool() {
    m_DefaultInfo = ImageDataInfo();
    m_MultiFrame.clear();
    m_SingleFrame.clear();
}

// Later pools keep the conventions the first one set. If reading them throws, the flag stays open
// and the next pool tries again.
void DataObjectPool::EnsureDisplayConventions() {
    std::call_once(g_ConventionsOnce, &DataObjectPool::InitDisplayConventionsFromRegistry);
}

void DataObjectPool::InitDisplayConventionsFromRegistry() {
    const GlobalShared_UserParams settings;
    bool frontToBack = true, headToFeet = false, leftToRight = true;
    if (!settings.GetViewOrientation(frontToBack, headToFeet, leftToRight)) {
        // Sets all three again, so that nothing a failed read left in them is used.
        frontToBack = true;
        headToFeet = false;
        leftToRight = true;
    }
    SetGlobalDisplayConventions(frontToBack, headToFeet, leftToRight);
}

bool DataObjectPool::IsFrontToBack() {
    return FcLib::IsFrontToBack();
}

bool DataObjectPool::IsHeadToFeet() {
    return FcLib::IsHeadToFeet();
}

bool DataObjectPool::IsLeftToRight() {
    return FcLib::IsLeftToRight();
}

void DataObjectPool::LogConventions() const {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
        "DISPLAY CONVENTION (from Registry): IsFrontToBack(%d) IsHeadToFeet(%d) IsLeftToRight(%d)",
        FcLib::IsFrontToBack() ? 1 : 0, FcLib::IsHeadToFeet() ? 1 : 0, FcLib::IsLeftToRight() ? 1 : 0);
}

// Building and filing share one try block, so a container that cannot be built or has no frames
// costs just its own image. The index matters for 0 alone: the first image's description becomes
// the default, and if that image fails the default stays as it was, with no later image taking its
// place.
template <class Build>
void DataObjectPool::LoadOne(int index, const Build& build) {
    try {
        const auto added = Add(build());
        if (index == 0)
            m_DefaultInfo = added.second->GetFrame(0)->GetInfo();
    } catch (const std::exception& e) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("%s", e.what());
    } catch (...) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "%s", "Unknown exception during ImageContainer construction");
    }
}

void DataObjectPool::LoadImageSet(const std::vector<ImageEntry>& images, FileLoadingProgress& progress) {
    LogConventions();
    progress.SetFileCount(static_cast<int>(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        const ImageEntry& entry = images[i];
        // A cancel leaves the constructor: it is not caught with the failures of one image.
        if (!progress.OnFileLoading(wxString::FromUTF8(entry.seriesUid)))
            throw FileLoadingCancelled();
        // LoadOne calls the lambda before it returns, so the reference to entry does not outlive
        // this pass of the loop.
        LoadOne(static_cast<int>(i), [&entry] {
            return std::make_shared<ImageContainer>(entry.dataSet, entry.seriesUid, entry.overlayXml, 0);
        });
    }
}

void DataObjectPool::LoadFileLists(const std::vector<wxString>& imagePaths, const std::vector<wxString>& overlayPaths,
                                   FileLoadingProgress& progress, bool background) {
    LogConventions();
    progress.SetFileCount(static_cast<int>(imagePaths.size()));
    for (size_t i = 0; i < imagePaths.size(); ++i) {
        if (!progress.OnFileLoading(imagePaths[i]))
            throw FileLoadingCancelled();
        // The overlay list may be shorter than the image list: with three images and one overlay,
        // images 1 and 2 get an empty overlay path.
        const wxString overlay = i < overlayPaths.size() ? overlayPaths[i] : wxString();
        LoadOne(static_cast<int>(i),
                [&] { return std::make_shared<ImageContainer>(imagePaths[i], overlay, 0, background); });
    }
}

std::pair<PoolMap::iterator, std::shared_ptr<ImageContainer>>
DataObjectPool::Add(std::shared_ptr<ImageContainer> container) {
    // A null container counts as one without frames, and both are refused before either map is
    // touched.
    const int n = container ? container->GetFrameCount() : 0;
    if (n == 0) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "%s", "Trying to add an empty image");
        throw FCException("Trying to add an empty image");
    }
    const ImageDataInfo info = container->GetFrame(0)->GetInfo();
    PoolMap& map = n == 1 ? m_SingleFrame : m_MultiFrame;
    Info("Succesufylly added image \"%s\" of type %s to the pool as %s", info.m_SourceName.utf8_string().c_str(),
         GetImageTypeName(info.m_ImageType), n == 1 ? "single" : "multiple");
    // An entry that is already there is kept, so a second container of a type joins the list of
    // the first. Map iterators stay valid when other types are added, which lets a caller go on
    // using the returned position.
    const auto position = map.try_emplace(info.m_ImageType).first;
    position->second.m_Added.push_back(container);
    return {position, container};
}

// With A and B added, four requests give A, B, a copy of A and a copy of B. A copy goes into
// m_HandedOut but not into m_Added, so the cycle keeps its length and copies are not themselves
// copied.
std::shared_ptr<ImageContainer> DataObjectPool::TakeFromEntry(PoolEntry* entry) {
    if (entry == nullptr || entry->m_Added.empty())
        return nullptr;
    // Successive requests cycle through the containers added for the type.
    std::shared_ptr<ImageContainer> x = entry->m_Added.front();
    // The front is read before this move, since afterwards front() is the next container in turn.
    entry->m_Added.splice(entry->m_Added.end(), entry->m_Added, entry->m_Added.begin());
    if (Contains(entry->m_HandedOut, x)) {
        std::shared_ptr<ImageContainer> copy = x->ExtractFrame(0);
        entry->m_HandedOut.push_back(copy);
        return copy;
    }
    entry->m_HandedOut.push_back(x);
    return x;
}

// The types come in the map's key order: with three types and a counter of 4 the index is 1. The
// counter moves on even when the chosen entry has nothing added and the result is null.
std::shared_ptr<ImageContainer> DataObjectPool::PickRoundRobin(PoolMap& map, uint32_t& counter) {
    if (map.empty())
        return nullptr;
    const uint32_t index = counter % static_cast<uint32_t>(map.size());
    ++counter;
    return TakeFromEntry(&std::next(map.begin(), index)->second);
}

// Tries the requested map, then the other map, then the types in turn for None, and last a
// placeholder. An extracted frame and a placeholder are both filed in the requested map as added
// and handed out, so the next request for that type finds them there and gets a copy.
std::shared_ptr<ImageContainer> DataObjectPool::GetImage(FcImageType type, bool multiFrame) {
    PoolMap& requested = multiFrame ? m_MultiFrame : m_SingleFrame;
    PoolMap& other = multiFrame ? m_SingleFrame : m_MultiFrame;
    const char* name = GetImageTypeName(type);
    Info("Image of type %s requested\n", name);
    const auto found = requested.find(type);
    if (found != requested.end())
        if (std::shared_ptr<ImageContainer> container = TakeFromEntry(&found->second)) {
            Info("Image of type %s found, returning...\n", name);
            return container;
        }
    const auto elsewhere = other.find(type);
    if (elsewhere != other.end() && !elsewhere->second.m_Added.empty()) {
        const std::shared_ptr<ImageContainer>& source = elsewhere->second.m_Added.front();
        // The middle frame stands for the series: of 7 frames it is number 3, of a single one
        // number 0. The source itself is not marked as handed out, because only the extracted
        // frame leaves the pool.
        const int n = source->GetFrameCount();
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelInformation)(
            "Clonning %dth frame out of %d", n / 2, n);
        std::shared_ptr<ImageContainer> frame = source->ExtractFrame(n / 2);
        PoolEntry& entry = requested[type];
        entry.m_Added.push_back(frame);
        entry.m_HandedOut.push_back(frame);
        return frame;
    }
    if (type == FcImageTypes::None) {
        Info("Treating NONE image type, a special case\n");
        // Both maps share one counter, so a pick that meets an empty entry in the first map has
        // already advanced the count used for the second.
        if (std::shared_ptr<ImageContainer> container = PickRoundRobin(requested, m_NoneCounter))
            return container;
        if (std::shared_ptr<ImageContainer> container = PickRoundRobin(other, m_NoneCounter))
            return container;
    }
    auto placeholder = std::make_shared<ImageContainer>(type, 1);
    PoolEntry& entry = requested[type];
    entry.m_Added.push_back(placeholder);
    entry.m_HandedOut.push_back(placeholder);
    return placeholder;
}

std::shared_ptr<ImageContainer> DataObjectPool::FindByPath(const wxString& path) const {
    for (const PoolMap* map : {&m_SingleFrame, &m_MultiFrame})
        for (const auto& [type, entry] : *map)
            for (const std::shared_ptr<ImageContainer>& container : entry.m_Added) {
                // The frame count is tested first because the comparison below reads frame 0.
                if (container->GetSourceFrameCount() < 1 || container->IsCopy())
                    continue;
                if (container->GetFrameAt(0)->GetInfo().m_SourceName == path)
                    return container;
            }
    return nullptr;
}

PoolEntry* DataObjectPool::EntryOf(const std::shared_ptr<ImageContainer>& container) {
    for (PoolMap* map : {&m_SingleFrame, &m_MultiFrame})
        for (auto& [type, entry] : *map)
            if (Contains(entry.m_Added, container))
                return &entry;
    return nullptr;
}

std::shared_ptr<ImageContainer> DataObjectPool::GetImageByPath(const wxString& path) {
    const std::shared_ptr<ImageContainer> container = FindByPath(path);
    if (container == nullptr)
        return nullptr;
    // EntryOf finds an entry here, because FindByPath took the container from one of the m_Added
    // lists that EntryOf searches.
    PoolEntry* entry = EntryOf(container);
    if (Contains(entry->m_HandedOut, container)) {
        std::shared_ptr<ImageContainer> copy = container->Clone();
        entry->m_HandedOut.push_back(copy);
        return copy;
    }
    entry->m_HandedOut.push_back(container);
    return container;
}

std::shared_ptr<ImageContainer> DataObjectPool::GetOrLoadImage(FcImageType type, const wxString& path,
                                                               const wxString& overlayPath) {
    const std::shared_ptr<ImageContainer> found = FindByPath(path);
    const bool exists = FileExists(path);
    if (found != nullptr) {
        // The times are compared for equality, so a file with an older time is loaded again just
        // like one with a newer time, and so is a container without a valid recorded time. With
        // the file gone there is nothing to compare, and the container found is served as it is.
        const wxDateTime recorded = found->GetSourceTime();
        if (!exists || (recorded.IsValid() && recorded == ImageContainer::LatestModificationTime(path, overlayPath)))
            return GetImageByPath(path);
    }
    if (!exists)
        return nullptr;
    // The new container is built and filed before the old one leaves m_Added, so an exception from
    // either step keeps the old one available. The old one stays in m_HandedOut if it was handed
    // out, and whoever holds it is not affected.
    auto loaded = std::make_shared<ImageContainer>(path, overlayPath, type, true);
    PoolEntry& entry = Add(loaded).first->second;
    if (found != nullptr)
        if (PoolEntry* old = EntryOf(found))
            old->m_Added.remove(found);
    // Add only files the container; marking it here makes the next request for the path get a
    // copy.
    entry.m_HandedOut.push_back(loaded);
    return loaded;
}

// The container goes under the caller's key, which need not be the type named in info, and always
// among the single frames.
void DataObjectPool::AddImage(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlay,
                              const ImageDataInfo& info, FcImageType key) {
    auto container = std::make_shared<ImageContainer>(std::make_shared<ImageData>(std::move(image), std::move(overlay), info));
    m_SingleFrame[key].m_Added.push_back(std::move(container));
}

void DataObjectPool::AddImage(std::shared_ptr<NxImage> image, std::shared_ptr<Annotation::OverlayLayers> overlay,
                              FcImageType key) {
    ImageDataInfo info;
    // Two to the power of the bit depth: 12 bits give 4096, so the window is set with 2048 and
    // 4096. Without a picture the depth is 0 and the range 1. The depth has to be read before the
    // pointer is moved away below.
    const double range = std::ldexp(1.0, image ? static_cast<int>(image->bits) : 0);
    info.SetWindow(range * 0.5, range);
    info.m_PixelSpacingX = 1.0;
    info.m_PixelSpacingY = 1.0;
    info.m_PixelSpacingKnown = false;
    AddImage(std::move(image), std::move(overlay), info, key);
}

// The added containers stay, so each can again be handed out itself instead of as a copy. The
// copies live on only while someone outside the pool holds them.
void DataObjectPool::ReleaseHandedOut() {
    for (PoolMap* map : {&m_SingleFrame, &m_MultiFrame})
        for (auto& [type, entry] : *map)
            entry.m_HandedOut.clear();
}

std::shared_ptr<NxImage> DataObjectPool::DecodeObjectDataImage(const TiXmlElement* element) {
    if (element == nullptr || element->GetText() == nullptr)
        return nullptr;
    wxImage picture;
    if (!VantelGUIFramework::Utils::WxImageFromBase64(element->GetText(), picture) || !picture.IsOk())
        return nullptr;
    auto image = std::make_shared<NxImage>();
    // A conversion that succeeds but yields no width counts as no picture.
    if (!VantelGUIFramework::Utils::WxImageToNxImage(picture, image.get(), 8) || image->width < 1)
        return nullptr;
    return image;
}

// Both pools then point at the same containers but add and hand out through lists of their own.
// The default description and the None counter of this pool are left as they were.
DataObjectPool& DataObjectPool::AssignMaps(const DataObjectPool& other) {
    if (&other == this)
        return *this;
    m_SingleFrame = other.m_SingleFrame;
    m_MultiFrame = other.m_MultiFrame;
    return *this;
}

} // namespace FcLib
