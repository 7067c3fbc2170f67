#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkSmartPointer.h>

// A toolkit mapper and the actor that shows it, made and linked together, so that a manipulator holds
// its drawn elements by value. The owner reads both references directly (mapper input, visibility,
// colour, pickability). The actor keeps its own reference to the mapper: the mapper lives as long as
// the actor, also after the pair is gone. GUI thread only.
template <class MapperPointer, class ActorPointer>
class MapperActorBase {
public:
    MapperActorBase() : mapper(MapperPointer::New()), actor(ActorPointer::New()) { actor->SetMapper(mapper); }
    virtual ~MapperActorBase() {
        actor = nullptr;
        mapper = nullptr;
    }
    MapperActorBase(const MapperActorBase&) = delete;
    MapperActorBase& operator=(const MapperActorBase&) = delete;

    MapperPointer mapper;
    ActorPointer actor;
};

// Poly-data geometry placed in the scene of a 2D view.
class MapperActor : public MapperActorBase<vtkSmartPointer<vtkPolyDataMapper>, vtkSmartPointer<vtkActor>> {
public:
    MapperActor();
};

// A glyph of constant size on screen, anchored at a scene point.
class MapperActor2D : public MapperActorBase<vtkSmartPointer<vtkPolyDataMapper2D>, vtkSmartPointer<vtkActor2D>> {
public:
    // The actor's position is read in world coordinates.
    MapperActor2D();
    // The scene point at which the glyph's origin is drawn.
    void SetPosition(const Vector3d& point);
};
