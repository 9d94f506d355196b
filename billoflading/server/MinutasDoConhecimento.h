#pragma once
// Minutas written by the server: the assembly of a branch's warehouse invoices of one sender
// into a minuta for one recipient, the bill of lading made from a minuta, and one installation's
// conversion of a minuta into a bill awaiting printing. Each runs inside the caller's transaction
// and re-reads everything it stores; the workstation names only the rows.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::billoflading::server {

struct NotaDaMinuta {
    QString filialLancamento, controle, notaFiscal, serieDaNota;
};

struct QuemGravaMinuta {
    QString filial, usuario;   // the session's
    QDateTime agora;           // the server's clock
};

struct PedidoDeMinuta {
    QList<NotaDaMinuta> notas;
    QString cnpjDestinatario;
    QDate entrega;
    QStringList observacoes;   // up to three lines
};

struct DocumentoGerado {
    QString filialLancamento, controle, numero;
};

// "UNI": a new bill of series "MINUTA" numbered from the branch's minuta counter, carrying copies
// of the invoices; the invoices taken are marked. Refuses (RemoteError "refused") an invoice taken
// meanwhile, of another sender or branch, and an unknown recipient.
DocumentoGerado geraMinuta(db::Connection &c, const PedidoDeMinuta &p, const QuemGravaMinuta &q);

// "MINUTA": the bill of lading of a minuta (series "UNI", awaiting printing, "000" for a CT-e
// branch) with the minuta's parties, invoices and observations; the minuta is marked. Refuses a
// minuta already turned into a bill.
DocumentoGerado geraConhecimentoDaMinuta(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                         const QDate &emissao, const QuemGravaMinuta &q);

// The minuta itself becomes a bill of series "UNI" awaiting printing, numbered by its control.
void converteMinutaEmConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                  const QuemGravaMinuta &q);

} // namespace cv::billoflading::server
