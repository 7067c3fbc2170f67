#pragma once

#include <vtkSmartPointer.h>

class vtkAlgorithmOutput;
class vtkAppendPolyData;
class vtkCylinderSource;
class vtkDiskSource;
class vtkPolyData;
class vtkTransform;
class vtkTransformPolyDataFilter;

namespace VisuCore {

// The surface of a hollow cylinder: a tube with a wall, open along its axis, closed by a flat ring at
// each end. The axis is the y axis, the tube centred on the origin until the caller moves it through
// GetTransform. The caller keeps the inner radius below the outer one and both above 0. Until a setter
// is called, the values are those of the toolkit's sources.
class CDeepCylinder {
public:
    CDeepCylinder();
    virtual ~CDeepCylinder();
    CDeepCylinder(const CDeepCylinder&) = delete;
    CDeepCylinder& operator=(const CDeepCylinder&) = delete;

    // Sides of both cylinders and divisions around both rings.
    virtual void SetResolution(int resolution);
    virtual int GetResolution();
    // Both cylinders' height; the rings move to -height/2 and +height/2.
    virtual void SetHeight(double height);
    virtual double GetHeight();
    virtual void SetInnerRadius(double radius);
    virtual double GetInnerRadius();
    virtual void SetOuterRadius(double radius);
    virtual double GetOuterRadius();

    // Brought up to date first (with the tube transform as it is now).
    vtkPolyData* GetOutput();
    vtkAlgorithmOutput* GetOutputPort();
    // The transform of the whole tube, which places it.
    vtkTransform* GetTransform();

private:
    void Update();

    vtkSmartPointer<vtkAppendPolyData> m_Append;
    vtkSmartPointer<vtkCylinderSource> m_InnerCylinder;
    vtkSmartPointer<vtkCylinderSource> m_OuterCylinder;
    vtkSmartPointer<vtkDiskSource> m_BottomRing;
    vtkSmartPointer<vtkDiskSource> m_TopRing;
    vtkSmartPointer<vtkTransform> m_BottomRingTransform;
    vtkSmartPointer<vtkTransform> m_TopRingTransform;
    vtkSmartPointer<vtkTransform> m_TubeTransform;
    vtkSmartPointer<vtkTransformPolyDataFilter> m_BottomRingFilter;
    vtkSmartPointer<vtkTransformPolyDataFilter> m_TopRingFilter;
    vtkSmartPointer<vtkTransformPolyDataFilter> m_TubeFilter;
};

} // namespace VisuCore
