#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace VeloCore {

// What tells two instances apart when their files differ in a few lines only: the kind of instance,
// its anatomy, its scan description and its series. Compared member by member.
struct InstanceSummary {
    bool acquisitionRead = false;
    bool volumeInstance = false;
    bool otherInstance = false;
    std::int32_t anatomicRegion = 0;
    std::int32_t functionMode = 0;
    std::int32_t seriesLaterality = 0;
    std::int32_t scanObject = 0;
    std::int32_t scanMode = 0;
    std::int32_t instanceValue = 0;
    std::int32_t rowType = 0;
    std::string seriesText;

    bool operator==(const InstanceSummary& other) const;
    bool operator!=(const InstanceSummary& other) const { return !(*this == other); }
};

InstanceSummary MakeInstanceSummary(const Orvane::DataModule::InstanceDataRow& instance);
// The summary of the file's first instance, read by the system's own DICOM reader with its scan
// description and anatomic region items; empty when the file cannot be read.
InstanceSummary ReadInstanceSummary(const std::string& path);

// Whether two DICOM files carry the same instance: compared line by line over the shorter file,
// none or exactly two lines may differ, and the summaries of their first instances must match.
bool AreEquivalentFiles(const std::string& pathA, const std::string& pathB);

} // namespace VeloCore
