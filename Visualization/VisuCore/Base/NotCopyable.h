#pragma once

namespace Visualization {

// Base of the library's classes that own something no copy may share (a document, a thread, a
// toolkit object).
class NotCopyable {
public:
    NotCopyable(const NotCopyable&) = delete;
    NotCopyable& operator=(const NotCopyable&) = delete;
    virtual ~NotCopyable() = default;

protected:
    NotCopyable() = default;
};

} // namespace Visualization
