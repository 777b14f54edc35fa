#pragma once

#include <QString>
#include <array>

class QSettings;

// The choices of the Options menu, kept in the settings under "Options".
// All are off by default, so that the operations take their usual time
// unless the user asks for more.
struct SafetyOptions
{
    bool backupBeforeWriting = false;
    bool verifyAfterProgram = false;
    bool keepWireLog = false;
    // The box's own VERIFY after PROGRAM, where the read-back above is not chosen.
    bool boxVerifyAfterProgram = false;

    struct Key
    {
        const char *name;
        bool SafetyOptions::*member;
    };
    static constexpr char Group[] = "Options";
    static constexpr std::array<Key, 4> Keys{{
        {"BackupBeforeWriting", &SafetyOptions::backupBeforeWriting},
        {"VerifyAfterProgram", &SafetyOptions::verifyAfterProgram},
        {"KeepWireLog", &SafetyOptions::keepWireLog},
        {"BoxVerifyAfterProgram", &SafetyOptions::boxVerifyAfterProgram},
    }};

    static SafetyOptions load(QSettings &settings);
    void save(QSettings &settings) const;

    friend bool operator==(const SafetyOptions &, const SafetyOptions &) = default;
};
