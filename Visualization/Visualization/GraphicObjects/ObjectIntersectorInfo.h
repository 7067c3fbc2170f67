#pragma once

class VisuAppendPolyData;
class vtkAlgorithmOutput;
class vtkLookupTable;
class vtkPolyData;

namespace Visualization::GraphicObjects {

// What the cut of an object's surface by a 2D view needs to know of the object: its kind, the
// geometry to cut, the table that colours the cut and how each slice of a thick cut looks. The kinds
// with a surface give records of their own; a record keeps an uncounted pointer to the implementation
// that made it, so it is valid only while that implementation lives. This base draws nothing: no
// table, no input.
class ObjectIntersectorInfo {
public:
    ObjectIntersectorInfo() = default;
    virtual ~ObjectIntersectorInfo();

    // Gives one slice piece of a thick cut its look before it is appended. fade holds the first and
    // last opacity, then the first and last lightness offset.
    virtual void ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender, int sliceIndex,
                                      int sliceCount, const double fade[4]);
    virtual vtkLookupTable* GetLookupTable();
    virtual vtkAlgorithmOutput* GetInputConnection();

    // The object's kind as an ObjectType row (e_Implant, e_RootCanal, e_Mesh, ...).
    int objectType = 0;
    // The voxel spacing of the preferences when the record was made.
    double voxelSpacing[3] = {0.0, 0.0, 0.0};
};

} // namespace Visualization::GraphicObjects
