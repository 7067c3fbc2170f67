/*
 * Completes the rows of an instance before they are written, giving missing values a default or an
 * empty entry and bringing the file meta information into line with the instance. Each Check
 * method takes one row and passes its attributes through the shared templates of the header, which
 * repair the value in place and report through AddError to the list installed by the constructor.
 * The templates ignore what AddError answers, so a repair is made even when it cannot be recorded.
 * Within CheckInstance the order of calls matters, because values filled first serve as references
 * for later ones.
 */
#include "DicomFile/DicomFileDataController.h"

#include <memory>

#include "DataSet/DataErrorKind.h"
#include "DataSet/DataErrorSeverity.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomFile/DicomDataControllerError.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/DicomDictionary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

UIDDataType DicomFileDataController::NewUID(std::int32_t type) {
    UIDDataType uid(type, std::string());
    uid.GenerateDefault(type);
    uid.UseDefault();
    return uid;
}

DicomFileDataController::DicomFileDataController() {
    SetErrors(std::make_unique<DicomDataControllerErrors>());
}

DicomFileDataController::~DicomFileDataController() = default;

// Null both when no list is installed and when the installed one is of another type, since
// dynamic_cast then yields null.
DicomDataControllerErrors* DicomFileDataController::GetControllerErrors() const {
    return dynamic_cast<DicomDataControllerErrors*>(GetErrors());
}

bool DicomFileDataController::AddError(const std::int32_t& severity, const std::int32_t& kind,
                                       const std::int32_t& attribute, const std::string& text) {
    DicomDataControllerErrors* errors = GetControllerErrors();
    return errors != nullptr && errors->Add(severity, kind, attribute, text);
}

// Goes through the virtual four-argument overload, so a subclass that overrides that one also
// receives the errors of the shared checks.
bool DicomFileDataController::AddError(std::int32_t kind, std::int32_t attribute, const std::string& text) {
    return AddError(std::int32_t(DataErrorSeverity::Error), kind, attribute, text);
}

std::string DicomFileDataController::WithinSequenceText(std::int32_t sequence) {
    const std::string keyword = DicomDictionary::Keyword(sequence);
    return "(within " + DicomDataControllerError::TagText(sequence) + " " + keyword + ")";
}

bool DicomFileDataController::CheckInstance(InstanceDataRow& row) {
    DicomFileMetaInformationDataType& meta = row.m_FileMetaInformation;
    CheckPresent(row.m_SOPClassUID, Id::SOPClassUID);
    CheckEquals(meta.MediaStorageSOPClassUID, Id::MediaStorageSOPClassUID, row.m_SOPClassUID, false);
    // Must run before the next check: a UID generated here is the reference that is then copied to
    // the meta information, so both name the same instance. The argument is built on each call, so
    // a UID is generated and dropped even when the row has one.
    CheckPresentOrDefault(row.m_SOPInstanceUID, Id::SOPInstanceUID, NewUID(UIDGenerator::SOPInstance), true);
    // With "1.2.3" in the meta information and "1.2.4" in the row, the error keeps the text
    // "1.2.3" and the meta value becomes "1.2.4".
    CheckEquals(meta.MediaStorageSOPInstanceUID, Id::MediaStorageSOPInstanceUID, row.m_SOPInstanceUID, true);
    CheckPresentOrDefault(meta.TransferSyntaxUID, Id::TransferSyntaxUID,
                          CodedStringDataType<TransferSyntax::Enum>(TransferSyntax::ExplicitVRLittleEndian), true);
    return true;
}

bool DicomFileDataController::CheckEquipment(EquipmentDataRow& row) {
    FillEmpty(row.m_Manufacturer);
    return true;
}

bool DicomFileDataController::CheckSeries(SeriesDataRow& row) {
    CheckPresent(row.m_Modality, Id::Modality);
    CheckPresentOrDefault(row.m_SeriesInstanceUID, Id::SeriesInstanceUID, NewUID(UIDGenerator::Series), true);
    FillEmpty(row.m_SeriesNumber);
    if (row.m_RelatedSeriesSequence.Count() > 0) {
        // The sequence is changed through its indices, taken beforehand. A missing reference stays
        // empty rather than getting a new UID, which would name no existing series.
        for (const unsigned int key : KeysOf(row.m_RelatedSeriesSequence)) {
            RelatedSeriesDataType& item = row.m_RelatedSeriesSequence[key];
            CheckPresentInItem(item.m_StudyInstanceUID, Id::StudyInstanceUID, Id::RelatedSeriesSequence);
            CheckPresentInItem(item.m_SeriesInstanceUID, Id::SeriesInstanceUID, Id::RelatedSeriesSequence);
        }
    }
    return true;
}

bool DicomFileDataController::CheckStudy(StudyDataRow& row) {
    CheckPresentOrDefault(row.m_StudyInstanceUID, Id::StudyInstanceUID, NewUID(UIDGenerator::Study), true);
    FillEmpty(row.m_StudyDateTime);
    FillEmpty(row.m_ReferringPhysicianName);
    FillEmpty(row.m_StudyID);
    FillEmpty(row.m_AccessionNumber);
    return true;
}

bool DicomFileDataController::CheckPatient(PatientDataRow& row) {
    FillEmpty(row.m_PatientName);
    FillEmpty(row.m_PatientID);
    FillEmpty(row.m_PatientBirthDate);
    CheckPresentOrDefault(row.m_PatientSex, Id::PatientsSex, CodedStringDataType<Sex::Enum>(Sex::Other), true);
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
