#pragma once

#include "Visualization/Rendering/CPlanesRepresentation3D.h"
#include "Visualization/Rendering/ImagePlaneRepresentation.h"

#include <array>
#include <memory>

class CutPlaneSlicer;
class CutPlanesManagerBase;

namespace Visualization::Core {
class CutPlane;
}

// What the representations of flat planes share: three rectangles, each with its slicer, pipeline type
// and pick id, and the three lines where the pairs (0, 1), (1, 2), (2, 0) of rectangles meet.
class CPlanesRepresentation3DFlatPlanes : public CPlanesRepresentation3D {
public:
    ~CPlanesRepresentation3DFlatPlanes() override;

    bool SetDisplayMode(int mode) override;
    void SetVisibility(bool visible) override;
    void RegisterPickIds(std::map<vtkProp*, int>& ids) override;
    int GetPipelineType(int index) const override;
    void SetRenderer(vtkRenderer* renderer) override;
    void RemoveFromRenderer() override;
    bool SetLookupTable(const Visualization::Core::LUTLevelWidth* table) override;

    Visualization::Core::ImagePlaneRepresentation& GetPlaneRepresentation(int index);

protected:
    struct Piece {
        Visualization::Core::ImagePlaneRepresentation plane;
        std::unique_ptr<CutPlaneSlicer> slicer;
        int pipelineType = 0;
        int colorRow = 0;
        int pickId = 0;
    };

    CPlanesRepresentation3DFlatPlanes(int kind, const std::array<int, 3>& pipelineTypes,
                                      const std::array<int, 3>& colorRows, const std::array<int, 3>& pickIds);

    // Colour and geometry of the plane into piece i; its slice image when `slice`.
    void ShowPlane(int index, Visualization::Core::CutPlane& plane, bool slice);
    // The meeting lines of the pairs of rectangles.
    void ComputeLines();
    // Into line `line`: where the rectangles a and b meet.
    void ComputeLine(int line, int a, int b);
    void ApplyPieceColors();

    std::array<Piece, 3> m_Pieces;
    bool m_Visible = true;
};

// The orthogonal (1) and oriented (3) kinds: the three planes of their manager. The oriented kind
// slices its planes in every mode, the orthogonal one only when textured.
class CPlanesRepresentation3DThreePlanes : public CPlanesRepresentation3DFlatPlanes {
public:
    void UpdateColors() override;
    bool Update() override;
    bool Initialize() override;

protected:
    CPlanesRepresentation3DThreePlanes(int kind, const std::array<int, 3>& pipelineTypes, bool sliceInEveryMode);
    virtual CutPlanesManagerBase& Manager() const = 0;

private:
    bool m_SliceInEveryMode;
};

class CPlanesRepresentation3DOrtho : public CPlanesRepresentation3DThreePlanes {
public:
    CPlanesRepresentation3DOrtho();

protected:
    CutPlanesManagerBase& Manager() const override;
};

class CPlanesRepresentation3DOriented : public CPlanesRepresentation3DThreePlanes {
public:
    CPlanesRepresentation3DOriented();

protected:
    CutPlanesManagerBase& Manager() const override;
};
