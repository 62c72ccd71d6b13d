// Transducer groups 7 to 9 (measured variables, system units, local display
// and access control): read and write commands at an absolute slot and index.
#include "fillers.h"
#include "transducer_mfr/commands/commands.h"

namespace {

// What each parameter transfers, in transfer order.
const DataItemRow TRD7_MEASVAREEPROMERROR_items[] = {{item::TRD7_MEASVAREEPROMERROR}};
const DataItemRow TRD7_MEASVARVOLFLOW_items[] = {{item::TRD7_MEASVARVOLFLOW}};
const DataItemRow TRD7_MEASVARSOUNDVELOCITY_items[] = {{item::TRD7_MEASVARSOUNDVELOCITY}};
const DataItemRow TRD7_MEASVARFLOWVELOCITY_items[] = {{item::TRD7_MEASVARFLOWVELOCITY}};
const DataItemRow TRD7_MEASVARSIGNALSTRENGTH_items[] = {{item::TRD7_MEASVARSIGNALSTRENGTH}};
const DataItemRow TRD8_SYSUNITEEPROMERROR_items[] = {{item::TRD8_SYSUNITEEPROMERROR}};
const DataItemRow TRD8_SYSUNITVOLFLOW_items[] = {{item::TRD8_SYSUNITVOLFLOW}};
const DataItemRow TRD8_SYSUNITTEMPERATURE_items[] = {{item::TRD8_SYSUNITTEMPERATURE}};
const DataItemRow TRD8_SYSUNITFLOWSPEED_items[] = {{item::TRD8_SYSUNITFLOWSPEED}};
const DataItemRow TRD8_SYSUNITCINVISCOSITY_items[] = {{item::TRD8_SYSUNITCINVISCOSITY}};
const DataItemRow TRD8_SYSUNITNOMINALDIAMETER_items[] = {{item::TRD8_SYSUNITNOMINALDIAMETER}};
const DataItemRow TRD8_SYSUNITVOL_items[] = {{item::TRD8_SYSUNITVOL}};
const DataItemRow TRD9_HMIEEPROMERROR_items[] = {{item::TRD9_HMIEEPROMERROR}};
const DataItemRow TRD9_HMILANGUAGE_items[] = {{item::TRD9_HMILANGUAGE}};
const DataItemRow TRD9_HMIDAMPING_items[] = {{item::TRD9_HMIDAMPING}};
const DataItemRow TRD9_HMILCDCONTRAST_items[] = {{item::TRD9_HMILCDCONTRAST}};
const DataItemRow TRD9_HMIACCESSCODE_items[] = {{item::TRD9_HMIACCESSCODE}};
const DataItemRow TRD9_HMIPRIVATECODE_items[] = {{item::TRD9_HMIPRIVATECODE}};
const DataItemRow TRD9_HMISTATELOCKING_items[] = {{item::TRD9_HMISTATELOCKING}};
const DataItemRow TRD9_HMITST_items[] = {{item::TRD9_HMITST}};
const DataItemRow TRD9_HMIASSIGNLINE_items[] = {{item::TRD9_HMIASSIGNLINE}};
const DataItemRow TRD9_HMIASSIGNLINE2_items[] = {{item::TRD9_HMIASSIGNLINE2}};
const DataItemRow TRD9_HMIFORMAT_items[] = {{item::TRD9_HMIFORMAT}};
const DataItemRow TRD9_HMIHUNDREDPERCENTVAL_items[] = {{item::TRD9_HMIHUNDREDPERCENTVAL}};
const DataItemRow TRD9_HMIHUNDREDPERCENTVALLINE2_items[] = {{item::TRD9_HMIHUNDREDPERCENTVALLINE2}};

const CommandRecord read_TRD7_MEASVAREEPROMERROR{
    .id = item::read_TRD7_MEASVAREEPROMERROR, .slot = 7, .index = 18, .operation = CommandOperation::Read,
    .items = TRD7_MEASVAREEPROMERROR_items};
const CommandRecord write_TRD7_MEASVAREEPROMERROR{
    .id = item::write_TRD7_MEASVAREEPROMERROR, .slot = 7, .index = 18, .operation = CommandOperation::Write,
    .items = TRD7_MEASVAREEPROMERROR_items};
const CommandRecord read_TRD7_MEASVARVOLFLOW{
    .id = item::read_TRD7_MEASVARVOLFLOW, .slot = 7, .index = 116, .operation = CommandOperation::Read, .items = TRD7_MEASVARVOLFLOW_items};
const CommandRecord write_TRD7_MEASVARVOLFLOW{
    .id = item::write_TRD7_MEASVARVOLFLOW, .slot = 7, .index = 116, .operation = CommandOperation::Write, .items = TRD7_MEASVARVOLFLOW_items};
const CommandRecord read_TRD7_MEASVARSOUNDVELOCITY{
    .id = item::read_TRD7_MEASVARSOUNDVELOCITY, .slot = 7, .index = 169, .operation = CommandOperation::Read,
    .items = TRD7_MEASVARSOUNDVELOCITY_items};
const CommandRecord write_TRD7_MEASVARSOUNDVELOCITY{
    .id = item::write_TRD7_MEASVARSOUNDVELOCITY, .slot = 7, .index = 169, .operation = CommandOperation::Write,
    .items = TRD7_MEASVARSOUNDVELOCITY_items};
const CommandRecord read_TRD7_MEASVARFLOWVELOCITY{
    .id = item::read_TRD7_MEASVARFLOWVELOCITY, .slot = 7, .index = 170, .operation = CommandOperation::Read,
    .items = TRD7_MEASVARFLOWVELOCITY_items};
const CommandRecord write_TRD7_MEASVARFLOWVELOCITY{
    .id = item::write_TRD7_MEASVARFLOWVELOCITY, .slot = 7, .index = 170, .operation = CommandOperation::Write,
    .items = TRD7_MEASVARFLOWVELOCITY_items};
const CommandRecord read_TRD7_MEASVARSIGNALSTRENGTH{
    .id = item::read_TRD7_MEASVARSIGNALSTRENGTH, .slot = 7, .index = 171, .operation = CommandOperation::Read,
    .items = TRD7_MEASVARSIGNALSTRENGTH_items};
const CommandRecord write_TRD7_MEASVARSIGNALSTRENGTH{
    .id = item::write_TRD7_MEASVARSIGNALSTRENGTH, .slot = 7, .index = 171, .operation = CommandOperation::Write,
    .items = TRD7_MEASVARSIGNALSTRENGTH_items};
const CommandRecord read_TRD8_SYSUNITEEPROMERROR{
    .id = item::read_TRD8_SYSUNITEEPROMERROR, .slot = 8, .index = 18, .operation = CommandOperation::Read,
    .items = TRD8_SYSUNITEEPROMERROR_items};
const CommandRecord write_TRD8_SYSUNITEEPROMERROR{
    .id = item::write_TRD8_SYSUNITEEPROMERROR, .slot = 8, .index = 18, .operation = CommandOperation::Write,
    .items = TRD8_SYSUNITEEPROMERROR_items};
const CommandRecord read_TRD8_SYSUNITVOLFLOW{
    .id = item::read_TRD8_SYSUNITVOLFLOW, .slot = 8, .index = 112, .operation = CommandOperation::Read, .items = TRD8_SYSUNITVOLFLOW_items};
const CommandRecord write_TRD8_SYSUNITVOLFLOW{
    .id = item::write_TRD8_SYSUNITVOLFLOW, .slot = 8, .index = 112, .operation = CommandOperation::Write, .items = TRD8_SYSUNITVOLFLOW_items};
const CommandRecord read_TRD8_SYSUNITTEMPERATURE{
    .id = item::read_TRD8_SYSUNITTEMPERATURE, .slot = 8, .index = 119, .operation = CommandOperation::Read,
    .items = TRD8_SYSUNITTEMPERATURE_items};
const CommandRecord write_TRD8_SYSUNITTEMPERATURE{
    .id = item::write_TRD8_SYSUNITTEMPERATURE, .slot = 8, .index = 119, .operation = CommandOperation::Write,
    .items = TRD8_SYSUNITTEMPERATURE_items};
const CommandRecord read_TRD8_SYSUNITFLOWSPEED{
    .id = item::read_TRD8_SYSUNITFLOWSPEED, .slot = 8, .index = 120, .operation = CommandOperation::Read,
    .items = TRD8_SYSUNITFLOWSPEED_items};
const CommandRecord write_TRD8_SYSUNITFLOWSPEED{
    .id = item::write_TRD8_SYSUNITFLOWSPEED, .slot = 8, .index = 120, .operation = CommandOperation::Write,
    .items = TRD8_SYSUNITFLOWSPEED_items};
const CommandRecord read_TRD8_SYSUNITCINVISCOSITY{
    .id = item::read_TRD8_SYSUNITCINVISCOSITY, .slot = 8, .index = 122, .operation = CommandOperation::Read,
    .items = TRD8_SYSUNITCINVISCOSITY_items};
const CommandRecord write_TRD8_SYSUNITCINVISCOSITY{
    .id = item::write_TRD8_SYSUNITCINVISCOSITY, .slot = 8, .index = 122, .operation = CommandOperation::Write,
    .items = TRD8_SYSUNITCINVISCOSITY_items};
const CommandRecord read_TRD8_SYSUNITNOMINALDIAMETER{
    .id = item::read_TRD8_SYSUNITNOMINALDIAMETER, .slot = 8, .index = 138, .operation = CommandOperation::Read,
    .items = TRD8_SYSUNITNOMINALDIAMETER_items};
const CommandRecord write_TRD8_SYSUNITNOMINALDIAMETER{
    .id = item::write_TRD8_SYSUNITNOMINALDIAMETER, .slot = 8, .index = 138, .operation = CommandOperation::Write,
    .items = TRD8_SYSUNITNOMINALDIAMETER_items};
const CommandRecord read_TRD8_SYSUNITVOL{
    .id = item::read_TRD8_SYSUNITVOL, .slot = 8, .index = 113, .operation = CommandOperation::Read, .items = TRD8_SYSUNITVOL_items};
const CommandRecord write_TRD8_SYSUNITVOL{
    .id = item::write_TRD8_SYSUNITVOL, .slot = 8, .index = 113, .operation = CommandOperation::Write, .items = TRD8_SYSUNITVOL_items};
const CommandRecord read_TRD9_HMIEEPROMERROR{
    .id = item::read_TRD9_HMIEEPROMERROR, .slot = 9, .index = 18, .operation = CommandOperation::Read, .items = TRD9_HMIEEPROMERROR_items};
const CommandRecord write_TRD9_HMIEEPROMERROR{
    .id = item::write_TRD9_HMIEEPROMERROR, .slot = 9, .index = 18, .operation = CommandOperation::Write, .items = TRD9_HMIEEPROMERROR_items};
const CommandRecord read_TRD9_HMILANGUAGE{
    .id = item::read_TRD9_HMILANGUAGE, .slot = 9, .index = 110, .operation = CommandOperation::Read, .items = TRD9_HMILANGUAGE_items};
const CommandRecord write_TRD9_HMILANGUAGE{
    .id = item::write_TRD9_HMILANGUAGE, .slot = 9, .index = 110, .operation = CommandOperation::Write, .items = TRD9_HMILANGUAGE_items};
const CommandRecord read_TRD9_HMIDAMPING{
    .id = item::read_TRD9_HMIDAMPING, .slot = 9, .index = 112, .operation = CommandOperation::Read, .items = TRD9_HMIDAMPING_items};
const CommandRecord write_TRD9_HMIDAMPING{
    .id = item::write_TRD9_HMIDAMPING, .slot = 9, .index = 112, .operation = CommandOperation::Write, .items = TRD9_HMIDAMPING_items};
const CommandRecord read_TRD9_HMILCDCONTRAST{
    .id = item::read_TRD9_HMILCDCONTRAST, .slot = 9, .index = 113, .operation = CommandOperation::Read, .items = TRD9_HMILCDCONTRAST_items};
const CommandRecord write_TRD9_HMILCDCONTRAST{
    .id = item::write_TRD9_HMILCDCONTRAST, .slot = 9, .index = 113, .operation = CommandOperation::Write, .items = TRD9_HMILCDCONTRAST_items};
const CommandRecord read_TRD9_HMIACCESSCODE{
    .id = item::read_TRD9_HMIACCESSCODE, .slot = 9, .index = 120, .operation = CommandOperation::Read, .items = TRD9_HMIACCESSCODE_items};
const CommandRecord write_TRD9_HMIACCESSCODE{
    .id = item::write_TRD9_HMIACCESSCODE, .slot = 9, .index = 120, .operation = CommandOperation::Write, .items = TRD9_HMIACCESSCODE_items};
const CommandRecord read_TRD9_HMIPRIVATECODE{
    .id = item::read_TRD9_HMIPRIVATECODE, .slot = 9, .index = 121, .operation = CommandOperation::Read, .items = TRD9_HMIPRIVATECODE_items};
const CommandRecord write_TRD9_HMIPRIVATECODE{
    .id = item::write_TRD9_HMIPRIVATECODE, .slot = 9, .index = 121, .operation = CommandOperation::Write, .items = TRD9_HMIPRIVATECODE_items};
const CommandRecord read_TRD9_HMISTATELOCKING{
    .id = item::read_TRD9_HMISTATELOCKING, .slot = 9, .index = 122, .operation = CommandOperation::Read,
    .items = TRD9_HMISTATELOCKING_items};
const CommandRecord write_TRD9_HMISTATELOCKING{
    .id = item::write_TRD9_HMISTATELOCKING, .slot = 9, .index = 122, .operation = CommandOperation::Write,
    .items = TRD9_HMISTATELOCKING_items};
const CommandRecord read_TRD9_HMITST{
    .id = item::read_TRD9_HMITST, .slot = 9, .index = 130, .operation = CommandOperation::Read, .items = TRD9_HMITST_items};
const CommandRecord write_TRD9_HMITST{
    .id = item::write_TRD9_HMITST, .slot = 9, .index = 130, .operation = CommandOperation::Write, .items = TRD9_HMITST_items};
const CommandRecord read_TRD9_HMIASSIGNLINE{
    .id = item::read_TRD9_HMIASSIGNLINE, .slot = 9, .index = 140, .operation = CommandOperation::Read, .items = TRD9_HMIASSIGNLINE_items};
const CommandRecord write_TRD9_HMIASSIGNLINE{
    .id = item::write_TRD9_HMIASSIGNLINE, .slot = 9, .index = 140, .operation = CommandOperation::Write, .items = TRD9_HMIASSIGNLINE_items};
const CommandRecord read_TRD9_HMIASSIGNLINE2{
    .id = item::read_TRD9_HMIASSIGNLINE2, .slot = 9, .index = 141, .operation = CommandOperation::Read, .items = TRD9_HMIASSIGNLINE2_items};
const CommandRecord write_TRD9_HMIASSIGNLINE2{
    .id = item::write_TRD9_HMIASSIGNLINE2, .slot = 9, .index = 141, .operation = CommandOperation::Write, .items = TRD9_HMIASSIGNLINE2_items};
const CommandRecord read_TRD9_HMIFORMAT{
    .id = item::read_TRD9_HMIFORMAT, .slot = 9, .index = 143, .operation = CommandOperation::Read, .items = TRD9_HMIFORMAT_items};
const CommandRecord write_TRD9_HMIFORMAT{
    .id = item::write_TRD9_HMIFORMAT, .slot = 9, .index = 143, .operation = CommandOperation::Write, .items = TRD9_HMIFORMAT_items};
const CommandRecord read_TRD9_HMIHUNDREDPERCENTVAL{
    .id = item::read_TRD9_HMIHUNDREDPERCENTVAL, .slot = 9, .index = 145, .operation = CommandOperation::Read,
    .items = TRD9_HMIHUNDREDPERCENTVAL_items};
const CommandRecord write_TRD9_HMIHUNDREDPERCENTVAL{
    .id = item::write_TRD9_HMIHUNDREDPERCENTVAL, .slot = 9, .index = 145, .operation = CommandOperation::Write,
    .items = TRD9_HMIHUNDREDPERCENTVAL_items};
const CommandRecord read_TRD9_HMIHUNDREDPERCENTVALLINE2{
    .id = item::read_TRD9_HMIHUNDREDPERCENTVALLINE2, .slot = 9, .index = 185, .operation = CommandOperation::Read,
    .items = TRD9_HMIHUNDREDPERCENTVALLINE2_items};
const CommandRecord write_TRD9_HMIHUNDREDPERCENTVALLINE2{
    .id = item::write_TRD9_HMIHUNDREDPERCENTVALLINE2, .slot = 9, .index = 185, .operation = CommandOperation::Write,
    .items = TRD9_HMIHUNDREDPERCENTVALLINE2_items};

}  // namespace

void registerTransducerMfrCommandsGroups7To9(AttributeTableWriter& w)
{
    w.add(read_TRD7_MEASVAREEPROMERROR);
    w.add(write_TRD7_MEASVAREEPROMERROR);
    w.add(read_TRD7_MEASVARVOLFLOW);
    w.add(write_TRD7_MEASVARVOLFLOW);
    w.add(read_TRD7_MEASVARSOUNDVELOCITY);
    w.add(write_TRD7_MEASVARSOUNDVELOCITY);
    w.add(read_TRD7_MEASVARFLOWVELOCITY);
    w.add(write_TRD7_MEASVARFLOWVELOCITY);
    w.add(read_TRD7_MEASVARSIGNALSTRENGTH);
    w.add(write_TRD7_MEASVARSIGNALSTRENGTH);
    w.add(read_TRD8_SYSUNITEEPROMERROR);
    w.add(write_TRD8_SYSUNITEEPROMERROR);
    w.add(read_TRD8_SYSUNITVOLFLOW);
    w.add(write_TRD8_SYSUNITVOLFLOW);
    w.add(read_TRD8_SYSUNITTEMPERATURE);
    w.add(write_TRD8_SYSUNITTEMPERATURE);
    w.add(read_TRD8_SYSUNITFLOWSPEED);
    w.add(write_TRD8_SYSUNITFLOWSPEED);
    w.add(read_TRD8_SYSUNITCINVISCOSITY);
    w.add(write_TRD8_SYSUNITCINVISCOSITY);
    w.add(read_TRD8_SYSUNITNOMINALDIAMETER);
    w.add(write_TRD8_SYSUNITNOMINALDIAMETER);
    w.add(read_TRD8_SYSUNITVOL);
    w.add(write_TRD8_SYSUNITVOL);
    w.add(read_TRD9_HMIEEPROMERROR);
    w.add(write_TRD9_HMIEEPROMERROR);
    w.add(read_TRD9_HMILANGUAGE);
    w.add(write_TRD9_HMILANGUAGE);
    w.add(read_TRD9_HMIDAMPING);
    w.add(write_TRD9_HMIDAMPING);
    w.add(read_TRD9_HMILCDCONTRAST);
    w.add(write_TRD9_HMILCDCONTRAST);
    w.add(read_TRD9_HMIACCESSCODE);
    w.add(write_TRD9_HMIACCESSCODE);
    w.add(read_TRD9_HMIPRIVATECODE);
    w.add(write_TRD9_HMIPRIVATECODE);
    w.add(read_TRD9_HMISTATELOCKING);
    w.add(write_TRD9_HMISTATELOCKING);
    w.add(read_TRD9_HMITST);
    w.add(write_TRD9_HMITST);
    w.add(read_TRD9_HMIASSIGNLINE);
    w.add(write_TRD9_HMIASSIGNLINE);
    w.add(read_TRD9_HMIASSIGNLINE2);
    w.add(write_TRD9_HMIASSIGNLINE2);
    w.add(read_TRD9_HMIFORMAT);
    w.add(write_TRD9_HMIFORMAT);
    w.add(read_TRD9_HMIHUNDREDPERCENTVAL);
    w.add(write_TRD9_HMIHUNDREDPERCENTVAL);
    w.add(read_TRD9_HMIHUNDREDPERCENTVALLINE2);
    w.add(write_TRD9_HMIHUNDREDPERCENTVALLINE2);
}
