<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChecksumDefinition</name>
    <message numerus="yes">
        <source>The polynomial, the initial value and the final XOR must fit in %n bit(s).</source>
        <translation>
            <numerusform>The polynomial, the initial value and the final XOR must fit in %n bit.</numerusform>
            <numerusform>The polynomial, the initial value and the final XOR must fit in %n bits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message numerus="yes">
        <source>The %n-byte result does not fit at %1.</source>
        <translation>
            <numerusform>The %n-byte result does not fit at %1.</numerusform>
            <numerusform>The %n-byte result does not fit at %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</source>
        <translation>
            <numerusform>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</numerusform>
            <numerusform>Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChipComparison</name>
    <message numerus="yes">
        <source>programming stopped after %n bytes</source>
        <translation>
            <numerusform>programming stopped after %n byte</numerusform>
            <numerusform>programming stopped after %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The chip and the file differ in %n of %1 bytes.</source>
        <translation>
            <numerusform>The chip and the file differ in %n of %1 bytes.</numerusform>
            <numerusform>The chip and the file differ in %n of %1 bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</source>
        <translation>
            <numerusform>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give was not compared.</numerusform>
            <numerusform>The file gives %1 of the chip&apos;s %2 positions; the %n it does not give were not compared.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</source>
        <translation>
            <numerusform>The file holds %1 bytes; the last byte lies beyond the chip and was not compared.</numerusform>
            <numerusform>The file holds %1 bytes; its last %n lie beyond the chip and were not compared.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DifferencesPanel</name>
    <message numerus="yes">
        <source>%n run(s) of differing bytes.</source>
        <translation>
            <numerusform>%n run of differing bytes.</numerusform>
            <numerusform>%n runs of differing bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message numerus="yes">
        <source>%n more ranges (%1 positions) not in the file</source>
        <translation>
            <numerusform>%n more range (%1 positions) not in the file</numerusform>
            <numerusform>%n more ranges (%1 positions) not in the file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OffsetText</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message numerus="yes">
        <source>%L1 of %Ln bytes</source>
        <translation>
            <numerusform>%L1 of %Ln byte</numerusform>
            <numerusform>%L1 of %Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message numerus="yes">
        <source>%n result(s) of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</source>
        <translation>
            <numerusform>%n result of this PC waits in its journal (&apos;veltra-cli record sync&apos; writes it)
</numerusform>
            <numerusform>%n results of this PC wait in its journal (&apos;veltra-cli record sync&apos; writes them)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %n result(s) still wait in the journal</source>
        <translation>
            <numerusform>%1; %n result still waits in the journal</numerusform>
            <numerusform>%1; %n results still wait in the journal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) written from the journal to %1
</source>
        <translation>
            <numerusform>%n result written from the journal to %1
</numerusform>
            <numerusform>%n results written from the journal to %1
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message numerus="yes">
        <source>Round running on %n box(es).</source>
        <translation>
            <numerusform>Round running on %n box.</numerusform>
            <numerusform>Round running on %n boxes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message numerus="yes">
        <source>Block %L1 of %L2, sent again %Ln times</source>
        <translation>
            <numerusform>Block %L1 of %L2, sent again once</numerusform>
            <numerusform>Block %L1 of %L2, sent again %Ln times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateRun</name>
    <message numerus="yes">
        <source>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</source>
        <translation>
            <numerusform>%1: the box answered the block at byte %2 with a wrong echo once; update given up</numerusform>
            <numerusform>%1: the box answered the block at byte %2 with a wrong echo %n times; update given up</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValuesPanel</name>
    <message numerus="yes">
        <source>The value needs %n byte(s) from its place on, past the end of the document.</source>
        <translation>
            <numerusform>The value needs %n byte from its place on, past the end of the document.</numerusform>
            <numerusform>The value needs %n bytes from its place on, past the end of the document.</numerusform>
        </translation>
    </message>
</context>
</TS>
