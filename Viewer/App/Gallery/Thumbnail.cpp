#include "App/Gallery/Thumbnail.h"

#include "DataSet/DataAdapterProbe.h"
#include "DataSet/DataAdapterType.h"

#include <pugixml.hpp>

#include <wx/filename.h>

namespace Gallery::Core {

using Lock = std::lock_guard<std::recursive_mutex>;

FileKind GetFileKind(const wxString& path) {
    const std::string bytes(path.utf8_str());
    if (Orvane::DataModule::DataAdapterModule::DetectDataAdapterType(bytes) ==
        Orvane::DataModule::DataAdapterModule::DataAdapterType::EtiamFile)
        return 1;
    pugi::xml_document document;
    if (document.load_file(bytes.c_str()) && document.first_child())
        return 2;
    const wxString extension = wxFileName(path).GetExt().Lower();
    for (const char* known : {"jpg", "jpeg", "bmp", "png", "tiff", "tif"})
        if (extension == known)
            return 0;
    return 3;
}

Thumbnail::Thumbnail(const std::string& path, const std::string& overlayPath, FileKind kind) {
    Set(path, overlayPath, kind);
}

void Thumbnail::Set(const std::string& path, const std::string& overlayPath, FileKind kind) {
    Lock guard(m_Lock);
    m_Path = path;
    m_OverlayPath = overlayPath;
    m_Kind = kind;
}

void Thumbnail::Reset() {
    Lock guard(m_Lock);
    m_Frames.clear();
    m_Overlays.clear();
    m_Info.Reset();
}

std::string Thumbnail::GetPath() const { Lock guard(m_Lock); return m_Path; }
std::string Thumbnail::GetOverlayPath() const { Lock guard(m_Lock); return m_OverlayPath; }
FileKind Thumbnail::GetKind() const { Lock guard(m_Lock); return m_Kind; }
void Thumbnail::GetSize(int& width, int& height) const {
    Lock guard(m_Lock);
    width = m_Width;
    height = m_Height;
}
int Thumbnail::GetWidth() const { Lock guard(m_Lock); return m_Width; }
int Thumbnail::GetHeight() const { Lock guard(m_Lock); return m_Height; }
void Thumbnail::AddFrame(const Frame& frame) { Lock guard(m_Lock); m_Frames.push_back(frame); }
int Thumbnail::GetFrameCount() const { Lock guard(m_Lock); return static_cast<int>(m_Frames.size()); }
std::vector<Thumbnail::Frame> Thumbnail::GetFrames() const { Lock guard(m_Lock); return m_Frames; }
void Thumbnail::SetDicomInfo(const DicomInfo& info) { Lock guard(m_Lock); m_Info = info; }
DicomInfo Thumbnail::GetDicomInfo() const { Lock guard(m_Lock); return m_Info; }
void Thumbnail::SetOverlays(const std::map<std::string, std::string>& overlays) {
    Lock guard(m_Lock);
    m_Overlays = overlays;
}
std::map<std::string, std::string> Thumbnail::GetOverlays() const { Lock guard(m_Lock); return m_Overlays; }

bool Reduce::Process(std::shared_ptr<wxImage>& holder) {
    if (!holder || !holder->IsOk())
        return false;
    int width = m_Width, height = m_Height;
    if (m_KeepAspect == 1) {
        const double w = holder->GetWidth(), h = holder->GetHeight();
        if (w > h)
            height = static_cast<int>(m_Width * h / w + 0.5);
        else
            width = static_cast<int>(m_Height * w / h + 0.5);
    }
    // A side of 0 would give no image at all: one pixel keeps the frame showable.
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    holder = std::make_shared<wxImage>(holder->Scale(width, height, wxIMAGE_QUALITY_NORMAL));
    return true;
}

} // namespace Gallery::Core
