/*
 * Drives a VTK actor held in a private part that copies of the handle share. Setters write to the
 * toolkit actor first, then announce colour, visibility or opacity through the signals object, and
 * last ask for a render where one is due. The private part listens to those same three signals and
 * passes them on as its own change. State is read back from the toolkit actor and not cached, so
 * changes made directly on that actor are seen too.
 */
#include "Visualization/Rendering/Actor3DGeneric.h"

#include "Visualization/Rendering/Actor3DSignals.h"

#include <vtkActor.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSmartPointer.h>

namespace Visualization::Core {

class Actor3DGeneric::Pimpl : public VisuUtils::Updatable {
public:
    Pimpl() {
        actor->SetUserMatrix(matrix);
        mapper->ScalarVisibilityOff();
        // A static switch of the toolkit: it holds for all mappers in the process, not just this
        // one, and keeps coincident lines and faces from fighting over depth.
        vtkMapper::SetResolveCoincidentTopologyToPolygonOffset();
        mapper->SetInputData(polyData);
        actor->SetMapper(mapper);
        AddDependency(&signals);
        // A colour, visibility or opacity change is a change of the actor itself.
        signals.ColorChanged.Connect(this, &Pimpl::Relay);
        signals.VisibilityChanged.Connect(this, &Pimpl::Relay);
        signals.OpacityChanged.Connect(this, &Pimpl::Relay);
    }

    // Runs while the signals member is still alive, since members are destroyed after this body.
    ~Pimpl() override { RemoveDependency(&signals); }

    void Relay() { Changed.Emit(this); }

    // The matrix the actor is placed with, given one when it has none.
    vtkMatrix4x4* Placement() {
        vtkMatrix4x4* placement = actor->GetUserMatrix();
        if (placement == nullptr) {
            placement = vtkMatrix4x4::New();
            actor->SetUserMatrix(placement);
            // The actor took its own reference in SetUserMatrix, so dropping the one from New
            // leaves the actor as owner.
            placement->Delete();
        }
        return placement;
    }

    // SetActor may replace this, while the matrix, mapper and poly data below stay those of the
    // first actor. Code that needs the current ones must therefore ask the actor.
    vtkSmartPointer<vtkActor> actor = vtkSmartPointer<vtkActor>::New();
    vtkSmartPointer<vtkMatrix4x4> matrix = vtkSmartPointer<vtkMatrix4x4>::New();
    vtkSmartPointer<vtkPolyDataMapper> mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    vtkSmartPointer<vtkPolyData> polyData = vtkSmartPointer<vtkPolyData>::New();
    Actor3DSignals signals;
    // Emitted with the private part as sender after every announced change.
    VisuSignal<> Changed;
};

Actor3DGeneric::Actor3DGeneric() : m_Pimpl(std::make_shared<Pimpl>()) {}

Actor3DGeneric::Actor3DGeneric(const Actor3DGeneric& other) = default;

Actor3DGeneric& Actor3DGeneric::operator=(const Actor3DGeneric& other) = default;

Actor3DGeneric::~Actor3DGeneric() = default;

void Actor3DGeneric::SetActor(vtkActor* actor) {
    if (actor == nullptr)
        return;
    // The new actor keeps its own mapper. If it has none, or one of another type, SetInputs does
    // nothing and GetPolyData answers null.
    m_Pimpl->actor = actor;
    m_Pimpl->Placement();
}

void Actor3DGeneric::SetColor(const Entities::Color& color) {
    // The comparison is with the colour the actor holds, not the last one requested, so small
    // steps that are skipped still take effect once they add up to a visible difference.
    if (color == GetColor())
        return;
    vtkProperty* property = m_Pimpl->actor->GetProperty();
    property->BackfaceCullingOff();
    property->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
    // Announced after the property is written, so a listener that reads the actor back finds the
    // new colour.
    m_Pimpl->signals.EmitColorChanged(color);
    m_Pimpl->RenderModified();
}

void Actor3DGeneric::SetVisible(bool visible) {
    if (visible == IsVisible())
        return;
    m_Pimpl->actor->SetVisibility(visible);
    m_Pimpl->signals.EmitVisibilityChanged(visible);
    m_Pimpl->RenderModified();
}

void Actor3DGeneric::SetOpacity(double opacity) {
    m_Pimpl->actor->GetProperty()->SetOpacity(opacity);
    // Listeners get the argument as passed, not the value the toolkit stored: 1.5 is kept as 1 and
    // announced as 1.5.
    m_Pimpl->signals.EmitOpacityChanged(opacity);
    m_Pimpl->RenderModified();
}

void Actor3DGeneric::SetSpecularLighting(bool on) {
    vtkProperty* property = m_Pimpl->actor->GetProperty();
    property->SetDiffuse(on ? 0.85 : 1.0);
    property->SetSpecular(on ? 0.5 : 0.0);
    property->SetSpecularPower(on ? 50.0 : 1.0);
    m_Pimpl->RenderModified();
}

void Actor3DGeneric::SetFlatShading(bool on) {
    if (on)
        m_Pimpl->actor->GetProperty()->SetInterpolationToFlat();
}

void Actor3DGeneric::SetMatrix(vtkMatrix4x4* matrix) {
    if (matrix == nullptr)
        return;
    // Writes into the matrix the actor already has, so the caller's matrix is not kept, and
    // whoever shares the actor's matrix sees the change.
    m_Pimpl->Placement()->DeepCopy(matrix);
    m_Pimpl->Placement()->Modified();
}

void Actor3DGeneric::SetMatrix(const double elements[16]) {
    m_Pimpl->Placement()->DeepCopy(elements);
    m_Pimpl->Placement()->Modified();
}

void Actor3DGeneric::GetMatrix(double elements[16]) const {
    // Reads the matrix directly instead of through Placement, so that asking never gives the actor
    // a new one. A position set with SetPosition is not part of the answer.
    vtkMatrix4x4* placement = m_Pimpl->actor->GetUserMatrix();
    if (placement == nullptr)
        vtkMatrix4x4::Identity(elements);
    else
        vtkMatrix4x4::DeepCopy(elements, placement);
}

void Actor3DGeneric::SetPosition(double x, double y, double z) {
    // The toolkit keeps the position apart from the placement matrix and applies the matrix after
    // it: with x = 10 and a matrix that doubles, the actor is shifted by 20.
    m_Pimpl->actor->SetPosition(x, y, z);
    m_Pimpl->RenderModified();
}

void Actor3DGeneric::SetInputs(const std::map<int, Polydata>& inputs) {
    vtkPolyDataMapper* mapper = GetPolyDataMapper();
    if (mapper == nullptr)
        return;
    const auto input = inputs.find(0);
    if (input != inputs.end()) {
        // Ports other than 0 are ignored. The entry for port 0 must hold a poly data, as it is
        // used without a test.
        vtkPolyData* polyData = input->second.GetPolyData();
        polyData->Modified();
        mapper->SetInputData(polyData);
    } else {
        mapper->SetInputData(nullptr);
    }
    mapper->Modified();
    m_Pimpl->RenderModified();
}

void Actor3DGeneric::SetPickable(bool pickable) {
    m_Pimpl->actor->SetPickable(pickable);
}

vtkActor* Actor3DGeneric::GetActor() const {
    return m_Pimpl->actor;
}

std::vector<vtkMapper*> Actor3DGeneric::GetMappers() const {
    // One element, which is null when the actor has no mapper.
    return {m_Pimpl->actor->GetMapper()};
}

Actor3DSignals* Actor3DGeneric::GetSignals() const {
    return &m_Pimpl->signals;
}

Entities::Color Actor3DGeneric::GetColor() const {
    double rgb[3];
    // The toolkit blends the ambient, diffuse and specular colours by their weights. SetColor
    // writes the three alike, so the blend gives the colour back: with weights 0, 0.85 and 0.5,
    // (0.85c + 0.5c) / 1.35 = c.
    m_Pimpl->actor->GetProperty()->GetColor(rgb);
    return Entities::Color(rgb[0], rgb[1], rgb[2]);
}

bool Actor3DGeneric::IsVisible() const {
    return m_Pimpl->actor->GetVisibility() != 0;
}

vtkPolyDataMapper* Actor3DGeneric::GetPolyDataMapper() const {
    return vtkPolyDataMapper::SafeDownCast(m_Pimpl->actor->GetMapper());
}

vtkPolyData* Actor3DGeneric::GetPolyData() const {
    vtkPolyDataMapper* mapper = GetPolyDataMapper();
    // After SetInputs without port 0 the mapper has no connection, so there is no input to ask
    // for.
    if (mapper == nullptr || mapper->GetNumberOfInputConnections(0) < 1)
        return nullptr;
    return vtkPolyData::SafeDownCast(mapper->GetInputDataObject(0, 0));
}

void Actor3DGeneric::SetLineWidth(float width) {
    m_Pimpl->actor->GetProperty()->SetLineWidth(width);
}

void Actor3DGeneric::SetUseDisplayLists(bool) {}

} // namespace Visualization::Core
