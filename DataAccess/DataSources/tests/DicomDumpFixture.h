#pragma once

#include "DataSourceTestSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace DataSourceTest {

// The lines of a file's header: SOP class and instance, modality, manufacturer and model (none when
// empty), patient, study and series identifiers.
std::string HeaderDump(const std::string& sopClassUid, const std::string& instanceUid, const std::string& modality,
                       const std::string& manufacturer, const std::string& model);

// A mesh file as the mesh helper stores it: a Raw Data instance whose custom data holds the tree's
// description, its payloads and an acquisition document, and the anatomic region item when given.
bool WriteMeshFile(const std::string& path, const std::string& description,
                   const std::vector<std::pair<std::string, std::string>>& payloads,
                   const std::string& anatomicRegionCode = std::string());

} // namespace DataSourceTest
