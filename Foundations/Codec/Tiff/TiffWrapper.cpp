/*
 * Opens TIFF files and memory blocks for libtiff, reads the exact ImageDescription bytes from the
 * raw directory and builds the page table. A memory stream is a TiffMemSource that libtiff carries
 * as its client handle: the Mem callbacks move its position, and MemClose delivers the result and
 * frees it. The description lookup uses the handle's own seek and read procs, so files and memory
 * take the same path. Tag readers look at the current directory, which TiffGetPages changes while
 * scanning and puts back afterwards.
 */
#include "Tiff/TiffWrapper.h"

#include "TraceLog/NxDebuggerString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <new>
#include <vector>

namespace {

// The handle behind a memory stream.
struct TiffMemSource {
    unsigned char* data = nullptr; // the caller's block when reading, our own when writing
    // Where MemClose stores the finished block. It may be null; the bytes are then dropped and the
    // size ends at 0.
    void** result = nullptr;
    int64_t position = 0;
    // Bytes allocated so far when writing, length of the caller's block when reading.
    int64_t capacity = 0;
    int32_t ownSize = 0;
    // Points to the caller's variable when writing, which must therefore outlive the stream, and
    // to ownSize when reading, so that seeks and size queries work alike in both modes.
    int32_t* size = nullptr;
    bool writing = false;
};

tmsize_t MemRead(thandle_t handle, void* buffer, tmsize_t count) {
    auto* source = static_cast<TiffMemSource*>(handle);
    if (source->writing || count < 0)
        return 0;
    // Negative after a seek past the end: position 120 in a 100-byte block gives -20, and the read
    // returns 0 bytes.
    const int64_t available = source->capacity - source->position;
    const int64_t n = available < 0 ? 0 : std::min<int64_t>(count, available);
    if (n > 0)
        std::memcpy(buffer, source->data + source->position, size_t(n));
    source->position += n;
    return tmsize_t(n);
}

// Makes the own block cover `end` bytes, new bytes zero.
bool MemReserve(TiffMemSource& source, int64_t end) {
    // The size is reported in an int32_t, so the block may not outgrow that type.
    if (end > std::numeric_limits<int32_t>::max())
        return false;
    if (end <= source.capacity)
        return true;
    // The new pointer is tested before it replaces the old one; after a failed realloc the old
    // block is still owned and MemClose frees it.
    auto* grown = static_cast<unsigned char*>(_TIFFrealloc(source.data, tmsize_t(end)));
    if (grown == nullptr)
        return false;
    // realloc leaves added bytes undefined. Zeroing them gives a gap left by a seek a fixed
    // content.
    std::memset(grown + source.capacity, 0, size_t(end - source.capacity));
    source.data = grown;
    source.capacity = end;
    return true;
}

tmsize_t MemWrite(thandle_t handle, void* buffer, tmsize_t count) {
    auto* source = static_cast<TiffMemSource*>(handle);
    // Space is reserved before anything is copied, so a refused write leaves position and size as
    // they were.
    if (!source->writing || count < 0 || !MemReserve(*source, source->position + count))
        return 0;
    std::memcpy(source->data + source->position, buffer, size_t(count));
    source->position += count;
    // The size is a high-water mark: rewriting bytes near the start does not shrink it.
    if (source->position > *source->size)
        *source->size = int32_t(source->position);
    return count;
}

toff_t MemSeek(thandle_t handle, toff_t offset, int origin) {
    auto* source = static_cast<TiffMemSource*>(handle);
    int64_t base = 0;
    if (origin == SEEK_CUR)
        base = source->position;
    else if (origin == SEEK_END)
        base = *source->size;
    // Offsets arrive unsigned. The cast turns a backward move such as 2^64 - 4 with SEEK_CUR into
    // -4 again.
    const int64_t signedOffset = int64_t(offset);
    const int64_t target = base + signedOffset;
    if (target < 0 || target > std::numeric_limits<int32_t>::max())
        return toff_t(-1);
    if (source->writing) {
        // libtiff leaves at most a byte or two unwritten to align a directory; a seek far past the end
        // is a fault, not something to allocate for.
        if (target > *source->size + TiffMaximumWriteGap || !MemReserve(*source, target))
            return toff_t(-1);
        // The seek itself extends the stream, so skipped bytes count even when no write follows.
        if (target > *source->size)
            *source->size = int32_t(target);
    }
    // A reading stream may be placed past its end; MemRead then finds nothing available.
    source->position = target;
    return toff_t(target);
}

toff_t MemSize(thandle_t handle) {
    return toff_t(*static_cast<TiffMemSource*>(handle)->size);
}

// Returning 0 declines the mapping, which leaves libtiff with the read and seek callbacks.
int MemMap(thandle_t, void**, toff_t*) {
    return 0;
}

void MemUnmap(thandle_t, void*, toff_t) {}

// Copies the written bytes into a new[] block for the caller, because the stream's own block comes
// from libtiff's allocator and must go back to it. An empty stream or a failed allocation ends
// with size 0. A reading stream frees no data, since it only borrows it.
int MemClose(thandle_t handle) {
    auto* source = static_cast<TiffMemSource*>(handle);
    if (source->writing) {
        unsigned char* block = nullptr;
        if (source->result != nullptr && *source->size > 0)
            block = new (std::nothrow) unsigned char[size_t(*source->size)];
        if (block != nullptr) {
            std::memcpy(block, source->data, size_t(*source->size));
            *source->result = block;
        } else {
            *source->size = 0;
        }
        if (source->data != nullptr)
            _TIFFfree(source->data);
    }
    delete source;
    return 0;
}

// A non-null `size` selects writing, and `data` and `dataSize` are then ignored; otherwise the
// block is read in place without a copy.
TIFF* MemOpen(int32_t* size, const void* data, int32_t dataSize, void** result) {
    auto* source = new (std::nothrow) TiffMemSource;
    if (source == nullptr)
        return nullptr;
    source->writing = size != nullptr;
    if (source->writing) {
        source->result = result;
        source->size = size;
        *size = 0;
        if (result != nullptr)
            *result = nullptr;
    } else {
        source->data = static_cast<unsigned char*>(const_cast<void*>(data));
        source->capacity = dataSize;
        source->ownSize = dataSize;
        source->size = &source->ownSize;
    }
    // The "m" in "rm" turns memory mapping off for reading.
    TIFF* tif = TIFFClientOpen("MemSource", source->writing ? "w" : "rm", source, MemRead, MemWrite, MemSeek,
                               MemClose, MemSize, MemMap, MemUnmap);
    // libtiff does not call the close callback when the open itself fails, so the source has to be
    // released here. In writing mode this also resets the caller's size to 0.
    if (tif == nullptr)
        MemClose(source);
    return tif;
}

// Bytes 0E 01 unswapped and bytes 01 0E swapped both give 270, the ImageDescription tag.
uint16_t Get16(const unsigned char* p, bool swapped) {
    const uint16_t little = uint16_t(p[0] | p[1] << 8);
    const uint16_t big = uint16_t(p[0] << 8 | p[1]);
    // A file in the host's order (little-endian here) is not swapped.
    return swapped ? big : little;
}

uint32_t Get32(const unsigned char* p, bool swapped) {
    return swapped ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                   : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// The halves follow the byte order too: swapped, the first four bytes are the high half; otherwise
// they are the low half.
uint64_t Get64(const unsigned char* p, bool swapped) {
    const uint64_t first = Get32(p, swapped), second = Get32(p + 4, swapped);
    return swapped ? first << 32 | second : second << 32 | first;
}

struct StreamContext {
    TIFF* tif;
};

// Gives an open handle the TiffReadAt signature. It moves the stream position and does not put it
// back; a short read counts as failure.
bool ReadFromStream(void* context, uint64_t offset, void* buffer, size_t size) {
    TIFF* tif = static_cast<StreamContext*>(context)->tif;
    const thandle_t handle = TIFFClientdata(tif);
    return TIFFGetSeekProc(tif)(handle, offset, SEEK_SET) == offset &&
           TIFFGetReadProc(tif)(handle, buffer, tmsize_t(size)) == tmsize_t(size);
}

// The attribute has the compiler check the arguments against the format string.
void Report(const char* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Report(const char* module, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    TiffLogMessage(module, format, arguments);
    va_end(arguments);
}

void TiffLogError(const char* module, const char* format, va_list arguments) {
    TiffLogMessage(module, format, arguments);
}

} // namespace

TIFF* TiffOpenRead(const std::string& path) {
    return path.empty() ? nullptr : TIFFOpen(path.c_str(), "r");
}

TIFF* TiffOpenWrite(const std::string& path) {
    return path.empty() ? nullptr : TIFFOpen(path.c_str(), "w");
}

TIFF* TiffOpenMemoryRead(const void* data, int32_t size) {
    if (data == nullptr || size <= 0)
        return nullptr;
    return MemOpen(nullptr, data, size, nullptr);
}

TIFF* TiffOpenMemoryWrite(void** result, int* size) {
    if (size == nullptr)
        return nullptr;
    return MemOpen(size, nullptr, 0, result);
}

// Walks the raw entries of one directory. Classic files have a 2-byte entry count and 12-byte
// entries, BigTIFF an 8-byte count and 20-byte entries; both begin an entry with tag and type,
// followed by count and value. `valueOffset` and `count` may have been written even when the
// result is false, so callers must test the result first.
bool TiffLocateDescription(TiffReadAt readAt, void* context, uint64_t fileSize, uint64_t directoryOffset,
                           bool bigTiff, bool swapped, uint64_t& valueOffset, uint64_t& count) {
    const size_t countSize = bigTiff ? 8 : 2;
    const size_t entrySize = bigTiff ? 20 : 12;
    const size_t fieldSize = bigTiff ? 8 : 4;
    unsigned char buffer[20];
    if (directoryOffset == 0 || !readAt(context, directoryOffset, buffer, countSize))
        return false;
    uint64_t entries = bigTiff ? Get64(buffer, swapped) : Get16(buffer, swapped);
    if (directoryOffset + countSize > fileSize)
        return false;
    // The check above keeps this subtraction from wrapping. The claimed number is cut to what the
    // file can hold: a directory at offset 8 of a 134-byte classic file has room for (134 - 8 - 2)
    // / 12 = 10 entries.
    entries = std::min<uint64_t>(entries, (fileSize - directoryOffset - countSize) / entrySize);
    for (uint64_t i = 0; i < entries; ++i) {
        const uint64_t entry = directoryOffset + countSize + i * entrySize;
        if (!readAt(context, entry, buffer, entrySize))
            return false;
        if (Get16(buffer, swapped) != TIFFTAG_IMAGEDESCRIPTION || Get16(buffer + 2, swapped) != TIFF_ASCII)
            continue;
        count = bigTiff ? Get64(buffer + 4, swapped) : Get32(buffer + 4, swapped);
        // A short value lies inside the entry itself: "ab" with its NUL has count 3, so in a
        // classic file its bytes start at entry + 8. A longer one is found through the offset
        // stored there.
        if (count <= fieldSize)
            valueOffset = entry + 4 + (bigTiff ? 8 : 4);
        else
            valueOffset = bigTiff ? Get64(buffer + 12, swapped) : Get32(buffer + 8, swapped);
        // A count the file cannot hold is a lie; nothing is allocated for it.
        return count <= fileSize && valueOffset <= fileSize - count;
    }
    return false;
}

// Works on the current directory. Counts of 0 and 1 are treated as no description, and so are
// counts beyond INT32_MAX.
std::string TiffGetCommentBytes(TIFF* tif) {
    if (tif == nullptr)
        return "";
    const thandle_t handle = TIFFClientdata(tif);
    const uint64_t fileSize = TIFFGetSizeProc(tif)(handle);
    StreamContext context{tif};
    uint64_t offset = 0, count = 0;
    if (!TiffLocateDescription(ReadFromStream, &context, fileSize, TIFFCurrentDirOffset(tif), TIFFIsBigTIFF(tif),
                               TIFFIsByteSwapped(tif), offset, count) ||
        count < 2 || count > uint64_t(std::numeric_limits<int32_t>::max()))
        return "";
    std::string bytes;
    try {
        bytes.resize(size_t(count));
    } catch (const std::bad_alloc&) {
        // The count is bounded by the file size, but a large file can still ask for more memory
        // than there is; that reads as no description.
        return "";
    }
    return ReadFromStream(&context, offset, bytes.data(), bytes.size()) ? bytes : std::string();
}

std::string TiffGetCommentText(TIFF* tif) {
    const char* text = nullptr;
    if (tif == nullptr || TIFFGetField(tif, TIFFTAG_IMAGEDESCRIPTION, &text) != 1 || text == nullptr)
        return "";
    // The text belongs to libtiff; the returned string is a copy that ends at the first NUL.
    return text;
}

std::string TiffGetComment(TIFF* tif, int kind) {
    return kind == 0 ? TiffGetCommentText(tif) : TiffGetCommentBytes(tif);
}

namespace {

// T must match the type libtiff keeps for the tag, because TIFFGetField writes through an untyped
// variadic pointer: uint32_t for width and height, uint16_t for the other tags read here. A wrong
// type would overrun the variable or fill half of it.
template <typename T> uint32_t GetTag(TIFF* tif, ttag_t tag, uint32_t fallback) {
    T value{};
    if (tif == nullptr || TIFFGetField(tif, tag, &value) != 1)
        return fallback;
    return uint32_t(value);
}

} // namespace

uint32_t TiffGetWidth(TIFF* tif) {
    return GetTag<uint32_t>(tif, TIFFTAG_IMAGEWIDTH, 0);
}

uint32_t TiffGetHeight(TIFF* tif) {
    return GetTag<uint32_t>(tif, TIFFTAG_IMAGELENGTH, 0);
}

uint32_t TiffGetBitsPerSample(TIFF* tif) {
    return GetTag<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 0);
}

uint32_t TiffGetSamplesPerPixel(TIFF* tif) {
    return GetTag<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 0);
}

uint32_t TiffGetPhotometric(TIFF* tif) {
    // The fallback cannot be 0, because 0 is a real photometric value, MinIsWhite.
    return GetTag<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, 65535);
}

uint32_t TiffGetCompression(TIFF* tif) {
    return GetTag<uint16_t>(tif, TIFFTAG_COMPRESSION, 1);
}

// The newer tag decides when it is present, and the old one is asked only without it. The first is
// a set of bits, the second a single value.
bool TiffIsThumbnail(TIFF* tif) {
    if (tif == nullptr)
        return false;
    uint32_t type = 0;
    if (TIFFGetField(tif, TIFFTAG_SUBFILETYPE, &type) == 1)
        return (type & FILETYPE_REDUCEDIMAGE) != 0;
    uint16_t old = 0;
    if (TIFFGetField(tif, TIFFTAG_OSUBFILETYPE, &old) == 1)
        return old == OFILETYPE_REDUCEDIMAGE;
    return false;
}

std::string TiffDateTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    // The colon-separated form of TIFF's DateTime tag, 19 characters long.
    if (localtime_r(&now, &local) == nullptr || std::strftime(text, sizeof(text), "%Y:%m:%d %H:%M:%S", &local) == 0)
        return "";
    return text;
}

namespace {

// The page is taken by value and completed here. ReadInfo reads the current directory, so the
// caller must have selected the right one.
void AddPage(TIFF* tif, TiffPageMap& pages, TiffPage page, bool readInfo) {
    if (readInfo)
        page.ReadInfo(tif);
    pages[page.frame] = page;
}

TiffPage FirstPage() {
    TiffPage page;
    page.total = 1;
    return page;
}

} // namespace

// Keeps the directories that declare themselves by PageNumber, SubfileType or the old subfile tag,
// tried in that order; one with none of them is skipped. Frame indexes stay dense: if directory 1
// of three is skipped, directory 2 becomes frame 1.
uint32_t TiffGetPages(TIFF* tif, TiffPageMap& pages, bool readInfo, bool includeThumbnails) {
    pages.clear();
    if (tif == nullptr)
        return 0;
    const tdir_t count = TIFFNumberOfDirectories(tif);
    // A lone directory is listed whatever its tags say, even when it is marked as a thumbnail.
    if (count == 1) {
        AddPage(tif, pages, FirstPage(), readInfo);
        return 1;
    }
    if (count == 0)
        return 0;
    const tdir_t remembered = TIFFCurrentDirectory(tif);
    bool failed = false;
    for (tdir_t d = 0; d < count && d <= 0xFFFF; ++d) {
        if (d != TIFFCurrentDirectory(tif) && !TIFFSetDirectory(tif, d)) {
            Report("TiffGetPages", "Can't set directory %u of input file %s", unsigned(d), TIFFFileName(tif));
            failed = true;
            break;
        }
        TiffPage page;
        page.directory = uint16_t(d);
        page.frame = uint32_t(pages.size());
        uint16_t number = 0, total = 0;
        uint32_t type = 0;
        uint16_t old = 0;
        if (TIFFGetField(tif, TIFFTAG_PAGENUMBER, &number, &total) == 1) {
            page.thumbnail = TiffIsThumbnail(tif);
            if (page.thumbnail && !includeThumbnails)
                continue;
            // A number above a non-zero total is cut down to it: 7 of 5 becomes 5. A total of 0
            // leaves the number alone.
            page.page = total != 0 && total < number ? total : number;
            page.total = total;
        } else if (TIFFGetField(tif, TIFFTAG_SUBFILETYPE, &type) == 1) {
            page.thumbnail = includeThumbnails && (type & FILETYPE_REDUCEDIMAGE) != 0;
            // Type 0, the page bit and requested thumbnails pass; a transparency mask alone does
            // not.
            if (type != 0 && (type & FILETYPE_PAGE) == 0 && !page.thumbnail)
                continue;
            // These tags carry no numbering, so the frame index serves as page number and the
            // largest uint32_t marks the total as unknown.
            page.page = page.frame;
            page.total = uint32_t(-1);
        } else if (TIFFGetField(tif, TIFFTAG_OSUBFILETYPE, &old) == 1) {
            page.thumbnail = includeThumbnails && old == OFILETYPE_REDUCEDIMAGE;
            if (!page.thumbnail && old != 0 && old != OFILETYPE_IMAGE && old != OFILETYPE_PAGE)
                continue;
            page.page = page.frame;
            page.total = uint32_t(-1);
        } else {
            continue;
        }
        AddPage(tif, pages, page, readInfo);
    }
    if (TIFFCurrentDirectory(tif) != remembered)
        TIFFSetDirectory(tif, remembered);
    // One unreadable directory discards the whole table; the caller gets 0 rather than a partial
    // list.
    if (failed) {
        pages.clear();
    } else if (pages.empty()) {
        // No directory qualified, so directory 0 is listed as the only page. It has to be current
        // while AddPage reads its tags.
        if (TIFFCurrentDirectory(tif) != 0)
            TIFFSetDirectory(tif, 0);
        AddPage(tif, pages, FirstPage(), readInfo);
        if (remembered != 0)
            TIFFSetDirectory(tif, remembered);
    }
    return uint32_t(pages.size());
}

// Reads whatever directory is current and does not compare it with the `directory` field.
bool TiffPage::ReadInfo(TIFF* tif) {
    if (tif == nullptr)
        return false;
    infoRead = true;
    width = int32_t(TiffGetWidth(tif));
    height = int32_t(TiffGetHeight(tif));
    bitsPerSample = TiffGetBitsPerSample(tif);
    samplesPerPixel = TiffGetSamplesPerPixel(tif);
    compression = TiffGetCompression(tif);
    commentText = TiffGetComment(tif, 0);
    commentBytes = TiffGetComment(tif, 1);
    fileName = TIFFFileName(tif) ? TIFFFileName(tif) : "";
    return true;
}

void TiffPage::Dump() const {
    NxDebuggerString log(nullptr, -1, "TiffWrapper");
    log("Frame %d : TIFF %s", int(frame), fileName.c_str());
    log("- Directory %d, Page %d/%d : %s", int(directory), int(page), int(total), thumbnail ? "Thumbnail" : "");
    if (infoRead) {
        log("  - Width x Height x Bit x Channels: %d x %d x %d x %d", width, height, int(bitsPerSample),
            int(samplesPerPixel));
        log("  - Compresion: %d", int(compression));
        log("  - Comment Text   (%d): %s", int(commentText.size()), commentText.c_str());
        // "%s" stops at the first NUL, so the printed count can exceed the characters shown.
        log("  - Comment Binary (%d): %s", int(commentBytes.size()), commentBytes.c_str());
    }
}

void TiffDumpPages(const TiffPageMap& pages) {
    for (const auto& entry : pages)
        entry.second.Dump();
}

void TiffLogMessage(const char* module, const char* format, va_list arguments) {
    std::string text;
    if (module != nullptr) {
        text = module;
        text += ": ";
    }
    if (format != nullptr) {
        // Longer reports are cut at 2048 characters.
        char message[2049];
        std::vsnprintf(message, sizeof(message), format, arguments);
        text += message;
    }
    text += ".";
    // The text goes in as an argument, not as the format, because a file name in it may contain
    // percent signs.
    NxDebuggerString(nullptr, -1, "TiffWrapper")("%s", text.c_str());
}

// libtiff's handlers are process-wide: this replaces earlier ones for every handle, and a repeated
// call sets the same pair.
void TiffInstallHandlers() {
    TIFFSetWarningHandler(TiffLogMessage);
    TIFFSetErrorHandler(TiffLogError);
}
