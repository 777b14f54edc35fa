#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What Find looks for: a byte sequence typed in hexadecimal ("DE AD BE EF",
// blanks optional) or a text in Latin-1, matched with or without regard to
// case. Without regard to case, the pattern is kept in lower case and the
// finder folds the data the same way.
class FindPattern
{
public:
    enum class Error { None, Empty, NotHex, OddDigits, NotLatin1 };

    struct Result;

    static Result FromHex(const QString &text);
    static Result FromText(const QString &text, bool matchCase);

    QByteArray Bytes() const { return m_bytes; }
    bool MatchCase() const { return m_matchCase; }
    qint64 Length() const { return m_bytes.size(); }

    // The Latin-1 lower case of a byte: A-Z and the accented capitals
    // C0-DE (but not D7, the multiplication sign) become their small forms.
    static quint8 Folded(quint8 byte);
    static void Fold(char *bytes, qint64 count);

    friend bool operator==(const FindPattern &, const FindPattern &) = default;

private:
    QByteArray m_bytes;
    bool m_matchCase = true;
};

struct FindPattern::Result
{
    Error error = Error::None;
    FindPattern pattern;
    bool ok() const { return error == Error::None; }
};
