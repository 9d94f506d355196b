#pragma once
// The cheque books' rules without widgets, for the books' register and for the server that checks
// them again inside the save: per destination branch and account at most one active book, and no
// number in two books (the ranges may not overlap).

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace cv::finance::cheques {

struct TalaoDeCheques {
    qint64 id = 0;                // IDTalao; 0 for a new book
    QString ativo;                // "SIM"/"NAO"
    qint64 inicial = 0, final_ = 0;
    QDate data;
    QString usuario;
};

// The refusal of `talao` among the books of its destination branch and account (`outros` may hold
// the book itself: it is skipped by its IDTalao): "Já existe um talão ativo ..." for an active
// book beside another active one, else "Número de cheque já está selecionado para outro talão!"
// for a range that shares a number with another book, each followed by the first such book's
// details.
std::optional<QString> confereTalao(const TalaoDeCheques &talao, const QList<TalaoDeCheques> &outros);

// The last number used of a new range: the first number − 1, 0 below 1.
qint64 ultimoChequeInicial(qint64 chequeInicial);

namespace consultas {
inline constexpr auto ProviderChequeTaloes = "DataSetProvider_ChequeTaloes";
// The book register's record (the server's numbering gives IDTalao; FilialSigla is for reading).
inline constexpr auto Talao =
    "Select (CT.Filial || ' ' || Fl.Sigla) As FilialSigla,  CT.* From ChequeTaloes CT Inner Join Filial Fl On (CT.Filial = Fl.Filial) "
    "Where CT.IDTalao = :IdTalao ";
inline constexpr auto PesquisaDeTaloes =
    "Select   CT.Ativo, CT.UltimoCheque, (CT.Filial || ' ' || Fl.Sigla) As FilialSigla,  CT.Filial, CT.IDTalao, CT.ChequeInicial,   "
    "CT.ChequeFinal, CT.FilialDestino, (CT.FilialDestino || ' ' || FlDestino.Sigla) As Destino, CT.ContaBancaria,   CB.Descricao, "
    "CT.Data, CT.Usuario, CT.Observacao From ChequeTaloes CT Inner Join Filial Fl On (CT.Filial = Fl.Filial) Inner Join Filial "
    "FlDestino On (CT.FilialDestino = FlDestino.Filial) Inner Join ContaBancaria CB On (CT.ContaBancaria = CB.CodigoDaConta) Where "
    "(1 = 1) ";
inline constexpr auto TaloesPorDestino = " And CT.FilialDestino = :FilialDestino ";
inline constexpr auto TaloesPorNumero = " And CT.IDTalao = :IDTalao ";
inline constexpr auto TaloesPorCheque = " And (:Cheque >= CT.ChequeInicial And :Cheque <= ChequeFinal) ";
inline constexpr auto TaloesPorPeriodo = " And (CT.Data >= :DataDe And CT.Data <= :DataAte) ";
inline constexpr auto TaloesOrdem = " Order By CT.IDTalao";
inline constexpr auto ContasDosTaloes =
    "Select CB.CodigoDaConta, CB.Banco, CB.DigitoDoBanco, LTrim(RTrim(CB.Agencia)) As Agencia, CB.DigitoDaAgencia, "
    "LTrim(RTrim(CB.ContaCorrente)) As ContaCorrente, CB.DigitoDaContaCorrente, CB.Descricao From ContaBancaria CB Order By "
    "CB.CodigoDaConta";
// The books of one destination branch and account, for both checks.
inline constexpr auto TaloesDaFilialEConta =
    "SELECT IDTalao, Ativo, ChequeInicial, ChequeFinal, Data, Usuario FROM ChequeTaloes WHERE FilialDestino = :FilialDestino and "
    "ContaBancaria = :ContaBancaria Order By IDTalao";
} // namespace consultas

} // namespace cv::finance::cheques
