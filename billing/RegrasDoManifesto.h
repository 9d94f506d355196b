#pragma once
// The rules of billing by trip manifest over values: who may search towards any destination,
// the report's kinds and order columns, the report statement, and how the chosen manifests'
// bills become the payer and bill lists of the generation.

#include "billing/GeracaoDeFaturas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cv::billing::manifesto {

// The manifest tab of the generation: ADMINISTRADOR, MASTER and level "9" pick any destination;
// every other user only the own branch.
bool escolheQualquerDestino(const QString &login, const QString &nivel);

// "F" only invoiced bills, "N" only bills on no invoice, "T" all.
enum class TipoDoRelatorio { Faturados, NaoFaturados, Todos };
std::optional<TipoDoRelatorio> tipoDoRelatorio(const QString &letra);
QString textoDoTipo(TipoDoRelatorio t);   // "SOMENTE FATURADOS" ...

// The six "Ordem de Saída" choices, in the combo's order, and the column each orders by.
QStringList ordensDeSaida();
inline constexpr auto OrdemInicial = "Razão Social";
// The column of a choice (trimmed text); none for a text that is not one of the six.
std::optional<QString> colunaDaOrdem(const QString &escolha);
// Whether a column is one of the six (the report takes no other into its statement).
bool colunaConhecida(const QString &coluna);

// The report's statement for a kind, ordered by `coluna` (one of the six) then bill number.
// Parameters: Filial, NumeroDaViagem, Serie, Manifesto, Recebido, Liberado.
QString instrucaoDoRelatorio(TipoDoRelatorio tipo, const QString &coluna);

// Why the printing screen refuses a manifest (trimmed state): printed, waiting for print or
// waiting for release at its branch of origin; empty when it prints.
QString recusaDaImpressao(const QString &situacao);
// The one message naming the manifests a print of every listed one skipped ("01-00000003").
QString manifestosNaoImpressos(const QStringList &manifestos);

// A payer row of the generation as a manifest's bill brings it (its company and CNPJ are the
// bill's); no DataMeiorMenor: the run takes the payer's last bill as reference.
struct PagadorDoManifesto {
    QString empresa, cnpj, razaoSocial, condicao, cobranca, faturamentoGrupo, serieDoConhecimento, agruparPor;
    int prazo = 0;
    QString cobTipoDeEndereco, cobEndereco, cobNumero, cobBairro, cobCidade, cobUf, cobCep;
};
// A bill of a manifest as the nested detail lists it, with its payer's columns.
struct ConhecimentoDoManifesto {
    ConhecimentoDaGeracao conhecimento;
    PagadorDoManifesto pagador;
};
struct ManifestoEscolhido {
    bool escolhido = true;   // Situacao "SIM"
    QList<ConhecimentoDoManifesto> conhecimentos;
};
struct ListasDoManifesto {
    QList<PagadorDoManifesto> pagadores;        // one per company and payer, in the order first met
    QList<ConhecimentoDaGeracao> conhecimentos; // each bill once, however many chosen manifests carry it
};
ListasDoManifesto listasDosManifestos(const QList<ManifestoEscolhido> &manifestos);

} // namespace cv::billing::manifesto
