#pragma once
// Arguments of a remote method call by name: by value, or by reference to a variable of the
// caller that receives the value the server leaves in that slot.

#include <QCborArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <variant>

namespace cv::remote {

class Arg {
public:
    Arg() = default;   // null
    Arg(const QVariant &v) : m_value(v) {}
    Arg(const QString &v) : m_value(v) {}
    Arg(const char *v) : m_value(QString::fromUtf8(v)) {}
    Arg(int v) : m_value(v) {}
    Arg(qint64 v) : m_value(qlonglong(v)) {}
    Arg(double v) : m_value(v) {}
    Arg(bool v) : m_value(v) {}
    Arg(const QDate &v) : m_value(v) {}
    Arg(const QDateTime &v) : m_value(v) {}

    static Arg null() { return Arg(); }
    template <class T> static Arg ref(T &variable)
    {
        Arg a(QVariant::fromValue(variable));
        a.m_target = &variable;
        return a;
    }

    bool byRef() const { return !std::holds_alternative<std::monostate>(m_target); }
    const QVariant &value() const { return m_value; }
    // Stores what came back into the caller's variable, converted to its type.
    void assign(const QVariant &v) const;

private:
    QVariant m_value;
    std::variant<std::monostate, QString *, int *, qint64 *, double *, bool *, QDate *, QDateTime *, QVariant *> m_target;
};

using Args = QList<Arg>;

// Wire form of a call's arguments: values in order and the indexes of the by-reference ones.
QCborArray argValuesToCbor(const Args &args);
QCborArray argRefsToCbor(const Args &args);

} // namespace cv::remote
