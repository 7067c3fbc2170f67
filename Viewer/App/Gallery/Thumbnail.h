#pragma once

#include "App/Gallery/DicomInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

namespace Gallery::Core {

// 0 a standard image (jpg, jpeg, bmp, png, tiff, tif), 1 a DICOM file, 2 an XML file, 3 anything else.
using FileKind = std::int32_t;

// The kind of a file: a DICOM signature first (whatever the extension), then any XML document, then
// the extension, ignoring case. GUI thread.
FileKind GetFileKind(const wxString& path);

// One file of the gallery, shared by the queue, its loader, the events and the GUI. The frames are
// toolkit images already reduced to the thumbnail size: a loading thread makes them, the GUI thread
// makes bitmaps of them. Every call takes the thumbnail's own lock; any thread.
class Thumbnail {
public:
    using Frame = std::shared_ptr<wxImage>;

    Thumbnail(const std::string& path, const std::string& overlayPath, FileKind kind);
    virtual ~Thumbnail() = default;

    void Set(const std::string& path, const std::string& overlayPath, FileKind kind);
    void Set(const std::string& path, FileKind kind) { Set(path, std::string(), kind); }
    // Empties the frames and overlays, resets the DICOM information and forgets a failed load; the rest
    // stays.
    void Reset();

    std::string GetPath() const;
    std::string GetOverlayPath() const;
    FileKind GetKind() const;
    void GetSize(int& width, int& height) const;
    int GetWidth() const;
    int GetHeight() const;

    void AddFrame(const Frame& frame);
    int GetFrameCount() const;
    std::vector<Frame> GetFrames() const;
    void SetDicomInfo(const DicomInfo& info);
    DicomInfo GetDicomInfo() const;
    void SetOverlays(const std::map<std::string, std::string>& overlays);
    std::map<std::string, std::string> GetOverlays() const;
    // Its load failed (the file empty, gone or not a picture the loaders read): whatever frames it holds,
    // it is no picture to show.
    void SetFailed();
    bool HasFailed() const;

    // Frame `index` as a new bitmap, mirrored to the view orientation flags and, when asked, with its
    // overlays drawn. False, holder untouched, without that frame. GUI thread (it makes a bitmap).
    bool GetFrameBitmap(std::shared_ptr<wxBitmap>& holder, int index, bool showOverlays, bool frontToBack,
                        bool headToFeet, bool leftToRight, bool buccalToLingual) const;

private:
    mutable std::recursive_mutex m_Lock;
    std::vector<Frame> m_Frames;
    std::map<std::string, std::string> m_Overlays;
    DicomInfo m_Info;
    std::string m_Path;
    std::string m_OverlayPath;
    FileKind m_Kind = 3;
    bool m_Failed = false;
    int m_Width = 128;
    int m_Height = 128;
};

// One processing step on a frame; may replace the image in the holder.
class IThumbnailProcessing {
public:
    virtual bool Process(std::shared_ptr<wxImage>& holder) = 0;
    virtual ~IThumbnailProcessing() = default;
};

// Scales a frame to the target size as the toolkit's normal quality does (the block mean when the
// sides are whole multiples of the target's, bilinear otherwise); with keepAspect 1 the longer side
// takes the target and the shorter keeps the ratio, rounded half up.
class Reduce : public IThumbnailProcessing {
public:
    Reduce(int width, int height, std::uint8_t keepAspect) : m_Width(width), m_Height(height), m_KeepAspect(keepAspect) {}
    // A frame already of its target size is kept as it is.
    bool Process(std::shared_ptr<wxImage>& holder) override;
    // The size a frame of the given size is scaled to.
    wxSize GetTargetSize(int sourceWidth, int sourceHeight) const;

private:
    int m_Width;
    int m_Height;
    std::uint8_t m_KeepAspect;
};

// Whether the target is the source shrunk by a whole factor on each side (and smaller on one).
bool IsWholeShrink(const wxSize& source, const wxSize& target);
// The toolkit's shrinking by whole factors (each target pixel the truncated mean of its block), for an
// image without alpha or mask, in one pass over the source rows.
wxImage ShrinkByWhole(const wxImage& source, int xFactor, int yFactor);

} // namespace Gallery::Core
