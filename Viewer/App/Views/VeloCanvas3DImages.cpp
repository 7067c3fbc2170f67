// The images the canvas's layout gives for printing, snapshots and export (one view, all views, the
// sliced images of a list view), the review list view, the text band of a view's screenshot, and the
// library's automatic dental arch.
#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerToolBar.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Windows/MessageBoxes.h"

#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "ImageBridge/WxImageConversion.h"
#include "Image/NxImage.h"

#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

// Both review setters look their view up under this key, so on a canvas whose m_Views has no such
// entry they return without calling the library or logging.
constexpr int ReviewListView = 0x201000;

} // namespace

// On a miss the caller's view is left as it was, so the result must be tested before the view is
// used.
bool VeloCanvas3D::FindView(int viewType, VisuViewInfo& view) const {
    const auto found = m_Views.find(viewType);
    if (found == m_Views.end()) {
        return false;
    }
    view = found->second;
    return true;
}

void VeloCanvas3D::SetReviewColumnCount(int count) {
    VisuViewInfo view;
    if (!FindView(ReviewListView, view)) {
        return;
    }
    Library().SetReviewColumnCount(GetLayoutKey(), view, count);
    Log("VisuContext::SetReviewColumnCount called with count = %d", count);
}

void VeloCanvas3D::SetReviewListViewPosition(double position) {
    VisuViewInfo view;
    if (!FindView(ReviewListView, view)) {
        return;
    }
    // The library's answer goes only to the log; the caller is not told when the position was
    // refused.
    const bool answer = Library().SetReviewListViewPosition(GetLayoutKey(), view, position);
    Log("VisuContext::SetReviewListViewPosition : returned %s", answer ? "true" : "false");
}

// --- Layout images ---------------------------------------------------------------------------------------

wxString VeloCanvas3D::AxialLocalizerMessage(int kind) {
    wxString text = wxGetTranslation("Unable to create the axial localizer of the expected slices") + " :\n";
    // Only kind 8 gives the implant text. Any other value, including the 0 that GetLayoutImages
    // passes, gives the text about the oblique coronal planes.
    if (kind == 8) {
        text += wxGetTranslation("at least one implant slice does not intersect the axial plane.") + "\n" +
                wxGetTranslation("Please move the axial plane or hide the considered implant and try again.");
    } else {
        text += wxGetTranslation("there is no intersection between axial and oblique coronal planes.") + "\n" +
                wxGetTranslation("Please move the axial plane and try again.");
    }
    return text;
}

namespace {

void ShowAxialLocalizerBox(int kind) {
    Velo::ShowMessageBox(nullptr, VeloCanvas3D::AxialLocalizerMessage(kind),
                         wxGetTranslation("Unable to complete operation"), wxICON_EXCLAMATION);
}

} // namespace

// View type 0 is refused before any library call. Unlike GetLayoutImages, a failure here shows no
// box, so telling the user is left to the caller.
bool VeloCanvas3D::GetLayoutImage(int viewType, VisuImageCollection& images) {
    if (viewType == 0) {
        return false;
    }
    const bool answer = Library().GetLayoutImage(GetLayoutKey(), ViewTypeToPipelineType(viewType), images);
    Log("VisuContext::GetLayoutImage returns=%s", answer ? "true" : "false");
    return answer;
}

bool VeloCanvas3D::GetLayoutImages(VisuImageCollection& images, int option) {
    bool result = false;
    // Asked before the capture: on a refusal the user sees the box, images is not touched and the
    // result stays false.
    if (!Library().CanCaptureLayoutImages(GetLayoutKey())) {
        ShowAxialLocalizerBox(0);
    } else {
        result = Library().GetLayoutImages(GetLayoutKey(), images, option);
    }
    Log("VisuContext::GetLayoutImages returns=%s", result ? "true" : "false");
    return result;
}

bool VeloCanvas3D::CreateSlicedImages(int viewType, VisuImageCollection& images) {
    VisuViewInfo view;
    if (!FindView(viewType, view)) {
        return false;
    }
    bool result = false;
    if (Library().CanCreateSlicedImages(GetLayoutKey(), view)) {
        result = Library().CreateSlicedImages(GetLayoutKey(), view, images);
    } else {
        // The slice type last kept by SetSlicedImagesSpacing picks the wording: with 8 the user is
        // told about the implant slice, otherwise about the planes.
        ShowAxialLocalizerBox(m_SliceMakerSliceType);
    }
    Log("VisuContext::CreateSlicedImages(%s) returns=%s", ViewTypeToString(viewType).utf8_string().c_str(),
        result ? "true" : "false");
    return result;
}

// A true result with a null text means the view has nothing to write, while band still holds its
// size. False means no container, an empty band or a failed drawing. The text is reset first, so
// no picture from an earlier call can remain in it.
bool VeloCanvas3D::DrawViewInfoText(int viewType, wxSize& band, std::shared_ptr<NxImage>& text) {
    text.reset();
    VeloViewContainer* container = FindContainer(viewType);
    if (container == nullptr) {
        return false;
    }
    std::string spacing, integration, thickness;
    container->GetSplitSpacingText(spacing);
    container->GetIntegrationModeText(integration);
    container->GetThicknessText(thickness);
    wxString line;
    const std::pair<const char*, const std::string*> parts[] = {
        {"Slice Spacing", &spacing}, {"Integration mode", &integration}, {"Slice thickness", &thickness}};
    // Empty parts are left out together with their label. With a spacing of "1 mm", no integration
    // text and a thickness of "2 mm", the untranslated line is "Slice Spacing: 1 mm. Slice
    // thickness: 2 mm. ".
    for (const auto& [label, value] : parts) {
        if (!value->empty()) {
            line += wxGetTranslation(label) + ": " + wxString::FromUTF8(*value) + ". ";
        }
    }
    wxWindow* window = container->GetToolBar() != nullptr ? static_cast<wxWindow*>(container->GetToolBar()) : container;
    band = window->GetSize();
    if (band.x <= 0 || band.y <= 0) {
        return false;
    }
    if (line.empty()) {
        return true;
    }
    // Views of one layout screenshot that show the same text share its drawing.
    const std::pair<wxString, std::pair<int, int>> key(line, {band.x, band.y});
    // The key holds the band size as well as the line, because the same text is cropped
    // differently in a smaller band. Views with equal keys get the same NxImage object, so a
    // change made through one pointer shows in all of them.
    if (m_ComposingLayout) {
        const auto drawn = m_LayoutBands.find(key);
        if (drawn != m_LayoutBands.end()) {
            text = drawn->second;
            return true;
        }
    }
    // Grey, bold, 5 pixels in from the band's top left; a margin for the glyphs' smoothed edges.
    constexpr int Inset = 5, Margin = 4;
    const wxFont font(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    // A text's extent in the band's font does not change: measured once, not at every screenshot.
    auto measured = m_BandTextExtents.find(line);
    if (measured == m_BandTextExtents.end()) {
        // Keeps the table at 64 lines at most: it is emptied before another is added. The clear
        // invalidates iterators, which is why measured is assigned again from emplace below.
        if (m_BandTextExtents.size() >= 64) {
            m_BandTextExtents.clear();
        }
        int width = 0, height = 0;
        window->GetTextExtent(line, &width, &height, nullptr, nullptr, &font);
        measured = m_BandTextExtents.emplace(line, wxSize(width, height)).first;
    }
    // A text of 100 by 12 in a band of 300 by 30 gives a picture of 109 by 21 (5 + 100 + 4 and 5 +
    // 12 + 4). In a band 80 wide the picture is cut at 80.
    const int width = measured->second.x, height = measured->second.y;
    // Drawn straight into the picture (black when made): no bitmap of the display to read back.
    wxImage picture(std::min(band.x, Inset + width + Margin), std::min(band.y, Inset + height + Margin));
    {
        // The inner block ends the context's life before the picture is read: wxWidgets writes the
        // drawing back into the wxImage when the context is destroyed or flushed.
        const std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(picture));
        if (context == nullptr) {
            return false;
        }
        context->SetFont(font, wxColour(192, 192, 192));
        context->DrawText(line, Inset, Inset);
    }
    text = std::make_shared<NxImage>();
    // On this failure text already points to the new image object, so callers must go by the
    // result and not by the pointer.
    if (!VantelGUIFramework::Utils::WxImageToNxImage(picture, text.get(), 8) || !text->IsValid()) {
        return false;
    }
    if (m_ComposingLayout) {
        // Reached only with a valid image, so a failed drawing is not kept and the next view with
        // the same key tries again.
        m_LayoutBands[key] = text;
    }
    return true;
}

// False has two meanings: with render off nothing was tried and no box appears; with render on the
// library failed and the user has been told.
bool VeloCanvas3D::AutoCreatePanoramicLine(bool render, bool algorithm) {
    if (!render) {
        return false;
    }
    const bool answer = Library().AutoCreatePanoramicLine(algorithm);
    Log("CVisuInterface::AutoCreatePanoramicLine : returned %s", answer ? "true" : "false");
    if (!answer) {
        Velo::ShowMessageBox(nullptr, wxGetTranslation("Unable to create arch automatically"),
                             wxGetTranslation("AutoArch"), wxICON_EXCLAMATION);
    }
    return answer;
}
