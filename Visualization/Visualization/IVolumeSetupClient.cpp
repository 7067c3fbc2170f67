/*
 * Defines the defaulted destructor out of line, in this one translation unit.
 */
#include "Visualization/IVolumeSetupClient.h"

IVolumeSetupClient::~IVolumeSetupClient() = default;
