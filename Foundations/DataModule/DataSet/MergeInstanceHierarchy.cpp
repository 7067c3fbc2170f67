#include "DataSet/MergeInstanceHierarchy.h"

#include "DataSet/ImageDataRow.h"

namespace Orvane::DataModule::DataAdapterModule {
namespace {

constexpr int32_t TakePixelBuffer = 0x2;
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
    if ((loadOptions & TakeIcon) != 0) {
        if (HoldsPixels(target->m_IconImage)) {
            return false;
        }
        target->m_IconImage = source->m_IconImage;
    }
    return true;
}

} // namespace

bool MergeInstanceHierarchy(CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                            PatientDataRow* patient, StudyDataRow* study, SeriesDataRow* series,
                            EquipmentDataRow* equipment, InstanceDataRow* instance, int32_t loadOptions) {
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr ||
        instance == nullptr) {
        return false;
    }
    PatientDataRow* usedPatient = nullptr;
    dataSet.FindPatient(patient, usedPatient);
    if (usedPatient == nullptr) {
        if (!dataSet.AddPatient(patient)) {
            return false;
        }
        usedPatient = patient;
    }
    StudyDataRow* usedStudy = nullptr;
    dataSet.FindStudy(usedPatient, study, usedStudy);
    if (usedStudy == nullptr) {
        if (!dataSet.AddStudy(usedPatient, study)) {
            return false;
        }
        usedStudy = study;
    }
    SeriesDataRow* usedSeries = nullptr;
    dataSet.FindSeries(usedStudy, series, usedSeries);
    if (usedSeries == nullptr) {
        if (!dataSet.AddSeries(usedStudy, series)) {
            return false;
        }
        usedSeries = series;
    }
    EquipmentDataRow* heldEquipment = nullptr;
    dataSet.GetEquipment(usedSeries, heldEquipment);
    if (heldEquipment == nullptr && !dataSet.AddEquipment(usedSeries, equipment)) {
        return false;
    }
    InstanceDataRow* usedInstance = nullptr;
    dataSet.FindInstance(usedSeries, instance, usedInstance);
    if (usedInstance == nullptr) {
        if (!dataSet.AddInstance(usedSeries, instance)) {
            return false;
        }
        usedInstance = instance;
    } else if (!CompleteImage(usedInstance, instance, loadOptions)) {
        return false;
    }
    instances.Add(usedInstance);
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule
