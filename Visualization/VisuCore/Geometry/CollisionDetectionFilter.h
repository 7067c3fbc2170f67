#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkPolyDataAlgorithm.h>

class vtkIdTypeArray;
class vtkOBBTree;

namespace Visualization::Core {

// Where two triangulated surfaces touch. Inputs 0 and 1 are the surfaces (each cell taken as the
// triangle of its first three points). Outputs 0 and 1 are the inputs again with a field array
// "ContactCells" listing, per touching pair of triangles, the id of that input's cell (entry k of both
// arrays belongs to the same pair); output 2 holds the contact segments: points 2k and 2k + 1 and a
// line between them for pair k. The two box trees prune the triangle pairs that are compared.
class CollisionDetectionFilter : public vtkPolyDataAlgorithm, public NotCopyable {
public:
    static CollisionDetectionFilter* New();
    vtkTypeMacro(CollisionDetectionFilter, vtkPolyDataAlgorithm);
    void PrintSelf(ostream& os, vtkIndent indent) override;

    // Index 0 or 1; a null surface removes the connection. Another index is reported as a toolkit
    // error and changes nothing.
    void SetInput(int index, vtkPolyData* polyData);
    // Null without a connection, or (reported) for an index other than 0 and 1.
    vtkPolyData* GetInput(int index);
    // The "ContactCells" array of output 0 or 1; null when it is missing or of another type, or
    // (reported) for another index.
    vtkIdTypeArray* GetContactCells(int index);
    // The entries of output 0's contact array.
    int GetNumberOfContacts();

    // Given to both box trees before they are intersected.
    vtkSetMacro(BoxTolerance, float);
    vtkGetMacro(BoxTolerance, float);
    // The squared distance under which a crossing point counts as lying on a triangle's corner.
    void SetCellTolerance(double tolerance);
    float GetCellTolerance() const;
    // The most cells of a leaf of the box trees (not limited here).
    vtkSetMacro(NumberOfCellsPerBucket, int);
    vtkGetMacro(NumberOfCellsPerBucket, int);
    // When on, outputs 0 and 1 get RGBA cell colours: contacts coloured from a lookup table, the other
    // cells white with the non-contact opacity.
    vtkSetMacro(GenerateContactColors, int);
    vtkGetMacro(GenerateContactColors, int);
    vtkBooleanMacro(GenerateContactColors, int);
    vtkSetClampMacro(NonContactOpacity, float, 0.0f, 1.0f);
    vtkGetMacro(NonContactOpacity, float);
    // The number of box-pair tests of the last execution.
    vtkGetMacro(BoxTestCount, int);

protected:
    CollisionDetectionFilter();
    ~CollisionDetectionFilter() override;

    int FillInputPortInformation(int port, vtkInformation* info) override;
    int RequestData(vtkInformation* request, vtkInformationVector** inputVector,
                    vtkInformationVector* outputVector) override;

private:
    void ColourContacts(vtkPolyData* output, vtkIdTypeArray* contacts, vtkIdType contactCount) const;

    float BoxTolerance = 0.0f;
    float CellTolerance = 0.0f;
    int NumberOfCellsPerBucket = 2;
    int GenerateContactColors = 0;
    float NonContactOpacity = 1.0f;
    int BoxTestCount = 0;
    vtkOBBTree* Trees[2];
};

} // namespace Visualization::Core
