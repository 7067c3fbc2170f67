#pragma once

#include "Core/Config/VeloParameter.h"

class VeloKeyword;

// The one switch of the tool visibility sections (crop tool, 3D tools): stored as text in the
// section's own group, written to XML as a number attribute of the section's element.
namespace ToolVisibility {

// All or nothing: true and the switch read (true unless the text is "0") when the key is there;
// false and visible otherwise.
bool Load(const VeloParameter& section, const VeloKeyword& key, const wxString& suffix, bool& visible);
// Writes the key as "0" or "1" into the section's group; the caller decided that it differs.
bool Write(const VeloParameter& section, const VeloKeyword& key, const wxString& suffix, bool visible);
// Visible only when the section's element holds the attribute with exactly 1; true (the default)
// for an element of another name, false for the right element without the attribute.
bool ReadXml(const VeloParameter& section, const VeloKeyword& key, const wxXmlNode* element);
std::unique_ptr<wxXmlNode> WriteXml(const VeloParameter& section, const VeloKeyword& key, bool visible);

} // namespace ToolVisibility
