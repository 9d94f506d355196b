#pragma once
// The changes the by-number operation screens make on one bill of lading. Each runs in the
// caller's transaction, re-checks the screen's gate on the stored bill and writes the bill's
// history line with the session's user; a refusal is a data::RemoteError carrying the screen's
// text, and nothing is changed.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::billoflading::server {

// The session that asks: its login and branch, never the ones a workstation sends.
struct QuemAltera {
    QString login, filial;
    QDateTime agora;   // the server clock
};

// The CT-e states SEFAZ holds as valid or may still authorise: such a bill is not cancelled in
// the database alone.
const QStringList &situacoesDoCteValido();
// Those and the states SEFAZ recorded as cancelled or voided: such a bill is not deleted.
const QStringList &situacoesDoCteNaSefaz();

void estornaDataDeEntrega(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemAltera &q);
void cancelaConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &motivo,
                         const QuemAltera &q);
// `novoNumero` as typed; stored zero-padded to 8 digits.
void alteraNumeroDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                const QString &novoNumero, const QuemAltera &q);
void alteraDataDeEmissao(db::Connection &c, const QString &filialLancamento, const QString &controle, QDate data,
                         const QuemAltera &q);
// Returns the new bill's Controle (same FilialLancamento).
QString geraNovoDocumento(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &servico,
                          bool comNotas, const QString &observacao, const QuemAltera &q);
// Returns the block's description.
QString alteraBloqueioDeFaturamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                    const QString &codigo, const QuemAltera &q);
void alteraResponsavelPeloFrete(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &cnpj,
                                const QuemAltera &q);
// The blocking screen's form: one code for a list of bills (FilialLancamento, Controle) in the
// caller's transaction; returns how many bills changed. Bills without a row in the billing queue
// are left as they are; any other refusal refuses the whole list.
qint64 alteraBloqueioDeFaturamentoDaLista(db::Connection &c, const QString &codigo, const QList<QPair<QString, QString>> &chaves,
                                          const QuemAltera &q);

// The series a bill not yet printed may take.
const QStringList &seriesDoConhecimento();
void alteraSerieDaNota(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &serie,
                       const QuemAltera &q);

// The deletion screen's rules (control padded to 12 digits; a bill invoiced or whose CT-e SEFAZ
// holds is refused), then the server's one bill deletion (ExclusaoDeConhecimento), all or nothing.
void excluiConhecimentoPorNumero(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemAltera &q);

void semeiaMenuDasOperacoesPorNumero(db::Connection &c);

} // namespace cv::billoflading::server
