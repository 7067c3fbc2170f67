#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <vtkActor2D.h>
#include <vtkSmartPointer.h>

#include <array>
#include <string>
#include <vector>

// Graphic objects of kinds of the tests' own, for the machinery that every kind shares: a test object
// answers the TypeState of the document's kind it stands for, and describes itself with that kind's
// ObjectType row and its pipeline type. It draws one prop in layer 4 of every view it is built in, and
// counts its builds and keeps the layer 4 of the view of each.
namespace TestGraphicObjects {

using namespace Visualization::GraphicObjects;

template <class Tag> class TestObject : public GraphicObject {
public:
    class Pimpl : public GraphicObjectPimpl {
    public:
        Pimpl(GraphicObjectKind objectKind, int pipeline)
            : GraphicObjectPimpl(Tag::Name), kind(objectKind), pipelineType(pipeline) {}
        TypeState& GetTypeState() const override { return KindTypeState(kind); }
        void BuildActors(const ObjectViewDescription& view) override {
            ++builds;
            builtIn.push_back(view.layer4);
            if (view.layer4 == nullptr || HasActorsIn(view.layer4))
                return;
            auto prop = vtkSmartPointer<vtkActor2D>::New();
            TagProp(prop, 0, 0);
            view.layer4->AddViewProp(prop);
        }

        GraphicObjectKind kind;
        int pipelineType;
        int viewIndex = 0;
        int builds = 0;
        std::vector<vtkRenderer*> builtIn;
        Visualization::Entities::Color color;
    };

    explicit TestObject(GraphicObjectKind kind = GraphicObjectKind::Measure2D, int pipelineType = 0)
        : m_Pimpl(new Pimpl(kind, pipelineType)) {}

    Pimpl& GetPimpl() const override { return *m_Pimpl; }
    int GetViewIndex() const override { return m_Pimpl->viewIndex; }
    ObjectInfo GetObjectInfo() const override {
        ObjectInfo info(new CGraphicObjectContainer);
        CGraphicObjectContainer& record = *info.GetContainer();
        record.id = GetId();
        record.objectType = ObjectTypeOf(m_Pimpl->kind);
        record.view = m_Pimpl->pipelineType;
        record.visible = GetState().IsVisible() || GetState().IsSelected();
        return info;
    }
    void SetColor(Visualization::Entities::Color color) override { m_Pimpl->color = color; }
    bool HasActorsIn(vtkRenderer* renderer) const override { return m_Pimpl->HasActorsIn(renderer); }
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override {
        m_Pimpl->RemovePropIfOwned(renderer, prop);
    }
    void Read(const std::string&) override {}
    std::string Write() const override { return "<" + std::string(Tag::Name) + "/>"; }

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

struct ShapeTag {
    static constexpr const char* Name = "TestShape";
};
struct MarkTag {
    static constexpr const char* Name = "TestMark";
};
using TestShape = TestObject<ShapeTag>;
using TestMark = TestObject<MarkTag>;

// A kind's typed collection over test shapes, standing for the measures' collection.
class TestShapeCollection : public GraphicObjectCollectionOf<TestShape, GraphicObjectKind::Measure2D> {
public:
    TestShapeCollection() = default;
    explicit TestShapeCollection(const GraphicObjectCollection& documentCollection)
        : GraphicObjectCollectionOf(documentCollection) {}
    void Read(const std::string&) override {}
    std::string Write() const override { return "<TestShapes/>"; }
};

// A reference owning a copy of the handle.
template <class Object> GraphicObjectRef RefTo(const Object& object) {
    return GraphicObjectRef(new Object(object));
}

// Counts the Destroyed emissions of the objects it watches.
class DestroyedCounter : public VisuObject {
public:
    void Watch(const GraphicObject& object) {
        object.GetSignals().Destroyed.Connect(this, &DestroyedCounter::OnDestroyed);
    }
    void OnDestroyed() { ++count; }
    int count = 0;
};

// Every kind's TypeState cleared: the states are shared by the whole run.
inline void ClearTypeStates() {
    for (int kind = 0; kind < GraphicObjectKindCount; ++kind)
        KindTypeState(static_cast<GraphicObjectKind>(kind)).SetFlags(0);
}

} // namespace TestGraphicObjects
