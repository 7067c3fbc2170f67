/*
 * Translates colour sets and their anatomic classes between the renderer's containers and the
 * application's settings. The wider conversions build on the narrower ones: a whole adjustment
 * goes through the colour-set functions, these convert the class list one class at a time, and
 * each class uses the RGB and HSV pair where its colour needs it. Single values are copied only
 * when set, so old values in a target can show through, whereas class lists are rebuilt from new
 * objects. No state is kept between calls.
 */
#include "Core/Presets/ColorSetConversions.h"

#include "Core/Parameters/AnatomicClassSetting.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Presets/ColorSetEntry.h"
#include "Visualization/Realist/R3DContainers.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero counts as set. A NaN fails the comparison and so counts as not set.
bool IsSet(double value) {
    return value >= 0.0;
}

void CopyWhenSet(double from, double& to) {
    if (IsSet(from)) {
        to = from;
    }
}

// For texts, empty plays the part of "not set", so an empty name or id cannot erase the one the
// target holds.
void CopyWhenSet(const wxString& from, std::string& to) {
    if (!from.empty()) {
        to = from.utf8_string();
    }
}

void CopyWhenSet(const std::string& from, wxString& to) {
    if (!from.empty()) {
        to = wxString::FromUTF8(from);
    }
}

// A byte from a component; a value outside 0 to 255 (or not a number) is held at the nearest bound.
double ToByte(double component) {
    // The negated test also catches NaN, for which every comparison is false; written as
    // `component <= 0.0` it would let NaN through to the result.
    if (!(component > 0.0)) {
        return 0.0;
    }
    return std::trunc(std::min(component, 255.0));
}

// Share of the whole, held between 0 and 1: 150 of 100 gives 1, while a negative value or NaN
// gives 0.
double Fraction(double value, double whole) {
    if (!(value > 0.0)) {
        return 0.0;
    }
    return std::min(value, whole) / whole;
}

} // namespace

HsvColour RgbToHsv(double red, double green, double blue) {
    const double r = ToByte(red) / 255.0;
    const double g = ToByte(green) / 255.0;
    const double b = ToByte(blue) / 255.0;
    const double maximum = std::max({r, g, b});
    const double minimum = std::min({r, g, b});
    const double delta = maximum - minimum;
    double hue = 0.0;
    // A grey has no spread between its components; its hue stays 0 and the division by zero is
    // avoided.
    if (delta > 0.0) {
        // Exact comparison works because the maximum is a copy of one of the three. The hue is
        // counted in sixths of a turn: -1 to 1 around red, 1 to 3 around green, 3 to 5 around
        // blue.
        if (r == maximum) {
            hue = (g - b) / delta;
        } else if (g == maximum) {
            hue = 2.0 + (b - r) / delta;
        } else {
            hue = 4.0 + (r - g) / delta;
        }
        hue /= 6.0;
        // Reds leaning to blue come out negative and are moved up a turn: for (255, 0, 128) the
        // hue is about -0.084, then 0.916, which is about 329.9 degrees.
        if (hue < 0.0) {
            hue += 1.0;
        }
    }
    const double saturation = maximum > 0.0 ? delta / maximum : 0.0;
    return HsvColour{hue * 360.0, saturation * 100.0, maximum * 100.0};
}

RgbColour HsvToRgb(double hue, double saturation, double value) {
    const double s = Fraction(saturation, 100.0);
    const double v = Fraction(value, 100.0);
    double r = v;
    double g = v;
    double b = v;
    if (s > 0.0) {
        // An infinite hue would make fmod return NaN, and converting that to int is undefined, so
        // a hue that is not finite is taken as 0.
        double turn = std::isfinite(hue) ? std::fmod(hue / 360.0, 1.0) : 0.0;
        if (turn < 0.0) {
            turn += 1.0;
        }
        const double sector = turn * 6.0;
        // Adding 1 to a tiny negative turn can round to exactly 1, which gives sector 6; holding
        // the index at 5 makes f equal 1, and the result is still the colour of hue 0.
        const int index = std::min(static_cast<int>(std::floor(sector)), 5);
        const double f = sector - index;
        // In each sector one component stays at v, one at p, and the third falls (q) or rises (t).
        // Hue -30 at full saturation and value gives sector 5.5, so the colour is (255, 0, 127).
        const double p = v * (1.0 - s);
        const double q = v * (1.0 - s * f);
        const double t = v * (1.0 - s * (1.0 - f));
        switch (index) {
        case 0:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        default:
            r = v, g = p, b = q;
            break;
        }
    }
    // Truncation lowers a fractional result: a grey with value 50 gives 127.5 and ends as 127.
    return RgbColour{ToByte(r * 255.0), ToByte(g * 255.0), ToByte(b * 255.0)};
}

void AnatomicClassSettingToAnatomicClass(const AnatomicClassSetting& setting,
                                         R3D::Container::AnatomicClass& anatomicClass) {
    const int type = R3D::Container::AnatomicClassType(setting.m_Name.utf8_string());
    // A name the renderer does not know leaves the type as it was; the colour, opacity and limits
    // are still converted.
    if (type != R3D::Container::None) {
        anatomicClass.Type = type;
    }
    // The stored hue, saturation and value come first because the toolkit colour holds only whole
    // bytes, and going through it would lose precision.
    if (setting.IsHsvValid()) {
        anatomicClass.H = setting.m_Hue;
        anatomicClass.S = setting.m_Saturation;
        anatomicClass.V = setting.m_Value;
    } else if (setting.m_Colour.IsOk()) {
        const HsvColour hsv =
            RgbToHsv(setting.m_Colour.Red(), setting.m_Colour.Green(), setting.m_Colour.Blue());
        anatomicClass.H = hsv.hue;
        anatomicClass.S = hsv.saturation;
        anatomicClass.V = hsv.value;
    }
    if (IsSet(setting.m_Opacity)) {
        // The setting's 0.35 becomes the renderer's 35; the inverse function divides by the same
        // 100.
        anatomicClass.Opacity = setting.m_Opacity * 100.0;
    }
    CopyWhenSet(setting.m_LowerLimit, anatomicClass.Min);
    CopyWhenSet(setting.m_UpperLimit, anatomicClass.Max);
}

void AnatomicClassToAnatomicClassSetting(const R3D::Container::AnatomicClass& anatomicClass,
                                         AnatomicClassSetting& setting) {
    const std::string name = R3D::Container::AnatomicClassName(anatomicClass.Type);
    if (!name.empty()) {
        setting.m_Name = wxString::FromUTF8(name);
    }
    // One missing component leaves both the toolkit colour and the three numbers untouched, so
    // they are only ever replaced together.
    if (IsSet(anatomicClass.H) && IsSet(anatomicClass.S) && IsSet(anatomicClass.V)) {
        const RgbColour rgb = HsvToRgb(anatomicClass.H, anatomicClass.S, anatomicClass.V);
        // HsvToRgb already returns whole numbers from 0 to 255, so the casts lose nothing. Alpha
        // is fixed at opaque; the class's opacity travels separately in m_Opacity.
        setting.m_Colour =
            wxColour(static_cast<unsigned char>(rgb.red), static_cast<unsigned char>(rgb.green),
                     static_cast<unsigned char>(rgb.blue), 255);
        setting.m_Hue = anatomicClass.H;
        setting.m_Saturation = anatomicClass.S;
        setting.m_Value = anatomicClass.V;
    }
    if (IsSet(anatomicClass.Opacity)) {
        setting.m_Opacity = anatomicClass.Opacity / 100.0;
    }
    CopyWhenSet(anatomicClass.Min, setting.m_LowerLimit);
    CopyWhenSet(anatomicClass.Max, setting.m_UpperLimit);
}

namespace {

// Each class starts from a new object, so a value not set in the setting takes the container's
// initial value, not that of the class formerly at this position. Order and count are kept.
std::vector<R3D::Container::AnatomicClass>
ToAnatomicClasses(const std::vector<AnatomicClassSetting>& settings) {
    std::vector<R3D::Container::AnatomicClass> classes;
    classes.reserve(settings.size());
    for (const AnatomicClassSetting& setting : settings) {
        R3D::Container::AnatomicClass anatomicClass;
        AnatomicClassSettingToAnatomicClass(setting, anatomicClass);
        classes.push_back(anatomicClass);
    }
    return classes;
}

std::vector<AnatomicClassSetting> ToSettings(const std::vector<R3D::Container::AnatomicClass>& classes) {
    std::vector<AnatomicClassSetting> settings;
    settings.reserve(classes.size());
    for (const R3D::Container::AnatomicClass& anatomicClass : classes) {
        AnatomicClassSetting setting;
        AnatomicClassToAnatomicClassSetting(anatomicClass, setting);
        settings.push_back(setting);
    }
    return settings;
}

} // namespace

void AdjustmentToColorSet(const VeloParam3DAdjustment& adjustment, R3D::Container::ColorSet& colorSet) {
    CopyWhenSet(adjustment.m_ColorSetName, colorSet.Name);
    CopyWhenSet(adjustment.m_ColorSetId, colorSet.Id);
    // Copied without scaling, unlike the opacity of the single classes, which is multiplied by
    // 100.
    CopyWhenSet(adjustment.m_Opacity, colorSet.Opacity);
    CopyWhenSet(adjustment.m_Gradient, colorSet.Gradient);
    // Assigned outright: an empty class list empties the target's, even though unset single values
    // around it are kept.
    colorSet.Classes = ToAnatomicClasses(adjustment.m_Classes);
    CopyWhenSet(adjustment.m_Ambient, colorSet.Light.Ambient);
    CopyWhenSet(adjustment.m_Diffuse, colorSet.Light.Diffuse);
    CopyWhenSet(adjustment.m_Specular, colorSet.Light.Specular);
    CopyWhenSet(adjustment.m_SuperSpecular, colorSet.Light.SuperSpecular);
}

void ColorSetToAdjustment(const R3D::Container::ColorSet& colorSet, VeloParam3DAdjustment& adjustment) {
    CopyWhenSet(colorSet.Name, adjustment.m_ColorSetName);
    CopyWhenSet(colorSet.Id, adjustment.m_ColorSetId);
    CopyWhenSet(colorSet.Opacity, adjustment.m_Opacity);
    CopyWhenSet(colorSet.Gradient, adjustment.m_Gradient);
    adjustment.m_Classes = ToSettings(colorSet.Classes);
    CopyWhenSet(colorSet.Light.Ambient, adjustment.m_Ambient);
    CopyWhenSet(colorSet.Light.Diffuse, adjustment.m_Diffuse);
    CopyWhenSet(colorSet.Light.Specular, adjustment.m_Specular);
    CopyWhenSet(colorSet.Light.SuperSpecular, adjustment.m_SuperSpecular);
}

void AdjustmentToRendering(const VeloParam3DAdjustment& adjustment, R3D::Container::Rendering& rendering) {
    AdjustmentToColorSet(adjustment, rendering.Set);
}

void RenderingToAdjustment(const R3D::Container::Rendering& rendering, VeloParam3DAdjustment& adjustment) {
    ColorSetToAdjustment(rendering.Set, adjustment);
}

void ClassesToRendering(const VeloParam3DClasses& classes, R3D::Container::Rendering& rendering) {
    // The rendering keeps its colour set's name, id, opacity, gradient and light;
    // AdjustmentToRendering is the call that carries those too.
    rendering.Set.Classes = ToAnatomicClasses(classes.m_Classes);
}

void RenderingToClasses(const R3D::Container::Rendering& rendering, VeloParam3DClasses& classes) {
    classes.m_Classes = ToSettings(rendering.Set.Classes);
}

void CopyAdjustmentToColorSetEntry(const VeloParam3DAdjustment& adjustment, ColorSetEntry& entry) {
    // Key and label are assigned even when empty, unlike the colour set's own name and id, which
    // survive an empty source.
    entry.key = adjustment.m_Uid.utf8_string();
    entry.label = adjustment.m_Label.utf8_string();
    AdjustmentToColorSet(adjustment, entry.colorSet);
}

void ColorSetEntryToAdjustment(const ColorSetEntry& entry, VeloParam3DAdjustment& adjustment) {
    // An entry with an empty label or key clears the adjustment's, so these two always mirror the
    // entry.
    adjustment.m_Label = wxString::FromUTF8(entry.label);
    adjustment.m_Uid = wxString::FromUTF8(entry.key);
    ColorSetToAdjustment(entry.colorSet, adjustment);
}
