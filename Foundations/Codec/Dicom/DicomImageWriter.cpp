/*
 * Builds a complete DICOM file in memory from a one- or three-channel buffer. WriteDicomImage
 * checks the buffer, interleaves its samples into `pixels`, then writes preamble, magic and the
 * groups in rising order. AppendDicomElement collects the elements of one group in `group`, and
 * WriteDicomGroup puts the group's length in front, copies it to the file and empties the vector
 * for the next group. Nothing is sorted, so elements must be appended in rising order too.
 */
#include "Dicom/DicomImageWriter.h"

#include "DataTypes/UIDGenerator.h"
#include "Dicom/NxImageInterlacerDICOM.h"
#include "Image/NxBuffer2D.h"
#include "Win32/LocalTime.h"

#include <cstring>
#include <ctime>
#include <new>

namespace {

using Orvane::DataModule::UIDGenerator;

const char SecondaryCaptureClass[] = "1.2.840.10008.5.1.4.1.1.7";
const char ExplicitLittleEndian[] = "1.2.840.10008.1.2.1";
const char ImplementationVersion[] = "Experimental NxImage DICOM export";

// Low byte first on any host, which has to match ExplicitLittleEndian, the transfer syntax named
// in the file.
void Put16(std::vector<unsigned char>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<unsigned char>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// UI is not in the list, so UIDs get the zero byte as padding and not the space.
bool IsTextVr(const char* vr) {
    static const char* const textVrs[] = {"AE", "AS", "CS", "DA", "DS", "DT", "IS", "LO", "LT",
                                          "PN", "SH", "ST", "TM", "UC", "UR", "UT"};
    for (const char* candidate : textVrs)
        if (std::strcmp(vr, candidate) == 0)
            return true;
    return false;
}

void AppendText(std::vector<unsigned char>& group, uint16_t g, uint16_t e, const char* vr, const std::string& text) {
    AppendDicomElement(group, g, e, vr, text.data(), uint32_t(text.size()));
}

// Keeps the low 16 bits only; width and height are limited to 0xFFFF before they get here.
void AppendUs(std::vector<unsigned char>& group, uint16_t g, uint16_t e, uint32_t value) {
    const unsigned char bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
    AppendDicomElement(group, g, e, "US", bytes, 2);
}

std::string FormatTime(const std::tm& local, const char* format) {
    char text[32];
    const size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

} // namespace

void AppendDicomElement(std::vector<unsigned char>& group, uint16_t groupNumber, uint16_t element, const char* vr,
                        const void* value, uint32_t length) {
    Put16(group, groupNumber);
    Put16(group, element);
    group.push_back(uint8_t(vr[0]));
    group.push_back(uint8_t(vr[1]));
    // The stored length counts the pad byte. The 19 characters of ExplicitLittleEndian are stored
    // with length 20 and fill 8 + 20 = 28 bytes. The sum is taken in 64 bits so that it cannot
    // wrap.
    const uint64_t padded = uint64_t(length) + (length % 2);
    const bool longForm = std::strcmp(vr, "OB") == 0 || std::strcmp(vr, "OW") == 0 || std::strcmp(vr, "SQ") == 0 ||
                          std::strcmp(vr, "UN") == 0 || padded > 0xFFFF;
    if (longForm) {
        Put16(group, 0);
        Put32(group, uint32_t(padded));
    } else {
        Put16(group, uint32_t(padded));
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(value);
    group.insert(group.end(), bytes, bytes + length);
    // Text is padded with a space, UIDs and binary values with a zero byte: a zero byte would become part
    // of a text value for every other reader.
    if (length % 2 != 0)
        group.push_back(IsTextVr(vr) ? ' ' : 0);
}

// The length element (group,0000) counts the bytes after itself. Group 0028 of a grey image has
// seven US elements of 10 bytes and MONOCHROME2 with 8 + 12, so it stores 90.
void WriteDicomGroup(uint16_t groupNumber, std::vector<unsigned char>& group, std::vector<unsigned char>& file) {
    Put16(file, groupNumber);
    Put16(file, 0);
    file.push_back('U');
    file.push_back('L');
    Put16(file, 4);
    Put32(file, uint32_t(group.size()));
    file.insert(file.end(), group.begin(), group.end());
    group.clear();
}

bool WriteDicomImage(std::vector<unsigned char>& file, const NxBuffer2D& buffer, NxImageProgressCallback progress,
                     void* progressData) {
    // Cleared first and given no bytes until all checks have passed, so it is empty whenever the
    // result is false.
    file.clear();
    const unsigned samples = buffer.channels;
    if (samples != 1 && samples != 3)
        return false;
    // Only samples of one or two bytes have an interleave here.
    const unsigned bytesPerSample = buffer.GetStorageBits() / 8;
    if ((bytesPerSample != 1 && bytesPerSample != 2) || !buffer.IsValid() || buffer.width <= 0 ||
        buffer.height <= 0 || buffer.width > 0xFFFF || buffer.height > 0xFFFF)
        return false;
    // At most 65535 * 2 * 3 = 393,210, so the row size still fits the int32_t passed to the
    // interlacer.
    const uint64_t rowSize = uint64_t(buffer.width) * bytesPerSample * samples;
    const uint64_t pixelBytes = rowSize * uint64_t(buffer.height);
    // Leaves room for the element's 12-byte header: 0xFFFFFFF0 + 12 = 0xFFFFFFFC is still a 32-bit
    // group length.
    if (pixelBytes > 0xFFFFFFF0ull)
        return false;
    const char* photometric = samples == 1 ? "MONOCHROME2" : "RGB";

    const std::time_t now = Platform::Win32::CurrentTime();
    std::tm local{};
    std::string date, time;
    // Without a local time both strings stay empty, and the date and time elements are written
    // with length 0.
    if (Platform::Win32::ToLocalTime(now, local)) {
        date = FormatTime(local, "%Y%m%d");
        time = FormatTime(local, "%H%M%S") + ".000";
    }

    // Our UIDs come from the system's generator: unique per call, not per second.
    const std::string instanceUid = UIDGenerator::NewUID(UIDGenerator::SOPInstance);
    const std::string implementationUid = UIDGenerator::NewUID(UIDGenerator::FileMetaInformation);
    const std::string studyUid = UIDGenerator::NewUID(UIDGenerator::Study);
    const std::string seriesUid = UIDGenerator::NewUID(UIDGenerator::Series);
    if (instanceUid.empty() || implementationUid.empty() || studyUid.empty() || seriesUid.empty())
        return false;

    std::vector<unsigned char> pixels;
    try {
        pixels.resize(size_t(pixelBytes));
        // The extra 2048 bytes leave room for the preamble and the header groups, so that
        // appending the pixel data need not move the file to a larger block.
        file.reserve(size_t(pixelBytes) + 2048);
    } catch (const std::bad_alloc&) {
        return false;
    }
    bool interleaved;
    if (bytesPerSample == 1)
        interleaved = NxImageInterlacerDICOM<unsigned char>(buffer, pixels.data(), int32_t(rowSize))
                          .Run(progress, progressData);
    else
        interleaved = NxImageInterlacerDICOM<unsigned short>(buffer, pixels.data(), int32_t(rowSize))
                          .Run(progress, progressData);
    if (!interleaved)
        return false;

    // 128 zero bytes and then the magic, which puts DICM at the offset where the parser's
    // FindStart looks for it.
    file.assign(128, 0);
    file.insert(file.end(), {'D', 'I', 'C', 'M'});
    std::vector<unsigned char> group;

    const unsigned char version[2] = {0x00, 0x01};
    AppendDicomElement(group, 0x0002, 0x0001, "OB", version, 2);
    AppendText(group, 0x0002, 0x0002, "UI", SecondaryCaptureClass);
    // The same UID goes into (0008,0018) below, and the two must agree.
    AppendText(group, 0x0002, 0x0003, "UI", instanceUid);
    AppendText(group, 0x0002, 0x0010, "UI", ExplicitLittleEndian);
    AppendText(group, 0x0002, 0x0012, "UI", implementationUid);
    AppendText(group, 0x0002, 0x0013, "SH", ImplementationVersion);
    WriteDicomGroup(0x0002, group, file);

    AppendText(group, 0x0008, 0x0008, "CS", "DERIVED\\PRIMARY");
    AppendText(group, 0x0008, 0x0012, "DA", date);
    AppendText(group, 0x0008, 0x0013, "TM", time);
    AppendText(group, 0x0008, 0x0016, "UI", SecondaryCaptureClass);
    AppendText(group, 0x0008, 0x0018, "UI", instanceUid);
    AppendText(group, 0x0008, 0x0020, "DA", date);
    AppendText(group, 0x0008, 0x0023, "DA", date);
    AppendText(group, 0x0008, 0x0030, "TM", time);
    AppendText(group, 0x0008, 0x0033, "TM", time);
    AppendText(group, 0x0008, 0x0050, "SH", "");
    AppendText(group, 0x0008, 0x0060, "CS", "OT");
    AppendText(group, 0x0008, 0x0064, "CS", "SI");
    AppendText(group, 0x0008, 0x0090, "PN", "Anonymized");
    WriteDicomGroup(0x0008, group, file);

    AppendText(group, 0x0010, 0x0010, "PN", "Anonymized");
    AppendText(group, 0x0010, 0x0020, "LO", "0");
    AppendText(group, 0x0010, 0x0030, "DA", date);
    AppendText(group, 0x0010, 0x0040, "CS", "M");
    WriteDicomGroup(0x0010, group, file);

    AppendText(group, 0x0020, 0x000D, "UI", studyUid);
    AppendText(group, 0x0020, 0x000E, "UI", seriesUid);
    // Type 2 elements of the secondary-capture object, present and empty.
    AppendText(group, 0x0020, 0x0010, "SH", "");
    AppendText(group, 0x0020, 0x0011, "IS", "1");
    AppendText(group, 0x0020, 0x0013, "IS", "1");
    AppendText(group, 0x0020, 0x0020, "CS", "");
    AppendText(group, 0x0020, 0x0060, "CS", "");
    WriteDicomGroup(0x0020, group, file);

    AppendUs(group, 0x0028, 0x0002, samples);
    AppendText(group, 0x0028, 0x0004, "CS", photometric);
    // Planar configuration 0 means samples in the order R G B R G B, which must match what the
    // interlacer put into `pixels`. With one sample there is no such order and the element is left
    // out.
    if (samples > 1)
        AppendUs(group, 0x0028, 0x0006, 0);
    AppendUs(group, 0x0028, 0x0010, uint32_t(buffer.height));
    AppendUs(group, 0x0028, 0x0011, uint32_t(buffer.width));
    // A 12-bit image in 16-bit storage is described as 16 bits allocated, 12 stored and 11 as the
    // highest bit.
    AppendUs(group, 0x0028, 0x0100, buffer.GetStorageBits());
    AppendUs(group, 0x0028, 0x0101, buffer.bits);
    AppendUs(group, 0x0028, 0x0102, buffer.bits - 1);
    AppendUs(group, 0x0028, 0x0103, 0);
    WriteDicomGroup(0x0028, group, file);

    AppendDicomElement(group, 0x7FE0, 0x0010, "OW", pixels.data(), uint32_t(pixels.size()));
    // `group` holds a copy by now, so this memory is given back before WriteDicomGroup makes the
    // next copy. A clear() would keep it allocated.
    pixels = std::vector<unsigned char>();
    WriteDicomGroup(0x7FE0, group, file);
    return true;
}
