/*
 * Turns wheel, pointer and key input on a 2D view list into zooming, panning, slice stepping and
 * level/width changes, and decides how the list's pictures are mirrored and which side letters
 * they carry. Zoom and pan go through ClampZoom and ClampPan, which adjust a proposed value and
 * report whether they had to; the Reapply methods run them on the list's present state whenever a
 * limit, a preference or the list's scale changes. Mirroring and letters are worked out in
 * DoUpdate, which the constructor's connections trigger through Modified for just the planes and
 * settings that matter to the list's kind. The list's scale and pan are the shared state, read
 * back from the list each time and not cached here.
 */
#include "Visualization/Layouts/View2DTransformation.h"

#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "VisuCore/Layouts/LayoutImagesSource.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Common/ImageOrientation.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DListPimpl.h"
#include "Visualization/Layouts/View2DOrientation.h"
#include "Visualization/Layouts/ZoomTicker.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using Dispatcher = Visualization::Core::InputEventDispatcher;

namespace {

// The pipeline type a list of that kind shows, as the application knows its views.
int PipelineTypeOfKind(int kind) {
    // Used to pick the images of a stack and to name the view in zoom reports. Unlike the mapping
    // in View2DSlicerManipulators, the review, stack and localizer kinds have types of their own
    // here.
    switch (kind) {
    case View2DList::CoronalKind: return PipelineType::PL_Y;
    case View2DList::SagittalKind: return PipelineType::PL_X;
    case View2DList::PanoramicKind: return PipelineType::PL_PANO;
    case View2DList::PathKind: return PipelineType::PL_PATH;
    case View2DList::Segment1Kind: return PipelineType::PL_SEG1;
    case View2DList::Segment2Kind: return PipelineType::PL_SEG2;
    case View2DList::Path1Kind: return PipelineType::PL_PATH1;
    case View2DList::Path2Kind: return PipelineType::PL_PATH2;
    case View2DList::Oblique1Kind: return PipelineType::PL_O1;
    case View2DList::Oblique2Kind: return PipelineType::PL_O2;
    case View2DList::Oblique3Kind: return PipelineType::PL_O3;
    case View2DList::ReviewKind: return PipelineType::PL_REVIEW;
    case View2DList::StackKind: return PipelineType::PL_STACK;
    case View2DList::Localizer1Kind: return PipelineType::PL_LOCALIZER1;
    case View2DList::Localizer2Kind: return PipelineType::PL_LOCALIZER2;
    default: return PipelineType::PL_Z;
    }
}

// The pixel gap between the rows of a list.
constexpr int RowSpacing = 1;

// The two kinds that show something cut along or across the curve. PanoramicAxialKind is not among
// them: its picture is handled like other flat slices.
bool IsPanoramicKind(int kind) {
    return kind == View2DList::PanoramicKind || kind == View2DList::PathKind;
}

// A range test, so the segment and path kinds must stay next to each other in the enumeration,
// with Segment1Kind first and Path2Kind last.
bool IsSegmentKind(int kind) {
    return kind >= View2DList::Segment1Kind && kind <= View2DList::Path2Kind;
}

} // namespace

// State and slots behind the transformation. It is created before the base class is set up and
// handed to it, which is why P() and Owner() cast from the base's types.
class View2DTransformation::Pimpl : public Manipulator2DPimpl {
public:
    explicit Pimpl(View2DList* l) : list(l) {}

    // Slots.
    void OnDisplayScale(double fit) {
        // The wheel steps depend on the best-fit scale too, so the ticker learns the new value
        // before the limits are applied again.
        ticker.SetStopValue(fit);
        Owner().ReapplyZoomLimits();
    }
    void OnZoomSetting() { Owner().ReapplyZoomLimits(); }
    void OnPanSetting() { Owner().ReapplyPanLimits(); }
    void OnItemShown(View2DListItem* item) { WatchItem(item); }
    void OnItemGone() {
        View2DListItem* item = dynamic_cast<View2DListItem*>(GetSender());
        watched.erase(std::remove(watched.begin(), watched.end(), item), watched.end());
        Owner().Modified();
    }

    // Registers an item whose appearance should refresh letters and flips. A stack needs all its
    // items, as each has letters of its own; other kinds read the slicer of the centre item only,
    // so the rest are ignored.
    void WatchItem(View2DListItem* item) {
        if (item == nullptr || list == nullptr)
            return;
        if (!list->IsStackKind() && item->GetOffset() != 0)
            return;
        // Called ahead of the duplicate test on purpose: an item shown again needs a fresh update
        // even though it is already connected.
        Owner().Modified();
        if (std::find(watched.begin(), watched.end(), item) != watched.end())
            return;
        watched.push_back(item);
        item->ItemDestroyed.Connect(this, &Pimpl::OnItemGone);
    }

    View2DTransformation& Owner() const { return *static_cast<View2DTransformation*>(owner); }

    View2DList* list;
    // Limits for the list's scale, where best fit and preferences may widen or narrow them;
    // ClampZoom has the final say.
    double minimumZoom = 0.2;
    double maximumZoom = 4.0;
    // How much of the picture, in display pixels, stays inside the view however far it is panned.
    double panMargin = 50.0;
    // The pan at the moment the right button went down; a drag is measured from here.
    double panStartX = 0.0, panStartY = 0.0;
    bool dragging = false;
    ZoomTicker ticker;
    // Items already connected to OnItemGone, kept to avoid connecting one twice.
    std::vector<View2DListItem*> watched;
};

View2DTransformation::View2DTransformation(View2DList* list) : Manipulator2D(new Pimpl(list)) {
    Pimpl& p = P();
    // With no list the object stays registered nowhere, and its methods return early on the null
    // pointer.
    if (list == nullptr)
        return;
    list->AddDependency(this);
    list->AddInputHandler(this, -100);
    p.ticker.SetStopValue(list->GetDisplayScale());
    list->DisplayScaleChanged.Connect(&p, &Pimpl::OnDisplayScale);
    list->ScaleChanged.Connect(&p, &Pimpl::OnZoomSetting);
    list->PanChanged.Connect(&p, &Pimpl::OnPanSetting);
    list->ItemShown.Connect(&p, &Pimpl::OnItemShown);
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.MinZoomIsBestFitChanged.Connect(&p, &Pimpl::OnZoomSetting);
    preferences.MaxZoomCoversBestFitChanged.Connect(&p, &Pimpl::OnZoomSetting);
    preferences.CentreWhenFittingChanged.Connect(&p, &Pimpl::OnPanSetting);
    // The centre item may exist already, in which case ItemShown won't announce it.
    p.WatchItem(list->GetItemFromCenter(0));
    const int kind = list->GetKind();
    CutPlanesManagerBase* manager = list->GetCutPlanesManager();
    if (IsPanoramicKind(kind)) {
        if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager)) {
            // A different curve yields a picture of another length and content, so the old zoom
            // and pan mean nothing for it.
            pano->CurveChanged.Connect(this, &View2DTransformation::ResetZoomAndPan);
            if (kind == View2DList::PanoramicKind) {
                preferences.FrontToBackChanged.Connect(this, &View2DTransformation::Modified);
            } else {
                // A cross-section of an arch follows the buccal-lingual setting, any other the left-right
                // one; the curve's kind is set after the view is made, so both are heard.
                preferences.BuccalToLingualChanged.Connect(this, &View2DTransformation::Modified);
                preferences.LeftToRightChanged.Connect(this, &View2DTransformation::Modified);
            }
        }
    } else if (IsSegmentKind(kind)) {
        if (auto* segments = dynamic_cast<CutPlanesSegmentManager*>(manager)) {
            // A segment view hears the plane it shows itself, because DoUpdate takes the patient's
            // side from that plane's normal and origin. View2DSlicerManipulators listens the other
            // way round, since its focus point moves with the crossing plane.
            if (kind <= View2DList::Segment2Kind)
                segments->SegmentPlaneChanged.Connect(this, &View2DTransformation::Modified);
            else
                segments->CrossPlaneChanged.Connect(this, &View2DTransformation::Modified);
            preferences.FrontToBackChanged.Connect(this, &View2DTransformation::Modified);
        }
    } else if (kind <= View2DList::Localizer2Kind) {
        preferences.FrontToBackChanged.Connect(this, &View2DTransformation::Modified);
        preferences.HeadToFeetChanged.Connect(this, &View2DTransformation::Modified);
        preferences.LeftToRightChanged.Connect(this, &View2DTransformation::Modified);
    }
    // Turning an oblique plane turns the slicer's axes, and the side letters follow those axes.
    if (auto* oriented = dynamic_cast<CutPlanesOrientedManager*>(manager)) {
        if (kind == View2DList::Oblique1Kind)
            oriented->PlaneO1Changed.Connect(this, &View2DTransformation::Modified);
        else if (kind == View2DList::Oblique2Kind)
            oriented->PlaneO2Changed.Connect(this, &View2DTransformation::Modified);
        else if (kind == View2DList::Oblique3Kind)
            oriented->PlaneO3Changed.Connect(this, &View2DTransformation::Modified);
    }
    // Brings a list that already has a scale and a pan within the limits before the first update.
    // Zoom goes first, because the pan limits depend on the size of the picture.
    ReapplyZoomLimits();
    ReapplyPanLimits();
    Modified();
}

View2DTransformation::~View2DTransformation() = default;

View2DTransformation::Pimpl& View2DTransformation::P() const {
    return *static_cast<Pimpl*>(GetManipulatorPimpl());
}

// Works out the list's mirroring and letters from directions in patient space. Stack kinds take
// them from the geometry stored with each image; the other kinds take them from the centre item's
// slicer, corrected by kind for the curve, the segment's side or the oblique planes.
void View2DTransformation::DoUpdate() {
    namespace Geometry = Foundations::Common;
    using View2DOrientation::OrientationVector;
    View2DList* list = P().list;
    if (list == nullptr || list->GetKind() > View2DList::Localizer2Kind || !CVisuManager::Exists())
        return;
    const CVisuVolume& volume = CVisuManager::Instance()->GetVolume();
    int dimensions[3] = {0, 0, 0};
    volume.GetDimensions(dimensions);
    // An empty volume has no orientation to speak of, so the list keeps the letters and flips it
    // had.
    if (dimensions[0] <= 0 || dimensions[1] <= 0 || dimensions[2] <= 0)
        return;
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    Geometry::OrientationPreferences conventions =
        View2DOrientation::Conventions(preferences.GetLeftToRight(), preferences.GetFrontToBack(),
                                       preferences.GetHeadToFeet(), preferences.GetBuccalToLingual());
    // Volume axes into patient space by the volume's direction cosines.
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (volume.IsOrientationValid())
        volume.GetOrientation(orientation);
    // The nine cosines are read three by three: volume axis X maps to elements 0 to 2, Y to 3 to 5
    // and Z to 6 to 8. The vector (0, 1, 0) thus becomes elements 3, 4 and 5. If the volume's
    // orientation isn't valid, the identity leaves vectors as they are.
    const auto toPatient = [&orientation](const Vector3d& v) {
        return OrientationVector(orientation[0] * v.x + orientation[3] * v.y + orientation[6] * v.z,
                                 orientation[1] * v.x + orientation[4] * v.y + orientation[7] * v.z,
                                 orientation[2] * v.x + orientation[5] * v.y + orientation[8] * v.z);
    };
    const int kind = list->GetKind();

    if (list->IsStackKind()) {
        // Each image of an image list carries its own geometry; the first one decides the flips.
        const int type = PipelineTypeOfKind(kind);
        // The source holds the images of all the layout's views; only those of this list's type
        // may decide its letters.
        std::vector<VisuImageContainer> images;
        for (const VisuImageContainer& image : LayoutImagesSource::Instance().GetImages())
            if (image.GetViewType() == type)
                images.push_back(image);
        const auto axesOf = [](const VisuImageContainer& image) {
            const Vector3d& row = image.GetRowDirection();
            const Vector3d& column = image.GetColumnDirection();
            return std::make_pair(OrientationVector(row.x, row.y, row.z),
                                  OrientationVector(column.x, column.y, column.z));
        };
        const auto archSideOf = [](const VisuImageContainer& image) {
            int code = 0, second = 0;
            image.GetFramePair(code, second);
            return View2DOrientation::ArchSideOfImageCode(code);
        };
        // A segment's image that states the patient's side it lies on is seen from that side, as the
        // segment view it was cut in showed it, whatever the left-right setting.
        const auto conventionsOf = [&](const VisuImageContainer& image) {
            int side = 0, cutTool = 0;
            image.GetIntegerPair(side, cutTool);
            // Images cut with any other tool keep the general settings; the stored side is used
            // for these three tools alone.
            if (cutTool != CutToolType::e_Segment && cutTool != CutToolType::e_Tmj && cutTool != CutToolType::e_Ear)
                return conventions;
            const auto [row, column] = axesOf(image);
            return View2DOrientation::WithSegmentSide(conventions, Geometry::Cross(row, column), side);
        };
        View2DOrientation::Shown shown;
        // Flips apply to the list as a whole, so they are settled once, before any item is
        // lettered. Without images they keep their default value.
        if (!images.empty()) {
            const auto [row, column] = axesOf(images.front());
            shown = View2DOrientation::Flips(row, column, archSideOf(images.front()), conventionsOf(images.front()));
        }
        for (int index = 0; index < list->GetItemCount(); ++index) {
            View2DListItem* item = list->GetItem(index);
            // An item is lettered by the image it shows: the first of its place (a localizer's frames
            // all have the place 0, and its later frames run other ways).
            const auto image = std::find_if(images.begin(), images.end(), [item](const VisuImageContainer& candidate) {
                // The null test also protects the call below the loop's check: a missing item
                // matches no image and is skipped.
                return item != nullptr && item->GetOffset() == candidate.GetStackPosition();
            });
            if (image == images.end())
                continue;
            const auto [h, v] = axesOf(*image);
            // The list's common flips go in here, so an image whose axes run differently from the
            // first one's still gets letters that fit the way it is drawn.
            const std::array<int, 4> letters = View2DOrientation::Letters(h, v, archSideOf(*image), conventionsOf(*image),
                                                                          shown.flipX, shown.flipY);
            item->SetSideCodes(letters[0], letters[1], letters[2], letters[3]);
        }
        list->SetArchSide(images.empty() ? 0 : archSideOf(images.front()));
        list->SetFlips(shown.flipX, shown.flipY);
        return;
    }

    // Starting point for the flat kinds: the slicer's two axes in patient space. Without a centre
    // item or a cut-plane slicer the vectors keep their default value.
    OrientationVector horizontal, vertical;
    View2DListItem* centre = list->GetItemFromCenter(0);
    if (auto* slicer = centre != nullptr ? dynamic_cast<CutPlaneSlicer*>(centre->GetSlicer()) : nullptr) {
        horizontal = toPatient(slicer->GetAxis1());
        vertical = toPatient(slicer->GetAxis2());
    }
    int archSide = 0;
    // The oblique views flip by fixed volume axes; their letters follow the slicer's axes.
    OrientationVector flipHorizontal = horizontal, flipVertical = vertical;
    CutPlanesManagerBase* manager = list->GetCutPlanesManager();
    auto* pano = IsPanoramicKind(kind) ? dynamic_cast<CutPlanesPanoManager*>(manager) : nullptr;
    auto* segments = IsSegmentKind(kind) ? dynamic_cast<CutPlanesSegmentManager*>(manager) : nullptr;
    // An empty curve stands in when there is no panoramic manager, so the cases below need only
    // test the number of points.
    const Visualization::Core::CurvedCut curve =
        pano != nullptr ? pano->GetCurvedSurface().GetCurvedCut() : Visualization::Core::CurvedCut();
    const auto curvePoint = [&curve, &toPatient](int index) {
        const Vector2d point = curve.GetPoint(index);
        return toPatient(Vector3d(point.x, point.y, 0.0));
    };
    switch (kind) {
    case View2DList::PanoramicKind:
        // The unrolled curve runs from its first point to its last, the volume's slices upwards.
        if (pano != nullptr && curve.GetNumberOfPoints() >= 2) {
            // The slicer's axes don't describe a curved picture, so the straight direction from
            // the first to the last point stands for its horizontal. Two points are the least that
            // give a direction.
            horizontal = (curvePoint(curve.GetNumberOfPoints() - 1) - curvePoint(0)).Normalized();
            vertical = toPatient(Vector3d(0, 0, 1));
            flipHorizontal = horizontal;
            flipVertical = vertical;
        }
        break;
    case View2DList::PathKind:
        // The cross-section stands across the arch: which way its axis points there, towards the tongue or
        // the cheek, decides on which side the buccal letter goes and whether the picture is mirrored.
        if (pano != nullptr && pano->GetToolKind() == CutToolType::e_Arch && curve.GetNumberOfPoints() >= 2) {
            const double firstX = curvePoint(0).x, lastX = curvePoint(curve.GetNumberOfPoints() - 1).x;
            // Set before the attempt below, so that a failing tangent leaves a usable answer taken
            // from the two ends of the curve.
            archSide = View2DOrientation::ArchSideOfCurve(firstX, lastX);
            try {
                const Vector2d tangent = pano->GetCurvedSurface().GetBaseCurve().GetTangent(pano->GetCrossSectionIndex());
                // The refined answer also looks at which way the slicer's horizontal axis points
                // against the curve's tangent at the present cross-section, so it can change as
                // the cross-section moves along the arch.
                archSide = View2DOrientation::ArchSideOfCrossSection(firstX, lastX, horizontal,
                                                                     toPatient(Vector3d(tangent.x, tangent.y, 0.0)));
            } catch (const Visualization::Exception&) {
                // Coincident samples have no tangent: the curve's own direction alone.
            }
        }
        break;
    case View2DList::Segment1Kind:
    case View2DList::Segment2Kind:
    case View2DList::Path1Kind:
    case View2DList::Path2Kind: {
        // Segment and path kinds share two segments and differ in the plane: Path2Kind, for
        // example, reads plane 1 of segment 1.
        const int segment = kind == View2DList::Segment1Kind || kind == View2DList::Path1Kind ? 0 : 1;
        const int plane = kind == View2DList::Path1Kind || kind == View2DList::Path2Kind ? 1 : 0;
        // Both counts are checked, as the lookup needs the segment as well as its record to exist.
        if (segments != nullptr && segment < segments->GetSegmentCount() && segment < segments->GetRecordCount()) {
            const Visualization::Core::CutPlane& cut = segments->GetPlaneOfSegment(plane, segment);
            // Replaces the conventions for this update only. The side comes from the first volume
            // coordinate of the plane's origin, so moving the segment to the other half of the
            // patient changes how it is shown.
            conventions = View2DOrientation::WithSegmentSide(conventions, toPatient(cut.GetNormal()),
                                                             volume.GetSideOfIndex(cut.GetOrigin().x));
        }
        break;
    }
    case View2DList::Oblique1Kind:
        // Constant axes keep the mirroring independent of how far the plane is turned. Otherwise
        // the picture could jump to its mirror image during a rotation; as it is, only the letters
        // change.
        flipHorizontal = toPatient(Vector3d(0, 1, 0));
        flipVertical = toPatient(Vector3d(0, 0, 1));
        break;
    case View2DList::Oblique2Kind:
        flipHorizontal = toPatient(Vector3d(1, 0, 0));
        flipVertical = toPatient(Vector3d(0, 0, 1));
        break;
    case View2DList::Oblique3Kind:
        flipHorizontal = toPatient(Vector3d(1, 0, 0));
        flipVertical = toPatient(Vector3d(0, 1, 0));
        break;
    default:
        break;
    }
    const View2DOrientation::Shown shown =
        View2DOrientation::Flips(flipHorizontal, flipVertical, archSide, conventions);
    // The letters are those seen after mirroring, so the flips have to be known first.
    const std::array<int, 4> letters =
        View2DOrientation::Letters(horizontal, vertical, archSide, conventions, shown.flipX, shown.flipY);
    list->SetSideCodes(letters[0], letters[1], letters[2], letters[3]);
    list->SetArchSide(archSide);
    list->SetFlips(shown.flipX, shown.flipY);
}

const ZoomTicker& View2DTransformation::GetZoomTicker() const {
    return P().ticker;
}

double View2DTransformation::GetMinimumZoom() const {
    return P().minimumZoom;
}

double View2DTransformation::GetMaximumZoom() const {
    return P().maximumZoom;
}

double View2DTransformation::GetPanMargin() const {
    return P().panMargin;
}

// Forces a scale into the allowed range and returns true only if it changed it. A value already
// clamped comes back as false, which lets the slots call the list's setter without going round in
// circles.
bool View2DTransformation::ClampZoom(double& zoom) const {
    const Pimpl& p = P();
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    // A capture renders at whatever scale its size asks for.
    const bool capturing = p.list != nullptr && p.list->GetDisplayMode() == 1;
    const double fit = p.list != nullptr ? p.list->GetDisplayScale() : p.minimumZoom;
    double lower = p.minimumZoom;
    // A tiny positive floor still keeps the scale from reaching zero or turning negative.
    if (capturing)
        lower = 1e-6;
    else if (p.list != nullptr)
        lower = preferences.GetMinZoomIsBestFit() ? fit : std::min(p.minimumZoom, fit);
    if (zoom < lower) {
        zoom = lower;
        return true;
    }
    if (capturing)
        return false;
    double upper = p.maximumZoom;
    // A small picture in a large view may fit best beyond the normal maximum: with a maximum of 4
    // and a best fit of 6, the preference raises the ceiling to 6.
    if (p.list != nullptr && fit > p.maximumZoom && preferences.GetMaxZoomCoversBestFit())
        upper = fit;
    if (zoom > upper) {
        zoom = upper;
        return true;
    }
    return false;
}

// Limits a pan so that a strip of the picture stays in view, and returns whether it changed
// anything. It reads the list's current scale through the item's conversion, so a new scale must
// be set before the pan is checked.
bool View2DTransformation::ClampPan(double& x, double& y) const {
    const Pimpl& p = P();
    if (p.list == nullptr)
        return false;
    // Entries can be null, so the first existing item stands for the whole list.
    View2DListItem* item = nullptr;
    for (int index = 0; index < p.list->GetItemCount() && item == nullptr; ++index)
        item = p.list->GetItem(index);
    if (item == nullptr)
        return false;
    // At or below best fit the picture has no need to be moved, so the pan goes to zero. The small
    // tolerance lets a scale that differs from best fit by rounding alone still count as fitting.
    if (CVisuPreferences::Instance().GetCentreWhenFitting() &&
        p.list->GetScale() < p.list->GetDisplayScale() + 1e-6) {
        if (x == 0.0 && y == 0.0)
            return false;
        x = y = 0.0;
        return true;
    }
    const double w = item->GetPhysicalWidth(), h = item->GetPhysicalHeight();
    // The centres of the outer pixels, hence one less than the size. All four are converted
    // because flips can swap which corner comes out smallest; only the spans are used below.
    const double corners[4][2] = {{0.0, 0.0}, {w - 1.0, 0.0}, {w - 1.0, h - 1.0}, {0.0, h - 1.0}};
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    for (int i = 0; i < 4; ++i) {
        double cx, cy;
        item->Convert(View2DConversion::SliceSpace, View2DConversion::DisplaySpace, corners[i][0], corners[i][1],
                      0.0, &cx, &cy, nullptr);
        minX = i == 0 ? cx : std::min(minX, cx);
        maxX = i == 0 ? cx : std::max(maxX, cx);
        minY = i == 0 ? cy : std::min(minY, cy);
        maxY = i == 0 ? cy : std::max(maxY, cy);
    }
    double hx = (maxX - minX) * 0.5, hy = (maxY - minY) * 0.5;
    if (hx < 0.0)
        hx = 1.0;
    if (hy < 0.0)
        hy = 1.0;
    int rx, ry, rw, rh;
    item->GetRect(rx, ry, rw, rh);
    // With a view 400 wide, a margin of 50 and a picture 600 wide on screen, the limit is 150 +
    // 300 = 450. At a pan of 450 the picture's near edge is 150 from the view's centre, leaving 50
    // pixels visible. In a view narrower than twice the margin the first part is 0.
    const double lx = std::max(rw * 0.5 - p.panMargin, 0.0) + hx;
    const double ly = std::max(rh * 0.5 - p.panMargin, 0.0) + hy;
    const double nx = std::clamp(x, -lx, lx), ny = std::clamp(y, -ly, ly);
    const bool changed = nx != x || ny != y;
    x = nx;
    y = ny;
    return changed;
}

// Also the slot for changes of scale, so a scale set from elsewhere is brought back into range.
// The list is written to only if the value was out of range.
void View2DTransformation::ReapplyZoomLimits() {
    Pimpl& p = P();
    if (p.list == nullptr)
        return;
    double zoom = p.list->GetScale();
    if (ClampZoom(zoom))
        p.list->SetScale(zoom);
}

void View2DTransformation::ReapplyPanLimits() {
    Pimpl& p = P();
    if (p.list == nullptr)
        return;
    // Works on copies and writes both coordinates together, so the list never holds a pan with one
    // coordinate limited and the other not.
    double x = p.list->GetPanX(), y = p.list->GetPanY();
    if (ClampPan(x, y))
        p.list->SetPan(x, y);
}

void View2DTransformation::ResetZoomAndPan() {
    Pimpl& p = P();
    if (p.list == nullptr)
        return;
    // Modified follows, since the new curve behind this call can also change letters and
    // mirroring.
    p.list->ResetView();
    Modified();
}

void View2DTransformation::SetMinimumZoom(double zoom) {
    if (P().minimumZoom == zoom)
        return;
    P().minimumZoom = zoom;
    // Applied at once: a list already zoomed out below the new minimum is corrected now and not at
    // the next wheel turn.
    ReapplyZoomLimits();
}

void View2DTransformation::SetMaximumZoom(double zoom) {
    if (P().maximumZoom == zoom)
        return;
    P().maximumZoom = zoom;
    ReapplyZoomLimits();
}

void View2DTransformation::SetPanMargin(double margin) {
    if (P().panMargin == margin)
        return;
    P().panMargin = margin;
    ReapplyPanLimits();
}

// Depending on the user's setting, the wheel steps through slices, scrolls rows or zooms. It
// returns true on every path, even when there was nothing to change.
bool View2DTransformation::OnWheel(int x, int y, int delta) {
    Pimpl& p = P();
    View2DList* list = p.list;
    if (list == nullptr)
        return true;
    if (Visualization::IsMouseWheel2DToSlice()) {
        CutPlanesManagerBase* manager = list->GetCutPlanesManager();
        if (manager != nullptr && !list->IsStackKind()) {
            // Must be set before the plane is stepped, because the step is what could cause the
            // report to be held back.
            list->GetPimpl()->suppressNextScaleReport = true;
            manager->StepPlane(list->GetPlaneId(), list->GetDirection(delta < 0));
            return true;
        }
        View2DListItem* first = nullptr;
        for (int index = 0; index < list->GetItemCount() && first == nullptr; ++index)
            first = list->GetItem(index);
        if (first == nullptr)
            return true;
        int rx, ry, rw, h;
        first->GetRect(rx, ry, rw, h);
        if (h <= 0)
            return true;
        // Without a plane to step, the wheel scrolls by exactly one row and its gap, so rows stay
        // aligned with the top of the view.
        const int step = h + RowSpacing;
        int position = list->GetScrollPosition() + (delta > 0 ? -step : step);
        // Rows of 100 in a view 302 high give 303 / 100 = 3 whole rows. Ten rows are 1009 high, so
        // the last position is 1010 - 3 * 101 = 707, seven rows down. If everything fits, the
        // limit is 0.
        const int rows = (list->GetViewHeight() + RowSpacing) / h;
        position = std::clamp(position, 0, std::max(0, list->GetContentHeight() + RowSpacing - rows * step));
        list->SetScrollPosition(position);
        return true;
    }
    const double zoom = list->GetScale();
    const double fit = list->GetDisplayScale();
    // The ticker proposes the next step without regard to the limits; those are applied by the
    // slot that hears the list's change of scale.
    const double next = delta >= 0 ? p.ticker.PreviousZoom(zoom) : p.ticker.NextZoom(zoom);
    if (delta > 0 && CVisuPreferences::Instance().GetRecentreOnZoomOut()) {
        // Shrinks the pan in step with the distance from best fit, so the picture is centred on
        // arrival. From 3 to 2 with a best fit of 1 the ratio is 0.5, and a pan of 40 becomes 20.
        // Near best fit the ratio is set to 0, which also avoids dividing by almost nothing.
        const double r = (zoom - fit < 0.0001 || next - fit < 0.0001) ? 0.0 : (next - fit) / (zoom - fit);
        const double panX = list->GetPanX() * r, panY = list->GetPanY() * r;
        list->SetScale(next);
        list->SetPan(panX, panY);
    } else {
        const int modifiers = GetModifierKeys();
        // Control zooms about the pointer, as stacks do regardless of keys, having no crossing
        // planes to focus on; Shift changes the scale alone, and anything else zooms about the
        // focus point. The comparison is exact, so two modifiers together count as neither.
        if (modifiers == Dispatcher::ControlKey || list->IsStackKind()) {
            // Between items there is no point to zoom about, so the scale stays as it is.
            if (View2DListItem* item = list->GetItemAtPoint(x, y)) {
                double vx, vy;
                item->Convert(View2DConversion::DisplaySpace, View2DConversion::ViewportSpace, x, y, 0.0, &vx, &vy,
                              nullptr);
                list->ZoomAt(next, static_cast<int>(std::floor(vx + 0.5)), static_cast<int>(std::floor(vy + 0.5)));
            }
        } else if (modifiers == Dispatcher::ShiftKey) {
            list->SetScale(next);
        } else {
            double fx, fy;
            list->GetFocusPoint(fx, fy);
            list->ZoomAt(next, static_cast<int>(std::floor(fx + 0.5)), static_cast<int>(std::floor(fy + 0.5)));
        }
    }
    // The zoom has changed the picture's size, and with it the range the pan may have.
    ReapplyPanLimits();
    // Compared with the scale read at the start, so a wheel turn against a limit sends no report.
    if (list->GetScale() != zoom)
        VisuObserver::Instance().NotifyZoom(PipelineTypeOfKind(list->GetKind()), list->GetScale());
    return true;
}

bool View2DTransformation::OnButtonDown(int button, int, int) {
    Pimpl& p = P();
    if (p.list == nullptr)
        return false;
    // The starting pan is needed for right-button drags only, but any button marks a drag, because
    // the left one may change level and width.
    if (button == Dispatcher::RightButton) {
        p.panStartX = p.list->GetPanX();
        p.panStartY = p.list->GetPanY();
    }
    p.dragging = true;
    return false;
}

bool View2DTransformation::OnButtonUp(int, int, int) {
    // Closes what StartInteraction opened during a level or width drag.
    EndInteraction();
    P().dragging = false;
    return false;
}

bool View2DTransformation::OnPointerMove(int x, int y) {
    Pimpl& p = P();
    // Movement without a press seen by this object is ignored, such as one that began elsewhere.
    if (p.list == nullptr || !p.dragging)
        return false;
    const int buttons = GetButtons();
    if (buttons == Dispatcher::RightButton) {
        // Measured from the press and not from the last move, so rounding doesn't add up over a
        // long drag. A starting pan of 10.4 rounds to 10; pressed at 200 and now at 180, the new
        // pan is 10 + 200 - 180 = 30.
        double panX = std::floor(p.panStartX + 0.5) + GetPressX() - x;
        double panY = std::floor(p.panStartY + 0.5) + GetPressY() - y;
        ClampPan(panX, panY);
        if (panX != p.list->GetPanX() || panY != p.list->GetPanY())
            p.list->SetPan(panX, panY);
        return true;
    }
    if (buttons == Dispatcher::LeftButton && Visualization::IsMouseLeftToLut()) {
        View2DListItem* item = p.list->GetItemAtPoint(x, y);
        const Visualization::Core::LUTLevelWidth* state = item != nullptr ? item->GetLevelWidthState() : nullptr;
        // The drag still counts as handled over a gap or an item without a level/width state.
        if (state == nullptr)
            return true;
        // The state is the item's view of the shared window: changing it changes every view's.
        auto* shared = const_cast<Visualization::Core::LUTLevelWidth*>(state);
        const double level = shared->GetRelativeLevel(), width = shared->GetRelativeWidth();
        // Relative values from 0 to 1, changed by the step since the last move: 100 pixels towards
        // smaller x add 0.01 to the level, 100 towards smaller y add 0.05 to the width.
        const double newLevel = std::clamp(level + (GetPreviousX() - x) * 0.0001, 0.0, 1.0);
        const double newWidth = std::clamp(width + (GetPreviousY() - y) * 0.0005, 0.0, 1.0);
        // The interaction starts with the first real change, so a click or a drag against a limit
        // doesn't open one.
        if (newLevel != level) {
            StartInteraction();
            shared->SetRelativeLevel(newLevel);
        }
        if (newWidth != width) {
            StartInteraction();
            shared->SetRelativeWidth(newWidth);
        }
        return true;
    }
    return false;
}

// Passes keys on as a signal and does nothing with them itself. Key 120 goes through as it is and
// any other arrives as 0. A modifier is reported only when held alone, since the comparisons are
// exact.
bool View2DTransformation::OnKeyDown(signed char key) {
    const int modifiers = GetModifierKeys();
    KeyPressed.Emit(this, key == 120 ? 120 : 0, modifiers == Dispatcher::ShiftKey, modifiers == Dispatcher::ControlKey,
                    modifiers == Dispatcher::AltKey);
    return true;
}
