// Checks every section's items share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_ids.h"
#include "item_json.h"
#include "reference_host.h"
#include "session.h"

// The ids from first to last.
inline std::vector<DDLong> idRange(DDLong first, DDLong last)
{
    std::vector<DDLong> ids;
    for (DDLong i = first; i <= last; ++i) ids.push_back(i);
    return ids;
}

// The ids of catalogue rows.
inline std::vector<DDLong> idsOf(const std::vector<const CatalogueItem*>& rows)
{
    std::vector<DDLong> ids;
    for (const CatalogueItem* row : rows) ids.push_back(row->id);
    return ids;
}

// What a section checks of each of its items beyond the catalogue row: the row
// and the item's attributes as the inspector shows them.
using ItemCheck = std::function<void(const CatalogueItem& row, const Json& answer)>;

// Every item of ids answers as its catalogue row defines it: a record is
// registered under its id; its attributes are available and carry the row's
// name and kind, and a variable's the row's type code and class bits. `more`
// adds the section's own checks per item. The items count per kind as
// expectedKinds says.
inline void expectItemsAnswerAsTheirCatalogueRows(PackageSession& session, const std::vector<DDLong>& ids,
                                                  const std::map<int, int>& expectedKinds, const ItemCheck& more = {})
{
    AttributeCalculation ac;
    ReferenceHost host;
    ac.attachHost(&host);
    std::map<int, int> kinds;
    for (DDLong i : ids) {
        const CatalogueItem* row = catalogue::find(i);
        ASSERT_NE(row, nullptr) << i;
        SCOPED_TRACE(row->name);
        EXPECT_TRUE(ac.attributeTable()[static_cast<std::size_t>(i)]) << "no record";
        std::unique_ptr<CDDObject> item = session.attributes(i);
        ASSERT_NE(item, nullptr);
        const Json j = describeItem(*item);
        EXPECT_EQ(j["name"], row->name);
        EXPECT_EQ(j["kind"], row->kind);
        EXPECT_EQ(j["attributesAvailable"], true);
        ++kinds[row->kind];
        if (row->kind == DD_OBJ_VARIABLE) {
            EXPECT_EQ(j["type"]["code"], row->typeCode);
            Json bits = Json::array();
            for (int b = 0; b < 19; ++b)
                if ((row->classMask >> b) & 1u) bits.push_back(b);
            EXPECT_EQ(j["class"], bits);
        }
        if (more) more(*row, j);
    }
    EXPECT_EQ(kinds, expectedKinds);
    ac.detachHost();
}

// Every item from first to last that carries one, asked twice on the same
// object: the second answer equals the first and keeps no objects alive.
inline void expectRepeatedRequestsKeepNothing(PackageSession& session, DDLong first, DDLong last)
{
    for (DDLong i = first; i <= last; ++i) {
        const CatalogueItem* row = catalogue::find(i);
        if (row == nullptr) continue;
        SCOPED_TRACE(row->name);
        std::unique_ptr<CDDObject> item = session.host().newItemObject(i);
        session.calculation().calculateItemAttributes1(0, item.get());
        const Json answer = describeItem(*item);
        const long long live = ddsupport::liveObjects();
        session.calculation().calculateItemAttributes1(0, item.get());
        EXPECT_EQ(ddsupport::liveObjects(), live);
        EXPECT_EQ(describeItem(*item), answer);
    }
}

// A session on the built package, with the helpers every section's tests use.
class SectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.open(PackageLibrary::defaultPath())) << session.error(); }
    void TearDown() override { ddsupport::journalEnable(false); }

    DDLong id(const std::string& name) const
    {
        const DDLong i = session.resolve(name);
        EXPECT_GE(i, 0) << name;
        return i;
    }
    void set(const std::string& name, int value)
    {
        ASSERT_TRUE(session.host().setValueFromText(name, std::to_string(value))) << name;
    }
    Json show(const std::string& name) { return describeItem(*session.attributes(id(name))); }

    // The calls one attribute request makes, on an object made beforehand.
    std::vector<std::string> journal(const std::string& name)
    {
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        ddsupport::journalEnable(true);
        ddsupport::journalTake();
        session.calculation().calculateItemAttributes1(0, item.get());
        std::vector<std::string> lines = ddsupport::journalTake();
        ddsupport::journalEnable(false);
        return lines;
    }

    PackageSession session;
};
