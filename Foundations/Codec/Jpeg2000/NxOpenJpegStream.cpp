#include "Jpeg2000/NxOpenJpegStream.h"

#include "Codec/NxWorkMemory.h"
#include "TraceLog/NxDebuggerString.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

std::atomic<bool> g_ReportErrors{false};
std::atomic<bool> g_ReportWarnings{false};
std::atomic<bool> g_ReportInformation{false};

void Report(const std::atomic<bool>& enabled, const char* tag, const char* message, void* context) {
    if (!enabled || message == nullptr)
        return;
    std::string text(message);
    if (text.size() > 1 && text.back() == '\n')
        text.pop_back();
    const std::string name = std::string("NxCodecJpeg2000 2.5 ") + static_cast<const char*>(context);
    NxDebuggerString(__FILE__, __LINE__, name.c_str())("%s %s", tag, text.c_str());
}

void OnError(const char* message, void* context) {
    Report(g_ReportErrors, "[ERROR]", message, context);
}

void OnWarning(const char* message, void* context) {
    Report(g_ReportWarnings, "[WARNING]", message, context);
}

void OnInformation(const char* message, void* context) {
    Report(g_ReportInformation, "[INFO]", message, context);
}

struct ReadSource {
    const unsigned char* data;
    size_t size;
    size_t position;
};

OPJ_SIZE_T ReadProc(void* buffer, OPJ_SIZE_T count, void* user) {
    auto* source = static_cast<ReadSource*>(user);
    if (source->position >= source->size)
        return OPJ_SIZE_T(-1);
    const size_t n = std::min<size_t>(count, source->size - source->position);
    std::memcpy(buffer, source->data + source->position, n);
    source->position += n;
    return n;
}

OPJ_OFF_T ReadSkipProc(OPJ_OFF_T count, void* user) {
    auto* source = static_cast<ReadSource*>(user);
    if (count < 0) {
        if (size_t(-count) > source->position)
            return -1;
        source->position -= size_t(-count);
        return count;
    }
    const size_t left = source->size - std::min(source->position, source->size);
    const size_t n = std::min<size_t>(size_t(count), left);
    source->position += n;
    return OPJ_OFF_T(n);
}

OPJ_BOOL ReadSeekProc(OPJ_OFF_T offset, void* user) {
    auto* source = static_cast<ReadSource*>(user);
    if (offset < 0 || uint64_t(offset) > source->size)
        return OPJ_FALSE;
    source->position = size_t(offset);
    return OPJ_TRUE;
}

void FreeReadSource(void* user) {
    delete static_cast<ReadSource*>(user);
}

struct WriteTarget {
    std::vector<unsigned char>* output;
    size_t position;
};

bool GrowTo(WriteTarget& target, size_t end) {
    if (end > size_t(std::numeric_limits<int32_t>::max()))
        return false;
    if (end > target.output->size()) {
        try {
            target.output->resize(end, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    return true;
}

OPJ_SIZE_T WriteProc(void* buffer, OPJ_SIZE_T count, void* user) {
    auto* target = static_cast<WriteTarget*>(user);
    if (count > size_t(std::numeric_limits<int32_t>::max()) || !GrowTo(*target, target->position + count))
        return OPJ_SIZE_T(-1);
    std::memcpy(target->output->data() + target->position, buffer, count);
    target->position += count;
    return count;
}

bool MoveTo(WriteTarget& target, int64_t position) {
    // The library seeks back to patch box lengths and never far ahead: a seek that would leave a large
    // gap of zeros is a fault, not something to allocate for.
    if (position < 0 || uint64_t(position) > target.output->size() + NxOpenJpegMaximumGap ||
        position > std::numeric_limits<int32_t>::max())
        return false;
    target.position = size_t(position);
    return true;
}

OPJ_OFF_T WriteSkipProc(OPJ_OFF_T count, void* user) {
    auto* target = static_cast<WriteTarget*>(user);
    return MoveTo(*target, int64_t(target->position) + count) ? count : -1;
}

OPJ_BOOL WriteSeekProc(OPJ_OFF_T offset, void* user) {
    return MoveTo(*static_cast<WriteTarget*>(user), offset) ? OPJ_TRUE : OPJ_FALSE;
}

void FreeWriteTarget(void* user) {
    delete static_cast<WriteTarget*>(user);
}

uint32_t Big32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t Big16(const unsigned char* p) {
    return uint32_t(p[0]) << 8 | p[1];
}

// SOC, then SIZ: Lsiz, Rsiz, Xsiz, Ysiz, XOsiz, YOsiz, four tile values, Csiz, and per component Ssiz,
// XRsiz, YRsiz.
bool ReadCodestreamSize(const unsigned char* data, size_t size, NxJpeg2000StatedImage& image) {
    if (size < 44 || Big16(data) != 0xFF4F || Big16(data + 2) != 0xFF51)
        return false;
    const uint32_t components = Big16(data + 40);
    if (components == 0 || Big16(data + 4) != 38 + 3 * components || size < 42 + 3 * size_t(components))
        return false;
    const uint32_t x1 = Big32(data + 8), y1 = Big32(data + 12);
    if (Big32(data + 16) != 0 || Big32(data + 20) != 0 || x1 == 0 || y1 == 0)
        return false;
    for (uint32_t c = 0; c < components; ++c) {
        const unsigned char* component = data + 42 + 3 * size_t(c);
        if ((component[0] & 0x7F) >= 16 || component[1] != 1 || component[2] != 1)
            return false;
    }
    image.width = x1;
    image.height = y1;
    image.components = components;
    image.precision = (data[42] & 0x7F) + 1u;
    return true;
}

} // namespace

bool NxJpeg2000ReadStatedImage(const unsigned char* data, size_t size, NxJpeg2000Format format,
                               NxJpeg2000StatedImage& image) {
    image = NxJpeg2000StatedImage();
    if (data == nullptr)
        return false;
    if (format == NxJpeg2000Format_J2K)
        return ReadCodestreamSize(data, size, image);
    if (format != NxJpeg2000Format_JP2)
        return false;
    // The boxes in turn up to the codestream's: a length of 1 is followed by a 64-bit length, 0 runs to
    // the end of the file.
    size_t position = 0;
    while (size - position >= 8) {
        const unsigned char* box = data + position;
        uint64_t length = Big32(box);
        size_t header = 8;
        if (length == 1) {
            if (size - position < 16)
                return false;
            length = uint64_t(Big32(box + 8)) << 32 | Big32(box + 12);
            header = 16;
        } else if (length == 0) {
            length = size - position;
        }
        if (length < header || length > size - position)
            return false;
        if (std::memcmp(box + 4, "jp2c", 4) == 0)
            return ReadCodestreamSize(box + header, size_t(length) - header, image);
        position += size_t(length);
    }
    return false;
}

NxJpeg2000Format NxJpeg2000DetectFormat(const unsigned char* data, size_t size) {
    static const unsigned char signature[8] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20};
    if (data == nullptr)
        return NxJpeg2000Format_Unknown;
    if (size > 1 && data[0] == 0xFF && data[1] == 0x4F)
        return NxJpeg2000Format_J2K;
    if (size > 22 && std::memcmp(data, signature, sizeof(signature)) == 0 && std::memcmp(data + 20, "jp2", 3) == 0)
        return NxJpeg2000Format_JP2;
    return NxJpeg2000Format_Unknown;
}

opj_stream_t* NxOpenJpegCreateReadStream(const unsigned char* data, size_t size) {
    auto* source = new (std::nothrow) ReadSource{data, size, 0};
    if (source == nullptr)
        return nullptr;
    // The library's buffer in front of the bytes is no larger than the bytes, and small: a frame's
    // codestream is a fraction of the default chunk, which every open made and left mostly untouched,
    // and the library reads a tile's data, nearly the whole stream, straight into its own block when
    // that is larger than the buffer; a buffer of the stream's size had every open copy the whole
    // stream into it first (the header's pass too), one more frame's bytes resident on each worker.
    constexpr size_t LargestChunk = size_t(16) << 10;
    const size_t chunk = std::clamp<size_t>(size, 1, LargestChunk);
    opj_stream_t* stream = opj_stream_create(chunk, OPJ_TRUE);
    if (stream == nullptr) {
        delete source;
        return nullptr;
    }
    opj_stream_set_read_function(stream, ReadProc);
    opj_stream_set_skip_function(stream, ReadSkipProc);
    opj_stream_set_seek_function(stream, ReadSeekProc);
    opj_stream_set_user_data(stream, source, FreeReadSource);
    opj_stream_set_user_data_length(stream, size);
    return stream;
}

opj_stream_t* NxOpenJpegCreateWriteStream(std::vector<unsigned char>& output) {
    auto* target = new (std::nothrow) WriteTarget{&output, 0};
    if (target == nullptr)
        return nullptr;
    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE);
    if (stream == nullptr) {
        delete target;
        return nullptr;
    }
    opj_stream_set_write_function(stream, WriteProc);
    opj_stream_set_skip_function(stream, WriteSkipProc);
    opj_stream_set_seek_function(stream, WriteSeekProc);
    opj_stream_set_user_data(stream, target, FreeWriteTarget);
    return stream;
}

void NxOpenJpegSetHandlers(opj_codec_t* codec, const char* context) {
    void* user = const_cast<char*>(context);
    opj_set_error_handler(codec, OnError, user);
    opj_set_warning_handler(codec, OnWarning, user);
    opj_set_info_handler(codec, OnInformation, user);
}

void NxOpenJpegSetReporting(bool errors, bool warnings, bool information) {
    g_ReportErrors = errors;
    g_ReportWarnings = warnings;
    g_ReportInformation = information;
}

// The library's allocator of a component's samples, which it calls for every tile it decodes (a
// megabyte of 32-bit samples for a 512 x 512 frame) and for the images it makes: such a block comes
// from the thread's work mapping, a smaller one, or a second one of the frame, from the heap with the
// library's own alignment. The library frees through this pair alone, and every other block it frees
// here is one of its own aligned blocks, which the heap takes back.
extern "C" {
void* OPJ_CALLCONV opj_image_data_alloc(OPJ_SIZE_T size) {
    if (size == 0)
        return nullptr;
    if (void* block = NxWorkMemory::Take(size))
        return block;
    void* block = nullptr;
    return posix_memalign(&block, 16, size) == 0 ? block : nullptr;
}

void OPJ_CALLCONV opj_image_data_free(void* block) {
    if (!NxWorkMemory::GiveBack(block))
        std::free(block);
}
}
