#pragma once

// The implementation of the graphic-objects document, shared by its sources (the document itself, its
// XML and its import of the application's descriptions). Library-internal.
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/ViewLabelGenerator.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <array>
#include <optional>

namespace Visualization::GraphicObjects {

// A document's own collection: the kinds' typed collections made from it read and write the XML.
class StoredCollection final : public GraphicObjectCollection {
public:
    explicit StoredCollection(GraphicObjectKind kind) : GraphicObjectCollection(kind) {}
    void Read(const std::string&) override { throw Visualization::VisuNotImplementedException(); }
    std::string Write() const override { throw Visualization::VisuNotImplementedException(); }
};

class VisuGraphicObjects::Pimpl : public VisuObject {
public:
    using K = GraphicObjectKind;

    Pimpl()
        : collections{
              StoredCollection(K::Measure2D), StoredCollection(K::Overlay),    StoredCollection(K::Grid),
              StoredCollection(K::Note),      StoredCollection(K::RootCanal),  StoredCollection(K::Implant),
              StoredCollection(K::Guide),     StoredCollection(K::Resample),   StoredCollection(K::Segment),
              StoredCollection(K::Mesh),      StoredCollection(K::ClipSurface)} {}
    ~Pimpl() override = default;

    StoredCollection& Collection(GraphicObjectKind kind) { return collections[static_cast<int>(kind)]; }

    // The relays of the attached objects' signals.
    void OnObjectCompleted(int id) { signals.ObjectCompleted.Emit(&signals, id); }
    void OnObjectValueChanged(int id) { signals.ObjectValueChanged.Emit(&signals, id); }

    VisuSignal<> ImplantChanged;
    int handleCount = 1;
    int ownerKey = -1;
    // By GraphicObjectKind.
    std::array<StoredCollection, GraphicObjectKindCount> collections;
    int mode = 0;
    int mask = 0;
    int measureVariant = 2;
    int noteVariant = 1;
    int clipSurfaceKind = 1;
    std::optional<GraphicObjectRef> current;
    int activeClipSurfaceId = 0;
    GraphicObjectsSignals signals;
    // The caption numbers of the notes.
    ViewLabelGenerator noteLabels;
};

} // namespace Visualization::GraphicObjects
