#pragma once

#include <string>

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include "Visualization/GraphicObjects/Object3DToPolyData.h"

namespace ImplantLibrary {

// Implant meshes travel as object3D texts (a 4 x 4 matrix and the toolkit's XML poly-data text): the
// implant 3D object keeps each part so, and the graphic objects read a patient's implants from them.
// Every mesh answered is the caller's; none is answered (an empty handle) on failure.

// The placement of a part written where it stands.
extern const double IdentityPlacement[16];

// The object3D text of the mesh with the sixteen matrix values in index order; false, the text empty,
// without a mesh or when the writer gives nothing.
bool MeshToText(std::string& text, const double matrix[16], vtkPolyData* mesh);

// The mesh of the text's "data3D" element and the cells of its "matrix": each cell present and
// readable replaces the caller's value, the others stay. False, no mesh, for an empty text, one that
// does not parse, one without "data3D" (the matrix then untouched) or a surface the reader refuses.
bool TextToMesh(const std::string& text, double matrix[16], vtkSmartPointer<vtkPolyData>& mesh);

// The mesh of the text scaled by the diagonal of its matrix (rotation and translation are not used):
// the graphic objects' reading of an object3D text, the same function.
inline bool TextToScaledMesh(const std::string& text, vtkSmartPointer<vtkPolyData>& mesh) {
    mesh = vtkSmartPointer<vtkPolyData>::New();
    if (Visualization::GraphicObjects::Object3DToPolyData(text, mesh)) {
        return true;
    }
    mesh = nullptr;
    return false;
}

} // namespace ImplantLibrary
