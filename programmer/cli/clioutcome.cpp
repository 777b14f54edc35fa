/*
 * Puts the outcome of a run into a result word and a JSON object. Result takes the named cases
 * first and the exit status otherwise, and ToJson calls it, so the word in the JSON is the same
 * one. Fields that only some commands fill are left out when they hold nothing, so a reader has to
 * test for the key.
 */
#include "cli/clioutcome.h"

#include <QJsonArray>
#include <cmath>
#include <array>

namespace {

// The exit status is the index: 0 gives "ok", 3 gives "serial". A name put in the middle would
// rename every status after it.
constexpr std::array<const char *, 5> ResultNames{"ok", "refused", "usage", "serial", "interrupted"};

void PutIfSet(QJsonObject &object, const char *key, const QString &value)
{
    if (!value.isEmpty())
        object.insert(QLatin1String(key), value);
}

QJsonArray DifferencesToJson(const QList<ChipComparison::Difference> &differences)
{
    QJsonArray list;
    for (const ChipComparison::Difference &difference : differences)
        list.append(QJsonObject{{QStringLiteral("offset"), difference.offset},
                                {QStringLiteral("chip"), difference.chip},
                                {QStringLiteral("file"), difference.file}});
    return list;
}

} // namespace

QString CliOutcome::Result() const
{
    switch (resultName) {
    case Named::NoBox: return QStringLiteral("no-box");
    case Named::NotLogged: return QStringLiteral("not-logged");
    case Named::ByExitStatus: break;
    }
    // Tested before the cast to size_t, which would turn a negative status into a huge index; -1
    // and 5 both give "failed".
    const bool known = exitStatus >= 0 && exitStatus < int(ResultNames.size());
    return QString::fromLatin1(known ? ResultNames.at(size_t(exitStatus)) : "failed");
}

QJsonObject CliOutcome::ToJson() const
{
    // These keys are there even when their value is empty. The seconds are rounded to
    // milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
    QJsonObject object{{QStringLiteral("operation"), operation},
                       {QStringLiteral("chip"), chip},
                       {QStringLiteral("port"), port},
                       {QStringLiteral("bytes"), bytes},
                       {QStringLiteral("seconds"), std::round(seconds * 1000.0) / 1000.0},
                       {QStringLiteral("result"), Result()},
                       {QStringLiteral("exit_status"), exitStatus},
                       {QStringLiteral("message"), message}};
    PutIfSet(object, "file", file);
    PutIfSet(object, "backup", backup);
    PutIfSet(object, "diagnosis", diagnosis);
    if (verify)
        object.insert(QStringLiteral("verify"), QLatin1String(VerifyAfterName(*verify)));
    PutIfSet(object, "serial", serial);
    // Tests whether a count was set, not its value, so a count of 0 is still written.
    if (notCompared)
        object.insert(QStringLiteral("not_compared"), *notCompared);
    if (!warnings.isEmpty())
        object.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
    if (firstDifference)
        object.insert(QStringLiteral("first_difference"), *firstDifference);
    // A list that is set but empty is written as [], which differs from no key at all.
    if (differences)
        object.insert(QStringLiteral("differences"), DifferencesToJson(*differences));
    return object;
}
