// The host-local flags of a transfer (onUpload: an upload or download under
// way; isOnline: the device has been read), and the method items that run
// before and after an upload and a download and after an offline change of an
// analog-input channel.
#include "device_menus/device_menus_section.h"

namespace {

// A host-local flag: no label text, read and write, an integer of one byte
// that starts at 0.
constexpr TypeSpec kFlagType{.code = TypeCode::Signed, .size = 1, .def = intValue(0)};

const VariableRecord onUpload{
    .id = item::onUpload,
    .order = VarOrder::HandlingFirst,
    .classMask = bit(12),
    .type = kFlagType,
    .handling = readWrite()};
const VariableRecord isOnline{
    .id = item::isOnline,
    .order = VarOrder::HandlingFirst,
    .classMask = bit(12),
    .type = kFlagType,
    .handling = readWrite()};

constexpr auto kAfterLabel = MethodItemRecord::AccessAt::AfterLabel;

// The transfer methods (access 0); the download's carry the upload's labels.
const MethodItemRecord pre_upload{
    .id = item::pre_upload, .access = 0, .accessAt = kAfterLabel, .label = "before upload"};
const MethodItemRecord post_upload{
    .id = item::post_upload, .access = 0, .accessAt = kAfterLabel, .label = "after upload"};
const MethodItemRecord check_ident_number{
    .id = item::check_ident_number, .access = 0, .accessAt = kAfterLabel, .label = "check ident number"};
const MethodItemRecord pre_download{
    .id = item::pre_download, .access = 0, .accessAt = kAfterLabel, .label = "before upload"};
const MethodItemRecord post_download{
    .id = item::post_download, .access = 0, .accessAt = kAfterLabel, .label = "after upload"};

// The offline channel changes (access 1).
const MethodItemRecord method_change_channel1_offline{
    .id = item::method_change_channel1_offline, .access = 1, .accessAt = kAfterLabel,
    .label = "offline"};
const MethodItemRecord method_change_channel2_offline{
    .id = item::method_change_channel2_offline, .access = 1, .accessAt = kAfterLabel,
    .label = "offline"};
const MethodItemRecord method_change_channel3_offline{
    .id = item::method_change_channel3_offline, .access = 1, .accessAt = kAfterLabel,
    .label = "offline"};
const MethodItemRecord method_change_channel4_offline{
    .id = item::method_change_channel4_offline, .access = 1, .accessAt = kAfterLabel,
    .label = "offline"};

}  // namespace

void registerTransferStateAndMethods(AttributeTableWriter& w)
{
    w.add(onUpload);
    w.add(isOnline);
    for (const MethodItemRecord* r : {&pre_upload, &post_upload, &check_ident_number, &pre_download, &post_download,
                                      &method_change_channel1_offline, &method_change_channel2_offline,
                                      &method_change_channel3_offline, &method_change_channel4_offline})
        w.add(*r);
}
