#pragma once

#include "VisuCore/Layouts/VisuImageCollection.h"

// The order in which produced images reach the application.
namespace VisuImageOrdering {

// The images without the main-image mark keep their order and those with it follow them in theirs,
// numbered from the count of the others plus 1; then the whole collection is sorted, stably, by group
// number and within a group by index.
void Order(VisuImageCollection& images);
// The images of that view type (PipelineType row), in their order, sharing their bodies.
VisuImageCollection OfViewType(const VisuImageCollection& images, int viewType);

} // namespace VisuImageOrdering
