/*
 * Loads, saves and describes PNG files through libpng and registers those three operations. A load
 * reads the header, sets up the conversion to 8-bit rows, decodes every pass into row buffers and
 * only then fills the image, so an error or cancel while decoding leaves the image untouched. A
 * save encodes into memory first and writes the file only once the stream is complete. libpng
 * reports errors by a long jump through the shared context, so each function that can be jumped
 * into sets its own target and keeps only plain values in its frame.
 */
#include "Png/NxImageCodecPng.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxSampleTo8.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "FileUtils/FileOpenUTF8.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Win32/TemporaryFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace {

// What libpng's callbacks of one operation share. A libpng error jumps back to `jump`, which ends the
// operation with false; nothing with a destructor may live in the frames the jump leaves.
struct PngIoContext {
    // Must have been set by a function that is still running, because jumping into a frame that
    // has returned is undefined.
    std::jmp_buf jump;
    bool failed = false;
    // Used by the reading callback and closed by whoever opened it; a save leaves it null and
    // fills the output vector instead.
    FILE* file = nullptr;
    std::vector<unsigned char>* output = nullptr;
};

// libpng requires that its error handler does not return, so control leaves by the jump.
[[noreturn]] void PngErrorHandler(png_structp png, png_const_charp) {
    PngIoContext* context = static_cast<PngIoContext*>(png_get_error_ptr(png));
    context->failed = true;
    std::longjmp(context->jump, 1);
}

// Given to libpng even though it is empty, since with a null handler libpng prints warnings to
// stderr.
void PngWarningHandler(png_structp, png_const_charp) {}

// libpng asks for exact byte counts, so a short read, as from a truncated file, is an error.
void PngReadData(png_structp png, png_bytep data, png_size_t length) {
    PngIoContext* context = static_cast<PngIoContext*>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, context->file) != length)
        png_error(png, "Read Error");
}

void PngWriteData(png_structp png, png_bytep data, png_size_t length) {
    PngIoContext* context = static_cast<PngIoContext*>(png_get_io_ptr(png));
    bool written = true;
    // An exception must not travel through libpng's C frames, so a failed allocation is turned
    // into a libpng error.
    try {
        context->output->insert(context->output->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        written = false;
    }
    // Outside the handler: a jump out of it would leave the exception alive.
    if (!written)
        png_error(png, "Write Error");
}

// The output is a vector, so there is nothing to flush. With a null function libpng would install
// its own, which treats the io pointer as a FILE.
void PngFlush(png_structp) {}

// What one load keeps while libpng may jump back: plain values only, so that a jump skips no
// destructor. Released by PngRelease whatever way the load ends.
struct PngReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_bytep* rows = nullptr;
    // How many entries of the row table are initialised and may be freed; it stays 0 until they
    // have all been set to null.
    png_uint_32 rowCount = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colourType = 0;
    // libpng's pass count: 7 for an interlaced file, otherwise 1.
    int passes = 1;
};
static_assert(std::is_trivially_destructible_v<PngIoContext> &&
                  std::is_trivially_destructible_v<PngReadState>,
              "libpng's errors jump over whatever lives beside them");

// Copes with a state filled only in part: null pointers are skipped or harmless to delete. The
// reset at the end makes a second call do nothing.
void PngRelease(PngReadState& state) {
    if (state.png != nullptr)
        png_destroy_read_struct(&state.png, state.info != nullptr ? &state.info : nullptr, nullptr);
    if (state.rows != nullptr)
        for (png_uint_32 r = 0; r < state.rowCount; ++r)
            delete[] state.rows[r];
    delete[] state.rows;
    state = PngReadState();
}

// The header, the transforms to 8-bit rows of 2 or 4 bytes per pixel, and the row buffers. False after a
// libpng error.
bool PngReadHeader(PngIoContext& context, PngReadState& state) {
    if (setjmp(context.jump) != 0)
        return false;
    png_set_read_fn(state.png, &context, PngReadData);
    png_read_info(state.png, state.info);
    int bitDepth = 0, type = 0;
    png_get_IHDR(state.png, state.info, &state.width, &state.height, &bitDepth, &type, nullptr, nullptr,
                 nullptr);
    state.colourType = type;
    // Keeps the size at 4 bytes per pixel within 32 bits: 32768 x 32768 needs exactly 2^32 bytes
    // and is refused, 32768 x 32767 passes. The error jumps back to the setjmp above.
    if (bitDepth > 16 || uint64_t(state.width) * 4 * state.height > 0xFFFFFFFFull)
        png_error(state.png, "Unsupported size");
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(state.png);
    // Scales shallow grey to the full range, so that a 1-bit sample of 1 becomes 255 instead of
    // staying 1.
    if (type == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(state.png);
    // Keeps the high byte of a 16-bit sample: 0x1234 becomes 0x12.
    png_set_strip_16(state.png);
    png_set_packing(state.png);
    const bool hasTransparency = png_get_valid(state.png, state.info, PNG_INFO_tRNS) != 0;
    if (hasTransparency)
        png_set_tRNS_to_alpha(state.png);
    // Pads pixels that have no alpha, so grey always takes 2 bytes and colour 4, with or without
    // transparency. PngFillImage relies on these two strides.
    if ((type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_PALETTE) &&
        !hasTransparency)
        png_set_filler(state.png, 0xFF, PNG_FILLER_AFTER);
    state.passes = png_set_interlace_handling(state.png);
    // Has to come after all the transforms and the interlace handling, as it fixes the row layout
    // they produce.
    png_read_update_info(state.png, state.info);

    state.rows = new (std::nothrow) png_bytep[state.height];
    if (state.rows == nullptr)
        png_error(state.png, "Out of memory");
    // Every entry is nulled before the count is set, so that PngRelease can free the table even if
    // a later row allocation fails.
    for (png_uint_32 r = 0; r < state.height; ++r)
        state.rows[r] = nullptr;
    state.rowCount = state.height;
    for (png_uint_32 r = 0; r < state.height; ++r) {
        // Four bytes per pixel fit the widest layout; grey rows use only half.
        state.rows[r] = new (std::nothrow) png_byte[size_t(state.width) * 4];
        if (state.rows[r] == nullptr)
            png_error(state.png, "Out of memory");
    }
    return true;
}

// Every pass over the rows, asking `progress` before each row. False after a libpng error or a cancel.
bool PngReadRows(PngIoContext& context, PngReadState& state, const NxBuffer2D* description,
                 NxImageProgressCallback progress, void* progressData) {
    // A new jump target is needed here, because the frame of PngReadHeader has already returned.
    if (setjmp(context.jump) != 0)
        return false;
    // Each pass goes over the same row buffers, as libpng adds the pixels of an interlaced pass to
    // those already there.
    for (int pass = 0; pass < state.passes; ++pass)
        for (png_uint_32 r = 0; r < state.height; ++r) {
            // Spreads all passes over one image height: with 7 passes of 700 rows, row 350 of pass
            // 3 reports (2100 + 350) / 7 = 350.
            if (progress != nullptr &&
                !progress(description, int((uint64_t(pass) * state.height + r) / unsigned(state.passes)),
                          progressData))
                return false;
            png_read_row(state.png, state.rows[r], nullptr);
        }
    png_read_end(state.png, nullptr);
    return true;
}

// The rows into a new 8-bit image, by the file's colour type.
bool PngFillImage(NxImage& image, const PngReadState& state) {
    const int t = state.colourType;
    // Palette files count as colour and get 3 planes. An alpha made from a transparency chunk is
    // not copied, since the plane count follows the file's own colour type.
    const unsigned channels = t == PNG_COLOR_TYPE_GRAY                                            ? 1
                              : (t == PNG_COLOR_TYPE_RGB_ALPHA || t == PNG_COLOR_TYPE_GRAY_ALPHA) ? 4
                                                                                                  : 3;
    const unsigned stride = (t == PNG_COLOR_TYPE_GRAY || t == PNG_COLOR_TYPE_GRAY_ALPHA) ? 2 : 4;
    if (!image.Create(int(state.width), int(state.height), channels, 8))
        return false;
    for (png_uint_32 y = 0; y < state.height; ++y) {
        const png_bytep in = state.rows[y];
        for (unsigned c = 0; c < channels; ++c) {
            // Grey with alpha has 2 bytes per pixel but fills 4 planes: planes 0 to 2 repeat the
            // grey byte and plane 3 takes the alpha byte.
            const unsigned source = t == PNG_COLOR_TYPE_GRAY_ALPHA ? (c == 3 ? 1 : 0) : c;
            unsigned char* out = image.GetPlane(int(c)) + int64_t(y) * image.GetPitch();
            for (png_uint_32 x = 0; x < state.width; ++x)
                out[x] = in[x * stride + source];
        }
    }
    return true;
}

// libpng's errors jump back into PngReadHeader or PngReadRows, whose frames hold only plain values; what
// has a destructor lives here, outside the jumps.
bool PngLoad(NxImage& image, FILE* file, NxImageProgressCallback progress, void* progressData) {
    PngIoContext context;
    context.file = file;
    PngReadState state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, PngErrorHandler, PngWarningHandler);
    if (state.png == nullptr)
        return false;
    state.info = png_create_info_struct(state.png);
    bool ok = state.info != nullptr && PngReadHeader(context, state);
    if (ok) {
        // The image does not exist yet while rows are decoded, so the progress callback gets this
        // description of its size.
        const NxBuffer2D description(int(state.width), int(state.height), 1, 8, 0, true);
        ok = PngReadRows(context, state, &description, progress, progressData) && PngFillImage(image, state);
    }
    // Reached after success, error and cancel alike, so libpng's structures and the rows are freed
    // in one place.
    PngRelease(state);
    return ok;
}

// Appends the encoded stream to the output. After a false return the output may hold part of a
// stream, which the caller must drop.
bool PngSave(const NxBuffer2D& buffer, std::vector<unsigned char>& output, NxImageProgressCallback progress,
             void* progressData) {
    const int colourType = buffer.channels == 1   ? PNG_COLOR_TYPE_GRAY
                           : buffer.channels == 3 ? PNG_COLOR_TYPE_RGB
                           : buffer.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA
                                                  : -1;
    // Other channel counts, such as 2, have no colour type here and are refused.
    if (colourType < 0)
        return false;
    // Only samples of one or two bytes have an 8-bit form here.
    const unsigned storage = buffer.GetStorageBits();
    if ((storage != 8 && storage != 16) || !buffer.IsValid() || buffer.width <= 0 || buffer.height <= 0)
        return false;
    PngIoContext context;
    context.output = &output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, PngErrorHandler, PngWarningHandler);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Changed after setjmp and read after a jump, so the pointer itself must be volatile;
    // otherwise its value would be indeterminate there.
    png_bytep volatile row = nullptr;
    volatile bool ok = true;
    if (setjmp(context.jump) != 0) {
        png_destroy_write_struct(&png, &info);
        delete[] row;
        return false;
    }
    png_set_write_fn(png, &context, PngWriteData, PngFlush);
    png_set_IHDR(png, info, png_uint_32(buffer.width), png_uint_32(buffer.height), 8, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    row = new (std::nothrow) png_byte[size_t(buffer.width) * 4];
    if (row == nullptr)
        png_error(png, "Out of memory");
    const int channels = int(buffer.channels);
    for (int y = 0; y < buffer.height; ++y) {
        png_bytep out = row;
        // Interleaves the planes while reducing each sample to 8 bits: the 12-bit value 0xABC is
        // stored as 0xAB, the 4-bit value 0x9 as 0x90.
        for (int x = 0; x < buffer.width; ++x)
            for (int c = 0; c < channels; ++c)
                *out++ = NxSampleTo8(NxBufferSample(buffer, c, x, y), buffer.bits);
        png_write_row(png, row);
        // Asked after the row is written; a refusal skips the end of the stream and makes the save
        // return false.
        if (progress != nullptr && !progress(&buffer, y, progressData)) {
            ok = false;
            break;
        }
    }
    delete[] row;
    // png_write_end can still jump back to the cleanup above, which would otherwise delete the row
    // a second time.
    row = nullptr;
    if (ok)
        png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return ok;
}

bool PngReadInfo(NxBuffer2DInfo& info, const std::string& path) {
    if (path.empty())
        return false;
    // Set before the file is opened, so a missing or unreadable file leaves the default; an empty
    // path leaves the info unchanged.
    NxImageCodecDefaultInfo(info);
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return false;
    PngIoContext context;
    context.file = file;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, PngErrorHandler, PngWarningHandler);
    png_infop pngInfo = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (pngInfo == nullptr) {
        // Either creation may have failed; libpng's destroy function accepts a pointer to a null
        // structure.
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(file);
        return false;
    }
    // What the cleanup uses was assigned before setjmp and not changed until after the last call
    // that can jump, so it needs no volatile.
    if (setjmp(context.jump) != 0) {
        png_destroy_read_struct(&png, &pngInfo, nullptr);
        std::fclose(file);
        return false;
    }
    png_set_read_fn(png, &context, PngReadData);
    png_read_info(png, pngInfo);
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, type = 0;
    png_get_IHDR(png, pngInfo, &width, &height, &bitDepth, &type, nullptr, nullptr, nullptr);
    // The header values are in locals by now, so libpng's structures and the file can go before
    // they are interpreted.
    png_destroy_read_struct(&png, &pngInfo, nullptr);
    std::fclose(file);
    unsigned channels = 0;
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        channels = 1;
    else if (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_PALETTE)
        channels = 3;
    else if (type == PNG_COLOR_TYPE_RGB_ALPHA)
        channels = 4;
    info.width = int(width);
    info.height = int(height);
    info.channels = channels;
    info.bits = unsigned(bitDepth);
    info.isUnsigned = true;
    return channels != 0;
}

} // namespace

bool NxImageCodecPngLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return false;
    // Returns here even after a libpng error, whose jump ends inside PngLoad, so the file is
    // closed exactly once.
    const bool result = PngLoad(image, file, progress, progressData);
    std::fclose(file);
    return result;
}

bool NxImageCodecPngSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned) {
    if (path.empty())
        return false;
    std::vector<unsigned char> bytes;
    // Nothing is written to the path unless encoding succeeded, so a cancelled or failed save does
    // not touch an existing file.
    return PngSave(buffer, bytes, progress, progressData) &&
           Platform::Win32::TemporaryFile::WriteWhole(path, bytes.data(), bytes.size());
}

bool NxImageCodecPngReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    return PngReadInfo(info, path);
}

bool NxCodecPngRegister() {
    // Static, because the registry is given its address, which must stay valid after this function
    // returns; it is filled once, on the first call.
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecPngLoad;
        ops.save = NxImageCodecPngSave;
        ops.readInfo = NxImageCodecPngReadInfo;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_PNG, &operations);
}
