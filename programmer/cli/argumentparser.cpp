/*
 * Turns a command line into a ParseResult: options to run with, help, a version request or an
 * error text. Scanner walks the arguments once and fills the options from a table without regard
 * to the command. Scan then looks up the command, runs the checks in turn and stops at the first
 * problem. For run, ScanJob puts the job file's command line in front of the options given and
 * sends the joined line through Scan again. Parse adds whether JSON was asked for, so that errors
 * carry it too.
 */
#include "cli/argumentparser.h"

#include "cli/clihelp.h"
#include "cli/portresolver.h"
#include "formats/imageformat.h"
#include "production/jobfile.h"
#include "production/productionrecords.h"
#include "production/recordurl.h"
#include "production/serialnumber.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace {

using Kind = ParseResult::Kind;

// Gives a command its own bit, so that a set of commands is one mask. The enumerator's value must
// stay below the number of bits in unsigned.
constexpr unsigned Bit(CliCommand command)
{
    return 1U << static_cast<unsigned>(command);
}

// More than a shorthand for the option table: CheckCommand demands a chip from these commands, and
// ScanJob accepts no others as a job's operation.
constexpr unsigned ChipCommands =
    Bit(CliCommand::Read) | Bit(CliCommand::Program) | Bit(CliCommand::Verify) | Bit(CliCommand::ClearWpo)
    | Bit(CliCommand::Erase);
// Update talks to a port but needs no chip.
constexpr unsigned PortCommands = ChipCommands | Bit(CliCommand::Update);
constexpr unsigned ImageCommands =
    Bit(CliCommand::Read) | Bit(CliCommand::Program) | Bit(CliCommand::Verify) | Bit(CliCommand::Checksum);
// Run, Report and Record are not in this mask despite its name. The json option adds the last two
// itself, and run returns from Scan before its options are checked.
constexpr unsigned AllCommands = PortCommands | Bit(CliCommand::Chips) | Bit(CliCommand::Ports) | Bit(CliCommand::Checksum);
constexpr unsigned Sum = Bit(CliCommand::Checksum);

// One option: its names, where its value or flag goes, the commands that take it.
struct OptionEntry
{
    const char *longName;
    // Zero when the option has no short form.
    char shortName;
    // At most one of value and flag is set. Store takes a row with neither as the request for
    // help.
    QString CliOptions::*value;
    bool CliOptions::*flag;
    // Zero lets the option go with every command.
    unsigned commands;
};

constexpr unsigned RecordCommands = Bit(CliCommand::Report) | Bit(CliCommand::Record);

// Two rows may share a target: ports writes where port does, and accept-size-mismatch sets the
// same flag as yes. The size must match the number of rows, since a larger one would leave entries
// with a null name.
constexpr std::array<OptionEntry, 42> Options{{
    {"port", 'p', &CliOptions::port, nullptr, PortCommands},
    {"ports", 0, &CliOptions::port, nullptr, ChipCommands},
    {"serial-at", 0, &CliOptions::serialAt, nullptr, Bit(CliCommand::Program)},
    {"serial-width", 0, &CliOptions::serialWidth, nullptr, Bit(CliCommand::Program)},
    {"serial-encoding", 0, &CliOptions::serialEncoding, nullptr, Bit(CliCommand::Program)},
    {"serial-state", 0, &CliOptions::serialState, nullptr, Bit(CliCommand::Program)},
    {"serial-start", 0, &CliOptions::serialStart, nullptr, Bit(CliCommand::Program)},
    {"serial-step", 0, &CliOptions::serialStep, nullptr, Bit(CliCommand::Program)},
    {"log", 0, &CliOptions::log, nullptr, ChipCommands},
    {"record", 0, &CliOptions::record, nullptr, ChipCommands | RecordCommands},
    {"station", 0, &CliOptions::station, nullptr, ChipCommands | Bit(CliCommand::Record)},
    {"job", 0, &CliOptions::job, nullptr, ChipCommands | RecordCommands},
    {"since", 0, &CliOptions::since, nullptr, Bit(CliCommand::Report)},
    {"loop", 0, nullptr, &CliOptions::loop, ChipCommands},
    {"overwrite", 0, nullptr, &CliOptions::overwrite, ChipCommands},
    {"chip", 'c', &CliOptions::chip, nullptr, ChipCommands},
    {"quiet", 'q', nullptr, &CliOptions::quiet, PortCommands},
    {"yes", 'y', nullptr, &CliOptions::yes, PortCommands},
    {"accept-size-mismatch", 0, nullptr, &CliOptions::yes, Bit(CliCommand::Program)},
    {"keep-incomplete", 0, nullptr, &CliOptions::keepIncomplete, Bit(CliCommand::Read)},
    {"json", 0, nullptr, &CliOptions::json, AllCommands | RecordCommands},
    {"wire-log", 0, &CliOptions::wireLog, nullptr, ChipCommands},
    {"backup", 0, &CliOptions::backupDir, nullptr, Bit(CliCommand::Program) | Bit(CliCommand::Erase)},
    {"no-verify", 0, nullptr, &CliOptions::noVerify, Bit(CliCommand::Program)},
    {"verify", 0, &CliOptions::verify, nullptr, Bit(CliCommand::Program)},
    {"against", 0, &CliOptions::against, nullptr, Bit(CliCommand::Verify)},
    {"format", 0, &CliOptions::format, nullptr, ImageCommands | Bit(CliCommand::Report)},
    {"sim-chip", 0, &CliOptions::simChip, nullptr, ChipCommands},
    {"sim-instant", 0, nullptr, &CliOptions::simInstant, ChipCommands},
    {"range", 0, &CliOptions::range, nullptr, Sum},
    {"algo", 0, &CliOptions::algo, nullptr, Sum},
    {"width", 0, &CliOptions::width, nullptr, Sum},
    {"poly", 0, &CliOptions::poly, nullptr, Sum},
    {"init", 0, &CliOptions::init, nullptr, Sum},
    {"xorout", 0, &CliOptions::xorout, nullptr, Sum},
    {"refin", 0, nullptr, &CliOptions::refin, Sum},
    {"refout", 0, nullptr, &CliOptions::refout, Sum},
    {"write-at", 0, &CliOptions::writeAt, nullptr, Sum},
    {"order", 0, &CliOptions::order, nullptr, Sum},
    {"output", 'o', &CliOptions::output, nullptr, Sum},
    {"in-place", 0, nullptr, &CliOptions::inPlace, Sum},
    {"help", 'h', nullptr, nullptr, 0},
}};

struct CommandEntry
{
    const char *name;
    CliCommand command;
    // Name of the one operand the command takes, or nullptr for none.
    const char *operand;
};

// The operand ends up in CliOptions::file, even where it is the ACTION of record; only run's JOB
// goes to ScanJob instead. Verify takes no operand because its image comes through --against.
constexpr std::array<CommandEntry, 12> Commands{{
    {"chips", CliCommand::Chips, nullptr},
    {"ports", CliCommand::Ports, nullptr},
    {"read", CliCommand::Read, "FILE"},
    {"program", CliCommand::Program, "FILE"},
    {"verify", CliCommand::Verify, nullptr},
    {"clear-wpo", CliCommand::ClearWpo, nullptr},
    {"erase", CliCommand::Erase, nullptr},
    {"update", CliCommand::Update, "FIRMWARE"},
    {"run", CliCommand::Run, "JOB"},
    {"checksum", CliCommand::Checksum, "FILE"},
    {"report", CliCommand::Report, nullptr},
    {"record", CliCommand::Record, "ACTION"},
}};

// CliCommand::None has no row and gives nullptr, which is how Scan recognises an unknown command.
const CommandEntry *SpecOf(CliCommand command)
{
    for (const CommandEntry &entry : Commands) {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}

// Names must match in full and in case; there are no abbreviations.
const OptionEntry *LongOption(const QString &name)
{
    for (const OptionEntry &entry : Options) {
        if (name == QLatin1String(entry.longName))
            return &entry;
    }
    return nullptr;
}

const OptionEntry *ShortOption(QChar name)
{
    for (const OptionEntry &entry : Options) {
        // Without the test for zero, a NUL character would match the first row that has no short
        // name.
        if (entry.shortName != 0 && name == QLatin1Char(entry.shortName))
            return &entry;
    }
    return nullptr;
}

bool TakesValue(const OptionEntry &entry)
{
    return entry.value != nullptr;
}

// Walks the arguments once, collecting options and operands.
class Scanner
{
public:
    explicit Scanner(const QStringList &arguments)
        : m_arguments(arguments)
    {
    }

    std::optional<QString> Run();

    CliOptions options;
    QStringList operands;
    // Where each operand stood among the arguments.
    QList<qsizetype> operandIndexes;
    // Every option in the order given, repeats included. It points into the static table and tells
    // the later checks what was typed, which the filled options no longer show.
    QList<const OptionEntry *> seen;
    bool help = false;
    bool version = false;

private:
    std::optional<QString> TakeLong(const QString &argument);
    std::optional<QString> TakeShort(const QString &argument);
    std::optional<QString> Store(const OptionEntry &entry, const QString &shownName, std::optional<QString> value);
    std::optional<QString> NextValue();

    // Held by reference: the list must outlive the scanner.
    const QStringList &m_arguments;
    // The next argument to read. NextValue moves it too, so an option's value is not scanned again
    // as an operand.
    qsizetype m_next = 0;
};

// Returns nothing when the scan went through, else the text of the first error; the arguments
// after that stay unread.
std::optional<QString> Scanner::Run()
{
    bool optionsEnded = false;
    while (m_next < m_arguments.size()) {
        const QString argument = m_arguments.at(m_next++);
        std::optional<QString> error;
        // A lone dash is an operand, as it stands for standard input or output. After "--" even an
        // argument with a leading dash is one.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            operands.append(argument);
            // m_next has already moved past the argument, hence the minus one.
            operandIndexes.append(m_next - 1);
        }
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (argument.startsWith(QLatin1String("--")))
            error = TakeLong(argument);
        else
            error = TakeShort(argument);
        if (error)
            return error;
    }
    return std::nullopt;
}

std::optional<QString> Scanner::TakeLong(const QString &argument)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // In "--format=raw" the sign is at 8, so six characters from position 2 give "format". Without
    // a sign, -1 takes the rest.
    const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
    // Version has no row in the table, so it must be caught before the lookup.
    if (name == QLatin1String("version")) {
        version = true;
        return equals < 0 ? std::nullopt : std::optional(QCoreApplication::translate("ArgumentParser", "option '--version' takes no value"));
    }
    const OptionEntry *entry = LongOption(name);
    if (!entry)
        return QCoreApplication::translate("ArgumentParser", "unknown option '--%1'").arg(name);
    // An absent value and an empty one differ: "--log" goes on to take the next argument, while
    // "--log=" is refused by Store.
    std::optional<QString> value;
    if (equals >= 0)
        value = argument.mid(equals + 1);
    return Store(*entry, QStringLiteral("--") + name, value);
}

// Reads a cluster of letters: "-qy" sets two flags, and "-qpCOM3" sets quiet and then the port
// COM3.
std::optional<QString> Scanner::TakeShort(const QString &argument)
{
    for (qsizetype i = 1; i < argument.size(); ++i) {
        const OptionEntry *entry = ShortOption(argument.at(i));
        if (!entry)
            return QCoreApplication::translate("ArgumentParser", "unknown option '-%1'").arg(argument.at(i));
        const QString shown = QStringLiteral("-") + argument.at(i);
        // An option with a value swallows the rest of the cluster. As the last letter it leaves
        // the value to Store, which fetches the next argument.
        if (TakesValue(*entry) && i + 1 < argument.size())
            return Store(*entry, shown, argument.mid(i + 1));
        if (const auto error = Store(*entry, shown, std::nullopt))
            return error;
    }
    return std::nullopt;
}

// Puts one option into effect. The shown name is the spelling the user typed and serves the
// messages alone; the value is empty when none was attached to the option.
std::optional<QString> Scanner::Store(const OptionEntry &entry, const QString &shownName, std::optional<QString> value)
{
    seen.append(&entry);
    if (!TakesValue(entry)) {
        if (value)
            return QCoreApplication::translate("ArgumentParser", "option '%1' takes no value").arg(shownName);
        if (entry.flag)
            options.*entry.flag = true;
        else
            help = true;
        return std::nullopt;
    }
    // The next argument is taken as it stands, even with a leading dash, so that "--against -"
    // works.
    if (!value)
        value = NextValue();
    if (!value || value->isEmpty())
        return QCoreApplication::translate("ArgumentParser", "option '%1' needs a value").arg(shownName);
    // Every -p and --ports adds to the ports the command runs on at once.
    if (entry.value == &CliOptions::port) {
        // "-p COM3,COM4 -p COM3" leaves two ports: blanks round a name are cut off and repeats
        // dropped.
        for (const QString &port : value->split(QLatin1Char(','))) {
            if (port.trimmed().isEmpty())
                return QCoreApplication::translate("ArgumentParser", "option '%1' names an empty port").arg(shownName);
            if (!options.ports.contains(port.trimmed()))
                options.ports.append(port.trimmed());
        }
        // Keeps the first port in the single field, so that later checks can test it for
        // emptiness. The list has an entry by now because empty names were refused.
        options.port = options.ports.first();
        return std::nullopt;
    }
    // A second, different value would leave the user guessing which one counts.
    const QString &earlier = options.*entry.value;
    // Repeating the same value is accepted. An empty earlier value means the option was not given,
    // since empty values never get this far.
    if (!earlier.isEmpty() && earlier != *value)
        return QCoreApplication::translate("ArgumentParser", "option '%1' given twice, as '%2' and as '%3'").arg(shownName, earlier, *value);
    options.*entry.value = *value;
    return std::nullopt;
}

std::optional<QString> Scanner::NextValue()
{
    if (m_next >= m_arguments.size())
        return std::nullopt;
    return m_arguments.at(m_next++);
}

// Leaves json false here; Parse sets it afterwards.
ParseResult Error(const QString &text)
{
    return {Kind::Error, {}, false, text};
}

// Whether --json is among the options, also where the scan stopped at an
// error before it got there.
bool AsksForJson(const QStringList &arguments)
{
    // Reads the raw arguments, because a scan that failed halfway may not have reached the option.
    // After "--" the word would be an operand, so the search ends there.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--json"))
            return true;
    }
    return false;
}

// The options given must belong to the command, and the command needs its
// operand, its port and its chip.
std::optional<QString> CheckCommand(const Scanner &scan, const CommandEntry &command)
{
    const QString name = QLatin1String(command.name);
    if (command.command == CliCommand::Update && scan.options.ports.size() > 1)
        return QCoreApplication::translate("ArgumentParser", "update: one box at a time (one -p PORT)");
    for (const OptionEntry *entry : scan.seen) {
        // Names the option by its long form even if the short one was typed.
        if (entry->commands != 0 && !(entry->commands & Bit(command.command)))
            return QCoreApplication::translate("ArgumentParser", "%1: option '--%2' does not apply to this command").arg(name, QLatin1String(entry->longName));
    }
    const qsizetype wanted = command.operand ? 1 : 0;
    // The first operand is the command itself and does not count. For "read a b" one is wanted,
    // and the message names operand 2, "b".
    if (scan.operands.size() - 1 < wanted)
        return QCoreApplication::translate("ArgumentParser", "%1: missing %2").arg(name, QLatin1String(command.operand));
    if (scan.operands.size() - 1 > wanted)
        return QCoreApplication::translate("ArgumentParser", "%1: unexpected argument '%2'").arg(name, scan.operands.at(wanted + 1));
    if (wanted == 1 && scan.operands.at(1).isEmpty())
        return QCoreApplication::translate("ArgumentParser", "%1: %2 is an empty name").arg(name, QLatin1String(command.operand));
    // Relies on Store, which fills port whenever it accepts a port list.
    if ((PortCommands & Bit(command.command)) && scan.options.port.isEmpty())
        return QCoreApplication::translate("ArgumentParser", "%1: no port given (-p PORT)").arg(name);
    if ((ChipCommands & Bit(command.command)) && scan.options.chip.isEmpty())
        return QCoreApplication::translate("ArgumentParser", "%1: no chip given (-c CHIP)").arg(name);
    return std::nullopt;
}

// "{port}" must make the file of each port its own when there are several.
std::optional<QString> CheckPortNames(const CliOptions &options)
{
    // With one port, or none, no two files can collide.
    if (options.ports.size() < 2)
        return std::nullopt;
    const QString port = QStringLiteral("{port}");
    // Of the commands that take FILE, read is the one that writes it for each port; program may
    // use the same image for all of them.
    if (options.command == CliCommand::Read && !options.file.contains(port))
        return QCoreApplication::translate("ArgumentParser", "read: with several ports FILE must hold {port}, which each port's name replaces");
    if (!options.wireLog.isEmpty() && !options.wireLog.contains(port))
        return QCoreApplication::translate("ArgumentParser", "option '--wire-log' needs {port} in its name with several ports");
    if (!options.simChip.isEmpty() && !options.simChip.contains(port))
        return QCoreApplication::translate("ArgumentParser", "option '--sim-chip' needs {port} in its name with several ports");
    return std::nullopt;
}

// Checks the options that depend on one another and returns the first problem. It needs the
// command and the file already filled in, and the order inside matters: the number check must come
// before the width is used.
std::optional<QString> CheckProductionOptions(const CliOptions &options)
{
    if (const auto problem = CheckPortNames(options))
        return problem;
    if (options.loop && options.command == CliCommand::Read && !options.file.contains(QLatin1String("{round}")))
        return QCoreApplication::translate("ArgumentParser", "read: with --loop FILE must hold {round}, which each round's number replaces");
    // Every round keeps its own wire log.
    if (options.loop && !options.wireLog.isEmpty() && !options.wireLog.contains(QLatin1String("{round}")))
        return QCoreApplication::translate("ArgumentParser", "option '--wire-log' needs {round} in its name with --loop, which each round's number replaces");
    // Standard input answers the prompt between rounds: it holds no image then.
    if (options.loop && (options.file == QLatin1String("-") || options.against == QLatin1String("-")))
        return QCoreApplication::translate("ArgumentParser", "'-' reads the image from standard input, which --loop needs for its prompt between rounds; give a file");
    // The state file is left out on purpose of this flag; the check for --serial-state without an
    // offset stands on its own below.
    const bool serial = !options.serialAt.isEmpty() || !options.serialWidth.isEmpty() || !options.serialEncoding.isEmpty()
                        || !options.serialStart.isEmpty() || !options.serialStep.isEmpty();
    // The record takes the place of both files.
    if (const auto clash = ProductionRecords::clashOf(options.record, options.serialState, options.log); clash != ProductionRecords::Clash::None)
        return QCoreApplication::translate("ArgumentParser", "options '--record' and '%1' cannot go together: the record keeps the serial numbers and the chips' results")
            .arg(QLatin1String(clash == ProductionRecords::Clash::SerialState ? "--serial-state" : "--log"));
    // Parsed here just for its error text; the parsed address is not kept.
    if (!options.record.isEmpty()) {
        QString problem;
        if (!RecordUrl::parse(options.record, &problem))
            return QCoreApplication::translate("ArgumentParser", "option '--record': %1").arg(problem);
    }
    if (serial && !options.record.isEmpty() && options.serialAt.isEmpty())
        return QCoreApplication::translate("ArgumentParser", "program: serial numbers from the record need --serial-at OFFSET");
    // Without a record the numbers need a file to be kept in, so both the offset and the state
    // file are required.
    if (serial && options.record.isEmpty() && (options.serialState.isEmpty() || options.serialAt.isEmpty()))
        return QCoreApplication::translate("ArgumentParser", "program: serial numbers need both --serial-at OFFSET and --serial-state FILE");
    if (!options.serialState.isEmpty() && options.serialAt.isEmpty())
        return QCoreApplication::translate("ArgumentParser", "program: option '--serial-state' needs --serial-at OFFSET");
    // Each number that was given must parse, since the width below is dereferenced without another
    // check.
    for (const QString *number : {&options.serialAt, &options.serialWidth, &options.serialStart, &options.serialStep}) {
        if (!number->isEmpty() && !SerialEncodings::parseNumber(*number))
            return QCoreApplication::translate("ArgumentParser", "program: '%1' is no number (decimal, or hexadecimal after 0x)").arg(*number);
    }
    // An option left out counts as 4 bytes for this range check; the options themselves stay
    // empty. The dereference relies on the loop above.
    const quint64 width = options.serialWidth.isEmpty() ? 4 : *SerialEncodings::parseNumber(options.serialWidth);
    if (width < 1 || width > quint64(SerialLayout::MaxWidth))
        return QCoreApplication::translate("ArgumentParser", "option '--serial-width' takes 1 to %1 bytes, not %2").arg(SerialLayout::MaxWidth).arg(options.serialWidth);
    if (!options.serialEncoding.isEmpty() && !SerialEncodings::fromName(options.serialEncoding))
        return QCoreApplication::translate("ArgumentParser", "option '--serial-encoding' takes be, le, bcd-be, bcd-le, ascii-dec or ascii-hex, not '%1'").arg(options.serialEncoding);
    // Both spellings of "no verify" count, the flag and the value none. The next check repeats the
    // rule for numbers that come from the record, with its own wording.
    if (!options.serialState.isEmpty() && (options.noVerify || options.verify == QLatin1String("none")))
        return QCoreApplication::translate("ArgumentParser", "program: a serial number is used up only by a verified chip; --verify=none cannot go with --serial-state");
    if (options.serials() && (options.noVerify || options.verify == QLatin1String("none")))
        return QCoreApplication::translate("ArgumentParser", "program: a serial number is used up only by a verified chip; --verify=none cannot go with serial numbers from the record");
    return std::nullopt;
}

// report and record ACTION: the record they read or mend.
std::optional<QString> CheckRecordCommand(const CliOptions &options)
{
    // Other commands pass, as their --record is checked with the production options.
    if (options.command != CliCommand::Report && options.command != CliCommand::Record)
        return std::nullopt;
    const QString name = ArgumentParser::NameOf(options.command);
    if (options.record.isEmpty())
        return QCoreApplication::translate("ArgumentParser", "%1: no record given (--record URL)").arg(name);
    QString problem;
    if (!RecordUrl::parse(options.record, &problem))
        return QCoreApplication::translate("ArgumentParser", "option '--record': %1").arg(problem);
    const QStringList actions{QStringLiteral("list"), QStringLiteral("repair"), QStringLiteral("sync")};
    // The action arrived as the operand and sits in file, so this must run after Scan has copied
    // it there.
    if (options.command == CliCommand::Record && !actions.contains(options.file))
        return QCoreApplication::translate("ArgumentParser", "record: ACTION is list, repair or sync, not '%1'").arg(options.file);
    return std::nullopt;
}

// Checks the simulator's options and, after them, the values of --format and --verify. It reads
// the command, which Scan must set beforehand, but not the file.
std::optional<QString> CheckSimulatorOptions(const CliOptions &options)
{
    // Without ports this starts false, so a simulator option is not let through by an empty list.
    bool simulator = !options.ports.isEmpty();
    for (const QString &port : options.ports) {
        // A simulator with no such number is the port's fault, not an option's.
        if (PortResolver::SimulatorNumber(port) < 0)
            return QCoreApplication::translate("ArgumentParser", "port '%1': simulated programmers are numbered simulator:1 to simulator:99").arg(port);
        // One real port among several makes this false for good: the simulator options need
        // simulated ports throughout. The bare word counts in either case of letters.
        simulator = simulator
                    && (port.compare(QLatin1String("simulator"), Qt::CaseInsensitive) == 0 || PortResolver::SimulatorNumber(port) > 0);
    }
    if (!simulator && !options.simChip.isEmpty())
        return QCoreApplication::translate("ArgumentParser", "option '--sim-chip' needs '-p simulator'");
    if (!simulator && options.simInstant)
        return QCoreApplication::translate("ArgumentParser", "option '--sim-instant' needs '-p simulator'");
    // Report has formats of its own and must leave here, or the image check below would turn its
    // table and csv away.
    if (options.command == CliCommand::Report) {
        if (!options.format.isEmpty() && !QStringList{QStringLiteral("table"), QStringLiteral("csv"), QStringLiteral("json")}.contains(options.format))
            return QCoreApplication::translate("ArgumentParser", "option '--format' of report takes table, csv or json, not '%1'").arg(options.format);
        return std::nullopt;
    }
    // The lower case is for this lookup alone; Scan lowers the stored value later. "IHEX" passes
    // therefore.
    if (!options.format.isEmpty() && !ImageFormats::fromName(options.format.toLower()))
        return QCoreApplication::translate("ArgumentParser", "option '--format' takes ihex, srec or raw, not '%1'").arg(options.format);
    const QStringList verifies{QStringLiteral("box"), QStringLiteral("read-back"), QStringLiteral("none")};
    if (!options.verify.isEmpty() && !verifies.contains(options.verify))
        return QCoreApplication::translate("ArgumentParser", "option '--verify' takes box, read-back or none, not '%1'").arg(options.verify);
    // "--no-verify --verify=none" says the same thing twice and is accepted.
    if (options.noVerify && !options.verify.isEmpty() && options.verify != QLatin1String("none"))
        return QCoreApplication::translate("ArgumentParser", "options '--no-verify' and '--verify=%1' contradict each other").arg(options.verify);
    return std::nullopt;
}

// No operand gives the general help, a known command its own; an unknown one is an error. Operands
// after the first are ignored.
ParseResult HelpFor(const QStringList &operands)
{
    const CliCommand command = operands.isEmpty() ? CliCommand::None : ArgumentParser::CommandNamed(operands.first());
    if (!operands.isEmpty() && command == CliCommand::None)
        return Error(QCoreApplication::translate("ArgumentParser", "unknown command '%1'").arg(operands.first()));
    return {Kind::Help, {}, false, CliHelp::TextFor(command)};
}

} // namespace

// Sets json from the arguments as typed after Scan has returned, whichever way Scan ended.
ParseResult ArgumentParser::Parse(const QStringList &arguments)
{
    ParseResult result = Scan(arguments);
    result.json = AsksForJson(arguments);
    return result;
}

// The order decides what wins: a scan error, then help, then version, then the command and its
// checks. Because of this "read -h" shows help without complaining about a missing file or port.
ParseResult ArgumentParser::Scan(const QStringList &arguments)
{
    Scanner scan(arguments);
    if (const auto error = scan.Run())
        return Error(*error);
    // Drops the word itself, so that "help read" asks for the help of read.
    if (!scan.operands.isEmpty() && scan.operands.first() == QLatin1String("help"))
        return HelpFor(scan.operands.mid(1));
    if (scan.help)
        return HelpFor(scan.operands.mid(0, 1));
    if (scan.version)
        return {Kind::Version, {}, false, {}};
    if (scan.operands.isEmpty())
        return Error(QCoreApplication::translate("ArgumentParser", "no command given"));
    const CommandEntry *command = SpecOf(CommandNamed(scan.operands.first()));
    if (!command)
        return Error(QCoreApplication::translate("ArgumentParser", "unknown command '%1'").arg(scan.operands.first()));
    // Run leaves before CheckCommand, because the options beside it belong to the job's operation.
    // They are checked against that in the second scan.
    if (command->command == CliCommand::Run) {
        if (scan.operands.size() > 2)
            return Error(QCoreApplication::translate("ArgumentParser", "run: unexpected argument '%1'").arg(scan.operands.at(2)));
        // Long names of the options typed here, which the job file is told to give way on.
        QStringList overridden;
        for (const OptionEntry *entry : scan.seen) {
            // Port and ports fill the same list and add up, so either spelling must displace both.
            // Otherwise "-p COM4" would join the job's ports rather than replace them.
            overridden << (entry->value == &CliOptions::port ? QStringList{QStringLiteral("port"), QStringLiteral("ports")}
                                                             : QStringList{QLatin1String(entry->longName)});
            // --no-verify on the command line takes the place of the job's verify.
            if (entry->flag == &CliOptions::noVerify)
                overridden << QStringLiteral("verify");
        }
        // value(1) gives an empty string when JOB is missing, which ScanJob reports.
        return ScanJob(scan.operands.value(1), arguments, scan.operandIndexes, overridden);
    }
    if (const auto error = CheckCommand(scan, *command))
        return Error(*error);
    // A copy, since the scanner does not know the command and the check needs it.
    CliOptions checked = scan.options;
    checked.command = command->command;
    if (const auto error = CheckSimulatorOptions(checked))
        return Error(*error);
    ParseResult result{Kind::Run, scan.options, false, {}};
    result.options.command = command->command;
    result.options.format = result.options.format.toLower();
    // CheckCommand has made sure that a command with an operand got one, so at(1) exists.
    if (command->operand)
        result.options.file = scan.operands.at(1);
    if (const auto error = CheckRecordCommand(result.options))
        return Error(*error);
    // Only read sends its image out through the dash; program reads from standard input and leaves
    // standard output to --json.
    if (result.options.file == QLatin1String("-") && result.options.json && command->command == CliCommand::Read)
        return Error(QCoreApplication::translate("ArgumentParser", "read: '-' writes the image to standard output, where --json would write too"));
    if (const auto error = CheckProductionOptions(result.options))
        return Error(*error);
    return result;
}

// run JOB: the job file's command line with the options of the real one
// in place of the file's.
ParseResult ArgumentParser::ScanJob(const QString &path, const QStringList &arguments, const QList<qsizetype> &runOperands,
                                    const QStringList &overridden)
{
    // Also catches a JOB given as an empty string.
    if (path.isEmpty())
        return Error(QCoreApplication::translate("ArgumentParser", "run: missing JOB"));
    JobFile job;
    if (const auto error = JobFile::read(path, job))
        return Error(QCoreApplication::translate("ArgumentParser", "run: %1").arg(*error));
    // Refusing run as an operation keeps a job from starting another job and this function from
    // calling itself without end.
    if (job.operation == QLatin1String("run") || CommandNamed(job.operation) == CliCommand::None
        || !(ChipCommands & Bit(CommandNamed(job.operation))))
        return Error(QCoreApplication::translate("ArgumentParser", "run: %1: \"operation\" takes read, program, verify, clear-wpo or erase, not '%2'").arg(path, job.operation));
    // Removes the word run and JOB, leaving the options with their values. Going from the back
    // keeps the earlier indexes valid: in "-q run a.json -y" index 2 goes first, then 1, and "-q
    // -y" remains.
    QStringList given = arguments;
    for (qsizetype i = runOperands.size() - 1; i >= 0; --i)
        given.removeAt(runOperands.at(i));
    // The joined line passes through the same scan and checks as a typed one, so the job's options
    // get no special treatment.
    ParseResult result = Scan(job.arguments(overridden) + given);
    // Set on an error result as well.
    result.options.jobFile = path;
    return result;
}

// Needs the exact name in lower case. None stands for an unknown name, and callers test for it.
CliCommand ArgumentParser::CommandNamed(const QString &name)
{
    for (const CommandEntry &entry : Commands) {
        if (name == QLatin1String(entry.name))
            return entry.command;
    }
    return CliCommand::None;
}

// A command without a row, such as None, gives an empty string.
QString ArgumentParser::NameOf(CliCommand command)
{
    const CommandEntry *entry = SpecOf(command);
    return entry ? QString::fromLatin1(entry->name) : QString();
}
