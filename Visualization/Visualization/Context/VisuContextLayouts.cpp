// The facade's layout, view, camera and image operations.
#include "Visualization/Context/VisuContext.h"

#include "Image/NxImage.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuImageOrdering.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "VisuCore/PolyData/ProxyDisable.h"
#include "Visualization/Context/VisuContextPimpl.h"
#include "Visualization/Context/VolumeData.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/Documents/CameraText.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Layouts/VisuLayout.h"

#include <algorithm>
#include <cmath>

namespace {

using P = PipelineType;

// Decides who stays out of slab changes and whose 3D camera is forced to a parallel projection.
bool IsScalpelLayout(const VisuLayout& layout) {
    return layout.IsOptionValueSimple();
}

// The 2D view of the description when it belongs to the layout registered under the key.
View2D* ViewOfLayout(VisuContextPimpl& pimpl, VisuLayoutKey key, const VisuViewInfo& info,
                     VisuLayout*& layout) {
    // The layout is handed back even when the view is refused, and may then be null. Callers test
    // the returned view first: if it is not null, the layout is not null either and owns that
    // view.
    layout = pimpl.FindLayout(key);
    auto* view = dynamic_cast<View2D*>(info.GetView());
    return layout != nullptr && view != nullptr && layout->HasView(view) ? view : nullptr;
}

// The 2D views of every layout not making slices (nor clipping, for the slab) showing the same kind of
// view as the given one, in key order and each layout's order.
std::vector<View2D*> MatchingViews(VisuContextPimpl& pimpl, const View2D& self, bool excludeScalpel) {
    std::vector<View2D*> views;
    pimpl.ForEachView([&](VisuLayout& layout, View& view) {
        // Slab changes pass true and leave clipping layouts alone; splitting and slice spacing
        // pass false and reach them too.
        if (layout.IsSliceMakerMode() || (excludeScalpel && IsScalpelLayout(layout)))
            return;
        auto* view2D = dynamic_cast<View2D*>(&view);
        // The given view is left out because the caller has already changed it.
        if (view2D != nullptr && view2D != &self && view2D->GetPipelineType() == self.GetPipelineType())
            views.push_back(view2D);
    });
    return views;
}

// The other view of a joint's side: its segment view for its slices' view and the other way round.
int SameSideView(int pipelineType) {
    switch (pipelineType) {
    case P::PL_PATH1:
        return P::PL_SEG1;
    case P::PL_SEG1:
        return P::PL_PATH1;
    case P::PL_PATH2:
        return P::PL_SEG2;
    case P::PL_SEG2:
        return P::PL_PATH2;
    // Types that belong to neither side have no partner.
    default:
        return P::PL_NONE;
    }
}

// The views rendered with a view to show where it lies.
std::vector<VisuViewInfo> ReferenceViews(const VisuLayout& layout, const View& view) {
    std::vector<VisuViewInfo> references;
    const int pipelineType = view.GetPipelineType();
    // A 3D view gets no references at all.
    if (dynamic_cast<const View3D*>(&view) != nullptr)
        return references;
    // In a segment layout the views along the joints get at most two references, the axial view
    // first and then one partner. The axial view itself goes on to the general rule below.
    if (layout.GetLayoutType() == LayoutType::LYT_SEGMENT && pipelineType != P::PL_Z) {
        if (const View* axial = layout.GetView(P::PL_Z))
            references.push_back(axial->GetViewInfo());
        const View* paired = nullptr;
        // The plane manager names the partner on the other side. Without a manager the pointer
        // stays null and the same side's other view is tried, so PL_PATH1 falls back on PL_SEG1.
        if (ILayoutPlaneManager* segment = ILayoutCutPlanes::GetInstalledSegmentManager())
            paired = layout.GetView(segment->GetPairedPipelineType(pipelineType));
        // A layout of one joint (the slicing tool's) has no view of the other side: the joint's other
        // view, across which its slices lie, places them, as the panoramic view places the
        // cross-sections. Without it the series had its axial localizer alone and was reviewed without
        // localizers.
        if (paired == nullptr)
            paired = layout.GetView(SameSideView(pipelineType));
        if (paired != nullptr)
            references.push_back(paired->GetViewInfo());
        return references;
    }
    // In the other cases each view of a different type counts, in layout order, with 3D views left
    // out. The test on the type also drops a second view of the same type, not just the view
    // itself.
    for (const View* other : layout.GetViews()) {
        const int otherType = other->GetPipelineType();
        if (other != &view && otherType != pipelineType && !P::IsKindOf(otherType, P::PL_3D))
            references.push_back(other->GetViewInfo());
    }
    return references;
}

// Gives PrepareSlicing the descriptions of the whole layout, in layout order, also when a single
// view is to be rendered.
std::vector<VisuViewInfo> ViewInfos(const VisuLayout& layout) {
    std::vector<VisuViewInfo> infos;
    for (const View* view : layout.GetViews())
        infos.push_back(view->GetViewInfo());
    return infos;
}

// Null stands for an unknown key, a missing view and a view that is not 3D alike.
View3D* View3DOf(VisuContextPimpl& pimpl, VisuLayoutKey key, int pipelineType) {
    VisuLayout* layout = pimpl.FindLayout(key);
    return layout != nullptr ? dynamic_cast<View3D*>(layout->GetView(pipelineType)) : nullptr;
}

} // namespace

void VisuContext::UpdateSize(VisuLayoutKey key) {
    m_Pimpl->Guarded(__func__, [&] {
        VisuLayout* layout = m_Pimpl->FindLayout(key);
        if (layout == nullptr)
            return;
        const VisuLayout* other = nullptr;
        for (const auto& entry : m_Pimpl->layouts) {
            const VisuLayout* candidate = entry.second.get();
            // The first ordinary layout in key order serves as the reference for the size. Slice
            // makers, review layouts and those with either flag are passed over; if none is left,
            // UpdateSize gets null.
            if (candidate != layout && !candidate->IsSliceMakerMode() && !candidate->GetLayoutFlag() &&
                !candidate->GetCopyOnceFlag() && !candidate->IsReviewLayout()) {
                other = candidate;
                break;
            }
        }
        layout->UpdateSize(other);
    });
}

std::string VisuContext::GetLayoutContext(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, std::string(), [&]() -> std::string {
        const VisuLayout* layout = m_Pimpl->FindLayout(key);
        return layout != nullptr ? layout->GetContext() : std::string();
    });
}

void VisuContext::SetSynchronizationMode(VisuLayoutKey key, int mode) {
    m_Pimpl->Guarded(__func__, [&] {
        if (VisuLayout* layout = m_Pimpl->FindLayout(key))
            layout->SetSynchronizationMode(mode);
    });
}

int VisuContext::GetSynchronizationMode(VisuLayoutKey key) {
    const VisuLayout* layout = m_Pimpl->FindLayout(key);
    // An unknown key reads the same as mode 0.
    return layout != nullptr ? layout->GetSynchronizationMode() : 0;
}

void VisuContext::ResetSegmentZoom(VisuLayoutKey key) {
    m_Pimpl->Guarded(__func__, [&] {
        if (VisuLayout* layout = m_Pimpl->FindLayout(key))
            layout->ResetSegmentZoom();
    });
}

void VisuContext::SetSegmentReference(VisuLayoutKey key, int value) {
    const VisuLayout* layout = m_Pimpl->FindLayout(key);
    // The key only proves that a segment layout is asking. The value is kept once for the whole
    // context, so a later call from another segment layout replaces it.
    if (layout != nullptr && layout->GetLayoutType() == LayoutType::LYT_SEGMENT)
        m_Pimpl->segmentReference = value;
}

void VisuContext::SetViewGeometries(VisuLayoutKey key, const std::map<int, std::vector<float>>& geometries) {
    m_Pimpl->Guarded(__func__, [&] {
        if (VisuLayout* layout = m_Pimpl->FindLayout(key))
            layout->SetViewGeometries(geometries);
    });
}

void VisuContext::CopyViewStateToCopyOnceLayout() {
    m_Pimpl->Guarded(__func__, [&] {
        View2D* first = nullptr;
        for (const auto& entry : m_Pimpl->layouts) {
            // Only the first layout with the flag is looked at, and in it only the first view. If
            // that view is missing or not 2D, nothing is copied.
            if (entry.second->GetCopyOnceFlag()) {
                const std::vector<View*>& views = entry.second->GetViews();
                first = views.empty() ? nullptr : dynamic_cast<View2D*>(views.front());
                break;
            }
        }
        if (first == nullptr)
            return;
        View2D* source = nullptr;
        m_Pimpl->ForEachView([&](VisuLayout& layout, View& view) {
            auto* view2D = dynamic_cast<View2D*>(&view);
            // The walk over the views cannot be stopped from here, so the test for null keeps the
            // first match and ignores later ones.
            if (source == nullptr && !layout.IsSliceMakerMode() && view2D != nullptr && view2D != first &&
                view2D->GetPipelineType() == first->GetPipelineType())
                source = view2D;
        });
        if (source == nullptr)
            return;
        const VisuViewInfo from = source->GetViewInfo();
        VisuViewInfo to = first->GetViewInfo();
        to.SetSplitFormat(from.GetSplitFormat());
        to.SetSplitSpacing(from.GetSplitSpacing());
        to.SetSlabThicknessAndMode(from.GetSlabThickness(), from.GetIntegrationMode());
        int rows = 0;
        int columns = 0;
        // The format is a code, while Split wants rows and columns.
        LayoutFormat::GetGrid(from.GetSplitFormat(), rows, columns);
        first->Split(rows, columns);
        first->SetSliceStep(source->GetSliceStep());
        first->SetIntegrationMode(source->GetIntegrationMode());
        first->SetSlabThickness(source->GetSlabThickness());
        first->CopyDisplayStateFrom(*source);
    });
}

bool VisuContext::IntegrateView(VisuLayoutKey key, VisuViewInfo info, int thickness, int mode) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        VisuLayout* layout = nullptr;
        View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        if (view == nullptr)
            return false;
        // Asking for what the view already has succeeds at once, and matching views in other
        // layouts are then not touched either.
        if (view->GetIntegrationMode() == mode && view->GetSlabThickness() == thickness)
            return true;
        // A thick slab and a split grid exclude each other. Thickness 5 on a view split 2 by 2
        // first brings it back to a single image; SplitView does the reverse and sets the slab to
        // 1.
        if (thickness > 1) {
            info.SetSplitFormat(LayoutFormat::LYT_FMT_1x1);
            view->Split(1, 1);
        }
        info.SetSlabThicknessAndMode(thickness, mode);
        view->SetIntegrationMode(mode);
        // The view takes the thickness as the description holds it after the call above, not the
        // raw argument, and so do the matching views below.
        view->SetSlabThickness(info.GetSlabThickness());
        // Slice makers and clipping layouts keep the change to themselves.
        if (layout->IsSliceMakerMode() || IsScalpelLayout(*layout))
            return true;
        for (View2D* other : MatchingViews(*m_Pimpl, *view, true)) {
            VisuViewInfo otherInfo = other->GetViewInfo();
            // A split view must keep its thin slab, so it takes over the integration mode only.
            // With thickness 5, a matching single-image view gets both, one split 2 by 2 just the
            // mode.
            if (otherInfo.GetSplitFormat() == LayoutFormat::LYT_FMT_1x1) {
                otherInfo.SetSlabThickness(thickness);
                other->SetSlabThickness(info.GetSlabThickness());
            }
            otherInfo.SetIntegrationMode(mode);
            other->SetIntegrationMode(info.GetIntegrationMode());
        }
        return true;
    });
}

bool VisuContext::SplitView(VisuLayoutKey key, VisuViewInfo info, int format) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        VisuLayout* layout = nullptr;
        View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        if (view == nullptr)
            return false;
        // The comparison is with the format in the caller's description, not with the view's
        // present grid, so the description has to be up to date.
        if (info.GetSplitFormat() == format)
            return true;
        const bool single = format == LayoutFormat::LYT_FMT_1x1;
        // A grid shows neighbouring slices, so the slab goes back to 1 before the view is split.
        if (!single) {
            info.SetSlabThickness(1);
            view->SetSlabThickness(1);
        }
        info.SetSplitFormat(format);
        int rows = 0;
        int columns = 0;
        LayoutFormat::GetGrid(format, rows, columns);
        view->Split(rows, columns);
        // Going back to a single image concerns this view alone; only a real split is carried over
        // to the matching views.
        if (layout->IsSliceMakerMode() || single)
            return true;
        for (View2D* other : MatchingViews(*m_Pimpl, *view, false)) {
            VisuViewInfo otherInfo = other->GetViewInfo();
            // After a split, matching views of ordinary layouts either share this grid or have
            // none. When this view becomes 2 by 2, another at 2 by 2 takes its slice step, while
            // one at 3 by 3 goes back to a single image.
            if (otherInfo.GetSplitFormat() == format) {
                otherInfo.SetSplitSpacing(info.GetSplitSpacing());
                other->SetSliceStep(view->GetSliceStep());
            } else {
                otherInfo.SetSplitFormat(LayoutFormat::LYT_FMT_1x1);
                other->Split(1, 1);
            }
        }
        return true;
    });
}

bool VisuContext::SetSplitSpacing(VisuLayoutKey key, VisuViewInfo info, int spacing) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        VisuLayout* layout = nullptr;
        View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        if (view == nullptr)
            return false;
        if (view->GetSliceStep() == spacing)
            return true;
        info.SetSplitSpacing(spacing);
        view->SetSliceStep(spacing);
        // With a single image there is no grid to keep in step, so the spacing is set on this view
        // and not passed on.
        if (layout->IsSliceMakerMode() || info.GetSplitFormat() == LayoutFormat::LYT_FMT_1x1)
            return true;
        for (View2D* other : MatchingViews(*m_Pimpl, *view, false)) {
            VisuViewInfo otherInfo = other->GetViewInfo();
            // Only views with the same grid follow; a different grid keeps its own spacing.
            if (otherInfo.GetSplitFormat() == info.GetSplitFormat()) {
                otherInfo.SetSplitSpacing(spacing);
                other->SetSliceStep(spacing);
            }
        }
        return true;
    });
}

void VisuContext::SetViewValue(VisuLayoutKey key, int pipelineType, int value) {
    m_Pimpl->Guarded(__func__, [&] {
        VisuLayout* layout = m_Pimpl->FindLayout(key);
        if (View* view = layout != nullptr ? layout->GetView(pipelineType) : nullptr)
            view->SetValue(value);
    });
}

int VisuContext::QueryView2D(VisuLayoutKey key, int pipelineType, int argument, int selector) {
    return m_Pimpl->Guarded(__func__, 0, [&]() -> int {
        VisuLayout* layout = m_Pimpl->FindLayout(key);
        const auto* view =
            layout != nullptr ? dynamic_cast<const View2D*>(layout->GetView(pipelineType)) : nullptr;
        // Selectors run from 0 to 3. Any other one answers 0 without asking the view, as does a
        // missing or 3D view.
        return view != nullptr && selector >= 0 && selector <= 3 ? view->Query(selector, argument) : 0;
    });
}

void VisuContext::SetPlanePosition(VisuLayoutKey key, int pipelineType, double fraction) {
    m_Pimpl->Guarded(__func__, [&] {
        const VisuLayout* layout = m_Pimpl->FindLayout(key);
        // Only the axial plane can be placed by a fraction; other types are ignored.
        if (layout == nullptr || pipelineType != P::PL_Z)
            return;
        ILayoutPlaneManager& manager = ILayoutCutPlanes::GetRequired().GetManager(layout->GetLayoutType());
        const double lower = manager.GetRangeMin();
        const double upper = manager.GetRangeMax();
        // A bound of -1 marks a range that is not set. An empty or reversed range is refused as
        // well, since a fraction of it would name no position.
        if (lower == -1.0 || upper == -1.0 || upper <= lower)
            return;
        // Fraction 0 gives the lower end and 1 the upper. In a range from 10 to 110, 0.25 gives 35
        // and 0.256 gives 35.6, which becomes 36. Adding 0.5 before floor rounds to the nearest
        // position for negative values too, where the cast alone would cut towards zero.
        manager.SetAxialPosition(
            static_cast<std::int32_t>(std::floor(lower + (upper - lower) * fraction + 0.5)));
    });
}

void VisuContext::SetSlicedImagesSpacing(VisuLayoutKey key, VisuViewInfo info, int count, double spacing,
                                         int mode, bool flag) {
    m_Pimpl->Guarded(__func__, [&] {
        VisuLayout* layout = nullptr;
        View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        if (view == nullptr)
            return;
        view->SetSlicingMode(mode);
        view->SetSlicingFlag(flag);
        // In mode 3 the spacing is an angle in degrees and the count argument is not used: the
        // images fill half a turn. A spacing of 15 gives a step of 15 and 180 / 15 = 12 images;
        // zero or less gives no images and avoids the division.
        if (mode == 3) {
            view->SetAngularStep(static_cast<int>(std::floor(spacing + 0.5)));
            view->SetSlicedImageCount(spacing > 0.0 ? static_cast<int>(std::floor(180.0 / spacing)) : 0);
        } else {
            double volumeSpacing[3] = {1.0, 1.0, 1.0};
            m_Pimpl->volumeData->volume.GetSpacing(volumeSpacing);
            view->SetSlicedImageCount(count);
            // The view wants the distance in units of the volume's third spacing. A spacing of 2.0
            // in a volume with 0.5 between slices becomes 4.0.
            view->SetSlicingSpacing(spacing / volumeSpacing[2]);
        }
    });
}

int VisuContext::GetSlicedImagesMode(VisuLayoutKey key, VisuViewInfo info) {
    return m_Pimpl->Guarded(__func__, 0, [&]() -> int {
        VisuLayout* layout = nullptr;
        const View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        const int mode = view != nullptr ? view->GetSlicingMode() : 0;
        // Values outside 1 to 3 are reported as 0, the same answer as for a view that is not
        // found.
        return mode >= 1 && mode <= 3 ? mode : 0;
    });
}

void VisuContext::SetLocalizerViews(VisuLayoutKey key, VisuViewInfo info,
                                    const std::vector<int>& pipelineTypes) {
    m_Pimpl->Guarded(__func__, [&] {
        VisuLayout* layout = nullptr;
        View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        if (view == nullptr)
            return;
        // What a wanted type leads to depends on the view's own type: a view of one joint side
        // never takes a localizer from the other side, while the axial view can hold one for each
        // side.
        const int own = view->GetPipelineType();
        View2D* first = nullptr;
        View2D* second = nullptr;
        for (const int pipelineType : pipelineTypes) {
            for (View* candidate : layout->GetViews()) {
                auto* candidate2D = dynamic_cast<View2D*>(candidate);
                if (candidate2D == nullptr || candidate2D->GetPipelineType() != pipelineType)
                    continue;
                // The first side goes into slot 0, unless this view belongs to the second side.
                if (pipelineType == P::PL_PATH1 || pipelineType == P::PL_SEG1) {
                    if (own != P::PL_PATH2 && own != P::PL_SEG2)
                        first = candidate2D;
                } else if (pipelineType == P::PL_PATH2 || pipelineType == P::PL_SEG2) {
                    // For the axial view the second side has its own slot, so PL_PATH1 and
                    // PL_PATH2 are both kept. For other views it competes for slot 0, where the
                    // last match wins: a PL_PATH2 view given PL_Z, PL_SEG2 and PL_SEG1 ends with
                    // PL_SEG2 and an empty slot 1.
                    if (own == P::PL_Z)
                        second = candidate2D;
                    else if (own != P::PL_PATH1 && own != P::PL_SEG1)
                        first = candidate2D;
                } else {
                    first = candidate2D;
                }
            }
        }
        // Both slots are written even when nothing matched, so an empty list removes the
        // localizers set before.
        view->SetLocalizer(0, first);
        view->SetLocalizer(1, second);
    });
}

bool VisuContext::CanCreateSlicedImages(VisuLayoutKey key, VisuViewInfo info) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        return m_Pimpl->FindLayout(key) != nullptr && ILayoutCutPlanes::GetRequired().IsSlicingReady(info);
    });
}

bool VisuContext::CanGetLayoutImages(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        const VisuLayout* layout = m_Pimpl->FindLayout(key);
        if (layout == nullptr)
            return false;
        const View* path = layout->GetView(P::PL_PATH);
        // Only a PL_PATH view can hold the images back. A layout without one is ready as soon as
        // it exists.
        return path == nullptr || ILayoutCutPlanes::GetRequired().IsSlicingReady(path->GetViewInfo());
    });
}

bool VisuContext::SetReviewColumnCount(VisuLayoutKey key, VisuViewInfo info, int columns) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        VisuLayout* layout = m_Pimpl->FindLayout(key);
        // The view must belong to this layout before the columns are applied. It is not cast to a
        // 2D view here, unlike in most methods taking a description.
        return layout != nullptr && layout->HasView(info.GetView()) &&
               layout->ApplyReviewColumns(info, columns);
    });
}

bool VisuContext::SetReviewListViewPosition(VisuLayoutKey key, VisuViewInfo info, double position) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        VisuLayout* layout = nullptr;
        View2D* view = ViewOfLayout(*m_Pimpl, key, info, layout);
        // Review views come in several types, so the test asks for the family and not for one
        // type.
        if (view == nullptr || !P::IsKindOf(view->GetPipelineType(), P::PL_REVIEW))
            return false;
        view->SetScrollFraction(position);
        return true;
    });
}

void VisuContext::SetCameraParameters(VisuLayoutKey key, int pipelineType, const std::string& text) {
    m_Pimpl->Guarded(__func__, [&] {
        View3D* view = View3DOf(*m_Pimpl, key, pipelineType);
        if (view == nullptr)
            return;
        view->SetCamera(CameraText::Read(text));
        // The scalpel works on a parallel projection whatever the camera was saved with.
        if (IsScalpelLayout(*view->GetLayout()))
            view->SetParallelProjection(true);
    });
}

std::string VisuContext::GetCameraParameters(VisuLayoutKey key, int pipelineType) {
    return m_Pimpl->Guarded(__func__, std::string(), [&]() -> std::string {
        const View3D* view = View3DOf(*m_Pimpl, key, pipelineType);
        // The text is in the form SetCameraParameters reads back. It is empty when there is no 3D
        // view of that type.
        return view != nullptr ? CameraText::Write(view->GetCamera()) : std::string();
    });
}

void VisuContext::SetCameraAngles(VisuLayoutKey key, int pipelineType, double elevation, double azimuth,
                                  double roll) {
    m_Pimpl->Guarded(__func__, [&] {
        if (View3D* view = View3DOf(*m_Pimpl, key, pipelineType))
            view->SetCameraAngles(elevation, azimuth, roll);
    });
}

int VisuContext::CaptureViewImage(VisuLayoutKey key, VisuImageContainer& image, int pipelineType) {
    return m_Pimpl->Guarded(__func__, 7, [&]() -> int {
        VisuLayout* layout = m_Pimpl->FindLayout(key);
        // An unknown layout answers 7, the same value that is handed to Guarded; otherwise the
        // layout's own result is passed on.
        return layout != nullptr ? layout->CaptureViewImage(*image.GetImage(), pipelineType) : 7;
    });
}

int VisuContext::CaptureLayoutImage(VisuLayoutKey key, NxImage& image) {
    return m_Pimpl->Guarded(__func__, 7, [&]() -> int {
        VisuLayout* layout = m_Pimpl->FindLayout(key);
        return layout != nullptr ? layout->CaptureAllViewImages(image) : 7;
    });
}

bool VisuContext::GetLayoutImages(VisuLayoutKey key, VisuImageCollection& images) {
    // Kept outside the guarded part and set as its last step, so an unknown key or work cut short
    // reports false.
    bool done = false;
    m_Pimpl->Guarded(__func__, [&] {
        if (const VisuLayout* layout = m_Pimpl->FindLayout(key)) {
            ILayoutCutPlanes& cutPlanes = ILayoutCutPlanes::GetRequired();
            // All views are prepared together before the first is rendered, as rendering relies on
            // the slicing being set up.
            cutPlanes.PrepareSlicing(ViewInfos(*layout));
            for (const View* view : layout->GetViews()) {
                for (const auto& image :
                     cutPlanes.RenderView(view->GetViewInfo(), ReferenceViews(*layout, *view)))
                    images.push_back(m_Pimpl->MakeImageContainer(*image, 0, false, false));
            }
            done = true;
        }
    });
    // New images are appended to what the caller passed in, and the ordering covers the whole
    // collection. It runs on failure too.
    VisuImageOrdering::Order(images);
    return done;
}

bool VisuContext::GetLayoutImage(VisuLayoutKey key, int pipelineType, VisuImageCollection& images) {
    bool done = false;
    m_Pimpl->Guarded(__func__, [&] {
        const VisuLayout* layout = m_Pimpl->FindLayout(key);
        const View* view = layout != nullptr ? layout->GetView(pipelineType) : nullptr;
        if (view != nullptr) {
            std::vector<VisuViewInfo> references;
            const int layoutType = layout->GetLayoutType();
            // References are gathered only for the axial view of a panoramic or segment layout;
            // any other view is rendered without them.
            if (pipelineType == P::PL_Z &&
                (layoutType == LayoutType::LYT_PANORAMIC || layoutType == LayoutType::LYT_SEGMENT)) {
                // A layout showing the axial view alone has nothing to refer to, so the references
                // are borrowed from another layout.
                if (layout->GetViews().size() >= 2) {
                    references = ReferenceViews(*layout, *view);
                } else {
                    for (const auto& entry : m_Pimpl->layouts) {
                        const VisuLayout* other = entry.second.get();
                        // Only the first other layout with two or more views counts, slice makers
                        // aside. The search ends there even if that layout has no axial view, and
                        // the references then stay empty.
                        if (other == layout || other->IsSliceMakerMode() || other->GetViews().size() < 2)
                            continue;
                        if (const View* axial = other->GetView(pipelineType))
                            references = ReferenceViews(*other, *axial);
                        break;
                    }
                }
            }
            ILayoutCutPlanes& cutPlanes = ILayoutCutPlanes::GetRequired();
            cutPlanes.PrepareSlicing(ViewInfos(*layout));
            // The picture of one view holds that view's images alone: they are numbered from 1, as the
            // gallery and the print number a picture's images, not on after the layout's other views.
            int number = 0;
            for (const auto& image : cutPlanes.RenderView(view->GetViewInfo(), references)) {
                // The counter is raised before use, so the first image gets 1.
                cutPlanes.NumberAsImage(*image, ++number);
                images.push_back(m_Pimpl->MakeImageContainer(*image, 0, true, true));
            }
            done = true;
        }
    });
    VisuImageOrdering::Order(images);
    return done;
}

bool VisuContext::CreateSlicedImages(VisuLayoutKey key, VisuViewInfo info, VisuImageCollection& images) {
    bool done = false;
    {
        // Both caches stay disabled for the whole slicing. The inner block bounds these two
        // objects, so they end, the planes' one first, before the images are ordered.
        const ProxyDisable pointSets(Visualization::GetPointSetIntersectionCache());
        const ProxyDisable planes(Visualization::GetPlaneIntersectionCache());
        m_Pimpl->Guarded(__func__, [&] {
            const VisuLayout* layout = m_Pimpl->FindLayout(key);
            const View* view = layout != nullptr ? info.GetView() : nullptr;
            // The description comes from the caller, so its view is used only once the layout is
            // known to own it.
            if (view != nullptr && layout->HasView(view)) {
                ILayoutCutPlanes& cutPlanes = ILayoutCutPlanes::GetRequired();
                ILayoutCutPlanes::SlicedImages series =
                    cutPlanes.SliceView(info, ReferenceViews(*layout, *view));
                ILayoutPlaneManager* segment = cutPlanes.GetSegmentManager();
                // Only a segment layout with a plane manager has a second side to slice. In all
                // other cases the series holds the requested view's images alone.
                const View* paired =
                    layout->GetLayoutType() == LayoutType::LYT_SEGMENT && segment != nullptr
                        ? layout->GetView(segment->GetPairedPipelineType(view->GetPipelineType()))
                        : nullptr;
                if (paired != nullptr) {
                    // The paired side's slices are numbered on from the first side's last slice, and
                    // its localizers' grids by that same count: the localizers the first slicing added
                    // are no slices, and the paired slices come before the paired localizers.
                    const int count = static_cast<int>(
                        std::count_if(series.begin(), series.end(),
                                      [](const auto& made) { return !made->GetDescription().mainImage; }));
                    int running = count;
                    for (const auto& image :
                         cutPlanes.SliceView(paired->GetViewInfo(), ReferenceViews(*layout, *paired))) {
                        const ILayoutCutPlanes::SlicedImage::Description description =
                            image->GetDescription();
                        if (description.mainImage) {
                            // Localizers get the fixed count, not the running number, and leave
                            // that number unchanged.
                            cutPlanes.NumberAsMainImage(*image, count);
                            std::shared_ptr<ILayoutCutPlanes::SlicedImage> axial;
                            // Both sides bring an axial localizer. The paired one is merged with
                            // the first axial image already in the series instead of being added,
                            // so the series does not hold the axial picture twice.
                            if (description.viewType == P::PL_Z) {
                                for (const auto& made : series) {
                                    if (made->GetDescription().viewType == P::PL_Z) {
                                        axial = made;
                                        break;
                                    }
                                }
                            }
                            if (axial != nullptr)
                                cutPlanes.MergeImage(*image, *axial);
                            else
                                series.push_back(image);
                        } else {
                            cutPlanes.NumberAsImage(*image, ++running);
                            series.push_back(image);
                        }
                    }
                }
                // Containers are made only now, after the merging and numbering, so they are built
                // from the finished images.
                for (const auto& image : series) {
                    const bool main = image->GetDescription().mainImage;
                    images.push_back(m_Pimpl->MakeImageContainer(*image, m_Pimpl->slicedSeries, true, main));
                }
                // All images of one call share a series number. It is raised only after the last
                // container is made, so a call that finds no view uses up no number.
                ++m_Pimpl->slicedSeries;
                done = true;
            }
        });
    }
    // As in the other image methods, the caller's whole collection is ordered, whether or not
    // slices were added.
    VisuImageOrdering::Order(images);
    return done;
}
