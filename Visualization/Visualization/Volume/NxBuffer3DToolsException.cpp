/*
 * An exception that owns its message; the pointer from what() is valid only while the object
 * lives.
 */
#include "Visualization/Volume/NxBuffer3DToolsException.h"

#include <utility>

NxBuffer3DToolsException::NxBuffer3DToolsException(std::string message) : m_Message(std::move(message)) {}

NxBuffer3DToolsException::~NxBuffer3DToolsException() = default;

const char* NxBuffer3DToolsException::what() const noexcept {
    return m_Message.c_str();
}
