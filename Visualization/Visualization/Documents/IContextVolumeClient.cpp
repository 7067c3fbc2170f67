/*
 * Defines the interface's virtual destructor out of line, in this one place.
 */
#include "Visualization/Documents/IContextVolumeClient.h"

IContextVolumeClient::~IContextVolumeClient() = default;
