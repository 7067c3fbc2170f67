/*
 * Lays out the images of one container as a grid of cells in a document frame and keeps zoom, view
 * origins, zoom levels and overlays in step with it. Relayout does this in a fixed order, each
 * step reading what the one before it wrote; SetStartView runs it and then tells the watchers and
 * the parent. Child frames, meaning the footer band and the text lines, take their room from the
 * image area, so a change to them needs a new layout. Rectangles are whole numbers, while view
 * origins are kept as fractions of the image's shown size.
 */
#include "FcLib/Document/ParamImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "FcLib/Data/FCException.h"
#include "FcLib/Data/FcImageType.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include <tinyxml.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Document/IDelete.h"
#include "ImageBridge/WxImageConversion.h"

#include "FcLib/Document/ChangeQueue.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/ParamWalker.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

// The file path of a template frame that names no file; never loaded.
const wxString DefaultImagePath = "DefaultImage.jpg";

// A gap of the free space left by `count` cells, shared among the places before, between and after
// them, computed in single precision and cut toward zero.
int Gap(int freeSpace, int count) {
    // With 10 free and 3 cells there are 4 places, so 2.5 each, cut to 2; the remainder stays
    // unused at the end. The count must not be -1, which would make the divisor zero.
    return static_cast<int>(static_cast<float>(static_cast<double>(freeSpace) / (count + 1)));
}

} // namespace

// A name without an entry of its own follows "Default", and is visible when that is missing too.
// With Default set to false, an unknown name is therefore hidden.
bool GroupVisibility(const LayerVisibility& groups, const std::string& name) {
    auto found = groups.find(name);
    if (found != groups.end())
        return found->second;
    found = groups.find("Default");
    return found != groups.end() ? found->second : true;
}

// An entry already present wins: the key passed in is then ignored and the group visibility is not
// looked up again. A later change of a group thus reaches a known layer through
// SetLayerEntryVisibility or after the table was cleared, not through this call. The result is a
// copy.
OverlayEntry GetOrAddLayerEntry(OverlayTable& entries, const std::string& name, int layerKey,
                                const LayerVisibility& groups) {
    const auto found = entries.find(name);
    if (found != entries.end())
        return found->second;
    const OverlayEntry entry{layerKey, GroupVisibility(groups, name)};
    entries.emplace(name, entry);
    return entry;
}

// Stops at the first entry with the key, so keys are expected to be unique within a table. An
// unknown key changes nothing.
void SetLayerEntryVisibility(OverlayTable& entries, int layerKey, bool visible) {
    for (auto& entry : entries)
        if (entry.second.id == layerKey) {
            entry.second.shown = visible;
            return;
        }
}

// True means that the state really changed, so a caller can skip further work on false, which
// covers both an unknown layer and one that already has the wanted state. An image index outside
// the tables throws std::out_of_range.
bool SetImageLayerVisibility(CellOverlays& tables, int image, int layerKey, bool visible) {
    if (image < 0)
        throw std::out_of_range("SetImageLayerVisibility");
    auto& table = tables.at(static_cast<size_t>(image));
    const auto found = table.find(layerKey);
    if (found == table.end() || found->second.shown == visible)
        return false;
    found->second.shown = visible;
    return true;
}

// Of several frames with the same top, emplace keeps the one indexed first.
void IndexFrameByTop(ParameterFrame* frame, std::map<int, ParameterFrame*>& index) {
    if (frame != nullptr)
        index.emplace(frame->GetRect().GetTop(), frame);
}

// Positions are cut toward zero and sizes rounded down, so a scaled cell does not grow: at 0.5 a
// width of 5 becomes 2, and an x of -5 becomes -2.
wxRect ScaleRect(const wxRect& rect, double scaleX, double scaleY) {
    return wxRect(static_cast<int>(rect.x * scaleX), static_cast<int>(rect.y * scaleY),
                  static_cast<int>(std::floor(rect.width * scaleX)),
                  static_cast<int>(std::floor(rect.height * scaleY)));
}

void ParameterFrameImage::Accept(ParamProcessor& processor) {
    processor.VisitImage(this);
}

ParameterFrameImage::ParameterFrameImage(DeleterOwner<ParameterFrame>* parent) : ParameterFrame(parent) {
    SetDefaultLayerVisibility();
}

ParameterFrameImage::ParameterFrameImage(const wxPoint& position, const wxSize& size,
                                         const wxSize& /*pageSize*/, DataObjectPool* pool,
                                         DeleterOwner<ParameterFrame>* parent, int scaleMode)
    : ParameterFrame(parent) {
    m_ScaleMode = scaleMode;
    m_MultiFrameRequest = true;
    // The rectangle must be set before the first Relayout, which derives the cell sizes from it.
    SetRectFields(position.x, position.y, size.x, size.y);
    if (pool != nullptr)
        m_Container = pool->GetImage(m_ImageType, true);
    Relayout(-1, -1);
    SetRect(m_Rect);
    SetDefaultLayerVisibility();
}

ParameterFrameImage::ParameterFrameImage(const TiXmlElement* node, DataObjectPool* pool,
                                         DeleterOwner<ParameterFrame>* parent, const wxSize& /*parentSize*/,
                                         bool multiFrameRequest)
    : ParameterFrame(parent) {
    m_MultiFrameRequest = multiFrameRequest;
    // Comes before the pool is asked below, because it reads the image type and may already supply
    // the container; the pool's image is the substitute when it did not.
    ReadImageProp(node, pool);
    if (m_Container == nullptr && pool != nullptr)
        m_Container = pool->GetImage(m_ImageType, m_MultiFrameRequest);
    Relayout(-1, -1);
    // The children are read before SetRect, so that the layout it runs leaves out the room they
    // take and a single child is fitted to the frame's width.
    ReadChildFrames(node, this, pool);
    SetRect(m_Rect);
    SetDefaultLayerVisibility();
}

ParameterFrameImage::~ParameterFrameImage() {
    m_ZoomTable.clear();
    m_Container.reset();
}

namespace {

// The path as given when a file lies there, else only its file name.
wxString ExistingOrFileName(const char* value) {
    const wxFileName name(wxString::FromUTF8(value));
    if (wxFileExists(name.GetFullPath()))
        return name.GetFullPath();
    return name.GetFullName();
}

// Reads "3,,7x, 5" as 3, 7, 5: strtol skips leading blanks and stops at the first character that
// is no digit, and a token without a number is dropped. Empty text gives an empty selection, since
// the single empty token adds nothing.
std::vector<int> SelectionList(const char* value) {
    std::vector<int> selection;
    const std::string text(value);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string token = text.substr(start, comma - start);
        char* end = nullptr;
        const long number = std::strtol(token.c_str(), &end, 10);
        if (end != token.c_str())
            selection.push_back(static_cast<int>(number));
        start = comma + 1;
    }
    return selection;
}

} // namespace

// Returns false without a node or without its ImageProp element; in the second case the frame's
// general attributes have been read all the same. A picture embedded in the element takes
// precedence over the file path.
bool ParameterFrameImage::ReadImageProp(const TiXmlElement* node, DataObjectPool* pool) {
    if (node == nullptr)
        return false;
    ReadFrameAttributes(node, wxSize(0, 0));
    const TiXmlElement* prop = node->FirstChildElement("ImageProp");
    if (prop == nullptr)
        return false;
    m_FilePath = DefaultImagePath;
    double zoom = 1.0;
    if (const char* value = prop->Attribute("zoom"))
        zoom = wxString::FromUTF8(value).ToCDouble(&zoom) ? zoom : 1.0;
    if (zoom != 1.0)
        m_StoredZoom = zoom;
    ApplyZoom(zoom);
    int columns = 0, rows = 0;
    std::vector<int> selection;
    // The loop only collects, because attributes may come in any order, while loading needs the
    // image type, the picture's path and the overlay's path together. Names and words are compared
    // without regard to case, and an unknown scale word means fit.
    for (const TiXmlAttribute* attribute = prop->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        const char* name = attribute->Name();
        const char* value = attribute->Value();
        if (SameWordIgnoringCase(name, "nb_col"))
            columns = std::atoi(value);
        else if (SameWordIgnoringCase(name, "nb_row"))
            rows = std::atoi(value);
        else if (SameWordIgnoringCase(name, "selection"))
            selection = SelectionList(value);
        else if (SameWordIgnoringCase(name, "scale"))
            m_ScaleMode = SameWordIgnoringCase(value, "userdefined") ? ScaleUserDefined
                          : SameWordIgnoringCase(value, "trueSize")  ? ScaleTrueSize
                                                                     : ScaleFit;
        else if (SameWordIgnoringCase(name, "VerticalAlignment"))
            m_VerticalAlignment = SameWordIgnoringCase(value, "Top")      ? Top
                                  : SameWordIgnoringCase(value, "Bottom") ? Bottom
                                                                          : Center;
        else if (SameWordIgnoringCase(name, "HorizontalAlignment"))
            m_HorizontalAlignment = SameWordIgnoringCase(value, "Left")    ? Left
                                    : SameWordIgnoringCase(value, "Right") ? Right
                                                                           : Center;
        else if (SameWordIgnoringCase(name, "filePath"))
            m_FilePath = ExistingOrFileName(value);
        else if (SameWordIgnoringCase(name, "overlaypath"))
            m_OverlayPath = ExistingOrFileName(value);
        else if (SameWordIgnoringCase(name, "imagetype"))
            SetImageTypeName(wxString::FromUTF8(value));
    }
    ReadLayerVisibility(node->FirstChildElement("Layers"));
    std::shared_ptr<NxImage> embedded;
    if (const TiXmlElement* data = prop->FirstChildElement("ObjectData"))
        embedded = DataObjectPool::DecodeObjectDataImage(data);
    // An embedded picture has no physical size of its own. A spacing of 1 makes one pixel one unit
    // of length at zoom 1, and m_PixelSpacingKnown records that this is an assumption.
    if (embedded != nullptr) {
        ImageDataInfo info;
        info.m_Zoom = 1.0;
        info.m_ViewOriginX = info.m_ViewOriginY = 0.0;
        info.m_PixelSpacingX = info.m_PixelSpacingY = 1.0;
        info.m_PixelSpacingKnown = false;
        m_Container = std::make_shared<ImageContainer>(std::make_shared<ImageData>(embedded, nullptr, info));
        m_EmbeddedImage = true;
    } else if (m_FilePath != DefaultImagePath && pool != nullptr) {
        m_Container = pool->GetOrLoadImage(m_ImageType, m_FilePath, m_OverlayPath);
        // The selection can be applied only now, since it orders the frames of the container just
        // loaded.
        if (!selection.empty())
            SetSelection(selection);
    }
    // Both numbers are needed for a fixed grid. With nb_col 3 and no nb_row the grid stays
    // automatic, and LayoutGrid chooses columns and rows by the scale mode.
    m_FixedGrid = columns != 0 && rows != 0;
    if (m_FixedGrid) {
        m_Columns = columns;
        m_Rows = rows;
    }
    return true;
}

// Reloads into the existing container; without one even the paths are not recorded. The overlay
// table is cleared because its entries describe the layers of the previous overlay, and the view
// returns to the place the alignments give.
void ParameterFrameImage::SetImage(const wxString& path, const wxString& overlayPath,
                                   const std::vector<int>& selection) {
    if (m_Container == nullptr)
        return;
    m_Container->Reload(path, overlayPath, 0, selection);
    m_FilePath = path;
    m_OverlayPath = overlayPath;
    m_OverlayTable.clear();
    m_ImageVisible = true;
    SetStartView(-1, -1);
}

void ParameterFrameImage::ReloadOverlays() {
    if (m_Container == nullptr)
        return;
    m_Container->LoadOverlays(GetContainerOverlayPath());
    m_OverlayTable.clear();
    m_ImageVisible = true;
    SetStartView(-1, -1);
}

wxString ParameterFrameImage::GetContainerOverlayPath() const {
    return m_Container != nullptr ? m_Container->GetOverlayPath() : wxString();
}

// Answers for embedded pictures alone; a frame whose image came from a file gets false, as does an
// index out of range or a picture that cannot be converted.
bool ParameterFrameImage::EncodeEmbeddedImage(int image, std::string& text) const {
    if (!m_EmbeddedImage || m_Container == nullptr || image < 0 || image >= m_Container->GetFrameCount())
        return false;
    const std::shared_ptr<ImageData> frame = m_Container->GetFrame(image);
    const std::shared_ptr<NxImage> picture = frame != nullptr ? frame->GetImage() : nullptr;
    wxImage converted;
    if (picture == nullptr || !VantelGUIFramework::Utils::NxBufferToWxImage(converted, picture.get()) ||
        !converted.IsOk())
        return false;
    return VantelGUIFramework::Utils::WxImageToBase64Jpeg(converted, text);
}

// The two numbers travel inside pointer values, by way of intptr_t so that the widths match.
// Watchers must cast them back and must not dereference them. The page is not passed on.
void ParameterFrameImage::OnDataChanged(int kind, int /*page*/, int value) {
    void* first = reinterpret_cast<void*>(static_cast<intptr_t>(kind));
    void* second = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    ForEachWatcher([first, second](IDelete& watcher) { watcher.OnSubjectNotify2(first, second); });
}

// emplace leaves existing entries alone, so a group that was already switched off stays off when
// this runs at the end of a constructor.
void ParameterFrameImage::SetDefaultLayerVisibility() {
    for (const char* name : {"Rulers", "Orientations", "Default"})
        m_LayerVisibility.emplace(name, true);
}

void ParameterFrameImage::SetLayerGroupVisibility(const std::string& name, bool visible) {
    m_LayerVisibility[name] = visible;
}

bool ParameterFrameImage::IsLayerNameVisible(const std::string& name) const {
    return GroupVisibility(m_LayerVisibility, name);
}

// Neither lays out nor notifies: cells, zoom and origins still belong to the former container
// until SetStartView or SetRect runs. A null container is accepted and leaves the frame without
// images.
void ParameterFrameImage::SetImageContainer(std::shared_ptr<ImageContainer> container,
                                            const std::vector<int>& selection) {
    m_Container = std::move(container);
    if (m_Container != nullptr)
        m_Container->SetFrameOrder(selection);
    m_OverlayTable.clear();
    m_ImageVisible = true;
}

// The first image speaks for all, which holds because ApplyZoom gives every image the same zoom.
// Without an image the answer is 1, so callers can divide by it or multiply with it.
double ParameterFrameImage::GetZoom() const {
    if (m_Container == nullptr || m_Container->GetFrameCount() < 1)
        return 1.0;
    const std::shared_ptr<ImageData> first = m_Container->GetFrame(0);
    return first != nullptr ? first->GetInfo().m_Zoom : 1.0;
}

void ParameterFrameImage::ApplyZoom(double zoom) {
    if (m_Container == nullptr) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
            "%s", "SetZoom called on a ParamImage with an empty image");
        return;
    }
    for (int i = 0; i < m_Container->GetSourceFrameCount(); ++i)
        if (const std::shared_ptr<ImageData> frame = m_Container->GetFrameAt(i))
            frame->SetZoom(zoom);
}

// The zoom at which the image fills its cell as far as its proportions allow. An image of 1000
// pixels at a spacing of 0.2 is 200 wide at zoom 1; when the fitted width is 100 the result is
// 0.5. LayoutGrid must have set the cell size before.
double ParameterFrameImage::GetFitZoom(int image) const {
    if (m_Container == nullptr || image < 0 || image >= m_Container->GetFrameCount())
        return 1.0;
    const std::shared_ptr<ImageData> frame = m_Container->GetFrame(image);
    if (frame == nullptr || frame->GetImage() == nullptr)
        return 1.0;
    const double pixelWidth = frame->GetImage()->width;
    const double pixelHeight = frame->GetImage()->height;
    const double spacing = frame->GetInfo().m_PixelSpacingX;
    // Written as negated comparisons so that a NaN spacing also ends here instead of spreading
    // into the zoom.
    if (!(pixelWidth * spacing > 0.0) || !(pixelHeight > 0.0))
        return 1.0;
    double fittedWidth = 0.0;
    double fittedHeight = 0.0;
    FitKeepingAspect(pixelWidth, pixelHeight, m_CellWidth, m_CellHeight, fittedWidth, fittedHeight);
    return fittedWidth / (pixelWidth * spacing);
}

// Fills the table with 1, the fit zoom, the user's zoom and further steps until it holds ten
// levels, then moves the current zoom onto one of them. Calling it also records the user's zoom,
// which Relayout applies in the user-defined mode.
void ParameterFrameImage::BuildZoomLevels(double userZoom) {
    // Taken before the table is cleared. The cut to whole numbers turns a level below 1 into 0,
    // which stands for no previous level.
    const int previousSmallest = m_ZoomTable.empty() ? 0 : static_cast<int>(*m_ZoomTable.begin());
    const int previousLargest = m_ZoomTable.empty() ? 0 : static_cast<int>(*m_ZoomTable.rbegin());
    m_ZoomTable.clear();

    m_StoredZoom = userZoom;
    const double fit = GetFitZoom(0);
    m_FitZoom = fit;
    // A zoom of 0 or less shows nothing: it is never offered.
    const auto offer = [this](double level) {
        if (level > 0.0 && std::isfinite(level))
            m_ZoomTable.insert(level);
    };
    offer(1.0);
    offer(fit);
    offer(userZoom);

    // With a fit of 1.5 and a user zoom of 1.2 the table starts as 1, 1.2 and 1.5, and the whole
    // numbers 2 to 8 bring it to ten.
    if (fit >= 1.0) {
        for (double level = 2.0; m_ZoomTable.size() <= 9; level += 1.0)
            offer(level);
    } else {
        // Halving from 1 while above the fit zoom, then the whole numbers from 2 upwards.
        double level = 1.0;
        int next = 2;
        while (m_ZoomTable.size() <= 9) {
            if (level > fit) {
                level *= 0.5;
            } else {
                level = next;
                ++next;
            }
            offer(level);
        }
    }

    if (previousSmallest != 0 && previousSmallest <= *m_ZoomTable.begin())
        offer(previousSmallest);
    // Keeps the upper end from shrinking between layouts: if the table reached 12 before and ends
    // at 9 now, 12 is added as an eleventh level.
    if (previousLargest != 0 && previousLargest > *m_ZoomTable.rbegin())
        offer(previousLargest);

    const double zoom = GetZoom();
    if (m_ZoomTable.count(zoom) != 0)
        return;
    // The table cannot be empty here, as 1 was offered above. On a tie the smaller level stays,
    // because the comparison is strict: between 3 and 4, a zoom of 3.5 becomes 3.
    double nearest = *m_ZoomTable.begin();
    for (const double level : m_ZoomTable)
        if (std::abs(level - zoom) < std::abs(nearest - zoom))
            nearest = level;
    ApplyZoom(nearest);
}

// The width is left whole; only height is taken away. In a frame at y 30 and 100 high, a footer at
// 90 with height 10 leaves y 30 and height 90, while the same band at 0 moves the area down to y
// 40. The children's rectangles are joined first, so gaps between them count as taken.
wxRect ParameterFrameImage::GetImageArea() const {
    // The footer band and the legend lines are children; the images get what they leave.
    wxRect taken;
    for (const ParameterFrame* child : m_Children)
        if (child != nullptr)
            taken = taken.IsEmpty() ? child->GetRect() : taken.Union(child->GetRect());
    wxRect area = m_Rect;
    if (taken.IsEmpty())
        return area;
    if (taken.y == 0)
        area.y += taken.height;
    area.height -= taken.height;
    return area;
}

// Calls back once per cell, row by row from the left, with a rectangle relative to the image area
// rather than the page. Nothing is called before a layout has set the columns. A count larger than
// one page simply continues with rows below the area.
void ParameterFrameImage::LayoutCells(const std::function<void(const wxRect& cell, int index)>& callback,
                                      double scale, int count) const {
    if (count < 1 || m_Columns < 1)
        return;
    const wxRect area = GetImageArea();
    // The grid is placed in the image area by the alignments; spread (autoFit) puts the gap before
    // and between the cells instead.
    const wxRect grid = AlignRectInCell(wxRect(0, 0, area.width, area.height),
                                        wxSize(m_Columns * m_CellWidth, m_Rows * m_CellHeight),
                                        m_HorizontalAlignment, m_VerticalAlignment);
    const int rowGap = m_VerticalAlignment == AutoFit ? m_RowGap : 0;
    const int top = m_VerticalAlignment == AutoFit ? 0 : grid.y;
    const int columnGap = m_HorizontalAlignment == AutoFit ? m_ColumnGap : 0;
    const int left = m_HorizontalAlignment == AutoFit ? 0 : grid.x;
    for (int i = 0; i < count; ++i) {
        const int column = i % m_Columns;
        const int row = i / m_Columns;
        // The gap is counted once before the first cell and once between neighbours. With cells 60
        // wide and a gap of 5, column 2 starts at 65 * 2 + 5 = 135.
        const wxRect cell((m_CellWidth + columnGap) * column + left + columnGap,
                          (m_CellHeight + rowGap) * row + top + rowGap, m_CellWidth, m_CellHeight);
        callback(ScaleRect(cell, scale, scale), i);
    }
}

// Sizes the grid so that the largest image fits a cell at the current zoom. For 5 images of at
// most 60 by 40 in an area of 200 by 100, 3 columns fit, 2 rows are needed, and the cells become
// 66 by 50. The result is true when rows had to be cut, so that the images need more than one
// page.
bool ParameterFrameImage::ArrangeTrueSize() {
    const int count = m_Container != nullptr ? m_Container->GetFrameCount() : 0;
    if (count < 1)
        return false;

    double largestWidth = 0.0;
    double largestHeight = 0.0;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<ImageData> frame = m_Container->GetFrame(i);
        if (frame == nullptr || frame->GetImage() == nullptr)
            continue;
        largestWidth = std::max(largestWidth, frame->GetImage()->width * frame->GetInfo().m_PixelSpacingX);
        largestHeight = std::max(largestHeight, frame->GetImage()->height * frame->GetInfo().m_PixelSpacingY);
    }
    const double zoom = GetZoom();
    largestWidth *= zoom;
    largestHeight *= zoom;

    const wxRect area = GetImageArea();
    // When no image has a width, infinity lets the minimum below choose one column per image and
    // avoids a division by zero.
    const double fitting =
        largestWidth > 0.0 ? area.width / largestWidth : std::numeric_limits<double>::infinity();
    int columns = static_cast<int>(std::min(fitting, static_cast<double>(count)));
    int rows = 1;
    double trialHeight = area.height;
    if (columns > 0) {
        rows = static_cast<int>(static_cast<float>(count) / columns) + (count % columns != 0 ? 1 : 0);
        // Used for the height check only when a column fits. If the largest image is wider than
        // the area, the trial height stays that of the area, which gives a single cell per page.
        trialHeight = std::ceil(largestHeight);
    } else {
        columns = 1;
    }

    bool rowsCut = false;
    if (rows * trialHeight > area.height) {
        // Images under a millimetre high count as one, so that the division stays defined.
        const int whole = std::max(1, static_cast<int>(largestHeight));
        // Ten images of 60 by 40 in an area 100 high would need 4 rows, or 160; two rows of 40
        // fit, so six images go on each page.
        rows = std::max(1, area.height / whole);
        rowsCut = true;
    }

    // A single image gets the whole area as its cell, whatever its size, so it can be aligned and
    // moved within all of it.
    if (count == 1) {
        columns = 1;
        rows = 1;
        m_CellWidth = area.width;
        m_CellHeight = area.height;
    } else {
        m_CellWidth = area.width / columns;
        m_CellHeight = area.height / rows;
    }
    m_RowGap = Gap(area.height - rows * m_CellHeight, rows);
    m_ColumnGap = Gap(area.width - columns * m_CellWidth, columns);
    m_Columns = columns;
    m_Rows = rows;
    return rowsCut;
}

wxString ImageTypeName(int code) {
    if (code < 0 || code > FcImageTypes::TmjEarLateralRight)
        return "None";
    return GetImageTypeName(static_cast<FcImageType>(code));
}

// The table is built once from ImageTypeName, so both directions use the same words. Case is
// ignored on both sides, and an unknown word gives code 0. If two codes shared a name, the higher
// one would be found.
int ImageTypeFromName(const wxString& word) {
    static const std::map<wxString, int> codes = [] {
        std::map<wxString, int> map;
        for (int code = 0; code <= FcImageTypes::TmjEarLateralRight; ++code)
            map[ImageTypeName(code).Lower()] = code;
        return map;
    }();
    const auto found = codes.find(word.Lower());
    return found == codes.end() ? 0 : found->second;
}

// An image larger than its cell gets a place outside it: centred, a width of 140 in a cell of 100
// starts 20 left of the cell, and right-aligned 40 left of it. AutoFit is placed like Center.
wxRealPoint PlaceInCell(const wxRect& cell, double width, double height, int horizontal, int vertical) {
    const double x = horizontal == ParameterFrameImage::Left    ? cell.x
                     : horizontal == ParameterFrameImage::Right ? cell.x + cell.width - width
                                                                : cell.x + (cell.width - width) * 0.5;
    const double y = vertical == ParameterFrameImage::Top      ? cell.y
                     : vertical == ParameterFrameImage::Bottom ? cell.y + cell.height - height
                                                               : cell.y + (cell.height - height) * 0.5;
    return wxRealPoint(x, y);
}

wxRect AlignRectInCell(const wxRect& cell, const wxSize& size, int horizontal, int vertical) {
    // The size is cut to the cell, so the result lies within it. The inner max keeps the upper
    // bound from going below the lower one, for which std::clamp has no defined result.
    const int width = std::clamp(size.x, 0, std::max(cell.width, 0));
    const int height = std::clamp(size.y, 0, std::max(cell.height, 0));
    const wxRealPoint at = PlaceInCell(cell, width, height, horizontal, vertical);
    return wxRect(static_cast<int>(at.x), static_cast<int>(at.y), width, height);
}

// Origins are fractions of the image's size. With a cell of 100 and an image of 400 the spare is
// -0.75, so x stays between -0.75 and 0 and the image covers the cell. With an image of 50 the
// range is 0 to 1 and the image stays inside. Width and height must be greater than zero.
void ClampViewOrigin(double cellWidth, double cellHeight, double width, double height, double& x, double& y) {
    const double spareX = cellWidth / width - 1.0;
    const double spareY = cellHeight / height - 1.0;
    x = std::clamp(x, std::min(0.0, spareX), std::max(0.0, spareX));
    y = std::clamp(y, std::min(0.0, spareY), std::max(0.0, spareY));
}

wxString ParameterFrameImage::GetImageTypeWord() const {
    return ImageTypeName(m_ImageType).Upper();
}

int ParameterFrameImage::GetPageCount() {
    if (m_Container == nullptr || m_Columns < 1 || m_Rows < 1)
        return 1;
    // Rounds up, so 10 images in a grid of 3 by 2 take 2 pages. Blank frames appended by the
    // layout are counted too.
    return static_cast<int>(
        std::ceil(static_cast<double>(m_Container->GetFrameCount()) / (m_Columns * m_Rows)));
}

// True means that all images fit on one page. False may also mean a rejected grid or a frame
// without images; in the latter case the columns and rows are nevertheless stored, and only the
// cell sizes and gaps stay as they were.
bool ParameterFrameImage::SetGrid(int columns, int rows) {
    if (columns < 1 || rows < 1)
        return false;
    m_Columns = columns;
    m_Rows = rows;
    const int count = m_Container != nullptr ? m_Container->GetFrameCount() : 0;
    if (count < 1)
        return false;
    const wxRect area = GetImageArea();
    m_CellWidth = area.width / columns;
    m_CellHeight = area.height / rows;
    m_RowGap = Gap(area.height - rows * m_CellHeight, rows);
    m_ColumnGap = Gap(area.width - columns * m_CellWidth, columns);
    return columns * rows >= count;
}

void ParameterFrameImage::LayoutFitGrid(int count) {
    if (count == 0)
        return;
    const wxRect area = GetImageArea();
    // As square as possible with more rows than columns when it does not come out even: 7 images
    // give 2 columns and 4 rows. The count is at least 1 here, so the columns cannot be zero.
    int columns = static_cast<int>(static_cast<float>(std::sqrt(count)));
    int rows = count / columns + (count % columns != 0 ? 1 : 0);
    int cellWidth = area.width / columns;
    int cellHeight = area.height / rows;
    if (cellWidth < 15 || cellHeight < 15) {
        // Cells of 15 in one direction, shaped after the first image.
        const wxRealPoint size = ImageSizeAt(1.0, 0);
        const double ratio = size.y > 0.0 ? size.x / size.y : 1.0;
        const double most = std::min(cellWidth / ratio, static_cast<double>(area.height));
        if (most <= cellWidth) {
            cellHeight = 15;
            cellWidth = std::max(1, static_cast<int>(15 * ratio));
        } else {
            cellWidth = 15;
            cellHeight = std::max(1, static_cast<int>(most));
        }
        // At least one column and one row remain even if the area is smaller than a cell; images
        // that find no cell go to further pages.
        columns = std::max(1, area.width / cellWidth);
        rows = std::max(1, area.height / cellHeight);
        m_RowGap = Gap(area.height - rows * cellHeight, rows);
        m_ColumnGap = Gap(area.width - columns * cellWidth, columns);
    }
    m_Columns = columns;
    m_Rows = rows;
    m_CellWidth = cellWidth;
    m_CellHeight = cellHeight;
}

void ParameterFrameImage::LayoutGrid() {
    if (m_Container == nullptr)
        return;
    // Blanks from an earlier layout go first, otherwise they would be counted as images and the
    // grid would grow with every pass.
    m_Container->RemoveBlankFrames();
    const int count = m_Container->GetFrameCount();
    if (m_FixedGrid)
        SetGrid(m_Columns, m_Rows);
    else if (m_ScaleMode != ScaleFit)
        ArrangeTrueSize();
    else
        LayoutFitGrid(count);
    if (m_Columns >= 1 && m_Rows >= 1 && count % (m_Columns * m_Rows) > m_Columns)
        m_Container->AppendBlankFrames(m_Columns - count % m_Columns);
    // Sized after blanks were added, so that each frame has a table. The tables are emptied here,
    // and Relayout fills them again through RebuildOverlays at the end of the pass.
    m_CellOverlays.assign(static_cast<size_t>(m_Container->GetFrameCount()), {});
}

// Size in units of length, not pixels: 512 pixels at a spacing of 0.2 and zoom 2 give 204.8. A
// missing image gives zero, which callers must test before dividing.
wxRealPoint ParameterFrameImage::ImageSizeAt(double zoom, int image) const {
    if (m_Container == nullptr || image < 0 || image >= m_Container->GetFrameCount())
        return wxRealPoint(0, 0);
    const std::shared_ptr<ImageData> frame = m_Container->GetFrame(image);
    if (frame == nullptr || frame->GetImage() == nullptr)
        return wxRealPoint(0, 0);
    return wxRealPoint(frame->GetImage()->width * frame->GetInfo().m_PixelSpacingX * zoom,
                       frame->GetImage()->height * frame->GetInfo().m_PixelSpacingY * zoom);
}

void ParameterFrameImage::SetSelection(const std::vector<int>& selection) {
    if (m_Container == nullptr)
        return;
    m_Container->SetFrameOrder(selection);
    SetStartView(-1, -1);
}

wxRealPoint ParameterFrameImage::StartViewOf(double zoom, int image, double startX, double startY) const {
    const wxRealPoint size = ImageSizeAt(zoom, image);
    if (!(size.x > 0.0) || !(size.y > 0.0))
        return wxRealPoint(0, 0);
    double x = 0, y = 0;
    // The pair -1, -1 stands for no given start: the image is placed by the alignments. Centred,
    // an image 400 wide in a cell of 100 starts at -150, which is stored as -0.375 of its width.
    if (startX == -1.0 && startY == -1.0) {
        const wxRealPoint at = PlaceInCell(wxRect(0, 0, m_CellWidth, m_CellHeight), size.x, size.y,
                                           m_HorizontalAlignment, m_VerticalAlignment);
        x = at.x;
        y = at.y;
    } else {
        const ImageDataInfo& info = m_Container->GetFrame(image)->GetInfo();
        x = static_cast<int>(startX * info.m_ViewOriginX * startX / size.x);
        y = static_cast<int>(startY * info.m_ViewOriginY * startY / size.y);
    }
    double ox = x / size.x, oy = y / size.y;
    ClampViewOrigin(m_CellWidth, m_CellHeight, size.x, size.y, ox, oy);
    return wxRealPoint(ox, oy);
}

// The grid comes first because the fit zoom depends on the cell size, and the origins come after
// the zoom because they are fractions of the zoomed size. An unknown scale mode throws after the
// grid was already replaced.
void ParameterFrameImage::Relayout(double startX, double startY) {
    if (m_Container == nullptr)
        return;
    // ArrangeTrueSize reads the zoom the images have at that moment, so the first pass may lay out
    // with an outdated one. The second pass repeats the layout with the zoom set by the first.
    for (int pass = 0; pass < 2; ++pass) {
        LayoutGrid();
        double zoom = 1.0;
        switch (m_ScaleMode) {
        case ScaleFit:
            zoom = GetFitZoom(0);
            break;
        case ScaleTrueSize:
            zoom = 1.0;
            break;
        case ScaleUserDefined:
            zoom = m_StoredZoom;
            break;
        default:
            throw FCException("Unknown scale type");
        }
        ApplyZoom(zoom);
        BuildZoomLevels(m_StoredZoom);
        // Read again instead of using the value applied above, because BuildZoomLevels may have
        // moved the zoom to the nearest level.
        const double current = GetZoom();
        for (int i = 0; i < m_Container->GetFrameCount(); ++i) {
            const wxRealPoint origin = StartViewOf(current, i, startX, startY);
            m_Container->SetFrameOrigin(i, origin.x, origin.y);
        }
        RebuildOverlays();
    }
}

// Watchers and parent are told after the layout, so that they find the new cells and origins.
void ParameterFrameImage::SetStartView(double startX, double startY) {
    Relayout(startX, startY);
    PostRefresh(this);
    OnChildChanged(this);
}

// Changes the zoom while the image point under the anchor keeps its place in the cell. The grid
// and the table of levels stay as they are, and no notification is posted; the new stamps alone
// show the change. The mode is stored even without a container.
void ParameterFrameImage::SetZoom(int mode, double zoom, double anchorX, double anchorY) {
    m_ScaleMode = mode;
    if (m_Container == nullptr)
        return;
    const double width = m_CellWidth, height = m_CellHeight;
    const double old = GetZoom();
    for (int i = 0; i < m_Container->GetFrameCount(); ++i) {
        const wxRealPoint now = ImageSizeAt(old, i);
        const wxRealPoint next = ImageSizeAt(zoom, i);
        if (!(now.x > 0.0) || !(now.y > 0.0) || !(next.x > 0.0) || !(next.y > 0.0))
            continue;
        const ImageDataInfo& info = m_Container->GetFrame(i)->GetInfo();
        const int fx = static_cast<int>(info.m_ViewOriginX * now.x);
        const int fy = static_cast<int>(info.m_ViewOriginY * now.y);
        // With an image 200 wide at origin 0, an anchor at 50 and a new width of 400, h becomes 50
        // - 50 * 2 = -50: the point a quarter into the image is at 50 again.
        double h = anchorX - (anchorX - fx) * next.x / now.x;
        double v = anchorY - (anchorY - fy) * next.y / now.y;
        // Closes gaps at the edges. An image of 120 that would lie at -50 in a cell of 100 would
        // end at 70, so it goes back to 0; one that starts inside and sticks out on the right is
        // pushed flush with the right edge.
        if (h < 0 && h + next.x < width)
            h = 0;
        else if (h > 0 && h + next.x > width)
            h = width - next.x;
        if (v < 0 && v + next.y < height)
            v = 0;
        else if (v > 0 && v + next.y > height)
            v = height - next.y;
        m_Container->SetFrameOrigin(i, h / next.x, v / next.y);
    }
    ApplyZoom(zoom);
    TouchImages();
}

// Stamps the frame itself even when it has no container, and every source image besides, so that
// whoever compares stamps of single images sees the change too.
void ParameterFrameImage::TouchImages() {
    Touch();
    if (m_Container == nullptr)
        return;
    for (int i = 0; i < m_Container->GetSourceFrameCount(); ++i)
        if (const std::shared_ptr<ImageData> frame = m_Container->GetFrameAt(i))
            frame->Touch();
}

void ParameterFrameImage::SetBackgroundColour(const wxColour& colour) {
    ParameterFrame::SetBackgroundColour(colour);
    TouchImages();
}

void ParameterFrameImage::ResetDefaults() {
    ParameterFrame::ResetDefaults();
    m_ScaleMode = ScaleFit;
    ApplyZoom(1.0);
    m_StoredZoom = 1.0;
    m_ImageType = 0;
    m_VerticalAlignment = Center;
    m_HorizontalAlignment = Center;
    // Zero columns mean that there is no grid yet: LayoutCells calls nothing and GetPageCount
    // answers 1 until a layout sets new values.
    m_Rows = m_Columns = m_RowGap = m_ColumnGap = 0;
}

void ParameterFrameImage::SetState(int state) {
    ParameterFrame::SetState(state);
    PostChanged(this, this);
}

void ParameterFrameImage::ResetState() {
    ParameterFrame::ResetState();
    PostChanged(this, this);
}

// Includes the container's stamp, so a change of the images counts as a change of this frame.
int ParameterFrameImage::GetTimeStamp() const {
    const int own = ParameterFrame::GetTimeStamp();
    return m_Container != nullptr ? std::max(own, m_Container->GetTimeStamp()) : own;
}

namespace {

// One footer cell needs 13 wide and 10 high; a new band is 10 high and needs a frame of 25.
constexpr int FooterCellWidth = 13;
constexpr int FooterCellHeight = 10;
constexpr int FooterBandHeight = 10;
constexpr int FooterMinFrameHeight = 25;

// A band of 200 by 10 holds 15 items in one row. A band smaller than one cell still counts as room
// for one.
int FooterCapacity(const wxRect& band) {
    return std::max(1, band.width / FooterCellWidth) * std::max(1, band.height / FooterCellHeight);
}

// Takes the child from its parent's children and deletes it.
void RemoveChild(ParameterFrame* parent, ParameterFrame* child) {
    // Unlinked before it is deleted, so that the parent's list does not keep a dangling pointer.
    parent->Unlink(child);
    delete child;
}

} // namespace

// The threshold is about half of the greatest sum, 765: a grey of 130 sums to 390 and gets black,
// one of 129 sums to 387 and gets white.
wxColour ContrastColour(const wxColour& colour) {
    return colour.Red() + colour.Green() + colour.Blue() > 389 ? *wxBLACK : *wxWHITE;
}

wxSize ParameterFrameImage::GetMaxGrid() const {
    const wxRect area = GetImageArea();
    return wxSize(area.height / 15, area.width / 15);
}

// The part of the image its cell can show at once, per direction: a cell of 100 over an image of
// 400 gives 0.25. It is 1 when the image fits or is missing.
wxRealPoint ParameterFrameImage::GetVisibleFraction(int image) const {
    const wxRealPoint size = ImageSizeAt(GetZoom(), image);
    const double fx = size.x > 0.0 ? std::min(1.0, m_CellWidth / size.x) : 1.0;
    const double fy = size.y > 0.0 ? std::min(1.0, m_CellHeight / size.y) : 1.0;
    return wxRealPoint(fx, fy);
}

// A single child is taken for the footer band and follows the frame: it gets the new width and, if
// it touched the lower edge, stays there. A band at 90 with height 10 in a frame of 100 moves to
// 140 when the frame grows to 150.
void ParameterFrameImage::SetRect(const wxRect& rect) {
    if (m_Children.size() == 1 && m_Children.front() != nullptr) {
        ParameterFrame* band = m_Children.front();
        wxRect own = band->GetRect();
        // Measured against the old rectangle, so m_Rect may be replaced only after this.
        const bool atBottom = own.y >= m_Rect.height - own.height;
        const bool widthChanged = own.width != rect.width;
        own.width = rect.width;
        if (atBottom)
            own.y = rect.height - own.height;
        band->SetRectFields(own.x, own.y, own.width, own.height);
        // The items keep their places while the band keeps its width: a template's band lays its items
        // out as it wants them (the words of the zoom right-aligned, the zoom apart after them), and cut
        // into cells of one width the words had ended where the zoom began.
        if (widthChanged)
            ArrangeFooterItems();
    }
    SetRectFields(rect.x, rect.y, rect.width, rect.height);
    SetStartView(-1, -1);
}

ParameterFrame* ParameterFrameImage::GetFooterBand() const {
    ParameterFrame* band = nullptr;
    ParamWalker walker(true, -1);
    // Each call overwrites the result, so the last frame the walk reports is the answer, and null
    // if it reports none.
    walker.SetFrameCallback(
        [&band](const ParameterFrame* frame) { band = const_cast<ParameterFrame*>(frame); });
    // The walk starts at the frame itself, which is an image frame and so never a band.
    const_cast<ParameterFrameImage*>(this)->Accept(walker);
    return band;
}

bool ParameterFrameImage::GetFooterLabels(std::map<wxString, int>& labels) const {
    static const struct {
        const char* label;
        int type;
    } table[] = {{"Comment", TextNone},
                 {"Patient name", TextPatientName},
                 {"Exam date", TextExamDate},
                 {"kV", TextKV},
                 {"ms", TextMs},
                 {"mA", TextMA},
                 {"Img pix", TextImagePixSize},
                 {"Pix space", TextPixelSize},
                 {"doseInfo", TextDoseInformation},
                 {"Patient birthdate", TextPatientBirthDate},
                 {"Doctor name", TextDoctorName},
                 {"Institution name", TextInstitutionName},
                 {"Interslice distance", TextInterSliceDistance},
                 {"Slicethickness", TextSliceThickness},
                 {"Zoom %", TextImageZoom},
                 {"Page number", TextPageNumber}};
    // Fills the map whatever the result will be. Entries the caller had already put in are kept.
    // The result tells whether the band holds at least one text item of a listed type.
    for (const auto& entry : table)
        labels.emplace(wxGetTranslation(wxString::FromUTF8(entry.label)), entry.type);
    const ParameterFrame* band = GetFooterBand();
    if (band == nullptr)
        return false;
    for (const ParameterFrame* child : band->GetChildren())
        if (const auto* text = dynamic_cast<const ParameterFrameText*>(child))
            for (const auto& entry : labels)
                if (entry.second == text->GetTextType())
                    return true;
    return false;
}

ParameterFrameText* ParameterFrameImage::FindFooterItem(int textType) const {
    const ParameterFrame* band = GetFooterBand();
    if (band == nullptr)
        return nullptr;
    for (ParameterFrame* child : band->GetChildren())
        if (auto* text = dynamic_cast<ParameterFrameText*>(child))
            if (text->GetTextType() == textType)
                return text;
    return nullptr;
}

// Removes the item if the band has one of this type, otherwise adds it. The band itself is made
// for the first item and deleted with the last; a frame less than 25 high gets none and stays
// unchanged.
bool ParameterFrameImage::ToggleFooterItem(int textType) {
    const bool present = HasFooterItem(textType);
    ParameterFrame* band = GetFooterBand();
    if (band == nullptr) {
        if (m_Rect.height < FooterMinFrameHeight)
            return false;
        band = new ParameterFrame(this);
        band->SetBackgroundColour(m_BackgroundColour);
        band->SetRectFields(0, m_Rect.height - FooterBandHeight, m_Rect.width, FooterBandHeight);
        AppendChild(band);
        PostChildAdded(this, band);
    }
    const bool result = AutoArrangeFooter(present, FindFooterItem(textType), textType);
    // Also reached when the item could not be added, so a band made just above does not stay
    // behind empty.
    if (band->GetChildren().empty())
        RemoveChild(this, band);
    SetZoom(m_ScaleMode, GetZoom(), 0, 0);
    // The text lines rest on the band, which may have appeared or gone; they must move before the
    // layout below, which reads their rectangles for the image area.
    StackTextChildren();
    const wxRealPoint size = ImageSizeAt(GetZoom(), 0);
    SetStartView(size.x, size.y);
    return result;
}

bool ParameterFrameImage::AutoArrangeFooter(bool present, ParameterFrameText* item, int textType) {
    ParameterFrame* band = GetFooterBand();
    if (band == nullptr)
        return false;
    // The number of items after the change. In a band with room for 15, a sixteenth is refused
    // here before anything was altered.
    const int wanted = static_cast<int>(band->GetChildren().size()) + (present ? -1 : 1);
    if (FooterCapacity(band->GetRect()) < wanted)
        return false;
    if (present) {
        if (item == nullptr)
            return false;
        RemoveChild(band, item);
        return ArrangeFooterItems();
    }
    if (item != nullptr)
        return false;
    wxColour background = band->GetBackgroundColour();
    wxColour textColour = ContrastColour(background);
    // A new item takes the colours of the first one, so that the band looks uniform. In an empty
    // band the text is black or white, whichever contrasts with the background.
    if (!band->GetChildren().empty())
        if (const auto* first = dynamic_cast<const ParameterFrameText*>(band->GetChildren().front())) {
            textColour = first->GetTextColour();
            background = first->GetBackgroundColour();
        }
    // No pool: the item's value comes from the images' information when the frame is drawn.
    auto* added = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), band);
    added->SetTextType(textType);
    if (textType != TextNone)
        added->SetModeEditable(false);
    added->SetBackgroundColour(background);
    added->SetTextColour(textColour);
    // A provisional rectangle; ArrangeFooterItems gives the item its cell, for which it must
    // already be among the band's children.
    added->SetRectFields(5, 5, 150, 10);
    if (band->GetState() != StateNotEdited)
        added->SetState(band->GetState());
    band->AppendChild(added);
    PostChildAdded(band, added);
    return ArrangeFooterItems();
}

// Divides the band into equal cells and puts the items in them in child order. Four items in a
// band of 200 by 10 get one row of cells 50 wide. If no grid is found, false is returned and the
// items keep their places.
bool ParameterFrameImage::ArrangeFooterItems() {
    ParameterFrame* band = GetFooterBand();
    if (band == nullptr)
        return false;
    const int count = static_cast<int>(band->GetChildren().size());
    const wxRect rect = band->GetRect();
    const int maxColumns = std::max(1, rect.width / FooterCellWidth);
    const int maxRows = std::max(1, rect.height / FooterCellHeight);
    int columns = 1, rows = 0;
    do {
        ++rows;
        // Columns are added first, and a further row is begun only when the widest row is too
        // short for the items.
        while (columns * rows < count && columns <= maxColumns)
            ++columns;
    } while (columns * rows < count && rows <= maxRows);
    if (columns * rows < count)
        return false;
    const int cellWidth = static_cast<int>(static_cast<double>(rect.width) / columns);
    const int cellHeight = static_cast<int>(static_cast<double>(rect.height) / rows);
    int k = 0;
    for (ParameterFrame* child : std::vector<ParameterFrame*>(band->GetChildren())) {
        if (dynamic_cast<ParameterFrameText*>(child) != nullptr) {
            child->SetRectFields((k % columns) * cellWidth, (k / columns) * cellHeight, cellWidth,
                                 cellHeight);
            PostChanged(child, child);
            child->Touch();
        }
        // Counted for children that are no text as well, so such a child keeps its cell free.
        ++k;
    }
    return true;
}

// Stacks the text lines from the bottom upwards, above the band or the frame's lower edge, keeping
// their order and heights and giving them the full width. With the band at 90, texts at 10 and 30
// with heights 8 and 6 go to 76 and 84.
void ParameterFrameImage::StackTextChildren() {
    std::map<int, ParameterFrame*> byTop;
    for (ParameterFrame* child : m_Children)
        if (dynamic_cast<ParameterFrameText*>(child) != nullptr)
            IndexFrameByTop(child, byTop);
    const ParameterFrame* band = GetFooterBand();
    int bottom = band != nullptr ? band->GetRect().y : m_Rect.height;
    for (auto it = byTop.rbegin(); it != byTop.rend(); ++it) {
        const int height = it->second->GetRect().height;
        bottom -= height;
        it->second->SetRectFields(0, bottom, m_Rect.width, height);
    }
}

void ParameterFrameImage::DeleteTextChildren() {
    // Collected first, because RemoveChild erases from m_Children and would invalidate the
    // iteration. The band is no text frame and stays, with its items.
    std::vector<ParameterFrame*> texts;
    for (ParameterFrame* child : m_Children)
        if (dynamic_cast<ParameterFrameText*>(child) != nullptr)
            texts.push_back(child);
    for (ParameterFrame* text : texts)
        RemoveChild(this, text);
}

} // namespace FcLib
