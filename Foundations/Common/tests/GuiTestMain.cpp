// Test entry of the GUI tests: the toolkit needs an application object and an X display. Without a
// display every test skips with a message instead of failing. Listing the tests (as the build does to
// register them) needs neither, and says nothing of a display.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

bool g_GuiAvailable = false;

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    std::unique_ptr<wxInitializer> toolkit;
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        wxApp::SetInstance(new wxApp);
        toolkit = std::make_unique<wxInitializer>(argc, argv);
        g_GuiAvailable = toolkit->IsOk();
    }
    if (!g_GuiAvailable)
        std::fprintf(stderr, "No X display could be opened: the drawing tests are skipped.\n");
    return RUN_ALL_TESTS();
}
