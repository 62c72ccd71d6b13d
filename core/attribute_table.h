// The attribute-function table: per item id, what fills that item's object.
// An entry is an item record plus the family filler that turns the record into
// the calls the item's attributes need. Each section of items registers its
// records with one registration function (see items/sections.cpp).
#pragma once

#include <array>
#include <typeinfo>
#include <vector>

#include "ddobjects.h"
#include "item_ids.h"

class AttributeCalculation;

using AttributeFiller = CDDObject* (*)(AttributeCalculation& ac, int ctx, CDDObject* item, const void* record);

struct AttributeEntry {
    AttributeFiller fill = nullptr;
    const void* record = nullptr;
    const std::type_info* recordType = nullptr;  // the record's type, for checks over the table
    explicit operator bool() const { return fill != nullptr; }

    // The record, when it is of type R; null otherwise.
    template <class R>
    const R* recordAs() const
    {
        return recordType != nullptr && *recordType == typeid(R) ? static_cast<const R*>(record) : nullptr;
    }
};

constexpr int kAttributeTableSize = item::kIdSpaceSize;
using AttributeTable = std::array<AttributeEntry, kAttributeTableSize>;

// A record the writer refused. The first record registered under an id stays;
// the tests fail on any refusal (see AttributeCalculation::refusedRecords).
struct RefusedRecord {
    enum class Reason {
        IdOutOfRange,  // the id names no slot of the table (ids run from 1)
        SecondRecord,  // a record was registered under the id already
    };
    DDLong id;
    Reason reason;
    const std::type_info* recordType;  // the refused record's type
};

// Hands a section's records to the table. A record type R needs a member
// `id` and a filler `CDDObject* fillAttributes(AttributeCalculation&,
// int ctx, CDDObject* item, const R&)` found by argument-dependent lookup or
// declared before use. A record whose id is out of range or already taken is
// not entered but listed in `refused`.
class AttributeTableWriter {
public:
    AttributeTableWriter(AttributeTable& table, std::vector<RefusedRecord>& refused) : table_(table), refused_(refused)
    {
    }

    template <class R>
    void add(const R& record)
    {
        put(record.id, &thunk<R>, &record, &typeid(R));
    }

    template <class R, std::size_t N>
    void addAll(const R (&records)[N])
    {
        for (const R& r : records) add(r);
    }

private:
    void put(DDLong id, AttributeFiller fill, const void* record, const std::type_info* recordType)
    {
        if (id <= 0 || id >= kAttributeTableSize) {
            refused_.push_back({id, RefusedRecord::Reason::IdOutOfRange, recordType});
            return;
        }
        AttributeEntry& entry = table_[static_cast<std::size_t>(id)];
        if (entry) {
            refused_.push_back({id, RefusedRecord::Reason::SecondRecord, recordType});
            return;
        }
        entry = {fill, record, recordType};
    }

    template <class R>
    static CDDObject* thunk(AttributeCalculation& ac, int ctx, CDDObject* item, const void* record)
    {
        return fillAttributes(ac, ctx, item, *static_cast<const R*>(record));
    }

    AttributeTable& table_;
    std::vector<RefusedRecord>& refused_;
};

using SectionRegistrar = void (*)(AttributeTableWriter& writer);
