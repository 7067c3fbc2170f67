#pragma once

#include <wx/string.h>

#include <vector>

// A predefined note text: a short name and the caption that goes into the note (line breaks kept).
struct AnnotationPreset {
    wxString name;
    wxString caption;
};

// The annotation presets file "AnnotationPresets.xml" (root "AnnotationPresets", version "1.0", its first
// element "Annotations" holding one "Annotation" per preset with "name" and the caption, line breaks
// written "{-cr-}" and "{-eof-}") and the list the preferences edit. Lengths count UTF-16 units, as the
// file's other readers do: a character beyond the basic plane counts two. A process-wide object made
// on first use. GUI thread.
class AnnotationPresetsManager {
public:
    static AnnotationPresetsManager& GetInstance();

    void SetFileName(const wxString& path);
    const wxString& GetFileName() const { return m_FileName; }
    // An existing file that may be written, or a missing one whose folder takes files.
    bool CanSave() const;
    // Replaces the list with the file's valid presets, in file order; an entry that is no valid preset
    // is left out alone. An unreadable file or one of another form leaves the list empty.
    void Read();
    // Writes the list whole; false when the file could not be written.
    bool Write() const;
    // The file and the system's reason ("<file>: <reason>") the last Write failed for; empty after one
    // that wrote.
    const wxString& GetWriteFailure() const { return m_WriteFailure; }
    // The file and why it may not be saved ("<file>: <reason>"), for a manager that cannot save.
    wxString WhyCannotSave() const;
    std::vector<AnnotationPreset> GetAnnotations() const { return m_Presets; }
    void ClearAnnotations() { m_Presets.clear(); }
    // Appends a valid preset; false, adding nothing, for an invalid name or caption.
    bool AddAnnotation(const wxString& name, const wxString& caption);

    // What is wrong with the value (translated), or the empty text for a valid one.
    static wxString CheckName(const wxString& name);
    static wxString CheckCaption(const wxString& caption);
    // A name of 1 to 30 units, a caption of 1 to 160.
    static bool IsNameValid(const wxString& name);
    static bool IsCaptionValid(const wxString& caption);
    static unsigned GetMaxNameLength() { return 30; }
    static unsigned GetMaxCaptionLength() { return 160; }

private:
    AnnotationPresetsManager() = default;

    wxString m_FileName;
    std::vector<AnnotationPreset> m_Presets;
    mutable wxString m_WriteFailure;
};
