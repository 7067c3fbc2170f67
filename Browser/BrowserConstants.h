#pragma once

// The browser program's constants: its name and version as it reports them (the version its file
// carries inside is the same, see CMakeLists.txt), the names of its configuration and of the
// placeholder of the report opener, and the name the data folder of an export carries.
namespace Glimmer {

// The main window's title and the product's name, handed to the data source as its application.
inline constexpr const char* ProductName = "Glimmer";
inline constexpr const char* ProductVersion = "1.2.0.31";
// The version the status bar shows, "v1.2.0".
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 2;
inline constexpr int VersionBuild = 0;

// The configuration beside the program when the command line names none.
inline constexpr const char* ConfigurationFileName = "Glimmer.xml";
// The name of the folder whose sub-folders are the volumes of an export.
inline constexpr const char* DataFolderName = "Data";
// The comment of a volume record whose analysis could not be read (not translated: it is data).
inline constexpr const char* NoAnalysisComment = "Any Analysis!";

} // namespace Glimmer
