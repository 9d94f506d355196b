// The loading sheet's calculation on the server.

#include "manifests/server/PlanilhaDeCarregamento.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "manifests/CalculoDaPlanilha.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::manifests::server {

namespace {

namespace pl = cv::manifests::planilha;
using data::FieldType;
using data::Param;

// The type defaults to text; figures and dates pass theirs explicitly.
Param ppl(const char *nome, const QVariant &v, FieldType t = FieldType::String)
{
    return Param{QLatin1String(nome), v, t};
}
// A null column counts as zero in the sums, and so does a text that is not a number.
double numPl(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

// What the first pass of calculaPlanilha hands to the second: the manifest's key, its emission,
// and the real weight, which is filled in once the totals are known.
struct ManifestoDaPlanilha {
    QString filial, viagem, serie, manifesto;
    QVariant emissao;
    double pesoReal = 0;
};

} // namespace

data::DataPacket listaDaPlanilha(db::Connection &c, const FiltroDaPlanilha &f)
{
    const pl::ListaDaPlanilhaMontada l = pl::montaListaDaPlanilha(f.inicial, f.final, f.filialOrigem, f.filialDestino);
    return c.query(l.sql, l.params);
}

// Works in two passes over the same list. The first sums each manifest's bills and stores the
// totals; the second works out the carrier's share, and starts when every listed manifest already
// has its totals stored.
int calculaPlanilha(db::Connection &c, const FiltroDaPlanilha &f)
{
    const data::DataPacket lista = listaDaPlanilha(c, f);
    // Gives the state of the branch named in a filter field. A field that names no branch gives an
    // empty text without a query.
    const auto uf = [&c](const QString &campo) {
        const QString filial = pl::filialDoCampo(campo);
        return filial.isEmpty() ? QString()
                                : c.scalar(QString::fromUtf8(pl::UfDaFilialDaPlanilha), {ppl("Filial", filial)})
                                      .toString()
                                      .trimmed();
    };
    // One pair of insurance rates serves the whole run, because it comes from the states of the
    // filter's two branches and not from each manifest. With no matching row both stay at zero.
    double acidente = 0, roubo = 0;
    const data::DataPacket aliquotas = c.query(QString::fromUtf8(pl::AliquotasDaPlanilha),
                                               {ppl("Origem", uf(f.filialOrigem)), ppl("Destino", uf(f.filialDestino))});
    if (!aliquotas.rows.isEmpty()) {
        acidente = numPl(aliquotas.rows.first().value(0));
        roubo = numPl(aliquotas.rows.first().value(1));
    }

    QList<ManifestoDaPlanilha> manifestos;
    for (const auto &r : lista.rows) {
        // The columns are taken by position from the list's SQL: 0 branch, 1 trip, 4 emission, 5
        // series, 6 manifest. Changing that column order means changing these indexes too.
        ManifestoDaPlanilha m{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                              r.value(5).toString().trimmed(), r.value(6).toString().trimmed(), r.value(4)};
        QList<pl::CnhDaPlanilha> cnhs;
        const data::DataPacket b =
            c.query(QString::fromUtf8(pl::CnhsDaPlanilha), {ppl("Filial_Origem_Viagem", m.filial), ppl("Viagem", m.viagem),
                                                            ppl("Serie", m.serie), ppl("Manifesto", m.manifesto)});
        for (const auto &x : b.rows)
            cnhs.append({numPl(x.value(0)), numPl(x.value(1)), numPl(x.value(2)), x.value(3).toString(), numPl(x.value(4)),
                         numPl(x.value(5))});
        const pl::TotaisDoManifesto t = pl::totaisDoManifesto(cnhs, acidente, roubo);
        // Carreteiro is written as zero here, which clears the value of an earlier calculation. A
        // manifest skipped in the second pass therefore ends with zero and not with an old share.
        c.exec(QString::fromUtf8(pl::GravaTotaisDaPlanilha),
               {ppl("FreteCif", t.freteCif, FieldType::Float), ppl("FreteFob", t.freteFob, FieldType::Float),
                ppl("PesoCif", t.pesoCif, FieldType::Float), ppl("PesoFob", t.pesoFob, FieldType::Float),
                ppl("PesoCifCub", t.pesoCifCub, FieldType::Float), ppl("PesoFobCub", t.pesoFobCub, FieldType::Float),
                ppl("Icms", t.icms, FieldType::Float), ppl("Emissao", m.emissao, FieldType::DateTime),
                ppl("ValorNota", t.valorNota, FieldType::Float), ppl("PesoReal", t.pesoReal, FieldType::Float),
                ppl("PesoCubado", t.pesoCubado, FieldType::Float),
                ppl("SeguroAcidente", t.seguroAcidente, FieldType::Float),
                ppl("SeguroRoubo", t.seguroRoubo, FieldType::Float),
                ppl("AliquotaSeguroAcidente", t.aliquotaAcidente, FieldType::Float),
                ppl("AliquotaSeguroRoubo", t.aliquotaRoubo, FieldType::Float), ppl("Carreteiro", 0.0, FieldType::Float),
                ppl("Filial_Origem", m.filial), ppl("Viagem", m.viagem), ppl("Serie", m.serie),
                ppl("Manifesto", m.manifesto)});
        // The real weight is kept because carreteiroDoManifesto needs it beside the weight of the
        // whole trip.
        m.pesoReal = t.pesoReal;
        manifestos.append(m);
    }

    for (const ManifestoDaPlanilha &m : manifestos) {
        const data::DataPacket contrato = c.query(QString::fromUtf8(pl::FreteDoContratoDaPlanilha),
                                                  {ppl("FilialViagem", m.filial), ppl("NumeroDaViagem", m.viagem)});
        // The freight is column 9 of the first contract row; a trip without a contract has a
        // freight of zero.
        const double frete = contrato.rows.isEmpty() ? 0.0 : numPl(contrato.rows.first().value(9));
        const double pesoDaViagem = numPl(c.scalar(QString::fromUtf8(pl::PesoDaViagemDaPlanilha),
                                                   {ppl("Filial", m.filial), ppl("NumeroDaViagem", m.viagem)}));
        // Adds up column 4 over all the contract rows found for this manifest; it is the last
        // figure the share is worked out from.
        double cubadoDosContratos = 0;
        const data::DataPacket porContrato =
            c.query(QString::fromUtf8(pl::ContratosDoManifestoDaPlanilha),
                    {ppl("Filial", m.filial), ppl("NumeroDaViagem", m.viagem), ppl("Serie", m.serie),
                     ppl("Manifesto", m.manifesto)});
        for (const auto &x : porContrato.rows)
            cubadoDosContratos += numPl(x.value(4));
        // Written as a negated comparison so that zero, a negative sum and a NaN all skip the
        // manifest, which keeps the zero stored in the first pass.
        if (!(cubadoDosContratos > 0))
            continue;
        c.exec(QString::fromUtf8(pl::GravaCarreteiroDaPlanilha),
               {ppl("Carreteiro", pl::carreteiroDoManifesto(frete, m.pesoReal, pesoDaViagem, cubadoDosContratos),
                    FieldType::Float),
                ppl("Filial", m.filial), ppl("NumeroDaViagem", m.viagem), ppl("Serie", m.serie),
                ppl("Manifesto", m.manifesto)});
    }
    // Counts the manifests whose totals were stored, including those skipped in the second pass.
    return int(manifestos.size());
}

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// The order follows the remote call: first date, last date, origin, destination.
cv::manifests::server::FiltroDaPlanilha filtroDaChamadaPl(CallArgs &a)
{
    return {a.value(0).toDate(), a.value(1).toDate(), a.text(2), a.text(3)};
}

// CalculaPlanilhaDeCarregamento(DataInicial, DataFinal, FilialOrigem, FilialDestino): the
// number of manifests written.
QVariant calculaPlanilhaRemoto(CallContext &ctx, CallArgs &a)
{
    // The commit comes after both passes, so a failure halfway never reaches it; the count is
    // answered once the figures are stored.
    const int n = cv::manifests::server::calculaPlanilha(ctx.db(), filtroDaChamadaPl(a));
    ctx.commitNow();
    return n;
}

void registraPlanilhaDeCarregamento(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("CalculaPlanilhaDeCarregamento"),
                         MethodRight::menu({QLatin1String(cv::manifests::server::TelaDaPlanilhaDeCarregamento)}),
                         calculaPlanilhaRemoto);
    // Without a database the method is still registered, but no menu row is seeded.
    if (!database)
        return;
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1620", "1220", "Planilha de Carregamento", "122.040", "Form_PlanilhaDeCarregamento"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_planilha, registraPlanilhaDeCarregamento)
