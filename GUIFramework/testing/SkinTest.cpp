/*
 * Prepares the toolkit and the skin for the interface tests and gives them helpers to draw, read
 * and compare pixels. The fixtures' SetUp methods check the display first and end in UseSkin,
 * which does its work once per process. The provider it leaves in g_Skin is shared by all tests,
 * and OtherArt takes it off the provider stack and puts it back, so UseSkin has to run before an
 * OtherArt is made. Of the pixel helpers, PixelsStandingOut builds on Contrast, and that on
 * Luminance.
 */
#include "SkinTest.h"

#include "Art/ArtProvider.h"

#include <algorithm>
#include <cmath>

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

namespace SkinTesting {

namespace {
// Null until UseSkin has run. While pushed it belongs to wxArtProvider's stack.
wxArtProvider* g_Skin = nullptr;
}

void UseSkin() {
    if (g_Skin != nullptr)
        return;
    wxInitAllImageHandlers();
    VantelGUIFramework::Managers::SetFlatButtonBackgrounds(true);
    g_Skin = new VantelGUIFramework::Managers::ArtProvider;
    wxArtProvider::Push(g_Skin);
}

OtherArt::OtherArt(wxArtProvider* provider) : m_Provider(provider) {
    // Remove takes the provider off the stack without deleting it, which is why the destructor can
    // push the same object again.
    wxArtProvider::Remove(g_Skin);
    wxArtProvider::Push(m_Provider);
}

OtherArt::~OtherArt() {
    // Delete also frees the provider, so it must come from `new` and the caller must not delete
    // it.
    wxArtProvider::Delete(m_Provider);
    wxArtProvider::Push(g_Skin);
}

void SkinTest::SetUp() {
    // The skip returns from this function only; a derived SetUp that goes on to make windows has
    // to ask IsSkipped.
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    UseSkin();
}

void WindowTest::SetUp() {
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "needs an X server of the test's own (Xvfb)";
    SkinTest::SetUp();
}

void FrameTest::TearDown() {
    // TearDown runs for skipped tests too, and those have no frame.
    if (m_Frame != nullptr) {
        m_Frame->Destroy();
        OrvaneTest::PumpEvents(50);
    }
}

void FrameTest::ShowFrame(int settleMs) {
    m_Frame->Show();
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
    OrvaneTest::PumpEvents(settleMs);
}

wxColour PixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
                    image.HasAlpha() ? image.GetAlpha(x, y) : 255);
}

wxColour PixelOf(const wxBitmap& bitmap, int x, int y) {
    // Converts the whole bitmap for one pixel; a loop over many pixels should convert once and use
    // the wxImage form.
    return PixelOf(bitmap.ConvertToImage(), x, y);
}

wxBitmap Drawn(const wxSize& size, const wxColour& background, const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    draw(dc);
    // The bitmap must leave the device context before it is handed out and used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap Marked(const wxSize& size, const wxColour& ground, const wxRect& mark, const wxColour& markColour) {
    return Drawn(size, ground, [&](wxDC& dc) {
        // The pen draws the rectangle's outline, so it needs the mark's colour as well or the edge
        // would differ.
        dc.SetPen(wxPen(markColour));
        dc.SetBrush(wxBrush(markColour));
        dc.DrawRectangle(mark);
    });
}

wxBitmap Solid(const wxSize& size, const wxColour& colour) {
    wxImage image(size.x, size.y);
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image, 24);
}

bool SameRgb(const wxColour& a, const wxColour& b) {
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

double Luminance(const wxColour& colour) {
    const auto channel = [](unsigned char value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) + 0.0722 * channel(colour.Blue());
}

double Contrast(const wxColour& a, const wxColour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above 0 even for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int PixelsStandingOut(const wxImage& image, const wxRect& area, const wxColour& background, double contrast) {
    // Clipping keeps PixelOf inside the image; an area wholly outside it counts 0.
    const wxRect inside = area.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    int count = 0;
    for (int y = inside.y; y < inside.y + inside.height; ++y)
        for (int x = inside.x; x < inside.x + inside.width; ++x)
            count += Contrast(PixelOf(image, x, y), background) >= contrast ? 1 : 0;
    return count;
}

bool FontOfHeight(wxWindow& window, const wxString& label, int height, wxFont& font) {
    for (int pixels = 6; pixels <= 20; ++pixels) {
        const wxFont candidate(wxFontInfo(wxSize(0, pixels)).Family(wxFONTFAMILY_SWISS));
        int w = 0, h = 0;
        window.GetTextExtent(label, &w, &h, nullptr, nullptr, &candidate);
        // The measured height of the text counts, not the font's nominal size. The smallest match
        // wins, and `font` stays untouched when there is none.
        if (h == height) {
            font = candidate;
            return true;
        }
    }
    return false;
}

} // namespace SkinTesting
