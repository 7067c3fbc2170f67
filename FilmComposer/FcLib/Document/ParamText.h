#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "FcLib/Document/ParameterFrame.h"

namespace FcLib {

class DataObjectPool;
class IParameters;
class ImageDataInfo;

// The text types of text frames: typed text (None) or a value of the page's image information.
enum TextType {
    TextNone = 0,
    TextPatientName = 1,
    TextExamDate = 2,
    TextKV = 3,
    TextMs = 4,
    TextMA = 5,
    TextImagePixSize = 6,
    TextPixelSize = 7,
    TextDoseInformation = 8,
    TextPatientBirthDate = 9,
    TextDoctorName = 10,
    TextInstitutionName = 11,
    TextInterSliceDistance = 12,
    TextSliceThickness = 13,
    TextImageZoom = 14,
    TextPageNumber = 15
};

// A frame of one line or paragraph of text: typed by the user, or the value of its text type taken
// from the image information. GUI thread only.
class ParameterFrameText : public ParameterFrame {
public:
    // From the template's frame element (may be null) under the parent (may be null), its value filled
    // from the pool's default information (the pool may be null: then nothing is filled).
    ParameterFrameText(const TiXmlElement* node, DataObjectPool* pool, DeleterOwner<ParameterFrame>* parent);
    // From the template's frame element; the value is not filled.
    ParameterFrameText(const TiXmlElement* node, DeleterOwner<ParameterFrame>* parent);
    ~ParameterFrameText() override;

    void Accept(ParamProcessor& processor) override;
    // The frame's defaults, black text, no text, type None, the system font.
    void ResetDefaults() override;
    int GetPageCount() override { return 1; }
    // As a frame's, then the watchers are told the frame changed.
    void SetState(int state) override;
    void ResetState() override;
    // FCException "Trying to set unknown text type" for a number outside the table; the editability
    // follows the type.
    virtual void SetTextType(int type);

    // Resets the frame, takes the tree's face, then reads the element (may be null).
    void InitFromTemplate(const TiXmlElement* node, DataObjectPool* pool);
    // The frame attributes and the "TextProp" child's; false for null or without that child.
    bool ReadTextProp(const TiXmlElement* node);
    // The keyword looked up ignoring case; an unknown one gives None.
    void SetTextTypeByName(const wxString& keyword);
    int GetTextType() const { return m_TextType; }
    // The keyword of the type, "None" for a number without one.
    wxString GetTextTypeName() const;

    void SetText(const wxString& text);
    const wxString& GetText() const { return m_Text; }
    wxFont GetFont() const { return m_Font; }
    void SetFont(const wxFont& font);
    const wxColour& GetTextColour() const { return m_TextColour; }
    void SetTextColour(const wxColour& colour) { m_TextColour = colour; }
    bool IsMultiLine() const { return m_MultiLine; }
    void SetMultiLine(bool multiLine) { m_MultiLine = multiLine; }
    // "left", "right" or "center" (ignoring case; anything else is "center"), stored in lower case.
    void SetAlignment(const wxString& alignment);
    const wxString& GetAlignment() const { return m_Alignment; }
    // 2 "center", 3 "right", any other value "left".
    void SetAlignmentCode(int code);
    int GetAlignmentCode() const;
    // The text of the type from the information; false, changing nothing, for type None.
    bool SetValueFromInfo(const ImageDataInfo& info);

private:
    int m_TextType = TextNone;
    wxString m_Text;
    wxFont m_Font;
    wxColour m_TextColour;
    bool m_MultiLine = true;
    wxString m_Alignment;
};

// The number of the keyword, ignoring case; 0 for one outside the table.
int TextTypeFromName(const wxString& keyword);
// The text of one type from the information, numbers in the C locale; the parameters may be null (the
// defaults stand in). FCException "Unknown type or not referenced in PatienGlobalInfo" outside 1..15.
wxString FormatInfoText(IParameters* parameters, const ImageDataInfo& info, int type);

} // namespace FcLib
