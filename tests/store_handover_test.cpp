// What build-all hands the item store after the items: every command's request
// and reply sets (its data items, from its record) and every variable's empty
// relation set, in relation order. Commands of sections that are not built yet
// have no record and hand over nothing; the counts are checked for the
// commands that have one, and in full for every run of commands that is
// complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "build_all.h"
#include "records.h"
#include "relation_order.h"
#include "section_checks.h"

namespace {

using Call = ReferenceStore::BuildCall;
using Op = Call::Op;

// The commands with a record, in increasing id.
std::vector<DDLong> recordedCommands()
{
    ReferenceHost host;
    AttributeCalculation ac;
    ac.attachHost(&host);
    std::vector<DDLong> ids;
    for (const CatalogueItem& row : catalogue::commands())
        if (ac.attributeTable()[static_cast<std::size_t>(row.id)].recordAs<CommandRecord>() != nullptr)
            ids.push_back(row.id);
    return ids;
}

bool isRead(DDLong command) { return std::string(catalogue::find(command)->name).rfind("read_", 0) == 0; }

// The catalogue's totals: what a whole build-all hands over.
std::size_t itemCount() { return static_cast<std::size_t>(catalogue::itemCount()); }
std::size_t commandCount() { return catalogue::commands().size(); }
std::size_t variableCount() { return catalogue::variables().size(); }

std::vector<std::string> names(const std::vector<ReferenceStore::Member>& members)
{
    std::vector<std::string> out;
    for (const auto& m : members) out.push_back(m.name);
    return out;
}

std::vector<std::string> itemNames(std::initializer_list<DDLong> ids)
{
    std::vector<std::string> out;
    for (DDLong id : ids) out.push_back(catalogue::find(id)->name);
    return out;
}

class StoreHandOver : public SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        const auto& calls = session.host().store().buildCalls();
        for (const Call& c : calls) {
            if (c.op == Op::SetRequestItems) request[c.item.id] = &c;
            if (c.op == Op::SetReplyItems) reply[c.item.id] = &c;
        }
    }
    const std::vector<Call>& calls() { return session.host().store().buildCalls(); }

    std::map<DDLong, const Call*> request, reply;
};

// ---- the order of the calls ------------------------------------------------------

TEST_F(StoreHandOver, ItemsThenEveryRecordedCommandsSetsThenTheRelationSets)
{
    const std::vector<DDLong> recorded = recordedCommands();
    const auto& all = calls();
    const std::size_t items = itemCount();
    ASSERT_EQ(all.size(), items + 2 * recorded.size() + variableCount());

    for (std::size_t k = 0; k < items; ++k) ASSERT_EQ(all[k].op, Op::AddItem) << k;
    // Each recorded command in increasing id: its request set, then its reply
    // set, both on transaction 0.
    for (std::size_t k = 0; k < recorded.size(); ++k) {
        const Call& req = all[items + 2 * k];
        const Call& rep = all[items + 2 * k + 1];
        SCOPED_TRACE(catalogue::find(recorded[k])->name);
        ASSERT_EQ(req.op, Op::SetRequestItems);
        ASSERT_EQ(rep.op, Op::SetReplyItems);
        EXPECT_EQ(req.item.id, recorded[k]);
        EXPECT_EQ(rep.item.id, recorded[k]);
        EXPECT_EQ(req.item.name, catalogue::find(recorded[k])->name);
        EXPECT_EQ(req.number, 0);
        EXPECT_EQ(rep.number, 0);
    }
    // Then one empty relation set per variable, in relation order.
    const auto order = catalogue::variableRelationOrder();
    ASSERT_EQ(order.size(), variableCount());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Call& c = all[items + 2 * recorded.size() + k];
        ASSERT_EQ(c.op, Op::SetVariableRelations) << k;
        EXPECT_EQ(c.item.id, order[k]) << "position " << k + 1;
        EXPECT_EQ(c.item.name, catalogue::find(order[k])->name);
        EXPECT_TRUE(c.items.empty());
    }

    // Every command that answers an attribute request is recorded, so none
    // that exists is left out.
    std::set<DDLong> answering;
    for (const CatalogueItem& row : catalogue::commands())
        if (session.host().newItemObject(row.id) && show(row.name)["attributesAvailable"] == true) answering.insert(row.id);
    EXPECT_EQ(answering, std::set<DDLong>(recorded.begin(), recorded.end()));
}

TEST_F(StoreHandOver, EachCommandsSetsAreTheDataItemsOfItsOwnTransaction)
{
    const std::vector<DDLong> recorded = recordedCommands();
    int reads = 0, writes = 0, single = 0, largest = 0;
    for (DDLong id : recorded) {
        const std::string name = catalogue::find(id)->name;
        SCOPED_TRACE(name);
        ASSERT_TRUE(request.count(id) && reply.count(id));
        const Json t = show(name)["transactions"][0];
        std::vector<std::string> fromRequest, fromReply;
        for (const auto& d : t["request"]) fromRequest.push_back(d[0]);
        for (const auto& d : t["reply"]) fromReply.push_back(d[0]);
        EXPECT_EQ(names(request[id]->items), fromRequest);
        EXPECT_EQ(names(reply[id]->items), fromReply);

        // A read command's items in its reply set, a write command's in its
        // request set; 1 to 12 items, none twice; the other set empty.
        const auto& carrying = isRead(id) ? reply[id]->items : request[id]->items;
        const auto& empty = isRead(id) ? request[id]->items : reply[id]->items;
        (isRead(id) ? reads : writes)++;
        EXPECT_TRUE(empty.empty());
        EXPECT_GE(carrying.size(), 1u);
        EXPECT_LE(carrying.size(), 12u);
        std::set<DDLong> distinct;
        for (const auto& m : carrying) {
            EXPECT_TRUE(distinct.insert(m.id).second) << m.name << " twice";
            const int kind = catalogue::kindOf(m.id);
            EXPECT_TRUE(kind == DD_OBJ_VARIABLE || m.id == item::TRD13_SUPERVISIONSTATECONTROLBUFFER) << m.name;
        }
        if (carrying.size() == 1) ++single;
        largest = std::max(largest, static_cast<int>(carrying.size()));
    }
    EXPECT_EQ(reads + writes, static_cast<int>(recorded.size()));
    // The whole device description: 638 read and 556 write commands, 926 of
    // them with one item.
    if (recorded.size() == commandCount()) {
        EXPECT_EQ(reads, 638);
        EXPECT_EQ(writes, 556);
        EXPECT_EQ(single, 926);
        EXPECT_EQ(largest, 12);
    }
}

// ---- the counts of each run of commands -----------------------------------------

TEST_F(StoreHandOver, CountsOfEveryCompleteRunOfCommands)
{
    struct Run {
        const char* what;
        DDLong first, last;
        int commands, reads, writes;
        int items;    // -1: not counted
        int largest;  // -1: not counted
    };
    const Run runs[] = {
        // the sections of the walk up to read_AI3_ST_REV and that walk as a whole
        {"identification and physical block", item::read__VRX__phys_device_man_id, item::read_phys_hw_write_protection,
         41, 30, 11, 63, 12},
        {"analog-input block 1", item::read_func1_ai_blk, item::write_func1_ai_OUT_UNIT_TEXT, 48, 28, 20, 104, 12},
        {"analog-input blocks 1 and 2", item::read_func1_ai_blk, item::write_func2_ai_OUT_UNIT_TEXT, 96, 56, 40, 208, 12},
        {"analog-input blocks 3 and 4", item::read_func3_ai_blk, item::write_func4_ai_OUT_UNIT_TEXT, 96, 56, 40, 208, 12},
        {"totalizer blocks", item::read_func1_tot_blk, item::write_func2_tot_overflow, 88, 52, 36, -1, 12},
        {"transducer block", item::read_trans1_blk, item::write_trans1_SAMPLING_FREQ_UNITS, 74, 43, 31, 104, 12},
        {"", item::read__VRX__phys_device_man_id, item::read_AI3_ST_REV, 594, 337, 257, 1184, 12},
        // runs of consecutive commands, each with its own counts
        {"", item::read__VRX__phys_device_man_id, item::write_func2_ai_target_mode, 99, 64, 35, -1, 12},
        {"", item::read_func2_ai_mode, item::read_func4_ai_batch, 99, 59, 40, -1, 12},
        {"", item::write_func4_ai_batch, item::write_func2_tot_CHANNEL, 99, 57, 42, -1, 12},
        {"", item::read_func2_tot_SET_TOT, item::read_PHY1_BLOCK_OBJECT, 99, 58, 41, -1, 12},
        {"", item::write_PHY1_BLOCK_OBJECT, item::write_AI1_ALARM_SUM, 99, 49, 50, -1, 12},
        {"", item::read_AI1_BATCH, item::read_AI3_ST_REV, 99, 50, 49, -1, 12},
        {"", item::write_AI3_ST_REV, item::write_AI4_HI_HI_ALM, 99, 49, 50, 223, 12},
        {"", item::read_AI4_HI_ALM, item::read_TOT2_LO_LIM, 99, 50, 49, 245, 12},
        {"", item::write_TOT2_LO_LIM, item::read_TRD8_SYSUNITVOL, 99, 51, 48, -1, 12},
        {"", item::write_TRD8_SYSUNITVOL, item::write_TRD14_VERSIONINFOINPOUTPTYPE, 97, 48, 49, 97, 1},
        {"", item::read_TRD14_VERSIONINFOINPOUTPHWREV, item::read_TRD15_MAINTSONICACTVALSIGSTRCH1, 97, 49, 48, -1, 10},
        {"", item::write_TRD15_MAINTSONICACTVALSIGSTRCH1, item::write_TRD24_AMPSONICEEPROMERROR, 99, 49, 50, -1, 10},
        {"", item::read_TRD13_SUPERVISIONASSIGNDIAGCODE, item::write_TRD14_VERSIONINFOINPOUTPPRODID, 10, 5, 5, 10, 1},
    };
    const std::vector<DDLong> recorded = recordedCommands();
    int complete = 0;
    for (const Run& r : runs) {
        SCOPED_TRACE(std::string(r.what) + " " + catalogue::find(r.first)->name + " to " + catalogue::find(r.last)->name);
        int inCatalogue = 0, handed = 0, reads = 0, writes = 0, items = 0, largest = 0;
        for (const CatalogueItem& row : catalogue::commands()) {
            if (row.id < r.first || row.id > r.last) continue;
            ++inCatalogue;
            if (!request.count(row.id)) continue;
            ++handed;
            const auto& carrying = isRead(row.id) ? reply[row.id]->items : request[row.id]->items;
            (isRead(row.id) ? reads : writes)++;
            items += static_cast<int>(carrying.size());
            largest = std::max(largest, static_cast<int>(carrying.size()));
        }
        EXPECT_EQ(inCatalogue, r.commands);
        EXPECT_EQ(handed, std::count_if(recorded.begin(), recorded.end(),
                                        [&](DDLong id) { return id >= r.first && id <= r.last; }));
        if (handed < r.commands) continue;  // a section of the run is not built yet
        ++complete;
        EXPECT_EQ(reads, r.reads);
        EXPECT_EQ(writes, r.writes);
        if (r.items >= 0) {
            EXPECT_EQ(items, r.items);
        }
        if (r.largest >= 0) {
            EXPECT_EQ(largest, r.largest);
        }
    }
    // The physical block, analog-input block 1 and the transducer block are built.
    EXPECT_GE(complete, 3);
}

// ---- a few commands of each section ------------------------------------------------

TEST_F(StoreHandOver, SetsOfSampleCommands)
{
    enum Set { kRequest, kReply };
    struct Sample {
        DDLong command;
        Set set;
        std::vector<std::string> items;
    };
    const Sample samples[] = {
        // identification and physical block
        {item::read__VRX__phys_device_man_id, kReply, itemNames({item::__VRX__phys_device_man_id})},
        {item::read__VRX__software_rev, kReply, itemNames({item::__VRX__phys_software_rev})},
        {item::read_phys_software_rev_numeric, kReply,
         itemNames({item::phys_software_rev_000, item::phys_software_rev_001, item::phys_software_rev_002,
                item::phys_software_rev_003, item::phys_software_rev_004, item::phys_software_rev_005,
                item::phys_software_rev_rest})},
        {item::read_phys_alarm, kReply,
         itemNames({item::phys_current_state_alarm_sum, item::phys_unacknowledged_state_alarm_sum,
                item::phys_unreported_state_alarm_sum, item::phys_disabled_state_alarm_sum})},
        {item::read_phys_diagnosis_extension, kReply, itemNames({item::phys_diagnosis_extension})},
        {item::read_phys_diagnosis_mask, kReply, itemNames({item::phys_diagnosis_mask})},
        {item::write_phys_tag_desc, kRequest, itemNames({item::phys_tag_desc})},
        // analog-input blocks 1 to 4
        {item::read_func1_ai_blk, kReply,
         itemNames({item::func1_ai_blk_reserve, item::func1_ai_blk_object, item::func1_ai_blk_parent_class,
                item::func1_ai_blk_class, item::func1_ai_blk_dd_reference, item::func1_ai_blk_dd_rev,
                item::func1_ai_blk_profile, item::func1_ai_blk_profile_rev, item::func1_ai_blk_execution_time,
                item::func1_ai_blk_num_parameters, item::func1_ai_blk_index_view_1, item::func1_ai_blk_num_view_lists})},
        {item::read_func1_ai_alarm, kReply,
         itemNames({item::func1_ai_current_state_alarm_sum, item::func1_ai_unacknowledged_state_alarm_sum,
                item::func1_ai_unreported_state_alarm_sum, item::func1_ai_disabled_state_alarm_sum})},
        {item::read_func1_ai_SIMULATE, kReply,
         itemNames({item::func1_ai_SIMULATE_status_quality, item::func1_ai_SIMULATE_status_limit,
                item::func1_ai_SIMULATE_value, item::func1_ai_SIMULATE_simulation_enabled})},
        {item::write_func1_ai_pv, kRequest,
         itemNames({item::func1_ai_PV_SCALE_UPPER_RANGE_VALUE, item::func1_ai_PV_SCALE_LOWER_RANGE_VALUE})},
        {item::write_func2_ai_target_mode, kRequest, itemNames({item::func2_ai_target_mode})},
        {item::read_func2_ai_alarm, kReply,
         itemNames({item::func2_ai_current_state_alarm_sum, item::func2_ai_unacknowledged_state_alarm_sum,
                item::func2_ai_unreported_state_alarm_sum, item::func2_ai_disabled_state_alarm_sum})},
        {item::read_func3_ai_OUT, kReply,
         itemNames({item::func3_ai_OUT, item::func3_ai_OUT_STATUS_QUALITY, item::func3_ai_OUT_STATUS_LIMIT})},
        {item::write_func4_ai_OUT_UNIT_TEXT, kRequest, itemNames({item::func4_ai_OUT_UNIT_TEXT})},
        // totalizer blocks
        {item::read_func1_tot_TOTAL, kReply,
         itemNames({item::func1_tot_TOTAL, item::func1_tot_TOTAL_STATUS_QUALITY, item::func1_tot_TOTAL_STATUS_LIMIT})},
        {item::read_func1_tot_alarm, kReply,
         itemNames({item::func1_tot_current_state_alarm_sum, item::func1_tot_unacknowledged_state_alarm_sum,
                item::func1_tot_unreported_state_alarm_sum, item::func1_tot_disabled_state_alarm_sum})},
        {item::write_func2_tot_TOTAL, kRequest,
         itemNames({item::func2_tot_TOTAL, item::func2_tot_TOTAL_STATUS_QUALITY, item::func2_tot_TOTAL_STATUS_LIMIT})},
        {item::write_func2_tot_overflow, kRequest, itemNames({item::func2_tot_overflow})},
        // transducer block
        {item::read_trans1_blk, kReply,
         itemNames({item::trans1_blk_reserve, item::trans1_blk_object, item::trans1_blk_parent_class, item::trans1_blk_class,
                item::trans1_blk_dd_reference, item::trans1_blk_dd_rev, item::trans1_blk_profile,
                item::trans1_blk_profile_rev, item::trans1_blk_execution_time, item::trans1_blk_num_parameters,
                item::trans1_blk_index_view_1, item::trans1_blk_num_view_lists})},
        {item::read_trans1_VOLUME_FLOW, kReply,
         itemNames({item::trans1_VOLUME_FLOW, item::trans1_VOLUME_FLOW_STATUS_QUALITY, item::trans1_VOLUME_FLOW_STATUS_LIMIT})},
        {item::write_trans1_SAMPLING_FREQ_UNITS, kRequest, itemNames({item::trans1_SAMPLING_FREQ_UNITS})},
        // physical-block and analog-input views
        {item::read_PHY1_MODE_BLK, kReply,
         itemNames({item::PHY1_MODE_BLKActual, item::PHY1_MODE_BLKPermitted, item::PHY1_MODE_BLKNormal})},
        {item::write_PHY1_ST_REV, kRequest, itemNames({item::PHY1_ST_REV})},
        {item::read_AI1_OUT, kReply, itemNames({item::AI1_OUTValue, item::AI1_OUTStatusQuality, item::AI1_OUTStatusLimit})},
        {item::read_AI1_SIMULATE, kReply,
         itemNames({item::AI1_SIMULATESimulateStatusQuality, item::AI1_SIMULATESimulateStatusLimit,
                item::AI1_SIMULATESimulateValue, item::AI1_SIMULATESimulateEnabled})},
        {item::write_AI2_OUT_SCALE, kRequest,
         itemNames({item::AI2_OUT_SCALEEU100, item::AI2_OUT_SCALEEU0, item::AI2_OUT_SCALEUnitsIndex,
                item::AI2_OUT_SCALEDecimalpoint})},
        {item::read_AI3_ST_REV, kReply, itemNames({item::AI3_ST_REV})},
        {item::write_AI3_ST_REV, kRequest, itemNames({item::AI3_ST_REV})},
        {item::read_AI3_OUT, kReply, itemNames({item::AI3_OUTValue, item::AI3_OUTStatusQuality, item::AI3_OUTStatusLimit})},
        {item::write_AI4_HI_HI_ALM, kRequest,
         itemNames({item::AI4_HI_HI_ALMUnacknowledge, item::AI4_HI_HI_ALMAlarmState, item::AI4_HI_HI_ALMTimeStamp,
                item::AI4_HI_HI_ALMSubcode, item::AI4_HI_HI_ALMValue})},
        // totalizer views, diagnosis bytes, transducer groups
        {item::read_TOT1_TOTAL, kReply,
         itemNames({item::TOT1_TOTALValue, item::TOT1_TOTALStatusQuality, item::TOT1_TOTALStatusLimit})},
        {item::read_TOT2_LO_LIM, kReply, itemNames({item::TOT2_LO_LIM})},
        {item::read_DIAG_STD1, kReply, itemNames({item::DIAG_STD1, item::DIAG_STD2})},
        {item::read_DIAG_EXT1, kReply,
         itemNames({item::DIAG_EXT1, item::DIAG_EXT2, item::DIAG_EXT3, item::DIAG_EXT4, item::DIAG_EXT5, item::DIAG_EXT6})},
        {item::write_TRD1_VOLUME_FLOW, kRequest,
         itemNames({item::TRD1_VOLUME_FLOWValue, item::TRD1_VOLUME_FLOWStatusQuality, item::TRD1_VOLUME_FLOWStatusLimit})},
        {item::read_TRD8_SYSUNITVOL, kReply, itemNames({item::TRD8_SYSUNITVOL})},
        {item::write_TRD8_SYSUNITVOL, kRequest, itemNames({item::TRD8_SYSUNITVOL})},
        // the state-control buffer commands carry the value array itself
        {item::read_TRD13_SUPERVISIONSTATECONTROLBUFFER, kReply, itemNames({item::TRD13_SUPERVISIONSTATECONTROLBUFFER})},
        {item::write_TRD13_SUPERVISIONSTATECONTROLBUFFER, kRequest, itemNames({item::TRD13_SUPERVISIONSTATECONTROLBUFFER})},
        {item::read_TRD15_MAINTSONICACTTEMPELECT, kReply, itemNames({item::TRD15_MAINTSONICACTTEMPELECT})},
        {item::read_TRD15_MAINTSONICHISTORYSYM, kReply,
         itemNames({item::TRD15_MAINTSONICHISTORYSYM_HIST0, item::TRD15_MAINTSONICHISTORYSYM_HIST1,
                item::TRD15_MAINTSONICHISTORYSYM_HIST2, item::TRD15_MAINTSONICHISTORYSYM_HIST3,
                item::TRD15_MAINTSONICHISTORYSYM_HIST4, item::TRD15_MAINTSONICHISTORYSYM_HIST5,
                item::TRD15_MAINTSONICHISTORYSYM_HIST6, item::TRD15_MAINTSONICHISTORYSYM_HIST7,
                item::TRD15_MAINTSONICHISTORYSYM_HIST8, item::TRD15_MAINTSONICHISTORYSYM_HIST9})},
        {item::write_TRD20_SERVICEESONICEPROMERROR, kRequest, itemNames({item::TRD20_SERVICEESONICEPROMERROR})},
        {item::write_TRD24_AMPSONICEEPROMERROR, kRequest, itemNames({item::TRD24_AMPSONICEEPROMERROR})},
        {item::read_TRD13_SUPERVISIONASSIGNDIAGCODE, kReply, itemNames({item::TRD13_SUPERVISIONASSIGNDIAGCODE})},
        {item::write_TRD14_VERSIONINFOINPOUTPPRODID, kRequest, itemNames({item::TRD14_VERSIONINFOINPOUTPPRODID})},
    };
    int checked = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(catalogue::find(s.command)->name);
        if (!request.count(s.command)) continue;  // its section is not built yet
        ++checked;
        const Call& carrying = *(s.set == kReply ? reply : request)[s.command];
        const Call& empty = *(s.set == kReply ? request : reply)[s.command];
        EXPECT_EQ(names(carrying.items), s.items);
        EXPECT_TRUE(empty.items.empty());
    }
    EXPECT_GE(checked, 15);  // the sections built so far
}

// ---- the relation order --------------------------------------------------------------

TEST(VariableRelationOrder, EveryVariableOnceAtThePositionsNamed)
{
    const auto order = catalogue::variableRelationOrder();
    ASSERT_EQ(order.size(), variableCount());
    std::set<DDLong> seen;
    for (DDLong id : order) {
        EXPECT_EQ(catalogue::kindOf(id), DD_OBJ_VARIABLE) << id;
        EXPECT_TRUE(seen.insert(id).second) << catalogue::find(id)->name << " twice";
    }
    EXPECT_EQ(seen.size(), catalogue::variables().size());

    struct At {
        std::size_t position;  // from 1
        DDLong variable;
    };
    // Pinned: a variable placed in the relation order moves every variable
    // after it one position on.
    const At named[] = {
        {1, item::phys_ident_number},
        {16, item::__VRX__phys_device_man_id},
        {25, item::__VRX__ident_number},
        {60, item::phys_local_operation_enable},
        {61, item::func1_ai_validity},
        {133, item::func1_ai_OUT_UNIT_TEXT},
        {134, item::TRD9_HMISTATELOCKING},
        {135, item::func2_ai_validity},
        {379, item::PHY1_IDENT_NUMBER_SELECTOR},
        {388, item::TOT1_CHANNEL},
        {420, item::TOT1_UNIT_TOT},
        {421, item::TOT1_MODE_TOT},
        {455, item::TOT2_CHANNEL},
        {487, item::TOT2_UNIT_TOT},
        {488, item::TOT2_MODE_TOT},
        {489, item::trans1_blk_object},
        {568, item::TRD8_SYSUNITVOLFLOW},
        {569, item::PHY1_BLOCK_OBJECTReserved},
        {595, item::onUpload},
        {628, item::PHY1_PHY_STATELOCKING},
        {629, item::AI1_BLOCK_OBJECTReserved},
        {916, item::AI4_OUT_UNIT_TEXT},
        {917, item::TOT1_BLOCK_OBJECTReserved},
        {998, item::TOT2_ALARM_SUMUnreported},
        {999, item::TOT2_ALARM_SUMDisabled},
        {1034, item::TOT2_LO_LO_ALMValue},
        {1035, item::TRD1_BLOCK_OBJECTReserved},
        {1098, item::TRD1_TRD_ELECTRONIC_TEMPERATURE_UNIT},
        {1099, item::TRD7_MEASVAREEPROMERROR},
        {1120, item::isOnline},
        {1154, item::TRD16_SENSSONICEEPROMERROR},
        {1155, item::TRD24_AMPSONICEEPROMERROR},
        {1157, item::TRD20_SERVICEESONICEPROMERROR},
        {1158, item::TRD15_MAINSONICHEADEREEPROMERROR},
        {1174, item::TRD14_VERSIONINFOINPOUTPHWREV},
        {1175, item::TRD15_MAINTSONICFACREFVALSYM},
        {1371, item::TRD14_VERSIONINFOINPOUTPPRODID},
        {1372, item::_VRXGSD_SIFlag},
        {1401, item::_VRXGSD_C2_Timeout},
    };
    for (const At& a : named)
        EXPECT_STREQ(catalogue::find(order[a.position - 1])->name, catalogue::find(a.variable)->name)
            << "position " << a.position << " (pinned: a variable placed before it moves it on)";
    // The identification items stand together at 16 to 25, in id order.
    for (std::size_t p = 16; p < 25; ++p) EXPECT_LT(order[p - 1], order[p]);
    // The first run of relation sets ends with TOT2_ALARM_SUMUnreported.
    ASSERT_LE(catalogue::relationSetsFirstRun(), order.size());
    ASSERT_GE(catalogue::relationSetsFirstRun(), 1u);
    EXPECT_EQ(order[catalogue::relationSetsFirstRun() - 1], item::TOT2_ALARM_SUMUnreported);
}

// ---- the calls, with probes in place of the host -------------------------------------

// A host whose store notes the calls and what was alive at each, can hand out
// a new store for each fetch, and can throw at a given call.
struct Probe {
    struct Seen {
        std::string what;  // "request", "reply", "relations"
        int store;         // which fetch handed out the store
        DDLong id;
        std::size_t items;
        const void* transaction;
        int number;
        long long live;
    };
    std::vector<Seen> seen;
    std::vector<std::string> events;  // "fetch" and the calls, in order
    int fetches = 0;
    std::function<bool(const Seen&)> throwAt;
    bool nullStore = false;
};

class ProbeStore : public ItemStore {
public:
    ProbeStore(Probe& p, int n) : p_(p), n_(n) {}
    void addItem(CDDObject*) override {}
    void setRequestItems(CDDTransactionRef* t, CDDDefinitionSet* s) override { note("request", t, s->items().size(), t->command().getID(), t->number()); }
    void setReplyItems(CDDTransactionRef* t, CDDDefinitionSet* s) override { note("reply", t, s->items().size(), t->command().getID(), t->number()); }
    void setVariableRelations(const CDDDefinition* v, CDDDefinitionSet* s) override { note("relations", nullptr, s->items().size(), v->getID(), -1); }
    CDDCommonVariant* getItemValue(int, const CDDDefinition*) override { return nullptr; }
    CDDBlock* getBlockObject(int, const CDDDefinition*) override { return nullptr; }
    CDDCollection* getCollectionObject(int, const CDDDefinition*) override { return nullptr; }
    CDDObject* getCollectionMember(int, CDDCollection*, CStrPP) override { return nullptr; }

private:
    void note(const char* what, const void* t, std::size_t items, DDLong id, int number)
    {
        const Probe::Seen s{what, n_, id, items, t, number, ddsupport::liveObjects()};
        p_.events.push_back(what);
        if (p_.throwAt && p_.throwAt(s)) throw std::runtime_error("store failed");
        p_.seen.push_back(s);
    }
    Probe& p_;
    int n_;
};

class ProbeHost : public CalculationHost {
public:
    explicit ProbeHost(Probe& p) : p_(p) {}
    MethodBuiltins* createMethodBuiltins(int) override { return nullptr; }
    ItemStore* getItemStore() override
    {
        p_.events.push_back("fetch");
        if (p_.nullStore) return nullptr;
        stores_.push_back(std::make_unique<ProbeStore>(p_, ++p_.fetches));
        return stores_.back().get();
    }
    ErrorReporter* getErrorReporter() override { return nullptr; }

private:
    Probe& p_;
    std::vector<std::unique_ptr<ProbeStore>> stores_;
};

// An object with every definition made, attached to the probe's host.
class BuiltWithProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = ddsupport::liveObjects();
        ac.attachHost(&builder);
        ac.buildAllItems();
        ac.detachHost();
        ac.attachHost(&host);
        definitions = ddsupport::liveObjects();
        ASSERT_EQ(definitions, base + catalogue::itemCount());
    }

    long long base = 0, definitions = 0;
    Probe building;  // a store that keeps nothing
    ProbeHost builder{building};
    AttributeCalculation ac;
    Probe probe;
    ProbeHost host{probe};
};

TEST_F(BuiltWithProbe, StoreFetchedForEveryCommandsSetButOncePerRunOfRelationSets)
{
    defineCommandTransactions(ac);
    const std::vector<DDLong> recorded = recordedCommands();
    ASSERT_EQ(probe.seen.size(), 2 * recorded.size());
    // Each command's two calls go to two fetches, on one reference object
    // of transaction 0.
    for (std::size_t k = 0; k < recorded.size(); ++k) {
        const auto& req = probe.seen[2 * k];
        const auto& rep = probe.seen[2 * k + 1];
        EXPECT_EQ(req.what, "request");
        EXPECT_EQ(rep.what, "reply");
        EXPECT_EQ(req.id, recorded[k]);
        EXPECT_EQ(rep.id, recorded[k]);
        EXPECT_EQ(req.store + 1, rep.store);
        EXPECT_EQ(req.transaction, rep.transaction);
        EXPECT_EQ(req.number, 0);
    }
    EXPECT_EQ(probe.fetches, static_cast<int>(2 * recorded.size()));

    probe.seen.clear();
    probe.events.clear();
    const int before = probe.fetches;
    defineVariableRelationSets(ac);
    ASSERT_EQ(probe.seen.size(), variableCount());
    const std::size_t firstRun = catalogue::relationSetsFirstRun();
    ASSERT_LT(firstRun, variableCount());
    EXPECT_EQ(probe.fetches, before + 2);
    EXPECT_EQ(probe.events[0], "fetch");
    EXPECT_EQ(probe.events[firstRun + 1], "fetch");  // before the first set of the second run
    EXPECT_EQ(std::count(probe.events.begin(), probe.events.end(), "fetch"), 2);
    for (std::size_t k = 0; k < probe.seen.size(); ++k) {
        EXPECT_EQ(probe.seen[k].store, before + (k < firstRun ? 1 : 2)) << k;
        EXPECT_EQ(probe.seen[k].id, catalogue::variableRelationOrder()[k]);
        EXPECT_EQ(probe.seen[k].items, 0u);
    }
}

TEST_F(BuiltWithProbe, EverySetIsDeletedRightAfterItsCall)
{
    // What one reference and one set hold alive, and one item in a set.
    long long reference = 0, set = 0, member = 0;
    {
        const long long l0 = ddsupport::liveObjects();
        CDDTransactionRef r(0, *ac.definition(item::read_phys_blk));
        reference = ddsupport::liveObjects() - l0;
        CDDDefinitionSet s;
        set = ddsupport::liveObjects() - l0 - reference;
        s.Insert(*ac.definition(item::phys_blk_object));
        member = ddsupport::liveObjects() - l0 - reference - set;
    }
    ASSERT_EQ(ddsupport::liveObjects(), definitions);

    defineCommandTransactions(ac);
    defineVariableRelationSets(ac);
    ASSERT_FALSE(probe.seen.empty());
    for (const auto& s : probe.seen) {
        SCOPED_TRACE(s.what + " " + catalogue::find(s.id)->name);
        if (s.what == "relations") {
            ASSERT_EQ(s.live - definitions, set);
            continue;
        }
    }
    // At both calls of a command: its reference and its two sets with their
    // items, nothing of an earlier command.
    for (std::size_t k = 0; k + 1 < probe.seen.size(); k += 2) {
        const auto& req = probe.seen[k];
        const auto& rep = probe.seen[k + 1];
        if (req.what != "request") break;
        SCOPED_TRACE(catalogue::find(req.id)->name);
        const long long items = static_cast<long long>(req.items + rep.items);
        ASSERT_EQ(req.live - definitions, reference + 2 * set + member * items);
        ASSERT_EQ(rep.live, req.live);
    }
    EXPECT_EQ(ddsupport::liveObjects(), definitions);
}

TEST_F(BuiltWithProbe, AStoreThatThrowsEndsTheWalkAndLeaksNothing)
{
    const std::vector<DDLong> recorded = recordedCommands();
    ASSERT_GE(recorded.size(), 3u);
    // At a command's reply call: the commands before it stay handed over.
    probe.throwAt = [&](const Probe::Seen& s) { return s.what == "reply" && s.id == recorded[2]; };
    EXPECT_THROW(defineCommandTransactions(ac), std::runtime_error);
    EXPECT_EQ(ddsupport::liveObjects(), definitions);
    EXPECT_EQ(probe.seen.size(), 5u);  // two commands and the request of the third
    EXPECT_EQ(probe.seen.back().id, recorded[2]);

    // At a relation set of the second run.
    probe.seen.clear();
    const std::size_t at = catalogue::relationSetsFirstRun() + 2;
    ASSERT_LT(at, variableCount());
    probe.throwAt = [&](const Probe::Seen& s) { return s.what == "relations" && s.id == catalogue::variableRelationOrder()[at]; };
    EXPECT_THROW(defineVariableRelationSets(ac), std::runtime_error);
    EXPECT_EQ(ddsupport::liveObjects(), definitions);
    EXPECT_EQ(probe.seen.size(), at);

    // Once the store is sound again, each walk hands over everything again,
    // from its first command and its first relation set.
    probe.seen.clear();
    probe.throwAt = nullptr;
    EXPECT_TRUE(defineCommandTransactions(ac));
    EXPECT_TRUE(defineVariableRelationSets(ac));
    ASSERT_EQ(probe.seen.size(), 2 * recorded.size() + catalogue::variableRelationOrder().size());
    EXPECT_EQ(probe.seen[0].what, "request");
    EXPECT_EQ(probe.seen[0].id, recorded[0]);
    EXPECT_EQ(probe.seen[2 * recorded.size()].what, "relations");
    EXPECT_EQ(probe.seen[2 * recorded.size()].id, catalogue::variableRelationOrder()[0]);
    EXPECT_EQ(ddsupport::liveObjects(), definitions);
}

TEST_F(BuiltWithProbe, WithoutAStoreOrAHostNothingIsHandedOver)
{
    probe.nullStore = true;
    EXPECT_FALSE(defineCommandTransactions(ac));
    EXPECT_FALSE(defineVariableRelationSets(ac));
    EXPECT_TRUE(probe.seen.empty());
    EXPECT_EQ(ddsupport::liveObjects(), definitions);

    probe.nullStore = false;
    probe.events.clear();
    ac.detachHost();
    EXPECT_FALSE(defineCommandTransactions(ac));
    EXPECT_FALSE(defineVariableRelationSets(ac));
    EXPECT_TRUE(probe.events.empty());
    EXPECT_EQ(ddsupport::liveObjects(), definitions);
}

// ---- build-all under store faults ---------------------------------------------------

// A host with two stores that note what they received (kind and id, in
// order) and keep no copies. It answers the first store until the host swaps
// them, and fails at chosen points: the n-th store call of a kind throws
// (counted from 1 over the host's life, whichever store is asked; the call is
// not received), or the n-th fetch of the store answers null.
class FaultHost : public CalculationHost {
public:
    enum Kind { kItem, kRequest, kReply, kRelations, kFetch };
    struct Fault {
        Kind kind;
        int at;  // the call, or the fetch, counted from 1
    };
    using Received = std::pair<Kind, DDLong>;

    class Store : public ItemStore {
    public:
        explicit Store(FaultHost& h) : h_(h) {}
        void addItem(CDDObject* item) override { receive(kItem, item->getcDefinition()->getID()); }
        void setRequestItems(CDDTransactionRef* t, CDDDefinitionSet*) override { receive(kRequest, t->command().getID()); }
        void setReplyItems(CDDTransactionRef* t, CDDDefinitionSet*) override { receive(kReply, t->command().getID()); }
        void setVariableRelations(const CDDDefinition* v, CDDDefinitionSet*) override { receive(kRelations, v->getID()); }
        CDDCommonVariant* getItemValue(int, const CDDDefinition*) override { return nullptr; }
        CDDBlock* getBlockObject(int, const CDDDefinition*) override { return nullptr; }
        CDDCollection* getCollectionObject(int, const CDDDefinition*) override { return nullptr; }
        CDDObject* getCollectionMember(int, CDDCollection*, CStrPP) override { return nullptr; }

        std::vector<Received> received;

    private:
        void receive(Kind kind, DDLong id)
        {
            if (h_.faultAt(kind)) throw std::runtime_error("store failed");
            received.emplace_back(kind, id);
        }
        FaultHost& h_;
    };

    explicit FaultHost(std::vector<Fault> faults = {}) : faults_(std::move(faults)), first_(*this), second_(*this) {}

    MethodBuiltins* createMethodBuiltins(int) override { return nullptr; }
    ErrorReporter* getErrorReporter() override { return nullptr; }
    ItemStore* getItemStore() override
    {
        if (faultAt(kFetch)) return nullptr;
        return &store();
    }

    Store& store() { return swapped ? second_ : first_; }
    bool swapped = false;
    int faults = 0;  // faults met so far

private:
    bool faultAt(Kind kind)
    {
        const int n = ++calls_[kind];
        for (const Fault& f : faults_)
            if (f.kind == kind && f.at == n) {
                ++faults;
                return true;
            }
        return false;
    }

    std::vector<Fault> faults_;
    std::map<Kind, int> calls_;
    Store first_;
    Store second_;
};

// What the store receives from one build-all that meets no fault.
const std::vector<FaultHost::Received>& wholeRun()
{
    static const std::vector<FaultHost::Received> run = [] {
        FaultHost host;
        AttributeCalculation ac;
        ac.attachHost(&host);
        ac.buildAllItems();
        return host.store().received;
    }();
    return run;
}

// Each item once, each command's request and reply set once, each variable's
// relation set once (the counts per kind and id), in the order of a whole run.
void expectAWholeRun(const std::vector<FaultHost::Received>& received)
{
    std::map<FaultHost::Received, int> count;
    for (const auto& r : received) ++count[r];
    std::map<FaultHost::Kind, std::size_t> ids;
    for (const auto& [r, n] : count) {
        EXPECT_EQ(n, 1) << "kind " << r.first << ", " << catalogue::find(r.second)->name;
        ++ids[r.first];
    }
    EXPECT_EQ(ids[FaultHost::kItem], itemCount());
    EXPECT_EQ(ids[FaultHost::kRequest], commandCount());
    EXPECT_EQ(ids[FaultHost::kReply], commandCount());
    EXPECT_EQ(ids[FaultHost::kRelations], variableCount());
    EXPECT_TRUE(received == wholeRun()) << "not in the order of a whole run";
}

long long definitionsMade(const AttributeCalculation& ac)
{
    long long n = 0;
    for (DDLong id = 0; id < kAttributeTableSize; ++id) n += ac.definition(id) != nullptr;
    return n;
}

// Build-all keeps nothing of a call that met a fault: the host calls it again
// and that call alone hands everything over, to whichever store it is given.
TEST(BuildAllUnderStoreFaults, TheCallAfterAFaultIsAWholeRun)
{
    using F = FaultHost;
    // Fetches of a whole run: one per item, two per command, one per run of
    // relation sets.
    const int items = static_cast<int>(itemCount()), commands = static_cast<int>(commandCount()),
              variables = static_cast<int>(variableCount()),
              firstRun = static_cast<int>(catalogue::relationSetsFirstRun());
    const int fetches = items + 2 * commands + 2;
    ASSERT_EQ(wholeRun().size(), itemCount() + 2 * commandCount() + variableCount());
    ASSERT_LT(firstRun, variables);
    // The fetch of the 300th command's request set.
    const int requestOfCommand300 = items + 2 * 299 + 1;
    struct Case {
        const char* what;
        std::vector<F::Fault> faults;
    };
    const Case cases[] = {
        {"addItem throws at the first call", {{F::kItem, 1}}},
        {"addItem throws at a middle call", {{F::kItem, 1500}}},
        {"addItem throws at the last call", {{F::kItem, items}}},
        {"setRequestItems throws at the first call", {{F::kRequest, 1}}},
        {"setRequestItems throws at a middle call", {{F::kRequest, 300}}},
        {"setRequestItems throws at the last call", {{F::kRequest, commands}}},
        {"setReplyItems throws at the first call", {{F::kReply, 1}}},
        {"setReplyItems throws at a middle call", {{F::kReply, 600}}},
        {"setReplyItems throws at the last call", {{F::kReply, commands}}},
        {"setVariableRelations throws at the first call", {{F::kRelations, 1}}},
        {"setVariableRelations throws at a middle call", {{F::kRelations, 700}}},
        {"setVariableRelations throws at the first call of the second run", {{F::kRelations, firstRun + 1}}},
        {"setVariableRelations throws at the last call", {{F::kRelations, variables}}},
        {"no store at the first fetch", {{F::kFetch, 1}}},
        {"no store at a fetch of the item phase", {{F::kFetch, 1500}}},
        {"no store before the first request set", {{F::kFetch, items + 1}}},
        {"no store before a reply set", {{F::kFetch, items + 2 * 600}}},
        {"no store before the first run of relation sets", {{F::kFetch, fetches - 1}}},
        {"no store at the last fetch", {{F::kFetch, fetches}}},
        {"no store for three fetches of the item phase", {{F::kFetch, 1500}, {F::kFetch, 1501}, {F::kFetch, 1502}}},
        // The first call ends at the request set of the 300th command; the
        // second at its request set of the 501st command; the third at its
        // last relation set of the first run.
        {"faults in the calls after a fault too",
         {{F::kRequest, 300}, {F::kFetch, requestOfCommand300 + items + 2 * 500 + 1}, {F::kRelations, firstRun}}},
    };
    const long long base = ddsupport::liveObjects();
    for (const Case& c : cases) {
        for (const bool swapStore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swapStore ? ", the store swapped after each fault" : ""));
            {
                F host(c.faults);
                AttributeCalculation ac;
                ac.attachHost(&host);
                // Build-all is called until a call meets no fault; a fault
                // ends its call. What the store had before a call is cleared.
                int calls = 0;
                for (int faultsBefore = -1; faultsBefore != host.faults && calls < 10; ++calls) {
                    faultsBefore = host.faults;
                    if (swapStore && calls > 0) host.swapped = !host.swapped;
                    host.store().received.clear();
                    try {
                        ac.buildAllItems();
                    } catch (const std::runtime_error&) {
                        EXPECT_EQ(host.faults, faultsBefore + 1);
                    }
                    EXPECT_LE(host.faults, faultsBefore + 1);
                    EXPECT_EQ(ddsupport::liveObjects(), base + definitionsMade(ac)) << "something besides the definitions";
                }
                EXPECT_EQ(host.faults, static_cast<int>(c.faults.size()));
                EXPECT_EQ(calls, static_cast<int>(c.faults.size()) + 1);
                expectAWholeRun(host.store().received);
                EXPECT_EQ(ddsupport::liveObjects(), base + catalogue::itemCount());
            }
            EXPECT_EQ(ddsupport::liveObjects(), base);
        }
    }
}

// A reconnect: a new host with a new store receives everything from the next
// build-all, whether the first host's run finished or not, on the definitions
// made first (a host may hold on to them).
TEST(BuildAllUnderStoreFaults, AHostAttachedAnewReceivesEverything)
{
    const long long base = ddsupport::liveObjects();
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "after a finished run" : "after an unfinished run");
        {
            FaultHost first({{FaultHost::kRequest, 300}});
            AttributeCalculation ac;
            ac.attachHost(&first);
            EXPECT_THROW(ac.buildAllItems(), std::runtime_error);
            if (finished) {
                first.store().received.clear();
                ac.buildAllItems();
                expectAWholeRun(first.store().received);
            }
            const CDDDefinition* physicalBlock = ac.definition(item::physical_block);
            ac.detachHost();

            FaultHost second;
            ac.attachHost(&second);
            ac.buildAllItems();
            expectAWholeRun(second.store().received);
            EXPECT_EQ(ac.definition(item::physical_block), physicalBlock);
            EXPECT_EQ(ddsupport::liveObjects(), base + catalogue::itemCount());
            ac.detachHost();
        }
        EXPECT_EQ(ddsupport::liveObjects(), base);
    }
}

// ---- the inspector's lines -----------------------------------------------------------

TEST_F(StoreHandOver, InspectorLinesOfTheBuildCalls)
{
    const auto& all = calls();
    auto line = [](const Call& c) { return describeBuildCall(c).dump(); };
    EXPECT_EQ(line(all[0]), R"({"call":"addItem","id":)" + std::to_string(item::physical_block) +
                                R"(,"name":"physical_block","kind":12})");
    EXPECT_EQ(line(all[itemCount()]),
              R"({"call":"setRequestItems","command":"read__VRX__phys_device_man_id","number":0,"items":[]})");
    EXPECT_EQ(line(all[itemCount() + 1]),
              R"({"call":"setReplyItems","command":"read__VRX__phys_device_man_id","number":0,"items":["__VRX__phys_device_man_id"]})");
    EXPECT_EQ(line(*request[item::write_func1_ai_OUT]),
              R"({"call":"setRequestItems","command":"write_func1_ai_OUT","number":0,"items":["func1_ai_OUT","func1_ai_OUT_STATUS_QUALITY","func1_ai_OUT_STATUS_LIMIT"]})");
    // The last call: the relation set of the relation order's last variable.
    const std::string last = catalogue::find(catalogue::variableRelationOrder().back())->name;
    EXPECT_EQ(line(all.back()), R"({"call":"setVariableRelations","variable":")" + last + R"(","items":[]})");
}

}  // namespace
