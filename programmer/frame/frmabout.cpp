/*
 * Builds a fixed-size window from an icon list, a text label and a button, placed at converted
 * twip positions. The constructor creates the widgets, Form_Load fills the list and shows the
 * prompt, FitTexts enlarges the label and window for the system's fonts, and Global::CenterForm
 * comes last because it works from the final size. A click on a list item goes through
 * lstMain_ItemClick to InfoText, which counts items from 1, and the text it returns replaces the
 * one in the label.
 */
#include "frame/frmabout.h"

#include "frame/global.h"
#include "veltraversion.h"

#include <QFrame>
#include <array>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Twips of the classic layout; 15 twips make one pixel at 96 dots per inch.
constexpr int Px(int twips)
{
    // Integer division drops any remainder: 4935 twips give 329 pixels, and 4940 would too.
    return twips / 15;
}

constexpr char FeaturesText[] =
    "TMS370C756A 1E00h-1FFFh EEPROM 68PLCC TMS370C758A 1F00h-1FFFh EEPROM 68PLCC "
    "TMS370C742A 1F00h-1FFFh EEPROM 44PLCC TMS370C036 1F00-1FFFh EEPROM 44PLCC "
    "TMS370C702 1F00h-1FFFh EEPROM 28PLCC TMS375C006 1E00h-1FFFh EEPROM 44PLCC "
    "TMS374C003A 1F00h-1FFFh EEPROM 100QFP TMS374C013A 1F00h-1FFFh EEPROM 100QFP";
constexpr char CompanyText[] = "Bytewell Electronics 2003-2026 support@bytewell.example";
constexpr char WebAddress[] = "www.bytewell.example";

// The picture every item shows: a chip in its socket.
QIcon ItemIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRect(8, 8, 16, 16);
    painter.setBrush(QColor(200, 170, 60));
    // The pins start at 10, 14, 18 and 22 and are 2 wide, so they stay within the body's side,
    // which runs from 8 to 24.
    for (int pin = 0; pin < 4; ++pin) {
        const int offset = 10 + pin * 4;
        painter.drawRect(offset, 4, 2, 4);
        painter.drawRect(offset, 24, 2, 4);
        painter.drawRect(4, offset, 4, 2);
        painter.drawRect(24, offset, 4, 2);
    }
    return QIcon(picture);
}

QFont ArialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"), -1, QFont::Bold);
    // The hint lets Qt pick another sans serif font where Arial is missing. The size is set
    // separately because the constructor takes whole points only, and 8.25 is used.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About VELTRA"));
    setFixedSize(Px(4935), Px(6315));
    // Both colours are read before setPalette below puts the highlight colour in the Window role.
    // Read afterwards, windowColour would match the background, and the line and web address drawn
    // in it would vanish.
    const QColor titleBar = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor windowColour = palette().color(QPalette::Window);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, titleBar);
    setPalette(background);

    m_lstMain = new QListWidget(this);
    m_lstMain->setObjectName(QStringLiteral("lstMain"));
    m_lstMain->setViewMode(QListView::IconMode);
    m_lstMain->setMovement(QListView::Static);
    m_lstMain->setGeometry(Px(495), Px(675), Px(3975), Px(1395));
    // Rows count from 0 and InfoText from 1, so the first item arrives as 1.
    connect(m_lstMain, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { lstMain_ItemClick(m_lstMain->row(item) + 1); });

    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setGeometry(Px(540), Px(2475), Px(3975), Px(1635));
    m_lblInfo->setWordWrap(true);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setFont(ArialBold(8.25));
    m_cmdOK->setGeometry(Px(1080), Px(4545), Px(2760), Px(525));
    connect(m_cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto *line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(Px(540), Px(5490), Px(4500) - Px(540), 1);
    line1->setAutoFillBackground(true);
    QPalette linePalette = line1->palette();
    linePalette.setColor(QPalette::Window, windowColour);
    line1->setPalette(linePalette);

    auto *label1 = new QLabel(QString::fromLatin1(WebAddress), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(ArialBold(8));
    label1->setGeometry(Px(1485), Px(5805), Px(1995), Px(255));
    label1->setAlignment(Qt::AlignCenter);
    QPalette labelPalette = label1->palette();
    labelPalette.setColor(QPalette::WindowText, windowColour);
    label1->setPalette(labelPalette);

    Form_Load();
    FitTexts(label1);
    Global::CenterForm(this);
}

// The classic layout was made for one font; at the fonts this system gives,
// a text may need more room. The web address grows on both sides of its
// centre line; the information label grows to the right for its widest word
// and downwards for its longest text, and what lies below it moves down with
// the window's bottom edge.
void frmAbout::FitTexts(QLabel *webAddress)
{
    // The address is measured without wrapping. If it needs 150 by 20 pixels against the classic
    // 133 by 17, the centre at x 165 puts the left edge at 165 - 75 = 90.
    const QSize address = webAddress->fontMetrics().size(0, webAddress->text()) + TextSlack;
    const QRect classic = webAddress->geometry();
    const QSize room = classic.size().expandedTo(address);
    webAddress->setGeometry(classic.center().x() - room.width() / 2, classic.y(), room.width(), room.height());

    // Index 0 stands for the prompt, for which InfoText has no text, so the loops from 0 to 4
    // measure everything the label can show.
    const auto infoText = [this](int index) { return index == 0 ? tr(Prompt) : InfoText(index); };
    // A word wider than the label (the mail address at a large font) widens
    // the label, and the window with it.
    int widest = 0;
    for (int index = 0; index <= 4; ++index) {
        const QRect bounds(0, 0, m_lblInfo->contentsRect().width(), QWIDGETSIZE_MAX);
        widest = qMax(widest, m_lblInfo->fontMetrics().boundingRect(bounds, Qt::TextWordWrap, infoText(index)).width());
    }
    // Width is settled before height, since a wider label may wrap into fewer lines; the second
    // loop reads the new width.
    const int widening = qMax(0, widest - m_lblInfo->contentsRect().width());
    if (widening > 0) {
        m_lblInfo->resize(m_lblInfo->width() + widening, m_lblInfo->height());
        setFixedSize(width() + widening, height());
    }

    int needed = 0;
    for (int index = 0; index <= 4; ++index) {
        const QString text = infoText(index);
        const QRect bounds(0, 0, m_lblInfo->contentsRect().width(), QWIDGETSIZE_MAX);
        needed = qMax(needed, m_lblInfo->fontMetrics().boundingRect(bounds, Qt::TextWordWrap, text).height());
    }
    const int growth = qMax(0, needed - m_lblInfo->contentsRect().height());
    if (growth == 0)
        return;
    m_lblInfo->resize(m_lblInfo->width(), m_lblInfo->height() + growth);
    // Only widgets starting below the label's top edge move: the button, the line and the web
    // address. The list above and the label itself, whose y is equal, stay.
    for (QWidget *below : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (below->y() > m_lblInfo->y())
            below->move(below->x(), below->y() + growth);
    }
    setFixedSize(width(), height() + growth);
}

void frmAbout::Form_Load()
{
    //: "Vesion" (sic) is the English item's own spelling; translate it as "Version".
    static constexpr std::array<const char *, 4> Items{QT_TR_NOOP("Product"), QT_TR_NOOP("Vesion"),
                                                       QT_TR_NOOP("Features"), QT_TR_NOOP("Company")};
    const QIcon icon = ItemIcon();
    // The order must match the cases of InfoText, because a click passes on only the item's
    // position. The names are marked with QT_TR_NOOP and translated here, at run time.
    for (const char *text : Items)
        m_lstMain->addItem(new QListWidgetItem(icon, tr(text)));
    // Items are picked, not dragged about or renamed.
    m_lstMain->setDragEnabled(false);
    QPalette infoPalette = m_lblInfo->palette();
    infoPalette.setColor(QPalette::WindowText, Qt::white);
    m_lblInfo->setPalette(infoPalette);
    m_lblInfo->setText(tr(Prompt));
}

QString frmAbout::InfoText(int index)
{
    switch (index) {
    case 1: return tr("VELTRA EEPROM programmer");
    case 2: return tr("VELTRA software v %1").arg(QStringLiteral(VELTRA_VERSION));
    case 3: return QString::fromLatin1(FeaturesText);
    case 4: return QString::fromLatin1(CompanyText);
    default: return QString();
    }
}

void frmAbout::lstMain_ItemClick(int index)
{
    // An index outside 1 to 4 gives an empty text, and the label then keeps what it shows.
    const QString text = InfoText(index);
    if (text.isEmpty())
        return;
    QPalette infoPalette = m_lblInfo->palette();
    infoPalette.setColor(QPalette::WindowText, Qt::white);
    m_lblInfo->setPalette(infoPalette);
    m_lblInfo->setText(text);
}

void frmAbout::cmdOK_Click()
{
    // Unless whoever creates the window sets WA_DeleteOnClose, this hides it and leaves the object
    // to its owner.
    close();
}
