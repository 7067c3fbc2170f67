#pragma once

// The round trip the fuzz entries of graphic-object documents share: what a reader took must be written
// as well-formed text that reads again.
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Xml/XmlAttributeText.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace FuzzRoundTrip {

// The written text, without the one closing NUL the writers leave, is one well-formed document with no
// NUL in it.
inline void RequireWellFormed(const std::string& written) {
    const std::string text = VisuUtils::WithoutTrailingNul(written);
    pugi::xml_document document;
    if (text.find('\0') != std::string::npos || !document.load_string(text.c_str()))
        std::abort();
}

// Reads the input into a Read (an object with Read (text) and Write ()); one that the reader refuses
// with the library's exception is left; one it takes must be written well-formed, read again, and
// written well-formed again.
template <class Read> void Check(const std::string& input) {
    Read read;
    try {
        read.Read(input);
    } catch (const Visualization::VisuException&) {
        return;
    }
    const std::string written = read.Write();
    RequireWellFormed(written);
    Read again;
    again.Read(written);
    RequireWellFormed(again.Write());
}

} // namespace FuzzRoundTrip
