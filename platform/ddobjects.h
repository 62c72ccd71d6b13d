// The support library's item object model: definitions, item objects and
// their parts (types, enumerators, transactions, menu entries, members,
// relation sets).
//
// Ownership rules:
//  - put...(value): the receiver stores its own copy; a later put replaces it.
//  - set...(T*): the receiver takes the object and deletes what it held before.
//  - get...(): returns the receiver's own part; the caller does not own it.
//  - Add / Insert (const T&): the container stores its own deep copy, in call order.
// The operations item functions call are recorded in the journal (journal.h);
// the plain readers (label(), enumerators(), ...) are for hosts and tests and
// record nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistent.h"
#include "strpp.h"
#include "variant.h"

// Enumerations of the object model; they pass as the numbers given.
enum enumDDObjectKind : int {
    // Each enumerator has an explicit number, and those numbers are what pass across; numbers
    // missing from the list have no enumerator here.
    DD_OBJ_VARIABLE = 0,
    DD_OBJ_COMMAND = 1,
    DD_OBJ_MENU = 2,
    DD_OBJ_EDIT_DISPLAY = 3,
    DD_OBJ_METHOD = 4,
    DD_OBJ_REFRESH = 5,
    DD_OBJ_UNIT = 6,
    DD_OBJ_WRITE_AS_ONE = 7,
    DD_OBJ_ARRAY = 8,
    DD_OBJ_COLLECTION = 9,
    DD_OBJ_ITEM_ARRAY = 10,
    DD_OBJ_CONNECTION = 11,
    DD_OBJ_BLOCK = 12,
    DD_OBJ_RECORD = 13,
    DD_OBJ_VARIABLE_LIST = 15,
    DD_OBJ_RESPONSE_CODES = 18,
};
using enumDDVariableType = int;             // 0 float, 2 int, 3 unsigned, 4 enum, 5 bit enum, 7 string, 10, 15, 18
using enumDDVariableClassType = int;        // bits 0..18
using enumDDMethodClass = int;              // bits 0..18
using enumDDVariableHandlingType = int;     // 0 write, 1 read
using enumDDAccessType = int;
using enumDDMenuItemQualificationType = int;
using enumDDCommandOperationType = int;     // 2 read, 3 write
using enumDDDataItemType = int;             // 1 variable reference
using enumDDResponseCodeType = int;
using enumDDBlockType = int;                // 0 physical, 1 transducer, 2 function
using enumDDBlockKind = int;

// Number of class bits, 0 through 18; the bit array's size and every range check on class bits use
// it.
constexpr int kClassBits = 19;

// A deep-copying owner, for parts handed over by set...(T*).
template <class T>
class Owned {
public:
    // An empty owner: get() returns null and the bool test is false until reset is given an
    // object.
    Owned() = default;
    // Copying builds a new T from the held one, so two copies never share a part; this is what
    // makes the defaulted copies of the item objects deep.
    Owned(const Owned& o) : p_(o.p_ ? new T(*o.p_) : nullptr) {}
    Owned& operator=(const Owned& o)
    {
        // Self-assignment leaves the held object as it is; otherwise the old object is replaced by
        // a copy of the other's, or cleared when the other is empty.
        if (this != &o) p_.reset(o.p_ ? new T(*o.p_) : nullptr);
        return *this;
    }
    // Moves hand the pointer over and leave the source empty.
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;
    ~Owned() = default;
    // Takes p; deletes the object held before (setting the same object again keeps it).
    void reset(T* p)
    {
        // unique_ptr::reset with its own pointer would delete the object and then keep the deleted
        // pointer; this test avoids that.
        if (p != p_.get()) p_.reset(p);
    }
    T* get() const { return p_.get(); }
    explicit operator bool() const { return static_cast<bool>(p_); }

private:
    std::unique_ptr<T> p_;
};

// Identifies one item by id, name and kind, and is copied by value wherever an item is referred
// to: action lists, references, members, arrays and sets.
class DDSUPPORT_API CDDDefinition : public CDDPersistent {
public:
    CDDDefinition();  // names no item
    CDDDefinition(DDLong id, const CStrPP& name, enumDDObjectKind kind);
    CDDDefinition(const CDDDefinition&) = default;
    CDDDefinition& operator=(const CDDDefinition&) = default;
    ~CDDDefinition() override = default;

    DDLong getID() const { return id_; }
    CStrPP getName() const { return name_; }
    int getKind() const { return kind_; }
    // True only for a default-constructed definition or a copy of one.
    bool isEmpty() const { return empty_; }

private:
    // Values of a definition that names no item: id and kind -1, empty set.
    DDLong id_ = -1;
    CStrPP name_;
    int kind_ = -1;
    bool empty_ = true;
};

// Readable name of a definition for journals and dumps ("<none>" for an empty one).
DDSUPPORT_API std::string describeDefinition(const CDDDefinition& d);

// Base of the item objects: each holds its own copy of its definition and an attributes flag, and
// each concrete subclass implements clone() by copy construction.
class DDSUPPORT_API CDDObject : public CDDPersistent {
public:
    explicit CDDObject(const CDDDefinition& def) : def_(def) {}
    CDDObject(const CDDObject&) = default;
    CDDObject& operator=(const CDDObject&) = default;
    ~CDDObject() override = default;

    // Returns the address of the embedded definition, which is never null here;
    // CDDCommand::putBlock dereferences it without a check.
    virtual const CDDDefinition* getcDefinition() const { return &def_; }
    CDDDefinition* getDefinition() { return &def_; }
    void putAttributesAvailable(bool available);

    bool attributesAvailable() const { return available_; }
    // Returns a new heap copy of the object's own class, owned by the caller, with the parts held
    // in Owned members copied too.
    virtual CDDObject* clone() const = 0;

private:
    CDDDefinition def_;
    // Starts false until putAttributesAvailable is called.
    bool available_ = false;
};

// Class bits of a variable or method.
class DDSUPPORT_API CDDClassBits : public CDDPersistent {
public:
    // An index outside 0 to kClassBits - 1 reads as false.
    bool bit(int i) const { return i >= 0 && i < kClassBits && bits_[static_cast<std::size_t>(i)]; }
    std::vector<int> setBits() const;

protected:
    // Protected, so bits are changed only through the putClassInfo of the two subclasses, which
    // pass their class name for the journal.
    void put(const char* who, int bit, bool on);

private:
    // Value-initialized, so every bit starts false.
    std::array<bool, kClassBits> bits_{};
};

class DDSUPPORT_API CDDVariableClass : public CDDClassBits {
public:
    // Journals as CDDVariableClass::putClassInfo.
    void putClassInfo(enumDDVariableClassType bit, bool on) { put("CDDVariableClass", bit, on); }
};

class DDSUPPORT_API CDDMethodClass : public CDDClassBits {
public:
    void putClassInfo(enumDDMethodClass bit, bool on) { put("CDDMethodClass", bit, on); }
};

class DDSUPPORT_API CDDEnumerator : public CDDPersistent {
public:
    CDDEnumerator();
    void putValue(DDLong value);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);

    DDLong value() const { return value_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    // Value starts at 0; description and help stay empty until put.
    DDLong value_ = 0;
    std::optional<CStrPP> description_, help_;
};

class DDSUPPORT_API CDDEnumeratorSet : public CDDPersistent {
public:
    void Add(const CDDEnumerator& e);
    const std::vector<CDDEnumerator>& items() const { return items_; }

private:
    std::vector<CDDEnumerator> items_;
};

// An entry of a bit enumeration: value() returns the bit number given at construction, and an
// optional method definition can be attached with putMethod.
class DDSUPPORT_API CDDBitEnumerator : public CDDPersistent {
public:
    explicit CDDBitEnumerator(DDLong bit);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putMethod(const CDDDefinition& method);

    DDLong value() const { return bit_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const std::optional<CDDDefinition>& method() const { return method_; }

private:
    DDLong bit_;
    std::optional<CStrPP> description_, help_;
    std::optional<CDDDefinition> method_;
};

class DDSUPPORT_API CDDBitEnumeratorSet : public CDDPersistent {
public:
    void Add(const CDDBitEnumerator& e);
    const std::vector<CDDBitEnumerator>& items() const { return items_; }

private:
    std::vector<CDDBitEnumerator> items_;
};

class DDSUPPORT_API CDDDedicatedValue : public CDDPersistent {
public:
    explicit CDDDedicatedValue(const CDDCommonVariant& value);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);

    const CDDCommonVariant& value() const { return value_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    CDDCommonVariant value_;
    std::optional<CStrPP> description_, help_;
};

class DDSUPPORT_API CDDDedicatedValueSet : public CDDPersistent {
public:
    void Add(const CDDDedicatedValue& v);
    const std::vector<CDDDedicatedValue>& items() const { return items_; }

private:
    std::vector<CDDDedicatedValue> items_;
};

// Type of a variable: the code is fixed at construction, the scalar fields stay empty until put,
// minimum and maximum values are kept per range number, and the three embedded sets are filled
// through the pointers from the get members.
class DDSUPPORT_API CDDType : public CDDPersistent {
public:
    explicit CDDType(enumDDVariableType code);
    // Defaulted copies copy the maps and embedded sets as well.
    CDDType(const CDDType&) = default;
    CDDType& operator=(const CDDType&) = default;

    void putSize(int size);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    void putMaxRangeNo(int n);
    void putMinValues(int range, const CDDCommonVariant& v);
    void putMaxValues(int range, const CDDCommonVariant& v);
    void putMaxEnumIndex(DDLong i);
    void putMaxBitEnumIndex(DDLong i);
    void putDefaultValue(const CDDCommonVariant& v);
    CDDEnumeratorSet* getEnumeratorSet();
    CDDBitEnumeratorSet* getBitEnumeratorSet();
    CDDDedicatedValueSet* getDedicatedValues();

    int code() const { return code_; }
    const std::optional<int>& size() const { return size_; }
    const std::optional<double>& scalingFactor() const { return scaling_; }
    const std::optional<CStrPP>& displayFormat() const { return display_; }
    const std::optional<CStrPP>& editFormat() const { return edit_; }
    const std::optional<int>& maxRangeNo() const { return maxRange_; }
    const std::map<int, CDDCommonVariant>& minValues() const { return min_; }
    const std::map<int, CDDCommonVariant>& maxValues() const { return max_; }
    const std::optional<DDLong>& maxEnumIndex() const { return maxEnum_; }
    const std::optional<DDLong>& maxBitEnumIndex() const { return maxBitEnum_; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return default_; }
    const CDDEnumeratorSet& enumerators() const { return enums_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnums_; }
    const CDDDedicatedValueSet& dedicatedValues() const { return dedicated_; }

private:
    int code_;
    std::optional<int> size_;
    std::optional<double> scaling_;
    std::optional<CStrPP> display_, edit_;
    std::optional<int> maxRange_;
    // Keyed by range number; a range may have a minimum without a maximum or the other way round.
    std::map<int, CDDCommonVariant> min_, max_;
    std::optional<DDLong> maxEnum_, maxBitEnum_;
    std::optional<CDDCommonVariant> default_;
    CDDEnumeratorSet enums_;
    CDDBitEnumeratorSet bitEnums_;
    CDDDedicatedValueSet dedicated_;
};

// An action list (methods run before or after a read, write or edit).
class DDSUPPORT_API CDDDefinitionList : public CDDPersistent {
public:
    // position and count: -1, -1 appends at the end (the only form in use).
    void Add(const CDDDefinition& item, DDLong position, DDLong count);
    // Items in the order they were added; position and count given to Add are not kept.
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    std::vector<CDDDefinition> items_;
};

// A variable item: texts are optional, class bits are embedded, and the type and action lists are
// held in Owned members, so clone() copies them deeply.
class DDSUPPORT_API CDDVariable : public CDDObject {
public:
    explicit CDDVariable(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDVariable(*this); }

    CDDVariableClass* getClass();
    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putConstantUnit(const CStrPP& text);
    void putHandling(enumDDVariableHandlingType entry, bool on);
    // setTypeInfo takes ownership, while getTypeInfo returns the held type for filling, or null
    // before any set.
    void setTypeInfo(CDDType* type);
    CDDType* getTypeInfo();
    void setPostEditActions(CDDDefinitionList* list);
    void setPostReadActions(CDDDefinitionList* list);

    const CDDVariableClass& varClass() const { return class_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const std::optional<CStrPP>& unit() const { return unit_; }
    // read (entry 1) and write (entry 0); empty when never put.
    const std::optional<std::pair<bool, bool>>& handling() const { return handling_; }
    // Const view of the same held type; null until setTypeInfo.
    const CDDType* type() const { return type_.get(); }
    const CDDDefinitionList* postEditActions() const { return postEdit_.get(); }
    const CDDDefinitionList* postReadActions() const { return postRead_.get(); }

private:
    CDDVariableClass class_;
    std::optional<CStrPP> label_, help_, unit_;
    std::optional<std::pair<bool, bool>> handling_;
    Owned<CDDType> type_;
    Owned<CDDDefinitionList> postEdit_, postRead_;
};

// A block item whose kind is always set, since the constructor takes it, while type and number
// stay empty until put.
class DDSUPPORT_API CDDBlock : public CDDObject {
public:
    CDDBlock(const CDDDefinition& def, enumDDBlockKind kind);
    CDDObject* clone() const override { return new CDDBlock(*this); }

    void putType(enumDDBlockType type);
    void putNumber(int number);
    void putBlockKind(enumDDBlockKind kind);

    const std::optional<int>& blockType() const { return type_; }
    const std::optional<int>& number() const { return number_; }
    int blockKind() const { return kind_; }

private:
    std::optional<int> type_, number_;
    int kind_;
};

class DDSUPPORT_API CDDIndex : public CDDPersistent {
public:
    explicit CDDIndex(DDLong index);
    DDLong value() const { return index_; }

private:
    DDLong index_;
};

class DDSUPPORT_API CDDSlot : public CDDPersistent {
public:
    explicit CDDSlot(DDLong slot);
    DDLong value() const { return slot_; }

private:
    DDLong slot_;
};

class DDSUPPORT_API CDDReference : public CDDPersistent {
public:
    void putDefinition(const CDDDefinition& def);
    const std::optional<CDDDefinition>& definition() const { return def_; }

private:
    std::optional<CDDDefinition> def_;
};

// One entry of a request or reply: a kind number (1 means a variable reference), an embedded
// reference and a mask, kind and mask starting at 0.
class DDSUPPORT_API CDDDataItem : public CDDPersistent {
public:
    CDDDataItem();
    void putKind(enumDDDataItemType kind);
    CDDReference* getReference();
    void putMask(DDLong mask);

    int kind() const { return kind_; }
    const CDDReference& reference() const { return ref_; }
    DDLong mask() const { return mask_; }

private:
    int kind_ = 0;
    CDDReference ref_;
    DDLong mask_ = 0;
};

class DDSUPPORT_API CDDDataItemList : public CDDPersistent {
public:
    CDDDataItemList();
    void Add(const CDDDataItem& item, DDLong position, DDLong count);
    const std::vector<CDDDataItem>& items() const { return items_; }

private:
    std::vector<CDDDataItem> items_;
};

class DDSUPPORT_API CDDTransaction : public CDDPersistent {
public:
    // The default number 0 lets a transaction be built without arguments.
    explicit CDDTransaction(int number = 0);
    void setRequest(CDDDataItemList* list);
    void setReply(CDDDataItemList* list);
    CDDDataItemList* getRequest();
    CDDDataItemList* getReply();

    int number() const { return number_; }
    // Null until setRequest or setReply; the transaction owns both lists.
    const CDDDataItemList* request() const { return request_.get(); }
    const CDDDataItemList* reply() const { return reply_.get(); }

private:
    int number_;
    Owned<CDDDataItemList> request_, reply_;
};

class DDSUPPORT_API CDDTransactionSet : public CDDPersistent {
public:
    CDDTransactionSet();
    void Insert(const CDDTransaction& t);
    const std::vector<CDDTransaction>& items() const { return items_; }

private:
    std::vector<CDDTransaction> items_;
};

class DDSUPPORT_API CDDResponseCode : public CDDPersistent {
public:
    explicit CDDResponseCode(int code);
    void putKind(enumDDResponseCodeType kind);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);

    int code() const { return code_; }
    int kind() const { return kind_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    int code_;
    // Kind starts at 0 until putKind.
    int kind_ = 0;
    std::optional<CStrPP> description_, help_;
};

class DDSUPPORT_API CDDResponseCodeSet : public CDDPersistent {
public:
    CDDResponseCodeSet();
    void Add(const CDDResponseCode& code);
    const std::vector<CDDResponseCode>& items() const { return items_; }

private:
    std::vector<CDDResponseCode> items_;
};

class DDSUPPORT_API CDDResponseCodeSpecifier : public CDDPersistent {
public:
    CDDResponseCodeSpecifier();
    void setResponseCodeSet(CDDResponseCodeSet* set);
    CDDResponseCodeSet* getResponseCodeSet();
    // Null until setResponseCodeSet is called.
    const CDDResponseCodeSet* codeSet() const { return set_.get(); }

private:
    Owned<CDDResponseCodeSet> set_;
};

// A command item: putBlock copies the block into block_, while index, slot, transaction set and
// response codes are handed over by pointer and owned from then on.
class DDSUPPORT_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDCommand(*this); }

    void putBlock(const CDDBlock& block);
    void setIndex(CDDIndex* index);
    void setSlot(CDDSlot* slot);
    void putOperation(enumDDCommandOperationType op);
    void setTransactionSet(CDDTransactionSet* set);
    CDDTransactionSet* getTransactionSet();
    void setResponseCodes(CDDResponseCodeSpecifier* codes);
    CDDResponseCodeSpecifier* getResponseCodes();

    const CDDBlock* block() const { return block_.get(); }
    const CDDIndex* index() const { return index_.get(); }
    const CDDSlot* slot() const { return slot_.get(); }
    // Empty until putOperation; 2 stands for read and 3 for write.
    const std::optional<int>& operation() const { return operation_; }
    const CDDTransactionSet* transactions() const { return transactions_.get(); }
    const CDDResponseCodeSpecifier* responseCodes() const { return codes_.get(); }

private:
    Owned<CDDBlock> block_;
    Owned<CDDIndex> index_;
    Owned<CDDSlot> slot_;
    std::optional<int> operation_;
    Owned<CDDTransactionSet> transactions_;
    Owned<CDDResponseCodeSpecifier> codes_;
};

// One entry of a menu: an optional definition copy, optional texts and a map of qualification
// flags.
class DDSUPPORT_API CDDMenuItem : public CDDPersistent {
public:
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& def);
    void putDefinition(const CDDDefinition& def);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putQualification(enumDDMenuItemQualificationType q, bool on);

    const std::optional<CDDDefinition>& definition() const { return def_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }
    // Computed from the map on each call; qualifications put as false are left out.
    std::vector<int> qualifications() const;

private:
    std::optional<CDDDefinition> def_;
    std::optional<CStrPP> description_, help_;
    std::map<int, bool> qualifications_;
};

class DDSUPPORT_API CDDMenuItemList : public CDDPersistent {
public:
    CDDMenuItemList();
    void Add(const CDDMenuItem& item, DDLong position, DDLong count);
    const std::vector<CDDMenuItem>& items() const { return items_; }

private:
    std::vector<CDDMenuItem> items_;
};

// A menu item object: access, label and help are optional, and the item list and four action lists
// are separate Owned parts, each null until set.
class DDSUPPORT_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDMenu(*this); }

    void putAccess(enumDDAccessType access);
    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void setMenuItems(CDDMenuItemList* list);
    CDDMenuItemList* getMenuItems();
    void setPreReadActions(CDDDefinitionList* list);
    void setPostReadActions(CDDDefinitionList* list);
    void setPreWriteActions(CDDDefinitionList* list);
    void setPostWriteActions(CDDDefinitionList* list);

    const std::optional<int>& access() const { return access_; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDMenuItemList* menuItems() const { return items_.get(); }
    const CDDDefinitionList* preReadActions() const { return preRead_.get(); }
    const CDDDefinitionList* postReadActions() const { return postRead_.get(); }
    const CDDDefinitionList* preWriteActions() const { return preWrite_.get(); }
    const CDDDefinitionList* postWriteActions() const { return postWrite_.get(); }

private:
    std::optional<int> access_;
    std::optional<CStrPP> label_, help_;
    Owned<CDDMenuItemList> items_;
    Owned<CDDDefinitionList> preRead_, postRead_, preWrite_, postWrite_;
};

// A method item with embedded class bits; access, label and validity stay empty until put.
class DDSUPPORT_API CDDMethod : public CDDObject {
public:
    explicit CDDMethod(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDMethod(*this); }

    CDDMethodClass* getClass();
    void putAccess(enumDDAccessType access);
    void putLabel(const CStrPP& text);
    void putValidity(bool valid);

    const CDDMethodClass& methodClass() const { return class_; }
    const std::optional<int>& access() const { return access_; }
    const std::optional<CStrPP>& label() const { return label_; }
    // Empty until putValidity, which tells "never set" apart from false.
    const std::optional<bool>& validity() const { return validity_; }

private:
    CDDMethodClass class_;
    std::optional<int> access_;
    std::optional<CStrPP> label_;
    std::optional<bool> validity_;
};

class DDSUPPORT_API CDDMember : public CDDPersistent {
public:
    // The name is fixed at construction and is what CDDMemberSet::getItem matches on.
    explicit CDDMember(CStrPP name);
    void putDefinition(const CDDDefinition& def);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    // These journal the call and return empty text when nothing was put; the optional readers
    // below record nothing and show whether a value was put.
    CStrPP getDescription() const;
    CStrPP getHelp() const;

    const CStrPP& name() const { return name_; }
    const std::optional<CDDDefinition>& definition() const { return def_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    CStrPP name_;
    std::optional<CDDDefinition> def_;
    std::optional<CStrPP> description_, help_;
};

class DDSUPPORT_API CDDMemberSet : public CDDPersistent {
public:
    CDDMemberSet();
    void Add(const CDDMember& member);
    // The member of that name, or null when the set has none.
    CDDMember* getItem(const CStrPP& name);
    const std::vector<CDDMember>& items() const { return items_; }

private:
    std::vector<CDDMember> items_;
};

// A collection item whose members are held in an Owned set, null until setMemberSet.
class DDSUPPORT_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDCollection(*this); }

    void putLabel(const CStrPP& text);
    void setMemberSet(CDDMemberSet* set);
    CDDMemberSet* getMemberSet();

    const std::optional<CStrPP>& label() const { return label_; }
    const CDDMemberSet* memberSet() const { return members_.get(); }

private:
    std::optional<CStrPP> label_;
    Owned<CDDMemberSet> members_;
};

class DDSUPPORT_API CDDVariableDefinitionSet : public CDDPersistent {
public:
    CDDVariableDefinitionSet();
    void Insert(const CDDDefinition& def);
    // Definitions in insertion order, duplicates included.
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    std::vector<CDDDefinition> items_;
};

// A refresh relation with two separate definition sets, reread and changed, each null until set.
class DDSUPPORT_API CDDRefresh : public CDDObject {
public:
    explicit CDDRefresh(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDRefresh(*this); }

    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getReread();
    void setChanged(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getChanged();

    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }
    const CDDVariableDefinitionSet* changed() const { return changed_.get(); }

private:
    Owned<CDDVariableDefinitionSet> reread_, changed_;
};

// A unit relation: the unit variable's definition is a copy, and the reread set is owned and null
// until set.
class DDSUPPORT_API CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDUnit(*this); }

    void putUnit(const CDDDefinition& unitVariable);
    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getReread();

    const std::optional<CDDDefinition>& unit() const { return unit_; }
    const CDDVariableDefinitionSet* reread() const { return reread_.get(); }

private:
    std::optional<CDDDefinition> unit_;
    Owned<CDDVariableDefinitionSet> reread_;
};

// An array item: element definition and element count are optional and stay empty until put.
class DDSUPPORT_API CDDArray : public CDDObject {
public:
    explicit CDDArray(const CDDDefinition& def) : CDDObject(def) {}
    CDDObject* clone() const override { return new CDDArray(*this); }

    void putLabel(const CStrPP& text);
    void putType(const CDDDefinition& element);
    void putNumberOfElements(int count);

    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CDDDefinition>& element() const { return element_; }
    const std::optional<int>& count() const { return count_; }

private:
    std::optional<CStrPP> label_;
    std::optional<CDDDefinition> element_;
    std::optional<int> count_;
};

// Names one transaction of a command (build-time relation hand-over).
class DDSUPPORT_API CDDTransactionRef : public CDDPersistent {
public:
    CDDTransactionRef(int number, const CDDDefinition& command);
    int number() const { return number_; }
    const CDDDefinition& command() const { return command_; }

private:
    int number_;
    CDDDefinition command_;
};

class DDSUPPORT_API CDDDefinitionSet : public CDDPersistent {
public:
    CDDDefinitionSet();
    void Insert(const CDDDefinition& def);
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    std::vector<CDDDefinition> items_;
};

// A method's local variables handed to its method services: name to value.
// It does not own the values.
class DDSUPPORT_API CVBCollection : public CDDPersistent {
public:
    CVBCollection();
    void Add(const CStrPP& name, CDDCommonVariant* value);
    // Name-value pairs in the order added; copying the collection copies the pointers, so copies
    // share the same values.
    const std::vector<std::pair<CStrPP, CDDCommonVariant*>>& items() const { return items_; }

private:
    std::vector<std::pair<CStrPP, CDDCommonVariant*>> items_;
};
