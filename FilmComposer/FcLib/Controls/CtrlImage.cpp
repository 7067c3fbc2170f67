/*
 * Shows the images of one sheet of an image frame and lets the user zoom, pan, adjust and magnify
 * them. Pointer events go to the node's decorators first where they are asked; otherwise a drag
 * slot turns the moves into window or origin changes on the frame's image container. BuildToolbar
 * runs at construction and on each Refresh: an editable frame gets a tool bar, any other a logo
 * button. The frame's state then decides which button and lists are in the tree, and those taken
 * out stay owned here. Cell geometry is worked out in document units, so positions are divided by
 * the scale before HitCell.
 */
#include "FcLib/Controls/CtrlImage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>

#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Controls/ControlDialogs.h"
#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/CtrlList.h"
#include "FcLib/Controls/CtrlToolBox.h"
#include "FcLib/Controls/CtrlZoom.h"
#include "FcLib/Controls/ImageCommands.h"
#include "FcLib/Controls/ToolBarUpdater.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

constexpr int ToolbarHeight = 18;
constexpr int ButtonSize = 16;
// Modes StepZoom hands to the frame: the first for a level of exactly 1.0, the second for the
// others.
constexpr int TrueSizeMode = 1;
constexpr int UserDefinedMode = 2;

// Floor division by 2, as an arithmetic shift.
int Half(int value) {
    // Plain division would cut toward zero: -5 gives -3 here, not -2, and 5 gives 2. Centring
    // needs this when the cells are larger than their area and the free space is negative.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

wxImage Rescaled(const char* id) {
    return ControlArt(id, ButtonSize);
}

// Fills the list with one item per label in the given order, their pictures drawn with the lists'
// 8-point font on a transparent background, the text areas as wide as the widest label.
void FillList(CtrlList& list, const std::vector<std::pair<wxString, std::shared_ptr<IFunctor>>>& items) {
    // Text is measured through a memory DC, which needs a bitmap selected; one pixel is enough
    // because nothing has to be drawn on it.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int width = 0;
    // The widest label must be known before the first picture is composed, so the items are walked
    // twice.
    for (const auto& item : items)
        width = std::max(width, dc.GetTextExtent(item.first).GetWidth());
    const wxImage tick = ControlArt("wxART_TICK");
    const wxImage untick = ControlArt("wxART_TICKOFF");
    for (const auto& [label, command] : items)
        list.AddItem(command, ComposeItemImages(dc, tick, untick, width, label), label);
}

// The image types of the type list by their labels (byte order), untranslated.
const std::map<std::string, int>& TypeLabels() {
    // The map sorts by label, so the type list runs "3D", "Axial", "Carpus" and so on, not by
    // code. The code is what the item's command receives.
    static const std::map<std::string, int> labels{{"None", 0},
                                                   {"Intra-oral", 1},
                                                   {"Pano", 2},
                                                   {"Ceph", 3},
                                                   {"Carpus", 4},
                                                   {"VL", 5},
                                                   {"3D", 6},
                                                   {"Axial", 7},
                                                   {"Coronal", 8},
                                                   {"Sagittal", 9},
                                                   {"Curved", 10},
                                                   {"Oblique Coronal", 11},
                                                   {"SC", 12},
                                                   {"TmjEar Lateral", 13},
                                                   {"TmjEar AP", 14},
                                                   {"TmjEar AP Left", 15},
                                                   {"TmjEar AP Right", 16},
                                                   {"TmjEar Lateral Left", 17},
                                                   {"TmjEar Lateral Right", 18}};
    return labels;
}

void LogError(const char* text) {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("%s", text);
}

} // namespace

void FillLayersList(CtrlList& list, ParameterFrameImage* frame) {
    // By label, the first name giving a label keeping it: the frame's names come first.
    std::vector<std::string> names;
    for (const auto& [name, visible] : frame->GetLayerVisibility())
        names.push_back(name);
    for (const char* fixed : {"Rulers", "Orientations", "Default"})
        names.emplace_back(fixed);
    std::map<std::string, std::string> byLabel;
    // A fixed name the frame already has is dropped here by emplace. Two names with the same
    // translation give one item, whose command switches the first name. The command keeps the
    // untranslated name; the label serves for display and order.
    for (const std::string& name : names)
        byLabel.emplace(wxGetTranslation(wxString::FromUTF8(name)).utf8_string(), name);
    std::vector<std::pair<wxString, std::shared_ptr<IFunctor>>> items;
    for (const auto& [label, name] : byLabel)
        items.emplace_back(wxString::FromUTF8(label), std::make_shared<LayerVisibilityChanger>(frame, name));
    FillList(list, items);
}

void FillOverlaysList(CtrlList& list, ParameterFrameImage* frame) {
    const std::shared_ptr<ImageContainer> container = frame->GetImageContainer();
    // The first image decides for the whole frame: without overlays there the list is left as it
    // was, even if the overlay table has entries.
    if (container == nullptr || container->GetFrameCount() < 1 ||
        container->GetFrame(0)->GetOverlays() == nullptr)
        return;
    std::vector<std::pair<wxString, std::shared_ptr<IFunctor>>> items;
    for (const auto& [key, entry] : frame->GetOverlayTable())
        items.emplace_back(wxString::FromUTF8(key), std::make_shared<ChangeOverlays>(frame, key));
    FillList(list, items);
}

void PanFrameImages(ParameterFrameImage& frame, double dx, double dy) {
    const std::shared_ptr<ImageContainer> container = frame.GetImageContainer();
    if (container == nullptr || container->GetFrameCount() < 1)
        return;
    const std::shared_ptr<ImageData> first = container->GetFrame(0);
    const std::shared_ptr<NxImage> picture = first->GetImage();
    if (picture == nullptr)
        return;
    const ImageDataInfo& info = first->GetInfo();
    const double zoom = frame.GetZoom();
    // A spacing of 0 counts as 1, so the picture keeps a usable size.
    const double sx = (info.m_PixelSpacingX != 0 ? info.m_PixelSpacingX : 1.0) * zoom;
    const double sy = (info.m_PixelSpacingY != 0 ? info.m_PixelSpacingY : 1.0) * zoom;
    const double width = picture->width * sx, height = picture->height * sy;
    // Written as a negated comparison so that NaN is refused too, before the divisions below.
    if (!(width > 0) || !(height > 0))
        return;
    // The origin is a fraction of the zoomed picture, so the distance is divided by its size. A
    // picture 1000 pixels wide with spacing 0.1 and zoom 2 is 200 wide; a move of 20 shifts the
    // origin by 0.1.
    double x = info.m_ViewOriginX + dx / width;
    double y = info.m_ViewOriginY + dy / height;
    ClampViewOrigin(frame.GetCellWidth(), frame.GetCellHeight(), width, height, x, y);
    // The origin worked out from the first image goes to the whole container, so the images pan
    // together and lose any different origins they had.
    for (int i = 0; i < container->GetFrameCount(); ++i)
        container->SetFrameOrigin(i, x, y);
}

CtrlImage::CtrlImage(CtrlFrame* parent, ParameterFrameImage* frame, int subPageIndex,
                     DataObserver* pageObserver)
    : CtrlFrame(parent, frame, true), m_SubPageIndex(subPageIndex), m_ImageFrame(frame),
      m_PageObserver(pageObserver) {
    BuildToolbar();
}

// Runs before the base destructor deletes the tool bar and the children. The button and the lists
// are unlinked first, so that they are not reached there a second time, and they are deleted here
// because a hidden one is in no child list.
CtrlImage::~CtrlImage() {
    if (m_LogoButton != nullptr) {
        Unlink(m_LogoButton);
        delete m_LogoButton;
    }
    // The lists are this control's even while the tool bar shows them.
    for (CtrlList* list : {m_TypeList, m_LayersList, m_OverlaysList})
        if (list != nullptr) {
            if (m_Toolbar != nullptr)
                m_Toolbar->Unlink(list);
            delete list;
        }
}

bool CtrlImage::OnWheel(const wxMouseEvent& event) {
    if (!m_ImageFrame->IsModeEditable() || event.GetWheelDelta() == 0)
        return false;
    // Whole notches count and the sign is turned: a rotation of 120 with a delta of 120 gives -1,
    // one level down, and -240 gives 2 levels up. A rotation of 60 gives 0 and counts as handled
    // without a change.
    const int steps = -(event.GetWheelRotation() / event.GetWheelDelta());
    if (steps == 0)
        return true;
    return StepZoom(steps, event.GetPosition());
}

bool CtrlImage::OnDoubleClick(const wxMouseEvent& event) {
    if (!m_ImageFrame->IsModeEditable())
        return false;
    wxRect cell;
    const wxPoint position = event.GetPosition();
    const int index = HitCell(wxRealPoint(position.x / m_ScaleX, position.y / m_ScaleY), cell);
    if (index < 0)
        return false;
    // HitCell counts within the sheet, the container across sheets. With 2 columns and 3 rows,
    // cell 4 on sub-page 1 is image 4 + 6 = 10.
    return OpenMagnifier(index + m_ImageFrame->GetColumns() * m_ImageFrame->GetRows() * m_SubPageIndex);
}

void CtrlImage::EndDrag() {
    // Slot 0 is the idle one: BuildToolbar gives it no handler, and clearing it when no drag was
    // running changes nothing. The stamps are touched in that case too.
    m_Drags[m_ActiveDrag].active = false;
    m_ActiveDrag = 0;
    Touch();
    m_ImageFrame->TouchImages();
}

void CtrlImage::StartDrag(int index, const wxPoint& point) {
    m_ActiveDrag = index;
    m_Drags[index].active = true;
    m_Drags[index].last = point;
}

bool CtrlImage::OnPointerUp(const wxPoint& point) {
    ReleaseCapture();
    if (DispatchToDecorators(2, point))
        return true;
    EndDrag();
    return true;
}

bool CtrlImage::OnPointerDown(const wxPoint& point) {
    TakeCapture();
    TakeFocus();
    // Slot 1 adjusts the window. A press taken by a decorator starts no such drag.
    if (!DispatchToDecorators(0, point))
        StartDrag(1, point);
    return true;
}

// Unlike the base control, the secondary button holds the capture from press to release and leaves
// the focus where it is. Its drag, slot 2, pans, and its press and release do not go to the
// decorators.
bool CtrlImage::OnSecondaryUp(const wxPoint&) {
    ReleaseCapture();
    EndDrag();
    return true;
}

bool CtrlImage::OnSecondaryDown(const wxPoint& point) {
    TakeCapture();
    StartDrag(2, point);
    return true;
}

bool CtrlImage::OnPointerMove(const wxPoint& point) {
    if (DispatchToDecorators(1, point))
        return true;
    Drag& drag = m_Drags[m_ActiveDrag];
    if (drag.active) {
        (this->*drag.handler)(point.x - drag.last.x, point.y - drag.last.y);
        drag.last = point;
    }
    return true;
}

void CtrlImage::BrightnessContrastDrag(int dx, int dy) {
    if (const std::shared_ptr<ImageContainer> container = m_ImageFrame->GetImageContainer())
        container->AdjustWindow(-1, -dx, dy);
}

void CtrlImage::PanDrag(int dx, int dy) {
    // The drag is in drawing units while PanFrameImages works in document units; without the
    // division the picture would not keep pace with the pointer at scales other than 1.
    PanFrameImages(*m_ImageFrame, dx / m_ScaleX, dy / m_ScaleY);
}

void CtrlImage::Refresh() {
    CtrlFrame::Refresh();
    BuildToolbar();
}

// The three updates read the frame's state. State 0 puts in the logo button, the type list and the
// layers list, as far as they exist; any other state takes them out and shows the overlays list.
void CtrlImage::OnSubjectChanged(Deleter*) {
    UpdateLogoButton();
    UpdateTypeList();
    UpdateLayerLists();
}

void CtrlImage::OnSubjectNotify2(void* first, void* second) {
    // The two pointers carry integers, the kind and the value, and are never dereferenced. The
    // page is passed as -1.
    if (m_PageObserver != nullptr)
        m_PageObserver->OnDataChanged(static_cast<int>(reinterpret_cast<intptr_t>(first)), -1,
                                      static_cast<int>(reinterpret_cast<intptr_t>(second)));
}

void CtrlImage::OnDataChanged(int kind, int page, int value) {
    if (m_PageObserver != nullptr)
        m_PageObserver->OnDataChanged(kind, page, value);
}

// May be called again at any time after construction. A frame that is not editable gets a new logo
// button in place of the old one; an editable frame gets its tool bar once, and later calls update
// that one.
void CtrlImage::BuildToolbar() {
    if (!m_ImageFrame->IsModeEditable()) {
        if (m_LogoButton != nullptr) {
            Unlink(m_LogoButton);
            delete m_LogoButton;
        }
        m_LogoButton =
            new CtrlButton(this, std::make_shared<BrowseLogo>(this), Rescaled("wxART_BROWSE_16_PRESSED"),
                           ControlArt("wxART_BROWSE_16"), wxString());
        // The new button is not yet a child; this call appends it if the frame's state is 0.
        UpdateLogoButton();
        return;
    }
    // Resetting the slots also stops a drag under way, since OnPointerMove skips a slot that is
    // not active.
    m_Drags[1] = Drag{false, &CtrlImage::BrightnessContrastDrag, wxPoint(0, 0)};
    m_Drags[2] = Drag{false, &CtrlImage::PanDrag, wxPoint(0, 0)};
    const int width = m_ImageFrame->GetRect().width;
    if (m_Toolbar != nullptr) {
        // The existing tool bar is kept, so the list pointers held here stay valid. The updater is
        // given the ids saved when the layers and overlays lists were made.
        ToolBarUpdater updater(m_Toolbar, m_ImageFrame, m_LayersListId, m_OverlaysListId, width);
        m_Toolbar->Dispatch(updater);
        return;
    }
    // The negative y places the tool box directly above the frame's top edge, in this control's
    // coordinates.
    auto* toolbox = new CtrlToolBox(this, wxRect(0, -ToolbarHeight, width, ToolbarHeight), ButtonSize);

    auto* zoom = new CtrlZoom(toolbox, this, Rescaled("wxART_ZOOMFC"));
    zoom->SetValue(m_ImageFrame->GetZoom());
    zoom->SetZoomTable(m_ImageFrame->GetZoomTable(), m_ImageFrame->GetFitZoomValue(),
                       m_ImageFrame->GetStoredZoom());
    toolbox->AddTool(zoom);

    auto* footer = new CtrlList(toolbox, Rescaled("wxART_FC_FOOTER_PRESSED_16"));
    std::map<wxString, int> labels;
    m_ImageFrame->GetFooterLabels(labels);
    std::vector<std::pair<wxString, std::shared_ptr<IFunctor>>> footerItems;
    for (const auto& [label, type] : labels)
        footerItems.emplace_back(label, std::make_shared<AddRemoveFooterItems>(m_ImageFrame, type, this));
    FillList(*footer, footerItems);
    m_FooterListId = footer->GetId();
    toolbox->AddTool(footer);

    m_OverlaysList = new CtrlList(toolbox, ControlArt("wxART_FC_LAYERS_PRESSED_16"));
    FillOverlaysList(*m_OverlaysList, m_ImageFrame);
    m_OverlaysListId = m_OverlaysList->GetId();
    toolbox->AddTool(m_OverlaysList);

    m_LayersList = new CtrlList(toolbox, ControlArt("wxART_FC_LAYERS_PRESSED_16"));
    FillLayersList(*m_LayersList, m_ImageFrame);
    m_LayersListId = m_LayersList->GetId();
    toolbox->AddTool(m_LayersList);

    const wxImage reset = ControlArt("wxART_RESET_BRIGHT_CONTRAST_PRESSED");
    // The same picture serves as first and second, so the button looks alike whether or not its
    // command is enabled.
    toolbox->AddTool(new CtrlButton(toolbox, std::make_shared<ResetBrightnessContrast>(m_ImageFrame), reset,
                                     reset, wxGetTranslation("Reset B/C")));
    const wxImage selector = Rescaled("wxART_INFORMATIONPLUS");
    toolbox->AddTool(new CtrlButton(toolbox, std::make_shared<ImSelFunctor>(m_ImageFrame), selector,
                                     selector, wxGetTranslation("Image selector")));

    m_TypeList = new CtrlList(toolbox, Rescaled("wxART_ABOUT"));
    std::vector<std::pair<wxString, std::shared_ptr<IFunctor>>> typeItems;
    for (const auto& [label, code] : TypeLabels())
        typeItems.emplace_back(wxString::FromUTF8(label),
                               std::make_shared<ChangeImageType>(m_ImageFrame, code));
    FillList(*m_TypeList, typeItems);
    m_TypeList->SetLabel(wxGetTranslation("Select the type of image for this cell"));
    toolbox->AppendChild(m_TypeList);

    // The tool bar becomes a child at activation, so it is given the current scale by hand.
    toolbox->SetScale(m_ScaleX, m_ScaleY);
    SetToolbar(toolbox);
    // Must follow SetToolbar, as it returns at once without a tool bar. Both lists were added
    // above; this takes out the one that does not suit the frame's state.
    UpdateLayerLists();
}

int CtrlImage::GetShownCellCount() const {
    const int cells = m_ImageFrame->GetColumns() * m_ImageFrame->GetRows();
    // A single cell counts as shown even without an image, and on any sub-page.
    if (cells == 1)
        return 1;
    const std::shared_ptr<ImageContainer> container = m_ImageFrame->GetImageContainer();
    const int images = container != nullptr ? container->GetFrameCount() : 0;
    // With 6 cells and 14 images, sub-page 2 shows 14 - 12 = 2 cells. Sub-page 3 would give -4,
    // which is raised to 0.
    return std::max(0, std::min(images - cells * m_SubPageIndex, cells));
}

wxRect CtrlImage::GetCellRect(int cell) const {
    const ParameterFrameImage& f = *m_ImageFrame;
    // At least 1, as the cell number is divided by it below.
    const int columns = std::max(1, f.GetColumns());
    const wxRect area = f.GetImageArea();
    const int width = f.GetCellWidth(), height = f.GetCellHeight();
    const int freeWidth = area.width - width * f.GetColumns();
    const int freeHeight = area.height - height * f.GetRows();
    int top = 0, gy = 0, left = 0, gx = 0;
    switch (f.GetVerticalAlignment()) {
    case ParameterFrameImage::Center:
        top = Half(freeHeight);
        break;
    case ParameterFrameImage::Bottom:
        top = freeHeight;
        break;
    case ParameterFrameImage::AutoFit:
        gy = f.GetRowGap();
        break;
    default:
        break;
    }
    switch (f.GetHorizontalAlignment()) {
    case ParameterFrameImage::Center:
        left = Half(freeWidth);
        break;
    case ParameterFrameImage::Right:
        left = freeWidth;
        break;
    case ParameterFrameImage::AutoFit:
        gx = f.GetColumnGap();
        break;
    default:
        break;
    }
    // Cells run row by row. AutoFit also puts a gap before the first cell: with 3 columns, width
    // 100 and gap 10, cell 4 is in column 1 and starts at 110 + 10 = 120. Centred in an area 350
    // wide without gaps, it starts at 25 + 100 = 125.
    return wxRect(left + (cell % columns) * (width + gx) + gx, top + (cell / columns) * (height + gy) + gy,
                  width, height);
}

// Takes a point in document units and answers with the cell's number on this sheet, or -1. The
// rectangle is written on a hit alone, relative to the frame, so callers must check the result
// before using it. If cells overlap, the last one wins.
int CtrlImage::HitCell(const wxRealPoint& point, wxRect& cell) const {
    const wxRect frame = m_ImageFrame->GetRect();
    const wxPoint local(static_cast<int>(point.x - frame.x), static_cast<int>(point.y - frame.y));
    int found = -1;
    for (int i = 0; i < GetShownCellCount(); ++i) {
        const wxRect rect = GetCellRect(i);
        if (rect.Contains(local)) {
            found = i;
            cell = rect;
        }
    }
    return found;
}

bool CtrlImage::StepZoom(int steps, const wxPoint& position) {
    if (m_Toolbar == nullptr)
        return false;
    CtrlZoom* zoom = nullptr;
    for (CtrlFrame* child : static_cast<CtrlToolBox*>(m_Toolbar)->AllTools())
        if ((zoom = dynamic_cast<CtrlZoom*>(child)) != nullptr)
            break;
    if (zoom == nullptr)
        return false;
    const double current = m_ImageFrame->GetZoom();
    const std::set<double> table = m_ImageFrame->GetZoomTable();
    if (table.empty())
        return false;
    // A zoom that is not a level counts from the first level above it.
    const long at = std::distance(table.begin(), table.lower_bound(current));
    // With levels 0.5, 1, 1.5 and 2 and a zoom of 1.2, the count starts at 1.5, index 2: a step of
    // 1 gives 2 and a step of -1 gives 1.
    const long k = at + steps;
    const long size = static_cast<long>(table.size());
    double next = 0;
    // Results outside the table are held at its nearer end and the user is told; index 0 is
    // handled together with those below it.
    if (k > 0 && k < size) {
        next = *std::next(table.begin(), k);
    } else if (k >= size) {
        next = *table.rbegin();
        ShowUserMessage("Max zoom value reached!");
    } else {
        next = *table.begin();
        ShowUserMessage("Min zoom value reached!");
    }
    zoom->SetValue(next);
    const wxRealPoint documentPoint(position.x / m_ScaleX, position.y / m_ScaleY);
    wxRect cell;
    if (HitCell(documentPoint, cell) < 0)
        return false;
    const wxRect frame = m_ImageFrame->GetRect();
    // The last two arguments are the pointer's place inside the cell, found with the layout before
    // the zoom changes. A point at x 130, with the frame at 10 and the cell at 100, gives 20.
    m_ImageFrame->SetZoom(next == 1.0 ? TrueSizeMode : UserDefinedMode, next,
                          documentPoint.x - frame.x - cell.x, documentPoint.y - frame.y - cell.y);
    return true;
}

bool CtrlImage::OpenMagnifier(int index) {
    if (!m_ImageFrame->IsModeEditable())
        return false;
    const std::shared_ptr<ImageContainer> container = m_ImageFrame->GetImageContainer();
    if (container == nullptr || index < 0 || index >= container->GetFrameCount())
        return false;
    auto dialogs = Services::ControlDialogs().Acquire();
    if (!dialogs)
        return false;
    // The dialog is given the live frame, so what Cancel must bring back is noted first. The image
    // info is a copy; a reference would follow the changes.
    const int scaleMode = m_ImageFrame->GetScaleMode();
    const double zoom = m_ImageFrame->GetZoom();
    const double storedZoom = m_ImageFrame->GetStoredZoom();
    const ImageDataInfo saved = container->GetFrame(index)->GetInfo();
    std::unique_ptr<IImageMagnifier> magnifier =
        dialogs->MakeImageMagnifier(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr,
                                    wxGetTranslation("Image Magnifier Tool"), "ImageMagnifier");
    if (magnifier == nullptr)
        return false;
    magnifier->SetImage(m_ImageFrame, index);
    if (magnifier->ShowModal() == DialogOk) {
        const ImageDataInfo& chosen = container->GetFrame(index)->GetInfo();
        // Copied out before the loop, which also writes to the image they are read from.
        const double x = chosen.m_ViewOriginX, y = chosen.m_ViewOriginY;
        for (int i = 0; i < container->GetFrameCount(); ++i)
            container->SetFrameOrigin(i, x, y);
        BuildToolbar();
    } else {
        // Any answer but OK brings back the zoom, the levels and the window, and gives the images
        // the origin saved from the chosen one. The method still returns true, which tells that
        // the dialog was shown.
        m_ImageFrame->SetZoom(scaleMode, zoom, 0, 0);
        for (int i = 0; i < container->GetFrameCount(); ++i)
            container->SetFrameOrigin(i, saved.m_ViewOriginX, saved.m_ViewOriginY);
        m_ImageFrame->BuildZoomLevels(storedZoom);
        container->SetWindow(-1, saved.m_WindowTool.GetCenter(), saved.m_WindowTool.GetWidth());
        m_ImageFrame->Touch();
    }
    return true;
}

void CtrlImage::UpdateLogoButton() {
    if (m_LogoButton == nullptr)
        return;
    if (m_ImageFrame->GetState() != 0) {
        // Unlinking does not delete the button; m_LogoButton keeps it for a return to state 0.
        Unlink(m_LogoButton);
        Touch();
    } else if (!HasChild(m_LogoButton)) {
        AppendChild(m_LogoButton);
    }
}

void CtrlImage::UpdateTypeList() {
    if (m_Toolbar == nullptr || m_TypeList == nullptr)
        return;
    if (m_ImageFrame->GetState() == 0) {
        if (!static_cast<CtrlToolBox*>(m_Toolbar)->Contains(m_TypeList))
            static_cast<CtrlToolBox*>(m_Toolbar)->AddTool(m_TypeList);
    } else {
        m_Toolbar->Unlink(m_TypeList);
        m_Toolbar->Touch();
    }
}

void CtrlImage::UpdateLayerLists() {
    if (m_Toolbar == nullptr)
        return;
    auto* toolbox = static_cast<CtrlToolBox*>(m_Toolbar);
    CtrlList* shown = m_ImageFrame->GetState() == 0 ? m_LayersList : m_OverlaysList;
    CtrlList* hidden = shown == m_LayersList ? m_OverlaysList : m_LayersList;
    // Checked first, so that repeated updates do not add the same list twice.
    if (shown != nullptr && !toolbox->Contains(shown))
        toolbox->AddTool(shown);
    if (hidden != nullptr)
        toolbox->Unlink(hidden);
    toolbox->Touch();
}

void CtrlImage::SelectImagesFrom(const std::shared_ptr<ImageContainer>& container) {
    std::vector<int> selection;
    if (auto dialogs = Services::ControlDialogs().Acquire()) {
        std::unique_ptr<IImagesSelector> selector = dialogs->MakeImagesSelector(
            wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, container, "Image Selector",
            wxDefaultPosition, wxSize(300, 300), "ImagesSelector");
        if (selector != nullptr) {
            selector->Prepare();
            selection = RunImagesSelector(m_ImageFrame, *selector, false);
        }
    }
    // Empty when there is no dialog service, no selector or no choice. The frame then keeps its
    // present container.
    if (selection.empty()) {
        LogError("No Images selected");
        return;
    }
    // A single image turns the fixed grid off before the container and the selection are handed to
    // the frame.
    if (selection.size() == 1)
        m_ImageFrame->SetFixedGrid(false);
    m_ImageFrame->SetImageContainer(container, selection);
}

} // namespace FcLib
