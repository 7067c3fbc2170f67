/*
 * Finds where triangles of two surfaces cross and records the crossing segments together with the
 * cells that touch. RequestData passes both inputs on to the outputs, builds a box tree over each
 * and walks the two trees, which calls CompareLeaves for pairs of overlapping leaves.
 * CompareLeaves tests triangle pairs through IntersectTriangles and CrossEdges, which gather
 * segment ends in a ContactEnds, and appends the results to the arrays held by LeafPairs.
 * Colouring comes last, because it depends on the final number of contacts.
 */
#include "VisuCore/Geometry/CollisionDetectionFilter.h"

#include <vtkBox.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCommand.h>
#include <vtkExecutive.h>
#include <vtkFieldData.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkLine.h>
#include <vtkLookupTable.h>
#include <vtkMatrix4x4.h>
#include <vtkOBBTree.h>
#include <vtkObjectFactory.h>
#include <vtkPlane.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Visualization::Core {

namespace {

// RequestData stores the array under this name and GetContactCells looks it up by the same one.
constexpr const char* ContactCellsName = "ContactCells";

void Subtract(const double* a, const double* b, double out[3]) {
    for (int i = 0; i < 3; ++i) {
        out[i] = a[i] - b[i];
    }
}

double Dot(const double* a, const double* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// out must be a separate array from a and b: out[0] is written before a[0] and b[0] are read for
// the other components.
void Cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

double SquaredDistance(const double* a, const double* b) {
    double d[3];
    Subtract(a, b, d);
    return Dot(d, d);
}

// (x - from) x (from - to), normalised when it has a length, with components below 0.00001 taken as 0.
void CornerSide(const double* x, const double* from, const double* to, double out[3]) {
    double toX[3];
    double edge[3];
    Subtract(x, from, toX);
    Subtract(from, to, edge);
    Cross(toX, edge, out);
    const double length = std::sqrt(Dot(out, out));
    for (int i = 0; i < 3; ++i) {
        // The length is 0 when x lies on the line of the edge. The vector then stays zero, and its
        // dot products of 0 pass the test in PointInTriangle, leaving the decision to the other
        // edges.
        if (length != 0.0) {
            out[i] /= length;
        }
        // Applied after the division, so the limit is relative to a unit vector and rounding noise
        // cannot flip a sign.
        if (std::fabs(out[i]) < 0.00001) {
            out[i] = 0.0;
        }
    }
}

// x lies in the triangle when it is within the tolerance (squared) of a corner, or on the same side
// of all three edges.
bool PointInTriangle(const double* x, const double* triangle, double tolerance) {
    const double* p1 = triangle;
    const double* p2 = triangle + 3;
    const double* p3 = triangle + 6;
    // The tolerance is compared with squared distances: 0.01 accepts a point up to 0.1 away from a
    // corner, even one slightly outside the edges.
    if (SquaredDistance(x, p1) <= tolerance || SquaredDistance(x, p2) <= tolerance ||
        SquaredDistance(x, p3) <= tolerance) {
        return true;
    }
    double c1[3];
    double c2[3];
    double c3[3];
    // The edges are taken in one turning direction, so for an inner point the three vectors agree.
    // With corners (0,0,0), (1,0,0), (0,1,0), the point (0.25,0.25,0) gives (0,0,-1) three times
    // and passes. The point (1,1,0) gives z values -1, -1 and 1, so two dot products are -1 and it
    // is rejected.
    CornerSide(x, p1, p3, c1);
    CornerSide(x, p2, p1, c2);
    CornerSide(x, p3, p2, c3);
    return Dot(c1, c2) >= 0.0 && Dot(c2, c3) >= 0.0 && Dot(c1, c3) >= 0.0;
}

// The two ends of a contact segment, gathered in the order found.
struct ContactEnds {
    // Only the first count entries are set. Store must not be called again once it has returned
    // true, as there is no third slot; CrossEdges returns at that moment.
    double points[2][3];
    int count = 0;

    // True once the second end is stored.
    bool Store(const double x[3]) {
        for (int i = 0; i < 3; ++i) {
            points[count][i] = x[i];
        }
        return ++count == 2;
    }
};

// The edges of `edges` that reach into `otherBounds` and cross the plane of `other` inside it. With
// `coplanar` set, from the second edge that does not cross that plane on, when `other` lies in the
// plane of `edges`, every pair of edges of the two triangles is intersected instead.
bool CrossEdges(const double* edges, const double* other, const double otherBounds[6], double tolerance,
                bool coplanar, ContactEnds& ends) {
    double edgesNormal[3];
    double otherNormal[3];
    vtkPolygon::ComputeNormal(3, const_cast<double*>(edges), edgesNormal);
    vtkPolygon::ComputeNormal(3, const_cast<double*>(other), otherNormal);
    int parallelEdges = 0;
    for (int i = 0; i < 3; ++i) {
        const double* a = edges + 3 * i;
        const double* b = edges + 3 * ((i + 1) % 3);
        double direction[3];
        Subtract(b, a, direction);
        double hit[3];
        double t = 0.0;
        // The direction keeps its full length, so the box test covers just the stretch from a to
        // b. An edge that misses the box is skipped and does not count in parallelEdges.
        if (!vtkBox::IntersectBox(otherBounds, a, direction, hit, t)) {
            continue;
        }
        double crossing[3];
        // The result is 0 both for an edge parallel to the plane and for one that ends before
        // reaching it, so either kind goes on to the coplanar test below.
        if (vtkPlane::IntersectWithLine(a, b, otherNormal, const_cast<double*>(other), t, crossing)) {
            if (PointInTriangle(crossing, other, tolerance) && ends.Store(crossing)) {
                return true;
            }
            continue;
        }
        double toOther[3];
        Subtract(a, other, toOther);
        // The dot product places the first corner of other relative to the plane of edges and must
        // be exactly 0. The counter moves only with coplanar set, because the condition stops at
        // its first true part.
        if (!coplanar || ++parallelEdges < 2 || Dot(toOther, edgesNormal) != 0.0) {
            continue;
        }
        // Tries the nine edge pairs until two ends are stored; an end left by an earlier plane
        // crossing counts as the first.
        for (int j = 0; j < 3; ++j) {
            const double* a1 = edges + 3 * j;
            const double* b1 = edges + 3 * ((j + 1) % 3);
            for (int k = 0; k < 3; ++k) {
                double u = 0.0;
                double v = 0.0;
                if (vtkLine::Intersection(a1, b1, other + 3 * k, other + 3 * ((k + 1) % 3), u, v) !=
                    vtkLine::Intersect) {
                    continue;
                }
                double point[3];
                for (int c = 0; c < 3; ++c) {
                    // u runs from a1 to b1: on an edge from (0,0,0) to (4,0,0), u = 0.25 gives
                    // (1,0,0).
                    point[c] = a1[c] + u * (b1[c] - a1[c]);
                }
                if (ends.Store(point)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// A contact segment (two points) between the triangles, or none: a single crossing point is no
// contact.
bool IntersectTriangles(const double* first, const double firstBounds[6], const double* second,
                        const double secondBounds[6], double tolerance, ContactEnds& ends) {
    // Both calls share ends, so one end found on an edge of the first triangle can be completed by
    // one from the second. The coplanar case is needed in one direction only, since it already
    // pairs the edges of both triangles.
    return CrossEdges(first, second, secondBounds, tolerance, true, ends) ||
           CrossEdges(second, first, firstBounds, tolerance, false, ends);
}

// The state one execution hands to the walk over the leaves of the two box trees.
struct LeafPairs {
    // The pointers are borrowed: RequestData and its outputs keep the objects alive during the
    // walk. Index 0 or 1 is the input port.
    vtkPolyData* inputs[2];
    vtkIdTypeArray* contacts[2];
    vtkPoints* points;
    vtkCellArray* lines;
    double tolerance;
};

// The first three corners of a cell; false for a cell with fewer.
bool CellTriangle(vtkPolyData* polyData, vtkIdType cell, double corners[9]) {
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    // ids points into storage kept by the surface, so the corners are copied out at once.
    polyData->GetCellPoints(cell, count, ids);
    if (count < 3) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        polyData->GetPoint(ids[i], corners + 3 * i);
    }
    return true;
}

// Called by the tree walk, with leaf0 from the tree of input 0 and leaf1 from that of input 1. The
// matrix is ignored because RequestData passes the identity.
int CompareLeaves(vtkOBBNode* leaf0, vtkOBBNode* leaf1, vtkMatrix4x4*, void* state) {
    LeafPairs& pairs = *static_cast<LeafPairs*>(state);
    const vtkIdType count0 = leaf0->Cells->GetNumberOfIds();
    const vtkIdType count1 = leaf1->Cells->GetNumberOfIds();
    for (vtkIdType i = 0; i < count0; ++i) {
        const vtkIdType cell0 = leaf0->Cells->GetId(i);
        double triangle0[9];
        if (!CellTriangle(pairs.inputs[0], cell0, triangle0)) {
            continue;
        }
        double bounds0[6];
        // Spans the whole cell, while bounds1 below spans three corners. For a larger polygon this
        // box merely prunes less, since a crossing point is still tested against the triangle.
        pairs.inputs[0]->GetCellBounds(cell0, bounds0);
        for (vtkIdType j = 0; j < count1; ++j) {
            const vtkIdType cell1 = leaf1->Cells->GetId(j);
            double triangle1[9];
            if (!CellTriangle(pairs.inputs[1], cell1, triangle1)) {
                continue;
            }
            // The limits start inverted, so the first corner replaces both ends of each axis.
            double bounds1[6] = {1e38, -1e38, 1e38, -1e38, 1e38, -1e38};
            for (int corner = 0; corner < 3; ++corner) {
                for (int axis = 0; axis < 3; ++axis) {
                    const double value = triangle1[3 * corner + axis];
                    bounds1[2 * axis] = std::min(bounds1[2 * axis], value);
                    bounds1[2 * axis + 1] = std::max(bounds1[2 * axis + 1], value);
                }
            }
            ContactEnds ends;
            if (!IntersectTriangles(triangle0, bounds0, triangle1, bounds1, pairs.tolerance, ends)) {
                continue;
            }
            // Both arrays grow together, which keeps their entries paired. A cell is listed once
            // per contact: cell 5 touching cells 8 and 9 gives 5, 5 in one array and 8, 9 in the
            // other.
            pairs.contacts[0]->InsertNextValue(cell0);
            pairs.contacts[1]->InsertNextValue(cell1);
            const vtkIdType first = pairs.points->InsertNextPoint(ends.points[0]);
            const vtkIdType second = pairs.points->InsertNextPoint(ends.points[1]);
            pairs.lines->InsertNextCell(2);
            pairs.lines->InsertCellPoint(first);
            pairs.lines->InsertCellPoint(second);
        }
    }
    // A negative value would end the walk. The walk adds up these returns, and RequestData keeps
    // the sum as BoxTestCount.
    return 1;
}

} // namespace

vtkObjectFactoryNewMacro(CollisionDetectionFilter);

CollisionDetectionFilter::CollisionDetectionFilter() {
    SetNumberOfInputPorts(2);
    SetNumberOfOutputPorts(3);
    // The loop variable is a reference to the pointer, so that the new tree lands in Trees. The
    // trees are kept between executions and released in the destructor.
    for (vtkOBBTree*& tree : Trees) {
        tree = vtkOBBTree::New();
    }
}

CollisionDetectionFilter::~CollisionDetectionFilter() {
    for (vtkOBBTree* tree : Trees) {
        tree->Delete();
    }
}

void CollisionDetectionFilter::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Box Tolerance: " << BoxTolerance << "\n";
    os << indent << "Cell Tolerance: " << CellTolerance << "\n";
    os << indent << "Number of cells per bucket: " << NumberOfCellsPerBucket << "\n";
}

void CollisionDetectionFilter::SetInput(int index, vtkPolyData* polyData) {
    if (index != 0 && index != 1) {
        vtkErrorMacro(<< "Index " << index << " is out of range in SetInput. Only two inputs allowed!");
        return;
    }
    SetInputDataInternal(index, polyData);
}

vtkPolyData* CollisionDetectionFilter::GetInput(int index) {
    if (index != 0 && index != 1) {
        vtkErrorMacro(<< "Index " << index << " is out of range in GetInput. Only two inputs allowed!");
        return nullptr;
    }
    // The ports are optional, so there may be no connection 0 to ask for data.
    if (GetNumberOfInputConnections(index) < 1) {
        return nullptr;
    }
    return vtkPolyData::SafeDownCast(GetExecutive()->GetInputData(index, 0));
}

vtkIdTypeArray* CollisionDetectionFilter::GetContactCells(int index) {
    if (index != 0 && index != 1) {
        vtkErrorMacro(<< "Index " << index
                      << " is out of range in GetContactCells. There are only two contact cells arrays!");
        return nullptr;
    }
    // Before an execution has added the array the lookup yields null, which passes through the
    // cast to the caller.
    return vtkIdTypeArray::SafeDownCast(GetOutput(index)->GetFieldData()->GetArray(ContactCellsName));
}

int CollisionDetectionFilter::GetNumberOfContacts() {
    // The two contact arrays have equal length, so the first one answers for both.
    vtkIdTypeArray* contacts = GetContactCells(0);
    return contacts ? static_cast<int>(contacts->GetNumberOfTuples()) : 0;
}

void CollisionDetectionFilter::SetCellTolerance(double tolerance) {
    // Narrowed before the comparison: the double 0.1 differs from the stored float 0.1, so
    // comparing unconverted values would mark the filter as modified on every call.
    const auto value = static_cast<float>(tolerance);
    if (CellTolerance != value) {
        CellTolerance = value;
        Modified();
    }
}

float CollisionDetectionFilter::GetCellTolerance() const {
    return CellTolerance;
}

int CollisionDetectionFilter::FillInputPortInformation(int, vtkInformation* info) {
    info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkPolyData");
    // A missing surface is reported by the execution itself, as a warning.
    info->Set(vtkAlgorithm::INPUT_IS_OPTIONAL(), 1);
    return 1;
}

int CollisionDetectionFilter::RequestData(vtkInformation*, vtkInformationVector** inputVector,
                                          vtkInformationVector* outputVector) {
    vtkPolyData* inputs[2] = {vtkPolyData::GetData(inputVector[0], 0),
                              vtkPolyData::GetData(inputVector[1], 0)};
    if (!inputs[0]) {
        vtkWarningMacro(<< "Input 1 hasn't been added... can't execute!");
        // Returning 1 reports the request as handled, so a missing surface is no pipeline failure;
        // the outputs simply get no contacts.
        return 1;
    }
    if (!inputs[1]) {
        vtkWarningMacro(<< "Input 2 hasn't been added... can't execute!");
        return 1;
    }
    vtkPolyData* outputs[3] = {vtkPolyData::GetData(outputVector, 0), vtkPolyData::GetData(outputVector, 1),
                               vtkPolyData::GetData(outputVector, 2)};
    vtkIdTypeArray* contacts[2];
    for (int i = 0; i < 2; ++i) {
        // Points, cells and attribute arrays are shared with the input, not duplicated. The
        // contact array goes into the output's own field data, so the input does not gain it.
        outputs[i]->CopyStructure(inputs[i]);
        outputs[i]->GetPointData()->PassData(inputs[i]->GetPointData());
        outputs[i]->GetCellData()->PassData(inputs[i]->GetCellData());
        outputs[i]->GetFieldData()->PassData(inputs[i]->GetFieldData());
        auto array = vtkSmartPointer<vtkIdTypeArray>::New();
        array->SetName(ContactCellsName);
        // Added after PassData, so it replaces an array of the same name that came with the input.
        // The field data now holds a reference, which keeps the raw pointer in contacts valid once
        // the smart pointer is gone.
        outputs[i]->GetFieldData()->AddArray(array);
        contacts[i] = array;
    }
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    // Attached while still empty and filled during the walk; without contacts, output 2 stays
    // empty.
    outputs[2]->SetPoints(points);
    outputs[2]->SetLines(lines);

    InvokeEvent(vtkCommand::StartEvent, nullptr);
    for (int i = 0; i < 2; ++i) {
        // The leaf size has to be set before BuildLocator, which divides the cells by it.
        Trees[i]->SetDataSet(inputs[i]);
        Trees[i]->AutomaticOn();
        Trees[i]->SetNumberOfCellsPerNode(NumberOfCellsPerBucket);
        Trees[i]->BuildLocator();
    }
    for (vtkOBBTree* tree : Trees) {
        tree->SetTolerance(BoxTolerance);
    }
    LeafPairs pairs{{inputs[0], inputs[1]}, {contacts[0], contacts[1]}, points, lines, CellTolerance};
    // The identity leaves the second surface where it is, so both inputs must share one coordinate
    // system.
    auto identity = vtkSmartPointer<vtkMatrix4x4>::New();
    BoxTestCount = std::abs(Trees[0]->IntersectWithOBBTree(Trees[1], identity, CompareLeaves, &pairs));

    if (GenerateContactColors) {
        // Known only after the walk; opacity and table size both depend on it.
        const vtkIdType contactCount = contacts[0]->GetNumberOfTuples();
        ColourContacts(outputs[0], contacts[0], contactCount);
        ColourContacts(outputs[1], contacts[1], contactCount);
    }
    InvokeEvent(vtkCommand::EndEvent, nullptr);
    return 1;
}

void CollisionDetectionFilter::ColourContacts(vtkPolyData* output, vtkIdTypeArray* contacts,
                                              vtkIdType contactCount) const {
    auto colours = vtkSmartPointer<vtkUnsignedCharArray>::New();
    colours->SetNumberOfComponents(4);
    colours->SetNumberOfTuples(output->GetNumberOfCells());
    // Sets the scalars of the output's own cell data, so the input keeps its scalars.
    output->GetCellData()->SetScalars(colours);
    // Without contacts the surface stays fully opaque. Otherwise an opacity of 0.5 gives 127, as
    // the fraction of 127.5 is cut off.
    const auto alpha = static_cast<unsigned char>(contactCount < 1 ? 255.0f : NonContactOpacity * 255.0f);
    const unsigned char plain[4] = {255, 255, 255, alpha};
    for (vtkIdType cell = 0; cell < output->GetNumberOfCells(); ++cell) {
        colours->SetTypedTuple(cell, plain);
    }
    if (contactCount < 1) {
        return;
    }
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    // One table entry per contact: three contacts give the range 0 to 2, and entry j belongs to
    // contact j.
    table->SetTableRange(0, static_cast<double>(contactCount - 1));
    table->SetNumberOfTableValues(contactCount);
    table->Build();
    // Both surfaces use a table of the same size, so contact j has the same colour on each. A cell
    // with several contacts keeps the colour of the last one.
    for (vtkIdType j = 0; j < contacts->GetNumberOfTuples(); ++j) {
        const double* colour = table->GetTableValue(j);
        const unsigned char rgba[4] = {static_cast<unsigned char>(colour[0] * 255.0),
                                       static_cast<unsigned char>(colour[1] * 255.0),
                                       static_cast<unsigned char>(colour[2] * 255.0), 255};
        // The stored ids are cell ids of the input and fit the output as well, because
        // CopyStructure keeps the cell order.
        colours->SetTypedTuple(contacts->GetValue(j), rgba);
    }
}

} // namespace Visualization::Core
