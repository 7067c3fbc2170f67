#include "Jpeg/NxDecoderJpegBuild.h"

#include "Jpeg/NxDcmtkCodec.h"
#include "Jpeg/NxJpegFile.h"
#include "Jpeg/NxJpegLibrary.h"
#include "Jpeg/NxJpegStream.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Each thread keeps the frame buffer of its last decode for its next one: the frames of a volume
// are decoded one after the other on each thread, and a fresh buffer per frame made the allocator
// map, fault in and give back its pages every time, all threads queueing on the process's memory
// map. A decode that finds the spare taken (another decoder open on the thread) makes its own. Only
// slice-sized buffers are kept: a thread that decoded one large radiograph does not hold it for good.
thread_local std::vector<unsigned char> t_SpareFrame;
constexpr size_t LargestSpareFrame = size_t(4) << 20;

} // namespace

struct NxDecoderJpegBuild::Call {
    const unsigned char* data = nullptr;
    size_t size = 0;
    NxJpegStreamInfo info;
    int rowBytes = 0;
    int nextRow = 0;
    // libjpeg-turbo, for 8-bit DCT streams.
    bool turbo = false;
    bool created = false;
    bool failed = false;
    jpeg_decompress_struct decompressor{};
    NxJpegErrorManager errors{};
    // The whole decoded frame, for every other stream, made at the first row: in the sink's memory
    // when it offers it, else in `frame`; the decoder writes all of it.
    std::vector<unsigned char> frame;
    const unsigned char* rows = nullptr;

    bool TakeFrame(size_t size) {
        frame.swap(t_SpareFrame);
        try {
            frame.resize(size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    void GiveBackFrame() {
        if (frame.capacity() > t_SpareFrame.capacity() && frame.capacity() <= LargestSpareFrame)
            frame.swap(t_SpareFrame);
        frame = std::vector<unsigned char>();
    }

    ~Call() {
        GiveBackFrame();
        if (created)
            jpeg_destroy_decompress(&decompressor);
    }
};

NxDecoderJpegBuild::NxDecoderJpegBuild(int precision, NxCodecProgress* progressSink)
    : NxDecoder(progressSink), m_Precision(precision) {}

NxDecoderJpegBuild::~NxDecoderJpegBuild() = default;

bool NxDecoderJpegBuild::OpenMemory(const void* data, int size, bool headerOnly) {
    Reset();
    const unsigned char* start = static_cast<const unsigned char*>(data);
    if (!NxJpegFindStart(&start, &size, false))
        return false;
    return Open(start, size_t(size), headerOnly);
}

bool NxDecoderJpegBuild::OpenFile(const std::string& path, bool headerOnly) {
    Reset();
    std::vector<unsigned char> bytes;
    if (path.empty() || !NxJpegReadFile(path, bytes))
        return false;
    return Open(bytes.data(), bytes.size(), headerOnly);
}

bool NxDecoderJpegBuild::Open(const unsigned char* data, size_t size, bool headerOnly) {
    m_Call.reset(new (std::nothrow) Call);
    if (!m_Call)
        return false;
    m_Call->data = data;
    m_Call->size = size;
    const bool result = Decode(headerOnly);
    m_Call.reset();
    return result;
}

bool NxDecoderJpegBuild::ReadHeader() {
    Reset();
    if (!m_Call)
        return false;
    Call& call = *m_Call;
    NxJpegStreamInfo& info = call.info;
    if (!NxJpegParseHeader(call.data, call.size, info) || info.width <= 0 || info.height <= 0 ||
        (info.components != 1 && info.components != 3) || info.precision != m_Precision)
        return false;
    width = info.width;
    height = info.height;
    channels = info.components;
    bits = info.precision;
    SetBitsAllocated(info.precision);
    // The sink sees the frame before the library reads the header and allocates for it.
    if (!AcceptsFrame())
        return false;
    if (!NxJpegFrameFits(info, call.size)) {
        NxJpegReportMessage(true, "Frame size does not fit the stream");
        return false;
    }
    call.turbo = m_Precision == 8 && !info.lossless;
    if (call.turbo) {
        NxJpegInstallErrorManager(call.errors, true);
        call.decompressor.err = &call.errors.library;
        jpeg_create_decompress(&call.decompressor);
        call.created = true;
        jpeg_decompress_struct* d = &call.decompressor;
        const bool read = NxJpegGuarded(call.errors, [&] {
            jpeg_mem_src(d, call.data, static_cast<unsigned long>(call.size));
            jpeg_read_header(d, TRUE);
        });
        if (!read || int(d->image_width) != info.width || int(d->image_height) != info.height ||
            d->num_components != info.components || d->data_precision != 8) {
            call.failed = true;
            return false;
        }
        if (d->num_components == 3 && !d->saw_JFIF_marker && !d->saw_Adobe_marker &&
            m_Unmarked != UnmarkedColour::ByStream) {
            // The library would guess YCbCr from any ids but "R", "G", "B"; the container knows. Chroma
            // sampled coarser than luma only makes sense for YCbCr.
            bool subsampled = false;
            for (int k = 1; k < 3; ++k)
                subsampled = subsampled || d->comp_info[k].h_samp_factor != d->comp_info[0].h_samp_factor ||
                             d->comp_info[k].v_samp_factor != d->comp_info[0].v_samp_factor;
            d->jpeg_color_space = subsampled || m_Unmarked == UnmarkedColour::YCbCr ? JCS_YCbCr : JCS_RGB;
            d->out_color_space = JCS_RGB;
        }
    }
    SetText(info.comment, 0);
    pageCount = 1;
    call.rowBytes = ComputeRowSize();
    return call.rowBytes > 0;
}

bool NxDecoderJpegBuild::StartDecode() {
    if (!m_Call || m_Call->failed)
        return false;
    Call& call = *m_Call;
    call.nextRow = 0;
    if (call.turbo) {
        jpeg_decompress_struct* d = &call.decompressor;
        if (!NxJpegGuarded(call.errors, [&] { jpeg_start_decompress(d); }) || int(d->output_width) != width ||
            d->output_components != channels) {
            call.failed = true;
            return false;
        }
        return true;
    }
    call.rows = nullptr;
    return true;
}

bool NxDecoderJpegBuild::DecodeWholeFrame() {
    Call& call = *m_Call;
    const size_t frameSize = size_t(call.rowBytes) * size_t(height);
    auto* target = static_cast<unsigned char*>(GetFrameDestination(frameSize));
    if (target == nullptr) {
        if (!call.TakeFrame(frameSize))
            return false;
        target = call.frame.data();
    }
    if (!NxDcmtkDecodeFrame(m_Precision, call.data, call.size, target, frameSize))
        return false;
    call.rows = target;
    return true;
}

bool NxDecoderJpegBuild::ReadRow(int row, void* buffer, int size) {
    if (!m_Call || m_Call->failed || buffer == nullptr)
        return false;
    Call& call = *m_Call;
    if (row != call.nextRow || row >= height || size != call.rowBytes)
        return false;
    if (call.turbo) {
        jpeg_decompress_struct* d = &call.decompressor;
        JSAMPROW rows[1] = {static_cast<JSAMPROW>(buffer)};
        JDIMENSION read = 0;
        if (!NxJpegGuarded(call.errors, [&] { read = jpeg_read_scanlines(d, rows, 1); }) || read != 1) {
            call.failed = true;
            return false;
        }
    } else {
        if (call.rows == nullptr && !DecodeWholeFrame()) {
            call.failed = true;
            return false;
        }
        std::memcpy(buffer, call.rows + size_t(row) * size_t(size), size_t(size));
        if (m_Precision > 8 && m_Precision % 8 != 0) {
            auto* samples = static_cast<uint16_t*>(buffer);
            const uint16_t mask = uint16_t((1u << m_Precision) - 1);
            for (int i = 0; i < size / 2; ++i)
                samples[i] &= mask;
        }
    }
    ++call.nextRow;
    return true;
}

bool NxDecoderJpegBuild::FinishDecode() {
    if (!m_Call)
        return false;
    Call& call = *m_Call;
    call.rows = nullptr;
    call.GiveBackFrame();
    if (!call.turbo || call.failed)
        return !call.failed;
    jpeg_decompress_struct* d = &call.decompressor;
    if (d->output_scanline < d->output_height) {
        jpeg_abort_decompress(d);
        return false;
    }
    if (!NxJpegGuarded(call.errors, [&] { jpeg_finish_decompress(d); })) {
        call.failed = true;
        return false;
    }
    return true;
}
