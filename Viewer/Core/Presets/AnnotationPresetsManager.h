#pragma once

#include <wx/string.h>

#include <vector>

// A predefined note text: a short name and the caption that goes into the note (line breaks kept).
struct AnnotationPreset {
    wxString name;
    wxString caption;
};

// The annotation presets file "AnnotationPresets.xml" (root "AnnotationPresets", version "1.0", its first
// child "Annotations" holding one "Annotation" per preset with "name" and the caption, line breaks
// written "{-cr-}" and "{-eof-}") as start-up reads it. A process-wide object made on first use. GUI
// thread.
class AnnotationPresetsManager {
public:
    static AnnotationPresetsManager& GetInstance();

    void SetFileName(const wxString& path);
    const wxString& GetFileName() const { return m_FileName; }
    // Replaces the list with the file's presets, in file order, up to the first entry that is no valid
    // preset; an unreadable file or one of another form leaves the list empty.
    void Read();
    const std::vector<AnnotationPreset>& GetAnnotations() const { return m_Presets; }

    // A name of 1 to 30 characters, a caption of 1 to 160.
    static bool IsNameValid(const wxString& name);
    static bool IsCaptionValid(const wxString& caption);

private:
    AnnotationPresetsManager() = default;

    wxString m_FileName;
    std::vector<AnnotationPreset> m_Presets;
};
