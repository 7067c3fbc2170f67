#pragma once

namespace Visualization::GraphicObjects {

class GraphicObject;

// An owning reference to a heap copy of a graphic object's handle, shared by all copies of the
// reference: the last copy deletes the handle (which may in turn release the object). What the lists
// and the documents hold. GUI thread only (the count is a plain integer).
class GraphicObjectRef {
public:
    // Takes the handle. Null throws Visualization::VisuNullPointerException (nothing is taken).
    explicit GraphicObjectRef(GraphicObject* object);
    GraphicObjectRef(const GraphicObjectRef& other);
    GraphicObjectRef& operator=(const GraphicObjectRef& other);
    virtual ~GraphicObjectRef();

    // The handle. Throws Visualization::VisuNullPointerException when the reference holds none.
    GraphicObject& Get() const;
    GraphicObject* operator->() const { return &Get(); }

private:
    struct Holder;
    void Release() noexcept;

    Holder* m_Holder;
};

} // namespace Visualization::GraphicObjects
