#pragma once

#include "SoapTestSupport.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace TarvosInterfaces {
class SoapContext;
}

namespace SoapTest {

// The generated types of one request class, reached without naming them: a request object filled by a
// visitor, written through the operation wrapper of either binding, and a request element read back into a
// new object whose members a visitor then sees.
struct RequestCase {
    const char* prefix;
    const char* operation;
    int (*write)(TarvosInterfaces::SoapContext& context, bool soap12, MemberVisitor& fill,
                 std::string& message, std::size_t& counted);
    int (*read)(TarvosInterfaces::SoapContext& context, const std::string& message, MemberVisitor& see);
};
const std::vector<RequestCase>& RequestCases();

// An operation without request element: its wrapper of either binding written as a request.
struct EmptyRequestCase {
    const char* prefix;
    const char* operation;
    int (*write)(TarvosInterfaces::SoapContext& context, bool soap12, std::string& message);
};
const std::vector<EmptyRequestCase>& EmptyRequestCases();

// The answer class of every operation, read from an answer message; `result` is its "return" text.
struct AnswerCase {
    const char* prefix;
    const char* operation;
    int (*read)(TarvosInterfaces::SoapContext& context, const std::string& message,
                std::optional<std::string>& result);
};
const std::vector<AnswerCase>& AnswerCases();

} // namespace SoapTest
