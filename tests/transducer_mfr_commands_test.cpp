// Manufacturer transducer commands (groups 1, 7 to 16 and 20 to 24): every
// command is a record under its catalogue row; read and write commands pair up
// on one parameter; group 1 addresses the transducer block, every other group
// its own slot without a store call; call sequences; spot checks per part.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_ids.h"
#include "item_json.h"
#include "journal.h"
#include "records.h"
#include "session.h"

namespace {

constexpr DDLong kFirstId = item::read_TRD1_BLOCK_OBJECT;
constexpr DDLong kLastId = item::write_TRD24_AMPSONICEEPROMERROR;

using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Lines dataItem(const std::string& variable, long mask, bool reply)
{
    return {"CDDDataItem()",
            "CDDDataItem::putKind(1)",
            "CDDDataItem::getReference()",
            "CDDReference::putDefinition(" + variable + ")",
            "CDDDataItem::putMask(" + std::to_string(mask) + ")",
            reply ? "CDDTransaction::getReply()" : "CDDTransaction::getRequest()",
            "CDDDataItemList::Add(" + variable + ", -1, -1)"};
}

// The group number of a parameter name TRD<n>_...
int groupOf(const std::string& parameter)
{
    return std::stoi(parameter.substr(3, parameter.find('_') - 3));
}

class TransducerMfrCommands : public SectionTest {
protected:
    // Every command of the section, by name, as the host sees it.
    std::map<std::string, Json> commands()
    {
        std::map<std::string, Json> all;
        for (const CatalogueItem& row : catalogue::commands())
            if (row.id >= kFirstId && row.id <= kLastId) all[row.name] = describeItem(*session.attributes(row.id));
        return all;
    }

    // The calls one request with the given context value makes.
    Lines journalWith(int ctx, const std::string& name)
    {
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        ddsupport::journalEnable(true);
        ddsupport::journalTake();
        session.calculation().calculateItemAttributes7(ctx, item.get());
        Lines lines = ddsupport::journalTake();
        ddsupport::journalEnable(false);
        return lines;
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(TransducerMfrCommands, EveryCommandIsARecordUnderItsCatalogueRow)
{
    AttributeCalculation ac;
    ReferenceHost host;
    ac.attachHost(&host);
    std::map<int, int> perGroup;
    int count = 0;
    for (DDLong i = kFirstId; i <= kLastId; ++i) {
        const CatalogueItem* row = catalogue::find(i);
        if (row == nullptr) continue;  // ids that carry no item
        SCOPED_TRACE(row->name);
        ASSERT_EQ(row->kind, DD_OBJ_COMMAND);
        const AttributeEntry& entry = ac.attributeTable()[static_cast<std::size_t>(i)];
        ASSERT_NE(entry.recordAs<CommandRecord>(), nullptr);
        const std::string name = row->name;
        ++perGroup[groupOf(name.substr(name.find('_') + 1))];
        ++count;
    }
    EXPECT_EQ(count, 378);
    const std::map<int, int> expected = {{1, 62},  {7, 10},  {8, 14},  {9, 26},  {10, 6},  {11, 12}, {12, 10}, {13, 24},
                                         {14, 20}, {15, 138}, {16, 20}, {20, 10}, {21, 8}, {22, 8},  {23, 8},  {24, 2}};
    EXPECT_EQ(perGroup, expected);
    ac.detachHost();
}

TEST_F(TransducerMfrCommands, RepeatedRequestsKeepNothing)
{
    expectRepeatedRequestsKeepNothing(session, kFirstId, kLastId);
}

// Every parameter has a read and a write command with the same address and data
// items; the read carries them in its reply, the write in its request, and the
// other list is empty. Group 1 addresses the transducer block, every other group
// the slot of its number; one address names one parameter; a data item is the
// parameter itself or one of its members, and only the two record status
// variables carry a mask.
TEST_F(TransducerMfrCommands, ReadAndWriteCommandsPairOnOneAddress)
{
    const std::map<std::string, Json> all = commands();
    ASSERT_EQ(all.size(), 378u);
    std::set<std::pair<long long, long long>> addresses;  // (slot, index); slot 0: the block
    int masked = 0;
    for (const auto& [name, read] : all) {
        if (name.rfind("read_", 0) != 0) continue;
        const std::string parameter = name.substr(5);
        SCOPED_TRACE(parameter);
        const auto w = all.find("write_" + parameter);
        ASSERT_NE(w, all.end());
        const Json& write = w->second;
        EXPECT_EQ(write["id"], read["id"].get<int>() + 1);
        EXPECT_EQ(read["attributesAvailable"], true);
        EXPECT_EQ(write["attributesAvailable"], true);
        EXPECT_EQ(read["operation"], 2);
        EXPECT_EQ(write["operation"], 3);
        EXPECT_EQ(read["responseCodes"], nullptr);
        EXPECT_EQ(write["responseCodes"], nullptr);
        for (const char* key : {"block", "slot", "index"}) EXPECT_EQ(read[key], write[key]) << key;

        const int group = groupOf(parameter);
        if (group == 1) {
            EXPECT_EQ(read["block"], "TRD_1");
            EXPECT_EQ(read["slot"], nullptr);
        } else {
            EXPECT_EQ(read["block"], nullptr);
            EXPECT_EQ(read["slot"], group);
        }
        EXPECT_TRUE(addresses.insert({group == 1 ? 0 : group, read["index"].get<long long>()}).second)
            << "address used twice";

        ASSERT_EQ(read["transactions"].size(), 1u);
        ASSERT_EQ(write["transactions"].size(), 1u);
        const Json& rt = read["transactions"][0];
        const Json& wt = write["transactions"][0];
        EXPECT_EQ(rt["number"], 0);
        EXPECT_EQ(wt["number"], 0);
        EXPECT_EQ(rt["request"], Json::array());
        EXPECT_EQ(wt["reply"], Json::array());
        EXPECT_EQ(rt["reply"], wt["request"]);
        const Json& items = rt["reply"];
        ASSERT_GE(items.size(), 1u);
        ASSERT_LE(items.size(), 12u);
        for (const Json& d : items) {
            const std::string variable = d[0].get<std::string>();
            EXPECT_EQ(variable.rfind(parameter, 0), 0u) << variable;
            const long mask = d[1].get<long>();
            if (variable.ends_with("StatusQuality")) {
                EXPECT_EQ(mask, 0xFC) << variable;
                ++masked;
            } else if (variable.ends_with("StatusLimit")) {
                EXPECT_EQ(mask, 0x03) << variable;
                ++masked;
            } else {
                EXPECT_EQ(mask, 0) << variable;
            }
        }
    }
    EXPECT_EQ(addresses.size(), 189u);
    EXPECT_EQ(masked, 4);
}

// ---- call sequences -----------------------------------------------------------------

TEST_F(TransducerMfrCommands, GoldenJournals)
{
    const Lines transaction{"CDDTransactionSet()", "CDDCommand::setTransactionSet()", "CDDTransaction(0)",
                            "CDDDataItemList()", "CDDTransaction::setRequest()"};
    const Lines replyList{"CDDDataItemList()", "CDDTransaction::setReply()"};
    const Lines end{"CDDCommand::getTransactionSet()", "CDDTransactionSet::Insert(0)",
                    "CDDObject::putAttributesAvailable(true)"};

    // Block-relative read: the block asked for with the context value received;
    // both lists made before the status record's items go to the reply.
    EXPECT_EQ(journalWith(77, "read_TRD1_VOLUME_FLOW"),
              (Lines{"ItemStore::getBlockObject(77, TRD_1)", "CDDCommand::putBlock(TRD_1)", "CDDIndex(17)",
                    "CDDCommand::setIndex(17)", "CDDCommand::putOperation(2)"} +
                  transaction + replyList + dataItem("TRD1_VOLUME_FLOWValue", 0, true) +
                  dataItem("TRD1_VOLUME_FLOWStatusQuality", 0xFC, true) +
                  dataItem("TRD1_VOLUME_FLOWStatusLimit", 0x03, true) + end));

    // Absolute write of the state-control buffer: no store call; the value array
    // is the one data item; the reply list is made after it.
    EXPECT_EQ(journalWith(77, "write_TRD13_SUPERVISIONSTATECONTROLBUFFER"),
              (Lines{"CDDSlot(13)", "CDDCommand::setSlot(13)", "CDDIndex(133)", "CDDCommand::setIndex(133)",
                    "CDDCommand::putOperation(3)"} +
                  transaction + dataItem("TRD13_SUPERVISIONSTATECONTROLBUFFER", 0, false) + replyList + end));

    // Only the group 1 commands ask the store anything, once per request.
    for (const CatalogueItem& row : catalogue::commands()) {
        if (row.id < kFirstId || row.id > kLastId) continue;
        SCOPED_TRACE(row.name);
        const std::string name = row.name;
        const bool group1 = name.starts_with("read_TRD1_") || name.starts_with("write_TRD1_");
        int storeCalls = 0;
        for (const std::string& line : journalWith(5, name))
            if (line.starts_with("ItemStore::")) {
                ++storeCalls;
                EXPECT_EQ(line, "ItemStore::getBlockObject(5, TRD_1)");
            }
        EXPECT_EQ(storeCalls, group1 ? 1 : 0);
    }
}

// ---- spot checks ----------------------------------------------------------------------

// A few commands of each part as the host sees them, by JSON pointer into the
// item's description.
TEST_F(TransducerMfrCommands, SpotChecks)
{
    struct Check {
        const char* item;
        const char* pointer;
        const char* json;
    };
    const Check checks[] = {
        // group 1, block header and settings
        {"read_TRD1_BLOCK_OBJECT", "", R"({"operation": 2, "block": "TRD_1", "slot": null, "index": 0,
            "transactions": [{"number": 0, "request": [], "reply": [
            ["TRD1_BLOCK_OBJECTReserved", 0], ["TRD1_BLOCK_OBJECTBlockObject", 0], ["TRD1_BLOCK_OBJECTParentClass", 0],
            ["TRD1_BLOCK_OBJECTClass", 0], ["TRD1_BLOCK_OBJECTDDReference", 0], ["TRD1_BLOCK_OBJECTDDRevision", 0],
            ["TRD1_BLOCK_OBJECTProfile", 0], ["TRD1_BLOCK_OBJECTProfileRevision", 0],
            ["TRD1_BLOCK_OBJECTExecutionTime", 0], ["TRD1_BLOCK_OBJECTNumberOfParameters", 0],
            ["TRD1_BLOCK_OBJECTAddressofVIEW_1", 0], ["TRD1_BLOCK_OBJECTNumberOfViews", 0]]}]})"},
        {"write_TRD1_ALARM_SUM", "/transactions/0/request", R"([["TRD1_ALARM_SUMCurrent", 0],
            ["TRD1_ALARM_SUMUnacknowledged", 0], ["TRD1_ALARM_SUMUnreported", 0], ["TRD1_ALARM_SUMDisabled", 0]])"},
        {"read_TRD1_MEASUREMENT_MODE", "", R"({"index": 10, "transactions": [{"number": 0, "request": [],
            "reply": [["TRD1_MEASUREMENT_MODE", 0]]}]})"},
        {"write_TRD1_NOMINAL_SIZE_UNITS", "", R"({"operation": 3, "block": "TRD_1", "index": 16,
            "transactions": [{"number": 0, "request": [["TRD1_NOMINAL_SIZE_UNITS", 0]], "reply": []}]})"},
        // group 1, process values
        {"write_TRD1_SOUND_VELOCITY", "", R"({"operation": 3, "index": 37, "transactions": [{"number": 0,
            "request": [["TRD1_SOUND_VELOCITYValue", 0], ["TRD1_SOUND_VELOCITYStatusQuality", 252],
            ["TRD1_SOUND_VELOCITYStatusLimit", 3]], "reply": []}]})"},
        {"read_TRD1_TRD_SIGNAL_STRENGTH", "/index", "54"},
        {"read_TRD1_TRD_ACCEPTANCE_RATE", "/transactions/0/reply", R"([["TRD1_TRD_ACCEPTANCE_RATE", 0]])"},
        {"write_TRD1_TRD_FLOW_VELOCITY", "", R"({"block": "TRD_1", "index": 59})"},
        // groups 7 to 9
        {"read_TRD7_MEASVAREEPROMERROR", "", R"({"operation": 2, "block": null, "slot": 7, "index": 18,
            "transactions": [{"number": 0, "request": [], "reply": [["TRD7_MEASVAREEPROMERROR", 0]]}]})"},
        {"write_TRD8_SYSUNITVOL", "", R"({"slot": 8, "index": 113,
            "transactions": [{"number": 0, "request": [["TRD8_SYSUNITVOL", 0]], "reply": []}]})"},
        {"read_TRD9_HMISTATELOCKING", "", R"({"slot": 9, "index": 122})"},
        {"write_TRD9_HMIACCESSCODE", "/transactions/0/request", R"([["TRD9_HMIACCESSCODE", 0]])"},
        {"write_TRD9_HMIHUNDREDPERCENTVALLINE2", "", R"({"operation": 3, "slot": 9, "index": 185})"},
        // groups 10 to 14
        {"read_TRD10_QUICKSETUPKMEMXFER", "", R"({"slot": 10, "index": 110})"},
        {"read_TRD11_PROCPARALOWFLOWCUTONVAL", "/transactions/0/reply", R"([["TRD11_PROCPARALOWFLOWCUTONVAL", 0]])"},
        {"read_TRD13_SUPERVISIONOPERATIONHOURS", "", R"({"slot": 13, "index": 118})"},
        {"read_TRD13_SUPERVISIONSTATECONTROLBUFFER", "", R"({"slot": 13, "index": 133, "transactions": [
            {"number": 0, "request": [], "reply": [["TRD13_SUPERVISIONSTATECONTROLBUFFER", 0]]}]})"},
        {"write_TRD14_VERSIONINFOINPOUTPHWREV", "", R"({"slot": 14, "index": 141,
            "transactions": [{"number": 0, "request": [["TRD14_VERSIONINFOINPOUTPHWREV", 0]], "reply": []}]})"},
        // group 15, header, symmetry, electronics temperature, Reynolds status
        {"write_TRD15_MAINSONICHEADEREEPROMERROR", "", R"({"slot": 15, "index": 18})"},
        {"read_TRD15_MAINTSONICHISTORYSYM", "", R"({"slot": 15, "index": 92, "transactions": [{"number": 0,
            "request": [], "reply": [["TRD15_MAINTSONICHISTORYSYM_HIST0", 0], ["TRD15_MAINTSONICHISTORYSYM_HIST1", 0],
            ["TRD15_MAINTSONICHISTORYSYM_HIST2", 0], ["TRD15_MAINTSONICHISTORYSYM_HIST3", 0],
            ["TRD15_MAINTSONICHISTORYSYM_HIST4", 0], ["TRD15_MAINTSONICHISTORYSYM_HIST5", 0],
            ["TRD15_MAINTSONICHISTORYSYM_HIST6", 0], ["TRD15_MAINTSONICHISTORYSYM_HIST7", 0],
            ["TRD15_MAINTSONICHISTORYSYM_HIST8", 0], ["TRD15_MAINTSONICHISTORYSYM_HIST9", 0]]}]})"},
        {"read_TRD15_MAINTSONICWARNLOWETEMPELECT", "/index", "100"},
        {"write_TRD15_MAINTSONICACTDEVREYSTAT", "", R"({"slot": 15, "index": 109,
            "transactions": [{"number": 0, "request": [["TRD15_MAINTSONICACTDEVREYSTAT", 0]], "reply": []}]})"},
        // group 15, channel-1 controls, volume flow, flow velocity
        {"read_TRD15_MAINTSONICREFCONDUSERCH1", "", R"({"slot": 15, "index": 111})"},
        {"read_TRD15_MAINTSONICACQUSIITIONMODECH1", "/index", "114"},
        {"write_TRD15_MAINTSONICHISTORYVOLFLOWCH1", "/transactions/0/request/9",
         R"(["TRD15_MAINTSONICHISTORYVOLFLOWCH1_HIST9", 0])"},
        {"read_TRD15_MAINTSONICACTDEVFLOWVELCH1", "", R"({"slot": 15, "index": 133,
            "transactions": [{"number": 0, "request": [], "reply": [["TRD15_MAINTSONICACTDEVFLOWVELCH1", 0]]}]})"},
        // group 15, signal strength, sound velocity, acceptance rate
        {"read_TRD15_MAINTSONICFACREFVALSIGSTRCH1", "", R"({"slot": 15, "index": 134})"},
        {"read_TRD15_MAINTSONICHISTORYSOUNDVELCH1", "/transactions/0/reply/0",
         R"(["TRD15_MAINTSONICHISTORYSOUNDVELCH1_HIST0", 0])"},
        {"write_TRD15_MAINTSONICUSERREFSOUNDVELCH1", "/transactions/0/request",
         R"([["TRD15_MAINTSONICUSERREFSOUNDVELCH1", 0]])"},
        {"write_TRD15_MAINTSONICACTDEVACCEPTRATECH1", "", R"({"slot": 15, "index": 165})"},
        // groups 16 and 20 to 24
        {"read_TRD16_SENSSONICEEPROMERROR", "", R"({"slot": 16, "index": 18})"},
        {"read_TRD20_SERVICEESONICEPROMERROR", "", R"({"slot": 20, "index": 18})"},
        {"read_TRD20_SERVICESONICSIGNALGAIN", "/transactions/0/reply", R"([["TRD20_SERVICESONICSIGNALGAIN", 0]])"},
        {"read_TRD23_SERVICESONICSOUNDVELOCITY", "", R"({"slot": 23, "index": 125})"},
        {"write_TRD24_AMPSONICEEPROMERROR", "", R"({"operation": 3, "slot": 24, "index": 18,
            "transactions": [{"number": 0, "request": [["TRD24_AMPSONICEEPROMERROR", 0]], "reply": []}]})"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.item) + c.pointer);
        const Json item = show(c.item);
        const Json::json_pointer at(c.pointer);
        ASSERT_TRUE(item.contains(at));
        const Json want = Json::parse(c.json);
        const Json& got = item.at(at);
        if (want.is_object()) {
            // the keys given must match; other keys are not checked
            for (const auto& [key, value] : want.items()) EXPECT_EQ(got.value(key, Json("<absent>")), value) << key;
        } else {
            EXPECT_EQ(got, want);
        }
    }
}
