/*
 * Fills a DicomImageHeader in one forward pass over a DICOM byte source. Run finds the start of
 * the data, then WalkElements reads tag, value representation and length of one top-level element
 * after another, skips the unwanted ones and hands the others to Take, which spreads them over the
 * header. A sequence counts as one value, so elements nested in it are not mistaken for the
 * image's own; only the icon sequence is taken apart, in memory, by ReadIcon. Word and Long decode
 * by m_BigEndian, which can be turned on during the walk, so the order of elements matters.
 */
#include "Dicom/DicomByteSource.h"
#include "Dicom/DicomImageHeader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr uint32_t UndefinedLength = 0xFFFFFFFFu;
constexpr uint64_t Unknown = ~uint64_t(0);
const char BigEndianSyntax[] = "1.2.840.10008.1.2.2";

class DicomImageParser {
public:
    DicomImageParser(DicomByteSource& source, DicomImageHeader& header, bool keepPixels, bool keepIconPixels)
        : m_Source(source), m_Header(header), m_KeepPixels(keepPixels), m_KeepIconPixels(keepIconPixels) {}

    bool Run() {
        if (!FindStart())
            return false;
        // Gives no result, because the walk may stop early on a damaged or cut file; whatever was
        // gathered until then is judged by IsComplete.
        WalkElements();
        if (m_Header.image.IsComplete(m_KeepPixels))
            return true;
        return m_Header.icon.IsComplete(m_KeepPixels);
    }

private:
    uint16_t Word(const unsigned char* p) const {
        return m_BigEndian ? uint16_t((p[0] << 8) | p[1]) : uint16_t(p[0] | (p[1] << 8));
    }
    uint32_t Long(const unsigned char* p) const {
        return m_BigEndian ? (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]
                           : uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                 (uint32_t(p[3]) << 24);
    }
    bool ReadWord(uint16_t& out) {
        unsigned char b[2];
        if (!m_Source.Read(b, 2))
            return false;
        out = Word(b);
        return true;
    }
    bool ReadLong(uint32_t& out) {
        unsigned char b[4];
        if (!m_Source.Read(b, 4))
            return false;
        out = Long(b);
        return true;
    }

    // A Part 10 preamble, or a bare data set that starts with group 0002 or 0008 in either byte order.
    bool FindStart() {
        unsigned char magic[4];
        // Success leaves the position at 128 + 4 = 132, on the first element. A source too short
        // for this falls through to the test for a bare data set.
        if (m_Source.Seek(128) && m_Source.Read(magic, 4) && std::memcmp(magic, "DICM", 4) == 0)
            return true;
        unsigned char first[2];
        if (!m_Source.Seek(0) || !m_Source.Read(first, 2) || !m_Source.Seek(0))
            return false;
        // Put together by hand as little endian, since the byte order is not known yet: 0x0200 and
        // 0x0800 are groups 0002 and 0008 stored high byte first.
        const uint16_t word = uint16_t(first[0] | (first[1] << 8));
        return word == 0x0002 || word == 0x0008 || word == 0x0200 || word == 0x0800;
    }

    static bool IsLongExplicitVr(const unsigned char* vr) {
        // The value representations whose explicit form has two reserved bytes and a 32-bit length.
        static const char* const longVrs[] = {"OB", "OW", "SQ", "UN", "OF", "OD", "OL", "OV",
                                              "UT", "UC", "UR", "SV", "UV"};
        for (const char* candidate : longVrs)
            if (vr[0] == candidate[0] && vr[1] == candidate[1])
                return true;
        return false;
    }

    // Tells explicit from implicit elements one by one: where an explicit element has two capital
    // letters, an implicit one has the first bytes of its length, for example 0A 00 for ten bytes
    // in little endian.
    static bool IsExplicitVr(const unsigned char* vr) {
        return vr[0] >= 'A' && vr[0] <= 'Z' && vr[1] >= 'A' && vr[1] <= 'Z';
    }

    // The byte count of a value of undefined length: its items and the sequence delimiter. Unknown when
    // the items do not end in a delimiter that lies within the source. The position is kept.
    uint64_t MeasureUndefinedLength() {
        // With one item of 10 bytes, the loop passes 8 bytes of item header, the 10 bytes and the
        // 8 bytes of the sequence delimiter, and the result is 26.
        const uint64_t start = m_Source.Tell();
        uint64_t measured = Unknown;
        for (;;) {
            uint16_t group, element;
            uint32_t length;
            if (!ReadWord(group) || !ReadWord(element) || !ReadLong(length) || group != 0xFFFE ||
                (element != 0xE000 && element != 0xE0DD))
                break;
            if (length == UndefinedLength) {
                // The item's end is its first item delimiter.
                uint16_t word;
                // Steps by two bytes, so a delimiter is found only at an even distance from the
                // start of the item.
                while (ReadWord(word)) {
                    if (word != 0xFFFE)
                        continue;
                    uint16_t next;
                    uint32_t nextLength;
                    if (!ReadWord(next) || !ReadLong(nextLength))
                        break;
                    length = nextLength;
                    if (next == 0xE00D)
                        break;
                }
                if (length == UndefinedLength)
                    break;
            }
            if (!m_Source.Skip(length))
                break;
            if (element == 0xE0DD) {
                measured = m_Source.Tell() - start;
                break;
            }
        }
        // Every way out of the loop comes here, so the caller can read or skip the value from its
        // first byte.
        m_Source.Seek(start);
        return measured;
    }

    void WalkElements() {
        for (;;) {
            unsigned char tag[4];
            if (!m_Source.Read(tag, 4))
                return;
            const uint16_t stored = uint16_t(tag[0] | (tag[1] << 8));
            // Group 0002 is little endian in every file, so the switch waits for the first element
            // of group 0008. It has to come before Word decodes the tag: bytes 00 08 are then
            // group 0x0008 and not 0x0800.
            if ((stored == 0x0008 || stored == 0x0800) && m_BigEndianPending) {
                m_BigEndianPending = false;
                m_BigEndian = true;
            }
            const uint16_t group = Word(tag);
            const uint16_t element = Word(tag + 2);
            // Has room for four bytes because the two read first may turn out to be the first half
            // of an implicit 32-bit length; the other two then join them for Long.
            unsigned char vr[4];
            if (!m_Source.Read(vr, 2))
                return;
            uint32_t length;
            if (IsExplicitVr(vr)) {
                if (IsLongExplicitVr(vr)) {
                    unsigned char reserved[2];
                    if (!m_Source.Read(reserved, 2) || !ReadLong(length))
                        return;
                } else {
                    uint16_t shortLength;
                    if (!ReadWord(shortLength))
                        return;
                    length = shortLength;
                }
            } else {
                if (!m_Source.Read(vr + 2, 2))
                    return;
                length = Long(vr);
            }
            uint64_t size = length;
            if (length == UndefinedLength) {
                size = MeasureUndefinedLength();
                if (size == Unknown) {
                    // Only pixel data may lack its closing delimiter, and it then takes all that
                    // is left. For any other element the start of the next tag is unknown, so the
                    // walk ends.
                    if (group != 0x7FE0 || element != 0x0010)
                        return;
                    size = m_Source.Remaining();
                }
            }
            if (size == 0)
                continue;
            // A value that claims more than the source holds is a lie: nothing after it can be trusted.
            if (size > m_Source.Remaining())
                return;
            // By now the size is known to fit the source, which also bounds the allocation below.
            if (!Wanted(group, element)) {
                if (!m_Source.Skip(size))
                    return;
                continue;
            }
            // Not cleared: the read fills it whole or the value is dropped.
            std::unique_ptr<unsigned char[]> value(new (std::nothrow) unsigned char[size_t(size)]);
            if (!value || !m_Source.Read(value.get(), size_t(size)))
                return;
            // Only pixel data moves the block out; otherwise it is freed at the end of this turn
            // of the loop.
            Take(group, element, value, size_t(size));
        }
    }

    // The icon sequence is wanted even without m_KeepIconPixels: ReadIcon then still records the
    // icon's description and leaves out only its pixels.
    bool Wanted(uint16_t group, uint16_t element) const {
        return (group == 0x0002 && element == 0x0010) || group == 0x0028 ||
               (group == 0x7FE0 && element == 0x0010 && m_KeepPixels) || (group == 0x0088 && element == 0x0200);
    }

    void Take(uint16_t group, uint16_t element, std::unique_ptr<unsigned char[]>& value, size_t size) {
        if (group == 0x0002) {
            const char* text = reinterpret_cast<const char*>(value.get());
            // Ends at the zero byte that pads a UID of odd length: 19 characters are stored as 20
            // bytes and kept as 19.
            m_Header.transferSyntax.assign(text, strnlen(text, std::min<size_t>(size, 63)));
            if (m_Header.transferSyntax.compare(0, sizeof BigEndianSyntax - 1, BigEndianSyntax) == 0)
                m_BigEndianPending = true;
        } else if (group == 0x0028) {
            Describe(m_Header.image, element, value.get(), size);
        } else if (group == 0x7FE0) {
            m_Header.image.TakePixelData(std::move(value), size);
        } else if (group == 0x0088) {
            ReadIcon(value.get(), size);
        }
    }

    void Describe(DicomImageDescription& description, uint16_t element, const unsigned char* value, size_t size) {
        if (element == 0x0004) {
            // An empty value (possible inside the icon item) keeps nothing.
            if (size == 0)
                return;
            const size_t kept = std::min<size_t>(size, 15);
            description.photometricInterpretation.assign(reinterpret_cast<const char*>(value), kept - 1);
            return;
        }
        if (size < 2)
            return;
        const uint16_t number = Word(value);
        switch (element) {
        case 0x0002:
            description.samplesPerPixel = number;
            break;
        case 0x0006:
            description.planarConfiguration = number;
            break;
        case 0x0010:
            description.rows = number;
            break;
        case 0x0011:
            description.columns = number;
            break;
        case 0x0100:
            description.bitsAllocated = number;
            break;
        case 0x0101:
            description.bitsStored = number;
            break;
        case 0x0102:
            description.highBit = number;
            break;
        case 0x0103:
            description.pixelRepresentation = number;
            break;
        default:
            break;
        }
    }

    // The first item of the Icon Image Sequence. Elements that run past the item end the walk.
    void ReadIcon(const unsigned char* p, size_t size) {
        if (size < 8 || Word(p) != 0xFFFE || Word(p + 2) != 0xE000)
            return;
        const uint32_t itemLength = Long(p + 4);
        if (itemLength == UndefinedLength)
            return;
        // An item that claims more than the value holds is cut to it: length 100 in a value of 60
        // bytes gives end 60.
        const size_t end = 8 + std::min<size_t>(itemLength, size - 8);
        size_t at = 8;
        // The length check below covers both header and value, so `at` never passes `end` and the
        // unsigned difference cannot wrap.
        while (end - at >= 8) {
            const unsigned char* e = p + at;
            const uint16_t group = Word(e);
            const uint16_t element = Word(e + 2);
            uint32_t length;
            size_t header;
            if (!IsExplicitVr(e + 4)) {
                length = Long(e + 4);
                header = 8;
            } else if (IsLongExplicitVr(e + 4)) {
                if (end - at < 12)
                    return;
                length = Long(e + 8);
                header = 12;
            } else {
                length = Word(e + 6);
                header = 8;
            }
            if (length == UndefinedLength || length > end - at - header)
                return;
            const unsigned char* data = e + header;
            if (group == 0x0028)
                Describe(m_Header.icon, element, data, length);
            else if (group == 0x7FE0 && element == 0x0010 && m_KeepIconPixels) {
                // The block that p points into belongs to WalkElements, which frees it after Take,
                // so the icon needs a copy of its own.
                std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[length]);
                if (!copy)
                    return;
                std::memcpy(copy.get(), data, length);
                m_Header.icon.TakePixelData(std::move(copy), length);
            }
            at += header + length;
        }
    }

    DicomByteSource& m_Source;
    DicomImageHeader& m_Header;
    bool m_KeepPixels;
    bool m_KeepIconPixels;
    bool m_BigEndian = false;
    bool m_BigEndianPending = false;
};

} // namespace

// The header is not cleared first, so fields that the file lacks keep what they held on entry, and
// it may be partly filled when the result is false.
bool ParseDicomImage(DicomByteSource& source, DicomImageHeader& header, bool keepPixels, bool keepIconPixels) {
    DicomImageParser parser(source, header, keepPixels, keepIconPixels);
    return parser.Run();
}
