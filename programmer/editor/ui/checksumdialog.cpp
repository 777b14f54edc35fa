/*
 * Computes a checksum over a range of the open document, and can write the result into the
 * document or hand it to the bookmark panel. The form fields hold the parameters: Definition
 * builds a checksum definition from them whenever one is needed, and Compute runs it over m_range.
 * TakeRange sets that range from the editor's selection, and FollowEditor repeats this when range,
 * bytes or offset style change. While code fills the fields, m_setting keeps their signals from
 * acting on a half-filled form.
 */
#include "editor/ui/checksumdialog.h"

#include "editor/ui/bookmarkpanel.h"
#include "editor/core/editormodel.h"
#include "frame/dialogs.h"
#include "editor/core/offsetparser.h"
#include "editor/core/offsettext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Long ranges are read in pieces of this size, so that they never have to be in memory whole.
constexpr qint64 ReadBlockBytes = 4 * 1024 * 1024;

QString Hex(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// Accepts hex with or without "0x" in either case, and gives nothing for empty or unreadable text.
std::optional<quint32> ParseHex(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    // Parsed with 64 bits so that a number too large for 32 is noticed and refused: "1FFFFFFFF"
    // gives nothing, where a plain cast would cut it to FFFFFFFF.
    const qulonglong value = text.toULongLong(&ok, 16);
    if (!ok || value > 0xFFFFFFFFu)
        return std::nullopt;
    return quint32(value);
}

} // namespace

ChecksumDialog::ChecksumDialog(EditorModel &model, Dialogs &dialogs, BookmarkPanel &bookmarks, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_dialogs(dialogs)
    , m_bookmarks(bookmarks)
    , m_algorithm(new QComboBox(this))
    , m_width(new QSpinBox(this))
    , m_polynomial(new QLineEdit(this))
    , m_initial(new QLineEdit(this))
    , m_finalXor(new QLineEdit(this))
    , m_reflectIn(new QCheckBox(tr("Reflect input"), this))
    , m_reflectOut(new QCheckBox(tr("Reflect output"), this))
    , m_over(new QLabel(this))
    , m_result(new QLabel(this))
{
    setObjectName(QStringLiteral("ChecksumDialog"));
    setWindowTitle(tr("Checksum"));
    // The untranslated name is stored as item data, and the lookups go by it, so the shown text
    // can be translated freely.
    for (const QString &name : ChecksumDefinition::Names())
        m_algorithm->addItem(name == QLatin1String("crc") ? tr("CRC with these parameters") : name, name);
    m_width->setRange(1, 32);
    m_result->setObjectName(QStringLiteral("ChecksumResult"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *form = new QFormLayout;
    form->addRow(tr("Over:"), m_over);
    form->addRow(tr("Algorithm:"), m_algorithm);
    form->addRow(tr("Width (bits):"), m_width);
    form->addRow(tr("Polynomial:"), m_polynomial);
    form->addRow(tr("Initial value:"), m_initial);
    form->addRow(QString(), m_reflectIn);
    form->addRow(QString(), m_reflectOut);
    form->addRow(tr("Final XOR:"), m_finalXor);
    form->addRow(tr("Result:"), m_result);
    auto *buttons = new QDialogButtonBox(this);
    connect(buttons->addButton(tr("Write result at offset..."), QDialogButtonBox::ActionRole), &QPushButton::clicked,
            this, &ChecksumDialog::AskWrite);
    connect(buttons->addButton(tr("Store as bookmark..."), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            &ChecksumDialog::StoreAsBookmark);
    connect(buttons->addButton(QDialogButtonBox::Close), &QPushButton::clicked, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(m_algorithm, &QComboBox::currentIndexChanged, this, &ChecksumDialog::PresetChosen);
    // textEdited reports only what the user types, so these three fields stay silent when
    // SetDefinition fills them.
    for (QLineEdit *edit : {m_polynomial, m_initial, m_finalXor})
        connect(edit, &QLineEdit::textEdited, this, &ChecksumDialog::ParametersChanged);
    connect(m_width, &QSpinBox::valueChanged, this, &ChecksumDialog::ParametersChanged);
    connect(m_reflectIn, &QCheckBox::toggled, this, &ChecksumDialog::ParametersChanged);
    connect(m_reflectOut, &QCheckBox::toggled, this, &ChecksumDialog::ParametersChanged);
    SetDefinition(*ChecksumDefinition::Named(QStringLiteral("crc-16/ccitt-false")));
}

void ChecksumDialog::TakeRange()
{
    const ChecksumRange range = ChecksumRange::Of(m_model.hasSelection(), m_model.selected(), m_model.document().Length());
    // A result written belongs to the range it was computed over.
    if (range != m_range)
        m_writtenAt = -1;
    m_range = range;
    // FollowEditor compares the document number and the offset style with these to see whether the
    // dialog is still up to date.
    m_documentNumber = m_model.documentNumber();
    m_shownHex = m_model.hexOffsets();
    m_over->setText(m_range.Description(m_shownHex));
    Compute();
}

void ChecksumDialog::FollowEditor()
{
    // A hidden dialog is not kept up to date, so its range and result can be old until TakeRange
    // runs.
    if (!isVisible())
        return;
    // The dialog works on one document and goes with it.
    if (!m_model.isLoaded() || m_model.documentNumber() != m_documentNumber) {
        close();
        return;
    }
    const ChecksumRange range = ChecksumRange::Of(m_model.hasSelection(), m_model.selected(), m_model.document().Length());
    // The cursor moves far more often than the bytes or the range change.
    if (range != m_range || m_model.hexOffsets() != m_shownHex || m_model.revision() != m_computedRevision)
        TakeRange();
}

void ChecksumDialog::SetDefinition(const ChecksumDefinition &definition)
{
    // The fields change one after another. Without this flag each change would run PresetChosen or
    // ParametersChanged on a mix of old and new parameters.
    m_setting = true;
    m_algorithm->setCurrentIndex(m_algorithm->findData(definition.Name()));
    m_width->setValue(definition.width);
    m_polynomial->setText(Hex(definition.polynomial));
    m_initial->setText(Hex(definition.initial));
    m_finalXor->setText(Hex(definition.finalXor));
    m_reflectIn->setChecked(definition.reflectIn);
    m_reflectOut->setChecked(definition.reflectOut);
    const bool crc = definition.kind == ChecksumDefinition::Kind::Crc;
    // A checksum that is not a CRC has no parameters to edit, so its fields are locked.
    for (QWidget *field : std::initializer_list<QWidget *>{m_width, m_polynomial, m_initial, m_finalXor, m_reflectIn,
                                                            m_reflectOut})
        field->setEnabled(crc);
    m_setting = false;
    // Computed once, after all the fields hold the new definition.
    Compute();
}

void ChecksumDialog::PresetChosen(int index)
{
    if (m_setting)
        return;
    const QString name = m_algorithm->itemData(index).toString();
    // The entry for free parameters only unlocks the fields and keeps their values, so the user
    // goes on from what the last choice left there.
    if (name == QLatin1String("crc")) {
        for (QWidget *field : std::initializer_list<QWidget *>{m_width, m_polynomial, m_initial, m_finalXor,
                                                                m_reflectIn, m_reflectOut})
            field->setEnabled(true);
        Compute();
        return;
    }
    SetDefinition(*ChecksumDefinition::Named(name));
}

// Changed parameters may make a preset, or leave every preset.
void ChecksumDialog::ParametersChanged()
{
    if (m_setting)
        return;
    if (const std::optional<ChecksumDefinition> definition = Definition()) {
        // Moving the box must not run PresetChosen, which would refill the fields while the user
        // is typing in them. Fields that make no valid definition leave the box where it is.
        m_setting = true;
        m_algorithm->setCurrentIndex(m_algorithm->findData(definition->Name()));
        m_setting = false;
    }
    Compute();
}

std::optional<ChecksumDefinition> ChecksumDialog::Definition()
{
    const QString name = m_algorithm->currentData().toString();
    // Checksums outside the CRC family come from their name alone. For "crc" and names starting
    // with "crc-" the fields are read, so edited values count even while a preset's name is shown.
    if (name != QLatin1String("crc") && !name.startsWith(QLatin1String("crc-")))
        return ChecksumDefinition::Named(name);
    const auto polynomial = ParseHex(m_polynomial->text());
    const auto initial = ParseHex(m_initial->text());
    const auto finalXor = ParseHex(m_finalXor->text());
    // The reason goes into the result label, where it replaces the last value, so callers can
    // return without a message of their own.
    if (!polynomial || !initial || !finalXor) {
        m_result->setText(tr("The polynomial, initial value and final XOR are hex numbers."));
        return std::nullopt;
    }
    const ChecksumDefinition definition{ChecksumDefinition::Kind::Crc, m_width->value(), *polynomial, *initial,
                                        m_reflectIn->isChecked(), m_reflectOut->isChecked(), *finalXor};
    if (const QString problem = definition.Problem(); !problem.isEmpty()) {
        m_result->setText(problem);
        return std::nullopt;
    }
    return definition;
}

std::optional<quint32> ChecksumDialog::Compute()
{
    const std::optional<ChecksumDefinition> definition = Definition();
    if (!definition || !m_model.isLoaded())
        return std::nullopt;
    // Remembered so that FollowEditor does not read the whole range again when only the cursor
    // moved.
    m_computedRevision = m_model.revision();
    ChecksumCalculator calculator(*definition);
    // A range of length 0 makes no pass, and the result is the calculator's value for no input.
    for (qint64 done = 0; done < m_range.length; done += ReadBlockBytes)
        calculator.Add(m_model.read(ByteOffset(m_range.offset + done), qMin(ReadBlockBytes, m_range.length - done)));
    const quint32 value = calculator.Value();
    m_result->setText(definition->Format(value));
    return value;
}

void ChecksumDialog::Tell(const QString &text)
{
    m_dialogs.message(this, {tr("Checksum"), text, Dialogs::Icon::Exclamation});
}

bool ChecksumDialog::WriteResult(qint64 offset, bool littleEndian)
{
    const std::optional<ChecksumDefinition> definition = Definition();
    // Computed anew, so that the bytes written belong to the document as it is now and not to a
    // value shown earlier.
    const std::optional<quint32> value = Compute();
    if (!definition || !value)
        return false;
    const QByteArray bytes = definition->ResultInOrder(*value, littleEndian);
    // A result may end exactly at the end of the document: two bytes fit at 254 in a document of
    // 256 bytes, but not at 255. The document is not made longer for it.
    if (offset < 0 || offset + bytes.size() > m_model.document().Length()) {
        Tell(tr("The %n-byte result does not fit at %1.", nullptr, int(bytes.size()))
                 .arg(OffsetText::Offset(offset, m_model.hexOffsets())));
        return false;
    }
    // Writing inside the range would change the bytes the checksum was computed from. Touching is
    // allowed: for a range from 16 up to but not including 100, a two-byte result may stand at 14
    // or at 100, but not at 15 or 99.
    if (offset < m_range.offset + m_range.length && offset + bytes.size() > m_range.offset) {
        Tell(tr("The result would lie inside the range it is computed over."));
        return false;
    }
    if (!m_model.write(ByteOffset(offset), bytes)) {
        Tell(tr("The result could not be written."));
        return false;
    }
    // Set only after the write succeeded, since StoreAsBookmark passes the place on as the one
    // where the result is kept.
    m_writtenAt = offset;
    m_writtenLittle = littleEndian;
    return true;
}

void ChecksumDialog::AskWrite()
{
    const std::optional<ChecksumDefinition> definition = Definition();
    if (!definition)
        return;
    // The suggestion only fills in the question; the user may enter another offset, which
    // WriteResult checks again.
    const std::optional<qint64> place =
        m_range.SuggestedResultOffset(definition->ResultBytes(), m_model.document().Length());
    if (!place) {
        Tell(ChecksumRange::NoPlace());
        return;
    }
    const auto answer = m_dialogs.askText(
        this, {tr("Write result at offset"),
               tr("Offset of the %n-byte result (hex as 1F0h or 0x1F0, or decimal):", nullptr, definition->ResultBytes()),
               OffsetText::Offset(*place, m_model.hexOffsets()),
               {tr("Little-endian (least significant byte first)"), tr("Big-endian (most significant byte first)")},
               0});
    if (!answer)
        return;
    const OffsetParser::Result offset = OffsetParser::Parse(answer->text, m_range.offset, m_model.document().Length());
    if (!offset.ok()) {
        Tell(tr("\"%1\" is not an offset inside the document.").arg(answer->text));
        return;
    }
    // Choice 0 is the first entry offered above, little-endian. The return value is not needed,
    // because WriteResult reports a result that does not fit or cannot be written itself.
    WriteResult(offset.offset, answer->choice == 0);
}

void ChecksumDialog::StoreAsBookmark()
{
    const std::optional<ChecksumDefinition> definition = Definition();
    if (!definition)
        return;
    const auto name = m_dialogs.askText(this, {tr("Checksum bookmark"), tr("Name:"), definition->Name(), {}, 0});
    if (!name || name->text.trimmed().isEmpty())
        return;
    // TakeRange sets m_writtenAt to -1 when the range changes. Passed on like that, it makes a
    // bookmark that shows the checksum but has no stored result to compare with.
    m_bookmarks.AddChecksum(name->text.trimmed(), m_range.offset, m_range.length, *definition, m_writtenAt, m_writtenLittle);
}
