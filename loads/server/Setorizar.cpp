/*
 * Finds the sector of a delivery address and stores a sector on a bill. setorizar tries its
 * sources one after another, returns at the first key that qualifies and ends at the undefined
 * sector, which garanteSetorNaoDefinido creates beforehand. gravaSetorDoConhecimento reads the
 * bill's destination branch, has colunasDoSetorNoConhecimento derive the older columns, and writes
 * them with the key in one update so that they agree. No transaction is opened here; the callers
 * of the writing routines provide it.
 */
#include "loads/server/Setorizar.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::loads::server {

using data::Param;
using data::Params;

namespace {

Param p(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Only the first row counts, so the lowest key comes from the Order By in the caller's statement.
// No row and a null key both give an empty string, read as not found.
QString primeiraChave(db::Connection &c, const QString &sql, const Params &prm)
{
    const auto linhas = c.query(sql, prm).rows;
    return linhas.isEmpty() ? QString() : linhas.first().value(0).toString();
}

// Joined to the end of a where clause, hence the leading space; the statement must alias SETOR as
// S and bind :Filial.
const QString DaFilial = QStringLiteral(" and (S.Filial is null or S.Filial='' or S.Filial=:Filial)");

} // namespace

QString chaveDoSetorNaoDefinido(db::Connection &c)
{
    return primeiraChave(c, QStringLiteral("Select ChaveDoSetor From SETOR where Bairro=:Bairro Order By ChaveDoSetor"),
                         {p("Bairro", QLatin1String(SetorNaoDefinido))});
}

void garanteSetorNaoDefinido(db::Connection &c)
{
    // Looking first lets this run at every start without adding a second sector.
    if (!chaveDoSetorNaoDefinido(c).isEmpty())
        return;
    const qint64 n = db::nextFreeNumber(c, QStringLiteral("ChaveDoSetor"), {QStringLiteral("SETOR"), QStringLiteral("ChaveDoSetor"), 10});
    // The zero padding, 42 becoming 0000000042, keeps text order equal to numeric order, which the
    // Order By ChaveDoSetor lookups need to find the lowest key.
    c.exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, Bairro) Values (:Chave, 'BAI', :Bairro)"),
           {p("Chave", QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'))), p("Bairro", QLatin1String(SetorNaoDefinido))});
}

QString setorizar(db::Connection &c, const EnderecoParaSetorizar &e)
{
    const QString filial = e.filial.trimmed();
    // A fixed sector owned by another branch yields no row, and the search goes on with the next
    // source.
    if (!e.cnpjDestinatario.trimmed().isEmpty()) {
        const QString chave = primeiraChave(
            c, QStringLiteral("Select S.ChaveDoSetor From SetorCliente SC, SETOR S where SC.ChaveDoSetor=S.ChaveDoSetor and SC.Cnpj=:Cnpj")
                   + DaFilial + QStringLiteral(" Order By S.ChaveDoSetor"),
            {p("Cnpj", e.cnpjDestinatario.trimmed()), p("Filial", filial)});
        if (!chave.isEmpty())
            return chave;
    }
    // The code is compared as text and not padded here: setorizaConhecimento passes it already
    // widened, 101 as 000101.
    if (!e.setorDoCliente.trimmed().isEmpty()) {
        const QString chave = primeiraChave(
            c, QStringLiteral("Select S.ChaveDoSetor From SETOR S where S.CodigoDaCidade=:Cidade and S.CodigoDoSetor=:Codigo") + DaFilial
                   + QStringLiteral(" Order By S.ChaveDoSetor"),
            {p("Cidade", e.cidade.trimmed()), p("Codigo", e.setorDoCliente.trimmed()), p("Filial", filial)});
        if (!chave.isEmpty())
            return chave;
    }
    QString cep;
    for (QChar ch : e.cep)
        if (ch.isDigit())
            cep += ch;
    // Any other length skips the ranges: they are compared as text, which matches numeric order
    // only between codes of equal length.
    if (cep.size() == 8) {
        const auto chaves = c.query(QStringLiteral("Select RoteirizarPeloGeomapas, RoteirizarPeloCorreio From FILIAL where Filial=:Filial"),
                                    {p("Filial", filial)})
                                .rows;
        // A branch without a FILIAL row gives two empty settings, and then only BAI is tried.
        const QString geomapas = chaves.isEmpty() ? QString() : chaves.first().value(0).toString().trimmed().toUpper();
        const QString correio = chaves.isEmpty() ? QString() : chaves.first().value(1).toString().trimmed().toUpper();
        QStringList tipos;
        if (geomapas == QLatin1String("SIM"))
            tipos << QStringLiteral("GEO");
        if (correio != QLatin1String("NAO"))
            tipos << QStringLiteral("BAI");
        for (const QString &tipo : tipos) {
            // the one range of the kind that can hold the code, by the index on its first code
            const auto faixa = c.query(QStringLiteral("Select SC.ChaveDoSetor, SC.CepFinal, S.Filial From SETORCEP SC, SETOR S "
                                                      "where SC.ChaveDoSetor=S.ChaveDoSetor and SC.TipoDeSetor=:Tipo and SC.CepInicial<=:Cep "
                                                      "Order By SC.CepInicial Desc LIMIT 1"),
                                       {p("Cep", cep), p("Tipo", tipo)})
                                   .rows;
            // The query tests only the start of the range, so its end is tested here. With ranges
            // 01000000-01599999 and 03000000-03999999, the code 02000000 fetches the first, whose
            // end is lower, and the next kind is tried.
            if (faixa.isEmpty() || faixa.first().value(1).toString().trimmed() < cep)
                continue;
            // Another branch's range rules out this kind only; after a refused GEO range, BAI can
            // still answer.
            const QString dono = faixa.first().value(2).toString().trimmed();
            if (dono.isEmpty() || dono == filial)
                return faixa.first().value(0).toString();
        }
    }
    return chaveDoSetorNaoDefinido(c);
}

Params colunasDoSetorNoConhecimento(db::Connection &c, const QString &chaveDoSetor, const QString &filialDestino)
{
    // The positions matter: 0 to 2 follow the select list below, 3 and 4 take the group. All five
    // are returned even when null, so an update clears what the bill's former sector left there.
    Params out{p("TipoDeSetor", QVariant()), p("CodigoDaCidade", QVariant()), p("CodigoDoSetor", QVariant()),
               p("FilialGrupo", QVariant()), p("Grupo", QVariant())};
    const QString chave = chaveDoSetor.trimmed();
    if (chave.isEmpty())
        return out;
    const auto setor = c.query(QStringLiteral("Select TipoDeSetor, CodigoDaCidade, CodigoDoSetor From SETOR where ChaveDoSetor=:Chave"),
                               {p("Chave", chave)})
                           .rows;
    if (!setor.isEmpty())
        for (int i = 0; i < 3; ++i)
            out[i].value = setor.first().value(i);
    const auto grupo = c.query(QStringLiteral("Select GS.Filial, GS.ChaveDoGrupo From GrupoSetor GS where GS.ChaveDoSetor=:Chave "
                                              "and GS.Filial=:Filial Order By GS.ChaveDoGrupo"),
                               {p("Chave", chave), p("Filial", filialDestino.trimmed())})
                           .rows;
    if (!grupo.isEmpty()) {
        out[3].value = grupo.first().value(0);
        out[4].value = grupo.first().value(1);
    }
    return out;
}

qint64 gravaSetorDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &chaveDoSetor)
{
    const Params chave{p("FilialLancamento", filialLancamento.trimmed()), p("Controle", controle.trimmed())};
    // The group depends on the bill's destination branch. With no such bill this is null and the
    // update below changes no row.
    const QVariant destino = c.scalar(QStringLiteral("Select FilialDestino From CONHECIMENTO where FilialLancamento=:FilialLancamento "
                                                     "and Controle=:Controle"),
                                      chave);
    Params prm = colunasDoSetorNoConhecimento(c, chaveDoSetor, destino.toString());
    // A blank key is stored as null together with five null columns, which takes the bill out of
    // its sector.
    prm << p("ChaveDoSetor", chaveDoSetor.trimmed().isEmpty() ? QVariant() : QVariant(chaveDoSetor.trimmed())) << chave;
    return c.exec(QStringLiteral("Update CONHECIMENTO Set ChaveDoSetor=:ChaveDoSetor, TipoDeSetor=:TipoDeSetor, "
                                 "CodigoDaCidade=:CodigoDaCidade, CodigoDoSetor=:CodigoDoSetor, FilialGrupo=:FilialGrupo, Grupo=:Grupo "
                                 "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                  prm);
}

} // namespace cv::loads::server

namespace cv::loads::server {

namespace {

// (branch, city, recipient, postal code, shipper's sector code): the sector key, empty when none.
QVariant setorizarNoServidor(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    // The fields are filled by position, so the argument order must follow the declaration order
    // of EnderecoParaSetorizar.
    return setorizar(ctx.readDb(), {args.text(0), args.text(1), args.text(2), args.text(3), args.text(4)});
}

} // namespace

void registraSetorizar(appserver::Server &server)
{
    server.methods().add(QLatin1String(remote::identity::Licenca.progId), QStringLiteral("Setorizar"),
                         appserver::MethodRight::anyUser(), setorizarNoServidor);
}

} // namespace cv::loads::server
