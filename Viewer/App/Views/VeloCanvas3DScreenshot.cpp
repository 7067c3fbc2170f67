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

namespace {

// The pasted image's planes copied into the destination with its top-left corner at (x, y), clipped to
// the destination, plane by plane with the buffer tools. A missing or invalid pasted image leaves the
// destination as it is and succeeds; an invalid destination, or a copy that fails, does not.
bool PasteImage(BufferTools* tools, const NxImage* pasted, NxImage& destination, int x, int y) {
    if (!destination.IsValid() || tools == nullptr) {
        return false;
    }
    if (pasted == nullptr || !pasted->IsValid()) {
        return true;
    }
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(destination.width, x + pasted->width);
    const int bottom = std::min(destination.height, y + pasted->height);
    if (right <= left || bottom <= top) {
        return true;
    }
    const unsigned planes = std::min(pasted->channels, destination.channels);
    for (unsigned plane = 0; plane < planes; ++plane) {
        const uint8_t* source = pasted->GetPlane(plane) + (top - y) * pasted->GetPitch() + (left - x);
        uint8_t* target = destination.GetPlane(plane) + top * destination.GetPitch() + left;
        if (!tools->Copy8u(source, target, right - left, bottom - top, pasted->GetPitch(), destination.GetPitch())) {
            return false;
        }
    }
    return true;
}

std::string Reason(int error) {
    return error != 0 ? std::strerror(error) : "unknown error";
}

} // namespace

bool VeloCanvas3D::RenderLayoutImage(int width, int height, NxImage& image) {
    if (width <= 0 || height <= 0 || !image.Create(width, height, 3, 8)) {
        return false;
    }
    image.Zero();
    BufferTools* tools = BufferToolsSingleton::GetInstance(BufferToolsKind(3));
    VeloCore::CanvasLayout::ViewRectMap rects;
    bool outcome = VeloCore::CanvasLayout::LayoutManager::GetInstance().GetViewRects(m_Spec.layoutMode, rects);
    for (const auto& [viewType, rect] : rects) {
        VisuImageContainer captured;
        auto view = std::make_shared<NxImage>();
        captured.SetImage(view);
        const int answer = Library().CaptureViewImage(GetLayoutKey(), captured, ViewTypeToPipelineType(viewType));
        if (answer != 0 || !captured.GetImage()->IsValid()) {
            outcome = false;
        }
        if (!outcome) {
            continue;
        }
        NxImage band;
        const int x = static_cast<int>(width * rect.x), y = static_cast<int>(height * rect.y);
        outcome = MakeViewInfoImage(viewType, band) && PasteImage(tools, &band, image, x, y) &&
                  PasteImage(tools, captured.GetImage().get(), image, x, y + band.height);
    }
    return outcome;
}

bool VeloCanvas3D::ComposeScreenshot(int width, int height, int viewType, NxImage& image) {
    if (viewType == 0) {
        return RenderLayoutImage(width, height, image);
    }
    VisuImageContainer captured;
    captured.SetImage(std::make_shared<NxImage>());
    const int answer = Library().CaptureViewImage(GetLayoutKey(), captured, ViewTypeToPipelineType(viewType));
    const NxImage* view = captured.GetImage().get();
    NxImage band;
    if (answer != 0 || !view->IsValid() || !MakeViewInfoImage(viewType, band)) {
        return false;
    }
    BufferTools* tools = BufferToolsSingleton::GetInstance(BufferToolsKind(3));
    // As wide as the captured view, whatever width was asked.
    if (!image.Create(view->width, band.height + view->height, 3, 8)) {
        return false;
    }
    image.Zero();
    return PasteImage(tools, &band, image, 0, 0) && PasteImage(tools, view, image, 0, band.height);
}

bool VeloCanvas3D::TakeScreenshot(const wxString& file, int width, int height, int viewType) {
    WriteScreenshot(file, width, height, viewType);
    return true;
}

bool VeloCanvas3D::WriteScreenshot(const wxString& file, int width, int height, int viewType) {
    NxImage image;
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
                target.SetPath(exportSection.m_ExportDirectory.GetPath());
                std::string bytes;
                errno = 0;
                const bool read = Platform::Win32::ReadFileContents(path, bytes);
                const bool copied = read && Platform::Win32::ReplaceFileContents(target.GetFullPath().utf8_string(), bytes);
                if (!copied) {
                    copyFailed = true;
                    copyFailure = target.GetFullPath() + ": " + wxString::FromUTF8(Reason(errno));
                }
            }
        } else {
            const wxString reason = wxString::FromUTF8(Reason(errno));
            Velo::ShowMessageBox(nullptr, wxGetTranslation("Unable to write the screenshot") + "\n" + file + ": " + reason,
                                 wxGetTranslation("Screenshot"), wxICON_EXCLAMATION);
            message = wxGetTranslation("Unable to write the screenshot") + " " + file + ": " + reason;
        }
    } else {
        message = wxGetTranslation("Error while creating screenshot.");
    }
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
