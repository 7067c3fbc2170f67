/*
 * Builds or reads a data set with exactly one patient, study, series, equipment and instance, and
 * keeps pointers to those five rows. Init makes the rows, lets the virtual Init...Row hooks fill
 * them, links them from the patient downwards and only then publishes the pointers. Load reads a
 * file and leaves it to SetRows to check the result and find the related rows. In both cases
 * m_Loaded turns true as the last step.
 */
#include "Volume/SimplePatientDataSetHelper.h"

#include <memory>

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomFile/DicomFileDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule {

SimplePatientDataSetHelper::SimplePatientDataSetHelper() = default;
SimplePatientDataSetHelper::~SimplePatientDataSetHelper() = default;

void SimplePatientDataSetHelper::Forget() {
    m_Loaded = false;
    m_Patient = nullptr;
    m_Study = nullptr;
    m_Series = nullptr;
    m_Equipment = nullptr;
    m_Instance = nullptr;
}

bool SimplePatientDataSetHelper::Init(SOPClass::Enum sopClass) {
    Forget();
    // Clearing comes after Forget because the member pointers refer to rows of this data set.
    m_DataSet.Clear();
    // Taken once, before the hooks run, so that study, series and instance carry the identical
    // time.
    m_CreationTime = date_time::Now();
    PatientDataRow* patient = m_DataSet.NewPatientRow();
    StudyDataRow* study = m_DataSet.NewStudyRow();
    SeriesDataRow* series = m_DataSet.NewSeriesRow(sopClass);
    EquipmentDataRow* equipment = m_DataSet.NewEquipmentRow(sopClass);
    InstanceDataRow* instance = m_DataSet.NewInstanceRow(sopClass);
    if (patient == nullptr || study == nullptr || series == nullptr || equipment == nullptr || instance == nullptr)
        return false;
    // The rows are filled before they are linked, so a hook cannot count on its row having a
    // parent yet. An override that returns false stops the whole Init.
    if (!InitPatientRow(patient) || !InitStudyRow(study) || !InitSeriesRow(series) || !InitEquipmentRow(equipment) ||
        !InitInstanceRow(instance))
        return false;
    // Parents go in before their children, as each call names the row to hang the new one on.
    if (!m_DataSet.AddPatient(patient) || !m_DataSet.AddStudy(patient, study) || !m_DataSet.AddSeries(study, series) ||
        !m_DataSet.AddEquipment(series, equipment) || !m_DataSet.AddInstance(series, instance))
        return false;
    // Reached only when all rows are filled and linked; until here a failure leaves the members
    // null.
    m_Patient = patient;
    m_Study = study;
    m_Series = series;
    m_Equipment = equipment;
    m_Instance = instance;
    m_Loaded = true;
    return true;
}

// Overrides should call this first, since the instance UID, number and creation time come from
// here.
bool SimplePatientDataSetHelper::InitInstanceRow(InstanceDataRow* row) {
    row->m_InstanceCreationDateTime.SetValue(m_CreationTime);
    row->m_SOPInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::SOPInstance));
    row->m_InstanceNumber.SetValue(1);
    // ISO_IR_100 is the DICOM name for Latin-1.
    row->m_SpecificCharacterSet[0].SetValue(CharSet::ISO_IR_100);
    return true;
}

bool SimplePatientDataSetHelper::InitEquipmentRow(EquipmentDataRow* row) {
    row->m_Manufacturer.SetValue("Bellmoor Health");
    row->m_SoftwareVersions[0].SetValue("7.0.0.0");
    return true;
}

bool SimplePatientDataSetHelper::InitSeriesRow(SeriesDataRow* row) {
    row->m_SeriesDateTime.SetValue(m_CreationTime);
    row->m_SeriesInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Series));
    row->m_SeriesInstanceUID.SetModified(true);
    return true;
}

bool SimplePatientDataSetHelper::InitStudyRow(StudyDataRow* row) {
    row->m_StudyDateTime.SetValue(m_CreationTime);
    row->m_StudyInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Study));
    return true;
}

bool SimplePatientDataSetHelper::InitPatientRow(PatientDataRow*) {
    return true;
}

// The row must belong to the helper's own data set, because the lookups below search there. They
// fill local variables, so a failure half-way leaves the members null.
bool SimplePatientDataSetHelper::SetRows(DataCollection<InstanceDataRow*>& rows) {
    Forget();
    if (rows.GetCount() != 1)
        return false;
    InstanceDataRow* instance = rows.GetFirst();
    SeriesDataRow* series = nullptr;
    StudyDataRow* study = nullptr;
    PatientDataRow* patient = nullptr;
    EquipmentDataRow* equipment = nullptr;
    // The equipment is found through the series, hence GetSeries runs first.
    if (instance == nullptr || !m_DataSet.GetSeries(instance, series) || !m_DataSet.GetStudy(instance, study) ||
        !m_DataSet.GetPatient(instance, patient) || !m_DataSet.GetEquipment(series, equipment))
        return false;
    m_Instance = instance;
    m_Series = series;
    m_Study = study;
    m_Patient = patient;
    m_Equipment = equipment;
    m_Loaded = true;
    return true;
}

bool SimplePatientDataSetHelper::Load(const std::string& path, bool readPixels, const int32_t* frameIndex) {
    Forget();
    DataCollection<InstanceDataRow*> rows;
    m_DataSet.Clear();
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    if (!adapter)
        return false;
    int32_t flags = readPixels ? DicomCodecModule::DicomFileDataAdapter::ReadOneFrame : 0;
    // The frame index is heeded only when pixels are wanted; a null pointer means frame 0.
    const int32_t frame = readPixels && frameIndex != nullptr ? *frameIndex : 0;
    const int32_t option1 = 1, option2 = 0;
    SOPClass::Enum sopClass = SOPClass::Unknown;
    if (!adapter->Fill(m_DataSet, rows, &flags, &frame, &option1, &option2, &sopClass))
        return false;
    // SetRows is virtual, so a derived class can add its own conditions to every load.
    return SetRows(rows);
}

bool SimplePatientDataSetHelper::GetPixelSpacing(PixelSpacingDataType& spacing) const {
    // Emptied before the first test, so the caller does not keep an old spacing when the answer is
    // false.
    spacing.Clear();
    if (!m_Loaded || !m_Instance->IsOfCategory(DataRowCategory::Image))
        return false;
    switch (m_Instance->GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
        // Equipment of another class leaves the spacing empty, yet the answer is true: for DX and
        // IO images the caller has to test the spacing itself.
        if (const auto* dx = dynamic_cast<const DxEquipmentDataRow*>(m_Equipment))
            spacing = dx->m_ImagerPixelSpacing;
        return true;
    case DataRowType::CtImage:
        spacing = static_cast<const CtImageDataRow*>(m_Instance)->m_PixelSpacing;
        return true;
    case DataRowType::CrImage:
        spacing = static_cast<const CrImageDataRow*>(m_Instance)->m_PixelSpacing;
        return true;
    case DataRowType::XRay3DCraniofacialImage: {
        auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(m_Instance);
        spacing = volume->m_SharedFunctionalGroupsSequence.Item().m_PixelMeasures.Item().m_PixelSpacing;
        return true;
    }
    default:
        return false;
    }
}

} // namespace Orvane::DataModule::DataAdapterModule
