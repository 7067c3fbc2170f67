#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/ParameterTextStore.h"

namespace TarvosHelper {

// An XML parameter document as the archive server exchanges it: a root `vantel`, section elements under
// it, and under each section `parameter` elements carrying a `key` and their value, either as a `value`
// attribute or, for a value that begins with "<", as CDATA. Values are read by XPath; they are written
// through paths of the one form "/vantel/<section>/parameter[@key='<key>']". All texts are UTF-8.
class TarvosXPathParser : public ParameterTextStore {
public:
    // A new request document: the root alone, with `type` "request" and `version` "1.0".
    TarvosXPathParser();
    // The document the text holds, as FromString reads it.
    explicit TarvosXPathParser(const std::string& text);
    ~TarvosXPathParser() override;
    TarvosXPathParser(const TarvosXPathParser&) = delete;
    TarvosXPathParser& operator=(const TarvosXPathParser&) = delete;

    // One element a line, indented by tabs, every line ending in LF, no XML declaration.
    std::string ToString() const override;
    // Replaces the whole document. A text that is not well-formed is not reported: the document keeps
    // what was read before the fault (nothing for an empty text), a character no XML text can hold
    // (FirstCharacterXmlCannotHold) being such a fault; an answer's status tells whether it succeeded.
    // Plain text, which is never a value, is kept as a read of the print finds it: a text of white space
    // alone dropped, line ends as line feeds.
    void FromString(const std::string& text) override;

    // The value of the first node the XPath selects, in document order; empty when it selects none or the
    // node has no value. An XPath that does not compile throws (a std::exception).
    std::string GetValue(const std::string& xpath) const override;
    // The values of every node the XPath selects, in document order.
    std::vector<std::string> GetValueList(const std::string& xpath) const override;

    // Appends one parameter; root and section are made when missing, and a key set twice gives two
    // parameters. False, with the document unchanged, for a path not of the form above or a key or value
    // that an XML document cannot carry (control characters, bytes that are not UTF-8).
    bool SetValue(const std::string& path, const std::string& value) override;
    // SetValue for each entry in order, stopping at the first refused; true for an empty list.
    bool SetValueList(const std::string& path, const std::vector<std::string>& values) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace TarvosHelper
