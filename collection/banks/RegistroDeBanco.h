#pragma once
// A record of a bank file written through its table, where each bank's table holds only some of
// the values the shared frames know: a value the record has no field for is not written.
#include "collection/engine/Valores.h"
#include "platform/text/FixedWidth.h"

#include <QString>

namespace cv::collection {

class RegistroDeBanco {
public:
    RegistroDeBanco(const text::FileLayout &layout, const char16_t *nome, const text::FieldHooks *ganchos = nullptr)
        : m_w(layout, nome, ganchos)
    {
    }
    bool tem(const char16_t *nome) const { return m_w.record().slot(nome) >= 0; }
    RegistroDeBanco &set(const char16_t *nome, const QString &valor)
    {
        if (tem(nome))
            m_w.set(nome, valor);
        return *this;
    }
    RegistroDeBanco &set(const char16_t *nome, const char *valor) { return set(nome, QString::fromUtf8(valor)); }
    RegistroDeBanco &inteiro(const char16_t *nome, qint64 v)
    {
        if (tem(nome))
            m_w.setInteger(nome, v);
        return *this;
    }
    RegistroDeBanco &dinheiro(const char16_t *nome, Dinheiro v)
    {
        if (tem(nome))
            m_w.setNumber(nome, v.paraDouble());
        return *this;
    }
    RegistroDeBanco &data(const char16_t *nome, Data d)
    {
        if (tem(nome))
            m_w.setDateTime(nome, d.paraQDateTime());
        return *this;
    }
    QString write(const QString &quem) const { return m_w.write(quem); }

private:
    text::RecordWriter m_w;
};

// A field of a read record by name, or nothing (empty, 0, no date) where the bank's table
// does not read it.
inline QString textoLido(const text::ParsedRecord &d, const char16_t *nome)
{
    const int i = d.record().field(nome);
    return i < 0 ? QString() : d.text(i);
}

inline Dinheiro valorLido(const text::ParsedRecord &d, const char16_t *nome)
{
    const int i = d.record().field(nome);
    return i < 0 ? Dinheiro() : Dinheiro::deCentavos(d.cents(i));
}

inline Data dataLida(const text::ParsedRecord &d, const char16_t *nome)
{
    const int i = d.record().field(nome);
    return i < 0 ? Data() : Data::de(d.date(i));
}

// The same by the field's place, found once per file (RecordLayout::field; -1: not read).
inline QString textoLido(const text::ParsedRecord &d, int campo)
{
    return campo < 0 ? QString() : d.text(campo);
}

inline Dinheiro valorLido(const text::ParsedRecord &d, int campo)
{
    return campo < 0 ? Dinheiro() : Dinheiro::deCentavos(d.cents(campo));
}

inline Data dataLida(const text::ParsedRecord &d, int campo)
{
    return campo < 0 ? Data() : Data::de(d.date(campo));
}

}  // namespace cv::collection
