#pragma once

#include <wx/string.h>

#include <memory>

class VeloConfigPaths;
class VeloKeyword;
class wxXmlNode;

// The base of every parameter section: a small value object holding one coherent group of settings
// or view state. A section serves as a persisted preference (in the per-user settings store, under
// the group named by its key path), as the payload of the mediator's notifications, and as an XML
// element of the patient's documents. The section name names all three: the settings group, the XML
// element and the section in a parameter set.
//
// Loading and saving run on the GUI thread: they select the configuration's current group, which is
// process-wide state.
class VeloParameter {
public:
    explicit VeloParameter(const wxString& name);
    VeloParameter(const VeloParameter& other) = default;
    VeloParameter& operator=(const VeloParameter& other) = default;
    virtual ~VeloParameter();

    // Reads the section from the group of the key path for the suffix; the base reads nothing and
    // answers false.
    virtual bool Load(const wxString& suffix);
    // Writes the section when the stored copy differs; the base writes nothing and answers false.
    virtual bool Save(const wxString& suffix);
    // Removes the section's group (with its sub-groups) from the application group of the per-user
    // store; false when the store refused it.
    virtual bool DeleteStored(const wxString& suffix);
    // The readable text of the values, for the log; the base's is "false".
    virtual wxString ToString() const;
    virtual void SetDefaults();
    // Reads the values from an element named after the section (owned by the caller); the base only
    // sets the defaults.
    virtual void ReadXml(const wxXmlNode* element);
    // A new element named after the section, owned by the caller; none for a section without an XML
    // form (the base).
    virtual std::unique_ptr<wxXmlNode> WriteXml() const;

    wxString GetName() const;
    // "/" + section name + suffix (appended as it is, no separator added).
    wxString GetKeyPath(const wxString& suffix) const;

    // One named text value of an element: an attribute (replacing one of the same name), or a child
    // element holding one text node, appended last.
    static void AddXmlValue(wxXmlNode* element, const wxString& name, const wxString& text, bool asAttribute);
    // The same with the number written "%g" in the C locale.
    static void AddXmlValue(wxXmlNode* element, const wxString& name, double number, bool asAttribute);
    // The attribute's text (empty when missing), or the content of the first child element of that
    // name (empty when missing); false only for a null element.
    static bool GetXmlValue(const wxXmlNode* element, const wxString& name, wxString& text, bool asAttribute);
    // The value read as above and parsed with ToDoubleAnySeparator: its result, or false with the
    // number untouched for a null element or an empty text.
    static bool GetXmlValue(const wxXmlNode* element, const wxString& name, double& number, bool asAttribute);
    // The two doubles differ by less than the double epsilon.
    static bool IsNearlyEqual(double a, double b);

protected:
    // The end of every Save that wrote: writes the per-user store out and answers whether the writes
    // and the store's write-out all succeeded. A read-only or full medium thus reads as not saved.
    static bool FinishSave(bool written);
    // The same for a save into the given stores.
    static bool FinishSave(VeloConfigPaths& store, bool written);
    // One entry of a text dump: the keyword's translated label, " : " and the value's text.
    static wxString TextEntry(const VeloKeyword& keyword, const wxString& value);

private:
    wxString m_Name;
};

// The number parse of the settings and documents: a point or a comma as the decimal separator,
// whatever the locale. The number receives the value of the longest leading part that reads as a
// number (0 when there is none); true only when the text is not empty, is wholly that number and the
// value is in range.
bool ToDoubleAnySeparator(const wxString& text, double& number);
