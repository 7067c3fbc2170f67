/*
 * Derives the total area dose product of an instance row, picking by row class the stored value,
 * the stored value times a frame count, or the value of an acquisition item. The shorter overload
 * only works out the frame count and hands over to the longer one. For CT rows IsDosePerSlice
 * decides about the multiplication, from the equipment's software list and the series description.
 */
#include "DataSet/AreaDoseProduct.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/SoftwareVersionEntry.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

namespace Orvane::DataModule {

namespace {
// Whether the CT slices of the series each carry the dose of the whole acquisition, so that the
// total is the slice's value times the frame count.
bool IsDosePerSlice(const CtImageDataRow& row) {
    // The cast serves GetInstanceEquipment and GetInstanceSeries, which get a non-const pointer;
    // nothing is written to the row here.
    auto& instance = const_cast<CtImageDataRow&>(row);
    SoftwareVersionTable table;
    if (!ParseSoftwareVersions(GetInstanceEquipment(&instance), table)) {
        return false;
    }
    const auto has = [&table](const char* name) { return table.find(name) != table.end(); };
    // Any of these programs settles the matter, whatever modules are listed beside it.
    if (has("Tessaly") || has("Vantel Volume Converter") || has("Bellmoor Volume Converter")) {
        return false;
    }
    const bool hasDll = has("stackformdll.dll");
    const bool hasIo = has("StackformIoDicomDll.dll");
    const bool hasTask = has("TaskStackform.dll");
    const bool noModule = !hasDll && !hasIo && !hasTask;
    // Testing hasTask first keeps operator[] away from names that are not in the table. With
    // TaskStackform.dll alone, a version older than 2.6 leads to the multiplication and a newer
    // one does not.
    const bool taskOld = hasTask && table["TaskStackform.dll"].IsOlderThan2_6();
    const bool ioOld = hasIo && table["StackformIoDicomDll.dll"].IsOlderThan2_6();
    const SeriesDataRow* series = GetInstanceSeries(&instance);
    const bool reformat = series != nullptr && !series->m_SeriesDescription.IsNull() &&
                          series->m_SeriesDescription.ToDisplayString() == "3D reformat v2";
    return (hasDll || noModule || taskOld || ioOld) && !reformat;
}
} // namespace

bool GetAreaDoseProduct(const InstanceDataRow* row, const NumberDataType<unsigned int>& frameCount,
                        NumberDataType<double>& out) {
    // Cleared first, so every return of false leaves a null value behind.
    out.SetNull();
    if (row == nullptr) {
        return false;
    }
    if (row->GetRowType() == DataRowType::CtImage) {
        const auto& ct = static_cast<const CtImageDataRow&>(*row);
        if (!IsDosePerSlice(ct)) {
            // True is returned without asking whether the stored value is set.
            out = ct.m_ImageAndFluoroscopyAreaDoseProduct;
            return true;
        }
        if (frameCount.IsNull()) {
            return false;
        }
        out.SetValue(frameCount.GetValue() * ct.m_ImageAndFluoroscopyAreaDoseProduct.GetValue());
        return true;
    }
    if (row->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        const auto& volume = static_cast<const XRay3DCraniofacialImageDataRow&>(*row);
        if (!volume.m_XRay3DAcquisitionSequence.Contains(0)) {
            return false;
        }
        out = volume.m_XRay3DAcquisitionSequence.GetValue(0).m_ImageAreaDoseProduct;
        return true;
    }
    return false;
}

bool GetAreaDoseProduct(const InstanceDataRow* row, NumberDataType<double>& out) {
    NumberDataType<unsigned int> frameCount;
    // The category makes the cast below valid; for other rows the count stays null.
    if (row != nullptr && row->GetCategory() == DataRowCategory::Image) {
        const auto& images = static_cast<const ImageDataRow&>(*row).m_ImagesInAcquisition;
        // A negative count would turn into a huge unsigned one, -1 into 4294967295.
        if (!images.IsNull() && images.GetValue() >= 0) {
            frameCount.SetValue(static_cast<unsigned int>(images.GetValue()));
        }
    }
    return GetAreaDoseProduct(row, frameCount, out);
}

} // namespace Orvane::DataModule
