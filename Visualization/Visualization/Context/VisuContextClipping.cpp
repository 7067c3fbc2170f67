// The facade's clip-surface editing: drawing contours and 3D cuts, changing, finishing, cancelling and
// reopening the surface under work, and its volume.
#include "Visualization/Context/VisuContext.h"

#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "Visualization/Context/VisuContextPimpl.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/Layouts/View2D.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Layouts/VisuLayout.h"

namespace {

using ClipSurface = IGraphicObjectSet::ClipSurface;

// Changes of the contours or cut steps are reported with kind 3, a redo with kind 1.
constexpr int InfoChanged = 3;
constexpr int InfoRedone = 1;
// Sent once ConvertClipSurfaceTo3D has turned a contour surface into a 3D one.
constexpr int InfoConverted = 5;

// A null layout matches no mode, so callers can pass the result of FindLayout without a check of
// their own; a true answer also proves that the layout exists.
bool ModeIs(const VisuLayout* layout, int mode) {
    return layout != nullptr && layout->GetOptionValue() == mode;
}

// Both tests are needed: the mask says that clip surfaces are being handled at all, the kind tells
// contour surfaces (0) from 3D cuts (1).
bool ClipSurfacesActive(const IGraphicObjectSet& objects, int kind) {
    return (objects.GetMask() & ObjectTypeMask::ClipSurfaceBit) != 0 && objects.GetClipSurfaceKind() == kind;
}

// The observer gets the address of a local description that is gone once this function returns, so
// a receiver must copy what it wants to keep. Call it after the change, since the description is
// read from the surface at this moment.
void ReportInfo(int kind, const ClipSurface& surface) {
    const ClipSurfaceContainer description = surface.GetDescription();
    VisuObserver::Instance().NotifyObjectInfo(kind, &description);
}

// Only the local description loses its object set; the surface itself is untouched. It has to run
// before the current object is cleared, because the description is still read from the surface.
void ReportAbandoned(const ClipSurface& surface) {
    ClipSurfaceContainer description = surface.GetDescription();
    description.objectSet = 0;
    VisuObserver::Instance().NotifyCreation(1, &description);
}

} // namespace

namespace VisuContextClipping {

// The 2D view of that kind in a layout drawing contours, while 2D clip surfaces are being made.
View2D* ContourView(VisuContextPimpl& pimpl, VisuLayoutKey key, int pipelineType) {
    const VisuLayout* layout = pimpl.FindLayout(key);
    // The mode test comes first and rejects a null layout, which is why the view can be fetched
    // below without another check.
    if (!ModeIs(layout, 0) || !ClipSurfacesActive(pimpl.VolumeObjects(), 0))
        return nullptr;
    // The cast gives null both for a view the layout lacks and for one that is not 2D, so callers
    // have one failure to test.
    return dynamic_cast<View2D*>(layout->GetView(pipelineType));
}

// The 3D view of a layout cutting in 3D, while 3D clip surfaces are being made.
View3D* CutView(VisuContextPimpl& pimpl, VisuLayoutKey key) {
    const VisuLayout* layout = pimpl.FindLayout(key);
    if (!ModeIs(layout, 1) || !ClipSurfacesActive(pimpl.VolumeObjects(), 1))
        return nullptr;
    return dynamic_cast<View3D*>(layout->GetView(PipelineType::PL_3D));
}

// The surface under work when the key's layout has one of the given scalpel modes and the surface is of
// the kind (-1 any).
ClipSurface* SurfaceUnderWork(VisuContextPimpl& pimpl, VisuLayoutKey key, std::initializer_list<int> modes,
                              int kind) {
    const VisuLayout* layout = pimpl.FindLayout(key);
    bool fits = false;
    // One matching mode is enough. With {0, 1} a layout in mode 1 passes on the second round,
    // while an unknown key passes on none.
    for (const int mode : modes)
        fits = fits || ModeIs(layout, mode);
    if (!fits)
        return nullptr;
    ClipSurface* surface = pimpl.VolumeObjects().GetActiveClipSurface();
    // A negative kind skips the comparison: {0, 1} with -1 takes contours and 3D cuts alike,
    // whereas {0} with 0 turns down a 3D surface even in a layout of mode 0.
    if (surface == nullptr || (kind >= 0 && surface->GetSurfaceKind() != kind))
        return nullptr;
    return surface;
}

} // namespace VisuContextClipping

using VisuContextClipping::ContourView;
using VisuContextClipping::CutView;
using VisuContextClipping::SurfaceUnderWork;

bool VisuContext::StartClipDrawing(VisuLayoutKey key, int pipelineType, int parameter) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        View2D* view = ContourView(*m_Pimpl, key, pipelineType);
        if (view == nullptr)
            return false;
        view->SetContourDrawing(true);
        view->SetContourDrawingParameter(parameter);
        return true;
    });
}

bool VisuContext::StopClipDrawing(VisuLayoutKey key, int pipelineType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // Stopping passes the same checks as starting. It therefore has to come before the layout
        // leaves mode 0 or the clip-surface kind changes; afterwards the view is not found and its
        // drawing state stays as it was.
        View2D* view = ContourView(*m_Pimpl, key, pipelineType);
        if (view == nullptr)
            return false;
        view->SetContourDrawing(false);
        return true;
    });
}

bool VisuContext::StartClipCut3D(VisuLayoutKey key, int parameter) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        View3D* view = CutView(*m_Pimpl, key);
        if (view == nullptr)
            return false;
        view->StartClipCut(parameter);
        return true;
    });
}

bool VisuContext::StopClipCut3D(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // As with contour drawing, the cut can be stopped only while the layout is still in mode 1
        // and 3D clip surfaces are active.
        View3D* view = CutView(*m_Pimpl, key);
        if (view == nullptr)
            return false;
        view->StopClipCut();
        return true;
    });
}

bool VisuContext::RemoveClipContour(VisuLayoutKey key, int pipelineType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {0}, 0);
        // When no contour was removed the method leaves here, so listeners and the observer hear
        // only of real changes.
        if (surface == nullptr || !surface->RemoveContour(pipelineType))
            return false;
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        // The contour is already gone when the signal goes out, and the description reported last
        // is taken after the clipping has been refreshed.
        objects.ContoursChanged.Emit(&objects);
        m_Pimpl->RefreshClipping();
        ReportInfo(InfoChanged, *surface);
        return true;
    });
}

bool VisuContext::ValidateClipContour(VisuLayoutKey key, int pipelineType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {0}, 0);
        // This is a toggle, not a setter: a second successful call for the same view turns the
        // contour's side back. Unlike a removal it only signals the contour listeners and neither
        // refreshes the clipping nor reports to the observer.
        if (surface == nullptr || !surface->ToggleContourInside(pipelineType))
            return false;
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        objects.ContoursChanged.Emit(&objects);
        return true;
    });
}

bool VisuContext::IsClipContourInside(int id, int pipelineType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // Looks the surface up by its id and not through the surface under work, so it needs no
        // layout. An unknown id or a 3D surface answers false.
        const ClipSurface* surface = m_Pimpl->VolumeObjects().GetClipSurface(id);
        return surface != nullptr && surface->GetSurfaceKind() == 0 && surface->IsContourInside(pipelineType);
    });
}

bool VisuContext::UndoClipCut(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {1}, 1);
        if (surface == nullptr)
            return false;
        // The result tells that a 3D surface was under work, not that a step was undone;
        // CanUndoClipCut answers that question beforehand.
        surface->Undo();
        m_Pimpl->RefreshClipping();
        ReportInfo(InfoChanged, *surface);
        return true;
    });
}

bool VisuContext::RedoClipCut(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {1}, 1);
        if (surface == nullptr)
            return false;
        surface->Redo();
        m_Pimpl->RefreshClipping();
        // A redo has its own kind, so the observer can tell it from an undo, which is reported as
        // an ordinary change.
        ReportInfo(InfoRedone, *surface);
        return true;
    });
}

bool VisuContext::CanUndoClipCut(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        const ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {1}, 1);
        return surface != nullptr && surface->CanUndo();
    });
}

bool VisuContext::CanRedoClipCut(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        const ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {1}, 1);
        return surface != nullptr && surface->CanRedo();
    });
}

bool VisuContext::ClearClipSurface(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {0, 1}, -1);
        if (surface == nullptr)
            return false;
        surface->Clear();
        // The two kinds are brought up to date differently: 3D cuts by refreshing the clipping,
        // contours through the signal to their listeners. Both are then reported with the
        // description of the emptied surface.
        if (surface->GetSurfaceKind() == 1) {
            m_Pimpl->RefreshClipping();
        } else {
            IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
            objects.ContoursChanged.Emit(&objects);
        }
        ReportInfo(InfoChanged, *surface);
        return true;
    });
}

bool VisuContext::CancelClipSurface(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {0, 1}, -1);
        if (surface == nullptr)
            return false;
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        // Two cases share this method. A surface still being created is the current object and is
        // dropped; a reopened one belongs to the set already and only goes back to its earlier
        // state.
        if (objects.HasCurrentObject()) {
            // The report must come before the clear, as the surface may not outlive it; do not use
            // the pointer after that.
            ReportAbandoned(*surface);
            objects.ClearCurrentObject();
        } else if (ClipSurface* reopened = objects.GetClipSurface(objects.GetActiveClipSurfaceId())) {
            // The text is the one EditClipSurface saved on reopening. Text and active id are
            // cleared together, which ends the editing and lets another surface be reopened.
            reopened->Restore(m_Pimpl->clipText);
            m_Pimpl->clipText.clear();
            objects.ClearActiveClipSurfaceId();
        }
        return true;
    });
}

bool VisuContext::ValidateClipSurface(VisuLayoutKey key, const std::string& name, int& id) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        ClipSurface* surface = SurfaceUnderWork(*m_Pimpl, key, {0, 1}, -1);
        if (surface == nullptr)
            return false;
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        surface->SetName(name);
        // Read before the surface is stored or finished, so the choice further down follows the
        // kind it had on entry.
        const int kind = surface->GetSurfaceKind();
        if (objects.HasCurrentObject()) {
            // Only a valid new surface is stored and gives its id. An invalid one is reported as
            // abandoned and leaves the caller's id unchanged, yet the method still returns true,
            // so the caller should preset id to recognise this case.
            if (surface->IsValid()) {
                objects.StoreCurrentClipSurface();
                surface->Finish();
                id = surface->GetId();
            } else {
                ReportAbandoned(*surface);
            }
        } else if (objects.GetClipSurface(objects.GetActiveClipSurfaceId()) != nullptr) {
            // A reopened surface is in the set already, so accepting the edits only means giving
            // up the active id and the text kept for a cancel.
            objects.ClearActiveClipSurfaceId();
            m_Pimpl->clipText.clear();
            id = surface->GetId();
        }
        // Contours make sense only on the planes they were drawn on, so the planes' present state
        // is kept with the surface; EditClipSurface puts the extent and matrices back from it.
        if (kind == 0 && ModeIs(m_Pimpl->FindLayout(key), 0)) {
            if (ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled()) {
                OrientedPlanesState state;
                cutPlanes->GetOrientedState(state);
                surface->SetOrientedState(state);
            }
        } else if (kind == 1) {
            surface->Finalize();
        }
        // The surface under creation goes last: the stored handle keeps it alive.
        if (objects.HasCurrentObject())
            objects.ClearCurrentObject();
        return true;
    });
}

bool VisuContext::EditClipSurface(VisuLayoutKey key, int id) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        const VisuLayout* layout = m_Pimpl->FindLayout(key);
        // Passing this test also proves that the layout is not null, which the camera step at the
        // end relies on.
        if (!ModeIs(layout, 0) && !ModeIs(layout, 1))
            return false;
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        // No other surface may be under work, because clipText has room for the saved state of one
        // surface only.
        if (objects.GetMode() != 1 || (objects.GetMask() & ObjectTypeMask::ClipSurfaceBit) == 0 ||
            objects.GetActiveClipSurface() != nullptr)
            return false;
        ClipSurface* surface = objects.GetClipSurface(id);
        if (surface == nullptr)
            return false;
        objects.SetActiveClipSurfaceId(id);
        // Saved before anything can change the surface: this text is all CancelClipSurface has to
        // go back to.
        m_Pimpl->clipText = surface->Serialize();
        if (surface->GetSurfaceKind() == 0) {
            if (ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled()) {
                // The crop box stays where it is: only the planes go back to where the contours were drawn.
                OrientedPlanesState state;
                cutPlanes->GetOrientedState(state);
                OrientedPlanesState drawn;
                surface->GetOrientedState(drawn);
                state.extent = drawn.extent;
                state.matrices = drawn.matrices;
                cutPlanes->SetOrientedState(state);
            }
        }
        m_Pimpl->RefreshClipping();
        if (auto* view = dynamic_cast<View3D*>(layout->GetView(PipelineType::PL_3D)))
            view->ResetCameraToScene();
        return true;
    });
}

double VisuContext::GetClipSurfaceVolume(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, 0.0, [&]() -> double {
        // The key only has to name a registered layout; its mode plays no part here.
        if (m_Pimpl->FindLayout(key) == nullptr)
            return 0.0;
        const ClipSurface* surface = m_Pimpl->VolumeObjects().GetActiveClipSurface();
        // A surface without steps encloses nothing yet, so its volume is not asked for and 0.0 is
        // returned, the same as when no surface is under work.
        return surface != nullptr && surface->GetStepCount() > 0 ? surface->GetVolume() : 0.0;
    });
}

bool VisuContext::ConvertClipSurfaceTo3D(int id) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        const ClipSurface* active = objects.GetActiveClipSurface();
        // The surface under work cannot be converted: with surface 4 active, id 4 is refused while
        // id 5 goes on to the checks below.
        if (active != nullptr && active->GetId() == id)
            return false;
        ClipSurface* surface = objects.GetClipSurface(id);
        // The order matters: the pointer is tested before the kind, and ConvertTo3D, which changes
        // the surface, runs only for a contour surface.
        if (surface == nullptr || surface->GetSurfaceKind() != 0 || !surface->ConvertTo3D())
            return false;
        ReportInfo(InfoConverted, *surface);
        return true;
    });
}
