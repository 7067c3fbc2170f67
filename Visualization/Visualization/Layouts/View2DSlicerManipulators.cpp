/*
 * Equips one 2D view list, by its kind, with a cut-plane manager, a plane id, plane lines and the
 * manipulators placed here: a crop box for oblique kinds or two localizer lines for the review
 * kind. The constructor does the wiring once; after that signals drive everything. Changes of the
 * list, of the crop box or of its plane call Modified, and DoUpdate then converts volume positions
 * into the view and places the manipulators. Drags run the other way: the private slots convert
 * the pointer position back into volume space and hand it to the oriented manager or to the
 * localizer pair. The private part holds the list and the plane lines as plain pointers, so it
 * drops the lines when the list announces its end.
 */
#include "Visualization/Layouts/View2DSlicerManipulators.h"

#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/Layouts/SlicerManipulator2DBox.h"
#include "Visualization/Layouts/SlicerManipulator2DPlane.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DSlicerManipulatorPlane.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Converts one point between the numbered spaces of an item. In this code 0 holds plane positions
// and extents, 2 is where lines, handles and the focus point are placed, and 3 is where drag
// points arrive; mixing up 2 and 3 misplaces everything on screen.
Vector3d Convert(View2DListItem* item, int from, int to, const Vector3d& p) {
    Vector3d out;
    item->Convert(from, to, p.x, p.y, p.z, &out.x, &out.y, &out.z);
    return out;
}

// The list kind's pipeline type, as the current position is asked for.
int PipelineOfKind(int kind) {
    // The review kind asks for the same position as the sagittal one here, while the mapping in
    // View2DTransformation gives it a type of its own, so the two tables can't be merged. Kinds
    // that aren't listed, among them the axial views of the panoramic and segment layouts, fall to
    // PL_Z.
    switch (kind) {
    case View2DList::CoronalKind:
        return PipelineType::PL_Y;
    case View2DList::SagittalKind:
    case View2DList::ReviewKind:
        return PipelineType::PL_X;
    case View2DList::PanoramicKind:
        return PipelineType::PL_PANO;
    case View2DList::PathKind:
        return PipelineType::PL_PATH;
    case View2DList::Segment1Kind:
        return PipelineType::PL_SEG1;
    case View2DList::Segment2Kind:
        return PipelineType::PL_SEG2;
    case View2DList::Path1Kind:
        return PipelineType::PL_PATH1;
    case View2DList::Path2Kind:
        return PipelineType::PL_PATH2;
    case View2DList::Oblique1Kind:
        return PipelineType::PL_O1;
    case View2DList::Oblique2Kind:
        return PipelineType::PL_O2;
    case View2DList::Oblique3Kind:
        return PipelineType::PL_O3;
    default:
        return PipelineType::PL_Z;
    }
}

// The kind whose range counts follow each other's (the two sides of a segment pair).
int PartnerKind(int kind) {
    switch (kind) {
    case View2DList::Segment1Kind:
        return View2DList::Segment2Kind;
    case View2DList::Segment2Kind:
        return View2DList::Segment1Kind;
    case View2DList::Path1Kind:
        return View2DList::Path2Kind;
    case View2DList::Path2Kind:
        return View2DList::Path1Kind;
    // -1 stands for "no partner", so SyncTmjViews finds no list to pass a count to.
    default:
        return -1;
    }
}

} // namespace

// Receives the signals of the list, the managers and the manipulators. It owns the entries of
// manipulators and deletes them, but not the list, the watched linked view or the plane lines,
// which delete themselves on a signal.
class View2DSlicerManipulators::Pimpl : public VisuObject {
public:
    Pimpl(View2DSlicerManipulators* o, View2DList* l) : owner(o), list(l) {}

    ~Pimpl() override {
        for (SlicerManipulator2D* manipulator : manipulators)
            delete manipulator;
    }

    // Display mode 1 has a decoration mask of its own; every other mode reads mask 0. That is why
    // a change of mode has to be heard as well as a change of the mask.
    bool ComputeVisibility() const {
        return CVisuPreferences::Instance().IsDecorationBitSet(4, list->GetDisplayMode() == 1 ? 1 : 0);
    }
    // Serves both the mask signal and the display mode signal. It emits only when the combined
    // result flips, so a change of some other bit reaches no line.
    void OnVisibilityInputs() {
        const bool now = ComputeVisibility();
        if (now == visible)
            return;
        visible = now;
        VisibilityChanged.Emit(this, now);
    }

    // A plane line of the list, gone with the list (and, for the linked view's group, with a rebuild).
    View2DSlicerManipulatorPlane* AddPlaneLine(int planeId, int index, bool linkedGroup) {
        auto* line = new View2DSlicerManipulatorPlane(list, planeId, index);
        // The line ends itself when the list goes; the vectors here merely remember it. A line of
        // the linked group also hangs on ManipulatorsDeleted, which lets a rebuild remove that
        // group and leave the plane lines alone.
        list->Destroyed.Connect(line, &View2DSlicerManipulatorPlane::DeleteSelf);
        if (linkedGroup) {
            ManipulatorsDeleted.Connect(line, &View2DSlicerManipulatorPlane::DeleteSelf);
            linkedLines.push_back(line);
        } else {
            planeLines.push_back(line);
        }
        return line;
    }
    // The lines delete themselves on this same signal, so the remembered pointers have to go too,
    // or GetPlaneLines would hand out dangling ones.
    void OnListDestroyed() {
        planeLines.clear();
        linkedLines.clear();
    }

    // Only the item at offset 0 carries the manipulators. It runs for the items present at
    // construction and again for each item shown later, so a new centre item takes the
    // manipulators over with its renderer and size.
    void AttachItem(View2DListItem* item) {
        if (item == nullptr || item->GetOffset() != 0)
            return;
        // The same item can be shown more than once; a unique connection keeps it from resizing
        // the manipulators several times per change.
        item->RectChanged.ConnectUnique(this, &Pimpl::ResizeManipulators);
        for (SlicerManipulator2D* manipulator : manipulators) {
            manipulator->SetRenderer(item->GetLayerRenderer(3));
            manipulator->SetViewport(0, 0, item->GetWidth(), item->GetHeight());
        }
    }
    void ResizeManipulators(int, int, int width, int height) {
        for (SlicerManipulator2D* manipulator : manipulators)
            manipulator->SetViewport(0, 0, width, height);
    }

    // Moves the list's focus point to the current position of the planes as this view shows it.
    // View2DTransformation zooms about that point on a plain wheel turn, so it must follow each
    // change of the crossing planes and of the view itself.
    void UpdateZoomCentre() {
        View2DListItem* item = list->GetItemFromCenter(0);
        std::shared_ptr<CVisuManager> manager = CVisuManager::Exists() ? CVisuManager::Instance() : nullptr;
        if (item == nullptr || manager == nullptr)
            return;
        double position[3] = {0.0, 0.0, 0.0};
        manager->GetPlanePosition(PipelineOfKind(list->GetKind()), position,
                                  list->GetKind() == View2DList::PanoramicAxialKind);
        const Vector3d focus = Convert(item, 0, 2, {position[0], position[1], position[2]});
        list->SetFocusPoint(focus.x, focus.y);
    }

    View2DListItem* CentreItem() const { return list->GetItemFromCenter(0); }

    // The face number goes to the manager unchanged. Only the end point of the drag matters, since
    // the face is moved to a position and not by a distance.
    void OnBoxFaceMoved(int face, Vector2d, Vector2d to) {
        auto* oblique = dynamic_cast<CutPlanesOrientedManager*>(list->GetCutPlanesManager());
        View2DListItem* item = CentreItem();
        if (dynamic_cast<SlicerManipulator2DBox*>(GetSender()) == nullptr || oblique == nullptr || item == nullptr)
            return;
        oblique->MoveCropBoxFace(face, Convert(item, 3, 0, {to.x, to.y, 0.0}));
    }
    void OnBoxMoved(Vector2d point, Vector2d offset) {
        auto* oblique = dynamic_cast<CutPlanesOrientedManager*>(list->GetCutPlanesManager());
        View2DListItem* item = CentreItem();
        if (dynamic_cast<SlicerManipulator2DBox*>(GetSender()) == nullptr || oblique == nullptr || item == nullptr)
            return;
        // The offset is a direction with a length, so it goes through ConvertVector; converting it
        // as a point would add the view's translation to the movement.
        const double delta[3] = {offset.x, offset.y, 0.0};
        double moved[3];
        item->ConvertVector(3, 0, delta, moved);
        oblique->MoveCropBox(Convert(item, 3, 0, {point.x, point.y, 0.0}), {moved[0], moved[1], moved[2]});
    }

    // Changes the private localizer pair while a line is dragged and keeps both lines between 0
    // and the volume's height. The shared range stays as it was until OnManipulationEnded, so
    // other readers of it see one change per drag.
    void OnLocalizerLineMoved(Vector2d point) {
        auto* line = dynamic_cast<SlicerManipulator2DPlane*>(GetSender());
        View2DListItem* item = CentreItem();
        if (list->GetKind() != View2DList::ReviewKind || line == nullptr || item == nullptr || localizer == nullptr)
            return;
        const double z = Convert(item, 3, 0, {point.x, point.y, 0.0}).z;
        const CutPlanesManagerBase::Extent& extent = CutPlanes::Instance().GetOrthoManager().GetExtent();
        const double top = extent[5] - extent[4];
        // The smallest distance between the lines is the shared position rounded to the nearest
        // whole number: 5.2 gives 5, 5.5 gives 6.
        const double gap = std::floor(CutPlanes::Instance().GetSharedPosition() + 0.5);
        double& lower = (*localizer)[0];
        double& upper = (*localizer)[1];
        const double width = upper - lower;
        // With a gap as large as the volume's height the lines have no room to move, and the clamp
        // limits below could cross.
        if (gap >= top)
            return;
        // A right-button drag carries the whole band; the left button one line, kept a gap apart.
        const bool band = line->IsRightButtonDrag();
        // Take a height of 100, a gap of 5 and lines at 20 and 60. Dragging the upper line to 110
        // as a band gives 100 and pulls the lower to 60, keeping the width of 40; dragging it
        // alone to 22 stops at 25. Dragging the lower line to -5 as a band gives 0 and 40; alone
        // to 58 it stops at 55.
        if (line->GetIndex() == 1) {
            if (band) {
                upper = std::clamp(z, width, top);
                lower = upper - width;
            } else {
                upper = std::clamp(z, lower + gap, top);
            }
        } else if (band) {
            lower = std::clamp(z, 0.0, top - width);
            upper = lower + width;
        } else {
            lower = std::clamp(z, 0.0, upper - gap);
        }
        owner->Modified();
    }

    // Publishes the finished range. It is connected to the crop box too, where the test of the
    // kind makes it do nothing.
    void OnManipulationEnded() {
        if (list->GetKind() == View2DList::ReviewKind && localizer != nullptr)
            CutPlanes::Instance().SetScoutRange((*localizer)[0], (*localizer)[1], CutPlanes::Instance().GetSharedPosition());
    }

    // Spreads the box's active state over the synchronised lists, so that their boxes, which
    // listen to ManipulationFlagChanged, switch to full lines together with this one.
    void SyncManipulationFlag(bool flag) {
        list->SetManipulationFlag(flag);
        for (View2DList* other : list->GetSyncLists())
            other->SetManipulationFlag(flag);
    }

    void ForwardStarted() { list->SlicerManipulationStarted.Emit(list); }
    void ForwardEnded() { list->SlicerManipulationEnded.Emit(list); }

    // Passes the range count to the other side of a pair, for instance from Segment1Kind to
    // Segment2Kind. Both lists must be in range state 3 and in the same range mode; otherwise
    // their counts stay independent.
    void SyncTmjViews() {
        if (list->GetRangeState() != 3)
            return;
        for (View2DList* other : list->GetSyncLists())
            if (other->HasSlicingRange() && other->GetRangeState() == 3 &&
                other->GetRangeMode() == list->GetRangeMode() && other->GetKind() == PartnerKind(list->GetKind()))
                other->SetRangeCountQuiet(list->GetRangeCount());
    }

    void OnLinkedViewChanged(View2DList*, int) { RebuildLinkedViewManipulators(); }

    // Throws away the linked view's lines and builds them anew from its present mode and lock. It
    // runs at construction, when the linked view is replaced and when that view's range mode or
    // lock changes.
    void RebuildLinkedViewManipulators() {
        const int kind = list->GetKind();
        if (kind == View2DList::PanoramicAxialKind || kind == View2DList::SegmentAxialKind)
            return;
        // Emitting comes first: it makes the old lines delete themselves, and only then are their
        // pointers dropped.
        ManipulatorsDeleted.Emit(this);
        linkedLines.clear();
        View2DList* linked = list->GetLinkedView(0);
        // Connections are swapped only when the linked view is a different one. Connecting on
        // every rebuild would make one change of mode run this method several times.
        if (linked != watchedLinkedView) {
            if (watchedLinkedView != nullptr) {
                watchedLinkedView->RangeModeChanged.Disconnect(this, &Pimpl::RebuildLinkedViewManipulators);
                watchedLinkedView->RangeLockChanged.Disconnect(this, &Pimpl::RebuildLinkedViewManipulators);
                watchedLinkedView->Destroyed.Disconnect(this, &Pimpl::OnWatchedLinkedViewDestroyed);
            }
            watchedLinkedView = linked;
            if (linked != nullptr) {
                linked->RangeModeChanged.Connect(this, &Pimpl::RebuildLinkedViewManipulators);
                linked->RangeLockChanged.Connect(this, &Pimpl::RebuildLinkedViewManipulators);
                linked->Destroyed.Connect(this, &Pimpl::OnWatchedLinkedViewDestroyed);
            }
        }
        // A list linked to itself is still watched, but its own range isn't drawn on it.
        if (linked == nullptr || linked == list)
            return;
        const int mode = linked->GetRangeMode();
        // A locked range belongs to the implants, an unlocked one to the linked view's own plane.
        // The plane id -1 marks the lines that go by an implant index instead of a plane.
        if (linked->IsRangeLocked()) {
            if (mode != 1 && mode != 2 && mode != 3)
                return;
            const unsigned implants =
                Visualization::GraphicObjects::ImplantCollection(
                    Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects().GetCollection(
                        Visualization::GraphicObjects::GraphicObjectKind::Implant))
                    .GetCount();
            for (unsigned i = 0; i < implants; ++i) {
                const int n = static_cast<int>(i);
                if (mode == 3) {
                    AddPlaneLine(-1, n, true);
                } else {
                    // Modes 1 and 2 need two lines per implant, so the index packs both: three
                    // implants give 0 to 5, and implant 2 owns 4 and 5. Mode 3 has a single line
                    // per implant and uses the implant's number itself.
                    AddPlaneLine(-1, 2 * n, true);
                    AddPlaneLine(-1, 2 * n + 1, true);
                }
            }
        } else if (mode == 1 || mode == 2) {
            AddPlaneLine(linked->GetPlaneId(), 0, true);
            AddPlaneLine(linked->GetPlaneId(), 1, true);
        }
    }
    // A linked view that goes is no longer watched; its lines go with the rebuild its list makes.
    void OnWatchedLinkedViewDestroyed() { watchedLinkedView = nullptr; }

    // Each localizer line is a height in the volume. Two points at that height, at the front and
    // back end of the second axis, are converted to the view, and their difference gives the
    // direction, so the line follows zoom, pan and flips.
    void PlaceLocalizerLines(View2DListItem* item) {
        const CutPlanesManagerBase::Extent& extent = CutPlanes::Instance().GetOrthoManager().GetExtent();
        const double depth = extent[3];
        for (SlicerManipulator2D* manipulator : manipulators) {
            auto* line = dynamic_cast<SlicerManipulator2DPlane*>(manipulator);
            // The line's index selects its entry in the localizer pair, so any index other than 0
            // or 1 would read past the array.
            if (line == nullptr || line->GetIndex() < 0 || line->GetIndex() > 1)
                continue;
            const double h = (*localizer)[line->GetIndex()];
            const Vector3d first = Convert(item, 0, 2, {0.0, 0.0, h});
            const Vector3d second = Convert(item, 0, 2, {0.0, depth, h});
            line->SetOrigin({first.x, first.y});
            line->SetDirection({second.x - first.x, second.y - first.y});
        }
    }

    // Places the crop box as the list's oblique plane cuts it: the faces perpendicular to the
    // plane become the four handles, and the remaining two tell whether the plane passes through
    // the box at all.
    void PlaceBox(View2DListItem* item) {
        auto* oblique = dynamic_cast<CutPlanesOrientedManager*>(list->GetCutPlanesManager());
        if (oblique == nullptr)
            return;
        Visualization::Core::CutPlane* plane = oblique->GetPlane(list->GetPlaneId());
        if (plane == nullptr)
            return;
        // The perpendicular test below needs a unit normal, and a normal of length zero can't be
        // scaled to one, so the box then keeps its last place.
        const double length = Norm(plane->GetNormal());
        if (length <= 0.0)
            return;
        const Vector3d n = plane->GetNormal() / length;
        const Vector3d origin = plane->GetOrigin();
        const CropBoxData& box = oblique->GetCropBox();
        const std::array<Vector3d, 6> points = box.GetPoints();
        std::array<Vector2d, 4> handles{};
        std::array<int, 4> faces{};
        int inPlane = 0;
        std::vector<int> across;
        // The faces standing across the view give the sides of the box's cut, the two others its depth.
        for (int face = 0; face < 6; ++face) {
            // The dot product is near zero when a face stands at a right angle to the view plane.
            // The tolerance of 0.001 absorbs rounding and allows a tilt of roughly 0.06 degrees
            // between unit normals.
            if (std::abs(Dot(n, box.GetNormal(face))) < 0.001) {
                if (inPlane < 4) {
                    const Vector3d p = Convert(item, 0, 2, points[face]);
                    handles[inPlane] = {p.x, p.y};
                    faces[inPlane] = face;
                }
                // Counting goes on past 4 although nothing more is stored, so the later test for
                // exactly four faces rejects any other case.
                ++inPlane;
            } else {
                across.push_back(face);
            }
        }
        for (SlicerManipulator2D* manipulator : manipulators) {
            auto* boxManipulator = dynamic_cast<SlicerManipulator2DBox*>(manipulator);
            if (boxManipulator == nullptr)
                continue;
            // If the plane isn't aligned with the box there are not four such faces, and the
            // handles keep their previous positions.
            if (inPlane == 4)
                boxManipulator->SetHandles(handles, faces);
            if (across.size() == 2) {
                const Vector3d a = points[across[0]], b = points[across[1]];
                const Vector3d da = box.GetNormal(across[0]), db = box.GetNormal(across[1]);
                // The plane lies outside when it is farther from one face than the faces are from
                // each other. With faces at 10 and 30 the depth is 20: a plane at 35 is 25 from
                // the first and counts as outside, one at 15 is 5 and 15 away and counts as
                // inside.
                const double depth = std::abs(Dot(a - b, db));
                const double fromA = std::abs(Dot(origin - a, da)), fromB = std::abs(Dot(origin - b, db));
                boxManipulator->SetOutside(depth < fromA || depth < fromB);
            }
        }
    }

    VisuSignal<> ManipulatorsDeleted;
    VisuSignal<bool> VisibilityChanged;
    View2DSlicerManipulators* owner;
    View2DList* list;
    // The linked view whose signals are connected at present; null after it is destroyed, so that
    // the next rebuild doesn't disconnect from a dead object.
    View2DList* watchedLinkedView = nullptr;
    std::vector<SlicerManipulator2D*> manipulators;
    // Lower and upper line, in that order. It exists for the review kind only, and null is how the
    // other kinds are told apart.
    std::unique_ptr<std::array<double, 2>> localizer;
    bool visible = false;
    std::vector<View2DSlicerManipulatorPlane*> planeLines;
    std::vector<View2DSlicerManipulatorPlane*> linkedLines;
};

// Without a list the private part stays null, and the public methods test for that.
View2DSlicerManipulators::View2DSlicerManipulators(View2DList* list) {
    if (list == nullptr)
        return;
    m_Pimpl = std::make_unique<Pimpl>(this, list);
    Pimpl& p = *m_Pimpl;
    p.visible = p.ComputeVisibility();
    CVisuPreferences::Instance().DecorationMaskChanged.Connect(&p, &Pimpl::OnVisibilityInputs);
    list->DisplayModeChanged.Connect(&p, &Pimpl::OnVisibilityInputs);
    list->Destroyed.Connect(&p, &Pimpl::OnListDestroyed);

    CutPlanes& cutPlanes = CutPlanes::Instance();
    const int kind = list->GetKind();
    // Starts from the shared range; from here on the pair is changed by drags alone.
    if (kind == View2DList::ReviewKind)
        p.localizer = std::make_unique<std::array<double, 2>>(
            std::array<double, 2>{cutPlanes.GetScoutLower(), cutPlanes.GetScoutUpper()});

    CutPlanesOrthoManager& ortho = cutPlanes.GetOrthoManager();
    CutPlanesOrientedManager& oblique = cutPlanes.GetOrientedManager();
    CutPlanesPanoManager* pano = cutPlanes.GetPanoManager();
    CutPlanesSegmentManager* segments = cutPlanes.GetSegmentManager();
    // Sets the manager and the plane id on the list before any line is made, because a line is
    // handed nothing but the list and its numbers. The index -1 sets these plane lines apart from
    // the linked view's, which count from 0.
    const auto lines = [&p, list](CutPlanesManagerBase* manager, int own, std::initializer_list<int> others) {
        list->SetCutPlanesManager(manager);
        list->SetPlaneId(own);
        for (int id : others)
            p.AddPlaneLine(id, -1, false);
    };
    const auto focusOn = [&p](VisuSignal<>& signal) { signal.Connect(&p, &Pimpl::UpdateZoomCentre); };
    // Each view listens to the planes it does not show itself: those cross its picture, so their
    // movement shifts the current position within it. The axial view owns plane 2 and therefore
    // follows Y and X.
    switch (kind) {
    case View2DList::AxialKind:
        lines(&ortho, 2, {1, 0});
        focusOn(ortho.PlaneYChanged);
        focusOn(ortho.PlaneXChanged);
        break;
    case View2DList::CoronalKind:
        lines(&ortho, 1, {2, 0});
        focusOn(ortho.PlaneZChanged);
        focusOn(ortho.PlaneXChanged);
        break;
    case View2DList::SagittalKind:
        lines(&ortho, 0, {2, 1});
        focusOn(ortho.PlaneZChanged);
        focusOn(ortho.PlaneYChanged);
        break;
    case View2DList::PanoramicAxialKind:
    case View2DList::PanoramicKind:
    case View2DList::PathKind:
        // Without a panoramic manager the list keeps no manager from here and gets no plane lines.
        if (pano == nullptr)
            break;
        if (kind == View2DList::PanoramicAxialKind) {
            // The arch itself is the curved-surface manipulator's.
            list->SetCutPlanesManager(pano);
            list->SetPlaneId(2);
        } else {
            lines(pano, kind == View2DList::PanoramicKind ? 0 : 1, {2, kind == View2DList::PanoramicKind ? 1 : 0});
        }
        focusOn(kind == View2DList::PanoramicAxialKind ? pano->SurfaceChanged : pano->CrossSectionChanged);
        focusOn(kind == View2DList::PanoramicAxialKind ? pano->CrossSectionChanged : pano->AxialPlaneChanged);
        break;
    case View2DList::SegmentAxialKind:
    case View2DList::Segment1Kind:
    case View2DList::Segment2Kind:
    case View2DList::Path1Kind:
    case View2DList::Path2Kind:
        if (segments == nullptr)
            break;
        if (kind == View2DList::SegmentAxialKind) {
            list->SetCutPlanesManager(segments);
            list->SetPlaneId(4);
            break;
        }
        // The plane id is the distance from Segment1Kind, so the four kinds must stay neighbours
        // and in order in the enumeration. The plane 4 drawn in all of them is the one the segment
        // layout's axial view shows.
        lines(segments, kind - View2DList::Segment1Kind, {4, kind <= View2DList::Segment2Kind ? kind - 5 : kind - 9});
        focusOn(kind <= View2DList::Segment2Kind ? segments->CrossPlaneChanged : segments->SegmentPlaneChanged);
        focusOn(segments->AxialPlaneChanged);
        break;
    case View2DList::Oblique1Kind:
    case View2DList::Oblique2Kind:
    case View2DList::Oblique3Kind: {
        const int own = kind - View2DList::Oblique1Kind;
        VisuSignal<>* changed[3] = {&oblique.PlaneO1Changed, &oblique.PlaneO2Changed, &oblique.PlaneO3Changed};
        // The two planes left over: for own id 1 they are 0 and 2. Their signals move the focus
        // point, while the signal of the own plane, connected below, changes how the box is cut
        // and so calls for a new placement.
        std::vector<int> others;
        for (int id = 0; id < 3; ++id)
            if (id != own)
                others.push_back(id);
        lines(&oblique, own, {others[0], others[1]});
        focusOn(*changed[others[0]]);
        focusOn(*changed[others[1]]);
        p.manipulators.push_back(new SlicerManipulator2DBox(2));
        oblique.CropBoxChanged.Connect(static_cast<VisuUtils::Updatable*>(this), &VisuUtils::Updatable::Modified);
        changed[own]->Connect(static_cast<VisuUtils::Updatable*>(this), &VisuUtils::Updatable::Modified);
        break;
    }
    case View2DList::ReviewKind:
        list->SetCutPlanesManager(&ortho);
        list->SetPlaneId(0);
        for (int index = 0; index < 2; ++index)
            p.manipulators.push_back(new SlicerManipulator2DPlane(index, 6, 16.0));
        break;
    default:
        break;
    }

    // The vector must be complete by now: this loop and AttachItem run over it, and a manipulator
    // added later would get neither handlers nor a renderer.
    for (SlicerManipulator2D* manipulator : p.manipulators) {
        AddDependency(manipulator);
        list->AddInputHandler(manipulator, 20);
        manipulator->InteractionEnded.Connect(&p, &Pimpl::OnManipulationEnded);
        if (auto* line = dynamic_cast<SlicerManipulator2DPlane*>(manipulator)) {
            line->Moved.Connect(&p, &Pimpl::OnLocalizerLineMoved);
            line->SetVisible(p.visible);
            p.VisibilityChanged.Connect(line, &SlicerManipulator2DPlane::SetVisible);
            // A localizer line: a triangle marker at each end, full, not clipped, horizontal, carried as a
            // band by the right button, not turned.
            line->SetFullLine(true);
            line->SetClipToViewport(false);
            line->SetRightButtonEnabled(true);
            line->SetOrientationKind(SlicerManipulator2DPlane::Horizontal);
            line->SetPartShown(SlicerManipulator2DPlane::RotationHandlesPart, false);
        } else if (auto* box = dynamic_cast<SlicerManipulator2DBox*>(manipulator)) {
            // The box takes its full-line state from the list's flag, not straight from its own
            // activity, so a box in a synchronised list looks the same as the one being dragged.
            list->ManipulationFlagChanged.Connect(static_cast<SlicerManipulator2D*>(box), &SlicerManipulator2D::SetFullLine);
            box->ActiveChanged.Connect(&p, &Pimpl::SyncManipulationFlag);
            box->EdgeMoved.Connect(&p, &Pimpl::OnBoxFaceMoved);
            box->BoxMoved.Connect(&p, &Pimpl::OnBoxMoved);
            box->InteractionStarted.Connect(&p, &Pimpl::ForwardStarted);
            box->InteractionEnded.Connect(&p, &Pimpl::ForwardEnded);
            box->SetVisible(false);
        }
    }

    // Items that already exist are attached by hand, since ItemShown reports only those to come.
    for (int index = 0; index < list->GetItemCount(); ++index)
        p.AttachItem(list->GetItem(index));
    list->ItemShown.Connect(&p, &Pimpl::AttachItem);
    p.RebuildLinkedViewManipulators();
    list->LinkedViewChanged.Connect(&p, &Pimpl::OnLinkedViewChanged);
    if (list->HasSlicingRange()) {
        list->RangeStateChanged.Connect(&p, &Pimpl::SyncTmjViews);
        list->RangeCountChanged.Connect(&p, &Pimpl::SyncTmjViews);
    }
    // Zooming, panning or resizing changes the conversion from volume to view, so both the
    // manipulators' places and the focus point have to be worked out again.
    list->ViewportChanged.Connect(static_cast<VisuUtils::Updatable*>(this), &VisuUtils::Updatable::Modified);
    list->ViewChanged.Connect(static_cast<VisuUtils::Updatable*>(this), &VisuUtils::Updatable::Modified);
    list->ViewportChanged.Connect(&p, &Pimpl::UpdateZoomCentre);
    list->ViewChanged.Connect(&p, &Pimpl::UpdateZoomCentre);
    list->AddDependency(this);
    Modified();
}

// Defined here because the unique pointer can only delete the private class where it is complete.
View2DSlicerManipulators::~View2DSlicerManipulators() = default;

const std::vector<SlicerManipulator2D*>& View2DSlicerManipulators::GetManipulators() const {
    // An inert object still has to return a reference to something that outlives the call, hence
    // the shared empty vector.
    static const std::vector<SlicerManipulator2D*> none;
    return m_Pimpl != nullptr ? m_Pimpl->manipulators : none;
}

std::vector<View2DSlicerManipulatorPlane*> View2DSlicerManipulators::GetPlaneLines() const {
    std::vector<View2DSlicerManipulatorPlane*> lines;
    if (m_Pimpl != nullptr) {
        lines = m_Pimpl->planeLines;
        lines.insert(lines.end(), m_Pimpl->linkedLines.begin(), m_Pimpl->linkedLines.end());
    }
    return lines;
}

// On false both arguments are left untouched. During a drag it reports the lines as they stand,
// ahead of the shared range.
bool View2DSlicerManipulators::GetLocalizerRange(double& lower, double& upper) const {
    if (m_Pimpl == nullptr || m_Pimpl->localizer == nullptr)
        return false;
    lower = (*m_Pimpl->localizer)[0];
    upper = (*m_Pimpl->localizer)[1];
    return true;
}

bool View2DSlicerManipulators::IsVisible() const {
    return m_Pimpl != nullptr && m_Pimpl->visible;
}

void View2DSlicerManipulators::DoUpdate() {
    // Only the oblique and review kinds have manipulators of their own; for the rest the plane
    // lines need nothing from here.
    if (m_Pimpl == nullptr || m_Pimpl->manipulators.empty())
        return;
    View2DListItem* item = m_Pimpl->CentreItem();
    if (item == nullptr)
        return;
    if (m_Pimpl->list->GetKind() == View2DList::ReviewKind) {
        if (m_Pimpl->localizer != nullptr)
            m_Pimpl->PlaceLocalizerLines(item);
        return;
    }
    m_Pimpl->PlaceBox(item);
}
