#pragma once

#include "Tiff/TiffPage.h"

#include <cstdarg>
#include <cstdint>
#include <string>

#include <tiffio.h>

// The layer between the TIFF codec and libtiff: opening files and memory blocks, the exact bytes of
// the ImageDescription tag (our devices keep binary metadata there), tag readers and the page table.

TIFF* TiffOpenRead(const std::string& path);
TIFF* TiffOpenWrite(const std::string& path);
// Reads a borrowed block in place; it must outlive the handle.
TIFF* TiffOpenMemoryRead(const void* data, int32_t size);
// On TIFFClose the written bytes go to *result (a new[] block the caller frees) and *size; on failure
// null and 0.
TIFF* TiffOpenMemoryWrite(void** result, int* size);
// A writing memory stream refuses seeks that would leave more than this many unwritten bytes past its
// end, and any size beyond INT32_MAX.
constexpr int64_t TiffMaximumWriteGap = 1 << 20;

// Kind 0: the description as text (up to its first NUL); any other kind its exact stored bytes,
// terminating NUL included. "" when the current directory has none.
std::string TiffGetComment(TIFF* tif, int kind);
std::string TiffGetCommentText(TIFF* tif);
std::string TiffGetCommentBytes(TIFF* tif);

// Where the ASCII ImageDescription value of the directory at `directoryOffset` lies in a file read
// through `readAt`: the absolute offset of its bytes and their count. False when there is none, or
// when its bytes would lie outside the file's `fileSize` bytes.
using TiffReadAt = bool (*)(void* context, uint64_t offset, void* buffer, size_t size);
bool TiffLocateDescription(TiffReadAt readAt, void* context, uint64_t fileSize, uint64_t directoryOffset,
                           bool bigTiff, bool swapped, uint64_t& valueOffset, uint64_t& count);

uint32_t TiffGetWidth(TIFF* tif);
uint32_t TiffGetHeight(TIFF* tif);
uint32_t TiffGetBitsPerSample(TIFF* tif);
uint32_t TiffGetSamplesPerPixel(TIFF* tif);
uint32_t TiffGetPhotometric(TIFF* tif);
uint32_t TiffGetCompression(TIFF* tif);
bool TiffIsThumbnail(TIFF* tif);
std::string TiffDateTimeNow();

// Fills the page table; returns its number of entries.
uint32_t TiffGetPages(TIFF* tif, TiffPageMap& pages, bool readInfo, bool includeThumbnails);
void TiffDumpPages(const TiffPageMap& pages);

// libtiff's reports into the debug log; installed by the decoder and encoder.
void TiffLogMessage(const char* module, const char* format, va_list arguments);
void TiffInstallHandlers();
