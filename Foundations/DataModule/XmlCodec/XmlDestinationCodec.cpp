#include "XmlCodec/XmlDestinationCodec.h"

#include "Common/TextHelpers.h"
#include "XmlCodec/XmlFieldCodec.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

using K = XmlKey::Enum;
using E = XmlElementId::Enum;

namespace {
// The fields of each destination in the order they are written; Record may be const.
template <typename Record, typename Visit> void VisitFields(Record& server, Visit visit, const DicomServerDataType*) {
    visit(K::DicomServerGuid, server.Guid);
    visit(K::DicomServerUserName, server.UserName);
    visit(K::DicomServerDescription, server.Description);
    visit(K::DicomServerEnabled, server.Enabled);
    visit(K::DicomServerCallingAeTitle, server.CallingAeTitle);
    visit(K::DicomServerCalledAeTitle, server.CalledAeTitle);
    visit(K::DicomServerCalledHostName, server.CalledHostName);
    visit(K::DicomServerCalledPortNumber, server.CalledPortNumber);
    visit(K::DicomServerVerificationSupported, server.VerificationSupported);
    visit(K::DicomServerVerificationRequired, server.VerificationRequired);
    visit(K::DicomServerModalityWorklistSupported, server.ModalityWorklistSupported);
    visit(K::DicomServerQueryRetrieveSupported, server.QueryRetrieveSupported);
    visit(K::DicomServerStorageSupported, server.StorageSupported);
    visit(K::DicomServerInDistributionList, server.InDistributionList);
    visit(K::DicomServerXRay3DSupported, server.XRay3DSupported);
    visit(K::DicomServerVerboseTracing, server.VerboseTracing);
    visit(K::DicomServerDebugTracing, server.DebugTracing);
    visit(K::DicomServerConnectionTimeout, server.ConnectionTimeout);
    visit(K::DicomServerResponseTimeout, server.ResponseTimeout);
}

template <typename Record, typename Visit>
void VisitFields(Record& repository, Visit visit, const FileRepositoryDataType*) {
    visit(K::FileRepositoryGuid, repository.Guid);
    visit(K::FileRepositoryUserName, repository.UserName);
    visit(K::FileRepositoryDescription, repository.Description);
    visit(K::FileRepositoryEnabled, repository.Enabled);
    visit(K::FileRepositoryLocation, repository.Location);
    visit(K::FileRepositoryInDistributionList, repository.InDistributionList);
    visit(K::FileRepositoryXRay3DSupported, repository.XRay3DSupported);
}

bool WriteSetting(int32_t key, const StringDataType& field, IXmlElement& parent) {
    return WritePlainField(key, field, parent);
}
bool WriteSetting(int32_t key, const WStringDataType& field, IXmlElement& parent) {
    return WriteField(key, field, parent);
}
bool WriteSetting(int32_t key, const NumberDataType<int>& field, IXmlElement& parent) {
    return WriteField(key, field, parent);
}
bool WriteSetting(int32_t key, const BooleanDataType& field, IXmlElement& parent) {
    return field.IsNull() || WriteXmlValueElement(E::Boolean, key, ToLower(field.ToString()), parent);
}

void ReadSetting(const IXmlElement& child, StringDataType& field) {
    ReadPlainField(child, field);
}
void ReadSetting(const IXmlElement& child, WStringDataType& field) {
    ReadField(child, field);
}
void ReadSetting(const IXmlElement& child, NumberDataType<int>& field) {
    ReadField(child, field);
}
void ReadSetting(const IXmlElement& child, BooleanDataType& field) {
    field.FromString(ReadValue(child));
}

template <typename Record> bool WriteDestination(const Record& record, int32_t elementId, IXmlElement& parent) {
    IXmlElement* element = parent.CreateElement(GetXmlElementName(elementId));
    if (element == nullptr) {
        return false;
    }
    element->SetAttribute(GetXmlAttributeName(XmlAttributeId::Version), "1.0");
    parent.AddElement(element);
    bool written = true;
    VisitFields(record, [&written, element](int32_t key, const auto& field) {
        written = written && WriteSetting(key, field, *element);
    }, &record);
    return written;
}

template <typename Record> bool ReadDestination(IXmlElement& element, int32_t elementId, Record& record) {
    record.Clear();
    return ForEachKeyedChild(element, elementId, [&record](int32_t key, IXmlElement& child) {
        VisitFields(record, [key, &child](int32_t fieldKey, auto& field) {
            if (fieldKey == key) {
                ReadSetting(child, field);
            }
        }, &record);
        return true;
    });
}
} // namespace

bool WriteDicomServerToXml(const DicomServerDataType& server, IXmlElement& parent) {
    return WriteDestination(server, E::DicomServer, parent);
}

bool WriteFileRepositoryToXml(const FileRepositoryDataType& repository, IXmlElement& parent) {
    return WriteDestination(repository, E::FileRepository, parent);
}

bool ReadDicomServerFromXml(IXmlElement& element, DicomServerDataType& server) {
    return ReadDestination(element, E::DicomServer, server);
}

bool ReadFileRepositoryFromXml(IXmlElement& element, FileRepositoryDataType& repository) {
    return ReadDestination(element, E::FileRepository, repository);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
