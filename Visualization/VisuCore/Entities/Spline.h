#pragma once

#include "VisuCore/Entities/Entity.h"
#include "VisuCore/Entities/Line.h"

namespace Visualization::Entities {

// A smooth 3D curve through control points (the centre line of a root canal): one cubic spline per
// coordinate with zero slope at both ends, sampled with a fixed number of points per control interval
// or at a fixed density along its length. Changes go to the shared body.
class Spline : public Entity {
public:
    enum SamplingMode { CountSampling = 0, LengthSampling = 1 };

    Spline();
    Spline(const Spline& other);
    Spline& operator=(const Spline& other);
    ~Spline() override;

    // A copy of the control points.
    Line GetControlLine() const;
    bool IsEmpty() const;
    int GetNumberOfPoints() const;
    void AddPoint(const Vector3d& point);
    // Both throw VisuOutOfBoundException for an index outside the control points.
    void SetPoint(int index, const Vector3d& point);
    void RemovePoint(int index);
    void Clear();
    void Translate(const Vector3d& offset);

    // Count sampling: `parameter` points per control interval (30 below 1), control points included.
    // Length sampling: `parameter` points per unit of curve length (nothing when not above 0). Another
    // mode, fewer than two control points, or a curve without length give an empty line. Control points
    // that repeat the one before add nothing to a length sampling.
    void Sample(Line& out, int mode, double parameter) const;
    void Sample(Line& out, int mode) const;

    // One body, or equal control lines.
    bool operator==(const Spline& other) const;
    bool operator!=(const Spline& other) const;

    // <Root><Spline><Point x="" y="" z=""/>...</Spline></Root>
    void Read(const std::string& text) override;
    std::string Write() const override;

private:
    // The three coordinate splines and the samplers that fill them, made for one sampling.
    class Pimpl;
    // The control points; copies of the spline share them.
    Line m_Control;
};

} // namespace Visualization::Entities
