// Decoding a 512 x 512 frame through our JPEG codec (into an NxImage) beside the libraries' direct use on
// the same streams: libjpeg-turbo's own API for 8-bit lossy (what djpeg runs) and DCMTK's 12-bit IJG
// class for 12-bit lossless. Each of ours also reports its time over the direct one ("ratio").
#include "Image/NxImage.h"
#include "Jpeg/NxImageDecoderJpeg.h"
#include "Jpeg/NxImageEncoderJpeg.h"

#include "BaselineRatio.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <vector>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmjpeg/djcparam.h>
#include <dcmtk/dcmjpeg/djdijg12.h>

namespace {

using Bytes = std::vector<unsigned char>;

// The picture is a ramp wrapped by the mask, with a small ripple: x = 100, y = 10 gives 700 + 30 +
// 1000 % 13 = 742, stored as 230 in 8 bits and as 742 in 12. It depends on position alone, so
// every run encodes the same pixels.
Bytes MakeStream(unsigned bits, bool lossless) {
    NxImage image;
    image.Create(512, 512, 1, bits);
    const uint32_t mask = (uint32_t(1) << bits) - 1;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const uint32_t value = uint32_t(x * 7 + y * 3 + (x * y) % 13) & mask;
            // Rows start one pitch apart, which may be more than the width in bytes.
            unsigned char* row = image.GetPlane(0) + y * image.GetPitch();
            if (bits <= 8)
                row[x] = uint8_t(value);
            else
                reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
        }
    NxImageEncoderJpeg encoder(&image, nullptr);
    encoder.SetCompression(90, lossless ? 1 : 0);
    unsigned char* data = nullptr;
    int size = 0;
    encoder.EncodeToMemory(data, size);
    // The encoder leaves its array to the caller, so the bytes are copied out before the delete[].
    Bytes stream(data, data + size);
    delete[] data;
    return stream;
}

// Encoded on the first call and kept, so later calls only hand out a reference to the same bytes.
const Bytes& Stream8() {
    static const Bytes stream = MakeStream(8, false);
    return stream;
}

const Bytes& Stream12() {
    static const Bytes stream = MakeStream(12, true);
    return stream;
}

// Image and decoder are new on each call, so their setup counts in the time, as the frame's
// allocation does in the direct decoders.
bool OursDecode(const Bytes& stream) {
    NxImage image;
    NxImageDecoderJpeg decoder(&image, nullptr);
    return decoder.OpenMemory(stream.data(), int(stream.size()), false);
}

bool TurboDecode(const Bytes& stream) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // Set before jpeg_create_decompress, which already reports its errors through it. The standard
    // handler exits the process on a fatal error, so this function returns only after a full
    // decode.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, stream.data(), stream.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // The output sizes are valid only after jpeg_start_decompress.
    std::vector<unsigned char> frame(size_t(info.output_width) * info.output_height * info.output_components);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines advances output_scanline, which both places the next row and ends
        // the loop.
        JSAMPROW row =
            frame.data() + size_t(info.output_scanline) * info.output_width * info.output_components;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DcmtkDecode(const Bytes& stream) {
    static const DJCodecParameter parameters(ECC_monochrome, EDC_never, EUC_never, EPC_default);
    // The decoder takes a non-const pointer, so it gets a copy, whose cost is part of the measured
    // time.
    Bytes copy = stream;
    // Two bytes hold each 12-bit sample: 524,288 bytes.
    std::vector<unsigned char> frame(512 * 512 * 2);
    DJDecompressIJG12Bit decoder(parameters, OFFalse);
    decoder.init();
    return decoder.decode(copy.data(), Uint32(copy.size()), frame.data(), Uint32(frame.size()), OFFalse)
        .good();
}

void BM_Ours8BitLossy(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OursDecode(Stream8()));
    // Called after the loop, when its timing has stopped, so these extra decodes stay out of the
    // row's own time.
    ReportRatio(
        state, [] { return OursDecode(Stream8()); }, [] { return TurboDecode(Stream8()); });
}
BENCHMARK(BM_Ours8BitLossy)->Unit(benchmark::kMicrosecond)->Apply(ShortRun);

void BM_Turbo8BitLossyDirect(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TurboDecode(Stream8()));
}
BENCHMARK(BM_Turbo8BitLossyDirect)->Unit(benchmark::kMicrosecond)->Apply(ShortRun);

void BM_Ours12BitLossless(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OursDecode(Stream12()));
    // Both sides decode the same lossless stream, so the ratio compares the decoders alone.
    ReportRatio(
        state, [] { return OursDecode(Stream12()); }, [] { return DcmtkDecode(Stream12()); });
}
BENCHMARK(BM_Ours12BitLossless)->Unit(benchmark::kMicrosecond)->Apply(ShortRun);

void BM_Dcmtk12BitLosslessDirect(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DcmtkDecode(Stream12()));
}
BENCHMARK(BM_Dcmtk12BitLosslessDirect)->Unit(benchmark::kMicrosecond)->Apply(ShortRun);

} // namespace
