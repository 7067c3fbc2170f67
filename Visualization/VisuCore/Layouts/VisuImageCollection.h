#pragma once

#include "VisuCore/Layouts/VisuImageContainer.h"

#include <vector>

// An ordered collection of produced images, exchanged with the application (captures, sliced images,
// review images). Entries are handles: a copied collection shares their bodies.
using VisuImageCollection = std::vector<VisuImageContainer>;
