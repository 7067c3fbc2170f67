#pragma once

#include "Services/ServiceSlot.h"
#include "Visualization/CutPlanes/CutToolObjects.h"

namespace Visualization::GraphicObjects {

// The objects of new cuts made in the process's current graphic-objects document (GraphicObjectsSource):
// each is added to its collection, connected to the document and reported completed at once. GUI thread
// only.
class DocumentCutToolObjects : public CutToolObjects {
public:
    ~DocumentCutToolObjects() override;

    // Always made.
    bool CreateResampleObject(bool temporalBone) override;
    // Only while segments are among the document's kinds of its mode: of the TMJ variant while TMJ
    // segments are, else of the ear variant.
    void CreateSegmentObject() override;
    void RemoveResampleObjects() override;
    void RemoveSegmentObjects() override;
};

// Installs the objects of new cuts (Visualization::Services::CutTools()) until the token goes: the
// program's start-up calls it.
[[nodiscard]] Orvane::ServiceToken InstallCutToolObjects();

} // namespace Visualization::GraphicObjects
