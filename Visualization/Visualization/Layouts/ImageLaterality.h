#pragma once

#include "VisuCore/Base/NotCopyable.h"

// On which side of a plane a rectangular image lies: 16 on the side the plane's normal points to, 1 on
// the other, 0 when it straddles the plane (neither part larger than the other by the ratio) or the
// input is degenerate. An image lying in the plane counts as on the normal's side.
class ImageLaterality : public Visualization::NotCopyable {
public:
    // The rectangle: its origin and its two edges from there.
    void SetRectangle(const double origin[3], const double axis1[3], const double axis2[3]);
    void SetPlane(const double origin[3], const double normal[3]);
    // Below 1 counts as 1.
    void SetRatio(double ratio);
    int Evaluate() const;

private:
    double m_Origin[3] = {0.0, 0.0, 0.0}, m_Axis1[3] = {0.0, 0.0, 0.0}, m_Axis2[3] = {0.0, 0.0, 0.0};
    double m_PlaneOrigin[3] = {0.0, 0.0, 0.0}, m_Normal[3] = {0.0, 0.0, 0.0};
    double m_Ratio = 2.0;
};
