/*
 * Hands the Info base a TarvosXPathParser of its own for each new cross section description.
 */
#include "TarvosClient/CrossSectionInfo.h"

#include <memory>

#include "TarvosClient/TarvosXPathParser.h"

namespace TarvosHelper {

CrossSectionInfo::CrossSectionInfo() : Info(std::make_unique<TarvosXPathParser>()) {}

CrossSectionInfo::~CrossSectionInfo() = default;

} // namespace TarvosHelper
