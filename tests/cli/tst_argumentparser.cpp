/*
 * Feeds command lines to ArgumentParser::Parse and checks the ParseResult that comes back: its
 * kind, its exit status and, depending on the kind, the options or the text. Accepted lines,
 * refused lines and help requests are tables, filled by a _data slot and fetched by column name in
 * the slot it is named after. The table lines are split at blanks, so no argument in them can hold
 * a blank or be empty. Parse is called without an object, and the rows share no state.
 */
#include "tests/support/platformfiles.h"
#include "cli/argumentparser.h"

#include <QtTest>

using Kind = ParseResult::Kind;

// Qt Test finds the private slots by name: a slot ending in _data runs first and fills the table,
// then its partner runs once per row. Renaming one of a pair without the other leaves the test
// without its rows.
class tst_ArgumentParser : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void usageErrors_data();
    void usageErrors();
    void help_data();
    void help();
    void version();
};

// A row is a command line and the fields of the options it must give. The command travels as an
// int, a type the table knows without any registration; runs() casts the parsed value in the same
// way before comparing.
void tst_ArgumentParser::runs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("file");

    // Takes plain literals and does the splitting and conversion in one place. An empty literal
    // stands for a field the line leaves unset: QString compares null and empty as equal, so
    // either passes.
    const auto row = [](const char *name, const char *line, CliCommand command, const char *port, const char *chip,
                        const char *file) {
        QTest::newRow(name) << QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts) << int(command)
                            << QString::fromLatin1(port) << QString::fromLatin1(chip) << QString::fromLatin1(file);
    };
    // Neither chips nor ports talks to a box, so both must be accepted with no port and no chip.
    row("chips", "chips", CliCommand::Chips, "", "", "");
    row("ports", "ports", CliCommand::Ports, "", "", "");
    row("read", "-p /dev/ttyUSB0 -c TMS370C756A read out.bin", CliCommand::Read, "/dev/ttyUSB0", "TMS370C756A", "out.bin");
    // Options may stand after the command and its FILE, and a long option takes its value after
    // "=" or from the next argument. The chip name must come back in the case it was typed; like
    // the chip "x" in other rows, it shows that Parse does not look the name up.
    row("options after the command", "read out.bin --port=Comm1 --chip tms370cx42a", CliCommand::Read, "Comm1", "tms370cx42a", "out.bin");
    row("short options with values attached", "-pCOM3 -cTMS370C036 program a.bin", CliCommand::Program, "COM3", "TMS370C036", "a.bin");
    // Two flags share one dash here. Neither may swallow the next argument, or "-p" would be lost
    // as an option.
    row("bundled flags", "-qy -p simulator -c x program a.bin", CliCommand::Program, "simulator", "x", "a.bin");
    // After "--" nothing is an option any more, so "-odd.bin" becomes FILE and is not refused as
    // an unknown option.
    row("after -- a dash starts a name", "-p simulator -c x read -- -odd.bin", CliCommand::Read, "simulator", "x", "-odd.bin");
    row("verify", "-p Comm2 -c TMS370C758A verify", CliCommand::Verify, "Comm2", "TMS370C758A", "");
    // The file column stays empty: the value of --against belongs to the option and must not end
    // up as FILE. The same goes for the folder after --backup below.
    row("verify against", "-p Comm2 -c TMS370C758A verify --against=img.bin", CliCommand::Verify, "Comm2", "TMS370C758A", "");
    row("clear-wpo", "-p Comm2 -c TMS370C758A clear-wpo", CliCommand::ClearWpo, "Comm2", "TMS370C758A", "");
    row("erase with backup", "-p Comm2 -c TMS370C758A erase --backup dir", CliCommand::Erase, "Comm2", "TMS370C758A", "");
    row("update", "-p /dev/ttyS0 update veltrauf.hex", CliCommand::Update, "/dev/ttyS0", "", "veltrauf.hex");
    row("read in Intel HEX", "-p simulator -c x read a.hex --format ihex", CliCommand::Read, "simulator", "x", "a.hex");
    row("simulator with its chip file", "-p simulator --sim-chip c.eeprom --sim-instant -c x erase", CliCommand::Erase, "simulator", "x", "");
    // Shows that the format's name is accepted in any case; which format was chosen is not
    // compared in this table.
    row("format in capitals", "-p simulator -c x read a.hex --format IHEX", CliCommand::Read, "simulator", "x", "a.hex");
    // A repeated option is harmless as long as both values agree. The row "two chips" in
    // usageErrors_data() is the other half of this rule.
    row("the same chip twice", "-p simulator -c x -c x erase", CliCommand::Erase, "simulator", "x", "");
    // A lone dash is an ordinary argument and not an option, so it arrives unchanged as FILE.
    row("read to standard output", "-p simulator -c x read -", CliCommand::Read, "simulator", "x", "-");
    row("program from standard input", "-p simulator -c x program - --accept-size-mismatch", CliCommand::Program, "simulator", "x", "-");
    row("keep an incomplete read", "-p simulator -c x read a.bin --keep-incomplete", CliCommand::Read, "simulator", "x", "a.bin");
    row("the same port twice is one port", "-p Comm1 --port Comm1 -c x erase", CliCommand::Erase, "Comm1", "x", "");
    // The port column expects the first port named. The whole list is compared in runs(): Comm1
    // and Comm2 come from -p, Comm3 from --ports, and the second Comm1 is dropped.
    row("several ports", "-p Comm1 -p Comm2 --ports=Comm3,Comm1 -c x read out-{port}.bin", CliCommand::Read, "Comm1", "x", "out-{port}.bin");
    // With --loop a FILE to program needs no {round}, since it is read and not written, and the
    // --log file needs none either. Offset 0x1F0 is 496, so a number 8 bytes wide would take bytes
    // 496 to 503. The encoding is given in capitals and must still be accepted.
    row("a production run", "--ports simulator:1,simulator:2 --sim-instant -c x program a --serial-at 0x1F0 --serial-width 8 --serial-encoding ASCII-HEX --serial-state s --serial-start 0x10 --log l.csv --loop", CliCommand::Program, "simulator:1", "x", "a");
}

void tst_ArgumentParser::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, command);
    QFETCH(QString, port);
    QFETCH(QString, chip);
    // The table has no column for the list of ports, so this row is picked out by its tag. The tag
    // must match the one in runs_data(), because the comparison is skipped for any other.
    if (QByteArray(QTest::currentDataTag()) == "several ports")
        QCOMPARE(ArgumentParser::Parse(arguments).options.ports, (QStringList{"Comm1", "Comm2", "Comm3"}));
    QFETCH(QString, file);
    const ParseResult result = ArgumentParser::Parse(arguments);
    // Comes before the kind on purpose of the output: QCOMPARE leaves the slot at the first
    // mismatch, so a line refused by mistake shows the parser's message and not just two differing
    // numbers.
    QCOMPARE(result.text, QString());
    QCOMPARE(result.kind, Kind::Run);
    QCOMPARE(result.exitStatus(), ExitStatus::Success);
    QCOMPARE(int(result.options.command), command);
    QCOMPARE(result.options.port, port);
    QCOMPARE(result.options.chip, chip);
    QCOMPARE(result.options.file, file);
}

// A row is a refused line and the exact message. Parse returns a single message, so a new row
// should be complete apart from the one error it is about; otherwise another check may answer
// first.
void tst_ArgumentParser::usageErrors_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");

    // The empty line splits into an empty list, which is what the parser gets when the program is
    // started without arguments.
    QTest::newRow("nothing") << "" << "no command given";
    QTest::newRow("unknown command") << "burn" << "unknown command 'burn'";
    QTest::newRow("unknown long option") << "chips --colour" << "unknown option '--colour'";
    QTest::newRow("unknown short option") << "chips -x" << "unknown option '-x'";
    // Nothing follows "-p", so there is no value to take. The next row has "--port=" with nothing
    // behind it, which counts as missing too. Both messages repeat the option as it was typed,
    // short or long.
    QTest::newRow("value missing at the end") << "read f.bin -c x -p" << "option '-p' needs a value";
    QTest::newRow("empty value") << "read f.bin -c x --port=" << "option '--port' needs a value";
    // A flag with "=" is refused even for a value such as "yes", so "--json=no" cannot be mistaken
    // for switching it off.
    QTest::newRow("flag given a value") << "-p simulator -c x read f --json=yes" << "option '--json' takes no value";
    QTest::newRow("read without FILE") << "-p simulator -c x read" << "read: missing FILE";
    QTest::newRow("program without FILE") << "-p simulator -c x program" << "program: missing FILE";
    QTest::newRow("update without FIRMWARE") << "-p /dev/ttyS0 update" << "update: missing FIRMWARE";
    // The first surplus argument is the one named, here the second file.
    QTest::newRow("two files") << "-p simulator -c x read a b" << "read: unexpected argument 'b'";
    QTest::newRow("verify with a FILE") << "-p simulator -c x verify a.bin" << "verify: unexpected argument 'a.bin'";
    QTest::newRow("no port") << "-c x read a" << "read: no port given (-p PORT)";
    QTest::newRow("no chip") << "-p simulator read a" << "read: no chip given (-c CHIP)";
    QTest::newRow("update without port") << "update fw.hex" << "update: no port given (-p PORT)";
    // Typed as -c but reported as --chip: the messages about options that do not apply use the
    // long name, unlike those about missing values.
    QTest::newRow("chip for update") << "-p /dev/ttyS0 -c x update fw.hex" << "update: option '--chip' does not apply to this command";
    QTest::newRow("against for read") << "-p simulator -c x read a --against b" << "read: option '--against' does not apply to this command";
    QTest::newRow("backup for verify") << "-p simulator -c x verify --backup d" << "verify: option '--backup' does not apply to this command";
    QTest::newRow("no-verify for erase") << "-p simulator -c x erase --no-verify" << "erase: option '--no-verify' does not apply to this command";
    QTest::newRow("port for chips") << "-p simulator chips" << "chips: option '--port' does not apply to this command";
    QTest::newRow("sim-chip on a real port") << "-p /dev/ttyS0 -c x --sim-chip c erase" << "option '--sim-chip' needs '-p simulator'";
    QTest::newRow("sim-instant on a real port") << "-p Comm1 -c x --sim-instant erase" << "option '--sim-instant' needs '-p simulator'";
    QTest::newRow("unknown format") << "-p simulator -c x read a --format=hex" << "option '--format' takes ihex, srec or raw, not 'hex'";
    QTest::newRow("format for erase") << "-p simulator -c x erase --format raw" << "erase: option '--format' does not apply to this command";
    QTest::newRow("version with a value") << "--version=2" << "option '--version' takes no value";
    QTest::newRow("help for an unknown command") << "help burn" << "unknown command 'burn'";
    QTest::newRow("two chips") << "-p simulator -c A -c B erase" << "option '-c' given twice, as 'A' and as 'B'";
    // Other commands accept several ports; update refuses them even though the two differ.
    QTest::newRow("update on two ports") << "--port=/dev/ttyS0 -p /dev/ttyS1 update f.hex" << "update: one box at a time (one -p PORT)";
    // Splitting at the commas gives three names with an empty one in the middle. It is refused,
    // not skipped, since it may be a port left out by mistake.
    QTest::newRow("empty port in a list") << "--ports=Comm1,,Comm2 -c x erase" << "option '--ports' names an empty port";
    // Without {port} all the ports would write their image to the same a.bin. The wire log and the
    // simulator's chip file below follow the same rule.
    QTest::newRow("several ports, one read file") << "-p Comm1 -p Comm2 -c x read a.bin" << "read: with several ports FILE must hold {port}, which each port's name replaces";
    QTest::newRow("several ports, one wire log") << "--ports Comm1,Comm2 -c x erase --wire-log w" << "option '--wire-log' needs {port} in its name with several ports";
    QTest::newRow("several simulators, one chip") << "--ports simulator:1,simulator:2 --sim-chip c -c x erase" << "option '--sim-chip' needs {port} in its name with several ports";
    // One real port in the list is enough to refuse the option; all of them must be simulators.
    QTest::newRow("sim-instant with a real port among them") << "--ports simulator:1,Comm1 --sim-instant -c x erase" << "option '--sim-instant' needs '-p simulator'";
    // The chip file holds {port}, so that rule is met and the number itself is what fails. 100
    // lies just above the range and 0, in the next row, just below it.
    QTest::newRow("simulator 100 among the ports") << "--ports simulator:1,simulator:100 --sim-chip c{port} -c x erase" << "port 'simulator:100': simulated programmers are numbered simulator:1 to simulator:99";
    QTest::newRow("simulator 0") << "-p simulator:0 --sim-instant -c x erase" << "port 'simulator:0': simulated programmers are numbered simulator:1 to simulator:99";
    // A single port needs no {port}, but the rounds would share one log, so {round} is asked for
    // instead. The row for read in rounds applies the same rule to FILE.
    QTest::newRow("rounds, one wire log") << "-p Comm1 -c x erase --loop --wire-log w.jsonl" << "option '--wire-log' needs {round} in its name with --loop, which each round's number replaces";
    QTest::newRow("rounds from standard input") << "-p Comm1 -c x program - --loop" << "'-' reads the image from standard input, which --loop needs for its prompt between rounds; give a file";
    QTest::newRow("read in rounds, one file") << "-p Comm1 -c x read a.bin --loop" << "read: with --loop FILE must hold {round}, which each round's number replaces";
    // The offset and the state file belong together; this row leaves out the file and the next one
    // the offset, and the two messages differ.
    QTest::newRow("serial without state") << "-p Comm1 -c x program a --serial-at 16" << "program: serial numbers need both --serial-at OFFSET and --serial-state FILE";
    QTest::newRow("state without offset") << "-p Comm1 -c x program a --serial-state s" << "program: option '--serial-state' needs --serial-at OFFSET";
    QTest::newRow("record with state file") << "-p Comm1 -c x program a --serial-at 0 --record sqlite:r.db --serial-state s" << "options '--record' and '--serial-state' cannot go together: the record keeps the serial numbers and the chips' results";
    QTest::newRow("record with log") << "-p Comm1 -c x erase --record sqlite:r.db --log l.csv" << "options '--record' and '--log' cannot go together: the record keeps the serial numbers and the chips' results";
    // A bare file name has no scheme in front, so it is not taken for an SQLite path.
    QTest::newRow("record not a URL") << "-p Comm1 -c x erase --record r.db" << "option '--record': a record is sqlite:PATH, postgresql://[user[:password]@]host[:port]/dbname, not 'r.db'";
    // The record can stand in for the state file but not for the offset: --serial-start shows that
    // serial numbers are wanted, and their place in the image is still unknown.
    QTest::newRow("record serial without offset") << "-p Comm1 -c x program a --record sqlite:r.db --serial-start 5" << "program: serial numbers from the record need --serial-at OFFSET";
    QTest::newRow("record serial unverified") << "-p Comm1 -c x program a --record sqlite:r.db --serial-at 0 --verify=none" << "program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record";
    QTest::newRow("report without record") << "report" << "report: no record given (--record URL)";
    QTest::newRow("record unknown action") << "record drop --record sqlite:r.db" << "record: ACTION is list, repair or sync, not 'drop'";
    // The same option takes other values here than for read, where ihex, srec and raw are allowed.
    QTest::newRow("report format") << "report --record sqlite:r.db --format xml" << "option '--format' of report takes table, csv or json, not 'xml'";
    QTest::newRow("since on a chip command") << "-p Comm1 -c x erase --record sqlite:r.db --since 2026-01-01" << "erase: option '--since' does not apply to this command";
    // 9 and 0 are the values next to the ends of the allowed range 1 to 8, so the two rows pin
    // both limits.
    QTest::newRow("serial width 9") << "-p Comm1 -c x program a --serial-at 0 --serial-state s --serial-width 9" << "option '--serial-width' takes 1 to 8 bytes, not 9";
    QTest::newRow("serial width 0") << "-p Comm1 -c x program a --serial-at 0 --serial-state s --serial-width 0" << "option '--serial-width' takes 1 to 8 bytes, not 0";
    // Hexadecimal digits need the prefix: "0x1F" would be 31, while "1F" alone is refused and not
    // read as 1.
    QTest::newRow("serial offset no number") << "-p Comm1 -c x program a --serial-at 1F --serial-state s" << "program: '1F' is no number (decimal, or hexadecimal after 0x)";
    QTest::newRow("serial encoding") << "-p Comm1 -c x program a --serial-at 0 --serial-state s --serial-encoding bcd" << "option '--serial-encoding' takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not 'bcd'";
    // The line says --no-verify and the message --verify=none: both spellings end in the same
    // setting and so meet the same rule.
    QTest::newRow("serial without verify") << "-p Comm1 -c x program a --serial-at 0 --serial-state s --no-verify" << "program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state";
    QTest::newRow("serial for erase") << "-p Comm1 -c x erase --serial-state s" << "erase: option '--serial-state' does not apply to this command";
    QTest::newRow("run without a job") << "run" << "run: missing JOB";
    // Parse itself tries to open the job, so this path must not exist on the machine running the
    // test. The part in brackets is the system's text, which usageErrors() leaves out of the
    // comparison outside POSIX.
    QTest::newRow("run with a missing job") << "run /no/such/job.json" << "run: /no/such/job.json: could not be read (No such file or directory)";
    // Both would go to standard output, where the JSON text would be mixed into the image's bytes.
    QTest::newRow("read - with --json") << "-p simulator -c x read - --json" << "read: '-' writes the image to standard output, where --json would write too";
    QTest::newRow("keep-incomplete for program") << "-p simulator -c x program a --keep-incomplete" << "program: option '--keep-incomplete' does not apply to this command";
    QTest::newRow("accept-size-mismatch for read") << "-p simulator -c x read a --accept-size-mismatch" << "read: option '--accept-size-mismatch' does not apply to this command";
}

void tst_ArgumentParser::usageErrors()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    const ParseResult result = ArgumentParser::Parse(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QCOMPARE(result.kind, Kind::Error);
    QCOMPARE(result.exitStatus(), ExitStatus::Usage);
    // The system's own words for a missing file differ between systems.
    if (!PlatformFiles::IsPosix() && message.endsWith(QLatin1String("(No such file or directory)"))) {
        // Compares only up to and including the last opening bracket, here "run:
        // /no/such/job.json: could not be read (". The whole text is shown if that fails.
        QVERIFY2(result.text.startsWith(message.left(message.lastIndexOf(QLatin1Char('(')) + 1)), qPrintable(result.text));
        return;
    }
    QCOMPARE(result.text, message);
}

// Only the first line of the help is in the table, which is enough to tell the general page from a
// command's own page.
void tst_ArgumentParser::help_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("--help") << "--help" << "Usage: veltra-cli [OPTION]... COMMAND [ARGUMENT]";
    QTest::newRow("-h") << "-h" << "Usage: veltra-cli [OPTION]... COMMAND [ARGUMENT]";
    QTest::newRow("help") << "help" << "Usage: veltra-cli [OPTION]... COMMAND [ARGUMENT]";
    QTest::newRow("help read") << "help read" << "Usage: veltra-cli -p PORT -c CHIP read [OPTION]... FILE";
    QTest::newRow("read --help") << "read --help" << "Usage: veltra-cli -p PORT -c CHIP read [OPTION]... FILE";
    // The port is given, but chip and FILE are missing, which would be a usage error without
    // --help. The last word of the line never reaches the parser; help() takes it out first.
    QTest::newRow("help wins over errors") << "-p simulator program --help --bogus-free" << "Usage: veltra-cli -p PORT -c CHIP program [OPTION]... FILE";
    QTest::newRow("verify -h") << "verify -h" << "Usage: veltra-cli -p PORT -c CHIP verify [OPTION]...";
    QTest::newRow("clear-wpo") << "clear-wpo --help" << "Usage: veltra-cli -p PORT -c CHIP clear-wpo [OPTION]...";
    QTest::newRow("erase") << "erase --help" << "Usage: veltra-cli -p PORT -c CHIP erase [OPTION]...";
    QTest::newRow("update") << "update --help" << "Usage: veltra-cli -p PORT update [OPTION]... FIRMWARE";
    QTest::newRow("chips") << "chips --help" << "Usage: veltra-cli chips [--json]";
    QTest::newRow("ports") << "help ports" << "Usage: veltra-cli ports [--json]";
}

void tst_ArgumentParser::help()
{
    QFETCH(QString, line);
    QFETCH(QString, firstLine);
    QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Leaves "-p simulator program --help" of the one row that holds this word; the other rows
    // pass unchanged.
    arguments.removeAll(QStringLiteral("--bogus-free"));
    const ParseResult result = ArgumentParser::Parse(arguments);
    QCOMPARE(result.kind, Kind::Help);
    QCOMPARE(result.exitStatus(), ExitStatus::Success);
    // Takes the text up to the first line break, so the rest of a help page can change without
    // touching this test.
    QCOMPARE(result.text.section(QLatin1Char('\n'), 0, 0), firstLine);
}

// The text is not compared, so a new version number does not break the test.
void tst_ArgumentParser::version()
{
    const ParseResult result = ArgumentParser::Parse({QStringLiteral("--version")});
    QCOMPARE(result.kind, Kind::Version);
    QCOMPARE(result.exitStatus(), ExitStatus::Success);
}

// Supplies a main() with a QCoreApplication, so the test runs without a display. The .moc include
// must follow because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_ArgumentParser)
#include "tst_argumentparser.moc"
