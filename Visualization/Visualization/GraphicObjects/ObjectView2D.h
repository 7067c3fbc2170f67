#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"

class vtkRenderer;

namespace Visualization::GraphicObjects {

// What the graphic objects read of a 2D view of a view list: its renderers, its place in the list, its
// window and the conversion of vectors between its coordinate levels. The 2D views implement it; the
// objects' representations follow its signals. GUI thread only.
class ObjectView2D : public VisuObject {
public:
    // The coordinate levels of ConvertVector.
    enum Level { VolumeLevel = 0, WorldLevel = 1, ViewportLevel = 2, DisplayLevel = 3 };

    ~ObjectView2D() override;

    // The renderer of layer 1 or 4; none for another layer or while the view has none.
    virtual vtkRenderer* GetLayerRenderer(int layer) const = 0;
    // The view's index in its list.
    virtual int GetIndex() const = 0;
    // The size of the view's window in pixels; false while the view has no window.
    virtual bool GetWindowSize(int& width, int& height) const = 0;
    // The vector between two levels: the difference of the converted point and the converted origin.
    virtual Vector3d ConvertVector(int fromLevel, int toLevel, const Vector3d& vector) const = 0;

    // The view is going away (emitted before its renderers go).
    VisuSignal<> Removed;
    // The camera of its layer-1 renderer changed.
    VisuSignal<> CameraChanged;
    // The view shows another slice (or another image of its slice): the objects' cuts and what shows
    // near the slice are those of the slice it shows now.
    VisuSignal<> SliceChanged;

protected:
    ObjectView2D() = default;
};

} // namespace Visualization::GraphicObjects
