/*
 * Classifies instance rows through one process-wide function pointer, which a setter stores and
 * each lookup reads before folding the answer into the known codes.
 */
#include "DicomImageLoader/InstanceClassification.h"

#include <atomic>

#include "DataSet/InstanceDataRow.h"
#include "DataTypes/UIDRoot.h"

namespace DicomImageLoader {

namespace {

std::atomic<ImageClassifier>& Classifier() {
    static std::atomic<ImageClassifier> classifier{nullptr};
    return classifier;
}

constexpr int LastCode = 56;

} // namespace

bool HasOwnUidRoot(const Orvane::DataModule::InstanceDataRow* row) {
    if (row == nullptr || row->m_SOPInstanceUID.IsNull()) {
        return false;
    }
    return Orvane::DataModule::UIDRoot::IsUnder(row->m_SOPInstanceUID.GetValue());
}

void SetImageClassifier(ImageClassifier classifier) {
    Classifier().store(classifier);
}

int GetImageClassificationCode(const Orvane::DataModule::InstanceDataRow* row) {
    // Loaded once, so the null check and the call use the same pointer even if another thread
    // replaces it meanwhile.
    const ImageClassifier classifier = Classifier().load();
    if (row == nullptr || classifier == nullptr) {
        return 0;
    }
    const int code = classifier(*row);
    // The range check runs before the folding: 57 or -1 gives 0, while 28 passes and becomes 34.
    return code < 0 || code > LastCode ? 0 : KnownCodeOfKind(code);
}

int KnownCodeOfKind(int code) {
    switch (code) {
    case 1:
        return 10;
    case 11:
        return 27;
    case 28:
        return 34;
    case 35:
        return 38;
    case 39:
        return 43;
    case 44:
        return 46;
    default:
        return code;
    }
}

} // namespace DicomImageLoader
