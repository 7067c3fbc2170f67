/*
 * Keeps one static codec object per format and finds it by id, by extension or by the first bytes
 * of a file. A lookup walks the table in order and hands out a pointer to a shared object, so
 * callers own nothing and may compare codecs by address. The reading and writing itself is reached
 * through an atomic pointer in each entry, which stays null until NxImageCodecSetOperations fills
 * it; until then the entry can be found and described, but its operations answer false. Lookups by
 * id or extension fall back to a do-nothing codec, while content lookup reports no match as null.
 */
#include "CodecRegistry/NxImageCodecRegistry.h"

#include "CodecRegistry/NxImageCodecOperations.h"
#include "FileUtils/FileOpenUTF8.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace {

// A format of the table: constant name, id, extensions and probes, and the operations that the format's
// own library registers. Constant-initialised, so the table is usable before any dynamic initialiser.
class NxImageCodecEntry : public NxImageCodec {
public:
    // Keeps the pointers without copying what they point to, so the name and both lists must live
    // as long as the entry; here they are all static constants.
    constexpr NxImageCodecEntry(const char* name, int id, const char* const* extensions,
                                const NxImageCodecSignature* const* signatures)
        : m_Name(name), m_Id(id), m_Extensions(extensions), m_Signatures(signatures), m_Operations(nullptr) {}

    const char* GetName() const override { return m_Name; }
    int GetId() const override { return m_Id; }
    // Describes the format, not what is registered: the result is 7 (1 | 2 | 4) even while the
    // operations pointer is null and Load would answer false.
    unsigned GetCapabilities() const override {
        return NxImageCodecCapFormat | NxImageCodecCapLoad | NxImageCodecCapSave;
    }
    const char* const* GetExtensions() const override { return m_Extensions; }
    const NxImageCodecSignature* const* GetSignatures() const override { return m_Signatures; }

    // The thumbnail flag is tested first and diverts the whole call to LoadThumbnail. On that path
    // the progress callback, its data and the other flags are not passed on, and the result
    // depends on the loadThumbnail operation alone.
    bool Load(NxImage& image, const std::string& path, NxImageProgressCallback progress, void* progressData,
              unsigned flags) const override {
        if ((flags & NxImageFlagThumbnailOnly) != 0)
            return LoadThumbnail(image, path);
        // Loaded once into a local, so the null tests and the call use the same table even if
        // another thread swaps the pointer in between. The other operations below follow the same
        // pattern.
        const NxImageCodecOperations* ops = m_Operations.load();
        return ops != nullptr && ops->load != nullptr &&
               ops->load(image, path, progress, progressData, flags);
    }
    bool Save(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
              void* progressData, unsigned flags) const override {
        const NxImageCodecOperations* ops = m_Operations.load();
        return ops != nullptr && ops->save != nullptr &&
               ops->save(buffer, path, progress, progressData, flags);
    }
    bool ReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags) const override {
        const NxImageCodecOperations* ops = m_Operations.load();
        return ops != nullptr && ops->readInfo != nullptr && ops->readInfo(info, path, flags);
    }
    bool HasThumbnail(const std::string& path) const override {
        const NxImageCodecOperations* ops = m_Operations.load();
        return ops != nullptr && ops->hasThumbnail != nullptr && ops->hasThumbnail(path);
    }
    bool LoadThumbnail(NxImage& image, const std::string& path) const override {
        const NxImageCodecOperations* ops = m_Operations.load();
        return ops != nullptr && ops->loadThumbnail != nullptr && ops->loadThumbnail(image, path);
    }

    // Stores the address only. A call that has already loaded the earlier pointer goes on using
    // that table, so replacing or removing it does not end its use at once.
    void SetOperations(const NxImageCodecOperations* operations) { m_Operations.store(operations); }

private:
    const char* m_Name;
    int m_Id;
    const char* const* m_Extensions;
    const NxImageCodecSignature* const* m_Signatures;
    // The only member that changes after construction. The default sequentially consistent store
    // and load also make a table filled in before registration visible to the thread that picks it
    // up.
    std::atomic<const NxImageCodecOperations*> m_Operations;
};

// Its first two bytes are the whole JPEG probe that follows, so a JPEG-LS file matches both.
// JPEG-LS therefore has to stand before JPEG in Formats; the other way round, every such file
// would be taken for JPEG.
constexpr unsigned char JpegLsSoi[] = {0xFF, 0xD8, 0xFF, 0xF7};
constexpr unsigned char JpegSoi[] = {0xFF, 0xD8};
constexpr unsigned char TiffIntel[] = {0x49, 0x49, 0x2A, 0x00};
constexpr unsigned char TiffMotorola[] = {0x4D, 0x4D, 0x00, 0x2A};
constexpr unsigned char PngMagic[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr unsigned char BmpMagic[] = {0x42, 0x4D};
constexpr unsigned char DicomMagic[] = {0x44, 0x49, 0x43, 0x4D};
constexpr unsigned char J2kCodestream[] = {0xFF, 0x4F, 0xFF, 0x51};
constexpr unsigned char Jp2Box[] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20};
// Two plain characters per row with no terminating zero, which is why the probes below give the
// length 2 explicitly.
constexpr unsigned char Pnm[7][2] = {{'P', '1'}, {'P', '2'}, {'P', '3'}, {'P', '4'},
                                     {'P', '5'}, {'P', '6'}, {'P', '7'}};

// Lengths come from sizeof on the byte arrays, so a probe changed above keeps its length in step.
constexpr NxImageCodecSignature SigJpegLs{0, sizeof JpegLsSoi, JpegLsSoi};
constexpr NxImageCodecSignature SigJpeg{0, sizeof JpegSoi, JpegSoi};
constexpr NxImageCodecSignature SigTiffIntel{0, sizeof TiffIntel, TiffIntel};
constexpr NxImageCodecSignature SigTiffMotorola{0, sizeof TiffMotorola, TiffMotorola};
constexpr NxImageCodecSignature SigPng{0, sizeof PngMagic, PngMagic};
constexpr NxImageCodecSignature SigBmp{0, sizeof BmpMagic, BmpMagic};
// The only probe away from the start: the four bytes are read at 128 to 131, so a file shorter
// than 132 bytes cannot match.
constexpr NxImageCodecSignature SigDicom{128, sizeof DicomMagic, DicomMagic};
constexpr NxImageCodecSignature SigJ2k{0, sizeof J2kCodestream, J2kCodestream};
constexpr NxImageCodecSignature SigJp2{0, sizeof Jp2Box, Jp2Box};
constexpr NxImageCodecSignature SigPnm[7] = {{0, 2, Pnm[0]}, {0, 2, Pnm[1]}, {0, 2, Pnm[2]}, {0, 2, Pnm[3]},
                                             {0, 2, Pnm[4]}, {0, 2, Pnm[5]}, {0, 2, Pnm[6]}};

// A codec matches when any one probe of its list does. The closing null is what stops the walk in
// FromContent, so a list without it would be read past its end.
constexpr const NxImageCodecSignature* JpegLsSignatures[] = {&SigJpegLs, nullptr};
constexpr const NxImageCodecSignature* JpegSignatures[] = {&SigJpeg, nullptr};
constexpr const NxImageCodecSignature* TiffSignatures[] = {&SigTiffIntel, &SigTiffMotorola, nullptr};
constexpr const NxImageCodecSignature* PngSignatures[] = {&SigPng, nullptr};
constexpr const NxImageCodecSignature* BmpSignatures[] = {&SigBmp, nullptr};
constexpr const NxImageCodecSignature* DicomSignatures[] = {&SigDicom, nullptr};
constexpr const NxImageCodecSignature* Jpeg2000Signatures[] = {&SigJ2k, &SigJp2, nullptr};
constexpr const NxImageCodecSignature* PnmSignatures[] = {&SigPnm[0], &SigPnm[1], &SigPnm[2], &SigPnm[3],
                                                          &SigPnm[4], &SigPnm[5], &SigPnm[6], nullptr};

// Entries are lower case without the dot, and their order is visible to callers: index 0 is what
// NxImageCodecGetExtension(id, 0) returns. The closing null ends both the search and the counting.
constexpr const char* JpegLsExtensions[] = {"jls", nullptr};
constexpr const char* JpegExtensions[] = {"jpg", "jpeg", "jpe", nullptr};
constexpr const char* TiffExtensions[] = {"tif", "tiff", nullptr};
constexpr const char* PngExtensions[] = {"png", nullptr};
constexpr const char* BmpExtensions[] = {"bmp", nullptr};
constexpr const char* DicomExtensions[] = {"dcm", "dicom", "pano",   "sensa",  "ceph", "qorn",
                                           "sc",  "io",    "mivrel", "mivrot", "mivu", nullptr};
constexpr const char* Jpeg2000Extensions[] = {"j2k", "jp2", nullptr};
constexpr const char* PnmExtensions[] = {"pnm", "ppm", "pgm", "pbm", "pam", nullptr};
// Holds just the terminator, so the fall-back codec has a valid list with zero entries rather than
// a null one.
constexpr const char* NoExtensions[] = {nullptr};

// This class and the seven after it add no behaviour to the entry; each one only fixes the
// constructor arguments of its format.
class NxImageCodec_JPEGLS final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_JPEGLS()
        : NxImageCodecEntry("JpegLS", NxImageCodecId_JPEGLS, JpegLsExtensions, JpegLsSignatures) {}
};

class NxImageCodec_LibJpeg final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_LibJpeg()
        : NxImageCodecEntry("JPEG", NxImageCodecId_JPEG, JpegExtensions, JpegSignatures) {}
};

class NxImageCodec_LibTiff final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_LibTiff()
        : NxImageCodecEntry("TIFF", NxImageCodecId_TIFF, TiffExtensions, TiffSignatures) {}
};

class NxImageCodec_LibPNG final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_LibPNG()
        : NxImageCodecEntry("PNG", NxImageCodecId_PNG, PngExtensions, PngSignatures) {}
};

class NxImageCodec_BMP final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_BMP()
        : NxImageCodecEntry("BMP", NxImageCodecId_BMP, BmpExtensions, BmpSignatures) {}
};

class NxImageCodec_Dicom final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_Dicom()
        : NxImageCodecEntry("DICOM", NxImageCodecId_DICOM, DicomExtensions, DicomSignatures) {}
};

class NxImageCodec_OpenJpeg2000 final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_OpenJpeg2000()
        : NxImageCodecEntry("JPEG2000", NxImageCodecId_JPEG2000, Jpeg2000Extensions, Jpeg2000Signatures) {}
};

class NxImageCodec_PNM final : public NxImageCodecEntry {
public:
    constexpr NxImageCodec_PNM()
        : NxImageCodecEntry("PNM", NxImageCodecId_PNM, PnmExtensions, PnmSignatures) {}
};

// The fall-back: named "Unknown", no capability, refuses everything.
class NxImageCodec_Default final : public NxImageCodec {
public:
    constexpr NxImageCodec_Default() = default;
    const char* GetName() const override { return "Unknown"; }
    int GetId() const override { return NxImageCodecId_Unknown; }
    unsigned GetCapabilities() const override { return 0; }
    // Not null, so NxImageCodecGetExtensions returns a list with count 0 for unknown ids.
    const char* const* GetExtensions() const override { return NoExtensions; }
    bool Load(NxImage&, const std::string&, NxImageProgressCallback, void*, unsigned) const override {
        return false;
    }
    bool Save(const NxBuffer2D&, const std::string&, NxImageProgressCallback, void*,
              unsigned) const override {
        return false;
    }
    bool ReadInfo(NxBuffer2DInfo&, const std::string&, unsigned) const override { return false; }
    bool HasThumbnail(const std::string&) const override { return false; }
    bool LoadThumbnail(NxImage&, const std::string&) const override { return false; }
};

// Not const, because registering operations writes to the entry. Callers outside still receive
// pointers to const.
NxImageCodec_JPEGLS CodecJpegLs;
NxImageCodec_LibJpeg CodecJpeg;
NxImageCodec_LibTiff CodecTiff;
NxImageCodec_LibPNG CodecPng;
NxImageCodec_BMP CodecBmp;
NxImageCodec_Dicom CodecDicom;
NxImageCodec_OpenJpeg2000 CodecJpeg2000;
NxImageCodec_PNM CodecPnm;
// Kept out of Formats, so no search can select it and no operations can be installed into it; it
// is returned only when a search by id or extension fails.
const NxImageCodec_Default CodecDefault;

// The formats in lookup order; the tie-break of the content probes is this order.
NxImageCodecEntry* const Formats[] = {&CodecJpegLs, &CodecJpeg,  &CodecTiff,     &CodecPng,
                                      &CodecBmp,    &CodecDicom, &CodecJpeg2000, &CodecPnm};

// Folds only A to Z, independent of the locale, and compares other bytes as they are.
bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        char ca = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (ca != cb)
            return false;
    }
    // At least one string has ended here, so they are equal only if both have: "jp" against "jpg"
    // compares '\0' with 'g' and fails.
    return *a == *b;
}

// Looks for the last dot in the whole path, not just in the file name. "C:\my.dir\picture" yields
// "dir\picture", which no list holds, so the fall-back codec is still the answer.
const NxImageCodec* FromExtension(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return &CodecDefault;
    // A dot at the very end is a valid start for substr and gives an empty text, which equals no
    // listed extension.
    const std::string extension = path.substr(dot + 1);
    for (const NxImageCodec* codec : Formats) {
        const char* const* list = codec->GetExtensions();
        for (; list != nullptr && *list != nullptr; ++list) {
            if (EqualsIgnoringAsciiCase(extension.c_str(), *list))
                return codec;
        }
    }
    return &CodecDefault;
}

// Tries the probes codec by codec on one open file. Each probe counts its offset from the current
// position, so the search relies on NxImageCodecSignatureMatches putting the position back to 0
// after every attempt.
const NxImageCodec* FromContent(const std::string& path) {
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return nullptr;
    const NxImageCodec* found = nullptr;
    for (const NxImageCodec* codec : Formats) {
        const NxImageCodecSignature* const* list = codec->GetSignatures();
        // The test of found ends the inner walk at the first hit, and the break below ends the
        // outer one, so both outcomes reach the single fclose.
        for (; found == nullptr && list != nullptr && *list != nullptr; ++list) {
            if (NxImageCodecSignatureMatches(*list, file))
                found = codec;
        }
        if (found != nullptr)
            break;
    }
    std::fclose(file);
    return found;
}

} // namespace

// Ids are compared, not used as indexes, since the table has its own order: JPEG-LS has id 7 but
// stands first.
const NxImageCodec* NxImageCodecFromId(int id) {
    for (const NxImageCodec* codec : Formats) {
        if (codec->GetId() == id)
            return codec;
    }
    return &CodecDefault;
}

const NxImageCodec* NxImageCodecFromFile(const std::string& path, bool byContent) {
    if (path.empty())
        return nullptr;
    return byContent ? FromContent(path) : FromExtension(path);
}

// Folds both kinds of failure into 8: a null codec, and the fall-back codec that reports this id
// itself.
int NxImageCodecIdFromFile(const std::string& path, bool byContent) {
    const NxImageCodec* codec = NxImageCodecFromFile(path, byContent);
    return codec != nullptr ? codec->GetId() : NxImageCodecId_Unknown;
}

int NxImageCodecIdFromExtension(const std::string& path) {
    return NxImageCodecIdFromFile(path, false);
}

int NxImageCodecIdFromContent(const std::string& path) {
    return NxImageCodecIdFromFile(path, true);
}

// Uses the caller's count as the running index, hence the zero at the start. JPEG stops at the
// null in slot 3 and gives 3. The returned list belongs to the static tables and must not be
// freed.
const char* const* NxImageCodecGetExtensions(int id, unsigned& count) {
    count = 0;
    const char* const* list = NxImageCodecFromId(id)->GetExtensions();
    if (list == nullptr)
        return nullptr;
    while (list[count] != nullptr)
        ++count;
    return list;
}

unsigned NxImageCodecGetExtensionCount(int id) {
    unsigned count = 0;
    NxImageCodecGetExtensions(id, count);
    return count;
}

const char* NxImageCodecGetExtension(int id, unsigned index) {
    unsigned count = 0;
    const char* const* list = NxImageCodecGetExtensions(id, count);
    // The bound keeps the terminator from being handed out: for JPEG, index 2 gives "jpe" and
    // index 3 gives "".
    if (list == nullptr || index >= count || list[index] == nullptr)
        return "";
    return list[index];
}

const char* NxImageCodecGetName(int id) {
    return NxImageCodecFromId(id)->GetName();
}

unsigned NxImageCodecGetCapabilities(int id) {
    return NxImageCodecFromId(id)->GetCapabilities();
}

// Remembers the position, seeks, reads exactly the probe's length and compares. A probe without
// bytes or with length 0 is refused before the file is touched, since comparing zero bytes would
// match any file.
bool NxImageCodecSignatureMatches(const NxImageCodecSignature* signature, FILE* file) {
    if (signature == nullptr || file == nullptr || signature->bytes == nullptr || signature->length == 0)
        return false;
    const off_t start = ftello(file);
    if (start < 0)
        return false;
    bool matches = false;
    // Relative to the current position, so a negative offset is possible, but a target before the
    // start of the file makes the seek fail and counts as no match.
    if (fseeko(file, signature->offset, SEEK_CUR) == 0) {
        // The non-throwing form turns a failed allocation into no match, and the restoring seek
        // below still runs.
        std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[signature->length]);
        // The order matters: the buffer must exist before it is read into, and a short read must
        // stop the comparison before it looks at bytes that were never filled.
        matches = bytes != nullptr &&
                  std::fread(bytes.get(), 1, signature->length, file) == signature->length &&
                  std::memcmp(bytes.get(), signature->bytes, signature->length) == 0;
    }
    // Besides restoring the position, a successful seek clears the end-of-file state that a short
    // read leaves behind, so the next probe can read again.
    fseeko(file, start, SEEK_SET);
    return matches;
}

// Searches Formats directly instead of calling NxImageCodecFromId, which would answer an unknown
// id with the fall-back codec. Id 8 is therefore refused like 42.
bool NxImageCodecSetOperations(int id, const NxImageCodecOperations* operations) {
    for (NxImageCodecEntry* codec : Formats) {
        if (codec->GetId() == id) {
            codec->SetOperations(operations);
            return true;
        }
    }
    return false;
}
