// A host of its own that loads the package module and hands it a store that
// fails during build-all: what reaches the host across the module boundary,
// and how a host reports a store failure where no exception may cross it.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "catalogue.h"
#include "journal.h"
#include "package_library.h"
#include "reference_host.h"

namespace {

// The store's addItem fails at call failAt (counted from 1): it throws, or
// (reportByResult) it keeps the item out and the host answers no store at
// every later fetch, until the host clears the failure.
class FailingStoreHost : public ReferenceHost {
public:
    FailingStoreHost() : store(*this) {}
    ItemStore* getItemStore() override { return store.failed ? nullptr : &store; }

    struct Store : ReferenceStore {
        using ReferenceStore::ReferenceStore;
        void addItem(CDDObject* item) override
        {
            if (++calls == failAt) {
                if (!reportByResult) throw std::runtime_error("store full");
                failed = true;
                return;
            }
            ReferenceStore::addItem(item);
        }
        int calls = 0;
        int failAt = 0;
        bool reportByResult = false;
        bool failed = false;
    };
    Store store;
};

struct LoadedPackage {
    LoadedPackage()
    {
        if (!lib.load(PackageLibrary::defaultPath())) return;
        calc.reset(lib.getAttributeCalculation());
    }
    PackageLibrary lib;
    std::unique_ptr<AttributeCalculationInterface> calc;
};

std::size_t itemCount() { return static_cast<std::size_t>(catalogue::itemCount()); }

// The way a host of the 32-bit product reports a store failure: by results.
// The store notes it, the host answers no store at the next fetch, build-all
// returns; called again once the store is sound, it hands everything over.
TEST(ModuleBoundary, AStoreFailureReportedByResultsEndsBuildAllAndTheNextCallHandsEverythingOver)
{
    LoadedPackage package;
    ASSERT_NE(package.calc, nullptr) << package.lib.error();
    FailingStoreHost host;
    host.store.reportByResult = true;
    host.store.failAt = 40;
    package.calc->attachHost(&host);
    package.calc->buildAllItems();
    EXPECT_EQ(host.store.addOrder().size(), 39u);

    host.store.failed = false;
    package.calc->buildAllItems();
    EXPECT_EQ(host.store.addOrder().size(), 39u + itemCount());
    package.calc->detachHost();
}

void buildWithAThrowingStore(AttributeCalculationInterface& calc, FailingStoreHost& host)
{
    host.store.failAt = 40;
    calc.attachHost(&host);
    try {
        calc.buildAllItems();
        ADD_FAILURE() << "build-all returned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "store full");
    }
}

#if defined(_WIN32) && !defined(_WIN64)
// On 32-bit Windows each module unwinds only its own frames: the exception
// the store throws finds no way out through the package's frames, and the
// program ends (std::terminate) before the host's handler is reached.
TEST(ModuleBoundaryDeathTest, AStoreThatThrowsEndsTheProgramOn32BitWindows)
{
    EXPECT_DEATH(
        {
            LoadedPackage package;
            if (package.calc == nullptr) return;  // not loaded: the test fails (no death)
            FailingStoreHost host;
            buildWithAThrowingStore(*package.calc, host);
        },
        "terminate called after throwing an instance of 'std::runtime_error'");
}
#else
// Elsewhere the exception passes through the package to the host, which
// catches it; the next call hands everything over.
TEST(ModuleBoundary, AStoreThatThrowsReachesTheHostAndTheNextCallHandsEverythingOver)
{
    const long long before = ddsupport::liveObjects();
    {
        LoadedPackage package;
        ASSERT_NE(package.calc, nullptr) << package.lib.error();
        FailingStoreHost host;
        buildWithAThrowingStore(*package.calc, host);
        EXPECT_EQ(host.store.addOrder().size(), 39u);

        package.calc->buildAllItems();
        EXPECT_EQ(host.store.addOrder().size(), 39u + itemCount());
        package.calc->detachHost();
    }
    EXPECT_EQ(ddsupport::liveObjects(), before);  // nothing the unwinding passed is left
}
#endif

}  // namespace
