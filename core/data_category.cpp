#include "data_category.h"

namespace {

constexpr DataCategoryTable makeTable()
{
    DataCategoryTable t{};
    // _VRXGSD_C1_Timeout and the bus-slave parameters and channel set-ups.
    t[2096] = 3;
    for (int id = 2974; id <= 3003; ++id) t[static_cast<std::size_t>(id)] = 3;
    // Local copies and backups of the access codes, the lock-state read-once
    // flag and isOnline.
    for (int id : {2169, 2170, 2171, 2176, 2181, 2933}) t[static_cast<std::size_t>(id)] = 4;
    // TRD9_HMISTATELOCKING_backup and onUpload.
    for (int id : {2180, 2932}) t[static_cast<std::size_t>(id)] = 1;
    return t;
}

constexpr DataCategoryTable kTable = makeTable();

}  // namespace

const DataCategoryTable& dataCategoryTable() { return kTable; }
