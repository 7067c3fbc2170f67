#pragma once

#include "Services/ServiceSlot.h"

namespace Foundations::TraceLog {
class ILogger;
}
namespace VeloCore {
class LengthDisplay;
}

// The services the data sources call in the program, installed by its start-up (slot.Install(&object))
// with a token its main holds, in this order; exit drops them in reverse.
namespace DataSources::Services {

// How the user wants lengths shown (the information record's voxel sizes); without one, millimetres.
// GUI thread.
Orvane::ServiceSlot<const VeloCore::LengthDisplay>& LengthDisplay();

// The application's logger, which the data sources' log writes to (source "PERSISTENCE"); without one
// nothing is written. Any thread.
Orvane::ServiceSlot<Foundations::TraceLog::ILogger>& PersistenceLogger();

} // namespace DataSources::Services
