/*
 * Gathers the editor's captions and messages in two layers: BuiltIn fills in all the texts, then
 * Load replaces those for which the lookup returns a text. A record that fails therefore affects
 * only its own caption.
 */
#include "editor/ui/editortexts.h"

#include <QCoreApplication>

namespace {
// Leaves text untouched when the record is missing or empty.
void Take(const EditorTexts::Lookup &lookup, qint16 record, QString &text)
{
    const std::optional<QString> found = lookup(record);
    if (found && !found->isEmpty())
        text = *found;
}
} // namespace

// Translations are looked up during this call, so a translator installed later does not change
// texts already built.
EditorTexts EditorTexts::BuiltIn()
{
    EditorTexts texts;
    texts.caption = QStringLiteral("VELTRA Memory Editor");
    // The captions the language file has no record for go through the
    // program's translations; the others come from the language file.
    texts.label1 = {QStringLiteral("Selected Byte"), QCoreApplication::translate("EditorTexts", "Offset"),
                    QStringLiteral("Page"), QStringLiteral("File Size"),
                    QCoreApplication::translate("EditorTexts", "Hex:"), QCoreApplication::translate("EditorTexts", "Dec:"),
                    QCoreApplication::translate("EditorTexts", "Hex:"), QCoreApplication::translate("EditorTexts", "Dec:"),
                    QStringLiteral("Edit Mode"), QStringLiteral("Bytes per Page")};
    texts.textModeWord = QStringLiteral("Text");
    texts.textPaneHeader = QStringLiteral("Characters");
    texts.fileMenu = QStringLiteral("&File");
    texts.openItem = QStringLiteral("Open");
    // The order is that of MessageIndex, and there must be MessageCount entries, as Load assigns
    // to them by index.
    texts.messages = {QStringLiteral("of"),
                      QStringLiteral("This file cannot be opened:"),
                      QStringLiteral("This file is empty and cannot be edited:"),
                      QStringLiteral("was modified. Save changes?"),
                      QStringLiteral("Saving..."),
                      QStringLiteral("Loading..."),
                      QStringLiteral("The changes were not saved to")};
    return texts;
}

EditorTexts EditorTexts::Load(const Lookup &lookup)
{
    EditorTexts texts = BuiltIn();
    Take(lookup, 1, texts.caption);
    // Labels 1 and 4 to 7 are not in Headings and keep their built-in texts.
    for (const Heading &heading : Headings)
        Take(lookup, heading.record, texts.label1[std::size_t(heading.label)]);
    Take(lookup, 32, texts.textModeWord);
    Take(lookup, 20, texts.textPaneHeader);
    Take(lookup, 34, texts.fileMenu);
    Take(lookup, 35, texts.openItem);
    // Index and record go together: messages[3], the save question, comes from record 127.
    for (int i = 0; i < MessageCount; ++i)
        Take(lookup, MessageRecords[std::size_t(i)], texts.messages[i]);
    return texts;
}

QString EditorTexts::EmptyPageCaption() const
{
    return QStringLiteral("0 %1 0").arg(messages.at(PageWord));
}
