/*
 * Runs the shared row class checks over the patient, study and first series classes.
 */
#include "RowClassSuite.h"

#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"

namespace Orvane::DataModule::Testing {

ORVANE_ROW_TRAITS(PatientDataRow, 1, DataRowCategory::Patient, 1, kPatient);
ORVANE_ROW_TRAITS(StudyDataRow, 2, DataRowCategory::Study, 1, kStudy);
ORVANE_ROW_TRAITS(SeriesDataRow, 3, DataRowCategory::Series, 1, kSeries);
ORVANE_ROW_TRAITS(DxSeriesDataRow, 4, DataRowCategory::Series, 1, kSeries, kDxSeries);
// Shares the DX level but declares nothing itself, so Clear(false) must keep both levels.
ORVANE_ROW_TRAITS(IoSeriesDataRow, 5, DataRowCategory::Series, 0, kSeries, kDxSeries);

using PatientStudySeriesRows =
    ::testing::Types<PatientDataRow, StudyDataRow, SeriesDataRow, DxSeriesDataRow, IoSeriesDataRow>;

// Case names run from 0 to 4, one below the type numbers.
INSTANTIATE_TYPED_TEST_SUITE_P(PatientStudySeries, RowClass, PatientStudySeriesRows, NumberedFrom<0>);

} // namespace Orvane::DataModule::Testing
