#include "DicomServices/NetworkCodePage.h"

#include "Win32/CodePage.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

bool ConvertCodePage(const std::string& text, unsigned sourceCodePage, unsigned targetCodePage,
                     std::string& converted) {
    converted.clear();
    if (text.empty())
        return true;
    if (sourceCodePage == targetCodePage) {
        converted = text;
        return true;
    }
    std::u16string wide;
    if (!Platform::Win32::MultiByteToWide(sourceCodePage, text, wide) ||
        !Platform::Win32::WideToMultiByte(targetCodePage, wide, converted)) {
        converted.clear();
        return false;
    }
    return true;
}

bool Utf8ToAnsi(const std::string& text, std::string& converted) {
    return ConvertCodePage(text, Platform::Win32::CodePageUtf8, Platform::Win32::CodePageAnsi, converted);
}

bool AnsiToUtf8(const std::string& text, std::string& converted) {
    return ConvertCodePage(text, Platform::Win32::CodePageAnsi, Platform::Win32::CodePageUtf8, converted);
}

std::string Utf8ToAnsi(const std::string& text) {
    std::string converted;
    Utf8ToAnsi(text, converted);
    return converted;
}

std::string AnsiToUtf8(const std::string& text) {
    std::string converted;
    AnsiToUtf8(text, converted);
    return converted;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
