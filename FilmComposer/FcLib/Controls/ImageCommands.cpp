/*
 * Carries out the tool-bar commands of an image control on its frame. Ticks are read from the
 * frame at each call, so no command keeps a state of its own. The two commands with a dialog get
 * it from the installed dialog service and do nothing when there is none. The image selector's
 * answers pass through RunImagesSelector, which gives the grid and colour to the frame before the
 * command sets the selection.
 */
#include "FcLib/Controls/ImageCommands.h"

#include <cmath>
#include <stdexcept>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/window.h>

#include "FcLib/Controls/ControlDialogs.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "Image/NxImage.h"

namespace FcLib {

namespace {

// Null before there is an application object; the dialogs are then asked for without a parent.
wxWindow* TopWindow() {
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

bool AddRemoveFooterItems::IsEnabled() {
    return m_Frame->HasFooterItem(m_TextType);
}

void AddRemoveFooterItems::Execute() {
    if (!m_Frame->ToggleFooterItem(m_TextType))
        m_Control->ShowUserMessage("No More Space To Add More Footer Information");
}

bool ChangeOverlays::IsEnabled() {
    const OverlayTable& table = m_Frame->GetOverlayTable();
    const auto entry = table.find(m_Entry);
    return entry != table.end() && entry->second.shown;
}

void ChangeOverlays::Execute() {
    OverlayTable& table = m_Frame->GetOverlayTable();
    const auto entry = table.find(m_Entry);
    // A key the table does not hold is unticked and changes nothing here; find, unlike the index
    // operator, adds no entry for it.
    if (entry == table.end())
        return;
    entry->second.shown = !entry->second.shown;
    // The table has one flag for the whole frame while the overlays are kept per image, so the new
    // state is carried to the layer with this id in each of them.
    CellOverlays& cells = m_Frame->GetCellOverlays();
    for (size_t image = 0; image < cells.size(); ++image)
        SetImageLayerVisibility(cells, static_cast<int>(image), entry->second.id, entry->second.shown);
    m_Frame->TouchImages();
}

bool LayerVisibilityChanger::IsEnabled() {
    return m_Frame->IsLayerNameVisible(m_Name);
}

void LayerVisibilityChanger::Execute() {
    m_Frame->SetLayerGroupVisibility(m_Name, !m_Frame->IsLayerNameVisible(m_Name));
}

bool ChangeImageType::IsEnabled() {
    return m_Frame->GetImageType() == m_Code;
}

void ChangeImageType::Execute() {
    m_Frame->SetImageType(m_Code);
}

void ResetBrightnessContrast::Execute() {
    const std::shared_ptr<ImageContainer> container = m_Frame->GetImageContainer();
    if (container == nullptr || container->GetFrameCount() < 1)
        return;
    const std::shared_ptr<ImageData> first = container->GetFrame(0);
    double level = 0, width = 0;
    first->GetInfo().GetWindow(level, width);
    // Level and width both 0 count as no stored window. The range then follows from the bit depth:
    // 12 bits give a width of 4096 and a level of 2048. Without a picture bits is 0, which gives
    // width 1 and level 0.5.
    if (level == 0 && width == 0) {
        const std::shared_ptr<NxImage> picture = first->GetImage();
        const unsigned bits = picture != nullptr ? picture->bits % 32 : 0;
        width = std::ldexp(1.0, static_cast<int>(bits));
        level = width * 0.5;
    }
    container->SetWindow(-1, level, width);
}

std::vector<int> RunImagesSelector(ParameterFrameImage* frame, IImagesSelector& selector, bool force) {
    const int count = selector.GetImageCount();
    // Without images the dialog stays closed even when forced.
    if (count == 0)
        return {};
    if (count == 1 && !force)
        return {0};
    selector.SetColour(frame->GetBackgroundColour());
    const wxSize most = frame->GetMaxGrid();
    selector.SetGrid(frame->GetRows(), frame->GetColumns(), most.GetWidth(), most.GetHeight());
    // The frame has only been read so far, so a cancel leaves it as it was, and the empty result
    // tells ImSelFunctor to keep the selection.
    if (selector.ShowModal() != DialogOk)
        return {};
    if (selector.IsAutomaticLayout()) {
        frame->SetFixedGrid(false);
        frame->SetScaleMode(ParameterFrameImage::ScaleFit);
    } else {
        int rows = 0, columns = 0;
        // GetGrid gives rows first, SetGrid takes columns first. When the selector gives no grid,
        // the frame keeps its scale mode and layout, but still takes the colour.
        if (selector.GetGrid(rows, columns)) {
            frame->SetScaleMode(ParameterFrameImage::ScaleUserDefined);
            frame->SetFixedGrid(true);
            frame->SetGrid(columns, rows);
        }
    }
    frame->SetBackgroundColour(selector.GetColour());
    return selector.GetSelection();
}

void ImSelFunctor::Execute() {
    auto dialogs = Services::ControlDialogs().Acquire();
    if (!dialogs)
        return;
    std::unique_ptr<IImagesSelector> selector =
        dialogs->MakeImagesSelector(TopWindow(), m_Frame->GetImageContainer(), "Image Selector",
                                    wxPoint(0, 0), wxSize(300, 300), "ImagesSelector");
    if (selector == nullptr)
        return;
    // Prepare has to come before the call below, which reads the image count at once.
    selector->Prepare();
    const std::vector<int> chosen = RunImagesSelector(m_Frame, *selector, true);
    if (!chosen.empty())
        m_Frame->SetSelection(chosen);
}

void BrowseLogo::Execute() {
    wxString path;
    {
        // The inner block ends the hold on the dialog service before the file is loaded.
        auto dialogs = Services::ControlDialogs().Acquire();
        if (!dialogs)
            return;
        const int answer = dialogs->ChooseFile(TopWindow(), "choose a logo",
                                               "PNG files (*.png)|*.png|BMP files (*.bmp)|*.bmp|GIF files "
                                               "(*.gif)|*.gif|JPG files (*.jpg)|*.jpg|All "
                                               "files (*.*)|*.*",
                                               "filedlg", path);
        if (answer != DialogOk)
            return;
    }
    if (path.empty() || !wxFileName::FileExists(path))
        return;
    // The pool lives for this call only; the shared pointer holds the container by itself.
    DataObjectPool pool;
    const std::shared_ptr<ImageContainer> container =
        pool.GetOrLoadImage(FcImageTypes::None, path, wxString());
    if (container != nullptr)
        m_Control->SelectImagesFrom(container);
}

} // namespace FcLib
