#pragma once

#include "VisuCore/LUTLevelWidth.h"
#include "VisuCore/NotCopyable.h"
#include "VisuCore/VisuImageCollection.h"
#include "VisuCore/VisuObject.h"

#include "VisuCore/CMeasureObjectContainer.h"
#include "VisuCore/CNoteObjectContainer.h"

#include <memory>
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
    // The review snapshot: the measure and note descriptions of the review set and the review window,
    // as the images were last handed back.
    std::vector<CMeasureObjectContainer> snapshotMeasures;
    std::vector<CNoteObjectContainer> snapshotNotes;
    double snapshotLevel = 0.0;
    double snapshotWidth = 0.0;

    void TakeSnapshot();
    // A measure or note differs from its counterpart in order or their counts differ, or the level or
    // the width moved by 0.01 or more.
    bool ChangedSinceSnapshot() const;

private:
    void Describe(std::vector<CMeasureObjectContainer>& measures,
                  std::vector<CNoteObjectContainer>& notes) const;
};
