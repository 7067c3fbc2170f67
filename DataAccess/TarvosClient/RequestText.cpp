#include "TarvosClient/RequestText.h"

#include "Common/WxUtf8.h"
#include "TarvosClient/TarvosXPathParser.h"

namespace TarvosHelper::RequestText {

std::string Utf8(const wxString& text) {
    return Foundations::Common::ToUtf8(text);
}

wxString Wide(const std::string& utf8) {
    wxString text;
    Foundations::Common::FromUtf8(utf8, text);
    return text;
}

std::string ParameterPath(const std::string& section, const std::string& key) {
    return "/vantel/" + section + "/parameter[@key='" + key + "']";
}

std::string Document(const std::string& section,
                     std::initializer_list<std::pair<const char*, std::string>> parameters) {
    TarvosXPathParser document;
    for (const auto& [key, value] : parameters)
        document.SetValue(ParameterPath(section, key), value);
    return document.ToString();
}

std::string AnswerValue(const std::string& answer, const std::string& section, const std::string& key) {
    return TarvosXPathParser(answer).GetValue(ParameterPath(section, key));
}

std::vector<std::string> AnswerValues(const std::string& answer, const std::string& section,
                                      const std::string& key) {
    return TarvosXPathParser(answer).GetValueList(ParameterPath(section, key));
}

std::list<wxString> AnswerWideValues(const std::string& answer, const std::string& section,
                                     const std::string& key) {
    std::list<wxString> values;
    for (const std::string& value : AnswerValues(answer, section, key))
        values.push_back(Wide(value));
    return values;
}

} // namespace TarvosHelper::RequestText
