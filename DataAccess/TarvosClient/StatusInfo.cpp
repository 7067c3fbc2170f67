#include "TarvosClient/StatusInfo.h"

#include <climits>
#include <cstdlib>

#include <pugixml.hpp>

#include "Common/WxUtf8.h"
#include "TarvosClient/AnswerCharacters.h"

namespace TarvosHelper {

namespace {

const int kNoStatus = -1;

bool IsSuccessCode(int code) {
    return code == 0 || code == 1050;
}

} // namespace

struct StatusInfo::Impl {
    pugi::xml_document document;
    // Whether the whole answer parsed: a status read from a cut-off answer is never a success.
    bool parsed = false;
    // Whether an answer was read at all.
    bool answered = false;

    pugi::xml_node Status() const { return document.select_node("/vantel/status").node(); }
};

StatusInfo::StatusInfo() : m_Impl(std::make_unique<Impl>()) {}

StatusInfo::StatusInfo(const std::string& answer) : m_Impl(std::make_unique<Impl>()) {
    FromString(answer);
}

StatusInfo::StatusInfo(const StatusInfo& other) : m_Impl(std::make_unique<Impl>()) {
    *this = other;
}

StatusInfo& StatusInfo::operator=(const StatusInfo& other) {
    if (this != &other) {
        m_Impl->document.reset(other.m_Impl->document);
        m_Impl->parsed = other.m_Impl->parsed;
        m_Impl->answered = other.m_Impl->answered;
    }
    return *this;
}

StatusInfo::~StatusInfo() = default;

void StatusInfo::FromString(const std::string& answer) {
    // Read as the parameter documents read it: up to a character no XML text can hold, which makes the
    // answer malformed.
    const std::string::size_type fault = FirstCharacterXmlCannotHold(answer);
    m_Impl->parsed = static_cast<bool>(m_Impl->document.load_buffer(
                         answer.data(), fault == std::string::npos ? answer.size() : fault,
                         pugi::parse_default, pugi::encoding_utf8)) &&
                     fault == std::string::npos;
    m_Impl->answered = true;
}

// Read as strtol reads it (leading blanks and a sign allowed, trailing text ignored), but a code without
// digits is no code: it must not read as the success code 0. Codes beyond the integer range keep their
// sign instead of wrapping, which could land on 0.
int StatusInfo::GetCode() const {
    const pugi::xml_node status = m_Impl->Status();
    if (!status)
        return kNoStatus;
    const char* text = status.attribute("code").value();
    char* end = nullptr;
    const long code = std::strtol(text, &end, 10);
    if (end == text)
        return kNoStatus;
    if (code > INT_MAX)
        return INT_MAX;
    if (code < INT_MIN)
        return INT_MIN;
    return static_cast<int>(code);
}

bool StatusInfo::IsOk() const {
    return m_Impl->parsed && IsSuccessCode(GetCode());
}

bool StatusInfo::IsMalformed() const {
    return m_Impl->answered && !m_Impl->parsed;
}

wxString StatusInfo::GetMessage() const {
    wxString message;
    Foundations::Common::FromUtf8(m_Impl->Status().attribute("message").value(), message);
    return message;
}

} // namespace TarvosHelper
