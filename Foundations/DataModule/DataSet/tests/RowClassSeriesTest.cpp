/*
 * Runs the shared row class checks over the remaining series classes, describing each by type,
 * category and levels of values.
 */
#include "RowClassSuite.h"

#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/EncapsulatedPDFSeriesDataRow.h"
#include "DataSet/PresentationStateSeriesDataRow.h"
#include "DataSet/ScSeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

namespace Orvane::DataModule::Testing {

// Of the two levels the last is the class's own: Clear(false) empties the frame of reference and
// keeps the series values.
ORVANE_ROW_TRAITS(CtSeriesDataRow, 6, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<CtSeriesDataRow>());
ORVANE_ROW_TRAITS(CrSeriesDataRow, 7, DataRowCategory::Series, 1, kSeries, kCrSeries);
ORVANE_ROW_TRAITS(ScSeriesDataRow, 8, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<ScSeriesDataRow>());
ORVANE_ROW_TRAITS(XRay3DCraniofacialSeriesDataRow, 9, DataRowCategory::Series, 1, kSeries,
                  FrameOfReferenceLevel<XRay3DCraniofacialSeriesDataRow>());
// With own at 0 no level may be emptied by Clear(false).
ORVANE_ROW_TRAITS(PresentationStateSeriesDataRow, 10, DataRowCategory::Series, 0, kSeries);
ORVANE_ROW_TRAITS(EncapsulatedPDFSeriesDataRow, 11, DataRowCategory::Series, 0, kSeries);

using SeriesRows =
    ::testing::Types<CtSeriesDataRow, CrSeriesDataRow, ScSeriesDataRow, XRay3DCraniofacialSeriesDataRow,
                     PresentationStateSeriesDataRow, EncapsulatedPDFSeriesDataRow>;

// Six classes starting at 5 give the case names 5 to 10.
INSTANTIATE_TYPED_TEST_SUITE_P(Series, RowClass, SeriesRows, NumberedFrom<5>);

} // namespace Orvane::DataModule::Testing
