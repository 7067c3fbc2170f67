#pragma once

#include "DataSet/PresentationStatePatientDataSet.h"

namespace Orvane::DataModule {

// The patient data set the rest of the system creates and passes around.
class PatientDataSet : public PresentationStatePatientDataSet {
public:
    PatientDataSet() = default;
    ~PatientDataSet() override;

    void Dispose(bool disposing) override;
};

} // namespace Orvane::DataModule
