#pragma once

#include <string>

// Whether the text of a volume context document holds graphic objects in the current form: its root
// element has a child `GraphicObjects`, and some child of that holds more than one element (a
// collection of at least two objects). False for an empty text or one that does not parse. Any thread.
bool HasMultipleGraphicObjects(const std::string& text);
