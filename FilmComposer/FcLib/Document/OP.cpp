/*
 * Gathers the notes among the objects handed to it. The overload for notes appends the pointer to
 * a list; the others ignore their object, and all of them return true.
 */
#include "FcLib/Document/OP.h"

namespace FcLib {

using namespace Annotation;

OP::OP() = default;

// The copy shares the note objects with the original, since the list holds plain pointers; the
// notes must outlive both lists.
OP::OP(const OP& other) : GraphicProcessor(), m_Notes(other.m_Notes) {}

OP& OP::operator=(const OP& other) {
    m_Notes = other.m_Notes;
    return *this;
}

OP::~OP() = default;

bool OP::Process(const GraphicObjectNote* object) {
    m_Notes.push_back(object);
    return true;
}

// From here on the overloads record nothing, so the list holds notes alone.
bool OP::Process(const GraphicObjectArc*) {
    return true;
}
bool OP::Process(const GraphicObjectEllipse*) {
    return true;
}
bool OP::Process(const GraphicObjectRectangle*) {
    return true;
}
bool OP::Process(const GraphicObjectText*) {
    return true;
}
bool OP::Process(const GraphicObjectGridCurved*) {
    return true;
}
bool OP::Process(const GraphicObjectGridOrient*) {
    return true;
}
bool OP::Process(const GraphicObjectGrid*) {
    return true;
}
bool OP::Process(const GraphicObjectRuler*) {
    return true;
}
bool OP::Process(const GraphicObjectSpline*) {
    return true;
}
bool OP::Process(const GraphicObjectPolygon*) {
    return true;
}
bool OP::Process(const GraphicObjectPolyLine*) {
    return true;
}
bool OP::Process(const GraphicObjectLine*) {
    return true;
}
bool OP::Process(const GraphicObjectPoint*) {
    return true;
}

} // namespace FcLib
