#include "Mesh/ScanEnumerations.h"

#include <initializer_list>

namespace Orvane::ObjectsIO {
namespace {

struct ScanText {
    std::int32_t value;
    const char* key;
    const char* display;
};

using ScanTable = std::initializer_list<ScanText>;

const ScanTable ScanObjects = {
    {1, "Patient", "Patient"},
    {2, "Plaster", "Plaster"},
    {3, "Alginate", "Alginate"},
    {4, "BiteWax", "Wax Bite"},
    {5, "BiteSilicon", "Silicon Bite"},
    {6, "Guide", "Guide"},
    {7, "Guide3rdPart", "3rd Party Guide"},
    {8, "Phantom", "Phantom"},
    {9, "PhantomQAT", "QAT Phantom"},
    {10, "PhantomCalibAngle", "PhantomCalibAngle"},
    {11, "ToothSegmentation", "ToothSegmentation"},
    {12, "SurgicalGuide", "SurgicalGuide"},
    {13, "RestoredCrown", "RestoredCrown"},
    {14, "RestoredInlay", "RestoredInlay"},
    {15, "RestoredOnlay", "RestoredOnlay"},
    {16, "RestoredBridge", "RestoredBridge"},
    {17, "RestoredDie", "RestoredDie"},
    {18, "VirtualModel", "VirtualModel"},
};
const ScanTable ScanModes = {{1, "FullScan", "Full Scan"}, {2, "ShortScan", "Short Scan"}};
const ScanTable FunctionModes = {
    {1, "Normal", "Normal"}, {2, "Model", "Model"}, {3, "Restore", "Restore"},
    {4, "Guide", "Guide"},   {5, "Calib", "Calibration"},
};
const ScanTable ScanQualities = {
    {1, "HighSensibility", "High Sensibility"},
    {2, "HighResolution", "High Resolution"},
    {3, "LowDose", "Low Dose"},
};
const ScanTable CollimatorModes = {{1, "Static", "Static Collimator"}, {2, "Tracking", "Tracking Collimator"}};
const ScanTable ScanOrientations = {
    {1, "Bucco\\H", "Bucco\\H"},
    {2, "Bucco\\F", "Bucco\\F"},
    {3, "Lingual\\H", "Lingual\\H"},
    {4, "Lingual\\F", "Lingual\\F"},
};

const ScanText* Find(const ScanTable& table, std::int32_t value) {
    for (const ScanText& entry : table) {
        if (entry.value == value) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ToKey(const ScanTable& table, std::int32_t value, const std::string& fallback) {
    const ScanText* entry = Find(table, value);
    return entry ? entry->key : fallback;
}

std::string ToDisplayText(const ScanTable& table, std::int32_t value) {
    if (value == 0) {
        return "Unknow";
    }
    const ScanText* entry = Find(table, value);
    return entry ? entry->display : "Unknown";
}

std::string Describe(const ScanTable& table, std::int32_t value, const std::string& fallback) {
    return "'" + ToKey(table, value, fallback) + "' (" + ToDisplayText(table, value) + ")";
}

std::int32_t FromKey(const ScanTable& table, const std::string& text) {
    for (const ScanText& entry : table) {
        if (text == entry.key) {
            return entry.value;
        }
    }
    return 0;
}

} // namespace

#define ORVANE_SCAN_ENUMERATION(Name, Table)                                                                 \
    std::string Name##ToKey(Name value, const std::string& fallback) { return ToKey(Table, value, fallback); } \
    std::string Name##ToDisplayText(Name value) { return ToDisplayText(Table, value); }                       \
    std::string Name##Describe(Name value, const std::string& fallback) { return Describe(Table, value, fallback); } \
    Name Name##FromKey(const std::string& text) { return FromKey(Table, text); }

ORVANE_SCAN_ENUMERATION(ScanObject, ScanObjects)
ORVANE_SCAN_ENUMERATION(ScanMode, ScanModes)
ORVANE_SCAN_ENUMERATION(FunctionMode, FunctionModes)
ORVANE_SCAN_ENUMERATION(ScanQuality, ScanQualities)
ORVANE_SCAN_ENUMERATION(CollimatorMode, CollimatorModes)
ORVANE_SCAN_ENUMERATION(ScanOrientation, ScanOrientations)

#undef ORVANE_SCAN_ENUMERATION

} // namespace Orvane::ObjectsIO
