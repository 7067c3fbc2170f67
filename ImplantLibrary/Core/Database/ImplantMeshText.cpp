/*
 * Converts a mesh to an object3D text and back, one function for each direction. Both reset their
 * result before checking anything, so a failure never leaves an earlier text or mesh with the
 * caller.
 */
#include "Database/ImplantMeshText.h"

#include "VisuCore/Xml/XMLObject3D.h"
#include "VisuCore/Xml/vtkXmlObject3DReader.h"
#include "VisuCore/Xml/vtkXmlObject3DWriter.h"

namespace ImplantLibrary {

// Ones at indexes 0, 5, 10 and 15. The header's extern declaration gives this constant external
// linkage, which a const at namespace scope otherwise lacks.
const double IdentityPlacement[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

bool MeshToText(std::string& text, const double matrix[16], vtkPolyData* mesh) {
    text.clear();
    if (mesh == nullptr || matrix == nullptr) {
        return false;
    }
    auto writer = vtkSmartPointer<vtkXmlObject3DWriter>::New();
    writer->SetInputData(mesh);
    const std::string surface = writer->WriteToString();
    if (!surface.empty()) {
        text = XMLObject3D::ToXmlString(matrix, XMLObject3D::VtkDataType, surface);
    }
    return !text.empty();
}

bool TextToMesh(const std::string& text, double matrix[16], vtkSmartPointer<vtkPolyData>& mesh) {
    mesh = nullptr;
    std::string surface;
    if (text.empty() || matrix == nullptr || !XMLObject3D::GetData3D(text, surface)) {
        return false;
    }
    // The matrix is filled before the surface is read, so a call that fails further down may
    // already have changed the caller's values.
    XMLObject3D::ReadMatrix(text, matrix);
    auto reader = vtkSmartPointer<vtkXmlObject3DReader>::New();
    if (!reader->ReadFromString(surface)) {
        return false;
    }
    reader->Update();
    vtkPolyData* read = reader->GetOutput();
    // A surface that parses but has no points counts as a failure too.
    if (read == nullptr || read->GetNumberOfPoints() == 0) {
        return false;
    }
    // A copy sharing the arrays, without the reader's pipeline.
    mesh = vtkSmartPointer<vtkPolyData>::New();
    mesh->ShallowCopy(read);
    return true;
}

} // namespace ImplantLibrary
