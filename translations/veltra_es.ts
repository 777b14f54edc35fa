<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ArgumentParser</name>
    <message>
        <source>option &apos;--version&apos; takes no value</source>
        <translation>la opción &apos;--version&apos; no admite valor</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opción desconocida &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>opción desconocida &apos;-%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción &apos;%1&apos; no admite valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; names an empty port</source>
        <translation>la opción &apos;%1&apos; indica un puerto vacío</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice, as &apos;%2&apos; and as &apos;%3&apos;</source>
        <translation>opción &apos;%1&apos; dada dos veces, como &apos;%2&apos; y como &apos;%3&apos;</translation>
    </message>
    <message>
        <source>update: one box at a time (one -p PORT)</source>
        <translation>update: un equipo cada vez (un solo -p PORT)</translation>
    </message>
    <message>
        <source>%1: option &apos;--%2&apos; does not apply to this command</source>
        <translation>%1: la opción &apos;--%2&apos; no se aplica a este comando</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: falta %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: argumento inesperado &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is an empty name</source>
        <translation>%1: %2 es un nombre vacío</translation>
    </message>
    <message>
        <source>%1: no port given (-p PORT)</source>
        <translation>%1: no se indicó puerto (-p PORT)</translation>
    </message>
    <message>
        <source>%1: no chip given (-c CHIP)</source>
        <translation>%1: no se indicó chip (-c CHIP)</translation>
    </message>
    <message>
        <source>read: with several ports FILE must hold {port}, which each port&apos;s name replaces</source>
        <translation>read: con varios puertos, FILE debe contener {port}, que se sustituye por el nombre de cada puerto</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {port} in its name with several ports</source>
        <translation>la opción &apos;--wire-log&apos; necesita {port} en su nombre con varios puertos</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs {port} in its name with several ports</source>
        <translation>la opción &apos;--sim-chip&apos; necesita {port} en su nombre con varios puertos</translation>
    </message>
    <message>
        <source>read: with --loop FILE must hold {round}, which each round&apos;s number replaces</source>
        <translation>read: con --loop, FILE debe contener {round}, que se sustituye por el número de cada ronda</translation>
    </message>
    <message>
        <source>program: serial numbers need both --serial-at OFFSET and --serial-state FILE</source>
        <translation>program: los números de serie necesitan --serial-at OFFSET y también --serial-state FILE</translation>
    </message>
    <message>
        <source>program: option &apos;--serial-state&apos; needs --serial-at OFFSET</source>
        <translation>program: la opción &apos;--serial-state&apos; necesita --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: &apos;%1&apos; is no number (decimal, or hexadecimal after 0x)</source>
        <translation>program: &apos;%1&apos; no es un número (decimal, o hexadecimal tras 0x)</translation>
    </message>
    <message>
        <source>option &apos;--serial-width&apos; takes 1 to %1 bytes, not %2</source>
        <translation>la opción &apos;--serial-width&apos; admite de 1 a %1 bytes, no %2</translation>
    </message>
    <message>
        <source>option &apos;--serial-encoding&apos; takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not &apos;%1&apos;</source>
        <translation>la opción &apos;--serial-encoding&apos; admite be, le, bcd-be, bcd-le, ascii-dec o ascii-hex, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state</source>
        <translation>program: un número de serie solo se gasta con un chip verificado; --verify=none no es compatible con --serial-state</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs &apos;-p simulator&apos;</source>
        <translation>la opción &apos;--sim-chip&apos; necesita &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--sim-instant&apos; needs &apos;-p simulator&apos;</source>
        <translation>la opción &apos;--sim-instant&apos; necesita &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; takes ihex, srec or raw, not &apos;%1&apos;</source>
        <translation>la opción &apos;--format&apos; admite ihex, srec o raw, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--verify&apos; takes box, read-back or none, not &apos;%1&apos;</source>
        <translation>la opción &apos;--verify&apos; admite box, read-back o none, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>options &apos;--no-verify&apos; and &apos;--verify=%1&apos; contradict each other</source>
        <translation>las opciones &apos;--no-verify&apos; y &apos;--verify=%1&apos; se contradicen</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>run: unexpected argument &apos;%1&apos;</source>
        <translation>run: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>read: &apos;-&apos; writes the image to standard output, where --json would write too</source>
        <translation>read: &apos;-&apos; escribe la imagen en la salida estándar, donde también escribiría --json</translation>
    </message>
    <message>
        <source>run: missing JOB</source>
        <translation>run: falta JOB</translation>
    </message>
    <message>
        <source>run: %1</source>
        <translation>run: %1</translation>
    </message>
    <message>
        <source>run: %1: &quot;operation&quot; takes read, program, verify, clear-wpo or erase, not &apos;%2&apos;</source>
        <translation>run: %1: &quot;operation&quot; admite read, program, verify, clear-wpo o erase, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {round} in its name with --loop, which each round&apos;s number replaces</source>
        <translation>la opción &apos;--wire-log&apos; necesita {round} en su nombre con --loop, que se sustituye por el número de cada ronda</translation>
    </message>
    <message>
        <source>&apos;-&apos; reads the image from standard input, which --loop needs for its prompt between rounds; give a file</source>
        <translation>&apos;-&apos; lee la imagen de la entrada estándar, que --loop necesita para su pregunta entre rondas; indique un archivo</translation>
    </message>
    <message>
        <source>port &apos;%1&apos;: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>puerto &apos;%1&apos;: los programadores simulados se numeran de simulator:1 a simulator:99</translation>
    </message>
    <message>
        <source>options &apos;--record&apos; and &apos;%1&apos; cannot go together: the record keeps the serial numbers and the chips&apos; results</source>
        <translation>las opciones &apos;--record&apos; y &apos;%1&apos; no son compatibles: el historial lleva los números de serie y los resultados de los chips</translation>
    </message>
    <message>
        <source>option &apos;--record&apos;: %1</source>
        <translation>opción &apos;--record&apos;: %1</translation>
    </message>
    <message>
        <source>program: serial numbers from the record need --serial-at OFFSET</source>
        <translation>program: los números de serie del historial necesitan --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record</source>
        <translation>program: un número de serie solo se gasta con un chip verificado; --verify=none no es compatible con números de serie del historial</translation>
    </message>
    <message>
        <source>%1: no record given (--record URL)</source>
        <translation>%1: no se indicó historial (--record URL)</translation>
    </message>
    <message>
        <source>record: ACTION is list, repair or sync, not &apos;%1&apos;</source>
        <translation>record: ACTION es list, repair o sync, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; of report takes table, csv or json, not &apos;%1&apos;</source>
        <translation>la opción &apos;--format&apos; de report admite table, csv o json, no &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: there is no such file.</source>
        <translation>&quot;%1&quot; no se puede restaurar: ese archivo no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored into the %2: its name does not say that it is a backup of a %2.</source>
        <translation>&quot;%1&quot; no se puede restaurar en el %2: su nombre no indica que sea una copia de seguridad de un %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a backup of the %2, not of the %3: it cannot be restored into this chip.</source>
        <translation>&quot;%1&quot; es una copia de seguridad del %2, no del %3: no se puede restaurar en este chip.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.</source>
        <translation>&quot;%1&quot; tiene %2 bytes, pero la EEPROM del %3 tiene %4: no es una copia de seguridad de este chip.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>The bookmarks in %1 could not be read: %2</source>
        <translation>No se pudieron leer los marcadores de %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 en el carácter %2</translation>
    </message>
    <message>
        <source>it holds no list of bookmarks</source>
        <translation>no contiene ninguna lista de marcadores</translation>
    </message>
    <message>
        <source>bookmark %1 is damaged</source>
        <translation>el marcador %1 está dañado</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>BookmarkPanel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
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
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Apply from...</source>
        <translation>Aplicar desde...</translation>
    </message>
    <message>
        <source>The image is open without them; the file is left as it is.</source>
        <translation>La imagen está abierta sin ellos; el archivo queda como estaba.</translation>
    </message>
    <message>
        <source>The bookmarks are not saved: %1 could not be read and is left as it is.</source>
        <translation>Los marcadores no se han guardado: %1 no se pudo leer y queda como estaba.</translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in %1: %2</source>
        <translation>No se pudieron guardar los marcadores en %1: %2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>matches at %1</source>
        <translation>coincide en %1</translation>
    </message>
    <message>
        <source>DOES NOT MATCH at %1 (%2)</source>
        <translation>NO COINCIDE en %1 (%2)</translation>
    </message>
    <message>
        <source>DOES NOT MATCH</source>
        <translation>NO COINCIDE</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Marcador %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts at %2, past the end of this image.</source>
        <translation>&quot;%1&quot; empieza en %2, más allá del final de esta imagen.</translation>
    </message>
    <message>
        <source>Rename bookmark</source>
        <translation>Renombrar marcador</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>Apply bookmarks from</source>
        <translation>Aplicar marcadores desde</translation>
    </message>
    <message>
        <source>Images and bookmark files (*)</source>
        <translation>Imágenes y archivos de marcadores (*)</translation>
    </message>
    <message>
        <source>%1 has no bookmarks (no %2).</source>
        <translation>%1 no tiene marcadores (no hay %2).</translation>
    </message>
    <message>
        <source>past the end (the image has %1)</source>
        <translation>más allá del final (la imagen tiene %1)</translation>
    </message>
    <message>
        <source>Name of the bookmark over %1:</source>
        <translation>Nombre del marcador sobre %1:</translation>
    </message>
</context>
<context>
    <name>BoxTile</name>
    <message>
        <source>Serial number %1</source>
        <translation>Número de serie %1</translation>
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
        <translation>8 bits sin signo</translation>
    </message>
    <message>
        <source>8-bit signed</source>
        <translation>8 bits con signo</translation>
    </message>
    <message>
        <source>16-bit unsigned</source>
        <translation>16 bits sin signo</translation>
    </message>
    <message>
        <source>16-bit signed</source>
        <translation>16 bits con signo</translation>
    </message>
    <message>
        <source>32-bit unsigned</source>
        <translation>32 bits sin signo</translation>
    </message>
    <message>
        <source>32-bit signed</source>
        <translation>32 bits con signo</translation>
    </message>
    <message>
        <source>64-bit unsigned</source>
        <translation>64 bits sin signo</translation>
    </message>
    <message>
        <source>64-bit signed</source>
        <translation>64 bits con signo</translation>
    </message>
    <message>
        <source>2-byte BCD</source>
        <translation>BCD de 2 bytes</translation>
    </message>
    <message>
        <source>4-byte BCD</source>
        <translation>BCD de 4 bytes</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>Coma flotante 32 bits</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>Coma flotante 64 bits</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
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
        <translation>(no es un primer byte)</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(no válido)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>%1 is too large for a 32-bit float.</source>
        <translation>%1 es demasiado grande para un flotante de 32 bits.</translation>
    </message>
    <message>
        <source>A byte in binary is one to eight digits 0 and 1.</source>
        <translation>Un byte en binario son de uno a ocho dígitos 0 y 1.</translation>
    </message>
    <message>
        <source>Type exactly one character.</source>
        <translation>Escriba exactamente un carácter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Latin-1 character.</source>
        <translation>&quot;%1&quot; no es un carácter Latin-1.</translation>
    </message>
    <message>
        <source>(not BCD)</source>
        <translation>(no es BCD)</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from %2 to %3, or a hex number from 0 to %4h (written 0x%4 or %4h).</source>
        <translation>Un valor %1 es un número decimal de %2 a %3, o un número hex de 0 a %4h (escrito 0x%4 o %4h).</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from 0 to %2.</source>
        <translation>Un valor %1 es un número decimal de 0 a %2.</translation>
    </message>
</context>
<context>
    <name>ChecksumDefinition</name>
    <message>
        <source>The CRC width must be from 1 to 32 bits.</source>
        <translation>El ancho del CRC debe ser de 1 a 32 bits.</translation>
    </message>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation>
            <numerusform>El polinomio, el valor inicial y el XOR final deben caber en %n bit.</numerusform>
            <numerusform>El polinomio, el valor inicial y el XOR final deben caber en %n bits.</numerusform>
        </translation>
    </message>
    <message>
        <source>A CRC polynomial must have its lowest bit set.</source>
        <translation>Un polinomio CRC debe tener activado su bit más bajo.</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Reflect input</source>
        <translation>Reflejar entrada</translation>
    </message>
    <message>
        <source>Reflect output</source>
        <translation>Reflejar salida</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de comprobación</translation>
    </message>
    <message>
        <source>CRC with these parameters</source>
        <translation>CRC con estos parámetros</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Sobre:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Width (bits):</source>
        <translation>Ancho (bits):</translation>
    </message>
    <message>
        <source>Polynomial:</source>
        <translation>Polinomio:</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>Valor inicial:</translation>
    </message>
    <message>
        <source>Final XOR:</source>
        <translation>XOR final:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Write result at offset...</source>
        <translation>Escribir el resultado en el offset...</translation>
    </message>
    <message>
        <source>Store as bookmark...</source>
        <translation>Guardar como marcador...</translation>
    </message>
    <message>
        <source>The polynomial, initial value and final XOR are hex numbers.</source>
        <translation>El polinomio, el valor inicial y el XOR final son números hexadecimales.</translation>
    </message>
    <message>
        <source>The result would lie inside the range it is computed over.</source>
        <translation>El resultado quedaría dentro del rango sobre el que se calcula.</translation>
    </message>
    <message>
        <source>The result could not be written.</source>
        <translation>No se pudo escribir el resultado.</translation>
    </message>
    <message>
        <source>Write result at offset</source>
        <translation>Escribir el resultado en el offset</translation>
    </message>
    <message>
        <source>Little-endian (least significant byte first)</source>
        <translation>Little-endian (byte menos significativo primero)</translation>
    </message>
    <message>
        <source>Big-endian (most significant byte first)</source>
        <translation>Big-endian (byte más significativo primero)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset inside the document.</source>
        <translation>&quot;%1&quot; no es un offset dentro del documento.</translation>
    </message>
    <message>
        <source>Checksum bookmark</source>
        <translation>Marcador de suma de comprobación</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1.</source>
        <translation>
            <numerusform>El resultado de %n byte no cabe en %1.</numerusform>
            <numerusform>El resultado de %n bytes no cabe en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation>
            <numerusform>Offset del resultado de %n byte (hex como 1F0h o 0x1F0, o decimal):</numerusform>
            <numerusform>Offset del resultado de %n bytes (hex como 1F0h o 0x1F0, o decimal):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumRange</name>
    <message>
        <source>the selection: %1</source>
        <translation>la selección: %1</translation>
    </message>
    <message>
        <source>the whole document: %1</source>
        <translation>todo el documento: %1</translation>
    </message>
    <message>
        <source>The result is written outside the bytes it is computed over, and they fill the whole document. Select the bytes the checksum covers first, then write the result.</source>
        <translation>El resultado se escribe fuera de los bytes sobre los que se calcula, y estos llenan todo el documento. Seleccione primero los bytes que cubre la suma de comprobación y luego escriba el resultado.</translation>
    </message>
</context>
<context>
    <name>ChecksumRun</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>checksum: no algorithm given (--algo NAME)</source>
        <translation>checksum: no se indicó algoritmo (--algo NAME)</translation>
    </message>
    <message>
        <source>checksum: unknown algorithm &apos;%1&apos; (one of %2)</source>
        <translation>checksum: algoritmo desconocido &apos;%1&apos; (uno de %2)</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc</source>
        <translation>checksum: --width, --poly, --init, --refin, --refout y --xorout van con --algo=crc</translation>
    </message>
    <message>
        <source>checksum: --algo=crc needs --width and --poly</source>
        <translation>checksum: --algo=crc necesita --width y --poly</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits</source>
        <translation>checksum: --width, --poly, --init y --xorout admiten números (decimales o hex con 0x) de hasta 32 bits</translation>
    </message>
    <message>
        <source>checksum: %1</source>
        <translation>checksum: %1</translation>
    </message>
    <message>
        <source>checksum: --range takes START:END, not &apos;%1&apos;</source>
        <translation>checksum: --range admite START:END, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: the range %1:%2 is not inside the image of %3 bytes</source>
        <translation>checksum: el rango %1:%2 no está dentro de la imagen de %3 bytes</translation>
    </message>
    <message>
        <source>checksum: --order, --output and --in-place go with --write-at</source>
        <translation>checksum: --order, --output y --in-place van con --write-at</translation>
    </message>
    <message>
        <source>checksum: --write-at takes an offset, not &apos;%1&apos;</source>
        <translation>checksum: --write-at admite un offset, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: --write-at needs --order=le or --order=be</source>
        <translation>checksum: --write-at necesita --order=le o --order=be</translation>
    </message>
    <message>
        <source>checksum: the %1-byte result at %2 does not fit in the image of %3 bytes</source>
        <translation>checksum: el resultado de %1 bytes en %2 no cabe en la imagen de %3 bytes</translation>
    </message>
    <message>
        <source>checksum: the result at %1 would lie inside the range it is computed over</source>
        <translation>checksum: el resultado en %1 quedaría dentro del rango sobre el que se calcula</translation>
    </message>
    <message>
        <source>checksum: --write-at needs either --output=FILE or --in-place</source>
        <translation>checksum: --write-at necesita --output=FILE o bien --in-place</translation>
    </message>
    <message>
        <source>checksum: %1 (use --in-place to write over FILE)</source>
        <translation>checksum: %1 (use --in-place para sobrescribir FILE)</translation>
    </message>
    <message>
        <source>checksum: %1: not a plain file</source>
        <translation>checksum: %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 over %2:%3: %4
</source>
        <translation>%1 sobre %2:%3: %4
</translation>
    </message>
    <message>
        <source>written at %1 (%2) to %3
</source>
        <translation>escrito en %1 (%2) en %3
</translation>
    </message>
    <message>
        <source>checksum: &apos;-o -&apos; writes the image to standard output, where --json would write too</source>
        <translation>checksum: &apos;-o -&apos; escribe la imagen en la salida estándar, donde también escribiría --json</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message>
        <source>the chip reads erased where the file has data</source>
        <translation>el chip está borrado donde el archivo tiene datos</translation>
    </message>
    <message>
        <source>wrong chip or adapter?</source>
        <translation>¿chip o adaptador equivocado?</translation>
    </message>
    <message>
        <source>The chip matches the file: all %1 bytes are the same.</source>
        <translation>El chip coincide con el archivo: los %1 bytes son iguales.</translation>
    </message>
    <message>
        <source>Diagnosis: %1</source>
        <translation>Diagnóstico: %1</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... y %1 más.</translation>
    </message>
    <message numerus="yes">
        <source>programming stopped after %n bytes</source>
        <translation>
            <numerusform>la programación se detuvo tras %n byte</numerusform>
            <numerusform>la programación se detuvo tras %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The chip and the file differ in %n of %1 bytes.</source>
        <translation>
            <numerusform>El chip y el archivo difieren en %n de %1 bytes.</numerusform>
            <numerusform>El chip y el archivo difieren en %n de %1 bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</source>
        <translation>
            <numerusform>El archivo da %1 de las %2 posiciones del chip; la que no da no se comparó.</numerusform>
            <numerusform>El archivo da %1 de las %2 posiciones del chip; las %n que no da no se compararon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</source>
        <translation>
            <numerusform>El archivo tiene %1 bytes; el último queda más allá del chip y no se comparó.</numerusform>
            <numerusform>El archivo tiene %1 bytes; los últimos %n quedan más allá del chip y no se compararon.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipFiles</name>
    <message>
        <source>the --backup file</source>
        <translation>el archivo de --backup</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>no se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1: no es una carpeta</translation>
    </message>
    <message>
        <source>%1: no such folder, nor the folder it would be made in</source>
        <translation>%1: no existe esa carpeta, ni la carpeta donde se crearía</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source> (standard input)</source>
        <translation> (entrada estándar)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>salida de error estándar</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>a private copy of %1 cannot be made: %2</source>
        <translation>no se puede hacer una copia privada de %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes are neither a raw image of the %3&apos;s %4 bytes nor a simulated chip&apos;s own file (%5 to %6 bytes)</source>
        <translation>%1: %2 bytes no son ni una imagen en bruto de los %4 bytes del %3 ni el archivo propio de un chip simulado (%5 a %6 bytes)</translation>
    </message>
    <message>
        <source>%1: longer than any text image of the %2 (more than %3 bytes)</source>
        <translation>%1: más largo que cualquier imagen de texto del %2 (más de %3 bytes)</translation>
    </message>
    <message>
        <source>%1: larger than the largest image this program holds (%2 bytes)</source>
        <translation>%1: mayor que la mayor imagen que admite este programa (%2 bytes)</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>el archivo de trabajo</translation>
    </message>
</context>
<context>
    <name>ChipJob</name>
    <message>
        <source>READ (backup before %1)</source>
        <translation>READ (copia de seguridad antes de %1)</translation>
    </message>
    <message>
        <source>VERIFY (reading the chip back)</source>
        <translation>VERIFY (releyendo el chip)</translation>
    </message>
    <message>
        <source>VERIFY AGAINST FILE</source>
        <translation>VERIFY CONTRA ARCHIVO</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a chip image (%2 bytes).</source>
        <translation>El archivo &quot;%1&quot; es demasiado grande para ser una imagen de chip (%2 bytes).</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>%1 could not be opened for appending (%2)</source>
        <translation>%1 no se pudo abrir para añadir (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 no se pudo escribir (%2)</translation>
    </message>
</context>
<context>
    <name>ChipOperations</name>
    <message>
        <source>ERROR. RESTART PROGRAM</source>
        <translation>ERROR. REINICIE EL PROGRAMA</translation>
    </message>
    <message>
        <source>PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written would hold neither the old image nor the new one.</source>
        <translation>PROGRAM no se puede detener: el equipo está escribiendo el chip, y un chip escrito a medias no tendría ni la imagen antigua ni la nueva.</translation>
    </message>
    <message>
        <source>CLEAR WPO cannot be stopped: the box carries the command out by itself.</source>
        <translation>CLEAR WPO no se puede detener: el equipo ejecuta el comando por sí solo.</translation>
    </message>
    <message>
        <source>BULK ERASE cannot be stopped: the box erases the EEPROM by itself.</source>
        <translation>BULK ERASE no se puede detener: el equipo borra la EEPROM por sí solo.</translation>
    </message>
    <message>
        <source>*.bin files (*.bin)</source>
        <translation>Archivos *.bin (*.bin)</translation>
    </message>
    <message>
        <source>*.hex files (*.hex)</source>
        <translation>Archivos *.hex (*.hex)</translation>
    </message>
    <message>
        <source>

The box reported the first difference at pass %1: offset %2.</source>
        <extracomment>%1 is the pass number, %2 the offset</extracomment>
        <translation>

El equipo indicó la primera diferencia en la pasada %1: offset %2.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup read of the chip failed.</source>
        <extracomment>%1 is the operation (PROGRAM, BULK ERASE)</extracomment>
        <translation>%1 no se inició: falló la lectura de seguridad del chip.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup could not be saved.

%2</source>
        <translation>%1 no se inició: no se pudo guardar la copia de seguridad.

%2</translation>
    </message>
    <message>
        <source>The chip could not be read back after PROGRAM.</source>
        <translation>No se pudo releer el chip después de PROGRAM.</translation>
    </message>
    <message>
        <source>Verify after PROGRAM: the chip holds the programmed image (%1 bytes).</source>
        <translation>Verificación tras PROGRAM: el chip contiene la imagen programada (%1 bytes).</translation>
    </message>
    <message>
        <source>Verify after PROGRAM found differences.

%1</source>
        <translation>La verificación tras PROGRAM encontró diferencias.

%1</translation>
    </message>
    <message>
        <source>The chip could not be read for the comparison.</source>
        <translation>No se pudo leer el chip para la comparación.</translation>
    </message>
    <message>
        <source>

Open the chip&apos;s image in the memory editor?</source>
        <translation>

¿Abrir la imagen del chip en el editor de memoria?</translation>
    </message>
    <message>
        <source>The chip&apos;s image could not be saved for the editor.

%1</source>
        <translation>No se pudo guardar la imagen del chip para el editor.

%1</translation>
    </message>
    <message>
        <source>Verify against file</source>
        <translation>Verificar contra archivo</translation>
    </message>
    <message>
        <source>There is no backup of the %1 in
%2</source>
        <translation>No hay copia de seguridad del %1 en
%2</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Backups of the %1, newest first. The one you choose is programmed into the chip.</source>
        <translation>Copias de seguridad del %1, la más reciente primero. La que elija se programa en el chip.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>all FFh (an erased chip)</source>
        <translation>todo FFh (un chip borrado)</translation>
    </message>
    <message>
        <source>data</source>
        <translation>datos</translation>
    </message>
    <message>
        <source>

Nothing was sent to the box.</source>
        <translation>

No se envió nada al equipo.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The chip was programmed, but the verify after PROGRAM was stopped before it had finished, so the chip was not checked.</source>
        <translation>El chip se programó, pero la verificación tras PROGRAM se detuvo antes de terminar, así que el chip no se comprobó.</translation>
    </message>
    <message>
        <source>data, CRC-32 %1</source>
        <translation>datos, CRC-32 %1</translation>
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
        <translation>una restauración</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Taken before</source>
        <translation>Hecha antes de</translation>
    </message>
    <message>
        <source>The %1 was restored from the backup &quot;%2&quot;.</source>
        <translation>El %1 se restauró desde la copia de seguridad &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Hecha el %1</translation>
    </message>
    <message>
        <source>Taken %1 before %2</source>
        <translation>Hecha el %1 antes de %2</translation>
    </message>
    <message>
        <source>

What the chip held before is kept as &quot;%1&quot;.</source>
        <translation>

Lo que contenía antes el chip se guarda como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 was not logged: the production record&apos;s URL in the Options cannot be used (%2).</source>
        <translation>%1 no se registró: la URL del historial de producción en las Opciones no se puede usar (%2).</translation>
    </message>
    <message>
        <source>The result of %1 waits in the journal until the production record can be reached (it goes there with the next operation, or with &quot;veltra-cli record sync&quot;):

%2</source>
        <translation>El resultado de %1 espera en el diario local hasta que el historial de producción sea accesible (se envía con la siguiente operación o con &quot;veltra-cli record sync&quot;):

%2</translation>
    </message>
    <message>
        <source>The result of %1 reached neither the production record nor the journal:

%2</source>
        <translation>El resultado de %1 no llegó ni al historial de producción ni al diario local:

%2</translation>
    </message>
</context>
<context>
    <name>ChipRun</name>
    <message>
        <source>no such serial port</source>
        <translation>no existe ese puerto serie</translation>
    </message>
    <message>
        <source>the port is held by another program</source>
        <translation>el puerto está ocupado por otro programa</translation>
    </message>
    <message>
        <source>no permission to open the port (is the user in the dialout group?)</source>
        <translation>sin permiso para abrir el puerto (¿está el usuario en el grupo dialout?)</translation>
    </message>
    <message>
        <source>the port failed while reading (unplugged or hung up?)</source>
        <translation>el puerto falló al leer (¿cable desconectado o línea cortada?)</translation>
    </message>
    <message>
        <source>the port failed while writing (unplugged or hung up?)</source>
        <translation>el puerto falló al escribir (¿cable desconectado o línea cortada?)</translation>
    </message>
    <message>
        <source>the port does not take the line settings 9600,N,8,1</source>
        <translation>el puerto no admite los parámetros de línea 9600,N,8,1</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; stopping where the box allows it</source>
        <translation>veltra-cli: interrumpido; se detiene donde el equipo lo permita</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops</source>
        <translation>veltra-cli: interrumpido; el equipo no debe interrumpirse durante %1, que termina primero, y luego veltra-cli se detiene</translation>
    </message>
    <message>
        <source>%1: the wire log could not be written to its end (%2)</source>
        <translation>%1: el registro de la línea no se pudo escribir hasta el final (%2)</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: aviso: %1
</translation>
    </message>
    <message>
        <source>interrupted by %1: %2</source>
        <translation>interrumpido por %1: %2</translation>
    </message>
    <message>
        <source>veltra-cli: %1: %2
</source>
        <translation>veltra-cli: %1: %2
</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the %3 holds %4</source>
        <translation>%1 tiene %2 bytes, pero el %3 tiene %4</translation>
    </message>
    <message>
        <source>; program it all the same?</source>
        <translation>; ¿programarlo de todos modos?</translation>
    </message>
    <message>
        <source> (--yes programs it all the same)</source>
        <translation> (--yes lo programa de todos modos)</translation>
    </message>
    <message>
        <source>stopped before the box was asked</source>
        <translation>detenido antes de consultar al equipo</translation>
    </message>
    <message>
        <source>backup: only %1 of the %2 bytes came from the box.</source>
        <translation>backup: solo llegaron %1 de los %2 bytes desde el equipo.</translation>
    </message>
    <message>
        <source> The backup was not kept and the %1 did not start.</source>
        <translation> La copia de seguridad no se conservó y %1 no se inició.</translation>
    </message>
    <message>
        <source>backup: %1; the %2 did not start</source>
        <translation>backup: %1; %2 no se inició</translation>
    </message>
    <message>
        <source> The file &quot;%1&quot; was not written.</source>
        <translation> No se escribió el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>read: the %1 was read, but %2</source>
        <translation>read: se leyó el %1, pero %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>read %1 bytes of the %2 into %3</source>
        <translation>leídos %1 bytes del %2 en %3</translation>
    </message>
    <message>
        <source>program: the chip&apos;s own copy of the image could not be written (%1)</source>
        <translation>program: no se pudo escribir la copia propia de la imagen del chip (%1)</translation>
    </message>
    <message>
        <source>programmed %1 bytes of %2 into the %3</source>
        <translation>programados %1 bytes de %2 en el %3</translation>
    </message>
    <message>
        <source>; the verify was not run</source>
        <translation>; no se hizo la verificación</translation>
    </message>
    <message>
        <source>verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)</source>
        <translation>verify: Verify ERROR: el %1 difiere de la última imagen programada, primero en el offset %2 (0x%3)</translation>
    </message>
    <message>
        <source>Verify OK: the %1 matches the image last programmed</source>
        <translation>Verify OK: el %1 coincide con la última imagen programada</translation>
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
        <translation>verify: no se pudo releer el chip completo</translation>
    </message>
    <message>
        <source>; Verify OK (read back and compared)</source>
        <translation>; Verify OK (releído y comparado)</translation>
    </message>
    <message>
        <source>verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)</source>
        <translation>verify: el %1 releído difiere de la imagen enviada en %2 de %3 offsets, primero en el offset %4 (0x%5)</translation>
    </message>
    <message>
        <source>verify: the chip could not be read whole</source>
        <translation>verify: no se pudo leer el chip completo</translation>
    </message>
    <message>
        <source> (%1 of the chip&apos;s %2 positions are not in the file and were not compared)</source>
        <translation> (%1 de las %2 posiciones del chip no están en el archivo y no se compararon)</translation>
    </message>
    <message>
        <source>the %1 matches %2</source>
        <translation>el %1 coincide con %2</translation>
    </message>
    <message>
        <source>verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)</source>
        <translation>verify: el %1 difiere de %2 en %3 de %4 offsets, primero en el offset %5 (0x%6)</translation>
    </message>
    <message>
        <source>the box cleared the WPO register of the %1</source>
        <translation>el equipo borró el registro WPO del %1</translation>
    </message>
    <message>
        <source>the box erased the %1</source>
        <translation>el equipo borró el %1</translation>
    </message>
    <message>
        <source>the box clears the WPO register of the %1</source>
        <translation>el equipo borra el registro WPO del %1</translation>
    </message>
    <message>
        <source>the box erases the %1</source>
        <translation>el equipo borra el %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message>
        <source>; the verify was stopped before it had finished, so the chip was not checked</source>
        <translation>; la verificación se detuvo antes de terminar, así que el chip no se comprobó</translation>
    </message>
</context>
<context>
    <name>ChunkCopy</name>
    <message>
        <source>The file ended before the copy was complete</source>
        <translation>El archivo terminó antes de completar la copia</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: chip desconocido (&apos;%2 chips&apos; los lista)</translation>
    </message>
    <message>
        <source>update: the simulated programmer has no boot loader; give a serial port</source>
        <translation>update: el programador simulado no tiene cargador de arranque; indique un puerto serie</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2)
</source>
        <translation>%1: no se pudo escribir en la salida estándar (%2)
</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)
</source>
        <translation>%1: no se pudo escribir en la salida estándar (%2); el propio %3 terminó: %4 (%5)
</translation>
    </message>
    <message>
        <source>diagnosis: %1
</source>
        <translation>diagnóstico: %1
</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1: %2 (vea &apos;%1 --help&apos;)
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
        <translation>Uso: veltra-cli chips [--json]
Lista los ocho chips que admite el equipo, en el orden del menú Chip: entrada
de menú, chip, código de familia, tamaño de EEPROM en bytes y adaptador de
zócalo. Cualquiera de los dos nombres sirve para -c.

  --json   imprime la lista como un array JSON en stdout
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings&apos; [Ports]
section maps them, &apos;simulator&apos; naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
</source>
        <translation>Uso: veltra-cli ports [--json]
Lista los puertos serie encontrados (dispositivo, descripción, número de
serie) y los dispositivos a los que apuntan las entradas de puerto
Comm1..Comm8; la sección [Ports] de la configuración los asigna, y
&apos;simulator&apos; designa el programador simulado.

  --json   imprime ambas listas como un objeto JSON en stdout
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
        <translation>Uso: veltra-cli -p PORT -c CHIP read [OPTION]... FILE
Lee la EEPROM del chip (256 o 512 bytes) en FILE (&apos;-&apos;: salida estándar).
El archivo solo se escribe cuando ha llegado la imagen completa, o cuando se
acepta una incompleta (--keep-incomplete, o sí en el terminal); se sustituye
de una sola vez, así que una lectura fallida deja como estaba un FILE
anterior. Solo se sustituye un archivo normal o un nombre nuevo, nunca un
dispositivo, fifo o carpeta; un archivo nuevo es 0600. Leer 512 bytes tarda
unos 39 segundos.

      --keep-incomplete
                       conserva una imagen incompleta
  -q, --quiet          no muestra el progreso
      --json           imprime el resultado como JSON
      --wire-log=FILE  registra en FILE cada byte de la línea
      --format=FORMAT  formato del archivo: raw (por defecto), ihex o srec

Estado de salida: 0 leído, 1 el equipo no envió nada o muy poco, 2 no se
puede escribir FILE, 3 fallo serie, 4 interrumpido.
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
        <translation>Uso: veltra-cli -p PORT -c CHIP program [OPTION]... FILE
Programa FILE en la EEPROM del chip y luego lo comprueba: por defecto con la
verificación propia del equipo, o releyendo el chip y comparándolo con la
imagen enviada. El equipo no confirma los bytes: el programa espera el tiempo
de programación fijo del equipo (11,7 s para 256 bytes, 23,4 s para 512). Con
un archivo de tamaño distinto al de la EEPROM del chip se pregunta primero: se
envían sus primeros bytes, y los bytes más allá del final de un archivo más
corto se envían como FFh. FILE se lee entero antes de enviar nada (&apos;-&apos;:
entrada estándar). Una copia de seguridad debe contener el chip completo, o
no se programa nada.

  -y, --yes, --accept-size-mismatch
                       programa sin preguntar un archivo de tamaño erróneo
      --verify=HOW     box (por defecto): la verificación del equipo;
                       read-back: lee el chip y lo compara con la imagen
                       enviada (39 s para 512 bytes); none: sin comprobación
      --no-verify      lo mismo que --verify=none
      --backup=DIR     primero lee el chip en
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
  -q, --quiet          no muestra el progreso
      --json           imprime el resultado como JSON
      --wire-log=FILE  registra en FILE cada byte de la línea
      --format=FORMAT  formato del archivo: raw (por defecto), ihex o srec

Estado de salida: 0 programado (y verificado), 1 la verificación encontró una
diferencia o la lectura de seguridad fue incompleta, 2 no se puede leer FILE
o se rechazó el tamaño, 3 fallo serie, 4 interrumpido (después de programar,
sin la verificación).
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
        <translation>Uso: veltra-cli -p PORT -c CHIP verify [OPTION]...
     veltra-cli -p PORT -c CHIP verify --against=FILE [OPTION]...
Sin --against, el equipo compara el chip con la última imagen que programó e
informa de la primera diferencia; el offset mostrado es la pasada en la que
el equipo la indicó, menos uno.
Con --against, el chip se lee y se compara con FILE: cada offset distinto se
lista con el byte del chip y el del archivo, seguido de un diagnóstico cuando
el patrón lo permite (un chip borrado, chip o adaptador equivocado, una
programación que se detuvo antes de tiempo).

      --against=FILE   compara el chip con FILE
  -q, --quiet          no muestra el progreso
      --json           imprime el resultado, con las diferencias, como JSON
      --wire-log=FILE  registra en FILE cada byte de la línea
      --format=FORMAT  formato de FILE: raw (por defecto), ihex o srec

Estado de salida: 0 el chip coincide, 1 difiere o el equipo no respondió,
2 no se puede leer FILE, 3 fallo serie, 4 interrumpido. Los chips TMS374 no
se pueden verificar.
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
        <translation>Uso: veltra-cli -p PORT -c CHIP clear-wpo [OPTION]...
Hace que el equipo ponga a 00h el registro WPO (write-protect override) del
chip. El equipo no responde; el comando termina tras los 500 ms del equipo.

  -q, --quiet          no muestra el progreso
      --json           imprime el resultado como JSON
      --wire-log=FILE  registra en FILE cada byte de la línea

Estado de salida: 0 enviado, 2 problema de uso, 3 fallo serie, 4 interrumpido
(después del comando). Los chips TMS374 no tienen este comando.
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
        <translation>Uso: veltra-cli -p PORT -c CHIP erase [OPTION]...
Hace que el equipo borre toda la EEPROM del chip (bulk erase): cada byte pasa
a FFh. El equipo no responde; el comando termina tras los 500 ms del equipo.

      --backup=DIR     primero lee el chip en
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin;
                       una copia de seguridad incompleta impide el borrado
  -q, --quiet          no muestra el progreso
      --json           imprime el resultado como JSON
      --wire-log=FILE  registra en FILE cada byte de la línea

Estado de salida: 0 enviado, 1 la lectura de seguridad fue incompleta,
2 problema de uso o de la carpeta de copias, 3 fallo serie, 4 interrumpido
(después del borrado). Los chips TMS374 no se pueden borrar.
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
        <translation>Uso: veltra-cli -p PORT update [OPTION]... FIRMWARE
Envía el volcado de firmware FIRMWARE (un archivo de texto con &quot;FlashDump[&quot; y
bytes 0x) al cargador de arranque del equipo: el equipo se reinicia mediante
DTR, debe responder como VELTRA Programmer en su modo de arranque, y recibe
la imagen en bloques de 130 bytes, cada uno confirmado por su eco. Ponga
antes el equipo en modo de servicio. Un bloque cuyo eco sigue siendo erróneo
se reenvía, como mucho 10 veces. Solo se envían bloques enteros: los bytes de
un último bloque parcial no se envían, con un aviso.
INT, TERM o HUP dejan terminar el bloque que está en la línea; luego la
actualización se detiene y el equipo queda con un firmware incompleto:
ejecute la actualización de nuevo.

  -q, --quiet          no muestra el progreso
      --json           imprime el resultado como JSON

Estado de salida: 0 enviado, 1 programador equivocado, no está en modo de
arranque o el eco siguió erróneo, 2 no se puede leer FIRMWARE o no es un
volcado de firmware, 3 fallo serie, 4 interrumpido por una señal.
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
        <translation>Uso: veltra-cli [OPTION]... COMMAND [ARGUMENT]
Controla el equipo programador de EEPROM VELTRA para microcontroladores TMS370
desde la línea de comandos: leer, programar, verificar, borrar el registro
WPO, borrado total (bulk erase) y actualizar el firmware del equipo.

Comandos:
  chips                      lista los chips: entrada de menú, chip, código de
                             familia, tamaño de EEPROM y adaptador de zócalo
  ports                      lista los puertos serie encontrados, y los
                             dispositivos a los que apuntan Comm1..Comm8
  read FILE                  lee la EEPROM del chip en FILE
  program FILE               programa FILE en el chip y luego hace que el
                             equipo lo verifique
  verify                     hace que el equipo compare el chip con la última
                             imagen programada
  verify --against FILE      lee el chip y lo compara con FILE
  clear-wpo                  hace que el equipo ponga el registro WPO del chip
                             a 00h
  erase                      hace que el equipo borre toda la EEPROM a FFh
  update FIRMWARE            envía un volcado de firmware al cargador de
                             arranque del equipo
  run JOB                    ejecuta el comando que describe un archivo job
  checksum FILE              una suma o CRC sobre FILE o un rango de él, y
                             escrita en una copia si se pide
  help [COMMAND]             muestra este texto, o la página de COMMAND

Opciones:
  -p, --port=PORT            el puerto serie del equipo: una ruta de
                             dispositivo como /dev/ttyUSB0 o
                             /dev/serial/by-id/..., COM3 en Windows,
                             Comm1..Comm8 según la configuración, o
                             &apos;simulator&apos; para el programador simulado
  -c, --chip=CHIP            el chip del adaptador: su entrada del menú Chip
                             (TMS370CX56A) o su propio nombre (TMS370C756A),
                             en mayúsculas o minúsculas; &apos;veltra-cli chips&apos;
                             los lista
  -q, --quiet                no muestra el progreso
  -y, --yes, --accept-size-mismatch
                             programa sin preguntar un archivo de tamaño
                             distinto al de la EEPROM del chip
      --keep-incomplete      read: conserva una imagen incompleta (nunca una
                             copia de seguridad)
      --json                 imprime el resultado como un objeto JSON en
                             stdout
      --wire-log=FILE        escribe cada byte enviado y recibido, con su
                             hora en milisegundos, en FILE como líneas JSON
      --backup=DIR           antes de program o erase, lee el chip en
                             DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
      --no-verify            programa sin la verificación posterior del
                             equipo
      --against=FILE         verify: compara el chip con FILE
      --format=FORMAT        formato del archivo de imagen: raw (por defecto,
                             sea cual sea la extensión), ihex (Intel HEX) o
                             srec (Motorola S-record)
      --sim-chip=FILE        con -p simulator: guarda el chip simulado en FILE
                             (una imagen en bruto del tamaño del chip sigue
                             en bruto)
      --sim-instant          con -p simulator: omite las esperas del
                             protocolo, para demostraciones y pruebas
      --ports=PORT,PORT...   varios equipos a la vez (como -p repetido);
                             &apos;simulator:1&apos;... son simuladores numerados
      --log=FILE             añade una línea por chip (líneas JSON, o CSV
                             para un nombre terminado en .csv)
      --loop                 ronda tras ronda, esperando Intro entre ellas
      --overwrite            deja que una producción sustituya archivos que
                             existen
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program: un número de serie en cada chip (vea
                             &apos;veltra-cli help run&apos;)
  -h, --help                 muestra esta ayuda, o la ayuda de COMMAND
      --version              muestra la versión y termina

Sin esas opciones, las preguntas se hacen en el terminal; sin terminal, la
respuesta es no. El progreso va a la salida de error estándar: una barra en
un terminal, si no una línea cada 10 %. FILE &apos;-&apos; es la salida estándar para
read, la entrada estándar para program y verify --against. Cada archivo que se
escribe se comprueba contra cada archivo que se lee antes de enviar nada. INT,
TERM y HUP detienen read o verify en su siguiente pasada; un program,
clear-wpo o erase en curso termina primero.

Estado de salida:
  0  éxito
  1  el equipo o el chip dijo que no: diferencia al verificar, lectura
     incompleta, equipo mudo, eco erróneo, operación abandonada
  2  problema de uso o de archivo: chip desconocido, archivo ilegible,
     opción errónea; no se envió nada al equipo
  3  fallo serie: puerto ausente, ocupado, sin permiso, desaparecido durante
     la ejecución
  4  interrumpido por INT, TERM o HUP (tras el paso en curso del equipo)

Ejemplos:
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
        <translation>Uso: veltra-cli run [OPTION]... JOB
Varios equipos, números de serie y un registro por chip. Las mismas opciones
valen para los propios comandos de chip; run las toma del objeto JSON de JOB,
y las opciones de la línea de comandos sustituyen a las del archivo.

Varios puertos (-p repetido, o --ports=A,B): read, program, verify,
clear-wpo y erase se ejecutan en todos los puertos a la vez, cada uno con su
equipo; uno que falla nunca detiene a los demás. FILE de read, --wire-log y
--sim-chip deben contener {port}, que se sustituye por el nombre del puerto
(&quot;/dev/&quot; omitido, &quot;/&quot; y &quot;:&quot; como &quot;-&quot;). Una tabla (puerto, chip, resultado,
segundos, CRC-32) cierra la ejecución; el estado de salida es el del peor
puerto; --json da un objeto con una entrada por puerto. Cada archivo que
escribe una ronda se comprueba contra todos los demás archivos de la ejecución
antes de que empiece la ronda. FILE &apos;-&apos; se lee una vez y va a cada puerto. El
nombre de una copia de seguridad lleva su puerto:
&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;-on-&lt;port&gt;.bin.

      --loop           tras cada ronda: &quot;Coloque los siguientes chips y pulse
                       Intro; q e Intro para terminar&quot;; solo una línea vacía
                       inicia la ronda siguiente, q, quit o exit terminan la
                       ejecución, cualquier otra cosa se vuelve a preguntar;
                       Ctrl-C ahí termina la ejecución con la tabla de todas
                       las rondas; FILE de read y --wire-log necesitan
                       {round}; FILE &apos;-&apos; no va con --loop
      --overwrite      sustituye archivos que existen; sin ella una ejecución
                       no sustituye ninguno (su registro y su estado de serie
                       se amplían y se conservan)
      --log=FILE       añade una línea por chip y puerto: time, port, chip,
                       operation, serial, crc32, sum16 (checksum
                       --algo=sum16), result, seconds, backup (líneas JSON;
                       CSV para un nombre en .csv)
      --serial-at=OFFSET      program: dónde va el número (0x para hex)
      --serial-width=N        de 1 a 8 bytes (por defecto 4)
      --serial-encoding=ENC   be (por defecto), le, bcd-be, bcd-le,
                              ascii-dec, ascii-hex
      --serial-state=FILE     el siguiente número; se sustituye tras cada chip
      --serial-start=N        crea un archivo de estado nuevo que empieza en N
      --serial-step=K         el paso entre números (por defecto 1)

Un número solo se gasta con un chip programado y verificado (releído por
defecto); un chip que falló antes de enviarse sus datos, o falló en la
verificación, pasa su número al chip siguiente. Un chip que recibió los datos
pero nunca fue juzgado (detenido, un puerto que falló durante la verificación)
conserva su número, igual que uno en uso cuando una ejecución terminó sin
acabar: ese número no se vuelve a dar nunca, y una línea del registro lo
indica. Un archivo de estado lo usa una sola ejecución a la vez: mantiene
FILE.lock mientras se ejecuta, y una segunda ejecución se rechaza indicando el
proceso que lo mantiene. Se rechaza un archivo de estado con un número
repetido, un número igual o posterior a su siguiente, o un siguiente que
pasaría de 2^64 - 1. Un archivo de estado nuevo solo se crea cuando el primer
chip recibe su número.

Claves de JOB: operation, chip, ports, image, against, format, verify, backup,
log, wire_log, loop, yes, sim_chip, sim_instant, y serial con at, width,
encoding, state, start, step. Cualquier otra clave es un error.
Los números de 2^53 o más se dan como textos (&quot;9007199254740993&quot;). Ningún
archivo que escribe la ejecución puede ser JOB.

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
        <translation>Uso: veltra-cli checksum FILE --algo=NAME [OPTION]...
Calcula una suma de comprobación sobre FILE, o sobre un rango de él, sin
equipo. Con --write-at el resultado también se escribe en la imagen en
OFFSET, y la imagen va a --output=FILE, o sobre el propio FILE con --in-place
(el archivo entero solo se sustituye cuando el nuevo está completo).

  --algo=NAME      sum8, sum16 (los bytes sumados en 16 bits), sum16le,
                   sum16be (palabras de 16 bits en ese orden),
                   twos8 (complemento a dos de la suma de 8 bits), xor8,
                   crc-8/smbus, crc-8/maxim-dow, crc-16/ccitt-false,
                   crc-16/arc, crc-16/modbus, crc-16/xmodem, crc-16/kermit,
                   crc-32/iso-hdlc (también crc32), crc-32/bzip2,
                   crc-32/iscsi, o crc con:
    --width=BITS   de 1 a 32
    --poly=VALUE   el polinomio sin su bit más alto (0x1021)
    --init=VALUE   el valor inicial (por defecto 0)
    --refin        bits de cada byte tomados desde el más bajo
    --refout       bits del resultado invertidos antes del XOR final
    --xorout=VALUE combinado con el resultado por XOR (por defecto 0)
  --range=START:END  los bytes desde START hasta END sin incluirlo (decimal,
                   o hex como 0x1F0 o 1F0h); se puede omitir cualquiera;
                   por defecto toda la imagen
  --write-at=OFFSET  escribe el resultado en OFFSET (fuera del rango)
  --order=le|be    el orden de bytes del resultado en OFFSET (necesario con
                   --write-at; mayúsculas o minúsculas)
  -o, --output=FILE  adónde va la imagen con el resultado; &apos;-&apos; es la salida
                   estándar (el resultado va entonces a la salida de error)
  --in-place       escribe la imagen con el resultado sobre FILE
  --format=FORMAT  formato del archivo: raw (por defecto), ihex o srec; una
                   imagen escrita lo conserva
  --json           imprime el resultado como un objeto JSON en stdout

Estado de salida: 0 calculado (y escrito), 2 problema de uso o de archivo;
en ese caso no se escribe nada.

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
        <translation>Uso: veltra-cli report --record=URL [--job=NAME] [--since=TIME] [--format=F]
     veltra-cli record list|repair|sync --record=URL [--station=NAME]
El historial de producción que comparten las estaciones de una línea: cada
número de serie asignado y qué fue de él, y el resultado de cada chip.

  --record=URL     sqlite:PATH, o
                   postgresql://[user[:password]@]host[:port]/db (también
                   postgres://); la contraseña también puede venir de
                   PGPASSWORD o de ~/.pgpass, y nunca se muestra
  --station=NAME   el nombre de esta estación en el historial (por defecto:
                   el nombre de host)
  --job=NAME       solo un trabajo
  --since=TIME     report: chips desde TIME (2026-03-01T06:00:00Z)
  --format=F       report: table (por defecto), csv o json

report             por trabajo, estación y puerto: chips, correctos,
                   fallidos, rendimiento, chips por hora, primer y último
                   número usados, números anulados y por qué, números aún
                   reservados (un chip en curso, o su resultado esperando en
                   el diario local de esa estación)
record list        los trabajos del historial
record repair      anula los números que la estación dejó reservados al
                   detenerse (se rechaza mientras funciona en este PC)
record sync        escribe en el historial los resultados que esperan en el
                   diario local de este PC

Una producción toma --record URL en lugar de --serial-state y --log
(--station y --job la identifican allí; el trabajo toma por defecto el nombre
del archivo de trabajo o del archivo de imagen). Un trabajo cuyo chip, imagen
o números de serie difieran de lo que el historial tiene bajo su nombre se
rechaza antes de enviar nada.

Estado de salida: 0 hecho, 2 problema de uso o historial inaccesible.
</translation>
    </message>
    <message>
        <source>
Production line: --record=URL (sqlite:PATH or postgresql://...) takes the
place of --serial-state and --log; &apos;veltra-cli help report&apos; tells the record,
report and record list|repair|sync.
</source>
        <translation>
Línea de producción: --record=URL (sqlite:PATH o postgresql://...) sustituye
a --serial-state y --log; &apos;veltra-cli help report&apos; explica el historial,
report y record list|repair|sync.
</translation>
    </message>
</context>
<context>
    <name>DeviceCatalogue</name>
    <message>
        <source>Select Device before start operation</source>
        <translation>Seleccione el chip antes de iniciar la operación</translation>
    </message>
    <message>
        <source>Command not support TMS374C003; TMS374C013</source>
        <translation>Comando no admitido por TMS374C003; TMS374C013</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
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
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>No file is compared with (Search &gt; Compare with file...).</source>
        <translation>No se compara con ningún archivo (Buscar &gt; Comparar con archivo...).</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No hay diferencias.</translation>
    </message>
    <message>
        <source>The first %1 runs; F6 goes on to the ones after them.</source>
        <translation>Los primeros %1 tramos; F6 pasa a los siguientes.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) of differing bytes.</source>
        <translation>
            <numerusform>%n tramo de bytes distintos.</numerusform>
            <numerusform>%n tramos de bytes distintos.</numerusform>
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
        <translation>Inspector de datos</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Bookmark selection...</source>
        <translation>&amp;Marcar la selección...</translation>
    </message>
    <message>
        <source>&amp;Apply bookmarks from...</source>
        <translation>&amp;Aplicar marcadores desde...</translation>
    </message>
    <message>
        <source>&amp;Checksum...</source>
        <translation>&amp;Suma de comprobación...</translation>
    </message>
    <message>
        <source>Go to bookmark %1</source>
        <translation>Ir al marcador %1</translation>
    </message>
</context>
<context>
    <name>FileClash</name>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation>%1 y %2 son el mismo archivo</translation>
    </message>
    <message>
        <source>; nothing was sent to the box</source>
        <translation>; no se envió nada al equipo</translation>
    </message>
</context>
<context>
    <name>FillController</name>
    <message>
        <source>&quot;%1&quot; is not one byte in hex (00 to FF).</source>
        <translation>&quot;%1&quot; no es un byte en hex (00 a FF).</translation>
    </message>
    <message>
        <source>Fill %1 with the byte (hex):</source>
        <translation>Rellenar %1 con el byte (hex):</translation>
    </message>
    <message>
        <source>Paste over %1?</source>
        <translation>¿Pegar sobre %1?</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>The box is writing the chip and must not be interrupted; this window closes by itself.</source>
        <translation>El equipo está escribiendo el chip y no debe interrumpirse; esta ventana se cierra sola.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a hex digit</source>
        <translation>%1 no es un dígito hexadecimal</translation>
    </message>
    <message>
        <source>odd number of hex digits (%1)</source>
        <translation>número impar de dígitos hex (%1)</translation>
    </message>
    <message>
        <source>character 0x</source>
        <translation>carácter 0x</translation>
    </message>
    <message>
        <source>, programmed as FFh</source>
        <translation>, programado como FFh</translation>
    </message>
    <message>
        <source>position %1 not in the file</source>
        <translation>posición %1 no está en el archivo</translation>
    </message>
    <message>
        <source>positions %1..%2 not in the file</source>
        <translation>posiciones %1..%2 no están en el archivo</translation>
    </message>
    <message>
        <source>address %1 is beyond the chip&apos;s %2 bytes</source>
        <translation>la dirección %1 está más allá de los %2 bytes del chip</translation>
    </message>
    <message>
        <source>address %1 is beyond the largest image this program holds (%2 bytes)</source>
        <translation>la dirección %1 está más allá de la mayor imagen que admite este programa (%2 bytes)</translation>
    </message>
    <message>
        <source>position %1 is given %2 here but %3 earlier in the file</source>
        <translation>la posición %1 recibe %2 aquí pero %3 antes en el archivo</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file is larger than the largest image this program holds (%1 bytes)</source>
        <translation>el archivo es mayor que la mayor imagen que admite este programa (%1 bytes)</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>no se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>no se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>a data record</source>
        <translation>un registro de datos</translation>
    </message>
    <message>
        <source>an end record</source>
        <translation>un registro de fin</translation>
    </message>
    <message>
        <source>an extended segment address record</source>
        <translation>un registro de dirección de segmento extendida</translation>
    </message>
    <message>
        <source>a start segment address record</source>
        <translation>un registro de dirección de segmento de inicio</translation>
    </message>
    <message>
        <source>an extended linear address record</source>
        <translation>un registro de dirección lineal extendida</translation>
    </message>
    <message>
        <source>a start linear address record</source>
        <translation>un registro de dirección lineal de inicio</translation>
    </message>
    <message>
        <source>a record starts with &apos;:&apos;, not %1</source>
        <translation>un registro empieza por &apos;:&apos;, no por %1</translation>
    </message>
    <message>
        <source>record after the end record of line %1</source>
        <translation>registro tras el registro de fin de la línea %1</translation>
    </message>
    <message>
        <source>the line is too short for a record (%1 hex digits)</source>
        <translation>la línea es demasiado corta para un registro (%1 dígitos hex)</translation>
    </message>
    <message>
        <source>byte count %1 needs %2 hex digits, the line has %3</source>
        <translation>el contador de bytes %1 necesita %2 dígitos hex, la línea tiene %3</translation>
    </message>
    <message>
        <source>the line ends early: </source>
        <translation>la línea termina antes de tiempo: </translation>
    </message>
    <message>
        <source>characters after the checksum: </source>
        <translation>caracteres tras la suma de comprobación: </translation>
    </message>
    <message>
        <source>bad checksum %1, the record&apos;s bytes give %2</source>
        <translation>suma de comprobación errónea %1, los bytes del registro dan %2</translation>
    </message>
    <message>
        <source>unknown record type %1</source>
        <translation>tipo de registro desconocido %1</translation>
    </message>
    <message>
        <source>%1 carries %2 bytes, not %3</source>
        <translation>%1 lleva %2 bytes, no %3</translation>
    </message>
    <message>
        <source>the file holds no Intel HEX records</source>
        <translation>el archivo no contiene registros Intel HEX</translation>
    </message>
    <message>
        <source>the file has no end record (:00000001FF); it may be cut short</source>
        <translation>el archivo no tiene registro de fin (:00000001FF); puede estar cortado</translation>
    </message>
    <message>
        <source>unknown record type S%1</source>
        <translation>tipo de registro desconocido S%1</translation>
    </message>
    <message>
        <source>unknown record type: &apos;S&apos; followed by %1</source>
        <translation>tipo de registro desconocido: &apos;S&apos; seguida de %1</translation>
    </message>
    <message>
        <source>a record starts with &apos;S&apos;, not %1</source>
        <translation>un registro empieza por &apos;S&apos;, no por %1</translation>
    </message>
    <message>
        <source>the line ends after the &apos;S&apos;</source>
        <translation>la línea termina tras la &apos;S&apos;</translation>
    </message>
    <message>
        <source>an S%1 record needs a byte count of at least %2</source>
        <translation>un registro S%1 necesita un contador de bytes de al menos %2</translation>
    </message>
    <message>
        <source>the count record says %1 data records, the file has %2 before it</source>
        <translation>el registro de recuento indica %1 registros de datos, el archivo tiene %2 antes de él</translation>
    </message>
    <message>
        <source>an S%1 record carries no data</source>
        <translation>un registro S%1 no lleva datos</translation>
    </message>
    <message>
        <source>the file holds no S-records</source>
        <translation>el archivo no contiene S-records</translation>
    </message>
    <message>
        <source>the file has no end record (S7, S8 or S9); it may be cut short</source>
        <translation>el archivo no tiene registro de fin (S7, S8 o S9); puede estar cortado</translation>
    </message>
    <message numerus="yes">
        <source>%n more ranges (%1 positions) not in the file</source>
        <translation>
            <numerusform>%n rango más (%1 posiciones) no está en el archivo</numerusform>
            <numerusform>%n rangos más (%1 posiciones) no están en el archivo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: es una carpeta</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output</source>
        <translation>%1: no es un archivo normal (un dispositivo, fifo o socket) y nunca se sustituye; indique un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: no existe esa carpeta</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
    <message>
        <source>%1: not opened</source>
        <translation>%1: no abierto</translation>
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
        <translation>un texto</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nombre de archivo</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: no se pudo leer (%2)</translation>
    </message>
    <message>
        <source>%1: no JSON at byte %2 (%3)</source>
        <translation>%1: no hay JSON en el byte %2 (%3)</translation>
    </message>
    <message>
        <source>%1: a job is one JSON object</source>
        <translation>%1: un job es un objeto JSON</translation>
    </message>
    <message>
        <source>%1: &quot;serial&quot; must be an object</source>
        <translation>%1: &quot;serial&quot; debe ser un objeto</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;serial.%2&quot;</source>
        <translation>%1: clave desconocida &quot;serial.%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;serial.%2&quot; must be %3</source>
        <translation>%1: &quot;serial.%2&quot; debe ser %3</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: clave desconocida &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;ports&quot; must be a port or a list of ports</source>
        <translation>%1: &quot;ports&quot; debe ser un puerto o una lista de puertos</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be %3</source>
        <translation>%1: &quot;%2&quot; debe ser %3</translation>
    </message>
    <message>
        <source>%1: no &quot;operation&quot; given</source>
        <translation>%1: no se indicó &quot;operation&quot;</translation>
    </message>
    <message>
        <source>%1: longer than a job file can be (%2 KiB)</source>
        <translation>%1: más largo de lo que puede ser un archivo de trabajo (%2 KiB)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>VELTRA Memory Editor</source>
        <extracomment>Memory editor, record 1 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Editor de memoria VELTRA</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>Memory editor, record 20 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <extracomment>Memory editor, record 21 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Selected Byte</source>
        <extracomment>Memory editor, record 22 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Byte seleccionado</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Memory editor, record 23 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Página</translation>
    </message>
    <message>
        <source>Bytes per Page</source>
        <extracomment>Memory editor, record 24 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Bytes por página</translation>
    </message>
    <message>
        <source>File Size</source>
        <extracomment>Memory editor, record 25 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Memory editor, record 32 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Memory editor, record 33 of the language file: at most 100 characters of the language&apos;s Windows code page. Between two numbers: page 3 of 12.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Memory editor, record 34 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Memory editor, record 35 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>This file cannot be opened:</source>
        <extracomment>Memory editor, record 65 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Este archivo no se puede abrir:</translation>
    </message>
    <message>
        <source>This file is empty and cannot be edited:</source>
        <extracomment>Memory editor, record 126 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Este archivo está vacío y no se puede editar:</translation>
    </message>
    <message>
        <source>was modified. Save changes?</source>
        <extracomment>Memory editor, record 127 of the language file: at most 100 characters of the language&apos;s Windows code page. Follows a file name: &quot;C:\chip.bin&quot; was modified. Save changes?</extracomment>
        <translation>se ha modificado. ¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <extracomment>Memory editor, record 128 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Memory editor, record 129 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>The changes were not saved to</source>
        <extracomment>Memory editor, record 130 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name and the reason follow.</extracomment>
        <translation>Los cambios no se guardaron en</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>Serial ports found:
</source>
        <translation>Puertos serie encontrados:
</translation>
    </message>
    <message>
        <source>  (none)
</source>
        <translation>  (ninguno)
</translation>
    </message>
    <message>
        <source>Port entries:
</source>
        <translation>Entradas de puerto:
</translation>
    </message>
</context>
<context>
    <name>OffsetText</name>
    <message>
        <source>%1 byte(s)</source>
        <translation>%1 bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>offset %1 (%2)</source>
        <translation>offset %1 (%2)</translation>
    </message>
    <message>
        <source>offsets %1 to %2 (%3)</source>
        <translation>offsets %1 a %2 (%3)</translation>
    </message>
</context>
<context>
    <name>OperationEngine</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Warning: uploading buffer size &lt;&gt; %1 bytes!</source>
        <translation>Aviso: ¡tamaño del búfer de carga &lt;&gt; %1 bytes!</translation>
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
        <translation>El equipo no respondió a la verificación, así que el chip no se comprobó.
Revise el cable, el adaptador y la alimentación del equipo.</translation>
    </message>
    <message>
        <source>The box did not answer: none of the %1 bytes came.</source>
        <translation>El equipo no respondió: no llegó ninguno de los %1 bytes.</translation>
    </message>
    <message>
        <source>
The file &quot;%1&quot; was not written.</source>
        <translation>
No se escribió el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 bytes came from the box; the rest of the image is not the chip&apos;s.</source>
        <translation>Solo llegaron %1 de los %2 bytes desde el equipo; el resto de la imagen no es del chip.</translation>
    </message>
    <message>
        <source>

Save this incomplete image to &quot;%1&quot; all the same?</source>
        <translation>

¿Guardar de todos modos esta imagen incompleta en &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>

Keep this incomplete image all the same?</source>
        <translation>

¿Conservar de todos modos esta imagen incompleta?</translation>
    </message>
    <message>
        <source>READ was stopped before the box had finished.</source>
        <translation>READ se detuvo antes de que el equipo terminara.</translation>
    </message>
    <message>
        <source> No file was changed.</source>
        <translation> No se modificó ningún archivo.</translation>
    </message>
    <message>
        <source>VERIFY was stopped before the box had finished, so the chip was not checked.</source>
        <translation>VERIFY se detuvo antes de que el equipo terminara, así que el chip no se comprobó.</translation>
    </message>
    <message>
        <source>%1 was stopped before the box began; it dropped the command.</source>
        <translation>%1 se detuvo antes de que el equipo empezara; descartó el comando.</translation>
    </message>
    <message>
        <source>, so the chip was not checked.</source>
        <translation>, así que el chip no se comprobó.</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>chip</translation>
    </message>
    <message>
        <source>the box sent %1 bytes more than the %2 holds</source>
        <translation>el equipo envió %1 bytes más de los que tiene el %2</translation>
    </message>
    <message>
        <source>%1 was cancelled; the box dropped the command.</source>
        <translation>%1 se canceló; el equipo descartó el comando.</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
    <message>
        <source>Serial error %1</source>
        <translation>Error serie %1</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>el puerto</translation>
    </message>
    <message>
        <source>no box answers on %1 (DSR is off): is it connected and powered?</source>
        <translation>ningún equipo responde en %1 (DSR desactivada): ¿está conectado y encendido?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Read a &amp;backup before PROGRAM and BULK ERASE</source>
        <translation>Leer una copia de &amp;seguridad antes de PROGRAM y BULK ERASE</translation>
    </message>
    <message>
        <source>&amp;Verify after PROGRAM</source>
        <translation>&amp;Verificar después de PROGRAM</translation>
    </message>
    <message>
        <source>Verify after PROGRAM by the box&apos;s own VERIFY</source>
        <translation>Verificar después de PROGRAM con el VERIFY propio del equipo</translation>
    </message>
    <message>
        <source>Keep a log of the serial traffic</source>
        <translation>Registrar el tráfico serie</translation>
    </message>
    <message>
        <source>Verify against file...</source>
        <translation>Verificar contra archivo...</translation>
    </message>
    <message>
        <source>Restore last backup...</source>
        <translation>Restaurar la última copia de seguridad...</translation>
    </message>
    <message>
        <source>Open &amp;backups folder</source>
        <translation>Abrir carpeta de &amp;copias</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Abrir carpeta de &amp;registros</translation>
    </message>
    <message>
        <source>The folder cannot be made:

%1</source>
        <translation>No se puede crear la carpeta:

%1</translation>
    </message>
    <message>
        <source>No file manager could show the folder. It is here:

%1

Copy copies this path.</source>
        <translation>Ningún gestor de archivos pudo mostrar la carpeta. Está aquí:

%1

Copiar copia esta ruta.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The language could not be stored in the settings.</source>
        <translation>No se pudo guardar el idioma en la configuración.</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>El programa usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Production &amp;record...</source>
        <translation>&amp;Historial de producción...</translation>
    </message>
    <message>
        <source>The production record&apos;s settings could not be stored.</source>
        <translation>No se pudo guardar la configuración del historial de producción.</translation>
    </message>
</context>
<context>
    <name>PortAssignments</name>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>puerto serie</translation>
    </message>
    <message>
        <source>The built-in simulated programmer</source>
        <translation>El programador simulado integrado</translation>
    </message>
    <message>
        <source>%1: not found on this machine now</source>
        <translation>%1: no se encuentra ahora en este ordenador</translation>
    </message>
</context>
<context>
    <name>PortResolver</name>
    <message>
        <source>%1 is mapped to no device in the settings</source>
        <translation>%1 no está asignado a ningún dispositivo en la configuración</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>%1: los programadores simulados se numeran de simulator:1 a simulator:99</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>Port settings...</source>
        <translation>Configuración de puertos...</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nombre estable</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Configuración de puertos</translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation>&amp;Buscar de nuevo</translation>
    </message>
    <message>
        <source>Serial ports on this machine</source>
        <translation>Puertos serie de este ordenador</translation>
    </message>
    <message>
        <source>Port entries: a port above, a path, or &quot;simulator&quot;</source>
        <translation>Entradas de puerto: un puerto de arriba, una ruta, o &quot;simulator&quot;</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>No serial port found</source>
        <translation>No se encontró ningún puerto serie</translation>
    </message>
    <message>
        <source>the default device</source>
        <translation>el dispositivo por defecto</translation>
    </message>
</context>
<context>
    <name>ProductionJob</name>
    <message>
        <source>the chip&apos;s image could not be written to %1 (%2); nothing was sent to the box</source>
        <translation>la imagen del chip no se pudo escribir en %1 (%2); no se envió nada al equipo</translation>
    </message>
</context>
<context>
    <name>ProductionRound</name>
    <message>
        <source>nothing was written to the chip</source>
        <translation>no se escribió nada en el chip</translation>
    </message>
    <message>
        <source>the chip differs from the image after programming</source>
        <translation>el chip difiere de la imagen después de programar</translation>
    </message>
    <message>
        <source>programmed, but not checked</source>
        <translation>programado, pero sin verificar</translation>
    </message>
    <message>
        <source>the chip did not pass</source>
        <translation>el chip no ha superado la prueba</translation>
    </message>
    <message>
        <source>no chip chosen</source>
        <translation>no se ha elegido ningún chip</translation>
    </message>
    <message>
        <source>a round is running</source>
        <translation>hay una ronda en curso</translation>
    </message>
    <message>
        <source>a chip of the last round could not be logged: no further chip gets a serial number until the log is put right</source>
        <translation>no se pudo registrar un chip de la última ronda: ningún otro chip recibe número de serie hasta que se corrija el registro</translation>
    </message>
    <message>
        <source>%1; nothing was sent to any box</source>
        <translation>%1; no se envió nada a ningún equipo</translation>
    </message>
    <message>
        <source>Stopped before any box began; nothing was sent to any box.</source>
        <translation>Detenido antes de que empezara ningún equipo; no se envió nada a ningún equipo.</translation>
    </message>
</context>
<context>
    <name>ProductionRun</name>
    <message>
        <source>round %1: %2: %3
</source>
        <translation>ronda %1: %2: %3
</translation>
    </message>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: chip desconocido (&apos;%2 chips&apos; los lista)</translation>
    </message>
    <message>
        <source>%1 leads to a box another port of the command already drives; nothing was sent to the box</source>
        <translation>%1 lleva a un equipo que ya controla otro puerto del comando; no se envió nada al equipo</translation>
    </message>
    <message>
        <source>%1 is written twice by the command (%2); nothing was sent to the box</source>
        <translation>el comando escribe %1 dos veces (%2); no se envió nada al equipo</translation>
    </message>
    <message>
        <source>FILE of %1</source>
        <translation>FILE de %1</translation>
    </message>
    <message>
        <source>the wire log of %1</source>
        <translation>el registro de la línea de %1</translation>
    </message>
    <message>
        <source>the simulated chip of %1</source>
        <translation>el chip simulado de %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted between rounds; the run ends</source>
        <translation>veltra-cli: interrumpido entre rondas; la ejecución termina</translation>
    </message>
    <message>
        <source>Round %1 done. Put the next chips in and press Enter; q and Enter to stop
</source>
        <translation>Ronda %1 terminada. Coloque los siguientes chips y pulse Intro; q e Intro para terminar
</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: aviso: %1
</translation>
    </message>
    <message>
        <source>%1 (%2) exists, and a production run replaces no file without --overwrite; nothing was sent to the box</source>
        <translation>%1 (%2) existe, y una producción no sustituye ningún archivo sin --overwrite; no se envió nada al equipo</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>la copia de seguridad de %1</translation>
    </message>
    <message>
        <source>Press Enter alone for the next round, or q and Enter to stop
</source>
        <translation>Solo Intro para la ronda siguiente, o q e Intro para terminar
</translation>
    </message>
    <message>
        <source>the lock of --serial-state</source>
        <translation>el archivo de bloqueo de --serial-state</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>el archivo de trabajo</translation>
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
        <translation>número de serie %1 omitido: una ejecución terminó mientras su chip estaba en curso</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); serial number %3 stays noted in use</source>
        <translation>--log: no se pudo escribir %1 (%2); el número de serie %3 queda anotado como en uso</translation>
    </message>
    <message>
        <source>--serial-state: %1 could not be written (%2)</source>
        <translation>--serial-state: no se pudo escribir %1 (%2)</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3 (largest %4)</source>
        <translation>program: el número de serie %1 no cabe en %2 bytes de %3 (máximo %4)</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); nothing was sent to the box</source>
        <translation>--log: no se pudo escribir %1 (%2); no se envió nada al equipo</translation>
    </message>
    <message>
        <source>stopped before the chip began; nothing was sent to the box</source>
        <translation>detenido antes de empezar el chip; no se envió nada al equipo</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); no serial number was given and nothing was sent to the box</source>
        <translation>%1: no se pudo escribir el registro (%2); no se asignó ningún número de serie y no se envió nada al equipo</translation>
    </message>
    <message>
        <source>%1: no serial number could be taken (%2); nothing was sent to the box</source>
        <translation>%1: no se pudo tomar ningún número de serie (%2); no se envió nada al equipo</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box</source>
        <translation>program: el número de serie %1 no cabe en %2 bytes de %3; no se envió nada al equipo</translation>
    </message>
    <message>
        <source>serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)</source>
        <translation>número de serie %1 omitido: el chip en %2 recibió los datos, pero ninguna verificación lo juzgó (%3)</translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2)</source>
        <translation>%1: no se pudo escribir el estado de números de serie (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2)</source>
        <translation>%1: no se pudo escribir el registro (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); the run stops</source>
        <translation>%1: no se pudo escribir el registro (%2); la ejecución se detiene</translation>
    </message>
    <message>
        <source>: the chip on %1 holds serial number %2, which is in no log line</source>
        <translation>: el chip en %1 lleva el número de serie %2, que no figura en ninguna línea del registro</translation>
    </message>
    <message>
        <source>--record: %1</source>
        <translation>--record: %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>no se pudo leer %1 (%2)</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to the box</source>
        <translation>--record: %1; no se envió nada al equipo</translation>
    </message>
    <message>
        <source>serial number %1 void: this station held it when a run ended while its chip was under way</source>
        <translation>número de serie %1 anulado: esta estación lo tenía cuando una ejecución terminó mientras su chip estaba en curso</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to any box</source>
        <translation>--record: %1; no se envió nada a ningún equipo</translation>
    </message>
    <message>
        <source>a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box</source>
        <translation>un resultado no pudo llegar ni al historial ni al diario local; no se asignó ningún número de serie y no se envió nada al equipo</translation>
    </message>
    <message>
        <source>no serial number could be taken (%1); nothing was sent to the box</source>
        <translation>no se pudo tomar ningún número de serie (%1); no se envió nada al equipo</translation>
    </message>
    <message>
        <source>%1: the result of the chip on %2 waits in the journal until the record can take it (&apos;%3 record sync&apos;)</source>
        <translation>%1: el resultado del chip en %2 espera en el diario local hasta que el historial pueda recibirlo (&apos;%3 record sync&apos;)</translation>
    </message>
    <message>
        <source>%1; the run stops</source>
        <translation>%1; la ejecución se detiene</translation>
    </message>
    <message>
        <source>the chip on %1 holds serial number %2, whose result reached neither the record nor the journal</source>
        <translation>el chip en %1 lleva el número de serie %2, cuyo resultado no llegó ni al historial ni al diario local</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Transcurrido %1</translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation>Restante %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>step of the command: bytes done</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln bytes</source>
        <translation>
            <numerusform>%L1 de %Ln byte</numerusform>
            <numerusform>%L1 de %Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressRenderer</name>
    <message>
        <source>%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left</source>
        <translation>%1 [%2%3] %4/%5 bytes  %6 B/s  faltan %7</translation>
    </message>
    <message>
        <source>%1: %2% (%3/%4 bytes, %5 s)
</source>
        <translation>%1: %2% (%3/%4 bytes, %5 s)
</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>report: --since takes a time such as 2026-03-01T06:00 or 2026-03-01T06:00:00Z, not &apos;%1&apos;</source>
        <translation>report: --since admite una hora como 2026-03-01T06:00 o 2026-03-01T06:00:00Z, no &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</source>
        <translation>
            <numerusform>%n resultado de este PC espera en su diario local (&apos;veltra-cli record sync&apos; lo escribe)
</numerusform>
            <numerusform>%n resultados de este PC esperan en su diario local (&apos;veltra-cli record sync&apos; los escribe)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n result(s) still wait in the journal</source>
        <translation>
            <numerusform>%1; %n resultado espera todavía en el diario local</numerusform>
            <numerusform>%1; %n resultados esperan todavía en el diario local</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) written from the journal to %1
</source>
        <translation>
            <numerusform>%n resultado escrito del diario local en %1
</numerusform>
            <numerusform>%n resultados escritos del diario local en %1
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
        <translation>la estación %1 no tenía ningún número reservado
</translation>
    </message>
    <message>
        <source>void now (station %1 held them when it stopped): %2
</source>
        <translation>anulados ahora (la estación %1 los tenía al detenerse): %2
</translation>
    </message>
</context>
<context>
    <name>RecordOptionsDialog</name>
    <message>
        <source>Production record</source>
        <translation>Historial de producción</translation>
    </message>
    <message>
        <source>Log single-chip operations to the production record</source>
        <translation>Registrar las operaciones de un solo chip en el historial de producción</translation>
    </message>
    <message>
        <source>Record &amp;URL:</source>
        <translation>&amp;URL del historial:</translation>
    </message>
    <message>
        <source>The password is not stored in the settings. Give it to the PostgreSQL client in the PGPASSWORD environment variable or in the file ~/.pgpass (%APPDATA%\postgresql\pgpass.conf on Windows).</source>
        <translation>La contraseña no se guarda en la configuración. Désela al cliente de PostgreSQL en la variable de entorno PGPASSWORD o en el archivo ~/.pgpass (%APPDATA%\postgresql\pgpass.conf en Windows).</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Estación:</translation>
    </message>
    <message>
        <source>Name the record: sqlite:PATH or postgresql://user@host:port/db</source>
        <translation>Indique el historial: sqlite:PATH o postgresql://user@host:port/db</translation>
    </message>
</context>
<context>
    <name>RecordUrl</name>
    <message>
        <source>&apos;sqlite:&apos; needs the database file&apos;s path after it</source>
        <translation>&apos;sqlite:&apos; necesita a continuación la ruta del archivo de base de datos</translation>
    </message>
    <message>
        <source>a record is %1, not &apos;%2&apos;</source>
        <translation>un historial se indica como %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the record&apos;s URL is not a valid URL (%1)</source>
        <translation>la URL del historial no es una URL válida (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no server (%1)</source>
        <translation>la URL del historial no indica ningún servidor (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no database (%1)</source>
        <translation>la URL del historial no indica ninguna base de datos (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL takes no &apos;?&apos; or &apos;#&apos; part (%1)</source>
        <translation>la URL del historial no admite parte &apos;?&apos; ni &apos;#&apos; (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names port 0</source>
        <translation>la URL del historial indica el puerto 0</translation>
    </message>
</context>
<context>
    <name>SerialErrors</name>
    <message>
        <source>Operation not valid, because port is opened</source>
        <translation>Operación no válida porque el puerto está abierto</translation>
    </message>
    <message>
        <source>Timeout zero value</source>
        <translation>Tiempo de espera con valor cero</translation>
    </message>
    <message>
        <source>Error Comm: Port Number Invalid</source>
        <translation>Error Comm: número de puerto no válido</translation>
    </message>
    <message>
        <source>Property available only at runtime</source>
        <translation>Propiedad disponible solo en tiempo de ejecución</translation>
    </message>
    <message>
        <source>Property is read only at runtime</source>
        <translation>Propiedad de solo lectura en tiempo de ejecución</translation>
    </message>
    <message>
        <source>This Port already open by another process, use other port</source>
        <translation>Este puerto ya está abierto por otro proceso, use otro puerto</translation>
    </message>
    <message>
        <source>The device identifier is invalid</source>
        <translation>El identificador del dispositivo no es válido</translation>
    </message>
    <message>
        <source>The device baud rate not supported</source>
        <translation>El dispositivo no admite esa velocidad en baudios</translation>
    </message>
    <message>
        <source>The specified byte size is invalid</source>
        <translation>El tamaño de byte indicado no es válido</translation>
    </message>
    <message>
        <source>The default parameters are in error</source>
        <translation>Los parámetros por defecto son erróneos</translation>
    </message>
    <message>
        <source>The hardware locked by another device</source>
        <translation>El hardware está bloqueado por otro dispositivo</translation>
    </message>
    <message>
        <source>The function cannot allocate the queues</source>
        <translation>La función no puede asignar las colas</translation>
    </message>
    <message>
        <source>Port Not Open</source>
        <translation>Puerto no abierto</translation>
    </message>
    <message>
        <source>Port Already Open</source>
        <translation>Puerto ya abierto</translation>
    </message>
    <message>
        <source>Comm notification not enable</source>
        <translation>Notificación Comm no activada</translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation>No se pudo establecer el estado Comm</translation>
    </message>
    <message>
        <source>Could not set comm event mask</source>
        <translation>No se pudo establecer la máscara de eventos Comm</translation>
    </message>
    <message>
        <source>Operation valid only when port is  open</source>
        <translation>Operación válida solo con el puerto abierto</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Error reading comm port</source>
        <translation>Error al leer el puerto Comm</translation>
    </message>
    <message>
        <source>Internal error comm port control</source>
        <translation>Error interno de control del puerto Comm</translation>
    </message>
    <message>
        <source>You have no permission to use this port. On Linux add your user to the group that owns the device (usually: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>No tiene permiso para usar este puerto. En Linux, añada su usuario al grupo propietario del dispositivo (normalmente: sudo usermod -aG dialout $USER) y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>Error writing comm port</source>
        <translation>Error al escribir en el puerto Comm</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>the serial number&apos;s width must be 1 to %1 bytes, not %2</source>
        <translation>el ancho del número de serie debe ser de 1 a %1 bytes, no %2</translation>
    </message>
    <message>
        <source>a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip&apos;s %4 bytes</source>
        <translation>un número de serie de %1 bytes en el offset %2 (0x%3) no cabe en los %4 bytes del chip</translation>
    </message>
</context>
<context>
    <name>SerialPool</name>
    <message>
        <source>the serial step must be 1 or more</source>
        <translation>el paso del número de serie debe ser 1 o más</translation>
    </message>
    <message>
        <source>%1 does not exist; --serial-start N starts a new one</source>
        <translation>%1 no existe; --serial-start N crea uno nuevo</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 no se pudo leer (%2)</translation>
    </message>
    <message>
        <source>%1 is no serial-number state file</source>
        <translation>%1 no es un archivo de estado de números de serie</translation>
    </message>
    <message>
        <source>%1 already exists and goes on from %2; the start number only starts a new one</source>
        <translation>%1 ya existe y continúa desde %2; el número inicial solo sirve para crear uno nuevo</translation>
    </message>
    <message>
        <source>%1 steps by %2, not %3</source>
        <translation>%1 avanza en pasos de %2, no de %3</translation>
    </message>
    <message>
        <source>%1 is in use by another run: process %2%3 on %4 holds %5</source>
        <translation>%1 está en uso por otra ejecución: el proceso %2%3 en %4 retiene %5</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>este ordenador</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2 cannot be made)</source>
        <translation>no se puede bloquear %1 (no se puede crear %2)</translation>
    </message>
    <message>
        <source>%1 is damaged or was edited: %2; it is not used</source>
        <translation>%1 está dañado o fue editado: %2; no se usa</translation>
    </message>
    <message>
        <source>the next number %1 and the step %2 would pass %3, the largest number there is</source>
        <translation>el número siguiente %1 y el paso %2 superarían %3, el mayor número posible</translation>
    </message>
    <message>
        <source>%1 is twice among the numbers %2</source>
        <translation>%1 figura dos veces entre los números &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is both in use and returned</source>
        <translation>%1 está a la vez en uso y devuelto</translation>
    </message>
    <message>
        <source>%1 is %2 but not below the next number %3</source>
        <translation>%1 figura entre los números &apos;%2&apos; pero no es menor que el número siguiente %3</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>el archivo ha desaparecido</translation>
    </message>
    <message>
        <source>the file was changed by another program during the run</source>
        <translation>otro programa modificó el archivo durante la ejecución</translation>
    </message>
    <message>
        <source>the state file is not open</source>
        <translation>el archivo de estado no está abierto</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number there is)</source>
        <translation>los números de serie se han agotado (el siguiente, %1, superaría el mayor número posible)</translation>
    </message>
</context>
<context>
    <name>SqlRecord</name>
    <message>
        <source>the record at %1 cannot be reached (%2)</source>
        <translation>el historial en %1 no es accesible (%2)</translation>
    </message>
    <message>
        <source>the database gave no reason</source>
        <translation>la base de datos no dio ningún motivo</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed, so the record at %2 cannot be used</source>
        <translation>el controlador Qt SQL %1 no está instalado, así que no se puede usar el historial en %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the record at %1 could not be set up (%2)</source>
        <translation>no se pudo preparar el historial en %1 (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no schema version this program knows (&apos;%2&apos;); it is left alone</source>
        <translation>el historial en %1 no tiene ninguna versión de esquema que este programa conozca (&apos;%2&apos;); no se toca</translation>
    </message>
    <message>
        <source>the record at %1 has schema version %2, newer than this program&apos;s %3: a newer version of the program made it, and this one leaves it alone; nothing was sent to any box</source>
        <translation>el historial en %1 tiene la versión de esquema %2, más nueva que la %3 de este programa: lo creó una versión más nueva del programa, y esta no lo toca; no se envió nada a ningún equipo</translation>
    </message>
    <message>
        <source>the Qt SQL driver QSQLITE is not installed, so the journal %1 cannot be kept</source>
        <translation>el controlador Qt SQL QSQLITE no está instalado, así que no se puede llevar el diario local %1</translation>
    </message>
    <message>
        <source>the journal %1 cannot be used (%2)</source>
        <translation>no se puede usar el diario local %1 (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no job named %2</source>
        <translation>el historial en %1 no contiene ningún trabajo llamado %2</translation>
    </message>
    <message>
        <source>the journal %1 cannot be read (%2)</source>
        <translation>no se puede leer el diario local %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>no se puede escribir el diario local %1 (%2)</translation>
    </message>
    <message>
        <source>station %1 already works on the record at %2 (process %3); give each process its own --station NAME</source>
        <translation>la estación %1 ya trabaja con el historial en %2 (proceso %3); dé a cada proceso su propio --station NAME</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>chip</translation>
    </message>
    <message>
        <source>image SHA-256</source>
        <translation>SHA-256 de la imagen</translation>
    </message>
    <message>
        <source>serial-number definition</source>
        <translation>definición de los números de serie</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, this run: &apos;%5&apos;); a new --job NAME starts a new job; nothing was sent to any box</source>
        <translation>el historial en %1 tiene el trabajo %2 con otros datos (%3: &apos;%4&apos;, esta ejecución: &apos;%5&apos;); un --job NAME nuevo empieza un trabajo nuevo; no se envió nada a ningún equipo</translation>
    </message>
    <message>
        <source>job %1 already exists in the record and goes on from %2; the start number only starts a new job</source>
        <translation>el trabajo %1 ya existe en el historial y sigue desde %2; el número inicial solo sirve para empezar un trabajo nuevo</translation>
    </message>
    <message>
        <source>job %1 is not in the record at %2 yet; --serial-start N starts it</source>
        <translation>el trabajo %1 aún no está en el historial en %2; --serial-start N lo empieza</translation>
    </message>
    <message>
        <source>no job is open in the record</source>
        <translation>no hay ningún trabajo abierto en el historial</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number the record holds)</source>
        <translation>los números de serie se han agotado (el siguiente, %1, superaría el mayor número que cabe en el historial)</translation>
    </message>
    <message>
        <source>the journal %1 could not take the result either (%2)</source>
        <translation>tampoco el diario local %1 pudo recibir el resultado (%2)</translation>
    </message>
    <message>
        <source>station %1 is at work on this PC; its reserved numbers are its chips&apos; under way</source>
        <translation>la estación %1 está trabajando en este PC; sus números reservados son los de sus chips en curso</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, here: &apos;%5&apos;)</source>
        <translation>el historial en %1 tiene el trabajo %2 con otros datos (%3: &apos;%4&apos;, aquí: &apos;%5&apos;)</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>veltra: %1
Try &apos;veltra --help&apos; for more information.
</source>
        <translation>veltra: %1
Pruebe &apos;veltra --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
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
        <translation>Uso: veltra [OPTION]... [FILE]
Lee, programa, verifica y borra la EEPROM de datos de los chips de la familia
TMS370 mediante un equipo programador VELTRA, y edita archivos de imagen en su
editor de memoria. Con FILE, el editor de memoria se abre con él al iniciar.

  -h, --help         muestra esta ayuda y termina
      --version      muestra la versión y termina
      --station JOB  abre la estación de producción con el trabajo JOB

También se aceptan las opciones estándar de Qt, como -platform offscreen.
Configuración: ~/.config/Bytewell/Bytewell.conf. Manual: man veltra.
</translation>
    </message>
</context>
<context>
    <name>StationJob</name>
    <message>
        <source>%1: the station programs chips; this job is a &quot;%2&quot; job</source>
        <translation>%1: la estación programa chips; este trabajo es de tipo &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: no se pudo leer (%2)</translation>
    </message>
    <message>
        <source>%1: could not be written (%2)</source>
        <translation>%1: no se pudo escribir (%2)</translation>
    </message>
    <message>
        <source>Choose the chip.</source>
        <translation>Elija el chip.</translation>
    </message>
    <message>
        <source>No such chip.</source>
        <translation>No existe ese chip.</translation>
    </message>
    <message>
        <source>Takes raw, ihex or srec.</source>
        <translation>Admite raw, ihex o srec.</translation>
    </message>
    <message>
        <source>Choose the image file.</source>
        <translation>Elija el archivo de imagen.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>%1 bytes; the chip holds %2.</source>
        <translation>%1 bytes; el chip tiene %2.</translation>
    </message>
    <message>
        <source>Takes box, read-back or none.</source>
        <translation>Admite box, read-back o none.</translation>
    </message>
    <message>
        <source>Not a folder.</source>
        <translation>No es una carpeta.</translation>
    </message>
    <message>
        <source>Not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>No such folder.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>No number (decimal, or hexadecimal after 0x).</source>
        <translation>No es un número (decimal, o hexadecimal tras 0x).</translation>
    </message>
    <message>
        <source>Serial numbers need the offset.</source>
        <translation>Los números de serie necesitan el desplazamiento.</translation>
    </message>
    <message>
        <source>Serial numbers need a state file.</source>
        <translation>Los números de serie necesitan un archivo de estado.</translation>
    </message>
    <message>
        <source>Takes 1 to %1 bytes.</source>
        <translation>Admite de 1 a %1 bytes.</translation>
    </message>
    <message>
        <source>Takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex.</source>
        <translation>Admite be, le, bcd-be, bcd-le, ascii-dec o ascii-hex.</translation>
    </message>
    <message>
        <source>The step cannot be 0.</source>
        <translation>El paso no puede ser 0.</translation>
    </message>
    <message>
        <source>A serial number is used up only by a verified chip.</source>
        <translation>Un número de serie solo se consume con un chip verificado.</translation>
    </message>
    <message>
        <source>%1 does not fit (largest %2).</source>
        <translation>%1 no cabe (como máximo %2).</translation>
    </message>
    <message>
        <source>Tick at least one box.</source>
        <translation>Marque al menos un equipo.</translation>
    </message>
    <message>
        <source>Not a record: %1.</source>
        <translation>No es un historial: %1.</translation>
    </message>
    <message>
        <source>The record and the serial state file cannot go together: the record keeps the serial numbers.</source>
        <translation>El historial y el archivo de estado de números no son compatibles: el historial lleva los números de serie.</translation>
    </message>
    <message>
        <source>The record and the log file cannot go together: the record keeps the chips&apos; results.</source>
        <translation>El historial y el archivo de registro no son compatibles: el historial lleva los resultados de los chips.</translation>
    </message>
</context>
<context>
    <name>StationPort</name>
    <message>
        <source>no chip chosen; nothing was sent to the box</source>
        <translation>no se ha elegido ningún chip; no se envió nada al equipo</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99; nothing was sent to the box</source>
        <translation>%1: los programadores simulados se numeran de simulator:1 a simulator:99; no se envió nada al equipo</translation>
    </message>
</context>
<context>
    <name>StationTile</name>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>TRABAJANDO</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALLO</translation>
    </message>
    <message>
        <source>%1: idle</source>
        <translation>%1: listo</translation>
    </message>
    <message>
        <source>%1: working, %2, %3%</source>
        <translation>%1: trabajando, %2, %3 %</translation>
    </message>
    <message>
        <source>%1: PASS</source>
        <translation>%1: OK</translation>
    </message>
    <message>
        <source>%1: PASS, serial number %2</source>
        <translation>%1: OK, número de serie %2</translation>
    </message>
    <message>
        <source>%1: FAIL, %2</source>
        <translation>%1: FALLO, %2</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Production station</source>
        <translation>Estación de producción</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Last chips</source>
        <translation>Últimos chips</translation>
    </message>
    <message>
        <source>Start round</source>
        <translation>Iniciar ronda</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Last chips:</source>
        <translation>Ú&amp;ltimos chips:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>(choose the chip)</source>
        <translation>(elija el chip)</translation>
    </message>
    <message>
        <source>&amp;Chip:</source>
        <translation>&amp;Chip:</translation>
    </message>
    <message>
        <source>&amp;Image file:</source>
        <translation>Archivo de &amp;imagen:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>raw (default)</source>
        <translation>raw (predeterminado)</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <translation>&amp;Verificar:</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY (default)</source>
        <translation>VERIFY del equipo (predeterminado)</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY</source>
        <translation>VERIFY del equipo</translation>
    </message>
    <message>
        <source>read back and compare</source>
        <translation>leer de nuevo y comparar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>&amp;Backup folder:</source>
        <translation>Carpeta de copia de &amp;seguridad:</translation>
    </message>
    <message>
        <source>Serial &amp;offset:</source>
        <translation>&amp;Desplazamiento del número:</translation>
    </message>
    <message>
        <source>Serial &amp;width:</source>
        <translation>&amp;Ancho del número:</translation>
    </message>
    <message>
        <source>Serial e&amp;ncoding:</source>
        <translation>Codificació&amp;n del número:</translation>
    </message>
    <message>
        <source>be (default)</source>
        <translation>be (predeterminado)</translation>
    </message>
    <message>
        <source>Serial st&amp;ate file:</source>
        <translation>Arc&amp;hivo de estado de números:</translation>
    </message>
    <message>
        <source>Serial sta&amp;rt:</source>
        <translation>Nú&amp;mero inicial:</translation>
    </message>
    <message>
        <source>Serial ste&amp;p:</source>
        <translation>&amp;Paso de números:</translation>
    </message>
    <message>
        <source>Lo&amp;g file:</source>
        <translation>Archivo de re&amp;gistro:</translation>
    </message>
    <message>
        <source>Open &amp;job...</source>
        <translation>Ab&amp;rir trabajo...</translation>
    </message>
    <message>
        <source>&amp;Save job...</source>
        <translation>G&amp;uardar trabajo...</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Bo&amp;xes of the round (Space ticks):</source>
        <translation>E&amp;quipos de la ronda (Espacio marca):</translation>
    </message>
    <message>
        <source>Loo&amp;k for boxes again</source>
        <translation>Buscar equipos de nu&amp;evo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Elegir: %1</translation>
    </message>
    <message>
        <source>No serial numbers.</source>
        <translation>Sin números de serie.</translation>
    </message>
    <message>
        <source>Next serial number %1 writes %2 at %3</source>
        <translation>El próximo número de serie %1 escribe %2 en %3</translation>
    </message>
    <message>
        <source>Next serial number: see the reasons above.</source>
        <translation>Próximo número de serie: vea los motivos de arriba.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Passed: %1    Failed: %2    Yield: %3    Chips per hour: %4    Next serial number: %5</source>
        <translation>Correctos: %1    Fallidos: %2    Rendimiento: %3    Chips por hora: %4    Próximo número de serie: %5</translation>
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
        <translation>simulator:%1 (programador simulado)</translation>
    </message>
    <message>
        <source>Production station - %1</source>
        <translation>Estación de producción - %1</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Trabajo %1 abierto.</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Trabajo guardado en %1.</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Abrir trabajo</translation>
    </message>
    <message>
        <source>Job files (*.json)</source>
        <translation>Archivos de trabajo (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Guardar trabajo</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elegir un archivo</translation>
    </message>
    <message>
        <source>The job is not ready: %1</source>
        <translation>El trabajo no está listo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Round running on %n box(es).</source>
        <translation>
            <numerusform>Ronda en curso en %n equipo.</numerusform>
            <numerusform>Ronda en curso en %n equipos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every box finishes the step it is in.</source>
        <translation>Deteniendo: cada equipo termina el paso en curso.</translation>
    </message>
    <message>
        <source>Round over. Space or Enter starts the next one.</source>
        <translation>Ronda terminada. Espacio o Intro inicia la siguiente.</translation>
    </message>
    <message>
        <source>A round is running. Stop it and close the window once every box has finished the step it is in?</source>
        <translation>Hay una ronda en curso. ¿Detenerla y cerrar la ventana cuando cada equipo haya terminado el paso en curso?</translation>
    </message>
    <message>
        <source>Recor&amp;d:</source>
        <translation>Hist&amp;orial:</translation>
    </message>
    <message>
        <source>sqlite:FILE or postgresql://user@host/database</source>
        <translation>sqlite:ARCHIVO o postgresql://usuario@host/basededatos</translation>
    </message>
    <message>
        <source>Next serial number: from the record, once a round has opened it.</source>
        <translation>Próximo número de serie: del historial, en cuanto una ronda lo haya abierto.</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>VELTRA Programmer Update</source>
        <translation>Actualización del VELTRA Programmer</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>¡¡¡ATENCIÓN!!!</translation>
    </message>
    <message>
        <source>To start Firmware Update</source>
        <translation>Para iniciar la actualización del firmware</translation>
    </message>
    <message>
        <source>Programmer Must be in Service mode</source>
        <translation>el programador debe estar en modo de servicio</translation>
    </message>
    <message>
        <source>Read Manual for details.</source>
        <translation>Consulte el manual para más detalles.</translation>
    </message>
    <message>
        <source>COM Port #</source>
        <translation>Puerto COM n.º</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Programming FLASH ....</source>
        <translation>Programando la FLASH ....</translation>
    </message>
    <message numerus="yes">
        <source>Block %L1 of %L2, sent again %Ln times</source>
        <translation>
            <numerusform>Bloque %L1 de %L2, reenviado una vez</numerusform>
            <numerusform>Bloque %L1 de %L2, reenviado %Ln veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Block %L1 of %L2</source>
        <translation>Bloque %L1 de %L2</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 is no firmware file: &quot;FlashDump[&quot; not found</source>
        <translation>%1 no es un archivo de firmware: no se encontró &quot;FlashDump[&quot;</translation>
    </message>
    <message>
        <source>%1 ends in line %2 before its firmware bytes</source>
        <translation>%1 termina en la línea %2 antes de sus bytes de firmware</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, línea %2: el contador de bytes no es un número</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, línea %2: un byte no es 0x seguido de dos dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, less than one block of %3</source>
        <translation>%1 declara %2 bytes, menos que un bloque de %3</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes but holds only %3</source>
        <translation>%1 declara %2 bytes pero solo contiene %3</translation>
    </message>
    <message>
        <source>Port Error</source>
        <translation>Error de puerto</translation>
    </message>
    <message>
        <source>Error Open Port %1</source>
        <translation>Error al abrir el puerto %1</translation>
    </message>
    <message>
        <source>Could not open File</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Wrong Programmer ID</source>
        <translation>ID de programador incorrecto</translation>
    </message>
    <message>
        <source>Programmer must be in Boot mode </source>
        <translation>El programador debe estar en modo de arranque </translation>
    </message>
    <message>
        <source>The programmer does not take data: CTS or DSR stays off</source>
        <translation>El programador no acepta datos: CTS o DSR sigue desactivada</translation>
    </message>
    <message>
        <source>The update was stopped after block %1 of %2: the box&apos;s firmware is incomplete; run the update again.</source>
        <translation>La actualización se detuvo tras el bloque %1 de %2: el firmware del equipo está incompleto; vuelva a ejecutar la actualización.</translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>%1: no firmware dump (&quot;FlashDump[&quot; not found)</source>
        <translation>%1: no es un volcado de firmware (no se encontró &quot;FlashDump[&quot;)</translation>
    </message>
    <message>
        <source>%1: ends before its firmware bytes</source>
        <translation>%1: termina antes de sus bytes de firmware</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, línea %2: el contador de bytes no es un número</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, línea %2: un byte no es 0x seguido de dos dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes, less than one block of %3</source>
        <translation>%1: declara %2 bytes, menos que un bloque de %3</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes but holds only %3</source>
        <translation>%1: declara %2 bytes pero solo contiene %3</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1: no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent</source>
        <translation>el volcado declara %1 bytes; los últimos %2 no llenan un bloque de %3 bytes y no se envían</translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation>%1: aviso: %2
</translation>
    </message>
    <message>
        <source>%1 bytes of firmware sent</source>
        <translation>%1 bytes de firmware enviados</translation>
    </message>
    <message>
        <source>%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again</source>
        <translation>%1: actualización interrumpida tras %2 de %3 bytes de firmware; el equipo tiene un firmware incompleto: ejecute la actualización de nuevo</translation>
    </message>
    <message>
        <source>%1: update: the box must not be interrupted while a block is on the line; stopping after it
</source>
        <translation>%1: update: el equipo no debe interrumpirse mientras un bloque está en la línea; se detiene después de él
</translation>
    </message>
    <message numerus="yes">
        <source>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</source>
        <translation>
            <numerusform>%1: el equipo respondió al bloque del byte %2 con un eco erróneo una vez; actualización abandonada</numerusform>
            <numerusform>%1: el equipo respondió al bloque del byte %2 con un eco erróneo %n veces; actualización abandonada</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Archivo comparado</translation>
    </message>
    <message>
        <source>The value could not be written.</source>
        <translation>No se pudo escribir el valor.</translation>
    </message>
    <message>
        <source>Data inspector</source>
        <translation>Inspector de datos</translation>
    </message>
    <message numerus="yes">
        <source>The value needs %n byte(s) from its place on, past the end of the document.</source>
        <translation>
            <numerusform>El valor necesita %n byte desde su posición, más allá del final del documento.</numerusform>
            <numerusform>El valor necesita %n bytes desde su posición, más allá del final del documento.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Veltra</name>
    <message>
        <source>Error Comm: Check Port Number/Cable/Turn ON Power Supply</source>
        <translation>Error Comm: revise el número de puerto / el cable / encienda la alimentación</translation>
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
        <translation>Control principal</translation>
    </message>
    <message>
        <source>Auxilary Control</source>
        <translation>Control auxiliar</translation>
    </message>
    <message>
        <source>&amp;Port Number</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Chip</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Memoria</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>P&amp;roducción</translation>
    </message>
    <message>
        <source>Production station...</source>
        <translation>Estación de producción...</translation>
    </message>
</context>
<context>
    <name>WireLogSession</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>no se puede crear la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The log of the serial traffic &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir el registro del tráfico serie &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>WorkDocument</name>
    <message>
        <source>no document</source>
        <translation>ningún documento</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file is larger than the disk or the system allows</source>
        <translation>el archivo es mayor de lo que permiten el disco o el sistema</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About VELTRA</source>
        <translation>Acerca de VELTRA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>&quot;Vesion&quot; (sic) is the English item&apos;s own spelling; translate it as &quot;Version&quot;.</extracomment>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Vesion</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>VELTRA EEPROM programmer</source>
        <translation>Programador de EEPROM VELTRA</translation>
    </message>
    <message>
        <source>VELTRA software v %1</source>
        <translation>Software VELTRA v %1</translation>
    </message>
    <message>
        <source>Please, select information item above!!!</source>
        <translation>¡¡¡Por favor, seleccione arriba un apartado de información!!!</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>No difference after this byte.</source>
        <translation>No hay diferencias después de este byte.</translation>
    </message>
    <message>
        <source>No difference before this byte.</source>
        <translation>No hay diferencias antes de este byte.</translation>
    </message>
    <message>
        <source>   Differences: %1</source>
        <translation>   Diferencias: %1</translation>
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
        <translation>Todos los archivos (*.bin)|*.bin|(*.hex)|*.hex|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>R&amp;ellenar...</translation>
    </message>
    <message>
        <source>&amp;Go to offset...</source>
        <translation>&amp;Ir al offset...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>&amp;Comparar con archivo...</translation>
    </message>
    <message>
        <source>Next &amp;difference</source>
        <translation>&amp;Diferencia siguiente</translation>
    </message>
    <message>
        <source>Previous d&amp;ifference</source>
        <translation>Di&amp;ferencia anterior</translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation>Buscando... (Esc detiene)</translation>
    </message>
    <message>
        <source>Comparing... (Esc stops)</source>
        <translation>Comparando... (Esc detiene)</translation>
    </message>
    <message>
        <source>the work file cannot be read</source>
        <translation>no se puede leer el archivo de trabajo</translation>
    </message>
    <message>
        <source>The file %1 is as it was; the changes are still here in the editor.</source>
        <translation>El archivo %1 sigue como estaba; los cambios siguen aquí en el editor.</translation>
    </message>
    <message>
        <source>No file was made; the changes are still here in the editor.</source>
        <translation>No se creó ningún archivo; los cambios siguen aquí en el editor.</translation>
    </message>
    <message>
        <source>Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %</source>
        <translation>Sum-8, Sum-16, CRC-16, CRC-32: calculando... %1 %</translation>
    </message>
    <message>
        <source>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</source>
        <translation>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy.</source>
        <translation>Seleccione como máximo %1 bytes para copiar.</translation>
    </message>
    <message>
        <source>The clipboard holds no text in Latin-1.</source>
        <translation>El portapapeles no contiene texto en Latin-1.</translation>
    </message>
    <message>
        <source>The clipboard holds no bytes in hex digits.</source>
        <translation>El portapapeles no contiene bytes en dígitos hex.</translation>
    </message>
    <message>
        <source>Filling... (Esc stops)</source>
        <translation>Rellenando... (Esc detiene)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select &amp;range...</source>
        <translation>Seleccionar ra&amp;ngo...</translation>
    </message>
    <message>
        <source>Select to &amp;start</source>
        <translation>Seleccionar hasta el &amp;inicio</translation>
    </message>
    <message>
        <source>Select to &amp;end</source>
        <translation>Seleccionar hasta el &amp;final</translation>
    </message>
    <message>
        <source>Copy as C arra&amp;y</source>
        <translation>Copiar como arra&amp;y de C</translation>
    </message>
    <message>
        <source>Copy as &amp;hex dump</source>
        <translation>Copiar como volcado &amp;hex</translation>
    </message>
    <message>
        <source>&amp;Offsets in hex or decimal</source>
        <translation>&amp;Offsets en hex o decimal</translation>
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
        <translation>binario</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Differences panel</source>
        <translation>Panel de &amp;diferencias</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Archivos recien&amp;tes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy as text.</source>
        <translation>Seleccione como máximo %1 bytes para copiar como texto.</translation>
    </message>
    <message>
        <source>Select from offset, then to offset or for a length (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</source>
        <translation>Seleccionar desde un offset, luego hasta un offset o una longitud (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</translation>
    </message>
    <message>
        <source>Start and end</source>
        <translation>Inicio y fin</translation>
    </message>
    <message>
        <source>Start and length</source>
        <translation>Inicio y longitud</translation>
    </message>
    <message>
        <source>Type a start and an %1, such as &quot;0x100 0x1FF&quot;.</source>
        <translation>Escriba un inicio y %1, por ejemplo &quot;0x100 0x1FF&quot;.</translation>
    </message>
    <message>
        <source>end</source>
        <translation>un fin</translation>
    </message>
    <message>
        <source>length</source>
        <translation>una longitud</translation>
    </message>
    <message>
        <source>The start &quot;%1&quot; is not an offset inside the document.</source>
        <translation>El inicio &quot;%1&quot; no es un offset dentro del documento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>A length of at least one byte is needed.</source>
        <translation>Se necesita una longitud de al menos un byte.</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>El fin está antes del inicio.</translation>
    </message>
    <message>
        <source>The range runs past the end of the document (offset %1).</source>
        <translation>El rango pasa del final del documento (offset %1).</translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation>Bytes hex</translation>
    </message>
    <message>
        <source>Text, match case</source>
        <translation>Texto, distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Text, any case</source>
        <translation>Texto, sin distinguir mayúsculas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be searched for: %2.</source>
        <translation>No se puede buscar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>give bytes as pairs of hex digits</source>
        <translation>indique los bytes como pares de dígitos hex</translation>
    </message>
    <message>
        <source>give a text in Latin-1</source>
        <translation>indique un texto en Latin-1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Give the offset in decimal (496), in hex with 0x or h (0x1F0, 1F0h), or from here with a sign (+16, -0x10).</source>
        <translation>&quot;%1&quot; no es un número. Indique el offset en decimal (496), en hex con 0x o h (0x1F0, 1F0h), o relativo con signo (+16, -0x10).</translation>
    </message>
    <message>
        <source>The search went on from the start of the file.</source>
        <translation>La búsqueda siguió desde el inicio del archivo.</translation>
    </message>
    <message>
        <source>The search went on from the end of the file.</source>
        <translation>La búsqueda siguió desde el final del archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>No se encontró &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Offset (0x1F0, 1F0h, 496, +16, -0x10):</source>
        <translation>Offset (0x1F0, 1F0h, 496, +16, -0x10):</translation>
    </message>
    <message>
        <source>No document</source>
        <translation>Ningún documento</translation>
    </message>
    <message>
        <source>Other file: %1</source>
        <translation>Otro archivo: %1</translation>
    </message>
    <message>
        <source>Other file: ended</source>
        <translation>Otro archivo: fin</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Sustituirlo?</translation>
    </message>
    <message>
        <source>%1: drop every change since the last save?</source>
        <translation>%1: ¿descartar todos los cambios desde la última vez que se guardó?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since you opened it.

Overwrite it with the editor&apos;s document (Yes), or save under another name (No)?</source>
        <translation>%1 ha cambiado en el disco desde que lo abrió.

¿Sobrescribirlo con el documento del editor (Sí), o guardarlo con otro nombre (No)?</translation>
    </message>
    <message>
        <source>(the file is %1 longer)</source>
        <translation>(el archivo tiene %1 más)</translation>
    </message>
    <message>
        <source>(the file is %1 shorter)</source>
        <translation>(el archivo tiene %1 menos)</translation>
    </message>
    <message>
        <source>The file is %1 longer: it goes on after offset %2, the document&apos;s end.</source>
        <translation>El archivo tiene %1 más: sigue después del offset %2, el final del documento.</translation>
    </message>
    <message>
        <source>The file is %1 shorter: it ends before offset %2.</source>
        <translation>El archivo tiene %1 menos: termina antes del offset %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in this file (%2 to %3).</source>
        <translation>&quot;%1&quot; no es un offset de este archivo (%2 a %3).</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Offset %1</translation>
    </message>
    <message>
        <source>Selection %1 to %2 (%3)</source>
        <translation>Selección de %1 a %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
