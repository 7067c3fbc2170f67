/*
 * Reads and writes DICOM data sets element by element over the raw byte access of the stream, in
 * the byte order and VR form of the current syntax. Read resets the state, lets ReadHeader run,
 * then loops over ReadElement and hands each result to the callback, which builds whatever it
 * needs. Ends of defined-length sequences and items are kept on a stack and reported as if
 * delimitations had been read, so a handler sees one pattern of events. Write walks the data set
 * in tag order and descends into sequences, computing each length before the bytes it covers. The
 * first failure leaves its reason in the error text, and the calls above it return false.
 */
#include "DicomFile/DicomDataStream.h"

#include "Common/TextHelpers.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomDataSetSequenceElement.h"
#include "Dictionary/DicomDictionary.h"
#include "Dictionary/ValueRepresentation.h"

#include <cstring>
#include <vector>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

constexpr std::uint32_t ItemTag = 0xFFFEE000u;
constexpr std::uint32_t ItemDelimitationTag = 0xFFFEE00Du;
constexpr std::uint32_t SequenceDelimitationTag = 0xFFFEE0DDu;
constexpr std::uint32_t PixelDataTag = 0x7FE00010u;
// In writing this also serves as the bound that computed lengths are checked against, since the
// length field has 32 bits.
constexpr std::uint32_t Undefined = DicomDataSetElement::UndefinedLength;

// The mask drops the low byte of the group, so (6000,3000) and (6002,3000) both match.
bool IsOverlayData(const DicomDataSetElement& element) {
    return (element.Group & 0xFF00u) == 0x6000u && element.Element == 0x3000u;
}

// VRs of the current standard that the table does not hold but whose explicit header is the long
// one; read with a 16-bit length they would misplace every element after them.
bool IsLongVRText(const char* text) {
    static const char* const longVRs[] = {"UC", "UR", "OD", "OL", "OV", "SV", "UV"};
    for (const char* vr : longVRs) {
        if (text[0] == vr[0] && text[1] == vr[1])
            return true;
    }
    return false;
}

std::string Offset(std::int64_t offset) {
    return std::to_string(offset);
}

} // namespace

// A handler that does not override this refuses the first element, which ends the read with an
// error.
bool DicomDataStream::CallbackHandler::OnElement(DicomDataSetElement&, DicomDataStream&) {
    return false;
}

DicomDataStream::DicomDataStream() = default;

DicomDataStream::~DicomDataStream() = default;

bool DicomDataStream::Fail(const std::string& reason) {
    // Only the first reason is kept: it comes from the innermost failure, and callers further up
    // may add a vaguer one. The constant false result lets callers write return Fail(...).
    if (m_Error.empty())
        m_Error = reason;
    return false;
}

bool DicomDataStream::SetSyntax(const int& mode) {
    // The value is not checked. The code here tests only for implicit little endian and explicit
    // big endian, so any other mode is handled as explicit little endian.
    m_Syntax = mode;
    return true;
}

std::int64_t DicomDataStream::Remaining() {
    const std::int64_t size = Size();
    const std::int64_t position = Tell();
    // -1 means the size or position is unknown; ReadElement then leaves out its check of lengths
    // against the end of the data.
    return (size < 0 || position < 0) ? -1 : size - position;
}

// ---- Numbers and blocks ----

bool DicomDataStream::ReadUInt16(std::uint16_t& value) {
    value = 0;
    std::uint8_t bytes[2];
    std::int64_t length = 2;
    if (!RawRead(bytes, length))
        return false;
    // Bytes 12 34 (hex) give 0x1234 in big endian and 0x3412 otherwise. On a failed read the value
    // stays 0.
    value = m_Syntax == ExplicitBigEndian ? std::uint16_t((bytes[0] << 8) | bytes[1])
                                          : std::uint16_t(bytes[0] | (bytes[1] << 8));
    return true;
}

bool DicomDataStream::ReadUInt32(std::uint32_t& value) {
    value = 0;
    std::uint8_t bytes[4];
    std::int64_t length = 4;
    if (!RawRead(bytes, length))
        return false;
    for (int i = 0; i < 4; ++i) {
        // The first byte is shifted by 24 bits in big endian and by 0 otherwise, the last the
        // other way round.
        const int shift = m_Syntax == ExplicitBigEndian ? 8 * (3 - i) : 8 * i;
        value |= std::uint32_t(bytes[i]) << shift;
    }
    return true;
}

bool DicomDataStream::WriteUInt16(std::uint16_t value) {
    const std::uint8_t bytes[2] = {
        std::uint8_t(m_Syntax == ExplicitBigEndian ? value >> 8 : value & 0xFF),
        std::uint8_t(m_Syntax == ExplicitBigEndian ? value & 0xFF : value >> 8)};
    return RawWrite(bytes, 2);
}

bool DicomDataStream::WriteUInt32(std::uint32_t value) {
    std::uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        const int shift = m_Syntax == ExplicitBigEndian ? 8 * (3 - i) : 8 * i;
        bytes[i] = std::uint8_t((value >> shift) & 0xFF);
    }
    return RawWrite(bytes, 4);
}

bool DicomDataStream::ReadVR(std::int32_t& vr, bool& longLength) {
    char text[3] = {0, 0, 0};
    std::int64_t length = 2;
    if (!RawRead(text, length))
        return false;
    vr = VR::FromString(std::string(text, 2));
    // A VR missing from the table does not fail the read. Its two letters still decide the header
    // form, so "UC" comes back as Unknown with longLength true and the next element is found where
    // it starts.
    longLength = VR::HasLongLength(vr) || (vr == VR::Unknown && IsLongVRText(text));
    return true;
}

bool DicomDataStream::WriteVR(std::int32_t vr) {
    // ToFileCode may change the VR, so the header form must be chosen from the converted code too,
    // as WriteElement does.
    return RawWrite(VR::ToString(VR::ToFileCode(vr)), 2);
}

bool DicomDataStream::ReadBlock(void* buffer, std::int64_t length, std::int32_t unit) {
    if (!buffer)
        return false;
    if (!RawRead(buffer, length))
        return false;
    // Big-endian values are reversed in place, unit by unit, so memory holds little-endian order:
    // with unit 4, 01 02 03 04 becomes 04 03 02 01. Bytes left over at the end that do not fill a
    // unit stay as they are.
    if (m_Syntax == ExplicitBigEndian && unit > 1) {
        auto* bytes = static_cast<std::uint8_t*>(buffer);
        for (std::int64_t at = 0; at + unit <= length; at += unit) {
            for (std::int32_t i = 0; i < unit / 2; ++i)
                std::swap(bytes[at + i], bytes[at + unit - 1 - i]);
        }
    }
    return true;
}

bool DicomDataStream::WriteBlock(const void* buffer, std::int64_t length, std::int32_t unit) {
    if (!buffer)
        return length == 0;
    if (m_Syntax != ExplicitBigEndian || unit <= 1)
        return RawWrite(buffer, length);
    // The caller's buffer is const and still in use, so the swap is done on a copy.
    std::vector<std::uint8_t> swapped(static_cast<const std::uint8_t*>(buffer),
                                      static_cast<const std::uint8_t*>(buffer) + length);
    for (std::int64_t at = 0; at + unit <= length; at += unit) {
        for (std::int32_t i = 0; i < unit / 2; ++i)
            std::swap(swapped[at + i], swapped[at + unit - 1 - i]);
    }
    return RawWrite(swapped.data(), length);
}

// ---- Reading ----

int DicomDataStream::ReadElement(bool implicit, DicomDataSetElement& element) {
    element.Clear();
    if (IsAtEnd())
        return EndOfData;
    element.Position = Tell();
    // Data that end inside the header end the data set; anything else is an error.
    auto failed = [&](const std::string& reason) {
        // The reason was composed before this call, so it can still name the element's position
        // although the element is emptied here.
        element.Clear();
        if (IsAtEnd())
            return int(EndOfData);
        Fail(reason);
        return int(ReadError);
    };

    std::uint16_t group = 0;
    std::uint16_t number = 0;
    if (!ReadUInt16(group) || !ReadUInt16(number))
        return failed("cannot read the tag at offset " + Offset(element.Position));
    element.Group = group;
    element.Element = number;
    const std::uint32_t tag = element.Tag();
    // Items and delimitations carry no VR in any syntax, so they are told apart by tag alone and
    // pass over the VR step below. Kind 1, a sequence, is known only once the VR is.
    element.Kind = tag == ItemTag ? 2 : tag == ItemDelimitationTag ? 4 : tag == SequenceDelimitationTag ? 3 : 0;

    bool longLength = true;
    if (element.Kind == 0) {
        if (implicit) {
            // Implicit VR stores no type in the stream, so it comes from the dictionary, and a
            // sequence is recognised only if the dictionary says SQ for its tag.
            element.VR = DicomDictionary::FindByTag(tag).VR;
        } else if (!ReadVR(element.VR, longLength)) {
            return failed("cannot read the VR at offset " + Offset(element.Position));
        }
        if (element.VR == VR::SQ)
            element.Kind = 1;
    }

    std::uint32_t length = 0;
    if (element.Kind == 3 || element.Kind == 4) {
        // The length of a delimitation is read to move past it but not used; length stays 0, which
        // leads to the early return for empty elements.
        std::uint32_t ignored = 0;
        if (!ReadUInt32(ignored))
            return failed("cannot read a delimitation at offset " + Offset(element.Position));
    } else if (element.Kind == 2 || implicit) {
        if (!ReadUInt32(length))
            return failed("cannot read the length at offset " + Offset(element.Position));
    } else if (longLength) {
        // The long explicit header has two reserved bytes between the VR and the 32-bit length.
        std::uint16_t reserved = 0;
        if (!ReadUInt16(reserved) || !ReadUInt32(length))
            return failed("cannot read the length at offset " + Offset(element.Position));
    } else {
        std::uint16_t shortLength = 0;
        if (!ReadUInt16(shortLength))
            return failed("cannot read the length at offset " + Offset(element.Position));
        length = shortLength;
    }
    element.Length = length;

    const std::int64_t remaining = Remaining();
    // This check comes before any buffer is requested, so a corrupt length cannot ask for more
    // memory than the data could fill. Undefined lengths have no end to compare.
    if (length != Undefined && remaining >= 0 && std::int64_t(length) > remaining) {
        // The text is built from the local group and number because the element may be cleared
        // before it is used.
        const std::string where = Format("(%04X,%04X)", group, number);
        // Pixel data cut off keep where they start, so that the reading can end with them: the
        // header before them is whole, and frames read from the cut value lack only their end.
        if (element.Kind == 0 && tag == PixelDataTag)
            element.ValuePosition = Tell();
        else
            element.Clear();
        Fail("the length " + std::to_string(length) + " of " + where + " at offset " +
             Offset(Tell()) + " runs past the end of the data (" + std::to_string(remaining) +
             " bytes remain)");
        return ReadError;
    }

    if ((element.Kind == 1 || element.Kind == 2) && length != Undefined) {
        // Sequences and items both take an entry, so one defined-length sequence with an open
        // defined-length item counts as two here.
        if (m_Delimiters.size() >= MaxNesting) {
            element.Clear();
            Fail("sequences nested deeper than " + std::to_string(MaxNesting) + " levels");
            return ReadError;
        }
        std::int64_t end = Tell() + std::int64_t(length);
        end += end & 1;
        // Only defined lengths are recorded; undefined ones are closed by delimitations in the
        // stream. A sequence of length 20 whose value starts at 100 adds (120, 3). Its single item
        // has its value at 108 and length 12, and adds (120, 4). At offset 120 the item is then
        // closed first and the sequence after it.
        m_Delimiters.emplace_back(end, element.Kind == 1 ? 3 : 4);
    }
    // From here until the sequence delimitation, items are fragments of the pixel data and not
    // data sets.
    if (element.Kind == 0 && tag == PixelDataTag && length == Undefined)
        m_InEncapsulatedPixelData = true;

    if (length == 0) {
        // Fragment on the delimitation tells the handler that it closes pixel data, so that no
        // enclosing sequence is popped by mistake.
        if (m_InEncapsulatedPixelData && element.Kind == 3) {
            m_InEncapsulatedPixelData = false;
            element.Fragment = true;
        } else if (m_InEncapsulatedPixelData && element.Kind == 2) {
            // An empty item, such as an empty offset table, is marked here because it returns
            // before the general fragment branch below.
            element.Fragment = true;
        }
        return ElementRead;
    }
    element.ValuePosition = Tell();
    // The stream stays at the start of the value, so the next ReadElement calls read the contents
    // as elements of their own.
    if (length == Undefined || element.Kind == 1 || element.Kind == 3 || element.Kind == 4)
        return ElementRead;
    if (element.Kind == 2) {
        if (m_InEncapsulatedPixelData) {
            element.Fragment = true;
            // The fragment's bytes are passed over. Its end is on the delimiter stack, so the
            // handler still gets a closing event for it.
            if (!Skip(length))
                return failed("cannot pass over a fragment at offset " + Offset(element.ValuePosition));
        }
        return ElementRead;
    }
    // Pixel and overlay data stay in the stream, to be read by position when needed.
    if (tag == PixelDataTag || IsOverlayData(element)) {
        // Only ValuePosition and Length are recorded, and the value in memory stays empty.
        if (!Skip(length))
            return failed("cannot pass over the value at offset " + Offset(element.ValuePosition));
        return ElementRead;
    }
    std::uint8_t* buffer = element.GetBuffer(length);
    if (!buffer)
        return failed("no memory for a value of " + std::to_string(length) + " bytes");
    if (!ReadBlock(buffer, length, VR::UnitSize(element.VR)))
        return failed("cannot read the value at offset " + Offset(element.ValuePosition));
    // UIDs are padded with a zero byte, so a trailing space is turned into one. The length is at
    // least 1 here, as empty values returned earlier.
    if (element.VR == VR::UI && buffer[length - 1] == ' ')
        buffer[length - 1] = 0;
    return ElementRead;
}

bool DicomDataStream::ReadDataSet(CallbackHandler& handler) {
    const bool implicit = m_Syntax == ImplicitLittleEndian;
    DicomDataSetElement element;
    for (;;) {
        // Defined-length sequences and items end where their length says; the innermost first.
        while (!m_Delimiters.empty() && Tell() == m_Delimiters.back().first) {
            element.Clear();
            // The element made here has a kind but no tag from the stream. It stands for the
            // delimitation that a defined length makes unnecessary.
            element.Kind = m_Delimiters.back().second;
            element.Position = Tell();
            m_Delimiters.pop_back();
            // The entry is popped before the handler is called, and the loop then tests the next
            // one, since several levels can end at the same offset.
            if (!handler.OnElement(element, *this))
                return Fail("the data set refused the end of a sequence or item at offset " + Offset(Tell()));
        }
        switch (ReadElement(implicit, element)) {
        case ElementRead:
            if (!handler.OnElement(element, *this))
                return Fail(Format("the data set refused (%04X,%04X) at offset ", element.Group, element.Element) +
                            Offset(element.Position));
            break;
        case ReadError:
            // ReadElement leaves the element filled on an error only for pixel data that were cut
            // off. The handler may keep it, but its answer does not matter, as the read fails in
            // any case.
            if (element.Tag() == PixelDataTag && element.ValuePosition >= 0)
                handler.OnElement(element, *this);
            return false;
        default:
            return true;
        }
    }
}

bool DicomDataStream::Read(CallbackHandler& handler, const int& mode) {
    // State from an earlier read must go first: an old end offset could match by chance and close
    // a sequence that was never opened.
    m_Delimiters.clear();
    m_InEncapsulatedPixelData = false;
    ClearError();
    SetSyntax(mode);
    if (!ReadHeader(handler) || !ReadDataSet(handler))
        return false;
    // Ends are matched by equality, so an entry is left when the data stop early and also when an
    // element ran across the end of its sequence or item.
    if (!m_Delimiters.empty())
        return Fail("the data end inside a sequence or item of defined length");
    return true;
}

// ---- Writing ----

bool DicomDataStream::Write(DicomDataSet& dataSet, const int& mode) {
    m_Delimiters.clear();
    ClearError();
    SetSyntax(mode);
    return WriteHeader(dataSet) && WriteDataSet(dataSet);
}

bool DicomDataStream::WriteDataSet(DicomDataSet& dataSet) {
    const bool implicit = m_Syntax == ImplicitLittleEndian;
    // The walk uses the data set's own cursor, so a walk the caller has under way is lost. Nested
    // items have cursors of their own, and writing them does not disturb this one.
    DicomDataSetElement* element = dataSet.First();
    // Group 0002 sorts first, so passing over the leading elements leaves the whole group out.
    while (element && element->Group == 0x0002)
        element = dataSet.Next();
    for (; element; element = dataSet.Next()) {
        bool written = true;
        if (element->Kind == 0)
            written = WriteElement(*element, implicit);
        else if (element->Kind == 1) {
            auto* sequence = dynamic_cast<DicomDataSetSequenceElement*>(element);
            // An element marked as a sequence but of another class has no items to offer, so an
            // empty sequence is written under its tag.
            DicomDataSetSequenceElement empty(DicomDictionary::FindByTag(element->Tag()));
            empty.Group = element->Group;
            empty.Element = element->Element;
            written = WriteSequence(sequence ? *sequence : empty, implicit);
        }
        if (!written)
            return false;
    }
    return true;
}

bool DicomDataStream::WriteFrames(DicomDataSetElement& element) {
    // WriteElement calls this only after finding a frame container, so the pointer is not tested
    // again.
    FrameContainerDataType* frames = element.GetFrameContainer();
    const std::int32_t unit = VR::UnitSize(VR::ToFileCode(element.VR));
    auto writeFrame = [&](const FrameContainerDataType::Frame& frame) {
        // A frame may hold its bytes in up to four planes; they are written one after another, and
        // absent ones are left out.
        for (std::uint32_t plane = 0; plane < 4; ++plane) {
            const PointerDataType* bytes = frame.GetPlaneEntry(plane);
            if (bytes && !bytes->IsNull() && !WriteBlock(bytes->GetData(), bytes->GetSize(), unit))
                return false;
        }
        return true;
    };
    if (element.Fragment) {
        // An empty basic offset table, one fragment per frame, the sequence delimitation.
        if (!WriteUInt16(0xFFFE) || !WriteUInt16(0xE000) || !WriteUInt32(0))
            return false;
        for (std::uint32_t number = 0; frames->HasFrame(number); ++number) {
            const FrameContainerDataType::Frame& frame = *frames->GetFrame(number);
            if (frame.GetDataSize() >= Undefined)
                return Fail("a fragment too large for its item");
            // A tag is written as two 16-bit halves, group first. In little endian this gives FE
            // FF 00 E0, whereas a single 32-bit write of 0xFFFEE000 would give 00 E0 FE FF.
            if (!WriteUInt16(0xFFFE) || !WriteUInt16(0xE000) || !WriteUInt32(std::uint32_t(frame.GetDataSize())) ||
                !writeFrame(frame))
                return false;
        }
        return WriteUInt16(0xFFFE) && WriteUInt16(0xE0DD) && WriteUInt32(0);
    }
    for (std::uint32_t number = 0; frames->HasFrame(number); ++number) {
        if (!writeFrame(*frames->GetFrame(number)))
            return false;
    }
    return true;
}

bool DicomDataStream::WriteElement(DicomDataSetElement& element, bool implicit) {
    const std::uint32_t tag = element.Tag();
    const std::int32_t vr = VR::ToFileCode(element.VR);
    std::uint64_t length = element.Length;

    FrameContainerDataType* frames = tag == PixelDataTag ? element.GetFrameContainer() : nullptr;
    // Encapsulated pixel data take the frame path even with no frames; native pixel data without
    // frames fall back to the plain value bytes.
    const bool writesFrames = frames && (element.Fragment || frames->GetFrameCount() != 0);
    if (writesFrames && element.Fragment) {
        length = Undefined;
    } else if (writesFrames) {
        // Native pixel data: the frames back to back, as the encoder padded them.
        length = 0;
        // The length goes out before the frames, so it has to be summed first: three frames of
        // 1000 bytes give 3000.
        for (std::uint32_t number = 0; frames->HasFrame(number); ++number)
            length += std::uint64_t(frames->GetFrame(number)->GetDataSize());
        if (length == 0)
            return Fail("the pixel data to write hold no bytes");
    } else if (element.Kind == 0) {
        if (length == Undefined)
            return Fail(Format("(%04X,%04X) has an undefined length but no frames to write", element.Group,
                               element.Element));
        // Values passed over in reading have a length but no bytes in memory. Writing their header
        // would promise data that never follow.
        if (length > element.Value().Size())
            return Fail(Format("the value of (%04X,%04X) was not loaded", element.Group, element.Element));
    }
    // The comparison is strict because encapsulated pixel data carry exactly the undefined length.
    if (length > Undefined)
        return Fail(Format("(%04X,%04X) is too long for a DICOM element", element.Group, element.Element));

    if (!WriteUInt16(element.Group) || !WriteUInt16(element.Element))
        return false;
    const bool isItem = element.Kind >= 2 && element.Kind <= 4;
    if (!isItem && !implicit) {
        if (!WriteVR(vr))
            return false;
        if (VR::HasLongLength(vr)) {
            if (!WriteUInt16(0))
                return false;
        } else {
            // The short header holds at most 65535 bytes, so a value of 70000 is refused and not
            // cut to its low 16 bits.
            if (length > 0xFFFF)
                return Fail(Format("(%04X,%04X) is too long for the 16-bit length of its VR", element.Group,
                                   element.Element));
            if (!WriteUInt16(std::uint16_t(length)))
                return false;
        }
    }
    // This is the only length field in implicit VR, and in the long explicit form it follows the
    // two reserved bytes, for a header of 12 bytes. The short form is already complete with 8.
    if (isItem || implicit || VR::HasLongLength(vr)) {
        if (!WriteUInt32(element.Kind == 3 || element.Kind == 4 ? 0u : std::uint32_t(length)))
            return false;
    }
    if (element.Kind != 0)
        return true;
    if (writesFrames)
        return WriteFrames(element);
    return length == 0 || WriteBlock(element.GetBytes(), std::int64_t(length), VR::UnitSize(vr));
}

bool DicomDataStream::WriteSequence(DicomDataSetSequenceElement& sequence, bool implicit) {
    // Sequences are written with defined lengths, and an element of undefined length has no size
    // to add to them. This looks at the direct elements of each item; deeper ones are checked when
    // the recursion reaches their sequence.
    for (const auto& item : sequence.GetItems()) {
        for (DicomDataSetElement* element = item->First(); element; element = item->Next()) {
            if (element->IsUndefinedLength())
                return Fail("an element of undefined length cannot be written inside a sequence");
        }
    }
    const std::uint64_t itemsLength = sequence.GetItemsLength(implicit);
    // Each item is shorter than this sum, so the check also covers the narrowing of the single
    // item lengths below.
    if (itemsLength >= Undefined)
        return Fail("a sequence too long for a DICOM element");
    if (!WriteUInt16(sequence.Group) || !WriteUInt16(sequence.Element))
        return false;
    if (!implicit && (!WriteVR(VR::SQ) || !WriteUInt16(0)))
        return false;
    if (!WriteUInt32(std::uint32_t(itemsLength)))
        return false;
    for (const auto& item : sequence.GetItems()) {
        // The defined length marks where the item ends, so no delimitation is written after the
        // item or after the sequence.
        if (!WriteUInt16(0xFFFE) || !WriteUInt16(0xE000) || !WriteUInt32(std::uint32_t(item->GetLength(implicit))) ||
            !WriteDataSet(*item))
            return false;
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
