#pragma once
// The delivery list's rules without widgets: its states, what each state lets change at an
// installation, the RPA holder, the vehicle limit and typed numbers. The entry screens and the
// server's provider both decide by these.

#include <QString>
#include <optional>

namespace cv::delivery {

enum class SituacaoDaRE { AguardandoImpressao, DocumentoImpresso, Baixada, Cancelada };

QString texto(SituacaoDaRE s);
// The stored text, trimmed; empty for a text of no state.
std::optional<SituacaoDaRE> situacaoDaRE(const QString &texto);

// What a list in one state lets change. `impressaAberta`: the installation keeps printed lists
// open for bills, pickups and cancelling; `excluiDeImpressa`: bill rows leave a printed list.
struct AlteracoesPermitidas {
    bool cabecalho = false;        // plate, issue date, pay table, observation lines
    bool incluiItens = false;      // bills and pickups added or changed
    bool excluiConhecimento = false;
    bool excluiColeta = false;
    bool imprime = false;          // marked "DOCUMENTO IMPRESSO"
    bool cancela = false;
};
AlteracoesPermitidas alteracoesPermitidas(std::optional<SituacaoDaRE> s, bool impressaAberta, bool excluiDeImpressa);

// The RPA holder: the driver when the vehicle's TitularRPA, trimmed, reads "MOTORISTA" in any
// case; the owner otherwise.
QString titularRPA(const QString &titularDoVeiculo, const QString &motorista, const QString &proprietario);

// A vehicle with `quantidade` lists awaiting printing or printed at the branch takes no more
// when that reaches the branch's limit.
bool limiteAtingido(int quantidade, int limite);
QString mensagemDoLimite(int quantidade);

// A typed list number padded to eight digits; empty when it is not a number.
std::optional<QString> numeroDaRE(const QString &digitado);

} // namespace cv::delivery
