/*
 * Builds the help text for a command of the CLI as a translated QString. The pages are English raw
 * literals with static storage, marked under the context "CliHelp" so that Qt's translation tools
 * collect them, and a constant table pairs each command with its page. TextFor searches that table
 * and translates the page it finds at the time of the call, adding a shared note on the production
 * record in two cases. The English text is itself the lookup key, so an edited page shows up in
 * English until its translation is renewed. No state is kept between calls.
 */
#include "cli/clihelp.h"

#include <QCoreApplication>

#include <array>

namespace {

// Shown for CliCommand::None and as the fallback of TextFor. The text starts right after the
// opening parenthesis, so no blank line comes first, and it ends with a newline, which the
// appended RecordNote relies on for its blank line. Inside this and the other raw literals a
// closing parenthesis directly followed by a double quote would end the string early; quotes
// elsewhere need no escape. The exit statuses are typed out by hand and must stay in step with the
// ExitStatus constants: 0 Success, 1 Refused, 2 Usage, 3 Serial, 4 Interrupted.
constexpr char Overview[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli [OPTION]... COMMAND [ARGUMENT]
Drive the VELTRA EEPROM programmer box for TMS370 microcontrollers from the
command line: read, program, verify, clear the WPO register, bulk-erase, and
update the box's firmware.

Commands:
  chips                      list the chips: entry name, chip, family code,
                             EEPROM size and socket adapter
  ports                      list the serial ports found, and the devices
                             the port entries Comm1..Comm8 point at
  read FILE                  read the chip's EEPROM into FILE
  program FILE               program FILE into the chip, then have the box
                             verify it
  verify                     have the box compare the chip with the image it
                             last programmed
  verify --against FILE      read the chip and compare it with FILE
  clear-wpo                  have the box set the chip's WPO register to 00h
  erase                      have the box bulk-erase the EEPROM to FFh
  update FIRMWARE            send a firmware dump to the box's boot loader
  run JOB                    run the command a job file describes
  checksum FILE              a sum or CRC over FILE or a range of it, and
                             written into a copy of it if asked
  help [COMMAND]             show this text, or the page of COMMAND

Options:
  -p, --port=PORT            the box's serial port: a device path such as
                             /dev/ttyUSB0 or /dev/serial/by-id/..., COM3 on
                             Windows, Comm1..Comm8 as mapped in the settings,
                             or 'simulator' for the simulated programmer
  -c, --chip=CHIP            the chip in the adapter: its Device menu entry
                             (TMS370CX56A) or its own name (TMS370C756A), in
                             any case; 'veltra-cli chips' lists them
  -q, --quiet                show no progress
  -y, --yes, --accept-size-mismatch
                             program a file of another size than the chip's
                             EEPROM without asking
      --keep-incomplete      read: keep an incomplete image (never a backup)
      --json                 print the outcome as one JSON object on stdout
      --wire-log=FILE        write every byte sent and received, with its time
                             in milliseconds, to FILE as JSON lines
      --backup=DIR           before program or erase, read the chip into
                             DIR/<chip>-<yyyymmdd-hhmmss>.bin
      --no-verify            program without the box's verify afterwards
      --against=FILE         verify: compare the chip with FILE
      --format=FORMAT        image file format: raw (the default, whatever the
                             file's extension), ihex (Intel HEX) or srec
                             (Motorola S-record)
      --sim-chip=FILE        with -p simulator: keep the simulated chip in FILE
                             (a raw image of the chip's size stays raw)
      --sim-instant          with -p simulator: skip the protocol's waits, for
                             demonstrations and tests
      --ports=PORT,PORT...   several boxes at once (as does -p given again);
                             'simulator:1'... are numbered simulators
      --log=FILE             append a line per chip (JSON lines, or CSV for
                             a name ending in .csv)
      --loop                 round after round, waiting for Enter between
      --overwrite            let a production run replace files that exist
      --serial-at=OFFSET --serial-width=N --serial-encoding=ENC
      --serial-state=FILE --serial-start=N --serial-step=K
                             program: a serial number in each chip (see
                             'veltra-cli help run')
  -h, --help                 show this help, or the help of the COMMAND given
      --version              show the version and end

Without those flags, the questions are asked on the terminal; with no terminal
they are answered no. Progress goes to standard error: a bar on a terminal, one
line per 10 % otherwise. FILE '-' is standard output for read, standard input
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
)");

// The count of eight is plain text, derived from no table here, so a change to the chip list has
// to be carried in by hand. The usage line shows neither -p nor -c, since the command only lists.
constexpr char ChipsPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli chips [--json]
List the eight chips the box serves, in the order of the Device menu: entry
name, chip, family code, EEPROM size in bytes and socket adapter. Either name
may be given to -c.

  --json   print the list as a JSON array on stdout
)");

// The usage line has no -p because nothing is opened by choice of the user. The Comm1..Comm8 names
// and the word 'simulator' are the same ones the overview describes for -p, so a renamed entry has
// to change in both texts.
constexpr char PortsPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli ports [--json]
List the serial ports found (device, description, serial number) and the
devices that the port entries Comm1..Comm8 point at; the settings' [Ports]
section maps them, 'simulator' naming the simulated programmer.

  --json   print both lists as one JSON object on stdout
)");

// The lines on --quiet, --json, --wire-log and --format are written out again in the pages that
// take them, so a change of wording or default must be made in each. The rule to keep in view is
// that FILE is replaced only by a whole or an accepted image: a read that stops short without
// --keep-incomplete or a yes leaves the earlier FILE in place and ends with 1.
constexpr char ReadPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli -p PORT -c CHIP read [OPTION]... FILE
Read the chip's EEPROM (256 or 512 bytes) into FILE ('-': standard output).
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
      --format=FORMAT  the file's format: raw (the default), ihex or srec

Exit status: 0 read, 1 the box sent nothing or too little, 2 FILE cannot be
written, 3 serial failure, 4 interrupted.
)");

// The size rule in numbers: for a 256-byte chip, a 300-byte file has its first 256 bytes sent and
// 44 left out, while a 200-byte file is sent with 56 bytes of FFh after it. The times are plain
// text too; 11.7 s and 23.4 s are the same rate of about 45.7 ms a byte, so both change together.
// The three spellings of --yes stand for the single flag CliOptions::yes, whereas --no-verify and
// --verify=none have a field each, noVerify and verify.
constexpr char ProgramPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli -p PORT -c CHIP program [OPTION]... FILE
Program FILE into the chip's EEPROM, then check it: by default the box's own
verify, or the chip read back and compared with the image sent. The box does not acknowledge the bytes: the program waits the box's fixed
programming time (11.7 s for 256 bytes, 23.4 s for 512). A file of another
size than the chip's EEPROM asks first: its first bytes are sent, and the
bytes past the end of a shorter file are sent as FFh. FILE is read whole before
anything is sent ('-': standard input). A backup must hold the whole chip, or
nothing is programmed.

  -y, --yes, --accept-size-mismatch
                       program a file of the wrong size without asking
      --verify=HOW     box (the default): the box's verify; read-back: read the
                       chip and compare it with the image sent (39 s for 512
                       bytes); none: no check
      --no-verify      the same as --verify=none
      --backup=DIR     first read the chip into DIR/<chip>-<yyyymmdd-hhmmss>.bin
  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE
      --format=FORMAT  the file's format: raw (the default), ihex or srec

Exit status: 0 programmed (and verified), 1 the verify found a difference or
the backup read was incomplete, 2 FILE cannot be read or the size was turned
down, 3 serial failure, 4 interrupted (after the programming, without the
verify).
)");

// Two usage lines, because the two forms compare against different things: the image the box still
// holds from its last programming, or a FILE on this PC. Passes count from 1 and offsets from 0,
// hence the "less one": a difference reported at pass 17 is shown as offset 16. Status 1 stands
// for a mismatch as well as for a box that did not answer, so the status alone does not tell a
// script which it was.
constexpr char VerifyPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli -p PORT -c CHIP verify [OPTION]...
       veltra-cli -p PORT -c CHIP verify --against=FILE [OPTION]...
Without --against, the box compares the chip with the image it programmed
last and reports the first difference; the offset shown is the pass at which
the box reported it, less one.
With --against, the chip is read and compared with FILE: every differing
offset is listed with the chip's and the file's byte, followed by a diagnosis
where the pattern tells one (an erased chip, a wrong chip or adapter, a
programming that stopped early).

      --against=FILE   compare the chip with FILE
  -q, --quiet          show no progress
      --json           print the outcome, with the differences, as JSON
      --wire-log=FILE  log every byte on the line to FILE
      --format=FORMAT  FILE's format: raw (the default), ihex or srec

Exit status: 0 the chip matches, 1 it differs or the box did not answer, 2
FILE cannot be read, 3 serial failure, 4 interrupted. The TMS374 chips cannot
be verified.
)");

// Status 0 is worded as "sent", not "cleared", because the box gives no answer that could confirm
// the result. For the same reason the list has no status 1. Keep that wording if the page is
// edited, or a script's author will read more into a 0 than it says.
constexpr char ClearWpoPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli -p PORT -c CHIP clear-wpo [OPTION]...
Have the box set the chip's write-protect override register to 00h. The box
does not answer; the command ends after the box's 500 ms.

  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE

Exit status: 0 sent, 2 usage problem, 3 serial failure, 4 interrupted (after
the command). The TMS374 chips have no such command.
)");

// As with clear-wpo, 0 means that the command went out, not that the chip was found blank. Status
// 1 is listed here only on account of --backup: the read before the erase can come back
// incomplete, and then the erase is not sent.
constexpr char ErasePage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli -p PORT -c CHIP erase [OPTION]...
Have the box bulk-erase the chip's EEPROM: every byte becomes FFh. The box
does not answer; the command ends after the box's 500 ms.

      --backup=DIR     first read the chip into DIR/<chip>-<yyyymmdd-hhmmss>.bin;
                       an incomplete backup means no erase
  -q, --quiet          show no progress
      --json           print the outcome as JSON
      --wire-log=FILE  log every byte on the line to FILE

Exit status: 0 sent, 1 the backup read was incomplete, 2 usage or backup
folder problem, 3 serial failure, 4 interrupted (after the erase). The TMS374
chips cannot be erased.
)");

// The usage line has no -c, as the firmware goes to the box and not to a chip. In numbers, a dump
// of 1000 bytes gives 7 blocks of 130, that is 910 bytes sent, and the last 90 are left out with
// the warning. An interruption weighs more here than for the other commands: it takes effect
// between blocks and leaves the box with part of an image, which is why the page tells the user to
// run the update again.
constexpr char UpdatePage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli -p PORT update [OPTION]... FIRMWARE
Send the firmware dump FIRMWARE (a text file with "FlashDump[" and 0x bytes)
to the box's boot loader: the box is restarted through DTR, must answer as a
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
)");

// The braces in {port} and {round} are shown as typed, since TextFor passes the page through no
// formatting. By the rule given, /dev/ttyUSB0 becomes ttyUSB0 and simulator:1 becomes simulator-1.
// The limit of 2^53 comes from JSON numbers being held as doubles: 9007199254740993 is 2^53 + 1
// and would be rounded to 9007199254740992, so a serial number of that size has to be a text. The
// key list must follow the job file's parser, as an unlisted key is described as an error. The
// record is left to the note that TextFor appends.
constexpr char RunPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli run [OPTION]... JOB
Several boxes, serial numbers and a per-chip log. The same options go with
the chip commands themselves; run takes them from the JSON object in JOB,
and options on the command line take the place of the file's.

Several ports (-p given again, or --ports=A,B): read, program, verify,
clear-wpo and erase run on every port at once, each with its own box; one that
fails never stops the others. FILE of read, --wire-log and --sim-chip must hold
{port}, which the port's name replaces ("/dev/" left off, "/" and ":" as "-").
A table (port, chip, result, seconds, CRC-32) ends the run; the exit status
is the worst port's; --json gives one object with an entry per port. Every
file a round writes is checked against every other file of the run before
the round starts. FILE '-' is read once and goes to every port. A backup's
name holds its port: <chip>-<yyyymmdd-hhmmss>-on-<port>.bin.

      --loop           after each round: "Put the next chips in and press
                       Enter; q and Enter to stop"; only an empty line starts
                       the next round, q, quit or exit end the run, anything
                       else is asked again; Ctrl-C there ends the run with the
                       table of all rounds; read's FILE and --wire-log need
                       {round}; FILE '-' does not go with --loop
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
more go in as texts ("9007199254740993"). No file the run writes may be JOB.
)");

// END is exclusive, which makes room for a result right behind the range: in a 512-byte image,
// --range=:0x1FE covers the 510 bytes 0 to 0x1FD, and --write-at=0x1FE puts a 16-bit result into
// the last two. The result must lie outside the range, because writing it inside would change the
// very bytes it was computed from. For --poly the top bit is implied by the width: 0x1021 with 16
// bits stands for 0x11021. Only 0 and 2 are listed as statuses, since no box or port takes part.
constexpr char ChecksumPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli checksum FILE --algo=NAME [OPTION]...
Compute a checksum over FILE, or over a range of it, without a box. With
--write-at the result is also written into the image at OFFSET, and the image
goes to --output=FILE, or back over FILE with --in-place (the whole file is
replaced only once the new one is complete).

  --algo=NAME      sum8, sum16 (the bytes added up in 16 bits), sum16le,
                   sum16be (16-bit words in that order), twos8
                   (two's complement of the 8-bit sum), xor8, crc-8/smbus,
                   crc-8/maxim-dow, crc-16/ccitt-false, crc-16/arc,
                   crc-16/modbus, crc-16/xmodem, crc-16/kermit, crc-32/iso-hdlc
                   (also crc32), crc-32/bzip2, crc-32/iscsi, or crc with:
    --width=BITS   1 to 32
    --poly=VALUE   the polynomial without its top bit (0x1021)
    --init=VALUE   the start value (default 0)
    --refin        bits of each byte taken from the lowest up
    --refout       the result's bits turned round before the final XOR
    --xorout=VALUE XORed with the result (default 0)
  --range=START:END  the bytes from START up to, not including, END (decimal,
                   or hex as 0x1F0 or 1F0h); either may be left out; default
                   the whole image
  --write-at=OFFSET  write the result at OFFSET (outside the range)
  --order=le|be    the result's byte order at OFFSET (needed with --write-at;
                   any case)
  -o, --output=FILE  where the image with the result goes; '-' is standard
                   output (the outcome then goes to standard error)
  --in-place       write the image with the result back over FILE
  --format=FORMAT  the file's format: raw (the default), ihex or srec; a
                   written image keeps it
  --json           print the outcome as one JSON object on stdout

Exit status: 0 computed (and written), 2 usage or file problem; nothing is
written then.
)");

// One page serves two commands, report and record, so Pages has two rows pointing at it and both
// usage forms stand at the top. Here --format picks the layout of the report (table, csv, json),
// while in the chip pages it names an image file's format; CliOptions has a single format string,
// so its meaning depends on the command.
constexpr char RecordPage[] = QT_TRANSLATE_NOOP("CliHelp", R"(Usage: veltra-cli report --record=URL [--job=NAME] [--since=TIME] [--format=F]
       veltra-cli record list|repair|sync --record=URL [--station=NAME]
The production record that the stations of a line share: every serial number
handed out and what became of it, and every chip's result.

  --record=URL     sqlite:PATH, or postgresql://[user[:password]@]host[:port]/db
                   (also postgres://); a password may come from PGPASSWORD or
                   ~/.pgpass instead, and is never printed
  --station=NAME   this station's name in the record (default: the host name)
  --job=NAME       one job only
  --since=TIME     report: chips from TIME on (2026-03-01T06:00:00Z)
  --format=F       report: table (the default), csv or json

report             per job, station and port: chips, passed, failed, yield,
                   chips per hour, first and last number used, numbers void
                   and why, numbers still reserved (a chip under way, or its
                   result waiting in that station's journal)
record list        the jobs in the record
record repair      makes void the numbers the station left reserved when it
                   stopped (refused while it runs on this PC)
record sync        writes the results waiting in this PC's journal

A production run takes --record URL in place of --serial-state and --log
(--station and --job name it there; the job defaults to the job file's or the
image file's name). A job whose chip, image or serial numbers differ from
what the record holds under its name is refused before anything is sent.

Exit status: 0 done, 2 usage problem or record not reachable.
)");

// Appended to the overview and to the page of run.
constexpr char RecordNote[] = QT_TRANSLATE_NOOP("CliHelp", R"(
Production line: --record=URL (sqlite:PATH or postgresql://...) takes the
place of --serial-state and --log; 'veltra-cli help report' tells the record,
report and record list|repair|sync.
)");

// A row of the help table. It holds the untranslated source text, so that the table can be a
// compile-time constant and the language is settled only when the help is asked for.
struct Page
{
    // The search key. Rows are matched by this value and not by their position, so the table's
    // order need not follow the enum.
    CliCommand command;
    const char *text;
};

// Has a row for each of the 13 enumerators of CliCommand. The size is written out: a further row
// without raising it does not compile, but raising it without adding a row does, leaving a last
// entry of None with a null text, hidden only because the real None row is found first. A command
// added to the enum without a row here gets the overview instead of a page, with no warning.
constexpr std::array<Page, 13> Pages{{
    {CliCommand::None, Overview},
    {CliCommand::Chips, ChipsPage},
    {CliCommand::Ports, PortsPage},
    {CliCommand::Read, ReadPage},
    {CliCommand::Program, ProgramPage},
    {CliCommand::Verify, VerifyPage},
    {CliCommand::ClearWpo, ClearWpoPage},
    {CliCommand::Erase, ErasePage},
    {CliCommand::Update, UpdatePage},
    {CliCommand::Run, RunPage},
    {CliCommand::Checksum, ChecksumPage},
    {CliCommand::Report, RecordPage},
    {CliCommand::Record, RecordPage},
}};

} // namespace

// Returns a new string on each call, in the language of the translators installed at that moment,
// so install them before asking for help. Where no translation matches, Qt hands back the English
// source text, and the help still appears. The translate calls take the page through a variable,
// which the collecting tool cannot follow; the QT_TRANSLATE_NOOP marks on the literals make up for
// that, and their context must stay equal to the "CliHelp" used here.
QString CliHelp::TextFor(CliCommand command)
{
    // The comparisons and the || bind tighter than the ?:, so the whole test picks between note
    // and empty string. For Run the result is RunPage, a blank line and the production paragraph;
    // for Read the empty string adds nothing and the page stands alone. Report and Record go
    // without the note because their own page already covers the record.
    const QString note = command == CliCommand::None || command == CliCommand::Run ? QCoreApplication::translate("CliHelp", RecordNote) : QString();
    // The first matching row wins, so a second row for the same command would have no effect.
    for (const Page &page : Pages) {
        if (page.command == command)
            return QCoreApplication::translate("CliHelp", page.text) + note;
    }
    // Reached only for a value without a row in Pages, so that the caller gets usable help rather
    // than an empty string. The variable note is empty for such a value, as it is filled just for
    // None and Run, hence the second translate call to give the same text as None.
    return QCoreApplication::translate("CliHelp", Overview) + QCoreApplication::translate("CliHelp", RecordNote);
}
