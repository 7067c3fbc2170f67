/*
 * Defines the names under which the parameter sections store their values, grouped in one
 * namespace per section. Rule builds a keyword from its key alone, while the two-argument form
 * sets a label that the rule would not give. The definitions get external linkage from the extern
 * declarations in the header, since a const object at namespace scope is otherwise local to its
 * source file. Changing a key makes values stored under the old text unreachable by the new one;
 * changing a label leaves the stored names alone.
 */
#include "Core/Vocabulary/ParameterKeys.h"

namespace VeloKeys {

namespace {
// Sits in an unnamed namespace inside VeloKeys, so the section namespaces below find it without a
// qualifier while it stays local to this file.
VeloKeyword Rule(const char* key) {
    return MakeRuleKeyword(key);
}
} // namespace

namespace Application {
// The keywords are built by constructor or function calls at start-up. The language leaves the
// order between source files open, so the initialiser of a static object elsewhere must not depend
// on them.
const VeloKeyword BusinessMode = Rule("Business Mode");
const VeloKeyword EasyMode = Rule("Easy Mode");
// Written out because key and caption differ by a space: the key is "StandAlone", the label text
// "Stand Alone".
const VeloKeyword StandAlone("StandAlone", "@Stand Alone");
const VeloKeyword DefaultTab = Rule("Default Tab");
} // namespace Application

namespace Advance {
const VeloKeyword SettingPage = Rule("Setting Page");
const VeloKeyword UniqueInstance = Rule("Unique Instance");
const VeloKeyword ShowFilename = Rule("Show Filename");
// The spelling of the key differs from that of the constant. The text is the stored name, so it
// has to stay as it is for existing values to be found.
const VeloKeyword FiltersParameters = Rule("Filters Paramaters");
const VeloKeyword SegmentationTool = Rule("Segmentation Tool");
// The key says "Filter" and the label "Filters"; code that looks the value up needs the singular
// form.
const VeloKeyword FilterTool("Filter Tool", "@Filters Tool");
const VeloKeyword DraftMode = Rule("Draft Mode");
const VeloKeyword ShowBusinessMode = Rule("Show Business Mode");
const VeloKeyword ShowOptimizationDialog = Rule("Show Optimization Dialog");
const VeloKeyword MeshImportTool = Rule("Mesh Import Tool");
const VeloKeyword MeshDecimation = Rule("Mesh Decimation");
const VeloKeyword MeshDecimationThreshold = Rule("Mesh Decimation Threshold");
// Here the key is a whole phrase that the constant only summarises, so a search for the stored
// name has to use the text.
const VeloKeyword DistortedSnapshotDetection = Rule("Enable detection of distorted snapshot");
// Two switches show the caption of a neighbouring value.
const VeloKeyword Log("Log", "@Logging Level");
const VeloKeyword LoggingLevel = Rule("Logging Level");
const VeloKeyword LoggingPath = Rule("Logging Path");
const VeloKeyword ScreenShotInReview = Rule("ScreenShot in Review");
const VeloKeyword SlicesPresetPath = Rule("SlicesPreset Path");
const VeloKeyword CrossSectionAdditionalOutput = Rule("Cross Section Additional Output");
// The key starts with a digit, which a C++ identifier cannot, hence the different word order of
// the constant.
const VeloKeyword ParallelProjection3D = Rule("3D Parallel Projection");
// The key is what tells this value from ParallelProjection3D, as the label names the same caption.
const VeloKeyword DisplayRoiVolume("Display ROI Volume", "@3D Parallel Projection");
const VeloKeyword ShowEquipmentOrigin = Rule("Show equipment origin in 3D views");
const VeloKeyword BestFitZoomBold = Rule("BestFit zoom bold");
} // namespace Advance

namespace Scene3D {
const VeloKeyword Shading = Rule("Shading");
const VeloKeyword Quality = Rule("Quality");
const VeloKeyword No3D = Rule("No3D");
const VeloKeyword InitNo3D = Rule("InitNo3D");
const VeloKeyword PreferredVolumeMapper = Rule("Preferred Volume Mapper");
} // namespace Scene3D

namespace Colors {
const VeloKeyword Background3D("Background3D", "Background3D");
const VeloKeyword BackgroundCanvas = Rule("BackgroundCanvas");
const VeloKeyword ViewsColour = Rule("ViewsColour");
const VeloKeyword GraphicObjectsColor = Rule("GraphicObjectsColor");
} // namespace Colors

namespace MouseMode {
// The keys are in capitals and the labels are not. Key comparison counts case, so "Left" does not
// match "LEFT".
const VeloKeyword Left("LEFT", "Left");
const VeloKeyword Right("RIGHT", "Right");
const VeloKeyword Wheel("WHEEL", "Wheel");
} // namespace MouseMode

namespace Units {
const VeloKeyword LengthUnit = Rule("LengthUnit");
const VeloKeyword MeasureFontSize = Rule("MeasureFontSize");
// A pointer to a literal is constant-initialised, so unlike the keywords it can be used even while
// other static objects are being built. The second const makes the pointer itself constant, and
// the header's declaration has to match it.
const char* const Path = "/Units";
} // namespace Units

namespace Templates {
const VeloKeyword Template4Views = Rule("Template4Views");
const VeloKeyword ReviewColumnCount = Rule("ReviewColumnCount");
const VeloKeyword ReviewMaxColumnCount = Rule("ReviewMaxColumnCount");
} // namespace Templates

namespace SlidingDirection {
const VeloKeyword IsSlidingDirectionInverted = Rule("IsSlidingDirectionInverted");
}

namespace KitImplant {
const VeloKeyword ColorAbutment("Color Abutment", "Abutment");
const VeloKeyword ColorRestorativeSpace("Color Restorative Space", "Restorative space");
// The label states the unit, the key does not. A change of unit would alter the meaning of stored
// numbers without any change in their name.
const VeloKeyword RestorativeSpaceLength("Restorative Space Length", "Length Restorative Space (mm)");
const VeloKeyword KitImplantVisibility("Kit Implant Visibility", "Kit Implant Visibility");
const VeloKeyword PartImplant("Implant", "Implant");
const VeloKeyword PartAbutment("Abutment", "Abutment");
const VeloKeyword PartAxis("Axis", "Axis");
// Not the key "RestorativeSpace" of the implant part mask: this one has a space and a small
// letter. Passed to StringToKitImplantVisibility it would set no bit.
const VeloKeyword PartRestorativeSpace("Restorative space", "Restorative space");
const VeloKeyword Millimetre("mm", "mm");
} // namespace KitImplant

namespace MPR {
const VeloKeyword MPRSpacing = Rule("MPRSpacing");
// The key carries a prefix that the constant lacks; the stored name is the full text, prefix
// included.
const VeloKeyword ReformatActivation = Rule("m_keywordreformatActivation");
const VeloKeyword AutoComputeArch = Rule("AutoComputeArch");
const VeloKeyword AutoClippingThreshold = Rule("AutoClippingThreshold");
} // namespace MPR

namespace Angles3D {
// The same text is the key of a value in Zoom and in PlanePosition. The three can coexist only as
// long as their sections are stored apart.
const VeloKeyword ViewType = Rule("View Type");
const VeloKeyword Alpha = Rule("Alpha");
const VeloKeyword Beta = Rule("Beta");
const VeloKeyword Gamma = Rule("Gamma");
const VeloKeyword Position3D = Rule("Position3D");
} // namespace Angles3D

namespace View {
const VeloKeyword CurrentColumnCount = Rule("CurrentColumnCount");
const VeloKeyword MaxAuthorizedColumnCount = Rule("MaxAuthorizedColumnCount");
const VeloKeyword PositionInVirtualSize = Rule("PositionInVirtualSize");
const VeloKeyword PercentOfVirtualSize = Rule("PercentOfVirtualSize");
} // namespace View

namespace Zoom {
const VeloKeyword ViewType = Rule("View Type");
// Namespace and constant share a name, so from outside the keyword is written
// VeloKeys::Zoom::Zoom.
const VeloKeyword Zoom = Rule("Zoom");
} // namespace Zoom

namespace SynchronizeMode {
// Spelled out in full, whereas ViewIntegration::Mode has the bare key "Mode"; the two constants
// are not interchangeable.
const VeloKeyword Mode = Rule("Synchronize Mode");
}

namespace MedicalObject {
const VeloKeyword FactoryId = Rule("FactoryID");
}

namespace ViewIntegration {
const VeloKeyword Type = Rule("Type");
const VeloKeyword Thickness = Rule("Thickness");
const VeloKeyword Mode = Rule("Mode");
} // namespace ViewIntegration

namespace ViewSlicing {
const VeloKeyword SliceType = Rule("Slice Type");
// The second word is in small letters, unlike in "Slice Type" and "Slice Count". An exact
// comparison depends on that.
const VeloKeyword SliceSpacing = Rule("Slice spacing");
const VeloKeyword SlicingMode = Rule("Slicing Mode");
const VeloKeyword SliceCount = Rule("Slice Count");
const VeloKeyword SliceCountClamped = Rule("Slice Count Clamped");
} // namespace ViewSlicing

namespace Context {
const VeloKeyword ContextUid = Rule("ContextUID");
}

namespace Adjustment3D {
const VeloKeyword Label = Rule("Label");
const VeloKeyword Uid = Rule("UID");
const VeloKeyword Opacity = Rule("Opacity");
const VeloKeyword Gradient = Rule("Gradient");
} // namespace Adjustment3D

namespace ImageAdjustment {
// Both adjustment keys are in small letters throughout, so they cannot be derived from the names
// of the constants.
const VeloKeyword Brightness = Rule("brightness");
const VeloKeyword Contrast = Rule("contrast");
} // namespace ImageAdjustment

namespace ViewOrientation {
const VeloKeyword FrontToBack = Rule("FrontToBack");
const VeloKeyword HeadToFeet = Rule("HeadToFeet");
const VeloKeyword LeftToRight = Rule("LeftToRight");
const VeloKeyword BuccalToLingual = Rule("BuccalToLingual");
} // namespace ViewOrientation

namespace PlanePosition {
const VeloKeyword ViewType = Rule("View Type");
const VeloKeyword PlanePose = Rule("Plane Pose");
} // namespace PlanePosition

namespace Export {
const VeloKeyword ExportDirectory = Rule("Export Directory");
const VeloKeyword UseExportDirectory = Rule("Use Export Directory");
const VeloKeyword ScreenshotsFormat = Rule("Screenshots Format");
const VeloKeyword SnapshotAskDescription = Rule("Snapshot ask description");
// The format is given without a leading dot, so code that builds a file name from it has to add
// one.
const char* const DefaultScreenshotFormat = "tif";
} // namespace Export

namespace ShowCropTool {
// Small "v", as in Tools3D; the object sections Implant, Measure and GraphicObject use
// "Visibility". Swapping one constant for another would miss the stored value.
const VeloKeyword Visibility = Rule("visibility");
}

namespace Tools3D {
const VeloKeyword Visibility = Rule("visibility");
}

namespace Implant {
const VeloKeyword Id = Rule("ID");
const VeloKeyword Color = Rule("Color");
const VeloKeyword Visibility = Rule("Visibility");
const VeloKeyword Label = Rule("Label");
const VeloKeyword Dimensions = Rule("Dimensions");
const VeloKeyword Position = Rule("Position");
const VeloKeyword ManufacturerName = Rule("ManufacturerName");
const VeloKeyword BrandName = Rule("BrandName");
const VeloKeyword ModelName = Rule("ModelName");
// Another key whose spelling differs from its constant: the stored name lacks a letter, and a
// lookup has to use it in that form.
const VeloKeyword ImplantVersion = Rule("ImpantVersion");
} // namespace Implant

namespace Measure {
const VeloKeyword Type = Rule("Type");
const VeloKeyword Id = Rule("ID");
// One word here, but "Owner Type" with a space in GraphicObject, so the two sections cannot share
// a constant.
const VeloKeyword OwnerType = Rule("OwnerType");
const VeloKeyword Value = Rule("Value");
const VeloKeyword Color = Rule("Color");
const VeloKeyword Visibility = Rule("Visibility");
const VeloKeyword Label = Rule("Label");
const VeloKeyword Points = Rule("Points");
} // namespace Measure

namespace ImplantDimensions {
const VeloKeyword Diameter = Rule("diameter");
const VeloKeyword DiameterApical = Rule("diameterApical");
const VeloKeyword Height = Rule("height");
// All in small letters, while "diameterApical" above has a capital inside; neither pattern can be
// inferred from the other.
const VeloKeyword CatalogLength = Rule("cataloglength");
// The same text as the key of Implant::Dimensions, but a separate constant of a plain character
// type. Changing one does not change the other.
const char* const Element = "Dimensions";
} // namespace ImplantDimensions

namespace CutPlaneMode {
const VeloKeyword Type = Rule("Type");
}

namespace WorkingMode {
const VeloKeyword Specialty = Rule("Specialty");
}

namespace Levels {
const VeloKeyword LevelMin = Rule("LevelMin");
const VeloKeyword LevelMax = Rule("LevelMax");
} // namespace Levels

namespace MeasurePoint {
const VeloKeyword X = Rule("x");
const VeloKeyword Y = Rule("y");
const VeloKeyword Z = Rule("z");
const char* const Element = "Point";
} // namespace MeasurePoint

namespace Filter3DGauss {
const VeloKeyword StandardDeviation = Rule("StandardDeviation");
// The path names the group and StandardDeviation the value in it, so both are needed to reach the
// setting.
const char* const Path = "/3DFilter/Gauss";
} // namespace Filter3DGauss

namespace GraphicObject {
const VeloKeyword Id = Rule("ID");
const VeloKeyword Type = Rule("Type");
const VeloKeyword OwnerType = Rule("Owner Type");
const VeloKeyword LayoutType = Rule("LayoutType");
const VeloKeyword Visibility = Rule("Visibility");
// The colour is spread over four values, one per component, whereas Implant and Measure have a
// single "Color" key.
const VeloKeyword ColorR = Rule("ColorR");
const VeloKeyword ColorG = Rule("ColorG");
const VeloKeyword ColorB = Rule("ColorB");
const VeloKeyword ColorA = Rule("ColorA");
const VeloKeyword Offset = Rule("Offset");
const VeloKeyword Radius = Rule("Radius");
const VeloKeyword Label = Rule("Label");
const VeloKeyword Caption = Rule("Caption");
} // namespace GraphicObject

namespace Scalpel {
const VeloKeyword Id = Rule("ID");
const VeloKeyword Type = Rule("Type");
} // namespace Scalpel

namespace WindowGeometry {
const VeloKeyword X("x", "x");
const VeloKeyword Y("y", "y");
// The stored keys of this group are single letters and the labels carry the words: the width is
// kept under "w" and shown as "Width".
const VeloKeyword Width("w", "Width");
const VeloKeyword Height("h", "Height");
const VeloKeyword Maximised("m", "Maximised");
} // namespace WindowGeometry

const char* const ParameterSetName = "Parameters";

} // namespace VeloKeys
