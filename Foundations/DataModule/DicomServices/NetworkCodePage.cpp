#include "DicomServices/NetworkCodePage.h"

#include "TraceLog/TextRoutines.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

namespace {
std::string Converted(bool (*convert)(const std::string&, std::string&), const std::string& text) {
    std::string converted;
    convert(text, converted);
    return converted;
}
} // namespace

std::string Utf8ToAnsi(const std::string& text) {
    return Converted(TraceLog::Utf8ToAnsi, text);
}

std::string AnsiToUtf8(const std::string& text) {
    return Converted(TraceLog::AnsiToUtf8, text);
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
