/*
 * Carries an argument list through to a process exit status. Run() parses it and answers help,
 * version and usage errors itself; a runnable command goes to RunCommand(), which picks the
 * listing, checksum, record, production, update or chip path. Single update and chip runs come
 * back as a CliOutcome that is completed with its operation and port and then told by Report(),
 * while a production run is told as one table or JSON object. Results go to standard output,
 * progress and failure messages to standard error, so that output can be piped. When the result
 * cannot be written to standard output, the status becomes ExitStatus::Usage, even if the chip
 * operation itself succeeded.
 */
#include "cli/cliapplication.h"

#include "cli/argumentparser.h"
#include "cli/chiplookup.h"
#include "cli/checksumrun.h"
#include "cli/chiprun.h"
#include "cli/listings.h"
#include "cli/portresolver.h"
#include "cli/productionrun.h"
#include "cli/recordcommands.h"
#include "cli/progressrenderer.h"
#include "production/imagesums.h"
#include "cli/terminal.h"
#include "cli/updaterun.h"
#include "frame/productnames.h"
#include "veltraversion.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <cerrno>
#include <cstring>

namespace {

// Serves as both organization and application name in UserSettings(), so changing it makes the
// program look for its settings in another place.
constexpr const char *SettingsName = ProductNames::ApplicationName;

std::unique_ptr<QSettings> UserSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(SettingsName),
                                       QString::fromLatin1(SettingsName));
}

ProgressRenderer::Style ProgressStyle(const CliOptions &options)
{
    // Quiet wins over the terminal check. The check looks at standard error because the renderer
    // writes there: with standard output redirected to a file, the bar is still drawn on the
    // terminal.
    if (options.quiet)
        return ProgressRenderer::Style::Silent;
    return Terminal::StderrIsTerminal() ? ProgressRenderer::Style::Bar : ProgressRenderer::Style::Lines;
}

// An outcome for a command turned down before its run starts. Operation and port are left unset;
// RunCommand() fills them in before the outcome is reported.
CliOutcome Refusal(int status, const QString &message)
{
    CliOutcome outcome;
    outcome.exitStatus = status;
    outcome.message = message;
    return outcome;
}

} // namespace

int CliApplication::Run(const QStringList &arguments)
{
    const ParseResult parsed = ArgumentParser::Parse(arguments);
    switch (parsed.kind) {
    case ParseResult::Kind::Help:
        return Terminal::WriteOutput(parsed.text) ? ExitStatus::Success : ExitStatus::Usage;
    case ParseResult::Kind::Version:
        return Terminal::WriteOutput(QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName), QLatin1String(VELTRA_VERSION)))
                   ? ExitStatus::Success
                   : ExitStatus::Usage;
    // An engaged optional asks UsageError() for JSON as well as text. CommandIn() may give an
    // empty name, which still counts as a request for JSON; only the disengaged optional
    // suppresses it.
    case ParseResult::Kind::Error: return UsageError(parsed.text, parsed.json ? CommandIn(arguments) : std::optional<QString>());
    case ParseResult::Kind::Run: return RunCommand(parsed.options);
    }
    return parsed.exitStatus();
}

int CliApplication::RunCommand(const CliOptions &options)
{
    // Declared before the runs that take it by reference, so it outlives each of them.
    const auto settings = UserSettings();
    if (options.command == CliCommand::Chips || options.command == CliCommand::Ports)
        return Listing(options, *settings);
    if (options.command == CliCommand::Checksum)
        return ChecksumRun(options).Run();
    if (options.command == CliCommand::Report)
        return RecordCommands::Report(options);
    if (options.command == CliCommand::Record)
        return RecordCommands::Record(options);
    // This test comes after the listing, checksum and record commands, so they never reach
    // production whatever their options say. Update is excluded by name and stays on the
    // single-port path below.
    if (options.command != CliCommand::Update && options.production())
        return RunProduction(options, *settings);
    // Progress goes to standard error, which keeps standard output free for the image of "read -"
    // and for JSON.
    ProgressRenderer progress(ProgressStyle(options), [](const QString &text) { Terminal::WriteError(text); });
    CliOutcome outcome = options.command == CliCommand::Update ? RunUpdate(options, progress, *settings)
                                                                : RunChipCommand(options, progress, *settings);
    outcome.operation = ArgumentParser::NameOf(options.command);
    // A refusal carries no port, so the port as given on the command line stands in; a port
    // already set by the run is kept.
    if (outcome.port.isEmpty())
        outcome.port = options.port;
    return Report(options, outcome);
}

CliOutcome CliApplication::RunChipCommand(const CliOptions &options, ProgressRenderer &progress, QSettings &settings)
{
    // The chip is looked up before the port is resolved, so an unknown chip is refused without
    // regard to the port. ChipRun keeps a reference to this entry, not a copy.
    const DeviceEntry *chip = ChipLookup::Find(options.chip);
    if (!chip)
        return Refusal(ExitStatus::Usage, QCoreApplication::translate("CliApplication", "%1: unknown chip ('%2 chips' lists them)").arg(options.chip, QLatin1String(ProgramName)));
    const PortTarget target = PortResolver::Resolve(options.port, settings);
    return ChipRun(options, *chip, target, progress).Run();
}

CliOutcome CliApplication::RunUpdate(const CliOptions &options, ProgressRenderer &progress, QSettings &settings)
{
    const PortTarget target = PortResolver::Resolve(options.port, settings);
    // Both refusals come before UpdateRun is built, since it takes only a device and has no way to
    // tell a simulator or an unresolved port from a real one.
    if (target.kind == PortTarget::Kind::Simulator)
        return Refusal(ExitStatus::Usage, QCoreApplication::translate("CliApplication", "update: the simulated programmer has no boot loader; give a serial port"));
    if (target.kind == PortTarget::Kind::Invalid)
        return Refusal(ExitStatus::Usage, target.problem);
    return UpdateRun(target.device, options.file, progress).Run();
}

// Several ports, rounds, serial numbers or a log. One port in one round is
// told as any single command is; otherwise a table of every port and round.
int CliApplication::RunProduction(const CliOptions &options, QSettings &settings)
{
    const ProductionRun::Result result = ProductionRun(options, settings).run();
    const QString operation = ArgumentParser::NameOf(options.command);
    // A refusal takes this path however many ports were named. Otherwise the size check on the
    // entries also guards first(), which must not be called on an empty list.
    if (result.refused || (options.ports.size() == 1 && !options.loop && result.entries.size() == 1)) {
        CliOutcome outcome = result.refused ? *result.refused : result.entries.first().outcome;
        outcome.operation = operation;
        if (outcome.port.isEmpty())
            outcome.port = options.port;
        return Report(options, outcome);
    }
    bool written = true;
    QJsonArray entries;
    QString table;
    for (const ProductionRun::Entry &entry : result.entries) {
        const CliOutcome &outcome = entry.outcome;
        // A sum is given only for a successful run that holds an image. Otherwise the text stays
        // empty, which leaves both sum keys out of the JSON and puts "-" in the table.
        const QString crc = outcome.image.isEmpty() || !outcome.Succeeded() ? QString() : ImageSums::crc32Text(outcome.image);
        QJsonObject json = outcome.ToJson();
        json.insert(QStringLiteral("round"), entry.round);
        if (!crc.isEmpty()) {
            json.insert(QStringLiteral("crc32"), crc);
            json.insert(QStringLiteral("sum16"), ImageSums::sum16Text(outcome.image));
        }
        entries.append(json);
        // The widths must match the header below: 14 plus a space for the port equals "PORT" and
        // its 11 blanks, and 12 plus 8 for result and seconds ends under the last letter of
        // SECONDS. 12.34 seconds becomes "12.3" behind four blanks. leftJustified() does not cut,
        // so a longer port name shifts the rest of its row, and the extra space still separates it
        // from the chip.
        table += (options.loop ? QString::number(entry.round).leftJustified(7) : QString()) + outcome.port.leftJustified(14) + QLatin1Char(' ')
                 + outcome.chip.leftJustified(13) + (!options.serials() ? QString() : outcome.serial.leftJustified(12))
                 + outcome.Result().leftJustified(12) + QString::number(outcome.seconds, 'f', 1).rightJustified(8) + QStringLiteral("  ")
                 + (crc.isEmpty() ? QStringLiteral("-") : crc) + QLatin1Char('\n');
        // A message that names its port already is not given the port again.
        if (!outcome.Succeeded())
            Terminal::WriteError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName),
                                                                 outcome.message.startsWith(outcome.port + QStringLiteral(": "))
                                                                     ? outcome.message
                                                                     : QStringLiteral("%1: %2").arg(outcome.port, outcome.message)));
    }
    // Exists only to turn the overall exit status into its word through Result(), so that "result"
    // and "exit_status" in the JSON agree.
    CliOutcome worst;
    worst.exitStatus = result.exitStatus();
    if (options.json) {
        // The chip is taken from the first entry and is empty when there are none.
        const QJsonObject json{{QStringLiteral("operation"), operation},
                               {QStringLiteral("chip"), result.entries.isEmpty() ? QString() : result.entries.first().outcome.chip},
                               {QStringLiteral("result"), worst.Result()},
                               {QStringLiteral("exit_status"), worst.exitStatus},
                               {QStringLiteral("rounds"), result.rounds},
                               {QStringLiteral("ports"), entries}};
        written = Terminal::WriteOutput(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    } else {
        // ROUND and SERIAL appear under the same conditions as their cells in the rows above;
        // change both together.
        const QString header = (options.loop ? QStringLiteral("ROUND  ") : QString()) + QStringLiteral("PORT           CHIP         ")
                               + (!options.serials() ? QString() : QStringLiteral("SERIAL      "))
                               + QStringLiteral("RESULT       SECONDS  CRC-32\n");
        written = Terminal::WriteOutput(header + table);
    }
    if (written)
        return worst.exitStatus;
    Terminal::WriteError(QCoreApplication::translate("CliApplication", "%1: standard output could not be written (%2)\n")
                             .arg(QLatin1String(ProgramName), QString::fromLocal8Bit(std::strerror(errno))));
    return ExitStatus::Usage;
}

int CliApplication::Listing(const CliOptions &options, QSettings &settings)
{
    // RunCommand() sends only Chips and Ports here, so anything that is not Chips means the port
    // list.
    const bool chips = options.command == CliCommand::Chips;
    bool written = false;
    if (options.json) {
        const QJsonDocument document = chips ? Listings::ChipsJson() : Listings::PortsJson(settings);
        written = Terminal::WriteOutput(QString::fromUtf8(document.toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    } else {
        written = Terminal::WriteOutput(chips ? Listings::ChipsText() : Listings::PortsText(settings));
    }
    if (written)
        return ExitStatus::Success;
    Terminal::WriteError(QCoreApplication::translate("CliApplication", "%1: standard output could not be written (%2)\n")
                             .arg(QLatin1String(ProgramName), QString::fromLocal8Bit(std::strerror(errno))));
    return ExitStatus::Usage;
}

int CliApplication::Report(const CliOptions &options, const CliOutcome &outcome)
{
    // Warnings were told on standard error when they arose; JSON carries them again.
    bool written = true;
    // The table of differences is for text output only; with JSON the whole outcome goes out as
    // one compact line.
    if (options.json)
        written = Terminal::WriteOutput(QString::fromUtf8(QJsonDocument(outcome.ToJson()).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    else
        written = PrintDifferences(outcome);
    // A failure message goes to standard error even with JSON. On success ShowSuccess() is called
    // before the earlier result is considered, so the message is still attempted when the table
    // could not be written.
    if (!outcome.Succeeded())
        Terminal::WriteError(QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), outcome.message));
    else if (!options.json)
        written = ShowSuccess(options, outcome) && written;
    if (written)
        return outcome.exitStatus;
    // The outcome did not reach whoever reads standard output: that is a
    // failure of its own, but what happened to the chip is still told.
    Terminal::WriteError(QCoreApplication::translate("CliApplication", "%1: standard output could not be written (%2); the %3 itself ended: %4 (%5)\n")
                             .arg(QLatin1String(ProgramName), QString::fromLocal8Bit(std::strerror(errno)), outcome.operation,
                                  outcome.Result(), outcome.message));
    return ExitStatus::Usage;
}

bool CliApplication::ShowSuccess(const CliOptions &options, const CliOutcome &outcome)
{
    // After "read -" standard output holds the image and nothing else.
    if (options.command == CliCommand::Read && options.file == QLatin1String("-")) {
        // Nothing goes to standard output here, so there is no write to report as failed, and true
        // is returned.
        Terminal::WriteError(outcome.message + QLatin1Char('\n'));
        return true;
    }
    return Terminal::WriteOutput(outcome.message + QLatin1Char('\n'));
}

bool CliApplication::PrintDifferences(const CliOutcome &outcome)
{
    // Having nothing to print counts as written, otherwise Report() would turn a clean run into a
    // failure. The diagnosis is skipped along with the table.
    if (!outcome.differences || outcome.differences->isEmpty())
        return true;
    QString text = QStringLiteral("OFFSET  CHIP  FILE\n");
    // Upper-casing the whole row also changes the prefix, so it is put back afterwards. Offset
    // 0x1a2 with chip 0xff and file 0x3c is first "0x01a2  ff    3c" and ends as "0x01A2  FF
    // 3C". The width of 4 pads but does not cut larger offsets.
    for (const ChipComparison::Difference &difference : *outcome.differences)
        text += QStringLiteral("0x%1  %2    %3\n")
                    .arg(difference.offset, 4, 16, QLatin1Char('0'))
                    .arg(difference.chip, 2, 16, QLatin1Char('0'))
                    .arg(difference.file, 2, 16, QLatin1Char('0'))
                    .toUpper()
                    .replace(QLatin1String("0X"), QLatin1String("0x"));
    if (!outcome.diagnosis.isEmpty())
        text += QCoreApplication::translate("CliApplication", "diagnosis: %1\n").arg(outcome.diagnosis);
    return Terminal::WriteOutput(text);
}

int CliApplication::UsageError(const QString &text, const std::optional<QString> &jsonOperation)
{
    // The text is written whether or not JSON was asked for.
    Terminal::WriteError(QCoreApplication::translate("CliApplication", "%1: %2 (see '%1 --help')\n").arg(QLatin1String(ProgramName), text));
    if (!jsonOperation)
        return ExitStatus::Usage;
    CliOutcome outcome;
    outcome.operation = *jsonOperation;
    outcome.exitStatus = ExitStatus::Usage;
    outcome.message = text;
    const QJsonObject json = outcome.ToJson();
    // Only these four keys are copied from the full outcome, since no run took place that could
    // give the others a meaning. Going through ToJson() keeps their form the same as in other
    // reports.
    QJsonObject usage;
    for (const char *key : {"operation", "result", "exit_status", "message"})
        usage.insert(QLatin1String(key), json.value(QLatin1String(key)));
    // A failed write is told but changes nothing in the status, which is Usage either way.
    if (!Terminal::WriteOutput(QString::fromUtf8(QJsonDocument(usage).toJson(QJsonDocument::Compact)) + QLatin1Char('\n')))
        Terminal::WriteError(QCoreApplication::translate("CliApplication", "%1: standard output could not be written (%2)\n")
                                 .arg(QLatin1String(ProgramName), QString::fromLocal8Bit(std::strerror(errno))));
    return ExitStatus::Usage;
}

// The command named among the arguments, for the JSON of a usage error; ""
// when none is.
QString CliApplication::CommandIn(const QStringList &arguments)
{
    // The raw arguments are searched in order and the first one that names a command wins, spelled
    // as it was typed.
    for (const QString &argument : arguments) {
        if (ArgumentParser::CommandNamed(argument) != CliCommand::None)
            return argument;
    }
    return QString();
}
