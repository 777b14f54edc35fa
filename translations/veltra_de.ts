<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ArgumentParser</name>
    <message>
        <source>option &apos;--version&apos; takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; names an empty port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice, as &apos;%2&apos; and as &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update: one box at a time (one -p PORT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: option &apos;--%2&apos; does not apply to this command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no port given (-p PORT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no chip given (-c CHIP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: with several ports FILE must hold {port}, which each port&apos;s name replaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {port} in its name with several ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs {port} in its name with several ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: with --loop FILE must hold {round}, which each round&apos;s number replaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: serial numbers need both --serial-at OFFSET and --serial-state FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: option &apos;--serial-state&apos; needs --serial-at OFFSET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: &apos;%1&apos; is no number (decimal, or hexadecimal after 0x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--serial-width&apos; takes 1 to %1 bytes, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--serial-encoding&apos; takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs &apos;-p simulator&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--sim-instant&apos; needs &apos;-p simulator&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--format&apos; takes ihex, srec or raw, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--verify&apos; takes box, read-back or none, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options &apos;--no-verify&apos; and &apos;--verify=%1&apos; contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run: unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: &apos;-&apos; writes the image to standard output, where --json would write too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run: missing JOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run: %1: &quot;operation&quot; takes read, program, verify, clear-wpo or erase, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored into the %2: its name does not say that it is a backup of a %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a backup of the %2, not of the %3: it cannot be restored into this chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>The bookmarks in %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no list of bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bookmark %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkPanel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply from...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is open without them; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmarks are not saved: %1 could not be read and is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>past the end (the image has %n byte(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>matches at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOES NOT MATCH at %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOES NOT MATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Name of the bookmark over %n byte(s) from %1:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts at %2, past the end of this image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply bookmarks from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images and bookmark files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no bookmarks (no %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteValues</name>
    <message>
        <source>8-bit unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-bit signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-bit unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-bit signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-bit unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-bit signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-byte BCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-byte BCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not a first byte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 value must be from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a 32-bit float.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A byte in binary is one to eight digits 0 and 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type exactly one character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Latin-1 character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not BCD)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecksumDefinition</name>
    <message>
        <source>The CRC width must be from 1 to 32 bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A CRC polynomial must have its lowest bit set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Reflect input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflect output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC with these parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (bits):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final XOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write result at offset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store as bookmark...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the selection: %n byte(s) from %1h</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the whole document: %n byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The polynomial, initial value and final XOR are hex numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1h.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The result would lie inside the range it is computed over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write result at offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little-endian (least significant byte first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big-endian (most significant byte first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset inside the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecksumRun</name>
    <message>
        <source>%1: is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: no algorithm given (--algo NAME)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: unknown algorithm &apos;%1&apos; (one of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --algo=crc needs --width and --poly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --range takes START:END, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: the range %1:%2 is not inside the image of %3 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --order, --output and --in-place go with --write-at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --write-at takes an offset, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --write-at needs --order=le or --order=be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: the %1-byte result at %2 does not fit in the image of %3 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: the result at %1 would lie inside the range it is computed over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: --write-at needs either --output=FILE or --in-place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: %1 (use --in-place to write over FILE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checksum: %1: not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over %2:%3: %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written at %1 (%2) to %3
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message>
        <source>programming stopped after 1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programming stopped after %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chip reads erased where the file has data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong chip or adapter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file gives %1 of the chip&apos;s %2 positions; the %3 it does not give were not compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 bytes; its last %2 lie beyond the chip and were not compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip matches the file: all %1 bytes are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip and the file differ in %1 of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipFiles</name>
    <message>
        <source>the --backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such folder, nor the folder it would be made in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a private copy of %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipJob</name>
    <message>
        <source>READ (backup before %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFY (reading the chip back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFY AGAINST FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a chip image (%2 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>%1 could not be opened for appending (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipOperations</name>
    <message>
        <source>ERROR. RESTART PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written would hold neither the old image nor the new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR WPO cannot be stopped: the box carries the command out by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BULK ERASE cannot be stopped: the box erases the EEPROM by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.bin files (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.hex files (*.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The box reported the first difference at pass %1: offset %2.</source>
        <extracomment>%1 is the pass number, %2 the offset</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not started: the backup read of the chip failed.</source>
        <extracomment>%1 is the operation (PROGRAM, BULK ERASE)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not started: the backup could not be saved.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip could not be read back after PROGRAM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify after PROGRAM: the chip holds the programmed image (%1 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify after PROGRAM found differences.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip could not be read for the comparison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Open the chip&apos;s image in the memory editor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chip&apos;s image could not be saved for the editor.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify against file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup of the %1 in
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of the %1, newest first. The one you choose is programmed into the chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all FFh (an erased chip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, read before a restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Nothing was sent to the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipRun</name>
    <message>
        <source>no such serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port is held by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to open the port (is the user in the dialout group?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port failed while reading (unplugged or hung up?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port failed while writing (unplugged or hung up?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port does not take the line settings 9600,N,8,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; stopping where the box allows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the wire log could not be written to its end (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted by %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra-cli: %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the %3 holds %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; program it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (--yes programs it all the same)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped before the box was asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup: only %1 of the %2 bytes came from the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The backup was not kept and the %1 did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup: %1; the %2 did not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file &quot;%1&quot; was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: the %1 was read, but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1 bytes of the %2 into %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: the chip&apos;s own copy of the image could not be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programmed %1 bytes of %2 into the %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the verify was not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify OK: the %1 matches the image last programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; Verify OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: the chip could not be read back whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; Verify OK (read back and compared)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: the chip could not be read whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 of the chip&apos;s %2 positions are not in the file and were not compared)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 matches %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box cleared the WPO register of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box erased the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box clears the WPO register of the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box erases the %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChunkCopy</name>
    <message>
        <source>The file ended before the copy was complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update: the simulated programmer has no boot loader; give a serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diagnosis: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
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
      --sim-instant          with -p simulator: skip the protocol&apos;s waits, for
                             demonstrations and tests
      --ports=PORT,PORT...   several boxes at once (as does -p given again);
                             &apos;simulator:1&apos;... are numbered simulators
      --log=FILE             append a line per chip (JSON lines, or CSV for
                             a name ending in .csv)
      --loop                 round after round, waiting for Enter between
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: veltra-cli chips [--json]
List the eight chips the box serves, in the order of the Device menu: entry
name, chip, family code, EEPROM size in bytes and socket adapter. Either name
may be given to -c.

  --json   print the list as a JSON array on stdout
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings&apos; [Ports]
section maps them, &apos;simulator&apos; naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
is the worst port&apos;s; --json gives one object with an entry per port.

      --loop           after each round: &quot;Put the next chips in and press
                       Enter; q and Enter to stop&quot;; Ctrl-C there ends the run
                       with the table of all rounds; read&apos;s FILE needs {round}
      --log=FILE       append one line per chip and port: time, port, chip,
                       operation, serial, crc32, sum16, result, seconds,
                       backup (JSON lines; CSV for a name ending in .csv)
      --serial-at=OFFSET      program: where the number goes (0x for hex)
      --serial-width=N        1 to 8 bytes (default 4)
      --serial-encoding=ENC   be (default), le, bcd-be, bcd-le, ascii-dec,
                              ascii-hex
      --serial-state=FILE     the next number; replaced after each chip
      --serial-start=N        makes a new state file starting at N
      --serial-step=K         the step between numbers (default 1)

A number is used up only by a chip programmed and verified (read back by
default); a failed chip&apos;s number goes to the next chip. A number that was in
use when a run ended unfinished is never given again; a log line says so.

JOB keys: operation, chip, ports, image, against, format, verify, backup,
log, wire_log, loop, yes, sim_chip, sim_instant, and serial with at, width,
encoding, state, start, step. Any other key is an error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: veltra-cli checksum FILE --algo=NAME [OPTION]...
Compute a checksum over FILE, or over a range of it, without a box. With
--write-at the result is also written into the image at OFFSET, and the image
goes to --output=FILE, or back over FILE with --in-place (the whole file is
replaced only once the new one is complete).

  --algo=NAME      sum8, sum16le, sum16be (16-bit words in that order), twos8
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
  --order=le|be    the result&apos;s byte order at OFFSET (needed with --write-at)
  -o, --output=FILE  where the image with the result goes
  --in-place       write the image with the result back over FILE
  --format=FORMAT  the file&apos;s format: raw (the default), ihex or srec; a
                   written image keeps it
  --json           print the outcome as one JSON object on stdout

Exit status: 0 computed (and written), 2 usage or file problem; nothing is
written then.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCatalogue</name>
    <message>
        <source>Select Device before start operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command not support TMS374C003; TMS374C013</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DifferencesPanel</name>
    <message>
        <source>(ended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file is compared with (Search &gt; Compare with file...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first %1 runs; F6 goes on to the ones after them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs of differing bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorTools</name>
    <message>
        <source>Data inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bookmark selection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply bookmarks from...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Checksum...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileClash</name>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; nothing was sent to the box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillController</name>
    <message>
        <source>&quot;%1&quot; is not one byte in hex (00 to FF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill with the byte (hex):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>The box is writing the chip and must not be interrupted; this window closes by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a hex digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odd number of hex digits (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, programmed as FFh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position %1 not in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positions %1..%2 not in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address %1 is beyond the chip&apos;s %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address %1 is beyond the largest image this program holds (%2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position %1 is given %2 here but %3 earlier in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more ranges (%2 positions) not in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than the largest image this program holds (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an end record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an extended segment address record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a start segment address record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an extended linear address record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a start linear address record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record starts with &apos;:&apos;, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record after the end record of line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is too short for a record (%1 hex digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte count %1 needs %2 hex digits, the line has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line ends early: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters after the checksum: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad checksum %1, the record&apos;s bytes give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown record type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 carries %2 bytes, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no Intel HEX records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no end record (:00000001FF); it may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown record type S%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown record type: &apos;S&apos; followed by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record starts with &apos;S&apos;, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line ends after the &apos;S&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an S%1 record needs a byte count of at least %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count record says %1 data records, the file has %2 before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an S%1 record carries no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no S-records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no end record (S7, S8 or S9); it may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>%1: is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no JSON at byte %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a job is one JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;serial&quot; must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown key &quot;serial.%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;serial.%2&quot; must be %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;ports&quot; must be a port or a list of ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no &quot;operation&quot; given</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>VELTRA Memory Editor</source>
        <extracomment>Memory editor, record 1 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>Memory editor, record 20 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <extracomment>Memory editor, record 21 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Byte</source>
        <extracomment>Memory editor, record 22 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Memory editor, record 23 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes per Page</source>
        <extracomment>Memory editor, record 24 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <extracomment>Memory editor, record 25 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Memory editor, record 32 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Memory editor, record 33 of the language file: at most 100 characters of the language&apos;s Windows code page. Between two numbers: page 3 of 12.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Memory editor, record 34 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Memory editor, record 35 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be opened:</source>
        <extracomment>Memory editor, record 65 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is empty and cannot be edited:</source>
        <extracomment>Memory editor, record 126 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was modified. Save changes?</source>
        <extracomment>Memory editor, record 127 of the language file: at most 100 characters of the language&apos;s Windows code page. Follows a file name: &quot;C:\chip.bin&quot; was modified. Save changes?</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <extracomment>Memory editor, record 128 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Memory editor, record 129 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes were not saved to</source>
        <extracomment>Memory editor, record 130 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name and the reason follow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>Serial ports found:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (none)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port entries:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationEngine</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: uploading buffer size &lt;&gt; %1 bytes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box did not answer the verify, so the chip was not checked.
Check the cable, the adapter and the power supply of the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The box did not answer: none of the %1 bytes came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The file &quot;%1&quot; was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the %2 bytes came from the box; the rest of the image is not the chip&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Save this incomplete image to &quot;%1&quot; all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Keep this incomplete image all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ was stopped before the box had finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No file was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFY was stopped before the box had finished, so the chip was not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was stopped before the box began; it dropped the command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, so the chip was not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box sent %1 bytes more than the %2 holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was cancelled; the box dropped the command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no box answers on %1 (DSR is off): is it connected and powered?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read a &amp;backup before PROGRAM and BULK ERASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify after PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify after PROGRAM by the box&apos;s own VERIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a log of the serial traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify against file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore last backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;backups folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be made:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager could show the folder. It is here:

%1

Copy copies this path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be stored in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortAssignments</name>
    <message>
        <source>serial number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in simulated programmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not found on this machine now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortResolver</name>
    <message>
        <source>%1 is mapped to no device in the settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>Port settings...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports on this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port entries: a port above, a path, or &quot;simulator&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductionRun</name>
    <message>
        <source>round %1: %2: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leads to a box another port of the command already drives; nothing was sent to the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is written twice by the command (%2); nothing was sent to the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wire log of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the simulated chip of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: %1 of the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--serial-state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial number %1 skipped: a run ended while its chip was under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3 (largest %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2); nothing was sent to the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra-cli: interrupted between rounds; the run ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 done. Put the next chips in and press Enter; q and Enter to stop
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>step of the command: bytes done</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRenderer</name>
    <message>
        <source>%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2% (%3/%4 bytes, %5 s)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialErrors</name>
    <message>
        <source>Operation not valid, because port is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout zero value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Comm: Port Number Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property available only at runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property is read only at runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Port already open by another process, use other port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device identifier is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device baud rate not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified byte size is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default parameters are in error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hardware locked by another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function cannot allocate the queues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Not Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Already Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm notification not enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set comm event mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation valid only when port is  open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading comm port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error comm port control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to use this port. On Linux add your user to the group that owns the device (usually: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing comm port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>the serial number&apos;s width must be 1 to %1 bytes, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip&apos;s %4 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialPool</name>
    <message>
        <source>the serial step must be 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist; --serial-start N starts a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no serial-number state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists and goes on from %2; the start number only starts a new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steps by %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Usage: veltra [OPTION]... [FILE]
Reads, programs, verifies and erases the data EEPROM of TMS370-family chips
through a VELTRA programmer box, and edits image files in its memory editor.
With FILE, the memory editor opens on it at start.

  -h, --help     show this help and exit
      --version  show the version and exit

Qt&apos;s standard options, such as -platform offscreen, are accepted too.
Settings: ~/.config/Bytewell/Bytewell.conf. Manual: man veltra.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltra: %1
Try &apos;veltra --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRA Programmer Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer Must be in Service mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Manual for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming FLASH ....</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no firmware file: &quot;FlashDump[&quot; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends in line %2 before its firmware bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, less than one block of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declares %2 bytes but holds only %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Open Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Programmer ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer must be in Boot mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programmer does not take data: CTS or DSR stays off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>%1: no firmware dump (&quot;FlashDump[&quot; not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ends before its firmware bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: declares %2 bytes, less than one block of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: declares %2 bytes but holds only %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes of firmware sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the box answered the block at byte %2 with a wrong echo %3 times; update given up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: update: the box must not be interrupted while a block is on the line; stopping after it
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The value needs %n byte(s) from the cursor on, past the end of the document.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The value could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inspector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Veltra</name>
    <message>
        <source>Error Comm: Check Port Number/Cable/Turn ON Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> READ    &lt;-------</source>
        <extracomment>The command buttons: the trade usually keeps these words in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM -------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIFY &lt;-----&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR WPO REGISTER #00h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM BULK ERASE #FFh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxilary Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WireLogSession</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log of the serial traffic &quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkDocument</name>
    <message>
        <source>no document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than the disk or the system allows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About VELTRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>&quot;Vesion&quot; (sic) is the English item&apos;s own spelling; translate it as &quot;Version&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRA EEPROM programmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRA software v %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select information item above!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>No difference after this byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No difference before this byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Differences: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the file is %1 bytes longer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the file is %1 bytes shorter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is %1 bytes longer: it goes on after offset %2, the document&apos;s end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is %1 bytes shorter: it ends before offset %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFFSET DEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFFSET HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.bin)|*.bin|(*.hex)|*.hex|All files (*)|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to offset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &amp;difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous d&amp;ifference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing... (Esc stops)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the work file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is as it was; the changes are still here in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was made; the changes are still here in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no text in Latin-1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no bytes in hex digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling... (Esc stops)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;range...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to &amp;start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to &amp;end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as C arra&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as &amp;hex dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Offsets in hex or decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intel HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from offset, then to offset or for a length (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a start and an %1, such as &quot;0x100 0x1FF&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start &quot;%1&quot; is not an offset inside the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A length of at least one byte is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range runs past the end of the document (offset %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text, match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text, any case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be searched for: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give bytes as pairs of hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a text in Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Give the offset in decimal (496), in hex with 0x or h (0x1F0, 1F0h), or from here with a sign (+16, -0x10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in this file (0 to %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search went on from the start of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search went on from the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset (0x1F0, 1F0h, 496, +16, -0x10):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset %1h (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection %1 to %2 (%3 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other file: ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drop every change since the last save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk since you opened it.

Overwrite it with the editor&apos;s document (Yes), or save under another name (No)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
