#pragma once

#include <cstdint>
#include <string>

#include "DicomImageLoader/DicomWindowList.h"
#include "DicomImageLoader/InstanceFamily.h"

namespace DicomImageLoader {

// The description of one image instance that the gallery and the film composer show beside it.
struct DicomImageInfo {
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t samplesPerPixel = 0;
    int32_t bitsStored = 0;
    int32_t numberOfFrames = 0;
    InstanceFamily::Enum family = InstanceFamily::Unknown;
    int32_t imageClassificationCode = 0;
    std::string transferSyntax;
    std::string sopInstanceUid;
    DicomWindowList windows;
    std::string patientName = "unknown";
    std::string patientId = "???";
    std::string studyDateTimeText = "???";
    std::string studyDate = "???";
    std::string studyTime = "???";
    std::string studyDateTime = "???";
    std::string studyId = "???";
    std::string displayText;

    void Clear() { *this = DicomImageInfo(); }
};

} // namespace DicomImageLoader
