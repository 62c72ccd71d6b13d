// Checks every section's items share.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "catalogue.h"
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
