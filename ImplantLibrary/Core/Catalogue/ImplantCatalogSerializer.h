#pragma once

#include <string>

#include "Catalogue/ImplantCatalogItem.h"

class TiXmlDocument;

// The implant catalogue document (root "vantel" of type "implantlibrary", version "1.0": manufacturers
// holding brands holding implants, each implant with its abutment) read into catalogue items and written
// from them. The texts come from downloads, personal implant archives and the database import; where
// they come from is the caller's business.
//
// Reports go to the toolkit's log: a root not named "vantel" as the message "bad root: ", a missing
// attribute as the error "ImplantCatalogserializer::Deserialize missing attirbute <name>" (so spelled).
namespace ImplantLibrary::ImplantCatalogSerializer {

// Appends one item per implant element of the document (items is not cleared first); true when the
// whole document was read. A read that fails part way leaves the items appended before the failure:
// callers discard the list. The root's "issystem" (an integer, non-zero) makes every item a system model.
bool Deserialize(const TiXmlDocument& document, ImplantCatalogList& items);
// The UTF-8 text parsed (nesting too deep to read safely is refused), then Deserialize; a text that
// does not parse answers false without a report.
bool DeserializeText(const std::string& text, ImplantCatalogList& items);
// The declaration, the root and the catalogue's elements added to an empty document: items sorted by
// manufacturer, brand and model name (byte-wise), one manufacturer element per run of a manufacturer,
// one brand element per run of a brand within it, every "id" a new UID. False, nothing added, for no
// items.
bool Serialize(TiXmlDocument& document, const ImplantCatalogList& items);
// Serialize into a new document saved whole at the path (four blanks a level): an empty list saves an
// empty file. The save's answer.
bool SaveFile(const std::string& path, const ImplantCatalogList& items);

} // namespace ImplantLibrary::ImplantCatalogSerializer
