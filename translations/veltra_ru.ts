<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ArgumentParser</name>
    <message>
        <source>option &apos;--version&apos; takes no value</source>
        <translation>опция &apos;--version&apos; не принимает значения</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>неизвестная опция &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;-%1&apos;</source>
        <translation>неизвестная опция &apos;-%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>опция &apos;%1&apos; не принимает значения</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>опции &apos;%1&apos; нужно значение</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; names an empty port</source>
        <translation>опция &apos;%1&apos; задаёт пустое имя порта</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; given twice, as &apos;%2&apos; and as &apos;%3&apos;</source>
        <translation>опция &apos;%1&apos; указана дважды: как &apos;%2&apos; и как &apos;%3&apos;</translation>
    </message>
    <message>
        <source>update: one box at a time (one -p PORT)</source>
        <translation>update: только один программатор за раз (одно -p PORT)</translation>
    </message>
    <message>
        <source>%1: option &apos;--%2&apos; does not apply to this command</source>
        <translation>%1: опция &apos;--%2&apos; не относится к этой команде</translation>
    </message>
    <message>
        <source>%1: missing %2</source>
        <translation>%1: не хватает %2</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;</source>
        <translation>%1: лишний аргумент &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is an empty name</source>
        <translation>%1: %2 — пустое имя</translation>
    </message>
    <message>
        <source>%1: no port given (-p PORT)</source>
        <translation>%1: не указан порт (-p PORT)</translation>
    </message>
    <message>
        <source>%1: no chip given (-c CHIP)</source>
        <translation>%1: не указана микросхема (-c CHIP)</translation>
    </message>
    <message>
        <source>read: with several ports FILE must hold {port}, which each port&apos;s name replaces</source>
        <translation>read: при нескольких портах FILE должен содержать {port}, вместо которого подставляется имя каждого порта</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {port} in its name with several ports</source>
        <translation>опции &apos;--wire-log&apos; при нескольких портах нужен {port} в имени</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs {port} in its name with several ports</source>
        <translation>опции &apos;--sim-chip&apos; при нескольких портах нужен {port} в имени</translation>
    </message>
    <message>
        <source>read: with --loop FILE must hold {round}, which each round&apos;s number replaces</source>
        <translation>read: с --loop FILE должен содержать {round}, вместо которого подставляется номер каждого цикла</translation>
    </message>
    <message>
        <source>program: serial numbers need both --serial-at OFFSET and --serial-state FILE</source>
        <translation>program: для серийных номеров нужны и --serial-at OFFSET, и --serial-state FILE</translation>
    </message>
    <message>
        <source>program: option &apos;--serial-state&apos; needs --serial-at OFFSET</source>
        <translation>program: опции &apos;--serial-state&apos; нужна --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: &apos;%1&apos; is no number (decimal, or hexadecimal after 0x)</source>
        <translation>program: &apos;%1&apos; — не число (десятичное или шестнадцатеричное после 0x)</translation>
    </message>
    <message>
        <source>option &apos;--serial-width&apos; takes 1 to %1 bytes, not %2</source>
        <translation>опция &apos;--serial-width&apos; принимает от 1 до %1 байт, а не %2</translation>
    </message>
    <message>
        <source>option &apos;--serial-encoding&apos; takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not &apos;%1&apos;</source>
        <translation>опция &apos;--serial-encoding&apos; принимает be, le, bcd-be, bcd-le, ascii-dec или ascii-hex, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state</source>
        <translation>program: серийный номер расходуется только проверенной микросхемой; --verify=none нельзя сочетать с --serial-state</translation>
    </message>
    <message>
        <source>option &apos;--sim-chip&apos; needs &apos;-p simulator&apos;</source>
        <translation>опции &apos;--sim-chip&apos; нужно &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--sim-instant&apos; needs &apos;-p simulator&apos;</source>
        <translation>опции &apos;--sim-instant&apos; нужно &apos;-p simulator&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; takes ihex, srec or raw, not &apos;%1&apos;</source>
        <translation>опция &apos;--format&apos; принимает ihex, srec или raw, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--verify&apos; takes box, read-back or none, not &apos;%1&apos;</source>
        <translation>опция &apos;--verify&apos; принимает box, read-back или none, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>options &apos;--no-verify&apos; and &apos;--verify=%1&apos; contradict each other</source>
        <translation>опции &apos;--no-verify&apos; и &apos;--verify=%1&apos; противоречат друг другу</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>run: unexpected argument &apos;%1&apos;</source>
        <translation>run: лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>read: &apos;-&apos; writes the image to standard output, where --json would write too</source>
        <translation>read: &apos;-&apos; выводит образ на стандартный вывод, куда писал бы и --json</translation>
    </message>
    <message>
        <source>run: missing JOB</source>
        <translation>run: не указан JOB</translation>
    </message>
    <message>
        <source>run: %1</source>
        <translation>run: %1</translation>
    </message>
    <message>
        <source>run: %1: &quot;operation&quot; takes read, program, verify, clear-wpo or erase, not &apos;%2&apos;</source>
        <translation>run: %1: &quot;operation&quot; принимает read, program, verify, clear-wpo или erase, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>option &apos;--wire-log&apos; needs {round} in its name with --loop, which each round&apos;s number replaces</source>
        <translation>опции &apos;--wire-log&apos; с --loop нужен {round} в имени, вместо которого подставляется номер каждого цикла</translation>
    </message>
    <message>
        <source>&apos;-&apos; reads the image from standard input, which --loop needs for its prompt between rounds; give a file</source>
        <translation>&apos;-&apos; читает образ из стандартного ввода, который нужен --loop для вопроса между циклами; укажите файл</translation>
    </message>
    <message>
        <source>port &apos;%1&apos;: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>порт &apos;%1&apos;: симуляторы программатора нумеруются от simulator:1 до simulator:99</translation>
    </message>
    <message>
        <source>options &apos;--record&apos; and &apos;%1&apos; cannot go together: the record keeps the serial numbers and the chips&apos; results</source>
        <translation>опции &apos;--record&apos; и &apos;%1&apos; нельзя сочетать: реестр сам ведёт серийные номера и результаты микросхем</translation>
    </message>
    <message>
        <source>option &apos;--record&apos;: %1</source>
        <translation>опция &apos;--record&apos;: %1</translation>
    </message>
    <message>
        <source>program: serial numbers from the record need --serial-at OFFSET</source>
        <translation>program: для серийных номеров из реестра нужна --serial-at OFFSET</translation>
    </message>
    <message>
        <source>program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record</source>
        <translation>program: серийный номер расходуется только проверенной микросхемой; --verify=none нельзя сочетать с серийными номерами из реестра</translation>
    </message>
    <message>
        <source>%1: no record given (--record URL)</source>
        <translation>%1: не указан реестр (--record URL)</translation>
    </message>
    <message>
        <source>record: ACTION is list, repair or sync, not &apos;%1&apos;</source>
        <translation>record: ACTION — это list, repair или sync, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; of report takes table, csv or json, not &apos;%1&apos;</source>
        <translation>опция &apos;--format&apos; команды report принимает table, csv или json, а не &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Не удаётся создать папку &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удаётся записать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: there is no such file.</source>
        <translation>&quot;%1&quot; нельзя восстановить: такого файла нет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored into the %2: its name does not say that it is a backup of a %2.</source>
        <translation>&quot;%1&quot; нельзя восстановить в микросхему %2: по имени файла не видно, что это резервная копия микросхемы %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a backup of the %2, not of the %3: it cannot be restored into this chip.</source>
        <translation>&quot;%1&quot; — резервная копия микросхемы %2, а не %3: её нельзя восстановить в эту микросхему.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 bytes, but the EEPROM of the %3 holds %4: it is no backup of this chip.</source>
        <translation>&quot;%1&quot; содержит %2 байт, а EEPROM микросхемы %3 — %4: это не резервная копия этой микросхемы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; не удаётся прочитать: %2</translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>The bookmarks in %1 could not be read: %2</source>
        <translation>Не удалось прочитать закладки из %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 в символе %2</translation>
    </message>
    <message>
        <source>it holds no list of bookmarks</source>
        <translation>в нём нет списка закладок</translation>
    </message>
    <message>
        <source>bookmark %1 is damaged</source>
        <translation>закладка %1 повреждена</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
</context>
<context>
    <name>BookmarkPanel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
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
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Apply from...</source>
        <translation>Применить из...</translation>
    </message>
    <message>
        <source>The image is open without them; the file is left as it is.</source>
        <translation>Образ открыт без них; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>The bookmarks are not saved: %1 could not be read and is left as it is.</source>
        <translation>Закладки не сохранены: %1 не удалось прочитать, файл оставлен как есть.</translation>
    </message>
    <message>
        <source>The bookmarks could not be saved in %1: %2</source>
        <translation>Не удалось сохранить закладки в %1: %2</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>matches at %1</source>
        <translation>совпадает по %1</translation>
    </message>
    <message>
        <source>DOES NOT MATCH at %1 (%2)</source>
        <translation>НЕ СОВПАДАЕТ по %1 (%2)</translation>
    </message>
    <message>
        <source>DOES NOT MATCH</source>
        <translation>НЕ СОВПАДАЕТ</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Закладка %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts at %2, past the end of this image.</source>
        <translation>&quot;%1&quot; начинается с %2, за концом этого образа.</translation>
    </message>
    <message>
        <source>Rename bookmark</source>
        <translation>Переименовать закладку</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Apply bookmarks from</source>
        <translation>Применить закладки из</translation>
    </message>
    <message>
        <source>Images and bookmark files (*)</source>
        <translation>Образы и файлы закладок (*)</translation>
    </message>
    <message>
        <source>%1 has no bookmarks (no %2).</source>
        <translation>В %1 нет закладок (нет %2).</translation>
    </message>
    <message>
        <source>past the end (the image has %1)</source>
        <translation>за концом (в образе %1)</translation>
    </message>
    <message>
        <source>Name of the bookmark over %1:</source>
        <translation>Имя закладки над %1:</translation>
    </message>
</context>
<context>
    <name>BoxTile</name>
    <message>
        <source>Serial number %1</source>
        <translation>Серийный номер %1</translation>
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
        <translation>8 бит без знака</translation>
    </message>
    <message>
        <source>8-bit signed</source>
        <translation>8 бит со знаком</translation>
    </message>
    <message>
        <source>16-bit unsigned</source>
        <translation>16 бит без знака</translation>
    </message>
    <message>
        <source>16-bit signed</source>
        <translation>16 бит со знаком</translation>
    </message>
    <message>
        <source>32-bit unsigned</source>
        <translation>32 бита без знака</translation>
    </message>
    <message>
        <source>32-bit signed</source>
        <translation>32 бита со знаком</translation>
    </message>
    <message>
        <source>64-bit unsigned</source>
        <translation>64 бита без знака</translation>
    </message>
    <message>
        <source>64-bit signed</source>
        <translation>64 бита со знаком</translation>
    </message>
    <message>
        <source>2-byte BCD</source>
        <translation>2-байтовый BCD</translation>
    </message>
    <message>
        <source>4-byte BCD</source>
        <translation>4-байтовый BCD</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32 бита, float</translation>
    </message>
    <message>
        <source>64-bit float</source>
        <translation>64 бита, float</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичное</translation>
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
        <translation>(не первый байт)</translation>
    </message>
    <message>
        <source>(invalid)</source>
        <translation>(недопустимо)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; — не число.</translation>
    </message>
    <message>
        <source>%1 is too large for a 32-bit float.</source>
        <translation>%1 слишком велико для 32-битного числа с плавающей точкой.</translation>
    </message>
    <message>
        <source>A byte in binary is one to eight digits 0 and 1.</source>
        <translation>Байт в двоичном виде — от одной до восьми цифр 0 и 1.</translation>
    </message>
    <message>
        <source>Type exactly one character.</source>
        <translation>Введите ровно один символ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Latin-1 character.</source>
        <translation>&quot;%1&quot; — не символ Latin-1.</translation>
    </message>
    <message>
        <source>(not BCD)</source>
        <translation>(не BCD)</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from %2 to %3, or a hex number from 0 to %4h (written 0x%4 or %4h).</source>
        <translation>Значение %1 — десятичное число от %2 до %3 или шестнадцатеричное от 0 до %4h (в записи 0x%4 или %4h).</translation>
    </message>
    <message>
        <source>A %1 value is a decimal number from 0 to %2.</source>
        <translation>Значение %1 — десятичное число от 0 до %2.</translation>
    </message>
</context>
<context>
    <name>ChecksumDefinition</name>
    <message>
        <source>The CRC width must be from 1 to 32 bits.</source>
        <translation>Разрядность CRC должна быть от 1 до 32 бит.</translation>
    </message>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation>
            <numerusform>Полином, начальное значение и конечный XOR должны умещаться в %n бит.</numerusform>
            <numerusform>Полином, начальное значение и конечный XOR должны умещаться в %n бита.</numerusform>
            <numerusform>Полином, начальное значение и конечный XOR должны умещаться в %n бит.</numerusform>
        </translation>
    </message>
    <message>
        <source>A CRC polynomial must have its lowest bit set.</source>
        <translation>У полинома CRC должен быть установлен младший бит.</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Reflect input</source>
        <translation>Отражать вход</translation>
    </message>
    <message>
        <source>Reflect output</source>
        <translation>Отражать выход</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message>
        <source>CRC with these parameters</source>
        <translation>CRC с этими параметрами</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Алгоритм:</translation>
    </message>
    <message>
        <source>Width (bits):</source>
        <translation>Разрядность (бит):</translation>
    </message>
    <message>
        <source>Polynomial:</source>
        <translation>Полином:</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>Начальное значение:</translation>
    </message>
    <message>
        <source>Final XOR:</source>
        <translation>Конечный XOR:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Write result at offset...</source>
        <translation>Записать результат по смещению...</translation>
    </message>
    <message>
        <source>Store as bookmark...</source>
        <translation>Сохранить как закладку...</translation>
    </message>
    <message>
        <source>The polynomial, initial value and final XOR are hex numbers.</source>
        <translation>Полином, начальное значение и конечный XOR — шестнадцатеричные числа.</translation>
    </message>
    <message>
        <source>The result would lie inside the range it is computed over.</source>
        <translation>Результат оказался бы внутри диапазона, по которому он считается.</translation>
    </message>
    <message>
        <source>The result could not be written.</source>
        <translation>Не удалось записать результат.</translation>
    </message>
    <message>
        <source>Write result at offset</source>
        <translation>Записать результат по смещению</translation>
    </message>
    <message>
        <source>Little-endian (least significant byte first)</source>
        <translation>Little-endian (младший байт первым)</translation>
    </message>
    <message>
        <source>Big-endian (most significant byte first)</source>
        <translation>Big-endian (старший байт первым)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset inside the document.</source>
        <translation>&quot;%1&quot; — не смещение внутри документа.</translation>
    </message>
    <message>
        <source>Checksum bookmark</source>
        <translation>Закладка контрольной суммы</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1.</source>
        <translation>
            <numerusform>Результат (%n байт) не помещается по смещению %1.</numerusform>
            <numerusform>Результат (%n байта) не помещается по смещению %1.</numerusform>
            <numerusform>Результат (%n байт) не помещается по смещению %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation>
            <numerusform>Смещение результата (%n байт; hex как 1F0h или 0x1F0, или десятичное):</numerusform>
            <numerusform>Смещение результата (%n байта; hex как 1F0h или 0x1F0, или десятичное):</numerusform>
            <numerusform>Смещение результата (%n байт; hex как 1F0h или 0x1F0, или десятичное):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumRange</name>
    <message>
        <source>the selection: %1</source>
        <translation>выделение: %1</translation>
    </message>
    <message>
        <source>the whole document: %1</source>
        <translation>весь документ: %1</translation>
    </message>
    <message>
        <source>The result is written outside the bytes it is computed over, and they fill the whole document. Select the bytes the checksum covers first, then write the result.</source>
        <translation>Результат записывается вне байтов, по которым он считается, а они занимают весь документ. Сначала выделите байты, которые охватывает контрольная сумма, затем запишите результат.</translation>
    </message>
</context>
<context>
    <name>ChecksumRun</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>checksum: no algorithm given (--algo NAME)</source>
        <translation>checksum: не указан алгоритм (--algo NAME)</translation>
    </message>
    <message>
        <source>checksum: unknown algorithm &apos;%1&apos; (one of %2)</source>
        <translation>checksum: неизвестный алгоритм &apos;%1&apos; (один из: %2)</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init, --refin, --refout and --xorout go with --algo=crc</source>
        <translation>checksum: --width, --poly, --init, --refin, --refout и --xorout используются только с --algo=crc</translation>
    </message>
    <message>
        <source>checksum: --algo=crc needs --width and --poly</source>
        <translation>checksum: для --algo=crc нужны --width и --poly</translation>
    </message>
    <message>
        <source>checksum: --width, --poly, --init and --xorout take numbers (decimal or 0x hex) of up to 32 bits</source>
        <translation>checksum: --width, --poly, --init и --xorout принимают числа (десятичные или 0x hex) до 32 бит</translation>
    </message>
    <message>
        <source>checksum: %1</source>
        <translation>checksum: %1</translation>
    </message>
    <message>
        <source>checksum: --range takes START:END, not &apos;%1&apos;</source>
        <translation>checksum: --range принимает START:END, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: the range %1:%2 is not inside the image of %3 bytes</source>
        <translation>checksum: диапазон %1:%2 не лежит внутри образа из %3 байт</translation>
    </message>
    <message>
        <source>checksum: --order, --output and --in-place go with --write-at</source>
        <translation>checksum: --order, --output и --in-place используются только с --write-at</translation>
    </message>
    <message>
        <source>checksum: --write-at takes an offset, not &apos;%1&apos;</source>
        <translation>checksum: --write-at принимает смещение, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>checksum: --write-at needs --order=le or --order=be</source>
        <translation>checksum: для --write-at нужно --order=le или --order=be</translation>
    </message>
    <message>
        <source>checksum: the %1-byte result at %2 does not fit in the image of %3 bytes</source>
        <translation>checksum: %1-байтовый результат по %2 не помещается в образ из %3 байт</translation>
    </message>
    <message>
        <source>checksum: the result at %1 would lie inside the range it is computed over</source>
        <translation>checksum: результат по %1 оказался бы внутри диапазона, по которому он считается</translation>
    </message>
    <message>
        <source>checksum: --write-at needs either --output=FILE or --in-place</source>
        <translation>checksum: для --write-at нужно либо --output=FILE, либо --in-place</translation>
    </message>
    <message>
        <source>checksum: %1 (use --in-place to write over FILE)</source>
        <translation>checksum: %1 (используйте --in-place, чтобы записать поверх FILE)</translation>
    </message>
    <message>
        <source>checksum: %1: not a plain file</source>
        <translation>checksum: %1: не обычный файл</translation>
    </message>
    <message>
        <source>%1 over %2:%3: %4
</source>
        <translation>%1 по %2:%3: %4
</translation>
    </message>
    <message>
        <source>written at %1 (%2) to %3
</source>
        <translation>записано по %1 (%2) в %3
</translation>
    </message>
    <message>
        <source>checksum: &apos;-o -&apos; writes the image to standard output, where --json would write too</source>
        <translation>checksum: &apos;-o -&apos; выводит образ на стандартный вывод, куда писал бы и --json</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message>
        <source>the chip reads erased where the file has data</source>
        <translation>микросхема читается стёртой там, где в файле есть данные</translation>
    </message>
    <message>
        <source>wrong chip or adapter?</source>
        <translation>не та микросхема или адаптер?</translation>
    </message>
    <message>
        <source>The chip matches the file: all %1 bytes are the same.</source>
        <translation>Микросхема совпадает с файлом: все %1 байт одинаковы.</translation>
    </message>
    <message>
        <source>Diagnosis: %1</source>
        <translation>Диагноз: %1</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... и ещё %1.</translation>
    </message>
    <message numerus="yes">
        <source>programming stopped after %n bytes</source>
        <translation>
            <numerusform>программирование остановилось после %n байта</numerusform>
            <numerusform>программирование остановилось после %n байт</numerusform>
            <numerusform>программирование остановилось после %n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The chip and the file differ in %n of %1 bytes.</source>
        <translation>
            <numerusform>Микросхема и файл различаются в %n из %1 байт.</numerusform>
            <numerusform>Микросхема и файл различаются в %n из %1 байт.</numerusform>
            <numerusform>Микросхема и файл различаются в %n из %1 байт.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</source>
        <translation>
            <numerusform>Файл задаёт %1 из %2 ячеек микросхемы; оставшаяся %n не сравнивалась.</numerusform>
            <numerusform>Файл задаёт %1 из %2 ячеек микросхемы; оставшиеся %n не сравнивались.</numerusform>
            <numerusform>Файл задаёт %1 из %2 ячеек микросхемы; остальные %n не сравнивались.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</source>
        <translation>
            <numerusform>Файл содержит %1 байт; последний %n байт лежит за пределами микросхемы и не сравнивался.</numerusform>
            <numerusform>Файл содержит %1 байт; последние %n байта лежат за пределами микросхемы и не сравнивались.</numerusform>
            <numerusform>Файл содержит %1 байт; последние %n байт лежат за пределами микросхемы и не сравнивались.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipFiles</name>
    <message>
        <source>the --backup file</source>
        <translation>файл --backup</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>standard input cannot be read</source>
        <translation>стандартный ввод не читается</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1: это не папка</translation>
    </message>
    <message>
        <source>%1: no such folder, nor the folder it would be made in</source>
        <translation>%1: нет такой папки и папки, в которой её можно создать</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: в папку нельзя записывать</translation>
    </message>
    <message>
        <source> (standard input)</source>
        <translation> (стандартный ввод)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>стандартный поток ошибок</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: не удаётся создать папку</translation>
    </message>
    <message>
        <source>a private copy of %1 cannot be made: %2</source>
        <translation>не удаётся сделать личную копию %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 bytes are neither a raw image of the %3&apos;s %4 bytes nor a simulated chip&apos;s own file (%5 to %6 bytes)</source>
        <translation>%1: %2 байт — это ни сырой образ %4 байт микросхемы %3, ни собственный файл симулируемой микросхемы (от %5 до %6 байт)</translation>
    </message>
    <message>
        <source>%1: longer than any text image of the %2 (more than %3 bytes)</source>
        <translation>%1: длиннее любого текстового образа микросхемы %2 (больше %3 байт)</translation>
    </message>
    <message>
        <source>%1: larger than the largest image this program holds (%2 bytes)</source>
        <translation>%1: больше самого большого образа, который вмещает программа (%2 байт)</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>файл задания</translation>
    </message>
</context>
<context>
    <name>ChipJob</name>
    <message>
        <source>READ (backup before %1)</source>
        <translation>READ (резервная копия перед %1)</translation>
    </message>
    <message>
        <source>VERIFY (reading the chip back)</source>
        <translation>VERIFY (повторное чтение микросхемы)</translation>
    </message>
    <message>
        <source>VERIFY AGAINST FILE</source>
        <translation>VERIFY С ФАЙЛОМ</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a chip image (%2 bytes).</source>
        <translation>Файл &quot;%1&quot; слишком велик для образа микросхемы (%2 байт).</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>ChipLog</name>
    <message>
        <source>%1 could not be opened for appending (%2)</source>
        <translation>%1 не удалось открыть для дописывания (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 не удалось записать (%2)</translation>
    </message>
</context>
<context>
    <name>ChipOperations</name>
    <message>
        <source>ERROR. RESTART PROGRAM</source>
        <translation>ОШИБКА. ПЕРЕЗАПУСТИТЕ ПРОГРАММУ</translation>
    </message>
    <message>
        <source>PROGRAM cannot be stopped: the box is writing the chip, and a chip left half-written would hold neither the old image nor the new one.</source>
        <translation>PROGRAM нельзя остановить: программатор записывает микросхему, а недописанная микросхема не будет содержать ни старый образ, ни новый.</translation>
    </message>
    <message>
        <source>CLEAR WPO cannot be stopped: the box carries the command out by itself.</source>
        <translation>CLEAR WPO нельзя остановить: программатор выполняет команду самостоятельно.</translation>
    </message>
    <message>
        <source>BULK ERASE cannot be stopped: the box erases the EEPROM by itself.</source>
        <translation>BULK ERASE нельзя остановить: программатор стирает EEPROM самостоятельно.</translation>
    </message>
    <message>
        <source>*.bin files (*.bin)</source>
        <translation>Файлы *.bin (*.bin)</translation>
    </message>
    <message>
        <source>*.hex files (*.hex)</source>
        <translation>Файлы *.hex (*.hex)</translation>
    </message>
    <message>
        <source>

The box reported the first difference at pass %1: offset %2.</source>
        <extracomment>%1 is the pass number, %2 the offset</extracomment>
        <translation>

Программатор сообщил о первом различии на проходе %1: смещение %2.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup read of the chip failed.</source>
        <extracomment>%1 is the operation (PROGRAM, BULK ERASE)</extracomment>
        <translation>Операция %1 не запущена: не удалось прочитать резервную копию микросхемы.</translation>
    </message>
    <message>
        <source>%1 was not started: the backup could not be saved.

%2</source>
        <translation>Операция %1 не запущена: не удалось сохранить резервную копию.

%2</translation>
    </message>
    <message>
        <source>The chip could not be read back after PROGRAM.</source>
        <translation>Не удалось прочитать микросхему после PROGRAM.</translation>
    </message>
    <message>
        <source>Verify after PROGRAM: the chip holds the programmed image (%1 bytes).</source>
        <translation>Проверка после PROGRAM: микросхема содержит записанный образ (%1 байт).</translation>
    </message>
    <message>
        <source>Verify after PROGRAM found differences.

%1</source>
        <translation>Проверка после PROGRAM нашла различия.

%1</translation>
    </message>
    <message>
        <source>The chip could not be read for the comparison.</source>
        <translation>Не удалось прочитать микросхему для сравнения.</translation>
    </message>
    <message>
        <source>

Open the chip&apos;s image in the memory editor?</source>
        <translation>

Открыть образ микросхемы в редакторе памяти?</translation>
    </message>
    <message>
        <source>The chip&apos;s image could not be saved for the editor.

%1</source>
        <translation>Не удалось сохранить образ микросхемы для редактора.

%1</translation>
    </message>
    <message>
        <source>Verify against file</source>
        <translation>Проверка по файлу</translation>
    </message>
    <message>
        <source>There is no backup of the %1 in
%2</source>
        <translation>Нет резервной копии микросхемы %1 в
%2</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>Backups of the %1, newest first. The one you choose is programmed into the chip.</source>
        <translation>Резервные копии микросхемы %1, новые сверху. Выбранная будет записана в микросхему.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>all FFh (an erased chip)</source>
        <translation>все FFh (стёртая микросхема)</translation>
    </message>
    <message>
        <source>data</source>
        <translation>данные</translation>
    </message>
    <message>
        <source>

Nothing was sent to the box.</source>
        <translation>

В программатор ничего не отправлено.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The chip was programmed, but the verify after PROGRAM was stopped before it had finished, so the chip was not checked.</source>
        <translation>Микросхема записана, но проверка после PROGRAM была остановлена до завершения, поэтому микросхема не проверена.</translation>
    </message>
    <message>
        <source>data, CRC-32 %1</source>
        <translation>данные, CRC-32 %1</translation>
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
        <translation>восстановление</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Taken before</source>
        <translation>Перед операцией</translation>
    </message>
    <message>
        <source>The %1 was restored from the backup &quot;%2&quot;.</source>
        <translation>Микросхема %1 восстановлена из резервной копии &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Сделана %1</translation>
    </message>
    <message>
        <source>Taken %1 before %2</source>
        <translation>Сделана %1 (перед: %2)</translation>
    </message>
    <message>
        <source>

What the chip held before is kept as &quot;%1&quot;.</source>
        <translation>

Прежнее содержимое микросхемы сохранено как &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 was not logged: the production record&apos;s URL in the Options cannot be used (%2).</source>
        <translation>%1 не записано: URL реестра производства в Параметрах непригоден (%2).</translation>
    </message>
    <message>
        <source>The result of %1 waits in the journal until the production record can be reached (it goes there with the next operation, or with &quot;veltra-cli record sync&quot;):

%2</source>
        <translation>Результат %1 ждёт в журнале, пока реестр производства не станет доступен (он уйдёт туда со следующей операцией или по &quot;veltra-cli record sync&quot;):

%2</translation>
    </message>
    <message>
        <source>The result of %1 reached neither the production record nor the journal:

%2</source>
        <translation>Результат %1 не попал ни в реестр производства, ни в журнал:

%2</translation>
    </message>
</context>
<context>
    <name>ChipRun</name>
    <message>
        <source>no such serial port</source>
        <translation>нет такого последовательного порта</translation>
    </message>
    <message>
        <source>the port is held by another program</source>
        <translation>порт занят другой программой</translation>
    </message>
    <message>
        <source>no permission to open the port (is the user in the dialout group?)</source>
        <translation>нет прав на открытие порта (состоит ли пользователь в группе dialout?)</translation>
    </message>
    <message>
        <source>the port failed while reading (unplugged or hung up?)</source>
        <translation>сбой порта при чтении (отключён или завис?)</translation>
    </message>
    <message>
        <source>the port failed while writing (unplugged or hung up?)</source>
        <translation>сбой порта при записи (отключён или завис?)</translation>
    </message>
    <message>
        <source>the port does not take the line settings 9600,N,8,1</source>
        <translation>порт не принимает параметры линии 9600,N,8,1</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; stopping where the box allows it</source>
        <translation>veltra-cli: прервано; остановка там, где позволяет программатор</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted; the box must not be interrupted during %1, which finishes first, then veltra-cli stops</source>
        <translation>veltra-cli: прервано; программатор нельзя прерывать во время операции %1, сначала она завершится, затем veltra-cli остановится</translation>
    </message>
    <message>
        <source>%1: the wire log could not be written to its end (%2)</source>
        <translation>%1: журнал обмена не удалось записать до конца (%2)</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: предупреждение: %1
</translation>
    </message>
    <message>
        <source>interrupted by %1: %2</source>
        <translation>прервано по %1: %2</translation>
    </message>
    <message>
        <source>veltra-cli: %1: %2
</source>
        <translation>veltra-cli: %1: %2
</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the %3 holds %4</source>
        <translation>%1 — %2 байт, а микросхема %3 вмещает %4</translation>
    </message>
    <message>
        <source>; program it all the same?</source>
        <translation>; всё равно записать?</translation>
    </message>
    <message>
        <source> (--yes programs it all the same)</source>
        <translation> (--yes записывает всё равно)</translation>
    </message>
    <message>
        <source>stopped before the box was asked</source>
        <translation>остановлено до запроса к программатору</translation>
    </message>
    <message>
        <source>backup: only %1 of the %2 bytes came from the box.</source>
        <translation>backup: из программатора пришло только %1 из %2 байт.</translation>
    </message>
    <message>
        <source> The backup was not kept and the %1 did not start.</source>
        <translation> Резервная копия не сохранена, и операция %1 не запущена.</translation>
    </message>
    <message>
        <source>backup: %1; the %2 did not start</source>
        <translation>backup: %1; операция %2 не запущена</translation>
    </message>
    <message>
        <source> The file &quot;%1&quot; was not written.</source>
        <translation> Файл &quot;%1&quot; не записан.</translation>
    </message>
    <message>
        <source>read: the %1 was read, but %2</source>
        <translation>read: микросхема %1 прочитана, но %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>read %1 bytes of the %2 into %3</source>
        <translation>прочитано %1 байт из микросхемы %2 в %3</translation>
    </message>
    <message>
        <source>program: the chip&apos;s own copy of the image could not be written (%1)</source>
        <translation>program: не удалось записать собственную копию образа микросхемы (%1)</translation>
    </message>
    <message>
        <source>programmed %1 bytes of %2 into the %3</source>
        <translation>записано %1 байт из %2 в микросхему %3</translation>
    </message>
    <message>
        <source>; the verify was not run</source>
        <translation>; проверка не выполнялась</translation>
    </message>
    <message>
        <source>verify: Verify ERROR: the %1 differs from the image last programmed, first at offset %2 (0x%3)</source>
        <translation>verify: ОШИБКА проверки: микросхема %1 отличается от последнего записанного образа, первое различие по смещению %2 (0x%3)</translation>
    </message>
    <message>
        <source>Verify OK: the %1 matches the image last programmed</source>
        <translation>Проверка OK: микросхема %1 совпадает с последним записанным образом</translation>
    </message>
    <message>
        <source>; Verify OK</source>
        <translation>; проверка OK</translation>
    </message>
    <message>
        <source>verify: %1</source>
        <translation>verify: %1</translation>
    </message>
    <message>
        <source>verify: the chip could not be read back whole</source>
        <translation>verify: микросхему не удалось прочитать целиком</translation>
    </message>
    <message>
        <source>; Verify OK (read back and compared)</source>
        <translation>; проверка OK (прочитано и сравнено)</translation>
    </message>
    <message>
        <source>verify: the %1 read back differs from the image sent at %2 of %3 offsets, first at offset %4 (0x%5)</source>
        <translation>verify: прочитанная микросхема %1 отличается от отправленного образа в %2 из %3 ячеек, первое различие по смещению %4 (0x%5)</translation>
    </message>
    <message>
        <source>verify: the chip could not be read whole</source>
        <translation>verify: микросхему не удалось прочитать целиком</translation>
    </message>
    <message>
        <source> (%1 of the chip&apos;s %2 positions are not in the file and were not compared)</source>
        <translation> (%1 из %2 ячеек микросхемы нет в файле, они не сравнивались)</translation>
    </message>
    <message>
        <source>the %1 matches %2</source>
        <translation>микросхема %1 совпадает с %2</translation>
    </message>
    <message>
        <source>verify: the %1 differs from %2 at %3 of %4 offsets, first at offset %5 (0x%6)</source>
        <translation>verify: микросхема %1 отличается от %2 в %3 из %4 ячеек, первое различие по смещению %5 (0x%6)</translation>
    </message>
    <message>
        <source>the box cleared the WPO register of the %1</source>
        <translation>программатор очистил регистр WPO микросхемы %1</translation>
    </message>
    <message>
        <source>the box erased the %1</source>
        <translation>программатор стёр микросхему %1</translation>
    </message>
    <message>
        <source>the box clears the WPO register of the %1</source>
        <translation>программатор очищает регистр WPO микросхемы %1</translation>
    </message>
    <message>
        <source>the box erases the %1</source>
        <translation>программатор стирает микросхему %1</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>более %1</translation>
    </message>
    <message>
        <source>; the verify was stopped before it had finished, so the chip was not checked</source>
        <translation>; проверка была остановлена до завершения, поэтому микросхема не проверена</translation>
    </message>
</context>
<context>
    <name>ChunkCopy</name>
    <message>
        <source>The file ended before the copy was complete</source>
        <translation>Файл закончился до завершения копирования</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: неизвестная микросхема (список: &apos;%2 chips&apos;)</translation>
    </message>
    <message>
        <source>update: the simulated programmer has no boot loader; give a serial port</source>
        <translation>update: у симулятора программатора нет загрузчика; укажите последовательный порт</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2)
</source>
        <translation>%1: не удалось записать в стандартный вывод (%2)
</translation>
    </message>
    <message>
        <source>%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)
</source>
        <translation>%1: не удалось записать в стандартный вывод (%2); сама операция %3 завершилась: %4 (%5)
</translation>
    </message>
    <message>
        <source>diagnosis: %1
</source>
        <translation>диагноз: %1
</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1: %2 (см. &apos;%1 --help&apos;)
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
        <translation>Использование: veltra-cli chips [--json]
Выводит восемь микросхем, с которыми работает программатор, в порядке меню
Микросхема: имя пункта, микросхема, код семейства, объём EEPROM в байтах и
адаптер панельки. В -c можно указать любое из имён.

  --json   вывести список массивом JSON в stdout
</translation>
    </message>
    <message>
        <source>Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings&apos; [Ports]
section maps them, &apos;simulator&apos; naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
</source>
        <translation>Использование: veltra-cli ports [--json]
Выводит найденные последовательные порты (устройство, описание, серийный
номер) и устройства, на которые указывают Comm1..Comm8; их задаёт раздел
[Ports] настроек, а &apos;simulator&apos; означает симулятор программатора.

  --json   вывести оба списка одним объектом JSON в stdout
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
        <translation>Использование: veltra-cli -p PORT -c CHIP read [ОПЦИЯ]... FILE
Читает EEPROM микросхемы (256 или 512 байт) в FILE (&apos;-&apos;: стандартный вывод).
Файл записывается, только когда пришёл весь образ или когда неполный образ
принят (--keep-incomplete или &quot;да&quot; в терминале); он заменяется за один шаг,
так что неудачное чтение оставляет прежний FILE как был. Заменяется только
обычный файл или новое имя, никогда устройство, fifo или папка; новый файл
получает права 0600. Чтение 512 байт занимает около 39 секунд.

      --keep-incomplete
                       сохранить неполный образ
  -q, --quiet          не показывать ход работы
      --json           вывести результат в JSON
      --wire-log=FILE  записывать каждый байт на линии в FILE
      --format=FORMAT  формат файла: raw (по умолчанию), ihex или srec

Код возврата: 0 прочитано, 1 программатор ничего не прислал или слишком
мало, 2 FILE нельзя записать, 3 сбой порта, 4 прервано.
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
        <translation>Использование: veltra-cli -p PORT -c CHIP program [ОПЦИЯ]... FILE
Записывает FILE в EEPROM микросхемы, затем проверяет: по умолчанию
собственной проверкой программатора либо чтением микросхемы и сравнением с
отправленным образом. Программатор не подтверждает байты: программа ждёт
фиксированное время программирования (11,7 с для 256 байт, 23,4 с для 512).
Для файла другого размера, чем EEPROM микросхемы, сначала задаётся вопрос:
отправляются его первые байты, а байты за концом более короткого файла
отправляются как FFh. FILE читается целиком до того, как что-либо отправлено
(&apos;-&apos;: стандартный ввод). Резервная копия должна охватить всю микросхему,
иначе ничего не записывается.

  -y, --yes, --accept-size-mismatch
                       записать файл неверного размера без вопроса
      --verify=HOW     box (по умолчанию): проверка программатором;
                       read-back: прочитать микросхему и сравнить с
                       отправленным образом (39 с для 512 байт); none: без
                       проверки
      --no-verify      то же, что --verify=none
      --backup=DIR     сначала прочитать микросхему в
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
  -q, --quiet          не показывать ход работы
      --json           вывести результат в JSON
      --wire-log=FILE  записывать каждый байт на линии в FILE
      --format=FORMAT  формат файла: raw (по умолчанию), ihex или srec

Код возврата: 0 записано (и проверено), 1 проверка нашла различие или
чтение резервной копии неполное, 2 FILE нельзя прочитать или размер
отклонён, 3 сбой порта, 4 прервано (после программирования, без проверки).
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
        <translation>Использование: veltra-cli -p PORT -c CHIP verify [ОПЦИЯ]...
               veltra-cli -p PORT -c CHIP verify --against=FILE [ОПЦИЯ]...
Без --against программатор сравнивает микросхему с последним записанным
образом и сообщает первое различие; показанное смещение — это номер прохода,
на котором программатор о нём сообщил, минус один.
С --against микросхема читается и сравнивается с FILE: каждое различающееся
смещение выводится с байтом микросхемы и файла, а затем диагноз, если
характер различий на него указывает (стёртая микросхема, не та микросхема
или адаптер, программирование, остановившееся раньше времени).

      --against=FILE   сравнить микросхему с FILE
  -q, --quiet          не показывать ход работы
      --json           вывести результат с различиями в JSON
      --wire-log=FILE  записывать каждый байт на линии в FILE
      --format=FORMAT  формат FILE: raw (по умолчанию), ihex или srec

Код возврата: 0 микросхема совпадает, 1 отличается или программатор не
ответил, 2 FILE нельзя прочитать, 3 сбой порта, 4 прервано. Микросхемы TMS374
проверить нельзя.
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
        <translation>Использование: veltra-cli -p PORT -c CHIP clear-wpo [ОПЦИЯ]...
Программатор ставит регистр WPO (write-protect override) микросхемы в 00h.
Программатор не отвечает; команда завершается через 500 мс программатора.

  -q, --quiet          не показывать ход работы
      --json           вывести результат в JSON
      --wire-log=FILE  записывать каждый байт на линии в FILE

Код возврата: 0 отправлено, 2 ошибка вызова, 3 сбой порта, 4 прервано (после
команды). У микросхем TMS374 такой команды нет.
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
        <translation>Использование: veltra-cli -p PORT -c CHIP erase [ОПЦИЯ]...
Программатор полностью стирает EEPROM микросхемы: каждый байт становится FFh.
Программатор не отвечает; команда завершается через 500 мс программатора.

      --backup=DIR     сначала прочитать микросхему в
                       DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin; неполная резервная
                       копия означает, что стирания не будет
  -q, --quiet          не показывать ход работы
      --json           вывести результат в JSON
      --wire-log=FILE  записывать каждый байт на линии в FILE

Код возврата: 0 отправлено, 1 чтение резервной копии неполное, 2 ошибка
вызова или папки резервных копий, 3 сбой порта, 4 прервано (после стирания).
Микросхемы TMS374 стереть нельзя.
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
        <translation>Использование: veltra-cli -p PORT update [ОПЦИЯ]... FIRMWARE
Отправляет дамп прошивки FIRMWARE (текстовый файл с &quot;FlashDump[&quot; и байтами
0x) в загрузчик программатора: программатор перезапускается через DTR, должен
ответить как VELTRA Programmer в режиме загрузки и принимает образ блоками по
130 байт, каждый подтверждается эхом. Сначала переведите программатор в
сервисный режим. Блок, эхо которого остаётся неверным, отправляется снова, не
более 10 раз. Отправляются только целые блоки: байты последнего неполного
блока не отправляются, с предупреждением. INT, TERM или HUP дают закончить
блок на линии, затем обновление останавливается, и в программаторе остаётся
неполная прошивка: запустите обновление снова.

  -q, --quiet          не показывать ход работы
      --json           вывести результат в JSON

Код возврата: 0 отправлено, 1 не тот программатор, не в режиме загрузки или
эхо осталось неверным, 2 FIRMWARE нельзя прочитать или это не дамп прошивки,
3 сбой порта, 4 прервано сигналом.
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
        <translation>Использование: veltra-cli [ОПЦИЯ]... КОМАНДА [АРГУМЕНТ]
Работа с программатором EEPROM VELTRA для микроконтроллеров TMS370 из
командной строки: чтение, программирование, проверка, очистка регистра WPO,
полное стирание и обновление прошивки программатора.

Команды:
  chips                      список микросхем: имя пункта, микросхема, код
                             семейства, объём EEPROM и адаптер панельки
  ports                      список найденных последовательных портов и
                             устройств, на которые указывают Comm1..Comm8
  read FILE                  прочитать EEPROM микросхемы в FILE
  program FILE               записать FILE в микросхему, затем проверить
                             программатором
  verify                     программатор сравнивает микросхему с последним
                             записанным образом
  verify --against FILE      прочитать микросхему и сравнить её с FILE
  clear-wpo                  программатор ставит регистр WPO микросхемы в 00h
  erase                      программатор стирает всю EEPROM в FFh
  update FIRMWARE            отправить дамп прошивки в загрузчик программатора
  run JOB                    выполнить команду, описанную в файле задания
  checksum FILE              сумма или CRC по FILE или его диапазону, по
                             запросу записанная в его копию
  help [COMMAND]             показать этот текст или страницу команды COMMAND

Опции:
  -p, --port=PORT            последовательный порт программатора: путь
                             устройства, например /dev/ttyUSB0 или
                             /dev/serial/by-id/..., COM3 в Windows,
                             Comm1..Comm8 по настройкам, или &apos;simulator&apos; для
                             симулятора программатора
  -c, --chip=CHIP            микросхема в адаптере: её пункт меню Микросхема
                             (TMS370CX56A) или собственное имя (TMS370C756A),
                             в любом регистре; список: &apos;veltra-cli chips&apos;
  -q, --quiet                не показывать ход работы
  -y, --yes, --accept-size-mismatch
                             записать файл другого размера, чем EEPROM
                             микросхемы, без вопроса
      --keep-incomplete      read: сохранить неполный образ (но не резервную
                             копию)
      --json                 вывести результат одним объектом JSON в stdout
      --wire-log=FILE        записывать в FILE каждый отправленный и
                             принятый байт со временем в миллисекундах,
                             строками JSON
      --backup=DIR           перед program или erase прочитать микросхему в
                             DIR/&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;.bin
      --no-verify            записать без последующей проверки программатором
      --against=FILE         verify: сравнить микросхему с FILE
      --format=FORMAT        формат файла образа: raw (по умолчанию, при любом
                             расширении файла), ihex (Intel HEX) или srec
                             (Motorola S-record)
      --sim-chip=FILE        с -p simulator: хранить микросхему симулятора в
                             FILE (сырой образ её размера остаётся сырым)
      --sim-instant          с -p simulator: пропускать ожидания протокола,
                             для демонстраций и тестов
      --ports=PORT,PORT...   несколько программаторов сразу (как повторное
                             -p); &apos;simulator:1&apos;... — нумерованные симуляторы
      --log=FILE             дописывать строку на каждую микросхему (строки
                             JSON или CSV для имени, оканчивающегося на .csv)
      --loop                 цикл за циклом, с ожиданием Enter между ними
      --overwrite            разрешить производственному прогону заменять
                             существующие файлы
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program: серийный номер в каждой микросхеме (см.
                             &apos;veltra-cli help run&apos;)
  -h, --help                 показать эту справку или справку по COMMAND
      --version              показать версию и выйти

Без этих флагов вопросы задаются в терминале; без терминала ответ — &quot;нет&quot;.
Ход работы выводится в стандартный поток ошибок: полоса в терминале, иначе
одна строка на каждые 10 %. FILE &apos;-&apos; означает стандартный вывод для read и
стандартный ввод для program и verify --against. Каждый записываемый файл
сверяется с каждым читаемым до того, как что-либо отправлено. INT, TERM и HUP
останавливают read или verify на следующем проходе; начатые program,
clear-wpo или erase сначала завершаются.

Код возврата:
  0  успех
  1  программатор или микросхема ответили отказом: несовпадение при проверке,
     неполное чтение, программатор молчит, серия неверных эхо, отказ
  2  ошибка вызова или файла: неизвестная микросхема, нечитаемый файл,
     неверная опция; в программатор ничего не отправлено
  3  сбой последовательного порта: порта нет, занят, нет прав, пропал во
     время работы
  4  прервано по INT, TERM или HUP (после шага, на котором был программатор)

Примеры:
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
        <translation>Использование: veltra-cli run [ОПЦИЯ]... JOB
Несколько программаторов, серийные номера и журнал по каждой микросхеме. Те
же опции работают и с самими командами микросхем; run берёт их из объекта
JSON в JOB, а опции командной строки заменяют опции файла.

Несколько портов (повторное -p или --ports=A,B): read, program, verify,
clear-wpo и erase выполняются на всех портах сразу, каждый со своим
программатором; сбой одного никогда не останавливает остальные. FILE для read,
--wire-log и --sim-chip должны содержать {port}, вместо которого подставляется
имя порта (без &quot;/dev/&quot;, &quot;/&quot; и &quot;:&quot; как &quot;-&quot;). Работу завершает таблица (порт,
микросхема, результат, секунды, CRC-32); код возврата — код худшего порта;
--json даёт один объект с записью на каждый порт. Каждый файл, который пишет
цикл, сверяется с каждым другим файлом прогона до начала цикла. FILE &apos;-&apos;
читается один раз и идёт на каждый порт. Имя резервной копии содержит её порт:
&lt;chip&gt;-&lt;yyyymmdd-hhmmss&gt;-on-&lt;port&gt;.bin.

      --loop           после каждого цикла: &quot;Вставьте следующие микросхемы и
                       нажмите Enter; q и Enter — стоп&quot;; следующий цикл
                       начинает только пустая строка, q, quit или exit
                       завершают прогон, на всё остальное вопрос задаётся
                       снова; Ctrl-C в этот момент завершает работу таблицей
                       всех циклов; FILE для read и --wire-log должны содержать
                       {round}; FILE &apos;-&apos; не работает с --loop
      --overwrite      заменять существующие файлы; без неё прогон не заменяет
                       ни одного (его журнал и состояние номеров дописываются и
                       сохраняются)
      --log=FILE       дописывать строку на микросхему и порт: время, порт,
                       микросхема, операция, серийный номер, crc32, sum16
                       (checksum --algo=sum16), результат, секунды, резервная
                       копия (строки JSON; CSV для имени на .csv)
      --serial-at=OFFSET      program: куда записывается номер (0x для hex)
      --serial-width=N        от 1 до 8 байт (по умолчанию 4)
      --serial-encoding=ENC   be (по умолчанию), le, bcd-be, bcd-le,
                              ascii-dec, ascii-hex
      --serial-state=FILE     следующий номер; заменяется после каждой
                              микросхемы
      --serial-start=N        создаёт новый файл состояния, начиная с N
      --serial-step=K         шаг между номерами (по умолчанию 1)

Номер расходуется только микросхемой, записанной и проверенной (по умолчанию
чтением); микросхема, отказавшая до того, как ушли её данные, или не прошедшая
проверку, отдаёт свой номер следующей. Микросхема, которая приняла данные, но
так и не была оценена (остановка, порт, отказавший во время проверки),
сохраняет свой номер, как и та, что была в работе, когда прогон оборвался
незавершённым: такой номер больше никогда не выдаётся, и об этом говорит строка
журнала. Файлом состояния пользуется одновременно только один прогон: пока он
работает, он держит FILE.lock, а второй прогон отклоняется с указанием
процесса, который его держит. Файл состояния с повторяющимся номером, с
номером, равным следующему или большим, или со следующим, который превысил бы
2^64 - 1, отклоняется. Новый файл состояния создаётся только тогда, когда
первая микросхема получает свой номер.

Ключи JOB: operation, chip, ports, image, against, format, verify, backup, log,
wire_log, loop, yes, sim_chip, sim_instant, а также serial с at, width,
encoding, state, start, step. Любой другой ключ — ошибка. Числа от 2^53 и
больше задаются текстом (&quot;9007199254740993&quot;). Ни один файл, который пишет
прогон, не может быть файлом JOB.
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
        <translation>Использование: veltra-cli checksum FILE --algo=NAME [ОПЦИЯ]...
Считает контрольную сумму по FILE или его диапазону, без программатора. С
--write-at результат также записывается в образ по смещению OFFSET, а образ
уходит в --output=FILE или с --in-place обратно в FILE (весь файл заменяется
только после того, как новый готов полностью).

  --algo=NAME      sum8, sum16 (байты, сложенные в 16 битах), sum16le, sum16be
                   (16-битные слова в этом порядке), twos8 (дополнение до двух
                   8-битной суммы), xor8, crc-8/smbus, crc-8/maxim-dow,
                   crc-16/ccitt-false, crc-16/arc, crc-16/modbus,
                   crc-16/xmodem, crc-16/kermit, crc-32/iso-hdlc (также crc32),
                   crc-32/bzip2, crc-32/iscsi или crc с параметрами:
    --width=BITS   от 1 до 32
    --poly=VALUE   полином без старшего бита (0x1021)
    --init=VALUE   начальное значение (по умолчанию 0)
    --refin        биты каждого байта берутся начиная с младшего
    --refout       биты результата переворачиваются перед конечным XOR
    --xorout=VALUE XOR с результатом (по умолчанию 0)
  --range=START:END  байты от START до END, не включая END (десятичные или
                   hex как 0x1F0 или 1F0h); любую границу можно опустить; по
                   умолчанию весь образ
  --write-at=OFFSET  записать результат по OFFSET (вне диапазона)
  --order=le|be    порядок байтов результата по OFFSET (нужен с --write-at; в
                   любом регистре)
  -o, --output=FILE  куда уходит образ с результатом; &apos;-&apos; — стандартный вывод
                   (отчёт тогда идёт в стандартный поток ошибок)
  --in-place       записать образ с результатом обратно в FILE
  --format=FORMAT  формат файла: raw (по умолчанию), ihex или srec; записанный
                   образ его сохраняет
  --json           вывести результат одним объектом JSON в stdout

Код возврата: 0 посчитано (и записано), 2 ошибка вызова или файла; в этом
случае ничего не записывается.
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
        <translation>Использование: veltra-cli report --record=URL [--job=NAME] [--since=TIME]
                                 [--format=F]
               veltra-cli record list|repair|sync --record=URL [--station=NAME]
Производственный реестр, общий для станций линии: каждый выданный серийный
номер и что с ним стало, а также результат каждой микросхемы.

  --record=URL     sqlite:PATH или
                   postgresql://[user[:password]@]host[:port]/db (также
                   postgres://); пароль можно взять и из PGPASSWORD или
                   ~/.pgpass, он никогда не выводится
  --station=NAME   имя этой станции в реестре (по умолчанию имя хоста)
  --job=NAME       только одно задание
  --since=TIME     report: микросхемы начиная с TIME (2026-03-01T06:00:00Z)
  --format=F       report: table (по умолчанию), csv или json

report             по заданиям, станциям и портам: микросхемы, прошли, не
                   прошли, выход годных, микросхем в час, первый и последний
                   использованный номер, аннулированные номера и причина,
                   ещё зарезервированные номера (микросхема в работе или её
                   результат ждёт в журнале той станции)
record list        задания в реестре
record repair      аннулирует номера, которые станция оставила
                   зарезервированными при остановке (отказ, пока она
                   работает на этом компьютере)
record sync        записывает результаты, ждущие в журнале этого компьютера

Производственный прогон принимает --record URL вместо --serial-state и --log
(там --station и --job задают имена станции и задания; по умолчанию задание
называется по файлу задания или файлу образа). Задание, у которого
микросхема, образ или серийные номера отличаются от записанных в реестре под
его именем, отклоняется до того, как что-либо отправлено.

Код возврата: 0 выполнено, 2 ошибка вызова или реестр недоступен.
</translation>
    </message>
    <message>
        <source>
Production line: --record=URL (sqlite:PATH or postgresql://...) takes the
place of --serial-state and --log; &apos;veltra-cli help report&apos; tells the record,
report and record list|repair|sync.
</source>
        <translation>
Производственная линия: --record=URL (sqlite:PATH или postgresql://...)
заменяет --serial-state и --log; &apos;veltra-cli help report&apos; описывает реестр,
report и record list|repair|sync.
</translation>
    </message>
</context>
<context>
    <name>DeviceCatalogue</name>
    <message>
        <source>Select Device before start operation</source>
        <translation>Перед началом операции выберите микросхему</translation>
    </message>
    <message>
        <source>Command not support TMS374C003; TMS374C013</source>
        <translation>Команда не поддерживает TMS374C003; TMS374C013</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>DifferencesPanel</name>
    <message>
        <source>(ended)</source>
        <translation>(конец)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Здесь</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой файл</translation>
    </message>
    <message>
        <source>No file is compared with (Search &gt; Compare with file...).</source>
        <translation>Файл для сравнения не выбран (Поиск &gt; Сравнить с файлом...).</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Различий нет.</translation>
    </message>
    <message>
        <source>The first %1 runs; F6 goes on to the ones after them.</source>
        <translation>Показаны первые участки (%1); F6 переходит к следующим.</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) of differing bytes.</source>
        <translation>
            <numerusform>%n участок различающихся байтов.</numerusform>
            <numerusform>%n участка различающихся байтов.</numerusform>
            <numerusform>%n участков различающихся байтов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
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
        <translation>Инспектор данных</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Bookmark selection...</source>
        <translation>&amp;Закладка на выделение...</translation>
    </message>
    <message>
        <source>&amp;Apply bookmarks from...</source>
        <translation>&amp;Применить закладки из...</translation>
    </message>
    <message>
        <source>&amp;Checksum...</source>
        <translation>&amp;Контрольная сумма...</translation>
    </message>
    <message>
        <source>Go to bookmark %1</source>
        <translation>Перейти к закладке %1</translation>
    </message>
</context>
<context>
    <name>FileClash</name>
    <message>
        <source>%1 and %2 are the same file</source>
        <translation>%1 и %2 — один и тот же файл</translation>
    </message>
    <message>
        <source>; nothing was sent to the box</source>
        <translation>; в программатор ничего не отправлено</translation>
    </message>
</context>
<context>
    <name>FillController</name>
    <message>
        <source>&quot;%1&quot; is not one byte in hex (00 to FF).</source>
        <translation>&quot;%1&quot; — не один байт в hex (от 00 до FF).</translation>
    </message>
    <message>
        <source>Fill %1 with the byte (hex):</source>
        <translation>Заполнить %1 байтом (hex):</translation>
    </message>
    <message>
        <source>Paste over %1?</source>
        <translation>Вставить поверх %1?</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>The box is writing the chip and must not be interrupted; this window closes by itself.</source>
        <translation>Программатор записывает микросхему, прерывать его нельзя; это окно закроется само.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Выполняется...</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a hex digit</source>
        <translation>%1 — не шестнадцатеричная цифра</translation>
    </message>
    <message>
        <source>odd number of hex digits (%1)</source>
        <translation>нечётное число шестнадцатеричных цифр (%1)</translation>
    </message>
    <message>
        <source>character 0x</source>
        <translation>символ 0x</translation>
    </message>
    <message>
        <source>, programmed as FFh</source>
        <translation>, записывается как FFh</translation>
    </message>
    <message>
        <source>position %1 not in the file</source>
        <translation>ячейки %1 нет в файле</translation>
    </message>
    <message>
        <source>positions %1..%2 not in the file</source>
        <translation>ячеек %1..%2 нет в файле</translation>
    </message>
    <message>
        <source>address %1 is beyond the chip&apos;s %2 bytes</source>
        <translation>адрес %1 лежит за пределами %2 байт микросхемы</translation>
    </message>
    <message>
        <source>address %1 is beyond the largest image this program holds (%2 bytes)</source>
        <translation>адрес %1 лежит за пределами самого большого образа, который вмещает программа (%2 байт)</translation>
    </message>
    <message>
        <source>position %1 is given %2 here but %3 earlier in the file</source>
        <translation>ячейке %1 здесь задано %2, а раньше в файле %3</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>the file is larger than the largest image this program holds (%1 bytes)</source>
        <translation>файл больше самого большого образа, который вмещает программа (%1 байт)</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>a data record</source>
        <translation>запись данных</translation>
    </message>
    <message>
        <source>an end record</source>
        <translation>запись конца файла</translation>
    </message>
    <message>
        <source>an extended segment address record</source>
        <translation>запись расширенного адреса сегмента</translation>
    </message>
    <message>
        <source>a start segment address record</source>
        <translation>запись начального адреса сегмента</translation>
    </message>
    <message>
        <source>an extended linear address record</source>
        <translation>запись расширенного линейного адреса</translation>
    </message>
    <message>
        <source>a start linear address record</source>
        <translation>запись начального линейного адреса</translation>
    </message>
    <message>
        <source>a record starts with &apos;:&apos;, not %1</source>
        <translation>запись начинается с &apos;:&apos;, а не с %1</translation>
    </message>
    <message>
        <source>record after the end record of line %1</source>
        <translation>запись после записи конца файла в строке %1</translation>
    </message>
    <message>
        <source>the line is too short for a record (%1 hex digits)</source>
        <translation>строка слишком коротка для записи (%1 hex-цифр)</translation>
    </message>
    <message>
        <source>byte count %1 needs %2 hex digits, the line has %3</source>
        <translation>счётчику байт %1 нужно %2 hex-цифр, в строке %3</translation>
    </message>
    <message>
        <source>the line ends early: </source>
        <translation>строка обрывается: </translation>
    </message>
    <message>
        <source>characters after the checksum: </source>
        <translation>символы после контрольной суммы: </translation>
    </message>
    <message>
        <source>bad checksum %1, the record&apos;s bytes give %2</source>
        <translation>неверная контрольная сумма %1, байты записи дают %2</translation>
    </message>
    <message>
        <source>unknown record type %1</source>
        <translation>неизвестный тип записи %1</translation>
    </message>
    <message>
        <source>%1 carries %2 bytes, not %3</source>
        <translation>%1 содержит %2 байт, а не %3</translation>
    </message>
    <message>
        <source>the file holds no Intel HEX records</source>
        <translation>в файле нет записей Intel HEX</translation>
    </message>
    <message>
        <source>the file has no end record (:00000001FF); it may be cut short</source>
        <translation>в файле нет записи конца (:00000001FF); возможно, он обрезан</translation>
    </message>
    <message>
        <source>unknown record type S%1</source>
        <translation>неизвестный тип записи S%1</translation>
    </message>
    <message>
        <source>unknown record type: &apos;S&apos; followed by %1</source>
        <translation>неизвестный тип записи: &apos;S&apos;, а за ней %1</translation>
    </message>
    <message>
        <source>a record starts with &apos;S&apos;, not %1</source>
        <translation>запись начинается с &apos;S&apos;, а не с %1</translation>
    </message>
    <message>
        <source>the line ends after the &apos;S&apos;</source>
        <translation>строка заканчивается после &apos;S&apos;</translation>
    </message>
    <message>
        <source>an S%1 record needs a byte count of at least %2</source>
        <translation>записи S%1 нужен счётчик байт не меньше %2</translation>
    </message>
    <message>
        <source>the count record says %1 data records, the file has %2 before it</source>
        <translation>запись-счётчик указывает %1 записей данных, а перед ней в файле %2</translation>
    </message>
    <message>
        <source>an S%1 record carries no data</source>
        <translation>запись S%1 не содержит данных</translation>
    </message>
    <message>
        <source>the file holds no S-records</source>
        <translation>в файле нет записей S-record</translation>
    </message>
    <message>
        <source>the file has no end record (S7, S8 or S9); it may be cut short</source>
        <translation>в файле нет записи конца (S7, S8 или S9); возможно, он обрезан</translation>
    </message>
    <message numerus="yes">
        <source>%n more ranges (%1 positions) not in the file</source>
        <translation>
            <numerusform>ещё %n диапазона (%1 ячеек) нет в файле</numerusform>
            <numerusform>ещё %n диапазонов (%1 ячеек) нет в файле</numerusform>
            <numerusform>ещё %n диапазонов (%1 ячеек) нет в файле</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: это папка</translation>
    </message>
    <message>
        <source>%1: is not a regular file (a device, fifo or socket) and is never replaced; give a file name, or - for standard output</source>
        <translation>%1: не обычный файл (устройство, fifo или сокет) и никогда не заменяется; укажите имя файла или - для стандартного вывода</translation>
    </message>
    <message>
        <source>%1: the file is read-only</source>
        <translation>%1: файл только для чтения</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: нет такой папки</translation>
    </message>
    <message>
        <source>%1: the folder is not writable</source>
        <translation>%1: в папку нельзя записывать</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1: not opened</source>
        <translation>%1: не открыт</translation>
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
        <translation>текстом</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>именем файла</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>числом</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: не удалось прочитать (%2)</translation>
    </message>
    <message>
        <source>%1: no JSON at byte %2 (%3)</source>
        <translation>%1: нет JSON в байте %2 (%3)</translation>
    </message>
    <message>
        <source>%1: a job is one JSON object</source>
        <translation>%1: задание — это один объект JSON</translation>
    </message>
    <message>
        <source>%1: &quot;serial&quot; must be an object</source>
        <translation>%1: &quot;serial&quot; должен быть объектом</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;serial.%2&quot;</source>
        <translation>%1: неизвестный ключ &quot;serial.%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;serial.%2&quot; must be %3</source>
        <translation>%1: &quot;serial.%2&quot; должен быть %3</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: неизвестный ключ &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;ports&quot; must be a port or a list of ports</source>
        <translation>%1: &quot;ports&quot; должен быть портом или списком портов</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must be %3</source>
        <translation>%1: &quot;%2&quot; должен быть %3</translation>
    </message>
    <message>
        <source>%1: no &quot;operation&quot; given</source>
        <translation>%1: не указан &quot;operation&quot;</translation>
    </message>
    <message>
        <source>%1: longer than a job file can be (%2 KiB)</source>
        <translation>%1: длиннее, чем может быть файл задания (%2 КиБ)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>VELTRA Memory Editor</source>
        <extracomment>Memory editor, record 1 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Редактор памяти VELTRA</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>Memory editor, record 20 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <extracomment>Memory editor, record 21 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Режим правки</translation>
    </message>
    <message>
        <source>Selected Byte</source>
        <extracomment>Memory editor, record 22 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Выбранный байт</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Memory editor, record 23 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Bytes per Page</source>
        <extracomment>Memory editor, record 24 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Байт на странице</translation>
    </message>
    <message>
        <source>File Size</source>
        <extracomment>Memory editor, record 25 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Memory editor, record 32 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>Memory editor, record 33 of the language file: at most 100 characters of the language&apos;s Windows code page. Between two numbers: page 3 of 12.</extracomment>
        <translation>из</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Memory editor, record 34 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Memory editor, record 35 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>This file cannot be opened:</source>
        <extracomment>Memory editor, record 65 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Не удаётся открыть файл:</translation>
    </message>
    <message>
        <source>This file is empty and cannot be edited:</source>
        <extracomment>Memory editor, record 126 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name follows on the next line.</extracomment>
        <translation>Файл пуст, его нельзя редактировать:</translation>
    </message>
    <message>
        <source>was modified. Save changes?</source>
        <extracomment>Memory editor, record 127 of the language file: at most 100 characters of the language&apos;s Windows code page. Follows a file name: &quot;C:\chip.bin&quot; was modified. Save changes?</extracomment>
        <translation>изменён. Сохранить изменения?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <extracomment>Memory editor, record 128 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Сохранение...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <extracomment>Memory editor, record 129 of the language file: at most 100 characters of the language&apos;s Windows code page.</extracomment>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>The changes were not saved to</source>
        <extracomment>Memory editor, record 130 of the language file: at most 100 characters of the language&apos;s Windows code page. A file name and the reason follow.</extracomment>
        <translation>Изменения не сохранены в</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>Serial ports found:
</source>
        <translation>Найденные последовательные порты:
</translation>
    </message>
    <message>
        <source>  (none)
</source>
        <translation>  (нет)
</translation>
    </message>
    <message>
        <source>Port entries:
</source>
        <translation>Назначения портов:
</translation>
    </message>
</context>
<context>
    <name>OffsetText</name>
    <message>
        <source>%1 byte(s)</source>
        <translation>байт: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>offset %1 (%2)</source>
        <translation>смещение %1 (%2)</translation>
    </message>
    <message>
        <source>offsets %1 to %2 (%3)</source>
        <translation>смещения от %1 до %2 (%3)</translation>
    </message>
</context>
<context>
    <name>OperationEngine</name>
    <message>
        <source>Cannot open the file &quot;%1&quot;:
%2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>Не удаётся записать файл &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>файл только для чтения.</translation>
    </message>
    <message>
        <source>Warning: uploading buffer size &lt;&gt; %1 bytes!</source>
        <translation>Внимание: размер буфера для отправки &lt;&gt; %1 байт!</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Проверка OK</translation>
    </message>
    <message>
        <source>Verify ERROR</source>
        <translation>ОШИБКА проверки</translation>
    </message>
    <message>
        <source>The box did not answer the verify, so the chip was not checked.
Check the cable, the adapter and the power supply of the box.</source>
        <translation>Программатор не ответил на проверку, поэтому микросхема не проверена.
Проверьте кабель, адаптер и питание программатора.</translation>
    </message>
    <message>
        <source>The box did not answer: none of the %1 bytes came.</source>
        <translation>Программатор не ответил: не пришёл ни один из %1 байт.</translation>
    </message>
    <message>
        <source>
The file &quot;%1&quot; was not written.</source>
        <translation>
Файл &quot;%1&quot; не записан.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 bytes came from the box; the rest of the image is not the chip&apos;s.</source>
        <translation>Из программатора пришло только %1 из %2 байт; остальная часть образа не из микросхемы.</translation>
    </message>
    <message>
        <source>

Save this incomplete image to &quot;%1&quot; all the same?</source>
        <translation>

Всё равно сохранить этот неполный образ в &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>

Keep this incomplete image all the same?</source>
        <translation>

Всё равно оставить этот неполный образ?</translation>
    </message>
    <message>
        <source>READ was stopped before the box had finished.</source>
        <translation>READ остановлен до того, как программатор закончил.</translation>
    </message>
    <message>
        <source> No file was changed.</source>
        <translation> Ни один файл не изменён.</translation>
    </message>
    <message>
        <source>VERIFY was stopped before the box had finished, so the chip was not checked.</source>
        <translation>VERIFY остановлен до того, как программатор закончил, поэтому микросхема не проверена.</translation>
    </message>
    <message>
        <source>%1 was stopped before the box began; it dropped the command.</source>
        <translation>Операция %1 остановлена до того, как программатор начал; он отбросил команду.</translation>
    </message>
    <message>
        <source>, so the chip was not checked.</source>
        <translation>, поэтому микросхема не проверена.</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>микросхема</translation>
    </message>
    <message>
        <source>the box sent %1 bytes more than the %2 holds</source>
        <translation>программатор прислал на %1 байт больше, чем вмещает %2</translation>
    </message>
    <message>
        <source>%1 was cancelled; the box dropped the command.</source>
        <translation>Операция %1 отменена; программатор отбросил команду.</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Внутренняя ошибка: %1</translation>
    </message>
    <message>
        <source>Serial error %1</source>
        <translation>Ошибка порта %1</translation>
    </message>
    <message>
        <source>the port</source>
        <translation>этом порту</translation>
    </message>
    <message>
        <source>no box answers on %1 (DSR is off): is it connected and powered?</source>
        <translation>на %1 не отвечает ни один программатор (DSR выключен): он подключён и включён?</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>П&amp;араметры</translation>
    </message>
    <message>
        <source>Read a &amp;backup before PROGRAM and BULK ERASE</source>
        <translation>&amp;Чтение резервной копии перед PROGRAM и BULK ERASE</translation>
    </message>
    <message>
        <source>&amp;Verify after PROGRAM</source>
        <translation>&amp;Проверка после PROGRAM</translation>
    </message>
    <message>
        <source>Verify after PROGRAM by the box&apos;s own VERIFY</source>
        <translation>Проверка после PROGRAM собственной командой VERIFY программатора</translation>
    </message>
    <message>
        <source>Keep a log of the serial traffic</source>
        <translation>Вести журнал обмена по последовательному порту</translation>
    </message>
    <message>
        <source>Verify against file...</source>
        <translation>Проверка по файлу...</translation>
    </message>
    <message>
        <source>Restore last backup...</source>
        <translation>Восстановить последнюю резервную копию...</translation>
    </message>
    <message>
        <source>Open &amp;backups folder</source>
        <translation>Открыть папку &amp;резервных копий</translation>
    </message>
    <message>
        <source>Open &amp;logs folder</source>
        <translation>Открыть папку &amp;журналов</translation>
    </message>
    <message>
        <source>The folder cannot be made:

%1</source>
        <translation>Не удаётся создать папку:

%1</translation>
    </message>
    <message>
        <source>No file manager could show the folder. It is here:

%1

Copy copies this path.</source>
        <translation>Ни один файловый менеджер не смог показать папку. Она находится здесь:

%1

Кнопка «Копировать» копирует этот путь.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>The language could not be stored in the settings.</source>
        <translation>Не удалось сохранить язык в настройках.</translation>
    </message>
    <message>
        <source>The program speaks the chosen language from its next start.</source>
        <translation>Программа будет использовать выбранный язык со следующего запуска.</translation>
    </message>
    <message>
        <source>Production &amp;record...</source>
        <translation>Р&amp;еестр производства...</translation>
    </message>
    <message>
        <source>The production record&apos;s settings could not be stored.</source>
        <translation>Не удалось сохранить настройки реестра производства.</translation>
    </message>
</context>
<context>
    <name>PortAssignments</name>
    <message>
        <source>serial number %1</source>
        <translation>серийный номер %1</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>последовательный порт</translation>
    </message>
    <message>
        <source>The built-in simulated programmer</source>
        <translation>Встроенный симулятор программатора</translation>
    </message>
    <message>
        <source>%1: not found on this machine now</source>
        <translation>%1: сейчас не найден на этом компьютере</translation>
    </message>
</context>
<context>
    <name>PortResolver</name>
    <message>
        <source>%1 is mapped to no device in the settings</source>
        <translation>%1 в настройках не назначен ни одному устройству</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99</source>
        <translation>%1: симуляторы программатора нумеруются от simulator:1 до simulator:99</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>Port settings...</source>
        <translation>Настройки портов...</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Постоянное имя</translation>
    </message>
    <message>
        <source>Port settings</source>
        <translation>Настройки портов</translation>
    </message>
    <message>
        <source>&amp;Search again</source>
        <translation>&amp;Искать снова</translation>
    </message>
    <message>
        <source>Serial ports on this machine</source>
        <translation>Последовательные порты на этом компьютере</translation>
    </message>
    <message>
        <source>Port entries: a port above, a path, or &quot;simulator&quot;</source>
        <translation>Назначения портов: порт из списка выше, путь или &quot;simulator&quot;</translation>
    </message>
    <message>
        <source>Comm&amp;%1</source>
        <translation>Comm&amp;%1</translation>
    </message>
    <message>
        <source>No serial port found</source>
        <translation>Последовательные порты не найдены</translation>
    </message>
    <message>
        <source>the default device</source>
        <translation>устройство по умолчанию</translation>
    </message>
</context>
<context>
    <name>ProductionJob</name>
    <message>
        <source>the chip&apos;s image could not be written to %1 (%2); nothing was sent to the box</source>
        <translation>не удалось записать образ микросхемы в %1 (%2); в программатор ничего не отправлено</translation>
    </message>
</context>
<context>
    <name>ProductionRound</name>
    <message>
        <source>nothing was written to the chip</source>
        <translation>в микросхему ничего не записано</translation>
    </message>
    <message>
        <source>the chip differs from the image after programming</source>
        <translation>микросхема после программирования отличается от образа</translation>
    </message>
    <message>
        <source>programmed, but not checked</source>
        <translation>запрограммирована, но не проверена</translation>
    </message>
    <message>
        <source>the chip did not pass</source>
        <translation>микросхема не прошла проверку</translation>
    </message>
    <message>
        <source>no chip chosen</source>
        <translation>микросхема не выбрана</translation>
    </message>
    <message>
        <source>a round is running</source>
        <translation>идёт цикл</translation>
    </message>
    <message>
        <source>a chip of the last round could not be logged: no further chip gets a serial number until the log is put right</source>
        <translation>микросхему последнего цикла не удалось записать в журнал: следующие микросхемы не получат серийный номер, пока журнал не будет исправлен</translation>
    </message>
    <message>
        <source>%1; nothing was sent to any box</source>
        <translation>%1; ни в один программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>Stopped before any box began; nothing was sent to any box.</source>
        <translation>Остановлено до начала работы программаторов; ни в один программатор ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>ProductionRun</name>
    <message>
        <source>round %1: %2: %3
</source>
        <translation>цикл %1: %2: %3
</translation>
    </message>
    <message>
        <source>%1: unknown chip (&apos;%2 chips&apos; lists them)</source>
        <translation>%1: неизвестная микросхема (список: &apos;%2 chips&apos;)</translation>
    </message>
    <message>
        <source>%1 leads to a box another port of the command already drives; nothing was sent to the box</source>
        <translation>%1 ведёт к программатору, которым уже управляет другой порт этой команды; в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>%1 is written twice by the command (%2); nothing was sent to the box</source>
        <translation>%1 записывается командой дважды (%2); в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>FILE of %1</source>
        <translation>FILE для %1</translation>
    </message>
    <message>
        <source>the wire log of %1</source>
        <translation>журнал обмена для %1</translation>
    </message>
    <message>
        <source>the simulated chip of %1</source>
        <translation>микросхема симулятора для %1</translation>
    </message>
    <message>
        <source>veltra-cli: interrupted between rounds; the run ends</source>
        <translation>veltra-cli: прервано между циклами; работа завершается</translation>
    </message>
    <message>
        <source>Round %1 done. Put the next chips in and press Enter; q and Enter to stop
</source>
        <translation>Цикл %1 завершён. Вставьте следующие микросхемы и нажмите Enter; q и Enter — стоп
</translation>
    </message>
    <message>
        <source>veltra-cli: warning: %1
</source>
        <translation>veltra-cli: предупреждение: %1
</translation>
    </message>
    <message>
        <source>%1 (%2) exists, and a production run replaces no file without --overwrite; nothing was sent to the box</source>
        <translation>%1 (%2) существует, а производственный прогон без --overwrite не заменяет файлы; в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>резервная копия %1</translation>
    </message>
    <message>
        <source>Press Enter alone for the next round, or q and Enter to stop
</source>
        <translation>Только Enter — следующий цикл; q и Enter — стоп
</translation>
    </message>
    <message>
        <source>the lock of --serial-state</source>
        <translation>файл блокировки --serial-state</translation>
    </message>
    <message>
        <source>the job file</source>
        <translation>файл задания</translation>
    </message>
    <message>
        <source>--log: %1</source>
        <translation>--log: %1</translation>
    </message>
    <message>
        <source>program: %1 of the %2</source>
        <translation>program: %1 (микросхема %2)</translation>
    </message>
    <message>
        <source>--serial-state: %1</source>
        <translation>--serial-state: %1</translation>
    </message>
    <message>
        <source>serial number %1 skipped: a run ended while its chip was under way</source>
        <translation>серийный номер %1 пропущен: прогон оборвался, когда его микросхема была в работе</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); serial number %3 stays noted in use</source>
        <translation>--log: не удалось записать %1 (%2); серийный номер %3 остаётся отмеченным как использованный</translation>
    </message>
    <message>
        <source>--serial-state: %1 could not be written (%2)</source>
        <translation>--serial-state: не удалось записать %1 (%2)</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3 (largest %4)</source>
        <translation>program: серийный номер %1 не помещается в %2 байт в кодировке %3 (максимум %4)</translation>
    </message>
    <message>
        <source>--log: %1 could not be written (%2); nothing was sent to the box</source>
        <translation>--log: не удалось записать %1 (%2); в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>stopped before the chip began; nothing was sent to the box</source>
        <translation>остановлено до начала работы с микросхемой; в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); no serial number was given and nothing was sent to the box</source>
        <translation>%1: не удалось записать журнал (%2); серийный номер не выдан, в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>%1: no serial number could be taken (%2); nothing was sent to the box</source>
        <translation>%1: не удалось получить серийный номер (%2); в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>program: serial number %1 does not fit %2 bytes of %3; nothing was sent to the box</source>
        <translation>program: серийный номер %1 не помещается в %2 байт в кодировке %3; в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>serial number %1 skipped: the chip on %2 took the data but no verify judged it (%3)</source>
        <translation>серийный номер %1 пропущен: микросхема на %2 приняла данные, но проверка её не оценила (%3)</translation>
    </message>
    <message>
        <source>%1: the serial-number state could not be written (%2)</source>
        <translation>%1: не удалось записать состояние серийных номеров (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2)</source>
        <translation>%1: не удалось записать журнал (%2)</translation>
    </message>
    <message>
        <source>%1: the log could not be written (%2); the run stops</source>
        <translation>%1: не удалось записать журнал (%2); прогон остановлен</translation>
    </message>
    <message>
        <source>: the chip on %1 holds serial number %2, which is in no log line</source>
        <translation>: микросхема на %1 имеет серийный номер %2, которого нет ни в одной строке журнала</translation>
    </message>
    <message>
        <source>--record: %1</source>
        <translation>--record: %1</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>не удалось прочитать %1 (%2)</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to the box</source>
        <translation>--record: %1; в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>serial number %1 void: this station held it when a run ended while its chip was under way</source>
        <translation>серийный номер %1 аннулирован: он был за этой станцией, когда прогон оборвался, а его микросхема была в работе</translation>
    </message>
    <message>
        <source>--record: %1; nothing was sent to any box</source>
        <translation>--record: %1; ни в один программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>a result could reach neither the record nor the journal; no serial number was given and nothing was sent to the box</source>
        <translation>результат не попал ни в реестр, ни в журнал; серийный номер не выдан, в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>no serial number could be taken (%1); nothing was sent to the box</source>
        <translation>не удалось получить серийный номер (%1); в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>%1: the result of the chip on %2 waits in the journal until the record can take it (&apos;%3 record sync&apos;)</source>
        <translation>%1: результат микросхемы на %2 ждёт в журнале, пока реестр не сможет его принять (&apos;%3 record sync&apos;)</translation>
    </message>
    <message>
        <source>%1; the run stops</source>
        <translation>%1; прогон остановлен</translation>
    </message>
    <message>
        <source>the chip on %1 holds serial number %2, whose result reached neither the record nor the journal</source>
        <translation>микросхема на %1 имеет серийный номер %2; его результат не попал ни в реестр, ни в журнал</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>Elapsed %1</source>
        <translation>Прошло %1</translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation>Осталось %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>step of the command: bytes done</comment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln bytes</source>
        <translation>
            <numerusform>%L1 из %Ln байта</numerusform>
            <numerusform>%L1 из %Ln байт</numerusform>
            <numerusform>%L1 из %Ln байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressRenderer</name>
    <message>
        <source>%1 [%2%3] %4/%5 bytes  %6 B/s  %7 left</source>
        <translation>%1 [%2%3] %4/%5 байт  %6 Б/с  осталось %7</translation>
    </message>
    <message>
        <source>%1: %2% (%3/%4 bytes, %5 s)
</source>
        <translation>%1: %2% (%3/%4 байт, %5 с)
</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>report: --since takes a time such as 2026-03-01T06:00 or 2026-03-01T06:00:00Z, not &apos;%1&apos;</source>
        <translation>report: --since принимает время, например 2026-03-01T06:00 или 2026-03-01T06:00:00Z, а не &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</source>
        <translation>
            <numerusform>%n результат этого компьютера ждёт в его журнале (его записывает &apos;veltra-cli record sync&apos;)
</numerusform>
            <numerusform>%n результата этого компьютера ждут в его журнале (их записывает &apos;veltra-cli record sync&apos;)
</numerusform>
            <numerusform>%n результатов этого компьютера ждут в его журнале (их записывает &apos;veltra-cli record sync&apos;)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n result(s) still wait in the journal</source>
        <translation>
            <numerusform>%1; %n результат ещё ждёт в журнале</numerusform>
            <numerusform>%1; %n результата ещё ждут в журнале</numerusform>
            <numerusform>%1; %n результатов ещё ждут в журнале</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) written from the journal to %1
</source>
        <translation>
            <numerusform>%n результат записан из журнала в %1
</numerusform>
            <numerusform>%n результата записано из журнала в %1
</numerusform>
            <numerusform>%n результатов записано из журнала в %1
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
        <translation>за станцией %1 не было зарезервированных номеров
</translation>
    </message>
    <message>
        <source>void now (station %1 held them when it stopped): %2
</source>
        <translation>теперь аннулированы (были зарезервированы за станцией %1 в момент её остановки): %2
</translation>
    </message>
</context>
<context>
    <name>RecordOptionsDialog</name>
    <message>
        <source>Production record</source>
        <translation>Реестр производства</translation>
    </message>
    <message>
        <source>Log single-chip operations to the production record</source>
        <translation>Записывать операции с одной микросхемой в реестр производства</translation>
    </message>
    <message>
        <source>Record &amp;URL:</source>
        <translation>&amp;URL реестра:</translation>
    </message>
    <message>
        <source>The password is not stored in the settings. Give it to the PostgreSQL client in the PGPASSWORD environment variable or in the file ~/.pgpass (%APPDATA%\postgresql\pgpass.conf on Windows).</source>
        <translation>Пароль не сохраняется в настройках. Передайте его клиенту PostgreSQL в переменной окружения PGPASSWORD или в файле ~/.pgpass (%APPDATA%\postgresql\pgpass.conf в Windows).</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Станция:</translation>
    </message>
    <message>
        <source>Name the record: sqlite:PATH or postgresql://user@host:port/db</source>
        <translation>Укажите реестр: sqlite:PATH или postgresql://user@host:port/db</translation>
    </message>
</context>
<context>
    <name>RecordUrl</name>
    <message>
        <source>&apos;sqlite:&apos; needs the database file&apos;s path after it</source>
        <translation>после &apos;sqlite:&apos; нужен путь к файлу базы данных</translation>
    </message>
    <message>
        <source>a record is %1, not &apos;%2&apos;</source>
        <translation>реестр задаётся как %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the record&apos;s URL is not a valid URL (%1)</source>
        <translation>URL реестра не является допустимым URL (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no server (%1)</source>
        <translation>в URL реестра не указан сервер (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names no database (%1)</source>
        <translation>в URL реестра не указана база данных (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL takes no &apos;?&apos; or &apos;#&apos; part (%1)</source>
        <translation>URL реестра не может содержать часть &apos;?&apos; или &apos;#&apos; (%1)</translation>
    </message>
    <message>
        <source>the record&apos;s URL names port 0</source>
        <translation>в URL реестра указан порт 0</translation>
    </message>
</context>
<context>
    <name>SerialErrors</name>
    <message>
        <source>Operation not valid, because port is opened</source>
        <translation>Операция недопустима, так как порт открыт</translation>
    </message>
    <message>
        <source>Timeout zero value</source>
        <translation>Нулевое значение тайм-аута</translation>
    </message>
    <message>
        <source>Error Comm: Port Number Invalid</source>
        <translation>Ошибка порта: неверный номер порта</translation>
    </message>
    <message>
        <source>Property available only at runtime</source>
        <translation>Свойство доступно только во время выполнения</translation>
    </message>
    <message>
        <source>Property is read only at runtime</source>
        <translation>Свойство только для чтения во время выполнения</translation>
    </message>
    <message>
        <source>This Port already open by another process, use other port</source>
        <translation>Этот порт уже открыт другим процессом, используйте другой порт</translation>
    </message>
    <message>
        <source>The device identifier is invalid</source>
        <translation>Неверный идентификатор устройства</translation>
    </message>
    <message>
        <source>The device baud rate not supported</source>
        <translation>Скорость обмена не поддерживается устройством</translation>
    </message>
    <message>
        <source>The specified byte size is invalid</source>
        <translation>Указан неверный размер байта</translation>
    </message>
    <message>
        <source>The default parameters are in error</source>
        <translation>Ошибка в параметрах по умолчанию</translation>
    </message>
    <message>
        <source>The hardware locked by another device</source>
        <translation>Оборудование заблокировано другим устройством</translation>
    </message>
    <message>
        <source>The function cannot allocate the queues</source>
        <translation>Функция не может выделить очереди</translation>
    </message>
    <message>
        <source>Port Not Open</source>
        <translation>Порт не открыт</translation>
    </message>
    <message>
        <source>Port Already Open</source>
        <translation>Порт уже открыт</translation>
    </message>
    <message>
        <source>Comm notification not enable</source>
        <translation>Уведомления порта не включены</translation>
    </message>
    <message>
        <source>Could not set comm state</source>
        <translation>Не удалось установить состояние порта</translation>
    </message>
    <message>
        <source>Could not set comm event mask</source>
        <translation>Не удалось установить маску событий порта</translation>
    </message>
    <message>
        <source>Operation valid only when port is  open</source>
        <translation>Операция допустима только при открытом порте</translation>
    </message>
    <message>
        <source>Device Busy</source>
        <translation>Устройство занято</translation>
    </message>
    <message>
        <source>Error reading comm port</source>
        <translation>Ошибка чтения COM-порта</translation>
    </message>
    <message>
        <source>Internal error comm port control</source>
        <translation>Внутренняя ошибка управления COM-портом</translation>
    </message>
    <message>
        <source>You have no permission to use this port. On Linux add your user to the group that owns the device (usually: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>У Вас нет прав на использование этого порта. В Linux добавьте своего пользователя в группу, которой принадлежит устройство (обычно: sudo usermod -aG dialout $USER), затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Error writing comm port</source>
        <translation>Ошибка записи в COM-порт</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>the serial number&apos;s width must be 1 to %1 bytes, not %2</source>
        <translation>ширина серийного номера должна быть от 1 до %1 байт, а не %2</translation>
    </message>
    <message>
        <source>a serial number of %1 bytes at offset %2 (0x%3) does not fit the chip&apos;s %4 bytes</source>
        <translation>серийный номер из %1 байт по смещению %2 (0x%3) не помещается в %4 байт микросхемы</translation>
    </message>
</context>
<context>
    <name>SerialPool</name>
    <message>
        <source>the serial step must be 1 or more</source>
        <translation>шаг серийных номеров должен быть 1 или больше</translation>
    </message>
    <message>
        <source>%1 does not exist; --serial-start N starts a new one</source>
        <translation>%1 не существует; --serial-start N создаёт новый</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 не удалось прочитать (%2)</translation>
    </message>
    <message>
        <source>%1 is no serial-number state file</source>
        <translation>%1 — не файл состояния серийных номеров</translation>
    </message>
    <message>
        <source>%1 already exists and goes on from %2; the start number only starts a new one</source>
        <translation>%1 уже существует и продолжает с %2; начальный номер только создаёт новый файл</translation>
    </message>
    <message>
        <source>%1 steps by %2, not %3</source>
        <translation>шаг %1 — %2, а не %3</translation>
    </message>
    <message>
        <source>%1 is in use by another run: process %2%3 on %4 holds %5</source>
        <translation>%1 занят другим прогоном: процесс %2%3 на %4 удерживает %5</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>этом компьютере</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2 cannot be made)</source>
        <translation>не удаётся заблокировать %1 (не удаётся создать %2)</translation>
    </message>
    <message>
        <source>%1 is damaged or was edited: %2; it is not used</source>
        <translation>%1 повреждён или отредактирован: %2; файл не используется</translation>
    </message>
    <message>
        <source>the next number %1 and the step %2 would pass %3, the largest number there is</source>
        <translation>следующий номер %1 с шагом %2 превысил бы %3 — наибольший возможный номер</translation>
    </message>
    <message>
        <source>%1 is twice among the numbers %2</source>
        <translation>%1 дважды встречается среди номеров &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is both in use and returned</source>
        <translation>%1 одновременно отмечен и как использованный, и как возвращённый</translation>
    </message>
    <message>
        <source>%1 is %2 but not below the next number %3</source>
        <translation>%1 есть среди номеров &apos;%2&apos;, но не меньше следующего номера %3</translation>
    </message>
    <message>
        <source>the file is gone</source>
        <translation>файл исчез</translation>
    </message>
    <message>
        <source>the file was changed by another program during the run</source>
        <translation>файл был изменён другой программой во время прогона</translation>
    </message>
    <message>
        <source>the state file is not open</source>
        <translation>файл состояния не открыт</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number there is)</source>
        <translation>серийные номера исчерпаны (следующий, %1, превысил бы наибольший возможный номер)</translation>
    </message>
</context>
<context>
    <name>SqlRecord</name>
    <message>
        <source>the record at %1 cannot be reached (%2)</source>
        <translation>реестр %1 недоступен (%2)</translation>
    </message>
    <message>
        <source>the database gave no reason</source>
        <translation>база данных не сообщила причину</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed, so the record at %2 cannot be used</source>
        <translation>драйвер Qt SQL %1 не установлен, поэтому реестр %2 использовать нельзя</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>the record at %1 could not be set up (%2)</source>
        <translation>не удалось подготовить реестр %1 (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no schema version this program knows (&apos;%2&apos;); it is left alone</source>
        <translation>в реестре %1 нет версии схемы, известной этой программе (&apos;%2&apos;); он остаётся нетронутым</translation>
    </message>
    <message>
        <source>the record at %1 has schema version %2, newer than this program&apos;s %3: a newer version of the program made it, and this one leaves it alone; nothing was sent to any box</source>
        <translation>у реестра %1 версия схемы %2, новее, чем %3 у этой программы: его создала более новая версия программы, и эта его не трогает; ни в один программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>the Qt SQL driver QSQLITE is not installed, so the journal %1 cannot be kept</source>
        <translation>драйвер Qt SQL QSQLITE не установлен, поэтому вести журнал %1 нельзя</translation>
    </message>
    <message>
        <source>the journal %1 cannot be used (%2)</source>
        <translation>журнал %1 нельзя использовать (%2)</translation>
    </message>
    <message>
        <source>the record at %1 holds no job named %2</source>
        <translation>в реестре %1 нет задания с именем %2</translation>
    </message>
    <message>
        <source>the journal %1 cannot be read (%2)</source>
        <translation>не удаётся прочитать журнал %1 (%2)</translation>
    </message>
    <message>
        <source>the journal %1 cannot be written (%2)</source>
        <translation>не удаётся записать журнал %1 (%2)</translation>
    </message>
    <message>
        <source>station %1 already works on the record at %2 (process %3); give each process its own --station NAME</source>
        <translation>станция %1 уже работает с реестром %2 (процесс %3); задайте каждому процессу своё --station NAME</translation>
    </message>
    <message>
        <source>chip</source>
        <translation>микросхема</translation>
    </message>
    <message>
        <source>image SHA-256</source>
        <translation>SHA-256 образа</translation>
    </message>
    <message>
        <source>serial-number definition</source>
        <translation>параметры серийных номеров</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, this run: &apos;%5&apos;); a new --job NAME starts a new job; nothing was sent to any box</source>
        <translation>в реестре %1 задание %2 записано иначе — %3: &apos;%4&apos;, в этом прогоне: &apos;%5&apos;; новое --job NAME начинает новое задание; ни в один программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>job %1 already exists in the record and goes on from %2; the start number only starts a new job</source>
        <translation>задание %1 уже есть в реестре и продолжается с %2; начальный номер действует только для нового задания</translation>
    </message>
    <message>
        <source>job %1 is not in the record at %2 yet; --serial-start N starts it</source>
        <translation>задания %1 ещё нет в реестре %2; --serial-start N создаёт его</translation>
    </message>
    <message>
        <source>no job is open in the record</source>
        <translation>в реестре не открыто ни одно задание</translation>
    </message>
    <message>
        <source>the serial numbers are used up (the next one, %1, would pass the largest number the record holds)</source>
        <translation>серийные номера исчерпаны (следующий, %1, превысил бы наибольший номер, который вмещает реестр)</translation>
    </message>
    <message>
        <source>the journal %1 could not take the result either (%2)</source>
        <translation>журнал %1 тоже не смог принять результат (%2)</translation>
    </message>
    <message>
        <source>station %1 is at work on this PC; its reserved numbers are its chips&apos; under way</source>
        <translation>станция %1 работает на этом компьютере; её зарезервированные номера принадлежат микросхемам в работе</translation>
    </message>
    <message>
        <source>the record at %1 holds job %2 with another %3 (&apos;%4&apos;, here: &apos;%5&apos;)</source>
        <translation>в реестре %1 задание %2 записано иначе — %3: &apos;%4&apos;, здесь: &apos;%5&apos;</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>veltra: %1
Try &apos;veltra --help&apos; for more information.
</source>
        <translation>veltra: %1
Подробнее: &apos;veltra --help&apos;.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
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
        <translation>Использование: veltra [ОПЦИЯ]... [FILE]
Читает, программирует, проверяет и стирает EEPROM данных микросхем семейства
TMS370 через программатор VELTRA и правит файлы образов в своём редакторе
памяти. С FILE редактор памяти открывает его при запуске.

  -h, --help         показать эту справку и выйти
      --version      показать версию и выйти
      --station JOB  открыть производственную станцию с файлом задания JOB

Стандартные опции Qt, например -platform offscreen, тоже принимаются.
Настройки: ~/.config/Bytewell/Bytewell.conf. Руководство: man veltra.
</translation>
    </message>
</context>
<context>
    <name>StationJob</name>
    <message>
        <source>%1: the station programs chips; this job is a &quot;%2&quot; job</source>
        <translation>%1: станция программирует микросхемы; это задание типа «%2»</translation>
    </message>
    <message>
        <source>%1: could not be read (%2)</source>
        <translation>%1: не удалось прочитать (%2)</translation>
    </message>
    <message>
        <source>%1: could not be written (%2)</source>
        <translation>%1: не удалось записать (%2)</translation>
    </message>
    <message>
        <source>Choose the chip.</source>
        <translation>Выберите микросхему.</translation>
    </message>
    <message>
        <source>No such chip.</source>
        <translation>Такой микросхемы нет.</translation>
    </message>
    <message>
        <source>Takes raw, ihex or srec.</source>
        <translation>Допустимо: raw, ihex или srec.</translation>
    </message>
    <message>
        <source>Choose the image file.</source>
        <translation>Выберите файл образа.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>%1 bytes; the chip holds %2.</source>
        <translation>%1 байт; микросхема вмещает %2.</translation>
    </message>
    <message>
        <source>Takes box, read-back or none.</source>
        <translation>Допустимо: box, read-back или none.</translation>
    </message>
    <message>
        <source>Not a folder.</source>
        <translation>Это не папка.</translation>
    </message>
    <message>
        <source>Not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>No such folder.</source>
        <translation>Папка не найдена.</translation>
    </message>
    <message>
        <source>No number (decimal, or hexadecimal after 0x).</source>
        <translation>Не число (десятичное или шестнадцатеричное после 0x).</translation>
    </message>
    <message>
        <source>Serial numbers need the offset.</source>
        <translation>Для серийных номеров нужно смещение.</translation>
    </message>
    <message>
        <source>Serial numbers need a state file.</source>
        <translation>Для серийных номеров нужен файл состояния.</translation>
    </message>
    <message>
        <source>Takes 1 to %1 bytes.</source>
        <translation>Допустимо: от 1 до %1 байт.</translation>
    </message>
    <message>
        <source>Takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex.</source>
        <translation>Допустимо: be, le, bcd-be, bcd-le, ascii-dec или ascii-hex.</translation>
    </message>
    <message>
        <source>The step cannot be 0.</source>
        <translation>Шаг не может быть равен 0.</translation>
    </message>
    <message>
        <source>A serial number is used up only by a verified chip.</source>
        <translation>Серийный номер расходуется только проверенной микросхемой.</translation>
    </message>
    <message>
        <source>%1 does not fit (largest %2).</source>
        <translation>%1 не помещается (наибольшее %2).</translation>
    </message>
    <message>
        <source>Tick at least one box.</source>
        <translation>Отметьте хотя бы один программатор.</translation>
    </message>
    <message>
        <source>Not a record: %1.</source>
        <translation>Это не реестр: %1.</translation>
    </message>
    <message>
        <source>The record and the serial state file cannot go together: the record keeps the serial numbers.</source>
        <translation>Реестр и файл состояния номеров нельзя сочетать: реестр сам ведёт серийные номера.</translation>
    </message>
    <message>
        <source>The record and the log file cannot go together: the record keeps the chips&apos; results.</source>
        <translation>Реестр и файл журнала нельзя сочетать: реестр сам ведёт результаты микросхем.</translation>
    </message>
</context>
<context>
    <name>StationPort</name>
    <message>
        <source>no chip chosen; nothing was sent to the box</source>
        <translation>микросхема не выбрана; в программатор ничего не отправлено</translation>
    </message>
    <message>
        <source>%1: simulated programmers are numbered simulator:1 to simulator:99; nothing was sent to the box</source>
        <translation>%1: имитируемые программаторы нумеруются от simulator:1 до simulator:99; в программатор ничего не отправлено</translation>
    </message>
</context>
<context>
    <name>StationTile</name>
    <message>
        <source>no reason given</source>
        <translation>причина не указана</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>ГОТОВ</translation>
    </message>
    <message>
        <source>WORKING</source>
        <translation>РАБОТА</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ГОДЕН</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>БРАК</translation>
    </message>
    <message>
        <source>%1: idle</source>
        <translation>%1: готов</translation>
    </message>
    <message>
        <source>%1: working, %2, %3%</source>
        <translation>%1: работа, %2, %3%</translation>
    </message>
    <message>
        <source>%1: PASS</source>
        <translation>%1: ГОДЕН</translation>
    </message>
    <message>
        <source>%1: PASS, serial number %2</source>
        <translation>%1: ГОДЕН, серийный номер %2</translation>
    </message>
    <message>
        <source>%1: FAIL, %2</source>
        <translation>%1: БРАК, %2</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Production station</source>
        <translation>Производственная станция</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Last chips</source>
        <translation>Последние микросхемы</translation>
    </message>
    <message>
        <source>Start round</source>
        <translation>Начать цикл</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>&amp;Last chips:</source>
        <translation>П&amp;оследние микросхемы:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>(choose the chip)</source>
        <translation>(выберите микросхему)</translation>
    </message>
    <message>
        <source>&amp;Chip:</source>
        <translation>&amp;Микросхема:</translation>
    </message>
    <message>
        <source>&amp;Image file:</source>
        <translation>Файл о&amp;браза:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>raw (default)</source>
        <translation>raw (по умолчанию)</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <translation>&amp;Проверка:</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY (default)</source>
        <translation>VERIFY программатора (по умолчанию)</translation>
    </message>
    <message>
        <source>the box&apos;s VERIFY</source>
        <translation>VERIFY программатора</translation>
    </message>
    <message>
        <source>read back and compare</source>
        <translation>прочитать и сравнить</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>&amp;Backup folder:</source>
        <translation>Папка &amp;резервных копий:</translation>
    </message>
    <message>
        <source>Serial &amp;offset:</source>
        <translation>Сме&amp;щение номера:</translation>
    </message>
    <message>
        <source>Serial &amp;width:</source>
        <translation>&amp;Ширина номера:</translation>
    </message>
    <message>
        <source>Serial e&amp;ncoding:</source>
        <translation>Ко&amp;дировка номера:</translation>
    </message>
    <message>
        <source>be (default)</source>
        <translation>be (по умолчанию)</translation>
    </message>
    <message>
        <source>Serial st&amp;ate file:</source>
        <translation>Файл состо&amp;яния номеров:</translation>
    </message>
    <message>
        <source>Serial sta&amp;rt:</source>
        <translation>Н&amp;ачальный номер:</translation>
    </message>
    <message>
        <source>Serial ste&amp;p:</source>
        <translation>Шаг &amp;номеров:</translation>
    </message>
    <message>
        <source>Lo&amp;g file:</source>
        <translation>Файл &amp;журнала:</translation>
    </message>
    <message>
        <source>Open &amp;job...</source>
        <translation>Откр&amp;ыть задание...</translation>
    </message>
    <message>
        <source>&amp;Save job...</source>
        <translation>Со&amp;хранить задание...</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Программаторы</translation>
    </message>
    <message>
        <source>Bo&amp;xes of the round (Space ticks):</source>
        <translation>Про&amp;грамматоры цикла (Пробел отмечает):</translation>
    </message>
    <message>
        <source>Loo&amp;k for boxes again</source>
        <translation>&amp;Искать программаторы заново</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Выбрать: %1</translation>
    </message>
    <message>
        <source>No serial numbers.</source>
        <translation>Без серийных номеров.</translation>
    </message>
    <message>
        <source>Next serial number %1 writes %2 at %3</source>
        <translation>Следующий серийный номер %1 записывает %2 по адресу %3</translation>
    </message>
    <message>
        <source>Next serial number: see the reasons above.</source>
        <translation>Следующий серийный номер: см. причины выше.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Passed: %1    Failed: %2    Yield: %3    Chips per hour: %4    Next serial number: %5</source>
        <translation>Годных: %1    Брак: %2    Выход: %3    Микросхем в час: %4    Следующий серийный номер: %5</translation>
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
        <translation>simulator:%1 (имитация программатора)</translation>
    </message>
    <message>
        <source>Production station - %1</source>
        <translation>Производственная станция - %1</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Задание %1 открыто.</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Задание сохранено в %1.</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Открыть задание</translation>
    </message>
    <message>
        <source>Job files (*.json)</source>
        <translation>Файлы заданий (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Сохранить задание</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>The job is not ready: %1</source>
        <translation>Задание не готово: %1</translation>
    </message>
    <message numerus="yes">
        <source>Round running on %n box(es).</source>
        <translation>
            <numerusform>Цикл идёт на %n программаторе.</numerusform>
            <numerusform>Цикл идёт на %n программаторах.</numerusform>
            <numerusform>Цикл идёт на %n программаторах.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping: every box finishes the step it is in.</source>
        <translation>Остановка: каждый программатор завершает текущий шаг.</translation>
    </message>
    <message>
        <source>Round over. Space or Enter starts the next one.</source>
        <translation>Цикл завершён. Пробел или Enter начинает следующий.</translation>
    </message>
    <message>
        <source>A round is running. Stop it and close the window once every box has finished the step it is in?</source>
        <translation>Идёт цикл. Остановить его и закрыть окно, когда каждый программатор завершит текущий шаг?</translation>
    </message>
    <message>
        <source>Recor&amp;d:</source>
        <translation>Р&amp;еестр:</translation>
    </message>
    <message>
        <source>sqlite:FILE or postgresql://user@host/database</source>
        <translation>sqlite:ФАЙЛ или postgresql://пользователь@хост/база</translation>
    </message>
    <message>
        <source>Next serial number: from the record, once a round has opened it.</source>
        <translation>Следующий серийный номер: из реестра, как только цикл его откроет.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>VELTRA Programmer Update</source>
        <translation>Обновление программатора VELTRA</translation>
    </message>
    <message>
        <source>WARNING !!!</source>
        <translation>ВНИМАНИЕ !!!</translation>
    </message>
    <message>
        <source>To start Firmware Update</source>
        <translation>Для обновления прошивки</translation>
    </message>
    <message>
        <source>Programmer Must be in Service mode</source>
        <translation>программатор должен быть в сервисном режиме.</translation>
    </message>
    <message>
        <source>Read Manual for details.</source>
        <translation>Подробности в руководстве.</translation>
    </message>
    <message>
        <source>COM Port #</source>
        <translation>COM-порт №</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Programming FLASH ....</source>
        <translation>Запись FLASH ....</translation>
    </message>
    <message numerus="yes">
        <source>Block %L1 of %L2, sent again %Ln times</source>
        <translation>
            <numerusform>Блок %L1 из %L2, отправлен повторно %Ln раз</numerusform>
            <numerusform>Блок %L1 из %L2, отправлен повторно %Ln раза</numerusform>
            <numerusform>Блок %L1 из %L2, отправлен повторно %Ln раз</numerusform>
        </translation>
    </message>
    <message>
        <source>Block %L1 of %L2</source>
        <translation>Блок %L1 из %L2</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 is no firmware file: &quot;FlashDump[&quot; not found</source>
        <translation>%1 — не файл прошивки: &quot;FlashDump[&quot; не найден</translation>
    </message>
    <message>
        <source>%1 ends in line %2 before its firmware bytes</source>
        <translation>%1 заканчивается в строке %2 до байтов прошивки</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, строка %2: счётчик байт — не число</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, строка %2: байт — не 0x с двумя шестнадцатеричными цифрами</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes, less than one block of %3</source>
        <translation>%1 объявляет %2 байт, меньше одного блока из %3</translation>
    </message>
    <message>
        <source>%1 declares %2 bytes but holds only %3</source>
        <translation>%1 объявляет %2 байт, но содержит только %3</translation>
    </message>
    <message>
        <source>Port Error</source>
        <translation>Ошибка порта</translation>
    </message>
    <message>
        <source>Error Open Port %1</source>
        <translation>Ошибка открытия порта %1</translation>
    </message>
    <message>
        <source>Could not open File</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Wrong Programmer ID</source>
        <translation>Неверный ID программатора</translation>
    </message>
    <message>
        <source>Programmer must be in Boot mode </source>
        <translation>Программатор должен быть в режиме загрузки </translation>
    </message>
    <message>
        <source>The programmer does not take data: CTS or DSR stays off</source>
        <translation>Программатор не принимает данные: CTS или DSR остаётся выключенным</translation>
    </message>
    <message>
        <source>The update was stopped after block %1 of %2: the box&apos;s firmware is incomplete; run the update again.</source>
        <translation>Обновление остановлено после блока %1 из %2: прошивка программатора неполная; запустите обновление снова.</translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message>
        <source>%1: no firmware dump (&quot;FlashDump[&quot; not found)</source>
        <translation>%1: не дамп прошивки (&quot;FlashDump[&quot; не найден)</translation>
    </message>
    <message>
        <source>%1: ends before its firmware bytes</source>
        <translation>%1: заканчивается до байтов прошивки</translation>
    </message>
    <message>
        <source>%1, line %2: the byte count is not a number</source>
        <translation>%1, строка %2: счётчик байт — не число</translation>
    </message>
    <message>
        <source>%1, line %2: a byte is not 0x and two hexadecimal digits</source>
        <translation>%1, строка %2: байт — не 0x с двумя шестнадцатеричными цифрами</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes, less than one block of %3</source>
        <translation>%1: объявляет %2 байт, меньше одного блока из %3</translation>
    </message>
    <message>
        <source>%1: declares %2 bytes but holds only %3</source>
        <translation>%1: объявляет %2 байт, но содержит только %3</translation>
    </message>
    <message>
        <source>%1: cannot read the file</source>
        <translation>%1: не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>the dump declares %1 bytes; the last %2 do not fill a %3-byte block and are not sent</source>
        <translation>дамп объявляет %1 байт; последние %2 не заполняют %3-байтовый блок и не отправляются</translation>
    </message>
    <message>
        <source>%1: warning: %2
</source>
        <translation>%1: предупреждение: %2
</translation>
    </message>
    <message>
        <source>%1 bytes of firmware sent</source>
        <translation>отправлено %1 байт прошивки</translation>
    </message>
    <message>
        <source>%1: update interrupted after %2 of %3 bytes of firmware; the box holds an incomplete firmware: run the update again</source>
        <translation>%1: обновление прервано после %2 из %3 байт прошивки; в программаторе неполная прошивка: запустите обновление снова</translation>
    </message>
    <message>
        <source>%1: update: the box must not be interrupted while a block is on the line; stopping after it
</source>
        <translation>%1: update: программатор нельзя прерывать, пока блок на линии; остановка после него
</translation>
    </message>
    <message numerus="yes">
        <source>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</source>
        <translation>
            <numerusform>%1: программатор %n раз ответил на блок с байта %2 неверным эхо; обновление прекращено</numerusform>
            <numerusform>%1: программатор %n раза ответил на блок с байта %2 неверным эхо; обновление прекращено</numerusform>
            <numerusform>%1: программатор %n раз ответил на блок с байта %2 неверным эхо; обновление прекращено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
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
        <translation>Файл сравнения</translation>
    </message>
    <message>
        <source>The value could not be written.</source>
        <translation>Не удалось записать значение.</translation>
    </message>
    <message>
        <source>Data inspector</source>
        <translation>Инспектор данных</translation>
    </message>
    <message numerus="yes">
        <source>The value needs %n byte(s) from its place on, past the end of the document.</source>
        <translation>
            <numerusform>Значению нужен %n байт от его места, за концом документа.</numerusform>
            <numerusform>Значению нужно %n байта от его места, за концом документа.</numerusform>
            <numerusform>Значению нужно %n байт от его места, за концом документа.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Veltra</name>
    <message>
        <source>Error Comm: Check Port Number/Cable/Turn ON Power Supply</source>
        <translation>Ошибка порта: проверьте номер порта / кабель / включите питание</translation>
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
        <translation>Основные операции</translation>
    </message>
    <message>
        <source>Auxilary Control</source>
        <translation>Дополнительные операции</translation>
    </message>
    <message>
        <source>&amp;Port Number</source>
        <translation>&amp;Номер порта</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Микросхема</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Память</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Production</source>
        <translation>П&amp;роизводство</translation>
    </message>
    <message>
        <source>Production station...</source>
        <translation>Производственная станция...</translation>
    </message>
</context>
<context>
    <name>WireLogSession</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>не удаётся создать папку &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The log of the serial traffic &quot;%1&quot; could not be written: %2</source>
        <translation>Не удалось записать журнал обмена по последовательному порту &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>WorkDocument</name>
    <message>
        <source>no document</source>
        <translation>нет документа</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the file is larger than the disk or the system allows</source>
        <translation>файл больше, чем допускает диск или система</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About VELTRA</source>
        <translation>О программе VELTRA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Product</source>
        <extracomment>&quot;Vesion&quot; (sic) is the English item&apos;s own spelling; translate it as &quot;Version&quot;.</extracomment>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>Vesion</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Возможности</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>VELTRA EEPROM programmer</source>
        <translation>Программатор EEPROM VELTRA</translation>
    </message>
    <message>
        <source>VELTRA software v %1</source>
        <translation>Программа VELTRA v %1</translation>
    </message>
    <message>
        <source>Please, select information item above!!!</source>
        <translation>Пожалуйста, выберите пункт сведений выше!!!</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>No difference after this byte.</source>
        <translation>После этого байта различий нет.</translation>
    </message>
    <message>
        <source>No difference before this byte.</source>
        <translation>До этого байта различий нет.</translation>
    </message>
    <message>
        <source>   Differences: %1</source>
        <translation>   Различий: %1</translation>
    </message>
    <message>
        <source>OFFSET DEC</source>
        <translation>СМЕЩЕНИЕ DEC</translation>
    </message>
    <message>
        <source>OFFSET HEX</source>
        <translation>СМЕЩЕНИЕ HEX</translation>
    </message>
    <message>
        <source>All Files (*.bin)|*.bin|(*.hex)|*.hex|All files (*)|*</source>
        <translation>Все файлы (*.bin)|*.bin|(*.hex)|*.hex|Все файлы (*)|*</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Заполнить...</translation>
    </message>
    <message>
        <source>&amp;Go to offset...</source>
        <translation>Пере&amp;йти к смещению...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;следующее</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Найти &amp;предыдущее</translation>
    </message>
    <message>
        <source>&amp;Compare with file...</source>
        <translation>Сравнить с &amp;файлом...</translation>
    </message>
    <message>
        <source>Next &amp;difference</source>
        <translation>Следующее &amp;различие</translation>
    </message>
    <message>
        <source>Previous d&amp;ifference</source>
        <translation>Преды&amp;дущее различие</translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation>Поиск... (Esc — стоп)</translation>
    </message>
    <message>
        <source>Comparing... (Esc stops)</source>
        <translation>Сравнение... (Esc — стоп)</translation>
    </message>
    <message>
        <source>the work file cannot be read</source>
        <translation>не удаётся прочитать рабочий файл</translation>
    </message>
    <message>
        <source>The file %1 is as it was; the changes are still here in the editor.</source>
        <translation>Файл %1 не изменён; изменения остаются в редакторе.</translation>
    </message>
    <message>
        <source>No file was made; the changes are still here in the editor.</source>
        <translation>Файл не создан; изменения остаются в редакторе.</translation>
    </message>
    <message>
        <source>Sum-8, Sum-16, CRC-16, CRC-32: computing... %1 %</source>
        <translation>Sum-8, Sum-16, CRC-16, CRC-32: вычисление... %1 %</translation>
    </message>
    <message>
        <source>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</source>
        <translation>Sum-8: %1   Sum-16: %2   CRC-16: %3   CRC-32: %4</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy.</source>
        <translation>Для копирования выделите не более %1 байт.</translation>
    </message>
    <message>
        <source>The clipboard holds no text in Latin-1.</source>
        <translation>В буфере обмена нет текста в Latin-1.</translation>
    </message>
    <message>
        <source>The clipboard holds no bytes in hex digits.</source>
        <translation>В буфере обмена нет байтов в hex-цифрах.</translation>
    </message>
    <message>
        <source>Filling... (Esc stops)</source>
        <translation>Заполнение... (Esc — стоп)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Select &amp;range...</source>
        <translation>Выделить &amp;диапазон...</translation>
    </message>
    <message>
        <source>Select to &amp;start</source>
        <translation>Выделить до &amp;начала</translation>
    </message>
    <message>
        <source>Select to &amp;end</source>
        <translation>Выделить до конц&amp;а</translation>
    </message>
    <message>
        <source>Copy as C arra&amp;y</source>
        <translation>Копировать как массив &amp;C</translation>
    </message>
    <message>
        <source>Copy as &amp;hex dump</source>
        <translation>Копировать как &amp;hex-дамп</translation>
    </message>
    <message>
        <source>&amp;Offsets in hex or decimal</source>
        <translation>&amp;Смещения в hex или десятичные</translation>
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
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Differences panel</source>
        <translation>Панель &amp;различий</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Последние &amp;файлы</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Select at most %1 bytes to copy as text.</source>
        <translation>Для копирования текстом выделите не более %1 байт.</translation>
    </message>
    <message>
        <source>Select from offset, then to offset or for a length (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</source>
        <translation>Выделить от смещения до смещения или на длину (&quot;0x100 0x1FF&quot;, &quot;256, 16&quot;):</translation>
    </message>
    <message>
        <source>Start and end</source>
        <translation>Начало и конец</translation>
    </message>
    <message>
        <source>Start and length</source>
        <translation>Начало и длина</translation>
    </message>
    <message>
        <source>Type a start and an %1, such as &quot;0x100 0x1FF&quot;.</source>
        <translation>Введите начало и %1, например &quot;0x100 0x1FF&quot;.</translation>
    </message>
    <message>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>length</source>
        <translation>длину</translation>
    </message>
    <message>
        <source>The start &quot;%1&quot; is not an offset inside the document.</source>
        <translation>Начало &quot;%1&quot; — не смещение внутри документа.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; — не число.</translation>
    </message>
    <message>
        <source>A length of at least one byte is needed.</source>
        <translation>Нужна длина не меньше одного байта.</translation>
    </message>
    <message>
        <source>The end lies before the start.</source>
        <translation>Конец лежит до начала.</translation>
    </message>
    <message>
        <source>The range runs past the end of the document (offset %1).</source>
        <translation>Диапазон выходит за конец документа (смещение %1).</translation>
    </message>
    <message>
        <source>Hex bytes</source>
        <translation>Hex-байты</translation>
    </message>
    <message>
        <source>Text, match case</source>
        <translation>Текст, с учётом регистра</translation>
    </message>
    <message>
        <source>Text, any case</source>
        <translation>Текст, без учёта регистра</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be searched for: %2.</source>
        <translation>&quot;%1&quot; нельзя искать: %2.</translation>
    </message>
    <message>
        <source>give bytes as pairs of hex digits</source>
        <translation>задайте байты парами hex-цифр</translation>
    </message>
    <message>
        <source>give a text in Latin-1</source>
        <translation>задайте текст в Latin-1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. Give the offset in decimal (496), in hex with 0x or h (0x1F0, 1F0h), or from here with a sign (+16, -0x10).</source>
        <translation>&quot;%1&quot; — не число. Задайте смещение десятичным (496), в hex с 0x или h (0x1F0, 1F0h) или от текущего места со знаком (+16, -0x10).</translation>
    </message>
    <message>
        <source>The search went on from the start of the file.</source>
        <translation>Поиск продолжен с начала файла.</translation>
    </message>
    <message>
        <source>The search went on from the end of the file.</source>
        <translation>Поиск продолжен с конца файла.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; не найдено.</translation>
    </message>
    <message>
        <source>Offset (0x1F0, 1F0h, 496, +16, -0x10):</source>
        <translation>Смещение (0x1F0, 1F0h, 496, +16, -0x10):</translation>
    </message>
    <message>
        <source>No document</source>
        <translation>Нет документа</translation>
    </message>
    <message>
        <source>Other file: %1</source>
        <translation>Другой файл: %1</translation>
    </message>
    <message>
        <source>Other file: ended</source>
        <translation>Другой файл: закончился</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>изменён</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>%1: drop every change since the last save?</source>
        <translation>%1: отменить все изменения с последнего сохранения?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since you opened it.

Overwrite it with the editor&apos;s document (Yes), or save under another name (No)?</source>
        <translation>%1 изменился на диске с момента открытия.

Перезаписать его документом редактора (Да) или сохранить под другим именем (Нет)?</translation>
    </message>
    <message>
        <source>(the file is %1 longer)</source>
        <translation>(файл длиннее на %1)</translation>
    </message>
    <message>
        <source>(the file is %1 shorter)</source>
        <translation>(файл короче на %1)</translation>
    </message>
    <message>
        <source>The file is %1 longer: it goes on after offset %2, the document&apos;s end.</source>
        <translation>Файл длиннее на %1: он продолжается после смещения %2, конца документа.</translation>
    </message>
    <message>
        <source>The file is %1 shorter: it ends before offset %2.</source>
        <translation>Файл короче на %1: он заканчивается до смещения %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in this file (%2 to %3).</source>
        <translation>&quot;%1&quot; — не смещение в этом файле (от %2 до %3).</translation>
    </message>
    <message>
        <source>Offset %1</source>
        <translation>Смещение %1</translation>
    </message>
    <message>
        <source>Selection %1 to %2 (%3)</source>
        <translation>Выделение от %1 до %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
