/*
 * Runs a decode as a fixed sequence of overridable steps. Decode reads the header, which fills the
 * public members, and then DecodeBody brackets the row loop with StartDecode and FinishDecode on
 * the stream side and OnDecodeBegin and OnDecodeEnd on the sink side. Each row passes from ReadRow
 * to OnRow through one shared buffer. The row size comes from the header members, so they must be
 * set before the rows start.
 */
#include "Codec/NxDecoder.h"

#include <cstdint>

NxDecoder::NxDecoder(NxCodecProgress* progressSink) {
    // Called here the base Reset runs: a subclass's members do not exist yet.
    NxDecoder::Reset();
    progress = progressSink;
    frameIndex = 0;
}

NxDecoder::~NxDecoder() {
    width = height = channels = bits = bitsAllocated = pageCount = 0;
    text.clear();
}

bool NxDecoder::ReadHeader() {
    Reset();
    return true;
}

bool NxDecoder::OnRow(int, void*, int) {
    return true;
}

int NxDecoder::GetRowSize() {
    return ComputeRowSize();
}

bool NxDecoder::StartDecode() {
    return true;
}

bool NxDecoder::ReadRow(int, void*, int) {
    return true;
}

bool NxDecoder::FinishDecode() {
    return true;
}

bool NxDecoder::AcceptsFrame() {
    return true;
}

bool NxDecoder::OnDecodeBegin() {
    return true;
}

bool NxDecoder::OnDecodeEnd() {
    return true;
}

bool NxDecoder::OnDecodeFailed() {
    return true;
}

void* NxDecoder::GetFrameDestination(size_t) {
    return nullptr;
}

const std::string& NxDecoder::GetText(int) {
    return text;
}

void NxDecoder::SetText(const std::string& value, int) {
    text = value;
}

// Leaves frameIndex and the progress sink alone, which is why the constructor sets them itself.
// The setters are virtual, so a subclass that keeps its own texts or page state is told as well.
void NxDecoder::Reset() {
    width = height = channels = bits = 0;
    SetBitsAllocated(0);
    SetText("", 0);
    SetText("", 1);
    pageCount = 0;
    SetPageCount(0);
    SetPageNumber(0);
}

int NxDecoder::GetPageCount() {
    return pageCount;
}

int NxDecoder::GetPageNumber() {
    return frameIndex;
}

void NxDecoder::SetPageCount(int) {}

void NxDecoder::SetPageNumber(int) {}

bool NxDecoder::ReportProgress(int percent) {
    return NxReportProgress(progress, percent);
}

int NxDecoder::SetBitsAllocated(int value) {
    // Rounds up to whole bytes: 12 gives 19 / 8 * 8 = 16, and 1 gives 8.
    bitsAllocated = value <= 0 ? 0 : (value + 7) / 8 * 8;
    return bitsAllocated;
}

int NxDecoder::ComputeRowSize() const {
    // Computed in 64 bits so that a huge header cannot wrap: 16 bits, 3 channels and width 100
    // give 2 * 3 * 100 = 600. An empty or too large row becomes 0, which the row loop refuses.
    const int64_t size = int64_t(bitsAllocated / 8) * channels * width;
    return size > 0 && size <= INT32_MAX ? static_cast<int>(size) : 0;
}

bool NxDecoder::DecodeRows() {
    const int size = GetRowSize();
    return NxMoveRowsWithProgress(
        size, height, [this](int percent) { return ReportProgress(percent); },
        [this, size](int row, unsigned char* buffer) {
            return ReadRow(row, buffer, size) && OnRow(row, buffer, size);
        });
}

bool NxDecoder::DecodeBody() {
    if (!StartDecode())
        return false;
    bool ok = false;
    if (OnDecodeBegin()) {
        ok = DecodeRows();
        // Called on its own line because `ok && OnDecodeEnd()` would skip it after a failed row.
        const bool ended = OnDecodeEnd();
        ok = ok && ended;
    }
    // Runs even when OnDecodeBegin refused, so that it pairs with every StartDecode that
    // succeeded.
    FinishDecode();
    if (ok)
        return true;
    OnDecodeFailed();
    return false;
}

bool NxDecoder::Decode(bool headerOnly) {
    if (!headerOnly)
        ReportProgress(0);
    if (!ReadHeader()) {
        if (!headerOnly)
            ReportProgress(100);
        return false;
    }
    if (headerOnly)
        return true;
    const bool result = DecodeBody();
    // Reported after a failure too, so 100 means the work is over, not that it succeeded.
    ReportProgress(100);
    return result;
}

void NxDecoder::CopyInfoFrom(NxDecoder& other) {
    width = other.width;
    height = other.height;
    channels = other.channels;
    bits = other.bits;
    SetBitsAllocated(other.bitsAllocated);
    SetText(other.GetText(0), 0);
    SetText(other.GetText(1), 1);
    pageCount = other.pageCount;
    frameIndex = other.frameIndex;
    SetPageCount(other.GetPageCount());
    SetPageNumber(other.GetPageNumber());
}
