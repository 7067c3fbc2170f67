#pragma once

#include "SoapBinding/SoapContextSettings.h"

#include <memory>

struct soap;

namespace TarvosInterfaces {

// A gSOAP context set up for the archive server: its namespace table, texts passed as UTF-8 in both
// directions, the nesting and length limits and the time-outs of SoapContextSettings, no SIGPIPE when the
// server closes the connection, and its connections and waits for answers watched by the program's wait
// (SoapCallWait.h). A context belongs to the thread that made it: gSOAP contexts are never
// shared, and the readers and writers of this library refuse one used from another thread.
class SoapContext {
public:
    explicit SoapContext(const SoapContextSettings& settings = SoapContextSettings());
    ~SoapContext();
    SoapContext(const SoapContext&) = delete;
    SoapContext& operator=(const SoapContext&) = delete;

    // The run time's context, for the generated routines.
    soap* Get();
    const SoapContextSettings& Settings() const;
    // Whether the calling thread is the one that made the context.
    bool IsOwnThread() const;
    // Deletes the objects that the context made while reading and frees its memory (the texts of answers
    // included): whatever an earlier answer gave is gone afterwards.
    void Release();

    // Sets up a context that the caller manages itself (a class derived from the run time's context): the
    // same namespace table, modes, limits and time-outs as a SoapContext.
    static void Configure(soap& context, const SoapContextSettings& settings);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace TarvosInterfaces
