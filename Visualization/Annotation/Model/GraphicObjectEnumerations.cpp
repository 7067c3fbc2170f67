/*
 * Translates between the integer codes of the annotation enumerations and the lower-case words
 * that stand for them in text. One table per enumeration is the single source: readers search it
 * and take the position of the hit as the code, writers index it by the code. The order of each
 * table must therefore match the enumerator values. Unmatched input raises no error: readers
 * answer a default code, writers a fixed word. Booleans and pen widths have no table and are
 * converted by their own rules.
 */
#include "Annotation/Model/GraphicObjectEnumerations.h"

#include <algorithm>
#include <initializer_list>

#include "Annotation/Model/AnnotationText.h"

namespace Annotation {

namespace {
using NameTable = std::initializer_list<const char*>;

// The lower-case names of each enumeration, in code order from 0: read and written alike.
const NameTable UnitNames = {"pixel", "display"};
const NameTable PenStyleNames = {"transparent", "solid", "dot", "longdash", "shortdash", "dotdash"};
// Position is the code: "crosshatch" stands sixth and so reads as 5, BrushStyleCrossHatch. A name
// inserted before others would shift the codes of all those behind it.
const NameTable BrushStyleNames = {"transparent",    "solid",      "bdiagonalhatch",  "xdiagonalhatch",
                                   "fdiagonalhatch", "crosshatch", "horizontalhatch", "verticalhatch"};
const NameTable FillingRuleNames = {"oddeven", "winding"};
const NameTable PlacementNames = {"left", "top", "right", "bottom"};
const NameTable TextOriginNames = {"topleft", "topright", "bottomleft", "bottomright", "centered"};
const NameTable FontFamilyNames = {"default", "decorative", "roman", "script", "swiss", "modern"};
const NameTable FontStyleNames = {"normal", "italic"};
const NameTable FontWeightNames = {"normal", "light", "bold"};
const NameTable FontEncodingNames = {"default", "system"};
const NameTable LabelDecorationNames = {"none", "rectangle", "ellipse"};

// Lowers the input once and compares it whole with each entry, so case is ignored but blanks and
// extra characters are not: among the pen styles "DotDash" gives 5, "DotDashx" the default.
// Entries must be lower-case themselves, or they could never match. Passing the table by value
// copies no names.
int CodeOfName(const std::string& name, NameTable names, int defaultCode) {
    const std::string lower = ToLowerCopy(name);
    int code = 0;
    for (const char* candidate : names) {
        if (lower == candidate)
            return code;
        ++code;
    }
    return defaultCode;
}

// Indexing the list is unchecked, so the range test has to come first. With the two filling rules,
// code 1 gives "winding", while 2 and -1 give the outside word.
std::string NameOfCode(int code, NameTable names, const char* outside) {
    if (code < 0 || code >= static_cast<int>(names.size()))
        return outside;
    return names.begin()[code];
}

// Equals no name in the tables, so reading it back yields the reader's default rather than some
// real code.
const char* const UnknownName = "???";
} // namespace

// Takes no default from the caller: -1 is no unit code, so an unknown word can be told from 0,
// "pixel".
int GraphicObjectUnitFromName(const std::string& name) { return CodeOfName(name, UnitNames, -1); }

int PenStyleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, PenStyleNames, defaultCode);
}

int BrushStyleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, BrushStyleNames, defaultCode);
}

int FillingRuleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, FillingRuleNames, defaultCode);
}

int PlacementFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, PlacementNames, defaultCode);
}

int TextOriginFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, TextOriginNames, defaultCode);
}

int FontFamilyFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, FontFamilyNames, defaultCode);
}

int FontStyleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, FontStyleNames, defaultCode);
}

int FontWeightFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, FontWeightNames, defaultCode);
}

int FontEncodingFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, FontEncodingNames, defaultCode);
}

int LabelDecorationFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, LabelDecorationNames, defaultCode);
}

std::string PenStyleToName(int code) { return NameOfCode(code, PenStyleNames, UnknownName); }
std::string BrushStyleToName(int code) { return NameOfCode(code, BrushStyleNames, UnknownName); }
std::string FillingRuleToName(int code) { return NameOfCode(code, FillingRuleNames, UnknownName); }
std::string PlacementToName(int code) { return NameOfCode(code, PlacementNames, UnknownName); }
std::string TextOriginToName(int code) { return NameOfCode(code, TextOriginNames, UnknownName); }
std::string FontFamilyToName(int code) { return NameOfCode(code, FontFamilyNames, UnknownName); }
std::string FontStyleToName(int code) { return NameOfCode(code, FontStyleNames, UnknownName); }
std::string FontWeightToName(int code) { return NameOfCode(code, FontWeightNames, UnknownName); }
// Documents know no unknown decoration: anything but a frame is written as none.
std::string LabelDecorationToName(int code) { return NameOfCode(code, LabelDecorationNames, "none"); }

std::string BoolToName(bool value) { return value ? "true" : "false"; }

// The value is written on the two recognised paths alone, so a caller may preset it with its own
// default and ignore the answer.
bool BoolFromName(const std::string& name, bool& value) {
    const std::string lower = ToLowerCopy(name);
    if (lower == "true" || lower == "1") {
        value = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        value = false;
        return true;
    }
    return false;
}

// Results lie in 1 to 20: 35 is cut to 20, 7 stays 7, and 0 or -3 becomes 1.
int PenWidthFromString(const std::string& text) {
    const int width = LeadingInteger(text);
    return width > 0 ? std::min(width, 20) : 1;
}

} // namespace Annotation
