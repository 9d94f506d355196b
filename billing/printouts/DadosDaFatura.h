#pragma once
// One invoice's print data as the layouts read it: the invoice row with its client, the
// instalments (the current one first by Ordem), the bill links, the user notes, the bill list
// of the page reports and the look-ups they need. The holder TForm_Fat fills it from the
// server once per call; tests build it in memory.

#include "platform/print/TextLayout.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace cv::billing {

// A row read by field name, whatever case the engine gave the column.
class RegistroDaFatura {
public:
    void define(const QString &campo, const QVariant &valor) { m_valores.insert(campo.toLower(), valor); }
    QVariant valor(const QString &campo) const { return m_valores.value(campo.toLower()); }
    QString texto(const QString &campo) const { return valor(campo).toString(); }
    double numero(const QString &campo) const { return valor(campo).toDouble(); }
    bool vazio() const { return m_valores.isEmpty(); }

private:
    QHash<QString, QVariant> m_valores;
};

struct DadosDaFatura {
    RegistroDaFatura fatura;              // CONTARECEBER with the client's columns
    QList<RegistroDaFatura> duplicatas;   // by Ordem, with the bearer account's columns
    QList<RegistroDaFatura> controle;     // the bill links with the bill's own values
    QList<RegistroDaFatura> historico;    // user notes only
    QList<RegistroDaFatura> ctrc;         // the page reports' bill list, by bill number
    QString telefoneComercial;            // the client's "TELEFONE COMERCIAL", empty when none
    QStringList instrucoesDaConta;        // the current bearer account's five boleto lines
    QString nomeDoBanco;                  // of the current bearer account's bank
    QDate hoje;                           // the billing server's date
    QString descricaoDaInstrucao;         // the instalment's coded instruction as the bank words it

    const RegistroDaFatura &duplicata() const;   // the current instalment (empty when none)
};

// A value as the invoice layouts print it: the invoice's display formats by field, dates as the
// short date with the time only when not midnight.
QString textoDoCampo(const QString &conjunto, const QString &campo, const QVariant &valor);

// The layouts' view: the record is the invoice; lists "Duplicata", "Controle", "Historico"
// and "Ctrc"; fields of the current instalment also answer as "Duplicata.<field>".
class FonteDaFatura : public print::layout::LayoutSource {
public:
    explicit FonteDaFatura(const DadosDaFatura &dados) : m_dados(dados) {}
    const DadosDaFatura &dados() const { return m_dados; }

    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &list) const override;
    QString rowText(const QString &list, int row, const QString &field) const override;
    double rowNumber(const QString &list, int row, const QString &field) const override;
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &name) const override;

private:
    const QList<RegistroDaFatura> *lista(const QString &nome) const;
    const DadosDaFatura &m_dados;
};

} // namespace cv::billing
