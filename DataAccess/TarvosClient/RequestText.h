#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

// The texts of the request functions: wide text at their boundary, UTF-8 inside, request documents of one
// section, and the parameters read back from an answer.
namespace TarvosHelper::RequestText {

// The base address every service object is made with: empty, so that each request calls the local machine at
// the port that the server's configuration gives now.
inline const std::string LocalServer;

std::string Utf8(const wxString& text);
// Empty for bytes that are not UTF-8, as for a missing parameter.
wxString Wide(const std::string& utf8);

// "/vantel/<section>/parameter[@key='<key>']".
std::string ParameterPath(const std::string& section, const std::string& key);

// A new request document holding one section with the parameters in the order given.
std::string Document(const std::string& section,
                     std::initializer_list<std::pair<const char*, std::string>> parameters);

// The first value of the answer's parameter; empty when there is none.
std::string AnswerValue(const std::string& answer, const std::string& section, const std::string& key);
// Every value of the answer's parameter, in document order.
std::vector<std::string> AnswerValues(const std::string& answer, const std::string& section,
                                      const std::string& key);
// The same, each decoded from its own UTF-8 text.
std::list<wxString> AnswerWideValues(const std::string& answer, const std::string& section,
                                     const std::string& key);

} // namespace TarvosHelper::RequestText
