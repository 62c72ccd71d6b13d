// Manufacturer views: the read/write commands of the physical-block,
// analog-input and totalizer views, the views' record and block menus, their
// refresh relations, the diagnosis status bytes and the device health header.
// Every item is a record under its catalogue row; read and write commands pair
// up on one parameter, with the status masks by member; the addressing and its
// store calls; spot checks per part.
#include <gtest/gtest.h>

#include "section_checks.h"

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "attribute_calculation.h"
#include "catalogue.h"
#include "item_ids.h"
#include "item_json.h"
#include "journal.h"
#include "records.h"
#include "session.h"

namespace {

// The section's two id runs.
constexpr DDLong kFirstCommand = item::read_PHY1_BLOCK_OBJECT;
constexpr DDLong kLastDiagnosis = item::read_DIAG_EXT1;
constexpr DDLong kFirstHealth = item::header_status;
constexpr DDLong kLastHealth = item::ActualSystemCondition;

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

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class ViewCommands : public SectionTest {
protected:
    // The view commands (read_/write_ of PHY1, AI1-AI4, TOT1, TOT2), by name.
    std::map<std::string, Json> viewCommands()
    {
        std::map<std::string, Json> all;
        for (const CatalogueItem& row : catalogue::commands())
            if (row.id >= kFirstCommand && row.id <= item::write_TOT2_LO_LO_ALM)
                all[row.name] = describeItem(*session.attributes(row.id));
        return all;
    }

    Lines journalWith(int ctx, const std::string& name)
    {
        std::unique_ptr<CDDObject> item = session.host().newItemObject(id(name));
        ddsupport::journalEnable(true);
        ddsupport::journalTake();
        session.calculation().calculateItemAttributes3(ctx, item.get());
        Lines lines = ddsupport::journalTake();
        ddsupport::journalEnable(false);
        return lines;
    }

    std::vector<std::string> entries(const std::string& menu)
    {
        std::vector<std::string> names;
        const Json j = show(menu);
        for (const Json& e : j["entries"]) {
            EXPECT_TRUE(e["qualification"].empty()) << menu;
            names.push_back(e["item"].get<std::string>());
        }
        return names;
    }
};

}  // namespace

// ---- every item ---------------------------------------------------------------------

TEST_F(ViewCommands, EveryItemIsARecordUnderItsCatalogueRow)
{
    std::vector<DDLong> ids = idRange(kFirstCommand, kLastDiagnosis);
    for (DDLong i : idRange(kFirstHealth, kLastHealth)) ids.push_back(i);
    // 358 + 50 view commands, 2 diagnosis reads and the system-condition read;
    // 74 record menus, 8 block menus and the health menu; 5 refresh relations;
    // 8 diagnosis bytes and 2 health variables.
    expectItemsAnswerAsTheirCatalogueRows(
        session, ids, {{DD_OBJ_COMMAND, 411}, {DD_OBJ_MENU, 83}, {DD_OBJ_REFRESH, 5}, {DD_OBJ_VARIABLE, 10}});
}

TEST_F(ViewCommands, RepeatedRequestsKeepNothing)
{
    expectRepeatedRequestsKeepNothing(session, kFirstCommand, kLastDiagnosis);
    expectRepeatedRequestsKeepNothing(session, kFirstHealth, kLastHealth);
}

// ---- view commands ----------------------------------------------------------------------

// Every parameter has a read and a write command with the same data items; the
// read carries them in its reply, the write in its request, the other list is
// empty, no command has response codes. The masks follow the member names.
// Only the physical view's last five pairs and AI2's OUT_SCALE write address
// a slot; every other command addresses its view's block item.
TEST_F(ViewCommands, ReadAndWriteCommandsPairOnOneParameter)
{
    const std::map<std::string, Json> all = viewCommands();
    ASSERT_EQ(all.size(), 408u);
    const std::map<std::string, std::string> blockOf = {{"PHY1", "PHY_1"}, {"AI1", "AI_1"}, {"AI2", "AI_2"},
                                                        {"AI3", "AI_3"},   {"AI4", "AI_4"}, {"TOT1", "TOT_1"},
                                                        {"TOT2", "TOT_2"}};
    std::set<std::string> onSlot;
    int quality = 0, limit = 0, items = 0;
    for (const auto& [name, j] : all) {
        SCOPED_TRACE(name);
        const bool read = name.starts_with("read_");
        const std::string parameter = name.substr(read ? 5 : 6);
        const std::string view = parameter.substr(0, parameter.find('_'));
        ASSERT_TRUE(blockOf.contains(view));
        EXPECT_EQ(j["operation"], read ? 2 : 3);
        EXPECT_TRUE(j["responseCodes"].is_null());
        ASSERT_EQ(j["transactions"].size(), 1u);
        const Json& t = j["transactions"][0];
        EXPECT_EQ(t["number"], 0);
        EXPECT_TRUE(t[read ? "request" : "reply"].empty());
        const Json& data = t[read ? "reply" : "request"];
        ASSERT_FALSE(data.empty());
        for (const Json& d : data) {
            const std::string var = d[0].get<std::string>();
            EXPECT_TRUE(var.starts_with(view + "_")) << var;
            const long mask = d[1].get<long>();
            if (endsWith(var, "StatusQuality")) {
                EXPECT_EQ(mask, 0xFC) << var;
                ++quality;
            } else if (endsWith(var, "StatusLimit")) {
                EXPECT_EQ(mask, 0x03) << var;
                ++limit;
            } else {
                EXPECT_EQ(mask, 0) << var;
            }
            ++items;
        }
        if (j["slot"].is_null()) {
            EXPECT_EQ(j["block"], blockOf.at(view));
        } else {
            EXPECT_TRUE(j["block"].is_null());
            onSlot.insert(name);
        }
        if (read) {
            const Json& w = all.at("write_" + parameter);
            EXPECT_EQ(w["transactions"][0]["request"], data);
            if (name != "read_AI2_OUT_SCALE") {
                EXPECT_EQ(w["block"], j["block"]);
                EXPECT_EQ(w["slot"], j["slot"]);
                EXPECT_EQ(w["index"], j["index"]);
            }
        }
    }
    // OUT and SIMULATE of four views and TOTAL of two, read and write.
    EXPECT_EQ(quality, 20);
    EXPECT_EQ(limit, 20);
    const std::set<std::string> expectedOnSlot = {
        "read_PHY1_PHY_DEV_BUS_ADDR_CONFIG",  "write_PHY1_PHY_DEV_BUS_ADDR_CONFIG",
        "read_PHY1_PHY_DEVICETYPESTORED",     "write_PHY1_PHY_DEVICETYPESTORED",
        "read_PHY1_PHY_ACCESSCODE",           "write_PHY1_PHY_ACCESSCODE",
        "read_PHY1_PHY_STATELOCKING",         "write_PHY1_PHY_STATELOCKING",
        "read_PHY1_PHY_HW_SW_BUS_ADRESSING",  "write_PHY1_PHY_HW_SW_BUS_ADRESSING",
        "write_AI2_OUT_SCALE"};
    EXPECT_EQ(onSlot, expectedOnSlot);
    // 816 data items in the first 358 commands, 62 each way in the second totalizer's.
    EXPECT_EQ(items, 816 + 124);
}

// A block-relative command asks the store once for its view's block, with the
// request's context value; a slot-addressed one makes no store call.
TEST_F(ViewCommands, OnlyBlockRelativeCommandsAskTheStore)
{
    for (const CatalogueItem& row : catalogue::commands()) {
        if (row.id < kFirstCommand || row.id > kLastHealth) continue;
        SCOPED_TRACE(row.name);
        const Json j = describeItem(*session.attributes(row.id));
        Lines storeCalls;
        for (const std::string& line : journalWith(41, row.name))
            if (line.starts_with("ItemStore::") || line.starts_with("CalculationHost::")) storeCalls.push_back(line);
        if (j["block"].is_null())
            EXPECT_TRUE(storeCalls.empty());
        else
            EXPECT_EQ(storeCalls, Lines{"ItemStore::getBlockObject(41, " + j["block"].get<std::string>() + ")"});
    }
}

// The calls of one request: the address (the block from the store, or the
// slot), the index, the operation, one transaction whose list is filled item
// by item, then the insert.
TEST_F(ViewCommands, CallSequences)
{
    const Lines transaction{"CDDTransactionSet()", "CDDCommand::setTransactionSet()", "CDDTransaction(0)",
                            "CDDDataItemList()", "CDDTransaction::setRequest()"};
    const Lines replyList{"CDDDataItemList()", "CDDTransaction::setReply()"};
    const Lines end{"CDDCommand::getTransactionSet()", "CDDTransactionSet::Insert(0)",
                    "CDDObject::putAttributesAvailable(true)"};
    const Lines outScale = dataItem("AI2_OUT_SCALEEU100", 0, false) + dataItem("AI2_OUT_SCALEEU0", 0, false) +
                           dataItem("AI2_OUT_SCALEUnitsIndex", 0, false) +
                           dataItem("AI2_OUT_SCALEDecimalpoint", 0, false);
    EXPECT_EQ(journalWith(9, "write_AI2_OUT_SCALE"),
              (Lines{"CDDSlot(2)", "CDDCommand::setSlot(2)", "CDDIndex(28)", "CDDCommand::setIndex(28)",
                     "CDDCommand::putOperation(3)"} +
               transaction + outScale + replyList + end));
    EXPECT_EQ(journalWith(9, "read_TOT2_TOTAL"),
              (Lines{"ItemStore::getBlockObject(9, TOT_2)", "CDDCommand::putBlock(TOT_2)", "CDDIndex(10)",
                     "CDDCommand::setIndex(10)", "CDDCommand::putOperation(2)"} +
               transaction + replyList + dataItem("TOT2_TOTALValue", 0, true) +
               dataItem("TOT2_TOTALStatusQuality", 0xFC, true) + dataItem("TOT2_TOTALStatusLimit", 0x03, true) + end));
}

TEST_F(ViewCommands, SpotChecks)
{
    struct Check {
        const char* item;
        const char* pointer;
        const char* json;
    };
    const Check checks[] = {
        // physical-block view: index 22 then 24; two pairs share slot 0, index 89
        {"read_PHY1_DEVICE_INSTAL_DATE", "/index", "22"},
        {"write_PHY1_IDENT_NUMBER_SELECTOR", "/index", "24"},
        {"read_PHY1_PHY_STATELOCKING", "", R"({"slot":0,"index":89,"block":null})"},
        {"write_PHY1_PHY_HW_SW_BUS_ADRESSING", "", R"({"slot":0,"index":89,"block":null})"},
        {"read_PHY1_PHY_DEV_BUS_ADDR_CONFIG", "/index", "86"},
        {"read_PHY1_PHY_SET_UNIT_TO_BUS", "/transactions/0/reply", R"([["PHY1_PHY_SET_UNIT_TO_BUS",0]])"},
        {"read_PHY1_MODE_BLK", "/transactions/0/reply",
         R"([["PHY1_MODE_BLKActual",0],["PHY1_MODE_BLKPermitted",0],["PHY1_MODE_BLKNormal",0]])"},
        {"write_PHY1_BLOCK_OBJECT", "/transactions/0/request/11", R"(["PHY1_BLOCK_OBJECTNumberOfViews",0])"},
        // analog-input views: OUT value first, SIMULATE status first
        {"read_AI1_OUT", "/transactions/0/reply",
         R"([["AI1_OUTValue",0],["AI1_OUTStatusQuality",252],["AI1_OUTStatusLimit",3]])"},
        {"write_AI1_OUT_SCALE", "", R"({"block":"AI_1","slot":null,"index":12})"},
        {"read_AI2_OUT_SCALE", "", R"({"block":"AI_2","slot":null,"index":12})"},
        {"write_AI2_OUT_SCALE", "", R"({"block":null,"slot":2,"index":28})"},
        {"write_AI2_OUT_SCALE", "/transactions/0/request",
         R"([["AI2_OUT_SCALEEU100",0],["AI2_OUT_SCALEEU0",0],["AI2_OUT_SCALEUnitsIndex",0],["AI2_OUT_SCALEDecimalpoint",0]])"},
        {"write_AI3_OUT_SCALE", "", R"({"block":"AI_3","slot":null,"index":12})"},
        {"read_AI3_OUT", "/index", "10"},
        {"write_AI4_SIMULATE", "", R"({"index":34,"operation":3})"},
        {"write_AI4_SIMULATE", "/transactions/0/request",
         R"([["AI4_SIMULATESimulateStatusQuality",252],["AI4_SIMULATESimulateStatusLimit",3],["AI4_SIMULATESimulateValue",0],["AI4_SIMULATESimulateEnabled",0]])"},
        {"read_AI4_PV_SCALE", "/transactions/0/reply", R"([["AI4_PV_SCALEValueEU100",0],["AI4_PV_SCALEValueEU0",0]])"},
        {"read_AI2_LO_LO_LIM", "/index", "27"},
        {"read_AI1_HI_HI_ALM", "/index", "30"},
        {"read_AI4_OUT_UNIT_TEXT", "/index", "35"},
        // totalizer views: own parameters from index 11 without a gap
        {"read_TOT1_TOTAL", "/transactions/0/reply",
         R"([["TOT1_TOTALValue",0],["TOT1_TOTALStatusQuality",252],["TOT1_TOTALStatusLimit",3]])"},
        {"read_TOT1_UNIT_TOT", "/index", "11"},
        {"write_TOT1_ALARM_HYS", "/index", "17"},
        {"read_TOT2_HI_HI_LIM", "", R"({"block":"TOT_2","index":18})"},
        {"write_TOT2_LO_LO_ALM", "/index", "25"},
        {"write_TOT2_TOTAL", "/transactions/0/request",
         R"([["TOT2_TOTALValue",0],["TOT2_TOTALStatusQuality",252],["TOT2_TOTALStatusLimit",3]])"},
        {"read_TOT2_ST_REV", "/transactions/0/reply", R"([["TOT2_ST_REV",0]])"},
        // diagnosis and system condition: absolute, read only
        {"read_DIAG_STD1", "", R"({"block":null,"slot":0,"index":29,"operation":2,"responseCodes":null})"},
        {"read_DIAG_STD1", "/transactions/0", R"({"number":0,"request":[],"reply":[["DIAG_STD1",0],["DIAG_STD2",0]]})"},
        {"read_DIAG_EXT1", "/index", "30"},
        {"read_DIAG_EXT1", "/transactions/0/reply/5", R"(["DIAG_EXT6",0])"},
        {"read_ActualSystemCondition", "", R"({"block":null,"slot":0,"index":54,"operation":2})"},
        {"read_ActualSystemCondition", "/transactions/0",
         R"({"number":0,"request":[],"reply":[["ActualSystemCondition",0]]})"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.item) + c.pointer);
        const Json j = show(c.item).at(Json::json_pointer(c.pointer));
        const Json expected = Json::parse(c.json);
        if (expected.is_object() && std::strlen(c.pointer) == 0) {
            for (const auto& [key, value] : expected.items()) EXPECT_EQ(j[key], value) << key;
        } else {
            EXPECT_EQ(j, expected);
        }
    }
}

// ---- view menus and refresh relations ---------------------------------------------------

TEST_F(ViewCommands, RecordMenusListTheirMembers)
{
    // Labels: the record name, but the analog-input alarm summaries and
    // simulations carry the view's prefix and the transducer's alarm summary
    // its own bilingual text.
    EXPECT_EQ(show("AI2ALARM_SUM")["label"], "AI2 ALARM_SUM");
    EXPECT_EQ(show("AI4SIMULATE")["label"], "AI4 SIMULATE");
    EXPECT_EQ(show("TOT2ALARM_SUM")["label"], "ALARM_SUM");
    EXPECT_EQ(show("PHY1ALARM_SUM")["label"], "ALARM_SUM");
    EXPECT_EQ(show("AI3OUT")["label"], "OUT");
    EXPECT_EQ(show("TRD1ALARM_SUM")["label"], "Warnings and Alarms ultrasonic|de|Warnungen und Alarme Ultraschall");
    for (const char* menu : {"PHY1BLOCK_OBJECT", "AI1SIMULATE", "TRD1VOLUME_FLOW", "TOT2LO_LO_ALM"}) {
        const Json j = show(menu);
        EXPECT_EQ(j["access"], 1) << menu;
        EXPECT_TRUE(j["help"].is_null()) << menu;
    }

    // The transducer's block object skips the bus-timeout item between its members.
    const std::vector<std::string> trdBlockObject = entries("TRD1BLOCK_OBJECT");
    ASSERT_EQ(trdBlockObject.size(), 12u);
    EXPECT_EQ(trdBlockObject[0], "TRD1_BLOCK_OBJECTReserved");
    EXPECT_EQ(trdBlockObject[1], "TRD1_BLOCK_OBJECTBlockObject");
    EXPECT_EQ(id(trdBlockObject[1]) - id(trdBlockObject[0]), 2);
    EXPECT_EQ(trdBlockObject[11], "TRD1_BLOCK_OBJECTNumberOfViews");

    EXPECT_EQ(entries("AI1PV_SCALE"), (std::vector<std::string>{"AI1_PV_SCALEValueEU100", "AI1_PV_SCALEValueEU0"}));
    EXPECT_EQ(entries("AI3OUT_SCALE"),
              (std::vector<std::string>{"AI3_OUT_SCALEEU100", "AI3_OUT_SCALEEU0", "AI3_OUT_SCALEUnitsIndex",
                                        "AI3_OUT_SCALEDecimalpoint"}));
    EXPECT_EQ(entries("TRD1SOUND_VELOCITY"),
              (std::vector<std::string>{"TRD1_SOUND_VELOCITYValue", "TRD1_SOUND_VELOCITYStatusQuality",
                                        "TRD1_SOUND_VELOCITYStatusLimit"}));
    EXPECT_EQ(entries("TOT1HI_ALM"),
              (std::vector<std::string>{"TOT1_HI_ALMUnacknowledge", "TOT1_HI_ALMAlarmState", "TOT1_HI_ALMTimeStamp",
                                        "TOT1_HI_ALMSubcode", "TOT1_HI_ALMValue"}));
}

// A block menu lists each parameter once in order, a record by its record
// menu; the transducer menu lists the low-flow cut-off three times.
TEST_F(ViewCommands, BlockMenusListParametersAndRecordMenus)
{
    const std::map<std::string, std::pair<std::string, std::size_t>> menus = {
        {"PHY1", {"PHY 1", 42}}, {"AI1", {"AI 1", 28}}, {"TRD1", {"TRD 1", 33}}, {"AI2", {"AI 2", 28}},
        {"AI3", {"AI 3", 28}},   {"AI4", {"AI 4", 28}}, {"TOT1", {"TOT 1", 25}}, {"TOT2", {"TOT 2", 25}}};
    std::size_t total = 0;
    for (const auto& [menu, expected] : menus) {
        SCOPED_TRACE(menu);
        const Json j = show(menu);
        EXPECT_EQ(j["label"], expected.first);
        EXPECT_EQ(j["access"], 1);
        EXPECT_EQ(entries(menu).size(), expected.second);
        total += expected.second;
    }
    EXPECT_EQ(total, 237u);

    const std::vector<std::string> trd = entries("TRD1");
    EXPECT_EQ(trd[9], "TRD1_LOW_FLOW_CUTOFF");
    EXPECT_EQ(trd[10], "TRD1_LOW_FLOW_CUTOFF");
    EXPECT_EQ(trd[11], "TRD1_LOW_FLOW_CUTOFF");
    for (const std::string& e : trd) EXPECT_NE(e, "TRD1_LOW_FLOW_CUTOFF_UNIT");

    const std::vector<std::string> phy = entries("PHY1");
    EXPECT_EQ(phy[30], "PHY1_PHY_SET_UNIT_TO_BUS");
    EXPECT_EQ(phy[31], "PHY1_PHY_LOCAL_DISPLAY_INPUT");
    EXPECT_EQ(phy[6], "PHY1MODE_BLK");
    const std::vector<std::string> ai4 = entries("AI4");
    EXPECT_EQ(ai4.front(), "AI4BLOCK_OBJECT");
    EXPECT_EQ(ai4[11], "AI4OUT_SCALE");
    EXPECT_EQ(ai4.back(), "AI4_OUT_UNIT_TEXT");
    const std::vector<std::string> tot2 = entries("TOT2");
    EXPECT_EQ(tot2[9], "TOT2TOTAL");
    EXPECT_EQ(tot2[10], "TOT2_UNIT_TOT");
}

TEST_F(ViewCommands, RefreshRelationsTieUnitsToTheirSwitches)
{
    const Json bus = show("SET_UNIT_TO_BUS_REFRESH");
    EXPECT_EQ(bus["changed"], Json::array({"PHY1_PHY_SET_UNIT_TO_BUS"}));
    ASSERT_EQ(bus["reread"].size(), 12u);
    EXPECT_EQ(bus["reread"][3], "func4_ai_OUT_SCALE_unit");
    EXPECT_EQ(bus["reread"][4], "func1_ai_OUT_SCALE_upper_range_value");
    EXPECT_EQ(bus["reread"][11], "func4_ai_OUT_SCALE_lower_range_value");
    for (int n = 1; n <= 4; ++n) {
        const std::string b = "func" + std::to_string(n) + "_ai_";
        const Json j = show("CHANNEL" + std::to_string(n) + "_refresh");
        EXPECT_EQ(j["changed"], Json::array({b + "CHANNEL"}));
        EXPECT_EQ(j["reread"], Json::array({b + "OUT_SCALE_unit", b + "OUT_UNIT_TEXT"}));
    }
}

// ---- diagnosis status bytes and the health header ---------------------------------------

TEST_F(ViewCommands, DiagnosisBytesAreReadOnlyBitsWithFixedTexts)
{
    for (DDLong i = item::DIAG_STD1; i <= item::DIAG_EXT6; ++i) {
        const Json j = describeItem(*session.attributes(i));
        SCOPED_TRACE(j["name"].get<std::string>());
        EXPECT_EQ(j["class"], Json::array({9, 14}));
        EXPECT_EQ(j["handling"], Json::parse(R"({"read":true,"write":false})"));
        EXPECT_EQ(j["type"]["size"], 1);
        const bool last = i == item::DIAG_EXT6;
        EXPECT_EQ(j["type"]["maxEnumIndex"], last ? 32 : 128);
        const Json& bits = j["type"]["enumerators"];
        ASSERT_EQ(bits.size(), last ? 6u : 8u);
        long mask = 1;
        // Widths: 31 in the first standard byte, 32 (name and code) in the
        // extension bytes, the words alone in the second standard byte.
        for (const Json& b : bits) {
            EXPECT_EQ(b[0], mask);
            const std::string text = b[1].get<std::string>();
            if (i == item::DIAG_STD1) {
                EXPECT_EQ(text.size(), 31u) << text;
            } else if (i == item::DIAG_STD2) {
                EXPECT_NE(text.back(), ' ') << text;
            } else {
                EXPECT_EQ(text.size(), 32u) << text;
            }
            mask <<= 1;
        }
        const std::string label = j["label"].get<std::string>();
        EXPECT_EQ(label.find("  |"), label.find('|') - 2);
    }
    EXPECT_EQ(show("DIAG_STD1")["type"]["enumerators"][4][1], "Memory error                   ");
    EXPECT_EQ(show("DIAG_STD2")["type"]["enumerators"][3][1], "Restart");
    EXPECT_EQ(show("DIAG_EXT4")["type"]["enumerators"][4][1], "Zero Point Adjust Fail Cust. 431");
    EXPECT_EQ(show("DIAG_EXT1")["type"]["enumerators"][4][1], "Device Failure               001");
}

// A variable object that arrives with write handling and other class bits of
// the reset set leaves with the item's own; every bit gets an empty method.
TEST_F(ViewCommands, DiagnosisByteResetsWhatTheObjectCarried)
{
    std::unique_ptr<CDDObject> item = session.host().newItemObject(item::DIAG_EXT2);
    auto* v = dynamic_cast<CDDVariable*>(item.get());
    ASSERT_NE(v, nullptr);
    v->putHandling(0, true);
    v->getClass()->putClassInfo(12, true);
    session.calculation().calculateItemAttributes1(0, item.get());
    const Json j = describeItem(*item);
    EXPECT_EQ(j["class"], Json::array({9, 14}));
    EXPECT_EQ(j["handling"], Json::parse(R"({"read":true,"write":false})"));

    int methods = 0;
    for (const std::string& line : journal("DIAG_EXT6"))
        if (line.starts_with("CDDBitEnumerator::putMethod")) ++methods;
    EXPECT_EQ(methods, 6);
}

TEST_F(ViewCommands, HealthHeader)
{
    const Json status = show("header_status");
    EXPECT_EQ(status["label"], "RED-GREEN LED");
    EXPECT_EQ(status["class"], Json::array({12}));
    EXPECT_EQ(status["handling"], Json::parse(R"({"read":true,"write":true})"));
    EXPECT_EQ(status["type"]["enumerators"], Json::parse(R"([[0,"GREEN"],[1,"RED"]])"));
    EXPECT_EQ(status["type"]["maxEnumIndex"], 1);

    const Json condition = show("ActualSystemCondition");
    EXPECT_EQ(condition["label"], "|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA");
    EXPECT_EQ(condition["class"], Json::array({2, 9}));
    EXPECT_EQ(condition["type"],
              Json::parse(R"({"code":3,"size":2,"enumerators":[],"default":null,"display":"%u","edit":"%u",)"
                          R"("scaling":1.0,"maxRangeNo":-1})"));
    EXPECT_EQ(condition["handling"], Json::parse(R"({"read":true,"write":false})"));

    EXPECT_EQ(entries("DTM_DIAGNOSIS_MENU"), (std::vector<std::string>{"header_status", "ActualSystemCondition"}));
}

// The health menu's label is the one text stored in UTF-8: the host gets its
// bytes as they stand, the umlaut as C3 A4, 45 bytes in all.
TEST_F(ViewCommands, HealthMenuLabelKeepsItsUtf8Bytes)
{
    std::unique_ptr<CDDObject> item = session.attributes(item::DTM_DIAGNOSIS_MENU);
    auto* menu = dynamic_cast<CDDMenu*>(item.get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->label().has_value());
    const std::string label = menu->label()->getText();
    EXPECT_EQ(label.size(), 45u);
    EXPECT_EQ(label, std::string("|en|Instrument health status|de|Ger\xC3\xA4") + "testatus");
    EXPECT_EQ(label.find('\xE4'), std::string::npos);
}
