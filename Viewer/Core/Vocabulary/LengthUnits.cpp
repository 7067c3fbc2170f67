/*
 * Names the length units and turns a length into display text. Two parallel tables hold the short
 * keys and the long names; the long ones supply the labels but are also accepted when a unit is
 * read. FormatLength expects a length already converted to the unit and may switch to a smaller
 * unit for short lengths.
 */
#include "Core/Vocabulary/LengthUnits.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/KeywordTable.h"

namespace {

// The keys of the units and, apart, their display names: both forms are accepted when a stored unit
// is read.
const VeloKeyword KeyMillimetre = MakeRuleKeyword("mm");
const VeloKeyword KeyMil = MakeRuleKeyword("mil");
const VeloKeyword KeyInch = MakeRuleKeyword("in");
const VeloKeyword KeyUndefined = MakeRuleKeyword("UnDef");
const KeywordRow Keys[] = {{VeloLengthUnit::Millimetre, &KeyMillimetre},
                           {VeloLengthUnit::Mil, &KeyMil},
                           {VeloLengthUnit::Inch, &KeyInch}};

const VeloKeyword NameMillimetre("millimeter", "millimeter");
const VeloKeyword NameMil = MakeRuleKeyword("milliinch");
const VeloKeyword NameInch("inch", "inch");
const VeloKeyword NameUndefined = MakeRuleKeyword("UnDef");
const KeywordRow Names[] = {{VeloLengthUnit::Millimetre, &NameMillimetre},
                            {VeloLengthUnit::Mil, &NameMil},
                            {VeloLengthUnit::Inch, &NameInch}};

// A rounded factor that also decides the displayed digits: 10 mm becomes 0.394 inch, which
// FormatLength shows as "394 mil".
constexpr double InchPerMillimetre = 0.0394;

wxString Formatted(const char* format, int number, const wxString& unit) {
    return wxString::Format(wxString::FromUTF8(format), number, unit);
}

} // namespace

wxString GetLengthUnitKey(int code) {
    const VeloKeyword* keyword = FindKeyword(Keys, code);
    return (keyword != nullptr ? *keyword : KeyUndefined).GetKey();
}

wxString GetLengthUnitLabel(int code) {
    const VeloKeyword* keyword = FindKeyword(Names, code);
    return (keyword != nullptr ? *keyword : NameUndefined).GetLabel();
}

int LengthUnitFromKey(const wxString& key) {
    // The codes must stay consecutive, and both tables need a row for each of them, because the
    // pointers from FindKeyword are used without a null test.
    for (int code = VeloLengthUnit::Millimetre; code <= VeloLengthUnit::Inch; ++code) {
        if (key == FindKeyword(Keys, code)->GetKey() || key == FindKeyword(Names, code)->GetKey()) {
            return code;
        }
    }
    return VeloLengthUnit::Undefined;
}

double GetInchPerMillimetre() {
    return InchPerMillimetre;
}

wxString GetMicrometreSymbol() {
    return wxString::FromUTF8("\xC2\xB5m");
}

wxString GetDegreeSymbol() {
    return wxString::FromUTF8("\xC2\xB0");
}

wxString FormatLength(int code, double length) {
    if (length < 0) {
        return wxString();
    }
    switch (code) {
    case VeloLengthUnit::Millimetre:
        if (length < 1) {
            // The fraction of a micrometre is cut off, not rounded: 0.2509 mm gives 250.
            return wxString::Format(wxS("%d "), TruncateToInt(length * 1000.0)) + GetMicrometreSymbol();
        }
        return wxString::Format(wxS("%.1f %s"), length, GetLengthUnitKey(code));
    case VeloLengthUnit::Inch:
        if (length < 1) {
            // Adding 0.5 before the cut rounds to the nearest mil: 0.3937 inch gives 394.2 and so
            // 394. The unit shown is the mil although the code is the inch.
            return Formatted("%d %s", TruncateToInt(length * 1000.0 + 0.5),
                             GetLengthUnitKey(VeloLengthUnit::Mil));
        }
        return wxString::Format(wxS("%.3g %s"), length, GetLengthUnitKey(code));
    default:
        // Mils and unknown codes end here and lose their fraction: 12.7 with code 1 gives "12
        // mil".
        return Formatted("%d %s", TruncateToInt(length), GetLengthUnitKey(code));
    }
}
