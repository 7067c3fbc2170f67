/*
 * Runs one encode inside a Call object that exists only while Run does. The two Encode calls check
 * the parameters and call Run, which starts the base class's Encode and takes the finished stream
 * out of the Call. The steps share that object and need their order: ConfigureEncoder chooses the
 * path and sizes the rows, StartEncode opens the stream, WriteRow takes rows from 0 upwards, and
 * FinishEncode completes it.
 */
#include "Jpeg/NxEncoderJpegBuild.h"

#include "Jpeg/NxDcmtkCodec.h"
#include "Jpeg/NxJpegFile.h"
#include "Jpeg/NxJpegLibrary.h"
#include "Jpeg/NxJpegSettings.h"
#include "Jpeg/NxJpegStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// The most a COM segment holds.
constexpr size_t MaxCommentLength = 65533;
} // namespace

// Once configured, the compressor points at the error manager in the same object, so a Call has to
// stay at one address and must not be copied.
struct NxEncoderJpegBuild::Call {
    int rowBytes = 0;
    int nextRow = 0;
    bool lossless = false;
    bool finished = false;
    std::vector<unsigned char> stream;
    // libjpeg-turbo, for 8-bit lossy streams.
    bool turbo = false;
    // Set once the compressor exists; the destructor destroys it only then.
    bool created = false;
    // Set after a library error; StartEncode, WriteRow and FinishEncode then refuse to go on.
    bool failed = false;
    jpeg_compress_struct compressor{};
    NxJpegErrorManager errors{};
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    // The gathered frame, for every other stream.
    std::vector<unsigned char> frame;

    ~Call() {
        if (created)
            jpeg_destroy_compress(&compressor);
        std::free(output);
    }
};

NxEncoderJpegBuild::NxEncoderJpegBuild(int precision, int w, int h, int c, int b, int allocated,
                                       NxCodecProgress* progressSink)
    : NxEncoder(w, h, c, b, allocated, progressSink), m_Precision(precision), m_Quality(GetJpegQuality()),
      m_Mode(GetJpegCompressionMode()) {}

NxEncoderJpegBuild::~NxEncoderJpegBuild() = default;

void NxEncoderJpegBuild::SetCompression(int quality, int mode) {
    m_Quality = std::clamp(quality, 0, 100);
    m_Mode = mode;
}

// Positive when the image has more significant bits than the stream, negative when it has fewer:
// 12 bits in an 8-bit stream give 4, 10 bits in a 12-bit stream give -2.
int NxEncoderJpegBuild::GetSampleShift() {
    return bits - m_Precision;
}

// Samples may take no more storage than their bits rounded up to whole bytes: 12 bits allow 16
// allocated, while 8 bits stored in 16 are refused.
bool NxEncoderJpegBuild::CheckParameters() {
    return NxEncoder::CheckParameters() && GetBitsAllocated() <= unsigned((bits + 7) / 8 * 8);
}

bool NxEncoderJpegBuild::EncodeToMemory(unsigned char*& data, int& size) {
    data = nullptr;
    size = 0;
    std::vector<unsigned char> stream;
    // The size goes out as an int, so a longer stream is refused. On success the caller owns an
    // array made with new[].
    if (!CheckParameters() || !Run(stream) || stream.size() > size_t(INT32_MAX))
        return false;
    data = new (std::nothrow) unsigned char[stream.size()];
    if (data == nullptr)
        return false;
    std::memcpy(data, stream.data(), stream.size());
    size = int(stream.size());
    return true;
}

bool NxEncoderJpegBuild::EncodeToFile(const std::string& path) {
    std::vector<unsigned char> stream;
    // The file is written only once the whole stream exists, so a failed encode does not touch the
    // target.
    return CheckParameters() && !path.empty() && Run(stream) && NxJpegWriteFile(path, stream);
}

bool NxEncoderJpegBuild::Run(std::vector<unsigned char>& stream) {
    m_Call.reset(new (std::nothrow) Call);
    if (!m_Call)
        return false;
    // Success also needs the finished flag, which FinishEncode sets as its last act.
    const bool ok = Encode() && m_Call->finished;
    if (ok)
        stream.swap(m_Call->stream);
    m_Call.reset();
    return ok;
}

bool NxEncoderJpegBuild::ConfigureEncoder() {
    if (!m_Call || width <= 0 || height <= 0 || (channels != 1 && channels != 3) || GetBitsAllocated() == 0)
        return false;
    // The frame header of a JPEG stream stores width and height in 16 bits each.
    if (width > 65535 || height > 65535) {
        NxJpegReportMessage(false, "Image too big for a JPEG stream");
        return false;
    }
    Call& call = *m_Call;
    call.lossless = m_Precision == 16 || m_Mode == 1;
    // At most 65535 * 3 * 2 = 393210, which fits an int. Times the height it may not, so frame
    // sizes and offsets are worked out in size_t.
    call.rowBytes = width * channels * (m_Precision > 8 ? 2 : 1);
    call.turbo = m_Precision == 8 && !call.lossless;
    if (!call.turbo) {
        try {
            call.frame.assign(size_t(call.rowBytes) * size_t(height), 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    NxJpegInstallErrorManager(call.errors, false);
    call.compressor.err = &call.errors.library;
    jpeg_create_compress(&call.compressor);
    call.created = true;
    jpeg_compress_struct* c = &call.compressor;
    c->image_width = JDIMENSION(width);
    c->image_height = JDIMENSION(height);
    c->input_components = channels;
    c->in_color_space = channels == 3 ? JCS_RGB : JCS_GRAYSCALE;
    const int quality = m_Quality;
    const bool ok = NxJpegGuarded(call.errors, [&] {
        jpeg_mem_dest(c, &call.output, &call.outputSize);
        // The defaults depend on in_color_space, which is therefore set above, and they reset the
        // quantisation tables, so the quality has to follow. TRUE keeps the table entries within
        // the 255 of baseline JPEG.
        jpeg_set_defaults(c);
        jpeg_set_quality(c, quality, TRUE);
    });
    if (!ok || c->data_precision != 8) {
        call.failed = true;
        return false;
    }
    return true;
}

bool NxEncoderJpegBuild::StartEncode() {
    if (!m_Call || m_Call->failed)
        return false;
    Call& call = *m_Call;
    call.nextRow = 0;
    // Checked for both paths before any row is taken. The segment's 16-bit length counts its own
    // two bytes, which leaves 65535 - 2 = 65533 for the text.
    if (text.size() > MaxCommentLength) {
        NxJpegReportMessage(false, "Comment too long for a COM marker");
        return false;
    }
    if (!call.turbo)
        return true;
    jpeg_compress_struct* c = &call.compressor;
    const std::string& comment = text;
    // The library accepts a marker only between the start of compression and the first scanline,
    // so the comment is written here.
    const bool ok = NxJpegGuarded(call.errors, [&] {
        jpeg_start_compress(c, TRUE);
        if (!comment.empty())
            jpeg_write_marker(c, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                              unsigned(comment.size()));
    });
    call.failed = !ok;
    return ok;
}

// Rows are taken strictly in order, each once; a repeated, skipped or negative row fails without
// changing the state.
bool NxEncoderJpegBuild::WriteRow(int row, const void* data, int size) {
    if (!m_Call || m_Call->failed || data == nullptr)
        return false;
    Call& call = *m_Call;
    // Rows of samples narrowed for this precision come in buffers sized for the image's own samples.
    if (row != call.nextRow || row >= height || size < call.rowBytes)
        return false;
    if (call.turbo) {
        jpeg_compress_struct* c = &call.compressor;
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(static_cast<const JSAMPLE*>(data))};
        JDIMENSION written = 0;
        if (!NxJpegGuarded(call.errors, [&] { written = jpeg_write_scanlines(c, rows, 1); }) ||
            written != 1) {
            call.failed = true;
            return false;
        }
    } else {
        unsigned char* target = call.frame.data() + size_t(row) * size_t(call.rowBytes);
        std::memcpy(target, data, size_t(call.rowBytes));
        if (m_Precision == 12) {
            // The 12-bit library takes samples above 4095 for errors of its own.
            auto* samples = reinterpret_cast<uint16_t*>(target);
            // Higher bits are dropped, not clamped: 0x1005 becomes 0x0005.
            for (int i = 0; i < call.rowBytes / 2; ++i)
                samples[i] &= 0x0FFF;
        }
    }
    ++call.nextRow;
    return true;
}

bool NxEncoderJpegBuild::FinishEncode() {
    if (!m_Call || m_Call->failed)
        return false;
    Call& call = *m_Call;
    // Missing rows fail the encode as a whole; no partial stream is handed on.
    if (call.nextRow != height) {
        if (call.turbo)
            jpeg_abort_compress(&call.compressor);
        return false;
    }
    if (call.turbo) {
        jpeg_compress_struct* c = &call.compressor;
        if (!NxJpegGuarded(call.errors, [&] { jpeg_finish_compress(c); }) || call.output == nullptr) {
            call.failed = true;
            return false;
        }
        // The output pointer and size are final only after jpeg_finish_compress has returned.
        call.stream.assign(call.output, call.output + call.outputSize);
    } else {
        // StartEncode wrote no comment on this path, so it is put into the finished stream.
        if (!NxDcmtkEncodeFrame(m_Precision, call.lossless, m_Quality, width, height, channels, call.frame,
                                call.stream) ||
            !NxJpegInsertComment(call.stream, text))
            return false;
        call.frame.clear();
    }
    call.finished = true;
    return true;
}
