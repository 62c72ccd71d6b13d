// Checks every section's items share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue.h"
#include "item_ids.h"
#include "item_json.h"
#include "session.h"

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
