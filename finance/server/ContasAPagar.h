#pragma once
// The payables on the financial server, for every finance method to come:
//   - `provedorCP()`: DataSetProvider_CP, the payable with its instalments (each with its
//     postings), remark lines and apportionment rows, stored in one transaction or not at all;
//     a new payable's Controle comes from the counter "ContaPagar.Controle." + FilialLancamento;
//   - `regraDoContasAPagar()`: the payables tables' only writers and the row rules every delta
//     meets (system payables take remark lines only, only "ABERTA" instalments change, only
//     launch "001" postings go through the provider, an apportionment row needs its centre);
//   - `geraContaPagar()`: the payable another subsystem's method creates ("SIM" in
//     LancadoPeloSistema), one "001" posting and one apportionment row per instalment;
//   - `lancaNoCaixa()`: the one routine that writes a cash-book movement, for every method that
//     moves money (payments, cheques, transfers, receipts);
//   - `pagaContas()`: the pay method ContaPagar.
// Every routine runs in the caller's write transaction and throws ErroDoFinanceiro, with the
// message the user sees, to refuse; the caller's transaction then rolls back.

#include "appserver/ContaPagarDoSistema.h"
#include "appserver/db/Providers.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace cv::finance::server {

namespace lancamento {
inline constexpr auto Inicial = "001";
inline constexpr auto Pagamento = "002";
inline constexpr auto Juros = "003";
inline constexpr auto Desconto = "004";
inline constexpr auto Estorno = "005";
} // namespace lancamento

namespace situacao {
inline constexpr auto Aberta = "ABERTA";
inline constexpr auto Liquidada = "LIQUIDADA";
inline constexpr auto Cancelada = "CANCELADA";
} // namespace situacao

inline constexpr auto SemConta = "0000";
inline constexpr auto FormaDinheiro = "PAGAMENTO EM DINHEIRO";
inline constexpr auto FormaCheque = "PAGAMENTO COM CHEQUE";
inline constexpr auto TransacaoPagamento = "PAGAMENTO DE CONTA A PAGAR";

// The screens whose users write payables and pay them.
QStringList telasDoContasAPagar();
QStringList telasDoPagamento();

class ErroDoFinanceiro : public std::runtime_error {
public:
    explicit ErroDoFinanceiro(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }
private:
    QString m_mensagem;
};

db::ProviderDef provedorCP();
db::TableRule regraDoContasAPagar();

// A payable created by the server for another subsystem (the contracts ask for it through
// appserver's writer, which this server fills in).
using NovaContaPagar = appserver::NovaContaPagar;
// Returns the new payable's Controle.
QString geraContaPagar(db::Connection &c, const NovaContaPagar &conta, const QDateTime &agora);

// The next automatic document of a type in a branch ("00000001" first): the counter the payables
// entry numbers with, started above the greatest eight-digit document of the type already stored.
QString proximoDocumento(db::Connection &c, const QString &tipoDeConta, const QString &filial);

// One cash-book movement. `contaCaixa` is a bank or wallet account by its CodigoDaConta, or a
// branch's cash account by its chart Id, as the caller's Part says: this routine maps neither
// onto the other. Exactly one of debito and credito is above zero.
struct MovimentoDeCaixa {
    QString contaCaixa, filial;
    QDate data;
    double debito = 0, credito = 0;
    QString tipoDeConta, documento, conta, centroDeCusto, historico, historico1, tipoDeTransacao, usuario;
    QString cpFilial, cpControle, cpOrdem;                     // the payable instalment, if any
    QString crEmpresa, crFatura, crSerieDaFatura, crOrdem;     // the receivable instalment, if any
    // The document's apportionment (cost centre, account, value): the movement's rows take the
    // same proportions of its amount.
    struct Rateio { QString centroDeCusto, conta; double valor = 0; };
    QList<Rateio> rateio;
};
struct ChaveDoCaixa { QString controle, ordemDeLancamento; };
ChaveDoCaixa lancaNoCaixa(db::Connection &c, const MovimentoDeCaixa &m);

// The pay method's call, as its callers send it (the session's branch and user are the server's).
struct Pagamento {
    QString forma;
    QDate data;
    cv::data::DataPacket lista;
    QString conta;                    // the eighth argument
    cv::data::DataPacket cheques;
    bool temValorPago = false;        // the eleven-argument form
    double valorPago = 0;
    QString filial, usuario;          // from the session
    QDate hoje;                       // the server's date
};
void pagaContas(db::Connection &c, const Pagamento &p);

// The method RenumeraDocumentos (the entry screen's "Ajuda", MASTER only): every payable of the
// type, of every branch, takes "00000001", "00000002" ... in purchase-date order, and each
// branch's document counter of the type is set to the last number given, so the next
// automatic document follows them. Returns the count renumbered.
int renumeraDocumentos(db::Connection &c, const QString &tipoDeConta);

} // namespace cv::finance::server
