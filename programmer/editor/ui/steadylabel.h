#ifndef STEADYLABEL_H
#define STEADYLABEL_H

#include <QWidget>

class QLabel;

// A one-line label for a place inside a layout whose new texts never lay out
// the window around it again: the label sits in a holder of a steady size
// and only fills it. A plain label in a status bar passes every new text up
// to the main window, which then measures its docks and panels once more.
class SteadyLabel : public QWidget
{
    Q_OBJECT

public:
    explicit SteadyLabel(QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label;
};

#endif // STEADYLABEL_H
