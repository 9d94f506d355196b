#pragma once
// The Kelpa firm's order and invoice file on the EDI server: the import (file row, lines, mapped
// rows, their validation and the firm's orders, in the caller's transaction), the per-row
// validation, the workstation's freight stored, the correction of a row's city, the bill of a
// valid invoice row and the deletion of a file. Every file, row and order is reached only from
// the branch that imported the file (`filial`: the session's).
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::loads::orders::kelpa {

struct ImportacaoKelpa {
    QString chave, tipoDeArquivo;
    bool arquivoDeNotas = false;   // the last line is an invoice
    int lidos = 0, incluidos = 0, mapeados = 0, pedidos = 0;
};

ImportacaoKelpa importaArquivoKelpa(db::Connection &c, const QString &filial, const QString &login, const QString &nome,
                                    const QStringList &linhas, bool acumular, const QDateTime &agora);

// What earlier files of the session's branch left of the sender's order: its rows and its order
// (one not put on a load).
void deletaPedidoAnterior(db::Connection &c, const QString &filial, const QString &cnpj, const QString &pedido);
// False when a bill of the branch already carries the sender's invoice of that series.
bool incluiNotaFiscal(db::Connection &c, const QString &filial, const QString &cnpj, const QString &serie, const QString &nota);
// The file's order rows as LogisticaPedido rows of the branch (one per order, an order already
// there kept); answers how many were made.
int criaPedidosDoArquivo(db::Connection &c, const QString &filial, const QString &chave);
// Answers the row's new state.
QString validaRegistro(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia);

// The freight components in the order GravaFreteEdiKelpa takes them (and the table's F columns).
const QStringList &colunasDoFrete();
QString gravaFrete(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia,
                   const QList<double> &componentes, const QString &tipoDeImposto, const QString &chaveDaTarifa);
QString corrigeRegistro(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia,
                        const QString &cidade, const QString &uf);
bool geraConhecimento(db::Connection &c, const QString &filial, const QString &login, const QString &chave,
                      const QString &sequencia, const QString &cidadeDeColeta, const QDateTime &agora);
bool excluiArquivo(db::Connection &c, const QString &filial, const QString &chave);

} // namespace cv::loads::orders::kelpa
