/*
 * Gathers the contexts and capture images lying beside a volume file into ImportedContext records,
 * and deletes imported files on request. Collect has to run first: it fills m_Volume, and the
 * manager lookup, the captures folder and RemoveImported all build their paths from that volume's
 * folder and series UID.
 */
#include "DataSources/IOWrapperClientMesh.h"

#include "DataSources/IOFSWrapperFiles.h"
#include "DataSources/XmlTextFunctions.h"
#include "FileUtils/FileUtilsUTF8.h"

#include <pugixml.hpp>

#include <unistd.h>

namespace IOWrapper {
using namespace FsFiles;

bool IOWrapperClientMesh::FindContextManagerFile(wxFileName& file) const {
    return FindBelow(m_Volume.VolumeFile.GetPath(), "ctxtmng_" + m_Volume.SeriesUid + ".xml", file);
}

wxString IOWrapperClientMesh::GetCapturesFolder() const {
    return wxFileName(m_Volume.VolumeFile.GetPath(), "").GetPathWithSep() + "capture_" + m_Volume.SeriesUid;
}

std::vector<ImportedContext> IOWrapperClientMesh::Collect(const wxFileName& volumeFile) {
    FillVolume(volumeFile);
    std::vector<ImportedContext> records;
    wxFileName manager;
    const bool hasManager = FindContextManagerFile(manager);
    wxString defaultUid;
    if (hasManager) {
        pugi::xml_document document;
        if (document.load_file(Path(manager).c_str()))
            defaultUid = W(Vantel::SelectNode(document, "/vantel/cuspmarkcontextmanager/DefaultContext")
                               .attribute("Uid")
                               .value());
    }
    std::vector<wxFileName> captures;
    if (FolderExists(GetCapturesFolder()))
        captures = ListMatching(GetCapturesFolder(), "*.tif");
    for (const wxFileName& candidate : ListMatching(volumeFile.GetPath(), m_Volume.SeriesUid + "*.xml")) {
        // With an empty series UID the pattern becomes "*.xml" and also matches the manager, which
        // must not become a context record.
        if (hasManager && candidate.GetFullPath() == manager.GetFullPath())
            continue;
        ImportedContext record;
        record.ContextFile = candidate;
        pugi::xml_document document;
        if (document.load_file(Path(candidate).c_str())) {
            const wxString uid = W(Vantel::SelectNode(document, "/vantel/cuspmarkcontext").attribute("uid").value());
            // When the manager names no default, the first record takes that role, so later ones
            // get false.
            record.IsDefault = !defaultUid.empty() ? uid == defaultUid : records.empty();
            const char* exam = "/vantel/cuspmarkcontext/module[@name='cuspmarkexam']/exam/";
            record.Name = W(Vantel::SelectNode(document, (std::string(exam) + "name").c_str()).text().get());
            record.Comment = W(Vantel::SelectNode(document, (std::string(exam) + "comment").c_str()).text().get());
        }
        const size_t earlier = records.size();
        for (const wxFileName& capture : captures) {
            // The first record keeps the original images and each later one gets its own copies,
            // so no two records name the same file: for the second record "a.tif" is copied to
            // "a#1.tif", for the third to "a#2.tif".
            if (earlier == 0) {
                record.SnapshotImages.push_back(capture);
                continue;
            }
            wxFileName copy = capture;
            copy.SetName(capture.GetName() + wxString::Format("#%zu", earlier));
            FileUtilsUTF8::CopyFileReplacing(Path(capture), Path(copy));
            record.SnapshotImages.push_back(copy);
        }
        records.push_back(record);
    }
    return records;
}

void IOWrapperClientMesh::RemoveImported(const std::vector<wxFileName>& files) {
    // Files go before the folder, because rmdir removes only an empty directory; a captures folder
    // that still holds something stays.
    DeleteInside(files);
    wxFileName manager;
    if (FindContextManagerFile(manager))
        DeleteInside({manager});
    ::rmdir(U(GetCapturesFolder()).c_str());
}

} // namespace IOWrapper
