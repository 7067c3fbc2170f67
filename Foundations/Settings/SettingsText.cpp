#include "Settings/SettingsText.h"

#include "Win32/CodePage.h"

namespace Vantel {

std::u16string ToWide(const std::string& text) {
    std::u16string wide;
    Platform::Win32::MultiByteToWide(Platform::Win32::CodePageUtf8, text, wide);
    return wide;
}

std::string ToUtf8(const std::u16string& wide) {
    std::string text;
    Platform::Win32::WideToMultiByte(Platform::Win32::CodePageUtf8, wide, text);
    return text;
}

} // namespace Vantel
