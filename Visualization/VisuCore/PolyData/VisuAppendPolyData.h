#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkPolyDataAlgorithm.h>

#include <ostream>

class vtkLookupTable;

// Merges surfaces that are coloured through their cell scalars and the scalars' lookup tables into one
// surface whose cell scalars index one combined table, so that every piece keeps its colours: each
// distinct scalar value of an input gets an entry, in input order and first appearance. Inputs without
// cell scalars are left out. Executing changes the inputs: their cell scalars are replaced by the index
// arrays.
class VisuAppendPolyData : public vtkPolyDataAlgorithm, public Visualization::NotCopyable {
public:
    static VisuAppendPolyData* New();
    vtkTypeMacro(VisuAppendPolyData, vtkPolyDataAlgorithm);
    void PrintSelf(ostream& os, vtkIndent indent) override;
    // The class's revision line, as the toolkit's revision collection wrote it.
    void CollectRevisions(std::ostream& os) const;

    // Adds a connection; the existing ones stay.
    void AddInput(vtkPolyData* polyData);
    // A surface with cells whose cell scalars are then read through the table; nothing for a null
    // surface or table, a surface without cells or one without cell scalars.
    void AddInputWithLookupTable(vtkPolyData* polyData, vtkLookupTable* table);
    // A surface with cells drawn in one colour: it gets cell scalars of 0 and a one-entry table
    // (r, g, b, opacity). Nothing for a null surface or one without cells.
    void AddInputWithColor(vtkPolyData* polyData, const double color[3], double opacity);

protected:
    VisuAppendPolyData();
    ~VisuAppendPolyData() override;

    int FillInputPortInformation(int port, vtkInformation* info) override;
    int RequestUpdateExtent(vtkInformation* request, vtkInformationVector** inputVector,
                            vtkInformationVector* outputVector) override;
    int RequestData(vtkInformation* request, vtkInformationVector** inputVector,
                    vtkInformationVector* outputVector) override;
};
