/*
 * Defines the interface's destructor; its other declared functions are pure virtual.
 */
#include "Visualization/CutPlanes/ICutSlicesManager.h"

ICutSlicesManager::~ICutSlicesManager() = default;
