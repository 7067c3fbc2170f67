/*
 * Holds the plane and image arithmetic of slicing together with the reading and writing of overlay
 * layers. Points of a slice become image coordinates in two steps: BuildImageTransform adds the
 * region's shift and an optional vertical flip to a source matrix, and ProjectToImage or
 * TransformPolyData then applies the result to a point or to an outline. The functions keep no
 * state between calls. Bad input is met in different ways: some return quietly, reading reports
 * false, and Normalize and WriteOverlayLayers throw.
 */
#include "Visualization/CutPlanes/SlicingGeometry.h"

#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "XmlCodec/XmlNesting.h"

#include <vtkCellArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <tinyxml.h>

#include <cmath>

namespace Slicing {

namespace {

constexpr double SmallestLength = 2.220446049250313e-16;

} // namespace

Vector2d Normalize(const Vector2d& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y);
    // The negated comparison also catches a NaN length, which a plain less-than test would let
    // through to the division.
    if (!(length >= SmallestLength))
        throw Visualization::CustomException("can not normalize vector 0");
    return Vector2d(v.x / length, v.y / length);
}

// A positive angle turns the x axis towards the y axis: (1, 0) by a quarter turn becomes (0, 1).
Vector2d Rotate2D(const Vector2d& v, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return Vector2d(v.x * c - v.y * s, v.x * s + v.y * c);
}

Vector2d FlipY2D(double x, double y) {
    return Vector2d(x, -y);
}

// Returns whether the value had to be moved. Values equal to a bound count as inside, and a NaN
// passes through unchanged with false.
bool ClampInPlace(double& value, double lower, double upper) {
    if (value < lower) {
        value = lower;
        return true;
    }
    if (value > upper) {
        value = upper;
        return true;
    }
    return false;
}

double DegreesToRadians(double degrees) {
    return degrees * 0.017453292519943295;
}

// The line runs through the centre of q along its second axis, and the plane is that of p without
// regard to its extent. With the centre at z = 0, the axis along z and p lying at z = 5 with its
// normal along z, t is 5 and the result lies at z = 5.
Vector3d IntersectLineWithPlane(const Visualization::Core::CutPlane& p, const Visualization::Core::CutPlane& q) {
    const Vector3d centre = q.GetCenter();
    const Vector3d along = q.GetAxis2();
    const Vector3d normal = p.GetNormal();
    const double denominator = Dot(along, normal);
    // A line almost parallel to the plane would give a huge or undefined t, so the centre of q
    // stands in, and the caller cannot tell this from a real crossing.
    if (std::fabs(denominator) <= 0.0001)
        return centre;
    const double t = Dot(p.GetOrigin() - centre, normal) / denominator;
    return centre + t * along;
}

// Tests the rectangle of p against the unbounded plane of s. Distance changes linearly over a
// rectangle, so when the other three corners lie strictly on the first corner's side, the whole
// rectangle does. Distances 2 and -3 multiply to -6 and count as a crossing; a zero product, where
// a corner just touches, counts as well.
bool PlaneCrossesPlane(const Visualization::Core::CutPlane& s, const Visualization::Core::CutPlane& p) {
    const Vector3d origin = s.GetOrigin();
    const Vector3d normal = s.GetNormal();
    const auto distance = [&](const Vector3d& point) { return Dot(point - origin, normal); };
    const Vector3d corner = p.GetOrigin();
    const Vector3d across = p.GetWidth() * p.GetAxis1();
    const Vector3d up = p.GetHeight() * p.GetAxis2();
    const double base = distance(corner);
    for (const Vector3d& other : {corner + across, corner + across + up, corner + up}) {
        if (distance(other) * base <= 0.0)
            return true;
    }
    return false;
}

void BuildImageTransform(const vtkMatrix4x4* source, double x, double y, double height, bool flip,
                         vtkMatrix4x4* output) {
    if (output == nullptr)
        return;
    vtkNew<vtkTransform> transform;
    // Makes each later step act after the source matrix, in image coordinates; the default order
    // would apply the shift and flip before it.
    transform->PostMultiply();
    if (source != nullptr)
        transform->SetMatrix(const_cast<vtkMatrix4x4*>(source));
    transform->Translate(-x, -y, 0.0);
    // The mirror sends y to -y and the shift by the height brings it back into the image. With x =
    // 10, y = 20 and height = 100, the point (15, 50) goes to (5, 30), then (5, -30), then (5,
    // 70).
    if (flip) {
        transform->Scale(1.0, -1.0, 1.0);
        transform->Translate(0.0, height, 0.0);
    }
    output->DeepCopy(transform->GetMatrix());
}

void BuildIdentityImageTransform(double x, double y, double height, bool flip, vtkMatrix4x4* output) {
    vtkNew<vtkMatrix4x4> identity;
    BuildImageTransform(identity, x, y, height, flip, output);
}

Vector2d ProjectToImage(const vtkMatrix4x4* transform, const Vector3d& point) {
    const double in[4] = {point.x, point.y, point.z, 1.0};
    double out[4] = {0.0, 0.0, 0.0, 0.0};
    // The fourth component is not divided out, so the matrix has to be affine. The depth is
    // dropped.
    vtkMatrix4x4::MultiplyPoint(&const_cast<vtkMatrix4x4*>(transform)->Element[0][0], in, out);
    return Vector2d(out[0], out[1]);
}

void TransformPolyData(vtkPolyData* polyData, const vtkMatrix4x4* matrix) {
    if (polyData == nullptr || matrix == nullptr)
        return;
    vtkNew<vtkTransform> transform;
    transform->SetMatrix(const_cast<vtkMatrix4x4*>(matrix));
    vtkNew<vtkTransformPolyDataFilter> filter;
    // The filter works on a separate input object that shares the data, so the caller's object can
    // be overwritten with the result without being part of the pipeline.
    vtkNew<vtkPolyData> input;
    input->ShallowCopy(polyData);
    filter->SetInputData(input);
    filter->SetTransform(transform);
    filter->Update();
    polyData->DeepCopy(filter->GetOutput());
}

void MakePolyLine(const std::vector<Vector3d>& points, vtkPolyData* polyData) {
    if (polyData == nullptr || points.empty())
        return;
    polyData->Initialize();
    vtkNew<vtkPoints> stored;
    vtkNew<vtkCellArray> lines;
    // The cell is opened with its point count, so exactly that many ids must follow, which the
    // loop provides. With no points the function has already returned, leaving the old contents in
    // place.
    lines->InsertNextCell(static_cast<vtkIdType>(points.size()));
    for (const Vector3d& point : points)
        lines->InsertCellPoint(stored->InsertNextPoint(point.x, point.y, point.z));
    polyData->SetPoints(stored);
    polyData->SetLines(lines);
}

bool ReadOverlayLayers(const std::string& text, Annotation::LayerSet& layers) {
    layers.SetOwner(true);
    namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;
    // Checked before parsing, because TinyXML descends into nested elements by recursion and very
    // deep nesting could exhaust the stack.
    if (!Codec::IsNestingAcceptable(text))
        return false;
    // An overlay written by a program of another code page holds bytes that are no UTF-8: each is taken
    // as that code page's character, so that the value around it reads whole and is written back as
    // the same text.
    const std::string terminated = Codec::TerminatedForTinyXml(Codec::ToValidUtf8(text));
    TiXmlDocument document;
    document.Parse(terminated.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || document.RootElement() == nullptr)
        return false;
    return Annotation::ReadAnnotationLayers(document.RootElement(), layers);
}

void WriteOverlayLayers(const Annotation::LayerSet& layers, std::string& text) {
    // Cleared first, so a throw below leaves the caller with an empty text and not the former one.
    text.clear();
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    // Only a temporary parent for the writer: its first child becomes the root of the document,
    // and the Overlay element itself does not appear in the text.
    TiXmlElement overlay("Overlay");
    if (!Annotation::WriteAnnotationLayers(layers, &overlay))
        throw Visualization::VisuUnknownException();
    const TiXmlElement* written = overlay.FirstChildElement();
    if (written == nullptr)
        throw Visualization::VisuNullPointerException();
    // InsertEndChild stores a copy, so the document does not depend on the local element, whereas
    // LinkEndChild above hands the allocated declaration over to the document.
    document.InsertEndChild(*written);
    TiXmlPrinter printer;
    document.Accept(&printer);
    // The objects' texts may hold bytes that are no UTF-8 (read from another program's files): the
    // document says UTF-8 and is read as such, so they are written as the characters the reader takes
    // them for.
    text = Orvane::DataModule::DataAdapterModule::XmlCodecModule::ToValidUtf8(printer.CStr());
}

} // namespace Slicing
