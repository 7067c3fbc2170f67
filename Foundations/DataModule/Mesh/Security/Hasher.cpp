#include "Security/Hasher.h"

#include "Security/Data.h"
#include "Security/HashXor.h"
#include "Security/Protection.h"

namespace Security {

Hasher::Hasher(Data& state) : Hasher(state, DefaultHashFunction()) {}

Hasher::Hasher(Data& state, const HashFunction& hash) : m_State(state), m_Hash(hash) {}

Hasher::~Hasher() = default;

void Hasher::Round(const Data& key, const Data& salt) {
    ApplyRound(m_Hash, key, m_State, salt, m_State);
}

bool Hasher::Undo(const Data& key, std::size_t saltLength) {
    return UndoRound(m_Hash, key, m_State, saltLength, m_State);
}

void Hasher::AutoRound(const Data& key) {
    const Data salt(AutoSaltLength(key, m_State));
    Round(key, salt);
}

bool Hasher::AutoUndo(const Data& key) {
    return Undo(key, AutoSaltLengthOfProtected(key, m_State));
}

void Hasher::TripleRound(const Data& a, const Data& b) {
    AutoRound(a);
    AutoRound(b);
    AutoRound(a);
}

bool Hasher::TripleUndo(const Data& a, const Data& b) {
    return AutoUndo(a) && AutoUndo(b) && AutoUndo(a);
}

void Hasher::TripleRound(const Data& key) {
    TripleRound(key, key.Reversed());
}

bool Hasher::TripleUndo(const Data& key) {
    return TripleUndo(key, key.Reversed());
}

} // namespace Security
