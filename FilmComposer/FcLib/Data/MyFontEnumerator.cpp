/*
 * Asks fontconfig for the installed families and passes each name to OnFacename, which collects
 * them in m_FaceNames. The two free functions each build a fresh enumerator, run it and work on
 * that list. They ignore the result of the enumeration, since a failure leaves the list empty and
 * is handled as no font found.
 */
#include "FcLib/Data/MyFontEnumerator.h"

#include <memory>
#include <set>
#include <string>

#include <fontconfig/fontconfig.h>
#include <wx/choicdlg.h>
#include <wx/font.h>
#include <wx/log.h>

#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

bool MyFontEnumerator::EnumerateFacenames(wxFontEncoding, bool fixedWidthOnly) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
        return false;
    // The configuration is owned here and declared first, so it is destroyed last, after the
    // pattern, object set and font set used with it.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> configOwner(config, &FcConfigDestroy);
    // An empty pattern matches every font; the spacing entry below narrows it to monospaced ones.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    if (fixedWidthOnly)
        FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                         &FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(config, pattern.get(), objects.get()),
                                                                   &FcFontSetDestroy);
    if (!fonts)
        return false;
    // A family is listed once per style it has: each face name is reported once, in a stable order.
    std::set<std::string> families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // One font can carry several family names, so the index runs until fontconfig has no more.
        // The string belongs to the pattern, hence the copy into the set before the font set is
        // freed.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            families.insert(reinterpret_cast<const char*>(family));
    }
    // The order is by byte, so capitals come before small letters; it also decides which face is
    // the first one ChooseFontFace falls back on. OnFacename can end the listing by answering
    // false.
    for (const std::string& family : families)
        if (!OnFacename(wxString::FromUTF8(family)))
            break;
    return true;
}

// Names are appended without clearing, so enumerating twice with one object lists them twice.
bool MyFontEnumerator::OnFacename(const wxString& faceName) {
    m_FaceNames.push_back(faceName);
    return true;
}

bool IsFontAvailable(const wxString& faceName, bool fixedWidthOnly, wxFontEncoding encoding) {
    MyFontEnumerator enumerator;
    enumerator.EnumerateFacenames(encoding, fixedWidthOnly);
    for (const wxString& name : enumerator.m_FaceNames)
        if (name == faceName)
            return true;
    return false;
}

bool ChooseFontFace(bool fixedWidthOnly, wxFontEncoding encoding, bool silent) {
    MyFontEnumerator enumerator;
    enumerator.EnumerateFacenames(encoding, fixedWidthOnly);
    const std::vector<wxString>& faces = enumerator.m_FaceNames;
    if (faces.empty()) {
        if (!silent)
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "%s", "No such fonts found.");
        return false;
    }
    wxString face = faces.front();
    if (!silent) {
        wxLogStatus(wxString::FromUTF8("Found %d %sfonts"), static_cast<int>(faces.size()),
                    fixedWidthOnly ? wxString::FromUTF8("fixed width ") : wxString());
        wxArrayString choices;
        for (const wxString& name : faces)
            choices.Add(name);
        face = wxGetSingleChoice(wxString::FromUTF8("Choose a facename"), wxString::FromUTF8("Font faces"), choices,
                                 nullptr, wxDefaultCoord, wxDefaultCoord, true, 200, 150);
        // Cancelling the dialog gives an empty string; the first face is then taken and the result
        // is still true.
        if (face.empty())
            face = faces.front();
    }
    const wxFont font(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                      false, face, encoding);
    return true;
}

} // namespace FcLib
