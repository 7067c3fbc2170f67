#pragma once

#include <memory>
#include <string>

namespace Portability {

// One document text shared between copies: copying shares the body, nothing copies on write.
class XmlStream {
public:
    XmlStream() : m_Body(std::make_shared<const std::string>()) {}
    explicit XmlStream(const std::string& text) : m_Body(std::make_shared<const std::string>(text)) {}
    XmlStream(const XmlStream&) = default;
    XmlStream& operator=(const XmlStream&) = default;
    virtual ~XmlStream() = default;

    const std::string& GetText() const { return *m_Body; }
    const std::string& GetString() const { return *m_Body; }
    bool IsEmpty() const { return m_Body->empty(); }
    // True when both handles share one body.
    bool SharesWith(const XmlStream& other) const { return m_Body == other.m_Body; }

private:
    std::shared_ptr<const std::string> m_Body;
};

} // namespace Portability
