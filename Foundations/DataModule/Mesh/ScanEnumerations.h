#pragma once

#include <cstdint>
#include <string>

namespace Orvane::ObjectsIO {

// How a 3D scan was acquired. Each value has a key text, stored in an instance's custom data and read
// back, and a display text for people; 0 is unknown in every one. For each enumeration:
// - ToKey (value, fallback): the key text of a known non-zero value, else the fallback;
// - ToDisplayText (value): the display text; "Unknow" for 0, "Unknown" for values outside the table;
// - Describe (value, fallback): "'" key "' (" display text ")";
// - FromKey (text): the value of exactly that key text ("??", display texts and anything else give 0).
using ScanObject = std::int32_t;      // custom-data key "3DACQ_SCAN_OBJECT"
using ScanMode = std::int32_t;        // "3DACQ_SCAN_MODE"
using FunctionMode = std::int32_t;    // "3DACQ_FUNCTION_MODE"
using ScanQuality = std::int32_t;     // "3DACQ_SCAN_QUALITY"
using CollimatorMode = std::int32_t;  // "3DACQ_COLLIMATOR_MODE"
using ScanOrientation = std::int32_t; // "PATIENT_ORIENTATION": two DICOM values, such as "Bucco\H"

std::string ScanObjectToKey(ScanObject value, const std::string& fallback);
std::string ScanObjectToDisplayText(ScanObject value);
std::string ScanObjectDescribe(ScanObject value, const std::string& fallback);
ScanObject ScanObjectFromKey(const std::string& text);

std::string ScanModeToKey(ScanMode value, const std::string& fallback);
std::string ScanModeToDisplayText(ScanMode value);
std::string ScanModeDescribe(ScanMode value, const std::string& fallback);
ScanMode ScanModeFromKey(const std::string& text);

std::string FunctionModeToKey(FunctionMode value, const std::string& fallback);
std::string FunctionModeToDisplayText(FunctionMode value);
std::string FunctionModeDescribe(FunctionMode value, const std::string& fallback);
FunctionMode FunctionModeFromKey(const std::string& text);

std::string ScanQualityToKey(ScanQuality value, const std::string& fallback);
std::string ScanQualityToDisplayText(ScanQuality value);
std::string ScanQualityDescribe(ScanQuality value, const std::string& fallback);
ScanQuality ScanQualityFromKey(const std::string& text);

std::string CollimatorModeToKey(CollimatorMode value, const std::string& fallback);
std::string CollimatorModeToDisplayText(CollimatorMode value);
std::string CollimatorModeDescribe(CollimatorMode value, const std::string& fallback);
CollimatorMode CollimatorModeFromKey(const std::string& text);

std::string ScanOrientationToKey(ScanOrientation value, const std::string& fallback);
std::string ScanOrientationToDisplayText(ScanOrientation value);
std::string ScanOrientationDescribe(ScanOrientation value, const std::string& fallback);
ScanOrientation ScanOrientationFromKey(const std::string& text);

} // namespace Orvane::ObjectsIO
