/*
 * Decides whether a marked batch of CT-e may be sent and with which batch number, answering in
 * texts and optionals that the caller shows or acts on. An empty list or nullopt from the checks
 * means there is no objection. The functions that walk the dataset read the current row through
 * campoDoEnvio and valorDoEnvio, so they move its cursor and put it back before returning. None of
 * them changes a row.
 */
#include "cte/EnvioDoLote.h"

#include "cte/Instalacao.h"
#include "cte/LoteRegras.h"
#include "platform/data/ClientDataSet.h"

#include <QDir>
#include <QFile>

namespace cv::cte {

namespace {

// A missing column reads as empty text, so a query lacking the field fails the size checks below
// instead of crashing.
QString campoDoEnvio(data::ClientDataSet &ds, const char *nome)
{
    data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// A missing column reads as 0.0, which the checks for weight, volumes and value report as zero.
double valorDoEnvio(data::ClientDataSet &ds, const char *nome)
{
    data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asFloat() : 0.0;
}

QString linhaDoIbge(const QString &parte, const QString &cidade, const QString &uf, const QString &ibge)
{
    // The four values go in one arg call, so a percent sign inside a city name is not taken for a
    // place marker.
    return QString::fromUtf8(" - CODIGO DE IBGE DA DO %1 -> CIDADE-UF %2-%3 ESTA INCOMPLETO %4").arg(parte, cidade, uf, ibge);
}

} // namespace

QStringList errosDoLote(data::ClientDataSet &ctes, const IbgeDaCidade &ibgeDaCidade)
{
    QStringList erros;
    // The loop moves the dataset's own cursor, which is restored at the end.
    const int atual = ctes.recNo();
    for (ctes.first(); !ctes.eof(); ctes.next()) {
        if (campoDoEnvio(ctes, "Marcada").compare(QLatin1String("SIM"), Qt::CaseInsensitive) != 0)
            continue;
        const QString inicio = QStringLiteral("Filial-Controle ") + campoDoEnvio(ctes, "FilialLancamento") + u'-' +
                               campoDoEnvio(ctes, "Controle");
        // Counts the nested invoice rows. It stays 0 when the nested field or its dataset is
        // missing, and the row then gets the "no NF-e" line.
        int notas = 0;
        if (data::Field *nf = ctes.findField(QStringLiteral("SQLDataSet_ImpCTeNf")))
            if (data::ClientDataSet *n = nf->nestedDataSet()) {
                for (n->first(); !n->eof(); n->next()) {
                    ++notas;
                    // An empty key passes; a filled one must have 44 characters. A key of 43 adds
                    // one line, and two such notes on one bill add two.
                    const QString danfe = campoDoEnvio(*n, "DANFE");
                    if (!danfe.isEmpty() && danfe.size() != 44)
                        erros << inicio + QStringLiteral(" - FALTA CHAVE DA NF-E INCOMPLETA");
                }
                n->first();
            }
        if (valorDoEnvio(ctes, "Peso") <= 0)
            erros << inicio + QStringLiteral(" - PESO DA MERCADORIA CO VALOR (0) ZERO");
        if (valorDoEnvio(ctes, "Volumes") <= 0)
            erros << inicio + QStringLiteral(" - VOLUME DA MERCADORIA CO VALOR (0) ZERO");
        if (valorDoEnvio(ctes, "ValorDaNota") <= 0)
            erros << inicio + QStringLiteral(" - VALOR DA MERCADORIA COM (0) ZERO");
        if (notas == 0)
            erros << inicio + QString::fromUtf8(" - NÃO POSSUI NENHUMA NF-e CADASTRADA PARA ESTE CONTROLE");
        // Sender and recipient abroad ("EX") are excused from the code. Elsewhere the trimmed code
        // needs at least 9 characters: 8 is reported, 9 passes.
        if (campoDoEnvio(ctes, "UfRemetente") != QLatin1String("EX") && campoDoEnvio(ctes, "IBGERemetente").size() < 9)
            erros << inicio + linhaDoIbge(QStringLiteral("REMETENTE"), campoDoEnvio(ctes, "CidadeRetente"),
                                          campoDoEnvio(ctes, "UfRemetente"), campoDoEnvio(ctes, "IBGERemetente"));
        if (campoDoEnvio(ctes, "UfDestinatario") != QLatin1String("EX") && campoDoEnvio(ctes, "IBGEDestinatario").size() < 9)
            erros << inicio + linhaDoIbge(QString::fromUtf8("DESTINATÁRIO"), campoDoEnvio(ctes, "CidadeDestinatario"),
                                          campoDoEnvio(ctes, "UfDestinatario"), campoDoEnvio(ctes, "IBGEDestinatario"));
        const QString pagador = campoDoEnvio(ctes, "CnpjResponsavelPeloFrete");
        if (pagador != campoDoEnvio(ctes, "CnpjRemetente") && pagador != campoDoEnvio(ctes, "CnpjDestinatario")) {
            const QString cidade = campoDoEnvio(ctes, "CidadeConsig"), uf = campoDoEnvio(ctes, "UfConsig");
            // With no lookup function the code counts as empty, so the consignee is reported.
            const QString ibge = ibgeDaCidade ? ibgeDaCidade(cidade, uf).trimmed() : QString();
            if (ibge.size() < 9)
                erros << inicio + linhaDoIbge(QString::fromUtf8("CONSIGNATÁRIO"), cidade, uf, ibge);
        }
        // Redespacho is optional: a blank CNPJ skips the check altogether.
        if (!campoDoEnvio(ctes, "CnpjRedespacho").isEmpty() && campoDoEnvio(ctes, "IBGERedespacho").size() < 9)
            erros << inicio + linhaDoIbge(QStringLiteral("REDESPACHO"), campoDoEnvio(ctes, "RedespachoCidade"),
                                          campoDoEnvio(ctes, "RedespachoUf"), campoDoEnvio(ctes, "IBGERedespacho"));
    }
    // A record number of zero or less is no row to go back to.
    if (atual > 0)
        ctes.setRecNo(atual);
    return erros;
}

QString rodapeDosErros(int quantidade) { return QStringLiteral("ERROS ENCONTRADOS ") + QString::number(quantidade); }

std::optional<QString> limiteDoLote(int marcadas)
{
    // Exactly MaximoDoLote documents pass. The text spells out its own 50, so a change to the
    // constant must be made there too, and in limiteDoEnvioRemoto.
    if (marcadas > MaximoDoLote)
        return QString::fromUtf8("Você pode enviar para o SEFAZ até 50 documentos de uma vez...");
    return std::nullopt;
}

std::optional<QString> certificadoVencido(const QDateTime &validade, const QDate &dataDoServidor, const QString &uf)
{
    // Only the dates are compared, not the time. Valid until 10/03 at 08:00 still passes on 10/03
    // and gives the message on 11/03. An invalid date gives no message.
    if (!validade.isValid() || validade.date() >= dataDoServidor)
        return std::nullopt;
    return QString::fromUtf8("Seu Certificado Digital Venceu em %1 e não \rpoderá mais ser utilizado para envio de CT-e para o SEFAZ/%2")
        .arg(validade.date().toString(QStringLiteral("dd/MM/yyyy")), uf.trimmed());
}

std::optional<QString> loteReaproveitado(data::ClientDataSet &ctes)
{
    const int atual = ctes.recNo();
    std::optional<QString> lote;
    for (ctes.first(); !ctes.eof(); ctes.next()) {
        if (campoDoEnvio(ctes, "Marcada").compare(QLatin1String("SIM"), Qt::CaseInsensitive) != 0)
            continue;
        // An engaged optional with empty text differs from nullopt: a row with another code and a
        // blank NumeroDoLote returns the empty text. With no marked row the result is nullopt.
        if (campoDoEnvio(ctes, "CodigoDoErroCte") != QLatin1String("000"))
            lote = campoDoEnvio(ctes, "NumeroDoLote");
        // Only the first marked row decides; later marked rows are not read.
        break;
    }
    if (atual > 0)
        ctes.setRecNo(atual);
    return lote;
}

bool renovaElementosPermitidos(const QString &instalacao, const QString &pastaTemplates)
{
    // A false here leaves the Templates folder untouched, so false means either that this
    // installation needs no copy or that the copy failed.
    if (!instalacao::copiaElementosPermitidos(instalacao))
        return false;
    const QDir pasta(pastaTemplates);
    const QString destino = pasta.filePath(QStringLiteral("elementospermitidos.bin"));
    // Qt's copy refuses an existing target, so the old file must go first. The result is ignored
    // because the file may simply not be there yet.
    QFile::remove(destino);
    return QFile::copy(pasta.filePath(QStringLiteral("elementospermitidosCTe.bin")), destino);
}

std::optional<QString> limiteDoEnvioRemoto(int naFila)
{
    if (naFila > MaximoDoLote)
        return QString::fromUtf8("Existe mais de 50 documentos para serem enviados pelo servidor!\r"
                                 "Aguarde o servidor enviar estes documentos para que você possa enviar mais");
    return std::nullopt;
}

} // namespace cv::cte
