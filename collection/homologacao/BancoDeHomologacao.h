#pragma once
// The bank of a homologation or training installation: for a CNAB 400 or 240 remittance that the
// system wrote, the return its bank would send, laid out through the bank's own return table
// (collection/banks/layouts/NNN-cnabXXX-retorno), so the system's reader takes it back, and
// completed where the return screen's own reader (collection/RetornoDoBanco.h) reads what that
// table does not: 001's second line of each title, 008's answer in the CNAB 240 return that is
// the only one of that bank the screen reads. By default every title comes back registered and
// paid on its due date (on the return's day when it is not yet due), for its value; or every
// title with the one occurrence code asked for.
//
// The occurrence codes are the bank reader's own: "registered" is the first code it reads as a
// confirmed registration, "paid" the first it reads as a plain liquidation (else as any).
#include <QDate>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace cv::collection {

class ErroDoBancoDeHomologacao : public std::runtime_error {
public:
    explicit ErroDoBancoDeHomologacao(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

struct PedidoDoRetorno {
    QString ocorrencia;   // empty: registered, then paid on the due date; else this code for each title
    QDate hoje;           // the return's date (invalid: today)
    int numeroDoArquivo = 0;   // 0: the remittance's number
};

// The return lines (no line ends) for the remittance's lines. Throws ErroDoBancoDeHomologacao
// for a file that is no remittance of a bank whose return the system reads.
QStringList retornoDaRemessa(const QStringList &remessa, const PedidoDoRetorno &pedido);

// Reads `arquivoDaRemessa`, writes its return to `saida` (empty: beside the remittance, the same
// name with ".RET") through the bank files' writer and returns the path. A file already there
// is never replaced: that is an error.
QString gravaRetornoDaRemessa(const QString &arquivoDaRemessa, const QString &saida, const PedidoDoRetorno &pedido);

}  // namespace cv::collection
