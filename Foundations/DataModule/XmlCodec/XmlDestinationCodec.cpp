/*
 * Writes and reads the settings of two kinds of transfer destination as XML elements. One field
 * list per kind pairs each key with a member of the record, and both directions walk that same
 * list, so a field added there is written and read alike. The four public functions only choose
 * the list and the element id; the two templates do the shared work around WriteFields and
 * ReadFields.
 */
#include "XmlCodec/XmlDestinationCodec.h"

#include "XmlCodec/XmlFieldCodec.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

using K = XmlKey::Enum;
using E = XmlElementId::Enum;

namespace {
// The fields of each destination, in the order they are written. The run-time flag of a DICOM
// server is no part of it.
const auto kDicomServerFields = [](auto& server, auto&& field) {
    // The record's type is deduced, so this one list serves a const server when writing and a
    // mutable one when reading. The default form leaves the element's kind to the member's own
    // type: a text becomes "string", the port "number", a flag "boolean".
    field(K::DicomServerGuid, server.Guid, FieldForm());
    field(K::DicomServerUserName, server.UserName, FieldForm());
    field(K::DicomServerDescription, server.Description, FieldForm());
    field(K::DicomServerEnabled, server.Enabled, FieldForm());
    field(K::DicomServerCallingAeTitle, server.CallingAeTitle, FieldForm());
    field(K::DicomServerCalledAeTitle, server.CalledAeTitle, FieldForm());
    field(K::DicomServerCalledHostName, server.CalledHostName, FieldForm());
    field(K::DicomServerCalledPortNumber, server.CalledPortNumber, FieldForm());
    field(K::DicomServerVerificationSupported, server.VerificationSupported, FieldForm());
    field(K::DicomServerVerificationRequired, server.VerificationRequired, FieldForm());
    field(K::DicomServerModalityWorklistSupported, server.ModalityWorklistSupported, FieldForm());
    field(K::DicomServerQueryRetrieveSupported, server.QueryRetrieveSupported, FieldForm());
    field(K::DicomServerStorageSupported, server.StorageSupported, FieldForm());
    field(K::DicomServerInDistributionList, server.InDistributionList, FieldForm());
    field(K::DicomServerXRay3DSupported, server.XRay3DSupported, FieldForm());
    field(K::DicomServerVerboseTracing, server.VerboseTracing, FieldForm());
    field(K::DicomServerDebugTracing, server.DebugTracing, FieldForm());
    field(K::DicomServerConnectionTimeout, server.ConnectionTimeout, FieldForm());
    field(K::DicomServerResponseTimeout, server.ResponseTimeout, FieldForm());
};

const auto kFileRepositoryFields = [](auto& repository, auto&& field) {
    field(K::FileRepositoryGuid, repository.Guid, FieldForm());
    field(K::FileRepositoryUserName, repository.UserName, FieldForm());
    field(K::FileRepositoryDescription, repository.Description, FieldForm());
    field(K::FileRepositoryEnabled, repository.Enabled, FieldForm());
    field(K::FileRepositoryLocation, repository.Location, FieldForm());
    field(K::FileRepositoryInDistributionList, repository.InDistributionList, FieldForm());
    field(K::FileRepositoryXRay3DSupported, repository.XRay3DSupported, FieldForm());
};

// Makes the destination's element, links it, then fills it. When WriteFields fails, the element
// stays in the parent with whatever was written so far, so a caller that gets false must not take
// the parent for unchanged.
template <typename Record, typename Fields>
bool WriteDestination(const Record& record, int32_t elementId, IXmlElement& parent, Fields fields) {
    IXmlElement* element = parent.CreateElement(GetXmlElementName(elementId));
    if (element == nullptr) {
        return false;
    }
    // The version is set here on writing; ReadDestination does not look at it.
    element->SetAttribute(GetXmlAttributeName(XmlAttributeId::Version), "1.0");
    // The element is linked before its fields are written. The pointer stays usable afterwards,
    // since CreateElement's wrapper is kept by the parent's wrapper, not by the caller.
    parent.AddElement(element);
    return WriteFields(record, *element, fields);
}

template <typename Record, typename Fields>
bool ReadDestination(IXmlElement& element, int32_t elementId, Record& record, Fields fields) {
    // Clearing comes first because only fields with a matching child are set afterwards. Without
    // it, a record used for two reads would keep a host name from the first element that the
    // second does not mention.
    record.Clear();
    return ReadFields(element, elementId, record, fields);
}
} // namespace

bool WriteDicomServerToXml(const DicomServerDataType& server, IXmlElement& parent) {
    return WriteDestination(server, E::DicomServer, parent, kDicomServerFields);
}

bool WriteFileRepositoryToXml(const FileRepositoryDataType& repository, IXmlElement& parent) {
    return WriteDestination(repository, E::FileRepository, parent, kFileRepositoryFields);
}

bool ReadDicomServerFromXml(IXmlElement& element, DicomServerDataType& server) {
    return ReadDestination(element, E::DicomServer, server, kDicomServerFields);
}

bool ReadFileRepositoryFromXml(IXmlElement& element, FileRepositoryDataType& repository) {
    return ReadDestination(element, E::FileRepository, repository, kFileRepositoryFields);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
