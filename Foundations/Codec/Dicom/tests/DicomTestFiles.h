/*
 * Assembles DICOM bytes in memory for tests, appending to one public string, so elements stand in
 * the file in the order of the calls. The element methods return the object for chaining and write
 * their numbers through Word and Long, which rest on static helpers that callers can also use on
 * strings of their own. Lengths, element order and value contents are not checked, so malformed
 * files can be built as easily as good ones; Meta alone pads its value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hand-made DICOM files for the codec's tests: elements in explicit or implicit VR, either byte order.
class DicomTestFile {
public:
    // Passing false gives a bare data set, which also serves as the contents of a sequence item.
    explicit DicomTestFile(bool preamble = true) {
        if (preamble)
            bytes = std::string(128, '\0') + "DICM";
    }

    // The byte order applies to the tag and the length; the value is appended as given, so the
    // caller must have ordered its bytes. Outside the long-form VRs the length is cut to 16 bits:
    // 70000 bytes would be stated as 4464.
    DicomTestFile& Explicit(uint16_t group, uint16_t element, const char* vr, const std::string& value,
                            bool bigEndian = false) {
        Word(group, bigEndian);
        Word(element, bigEndian);
        bytes += vr;
        const std::string v(vr);
        if (v == "OB" || v == "OW" || v == "SQ" || v == "UN" || v == "UT") {
            bytes += std::string(2, '\0');
            Long(uint32_t(value.size()), bigEndian);
        } else {
            Word(uint16_t(value.size()), bigEndian);
        }
        bytes += value;
        return *this;
    }
    // The length is the undefined marker, so the items must bring their own SequenceEnd. The two
    // reserved bytes are written whatever the VR, which therefore has to be a long-form one such
    // as OB.
    DicomTestFile& ExplicitUndefined(uint16_t group, uint16_t element, const char* vr, const std::string& items) {
        Word(group, false);
        Word(element, false);
        bytes += vr;
        bytes += std::string(2, '\0');
        Long(0xFFFFFFFFu, false);
        bytes += items;
        return *this;
    }
    DicomTestFile& Implicit(uint16_t group, uint16_t element, const std::string& value) {
        Word(group, false);
        Word(element, false);
        Long(uint32_t(value.size()), false);
        bytes += value;
        return *this;
    }
    DicomTestFile& Us(uint16_t element, uint16_t value, bool bigEndian = false) {
        std::string v;
        AppendWord(v, value, bigEndian);
        return Explicit(0x0028, element, "US", v, bigEndian);
    }
    // Stays little endian even when the data set that follows is big endian, as DICOM requires of
    // group 0002. A UID of 19 characters gets a NUL to make 20.
    DicomTestFile& Meta(const std::string& transferSyntax) {
        std::string ts = transferSyntax;
        if (ts.size() % 2)
            ts += '\0';
        return Explicit(0x0002, 0x0010, "UI", ts);
    }
    // Group 0028 of an image, explicit VR.
    DicomTestFile& Pixels(uint16_t columns, uint16_t rows, uint16_t samples, uint16_t bitsAllocated,
                          uint16_t bitsStored, const std::string& photometric, uint16_t representation = 0,
                          bool bigEndian = false) {
        Us(0x0002, samples, bigEndian);
        Explicit(0x0028, 0x0004, "CS", photometric, bigEndian);
        Us(0x0010, rows, bigEndian);
        Us(0x0011, columns, bigEndian);
        Us(0x0100, bitsAllocated, bigEndian);
        Us(0x0101, bitsStored, bigEndian);
        // The high bit counts from zero: 12 bits stored give 11.
        Us(0x0102, uint16_t(bitsStored - 1), bigEndian);
        Us(0x0103, representation, bigEndian);
        return *this;
    }

    // 0x1234 becomes 12 34 in big endian and 34 12 in little endian.
    static void AppendWord(std::string& out, uint16_t v, bool bigEndian) {
        if (bigEndian) {
            out += char(v >> 8);
            out += char(v & 0xFF);
        } else {
            out += char(v & 0xFF);
            out += char(v >> 8);
        }
    }
    static void AppendLong(std::string& out, uint32_t v, bool bigEndian) {
        if (bigEndian) {
            AppendWord(out, uint16_t(v >> 16), true);
            AppendWord(out, uint16_t(v & 0xFFFF), true);
        } else {
            AppendWord(out, uint16_t(v & 0xFFFF), false);
            AppendWord(out, uint16_t(v >> 16), false);
        }
    }
    // An item (FFFE,E000) or delimiter with its length, little endian.
    static std::string Item(uint16_t element, const std::string& value, uint32_t length) {
        // The stated length is independent of the value, so an item can claim more or less than it
        // holds.
        std::string out;
        AppendWord(out, 0xFFFE, false);
        AppendWord(out, element, false);
        AppendLong(out, length, false);
        return out + value;
    }
    static std::string Item(const std::string& value) { return Item(0xE000, value, uint32_t(value.size())); }
    static std::string SequenceEnd() { return Item(0xE0DD, "", 0); }

    void Word(uint16_t v, bool bigEndian) { AppendWord(bytes, v, bigEndian); }
    void Long(uint32_t v, bool bigEndian) { AppendLong(bytes, v, bigEndian); }

    // Open to the tests, which load it directly or copy it and alter single bytes.
    std::string bytes;
};
