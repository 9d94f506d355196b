#pragma once
// The text layouts of the delivery-list summaries, the occurrence listings and the occurrence
// summary, over the rows of their selections (ConsultasDeResumos.h). No widgets: the screens
// read the rows, hand them in with what the layout asks back, and close the job.

#include "delivery/reports/ConsultasDeResumos.h"
#include "delivery/reports/LinhaDoPacote.h"
#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"

#include <QDateTime>
#include <functional>

namespace cv::delivery::resumos {

using delivery::LinhaDoPacote;

// The page heading's address of a branch (EnderecoDaFilial).
struct EnderecoDaFilial {
    QString razaoSocial, sigla, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
};
EnderecoDaFilial enderecoDaFilial(const data::DataPacket &p);

using Progresso = std::function<void(int)>;

// ---- delivery-list summaries ----
struct Periodo {
    QDate inicio, fim;
};
// 66 x 137 at 17 cpi, "Resumo de Relacao de Entregas".
print::TextSettings configuracaoDoResumoDeRelacoes();
// `freteCarreteiro` (installation "ZANQUESA"): the carrier's freight of a list, shown in place
// of its freight; empty for every other installation.
void imprimeResumoDeRelacoes(print::TextJob &job, const data::DataPacket &relacoes, const Periodo &p,
                             const std::function<EnderecoDaFilial(const QString &filial)> &endereco,
                             const std::function<double(const LinhaDoPacote &relacao)> &freteCarreteiro = {},
                             const Progresso &progresso = {});
// The carrier's freight of a list's bills: each tariff's freight over the bill's divisor (1 when
// empty or 0); a bill without tariff adds nothing.
double freteCarreteiro(const data::DataPacket &conhecimentos);

// A bill counts unless its occurrence through the list puts the fault on the carrier.
bool conhecimentoConta(const QString &responsavel);
// The client's lists; `conhecimentos` gives the bills of each (conhecimentosDaRelacaoDoCliente).
// Returns the registers counter. Over several branches each closes with its own total.
int imprimeResumoPorCliente(print::TextJob &job, const data::DataPacket &relacoes, const Periodo &p, bool analitico,
                            const std::function<EnderecoDaFilial(const QString &filial)> &endereco,
                            const std::function<data::DataPacket(const LinhaDoPacote &relacao)> &conhecimentos,
                            const Progresso &progresso = {});

// ---- occurrence listings ----
struct OcorrenciaDoDia {
    QString codigo, descricao, restringir, remetente, placa, motorista, conhecimento, notaFiscal;
    QDateTime emissao;
    double volumes = 0, peso = 0, valorDaNota = 0;
};
// 66 x 133 at 17 cpi, "Relatório Ocorrências".
print::TextSettings configuracaoDaOcorrenciaDoDia();
void imprimeOcorrenciasDoDia(print::TextJob &job, const QList<OcorrenciaDoDia> &linhas, const QString &razaoSocial,
                             const QString &dataHora, const Periodo &p);

// 66 x 136 at 17 cpi; the caption names the period.
print::TextSettings configuracaoSemSolucao(const Periodo &p);
// `filial`: the branch item's text; with "TODAS" the company name stays off the heading.
void imprimeSemSolucao(print::TextJob &job, const data::DataPacket &linhas, bool coletas, const QString &filial,
                       const QString &razaoSocial, const Periodo &p, const Progresso &progresso = {});

struct ClienteDoRelatorio {
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf;
};
// 66 x 161 at 20 cpi, "Relatório de Ocorrencias por Cliente".
print::TextSettings configuracaoPorCliente();
void imprimeOcorrenciasDoCliente(print::TextJob &job, const data::DataPacket &linhas, const ClienteDoRelatorio &c,
                                 const QString &dataHora, const Periodo &p, const Progresso &progresso = {});

// ---- occurrence summary ----
struct TotaisAgrupados {
    double documentos = 0, ocorrencias = 0;
};
// 66 x 80 at 10 cpi; title and caption after the mode.
print::TextSettings configuracaoDoResumoDeOcorrencias(ModoDoResumo m, const Periodo &p);
// `umaFilial`: a branch was chosen (mode A prints the company name only then).
void imprimeResumoDeOcorrencias(print::TextJob &job, ModoDoResumo m, const data::DataPacket &linhas, const TotaisAgrupados &t,
                                const QString &razaoSocial, bool umaFilial, const Periodo &p, const Progresso &progresso = {});

} // namespace cv::delivery::resumos
