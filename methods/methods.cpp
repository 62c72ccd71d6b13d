// The method table: each method item's id with its entry.
#include "methods.h"

#include "item_ids.h"
#include "method_bodies.h"

namespace {

// Pairs a method item id with the entry the dispatch calls for it.
struct MethodEntry {
    DDLong id;
    MethodBody entry;
};

// Each row holds its own instantiation of methodEntry, so a plain function pointer with the
// MethodBody signature carries into runMethodFrame which statements to run. The table has 28 rows,
// one per body declared in method_bodies.h. A body added there runs only once a row names it.
constexpr MethodEntry kMethods[] = {
    {item::method_phys_factory_reset_params, &methodEntry<runMethod_method_phys_factory_reset_params>},
    {item::method_phys_factory_reset_warm, &methodEntry<runMethod_method_phys_factory_reset_warm>},
    {item::method_phys_factory_reset_address, &methodEntry<runMethod_method_phys_factory_reset_address>},
    {item::method_phys_factory_reset_device_specific, &methodEntry<runMethod_method_phys_factory_reset_device_specific>},
    {item::GetNumericSoftwareRevision, &methodEntry<runMethod_GetNumericSoftwareRevision>},
    {item::method_reread_trans1_CALIBR_FACTOR, &methodEntry<runMethod_method_reread_trans1_CALIBR_FACTOR>},
    {item::method_reread_trans1_NOMINAL_SIZE, &methodEntry<runMethod_method_reread_trans1_NOMINAL_SIZE>},
    {item::set_unit_to_bus_online_post_edit, &methodEntry<runMethod_set_unit_to_bus_online_post_edit>},
    {item::set_unit_to_bus_offline_post_edit, &methodEntry<runMethod_set_unit_to_bus_offline_post_edit>},
    {item::access_method_online, &methodEntry<runMethod_access_method_online>},
    {item::access_method_offline, &methodEntry<runMethod_access_method_offline>},
    {item::access_method2, &methodEntry<runMethod_access_method2>},
    {item::set_isOnline, &methodEntry<runMethod_set_isOnline>},
    {item::backup_TRD9_HMISTATELOCKING, &methodEntry<runMethod_backup_TRD9_HMISTATELOCKING>},
    {item::method_INT2FLOAT_a, &methodEntry<runMethod_method_INT2FLOAT_a>},
    {item::read_SUPERVISIONOPERATIONHOURS, &methodEntry<runMethod_read_SUPERVISIONOPERATIONHOURS>},
    {item::read_SUPERVISIONOPERATIONHOURSSINCERESET, &methodEntry<runMethod_read_SUPERVISIONOPERATIONHOURSSINCERESET>},
    {item::method_INT2FLOAT_b, &methodEntry<runMethod_method_INT2FLOAT_b>},
    {item::actualize_header_status, &methodEntry<runMethod_actualize_header_status>},
    {item::pre_upload, &methodEntry<runMethod_pre_upload>},
    {item::post_upload, &methodEntry<runMethod_post_upload>},
    {item::check_ident_number, &methodEntry<runMethod_check_ident_number>},
    {item::pre_download, &methodEntry<runMethod_pre_download>},
    {item::post_download, &methodEntry<runMethod_post_download>},
    {item::method_change_channel1_offline, &methodEntry<runMethod_method_change_channel1_offline>},
    {item::method_change_channel2_offline, &methodEntry<runMethod_method_change_channel2_offline>},
    {item::method_change_channel3_offline, &methodEntry<runMethod_method_change_channel3_offline>},
    {item::method_change_channel4_offline, &methodEntry<runMethod_method_change_channel4_offline>},
};

}  // namespace

// A linear scan in table order. If an id appears twice, the first row wins. An id in no row,
// including any non-method item, gives null, which the caller has to check before calling.
MethodBody findMethodBody(DDLong id)
{
    for (const MethodEntry& method : kMethods)
        if (method.id == id) return method.entry;
    return nullptr;
}
