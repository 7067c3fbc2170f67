#pragma once

#include <string>

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// Text of one code page in another, through UTF-16. An empty text gives an empty text; the same
// page copies the text; a failed step gives an empty text and false. Code page 65001 is UTF-8, 0
// the system's ANSI code page.
bool ConvertCodePage(const std::string& text, unsigned sourceCodePage, unsigned targetCodePage, std::string& converted);
bool Utf8ToAnsi(const std::string& text, std::string& converted);
bool AnsiToUtf8(const std::string& text, std::string& converted);
std::string Utf8ToAnsi(const std::string& text);
std::string AnsiToUtf8(const std::string& text);

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
