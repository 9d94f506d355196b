/*
 * Records that a trip's forms were printed, through conditional updates whose affected-row counts
 * tell what really changed. The remote method splits two parallel lists, refuses them when their
 * lengths differ, and hands them to the marking function on the call's own connection. That
 * function updates the manifests one by one and then the contract, if one is named. Nothing here
 * commits, so the marks stand or fall with the transaction of the connection received.
 */
#include "manifests/server/MarcacaoDaImpressao.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "manifests/Consultas.h"
#include "manifests/server/ServidorViagem.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::manifests::server {

namespace {

data::Param parametroDaMarcacao(const char *nome, const QString &v) { return data::Param{QLatin1String(nome), v.trimmed()}; }

// The contract of this trip only, waiting for print and with its payable.
constexpr auto MarcaContratoImpresso =
    "Update ContratoDeFrete set Situacao='DOCUMENTO IMPRESSO' where Filial=:Filial and Controle=:Controle and "
    "FilialViagem=:FilialViagem and NumeroDaViagem=:NumeroDaViagem and Situacao='AGUARDANDO IMPRESSAO' and "
    "FilialCF is not null and FilialCF<>'  ' and FilialCF<>''";

// Empty pieces are dropped before the sizes are compared, so a trailing ";" does no harm. "a;b"
// with "n1;n2" gives the pairs (a, n1) and (b, n2); "a;b" with "n1" is refused before any update.
QVariant marcaFormularioImpressoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QStringList series = a.text(2).split(u';', Qt::SkipEmptyParts);
    const QStringList manifestos = a.text(3).split(u';', Qt::SkipEmptyParts);
    if (series.size() != manifestos.size())
        throw data::RemoteError(QStringLiteral("invalid"), QStringLiteral("Séries e manifestos não correspondem."));
    const MarcacaoDaImpressao m = marcaFormularioImpresso(ctx.db(), a.text(0), a.text(1), series, manifestos, a.text(4), a.text(5));
    // Two manifests and the contract marked answer "2;S"; a repeated call that finds nothing
    // waiting answers "0;N".
    return QString::number(m.manifestos) + (m.contrato ? QStringLiteral(";S") : QStringLiteral(";N"));
}

} // namespace

MarcacaoDaImpressao marcaFormularioImpresso(db::Connection &c, const QString &filial, const QString &numeroDaViagem,
                                            const QStringList &series, const QStringList &manifestos,
                                            const QString &filialDoContrato, const QString &controleDoContrato)
{
    MarcacaoDaImpressao r;
    // Each update adds 1 when it changed a row and 0 otherwise, so the sum counts marks made now,
    // not pairs received. The loop ends with the shorter list.
    for (qsizetype i = 0; i < manifestos.size() && i < series.size(); ++i)
        r.manifestos += c.exec(QString::fromUtf8(consulta::MarcaManifestoImpresso),
                               {parametroDaMarcacao("Filial", filial), parametroDaMarcacao("NumeroDaViagem", numeroDaViagem),
                                parametroDaMarcacao("Serie", series.at(i)), parametroDaMarcacao("Manifesto", manifestos.at(i))}) > 0;
    // The contract's key is bound together with the trip's key, so a contract number that belongs
    // to another trip changes nothing and leaves the flag false.
    if (!controleDoContrato.trimmed().isEmpty())
        r.contrato = c.exec(QString::fromUtf8(MarcaContratoImpresso),
                            {parametroDaMarcacao("Filial", filialDoContrato), parametroDaMarcacao("Controle", controleDoContrato),
                             parametroDaMarcacao("FilialViagem", filial), parametroDaMarcacao("NumeroDaViagem", numeroDaViagem)}) > 0;
    return r;
}

void registraMarcacaoDaImpressao(appserver::Server &server)
{
    // the screens that print a trip's manifests through the layout dispatcher
    const QStringList telas = telasDaViagem() + telasQueMarcamImpressao();
    server.methods().add(QLatin1String(remote::identity::Operacional.progId), QLatin1String(MetodoMarcaFormularioImpresso),
                         appserver::MethodRight::menu(telas), marcaFormularioImpressoRemoto);
}

} // namespace cv::manifests::server
