#include <gtest/gtest.h>

#include "owned_object_list.h"

TEST(OwnedObjectList, EmptyListDeletesNothing)
{
    const long long before = ddsupport::liveObjects();
    { OwnedObjectList list; }
    EXPECT_EQ(ddsupport::liveObjects(), before);
}
