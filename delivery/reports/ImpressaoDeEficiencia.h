#pragma once
// The delivery-efficiency printouts on the text-print engine: the listing pages (bills by
// destination branch with their sub-totals and total) and the summary page (days table and
// the five states). The altered-emission twin prints its own, wider listing columns.

#include "delivery/reports/ConsultasDeEficiencia.h"
#include "delivery/reports/EficienciaDeEntrega.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::delivery::eficiencia {

// One bill of the listing selection with its invoice numbers.
struct ConhecimentoListado {
    QString filialDestino, remetente, destinatario, uf, cidade, conhecimento;
    double volumes = 0, peso = 0, pesoCubado = 0, valorDaNota = 0;
    QStringList notas;
    QDateTime emissao, previsao, agendamento, entrega;
    int dias = 0;            // the variant's days value (empty reads as 0)
    QString ocorrencia;      // the client-attributable occurrence text
};

// The listing selection's rows (invoices still to be read).
QList<ConhecimentoListado> conhecimentosDaListagem(const data::DataPacket &p, Variante v);

struct CabecalhoDoRelatorio {
    QString dataHora;        // the server's date and time as text
    QDate inicio, fim;
    QStringList cliente;     // the four client lines; blank when no client was chosen
};

// The client lines of the headers: name, address, city and state, CNPJ.
QStringList linhasDoCliente(const QString &razaoSocial, const QString &tipoDeEndereco, const QString &endereco,
                            const QString &numero, const QString &cidade, const QString &uf, const QString &cnpj);

struct ExecucaoImpressa {
    Variante variante = Variante::Emissao;
    bool porFilial = false;
    Papel papel = Papel::Remetente;
};

// The dot-matrix set-up of the report: 66 x 165 at 20 cpi, Epson, previewed.
print::TextSettings configuracaoDoRelatorio();

// Lays out the listing pages on an open job; returns after the total line.
void imprimeListagem(print::TextJob &job, const ExecucaoImpressa &e, const CabecalhoDoRelatorio &c,
                     const QList<ConhecimentoListado> &bills);
// The summary on a new page, or on the first one when nothing was printed before it.
void imprimeResumo(print::TextJob &job, const CabecalhoDoRelatorio &c, const QList<LinhaDeColunas> &dias,
                   const Contadores &contadores, bool primeiraPagina);

// The summary as the page report lays it out: one text per line of Courier characters.
QStringList linhasDoResumoEmPagina(const QList<LinhaDeColunas> &dias, const Contadores &contadores);

// The client summary-only run's page report: A4 landscape, the header on every page, then the
// summary lines (`linhasDoResumoEmPagina`) as a Courier grid.
print::PageDocument paginaDoResumo(const CabecalhoDoRelatorio &c, const QStringList &linhas);

// The simplified report: 66 x 132 at 17 cpi, Epson, previewed.
print::TextSettings configuracaoDoSimplificado();

struct ConhecimentoSimplificado {
    QString filial, conhecimento, nota, destinatario;
    QDateTime emissao, emissaoAlterada, entrega;
    std::optional<int> diasAlterado;
    QString ocorrencia;      // undelivered bills: their first occurrence of the standard series
};

struct CabecalhoSimplificado {
    QString empresa;
    QDate impressoEm;        // the server's date
    QStringList cliente;     // CNPJ, name, address, district, city-state, "CEP "
    QDate inicio, fim;
    QString ordem;
};

// The six client lines of the simplified report's header.
QStringList linhasDoClienteSimplificado(const QString &cnpj, const QString &razaoSocial, const QString &tipoDeEndereco,
                                        const QString &endereco, const QString &numero, const QString &bairro,
                                        const QString &cidade, const QString &uf, const QString &cep);

// The bill lines (unless `sintetico`), then the summary page of both blocks.
void imprimeSimplificado(print::TextJob &job, const CabecalhoSimplificado &c, bool sintetico,
                         const QList<ConhecimentoSimplificado> &bills, const Baldes &todas, const Baldes &comOcorrencia);

} // namespace cv::delivery::eficiencia
