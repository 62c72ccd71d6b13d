// Physical block: the method items of its resets and of the numeric software
// revision, and the block item its commands address.
#include "fillers.h"
#include "physical_block/physical_block_section.h"

namespace {

// The four reset method items set access 0 and AccessAt::BeforeLabel. GetNumericSoftwareRevision
// below uses access 1 and AccessAt::First instead.
const MethodItemRecord method_phys_factory_reset_params{
    .id = item::method_phys_factory_reset_params,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::BeforeLabel,
    .label = "Factory Reset"
             "  |de|Rücksetzen in Auslieferzustand"
             "  |fr|Remise à l'état de livraison"
             "  |it|Reset allo stato d fornitura"
             "  |es|Reposición al estado original de suministro"};
const MethodItemRecord method_phys_factory_reset_warm{
    .id = item::method_phys_factory_reset_warm,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::BeforeLabel,
    .label = "Warm start"
             "  |de|Warmstart"
             "  |fr|Démarrage à chaud"
             "  |it|Avvio a caldo"
             "  |es|Arranque en caliente"};
// The address 126 appears only inside the label text of each language; no field of this record
// holds it.
const MethodItemRecord method_phys_factory_reset_address{
    .id = item::method_phys_factory_reset_address,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::BeforeLabel,
    .label = "Reset Address to '126'"
             "  |de|Rücksetzen der Adresse auf '126'"
             "  |fr|Remise de l'adresse à '126'"
             "  |it|Riportare l'indirizzo su '126'"
             "  |es|Reponer dirección a '126'"};
const MethodItemRecord method_phys_factory_reset_device_specific{
    .id = item::method_phys_factory_reset_device_specific,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::BeforeLabel,
    .label = "Reset (device specific)"
             "  |de|Rücksetzen (Gerätespezifisch)"
             "  |fr|Remise à zéro (spécifique à l'appareil)"
             "  |it|Reset (specifico per il tipo di dispositivo)"
             "  |es|Reset (específ. aparato)"};
// The one method item here whose label is a single untranslated string, equal to its item name.
const MethodItemRecord GetNumericSoftwareRevision{
    .id = item::GetNumericSoftwareRevision,
    .access = 1,
    .accessAt = MethodItemRecord::AccessAt::First,
    .label = "GetNumericSoftwareRevision"};

// This is the block that kBlock in the identification file refers to; the read commands name it by
// item::physical_block.
const BlockRecord physical_block{.id = item::physical_block, .blockType = BlockType::Physical, .number = 1};

}  // namespace

// Adds the five method items, then the block record.
void registerPhysicalBlockMethodsAndBlock(AttributeTableWriter& w)
{
    w.add(method_phys_factory_reset_params);
    w.add(method_phys_factory_reset_warm);
    w.add(method_phys_factory_reset_address);
    w.add(method_phys_factory_reset_device_specific);
    w.add(GetNumericSoftwareRevision);
    w.add(physical_block);
}
