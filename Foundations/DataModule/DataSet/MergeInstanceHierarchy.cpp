/*
 * Fits five freshly read rows into a data set that may already hold some of them. The merge goes
 * down from patient to study to series, and each level searches under the row chosen one level
 * above. Equipment and instance then hang on the chosen series. An instance already held is not
 * replaced but completed by CompleteImage, as far as the load options allow.
 */
#include "DataSet/MergeInstanceHierarchy.h"

#include "DataSet/ImageDataRow.h"

namespace Orvane::DataModule::DataAdapterModule {
namespace {

constexpr int32_t TakePixelBuffer = 0x2;
// Either bit asks for the icon, as the tests below look for a non-zero overlap with 0x11. Options
// 0x12 thus ask for buffer and icon, 0x4 for neither.
constexpr int32_t TakeIcon = 0x1 | 0x10;

bool HoldsPixels(const ImagePixelDataType& pixels) {
    return pixels.m_Frames.GetFrameCount() != 0 || !pixels.m_PixelData.IsNull();
}

// The new row's pixel data goes into the image already held, each part only into an empty place.
bool CompleteImage(InstanceDataRow* existing, const InstanceDataRow* incoming, int32_t loadOptions) {
    auto* target = dynamic_cast<ImageDataRow*>(existing);
    const auto* source = dynamic_cast<const ImageDataRow*>(incoming);
    if (target == nullptr || source == nullptr || (loadOptions & (TakePixelBuffer | TakeIcon)) == 0) {
        return false;
    }
    if ((loadOptions & TakePixelBuffer) != 0) {
        if (!target->m_ImagePixel.m_PixelData.IsNull()) {
            return false;
        }
        target->m_ImagePixel.m_PixelData = source->m_ImagePixel.m_PixelData;
    }
    // The buffer has been taken by now, so with both parts asked for, a refused icon gives false
    // while the new buffer stays in the image.
    if ((loadOptions & TakeIcon) != 0) {
        if (HoldsPixels(target->m_IconImage)) {
            return false;
        }
        target->m_IconImage = source->m_IconImage;
    }
    return true;
}

// The row the data set holds equal to the new one, else the new one once added; null when the add
// is refused.
template <typename RowT, typename Find, typename Add> RowT* Reused(RowT* row, Find find, Add add) {
    RowT* found = nullptr;
    find(found);
    // Only the pointer counts here; the callers' lambdas drop the return value of the find.
    if (found != nullptr) {
        return found;
    }
    return add() ? row : nullptr;
}

} // namespace

bool MergeInstanceHierarchy(CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                            PatientDataRow* patient, StudyDataRow* study, SeriesDataRow* series,
                            EquipmentDataRow* equipment, InstanceDataRow* instance, int32_t loadOptions) {
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr ||
        instance == nullptr) {
        return false;
    }
    PatientDataRow* usedPatient = Reused(patient, [&](PatientDataRow*& found) { dataSet.FindPatient(patient, found); },
                                         [&] { return dataSet.AddPatient(patient); });
    // Uses usedPatient, not patient: when an equal patient was held, the new row is not part of
    // the data set and has no studies there.
    StudyDataRow* usedStudy =
        usedPatient == nullptr ? nullptr
                               : Reused(study, [&](StudyDataRow*& found) { dataSet.FindStudy(usedPatient, study, found); },
                                        [&] { return dataSet.AddStudy(usedPatient, study); });
    SeriesDataRow* usedSeries =
        usedStudy == nullptr ? nullptr
                             : Reused(series, [&](SeriesDataRow*& found) { dataSet.FindSeries(usedStudy, series, found); },
                                      [&] { return dataSet.AddSeries(usedStudy, series); });
    // A failure at any level above arrives here as null, so one test covers all three.
    if (usedSeries == nullptr) {
        return false;
    }
    // The incoming equipment is not compared: if the series has one, that one stays.
    EquipmentDataRow* heldEquipment = nullptr;
    dataSet.GetEquipment(usedSeries, heldEquipment);
    if (heldEquipment == nullptr && !dataSet.AddEquipment(usedSeries, equipment)) {
        return false;
    }
    InstanceDataRow* usedInstance = nullptr;
    dataSet.FindInstance(usedSeries, instance, usedInstance);
    if (usedInstance == nullptr) {
        // A new instance goes in whole, whatever the load options say.
        if (!dataSet.AddInstance(usedSeries, instance)) {
            return false;
        }
        usedInstance = instance;
    } else if (!CompleteImage(usedInstance, instance, loadOptions)) {
        return false;
    }
    // The result is ignored, so a collection that refuses a row it already has does not fail the
    // merge.
    instances.Add(usedInstance);
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule
