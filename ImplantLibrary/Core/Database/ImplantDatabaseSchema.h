#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The content of the implant database file "implantLibrary.db": seven tables, eight indexes, the trigger
// that stamps the selection rows of a changed model, and the statements that create a new file and bring
// older ones up to date. Each step is run whole or not at all (cSystemLyr).
namespace ImplantLibrary::ImplantDatabaseSchema {

// The format versions in the status row's "dbversion". A new file says "1.1.0" (its status row takes the
// column's default) although it holds the current tables: the manager asks for its last step.
inline constexpr const char* Version100 = "1.0.0";
inline constexpr const char* Version101 = "1.0.1";
inline constexpr const char* Version110 = "1.1.0";
inline constexpr const char* CurrentVersion = "1.1.1";

// The most characters a manufacturer's, a brand's or a model's name holds: its column's varchar(256).
inline constexpr std::size_t NameLength = 256;

// A new file: the tables, their indexes and the trigger, its status row and its one user, "anonymous"
// with every right and the log-in password, which is also the default of the users' password column.
std::vector<std::string> NewFile(const std::string& loginPassword);
// 1.0.0 to 1.0.1: the selection table rebuilt with its update and insert times.
std::vector<std::string> Step100To101();
// 1.0.1 to 1.1.0: the manufacturer table rebuilt with a version (its custom data), the abutment table,
// and the model table rebuilt with the catalogue and head measures (a personal model's head taken as a
// fifth of its length).
std::vector<std::string> Step101To110();
// 1.1.0 to 1.1.1: the model table rebuilt, a personal model's catalogue length becoming its body length.
std::vector<std::string> Step110To111();
// The indexes a catalogue's import looks each implant up by, beside the file's own: a model's selection
// row and abutment, a brand's model of a name. Without them each insert reads the whole selection table,
// and an import slows with the library's size. Made by the first import into a file that lacks them
// (a new file, or one of any version; an upgrade that rebuilds a table drops its own).
std::vector<std::string> LookupIndexes();

} // namespace ImplantLibrary::ImplantDatabaseSchema
