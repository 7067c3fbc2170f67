#include "DataSet/PatientDataSet.h"

namespace Orvane::DataModule {

PatientDataSet::~PatientDataSet() {
    PatientDataSet::Dispose(false);
}

void PatientDataSet::Dispose(bool disposing) {
    if (disposing) {
        PresentationStatePatientDataSet::Dispose(true);
    }
}

} // namespace Orvane::DataModule
