/*
 * Owns its message, so the pointer from what() lasts as long as the unmodified exception object.
 */
#include "VisuCore/PageLayout/QuibException.h"

#include <utility>

namespace Quib {

Exception::Exception(std::string message) : m_Message(std::move(message)) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept {
    return m_Message.c_str();
}

} // namespace Quib
