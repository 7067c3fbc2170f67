#pragma once

#include <exception>
#include <string>

namespace R3D {

// The one exception of the realistic renderer: the class function's refusal of a limit vector. The
// message names the check's source file and line after the text.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : m_Message(std::move(message)) {}
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};

} // namespace R3D
