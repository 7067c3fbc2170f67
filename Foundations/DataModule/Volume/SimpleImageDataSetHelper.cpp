/*
 * Adds the attributes of a new original image to the instance row that the base class fills while
 * it builds its data set.
 */
#include "Volume/SimpleImageDataSetHelper.h"

#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"

namespace Orvane::DataModule::DataAdapterModule {

bool SimpleImageDataSetHelper::InitInstanceRow(InstanceDataRow* row) {
    if (!SimplePatientDataSetHelper::InitInstanceRow(row))
        return false;
    // Rows that are not images are still a success; they just keep the base values.
    if (!row->IsOfCategory(DataRowCategory::Image))
        return true;
    auto* image = static_cast<ImageDataRow*>(row);
    image->m_ContentDateTime.SetValue(m_CreationTime);
    // The second argument is the separator, a single backslash, giving two values.
    image->m_ImageType.FromString("ORIGINAL\\PRIMARY", "\\");
    image->m_AcquisitionNumber.SetValue(1);
    image->m_AcquisitionDateTime.SetValue(m_CreationTime);
    image->m_QualityControlImage.SetValue(false);
    image->m_BurnedInAnnotation.SetValue(false);
    image->m_LossyImageCompression.SetValue(false);
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule
