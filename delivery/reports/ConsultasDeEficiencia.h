#pragma once
// The selections of the delivery-efficiency report and its altered-emission twin, in the
// common dialect. Only fixed texts are assembled: the client's role picks one of three column
// names, every series, branch, CNPJ and date travels as a parameter numbered in the order it
// appears.

#include "delivery/reports/EficienciaDeEntrega.h"
#include "platform/data/Provider.h"

#include <QDate>
#include <QStringList>

namespace cv::delivery::eficiencia {

enum class Papel { Remetente, Destinatario, ResponsavelPeloFrete };

// The "Movimento" texts of the screen; an unknown text is the sender.
Papel papelDoMovimento(const QString &movimento);

enum class Execucao { Listagem, Resumo };

struct Filtro {
    Variante variante = Variante::Emissao;
    Execucao execucao = Execucao::Resumo;
    bool porCliente = true;          // client runs filter by the role; branch runs by the branches
    Papel papel = Papel::Remetente;
    QString cnpj;                    // empty when no client was chosen
    QDate inicio, fim;               // the whole final day is taken
    QStringList series;              // the checked series, at least one
    QString filialOrigem, filialDestino; // branch runs: two-character codes, empty for "TODAS"
};

struct Selecao {
    QString sql;
    data::Params params;
};

// The listing (client detail run), or the summary selection: from the bill alone in the client
// runs, with the client joins in the branch run.
Selecao selecaoDeEficiencia(const Filtro &f);

// The distinct series of a client's bills in one role.
Selecao seriesDoCliente(Papel papel, const QString &cnpj);

// The simplified report: a shipper's printed bills of one issuing branch and period, in the
// order chosen ("Destinatário", "Conhecimento", "Dias Gastos na Entrega", "Data Entrega",
// "Nota Fiscal"); the bills with occurrences of the standard series other than the normal
// delivery, once per distinct description; one bill's first such occurrence while undelivered.
Selecao conhecimentosDoSimplificado(const QString &filial, const QString &cnpjRemetente, const QDate &inicio,
                                    const QDate &fim, const QString &ordem);
Selecao ocorrenciasDoSimplificado(const QString &filial, const QString &cnpjRemetente, const QDate &inicio,
                                  const QDate &fim);
Selecao ocorrenciaDoConhecimentoNaoEntregue(const QString &filial, const QString &cnpjRemetente, const QDate &inicio,
                                            const QDate &fim, const QString &controle);

namespace consultas {
inline constexpr auto NotasDoConhecimento =
    "Select NotaFiscal From CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1 Order By NotaFiscal";
inline constexpr auto NomeDaRegiao =
    "Select NomeDaRegiao From REGIOESNOME Where CodigoDaRegiao = :P0 and Cliente = :P1";
inline constexpr auto SeriesDeConhecimento = "Select * From ConhecimentoSerie Order By Sequencia";
inline constexpr auto FiliaisDoRelatorio = "Select Filial, Sigla From FILIAL where Sigla <> 'FR' Order By Filial";
inline constexpr auto FiliaisPorFilial = "Select Filial, Sigla From FILIAL order by Filial";
inline constexpr auto FiliaisDoSimplificado = "Select Filial,Sigla from FILIAL where Filial<>:Filial Order By Filial";
} // namespace consultas

} // namespace cv::delivery::eficiencia
