#include "SoapBinding/SoapContext.h"

#include "SoapBinding/ArchiveServerNamespaces.h"

#include <stdsoap2.h>

#include <algorithm>
#include <sys/socket.h>
#include <thread>

namespace TarvosInterfaces {

struct SoapContext::Impl {
    explicit Impl(const SoapContextSettings& settings) : settings(settings) {}

    SoapContextSettings settings;
    struct soap context;
    std::thread::id owner = std::this_thread::get_id();
};

SoapContext::SoapContext(const SoapContextSettings& settings) : m_Impl(std::make_unique<Impl>(settings)) {
    Configure(m_Impl->context, settings);
}

SoapContext::~SoapContext() {
    // The run time's C++ context only ends itself when destroyed; what it read and made goes first.
    Release();
}

soap* SoapContext::Get() {
    return &m_Impl->context;
}

const SoapContextSettings& SoapContext::Settings() const {
    return m_Impl->settings;
}

bool SoapContext::IsOwnThread() const {
    return std::this_thread::get_id() == m_Impl->owner;
}

void SoapContext::Release() {
    // Objects first: they are deleted through their destructors, while soap_end only frees memory.
    soap_destroy(&m_Impl->context);
    soap_end(&m_Impl->context);
}

void SoapContext::Configure(soap& context, const SoapContextSettings& settings) {
    soap_set_namespaces(&context, ArchiveServerNamespaces());
    soap_set_imode(&context, SOAP_C_UTFSTRING);
    soap_set_omode(&context, SOAP_C_UTFSTRING);
    context.maxlevel = std::max(1u, settings.maxNestingLevel);
    // Zero would mean no limit to the run time.
    context.recv_maxlength = std::max<std::uint64_t>(1, settings.maxAnswerLength);
    context.connect_timeout = std::max(1, settings.connectTimeoutSeconds);
    context.send_timeout = std::max(1, settings.sendTimeoutSeconds);
    context.recv_timeout = std::max(1, settings.receiveTimeoutSeconds);
    context.transfer_timeout = std::max(1, settings.transferTimeoutSeconds);
    context.socket_flags = MSG_NOSIGNAL;
}

} // namespace TarvosInterfaces
