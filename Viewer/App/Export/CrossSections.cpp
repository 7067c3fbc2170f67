/*
 * Regroups the images of a print layout into triples, hands them to the snapshot manager and
 * rebuilds the caller's map from the result. The number of images and their view types decide
 * which of three grouping functions runs. Where several triples need the same localizer, a Copies
 * object duplicates its files and remembers what it made. Cleanup runs after grouping and before
 * storing, so it has to know every file a triple uses. The triples hold their data by value, which
 * is why the map can be emptied before it is refilled.
 */
#include "App/Export/CrossSections.h"

#include "App/Export/SnapshotManager.h"

#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/TemporaryFolders.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "VolumeLoading/DCMReader.h"

#include <sys/stat.h>

#include <wx/log.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace VeloCore {
namespace {

// One image of a triple: its file, overlay, view type and secondary-capture companions.
struct SnapshotImage {
    // An empty name marks an unfilled place in a triple; such places are passed on as an empty
    // file name and get no entry in the rebuilt map.
    std::string file;
    Portability::XmlStream overlay;
    int viewType = 0;
    std::vector<std::string> companions;
};
using Triple = std::array<SnapshotImage, 3>;

SnapshotImage ToSnapshotImage(const std::string& path, const PrintImageEntry& entry) {
    wxLogMessage("UpdateSnapshotManager: Temporary Dicom FileName:%s\n Image Type:%s", wxString::FromUTF8(path),
                 ViewTypeToString(entry.viewType));
    return SnapshotImage{path, entry.overlay, entry.viewType, entry.companionFiles};
}

// Segment1 and Oblique1 form the left stack, Segment2 and Oblique2 the right one. A view type that
// neither function accepts does not count as a custom stack.
bool IsLeft(int viewType) {
    return viewType == VeloViewType::Segment1 || viewType == VeloViewType::Oblique1;
}

bool IsRight(int viewType) {
    return viewType == VeloViewType::Segment2 || viewType == VeloViewType::Oblique2;
}

// Makes the copies of one request and deletes those that no stored triple took.
class Copies {
public:
    // The file copied into a new file of the private folder with the prefix; the copy's name (the
    // new, possibly empty, file when the copy failed).
    std::string CopyFile(const std::string& file, const std::string& prefix) {
        // When no new file can be made, the original name is returned and the triples share that
        // file. When only the copying fails, the error is logged and the new name is still used.
        const std::string copy = TemporaryFolders::NewFile(TemporaryFolders::ScreenshotsFolder(), prefix, ".dcm");
        if (copy.empty())
            return file;
        if (!FileUtilsUTF8::CopyFileReplacing(file, copy))
            wxLogError("Cannot copy the file %s", wxString::FromUTF8(file));
        m_Files.insert(copy);
        return copy;
    }
    // The companions copied into a new folder named by a new UID, each as "<prefix>.<base name>".
    std::vector<std::string> CopyCompanions(const std::vector<std::string>& companions, const std::string& prefix) {
        if (companions.empty())
            return companions;
        const std::string screenshots = TemporaryFolders::ScreenshotsFolder();
        std::u16string uid = GenerateUID();
        // A UID consists of digits and dots, so narrowing its 16-bit characters to bytes loses
        // nothing.
        const std::string folder = screenshots + "/" + std::string(uid.begin(), uid.end());
        // The empty check comes first, so that without a screenshots folder nothing is created at
        // the root of the file system. On either failure the original companions are used, shared
        // between triples.
        if (screenshots.empty() || ::mkdir(folder.c_str(), 0700) != 0)
            return companions;
        m_Folders.insert(folder);
        std::vector<std::string> copies;
        for (const std::string& companion : companions) {
            std::string name;
            FileUtilsUTF8::GetFileName(companion, name);
            const std::size_t dot = name.rfind('.');
            // Only the last extension is cut: with the prefix "ALCsc_", "slice.1.dcm" becomes
            // "ALCsc_.slice.1".
            const std::string copy = folder + "/" + prefix + "." + (dot == std::string::npos ? name : name.substr(0, dot));
            if (!FileUtilsUTF8::CopyFileReplacing(companion, copy))
                wxLogError("Cannot copy the file %s", wxString::FromUTF8(companion));
            m_Files.insert(copy);
            copies.push_back(copy);
        }
        return copies;
    }
    // A localizer (file and companions) with copies of its own.
    SnapshotImage CopyLocalizer(const SnapshotImage& localizer, const std::string& prefix,
                                const std::string& companionPrefix) {
        // Starts as a full copy, so the overlay and view type carry over and just the file names
        // are replaced. A localizer without a file stays without one.
        SnapshotImage copy = localizer;
        if (!localizer.file.empty())
            copy.file = CopyFile(localizer.file, prefix);
        copy.companions = CopyCompanions(localizer.companions, companionPrefix);
        return copy;
    }
    // Localizer files the grouping passed over are not stored: they go, with every copy left over.
    void Track(const SnapshotImage& original) {
        if (!original.file.empty())
            m_Files.insert(original.file);
        for (const std::string& companion : original.companions) {
            m_Files.insert(companion);
            m_Folders.insert(FileUtilsUTF8::GetParentFolder(companion));
        }
    }
    void RemoveUnused(const std::vector<Triple>& triples) {
        // Companions count as used as well as the main files; leaving them out would delete
        // companions that are still to be stored.
        std::set<std::string> used;
        for (const Triple& triple : triples)
            for (const SnapshotImage& image : triple) {
                used.insert(image.file);
                used.insert(image.companions.begin(), image.companions.end());
            }
        for (const std::string& file : m_Files)
            if (used.count(file) == 0)
                FileUtilsUTF8::RemoveFile(file);
        // Folders of companions not taken (emptied above) go too; a folder still holding a file stays.
        for (const std::string& folder : m_Folders)
            ::rmdir(folder.c_str());
    }

private:
    // Files and folders that may be deleted, not those that will be. Being sets, they hold a name
    // once even if it is added repeatedly.
    std::set<std::string> m_Files;
    std::set<std::string> m_Folders;
};

// Takes at most three images. The slice goes to place 0, and the references fill places 1 and 2 in
// the map's order. No localizer is shared here, so no copies are needed.
std::vector<Triple> GroupSingleStack(const PrintImageMap& images) {
    wxLogMessage("UpdateSnapshotManager: Create CrossSection with 1 stack");
    Triple triple;
    for (const auto& [path, entry] : images) {
        SnapshotImage image = ToSnapshotImage(path, entry);
        if (!entry.reference)
            triple[0] = image;
        else if (triple[1].file.empty())
            triple[1] = image;
        else
            triple[2] = image;
    }
    return {triple};
}

std::vector<Triple> GroupCustomStacks(const PrintImageMap& images, Copies& copies) {
    wxLogMessage("UpdateSnapshotManager: Create CrossSection with 2 custom stacks:");
    // Both triples are returned even if some places stay empty. An image that fits none of the
    // branches below, such as an axial one that is not a reference, is left out.
    Triple left, right;
    for (const auto& [path, entry] : images) {
        const SnapshotImage image = ToSnapshotImage(path, entry);
        if (entry.reference && entry.viewType == VeloViewType::Axial) {
            // Each cross section gets an axial localizer of its own.
            left[1] = image;
            right[1] = copies.CopyLocalizer(image, "ALCxray_", "ALCsc_");
        } else if (entry.reference && IsLeft(entry.viewType)) {
            left[2] = image;
        } else if (entry.reference && IsRight(entry.viewType)) {
            right[2] = image;
        } else if (!entry.reference && IsLeft(entry.viewType)) {
            left[0] = image;
        } else if (!entry.reference && IsRight(entry.viewType)) {
            right[0] = image;
        }
    }
    return {left, right};
}

std::vector<Triple> GroupImplantStacks(const PrintImageMap& images, Copies& copies) {
    wxLogMessage("UpdateSnapshotManager: Create CrossSection with stack foreach Implants");
    // The localizers are found in a pass of their own, because a slice may come before them in the
    // map and needs both for its triple.
    SnapshotImage axial, panoramic;
    for (const auto& [path, entry] : images) {
        if (!entry.reference)
            continue;
        if (entry.viewType == VeloViewType::Panoramic)
            panoramic = ToSnapshotImage(path, entry);
        else if (entry.viewType == VeloViewType::Axial)
            axial = ToSnapshotImage(path, entry);
    }
    // The originals are tracked because the loop below may replace them with copies before the
    // first slice has taken them.
    copies.Track(axial);
    copies.Track(panoramic);
    std::vector<Triple> triples;
    std::size_t counter = 0;
    const std::size_t n = images.size();
    for (const auto& [path, entry] : images) {
        if (!entry.reference)
            triples.push_back({ToSnapshotImage(path, entry), axial, panoramic});
        // No two triples share a localizer file or its companions.
        if (counter + 2 <= n) {
            axial = copies.CopyLocalizer(axial, "ALC_", "ALCsc_");
            panoramic = copies.CopyLocalizer(panoramic, "PLC_", "PLCsc_");
            ++counter;
        }
    }
    return triples;
}

std::vector<wxFileName> FileNames(const std::vector<std::string>& files) {
    std::vector<wxFileName> names;
    for (const std::string& file : files)
        names.emplace_back(wxString::FromUTF8(file));
    return names;
}

} // namespace

void UpdateSnapshotManager(const ImageCollectionBuilder& builder, PrintImageMap& images) {
    if (images.empty())
        return;
    // One left or right image is enough to choose the custom grouping, but only above three
    // images; up to three go into a single stack whatever their types.
    bool custom = false;
    for (const auto& [path, entry] : images)
        if (IsLeft(entry.viewType) || IsRight(entry.viewType)) {
            custom = true;
            break;
        }
    Copies copies;
    const std::vector<Triple> triples = images.size() <= 3 ? GroupSingleStack(images)
                                        : custom           ? GroupCustomStacks(images, copies)
                                                           : GroupImplantStacks(images, copies);
    copies.RemoveUnused(triples);
    // Refilled below with the triples' files. The new entries carry no companions.
    images.clear();
    SnapshotManager& manager = SnapshotManager::GetInstance();
    for (const Triple& triple : triples) {
        std::array<wxFileName, 3> files;
        std::array<Portability::XmlStream, 3> overlays;
        for (int i = 0; i < 3; ++i) {
            // For an empty place the default file name stays, which IsOk rejects further down.
            if (!triple[i].file.empty())
                files[i] = wxFileName(wxString::FromUTF8(triple[i].file));
            overlays[i] = triple[i].overlay;
        }
        const wxString uid = manager.CreateCrossSectionXray3D(files[0], overlays[0], files[1], overlays[1], files[2],
                                                              overlays[2], true);
        // Companions accompany a stored cross section only.
        if (builder.IsCrossSectionOutput() && triple[0].viewType != VeloViewType::View3D && !uid.empty())
            manager.CreateCrossSectionSC(uid, FileNames(triple[0].companions), FileNames(triple[1].companions),
                                         FileNames(triple[2].companions));
        for (int i = 0; i < 3; ++i) {
            if (!files[i].IsOk() || !files[i].FileExists())
                continue;
            PrintImageEntry entry;
            entry.overlay = overlays[i];
            entry.viewType = triple[i].viewType;
            entry.reference = i > 0;
            entry.text = uid;
            // An existing key is not replaced: if two triples share a localizer because it could
            // not be copied, the entry keeps the UID of the first.
            images.emplace(std::string(files[i].GetFullPath().utf8_str()), entry);
        }
    }
}

} // namespace VeloCore
