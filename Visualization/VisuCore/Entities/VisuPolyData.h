#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Entity.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <memory>

class vtkLookupTable;
class vtkPolyData;

namespace Visualization::Entities {

// A pair of toolkit surfaces (slots 0 and 1) with an orientation and a lookup table each, and one
// colour: what a graphic object stores of its geometry. Only slots 0 and 1 exist: every indexed
// operation ignores another index. Changes go to the shared body.
class VisuPolyData : public Entity {
public:
    // Empty surfaces, tables without values, orientations (0, 0, 0), black.
    VisuPolyData();
    // Slot 0 shares the given surface's data (a shallow copy).
    explicit VisuPolyData(vtkPolyData* polyData);
    VisuPolyData(vtkPolyData* polyData, const Color& color);
    VisuPolyData(const VisuPolyData& other);
    VisuPolyData& operator=(const VisuPolyData& other);
    ~VisuPolyData() override;

    // The slot shallow-copies the given surface (nothing for null).
    void SetPolyData(vtkPolyData* polyData, int index);
    // The slot's surface; null for another index.
    vtkPolyData* GetPolyData(int index) const;
    vtkPolyData* GetPolyData() const;
    // Slot 1 holds a surface with at least one point.
    bool HasData() const;
    // The slot deep-copies the given table (nothing for null).
    void SetLookupTable(vtkLookupTable* table, int index);
    vtkLookupTable* GetLookupTable(int index) const;
    // Another index reads (0, 0, 0).
    void SetOrientation(const Vector3d& orientation, int index);
    Vector3d GetOrientation(int index) const;
    void SetColor(const Color& color);
    Color GetColor() const;

    // <VisuPolyData><Color R="" G="" B=""/> then, for each slot whose surface has points, an
    // "Orientation" (x, y, z) holding its "LookupTable" (NumberOfTableValues, one "Value" R G B A per
    // entry) and the surface as the toolkit's XML poly-data document ("VTKFile").
    // Reading takes the colour and at most two "Orientation" elements, for slots 0 and 1; a slot without
    // one keeps what it held, a table count not above 0 keeps the slot's table. Tables are refused
    // above MaximumTableValues entries.
    void Read(const std::string& text) override;
    std::string Write() const override;

    static constexpr long MaximumTableValues = 1L << 20;

private:
    struct Body;
    std::shared_ptr<Body> m_Body;
};

} // namespace Visualization::Entities
