#include "RowClassSuite.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/IoSeriesDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

namespace Orvane::DataModule::Testing {

ORVANE_ROW_TRAITS(PatientDataRow, 1, DataRowCategory::Patient, 1, kPatient);
ORVANE_ROW_TRAITS(StudyDataRow, 2, DataRowCategory::Study, 1, kStudy);
ORVANE_ROW_TRAITS(SeriesDataRow, 3, DataRowCategory::Series, 1, kSeries);
ORVANE_ROW_TRAITS(DxSeriesDataRow, 4, DataRowCategory::Series, 1, kSeries, kDxSeries);
ORVANE_ROW_TRAITS(IoSeriesDataRow, 5, DataRowCategory::Series, 0, kSeries, kDxSeries);
ORVANE_ROW_TRAITS(CtSeriesDataRow, 6, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<CtSeriesDataRow>());
ORVANE_ROW_TRAITS(CrSeriesDataRow, 7, DataRowCategory::Series, 1, kSeries, kCrSeries);
ORVANE_ROW_TRAITS(ScSeriesDataRow, 8, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<ScSeriesDataRow>());
ORVANE_ROW_TRAITS(XRay3DCraniofacialSeriesDataRow, 9, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<XRay3DCraniofacialSeriesDataRow>());
ORVANE_ROW_TRAITS(PresentationStateSeriesDataRow, 10, DataRowCategory::Series, 0, kSeries);
ORVANE_ROW_TRAITS(EncapsulatedPDFSeriesDataRow, 11, DataRowCategory::Series, 0, kSeries);

using PatientStudySeriesRows =
    ::testing::Types<PatientDataRow, StudyDataRow, SeriesDataRow, DxSeriesDataRow, IoSeriesDataRow,
                     CtSeriesDataRow, CrSeriesDataRow, ScSeriesDataRow, XRay3DCraniofacialSeriesDataRow,
                     PresentationStateSeriesDataRow, EncapsulatedPDFSeriesDataRow>;

INSTANTIATE_TYPED_TEST_SUITE_P(PatientStudySeries, RowClass, PatientStudySeriesRows, NumberedFrom<0>);

} // namespace Orvane::DataModule::Testing
