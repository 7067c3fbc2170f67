#pragma once

#include <cstdint>
#include <string>

class NxBuffer2D;
class NxBuffer2DInfo;
class NxImage;

// Called while a codec reads or writes: the buffer being processed, the rows done so far and the
// caller's value. Answers whether to go on.
using NxImageProgressCallback = bool (*)(const NxBuffer2D* buffer, int rowsDone, void* progressData);

enum NxImageCodecId {
    NxImageCodecId_JPEG = 0,
    NxImageCodecId_JPEG2000 = 1,
    NxImageCodecId_TIFF = 2,
    NxImageCodecId_PNG = 3,
    NxImageCodecId_BMP = 4,
    NxImageCodecId_DICOM = 5,
    NxImageCodecId_PNM = 6,
    NxImageCodecId_JPEGLS = 7,
    NxImageCodecId_Unknown = 8,
};

// Capability bits.
constexpr unsigned NxImageCodecCapFormat = 1;
constexpr unsigned NxImageCodecCapLoad = 2;
constexpr unsigned NxImageCodecCapSave = 4;

// Flags of loading and saving, one word shared by every codec.
constexpr unsigned NxImageFlagThumbnailOnly = 1;  // Load: the thumbnail only
constexpr unsigned NxImageFlagTiffOption = 2;     // Save: TIFF's own
constexpr unsigned NxImageFlagByContent = 4;      // Load, ReadInfo: choose the codec by the file's bytes
constexpr unsigned NxImageFlagEightBitCoder = 8;  // Save: the format's 8-bit encoder
constexpr unsigned NxImageFlagAllowSigned = 0x10; // Save: buffers of signed samples may be written

// One content probe: `length` bytes expected at `offset` from the start of the file.
struct NxImageCodecSignature {
    int32_t offset;
    uint32_t length;
    const unsigned char* bytes;
};

// One image file format. Codec objects are constant singletons of the registry; every operation builds
// what it needs for one call, so any thread may use them.
class NxImageCodec {
public:
    virtual ~NxImageCodec() = default;

    virtual const char* GetName() const = 0;
    virtual int GetId() const = 0;
    virtual unsigned GetCapabilities() const = 0;
    // Lower-case extensions without the dot, ended by a null entry.
    virtual const char* const* GetExtensions() const = 0;
    virtual bool Load(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                      void* progressData, unsigned flags) const = 0;
    virtual bool Save(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                      void* progressData, unsigned flags) const = 0;
    virtual bool ReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags) const = 0;
    virtual bool HasThumbnail(const std::string& path) const = 0;
    virtual bool LoadThumbnail(NxImage& image, const std::string& path) const = 0;
    // Content probes, ended by a null entry; null when the format has none.
    virtual const NxImageCodecSignature* const* GetSignatures() const;

    bool CanLoad() const { return (GetCapabilities() & NxImageCodecCapLoad) != 0; }
    bool CanSave() const { return (GetCapabilities() & NxImageCodecCapSave) != 0; }
};
