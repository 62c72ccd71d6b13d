// The lock rules: their outcomes over the lock state and the transfer flag,
// and how often each asks the store.
#include <gtest/gtest.h>

#include <string>

#include "attribute_calculation.h"
#include "current_value.h"
#include "journal.h"
#include "owned_object_list.h"
#include "reference_host.h"
#include "shared/lock_rules.h"

namespace {

// Each test gets a fresh host and calculation; SetUp links them both ways before buildAllItems,
// and TearDown switches the journal off in case a test ends while reads() has it on.
class LockRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.setCalculation(&ac);
        ac.attachHost(&host);
        ac.buildAllItems();
    }
    void TearDown() override { ddsupport::journalEnable(false); }

    // Writes the two items the rules test, lock state and onUpload, straight into the host's
    // store.
    void setState(int lockState, int onUpload)
    {
        host.store().setValue(item::TRD9_HMISTATELOCKING, CDDCommonVariant(lockState));
        host.store().setValue(item::onUpload, CDDCommonVariant(onUpload));
    }
    bool holds(const Cond& rule)
    {
        OwnedObjectList list;
        // Each evaluation uses context 0 and its own empty object list.
        return evaluate(ac, 0, list, rule);
    }
    // The store reads one evaluation makes: of the lock state, of onUpload.
    std::pair<int, int> reads(const Cond& rule)
    {
        ddsupport::journalEnable(true);
        // This first take empties the journal, so only the reads of this one evaluation are
        // counted below.
        ddsupport::journalTake();
        holds(rule);
        int lock = 0;
        int upload = 0;
        for (const std::string& line : ddsupport::journalTake()) {
            // Only lines that begin with the getItemValue call count; a line naming both items
            // would raise both counters.
            if (line.find("ItemStore::getItemValue(") != 0) continue;
            if (line.find("TRD9_HMISTATELOCKING") != std::string::npos) ++lock;
            if (line.find("onUpload") != std::string::npos) ++upload;
        }
        ddsupport::journalEnable(false);
        return {lock, upload};
    }

    ReferenceHost host;
    AttributeCalculation ac;
};

TEST_F(LockRules, OutcomesOverLockStateAndTransfer)
{
    struct Row {
        int lockState;
        int onUpload;
        bool lock;
        bool strict;
        bool strictWithLockTest;
    };
    // Row {61955, 1, …} expects all three rules true, while {61955, 0, …} expects only kLockRule
    // true. Lock state 0 gives the same outcomes as 61955.
    const Row rows[] = {
        {61954, 0, false, false, false}, {61954, 1, false, true, false}, {61955, 0, true, false, false},
        {61955, 1, true, true, true},    {61956, 0, true, true, true},   {61957, 0, true, true, true},
        {0, 0, true, false, false},      {0, 1, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.lockState) + " / " + std::to_string(r.onUpload));
        setState(r.lockState, r.onUpload);
        EXPECT_EQ(holds(kLockRule), r.lock);
        EXPECT_EQ(holds(kStrictLockRule), r.strict);
        EXPECT_EQ(holds(kStrictLockRuleWithLockTest), r.strictWithLockTest);
        // kServiceAccess is expected to match kStrictLockRule in every row.
        EXPECT_EQ(holds(kServiceAccess), r.strict);
    }
}

TEST_F(LockRules, EachTestReadsItsValueAnewAndStopsWhenDecided)
{
    // At 61956 the strict rule is decided after one lock-state read and never reads onUpload. At
    // 61954 it reads the lock state twice, then onUpload once.
    setState(61956, 0);
    EXPECT_EQ(reads(kStrictLockRule), std::make_pair(1, 0));
    setState(61954, 0);
    EXPECT_EQ(reads(kStrictLockRule), std::make_pair(2, 1));
    setState(61957, 0);
    EXPECT_EQ(reads(kStrictLockRuleWithLockTest), std::make_pair(2, 0));
    setState(61954, 0);
    EXPECT_EQ(reads(kStrictLockRuleWithLockTest), std::make_pair(2, 1));
}

}  // namespace
