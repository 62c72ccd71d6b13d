// Transducer groups 10 to 14 (quick setup, process and system parameters,
// supervision, version information): read and write commands at an absolute
// slot and index.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// What each parameter transfers, in transfer order.
const DataItemRow TRD10_QUICKSETUPKMEMXFER_items[] = {{item::TRD10_QUICKSETUPKMEMXFER}};
const DataItemRow TRD10_QUICKSETUPKMEMSTATE_items[] = {{item::TRD10_QUICKSETUPKMEMSTATE}};
const DataItemRow TRD10_QUICKSETUPPMEMSTATE_items[] = {{item::TRD10_QUICKSETUPPMEMSTATE}};
const DataItemRow TRD11_PROCPARAEEPROMERROR_items[] = {{item::TRD11_PROCPARAEEPROMERROR}};
const DataItemRow TRD11_PROCPARAASSIGNLOWFLOW_items[] = {{item::TRD11_PROCPARAASSIGNLOWFLOW}};
const DataItemRow TRD11_PROCPARALOWFLOWCUTHYST_items[] = {{item::TRD11_PROCPARALOWFLOWCUTHYST}};
const DataItemRow TRD11_PROCPARAZEROPOINTADJ_items[] = {{item::TRD11_PROCPARAZEROPOINTADJ}};
const DataItemRow TRD11_PROCPARAREFERENCETEMP_items[] = {{item::TRD11_PROCPARAREFERENCETEMP}};
const DataItemRow TRD11_PROCPARALOWFLOWCUTONVAL_items[] = {{item::TRD11_PROCPARALOWFLOWCUTONVAL}};
const DataItemRow TRD12_SYSPARAEEPROMERROR_items[] = {{item::TRD12_SYSPARAEEPROMERROR}};
const DataItemRow TRD12_SYSPARAINSTALLEDDIRECTION_items[] = {{item::TRD12_SYSPARAINSTALLEDDIRECTION}};
const DataItemRow TRD12_SYSPARAPOSITIVEZERORETURN_items[] = {{item::TRD12_SYSPARAPOSITIVEZERORETURN}};
const DataItemRow TRD12_SYSPARAFLOWDAMPING_items[] = {{item::TRD12_SYSPARAFLOWDAMPING}};
const DataItemRow TRD12_SYSPARAPBMEASURINGMODE_items[] = {{item::TRD12_SYSPARAPBMEASURINGMODE}};
const DataItemRow TRD13_SUPERVISIONEEPROMERROR_items[] = {{item::TRD13_SUPERVISIONEEPROMERROR}};
const DataItemRow TRD13_SUPERVISIONALARMDELAY_items[] = {{item::TRD13_SUPERVISIONALARMDELAY}};
const DataItemRow TRD13_SUPERVISIONOPERATIONHOURS_items[] = {{item::TRD13_SUPERVISIONOPERATIONHOURS}};
const DataItemRow TRD13_SUPERVISIONSIMMEASVAR_items[] = {{item::TRD13_SUPERVISIONSIMMEASVAR}};
const DataItemRow TRD13_SUPERVISIONSIMVAL_items[] = {{item::TRD13_SUPERVISIONSIMVAL}};
const DataItemRow TRD13_SUPERVISIONRST_items[] = {{item::TRD13_SUPERVISIONRST}};
const DataItemRow TRD13_SUPERVISIONRSTFCTBLOCKFAILURE_items[] = {{item::TRD13_SUPERVISIONRSTFCTBLOCKFAILURE}};
// The state-control buffer travels whole: its one data item names the value
// array, not an element.
const DataItemRow TRD13_SUPERVISIONSTATECONTROLBUFFER_items[] = {{item::TRD13_SUPERVISIONSTATECONTROLBUFFER}};
const DataItemRow TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_items[] = {
    {item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET}
};
const DataItemRow TRD13_SUPERVISIONPOWERDOWNEEPROMERROR_items[] = {{item::TRD13_SUPERVISIONPOWERDOWNEEPROMERROR}};
const DataItemRow TRD13_SUPERVISIONPRESENTSYSCONDINDEX_items[] = {{item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX}};
const DataItemRow TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX_items[] = {{item::TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX}};
const DataItemRow TRD14_VERSIONINFOEEPROMERROR_items[] = {{item::TRD14_VERSIONINFOEEPROMERROR}};
const DataItemRow TRD14_VERSIONINFODEVICEPRODID_items[] = {{item::TRD14_VERSIONINFODEVICEPRODID}};
const DataItemRow TRD14_VERSIONINFOSENSPRODID_items[] = {{item::TRD14_VERSIONINFOSENSPRODID}};
const DataItemRow TRD14_VERSIONINFOAMPHWREV_items[] = {{item::TRD14_VERSIONINFOAMPHWREV}};
const DataItemRow TRD14_VERSIONINFOAMPHWID_items[] = {{item::TRD14_VERSIONINFOAMPHWID}};
const DataItemRow TRD14_VERSIONINFOAMPSWREV_items[] = {{item::TRD14_VERSIONINFOAMPSWREV}};
const DataItemRow TRD14_VERSIONINFOAMPSWID_items[] = {{item::TRD14_VERSIONINFOAMPSWID}};
const DataItemRow TRD14_VERSIONINFOAMPPRODID_items[] = {{item::TRD14_VERSIONINFOAMPPRODID}};
const DataItemRow TRD14_VERSIONINFOINPOUTPTYPE_items[] = {{item::TRD14_VERSIONINFOINPOUTPTYPE}};
const DataItemRow TRD14_VERSIONINFOINPOUTPHWREV_items[] = {{item::TRD14_VERSIONINFOINPOUTPHWREV}};

const CommandRecord read_TRD10_QUICKSETUPKMEMXFER{
    .id = item::read_TRD10_QUICKSETUPKMEMXFER, .slot = 10, .index = 110, .operation = CommandOperation::Read,
    .items = TRD10_QUICKSETUPKMEMXFER_items};
const CommandRecord write_TRD10_QUICKSETUPKMEMXFER{
    .id = item::write_TRD10_QUICKSETUPKMEMXFER, .slot = 10, .index = 110, .operation = CommandOperation::Write,
    .items = TRD10_QUICKSETUPKMEMXFER_items};
const CommandRecord read_TRD10_QUICKSETUPKMEMSTATE{
    .id = item::read_TRD10_QUICKSETUPKMEMSTATE, .slot = 10, .index = 149, .operation = CommandOperation::Read,
    .items = TRD10_QUICKSETUPKMEMSTATE_items};
const CommandRecord write_TRD10_QUICKSETUPKMEMSTATE{
    .id = item::write_TRD10_QUICKSETUPKMEMSTATE, .slot = 10, .index = 149, .operation = CommandOperation::Write,
    .items = TRD10_QUICKSETUPKMEMSTATE_items};
const CommandRecord read_TRD10_QUICKSETUPPMEMSTATE{
    .id = item::read_TRD10_QUICKSETUPPMEMSTATE, .slot = 10, .index = 150, .operation = CommandOperation::Read,
    .items = TRD10_QUICKSETUPPMEMSTATE_items};
const CommandRecord write_TRD10_QUICKSETUPPMEMSTATE{
    .id = item::write_TRD10_QUICKSETUPPMEMSTATE, .slot = 10, .index = 150, .operation = CommandOperation::Write,
    .items = TRD10_QUICKSETUPPMEMSTATE_items};
const CommandRecord read_TRD11_PROCPARAEEPROMERROR{
    .id = item::read_TRD11_PROCPARAEEPROMERROR, .slot = 11, .index = 18, .operation = CommandOperation::Read,
    .items = TRD11_PROCPARAEEPROMERROR_items};
const CommandRecord write_TRD11_PROCPARAEEPROMERROR{
    .id = item::write_TRD11_PROCPARAEEPROMERROR, .slot = 11, .index = 18, .operation = CommandOperation::Write,
    .items = TRD11_PROCPARAEEPROMERROR_items};
const CommandRecord read_TRD11_PROCPARAASSIGNLOWFLOW{
    .id = item::read_TRD11_PROCPARAASSIGNLOWFLOW, .slot = 11, .index = 110, .operation = CommandOperation::Read,
    .items = TRD11_PROCPARAASSIGNLOWFLOW_items};
const CommandRecord write_TRD11_PROCPARAASSIGNLOWFLOW{
    .id = item::write_TRD11_PROCPARAASSIGNLOWFLOW, .slot = 11, .index = 110, .operation = CommandOperation::Write,
    .items = TRD11_PROCPARAASSIGNLOWFLOW_items};
const CommandRecord read_TRD11_PROCPARALOWFLOWCUTHYST{
    .id = item::read_TRD11_PROCPARALOWFLOWCUTHYST, .slot = 11, .index = 112, .operation = CommandOperation::Read,
    .items = TRD11_PROCPARALOWFLOWCUTHYST_items};
const CommandRecord write_TRD11_PROCPARALOWFLOWCUTHYST{
    .id = item::write_TRD11_PROCPARALOWFLOWCUTHYST, .slot = 11, .index = 112, .operation = CommandOperation::Write,
    .items = TRD11_PROCPARALOWFLOWCUTHYST_items};
const CommandRecord read_TRD11_PROCPARAZEROPOINTADJ{
    .id = item::read_TRD11_PROCPARAZEROPOINTADJ, .slot = 11, .index = 125, .operation = CommandOperation::Read,
    .items = TRD11_PROCPARAZEROPOINTADJ_items};
const CommandRecord write_TRD11_PROCPARAZEROPOINTADJ{
    .id = item::write_TRD11_PROCPARAZEROPOINTADJ, .slot = 11, .index = 125, .operation = CommandOperation::Write,
    .items = TRD11_PROCPARAZEROPOINTADJ_items};
const CommandRecord read_TRD11_PROCPARAREFERENCETEMP{
    .id = item::read_TRD11_PROCPARAREFERENCETEMP, .slot = 11, .index = 136, .operation = CommandOperation::Read,
    .items = TRD11_PROCPARAREFERENCETEMP_items};
const CommandRecord write_TRD11_PROCPARAREFERENCETEMP{
    .id = item::write_TRD11_PROCPARAREFERENCETEMP, .slot = 11, .index = 136, .operation = CommandOperation::Write,
    .items = TRD11_PROCPARAREFERENCETEMP_items};
const CommandRecord read_TRD11_PROCPARALOWFLOWCUTONVAL{
    .id = item::read_TRD11_PROCPARALOWFLOWCUTONVAL, .slot = 11, .index = 137, .operation = CommandOperation::Read,
    .items = TRD11_PROCPARALOWFLOWCUTONVAL_items};
const CommandRecord write_TRD11_PROCPARALOWFLOWCUTONVAL{
    .id = item::write_TRD11_PROCPARALOWFLOWCUTONVAL, .slot = 11, .index = 137, .operation = CommandOperation::Write,
    .items = TRD11_PROCPARALOWFLOWCUTONVAL_items};
const CommandRecord read_TRD12_SYSPARAEEPROMERROR{
    .id = item::read_TRD12_SYSPARAEEPROMERROR, .slot = 12, .index = 18, .operation = CommandOperation::Read,
    .items = TRD12_SYSPARAEEPROMERROR_items};
const CommandRecord write_TRD12_SYSPARAEEPROMERROR{
    .id = item::write_TRD12_SYSPARAEEPROMERROR, .slot = 12, .index = 18, .operation = CommandOperation::Write,
    .items = TRD12_SYSPARAEEPROMERROR_items};
const CommandRecord read_TRD12_SYSPARAINSTALLEDDIRECTION{
    .id = item::read_TRD12_SYSPARAINSTALLEDDIRECTION, .slot = 12, .index = 110, .operation = CommandOperation::Read,
    .items = TRD12_SYSPARAINSTALLEDDIRECTION_items};
const CommandRecord write_TRD12_SYSPARAINSTALLEDDIRECTION{
    .id = item::write_TRD12_SYSPARAINSTALLEDDIRECTION, .slot = 12, .index = 110, .operation = CommandOperation::Write,
    .items = TRD12_SYSPARAINSTALLEDDIRECTION_items};
const CommandRecord read_TRD12_SYSPARAPOSITIVEZERORETURN{
    .id = item::read_TRD12_SYSPARAPOSITIVEZERORETURN, .slot = 12, .index = 112, .operation = CommandOperation::Read,
    .items = TRD12_SYSPARAPOSITIVEZERORETURN_items};
const CommandRecord write_TRD12_SYSPARAPOSITIVEZERORETURN{
    .id = item::write_TRD12_SYSPARAPOSITIVEZERORETURN, .slot = 12, .index = 112, .operation = CommandOperation::Write,
    .items = TRD12_SYSPARAPOSITIVEZERORETURN_items};
const CommandRecord read_TRD12_SYSPARAFLOWDAMPING{
    .id = item::read_TRD12_SYSPARAFLOWDAMPING, .slot = 12, .index = 117, .operation = CommandOperation::Read,
    .items = TRD12_SYSPARAFLOWDAMPING_items};
const CommandRecord write_TRD12_SYSPARAFLOWDAMPING{
    .id = item::write_TRD12_SYSPARAFLOWDAMPING, .slot = 12, .index = 117, .operation = CommandOperation::Write,
    .items = TRD12_SYSPARAFLOWDAMPING_items};
const CommandRecord read_TRD12_SYSPARAPBMEASURINGMODE{
    .id = item::read_TRD12_SYSPARAPBMEASURINGMODE, .slot = 12, .index = 118, .operation = CommandOperation::Read,
    .items = TRD12_SYSPARAPBMEASURINGMODE_items};
const CommandRecord write_TRD12_SYSPARAPBMEASURINGMODE{
    .id = item::write_TRD12_SYSPARAPBMEASURINGMODE, .slot = 12, .index = 118, .operation = CommandOperation::Write,
    .items = TRD12_SYSPARAPBMEASURINGMODE_items};
const CommandRecord read_TRD13_SUPERVISIONEEPROMERROR{
    .id = item::read_TRD13_SUPERVISIONEEPROMERROR, .slot = 13, .index = 18, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONEEPROMERROR_items};
const CommandRecord write_TRD13_SUPERVISIONEEPROMERROR{
    .id = item::write_TRD13_SUPERVISIONEEPROMERROR, .slot = 13, .index = 18, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONEEPROMERROR_items};
const CommandRecord read_TRD13_SUPERVISIONALARMDELAY{
    .id = item::read_TRD13_SUPERVISIONALARMDELAY, .slot = 13, .index = 117, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONALARMDELAY_items};
const CommandRecord write_TRD13_SUPERVISIONALARMDELAY{
    .id = item::write_TRD13_SUPERVISIONALARMDELAY, .slot = 13, .index = 117, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONALARMDELAY_items};
const CommandRecord read_TRD13_SUPERVISIONOPERATIONHOURS{
    .id = item::read_TRD13_SUPERVISIONOPERATIONHOURS, .slot = 13, .index = 118, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONOPERATIONHOURS_items};
const CommandRecord write_TRD13_SUPERVISIONOPERATIONHOURS{
    .id = item::write_TRD13_SUPERVISIONOPERATIONHOURS, .slot = 13, .index = 118, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONOPERATIONHOURS_items};
const CommandRecord read_TRD13_SUPERVISIONSIMMEASVAR{
    .id = item::read_TRD13_SUPERVISIONSIMMEASVAR, .slot = 13, .index = 120, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONSIMMEASVAR_items};
const CommandRecord write_TRD13_SUPERVISIONSIMMEASVAR{
    .id = item::write_TRD13_SUPERVISIONSIMMEASVAR, .slot = 13, .index = 120, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONSIMMEASVAR_items};
const CommandRecord read_TRD13_SUPERVISIONSIMVAL{
    .id = item::read_TRD13_SUPERVISIONSIMVAL, .slot = 13, .index = 121, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONSIMVAL_items};
const CommandRecord write_TRD13_SUPERVISIONSIMVAL{
    .id = item::write_TRD13_SUPERVISIONSIMVAL, .slot = 13, .index = 121, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONSIMVAL_items};
const CommandRecord read_TRD13_SUPERVISIONRST{
    .id = item::read_TRD13_SUPERVISIONRST, .slot = 13, .index = 123, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONRST_items};
const CommandRecord write_TRD13_SUPERVISIONRST{
    .id = item::write_TRD13_SUPERVISIONRST, .slot = 13, .index = 123, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONRST_items};
const CommandRecord read_TRD13_SUPERVISIONRSTFCTBLOCKFAILURE{
    .id = item::read_TRD13_SUPERVISIONRSTFCTBLOCKFAILURE, .slot = 13, .index = 124, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONRSTFCTBLOCKFAILURE_items};
const CommandRecord write_TRD13_SUPERVISIONRSTFCTBLOCKFAILURE{
    .id = item::write_TRD13_SUPERVISIONRSTFCTBLOCKFAILURE, .slot = 13, .index = 124, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONRSTFCTBLOCKFAILURE_items};
const CommandRecord read_TRD13_SUPERVISIONSTATECONTROLBUFFER{
    .id = item::read_TRD13_SUPERVISIONSTATECONTROLBUFFER, .slot = 13, .index = 133, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONSTATECONTROLBUFFER_items};
const CommandRecord write_TRD13_SUPERVISIONSTATECONTROLBUFFER{
    .id = item::write_TRD13_SUPERVISIONSTATECONTROLBUFFER, .slot = 13, .index = 133, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONSTATECONTROLBUFFER_items};
const CommandRecord read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET{
    .id = item::read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET, .slot = 13, .index = 134, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_items};
const CommandRecord write_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET{
    .id = item::write_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET, .slot = 13, .index = 134, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_items};
const CommandRecord read_TRD13_SUPERVISIONPOWERDOWNEEPROMERROR{
    .id = item::read_TRD13_SUPERVISIONPOWERDOWNEEPROMERROR, .slot = 13, .index = 143, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONPOWERDOWNEEPROMERROR_items};
const CommandRecord write_TRD13_SUPERVISIONPOWERDOWNEEPROMERROR{
    .id = item::write_TRD13_SUPERVISIONPOWERDOWNEEPROMERROR, .slot = 13, .index = 143, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONPOWERDOWNEEPROMERROR_items};
const CommandRecord read_TRD13_SUPERVISIONPRESENTSYSCONDINDEX{
    .id = item::read_TRD13_SUPERVISIONPRESENTSYSCONDINDEX, .slot = 13, .index = 148, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONPRESENTSYSCONDINDEX_items};
const CommandRecord write_TRD13_SUPERVISIONPRESENTSYSCONDINDEX{
    .id = item::write_TRD13_SUPERVISIONPRESENTSYSCONDINDEX, .slot = 13, .index = 148, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONPRESENTSYSCONDINDEX_items};
const CommandRecord read_TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX{
    .id = item::read_TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX, .slot = 13, .index = 149, .operation = CommandOperation::Read,
    .items = TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX_items};
const CommandRecord write_TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX{
    .id = item::write_TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX, .slot = 13, .index = 149, .operation = CommandOperation::Write,
    .items = TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX_items};
const CommandRecord read_TRD14_VERSIONINFOEEPROMERROR{
    .id = item::read_TRD14_VERSIONINFOEEPROMERROR, .slot = 14, .index = 18, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOEEPROMERROR_items};
const CommandRecord write_TRD14_VERSIONINFOEEPROMERROR{
    .id = item::write_TRD14_VERSIONINFOEEPROMERROR, .slot = 14, .index = 18, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOEEPROMERROR_items};
const CommandRecord read_TRD14_VERSIONINFODEVICEPRODID{
    .id = item::read_TRD14_VERSIONINFODEVICEPRODID, .slot = 14, .index = 113, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFODEVICEPRODID_items};
const CommandRecord write_TRD14_VERSIONINFODEVICEPRODID{
    .id = item::write_TRD14_VERSIONINFODEVICEPRODID, .slot = 14, .index = 113, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFODEVICEPRODID_items};
const CommandRecord read_TRD14_VERSIONINFOSENSPRODID{
    .id = item::read_TRD14_VERSIONINFOSENSPRODID, .slot = 14, .index = 117, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOSENSPRODID_items};
const CommandRecord write_TRD14_VERSIONINFOSENSPRODID{
    .id = item::write_TRD14_VERSIONINFOSENSPRODID, .slot = 14, .index = 117, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOSENSPRODID_items};
const CommandRecord read_TRD14_VERSIONINFOAMPHWREV{
    .id = item::read_TRD14_VERSIONINFOAMPHWREV, .slot = 14, .index = 120, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOAMPHWREV_items};
const CommandRecord write_TRD14_VERSIONINFOAMPHWREV{
    .id = item::write_TRD14_VERSIONINFOAMPHWREV, .slot = 14, .index = 120, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOAMPHWREV_items};
const CommandRecord read_TRD14_VERSIONINFOAMPHWID{
    .id = item::read_TRD14_VERSIONINFOAMPHWID, .slot = 14, .index = 121, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOAMPHWID_items};
const CommandRecord write_TRD14_VERSIONINFOAMPHWID{
    .id = item::write_TRD14_VERSIONINFOAMPHWID, .slot = 14, .index = 121, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOAMPHWID_items};
const CommandRecord read_TRD14_VERSIONINFOAMPSWREV{
    .id = item::read_TRD14_VERSIONINFOAMPSWREV, .slot = 14, .index = 122, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOAMPSWREV_items};
const CommandRecord write_TRD14_VERSIONINFOAMPSWREV{
    .id = item::write_TRD14_VERSIONINFOAMPSWREV, .slot = 14, .index = 122, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOAMPSWREV_items};
const CommandRecord read_TRD14_VERSIONINFOAMPSWID{
    .id = item::read_TRD14_VERSIONINFOAMPSWID, .slot = 14, .index = 123, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOAMPSWID_items};
const CommandRecord write_TRD14_VERSIONINFOAMPSWID{
    .id = item::write_TRD14_VERSIONINFOAMPSWID, .slot = 14, .index = 123, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOAMPSWID_items};
const CommandRecord read_TRD14_VERSIONINFOAMPPRODID{
    .id = item::read_TRD14_VERSIONINFOAMPPRODID, .slot = 14, .index = 124, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOAMPPRODID_items};
const CommandRecord write_TRD14_VERSIONINFOAMPPRODID{
    .id = item::write_TRD14_VERSIONINFOAMPPRODID, .slot = 14, .index = 124, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOAMPPRODID_items};
const CommandRecord read_TRD14_VERSIONINFOINPOUTPTYPE{
    .id = item::read_TRD14_VERSIONINFOINPOUTPTYPE, .slot = 14, .index = 140, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOINPOUTPTYPE_items};
const CommandRecord write_TRD14_VERSIONINFOINPOUTPTYPE{
    .id = item::write_TRD14_VERSIONINFOINPOUTPTYPE, .slot = 14, .index = 140, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOINPOUTPTYPE_items};
const CommandRecord read_TRD14_VERSIONINFOINPOUTPHWREV{
    .id = item::read_TRD14_VERSIONINFOINPOUTPHWREV, .slot = 14, .index = 141, .operation = CommandOperation::Read,
    .items = TRD14_VERSIONINFOINPOUTPHWREV_items};
const CommandRecord write_TRD14_VERSIONINFOINPOUTPHWREV{
    .id = item::write_TRD14_VERSIONINFOINPOUTPHWREV, .slot = 14, .index = 141, .operation = CommandOperation::Write,
    .items = TRD14_VERSIONINFOINPOUTPHWREV_items};

}  // namespace

void registerTransducerMfrCommandsGroups10To14(AttributeTableWriter& w)
{
    w.add(read_TRD10_QUICKSETUPKMEMXFER);
    w.add(write_TRD10_QUICKSETUPKMEMXFER);
    w.add(read_TRD10_QUICKSETUPKMEMSTATE);
    w.add(write_TRD10_QUICKSETUPKMEMSTATE);
    w.add(read_TRD10_QUICKSETUPPMEMSTATE);
    w.add(write_TRD10_QUICKSETUPPMEMSTATE);
    w.add(read_TRD11_PROCPARAEEPROMERROR);
    w.add(write_TRD11_PROCPARAEEPROMERROR);
    w.add(read_TRD11_PROCPARAASSIGNLOWFLOW);
    w.add(write_TRD11_PROCPARAASSIGNLOWFLOW);
    w.add(read_TRD11_PROCPARALOWFLOWCUTHYST);
    w.add(write_TRD11_PROCPARALOWFLOWCUTHYST);
    w.add(read_TRD11_PROCPARAZEROPOINTADJ);
    w.add(write_TRD11_PROCPARAZEROPOINTADJ);
    w.add(read_TRD11_PROCPARAREFERENCETEMP);
    w.add(write_TRD11_PROCPARAREFERENCETEMP);
    w.add(read_TRD11_PROCPARALOWFLOWCUTONVAL);
    w.add(write_TRD11_PROCPARALOWFLOWCUTONVAL);
    w.add(read_TRD12_SYSPARAEEPROMERROR);
    w.add(write_TRD12_SYSPARAEEPROMERROR);
    w.add(read_TRD12_SYSPARAINSTALLEDDIRECTION);
    w.add(write_TRD12_SYSPARAINSTALLEDDIRECTION);
    w.add(read_TRD12_SYSPARAPOSITIVEZERORETURN);
    w.add(write_TRD12_SYSPARAPOSITIVEZERORETURN);
    w.add(read_TRD12_SYSPARAFLOWDAMPING);
    w.add(write_TRD12_SYSPARAFLOWDAMPING);
    w.add(read_TRD12_SYSPARAPBMEASURINGMODE);
    w.add(write_TRD12_SYSPARAPBMEASURINGMODE);
    w.add(read_TRD13_SUPERVISIONEEPROMERROR);
    w.add(write_TRD13_SUPERVISIONEEPROMERROR);
    w.add(read_TRD13_SUPERVISIONALARMDELAY);
    w.add(write_TRD13_SUPERVISIONALARMDELAY);
    w.add(read_TRD13_SUPERVISIONOPERATIONHOURS);
    w.add(write_TRD13_SUPERVISIONOPERATIONHOURS);
    w.add(read_TRD13_SUPERVISIONSIMMEASVAR);
    w.add(write_TRD13_SUPERVISIONSIMMEASVAR);
    w.add(read_TRD13_SUPERVISIONSIMVAL);
    w.add(write_TRD13_SUPERVISIONSIMVAL);
    w.add(read_TRD13_SUPERVISIONRST);
    w.add(write_TRD13_SUPERVISIONRST);
    w.add(read_TRD13_SUPERVISIONRSTFCTBLOCKFAILURE);
    w.add(write_TRD13_SUPERVISIONRSTFCTBLOCKFAILURE);
    w.add(read_TRD13_SUPERVISIONSTATECONTROLBUFFER);
    w.add(write_TRD13_SUPERVISIONSTATECONTROLBUFFER);
    w.add(read_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET);
    w.add(write_TRD13_SUPERVISIONOPERATIONHOURSSINCERESET);
    w.add(read_TRD13_SUPERVISIONPOWERDOWNEEPROMERROR);
    w.add(write_TRD13_SUPERVISIONPOWERDOWNEEPROMERROR);
    w.add(read_TRD13_SUPERVISIONPRESENTSYSCONDINDEX);
    w.add(write_TRD13_SUPERVISIONPRESENTSYSCONDINDEX);
    w.add(read_TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX);
    w.add(write_TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX);
    w.add(read_TRD14_VERSIONINFOEEPROMERROR);
    w.add(write_TRD14_VERSIONINFOEEPROMERROR);
    w.add(read_TRD14_VERSIONINFODEVICEPRODID);
    w.add(write_TRD14_VERSIONINFODEVICEPRODID);
    w.add(read_TRD14_VERSIONINFOSENSPRODID);
    w.add(write_TRD14_VERSIONINFOSENSPRODID);
    w.add(read_TRD14_VERSIONINFOAMPHWREV);
    w.add(write_TRD14_VERSIONINFOAMPHWREV);
    w.add(read_TRD14_VERSIONINFOAMPHWID);
    w.add(write_TRD14_VERSIONINFOAMPHWID);
    w.add(read_TRD14_VERSIONINFOAMPSWREV);
    w.add(write_TRD14_VERSIONINFOAMPSWREV);
    w.add(read_TRD14_VERSIONINFOAMPSWID);
    w.add(write_TRD14_VERSIONINFOAMPSWID);
    w.add(read_TRD14_VERSIONINFOAMPPRODID);
    w.add(write_TRD14_VERSIONINFOAMPPRODID);
    w.add(read_TRD14_VERSIONINFOINPOUTPTYPE);
    w.add(write_TRD14_VERSIONINFOINPOUTPTYPE);
    w.add(read_TRD14_VERSIONINFOINPOUTPHWREV);
    w.add(write_TRD14_VERSIONINFOINPOUTPHWREV);
}
