/*
 * Carries files into the gallery by drop and out of it by drag. Dropped paths are sorted by file
 * kind, DICOM files are matched with overlays by series UID, and the controller gets three
 * parallel lists before it is told to start loading. For a drag, the files of the selected rows
 * are gathered into one file data object; an overlay held as text is first written to disk, since
 * such an object carries only file names.
 */
#include "App/Gallery/DnDFile.h"

#include "App/Gallery/Controller.h"
#include "App/Gallery/DCMHelper.h"
#include "App/Gallery/OVLHelper.h"

#include "Core/Images/TemporaryFolders.h"
#include "FileUtils/FileSystemAccess.h"
#include "FileUtils/XmlStream.h"

#include <wx/filename.h>

#include <cstdio>
#include <map>

namespace Gallery::GUI {

namespace {

// Paths are held as UTF-8 in std::string; Wide is the way back, and the two must keep to the same
// encoding.
std::string Narrow(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString Wide(const std::string& text) {
    return wxString(text.c_str(), wxConvUTF8);
}

} // namespace

DroppedFiles SortDroppedFiles(const wxArrayString& names) {
    DroppedFiles dropped;
    // Both maps are keyed by series UID, which sets the order of the DICOM files and lets an
    // overlay be found wherever it stood in the drop. Each key holds one path, the last one
    // dropped.
    std::map<std::string, std::string> dicom, overlays;
    for (const wxString& name : names) {
        const std::string path = Narrow(name);
        switch (Core::GetFileKind(name)) {
        case 1:
            dicom[Core::DCMHelper(path).GetDicomInfo().seriesUid] = path;
            break;
        case 2:
            overlays[Core::OVLHelper(path).GetReference()] = path;
            break;
        case 0:
            dropped.files.push_back(path);
            // An empty overlay keeps the three lists the same length, so that one index means the
            // same file in each.
            dropped.overlays.emplace_back();
            dropped.kinds.push_back(0);
            break;
        default:
            break;
        }
    }
    for (const auto& [uid, path] : dicom) {
        const auto overlay = overlays.find(uid);
        dropped.files.push_back(path);
        dropped.overlays.push_back(overlay != overlays.end() ? overlay->second : std::string());
        dropped.kinds.push_back(1);
    }
    return dropped;
}

bool DnDFile::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) {
    const DroppedFiles dropped = SortDroppedFiles(names);
    if (m_Controller != nullptr) {
        m_Controller->AddFilesWithOverlays(dropped.files, dropped.overlays, dropped.kinds);
        m_Controller->StartLoading();
    }
    return true;
}

std::string DragFolder() {
    // The private folder the screenshots folder lies in.
    const std::string screenshots = VeloCore::TemporaryFolders::ScreenshotsFolder();
    if (screenshots.empty())
        return std::string();
    // DirName treats the whole text as folders, so the last folder is not taken for a file name:
    // "/a/b/shots" becomes "/a/b".
    wxFileName folder = wxFileName::DirName(Wide(screenshots));
    folder.RemoveLastDir();
    return Narrow(folder.GetPath());
}

DragFiles::DragFiles(const Controller& controller, const std::vector<int>& selected) {
    for (int index : selected) {
        std::string overlay;
        const std::string file = controller.GetFileNames(index, overlay);
        if (file.empty())
            continue;
        m_Files.push_back(file);
        // The overlay is either a path or the XML text itself, told apart by its first five
        // characters; a shorter or empty string simply does not match.
        if (overlay.compare(0, 5, "<?xml") == 0) {
            const std::string folder = DragFolder();
            const wxFileName target(Wide(folder), wxFileName(Wide(file)).GetName(), "xml");
            if (!folder.empty() && FileSystemAccess::Write(target, Portability::XmlStream(overlay))) {
                overlay = Narrow(target.GetFullPath());
                m_Temporary.push_back(overlay);
            } else {
                // If the text cannot be written, the image is still dragged, without its overlay.
                overlay.clear();
            }
        }
        if (!overlay.empty())
            m_Files.push_back(overlay);
    }
    for (const std::string& file : m_Files)
        m_Data.AddFile(Wide(file));
}

// The data object holds names, not contents, so this object must outlive the drag: the written
// overlays are gone afterwards.
DragFiles::~DragFiles() {
    for (const std::string& file : m_Temporary)
        std::remove(file.c_str());
}

} // namespace Gallery::GUI
