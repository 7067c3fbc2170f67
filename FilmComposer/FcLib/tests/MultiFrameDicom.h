#pragma once

// A native multi-frame DICOM file of grey 16-bit frames (12 bits stored), for the tests and the
// benchmark of frame loading: each sample tells its frame, so a loaded picture shows which frame it is.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "Image/NxImage.h"

namespace FcTest {

inline std::uint16_t MultiFrameSample(unsigned frame, unsigned x, unsigned y) {
    return static_cast<std::uint16_t>((frame * 37 + y * 3 + x) & 0x0FFF);
}

// Whether the grey 16-bit picture holds the samples of that frame.
inline bool HoldsMultiFrameSamples(const NxImage& image, unsigned frame, unsigned columns, unsigned rows) {
    if (image.width != int(columns) || image.height != int(rows) || image.channels != 1)
        return false;
    for (unsigned y = 0; y < rows; ++y)
        for (unsigned x = 0; x < columns; ++x) {
            std::uint16_t sample = 0;
            std::memcpy(&sample, image.GetPlane(0) + std::ptrdiff_t(y) * image.GetPitch() + 2 * x, 2);
            if (sample != MultiFrameSample(frame, x, y))
                return false;
        }
    return true;
}

class DicomBytes {
public:
    DicomBytes& Text(const std::string& text) {
        m_Bytes += text;
        return *this;
    }
    DicomBytes& U16(std::uint16_t v) {
        m_Bytes += static_cast<char>(v & 0xFF);
        m_Bytes += static_cast<char>(v >> 8);
        return *this;
    }
    DicomBytes& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v & 0xFFFF)).U16(static_cast<std::uint16_t>(v >> 16)); }
    // An element of a short explicit VR, its value padded to even length.
    DicomBytes& Short(std::uint16_t group, std::uint16_t element, const char* vr, std::string value, char pad = ' ') {
        if (value.size() % 2 != 0)
            value += pad;
        U16(group).U16(element).Text(std::string(vr, 2)).U16(static_cast<std::uint16_t>(value.size()));
        return Text(value);
    }
    DicomBytes& Us(std::uint16_t group, std::uint16_t element, std::uint16_t v) {
        return U16(group).U16(element).Text("US").U16(2).U16(v);
    }
    const std::string& str() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

// The file of `frames` frames of columns x rows, with that Image Type when one is given
// ("DERIVED\\PRIMARY\\LOCALIZER" for a localizer); a secondary capture, or with a Pixel Spacing given
// ("0.2\\0.2"), a CT image, whose pixels are calibrated.
// False when it cannot be written.
inline bool WriteMultiFrameDicom(const std::string& path, unsigned frames, unsigned columns, unsigned rows,
                                 const std::string& imageType = std::string(),
                                 const std::string& pixelSpacing = std::string()) {
    const std::string sopClass = pixelSpacing.empty() ? "1.2.840.10008.5.1.4.1.1.7" : "1.2.840.10008.5.1.4.1.1.2";
    const std::string instance = "1.2.826.0.1.3680043.9.7433.36.1";
    DicomBytes meta;
    meta.U16(0x0002).U16(0x0001).Text("OB").U16(0).U32(2).U16(0x0100);
    meta.Short(0x0002, 0x0002, "UI", sopClass, '\0');
    meta.Short(0x0002, 0x0003, "UI", instance, '\0');
    meta.Short(0x0002, 0x0010, "UI", "1.2.840.10008.1.2.1", '\0');
    DicomBytes file;
    file.Text(std::string(128, '\0') + "DICM").U16(0x0002).U16(0x0000).Text("UL").U16(4);
    file.U32(static_cast<std::uint32_t>(meta.str().size())).Text(meta.str());
    if (!imageType.empty())
        file.Short(0x0008, 0x0008, "CS", imageType);
    file.Short(0x0008, 0x0016, "UI", sopClass, '\0');
    file.Short(0x0008, 0x0018, "UI", instance, '\0');
    file.Short(0x0008, 0x0060, "CS", pixelSpacing.empty() ? "OT" : "CT");
    file.Short(0x0020, 0x000D, "UI", "1.2.826.0.1.3680043.9.7433.36.2", '\0');
    file.Short(0x0020, 0x000E, "UI", "1.2.826.0.1.3680043.9.7433.36.3", '\0');
    file.Us(0x0028, 0x0002, 1);
    file.Short(0x0028, 0x0004, "CS", "MONOCHROME2");
    file.Short(0x0028, 0x0008, "IS", std::to_string(frames));
    file.Us(0x0028, 0x0010, static_cast<std::uint16_t>(rows));
    file.Us(0x0028, 0x0011, static_cast<std::uint16_t>(columns));
    if (!pixelSpacing.empty())
        file.Short(0x0028, 0x0030, "DS", pixelSpacing);
    file.Us(0x0028, 0x0100, 16).Us(0x0028, 0x0101, 12).Us(0x0028, 0x0102, 11).Us(0x0028, 0x0103, 0);
    file.U16(0x7FE0).U16(0x0010).Text("OW").U16(0).U32(frames * columns * rows * 2);
    std::string pixels(static_cast<size_t>(frames) * columns * rows * 2, '\0');
    size_t at = 0;
    for (unsigned f = 0; f < frames; ++f)
        for (unsigned y = 0; y < rows; ++y)
            for (unsigned x = 0; x < columns; ++x, at += 2) {
                const std::uint16_t v = MultiFrameSample(f, x, y);
                pixels[at] = static_cast<char>(v & 0xFF);
                pixels[at + 1] = static_cast<char>(v >> 8);
            }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.str() << pixels;
    return static_cast<bool>(out.flush());
}

} // namespace FcTest
