#pragma once

#include <string_view>

struct soap;

namespace TarvosInterfaces {

class SoapContext;

// Reads an answer message as a binding proxy does after sending its request: the envelope (SOAP 1.1 or 1.2),
// an optional header, the Body, and in it the answer element or a fault in its place. The answer's texts live
// in the context's memory until SoapContext::Release; so does a fault record.
//
// The result is SOAP_OK only when the answer element was read. Otherwise it is gSOAP's code of what went
// wrong, with these readings of its own: a fault gives SOAP_SVR_FAULT (code Server or Receiver),
// SOAP_CLI_FAULT (Client or Sender), SOAP_MUSTUNDERSTAND, SOAP_VERSIONMISMATCH or else SOAP_FAULT; an empty
// Body gives SOAP_NO_TAG; an HTTP answer that ends before the XML of the body it announced gives SOAP_EOF;
// an envelope in neither SOAP namespace gives SOAP_VERSIONMISMATCH; a header entry that must be understood
// gives SOAP_MUSTUNDERSTAND; nesting deeper than the context allows and answers longer than it allows fail.
// SOAP_ERR stands for a context used from another thread than its own.
class SoapAnswerReader {
public:
    explicit SoapAnswerReader(SoapContext& context);
    // Reads through a context that its owner sets up and keeps to one thread itself (SoapContext::Configure),
    // as a binding proxy, which is its own context.
    explicit SoapAnswerReader(soap& context);

    // Reads `message`, an answer's XML without HTTP header, into `answer`, an object of a message class,
    // expecting the element `element` ("ns1:getVolumeInfoResponse"). The answer's members are reset first.
    template <class Message> int Read(std::string_view message, const char* element, Message& answer) {
        return ReadText(message, element, &answer, &ResetThrough<Message>, &GetThrough<Message>);
    }

    // The same from the context's own input as it stands: the connection of a call that has sent its request.
    template <class Message> int ReadInput(const char* element, Message& answer) {
        return ReadMessage(element, &answer, &ResetThrough<Message>, &GetThrough<Message>);
    }

private:
    using Reset = void (*)(soap*, void*);
    using Get = bool (*)(soap*, void*, const char*);

    template <class Message> static void ResetThrough(soap* context, void* answer) {
        static_cast<Message*>(answer)->soap_default(context);
    }
    template <class Message> static bool GetThrough(soap* context, void* answer, const char* tag) {
        return static_cast<Message*>(answer)->soap_get(context, tag, "") != nullptr;
    }

    int ReadText(std::string_view message, const char* element, void* answer, Reset reset, Get get);
    int ReadMessage(const char* element, void* answer, Reset reset, Get get);

    // Whether the calling thread may use the context.
    bool MayUse() const;

    soap* m_Soap;
    // The SoapContext that made the context, if one did: only its thread may read.
    const SoapContext* m_Owner = nullptr;
};

} // namespace TarvosInterfaces
