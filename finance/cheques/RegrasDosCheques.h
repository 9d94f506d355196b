#pragma once
// The cheque rules without widgets, shared by every cheque screen and by the financial server's
// cheque methods: the states and kinds as stored, the three bank texts the screens show, the
// history texts and their numbering, the maintenance actions and the register's save checks.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cv::finance::cheques {

namespace situacao {
inline constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto Impresso = "CHEQUE IMPRESSO";
inline constexpr auto Recebido = "CHEQUE RECEBIDO";
inline constexpr auto Compensado = "COMPENSADO";
inline constexpr auto Devolvido1 = "DEVOLVIDO 1ª VEZ";
inline constexpr auto Devolvido2 = "DEVOLVIDO 2ª VEZ";
inline constexpr auto Sustado = "SUSTADO";
inline constexpr auto Trocado = "TROCADO";
inline constexpr auto Cancelado = "CHEQUE CANCELADO";
inline constexpr auto Desvinculado = "CHEQUE DESVINCULADO";
// The search lists' pseudo-state: printed and without compensation date.
inline constexpr auto NaoCompensados = "NÃO COMPENSADOS";
} // namespace situacao

namespace tipo {
inline constexpr auto Pagar = "PAGAR";
inline constexpr auto Receber = "RECEBER";
inline constexpr auto Usuario = "USUARIO";
inline constexpr auto Sistema = "SISTEMA";
} // namespace tipo

inline constexpr auto Master = "MASTER";

// The state a new cheque takes on the register: of payables by the branch's print setting.
QString situacaoDoNovoCheque(bool aReceber, const QString &usaChequeEmitidoSistema);

// bank = Banco + "-" + digit when the digit is not empty (else a blank) + Descricao; agência
// and account the same way with their digits.
QString textoDoBanco(const QString &banco, const QString &digito, const QString &descricao);
QString textoComDigito(const QString &numero, const QString &digito);

// The next history Linha after `ultima` ("" for none): "001", "002" ...
QString proximaLinha(const QString &ultima);

// "CHEQUE " + action + " EM: " + date and time + " PELO USUÁRIO: " + login + " MOTIVO: " + motive;
// `quando` is the server's clock.
QString historicoDaAcao(const QString &acao, const QDateTime &quando, const QString &login, const QString &motivo);
// "Baixa do cheque realizada em ..." or, for a cheque already compensated, the changed-date text.
QString historicoDaBaixa(const std::optional<QDate> &compensadoEm, const QDate &novaData, const QDate &hoje);
QString historicoDoVinculo(const QString &documento, const QString &ordem);

// The maintenance actions of the register and what each does.
enum class Acao { Baixar, Cancelar, Devolvido1, Devolvido2, Sustado, Trocado, EstornarBaixa, Excluir };
QStringList acoesDoRegistro();
std::optional<Acao> acaoDoTexto(const QString &texto);
// The action button's caption; empty for "EXCLUIR" (the last caption stays).
QString legendaDaAcao(Acao a);
// The state a status change stores ("ESTORNAR BAIXA" goes back to "CHEQUE IMPRESSO").
QString situacaoDaAcao(Acao a);
// The text of the history line of a status change.
QString textoDaAcao(Acao a);

// The register's save checks 1 to 6, in order; the first failure with its message and field.
struct ChequeDigitado {
    QString numero, portador, valor;
    bool aReceber = false;
    QString banco, agencia, digitoAgencia, conta, digitoConta;
};
struct FalhaDoCheque {
    QString mensagem;
    QString campo;        // the field to focus
    bool paginaFaturas = false;
};
std::optional<FalhaDoCheque> confereCheque(const ChequeDigitado &c);

// The messages shared by the cheque screens.
namespace mensagem {
inline constexpr auto JaCompensado = "Esse cheque já foi compensado. \rNão é permitido cancelar.";
inline constexpr auto JaCancelado = "Esse cheque já foi cancelado. ";
inline constexpr auto ErroNovoCheque = "Erro ao incluir o cheque, tente novamente!";
inline constexpr auto ErroEstornoFatura = "Erro ao estornar a fatura ";
inline constexpr auto UxCheque = "Violation of UNIQUE KEY constraint 'UX_Cheque'";
} // namespace mensagem

} // namespace cv::finance::cheques
