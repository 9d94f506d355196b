#include "loads/server/Setorizar.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::loads::server {

namespace {

QString primeiraChave(db::Connection &c, const QString &sql, const data::Params &p)
{
    const auto linhas = c.query(sql, p).rows;
    return linhas.isEmpty() ? QString() : linhas.first().value(0).toString();
}

const QString DaFilial = QStringLiteral(" and (S.Filial is null or S.Filial='' or S.Filial=:Filial)");

} // namespace

QString setorizar(db::Connection &c, const EnderecoParaSetorizar &e)
{
    const QString filial = e.filial.trimmed();
    if (!e.setorDoCliente.trimmed().isEmpty()) {
        const QString chave = primeiraChave(
            c, QStringLiteral("Select S.ChaveDoSetor From SETOR S where S.CodigoDaCidade=:Cidade and S.CodigoDoSetor=:Codigo") + DaFilial
                   + QStringLiteral(" Order By S.ChaveDoSetor"),
            {{QStringLiteral("Cidade"), e.cidade.trimmed()}, {QStringLiteral("Codigo"), e.setorDoCliente.trimmed()},
             {QStringLiteral("Filial"), filial}});
        if (!chave.isEmpty())
            return chave;
    }
    QString cep;
    for (QChar ch : e.cep)
        if (ch.isDigit())
            cep += ch;
    if (cep.size() == 8) {
        const bool geomapas = primeiraChave(c, QStringLiteral("Select RoteirizarPeloGeomapas From FILIAL where Filial=:Filial"),
                                            {{QStringLiteral("Filial"), filial}})
                                  .trimmed()
                              == QLatin1String("SIM");
        QStringList tipos;
        if (geomapas)
            tipos << QStringLiteral("GEO");
        tipos << QStringLiteral("BAI");
        for (const QString &tipo : tipos) {
            const QString chave = primeiraChave(
                c,
                QStringLiteral("Select SC.ChaveDoSetor From SETORCEP SC, SETOR S where SC.ChaveDoSetor=S.ChaveDoSetor "
                               "and :Cep >= SC.CepInicial and :Cep <= SC.CepFinal and S.TipoDeSetor=:Tipo")
                    + DaFilial + QStringLiteral(" Order By SC.ChaveDoSetor"),
                {{QStringLiteral("Cep"), cep}, {QStringLiteral("Tipo"), tipo}, {QStringLiteral("Filial"), filial}});
            if (!chave.isEmpty())
                return chave;
        }
    }
    return primeiraChave(c, QStringLiteral("Select ChaveDoSetor From SETOR where Bairro=:Bairro Order By ChaveDoSetor"),
                         {{QStringLiteral("Bairro"), QStringLiteral("SETOR NAO DEFINIDO")}});
}

} // namespace cv::loads::server

namespace {

using namespace cv;

// (branch, city, recipient, postal code, shipper's sector code): the sector key, empty when none.
QVariant setorizarNoServidor(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    return loads::server::setorizar(ctx.readDb(), {args.text(0), args.text(1), args.text(2), args.text(3), args.text(4)});
}

void registraServidorDeCargas(appserver::Server &server, appserver::DbService *)
{
    server.methods().add(QLatin1String(remote::identity::Licenca.progId), QStringLiteral("Setorizar"),
                         appserver::MethodRight::anyUser(), setorizarNoServidor);
}

} // namespace

CV_SERVER_MODULE(loads, registraServidorDeCargas)
