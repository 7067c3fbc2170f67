/*
 * Runs the shared row class checks over the instance classes, giving for each its type, category
 * and levels of values.
 */
#include "RowClassSuite.h"

#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/ReportDataRow.h"

namespace Orvane::DataModule::Testing {

ORVANE_ROW_TRAITS(InstanceDataRow, 16, DataRowCategory::Instance, 1, kInstance);
ORVANE_ROW_TRAITS(ImageDataRow, 17, DataRowCategory::Image, 1, kInstance, kImage);
ORVANE_ROW_TRAITS(PresentationStateDataRow, 25, DataRowCategory::PresentationState, 1, kInstance,
                  kPresentationState);
ORVANE_ROW_TRAITS(EncapsulatedDocumentDataRow, 28, DataRowCategory::EncapsulatedDocument, 1, kInstance,
                  kDocument);
// With no level of its own, Clear(false) must leave the instance values in place.
ORVANE_ROW_TRAITS(ReportDataRow, 33, DataRowCategory::Report, 0, kInstance);

using InstanceRows = ::testing::Types<InstanceDataRow, ImageDataRow, PresentationStateDataRow,
                                      EncapsulatedDocumentDataRow, ReportDataRow>;

// Case names run from 15 to 19 and do not follow the type numbers.
INSTANTIATE_TYPED_TEST_SUITE_P(Instance, RowClass, InstanceRows, NumberedFrom<15>);

} // namespace Orvane::DataModule::Testing
