#pragma once

#include <QString>

class QWidget;

// The updater's OK-only message boxes, behind a seam that tests replace.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Warning, Critical };

    virtual ~MessageBoxes() = default;
    // Returns when the user has confirmed. An empty caption means the
    // application's own title.
    // detail goes under the text where there is more to say.
    virtual void show(QWidget *parent, const QString &text, const QString &caption, Icon icon = Icon::None,
                      const QString &detail = QString()) = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
public:
    explicit QtMessageBoxes(const QString &applicationTitle);

    void show(QWidget *parent, const QString &text, const QString &caption, Icon icon = Icon::None,
              const QString &detail = QString()) override;

private:
    QString m_applicationTitle;
};
