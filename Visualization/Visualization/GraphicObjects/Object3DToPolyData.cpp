/*
 * Turns the XML text of an object into a scaled surface in stages: the surface text and the matrix
 * are taken from the text, a reader parses the surface, and a transform filter scales it. A stage
 * that fails returns before the output is written, so the caller's poly data changes only on
 * success.
 */
#include "Visualization/GraphicObjects/Object3DToPolyData.h"

#include "VisuCore/Xml/XMLObject3D.h"
#include "VisuCore/Xml/vtkXmlObject3DReader.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <cmath>

namespace Visualization::GraphicObjects {

bool Object3DToPolyData(const std::string& text, vtkPolyData* output) {
    if (output == nullptr || text.empty())
        return false;
    std::string surface;
    if (!XMLObject3D::GetData3D(text, surface) || surface.empty())
        return false;
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (!XMLObject3D::ReadMatrix(text, matrix))
        return false;
    // A scale that is not a number would spread NaN through every point the cuts and views read.
    for (const double value : matrix) {
        // All sixteen values are checked, although the scale below uses three of them.
        if (!std::isfinite(value))
            return false;
    }
    auto reader = vtkSmartPointer<vtkXmlObject3DReader>::New();
    if (!reader->ReadFromString(surface))
        return false;
    reader->Update();
    vtkPolyData* read = reader->GetOutput();
    if (read == nullptr || read->GetNumberOfPoints() == 0)
        return false;
    auto scale = vtkSmartPointer<vtkTransform>::New();
    // Elements off the diagonal are ignored: a diagonal of 2, 2, 1 takes the point (3, 4, 5) to
    // (6, 8, 5).
    scale->Scale(matrix[0], matrix[5], matrix[10]);
    auto filter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    filter->SetTransform(scale);
    filter->SetInputData(read);
    filter->Update();
    // The deep copy keeps the result independent of the reader and the filter, which are released
    // on return.
    output->DeepCopy(filter->GetOutput());
    return true;
}

} // namespace Visualization::GraphicObjects
