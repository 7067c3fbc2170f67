// The panoramic cut of OriginalIntersector: the surface cut by the curve swept along z.
#include "Visualization/Processing/OriginalIntersector.h"

#include "Visualization/Processing/CutLabels.h"

#include <vtkAlgorithm.h>
#include <vtkAlgorithmOutput.h>
#include <vtkAppendPolyData.h>
#include <vtkCleanPolyData.h>
#include <vtkClipPolyData.h>
#include <vtkCutter.h>
#include <vtkDoubleArray.h>
#include <vtkImplicitBoolean.h>
#include <vtkImplicitFunctionCollection.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkStripper.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Visualization::Processing {
namespace {

// The bound on how far a piece's normals may turn away from its first normal; below it the end cap
// can still be told from the start cap by direction.
constexpr double QuarterTurn = 1.5707963267948966;

// The x and y of a curve normal. The curve is swept along z, so its tangent planes are vertical
// and z plays no part.
struct Normal2 {
    double x = 0.0;
    double y = 0.0;
};

// The angle from a to b in (-pi, pi], counterclockwise positive, as the curve code measures turning:
// directions taken apart on either side of the x axis are brought together with the single-precision
// pi and 2 pi.
double SignedAngle2D(const Normal2& a, const Normal2& b) {
    // A zero vector counts as angle 0; with signed zeros atan2 alone could answer pi.
    const double first = (a.x == 0.0 && a.y == 0.0) ? 0.0 : std::atan2(a.y, a.x);
    const double second = (b.x == 0.0 && b.y == 0.0) ? 0.0 : std::atan2(b.y, b.x);
    const double pi = static_cast<double>(3.1415927f);
    // The single-precision pi lies slightly above the double one, so an atan2 result of exactly pi
    // still falls in the upper half.
    const bool upper = first >= 0.0 && first <= pi && second >= 0.0 && second <= pi;
    const bool lower = first <= 0.0 && first >= -pi && second <= 0.0 && second >= -pi;
    if (upper || lower)
        return second - first;
    double from = first, to = second;
    // The smaller angle is lifted by a full turn when the two lie half a turn or more apart. From
    // 170 to -170 degrees the second becomes 190 and the result is 20, not -340.
    if (std::max(from, to) - std::min(from, to) >= pi) {
        if (from < to)
            from += static_cast<double>(6.2831855f);
        else
            to += static_cast<double>(6.2831855f);
    }
    return to - from;
}

vtkSmartPointer<vtkPlane> MakePlane(const double origin[3], const Normal2& n, bool negate) {
    auto plane = vtkSmartPointer<vtkPlane>::New();
    plane->SetOrigin(origin[0], origin[1], origin[2]);
    plane->SetNormal(negate ? -n.x : n.x, negate ? -n.y : n.y, 0.0);
    return plane;
}

// The toolkit's point-to-segment projection: the parameter along the segment (unclamped) and the squared
// distance to the nearest point of the segment.
double DistanceToSegment(const double p[3], const double a[3], const double b[3], double& parameter) {
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double num = d[0] * (p[0] - a[0]) + d[1] * (p[1] - a[1]) + d[2] * (p[2] - a[2]);
    const double den = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // The tolerance grows with the projection, so a segment too short for a stable division counts
    // as the point a, with parameter 0.
    const double tolerance = std::fabs(num * 1e-5);
    const double* nearest = a;
    double closest[3];
    if ((-tolerance < den && den < tolerance) || den <= 0.0) {
        parameter = 0.0;
    } else {
        parameter = num / den;
        // Only the nearest point is held to the segment. For a = (0,0,0), b = (2,0,0) and p =
        // (3,1,0) the parameter is 6 / 4 = 1.5, while the squared distance, 2, is taken to b.
        if (parameter < 0.0) {
            nearest = a;
        } else if (parameter > 1.0) {
            nearest = b;
        } else {
            for (int c = 0; c < 3; ++c)
                closest[c] = a[c] + parameter * d[c];
            nearest = closest;
        }
    }
    return (p[0] - nearest[0]) * (p[0] - nearest[0]) + (p[1] - nearest[1]) * (p[1] - nearest[1]) +
           (p[2] - nearest[2]) * (p[2] - nearest[2]);
}

} // namespace

// Walks the samples once and gathers runs that turn steadily one way into pieces. Each piece is
// cut by the envelope of its tangent planes, clipped between its two caps and appended; the joined
// result is then projected back onto the curve to give the flat view.
bool OriginalIntersector::IntersectCurve(vtkPoints* curvePoints, vtkDoubleArray* curveNormals,
                                         vtkAlgorithmOutput* object, int, vtkPolyData* output) {
    if (output == nullptr)
        return false;
    // Cleared before any other check, so that a false answer leaves an empty output;
    // IntersectPoints relies on this.
    output->Initialize();
    if (curvePoints == nullptr || curveNormals == nullptr || object == nullptr ||
        object->GetProducer() == nullptr || curveNormals->GetNumberOfComponents() != 3)
        return false;
    vtkAlgorithm* producer = object->GetProducer();
    if (vtkPolyData::SafeDownCast(producer->GetOutputDataObject(object->GetIndex())) == nullptr)
        return false;
    producer->Update(object->GetIndex());
    auto* surface = vtkPolyData::SafeDownCast(producer->GetOutputDataObject(object->GetIndex()));
    const vtkIdType sampleCount = curvePoints->GetNumberOfPoints();
    if (surface == nullptr || sampleCount < 2)
        return false;

    // Only the samples over the object's bounds, with one more on each side.
    double bounds[6];
    surface->GetBounds(bounds);
    vtkIdType first = -1, last = -1;
    for (vtkIdType i = 0; i < sampleCount; ++i) {
        double p[3];
        curvePoints->GetPoint(i, p);
        // Only x and y are compared, since the sweep along z reaches every height. Samples between
        // the first and last hit are kept even where the curve leaves the bounds, so the run stays
        // unbroken.
        if (p[0] >= bounds[0] && p[0] <= bounds[1] && p[1] >= bounds[2] && p[1] <= bounds[3]) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return false;
    // With 100 samples and hits from 40 to 60 the run is 39 to 61. The extra samples carry the
    // pieces beyond the edge of the object.
    vtkIdType start = std::max<vtkIdType>(first - 1, 0);
    vtkIdType end = std::min<vtkIdType>(last + 1, sampleCount - 1);
    if (end - start + 1 >= sampleCount) {
        start = 0;
        end = sampleCount - 1;
    }
    std::vector<std::array<double, 3>> w;
    std::vector<Normal2> m;
    for (vtkIdType i = start; i <= end; ++i) {
        std::array<double, 3> p;
        curvePoints->GetPoint(i, p.data());
        w.push_back(p);
        if (i < curveNormals->GetNumberOfTuples()) {
            const double* n = curveNormals->GetTuple3(i);
            m.push_back({n[0], n[1]});
        }
    }
    const size_t n = w.size();
    // Each sample needs its own normal: w and m are read with the same index below.
    if (n < 2 || m.size() != n || curveNormals->GetNumberOfTuples() != sampleCount)
        return false;

    const double z0 = w[0][2];
    // The walk is done at z = 0; the planes are vertical, so the height of their origins does not
    // matter.
    double previous[3] = {w[0][0], w[0][1], 0.0};
    Normal2 previousNormal = m[0], pieceNormal = m[0];
    double maxTurn = 0.0;
    // pieceSide is the way the piece turns, fixed by its first nonzero turn (true for
    // counterclockwise); stepSide is the way of the latest sample. A piece goes on only while the
    // two agree.
    bool pieceStart = true, pieceSide = true, stepSide = true, sideUnset = true;

    vtkNew<vtkImplicitBoolean> cutFunction;
    // An intersection takes the largest of its functions, so its zero surface is the envelope of
    // the planes: one cut follows all flat parts of an arc, provided the arc bends one way only.
    cutFunction->SetOperationTypeToIntersection();
    vtkNew<vtkPlane> startCap;
    vtkNew<vtkPlane> endCap;
    vtkNew<vtkImplicitBoolean> clipFunction;
    clipFunction->SetOperationTypeToIntersection();
    clipFunction->AddFunction(startCap);
    clipFunction->AddFunction(endCap);
    vtkNew<vtkCutter> cutter;
    cutter->SetInputConnection(object);
    cutter->SetCutFunction(cutFunction);
    cutter->SetSortBy(VTK_SORT_BY_CELL);
    vtkNew<vtkClipPolyData> clipper;
    // Keeps the part where both caps are negative. Their normals point out of the piece, backward
    // and forward, so this is the stretch between them.
    clipper->InsideOutOn();
    clipper->SetInputConnection(cutter->GetOutputPort());
    clipper->SetClipFunction(clipFunction);
    vtkNew<vtkAppendPolyData> append;
    double backward[3] = {0.0, 0.0, 0.0};

    const auto closePiece = [&] {
        // The tangent plane of the piece's first sample is added last, because the side it must
        // face is known only after the piece has turned.
        cutFunction->AddFunction(MakePlane(startCap->GetOrigin(), pieceNormal, pieceSide));
    };
    const auto emitPiece = [&](bool atLast, const double q[3], const Normal2& normal) {
        cutter->Modified();
        cutter->Update();
        if (cutter->GetOutput()->GetNumberOfPoints() == 0)
            return;
        const Normal2& capNormal = atLast ? normal : previousNormal;
        double e[3] = {-capNormal.y, capNormal.x, 0.0};
        // The cap must look forward, away from the start cap. For the normal (0, 1) and backward
        // (-1, 0), e starts as (-1, 0), the product is 1 and e is flipped to (1, 0).
        if (e[0] * backward[0] + e[1] * backward[1] + e[2] * backward[2] > 0.0)
            for (double& c : e)
                c = -c;
        if (atLast)
            endCap->SetOrigin(q[0], q[1], q[2]);
        else
            endCap->SetOrigin(previous);
        endCap->SetNormal(e);
        clipper->Modified();
        clipper->Update();
        vtkNew<vtkPolyData> piece;
        // A copy is needed, as the clipper writes its next piece into the same output.
        piece->DeepCopy(clipper->GetOutput());
        append->AddInputData(piece);
        pieceSide = true;
        stepSide = true;
    };

    // The index moves on only when a sample is taken or skipped. A sample that ended a piece is
    // looked at again against a piece with no turn yet, which, for finite normals, takes or skips
    // it.
    for (size_t i = 1; i < n;) {
        const double q[3] = {w[i][0], w[i][1], 0.0};
        const Normal2 normal = m[i];
        const double turn = SignedAngle2D(pieceNormal, normal);
        const double size = std::fabs(turn);
        const bool lastIndex = i == n - 1;
        if (pieceStart) {
            // A corner of a quarter turn or more between neighbours cannot be spanned by one
            // piece: the segment is left out and the next piece starts at this sample.
            if (size >= QuarterTurn) {
                std::copy(q, q + 3, previous);
                previousNormal = normal;
                pieceNormal = normal;
                ++i;
                continue;
            }
            // The normal turned a quarter counterclockwise is taken as the way back, so normals
            // are expected on the left of the direction of travel.
            backward[0] = -pieceNormal.y;
            backward[1] = pieceNormal.x;
            backward[2] = 0.0;
            startCap->SetOrigin(previous);
            startCap->SetNormal(backward);
            // The planes of the previous piece go. The collection is changed directly, hence the
            // explicit Modified.
            cutFunction->GetFunction()->RemoveAllItems();
            cutFunction->Modified();
            pieceStart = false;
        }
        if (turn != 0.0) {
            stepSide = turn > 0.0;
            if (sideUnset) {
                pieceSide = stepSide;
                sideUnset = false;
            }
        }
        // The turn is measured from the piece's first normal and must not shrink. After 10, 25 and
        // 40 degrees a sample at 30 ends the piece at the 40 degree sample, which begins the next
        // one.
        if (size >= maxTurn && stepSide == pieceSide && size < QuarterTurn) {
            maxTurn = size;
            // On a counterclockwise arc the normals point inward; flipping them makes the inside
            // negative for every plane, as the envelope needs.
            cutFunction->AddFunction(MakePlane(q, normal, stepSide));
            if (lastIndex) {
                closePiece();
                emitPiece(true, q, normal);
            } else {
                std::copy(q, q + 3, previous);
                previousNormal = normal;
            }
            ++i;
            continue;
        }
        // The piece ends at the previous sample, the last one too: its end cap stands there, and the
        // same sample is examined again as the second of the next piece. (Capping at a last sample the
        // piece does not reach would turn the cap around once the piece has turned by a quarter, and
        // clip away the piece instead of its overhang; the last segment would be cut by no piece.)
        closePiece();
        maxTurn = 0.0;
        pieceSide = stepSide;
        pieceStart = true;
        pieceNormal = previousNormal;
        sideUnset = true;
        emitPiece(false, q, normal);
    }

    if (append->GetNumberOfInputConnections(0) == 0)
        return false;
    append->Modified();
    append->Update();
    if (append->GetOutput()->GetNumberOfPoints() == 0)
        return false;

    vtkSmartPointer<vtkPolyData> joined;
    if (Mode != 1 && Mode != 2) {
        vtkNew<vtkStripper> stripper;
        stripper->SetInputConnection(append->GetOutputPort());
        stripper->Update();
        joined = vtkSmartPointer<vtkPolyData>::New();
        // A shallow copy gives the result points of its own to replace, leaving the stripper's
        // output as it was.
        joined->ShallowCopy(stripper->GetOutput());
    } else {
        vtkNew<vtkCleanPolyData> clean;
        clean->SetInputData(append->GetOutput());
        clean->ToleranceIsAbsoluteOn();
        // Neighbouring pieces each bring their own end point at a shared cap; merging them lets
        // the lines run on across the pieces.
        clean->SetAbsoluteTolerance(0.03);
        clean->Update();
        joined = JoinPolylinesByLabel(clean->GetOutput());
    }

    // Into the unrolled view: x along the working curve in samples, y the height above it.
    auto unrolled = vtkSmartPointer<vtkPoints>::New();
    unrolled->SetNumberOfPoints(joined->GetNumberOfPoints());
    for (vtkIdType k = 0; k < joined->GetNumberOfPoints(); ++k) {
        double p[3];
        joined->GetPoint(k, p);
        size_t segment = 0;
        double along = 0.0, best = 1e299;
        for (size_t s = 0; s + 1 < n; ++s) {
            double parameter = 0.0;
            const double distance = DistanceToSegment(p, w[s].data(), w[s + 1].data(), parameter);
            // The strict comparison keeps the earlier segment on a tie. When the samples share one
            // z, the height adds the same amount to every distance, so the nearest segment is the
            // one nearest in plan.
            if (distance < best) {
                best = distance;
                segment = s;
                along = parameter;
            }
        }
        // Adding start brings x back to the numbering of the full curve: start 39, segment 5 and
        // parameter 0.25 give 44.25. A point at z = 12 over a curve at 10 gets y = 2.
        unrolled->SetPoint(k, static_cast<double>(segment) + along + static_cast<double>(start), p[2] - z0,
                           0.0);
    }
    // Only the points change, the lines keep their connections. This precedes the filling, which
    // therefore works in the flat view.
    joined->SetPoints(unrolled);

    if (Mode == 2)
        output->DeepCopy(FillSections(joined));
    else
        output->DeepCopy(joined);
    return true;
}

} // namespace Visualization::Processing
