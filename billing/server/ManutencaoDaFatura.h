#pragma once
// The finance server's maintenance of an issued invoice: one function per operation of the
// maintenance screen, each inside the caller's transaction and through the ledger, each writing
// its system history line. A refusal throws ErroDoRazao with the user's message before anything
// is written, or after (the caller's transaction rolls back).

#include "billing/Razao.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::billing::server {

struct QuemMantem {
    QString login, filial;
    QDateTime agora;          // the server's clock
};

struct DaDuplicata {
    ChaveDaFatura chave;
    QString ordem;
};

void descontoEmFatura(db::Connection &c, const DaDuplicata &k, double valor, const QuemMantem &quem);
// Who may cancel (the cancel right or a supervisor's consent) is the method's right, checked before.
void cancelarFatura(db::Connection &c, const ChaveDaFatura &k, const QuemMantem &quem);
void alteracaoDeVencimento(db::Connection &c, const DaDuplicata &k, const QDate &vencimento, const QuemMantem &quem);
void instrucao(db::Connection &c, const DaDuplicata &k, const QString &codigo, const QuemMantem &quem);
void reFaturarConhecimento(db::Connection &c, const DaDuplicata &k, const QString &filial, const QString &controle,
                           const QuemMantem &quem);
void estornoLancamentoFatura(db::Connection &c, const DaDuplicata &k, const QString &ordemDeLancamento, const QString &codigo,
                             const QuemMantem &quem);
void mudarPortador(db::Connection &c, const DaDuplicata &k, const QString &conta, const QuemMantem &quem);
void reAtivarFatura(db::Connection &c, const DaDuplicata &k, const QuemMantem &quem);
void alterarTaxaDeJurosAoDia(db::Connection &c, const DaDuplicata &k, double taxa, const QuemMantem &quem);
void alteraMulta(db::Connection &c, const DaDuplicata &k, double multa, const QuemMantem &quem);
void adicionarConhecimentoNaFatura(db::Connection &c, const ChaveDaFatura &k, const QString &filial, const QString &controle,
                                   const QuemMantem &quem);
void reverterSacado(db::Connection &c, const ChaveDaFatura &k, const QString &cnpj, const QuemMantem &quem);
void faturaImpagavel(db::Connection &c, const ChaveDaFatura &k, const QuemMantem &quem);
// Returns "F" + branch + "-" + the new invoice's eight digits.
QString preFaturaParaFatura(db::Connection &c, const QString &filial, const QString &empresa, const QString &preFatura,
                            const QString &controleDaNfst, const QuemMantem &quem);

} // namespace cv::billing::server
