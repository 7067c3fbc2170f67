/*
 * Cuts the surface behind a pipeline port with an implicit function and gives the section to a
 * mapper. The plane forms end in IntersectFunction, which first tests the object's bounds, then
 * runs the cutter and finishes the lines as Mode asks. The request forms unpack their request by
 * its dynamic type, and the curve form goes through IntersectCurve into a poly data of its own.
 * Once the arguments are accepted, a cut that finds nothing leaves the mapper with empty data, so
 * no earlier section stays on show.
 */
#include "Visualization/Processing/OriginalIntersector.h"

#include "Visualization/Processing/CutLabels.h"
#include "Visualization/Processing/IntersectorInfo_Plane.h"
#include "Visualization/Processing/IntersectorInfo_Points.h"

#include <vtkAlgorithm.h>
#include <vtkAlgorithmOutput.h>
#include <vtkCleanPolyData.h>
#include <vtkCutter.h>
#include <vtkDoubleArray.h>
#include <vtkImplicitFunction.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkStripper.h>

#include <cmath>
#include <limits>

namespace Visualization::Processing {
namespace {

// The object's surface brought up to date; null when the port's data is not poly data.
vtkPolyData* UpdatedSurface(vtkAlgorithmOutput* object) {
    // The type is tested before Update, so a producer of other data is not run for nothing; the
    // data object is fetched again afterwards because an update may replace it.
    if (object == nullptr || object->GetProducer() == nullptr)
        return nullptr;
    vtkAlgorithm* producer = object->GetProducer();
    auto* surface = vtkPolyData::SafeDownCast(producer->GetOutputDataObject(object->GetIndex()));
    if (surface == nullptr)
        return nullptr;
    producer->Update(object->GetIndex());
    return vtkPolyData::SafeDownCast(producer->GetOutputDataObject(object->GetIndex()));
}

// Whether the function changes sign over the corners of the object's bounds.
bool Straddles(vtkImplicitFunction* function, vtkAlgorithmOutput* object) {
    // A plane takes its extremes over a box at the corners, so eight values settle whether it
    // passes through. Corner values 0, 0, 0, 0, 5, 5, 5, 5 (a plane lying on one face) show no
    // change of sign and count as a miss.
    vtkPolyData* surface = UpdatedSurface(object);
    if (surface == nullptr)
        return false;
    double bounds[6];
    surface->GetBounds(bounds);
    double reference = 0.0;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the low or high bound of x, y and z: corner
        // 5 (binary 101) is x max, y min, z max.
        double p[3] = {bounds[corner & 1], bounds[2 + ((corner >> 1) & 1)], bounds[4 + ((corner >> 2) & 1)]};
        const double value = function->FunctionValue(p);
        // Zero means that no reference is set yet; corners practically on the function are passed
        // over until one lies clearly on a side.
        if (reference == 0.0) {
            if (std::fabs(value) > std::numeric_limits<double>::epsilon())
                reference = value;
        } else if (value * reference < 0.0) {
            return true;
        }
    }
    return false;
}

void GiveEmptyInput(vtkPolyDataMapper* mapper) {
    mapper->SetInputData(vtkSmartPointer<vtkPolyData>::New());
}

} // namespace

bool OriginalIntersector::IntersectFunction(vtkImplicitFunction* function, vtkAlgorithmOutput* object, int,
                                            vtkPolyDataMapper* mapper) {
    if (function == nullptr || mapper == nullptr)
        return false;
    if (!Straddles(function, object)) {
        GiveEmptyInput(mapper);
        return false;
    }
    vtkNew<vtkCutter> cutter;
    cutter->SetInputConnection(object);
    cutter->SetCutFunction(function);
    cutter->SetSortBy(VTK_SORT_BY_CELL);
    cutter->Update();
    if (cutter->GetOutput()->GetNumberOfPoints() == 0) {
        GiveEmptyInput(mapper);
        return false;
    }
    // Any mode other than 1 and 2 is handled as 0. Here the mapper stays connected to the filters,
    // so a later change of the object flows through on its next update; the other modes hand over
    // finished data.
    if (Mode != 1 && Mode != 2) {
        vtkNew<vtkStripper> stripper;
        stripper->SetInputConnection(cutter->GetOutputPort());
        stripper->Update();
        mapper->SetInputConnection(stripper->GetOutputPort());
        return true;
    }
    vtkNew<vtkCleanPolyData> clean;
    clean->SetInputData(cutter->GetOutput());
    clean->ToleranceIsAbsoluteOn();
    clean->SetAbsoluteTolerance(0.03);
    clean->Update();
    vtkSmartPointer<vtkPolyData> lines = JoinPolylinesByLabel(clean->GetOutput());
    mapper->SetInputData(Mode == 1 ? lines : FillSections(lines));
    return true;
}

bool OriginalIntersector::IntersectPlane(vtkPlane* plane, vtkAlgorithmOutput* object, int,
                                         vtkPolyDataMapper* mapper) {
    return IntersectFunction(plane, object, 0, mapper);
}

bool OriginalIntersector::IntersectPlaneRequest(const IntersectorInfo* request, vtkAlgorithmOutput* object,
                                                int id, vtkPolyDataMapper* mapper) {
    // The cast gives null for a null request as well as for a request of another kind.
    const auto* planeRequest = dynamic_cast<const IntersectorInfo_Plane*>(request);
    if (planeRequest == nullptr || planeRequest->Plane == nullptr)
        return false;
    return IntersectPlane(planeRequest->Plane, object, id, mapper);
}

bool OriginalIntersector::IntersectPoints(const IntersectorInfo* request, vtkAlgorithmOutput* object, int id,
                                          vtkPolyDataMapper* mapper) {
    const auto* points = dynamic_cast<const IntersectorInfo_Points*>(request);
    if (points == nullptr || !points->IsValid() || mapper == nullptr)
        return false;
    auto cut = vtkSmartPointer<vtkPolyData>::New();
    const bool result = IntersectCurve(points->CurvePoints, points->CurveNormals, object, id, cut);
    // The cut is handed over even after a failure: IntersectCurve clears its output first, so the
    // mapper then receives empty data.
    mapper->SetInputData(cut);
    return result;
}

void OriginalIntersector::SetMode(int mode) {
    Mode = mode;
}

int OriginalIntersector::GetMode() const {
    return Mode;
}

} // namespace Visualization::Processing
