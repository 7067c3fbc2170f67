#pragma once

#include <vtkSmartPointer.h>

#include <memory>

class vtkPolyData;

namespace Visualization::Core {

// The poly data handed to actors as input: a handle on a shared body holding one toolkit poly data.
// Copies share the body, so a poly data set through one handle is seen through all.
class Polydata {
public:
    // A new empty poly data.
    Polydata();
    Polydata(const Polydata& other);
    Polydata& operator=(const Polydata& other);
    virtual ~Polydata();

    // Null stands for a new empty poly data.
    void SetPolyData(vtkPolyData* polyData);
    vtkPolyData* GetPolyData() const;
    // Fewer than one point.
    bool IsEmpty() const;
    // A new empty poly data in the shared body.
    void Reset();
    // New handles: a deep copy, and the toolkit's cleaned copy (merged points, degenerate cells gone).
    Polydata Clone() const;
    Polydata Cleaned() const;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Core
