#pragma once

#include "VisuCore/Geometry/Vector3d.h"

// Free functions of the cut planes: conversion to and from 4 x 4 matrices, rotation, alignment and
// measures. Matrices are 16 doubles, row-major.
namespace Visualization::Core {

class CutPlane;

// Columns u, v, w and origin; last row (0, 0, 0, 1).
void BuildMatrix(const Vector3d& origin, const Vector3d& u, const Vector3d& v, const Vector3d& w, double matrix[16]);
// Columns 0 to 3 of the upper three rows.
void DecomposeMatrix(const double matrix[16], Vector3d& origin, Vector3d& u, Vector3d& v, Vector3d& w);
// The plane's origin, axis 1, axis 2 and normal (axis 1 x axis 2) as a matrix.
void PlaneToMatrix(const CutPlane& plane, double matrix[16]);
// SetOrigin(column 3), then SetAxes(columns 0, 1, 2).
void MatrixToPlane(CutPlane& plane, const double matrix[16]);

// normal . (point - origin) with the plane's unnormalised normal: the distance scaled by its length.
double SignedDistance(const Vector3d& point, const CutPlane& plane);
double SignedDistance(const Vector3d& point, const Vector3d& planeOrigin, const Vector3d& normal);

// Turns the source's origin about the line through centre along axis, and its three axes, by angle
// radians, and gives the result to the destination (SetOrigin, then SetAxes). Source and destination
// may be one plane.
void RotatePlane(const CutPlane& source, CutPlane& destination, const Vector3d& center, const Vector3d& axis,
                 double angle);
void RotatePlane(CutPlane& plane, const Vector3d& center, const Vector3d& axis, double angle);

// The world axis (0 X, 1 Y, 2 Z) most aligned with the plane's normal; ties and a zero normal give the
// later axis.
int GetMainAxis(const CutPlane& plane);
// asin of the cosine between the plane's normal and v, in radians: the angle between v and the plane
// seen from the normal's side; 0 when either has no length.
double AngleToPlane(const CutPlane& plane, const Vector3d& v);

// centre - (width * u + height * v) / 2; u and v are taken as they are.
Vector3d OriginFromCenter(const Vector3d& center, const Vector3d& u, const Vector3d& v, double width, double height);
// SetOrigin(OriginFromCenter(...)), SetAxes(u, v, w), SetSize(width, height).
void SetPlaneFromCenter(CutPlane& plane, const Vector3d& center, const Vector3d& u, const Vector3d& v,
                        const Vector3d& w, double width, double height);
// Turns the plane about the line through pivot along axis until it passes through target.
void AlignPlaneToPoint(CutPlane& plane, const Vector3d& pivot, const Vector3d& axis, const Vector3d& target);

} // namespace Visualization::Core
