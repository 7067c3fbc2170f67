/*
 * Defines the implant description's destructor, which adds no cleanup of its own.
 */
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"

CImplantObjectContainer::~CImplantObjectContainer() = default;
