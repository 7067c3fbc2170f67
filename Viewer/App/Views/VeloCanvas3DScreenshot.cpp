// The screenshot of the canvas's layout or of one of its views, written whole through a temporary file,
// and the DICOM files of the layout's rendered images.
#include "App/Views/VeloCanvas3D.h"

#include "Core/Images/ImageCollectionBuilder.h"

#include "App/Views/ICanvasLibrary.h"

#include "Core/Vocabulary/VisuConversions.h"

#include "App/Windows/MessageBoxes.h"
#include "Core/Layouts/LayoutManager.h"
#include "Core/Parameters/VeloParamExport.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxImage.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Win32/FileReplace.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The pasted image's planes copied into the destination with its top-left corner at (x, y), clipped to
// the destination, plane by plane with the buffer tools. A missing or invalid pasted image leaves the
// destination as it is and succeeds; an invalid destination, or a copy that fails, does not.
bool PasteImage(BufferTools* tools, const NxImage* pasted, NxImage& destination, int x, int y) {
    // The destination is checked before the pasted image, so a missing image pasted into an
    // invalid destination still fails.
    if (!destination.IsValid() || tools == nullptr) {
        return false;
    }
    if (pasted == nullptr || !pasted->IsValid()) {
        return true;
    }
    // The visible part in destination coordinates. An image 100 wide at x = -10 in a destination
    // 60 wide gives left = max(0, -10) = 0 and right = min(60, 90) = 60.
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(destination.width, x + pasted->width);
    const int bottom = std::min(destination.height, y + pasted->height);
    // An image lying wholly outside the destination counts as pasted.
    if (right <= left || bottom <= top) {
        return true;
    }
    // An image with fewer planes than the destination fills only the first ones; ZeroUncovered
    // blackens its area in the others.
    const unsigned planes = std::min(pasted->channels, destination.channels);
    for (unsigned plane = 0; plane < planes; ++plane) {
        // The source skips what was clipped at the top and left: with x = -10 the copy starts at
        // its column 10. The offsets count one byte per sample, so the pasted planes must be 8-bit
        // like the destination that Prepare makes.
        const uint8_t* source = pasted->GetPlane(plane) + (top - y) * pasted->GetPitch() + (left - x);
        uint8_t* target = destination.GetPlane(plane) + top * destination.GetPitch() + left;
        if (!tools->Copy8u(source, target, right - left, bottom - top, pasted->GetPitch(), destination.GetPitch())) {
            return false;
        }
    }
    return true;
}

// An image to paste at (x, y) of the screenshot, held until it is pasted.
struct Paste {
    std::shared_ptr<const NxImage> image;
    int x = 0;
    int y = 0;
};

// The image made RGB 8-bit of that size, its buffer kept when it already is: every pixel is written
// again by the composition.
bool Prepare(NxImage& image, int width, int height) {
    // A kept buffer still holds the pixels of its last composition, so Compose has to run before
    // the image is used.
    if (image.IsValid() && image.width == width && image.height == height && image.channels == 3 &&
        image.GetStorageBits() == 8) {
        return true;
    }
    return image.Create(width, height, 3, 8);
}

// Zero where no paste will write, plane by plane: the bands and views cover nearly all of a screenshot,
// and zeroing it whole first wrote its bytes twice. The rows between two paste edges share their spans.
void ZeroUncovered(NxImage& destination, const std::vector<Paste>& pastes) {
    // Both ends are put in from the start, so the bands cover the full height even without pastes.
    // In a destination 100 high, pastes over rows 0 to 20 and 20 to 100 give the edges 0, 20 and
    // 100, hence two bands.
    std::vector<int> edges = {0, destination.height};
    for (const Paste& paste : pastes) {
        if (paste.image != nullptr && paste.image->IsValid()) {
            // Clamped, so that a paste reaching outside the destination cannot make a band of rows
            // that do not exist.
            edges.push_back(std::clamp(paste.y, 0, destination.height));
            edges.push_back(std::clamp(paste.y + paste.image->height, 0, destination.height));
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> spans;
    for (unsigned plane = 0; plane < destination.channels; ++plane) {
        for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
            const int top = edges[band], bottom = edges[band + 1];
            spans.clear();
            for (const Paste& paste : pastes) {
                const NxImage* image = paste.image.get();
                // No paste begins or ends inside a band, so testing its top row decides for all
                // its rows. A paste without this plane covers nothing in it.
                if (image == nullptr || !image->IsValid() || plane >= image->channels || top < paste.y ||
                    top >= paste.y + image->height) {
                    continue;
                }
                const int left = std::max(0, paste.x), right = std::min(destination.width, paste.x + image->width);
                if (left < right) {
                    spans.emplace_back(left, right);
                }
            }
            // Sorted by left edge, so that one sweep from left to right finds the gaps.
            std::sort(spans.begin(), spans.end());
            for (int row = top; row < bottom; ++row) {
                uint8_t* line =
                    destination.GetPlane(plane) + static_cast<std::ptrdiff_t>(row) * destination.GetPitch();
                // The first column not yet accounted for. With a width of 100 and the spans 0-40,
                // 10-30 and 60-90, columns 40 to 59 and 90 to 99 are zeroed.
                int from = 0;
                for (const auto& [left, right] : spans) {
                    if (left > from) {
                        std::memset(line + from, 0, static_cast<std::size_t>(left - from));
                    }
                    // The maximum matters when a span lies inside an earlier one: 10-30 after 0-40
                    // must not move the sweep back to 30 and blacken pasted columns.
                    from = std::max(from, right);
                }
                if (from < destination.width) {
                    std::memset(line + from, 0, static_cast<std::size_t>(destination.width - from));
                }
            }
        }
    }
}

// The pastes in their order into the prepared destination, the rest of it black.
bool Compose(NxImage& destination, const std::vector<Paste>& pastes) {
    BufferTools* tools = BufferToolsSingleton::GetInstance(BufferToolsKind(3));
    // Writes to the planes before PasteImage checks them, so the destination must have come
    // through Prepare. Where pastes overlap, the later one in the list wins.
    ZeroUncovered(destination, pastes);
    for (const Paste& paste : pastes) {
        if (!PasteImage(tools, paste.image.get(), destination, paste.x, paste.y)) {
            return false;
        }
    }
    return true;
}

// Callers set errno to 0 before the operation, so a zero here means the operation failed without
// setting it, and an older error is not reported in its place.
std::string Reason(int error) {
    return error != 0 ? std::strerror(error) : "unknown error";
}

} // namespace

// Captures the layout's views one by one and collects two pastes for each, its text band and its
// picture, then composes them all at once. One view that cannot be captured fails the whole image.
bool VeloCanvas3D::RenderLayoutImage(int width, int height, NxImage& image) {
    if (width <= 0 || height <= 0 || !Prepare(image, width, height)) {
        return false;
    }
    VeloCore::CanvasLayout::ViewRectMap rects;
    if (!VeloCore::CanvasLayout::LayoutManager::GetInstance().GetViewRects(m_Spec.layoutMode, rects)) {
        return false;
    }
    std::vector<Paste> pastes;
    // The flag and the bands are held for the length of the composition. Each return after this
    // point goes through composed, which resets both; a plain return would leave the canvas in its
    // composing state.
    m_ComposingLayout = true;
    m_LayoutBands.clear();
    const auto composed = [this](bool outcome) {
        m_ComposingLayout = false;
        m_LayoutBands.clear();
        return outcome;
    };
    for (const auto& [viewType, rect] : rects) {
        VisuImageContainer captured;
        captured.SetImage(std::make_shared<NxImage>());
        const int answer = Library().CaptureViewImage(GetLayoutKey(), captured, ViewTypeToPipelineType(viewType));
        wxSize band;
        std::shared_ptr<NxImage> text;
        // Zero is the capture's success. The image handed over was empty, so its validity is
        // checked as well.
        if (answer != 0 || !captured.GetImage()->IsValid() || !DrawViewInfoText(viewType, band, text)) {
            return composed(false);
        }
        // The rectangle gives fractions of the whole, and only its corner is used; the size is
        // that of the captured picture. With a height of 800, rect.y = 0.5 and a band 20 high, the
        // text goes to row 400 and the picture to row 420.
        const int x = static_cast<int>(width * rect.x), y = static_cast<int>(height * rect.y);
        pastes.push_back({text, x, y});
        pastes.push_back({captured.GetImage(), x, y + band.y});
    }
    return composed(Compose(image, pastes));
}

// View type 0 stands for the whole layout; any other value captures that single view with its text
// band above it.
bool VeloCanvas3D::ComposeScreenshot(int width, int height, int viewType, NxImage& image) {
    if (viewType == 0) {
        return RenderLayoutImage(width, height, image);
    }
    VisuImageContainer captured;
    captured.SetImage(std::make_shared<NxImage>());
    const int answer = Library().CaptureViewImage(GetLayoutKey(), captured, ViewTypeToPipelineType(viewType));
    const std::shared_ptr<NxImage> view = captured.GetImage();
    wxSize band;
    std::shared_ptr<NxImage> text;
    if (answer != 0 || !view->IsValid() || !DrawViewInfoText(viewType, band, text)) {
        return false;
    }
    // As wide as the captured view, whatever width was asked.
    if (!Prepare(image, view->width, band.y + view->height)) {
        return false;
    }
    return Compose(image, {{text, 0, 0}, {view, 0, band.y}});
}

bool VeloCanvas3D::MakeViewInfoImage(int viewType, NxImage& image) {
    wxSize band;
    std::shared_ptr<NxImage> text;
    // The order counts: the band's size is known only once the text is drawn, and Compose needs
    // the prepared image.
    return DrawViewInfoText(viewType, band, text) && Prepare(image, band.x, band.y) && Compose(image, {{text, 0, 0}});
}

// Returns true whatever happened; CreateScreenShot is the one that tells whether the file was
// written.
bool VeloCanvas3D::TakeScreenshot(const wxString& file, int width, int height, int viewType) {
    WriteScreenshot(file, width, height, viewType);
    return true;
}

// The result tells only of the requested file. A failed copy to the export folder is shown and
// logged but does not change it.
bool VeloCanvas3D::WriteScreenshot(const wxString& file, int width, int height, int viewType) {
    // The buffer of the last screenshot serves the next one of the same size.
    if (m_ScreenshotImage == nullptr) {
        m_ScreenshotImage = std::make_shared<NxImage>();
    }
    NxImage& image = *m_ScreenshotImage;
    const std::string path = file.utf8_string();
    wxString message;
    bool saved = false;
    bool copyFailed = false;
    wxString copyFailure;
    if (ComposeScreenshot(width, height, viewType, image) && image.IsValid()) {
        errno = 0;
        saved = image.Save(path, 0);
        if (saved) {
            message = wxGetTranslation("Screenshot successfully created in :") + "\n" + file;
            VeloParamExport exportSection;
            exportSection.Load(wxString());
            if (exportSection.m_UseExportDirectory) {
                wxFileName target(file);
                // Only the folder is replaced: shot.png keeps its name in the export folder.
                target.SetPath(exportSection.m_ExportDirectory.GetPath());
                std::string bytes;
                errno = 0;
                const bool read = Platform::Win32::ReadFileContents(path, bytes);
                // The saved file's bytes are copied rather than the image encoded again, and
                // nothing is replaced when reading them failed.
                const bool copied = read && Platform::Win32::ReplaceFileContents(target.GetFullPath().utf8_string(), bytes);
                if (!copied) {
                    copyFailed = true;
                    copyFailure = target.GetFullPath() + ": " + wxString::FromUTF8(Reason(errno));
                }
            }
        } else {
            // Taken before the message box opens, since calls made meanwhile may change errno.
            const wxString reason = wxString::FromUTF8(Reason(errno));
            Velo::ShowMessageBox(nullptr, wxGetTranslation("Unable to write the screenshot") + "\n" + file + ": " + reason,
                                 wxGetTranslation("Screenshot"), wxICON_EXCLAMATION);
            message = wxGetTranslation("Unable to write the screenshot") + " " + file + ": " + reason;
        }
    } else {
        message = wxGetTranslation("Error while creating screenshot.");
    }
    // Logged before the copy's failure takes over the message, so a saved screenshot that could
    // not be exported leaves two log lines.
    Log("%s", message.utf8_string().c_str());
    if (copyFailed) {
        message = wxGetTranslation("Error while copying in export folder.") + "\n" + copyFailure;
        Velo::ShowMessageBox(nullptr, message, wxGetTranslation("Screenshot"), wxICON_EXCLAMATION);
        Log("%s", message.utf8_string().c_str());
    }
    return saved;
}

bool VeloCanvas3D::CreateScreenShot(const wxString& path, int width, int height, int viewType) {
    return WriteScreenshot(path, width, height, viewType);
}

VeloCore::PrintImageMap VeloCanvas3D::BuildImageFiles(const wxString& name, const wxString& description,
                                                      const std::string& folder, const VisuImageCollection& images,
                                                      VeloCore::ImageCollectionBuilder& builder) const {
    double x = 0, y = 0, z = 0;
    GetVoxelSpacing(x, y, z);
    return builder.WriteImageFiles(name, description, folder, images, GetAngularSlicingFlag(), x, y, z);
}
