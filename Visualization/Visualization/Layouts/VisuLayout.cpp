/*
 * Passes most calls straight to VisuLayoutPimpl, which holds the views, the context and the
 * options, and does the work that spans several views here: placing them, capturing them and
 * copying their states. Placing and capturing run between UnlinkAll and RelinkAll, so every way
 * out of them has to relink. CaptureAllViewImages goes through CaptureViewImage for each view and
 * then composes the results by the views' fractional positions. The default 3D angles belong to no
 * layout: one static set serves the whole process.
 */
#include "Visualization/Layouts/VisuLayout.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxImage.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Events/WindowSystem.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Documents/CContextLayout.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/VisuLayoutPimpl.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/ImageExport.h"

#include <vtkImageData.h>
#include <vtkNew.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

struct DefaultAngles {
    double elevation = 0.0;
    double azimuth = 0.0;
    double roll = 0.0;
};

DefaultAngles& Angles() {
    static DefaultAngles angles;
    return angles;
}

// The whole part of a value, within the range of int (0 for a value that is no number), so that a
// hostile fraction in a description gives a far position rather than an undefined conversion.
int WholePart(double value) {
    // Tested apart because a comparison with NaN is false, so the clamp below would let it through
    // to the cast.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Cuts toward zero and then clamps: 2.9 gives 2, -2.9 gives -2, and 1e12 or infinity gives
    // 2147483647. Both limits of a 32-bit int are exact as doubles, so the cast is defined.
    return static_cast<int>(std::clamp(std::trunc(value), lowest, highest));
}

// One captured view and where the layout places it.
struct CapturedView {
    double x = 0.0;
    double y = 0.0;
    VisuImageContainer container;
};

// Of the groups that share the first key, the largest sum of `extent` over a group.
template <class Extent>
int LargestGroupSum(const std::map<std::pair<int, int>, CapturedView>& index, Extent extent) {
    // Summed in 64 bits, so that many large images cannot overflow before the result is capped to
    // int at the end. An empty index gives 0.
    long long largest = 0;
    long long sum = 0;
    bool first = true;
    int group = 0;
    for (const auto& [key, entry] : index) {
        // The map is sorted by its first key, so a group's entries are neighbours and one pass is
        // enough. The flag marks the start, since 0 is itself a valid group.
        if (first || key.first != group) {
            sum = 0;
            group = key.first;
            first = false;
        }
        sum += extent(*entry.container.GetImage());
        largest = std::max(largest, sum);
    }
    return static_cast<int>(std::min<long long>(largest, std::numeric_limits<int>::max()));
}

} // namespace

VisuLayout::VisuLayout(const VisuLayoutOptions& options, const std::string& context,
                       const std::string& description, CVisuLayoutCallbackHandler* handler)
    : m_Pimpl(std::make_unique<VisuLayoutPimpl>(*this, options)) {
    // When Build throws, the destructor of this class does not run; only the members are
    // destroyed, so the cleanup of a half-built layout rests with VisuLayoutPimpl.
    m_Pimpl->Build(context, description, handler);
}

VisuLayout::~VisuLayout() {
    // The views go while the context and m_Pimpl still exist, so a view that calls back into the
    // layout during its destruction still finds both.
    m_Pimpl->DestroyViews();
    m_Pimpl->context.reset();
    m_Pimpl.reset();
}

int VisuLayout::GetLayoutType() const {
    return m_Pimpl->GetLayoutType();
}

bool VisuLayout::IsReviewLayout() const {
    return m_Pimpl->IsReview();
}

std::string VisuLayout::GetContext() const {
    std::string text;
    if (m_Pimpl->context == nullptr || !m_Pimpl->context->Write(text))
        return std::string();
    return text;
}

const std::vector<View*>& VisuLayout::GetViews() const {
    return m_Pimpl->views;
}

View* VisuLayout::GetView(int pipelineType) const {
    for (View* view : m_Pimpl->views) {
        if (view->GetPipelineType() == pipelineType)
            return view;
    }
    return nullptr;
}

bool VisuLayout::HasView(const View* view) const {
    const std::vector<View*>& views = m_Pimpl->views;
    // Only the pointers are compared and the view is not dereferenced, so a pointer to a view
    // already destroyed may be asked about.
    return view != nullptr && std::find(views.begin(), views.end(), view) != views.end();
}

bool VisuLayout::IsSliceMakerMode() const {
    return m_Pimpl->options.sliceMakerFlag;
}

bool VisuLayout::GetLayoutFlag() const {
    return m_Pimpl->options.layoutFlag;
}

bool VisuLayout::GetCopyOnceFlag() const {
    return m_Pimpl->options.copyOnceFlag;
}

int VisuLayout::GetOptionValue() const {
    return m_Pimpl->options.optionValue;
}

bool VisuLayout::IsOptionValueSimple() const {
    return m_Pimpl->options.optionValue == 0 || m_Pimpl->options.optionValue == 1;
}

int VisuLayout::GetSynchronizationMode() const {
    return m_Pimpl->context != nullptr ? m_Pimpl->context->GetSynchronizationMode() : 0;
}

void VisuLayout::SetSynchronizationMode(int mode) {
    m_Pimpl->SetSynchronizationMode(mode);
}

void VisuLayout::ResetSegmentZoom() {
    m_Pimpl->ResetSegmentZoom();
}

bool VisuLayout::PropagateSegmentZoom(int pipelineType) {
    return m_Pimpl->PropagateSegmentZoom(pipelineType);
}

void VisuLayout::UpdateSize(const VisuLayout* other) {
    // The size update also applies what the context restored, so it has to come first: states
    // copied from the other layout then replace the restored ones.
    m_Pimpl->SizeUpdate();
    if (other != nullptr)
        CopyViewStatesFrom(*other);
}

void VisuLayout::SetViewGeometries(const std::map<int, std::vector<float>>& geometries) {
    m_Pimpl->UnlinkAll();
    for (View* view : m_Pimpl->views) {
        const auto found = geometries.find(view->GetPipelineType());
        // A view without an entry of four values keeps its place. An entry of {0.5, 0, 0.5, 1}
        // gives a view half the layout's width, starting at the middle, over the full height.
        if (found == geometries.end() || found->second.size() != 4)
            continue;
        const std::vector<float>& values = found->second;
        // GetViewInfo answers by value, and the new place is written through that object: this
        // relies on copies of the description sharing their state with the view. The setters come
        // before UpdateSize, which takes no arguments.
        VisuViewInfo info = view->GetViewInfo();
        info.SetPosition(values[0], values[1]);
        info.SetSize(values[2], values[3]);
        view->UpdateSize();
    }
    m_Pimpl->RelinkAll();
}

bool VisuLayout::ApplyReviewColumns(const VisuViewInfo& info, int columns) {
    if (!LayoutType::IsKindOf(info.GetLayoutType(), LayoutType::LYT_REVIEW))
        return false;
    // Also null when the description names no view at all, which ends here in the same way.
    auto* view = dynamic_cast<View2D*>(info.GetView());
    if (view == nullptr)
        return false;
    const int count = LayoutImagesSource::Instance().CountImages(info.GetPipelineType());
    if (count == 0)
        return false;
    VisuViewInfo target = info;
    VisuViewInfo::ListState list = target.GetListState();
    const bool localizer = info.GetPipelineType() == PipelineType::PL_LOCALIZER1 ||
                           info.GetPipelineType() == PipelineType::PL_LOCALIZER2;
    // With 12 images and 4 columns asked the list gets 4 columns, and with 3 images it gets 3; a
    // localizer with 12 images gets 12 in both cases.
    list.columns = localizer ? count : std::min(count, columns);
    list.shown = std::min(CVisuPreferences::Instance().GetReviewMaxColumnCount(), count);
    list.virtualSizeAtLeastOne = false;
    target.SetListState(list);
    view->SetLayout(-1, list.columns, count);
    return true;
}

int VisuLayout::CaptureViewImage(NxImage& image, int pipelineType) {
    m_Pimpl->UnlinkAll();
    // Stays empty when there is no view or no window size. Those cases are not answered on the
    // spot but fall through to the export, whose refusal leads to the 7, so that the relinking
    // below is reached.
    vtkNew<vtkImageData> captured;
    if (View* view = GetView(pipelineType)) {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        if (VisuUtils::GetWindowClientRect(view->GetViewInfo().GetWindowHandle(), left, top, width, height)) {
            // Extents include both ends: a window of 800 by 600 gives 0 to 799 and 0 to 599.
            captured->SetExtent(0, width - 1, 0, height - 1, 0, 0);
            if (const vtkSmartPointer<vtkImageData> rendered = view->CaptureImage(width, height))
                captured->DeepCopy(rendered);
        }
    }
    if (Visualization::ExportColorImage(captured, image)) {
        // Done only after a successful export, and while the views are still unlinked.
        m_Pimpl->PropagateMinimumZoom();
        m_Pimpl->RelinkAll();
        return 0;
    }
    m_Pimpl->RelinkAll();
    return 7;
}

int VisuLayout::CaptureAllViewImages(NxImage& image) {
    // Filed by row (top, then left) and by column (left, then top) of their places in thousandths.
    std::map<std::pair<int, int>, CapturedView> byRow;
    std::map<std::pair<int, int>, CapturedView> byColumn;
    // A copy, so that the loop does not depend on the layout's own list while captures and the
    // observer's callbacks run.
    const std::vector<View*> views = m_Pimpl->views;
    for (View* view : views) {
        CapturedView entry;
        CaptureViewImage(*entry.container.GetImage(), view->GetPipelineType());
        VisuObserver::Instance().NotifyLayoutImage(GetLayoutType(), &entry.container);
        const VisuViewInfo info = view->GetViewInfo();
        entry.x = info.GetPositionX();
        entry.y = info.GetPositionY();
        // Whole thousandths absorb small differences in the fractions: views at 0.5 and 0.5001
        // both get 500 and so fall into one row or column.
        const int x = WholePart(entry.x * 1000.0);
        const int y = WholePart(entry.y * 1000.0);
        byRow[{y, x}] = entry;
        byColumn[{x, y}] = entry;
    }

    // The widest row gives the width and the tallest column the height. Two views of 400x300 side
    // by side above one of 800x300 give rows of 800 and 800 and columns of 600 and 300, hence an
    // image of 800x600.
    const int width = LargestGroupSum(byRow, [](const NxImage& part) { return part.width; });
    const int height = LargestGroupSum(byColumn, [](const NxImage& part) { return part.height; });
    if (!image.Create(width, height, 3, 8))
        return 0;
    // Areas that no view covers stay black.
    image.Fill(0);
    BufferTools* tools = BufferToolsSingleton::GetInstance(3);
    for (const auto& [key, entry] : byRow) {
        // Rounds to the nearest pixel, halves upward: at a width of 801, a view at 0.5 starts at
        // 400.5 and is put at 401.
        const NxPoint position{WholePart(std::floor(width * entry.x + 0.5)),
                               WholePart(std::floor(height * entry.y + 0.5))};
        ComposeBuffer(tools, &image, entry.container.GetImage().get(), &image, &position);
    }
    return 0;
}

void VisuLayout::CopyViewStatesFrom(const VisuLayout& other) {
    if (&other == this)
        return;
    if (m_Pimpl->options.copyOnceFlag) {
        if (m_Pimpl->copiedOnce)
            return;
        // Set before any view is looked at, so the one copy counts as used even if no view
        // matches.
        m_Pimpl->copiedOnce = true;
    }
    // One value that differs from zero is enough: a view at position 0, 0 counts as placed through
    // its size. Only a view with all four near zero has no place in the layout.
    const auto placed = [](const VisuViewInfo& info) {
        return std::fabs(info.GetPositionX()) >= 0.0001 || std::fabs(info.GetPositionY()) >= 0.0001 ||
               std::fabs(info.GetSizeX()) >= 0.0001 || std::fabs(info.GetSizeY()) >= 0.0001;
    };
    for (View2D* view : m_Pimpl->Get2DViews()) {
        for (View* source : other.GetViews()) {
            if (dynamic_cast<View2D*>(source) == nullptr ||
                source->GetPipelineType() != view->GetPipelineType())
                continue;
            VisuViewInfo info = view->GetViewInfo();
            // The copied mark set below is looked at in slice-maker mode only; otherwise a later
            // call copies over an earlier one.
            if (!placed(info) || (info.IsStateCopied() && m_Pimpl->options.sliceMakerFlag))
                continue;
            const VisuViewInfo from = source->GetViewInfo();
            info.SetZoom(from.GetZoom());
            info.SetPanX(from.GetPanX());
            info.SetPanY(from.GetPanY());
            info.SetStateCopied(true);
        }
    }
}

void VisuLayout::SetDefault3DViewAngles(double elevation, double azimuth, double roll) {
    // Takes effect for whoever reads the angles afterwards, in any layout; nothing here tells
    // existing views of the change.
    Angles() = DefaultAngles{elevation, azimuth, roll};
}

void VisuLayout::GetDefault3DViewAngles(double& elevation, double& azimuth, double& roll) {
    const DefaultAngles& angles = Angles();
    elevation = angles.elevation;
    azimuth = angles.azimuth;
    roll = angles.roll;
}
