#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// The colour form of settings and documents: the colour's name when the toolkit's colour database
// knows one that reads back as the same colour ("black", "red"), else "rgb(r, g, b)", or
// "rgba(r, g, b, a)" with the opacity between 0 and 1 for a colour that is not opaque; empty for an
// unset colour.
//
// The names come from the toolkit's colour database, which an initialised GUI toolkit holds; without
// one (a program that never started the toolkit) the numeric forms are written and names are not
// read.
wxString ColourToText(const wxColour& colour);
// Parses such a text into the colour; false, with the colour untouched, when it names no colour.
bool ColourFromText(const wxString& text, wxColour& colour);
// The toolkit's own answer when a text is set into a colour: the colour the text names, as above;
// a text that is neither a numeric form ("rgb...", "#" and six digits) nor a name the colour database
// knows leaves the colour as it was and still succeeds when that colour is valid. Only an empty text
// or a malformed numeric form ("rgb(1, 2)") fails, leaving the colour.
bool SetColourFromText(const wxString& text, wxColour& colour);
