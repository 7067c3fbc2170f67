/*
 * Gives each VolumeInfo its own TarvosXPathParser, which starts as a bare request document.
 */
#include "TarvosClient/VolumeInfo.h"

#include <memory>

#include "TarvosClient/TarvosXPathParser.h"

namespace TarvosHelper {

VolumeInfo::VolumeInfo() : Info(std::make_unique<TarvosXPathParser>()) {}

VolumeInfo::~VolumeInfo() = default;

} // namespace TarvosHelper
