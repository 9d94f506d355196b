/*
 * Keeps the queue of occurrences to be reported to EDI clients, from the moment one is recorded
 * until a file has carried it. Recording adds rows with Transferido 'N', one for each client and
 * invoice, in the client's own code; withdrawing deletes those still 'N'; confirming a file turns
 * the rows it names to 'S'. The confirmation also moves the client's file counter in
 * OCORRENCIACLIENTE, and for a CONEMB it marks bills instead of queue rows. Nothing here opens or
 * commits a transaction: refusals leave by exception, and the writes made before them are the
 * caller's to roll back.
 */
#include "edi/server/FilaDeOcorrenciasEdi.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/data/Provider.h"
#include "shell/Formatacao.h"

#include <QSet>

namespace cv::edi::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// The type defaults to String, so a date must be passed with FieldType::DateTime.
Param pf(const char *nome, const QVariant &v, FieldType t = FieldType::String) { return Param{QLatin1String(nome), v, t}; }
[[noreturn]] void recusaNaFila(const QString &m) { throw data::RemoteError(QStringLiteral("refused"), m); }
// The row must exist, which is why callers test rows.isEmpty() first; a null column comes back as
// an empty text.
QString texto(const data::DataPacket &d, int linha, int coluna) { return d.rows.at(linha).value(coluna).toString().trimmed(); }

// Also the prefix of the numbering counter: branch 02 counts under "CONHECIMENTOOCORRENCIAEDI.02",
// so each branch has its own sequence.
constexpr char kTabela[] = "CONHECIMENTOOCORRENCIAEDI";

// The counter of each kind of file that carries one.
QString colunaDoContador(const QString &tipo)
{
    // The result is placed into the SQL text as a column name, which a parameter cannot do. For
    // that reason only fixed names leave this method, never the text received.
    if (tipo == QLatin1String("OCOREN"))
        return QStringLiteral("Ocoren");
    if (tipo == QLatin1String("DOCCOB"))
        return QStringLiteral("Doccob");
    if (tipo == QLatin1String("CONCOB"))
        return QStringLiteral("Concob");
    if (tipo == QLatin1String("CONEMB"))
        return QStringLiteral("Conemb");
    // An empty name means a kind without a counter: confirmaArquivoEdi refuses it unless the kind
    // is DUCOCO.
    return {};
}

}  // namespace

// Returns the number of rows added. Example: a bill whose sender and payer are client A and whose
// recipient is client B, with two invoices, gives 2 clients x 2 invoices = 4 rows if both have a
// matching code; a second call while those wait adds 0.
int enfileiraOcorrenciaEdi(db::Connection &c, const OcorrenciaRegistrada &o)
{
    // Sistema is the link between the code recorded and the code each client uses for the same
    // event. Without it no client's code can be found, so nothing is queued.
    const QString sistema =
        c.scalar(QStringLiteral("SELECT Sistema FROM Ocorrencia WHERE SerieDaOcorrencia = :S AND CodigoDaOcorrencia = :C"),
                 {pf("S", o.serie.trimmed()), pf("C", o.codigo.trimmed())})
            .toString()
            .trimmed();
    if (sistema.isEmpty())
        return 0;
    const Params bill{pf("FilialLancamento", o.filialLancamento.trimmed()), pf("Controle", o.controle.trimmed())};
    const data::DataPacket partes = c.query(
        QStringLiteral("SELECT CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete FROM Conhecimento "
                       "WHERE FilialLancamento = :FilialLancamento AND Controle = :Controle"),
        bill);
    if (partes.rows.isEmpty())
        return 0;
    // The same CNPJ often stands in more than one role on a bill; it enters the list once, and
    // blank ones are left out.
    QStringList clientes;
    for (int i = 0; i < 3; ++i)
        if (const QString cnpj = texto(partes, 0, i); !cnpj.isEmpty() && !clientes.contains(cnpj))
            clientes << cnpj;
    data::DataPacket notas = c.query(QStringLiteral("SELECT NotaFiscal, SerieDaNota FROM ConhecimentoNotaFiscal "
                                                    "WHERE FilialLancamento = :FilialLancamento AND Controle = :Controle "
                                                    "ORDER BY NotaFiscal, SerieDaNota"),
                                     bill);
    // A bill without invoices still gets one round of the loop below, with blank number and
    // series, so its occurrence is reported too.
    if (notas.rows.isEmpty())
        notas.rows.append(data::Row{QVariant(QString()), QVariant(QString())});
    // An invalid date gives a blank hour here and a null DateTime in the insert.
    const QString hora = o.data.isValid() ? o.data.time().toString(QStringLiteral("hh:mm")) : QString();
    int filas = 0;
    for (const QString &cliente : clientes) {
        // the client's own code of that system code, the first one of its series
        const data::DataPacket codigo = c.query(
            QStringLiteral("SELECT Cod.SerieDaOcorrencia, Cod.CodigoDaOcorrencia FROM OCORRENCIACLIENTE Oc, Ocorrencia Cod "
                           "WHERE Oc.Cnpj = :Cnpj AND Cod.SerieDaOcorrencia = Oc.SerieDaOcorrencia AND Cod.Sistema = :Sistema "
                           "ORDER BY Cod.CodigoDaOcorrencia LIMIT 1"),
            {pf("Cnpj", cliente), pf("Sistema", sistema)});
        // The query doubles as the test of who uses EDI: a party with no OCORRENCIACLIENTE row, or
        // whose series has no code for this Sistema, is passed over while the others go on.
        if (codigo.rows.isEmpty())
            continue;
        for (const data::Row &nota : notas.rows) {
            const Params linha{pf("Cnpj", cliente), pf("OcorrenciaFilial", o.filial.trimmed()),
                               pf("OcorrenciaLancamento", o.lancamento.trimmed()), pf("NotaFiscal", nota.value(0).toString().trimmed()),
                               pf("SerieDaNota", nota.value(1).toString().trimmed())};
            // Only a row still waiting counts as a duplicate. Once it has been sent, recording the
            // same occurrence again queues a new row.
            if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTOOCORRENCIAEDI WHERE Cnpj = :Cnpj AND "
                                        "OcorrenciaFilial = :OcorrenciaFilial AND OcorrenciaLancamento = :OcorrenciaLancamento AND "
                                        "NotaFiscal = :NotaFiscal AND SerieDaNota = :SerieDaNota AND Transferido = 'N'"),
                         linha)
                    .toLongLong()
                > 0)
                continue;
            const QString filial = o.filial.trimmed();
            // Number 57 is stored as 000000000057. It is taken after the duplicate test, so a
            // skipped invoice uses up no number.
            const QString lancamento = QStringLiteral("%1").arg(db::nextNumber(c, QLatin1String(kTabela) + u'.' + filial), 12, 10,
                                                                QLatin1Char('0'));
            // Filial and Lancamento identify the queue row itself, while OcorrenciaFilial and
            // OcorrenciaLancamento point back to the occurrence. The code stored is the client's,
            // from codigo, not the one received in o.
            c.exec(QStringLiteral("INSERT INTO CONHECIMENTOOCORRENCIAEDI (Filial, Lancamento, Cnpj, Transferido, NumeroDaTransferencia, "
                                  "FilialLancamento, Controle, SerieDaOcorrencia, CodigoDaOcorrencia, DataDaOcorrencia, "
                                  "HoraDaOcorrencia, SerieDaNota, NotaFiscal, OcorrenciaFilial, OcorrenciaLancamento) VALUES "
                                  "(:Filial, :Lancamento, :Cnpj, 'N', '', :FilialLancamento, :Controle, :SerieDaOcorrencia, "
                                  ":CodigoDaOcorrencia, :DataDaOcorrencia, :HoraDaOcorrencia, :SerieDaNota, :NotaFiscal, "
                                  ":OcorrenciaFilial, :OcorrenciaLancamento)"),
                   linha + bill
                       + Params{pf("Filial", filial), pf("Lancamento", lancamento), pf("SerieDaOcorrencia", texto(codigo, 0, 0)),
                                pf("CodigoDaOcorrencia", texto(codigo, 0, 1)),
                                pf("DataDaOcorrencia", o.data.isValid() ? QVariant(o.data) : QVariant(QMetaType(QMetaType::QDateTime)),
                                  FieldType::DateTime),
                                pf("HoraDaOcorrencia", hora)});
            ++filas;
        }
    }
    return filas;
}

// Takes the key of the occurrence, not of the queue row, and so reaches the rows of all its
// clients and invoices. Rows already sent stay, and the result is the number deleted.
int retiraOcorrenciaEdiNaoEnviada(db::Connection &c, const QString &filial, const QString &lancamento)
{
    return int(c.exec(QStringLiteral("DELETE FROM CONHECIMENTOOCORRENCIAEDI WHERE OcorrenciaFilial = :F AND "
                                     "OcorrenciaLancamento = :L AND Transferido = 'N'"),
                      {pf("F", filial.trimmed()), pf("L", lancamento.trimmed())}));
}

namespace {

// A CONEMB file names its bills ("FilialLancamento;Controle"): each one the client's, as sender,
// recipient or payer, and not yet sent unless resending; each is then marked sent ("OK").
void marcaConhecimentosEnviados(db::Connection &c, const ConfirmacaoEdi &conf, const QString &cliente)
{
    QSet<QString> vistos;
    for (const QString &l : conf.linhas) {
        const QStringList k = l.split(u';');
        // A line must split into exactly two parts, as "02;000000009401" does. A repeated line
        // refuses the whole file instead of being ignored.
        if (k.size() != 2 || vistos.contains(l.trimmed()))
            recusaNaFila(QString::fromUtf8("Conhecimento mal indicado: %1").arg(l));
        vistos.insert(l.trimmed());
        const Params chave{pf("FilialLancamento", k[0].trimmed()), pf("Controle", k[1].trimmed())};
        const data::DataPacket cnh = c.query(QStringLiteral("SELECT CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                                            "RegistroTransferido FROM CONHECIMENTO WHERE FilialLancamento = "
                                                            ":FilialLancamento AND Controle = :Controle"),
                                             chave);
        const QString nome = k[0].trimmed() + u'-' + k[1].trimmed();
        if (cnh.rows.isEmpty())
            recusaNaFila(QString::fromUtf8("O conhecimento %1 não existe").arg(nome));
        // One matching role is enough. The comparison is exact, so cliente has to arrive trimmed,
        // as the caller passes it.
        if (texto(cnh, 0, 0) != cliente && texto(cnh, 0, 1) != cliente && texto(cnh, 0, 2) != cliente)
            recusaNaFila(QString::fromUtf8("O conhecimento %1 não é do cliente %2").arg(nome, cliente));
        // On a resend a bill already "OK" passes and is simply marked again.
        if (!conf.reenvio && texto(cnh, 0, 3) == QLatin1String("OK"))
            recusaNaFila(QString::fromUtf8("O conhecimento %1 já foi enviado").arg(nome));
        c.exec(QStringLiteral("UPDATE CONHECIMENTO SET RegistroTransferido = 'OK' WHERE FilialLancamento = :FilialLancamento AND "
                              "Controle = :Controle"),
               chave);
    }
}

}  // namespace

// Checks the kind, then the counter, then the lines, writing as it goes. The counter has therefore
// already moved when a line is refused, and only a rollback by the caller takes it back.
void confirmaArquivoEdi(db::Connection &c, const ConfirmacaoEdi &conf, const QString &filialDaSessao)
{
    const QString tipo = conf.tipo.trimmed().toUpper();
    const QString cliente = conf.cliente.trimmed();
    const bool ducoco = tipo == QLatin1String("DUCOCO");
    const QString contador = colunaDoContador(tipo);
    if (!ducoco && contador.isEmpty())
        recusaNaFila(QString::fromUtf8("Tipo de arquivo EDI desconhecido: %1").arg(conf.tipo));
    // A DUCOCO file has no counter, so neither its number nor an OCORRENCIACLIENTE row is asked
    // for.
    if (!ducoco) {
        const Params chave{pf("Cnpj", cliente)};
        // Locked before the counter is read. The other way round, two stations could both read 7
        // and both have their file 8 accepted. The result 0 also tells that the client has no EDI
        // row.
        if (db::lockRow(c, QStringLiteral("OCORRENCIACLIENTE"), chave) == 0)
            recusaNaFila(QString::fromUtf8("O cliente %1 não utiliza EDI").arg(cliente));
        const QString guardado =
            c.scalar(QStringLiteral("SELECT %1 FROM OCORRENCIACLIENTE WHERE Cnpj = :Cnpj").arg(contador), chave).toString().trimmed();
        QString esperado;
        try {
            esperado = shell::IncrementaComZeros(guardado, 1, 5);
        } catch (const shell::ErroDeConversao &) {
            recusaNaFila(QString::fromUtf8("O contador %1 do cliente %2 não é um número: %3").arg(contador, cliente, guardado));
        }
        // Compared as text, so leading zeros count. The test ignores reenvio: a file sent again
        // must also carry the next number.
        if (conf.numero.trimmed() != esperado)
            recusaNaFila(QString::fromUtf8("O arquivo %1 número %2 do cliente %3 já foi gerado em outra estação (o próximo é %4). "
                                     "Gere o arquivo novamente.")
                       .arg(tipo, conf.numero.trimmed(), cliente, esperado));
        c.exec(QStringLiteral("UPDATE OCORRENCIACLIENTE SET %1 = :Numero WHERE Cnpj = :Cnpj").arg(contador),
               chave + Params{pf("Numero", esperado)});
    }
    // The lines of a CONEMB name bills, not queue rows, so they must not reach the loop below.
    if (tipo == QLatin1String("CONEMB")) {
        marcaConhecimentosEnviados(c, conf, cliente);
        return;
    }
    // DOCCOB and CONCOB get past this point only without lines; for them the confirmation ends
    // with the counter moved.
    if (!conf.linhas.isEmpty() && tipo != QLatin1String("OCOREN") && !ducoco)
        recusaNaFila(QString::fromUtf8("O arquivo %1 não marca ocorrências").arg(tipo));
    QSet<QString> vistas;
    for (const QString &l : conf.linhas) {
        const QStringList k = l.split(u';');
        if (k.size() != 2 || vistas.contains(l.trimmed()))
            recusaNaFila(QString::fromUtf8("Ocorrência EDI mal indicada: %1").arg(l));
        vistas.insert(l.trimmed());
        const Params chave{pf("Filial", k[0].trimmed()), pf("Lancamento", k[1].trimmed())};
        // The left join keeps a queue row whose bill is not found, so an empty result means that
        // the queue row itself does not exist.
        const data::DataPacket fila = c.query(
            QStringLiteral("SELECT E.Cnpj, E.Transferido, C.CnpjRemetente, C.FilialLancamento FROM CONHECIMENTOOCORRENCIAEDI E "
                           "LEFT JOIN Conhecimento C ON (C.FilialLancamento = E.FilialLancamento AND C.Controle = E.Controle) "
                           "WHERE E.Filial = :Filial AND E.Lancamento = :Lancamento"),
            chave);
        const QString nome = k[0].trimmed() + u'-' + k[1].trimmed();
        if (fila.rows.isEmpty())
            recusaNaFila(QString::fromUtf8("A ocorrência EDI %1 não existe").arg(nome));
        // A DUCOCO file goes by the bill: its sender must be the client and its FilialLancamento
        // the session's branch. The other kind that marks rows, OCOREN, goes by the client written
        // in the queue row, whatever the branch.
        const bool doCliente = ducoco ? texto(fila, 0, 2) == cliente && texto(fila, 0, 3) == filialDaSessao.trimmed()
                                      : texto(fila, 0, 0) == cliente;
        if (!doCliente)
            recusaNaFila(QString::fromUtf8("A ocorrência EDI %1 não é do cliente %2").arg(nome, cliente));
        // Anything other than 'N' counts as sent, a blank included; a resend skips the test.
        if (!conf.reenvio && texto(fila, 0, 1) != QLatin1String("N"))
            recusaNaFila(QString::fromUtf8("A ocorrência EDI %1 já foi enviada").arg(nome));
        // With no file number checked for DUCOCO, NumeroDaTransferencia is left as it stands; an
        // OCOREN records the number of the file that carried the row.
        if (ducoco)
            c.exec(QStringLiteral("UPDATE CONHECIMENTOOCORRENCIAEDI SET Transferido = 'S' WHERE Filial = :Filial AND Lancamento = :Lancamento"),
                   chave);
        else
            c.exec(QStringLiteral("UPDATE CONHECIMENTOOCORRENCIAEDI SET Transferido = 'S', NumeroDaTransferencia = :Numero "
                                  "WHERE Filial = :Filial AND Lancamento = :Lancamento"),
                   chave + Params{pf("Numero", conf.numero.trimmed())});
    }
}

}  // namespace cv::edi::server
