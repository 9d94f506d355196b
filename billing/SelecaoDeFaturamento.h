#pragma once
// The selection of the generation screen: the payers (statement A) and their bills (statement
// B) that wait for billing under the screen's choices, each built from its parts in the common
// dialect. "TODOS"/"TODAS" restrict nothing, service "99" is never selected, an unchecked
// "Usar data" means "issued up to the end date", and the end date takes its whole day.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>

namespace cv::billing {

enum class ModoDeFaturamento { Cliente, Geral, Manifesto, Conhecimento, Portador };
// The sub-tabs of the general mode.
enum class AbaDoGeral { Servico, Estado, Grupo, FilialOrigem, FilialDestino };

// The screen's choices, as the entries read (a combo's whole text: "01-ENTREGA", "TODAS").
struct EscolhasDaSelecao {
    ModoDeFaturamento modo = ModoDeFaturamento::Cliente;
    bool usarData = false;
    QDate de, ate;
    QString cifFob = QStringLiteral("TODOS");
    bool entregue = false;
    // per client
    QString cnpj;
    bool agruparPorCnpj = false;
    QString filialDeEmissao = QStringLiteral("TODAS"), servicoCliente = QStringLiteral("TODOS"), tipoDeBloqueio = QStringLiteral("001"),
            serie = QStringLiteral("TODAS"), produto = QStringLiteral("TODOS");
    // general
    AbaDoGeral aba = AbaDoGeral::Servico;
    QString empresa, servico = QStringLiteral("TODOS"), uf, grupo, grupoMaisFilial = QStringLiteral("TODAS"),
            filialOrigem = QStringLiteral("TODAS AS FILIAIS"), filialDestino = QStringLiteral("TODAS AS FILIAIS");
    // by bearer
    QString portador;
    // by bill: the looked-up bill and the by-bill tab's series
    QString filialLancamento, controle, seriePorConhecimento = QStringLiteral("TODAS");
};

struct InstrucaoDaSelecao {
    QString sql;
    data::Params params;
};

// "%%" for an empty or all-branches entry, else its first two characters.
QString filtroDeFilial(const QString &entrada);
// The origin and destination branch filters of the choices.
QString filialDeOrigem(const EscolhasDaSelecao &e);
QString filialDeDestino(const EscolhasDaSelecao &e);

// Statement A: one row per company, bill series and payer, ordered by the payer's name.
InstrucaoDaSelecao instrucaoDosPagadores(const EscolhasDaSelecao &e);
// Statement B: the bills with their waiting discounts summed into Desconto, by bill number;
// `primeiroPagador` is the first listed payer (per-client mode).
InstrucaoDaSelecao instrucaoDosConhecimentos(const EscolhasDaSelecao &e, const QString &primeiroPagador);
// The by-bill look-up of a typed bill, with the invoice that holds it ("FATURADO" links only)
// and its block description.
InstrucaoDaSelecao consultaPorConhecimento(const QString &filial, const QString &conhecimento, const QString &serie,
                                           const QString &produto);

// What the by-bill look-up found, for the checks in their order.
struct ConhecimentoConsultado {
    bool achado = false;
    QString empresa, fatura, serieDaFatura;   // the invoice holding it, empty when none
    QString descricaoDoBloqueio;              // empty when the bill is not in the queue
    QString pagador;
    // its CT-e's status and access key (CodigoDoErroCte, DACTE), and how a refusal names it
    // (geracao::nomeDoConhecimento)
    QString statusDoCTe, chaveDoCTe, nome;
};
enum class ResultadoDaConsulta { Aceito, Recusado, Perguntar };
struct VereditoDaConsulta {
    ResultadoDaConsulta resultado = ResultadoDaConsulta::Aceito;
    QString mensagem;   // the refusal, or the question to ask
};
// The checks of a typed bill; `pagadorListado`/`nomeListado` are the listed payer, empty when none.
// A bill whose CT-e SEFAZ has not authorised is refused by name (geracao::recusaDoCTe), as the
// selection leaves it out and GerarFatura refuses it.
// A Yes to the question still has to pass the payer check: call again with `blocoAceito`.
VereditoDaConsulta confereConhecimento(const ConhecimentoConsultado &c, const QString &pagadorListado, const QString &nomeListado,
                                       bool blocoAceito = false);

} // namespace cv::billing
