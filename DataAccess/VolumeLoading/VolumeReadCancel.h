#pragma once

// One process-wide flag that stops every DICOM volume read running when it is set; the next read
// that starts clears it, so a cancel reaches only the reads running at that moment.
namespace VolumeReadCancel {

// Sets the flag and posts "Ready" without progress; called from the GUI thread.
void CancelVolumeReads();
bool IsVolumeReadCancelled();
// Called when a read starts.
void Clear();

} // namespace VolumeReadCancel
