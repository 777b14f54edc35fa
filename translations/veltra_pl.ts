<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ArgumentParser</name>
    <message>
        <source>option &apos;--version&apos; takes no value</source>
        <translation>opcja &apos;--version&apos; nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>nieznana opcja &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>nieznana opcja &apos;-%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja &apos;%1&apos; nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; names an empty port</source>
        <translation>opcja &apos;%1&apos; podaje pustą nazwę portu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice, as &apos;%2&apos; and as &apos;%3&apos;</source>
        <translation>opcja &apos;%1&apos; podana dwa razy, jako &apos;%2&apos; i jako &apos;%3&apos;</translation>
    </message>
    <message>
        <source>update: one box at a time (one -p PORT)</source>
        <translation>update: tylko jeden programator naraz (jedno -p PORT)</translation>
    </message>
    <message>
        <source>%1: option &apos;--%2&apos; does not apply to this command</source>
        <translation>%1: opcja &apos;--%2&apos; nie dotyczy tego polecenia</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: brak %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: nieoczekiwany argument &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is an empty name</source>
        <translation>%1: %2 jest pustą nazwą</translation>
    </message>
    <message>
        <source>%1: no port given (-p PORT)</source>
        <translation>%1: nie podano portu (-p PORT)</translation>
    </message>
    <message>
        <source>%1: no chip given (-c CHIP)</source>
        <translation>%1: nie podano układu (-c CHIP)</translation>
    </message>
    <message>
        <source>read: with several ports FILE must hold {port}, which each port&apos;s name replaces</source>
        <translation>read: przy kilku portach FILE musi zawierać {port}, zastępowane nazwą każdego portu</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {port} in its name with several ports</source>
        <translation>opcja &apos;--wire-log&apos; przy kilku portach wymaga {port} w nazwie</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs {port} in its name with several ports</source>
        <translation>opcja &apos;--sim-chip&apos; przy kilku portach wymaga {port} w nazwie</translation>
    </message>
    <message>
        <source>read: with --loop FILE must hold {round}, which each round&apos;s number replaces</source>
        <translation>read: z --loop FILE musi zawierać {round}, zastępowane numerem każdej rundy</translation>
    </message>
    <message>
        <source>program: serial numbers need both --serial-at OFFSET and --serial-state FILE</source>
        <translation>program: numery seryjne wymagają zarówno --serial-at OFFSET, jak i --serial-state FILE</translation>
    </message>
    <message>
        <source>program: option &apos;--serial-state&apos; needs --serial-at OFFSET</source>
        <translation>program: opcja &apos;--serial-state&apos; wymaga --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: &apos;%1&apos; is no number (decimal, or hexadecimal after 0x)</source>
        <translation>program: &apos;%1&apos; nie jest liczbą (dziesiętnie lub szesnastkowo po 0x)</translation>
    </message>
    <message>
        <source>option &apos;--serial-width&apos; takes 1 to %1 bytes, not %2</source>
        <translation>opcja &apos;--serial-width&apos; przyjmuje od 1 do %1 bajtów, nie %2</translation>
    </message>
    <message>
        <source>option &apos;--serial-encoding&apos; takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not &apos;%1&apos;</source>
        <translation>opcja &apos;--serial-encoding&apos; przyjmuje be, le, bcd-be, bcd-le, ascii-dec lub ascii-hex, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state</source>
        <translation>program: numer seryjny zużywa tylko zweryfikowany układ; --verify=none nie może iść z --serial-state</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs &apos;-p simulator&apos;</source>
        <translation>opcja &apos;--sim-chip&apos; wymaga &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--sim-instant&apos; needs &apos;-p simulator&apos;</source>
        <translation>opcja &apos;--sim-instant&apos; wymaga &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; takes ihex, srec or raw, not &apos;%1&apos;</source>
        <translation>opcja &apos;--format&apos; przyjmuje ihex, srec lub raw, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--verify&apos; takes box, read-back or none, not &apos;%1&apos;</source>
        <translation>opcja &apos;--verify&apos; przyjmuje box, read-back lub none, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>options &apos;--no-verify&apos; and &apos;--verify=%1&apos; contradict each other</source>
        <translation>opcje &apos;--no-verify&apos; i &apos;--verify=%1&apos; wykluczają się</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>run: unexpected argument &apos;%1&apos;</source>
        <translation>run: nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>read: &apos;-&apos; writes the image to standard output, where --json would write too</source>
        <translation>read: &apos;-&apos; zapisuje obraz na standardowe wyjście, na które pisałoby też --json</translation>
    </message>
    <message>
        <source>run: missing JOB</source>
        <translation>run: brak JOB</translation>
    </message>
    <message>
        <source>run: %1</source>
        <translation>run: %1</translation>
    </message>
    <message>
        <source>run: %1: &quot;operation&quot; takes read, program, verify, clear-wpo or erase, not &apos;%2&apos;</source>
        <translation>run: %1: &quot;operation&quot; przyjmuje read, program, verify, clear-wpo lub erase, nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {round} in its name with --loop, which each round&apos;s number replaces</source>
        <translation>opcja &apos;--wire-log&apos; z --loop wymaga {round} w nazwie, zastępowanego numerem każdej rundy</translation>
    </message>
    <message>
        <source>&apos;-&apos; reads the image from standard input, which --loop needs for its prompt between rounds; give a file</source>
        <translation>&apos;-&apos; czyta obraz ze standardowego wejścia, którego --loop potrzebuje do pytania między rundami; proszę podać plik</translation>
    </message>
    <message>
        <source>port &apos;%1&apos;: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>port &apos;%1&apos;: symulowane programatory mają numery od simulator:1 do simulator:99</translation>
    </message>
    <message>
        <source>options &apos;--record&apos; and &apos;%1&apos; cannot go together: the record keeps the serial numbers and the chips&apos; results</source>
        <translation>opcji &apos;--record&apos; i &apos;%1&apos; nie można łączyć: rejestr sam prowadzi numery seryjne i wyniki układów</translation>
    </message>
    <message>
        <source>option &apos;--record&apos;: %1</source>
        <translation>opcja &apos;--record&apos;: %1</translation>
    </message>
    <message>
        <source>program: serial numbers from the record need --serial-at OFFSET</source>
        <translation>program: numery seryjne z rejestru wymagają --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record</source>
        <translation>program: numer seryjny zużywa tylko zweryfikowany układ; --verify=none nie może iść z numerami seryjnymi z rejestru</translation>
    </message>
    <message>
        <source>%1: no record given (--record URL)</source>
        <translation>%1: nie podano rejestru (--record URL)</translation>
    </message>
    <message>
        <source>record: ACTION is list, repair or sync, not &apos;%1&apos;</source>
        <translation>record: ACTION to list, repair lub sync, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; of report takes table, csv or json, not &apos;%1&apos;</source>
        <translation>opcja &apos;--format&apos; polecenia report przyjmuje table, csv lub json, nie &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Nie można utworzyć folderu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>Nie można zapisać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: there is no such file.</source>
        <translation>Nie można przywrócić &quot;%1&quot;: nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored into the %2: its name does not say that it is a backup of a %2.</source>
        <translation>Nie można przywrócić &quot;%1&quot; do układu %2: nazwa pliku nie wskazuje, że to kopia zapasowa układu %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a backup of the %2, not of the %3: it cannot be restored into this chip.</source>
        <translation>&quot;%1&quot; to kopia zapasowa układu %2, nie %3: nie można jej przywrócić do tego układu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.</source>
        <translation>&quot;%1&quot; zawiera %2 bajtów, a EEPROM układu %3 ma %4: to nie jest kopia tego układu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>The bookmarks in %1 could not be read: %2</source>
        <translation>Nie udało się odczytać zakładek z %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 przy znaku %2</translation>
    </message>
    <message>
        <source>it holds no list of bookmarks</source>
        <translation>nie zawiera listy zakładek</translation>
    </message>
    <message>
        <source>bookmark %1 is damaged</source>
        <translation>zakładka %1 jest uszkodzona</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>BookmarkPanel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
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
        <translation>Zmień nazwę...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Apply from...</source>
        <translation>Zastosuj z...</translation>
    </message>
    <message>
        <source>The image is open without them; the file is left as it is.</source>
        <translation>Obraz jest otwarty bez nich; plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The bookmarks are not saved: %1 could not be read and is left as it is.</source>
        <translation>Zakładki nie zostały zapisane: nie udało się odczytać %1, plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in %1: %2</source>
        <translation>Nie udało się zapisać zakładek w %1: %2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>matches at %1</source>
        <translation>zgodne pod %1</translation>
    </message>
    <message>
        <source>DOES NOT MATCH at %1 (%2)</source>
        <translation>NIEZGODNE pod %1 (%2)</translation>
    </message>
    <message>
        <source>DOES NOT MATCH</source>
        <translation>NIEZGODNE</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Zakładka</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Zakładka %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts at %2, past the end of this image.</source>
        <translation>&quot;%1&quot; zaczyna się pod %2, za końcem tego obrazu.</translation>
    </message>
    <message>
        <source>Rename bookmark</source>
        <translation>Zmiana nazwy zakładki</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Apply bookmarks from</source>
        <translation>Zastosuj zakładki z</translation>
    </message>
    <message>
        <source>Images and bookmark files (*)</source>
        <translation>Obrazy i pliki zakładek (*)</translation>
    </message>
    <message>
        <source>%1 has no bookmarks (no %2).</source>
        <translation>%1 nie ma zakładek (brak %2).</translation>
    </message>
    <message>
        <source>past the end (the image has %1)</source>
        <translation>za końcem (obraz ma %1)</translation>
    </message>
    <message>
        <source>Name of the bookmark over %1:</source>
        <translation>Nazwa zakładki nad %1:</translation>
    </message>
</context>
<context>
    <name>BoxTile</name>
    <message>
        <source>Serial number %1</source>
        <translation>Numer seryjny %1</translation>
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
        <translation>8 bitów bez znaku</translation>
    </message>
    <message>
        <source>8-bit signed</source>
        <translation>8 bitów ze znakiem</translation>
    </message>
    <message>
        <source>16-bit unsigned</source>
        <translation>16 bitów bez znaku</translation>
    </message>
    <message>
        <source>16-bit signed</source>
        <translation>16 bitów ze znakiem</translation>
    </message>
    <message>
        <source>32-bit unsigned</source>
        <translation>32 bity bez znaku</translation>
    </message>
    <message>
        <source>32-bit signed</source>
        <translation>32 bity ze znakiem</translation>
    </message>
    <message>
        <source>64-bit unsigned</source>
        <translation>64 bity bez znaku</translation>
    </message>
    <message>
        <source>64-bit signed</source>
        <translation>64 bity ze znakiem</translation>
    </message>
    <message>
        <source>2-byte BCD</source>
        <translation>BCD 2-bajtowe</translation>
    </message>
    <message>
        <source>4-byte BCD</source>
        <translation>BCD 4-bajtowe</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 bity, float</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>64 bity, float</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarnie</translation>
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
        <translation>(nie pierwszy bajt)</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(nieprawidłowe)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; nie jest liczbą.</translation>
    </message>
    <message>
        <source>%1 is too large for a 32-bit float.</source>
        <translation>%1 jest za duże dla 32-bitowej liczby zmiennoprzecinkowej.</translation>
    </message>
    <message>
        <source>A byte in binary is one to eight digits 0 and 1.</source>
        <translation>Bajt binarnie to od jednej do ośmiu cyfr 0 i 1.</translation>
    </message>
    <message>
        <source>Type exactly one character.</source>
        <translation>Wpisz dokładnie jeden znak.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Latin-1 character.</source>
        <translation>&quot;%1&quot; nie jest znakiem Latin-1.</translation>
    </message>
    <message>
        <source>(not BCD)</source>
        <translation>(nie BCD)</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from %2 to %3, or a hex number from 0 to %4h (written 0x%4 or %4h).</source>
        <translation>Wartość %1 to liczba dziesiętna od %2 do %3 albo szesnastkowa od 0 do %4h (zapisana jako 0x%4 lub %4h).</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from 0 to %2.</source>
        <translation>Wartość %1 to liczba dziesiętna od 0 do %2.</translation>
    </message>
</context>
<context>
    <name>ChecksumDefinition</name>
    <message>
        <source>The CRC width must be from 1 to 32 bits.</source>
        <translation>Szerokość CRC musi wynosić od 1 do 32 bitów.</translation>
    </message>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation>
            <numerusform>Wielomian, wartość początkowa i końcowy XOR muszą się zmieścić w %n bicie.</numerusform>
            <numerusform>Wielomian, wartość początkowa i końcowy XOR muszą się zmieścić w %n bitach.</numerusform>
            <numerusform>Wielomian, wartość początkowa i końcowy XOR muszą się zmieścić w %n bitach.</numerusform>
        </translation>
    </message>
    <message>
        <source>A CRC polynomial must have its lowest bit set.</source>
        <translation>Wielomian CRC musi mieć ustawiony najniższy bit.</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Reflect input</source>
        <translation>Odwróć wejście</translation>
    </message>
    <message>
        <source>Reflect output</source>
        <translation>Odwróć wynik</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>CRC with these parameters</source>
        <translation>CRC z tymi parametrami</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorytm:</translation>
    </message>
    <message>
        <source>Width (bits):</source>
        <translation>Szerokość (bity):</translation>
    </message>
    <message>
        <source>Polynomial:</source>
        <translation>Wielomian:</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>Wartość początkowa:</translation>
    </message>
    <message>
        <source>Final XOR:</source>
        <translation>Końcowy XOR:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Write result at offset...</source>
        <translation>Zapisz wynik pod offsetem...</translation>
    </message>
    <message>
        <source>Store as bookmark...</source>
        <translation>Zapisz jako zakładkę...</translation>
    </message>
    <message>
        <source>The polynomial, initial value and final XOR are hex numbers.</source>
        <translation>Wielomian, wartość początkowa i końcowy XOR są liczbami szesnastkowymi.</translation>
    </message>
    <message>
        <source>The result would lie inside the range it is computed over.</source>
        <translation>Wynik leżałby wewnątrz zakresu, z którego jest liczony.</translation>
    </message>
    <message>
        <source>The result could not be written.</source>
        <translation>Nie udało się zapisać wyniku.</translation>
    </message>
    <message>
        <source>Write result at offset</source>
        <translation>Zapisz wynik pod offsetem</translation>
    </message>
    <message>
        <source>Little-endian (least significant byte first)</source>
        <translation>Little-endian (najmłodszy bajt pierwszy)</translation>
    </message>
    <message>
        <source>Big-endian (most significant byte first)</source>
        <translation>Big-endian (najstarszy bajt pierwszy)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset inside the document.</source>
        <translation>&quot;%1&quot; nie jest offsetem wewnątrz dokumentu.</translation>
    </message>
    <message>
        <source>Checksum bookmark</source>
        <translation>Zakładka sumy kontrolnej</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1.</source>
        <translation>
            <numerusform>Wynik (%n bajt) nie mieści się pod %1.</numerusform>
            <numerusform>Wynik (%n bajty) nie mieści się pod %1.</numerusform>
            <numerusform>Wynik (%n bajtów) nie mieści się pod %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation>
            <numerusform>Offset wyniku (%n bajt; hex jako 1F0h lub 0x1F0 albo dziesiętnie):</numerusform>
            <numerusform>Offset wyniku (%n bajty; hex jako 1F0h lub 0x1F0 albo dziesiętnie):</numerusform>
            <numerusform>Offset wyniku (%n bajtów; hex jako 1F0h lub 0x1F0 albo dziesiętnie):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumRange</name>
    <message>
        <source>the selection: %1</source>
        <translation>zaznaczenie: %1</translation>
    </message>
    <message>
        <source>the whole document: %1</source>
        <translation>cały dokument: %1</translation>
    </message>
    <message>
        <source>The result is written outside the bytes it is computed over, and they fill the whole document. Select the bytes the checksum covers first, then write the result.</source>
        <translation>Wynik jest zapisywany poza bajtami, z których jest liczony, a te wypełniają cały dokument. Najpierw należy zaznaczyć bajty objęte sumą kontrolną, potem zapisać wynik.</translation>
    </message>
</context>
<context>
    <name>ChecksumRun</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: to jest folder</translation>
    </message>
    <message>
        <source>checksum: no algorithm given (--algo NAME)</source>
        <translation>checksum: nie podano algorytmu (--algo NAME)</translation>
    </message>
    <message>
        <source>checksum: unknown algorithm &apos;%1&apos; (one of %2)</source>
        <translation>checksum: nieznany algorytm &apos;%1&apos; (jeden z: %2)</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc</source>
        <translation>checksum: --width, --poly, --init, --refin, --refout i --xorout idą tylko z --algo=crc</translation>
    </message>
    <message>
        <source>checksum: --algo=crc needs --width and --poly</source>
        <translation>checksum: --algo=crc wymaga --width i --poly</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits</source>
        <translation>checksum: --width, --poly, --init i --xorout przyjmują liczby (dziesiętnie lub hex 0x) do 32 bitów</translation>
    </message>
    <message>
        <source>checksum: %1</source>
        <translation>checksum: %1</translation>
    </message>
    <message>
        <source>checksum: --range takes START:END, not &apos;%1&apos;</source>
        <translation>checksum: --range przyjmuje START:END, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: the range %1:%2 is not inside the image of %3 bytes</source>
        <translation>checksum: zakres %1:%2 nie leży wewnątrz obrazu o %3 bajtach</translation>
    </message>
    <message>
        <source>checksum: --order, --output and --in-place go with --write-at</source>
        <translation>checksum: --order, --output i --in-place idą tylko z --write-at</translation>
    </message>
    <message>
        <source>checksum: --write-at takes an offset, not &apos;%1&apos;</source>
        <translation>checksum: --write-at przyjmuje offset, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: --write-at needs --order=le or --order=be</source>
        <translation>checksum: --write-at wymaga --order=le lub --order=be</translation>
    </message>
    <message>
        <source>checksum: the %1-byte result at %2 does not fit in the image of %3 bytes</source>
        <translation>checksum: %1-bajtowy wynik pod %2 nie mieści się w obrazie o %3 bajtach</translation>
    </message>
    <message>
        <source>checksum: the result at %1 would lie inside the range it is computed over</source>
        <translation>checksum: wynik pod %1 leżałby wewnątrz zakresu, z którego jest liczony</translation>
    </message>
    <message>
        <source>checksum: --write-at needs either --output=FILE or --in-place</source>
        <translation>checksum: --write-at wymaga --output=FILE albo --in-place</translation>
    </message>
    <message>
        <source>checksum: %1 (use --in-place to write over FILE)</source>
        <translation>checksum: %1 (użyj --in-place, aby nadpisać FILE)</translation>
    </message>
    <message>
        <source>checksum: %1: not a plain file</source>
        <translation>checksum: %1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1 over %2:%3: %4
</source>
        <translation>%1 z %2:%3: %4
</translation>
    </message>
    <message>
        <source>written at %1 (%2) to %3
</source>
        <translation>zapisano pod %1 (%2) do %3
</translation>
    </message>
    <message>
        <source>checksum: &apos;-o -&apos; writes the image to standard output, where --json would write too</source>
        <translation>checksum: &apos;-o -&apos; zapisuje obraz na standardowe wyjście, na które pisałoby też --json</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message>
        <source>the chip reads erased where the file has data</source>
        <translation>układ odczytuje się jako skasowany tam, gdzie plik ma dane</translation>
    </message>
    <message>
        <source>wrong chip or adapter?</source>
        <translation>zły układ lub adapter?</translation>
    </message>
    <message>
        <source>The chip matches the file: all %1 bytes are the same.</source>
        <translation>Układ zgadza się z plikiem: wszystkie %1 bajtów są takie same.</translation>
    </message>
    <message>
        <source>Diagnosis: %1</source>
        <translation>Diagnoza: %1</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... i jeszcze %1.</translation>
    </message>
    <message numerus="yes">
        <source>programming stopped after %n bytes</source>
        <translation>
            <numerusform>programowanie przerwane po %n bajcie</numerusform>
            <numerusform>programowanie przerwane po %n bajtach</numerusform>
            <numerusform>programowanie przerwane po %n bajtach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The chip and the file differ in %n of %1 bytes.</source>
        <translation>
            <numerusform>Układ i plik różnią się w %n z %1 bajtów.</numerusform>
            <numerusform>Układ i plik różnią się w %n z %1 bajtów.</numerusform>
            <numerusform>Układ i plik różnią się w %n z %1 bajtów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</source>
        <translation>
            <numerusform>Plik podaje %1 z %2 pozycji układu; pozostałej jednej nie porównano.</numerusform>
            <numerusform>Plik podaje %1 z %2 pozycji układu; pozostałych %n nie porównano.</numerusform>
            <numerusform>Plik podaje %1 z %2 pozycji układu; pozostałych %n nie porównano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</source>
        <translation>
            <numerusform>Plik zawiera %1 bajtów; ostatni bajt leży poza układem i nie został porównany.</numerusform>
            <numerusform>Plik zawiera %1 bajtów; ostatnie %n leżą poza układem i nie zostały porównane.</numerusform>
            <numerusform>Plik zawiera %1 bajtów; ostatnich %n leży poza układem i nie zostało porównanych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipFiles</name>
    <message>
        <source>the --backup file</source>
        <translation>plik --backup</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>nie można czytać ze standardowego wejścia</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: to jest folder</translation>
    </message>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1: to nie jest folder</translation>
    </message>
    <message>
        <source>%1: no such folder, nor the folder it would be made in</source>
        <translation>%1: nie ma takiego folderu ani folderu, w którym miałby powstać</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: brak prawa zapisu w folderze</translation>
    </message>
    <message>
        <source> (standard input)</source>
        <translation> (standardowe wejście)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>standardowe wyjście błędów</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>a private copy of %1 cannot be made: %2</source>
        <translation>nie można utworzyć prywatnej kopii %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes are neither a raw image of the %3&apos;s %4 bytes nor a simulated chip&apos;s own file (%5 to %6 bytes)</source>
        <translation>%1: %2 bajtów to ani surowy obraz %4 bajtów układu %3, ani własny plik symulowanego układu (od %5 do %6 bajtów)</translation>
    </message>
    <message>
        <source>%1: longer than any text image of the %2 (more than %3 bytes)</source>
        <translation>%1: dłuższy niż jakikolwiek obraz tekstowy układu %2 (ponad %3 bajtów)</translation>
    </message>
    <message>
        <source>%1: larger than the largest image this program holds (%2 bytes)</source>
        <translation>%1: większy niż największy obraz, jaki mieści ten program (%2 bajtów)</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>plik zadania</translation>
    </message>
</context>
<context>
    <name>ChipJob</name>
    <message>
        <source>READ (backup before %1)</source>
        <translation>READ (kopia zapasowa przed %1)</translation>
    </message>
    <message>
        <source>VERIFY (reading the chip back)</source>
        <translation>VERIFY (ponowny odczyt układu)</translation>
    </message>
    <message>
        <source>VERIFY AGAINST FILE</source>
        <translation>VERIFY Z PLIKIEM</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a chip image (%2 bytes).</source>
        <translation>Plik &quot;%1&quot; jest za duży na obraz układu (%2 bajtów).</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>%1 could not be opened for appending (%2)</source>
        <translation>Nie udało się otworzyć %1 do dopisywania (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>Nie udało się zapisać %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ChipOperations</name>
    <message>
        <source>ERROR. RESTART PROGRAM</source>
        <translation>BŁĄD. URUCHOM PROGRAM PONOWNIE</translation>
    </message>
    <message>
        <source>PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written would hold neither the old image nor the new one.</source>
        <translation>PROGRAM nie może zostać przerwany: programator zapisuje układ, a układ zapisany w połowie nie miałby ani starego, ani nowego obrazu.</translation>
    </message>
    <message>
        <source>CLEAR WPO cannot be stopped: the box carries the command out by itself.</source>
        <translation>CLEAR WPO nie może zostać przerwane: programator wykonuje polecenie samodzielnie.</translation>
    </message>
    <message>
        <source>BULK ERASE cannot be stopped: the box erases the EEPROM by itself.</source>
        <translation>BULK ERASE nie może zostać przerwane: programator sam kasuje EEPROM.</translation>
    </message>
    <message>
        <source>*.bin files (*.bin)</source>
        <translation>Pliki *.bin (*.bin)</translation>
    </message>
    <message>
        <source>*.hex files (*.hex)</source>
        <translation>Pliki *.hex (*.hex)</translation>
    </message>
    <message>
        <source>

The box reported the first difference at pass %1: offset %2.</source>
        <extracomment>%1 is the pass number, %2 the offset</extracomment>
        <translation>

Programator zgłosił pierwszą różnicę w przebiegu %1: offset %2.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup read of the chip failed.</source>
        <extracomment>%1 is the operation (PROGRAM, BULK ERASE)</extracomment>
        <translation>Operacja %1 nie została rozpoczęta: odczyt kopii zapasowej układu nie powiódł się.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup could not be saved.

%2</source>
        <translation>Operacja %1 nie została rozpoczęta: nie udało się zapisać kopii zapasowej.

%2</translation>
    </message>
    <message>
        <source>The chip could not be read back after PROGRAM.</source>
        <translation>Nie udało się odczytać układu po PROGRAM.</translation>
    </message>
    <message>
        <source>Verify after PROGRAM: the chip holds the programmed image (%1 bytes).</source>
        <translation>Weryfikacja po PROGRAM: układ zawiera zaprogramowany obraz (%1 bajtów).</translation>
    </message>
    <message>
        <source>Verify after PROGRAM found differences.

%1</source>
        <translation>Weryfikacja po PROGRAM wykazała różnice.

%1</translation>
    </message>
    <message>
        <source>The chip could not be read for the comparison.</source>
        <translation>Nie udało się odczytać układu do porównania.</translation>
    </message>
    <message>
        <source>

Open the chip&apos;s image in the memory editor?</source>
        <translation>

Otworzyć obraz układu w edytorze pamięci?</translation>
    </message>
    <message>
        <source>The chip&apos;s image could not be saved for the editor.

%1</source>
        <translation>Nie udało się zapisać obrazu układu dla edytora.

%1</translation>
    </message>
    <message>
        <source>Verify against file</source>
        <translation>Weryfikacja z plikiem</translation>
    </message>
    <message>
        <source>There is no backup of the %1 in
%2</source>
        <translation>Brak kopii zapasowej układu %1 w
%2</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Backups of the %1, newest first. The one you choose is programmed into the chip.</source>
        <translation>Kopie zapasowe układu %1, od najnowszej. Wybrana zostanie zaprogramowana do układu.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>all FFh (an erased chip)</source>
        <translation>same FFh (układ skasowany)</translation>
    </message>
    <message>
        <source>data</source>
        <translation>dane</translation>
    </message>
    <message>
        <source>

Nothing was sent to the box.</source>
        <translation>

Nic nie zostało wysłane do programatora.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The chip was programmed, but the verify after PROGRAM was stopped before it had finished, so the chip was not checked.</source>
        <translation>Układ został zaprogramowany, ale weryfikację po PROGRAM zatrzymano przed końcem, więc układ nie został sprawdzony.</translation>
    </message>
    <message>
        <source>data, CRC-32 %1</source>
        <translation>dane, CRC-32 %1</translation>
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
        <translation>przywracanie</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznana</translation>
    </message>
    <message>
        <source>Taken before</source>
        <translation>Przed operacją</translation>
    </message>
    <message>
        <source>The %1 was restored from the backup &quot;%2&quot;.</source>
        <translation>Układ %1 przywrócono z kopii zapasowej &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Wykonana %1</translation>
    </message>
    <message>
        <source>Taken %1 before %2</source>
        <translation>Wykonana %1 (przed: %2)</translation>
    </message>
    <message>
        <source>

What the chip held before is kept as &quot;%1&quot;.</source>
        <translation>

To, co układ zawierał wcześniej, zachowano jako &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 was not logged: the production record&apos;s URL in the Options cannot be used (%2).</source>
        <translation>%1 nie zostało zapisane: adres URL rejestru produkcji w Opcjach jest nieprawidłowy (%2).</translation>
    </message>
    <message>
        <source>The result of %1 waits in the journal until the production record can be reached (it goes there with the next operation, or with &quot;veltra-cli record sync&quot;):

%2</source>
        <translation>Wynik %1 czeka w dzienniku, aż rejestr produkcji będzie osiągalny (trafi tam z następną operacją lub przez &quot;veltra-cli record sync&quot;):

%2</translation>
    </message>
    <message>
        <source>The result of %1 reached neither the production record nor the journal:

%2</source>
        <translation>Wynik %1 nie trafił ani do rejestru produkcji, ani do dziennika:

%2</translation>
    </message>
</context>
<context>
    <name>ChipRun</name>
    <message>
        <source>no such serial port</source>
        <translation>nie ma takiego portu szeregowego</translation>
    </message>
    <message>
        <source>the port is held by another program</source>
        <translation>port jest zajęty przez inny program</translation>
    </message>
    <message>
        <source>no permission to open the port (is the user in the dialout group?)</source>
        <translation>brak uprawnień do otwarcia portu (czy użytkownik jest w grupie dialout?)</translation>
    </message>
    <message>
        <source>the port failed while reading (unplugged or hung up?)</source>
        <translation>błąd portu podczas odczytu (odłączony lub zawieszony?)</translation>
    </message>
    <message>
        <source>the port failed while writing (unplugged or hung up?)</source>
        <translation>błąd portu podczas zapisu (odłączony lub zawieszony?)</translation>
    </message>
    <message>
        <source>the port does not take the line settings 9600,N,8,1</source>
        <translation>port nie przyjmuje ustawień linii 9600,N,8,1</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>sygnał %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; stopping where the box allows it</source>
        <translation>veltra-cli: przerwano; zatrzymanie w miejscu, na które pozwala programator</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops</source>
        <translation>veltra-cli: przerwano; programatora nie wolno przerywać podczas operacji %1, która najpierw się zakończy, potem veltra-cli się zatrzyma</translation>
    </message>
    <message>
        <source>%1: the wire log could not be written to its end (%2)</source>
        <translation>%1: nie udało się zapisać logu transmisji do końca (%2)</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: ostrzeżenie: %1
</translation>
    </message>
    <message>
        <source>interrupted by %1: %2</source>
        <translation>przerwane przez %1: %2</translation>
    </message>
    <message>
        <source>veltra-cli: %1: %2
</source>
        <translation>veltra-cli: %1: %2
</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the %3 holds %4</source>
        <translation>%1 ma %2 bajtów, a układ %3 mieści %4</translation>
    </message>
    <message>
        <source>; program it all the same?</source>
        <translation>; mimo to programować?</translation>
    </message>
    <message>
        <source> (--yes programs it all the same)</source>
        <translation> (--yes programuje mimo to)</translation>
    </message>
    <message>
        <source>stopped before the box was asked</source>
        <translation>zatrzymano, zanim programator otrzymał polecenie</translation>
    </message>
    <message>
        <source>backup: only %1 of the %2 bytes came from the box.</source>
        <translation>backup: tylko %1 z %2 bajtów przyszło z programatora.</translation>
    </message>
    <message>
        <source> The backup was not kept and the %1 did not start.</source>
        <translation> Kopia zapasowa nie została zachowana, a operacja %1 nie została rozpoczęta.</translation>
    </message>
    <message>
        <source>backup: %1; the %2 did not start</source>
        <translation>backup: %1; operacja %2 nie została rozpoczęta</translation>
    </message>
    <message>
        <source> The file &quot;%1&quot; was not written.</source>
        <translation> Plik &quot;%1&quot; nie został zapisany.</translation>
    </message>
    <message>
        <source>read: the %1 was read, but %2</source>
        <translation>read: układ %1 został odczytany, ale %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>read %1 bytes of the %2 into %3</source>
        <translation>odczytano %1 bajtów z układu %2 do %3</translation>
    </message>
    <message>
        <source>program: the chip&apos;s own copy of the image could not be written (%1)</source>
        <translation>program: nie udało się zapisać własnej kopii obrazu układu (%1)</translation>
    </message>
    <message>
        <source>programmed %1 bytes of %2 into the %3</source>
        <translation>zaprogramowano %1 bajtów z %2 do układu %3</translation>
    </message>
    <message>
        <source>; the verify was not run</source>
        <translation>; weryfikacja nie została wykonana</translation>
    </message>
    <message>
        <source>verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)</source>
        <translation>verify: Błąd weryfikacji: układ %1 różni się od ostatnio zaprogramowanego obrazu, pierwsza różnica pod offsetem %2 (0x%3)</translation>
    </message>
    <message>
        <source>Verify OK: the %1 matches the image last programmed</source>
        <translation>Weryfikacja OK: układ %1 zgadza się z ostatnio zaprogramowanym obrazem</translation>
    </message>
    <message>
        <source>; Verify OK</source>
        <translation>; weryfikacja OK</translation>
    </message>
    <message>
        <source>verify: %1</source>
        <translation>verify: %1</translation>
    </message>
    <message>
        <source>verify: the chip could not be read back whole</source>
        <translation>verify: nie udało się odczytać całego układu</translation>
    </message>
    <message>
        <source>; Verify OK (read back and compared)</source>
        <translation>; weryfikacja OK (odczytano i porównano)</translation>
    </message>
    <message>
        <source>verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)</source>
        <translation>verify: odczytany układ %1 różni się od wysłanego obrazu w %2 z %3 pozycji, pierwsza różnica pod offsetem %4 (0x%5)</translation>
    </message>
    <message>
        <source>verify: the chip could not be read whole</source>
        <translation>verify: nie udało się odczytać całego układu</translation>
    </message>
    <message>
        <source> (%1 of the chip&apos;s %2 positions are not in the file and were not compared)</source>
        <translation> (%1 z %2 pozycji układu nie ma w pliku i nie zostały porównane)</translation>
    </message>
    <message>
        <source>the %1 matches %2</source>
        <translation>układ %1 zgadza się z %2</translation>
    </message>
    <message>
        <source>verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)</source>
        <translation>verify: układ %1 różni się od %2 w %3 z %4 pozycji, pierwsza różnica pod offsetem %5 (0x%6)</translation>
    </message>
    <message>
        <source>the box cleared the WPO register of the %1</source>
        <translation>programator wyzerował rejestr WPO układu %1</translation>
    </message>
    <message>
        <source>the box erased the %1</source>
        <translation>programator skasował układ %1</translation>
    </message>
    <message>
        <source>the box clears the WPO register of the %1</source>
        <translation>programator zeruje rejestr WPO układu %1</translation>
    </message>
    <message>
        <source>the box erases the %1</source>
        <translation>programator kasuje układ %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>więcej niż %1</translation>
    </message>
    <message>
        <source>; the verify was stopped before it had finished, so the chip was not checked</source>
        <translation>; weryfikację zatrzymano przed końcem, więc układ nie został sprawdzony</translation>
    </message>
</context>
<context>
    <name>ChunkCopy</name>
    <message>
        <source>The file ended before the copy was complete</source>
        <translation>Plik skończył się przed ukończeniem kopiowania</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: nieznany układ (&apos;%2 chips&apos; podaje listę)</translation>
    </message>
    <message>
        <source>update: the simulated programmer has no boot loader; give a serial port</source>
        <translation>update: symulowany programator nie ma bootloadera; podaj port szeregowy</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2)
</source>
        <translation>%1: nie udało się pisać na standardowe wyjście (%2)
</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)
</source>
        <translation>%1: nie udało się pisać na standardowe wyjście (%2); sama operacja %3 zakończyła się: %4 (%5)
</translation>
    </message>
    <message>
        <source>diagnosis: %1
</source>
        <translation>diagnoza: %1
</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1: %2 (zobacz &apos;%1 --help&apos;)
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
        <translation>Użycie: veltra-cli chips [--json]
Wypisuje osiem układów obsługiwanych przez programator, w kolejności menu
Układ: nazwa pozycji, układ, kod rodziny, rozmiar EEPROM w bajtach i adapter
podstawki. Każdą z nazw można podać w -c.

  --json   wypisz listę jako tablicę JSON na stdout
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings&apos; [Ports]
section maps them, &apos;simulator&apos; naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
</source>
        <translation>Użycie: veltra-cli ports [--json]
Wypisuje znalezione porty szeregowe (urządzenie, opis, numer seryjny) oraz
urządzenia, na które wskazują pozycje portów Comm1..Comm8; przypisuje je
sekcja [Ports] ustawień, a &apos;simulator&apos; oznacza symulowany programator.

  --json   wypisz obie listy jako jeden obiekt JSON na stdout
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
        <translation>Użycie: veltra-cli -p PORT -c CHIP read [OPCJA]... FILE
Odczytuje EEPROM układu (256 lub 512 bajtów) do FILE (&apos;-&apos;: standardowe
wyjście). Plik jest zapisywany tylko, gdy przyszedł cały obraz albo gdy
niepełny zostanie zaakceptowany (--keep-incomplete lub &quot;tak&quot; w terminalu);
jest zastępowany w jednym kroku, więc nieudany odczyt zostawia wcześniejszy
FILE bez zmian. Zastępowany jest tylko zwykły plik lub nowa nazwa, nigdy
urządzenie, fifo ani folder; nowy plik ma prawa 0600. Odczyt 512 bajtów trwa
około 39 sekund.

      --keep-incomplete
                       zachowaj niepełny obraz
  -q, --quiet          nie pokazuj postępu
      --json           wypisz wynik jako JSON
      --wire-log=FILE  zapisuj każdy bajt z linii do FILE
      --format=FORMAT  format pliku: raw (domyślny), ihex lub srec

Kod wyjścia: 0 odczytano, 1 programator nic nie przysłał lub za mało, 2 nie
można zapisać FILE, 3 błąd portu szeregowego, 4 przerwano.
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
        <translation>Użycie: veltra-cli -p PORT -c CHIP program [OPCJA]... FILE
Programuje FILE do EEPROM układu, a potem go sprawdza: domyślnie własną
weryfikacją programatora albo odczytem układu i porównaniem z wysłanym
obrazem. Programator nie potwierdza bajtów: program czeka stały czas
programowania (11,7 s dla 256 bajtów, 23,4 s dla 512). Przy pliku o innym
rozmiarze niż EEPROM układu najpierw pada pytanie: wysyłane są jego pierwsze
bajty, a bajty za końcem krótszego pliku idą jako FFh. FILE jest czytany w
całości, zanim cokolwiek zostanie wysłane (&apos;-&apos;: standardowe wejście). Kopia
zapasowa musi objąć cały układ, inaczej nic nie zostanie zaprogramowane.

  -y, --yes, --accept-size-mismatch
                       programuj plik o złym rozmiarze bez pytania
      --verify=HOW     box (domyślnie): weryfikacja programatora; read-back:
                       odczyt układu i porównanie z wysłanym obrazem (39 s
                       dla 512 bajtów); none: bez sprawdzania
      --no-verify      to samo co --verify=none
      --backup=DIR     najpierw odczytaj układ do
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
  -q, --quiet          nie pokazuj postępu
      --json           wypisz wynik jako JSON
      --wire-log=FILE  zapisuj każdy bajt z linii do FILE
      --format=FORMAT  format pliku: raw (domyślny), ihex lub srec

Kod wyjścia: 0 zaprogramowano (i zweryfikowano), 1 weryfikacja wykazała
różnicę lub odczyt kopii zapasowej był niepełny, 2 nie można odczytać FILE lub
odrzucono rozmiar, 3 błąd portu szeregowego, 4 przerwano (po programowaniu,
bez weryfikacji).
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
        <translation>Użycie: veltra-cli -p PORT -c CHIP verify [OPCJA]...
        veltra-cli -p PORT -c CHIP verify --against=FILE [OPCJA]...
Bez --against programator porównuje układ z ostatnio zaprogramowanym obrazem
i zgłasza pierwszą różnicę; pokazany offset to numer przebiegu, w którym
programator ją zgłosił, minus jeden.
Z --against układ jest odczytywany i porównywany z FILE: każdy różniący się
offset jest wypisany z bajtem układu i pliku, a po nich diagnoza, jeśli układ
różnic na nią wskazuje (skasowany układ, zły układ lub adapter, programowanie
przerwane przedwcześnie).

      --against=FILE   porównaj układ z FILE
  -q, --quiet          nie pokazuj postępu
      --json           wypisz wynik wraz z różnicami jako JSON
      --wire-log=FILE  zapisuj każdy bajt z linii do FILE
      --format=FORMAT  format FILE: raw (domyślny), ihex lub srec

Kod wyjścia: 0 układ zgodny, 1 różni się lub programator nie odpowiedział, 2
nie można odczytać FILE, 3 błąd portu szeregowego, 4 przerwano. Układów TMS374
nie można weryfikować.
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
        <translation>Użycie: veltra-cli -p PORT -c CHIP clear-wpo [OPCJA]...
Programator ustawia rejestr WPO (write-protect override) układu na 00h.
Programator nie odpowiada; polecenie kończy się po 500 ms programatora.

  -q, --quiet          nie pokazuj postępu
      --json           wypisz wynik jako JSON
      --wire-log=FILE  zapisuj każdy bajt z linii do FILE

Kod wyjścia: 0 wysłano, 2 problem z użyciem, 3 błąd portu szeregowego,
4 przerwano (po poleceniu). Układy TMS374 nie mają tego polecenia.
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
        <translation>Użycie: veltra-cli -p PORT -c CHIP erase [OPCJA]...
Programator kasuje całą pamięć EEPROM układu: każdy bajt staje się FFh.
Programator nie odpowiada; polecenie kończy się po 500 ms programatora.

      --backup=DIR     najpierw odczytaj układ do
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin; niepełna kopia
                       zapasowa oznacza brak kasowania
  -q, --quiet          nie pokazuj postępu
      --json           wypisz wynik jako JSON
      --wire-log=FILE  zapisuj każdy bajt z linii do FILE

Kod wyjścia: 0 wysłano, 1 odczyt kopii zapasowej był niepełny, 2 problem z
użyciem lub folderem kopii, 3 błąd portu szeregowego, 4 przerwano (po
kasowaniu). Układów TMS374 nie można kasować.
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
        <translation>Użycie: veltra-cli -p PORT update [OPCJA]... FIRMWARE
Wysyła zrzut firmware&apos;u FIRMWARE (plik tekstowy z &quot;FlashDump[&quot; i bajtami 0x)
do bootloadera programatora: programator jest restartowany przez DTR, musi
odpowiedzieć jako VELTRA Programmer w trybie boot i przyjmuje obraz blokami po
130 bajtów, każdy potwierdzony echem. Najpierw przełącz programator w tryb
serwisowy. Blok, którego echo pozostaje błędne, jest wysyłany ponownie,
najwyżej 10 razy. Idą tylko całe bloki: bajty ostatniego, niepełnego bloku
nie są wysyłane, z ostrzeżeniem. INT, TERM lub HUP pozwalają dokończyć blok
na linii, potem aktualizacja się zatrzymuje, a programator zostaje z
niepełnym firmware&apos;em: uruchom aktualizację ponownie.

  -q, --quiet          nie pokazuj postępu
      --json           wypisz wynik jako JSON

Kod wyjścia: 0 wysłano, 1 zły programator, nie w trybie boot lub echo
pozostało błędne, 2 nie można odczytać FIRMWARE lub to nie zrzut firmware&apos;u,
3 błąd portu szeregowego, 4 przerwano sygnałem.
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
        <translation>Użycie: veltra-cli [OPCJA]... POLECENIE [ARGUMENT]
Obsługa programatora EEPROM VELTRA dla mikrokontrolerów TMS370 z wiersza
poleceń: odczyt, programowanie, weryfikacja, zerowanie rejestru WPO, kasowanie
całej pamięci i aktualizacja firmware&apos;u programatora.

Polecenia:
  chips                      lista układów: nazwa pozycji, układ, kod rodziny,
                             rozmiar EEPROM i adapter podstawki
  ports                      lista znalezionych portów szeregowych i urządzeń,
                             na które wskazują pozycje portów Comm1..Comm8
  read FILE                  odczytaj EEPROM układu do pliku FILE
  program FILE               zaprogramuj FILE do układu, potem zleć
                             programatorowi weryfikację
  verify                     programator porównuje układ z ostatnio
                             zaprogramowanym obrazem
  verify --against FILE      odczytaj układ i porównaj go z FILE
  clear-wpo                  programator ustawia rejestr WPO układu na 00h
  erase                      programator kasuje całą pamięć EEPROM na FFh
  update FIRMWARE            wyślij zrzut firmware&apos;u do bootloadera
                             programatora
  run JOB                    wykonaj polecenie opisane w pliku zadania
  checksum FILE              suma lub CRC z FILE albo jego zakresu, na życzenie
                             zapisana w kopii pliku
  help [COMMAND]             pokaż ten tekst albo stronę polecenia COMMAND

Opcje:
  -p, --port=PORT            port szeregowy programatora: ścieżka urządzenia,
                             np. /dev/ttyUSB0 lub /dev/serial/by-id/..., COM3
                             w Windows, Comm1..Comm8 wg ustawień, albo
                             &apos;simulator&apos; dla symulowanego programatora
  -c, --chip=CHIP            układ w adapterze: jego pozycja w menu Układ
                             (TMS370CX56A) albo własna nazwa (TMS370C756A),
                             wielkość liter dowolna; &apos;veltra-cli chips&apos; podaje
                             listę
  -q, --quiet                nie pokazuj postępu
  -y, --yes, --accept-size-mismatch
                             programuj plik o innym rozmiarze niż EEPROM
                             układu bez pytania
      --keep-incomplete      read: zachowaj niepełny obraz (nigdy kopii
                             zapasowej)
      --json                 wypisz wynik jako jeden obiekt JSON na stdout
      --wire-log=FILE        zapisz do FILE każdy wysłany i odebrany bajt z
                             czasem w milisekundach, jako linie JSON
      --backup=DIR           przed program lub erase odczytaj układ do
                             DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
      --no-verify            programuj bez późniejszej weryfikacji programatora
      --against=FILE         verify: porównaj układ z FILE
      --format=FORMAT        format pliku obrazu: raw (domyślny, bez względu na
                             rozszerzenie pliku), ihex (Intel HEX) lub srec
                             (Motorola S-record)
      --sim-chip=FILE        z -p simulator: trzymaj symulowany układ w FILE
                             (surowy obraz o rozmiarze układu zostaje surowy)
      --sim-instant          z -p simulator: pomiń oczekiwania protokołu, do
                             pokazów i testów
      --ports=PORT,PORT...   kilka programatorów naraz (jak powtórzone -p);
                             &apos;simulator:1&apos;... to numerowane symulatory
      --log=FILE             dopisuj linię na każdy układ (linie JSON albo CSV
                             dla nazwy kończącej się na .csv)
      --loop                 runda po rundzie, z czekaniem na Enter pomiędzy
      --overwrite            pozwól przebiegowi produkcyjnemu zastępować
                             istniejące pliki
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program: numer seryjny w każdym układzie (zob.
                             &apos;veltra-cli help run&apos;)
  -h, --help                 pokaż tę pomoc albo pomoc podanego COMMAND
      --version              pokaż wersję i zakończ

Bez tych flag pytania są zadawane w terminalu; bez terminala odpowiedź brzmi
&quot;nie&quot;. Postęp idzie na standardowe wyjście błędów: pasek w terminalu, poza nim
jedna linia co 10 %. FILE &apos;-&apos; to standardowe wyjście dla read, standardowe
wejście dla program i verify --against. Każdy zapisywany plik jest sprawdzany
względem każdego czytanego, zanim cokolwiek zostanie wysłane. INT, TERM i HUP
zatrzymują read lub verify przy następnym przebiegu; rozpoczęte program,
clear-wpo lub erase najpierw się kończą.

Kod wyjścia:
  0  sukces
  1  programator lub układ odmówił: niezgodność weryfikacji, niepełny odczyt,
     milczący programator, zaniechanie po serii błędnych ech
  2  problem z użyciem lub plikiem: nieznany układ, nieczytelny plik, zła
     opcja; nic nie zostało wysłane do programatora
  3  błąd portu szeregowego: brak portu, zajęty, brak uprawnień, zniknął w
     trakcie
  4  przerwano przez INT, TERM lub HUP (po kroku, w którym był programator)

Przykłady:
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
        <translation>Użycie: veltra-cli run [OPCJA]... JOB
Kilka programatorów, numery seryjne i log dla każdego układu. Te same opcje
działają z samymi poleceniami układu; run bierze je z obiektu JSON w JOB,
a opcje z wiersza poleceń zastępują te z pliku.

Kilka portów (powtórzone -p albo --ports=A,B): read, program, verify, clear-wpo
i erase działają na wszystkich portach naraz, każdy z własnym programatorem;
błąd jednego nigdy nie zatrzymuje pozostałych. FILE dla read, --wire-log i
--sim-chip muszą zawierać {port}, zastępowane nazwą portu (bez &quot;/dev/&quot;, &quot;/&quot; i
&quot;:&quot; jako &quot;-&quot;). Przebieg kończy tabela (port, układ, wynik, sekundy, CRC-32);
kod wyjścia to kod najgorszego portu; --json daje jeden obiekt z pozycją dla
każdego portu. Każdy plik zapisywany w rundzie jest sprawdzany względem każdego
innego pliku przebiegu, zanim runda się zacznie. FILE &apos;-&apos; jest czytany raz i
trafia do każdego portu. Nazwa kopii zapasowej zawiera jej port:
&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;-on-&lt;port&gt;.bin.

      --loop           po każdej rundzie: &quot;Włóż następne układy i naciśnij
                       Enter; q i Enter kończy&quot;; tylko pusta linia zaczyna
                       następną rundę, q, quit lub exit kończą przebieg,
                       wszystko inne jest pytane ponownie; Ctrl-C w tym miejscu
                       kończy przebieg tabelą wszystkich rund; FILE dla read i
                       --wire-log wymagają {round}; FILE &apos;-&apos; nie działa z
                       --loop
      --overwrite      zastępuj istniejące pliki; bez tej opcji przebieg nie
                       zastępuje żadnego (jego log i stan numerów są dopisywane
                       i zachowywane)
      --log=FILE       dopisuj linię na układ i port: czas, port, układ,
                       operacja, numer seryjny, crc32, sum16 (checksum
                       --algo=sum16), wynik, sekundy, kopia (linie JSON; CSV
                       dla nazwy na .csv)
      --serial-at=OFFSET      program: gdzie trafia numer (0x dla hex)
      --serial-width=N        od 1 do 8 bajtów (domyślnie 4)
      --serial-encoding=ENC   be (domyślnie), le, bcd-be, bcd-le, ascii-dec,
                              ascii-hex
      --serial-state=FILE     następny numer; zastępowany po każdym układzie
      --serial-start=N        tworzy nowy plik stanu zaczynający od N
      --serial-step=K         krok między numerami (domyślnie 1)

Numer zużywa tylko układ zaprogramowany i zweryfikowany (domyślnie przez
odczyt); układ, który zawiódł, zanim poszły jego dane, albo nie przeszedł
weryfikacji, oddaje swój numer następnemu układowi. Układ, który przyjął dane,
ale nigdy nie został oceniony (zatrzymanie, port, który zawiódł podczas
weryfikacji), zachowuje swój numer, tak samo jak układ w trakcie pracy, gdy
przebieg skończył się niedokończony: taki numer nigdy nie jest wydawany
ponownie, a mówi o tym linia logu. Z pliku stanu korzysta naraz tylko jeden
przebieg: na czas pracy trzyma on FILE.lock, a drugi przebieg jest odrzucany z
podaniem procesu, który go trzyma. Plik stanu z numerem podanym dwa razy, z
numerem równym następnemu lub większym albo z następnym, który przekroczyłby
2^64 - 1, jest odrzucany. Nowy plik stanu powstaje dopiero, gdy pierwszy układ
dostaje swój numer.

Klucze JOB: operation, chip, ports, image, against, format, verify, backup,
log, wire_log, loop, yes, sim_chip, sim_instant oraz serial z at, width,
encoding, state, start, step. Każdy inny klucz jest błędem. Liczby od 2^53
wzwyż podaje się jako teksty (&quot;9007199254740993&quot;). Żaden plik zapisywany przez
przebieg nie może być plikiem JOB.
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
        <translation>Użycie: veltra-cli checksum FILE --algo=NAME [OPCJA]...
Liczy sumę kontrolną z FILE lub z jego zakresu, bez programatora. Z
--write-at wynik jest też zapisywany w obrazie pod OFFSET, a obraz trafia do
--output=FILE albo z --in-place z powrotem do FILE (cały plik jest zastępowany
dopiero, gdy nowy jest kompletny).

  --algo=NAME      sum8, sum16 (bajty sumowane w 16 bitach), sum16le, sum16be
                   (słowa 16-bitowe w tej kolejności), twos8 (uzupełnienie do
                   dwóch sumy 8-bitowej), xor8, crc-8/smbus, crc-8/maxim-dow,
                   crc-16/ccitt-false, crc-16/arc, crc-16/modbus,
                   crc-16/xmodem, crc-16/kermit, crc-32/iso-hdlc (też crc32),
                   crc-32/bzip2, crc-32/iscsi lub crc z:
    --width=BITS   od 1 do 32
    --poly=VALUE   wielomian bez najstarszego bitu (0x1021)
    --init=VALUE   wartość początkowa (domyślnie 0)
    --refin        bity każdego bajtu brane od najmłodszego
    --refout       bity wyniku odwracane przed końcowym XOR
    --xorout=VALUE XOR z wynikiem (domyślnie 0)
  --range=START:END  bajty od START do END, bez END (dziesiętnie lub hex jako
                   0x1F0 lub 1F0h); każdą granicę można pominąć; domyślnie
                   cały obraz
  --write-at=OFFSET  zapisz wynik pod OFFSET (poza zakresem)
  --order=le|be    kolejność bajtów wyniku pod OFFSET (wymagana z --write-at;
                   wielkość liter dowolna)
  -o, --output=FILE  dokąd trafia obraz z wynikiem; &apos;-&apos; to standardowe wyjście
                   (raport idzie wtedy na standardowe wyjście błędów)
  --in-place       zapisz obraz z wynikiem z powrotem do FILE
  --format=FORMAT  format pliku: raw (domyślny), ihex lub srec; zapisany
                   obraz go zachowuje
  --json           wypisz wynik jako jeden obiekt JSON na stdout

Kod wyjścia: 0 policzono (i zapisano), 2 problem z użyciem lub plikiem; wtedy
nic nie jest zapisywane.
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
        <translation>Użycie: veltra-cli report --record=URL [--job=NAME] [--since=TIME]
                          [--format=F]
        veltra-cli record list|repair|sync --record=URL [--station=NAME]
Rejestr produkcji wspólny dla stanowisk linii: każdy wydany numer seryjny
i to, co się z nim stało, oraz wynik każdego układu.

  --record=URL     sqlite:PATH albo
                   postgresql://[user[:password]@]host[:port]/db (także
                   postgres://); hasło może też pochodzić z PGPASSWORD lub
                   ~/.pgpass i nigdy nie jest wypisywane
  --station=NAME   nazwa tego stanowiska w rejestrze (domyślnie nazwa hosta)
  --job=NAME       tylko jedno zadanie
  --since=TIME     report: układy od TIME (2026-03-01T06:00:00Z)
  --format=F       report: table (domyślnie), csv lub json

report             dla każdego zadania, stanowiska i portu: układy, udane,
                   nieudane, uzysk, układy na godzinę, pierwszy i ostatni
                   użyty numer, numery unieważnione i dlaczego, numery nadal
                   zarezerwowane (układ w trakcie albo jego wynik czekający
                   w dzienniku tego stanowiska)
record list        zadania w rejestrze
record repair      unieważnia numery, które stanowisko zostawiło
                   zarezerwowane przy zatrzymaniu (odmawia, gdy stanowisko
                   pracuje na tym komputerze)
record sync        zapisuje wyniki czekające w dzienniku tego komputera

Przebieg produkcyjny przyjmuje --record URL zamiast --serial-state i --log
(tam --station i --job nadają nazwy stanowisku i zadaniu; domyślną nazwą
zadania jest nazwa pliku zadania lub pliku obrazu). Zadanie, którego układ,
obraz lub numery seryjne różnią się od tego, co rejestr ma pod jego nazwą,
jest odrzucane, zanim cokolwiek zostanie wysłane.

Kod wyjścia: 0 wykonano, 2 problem z użyciem lub rejestr nieosiągalny.
</translation>
    </message>
    <message>
        <source>
Production line: --record=URL (sqlite:PATH or postgresql://...) takes the
place of --serial-state and --log; &apos;veltra-cli help report&apos; tells the record,
report and record list|repair|sync.
</source>
        <translation>
Linia produkcyjna: --record=URL (sqlite:PATH lub postgresql://...) zastępuje
--serial-state i --log; &apos;veltra-cli help report&apos; opisuje rejestr, report
oraz record list|repair|sync.
</translation>
    </message>
</context>
<context>
    <name>DeviceCatalogue</name>
    <message>
        <source>Select Device before start operation</source>
        <translation>Przed rozpoczęciem operacji wybierz układ</translation>
    </message>
    <message>
        <source>Command not support TMS374C003; TMS374C013</source>
        <translation>Polecenie nie obsługuje TMS374C003; TMS374C013</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
</context>
<context>
    <name>DifferencesPanel</name>
    <message>
        <source>(ended)</source>
        <translation>(koniec)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Tutaj</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugi plik</translation>
    </message>
    <message>
        <source>No file is compared with (Search &gt; Compare with file...).</source>
        <translation>Nie porównano z żadnym plikiem (Szukaj &gt; Porównaj z plikiem...).</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Brak różnic.</translation>
    </message>
    <message>
        <source>The first %1 runs; F6 goes on to the ones after them.</source>
        <translation>Pierwsze ciągi różnic (%1); F6 przechodzi do kolejnych.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) of differing bytes.</source>
        <translation>
            <numerusform>%n seria różniących się bajtów.</numerusform>
            <numerusform>%n serie różniących się bajtów.</numerusform>
            <numerusform>%n serii różniących się bajtów.</numerusform>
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
        <translation>Dec:</translation>
    </message>
</context>
<context>
    <name>EditorTools</name>
    <message>
        <source>Data inspector</source>
        <translation>Inspektor danych</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Bookmark selection...</source>
        <translation>&amp;Zakładka z zaznaczenia...</translation>
    </message>
    <message>
        <source>&amp;Apply bookmarks from...</source>
        <translation>Z&amp;astosuj zakładki z...</translation>
    </message>
    <message>
        <source>&amp;Checksum...</source>
        <translation>&amp;Suma kontrolna...</translation>
    </message>
    <message>
        <source>Go to bookmark %1</source>
        <translation>Przejdź do zakładki %1</translation>
    </message>
</context>
<context>
    <name>FileClash</name>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation>%1 i %2 to ten sam plik</translation>
    </message>
    <message>
        <source>; nothing was sent to the box</source>
        <translation>; nic nie zostało wysłane do programatora</translation>
    </message>
</context>
<context>
    <name>FillController</name>
    <message>
        <source>&quot;%1&quot; is not one byte in hex (00 to FF).</source>
        <translation>&quot;%1&quot; nie jest jednym bajtem w hex (00 do FF).</translation>
    </message>
    <message>
        <source>Fill %1 with the byte (hex):</source>
        <translation>Wypełnij %1 bajtem (hex):</translation>
    </message>
    <message>
        <source>Paste over %1?</source>
        <translation>Wkleić w miejsce %1?</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>The box is writing the chip and must not be interrupted; this window closes by itself.</source>
        <translation>Programator zapisuje układ i nie wolno go przerywać; to okno zamknie się samo.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trwa praca...</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linia %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a hex digit</source>
        <translation>%1 nie jest cyfrą szesnastkową</translation>
    </message>
    <message>
        <source>odd number of hex digits (%1)</source>
        <translation>nieparzysta liczba cyfr szesnastkowych (%1)</translation>
    </message>
    <message>
        <source>character 0x</source>
        <translation>znak 0x</translation>
    </message>
    <message>
        <source>, programmed as FFh</source>
        <translation>, programowane jako FFh</translation>
    </message>
    <message>
        <source>position %1 not in the file</source>
        <translation>pozycji %1 nie ma w pliku</translation>
    </message>
    <message>
        <source>positions %1..%2 not in the file</source>
        <translation>pozycji %1..%2 nie ma w pliku</translation>
    </message>
    <message>
        <source>address %1 is beyond the chip&apos;s %2 bytes</source>
        <translation>adres %1 leży poza %2 bajtami układu</translation>
    </message>
    <message>
        <source>address %1 is beyond the largest image this program holds (%2 bytes)</source>
        <translation>adres %1 leży poza największym obrazem, jaki mieści ten program (%2 bajtów)</translation>
    </message>
    <message>
        <source>position %1 is given %2 here but %3 earlier in the file</source>
        <translation>pozycja %1 ma tu wartość %2, a wcześniej w pliku %3</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>the file is larger than the largest image this program holds (%1 bytes)</source>
        <translation>plik jest większy niż największy obraz, jaki mieści ten program (%1 bajtów)</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>a data record</source>
        <translation>rekord danych</translation>
    </message>
    <message>
        <source>an end record</source>
        <translation>rekord końca</translation>
    </message>
    <message>
        <source>an extended segment address record</source>
        <translation>rekord rozszerzonego adresu segmentu</translation>
    </message>
    <message>
        <source>a start segment address record</source>
        <translation>rekord adresu startowego segmentu</translation>
    </message>
    <message>
        <source>an extended linear address record</source>
        <translation>rekord rozszerzonego adresu liniowego</translation>
    </message>
    <message>
        <source>a start linear address record</source>
        <translation>rekord liniowego adresu startowego</translation>
    </message>
    <message>
        <source>a record starts with &apos;:&apos;, not %1</source>
        <translation>rekord zaczyna się od &apos;:&apos;, a nie od %1</translation>
    </message>
    <message>
        <source>record after the end record of line %1</source>
        <translation>rekord po rekordzie końca z linii %1</translation>
    </message>
    <message>
        <source>the line is too short for a record (%1 hex digits)</source>
        <translation>linia jest za krótka na rekord (%1 cyfr hex)</translation>
    </message>
    <message>
        <source>byte count %1 needs %2 hex digits, the line has %3</source>
        <translation>liczba bajtów %1 wymaga %2 cyfr hex, linia ma %3</translation>
    </message>
    <message>
        <source>the line ends early: </source>
        <translation>linia kończy się przedwcześnie: </translation>
    </message>
    <message>
        <source>characters after the checksum: </source>
        <translation>znaki po sumie kontrolnej: </translation>
    </message>
    <message>
        <source>bad checksum %1, the record&apos;s bytes give %2</source>
        <translation>zła suma kontrolna %1, bajty rekordu dają %2</translation>
    </message>
    <message>
        <source>unknown record type %1</source>
        <translation>nieznany typ rekordu %1</translation>
    </message>
    <message>
        <source>%1 carries %2 bytes, not %3</source>
        <translation>%1 niesie %2 bajtów, a nie %3</translation>
    </message>
    <message>
        <source>the file holds no Intel HEX records</source>
        <translation>plik nie zawiera rekordów Intel HEX</translation>
    </message>
    <message>
        <source>the file has no end record (:00000001FF); it may be cut short</source>
        <translation>plik nie ma rekordu końca (:00000001FF); może być obcięty</translation>
    </message>
    <message>
        <source>unknown record type S%1</source>
        <translation>nieznany typ rekordu S%1</translation>
    </message>
    <message>
        <source>unknown record type: &apos;S&apos; followed by %1</source>
        <translation>nieznany typ rekordu: &apos;S&apos;, a po nim %1</translation>
    </message>
    <message>
        <source>a record starts with &apos;S&apos;, not %1</source>
        <translation>rekord zaczyna się od &apos;S&apos;, a nie od %1</translation>
    </message>
    <message>
        <source>the line ends after the &apos;S&apos;</source>
        <translation>linia kończy się po &apos;S&apos;</translation>
    </message>
    <message>
        <source>an S%1 record needs a byte count of at least %2</source>
        <translation>rekord S%1 wymaga liczby bajtów co najmniej %2</translation>
    </message>
    <message>
        <source>the count record says %1 data records, the file has %2 before it</source>
        <translation>rekord licznika podaje %1 rekordów danych, plik ma przed nim %2</translation>
    </message>
    <message>
        <source>an S%1 record carries no data</source>
        <translation>rekord S%1 nie niesie danych</translation>
    </message>
    <message>
        <source>the file holds no S-records</source>
        <translation>plik nie zawiera rekordów S-record</translation>
    </message>
    <message>
        <source>the file has no end record (S7, S8 or S9); it may be cut short</source>
        <translation>plik nie ma rekordu końca (S7, S8 lub S9); może być obcięty</translation>
    </message>
    <message numerus="yes">
        <source>%n more ranges (%1 positions) not in the file</source>
        <translation>
            <numerusform>jeszcze %n zakresu (%1 pozycji) nie ma w pliku</numerusform>
            <numerusform>jeszcze %n zakresów (%1 pozycji) nie ma w pliku</numerusform>
            <numerusform>jeszcze %n zakresów (%1 pozycji) nie ma w pliku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: to jest folder</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output</source>
        <translation>%1: to nie jest zwykły plik (urządzenie, fifo lub gniazdo) i nigdy nie jest zastępowany; podaj nazwę pliku albo - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: nie ma takiego folderu</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: brak prawa zapisu w folderze</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>%1: not opened</source>
        <translation>%1: nie otwarto</translation>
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
        <translation>tekstem</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>nazwą pliku</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>liczbą</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true lub false</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: nie udało się odczytać (%2)</translation>
    </message>
    <message>
        <source>%1: no JSON at byte %2 (%3)</source>
        <translation>%1: brak JSON w bajcie %2 (%3)</translation>
    </message>
    <message>
        <source>%1: a job is one JSON object</source>
        <translation>%1: zadanie to jeden obiekt JSON</translation>
    </message>
    <message>
        <source>%1: &quot;serial&quot; must be an object</source>
        <translation>%1: &quot;serial&quot; musi być obiektem</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;serial.%2&quot;</source>
        <translation>%1: nieznany klucz &quot;serial.%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;serial.%2&quot; must be %3</source>
        <translation>%1: &quot;serial.%2&quot; musi być %3</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: nieznany klucz &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;ports&quot; must be a port or a list of ports</source>
        <translation>%1: &quot;ports&quot; musi być portem lub listą portów</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be %3</source>
        <translation>%1: &quot;%2&quot; musi być %3</translation>
    </message>
    <message>
        <source>%1: no &quot;operation&quot; given</source>
        <translation>%1: nie podano &quot;operation&quot;</translation>
    </message>
    <message>
        <source>%1: longer than a job file can be (%2 KiB)</source>
        <translation>%1: dłuższy, niż może być plik zadania (%2 KiB)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>VELTRA Memory Editor</source>
        <extracomment>Memory editor, record 1 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Edytor pamięci VELTRA</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>Memory editor, record 20 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <extracomment>Memory editor, record 21 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Tryb edycji</translation>
    </message>
    <message>
        <source>Selected Byte</source>
        <extracomment>Memory editor, record 22 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Wybrany bajt</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Memory editor, record 23 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Bytes per Page</source>
        <extracomment>Memory editor, record 24 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Bajtów na stronę</translation>
    </message>
    <message>
        <source>File Size</source>
        <extracomment>Memory editor, record 25 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Memory editor, record 32 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Memory editor, record 33 of the language file: at most 100 characters of the language&apos;s Windows code page. Between two numbers: page 3 of 12.</extracomment>
        <translation>z</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Memory editor, record 34 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Memory editor, record 35 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>This file cannot be opened:</source>
        <extracomment>Memory editor, record 65 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Nie można otworzyć tego pliku:</translation>
    </message>
    <message>
        <source>This file is empty and cannot be edited:</source>
        <extracomment>Memory editor, record 126 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Ten plik jest pusty i nie można go edytować:</translation>
    </message>
    <message>
        <source>was modified. Save changes?</source>
        <extracomment>Memory editor, record 127 of the language file: at most 100 characters of the language&apos;s Windows code page. Follows a file name: &quot;C:\chip.bin&quot; was modified. Save changes?</extracomment>
        <translation>został zmieniony. Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <extracomment>Memory editor, record 128 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Memory editor, record 129 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>The changes were not saved to</source>
        <extracomment>Memory editor, record 130 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name and the reason follow.</extracomment>
        <translation>Nie zapisano zmian w</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>Serial ports found:
</source>
        <translation>Znalezione porty szeregowe:
</translation>
    </message>
    <message>
        <source>  (none)
</source>
        <translation>  (brak)
</translation>
    </message>
    <message>
        <source>Port entries:
</source>
        <translation>Pozycje portów:
</translation>
    </message>
</context>
<context>
    <name>OffsetText</name>
    <message>
        <source>%1 byte(s)</source>
        <translation>bajtów: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>offset %1 (%2)</source>
        <translation>offset %1 (%2)</translation>
    </message>
    <message>
        <source>offsets %1 to %2 (%3)</source>
        <translation>offsety od %1 do %2 (%3)</translation>
    </message>
</context>
<context>
    <name>OperationEngine</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>Nie można zapisać pliku &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Warning: uploading buffer size &lt;&gt; %1 bytes!</source>
        <translation>Uwaga: rozmiar bufora do wysłania &lt;&gt; %1 bajtów!</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Weryfikacja OK</translation>
    </message>
    <message>
        <source>Verify ERROR</source>
        <translation>BŁĄD weryfikacji</translation>
    </message>
    <message>
        <source>The box did not answer the verify, so the chip was not checked.
Check the cable, the adapter and the power supply of the box.</source>
        <translation>Programator nie odpowiedział na weryfikację, więc układ nie został sprawdzony.
Sprawdź kabel, adapter i zasilanie programatora.</translation>
    </message>
    <message>
        <source>The box did not answer: none of the %1 bytes came.</source>
        <translation>Programator nie odpowiedział: nie przyszedł żaden z %1 bajtów.</translation>
    </message>
    <message>
        <source>
The file &quot;%1&quot; was not written.</source>
        <translation>
Plik &quot;%1&quot; nie został zapisany.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 bytes came from the box; the rest of the image is not the chip&apos;s.</source>
        <translation>Z programatora przyszło tylko %1 z %2 bajtów; reszta obrazu nie pochodzi z układu.</translation>
    </message>
    <message>
        <source>

Save this incomplete image to &quot;%1&quot; all the same?</source>
        <translation>

Mimo to zapisać ten niepełny obraz do &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>

Keep this incomplete image all the same?</source>
        <translation>

Mimo to zachować ten niepełny obraz?</translation>
    </message>
    <message>
        <source>READ was stopped before the box had finished.</source>
        <translation>READ został zatrzymany, zanim programator skończył.</translation>
    </message>
    <message>
        <source> No file was changed.</source>
        <translation> Żaden plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>VERIFY was stopped before the box had finished, so the chip was not checked.</source>
        <translation>VERIFY został zatrzymany, zanim programator skończył, więc układ nie został sprawdzony.</translation>
    </message>
    <message>
        <source>%1 was stopped before the box began; it dropped the command.</source>
        <translation>Operację %1 zatrzymano, zanim programator zaczął; programator odrzucił polecenie.</translation>
    </message>
    <message>
        <source>, so the chip was not checked.</source>
        <translation>, więc układ nie został sprawdzony.</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>układ</translation>
    </message>
    <message>
        <source>the box sent %1 bytes more than the %2 holds</source>
        <translation>programator przysłał o %1 bajtów więcej, niż mieści %2</translation>
    </message>
    <message>
        <source>%1 was cancelled; the box dropped the command.</source>
        <translation>Operację %1 anulowano; programator odrzucił polecenie.</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Błąd wewnętrzny: %1</translation>
    </message>
    <message>
        <source>Serial error %1</source>
        <translation>Błąd portu szeregowego %1</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>tym porcie</translation>
    </message>
    <message>
        <source>no box answers on %1 (DSR is off): is it connected and powered?</source>
        <translation>na %1 nie odpowiada żaden programator (DSR wyłączony): czy jest podłączony i zasilony?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>Op&amp;cje</translation>
    </message>
    <message>
        <source>Read a &amp;backup before PROGRAM and BULK ERASE</source>
        <translation>Odczyt &amp;kopii zapasowej przed PROGRAM i BULK ERASE</translation>
    </message>
    <message>
        <source>&amp;Verify after PROGRAM</source>
        <translation>&amp;Weryfikacja po PROGRAM</translation>
    </message>
    <message>
        <source>Verify after PROGRAM by the box&apos;s own VERIFY</source>
        <translation>Weryfikacja po PROGRAM własnym VERIFY programatora</translation>
    </message>
    <message>
        <source>Keep a log of the serial traffic</source>
        <translation>Zapisuj log transmisji szeregowej</translation>
    </message>
    <message>
        <source>Verify against file...</source>
        <translation>Weryfikacja z plikiem...</translation>
    </message>
    <message>
        <source>Restore last backup...</source>
        <translation>Przywróć ostatnią kopię zapasową...</translation>
    </message>
    <message>
        <source>Open &amp;backups folder</source>
        <translation>Otwórz folder kopii &amp;zapasowych</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Otwórz folder &amp;logów</translation>
    </message>
    <message>
        <source>The folder cannot be made:

%1</source>
        <translation>Nie można utworzyć folderu:

%1</translation>
    </message>
    <message>
        <source>No file manager could show the folder. It is here:

%1

Copy copies this path.</source>
        <translation>Żaden menedżer plików nie mógł pokazać folderu. Znajduje się tutaj:

%1

Kopiuj kopiuje tę ścieżkę.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>The language could not be stored in the settings.</source>
        <translation>Nie udało się zapisać języka w ustawieniach.</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Program będzie używał wybranego języka od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Production &amp;record...</source>
        <translation>Rejestr &amp;produkcji...</translation>
    </message>
    <message>
        <source>The production record&apos;s settings could not be stored.</source>
        <translation>Nie udało się zapisać ustawień rejestru produkcji.</translation>
    </message>
</context>
<context>
    <name>PortAssignments</name>
    <message>
        <source>serial number %1</source>
        <translation>numer seryjny %1</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>port szeregowy</translation>
    </message>
    <message>
        <source>The built-in simulated programmer</source>
        <translation>Wbudowany symulowany programator</translation>
    </message>
    <message>
        <source>%1: not found on this machine now</source>
        <translation>%1: obecnie nie znaleziono na tym komputerze</translation>
    </message>
</context>
<context>
    <name>PortResolver</name>
    <message>
        <source>%1 is mapped to no device in the settings</source>
        <translation>%1 nie jest w ustawieniach przypisany do żadnego urządzenia</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>%1: symulowane programatory mają numery od simulator:1 do simulator:99</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>Port settings...</source>
        <translation>Ustawienia portu...</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Stała nazwa</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Ustawienia portu</translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation>&amp;Szukaj ponownie</translation>
    </message>
    <message>
        <source>Serial ports on this machine</source>
        <translation>Porty szeregowe na tym komputerze</translation>
    </message>
    <message>
        <source>Port entries: a port above, a path, or &quot;simulator&quot;</source>
        <translation>Pozycje portów: port z listy powyżej, ścieżka lub &quot;simulator&quot;</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>No serial port found</source>
        <translation>Nie znaleziono portu szeregowego</translation>
    </message>
    <message>
        <source>the default device</source>
        <translation>urządzenie domyślne</translation>
    </message>
</context>
<context>
    <name>ProductionJob</name>
    <message>
        <source>the chip&apos;s image could not be written to %1 (%2); nothing was sent to the box</source>
        <translation>nie udało się zapisać obrazu układu do %1 (%2); nic nie zostało wysłane do programatora</translation>
    </message>
</context>
<context>
    <name>ProductionRound</name>
    <message>
        <source>nothing was written to the chip</source>
        <translation>nic nie zapisano do układu</translation>
    </message>
    <message>
        <source>the chip differs from the image after programming</source>
        <translation>układ różni się od obrazu po programowaniu</translation>
    </message>
    <message>
        <source>programmed, but not checked</source>
        <translation>zaprogramowany, ale niezweryfikowany</translation>
    </message>
    <message>
        <source>the chip did not pass</source>
        <translation>układ nie przeszedł kontroli</translation>
    </message>
    <message>
        <source>no chip chosen</source>
        <translation>nie wybrano układu</translation>
    </message>
    <message>
        <source>a round is running</source>
        <translation>trwa runda</translation>
    </message>
    <message>
        <source>a chip of the last round could not be logged: no further chip gets a serial number until the log is put right</source>
        <translation>nie udało się zapisać w dzienniku układu z ostatniej rundy: żaden kolejny układ nie dostanie numeru seryjnego, dopóki dziennik nie zostanie naprawiony</translation>
    </message>
    <message>
        <source>%1; nothing was sent to any box</source>
        <translation>%1; nic nie zostało wysłane do żadnego programatora</translation>
    </message>
    <message>
        <source>Stopped before any box began; nothing was sent to any box.</source>
        <translation>Zatrzymano, zanim którykolwiek programator zaczął; nic nie zostało wysłane do żadnego programatora.</translation>
    </message>
</context>
<context>
    <name>ProductionRun</name>
    <message>
        <source>round %1: %2: %3
</source>
        <translation>runda %1: %2: %3
</translation>
    </message>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: nieznany układ (&apos;%2 chips&apos; podaje listę)</translation>
    </message>
    <message>
        <source>%1 leads to a box another port of the command already drives; nothing was sent to the box</source>
        <translation>%1 prowadzi do programatora, którym już steruje inny port tego polecenia; nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>%1 is written twice by the command (%2); nothing was sent to the box</source>
        <translation>%1 jest zapisywany przez polecenie dwukrotnie (%2); nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>FILE of %1</source>
        <translation>FILE dla %1</translation>
    </message>
    <message>
        <source>the wire log of %1</source>
        <translation>log transmisji dla %1</translation>
    </message>
    <message>
        <source>the simulated chip of %1</source>
        <translation>symulowany układ dla %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted between rounds; the run ends</source>
        <translation>veltra-cli: przerwano między rundami; przebieg się kończy</translation>
    </message>
    <message>
        <source>Round %1 done. Put the next chips in and press Enter; q and Enter to stop
</source>
        <translation>Runda %1 gotowa. Włóż następne układy i naciśnij Enter; q i Enter kończy
</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: ostrzeżenie: %1
</translation>
    </message>
    <message>
        <source>%1 (%2) exists, and a production run replaces no file without --overwrite; nothing was sent to the box</source>
        <translation>%1 (%2) istnieje, a przebieg produkcyjny bez --overwrite nie zastępuje żadnego pliku; nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>kopia zapasowa z %1</translation>
    </message>
    <message>
        <source>Press Enter alone for the next round, or q and Enter to stop
</source>
        <translation>Sam Enter - następna runda; q i Enter - zatrzymanie
</translation>
    </message>
    <message>
        <source>the lock of --serial-state</source>
        <translation>plik blokady --serial-state</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>plik zadania</translation>
    </message>
    <message>
        <source>--log: %1</source>
        <translation>--log: %1</translation>
    </message>
    <message>
        <source>program: %1 of the %2</source>
        <translation>program: %1 (układ %2)</translation>
    </message>
    <message>
        <source>--serial-state: %1</source>
        <translation>--serial-state: %1</translation>
    </message>
    <message>
        <source>serial number %1 skipped: a run ended while its chip was under way</source>
        <translation>pominięto numer seryjny %1: przebieg zakończył się, gdy jego układ był w trakcie</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); serial number %3 stays noted in use</source>
        <translation>--log: nie udało się zapisać %1 (%2); numer seryjny %3 pozostaje oznaczony jako użyty</translation>
    </message>
    <message>
        <source>--serial-state: %1 could not be written (%2)</source>
        <translation>--serial-state: nie udało się zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3 (largest %4)</source>
        <translation>program: numer seryjny %1 nie mieści się w %2 bajtach w kodowaniu %3 (największy %4)</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); nothing was sent to the box</source>
        <translation>--log: nie udało się zapisać %1 (%2); nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>stopped before the chip began; nothing was sent to the box</source>
        <translation>zatrzymano, zanim zaczęto pracę z układem; nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); no serial number was given and nothing was sent to the box</source>
        <translation>%1: nie udało się zapisać logu (%2); nie przydzielono numeru seryjnego i nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>%1: no serial number could be taken (%2); nothing was sent to the box</source>
        <translation>%1: nie udało się pobrać numeru seryjnego (%2); nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box</source>
        <translation>program: numer seryjny %1 nie mieści się w %2 bajtach w kodowaniu %3; nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)</source>
        <translation>numer seryjny %1 pominięty: układ na %2 przyjął dane, ale żadna weryfikacja go nie oceniła (%3)</translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2)</source>
        <translation>%1: nie udało się zapisać stanu numerów seryjnych (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2)</source>
        <translation>%1: nie udało się zapisać logu (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); the run stops</source>
        <translation>%1: nie udało się zapisać logu (%2); przebieg zostaje zatrzymany</translation>
    </message>
    <message>
        <source>: the chip on %1 holds serial number %2, which is in no log line</source>
        <translation>: układ na %1 ma numer seryjny %2, którego nie ma w żadnej linii logu</translation>
    </message>
    <message>
        <source>--record: %1</source>
        <translation>--record: %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>nie udało się odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to the box</source>
        <translation>--record: %1; nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>serial number %1 void: this station held it when a run ended while its chip was under way</source>
        <translation>numer seryjny %1 unieważniony: był przydzielony temu stanowisku, gdy przebieg zakończył się w trakcie pracy z jego układem</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to any box</source>
        <translation>--record: %1; nic nie zostało wysłane do żadnego programatora</translation>
    </message>
    <message>
        <source>a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box</source>
        <translation>wynik nie trafił ani do rejestru, ani do dziennika; nie przydzielono numeru seryjnego i nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>no serial number could be taken (%1); nothing was sent to the box</source>
        <translation>nie udało się pobrać numeru seryjnego (%1); nic nie zostało wysłane do programatora</translation>
    </message>
    <message>
        <source>%1: the result of the chip on %2 waits in the journal until the record can take it (&apos;%3 record sync&apos;)</source>
        <translation>%1: wynik układu na %2 czeka w dzienniku, aż rejestr będzie mógł go przyjąć (&apos;%3 record sync&apos;)</translation>
    </message>
    <message>
        <source>%1; the run stops</source>
        <translation>%1; przebieg zostaje zatrzymany</translation>
    </message>
    <message>
        <source>the chip on %1 holds serial number %2, whose result reached neither the record nor the journal</source>
        <translation>układ na %1 ma numer seryjny %2, którego wynik nie trafił ani do rejestru, ani do dziennika</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Upłynęło %1</translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation>Pozostało %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>step of the command: bytes done</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln bytes</source>
        <translation>
            <numerusform>%L1 z %Ln bajtu</numerusform>
            <numerusform>%L1 z %Ln bajtów</numerusform>
            <numerusform>%L1 z %Ln bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressRenderer</name>
    <message>
        <source>%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left</source>
        <translation>%1 [%2%3] %4/%5 bajtów  %6 B/s  zostało %7</translation>
    </message>
    <message>
        <source>%1: %2% (%3/%4 bytes, %5 s)
</source>
        <translation>%1: %2% (%3/%4 bajtów, %5 s)
</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>report: --since takes a time such as 2026-03-01T06:00 or 2026-03-01T06:00:00Z, not &apos;%1&apos;</source>
        <translation>report: --since przyjmuje czas, np. 2026-03-01T06:00 lub 2026-03-01T06:00:00Z, nie &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</source>
        <translation>
            <numerusform>%n wynik tego komputera czeka w jego dzienniku (zapisuje go &apos;veltra-cli record sync&apos;)
</numerusform>
            <numerusform>%n wyniki tego komputera czekają w jego dzienniku (zapisuje je &apos;veltra-cli record sync&apos;)
</numerusform>
            <numerusform>%n wyników tego komputera czeka w jego dzienniku (zapisuje je &apos;veltra-cli record sync&apos;)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n result(s) still wait in the journal</source>
        <translation>
            <numerusform>%1; %n wynik nadal czeka w dzienniku</numerusform>
            <numerusform>%1; %n wyniki nadal czekają w dzienniku</numerusform>
            <numerusform>%1; %n wyników nadal czeka w dzienniku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) written from the journal to %1
</source>
        <translation>
            <numerusform>%n wynik zapisany z dziennika do %1
</numerusform>
            <numerusform>%n wyniki zapisane z dziennika do %1
</numerusform>
            <numerusform>%n wyników zapisanych z dziennika do %1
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
        <translation>stanowisko %1 nie miało zarezerwowanych numerów
</translation>
    </message>
    <message>
        <source>void now (station %1 held them when it stopped): %2
</source>
        <translation>teraz unieważnione (były zarezerwowane dla stanowiska %1 w chwili jego zatrzymania): %2
</translation>
    </message>
</context>
<context>
    <name>RecordOptionsDialog</name>
    <message>
        <source>Production record</source>
        <translation>Rejestr produkcji</translation>
    </message>
    <message>
        <source>Log single-chip operations to the production record</source>
        <translation>Zapisuj operacje na pojedynczym układzie w rejestrze produkcji</translation>
    </message>
    <message>
        <source>Record &amp;URL:</source>
        <translation>&amp;URL rejestru:</translation>
    </message>
    <message>
        <source>The password is not stored in the settings. Give it to the PostgreSQL client in the PGPASSWORD environment variable or in the file ~/.pgpass (%APPDATA%\postgresql\pgpass.conf on Windows).</source>
        <translation>Hasło nie jest zapisywane w ustawieniach. Należy je podać klientowi PostgreSQL w zmiennej środowiskowej PGPASSWORD lub w pliku ~/.pgpass (%APPDATA%\postgresql\pgpass.conf w systemie Windows).</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Stanowisko:</translation>
    </message>
    <message>
        <source>Name the record: sqlite:PATH or postgresql://user@host:port/db</source>
        <translation>Podaj rejestr: sqlite:PATH lub postgresql://user@host:port/db</translation>
    </message>
</context>
<context>
    <name>RecordUrl</name>
    <message>
        <source>&apos;sqlite:&apos; needs the database file&apos;s path after it</source>
        <translation>po &apos;sqlite:&apos; musi następować ścieżka pliku bazy danych</translation>
    </message>
    <message>
        <source>a record is %1, not &apos;%2&apos;</source>
        <translation>rejestr to %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the record&apos;s URL is not a valid URL (%1)</source>
        <translation>URL rejestru nie jest poprawnym adresem URL (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no server (%1)</source>
        <translation>URL rejestru nie podaje serwera (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no database (%1)</source>
        <translation>URL rejestru nie podaje bazy danych (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL takes no &apos;?&apos; or &apos;#&apos; part (%1)</source>
        <translation>URL rejestru nie może mieć części &apos;?&apos; ani &apos;#&apos; (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names port 0</source>
        <translation>URL rejestru podaje port 0</translation>
    </message>
</context>
<context>
    <name>SerialErrors</name>
    <message>
        <source>Operation not valid, because port is opened</source>
        <translation>Operacja niedozwolona, ponieważ port jest otwarty</translation>
    </message>
    <message>
        <source>Timeout zero value</source>
        <translation>Zerowa wartość limitu czasu</translation>
    </message>
    <message>
        <source>Error Comm: Port Number Invalid</source>
        <translation>Błąd portu: nieprawidłowy numer portu</translation>
    </message>
    <message>
        <source>Property available only at runtime</source>
        <translation>Właściwość dostępna tylko w czasie działania</translation>
    </message>
    <message>
        <source>Property is read only at runtime</source>
        <translation>Właściwość tylko do odczytu w czasie działania</translation>
    </message>
    <message>
        <source>This Port already open by another process, use other port</source>
        <translation>Ten port jest już otwarty przez inny proces, użyj innego portu</translation>
    </message>
    <message>
        <source>The device identifier is invalid</source>
        <translation>Nieprawidłowy identyfikator urządzenia</translation>
    </message>
    <message>
        <source>The device baud rate not supported</source>
        <translation>Urządzenie nie obsługuje tej prędkości transmisji</translation>
    </message>
    <message>
        <source>The specified byte size is invalid</source>
        <translation>Podany rozmiar bajtu jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The default parameters are in error</source>
        <translation>Parametry domyślne są błędne</translation>
    </message>
    <message>
        <source>The hardware locked by another device</source>
        <translation>Sprzęt jest zablokowany przez inne urządzenie</translation>
    </message>
    <message>
        <source>The function cannot allocate the queues</source>
        <translation>Funkcja nie może przydzielić kolejek</translation>
    </message>
    <message>
        <source>Port Not Open</source>
        <translation>Port nie jest otwarty</translation>
    </message>
    <message>
        <source>Port Already Open</source>
        <translation>Port jest już otwarty</translation>
    </message>
    <message>
        <source>Comm notification not enable</source>
        <translation>Powiadomienia portu nie są włączone</translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation>Nie można ustawić stanu portu</translation>
    </message>
    <message>
        <source>Could not set comm event mask</source>
        <translation>Nie można ustawić maski zdarzeń portu</translation>
    </message>
    <message>
        <source>Operation valid only when port is  open</source>
        <translation>Operacja dozwolona tylko przy otwartym porcie</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>Urządzenie zajęte</translation>
    </message>
    <message>
        <source>Error reading comm port</source>
        <translation>Błąd odczytu z portu COM</translation>
    </message>
    <message>
        <source>Internal error comm port control</source>
        <translation>Błąd wewnętrzny sterowania portem COM</translation>
    </message>
    <message>
        <source>You have no permission to use this port. On Linux add your user to the group that owns the device (usually: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Brak uprawnień do użycia tego portu. W Linuksie dodaj użytkownika do grupy, do której należy urządzenie (zwykle: sudo usermod -aG dialout $USER), potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>Error writing comm port</source>
        <translation>Błąd zapisu do portu COM</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>the serial number&apos;s width must be 1 to %1 bytes, not %2</source>
        <translation>szerokość numeru seryjnego musi wynosić od 1 do %1 bajtów, nie %2</translation>
    </message>
    <message>
        <source>a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip&apos;s %4 bytes</source>
        <translation>numer seryjny o %1 bajtach pod offsetem %2 (0x%3) nie mieści się w %4 bajtach układu</translation>
    </message>
</context>
<context>
    <name>SerialPool</name>
    <message>
        <source>the serial step must be 1 or more</source>
        <translation>krok numerów seryjnych musi wynosić 1 lub więcej</translation>
    </message>
    <message>
        <source>%1 does not exist; --serial-start N starts a new one</source>
        <translation>%1 nie istnieje; --serial-start N zakłada nowy</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>nie udało się odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is no serial-number state file</source>
        <translation>%1 nie jest plikiem stanu numerów seryjnych</translation>
    </message>
    <message>
        <source>%1 already exists and goes on from %2; the start number only starts a new one</source>
        <translation>%1 już istnieje i kontynuuje od %2; numer startowy tylko zakłada nowy</translation>
    </message>
    <message>
        <source>%1 steps by %2, not %3</source>
        <translation>%1 ma krok %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 is in use by another run: process %2%3 on %4 holds %5</source>
        <translation>%1 jest używany przez inny przebieg: proces %2%3 na %4 trzyma %5</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>tym komputerze</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2 cannot be made)</source>
        <translation>nie można zablokować %1 (nie można utworzyć %2)</translation>
    </message>
    <message>
        <source>%1 is damaged or was edited: %2; it is not used</source>
        <translation>%1 jest uszkodzony lub był edytowany: %2; nie zostanie użyty</translation>
    </message>
    <message>
        <source>the next number %1 and the step %2 would pass %3, the largest number there is</source>
        <translation>następny numer %1 i krok %2 przekroczyłyby %3, największy możliwy numer</translation>
    </message>
    <message>
        <source>%1 is twice among the numbers %2</source>
        <translation>%1 występuje dwukrotnie wśród numerów &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is both in use and returned</source>
        <translation>%1 jest jednocześnie użyty i zwrócony</translation>
    </message>
    <message>
        <source>%1 is %2 but not below the next number %3</source>
        <translation>%1 jest wśród numerów &apos;%2&apos;, ale nie jest mniejszy od następnego numeru %3</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>plik zniknął</translation>
    </message>
    <message>
        <source>the file was changed by another program during the run</source>
        <translation>plik został zmieniony przez inny program w trakcie przebiegu</translation>
    </message>
    <message>
        <source>the state file is not open</source>
        <translation>plik stanu nie jest otwarty</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number there is)</source>
        <translation>numery seryjne się wyczerpały (następny, %1, przekroczyłby największy możliwy numer)</translation>
    </message>
</context>
<context>
    <name>SqlRecord</name>
    <message>
        <source>the record at %1 cannot be reached (%2)</source>
        <translation>rejestr %1 jest nieosiągalny (%2)</translation>
    </message>
    <message>
        <source>the database gave no reason</source>
        <translation>baza danych nie podała przyczyny</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed, so the record at %2 cannot be used</source>
        <translation>sterownik Qt SQL %1 nie jest zainstalowany, więc nie można użyć rejestru %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>the record at %1 could not be set up (%2)</source>
        <translation>nie udało się przygotować rejestru %1 (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no schema version this program knows (&apos;%2&apos;); it is left alone</source>
        <translation>rejestr %1 nie ma wersji schematu znanej temu programowi (&apos;%2&apos;); zostaje nietknięty</translation>
    </message>
    <message>
        <source>the record at %1 has schema version %2, newer than this program&apos;s %3: a newer version of the program made it, and this one leaves it alone; nothing was sent to any box</source>
        <translation>rejestr %1 ma wersję schematu %2, nowszą niż %3 tego programu: utworzyła go nowsza wersja programu, a ta go nie rusza; nic nie zostało wysłane do żadnego programatora</translation>
    </message>
    <message>
        <source>the Qt SQL driver QSQLITE is not installed, so the journal %1 cannot be kept</source>
        <translation>sterownik Qt SQL QSQLITE nie jest zainstalowany, więc nie można prowadzić dziennika %1</translation>
    </message>
    <message>
        <source>the journal %1 cannot be used (%2)</source>
        <translation>nie można użyć dziennika %1 (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no job named %2</source>
        <translation>rejestr %1 nie zawiera zadania o nazwie %2</translation>
    </message>
    <message>
        <source>the journal %1 cannot be read (%2)</source>
        <translation>nie można odczytać dziennika %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>nie można zapisać dziennika %1 (%2)</translation>
    </message>
    <message>
        <source>station %1 already works on the record at %2 (process %3); give each process its own --station NAME</source>
        <translation>stanowisko %1 już pracuje z rejestrem %2 (proces %3); proszę nadać każdemu procesowi własne --station NAME</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>układ</translation>
    </message>
    <message>
        <source>image SHA-256</source>
        <translation>SHA-256 obrazu</translation>
    </message>
    <message>
        <source>serial-number definition</source>
        <translation>definicja numerów seryjnych</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, this run: &apos;%5&apos;); a new --job NAME starts a new job; nothing was sent to any box</source>
        <translation>rejestr %1 ma zadanie %2 zapisane inaczej — %3: &apos;%4&apos;, w tym przebiegu: &apos;%5&apos;; nowe --job NAME zaczyna nowe zadanie; nic nie zostało wysłane do żadnego programatora</translation>
    </message>
    <message>
        <source>job %1 already exists in the record and goes on from %2; the start number only starts a new job</source>
        <translation>zadanie %1 już istnieje w rejestrze i jest kontynuowane od %2; numer startowy zaczyna tylko nowe zadanie</translation>
    </message>
    <message>
        <source>job %1 is not in the record at %2 yet; --serial-start N starts it</source>
        <translation>zadania %1 nie ma jeszcze w rejestrze %2; --serial-start N je zakłada</translation>
    </message>
    <message>
        <source>no job is open in the record</source>
        <translation>w rejestrze nie jest otwarte żadne zadanie</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number the record holds)</source>
        <translation>numery seryjne się wyczerpały (następny, %1, przekroczyłby największy numer, jaki mieści rejestr)</translation>
    </message>
    <message>
        <source>the journal %1 could not take the result either (%2)</source>
        <translation>dziennik %1 też nie mógł przyjąć wyniku (%2)</translation>
    </message>
    <message>
        <source>station %1 is at work on this PC; its reserved numbers are its chips&apos; under way</source>
        <translation>stanowisko %1 pracuje na tym komputerze; jego zarezerwowane numery należą do układów w trakcie pracy</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, here: &apos;%5&apos;)</source>
        <translation>rejestr %1 ma zadanie %2 zapisane inaczej — %3: &apos;%4&apos;, tutaj: &apos;%5&apos;</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>veltra: %1
Try &apos;veltra --help&apos; for more information.
</source>
        <translation>veltra: %1
Więcej informacji: &apos;veltra --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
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
        <translation>Użycie: veltra [OPCJA]... [FILE]
Odczytuje, programuje, weryfikuje i kasuje pamięć danych EEPROM układów
rodziny TMS370 przez programator VELTRA oraz edytuje pliki obrazów w swoim
edytorze pamięci. Z FILE edytor pamięci otwiera go przy starcie.

  -h, --help         pokaż tę pomoc i zakończ
      --version      pokaż wersję i zakończ
      --station JOB  otwórz stanowisko produkcyjne z plikiem zadania JOB

Standardowe opcje Qt, takie jak -platform offscreen, też są przyjmowane.
Ustawienia: ~/.config/Bytewell/Bytewell.conf. Instrukcja: man veltra.
</translation>
    </message>
</context>
<context>
    <name>StationJob</name>
    <message>
        <source>%1: the station programs chips; this job is a &quot;%2&quot; job</source>
        <translation>%1: stanowisko programuje układy; to zadanie jest typu „%2”</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: nie udało się odczytać (%2)</translation>
    </message>
    <message>
        <source>%1: could not be written (%2)</source>
        <translation>%1: nie udało się zapisać (%2)</translation>
    </message>
    <message>
        <source>Choose the chip.</source>
        <translation>Wybierz układ.</translation>
    </message>
    <message>
        <source>No such chip.</source>
        <translation>Nie ma takiego układu.</translation>
    </message>
    <message>
        <source>Takes raw, ihex or srec.</source>
        <translation>Dozwolone: raw, ihex lub srec.</translation>
    </message>
    <message>
        <source>Choose the image file.</source>
        <translation>Wybierz plik obrazu.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>%1 bytes; the chip holds %2.</source>
        <translation>%1 bajtów; układ mieści %2.</translation>
    </message>
    <message>
        <source>Takes box, read-back or none.</source>
        <translation>Dozwolone: box, read-back lub none.</translation>
    </message>
    <message>
        <source>Not a folder.</source>
        <translation>To nie jest folder.</translation>
    </message>
    <message>
        <source>Not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>No such folder.</source>
        <translation>Nie ma takiego folderu.</translation>
    </message>
    <message>
        <source>No number (decimal, or hexadecimal after 0x).</source>
        <translation>To nie liczba (dziesiętna lub szesnastkowa po 0x).</translation>
    </message>
    <message>
        <source>Serial numbers need the offset.</source>
        <translation>Numery seryjne wymagają przesunięcia.</translation>
    </message>
    <message>
        <source>Serial numbers need a state file.</source>
        <translation>Numery seryjne wymagają pliku stanu.</translation>
    </message>
    <message>
        <source>Takes 1 to %1 bytes.</source>
        <translation>Dozwolone: od 1 do %1 bajtów.</translation>
    </message>
    <message>
        <source>Takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex.</source>
        <translation>Dozwolone: be, le, bcd-be, bcd-le, ascii-dec lub ascii-hex.</translation>
    </message>
    <message>
        <source>The step cannot be 0.</source>
        <translation>Krok nie może wynosić 0.</translation>
    </message>
    <message>
        <source>A serial number is used up only by a verified chip.</source>
        <translation>Numer seryjny zużywa tylko zweryfikowany układ.</translation>
    </message>
    <message>
        <source>%1 does not fit (largest %2).</source>
        <translation>%1 się nie mieści (najwyżej %2).</translation>
    </message>
    <message>
        <source>Tick at least one box.</source>
        <translation>Zaznacz co najmniej jeden programator.</translation>
    </message>
    <message>
        <source>Not a record: %1.</source>
        <translation>To nie jest rejestr: %1.</translation>
    </message>
    <message>
        <source>The record and the serial state file cannot go together: the record keeps the serial numbers.</source>
        <translation>Rejestru i pliku stanu numerów nie można łączyć: rejestr sam prowadzi numery seryjne.</translation>
    </message>
    <message>
        <source>The record and the log file cannot go together: the record keeps the chips&apos; results.</source>
        <translation>Rejestru i pliku dziennika nie można łączyć: rejestr sam prowadzi wyniki układów.</translation>
    </message>
</context>
<context>
    <name>StationPort</name>
    <message>
        <source>no chip chosen; nothing was sent to the box</source>
        <translation>nie wybrano układu; nic nie wysłano do programatora</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99; nothing was sent to the box</source>
        <translation>%1: symulowane programatory mają numery od simulator:1 do simulator:99; nic nie wysłano do programatora</translation>
    </message>
</context>
<context>
    <name>StationTile</name>
    <message>
        <source>no reason given</source>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>GOTOWY</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>PRACUJE</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>%1: idle</source>
        <translation>%1: gotowy</translation>
    </message>
    <message>
        <source>%1: working, %2, %3%</source>
        <translation>%1: pracuje, %2, %3%</translation>
    </message>
    <message>
        <source>%1: PASS</source>
        <translation>%1: OK</translation>
    </message>
    <message>
        <source>%1: PASS, serial number %2</source>
        <translation>%1: OK, numer seryjny %2</translation>
    </message>
    <message>
        <source>%1: FAIL, %2</source>
        <translation>%1: BŁĄD, %2</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Production station</source>
        <translation>Stanowisko produkcyjne</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Last chips</source>
        <translation>Ostatnie układy</translation>
    </message>
    <message>
        <source>Start round</source>
        <translation>Rozpocznij rundę</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Last chips:</source>
        <translation>&amp;Ostatnie układy:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>(choose the chip)</source>
        <translation>(wybierz układ)</translation>
    </message>
    <message>
        <source>&amp;Chip:</source>
        <translation>&amp;Układ:</translation>
    </message>
    <message>
        <source>&amp;Image file:</source>
        <translation>Plik o&amp;brazu:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>raw (default)</source>
        <translation>raw (domyślnie)</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <translation>&amp;Weryfikacja:</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY (default)</source>
        <translation>VERIFY programatora (domyślnie)</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY</source>
        <translation>VERIFY programatora</translation>
    </message>
    <message>
        <source>read back and compare</source>
        <translation>odczytaj i porównaj</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>&amp;Backup folder:</source>
        <translation>Folder &amp;kopii zapasowych:</translation>
    </message>
    <message>
        <source>Serial &amp;offset:</source>
        <translation>&amp;Przesunięcie numeru:</translation>
    </message>
    <message>
        <source>Serial &amp;width:</source>
        <translation>&amp;Szerokość numeru:</translation>
    </message>
    <message>
        <source>Serial e&amp;ncoding:</source>
        <translation>Kodowa&amp;nie numeru:</translation>
    </message>
    <message>
        <source>be (default)</source>
        <translation>be (domyślnie)</translation>
    </message>
    <message>
        <source>Serial st&amp;ate file:</source>
        <translation>Plik st&amp;anu numerów:</translation>
    </message>
    <message>
        <source>Serial sta&amp;rt:</source>
        <translation>Nu&amp;mer początkowy:</translation>
    </message>
    <message>
        <source>Serial ste&amp;p:</source>
        <translation>K&amp;rok numerów:</translation>
    </message>
    <message>
        <source>Lo&amp;g file:</source>
        <translation>Plik &amp;dziennika:</translation>
    </message>
    <message>
        <source>Open &amp;job...</source>
        <translation>Otwórz &amp;zadanie...</translation>
    </message>
    <message>
        <source>&amp;Save job...</source>
        <translation>Zapisz zadani&amp;e...</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Programatory</translation>
    </message>
    <message>
        <source>Bo&amp;xes of the round (Space ticks):</source>
        <translation>Pro&amp;gramatory rundy (Spacja zaznacza):</translation>
    </message>
    <message>
        <source>Loo&amp;k for boxes again</source>
        <translation>Szukaj programatorów ponown&amp;ie</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Wybierz: %1</translation>
    </message>
    <message>
        <source>No serial numbers.</source>
        <translation>Bez numerów seryjnych.</translation>
    </message>
    <message>
        <source>Next serial number %1 writes %2 at %3</source>
        <translation>Następny numer seryjny %1 zapisuje %2 pod %3</translation>
    </message>
    <message>
        <source>Next serial number: see the reasons above.</source>
        <translation>Następny numer seryjny: zobacz przyczyny powyżej.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Passed: %1    Failed: %2    Yield: %3    Chips per hour: %4    Next serial number: %5</source>
        <translation>Dobre: %1    Błędne: %2    Uzysk: %3    Układów na godzinę: %4    Następny numer seryjny: %5</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>simulator:%1 (simulated programmer)</source>
        <translation>simulator:%1 (symulowany programator)</translation>
    </message>
    <message>
        <source>Production station - %1</source>
        <translation>Stanowisko produkcyjne - %1</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Otwarto zadanie %1.</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Zadanie zapisano w %1.</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Otwórz zadanie</translation>
    </message>
    <message>
        <source>Job files (*.json)</source>
        <translation>Pliki zadań (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Zapisz zadanie</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>The job is not ready: %1</source>
        <translation>Zadanie nie jest gotowe: %1</translation>
    </message>
    <message numerus="yes">
        <source>Round running on %n box(es).</source>
        <translation>
            <numerusform>Runda trwa na %n programatorze.</numerusform>
            <numerusform>Runda trwa na %n programatorach.</numerusform>
            <numerusform>Runda trwa na %n programatorach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every box finishes the step it is in.</source>
        <translation>Zatrzymywanie: każdy programator kończy bieżący krok.</translation>
    </message>
    <message>
        <source>Round over. Space or Enter starts the next one.</source>
        <translation>Runda zakończona. Spacja lub Enter rozpoczyna następną.</translation>
    </message>
    <message>
        <source>A round is running. Stop it and close the window once every box has finished the step it is in?</source>
        <translation>Trwa runda. Zatrzymać ją i zamknąć okno, gdy każdy programator skończy bieżący krok?</translation>
    </message>
    <message>
        <source>Recor&amp;d:</source>
        <translation>Re&amp;jestr:</translation>
    </message>
    <message>
        <source>sqlite:FILE or postgresql://user@host/database</source>
        <translation>sqlite:PLIK lub postgresql://użytkownik@host/baza</translation>
    </message>
    <message>
        <source>Next serial number: from the record, once a round has opened it.</source>
        <translation>Następny numer seryjny: z rejestru, gdy runda go otworzy.</translation>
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
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>VELTRA Programmer Update</source>
        <translation>Aktualizacja programatora VELTRA</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>UWAGA !!!</translation>
    </message>
    <message>
        <source>To start Firmware Update</source>
        <translation>Aby rozpocząć aktualizację firmware&apos;u,</translation>
    </message>
    <message>
        <source>Programmer Must be in Service mode</source>
        <translation>programator musi być w trybie serwisowym.</translation>
    </message>
    <message>
        <source>Read Manual for details.</source>
        <translation>Szczegóły w instrukcji.</translation>
    </message>
    <message>
        <source>COM Port #</source>
        <translation>Port COM nr</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Programming FLASH ....</source>
        <translation>Programowanie FLASH ....</translation>
    </message>
    <message numerus="yes">
        <source>Block %L1 of %L2, sent again %Ln times</source>
        <translation>
            <numerusform>Blok %L1 z %L2, wysłany ponownie raz</numerusform>
            <numerusform>Blok %L1 z %L2, wysłany ponownie %Ln razy</numerusform>
            <numerusform>Blok %L1 z %L2, wysłany ponownie %Ln razy</numerusform>
        </translation>
    </message>
    <message>
        <source>Block %L1 of %L2</source>
        <translation>Blok %L1 z %L2</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>%1 is no firmware file: &quot;FlashDump[&quot; not found</source>
        <translation>%1 nie jest plikiem firmware&apos;u: nie znaleziono &quot;FlashDump[&quot;</translation>
    </message>
    <message>
        <source>%1 ends in line %2 before its firmware bytes</source>
        <translation>%1 kończy się w linii %2 przed bajtami firmware&apos;u</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, linia %2: liczba bajtów nie jest liczbą</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, linia %2: bajt to nie 0x i dwie cyfry szesnastkowe</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, less than one block of %3</source>
        <translation>%1 deklaruje %2 bajtów, mniej niż jeden blok o %3</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes but holds only %3</source>
        <translation>%1 deklaruje %2 bajtów, ale zawiera tylko %3</translation>
    </message>
    <message>
        <source>Port Error</source>
        <translation>Błąd portu</translation>
    </message>
    <message>
        <source>Error Open Port %1</source>
        <translation>Błąd otwarcia portu %1</translation>
    </message>
    <message>
        <source>Could not open File</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Wrong Programmer ID</source>
        <translation>Zły identyfikator programatora</translation>
    </message>
    <message>
        <source>Programmer must be in Boot mode </source>
        <translation>Programator musi być w trybie boot </translation>
    </message>
    <message>
        <source>The programmer does not take data: CTS or DSR stays off</source>
        <translation>Programator nie przyjmuje danych: CTS lub DSR pozostaje wyłączony</translation>
    </message>
    <message>
        <source>The update was stopped after block %1 of %2: the box&apos;s firmware is incomplete; run the update again.</source>
        <translation>Aktualizację zatrzymano po bloku %1 z %2: firmware programatora jest niekompletny; proszę ponowić aktualizację.</translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>%1: no firmware dump (&quot;FlashDump[&quot; not found)</source>
        <translation>%1: to nie zrzut firmware&apos;u (nie znaleziono &quot;FlashDump[&quot;)</translation>
    </message>
    <message>
        <source>%1: ends before its firmware bytes</source>
        <translation>%1: kończy się przed bajtami firmware&apos;u</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, linia %2: liczba bajtów nie jest liczbą</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, linia %2: bajt to nie 0x i dwie cyfry szesnastkowe</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes, less than one block of %3</source>
        <translation>%1: deklaruje %2 bajtów, mniej niż jeden blok o %3</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes but holds only %3</source>
        <translation>%1: deklaruje %2 bajtów, ale zawiera tylko %3</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1: nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent</source>
        <translation>zrzut deklaruje %1 bajtów; ostatnie %2 nie wypełniają bloku %3-bajtowego i nie są wysyłane</translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation>%1: ostrzeżenie: %2
</translation>
    </message>
    <message>
        <source>%1 bytes of firmware sent</source>
        <translation>wysłano %1 bajtów firmware&apos;u</translation>
    </message>
    <message>
        <source>%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again</source>
        <translation>%1: aktualizacja przerwana po %2 z %3 bajtów firmware&apos;u; programator ma niepełny firmware: uruchom aktualizację ponownie</translation>
    </message>
    <message>
        <source>%1: update: the box must not be interrupted while a block is on the line; stopping after it
</source>
        <translation>%1: update: programatora nie wolno przerywać, gdy blok jest na linii; zatrzymanie po nim
</translation>
    </message>
    <message numerus="yes">
        <source>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</source>
        <translation>
            <numerusform>%1: programator raz odpowiedział na blok od bajtu %2 złym echem; zaniechano aktualizacji</numerusform>
            <numerusform>%1: programator %n razy odpowiedział na blok od bajtu %2 złym echem; zaniechano aktualizacji</numerusform>
            <numerusform>%1: programator %n razy odpowiedział na blok od bajtu %2 złym echem; zaniechano aktualizacji</numerusform>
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
        <translation>Little-endian</translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation>Big-endian</translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation>Porównywany plik</translation>
    </message>
    <message>
        <source>The value could not be written.</source>
        <translation>Nie udało się zapisać wartości.</translation>
    </message>
    <message>
        <source>Data inspector</source>
        <translation>Inspektor danych</translation>
    </message>
    <message numerus="yes">
        <source>The value needs %n byte(s) from its place on, past the end of the document.</source>
        <translation>
            <numerusform>Wartość potrzebuje %n bajtu od swojego miejsca, za końcem dokumentu.</numerusform>
            <numerusform>Wartość potrzebuje %n bajtów od swojego miejsca, za końcem dokumentu.</numerusform>
            <numerusform>Wartość potrzebuje %n bajtów od swojego miejsca, za końcem dokumentu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Veltra</name>
    <message>
        <source>Error Comm: Check Port Number/Cable/Turn ON Power Supply</source>
        <translation>Błąd portu: sprawdź numer portu / kabel / włącz zasilanie</translation>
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
        <translation>Sterowanie główne</translation>
    </message>
    <message>
        <source>Auxilary Control</source>
        <translation>Sterowanie pomocnicze</translation>
    </message>
    <message>
        <source>&amp;Port Number</source>
        <translation>&amp;Numer portu</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Układ</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Pamięć</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>P&amp;rodukcja</translation>
    </message>
    <message>
        <source>Production station...</source>
        <translation>Stanowisko produkcyjne...</translation>
    </message>
</context>
<context>
    <name>WireLogSession</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>nie można utworzyć folderu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The log of the serial traffic &quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać logu transmisji szeregowej &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>WorkDocument</name>
    <message>
        <source>no document</source>
        <translation>brak dokumentu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the file is larger than the disk or the system allows</source>
        <translation>plik jest większy, niż pozwala dysk lub system</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About VELTRA</source>
        <translation>O programie VELTRA</translation>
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
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>VELTRA EEPROM programmer</source>
        <translation>Programator EEPROM VELTRA</translation>
    </message>
    <message>
        <source>VELTRA software v %1</source>
        <translation>Oprogramowanie VELTRA v %1</translation>
    </message>
    <message>
        <source>Please, select information item above!!!</source>
        <translation>Proszę wybrać pozycję informacji powyżej!!!</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>No difference after this byte.</source>
        <translation>Brak różnic za tym bajtem.</translation>
    </message>
    <message>
        <source>No difference before this byte.</source>
        <translation>Brak różnic przed tym bajtem.</translation>
    </message>
    <message>
        <source>   Differences: %1</source>
        <translation>   Różnice: %1</translation>
    </message>
    <message>
        <source>OFFSET DEC</source>
        <translation>OFFSET DEC</translation>
    </message>
    <message>
        <source>OFFSET HEX</source>
        <translation>OFFSET HEX</translation>
    </message>
    <message>
        <source>All Files (*.bin)|*.bin|(*.hex)|*.hex|All files (*)|*</source>
        <translation>Wszystkie pliki (*.bin)|*.bin|(*.hex)|*.hex|Wszystkie pliki (*)|*</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;nów</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Wypełnij...</translation>
    </message>
    <message>
        <source>&amp;Go to offset...</source>
        <translation>&amp;Idź do offsetu...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Znajdź &amp;poprzedni</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>Porówn&amp;aj z plikiem...</translation>
    </message>
    <message>
        <source>Next &amp;difference</source>
        <translation>Następna &amp;różnica</translation>
    </message>
    <message>
        <source>Previous d&amp;ifference</source>
        <translation>Poprzednia ró&amp;żnica</translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation>Szukanie... (Esc przerywa)</translation>
    </message>
    <message>
        <source>Comparing... (Esc stops)</source>
        <translation>Porównywanie... (Esc przerywa)</translation>
    </message>
    <message>
        <source>the work file cannot be read</source>
        <translation>nie można odczytać pliku roboczego</translation>
    </message>
    <message>
        <source>The file %1 is as it was; the changes are still here in the editor.</source>
        <translation>Plik %1 jest bez zmian; zmiany pozostają w edytorze.</translation>
    </message>
    <message>
        <source>No file was made; the changes are still here in the editor.</source>
        <translation>Nie utworzono pliku; zmiany pozostają w edytorze.</translation>
    </message>
    <message>
        <source>Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %</source>
        <translation>Sum-8, Sum-16, CRC-16, CRC-32: liczenie... %1 %</translation>
    </message>
    <message>
        <source>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</source>
        <translation>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy.</source>
        <translation>Zaznacz najwyżej %1 bajtów do skopiowania.</translation>
    </message>
    <message>
        <source>The clipboard holds no text in Latin-1.</source>
        <translation>Schowek nie zawiera tekstu w Latin-1.</translation>
    </message>
    <message>
        <source>The clipboard holds no bytes in hex digits.</source>
        <translation>Schowek nie zawiera bajtów w cyfrach hex.</translation>
    </message>
    <message>
        <source>Filling... (Esc stops)</source>
        <translation>Wypełnianie... (Esc przerywa)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Zaznacz wszystk&amp;o</translation>
    </message>
    <message>
        <source>Select &amp;range...</source>
        <translation>Zaznacz &amp;zakres...</translation>
    </message>
    <message>
        <source>Select to &amp;start</source>
        <translation>Zaznacz do &amp;początku</translation>
    </message>
    <message>
        <source>Select to &amp;end</source>
        <translation>Zaznacz do końc&amp;a</translation>
    </message>
    <message>
        <source>Copy as C arra&amp;y</source>
        <translation>Kopiuj jako &amp;tablicę C</translation>
    </message>
    <message>
        <source>Copy as &amp;hex dump</source>
        <translation>Kopiuj jako zrzut &amp;hex</translation>
    </message>
    <message>
        <source>&amp;Offsets in hex or decimal</source>
        <translation>&amp;Offsety hex lub dziesiętnie</translation>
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
        <translation>raw</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Differences panel</source>
        <translation>Panel &amp;różnic</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Ostatnie &amp;pliki</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy as text.</source>
        <translation>Zaznacz najwyżej %1 bajtów do skopiowania jako tekst.</translation>
    </message>
    <message>
        <source>Select from offset, then to offset or for a length (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</source>
        <translation>Zaznacz od offsetu, potem do offsetu lub na długość (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</translation>
    </message>
    <message>
        <source>Start and end</source>
        <translation>Początek i koniec</translation>
    </message>
    <message>
        <source>Start and length</source>
        <translation>Początek i długość</translation>
    </message>
    <message>
        <source>Type a start and an %1, such as &quot;0x100 0x1FF&quot;.</source>
        <translation>Wpisz początek i %1, np. &quot;0x100 0x1FF&quot;.</translation>
    </message>
    <message>
        <source>end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>length</source>
        <translation>długość</translation>
    </message>
    <message>
        <source>The start &quot;%1&quot; is not an offset inside the document.</source>
        <translation>Początek &quot;%1&quot; nie jest offsetem wewnątrz dokumentu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; nie jest liczbą.</translation>
    </message>
    <message>
        <source>A length of at least one byte is needed.</source>
        <translation>Potrzebna długość co najmniej jednego bajtu.</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>Koniec leży przed początkiem.</translation>
    </message>
    <message>
        <source>The range runs past the end of the document (offset %1).</source>
        <translation>Zakres wychodzi za koniec dokumentu (offset %1).</translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation>Bajty hex</translation>
    </message>
    <message>
        <source>Text, match case</source>
        <translation>Tekst, wielkość liter ma znaczenie</translation>
    </message>
    <message>
        <source>Text, any case</source>
        <translation>Tekst, dowolna wielkość liter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be searched for: %2.</source>
        <translation>Nie można szukać &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>give bytes as pairs of hex digits</source>
        <translation>podaj bajty jako pary cyfr hex</translation>
    </message>
    <message>
        <source>give a text in Latin-1</source>
        <translation>podaj tekst w Latin-1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Give the offset in decimal (496), in hex with 0x or h (0x1F0, 1F0h), or from here with a sign (+16, -0x10).</source>
        <translation>&quot;%1&quot; nie jest liczbą. Podaj offset dziesiętnie (496), w hex z 0x lub h (0x1F0, 1F0h) albo względem bieżącego ze znakiem (+16, -0x10).</translation>
    </message>
    <message>
        <source>The search went on from the start of the file.</source>
        <translation>Wyszukiwanie kontynuowano od początku pliku.</translation>
    </message>
    <message>
        <source>The search went on from the end of the file.</source>
        <translation>Wyszukiwanie kontynuowano od końca pliku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>Nie znaleziono &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Offset (0x1F0, 1F0h, 496, +16, -0x10):</source>
        <translation>Offset (0x1F0, 1F0h, 496, +16, -0x10):</translation>
    </message>
    <message>
        <source>No document</source>
        <translation>Brak dokumentu</translation>
    </message>
    <message>
        <source>Other file: %1</source>
        <translation>Drugi plik: %1</translation>
    </message>
    <message>
        <source>Other file: ended</source>
        <translation>Drugi plik: koniec</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>%1: drop every change since the last save?</source>
        <translation>%1: odrzucić wszystkie zmiany od ostatniego zapisu?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since you opened it.

Overwrite it with the editor&apos;s document (Yes), or save under another name (No)?</source>
        <translation>%1 zmienił się na dysku od czasu otwarcia.

Nadpisać go dokumentem z edytora (Tak) czy zapisać pod inną nazwą (Nie)?</translation>
    </message>
    <message>
        <source>(the file is %1 longer)</source>
        <translation>(plik jest dłuższy o %1)</translation>
    </message>
    <message>
        <source>(the file is %1 shorter)</source>
        <translation>(plik jest krótszy o %1)</translation>
    </message>
    <message>
        <source>The file is %1 longer: it goes on after offset %2, the document&apos;s end.</source>
        <translation>Plik jest dłuższy o %1: ciągnie się dalej za offsetem %2, końcem dokumentu.</translation>
    </message>
    <message>
        <source>The file is %1 shorter: it ends before offset %2.</source>
        <translation>Plik jest krótszy o %1: kończy się przed offsetem %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in this file (%2 to %3).</source>
        <translation>&quot;%1&quot; nie jest offsetem w tym pliku (od %2 do %3).</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Offset %1</translation>
    </message>
    <message>
        <source>Selection %1 to %2 (%3)</source>
        <translation>Zaznaczenie od %1 do %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
