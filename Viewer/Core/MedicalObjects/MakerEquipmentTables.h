#pragma once

#include <wx/string.h>

#include <map>

// The two small codes by which the viewer tells the device that acquired a volume: the maker code
// (0 not identified, 1 the suite's own maker, 2 Yoshida, 3 Imtec, 4 Xoran, 5 Vatech, 6 Planmeca) from
// the volume's manufacturer text, and the equipment code (0 not identified, 1 to 6 device families, 7
// others) from its model name. They choose maker-specific defaults elsewhere and decide whether the
// automatic arch line is offered.
//
// Threads: the tables and the branding switch are built once, on the first call from any thread
// (function-local statics), and only read afterwards, so any thread may look texts up.

// Whole texts, compared case-sensitively, to codes.
using MedicalObjectCodeTable = std::map<wxString, int>;
// The entries of one section of the data-definition file: the text to add, then the key or known text
// it stands for.
using MedicalObjectOverrideSection = std::map<wxString, wxString>;

// A keyword key of makers 1 to 6 gives its code, else a row of the maker table, else 0.
int MakerCodeFromText(const wxString& text);
// A keyword key of equipment 1 to 7 gives its code, else a row of the equipment table, else 7
// ("Others") for a text that is not empty and 0 for an empty one.
int EquipmentCodeFromText(const wxString& text);

// The process-wide tables: the built-in rows and, added to them without replacing any, those of the
// "Manufacturer" and "Equipment" sections of the data-definition file.
const MedicalObjectCodeTable& GetMakerTable();
const MedicalObjectCodeTable& GetEquipmentTable();

// A table as the process-wide one is built: the built-in rows, then each entry of the section, its
// element name converted to a code by the keywords, the built-in rows and the entries already added
// (0 for a maker it names none of, 7 for an equipment, 0 for an empty one). An entry never replaces a
// row that is there.
MedicalObjectCodeTable BuildMakerTable(const MedicalObjectOverrideSection& section);
MedicalObjectCodeTable BuildEquipmentTable(const MedicalObjectOverrideSection& section);

// The keyword key, or translated label, of an equipment code; a code outside 0 to 7 gives "Undef".
wxString EquipmentKey(int code);
wxString EquipmentLabel(int code);
// The keyword key, or translated label, of a maker code; a code outside 0 to 6 gives "Undef".
wxString MakerKey(int code);
wxString MakerLabel(int code);

// Whether the former-maker branding is active: the machine-wide setting "Branding" is exactly
// "Vantel". Read once, from "GlobalConfig.ini" beside the program when it is there, else from the
// machine-wide registry store.
bool IsVantelBranding();
// The switch as it reads from the stores of a program in that folder (UTF-8); not kept.
bool ReadBrandingSwitch(const std::string& programFolder);
