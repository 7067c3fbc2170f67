#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <openjpeg.h>

// The glue between OpenJPEG and our bytes: format detection, streams over memory and the library's
// message handlers.

// OpenJPEG's codec format numbers: -1 unknown, 0 bare codestream, 2 JP2 file.
enum NxJpeg2000Format { NxJpeg2000Format_Unknown = -1, NxJpeg2000Format_J2K = 0, NxJpeg2000Format_JP2 = 2 };

// A codestream starts with FF 4F (SOC); a JP2 file with its signature box and "jp2" as the brand of the
// file type box, in more than 22 bytes.
NxJpeg2000Format NxJpeg2000DetectFormat(const unsigned char* data, size_t size);

// The image the SIZ marker of a stream states (the SIZ of the contiguous codestream box of a JP2 file):
// its size, its number of components and the first component's precision. Read without the library,
// whose pass over a header allocates for every tile of the size stated. False when the stream has no
// such marker or states an image whose components do not all cover it sample for sample from the
// origin (1 to 16 bits each).
struct NxJpeg2000StatedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t components = 0;
    uint32_t precision = 0;
};
bool NxJpeg2000ReadStatedImage(const unsigned char* data, size_t size, NxJpeg2000Format format,
                               NxJpeg2000StatedImage& image);

// A reading stream over borrowed bytes, which must outlive it. The caller destroys it.
opj_stream_t* NxOpenJpegCreateReadStream(const unsigned char* data, size_t size);

// A writing stream into `output`, which must outlive it. The stream refuses to grow `output` past
// INT32_MAX bytes or to leave a gap of more than NxOpenJpegMaximumGap bytes by seeking past its end.
opj_stream_t* NxOpenJpegCreateWriteStream(std::vector<unsigned char>& output);
constexpr size_t NxOpenJpegMaximumGap = 1 << 20;

// Installs the message handlers; `context` ("Decoder" or "Encoder") must be a static text.
void NxOpenJpegSetHandlers(opj_codec_t* codec, const char* context);

// The debugging switches of the message handlers, all off at start.
void NxOpenJpegSetReporting(bool errors, bool warnings, bool information);
