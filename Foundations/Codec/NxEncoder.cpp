/*
 * Runs an encode as a fixed sequence of overridable steps, the mirror of the decoder's. Encode
 * configures the format, and then EncodeBody brackets the row loop with StartEncode and
 * FinishEncode on the stream side and OnEncodeBegin and OnEncodeEnd on the source side. Each row
 * passes from GetRow to WriteRow through one shared buffer whose size GetRowSize derives from the
 * public members.
 */
#include "Codec/NxEncoder.h"

#include <cstdint>

NxEncoder::NxEncoder(NxCodecProgress* progressSink) {
    Clear();
    progress = progressSink;
}

NxEncoder::NxEncoder(int w, int h, int c, int b, int allocated, NxCodecProgress* progressSink) {
    Clear();
    width = w;
    height = h;
    channels = c;
    bits = b;
    bitsAllocated = allocated;
    progress = progressSink;
}

NxEncoder::~NxEncoder() {
    Clear();
}

// Leaves the progress sink as it is, so the constructors set it separately.
void NxEncoder::Clear() {
    width = height = channels = bits = bitsAllocated = 0;
    text.clear();
    optionFlag = 0;
}

// A bitsAllocated of 0 means "derive it from bits": 12 bits give 16. Above 16 bits the answer is
// 0, which makes CheckParameters fail and GetRowSize return 0.
unsigned NxEncoder::GetBitsAllocated() const {
    if (bitsAllocated != 0)
        return static_cast<unsigned>(bitsAllocated);
    if (bits <= 8)
        return 8;
    if (bits <= 16)
        return 16;
    return 0;
}

bool NxEncoder::CheckParameters() {
    const unsigned allocated = GetBitsAllocated();
    // The allocation must hold the sample: 12 bits in 8 allocated are refused, 12 in 16 pass.
    return width > 0 && height > 0 && (channels == 1 || channels == 3) && bits >= 1 && bits <= 16 &&
           allocated >= unsigned(bits) && allocated <= 16;
}

bool NxEncoder::ConfigureEncoder() {
    return true;
}

bool NxEncoder::GetRow(int row, void* buffer, int size) {
    // The limit of 31 keeps the shift below within the width of a 32-bit value.
    if (buffer == nullptr || bits < 0 || bits > 31)
        return false;
    const uint32_t mask = (uint32_t(1) << bits) - 1;
    const unsigned allocated = GetBitsAllocated();
    if (allocated >= 8 && allocated <= 15) {
        auto* bytes = static_cast<uint8_t*>(buffer);
        // The ramp moves by one sample per row: with 8 bits, row 3 and i 300 give 303 & 255 = 47.
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(uint32_t(row + i) & mask);
        return true;
    }
    if (allocated >= 16 && allocated <= 23) {
        auto* words = static_cast<uint16_t*>(buffer);
        // `size` counts bytes, so only half as many 16-bit samples fit.
        for (int i = 0; i < size / 2; ++i)
            words[i] = static_cast<uint16_t>(uint32_t(row + i) & mask & 0x1FFF);
        return true;
    }
    return false;
}

bool NxEncoder::StartEncode() {
    return true;
}

bool NxEncoder::OnEncodeBegin() {
    return true;
}

bool NxEncoder::WriteRow(int, const void*, int) {
    return true;
}

bool NxEncoder::OnEncodeEnd() {
    return true;
}

bool NxEncoder::FinishEncode() {
    return true;
}

bool NxEncoder::OnEncodeFailed() {
    return true;
}

int NxEncoder::GetRowSize() {
    // With 16 bits allocated, width 100 and 3 channels this is 1600 / 8 * 3 = 600 bytes. A result
    // of 0 makes EncodeRows fail before it asks for a row.
    const int64_t size = int64_t(GetBitsAllocated()) * width / 8 * channels;
    return size > 0 && size <= INT32_MAX ? static_cast<int>(size) : 0;
}

int NxEncoder::GetSampleShift() {
    return 0;
}

bool NxEncoder::ReportProgress(int percent) {
    return NxReportProgress(progress, percent);
}

bool NxEncoder::EncodeRows() {
    const int size = GetRowSize();
    return NxMoveRowsWithProgress(
        size, height, [this](int percent) { return ReportProgress(percent); },
        [this, size](int row, unsigned char* buffer) {
            // A row that GetRow could not supply never reaches WriteRow, and the loop ends there.
            return GetRow(row, buffer, size) && WriteRow(row, buffer, size);
        });
}

bool NxEncoder::EncodeBody() {
    if (!StartEncode())
        return false;
    bool ok = false;
    if (OnEncodeBegin()) {
        ok = EncodeRows();
        // Kept apart from `ok` so that the source's end hook also runs after a failed or cancelled
        // row.
        const bool ended = OnEncodeEnd();
        ok = ok && ended;
    }
    FinishEncode();
    // Comes after FinishEncode, and is not reached when StartEncode itself failed.
    if (!ok)
        OnEncodeFailed();
    return ok;
}

bool NxEncoder::Encode() {
    ReportProgress(0);
    bool ok = ConfigureEncoder();
    if (ok)
        ok = EncodeBody();
    ReportProgress(100);
    return ok;
}

void NxEncoder::CopyParameters(const NxEncoder& other) {
    width = other.width;
    height = other.height;
    channels = other.channels;
    bits = other.bits;
    // Stores the resolved width, not the raw member: a source with 12 bits and 0 allocated leaves
    // 16 here. The progress sink is not copied.
    bitsAllocated = static_cast<int>(other.GetBitsAllocated());
    text = other.text;
    optionFlag = other.optionFlag;
}
