#pragma once

#include "Volume/SimplePatientDataSetHelper.h"

namespace Orvane::DataModule::DataAdapterModule {

// The one-instance data set of a new original, primary image: its content and acquisition stamped at
// creation, without quality control, burned-in annotation or lossy compression.
class SimpleImageDataSetHelper : public SimplePatientDataSetHelper {
protected:
    bool InitInstanceRow(InstanceDataRow* row) override;
};

} // namespace Orvane::DataModule::DataAdapterModule
