// The package's attribute-calculation exports. No exception leaves them.
#include <new>

#include "attribute_calculation.h"
#include "data_category.h"
#include "package_export.h"

extern "C" {

// Returns a new AttributeCalculation as its interface, or null when allocation fails or its
// constructor throws.
DDPACKAGE_EXPORT AttributeCalculationInterface* DDPACKAGE_CALL GetAttributeCalculation()
{
    try {
        return new (std::nothrow) AttributeCalculation;
    } catch (...) {
        return nullptr;
    }
}

// Either out pointer may be null and is then left alone; the count is the table's size narrowed to
// int.
DDPACKAGE_EXPORT void DDPACKAGE_CALL GetAttributeCalcDataCategory(const std::uint16_t** table, int* count)
{
    if (table != nullptr) *table = dataCategoryTable().data();
    if (count != nullptr) *count = static_cast<int>(dataCategoryTable().size());
}

}  // extern "C"
