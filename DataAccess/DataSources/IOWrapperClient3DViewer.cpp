/*
 * Turns the XML contexts beside a volume into records, then clears away what was imported. Collect
 * has to come first on an object, since it records the volume whose folder and series UID
 * RemoveImported relies on.
 */
#include "DataSources/IOWrapperClient3DViewer.h"

#include "DataSources/IOFSWrapperFiles.h"
#include "DataSources/XmlTextFunctions.h"
#include "FileUtils/FileSystemAccess.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <unistd.h>

namespace IOWrapper {
using namespace FsFiles;

namespace {

bool LoadXml(const wxFileName& file, wxXmlDocument& document) {
    Portability::XmlStream text;
    if (!FileSystemAccess::Read(file, text))
        return false;
    // Silences wxWidgets' parse messages while this object lives: the candidates are any XML
    // files, and a broken one is just passed over.
    wxLogNull quiet;
    wxMemoryInputStream stream(text.GetText().data(), text.GetText().size());
    return document.Load(stream, "UTF-8");
}

} // namespace

bool IOWrapperClient3DViewer::FindContextManagerFile(wxFileName& file) const {
    return FindBelow(m_Volume.VolumeFile.GetPath(), "ctxtmng*.xml", file);
}

wxString IOWrapperClient3DViewer::GetUidFolder() const {
    // With an empty series UID this is the volume's own folder, so callers that remove it must
    // test the UID first.
    return wxFileName(m_Volume.VolumeFile.GetPath(), "").GetPathWithSep() + m_Volume.SeriesUid;
}

std::vector<ImportedContext> IOWrapperClient3DViewer::Collect(const wxFileName& volumeFile) {
    FillVolume(volumeFile);
    std::vector<ImportedContext> records;
    wxFileName manager;
    const bool hasManager = FindContextManagerFile(manager);
    wxString defaultUid;
    wxXmlDocument managerDocument;
    if (hasManager && LoadXml(manager, managerDocument))
        if (const wxXmlNode* node = Vantel::FindChild(managerDocument.GetRoot(), "DefaultContext"))
            defaultUid = node->GetAttribute("Uid");
    for (const wxFileName& candidate : ListMatching(volumeFile.GetPath(), "*.xml")) {
        // The manager file can match "*.xml" too and must not be taken for a context.
        if (hasManager && candidate.GetFullPath() == manager.GetFullPath())
            continue;
        wxXmlDocument document;
        if (!LoadXml(candidate, document) || document.GetRoot() == nullptr)
            continue;
        const wxXmlNode* context = document.GetRoot()->GetName() == "VeloContext"
                                       ? document.GetRoot()
                                       : Vantel::FindChild(document.GetRoot(), "VeloContext");
        if (context == nullptr)
            continue;
        ImportedContext record;
        record.ContextFile = candidate;
        // Without a default UID from the manager, the first accepted context becomes the default:
        // if the first of three files is no context, the second one is it. With a UID that no
        // context carries, no record is marked.
        record.IsDefault = !defaultUid.empty() ? context->GetAttribute("Uid") == defaultUid : records.empty();
        const wxXmlNode* shots = Vantel::FindChild(context, "SnapShots");
        const wxXmlNode* list = shots != nullptr ? shots->GetChildren() : nullptr;
        // Text and comment nodes come before elements in the child list, so the loop moves on to
        // the first element; only that element's children are read as entries.
        while (list != nullptr && list->GetType() != wxXML_ELEMENT_NODE)
            list = list->GetNext();
        for (const wxXmlNode* entry = list != nullptr ? list->GetChildren() : nullptr; entry != nullptr;
             entry = entry->GetNext()) {
            if (entry->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const wxString folder = candidate.GetPath();
            wxFileName image = Resolve(folder, entry->GetAttribute("dcmfile"));
            const wxString overlayText = entry->GetAttribute("overlayfile");
            if (!overlayText.empty()) {
                wxFileName overlay = Resolve(folder, overlayText);
                // Paired files are looked for in the series folder: an image resolved to /v/a.dcm
                // with UID 1.2 becomes /v/1.2/a.dcm. The folder is appended before the Inside
                // test, so the test sees the final path. An image without an overlay keeps its
                // resolved path.
                image.AppendDir(m_Volume.SeriesUid);
                overlay.AppendDir(m_Volume.SeriesUid);
                // Only files of the volume's folder are taken: they are moved and deleted afterwards.
                if (Inside(image) && Inside(overlay))
                    record.ImageOverlayPairs.emplace_back(image, overlay);
            } else if (Inside(image)) {
                record.SnapshotImages.push_back(image);
            }
        }
        // A context whose entries were all dropped, or that had none, still gives a record.
        records.push_back(record);
    }
    return records;
}

void IOWrapperClient3DViewer::RemoveImported(const std::vector<wxFileName>& files) {
    DeleteInside(files);
    wxFileName manager;
    if (FindContextManagerFile(manager))
        DeleteInside({manager});
    // rmdir removes only an empty directory, so it follows the deletions, and a folder that still
    // holds other files stays.
    if (!m_Volume.SeriesUid.empty())
        ::rmdir(U(GetUidFolder()).c_str());
}

} // namespace IOWrapper
