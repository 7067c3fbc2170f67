#pragma once

// The path of a reslice tool (the cuts across the curve or the plane) as the volume context keeps it.
// Height and width are -1 until the tool's manager sets them.
class CPathPlane {
public:
    CPathPlane() = default;
    CPathPlane(const CPathPlane&) = default;
    CPathPlane& operator=(const CPathPlane&) = default;
    virtual ~CPathPlane();

    double height = -1.0;
    double width = -1.0;
    int position = 0;
    double angle = 0.0;
};
