// Physical block: what the device tells of itself (revisions, manufacturer,
// device id, serial number, certification) and its local protection
// (write locking, factory reset, descriptor, message, installation date,
// local operation, ident number selector, hardware write protection).
#include "fillers.h"
#include "physical_block/physical_block_section.h"

namespace {

// The manufacturer codes and names.
const EnumRow kPhysDeviceManIdRows[] = {
    {1, "Acromag"},
    {2, "Allen Bradley"},
    {3, "Ametek"},
    {4, "Analog Devices"},
    {5, "Elsag Bailey"},
    {6, "Beckman"},
    {7, "Bell Microsensor"},
    {8, "Bourns"},
    {9, "Bristol Babcock"},
    {10, "Brooks Instrument"},
    {11, "Chessell"},
    {12, "Combustion Engineering"},
    {13, "Daniel Industries"},
    {14, "Delta"},
    {15, "Dieterich Standard"},
    {16, "Dohrmann"},
    {17, "Brenholt"},
    {18, "Elsag Bailey"},
    {19, "Fisher Controls"},
    {20, "Foxboro"},
    {21, "Fuji"},
    {22, "Elsag Bailey"},
    {23, "Honeywell"},
    {24, "ITT Barton"},
    {25, "Kay Ray/Sensall"},
    {26, "Kent"},
    {27, "Leeds & Northrup"},
    {28, "Leslie"},
    {29, "M-System Co."},
    {30, "Measurex"},
    {31, "Micro Motion"},
    {32, "Moore Industries"},
    {33, "Moore Products"},
    {34, "Ohkura Electric"},
    {35, "Paine"},
    {36, "Rochester Instrument Systems"},
    {37, "Ronan"},
    {38, "Rosemount"},
    {39, "Peek Measurement"},
    {40, "Schlumberger"},
    {41, "Sensall"},
    {42, "Siemens"},
    {43, "Camille Bauer"},
    {44, "Toshiba"},
    {45, "Transmation"},
    {46, "Rosemount Analytic"},
    {47, "Valmet"},
    {48, "Valtek"},
    {49, "Varec"},
    {50, "Viatran"},
    {51, "Weed"},
    {52, "Westinghouse"},
    {53, "Xomox"},
    {54, "Yamatake"},
    {55, "Yokogawa"},
    {56, "Nuovo Pignone"},
    {57, "Promac"},
    {58, "Exac Corporation"},
    {59, "KDG Mobrey"},
    {60, "Arcom Control Systems"},
    {61, "Princo"},
    {62, "Smar"},
    {63, "FOXBORO ECKARDT"},
    {64, "Measurement Technology"},
    {65, "Applied System Technologies"},
    {66, "Samson"},
    {67, "Sparling Instruments"},
    {68, "Fireye"},
    {69, "Krohne"},
    {70, "Betz"},
    {71, "Druck"},
    {72, "SOR"},
    {73, "Elcon Instruments"},
    {74, "EMCO"},
    {75, "Termiflex Corporation"},
    {76, "VAF Instruments"},
    {77, "Westlock Controls"},
    {78, "Drexelbrook"},
    {79, "Saab Tank Control"},
    {80, "K-TEK"},
    {81, "Flowdata"},
    {82, "Draeger"},
    {83, "Raytek"},
    {84, "Meridian Instruments"},
    {85, "BTG"},
    {86, "Magnetrol"},
    {87, "Neles Controls"},
    {88, "Siemens Milltronics"},
    {89, "HELIOS"},
    {90, "Anderson Instrument Company"},
    {91, "INOR"},
    {92, "ROBERTSHAW"},
    {93, "PEPPERL+FUCHS"},
    {94, "ACCUTECH"},
    {95, "Flow Measurement, Inc."},
    {96, "KAMSTRUP"},
    {97, "Knick"},
    {98, "VEGA"},
    {99, "MTS Systems Corp., Sensors NA & GmbH"},
    {100, "Oval"},
    {101, "Masoneilan-Dresser"},
    {102, "BESTA"},
    {103, "Ohmart"},
    {104, "Harold Beck and Sons, Inc."},
    {105, "rittmeyer instrumentation"},
    {106, "Rossel Messtechnik"},
    {107, "WIKA"},
    {108, "Bopp&Reuther Heinrichs"},
    {109, "PR Electronics"},
    {110, "Jordan Controls, Inc."},
    {111, "Valcom s.r.l."},
    {112, "US ELECTRIC MOTORS"},
    {113, "Apparatebau Hundsbach"},
    {250, "Not used"
         "  |de|Nicht verwendet"
         "  |fr|Non utilisé"
         "  |it|Non utilizzato"
         "  |es|No utilizado"},
    {251, "None"
         "  |de|Kein"
         "  |fr|Aucun"
         "  |it|Non previsto"
         "  |es|Sin"},
    {252, "Unknown"
         "  |de|Unbekannt"
         "  |fr|Inconnu"
         "  |it|Sconosciuto"
         "  |es|Desconocido"},
    {253, "Special"
         "  |de|Sonder"
         "  |fr|Spécial"
         "  |it|Speciale"
         "  |es|Especial"},
};

// Choices for write locking: the Off row carries 2457 and the On row carries 0, so the lock reads
// as On only when the stored value is 0 and as Off when it is 2457, while any other stored value
// matches neither row. Each label is one string built by adjacent-literal concatenation: English
// first, then each further language appended as a "  |xx|" segment.
const EnumRow kPhysWriteLockingRows[] = {
    {2457, "Off"
          "  |de|Aus"
          "  |fr|Désactiver"
          "  |it|Disattivato"
          "  |es|Off"},
    {0, "On"
       "  |de|Ein"
       "  |fr|Activé"
       "  |it|Attivato"},
};

// Local operation choices: 0 is Disabled and 1 is Enabled. phys_local_operation_enable stores one
// of them in a one-sized enumerated field and defaults to 1, so its default selects the Enabled
// row.
const EnumRow kPhysLocalOperationEnableRows[] = {
    {0, "Disabled"
       "  |de|Gesperrt"
       "  |fr|Inhibé"
       "  |it|Disabilitato"
       "  |es|Inhibido"},
    {1, "Enabled"
       "  |de|Freigegeben"
       "  |fr|Validé"
       "  |it|Abilitato"
       "  |es|Habilitado"},
};

// Ident number selector choices: 0 picks the profile-specific number and 1 the
// manufacturer-specific one. Only the choice between the two is kept by phys_ident_number; neither
// number itself appears in this file, and the record's default of 0 selects the profile-specific
// row.
const EnumRow kPhysIdentNumberRows[] = {
    {0, "Profile specific"
       "  |de|Profil-spezifisch"
       "  |fr|Spécifique au profil"
       "  |it|Specifico del profilo"
       "  |es|Específico del perfil"},
    {1, "Manufacturer specific"
       "  |de|Hersteller-spezifisch"
       "  |fr|Spécifique au constructeur"
       "  |it|Specifico del costruttore"
       "  |es|Específico del fabricante"},
};

// Choices for the hardware write protection: here On is 1 and Off is 0, the reverse of
// kPhysWriteLockingRows, where On is 0. The two tables show the same labels yet map them to
// different codes, so they must not be swapped or merged. The record's default of 0 selects Off.
const EnumRow kPhysHwWriteProtectionRows[] = {
    {1, "On"
       "  |de|Ein"
       "  |fr|Activé"
       "  |it|Attivato"},
    {0, "Off"
       "  |de|Aus"
       "  |fr|Désactiver"
       "  |it|Disattivato"
       "  |es|Off"},
};

// Software revision: a read-only 16-sized string that defaults to "1". Like every record in this
// file it carries classMask bit(14), and since it lives in the anonymous namespace,
// registerPhysicalBlockDeviceData is the only way it reaches the attribute table.
const VariableRecord phys_software_rev{
    .id = item::phys_software_rev,
    .label = "Software Revision"
             "  |de|Software-Revision"
             "  |fr|Révision logiciel"
             "  |it|Versione software"
             "  |es|Revisión de software",
    .help = "This revision corresponds to the software or firmware that is embedded   in the Field Device."
            "  |de|Software Revision: Revisionsstand der Software oder Firmware, die   im Feldgerät vorhanden ist."
            "  |fr|Date de révision du logiciel ou Firmware intégré à l'appareil de terrain."
            "  |it|Versione del software o del firmware presente nell'apparecchio di campo."
            "  |es|Estado de la revisión del software o del firmware integrado en el   aparato de campo. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("1")},
    .handling = readOnly()};

// Hardware revision: it matches phys_software_rev in type, size, default "1", class mask and
// read-only handling, and differs only in its id and texts.
const VariableRecord phys_hardware_rev{
    .id = item::phys_hardware_rev,
    .label = "Hardware Revision"
             "  |de|Hardware-Revision"
             "  |fr|Révision matériel"
             "  |it|Versione hardware"
             "  |es|Revisión de hardware",
    .help = "Revision that corresponds to the electronics hardware of the Field Device."
            "  |de|Hardware Revision: Revisionsstand der Elektronik des Feldgerätes."
            "  |fr|Date de révision de l'électronique de l'appareil de terrain."
            "  |it|Versione della parte elettronica dell'apparecchio di campo."
            "  |es|Estado de la revisión del sistema electrónico del aparato de campo. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("1")},
    .handling = readOnly()};

// Manufacturer, an enumerated two-sized field over kPhysDeviceManIdRows. Codes 1 to 113 name
// manufacturers, and 250 to 253 are the generic Not used, None, Unknown and Special entries. Codes
// 114 to 249 have no row. The default 252 selects Unknown. Codes 5, 18 and 22 share one label, so
// a name does not point back to one code; match on the code. Only the four generic rows carry
// translated labels. The field is read-only, so the host cannot choose it.
const VariableRecord phys_device_man_id{
    .id = item::phys_device_man_id,
    .label = "Manufacturer"
             "  |de|Hersteller"
             "  |fr|Constructeur"
             "  |it|Costruttore"
             "  |es|Fabricante",
    .help = "References a specific manufacturer, which is usually a company name,   that is responsible for the manufacture of this Field Device."
            "  |de|Kennzeichnet eindeutig den Hersteller des Feldgerätes. Üblicherweise   der Name der Firma, die das entsprechende Feldgerät herstellt."
            "  |fr|Spécifie clairement le constructeur de l'appareil de terrain, généralement   le nom de la société qui fabrique l'appareil de terrain."
            "  |it|Contrassegna univocamente il costruttore dell'apparecchio di campo.   Si tratta di solito del nome della ditta costruttrice di tali apparecchi."
            "  |es|Identifica a un fabricante específico que es por lo general la razón   social de una empresa productora del aparato de campo respectivo. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kPhysDeviceManIdRows,
             .def = intValue(252)},
    .handling = readOnly()};

// Product designation: a read-only 16-sized string whose default is a fixed product name. Unlike
// the descriptor and message, the host cannot change it.
const VariableRecord phys_device_id{
    .id = item::phys_device_id,
    .label = "Product designation"
             "  |de|Produktname"
             "  |fr|Nom de l'appareil"
             "  |it|Nome prodotto"
             "  |es|Nombre del aparato",
    .help = "References the type of Field Device, usually an advertised model   number, that is unique to a single manufacturer."
            "  |de|Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung,   die von einem Hersteller allein verwendet wird."
            "  |fr|Type de l'appareil de terrain, généralement une désignation de type   connue, utilisée par un seul fabricant."
            "  |it|Indica il tipo di apparecchio di campo, si tratta di solito di una   denominazione tipologica conosciuta, che viene utilizzata solamente   da un costruttore."
            "  |es|Tipo del aparato de campo, generalmente un identificador de tipo   conocido que se utiliza por un sólo fabricante.",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("QUINTAVOR M")},
    .handling = readOnly()};

// Serial number: a read-only 16-sized string and the only string record in this file with no .def,
// so no starting value is set here.
const VariableRecord phys_device_ser_num{
    .id = item::phys_device_ser_num,
    .label = "Device Serial Num"
             "  |de|Geräte-Seriennummer"
             "  |fr|Numéro de série de l'appareil"
             "  |it|Numero di serie dell'apparecchio"
             "  |es|Número de serie del aparato",
    .help = "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host."
            "  |de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht   vom Anwender verändert werden."
            "  |fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc   pas être modifié par l'utilisateur."
            "  |it|Denomina univocamente l'apparecchio di campo. Questo numero non è   quindi modificabile dall'utente"
            "  |es|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado   por el usuario. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16},
    .handling = readOnly()};

// Certification: a read-only 32-sized string that defaults to a single space, while the descriptor
// and message default to the empty literal.
const VariableRecord phys_device_certification{
    .id = item::phys_device_certification,
    .label = "Device Certification"
             "  |de|Zertifikation Gerät"
             "  |fr|Certification appareil"
             "  |it|Certificato apparecchio"
             "  |es|Certificación del aparato",
    .help = "Certification of the device."
            "  |de|Zertifikation des Gerätes."
            "  |fr|Certification de l'appareil."
            "  |it|Certificato dell'apparecchio"
            "  |es|Certificación del aparato.",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32, .def = textValue(" ")},
    .handling = readOnly()};

// Write locking, a two-sized enumerated read-write field. Its default intValue(2457) must stay
// equal to the code of the Off row in kPhysWriteLockingRows; if either changes alone, the default
// matches no listed row. The help text calls the field a password store, but this record only
// declares the two listed values.
const VariableRecord phys_write_locking{
    .id = item::phys_write_locking,
    .label = "Write Locking"
             "  |de|Schreibverriegelung"
             "  |fr|Verrouillage de sécurité"
             "  |it|Chiusura di sicurezza"
             "  |es|Cierre de seguridad",
    .help = "Storage location for a password used by the host software to check   if the device parameters are accessible."
            "  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte."
            "  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits d'accès."
            "  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso."
            "  |es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kPhysWriteLockingRows,
             .def = intValue(2457)},
    .handling = readWrite()};

// Factory reset: a read-write signed two-sized value. It declares no default and no list of
// choices, and nothing in this file reacts when it is written.
const VariableRecord phys_factory_reset{
    .id = item::phys_factory_reset,
    .label = "Factory Reset"
             "  |de|Rücksetzen in Auslieferzustand"
             "  |fr|Remise à l'état de livraison"
             "  |it|Reset allo stato d fornitura"
             "  |es|Reposición al estado original de suministro",
    .help = "Command for setting device for default value."
            "  |de|Befehl, um das Geräte auf seine Werkseinstellungen zurückzusetzen."
            "  |fr|Commande permettant de remettre l'appareil aux valeurs réglées en usine."
            "  |it|Comando per portare l'apparecchio nella sua configurazione di fabbrica."
            "  |es|Comando para reponer el aparato a la configuración ajustada de fábrica. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Signed, .size = 2},
    .handling = readWrite()};

// Descriptor: free read-write text, 32-sized, with an empty default. phys_message below has the
// same type, default and handling and differs only in its id and texts.
const VariableRecord phys_descriptor{
    .id = item::phys_descriptor,
    .label = "Descriptor"
             "  |de|Beschreibung"
             "  |fr|Description"
             "  |it|Descrizione"
             "  |es|Descripción",
    .help = "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use."
            "  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung."
            "  |fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée."
            "  |it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo."
            "  |es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32, .def = textValue("")},
    .handling = readWrite()};

// Message: the same 32-sized read-write string as the descriptor, held under its own id, so each
// of the two texts is addressed on its own.
const VariableRecord phys_message{
    .id = item::phys_message,
    .label = "Message"
             "  |de|Nachricht"
             "  |fr|Message"
             "  |it|Messaggio"
             "  |es|Mensaje",
    .help = "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no recommended use."
            "  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es   gibt keine Anwendungsempfehlung."
            "  |fr|Texte mémorisé dans l'appareil de terrain. L'utilisation est libre.   Aucune utilisation n'est conseillée."
            "  |it|Testo libero memorizzato nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo."
            "  |es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones acerca de su empleo. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 32, .def = textValue("")},
    .handling = readWrite()};

// Installation date: kept as a 16-sized read-write string, not a date type. Its dotted default is
// only text, and nothing in this file checks the form of a written value.
const VariableRecord phys_install_date{
    .id = item::phys_install_date,
    .label = "Installation Date"
             "  |de|Einbaudatum"
             "  |fr|Date d'installation"
             "  |it|Data di installazione"
             "  |es|Fecha de montaje",
    .help = "Date, on which the device was installed."
            "  |de|Datum, an dem das Gerät eingebaut wurde."
            "  |fr|Date d'installation de l'appareil"
            "  |it|Data in cui l'apparecchio è stato installato."
            "  |es|Fecha en que fue montado el aparato.",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16, .def = textValue("01.10.1998")},
    .handling = readWrite()};

// Local operation: a one-sized enumerated read-write field that defaults to 1, Enabled. The record
// holds only the 0 or 1 choice; the timed fallback in its help text is not done by anything in
// this file.
const VariableRecord phys_local_operation_enable{
    .id = item::phys_local_operation_enable,
    .label = "Local Operation"
             "  |de|Lokale Bedienung"
             "  |fr|Commande locale"
             "  |it|Comando locale"
             "  |es|Manejo local",
    .help = "If communication fails for a time greater 30 sec, local operation   will be enabled automatically."
            "  |de|Lokale Bedienung wird automatisch eingeschaltet, wenn nach mehr als   30 Sek. keine Kommunikation aufgebaut werden kann."
            "  |fr|La commande locale est activée automatiquement si aucune communication   ne peut être établie dans un délai supérieur à 30 secondes."
            "  |it|Il comando locale viene acceso automaticamente se, trascorsi più   di 30 secondi, non può essere instaurata alcuna comunicazione."
            "  |es|El manejo local se habilita automáticamente cuando la comunicación   falla por un periodo mayor de 30 segundos. ",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kPhysLocalOperationEnableRows,
             .def = intValue(1)},
    .handling = readWrite()};

// PROFIBUS ident number selector: a one-sized enumerated read-write field over
// kPhysIdentNumberRows. Its default 0 keeps the profile-specific number until the host writes 1.
const VariableRecord phys_ident_number{
    .id = item::phys_ident_number,
    .label = "PROFIBUS Ident Number"
             "  |fr|Numéro d'indentification PROFIBUS"
             "  |it|Numero di identificazione PROFIBUS"
             "  |es|Nº de identificación PROFIBUS",
    .help = "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is able to chose one of both using this parameters."
            "  |de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen."
            "  |fr|Un des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro spécifique   au profil ou au constructeur. L'utilisateur peut choisir l'un des deux."
            "  |it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione specifici per   il profilo. Un dispositivo può essere dotato di un numero specifico   di profilo o di un numero specifico del costruttore. L'utente puó   scegliere tra i due"
            "  |es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la PNO. Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación específico   del perfil o del fabricante. El usuario puede elegir uno de ambos.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kPhysIdentNumberRows,
             .def = intValue(0)},
    .handling = readWrite()};

// Hardware write protection: it reports a jumper position, so it is read-only even though the
// other protection fields near it are writable. Its one-sized code uses 1 for On and 0 for Off,
// and the default 0 selects Off.
const VariableRecord phys_hw_write_protection{
    .id = item::phys_hw_write_protection,
    .label = "HW Write Protection"
             "  |de|Hardware-Schreibschutz"
             "  |fr|Protection en écriture matérielle"
             "  |it|Protezione scrittura hardware"
             "  |es|Protección contra escritura del hardware",
    .help = "Indicates the position of a hardware jumper which protects all writeable   parameters of the device."
            "  |de|Zeigt die Position eines Hardware-Jumpers, der alle schreibbaren   Parameter des Gerätes schützt."
            "  |fr|Donne la position d'un cavalier protégeant les paramètres de l'appareil   contre l'écriture"
            "  |it|Indica la posizione di un ponte hardware che protegge tutti i parametri   scrivibili del dispositivo."
            "  |es|Muestra la posición de un puente de hardware que protege todos los   parámetros del aparato contra escritura.",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated,
             .size = 1,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kPhysHwWriteProtectionRows,
             .def = intValue(0)},
    .handling = readOnly()};

}  // namespace

// Adds all fourteen records in this file to the writer, in the order they are defined. Seven are
// read-only and seven read-write, and all share classMask bit(14). A record added above reaches
// the table only if a matching w.add line is added here, since the anonymous namespace gives it no
// other way out.
void registerPhysicalBlockDeviceData(AttributeTableWriter& w)
{
    // The first six adds are the read-only identity fields: the two revisions, manufacturer,
    // product designation, serial number and certification.
    w.add(phys_software_rev);
    w.add(phys_hardware_rev);
    w.add(phys_device_man_id);
    w.add(phys_device_id);
    w.add(phys_device_ser_num);
    w.add(phys_device_certification);
    // From here the writable entries follow: write locking, factory reset, the two free texts,
    // installation date, local operation and the ident number selector.
    w.add(phys_write_locking);
    w.add(phys_factory_reset);
    w.add(phys_descriptor);
    w.add(phys_message);
    w.add(phys_install_date);
    w.add(phys_local_operation_enable);
    w.add(phys_ident_number);
    // The list ends with a read-only field again. The hardware write protection reports the jumper
    // position, so it falls outside the writable run above it.
    w.add(phys_hw_write_protection);
}
