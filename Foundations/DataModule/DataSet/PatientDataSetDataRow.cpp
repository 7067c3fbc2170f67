#include "DataSet/PatientDataSetDataRow.h"

namespace Orvane::DataModule {

PatientDataSetDataRow::~PatientDataSetDataRow() {
    PatientDataSetDataRow::Clear(false);
}

void PatientDataSetDataRow::Clear(bool releaseCustomData) {
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

} // namespace Orvane::DataModule
