/*
 * Builds a tube's surface from two uncapped cylinders for the walls and two flat rings for the
 * ends, joined in one VTK pipeline. The constructor wires the pipeline once; the setters then
 * change source parameters or ring positions and run it again. The rings pass through transform
 * filters of their own, the four pieces meet in the append filter, and the tube transform places
 * the joined result. Several sources share each radius, the height and the resolution, so a setter
 * must write its value to all of them or the pieces no longer meet.
 */
#include "Geometry/CDeepCylinder.h"

#include <vtkAppendPolyData.h>
#include <vtkCylinderSource.h>
#include <vtkDiskSource.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

namespace VisuCore {

namespace {

// A ring made in the x-y plane laid across the y axis, then moved along it.
void PlaceRing(vtkTransform* transform, double y) {
    // Starting from identity drops the previous placement. With post-multiplication, set in the
    // constructor, the turn comes first and the shift then runs along y; pre-multiplied, the shift
    // would be turned as well and move the ring along z.
    transform->Identity();
    transform->RotateX(90.0);
    transform->Translate(0.0, y, 0.0);
}

} // namespace

CDeepCylinder::CDeepCylinder()
    : m_Append(vtkSmartPointer<vtkAppendPolyData>::New()),
      m_InnerCylinder(vtkSmartPointer<vtkCylinderSource>::New()),
      m_OuterCylinder(vtkSmartPointer<vtkCylinderSource>::New()),
      m_BottomRing(vtkSmartPointer<vtkDiskSource>::New()), m_TopRing(vtkSmartPointer<vtkDiskSource>::New()),
      m_BottomRingTransform(vtkSmartPointer<vtkTransform>::New()),
      m_TopRingTransform(vtkSmartPointer<vtkTransform>::New()),
      m_TubeTransform(vtkSmartPointer<vtkTransform>::New()),
      m_BottomRingFilter(vtkSmartPointer<vtkTransformPolyDataFilter>::New()),
      m_TopRingFilter(vtkSmartPointer<vtkTransformPolyDataFilter>::New()),
      m_TubeFilter(vtkSmartPointer<vtkTransformPolyDataFilter>::New()) {
    for (vtkCylinderSource* cylinder : {m_InnerCylinder.Get(), m_OuterCylinder.Get()}) {
        // VTK caps a cylinder by default, and the caps would close the bore.
        cylinder->CappingOff();
        cylinder->SetCenter(0.0, 0.0, 0.0);
    }
    for (vtkDiskSource* ring : {m_BottomRing.Get(), m_TopRing.Get()}) {
        ring->SetRadialResolution(1);
    }
    for (vtkTransform* transform :
         {m_BottomRingTransform.Get(), m_TopRingTransform.Get(), m_TubeTransform.Get()}) {
        // Comes before PlaceRing, which relies on it. It also makes a caller's calls on the tube
        // transform take effect in the order written.
        transform->PostMultiply();
    }
    PlaceRing(m_BottomRingTransform, 0.0);
    PlaceRing(m_TopRingTransform, 0.0);
    m_BottomRingFilter->SetTransform(m_BottomRingTransform);
    m_BottomRingFilter->SetInputConnection(m_BottomRing->GetOutputPort());
    m_TopRingFilter->SetTransform(m_TopRingTransform);
    m_TopRingFilter->SetInputConnection(m_TopRing->GetOutputPort());
    m_Append->AddInputConnection(m_InnerCylinder->GetOutputPort());
    m_Append->AddInputConnection(m_BottomRingFilter->GetOutputPort());
    m_Append->AddInputConnection(m_OuterCylinder->GetOutputPort());
    m_Append->AddInputConnection(m_TopRingFilter->GetOutputPort());
    m_TubeFilter->SetTransform(m_TubeTransform);
    m_TubeFilter->SetInputConnection(m_Append->GetOutputPort());
}

CDeepCylinder::~CDeepCylinder() = default;

void CDeepCylinder::Update() {
    m_TubeFilter->Update();
}

void CDeepCylinder::SetResolution(int resolution) {
    // One count for all four sources puts the rings' edge points on those of the walls.
    m_InnerCylinder->SetResolution(resolution);
    m_OuterCylinder->SetResolution(resolution);
    m_BottomRing->SetCircumferentialResolution(resolution);
    m_TopRing->SetCircumferentialResolution(resolution);
    Update();
}

int CDeepCylinder::GetResolution() {
    return m_InnerCylinder->GetResolution();
}

void CDeepCylinder::SetHeight(double height) {
    m_InnerCylinder->SetHeight(height);
    m_OuterCylinder->SetHeight(height);
    // Placed anew from the ring's own plane, so that a later height replaces the earlier one.
    PlaceRing(m_BottomRingTransform, -height / 2.0);
    // For height 10 the rings land at y = -5 and y = 5, where the cylinders centred on the origin
    // end.
    PlaceRing(m_TopRingTransform, height / 2.0);
    Update();
}

double CDeepCylinder::GetHeight() {
    return m_InnerCylinder->GetHeight();
}

void CDeepCylinder::SetInnerRadius(double radius) {
    m_InnerCylinder->SetRadius(radius);
    m_BottomRing->SetInnerRadius(radius);
    m_TopRing->SetInnerRadius(radius);
    Update();
}

double CDeepCylinder::GetInnerRadius() {
    return m_BottomRing->GetInnerRadius();
}

void CDeepCylinder::SetOuterRadius(double radius) {
    m_OuterCylinder->SetRadius(radius);
    m_BottomRing->SetOuterRadius(radius);
    m_TopRing->SetOuterRadius(radius);
    Update();
}

double CDeepCylinder::GetOuterRadius() {
    return m_BottomRing->GetOuterRadius();
}

vtkPolyData* CDeepCylinder::GetOutput() {
    // The caller may have moved the tube since the last setter.
    Update();
    return m_TubeFilter->GetOutput();
}

vtkAlgorithmOutput* CDeepCylinder::GetOutputPort() {
    // Nothing is run here: a filter connected to the port pulls the data when it is updated
    // itself.
    return m_TubeFilter->GetOutputPort();
}

vtkTransform* CDeepCylinder::GetTransform() {
    return m_TubeTransform;
}

} // namespace VisuCore
