<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ArgumentParser</name>
    <message>
        <source>option &apos;--version&apos; takes no value</source>
        <translation>l&apos;option &apos;--version&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>option inconnue &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>option inconnue &apos;-%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; names an empty port</source>
        <translation>l&apos;option &apos;%1&apos; désigne un port vide</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice, as &apos;%2&apos; and as &apos;%3&apos;</source>
        <translation>option &apos;%1&apos; donnée deux fois, comme &apos;%2&apos; et comme &apos;%3&apos;</translation>
    </message>
    <message>
        <source>update: one box at a time (one -p PORT)</source>
        <translation>update : un seul boîtier à la fois (un seul -p PORT)</translation>
    </message>
    <message>
        <source>%1: option &apos;--%2&apos; does not apply to this command</source>
        <translation>%1: l&apos;option &apos;--%2&apos; ne s&apos;applique pas à cette commande</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: %2 manquant</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: argument inattendu &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is an empty name</source>
        <translation>%1: %2 est un nom vide</translation>
    </message>
    <message>
        <source>%1: no port given (-p PORT)</source>
        <translation>%1: aucun port indiqué (-p PORT)</translation>
    </message>
    <message>
        <source>%1: no chip given (-c CHIP)</source>
        <translation>%1: aucun composant indiqué (-c CHIP)</translation>
    </message>
    <message>
        <source>read: with several ports FILE must hold {port}, which each port&apos;s name replaces</source>
        <translation>read : avec plusieurs ports, FILE doit contenir {port}, remplacé par le nom de chaque port</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {port} in its name with several ports</source>
        <translation>l&apos;option &apos;--wire-log&apos; demande {port} dans son nom avec plusieurs ports</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs {port} in its name with several ports</source>
        <translation>l&apos;option &apos;--sim-chip&apos; demande {port} dans son nom avec plusieurs ports</translation>
    </message>
    <message>
        <source>read: with --loop FILE must hold {round}, which each round&apos;s number replaces</source>
        <translation>read : avec --loop, FILE doit contenir {round}, remplacé par le numéro de chaque tour</translation>
    </message>
    <message>
        <source>program: serial numbers need both --serial-at OFFSET and --serial-state FILE</source>
        <translation>program : les numéros de série demandent à la fois --serial-at OFFSET et --serial-state FILE</translation>
    </message>
    <message>
        <source>program: option &apos;--serial-state&apos; needs --serial-at OFFSET</source>
        <translation>program : l&apos;option &apos;--serial-state&apos; demande --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: &apos;%1&apos; is no number (decimal, or hexadecimal after 0x)</source>
        <translation>program : &apos;%1&apos; n&apos;est pas un nombre (décimal, ou hexadécimal après 0x)</translation>
    </message>
    <message>
        <source>option &apos;--serial-width&apos; takes 1 to %1 bytes, not %2</source>
        <translation>l&apos;option &apos;--serial-width&apos; prend de 1 à %1 octets, pas %2</translation>
    </message>
    <message>
        <source>option &apos;--serial-encoding&apos; takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not &apos;%1&apos;</source>
        <translation>l&apos;option &apos;--serial-encoding&apos; prend be, le, bcd-be, bcd-le, ascii-dec ou ascii-hex, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state</source>
        <translation>program : un numéro de série n&apos;est consommé que par un composant vérifié ; --verify=none est incompatible avec --serial-state</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs &apos;-p simulator&apos;</source>
        <translation>l&apos;option &apos;--sim-chip&apos; demande &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--sim-instant&apos; needs &apos;-p simulator&apos;</source>
        <translation>l&apos;option &apos;--sim-instant&apos; demande &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; takes ihex, srec or raw, not &apos;%1&apos;</source>
        <translation>l&apos;option &apos;--format&apos; prend ihex, srec ou raw, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--verify&apos; takes box, read-back or none, not &apos;%1&apos;</source>
        <translation>l&apos;option &apos;--verify&apos; prend box, read-back ou none, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>options &apos;--no-verify&apos; and &apos;--verify=%1&apos; contradict each other</source>
        <translation>les options &apos;--no-verify&apos; et &apos;--verify=%1&apos; se contredisent</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>run: unexpected argument &apos;%1&apos;</source>
        <translation>run : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>read: &apos;-&apos; writes the image to standard output, where --json would write too</source>
        <translation>read : &apos;-&apos; écrit l&apos;image sur la sortie standard, où --json écrirait aussi</translation>
    </message>
    <message>
        <source>run: missing JOB</source>
        <translation>run : JOB manquant</translation>
    </message>
    <message>
        <source>run: %1</source>
        <translation>run : %1</translation>
    </message>
    <message>
        <source>run: %1: &quot;operation&quot; takes read, program, verify, clear-wpo or erase, not &apos;%2&apos;</source>
        <translation>run : %1: &quot;operation&quot; prend read, program, verify, clear-wpo ou erase, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {round} in its name with --loop, which each round&apos;s number replaces</source>
        <translation>l&apos;option &apos;--wire-log&apos; demande {round} dans son nom avec --loop, remplacé par le numéro de chaque tour</translation>
    </message>
    <message>
        <source>&apos;-&apos; reads the image from standard input, which --loop needs for its prompt between rounds; give a file</source>
        <translation>&apos;-&apos; lit l&apos;image sur l&apos;entrée standard, dont --loop a besoin pour sa question entre les tours ; indiquez un fichier</translation>
    </message>
    <message>
        <source>port &apos;%1&apos;: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>port &apos;%1&apos; : les programmateurs simulés sont numérotés de simulator:1 à simulator:99</translation>
    </message>
    <message>
        <source>options &apos;--record&apos; and &apos;%1&apos; cannot go together: the record keeps the serial numbers and the chips&apos; results</source>
        <translation>les options &apos;--record&apos; et &apos;%1&apos; sont incompatibles : le registre tient les numéros de série et les résultats des composants</translation>
    </message>
    <message>
        <source>option &apos;--record&apos;: %1</source>
        <translation>l&apos;option &apos;--record&apos; : %1</translation>
    </message>
    <message>
        <source>program: serial numbers from the record need --serial-at OFFSET</source>
        <translation>program : les numéros de série du registre demandent --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record</source>
        <translation>program : un numéro de série n&apos;est consommé que par un composant vérifié ; --verify=none est incompatible avec les numéros de série du registre</translation>
    </message>
    <message>
        <source>%1: no record given (--record URL)</source>
        <translation>%1: aucun registre indiqué (--record URL)</translation>
    </message>
    <message>
        <source>record: ACTION is list, repair or sync, not &apos;%1&apos;</source>
        <translation>record : ACTION est list, repair ou sync, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; of report takes table, csv or json, not &apos;%1&apos;</source>
        <translation>l&apos;option &apos;--format&apos; de report prend table, csv ou json, pas &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Le dossier &quot;%1&quot; ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: there is no such file.</source>
        <translation>&quot;%1&quot; ne peut pas être restauré : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored into the %2: its name does not say that it is a backup of a %2.</source>
        <translation>&quot;%1&quot; ne peut pas être restauré dans le %2 : son nom n&apos;indique pas une sauvegarde d&apos;un %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a backup of the %2, not of the %3: it cannot be restored into this chip.</source>
        <translation>&quot;%1&quot; est une sauvegarde du %2, pas du %3 : il ne peut pas être restauré dans ce composant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.</source>
        <translation>&quot;%1&quot; contient %2 octets, mais l&apos;EEPROM du %3 en contient %4 : ce n&apos;est pas une sauvegarde de ce composant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>The bookmarks in %1 could not be read: %2</source>
        <translation>Les signets de %1 n&apos;ont pas pu être lus : %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop gros</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 au caractère %2</translation>
    </message>
    <message>
        <source>it holds no list of bookmarks</source>
        <translation>il ne contient pas de liste de signets</translation>
    </message>
    <message>
        <source>bookmark %1 is damaged</source>
        <translation>le signet %1 est endommagé</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>BookmarkPanel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-endian</translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation>Big-endian</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Apply from...</source>
        <translation>Appliquer depuis...</translation>
    </message>
    <message>
        <source>The image is open without them; the file is left as it is.</source>
        <translation>L&apos;image est ouverte sans eux ; le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The bookmarks are not saved: %1 could not be read and is left as it is.</source>
        <translation>Les signets ne sont pas enregistrés : %1 n&apos;a pas pu être lu et reste tel quel.</translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in %1: %2</source>
        <translation>Les signets n&apos;ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>matches at %1</source>
        <translation>correspond à %1</translation>
    </message>
    <message>
        <source>DOES NOT MATCH at %1 (%2)</source>
        <translation>NE CORRESPOND PAS à %1 (%2)</translation>
    </message>
    <message>
        <source>DOES NOT MATCH</source>
        <translation>NE CORRESPOND PAS</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Signet %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts at %2, past the end of this image.</source>
        <translation>&quot;%1&quot; commence à %2, au-delà de la fin de cette image.</translation>
    </message>
    <message>
        <source>Rename bookmark</source>
        <translation>Renommer le signet</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Apply bookmarks from</source>
        <translation>Appliquer les signets de</translation>
    </message>
    <message>
        <source>Images and bookmark files (*)</source>
        <translation>Images et fichiers de signets (*)</translation>
    </message>
    <message>
        <source>%1 has no bookmarks (no %2).</source>
        <translation>%1 n&apos;a pas de signets (pas de %2).</translation>
    </message>
    <message>
        <source>past the end (the image has %1)</source>
        <translation>au-delà de la fin (l&apos;image fait %1)</translation>
    </message>
    <message>
        <source>Name of the bookmark over %1:</source>
        <translation>Nom du signet sur %1 :</translation>
    </message>
</context>
<context>
    <name>BoxTile</name>
    <message>
        <source>Serial number %1</source>
        <translation>Numéro de série %1</translation>
    </message>
    <message>
        <source>CRC-32 %1</source>
        <translation>CRC-32 %1</translation>
    </message>
</context>
<context>
    <name>ByteValues</name>
    <message>
        <source>8-bit unsigned</source>
        <translation>8 bits non signé</translation>
    </message>
    <message>
        <source>8-bit signed</source>
        <translation>8 bits signé</translation>
    </message>
    <message>
        <source>16-bit unsigned</source>
        <translation>16 bits non signé</translation>
    </message>
    <message>
        <source>16-bit signed</source>
        <translation>16 bits signé</translation>
    </message>
    <message>
        <source>32-bit unsigned</source>
        <translation>32 bits non signé</translation>
    </message>
    <message>
        <source>32-bit signed</source>
        <translation>32 bits signé</translation>
    </message>
    <message>
        <source>64-bit unsigned</source>
        <translation>64 bits non signé</translation>
    </message>
    <message>
        <source>64-bit signed</source>
        <translation>64 bits signé</translation>
    </message>
    <message>
        <source>2-byte BCD</source>
        <translation>BCD 2 octets</translation>
    </message>
    <message>
        <source>4-byte BCD</source>
        <translation>BCD 4 octets</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>Flottant 32 bits</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>Flottant 64 bits</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Latin-1</source>
        <translation>Latin-1</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>(not a first byte)</source>
        <translation>(pas un premier octet)</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(invalide)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 is too large for a 32-bit float.</source>
        <translation>%1 est trop grand pour un flottant 32 bits.</translation>
    </message>
    <message>
        <source>A byte in binary is one to eight digits 0 and 1.</source>
        <translation>Un octet en binaire s&apos;écrit avec un à huit chiffres 0 et 1.</translation>
    </message>
    <message>
        <source>Type exactly one character.</source>
        <translation>Tapez exactement un caractère.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Latin-1 character.</source>
        <translation>&quot;%1&quot; n&apos;est pas un caractère Latin-1.</translation>
    </message>
    <message>
        <source>(not BCD)</source>
        <translation>(pas du BCD)</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from %2 to %3, or a hex number from 0 to %4h (written 0x%4 or %4h).</source>
        <translation>Une valeur %1 est un nombre décimal de %2 à %3, ou un nombre hexa de 0 à %4h (écrit 0x%4 ou %4h).</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from 0 to %2.</source>
        <translation>Une valeur %1 est un nombre décimal de 0 à %2.</translation>
    </message>
</context>
<context>
    <name>ChecksumDefinition</name>
    <message>
        <source>The CRC width must be from 1 to 32 bits.</source>
        <translation>La largeur du CRC doit être de 1 à 32 bits.</translation>
    </message>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation>
            <numerusform>Le polynôme, la valeur initiale et le XOR final doivent tenir sur %n bit.</numerusform>
            <numerusform>Le polynôme, la valeur initiale et le XOR final doivent tenir sur %n bits.</numerusform>
        </translation>
    </message>
    <message>
        <source>A CRC polynomial must have its lowest bit set.</source>
        <translation>Un polynôme CRC doit avoir son bit de poids faible à 1.</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Reflect input</source>
        <translation>Refléter l&apos;entrée</translation>
    </message>
    <message>
        <source>Reflect output</source>
        <translation>Refléter la sortie</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>CRC with these parameters</source>
        <translation>CRC avec ces paramètres</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Sur :</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithme :</translation>
    </message>
    <message>
        <source>Width (bits):</source>
        <translation>Largeur (bits) :</translation>
    </message>
    <message>
        <source>Polynomial:</source>
        <translation>Polynôme :</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>Valeur initiale :</translation>
    </message>
    <message>
        <source>Final XOR:</source>
        <translation>XOR final :</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Write result at offset...</source>
        <translation>Écrire le résultat à l&apos;offset...</translation>
    </message>
    <message>
        <source>Store as bookmark...</source>
        <translation>Enregistrer comme signet...</translation>
    </message>
    <message>
        <source>The polynomial, initial value and final XOR are hex numbers.</source>
        <translation>Le polynôme, la valeur initiale et le XOR final sont des nombres hexadécimaux.</translation>
    </message>
    <message>
        <source>The result would lie inside the range it is computed over.</source>
        <translation>Le résultat se trouverait dans la plage sur laquelle il est calculé.</translation>
    </message>
    <message>
        <source>The result could not be written.</source>
        <translation>Le résultat n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Write result at offset</source>
        <translation>Écrire le résultat à l&apos;offset</translation>
    </message>
    <message>
        <source>Little-endian (least significant byte first)</source>
        <translation>Little-endian (octet de poids faible en premier)</translation>
    </message>
    <message>
        <source>Big-endian (most significant byte first)</source>
        <translation>Big-endian (octet de poids fort en premier)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset inside the document.</source>
        <translation>&quot;%1&quot; n&apos;est pas un offset dans le document.</translation>
    </message>
    <message>
        <source>Checksum bookmark</source>
        <translation>Signet de somme de contrôle</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1.</source>
        <translation>
            <numerusform>Le résultat de %n octet ne tient pas à %1.</numerusform>
            <numerusform>Le résultat de %n octets ne tient pas à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation>
            <numerusform>Offset du résultat de %n octet (hexa comme 1F0h ou 0x1F0, ou décimal) :</numerusform>
            <numerusform>Offset du résultat de %n octets (hexa comme 1F0h ou 0x1F0, ou décimal) :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumRange</name>
    <message>
        <source>the selection: %1</source>
        <translation>la sélection : %1</translation>
    </message>
    <message>
        <source>the whole document: %1</source>
        <translation>tout le document : %1</translation>
    </message>
    <message>
        <source>The result is written outside the bytes it is computed over, and they fill the whole document. Select the bytes the checksum covers first, then write the result.</source>
        <translation>Le résultat s&apos;écrit hors des octets sur lesquels il est calculé, et ceux-ci remplissent tout le document. Sélectionnez d&apos;abord les octets couverts par la somme de contrôle, puis écrivez le résultat.</translation>
    </message>
</context>
<context>
    <name>ChecksumRun</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: est un dossier</translation>
    </message>
    <message>
        <source>checksum: no algorithm given (--algo NAME)</source>
        <translation>checksum : aucun algorithme indiqué (--algo NAME)</translation>
    </message>
    <message>
        <source>checksum: unknown algorithm &apos;%1&apos; (one of %2)</source>
        <translation>checksum : algorithme inconnu &apos;%1&apos; (un parmi %2)</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc</source>
        <translation>checksum : --width, --poly, --init, --refin, --refout et --xorout vont avec --algo=crc</translation>
    </message>
    <message>
        <source>checksum: --algo=crc needs --width and --poly</source>
        <translation>checksum : --algo=crc demande --width et --poly</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits</source>
        <translation>checksum : --width, --poly, --init et --xorout prennent des nombres (décimaux ou hexa 0x) de 32 bits au plus</translation>
    </message>
    <message>
        <source>checksum: %1</source>
        <translation>checksum : %1</translation>
    </message>
    <message>
        <source>checksum: --range takes START:END, not &apos;%1&apos;</source>
        <translation>checksum : --range prend START:END, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: the range %1:%2 is not inside the image of %3 bytes</source>
        <translation>checksum : la plage %1:%2 n&apos;est pas dans l&apos;image de %3 octets</translation>
    </message>
    <message>
        <source>checksum: --order, --output and --in-place go with --write-at</source>
        <translation>checksum : --order, --output et --in-place vont avec --write-at</translation>
    </message>
    <message>
        <source>checksum: --write-at takes an offset, not &apos;%1&apos;</source>
        <translation>checksum : --write-at prend un offset, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: --write-at needs --order=le or --order=be</source>
        <translation>checksum : --write-at demande --order=le ou --order=be</translation>
    </message>
    <message>
        <source>checksum: the %1-byte result at %2 does not fit in the image of %3 bytes</source>
        <translation>checksum : le résultat de %1 octets à %2 ne tient pas dans l&apos;image de %3 octets</translation>
    </message>
    <message>
        <source>checksum: the result at %1 would lie inside the range it is computed over</source>
        <translation>checksum : le résultat à %1 se trouverait dans la plage sur laquelle il est calculé</translation>
    </message>
    <message>
        <source>checksum: --write-at needs either --output=FILE or --in-place</source>
        <translation>checksum : --write-at demande soit --output=FILE soit --in-place</translation>
    </message>
    <message>
        <source>checksum: %1 (use --in-place to write over FILE)</source>
        <translation>checksum : %1 (utilisez --in-place pour écraser FILE)</translation>
    </message>
    <message>
        <source>checksum: %1: not a plain file</source>
        <translation>checksum : %1: pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 over %2:%3: %4
</source>
        <translation>%1 sur %2:%3 : %4
</translation>
    </message>
    <message>
        <source>written at %1 (%2) to %3
</source>
        <translation>écrit à %1 (%2) dans %3
</translation>
    </message>
    <message>
        <source>checksum: &apos;-o -&apos; writes the image to standard output, where --json would write too</source>
        <translation>checksum : &apos;-o -&apos; écrit l&apos;image sur la sortie standard, où --json écrirait aussi</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message>
        <source>the chip reads erased where the file has data</source>
        <translation>le composant est effacé là où le fichier contient des données</translation>
    </message>
    <message>
        <source>wrong chip or adapter?</source>
        <translation>mauvais composant ou mauvais adaptateur ?</translation>
    </message>
    <message>
        <source>The chip matches the file: all %1 bytes are the same.</source>
        <translation>Le composant correspond au fichier : les %1 octets sont identiques.</translation>
    </message>
    <message>
        <source>Diagnosis: %1</source>
        <translation>Diagnostic : %1</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... et %1 de plus.</translation>
    </message>
    <message numerus="yes">
        <source>programming stopped after %n bytes</source>
        <translation>
            <numerusform>programmation arrêtée après %n octet</numerusform>
            <numerusform>programmation arrêtée après %n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The chip and the file differ in %n of %1 bytes.</source>
        <translation>
            <numerusform>Le composant et le fichier diffèrent sur %n octet sur %1.</numerusform>
            <numerusform>Le composant et le fichier diffèrent sur %n octets sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</source>
        <translation>
            <numerusform>Le fichier donne %1 des %2 positions du composant ; celle qu&apos;il ne donne pas n&apos;a pas été comparée.</numerusform>
            <numerusform>Le fichier donne %1 des %2 positions du composant ; les %n qu&apos;il ne donne pas n&apos;ont pas été comparées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</source>
        <translation>
            <numerusform>Le fichier contient %1 octets ; son dernier octet est au-delà du composant et n&apos;a pas été comparé.</numerusform>
            <numerusform>Le fichier contient %1 octets ; ses %n derniers sont au-delà du composant et n&apos;ont pas été comparés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipFiles</name>
    <message>
        <source>the --backup file</source>
        <translation>le fichier de --backup</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>l&apos;entrée standard ne peut pas être lue</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: est un dossier</translation>
    </message>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1: n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1: no such folder, nor the folder it would be made in</source>
        <translation>%1: ce dossier n&apos;existe pas, ni le dossier où il serait créé</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source> (standard input)</source>
        <translation> (entrée standard)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>sortie d&apos;erreur standard</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>a private copy of %1 cannot be made: %2</source>
        <translation>une copie privée de %1 ne peut pas être faite : %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes are neither a raw image of the %3&apos;s %4 bytes nor a simulated chip&apos;s own file (%5 to %6 bytes)</source>
        <translation>%1 : %2 octets ne sont ni une image brute des %4 octets du %3, ni le fichier propre d&apos;un composant simulé (%5 à %6 octets)</translation>
    </message>
    <message>
        <source>%1: longer than any text image of the %2 (more than %3 bytes)</source>
        <translation>%1 : plus long que toute image texte du %2 (plus de %3 octets)</translation>
    </message>
    <message>
        <source>%1: larger than the largest image this program holds (%2 bytes)</source>
        <translation>%1 : dépasse la plus grande image que ce programme peut contenir (%2 octets)</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>le fichier de tâche</translation>
    </message>
</context>
<context>
    <name>ChipJob</name>
    <message>
        <source>READ (backup before %1)</source>
        <translation>READ (sauvegarde avant %1)</translation>
    </message>
    <message>
        <source>VERIFY (reading the chip back)</source>
        <translation>VERIFY (relecture du composant)</translation>
    </message>
    <message>
        <source>VERIFY AGAINST FILE</source>
        <translation>VERIFY PAR RAPPORT AU FICHIER</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a chip image (%2 bytes).</source>
        <translation>Le fichier &quot;%1&quot; est trop gros pour être une image de composant (%2 octets).</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Impossible de lire le fichier &quot;%1&quot; :
%2</translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>%1 could not be opened for appending (%2)</source>
        <translation>%1 n&apos;a pas pu être ouvert en ajout (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
</context>
<context>
    <name>ChipOperations</name>
    <message>
        <source>ERROR. RESTART PROGRAM</source>
        <translation>ERREUR. REDÉMARREZ LE PROGRAMME</translation>
    </message>
    <message>
        <source>PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written would hold neither the old image nor the new one.</source>
        <translation>PROGRAM ne peut pas être arrêté : le boîtier écrit le composant, et un composant à moitié écrit ne contiendrait ni l&apos;ancienne image ni la nouvelle.</translation>
    </message>
    <message>
        <source>CLEAR WPO cannot be stopped: the box carries the command out by itself.</source>
        <translation>CLEAR WPO ne peut pas être arrêté : le boîtier exécute la commande de lui-même.</translation>
    </message>
    <message>
        <source>BULK ERASE cannot be stopped: the box erases the EEPROM by itself.</source>
        <translation>BULK ERASE ne peut pas être arrêté : le boîtier efface l&apos;EEPROM de lui-même.</translation>
    </message>
    <message>
        <source>*.bin files (*.bin)</source>
        <translation>Fichiers *.bin (*.bin)</translation>
    </message>
    <message>
        <source>*.hex files (*.hex)</source>
        <translation>Fichiers *.hex (*.hex)</translation>
    </message>
    <message>
        <source>

The box reported the first difference at pass %1: offset %2.</source>
        <extracomment>%1 is the pass number, %2 the offset</extracomment>
        <translation>

Le boîtier a signalé la première différence au passage %1 : offset %2.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup read of the chip failed.</source>
        <extracomment>%1 is the operation (PROGRAM, BULK ERASE)</extracomment>
        <translation>%1 n&apos;a pas été lancé : la lecture de sauvegarde du composant a échoué.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup could not be saved.

%2</source>
        <translation>%1 n&apos;a pas été lancé : la sauvegarde n&apos;a pas pu être enregistrée.

%2</translation>
    </message>
    <message>
        <source>The chip could not be read back after PROGRAM.</source>
        <translation>Le composant n&apos;a pas pu être relu après PROGRAM.</translation>
    </message>
    <message>
        <source>Verify after PROGRAM: the chip holds the programmed image (%1 bytes).</source>
        <translation>Vérification après PROGRAM : le composant contient l&apos;image programmée (%1 octets).</translation>
    </message>
    <message>
        <source>Verify after PROGRAM found differences.

%1</source>
        <translation>La vérification après PROGRAM a trouvé des différences.

%1</translation>
    </message>
    <message>
        <source>The chip could not be read for the comparison.</source>
        <translation>Le composant n&apos;a pas pu être lu pour la comparaison.</translation>
    </message>
    <message>
        <source>

Open the chip&apos;s image in the memory editor?</source>
        <translation>

Ouvrir l&apos;image du composant dans l&apos;éditeur mémoire ?</translation>
    </message>
    <message>
        <source>The chip&apos;s image could not be saved for the editor.

%1</source>
        <translation>L&apos;image du composant n&apos;a pas pu être enregistrée pour l&apos;éditeur.

%1</translation>
    </message>
    <message>
        <source>Verify against file</source>
        <translation>Vérifier par rapport à un fichier</translation>
    </message>
    <message>
        <source>There is no backup of the %1 in
%2</source>
        <translation>Il n&apos;y a pas de sauvegarde du %1 dans
%2</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Backups of the %1, newest first. The one you choose is programmed into the chip.</source>
        <translation>Sauvegardes du %1, la plus récente en premier. Celle que vous choisissez est programmée dans le composant.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>all FFh (an erased chip)</source>
        <translation>tout à FFh (composant effacé)</translation>
    </message>
    <message>
        <source>data</source>
        <translation>données</translation>
    </message>
    <message>
        <source>

Nothing was sent to the box.</source>
        <translation>

Rien n&apos;a été envoyé au boîtier.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The chip was programmed, but the verify after PROGRAM was stopped before it had finished, so the chip was not checked.</source>
        <translation>Le composant a été programmé, mais la vérification après PROGRAM a été arrêtée avant la fin ; le composant n&apos;a donc pas été contrôlé.</translation>
    </message>
    <message>
        <source>data, CRC-32 %1</source>
        <translation>données, CRC-32 %1</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>BULK ERASE</source>
        <translation>BULK ERASE</translation>
    </message>
    <message>
        <source>a restore</source>
        <translation>une restauration</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Taken before</source>
        <translation>Faite avant</translation>
    </message>
    <message>
        <source>The %1 was restored from the backup &quot;%2&quot;.</source>
        <translation>Le %1 a été restauré depuis la sauvegarde &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Faite le %1</translation>
    </message>
    <message>
        <source>Taken %1 before %2</source>
        <translation>Faite le %1 avant %2</translation>
    </message>
    <message>
        <source>

What the chip held before is kept as &quot;%1&quot;.</source>
        <translation>

L&apos;ancien contenu du composant est conservé sous &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 was not logged: the production record&apos;s URL in the Options cannot be used (%2).</source>
        <translation>%1 n&apos;a pas été consigné : l&apos;URL du registre de production dans les Options est inutilisable (%2).</translation>
    </message>
    <message>
        <source>The result of %1 waits in the journal until the production record can be reached (it goes there with the next operation, or with &quot;veltra-cli record sync&quot;):

%2</source>
        <translation>Le résultat de %1 attend dans le journal local que le registre de production soit joignable (il y part avec la prochaine opération ou avec &quot;veltra-cli record sync&quot;) :

%2</translation>
    </message>
    <message>
        <source>The result of %1 reached neither the production record nor the journal:

%2</source>
        <translation>Le résultat de %1 n&apos;a atteint ni le registre de production ni le journal local :

%2</translation>
    </message>
</context>
<context>
    <name>ChipRun</name>
    <message>
        <source>no such serial port</source>
        <translation>ce port série n&apos;existe pas</translation>
    </message>
    <message>
        <source>the port is held by another program</source>
        <translation>le port est occupé par un autre programme</translation>
    </message>
    <message>
        <source>no permission to open the port (is the user in the dialout group?)</source>
        <translation>pas la permission d&apos;ouvrir le port (l&apos;utilisateur est-il dans le groupe dialout ?)</translation>
    </message>
    <message>
        <source>the port failed while reading (unplugged or hung up?)</source>
        <translation>le port a échoué en lecture (câble débranché ou liaison coupée ?)</translation>
    </message>
    <message>
        <source>the port failed while writing (unplugged or hung up?)</source>
        <translation>le port a échoué en écriture (câble débranché ou liaison coupée ?)</translation>
    </message>
    <message>
        <source>the port does not take the line settings 9600,N,8,1</source>
        <translation>le port n&apos;accepte pas les paramètres de ligne 9600,N,8,1</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; stopping where the box allows it</source>
        <translation>veltra-cli : interrompu ; arrêt dès que le boîtier le permet</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops</source>
        <translation>veltra-cli : interrompu ; le boîtier ne doit pas être interrompu pendant %1, qui se termine d&apos;abord, puis veltra-cli s&apos;arrête</translation>
    </message>
    <message>
        <source>%1: the wire log could not be written to its end (%2)</source>
        <translation>%1: le journal de la liaison n&apos;a pas pu être écrit jusqu&apos;au bout (%2)</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli : avertissement : %1
</translation>
    </message>
    <message>
        <source>interrupted by %1: %2</source>
        <translation>interrompu par %1 : %2</translation>
    </message>
    <message>
        <source>veltra-cli: %1: %2
</source>
        <translation>veltra-cli : %1: %2
</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the %3 holds %4</source>
        <translation>%1 fait %2 octets, mais le %3 en contient %4</translation>
    </message>
    <message>
        <source>; program it all the same?</source>
        <translation> ; le programmer quand même ?</translation>
    </message>
    <message>
        <source> (--yes programs it all the same)</source>
        <translation> (--yes le programme quand même)</translation>
    </message>
    <message>
        <source>stopped before the box was asked</source>
        <translation>arrêté avant que le boîtier soit sollicité</translation>
    </message>
    <message>
        <source>backup: only %1 of the %2 bytes came from the box.</source>
        <translation>backup : seuls %1 des %2 octets sont venus du boîtier.</translation>
    </message>
    <message>
        <source> The backup was not kept and the %1 did not start.</source>
        <translation> La sauvegarde n&apos;a pas été gardée et %1 n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>backup: %1; the %2 did not start</source>
        <translation>backup : %1 ; %2 n&apos;a pas démarré</translation>
    </message>
    <message>
        <source> The file &quot;%1&quot; was not written.</source>
        <translation> Le fichier &quot;%1&quot; n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>read: the %1 was read, but %2</source>
        <translation>read : le %1 a été lu, mais %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>read %1 bytes of the %2 into %3</source>
        <translation>%1 octets du %2 lus dans %3</translation>
    </message>
    <message>
        <source>program: the chip&apos;s own copy of the image could not be written (%1)</source>
        <translation>program : la copie propre de l&apos;image du composant n&apos;a pas pu être écrite (%1)</translation>
    </message>
    <message>
        <source>programmed %1 bytes of %2 into the %3</source>
        <translation>%1 octets de %2 programmés dans le %3</translation>
    </message>
    <message>
        <source>; the verify was not run</source>
        <translation> ; la vérification n&apos;a pas été faite</translation>
    </message>
    <message>
        <source>verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)</source>
        <translation>verify : Verify ERROR : le %1 diffère de la dernière image programmée, d&apos;abord à l&apos;offset %2 (0x%3)</translation>
    </message>
    <message>
        <source>Verify OK: the %1 matches the image last programmed</source>
        <translation>Verify OK : le %1 correspond à la dernière image programmée</translation>
    </message>
    <message>
        <source>; Verify OK</source>
        <translation> ; Verify OK</translation>
    </message>
    <message>
        <source>verify: %1</source>
        <translation>verify : %1</translation>
    </message>
    <message>
        <source>verify: the chip could not be read back whole</source>
        <translation>verify : le composant n&apos;a pas pu être relu en entier</translation>
    </message>
    <message>
        <source>; Verify OK (read back and compared)</source>
        <translation> ; Verify OK (relu et comparé)</translation>
    </message>
    <message>
        <source>verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)</source>
        <translation>verify : le %1 relu diffère de l&apos;image envoyée sur %2 offsets sur %3, d&apos;abord à l&apos;offset %4 (0x%5)</translation>
    </message>
    <message>
        <source>verify: the chip could not be read whole</source>
        <translation>verify : le composant n&apos;a pas pu être lu en entier</translation>
    </message>
    <message>
        <source> (%1 of the chip&apos;s %2 positions are not in the file and were not compared)</source>
        <translation> (%1 des %2 positions du composant ne sont pas dans le fichier et n&apos;ont pas été comparées)</translation>
    </message>
    <message>
        <source>the %1 matches %2</source>
        <translation>le %1 correspond à %2</translation>
    </message>
    <message>
        <source>verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)</source>
        <translation>verify : le %1 diffère de %2 sur %3 offsets sur %4, d&apos;abord à l&apos;offset %5 (0x%6)</translation>
    </message>
    <message>
        <source>the box cleared the WPO register of the %1</source>
        <translation>le boîtier a effacé le registre WPO du %1</translation>
    </message>
    <message>
        <source>the box erased the %1</source>
        <translation>le boîtier a effacé le %1</translation>
    </message>
    <message>
        <source>the box clears the WPO register of the %1</source>
        <translation>le boîtier efface le registre WPO du %1</translation>
    </message>
    <message>
        <source>the box erases the %1</source>
        <translation>le boîtier efface le %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>; the verify was stopped before it had finished, so the chip was not checked</source>
        <translation> ; la vérification a été arrêtée avant la fin, le composant n&apos;a donc pas été contrôlé</translation>
    </message>
</context>
<context>
    <name>ChunkCopy</name>
    <message>
        <source>The file ended before the copy was complete</source>
        <translation>Le fichier s&apos;est terminé avant la fin de la copie</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: composant inconnu (&apos;%2 chips&apos; les liste)</translation>
    </message>
    <message>
        <source>update: the simulated programmer has no boot loader; give a serial port</source>
        <translation>update : le programmateur simulé n&apos;a pas de chargeur d&apos;amorçage ; indiquez un port série</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2)
</source>
        <translation>%1: la sortie standard n&apos;a pas pu être écrite (%2)
</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)
</source>
        <translation>%1: la sortie standard n&apos;a pas pu être écrite (%2) ; %3 lui-même s&apos;est terminé : %4 (%5)
</translation>
    </message>
    <message>
        <source>diagnosis: %1
</source>
        <translation>diagnostic : %1
</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1: %2 (voir &apos;%1 --help&apos;)
</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: veltra-cli chips [--json]
List the eight chips the box serves, in the order of the Device menu: entry
name, chip, family code, EEPROM size in bytes and socket adapter. Either name
may be given to -c.

  --json   print the list as a JSON array on stdout
</source>
        <translation>Usage : veltra-cli chips [--json]
Liste les huit composants que le boîtier sait traiter, dans l&apos;ordre du menu
Composant : entrée de menu, composant, code de famille, taille EEPROM en
octets et adaptateur. L&apos;un ou l&apos;autre nom peut être donné à -c.

  --json   affiche la liste en un tableau JSON sur stdout
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings&apos; [Ports]
section maps them, &apos;simulator&apos; naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
</source>
        <translation>Usage : veltra-cli ports [--json]
Liste les ports série trouvés (périphérique, description, numéro de série) et
les périphériques visés par les entrées Comm1..Comm8 ; la section [Ports] des
réglages les associe, &apos;simulator&apos; désignant le programmateur simulé.

  --json   affiche les deux listes en un objet JSON sur stdout
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli -p PORT -c CHIP read [OPTION]... FILE
Read the chip&apos;s EEPROM (256 or 512 bytes) into FILE (&apos;-&apos;: standard output).
The file is written only when the whole image came, or when an incomplete one
is accepted (--keep-incomplete, or yes on the terminal); it is replaced in one
step, so a failed read leaves an earlier FILE as it was. Only a regular file or
a new name is replaced, never a device, fifo or folder; a new file is 0600. A
512-byte read takes about 39 seconds.

      --keep-incomplete
                       keep an incomplete image
  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE
      --format=FORMAT  the file&apos;s format: raw (the default), ihex or srec

Exit status: 0 read, 1 the box sent nothing or too little, 2 FILE cannot be
written, 3 serial failure, 4 interrupted.
</source>
        <translation>Usage : veltra-cli -p PORT -c CHIP read [OPTION]... FILE
Lit l&apos;EEPROM du composant (256 ou 512 octets) dans FILE (&apos;-&apos; : sortie
standard). Le fichier n&apos;est écrit que si l&apos;image entière est arrivée, ou si
une image incomplète est acceptée (--keep-incomplete, ou oui dans le
terminal) ; il est remplacé en une seule fois, une lecture ratée laisse donc
un FILE antérieur intact. Seul un fichier ordinaire ou un nouveau nom est
remplacé, jamais un périphérique, une fifo ou un dossier ; un nouveau fichier
est en 0600. Une lecture de 512 octets prend environ 39 secondes.

      --keep-incomplete
                       garde une image incomplète
  -q, --quiet          n&apos;affiche pas la progression
      --json           affiche le résultat en JSON
      --wire-log=FILE  journalise chaque octet de la ligne dans FILE
      --format=FORMAT  format du fichier : raw (par défaut), ihex ou srec

Code de sortie : 0 lu, 1 le boîtier n&apos;a rien envoyé ou trop peu, 2 FILE ne
peut pas être écrit, 3 erreur série, 4 interrompu.
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli -p PORT -c CHIP program [OPTION]... FILE
Program FILE into the chip&apos;s EEPROM, then check it: by default the box&apos;s own
verify, or the chip read back and compared with the image sent. The box does not acknowledge the bytes: the program waits the box&apos;s fixed
programming time (11.7 s for 256 bytes, 23.4 s for 512). A file of another
size than the chip&apos;s EEPROM asks first: its first bytes are sent, and the
bytes past the end of a shorter file are sent as FFh. FILE is read whole before
anything is sent (&apos;-&apos;: standard input). A backup must hold the whole chip, or
nothing is programmed.

  -y, --yes, --accept-size-mismatch
                       program a file of the wrong size without asking
      --verify=HOW     box (the default): the box&apos;s verify; read-back: read the
                       chip and compare it with the image sent (39 s for 512
                       bytes); none: no check
      --no-verify      the same as --verify=none
      --backup=DIR     first read the chip into DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE
      --format=FORMAT  the file&apos;s format: raw (the default), ihex or srec

Exit status: 0 programmed (and verified), 1 the verify found a difference or
the backup read was incomplete, 2 FILE cannot be read or the size was turned
down, 3 serial failure, 4 interrupted (after the programming, without the
verify).
</source>
        <translation>Usage : veltra-cli -p PORT -c CHIP program [OPTION]... FILE
Programme FILE dans l&apos;EEPROM du composant, puis la contrôle : par défaut par
la vérification du boîtier lui-même, ou en relisant le composant et en le
comparant à l&apos;image envoyée. Le boîtier n&apos;acquitte pas les octets : le
programme attend le temps de programmation fixe du boîtier (11,7 s pour 256
octets, 23,4 s pour 512). Pour un fichier d&apos;une autre taille que l&apos;EEPROM du
composant, une question est posée d&apos;abord : ses premiers octets sont envoyés,
et les octets au-delà de la fin d&apos;un fichier plus court sont envoyés à FFh.
FILE est lu en entier avant tout envoi (&apos;-&apos; : entrée standard). Une
sauvegarde doit contenir tout le composant, sinon rien n&apos;est programmé.

  -y, --yes, --accept-size-mismatch
                       programme sans demander un fichier de mauvaise taille
      --verify=HOW     box (par défaut) : vérification du boîtier ;
                       read-back : relit le composant et le compare à l&apos;image
                       envoyée (39 s pour 512 octets) ; none : aucun contrôle
      --no-verify      identique à --verify=none
      --backup=DIR     lit d&apos;abord le composant dans
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
  -q, --quiet          n&apos;affiche pas la progression
      --json           affiche le résultat en JSON
      --wire-log=FILE  journalise chaque octet de la ligne dans FILE
      --format=FORMAT  format du fichier : raw (par défaut), ihex ou srec

Code de sortie : 0 programmé (et vérifié), 1 la vérification a trouvé une
différence ou la lecture de sauvegarde était incomplète, 2 FILE ne peut pas
être lu ou la taille a été refusée, 3 erreur série, 4 interrompu (après la
programmation, sans la vérification).
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli -p PORT -c CHIP verify [OPTION]...
       veltra-cli -p PORT -c CHIP verify --against=FILE [OPTION]...
Without --against, the box compares the chip with the image it programmed
last and reports the first difference; the offset shown is the pass at which
the box reported it, less one.
With --against, the chip is read and compared with FILE: every differing
offset is listed with the chip&apos;s and the file&apos;s byte, followed by a diagnosis
where the pattern tells one (an erased chip, a wrong chip or adapter, a
programming that stopped early).

      --against=FILE   compare the chip with FILE
  -q, --quiet          show no progress
      --json           print the outcome, with the differences, as JSON
      --wire-log=FILE  log every byte on the line to FILE
      --format=FORMAT  FILE&apos;s format: raw (the default), ihex or srec

Exit status: 0 the chip matches, 1 it differs or the box did not answer, 2
FILE cannot be read, 3 serial failure, 4 interrupted. The TMS374 chips cannot
be verified.
</source>
        <translation>Usage : veltra-cli -p PORT -c CHIP verify [OPTION]...
        veltra-cli -p PORT -c CHIP verify --against=FILE [OPTION]...
Sans --against, le boîtier compare le composant avec la dernière image
programmée et signale la première différence ; l&apos;offset affiché est le
passage auquel le boîtier l&apos;a signalée, moins un.
Avec --against, le composant est lu et comparé avec FILE : chaque offset
différent est listé avec l&apos;octet du composant et celui du fichier, suivi d&apos;un
diagnostic quand le motif en donne un (composant effacé, mauvais composant ou
adaptateur, programmation arrêtée trop tôt).

      --against=FILE   compare le composant avec FILE
  -q, --quiet          n&apos;affiche pas la progression
      --json           affiche le résultat, avec les différences, en JSON
      --wire-log=FILE  journalise chaque octet de la ligne dans FILE
      --format=FORMAT  format de FILE : raw (par défaut), ihex ou srec

Code de sortie : 0 le composant correspond, 1 il diffère ou le boîtier n&apos;a
pas répondu, 2 FILE ne peut pas être lu, 3 erreur série, 4 interrompu. Les
composants TMS374 ne peuvent pas être vérifiés.
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli -p PORT -c CHIP clear-wpo [OPTION]...
Have the box set the chip&apos;s write-protect override register to 00h. The box
does not answer; the command ends after the box&apos;s 500 ms.

  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE

Exit status: 0 sent, 2 usage problem, 3 serial failure, 4 interrupted (after
the command). The TMS374 chips have no such command.
</source>
        <translation>Usage : veltra-cli -p PORT -c CHIP clear-wpo [OPTION]...
Fait mettre par le boîtier le registre WPO (write-protect override) du
composant à 00h. Le boîtier ne répond pas ; la commande se termine après les
500 ms du boîtier.

  -q, --quiet          n&apos;affiche pas la progression
      --json           affiche le résultat en JSON
      --wire-log=FILE  journalise chaque octet de la ligne dans FILE

Code de sortie : 0 envoyé, 2 problème d&apos;usage, 3 erreur série, 4 interrompu
(après la commande). Les composants TMS374 n&apos;ont pas cette commande.
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli -p PORT -c CHIP erase [OPTION]...
Have the box bulk-erase the chip&apos;s EEPROM: every byte becomes FFh. The box
does not answer; the command ends after the box&apos;s 500 ms.

      --backup=DIR     first read the chip into DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin;
                       an incomplete backup means no erase
  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE

Exit status: 0 sent, 1 the backup read was incomplete, 2 usage or backup
folder problem, 3 serial failure, 4 interrupted (after the erase). The TMS374
chips cannot be erased.
</source>
        <translation>Usage : veltra-cli -p PORT -c CHIP erase [OPTION]...
Fait effacer par le boîtier toute l&apos;EEPROM du composant (bulk erase) : chaque
octet devient FFh. Le boîtier ne répond pas ; la commande se termine après
les 500 ms du boîtier.

      --backup=DIR     lit d&apos;abord le composant dans
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin ;
                       une sauvegarde incomplète veut dire pas d&apos;effacement
  -q, --quiet          n&apos;affiche pas la progression
      --json           affiche le résultat en JSON
      --wire-log=FILE  journalise chaque octet de la ligne dans FILE

Code de sortie : 0 envoyé, 1 la lecture de sauvegarde était incomplète,
2 problème d&apos;usage ou de dossier de sauvegarde, 3 erreur série, 4 interrompu
(après l&apos;effacement). Les composants TMS374 ne peuvent pas être effacés.
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli -p PORT update [OPTION]... FIRMWARE
Send the firmware dump FIRMWARE (a text file with &quot;FlashDump[&quot; and 0x bytes)
to the box&apos;s boot loader: the box is restarted through DTR, must answer as a
VELTRA Programmer in its boot mode, and takes the image in blocks of 130
bytes, each confirmed by its echo. Put the box into its service mode first.
A block whose echo stays wrong is sent again, at most 10 times. Only whole
blocks go: the bytes of a last, partial block are not sent, with a warning.
INT, TERM or HUP let the block on the line finish, then the update stops and
the box is left with an incomplete firmware: run the update again.

  -q, --quiet          show no progress
      --json           print the outcome as JSON

Exit status: 0 sent, 1 wrong programmer, not in boot mode or the echo stayed
wrong, 2 FIRMWARE cannot be read or is no firmware dump, 3 serial failure,
4 interrupted by a signal.
</source>
        <translation>Usage : veltra-cli -p PORT update [OPTION]... FIRMWARE
Envoie le dump de firmware FIRMWARE (un fichier texte avec &quot;FlashDump[&quot; et
des octets 0x) au chargeur d&apos;amorçage du boîtier : le boîtier est redémarré
par DTR, doit répondre comme VELTRA Programmer en mode boot, et reçoit
l&apos;image par blocs de 130 octets, chacun confirmé par son écho. Mettez
d&apos;abord le boîtier en mode service. Un bloc dont l&apos;écho reste faux est
renvoyé, 10 fois au plus. Seuls des blocs entiers partent : les octets d&apos;un
dernier bloc partiel ne sont pas envoyés, avec un avertissement.
INT, TERM ou HUP laissent finir le bloc en cours sur la ligne, puis la mise à
jour s&apos;arrête et le boîtier garde un firmware incomplet : relancez la mise à
jour.

  -q, --quiet          n&apos;affiche pas la progression
      --json           affiche le résultat en JSON

Code de sortie : 0 envoyé, 1 mauvais programmateur, pas en mode boot ou
l&apos;écho est resté faux, 2 FIRMWARE ne peut pas être lu ou n&apos;est pas un dump de
firmware, 3 erreur série, 4 interrompu par un signal.
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli [OPTION]... COMMAND [ARGUMENT]
Drive the VELTRA EEPROM programmer box for TMS370 microcontrollers from the
command line: read, program, verify, clear the WPO register, bulk-erase, and
update the box&apos;s firmware.

Commands:
  chips                      list the chips: entry name, chip, family code,
                             EEPROM size and socket adapter
  ports                      list the serial ports found, and the devices
                             the port entries Comm1..Comm8 point at
  read FILE                  read the chip&apos;s EEPROM into FILE
  program FILE               program FILE into the chip, then have the box
                             verify it
  verify                     have the box compare the chip with the image it
                             last programmed
  verify --against FILE      read the chip and compare it with FILE
  clear-wpo                  have the box set the chip&apos;s WPO register to 00h
  erase                      have the box bulk-erase the EEPROM to FFh
  update FIRMWARE            send a firmware dump to the box&apos;s boot loader
  run JOB                    run the command a job file describes
  checksum FILE              a sum or CRC over FILE or a range of it, and
                             written into a copy of it if asked
  help [COMMAND]             show this text, or the page of COMMAND

Options:
  -p, --port=PORT            the box&apos;s serial port: a device path such as
                             /dev/ttyUSB0 or /dev/serial/by-id/..., COM3 on
                             Windows, Comm1..Comm8 as mapped in the settings,
                             or &apos;simulator&apos; for the simulated programmer
  -c, --chip=CHIP            the chip in the adapter: its Device menu entry
                             (TMS370CX56A) or its own name (TMS370C756A), in
                             any case; &apos;veltra-cli chips&apos; lists them
  -q, --quiet                show no progress
  -y, --yes, --accept-size-mismatch
                             program a file of another size than the chip&apos;s
                             EEPROM without asking
      --keep-incomplete      read: keep an incomplete image (never a backup)
      --json                 print the outcome as one JSON object on stdout
      --wire-log=FILE        write every byte sent and received, with its time
                             in milliseconds, to FILE as JSON lines
      --backup=DIR           before program or erase, read the chip into
                             DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
      --no-verify            program without the box&apos;s verify afterwards
      --against=FILE         verify: compare the chip with FILE
      --format=FORMAT        image file format: raw (the default, whatever the
                             file&apos;s extension), ihex (Intel HEX) or srec
                             (Motorola S-record)
      --sim-chip=FILE        with -p simulator: keep the simulated chip in FILE
                             (a raw image of the chip&apos;s size stays raw)
      --sim-instant          with -p simulator: skip the protocol&apos;s waits, for
                             demonstrations and tests
      --ports=PORT,PORT...   several boxes at once (as does -p given again);
                             &apos;simulator:1&apos;... are numbered simulators
      --log=FILE             append a line per chip (JSON lines, or CSV for
                             a name ending in .csv)
      --loop                 round after round, waiting for Enter between
      --overwrite            let a production run replace files that exist
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program: a serial number in each chip (see
                             &apos;veltra-cli help run&apos;)
  -h, --help                 show this help, or the help of the COMMAND given
      --version              show the version and end

Without those flags, the questions are asked on the terminal; with no terminal
they are answered no. Progress goes to standard error: a bar on a terminal, one
line per 10 % otherwise. FILE &apos;-&apos; is standard output for read, standard input
for program and verify --against. Every file written is checked against every
file read before anything is sent. INT, TERM and HUP stop a read or verify at
its next pass; a program, clear-wpo or erase under way finishes first.

Exit status:
  0  success
  1  the box or the chip said no: verify mismatch, incomplete read, silent
     box, wrong echo run given up
  2  usage or file problem: unknown chip, unreadable file, bad option;
     nothing was sent to the box
  3  serial failure: port missing, busy, no permission, vanished mid-run
  4  interrupted by INT, TERM or HUP (after the step the box was in)

Examples:
  veltra-cli -p /dev/ttyUSB0 -c TMS370C756A read chip.bin
  veltra-cli -p Comm1 -c tms370cx42a program --backup=backups image.bin
  veltra-cli -p simulator -c TMS370C756A verify --against image.bin --json
</source>
        <translation>Usage : veltra-cli [OPTION]... COMMAND [ARGUMENT]
Pilote le boîtier programmateur d&apos;EEPROM VELTRA pour microcontrôleurs TMS370
en ligne de commande : lire, programmer, vérifier, effacer le registre WPO,
effacement global (bulk erase) et mise à jour du firmware du boîtier.

Commandes :
  chips                      liste les composants : entrée de menu, composant,
                             code de famille, taille EEPROM et adaptateur
  ports                      liste les ports série trouvés, et les
                             périphériques visés par les entrées Comm1..Comm8
  read FILE                  lit l&apos;EEPROM du composant dans FILE
  program FILE               programme FILE dans le composant, puis le fait
                             vérifier par le boîtier
  verify                     fait comparer par le boîtier le composant avec la
                             dernière image programmée
  verify --against FILE      lit le composant et le compare avec FILE
  clear-wpo                  fait mettre par le boîtier le registre WPO du
                             composant à 00h
  erase                      fait effacer par le boîtier toute l&apos;EEPROM à FFh
  update FIRMWARE            envoie un dump de firmware au chargeur
                             d&apos;amorçage du boîtier
  run JOB                    exécute la commande décrite par un fichier job
  checksum FILE              une somme ou un CRC sur FILE ou une plage de
                             celui-ci, écrit dans une copie si demandé
  help [COMMAND]             affiche ce texte, ou la page de COMMAND

Options :
  -p, --port=PORT            le port série du boîtier : un chemin de
                             périphérique comme /dev/ttyUSB0 ou
                             /dev/serial/by-id/..., COM3 sous Windows,
                             Comm1..Comm8 selon les réglages, ou &apos;simulator&apos;
                             pour le programmateur simulé
  -c, --chip=CHIP            le composant dans l&apos;adaptateur : son entrée du
                             menu Composant (TMS370CX56A) ou son propre nom
                             (TMS370C756A), majuscules ou minuscules ;
                             &apos;veltra-cli chips&apos; les liste
  -q, --quiet                n&apos;affiche pas la progression
  -y, --yes, --accept-size-mismatch
                             programme sans demander un fichier d&apos;une autre
                             taille que l&apos;EEPROM du composant
      --keep-incomplete      read : garde une image incomplète (jamais une
                             sauvegarde)
      --json                 affiche le résultat en un objet JSON sur stdout
      --wire-log=FILE        écrit chaque octet envoyé et reçu, avec son
                             heure en millisecondes, dans FILE en lignes JSON
      --backup=DIR           avant program ou erase, lit le composant dans
                             DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
      --no-verify            programme sans la vérification du boîtier
      --against=FILE         verify : compare le composant avec FILE
      --format=FORMAT        format du fichier image : raw (par défaut, quelle
                             que soit l&apos;extension), ihex (Intel HEX) ou srec
                             (Motorola S-record)
      --sim-chip=FILE        avec -p simulator : garde le composant simulé
                             dans FILE (une image brute de la taille du
                             composant reste brute)
      --sim-instant          avec -p simulator : saute les attentes du
                             protocole, pour démonstrations et tests
      --ports=PORT,PORT...   plusieurs boîtiers à la fois (comme -p répété) ;
                             &apos;simulator:1&apos;... sont des simulateurs numérotés
      --log=FILE             ajoute une ligne par composant (lignes JSON, ou
                             CSV pour un nom finissant par .csv)
      --loop                 tour après tour, en attendant Entrée entre deux
      --overwrite            permet à une production de remplacer des fichiers
                             existants
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program : un numéro de série dans chaque
                             composant (voir &apos;veltra-cli help run&apos;)
  -h, --help                 affiche cette aide, ou l&apos;aide de COMMAND
      --version              affiche la version et quitte

Sans ces options, les questions sont posées dans le terminal ; sans terminal,
la réponse est non. La progression va sur la sortie d&apos;erreur standard : une
barre dans un terminal, sinon une ligne tous les 10 %. FILE &apos;-&apos; est la sortie
standard pour read, l&apos;entrée standard pour program et verify --against. Chaque
fichier écrit est contrôlé par rapport à chaque fichier lu avant tout envoi.
INT, TERM et HUP arrêtent read ou verify au passage suivant ; un program,
clear-wpo ou erase en cours se termine d&apos;abord.

Code de sortie :
  0  succès
  1  le boîtier ou le composant a dit non : différence à la vérification,
     lecture incomplète, boîtier muet, écho erroné, abandon
  2  problème d&apos;usage ou de fichier : composant inconnu, fichier illisible,
     option erronée ; rien n&apos;a été envoyé au boîtier
  3  erreur série : port absent, occupé, pas de permission, disparu en cours
  4  interrompu par INT, TERM ou HUP (après l&apos;étape en cours du boîtier)

Exemples :
  veltra-cli -p /dev/ttyUSB0 -c TMS370C756A read chip.bin
  veltra-cli -p Comm1 -c tms370cx42a program --backup=backups image.bin
  veltra-cli -p simulator -c TMS370C756A verify --against image.bin --json

</translation>
    </message>
    <message>
        <source>Usage: veltra-cli run [OPTION]... JOB
Several boxes, serial numbers and a per-chip log. The same options go with
the chip commands themselves; run takes them from the JSON object in JOB,
and options on the command line take the place of the file&apos;s.

Several ports (-p given again, or --ports=A,B): read, program, verify,
clear-wpo and erase run on every port at once, each with its own box; one that
fails never stops the others. FILE of read, --wire-log and --sim-chip must hold
{port}, which the port&apos;s name replaces (&quot;/dev/&quot; left off, &quot;/&quot; and &quot;:&quot; as &quot;-&quot;).
A table (port, chip, result, seconds, CRC-32) ends the run; the exit status
is the worst port&apos;s; --json gives one object with an entry per port. Every
file a round writes is checked against every other file of the run before
the round starts. FILE &apos;-&apos; is read once and goes to every port. A backup&apos;s
name holds its port: &lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;-on-&lt;port&gt;.bin.

      --loop           after each round: &quot;Put the next chips in and press
                       Enter; q and Enter to stop&quot;; only an empty line starts
                       the next round, q, quit or exit end the run, anything
                       else is asked again; Ctrl-C there ends the run with the
                       table of all rounds; read&apos;s FILE and --wire-log need
                       {round}; FILE &apos;-&apos; does not go with --loop
      --overwrite      replace files that exist; without it a run replaces
                       none (its log and serial state are appended and kept)
      --log=FILE       append one line per chip and port: time, port, chip,
                       operation, serial, crc32, sum16 (checksum --algo=sum16),
                       result, seconds, backup (JSON lines; CSV for a name
                       ending in .csv)
      --serial-at=OFFSET      program: where the number goes (0x for hex)
      --serial-width=N        1 to 8 bytes (default 4)
      --serial-encoding=ENC   be (default), le, bcd-be, bcd-le, ascii-dec,
                              ascii-hex
      --serial-state=FILE     the next number; replaced after each chip
      --serial-start=N        makes a new state file starting at N
      --serial-step=K         the step between numbers (default 1)

A number is used up only by a chip programmed and verified (read back by
default); a chip that failed before its data went, or failed its verify,
gives its number to the next chip. A chip that took the data but was never
judged (stopped, a port that failed during the verify) keeps its number, and
so does one in use when a run ended unfinished: such a number is never given
again, and a log line says so. One run at a time uses a state file: it holds
FILE.lock while it runs, and a second run is refused with the process that
holds it. A state file with a number twice, a number at or past its next, or
a next that would pass 2^64 - 1 is refused. A new state file is made only
once the first chip gets its number.

JOB keys: operation, chip, ports, image, against, format, verify, backup,
log, wire_log, loop, yes, sim_chip, sim_instant, and serial with at, width,
encoding, state, start, step. Any other key is an error. Numbers of 2^53 or
more go in as texts (&quot;9007199254740993&quot;). No file the run writes may be JOB.
</source>
        <translation>Usage : veltra-cli run [OPTION]... JOB
Plusieurs boîtiers, des numéros de série et un journal par composant. Les
mêmes options valent pour les commandes de composant elles-mêmes ; run les
prend dans l&apos;objet JSON de JOB, et les options de la ligne de commande
remplacent celles du fichier.

Plusieurs ports (-p répété, ou --ports=A,B) : read, program, verify,
clear-wpo et erase tournent sur tous les ports à la fois, chacun avec son
boîtier ; l&apos;échec de l&apos;un n&apos;arrête jamais les autres. Le FILE de read,
--wire-log et --sim-chip doivent contenir {port}, remplacé par le nom du port
(&quot;/dev/&quot; omis, &quot;/&quot; et &quot;:&quot; remplacés par &quot;-&quot;). Un tableau (port, composant,
résultat, secondes, CRC-32) termine l&apos;exécution ; le code de sortie est celui
du pire port ; --json donne un objet avec une entrée par port. Chaque
fichier qu&apos;un tour écrit est comparé à tous les autres fichiers de l&apos;exécution
avant le début du tour. FILE &apos;-&apos; est lu une fois et va à chaque port. Le nom
d&apos;une sauvegarde contient son port : &lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;-on-&lt;port&gt;.bin.

      --loop           après chaque tour : &quot;Insérez les composants suivants et
                       appuyez sur Entrée ; q et Entrée pour arrêter&quot; ;
                       seule une ligne vide lance le tour suivant, q, quit ou
                       exit terminent l&apos;exécution, toute autre réponse est
                       redemandée ; Ctrl-C à ce moment termine avec le
                       tableau de tous les tours ; le FILE de read et
                       --wire-log demandent {round} ; FILE &apos;-&apos; ne va pas
                       avec --loop
      --overwrite      remplace les fichiers existants ; sans elle, une
                       exécution n&apos;en remplace aucun (son journal et son état
                       de série sont complétés et conservés)
      --log=FILE       ajoute une ligne par composant et par port : time,
                       port, chip, operation, serial, crc32, sum16 (checksum
                       --algo=sum16), result, seconds, backup (lignes JSON ;
                       CSV pour un nom finissant par .csv)
      --serial-at=OFFSET      program : où va le numéro (0x pour l&apos;hexa)
      --serial-width=N        1 à 8 octets (4 par défaut)
      --serial-encoding=ENC   be (par défaut), le, bcd-be, bcd-le, ascii-dec,
                              ascii-hex
      --serial-state=FILE     le numéro suivant ; remplacé après chaque
                              composant
      --serial-start=N        crée un nouveau fichier d&apos;état commençant à N
      --serial-step=K         le pas entre les numéros (1 par défaut)

Un numéro n&apos;est consommé que par un composant programmé et vérifié (relu par
défaut) ; un composant en échec avant l&apos;envoi de ses données, ou en échec à la
vérification, laisse son numéro au composant suivant. Un composant qui a reçu
les données mais n&apos;a jamais été jugé (arrêt, port tombé pendant la
vérification) garde son numéro, de même que celui en cours quand une exécution
s&apos;est terminée inachevée : un tel numéro n&apos;est jamais redonné, et une ligne du
journal le signale. Un fichier d&apos;état ne sert qu&apos;à une exécution à la fois :
elle détient FILE.lock pendant qu&apos;elle tourne, et une deuxième est refusée en
nommant le processus qui le détient. Un fichier d&apos;état avec un numéro en
double, un numéro égal ou supérieur à son suivant, ou un suivant qui
dépasserait 2^64 - 1 est refusé. Un nouveau fichier d&apos;état n&apos;est créé que
lorsque le premier composant reçoit son numéro.

Clés de JOB : operation, chip, ports, image, against, format, verify, backup,
log, wire_log, loop, yes, sim_chip, sim_instant, et serial avec at, width,
encoding, state, start, step. Toute autre clé est une erreur.
Les nombres de 2^53 ou plus s&apos;écrivent comme textes (&quot;9007199254740993&quot;).
Aucun fichier écrit par l&apos;exécution ne peut être JOB.

</translation>
    </message>
    <message>
        <source>Usage: veltra-cli checksum FILE --algo=NAME [OPTION]...
Compute a checksum over FILE, or over a range of it, without a box. With
--write-at the result is also written into the image at OFFSET, and the image
goes to --output=FILE, or back over FILE with --in-place (the whole file is
replaced only once the new one is complete).

  --algo=NAME      sum8, sum16 (the bytes added up in 16 bits), sum16le,
                   sum16be (16-bit words in that order), twos8
                   (two&apos;s complement of the 8-bit sum), xor8, crc-8/smbus,
                   crc-8/maxim-dow, crc-16/ccitt-false, crc-16/arc,
                   crc-16/modbus, crc-16/xmodem, crc-16/kermit, crc-32/iso-hdlc
                   (also crc32), crc-32/bzip2, crc-32/iscsi, or crc with:
    --width=BITS   1 to 32
    --poly=VALUE   the polynomial without its top bit (0x1021)
    --init=VALUE   the start value (default 0)
    --refin        bits of each byte taken from the lowest up
    --refout       the result&apos;s bits turned round before the final XOR
    --xorout=VALUE XORed with the result (default 0)
  --range=START:END  the bytes from START up to, not including, END (decimal,
                   or hex as 0x1F0 or 1F0h); either may be left out; default
                   the whole image
  --write-at=OFFSET  write the result at OFFSET (outside the range)
  --order=le|be    the result&apos;s byte order at OFFSET (needed with --write-at;
                   any case)
  -o, --output=FILE  where the image with the result goes; &apos;-&apos; is standard
                   output (the outcome then goes to standard error)
  --in-place       write the image with the result back over FILE
  --format=FORMAT  the file&apos;s format: raw (the default), ihex or srec; a
                   written image keeps it
  --json           print the outcome as one JSON object on stdout

Exit status: 0 computed (and written), 2 usage or file problem; nothing is
written then.
</source>
        <translation>Usage : veltra-cli checksum FILE --algo=NAME [OPTION]...
Calcule une somme de contrôle sur FILE, ou sur une plage de celui-ci, sans
boîtier. Avec --write-at, le résultat est aussi écrit dans l&apos;image à OFFSET,
et l&apos;image va dans --output=FILE, ou par-dessus FILE avec --in-place (le
fichier entier n&apos;est remplacé qu&apos;une fois le nouveau complet).

  --algo=NAME      sum8, sum16 (les octets additionnés sur 16 bits), sum16le,
                   sum16be (mots de 16 bits dans cet ordre),
                   twos8 (complément à deux de la somme 8 bits), xor8,
                   crc-8/smbus, crc-8/maxim-dow, crc-16/ccitt-false,
                   crc-16/arc, crc-16/modbus, crc-16/xmodem, crc-16/kermit,
                   crc-32/iso-hdlc (aussi crc32), crc-32/bzip2,
                   crc-32/iscsi, ou crc avec :
    --width=BITS   1 à 32
    --poly=VALUE   le polynôme sans son bit de poids fort (0x1021)
    --init=VALUE   la valeur initiale (0 par défaut)
    --refin        bits de chaque octet pris à partir du plus faible
    --refout       bits du résultat inversés avant le XOR final
    --xorout=VALUE combiné au résultat par XOR (0 par défaut)
  --range=START:END  les octets de START jusqu&apos;à END non compris (décimal,
                   ou hexa comme 0x1F0 ou 1F0h) ; chacun peut être omis ;
                   par défaut toute l&apos;image
  --write-at=OFFSET  écrit le résultat à OFFSET (hors de la plage)
  --order=le|be    l&apos;ordre des octets du résultat à OFFSET (requis avec
                   --write-at ; majuscules ou minuscules)
  -o, --output=FILE  où va l&apos;image avec le résultat ; &apos;-&apos; est la sortie
                   standard (le bilan va alors sur la sortie d&apos;erreur)
  --in-place       réécrit l&apos;image avec le résultat par-dessus FILE
  --format=FORMAT  format du fichier : raw (par défaut), ihex ou srec ; une
                   image écrite le conserve
  --json           affiche le résultat en un objet JSON sur stdout

Code de sortie : 0 calculé (et écrit), 2 problème d&apos;usage ou de fichier ;
rien n&apos;est écrit dans ce cas.

</translation>
    </message>
    <message>
        <source>Usage: veltra-cli report --record=URL [--job=NAME] [--since=TIME] [--format=F]
       veltra-cli record list|repair|sync --record=URL [--station=NAME]
The production record that the stations of a line share: every serial number
handed out and what became of it, and every chip&apos;s result.

  --record=URL     sqlite:PATH, or postgresql://[user[:password]@]host[:port]/db
                   (also postgres://); a password may come from PGPASSWORD or
                   ~/.pgpass instead, and is never printed
  --station=NAME   this station&apos;s name in the record (default: the host name)
  --job=NAME       one job only
  --since=TIME     report: chips from TIME on (2026-03-01T06:00:00Z)
  --format=F       report: table (the default), csv or json

report             per job, station and port: chips, passed, failed, yield,
                   chips per hour, first and last number used, numbers void
                   and why, numbers still reserved (a chip under way, or its
                   result waiting in that station&apos;s journal)
record list        the jobs in the record
record repair      makes void the numbers the station left reserved when it
                   stopped (refused while it runs on this PC)
record sync        writes the results waiting in this PC&apos;s journal

A production run takes --record URL in place of --serial-state and --log
(--station and --job name it there; the job defaults to the job file&apos;s or the
image file&apos;s name). A job whose chip, image or serial numbers differ from
what the record holds under its name is refused before anything is sent.

Exit status: 0 done, 2 usage problem or record not reachable.
</source>
        <translation>Usage : veltra-cli report --record=URL [--job=NAME] [--since=TIME] [--format=F]
        veltra-cli record list|repair|sync --record=URL [--station=NAME]
Le registre de production que partagent les postes d&apos;une ligne : chaque numéro
de série attribué et ce qu&apos;il est devenu, et le résultat de chaque composant.

  --record=URL     sqlite:PATH, ou
                   postgresql://[user[:password]@]host[:port]/db (aussi
                   postgres://) ; un mot de passe peut aussi venir de
                   PGPASSWORD ou de ~/.pgpass, et n&apos;est jamais affiché
  --station=NAME   le nom de ce poste dans le registre (par défaut : le nom
                   d&apos;hôte)
  --job=NAME       une seule tâche
  --since=TIME     report : les composants à partir de TIME
                   (2026-03-01T06:00:00Z)
  --format=F       report : table (par défaut), csv ou json

report             par tâche, poste et port : composants, réussis, échoués,
                   rendement, composants par heure, premier et dernier numéro
                   utilisés, numéros annulés et pourquoi, numéros encore
                   réservés (un composant en cours, ou son résultat en attente
                   dans le journal local de ce poste)
record list        les tâches du registre
record repair      annule les numéros que le poste a laissés réservés à son
                   arrêt (refusé tant qu&apos;il tourne sur ce PC)
record sync        écrit dans le registre les résultats en attente dans le
                   journal local de ce PC

Une production prend --record URL à la place de --serial-state et --log
(--station et --job l&apos;y désignent ; la tâche prend par défaut le nom du
fichier de tâche ou du fichier image). Une tâche dont le composant, l&apos;image ou
les numéros de série diffèrent de ce que le registre tient sous son nom est
refusée avant tout envoi.

Code de sortie : 0 fait, 2 problème d&apos;usage ou registre injoignable.
</translation>
    </message>
    <message>
        <source>
Production line: --record=URL (sqlite:PATH or postgresql://...) takes the
place of --serial-state and --log; &apos;veltra-cli help report&apos; tells the record,
report and record list|repair|sync.
</source>
        <translation>
Ligne de production : --record=URL (sqlite:PATH ou postgresql://...) remplace
--serial-state et --log ; &apos;veltra-cli help report&apos; décrit le registre, report
et record list|repair|sync.
</translation>
    </message>
</context>
<context>
    <name>DeviceCatalogue</name>
    <message>
        <source>Select Device before start operation</source>
        <translation>Sélectionnez le composant avant de lancer l&apos;opération</translation>
    </message>
    <message>
        <source>Command not support TMS374C003; TMS374C013</source>
        <translation>Commande non prise en charge par TMS374C003 ; TMS374C013</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>DifferencesPanel</name>
    <message>
        <source>(ended)</source>
        <translation>(fin)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Celui-ci</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>L&apos;autre</translation>
    </message>
    <message>
        <source>No file is compared with (Search &gt; Compare with file...).</source>
        <translation>Aucun fichier n&apos;est comparé (Recherche &gt; Comparer avec un fichier...).</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>The first %1 runs; F6 goes on to the ones after them.</source>
        <translation>Les %1 premières plages ; F6 passe aux suivantes.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) of differing bytes.</source>
        <translation>
            <numerusform>%n plage d&apos;octets différents.</numerusform>
            <numerusform>%n plages d&apos;octets différents.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex :</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Déc :</translation>
    </message>
</context>
<context>
    <name>EditorTools</name>
    <message>
        <source>Data inspector</source>
        <translation>Inspecteur de données</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Bookmark selection...</source>
        <translation>&amp;Signet sur la sélection...</translation>
    </message>
    <message>
        <source>&amp;Apply bookmarks from...</source>
        <translation>&amp;Appliquer les signets de...</translation>
    </message>
    <message>
        <source>&amp;Checksum...</source>
        <translation>Somme de &amp;contrôle...</translation>
    </message>
    <message>
        <source>Go to bookmark %1</source>
        <translation>Aller au signet %1</translation>
    </message>
</context>
<context>
    <name>FileClash</name>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation>%1 et %2 sont le même fichier</translation>
    </message>
    <message>
        <source>; nothing was sent to the box</source>
        <translation> ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
</context>
<context>
    <name>FillController</name>
    <message>
        <source>&quot;%1&quot; is not one byte in hex (00 to FF).</source>
        <translation>&quot;%1&quot; n&apos;est pas un octet en hexa (00 à FF).</translation>
    </message>
    <message>
        <source>Fill %1 with the byte (hex):</source>
        <translation>Remplir %1 avec l&apos;octet (hexa) :</translation>
    </message>
    <message>
        <source>Paste over %1?</source>
        <translation>Coller par-dessus %1 ?</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>The box is writing the chip and must not be interrupted; this window closes by itself.</source>
        <translation>Le boîtier écrit le composant et ne doit pas être interrompu ; cette fenêtre se ferme d&apos;elle-même.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>En cours...</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>%1 is not a hex digit</source>
        <translation>%1 n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>odd number of hex digits (%1)</source>
        <translation>nombre impair de chiffres hexa (%1)</translation>
    </message>
    <message>
        <source>character 0x</source>
        <translation>caractère 0x</translation>
    </message>
    <message>
        <source>, programmed as FFh</source>
        <translation>, programmé à FFh</translation>
    </message>
    <message>
        <source>position %1 not in the file</source>
        <translation>position %1 absente du fichier</translation>
    </message>
    <message>
        <source>positions %1..%2 not in the file</source>
        <translation>positions %1..%2 absentes du fichier</translation>
    </message>
    <message>
        <source>address %1 is beyond the chip&apos;s %2 bytes</source>
        <translation>l&apos;adresse %1 est au-delà des %2 octets du composant</translation>
    </message>
    <message>
        <source>address %1 is beyond the largest image this program holds (%2 bytes)</source>
        <translation>l&apos;adresse %1 est au-delà de la plus grande image que ce programme peut contenir (%2 octets)</translation>
    </message>
    <message>
        <source>position %1 is given %2 here but %3 earlier in the file</source>
        <translation>la position %1 reçoit %2 ici mais %3 plus haut dans le fichier</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>the file is larger than the largest image this program holds (%1 bytes)</source>
        <translation>le fichier dépasse la plus grande image que ce programme peut contenir (%1 octets)</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>impossible d&apos;ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>impossible d&apos;écrire le fichier : %1</translation>
    </message>
    <message>
        <source>a data record</source>
        <translation>un enregistrement de données</translation>
    </message>
    <message>
        <source>an end record</source>
        <translation>un enregistrement de fin</translation>
    </message>
    <message>
        <source>an extended segment address record</source>
        <translation>un enregistrement d&apos;adresse de segment étendue</translation>
    </message>
    <message>
        <source>a start segment address record</source>
        <translation>un enregistrement d&apos;adresse de segment de départ</translation>
    </message>
    <message>
        <source>an extended linear address record</source>
        <translation>un enregistrement d&apos;adresse linéaire étendue</translation>
    </message>
    <message>
        <source>a start linear address record</source>
        <translation>un enregistrement d&apos;adresse linéaire de départ</translation>
    </message>
    <message>
        <source>a record starts with &apos;:&apos;, not %1</source>
        <translation>un enregistrement commence par &apos;:&apos;, pas par %1</translation>
    </message>
    <message>
        <source>record after the end record of line %1</source>
        <translation>enregistrement après l&apos;enregistrement de fin de la ligne %1</translation>
    </message>
    <message>
        <source>the line is too short for a record (%1 hex digits)</source>
        <translation>la ligne est trop courte pour un enregistrement (%1 chiffres hexa)</translation>
    </message>
    <message>
        <source>byte count %1 needs %2 hex digits, the line has %3</source>
        <translation>le nombre d&apos;octets %1 demande %2 chiffres hexa, la ligne en a %3</translation>
    </message>
    <message>
        <source>the line ends early: </source>
        <translation>la ligne se termine trop tôt : </translation>
    </message>
    <message>
        <source>characters after the checksum: </source>
        <translation>caractères après la somme de contrôle : </translation>
    </message>
    <message>
        <source>bad checksum %1, the record&apos;s bytes give %2</source>
        <translation>somme de contrôle erronée %1, les octets de l&apos;enregistrement donnent %2</translation>
    </message>
    <message>
        <source>unknown record type %1</source>
        <translation>type d&apos;enregistrement inconnu %1</translation>
    </message>
    <message>
        <source>%1 carries %2 bytes, not %3</source>
        <translation>%1 porte %2 octets, pas %3</translation>
    </message>
    <message>
        <source>the file holds no Intel HEX records</source>
        <translation>le fichier ne contient aucun enregistrement Intel HEX</translation>
    </message>
    <message>
        <source>the file has no end record (:00000001FF); it may be cut short</source>
        <translation>le fichier n&apos;a pas d&apos;enregistrement de fin (:00000001FF) ; il est peut-être tronqué</translation>
    </message>
    <message>
        <source>unknown record type S%1</source>
        <translation>type d&apos;enregistrement inconnu S%1</translation>
    </message>
    <message>
        <source>unknown record type: &apos;S&apos; followed by %1</source>
        <translation>type d&apos;enregistrement inconnu : &apos;S&apos; suivi de %1</translation>
    </message>
    <message>
        <source>a record starts with &apos;S&apos;, not %1</source>
        <translation>un enregistrement commence par &apos;S&apos;, pas par %1</translation>
    </message>
    <message>
        <source>the line ends after the &apos;S&apos;</source>
        <translation>la ligne se termine après le &apos;S&apos;</translation>
    </message>
    <message>
        <source>an S%1 record needs a byte count of at least %2</source>
        <translation>un enregistrement S%1 demande un nombre d&apos;octets d&apos;au moins %2</translation>
    </message>
    <message>
        <source>the count record says %1 data records, the file has %2 before it</source>
        <translation>l&apos;enregistrement de comptage annonce %1 enregistrements de données, le fichier en a %2 avant lui</translation>
    </message>
    <message>
        <source>an S%1 record carries no data</source>
        <translation>un enregistrement S%1 ne porte aucune donnée</translation>
    </message>
    <message>
        <source>the file holds no S-records</source>
        <translation>le fichier ne contient aucun S-record</translation>
    </message>
    <message>
        <source>the file has no end record (S7, S8 or S9); it may be cut short</source>
        <translation>le fichier n&apos;a pas d&apos;enregistrement de fin (S7, S8 ou S9) ; il est peut-être tronqué</translation>
    </message>
    <message numerus="yes">
        <source>%n more ranges (%1 positions) not in the file</source>
        <translation>
            <numerusform>%n autre plage (%1 positions) absente du fichier</numerusform>
            <numerusform>%n autres plages (%1 positions) absentes du fichier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: est un dossier</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output</source>
        <translation>%1: n&apos;est pas un fichier ordinaire (périphérique, fifo ou socket) et n&apos;est jamais remplacé ; indiquez un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: ce dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard : %1</translation>
    </message>
    <message>
        <source>%1: not opened</source>
        <translation>%1: non ouvert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nom de fichier</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>%1: no JSON at byte %2 (%3)</source>
        <translation>%1: pas de JSON à l&apos;octet %2 (%3)</translation>
    </message>
    <message>
        <source>%1: a job is one JSON object</source>
        <translation>%1: un job est un objet JSON</translation>
    </message>
    <message>
        <source>%1: &quot;serial&quot; must be an object</source>
        <translation>%1: &quot;serial&quot; doit être un objet</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;serial.%2&quot;</source>
        <translation>%1: clé inconnue &quot;serial.%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;serial.%2&quot; must be %3</source>
        <translation>%1: &quot;serial.%2&quot; doit être %3</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: clé inconnue &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;ports&quot; must be a port or a list of ports</source>
        <translation>%1: &quot;ports&quot; doit être un port ou une liste de ports</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be %3</source>
        <translation>%1: &quot;%2&quot; doit être %3</translation>
    </message>
    <message>
        <source>%1: no &quot;operation&quot; given</source>
        <translation>%1: aucune &quot;operation&quot; indiquée</translation>
    </message>
    <message>
        <source>%1: longer than a job file can be (%2 KiB)</source>
        <translation>%1 : plus long qu&apos;un fichier de tâche ne peut l&apos;être (%2 Kio)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>VELTRA Memory Editor</source>
        <extracomment>Memory editor, record 1 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Éditeur mémoire VELTRA</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>Memory editor, record 20 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <extracomment>Memory editor, record 21 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Mode d&apos;édition</translation>
    </message>
    <message>
        <source>Selected Byte</source>
        <extracomment>Memory editor, record 22 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Octet sélectionné</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Memory editor, record 23 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Page</translation>
    </message>
    <message>
        <source>Bytes per Page</source>
        <extracomment>Memory editor, record 24 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Octets par page</translation>
    </message>
    <message>
        <source>File Size</source>
        <extracomment>Memory editor, record 25 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Memory editor, record 32 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Memory editor, record 33 of the language file: at most 100 characters of the language&apos;s Windows code page. Between two numbers: page 3 of 12.</extracomment>
        <translation>sur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Memory editor, record 34 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Memory editor, record 35 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>This file cannot be opened:</source>
        <extracomment>Memory editor, record 65 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Ce fichier ne peut pas être ouvert :</translation>
    </message>
    <message>
        <source>This file is empty and cannot be edited:</source>
        <extracomment>Memory editor, record 126 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Ce fichier est vide et ne peut pas être édité :</translation>
    </message>
    <message>
        <source>was modified. Save changes?</source>
        <extracomment>Memory editor, record 127 of the language file: at most 100 characters of the language&apos;s Windows code page. Follows a file name: &quot;C:\chip.bin&quot; was modified. Save changes?</extracomment>
        <translation>a été modifié. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <extracomment>Memory editor, record 128 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Memory editor, record 129 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>The changes were not saved to</source>
        <extracomment>Memory editor, record 130 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name and the reason follow.</extracomment>
        <translation>Les modifications n&apos;ont pas été enregistrées dans</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>Serial ports found:
</source>
        <translation>Ports série trouvés :
</translation>
    </message>
    <message>
        <source>  (none)
</source>
        <translation>  (aucun)
</translation>
    </message>
    <message>
        <source>Port entries:
</source>
        <translation>Entrées de port :
</translation>
    </message>
</context>
<context>
    <name>OffsetText</name>
    <message>
        <source>%1 byte(s)</source>
        <translation>%1 octets</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>offset %1 (%2)</source>
        <translation>offset %1 (%2)</translation>
    </message>
    <message>
        <source>offsets %1 to %2 (%3)</source>
        <translation>offsets %1 à %2 (%3)</translation>
    </message>
</context>
<context>
    <name>OperationEngine</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; :
%2</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Impossible de lire le fichier &quot;%1&quot; :
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot; :
%2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Warning: uploading buffer size &lt;&gt; %1 bytes!</source>
        <translation>Attention : taille du tampon de transfert &lt;&gt; %1 octets !</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Verify OK</translation>
    </message>
    <message>
        <source>Verify ERROR</source>
        <translation>Verify ERROR</translation>
    </message>
    <message>
        <source>The box did not answer the verify, so the chip was not checked.
Check the cable, the adapter and the power supply of the box.</source>
        <translation>Le boîtier n&apos;a pas répondu à la vérification, le composant n&apos;a donc pas été contrôlé.
Vérifiez le câble, l&apos;adaptateur et l&apos;alimentation du boîtier.</translation>
    </message>
    <message>
        <source>The box did not answer: none of the %1 bytes came.</source>
        <translation>Le boîtier n&apos;a pas répondu : aucun des %1 octets n&apos;est arrivé.</translation>
    </message>
    <message>
        <source>
The file &quot;%1&quot; was not written.</source>
        <translation>
Le fichier &quot;%1&quot; n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 bytes came from the box; the rest of the image is not the chip&apos;s.</source>
        <translation>Seuls %1 des %2 octets sont venus du boîtier ; le reste de l&apos;image ne vient pas du composant.</translation>
    </message>
    <message>
        <source>

Save this incomplete image to &quot;%1&quot; all the same?</source>
        <translation>

Enregistrer quand même cette image incomplète dans &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>

Keep this incomplete image all the same?</source>
        <translation>

Garder quand même cette image incomplète ?</translation>
    </message>
    <message>
        <source>READ was stopped before the box had finished.</source>
        <translation>READ a été arrêté avant que le boîtier ait fini.</translation>
    </message>
    <message>
        <source> No file was changed.</source>
        <translation> Aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>VERIFY was stopped before the box had finished, so the chip was not checked.</source>
        <translation>VERIFY a été arrêté avant que le boîtier ait fini, le composant n&apos;a donc pas été contrôlé.</translation>
    </message>
    <message>
        <source>%1 was stopped before the box began; it dropped the command.</source>
        <translation>%1 a été arrêté avant que le boîtier commence ; il a abandonné la commande.</translation>
    </message>
    <message>
        <source>, so the chip was not checked.</source>
        <translation>, le composant n&apos;a donc pas été contrôlé.</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>composant</translation>
    </message>
    <message>
        <source>the box sent %1 bytes more than the %2 holds</source>
        <translation>le boîtier a envoyé %1 octets de plus que n&apos;en contient le %2</translation>
    </message>
    <message>
        <source>%1 was cancelled; the box dropped the command.</source>
        <translation>%1 a été annulé ; le boîtier a abandonné la commande.</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Erreur interne : %1</translation>
    </message>
    <message>
        <source>Serial error %1</source>
        <translation>Erreur série %1</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>ce port</translation>
    </message>
    <message>
        <source>no box answers on %1 (DSR is off): is it connected and powered?</source>
        <translation>aucun boîtier ne répond sur %1 (DSR inactif) : est-il branché et sous tension ?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Read a &amp;backup before PROGRAM and BULK ERASE</source>
        <translation>Lire une &amp;sauvegarde avant PROGRAM et BULK ERASE</translation>
    </message>
    <message>
        <source>&amp;Verify after PROGRAM</source>
        <translation>&amp;Vérifier après PROGRAM</translation>
    </message>
    <message>
        <source>Verify after PROGRAM by the box&apos;s own VERIFY</source>
        <translation>Vérifier après PROGRAM par le VERIFY du boîtier</translation>
    </message>
    <message>
        <source>Keep a log of the serial traffic</source>
        <translation>Tenir un journal du trafic série</translation>
    </message>
    <message>
        <source>Verify against file...</source>
        <translation>Vérifier par rapport à un fichier...</translation>
    </message>
    <message>
        <source>Restore last backup...</source>
        <translation>Restaurer la dernière sauvegarde...</translation>
    </message>
    <message>
        <source>Open &amp;backups folder</source>
        <translation>Ouvrir le dossier des sauve&amp;gardes</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Ouvrir le dossier des &amp;journaux</translation>
    </message>
    <message>
        <source>The folder cannot be made:

%1</source>
        <translation>Le dossier ne peut pas être créé :

%1</translation>
    </message>
    <message>
        <source>No file manager could show the folder. It is here:

%1

Copy copies this path.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu afficher le dossier. Il se trouve ici :

%1

Copier copie ce chemin.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language could not be stored in the settings.</source>
        <translation>La langue n&apos;a pas pu être enregistrée dans les réglages.</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Le programme utilisera la langue choisie à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Production &amp;record...</source>
        <translation>&amp;Registre de production...</translation>
    </message>
    <message>
        <source>The production record&apos;s settings could not be stored.</source>
        <translation>Les réglages du registre de production n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>PortAssignments</name>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>port série</translation>
    </message>
    <message>
        <source>The built-in simulated programmer</source>
        <translation>Le programmateur simulé intégré</translation>
    </message>
    <message>
        <source>%1: not found on this machine now</source>
        <translation>%1: introuvable actuellement sur cette machine</translation>
    </message>
</context>
<context>
    <name>PortResolver</name>
    <message>
        <source>%1 is mapped to no device in the settings</source>
        <translation>%1 n&apos;est associé à aucun périphérique dans les réglages</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>%1 : les programmateurs simulés sont numérotés de simulator:1 à simulator:99</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>Port settings...</source>
        <translation>Réglages des ports...</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nom stable</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Réglages des ports</translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation>&amp;Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Serial ports on this machine</source>
        <translation>Ports série de cette machine</translation>
    </message>
    <message>
        <source>Port entries: a port above, a path, or &quot;simulator&quot;</source>
        <translation>Entrées de port : un port ci-dessus, un chemin, ou &quot;simulator&quot;</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>No serial port found</source>
        <translation>Aucun port série trouvé</translation>
    </message>
    <message>
        <source>the default device</source>
        <translation>le périphérique par défaut</translation>
    </message>
</context>
<context>
    <name>ProductionJob</name>
    <message>
        <source>the chip&apos;s image could not be written to %1 (%2); nothing was sent to the box</source>
        <translation>l&apos;image de la puce n&apos;a pas pu être écrite dans %1 (%2) ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
</context>
<context>
    <name>ProductionRound</name>
    <message>
        <source>nothing was written to the chip</source>
        <translation>rien n&apos;a été écrit dans le composant</translation>
    </message>
    <message>
        <source>the chip differs from the image after programming</source>
        <translation>le composant diffère de l&apos;image après la programmation</translation>
    </message>
    <message>
        <source>programmed, but not checked</source>
        <translation>programmé, mais non vérifié</translation>
    </message>
    <message>
        <source>the chip did not pass</source>
        <translation>le composant n&apos;a pas réussi</translation>
    </message>
    <message>
        <source>no chip chosen</source>
        <translation>aucun composant choisi</translation>
    </message>
    <message>
        <source>a round is running</source>
        <translation>une série est en cours</translation>
    </message>
    <message>
        <source>a chip of the last round could not be logged: no further chip gets a serial number until the log is put right</source>
        <translation>un composant de la dernière série n&apos;a pas pu être journalisé : aucun autre composant ne reçoit de numéro de série tant que le journal n&apos;est pas réparé</translation>
    </message>
    <message>
        <source>%1; nothing was sent to any box</source>
        <translation>%1 ; rien n&apos;a été envoyé à aucun boîtier</translation>
    </message>
    <message>
        <source>Stopped before any box began; nothing was sent to any box.</source>
        <translation>Arrêté avant le début de tout boîtier ; rien n&apos;a été envoyé à aucun boîtier.</translation>
    </message>
</context>
<context>
    <name>ProductionRun</name>
    <message>
        <source>round %1: %2: %3
</source>
        <translation>tour %1 : %2: %3
</translation>
    </message>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: composant inconnu (&apos;%2 chips&apos; les liste)</translation>
    </message>
    <message>
        <source>%1 leads to a box another port of the command already drives; nothing was sent to the box</source>
        <translation>%1 mène à un boîtier déjà piloté par un autre port de la commande ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>%1 is written twice by the command (%2); nothing was sent to the box</source>
        <translation>%1 est écrit deux fois par la commande (%2) ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>FILE of %1</source>
        <translation>FILE de %1</translation>
    </message>
    <message>
        <source>the wire log of %1</source>
        <translation>le journal de liaison de %1</translation>
    </message>
    <message>
        <source>the simulated chip of %1</source>
        <translation>le composant simulé de %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted between rounds; the run ends</source>
        <translation>veltra-cli : interrompu entre deux tours ; l&apos;exécution se termine</translation>
    </message>
    <message>
        <source>Round %1 done. Put the next chips in and press Enter; q and Enter to stop
</source>
        <translation>Tour %1 terminé. Insérez les composants suivants et appuyez sur Entrée ; q et Entrée pour arrêter
</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli : avertissement : %1
</translation>
    </message>
    <message>
        <source>%1 (%2) exists, and a production run replaces no file without --overwrite; nothing was sent to the box</source>
        <translation>%1 (%2) existe, et une production ne remplace aucun fichier sans --overwrite ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>la sauvegarde de %1</translation>
    </message>
    <message>
        <source>Press Enter alone for the next round, or q and Enter to stop
</source>
        <translation>Entrée seule pour le tour suivant, ou q et Entrée pour arrêter
</translation>
    </message>
    <message>
        <source>the lock of --serial-state</source>
        <translation>le fichier de verrou de --serial-state</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>le fichier de tâche</translation>
    </message>
    <message>
        <source>--log: %1</source>
        <translation>--log : %1</translation>
    </message>
    <message>
        <source>program: %1 of the %2</source>
        <translation>program : %1 (%2)</translation>
    </message>
    <message>
        <source>--serial-state: %1</source>
        <translation>--serial-state : %1</translation>
    </message>
    <message>
        <source>serial number %1 skipped: a run ended while its chip was under way</source>
        <translation>numéro de série %1 sauté : une exécution s&apos;est terminée pendant que son composant était en cours</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); serial number %3 stays noted in use</source>
        <translation>--log : %1 n&apos;a pas pu être écrit (%2) ; le numéro de série %3 reste noté comme utilisé</translation>
    </message>
    <message>
        <source>--serial-state: %1 could not be written (%2)</source>
        <translation>--serial-state : %1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3 (largest %4)</source>
        <translation>program : le numéro de série %1 ne tient pas dans %2 octets en %3 (au plus %4)</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); nothing was sent to the box</source>
        <translation>--log : %1 n&apos;a pas pu être écrit (%2) ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>stopped before the chip began; nothing was sent to the box</source>
        <translation>arrêté avant le début de la puce ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); no serial number was given and nothing was sent to the box</source>
        <translation>%1 : le journal n&apos;a pas pu être écrit (%2) ; aucun numéro de série n&apos;a été attribué et rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>%1: no serial number could be taken (%2); nothing was sent to the box</source>
        <translation>%1 : aucun numéro de série n&apos;a pu être pris (%2) ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box</source>
        <translation>program : le numéro de série %1 ne tient pas dans %2 octets en %3 ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)</source>
        <translation>numéro de série %1 sauté : le composant sur %2 a reçu les données, mais aucune vérification ne l&apos;a jugé (%3)</translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2)</source>
        <translation>%1: l&apos;état des numéros de série n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2)</source>
        <translation>%1: le journal n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); the run stops</source>
        <translation>%1 : le journal n&apos;a pas pu être écrit (%2) ; l&apos;exécution s&apos;arrête</translation>
    </message>
    <message>
        <source>: the chip on %1 holds serial number %2, which is in no log line</source>
        <translation> : le composant sur %1 porte le numéro de série %2, qui ne figure dans aucune ligne du journal</translation>
    </message>
    <message>
        <source>--record: %1</source>
        <translation>--record : %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to the box</source>
        <translation>--record : %1 ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>serial number %1 void: this station held it when a run ended while its chip was under way</source>
        <translation>numéro de série %1 annulé : ce poste le détenait quand une exécution s&apos;est terminée pendant que son composant était en cours</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to any box</source>
        <translation>--record : %1 ; rien n&apos;a été envoyé aux boîtiers</translation>
    </message>
    <message>
        <source>a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box</source>
        <translation>un résultat n&apos;a pu atteindre ni le registre ni le journal local ; aucun numéro de série n&apos;a été attribué et rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>no serial number could be taken (%1); nothing was sent to the box</source>
        <translation>aucun numéro de série n&apos;a pu être pris (%1) ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>%1: the result of the chip on %2 waits in the journal until the record can take it (&apos;%3 record sync&apos;)</source>
        <translation>%1 : le résultat du composant sur %2 attend dans le journal local que le registre puisse le prendre (&apos;%3 record sync&apos;)</translation>
    </message>
    <message>
        <source>%1; the run stops</source>
        <translation>%1 ; l&apos;exécution s&apos;arrête</translation>
    </message>
    <message>
        <source>the chip on %1 holds serial number %2, whose result reached neither the record nor the journal</source>
        <translation>le composant sur %1 porte le numéro de série %2, dont le résultat n&apos;a atteint ni le registre ni le journal local</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Écoulé %1</translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation>Restant %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>step of the command: bytes done</comment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln bytes</source>
        <translation>
            <numerusform>%L1 sur %Ln octet</numerusform>
            <numerusform>%L1 sur %Ln octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressRenderer</name>
    <message>
        <source>%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left</source>
        <translation>%1 [%2%3] %4/%5 octets  %6 o/s  reste %7</translation>
    </message>
    <message>
        <source>%1: %2% (%3/%4 bytes, %5 s)
</source>
        <translation>%1 : %2 % (%3/%4 octets, %5 s)
</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>report: --since takes a time such as 2026-03-01T06:00 or 2026-03-01T06:00:00Z, not &apos;%1&apos;</source>
        <translation>report : --since prend une heure comme 2026-03-01T06:00 ou 2026-03-01T06:00:00Z, pas &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</source>
        <translation>
            <numerusform>%n résultat de ce PC en attente dans son journal local (&apos;veltra-cli record sync&apos; l&apos;écrit)
</numerusform>
            <numerusform>%n résultats de ce PC en attente dans son journal local (&apos;veltra-cli record sync&apos; les écrit)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n result(s) still wait in the journal</source>
        <translation>
            <numerusform>%1 ; %n résultat encore en attente dans le journal local</numerusform>
            <numerusform>%1 ; %n résultats encore en attente dans le journal local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) written from the journal to %1
</source>
        <translation>
            <numerusform>%n résultat écrit du journal local dans %1
</numerusform>
            <numerusform>%n résultats écrits du journal local dans %1
</numerusform>
        </translation>
    </message>
    <message>
        <source>record repair: %1</source>
        <translation>record repair : %1</translation>
    </message>
    <message>
        <source>station %1 held no number reserved
</source>
        <translation>le poste %1 n&apos;avait aucun numéro réservé
</translation>
    </message>
    <message>
        <source>void now (station %1 held them when it stopped): %2
</source>
        <translation>annulés maintenant (le poste %1 les détenait à son arrêt) : %2
</translation>
    </message>
</context>
<context>
    <name>RecordOptionsDialog</name>
    <message>
        <source>Production record</source>
        <translation>Registre de production</translation>
    </message>
    <message>
        <source>Log single-chip operations to the production record</source>
        <translation>Consigner les opérations sur un seul composant dans le registre de production</translation>
    </message>
    <message>
        <source>Record &amp;URL:</source>
        <translation>&amp;URL du registre :</translation>
    </message>
    <message>
        <source>The password is not stored in the settings. Give it to the PostgreSQL client in the PGPASSWORD environment variable or in the file ~/.pgpass (%APPDATA%\postgresql\pgpass.conf on Windows).</source>
        <translation>Le mot de passe n&apos;est pas enregistré dans les réglages. Donnez-le au client PostgreSQL dans la variable d&apos;environnement PGPASSWORD ou dans le fichier ~/.pgpass (%APPDATA%\postgresql\pgpass.conf sous Windows).</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station :</translation>
    </message>
    <message>
        <source>Name the record: sqlite:PATH or postgresql://user@host:port/db</source>
        <translation>Indiquez le registre : sqlite:PATH ou postgresql://user@host:port/db</translation>
    </message>
</context>
<context>
    <name>RecordUrl</name>
    <message>
        <source>&apos;sqlite:&apos; needs the database file&apos;s path after it</source>
        <translation>&apos;sqlite:&apos; demande ensuite le chemin du fichier de base de données</translation>
    </message>
    <message>
        <source>a record is %1, not &apos;%2&apos;</source>
        <translation>un registre s&apos;indique par %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the record&apos;s URL is not a valid URL (%1)</source>
        <translation>l&apos;URL du registre n&apos;est pas une URL valide (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no server (%1)</source>
        <translation>l&apos;URL du registre n&apos;indique aucun serveur (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no database (%1)</source>
        <translation>l&apos;URL du registre n&apos;indique aucune base de données (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL takes no &apos;?&apos; or &apos;#&apos; part (%1)</source>
        <translation>l&apos;URL du registre n&apos;admet pas de partie &apos;?&apos; ou &apos;#&apos; (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names port 0</source>
        <translation>l&apos;URL du registre indique le port 0</translation>
    </message>
</context>
<context>
    <name>SerialErrors</name>
    <message>
        <source>Operation not valid, because port is opened</source>
        <translation>Opération non valide, car le port est ouvert</translation>
    </message>
    <message>
        <source>Timeout zero value</source>
        <translation>Délai d&apos;attente à zéro</translation>
    </message>
    <message>
        <source>Error Comm: Port Number Invalid</source>
        <translation>Erreur Comm : numéro de port non valide</translation>
    </message>
    <message>
        <source>Property available only at runtime</source>
        <translation>Propriété disponible seulement à l&apos;exécution</translation>
    </message>
    <message>
        <source>Property is read only at runtime</source>
        <translation>Propriété en lecture seule à l&apos;exécution</translation>
    </message>
    <message>
        <source>This Port already open by another process, use other port</source>
        <translation>Ce port est déjà ouvert par un autre processus, utilisez un autre port</translation>
    </message>
    <message>
        <source>The device identifier is invalid</source>
        <translation>L&apos;identifiant du périphérique n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The device baud rate not supported</source>
        <translation>Débit en bauds non pris en charge par le périphérique</translation>
    </message>
    <message>
        <source>The specified byte size is invalid</source>
        <translation>La taille d&apos;octet indiquée n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The default parameters are in error</source>
        <translation>Les paramètres par défaut sont erronés</translation>
    </message>
    <message>
        <source>The hardware locked by another device</source>
        <translation>Le matériel est verrouillé par un autre périphérique</translation>
    </message>
    <message>
        <source>The function cannot allocate the queues</source>
        <translation>La fonction ne peut pas allouer les files d&apos;attente</translation>
    </message>
    <message>
        <source>Port Not Open</source>
        <translation>Port non ouvert</translation>
    </message>
    <message>
        <source>Port Already Open</source>
        <translation>Port déjà ouvert</translation>
    </message>
    <message>
        <source>Comm notification not enable</source>
        <translation>Notification Comm non activée</translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation>Impossible de régler l&apos;état Comm</translation>
    </message>
    <message>
        <source>Could not set comm event mask</source>
        <translation>Impossible de régler le masque d&apos;événements Comm</translation>
    </message>
    <message>
        <source>Operation valid only when port is  open</source>
        <translation>Opération valide seulement quand le port est ouvert</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>Périphérique occupé</translation>
    </message>
    <message>
        <source>Error reading comm port</source>
        <translation>Erreur de lecture du port Comm</translation>
    </message>
    <message>
        <source>Internal error comm port control</source>
        <translation>Erreur interne de contrôle du port Comm</translation>
    </message>
    <message>
        <source>You have no permission to use this port. On Linux add your user to the group that owns the device (usually: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Vous n&apos;avez pas la permission d&apos;utiliser ce port. Sous Linux, ajoutez votre utilisateur au groupe propriétaire du périphérique (en général : sudo usermod -aG dialout $USER), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Error writing comm port</source>
        <translation>Erreur d&apos;écriture du port Comm</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>the serial number&apos;s width must be 1 to %1 bytes, not %2</source>
        <translation>la largeur du numéro de série doit être de 1 à %1 octets, pas %2</translation>
    </message>
    <message>
        <source>a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip&apos;s %4 bytes</source>
        <translation>un numéro de série de %1 octets à l&apos;offset %2 (0x%3) ne tient pas dans les %4 octets du composant</translation>
    </message>
</context>
<context>
    <name>SerialPool</name>
    <message>
        <source>the serial step must be 1 or more</source>
        <translation>le pas des numéros de série doit être de 1 ou plus</translation>
    </message>
    <message>
        <source>%1 does not exist; --serial-start N starts a new one</source>
        <translation>%1 n&apos;existe pas ; --serial-start N en crée un nouveau</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>%1 is no serial-number state file</source>
        <translation>%1 n&apos;est pas un fichier d&apos;état de numéros de série</translation>
    </message>
    <message>
        <source>%1 already exists and goes on from %2; the start number only starts a new one</source>
        <translation>%1 existe déjà et continue à partir de %2 ; le numéro de départ ne sert qu&apos;à en créer un nouveau</translation>
    </message>
    <message>
        <source>%1 steps by %2, not %3</source>
        <translation>%1 avance par pas de %2, pas de %3</translation>
    </message>
    <message>
        <source>%1 is in use by another run: process %2%3 on %4 holds %5</source>
        <translation>%1 est utilisé par une autre exécution : le processus %2%3 sur %4 détient %5</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>cette machine</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2 cannot be made)</source>
        <translation>%1 ne peut pas être verrouillé (%2 ne peut pas être créé)</translation>
    </message>
    <message>
        <source>%1 is damaged or was edited: %2; it is not used</source>
        <translation>%1 est endommagé ou a été modifié : %2 ; il n&apos;est pas utilisé</translation>
    </message>
    <message>
        <source>the next number %1 and the step %2 would pass %3, the largest number there is</source>
        <translation>le numéro suivant %1 et le pas %2 dépasseraient %3, le plus grand numéro possible</translation>
    </message>
    <message>
        <source>%1 is twice among the numbers %2</source>
        <translation>%1 figure deux fois parmi les numéros &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is both in use and returned</source>
        <translation>%1 est à la fois utilisé et rendu</translation>
    </message>
    <message>
        <source>%1 is %2 but not below the next number %3</source>
        <translation>%1 figure parmi les numéros &apos;%2&apos; mais n&apos;est pas inférieur au numéro suivant %3</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>le fichier a disparu</translation>
    </message>
    <message>
        <source>the file was changed by another program during the run</source>
        <translation>le fichier a été modifié par un autre programme pendant l&apos;exécution</translation>
    </message>
    <message>
        <source>the state file is not open</source>
        <translation>le fichier d&apos;état n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number there is)</source>
        <translation>les numéros de série sont épuisés (le suivant, %1, dépasserait le plus grand numéro possible)</translation>
    </message>
</context>
<context>
    <name>SqlRecord</name>
    <message>
        <source>the record at %1 cannot be reached (%2)</source>
        <translation>le registre %1 est injoignable (%2)</translation>
    </message>
    <message>
        <source>the database gave no reason</source>
        <translation>la base de données n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed, so the record at %2 cannot be used</source>
        <translation>le pilote Qt SQL %1 n&apos;est pas installé, le registre %2 ne peut donc pas être utilisé</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the record at %1 could not be set up (%2)</source>
        <translation>le registre %1 n&apos;a pas pu être mis en place (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no schema version this program knows (&apos;%2&apos;); it is left alone</source>
        <translation>le registre %1 ne porte aucune version de schéma connue de ce programme (&apos;%2&apos;) ; il n&apos;est pas touché</translation>
    </message>
    <message>
        <source>the record at %1 has schema version %2, newer than this program&apos;s %3: a newer version of the program made it, and this one leaves it alone; nothing was sent to any box</source>
        <translation>le registre %1 a la version de schéma %2, plus récente que la version %3 de ce programme : une version plus récente du programme l&apos;a créé, et celle-ci n&apos;y touche pas ; rien n&apos;a été envoyé aux boîtiers</translation>
    </message>
    <message>
        <source>the Qt SQL driver QSQLITE is not installed, so the journal %1 cannot be kept</source>
        <translation>le pilote Qt SQL QSQLITE n&apos;est pas installé, le journal local %1 ne peut donc pas être tenu</translation>
    </message>
    <message>
        <source>the journal %1 cannot be used (%2)</source>
        <translation>le journal local %1 est inutilisable (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no job named %2</source>
        <translation>le registre %1 ne contient aucune tâche nommée %2</translation>
    </message>
    <message>
        <source>the journal %1 cannot be read (%2)</source>
        <translation>le journal local %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>le journal local %1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>station %1 already works on the record at %2 (process %3); give each process its own --station NAME</source>
        <translation>le poste %1 travaille déjà sur le registre %2 (processus %3) ; donnez à chaque processus son propre --station NAME</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>composant</translation>
    </message>
    <message>
        <source>image SHA-256</source>
        <translation>SHA-256 de l&apos;image</translation>
    </message>
    <message>
        <source>serial-number definition</source>
        <translation>définition des numéros de série</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, this run: &apos;%5&apos;); a new --job NAME starts a new job; nothing was sent to any box</source>
        <translation>le registre %1 contient la tâche %2 avec d&apos;autres données (%3 : &apos;%4&apos;, cette exécution : &apos;%5&apos;) ; un nouveau --job NAME commence une nouvelle tâche ; rien n&apos;a été envoyé aux boîtiers</translation>
    </message>
    <message>
        <source>job %1 already exists in the record and goes on from %2; the start number only starts a new job</source>
        <translation>la tâche %1 existe déjà dans le registre et continue à partir de %2 ; le numéro de départ ne sert qu&apos;à commencer une nouvelle tâche</translation>
    </message>
    <message>
        <source>job %1 is not in the record at %2 yet; --serial-start N starts it</source>
        <translation>la tâche %1 n&apos;est pas encore dans le registre %2 ; --serial-start N la commence</translation>
    </message>
    <message>
        <source>no job is open in the record</source>
        <translation>aucune tâche n&apos;est ouverte dans le registre</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number the record holds)</source>
        <translation>les numéros de série sont épuisés (le suivant, %1, dépasserait le plus grand nombre que le registre peut contenir)</translation>
    </message>
    <message>
        <source>the journal %1 could not take the result either (%2)</source>
        <translation>le journal local %1 n&apos;a pas pu prendre le résultat non plus (%2)</translation>
    </message>
    <message>
        <source>station %1 is at work on this PC; its reserved numbers are its chips&apos; under way</source>
        <translation>le poste %1 travaille sur ce PC ; ses numéros réservés sont ceux de ses composants en cours</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, here: &apos;%5&apos;)</source>
        <translation>le registre %1 contient la tâche %2 avec d&apos;autres données (%3 : &apos;%4&apos;, ici : &apos;%5&apos;)</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>veltra: %1
Try &apos;veltra --help&apos; for more information.
</source>
        <translation>veltra : %1
Essayez &apos;veltra --help&apos; pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: veltra [OPTION]... [FILE]
Reads, programs, verifies and erases the data EEPROM of TMS370-family chips
through a VELTRA programmer box, and edits image files in its memory editor.
With FILE, the memory editor opens on it at start.

  -h, --help         show this help and exit
      --version      show the version and exit
      --station JOB  open the production station on the job file JOB

Qt&apos;s standard options, such as -platform offscreen, are accepted too.
Settings: ~/.config/Bytewell/Bytewell.conf. Manual: man veltra.
</source>
        <translation>Usage : veltra [OPTION]... [FILE]
Lit, programme, vérifie et efface l&apos;EEPROM de données des composants de la
famille TMS370 au moyen d&apos;un boîtier programmateur VELTRA, et édite des
fichiers image dans son éditeur mémoire. Avec FILE, l&apos;éditeur mémoire s&apos;ouvre
dessus au démarrage.

  -h, --help         affiche cette aide et quitte
      --version      affiche la version et quitte
      --station JOB  ouvre la station de production sur la tâche JOB

Les options standard de Qt, comme -platform offscreen, sont aussi acceptées.
Réglages : ~/.config/Bytewell/Bytewell.conf. Manuel : man veltra.
</translation>
    </message>
</context>
<context>
    <name>StationJob</name>
    <message>
        <source>%1: the station programs chips; this job is a &quot;%2&quot; job</source>
        <translation>%1 : la station programme des composants ; cette tâche est une tâche « %2 »</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1 : lecture impossible (%2)</translation>
    </message>
    <message>
        <source>%1: could not be written (%2)</source>
        <translation>%1 : écriture impossible (%2)</translation>
    </message>
    <message>
        <source>Choose the chip.</source>
        <translation>Choisissez le composant.</translation>
    </message>
    <message>
        <source>No such chip.</source>
        <translation>Ce composant n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Takes raw, ihex or srec.</source>
        <translation>Accepte raw, ihex ou srec.</translation>
    </message>
    <message>
        <source>Choose the image file.</source>
        <translation>Choisissez le fichier image.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>%1 bytes; the chip holds %2.</source>
        <translation>%1 octets ; le composant en contient %2.</translation>
    </message>
    <message>
        <source>Takes box, read-back or none.</source>
        <translation>Accepte box, read-back ou none.</translation>
    </message>
    <message>
        <source>Not a folder.</source>
        <translation>Ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>No such folder.</source>
        <translation>Dossier introuvable.</translation>
    </message>
    <message>
        <source>No number (decimal, or hexadecimal after 0x).</source>
        <translation>Ce n&apos;est pas un nombre (décimal, ou hexadécimal après 0x).</translation>
    </message>
    <message>
        <source>Serial numbers need the offset.</source>
        <translation>Les numéros de série exigent le décalage.</translation>
    </message>
    <message>
        <source>Serial numbers need a state file.</source>
        <translation>Les numéros de série exigent un fichier d&apos;état.</translation>
    </message>
    <message>
        <source>Takes 1 to %1 bytes.</source>
        <translation>Accepte de 1 à %1 octets.</translation>
    </message>
    <message>
        <source>Takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex.</source>
        <translation>Accepte be, le, bcd-be, bcd-le, ascii-dec ou ascii-hex.</translation>
    </message>
    <message>
        <source>The step cannot be 0.</source>
        <translation>Le pas ne peut pas être 0.</translation>
    </message>
    <message>
        <source>A serial number is used up only by a verified chip.</source>
        <translation>Un numéro de série n&apos;est consommé que par un composant vérifié.</translation>
    </message>
    <message>
        <source>%1 does not fit (largest %2).</source>
        <translation>%1 ne tient pas (au plus %2).</translation>
    </message>
    <message>
        <source>Tick at least one box.</source>
        <translation>Cochez au moins un boîtier.</translation>
    </message>
    <message>
        <source>Not a record: %1.</source>
        <translation>Pas un registre : %1.</translation>
    </message>
    <message>
        <source>The record and the serial state file cannot go together: the record keeps the serial numbers.</source>
        <translation>Le registre et le fichier d&apos;état des numéros sont incompatibles : le registre tient les numéros de série.</translation>
    </message>
    <message>
        <source>The record and the log file cannot go together: the record keeps the chips&apos; results.</source>
        <translation>Le registre et le fichier journal sont incompatibles : le registre tient les résultats des composants.</translation>
    </message>
</context>
<context>
    <name>StationPort</name>
    <message>
        <source>no chip chosen; nothing was sent to the box</source>
        <translation>aucun composant choisi ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99; nothing was sent to the box</source>
        <translation>%1 : les programmateurs simulés sont numérotés de simulator:1 à simulator:99 ; rien n&apos;a été envoyé au boîtier</translation>
    </message>
</context>
<context>
    <name>StationTile</name>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>PRÊT</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>%1: idle</source>
        <translation>%1 : prêt</translation>
    </message>
    <message>
        <source>%1: working, %2, %3%</source>
        <translation>%1 : en cours, %2, %3 %</translation>
    </message>
    <message>
        <source>%1: PASS</source>
        <translation>%1 : OK</translation>
    </message>
    <message>
        <source>%1: PASS, serial number %2</source>
        <translation>%1 : OK, numéro de série %2</translation>
    </message>
    <message>
        <source>%1: FAIL, %2</source>
        <translation>%1 : ÉCHEC, %2</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Production station</source>
        <translation>Station de production</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Last chips</source>
        <translation>Derniers composants</translation>
    </message>
    <message>
        <source>Start round</source>
        <translation>Lancer la série</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Last chips:</source>
        <translation>&amp;Derniers composants :</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>(choose the chip)</source>
        <translation>(choisir le composant)</translation>
    </message>
    <message>
        <source>&amp;Chip:</source>
        <translation>&amp;Composant :</translation>
    </message>
    <message>
        <source>&amp;Image file:</source>
        <translation>Fichier &amp;image :</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>raw (default)</source>
        <translation>raw (par défaut)</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <translation>&amp;Vérification :</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY (default)</source>
        <translation>VERIFY du boîtier (par défaut)</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY</source>
        <translation>VERIFY du boîtier</translation>
    </message>
    <message>
        <source>read back and compare</source>
        <translation>relire et comparer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>&amp;Backup folder:</source>
        <translation>Dossier de &amp;sauvegarde :</translation>
    </message>
    <message>
        <source>Serial &amp;offset:</source>
        <translation>Déc&amp;alage du numéro :</translation>
    </message>
    <message>
        <source>Serial &amp;width:</source>
        <translation>&amp;Largeur du numéro :</translation>
    </message>
    <message>
        <source>Serial e&amp;ncoding:</source>
        <translation>Codage du &amp;numéro :</translation>
    </message>
    <message>
        <source>be (default)</source>
        <translation>be (par défaut)</translation>
    </message>
    <message>
        <source>Serial st&amp;ate file:</source>
        <translation>Fic&amp;hier d&apos;état des numéros :</translation>
    </message>
    <message>
        <source>Serial sta&amp;rt:</source>
        <translation>Numéro de dé&amp;part :</translation>
    </message>
    <message>
        <source>Serial ste&amp;p:</source>
        <translation>Pas des nu&amp;méros :</translation>
    </message>
    <message>
        <source>Lo&amp;g file:</source>
        <translation>Fichier &amp;journal :</translation>
    </message>
    <message>
        <source>Open &amp;job...</source>
        <translation>&amp;Ouvrir une tâche...</translation>
    </message>
    <message>
        <source>&amp;Save job...</source>
        <translation>&amp;Enregistrer la tâche...</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Boîtiers</translation>
    </message>
    <message>
        <source>Bo&amp;xes of the round (Space ticks):</source>
        <translation>&amp;Boîtiers de la série (Espace coche) :</translation>
    </message>
    <message>
        <source>Loo&amp;k for boxes again</source>
        <translation>Rechercher à no&amp;uveau les boîtiers</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Choisir : %1</translation>
    </message>
    <message>
        <source>No serial numbers.</source>
        <translation>Pas de numéros de série.</translation>
    </message>
    <message>
        <source>Next serial number %1 writes %2 at %3</source>
        <translation>Le prochain numéro de série %1 écrit %2 à %3</translation>
    </message>
    <message>
        <source>Next serial number: see the reasons above.</source>
        <translation>Prochain numéro de série : voir les raisons ci-dessus.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Passed: %1    Failed: %2    Yield: %3    Chips per hour: %4    Next serial number: %5</source>
        <translation>Réussis : %1    Échecs : %2    Rendement : %3    Composants par heure : %4    Prochain numéro de série : %5</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>simulator:%1 (simulated programmer)</source>
        <translation>simulator:%1 (programmateur simulé)</translation>
    </message>
    <message>
        <source>Production station - %1</source>
        <translation>Station de production - %1</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Tâche %1 ouverte.</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Tâche enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Ouvrir une tâche</translation>
    </message>
    <message>
        <source>Job files (*.json)</source>
        <translation>Fichiers de tâche (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Enregistrer la tâche</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>The job is not ready: %1</source>
        <translation>La tâche n&apos;est pas prête : %1</translation>
    </message>
    <message numerus="yes">
        <source>Round running on %n box(es).</source>
        <translation>
            <numerusform>Série en cours sur %n boîtier.</numerusform>
            <numerusform>Série en cours sur %n boîtiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every box finishes the step it is in.</source>
        <translation>Arrêt : chaque boîtier termine l&apos;étape en cours.</translation>
    </message>
    <message>
        <source>Round over. Space or Enter starts the next one.</source>
        <translation>Série terminée. Espace ou Entrée lance la suivante.</translation>
    </message>
    <message>
        <source>A round is running. Stop it and close the window once every box has finished the step it is in?</source>
        <translation>Une série est en cours. L&apos;arrêter et fermer la fenêtre dès que chaque boîtier a terminé l&apos;étape en cours ?</translation>
    </message>
    <message>
        <source>Recor&amp;d:</source>
        <translation>&amp;Registre :</translation>
    </message>
    <message>
        <source>sqlite:FILE or postgresql://user@host/database</source>
        <translation>sqlite:FICHIER ou postgresql://utilisateur@hôte/base</translation>
    </message>
    <message>
        <source>Next serial number: from the record, once a round has opened it.</source>
        <translation>Prochain numéro de série : depuis le registre, dès qu&apos;une série l&apos;a ouvert.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>VELTRA Programmer Update</source>
        <translation>Mise à jour du VELTRA Programmer</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>ATTENTION !!!</translation>
    </message>
    <message>
        <source>To start Firmware Update</source>
        <translation>Pour lancer la mise à jour du firmware,</translation>
    </message>
    <message>
        <source>Programmer Must be in Service mode</source>
        <translation>le programmateur doit être en mode service</translation>
    </message>
    <message>
        <source>Read Manual for details.</source>
        <translation>Voir le manuel pour les détails.</translation>
    </message>
    <message>
        <source>COM Port #</source>
        <translation>Port COM n°</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Programming FLASH ....</source>
        <translation>Programmation de la FLASH ....</translation>
    </message>
    <message numerus="yes">
        <source>Block %L1 of %L2, sent again %Ln times</source>
        <translation>
            <numerusform>Bloc %L1 sur %L2, renvoyé une fois</numerusform>
            <numerusform>Bloc %L1 sur %L2, renvoyé %Ln fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Block %L1 of %L2</source>
        <translation>Bloc %L1 sur %L2</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 is no firmware file: &quot;FlashDump[&quot; not found</source>
        <translation>%1 n&apos;est pas un fichier de firmware : &quot;FlashDump[&quot; introuvable</translation>
    </message>
    <message>
        <source>%1 ends in line %2 before its firmware bytes</source>
        <translation>%1 se termine à la ligne %2 avant ses octets de firmware</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, ligne %2 : le nombre d&apos;octets n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, ligne %2 : un octet n&apos;est pas 0x suivi de deux chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, less than one block of %3</source>
        <translation>%1 annonce %2 octets, moins qu&apos;un bloc de %3</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes but holds only %3</source>
        <translation>%1 annonce %2 octets mais n&apos;en contient que %3</translation>
    </message>
    <message>
        <source>Port Error</source>
        <translation>Erreur de port</translation>
    </message>
    <message>
        <source>Error Open Port %1</source>
        <translation>Erreur d&apos;ouverture du port %1</translation>
    </message>
    <message>
        <source>Could not open File</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Wrong Programmer ID</source>
        <translation>Mauvais identifiant de programmateur</translation>
    </message>
    <message>
        <source>Programmer must be in Boot mode </source>
        <translation>Le programmateur doit être en mode boot </translation>
    </message>
    <message>
        <source>The programmer does not take data: CTS or DSR stays off</source>
        <translation>Le programmateur n&apos;accepte pas de données : CTS ou DSR reste inactif</translation>
    </message>
    <message>
        <source>The update was stopped after block %1 of %2: the box&apos;s firmware is incomplete; run the update again.</source>
        <translation>La mise à jour a été arrêtée après le bloc %1 sur %2 : le firmware du boîtier est incomplet ; relancez la mise à jour.</translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>%1: no firmware dump (&quot;FlashDump[&quot; not found)</source>
        <translation>%1: pas un dump de firmware (&quot;FlashDump[&quot; introuvable)</translation>
    </message>
    <message>
        <source>%1: ends before its firmware bytes</source>
        <translation>%1: se termine avant ses octets de firmware</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, ligne %2 : le nombre d&apos;octets n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, ligne %2 : un octet n&apos;est pas 0x suivi de deux chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes, less than one block of %3</source>
        <translation>%1: annonce %2 octets, moins qu&apos;un bloc de %3</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes but holds only %3</source>
        <translation>%1: annonce %2 octets mais n&apos;en contient que %3</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1: impossible de lire le fichier</translation>
    </message>
    <message>
        <source>the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent</source>
        <translation>le dump annonce %1 octets ; les %2 derniers ne remplissent pas un bloc de %3 octets et ne sont pas envoyés</translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation>%1: avertissement : %2
</translation>
    </message>
    <message>
        <source>%1 bytes of firmware sent</source>
        <translation>%1 octets de firmware envoyés</translation>
    </message>
    <message>
        <source>%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again</source>
        <translation>%1: mise à jour interrompue après %2 sur %3 octets de firmware ; le boîtier a un firmware incomplet : relancez la mise à jour</translation>
    </message>
    <message>
        <source>%1: update: the box must not be interrupted while a block is on the line; stopping after it
</source>
        <translation>%1: update : le boîtier ne doit pas être interrompu pendant qu&apos;un bloc est sur la ligne ; arrêt après celui-ci
</translation>
    </message>
    <message numerus="yes">
        <source>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</source>
        <translation>
            <numerusform>%1: le boîtier a répondu au bloc de l&apos;octet %2 par un écho erroné une fois ; mise à jour abandonnée</numerusform>
            <numerusform>%1: le boîtier a répondu au bloc de l&apos;octet %2 par un écho erroné %n fois ; mise à jour abandonnée</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-endian</translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation>Big-endian</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Fichier comparé</translation>
    </message>
    <message>
        <source>The value could not be written.</source>
        <translation>La valeur n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Data inspector</source>
        <translation>Inspecteur de données</translation>
    </message>
    <message numerus="yes">
        <source>The value needs %n byte(s) from its place on, past the end of the document.</source>
        <translation>
            <numerusform>La valeur demande %n octet à partir de sa position, au-delà de la fin du document.</numerusform>
            <numerusform>La valeur demande %n octets à partir de sa position, au-delà de la fin du document.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Veltra</name>
    <message>
        <source>Error Comm: Check Port Number/Cable/Turn ON Power Supply</source>
        <translation>Erreur Comm : vérifiez le numéro de port / le câble / mettez l&apos;alimentation sous tension</translation>
    </message>
    <message>
        <source> READ    &lt;-------</source>
        <extracomment>The command buttons: the trade usually keeps these words in English.</extracomment>
        <translation> READ    &lt;-------</translation>
    </message>
    <message>
        <source>PROGRAM -------&gt;</source>
        <translation>PROGRAM -------&gt;</translation>
    </message>
    <message>
        <source>VERIFY &lt;-----&gt;</source>
        <translation>VERIFY &lt;-----&gt;</translation>
    </message>
    <message>
        <source>CLEAR WPO REGISTER #00h</source>
        <translation>CLEAR WPO REGISTER #00h</translation>
    </message>
    <message>
        <source>EEPROM BULK ERASE #FFh</source>
        <translation>EEPROM BULK ERASE #FFh</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Commandes principales</translation>
    </message>
    <message>
        <source>Auxilary Control</source>
        <translation>Commandes auxiliaires</translation>
    </message>
    <message>
        <source>&amp;Port Number</source>
        <translation>&amp;Numéro de port</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Composant</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Mémoire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>P&amp;roduction</translation>
    </message>
    <message>
        <source>Production station...</source>
        <translation>Station de production...</translation>
    </message>
</context>
<context>
    <name>WireLogSession</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>le dossier &quot;%1&quot; ne peut pas être créé</translation>
    </message>
    <message>
        <source>The log of the serial traffic &quot;%1&quot; could not be written: %2</source>
        <translation>Le journal du trafic série &quot;%1&quot; n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>WorkDocument</name>
    <message>
        <source>no document</source>
        <translation>aucun document</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is larger than the disk or the system allows</source>
        <translation>le fichier est plus gros que ce que le disque ou le système permet</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About VELTRA</source>
        <translation>À propos de VELTRA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>&quot;Vesion&quot; (sic) is the English item&apos;s own spelling; translate it as &quot;Version&quot;.</extracomment>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Vesion</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>VELTRA EEPROM programmer</source>
        <translation>Programmateur d&apos;EEPROM VELTRA</translation>
    </message>
    <message>
        <source>VELTRA software v %1</source>
        <translation>Logiciel VELTRA v %1</translation>
    </message>
    <message>
        <source>Please, select information item above!!!</source>
        <translation>Veuillez sélectionner une rubrique ci-dessus !!!</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>No difference after this byte.</source>
        <translation>Aucune différence après cet octet.</translation>
    </message>
    <message>
        <source>No difference before this byte.</source>
        <translation>Aucune différence avant cet octet.</translation>
    </message>
    <message>
        <source>   Differences: %1</source>
        <translation>   Différences : %1</translation>
    </message>
    <message>
        <source>OFFSET DEC</source>
        <translation>OFFSET DÉC</translation>
    </message>
    <message>
        <source>OFFSET HEX</source>
        <translation>OFFSET HEX</translation>
    </message>
    <message>
        <source>All Files (*.bin)|*.bin|(*.hex)|*.hex|All files (*)|*</source>
        <translation>Tous les fichiers (*.bin)|*.bin|(*.hex)|*.hex|Tous les fichiers (*)|*</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>Rem&amp;plir...</translation>
    </message>
    <message>
        <source>&amp;Go to offset...</source>
        <translation>&amp;Aller à l&apos;offset...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>&amp;Comparer avec un fichier...</translation>
    </message>
    <message>
        <source>Next &amp;difference</source>
        <translation>&amp;Différence suivante</translation>
    </message>
    <message>
        <source>Previous d&amp;ifference</source>
        <translation>Diff&amp;érence précédente</translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation>Recherche... (Esc pour arrêter)</translation>
    </message>
    <message>
        <source>Comparing... (Esc stops)</source>
        <translation>Comparaison... (Esc pour arrêter)</translation>
    </message>
    <message>
        <source>the work file cannot be read</source>
        <translation>le fichier de travail ne peut pas être lu</translation>
    </message>
    <message>
        <source>The file %1 is as it was; the changes are still here in the editor.</source>
        <translation>Le fichier %1 est resté tel quel ; les modifications sont toujours ici dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>No file was made; the changes are still here in the editor.</source>
        <translation>Aucun fichier n&apos;a été créé ; les modifications sont toujours ici dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %</source>
        <translation>Sum-8, Sum-16, CRC-16, CRC-32 : calcul... %1 %</translation>
    </message>
    <message>
        <source>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</source>
        <translation>Sum-8 : %1   Sum-16 : %2   CRC-16 : %3   CRC-32 : %4</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy.</source>
        <translation>Sélectionnez au plus %1 octets à copier.</translation>
    </message>
    <message>
        <source>The clipboard holds no text in Latin-1.</source>
        <translation>Le presse-papiers ne contient pas de texte en Latin-1.</translation>
    </message>
    <message>
        <source>The clipboard holds no bytes in hex digits.</source>
        <translation>Le presse-papiers ne contient pas d&apos;octets en chiffres hexa.</translation>
    </message>
    <message>
        <source>Filling... (Esc stops)</source>
        <translation>Remplissage... (Esc pour arrêter)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;range...</source>
        <translation>Sélectionner une pla&amp;ge...</translation>
    </message>
    <message>
        <source>Select to &amp;start</source>
        <translation>Sélectionner jusqu&apos;au &amp;début</translation>
    </message>
    <message>
        <source>Select to &amp;end</source>
        <translation>Sélectionner jusqu&apos;à la &amp;fin</translation>
    </message>
    <message>
        <source>Copy as C arra&amp;y</source>
        <translation>Copier comme tablea&amp;u C</translation>
    </message>
    <message>
        <source>Copy as &amp;hex dump</source>
        <translation>Copier en vidage &amp;hexa</translation>
    </message>
    <message>
        <source>&amp;Offsets in hex or decimal</source>
        <translation>&amp;Offsets en hexa ou en décimal</translation>
    </message>
    <message>
        <source>Intel HEX</source>
        <translation>Intel HEX</translation>
    </message>
    <message>
        <source>S-record</source>
        <translation>S-record</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>brut</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Differences panel</source>
        <translation>Panneau des &amp;différences</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Fichiers ré&amp;cents</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy as text.</source>
        <translation>Sélectionnez au plus %1 octets à copier comme texte.</translation>
    </message>
    <message>
        <source>Select from offset, then to offset or for a length (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</source>
        <translation>Sélection depuis un offset, puis jusqu&apos;à un offset ou sur une longueur (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;) :</translation>
    </message>
    <message>
        <source>Start and end</source>
        <translation>Début et fin</translation>
    </message>
    <message>
        <source>Start and length</source>
        <translation>Début et longueur</translation>
    </message>
    <message>
        <source>Type a start and an %1, such as &quot;0x100 0x1FF&quot;.</source>
        <translation>Tapez un début et %1, par exemple &quot;0x100 0x1FF&quot;.</translation>
    </message>
    <message>
        <source>end</source>
        <translation>une fin</translation>
    </message>
    <message>
        <source>length</source>
        <translation>une longueur</translation>
    </message>
    <message>
        <source>The start &quot;%1&quot; is not an offset inside the document.</source>
        <translation>Le début &quot;%1&quot; n&apos;est pas un offset dans le document.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>A length of at least one byte is needed.</source>
        <translation>Une longueur d&apos;au moins un octet est nécessaire.</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>La fin est avant le début.</translation>
    </message>
    <message>
        <source>The range runs past the end of the document (offset %1).</source>
        <translation>La plage dépasse la fin du document (offset %1).</translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation>Octets hexa</translation>
    </message>
    <message>
        <source>Text, match case</source>
        <translation>Texte, respecter la casse</translation>
    </message>
    <message>
        <source>Text, any case</source>
        <translation>Texte, ignorer la casse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be searched for: %2.</source>
        <translation>Impossible de rechercher &quot;%1&quot; : %2.</translation>
    </message>
    <message>
        <source>give bytes as pairs of hex digits</source>
        <translation>indiquez les octets par paires de chiffres hexa</translation>
    </message>
    <message>
        <source>give a text in Latin-1</source>
        <translation>indiquez un texte en Latin-1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Give the offset in decimal (496), in hex with 0x or h (0x1F0, 1F0h), or from here with a sign (+16, -0x10).</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre. Indiquez l&apos;offset en décimal (496), en hexa avec 0x ou h (0x1F0, 1F0h), ou relatif avec un signe (+16, -0x10).</translation>
    </message>
    <message>
        <source>The search went on from the start of the file.</source>
        <translation>La recherche a repris au début du fichier.</translation>
    </message>
    <message>
        <source>The search went on from the end of the file.</source>
        <translation>La recherche a repris à la fin du fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; introuvable.</translation>
    </message>
    <message>
        <source>Offset (0x1F0, 1F0h, 496, +16, -0x10):</source>
        <translation>Offset (0x1F0, 1F0h, 496, +16, -0x10) :</translation>
    </message>
    <message>
        <source>No document</source>
        <translation>Aucun document</translation>
    </message>
    <message>
        <source>Other file: %1</source>
        <translation>Autre fichier : %1</translation>
    </message>
    <message>
        <source>Other file: ended</source>
        <translation>Autre fichier : fin</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%1: drop every change since the last save?</source>
        <translation>%1 : abandonner toutes les modifications depuis le dernier enregistrement ?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since you opened it.

Overwrite it with the editor&apos;s document (Yes), or save under another name (No)?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture.

L&apos;écraser avec le document de l&apos;éditeur (Oui), ou enregistrer sous un autre nom (Non) ?</translation>
    </message>
    <message>
        <source>(the file is %1 longer)</source>
        <translation>(le fichier est plus long de %1)</translation>
    </message>
    <message>
        <source>(the file is %1 shorter)</source>
        <translation>(le fichier est plus court de %1)</translation>
    </message>
    <message>
        <source>The file is %1 longer: it goes on after offset %2, the document&apos;s end.</source>
        <translation>Le fichier est plus long de %1 : il continue après l&apos;offset %2, la fin du document.</translation>
    </message>
    <message>
        <source>The file is %1 shorter: it ends before offset %2.</source>
        <translation>Le fichier est plus court de %1 : il se termine avant l&apos;offset %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in this file (%2 to %3).</source>
        <translation>&quot;%1&quot; n&apos;est pas un offset de ce fichier (%2 à %3).</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Offset %1</translation>
    </message>
    <message>
        <source>Selection %1 to %2 (%3)</source>
        <translation>Sélection de %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
