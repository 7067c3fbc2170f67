// Byte payloads of the access library's element codec: pixel frames (native ones through the
// library, encapsulated ones read from the file where the library says they are), look-up table
// data, documents and the private byte blocks.
#include "EtiamCodec/EtiamDataElementCodec.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "DicomCodec/CodecListRules.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "FileUtils/FileUtilsUTF8.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

PointerDataType HandOver(std::unique_ptr<std::uint8_t[]> block, std::uint32_t size, bool present,
                         bool words) {
    PointerDataType value;
    value.Set(block.release(), static_cast<std::int32_t>(size));
    value.SetPresent(present);
    value.SetFromOW(words);
    return value;
}

std::unique_ptr<std::uint8_t[]> NewBlock(std::uint32_t size) {
    if (size == 0 || size > std::uint32_t(INT32_MAX))
        return nullptr;
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]);
}

// The `size` bytes at the offset of the file in a new block, read whole or not at all. A damaged file
// may state a fragment far longer than itself: nothing is reserved for bytes the file does not hold.
std::unique_ptr<std::uint8_t[]> ReadFromFile(const std::string& path, std::int64_t offset,
                                             std::uint32_t size) {
    if (offset < 0)
        return nullptr;
    FILE* file = FileUtilsUTF8::OpenFile(path, "rb");
    if (file == nullptr)
        return nullptr;
    std::unique_ptr<std::uint8_t[]> block;
    const off_t end = fseeko(file, 0, SEEK_END) == 0 ? ftello(file) : -1;
    if (end >= 0 && std::uint64_t(offset) + size <= std::uint64_t(end) &&
        fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0) {
        block = NewBlock(size);
        if (block && std::fread(block.get(), 1, size, file) != size)
            block.reset();
    }
    std::fclose(file);
    return block;
}

} // namespace

PointerDataType EtiamDataElementCodec::ReadBlock(bool present, bool wordFlagFromVR) const {
    if (!m_Etiam || m_Etiam->GetNode() == nullptr)
        return PointerDataType();
    const DcmAcc32Functions& library = DcmAcc32();
    const std::uint32_t length = library.dcAccGetLength(m_Etiam->GetNode());
    std::unique_ptr<std::uint8_t[]> block = length != 0xFFFFFFFFu ? NewBlock(length) : nullptr;
    if (!block || library.dcAccGetValue(m_Etiam->GetNode(), block.get()) != 1)
        return PointerDataType();
    return HandOver(std::move(block), length, present, wordFlagFromVR && GetVR() == VR::OW);
}

PointerDataType EtiamDataElementCodec::ReadPixelFrame() const {
    if (!m_Etiam || m_Etiam->GetNode() == nullptr || m_Etiam->FrameIndex < 0)
        return PointerDataType();
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode node = m_Etiam->GetNode();
    if (library.dcAccIsEncodedPixelData(node) == 1) {
        std::uint32_t size = 0;
        std::int64_t offset = 0;
        if (library.dcAccGetEncodedPixelInfo(node, m_Etiam->FrameIndex, &size, &offset) == 0)
            return PointerDataType();
        std::unique_ptr<std::uint8_t[]> block = ReadFromFile(m_Etiam->GetFilePath(), offset, size);
        if (!block)
            return PointerDataType();
        return HandOver(std::move(block), size, false, GetVR() == VR::OW);
    }
    if (m_Etiam->FrameLength <= 0)
        return PointerDataType();
    const auto size = static_cast<std::uint32_t>(m_Etiam->FrameLength);
    std::unique_ptr<std::uint8_t[]> block = NewBlock(size);
    if (!block || library.dcAccGetPixelData(node, m_Etiam->FrameIndex, size, block.get()) == 0)
        return PointerDataType();
    return HandOver(std::move(block), size, false, GetVR() == VR::OW);
}

PointerDataType EtiamDataElementCodec::ReadPayload(CodecListRules::Payload payload) const {
    switch (payload) {
    case CodecListRules::Payload::LookupTable:
        return ReadBlock(false, true);
    case CodecListRules::Payload::PixelData:
        return ReadPixelFrame();
    default:
        return ReadBlock(true, false);
    }
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::Frame& frame) {
    if (GetId() != DicomAttributeId::PixelData || !m_Etiam || m_Etiam->GetNode() == nullptr)
        return *this;
    const std::int64_t size = frame.GetDataSize();
    if (size < 0 || size >= std::int64_t(0xFFFFFFFFu))
        return *this;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    frame.CopyPlanes(reinterpret_cast<std::uint8_t*>(&bytes[0]), size);
    const DcmAcc32Functions& library = DcmAcc32();
    const CoreDataType<bool>& encapsulated = frame.GetEncapsulated();
    if (!encapsulated.IsNull() && encapsulated.GetValue()) {
        library.dcAccSetEncodedPixelData(m_Etiam->GetNode(), static_cast<std::int32_t>(frame.GetNumber()),
                                         static_cast<std::uint32_t>(size), bytes.data());
        return *this;
    }
    const NumberDataType<unsigned int>& bits = frame.GetBitsAllocated();
    WriteValueWithVR(bytes.data(), static_cast<std::uint32_t>(size),
                        !bits.IsNull() && bits.GetValue() > 8 ? VR::OW : VR::OB);
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
