#pragma once

#include "App/Gallery/Thumbnail.h"

#include <string>
#include <vector>

#include <wx/dnd.h>

namespace Gallery::GUI {

class Controller;

// Dropped files as the controller queues them: standard images first in drop order, then DICOM files
// in the order of their series UID, each with the dropped overlay side file that refers to it.
struct DroppedFiles {
    std::vector<std::string> files;
    std::vector<std::string> overlays;
    std::vector<Core::FileKind> kinds;
};
DroppedFiles SortDroppedFiles(const wxArrayString& names);

// The drop target of the gallery's list: every drop is accepted, what it held is queued. GUI thread.
class DnDFile : public wxFileDropTarget {
public:
    explicit DnDFile(Controller* controller) : m_Controller(controller) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    Controller* m_Controller;
};

// The files of a drag out of the gallery: each selected image with its overlay side file. An overlay
// kept as XML text is written for the drag as "<image name>.xml" into the process's private temporary
// folder and removed when this goes. GUI thread.
class DragFiles {
public:
    DragFiles(const Controller& controller, const std::vector<int>& selected);
    ~DragFiles();
    DragFiles(const DragFiles&) = delete;
    DragFiles& operator=(const DragFiles&) = delete;

    const std::vector<std::string>& GetFiles() const { return m_Files; }
    wxFileDataObject& GetDataObject() { return m_Data; }

private:
    std::vector<std::string> m_Files;
    std::vector<std::string> m_Temporary;
    wxFileDataObject m_Data;
};

// The folder the drag's overlay files go to: private to the process, never the shared temporary folder.
std::string DragFolder();

} // namespace Gallery::GUI
