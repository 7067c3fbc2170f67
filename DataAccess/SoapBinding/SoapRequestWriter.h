#pragma once

#include <cstddef>
#include <string>

struct soap;

namespace TarvosInterfaces {

class SoapContext;

// Writes a request message as a binding proxy sends it, into text: the envelope declaring the namespace
// table, the header when the context holds one, and in the Body the request element that the operation
// wrapper puts (nothing for an operation without request element). Like the proxy it marks the request first
// and writes the message twice, once to count its length (the proxy's HTTP content length) and once for real.
class SoapRequestWriter {
public:
    explicit SoapRequestWriter(SoapContext& context);

    // Writes the request held by `wrapper`, an operation wrapper of the binding (as __ns34__getVolumeInfo),
    // through the wrapper's generated marker and put (soap_serialize___ns34__getVolumeInfo,
    // soap_put___ns34__getVolumeInfo) under the wrapper's tag ("-ns34:getVolumeInfo"). Returns SOAP_OK and
    // the message, or gSOAP's error code (SOAP_ERR when called from a thread other than the context's).
    template <class Wrapper>
    int Write(const Wrapper& wrapper, void (*mark)(soap*, const Wrapper*),
              int (*put)(soap*, const Wrapper*, const char*, const char*), const char* tag,
              std::string& message) {
        const Calls<Wrapper> calls{&wrapper, mark, put, tag};
        return WriteMessage(&calls, &MarkThrough<Wrapper>, &PutThrough<Wrapper>, message);
    }

    // The length in bytes that the counting pass found for the last message written.
    std::size_t CountedLength() const { return m_CountedLength; }

private:
    template <class Wrapper> struct Calls {
        const Wrapper* wrapper;
        void (*mark)(soap*, const Wrapper*);
        int (*put)(soap*, const Wrapper*, const char*, const char*);
        const char* tag;
    };
    template <class Wrapper> static void MarkThrough(soap* context, const void* calls) {
        const auto* typed = static_cast<const Calls<Wrapper>*>(calls);
        typed->mark(context, typed->wrapper);
    }
    template <class Wrapper> static int PutThrough(soap* context, const void* calls) {
        const auto* typed = static_cast<const Calls<Wrapper>*>(calls);
        return typed->put(context, typed->wrapper, typed->tag, nullptr);
    }

    int WriteMessage(const void* calls, void (*mark)(soap*, const void*), int (*put)(soap*, const void*),
                     std::string& message);

    SoapContext& m_Context;
    std::size_t m_CountedLength = 0;
};

} // namespace TarvosInterfaces
