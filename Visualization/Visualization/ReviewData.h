#pragma once

#include "VisuCore/LUTLevelWidth.h"
#include "VisuCore/NotCopyable.h"
#include "VisuCore/VisuImageCollection.h"
#include "VisuCore/VisuObject.h"

#include <memory>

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
    double snapshotLevel = 0.0;
    double snapshotWidth = 0.0;
};
