#pragma once
// One delivery list's print data as the layouts read it: the list with its driver, the
// letterhead, the printable items (those with no occurrence through this list), the
// observation lines, the counts and the look-ups the layouts need, read for the whole list at
// once. The holder TForm_ImpressaoRE fills it from the server; tests build it in memory.

#include "platform/print/TextLayout.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace cv::delivery {

// A row read by field name, whatever case the engine gave the column.
class Registro {
public:
    Registro() = default;
    void define(const QString &campo, const QVariant &valor) { m_valores.insert(campo.toLower(), valor); }
    QVariant valor(const QString &campo) const { return m_valores.value(campo.toLower()); }
    QString texto(const QString &campo) const { return valor(campo).toString(); }
    double numero(const QString &campo) const { return valor(campo).toDouble(); }
    bool tem(const QString &campo) const { return m_valores.contains(campo.toLower()); }

private:
    QHash<QString, QVariant> m_valores;
};

struct DadosDaRE {
    Registro lista;                    // the list with its driver and owner
    Registro filial;                   // the letterhead of the list's branch
    QList<Registro> itens;             // printable items, in the server's order (by Tipo)
    QStringList observacoes;
    int totalDeEntrega = 0;            // distinct sender-recipient pairs of the list's bills
    int pares = 0;                     // rows of the pairs query (layout "0002")
    QHash<QString, QString> primeiraNota;   // "FilialLancamento|Controle" -> first invoice
    QString tipoDoVeiculo, marcaDoVeiculo;
    QHash<QString, Registro> destinatarios;        // pickup recipients by CNPJ
    QHash<QString, double> pesosCubados;           // "FilialLancamento|Controle"
    bool pesosCubadosFalharam = false;             // the look-up failed: the column is left out
    QHash<QString, Registro> enderecosDeColeta;    // the senders' pickup address register
    QHash<QString, Registro> coletas;              // "FilialLancamento|Controle" of the list's pickups
    QHash<QString, Registro> fretesCarreteiro;     // "FilialLancamento|Controle" with a tariff
    std::optional<double> diaria;                  // the vehicle's pay table daily rate
    std::optional<double> freteDaRE;               // sum of the bills' freight ("0004")
    QString siglaDaFilialDaLista;
    // the legal name "0007" prints for the second branch at the campaign installation (its
    // setting; empty: nothing printed)
    QString razaoSocialDaSegundaFilial;
    QHash<QString, Registro> campanhas;            // "FilialLancamento|Controle": campaign and store
    // the session and the server's clock
    QDateTime impressoEm;
    QString login, filialDaSessao, siglaDaSessao, instalacao;
};

QString chaveDoItem(const QString &filialLancamento, const QString &controle);

// The installation rules the layouts test, by name: "CABRUNEL", "FENDRAL", "JLM", "SemEndereco"
// (the "KELBUTO", "ZHVW", "ZHVSSA" company line), "VRK", and "Frete" for the caller's flag.
class FonteDaRE : public print::layout::LayoutSource {
public:
    FonteDaRE(const DadosDaRE &dados, bool frete);

    const DadosDaRE &dados() const { return m_dados; }
    bool frete() const { return m_frete; }

    // The list "Itens" in the layout's order: positions into dados().itens.
    void ordena(QList<int> ordem) { m_ordem = std::move(ordem); }
    const Registro &item(int linha) const { return m_dados.itens.at(m_ordem.at(linha)); }
    // Running values the page and total rows print (page number, totals): set by the layout's
    // own steps while it renders.
    void corrente(const QString &campo, const QVariant &valor) const { m_corrente.define(campo, valor); }

    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &list) const override;
    QString rowText(const QString &list, int row, const QString &field) const override;
    double rowNumber(const QString &list, int row, const QString &field) const override;
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &name) const override;

private:
    QVariant valor(const QString &field) const;
    const DadosDaRE &m_dados;
    bool m_frete;
    QList<int> m_ordem;
    mutable Registro m_corrente;
};

// A value as a form prints it: a date "dd/mm/yyyy" (with the time unless midnight), a real in
// its shortest form with a decimal comma, a text as stored.
QString textoImpresso(const QVariant &v);

} // namespace cv::delivery
