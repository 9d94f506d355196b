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

// The vehicle chosen for a list, as ConsultaVeiculo found it (`cadastrado` false: no row).
struct VeiculoDaLista {
    bool cadastrado = false;
    QString nomeDoMotorista, motorista, veiculoAtivo;
};
enum class RecusaDoVeiculo { Nenhuma, NaoCadastrado, SemMotorista, Inativo };
// In the order the entry screen and the server check: registered, with a driver, active.
RecusaDoVeiculo recusaDoVeiculo(const VeiculoDaLista &v);
QString mensagem(RecusaDoVeiculo r);

// What the entry screen shows and lets type for the list on it. `inserindo`: a new list not
// stored yet; `impressaAberta`: the installation keeps printed lists open on this screen.
struct TelaDaRE {
    bool numeroVisivel = true;        // the number and its label "R.E", hidden while inserting
    bool placaEditavel = false;
    bool cabecalhoEditavel = false;   // issue date, pay table, observation lines
    bool lancamentoVisivel = false;   // "Lançar por" and the panel of the adding mode
};
TelaDaRE telaDaRE(std::optional<SituacaoDaRE> s, bool inserindo, bool impressaAberta);

// Why the list on the consultation row cannot be cancelled (its state, none when the
// consultation is empty); empty when it can.
QString recusaDoCancelamento(std::optional<SituacaoDaRE> s, bool impressaAberta);
// Why the list on screen cannot be printed: none there, no bill and no pickup on it, or printed
// already; empty when it can, checked before the layout is asked for.
QString recusaDaImpressao(bool haLista, int itens, std::optional<SituacaoDaRE> s);

} // namespace cv::delivery
