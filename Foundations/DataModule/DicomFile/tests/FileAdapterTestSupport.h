#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StreamTestBytes.h"

#include "ScopedTempDir.h"

#include "DicomCodec/VantelDataElement.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"

namespace AdapterTest {

using namespace StreamTest;
using namespace Orvane::DataModule::DataAdapterModule;
using Id = DicomAttributeId;
using Kinds = std::vector<int>;

constexpr std::int32_t ForReading = DicomFileDataAdapter::OpenForReading;
constexpr std::int32_t ForWriting = DicomFileDataAdapter::OpenForWriting;
inline const std::string CtImage = "1.2.840.10008.5.1.4.1.1.2";
inline const std::string InstanceUid = "1.2.826.0.1.3680043.10.543.9.1";

// The group-0002 elements a written file needs, labelled with the transfer syntax.
inline void AddMeta(DicomFileDataAdapter& adapter, TransferSyntax::Enum syntax) {
    CodecValue::ByteList version;
    version[0].SetValue(0);
    version[1].SetValue(1);
    adapter.WriteElementValue(Id::FileMetaInformationVersion, version, nullptr);
    adapter.WriteElementValue(Id::MediaStorageSOPClassUID, UIDDataType(CtImage), nullptr);
    adapter.WriteElementValue(Id::MediaStorageSOPInstanceUID, UIDDataType(InstanceUid), nullptr);
    adapter.WriteElementValue(Id::TransferSyntaxUID, CodedStringDataType<TransferSyntax::Enum>(syntax),
                              nullptr);
}

// A new file written through the own back end: the meta information, then what `add` puts in.
inline bool WriteNewFile(const std::string& path, TransferSyntax::Enum syntax,
                         const std::function<void(DicomFileDataAdapter&)>& add) {
    VantelFileDataAdapter adapter(path);
    if (!adapter.Open(ForWriting, std::string()))
        return false;
    AddMeta(adapter, syntax);
    add(adapter);
    return adapter.Close(&syntax);
}

// The explicit little-endian header of a short-VR element with its value, padded to even length.
inline Bytes& Element(Bytes& bytes, std::uint32_t group, std::uint32_t element, const char* vr,
                      std::string value) {
    if (value.size() & 1)
        value.push_back(std::string(vr) == "UI" ? '\0' : ' ');
    return bytes.Short(group, element, vr, std::uint32_t(value.size())).Text(value);
}

inline std::string U16Bytes(std::uint16_t value) {
    return std::string{char(value & 0xFF), char(value >> 8)};
}

// The kinds a walk yields, from FirstElement to its end.
inline Kinds WalkKinds(DicomFileDataAdapter& adapter) {
    Kinds kinds;
    for (DicomDataElement* element = adapter.FirstElement(); element; element = adapter.NextElement())
        kinds.push_back(element->ElementKind);
    return kinds;
}

// The number of items of a top-level sequence of the file; -1 when it is absent.
inline int Items(const std::string& path, std::int32_t id) {
    VantelFileDataAdapter adapter(path);
    int items = -1;
    if (adapter.Open(ForReading, std::string())) {
        if (std::unique_ptr<DicomDataElement> sequence = adapter.FindRootElement(id))
            items = sequence->ItemCount;
    }
    adapter.Close(nullptr);
    return items;
}

} // namespace AdapterTest
