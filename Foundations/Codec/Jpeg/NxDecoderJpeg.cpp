/*
 * Picks a sub-decoder by probing: each candidate opens the header alone, and the first to accept
 * it does the full decode and hands over its picture facts.
 */
#include "Jpeg/NxDecoderJpeg.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Jpeg/NxDecoderJpeg12.h"
#include "Jpeg/NxDecoderJpeg16.h"
#include "Jpeg/NxDecoderJpeg8.h"
#include "Jpeg/NxJpegStream.h"

#include <memory>
#include <new>

NxDecoder* NxDecoderJpeg::CreateDecoder(int index) {
    switch (index) {
    case 0:
        // A failed allocation also gives null, which the open loops take as the end of the list.
        return new (std::nothrow) NxDecoderJpeg8(progress);
    case 1:
        return new (std::nothrow) NxDecoderJpeg12(progress);
    case 2:
        return new (std::nothrow) NxDecoderJpeg16(progress);
    default:
        return nullptr;
    }
}

bool NxDecoderJpeg::OpenMemory(const void* data, int size, bool headerOnly) {
    Reset();
    const unsigned char* start = static_cast<const unsigned char*>(data);
    if (!NxJpegFindStart(&start, &size, false))
        return false;
    // Only a null from CreateDecoder ends the search, so an override must return it eventually. A
    // 12-bit stream fails index 0 (12 != 8) and matches index 1.
    for (int index = 0;; ++index) {
        std::unique_ptr<NxDecoder> decoder(CreateDecoder(index));
        if (!decoder)
            return false;
        if (!decoder->OpenMemory(start, size, true))
            continue;
        if (!headerOnly && !decoder->OpenMemory(start, size, false))
            return false;
        CopyInfoFrom(*decoder);
        return true;
    }
}

bool NxDecoderJpeg::OpenFile(const std::string& path, bool headerOnly) {
    Reset();
    if (!FileIsReadableUTF8(path))
        return false;
    for (int index = 0;; ++index) {
        std::unique_ptr<NxDecoder> decoder(CreateDecoder(index));
        if (!decoder)
            return false;
        // Every open rereads the file: a full 16-bit decode reads it four times, three probes plus
        // the decode.
        if (!decoder->OpenFile(path, true))
            continue;
        if (!headerOnly && !decoder->OpenFile(path, false))
            return false;
        CopyInfoFrom(*decoder);
        return true;
    }
}
