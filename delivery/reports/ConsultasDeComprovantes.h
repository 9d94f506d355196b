#pragma once
// The selections of the reports a branch returns with its proofs of delivery: the bills
// delivered per day, the deadline table by emission day, the proof-of-delivery list, the
// documents still without delivery date and the memo. Fixed texts only; every branch, series,
// CNPJ, date and the server's clock travel as parameters.

#include "delivery/reports/ConsultasDeEficiencia.h"

#include <QDateTime>
#include <optional>

namespace cv::delivery::comprovantes {

using eficiencia::Selecao;

// Bills delivered between two branches in the period (whole days), by delivery date; a blank
// series takes every series. Only bills whose sender and consignee are clients.
Selecao entreguesPorDia(const QString &origem, const QString &destino, const QString &serie, const QDate &inicio,
                        const QDate &fim);

// The bills of a destination branch emitted in one month, with their occurrence count; the
// cancelled ones left out. Sorted by emission, so the day rows come in date order.
Selecao prazoDeEntregas(const QString &filial, int mes, int ano);

// The delivered invoices of one issuing branch whose delivery date was entered in the period,
// per sender; `cnpj` empty with `umCliente` finds nothing, as the typed text is compared.
Selecao comprovantesDeEntrega(const QString &filial, bool umCliente, const QString &cnpj, const QDate &inicio,
                              const QDate &fim);

struct FiltroDoAberto {
    QString filialDestino;        // two characters; "TO" for "TODAS"
    QString filialDaSessao;
    bool umCliente = false;       // "UM CLIENTE ESPECIFICO": the sender below, even when none was looked up
    QString remetente;
    std::optional<QDate> de;      // the "De" date, when checked
    QDate ate;
    QDateTime agora;              // the server's date and time: the days since the forecast
};
// The printed bills without delivery date, one row per invoice: the session's own branch
// takes what is on its way to it or to be delivered by it; another branch (or every one) what
// left the session's branch on a manifest to it.
Selecao documentosSemDataDeEntrega(const FiltroDoAberto &f);

enum class TipoDePeriodo { LancamentoDaEntrega, Emissao, EmissaoAlterada };
// The "Tipo de Período" texts; an unknown text is the delivery-date posting.
TipoDePeriodo tipoDePeriodo(const QString &texto);

struct FiltroDoMemorando {
    QString filial;
    bool porNota = true;          // "NF"; otherwise "CTRC"
    TipoDePeriodo periodo = TipoDePeriodo::LancamentoDaEntrega;
    bool somenteNaoEnviadas = true;
    bool umCliente = true;
    QString cnpj;
    QDate inicio, fim;
};
// The memo's items with the bill's key, per sender. By invoice the period is always that of
// the delivery-date posting.
Selecao itensDoMemorando(const FiltroDoMemorando &f);

namespace consultas {
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL Order By Filial";
inline constexpr auto LetreiroDaFilial =
    "Select F.Cidade, E.RazaoSocial From FILIAL F left join EMPRESA E on (F.Empresa=E.Empresa) where F.Filial=:Filial";
inline constexpr auto ClienteDoAberto =
    "Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE where Cnpj=:Cnpj";
// The structure of the deadline table's day rows; it never leaves the workstation.
inline constexpr auto DiasDoPrazo =
    "Select DataDeEmissao, 0 as Quant, 0 as NoPrazo, 0 as ForaPrazo, 0 as Nentregues From CONHECIMENTO Where 1 = 2";
} // namespace consultas

// The server method that marks the bills a printed memo listed, by key.
inline constexpr auto MetodoMarcaMemorando = "MarcaConhecimentosDoMemorando";

} // namespace cv::delivery::comprovantes
