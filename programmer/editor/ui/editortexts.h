#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// The editor's captions and messages. Each has a built-in text that stays
// when the language file is missing, too short, or holds a blank record.
class EditorTexts
{
public:
    // Reads one record of the language file; nothing when it cannot.
    using Lookup = std::function<std::optional<QString>(qint16 record)>;

    static constexpr int MessageCount = 7;
    // Messages(0 ... 6) come from these records, in this order.
    static constexpr std::array<qint16, MessageCount> MessageRecords{33, 65, 126, 127, 128, 129, 130};
    enum MessageIndex { PageWord = 0, CannotOpen = 1, EmptyFile = 2, SaveQuestion = 3, Saving = 4,
                        Loading = 5, NotSaved = 6 };

    // Information panel headings (Label1) that the language file may replace.
    struct Heading
    {
        int label;
        qint16 record;
    };
    static constexpr std::array<Heading, 5> Headings{{{0, 22}, {2, 23}, {3, 25}, {8, 21}, {9, 24}}};

    static EditorTexts BuiltIn();
    static EditorTexts Load(const Lookup &lookup);

    QString caption;                 // record 1
    std::array<QString, 10> label1;  // information panel headings
    QString textModeWord;            // lblInfo(7), record 32
    QString textPaneHeader;          // Label2(16), record 20
    QString fileMenu;                // mn(0), record 34
    QString openItem;                // sm1(0), record 35
    QStringList messages;

    // "0 of 0": the page label before the first document.
    QString EmptyPageCaption() const;
};
