#pragma once

#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

class SlicerBase;

namespace Visualization::GraphicObjects {

class ObjectView2D;

// What a graphic object is told of the 2D view it draws in: the list representation builds one per view
// of its view list and each object representation keeps a copy, which it hands to the object's
// BuildActors and UpdateActors. The renderers are held, so that props can still be taken out of them
// while a view goes away.
struct ObjectViewDescription {
    // The renderers of layers 1 and 4 (either may be absent); the objects of a 2D view draw in layer 4.
    vtkSmartPointer<vtkRenderer> layer1;
    vtkSmartPointer<vtkRenderer> layer4;
    // The view itself: its slicer, its window and its coordinate conversions. Not owned.
    ObjectView2D* view = nullptr;
    // PipelineType and LayoutType rows of the view list.
    int pipelineType = 0;
    int layoutType = 0;
    // The view's index in its list.
    int viewIndex = 0;
    // 1: the objects' surfaces are cut as one slice (while the cut planes move).
    int singleSlice = 0;
    int slabSliceCount = 0;
    // The view's slicer (not owned; none while the view has none) and the slice offset it shows: the
    // objects with a surface cut it by that slice.
    SlicerBase* slicer = nullptr;
    int cutArgument = 0;
    // 0.006 times twice the parallel scale of the view's camera.
    float labelScale = 1.0f;
};

} // namespace Visualization::GraphicObjects
