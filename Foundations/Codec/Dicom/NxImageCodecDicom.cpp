#include "Dicom/NxImageCodecDicom.h"

#include "Codec/NxImageCodecEntry.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Dicom/DicomFileSource.h"
#include "Dicom/DicomImageHeader.h"
#include "Dicom/DicomImageWriter.h"
#include "Dicom/DicomMemorySource.h"
#include "Dicom/NxDICOMDecoderJpeg.h"
#include "Dicom/NxDICOMDecoderTemplate.h"
#include "FileUtils/FileOpenUTF8.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Image/NxRowCopiers.h"
#include "Jpeg2000/NxDecoderJpeg2000.h"
#include "Win32/TemporaryFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// An open file that closes itself.
struct DicomFile {
    explicit DicomFile(const std::string& path) : file(path.empty() ? nullptr : FileOpenUTF8(path, "rb")) {}
    ~DicomFile() {
        if (file != nullptr)
            std::fclose(file);
    }
    DicomFile(const DicomFile&) = delete;
    DicomFile& operator=(const DicomFile&) = delete;
    FILE* file;
};

bool IsSupported(const DicomImageHeader& header) {
    const DicomImageDescription& d = header.image;
    const std::string& p = d.photometricInterpretation;
    if (StartsWith(p, "PALETTE COLOR") || !(StartsWith(p, "MONOCHROME2") || StartsWith(p, "RGB") ||
                                            StartsWith(p, "MONOCHROME1")))
        return false;
    if (d.highBit + 1 != d.bitsStored)
        return false;
    // Pixel data is never byte-swapped: big-endian files must have single-byte samples.
    if (StartsWith(header.transferSyntax, "1.2.840.10008.1.2.2") && d.bitsStored > 8)
        return false;
    // Samples of one or two bytes only.
    if (d.bitsStored == 0 || d.bitsStored > 16)
        return false;
    return (d.samplesPerPixel == 1 || d.samplesPerPixel == 3) && d.hasPixelData;
}

// The frame the image description stands for, which its stream must hold.
NxDicomFrame FrameOf(const DicomImageDescription& image) {
    NxDicomFrame frame;
    frame.width = int(image.columns);
    frame.height = int(image.rows);
    frame.channels = int(image.samplesPerPixel);
    frame.bitsAllocated = image.bitsStored > 8 ? 16 : 8;
    return frame;
}

// Replaces encapsulated pixel data by its decoded image. The value is taken to hold an empty Basic Offset
// Table and one fragment: the stream starts at byte 16 and ends before the 8-byte sequence delimiter. The
// decoder's block becomes the pixel data as it is, and the encapsulated block goes. The decoded image
// must be the one the header describes, or the copy would read past it: the decoder refuses the stream
// of another frame as soon as its header is read, before anything of the size it claims is allocated.
template <typename Decoder> bool Decode(DicomImageDescription& image, Decoder& decoder, void*& output) {
    const size_t length = image.pixelDataLength;
    if (length < 24 || length - 24 > size_t(INT32_MAX))
        return false;
    const bool ok = decoder.OpenMemory(image.pixelData.get() + 16, int(length - 24), false);
    std::unique_ptr<unsigned char[]> block(static_cast<unsigned char*>(output));
    output = nullptr;
    if (!ok || !block || !decoder.HoldsExpectedFrame())
        return false;
    image.TakePixelData(std::move(block), size_t(decoder.height) * size_t(decoder.ComputeRowSize()));
    return true;
}

bool Decompress(DicomImageHeader& header) {
    const std::string& syntax = header.transferSyntax;
    if (StartsWith(syntax, "1.2.840.10008.1.2.5"))
        return false;
    if (!StartsWith(syntax, "1.2.840.10008.1.2.4"))
        return true;
    void* output = nullptr;
    if (StartsWith(syntax, "1.2.840.10008.1.2.4.51") || StartsWith(syntax, "1.2.840.10008.1.2.4.57") ||
        StartsWith(syntax, "1.2.840.10008.1.2.4.70")) {
        NxDICOMDecoderJpeg decoder(&output, FrameOf(header.image), header.image.bitsStored, nullptr);
        decoder.SetPhotometricInterpretation(header.image.photometricInterpretation);
        return Decode(header.image, decoder, output);
    }
    if (StartsWith(syntax, "1.2.840.10008.1.2.4.90") || StartsWith(syntax, "1.2.840.10008.1.2.4.91")) {
        NxDICOMDecoderTemplate<NxDecoderJpeg2000> decoder(&output, FrameOf(header.image), nullptr);
        return Decode(header.image, decoder, output);
    }
    return false;
}

// Every sample the copy will read is in the pixel data block. Checked before the image is created: the
// header alone must not make us allocate an image that the file cannot fill.
bool HoldsPixels(const DicomImageDescription& d) {
    const size_t bytes = d.bitsStored > 8 ? 2 : 1;
    if (d.columns == 0 || d.rows == 0 || d.samplesPerPixel == 0)
        return false;
    return d.pixelDataLength / bytes / d.samplesPerPixel / d.rows >= d.columns;
}

// What a stored sample becomes in the image: MONOCHROME1 turned over to read like MONOCHROME2, two's
// complement turned into offset binary, and clamped to the image's range. A signed sample is its bits
// stored alone: the bits of its word above them carry its sign or nothing, as writers choose (most fill
// them with the sign, and every JPEG 2000 decoder does).
struct SampleRule {
    bool invert = false;
    uint32_t maximum = 0;   // 2^bits stored - 1
    uint32_t mask = 0xFFFF; // AND, before the XOR
    uint32_t offset = 0;    // XOR
    uint32_t limit = 0;     // clamp

    template <typename T> bool IsIdentity() const {
        return !invert && offset == 0 && mask >= std::numeric_limits<T>::max() &&
               limit >= std::numeric_limits<T>::max();
    }
};

// The rule's steps are template arguments so that the loop carries no test and vectorises where the
// samples are contiguous.
template <typename T, bool Invert, bool Clamp, bool Contiguous>
void ConvertRun(const unsigned char* in, size_t stride, T* out, size_t count, const SampleRule& rule) {
    const T maximum = T(rule.maximum), mask = T(rule.mask), offset = T(rule.offset), limit = T(rule.limit);
    const size_t step = (Contiguous ? 1 : stride) * sizeof(T);
    for (size_t i = 0; i < count; ++i) {
        T value;
        std::memcpy(&value, in + i * step, sizeof(T));
        if (Invert)
            value = T(maximum - value);
        value = T((value & mask) ^ offset);
        if (Clamp)
            value = value > limit ? limit : value;
        out[i] = value;
    }
}

template <typename T, bool Invert, bool Clamp>
void ConvertRun(const unsigned char* in, size_t stride, T* out, size_t count, const SampleRule& rule) {
    if (stride == 1)
        ConvertRun<T, Invert, Clamp, true>(in, stride, out, count, rule);
    else
        ConvertRun<T, Invert, Clamp, false>(in, stride, out, count, rule);
}

// One image row of one plane from `count` stored samples `stride` samples apart. Whole rows are copied
// where the rule changes nothing.
template <typename T>
void PutRow(const unsigned char* in, size_t stride, unsigned char* out, size_t count,
            const SampleRule& rule) {
    T* samples = reinterpret_cast<T*>(out);
    const bool clamp = rule.limit < std::numeric_limits<T>::max();
    if (stride == 1 && rule.IsIdentity<T>())
        SimpleCopierTemplate<T>().Copy(reinterpret_cast<const T*>(in), samples, int(count), 1, 0, 0);
    else if (rule.invert)
        clamp ? ConvertRun<T, true, true>(in, stride, samples, count, rule)
              : ConvertRun<T, true, false>(in, stride, samples, count, rule);
    else
        clamp ? ConvertRun<T, false, true>(in, stride, samples, count, rule)
              : ConvertRun<T, false, false>(in, stride, samples, count, rule);
}

// MONOCHROME1 over the first columns x rows samples, in place.
void InvertInPlace(unsigned char* block, size_t count, unsigned bytes, uint32_t maximum) {
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = block + i * bytes;
        if (bytes == 1) {
            *p = uint8_t(maximum - *p);
        } else {
            uint16_t v;
            std::memcpy(&v, p, 2);
            v = uint16_t(maximum - v);
            std::memcpy(p, &v, 2);
        }
    }
}

// The pixel data into the planes of `image`, created for it, in one pass: rows are copied whole where no
// sample changes, and converted on the way where one does.
bool CopyPixels(NxImage& image, DicomImageDescription& d, NxImageProgressCallback progress, void* progressData) {
    const unsigned bytes = image.GetStorageBits() / 8;
    if (bytes != 1 && bytes != 2)
        return false;
    const size_t columns = d.columns, rows = d.rows, samples = d.samplesPerPixel;
    // Every sample the copy reads must be in the block.
    if (d.pixelDataLength / bytes / samples / rows < columns)
        return false;
    unsigned char* block = d.pixelData.get();
    const bool planar = d.planarConfiguration != 0;
    SampleRule rule;
    rule.maximum = (uint32_t(1) << d.bitsStored) - 1;
    rule.limit = bytes == 1 ? 0xFF : 0xFFFF;
    rule.invert = StartsWith(d.photometricInterpretation, "MONOCHROME1");
    if (rule.invert && samples != 1) {
        // Only the first plane's worth of samples is turned over.
        InvertInPlace(block, columns * rows, bytes, rule.maximum);
        rule.invert = false;
    }
    if (!planar && bytes == 2 && d.pixelRepresentation != 0) {
        rule.mask = rule.maximum;
        rule.offset = uint32_t(1) << (d.bitsStored - 1);
    } else if (!planar && bytes == 2) {
        rule.limit = rule.maximum;
    }
    const auto put = bytes == 1 ? PutRow<uint8_t> : PutRow<uint16_t>;
    const int64_t pitch = image.GetPitch();
    if (planar) {
        // The block holds the planes one after another.
        for (size_t plane = 0; plane < samples; ++plane)
            for (size_t r = 0; r < rows; ++r) {
                if (progress != nullptr && !progress(&image, int((plane * rows + r) / samples), progressData))
                    return false;
                put(block + (plane * rows + r) * columns * bytes, 1,
                    image.GetPlane(int(plane)) + int64_t(r) * pitch, columns, rule);
            }
        return true;
    }
    for (size_t r = 0; r < rows; ++r) {
        if (progress != nullptr && !progress(&image, int(r), progressData))
            return false;
        const unsigned char* in = block + r * columns * samples * bytes;
        for (size_t k = 0; k < samples; ++k)
            put(in + k * bytes, samples, image.GetPlane(int(k)) + int64_t(r) * pitch, columns, rule);
    }
    return true;
}

bool LoadFrom(NxImage& image, DicomByteSource& source, NxImageProgressCallback progress, void* progressData) {
    DicomImageHeader header;
    if (!ParseDicomImage(source, header, true, false) || !IsSupported(header) || !Decompress(header))
        return false;
    DicomImageDescription& d = header.image;
    if (!HoldsPixels(d) || !image.Create(d.columns, d.rows, d.samplesPerPixel, d.bitsStored, 0))
        return false;
    if (!CopyPixels(image, d, progress, progressData)) {
        image.Reset();
        return false;
    }
    return true;
}

bool ReadInfoFrom(NxBuffer2DInfo& info, DicomByteSource& source) {
    DicomImageHeader header;
    if (!ParseDicomImage(source, header, false, false))
        return false;
    info.channels = header.image.samplesPerPixel;
    info.bits = header.image.bitsStored;
    info.isUnsigned = true;
    info.width = header.image.columns;
    info.height = header.image.rows;
    return true;
}

bool IconComplete(const DicomImageHeader& header) {
    return header.icon.IsComplete(true);
}

bool LoadThumbnailFrom(NxImage& image, DicomByteSource& source) {
    DicomImageHeader header;
    if (!ParseDicomImage(source, header, false, true) || !IconComplete(header) ||
        StartsWith(header.icon.photometricInterpretation, "PALETTE COLOR"))
        return false;
    DicomImageDescription& icon = header.icon;
    if (icon.bitsStored > 16 || (icon.samplesPerPixel != 1 && icon.samplesPerPixel != 3) || !HoldsPixels(icon))
        return false;
    if (!image.Create(icon.columns, icon.rows, icon.samplesPerPixel, icon.bitsStored, 0))
        return false;
    if (!CopyPixels(image, icon, nullptr, nullptr)) {
        image.Reset();
        return false;
    }
    return true;
}

} // namespace

bool NxImageCodecDicomLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                           void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0)
        return NxImageCodecDicomLoadThumbnail(image, path);
    DicomFile file(path);
    if (file.file == nullptr)
        return false;
    DicomFileSource source(file.file);
    return LoadFrom(image, source, progress, progressData);
}

bool NxImageCodecDicomLoadMemory(NxImage& image, const void* data, size_t size, NxImageProgressCallback progress,
                                 void* progressData) {
    if (data == nullptr)
        return false;
    DicomMemorySource source(data, size);
    return LoadFrom(image, source, progress, progressData);
}

bool NxImageCodecDicomReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    if (path.empty())
        return false;
    NxImageCodecDefaultInfo(info);
    DicomFile file(path);
    if (file.file == nullptr)
        return false;
    DicomFileSource source(file.file);
    return ReadInfoFrom(info, source);
}

bool NxImageCodecDicomReadInfoMemory(NxBuffer2DInfo& info, const void* data, size_t size) {
    NxImageCodecDefaultInfo(info);
    if (data == nullptr)
        return false;
    DicomMemorySource source(data, size);
    return ReadInfoFrom(info, source);
}

bool NxImageCodecDicomHasThumbnail(const std::string& path) {
    DicomFile file(path);
    if (file.file == nullptr)
        return false;
    DicomFileSource source(file.file);
    DicomImageHeader header;
    return ParseDicomImage(source, header, false, true) && IconComplete(header);
}

bool NxImageCodecDicomLoadThumbnail(NxImage& image, const std::string& path) {
    DicomFile file(path);
    if (file.file == nullptr)
        return false;
    DicomFileSource source(file.file);
    return LoadThumbnailFrom(image, source);
}

bool NxImageCodecDicomLoadThumbnailMemory(NxImage& image, const void* data, size_t size) {
    if (data == nullptr)
        return false;
    DicomMemorySource source(data, size);
    return LoadThumbnailFrom(image, source);
}

bool NxImageCodecDicomSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                           void* progressData, unsigned) {
    if (path.empty())
        return false;
    std::vector<unsigned char> bytes;
    return WriteDicomImage(bytes, buffer, progress, progressData) &&
           Platform::Win32::TemporaryFile::WriteWhole(path, bytes.data(), bytes.size());
}

bool NxCodecDicomRegister() {
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecDicomLoad;
        ops.save = NxImageCodecDicomSave;
        ops.readInfo = NxImageCodecDicomReadInfo;
        ops.hasThumbnail = NxImageCodecDicomHasThumbnail;
        ops.loadThumbnail = NxImageCodecDicomLoadThumbnail;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_DICOM, &operations);
}
