/*
 * Reads the shared view orientation and language settings once, in the constructor, and hands out
 * the stored values afterwards. Both reading methods select their group in the process-wide
 * VeloConfigPaths first and then look in the user's store before the machine's. The getters touch
 * no store, so a later change of a setting shows up only in a new object.
 */
#include "FcLib/Data/GlobalShared_UserParams.h"

#include <string>

#include "Core/Config/VeloConfigPaths.h"
#include "Settings/Settings.h"

namespace FcLib {

namespace {

// The group of the suite's shared settings ("Shared/General" of both stores) below which these lie.
constexpr const char* ViewOrientationGroup = "/ViewOrientation";
constexpr const char* LanguageGroup = "/Language";

// The user's value, else the machine's, else the default.
bool ReadSwitch(const Vantel::Settings& user, const Vantel::Settings& machine, const std::string& key,
                bool defaultValue) {
    // Presence is tested before the value, so a user's stored false wins over a machine's true.
    if (user.Contains(key))
        return user.Value(key, defaultValue);
    if (machine.Contains(key))
        return machine.Value(key, defaultValue);
    return defaultValue;
}

bool ReadText(VeloConfigPaths& paths, const wxString& key, wxString& value) {
    // The || stops at the user's store when that read succeeds; the machine's is tried only after
    // it fails.
    return paths.ReadString(key, value, true) || paths.ReadString(key, value, false);
}

} // namespace

GlobalShared_UserParams::GlobalShared_UserParams() {
    ReadViewOrientation();
    ReadLanguages();
}

GlobalShared_UserParams::~GlobalShared_UserParams() = default;

void GlobalShared_UserParams::ReadViewOrientation() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(wxString::FromUTF8(ViewOrientationGroup), true);
    // Handles made now share the group just selected.
    const Vantel::Settings user = paths.GetStore(true);
    const Vantel::Settings machine = paths.GetStore(false);
    // The keys are relative to the group selected above, so SetPath has to come first.
    m_FrontToBack = ReadSwitch(user, machine, "FrontToBack", true);
    m_HeadToFeet = ReadSwitch(user, machine, "HeadToFeet", false);
    m_LeftToRight = ReadSwitch(user, machine, "LeftToRight", true);
    m_ViewOrientationRead = true;
}

void GlobalShared_UserParams::ReadLanguages() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(wxString::FromUTF8(LanguageGroup), true);
    m_ApplicationLanguageFound = ReadText(paths, wxS("Application"), m_ApplicationLanguage);
    // The flag is left false when "en" is filled in, so a caller can tell a default from a stored
    // "en".
    if (!m_ApplicationLanguageFound)
        m_ApplicationLanguage = wxS("en");
    m_HelpLanguageFound = ReadText(paths, wxS("Help"), m_HelpLanguage);
    if (!m_HelpLanguageFound)
        m_HelpLanguage = wxS("en");
}

bool GlobalShared_UserParams::GetViewOrientation(bool& frontToBack, bool& headToFeet, bool& leftToRight) const {
    frontToBack = m_FrontToBack;
    headToFeet = m_HeadToFeet;
    leftToRight = m_LeftToRight;
    return m_ViewOrientationRead;
}

bool GlobalShared_UserParams::GetApplicationLanguage(wxString& language) const {
    language = m_ApplicationLanguage;
    return m_ApplicationLanguageFound;
}

bool GlobalShared_UserParams::GetHelpLanguage(wxString& language) const {
    language = m_HelpLanguage;
    return m_HelpLanguageFound;
}

} // namespace FcLib
