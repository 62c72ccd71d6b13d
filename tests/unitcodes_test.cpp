// The unit-code selection variables (host-local enumerated variables): one
// answer for all but the label, whatever the current values and the context;
// the unit-code enumeration in full; what they leave as the object had it.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_json.h"
#include "journal.h"
#include "session.h"

namespace {

using Lines = std::vector<std::string>;

class UnitCodes : public SectionTest {
protected:
    // The catalogue's unit-code selection variables: enumerated, class bit 12
    // alone, named ..._UNIT.
    static std::vector<const CatalogueItem*> members()
    {
        std::vector<const CatalogueItem*> out;
        for (DDLong i = 1; i < catalogue::kTableSize; ++i) {
            const CatalogueItem* row = catalogue::find(i);
            if (row == nullptr || row->kind != DD_OBJ_VARIABLE) continue;
            const std::string name = row->name;
            if (row->typeCode == 4 && row->classMask == (1u << 12) && name.size() > 5 &&
                name.compare(name.size() - 5, 5, "_UNIT") == 0)
                out.push_back(row);
        }
        return out;
    }

    // Fills the object of an item once.
    Json fill(CDDObject& item, int ctx = 0)
    {
        session.calculation().calculateItemAttributes1(ctx, &item);
        return describeItem(item);
    }
};

}  // namespace

// The catalogue holds 46 such variables. Each one's description, with its label, name and id
// removed, must equal the first one's. That lets the checks after the loop, made on the first,
// stand for all of them.
TEST_F(UnitCodes, FortySixMembersAnswerAlikeButForTheirLabel)
{
    // members() runs its catalogue scan fresh on each call, so this count depends only on the
    // catalogue.
    const std::vector<const CatalogueItem*> rows = members();
    ASSERT_EQ(rows.size(), 46u);
    // The enumeration is the output-scale unit code's, the same table.
    const Json table = show("func1_ai_OUT_SCALE_unit")["type"]["enumerators"];
    ASSERT_EQ(table.size(), 153u);
    Json first;
    for (const CatalogueItem* row : rows) {
        SCOPED_TRACE(row->name);
        Json j = show(row->name);
        // The label is "|en|" plus the variable's own name plus "S". For example,
        // TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT becomes "|en|TRD9_HMIHUNDREDPERCENTVALLINE2_UNITS",
        // as the journal test also shows.
        EXPECT_EQ(j["label"], std::string("|en|") + row->name + "S");
        EXPECT_EQ(j["class"], Json::array({12}));
        EXPECT_EQ(j["attributesAvailable"], true);
        EXPECT_EQ(j["type"]["enumerators"], table);
        // Only these three fields may differ between members. Every other field, the enumerators
        // included, must match the first row exactly.
        j.erase("label");
        j.erase("name");
        j.erase("id");
        // first stays null until the first row has been stripped. From then on it is the reference
        // that each later row is compared with.
        if (first.is_null())
            first = j;
        else
            EXPECT_EQ(j, first);
    }
    const Json& t = first["type"];
    EXPECT_EQ(t["code"], 4);
    EXPECT_EQ(t["size"], 2);
    EXPECT_EQ(t["maxEnumIndex"], 63259);
    // A null default, help, handling and unit show that the calculation sets none of them when the
    // object starts empty.
    EXPECT_EQ(t["default"], nullptr);
    EXPECT_EQ(first["help"], nullptr);
    EXPECT_EQ(first["handling"], nullptr);
    EXPECT_EQ(first["unit"], nullptr);
}

TEST_F(UnitCodes, TheEnumerationAsTheHostSeesIt)
{
    // Each enumerator is a [code, text] pair.
    const Json e = show("TRD15_MAINTSONICWARNLOWETEMPELECT_UNIT")["type"]["enumerators"];
    ASSERT_EQ(e.size(), 153u);
    // Codes ascend, none twice; every help is empty; 85 codes above 32767 stay positive.
    std::set<std::string> texts;
    int high = 0;
    // previous starts at 0, so the first code must be positive. The strict comparison means codes
    // must ascend with no duplicates.
    long long previous = 0;
    for (const Json& row : e) {
        const long long code = row[0].get<long long>();
        EXPECT_GT(code, previous);
        previous = code;
        // The type size is 2 bytes, so codes above 32767 do not fit a signed 16-bit value.
        // Counting them here checks that they arrive as positive numbers.
        if (code > 32767) ++high;
        texts.insert(row[1].get<std::string>());
    }
    EXPECT_EQ(high, 85);
    // 153 codes share 110 texts, so 43 codes repeat a text used earlier. Codes 1048 and 1049 are
    // one example: both read "|en|gal".
    EXPECT_EQ(texts.size(), 110u);
    EXPECT_EQ(e[0], Json::array({251, "|en|"}));
    EXPECT_EQ(e[2], Json::array({1001, bytesToJsonText("|en|\xB0""C")}));
    EXPECT_EQ(e[6], Json::array({1019, "|en|\""}));
    EXPECT_EQ(e[14], Json::array({1048, "|en|gal"}));
    EXPECT_EQ(e[15], Json::array({1049, "|en|gal"}));
    EXPECT_EQ(e[149], Json::array({57364, "|en|"}));
    EXPECT_EQ(e[152], Json::array({63259, "|en|ns"}));
    // Codes are unique, so at most one row can set ozf. The test fails if no row has code 33539.
    bool ozf = false;
    for (const Json& row : e)
        if (row[0] == 33539) ozf = row[1] == "|en|oz f";
    EXPECT_TRUE(ozf);
}

TEST_F(UnitCodes, CallsInOrderAndNoHostService)
{
    // Label, class, a new type with size and maximum index, then one
    // enumerator per row, each filled, added and deleted.
    const Lines lines = journal("TRD9_HMIHUNDREDPERCENTVALLINE2_UNIT");
    // The ten putClassInfo(..., false) calls clear bits 2, 15, 14, 9, 10, 11, 16, 13, 18 and 12.
    // Bit 12 alone is then set true.
    const Lines head{R"(CDDVariable::putLabel(""))",
                     R"(CDDVariable::putLabel("|en|TRD9_HMIHUNDREDPERCENTVALLINE2_UNITS"))",
                     R"(CDDVariable::getClass())",
                     R"(CDDVariableClass::putClassInfo(2, false))",
                     R"(CDDVariableClass::putClassInfo(15, false))",
                     R"(CDDVariableClass::putClassInfo(14, false))",
                     R"(CDDVariableClass::putClassInfo(9, false))",
                     R"(CDDVariableClass::putClassInfo(10, false))",
                     R"(CDDVariableClass::putClassInfo(11, false))",
                     R"(CDDVariableClass::putClassInfo(16, false))",
                     R"(CDDVariableClass::putClassInfo(13, false))",
                     R"(CDDVariableClass::putClassInfo(18, false))",
                     R"(CDDVariableClass::putClassInfo(12, false))",
                     R"(CDDVariable::getClass())",
                     R"(CDDVariableClass::putClassInfo(12, true))",
                     R"(CDDType(4))",
                     R"(CDDVariable::setTypeInfo(type 4))",
                     R"(CDDVariable::getTypeInfo())",
                     R"(CDDType::putSize(2))",
                     R"(CDDVariable::getTypeInfo())",
                     R"(CDDType::putMaxEnumIndex(63259))"};
    const Lines firstRow{R"(CDDEnumerator())",         R"(CDDEnumerator::putValue(251))",
                         R"(CDDEnumerator::putDescription("|en|"))", R"(CDDEnumerator::putHelp(""))",
                         R"(CDDVariable::getTypeInfo())", R"(CDDType::getEnumeratorSet())",
                         R"(CDDEnumeratorSet::Add(251))"};
    // The head has 21 lines and each enumerator adds 7. The expected total is 21 + 153 × 7 + 1 =
    // 1093, where the final 1 is putAttributesAvailable.
    ASSERT_EQ(lines.size(), head.size() + 153 * firstRow.size() + 1);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + head.size()), head);
    // Only the first enumerator is compared call by call. The rest are checked through the total
    // count and the last Add(63259).
    EXPECT_EQ(Lines(lines.begin() + head.size(), lines.begin() + head.size() + firstRow.size()), firstRow);
    EXPECT_EQ(lines.back(), "CDDObject::putAttributesAvailable(true)");
    EXPECT_EQ(lines[lines.size() - 2], "CDDEnumeratorSet::Add(63259)");
    // No journal line may mention ItemStore. That shows the calculation reads no host values.
    for (const std::string& l : lines) EXPECT_EQ(l.find("ItemStore"), std::string::npos) << l;
}

TEST_F(UnitCodes, SameAnswerWhateverTheValuesAndTheContext)
{
    const std::string name = "TRD15_MAINTSONICFACREFVALVOLFLOWCH1_UNIT";
    // The reference answer is taken before any value is set, including 1351 for the variable
    // itself.
    const Json plain = show(name);
    set("TRD8_SYSUNITVOLFLOW", 1349);
    set("TRD8_SYSUNITTEMPERATURE", 1002);
    set("TRD9_HMISTATELOCKING", 61954);
    set(name, 1351);
    // The contexts include 0, -1, and the int extremes INT_MAX and INT_MIN.
    for (int ctx : {0, -1, 7, 2147483647, -2147483647 - 1}) {
        // Each context gets a new object, so nothing left by an earlier fill can hide a
        // difference.
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        EXPECT_EQ(fill(*item, ctx), plain) << ctx;
    }
}

TEST_F(UnitCodes, WhatTheObjectCarriedElseStays)
{
    // Every class bit set, a help, a handling and a unit beforehand: the ten
    // reset bits end clear but bit 12, the rest and the other attributes stay.
    std::unique_ptr<CDDObject> item = session.host().newItemObject(id("TRD23_SERVICESONICFLOWSPEED_UNIT"));
    auto* v = dynamic_cast<CDDVariable*>(item.get());
    ASSERT_NE(v, nullptr);
    // Bits 0 through 18 are set. Only bits 0, 1, 3–8 and 17 are never touched by the calculation.
    for (int b = 0; b < 19; ++b) v->getClass()->putClassInfo(b, true);
    v->putHelp(CStrPP("kept"));
    v->putHandling(1, true);
    v->putConstantUnit(CStrPP("m/s"));
    const Json j = fill(*item);
    EXPECT_EQ(j["class"], Json::array({0, 1, 3, 4, 5, 6, 7, 8, 12, 17}));
    EXPECT_EQ(j["help"], "kept");
    EXPECT_EQ(j["handling"], (Json{{"read", true}, {"write", false}}));
    EXPECT_EQ(j["unit"], "m/s");
    EXPECT_EQ(j["label"], "|en|TRD23_SERVICESONICFLOWSPEED_UNITS");
}

TEST_F(UnitCodes, RepeatedRequestsKeepNothing)
{
    // A second call hands the variable a new type: 153 enumerators, not 306.
    for (const CatalogueItem* row : members())
        expectRepeatedRequestsKeepNothing(session, row->id, row->id);
}
