#pragma once

#include <vtkSmartPointer.h>

#include <array>

class vtkMatrix4x4;

namespace Visualization::Processing {

class IntersectorInfo;

// Turns a request around: a curve request changes its front side, a plane or bounded-plane request
// reverses its normal (the origin stays). Nothing for null or any other request.
void FlipIntersectionRequest(IntersectorInfo* request);

// The direction a request cuts towards: (0, 0, Direction) for a curve request; for a plane or
// bounded-plane request its normal taken through the matrix as a point (x, y, z, 1), so the matrix's
// translation applies too (the normal as it is without a matrix); (0, 0, 0) for null or any other
// request.
std::array<double, 3> GetIntersectionDirection(const IntersectorInfo* request,
                                               const vtkSmartPointer<vtkMatrix4x4>& matrix);

} // namespace Visualization::Processing
