#pragma once

#include <string>
#include <utility>
#include <vector>

namespace OrvaneTest {

// A compiled message catalogue made by the system's own compiler (msgfmt) from pairs of original and
// translation (UTF-8), written to `moPath` with its folders; false when msgfmt is missing or refuses
// the text. msgfmt checks no formats here: catalogues with wrong translations can be made on purpose.
bool CompileCatalogue(const std::vector<std::pair<std::string, std::string>>& entries,
                      const std::string& moPath);

} // namespace OrvaneTest
