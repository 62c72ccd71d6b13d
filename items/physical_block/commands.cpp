// Physical block: the read and write commands of its parameters, each
// addressing the block item with the parameter's relative index.
#include "fillers.h"
#include "physical_block/physical_block_section.h"

namespace {

// The block item every command addresses.
const ItemId kBlock = item::physical_block;

// phys_blk_reserve, phys_blk_object, phys_blk_parent_class, phys_blk_class, phys_blk_dd_reference,
// phys_blk_dd_rev, phys_blk_profile, phys_blk_profile_rev, phys_blk_execution_time, phys_blk_num_parameters,
// phys_blk_index_view_1, phys_blk_num_view_lists
const DataItemRow kPhysBlkItems[] = {{item::phys_blk_reserve}, {item::phys_blk_object}, {item::phys_blk_parent_class}, {item::phys_blk_class}, {item::phys_blk_dd_reference}, {item::phys_blk_dd_rev}, {item::phys_blk_profile}, {item::phys_blk_profile_rev}, {item::phys_blk_execution_time}, {item::phys_blk_num_parameters}, {item::phys_blk_index_view_1}, {item::phys_blk_num_view_lists}};
// Each single-item array is shared by a parameter's read command and, where one exists, its write
// command. Both commands therefore move the same item.
const DataItemRow kPhysStRevItems[] = {{item::phys_st_rev}};
// Used by both read_phys_tag_desc and write_phys_tag_desc at index 2.
const DataItemRow kPhysTagDescItems[] = {{item::phys_tag_desc}};
const DataItemRow kPhysStrategyItems[] = {{item::phys_strategy}};
const DataItemRow kPhysAlertKeyItems[] = {{item::phys_alert_key}};
// Target mode is readable and writable at index 5. The three mode items at index 6 have a read
// command only.
const DataItemRow kPhysTargetModeItems[] = {{item::phys_target_mode}};
// phys_actual_mode, phys_permitted_mode, phys_normal_mode
const DataItemRow kPhysModeItems[] = {{item::phys_actual_mode}, {item::phys_permitted_mode}, {item::phys_normal_mode}};
// phys_current_state_alarm_sum, phys_unacknowledged_state_alarm_sum, phys_unreported_state_alarm_sum,
// phys_disabled_state_alarm_sum
const DataItemRow kPhysAlarmItems[] = {{item::phys_current_state_alarm_sum}, {item::phys_unacknowledged_state_alarm_sum}, {item::phys_unreported_state_alarm_sum}, {item::phys_disabled_state_alarm_sum}};
// Software revision through certification are used only by read commands; none of these parameters
// has a write command.
const DataItemRow kPhysSoftwareRevItems[] = {{item::phys_software_rev}};
const DataItemRow kPhysHardwareRevItems[] = {{item::phys_hardware_rev}};
const DataItemRow kPhysDeviceManIdItems[] = {{item::phys_device_man_id}};
const DataItemRow kPhysDeviceIdItems[] = {{item::phys_device_id}};
const DataItemRow kPhysDeviceSerNumItems[] = {{item::phys_device_ser_num}};
const DataItemRow kPhysDiagnosisItems[] = {{item::phys_diagnosis}};
const DataItemRow kPhysDiagnosisExtensionItems[] = {{item::phys_diagnosis_extension}};
const DataItemRow kPhysDiagnosisMaskItems[] = {{item::phys_diagnosis_mask}};
const DataItemRow kPhysDiagnosisExtensionMaskItems[] = {{item::phys_diagnosis_extension_mask}};
const DataItemRow kPhysDeviceCertificationItems[] = {{item::phys_device_certification}};
// From write locking through ident number, each array backs both a read and a write command at one
// shared index.
const DataItemRow kPhysWriteLockingItems[] = {{item::phys_write_locking}};
const DataItemRow kPhysFactoryResetItems[] = {{item::phys_factory_reset}};
const DataItemRow kPhysDescriptorItems[] = {{item::phys_descriptor}};
const DataItemRow kPhysMessageItems[] = {{item::phys_message}};
const DataItemRow kPhysInstallDateItems[] = {{item::phys_install_date}};
const DataItemRow kPhysLocalOperationEnableItems[] = {{item::phys_local_operation_enable}};
const DataItemRow kPhysIdentNumberItems[] = {{item::phys_ident_number}};
// Hardware write protection closes the list. Like the diagnosis items, it has only a read command.
const DataItemRow kPhysHwWriteProtectionItems[] = {{item::phys_hw_write_protection}};

// Index 0 reads all twelve header items in one command. They are listed in the order the header
// variables are registered, twenty bytes in all by their declared sizes.
const CommandRecord read_phys_blk{
    .id = item::read_phys_blk,
    .block = kBlock,
    .index = 0,
    .operation = CommandOperation::Read,
    .items = kPhysBlkItems};
// Static revision is read at index 1 and has no write twin.
const CommandRecord read_phys_st_rev{
    .id = item::read_phys_st_rev,
    .block = kBlock,
    .index = 1,
    .operation = CommandOperation::Read,
    .items = kPhysStRevItems};
// The tag's read and write share index 2 and kPhysTagDescItems; the two differ only in id and
// operation.
const CommandRecord read_phys_tag_desc{
    .id = item::read_phys_tag_desc,
    .block = kBlock,
    .index = 2,
    .operation = CommandOperation::Read,
    .items = kPhysTagDescItems};
const CommandRecord write_phys_tag_desc{
    .id = item::write_phys_tag_desc,
    .block = kBlock,
    .index = 2,
    .operation = CommandOperation::Write,
    .items = kPhysTagDescItems};
// Strategy follows the same read and write pairing as the tag, at index 3.
const CommandRecord read_phys_strategy{
    .id = item::read_phys_strategy,
    .block = kBlock,
    .index = 3,
    .operation = CommandOperation::Read,
    .items = kPhysStrategyItems};
const CommandRecord write_phys_strategy{
    .id = item::write_phys_strategy,
    .block = kBlock,
    .index = 3,
    .operation = CommandOperation::Write,
    .items = kPhysStrategyItems};
// Alert key is read at index 4; its write command follows with the same index and items.
const CommandRecord read_phys_alert_key{
    .id = item::read_phys_alert_key,
    .block = kBlock,
    .index = 4,
    .operation = CommandOperation::Read,
    .items = kPhysAlertKeyItems};
const CommandRecord write_phys_alert_key{
    .id = item::write_phys_alert_key,
    .block = kBlock,
    .index = 4,
    .operation = CommandOperation::Write,
    .items = kPhysAlertKeyItems};
// Target mode at index 5 is the only mode item with a write command.
const CommandRecord read_phys_target_mode{
    .id = item::read_phys_target_mode,
    .block = kBlock,
    .index = 5,
    .operation = CommandOperation::Read,
    .items = kPhysTargetModeItems};
const CommandRecord write_phys_target_mode{
    .id = item::write_phys_target_mode,
    .block = kBlock,
    .index = 5,
    .operation = CommandOperation::Write,
    .items = kPhysTargetModeItems};
// Index 6 returns the actual, permitted and normal mode in one read. No write command addresses
// this index.
const CommandRecord read_phys_mode{
    .id = item::read_phys_mode,
    .block = kBlock,
    .index = 6,
    .operation = CommandOperation::Read,
    .items = kPhysModeItems};
// Index 7 reads the four alarm-summary items together, read-only.
const CommandRecord read_phys_alarm{
    .id = item::read_phys_alarm,
    .block = kBlock,
    .index = 7,
    .operation = CommandOperation::Read,
    .items = kPhysAlarmItems};
// Indices 8 through 17 are read-only, and each carries exactly one parameter.
const CommandRecord read_phys_software_rev{
    .id = item::read_phys_software_rev,
    .block = kBlock,
    .index = 8,
    .operation = CommandOperation::Read,
    .items = kPhysSoftwareRevItems};
const CommandRecord read_phys_hardware_rev{
    .id = item::read_phys_hardware_rev,
    .block = kBlock,
    .index = 9,
    .operation = CommandOperation::Read,
    .items = kPhysHardwareRevItems};
const CommandRecord read_phys_device_man_id{
    .id = item::read_phys_device_man_id,
    .block = kBlock,
    .index = 10,
    .operation = CommandOperation::Read,
    .items = kPhysDeviceManIdItems};
const CommandRecord read_phys_device_id{
    .id = item::read_phys_device_id,
    .block = kBlock,
    .index = 11,
    .operation = CommandOperation::Read,
    .items = kPhysDeviceIdItems};
const CommandRecord read_phys_device_ser_num{
    .id = item::read_phys_device_ser_num,
    .block = kBlock,
    .index = 12,
    .operation = CommandOperation::Read,
    .items = kPhysDeviceSerNumItems};
const CommandRecord read_phys_diagnosis{
    .id = item::read_phys_diagnosis,
    .block = kBlock,
    .index = 13,
    .operation = CommandOperation::Read,
    .items = kPhysDiagnosisItems};
const CommandRecord read_phys_diagnosis_extension{
    .id = item::read_phys_diagnosis_extension,
    .block = kBlock,
    .index = 14,
    .operation = CommandOperation::Read,
    .items = kPhysDiagnosisExtensionItems};
const CommandRecord read_phys_diagnosis_mask{
    .id = item::read_phys_diagnosis_mask,
    .block = kBlock,
    .index = 15,
    .operation = CommandOperation::Read,
    .items = kPhysDiagnosisMaskItems};
const CommandRecord read_phys_diagnosis_extension_mask{
    .id = item::read_phys_diagnosis_extension_mask,
    .block = kBlock,
    .index = 16,
    .operation = CommandOperation::Read,
    .items = kPhysDiagnosisExtensionMaskItems};
const CommandRecord read_phys_device_certification{
    .id = item::read_phys_device_certification,
    .block = kBlock,
    .index = 17,
    .operation = CommandOperation::Read,
    .items = kPhysDeviceCertificationItems};
// Write locking at index 18 starts a run of read and write pairs that lasts through index 24.
const CommandRecord read_phys_write_locking{
    .id = item::read_phys_write_locking,
    .block = kBlock,
    .index = 18,
    .operation = CommandOperation::Read,
    .items = kPhysWriteLockingItems};
const CommandRecord write_phys_write_locking{
    .id = item::write_phys_write_locking,
    .block = kBlock,
    .index = 18,
    .operation = CommandOperation::Write,
    .items = kPhysWriteLockingItems};
// Factory reset has both a read and a write command at index 19.
const CommandRecord read_phys_factory_reset{
    .id = item::read_phys_factory_reset,
    .block = kBlock,
    .index = 19,
    .operation = CommandOperation::Read,
    .items = kPhysFactoryResetItems};
const CommandRecord write_phys_factory_reset{
    .id = item::write_phys_factory_reset,
    .block = kBlock,
    .index = 19,
    .operation = CommandOperation::Write,
    .items = kPhysFactoryResetItems};
const CommandRecord read_phys_descriptor{
    .id = item::read_phys_descriptor,
    .block = kBlock,
    .index = 20,
    .operation = CommandOperation::Read,
    .items = kPhysDescriptorItems};
const CommandRecord write_phys_descriptor{
    .id = item::write_phys_descriptor,
    .block = kBlock,
    .index = 20,
    .operation = CommandOperation::Write,
    .items = kPhysDescriptorItems};
const CommandRecord read_phys_message{
    .id = item::read_phys_message,
    .block = kBlock,
    .index = 21,
    .operation = CommandOperation::Read,
    .items = kPhysMessageItems};
const CommandRecord write_phys_message{
    .id = item::write_phys_message,
    .block = kBlock,
    .index = 21,
    .operation = CommandOperation::Write,
    .items = kPhysMessageItems};
const CommandRecord read_phys_install_date{
    .id = item::read_phys_install_date,
    .block = kBlock,
    .index = 22,
    .operation = CommandOperation::Read,
    .items = kPhysInstallDateItems};
const CommandRecord write_phys_install_date{
    .id = item::write_phys_install_date,
    .block = kBlock,
    .index = 22,
    .operation = CommandOperation::Write,
    .items = kPhysInstallDateItems};
const CommandRecord read_phys_local_operation_enable{
    .id = item::read_phys_local_operation_enable,
    .block = kBlock,
    .index = 23,
    .operation = CommandOperation::Read,
    .items = kPhysLocalOperationEnableItems};
const CommandRecord write_phys_local_operation_enable{
    .id = item::write_phys_local_operation_enable,
    .block = kBlock,
    .index = 23,
    .operation = CommandOperation::Write,
    .items = kPhysLocalOperationEnableItems};
// Ident number at index 24 is the last parameter in this file with a write command.
const CommandRecord read_phys_ident_number{
    .id = item::read_phys_ident_number,
    .block = kBlock,
    .index = 24,
    .operation = CommandOperation::Read,
    .items = kPhysIdentNumberItems};
const CommandRecord write_phys_ident_number{
    .id = item::write_phys_ident_number,
    .block = kBlock,
    .index = 24,
    .operation = CommandOperation::Write,
    .items = kPhysIdentNumberItems};
// Index 25 is the highest used here. Indices 0 through 25 each have exactly one read command.
const CommandRecord read_phys_hw_write_protection{
    .id = item::read_phys_hw_write_protection,
    .block = kBlock,
    .index = 25,
    .operation = CommandOperation::Read,
    .items = kPhysHwWriteProtectionItems};

}  // namespace

// Adds all thirty-seven commands in index order, each read before its write. Twenty-six of them
// are reads and eleven are writes.
void registerPhysicalBlockCommands(AttributeTableWriter& w)
{
    // The header read comes first, at index 0.
    w.add(read_phys_blk);
    w.add(read_phys_st_rev);
    w.add(read_phys_tag_desc);
    w.add(write_phys_tag_desc);
    w.add(read_phys_strategy);
    w.add(write_phys_strategy);
    w.add(read_phys_alert_key);
    w.add(write_phys_alert_key);
    w.add(read_phys_target_mode);
    w.add(write_phys_target_mode);
    w.add(read_phys_mode);
    w.add(read_phys_alarm);
    w.add(read_phys_software_rev);
    w.add(read_phys_hardware_rev);
    w.add(read_phys_device_man_id);
    w.add(read_phys_device_id);
    w.add(read_phys_device_ser_num);
    w.add(read_phys_diagnosis);
    w.add(read_phys_diagnosis_extension);
    w.add(read_phys_diagnosis_mask);
    w.add(read_phys_diagnosis_extension_mask);
    w.add(read_phys_device_certification);
    // Write locking and the parameters after it each add a read and then a write, except the last.
    w.add(read_phys_write_locking);
    w.add(write_phys_write_locking);
    w.add(read_phys_factory_reset);
    w.add(write_phys_factory_reset);
    w.add(read_phys_descriptor);
    w.add(write_phys_descriptor);
    w.add(read_phys_message);
    w.add(write_phys_message);
    w.add(read_phys_install_date);
    w.add(write_phys_install_date);
    w.add(read_phys_local_operation_enable);
    w.add(write_phys_local_operation_enable);
    w.add(read_phys_ident_number);
    w.add(write_phys_ident_number);
    // The final add is hardware write protection, the only parameter from index 18 on with no
    // write command.
    w.add(read_phys_hw_write_protection);
}
