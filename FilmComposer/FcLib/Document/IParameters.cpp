/*
 * Supplies fixed defaults for print texts through one shared instance.
 */
#include "FcLib/Document/IParameters.h"

namespace FcLib {

DefaultParameter& DefaultParameter::Instance() {
    static DefaultParameter instance;
    return instance;
}

wxString DefaultParameter::GetFontFace() {
    return "Arial";
}

wxString DefaultParameter::GetDateFormat() {
    return "%Y-%m-%d @ %H:%M:%S";
}

// Passes the value through, as lengths are already in the millimetres that GetLengthUnit names.
double DefaultParameter::ConvertLength(double length) {
    return length;
}

wxString DefaultParameter::GetLengthUnit() {
    return "mm";
}

bool DefaultParameter::AllowsHighQuality() {
    return false;
}

} // namespace FcLib
