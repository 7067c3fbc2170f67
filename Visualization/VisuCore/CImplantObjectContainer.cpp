/*
 * Holds the overriding destructor, which destroys the model, abutment and sleeve descriptions.
 */
#include "VisuCore/CImplantObjectContainer.h"

CImplantObjectContainer::~CImplantObjectContainer() = default;
