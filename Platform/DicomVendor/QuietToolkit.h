#pragma once

namespace DicomVendor {

// The toolkit under the library reports warnings on the standard error stream; the library reports
// through its results only. Called at every entry that reads or writes DICOM data; acts once.
void QuietToolkit();

} // namespace DicomVendor
