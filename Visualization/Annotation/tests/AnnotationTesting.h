/*
 * Declares the tools with which annotation tests make objects, watch their deletion and follow how
 * they are dispatched. PointAt and MakeObject supply objects with fixed plain values, while
 * CountedPoint reports its own end through a counter that the test holds. RecordingVisitor is both
 * a processor and a dumper: each typed override passes a fixed code to Record, which logs it and
 * decides whether the visit succeeds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"
#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectArc.h"
#include "Annotation/Shapes/GraphicObjectEllipse.h"
#include "Annotation/Shapes/GraphicObjectLine.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Shapes/GraphicObjectRectangle.h"
#include "Annotation/Shapes/GraphicObjectSpline.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"

namespace AnnotationTest {

// A point that counts its destructions, to see that every object is deleted exactly once.
class CountedPoint : public Annotation::GraphicObjectPoint {
public:
    // The counter is bound by reference and not reset here, so several points can add to the same
    // one.
    explicit CountedPoint(int& deletions, float x = 0.0f, float y = 0.0f, int unit = Annotation::GraphicObjectUnitPixel)
        : GraphicObjectPoint(x, y, unit, Annotation::OpaqueWhite(), 1, Annotation::PenStyleSolid,
                             Annotation::BrushStyleTransparent),
          m_Deletions(deletions) {}
    // The base destructor is virtual, so a deletion through a base class pointer is counted as
    // well.
    ~CountedPoint() override { ++m_Deletions; }

private:
    // Belongs to the test and must outlive the points bound to it, since their destructors write
    // to it.
    int& m_Deletions;
};

// Inline because the definition sits in a header that several source files may include.
inline Annotation::GraphicObjectPoint PointAt(float x, float y, int unit = Annotation::GraphicObjectUnitPixel) {
    return Annotation::GraphicObjectPoint(x, y, unit, Annotation::OpaqueWhite(), 1, Annotation::PenStyleSolid,
                                          Annotation::BrushStyleTransparent);
}

// One object of each concrete class (codes 0 to 13), with plain values; null for another code.
std::unique_ptr<Annotation::GraphicObjectBase> MakeObject(int type);

// Records the type code of the visit each object reaches, and answers false from the visit number
// `failAt` on (counting from 1; 0 never).
class RecordingVisitor : public Annotation::GraphicProcessor, public Annotation::Dumper {
public:
    explicit RecordingVisitor(int failAt = 0) : m_FailAt(failAt) {}

    // Holds the plain code for Process and the code plus 100 for Dump: a processed ruler logs 10,
    // a dumped one 110.
    std::vector<int> visits;
    // Runs parallel to `visits`. The pointers are borrowed, so compare them but do not follow them
    // once the objects are gone.
    std::vector<const Annotation::GraphicObjectBase*> objects;

// The code comes from the overload that was reached, not from the object's own type, so a dispatch
// to the wrong overload shows up as a wrong code. The offset of 100 keeps the two kinds apart, as
// the codes end at 13.
#define ANNOTATION_TEST_VISIT(Class, code)                                                                       \
    bool Process(const Annotation::Class* object) override { return Record(object, code); }                    \
    bool Dump(const Annotation::Class* object) override { return Record(object, code + 100); }
    // A class missing from this list would leave its visits unrecorded. `override` stops the build
    // if a signature no longer matches the base classes.
    ANNOTATION_TEST_VISIT(GraphicObjectNote, 13)
    ANNOTATION_TEST_VISIT(GraphicObjectArc, 8)
    ANNOTATION_TEST_VISIT(GraphicObjectEllipse, 7)
    ANNOTATION_TEST_VISIT(GraphicObjectRectangle, 6)
    ANNOTATION_TEST_VISIT(GraphicObjectText, 5)
    ANNOTATION_TEST_VISIT(GraphicObjectGridCurved, 12)
    ANNOTATION_TEST_VISIT(GraphicObjectGridOrient, 11)
    ANNOTATION_TEST_VISIT(GraphicObjectGrid, 9)
    ANNOTATION_TEST_VISIT(GraphicObjectRuler, 10)
    ANNOTATION_TEST_VISIT(GraphicObjectSpline, 4)
    ANNOTATION_TEST_VISIT(GraphicObjectPolygon, 3)
    ANNOTATION_TEST_VISIT(GraphicObjectPolyLine, 2)
    ANNOTATION_TEST_VISIT(GraphicObjectLine, 1)
    ANNOTATION_TEST_VISIT(GraphicObjectPoint, 0)
#undef ANNOTATION_TEST_VISIT

private:
    bool Record(const Annotation::GraphicObjectBase* object, int code);

    // Compared with the number of visits logged so far, Process and Dump counted together.
    int m_FailAt;
};

} // namespace AnnotationTest
