#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <pugixml.hpp>

#include <string>

namespace VisuUtils {

// The in-memory XML document every serialiser of the library works on, reached through an
// XmlHandlerAccessor. Objects travel between components as XML text.
class XmlHandler : public Visualization::NotCopyable {
public:
    // An empty document.
    XmlHandler();
    // The text parsed up to its first NUL with the parser's default options. A parse error is neither
    // reported nor thrown: the handler keeps what the parser made of the text, at worst nothing, and
    // selections on it come back empty.
    explicit XmlHandler(const std::string& text);
    ~XmlHandler() override;

    // The whole document, declaration first, one tab per indentation level, UTF-8, followed by one
    // NUL character that is part of the text.
    std::string DocumentToString() const;

private:
    friend class XmlHandlerAccessor;
    pugi::xml_document m_Document;
};

} // namespace VisuUtils
