#pragma once

namespace Orvane::DataModule {

// The flagged release shared by the adapter core's commands, connections, parameters and errors.
// A destructor calls its own class's Dispose with false; an owner that wants the whole object
// emptied calls it with true, and an override passes the call on to its base only then.
class IDisposer {
public:
    virtual ~IDisposer() = default;
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Orvane::DataModule
