#include "Win32/MessageBox.h"

#include <gtest/gtest.h>

using namespace Platform::Win32;

TEST(MessageBox, GoesToTheInstalledHandlerUntilItIsRemoved) {
    std::string seen;
    auto previous = SetMessageBoxHandler([&](const std::string& text, const std::string& caption) {
        seen = caption + "|" + text;
    });
    ShowMessageBox("no back end", "Error");
    EXPECT_EQ(seen, "Error|no back end");
    SetMessageBoxHandler(previous);
    testing::internal::CaptureStderr();
    ShowMessageBox("to stderr", "Note");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("to stderr"), std::string::npos);
}
