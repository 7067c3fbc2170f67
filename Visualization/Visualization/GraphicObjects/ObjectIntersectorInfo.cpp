/*
 * Supplies the neutral defaults of the record: the slice look leaves the piece as it is, and both
 * getters return null, which a caller has to expect.
 */
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"

namespace Visualization::GraphicObjects {

ObjectIntersectorInfo::~ObjectIntersectorInfo() = default;

void ObjectIntersectorInfo::ApplySliceAppearance(vtkPolyData*, VisuAppendPolyData*, int, int,
                                                 const double[4]) {}

vtkLookupTable* ObjectIntersectorInfo::GetLookupTable() {
    return nullptr;
}

vtkAlgorithmOutput* ObjectIntersectorInfo::GetInputConnection() {
    return nullptr;
}

} // namespace Visualization::GraphicObjects
