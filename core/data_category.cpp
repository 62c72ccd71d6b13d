/*
 * Builds a fixed per-item category table at compile time from a short list of rows. Each row names
 * an item id and its category, and every item not listed keeps category 0. The host reads the
 * finished table through dataCategoryTable.
 */
#include "data_category.h"

#include <iterator>

#include "item_ids.h"

namespace {

struct CategoryRow {
    // The item id; it is used directly as the index into the table.
    DDLong item;
    // The category stored at that id.
    std::uint16_t category;
};

// Every item whose category is not 0, in id order.
constexpr CategoryRow kCategories[] = {
    {item::_VRXGSD_C1_Timeout, 3},
    // Local copies and backups of the access codes, the lock-state backup and
    // read-once flag.
    {item::TRD9_HMIACCESSCODE_online_local, 4},
    {item::TRD9_HMIACCESSCODE_offline_local, 4},
    {item::TRD9_HMIACCESSCODE_backup, 4},
    {item::TRD9_HMIPRIVATECODE_backup, 4},
    {item::TRD9_HMISTATELOCKING_backup, 1},
    {item::TRD9_HMISTATELOCKING_read_once, 4},
    // The transfer and online flags.
    {item::onUpload, 1},
    {item::isOnline, 4},
    // The bus-slave parameters and the channel set-ups.
    {item::_VRXGSD_SIFlag, 3},
    {item::_VRXGSD_SlaveType, 3},
    {item::_VRXGSD_OctetReserved, 3},
    {item::_VRXGSD_AddTab, 3},
    {item::_VRXGSD_SlaveUserData, 3},
    {item::_VRXGSD_ParamFlags, 3},
    {item::_VRXGSD_WatchDogZeit, 3},
    {item::_VRXGSD_minTsdr, 3},
    {item::_VRXGSD_groupIdent, 3},
    {item::_VRXGSD_identNumber, 3},
    {item::_VRXGSD_Modular_Station, 3},
    {item::_VRXGSD_MaxModule, 3},
    {item::_VRXGSD_userPrm, 3},
    {item::_VRXGSD_ChannelSetup01, 3},
    {item::_VRXGSD_ChannelProtectionSlot01, 3},
    {item::_VRXGSD_ChannelSetup02, 3},
    {item::_VRXGSD_ChannelProtectionSlot02, 3},
    {item::_VRXGSD_ChannelSetup03, 3},
    {item::_VRXGSD_ChannelProtectionSlot03, 3},
    {item::_VRXGSD_ChannelSetup04, 3},
    {item::_VRXGSD_ChannelProtectionSlot04, 3},
    {item::_VRXGSD_ChannelSetup05, 3},
    {item::_VRXGSD_ChannelProtectionSlot05, 3},
    {item::_VRXGSD_ChannelSetup06, 3},
    {item::_VRXGSD_ChannelProtectionSlot06, 3},
    {item::_VRXGSD_ChannelSetup07, 3},
    {item::_VRXGSD_ChannelProtectionSlot07, 3},
    {item::_VRXGSD_ChannelSetup08, 3},
    {item::_VRXGSD_ChannelProtectionSlot08, 3},
    {item::_VRXGSD_C2_Timeout, 3},
};
// Fails the build when rows are added or removed without updating the count.
static_assert(std::size(kCategories) == 39);

constexpr DataCategoryTable makeTable()
{
    DataCategoryTable t{};
    // Each row writes its category at its item's slot; a later row with the same id would
    // overwrite an earlier one.
    for (const CategoryRow& row : kCategories) t[static_cast<std::size_t>(row.item)] = row.category;
    return t;
}

// Computed during compilation, so no code runs to build the table.
constexpr DataCategoryTable kTable = makeTable();

}  // namespace

// Every call returns a reference to the same constant table.
const DataCategoryTable& dataCategoryTable() { return kTable; }
