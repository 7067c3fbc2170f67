#pragma once

class AnatomicClassSetting;
class ColorSetEntry;
class VeloParam3DAdjustment;
class VeloParam3DClasses;

namespace R3D::Container {
class AnatomicClass;
class ColorSet;
class Rendering;
} // namespace R3D::Container

// The realistic renderer keeps its look in colour sets of anatomic classes (hue in degrees, saturation,
// value and opacity in percent); the application keeps the same settings in its 3D adjustment and
// classes sections (a toolkit colour beside the hue, saturation and value, opacity 0 to 1). These
// conversions go both ways and write only into the outputs they are given. A number below 0 is "not
// set" on both sides: it is never copied, and the target keeps what it held.

struct HsvColour {
    double hue = 0.0;
    double saturation = 0.0;
    double value = 0.0;
};
struct RgbColour {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

// Components taken as bytes (truncated, clamped to 0 to 255); hue in degrees, saturation and value in
// percent.
HsvColour RgbToHsv(double red, double green, double blue);
// Hue in degrees (taken modulo a turn), saturation and value in percent (clamped to 0 to 100); the
// components as bytes (truncated), given as doubles.
RgbColour HsvToRgb(double hue, double saturation, double value);

// The class's type from the setting's name when the renderer knows the name; its colour from the
// setting's hue, saturation and value when they are valid, else from the setting's toolkit colour when
// it has one; opacity times 100; the limits.
void AnatomicClassSettingToAnatomicClass(const AnatomicClassSetting& setting,
                                         R3D::Container::AnatomicClass& anatomicClass);
// The inverse: the type's name when it has one; the toolkit colour and the hue, saturation and value
// when all three are set; opacity divided by 100; the limits.
void AnatomicClassToAnatomicClassSetting(const R3D::Container::AnatomicClass& anatomicClass,
                                         AnatomicClassSetting& setting);

// Opacity, gradient, the four light values and the colour set's name and id each when set; the class
// list is replaced. The label and the UID of the adjustment are not part of a colour set.
void AdjustmentToColorSet(const VeloParam3DAdjustment& adjustment, R3D::Container::ColorSet& colorSet);
void ColorSetToAdjustment(const R3D::Container::ColorSet& colorSet, VeloParam3DAdjustment& adjustment);
void AdjustmentToRendering(const VeloParam3DAdjustment& adjustment, R3D::Container::Rendering& rendering);
void RenderingToAdjustment(const R3D::Container::Rendering& rendering, VeloParam3DAdjustment& adjustment);
// The class lists alone.
void ClassesToRendering(const VeloParam3DClasses& classes, R3D::Container::Rendering& rendering);
void RenderingToClasses(const R3D::Container::Rendering& rendering, VeloParam3DClasses& classes);

// The entry's key is the adjustment's UID and its label the adjustment's label; the entry's flags are
// left alone.
void CopyAdjustmentToColorSetEntry(const VeloParam3DAdjustment& adjustment, ColorSetEntry& entry);
void ColorSetEntryToAdjustment(const ColorSetEntry& entry, VeloParam3DAdjustment& adjustment);
