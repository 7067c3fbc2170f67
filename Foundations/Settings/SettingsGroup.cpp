#include "Settings/SettingsGroup.h"

#include "Settings/NoCaseCompare.h"
#include "Win32/FileReplace.h"

#include <iterator>
#include <utility>

namespace Vantel {
namespace {

constexpr int EndOfFile = -1;

enum class State {
    Start,
    LineBegin,
    NextLine,
    LineStart,
    Indent,
    Comment,
    RestOfLine,
    SectionOpen,
    ComponentStart,
    ComponentChar,
    ComponentEnd,
    ComponentEscape,
    SectionEnd,
    KeyStart,
    KeyChar,
    KeyBlank,
    KeyEscape,
    Equals,
    ValueIndent,
    ValueStart,
    ValueChar,
    ValueBlank,
    ValueEscape,
    ValueEnd,
    QuoteOpen,
    QuotedChar,
    QuotedEscape,
    QuoteEnd,
    Finished,
};

bool IsEnd(int c) {
    return c == EndOfFile || c == 0;
}
bool IsEol(int c) {
    return c == '\n' || c == '\r';
}
bool IsBlank(int c) {
    return c == '\t' || c == '\v' || c == '\f' || c == ' ';
}

// The next state for a character and whether the character is consumed.
std::pair<State, bool> Transition(State s, int c) {
    switch (s) {
    case State::Start:
        return {State::LineBegin, true};
    case State::LineBegin:
    case State::NextLine:
        return {State::LineStart, false};
    case State::LineStart:
    case State::Indent:
        if (IsEnd(c))
            return {State::Finished, true};
        if (IsBlank(c))
            return {State::Indent, true};
        if (IsEol(c))
            return {State::NextLine, true};
        if (c == '#' || c == ';')
            return {State::Comment, true};
        if (c == '[')
            return {State::SectionOpen, true};
        return {State::KeyStart, false};
    case State::Comment:
        if (IsEnd(c))
            return {State::Finished, true};
        if (IsEol(c))
            return {State::NextLine, true};
        return {State::Comment, true};
    case State::RestOfLine:
        if (IsEnd(c))
            return {State::Finished, true};
        if (IsBlank(c))
            return {State::RestOfLine, true};
        if (IsEol(c))
            return {State::NextLine, true};
        return {State::Comment, true};
    case State::SectionOpen:
        return {State::ComponentStart, false};
    case State::ComponentStart:
    case State::ComponentChar:
        if (IsEnd(c) || IsEol(c) || c == '/' || c == ']')
            return {State::ComponentEnd, false};
        if (c == '\\')
            return {State::ComponentEscape, true};
        return {State::ComponentChar, true};
    case State::ComponentEnd:
        if (IsEnd(c) || IsEol(c))
            return {State::SectionEnd, false};
        if (c == ']')
            return {State::SectionEnd, true};
        return {State::ComponentStart, true};
    case State::ComponentEscape:
        if (IsEnd(c) || IsEol(c))
            return {State::SectionEnd, false};
        return {State::ComponentChar, true};
    case State::SectionEnd:
        return {State::RestOfLine, false};
    case State::KeyStart:
    case State::KeyChar:
    case State::KeyBlank:
        if (IsEnd(c))
            return {State::Finished, true};
        if (IsBlank(c))
            return {State::KeyBlank, true};
        if (IsEol(c))
            return {State::NextLine, true};
        if (c == '=')
            return {State::Equals, false};
        if (c == '\\')
            return {State::KeyEscape, true};
        return {State::KeyChar, true};
    case State::KeyEscape:
        if (IsEnd(c))
            return {State::Finished, true};
        if (IsEol(c))
            return {State::NextLine, true};
        return {State::KeyChar, true};
    case State::Equals:
        return {State::ValueIndent, true};
    case State::ValueIndent:
        if (IsBlank(c))
            return {State::ValueIndent, true};
        if (c == '"')
            return {State::QuoteOpen, true};
        return {State::ValueStart, false};
    case State::ValueStart:
    case State::ValueChar:
    case State::ValueBlank:
        if (IsEnd(c) || IsEol(c))
            return {State::ValueEnd, false};
        if (IsBlank(c))
            return {State::ValueBlank, true};
        if (c == '\\')
            return {State::ValueEscape, true};
        return {State::ValueChar, true};
    case State::ValueEscape:
        if (IsEnd(c) || IsEol(c))
            return {State::ValueEnd, false};
        return {State::ValueChar, true};
    case State::ValueEnd:
        return {State::RestOfLine, false};
    case State::QuoteOpen:
    case State::QuotedChar:
        if (IsEnd(c) || IsEol(c))
            return {State::QuoteEnd, false};
        if (c == '"')
            return {State::QuoteEnd, true};
        if (c == '\\')
            return {State::QuotedEscape, true};
        return {State::QuotedChar, true};
    case State::QuotedEscape:
        if (IsEnd(c) || IsEol(c))
            return {State::QuoteEnd, false};
        return {State::QuotedChar, true};
    case State::QuoteEnd:
        return {State::RestOfLine, false};
    case State::Finished:
        break;
    }
    return {State::Finished, false};
}

int TranslateEscape(int c) {
    switch (c) {
    case 't':
        return '\t';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 'v':
        return '\v';
    case 'f':
        return '\f';
    default:
        return c;
    }
}

SettingsValue TypeText(const std::string& text) {
    int32_t int32 = 0;
    if (SettingsValue::ParseInt(text, int32))
        return SettingsValue(int32);
    int64_t int64 = 0;
    if (SettingsValue::ParseInt64(text, int64))
        return SettingsValue(int64);
    double real = 0.0;
    if (SettingsValue::ParseDouble(text, real))
        return SettingsValue(real);
    return SettingsValue(text);
}

// Control characters as their escapes; the listed characters with a backslash before them.
void AppendEscaped(std::string& out, const std::string& text, const char* special) {
    for (const char ch : text) {
        switch (ch) {
        case '\t':
            out += "\\t";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\v':
            out += "\\v";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\r':
            out += "\\r";
            continue;
        default:
            break;
        }
        if (ch != '\0' && std::char_traits<char>::find(special, std::char_traits<char>::length(special), ch))
            out += '\\';
        out += ch;
    }
}

} // namespace

template <class Compare, int Variant>
SettingsGroup<Compare, Variant>* SettingsGroup<Compare, Variant>::Walk(const std::string& path, bool creating,
                                                                       std::string& remainder) {
    SettingsGroup* group = this;
    size_t start = 0;
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
        const std::string name = path.substr(start, slash - start);
        auto it = group->m_Groups.find(name);
        if (it == group->m_Groups.end()) {
            if (!creating)
                return nullptr;
            it = group->m_Groups.emplace(name, SettingsGroup()).first;
        }
        group = &it->second;
        start = slash + 1;
    }
    remainder = path.substr(start);
    return group;
}

template <class Compare, int Variant>
const SettingsGroup<Compare, Variant>* SettingsGroup<Compare, Variant>::Walk(const std::string& path,
                                                                             std::string& remainder) const {
    return const_cast<SettingsGroup*>(this)->Walk(path, false, remainder);
}

template <class Compare, int Variant>
const SettingsGroup<Compare, Variant>*
SettingsGroup<Compare, Variant>::FindGroup(const std::string& path) const {
    std::string remainder;
    const SettingsGroup* group = Walk(path, remainder);
    if (!group)
        return nullptr;
    const auto it = group->m_Groups.find(remainder);
    return it == group->m_Groups.end() ? nullptr : &it->second;
}

template <class Compare, int Variant>
SettingsGroup<Compare, Variant>* SettingsGroup<Compare, Variant>::FindGroup(const std::string& path) {
    return const_cast<SettingsGroup*>(static_cast<const SettingsGroup*>(this)->FindGroup(path));
}

template <class Compare, int Variant>
const SettingsValue* SettingsGroup<Compare, Variant>::FindValue(const std::string& path) const {
    std::string remainder;
    const SettingsGroup* group = Walk(path, remainder);
    if (!group)
        return nullptr;
    const auto it = group->m_Values.find(remainder);
    return it == group->m_Values.end() ? nullptr : &it->second;
}

template <class Compare, int Variant>
SettingsGroup<Compare, Variant>& SettingsGroup<Compare, Variant>::GetOrCreateGroup(const std::string& path) {
    std::string remainder;
    SettingsGroup* group = Walk(path, true, remainder);
    return group->m_Groups[remainder];
}

template <class Compare, int Variant>
SettingsValue& SettingsGroup<Compare, Variant>::GetOrCreateValue(const std::string& path) {
    std::string remainder;
    SettingsGroup* group = Walk(path, true, remainder);
    return group->m_Values[remainder];
}

template <class Compare, int Variant> void SettingsGroup<Compare, Variant>::Clear() {
    m_Groups.clear();
    m_Values.clear();
}

template <class Compare, int Variant> void SettingsGroup<Compare, Variant>::FlagRemoved() {
    m_Removed = true;
    Clear();
}

template <class Compare, int Variant>
bool SettingsGroup<Compare, Variant>::Parse(const std::string& text, SettingsGroup& root) {
    SettingsGroup* current = &root;
    std::string name;
    std::string value;
    std::string blanks;
    bool escape = false;
    size_t pos = 0;
    int c = EndOfFile;
    State state = State::Start;
    for (;;) {
        const auto [next, consumed] = Transition(state, c);
        int t = c;
        if (escape) {
            t = TranslateEscape(c);
            if (consumed)
                escape = false;
        } else if (consumed) {
            escape = (c == '\\');
        }
        const char ch = static_cast<char>(t);
        switch (next) {
        case State::SectionOpen:
            current = &root;
            break;
        case State::ComponentStart:
        case State::KeyStart:
            name.clear();
            blanks.clear();
            break;
        case State::ComponentChar:
            name += ch;
            break;
        case State::ComponentEnd:
            current = &current->m_Groups[name];
            break;
        case State::KeyChar:
            name += blanks;
            name += ch;
            blanks.clear();
            break;
        case State::KeyBlank:
        case State::ValueBlank:
            blanks += ch;
            break;
        case State::ValueStart:
            value.clear();
            blanks.clear();
            break;
        case State::ValueChar:
            value += blanks;
            value += ch;
            blanks.clear();
            break;
        case State::ValueEnd:
            current->m_Values[name] = TypeText(value);
            break;
        case State::QuoteOpen:
            value.clear();
            break;
        case State::QuotedChar:
            value += ch;
            break;
        case State::QuoteEnd:
            current->m_Values[name] = SettingsValue(value);
            break;
        default:
            break;
        }
        state = next;
        if (state == State::Finished)
            break;
        if (consumed)
            c = pos < text.size() ? static_cast<unsigned char>(text[pos++]) : EndOfFile;
    }
    return pos >= text.size();
}

template <class Compare, int Variant>
bool SettingsGroup<Compare, Variant>::Load(const std::string& filePath, SettingsGroup& group) {
    std::string bytes;
    if (!Platform::Win32::ReadFileContents(filePath, bytes))
        return false;
    return Parse(bytes, group);
}

template <class Compare, int Variant>
void SettingsGroup<Compare, Variant>::Write(const SettingsGroup& group, std::string& sink,
                                            const std::string& pathPrefix) {
    if (group.IsEmpty())
        return;
    for (const auto& [key, value] : group.m_Values) {
        if (value.IsNull() || value.GetKind() == SettingsValue::None)
            continue;
        AppendEscaped(sink, key, " #;=[\\");
        sink += '=';
        if (value.GetKind() == SettingsValue::String) {
            sink += '"';
            AppendEscaped(sink, value.ToString(std::string()), "\"\\");
            sink += '"';
        } else {
            sink += value.ToString(std::string());
        }
        sink += '\n';
    }
    for (const auto& [name, subgroup] : group.m_Groups) {
        std::string section = pathPrefix;
        AppendEscaped(section, name, "/\\]");
        sink += '[';
        sink += section;
        sink += "]\n";
        Write(subgroup, sink, section + "/");
    }
}

template class SettingsGroup<NoCaseCompare, 0>;

} // namespace Vantel
