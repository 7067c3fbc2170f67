/*
 * Turns numbers and booleans into attribute text and back, and stores finished documents as files.
 * The integer readers share LeadingInteger, which works in long long so that each can limit or
 * wrap the value afterwards. SaveXmlText strips trailing NULs before the file is written.
 */
#include "VisuCore/Xml/XmlAttributeText.h"

#include "Common/NumberText.h"
#include "Win32/FileReplace.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace VisuUtils {
namespace {

// The leading decimal integer of the text (after blanks, with a sign), 0 when there is none; limited to
// the range of long long.
long long LeadingInteger(const char* text) {
    return std::strtoll(text, nullptr, 10);
}

} // namespace

void SetDoubleAttribute(pugi::xml_node node, const char* name, double value) {
    // The setters append without looking for an attribute of that name, so a second call with the
    // same name leaves two.
    node.append_attribute(name).set_value(Foundations::Common::DoubleToString(value, '.').c_str());
}

void SetIntAttribute(pugi::xml_node node, const char* name, int value) {
    node.append_attribute(name).set_value(std::to_string(value).c_str());
}

void SetUnsignedAttribute(pugi::xml_node node, const char* name, unsigned value) {
    node.append_attribute(name).set_value(std::to_string(value).c_str());
}

void SetBoolAttribute(pugi::xml_node node, const char* name, bool value) {
    node.append_attribute(name).set_value(value ? "1" : "0");
}

int ReadIntAttribute(const pugi::xml_attribute& attribute, int defaultValue) {
    if (!attribute)
        return defaultValue;
    const long long value = LeadingInteger(attribute.value());
    // Compared before narrowing: "3000000000" gives INT_MAX, where a plain cast would give a
    // negative number.
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

unsigned ReadUnsignedAttribute(const pugi::xml_attribute& attribute, unsigned defaultValue) {
    if (!attribute)
        return defaultValue;
    // Keeps the low 32 bits: "4294967298" gives 2.
    return static_cast<unsigned>(static_cast<std::uint64_t>(LeadingInteger(attribute.value())));
}

std::string WithoutTrailingNul(std::string text) {
    // Only NULs at the end go; one inside the text stays.
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

bool SaveXmlText(const std::string& path, const std::string& text) {
    return Platform::Win32::ReplaceFileContents(path, WithoutTrailingNul(text));
}

} // namespace VisuUtils
