#pragma once

// The names that the reader and the writer of a document or a settings entry share, for the documents
// and entries whose component does not keep them itself. The windowing presets, rendering parameters,
// annotation presets and context documents, the print and disc-burning applications' entries and the
// parameter sections keep theirs with their readers and writers.
namespace VeloNames {

// The slicing presets file.
namespace SlicingPresets {
inline constexpr const char* FileName = "SlicePresets.xml";
inline constexpr const char* Root = "SlicingPresets";
inline constexpr const char* Version = "version";
inline constexpr const char* CurrentVersion = "1.0";
inline constexpr const char* ApplicationTabs = "ApplicationTabs";
inline constexpr const char* ApplicationTab = "ApplicationTab";
inline constexpr const char* SliceType = "SliceType";
inline constexpr const char* SlicingInfo = "SlicingInfo";
inline constexpr const char* Integration = "Integration";
inline constexpr const char* Localisers = "Localisers";
inline constexpr const char* PrintTemplate = "PrintTemplate";
inline constexpr const char* MouseMode = "MouseMode";
inline constexpr const char* Id = "id";
inline constexpr const char* Selected = "selected";
inline constexpr const char* Type = "type";
inline constexpr const char* Virtualized = "virtualized";
inline constexpr const char* Mode = "mode";
inline constexpr const char* Spacing = "spacing";
inline constexpr const char* Count = "nbCount";
inline constexpr const char* Thickness = "thickness";
inline constexpr const char* File = "filename";
inline constexpr const char* LeftButton = "leftButton";
// Stored letter for letter as the files have it.
inline constexpr const char* WheelButton = "WhellButton";
} // namespace SlicingPresets

// The screenshot list that the snapshot manager and the print jobs write.
namespace ScreenShots {
inline constexpr const char* List = "ScreenShots";
inline constexpr const char* Version = "version";
inline constexpr const char* CurrentVersion = "1.1";
inline constexpr const char* DeleteImages = "deleteImages";
inline constexpr const char* DeleteOverlayFiles = "deleteOverlayFiles";
inline constexpr const char* Entry = "ScreenShot";
inline constexpr const char* DicomFile = "dcmfile";
inline constexpr const char* OverlayFile = "overlayfile";
} // namespace ScreenShots

// The links between gallery items.
namespace Links {
inline constexpr const char* List = "Links";
inline constexpr const char* Version = "version";
inline constexpr const char* CurrentVersion = "1.0";
inline constexpr const char* Entry = "Link";
inline constexpr const char* Parent = "parent";
inline constexpr const char* Sibling = "sibling";
} // namespace Links

// The user's colour-set files of the rendering manager: the prefix, then the set's name, then ".xml".
namespace ColourSets {
inline constexpr const char* UserPrefix = "user_colorset_";
inline constexpr const char* Extension = "xml";
} // namespace ColourSets

// Settings entries.
namespace Settings {
// The print templates' folder, shared with the suite's other programs.
inline constexpr const char* PrintTemplatesSection = "Shared";
inline constexpr const char* TemplateDir = "TemplateDir";
// The views' layout templates: "/" and the application's name.
inline constexpr const char* LayoutTemplatesSection = "/Tessaly";
// The volume-open dialog's folder, installed by the browser program.
inline constexpr const char* VolumeOpenSection = "/Application";
inline constexpr const char* DirCtrlDefault = "DirCtrlDefault";
inline constexpr const char* DefaultFilePath = "DefaultFilePath";
} // namespace Settings

} // namespace VeloNames
