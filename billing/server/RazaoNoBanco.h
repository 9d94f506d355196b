#pragma once
// The receivables ledger's repository over the session's connection, inside the call's
// transaction (never kept across it): the invoice row is locked when it is read, and once only,
// so entry numbers and history lines drawn under it never meet another session's. Billing methods build a Razao over one of these.

#include "billing/Razao.h"

#include <QDateTime>

#include <optional>

namespace cv::db { class Connection; }

namespace cv::billing::server {

class RazaoNoBanco : public RepositorioDoRazao {
public:
    RazaoNoBanco(db::Connection &c, QDateTime agora) : m_c(c), m_agora(std::move(agora)) {}

    QDateTime agora() override { return m_agora; }
    bool leFatura(const ChaveDaFatura &chave, Fatura &fatura) override;
    void insereLancamento(const ChaveDaFatura &chave, const QString &ordem, const Lancamento &l) override;
    void marcaEstornado(const ChaveDaFatura &chave, const QString &ordem, const QString &ordemDeLancamento) override;
    void gravaDuplicata(const ChaveDaFatura &chave, const Duplicata &d) override;
    void gravaFatura(const Fatura &f) override;
    QString ultimaLinha(const ChaveDaFatura &chave) override;
    void insereHistorico(const ChaveDaFatura &chave, const QString &linha, const QString &texto, const QString &usuario) override;
    bool naFila(const QString &filial, const QString &controle) override;
    bool faturadoPorOutra(const QString &filial, const QString &controle) override;
    void tiraDaFila(const QString &filial, const QString &controle) override;
    void poeNaFila(const QString &filial, const QString &controle) override;
    void gravaVinculo(const ChaveDaFatura &chave, const QString &filial, const QString &controle, const QString &situacao) override;
    QString codigoDaOcorrencia(const QString &banco, const QString &descricao) override;

private:
    // An invoice whose row lock this repository took (it lives inside one transaction), with the
    // last line of its history once read under the lock: the history of a locked invoice is
    // written by its lock holder only.
    struct Travada {
        ChaveDaFatura chave;
        std::optional<QString> ultimaLinha;
    };
    Travada *travadaJa(const ChaveDaFatura &chave);
    void travada(const ChaveDaFatura &chave);
    db::Connection &m_c;
    QDateTime m_agora;
    QList<Travada> m_travadas;
};

// The next invoice number of a company and series, eight digits, from the server's counter
// "FATURA.<empresa>.<serie>", never below the highest number stored; needs the caller's write
// transaction, so two sessions never draw the same number and a rollback gives it back.
QString proximoNumeroDeFatura(db::Connection &c, const QString &empresa, const QString &serie);

} // namespace cv::billing::server
