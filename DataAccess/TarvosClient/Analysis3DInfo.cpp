/*
 * Gives each new analysis description a `TarvosXPathParser` of its own, handed to `Info`.
 */
#include "TarvosClient/Analysis3DInfo.h"

#include <memory>

#include "TarvosClient/TarvosXPathParser.h"

namespace TarvosHelper {

Analysis3DInfo::Analysis3DInfo() : Info(std::make_unique<TarvosXPathParser>()) {}

Analysis3DInfo::~Analysis3DInfo() = default;

} // namespace TarvosHelper
