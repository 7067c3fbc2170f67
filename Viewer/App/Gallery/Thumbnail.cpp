/*
 * Sorts files into kinds, holds the state of one gallery file behind a lock, and scales frames to
 * thumbnail size. The getters return copies made under the lock, so a caller's list of frames does
 * not change when a loading thread adds one, although the images behind the pointers are shared.
 * Reduce works out a target size, then keeps the image, averages whole blocks of pixels or leaves
 * the scaling to wxImage.
 */
#include "App/Gallery/Thumbnail.h"

#include "DataSet/DataAdapterProbe.h"
#include "DataSet/DataAdapterType.h"

#include <pugixml.hpp>

#include <wx/filename.h>

#include <algorithm>
#include <vector>

namespace Gallery::Core {

using Lock = std::lock_guard<std::recursive_mutex>;

FileKind GetFileKind(const wxString& path) {
    const std::string bytes(path.utf8_str());
    if (Orvane::DataModule::DataAdapterModule::DetectDataAdapterType(bytes) ==
        Orvane::DataModule::DataAdapterModule::DataAdapterType::EtiamFile)
        return 1;
    pugi::xml_document document;
    // Content is tested before the name, so an XML document called photo.png is kind 2, not 0.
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

// Changes the three values under one lock, so no other thread sees a new path with an old kind.
// Frames, overlays and the failure mark stay until Reset.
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
    m_Failed = false;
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
void Thumbnail::SetFailed() { Lock guard(m_Lock); m_Failed = true; }
bool Thumbnail::HasFailed() const { Lock guard(m_Lock); return m_Failed; }

// For a target of 128 by 128 with the aspect kept, a 512 by 256 source gives a height of 128 * 256
// / 512 + 0.5 = 64.5, cut to 64. A 1000 by 2 source gives 0.756, cut to 0 and then raised to 1.
wxSize Reduce::GetTargetSize(int sourceWidth, int sourceHeight) const {
    int width = m_Width, height = m_Height;
    if (m_KeepAspect == 1) {
        const double w = sourceWidth, h = sourceHeight;
        if (w > h)
            height = static_cast<int>(m_Width * h / w + 0.5);
        else
            width = static_cast<int>(m_Height * w / h + 0.5);
    }
    // A side of 0 would give no image at all: one pixel keeps the frame showable.
    return wxSize(width < 1 ? 1 : width, height < 1 ? 1 : height);
}

// 512 by 256 to 128 by 64 passes, with a factor of 4 on each side. 500 by 250 to 128 by 64 does
// not, as 500 % 128 leaves 116.
bool IsWholeShrink(const wxSize& source, const wxSize& target) {
    return target.x > 0 && target.y > 0 && source.x % target.x == 0 && source.y % target.y == 0 &&
           (source.x > target.x || source.y > target.y);
}

// Scaling puts a new image in the holder and leaves the old one unchanged for its other owners.
// Only a missing or invalid image returns false.
bool Reduce::Process(std::shared_ptr<wxImage>& holder) {
    if (!holder || !holder->IsOk())
        return false;
    const wxSize source = holder->GetSize();
    const wxSize target = GetTargetSize(source.x, source.y);
    if (source == target)
        return true;
    // ShrinkByWhole carries over only the RGB bytes, so an image with alpha or a mask goes to
    // Scale instead.
    if (IsWholeShrink(source, target) && !holder->HasAlpha() && !holder->HasMask()) {
        holder = std::make_shared<wxImage>(ShrinkByWhole(*holder, source.x / target.x, source.y / target.y));
        return true;
    }
    holder = std::make_shared<wxImage>(holder->Scale(target.x, target.y, wxIMAGE_QUALITY_NORMAL));
    return true;
}

// Both factors must be at least 1 and divide the sides exactly; Process makes sure of this through
// IsWholeShrink.
wxImage ShrinkByWhole(const wxImage& source, int xFactor, int yFactor) {
    const int width = source.GetWidth() / xFactor, height = source.GetHeight() / yFactor;
    // The false skips clearing the new pixels, since the loops below write every byte.
    wxImage out(width, height, false);
    const unsigned char* data = source.GetData();
    unsigned char* target = out.GetData();
    const std::size_t sourceRow = static_cast<std::size_t>(source.GetWidth()) * 3;
    const unsigned count = static_cast<unsigned>(xFactor * yFactor);
    // One row of sums per target row: each source row is read once, in order.
    std::vector<unsigned> sums(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int y1 = 0; y1 < yFactor; ++y1) {
            const unsigned char* row = data + static_cast<std::size_t>(y * yFactor + y1) * sourceRow;
            unsigned* sum = sums.data();
            // The sum pointer moves one RGB triple per target pixel while row moves through
            // xFactor source pixels: with a factor of 4, twelve source bytes go into three sums.
            for (int x = 0; x < width; ++x, sum += 3)
                for (int x1 = 0; x1 < xFactor; ++x1, row += 3) {
                    sum[0] += row[0];
                    sum[1] += row[1];
                    sum[2] += row[2];
                }
        }
        // Integer division cuts the fraction: in a 4 by 4 block, a sum of 4079 over 16 gives 254.
        for (const unsigned sum : sums)
            *target++ = static_cast<unsigned char>(sum / count);
    }
    return out;
}

} // namespace Gallery::Core
