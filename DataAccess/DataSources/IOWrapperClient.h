#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>

#include <memory>
#include <utility>
#include <vector>

namespace IOWrapper {

// One older context found beside a volume, with the snapshots and image-overlay pairs it names.
struct ImportedContext {
    wxFileName ContextFile;
    wxString Name;
    wxString Comment;
    wxDateTime Date;
    std::vector<std::pair<wxFileName, wxFileName>> ImageOverlayPairs;
    std::vector<wxFileName> SnapshotImages;
    bool IsDefault = false;
};

// The volume an importer works on: its file and series UID.
struct ClientVolume {
    wxFileName VolumeFile;
    wxString SeriesUid;
};

// Finds the context files of earlier releases beside a volume and removes them once imported. Every path
// an importer hands out lies inside the volume's folder: a context naming a file elsewhere loses that entry,
// so nothing outside the folder is ever moved or deleted.
class IOWrapperClient {
public:
    virtual ~IOWrapperClient() = default;
    virtual std::vector<ImportedContext> Collect(const wxFileName& volumeFile) = 0;
    virtual void RemoveImported(const std::vector<wxFileName>& files) = 0;

protected:
    void FillVolume(const wxFileName& volumeFile);
    // Deletes the files that lie inside the volume's folder.
    void DeleteInside(const std::vector<wxFileName>& files) const;
    bool Inside(const wxFileName& file) const;
    ClientVolume m_Volume;
};

// The importer for the volume file's SOP class: the model application's for meshes, the viewer's for
// volumes, none for anything else or an unreadable header.
std::unique_ptr<IOWrapperClient> CreateIOWrapperClient(const wxFileName& volumeFile);

} // namespace IOWrapper
