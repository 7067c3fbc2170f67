/*
 * Chooses a cut-plane manager and plane id from the list's kind, then wires the list's items to
 * slicers by signals. A slicer's OutputChanged sets its item's image, and the item's ImageChanged
 * leads back to UpdateItem, which places the item along the plane. List and preference signals go
 * straight to the slicers' setters, while a changed view direction is only flagged and handed on
 * in DoUpdate. If there is a curved-cut slices manager, the items share it and UpdateItem fetches
 * their images from it. The manager, plane id and shared slices must be settled before the first
 * SetUpItem, which reads them.
 */
#include "Visualization/Layouts/View2DSlicer.h"

#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkSmartPointer.h>

#include <map>

class View2DSlicer::Pimpl : public VisuObject {
public:
    // SetUpItem connects each item's own slicer to these two, so one Emit in OnInteractionState
    // reaches them without a walk through the map.
    VisuSignal<double> PixelSizeChanged;
    VisuSignal<double> SampleDistanceChanged;

    View2DSlicer& owner;
    View2DList* list = nullptr;
    // Null for a kind without a plane; slicers then get a null plane and items stand at position
    // 0.
    CutPlanesManagerBase* manager = nullptr;
    int planeId = -1;
    // Set only for PanoramicKind with a volume. When it is set, no slicer is made per item and the
    // map below stays empty.
    CurvedCutSlicesManager* cutSlices = nullptr;
    double axisSpacing = 1.0;
    bool viewDirectionPending = false;
    double pixelSize = 0.0, sampleDistance = 0.0;
    // The slicers made for the items, deleted with their items.
    std::map<View2DListItem*, std::unique_ptr<CutPlaneSlicer>> slicers;

    explicit Pimpl(View2DSlicer& slicer) : owner(slicer) {}

    // Items can outlive this object, so each is made to drop its slicer pointer before the map
    // deletes the slicers.
    ~Pimpl() override {
        for (auto& [item, slicer] : slicers)
            item->SetSlicer(nullptr);
    }

    void SetUpItem(View2DListItem* item);
    void UpdateItem(View2DListItem* item);

    void OnItemShown(View2DListItem* item) { SetUpItem(item); }
    void OnItemImageChanged() {
        if (auto* item = dynamic_cast<View2DListItem*>(GetSender()))
            UpdateItem(item);
    }
    void OnItemDestroyed() {
        auto* item = dynamic_cast<View2DListItem*>(GetSender());
        slicers.erase(item);
    }
    void OnProgress(double progress) { owner.Progress.Emit(&owner, progress); }
    // Several signals before the next update cost one pass over the slicers, because only DoUpdate
    // applies the direction.
    void OnViewDirectionPending() {
        viewDirectionPending = true;
        owner.Modified();
    }
    void OnModified() { owner.Modified(); }
    // The manager reports replacements for its other planes too; those must not reach this view's
    // slicers.
    void OnPlaneReplaced(int id, Visualization::Core::CutPlane* plane) {
        if (id != planeId)
            return;
        for (auto& entry : slicers)
            entry.second->SetPlane(plane);
    }
    void OnInteractionState();
};

// Runs for the items present at construction and again for each ItemShown. An item already in the
// map returns at once, which keeps its connections from being made twice. Items on the shared
// slices never enter the map, so showing one again just sets the same slicer and refreshes its
// image.
void View2DSlicer::Pimpl::SetUpItem(View2DListItem* item) {
    if (item == nullptr || slicers.count(item) != 0)
        return;
    if (CVisuManager::Exists()) {
        Visualization::Core::LUTLevelWidth levelWidth = CVisuManager::Instance()->GetCurrentLevelWidth();
        item->SetLevelWidthState(&levelWidth);
        item->SetLevelWidthObject(levelWidth.GetLookupTable());
    }
    if (cutSlices != nullptr) {
        item->SetSlicer(cutSlices);
    } else {
        auto slicer = std::make_unique<CutPlaneSlicer>();
        CutPlaneSlicer* s = slicer.get();
        owner.AddDependency(s);
        s->Progress.Connect(this, &Pimpl::OnProgress);
        // Connected ahead of the Update below, so that the first image already reaches the item.
        s->OutputChanged.Connect(item, &View2DListItem::SetImage);
        PixelSizeChanged.Connect(s, &CutPlaneSlicer::SetPixelSize);
        SampleDistanceChanged.Connect(s, &CutPlaneSlicer::SetSampleDistance);
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        preferences.ImageResampleChanged.Connect(s, &CutPlaneSlicer::SetPixelSize);
        preferences.DepthResampleChanged.Connect(s, &CutPlaneSlicer::SetSampleDistance);
        preferences.ThickSliceLinearInterpolationChanged.Connect(s, &CutPlaneSlicer::SetInterpolate);
        if (CVisuManager::Exists())
            s->SetInput(CVisuManager::Instance()->GetVolume().GetImageData());
        s->SetPlane(manager != nullptr ? manager->GetPlane(planeId) : nullptr);
        // The format number serves directly as the number of slices in the slab; 1 is a single
        // slice.
        s->SetSlabSliceCount(list->GetFormat());
        list->FormatChanged.Connect(s, &CutPlaneSlicer::SetSlabSliceCount);
        s->SetBlendMode(list->GetSliceMode());
        list->SliceModeChanged.Connect(s, &CutPlaneSlicer::SetBlendMode);
        s->SetSliceSpacing(list->GetSliceStep());
        list->SliceStepChanged.Connect(s, &CutPlaneSlicer::SetSliceSpacing);
        s->SetSliceOffset(item->GetOffset());
        s->SetViewDirection(View2DList::DirectionVector(list->GetDirectionCode()));
        // The current slice is shown wherever it is; its neighbours only inside the volume.
        s->SetCheckInsideVolume(item->GetOffset() != 0);
        item->ItemDestroyed.Connect(this, &Pimpl::OnItemDestroyed);
        // Only plane 1 of the panoramic manager is cut along the curved surface. ConnectUnique is
        // needed because this runs once per item, while one connection to the manager is enough.
        if (auto* pano = dynamic_cast<CutPlanesPanoManager*>(manager); pano != nullptr && planeId == 1) {
            s->SetCurvedSurface(&pano->GetCurvedSurface());
            pano->DirectionChanged.ConnectUnique(this, &Pimpl::OnViewDirectionPending);
        } else if (dynamic_cast<CutPlanesSegmentManager*>(manager) != nullptr && planeId != 4) {
            manager->Changed.ConnectUnique(this, &Pimpl::OnViewDirectionPending);
        }
        s->SetPixelSize(preferences.GetImageResample());
        s->SetSampleDistance(preferences.GetDepthResample());
        // The map takes ownership first; s stays valid, since moving a unique_ptr does not move
        // the slicer it points to.
        slicers[item] = std::move(slicer);
        item->SetSlicer(s);
        item->ImageChanged.Connect(this, &Pimpl::OnItemImageChanged);
        s->Update();
    }
    // Also covers the case in which the slicer's update gave no new image and so no ImageChanged:
    // the item still gets its position.
    UpdateItem(item);
}

// Fetches the image only on the shared path; with a slicer of its own the item already has it, and
// just the position is computed.
void View2DSlicer::Pimpl::UpdateItem(View2DListItem* item) {
    if (item == nullptr)
        return;
    if (cutSlices != nullptr) {
        // With format 1 only the item at offset 0 has a picture and its neighbours are emptied. A
        // thicker format gives the slab image whatever the offset.
        vtkImageData* image = list->GetFormat() == 1
                                  ? (item->GetOffset() == 0 ? cutSlices->GetPanoramicImage(0, false) : nullptr)
                                  : cutSlices->GetSlabImage(0, list->GetFormat(), list->GetSliceMode());
        if (image != nullptr) {
            // The item gets a new image object over the same pixel arrays, so pixels are not
            // duplicated.
            auto copy = vtkSmartPointer<vtkImageData>::New();
            copy->ShallowCopy(image);
            item->SetImage(copy);
        } else {
            item->SetImage(nullptr);
        }
    }
    double position = 0.0;
    if (manager != nullptr) {
        const Vector3d d = View2DList::DirectionVector(list->GetDirectionCode());
        const Vector3d n = manager->GetPlaneNormal(planeId);
        // Offsets count along the view direction, positions along the plane's normal. Looking
        // along (0, 0, -1) at a plane with normal (0, 0, 1), the product is -1 and the item with
        // offset 2 is placed at step -2.
        const int offset = d.x * n.x + d.y * n.y + d.z * n.z > 0.0 ? item->GetOffset() : -item->GetOffset();
        position = manager->GetPlanePositionAt(planeId, list->GetSliceStep(), offset);
    }
    item->SetSlicePosition(position, axisSpacing);
}

// Picks the sampling for the list's interaction state and sends it to the slicers. The shared
// slices have their own quality calls, for states 0 and 2, and need Modified so that DoUpdate
// fetches the new images.
void View2DSlicer::Pimpl::OnInteractionState() {
    if (cutSlices != nullptr) {
        const int state = list != nullptr ? list->GetInteractionState() : 0;
        if (state == 0)
            cutSlices->SetFullQuality();
        else if (state == 2)
            cutSlices->RefreshQuality();
        owner.Modified();
    }
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    double p = preferences.GetImageResample(), s = preferences.GetDepthResample();
    double e = 1.0;
    int state = 0, format = 1;
    if (list != nullptr) {
        state = list->GetInteractionState();
        format = list->GetFormat();
        const int count = list->GetItemCount();
        // With 12 items the factor is 2, so an image resample of 0.5 becomes a pixel size of 1.0
        // while the user interacts.
        if (state == 1 || state == 2)
            e = count < 9 ? 1.0 : (count < 16 ? 2.0 : 4.0);
    }
    // Thick slabs in state 2 start from the separate list preferences and coarsen both values.
    // Otherwise only the pixel size grows and the sample distance keeps its preference.
    if (state == 2 && format > 1) {
        p = preferences.GetListImageResample() * e;
        s = preferences.GetListDepthResample() * e;
    } else {
        p *= e;
    }
    // Stored before the signals go out, so a receiver that asks the getters reads the new values.
    pixelSize = p;
    sampleDistance = s;
    PixelSizeChanged.Emit(this, p);
    SampleDistanceChanged.Emit(this, s);
}

View2DSlicer::View2DSlicer(View2DList* list) : m_Pimpl(std::make_unique<Pimpl>(*this)) {
    Pimpl& p = *m_Pimpl;
    p.list = list;
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    p.pixelSize = preferences.GetImageResample();
    p.sampleDistance = preferences.GetDepthResample();
    // Unit spacing stands in when there is no volume.
    double spacing[3] = {1.0, 1.0, 1.0};
    CVisuVolume* volume = CVisuManager::Exists() ? &CVisuManager::Instance()->GetVolume() : nullptr;
    if (volume != nullptr)
        volume->GetSpacing(spacing);
    p.axisSpacing = spacing[0];
    CutPlanes& planes = CutPlanes::Instance();
    switch (list != nullptr ? list->GetKind() : View2DList::NoKind) {
    case View2DList::AxialKind:
        p.manager = &planes.GetOrthoManager(), p.planeId = 2, p.axisSpacing = spacing[2];
        break;
    case View2DList::CoronalKind:
        p.manager = &planes.GetOrthoManager(), p.planeId = 1, p.axisSpacing = spacing[1];
        break;
    case View2DList::SagittalKind:
    case View2DList::ReviewKind:
        p.manager = &planes.GetOrthoManager(), p.planeId = 0;
        break;
    case View2DList::PanoramicAxialKind:
        p.manager = planes.GetPanoManager(), p.planeId = 2, p.axisSpacing = spacing[2];
        break;
    case View2DList::PanoramicKind:
        p.manager = planes.GetPanoManager(), p.planeId = 0;
        // Without a volume this stays null, and the panoramic view falls back to one slicer per
        // item.
        p.cutSlices = volume != nullptr ? volume->GetCurvedCutSlicesManager() : nullptr;
        break;
    case View2DList::PathKind:
        p.manager = planes.GetPanoManager(), p.planeId = 1;
        break;
    case View2DList::SegmentAxialKind:
        p.manager = planes.GetSegmentManager(), p.planeId = 4, p.axisSpacing = spacing[2];
        break;
    case View2DList::Segment1Kind:
    case View2DList::Segment2Kind:
    case View2DList::Path1Kind:
    case View2DList::Path2Kind:
        // The id is the distance from Segment1Kind, which itself gives plane 0. Reordering these
        // enumerators or inserting one between them would change the planes shown.
        p.manager = planes.GetSegmentManager(), p.planeId = list->GetKind() - View2DList::Segment1Kind;
        break;
    case View2DList::Oblique1Kind:
    case View2DList::Oblique2Kind:
    case View2DList::Oblique3Kind:
        p.manager = &planes.GetOrientedManager(), p.planeId = list->GetKind() - View2DList::Oblique1Kind;
        break;
    default:
        break;
    }
    if (p.manager != nullptr)
        p.manager->PlaneReplaced.Connect(&p, &Pimpl::OnPlaneReplaced);
    if (list != nullptr) {
        list->SetCutPlanesManager(p.manager);
        list->SetPlaneId(p.planeId);
        // ItemShown reports only items shown after the connection below, so those already present
        // are set up here.
        for (int i = 0; i < list->GetItemCount(); ++i)
            p.SetUpItem(list->GetItem(i));
        list->InteractionStateChanged.Connect(&p, &Pimpl::OnInteractionState);
        list->ItemShown.Connect(&p, &Pimpl::OnItemShown);
        list->AddDependency(this);
    }
    if (p.cutSlices != nullptr && list != nullptr) {
        AddDependency(p.cutSlices);
        list->FormatChanged.Connect(&p, &Pimpl::OnModified);
        list->SliceModeChanged.Connect(&p, &Pimpl::OnModified);
        p.cutSlices->UpdateNeeded.Connect(&p, &Pimpl::OnModified);
    }
    // The sliding directions can change the list's direction code, so the slicers need their view
    // direction again.
    preferences.GetSlidingDirections().Changed.Connect(&p, &Pimpl::OnViewDirectionPending);
    Modified();
}

// Defined here because the unique_ptr needs the complete Pimpl to delete it.
View2DSlicer::~View2DSlicer() = default;

double View2DSlicer::GetPixelSize() const {
    return m_Pimpl->pixelSize;
}

double View2DSlicer::GetSampleDistance() const {
    return m_Pimpl->sampleDistance;
}

void View2DSlicer::DoUpdate() {
    Pimpl& p = *m_Pimpl;
    if (p.list == nullptr)
        return;
    // Positions depend on the direction code as well, so the items are placed anew on each update
    // and not only when the image changes.
    for (int i = 0; i < p.list->GetItemCount(); ++i)
        p.UpdateItem(p.list->GetItem(i));
    if (p.viewDirectionPending) {
        // Cleared before the setters run, so a request raised by them is kept for the next update.
        p.viewDirectionPending = false;
        const Vector3d direction = View2DList::DirectionVector(p.list->GetDirectionCode());
        for (auto& entry : p.slicers)
            entry.second->SetViewDirection(direction);
    }
}
