// Transducer groups 16 and 20 to 24 (sensor data, service values of channels
// 1 to 4, amplifier): read and write commands at an absolute slot and index.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// What each parameter transfers, in transfer order.
const DataItemRow TRD16_SENSSONICEEPROMERROR_items[] = {{item::TRD16_SENSSONICEEPROMERROR}};
const DataItemRow TRD16_SENSSONICPARAZEROPOINT_items[] = {{item::TRD16_SENSSONICPARAZEROPOINT}};
const DataItemRow TRD16_SENSSONICPARASENSORTYPE_items[] = {{item::TRD16_SENSSONICPARASENSORTYPE}};
const DataItemRow TRD16_SENSSONICPARASENSORCABLE_items[] = {{item::TRD16_SENSSONICPARASENSORCABLE}};
const DataItemRow TRD16_SENSSONICPARACALIBRATIONFACTOR_items[] = {{item::TRD16_SENSSONICPARACALIBRATIONFACTOR}};
const DataItemRow TRD16_SENSSONICPARACORRFACTOR_items[] = {{item::TRD16_SENSSONICPARACORRFACTOR}};
const DataItemRow TRD16_SENSSONICNOMINALDIAMETER_items[] = {{item::TRD16_SENSSONICNOMINALDIAMETER}};
const DataItemRow TRD16_SENSSONICZEROPOINTSTAT_items[] = {{item::TRD16_SENSSONICZEROPOINTSTAT}};
const DataItemRow TRD16_SENSSONICPIPESTANDARD_items[] = {{item::TRD16_SENSSONICPIPESTANDARD}};
const DataItemRow TRD16_SENSSONICCABLELENGTH_items[] = {{item::TRD16_SENSSONICCABLELENGTH}};
const DataItemRow TRD20_SERVICEESONICEPROMERROR_items[] = {{item::TRD20_SERVICEESONICEPROMERROR}};
const DataItemRow TRD20_SERVICESONICDELTAT_items[] = {{item::TRD20_SERVICESONICDELTAT}};
const DataItemRow TRD20_SERVICESONICSOUNDVELOCITY_items[] = {{item::TRD20_SERVICESONICSOUNDVELOCITY}};
const DataItemRow TRD20_SERVICESONICFLOWSPEED_items[] = {{item::TRD20_SERVICESONICFLOWSPEED}};
const DataItemRow TRD20_SERVICESONICSIGNALGAIN_items[] = {{item::TRD20_SERVICESONICSIGNALGAIN}};
const DataItemRow TRD21_SERVICESONICDELTAT_items[] = {{item::TRD21_SERVICESONICDELTAT}};
const DataItemRow TRD21_SERVICESONICSOUNDVELOCITY_items[] = {{item::TRD21_SERVICESONICSOUNDVELOCITY}};
const DataItemRow TRD21_SERVICESONICFLOWSPEED_items[] = {{item::TRD21_SERVICESONICFLOWSPEED}};
const DataItemRow TRD21_SERVICESONICSIGNALGAIN_items[] = {{item::TRD21_SERVICESONICSIGNALGAIN}};
const DataItemRow TRD22_SERVICESONICDELTAT_items[] = {{item::TRD22_SERVICESONICDELTAT}};
const DataItemRow TRD22_SERVICESONICSOUNDVELOCITY_items[] = {{item::TRD22_SERVICESONICSOUNDVELOCITY}};
const DataItemRow TRD22_SERVICESONICFLOWSPEED_items[] = {{item::TRD22_SERVICESONICFLOWSPEED}};
const DataItemRow TRD22_SERVICESONICSIGNALGAIN_items[] = {{item::TRD22_SERVICESONICSIGNALGAIN}};
const DataItemRow TRD23_SERVICESONICDELTAT_items[] = {{item::TRD23_SERVICESONICDELTAT}};
const DataItemRow TRD23_SERVICESONICSOUNDVELOCITY_items[] = {{item::TRD23_SERVICESONICSOUNDVELOCITY}};
const DataItemRow TRD23_SERVICESONICFLOWSPEED_items[] = {{item::TRD23_SERVICESONICFLOWSPEED}};
const DataItemRow TRD23_SERVICESONICSIGNALGAIN_items[] = {{item::TRD23_SERVICESONICSIGNALGAIN}};
const DataItemRow TRD24_AMPSONICEEPROMERROR_items[] = {{item::TRD24_AMPSONICEEPROMERROR}};

const CommandRecord read_TRD16_SENSSONICEEPROMERROR{
    .id = item::read_TRD16_SENSSONICEEPROMERROR, .slot = 16, .index = 18, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICEEPROMERROR_items};
const CommandRecord write_TRD16_SENSSONICEEPROMERROR{
    .id = item::write_TRD16_SENSSONICEEPROMERROR, .slot = 16, .index = 18, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICEEPROMERROR_items};
const CommandRecord read_TRD16_SENSSONICPARAZEROPOINT{
    .id = item::read_TRD16_SENSSONICPARAZEROPOINT, .slot = 16, .index = 110, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICPARAZEROPOINT_items};
const CommandRecord write_TRD16_SENSSONICPARAZEROPOINT{
    .id = item::write_TRD16_SENSSONICPARAZEROPOINT, .slot = 16, .index = 110, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICPARAZEROPOINT_items};
const CommandRecord read_TRD16_SENSSONICPARASENSORTYPE{
    .id = item::read_TRD16_SENSSONICPARASENSORTYPE, .slot = 16, .index = 113, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICPARASENSORTYPE_items};
const CommandRecord write_TRD16_SENSSONICPARASENSORTYPE{
    .id = item::write_TRD16_SENSSONICPARASENSORTYPE, .slot = 16, .index = 113, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICPARASENSORTYPE_items};
const CommandRecord read_TRD16_SENSSONICPARASENSORCABLE{
    .id = item::read_TRD16_SENSSONICPARASENSORCABLE, .slot = 16, .index = 115, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICPARASENSORCABLE_items};
const CommandRecord write_TRD16_SENSSONICPARASENSORCABLE{
    .id = item::write_TRD16_SENSSONICPARASENSORCABLE, .slot = 16, .index = 115, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICPARASENSORCABLE_items};
const CommandRecord read_TRD16_SENSSONICPARACALIBRATIONFACTOR{
    .id = item::read_TRD16_SENSSONICPARACALIBRATIONFACTOR, .slot = 16, .index = 121, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICPARACALIBRATIONFACTOR_items};
const CommandRecord write_TRD16_SENSSONICPARACALIBRATIONFACTOR{
    .id = item::write_TRD16_SENSSONICPARACALIBRATIONFACTOR, .slot = 16, .index = 121, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICPARACALIBRATIONFACTOR_items};
const CommandRecord read_TRD16_SENSSONICPARACORRFACTOR{
    .id = item::read_TRD16_SENSSONICPARACORRFACTOR, .slot = 16, .index = 123, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICPARACORRFACTOR_items};
const CommandRecord write_TRD16_SENSSONICPARACORRFACTOR{
    .id = item::write_TRD16_SENSSONICPARACORRFACTOR, .slot = 16, .index = 123, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICPARACORRFACTOR_items};
const CommandRecord read_TRD16_SENSSONICNOMINALDIAMETER{
    .id = item::read_TRD16_SENSSONICNOMINALDIAMETER, .slot = 16, .index = 128, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICNOMINALDIAMETER_items};
const CommandRecord write_TRD16_SENSSONICNOMINALDIAMETER{
    .id = item::write_TRD16_SENSSONICNOMINALDIAMETER, .slot = 16, .index = 128, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICNOMINALDIAMETER_items};
const CommandRecord read_TRD16_SENSSONICZEROPOINTSTAT{
    .id = item::read_TRD16_SENSSONICZEROPOINTSTAT, .slot = 16, .index = 139, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICZEROPOINTSTAT_items};
const CommandRecord write_TRD16_SENSSONICZEROPOINTSTAT{
    .id = item::write_TRD16_SENSSONICZEROPOINTSTAT, .slot = 16, .index = 139, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICZEROPOINTSTAT_items};
const CommandRecord read_TRD16_SENSSONICPIPESTANDARD{
    .id = item::read_TRD16_SENSSONICPIPESTANDARD, .slot = 16, .index = 148, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICPIPESTANDARD_items};
const CommandRecord write_TRD16_SENSSONICPIPESTANDARD{
    .id = item::write_TRD16_SENSSONICPIPESTANDARD, .slot = 16, .index = 148, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICPIPESTANDARD_items};
const CommandRecord read_TRD16_SENSSONICCABLELENGTH{
    .id = item::read_TRD16_SENSSONICCABLELENGTH, .slot = 16, .index = 151, .operation = CommandOperation::Read,
    .items = TRD16_SENSSONICCABLELENGTH_items};
const CommandRecord write_TRD16_SENSSONICCABLELENGTH{
    .id = item::write_TRD16_SENSSONICCABLELENGTH, .slot = 16, .index = 151, .operation = CommandOperation::Write,
    .items = TRD16_SENSSONICCABLELENGTH_items};
const CommandRecord read_TRD20_SERVICEESONICEPROMERROR{
    .id = item::read_TRD20_SERVICEESONICEPROMERROR, .slot = 20, .index = 18, .operation = CommandOperation::Read,
    .items = TRD20_SERVICEESONICEPROMERROR_items};
const CommandRecord write_TRD20_SERVICEESONICEPROMERROR{
    .id = item::write_TRD20_SERVICEESONICEPROMERROR, .slot = 20, .index = 18, .operation = CommandOperation::Write,
    .items = TRD20_SERVICEESONICEPROMERROR_items};
const CommandRecord read_TRD20_SERVICESONICDELTAT{
    .id = item::read_TRD20_SERVICESONICDELTAT, .slot = 20, .index = 110, .operation = CommandOperation::Read,
    .items = TRD20_SERVICESONICDELTAT_items};
const CommandRecord write_TRD20_SERVICESONICDELTAT{
    .id = item::write_TRD20_SERVICESONICDELTAT, .slot = 20, .index = 110, .operation = CommandOperation::Write,
    .items = TRD20_SERVICESONICDELTAT_items};
const CommandRecord read_TRD20_SERVICESONICSOUNDVELOCITY{
    .id = item::read_TRD20_SERVICESONICSOUNDVELOCITY, .slot = 20, .index = 125, .operation = CommandOperation::Read,
    .items = TRD20_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord write_TRD20_SERVICESONICSOUNDVELOCITY{
    .id = item::write_TRD20_SERVICESONICSOUNDVELOCITY, .slot = 20, .index = 125, .operation = CommandOperation::Write,
    .items = TRD20_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord read_TRD20_SERVICESONICFLOWSPEED{
    .id = item::read_TRD20_SERVICESONICFLOWSPEED, .slot = 20, .index = 127, .operation = CommandOperation::Read,
    .items = TRD20_SERVICESONICFLOWSPEED_items};
const CommandRecord write_TRD20_SERVICESONICFLOWSPEED{
    .id = item::write_TRD20_SERVICESONICFLOWSPEED, .slot = 20, .index = 127, .operation = CommandOperation::Write,
    .items = TRD20_SERVICESONICFLOWSPEED_items};
const CommandRecord read_TRD20_SERVICESONICSIGNALGAIN{
    .id = item::read_TRD20_SERVICESONICSIGNALGAIN, .slot = 20, .index = 128, .operation = CommandOperation::Read,
    .items = TRD20_SERVICESONICSIGNALGAIN_items};
const CommandRecord write_TRD20_SERVICESONICSIGNALGAIN{
    .id = item::write_TRD20_SERVICESONICSIGNALGAIN, .slot = 20, .index = 128, .operation = CommandOperation::Write,
    .items = TRD20_SERVICESONICSIGNALGAIN_items};
const CommandRecord read_TRD21_SERVICESONICDELTAT{
    .id = item::read_TRD21_SERVICESONICDELTAT, .slot = 21, .index = 110, .operation = CommandOperation::Read,
    .items = TRD21_SERVICESONICDELTAT_items};
const CommandRecord write_TRD21_SERVICESONICDELTAT{
    .id = item::write_TRD21_SERVICESONICDELTAT, .slot = 21, .index = 110, .operation = CommandOperation::Write,
    .items = TRD21_SERVICESONICDELTAT_items};
const CommandRecord read_TRD21_SERVICESONICSOUNDVELOCITY{
    .id = item::read_TRD21_SERVICESONICSOUNDVELOCITY, .slot = 21, .index = 125, .operation = CommandOperation::Read,
    .items = TRD21_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord write_TRD21_SERVICESONICSOUNDVELOCITY{
    .id = item::write_TRD21_SERVICESONICSOUNDVELOCITY, .slot = 21, .index = 125, .operation = CommandOperation::Write,
    .items = TRD21_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord read_TRD21_SERVICESONICFLOWSPEED{
    .id = item::read_TRD21_SERVICESONICFLOWSPEED, .slot = 21, .index = 127, .operation = CommandOperation::Read,
    .items = TRD21_SERVICESONICFLOWSPEED_items};
const CommandRecord write_TRD21_SERVICESONICFLOWSPEED{
    .id = item::write_TRD21_SERVICESONICFLOWSPEED, .slot = 21, .index = 127, .operation = CommandOperation::Write,
    .items = TRD21_SERVICESONICFLOWSPEED_items};
const CommandRecord read_TRD21_SERVICESONICSIGNALGAIN{
    .id = item::read_TRD21_SERVICESONICSIGNALGAIN, .slot = 21, .index = 128, .operation = CommandOperation::Read,
    .items = TRD21_SERVICESONICSIGNALGAIN_items};
const CommandRecord write_TRD21_SERVICESONICSIGNALGAIN{
    .id = item::write_TRD21_SERVICESONICSIGNALGAIN, .slot = 21, .index = 128, .operation = CommandOperation::Write,
    .items = TRD21_SERVICESONICSIGNALGAIN_items};
const CommandRecord read_TRD22_SERVICESONICDELTAT{
    .id = item::read_TRD22_SERVICESONICDELTAT, .slot = 22, .index = 110, .operation = CommandOperation::Read,
    .items = TRD22_SERVICESONICDELTAT_items};
const CommandRecord write_TRD22_SERVICESONICDELTAT{
    .id = item::write_TRD22_SERVICESONICDELTAT, .slot = 22, .index = 110, .operation = CommandOperation::Write,
    .items = TRD22_SERVICESONICDELTAT_items};
const CommandRecord read_TRD22_SERVICESONICSOUNDVELOCITY{
    .id = item::read_TRD22_SERVICESONICSOUNDVELOCITY, .slot = 22, .index = 125, .operation = CommandOperation::Read,
    .items = TRD22_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord write_TRD22_SERVICESONICSOUNDVELOCITY{
    .id = item::write_TRD22_SERVICESONICSOUNDVELOCITY, .slot = 22, .index = 125, .operation = CommandOperation::Write,
    .items = TRD22_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord read_TRD22_SERVICESONICFLOWSPEED{
    .id = item::read_TRD22_SERVICESONICFLOWSPEED, .slot = 22, .index = 127, .operation = CommandOperation::Read,
    .items = TRD22_SERVICESONICFLOWSPEED_items};
const CommandRecord write_TRD22_SERVICESONICFLOWSPEED{
    .id = item::write_TRD22_SERVICESONICFLOWSPEED, .slot = 22, .index = 127, .operation = CommandOperation::Write,
    .items = TRD22_SERVICESONICFLOWSPEED_items};
const CommandRecord read_TRD22_SERVICESONICSIGNALGAIN{
    .id = item::read_TRD22_SERVICESONICSIGNALGAIN, .slot = 22, .index = 128, .operation = CommandOperation::Read,
    .items = TRD22_SERVICESONICSIGNALGAIN_items};
const CommandRecord write_TRD22_SERVICESONICSIGNALGAIN{
    .id = item::write_TRD22_SERVICESONICSIGNALGAIN, .slot = 22, .index = 128, .operation = CommandOperation::Write,
    .items = TRD22_SERVICESONICSIGNALGAIN_items};
const CommandRecord read_TRD23_SERVICESONICDELTAT{
    .id = item::read_TRD23_SERVICESONICDELTAT, .slot = 23, .index = 110, .operation = CommandOperation::Read,
    .items = TRD23_SERVICESONICDELTAT_items};
const CommandRecord write_TRD23_SERVICESONICDELTAT{
    .id = item::write_TRD23_SERVICESONICDELTAT, .slot = 23, .index = 110, .operation = CommandOperation::Write,
    .items = TRD23_SERVICESONICDELTAT_items};
const CommandRecord read_TRD23_SERVICESONICSOUNDVELOCITY{
    .id = item::read_TRD23_SERVICESONICSOUNDVELOCITY, .slot = 23, .index = 125, .operation = CommandOperation::Read,
    .items = TRD23_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord write_TRD23_SERVICESONICSOUNDVELOCITY{
    .id = item::write_TRD23_SERVICESONICSOUNDVELOCITY, .slot = 23, .index = 125, .operation = CommandOperation::Write,
    .items = TRD23_SERVICESONICSOUNDVELOCITY_items};
const CommandRecord read_TRD23_SERVICESONICFLOWSPEED{
    .id = item::read_TRD23_SERVICESONICFLOWSPEED, .slot = 23, .index = 127, .operation = CommandOperation::Read,
    .items = TRD23_SERVICESONICFLOWSPEED_items};
const CommandRecord write_TRD23_SERVICESONICFLOWSPEED{
    .id = item::write_TRD23_SERVICESONICFLOWSPEED, .slot = 23, .index = 127, .operation = CommandOperation::Write,
    .items = TRD23_SERVICESONICFLOWSPEED_items};
const CommandRecord read_TRD23_SERVICESONICSIGNALGAIN{
    .id = item::read_TRD23_SERVICESONICSIGNALGAIN, .slot = 23, .index = 128, .operation = CommandOperation::Read,
    .items = TRD23_SERVICESONICSIGNALGAIN_items};
const CommandRecord write_TRD23_SERVICESONICSIGNALGAIN{
    .id = item::write_TRD23_SERVICESONICSIGNALGAIN, .slot = 23, .index = 128, .operation = CommandOperation::Write,
    .items = TRD23_SERVICESONICSIGNALGAIN_items};
const CommandRecord read_TRD24_AMPSONICEEPROMERROR{
    .id = item::read_TRD24_AMPSONICEEPROMERROR, .slot = 24, .index = 18, .operation = CommandOperation::Read,
    .items = TRD24_AMPSONICEEPROMERROR_items};
const CommandRecord write_TRD24_AMPSONICEEPROMERROR{
    .id = item::write_TRD24_AMPSONICEEPROMERROR, .slot = 24, .index = 18, .operation = CommandOperation::Write,
    .items = TRD24_AMPSONICEEPROMERROR_items};

}  // namespace

void registerTransducerMfrCommandsGroups16To24(AttributeTableWriter& w)
{
    w.add(read_TRD16_SENSSONICEEPROMERROR);
    w.add(write_TRD16_SENSSONICEEPROMERROR);
    w.add(read_TRD16_SENSSONICPARAZEROPOINT);
    w.add(write_TRD16_SENSSONICPARAZEROPOINT);
    w.add(read_TRD16_SENSSONICPARASENSORTYPE);
    w.add(write_TRD16_SENSSONICPARASENSORTYPE);
    w.add(read_TRD16_SENSSONICPARASENSORCABLE);
    w.add(write_TRD16_SENSSONICPARASENSORCABLE);
    w.add(read_TRD16_SENSSONICPARACALIBRATIONFACTOR);
    w.add(write_TRD16_SENSSONICPARACALIBRATIONFACTOR);
    w.add(read_TRD16_SENSSONICPARACORRFACTOR);
    w.add(write_TRD16_SENSSONICPARACORRFACTOR);
    w.add(read_TRD16_SENSSONICNOMINALDIAMETER);
    w.add(write_TRD16_SENSSONICNOMINALDIAMETER);
    w.add(read_TRD16_SENSSONICZEROPOINTSTAT);
    w.add(write_TRD16_SENSSONICZEROPOINTSTAT);
    w.add(read_TRD16_SENSSONICPIPESTANDARD);
    w.add(write_TRD16_SENSSONICPIPESTANDARD);
    w.add(read_TRD16_SENSSONICCABLELENGTH);
    w.add(write_TRD16_SENSSONICCABLELENGTH);
    w.add(read_TRD20_SERVICEESONICEPROMERROR);
    w.add(write_TRD20_SERVICEESONICEPROMERROR);
    w.add(read_TRD20_SERVICESONICDELTAT);
    w.add(write_TRD20_SERVICESONICDELTAT);
    w.add(read_TRD20_SERVICESONICSOUNDVELOCITY);
    w.add(write_TRD20_SERVICESONICSOUNDVELOCITY);
    w.add(read_TRD20_SERVICESONICFLOWSPEED);
    w.add(write_TRD20_SERVICESONICFLOWSPEED);
    w.add(read_TRD20_SERVICESONICSIGNALGAIN);
    w.add(write_TRD20_SERVICESONICSIGNALGAIN);
    w.add(read_TRD21_SERVICESONICDELTAT);
    w.add(write_TRD21_SERVICESONICDELTAT);
    w.add(read_TRD21_SERVICESONICSOUNDVELOCITY);
    w.add(write_TRD21_SERVICESONICSOUNDVELOCITY);
    w.add(read_TRD21_SERVICESONICFLOWSPEED);
    w.add(write_TRD21_SERVICESONICFLOWSPEED);
    w.add(read_TRD21_SERVICESONICSIGNALGAIN);
    w.add(write_TRD21_SERVICESONICSIGNALGAIN);
    w.add(read_TRD22_SERVICESONICDELTAT);
    w.add(write_TRD22_SERVICESONICDELTAT);
    w.add(read_TRD22_SERVICESONICSOUNDVELOCITY);
    w.add(write_TRD22_SERVICESONICSOUNDVELOCITY);
    w.add(read_TRD22_SERVICESONICFLOWSPEED);
    w.add(write_TRD22_SERVICESONICFLOWSPEED);
    w.add(read_TRD22_SERVICESONICSIGNALGAIN);
    w.add(write_TRD22_SERVICESONICSIGNALGAIN);
    w.add(read_TRD23_SERVICESONICDELTAT);
    w.add(write_TRD23_SERVICESONICDELTAT);
    w.add(read_TRD23_SERVICESONICSOUNDVELOCITY);
    w.add(write_TRD23_SERVICESONICSOUNDVELOCITY);
    w.add(read_TRD23_SERVICESONICFLOWSPEED);
    w.add(write_TRD23_SERVICESONICFLOWSPEED);
    w.add(read_TRD23_SERVICESONICSIGNALGAIN);
    w.add(write_TRD23_SERVICESONICSIGNALGAIN);
    w.add(read_TRD24_AMPSONICEEPROMERROR);
    w.add(write_TRD24_AMPSONICEEPROMERROR);
}
