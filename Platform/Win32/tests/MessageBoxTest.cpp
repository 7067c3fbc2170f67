/*
 * Checks that a message box goes to the installed handler and, once the token of that installation
 * is released, to standard error instead.
 */
#include "Win32/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

using namespace Platform::Win32;

namespace {

class SeenBoxes : public MessageBoxHandler {
public:
    // Caption and text are joined in a fixed order, so swapped arguments would show.
    void Show(const std::string& text, const std::string& caption) override { seen = caption + "|" + text; }
    std::string seen;
};

} // namespace

TEST(MessageBox, GoesToTheInstalledHandlerUntilItsTokenGoes) {
    SeenBoxes boxes;
    Orvane::ServiceToken token = Services::MessageBoxes().Install(&boxes);
    ShowMessageBox("no back end", "Error");
    EXPECT_EQ(boxes.seen, "Error|no back end");
    token.Release();
    testing::internal::CaptureStderr();
    ShowMessageBox("to stderr", "Note");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Note: to stderr"), std::string::npos);
    EXPECT_EQ(boxes.seen, "Error|no back end");
}
