/*
 * Wraps one VTK poly data in a body shared by all copies of a handle. The pointer in the body is
 * never null: null input and Reset both put a new empty object there, so the other methods use it
 * unchecked.
 */
#include "Visualization/Rendering/Polydata.h"

#include <vtkCleanPolyData.h>
#include <vtkNew.h>
#include <vtkPolyData.h>

namespace Visualization::Core {

struct Polydata::Body {
    vtkSmartPointer<vtkPolyData> polyData = vtkSmartPointer<vtkPolyData>::New();
};

Polydata::Polydata() : m_Body(std::make_shared<Body>()) {}

Polydata::Polydata(const Polydata& other) = default;

Polydata& Polydata::operator=(const Polydata& other) = default;

Polydata::~Polydata() = default;

void Polydata::SetPolyData(vtkPolyData* polyData) {
    // The object itself is kept, not a copy, so later changes to it show through the handles.
    if (polyData == nullptr)
        Reset();
    else
        m_Body->polyData = polyData;
}

vtkPolyData* Polydata::GetPolyData() const {
    return m_Body->polyData;
}

bool Polydata::IsEmpty() const {
    return m_Body->polyData->GetNumberOfPoints() < 1;
}

void Polydata::Reset() {
    // The former object is replaced, not emptied; others who hold it keep its contents.
    m_Body->polyData = vtkSmartPointer<vtkPolyData>::New();
}

Polydata Polydata::Clone() const {
    Polydata copy;
    copy.m_Body->polyData->DeepCopy(m_Body->polyData);
    return copy;
}

Polydata Polydata::Cleaned() const {
    vtkNew<vtkCleanPolyData> clean;
    clean->SetInputData(m_Body->polyData);
    clean->Update();
    Polydata cleaned;
    if (vtkPolyData* output = clean->GetOutput())
        cleaned.m_Body->polyData = output;
    return cleaned;
}

} // namespace Visualization::Core
