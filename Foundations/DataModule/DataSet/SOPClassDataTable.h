#pragma once

#include <map>
#include <new>
#include <string>

#include "DataSet/DataTableInterface.h"
#include "DataSet/Factory.h"
#include "DataTypes/SOPClass.h"

namespace Orvane::DataModule {

// A table whose row class follows the SOP class of the instances being read: each table
// registers the class of each SOP class that has one, and makes its plain class for the others.
// Every row it makes carries the SOP class it was made for.
template <typename RowT> class SOPClassDataTable : public DataTableInterface<RowT> {
public:
    using Creator = RowT* (*)();
    using Assigner = bool (*)(RowT& target, const RowT& source);
    // How the table makes and copies rows of one class.
    struct RowClass {
        Creator create;
        Assigner assign;
    };
    // The class for a SOP class without a registered one.
    using PlainClass = RowClass (*)(SOPClass::Enum sopClass);

    // A new row of the class of the SOP class, New, with the SOP class set; null when memory ran out.
    RowT* NewRow(SOPClass::Enum sopClass) {
        RowT* row = nullptr;
        try {
            row = m_Factory.Create(sopClass);
            if (row == nullptr) {
                row = m_Plain(sopClass).create();
            }
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        if (this->AddNewRow(row) != nullptr) {
            row->m_SOPClassUID.SetValue(sopClass);
        }
        return row;
    }
    // A new row for the source's SOP class holding the source's values, copied by the assignment
    // of the class the SOP class selects.
    RowT* NewRow(const RowT& source) {
        const SOPClass::Enum sopClass = source.m_SOPClassUID.GetValue();
        RowT* row = NewRow(sopClass);
        if (row != nullptr) {
            const auto found = m_Assigners.find(sopClass);
            const Assigner assign = found != m_Assigners.end() ? found->second : m_Plain(sopClass).assign;
            if (!assign(*row, source)) {
                *row = source;
            }
        }
        return row;
    }

    template <typename ClassT> static RowT* Create() { return new ClassT(); }
    // The assignment of ClassT when both rows are of that class; false otherwise.
    template <typename ClassT> static bool Assign(RowT& target, const RowT& source) {
        auto* to = dynamic_cast<ClassT*>(&target);
        const auto* from = dynamic_cast<const ClassT*>(&source);
        if (to == nullptr || from == nullptr) {
            return false;
        }
        *to = *from;
        return true;
    }
    template <typename ClassT> static RowClass Class() { return {&Create<ClassT>, &Assign<ClassT>}; }

protected:
    SOPClassDataTable(const std::string& name, PlainClass plain)
        : DataTableInterface<RowT>(name), m_Plain(plain) {}

    template <typename ClassT> void Register(SOPClass::Enum sopClass) {
        if (m_Factory.Register(sopClass, &Create<ClassT>)) {
            m_Assigners.emplace(sopClass, &Assign<ClassT>);
        }
    }
    // A SOP class registered to make nothing, so that its plain class is made.
    void RegisterPlain(SOPClass::Enum sopClass) { m_Factory.Register(sopClass, &CreateNothing); }

private:
    static RowT* CreateNothing() { return nullptr; }

    Orvane::Factory<RowT, SOPClass::Enum, Creator> m_Factory;
    std::map<SOPClass::Enum, Assigner> m_Assigners;
    PlainClass m_Plain;
};

} // namespace Orvane::DataModule
