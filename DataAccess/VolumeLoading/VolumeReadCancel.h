#pragma once

#include <atomic>
#include <cstdint>

// The process-wide cancel of DICOM volume reads. A cancel stops every read running when it is given
// and none started after it: each read takes a ReadToken when it starts and is cancelled once a cancel
// was given since. No read clears anything, so a read that starts never takes back the cancel of one
// still running.
namespace VolumeReadCancel {

// A read's hold on the cancel, taken when the read starts. Beside the process-wide cancel it may watch
// the cancel flag of the reader that runs the read. Copied freely; read from any thread.
class ReadToken {
public:
    // The read starts now; `readerCancel`, when given, must outlive the token.
    explicit ReadToken(const std::atomic<bool>* readerCancel = nullptr);

private:
    friend bool IsVolumeReadCancelled(const ReadToken& read);
    uint64_t m_Start;
    const std::atomic<bool>* m_ReaderCancel;
};

// Stops every read running now and posts "Ready" without progress; called from the GUI thread.
void CancelVolumeReads();
// Whether a cancel was given since the read started (or its reader's flag is set).
bool IsVolumeReadCancelled(const ReadToken& read);

} // namespace VolumeReadCancel
