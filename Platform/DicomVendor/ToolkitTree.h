#pragma once

#include <memory>

#include <dcmtk/dcmdata/dcxfer.h>

#include "AccessNode.h"

class DcmFileFormat;
class DcmItem;

namespace DicomVendor {

// The tree of a file read by the toolkit: one root holding the meta information and the data set,
// values left where the toolkit keeps them. Null when the data set nests too deeply.
std::unique_ptr<DcAccNodeTag> ReadTree(DcmFileFormat& format);
// The elements of one item (a directory record) under a node of kind Item.
std::unique_ptr<DcAccNodeTag> ReadItemTree(DcmItem& item);

// The toolkit's form of a tree: group 0002 as meta information, the rest as the data set, each value
// copied. The transfer syntax is the one Transfer Syntax UID names (explicit VR little endian when
// it names none the toolkit knows). False when a value cannot be given to the toolkit.
bool WriteTree(DcAccNodeTag& root, DcmFileFormat& format, E_TransferSyntax& syntax);

} // namespace DicomVendor
