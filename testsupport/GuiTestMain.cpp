// Test entry of the GUI tests: the toolkit needs an application object and an X display. Without a
// display every test skips with a message instead of failing. Listing the tests (as the build does to
// register them) needs neither, and says nothing of a display.
//
// A test binary whose environment has ORVANE_PRIVATE_X_SERVER=1 starts an X server of its own for
// the process (CTest runs each case as a process of its own), so that its real windows, screenshots
// and input meet no other test's windows. A failed assertion of the toolkit fails the running test
// instead of opening a dialog.
#include "GuiTest.h"
#include "ExternalTool.h"
#include "PrivateXServer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/utils.h>

// Last: the X headers define macros that the toolkit's headers do not expect.
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

bool g_GuiAvailable = false;

namespace {

bool g_PrivateDisplay = false;
bool g_LayoutSet = false;
wxLayoutDirection g_Layout = wxLayout_Default;

class GuiTestApp : public wxApp {
public:
    wxLayoutDirection GetLayoutDirection() const override {
        return g_LayoutSet ? g_Layout : wxApp::GetLayoutDirection();
    }
};

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << function.utf8_str() << ": "
                                          << condition.utf8_str() << " " << message.utf8_str();
}

} // namespace

namespace OrvaneTest {

bool HasPrivateDisplay() {
    return g_PrivateDisplay;
}

std::string MissingForRealInput() {
    if (!HasPrivateDisplay())
        return "needs an X server of the test's own";
    if (!HaveTool("xdotool"))
        return "xdotool is not installed";
    return std::string();
}

void SetAppLayoutDirection(wxLayoutDirection direction) {
    g_LayoutSet = true;
    g_Layout = direction;
}

bool PumpEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        wxYield();
        if (wxTheApp != nullptr)
            wxTheApp->ProcessIdle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void PumpEvents(int milliseconds) {
    PumpEventsUntil([] { return false; }, milliseconds);
}

bool PutOnClipboard(const std::string& text) {
    wxClipboard* clipboard = wxTheClipboard;
    if (clipboard == nullptr || !clipboard->Open())
        return false;
    clipboard->UsePrimarySelection(false);
    const bool put = clipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    clipboard->Close();
    return put;
}

namespace {

int MaskShift(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// One colour channel of the X server's pixels: where its bits lie and their largest value, worked out
// once for a whole picture (the window tests look at the screen a thousand times a minute).
struct ChannelBits {
    explicit ChannelBits(unsigned long channelMask)
        : mask(channelMask), shift(MaskShift(channelMask)), top(channelMask >> shift) {}
    unsigned char Of(unsigned long pixel) const {
        const unsigned long value = (pixel & mask) >> shift;
        if (top == 255)
            return static_cast<unsigned char>(value);
        return static_cast<unsigned char>(top == 0 ? 0 : value * 255 / top);
    }
    unsigned long mask;
    int shift;
    unsigned long top;
};

// The screen's pixels straight from the X server, after the toolkit's requests were carried out.
// (The toolkit's screen device context under GTK 3 answers what the screen showed when it was first
// read in the process.) Parts outside the screen stay black.
bool GrabFromXServer(const wxRect& rect, wxImage& out) {
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    if (gdkDisplay == nullptr || !GDK_IS_X11_DISPLAY(gdkDisplay))
        return false;
    Display* display = gdk_x11_display_get_xdisplay(gdkDisplay);
    XSync(display, False);
    const int screen = DefaultScreen(display);
    const wxRect whole(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    out = wxImage(rect.width, rect.height, true);
    const wxRect part = rect.Intersect(whole);
    if (part.IsEmpty())
        return true;
    gdk_x11_display_error_trap_push(gdkDisplay);
    XImage* image = XGetImage(display, RootWindow(display, screen), part.x, part.y, part.width, part.height,
                              AllPlanes, ZPixmap);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    if (image == nullptr)
        return false;
    const ChannelBits red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
    // The usual true-colour screen holds a pixel in 32 bits in the machine's own byte order: read
    // straight from the image's rows; any other layout through Xlib's reader.
    const bool wordPixels = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                            __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    unsigned char* const rgb = out.GetData();
    for (int y = 0; y < part.height; ++y) {
        unsigned char* to = rgb + 3 * (static_cast<std::size_t>(part.y - rect.y + y) * rect.width + (part.x - rect.x));
        const char* row = image->data + static_cast<std::size_t>(y) * image->bytes_per_line;
        for (int x = 0; x < part.width; ++x, to += 3) {
            unsigned long pixel;
            if (wordPixels) {
                std::uint32_t word;
                std::memcpy(&word, row + 4 * static_cast<std::size_t>(x), sizeof word);
                pixel = word;
            } else {
                pixel = XGetPixel(image, x, y);
            }
            to[0] = red.Of(pixel);
            to[1] = green.Of(pixel);
            to[2] = blue.Of(pixel);
        }
    }
    XDestroyImage(image);
    return true;
}

// Sees each event of the X server as the toolkit reads it, before the toolkit handles it (an exposure is
// painted, a new geometry laid out and painted, later).
GdkFilterReturn CountServerRepaint(GdkXEvent* event, GdkEvent*, gpointer count) {
    const int type = reinterpret_cast<XEvent*>(event)->type;
    if (type == Expose || type == ConfigureNotify)
        ++*static_cast<int*>(count);
    return GDK_FILTER_CONTINUE;
}

} // namespace

ServerRepaints::ServerRepaints() {
    gdk_window_add_filter(nullptr, &CountServerRepaint, &m_Count);
}

ServerRepaints::~ServerRepaints() {
    gdk_window_remove_filter(nullptr, &CountServerRepaint, &m_Count);
}

bool WaitUntilNoPointerGrab(int seconds) {
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    if (gdkDisplay == nullptr || !GDK_IS_X11_DISPLAY(gdkDisplay))
        return false;
    Display* display = gdk_x11_display_get_xdisplay(gdkDisplay);
    const Window root = DefaultRootWindow(display);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        // The server refuses a grab while another client holds one.
        const int answer = XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        if (answer == GrabSuccess) {
            XUngrabPointer(display, CurrentTime);
            XSync(display, False);
            return true;
        }
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

wxImage GrabScreen(const wxRect& rect) {
    wxImage grabbed;
    if (GrabFromXServer(rect, grabbed))
        return grabbed;
    wxBitmap bitmap(rect.width, rect.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

std::string SaveScreenshot(const wxImage& image, const std::string& name) {
    const char* folder = std::getenv("ORVANE_SCREENSHOT_DIR");
    const std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : ".") + "/" + name + ".png";
    wxImage copy = image;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    copy.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
    return path;
}

namespace {

// The first window xdotool finds shown with a name that matches, "" for none. xdotool walks the whole
// window tree: a window of any client destroyed during the walk (a dialog closing, a tooltip) ends it
// with an X error (BadWindow) whatever the window looked for, and the walk is made again (for a few
// seconds at most).
std::string FirstShownWindow(const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        const ToolResult result =
            RunTool({"xdotool", "search", "--onlyvisible", "--name", name}, ToolErrors::Capture);
        if (result.output.find("X Error of failed request") != std::string::npos)
            continue;
        if (!result.Succeeded())
            return "";
        std::istringstream lines(result.output);
        std::string line;
        while (std::getline(lines, line))
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                return line;
        return "";
    }
    return "";
}

} // namespace

namespace {

bool WindowGeometry(const std::string& window, wxRect& rect) {
    std::istringstream geometry(ToolOutput({"xdotool", "getwindowgeometry", "--shell", window}));
    std::string line;
    int values = 0;
    while (std::getline(geometry, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X")
            rect.x = value, ++values;
        else if (key == "Y")
            rect.y = value, ++values;
        else if (key == "WIDTH")
            rect.width = value, ++values;
        else if (key == "HEIGHT")
            rect.height = value, ++values;
    }
    return values == 4;
}

} // namespace

bool FindShownWindow(const std::string& name, wxRect& rect) {
    const std::string first = FirstShownWindow(name);
    return !first.empty() && WindowGeometry(first, rect);
}

std::vector<std::string> ShownWindows() {
    std::vector<std::string> windows;
    const ToolResult result = RunTool({"xdotool", "search", "--onlyvisible", "--name", ""}, ToolErrors::Capture);
    std::istringstream lines(result.output);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            windows.push_back(line);
    return windows;
}

bool FindNewShownWindow(const std::vector<std::string>& before, wxRect& rect) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    wxRect seen;
    while (std::chrono::steady_clock::now() < end) {
        // The largest of those that came: a tooltip shown meanwhile is a window too.
        rect = wxRect();
        for (const std::string& window : ShownWindows()) {
            wxRect shown;
            if (std::find(before.begin(), before.end(), window) == before.end() && WindowGeometry(window, shown) &&
                shown.width * shown.height > rect.width * rect.height)
                rect = shown;
        }
        // The toolkit maps a window before it gives it its size (a tooltip first shows as one pixel):
        // it is judged once two looks find it at one place and size, larger than that pixel.
        if (!rect.IsEmpty() && rect.width * rect.height > 1 && rect == seen)
            return true;
        seen = rect;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace OrvaneTest

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    std::unique_ptr<OrvaneTest::PrivateXServer> server;
    const char* wanted = std::getenv("ORVANE_PRIVATE_X_SERVER");
    if (wanted != nullptr && std::string(wanted) == "1") {
        std::string failure;
        server = OrvaneTest::PrivateXServer::Start(1280, 1024, failure);
        if (server == nullptr && OrvaneTest::PrivateXServer::Available()) {
            // The server is there but did not come up: skipping would pass the run without its window
            // tests, which is how a busy machine had hidden them.
            std::fprintf(stderr, "No X server of the test's own (%s): the window tests cannot run.\n",
                         failure.c_str());
            return 1;
        }
        if (server == nullptr) {
            std::fprintf(stderr, "No X server of the test's own (%s): the window tests are skipped.\n",
                         failure.c_str());
            unsetenv("DISPLAY");
        } else {
            setenv("DISPLAY", server->Display().c_str(), 1);
            g_PrivateDisplay = true;
        }
    }
    int result = 0;
    {
        std::unique_ptr<wxInitializer> toolkit;
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0') {
            wxApp::SetInstance(new GuiTestApp);
            toolkit = std::make_unique<wxInitializer>(argc, argv);
            g_GuiAvailable = toolkit->IsOk();
        }
        if (!g_GuiAvailable && server != nullptr) {
            std::fprintf(stderr, "The toolkit could not open the test's own X server %s.\n",
                         server->Display().c_str());
            return 1;
        }
        if (!g_GuiAvailable) {
            g_PrivateDisplay = false;
            std::fprintf(stderr, "No X display could be opened: the drawing tests are skipped.\n");
        } else {
            wxSetAssertHandler(FailOnAssert);
        }
        result = RUN_ALL_TESTS();
    }
    return result;
}
