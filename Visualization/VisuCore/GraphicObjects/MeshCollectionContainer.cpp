/*
 * Places the collection's virtual destructor here; its part records go with it.
 */
#include "VisuCore/GraphicObjects/MeshCollectionContainer.h"

MeshCollectionContainer::~MeshCollectionContainer() = default;
