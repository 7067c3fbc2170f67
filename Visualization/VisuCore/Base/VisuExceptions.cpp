/*
 * Holds the texts of the exception family and turns the exception being handled into a text for a
 * log. The what() functions return string literals, which need no memory and outlive the
 * exception, except in CustomException, which carries its own text. DescribeCurrentException
 * rethrows the current exception to find its type, so it relies on those texts.
 */
#include "VisuCore/Base/VisuExceptions.h"

#include <utility>

namespace Visualization {

Exception::~Exception() = default;
const char* Exception::what() const noexcept { return "Generic exception"; }

VisuException::~VisuException() = default;
const char* VisuException::what() const noexcept { return "Visualization exception"; }

VisuNullPointerException::~VisuNullPointerException() = default;
const char* VisuNullPointerException::what() const noexcept { return "Visualization null pointer exception"; }

VisuOutOfBoundException::~VisuOutOfBoundException() = default;
const char* VisuOutOfBoundException::what() const noexcept { return "Visualization out of bound exception"; }

VisuNotImplementedException::~VisuNotImplementedException() = default;
const char* VisuNotImplementedException::what() const noexcept {
    return "Visualization not implemented exception";
}

VisuVersionSerializationException::~VisuVersionSerializationException() = default;
const char* VisuVersionSerializationException::what() const noexcept {
    return "Visualization serialization exception";
}

VisuCancelException::~VisuCancelException() = default;
const char* VisuCancelException::what() const noexcept { return "Visualization cancel exception"; }

VisuUnknownException::~VisuUnknownException() = default;
const char* VisuUnknownException::what() const noexcept { return "Visualization unknown exception"; }

CustomException::CustomException(std::string message) : m_Message(std::move(message)) {}
CustomException::~CustomException() = default;
// The pointer is into m_Message and dies with the exception; a default-constructed one gives "".
const char* CustomException::what() const noexcept { return m_Message.c_str(); }

// Outside a handler the bare throw has nothing to rethrow and ends the program through
// std::terminate.
std::string DescribeCurrentException() noexcept {
    try {
        // The inner try sorts by type; the outer one catches what building the result throws,
        // which would otherwise break noexcept.
        try {
            throw;
        } catch (const std::exception& error) {
            return error.what();
        } catch (const char* text) {
            // A std::string must not be built from a null pointer, so a thrown null gets the
            // fallback text.
            return text != nullptr ? text : "unknown exception";
        } catch (const std::string& text) {
            return text;
        } catch (...) {
            return "unknown exception";
        }
    } catch (...) {
        // Copying the text failed (no memory).
        return std::string();
    }
}

} // namespace Visualization
