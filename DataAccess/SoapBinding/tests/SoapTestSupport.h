#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SoapTest {

// One line of testdata/soap-binding/operations.txt: an operation with its request's members in wire order.
struct Member {
    std::string name;
    std::string kind; // "string", "int" or "boolean"
};
struct Operation {
    std::string service;
    std::string prefix;
    std::string soap11;
    std::string soap12;
    std::string name;
    std::string action;
    bool hasRequest = false;
    std::vector<Member> members;
};
const std::vector<Operation>& Operations();
// The operation of that element prefix and name, or null.
const Operation* FindOperation(const std::string& prefix, const std::string& name);

// The element namespace of ns1 to ns4 as the build sets them.
std::string GroupNamespace(const std::string& prefix);
// `text` with "{ns1}" to "{ns4}" replaced by the group namespaces, and "{NS1}" by the first in capitals.
std::string WithNamespaces(std::string text);

// Visits the members of a message object in declaration order.
class MemberVisitor {
public:
    virtual ~MemberVisitor() = default;
    virtual void Visit(char*& text) = 0;
    virtual void Visit(int*& number) = 0;
    virtual void Visit(bool*& flag) = 0;
};

// Gives every member a value of its own (texts, numbers and alternating flags that name the member's place)
// and keeps the values alive as long as itself. `Wire` holds each value as the message must show it.
class DistinctValues : public MemberVisitor {
public:
    explicit DistinctValues(std::string seed) : m_Seed(std::move(seed)) {}
    void Visit(char*& text) override;
    void Visit(int*& number) override;
    void Visit(bool*& flag) override;
    const std::vector<std::string>& Wire() const { return m_Wire; }

private:
    std::string m_Seed;
    std::vector<std::unique_ptr<std::string>> m_Texts;
    std::vector<std::unique_ptr<int>> m_Numbers;
    std::vector<std::unique_ptr<bool>> m_Flags;
    std::vector<std::string> m_Wire;
};

// Leaves the members of even places null and gives the others the empty text, zero or false (or the other way
// round with `nullFirst` false).
class NullOrEmptyValues : public MemberVisitor {
public:
    explicit NullOrEmptyValues(bool nullFirst) : m_NullNext(nullFirst) {}
    void Visit(char*& text) override;
    void Visit(int*& number) override;
    void Visit(bool*& flag) override;
    // Per member: whether it was left null.
    const std::vector<bool>& Nulls() const { return m_Nulls; }

private:
    bool Next();
    bool m_NullNext;
    char m_Empty[1] = {0};
    int m_Zero = 0;
    bool m_False = false;
    std::vector<bool> m_Nulls;
};

// Records each member's value as wire text, or nothing for a null member.
class RecordedValues : public MemberVisitor {
public:
    void Visit(char*& text) override;
    void Visit(int*& number) override;
    void Visit(bool*& flag) override;
    const std::vector<std::optional<std::string>>& Values() const { return m_Values; }

private:
    std::vector<std::optional<std::string>> m_Values;
};

// A written message parsed by an independent XML parser, with its envelope and Body.
struct ParsedMessage {
    pugi::xml_document document;
    pugi::xml_node envelope;
    pugi::xml_node body;
    bool parsed = false;
};
std::unique_ptr<ParsedMessage> Parse(const std::string& message);
// The element children of a node, in document order.
std::vector<pugi::xml_node> Elements(pugi::xml_node node);
// A node with everything below it, as XML text.
std::string OuterXml(pugi::xml_node node);

} // namespace SoapTest
