// Byte payloads of the own element codec: pixel frames read one at a time from the file an element
// was read from, look-up table data, documents and the private byte blocks.
#include "DicomCodec/VantelDataElementCodec.h"

#include "Common/DecodeTarget.h"
#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/DicomItemReader.h"
#include "DicomCodec/VantelDataElement.h"
#include "DicomCodec/CodecListRules.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

// A zeroed block, so that whatever a short read leaves unfilled reads as zero.
std::uint8_t* NewBlock(std::int64_t size) {
    if (size <= 0 || size > INT32_MAX)
        return nullptr;
    return new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)];
}

std::uint8_t* NewZeroedBlock(std::int64_t size) {
    std::uint8_t* block = NewBlock(size);
    if (block)
        std::memset(block, 0, static_cast<std::size_t>(size));
    return block;
}

PointerDataType TakeBlock(std::uint8_t* block, std::int64_t size, bool whole, bool words) {
    PointerDataType value;
    value.Set(block, static_cast<std::int32_t>(size));
    value.SetPresent(whole);
    value.SetFromOW(words);
    return value;
}

} // namespace

PointerDataType VantelDataElementCodec::WholeCopy(bool wordFlagFromVR) const {
    ValueBytes value;
    if (!ReadValue(value))
        return PointerDataType();
    const auto count = static_cast<std::int64_t>(value.count);
    std::uint8_t* block = NewZeroedBlock(count);
    if (!block)
        return PointerDataType();
    std::memcpy(block, value.data, value.count);
    return TakeBlock(block, count, true, wordFlagFromVR && GetVR() == VR::OW);
}

PointerDataType VantelDataElementCodec::ReadFrame() const {
    m_LastFrameShortfall = 0;
    const DicomDataSetElement* holder = GetHolder();
    IDataStream* stream = m_Vantel ? m_Vantel->GetInputStream() : nullptr;
    if (!holder || !stream || holder->ValuePosition < 0 || m_Vantel->FrameIndex < 0)
        return PointerDataType();
    std::int64_t position = holder->ValuePosition;
    std::int64_t count = m_Vantel->FrameLength;
    if (!stream->Seek(position))
        return PointerDataType();

    if (holder->IsUndefinedLength()) {
        // Item 0 is the basic offset table, item k + 1 holds frame k: one fragment per frame. The
        // items are walked once, on from the last one found, and their places kept.
        std::vector<DicomDataSetElement::ItemPlace>& places = holder->ItemPlaces();
        const std::size_t wanted = std::size_t(m_Vantel->FrameIndex) + 2;
        if (places.size() < wanted) {
            const std::int64_t next = places.empty() ? position : places.back().valueOffset + places.back().length;
            DicomItemReaderFactory makeReader = m_Vantel->GetItemReaderFactory();
            std::unique_ptr<DicomItemReader> items =
                makeReader && stream->Seek(next) ? makeReader(*stream) : nullptr;
            if (!items)
                return PointerDataType();
            while (places.size() < wanted) {
                std::int64_t offset = 0;
                std::uint32_t length = 0;
                if (items->ReadItem(offset, length) != DicomItemReader::ItemRead)
                    return PointerDataType();
                places.push_back({offset, length});
            }
        }
        position = places[wanted - 1].valueOffset;
        count = places[wanted - 1].length;
    } else {
        // The value's length was checked against the file when it was read; a frame larger than the
        // whole value, or one starting past its end, is a caller's lie and allocates nothing.
        const std::int64_t start = std::int64_t(m_Vantel->FrameIndex) * count;
        if (count > std::int64_t(holder->Length) || start >= std::int64_t(holder->Length))
            return PointerDataType();
        position += start;
    }

    // Zeroed only where the file falls short: the read writes the rest, and a volume's frames are too
    // many to write twice. A native frame goes straight into the memory a reader of this thread holds
    // out for a frame of its size (its slice of a volume), which the frame's conversions then change
    // in place; a compressed one, the stream its decoder reads, into the reader's block for streams.
    std::uint8_t* target = nullptr;
    if (count > 0 && count <= INT32_MAX)
        target = holder->IsUndefinedLength() ? DecodeTarget::TakeStreamBytes(count) : DecodeTarget::Take(count);
    std::uint8_t* block = target ? target : NewBlock(count);
    if (!block)
        return PointerDataType();
    std::int64_t got = 0;
    if (stream->Seek(position)) {
        got = count;
        if (!stream->Read(block, got))
            got = std::clamp<std::int64_t>(got, 0, count);
    }
    m_LastFrameShortfall = count - got;
    std::memset(block + got, 0, static_cast<std::size_t>(count - got));
    // Values are held little endian; the words of a big-endian file are turned here, as the
    // stream turns every value it loads.
    if (m_Vantel->IsInputBigEndian() && GetVR() == VR::OW) {
        for (std::int64_t at = 0; at + 1 < count; at += 2)
            std::swap(block[at], block[at + 1]);
    }
    PointerDataType frame = TakeBlock(block, count, false, GetVR() == VR::OW);
    if (target)
        frame.SetOwnership(false);
    return frame;
}

PointerDataType VantelDataElementCodec::ReadPayload(CodecListRules::Payload payload) const {
    switch (payload) {
    case CodecListRules::Payload::LookupTable:
        return WholeCopy(true);
    case CodecListRules::Payload::PixelData:
        return ReadFrame();
    default:
        return WholeCopy(false);
    }
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::Frame& frame) {
    DicomDataSetElement* holder = GetHolder();
    FrameContainerDataType* frames = holder ? holder->GetFrameContainer() : nullptr;
    if (GetId() != DicomAttributeId::PixelData || !frames)
        return *this;
    const std::int64_t size = frame.GetDataSize();
    const std::int64_t even = size + (size & 1);
    const CoreDataType<bool>& encapsulated = frame.GetEncapsulated();
    if (!encapsulated.IsNull() && encapsulated.GetValue()) {
        holder->Fragment = true;
        holder->Length = DicomDataSetElement::UndefinedLength;
        SetVR(VR::OB);
    } else {
        const std::uint64_t length = std::uint64_t(holder->Length) + std::uint64_t(size);
        // A native value must stay below the undefined length; a frame that would pass it is left out.
        if (length + (length & 1) >= DicomDataSetElement::UndefinedLength)
            return *this;
        holder->Fragment = false;
        holder->Length = static_cast<std::uint32_t>(length + (length & 1));
        const NumberDataType<unsigned int>& bits = frame.GetBitsAllocated();
        SetVR(!bits.IsNull() && bits.GetValue() < 9 ? VR::OB : VR::OW);
    }
    m_Vantel->ValueLength = holder->Length;

    FrameContainerDataType::Frame* copy = frames->AddFrame(frame.GetNumber());
    if (!copy || size == 0)
        return *this;
    std::uint8_t* block = NewZeroedBlock(even);
    if (!block) {
        frames->RemoveFrame(frame.GetNumber());
        return *this;
    }
    frame.CopyPlanes(block, size);
    copy->SetPlane(block, static_cast<std::int32_t>(even), 0, true);
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
