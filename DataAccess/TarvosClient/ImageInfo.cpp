/*
 * Gives each new image description a TarvosXPathParser, owned through the Info base.
 */
#include "TarvosClient/ImageInfo.h"

#include <memory>

#include "TarvosClient/TarvosXPathParser.h"

namespace TarvosHelper {

ImageInfo::ImageInfo() : Info(std::make_unique<TarvosXPathParser>()) {}

ImageInfo::~ImageInfo() = default;

} // namespace TarvosHelper
