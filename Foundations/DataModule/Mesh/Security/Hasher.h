#pragma once

#include <cstddef>

namespace Security {

class Data;
class HashFunction;

// Salted rounds worked on one state buffer the caller owns, with the caller's transform or the
// default one. A triple round with keys A and B runs automatic-salt rounds with A, B, A; with one
// key, B is that key reversed.
class Hasher {
public:
    explicit Hasher(Data& state);
    Hasher(Data& state, const HashFunction& hash);
    virtual ~Hasher();

    void Round(const Data& key, const Data& salt);
    bool Undo(const Data& key, std::size_t saltLength);
    void AutoRound(const Data& key);
    bool AutoUndo(const Data& key);
    void TripleRound(const Data& a, const Data& b);
    bool TripleUndo(const Data& a, const Data& b);
    void TripleRound(const Data& key);
    bool TripleUndo(const Data& key);

private:
    Data& m_State;
    const HashFunction& m_Hash;
};

} // namespace Security
