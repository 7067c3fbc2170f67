/*
 * Builds point symbols with VTK sources and hands their shape to the caller's poly data.
 * CreatePrimitive looks the kind up in a table of flat glyphs, CreateSolidPrimitive branches on
 * its two kinds, and both finish in TakeStructure, so a target is touched only once a non-empty
 * shape exists.
 */
#include "VisuCore/Entities/Primitives.h"

#include <vtkCursor3D.h>
#include <vtkGlyphSource2D.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkSphereSource.h>

namespace Visualization::Entities {

namespace {

struct Glyph {
    int kind;
    int type;
    bool filled;
    double rotation;
};

// Kinds 7 and 8 are absent because CreateSolidPrimitive makes them; rotations are in degrees.
constexpr Glyph Glyphs[] = {
    {1, VTK_CIRCLE_GLYPH, true, 0.0},   {2, VTK_CIRCLE_GLYPH, false, 0.0},
    {3, VTK_CROSS_GLYPH, false, 0.0},   {4, VTK_CROSS_GLYPH, false, 45.0},
    {5, VTK_TRIANGLE_GLYPH, true, 0.0}, {6, VTK_TRIANGLE_GLYPH, true, -90.0},
    {9, VTK_DIAMOND_GLYPH, true, 0.0},
};

bool TakeStructure(vtkPolyData* target, vtkPolyData* shape) {
    if (shape == nullptr || shape->GetNumberOfPoints() < 1)
        return false;
    // Takes points and cells but no attribute arrays, so the glyph source's colours stay behind.
    target->CopyStructure(shape);
    // Raises the target's time stamp so that pipelines using it run again.
    target->Modified();
    return true;
}

} // namespace

bool CreatePrimitive(vtkPolyData* target, int kind, double size) {
    if (target == nullptr)
        return false;
    for (const Glyph& glyph : Glyphs) {
        if (glyph.kind != kind)
            continue;
        auto source = vtkSmartPointer<vtkGlyphSource2D>::New();
        source->SetGlyphType(glyph.type);
        source->SetFilled(glyph.filled);
        source->SetRotationAngle(glyph.rotation);
        source->SetScale(size);
        source->SetCenter(0.0, 0.0, 0.0);
        source->Update();
        return TakeStructure(target, source->GetOutput());
    }
    return false;
}

bool CreateSolidPrimitive(vtkPolyData* target, int kind) {
    if (target == nullptr)
        return false;
    if (kind == 7) {
        auto cursor = vtkSmartPointer<vtkCursor3D>::New();
        // AllOff also switches the axes off, so it has to come before AxesOn.
        cursor->AllOff();
        cursor->AxesOn();
        cursor->Update();
        return TakeStructure(target, cursor->GetOutput());
    }
    if (kind == 8) {
        auto sphere = vtkSmartPointer<vtkSphereSource>::New();
        sphere->SetThetaResolution(16);
        sphere->SetPhiResolution(8);
        sphere->Update();
        return TakeStructure(target, sphere->GetOutput());
    }
    return false;
}

} // namespace Visualization::Entities
