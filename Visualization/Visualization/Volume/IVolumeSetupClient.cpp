/*
 * Defines the interface's virtual destructor; all its other methods are pure.
 */
#include "Visualization/Volume/IVolumeSetupClient.h"

IVolumeSetupClient::~IVolumeSetupClient() = default;
