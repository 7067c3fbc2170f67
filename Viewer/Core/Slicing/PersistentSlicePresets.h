#pragma once

#include "Core/Slicing/Presets.h"

#include <string>

namespace VeloCore::SlicingTool {

// The slicing presets kept in "SlicePresets.xml" (configuration subfolder "SlicePresets"): the user's
// choices of every tab's slice types, read and written with the toolkit's XML classes, numbers in the C
// locale, through the preset file access. The same format serves the presets exported after each
// slicing (Write). GUI thread.
class PersistentSlicePresets {
public:
    // Resolves the file's path (beside the program when it is there, else under the configuration
    // root), logs a missing file and makes a missing folder.
    PersistentSlicePresets();
    virtual ~PersistentSlicePresets() = default;

    // Reads the file into the presets (emptied first); true when the root, its version "1.0" and its
    // tabs element were there. A malformed tab or slice type is skipped alone; a tab without its
    // selected slice type is read with none selected.
    bool Load();
    bool IsLoaded() const { return m_Loaded; }
    // Takes the presets as its own (even when writing then fails) and writes them (filter 0: every slice
    // type, another value: only that one) to the path, the stored one when empty. False, nothing
    // written, when the stored file (or its folder) may not be written.
    bool Save(const Presets& presets, const wxString& path, int filter);
    // Writes the stored user choices over the target's entries (the values the volume allows stay);
    // true when the stored presets hold a tab.
    bool MergeInto(Presets& target) const;
    bool HasTab(int tabKind) const { return m_Presets.HasTab(tabKind); }
    Presets GetPresets() const { return m_Presets; }
    const wxString& GetPath() const { return m_Path; }
    // The path is set and the file, or when it is missing its folder, may be written.
    bool CanWrite() const;

    // The presets written as such a file to the path, whatever is stored; a tab appears only with a
    // slice type that passes the filter. False when the document could not be written.
    static bool Write(const Presets& presets, const std::string& path, int filter);
    // The presets such a document holds, as Load reads them; false for a wrong root, version or first
    // child.
    static bool Read(const std::string& path, Presets& presets);

private:
    Presets m_Presets;
    wxString m_Path;
    bool m_Loaded = false;
};

} // namespace VeloCore::SlicingTool
