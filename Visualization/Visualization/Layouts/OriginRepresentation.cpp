/*
 * Draws three coloured segments through a common origin with one actor. The setters for origin,
 * axes and length store their value and call Modified(), and DoUpdate rebuilds the whole geometry
 * from the stored values. Poly data, mapper and actor are created once and stay connected, so an
 * update only refills the data.
 */
#include "Visualization/Layouts/OriginRepresentation.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

struct OriginRepresentation::Pimpl {
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkActor> actor = vtkSmartPointer<vtkActor>::New();
    vtkSmartPointer<vtkPolyDataMapper> mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    vtkSmartPointer<vtkPolyData> data = vtkSmartPointer<vtkPolyData>::New();
    bool visible = true;
    const double colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 1, 1}};
    std::array<double, 3> origin{{0, 0, 0}};
    // All zero until SetAxes is called, so both ends of each segment fall on the origin and no
    // axis has any length.
    std::array<double, 9> axes{};
    double length = 100.0;
};

OriginRepresentation::OriginRepresentation() : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->mapper->SetInputData(m_Pimpl->data);
    // There is one scalar for each line, not for each point, so a segment has a single colour from
    // end to end.
    m_Pimpl->mapper->SetScalarModeToUseCellData();
    m_Pimpl->actor->SetMapper(m_Pimpl->mapper);
    m_Pimpl->actor->PickableOff();
}

OriginRepresentation::~OriginRepresentation() {
    SetRenderer(nullptr);
}

void OriginRepresentation::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Pimpl->renderer)
        return;
    if (m_Pimpl->renderer != nullptr)
        m_Pimpl->renderer->RemoveActor(m_Pimpl->actor);
    if (renderer != nullptr)
        renderer->AddActor(m_Pimpl->actor);
    m_Pimpl->renderer = renderer;
    RenderModified();
}

void OriginRepresentation::SetOrigin(double x, double y, double z) {
    m_Pimpl->origin = {{x, y, z}};
    Modified();
}

void OriginRepresentation::SetAxes(const std::array<double, 9>& axes) {
    m_Pimpl->axes = axes;
    Modified();
}

void OriginRepresentation::SetLength(double length) {
    m_Pimpl->length = length;
    Modified();
}

// DoUpdate does nothing while hidden, so values set in the meantime have not reached the geometry.
// Showing therefore asks for a full update, whereas hiding only needs a new render.
void OriginRepresentation::SetVisibility(bool visible) {
    if (visible == m_Pimpl->visible)
        return;
    m_Pimpl->visible = visible;
    m_Pimpl->actor->SetVisibility(visible ? 1 : 0);
    if (visible)
        Modified();
    else
        RenderModified();
}

bool OriginRepresentation::IsVisible() const {
    return m_Pimpl->visible;
}

// The same object throughout: DoUpdate refills it and does not replace it, so a caller sees later
// changes in it.
vtkPolyData* OriginRepresentation::GetPolyData() const {
    return m_Pimpl->data;
}

vtkActor* OriginRepresentation::GetActor() const {
    return m_Pimpl->actor;
}

void OriginRepresentation::DoUpdate() {
    if (m_Pimpl->renderer == nullptr || !m_Pimpl->visible)
        return;
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    const double half = m_Pimpl->length / 2.0;
    const auto& o = m_Pimpl->origin;
    for (int i = 0; i < 3; ++i) {
        const double* axis = &m_Pimpl->axes[static_cast<std::size_t>(3 * i)];
        // With length 100 and the origin at zero, the axis (1, 0, 0) runs from -50 to 50, and (2,
        // 0, 0) from -100 to 100.
        points->InsertNextPoint(o[0] - half * axis[0], o[1] - half * axis[1], o[2] - half * axis[2]);
        points->InsertNextPoint(o[0] + half * axis[0], o[1] + half * axis[1], o[2] + half * axis[2]);
        // Segments share no points: segment 1 uses points 2 and 3. Its scalar is its own number,
        // which selects its colour in the table below.
        const vtkIdType cell[2] = {2 * i, 2 * i + 1};
        lines->InsertNextCell(2, cell);
        scalars->InsertNextValue(static_cast<float>(i));
    }
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(3);
    for (int i = 0; i < 3; ++i)
        table->SetTableValue(i, m_Pimpl->colours[i][0], m_Pimpl->colours[i][1], m_Pimpl->colours[i][2], 1.0);
    table->SetTableRange(0.0, 2.0);
    // Drops the points, lines and scalars of the previous update before the new ones go in.
    m_Pimpl->data->Initialize();
    m_Pimpl->data->SetPoints(points);
    m_Pimpl->data->SetLines(lines);
    m_Pimpl->data->GetCellData()->SetScalars(scalars);
    m_Pimpl->mapper->SetLookupTable(table);
    // By default the mapper colours by its own range and not by the table's. At its initial 0 to
    // 1, the scalars 1 and 2 would both get the last colour; the data's range of 0 to 2 keeps the
    // three apart.
    m_Pimpl->mapper->SetScalarRange(m_Pimpl->data->GetScalarRange());
}
