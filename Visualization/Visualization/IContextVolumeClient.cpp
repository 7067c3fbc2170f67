/*
 * Defines the defaulted destructor out of line, in this one translation unit.
 */
#include "Visualization/IContextVolumeClient.h"

IContextVolumeClient::~IContextVolumeClient() = default;
