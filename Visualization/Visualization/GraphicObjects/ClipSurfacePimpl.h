#pragma once

#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"

#include <vtkSmartPointer.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

class vtkPolyData;

namespace Visualization::GraphicObjects {

// The shared implementation of a clip surface: its outlines by key, its undone cut steps, the planes
// block and the state of the contour being drawn or dragged.
class ClipSurface::Pimpl : public GraphicObjectPimpl {
public:
    // Kind 3D, nothing drawn, the planes block zero.
    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    // The contour of the view's pipeline type with its handles and rubber band, in layer 1 of view 0.
    void BuildActors(const ObjectViewDescription& view) override;

    // The outline at a position of the key order; none beyond the count.
    const ClipOutline* OutlineAt(unsigned index) const;
    // The contour of a view; none when it has none.
    ClipOutline* ContourOf(int pipelineType);
    const ClipOutline* ContourOf(int pipelineType) const;
    // VisuException unless the surface is of that kind.
    void Require(int wanted) const;

    // Each contour's plane line from its world line through the inverse of its view's matrix in the
    // planes block; empty when that matrix has no inverse. A key other than PL_O1, PL_O2, PL_O3 throws
    // VisuException.
    void RecomputePlaneLines();
    // The matrix of PL_O1, PL_O2 or PL_O3 in the planes block; VisuException for another view.
    Matrix StoredMatrixOf(int pipelineType) const;

    // 0 2D, 1 3D.
    int kind = 1;
    std::string name;
    std::map<std::int32_t, ClipOutline> outlines;
    // Positions (in key order) of the undone cut steps: always the last ones.
    std::set<std::int32_t> undoneCuts;
    std::array<unsigned char, PlanesBlockSize> planes{};
    double volumeMeasure = 0.0;
    Vector3d rubberBandPoint;
    bool rubberBandVisible = false;
    // PipelineType rows; 0 for none.
    int currentContour = 0;
    int dragPipeline = 0;
    // The shape of the point handles in the 2D views.
    vtkSmartPointer<vtkPolyData> handleGlyph;
};

} // namespace Visualization::GraphicObjects
