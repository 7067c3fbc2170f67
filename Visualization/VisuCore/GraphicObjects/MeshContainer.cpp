/*
 * Defines the base destructor that deletion through a MeshContainer pointer dispatches from.
 */
#include "VisuCore/GraphicObjects/MeshContainer.h"

MeshContainer::~MeshContainer() = default;
