#pragma once

#include "Services/ServiceSlot.h"

#include <chrono>

namespace Foundations::TraceLog {
class ILogger;
}
namespace VeloCore {
class LengthDisplay;
}

namespace DataSources {

// The wait of a thread opening a volume folder while the headers of the folder's files are read on the
// worker threads: Waiting is called on the opening thread about every 40 ms with the files read so far
// of all those to read, then Ended once, when the reads have ended. Waiting answers whether the open goes
// on: false gives it up (the user cancelled it), the files not read yet are not read, and the open ends
// with no volume and nothing registered. A window the program shows for it belongs to the GUI thread: an
// object called on another thread leaves it alone.
class IHeaderReadWait {
public:
    virtual ~IHeaderReadWait() = default;
    virtual bool Waiting(int read, int total, std::chrono::milliseconds waited) = 0;
    virtual void Ended() = 0;
};

} // namespace DataSources

// The services the data sources call in the program, installed by its start-up (slot.Install(&object))
// with a token its main holds, in this order; exit drops them in reverse.
namespace DataSources::Services {

// How the user wants lengths shown (the information record's voxel sizes); without one, millimetres.
// GUI thread.
Orvane::ServiceSlot<const VeloCore::LengthDisplay>& LengthDisplay();

// The application's logger, which the data sources' log writes to (source "PERSISTENCE"); without one
// nothing is written. Any thread.
Orvane::ServiceSlot<Foundations::TraceLog::ILogger>& PersistenceLogger();

// How the opening of a volume folder shows its wait for the headers of the folder's files; without one
// it waits unseen. Any thread.
Orvane::ServiceSlot<IHeaderReadWait>& HeaderReadWait();

} // namespace DataSources::Services
