#pragma once

#include "Core/Images/PrintImageMap.h"

namespace VeloCore {

class ImageCollectionBuilder;

// Stores the written images of a slicing layout as cross sections of the snapshot manager: grouped
// into triples of a slice image and its two localizers (one stack for up to three images; a left and a
// right stack when custom stacks are shown; else one stack per implant, each with the axial and the
// panoramic localizer), each triple with localizer files and companion copies of its own; with the
// builder's cross-section output on, each triple's secondary-capture companions too. On return the map
// holds the stored files (only files that exist), each with the UID of its cross section as its text;
// copies no triple took are deleted. GUI thread.
void UpdateSnapshotManager(const ImageCollectionBuilder& builder, PrintImageMap& images);

} // namespace VeloCore
