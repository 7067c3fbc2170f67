#pragma once

#include <string>

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The network library takes and gives texts in the ANSI code page. A text that does not convert
// gives an empty text, not the text unconverted.
std::string Utf8ToAnsi(const std::string& text);
std::string AnsiToUtf8(const std::string& text);

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
