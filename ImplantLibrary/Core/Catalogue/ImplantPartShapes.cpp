/*
 * Builds the poly data of an implant's parts from their dimensions with VTK sources, transforms
 * and plane cuts. Parts that stand on the implant take their position from the implant mesh's
 * bounding box through FrameOf, so that mesh has to be final before they are built. Abutment cuts
 * cylinders, a cone and spheres along shared planes and appends the pieces; RestorativeSpace
 * continues along the same output direction. Failures travel from step to step as empty handles,
 * and Checked drops a result with a point that is not finite.
 */
#include "Catalogue/ImplantPartShapes.h"

#include <algorithm>
#include <cmath>

#include <vtkAppendPolyData.h>
#include <vtkClipPolyData.h>
#include <vtkConeSource.h>
#include <vtkCylinderSource.h>
#include <vtkDiskSource.h>
#include <vtkLineSource.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyDataNormals.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include "Database/ImplantMeshText.h"
#include "Geometry/CDeepCylinder.h"
#include "Visualization/GraphicObjects/Implant.h"

namespace ImplantLibrary::PartShapes {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int AngledMode = 2;

// The implant mesh's bounding box centre in x and y and its top.
struct Frame {
    double cx = 0.0;
    double cy = 0.0;
    double top = 0.0;
    double xExtent = 0.0;
    double yExtent = 0.0;
};

Frame FrameOf(vtkPolyData* implant) {
    double bounds[6];
    implant->GetBounds(bounds);
    Frame frame;
    frame.cx = (bounds[0] + bounds[1]) / 2.0;
    frame.cy = (bounds[2] + bounds[3]) / 2.0;
    frame.top = bounds[5];
    frame.xExtent = bounds[1] - bounds[0];
    frame.yExtent = bounds[3] - bounds[2];
    return frame;
}

// Runs the pipeline and hands the result on in a new object, so the algorithm can be released on
// return. The copy is shallow: its arrays are shared, so changing points in place needs a deep
// copy first, as in TaperedShape.
Mesh Output(vtkAlgorithm* algorithm) {
    algorithm->Update();
    Mesh mesh = Mesh::New();
    mesh->ShallowCopy(vtkPolyData::SafeDownCast(algorithm->GetOutputDataObject(0)));
    return mesh;
}

// The answer of a builder: none unless every point is a number.
Mesh Checked(const Mesh& mesh) {
    return mesh != nullptr && HasFinitePoints(mesh) ? mesh : Mesh();
}

struct Vector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector operator*(double f) const { return {x * f, y * f, z * f}; }
    // Hands out x, y and z as an array of three, so the fields have to stay adjacent and in this
    // order.
    const double* Data() const { return &x; }
};

Mesh Clip(const Mesh& mesh, const Vector& origin, const Vector& normal, bool keepBelow) {
    return mesh != nullptr ? ClipByPlane(mesh, origin.Data(), normal.Data(), keepBelow) : Mesh();
}

Mesh Sphere(const Vector& centre, double radius) {
    auto sphere = vtkSmartPointer<vtkSphereSource>::New();
    sphere->SetCenter(centre.x, centre.y, centre.z);
    sphere->SetRadius(radius);
    sphere->SetThetaResolution(Segments);
    sphere->SetPhiResolution(Segments);
    return Output(sphere);
}

void Append(vtkAppendPolyData* append, const Mesh& piece) {
    if (piece != nullptr && piece->GetNumberOfPoints() > 0) {
        append->AddInputData(piece);
    }
}

// The abutment's output for the angle, its length and diameter: an angled abutment's own; a straight
// one's none, at the base's diameter.
struct Output3 {
    double length = 0.0;
    double diameter = 0.0;
    double angle = 0.0;
};

Output3 OutputOf(const AbutmentData& abutment) {
    if (abutment.mode == AngledMode) {
        return {abutment.outputLength, abutment.outputDiameter, abutment.outputAngle};
    }
    // Length 0 sends Abutment down its straight path, and angle 0 points RestorativeSpace along z.
    return {0.0, abutment.baseDiameter, 0.0};
}

} // namespace

Mesh Transformed(vtkPolyData* mesh, vtkTransform* transform) {
    auto filter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    filter->SetTransform(transform);
    filter->SetInputData(mesh);
    return Output(filter);
}

bool HasFinitePoints(vtkPolyData* mesh) {
    if (mesh == nullptr) {
        return false;
    }
    vtkPoints* points = mesh->GetPoints();
    const vtkIdType count = points != nullptr ? points->GetNumberOfPoints() : 0;
    for (vtkIdType i = 0; i < count; ++i) {
        double p[3];
        points->GetPoint(i, p);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
            return false;
        }
    }
    return true;
}

Mesh Cylinder(double height, double diameter, bool capped, const double* centre, double tilt) {
    // A negated comparison also turns NaN away, for which > is false, along with 0 and negative
    // values.
    if (!(height > 0.0) || !(diameter > 0.0)) {
        return Mesh();
    }
    auto source = vtkSmartPointer<vtkCylinderSource>::New();
    source->SetRadius(diameter / 2.0);
    source->SetHeight(height);
    source->SetCapping(capped ? 1 : 0);
    source->SetResolution(Segments);
    auto transform = vtkSmartPointer<vtkTransform>::New();
    // Post-multiplying applies the steps in the order they are written. Otherwise the translation
    // would act first and the rotations would swing the centre about the origin.
    transform->PostMultiply();
    // The source's axis is y.
    transform->RotateX(90.0);
    // A positive tilt leans the z axis towards +x: 90 degrees takes (0, 0, 1) to (1, 0, 0). The
    // direction q in Abutment and RestorativeSpace follows the same turn.
    transform->RotateY(tilt);
    if (centre != nullptr) {
        transform->Translate(centre);
    }
    return Checked(Transformed(Output(source), transform));
}

Mesh ClipByPlane(vtkPolyData* mesh, const double origin[3], const double normal[3], bool keepBelow) {
    if (mesh == nullptr) {
        return Mesh();
    }
    auto plane = vtkSmartPointer<vtkPlane>::New();
    plane->SetOrigin(origin[0], origin[1], origin[2]);
    plane->SetNormal(normal[0], normal[1], normal[2]);
    // The clip filter adds no cap, so the cut stays open. A caller that needs it closed adds a
    // piece, as Abutment does with its disk.
    auto clip = vtkSmartPointer<vtkClipPolyData>::New();
    clip->SetInputData(mesh);
    clip->SetClipFunction(plane);
    clip->SetInsideOut(keepBelow ? 1 : 0);
    auto normals = vtkSmartPointer<vtkPolyDataNormals>::New();
    normals->SetInputConnection(clip->GetOutputPort());
    return Output(normals);
}

Mesh TaperedShape(const std::string& templateText, double bottomDiameter, double topDiameter, double height) {
    if (!(bottomDiameter > 0.0) || !(topDiameter > 0.0) || !(height > 0.0)) {
        return Mesh();
    }
    Mesh base;
    if (templateText.empty() || !TextToScaledMesh(templateText, base)) {
        base = Cylinder(height, bottomDiameter, true, nullptr, 0.0);
    }
    if (base == nullptr) {
        return Mesh();
    }
    double bounds[6];
    base->GetBounds(bounds);
    const double delta = bounds[5] - bounds[4];
    const double width = bounds[1] - bounds[0];
    if (!(delta > 0.0)) {
        return Mesh();
    }
    // A copy of the points: the base mesh may share them with a mesh of the caller's.
    auto tapered = Mesh::New();
    tapered->DeepCopy(base);
    vtkPoints* points = tapered->GetPoints();
    const double c = bottomDiameter;
    const double d = topDiameter;
    const double a = width;
    const double b = width;
    for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i) {
        double p[3];
        points->GetPoint(i, p);
        // k is the wanted radius at this height divided by the base's. As a equals b, the divisor
        // is half the width throughout; the height term takes z to run from -delta / 2 to delta /
        // 2. With bottom 4, top 3, width 2 and delta 10, a point at z = -5 gets k = 2 / 1 = 2 and
        // one at z = 5 gets (-0.25 + 1.75) / 1 = 1.5.
        const double divisor = p[2] * (b - a) / (2.0 * delta) + (a + b) / 4.0;
        const double k = divisor != 0.0 ? (p[2] * (d - c) / (2.0 * delta) + (c + d) / 4.0) / divisor : 0.0;
        points->SetPoint(i, p[0] * k, p[1] * k, p[2]);
    }
    points->Modified();
    auto stretch = vtkSmartPointer<vtkTransform>::New();
    // The stretch comes last because the taper works with the base's own height. A template 2 high
    // is scaled by 5 for a height of 10.
    stretch->Scale(1.0, 1.0, height / delta);
    return Checked(Transformed(tapered, stretch));
}

Mesh AxisLine(vtkPolyData* implant) {
    if (implant == nullptr) {
        return Mesh();
    }
    auto line = vtkSmartPointer<vtkLineSource>::New();
    line->SetPoint1(0.0, 0.0, -40.0);
    line->SetPoint2(0.0, 0.0, 40.0);
    line->SetResolution(Segments);
    return Output(line);
}

Mesh Abutment(const AbutmentData& abutment, vtkPolyData* implant) {
    if (implant == nullptr) {
        return Mesh();
    }
    const Frame frame = FrameOf(implant);
    const double baseLength = abutment.baseLength;
    const double baseDiameter = abutment.baseDiameter;
    const double rb = baseDiameter / 2.0;
    // The centre of the base's upper end, where base and output meet. The rounding sphere is
    // centred here, and the dividing plane with normal n passes through it.
    const Vector t{frame.cx, frame.cy, frame.top + baseLength};
    const Output3 output = OutputOf(abutment);
    // An output that is not given (not above 0), or an angle outside 0 to 180, is drawn straight.
    if (!(output.length > 0.0) || !(output.angle >= 0.0 && output.angle < 180.0)) {
        const double centre[3] = {frame.cx, frame.cy, frame.top + baseLength / 2.0};
        return Cylinder(baseLength, baseDiameter, true, centre, 0.0);
    }
    if (!(baseLength > 0.0) || !(baseDiameter > 0.0)) {
        return Mesh();
    }
    const double lo = output.length;
    const double theta = output.angle * Pi / 180.0;
    const Vector q{std::sin(theta), 0.0, std::cos(theta)};
    const Vector up{0.0, 0.0, 1.0};
    const double ro = output.diameter / 2.0;
    auto append = vtkSmartPointer<vtkAppendPolyData>::New();
    double k = 0.0;
    Vector n;
    if (baseDiameter > output.diameter) {
        // The output narrows: a cone whose surface touches the base's sphere, cut at the output's end.
        // Without a real cone (the output's rim lies inside that sphere) the sphere alone rounds it.
        const double radicand = ro * ro + lo * lo - rb * rb;
        // h is the distance along q from t to the cone's tip, where a line through the output's
        // rim that touches the sphere of radius rb meets the axis. Base diameter 6, output
        // diameter 3 and length 3 give a radicand of 2.25 + 9 - 9 = 2.25 and h = 3 + 1.5 * (4.5 +
        // 4.5) / 6.75 = 5. With an output diameter of 0 the tip is the output's end, so h = lo.
        double h = lo;
        bool cone = true;
        if (output.diameter > 0.0) {
            cone = radicand >= 0.0;
            if (cone) {
                h = lo + ro * (rb * std::sqrt(radicand) + ro * lo) / (rb * rb - ro * ro);
            }
        }
        // A tip inside the sphere has no touching cone and would take rb / h out of asin's range;
        // a tip on it would make cos(phi) 0 in the cone's radius.
        cone = cone && h > rb;
        const double phi = cone ? std::asin(rb / h) : Pi / 2.0;
        // How far along q the cone touches the sphere: 9 / 5 = 1.8 for the numbers above. Without
        // a cone it is rb, where a plane across q only touches the sphere and cuts nothing off.
        k = cone ? rb * rb / h : rb;
        // The dividing plane halves the turn between the base's wall, at angle 0, and the cone's
        // wall on the +x side, at theta - phi. Both walls touch the same sphere, so they meet on
        // this plane.
        const double alpha = (theta - phi) / 2.0;
        n = {std::sin(alpha), 0.0, std::cos(alpha)};
        if (cone) {
            auto source = vtkSmartPointer<vtkConeSource>::New();
            source->SetCenter(t.x, t.y, t.z);
            source->SetDirection(q.x, q.y, q.z);
            // A VTK cone is centred at half its height, so 2h puts the tip at t + q * h. The
            // radius is 2h * tan(phi) = 2 * rb / cos(phi): 10 * 0.75 = 6 / 0.8 = 7.5 for the
            // numbers above.
            source->SetHeight(2.0 * h);
            source->SetRadius(2.0 * rb / std::cos(phi));
            source->SetResolution(Segments);
            Mesh piece = Clip(Output(source), t + q * k, q, false);
            piece = Clip(piece, t + q * lo, q, true);
            Append(append, Clip(piece, t, n, false));
        }
        auto disk = vtkSmartPointer<vtkDiskSource>::New();
        disk->SetInnerRadius(0.0);
        disk->SetOuterRadius(ro);
        disk->SetCircumferentialResolution(Segments);
        disk->SetRadialResolution(1);
        auto place = vtkSmartPointer<vtkTransform>::New();
        place->PostMultiply();
        place->RotateY(output.angle);
        const Vector end = t + q * lo;
        place->Translate(end.x, end.y, end.z);
        Append(append, Transformed(Output(disk), place));
        Mesh sphere = Clip(Sphere(t, rb), t, up, true);
        sphere = Clip(sphere, t + q * k, q, true);
        Append(append, Clip(sphere, t, n, false));
    } else {
        // The output widens or keeps the base's diameter: the base's cylinder turned onto the output.
        const double half = theta / 2.0;
        n = {std::sin(half), 0.0, std::cos(half)};
        // Twice the length, centred on t: the cut across q then keeps the half from t to the
        // output's end, with its cap.
        Mesh piece = Cylinder(2.0 * lo, baseDiameter, true, t.Data(), output.angle);
        piece = Clip(piece, t, q, false);
        Append(append, Clip(piece, t, n, false));
    }
    Mesh base = Cylinder(2.0 * baseLength, baseDiameter, true, t.Data(), 0.0);
    base = Clip(base, t, up, true);
    Append(append, Clip(base, t, n, true));
    // Rounds the wedge that opens on the outer side of the bend. When the output does not narrow,
    // k is still 0, so the wedge lies between the level plane through t and the plane across q.
    Mesh top = Clip(Sphere(t, rb), t, up, false);
    Append(append, Clip(top, t + q * k, q, true));
    if (append->GetNumberOfInputConnections(0) == 0) {
        return Mesh();
    }
    return Checked(Output(append));
}

Mesh Sleeve(const SleeveData& sleeve, vtkPolyData* implant) {
    const double height = sleeve.length;
    const double inner = sleeve.internalDiameter / 2.0;
    if (implant == nullptr || !(height > 0.0) || !(inner > 0.0) ||
        !(sleeve.externalDiameter > sleeve.internalDiameter)) {
        return Mesh();
    }
    const Frame frame = FrameOf(implant);
    VisuCore::CDeepCylinder tube;
    tube.SetHeight(height);
    tube.SetResolution(Segments);
    tube.SetInnerRadius(inner);
    tube.SetOuterRadius(sleeve.externalDiameter / 2.0);
    vtkTransform* place = tube.GetTransform();
    place->RotateX(90.0);
    place->Translate(frame.cx, frame.cy, frame.top + sleeve.distanceToImplant + height / 2.0);
    Mesh mesh = Mesh::New();
    mesh->ShallowCopy(tube.GetOutput());
    return Checked(mesh);
}

Mesh RestorativeSpace(bool withAbutment, const AbutmentData* abutment, vtkPolyData* implant) {
    if (implant == nullptr) {
        return Mesh();
    }
    const Frame frame = FrameOf(implant);
    const double length = Visualization::GraphicObjects::Implant::KitColours().restorativeSpaceLength;
    if (abutment == nullptr) {
        const double centre[3] = {0.0, 0.0, frame.top + length / 2.0};
        return Cylinder(length, std::max(frame.xExtent, frame.yExtent), true, centre, 0.0);
    }
    const Output3 output = OutputOf(*abutment);
    const double theta = output.angle * Pi / 180.0;
    const Vector q{std::sin(theta), 0.0, std::cos(theta)};
    // With withAbutment set, the abutment's height is left out and the space starts at the mesh's
    // own top. For a top at 2 and a straight abutment of base length 2 it starts at 2 when set and
    // at 4 when not.
    const double lift = withAbutment ? 0.0 : output.length * std::cos(theta) + abutment->baseLength;
    const Vector centre{frame.cx + output.length * q.x + length / 2.0 * q.x, frame.cy,
                        frame.top + lift + length / 2.0 * q.z};
    // Cylinder answers none for a diameter of 0, so the space is drawn as the line of its axis.
    if (output.diameter == 0.0) {
        auto line = vtkSmartPointer<vtkLineSource>::New();
        const Vector from = centre - q * (length / 2.0);
        const Vector to = centre + q * (length / 2.0);
        line->SetPoint1(from.x, from.y, from.z);
        line->SetPoint2(to.x, to.y, to.z);
        return Checked(Output(line));
    }
    return Cylinder(length, output.diameter, true, centre.Data(), output.angle);
}

} // namespace ImplantLibrary::PartShapes
