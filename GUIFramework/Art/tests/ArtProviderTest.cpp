/*
 * Checks which ids the art provider knows, the sizes it serves and the pixels it paints. Some
 * tests go through wxArtProvider::GetBitmap as an application would, others call the provider
 * through a small subclass to see its bare answer. The expected sizes of the first test come from
 * a text table read at run time, while the other tests carry their expectations in the code. The
 * flat button switch outlives a single request, so it is changed only through a scoped guard.
 */
#include "Art/ArtProvider.h"

#include "SkinTest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/artprov.h>

using namespace VantelGUIFramework::Managers;
using SkinTesting::PixelOf;

namespace {

// Asks the provider directly, past the toolkit's cache and its other providers.
class DirectProvider : public ArtProvider {
public:
    // The toolkit declares CreateBitmap protected, so a derived class has to forward the call.
    wxBitmap Ask(const wxString& id, const wxString& client, const wxSize& size) {
        return CreateBitmap(id, client, size);
    }
};

struct TableEntry {
    std::string id;
    std::string kind;
    wxSize size;
};

// Reads lines of the form id, kind, size, and passes over blank lines and those whose first word
// starts with '#'. A table that can't be opened yields an empty list, which the count check in the
// first test turns into a failure.
std::vector<TableEntry> ReadArtTable() {
    std::vector<TableEntry> entries;
    std::ifstream in(ORVANE_ART_TABLE);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TableEntry e;
        std::string size;
        if (!(words >> e.id) || e.id[0] == '#')
            continue;
        words >> e.kind >> size;
        // "21x19" splits into 21 and 19. A line without a size makes std::stoi throw, so a
        // malformed table can't go unnoticed.
        const auto x = size.find('x');
        e.size = wxSize(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
        entries.push_back(e);
    }
    return entries;
}

class ArtProviderTest : public SkinTesting::SkinTest {};

// Restores the switch the other tests expect.
struct FlatSwitch {
    explicit FlatSwitch(bool on) { SetFlatButtonBackgrounds(on); }
    // Sets a fixed value, not the one found on entry, so after any guard ends the switch is on,
    // even inside an outer guard that had turned it off.
    ~FlatSwitch() { SetFlatButtonBackgrounds(true); }
};

} // namespace

TEST_F(ArtProviderTest, EveryIdOfTheTableResolvesAtItsStatedSize) {
    const std::vector<TableEntry> table = ReadArtTable();
    // Adding or removing a table line means changing this number too. It also keeps the loop below
    // from passing over an empty table.
    ASSERT_EQ(table.size(), 323u);
    std::set<std::string> ids;
    for (const TableEntry& e : table) {
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(ids.insert(e.id).second) << "given twice";
        const wxBitmap bitmap = wxArtProvider::GetBitmap(e.id, wxART_OTHER, wxDefaultSize);
        // Stops the whole test at the first id that doesn't resolve, since an invalid bitmap has
        // no size to compare.
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), e.size);
    }
}

TEST_F(ArtProviderTest, ServesTheRequestedSizeAndTheToolbarSize) {
    struct Case {
        const char* id;
        const char* client;
        wxSize requested;
        wxSize expected;
        // The toolkit rescales a provider's picture to the size requested, so the 64 x 64 toolbar
        // row would never show the provider's own 32 x 32 answer there and has to ask directly.
        bool throughToolkit;
    };
    const Case cases[] = {
        {"wxART_CHECKBOXN", wxART_OTHER, wxDefaultSize, wxSize(21, 21), true},
        {"wxART_CHECKBOXN", wxART_OTHER, wxSize(42, 42), wxSize(42, 42), true},
        {"wxART_FUNCTIONSELECT", wxART_TOOLBAR, wxDefaultSize, wxSize(32, 32), true},
        // The provider itself ignores the size asked for with the toolbar client.
        {"wxART_FUNCTIONSELECT", wxART_TOOLBAR, wxSize(64, 64), wxSize(32, 32), false},
        {"wxART_FUNCTIONPRINT", wxART_TOOLBAR, wxDefaultSize, wxSize(32, 32), false},
        {"wxART_STDBTNLEFTN", wxART_OTHER, wxDefaultSize, wxSize(9, 19), false},
    };
    DirectProvider provider;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.client);
        const wxBitmap bitmap = c.throughToolkit ? wxArtProvider::GetBitmap(c.id, c.client, c.requested)
                                                 : provider.Ask(c.id, c.client, c.requested);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), c.expected);
    }
}

// Lookup is by exact spelling, even where an id looks irregular: WXART_LOCKCLOSEDN resolves and
// wxART_LOCKCLOSEDN doesn't. Tidying up the prefix or a word of an id therefore breaks its
// callers. The refused ids cover wrong case, a trailing space, a missing last letter and the empty
// string.
TEST_F(ArtProviderTest, KnowsIdsOnlyAsWrittenWholeAndInTheirCase) {
    DirectProvider provider;
    for (const char* id : {"WXART_CHECKBOXN", "wxart_CHECKBOXN", "wxART_LOCKCLOSEDN", "wxART_FUNCTIONCAMERAORBIT",
                           "wxART_CHECKBOXN ", "wxART_CHECKBOX", "wxART_BELLMOORCONVERTERMAINFRAME", ""}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(provider.Ask(id, wxART_OTHER, wxDefaultSize).IsOk());
    }
    for (const char* id : {"WXART_LOCKCLOSEDN", "SCALPELREMOVEINSIDEN", "wxART_BELLMOORCONVERTERMAINFAME"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(provider.Ask(id, wxART_OTHER, wxDefaultSize).IsOk());
    }
}

TEST_F(ArtProviderTest, FlatSwitchChoosesTheButtonBackgrounds) {
    // wxArtProvider caches by id, client and size, none of which change with the switch, so a
    // request through it could return the picture of the earlier mode.
    DirectProvider provider;
    {
        FlatSwitch flat(true);
        const wxImage normal = provider.Ask("wxART_BTNBACKGROUNDN", wxART_OTHER, wxDefaultSize).ConvertToImage();
        // Two opposite corners and the centre stand for the whole picture: flat normal is opaque
        // black right into the corners, unlike the hover picture below, whose corner is mostly
        // clear.
        for (const wxPoint p : {wxPoint(0, 0), wxPoint(24, 24), wxPoint(47, 47)}) {
            const wxColour c = PixelOf(normal, p.x, p.y);
            EXPECT_EQ(c, wxColour(0, 0, 0, 255)) << p.x << "," << p.y;
        }
        const wxImage disabled = provider.Ask("wxART_BTNBACKGROUNDD", wxART_OTHER, wxDefaultSize).ConvertToImage();
        EXPECT_EQ(PixelOf(disabled, 24, 24), wxColour(0, 0, 0, 128));
        EXPECT_EQ(PixelOf(disabled, 0, 0), wxColour(0, 0, 0, 128));
        const wxImage hover = provider.Ask("wxART_BTNBACKGROUNDH", wxART_OTHER, wxDefaultSize).ConvertToImage();
        EXPECT_EQ(PixelOf(hover, 24, 24), wxColour(102, 102, 102, 255));
        EXPECT_LT(PixelOf(hover, 0, 0).Alpha(), 128) << "rounded corner";
        const wxImage selected = provider.Ask("wxART_BTNBACKGROUNDS", wxART_OTHER, wxDefaultSize).ConvertToImage();
        EXPECT_EQ(PixelOf(selected, 24, 24), wxColour(96, 143, 183, 255));
    }
    {
        // The first guard has already ended and turned the switch on again, so this one starts
        // from the usual state.
        FlatSwitch framed(false);
        const wxImage normal = provider.Ask("wxART_BTNBACKGROUNDN", wxART_OTHER, wxDefaultSize).ConvertToImage();
        EXPECT_LT(PixelOf(normal, 24, 24).Alpha(), 64) << "a framed picture has a see-through centre";
        // One pixel in from the left edge, halfway down: this lies on the frame, which must be
        // mostly opaque while the centre is mostly clear.
        EXPECT_GT(PixelOf(normal, 1, 24).Alpha(), 128);
        const wxImage selected = provider.Ask("wxART_BTNBACKGROUNDS", wxART_OTHER, wxDefaultSize).ConvertToImage();
        EXPECT_EQ(PixelOf(selected, 24, 24), wxColour(89, 143, 186, 255));
    }
}

TEST_F(ArtProviderTest, TwoColourGlyphsTakeTheColourOfTheirState) {
    struct Case {
        const char* id;
        wxColour glyph;
    };
    // In these rows an id ending in N expects grey 0x80, one in H white and one in D the darker
    // 0x40; wxART_VIEW1x3 has no such ending and expects the same grey as N.
    const Case cases[] = {
        {"wxART_VIEW1x3", wxColour(0x80, 0x80, 0x80)},   {"wxART_SNAPSHOTN", wxColour(0x80, 0x80, 0x80)},
        {"wxART_SNAPSHOTH", wxColour(0xFF, 0xFF, 0xFF)}, {"wxART_SNAPSHOTD", wxColour(0x40, 0x40, 0x40)},
        {"wxART_COMBODROPDOWNS", wxColour(0xFF, 0xFF, 0xFF)}, {"wxART_SLICEOFFSETD", wxColour(0x40, 0x40, 0x40)},
        {"wxART_MINICAMERAH", wxColour(0xFF, 0xFF, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const wxImage image = wxArtProvider::GetBitmap(c.id, wxART_OTHER).ConvertToImage();
        int glyphPixels = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.IsTransparent(x, y))
                    continue;
                ++glyphPixels;
                // ASSERT ends the test at the first wrong pixel instead of reporting every pixel
                // of a wrongly coloured glyph.
                ASSERT_TRUE(SkinTesting::SameRgb(PixelOf(image, x, y), c.glyph)) << x << "," << y;
            }
        }
        // A wholly transparent picture would pass the loop without one comparison, so a minimum of
        // painted pixels is required; the upper limit catches a picture with no clear pixel at
        // all.
        EXPECT_GT(glyphPixels, 4);
        EXPECT_LT(glyphPixels, image.GetWidth() * image.GetHeight()) << "a transparent background";
    }
}

TEST_F(ArtProviderTest, FrameBorderMasksCutTheRoundedCorners) {
    // The number of black pixels at the start of each row, counted from the rounded corner: six in
    // the outermost row, none from the seventh on.
    const int lead[10] = {6, 4, 3, 2, 1, 1, 0, 0, 0, 0};
    struct Case {
        const char* id;
        bool right;
        bool bottom;
    };
    const Case cases[] = {{"wxART_FRAMEBORDERMASKTOPLEFT", false, false},
                          {"wxART_FRAMEBORDERMASKTOPRIGHT", true, false},
                          {"wxART_FRAMEBORDERMASKBOTTOMLEFT", false, true},
                          {"wxART_FRAMEBORDERMASKBOTTOMRIGHT", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const wxImage mask = wxArtProvider::GetBitmap(c.id, wxART_OTHER).ConvertToImage();
        ASSERT_EQ(mask.GetSize(), wxSize(10, 10));
        std::set<unsigned long> colours;
        for (int row = 0; row < 10; ++row) {
            // Row and column count away from the rounded corner, so one table serves all four
            // masks. For the bottom right mask, row 1 and column 3 mean pixel (6, 8), which must
            // be black because 3 < 4.
            const int y = c.bottom ? 9 - row : row;
            for (int column = 0; column < 10; ++column) {
                const int x = c.right ? 9 - column : column;
                const wxColour p = PixelOf(mask, x, y);
                // GetRGB leaves alpha out, so colours that differ only in opacity count once.
                colours.insert(p.GetRGB());
                // Compares two truth values, so it fails both for a missing black pixel and for a
                // black one beyond the lead.
                EXPECT_EQ(SkinTesting::SameRgb(p, *wxBLACK), column < lead[row]) << x << "," << y;
            }
        }
        EXPECT_EQ(colours.size(), 5u);
        EXPECT_TRUE(colours.count(wxColour(0x87, 0x87, 0x87).GetRGB()));
        // The lightest shade checked depends on the side: 0xAA for the bottom masks, white for the
        // top ones.
        EXPECT_TRUE(colours.count((c.bottom ? wxColour(0xAA, 0xAA, 0xAA) : wxColour(0xFF, 0xFF, 0xFF)).GetRGB()));
    }
}
