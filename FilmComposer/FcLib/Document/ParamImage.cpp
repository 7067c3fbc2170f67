#include "FcLib/Document/ParamImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "Image/NxImage.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

namespace {

// A gap of the free space left by `count` cells, shared among the places before, between and after
// them, computed in single precision and cut toward zero.
int Gap(int freeSpace, int count) {
    return static_cast<int>(static_cast<float>(static_cast<double>(freeSpace) / (count + 1)));
}

} // namespace

bool GroupVisibility(const LayerVisibility& groups, const std::string& name) {
    auto found = groups.find(name);
    if (found != groups.end())
        return found->second;
    found = groups.find("Default");
    return found != groups.end() ? found->second : true;
}

OverlayEntry GetOrAddLayerEntry(OverlayTable& entries, const std::string& name, int layerKey,
                                const LayerVisibility& groups) {
    const auto found = entries.find(name);
    if (found != entries.end())
        return found->second;
    const OverlayEntry entry{layerKey, GroupVisibility(groups, name)};
    entries.emplace(name, entry);
    return entry;
}

void SetLayerEntryVisibility(OverlayTable& entries, int layerKey, bool visible) {
    for (auto& entry : entries)
        if (entry.second.id == layerKey) {
            entry.second.shown = visible;
            return;
        }
}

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

void IndexFrameByTop(ParameterFrame* frame, std::map<int, ParameterFrame*>& index) {
    if (frame != nullptr)
        index.emplace(frame->GetRect().GetTop(), frame);
}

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

ParameterFrameImage::~ParameterFrameImage() = default;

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

void ParameterFrameImage::SetImageContainer(std::shared_ptr<ImageContainer> container,
                                            const std::vector<int>& selection) {
    m_Container = std::move(container);
    if (m_Container != nullptr)
        m_Container->SetFrameOrder(selection);
    m_OverlayTable.clear();
    m_ImageVisible = true;
}

double ParameterFrameImage::GetZoom() const {
    if (m_Container == nullptr || m_Container->GetFrameCount() < 1)
        return 1.0;
    const std::shared_ptr<ImageData> first = m_Container->GetFrame(0);
    return first != nullptr ? first->GetInfo().m_Zoom : 1.0;
}

void ParameterFrameImage::ApplyZoom(double zoom) {
    if (m_Container == nullptr) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone,
                            TraceLog::LevelWarning)("%s", "SetZoom called on a ParamImage with an empty image");
        return;
    }
    for (int i = 0; i < m_Container->GetSourceFrameCount(); ++i)
        if (const std::shared_ptr<ImageData> frame = m_Container->GetFrameAt(i))
            frame->SetZoom(zoom);
}

double ParameterFrameImage::GetFitZoom(int image) const {
    if (m_Container == nullptr || image < 0 || image >= m_Container->GetFrameCount())
        return 1.0;
    const std::shared_ptr<ImageData> frame = m_Container->GetFrame(image);
    if (frame == nullptr || frame->GetImage() == nullptr)
        return 1.0;
    const double pixelWidth = frame->GetImage()->width;
    const double pixelHeight = frame->GetImage()->height;
    const double spacing = frame->GetInfo().m_PixelSpacingX;
    if (!(pixelWidth * spacing > 0.0) || !(pixelHeight > 0.0))
        return 1.0;
    double fittedWidth = 0.0;
    double fittedHeight = 0.0;
    FitKeepingAspect(pixelWidth, pixelHeight, m_CellWidth, m_CellHeight, fittedWidth, fittedHeight);
    return fittedWidth / (pixelWidth * spacing);
}

void ParameterFrameImage::BuildZoomLevels(double userZoom) {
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
    if (previousLargest != 0 && previousLargest > *m_ZoomTable.rbegin())
        offer(previousLargest);

    const double zoom = GetZoom();
    if (m_ZoomTable.count(zoom) != 0)
        return;
    double nearest = *m_ZoomTable.begin();
    for (const double level : m_ZoomTable)
        if (std::abs(level - zoom) < std::abs(nearest - zoom))
            nearest = level;
    ApplyZoom(nearest);
}

wxRect ParameterFrameImage::GetImageArea() const {
    return m_Rect;
}

void ParameterFrameImage::LayoutCells(const std::function<void(const wxRect& cell, int index)>& callback, double scale,
                                      int count) const {
    if (count < 1 || m_Columns < 1)
        return;
    const wxRect area = GetImageArea();
    int top = 0;
    int rowGap = 0;
    switch (m_VerticalAlignment) {
    case Center:
        top = (area.height - m_Rows * m_CellHeight) / 2;
        break;
    case Bottom:
        top = area.height - m_Rows * m_CellHeight;
        break;
    case AutoFit:
        rowGap = m_RowGap;
        break;
    default:
        break;
    }
    int left = 0;
    int columnGap = 0;
    switch (m_HorizontalAlignment) {
    case Center:
        left = (area.width - m_Columns * m_CellWidth) / 2;
        break;
    case Right:
        left = area.width - m_Columns * m_CellWidth;
        break;
    case AutoFit:
        columnGap = m_ColumnGap;
        break;
    default:
        break;
    }
    for (int i = 0; i < count; ++i) {
        const int column = i % m_Columns;
        const int row = i / m_Columns;
        const wxRect cell((m_CellWidth + columnGap) * column + left + columnGap,
                          (m_CellHeight + rowGap) * row + top + rowGap, m_CellWidth, m_CellHeight);
        callback(ScaleRect(cell, scale, scale), i);
    }
}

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
    const double fitting = largestWidth > 0.0 ? area.width / largestWidth : std::numeric_limits<double>::infinity();
    int columns = static_cast<int>(std::min(fitting, static_cast<double>(count)));
    int rows = 1;
    double trialHeight = area.height;
    if (columns > 0) {
        rows = static_cast<int>(static_cast<float>(count) / columns) + (count % columns != 0 ? 1 : 0);
        trialHeight = std::ceil(largestHeight);
    } else {
        columns = 1;
    }

    bool rowsCut = false;
    if (rows * trialHeight > area.height) {
        // Images under a millimetre high count as one, so that the division stays defined.
        const int whole = std::max(1, static_cast<int>(largestHeight));
        rows = std::max(1, area.height / whole);
        rowsCut = true;
    }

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

int ParameterFrameImage::GetTimeStamp() const {
    const int own = ParameterFrame::GetTimeStamp();
    return m_Container != nullptr ? std::max(own, m_Container->GetTimeStamp()) : own;
}

} // namespace FcLib
