#include "Visualization/Volume/Threader.h"

#include <thread>
#include <utility>

namespace VtkExtensionsAPI {

struct Threader::Record {
    std::thread thread;
};

Threader::Threader() = default;

Threader::~Threader() {
    Terminate();
}

void Threader::Start() {
    if (m_Record)
        return;
    auto record = std::make_unique<Record>();
    // A thread that cannot be made throws here and leaves the threader as it was.
    record->thread = std::thread([this] {
        Run();
        Finished();
    });
    m_Record = std::move(record);
}

void Threader::Terminate() {
    if (!m_Record)
        return;
    if (m_Record->thread.joinable())
        m_Record->thread.join();
    m_Record.reset();
}

bool Threader::IsStarted() const {
    return m_Record != nullptr;
}

} // namespace VtkExtensionsAPI
