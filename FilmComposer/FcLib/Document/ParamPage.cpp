/*
 * Arranges the frames of a page for editing and returns them to a flat list afterwards. SetState
 * leads to LayoutForEdit, which sorts the frames into fixed header, cells and fixed footer, wraps
 * the fixed ones in band containers and hands cells and bands to a Quib::ItemManager. Layout calls
 * such as Dispatch, SplitItem and SetRect then go through that manager, while CreateItem and
 * RemoveItem add and delete the frames behind its items. A created cell waits in m_PendingFrame
 * until AnnounceNewFrame tells the watchers. The manager refers to the page's frames, so it has to
 * go before the bands are dissolved.
 */
#include "FcLib/Document/ParamPage.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <vector>

#include <wx/artprov.h>

#include "FcLib/Data/FCException.h"
#include "FcLib/Document/ChangeQueue.h"
#include "FcLib/Document/IDelete.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Layout/ItemManager.h"
#include "TraceLog/TraceLogFormatter.h"
#include "VisuCore/PageLayout/QuibException.h"

namespace FcLib {

namespace {

// Taken off each side, so a page 200 wide keeps 190 for its content. LayoutForEdit and SetRect
// both use it and so agree on the usable area.
constexpr int PageMargin = 5;
// The index of image cells made by the layout editor.
constexpr int NewCellIndex = 2;

// The header and footer containers are the page's plain frames.
bool IsPlainFrame(const ParameterFrame* frame) {
    // typeid asks for the exact class; a dynamic_cast would also accept the text and image frames
    // derived from it. The null test comes first because typeid of a dereferenced null pointer
    // throws.
    return frame != nullptr && typeid(*frame) == typeid(ParameterFrame);
}

// Text frames and frames holding their own picture keep their place; the other image frames are the
// cells the layout editor shares out.
bool IsFixedFrame(const ParameterFrame* frame) {
    if (dynamic_cast<const ParameterFrameText*>(frame) != nullptr)
        return true;
    const auto* image = dynamic_cast<const ParameterFrameImage*>(frame);
    return image != nullptr && image->IsEmbeddedImage();
}

[[noreturn]] void TemplateError() {
    throw FCException("Error encoutered during template parsing");
}

// The area less the parts of it the fixed frame covers, cut along the side nearer the frame.
wxRect CutAround(wxRect area, const wxRect& fixed) {
    if (!area.Intersects(fixed))
        return area;
    const int areaMiddle = area.y + area.height / 2;
    const int fixedMiddle = fixed.y + fixed.height / 2;
    // GetBottom is the last row inside a rectangle, hence the ones added. An area from 10 to 109
    // and a frame from 0 to 19 have their middles at 60 and 10, so the area then starts at 20 with
    // height 109 - 20 + 1 = 90.
    if (fixedMiddle < areaMiddle) {
        const int bottom = area.GetBottom();
        area.y = fixed.GetBottom() + 1;
        area.height = std::max(0, bottom - area.y + 1);
    } else {
        // A frame from 95 on leaves the same area a height of 95 - 10 = 85. Equal middles are
        // handled here too, and a frame starting above the area leaves height 0, not a negative
        // one.
        area.height = std::max(0, fixed.y - area.y);
    }
    return area;
}

} // namespace

ParameterPage::ParameterPage(DeleterOwner<ParameterFrame>* parent, DataObjectPool* pool)
    : ParameterFrame(parent), m_Pool(pool) {}

ParameterPage::ParameterPage(const TiXmlElement* node, DataObjectPool* pool,
                             DeleterOwner<ParameterFrame>* parent)
    : ParameterPage(parent, pool) {
    if (node == nullptr)
        return;
    ReadFrameAttributes(node, wxSize(0, 0));
    ReadChildFrames(node, this, pool);
}

ParameterPage::~ParameterPage() {
    // The decorators refer to the cells, which go with the frame part.
    m_ItemManager.reset();
}

void ParameterPage::Accept(ParamProcessor& processor) {
    processor.VisitPage(this);
}

// The child with the most pages decides, and a page without children still counts as one.
int ParameterPage::GetPageCount() {
    int pages = 1;
    for (ParameterFrame* child : m_Children)
        if (child != nullptr)
            pages = std::max(pages, child->GetPageCount());
    return pages;
}

void ParameterPage::SetState(int state) {
    if (state < 0)
        return;
    if (state == 0 || state == 1) {
        // Going from one editing state to the other first dissolves the bands: LayoutForEdit looks
        // only at the page's direct text and image children and would not find those inside a
        // container.
        if (m_State != StateNotEdited)
            ResetState();
        m_State = state;
        LayoutForEdit(state);
        ParameterFrame::SetState(state);
    } else if (state == StateNotEdited) {
        ResetState();
    }
}

void ParameterPage::ResetState() {
    // The manager was given the bands as items, so it is dropped before they are deleted.
    m_ItemManager.reset();
    // The containers are listed first because the loop below appends to and unlinks from
    // m_Children, which would upset a loop running over it.
    std::vector<ParameterFrame*> containers;
    for (ParameterFrame* child : m_Children)
        if (IsPlainFrame(child))
            containers.push_back(child);
    for (ParameterFrame* container : containers) {
        // Works on a copy, so that moving the frames cannot disturb the iteration; they are handed
        // to the page before their container is deleted.
        for (ParameterFrame* frame : std::vector<ParameterFrame*>(container->GetChildren())) {
            frame->SetParent(this);
            AppendChild(frame);
            PostChildAdded(this, frame);
        }
        Unlink(container);
        delete container;
    }
    // Both pointers may refer to containers deleted just now.
    m_Header = m_Footer = nullptr;
    ParameterFrame::ResetState();
    ForEachWatcher([](IDelete& watcher) { watcher.Refresh(); });
}

void ParameterPage::LayoutForEdit(int state) {
    // 1-2. The image and text frames by line, top to bottom; a line is all fixed or all cells.
    std::map<int, std::vector<ParameterFrame*>> lines;
    for (ParameterFrame* child : m_Children) {
        if (dynamic_cast<ParameterFrameText*>(child) == nullptr &&
            dynamic_cast<ParameterFrameImage*>(child) == nullptr)
            continue;
        // Only an identical y makes a line: frames at 50 and 51 are two lines. Comparing a
        // newcomer with the first frame is enough, since the others passed the same test on
        // entering.
        std::vector<ParameterFrame*>& line = lines[child->GetRect().y];
        if (!line.empty() && IsFixedFrame(line.front()) != IsFixedFrame(child)) {
            static const char* text = "Editable and non-editable control on the same line";
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("%s", text);
            throw FCException(text);
        }
        line.push_back(child);
    }
    // 3. A header of fixed lines, one run of cell lines, a footer of fixed lines.
    enum { InHeader, InBody, InFooter } part = InHeader;
    std::vector<ParameterFrame*> header, body, footer, fixed;
    for (const auto& [top, line] : lines)
        for (ParameterFrame* frame : line) {
            const bool isFixed = IsFixedFrame(frame);
            if (isFixed)
                fixed.push_back(frame);
            // The part only moves forward. Lines that are fixed, cells, cells, fixed give one
            // header line, two of body and one of footer; a further cell line after that is an
            // error.
            if (part == InHeader) {
                (isFixed ? header : body).push_back(frame);
                if (!isFixed)
                    part = InBody;
            } else if (part == InBody) {
                (isFixed ? footer : body).push_back(frame);
                if (isFixed)
                    part = InFooter;
            } else if (isFixed) {
                footer.push_back(frame);
            } else {
                TemplateError();
            }
        }
    // Still being in the header means that no cell was found, so there is nothing to share out.
    if (part == InHeader)
        TemplateError();

    // 4-5. The cells' area within the margins, clear of the fixed frames.
    const wxRect inner = wxRect(m_Rect).Deflate(PageMargin);
    wxRect area;
    for (const ParameterFrame* frame : body)
        area = area.IsEmpty() ? frame->GetRect() : area.Union(frame->GetRect());
    area = area.Intersect(inner);
    for (const ParameterFrame* frame : fixed)
        area = CutAround(area, frame->GetRect());

    // 6-7. Each cell clipped to the area.
    Quib::ItemList cells;
    for (ParameterFrame* frame : body) {
        frame->SetRect(frame->GetRect().Intersect(area));
        frame->SetState(state);
        cells.push_back(frame);
    }
    // Has to be set before the bands are made: MakeBand compares each band with it and then
    // extends it.
    m_ClientRect = area;

    // 8. The bands above and below the cells, as wide as they.
    const wxRect headerBand(area.x, inner.y, area.width, area.y - inner.y);
    const wxRect footerBand(area.x, area.GetBottom() + 1, area.width, inner.GetBottom() - area.GetBottom());
    for (const auto& [band, frames] :
         {std::make_pair(headerBand, header), std::make_pair(footerBand, footer)})
        if (ParameterFrame* container = MakeBand(band, frames, state))
            cells.push_back(container);

    // 9.
    m_ItemManager.reset();
    m_ItemManager = std::make_unique<Quib::ItemManager>(this, cells);
}

// Gathers the frames lying wholly within the band into a new container. If there are none or the
// band is empty, it returns null and makes no container; a frame reaching over the band's edge
// stays a direct child of the page.
ParameterFrame* ParameterPage::MakeBand(const wxRect& band, const std::vector<ParameterFrame*>& frames,
                                        int state) {
    std::vector<ParameterFrame*> inside;
    for (ParameterFrame* frame : frames)
        if (band.Contains(frame->GetRect()))
            inside.push_back(frame);
    if (inside.empty() || band.IsEmpty())
        return nullptr;
    auto* container = new ParameterFrame(this);
    container->SetRectFields(band.x, band.y, band.width, band.height);
    for (ParameterFrame* frame : inside) {
        frame->SetParent(container);
        container->AppendChild(frame);
    }
    // The side is told by the middles: for cells from 40 to 199 the middle is 120, so a band from
    // 5 to 39 with middle 22 is the header and one from 200 to 294 with middle 247 the footer.
    const int middle = band.y + band.height / 2;
    const int clientMiddle = m_ClientRect.y + m_ClientRect.height / 2;
    (middle < clientMiddle ? m_Header : m_Footer) = container;
    container->SetBackgroundColour(m_BackgroundColour);
    AppendChild(container);
    PostChildAdded(this, container);
    container->SetState(state);
    m_ClientRect = m_ClientRect.Union(band);
    return container;
}

// The page takes the new rectangle only if there is an item manager and its SetArea returns true;
// Rotate reads the outcome from m_Rect.
void ParameterPage::SetRect(const wxRect& rect) {
    m_ClientRect = wxRect(rect).Deflate(PageMargin);
    if (m_ItemManager != nullptr && m_ItemManager->SetArea(m_ClientRect))
        SetRectFields(rect.x, rect.y, rect.width, rect.height);
    Touch();
}

int ParameterPage::Dispatch(int kind, Quib::PanelDecorator* decorator, Quib::ItemRect* item) {
    return m_ItemManager != nullptr ? m_ItemManager->OnDecoratorEvent(kind, decorator, item) : 0;
}

wxImage ParameterPage::GetImage(int kind, int direction) {
    // Without the film composer's art (not pushed) the handles go without a picture.
    const auto art = [](const char* id) {
        const wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER);
        return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    };
    // The resize and delete handles point right; the other sides are turned or mirrored from it.
    const auto bySide = [direction](wxImage image) {
        // An invalid image is passed on as it is, since turning or mirroring needs pixel data.
        if (!image.IsOk())
            return image;
        switch (direction) {
        case 16:
            return image.Rotate90(false).Mirror(true);
        case 32:
            return image.Rotate90(false);
        case 64:
            return image.Mirror(false);
        default:
            return image;
        }
    };
    switch (kind) {
    case ResizeArrow:
        return bySide(art("wxART_RESIZEARROW"));
    case MergeArrow: {
        // One picture serves 16 and 64 and the other the remaining directions; for 64 and 128 it
        // is also turned a quarter clockwise.
        wxImage image = art(direction == 16 || direction == 64 ? "wxART_FUSION_LEFT" : "wxART_FUSION_RIGHT");
        return image.IsOk() && (direction == 64 || direction == 128) ? image.Rotate90(true) : image;
    }
    case DeleteIcon:
        return bySide(art("wxART_DELETE_ITEM"));
    default:
        // An unknown kind is an error, unlike art that cannot be found, which yields an invalid
        // image.
        throw Quib::Exception("No such icon");
    }
}

// The new cell takes over the page's state and background and joins its children, but the watchers
// are not told yet. It is noted in m_PendingFrame for AnnounceNewFrame.
Quib::ItemRect* ParameterPage::CreateItem(const wxPoint& position, const wxSize& size,
                                          const wxSize& referenceSize) {
    auto* frame =
        new ParameterFrameImage(position, size, referenceSize, m_Pool, this, ParameterFrameImage::ScaleFit);
    frame->SetState(m_State);
    frame->SetIndex(NewCellIndex);
    frame->SetBackgroundColour(m_BackgroundColour);
    AppendChild(frame);
    m_PendingFrame = frame;
    return frame;
}

ParameterFrame* ParameterPage::ChildOf(Quib::ItemRect* item) const {
    // Both sides are compared as ItemRect pointers, because the address of that base may differ
    // from the frame's own. Only direct children are found, not frames inside a band.
    for (ParameterFrame* child : m_Children)
        if (static_cast<Quib::ItemRect*>(child) == item)
            return child;
    return nullptr;
}

void ParameterPage::RemoveItem(Quib::ItemRect* item) {
    ParameterFrame* child = ChildOf(item);
    if (child == nullptr)
        return;
    // The frame leaves the list and every pointer to it held here is cleared before the delete;
    // otherwise AnnounceNewFrame, for one, could pass a deleted frame to the watchers.
    Unlink(child);
    if (child == m_Header)
        m_Header = nullptr;
    if (child == m_Footer)
        m_Footer = nullptr;
    if (child == m_PendingFrame)
        m_PendingFrame = nullptr;
    delete child;
    if (m_Parent != nullptr)
        m_Parent->OnChildChanged(this);
}

bool ParameterPage::CanRemove(Quib::ItemRect* item) {
    // The null test matters because an absent band is a null pointer too and would equal a null
    // item.
    const bool isContainer = item != nullptr && (item == static_cast<Quib::ItemRect*>(m_Header) ||
                                                 item == static_cast<Quib::ItemRect*>(m_Footer));
    if ((m_State == 1 || m_State == StateNotEdited) && isContainer)
        return false;
    // At most two children are bands, so with four or more at least two others exist and one can
    // go.
    if (m_Children.size() > 3)
        return true;
    std::vector<ParameterFrame*> others;
    for (ParameterFrame* child : m_Children)
        if (child != m_Header && child != m_Footer)
            others.push_back(child);
    // The last frame besides the bands has to stay: with header, footer and one cell that cell is
    // refused, while with a header and two cells either cell may go.
    return !(others.size() == 1 && static_cast<Quib::ItemRect*>(others.front()) == item);
}

void ParameterPage::Refresh() {
    ForEachWatcher([](IDelete& watcher) { watcher.Refresh(); });
}

int ParameterPage::OnLayoutChanged() {
    // The views are reset before the announcement, so the watchers receive a new cell with its
    // start view already reset; SplitItem keeps the same order.
    ResetViews();
    AnnounceNewFrame();
    return 0;
}

bool ParameterPage::RemovePage() {
    auto* root = dynamic_cast<ParameterRoot*>(m_Parent);
    // The root deletes this page: nothing may follow.
    return root != nullptr && root->RemovePage(this);
}

// Swaps width and height about the same top left corner, 210 by 297 becoming 297 by 210. The
// result is false if SetRect did not take the new shape; a square page gives true in either case.
bool ParameterPage::Rotate() {
    const wxRect turned(m_Rect.x, m_Rect.y, m_Rect.height, m_Rect.width);
    SetRect(turned);
    return m_Rect == turned;
}

void ParameterPage::SplitItem(int kind, Quib::ItemRect* cell) {
    if (m_ItemManager != nullptr)
        m_ItemManager->Split(kind, cell);
    ResetViews();
    AnnounceNewFrame();
}

void ParameterPage::ClearLayoutItems() {
    if (m_ItemManager != nullptr)
        m_ItemManager->Reset();
    AnnounceNewFrame();
}

void ParameterPage::SetSplitMode(int mode) {
    if (m_ItemManager == nullptr)
        return;
    m_ItemManager->SetSplitKind(mode);
    m_ItemManager->UpdateDecorators();
}

void ParameterPage::AnnounceNewFrame() {
    ParameterFrame* frame = m_PendingFrame;
    // Cleared before the watchers run, so that a call coming back here from one of them does not
    // announce the frame twice.
    m_PendingFrame = nullptr;
    if (frame != nullptr)
        ForEachWatcher([frame](IDelete& watcher) { watcher.OnChildAdded(frame); });
}

void ParameterPage::ResetViews() {
    // Iterates over a copy, so a change to the child list during SetStartView cannot invalidate
    // the loop. Frames inside the bands are not reached.
    for (ParameterFrame* child : std::vector<ParameterFrame*>(m_Children))
        if (auto* image = dynamic_cast<ParameterFrameImage*>(child))
            image->SetStartView(-1, -1);
}

} // namespace FcLib
