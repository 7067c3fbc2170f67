/*
 * Starts each document with a newly made TarvosXPathParser, which it hands over to the Info base.
 */
#include "TarvosClient/PresentationStateInfo.h"

#include <memory>

#include "TarvosClient/TarvosXPathParser.h"

namespace TarvosHelper {

PresentationStateInfo::PresentationStateInfo() : Info(std::make_unique<TarvosXPathParser>()) {}

PresentationStateInfo::~PresentationStateInfo() = default;

} // namespace TarvosHelper
