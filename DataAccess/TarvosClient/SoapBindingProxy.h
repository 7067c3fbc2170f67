#pragma once

#include "SoapBinding/SoapAnswerReader.h"
#include "SoapBinding/SoapContextSettings.h"
#include "TarvosClient/ArchiveServerEndpoint.h"

#include <stdsoap2.h>

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <string>

namespace TarvosInterfaces {

// What the client-side stubs of the archive server's services share: each is itself a gSOAP context, set up
// for the archive server (namespace table, UTF-8 texts, limits, connect, send and receive time-outs, no
// SIGPIPE), and calls its operations at `soap_endpoint`, one connection per call. An operation writes the
// request as a SOAP 1.1 literal message with its content length, sends it with the operation's SOAP action
// and reads the answer element, accepting SOAP 1.1 and 1.2 answers. Its result is gSOAP's code: SOAP_OK (0)
// only when the answer element was read; a fault gives SOAP_SVR_FAULT, SOAP_CLI_FAULT, SOAP_MUSTUNDERSTAND,
// SOAP_VERSIONMISMATCH or SOAP_FAULT, with the fault readable until `destroy`; an HTTP error its status; a
// connection that fails SOAP_TCP_ERROR; one that ends early or stays silent past the receive time-out
// SOAP_EOF.
//
// A proxy belongs to one thread at a time. Everything the context read for its calls stays until `destroy`
// or the destructor.
class SoapBindingProxy : public soap {
public:
    SoapBindingProxy(const SoapBindingProxy&) = delete;
    SoapBindingProxy& operator=(const SoapBindingProxy&) = delete;
    virtual ~SoapBindingProxy();

    // Deletes the objects the context made while reading answers and frees its memory (the answers' texts
    // included).
    virtual void destroy();
    virtual void soap_noheader();
    // The fault record of the last answer, null when there is none.
    virtual const SOAP_ENV__Fault* soap_fault();
    virtual const char* soap_fault_string();
    virtual const char* soap_fault_detail();
    virtual int soap_close_socket();
    virtual void soap_print_fault(std::FILE* output);
    virtual void soap_stream_fault(std::ostream& output);
    virtual char* soap_sprint_fault(char* buffer, std::size_t length);

    // The endpoint of every call; not owned. Null until set: a call then takes the proxy's default endpoint
    // (the local machine at port 8080) for good.
    const char* soap_endpoint = nullptr;

protected:
    // A fresh context with the input and output modes, set up by `settings`; `defaultEndpoint` must outlive
    // the proxy.
    SoapBindingProxy(soap_mode inputMode, soap_mode outputMode, const SoapContextSettings& settings,
                     const char* defaultEndpoint);
    // A copy of `other`, its modes, namespace table and time-outs included; the endpoint is not copied.
    SoapBindingProxy(const soap& other, const char* defaultEndpoint);

    // The default endpoint of a service: the local machine at the default port, followed by `Suffix`.
    template <const char* Suffix> static const char* DefaultEndpoint() {
        static const std::string endpoint = LocalArchiveServerEndpoint(DefaultArchiveServerPort, Suffix);
        return endpoint.c_str();
    }

    // Sets the modes and the namespace table anew and forgets the endpoint (the proxies' initialisers).
    void Initialise(soap_mode inputMode, soap_mode outputMode);

    // One operation: `send` is the binding's generated sender of the operation (as
    // soap_send___ns34__getVolumeInfo), which writes and sends the request with the operation's SOAP action;
    // the answer is read as `answerElement` ("ns1:getVolumeInfoResponse"). A null answer sends and reads
    // nothing back.
    // What a failed call met is left for the thread's LastCallFailure (CallFailure.h).
    template <class Request, class Answer>
    int Call(int (*send)(soap*, const char*, const char*, Request*), Request* request,
             const char* answerElement, Answer* answer) {
        TakeDefaultEndpoint();
        // The generated sender closes the connection on any failure after it opened it.
        if (send(this, soap_endpoint, nullptr, request) != SOAP_OK)
            return Ended(error);
        if (answer == nullptr)
            return Ended(soap_closesock(this));
        // Not the generated receiver: it takes an empty Body for an answer and any fault for one code.
        return Ended(SoapAnswerReader(*this).ReadInput(answerElement, *answer));
    }

private:
    void TakeDefaultEndpoint();
    // Records what a call that ended with `code` met (nothing for a success); answers the code.
    int Ended(int code);

    const char* m_DefaultEndpoint;
};

} // namespace TarvosInterfaces
