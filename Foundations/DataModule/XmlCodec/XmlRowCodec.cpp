#include "XmlCodec/XmlRowCodec.h"

#include "DataSet/ScEquipmentDataRow.h"
#include "XmlCodec/XmlFieldCodec.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

using K = XmlKey::Enum;
using E = XmlElementId::Enum;

bool WritePatientToXml(const PatientDataRow& row, IXmlElement& parent) {
    IXmlElement* element = AddRowElement(parent, E::Patient);
    if (element == nullptr || !WriteField(K::PatientName, row.m_PatientName, *element) ||
        !WriteField(K::PatientId, row.m_PatientID, *element) ||
        !WriteField(E::Date, K::PatientBirthDate, row.m_PatientBirthDate, *element) ||
        !WriteField(K::PatientSex, row.m_PatientSex, *element, Sex::ToDescription(row.m_PatientSex.GetValue()))) {
        return false;
    }
    // Index by index up to the count of stored entries: an entry past a gap is left out.
    const auto& others = row.m_OtherPatientIDs;
    for (unsigned int index = 0; index < others.Count(); ++index) {
        if (!WriteField(K::PatientOtherId, others.GetValue(index), *element)) {
            return false;
        }
    }
    return true;
}

bool ReadPatientFromXml(IXmlElement& element, PatientDataRow& row) {
    row.Clear();
    return ForEachKeyedChild(element, E::Patient, [&row](int32_t key, IXmlElement& child) {
        switch (key) {
        case K::PatientName:
            ReadField(child, row.m_PatientName);
            break;
        case K::PatientId:
            ReadField(child, row.m_PatientID);
            break;
        case K::PatientBirthDate:
            ReadField(child, row.m_PatientBirthDate);
            break;
        case K::PatientSex:
            ReadField(child, row.m_PatientSex);
            break;
        case K::PatientOtherId: {
            // The first free place: the IDs come back at 0, 1, 2 ... in document order.
            unsigned int index = 0;
            while (!row.m_OtherPatientIDs.GetValue(index).IsNull()) {
                ++index;
            }
            ReadField(child, row.m_OtherPatientIDs[index]);
            break;
        }
        default:
            break;
        }
        return true;
    });
}

bool WriteStudyToXml(const StudyDataRow& row, IXmlElement& parent) {
    IXmlElement* element = AddRowElement(parent, E::Study);
    return element != nullptr && WritePlainField(K::StudyUid, row.m_StudyInstanceUID, *element) &&
           WriteField(E::DateTime, K::StudyDate, row.m_StudyDateTime, *element) &&
           WriteField(K::StudyId, row.m_StudyID, *element) &&
           WriteField(K::StudyAccessionNumber, row.m_AccessionNumber, *element) &&
           WriteField(K::StudyDescription, row.m_StudyDescription, *element) &&
           WriteField(K::StudyPhysician, row.m_ReferringPhysicianName, *element);
}

bool ReadStudyFromXml(IXmlElement& element, StudyDataRow& row) {
    row.Clear();
    return ForEachKeyedChild(element, E::Study, [&row](int32_t key, IXmlElement& child) {
        switch (key) {
        case K::StudyUid:
            ReadPlainField(child, row.m_StudyInstanceUID);
            break;
        case K::StudyDate:
            ReadField(child, row.m_StudyDateTime);
            break;
        case K::StudyId:
            ReadField(child, row.m_StudyID);
            break;
        case K::StudyAccessionNumber:
            ReadField(child, row.m_AccessionNumber);
            break;
        case K::StudyDescription:
            ReadField(child, row.m_StudyDescription);
            break;
        case K::StudyPhysician:
            ReadField(child, row.m_ReferringPhysicianName);
            break;
        default:
            break;
        }
        return true;
    });
}

bool WriteSeriesToXml(const SeriesDataRow& row, IXmlElement& parent) {
    IXmlElement* element = AddRowElement(parent, E::Series);
    return element != nullptr &&
           WriteField(K::SeriesModality, row.m_Modality, *element, Modality::ToName(row.m_Modality.GetValue())) &&
           WritePlainField(K::SeriesUid, row.m_SeriesInstanceUID, *element) &&
           WriteField(K::SeriesNumber, row.m_SeriesNumber, *element) &&
           WriteField(E::DateTime, K::SeriesDate, row.m_SeriesDateTime, *element) &&
           WriteField(K::SeriesDescription, row.m_SeriesDescription, *element);
}

bool ReadSeriesFromXml(IXmlElement& element, SeriesDataRow& row) {
    row.Clear();
    return ForEachKeyedChild(element, E::Series, [&row](int32_t key, IXmlElement& child) {
        switch (key) {
        case K::SeriesModality:
            ReadField(child, row.m_Modality);
            break;
        case K::SeriesUid:
            ReadPlainField(child, row.m_SeriesInstanceUID);
            break;
        case K::SeriesNumber:
            ReadField(child, row.m_SeriesNumber);
            break;
        case K::SeriesDate:
            ReadField(child, row.m_SeriesDateTime);
            break;
        case K::SeriesDescription:
            ReadField(child, row.m_SeriesDescription);
            break;
        default:
            break;
        }
        return true;
    });
}

bool WriteEquipmentToXml(const EquipmentDataRow& row, IXmlElement& parent) {
    IXmlElement* element = AddRowElement(parent, E::Equipment);
    if (element == nullptr || !WriteField(K::EquipmentManufacturer, row.m_Manufacturer, *element) ||
        !WriteField(K::EquipmentInstitutionName, row.m_InstitutionName, *element) ||
        !WriteField(K::EquipmentInstitutionAddress, row.m_InstitutionAddress, *element) ||
        !WriteField(K::EquipmentStationName, row.m_StationName, *element) ||
        !WriteField(K::EquipmentDepartmentName, row.m_InstitutionalDepartmentName, *element) ||
        !WriteField(K::EquipmentModelName, row.m_ManufacturerModelName, *element) ||
        !WriteField(K::EquipmentDeviceSerialNumber, row.m_DeviceSerialNumber, *element) ||
        !WriteField(K::EquipmentSoftwareVersions, row.m_SoftwareVersions, *element)) {
        return false;
    }
    // The encapsulated-PDF equipment derives from the SC equipment but has no capture device.
    if (row.GetRowType() != DataRowType::ScEquipment) {
        return true;
    }
    const auto& sc = static_cast<const ScEquipmentDataRow&>(row);
    return WriteField(K::EquipmentScDeviceId, sc.m_SecondaryCaptureDeviceID, *element) &&
           WriteField(K::EquipmentScDeviceManufacturer, sc.m_SecondaryCaptureDeviceManufacturer, *element) &&
           WriteField(K::EquipmentScDeviceModelName, sc.m_SecondaryCaptureDeviceManufacturerModelName, *element) &&
           WriteField(K::EquipmentScDeviceSoftwareVersions, sc.m_SecondaryCaptureDeviceSoftwareVersions, *element);
}

bool ReadEquipmentFromXml(IXmlElement& element, EquipmentDataRow& row) {
    row.Clear();
    auto* sc = row.GetRowType() == DataRowType::ScEquipment ? static_cast<ScEquipmentDataRow*>(&row) : nullptr;
    return ForEachKeyedChild(element, E::Equipment, [&row, sc](int32_t key, IXmlElement& child) {
        switch (key) {
        case K::EquipmentManufacturer:
            ReadField(child, row.m_Manufacturer);
            break;
        case K::EquipmentInstitutionName:
            ReadField(child, row.m_InstitutionName);
            break;
        case K::EquipmentInstitutionAddress:
            ReadField(child, row.m_InstitutionAddress);
            break;
        case K::EquipmentStationName:
            ReadField(child, row.m_StationName);
            break;
        case K::EquipmentDepartmentName:
            ReadField(child, row.m_InstitutionalDepartmentName);
            break;
        case K::EquipmentModelName:
            ReadField(child, row.m_ManufacturerModelName);
            break;
        case K::EquipmentDeviceSerialNumber:
            ReadField(child, row.m_DeviceSerialNumber);
            break;
        case K::EquipmentSoftwareVersions:
            ReadField(child, row.m_SoftwareVersions);
            break;
        case K::EquipmentScDeviceId:
            if (sc != nullptr) {
                ReadField(child, sc->m_SecondaryCaptureDeviceID);
            }
            break;
        case K::EquipmentScDeviceManufacturer:
            if (sc != nullptr) {
                ReadField(child, sc->m_SecondaryCaptureDeviceManufacturer);
            }
            break;
        case K::EquipmentScDeviceModelName:
            if (sc != nullptr) {
                ReadField(child, sc->m_SecondaryCaptureDeviceManufacturerModelName);
            }
            break;
        case K::EquipmentScDeviceSoftwareVersions:
            if (sc != nullptr) {
                ReadField(child, sc->m_SecondaryCaptureDeviceSoftwareVersions);
            }
            break;
        default:
            break;
        }
        return true;
    });
}

bool WriteTransferToXml(const TransferDataRow& row, IXmlElement& parent) {
    IXmlElement* element = AddRowElement(parent, E::Transfer);
    return element != nullptr && WritePlainField(K::TransferGuid, row.Guid, *element) &&
           WriteField(K::TransferUserId, row.UserID, *element) &&
           WriteField(K::TransferHostName, row.HostName, *element) &&
           WriteField(K::TransferDescription, row.Description, *element) &&
           WriteField(E::DateTime, K::TransferSubmissionDate, row.SubmissionDate, *element) &&
           WriteField(K::TransferStatus, row.Status, *element) &&
           WriteField(K::TransferCode, row.Code, *element, std::string(), E::String) &&
           WriteField(K::TransferMessage, row.Message, *element) &&
           WriteField(E::DateTime, K::TransferLastAttemptDate, row.LastAttemptDate, *element) &&
           WriteField(K::TransferCount, row.Count, *element) && WriteField(K::TransferSuccess, row.Success, *element) &&
           WriteField(K::TransferWarning, row.Warning, *element) && WriteField(K::TransferError, row.Error, *element);
}

bool ReadTransferFromXml(IXmlElement& element, TransferDataRow& row) {
    row.Clear();
    return ForEachKeyedChild(element, E::Transfer, [&row](int32_t key, IXmlElement& child) {
        switch (key) {
        case K::TransferGuid:
            ReadPlainField(child, row.Guid);
            break;
        case K::TransferUserId:
            ReadField(child, row.UserID);
            break;
        case K::TransferHostName:
            ReadField(child, row.HostName);
            break;
        case K::TransferDescription:
            ReadField(child, row.Description);
            break;
        case K::TransferSubmissionDate:
            ReadField(child, row.SubmissionDate);
            break;
        case K::TransferStatus:
            ReadField(child, row.Status);
            break;
        case K::TransferCode:
            ReadField(child, row.Code);
            break;
        case K::TransferMessage:
            ReadField(child, row.Message);
            break;
        case K::TransferLastAttemptDate:
            ReadField(child, row.LastAttemptDate);
            break;
        case K::TransferCount:
            ReadField(child, row.Count);
            break;
        case K::TransferSuccess:
            ReadField(child, row.Success);
            break;
        case K::TransferWarning:
            ReadField(child, row.Warning);
            break;
        case K::TransferError:
            ReadField(child, row.Error);
            break;
        default:
            break;
        }
        return true;
    });
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
