#pragma once

#include "Volume/VolumeDataSetHelper.h"

namespace Orvane::DataModule::DataAdapterModule {

// The volume helper users make: every hook as the base has it.
class SimpleVolumeDataSetHelper : public VolumeDataSetHelper {
public:
    using VolumeDataSetHelper::VolumeDataSetHelper;
    ~SimpleVolumeDataSetHelper() override;
};

} // namespace Orvane::DataModule::DataAdapterModule
