#pragma once
// The daily ICMS summaries of one branch's printed CT-e ("UNI", "DOCUMENTO IMPRESSO") by CFOP
// and rate: daily (a block per day with its first, last and cancelled numbers), synthetic and
// by the consignee's state. The values are each bill's own share (Percentual, rounded to ten
// decimals by the database) or, for the login MASTER only, a typed percentage of every bill;
// the branch's regime puts them under "BASE DE CALCULO" (normal) or "OUTRAS" (Simples Nacional).
// The three layouts are one family on the band engine.
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace cv::tax::icms {

inline constexpr auto ProviderResumoDeIcms = "DataSetProvider_ResumoDeIcms";
// Served only after ResumoDeIcmsComPercentual set its query for the session (MASTER alone).
inline constexpr auto ProviderResumoComPercentual = "DataSetProvider_ResumoDeIcmsPercentual";
inline constexpr auto MetodoResumoComPercentual = "ResumoDeIcmsComPercentual";
inline constexpr auto TelaResumoDeIcms = "Form_ResumoDeIcms";

enum class TipoDoResumo { Diario = 0, Sintetico = 1, PorUf = 2 };

// The summary statement: parameters FilialLancamento, SituacaoDaImpressaoDoCtrc,
// SerieDoConhecimento, Inicio, Fim, and Percentua for the typed percentage.
QString consultaDoResumo(TipoDoResumo tipo, bool percentualDigitado);
inline constexpr auto FilialDoResumo =
    "Select F.Cnpj,E.RazaoSocial, F.TipoDeEndereco,F.Endereco,F.Numero,F.Bairro,F.Cidade,F.Uf, F.OptanteSimplesNacional from Filial F "
    "left join Empresa E on (F.Empresa=E.Empresa) where F.Filial=:Filial";
// A day's first and last printed numbers, and its cancelled ones (Inicio, Fim the day's bounds).
inline constexpr auto NumerosDoDia =
    "Select MIN(Conhecimento) Inicial ,MAX(Conhecimento) Final from Conhecimento where FilialLancamento=:FilialLancamento and "
    "SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and DataDeEmissao>=:Inicio and DataDeEmissao<=:Fim and "
    "SerieDoConhecimento=:SerieDoConhecimento ";
inline constexpr auto CanceladosDoDia =
    "Select Conhecimento from Conhecimento where FilialLancamento=:FilialLancamento and SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc "
    "and DataDeEmissao>=:Inicio and DataDeEmissao<=:Fim and SerieDoConhecimento=:SerieDoConhecimento order by Conhecimento";

struct LinhaDoResumo {
    QDate dia;
    double valorContabil = 0, icms = 0;
    QString cfop;
    double aliquota = 0;
    QString uf;
};
// One line per day, CFOP and rate (and state): the database groups by the stamped time.
QList<LinhaDoResumo> juntaPorDia(const QList<LinhaDoResumo> &linhas);

struct CabecalhoDoResumo {
    QString filial, cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf;
    bool simplesNacional = false;
    QDate inicio, fim;
    QDateTime impressoEm;
};
struct NumerosDoResumo {
    QString inicial, final, cancelados;   // cancelados: each number followed by "-"
};

cv::print::PageDocument layoutDoResumo(TipoDoResumo tipo, const QList<LinhaDoResumo> &linhas, const CabecalhoDoResumo &cabecalho,
                                       const std::function<NumerosDoResumo(const QDate &)> &numerosDoDia = {});

}  // namespace cv::tax::icms
