#pragma once

#include <list>

#include "Annotation/Model/GraphicProcessor.h"

namespace FcLib {

// The note collector: walked over an overlay's layers (with LayerCallback and ObjCallback), it keeps
// the notes it meets, in walking order, and lets every other object pass. The notes are not owned;
// a copy has its own list. Runs on the thread that walks the overlay.
class OP : public Annotation::GraphicProcessor {
public:
    OP();
    OP(const OP& other);
    OP& operator=(const OP& other);
    ~OP() override;

    const std::list<const Annotation::GraphicObjectNote*>& GetNotes() const { return m_Notes; }

    bool Process(const Annotation::GraphicObjectNote* object) override;
    bool Process(const Annotation::GraphicObjectArc* object) override;
    bool Process(const Annotation::GraphicObjectEllipse* object) override;
    bool Process(const Annotation::GraphicObjectRectangle* object) override;
    bool Process(const Annotation::GraphicObjectText* object) override;
    bool Process(const Annotation::GraphicObjectGridCurved* object) override;
    bool Process(const Annotation::GraphicObjectGridOrient* object) override;
    bool Process(const Annotation::GraphicObjectGrid* object) override;
    bool Process(const Annotation::GraphicObjectRuler* object) override;
    bool Process(const Annotation::GraphicObjectSpline* object) override;
    bool Process(const Annotation::GraphicObjectPolygon* object) override;
    bool Process(const Annotation::GraphicObjectPolyLine* object) override;
    bool Process(const Annotation::GraphicObjectLine* object) override;
    bool Process(const Annotation::GraphicObjectPoint* object) override;

private:
    std::list<const Annotation::GraphicObjectNote*> m_Notes;
};

} // namespace FcLib
