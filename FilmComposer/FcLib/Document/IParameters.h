#pragma once

#include <wx/string.h>

namespace FcLib {

// The defaults of a tree's print texts: the face of template text frames, the date format, the
// length unit, and whether images may be drawn with the high-quality filter.
class IParameters {
public:
    virtual wxString GetFontFace() = 0;
    virtual wxString GetDateFormat() = 0;
    virtual double ConvertLength(double length) = 0;
    virtual wxString GetLengthUnit() = 0;
    virtual bool AllowsHighQuality() = 0;
    virtual ~IParameters() = default;
};

// The defaults where a tree supplies none: the face "Arial" (fontconfig gives Liberation Sans, of the
// same metrics, where it is absent), dates as "%Y-%m-%d @ %H:%M:%S", lengths in millimetres, no
// high-quality filter.
class DefaultParameter : public IParameters {
public:
    // The one instance, made on first use.
    static DefaultParameter& Instance();

    wxString GetFontFace() override;
    wxString GetDateFormat() override;
    double ConvertLength(double length) override;
    wxString GetLengthUnit() override;
    bool AllowsHighQuality() override;
};

} // namespace FcLib
