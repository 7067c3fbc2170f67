/*
 * Builds the XML descriptions of the canvas layouts and stores them in a table under their mode
 * numbers. Fixed row tables and short notations go through Describe, which turns them into XML
 * text. FillBuiltInLayouts lays the base, and the other writers then replace single entries, so it
 * has to run before them. ApplyNo3DLayouts and the four-view, segment and review writers overwrite
 * without looking at what an entry held, so where two of them write the same mode the last call
 * wins.
 */
#include "Core/Layouts/BuiltInLayouts.h"

#include <sstream>
#include <string>

namespace VeloCore::CanvasLayout {
namespace {

// The two ways the descriptions are written: without or with a blank before "?>" and "/>".
enum class Form { Plain, Spaced };

// A description from a short notation of its views: each view is its pipeline and its four numbers
// (left, top, width, height) exactly as they are written; "+" puts the next view into the same group,
// "|" starts a new group.
wxString Describe(const std::string& layoutType, const std::string& views, Form form) {
    // Ends both the LayoutType and the View elements, so the chosen form holds for the whole
    // description.
    const std::string close = form == Form::Spaced ? " />" : "/>";
    std::string text = form == Form::Spaced ? "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
                                            : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    text += "<LayoutDescription version=\"1.000000\"><LayoutType type=\"" + layoutType + "\"" + close;
    // Reading splits at blanks, so every name, number and joint in a notation needs blanks around
    // it; "0.5|" would be taken as one word.
    std::istringstream notation(views);
    // The numbers stay text and are never parsed, so "0.0" reaches the XML as "0.0", with no
    // rounding and no locale's decimal comma.
    std::string pipeline, x, y, width, height, joint;
    text += "<Group>";
    // A view counts only with all five words. An incomplete one ends the loop without a message,
    // and whatever follows it is dropped.
    while (notation >> pipeline >> x >> y >> width >> height) {
        text += "<View type=\"" + pipeline + "\" posX=\"" + x + "\" posY=\"" + y + "\" sizeX=\"" + width +
                "\" sizeY=\"" + height + "\"" + close;
        // After the last view there is no joint to read; the failed read also ends the loop, so no
        // empty group is appended. Any joint other than "|" keeps the next view in the open group:
        // "A ... + B ... | C ..." gives one group with A and B and a second with C.
        if (notation >> joint && joint == "|")
            text += "</Group><Group>";
    }
    text += "</Group></LayoutDescription>";
    return wxString::FromUTF8(text);
}

// The left edges of the main view and of the side column of a maximised view.
struct MaximisedColumns {
    // Kept as text because both edges are pasted straight into a notation.
    std::string main;
    std::string side;
};

MaximisedColumns Columns(bool rightToLeft) {
    return rightToLeft ? MaximisedColumns{"0.2", "0.0"} : MaximisedColumns{"0.0", "0.8"};
}

// The side views are listed from top to bottom. Where the main view is not a 3D view, side3 must
// be the 3D one, since ApplyNo3DLayouts drops side3 and keeps the other two.
struct MaximisedRow {
    int mode;
    const char* layoutType;
    const char* main;
    const char* side1;
    const char* side2;
    const char* side3;
};

const MaximisedRow MaximisedRows[] = {
    {16385, "LYT_3DACS", "PL_3D", "PL_Z", "PL_X", "PL_Y"},
    {16386, "LYT_ORIENTED", "PL_3D", "PL_O3", "PL_O1", "PL_O2"},
    {16387, "LYT_PANORAMIC", "PL_3D", "PL_Z", "PL_PANO", "PL_PATH"},
    {16388, "LYT_3DACS", "PL_Z", "PL_X", "PL_Y", "PL_3D"},
    {16389, "LYT_PANORAMIC", "PL_Z", "PL_PANO", "PL_PATH", "PL_3D"},
    {16390, "LYT_3DACS", "PL_Y", "PL_Z", "PL_X", "PL_3D"},
    {16391, "LYT_3DACS", "PL_X", "PL_Z", "PL_Y", "PL_3D"},
    {16392, "LYT_PANORAMIC", "PL_PANO", "PL_Z", "PL_PATH", "PL_3D"},
    {16393, "LYT_PANORAMIC", "PL_PATH", "PL_Z", "PL_PANO", "PL_3D"},
    {16394, "LYT_ORIENTED", "PL_O1", "PL_O3", "PL_O2", "PL_3D"},
    {16395, "LYT_ORIENTED", "PL_O2", "PL_O3", "PL_O1", "PL_3D"},
    {16396, "LYT_ORIENTED", "PL_O3", "PL_O1", "PL_O2", "PL_3D"},
    {16397, "LYT_SEGMENT", "PL_SEG1", "PL_Z", "PL_PATH1", "PL_3D1"},
    {16398, "LYT_SEGMENT", "PL_SEG2", "PL_Z", "PL_PATH2", "PL_3D2"},
    {16399, "LYT_SEGMENT", "PL_PATH1", "PL_Z", "PL_SEG1", "PL_3D1"},
    {16400, "LYT_SEGMENT", "PL_PATH2", "PL_Z", "PL_SEG2", "PL_3D2"},
    {16401, "LYT_SEGMENT", "PL_3D1", "PL_Z", "PL_SEG1", "PL_PATH1"},
    {16402, "LYT_SEGMENT", "PL_3D2", "PL_Z", "PL_SEG2", "PL_PATH2"},
    {16403, "LYT_SEGMENT", "PL_Z", "PL_SEG1", "PL_PATH1", "PL_3D1"},
    {16404, "LYT_SEGMENT", "PL_Z", "PL_SEG2", "PL_PATH2", "PL_3D2"},
};

// A maximised view whose main view is a 3D view keeps its 3D view without 3D rendering.
bool HasMain3DView(const MaximisedRow& row) {
    // The copy into a string makes the comparisons below compare text; two const char pointers
    // would be compared by address.
    const std::string main = row.main;
    return main == "PL_3D" || main == "PL_3D1" || main == "PL_3D2";
}

// The mode cannot be derived from the pipeline: PL_3D and PL_Z each appear under three layout
// types, with a mode for each.
struct SingleRow {
    int mode;
    const char* layoutType;
    const char* pipeline;
};

const SingleRow SingleRows[] = {
    {8193, "LYT_3DACS", "PL_3D"},       {8194, "LYT_ORIENTED", "PL_3D"},    {8195, "LYT_PANORAMIC", "PL_3D"},
    {8196, "LYT_SEGMENT", "PL_3D1"},    {8197, "LYT_SEGMENT", "PL_3D2"},    {8198, "LYT_3DACS", "PL_Z"},
    {8199, "LYT_3DACS", "PL_Y"},        {8200, "LYT_3DACS", "PL_X"},        {8201, "LYT_PANORAMIC", "PL_PANO"},
    {8202, "LYT_PANORAMIC", "PL_PATH"}, {8203, "LYT_ORIENTED", "PL_O1"},    {8204, "LYT_ORIENTED", "PL_O2"},
    {8205, "LYT_ORIENTED", "PL_O3"},    {8206, "LYT_SEGMENT", "PL_SEG1"},   {8207, "LYT_SEGMENT", "PL_SEG2"},
    {8208, "LYT_SEGMENT", "PL_PATH1"},  {8209, "LYT_SEGMENT", "PL_PATH2"},  {8210, "LYT_PANORAMIC", "PL_Z"},
    {8211, "LYT_SEGMENT", "PL_Z"},
};

// The positions (left, top) of the three plane views and of the 3D view in each 3D quadrant; every
// view is half the width and half the height.
struct QuadrantRow {
    const char* first;
    const char* second;
    const char* third;
    const char* threeD;
};

// The row's place is the quadrant number, so the order matters. Each row uses the four corners
// once, which keeps the views from overlapping; the 3D view is at left 0.5, top 0.0 in row 0 and
// at left 0.0, top 0.0 in row 1.
const QuadrantRow QuadrantRows[] = {
    {"0.5 0.5", "0.0 0.5", "0.0 0.0", "0.5 0.0"},
    {"0.5 0.5", "0.0 0.5", "0.5 0.0", "0.0 0.0"},
    {"0.0 0.5", "0.5 0.0", "0.0 0.0", "0.5 0.5"},
    {"0.5 0.5", "0.5 0.0", "0.0 0.0", "0.0 0.5"},
};

// The three plane views share one group and the 3D view gets its own. With row 0 and PL_X first,
// the notation starts "PL_X 0.5 0.5 0.5 0.5 + " and ends " | PL_3D 0.5 0.0 0.5 0.5".
wxString FourViewsLayout(const char* layoutType, const char* first, const char* second, const char* third,
                         const QuadrantRow& at) {
    const auto view = [](const char* pipeline, const char* place) {
        return std::string(pipeline) + " " + place + " 0.5 0.5";
    };
    return Describe(layoutType,
                    view(first, at.first) + " + " + view(second, at.second) + " + " + view(third, at.third) +
                        " | " + view("PL_3D", at.threeD),
                    Form::Plain);
}

} // namespace

wxString MakeSingleViewLayout(const char* layoutType, const char* pipeline) {
    return Describe(layoutType, std::string(pipeline) + " 0.0 0.0 1.0 1.0", Form::Plain);
}

// Puts each of the four views into a group of its own. The side heights 0.33, 0.33 and 0.34 add up
// to 1.0, so the column has no gap at its foot.
wxString MakeMaximisedLayout(const char* pipeline, const char* layoutType, const char* side1,
                             const char* side2, const char* side3, bool rightToLeft) {
    const MaximisedColumns at = Columns(rightToLeft);
    return Describe(layoutType,
                    std::string(pipeline) + " " + at.main + " 0.0 0.8 1.0 | " + side1 + " " + at.side +
                        " 0.0 0.2 0.33 | " + side2 + " " + at.side + " 0.33 0.2 0.33 | " + side3 + " " +
                        at.side + " 0.66 0.2 0.34",
                    Form::Plain);
}

// The same columns as with 3D, but the two remaining side views are 0.5 high each and fill the
// column.
wxString MakeMaximisedLayoutNo3D(const char* pipeline, const char* layoutType, const char* side1,
                                 const char* side2, bool rightToLeft) {
    const MaximisedColumns at = Columns(rightToLeft);
    return Describe(layoutType,
                    std::string(pipeline) + " " + at.main + " 0.0 0.8 1.0 | " + side1 + " " + at.side +
                        " 0.0 0.2 0.5 | " + side2 + " " + at.side + " 0.5 0.2 0.5",
                    Form::Plain);
}

void FillBuiltInLayouts(DescriptionTable& table, bool rightToLeft) {
    // Quadrant 0 is the starting arrangement; WriteFourViewsLayouts can be called again later for
    // another one.
    WriteFourViewsLayouts(table, 0);
    table[4098] = Describe("LYT_3DACS", "PL_X 0.0 0.0 1.0 1.0 | PL_Y 0.33 0.0 1.0 1.0 | PL_Z 0.67 0.0 1.0 1.0",
                           Form::Plain);
    table[4099] = Describe("LYT_PANORAMIC",
                           "PL_PANO 0.0 0.0 1.0 1.0 | PL_PATH 0.0 0.5 1.0 1.0 | PL_Z 0.5 0.5 1.0 1.0", Form::Spaced);
    table[4100] = Describe("LYT_PANORAMIC",
                           "PL_Z 0.0 0.0 0.3 0.5 | PL_PANO 0.3 0.0 0.7 0.5 | PL_3D 0.0 0.5 0.3 0.5 | "
                           "PL_PATH 0.3 0.5 0.7 0.5",
                           Form::Spaced);
    table[4101] = wxString();
    table[4103] = Describe("LYT_ORIENTED",
                           "PL_O1 0.0 0.0 0.33 1.0 | PL_O2 0.33 0.0 0.33 1.0 | PL_O3 0.66 0.0 0.34 1.0", Form::Plain);
    table[4104] = Describe("LYT_SEGMENT",
                           "PL_SEG1 0.0 0.0 0.3 0.5 | PL_PATH1 0.0 0.5 0.3 0.5 | PL_Z 0.3 0.0 0.4 0.5 | "
                           "PL_3D1 0.3 0.5 0.2 0.5 | PL_SEG2 0.7 0.0 0.3 0.5 | PL_PATH2 0.7 0.5 0.3 0.5 | "
                           "PL_3D2 0.5 0.5 0.2 0.5",
                           Form::Spaced);
    table[4105] = Describe("LYT_SEGMENT",
                           "PL_SEG1 0.0 0.0 1.0 1.0 | PL_PATH1 0.0 0.5 1.0 1.0 | PL_Z 0.3 0.0 1.0 1.0 | "
                           "PL_SEG2 0.7 0.0 1.0 1.0 | PL_PATH2 0.5 0.5 1.0 1.0",
                           Form::Spaced);
    // WriteReviewLayout supplies this mode's description, so filling the table again after it
    // discards the review layout.
    table[4106] = wxString();
    for (const SingleRow& row : SingleRows)
        table[row.mode] = MakeSingleViewLayout(row.layoutType, row.pipeline);
    for (const MaximisedRow& row : MaximisedRows)
        table[row.mode] =
            MakeMaximisedLayout(row.main, row.layoutType, row.side1, row.side2, row.side3, rightToLeft);
    table[0] = wxString();
}

// Replaces the entries that mix a 3D view with others. The single 3D views and the maximised ones
// with a 3D main view stay as they are. Calling FillBuiltInLayouts, WriteFourViewsLayouts or
// WriteSegmentLayouts afterwards brings 3D views back into the modes they write.
void ApplyNo3DLayouts(DescriptionTable& table, bool rightToLeft) {
    // PL_Z is widened from 0.5 to 1.0 to cover the corner that the 3D view has in quadrant 0; the
    // quadrant chosen earlier plays no part.
    table[4097] = Describe("LYT_3DACS", "PL_X 0.5 0.5 0.5 0.5 + PL_Y 0.0 0.5 0.5 0.5 + PL_Z 0.0 0.0 1.0 0.5",
                           Form::Plain);
    table[4100] = Describe("LYT_PANORAMIC",
                           "PL_Z 0.0 0.5 0.5 0.5 | PL_PANO 0.0 0.0 1.0 0.5 | PL_PATH 0.5 0.5 0.5 0.5", Form::Spaced);
    table[4102] = Describe("LYT_ORIENTED", "PL_O1 0.5 0.5 0.5 0.5 + PL_O2 0.0 0.5 0.5 0.5 + PL_O3 0.0 0.0 1.0 0.5",
                           Form::Plain);
    // The two path views grow from 0.3 to 0.5 and meet in the middle, taking over the 0.2 that
    // each 3D view had.
    table[4104] = Describe("LYT_SEGMENT",
                           "PL_SEG1 0.0 0.0 0.3 0.5 | PL_PATH1 0.0 0.5 0.5 0.5 | PL_Z 0.3 0.0 0.4 0.5 | "
                           "PL_SEG2 0.7 0.0 0.3 0.5 | PL_PATH2 0.5 0.5 0.5 0.5",
                           Form::Spaced);
    for (const MaximisedRow& row : MaximisedRows)
        if (!HasMain3DView(row))
            table[row.mode] = MakeMaximisedLayoutNo3D(row.main, row.layoutType, row.side1, row.side2, rightToLeft);
}

void WriteFourViewsLayouts(DescriptionTable& table, int quadrant) {
    // A number outside 0 to 3, such as -1 or 4, falls back to row 0 instead of reading past the
    // table.
    const QuadrantRow& at = QuadrantRows[quadrant >= 0 && quadrant < 4 ? quadrant : 0];
    table[4097] = FourViewsLayout("LYT_3DACS", "PL_X", "PL_Y", "PL_Z", at);
    table[4102] = FourViewsLayout("LYT_ORIENTED", "PL_O1", "PL_O2", "PL_O3", at);
}

// Kinds 16 and 1 show one segment, kinds 0 and 17 both. Mode 4104 gets the variant with 3D views
// and 4105 the one without. The direction matters only for the two-segment kinds.
void WriteSegmentLayouts(DescriptionTable& table, int volumeKind, bool frontToBack) {
    const char* segment = nullptr;
    const char* segmentNo3D = nullptr;
    if (volumeKind == 16) {
        segment = "PL_Z 0.0 0.0 0.33 0.5 | PL_SEG1 0.33 0.0 0.67 0.5 | PL_PATH1 0.33 0.5 0.67 0.5 | "
                  "PL_3D1 0.0 0.5 0.33 0.5";
        segmentNo3D = "PL_Z 0.0 0.0 0.33 0.5 | PL_SEG1 0.33 0.0 0.67 0.5 | PL_PATH1 0.0 0.5 1.0 0.5";
    } else if (volumeKind == 1) {
        segment = "PL_SEG1 0.0 0.0 0.67 0.5 | PL_Z 0.67 0.0 0.33 0.5 | PL_PATH1 0.0 0.5 0.67 0.5 | "
                  "PL_3D1 0.67 0.5 0.33 0.5";
        segmentNo3D = "PL_SEG1 0.0 0.0 0.67 0.5 | PL_Z 0.67 0.0 0.33 0.5 | PL_PATH1 0.0 0.5 1.0 0.5";
    } else if ((volumeKind == 0 || volumeKind == 17) && !frontToBack) {
        segment = "PL_SEG1 0.0 0.0 0.33 0.5 | PL_PATH1 0.0 0.5 0.33 0.5 | PL_Z 0.33 0.0 0.34 0.5 | "
                  "PL_3D1 0.33 0.5 0.17 0.5 | PL_SEG2 0.67 0.0 0.33 0.5 | PL_PATH2 0.67 0.5 0.33 0.5 | "
                  "PL_3D2 0.5 0.5 0.17 0.5";
        segmentNo3D = "PL_SEG1 0.0 0.0 0.33 0.5 | PL_PATH1 0.0 0.5 0.5 0.5 | PL_Z 0.33 0.0 0.34 0.5 | "
                      "PL_SEG2 0.67 0.0 0.33 0.5 | PL_PATH2 0.5 0.5 0.5 0.5";
    } else if (volumeKind == 0 || volumeKind == 17) {
        // Mirrors the branch above: segment 1 moves from left 0.0 to 0.67 and segment 2 the other
        // way, and the two 3D views swap places within the middle column.
        segment = "PL_SEG1 0.67 0.0 0.33 0.5 | PL_PATH1 0.67 0.5 0.33 0.5 | PL_Z 0.33 0.0 0.34 0.5 | "
                  "PL_SEG2 0.0 0.0 0.33 0.5 | PL_PATH2 0.0 0.5 0.33 0.5 | PL_3D2 0.33 0.5 0.17 0.5 | "
                  "PL_3D1 0.5 0.5 0.17 0.5";
        segmentNo3D = "PL_SEG1 0.67 0.0 0.33 0.5 | PL_PATH1 0.5 0.5 0.5 0.5 | PL_Z 0.33 0.0 0.34 0.5 | "
                      "PL_SEG2 0.0 0.0 0.33 0.5 | PL_PATH2 0.0 0.5 0.5 0.5";
    } else {
        // Any other kind leaves both entries untouched, and the null notations never reach
        // Describe.
        return;
    }
    table[4104] = Describe("LYT_SEGMENT", segment, Form::Spaced);
    table[4105] = Describe("LYT_SEGMENT", segmentNo3D, Form::Spaced);
}

// Exactly three images give the stack 0.67 of the width, with two localizers stacked beside it;
// any other count, zero included, gives the stack the whole area.
void WriteReviewLayout(DescriptionTable& table, int imageCount) {
    table[4106] = Describe("LYT_REVIEW",
                           imageCount == 3 ? "PL_STACK 0.0 0.0 0.67 1.0 | PL_LOCALIZER1 0.67 0.0 0.33 0.5 | "
                                             "PL_LOCALIZER2 0.67 0.5 0.33 0.5"
                                           : "PL_STACK 0.0 0.0 1.0 1.0",
                           Form::Spaced);
}

} // namespace VeloCore::CanvasLayout
