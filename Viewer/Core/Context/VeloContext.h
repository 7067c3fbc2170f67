#pragma once

#include "DataSources/XmlDocument.h"

#include <wx/string.h>

#include <cstddef>
#include <string>

class VeloParameters;
class wxXmlNode;

// The patient's context document of one analysis of a volume: the state of every tab of the viewer, so
// that the work reopens as it was left. Inside the document family's root (kind "velocontext") one
// `VeloContext` element ("Version" "6.0.0.0" on every save, "Uid") holds a `Header` (`Name`,
// `Comment`, `Reference`: the volume's UID; carriage returns and line feeds are written "{-cr-}" and
// "{-eof-}") and then the parts in the order of their last saving: at most one `VisuVolume` (the
// library's volume context) and one `VisuLayout` per tab (the library's layout document), identified
// by "id" = working mode's key + " - " + the tab's layout name; `Parameters` parts are tabs saved in
// the older parameter form.
//
// Loading repairs older documents (a `VeloContext` root, or a version before "6.0.0.0"): a
// `VeloContext` root becomes a family document, tabs of the general working mode become implantology
// ones, and the older implantology parameter parts give way to the volume part's graphic objects, or,
// when that part holds none in the current form, the volume and layout parts are dropped (recovered).
// A current document is loaded as it is, so no load of it loses a part it holds. Documents come from
// the patient's data or the archive server: larger ones than MaxDocumentSize or ones nested deeper
// than the XML codec takes are refused before they are parsed.
//
// Made for one operation (load, save, create, rename, inspect) and dropped after it. GUI thread.
class VeloContext : public Vantel::XmlDocument {
public:
    static constexpr std::size_t MaxDocumentSize = 64u << 20;

    VeloContext();

    // Loads the file and repairs it; a document the repair changed is written back to the file, and
    // when the repair dropped parts, a copy of the file as it was is kept beside it first (the file's
    // name with ".orig" before its extension, numbered when one exists): nothing is written over the
    // file without that copy. Whether loading succeeded (and a needed write-back with it).
    bool LoadFile(const wxString& path);
    // The same from a stream (how contexts come from the data source); nothing is written back.
    bool LoadStream(wxInputStream& stream);
    // A fresh document for the volume: a new UID, the translated name "Analysis", no comment.
    bool CreateNew(const wxString& volumeUid);
    // Where LoadFile kept the file as it was; empty when the last load kept no copy.
    const wxString& GetOriginalCopy() const { return m_OriginalCopy; }

    // The header's texts with the escapes turned back; false, the output untouched, when the element
    // is missing.
    bool GetName(wxString& name) const;
    bool GetComment(wxString& comment) const;
    bool GetReference(wxString& reference) const;
    // Escaped into the element; nothing when it is missing.
    void SetName(const wxString& name);
    void SetComment(const wxString& comment);
    void SetReference(const wxString& reference);
    // False, the output untouched, when the attribute is missing; GetUid empties it when the
    // `VeloContext` element is missing.
    bool GetVersion(wxString& version) const;
    bool GetUid(wxString& uid) const;
    // Makes the document an analysis of its own (a copy stored beside the one it was read from): a new
    // UID, and its creation stamped now by this application.
    void RenewIdentity();

    // The part "type - name"; null when both are empty or there is none.
    wxXmlNode* FindPart(const wxString& type, const wxString& name) const;
    // The part's content as a document text (UTF-8, one blank a level, with its declaration). With type
    // or name it is the part of that identifier when it is an element of that name; with neither, the
    // first element of that name. False, the text empty, when there is none or it holds no element.
    bool ReadPart(wxString& text, const wxString& elementName, const wxString& type, const wxString& name) const;
    // The set read from the part of that identifier, whatever its element; whether there was one.
    bool ReadPartParameters(VeloParameters& parameters, const wxString& type, const wxString& name) const;
    // Removes the part of that identifier when it is a `Parameters` part.
    void RemoveParametersPart(const wxString& type, const wxString& name);
    // Appends the text's document as the part, in place of the part it replaces (and of an older
    // `Parameters` part of the identifier); the element gets "id" only with both type and name. Nothing
    // when the text does not parse or the `VeloContext` element is missing.
    void AddPart(const wxString& text, const wxString& elementName, const wxString& type, const wxString& name);
    // Drops the volume part and every layout part, and logs "!Recover old context!".
    void Recover();

    // Stamps "Version" "6.0.0.0"; the base calls it before every save.
    void StampVersion();
    // The repairs in order: the root's of an older root, then, for an older document, the parts'; false
    // fails the load.
    bool Validate();

    // Whether the text may be handed to the XML parser: not larger than MaxDocumentSize, not nested
    // deeper than the XML codec takes.
    static bool IsAcceptableText(const std::string& text);

protected:
    void OnBeforeSave() override { StampVersion(); }
    bool OnAfterLoad() override { return Validate(); }

private:
    // Whether the version is missing, no four numbers, or before "6.0.0.0".
    bool IsOlderFormat() const;
    bool MigrateRoot();
    bool ConvertImplantologyParts();
    bool RenameGeneralParts();
    bool LoadText(const std::string& text);
    wxXmlNode* GetContextElement() const;
    wxXmlNode* GetHeaderElement(const wxString& name) const;
    bool GetHeaderText(const wxString& name, wxString& text) const;
    void SetHeaderText(const wxString& name, const wxString& text);
    bool KeepOriginal(const wxString& path, const std::string& text);

    // Set by the repairs of the load under way.
    bool m_Changed = false;
    bool m_Recovered = false;
    wxString m_OriginalCopy;
};
