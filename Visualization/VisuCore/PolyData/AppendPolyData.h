#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <memory>

class vtkLookupTable;
class vtkPolyData;

namespace Visualization::Entities {
class Color;
}

namespace Visualization::Core {

// Merges coloured pieces (a surface and one colour each) into one surface drawn through one lookup
// table: piece i of n gets table entry i and its point and cell scalars fall into [i / n, (i + 1) / n),
// so with the table's default range 0..1 every piece keeps its colour, and the distinct cell scalar
// values a piece had stay apart inside its band. Merging changes the pieces (their scalars, and in
// separating mode their points).
class AppendPolyData : public NotCopyable {
public:
    AppendPolyData();
    ~AppendPolyData() override;

    // A null surface is ignored; a surface already held only takes the new colour.
    void AddPolyData(vtkPolyData* polyData, const Entities::Color& color);
    // Merges the pieces into the output and fills the table (one entry per piece, alpha 1); false,
    // touching neither, when no piece was added. In separating mode a point of a piece that lies on a
    // point of an earlier piece (to 10^-6) is raised by 0.001 in z until it no longer does.
    bool Append(vtkPolyData* output, vtkLookupTable* table, bool separate);

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
