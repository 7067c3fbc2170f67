#pragma once

#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace DicomImageLoader {

// Whether the instance's SOP instance UID begins with the system's own UID root: false for no row
// or no UID.
bool HasOwnUidRoot(const Orvane::DataModule::InstanceDataRow* row);

// The classification code of an instance row (0 to 56; 52 is the thin-slice code). The rules that
// classify an instance live with the image file information; that library installs them here.
// Without them every instance is code 0 ("UNKNOWN").
using ImageClassifier = int (*)(const Orvane::DataModule::InstanceDataRow& row);
void SetImageClassifier(ImageClassifier classifier);

// The known code of a kind for the kind's "UNKNOWN" code (1, 11, 28, 35, 39, 44 as 10, 27, 34, 38,
// 43, 46); any other code as it is.
int KnownCodeOfKind(int code);

// The installed classifier's code, with the "UNKNOWN" codes of a kind taken as the known one of
// that kind (KnownCodeOfKind); a code outside 0 to 56 reads 0.
int GetImageClassificationCode(const Orvane::DataModule::InstanceDataRow* row);

} // namespace DicomImageLoader
