/*
 * Maps patient, study, series, equipment and transfer rows to XML elements and back. Each kind has
 * one field list, a generic lambda that hands every field with its key and form to a callback.
 * Writing and reading run the same list: WriteRow makes the row element and passes the list to
 * WriteFields, ReadRow clears the row and passes it to ReadFields. A field added to a list is
 * therefore both written and read, with no second place to keep in step.
 */
#include "XmlCodec/XmlRowCodec.h"

#include "DataSet/ScEquipmentDataRow.h"
#include "XmlCodec/XmlFieldCodec.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

using K = XmlKey::Enum;
using E = XmlElementId::Enum;

namespace {
// The fields of each row element, in the order they are written.
const auto kPatientFields = [](auto& row, auto&& field) {
    // The row parameter is deduced, so the same line sees a const row when writing and a
    // changeable one when reading.
    field(K::PatientName, row.m_PatientName, FieldForm());
    field(K::PatientId, row.m_PatientID, FieldForm());
    // The form names the Date element, the kind for which WriteXmlDateTimeElement writes year,
    // month and day but no time.
    field(K::PatientBirthDate, row.m_PatientBirthDate, FieldForm::As(E::Date));
    // The description is worked out before the callback runs. In writing it describes the value
    // being written; in reading it describes what the row held before this field was read, at
    // first the cleared value.
    field(K::PatientSex, row.m_PatientSex, Sex::ToDescription(row.m_PatientSex.GetValue()));
    field(K::PatientOtherId, row.m_OtherPatientIDs, FieldForm());
};

const auto kStudyFields = [](auto& row, auto&& field) {
    field(K::StudyUid, row.m_StudyInstanceUID, FieldForm());
    // The key speaks of a date, but the field is the combined date and time, and no Date form is
    // asked for, unlike the birth date.
    field(K::StudyDate, row.m_StudyDateTime, FieldForm());
    field(K::StudyId, row.m_StudyID, FieldForm());
    field(K::StudyAccessionNumber, row.m_AccessionNumber, FieldForm());
    field(K::StudyDescription, row.m_StudyDescription, FieldForm());
    field(K::StudyPhysician, row.m_ReferringPhysicianName, FieldForm());
};

const auto kSeriesFields = [](auto& row, auto&& field) {
    // As with the patient's sex, the third argument is a text derived from the field's current
    // value, here the modality's name.
    field(K::SeriesModality, row.m_Modality, Modality::ToName(row.m_Modality.GetValue()));
    field(K::SeriesUid, row.m_SeriesInstanceUID, FieldForm());
    field(K::SeriesNumber, row.m_SeriesNumber, FieldForm());
    field(K::SeriesDate, row.m_SeriesDateTime, FieldForm());
    field(K::SeriesDescription, row.m_SeriesDescription, FieldForm());
};

const auto kEquipmentFields = [](auto& row, auto&& field) {
    field(K::EquipmentManufacturer, row.m_Manufacturer, FieldForm());
    field(K::EquipmentInstitutionName, row.m_InstitutionName, FieldForm());
    field(K::EquipmentInstitutionAddress, row.m_InstitutionAddress, FieldForm());
    field(K::EquipmentStationName, row.m_StationName, FieldForm());
    field(K::EquipmentDepartmentName, row.m_InstitutionalDepartmentName, FieldForm());
    field(K::EquipmentModelName, row.m_ManufacturerModelName, FieldForm());
    field(K::EquipmentDeviceSerialNumber, row.m_DeviceSerialNumber, FieldForm());
    field(K::EquipmentSoftwareVersions, row.m_SoftwareVersions, FieldForm());
    // The encapsulated-PDF equipment derives from the SC equipment but has no capture device.
    if (row.GetRowType() == DataRowType::ScEquipment) {
        // The row arrives as its base class, so the device fields can be reached only through this
        // cast, and only after the type test above. In reading, too, the row's type decides and
        // not the element: device keys met while filling another equipment row match no field and
        // are skipped.
        auto& sc = RowAs<ScEquipmentDataRow>(row);
        field(K::EquipmentScDeviceId, sc.m_SecondaryCaptureDeviceID, FieldForm());
        field(K::EquipmentScDeviceManufacturer, sc.m_SecondaryCaptureDeviceManufacturer, FieldForm());
        field(K::EquipmentScDeviceModelName, sc.m_SecondaryCaptureDeviceManufacturerModelName, FieldForm());
        field(K::EquipmentScDeviceSoftwareVersions, sc.m_SecondaryCaptureDeviceSoftwareVersions, FieldForm());
    }
};

const auto kTransferFields = [](auto& row, auto&& field) {
    field(K::TransferGuid, row.Guid, FieldForm());
    field(K::TransferUserId, row.UserID, FieldForm());
    field(K::TransferHostName, row.HostName, FieldForm());
    field(K::TransferDescription, row.Description, FieldForm());
    field(K::TransferSubmissionDate, row.SubmissionDate, FieldForm());
    field(K::TransferStatus, row.Status, FieldForm());
    // The code is given the String element explicitly, where its neighbours leave the choice to
    // the default form.
    field(K::TransferCode, row.Code, FieldForm::As(E::String));
    field(K::TransferMessage, row.Message, FieldForm());
    field(K::TransferLastAttemptDate, row.LastAttemptDate, FieldForm());
    field(K::TransferCount, row.Count, FieldForm());
    field(K::TransferSuccess, row.Success, FieldForm());
    field(K::TransferWarning, row.Warning, FieldForm());
    field(K::TransferError, row.Error, FieldForm());
};

// The row element is made first because the fields are written into it; when it cannot be made, no
// field is tried.
template <typename Row, typename Fields> bool WriteRow(const Row& row, int32_t element, IXmlElement& parent, Fields fields) {
    IXmlElement* rowElement = AddRowElement(parent, element);
    return rowElement != nullptr && WriteFields(row, *rowElement, fields);
}

// Clearing first matters when a row is reused: a field with no child in the element would
// otherwise keep the value of the row read before.
template <typename Row, typename Fields> bool ReadRow(IXmlElement& element, int32_t elementId, Row& row, Fields fields) {
    row.Clear();
    return ReadFields(element, elementId, row, fields);
}
} // namespace

// The writer and the reader of a kind must name the same element and the same field list, here
// E::Patient and kPatientFields; if the two differed, a written row would not read back whole.
bool WritePatientToXml(const PatientDataRow& row, IXmlElement& parent) {
    return WriteRow(row, E::Patient, parent, kPatientFields);
}

bool ReadPatientFromXml(IXmlElement& element, PatientDataRow& row) {
    return ReadRow(element, E::Patient, row, kPatientFields);
}

bool WriteStudyToXml(const StudyDataRow& row, IXmlElement& parent) {
    return WriteRow(row, E::Study, parent, kStudyFields);
}

bool ReadStudyFromXml(IXmlElement& element, StudyDataRow& row) {
    return ReadRow(element, E::Study, row, kStudyFields);
}

bool WriteSeriesToXml(const SeriesDataRow& row, IXmlElement& parent) {
    return WriteRow(row, E::Series, parent, kSeriesFields);
}

bool ReadSeriesFromXml(IXmlElement& element, SeriesDataRow& row) {
    return ReadRow(element, E::Series, row, kSeriesFields);
}

bool WriteEquipmentToXml(const EquipmentDataRow& row, IXmlElement& parent) {
    return WriteRow(row, E::Equipment, parent, kEquipmentFields);
}

// An SC equipment row is passed here as its base class too; the field list finds its device by the
// row type, so callers need no separate reader.
bool ReadEquipmentFromXml(IXmlElement& element, EquipmentDataRow& row) {
    return ReadRow(element, E::Equipment, row, kEquipmentFields);
}

bool WriteTransferToXml(const TransferDataRow& row, IXmlElement& parent) {
    return WriteRow(row, E::Transfer, parent, kTransferFields);
}

bool ReadTransferFromXml(IXmlElement& element, TransferDataRow& row) {
    return ReadRow(element, E::Transfer, row, kTransferFields);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
