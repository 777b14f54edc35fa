<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ArgumentParser</name>
    <message>
        <source>option &apos;--version&apos; takes no value</source>
        <translation>Option &apos;--version&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unbekannte Option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>unbekannte Option &apos;-%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; names an empty port</source>
        <translation>Option &apos;%1&apos; nennt einen leeren Port</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice, as &apos;%2&apos; and as &apos;%3&apos;</source>
        <translation>Option &apos;%1&apos; zweimal angegeben, als &apos;%2&apos; und als &apos;%3&apos;</translation>
    </message>
    <message>
        <source>update: one box at a time (one -p PORT)</source>
        <translation>update: nur ein Gerät auf einmal (ein -p PORT)</translation>
    </message>
    <message>
        <source>%1: option &apos;--%2&apos; does not apply to this command</source>
        <translation>%1: Option &apos;--%2&apos; gilt nicht für diesen Befehl</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: %2 fehlt</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: unerwartetes Argument &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is an empty name</source>
        <translation>%1: %2 ist ein leerer Name</translation>
    </message>
    <message>
        <source>%1: no port given (-p PORT)</source>
        <translation>%1: kein Port angegeben (-p PORT)</translation>
    </message>
    <message>
        <source>%1: no chip given (-c CHIP)</source>
        <translation>%1: kein Chip angegeben (-c CHIP)</translation>
    </message>
    <message>
        <source>read: with several ports FILE must hold {port}, which each port&apos;s name replaces</source>
        <translation>read: bei mehreren Ports muss FILE {port} enthalten, das durch den Namen des jeweiligen Ports ersetzt wird</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {port} in its name with several ports</source>
        <translation>Option &apos;--wire-log&apos; braucht bei mehreren Ports {port} im Namen</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs {port} in its name with several ports</source>
        <translation>Option &apos;--sim-chip&apos; braucht bei mehreren Ports {port} im Namen</translation>
    </message>
    <message>
        <source>read: with --loop FILE must hold {round}, which each round&apos;s number replaces</source>
        <translation>read: mit --loop muss FILE {round} enthalten, das durch die Nummer der jeweiligen Runde ersetzt wird</translation>
    </message>
    <message>
        <source>program: serial numbers need both --serial-at OFFSET and --serial-state FILE</source>
        <translation>program: Seriennummern brauchen sowohl --serial-at OFFSET als auch --serial-state FILE</translation>
    </message>
    <message>
        <source>program: option &apos;--serial-state&apos; needs --serial-at OFFSET</source>
        <translation>program: Option &apos;--serial-state&apos; braucht --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: &apos;%1&apos; is no number (decimal, or hexadecimal after 0x)</source>
        <translation>program: &apos;%1&apos; ist keine Zahl (dezimal, oder hexadezimal nach 0x)</translation>
    </message>
    <message>
        <source>option &apos;--serial-width&apos; takes 1 to %1 bytes, not %2</source>
        <translation>Option &apos;--serial-width&apos; nimmt 1 bis %1 Bytes, nicht %2</translation>
    </message>
    <message>
        <source>option &apos;--serial-encoding&apos; takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not &apos;%1&apos;</source>
        <translation>Option &apos;--serial-encoding&apos; nimmt be, le, bcd-be, bcd-le, ascii-dec oder ascii-hex, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state</source>
        <translation>program: eine Seriennummer wird nur von einem verifizierten Chip verbraucht; --verify=none geht nicht zusammen mit --serial-state</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs &apos;-p simulator&apos;</source>
        <translation>Option &apos;--sim-chip&apos; braucht &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--sim-instant&apos; needs &apos;-p simulator&apos;</source>
        <translation>Option &apos;--sim-instant&apos; braucht &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; takes ihex, srec or raw, not &apos;%1&apos;</source>
        <translation>Option &apos;--format&apos; nimmt ihex, srec oder raw, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--verify&apos; takes box, read-back or none, not &apos;%1&apos;</source>
        <translation>Option &apos;--verify&apos; nimmt box, read-back oder none, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>options &apos;--no-verify&apos; and &apos;--verify=%1&apos; contradict each other</source>
        <translation>die Optionen &apos;--no-verify&apos; und &apos;--verify=%1&apos; widersprechen sich</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>run: unexpected argument &apos;%1&apos;</source>
        <translation>run: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>read: &apos;-&apos; writes the image to standard output, where --json would write too</source>
        <translation>read: &apos;-&apos; schreibt das Image auf die Standardausgabe, wohin auch --json schreiben würde</translation>
    </message>
    <message>
        <source>run: missing JOB</source>
        <translation>run: JOB fehlt</translation>
    </message>
    <message>
        <source>run: %1</source>
        <translation>run: %1</translation>
    </message>
    <message>
        <source>run: %1: &quot;operation&quot; takes read, program, verify, clear-wpo or erase, not &apos;%2&apos;</source>
        <translation>run: %1: &quot;operation&quot; nimmt read, program, verify, clear-wpo oder erase, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {round} in its name with --loop, which each round&apos;s number replaces</source>
        <translation>Option &apos;--wire-log&apos; braucht mit --loop {round} im Namen, das durch die Nummer der jeweiligen Runde ersetzt wird</translation>
    </message>
    <message>
        <source>&apos;-&apos; reads the image from standard input, which --loop needs for its prompt between rounds; give a file</source>
        <translation>&apos;-&apos; liest das Image von der Standardeingabe, die --loop für seine Abfrage zwischen den Runden braucht; geben Sie eine Datei an</translation>
    </message>
    <message>
        <source>port &apos;%1&apos;: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>Port &apos;%1&apos;: simulierte Programmiergeräte sind von simulator:1 bis simulator:99 nummeriert</translation>
    </message>
    <message>
        <source>options &apos;--record&apos; and &apos;%1&apos; cannot go together: the record keeps the serial numbers and the chips&apos; results</source>
        <translation>die Optionen &apos;--record&apos; und &apos;%1&apos; gehen nicht zusammen: die Fertigungsdatenbank führt die Seriennummern und die Ergebnisse der Chips</translation>
    </message>
    <message>
        <source>option &apos;--record&apos;: %1</source>
        <translation>Option &apos;--record&apos;: %1</translation>
    </message>
    <message>
        <source>program: serial numbers from the record need --serial-at OFFSET</source>
        <translation>program: Seriennummern aus der Fertigungsdatenbank brauchen --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record</source>
        <translation>program: eine Seriennummer wird nur von einem verifizierten Chip verbraucht; --verify=none geht nicht zusammen mit Seriennummern aus der Fertigungsdatenbank</translation>
    </message>
    <message>
        <source>%1: no record given (--record URL)</source>
        <translation>%1: keine Fertigungsdatenbank angegeben (--record URL)</translation>
    </message>
    <message>
        <source>record: ACTION is list, repair or sync, not &apos;%1&apos;</source>
        <translation>record: ACTION ist list, repair oder sync, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; of report takes table, csv or json, not &apos;%1&apos;</source>
        <translation>Option &apos;--format&apos; von report nimmt table, csv oder json, nicht &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: there is no such file.</source>
        <translation>&quot;%1&quot; kann nicht wiederhergestellt werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored into the %2: its name does not say that it is a backup of a %2.</source>
        <translation>&quot;%1&quot; kann nicht in den %2 zurückgeschrieben werden: Laut ihrem Namen ist sie keine Sicherung eines %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a backup of the %2, not of the %3: it cannot be restored into this chip.</source>
        <translation>&quot;%1&quot; ist eine Sicherung des %2, nicht des %3: Sie kann nicht in diesen Chip zurückgeschrieben werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.</source>
        <translation>&quot;%1&quot; enthält %2 Bytes, das EEPROM des %3 aber %4: Das ist keine Sicherung dieses Chips.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>The bookmarks in %1 could not be read: %2</source>
        <translation>Die Lesezeichen in %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 bei Zeichen %2</translation>
    </message>
    <message>
        <source>it holds no list of bookmarks</source>
        <translation>sie enthält keine Liste von Lesezeichen</translation>
    </message>
    <message>
        <source>bookmark %1 is damaged</source>
        <translation>Lesezeichen %1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>BookmarkPanel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation>Big-Endian</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Apply from...</source>
        <translation>Übernehmen aus...</translation>
    </message>
    <message>
        <source>The image is open without them; the file is left as it is.</source>
        <translation>Das Image ist ohne sie geöffnet; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>The bookmarks are not saved: %1 could not be read and is left as it is.</source>
        <translation>Die Lesezeichen sind nicht gespeichert: %1 konnte nicht gelesen werden und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in %1: %2</source>
        <translation>Die Lesezeichen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>matches at %1</source>
        <translation>stimmt überein bei %1</translation>
    </message>
    <message>
        <source>DOES NOT MATCH at %1 (%2)</source>
        <translation>STIMMT NICHT bei %1 (%2)</translation>
    </message>
    <message>
        <source>DOES NOT MATCH</source>
        <translation>STIMMT NICHT</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Lesezeichen %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts at %2, past the end of this image.</source>
        <translation>&quot;%1&quot; beginnt bei %2, hinter dem Ende dieses Images.</translation>
    </message>
    <message>
        <source>Rename bookmark</source>
        <translation>Lesezeichen umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Apply bookmarks from</source>
        <translation>Lesezeichen übernehmen aus</translation>
    </message>
    <message>
        <source>Images and bookmark files (*)</source>
        <translation>Images und Lesezeichendateien (*)</translation>
    </message>
    <message>
        <source>%1 has no bookmarks (no %2).</source>
        <translation>%1 hat keine Lesezeichen (kein %2).</translation>
    </message>
    <message>
        <source>past the end (the image has %1)</source>
        <translation>hinter dem Ende (das Image hat %1)</translation>
    </message>
    <message>
        <source>Name of the bookmark over %1:</source>
        <translation>Name des Lesezeichens über %1:</translation>
    </message>
</context>
<context>
    <name>BoxTile</name>
    <message>
        <source>Serial number %1</source>
        <translation>Seriennummer %1</translation>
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
        <translation>8 Bit ohne Vorzeichen</translation>
    </message>
    <message>
        <source>8-bit signed</source>
        <translation>8 Bit mit Vorzeichen</translation>
    </message>
    <message>
        <source>16-bit unsigned</source>
        <translation>16 Bit ohne Vorzeichen</translation>
    </message>
    <message>
        <source>16-bit signed</source>
        <translation>16 Bit mit Vorzeichen</translation>
    </message>
    <message>
        <source>32-bit unsigned</source>
        <translation>32 Bit ohne Vorzeichen</translation>
    </message>
    <message>
        <source>32-bit signed</source>
        <translation>32 Bit mit Vorzeichen</translation>
    </message>
    <message>
        <source>64-bit unsigned</source>
        <translation>64 Bit ohne Vorzeichen</translation>
    </message>
    <message>
        <source>64-bit signed</source>
        <translation>64 Bit mit Vorzeichen</translation>
    </message>
    <message>
        <source>2-byte BCD</source>
        <translation>2-Byte-BCD</translation>
    </message>
    <message>
        <source>4-byte BCD</source>
        <translation>4-Byte-BCD</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>64-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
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
        <translation>(kein erstes Byte)</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(ungültig)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is too large for a 32-bit float.</source>
        <translation>%1 ist zu groß für eine 32-Bit-Gleitkommazahl.</translation>
    </message>
    <message>
        <source>A byte in binary is one to eight digits 0 and 1.</source>
        <translation>Ein Byte in Binärschreibweise hat ein bis acht Ziffern 0 und 1.</translation>
    </message>
    <message>
        <source>Type exactly one character.</source>
        <translation>Geben Sie genau ein Zeichen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Latin-1 character.</source>
        <translation>&quot;%1&quot; ist kein Latin-1-Zeichen.</translation>
    </message>
    <message>
        <source>(not BCD)</source>
        <translation>(kein BCD)</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from %2 to %3, or a hex number from 0 to %4h (written 0x%4 or %4h).</source>
        <translation>Ein Wert %1 ist eine Dezimalzahl von %2 bis %3 oder eine Hexzahl von 0 bis %4h (geschrieben 0x%4 oder %4h).</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from 0 to %2.</source>
        <translation>Ein Wert %1 ist eine Dezimalzahl von 0 bis %2.</translation>
    </message>
</context>
<context>
    <name>ChecksumDefinition</name>
    <message>
        <source>The CRC width must be from 1 to 32 bits.</source>
        <translation>Die CRC-Breite muss zwischen 1 und 32 Bit liegen.</translation>
    </message>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation>
            <numerusform>Polynom, Startwert und End-XOR müssen in %n Bit passen.</numerusform>
            <numerusform>Polynom, Startwert und End-XOR müssen in %n Bit passen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A CRC polynomial must have its lowest bit set.</source>
        <translation>Bei einem CRC-Polynom muss das niedrigste Bit gesetzt sein.</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Reflect input</source>
        <translation>Eingabe spiegeln</translation>
    </message>
    <message>
        <source>Reflect output</source>
        <translation>Ausgabe spiegeln</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>CRC with these parameters</source>
        <translation>CRC mit diesen Parametern</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Über:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>Width (bits):</source>
        <translation>Breite (Bit):</translation>
    </message>
    <message>
        <source>Polynomial:</source>
        <translation>Polynom:</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Final XOR:</source>
        <translation>End-XOR:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Write result at offset...</source>
        <translation>Ergebnis an Offset schreiben...</translation>
    </message>
    <message>
        <source>Store as bookmark...</source>
        <translation>Als Lesezeichen speichern...</translation>
    </message>
    <message>
        <source>The polynomial, initial value and final XOR are hex numbers.</source>
        <translation>Polynom, Startwert und End-XOR sind Hex-Zahlen.</translation>
    </message>
    <message>
        <source>The result would lie inside the range it is computed over.</source>
        <translation>Das Ergebnis läge innerhalb des Bereichs, über den es berechnet wird.</translation>
    </message>
    <message>
        <source>The result could not be written.</source>
        <translation>Das Ergebnis konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Write result at offset</source>
        <translation>Ergebnis an Offset schreiben</translation>
    </message>
    <message>
        <source>Little-endian (least significant byte first)</source>
        <translation>Little-Endian (niederwertigstes Byte zuerst)</translation>
    </message>
    <message>
        <source>Big-endian (most significant byte first)</source>
        <translation>Big-Endian (höchstwertiges Byte zuerst)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset inside the document.</source>
        <translation>&quot;%1&quot; ist kein Offset innerhalb des Dokuments.</translation>
    </message>
    <message>
        <source>Checksum bookmark</source>
        <translation>Prüfsummen-Lesezeichen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1.</source>
        <translation>
            <numerusform>Das %n-Byte-Ergebnis passt nicht an %1.</numerusform>
            <numerusform>Das %n-Byte-Ergebnis passt nicht an %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation>
            <numerusform>Offset des %n-Byte-Ergebnisses (hex als 1F0h oder 0x1F0, oder dezimal):</numerusform>
            <numerusform>Offset des %n-Byte-Ergebnisses (hex als 1F0h oder 0x1F0, oder dezimal):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumRange</name>
    <message>
        <source>the selection: %1</source>
        <translation>die Auswahl: %1</translation>
    </message>
    <message>
        <source>the whole document: %1</source>
        <translation>das ganze Dokument: %1</translation>
    </message>
    <message>
        <source>The result is written outside the bytes it is computed over, and they fill the whole document. Select the bytes the checksum covers first, then write the result.</source>
        <translation>Das Ergebnis wird außerhalb der Bytes geschrieben, über die es berechnet wird, und diese füllen das ganze Dokument. Wählen Sie zuerst die Bytes aus, die die Prüfsumme abdeckt, und schreiben Sie dann das Ergebnis.</translation>
    </message>
</context>
<context>
    <name>ChecksumRun</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: ist ein Ordner</translation>
    </message>
    <message>
        <source>checksum: no algorithm given (--algo NAME)</source>
        <translation>checksum: kein Algorithmus angegeben (--algo NAME)</translation>
    </message>
    <message>
        <source>checksum: unknown algorithm &apos;%1&apos; (one of %2)</source>
        <translation>checksum: unbekannter Algorithmus &apos;%1&apos; (einer von %2)</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc</source>
        <translation>checksum: --width, --poly, --init, --refin, --refout und --xorout gehören zu --algo=crc</translation>
    </message>
    <message>
        <source>checksum: --algo=crc needs --width and --poly</source>
        <translation>checksum: --algo=crc braucht --width und --poly</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits</source>
        <translation>checksum: --width, --poly, --init und --xorout nehmen Zahlen (dezimal oder 0x-hex) bis 32 Bit</translation>
    </message>
    <message>
        <source>checksum: %1</source>
        <translation>checksum: %1</translation>
    </message>
    <message>
        <source>checksum: --range takes START:END, not &apos;%1&apos;</source>
        <translation>checksum: --range nimmt START:END, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: the range %1:%2 is not inside the image of %3 bytes</source>
        <translation>checksum: der Bereich %1:%2 liegt nicht innerhalb des Images von %3 Bytes</translation>
    </message>
    <message>
        <source>checksum: --order, --output and --in-place go with --write-at</source>
        <translation>checksum: --order, --output und --in-place gehören zu --write-at</translation>
    </message>
    <message>
        <source>checksum: --write-at takes an offset, not &apos;%1&apos;</source>
        <translation>checksum: --write-at nimmt einen Offset, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: --write-at needs --order=le or --order=be</source>
        <translation>checksum: --write-at braucht --order=le oder --order=be</translation>
    </message>
    <message>
        <source>checksum: the %1-byte result at %2 does not fit in the image of %3 bytes</source>
        <translation>checksum: das %1-Byte-Ergebnis an %2 passt nicht in das Image von %3 Bytes</translation>
    </message>
    <message>
        <source>checksum: the result at %1 would lie inside the range it is computed over</source>
        <translation>checksum: das Ergebnis an %1 läge innerhalb des Bereichs, über den es berechnet wird</translation>
    </message>
    <message>
        <source>checksum: --write-at needs either --output=FILE or --in-place</source>
        <translation>checksum: --write-at braucht entweder --output=FILE oder --in-place</translation>
    </message>
    <message>
        <source>checksum: %1 (use --in-place to write over FILE)</source>
        <translation>checksum: %1 (mit --in-place wird FILE überschrieben)</translation>
    </message>
    <message>
        <source>checksum: %1: not a plain file</source>
        <translation>checksum: %1: keine normale Datei</translation>
    </message>
    <message>
        <source>%1 over %2:%3: %4
</source>
        <translation>%1 über %2:%3: %4
</translation>
    </message>
    <message>
        <source>written at %1 (%2) to %3
</source>
        <translation>geschrieben an %1 (%2) nach %3
</translation>
    </message>
    <message>
        <source>checksum: &apos;-o -&apos; writes the image to standard output, where --json would write too</source>
        <translation>checksum: &apos;-o -&apos; schreibt das Image auf die Standardausgabe, wohin auch --json schreiben würde</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message>
        <source>the chip reads erased where the file has data</source>
        <translation>der Chip ist dort gelöscht, wo die Datei Daten hat</translation>
    </message>
    <message>
        <source>wrong chip or adapter?</source>
        <translation>falscher Chip oder Adapter?</translation>
    </message>
    <message>
        <source>The chip matches the file: all %1 bytes are the same.</source>
        <translation>Chip und Datei stimmen überein: alle %1 Bytes sind gleich.</translation>
    </message>
    <message>
        <source>Diagnosis: %1</source>
        <translation>Diagnose: %1</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... und %1 weitere.</translation>
    </message>
    <message numerus="yes">
        <source>programming stopped after %n bytes</source>
        <translation>
            <numerusform>Programmierung nach %n Byte abgebrochen</numerusform>
            <numerusform>Programmierung nach %n Bytes abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The chip and the file differ in %n of %1 bytes.</source>
        <translation>
            <numerusform>Chip und Datei unterscheiden sich in %n von %1 Bytes.</numerusform>
            <numerusform>Chip und Datei unterscheiden sich in %n von %1 Bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</source>
        <translation>
            <numerusform>Die Datei liefert %1 der %2 Positionen des Chips; die %n übrige wurde nicht verglichen.</numerusform>
            <numerusform>Die Datei liefert %1 der %2 Positionen des Chips; die %n übrigen wurden nicht verglichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</source>
        <translation>
            <numerusform>Die Datei enthält %1 Bytes; das letzte liegt hinter dem Chip und wurde nicht verglichen.</numerusform>
            <numerusform>Die Datei enthält %1 Bytes; die letzten %n liegen hinter dem Chip und wurden nicht verglichen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipFiles</name>
    <message>
        <source>the --backup file</source>
        <translation>die --backup-Datei</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1: ist kein Ordner</translation>
    </message>
    <message>
        <source>%1: no such folder, nor the folder it would be made in</source>
        <translation>%1: weder dieser Ordner noch der, in dem er angelegt würde, existiert</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: der Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source> (standard input)</source>
        <translation> (Standardeingabe)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a private copy of %1 cannot be made: %2</source>
        <translation>eine eigene Kopie von %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes are neither a raw image of the %3&apos;s %4 bytes nor a simulated chip&apos;s own file (%5 to %6 bytes)</source>
        <translation>%1: %2 Bytes sind weder ein rohes Image der %4 Bytes des %3 noch eine eigene Datei eines simulierten Chips (%5 bis %6 Bytes)</translation>
    </message>
    <message>
        <source>%1: longer than any text image of the %2 (more than %3 bytes)</source>
        <translation>%1: länger als jedes Text-Image des %2 (mehr als %3 Bytes)</translation>
    </message>
    <message>
        <source>%1: larger than the largest image this program holds (%2 bytes)</source>
        <translation>%1: größer als das größte Image, das dieses Programm fasst (%2 Bytes)</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>die Job-Datei</translation>
    </message>
</context>
<context>
    <name>ChipJob</name>
    <message>
        <source>READ (backup before %1)</source>
        <translation>READ (Sicherung vor %1)</translation>
    </message>
    <message>
        <source>VERIFY (reading the chip back)</source>
        <translation>VERIFY (Chip zurücklesen)</translation>
    </message>
    <message>
        <source>VERIFY AGAINST FILE</source>
        <translation>VERIFY MIT DATEI</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a chip image (%2 bytes).</source>
        <translation>Die Datei &quot;%1&quot; ist zu groß für ein Chip-Image (%2 Bytes).</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden:
%2</translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>%1 could not be opened for appending (%2)</source>
        <translation>%1 konnte nicht zum Anhängen geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>ChipOperations</name>
    <message>
        <source>ERROR. RESTART PROGRAM</source>
        <translation>FEHLER. PROGRAMM NEU STARTEN</translation>
    </message>
    <message>
        <source>PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written would hold neither the old image nor the new one.</source>
        <translation>PROGRAM kann nicht abgebrochen werden: Das Gerät schreibt gerade den Chip, und ein halb geschriebener Chip enthielte weder das alte noch das neue Image.</translation>
    </message>
    <message>
        <source>CLEAR WPO cannot be stopped: the box carries the command out by itself.</source>
        <translation>CLEAR WPO kann nicht abgebrochen werden: Das Gerät führt den Befehl selbstständig aus.</translation>
    </message>
    <message>
        <source>BULK ERASE cannot be stopped: the box erases the EEPROM by itself.</source>
        <translation>BULK ERASE kann nicht abgebrochen werden: Das Gerät löscht das EEPROM selbstständig.</translation>
    </message>
    <message>
        <source>*.bin files (*.bin)</source>
        <translation>*.bin-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>*.hex files (*.hex)</source>
        <translation>*.hex-Dateien (*.hex)</translation>
    </message>
    <message>
        <source>

The box reported the first difference at pass %1: offset %2.</source>
        <extracomment>%1 is the pass number, %2 the offset</extracomment>
        <translation>

Das Gerät meldete den ersten Unterschied bei Durchlauf %1: Offset %2.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup read of the chip failed.</source>
        <extracomment>%1 is the operation (PROGRAM, BULK ERASE)</extracomment>
        <translation>%1 wurde nicht gestartet: Das Auslesen der Sicherung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup could not be saved.

%2</source>
        <translation>%1 wurde nicht gestartet: Die Sicherung konnte nicht gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The chip could not be read back after PROGRAM.</source>
        <translation>Der Chip konnte nach PROGRAM nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Verify after PROGRAM: the chip holds the programmed image (%1 bytes).</source>
        <translation>Prüfung nach PROGRAM: Der Chip enthält das programmierte Image (%1 Bytes).</translation>
    </message>
    <message>
        <source>Verify after PROGRAM found differences.

%1</source>
        <translation>Die Prüfung nach PROGRAM hat Unterschiede gefunden.

%1</translation>
    </message>
    <message>
        <source>The chip could not be read for the comparison.</source>
        <translation>Der Chip konnte für den Vergleich nicht ausgelesen werden.</translation>
    </message>
    <message>
        <source>

Open the chip&apos;s image in the memory editor?</source>
        <translation>

Das Image des Chips im Speichereditor öffnen?</translation>
    </message>
    <message>
        <source>The chip&apos;s image could not be saved for the editor.

%1</source>
        <translation>Das Image des Chips konnte für den Editor nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Verify against file</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>There is no backup of the %1 in
%2</source>
        <translation>Es gibt keine Sicherung des %1 in
%2</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung zurückschreiben</translation>
    </message>
    <message>
        <source>Backups of the %1, newest first. The one you choose is programmed into the chip.</source>
        <translation>Sicherungen des %1, neueste zuerst. Die gewählte wird in den Chip programmiert.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>all FFh (an erased chip)</source>
        <translation>alles FFh (ein gelöschter Chip)</translation>
    </message>
    <message>
        <source>data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>

Nothing was sent to the box.</source>
        <translation>

Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The chip was programmed, but the verify after PROGRAM was stopped before it had finished, so the chip was not checked.</source>
        <translation>Der Chip wurde programmiert, aber die Prüfung nach PROGRAM wurde vor ihrem Ende abgebrochen; der Chip wurde also nicht geprüft.</translation>
    </message>
    <message>
        <source>data, CRC-32 %1</source>
        <translation>Daten, CRC-32 %1</translation>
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
        <translation>einer Wiederherstellung</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Taken before</source>
        <translation>Erstellt vor</translation>
    </message>
    <message>
        <source>The %1 was restored from the backup &quot;%2&quot;.</source>
        <translation>Der %1 wurde aus der Sicherung &quot;%2&quot; zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Taken %1 before %2</source>
        <translation>Erstellt %1 vor %2</translation>
    </message>
    <message>
        <source>

What the chip held before is kept as &quot;%1&quot;.</source>
        <translation>

Der bisherige Inhalt des Chips ist als &quot;%1&quot; gesichert.</translation>
    </message>
    <message>
        <source>%1 was not logged: the production record&apos;s URL in the Options cannot be used (%2).</source>
        <translation>%1 wurde nicht protokolliert: Die URL der Fertigungsdatenbank in den Optionen ist nicht verwendbar (%2).</translation>
    </message>
    <message>
        <source>The result of %1 waits in the journal until the production record can be reached (it goes there with the next operation, or with &quot;veltra-cli record sync&quot;):

%2</source>
        <translation>Das Ergebnis von %1 wartet im Journal, bis die Fertigungsdatenbank erreichbar ist (es geht mit der nächsten Operation dorthin oder mit &quot;veltra-cli record sync&quot;):

%2</translation>
    </message>
    <message>
        <source>The result of %1 reached neither the production record nor the journal:

%2</source>
        <translation>Das Ergebnis von %1 hat weder die Fertigungsdatenbank noch das Journal erreicht:

%2</translation>
    </message>
</context>
<context>
    <name>ChipRun</name>
    <message>
        <source>no such serial port</source>
        <translation>diese serielle Schnittstelle gibt es nicht</translation>
    </message>
    <message>
        <source>the port is held by another program</source>
        <translation>der Port ist von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>no permission to open the port (is the user in the dialout group?)</source>
        <translation>keine Berechtigung, den Port zu öffnen (ist der Benutzer in der Gruppe dialout?)</translation>
    </message>
    <message>
        <source>the port failed while reading (unplugged or hung up?)</source>
        <translation>Fehler am Port beim Lesen (Kabel abgezogen oder Verbindung getrennt?)</translation>
    </message>
    <message>
        <source>the port failed while writing (unplugged or hung up?)</source>
        <translation>Fehler am Port beim Schreiben (Kabel abgezogen oder Verbindung getrennt?)</translation>
    </message>
    <message>
        <source>the port does not take the line settings 9600,N,8,1</source>
        <translation>der Port nimmt die Leitungseinstellungen 9600,N,8,1 nicht an</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; stopping where the box allows it</source>
        <translation>veltra-cli: unterbrochen; es wird angehalten, sobald das Gerät es zulässt</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops</source>
        <translation>veltra-cli: unterbrochen; das Gerät darf während %1 nicht unterbrochen werden, das zuerst zu Ende läuft, dann hält veltra-cli an</translation>
    </message>
    <message>
        <source>%1: the wire log could not be written to its end (%2)</source>
        <translation>%1: das Protokoll der Leitung konnte nicht bis zum Ende geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: Warnung: %1
</translation>
    </message>
    <message>
        <source>interrupted by %1: %2</source>
        <translation>unterbrochen durch %1: %2</translation>
    </message>
    <message>
        <source>veltra-cli: %1: %2
</source>
        <translation>veltra-cli: %1: %2
</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the %3 holds %4</source>
        <translation>%1 hat %2 Bytes, der %3 aber %4</translation>
    </message>
    <message>
        <source>; program it all the same?</source>
        <translation>; trotzdem programmieren?</translation>
    </message>
    <message>
        <source> (--yes programs it all the same)</source>
        <translation> (--yes programmiert trotzdem)</translation>
    </message>
    <message>
        <source>stopped before the box was asked</source>
        <translation>abgebrochen, bevor das Gerät angesprochen wurde</translation>
    </message>
    <message>
        <source>backup: only %1 of the %2 bytes came from the box.</source>
        <translation>backup: nur %1 der %2 Bytes kamen vom Gerät.</translation>
    </message>
    <message>
        <source> The backup was not kept and the %1 did not start.</source>
        <translation> Die Sicherung wurde nicht behalten und %1 nicht gestartet.</translation>
    </message>
    <message>
        <source>backup: %1; the %2 did not start</source>
        <translation>backup: %1; %2 nicht gestartet</translation>
    </message>
    <message>
        <source> The file &quot;%1&quot; was not written.</source>
        <translation> Die Datei &quot;%1&quot; wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>read: the %1 was read, but %2</source>
        <translation>read: der %1 wurde gelesen, aber %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>read %1 bytes of the %2 into %3</source>
        <translation>%1 Bytes des %2 nach %3 gelesen</translation>
    </message>
    <message>
        <source>program: the chip&apos;s own copy of the image could not be written (%1)</source>
        <translation>program: die eigene Kopie des Chip-Images konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>programmed %1 bytes of %2 into the %3</source>
        <translation>%1 Bytes von %2 in den %3 programmiert</translation>
    </message>
    <message>
        <source>; the verify was not run</source>
        <translation>; die Prüfung wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)</source>
        <translation>verify: Verify ERROR: der %1 weicht vom zuletzt programmierten Image ab, zuerst bei Offset %2 (0x%3)</translation>
    </message>
    <message>
        <source>Verify OK: the %1 matches the image last programmed</source>
        <translation>Verify OK: der %1 stimmt mit dem zuletzt programmierten Image überein</translation>
    </message>
    <message>
        <source>; Verify OK</source>
        <translation>; Verify OK</translation>
    </message>
    <message>
        <source>verify: %1</source>
        <translation>verify: %1</translation>
    </message>
    <message>
        <source>verify: the chip could not be read back whole</source>
        <translation>verify: der Chip konnte nicht vollständig zurückgelesen werden</translation>
    </message>
    <message>
        <source>; Verify OK (read back and compared)</source>
        <translation>; Verify OK (zurückgelesen und verglichen)</translation>
    </message>
    <message>
        <source>verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)</source>
        <translation>verify: der zurückgelesene %1 weicht vom gesendeten Image an %2 von %3 Offsets ab, zuerst bei Offset %4 (0x%5)</translation>
    </message>
    <message>
        <source>verify: the chip could not be read whole</source>
        <translation>verify: der Chip konnte nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source> (%1 of the chip&apos;s %2 positions are not in the file and were not compared)</source>
        <translation> (%1 der %2 Positionen des Chips stehen nicht in der Datei und wurden nicht verglichen)</translation>
    </message>
    <message>
        <source>the %1 matches %2</source>
        <translation>der %1 stimmt mit %2 überein</translation>
    </message>
    <message>
        <source>verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)</source>
        <translation>verify: der %1 weicht von %2 an %3 von %4 Offsets ab, zuerst bei Offset %5 (0x%6)</translation>
    </message>
    <message>
        <source>the box cleared the WPO register of the %1</source>
        <translation>das Gerät hat das WPO-Register des %1 gelöscht</translation>
    </message>
    <message>
        <source>the box erased the %1</source>
        <translation>das Gerät hat den %1 gelöscht</translation>
    </message>
    <message>
        <source>the box clears the WPO register of the %1</source>
        <translation>das Gerät löscht das WPO-Register des %1</translation>
    </message>
    <message>
        <source>the box erases the %1</source>
        <translation>das Gerät löscht den %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>; the verify was stopped before it had finished, so the chip was not checked</source>
        <translation>; die Prüfung wurde vor ihrem Ende abgebrochen, der Chip wurde also nicht geprüft</translation>
    </message>
</context>
<context>
    <name>ChunkCopy</name>
    <message>
        <source>The file ended before the copy was complete</source>
        <translation>Die Datei endete, bevor die Kopie vollständig war</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: unbekannter Chip (&apos;%2 chips&apos; listet sie auf)</translation>
    </message>
    <message>
        <source>update: the simulated programmer has no boot loader; give a serial port</source>
        <translation>update: das simulierte Programmiergerät hat keinen Bootloader; geben Sie eine serielle Schnittstelle an</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2)
</source>
        <translation>%1: die Standardausgabe konnte nicht geschrieben werden (%2)
</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)
</source>
        <translation>%1: die Standardausgabe konnte nicht geschrieben werden (%2); %3 selbst endete: %4 (%5)
</translation>
    </message>
    <message>
        <source>diagnosis: %1
</source>
        <translation>Diagnose: %1
</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1: %2 (siehe &apos;%1 --help&apos;)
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
        <translation>Aufruf: veltra-cli chips [--json]
Listet die acht Chips, die das Gerät bedient, in der Reihenfolge des Menüs
Baustein: Menüeintrag, Chip, Familiencode, EEPROM-Größe in Bytes und
Sockeladapter. Beide Namen können bei -c angegeben werden.

  --json   die Liste als JSON-Array auf stdout ausgeben
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings&apos; [Ports]
section maps them, &apos;simulator&apos; naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
</source>
        <translation>Aufruf: veltra-cli ports [--json]
Listet die gefundenen seriellen Ports (Gerät, Beschreibung, Seriennummer) und
die Geräte, auf die die Port-Einträge Comm1..Comm8 zeigen; der Abschnitt
[Ports] der Einstellungen ordnet sie zu, &apos;simulator&apos; steht für das simulierte
Programmiergerät.

  --json   beide Listen als ein JSON-Objekt auf stdout ausgeben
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
        <translation>Aufruf: veltra-cli -p PORT -c CHIP read [OPTION]... FILE
Liest das EEPROM des Chips (256 oder 512 Bytes) in FILE (&apos;-&apos;: Standardausgabe).
Die Datei wird nur geschrieben, wenn das ganze Image angekommen ist oder ein
unvollständiges akzeptiert wird (--keep-incomplete, oder Ja im Terminal); sie
wird in einem Schritt ersetzt, ein fehlgeschlagenes Auslesen lässt eine
frühere FILE also unverändert. Ersetzt wird nur eine normale Datei oder ein
neuer Name, nie ein Gerät, FIFO oder Ordner; eine neue Datei erhält 0600.
Ein Auslesen von 512 Bytes dauert etwa 39 Sekunden.

      --keep-incomplete
                       ein unvollständiges Image behalten
  -q, --quiet          keinen Fortschritt anzeigen
      --json           das Ergebnis als JSON ausgeben
      --wire-log=FILE  jedes Byte auf der Leitung in FILE protokollieren
      --format=FORMAT  Format der Datei: raw (Vorgabe), ihex oder srec

Exit-Status: 0 gelesen, 1 das Gerät sandte nichts oder zu wenig, 2 FILE kann
nicht geschrieben werden, 3 serieller Fehler, 4 unterbrochen.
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
        <translation>Aufruf: veltra-cli -p PORT -c CHIP program [OPTION]... FILE
Programmiert FILE in das EEPROM des Chips und prüft es dann: standardmäßig
mit der Prüfung des Geräts selbst, oder der Chip wird zurückgelesen und mit
dem gesendeten Image verglichen. Das Gerät bestätigt die Bytes nicht: Das
Programm wartet die feste Programmierzeit des Geräts ab (11,7 s für 256 Bytes,
23,4 s für 512). Bei einer Datei anderer Größe als das EEPROM des Chips wird
zuerst gefragt: Ihre ersten Bytes werden gesendet, und die Bytes hinter dem
Ende einer kürzeren Datei werden als FFh gesendet. FILE wird ganz gelesen,
bevor etwas gesendet wird (&apos;-&apos;: Standardeingabe). Eine Sicherung muss den
ganzen Chip enthalten, sonst wird nichts programmiert.

  -y, --yes, --accept-size-mismatch
                       eine Datei falscher Größe ohne Rückfrage programmieren
      --verify=HOW     box (Vorgabe): Prüfung durch das Gerät; read-back: den
                       Chip auslesen und mit dem gesendeten Image vergleichen
                       (39 s für 512 Bytes); none: keine Prüfung
      --no-verify      dasselbe wie --verify=none
      --backup=DIR     zuerst den Chip nach
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin auslesen
  -q, --quiet          keinen Fortschritt anzeigen
      --json           das Ergebnis als JSON ausgeben
      --wire-log=FILE  jedes Byte auf der Leitung in FILE protokollieren
      --format=FORMAT  Format der Datei: raw (Vorgabe), ihex oder srec

Exit-Status: 0 programmiert (und geprüft), 1 die Prüfung fand einen
Unterschied oder das Auslesen der Sicherung war unvollständig, 2 FILE kann
nicht gelesen werden oder die Größe wurde abgelehnt, 3 serieller Fehler,
4 unterbrochen (nach dem Programmieren, ohne Prüfung).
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
        <translation>Aufruf: veltra-cli -p PORT -c CHIP verify [OPTION]...
       veltra-cli -p PORT -c CHIP verify --against=FILE [OPTION]...
Ohne --against vergleicht das Gerät den Chip mit dem zuletzt programmierten
Image und meldet den ersten Unterschied; der angezeigte Offset ist der
Durchlauf, bei dem das Gerät ihn meldete, minus eins.
Mit --against wird der Chip ausgelesen und mit FILE verglichen: Jeder
abweichende Offset wird mit dem Byte des Chips und dem der Datei aufgeführt,
gefolgt von einer Diagnose, wo das Muster eine hergibt (ein gelöschter Chip,
falscher Chip oder Adapter, eine vorzeitig abgebrochene Programmierung).

      --against=FILE   den Chip mit FILE vergleichen
  -q, --quiet          keinen Fortschritt anzeigen
      --json           das Ergebnis mit den Unterschieden als JSON ausgeben
      --wire-log=FILE  jedes Byte auf der Leitung in FILE protokollieren
      --format=FORMAT  Format von FILE: raw (Vorgabe), ihex oder srec

Exit-Status: 0 der Chip stimmt überein, 1 er weicht ab oder das Gerät hat
nicht geantwortet, 2 FILE kann nicht gelesen werden, 3 serieller Fehler,
4 unterbrochen. Die TMS374-Chips können nicht geprüft werden.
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
        <translation>Aufruf: veltra-cli -p PORT -c CHIP clear-wpo [OPTION]...
Lässt das Gerät das Write-Protect-Override-Register (WPO) des Chips auf 00h
setzen. Das Gerät antwortet nicht; der Befehl endet nach den 500 ms des
Geräts.

  -q, --quiet          keinen Fortschritt anzeigen
      --json           das Ergebnis als JSON ausgeben
      --wire-log=FILE  jedes Byte auf der Leitung in FILE protokollieren

Exit-Status: 0 gesendet, 2 Aufrufproblem, 3 serieller Fehler, 4 unterbrochen
(nach dem Befehl). Die TMS374-Chips haben diesen Befehl nicht.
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
        <translation>Aufruf: veltra-cli -p PORT -c CHIP erase [OPTION]...
Lässt das Gerät das EEPROM des Chips komplett löschen (Bulk Erase): Jedes Byte
wird FFh. Das Gerät antwortet nicht; der Befehl endet nach den 500 ms des
Geräts.

      --backup=DIR     zuerst den Chip nach
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin auslesen;
                       eine unvollständige Sicherung heißt: kein Löschen
  -q, --quiet          keinen Fortschritt anzeigen
      --json           das Ergebnis als JSON ausgeben
      --wire-log=FILE  jedes Byte auf der Leitung in FILE protokollieren

Exit-Status: 0 gesendet, 1 das Auslesen der Sicherung war unvollständig,
2 Aufruf- oder Sicherungsordnerproblem, 3 serieller Fehler, 4 unterbrochen
(nach dem Löschen). Die TMS374-Chips können nicht gelöscht werden.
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
        <translation>Aufruf: veltra-cli -p PORT update [OPTION]... FIRMWARE
Sendet den Firmware-Dump FIRMWARE (eine Textdatei mit &quot;FlashDump[&quot; und
0x-Bytes) an den Bootloader des Geräts: Das Gerät wird über DTR neu gestartet,
muss sich im Boot-Modus als VELTRA Programmer melden und nimmt das Image in
Blöcken von 130 Bytes an, jeder durch sein Echo bestätigt. Bringen Sie das
Gerät vorher in den Service-Modus. Ein Block, dessen Echo falsch bleibt, wird
erneut gesendet, höchstens 10 Mal. Nur ganze Blöcke gehen raus: Die Bytes
eines letzten, unvollständigen Blocks werden mit einer Warnung nicht gesendet.
INT, TERM oder HUP lassen den Block auf der Leitung zu Ende laufen, dann hält
das Update an und das Gerät hat eine unvollständige Firmware: Führen Sie das
Update erneut aus.

  -q, --quiet          keinen Fortschritt anzeigen
      --json           das Ergebnis als JSON ausgeben

Exit-Status: 0 gesendet, 1 falsches Programmiergerät, nicht im Boot-Modus
oder das Echo blieb falsch, 2 FIRMWARE kann nicht gelesen werden oder ist
kein Firmware-Dump, 3 serieller Fehler, 4 durch ein Signal unterbrochen.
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
        <translation>Aufruf: veltra-cli [OPTION]... COMMAND [ARGUMENT]
Steuert das VELTRA-EEPROM-Programmiergerät für TMS370-Mikrocontroller von der
Kommandozeile: auslesen, programmieren, prüfen, WPO-Register löschen,
Bulk Erase und die Firmware des Geräts aktualisieren.

Befehle:
  chips                      die Chips auflisten: Menüeintrag, Chip,
                             Familiencode, EEPROM-Größe und Sockeladapter
  ports                      die gefundenen seriellen Ports auflisten, und die
                             Geräte, auf die Comm1..Comm8 zeigen
  read FILE                  das EEPROM des Chips in FILE auslesen
  program FILE               FILE in den Chip programmieren, dann vom Gerät
                             prüfen lassen
  verify                     das Gerät den Chip mit dem zuletzt programmierten
                             Image vergleichen lassen
  verify --against FILE      den Chip auslesen und mit FILE vergleichen
  clear-wpo                  das Gerät das WPO-Register des Chips auf 00h
                             setzen lassen
  erase                      das Gerät das EEPROM komplett auf FFh löschen
                             lassen (Bulk Erase)
  update FIRMWARE            einen Firmware-Dump an den Bootloader des Geräts
                             senden
  run JOB                    den Befehl ausführen, den eine Job-Datei
                             beschreibt
  checksum FILE              eine Summe oder CRC über FILE oder einen Bereich
                             davon, auf Wunsch in eine Kopie geschrieben
  help [COMMAND]             diesen Text zeigen, oder die Seite zu COMMAND

Optionen:
  -p, --port=PORT            serieller Port des Geräts: ein Gerätepfad wie
                             /dev/ttyUSB0 oder /dev/serial/by-id/..., COM3
                             unter Windows, Comm1..Comm8 wie in den
                             Einstellungen zugeordnet, oder &apos;simulator&apos; für
                             das simulierte Programmiergerät
  -c, --chip=CHIP            der Chip im Adapter: sein Eintrag im Menü Baustein
                             (TMS370CX56A) oder sein eigener Name
                             (TMS370C756A), Groß-/Kleinschreibung egal;
                             &apos;veltra-cli chips&apos; listet sie auf
  -q, --quiet                keinen Fortschritt anzeigen
  -y, --yes, --accept-size-mismatch
                             eine Datei anderer Größe als das EEPROM des Chips
                             ohne Rückfrage programmieren
      --keep-incomplete      read: ein unvollständiges Image behalten (nie
                             eine Sicherung)
      --json                 das Ergebnis als ein JSON-Objekt auf stdout
                             ausgeben
      --wire-log=FILE        jedes gesendete und empfangene Byte mit seiner
                             Zeit in Millisekunden als JSON-Zeilen in FILE
                             schreiben
      --backup=DIR           vor program oder erase den Chip nach
                             DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin auslesen
      --no-verify            ohne anschließende Prüfung durch das Gerät
                             programmieren
      --against=FILE         verify: den Chip mit FILE vergleichen
      --format=FORMAT        Format der Image-Datei: raw (Vorgabe, egal
                             welche Dateiendung), ihex (Intel HEX) oder srec
                             (Motorola S-record)
      --sim-chip=FILE        mit -p simulator: den simulierten Chip in FILE
                             halten (ein rohes Image in Chipgröße bleibt roh)
      --sim-instant          mit -p simulator: die Wartezeiten des Protokolls
                             überspringen, für Vorführungen und Tests
      --ports=PORT,PORT...   mehrere Geräte gleichzeitig (wie mehrfaches -p);
                             &apos;simulator:1&apos;... sind nummerierte Simulatoren
      --log=FILE             eine Zeile pro Chip anhängen (JSON-Zeilen, oder
                             CSV bei einem Namen auf .csv)
      --loop                 Runde um Runde, dazwischen auf Enter warten
      --overwrite            ein Serienlauf darf vorhandene Dateien ersetzen
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program: eine Seriennummer in jeden Chip (siehe
                             &apos;veltra-cli help run&apos;)
  -h, --help                 diese Hilfe zeigen, oder die Hilfe zu COMMAND
      --version              die Version zeigen und beenden

Ohne diese Schalter werden die Fragen im Terminal gestellt; ohne Terminal
werden sie mit Nein beantwortet. Der Fortschritt geht auf die
Standardfehlerausgabe: ein Balken im Terminal, sonst eine Zeile je 10 %.
FILE &apos;-&apos; ist die Standardausgabe bei read, die Standardeingabe bei program und
verify --against. Jede zu schreibende Datei wird gegen jede zu lesende Datei
geprüft, bevor etwas gesendet wird. INT, TERM und HUP halten read oder verify
beim nächsten Durchlauf an; ein laufendes program, clear-wpo oder erase läuft
erst zu Ende.

Exit-Status:
  0  Erfolg
  1  Gerät oder Chip hat abgelehnt: Prüfung ergab Unterschiede, Auslesen
     unvollständig, Gerät stumm, falsches Echo, Vorgang aufgegeben
  2  Aufruf- oder Dateiproblem: unbekannter Chip, Datei nicht lesbar,
     falsche Option; nichts wurde an das Gerät gesendet
  3  serieller Fehler: Port fehlt, belegt, keine Berechtigung, während des
     Laufs verschwunden
  4  unterbrochen durch INT, TERM oder HUP (nach dem laufenden Schritt des
     Geräts)

Beispiele:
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
        <translation>Aufruf: veltra-cli run [OPTION]... JOB
Mehrere Geräte, Seriennummern und ein Protokoll pro Chip. Dieselben Optionen
gelten auch für die Chip-Befehle selbst; run nimmt sie aus dem JSON-Objekt in
JOB, und Optionen auf der Kommandozeile ersetzen die der Datei.

Mehrere Ports (-p mehrfach, oder --ports=A,B): read, program, verify,
clear-wpo und erase laufen auf allen Ports gleichzeitig, jeder mit seinem
eigenen Gerät; ein fehlschlagender hält die anderen nie an. FILE von read,
--wire-log und --sim-chip müssen {port} enthalten, das durch den Namen des
Ports ersetzt wird (&quot;/dev/&quot; weggelassen, &quot;/&quot; und &quot;:&quot; als &quot;-&quot;). Eine Tabelle
(Port, Chip, Ergebnis, Sekunden, CRC-32) beendet den Lauf; der Exit-Status ist
der des schlechtesten Ports; --json liefert ein Objekt mit einem Eintrag je
Port. Jede Datei, die eine Runde schreibt, wird vor Beginn der Runde gegen
jede andere Datei des Laufs geprüft. FILE &apos;-&apos; wird einmal gelesen und geht an
jeden Port. Der Name einer Sicherung enthält ihren Port:
&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;-on-&lt;port&gt;.bin.

      --loop           nach jeder Runde: &quot;Nächste Chips einsetzen und Enter
                       drücken; q und Enter zum Beenden&quot;; nur eine leere
                       Zeile startet die nächste Runde, q, quit oder exit
                       beenden den Lauf, alles andere wird erneut gefragt;
                       Strg-C dort beendet den Lauf mit der Tabelle aller
                       Runden; FILE von read und --wire-log brauchen {round};
                       FILE &apos;-&apos; geht nicht mit --loop
      --overwrite      vorhandene Dateien ersetzen; ohne die Option ersetzt
                       ein Lauf keine (Protokoll und Seriennummernzustand
                       werden angehängt und behalten)
      --log=FILE       eine Zeile pro Chip und Port anhängen: time, port,
                       chip, operation, serial, crc32, sum16 (checksum
                       --algo=sum16), result, seconds, backup (JSON-Zeilen;
                       CSV bei einem Namen auf .csv)
      --serial-at=OFFSET      program: wohin die Nummer kommt (0x für hex)
      --serial-width=N        1 bis 8 Bytes (Vorgabe 4)
      --serial-encoding=ENC   be (Vorgabe), le, bcd-be, bcd-le, ascii-dec,
                              ascii-hex
      --serial-state=FILE     die nächste Nummer; nach jedem Chip ersetzt
      --serial-start=N        legt eine neue Zustandsdatei ab N an
      --serial-step=K         Schrittweite zwischen Nummern (Vorgabe 1)

Eine Nummer wird nur von einem programmierten und geprüften Chip verbraucht
(standardmäßig zurückgelesen); ein Chip, der vor dem Senden seiner Daten oder
beim Verify scheiterte, gibt seine Nummer an den nächsten Chip weiter. Ein
Chip, der die Daten bekam, aber nie beurteilt wurde (angehalten, ein Port, der
während des Verify ausfiel), behält seine Nummer, ebenso einer, der in Arbeit
war, als ein Lauf unvollendet endete: Eine solche Nummer wird nie wieder
vergeben, und eine Protokollzeile vermerkt das. Eine Zustandsdatei wird von
nur einem Lauf zugleich benutzt: Er hält FILE.lock, solange er läuft, und ein
zweiter Lauf wird unter Nennung des haltenden Prozesses abgewiesen. Eine
Zustandsdatei mit einer Nummer doppelt, einer Nummer bei oder hinter ihrer
nächsten oder einer nächsten, die 2^64 - 1 überschreiten würde, wird
abgewiesen. Eine neue Zustandsdatei wird erst angelegt, wenn der erste Chip
seine Nummer bekommt.

JOB-Schlüssel: operation, chip, ports, image, against, format, verify, backup,
log, wire_log, loop, yes, sim_chip, sim_instant, und serial mit at, width,
encoding, state, start, step. Jeder andere Schlüssel ist ein Fehler.
Zahlen ab 2^53 werden als Texte angegeben (&quot;9007199254740993&quot;). Keine Datei,
die der Lauf schreibt, darf JOB sein.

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
        <translation>Aufruf: veltra-cli checksum FILE --algo=NAME [OPTION]...
Berechnet eine Prüfsumme über FILE oder einen Bereich davon, ohne Gerät. Mit
--write-at wird das Ergebnis außerdem bei OFFSET in das Image geschrieben, und
das Image geht nach --output=FILE, oder mit --in-place zurück über FILE (die
ganze Datei wird erst ersetzt, wenn die neue vollständig ist).

  --algo=NAME      sum8, sum16 (die Bytes in 16 Bit aufaddiert), sum16le,
                   sum16be (16-Bit-Wörter in der Reihenfolge),
                   twos8 (Zweierkomplement der 8-Bit-Summe), xor8,
                   crc-8/smbus, crc-8/maxim-dow, crc-16/ccitt-false,
                   crc-16/arc, crc-16/modbus, crc-16/xmodem, crc-16/kermit,
                   crc-32/iso-hdlc (auch crc32), crc-32/bzip2, crc-32/iscsi,
                   oder crc mit:
    --width=BITS   1 bis 32
    --poly=VALUE   das Polynom ohne sein oberstes Bit (0x1021)
    --init=VALUE   der Startwert (Vorgabe 0)
    --refin        Bits jedes Bytes vom niedrigsten an genommen
    --refout       die Bits des Ergebnisses vor dem End-XOR gespiegelt
    --xorout=VALUE mit dem Ergebnis XOR-verknüpft (Vorgabe 0)
  --range=START:END  die Bytes ab START bis ausschließlich END (dezimal,
                   oder hex als 0x1F0 oder 1F0h); beide dürfen fehlen;
                   Vorgabe das ganze Image
  --write-at=OFFSET  das Ergebnis bei OFFSET schreiben (außerhalb des Bereichs)
  --order=le|be    Bytereihenfolge des Ergebnisses bei OFFSET (nötig mit
                   --write-at; Groß-/Kleinschreibung egal)
  -o, --output=FILE  wohin das Image mit dem Ergebnis geht; &apos;-&apos; ist die
                   Standardausgabe (das Ergebnis geht dann auf die
                   Standardfehlerausgabe)
  --in-place       das Image mit dem Ergebnis zurück über FILE schreiben
  --format=FORMAT  Format der Datei: raw (Vorgabe), ihex oder srec; ein
                   geschriebenes Image behält es
  --json           das Ergebnis als ein JSON-Objekt auf stdout ausgeben

Exit-Status: 0 berechnet (und geschrieben), 2 Aufruf- oder Dateiproblem; dann
wird nichts geschrieben.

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
        <translation>Aufruf: veltra-cli report --record=URL [--job=NAME] [--since=TIME] [--format=F]
        veltra-cli record list|repair|sync --record=URL [--station=NAME]
Die Fertigungsdatenbank, die sich die Stationen einer Linie teilen: jede
vergebene Seriennummer und was aus ihr wurde, und das Ergebnis jedes Chips.

  --record=URL     sqlite:PATH oder
                   postgresql://[user[:password]@]host[:port]/db (auch
                   postgres://); ein Passwort kann stattdessen aus PGPASSWORD
                   oder ~/.pgpass kommen und wird nie ausgegeben
  --station=NAME   der Name dieser Station in der Fertigungsdatenbank
                   (Vorgabe: der Rechnername)
  --job=NAME       nur ein Job
  --since=TIME     report: Chips ab TIME (2026-03-01T06:00:00Z)
  --format=F       report: table (Vorgabe), csv oder json

report             je Job, Station und Port: Chips, bestanden, fehlgeschlagen,
                   Ausbeute, Chips pro Stunde, erste und letzte vergebene
                   Nummer, verworfene Nummern mit Grund, noch reservierte
                   Nummern (ein Chip in Arbeit, oder sein Ergebnis wartet im
                   Journal dieser Station)
record list        die Jobs in der Fertigungsdatenbank
record repair      verwirft die Nummern, die die Station reserviert ließ, als
                   sie stoppte (abgelehnt, solange sie auf diesem PC läuft)
record sync        schreibt die Ergebnisse, die im Journal dieses PCs warten

Ein Serienlauf nimmt --record URL anstelle von --serial-state und --log
(--station und --job benennen ihn dort; der Job heißt standardmäßig wie die
Job-Datei oder die Image-Datei). Ein Job, dessen Chip, Image oder
Seriennummern von dem abweichen, was die Fertigungsdatenbank unter seinem
Namen führt, wird abgelehnt, bevor etwas gesendet wird.

Exit-Status: 0 erledigt, 2 Aufrufproblem oder Fertigungsdatenbank nicht
erreichbar.
</translation>
    </message>
    <message>
        <source>
Production line: --record=URL (sqlite:PATH or postgresql://...) takes the
place of --serial-state and --log; &apos;veltra-cli help report&apos; tells the record,
report and record list|repair|sync.
</source>
        <translation>
Fertigungslinie: --record=URL (sqlite:PATH oder postgresql://...) ersetzt
--serial-state und --log; &apos;veltra-cli help report&apos; erklärt die
Fertigungsdatenbank, report und record list|repair|sync.
</translation>
    </message>
</context>
<context>
    <name>DeviceCatalogue</name>
    <message>
        <source>Select Device before start operation</source>
        <translation>Vor dem Start bitte den Baustein wählen</translation>
    </message>
    <message>
        <source>Command not support TMS374C003; TMS374C013</source>
        <translation>Befehl nicht möglich für TMS374C003; TMS374C013</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>DifferencesPanel</name>
    <message>
        <source>(ended)</source>
        <translation>(Ende)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Dieses</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>No file is compared with (Search &gt; Compare with file...).</source>
        <translation>Es wird mit keiner Datei verglichen (Suchen &gt; Mit Datei vergleichen...).</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>The first %1 runs; F6 goes on to the ones after them.</source>
        <translation>Die ersten %1 Bereiche; F6 geht zu den folgenden weiter.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) of differing bytes.</source>
        <translation>
            <numerusform>%n Bereich mit abweichenden Bytes.</numerusform>
            <numerusform>%n Bereiche mit abweichenden Bytes.</numerusform>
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
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation>Dez:</translation>
    </message>
</context>
<context>
    <name>EditorTools</name>
    <message>
        <source>Data inspector</source>
        <translation>Dateninspektor</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Bookmark selection...</source>
        <translation>Auswahl als &amp;Lesezeichen...</translation>
    </message>
    <message>
        <source>&amp;Apply bookmarks from...</source>
        <translation>Lesezeichen &amp;übernehmen aus...</translation>
    </message>
    <message>
        <source>&amp;Checksum...</source>
        <translation>&amp;Prüfsumme...</translation>
    </message>
    <message>
        <source>Go to bookmark %1</source>
        <translation>Zu Lesezeichen %1 springen</translation>
    </message>
</context>
<context>
    <name>FileClash</name>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation>%1 und %2 sind dieselbe Datei</translation>
    </message>
    <message>
        <source>; nothing was sent to the box</source>
        <translation>; es wurde nichts an das Gerät gesendet</translation>
    </message>
</context>
<context>
    <name>FillController</name>
    <message>
        <source>&quot;%1&quot; is not one byte in hex (00 to FF).</source>
        <translation>&quot;%1&quot; ist kein Byte in Hex (00 bis FF).</translation>
    </message>
    <message>
        <source>Fill %1 with the byte (hex):</source>
        <translation>%1 mit dem Byte füllen (hex):</translation>
    </message>
    <message>
        <source>Paste over %1?</source>
        <translation>Über %1 einfügen?</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>The box is writing the chip and must not be interrupted; this window closes by itself.</source>
        <translation>Das Gerät schreibt den Chip und darf nicht unterbrochen werden; dieses Fenster schließt sich von selbst.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a hex digit</source>
        <translation>%1 ist keine Hex-Ziffer</translation>
    </message>
    <message>
        <source>odd number of hex digits (%1)</source>
        <translation>ungerade Anzahl Hex-Ziffern (%1)</translation>
    </message>
    <message>
        <source>character 0x</source>
        <translation>Zeichen 0x</translation>
    </message>
    <message>
        <source>, programmed as FFh</source>
        <translation>, als FFh programmiert</translation>
    </message>
    <message>
        <source>position %1 not in the file</source>
        <translation>Position %1 nicht in der Datei</translation>
    </message>
    <message>
        <source>positions %1..%2 not in the file</source>
        <translation>Positionen %1..%2 nicht in der Datei</translation>
    </message>
    <message>
        <source>address %1 is beyond the chip&apos;s %2 bytes</source>
        <translation>Adresse %1 liegt hinter den %2 Bytes des Chips</translation>
    </message>
    <message>
        <source>address %1 is beyond the largest image this program holds (%2 bytes)</source>
        <translation>Adresse %1 liegt hinter dem größten Image, das dieses Programm fasst (%2 Bytes)</translation>
    </message>
    <message>
        <source>position %1 is given %2 here but %3 earlier in the file</source>
        <translation>Position %1 erhält hier %2, weiter oben in der Datei aber %3</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file is larger than the largest image this program holds (%1 bytes)</source>
        <translation>die Datei ist größer als das größte Image, das dieses Programm fasst (%1 Bytes)</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>a data record</source>
        <translation>ein Datensatz</translation>
    </message>
    <message>
        <source>an end record</source>
        <translation>ein Endesatz</translation>
    </message>
    <message>
        <source>an extended segment address record</source>
        <translation>ein Extended-Segment-Address-Satz</translation>
    </message>
    <message>
        <source>a start segment address record</source>
        <translation>ein Start-Segment-Address-Satz</translation>
    </message>
    <message>
        <source>an extended linear address record</source>
        <translation>ein Extended-Linear-Address-Satz</translation>
    </message>
    <message>
        <source>a start linear address record</source>
        <translation>ein Start-Linear-Address-Satz</translation>
    </message>
    <message>
        <source>a record starts with &apos;:&apos;, not %1</source>
        <translation>ein Satz beginnt mit &apos;:&apos;, nicht mit %1</translation>
    </message>
    <message>
        <source>record after the end record of line %1</source>
        <translation>Satz nach dem Endesatz in Zeile %1</translation>
    </message>
    <message>
        <source>the line is too short for a record (%1 hex digits)</source>
        <translation>die Zeile ist zu kurz für einen Satz (%1 Hex-Ziffern)</translation>
    </message>
    <message>
        <source>byte count %1 needs %2 hex digits, the line has %3</source>
        <translation>Byteanzahl %1 braucht %2 Hex-Ziffern, die Zeile hat %3</translation>
    </message>
    <message>
        <source>the line ends early: </source>
        <translation>die Zeile endet zu früh: </translation>
    </message>
    <message>
        <source>characters after the checksum: </source>
        <translation>Zeichen nach der Prüfsumme: </translation>
    </message>
    <message>
        <source>bad checksum %1, the record&apos;s bytes give %2</source>
        <translation>falsche Prüfsumme %1, die Bytes des Satzes ergeben %2</translation>
    </message>
    <message>
        <source>unknown record type %1</source>
        <translation>unbekannter Satztyp %1</translation>
    </message>
    <message>
        <source>%1 carries %2 bytes, not %3</source>
        <translation>%1 enthält %2 Bytes, nicht %3</translation>
    </message>
    <message>
        <source>the file holds no Intel HEX records</source>
        <translation>die Datei enthält keine Intel-HEX-Sätze</translation>
    </message>
    <message>
        <source>the file has no end record (:00000001FF); it may be cut short</source>
        <translation>die Datei hat keinen Endesatz (:00000001FF); sie ist womöglich abgeschnitten</translation>
    </message>
    <message>
        <source>unknown record type S%1</source>
        <translation>unbekannter Satztyp S%1</translation>
    </message>
    <message>
        <source>unknown record type: &apos;S&apos; followed by %1</source>
        <translation>unbekannter Satztyp: &apos;S&apos; gefolgt von %1</translation>
    </message>
    <message>
        <source>a record starts with &apos;S&apos;, not %1</source>
        <translation>ein Satz beginnt mit &apos;S&apos;, nicht mit %1</translation>
    </message>
    <message>
        <source>the line ends after the &apos;S&apos;</source>
        <translation>die Zeile endet nach dem &apos;S&apos;</translation>
    </message>
    <message>
        <source>an S%1 record needs a byte count of at least %2</source>
        <translation>ein S%1-Satz braucht eine Byteanzahl von mindestens %2</translation>
    </message>
    <message>
        <source>the count record says %1 data records, the file has %2 before it</source>
        <translation>der Zählsatz nennt %1 Datensätze, die Datei hat %2 davor</translation>
    </message>
    <message>
        <source>an S%1 record carries no data</source>
        <translation>ein S%1-Satz enthält keine Daten</translation>
    </message>
    <message>
        <source>the file holds no S-records</source>
        <translation>die Datei enthält keine S-Records</translation>
    </message>
    <message>
        <source>the file has no end record (S7, S8 or S9); it may be cut short</source>
        <translation>die Datei hat keinen Endesatz (S7, S8 oder S9); sie ist womöglich abgeschnitten</translation>
    </message>
    <message numerus="yes">
        <source>%n more ranges (%1 positions) not in the file</source>
        <translation>
            <numerusform>%n weiterer Bereich (%1 Positionen) nicht in der Datei</numerusform>
            <numerusform>%n weitere Bereiche (%1 Positionen) nicht in der Datei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output</source>
        <translation>%1: ist keine normale Datei (ein Gerät, FIFO oder Socket) und wird nie ersetzt; geben Sie einen Dateinamen an, oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: der Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>%1: not opened</source>
        <translation>%1: nicht geöffnet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>ein Dateiname</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1: no JSON at byte %2 (%3)</source>
        <translation>%1: kein JSON bei Byte %2 (%3)</translation>
    </message>
    <message>
        <source>%1: a job is one JSON object</source>
        <translation>%1: ein Job ist ein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1: &quot;serial&quot; must be an object</source>
        <translation>%1: &quot;serial&quot; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;serial.%2&quot;</source>
        <translation>%1: unbekannter Schlüssel &quot;serial.%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;serial.%2&quot; must be %3</source>
        <translation>%1: &quot;serial.%2&quot; muss %3 sein</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: unbekannter Schlüssel &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;ports&quot; must be a port or a list of ports</source>
        <translation>%1: &quot;ports&quot; muss ein Port oder eine Liste von Ports sein</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be %3</source>
        <translation>%1: &quot;%2&quot; muss %3 sein</translation>
    </message>
    <message>
        <source>%1: no &quot;operation&quot; given</source>
        <translation>%1: keine &quot;operation&quot; angegeben</translation>
    </message>
    <message>
        <source>%1: longer than a job file can be (%2 KiB)</source>
        <translation>%1: länger, als eine Job-Datei sein darf (%2 KiB)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>VELTRA Memory Editor</source>
        <extracomment>Memory editor, record 1 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>VELTRA Speichereditor</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>Memory editor, record 20 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <extracomment>Memory editor, record 21 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Selected Byte</source>
        <extracomment>Memory editor, record 22 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Gewähltes Byte</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Memory editor, record 23 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Bytes per Page</source>
        <extracomment>Memory editor, record 24 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Bytes pro Seite</translation>
    </message>
    <message>
        <source>File Size</source>
        <extracomment>Memory editor, record 25 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Memory editor, record 32 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Memory editor, record 33 of the language file: at most 100 characters of the language&apos;s Windows code page. Between two numbers: page 3 of 12.</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Memory editor, record 34 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Memory editor, record 35 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>This file cannot be opened:</source>
        <extracomment>Memory editor, record 65 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Diese Datei kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>This file is empty and cannot be edited:</source>
        <extracomment>Memory editor, record 126 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Diese Datei ist leer und kann nicht bearbeitet werden:</translation>
    </message>
    <message>
        <source>was modified. Save changes?</source>
        <extracomment>Memory editor, record 127 of the language file: at most 100 characters of the language&apos;s Windows code page. Follows a file name: &quot;C:\chip.bin&quot; was modified. Save changes?</extracomment>
        <translation>wurde geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <extracomment>Memory editor, record 128 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Memory editor, record 129 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>The changes were not saved to</source>
        <extracomment>Memory editor, record 130 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name and the reason follow.</extracomment>
        <translation>Die Änderungen wurden nicht gespeichert in</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>Serial ports found:
</source>
        <translation>Gefundene serielle Ports:
</translation>
    </message>
    <message>
        <source>  (none)
</source>
        <translation>  (keine)
</translation>
    </message>
    <message>
        <source>Port entries:
</source>
        <translation>Port-Einträge:
</translation>
    </message>
</context>
<context>
    <name>OffsetText</name>
    <message>
        <source>%1 byte(s)</source>
        <translation>%1 Bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>offset %1 (%2)</source>
        <translation>Offset %1 (%2)</translation>
    </message>
    <message>
        <source>offsets %1 to %2 (%3)</source>
        <translation>Offsets %1 bis %2 (%3)</translation>
    </message>
</context>
<context>
    <name>OperationEngine</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Warning: uploading buffer size &lt;&gt; %1 bytes!</source>
        <translation>Warnung: Größe des Upload-Puffers &lt;&gt; %1 Bytes!</translation>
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
        <translation>Das Gerät hat auf VERIFY nicht geantwortet, der Chip wurde also nicht geprüft.
Prüfen Sie Kabel, Adapter und Stromversorgung des Geräts.</translation>
    </message>
    <message>
        <source>The box did not answer: none of the %1 bytes came.</source>
        <translation>Das Gerät hat nicht geantwortet: keines der %1 Bytes kam an.</translation>
    </message>
    <message>
        <source>
The file &quot;%1&quot; was not written.</source>
        <translation>
Die Datei &quot;%1&quot; wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 bytes came from the box; the rest of the image is not the chip&apos;s.</source>
        <translation>Nur %1 der %2 Bytes kamen vom Gerät; der Rest des Images stammt nicht vom Chip.</translation>
    </message>
    <message>
        <source>

Save this incomplete image to &quot;%1&quot; all the same?</source>
        <translation>

Dieses unvollständige Image trotzdem in &quot;%1&quot; speichern?</translation>
    </message>
    <message>
        <source>

Keep this incomplete image all the same?</source>
        <translation>

Dieses unvollständige Image trotzdem behalten?</translation>
    </message>
    <message>
        <source>READ was stopped before the box had finished.</source>
        <translation>READ wurde abgebrochen, bevor das Gerät fertig war.</translation>
    </message>
    <message>
        <source> No file was changed.</source>
        <translation> Es wurde keine Datei geändert.</translation>
    </message>
    <message>
        <source>VERIFY was stopped before the box had finished, so the chip was not checked.</source>
        <translation>VERIFY wurde abgebrochen, bevor das Gerät fertig war; der Chip wurde also nicht geprüft.</translation>
    </message>
    <message>
        <source>%1 was stopped before the box began; it dropped the command.</source>
        <translation>%1 wurde abgebrochen, bevor das Gerät begann; es hat den Befehl verworfen.</translation>
    </message>
    <message>
        <source>, so the chip was not checked.</source>
        <translation>, der Chip wurde also nicht geprüft.</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>the box sent %1 bytes more than the %2 holds</source>
        <translation>das Gerät hat %1 Bytes mehr gesendet, als der %2 fasst</translation>
    </message>
    <message>
        <source>%1 was cancelled; the box dropped the command.</source>
        <translation>%1 wurde abgebrochen; das Gerät hat den Befehl verworfen.</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
    <message>
        <source>Serial error %1</source>
        <translation>Serieller Fehler %1</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>dem Port</translation>
    </message>
    <message>
        <source>no box answers on %1 (DSR is off): is it connected and powered?</source>
        <translation>an %1 antwortet kein Gerät (DSR ist aus): Ist es angeschlossen und eingeschaltet?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Read a &amp;backup before PROGRAM and BULK ERASE</source>
        <translation>Vor PROGRAM und BULK ERASE eine &amp;Sicherung auslesen</translation>
    </message>
    <message>
        <source>&amp;Verify after PROGRAM</source>
        <translation>Nach PROGRAM &amp;prüfen</translation>
    </message>
    <message>
        <source>Verify after PROGRAM by the box&apos;s own VERIFY</source>
        <translation>Nach PROGRAM mit dem eigenen VERIFY des Geräts prüfen</translation>
    </message>
    <message>
        <source>Keep a log of the serial traffic</source>
        <translation>Protokoll des seriellen Datenverkehrs führen</translation>
    </message>
    <message>
        <source>Verify against file...</source>
        <translation>Mit Datei vergleichen...</translation>
    </message>
    <message>
        <source>Restore last backup...</source>
        <translation>Letzte Sicherung zurückschreiben...</translation>
    </message>
    <message>
        <source>Open &amp;backups folder</source>
        <translation>Sicherungs&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Protoko&amp;llordner öffnen</translation>
    </message>
    <message>
        <source>The folder cannot be made:

%1</source>
        <translation>Der Ordner kann nicht angelegt werden:

%1</translation>
    </message>
    <message>
        <source>No file manager could show the folder. It is here:

%1

Copy copies this path.</source>
        <translation>Kein Dateimanager konnte den Ordner anzeigen. Er liegt hier:

%1

Kopieren kopiert diesen Pfad.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language could not be stored in the settings.</source>
        <translation>Die Sprache konnte nicht in den Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Das Programm verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Production &amp;record...</source>
        <translation>&amp;Fertigungsdatenbank...</translation>
    </message>
    <message>
        <source>The production record&apos;s settings could not be stored.</source>
        <translation>Die Einstellungen der Fertigungsdatenbank konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PortAssignments</name>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>serieller Port</translation>
    </message>
    <message>
        <source>The built-in simulated programmer</source>
        <translation>Das eingebaute simulierte Programmiergerät</translation>
    </message>
    <message>
        <source>%1: not found on this machine now</source>
        <translation>%1: zurzeit auf diesem Rechner nicht gefunden</translation>
    </message>
</context>
<context>
    <name>PortResolver</name>
    <message>
        <source>%1 is mapped to no device in the settings</source>
        <translation>%1 ist in den Einstellungen keinem Gerät zugeordnet</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>%1: simulierte Programmiergeräte sind von simulator:1 bis simulator:99 nummeriert</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>Port settings...</source>
        <translation>Port-Einstellungen...</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Fester Name</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Port-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation>Erneut &amp;suchen</translation>
    </message>
    <message>
        <source>Serial ports on this machine</source>
        <translation>Serielle Ports auf diesem Rechner</translation>
    </message>
    <message>
        <source>Port entries: a port above, a path, or &quot;simulator&quot;</source>
        <translation>Port-Einträge: ein Port von oben, ein Pfad oder &quot;simulator&quot;</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>No serial port found</source>
        <translation>Kein serieller Port gefunden</translation>
    </message>
    <message>
        <source>the default device</source>
        <translation>das Standardgerät</translation>
    </message>
</context>
<context>
    <name>ProductionJob</name>
    <message>
        <source>the chip&apos;s image could not be written to %1 (%2); nothing was sent to the box</source>
        <translation>das Abbild des Chips konnte nicht nach %1 geschrieben werden (%2); es wurde nichts an das Gerät gesendet</translation>
    </message>
</context>
<context>
    <name>ProductionRound</name>
    <message>
        <source>nothing was written to the chip</source>
        <translation>in den Chip wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the chip differs from the image after programming</source>
        <translation>der Chip weicht nach dem Programmieren vom Image ab</translation>
    </message>
    <message>
        <source>programmed, but not checked</source>
        <translation>programmiert, aber nicht geprüft</translation>
    </message>
    <message>
        <source>the chip did not pass</source>
        <translation>der Chip hat die Prüfung nicht bestanden</translation>
    </message>
    <message>
        <source>no chip chosen</source>
        <translation>kein Chip gewählt</translation>
    </message>
    <message>
        <source>a round is running</source>
        <translation>eine Runde läuft</translation>
    </message>
    <message>
        <source>a chip of the last round could not be logged: no further chip gets a serial number until the log is put right</source>
        <translation>ein Chip der letzten Runde konnte nicht protokolliert werden: kein weiterer Chip erhält eine Seriennummer, bis das Protokoll in Ordnung ist</translation>
    </message>
    <message>
        <source>%1; nothing was sent to any box</source>
        <translation>%1; an kein Gerät wurde etwas gesendet</translation>
    </message>
    <message>
        <source>Stopped before any box began; nothing was sent to any box.</source>
        <translation>Angehalten, bevor ein Gerät begann; an kein Gerät wurde etwas gesendet.</translation>
    </message>
</context>
<context>
    <name>ProductionRun</name>
    <message>
        <source>round %1: %2: %3
</source>
        <translation>Runde %1: %2: %3
</translation>
    </message>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: unbekannter Chip (&apos;%2 chips&apos; listet sie auf)</translation>
    </message>
    <message>
        <source>%1 leads to a box another port of the command already drives; nothing was sent to the box</source>
        <translation>%1 führt zu einem Gerät, das schon ein anderer Port dieses Befehls ansteuert; es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>%1 is written twice by the command (%2); nothing was sent to the box</source>
        <translation>%1 wird von dem Befehl zweimal geschrieben (%2); es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>FILE of %1</source>
        <translation>FILE von %1</translation>
    </message>
    <message>
        <source>the wire log of %1</source>
        <translation>das Leitungsprotokoll von %1</translation>
    </message>
    <message>
        <source>the simulated chip of %1</source>
        <translation>der simulierte Chip von %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted between rounds; the run ends</source>
        <translation>veltra-cli: zwischen zwei Runden unterbrochen; der Lauf endet</translation>
    </message>
    <message>
        <source>Round %1 done. Put the next chips in and press Enter; q and Enter to stop
</source>
        <translation>Runde %1 fertig. Nächste Chips einsetzen und Enter drücken; q und Enter zum Beenden
</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: Warnung: %1
</translation>
    </message>
    <message>
        <source>%1 (%2) exists, and a production run replaces no file without --overwrite; nothing was sent to the box</source>
        <translation>%1 (%2) existiert, und ein Serienlauf ersetzt ohne --overwrite keine Datei; es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>die Sicherung von %1</translation>
    </message>
    <message>
        <source>Press Enter alone for the next round, or q and Enter to stop
</source>
        <translation>Nur Enter für die nächste Runde, oder q und Enter zum Beenden
</translation>
    </message>
    <message>
        <source>the lock of --serial-state</source>
        <translation>die Sperrdatei von --serial-state</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>die Job-Datei</translation>
    </message>
    <message>
        <source>--log: %1</source>
        <translation>--log: %1</translation>
    </message>
    <message>
        <source>program: %1 of the %2</source>
        <translation>program: %1 (%2)</translation>
    </message>
    <message>
        <source>--serial-state: %1</source>
        <translation>--serial-state: %1</translation>
    </message>
    <message>
        <source>serial number %1 skipped: a run ended while its chip was under way</source>
        <translation>Seriennummer %1 übersprungen: ein Lauf endete, während ihr Chip in Arbeit war</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); serial number %3 stays noted in use</source>
        <translation>--log: %1 konnte nicht geschrieben werden (%2); Seriennummer %3 bleibt als in Gebrauch vermerkt</translation>
    </message>
    <message>
        <source>--serial-state: %1 could not be written (%2)</source>
        <translation>--serial-state: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3 (largest %4)</source>
        <translation>program: Seriennummer %1 passt nicht in %2 Bytes von %3 (höchstens %4)</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); nothing was sent to the box</source>
        <translation>--log: %1 konnte nicht geschrieben werden (%2); es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>stopped before the chip began; nothing was sent to the box</source>
        <translation>angehalten, bevor der Chip begann; es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); no serial number was given and nothing was sent to the box</source>
        <translation>%1: das Protokoll konnte nicht geschrieben werden (%2); es wurde keine Seriennummer vergeben und nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>%1: no serial number could be taken (%2); nothing was sent to the box</source>
        <translation>%1: es konnte keine Seriennummer bezogen werden (%2); es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box</source>
        <translation>program: Seriennummer %1 passt nicht in %2 Bytes von %3; es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)</source>
        <translation>Seriennummer %1 übersprungen: Der Chip an %2 hat die Daten bekommen, aber kein Verify hat ihn beurteilt (%3)</translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2)</source>
        <translation>%1: der Seriennummernzustand konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2)</source>
        <translation>%1: das Protokoll konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); the run stops</source>
        <translation>%1: das Protokoll konnte nicht geschrieben werden (%2); der Lauf wird angehalten</translation>
    </message>
    <message>
        <source>: the chip on %1 holds serial number %2, which is in no log line</source>
        <translation>: Der Chip an %1 trägt Seriennummer %2, die in keiner Protokollzeile steht</translation>
    </message>
    <message>
        <source>--record: %1</source>
        <translation>--record: %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to the box</source>
        <translation>--record: %1; es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>serial number %1 void: this station held it when a run ended while its chip was under way</source>
        <translation>Seriennummer %1 verworfen: diese Station hatte sie, als ein Lauf endete, während ihr Chip in Arbeit war</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to any box</source>
        <translation>--record: %1; es wurde an kein Gerät etwas gesendet</translation>
    </message>
    <message>
        <source>a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box</source>
        <translation>ein Ergebnis erreichte weder die Fertigungsdatenbank noch das Journal; es wurde keine Seriennummer vergeben und nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>no serial number could be taken (%1); nothing was sent to the box</source>
        <translation>es konnte keine Seriennummer bezogen werden (%1); es wurde nichts an das Gerät gesendet</translation>
    </message>
    <message>
        <source>%1: the result of the chip on %2 waits in the journal until the record can take it (&apos;%3 record sync&apos;)</source>
        <translation>%1: das Ergebnis des Chips an %2 wartet im Journal, bis die Fertigungsdatenbank es aufnehmen kann (&apos;%3 record sync&apos;)</translation>
    </message>
    <message>
        <source>%1; the run stops</source>
        <translation>%1; der Lauf wird angehalten</translation>
    </message>
    <message>
        <source>the chip on %1 holds serial number %2, whose result reached neither the record nor the journal</source>
        <translation>der Chip an %1 trägt Seriennummer %2, deren Ergebnis weder die Fertigungsdatenbank noch das Journal erreicht hat</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Vergangen %1</translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation>Verbleibend %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>step of the command: bytes done</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln bytes</source>
        <translation>
            <numerusform>%L1 von %Ln Byte</numerusform>
            <numerusform>%L1 von %Ln Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressRenderer</name>
    <message>
        <source>%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left</source>
        <translation>%1 [%2%3] %4/%5 Bytes  %6 B/s  noch %7</translation>
    </message>
    <message>
        <source>%1: %2% (%3/%4 bytes, %5 s)
</source>
        <translation>%1: %2% (%3/%4 Bytes, %5 s)
</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>report: --since takes a time such as 2026-03-01T06:00 or 2026-03-01T06:00:00Z, not &apos;%1&apos;</source>
        <translation>report: --since nimmt eine Zeit wie 2026-03-01T06:00 oder 2026-03-01T06:00:00Z, nicht &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</source>
        <translation>
            <numerusform>%n Ergebnis dieses PCs wartet in seinem Journal (&apos;veltra-cli record sync&apos; schreibt es)
</numerusform>
            <numerusform>%n Ergebnisse dieses PCs warten in seinem Journal (&apos;veltra-cli record sync&apos; schreibt sie)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n result(s) still wait in the journal</source>
        <translation>
            <numerusform>%1; %n Ergebnis wartet noch im Journal</numerusform>
            <numerusform>%1; %n Ergebnisse warten noch im Journal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) written from the journal to %1
</source>
        <translation>
            <numerusform>%n Ergebnis aus dem Journal in %1 geschrieben
</numerusform>
            <numerusform>%n Ergebnisse aus dem Journal in %1 geschrieben
</numerusform>
        </translation>
    </message>
    <message>
        <source>record repair: %1</source>
        <translation>record repair: %1</translation>
    </message>
    <message>
        <source>station %1 held no number reserved
</source>
        <translation>Station %1 hatte keine Nummer reserviert
</translation>
    </message>
    <message>
        <source>void now (station %1 held them when it stopped): %2
</source>
        <translation>jetzt verworfen (Station %1 hatte sie reserviert, als sie stoppte): %2
</translation>
    </message>
</context>
<context>
    <name>RecordOptionsDialog</name>
    <message>
        <source>Production record</source>
        <translation>Fertigungsdatenbank</translation>
    </message>
    <message>
        <source>Log single-chip operations to the production record</source>
        <translation>Einzelne Chip-Operationen in der Fertigungsdatenbank protokollieren</translation>
    </message>
    <message>
        <source>Record &amp;URL:</source>
        <translation>&amp;URL der Datenbank:</translation>
    </message>
    <message>
        <source>The password is not stored in the settings. Give it to the PostgreSQL client in the PGPASSWORD environment variable or in the file ~/.pgpass (%APPDATA%\postgresql\pgpass.conf on Windows).</source>
        <translation>Das Passwort wird nicht in den Einstellungen gespeichert. Geben Sie es dem PostgreSQL-Client in der Umgebungsvariablen PGPASSWORD oder in der Datei ~/.pgpass (unter Windows %APPDATA%\postgresql\pgpass.conf).</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station:</translation>
    </message>
    <message>
        <source>Name the record: sqlite:PATH or postgresql://user@host:port/db</source>
        <translation>Geben Sie die Datenbank an: sqlite:PATH oder postgresql://user@host:port/db</translation>
    </message>
</context>
<context>
    <name>RecordUrl</name>
    <message>
        <source>&apos;sqlite:&apos; needs the database file&apos;s path after it</source>
        <translation>&apos;sqlite:&apos; braucht danach den Pfad der Datenbankdatei</translation>
    </message>
    <message>
        <source>a record is %1, not &apos;%2&apos;</source>
        <translation>eine Fertigungsdatenbank wird als %1 angegeben, nicht als &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the record&apos;s URL is not a valid URL (%1)</source>
        <translation>die URL der Fertigungsdatenbank ist keine gültige URL (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no server (%1)</source>
        <translation>die URL der Fertigungsdatenbank nennt keinen Server (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no database (%1)</source>
        <translation>die URL der Fertigungsdatenbank nennt keine Datenbank (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL takes no &apos;?&apos; or &apos;#&apos; part (%1)</source>
        <translation>die URL der Fertigungsdatenbank darf keinen &apos;?&apos;- oder &apos;#&apos;-Teil haben (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names port 0</source>
        <translation>die URL der Fertigungsdatenbank nennt Port 0</translation>
    </message>
</context>
<context>
    <name>SerialErrors</name>
    <message>
        <source>Operation not valid, because port is opened</source>
        <translation>Vorgang ungültig, da der Port geöffnet ist</translation>
    </message>
    <message>
        <source>Timeout zero value</source>
        <translation>Zeitlimit ist null</translation>
    </message>
    <message>
        <source>Error Comm: Port Number Invalid</source>
        <translation>Fehler Comm: Portnummer ungültig</translation>
    </message>
    <message>
        <source>Property available only at runtime</source>
        <translation>Eigenschaft nur zur Laufzeit verfügbar</translation>
    </message>
    <message>
        <source>Property is read only at runtime</source>
        <translation>Eigenschaft ist zur Laufzeit schreibgeschützt</translation>
    </message>
    <message>
        <source>This Port already open by another process, use other port</source>
        <translation>Dieser Port ist schon von einem anderen Prozess geöffnet, bitte anderen Port verwenden</translation>
    </message>
    <message>
        <source>The device identifier is invalid</source>
        <translation>Die Gerätekennung ist ungültig</translation>
    </message>
    <message>
        <source>The device baud rate not supported</source>
        <translation>Die Baudrate wird vom Gerät nicht unterstützt</translation>
    </message>
    <message>
        <source>The specified byte size is invalid</source>
        <translation>Die angegebene Bytegröße ist ungültig</translation>
    </message>
    <message>
        <source>The default parameters are in error</source>
        <translation>Die Standardparameter sind fehlerhaft</translation>
    </message>
    <message>
        <source>The hardware locked by another device</source>
        <translation>Die Hardware ist von einem anderen Gerät belegt</translation>
    </message>
    <message>
        <source>The function cannot allocate the queues</source>
        <translation>Die Funktion kann die Warteschlangen nicht anlegen</translation>
    </message>
    <message>
        <source>Port Not Open</source>
        <translation>Port nicht geöffnet</translation>
    </message>
    <message>
        <source>Port Already Open</source>
        <translation>Port bereits geöffnet</translation>
    </message>
    <message>
        <source>Comm notification not enable</source>
        <translation>Comm-Benachrichtigung nicht aktiviert</translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation>Comm-Zustand konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Could not set comm event mask</source>
        <translation>Comm-Ereignismaske konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Operation valid only when port is  open</source>
        <translation>Vorgang nur bei geöffnetem Port gültig</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>Gerät belegt</translation>
    </message>
    <message>
        <source>Error reading comm port</source>
        <translation>Fehler beim Lesen des Comm-Ports</translation>
    </message>
    <message>
        <source>Internal error comm port control</source>
        <translation>Interner Fehler der Comm-Port-Steuerung</translation>
    </message>
    <message>
        <source>You have no permission to use this port. On Linux add your user to the group that owns the device (usually: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Sie haben keine Berechtigung für diesen Port. Unter Linux fügen Sie Ihren Benutzer der Gruppe hinzu, der das Gerät gehört (meist: sudo usermod -aG dialout $USER), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>Error writing comm port</source>
        <translation>Fehler beim Schreiben des Comm-Ports</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>the serial number&apos;s width must be 1 to %1 bytes, not %2</source>
        <translation>die Breite der Seriennummer muss 1 bis %1 Bytes sein, nicht %2</translation>
    </message>
    <message>
        <source>a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip&apos;s %4 bytes</source>
        <translation>eine Seriennummer von %1 Bytes bei Offset %2 (0x%3) passt nicht in die %4 Bytes des Chips</translation>
    </message>
</context>
<context>
    <name>SerialPool</name>
    <message>
        <source>the serial step must be 1 or more</source>
        <translation>die Schrittweite der Seriennummer muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>%1 does not exist; --serial-start N starts a new one</source>
        <translation>%1 existiert nicht; --serial-start N legt eine neue an</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is no serial-number state file</source>
        <translation>%1 ist keine Seriennummern-Zustandsdatei</translation>
    </message>
    <message>
        <source>%1 already exists and goes on from %2; the start number only starts a new one</source>
        <translation>%1 existiert bereits und macht bei %2 weiter; die Startnummer gilt nur für eine neue</translation>
    </message>
    <message>
        <source>%1 steps by %2, not %3</source>
        <translation>%1 zählt in Schritten von %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 is in use by another run: process %2%3 on %4 holds %5</source>
        <translation>%1 wird von einem anderen Lauf benutzt: Prozess %2%3 auf %4 hält %5</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>diesem Rechner</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2 cannot be made)</source>
        <translation>%1 kann nicht gesperrt werden (%2 kann nicht angelegt werden)</translation>
    </message>
    <message>
        <source>%1 is damaged or was edited: %2; it is not used</source>
        <translation>%1 ist beschädigt oder wurde bearbeitet: %2; die Datei wird nicht verwendet</translation>
    </message>
    <message>
        <source>the next number %1 and the step %2 would pass %3, the largest number there is</source>
        <translation>die nächste Nummer %1 und die Schrittweite %2 würden %3 überschreiten, die größte mögliche Nummer</translation>
    </message>
    <message>
        <source>%1 is twice among the numbers %2</source>
        <translation>%1 kommt bei den Nummern &apos;%2&apos; zweimal vor</translation>
    </message>
    <message>
        <source>%1 is both in use and returned</source>
        <translation>%1 ist zugleich in Gebrauch und zurückgegeben</translation>
    </message>
    <message>
        <source>%1 is %2 but not below the next number %3</source>
        <translation>%1 steht bei den Nummern &apos;%2&apos;, ist aber nicht kleiner als die nächste Nummer %3</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>die Datei ist verschwunden</translation>
    </message>
    <message>
        <source>the file was changed by another program during the run</source>
        <translation>die Datei wurde während des Laufs von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>the state file is not open</source>
        <translation>die Zustandsdatei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number there is)</source>
        <translation>die Seriennummern sind aufgebraucht (die nächste, %1, würde die größte mögliche Nummer überschreiten)</translation>
    </message>
</context>
<context>
    <name>SqlRecord</name>
    <message>
        <source>the record at %1 cannot be reached (%2)</source>
        <translation>die Fertigungsdatenbank unter %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the database gave no reason</source>
        <translation>die Datenbank hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed, so the record at %2 cannot be used</source>
        <translation>der Qt-SQL-Treiber %1 ist nicht installiert, daher kann die Fertigungsdatenbank unter %2 nicht benutzt werden</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the record at %1 could not be set up (%2)</source>
        <translation>die Fertigungsdatenbank unter %1 konnte nicht eingerichtet werden (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no schema version this program knows (&apos;%2&apos;); it is left alone</source>
        <translation>die Fertigungsdatenbank unter %1 hat keine Schemaversion, die dieses Programm kennt (&apos;%2&apos;); sie bleibt unangetastet</translation>
    </message>
    <message>
        <source>the record at %1 has schema version %2, newer than this program&apos;s %3: a newer version of the program made it, and this one leaves it alone; nothing was sent to any box</source>
        <translation>die Fertigungsdatenbank unter %1 hat Schemaversion %2, neuer als %3 dieses Programms: eine neuere Version des Programms hat sie angelegt, und diese lässt sie unangetastet; es wurde an kein Gerät etwas gesendet</translation>
    </message>
    <message>
        <source>the Qt SQL driver QSQLITE is not installed, so the journal %1 cannot be kept</source>
        <translation>der Qt-SQL-Treiber QSQLITE ist nicht installiert, daher kann das Journal %1 nicht geführt werden</translation>
    </message>
    <message>
        <source>the journal %1 cannot be used (%2)</source>
        <translation>das Journal %1 ist nicht benutzbar (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no job named %2</source>
        <translation>die Fertigungsdatenbank unter %1 enthält keinen Job namens %2</translation>
    </message>
    <message>
        <source>the journal %1 cannot be read (%2)</source>
        <translation>das Journal %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>das Journal %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>station %1 already works on the record at %2 (process %3); give each process its own --station NAME</source>
        <translation>Station %1 arbeitet schon mit der Fertigungsdatenbank unter %2 (Prozess %3); geben Sie jedem Prozess seinen eigenen --station NAME</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>image SHA-256</source>
        <translation>SHA-256 des Image</translation>
    </message>
    <message>
        <source>serial-number definition</source>
        <translation>Seriennummern-Definition</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, this run: &apos;%5&apos;); a new --job NAME starts a new job; nothing was sent to any box</source>
        <translation>die Fertigungsdatenbank unter %1 führt Job %2 mit anderen Angaben (%3: &apos;%4&apos;, dieser Lauf: &apos;%5&apos;); ein neuer --job NAME beginnt einen neuen Job; es wurde an kein Gerät etwas gesendet</translation>
    </message>
    <message>
        <source>job %1 already exists in the record and goes on from %2; the start number only starts a new job</source>
        <translation>Job %1 existiert schon in der Fertigungsdatenbank und geht ab %2 weiter; die Startnummer gilt nur für einen neuen Job</translation>
    </message>
    <message>
        <source>job %1 is not in the record at %2 yet; --serial-start N starts it</source>
        <translation>Job %1 ist noch nicht in der Fertigungsdatenbank unter %2; --serial-start N legt ihn an</translation>
    </message>
    <message>
        <source>no job is open in the record</source>
        <translation>in der Fertigungsdatenbank ist kein Job offen</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number the record holds)</source>
        <translation>die Seriennummern sind aufgebraucht (die nächste, %1, läge über der größten Zahl, die die Fertigungsdatenbank fasst)</translation>
    </message>
    <message>
        <source>the journal %1 could not take the result either (%2)</source>
        <translation>auch das Journal %1 konnte das Ergebnis nicht aufnehmen (%2)</translation>
    </message>
    <message>
        <source>station %1 is at work on this PC; its reserved numbers are its chips&apos; under way</source>
        <translation>Station %1 arbeitet gerade auf diesem PC; ihre reservierten Nummern gehören zu ihren Chips in Arbeit</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, here: &apos;%5&apos;)</source>
        <translation>die Fertigungsdatenbank unter %1 führt Job %2 mit anderen Angaben (%3: &apos;%4&apos;, hier: &apos;%5&apos;)</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>veltra: %1
Try &apos;veltra --help&apos; for more information.
</source>
        <translation>veltra: %1
&apos;veltra --help&apos; gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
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
        <translation>Aufruf: veltra [OPTION]... [FILE]
Liest, programmiert, prüft und löscht das Daten-EEPROM von Chips der
TMS370-Familie über ein VELTRA-Programmiergerät, und bearbeitet Image-Dateien
in seinem Speichereditor. Mit FILE öffnet sich der Speichereditor beim Start
mit dieser Datei.

  -h, --help         diese Hilfe zeigen und beenden
      --version      die Version zeigen und beenden
      --station JOB  die Produktionsstation mit der Auftragsdatei JOB öffnen

Qts Standardoptionen wie -platform offscreen werden ebenfalls angenommen.
Einstellungen: ~/.config/Bytewell/Bytewell.conf. Handbuch: man veltra.
</translation>
    </message>
</context>
<context>
    <name>StationJob</name>
    <message>
        <source>%1: the station programs chips; this job is a &quot;%2&quot; job</source>
        <translation>%1: die Station programmiert Chips; dieser Auftrag ist ein „%2“-Auftrag</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1: could not be written (%2)</source>
        <translation>%1: konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>Choose the chip.</source>
        <translation>Chip wählen.</translation>
    </message>
    <message>
        <source>No such chip.</source>
        <translation>Diesen Chip gibt es nicht.</translation>
    </message>
    <message>
        <source>Takes raw, ihex or srec.</source>
        <translation>Erlaubt: raw, ihex oder srec.</translation>
    </message>
    <message>
        <source>Choose the image file.</source>
        <translation>Image-Datei wählen.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Datei nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 bytes; the chip holds %2.</source>
        <translation>%1 Bytes; der Chip fasst %2.</translation>
    </message>
    <message>
        <source>Takes box, read-back or none.</source>
        <translation>Erlaubt: box, read-back oder none.</translation>
    </message>
    <message>
        <source>Not a folder.</source>
        <translation>Kein Ordner.</translation>
    </message>
    <message>
        <source>Not a file.</source>
        <translation>Keine Datei.</translation>
    </message>
    <message>
        <source>No such folder.</source>
        <translation>Ordner nicht vorhanden.</translation>
    </message>
    <message>
        <source>No number (decimal, or hexadecimal after 0x).</source>
        <translation>Keine Zahl (dezimal, oder hexadezimal nach 0x).</translation>
    </message>
    <message>
        <source>Serial numbers need the offset.</source>
        <translation>Seriennummern brauchen den Offset.</translation>
    </message>
    <message>
        <source>Serial numbers need a state file.</source>
        <translation>Seriennummern brauchen eine Zustandsdatei.</translation>
    </message>
    <message>
        <source>Takes 1 to %1 bytes.</source>
        <translation>Erlaubt: 1 bis %1 Bytes.</translation>
    </message>
    <message>
        <source>Takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex.</source>
        <translation>Erlaubt: be, le, bcd-be, bcd-le, ascii-dec oder ascii-hex.</translation>
    </message>
    <message>
        <source>The step cannot be 0.</source>
        <translation>Die Schrittweite darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>A serial number is used up only by a verified chip.</source>
        <translation>Eine Seriennummer wird nur von einem geprüften Chip verbraucht.</translation>
    </message>
    <message>
        <source>%1 does not fit (largest %2).</source>
        <translation>%1 passt nicht (höchstens %2).</translation>
    </message>
    <message>
        <source>Tick at least one box.</source>
        <translation>Mindestens ein Gerät ankreuzen.</translation>
    </message>
    <message>
        <source>Not a record: %1.</source>
        <translation>Keine Fertigungsdatenbank: %1.</translation>
    </message>
    <message>
        <source>The record and the serial state file cannot go together: the record keeps the serial numbers.</source>
        <translation>Fertigungsdatenbank und Serien-Zustandsdatei gehen nicht zusammen: die Fertigungsdatenbank führt die Seriennummern.</translation>
    </message>
    <message>
        <source>The record and the log file cannot go together: the record keeps the chips&apos; results.</source>
        <translation>Fertigungsdatenbank und Protokolldatei gehen nicht zusammen: die Fertigungsdatenbank führt die Ergebnisse der Chips.</translation>
    </message>
</context>
<context>
    <name>StationPort</name>
    <message>
        <source>no chip chosen; nothing was sent to the box</source>
        <translation>kein Chip gewählt; an das Gerät wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99; nothing was sent to the box</source>
        <translation>%1: simulierte Programmiergeräte heißen simulator:1 bis simulator:99; an das Gerät wurde nichts gesendet</translation>
    </message>
</context>
<context>
    <name>StationTile</name>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>LÄUFT</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>%1: idle</source>
        <translation>%1: bereit</translation>
    </message>
    <message>
        <source>%1: working, %2, %3%</source>
        <translation>%1: läuft, %2, %3 %</translation>
    </message>
    <message>
        <source>%1: PASS</source>
        <translation>%1: OK</translation>
    </message>
    <message>
        <source>%1: PASS, serial number %2</source>
        <translation>%1: OK, Seriennummer %2</translation>
    </message>
    <message>
        <source>%1: FAIL, %2</source>
        <translation>%1: FEHLER, %2</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Production station</source>
        <translation>Produktionsstation</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Last chips</source>
        <translation>Letzte Chips</translation>
    </message>
    <message>
        <source>Start round</source>
        <translation>Runde starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Last chips:</source>
        <translation>&amp;Letzte Chips:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>(choose the chip)</source>
        <translation>(Chip wählen)</translation>
    </message>
    <message>
        <source>&amp;Chip:</source>
        <translation>&amp;Chip:</translation>
    </message>
    <message>
        <source>&amp;Image file:</source>
        <translation>&amp;Image-Datei:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>raw (default)</source>
        <translation>raw (Standard)</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <translation>&amp;Prüfen:</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY (default)</source>
        <translation>VERIFY des Geräts (Standard)</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY</source>
        <translation>VERIFY des Geräts</translation>
    </message>
    <message>
        <source>read back and compare</source>
        <translation>zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;Backup folder:</source>
        <translation>&amp;Sicherungsordner:</translation>
    </message>
    <message>
        <source>Serial &amp;offset:</source>
        <translation>Serien-&amp;Offset:</translation>
    </message>
    <message>
        <source>Serial &amp;width:</source>
        <translation>Serien-&amp;Breite:</translation>
    </message>
    <message>
        <source>Serial e&amp;ncoding:</source>
        <translation>Serien-&amp;Kodierung:</translation>
    </message>
    <message>
        <source>be (default)</source>
        <translation>be (Standard)</translation>
    </message>
    <message>
        <source>Serial st&amp;ate file:</source>
        <translation>Serien-&amp;Zustandsdatei:</translation>
    </message>
    <message>
        <source>Serial sta&amp;rt:</source>
        <translation>Serien-St&amp;art:</translation>
    </message>
    <message>
        <source>Serial ste&amp;p:</source>
        <translation>Serien-Sch&amp;ritt:</translation>
    </message>
    <message>
        <source>Lo&amp;g file:</source>
        <translation>Protokoll&amp;datei:</translation>
    </message>
    <message>
        <source>Open &amp;job...</source>
        <translation>Auftrag öff&amp;nen...</translation>
    </message>
    <message>
        <source>&amp;Save job...</source>
        <translation>Auftrag speic&amp;hern...</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Bo&amp;xes of the round (Space ticks):</source>
        <translation>&amp;Geräte der Runde (Leertaste kreuzt an):</translation>
    </message>
    <message>
        <source>Loo&amp;k for boxes again</source>
        <translation>Geräte erneut s&amp;uchen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>No serial numbers.</source>
        <translation>Keine Seriennummern.</translation>
    </message>
    <message>
        <source>Next serial number %1 writes %2 at %3</source>
        <translation>Nächste Seriennummer %1 schreibt %2 an %3</translation>
    </message>
    <message>
        <source>Next serial number: see the reasons above.</source>
        <translation>Nächste Seriennummer: siehe die Gründe oben.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Passed: %1    Failed: %2    Yield: %3    Chips per hour: %4    Next serial number: %5</source>
        <translation>OK: %1    Fehler: %2    Ausbeute: %3    Chips pro Stunde: %4    Nächste Seriennummer: %5</translation>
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
        <translation>simulator:%1 (simuliertes Programmiergerät)</translation>
    </message>
    <message>
        <source>Production station - %1</source>
        <translation>Produktionsstation - %1</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Auftrag %1 geöffnet.</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Auftrag in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Auftrag öffnen</translation>
    </message>
    <message>
        <source>Job files (*.json)</source>
        <translation>Auftragsdateien (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>The job is not ready: %1</source>
        <translation>Der Auftrag ist nicht bereit: %1</translation>
    </message>
    <message numerus="yes">
        <source>Round running on %n box(es).</source>
        <translation>
            <numerusform>Runde läuft auf %n Gerät.</numerusform>
            <numerusform>Runde läuft auf %n Geräten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every box finishes the step it is in.</source>
        <translation>Anhalten: jedes Gerät beendet seinen laufenden Schritt.</translation>
    </message>
    <message>
        <source>Round over. Space or Enter starts the next one.</source>
        <translation>Runde beendet. Leertaste oder Eingabe startet die nächste.</translation>
    </message>
    <message>
        <source>A round is running. Stop it and close the window once every box has finished the step it is in?</source>
        <translation>Eine Runde läuft. Anhalten und das Fenster schließen, sobald jedes Gerät seinen laufenden Schritt beendet hat?</translation>
    </message>
    <message>
        <source>Recor&amp;d:</source>
        <translation>F&amp;ertigungsdatenbank:</translation>
    </message>
    <message>
        <source>sqlite:FILE or postgresql://user@host/database</source>
        <translation>sqlite:DATEI oder postgresql://benutzer@host/datenbank</translation>
    </message>
    <message>
        <source>Next serial number: from the record, once a round has opened it.</source>
        <translation>Nächste Seriennummer: aus der Fertigungsdatenbank, sobald eine Runde sie geöffnet hat.</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <source>VELTRA Programmer Update</source>
        <translation>VELTRA Programmer Update</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>WARNUNG !!!</translation>
    </message>
    <message>
        <source>To start Firmware Update</source>
        <translation>Für das Firmware-Update</translation>
    </message>
    <message>
        <source>Programmer Must be in Service mode</source>
        <translation>muss das Programmiergerät im Service-Modus sein</translation>
    </message>
    <message>
        <source>Read Manual for details.</source>
        <translation>Einzelheiten im Handbuch.</translation>
    </message>
    <message>
        <source>COM Port #</source>
        <translation>COM-Port Nr.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Programming FLASH ....</source>
        <translation>FLASH wird programmiert ....</translation>
    </message>
    <message numerus="yes">
        <source>Block %L1 of %L2, sent again %Ln times</source>
        <translation>
            <numerusform>Block %L1 von %L2, einmal erneut gesendet</numerusform>
            <numerusform>Block %L1 von %L2, %Ln-mal erneut gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Block %L1 of %L2</source>
        <translation>Block %L1 von %L2</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 is no firmware file: &quot;FlashDump[&quot; not found</source>
        <translation>%1 ist keine Firmware-Datei: &quot;FlashDump[&quot; nicht gefunden</translation>
    </message>
    <message>
        <source>%1 ends in line %2 before its firmware bytes</source>
        <translation>%1 endet in Zeile %2 vor seinen Firmware-Bytes</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, Zeile %2: die Byteanzahl ist keine Zahl</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, Zeile %2: ein Byte ist nicht 0x mit zwei Hex-Ziffern</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, less than one block of %3</source>
        <translation>%1 gibt %2 Bytes an, weniger als ein Block von %3</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes but holds only %3</source>
        <translation>%1 gibt %2 Bytes an, enthält aber nur %3</translation>
    </message>
    <message>
        <source>Port Error</source>
        <translation>Portfehler</translation>
    </message>
    <message>
        <source>Error Open Port %1</source>
        <translation>Fehler beim Öffnen von Port %1</translation>
    </message>
    <message>
        <source>Could not open File</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Wrong Programmer ID</source>
        <translation>Falsche Kennung des Programmiergeräts</translation>
    </message>
    <message>
        <source>Programmer must be in Boot mode </source>
        <translation>Das Programmiergerät muss im Boot-Modus sein </translation>
    </message>
    <message>
        <source>The programmer does not take data: CTS or DSR stays off</source>
        <translation>Das Programmiergerät nimmt keine Daten an: CTS oder DSR bleibt aus</translation>
    </message>
    <message>
        <source>The update was stopped after block %1 of %2: the box&apos;s firmware is incomplete; run the update again.</source>
        <translation>Das Update wurde nach Block %1 von %2 abgebrochen: Die Firmware des Geräts ist unvollständig; führen Sie das Update erneut aus.</translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>%1: no firmware dump (&quot;FlashDump[&quot; not found)</source>
        <translation>%1: kein Firmware-Dump (&quot;FlashDump[&quot; nicht gefunden)</translation>
    </message>
    <message>
        <source>%1: ends before its firmware bytes</source>
        <translation>%1: endet vor seinen Firmware-Bytes</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, Zeile %2: die Byteanzahl ist keine Zahl</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, Zeile %2: ein Byte ist nicht 0x mit zwei Hex-Ziffern</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes, less than one block of %3</source>
        <translation>%1: gibt %2 Bytes an, weniger als ein Block von %3</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes but holds only %3</source>
        <translation>%1: gibt %2 Bytes an, enthält aber nur %3</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1: die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent</source>
        <translation>der Dump gibt %1 Bytes an; die letzten %2 füllen keinen %3-Byte-Block und werden nicht gesendet</translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation>%1: Warnung: %2
</translation>
    </message>
    <message>
        <source>%1 bytes of firmware sent</source>
        <translation>%1 Bytes Firmware gesendet</translation>
    </message>
    <message>
        <source>%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again</source>
        <translation>%1: Update nach %2 von %3 Bytes Firmware unterbrochen; das Gerät hat eine unvollständige Firmware: Führen Sie das Update erneut aus</translation>
    </message>
    <message>
        <source>%1: update: the box must not be interrupted while a block is on the line; stopping after it
</source>
        <translation>%1: update: das Gerät darf nicht unterbrochen werden, solange ein Block auf der Leitung ist; Abbruch nach diesem Block
</translation>
    </message>
    <message numerus="yes">
        <source>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</source>
        <translation>
            <numerusform>%1: das Gerät hat den Block bei Byte %2 einmal mit falschem Echo beantwortet; Update aufgegeben</numerusform>
            <numerusform>%1: das Gerät hat den Block bei Byte %2 %n-mal mit falschem Echo beantwortet; Update aufgegeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation>Big-Endian</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Vergleichsdatei</translation>
    </message>
    <message>
        <source>The value could not be written.</source>
        <translation>Der Wert konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Data inspector</source>
        <translation>Dateninspektor</translation>
    </message>
    <message numerus="yes">
        <source>The value needs %n byte(s) from its place on, past the end of the document.</source>
        <translation>
            <numerusform>Der Wert braucht %n Byte ab seiner Stelle, über das Ende des Dokuments hinaus.</numerusform>
            <numerusform>Der Wert braucht %n Bytes ab seiner Stelle, über das Ende des Dokuments hinaus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Veltra</name>
    <message>
        <source>Error Comm: Check Port Number/Cable/Turn ON Power Supply</source>
        <translation>Fehler Comm: Portnummer/Kabel prüfen/Stromversorgung einschalten</translation>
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
        <translation>Hauptfunktionen</translation>
    </message>
    <message>
        <source>Auxilary Control</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>&amp;Port Number</source>
        <translation>&amp;Portnummer</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Baustein</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Speicher</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Üb&amp;er</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>P&amp;roduktion</translation>
    </message>
    <message>
        <source>Production station...</source>
        <translation>Produktionsstation...</translation>
    </message>
</context>
<context>
    <name>WireLogSession</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>der Ordner &quot;%1&quot; kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The log of the serial traffic &quot;%1&quot; could not be written: %2</source>
        <translation>Das Protokoll des seriellen Datenverkehrs &quot;%1&quot; konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WorkDocument</name>
    <message>
        <source>no document</source>
        <translation>kein Dokument</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is larger than the disk or the system allows</source>
        <translation>die Datei ist größer, als der Datenträger oder das System erlaubt</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About VELTRA</source>
        <translation>Über VELTRA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>&quot;Vesion&quot; (sic) is the English item&apos;s own spelling; translate it as &quot;Version&quot;.</extracomment>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Vesion</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>VELTRA EEPROM programmer</source>
        <translation>VELTRA EEPROM-Programmiergerät</translation>
    </message>
    <message>
        <source>VELTRA software v %1</source>
        <translation>VELTRA Software v %1</translation>
    </message>
    <message>
        <source>Please, select information item above!!!</source>
        <translation>Bitte oben einen Informationspunkt wählen!!!</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>No difference after this byte.</source>
        <translation>Kein Unterschied nach diesem Byte.</translation>
    </message>
    <message>
        <source>No difference before this byte.</source>
        <translation>Kein Unterschied vor diesem Byte.</translation>
    </message>
    <message>
        <source>   Differences: %1</source>
        <translation>   Unterschiede: %1</translation>
    </message>
    <message>
        <source>OFFSET DEC</source>
        <translation>OFFSET DEZ</translation>
    </message>
    <message>
        <source>OFFSET HEX</source>
        <translation>OFFSET HEX</translation>
    </message>
    <message>
        <source>All Files (*.bin)|*.bin|(*.hex)|*.hex|All files (*)|*</source>
        <translation>Alle Dateien (*.bin)|*.bin|(*.hex)|*.hex|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Füllen...</translation>
    </message>
    <message>
        <source>&amp;Go to offset...</source>
        <translation>&amp;Gehe zu Offset...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Su&amp;chen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>&amp;Mit Datei vergleichen...</translation>
    </message>
    <message>
        <source>Next &amp;difference</source>
        <translation>Nächster &amp;Unterschied</translation>
    </message>
    <message>
        <source>Previous d&amp;ifference</source>
        <translation>&amp;Vorheriger Unterschied</translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation>Suche läuft... (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Comparing... (Esc stops)</source>
        <translation>Vergleich läuft... (Esc bricht ab)</translation>
    </message>
    <message>
        <source>the work file cannot be read</source>
        <translation>die Arbeitsdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file %1 is as it was; the changes are still here in the editor.</source>
        <translation>Die Datei %1 ist unverändert; die Änderungen sind noch hier im Editor.</translation>
    </message>
    <message>
        <source>No file was made; the changes are still here in the editor.</source>
        <translation>Es wurde keine Datei angelegt; die Änderungen sind noch hier im Editor.</translation>
    </message>
    <message>
        <source>Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %</source>
        <translation>Sum-8, Sum-16, CRC-16, CRC-32: Berechnung... %1 %</translation>
    </message>
    <message>
        <source>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</source>
        <translation>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy.</source>
        <translation>Wählen Sie höchstens %1 Bytes zum Kopieren aus.</translation>
    </message>
    <message>
        <source>The clipboard holds no text in Latin-1.</source>
        <translation>Die Zwischenablage enthält keinen Text in Latin-1.</translation>
    </message>
    <message>
        <source>The clipboard holds no bytes in hex digits.</source>
        <translation>Die Zwischenablage enthält keine Bytes in Hex-Ziffern.</translation>
    </message>
    <message>
        <source>Filling... (Esc stops)</source>
        <translation>Füllen läuft... (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;range...</source>
        <translation>&amp;Bereich auswählen...</translation>
    </message>
    <message>
        <source>Select to &amp;start</source>
        <translation>Bis zum A&amp;nfang auswählen</translation>
    </message>
    <message>
        <source>Select to &amp;end</source>
        <translation>Bis zum En&amp;de auswählen</translation>
    </message>
    <message>
        <source>Copy as C arra&amp;y</source>
        <translation>Als C-Arra&amp;y kopieren</translation>
    </message>
    <message>
        <source>Copy as &amp;hex dump</source>
        <translation>Als &amp;Hex-Dump kopieren</translation>
    </message>
    <message>
        <source>&amp;Offsets in hex or decimal</source>
        <translation>&amp;Offsets hex oder dezimal</translation>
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
        <translation>binär</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Differences panel</source>
        <translation>&amp;Unterschiede-Bereich</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Zuletzt geöffnete &amp;Dateien</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy as text.</source>
        <translation>Wählen Sie höchstens %1 Bytes zum Kopieren als Text aus.</translation>
    </message>
    <message>
        <source>Select from offset, then to offset or for a length (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</source>
        <translation>Auswahl von Offset, dann bis Offset oder über eine Länge (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</translation>
    </message>
    <message>
        <source>Start and end</source>
        <translation>Anfang und Ende</translation>
    </message>
    <message>
        <source>Start and length</source>
        <translation>Anfang und Länge</translation>
    </message>
    <message>
        <source>Type a start and an %1, such as &quot;0x100 0x1FF&quot;.</source>
        <translation>Geben Sie einen Anfang und %1 ein, etwa &quot;0x100 0x1FF&quot;.</translation>
    </message>
    <message>
        <source>end</source>
        <translation>ein Ende</translation>
    </message>
    <message>
        <source>length</source>
        <translation>eine Länge</translation>
    </message>
    <message>
        <source>The start &quot;%1&quot; is not an offset inside the document.</source>
        <translation>Der Anfang &quot;%1&quot; ist kein Offset innerhalb des Dokuments.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>A length of at least one byte is needed.</source>
        <translation>Eine Länge von mindestens einem Byte ist nötig.</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>Das Ende liegt vor dem Anfang.</translation>
    </message>
    <message>
        <source>The range runs past the end of the document (offset %1).</source>
        <translation>Der Bereich reicht über das Ende des Dokuments hinaus (Offset %1).</translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation>Hex-Bytes</translation>
    </message>
    <message>
        <source>Text, match case</source>
        <translation>Text, Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Text, any case</source>
        <translation>Text, Groß-/Kleinschreibung egal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be searched for: %2.</source>
        <translation>Nach &quot;%1&quot; kann nicht gesucht werden: %2.</translation>
    </message>
    <message>
        <source>give bytes as pairs of hex digits</source>
        <translation>Bytes als Paare von Hex-Ziffern angeben</translation>
    </message>
    <message>
        <source>give a text in Latin-1</source>
        <translation>einen Text in Latin-1 angeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Give the offset in decimal (496), in hex with 0x or h (0x1F0, 1F0h), or from here with a sign (+16, -0x10).</source>
        <translation>&quot;%1&quot; ist keine Zahl. Geben Sie den Offset dezimal (496), hex mit 0x oder h (0x1F0, 1F0h) oder relativ mit Vorzeichen (+16, -0x10) an.</translation>
    </message>
    <message>
        <source>The search went on from the start of the file.</source>
        <translation>Die Suche wurde am Anfang der Datei fortgesetzt.</translation>
    </message>
    <message>
        <source>The search went on from the end of the file.</source>
        <translation>Die Suche wurde am Ende der Datei fortgesetzt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Offset (0x1F0, 1F0h, 496, +16, -0x10):</source>
        <translation>Offset (0x1F0, 1F0h, 496, +16, -0x10):</translation>
    </message>
    <message>
        <source>No document</source>
        <translation>Kein Dokument</translation>
    </message>
    <message>
        <source>Other file: %1</source>
        <translation>Andere Datei: %1</translation>
    </message>
    <message>
        <source>Other file: ended</source>
        <translation>Andere Datei: Ende</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>%1: drop every change since the last save?</source>
        <translation>%1: alle Änderungen seit dem letzten Speichern verwerfen?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since you opened it.

Overwrite it with the editor&apos;s document (Yes), or save under another name (No)?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert.

Mit dem Dokument des Editors überschreiben (Ja) oder unter anderem Namen speichern (Nein)?</translation>
    </message>
    <message>
        <source>(the file is %1 longer)</source>
        <translation>(die Datei ist %1 länger)</translation>
    </message>
    <message>
        <source>(the file is %1 shorter)</source>
        <translation>(die Datei ist %1 kürzer)</translation>
    </message>
    <message>
        <source>The file is %1 longer: it goes on after offset %2, the document&apos;s end.</source>
        <translation>Die Datei ist %1 länger: Sie geht nach Offset %2, dem Ende des Dokuments, weiter.</translation>
    </message>
    <message>
        <source>The file is %1 shorter: it ends before offset %2.</source>
        <translation>Die Datei ist %1 kürzer: Sie endet vor Offset %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in this file (%2 to %3).</source>
        <translation>&quot;%1&quot; ist kein Offset in dieser Datei (%2 bis %3).</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Offset %1</translation>
    </message>
    <message>
        <source>Selection %1 to %2 (%3)</source>
        <translation>Auswahl %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
