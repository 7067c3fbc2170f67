#pragma once

struct Namespace;

namespace TarvosInterfaces {

// The namespace table of the archive server's binding: 44 rows and the closing empty row, in the order in
// which every request declares them on its envelope. SOAP-ENV and SOAP-ENC name the SOAP 1.1 namespaces, so
// that every request is a SOAP 1.1 envelope, and accept the SOAP 1.2 ones in answers; ns1 to ns4 are the
// element namespaces of the four service groups (build settings), ns5 to ns40 the 36 service bindings, each
// its group's namespace followed by "/" and the binding's name. SoapContext installs it in every context.
const Namespace* ArchiveServerNamespaces();

} // namespace TarvosInterfaces
