// The physical block's reset methods and the numeric software revision.
#include "method_bodies.h"
#include "method_items.h"

using namespace method_items;

// Shows the notice before writing 1 to the reset item. If the host requests an abort while the
// message is up, the abort check throws and no reset is written.
void runMethod_method_phys_factory_reset_params(MethodRun& m)
{
    m.setLocalVariables({});
    m.showMessage(
        "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
        "fornitura  |es|Reposición al estado original de suministro");
    m.putIntValue(phys_factory_reset, 1);
    m.sendWriteCommand(write_phys_factory_reset);
    m.saveValues();
    m.saveValues();
}

void runMethod_method_phys_factory_reset_warm(MethodRun& m)
{
    // Hands sz and iLen over as locals before the message, then writes 2506 to the reset item.
    int iLen = 512;
    char sz[512] = "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
    m.setLocalVariables({{"sz", sz}, {"iLen", iLen}});
    m.showMessage(sz);
    m.putIntValue(phys_factory_reset, 2506);
    m.sendWriteCommand(write_phys_factory_reset);
    m.saveValues();
    m.saveValues();
}

// Has no locals, message or prompt, so no abort check runs before the write is sent.
void runMethod_method_phys_factory_reset_address(MethodRun& m)
{
    m.putIntValue(phys_factory_reset, 2712);
    m.sendWriteCommand(write_phys_factory_reset);
    m.saveValues();
    m.saveValues();
}

void runMethod_method_phys_factory_reset_device_specific(MethodRun& m)
{
    // sz is handed over as the method has it: empty.
    char sz[512] = "";
    m.setLocalVariables({{"sz", sz}});
    // The user's entry lands in phys_factory_reset and is written as entered; an abort at the
    // prompt skips the write.
    m.promptVariableValue("Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset", phys_factory_reset);
    m.sendWriteCommand(write_phys_factory_reset);
    m.saveValues();
    m.saveValues();
}

void runMethod_GetNumericSoftwareRevision(MethodRun& m)
{
    int number = 0;
    m.sendReadCommand(read_phys_software_rev_numeric);
    for (DDLong character : {phys_software_rev_001, phys_software_rev_002, phys_software_rev_003,
                             phys_software_rev_004, phys_software_rev_005}) {
        // Non-digit characters are skipped rather than ending the number: '1', '.', '2', '.', '3'
        // gives 123. With at most five digits, the number stays below 100000.
        if (m.getIntValue(character) < 48) continue;   // below "0"
        if (m.getIntValue(character) >= 58) continue;  // above "9"
        number = number * 10 + m.getIntValue(character) - 48;
    }
    m.putIntValue(phys_software_rev_numeric, number);
    m.saveValues();
}
