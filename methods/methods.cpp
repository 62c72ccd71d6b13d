// The method table: each method item's id with its entry.
#include "methods.h"

#include "method_bodies.h"

namespace {

struct MethodEntry {
    DDLong id;
    MethodBody entry;
};

constexpr MethodEntry kMethods[] = {
    {17, &methodEntry<runMethod_method_phys_factory_reset_params>},
    {18, &methodEntry<runMethod_method_phys_factory_reset_warm>},
    {19, &methodEntry<runMethod_method_phys_factory_reset_address>},
    {20, &methodEntry<runMethod_method_phys_factory_reset_device_specific>},
    {35, &methodEntry<runMethod_GetNumericSoftwareRevision>},
    {965, &methodEntry<runMethod_method_reread_trans1_CALIBR_FACTOR>},
    {986, &methodEntry<runMethod_method_reread_trans1_NOMINAL_SIZE>},
    {1164, &methodEntry<runMethod_set_unit_to_bus_online_post_edit>},
    {1166, &methodEntry<runMethod_set_unit_to_bus_offline_post_edit>},
    {2172, &methodEntry<runMethod_access_method_online>},
    {2173, &methodEntry<runMethod_access_method_offline>},
    {2174, &methodEntry<runMethod_access_method2>},
    {2178, &methodEntry<runMethod_set_isOnline>},
    {2179, &methodEntry<runMethod_backup_TRD9_HMISTATELOCKING>},
    {2211, &methodEntry<runMethod_method_INT2FLOAT_a>},
    {2212, &methodEntry<runMethod_read_SUPERVISIONOPERATIONHOURS>},
    {2213, &methodEntry<runMethod_read_SUPERVISIONOPERATIONHOURSSINCERESET>},
    {2223, &methodEntry<runMethod_method_INT2FLOAT_b>},
    {2230, &methodEntry<runMethod_actualize_header_status>},
    {2968, &methodEntry<runMethod_pre_upload>},
    {2969, &methodEntry<runMethod_post_upload>},
    {2971, &methodEntry<runMethod_check_ident_number>},
    {2972, &methodEntry<runMethod_pre_download>},
    {2973, &methodEntry<runMethod_post_download>},
    {3005, &methodEntry<runMethod_method_change_channel1_offline>},
    {3006, &methodEntry<runMethod_method_change_channel2_offline>},
    {3007, &methodEntry<runMethod_method_change_channel3_offline>},
    {3008, &methodEntry<runMethod_method_change_channel4_offline>},
};

}  // namespace

MethodBody findMethodBody(DDLong id)
{
    for (const MethodEntry& method : kMethods)
        if (method.id == id) return method.entry;
    return nullptr;
}
