#pragma once

#include <exception>
#include <string>

// The library's failures. Code inside the library throws them; the facade catches them at its boundary,
// so none leaves the library through it. Catchers list the most specific class first.
namespace Visualization {

class Exception : public std::exception {
public:
    ~Exception() override;
    const char* what() const noexcept override;
};

// The general failure of an operation (invalid state, failed step).
class VisuException : public Exception {
public:
    ~VisuException() override;
    const char* what() const noexcept override;
};

// A required object does not exist.
class VisuNullPointerException : public VisuException {
public:
    ~VisuNullPointerException() override;
    const char* what() const noexcept override;
};

// An index or identifier outside the table it addresses.
class VisuOutOfBoundException : public VisuException {
public:
    ~VisuOutOfBoundException() override;
    const char* what() const noexcept override;
};

class VisuNotImplementedException : public VisuException {
public:
    ~VisuNotImplementedException() override;
    const char* what() const noexcept override;
};

// A document of a version its reader does not support. Readers that wrap other failures let this one
// through unchanged, so that callers can tell a version problem from other faults.
class VisuVersionSerializationException : public VisuException {
public:
    ~VisuVersionSerializationException() override;
    const char* what() const noexcept override;
};

// Not a VisuException: a cancelled operation is no failure of the library.
class VisuCancelException : public Exception {
public:
    ~VisuCancelException() override;
    const char* what() const noexcept override;
};

// Thrown in place of a foreign exception where a component converts them.
class VisuUnknownException : public Exception {
public:
    ~VisuUnknownException() override;
    const char* what() const noexcept override;
};

// A failure told by a fixed English text chosen where it is thrown.
class CustomException : public Exception {
public:
    CustomException() = default;
    explicit CustomException(std::string message);
    ~CustomException() override;
    const char* what() const noexcept override;

private:
    std::string m_Message;
};

// The text of the exception being handled, for a log: inside a catch handler only. The what() text of a
// standard exception (the library's included), a thrown text itself, else "unknown exception".
std::string DescribeCurrentException() noexcept;

} // namespace Visualization
