/*
 * Only anchors the destructor here; the behaviour is inherited from VolumeDataSetHelper.
 */
#include "Volume/SimpleVolumeDataSetHelper.h"

namespace Orvane::DataModule::DataAdapterModule {

SimpleVolumeDataSetHelper::~SimpleVolumeDataSetHelper() = default;

} // namespace Orvane::DataModule::DataAdapterModule
