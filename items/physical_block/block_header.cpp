// Physical block: the parameters of the block header record, the static
// revision, the tag, the strategy and the alert key.
#include "fillers.h"
#include "shared/block_header_tables.h"
#include "physical_block/physical_block_section.h"

namespace {

// The single enumeration row for phys_blk_object, keyed 1. Its English text comes first, followed
// by tagged translations. The variable sets maxIndex to 1, the same number as this key.
const EnumRow kPhysBlkObjectRows[] = {
    {1, "Physical Block"
       "  |de|Physical Block"
       "  |fr|Bloc physique"
       "  |it|Blocco fisico"
       "  |es|Bloque físico"},
};

// The single row for phys_blk_parent_class, also keyed 1 and matched by that variable's maxIndex
// of 1.
const EnumRow kPhysBlkParentClassRows[] = {
    {1, "Transmitter"
       "  |de|Meßumformer"
       "  |fr|Transmetteur"
       "  |it|Trasduttore di misura"
       "  |es|Transductor de medida"},
};

// The class enumeration's only row is keyed 250, the same number phys_blk_class gives as its
// default. The default value therefore has a row to display.
const EnumRow kPhysBlkClassRows[] = {
    {250, "Not used"
         "  |de|Nicht verwendet"
         "  |fr|Non utilisé"
         "  |it|Non utilizzato"
         "  |es|No utilizado"},
};

// This is the first of the twelve header fields that read_phys_blk reads together at relative
// index 0, in the order they are registered below. It is one unsigned byte, read-only. Every
// variable in this file carries classMask bit 14.
const VariableRecord phys_blk_reserve{
    .id = item::phys_blk_reserve,
    .label = "Reserved Profile Parameter"
             "  |de|Reservierter Profilparameter"
             "  |fr|Paramètre de profil réservé"
             "  |it|Parametro di profilo riservato"
             "  |es|Parámetro de perfil reservado",
    .help = "Parameter is reserved and contains no relevant data."
            "  |de|Parameter ist reserviert und enthält keine relevanten Daten."
            "  |fr|Le paramètre est réservé et ne contient pas de données importantes."
            "  |it|Questo parametro è riservato e non contiene dati di rilievo"
            "  |es|El parámetro está reservado y no contiene datos relevantes.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

// A one-byte read-only enumeration whose only row is the block-object row above.
const VariableRecord phys_blk_object{
    .id = item::phys_blk_object,
    .label = "Block Object"
             "  |de|Blockobjekt"
             "  |fr|Objet bloc"
             "  |it|Oggetto blocco"
             "  |es|Objeto bloque",
    .help = "Type of related block."
            "  |de|Typ des entsprechenden Blocks."
            "  |fr|Type du bloc correspondant."
            "  |it|Tipo del relativo blocco."
            "  |es|Tipo del respectivo bloque",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kPhysBlkObjectRows},
    .handling = readOnly()};

// Built like phys_blk_object: a one-byte read-only enumeration with a single row keyed 1 and
// maxIndex 1.
const VariableRecord phys_blk_parent_class{
    .id = item::phys_blk_parent_class,
    .label = "Parent Class"
             "  |de|Hauptklasse"
             "  |fr|Catégorie principale"
             "  |it|Classe principale"
             "  |es|Clase principal",
    .help = "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.)."
            "  |de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks,(Meßumformer,   Stellgerät, Controller usw.)."
            "  |fr|Catégorie principale : définit la catégorie principale du bloc physique   (transmetteur, actionneur, contrôleur, etc.)."
            "  |it|Classe principale: determina la classe principale del blocco fisico   (trasduttore di misura, posizionatore controller etc.)"
            "  |es|Clase principal: define la clase principal de bloque físico, (transductor   de medida, actuador, posicionador, etc.).",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kPhysBlkParentClassRows},
    .handling = readOnly()};

// Unlike the two enumerations above, this one sets maxIndex to 0, uses the DefaultFirst layout and
// defaults to 250. phys_blk_profile_rev uses the same pattern with its own default.
const VariableRecord phys_blk_class{
    .id = item::phys_blk_class,
    .label = "Class"
             "  |de|Klasse"
             "  |fr|Catégorie"
             "  |it|Classe"
             "  |es|Clase",
    .help = "Class: Defines the physical block class (Device type)."
            "  |de|Klasse: Bestimmt die Klasse des Physical Blocks, (Gerätetyp)."
            "  |fr|Catégorie : définit la catégorie principale du bloc physique (type   d'appareil)."
            "  |it|Classe: determina la classe del blocco fisico (tipo di dispositivo)."
            "  |es|Clase: define la clase del bloque físico, (tipo de aparato)",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kPhysBlkClassRows,
             .def = intValue(250)},
    .handling = readOnly()};

// The widest header field, at four unsigned bytes. Summed in registration order, the twelve header
// sizes give 1+1+1+1+4+2+2+2+1+2+2+1 = 20 bytes for the record read at index 0.
const VariableRecord phys_blk_dd_reference{
    .id = item::phys_blk_dd_reference,
    .label = "DD Reference"
             "  |de|DD-Referenz"
             "  |fr|Référence DD"
             "  |it|Referenza DD"
             "  |es|Referencia DD",
    .help = "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description."
            "  |de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen."
            "  |fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil."
            "  |it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description."
            "  |es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 4},
    .handling = readOnly()};

// Two unsigned bytes, read-only. The English label and text come first, and each translation
// follows its language tag.
const VariableRecord phys_blk_dd_rev{
    .id = item::phys_blk_dd_rev,
    .label = "DD Revision"
             "  |de|DD-Revision"
             "  |fr|Révision DD"
             "  |it|Revisione DD"
             "  |es|Revisión DD ",
    .help = "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host."
            "  |de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich."
            "  |fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil."
            "  |it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision)."
            "   |es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly()};

// A two-byte enumeration whose rows come from the shared kProfileTable in block_header_tables.h,
// not from a local array. Its maxIndex is 16514.
const VariableRecord phys_blk_profile{
    .id = item::phys_blk_profile,
    .label = "Profile"
             "  |de|Profil"
             "  |fr|Profil"
             "  |it|Profilo"
             "  |es|Perfil",
    .help = "Class and term of the profile associated with the block."
            "  |de|Klasse und Bezeichnung des zum Block gehörenden Profils."
            "  |fr|Catégorie et désignation du profil associé au bloc."
            "  |it|Classe e denominazione del profilo appartenente al blocco."
            "  |es|Clase y denominación del perfil asociado al bloque.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 16514, .rows = kProfileTable},
    .handling = readOnly()};

// Takes its rows from the shared kProfileRevTable11 with the DefaultFirst layout, maxIndex 0 and a
// default of 768, the same arrangement phys_blk_class uses with 250.
const VariableRecord phys_blk_profile_rev{
    .id = item::phys_blk_profile_rev,
    .label = "Profile Revision"
             "  |de|Profil-Revision"
             "  |fr|Révision de profil"
             "  |it|Versione profilo"
             "  |es|Versión del perfil",
    .help = "Revision number of the profile relating to the block."
            "  |de|Revisionsnummer des Blockprofils."
            "  |fr|Numéro de révision du profil de bloc."
            "  |it|Versione del profilo blocco"
            "  |es|Versión del perfil referido al bloque.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kProfileRevTable11,
             .def = intValue(768)},
    .handling = readOnly()};

// One unsigned byte, read-only.
const VariableRecord phys_blk_execution_time{
    .id = item::phys_blk_execution_time,
    .label = "Execution Time"
             "  |de|Ausführungszeit"
             "  |fr|Temps d'exécution"
             "  |it|Tempo di esecuzione"
             "  |es|Periodo de ejecución",
    .help = "Parameter is reserved for future use and contains no relevant data."
            "  |de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten."
            "  |fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes."
            "   |it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo."
            "  |es|Parámetro reservado para usos futuros; no contiene datos relevantes.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

// Two unsigned bytes, read-only.
const VariableRecord phys_blk_num_parameters{
    .id = item::phys_blk_num_parameters,
    .label = "No. of Parameters"
             "  |de|Anzahl Parameter"
             "  |fr|Nombre de paramètres"
             "  |it|Numero parametri"
             "  |es|Cantidad de parámetros",
    .help = "Number of used indices (parameters) of a block including the non-implemented   optional parameters."
            "  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein."
            "  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option."
            "  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco."
            "  |es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly()};

// Two unsigned bytes, read-only, like the parameter count above it.
const VariableRecord phys_blk_index_view_1{
    .id = item::phys_blk_index_view_1,
    .label = "Index of View_1"
             "  |de|Index of View_1"
             "  |fr|Index de visualisation_1"
             "  |it|Indice di visualizzazione_1"
             "  |es|Índice de View_1",
    .help = "The index of the View 1."
            "  |de|Index View_1: Index der Anzeigeliste 1."
            "  |fr|Index de la liste d'affichage 1."
            "  |it|Indice della lista di visualizzazione 1"
            "  |es|Indice de View_1: El índice del listado 1.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2},
    .handling = readOnly()};

// The last of the twelve header fields; the header read stops here. Each variable after it has
// commands of its own.
const VariableRecord phys_blk_num_view_lists{
    .id = item::phys_blk_num_view_lists,
    .label = "Number of View Lists"
             "  |de|Anzahl Anzeigelisten"
             "  |fr|Nombre de listes d'affichage"
             "  |it|Numero liste di visualizzazione"
             "  |es|Número de listados de visualización",
    .help = "Number of view lists defined in a block."
            "  |de|Anzahl der Anzeigelisten die in einem Block definiert sind."
            "  |fr|Nombre de listes d'affichage définies dans un bloc."
            "  |it|Numero delle liste di visualizzazione che sono definite in un blocco."
            "  |es|Número de listados de visualización definidos en un bloque.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1},
    .handling = readOnly()};

// Read on its own at index 1, as two unsigned bytes starting at 0. It is read-only, and the
// commands file gives it no write command.
const VariableRecord phys_st_rev{
    .id = item::phys_st_rev,
    .label = "Static Revision No."
             "  |de|Statische Rev.-Nr."
             "  |fr|N° de révision statique"
             "  |it|N° di revisione statica"
             "  |es|Revisión estática n°",
    .help = "The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter."
            "  |de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert."
            "  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre."
            "  |it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei parametri."
            "  |es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readOnly()};

// A 32-byte string, and the first of the three read-write variables in this file.
// write_phys_tag_desc writes it at index 2, the same index its read uses.
const VariableRecord phys_tag_desc{
    .id = item::phys_tag_desc,
    .label = "TAG"
             "  |fr|Repère de l'appareil"
             "  |it|TAG"
             "  |es|TAG",
    .help = "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant."
            "  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben."
            "  |fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil."
            "  |it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto."
            "  |es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32},
    .handling = readWrite()};

// Two unsigned bytes defaulting to 0, read-write. Its read and write commands both address index
// 3.
const VariableRecord phys_strategy{
    .id = item::phys_strategy,
    .label = "Strategy"
             "  |de|Strategie"
             "  |fr|Stratégie"
             "  |it|Strategia"
             "  |es|Estrategia",
    .help = "The strategy field can be used to help group blocks. These data are   not checked or processed by the block."
            "  |de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet oder durch ihn geprüft."
            "  |fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc."
            "  |it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato dal blocco."
            "  |es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o procesados por el bloque.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 2, .def = intValue(0)},
    .handling = readWrite()};

// One unsigned byte, so the values run from 0 to 255, the range its help text gives. It defaults
// to 0, and both its read and write commands address index 4.
const VariableRecord phys_alert_key{
    .id = item::phys_alert_key,
    .label = "Alert Key"
             "  |de|Alarmschlüssel"
             "  |fr|Clé d'alarme"
             "  |it|Chiave di allarme"
             "  |es|Clave de alarma",
    .help = "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block."
            "  |de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann."
            "  |fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par un bloc."
            "  |it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi generati   da un blocco."
            "  |es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)},
    .handling = readWrite()};

}  // namespace

// Adds the sixteen variables to the writer in relative-index order: the twelve header fields, then
// static revision, tag, strategy and alert key.
void registerPhysicalBlockHeader(AttributeTableWriter& w)
{
    // The twelve header adds follow the order in which read_phys_blk lists its items in
    // kPhysBlkItems, so the two lists can be checked against each other field by field.
    w.add(phys_blk_reserve);
    w.add(phys_blk_object);
    w.add(phys_blk_parent_class);
    w.add(phys_blk_class);
    w.add(phys_blk_dd_reference);
    w.add(phys_blk_dd_rev);
    w.add(phys_blk_profile);
    w.add(phys_blk_profile_rev);
    w.add(phys_blk_execution_time);
    w.add(phys_blk_num_parameters);
    w.add(phys_blk_index_view_1);
    w.add(phys_blk_num_view_lists);
    // From here on, each variable has commands of its own, at indices 1 to 4.
    w.add(phys_st_rev);
    // Only these last three adds register read-write variables; the thirteen before them are
    // read-only.
    w.add(phys_tag_desc);
    w.add(phys_strategy);
    w.add(phys_alert_key);
}
