#pragma once

#include <string>

namespace TarvosInterfaces {

// What the last call of the archive server made on this thread met when it failed, in the server's or the
// connection's words, for the user: the fault string of a SOAP fault ("volume locked"), the HTTP status
// ("HTTP 503 Service Unavailable"), or what the connection met ("Connection refused", "End of file or no
// input: message transfer interrupted or timed out" for a server that closed it, "No answer within 60 s"
// for one that stayed silent). Empty after a call that succeeded. Each thread has
// its own: a call is made and read on one thread.
const std::string& LastCallFailure();
void SetLastCallFailure(std::string failure);

// The archive server as the user knows it: the local machine's name and the port the server's
// configuration gives now ("localhost:8080").
std::string ArchiveServerName();

} // namespace TarvosInterfaces
