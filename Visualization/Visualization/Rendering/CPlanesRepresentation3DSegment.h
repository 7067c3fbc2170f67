#pragma once

#include "Visualization/Rendering/CPlanesRepresentation3DThreePlanes.h"

#include "VisuCore/CutPlanes/CutPlane.h"

// The segment kind (4), for one segment: its plane and its cross plane while it is active, and a
// horizontal rectangle of its own at the axial plane's height, as wide as the two planes (the segment
// manager's axial plane itself while either width is 0).
class CPlanesRepresentation3DSegment : public CPlanesRepresentation3DFlatPlanes {
public:
    // For the second segment when `second`, else the first.
    explicit CPlanesRepresentation3DSegment(bool second);

    bool IsSecondSegment() const;
    void UpdateColors() override;
    bool Update() override;
    bool Initialize() override;

private:
    void PlacePlanes();

    int m_Segment;
    Visualization::Core::CutPlane m_Horizontal;
};
