#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>

namespace TarvosHelper {

// Where an answer of the archive server first holds a character that no XML text can hold: a control
// character other than tab, line feed and carriage return, U+FFFE or U+FFFF, written as it is anywhere,
// or any of those, a surrogate or a code beyond U+10FFFF written as a character reference where the XML
// library decodes one (in a text or an attribute value, not in a comment, a CDATA section or a
// processing instruction). std::string::npos when there is none. The library turns "&#0;" into a NUL
// that ends the text it is in, so that what follows it would be dropped in silence; such an answer is
// malformed.
std::string::size_type FirstCharacterXmlCannotHold(const std::string& answer);

// Each node of a document from `first` on, in document order, walked without recursion: an answer may
// nest deeper than the stack holds.
void ForEachNodeFrom(pugi::xml_node first, const std::function<void(pugi::xml_node)>& visit);

} // namespace TarvosHelper
