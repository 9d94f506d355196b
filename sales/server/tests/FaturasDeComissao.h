/*
 * Writes one invoice straight into the ledger tables, so a test can start from a chosen state of
 * payment without running the code that would lead to it. A FaturaDoTeste describes the invoice
 * and gravaFatura derives the rows from it: the invoice, one instalment per entry of creditos, a
 * receipt where that entry is above zero, then the bill and its link to the invoice. Rows go in
 * parent first. No transaction is opened here, so that is up to the caller's connection.
 */
#pragma once
// Invoices of the demo client as the ledger leaves them, for the commission tests: the invoice,
// its instalments with the credits of their receipts (entry "005"), and one bill carrying the
// invoice's ICMS.

#include "appserver/db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <algorithm>

namespace cv::sales::test {

inline constexpr auto kCliente = "61.234.567/0001-17";

// An aggregate, filled by position: the members with a default come last so a test can leave them
// out, and a new member put in the middle would shift the values of existing initialisers.
struct FaturaDoTeste {
    const char *numero;
    double valor, icms;
    // The length of this list is also the number of instalments, and a 0 in it means an instalment
    // without a receipt.
    QList<double> creditos;   // one per instalment: what its receipt credited
    const char *situacao = "BAIXADA";
    const char *serie = "F01";
    QDate emissao = QDate(2026, 12, 10);
    // Matched to creditos by index; an instalment past its end is settled three days after
    // emissao.
    QList<QDate> liquidacoes = {};
};

inline void gravaFatura(db::Connection &c, const FaturaDoTeste &f)
{
    using data::FieldType;
    using data::Param;
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    const auto P = [](const char *n, const QVariant &v) { return Param{QString::fromLatin1(n), v}; };
    const data::Params k{P("E", s("01")), P("F", s(f.numero)), P("S", s(f.serie))};
    c.exec(s("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, SituacaoDaFatura) "
             "values (:E, :F, :S, :C, :D, :V, 0, :Sit)"),
           k + data::Params{P("C", s(kCliente)), Param{s("D"), QDateTime(f.emissao, QTime(8, 0)), FieldType::DateTime},
                            Param{s("V"), f.valor, FieldType::Float}, P("Sit", s(f.situacao))});
    // With creditos empty this is 0, the loop does not run and the divisions by partes are never
    // reached.
    const int partes = int(f.creditos.size());
    for (int i = 0; i < partes; ++i) {
        // The first of three instalments gets "001/003".
        const QString ordem = s("%1/%2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(partes, 3, 10, QLatin1Char('0'));
        // With valor 300, two instalments and a credit of 100, saldo is 150 - 100 = 50 and the row
        // is ABERTA; under BAIXADA it is 0 and LIQUIDADA. A remainder up to 0.005 also counts as
        // settled, such as 100 / 3 less 33.33.
        const double credito = f.creditos[i];
        const QDate liq = i < f.liquidacoes.size() ? f.liquidacoes[i] : f.emissao.addDays(3);
        // an invoice settled whole leaves nothing open, whatever discount its receipt gave
        const double saldo = QLatin1String(f.situacao) == QLatin1String("BAIXADA") ? 0.0 : std::max(0.0, f.valor / partes - credito);
        c.exec(s("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Liquidacao, ValorDaDuplicata, "
                 "Saldo, SituacaoDaDuplicata) values (:E, :F, :S, :O, :Ve, :L, :Val, :Sal, :Sd)"),
               k + data::Params{P("O", ordem), Param{s("Ve"), QDateTime(f.emissao.addDays(30 * (i + 1)), QTime(0, 0)), FieldType::DateTime},
                                Param{s("L"), credito > 0 ? QVariant(QDateTime(liq, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)),
                                      FieldType::DateTime},
                                Param{s("Val"), f.valor / partes, FieldType::Float}, Param{s("Sal"), saldo, FieldType::Float},
                                P("Sd", s(saldo > 0.005 ? "ABERTA" : "LIQUIDADA"))});
        // An instalment without credit gets no receipt row, and its Liquidacao above is null.
        if (credito > 0)
            c.exec(s("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                     "Credito, Debito, Estornado) values (:E, :F, :S, :O, '002', '005', :Cr, 0, 'NAO')"),
                   k + data::Params{P("O", ordem), Param{s("Cr"), credito, FieldType::Float}});
    }
    // Built from numero alone, so two invoices that differ just in serie would get the same
    // Controle.
    const QString controle = s("0000%1").arg(s(f.numero));
    c.exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, FreteIcms, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :Ct, '01', '01', '01', 'U', :F, :I, :V, "
             "'IMPRESSO')"),
           {P("Ct", controle), P("F", s(f.numero)), Param{s("I"), f.icms, FieldType::Float}, Param{s("V"), f.valor, FieldType::Float}});
    c.exec(s("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) values ('01', :Ct, :E, :F, :S)"),
           k + data::Params{P("Ct", controle)});
}

} // namespace cv::sales::test
