#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Layouts/VisuImageCollection.h"

#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IGraphicObjectSet;

// The images loaded for review with their annotations: the image collection, their window and level
// (owner 1), their graphic objects (set tag 1; none without a graphic-objects library) and the window
// of the review snapshot. GUI thread only.
class ReviewData : public VisuObject, public Visualization::NotCopyable {
public:
    ReviewData();
    ~ReviewData() override;

    VisuImageCollection images;
    Visualization::Core::LUTLevelWidth levelWidth;
    std::unique_ptr<IGraphicObjectSet> objects;
    // The measure and note descriptions of the review set, the objects of each image as they are stored
    // (where the descriptions do not tell: a note's points, a measure's moved value) and the review window.
    struct Snapshot {
        std::vector<CMeasureObjectContainer> measures;
        std::vector<CNoteObjectContainer> notes;
        std::vector<std::string> objects;
        double level = 0.0;
        double width = 0.0;
    };
    // As the images were last handed back.
    Snapshot snapshot;

    void TakeSnapshot();
    // The state of now when it changed since the snapshot, none otherwise: the caller stores it once the
    // images went out, so that a hand-back that fails is tried again. A change is a measure or note that
    // differs from its counterpart in order, counts that differ, an image's objects written otherwise (a
    // note or a measure's value dragged), or a level or width moved by 0.01 or more.
    std::optional<Snapshot> ChangeSinceSnapshot() const;
    bool ChangedSinceSnapshot() const;
    // Whether the window of one state is moved from the other's by 0.01 or more, in level or width.
    static bool WindowMoved(const Snapshot& one, const Snapshot& other);

private:
    Snapshot Describe() const;
};
