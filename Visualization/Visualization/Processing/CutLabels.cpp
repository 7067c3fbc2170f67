/*
 * Joins the loose segments of a surface cut into labelled polylines, then turns polylines into
 * triangles that fill the sections. The two functions chain through the cell scalars: the first
 * leaves one label per line there, and the second reads them back to label its polygons. Both
 * assemble new data sets that share arrays with the input where they can, so label arrays must
 * stay in step with the cell order at every stage.
 */
#include "Visualization/Processing/CutLabels.h"

#include "Visualization/VolumeRendering/SliceContours.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkTriangleFilter.h>

namespace Visualization::Processing {

vtkSmartPointer<vtkPolyData> JoinPolylinesByLabel(vtkPolyData* cut) {
    if (cut == nullptr)
        return VtkExtensionsAPI::StripByLabel(nullptr);
    vtkNew<vtkPolyData> labelled;
    labelled->ShallowCopy(cut);
    vtkDataArray* pointLabels = cut->GetPointData()->GetScalars();
    // Labels already on the cells win; the point scalars are consulted only when the cells have
    // none.
    if (cut->GetCellData()->GetScalars() == nullptr && pointLabels != nullptr) {
        vtkNew<vtkFloatArray> cellLabels;
        vtkNew<vtkIdList> ids;
        for (vtkIdType cell = 0; cell < cut->GetNumberOfCells(); ++cell) {
            cut->GetCellPoints(cell, ids);
            // One value is appended per cell, in cell order, so tuple i belongs to cell i. A cell
            // without points still gets a 0, as skipping it would shift every later label.
            cellLabels->InsertNextValue(
                ids->GetNumberOfIds() > 0 ? static_cast<float>(pointLabels->GetTuple1(ids->GetId(0))) : 0.0f);
        }
        labelled->GetCellData()->SetScalars(cellLabels);
    }
    // The joining lines go into a copy of the cell arrays, never into the caller's cut.
    labelled->SetLines(vtkSmartPointer<vtkCellArray>::New());
    labelled->GetLines()->DeepCopy(cut->GetLines());
    vtkSmartPointer<vtkPolyData> lines = VtkExtensionsAPI::StripByLabel(labelled);

    vtkDataArray* lineLabels = lines->GetCellData()->GetScalars();
    if (lineLabels != nullptr) {
        vtkNew<vtkFloatArray> perPoint;
        perPoint->SetNumberOfTuples(lines->GetNumberOfPoints());
        perPoint->FillValue(0.0f);
        vtkNew<vtkIdList> ids;
        for (vtkIdType cell = 0; cell < lines->GetNumberOfCells(); ++cell) {
            lines->GetCellPoints(cell, ids);
            // A point used by several lines keeps the label of the last one: lines labelled 2 and
            // then 5 that share a point leave 5 there. A point on no line keeps the 0 filled in
            // above.
            for (vtkIdType k = 0; k < ids->GetNumberOfIds(); ++k)
                perPoint->SetValue(ids->GetId(k), static_cast<float>(lineLabels->GetTuple1(cell)));
        }
        lines->GetPointData()->SetScalars(perPoint);
    }
    return lines;
}

// Needs a non-null set of polylines; unlike the joining above, it does not test for one.
vtkSmartPointer<vtkPolyData> FillSections(vtkPolyData* polylines) {
    vtkNew<vtkPolyData> polygons;
    polygons->SetPoints(polylines->GetPoints());
    // A polygon takes three points at least: a shorter piece of line (the joining leaves one where
    // sections of overlapping parts meet) fills nothing, and the toolkit builds no cells at all for a
    // set that holds one, which its next cell query does not survive.
    vtkNew<vtkCellArray> sections;
    vtkDataArray* labels = polylines->GetCellData()->GetScalars();
    vtkSmartPointer<vtkDataArray> sectionLabels;
    if (labels != nullptr) {
        // NewInstance gives an array of the same type as the labels with a reference the caller
        // owns; TakeReference adopts it without counting it twice.
        sectionLabels.TakeReference(labels->NewInstance());
        sectionLabels->SetNumberOfComponents(labels->GetNumberOfComponents());
        sectionLabels->SetName(labels->GetName());
    }
    vtkCellArray* lines = polylines->GetLines();
    const vtkIdType firstLine = polylines->GetNumberOfVerts();
    vtkNew<vtkIdList> ids;
    for (vtkIdType line = 0; line < lines->GetNumberOfCells(); ++line) {
        lines->GetCellAtId(line, ids);
        if (ids->GetNumberOfIds() < 3)
            continue;
        sections->InsertNextCell(ids);
        // Appended only for lines that are kept: lines of 4, 2 and 5 points labelled 1, 2 and 3
        // give two polygons labelled 1 and 3.
        if (sectionLabels != nullptr)
            sectionLabels->InsertNextTuple(firstLine + line, labels);
    }
    polygons->SetPolys(sections);
    polygons->GetCellData()->SetScalars(sectionLabels);
    vtkSmartPointer<vtkPolyData> simplified = VtkExtensionsAPI::SimplifyPolygons(polygons);
    vtkSmartPointer<vtkPolyData> merged = VtkExtensionsAPI::MergeHoles(simplified);
    vtkNew<vtkTriangleFilter> triangles;
    triangles->SetInputData(merged);
    triangles->Update();
    auto result = vtkSmartPointer<vtkPolyData>::New();
    result->ShallowCopy(triangles->GetOutput());
    return result;
}

} // namespace Visualization::Processing
