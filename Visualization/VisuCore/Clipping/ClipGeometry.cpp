/*
 * Turns contours into extruded surfaces, makes and counts voxel stencils, and looks for repeated
 * objects in a graphic-objects document. The functions keep no state between calls and can be used
 * in any order. Missing input gives an empty surface, no stencil, a count of 0 or false, so
 * callers get an answer without an exception for it.
 */
#include "VisuCore/Clipping/ClipGeometry.h"

#include "VisuCore/Clipping/vtkImageStencilDataEx.h"
#include "VisuCore/Entities/Line.h"

#include <pugixml.hpp>
#include <vtkCellArray.h>
#include <vtkImageData.h>
#include <vtkLinearExtrusionFilter.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

namespace Visualization {

vtkSmartPointer<vtkPolyData> ExtrudeContour(const Entities::Line& contour, const Vector3d& vector,
                                            double length) {
    if (contour.IsEmpty()) {
        // Nothing to extrude; the toolkit's filter would report it as an error.
        return vtkSmartPointer<vtkPolyData>::New();
    }
    // For length 2 and vector (0, 0, 1) this is (0, 0, 1): a contour at z = 5 starts at 4 and ends
    // at 6. The band is as thick as the length only for a unit vector.
    const Vector3d back = 0.5 * length * vector;
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto polyline = vtkSmartPointer<vtkCellArray>::New();
    // The cell announces its point count first, so the loop must insert exactly that many points.
    polyline->InsertNextCell(contour.GetNumberOfPoints());
    for (const Vector3d& point : contour.GetPoints()) {
        const Vector3d moved = point - back;
        polyline->InsertCellPoint(points->InsertNextPoint(moved.x, moved.y, moved.z));
    }
    auto outline = vtkSmartPointer<vtkPolyData>::New();
    outline->SetPoints(points);
    outline->SetLines(polyline);

    auto extrusion = vtkSmartPointer<vtkLinearExtrusionFilter>::New();
    extrusion->SetInputData(outline);
    extrusion->CappingOn();
    extrusion->SetExtrusionTypeToVectorExtrusion();
    extrusion->SetVector(vector.x, vector.y, vector.z);
    extrusion->SetScaleFactor(length);
    extrusion->Update();
    auto result = vtkSmartPointer<vtkPolyData>::New();
    // The copy detaches the result from the filter, which is destroyed on return.
    result->DeepCopy(extrusion->GetOutput());
    return result;
}

vtkSmartPointer<vtkImageStencilDataEx> MakeEmptyStencil(vtkImageData* image) {
    if (!image) {
        return nullptr;
    }
    // Take adopts the reference that New returns; a plain assignment would add a second one and
    // leak the stencil.
    auto stencil = vtkSmartPointer<vtkImageStencilDataEx>::Take(vtkImageStencilDataEx::New());
    stencil->SetSpacing(image->GetSpacing());
    stencil->SetOrigin(image->GetOrigin());
    stencil->SetExtent(image->GetExtent());
    // The run lists are sized from the extent, so it must be set before this.
    stencil->AllocateExtents();
    return stencil;
}

int CountStencilVoxels(vtkImageStencilData* stencil) {
    int count = 0;
    if (stencil) {
        // Both ends of a run belong to it: a run from 2 to 4 counts 4 - 2 + 1 = 3 voxels.
        vtkImageStencilDataEx::ForEachRun(stencil, stencil->GetExtent(),
                                          [&count](int r1, int r2, int, int) { count += r2 - r1 + 1; });
    }
    return count;
}

bool HasMultiObjectCollection(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) {
        return false;
    }
    // Without a "GraphicObjects" root, child() gives a null node with no children, and the answer
    // is false.
    for (pugi::xml_node collection : document.child("GraphicObjects").children()) {
        // Comments and text are nodes too, but neither collections nor objects.
        if (collection.type() != pugi::node_element) {
            continue;
        }
        int objects = 0;
        for (pugi::xml_node object : collection.children()) {
            objects += object.type() == pugi::node_element ? 1 : 0;
        }
        // The count starts anew for each collection: one implant and one note are not several of a
        // kind.
        if (objects > 1) {
            return true;
        }
    }
    return false;
}

} // namespace Visualization
