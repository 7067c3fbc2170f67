#pragma once

#include <cstddef>
#include <string>

class TiXmlNode;

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// TinyXML reads, copies, prints and deletes a tree by recursion, one level of the call stack per
// level of elements: a text nested deeply enough overflows the stack. Texts from outside are
// measured before TinyXML reads them, and refused beyond this depth; the suite's own documents
// nest a few levels.
constexpr std::size_t MaxElementNesting = 256;

// The deepest nesting of elements in the text up to its first zero byte, counted the way TinyXML
// reads it or deeper: comments, character data, declarations and other markup do not nest, and
// quoted attribute values may hold ">".
std::size_t ElementNestingDepth(const std::string& text);
bool IsNestingAcceptable(const std::string& text);

// The text as TinyXML may read it: up to its first zero byte, followed by zero bytes. TinyXML steps over
// the bytes of a character (up to four, as its first byte announces) without looking for the end of
// the text: a text ending inside a character would be read on beyond its end, into whatever memory
// follows. Texts from outside are parsed from this copy.
std::string TerminatedForTinyXml(const std::string& text);

// The text as valid UTF-8, every byte that is no part of a UTF-8 character taken as the character the
// Windows code page (1252) gives it, as a file written by a program of that code page means it (the
// five bytes it leaves undefined as the control characters of their values); valid UTF-8 comes back as
// it is. TinyXML steps over as many bytes as a first byte announces: a lone 0xE0 before a quote takes
// the quote into its character, and a value written back with such a byte does not read again.
std::string ToValidUtf8(const std::string& text);

// TinyXML's printer: four blanks a level and "\n" after each line, or compact.
std::string PrintIndented(const TiXmlNode& node);
std::string PrintCompact(const TiXmlNode& node);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
