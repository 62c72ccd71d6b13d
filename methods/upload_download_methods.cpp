// The methods before and after an upload or a download.
#include "method_bodies.h"
#include "method_items.h"
#include "service_access_code.h"

using namespace method_items;

void runMethod_pre_upload(MethodRun& m)
{
    // Marks a transfer as running by setting onUpload to 1; post_upload and post_download set it
    // back to 0, and pre_download sets it as well.
    m.putIntValue(onUpload, 1);
    m.saveValues();
}

void runMethod_post_upload(MethodRun& m)
{
    m.putIntValue(onUpload, 0);
    m.saveValues();
}

void runMethod_check_ident_number(MethodRun& m)
{
    // Keeps the selector value held before the device read, reads the device, then compares the
    // two. Equal values let the download go on; otherwise both values become local variables for
    // the message text and the method aborts.
    const int offline = m.getIntValue(PHY1_IDENT_NUMBER_SELECTOR);
    m.sendReadCommand(read_PHY1_IDENT_NUMBER_SELECTOR);
    const int online = m.getIntValue(PHY1_IDENT_NUMBER_SELECTOR);
    if (online == offline) return;
    m.setLocalVariables({{"offline", offline}, {"online", online}});
    m.showMessage(
        "|en|Download abort: different ident numbers online and offline|de|Download abgebrochen: verschiedene GSD "
        "Modi Online und Offline");
    m.abortMethod();
}

void runMethod_pre_download(MethodRun& m)
{
    m.putIntValue(onUpload, 1);
    m.saveValues();
    // The service code (no access code when the setting gives none).
    m.putLongValue(TRD9_HMIACCESSCODE, serviceAccessCode(m).value_or(kNoAccessCode));
    m.saveValues();
    // The saved service code is written to the device first. The device's private code is then
    // read and copied into the access code, written again, and kept in the backup variable that
    // post_download reads.
    m.sendWriteCommand(write_TRD9_HMIACCESSCODE);
    m.sendReadCommand(read_TRD9_HMIPRIVATECODE);
    m.assignVariable(TRD9_HMIACCESSCODE, TRD9_HMIPRIVATECODE);
    m.saveValues();
    m.sendWriteCommand(write_TRD9_HMIACCESSCODE);
    m.assignVariable(TRD9_HMIPRIVATECODE_backup, TRD9_HMIPRIVATECODE);
    m.saveValues();
}

void runMethod_post_download(MethodRun& m)
{
    // Both backups are read before anything is changed here; the private code backup is the one
    // pre_download fills.
    const DDLong privateCode = m.getLongValue(TRD9_HMIPRIVATECODE_backup);
    const DDLong lockState = m.getLongValue(TRD9_HMISTATELOCKING_backup);
    m.putIntValue(onUpload, 0);
    m.saveValues();
    // Fallback for a lock state that matches none of the three cases below: 1 when the kept
    // private code is 0, otherwise 0. Each matching case overwrites it before the single save and
    // write at the end.
    if (privateCode == 0)
        m.putLongValue(TRD9_HMIACCESSCODE, 1);
    else
        m.putLongValue(TRD9_HMIACCESSCODE, 0);
    // Service or administrator access: the service code again (no access
    // code when the setting gives none).
    if (lockState == lock_state::kAccessService)
        m.putLongValue(TRD9_HMIACCESSCODE, serviceAccessCode(m).value_or(kNoAccessCode));
    if (lockState == lock_state::kAccessAdministrator)
        m.putLongValue(TRD9_HMIACCESSCODE, serviceAccessCode(m).value_or(kNoAccessCode));
    // Customer access gets back the private code kept by pre_download.
    if (lockState == lock_state::kAccessCustomer) m.putLongValue(TRD9_HMIACCESSCODE, privateCode);
    m.saveValues();
    m.sendWriteCommand(write_TRD9_HMIACCESSCODE);
}
