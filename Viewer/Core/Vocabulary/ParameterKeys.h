#pragma once

#include "Core/Vocabulary/VeloKeyword.h"

// The keywords that name the values of the parameter sections: the key is the name under which a
// value is stored (settings stores, context documents), the label what a section's text dump writes
// before it. Keys that are equal in text but belong to different sections are separate keywords; a
// section compares only with its own. Keys are stored letter for letter, misspellings included.
namespace VeloKeys {

// Preferences of the application configuration.
namespace Application {
extern const VeloKeyword BusinessMode, EasyMode, StandAlone, DefaultTab;
}
namespace Advance {
extern const VeloKeyword SettingPage, UniqueInstance, ShowFilename, FiltersParameters, SegmentationTool,
    FilterTool, DraftMode, ShowBusinessMode, ShowOptimizationDialog, MeshImportTool, MeshDecimation,
    MeshDecimationThreshold, DistortedSnapshotDetection, Log, LoggingLevel, LoggingPath, ScreenShotInReview,
    SlicesPresetPath, CrossSectionAdditionalOutput, ParallelProjection3D, DisplayRoiVolume,
    ShowEquipmentOrigin, BestFitZoomBold;
}
namespace Scene3D {
extern const VeloKeyword Shading, Quality, No3D, InitNo3D, PreferredVolumeMapper;
}
namespace Colors {
extern const VeloKeyword Background3D, BackgroundCanvas, ViewsColour, GraphicObjectsColor;
}
namespace MouseMode {
extern const VeloKeyword Left, Right, Wheel;
}
namespace Units {
extern const VeloKeyword LengthUnit, MeasureFontSize;
// The settings path the section opens before reading them.
extern const char* const Path;
} // namespace Units
namespace Templates {
extern const VeloKeyword Template4Views, ReviewColumnCount, ReviewMaxColumnCount;
}
namespace SlidingDirection {
extern const VeloKeyword IsSlidingDirectionInverted;
}
namespace KitImplant {
extern const VeloKeyword ColorAbutment, ColorRestorativeSpace, RestorativeSpaceLength, KitImplantVisibility;
// The captions of the preference page's "Displayed parts" check boxes and its length unit.
extern const VeloKeyword PartImplant, PartAbutment, PartAxis, PartRestorativeSpace, Millimetre;
} // namespace KitImplant
namespace MPR {
extern const VeloKeyword MPRSpacing, ReformatActivation, AutoComputeArch, AutoClippingThreshold;
}

// State of the views.
namespace Angles3D {
extern const VeloKeyword ViewType, Alpha, Beta, Gamma, Position3D;
}
namespace View {
extern const VeloKeyword CurrentColumnCount, MaxAuthorizedColumnCount, PositionInVirtualSize,
    PercentOfVirtualSize;
}
namespace Zoom {
extern const VeloKeyword ViewType, Zoom;
}
namespace SynchronizeMode {
extern const VeloKeyword Mode;
}
namespace MedicalObject {
extern const VeloKeyword FactoryId;
}
namespace ViewIntegration {
extern const VeloKeyword Type, Thickness, Mode;
}
namespace ViewSlicing {
extern const VeloKeyword SliceType, SliceSpacing, SlicingMode, SliceCount, SliceCountClamped;
}
namespace Context {
extern const VeloKeyword ContextUid;
}

// Adjustment, display and object sections.
namespace Adjustment3D {
extern const VeloKeyword Label, Uid, Opacity, Gradient;
}
namespace ImageAdjustment {
extern const VeloKeyword Brightness, Contrast;
}
namespace ViewOrientation {
extern const VeloKeyword FrontToBack, HeadToFeet, LeftToRight, BuccalToLingual;
}
namespace PlanePosition {
extern const VeloKeyword ViewType, PlanePose;
}
namespace Export {
extern const VeloKeyword ExportDirectory, UseExportDirectory, ScreenshotsFormat, SnapshotAskDescription;
// The screenshot format of a section that stores none.
extern const char* const DefaultScreenshotFormat;
} // namespace Export
namespace ShowCropTool {
extern const VeloKeyword Visibility;
}
namespace Tools3D {
extern const VeloKeyword Visibility;
}
namespace Implant {
extern const VeloKeyword Id, Color, Visibility, Label, Dimensions, Position, ManufacturerName, BrandName,
    ModelName, ImplantVersion;
}
namespace Measure {
extern const VeloKeyword Type, Id, OwnerType, Value, Color, Visibility, Label, Points;
}
// The dimension values of an implant, written to and read from XML as the element "Dimensions".
namespace ImplantDimensions {
extern const VeloKeyword Diameter, DiameterApical, Height, CatalogLength;
extern const char* const Element;
} // namespace ImplantDimensions
namespace CutPlaneMode {
extern const VeloKeyword Type;
}
namespace WorkingMode {
extern const VeloKeyword Specialty;
}
namespace Levels {
extern const VeloKeyword LevelMin, LevelMax;
}
// A point of a measure, written to and read from XML as the element "Point".
namespace MeasurePoint {
extern const VeloKeyword X, Y, Z;
extern const char* const Element;
} // namespace MeasurePoint
namespace Filter3DGauss {
extern const VeloKeyword StandardDeviation;
// The settings path of its value.
extern const char* const Path;
} // namespace Filter3DGauss

// Sections of the slicing, scalpel and region tools.
namespace GraphicObject {
extern const VeloKeyword Id, Type, OwnerType, LayoutType, Visibility, ColorR, ColorG, ColorB, ColorA, Offset,
    Radius, Label, Caption;
}
namespace Scalpel {
extern const VeloKeyword Id, Type;
}

// The place and size of a top-level window, one group per window under "Wnd Manager".
namespace WindowGeometry {
extern const VeloKeyword X, Y, Width, Height, Maximised;
}

// The name of a parameter set.
extern const char* const ParameterSetName;

} // namespace VeloKeys
