#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

#include <cstdint>

namespace Visualization::GraphicObjects {

// The flags of a graphic object or of a kind of graphic objects, three bits in one word, and the
// signal that announces each real change of the word. GUI thread only.
class StateBase : public VisuObject, public Visualization::NotCopyable {
public:
    ~StateBase() override;

    std::uint32_t GetFlags() const { return m_Flags; }
    // Stores the word and emits StateChanged (this state as sender) when it differs from the stored
    // one; an equal word changes nothing.
    void SetFlags(std::uint32_t flags);

    // The word with bit n set or cleared.
    static std::uint32_t WithBit(std::uint32_t word, int bit, bool value);

    VisuSignal<> StateChanged;

protected:
    StateBase() = default;

    bool HasBit(int bit) const { return (m_Flags & (std::uint32_t(1) << bit)) != 0; }

private:
    std::uint32_t m_Flags = 0;
};

} // namespace Visualization::GraphicObjects
