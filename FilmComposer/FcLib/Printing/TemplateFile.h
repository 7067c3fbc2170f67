#pragma once

#include <string>

namespace Orvane::DataModule::DataAdapterModule {
class VantelTiXmlDocument;
}

namespace FcLib {

// Reads a print template file into the document. Reading never writes: a missing file stays missing.
// False, with the document empty, for a missing or unreadable file, one that is not a regular file, or
// a text that is not whole XML (nested too deeply included); the reason is logged.
bool ReadTemplateFile(const std::string& path, Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument& document);

} // namespace FcLib
