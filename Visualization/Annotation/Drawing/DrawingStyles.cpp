/*
 * Turns the drawing codes, sizes, colours and angles of annotation objects into values that
 * wxWidgets can draw with. Codes go through constant tables with a shared bounds check, and
 * MakeFont combines several of these lookups into one font. Sizes and rotated points share one
 * rounding function, so they round alike. Where drawing settings may be null, the object's own
 * value is used. No state is kept between calls.
 */
#include "Annotation/Drawing/DrawingStyles.h"

#include <cmath>

#include <wx/gdicmn.h>

#include "Annotation/Model/GraphicObjectBase.h"
#include "Annotation/Placement/DrawingInfos.h"

namespace Annotation {

namespace {

// N comes from the array itself, so a table can grow at its end without touching the check. Code 5
// is the last of the six pen styles; 6 or -1 gives the fallback.
template <typename T, size_t N> T FromTable(const T (&table)[N], int code, T fallback) {
    return code >= 0 && static_cast<size_t>(code) < N ? table[code] : fallback;
}

// The position in each of these tables is the code, so inserting or reordering entries changes
// what the codes after them draw.
constexpr wxPenStyle PenStyles[] = {wxPENSTYLE_TRANSPARENT, wxPENSTYLE_SOLID,      wxPENSTYLE_DOT,
                                    wxPENSTYLE_LONG_DASH,   wxPENSTYLE_SHORT_DASH, wxPENSTYLE_DOT_DASH};

constexpr wxBrushStyle BrushStyles[] = {
    wxBRUSHSTYLE_TRANSPARENT,     wxBRUSHSTYLE_SOLID,       wxBRUSHSTYLE_BDIAGONAL_HATCH,  wxBRUSHSTYLE_CROSSDIAG_HATCH,
    wxBRUSHSTYLE_FDIAGONAL_HATCH, wxBRUSHSTYLE_CROSS_HATCH, wxBRUSHSTYLE_HORIZONTAL_HATCH, wxBRUSHSTYLE_VERTICAL_HATCH};

constexpr wxPolygonFillMode FillRules[] = {wxODDEVEN_RULE, wxWINDING_RULE};

constexpr wxFontFamily FontFamilies[] = {wxFONTFAMILY_DEFAULT, wxFONTFAMILY_DECORATIVE, wxFONTFAMILY_ROMAN,
                                         wxFONTFAMILY_SCRIPT,  wxFONTFAMILY_SWISS,      wxFONTFAMILY_MODERN};

constexpr wxFontStyle FontStyles[] = {wxFONTSTYLE_NORMAL, wxFONTSTYLE_ITALIC};

constexpr int FontWeights[] = {wxFONTWEIGHT_NORMAL, wxFONTWEIGHT_LIGHT, wxFONTWEIGHT_BOLD};

constexpr wxFontEncoding FontEncodings[] = {wxFONTENCODING_DEFAULT, wxFONTENCODING_SYSTEM};

} // namespace

wxPenStyle ToWxPenStyle(int code) {
    return FromTable(PenStyles, code, wxPENSTYLE_SOLID);
}

wxBrushStyle ToWxBrushStyle(int code) {
    return FromTable(BrushStyles, code, wxBRUSHSTYLE_SOLID);
}

wxPolygonFillMode ToWxFillRule(int code) {
    return FromTable(FillRules, code, wxODDEVEN_RULE);
}

wxFontFamily ToWxFontFamily(int code) {
    return FromTable(FontFamilies, code, wxFONTFAMILY_DEFAULT);
}

wxFontStyle ToWxFontStyle(int code) {
    return FromTable(FontStyles, code, wxFONTSTYLE_NORMAL);
}

int ToWxFontWeight(int code) {
    // The cast is needed because T is deduced from both the int table and the fallback; the bare
    // enum value would make the two disagree and not compile.
    return FromTable(FontWeights, code, static_cast<int>(wxFONTWEIGHT_NORMAL));
}

wxFontEncoding ToWxFontEncoding(int code) {
    return FromTable(FontEncodings, code, wxFONTENCODING_DEFAULT);
}

wxFont MakeFont(int pointSize, int familyCode, int styleCode, int weightCode, bool underlined,
                const std::string& faceName, int encodingCode) {
    wxFontInfo info(pointSize);
    info.Family(ToWxFontFamily(familyCode))
        .Style(ToWxFontStyle(styleCode))
        .Weight(ToWxFontWeight(weightCode))
        .Underlined(underlined)
        .Encoding(ToWxFontEncoding(encodingCode));
    if (!faceName.empty())
        info.FaceName(wxString::FromUTF8(faceName.c_str()));
    return wxFont(info);
}

// Negative values lean toward zero: 1.6 gives 2, but -1.6 gives -1.
int Nearest(double value) {
    return static_cast<int>(value + 0.5);
}

int ScaledPenWidth(int width, const DrawingInfos* settings) {
    if (settings == nullptr)
        return width;
    const int source = settings->GetSourceResolution();
    const int target = settings->GetTargetResolution();
    // Also keeps a zero source resolution out of the division below.
    if (source == target || source <= 0)
        return width;
    // Width 3 from 300 to 600 gives 6, halved to 3; width 1 from 200 to 100 gives 1, halved to 0,
    // so callers can receive a width of 0.
    return Nearest(static_cast<double>(width) * target / source) >> 1;
}

int ScaledFontSize(int size, const DrawingInfos* settings) {
    float ratio = settings != nullptr ? settings->GetLineScale() : 1.0f;
    // Written as a negated comparison so that a NaN scale is caught as well.
    if (!(ratio > 0.0f))
        ratio = 1.0f;
    return Nearest(static_cast<double>(size) * ratio);
}

// Goes through the style rather than the raw code, so an unknown code, which is drawn solid, also
// gets 100.
int FineDrawingFactor(int penStyleCode) {
    const wxPenStyle style = ToWxPenStyle(penStyleCode);
    return style == wxPENSTYLE_SOLID || style == wxPENSTYLE_TRANSPARENT ? 100 : 1;
}

wxColour DrawingColour(const GraphicObjectBase& object, const DrawingInfos* settings) {
    GraphicObjectColor colour;
    // GetColour fills in the colour when it answers true; otherwise the object's own colour
    // replaces whatever is there.
    if (settings == nullptr || !settings->GetColour(colour))
        colour = object.GetColor();
    return wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha());
}

// The angle is negated because y grows downward. A point 10 below the centre, turned by 90
// degrees, has dx 0, dy 10 and s -1, and lands 10 to the right of it. Rounding the offset, not the
// sum, keeps the result independent of where the centre lies.
wxPoint TurnAbout(double px, double py, int x, int y, float degrees) {
    const float theta = degrees * static_cast<float>(-M_PI / 180.0);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double dx = px - x;
    const double dy = py - y;
    return wxPoint(x + Nearest(c * dx - s * dy), y + Nearest(c * dy + s * dx));
}

wxPoint TurnAbout(int px, int py, int x, int y, float degrees) {
    // The casts select the double version; without them this function would call itself.
    return TurnAbout(static_cast<double>(px), static_cast<double>(py), x, y, degrees);
}

} // namespace Annotation
