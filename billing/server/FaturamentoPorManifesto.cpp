// Billing by trip manifest on the finance identity. PesquisaManifestoFaturamento(inicio, fim,
// destino, cifFob) sets this session's DataSetProvider_FaturamentoManifesto to the released or
// received manifests of the number range that carry bills waiting for billing, with those bills
// as the nested SQLDataSet_FaturamentoManCtrc; the screen then opens the provider. The right is
// the generation screen's; the destination is the session's own branch for every user but
// ADMINISTRADOR, MASTER and level "9", whatever the screen sent. Numbers are padded to eight,
// "TODAS"/"TODOS" restrict nothing. Answers true.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/ConsultasDoManifesto.h"
#include "billing/RegrasDoManifesto.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ServerIdentities.h"
#include "shell/DadoDaInstalacao.h"

#include <QDir>
#include <QFile>

namespace {

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;
namespace sql = cv::billing::consultas;

constexpr auto TelaDaGeracao = "Form_GerarFatura";

db::ProviderDef provedorDoFaturamentoPorManifesto()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderFaturamentoManifesto);
    def.readOnly = true;
    const QList<db::DetailDef::Link> doManifesto{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                                 {QStringLiteral("NumeroDaViagem"), QStringLiteral("NumeroDaViagem")},
                                                 {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                                 {QStringLiteral("Manifesto"), QStringLiteral("Manifesto")},
                                                 {QStringLiteral("CifFob2"), QStringLiteral("CifFob2")},
                                                 {QStringLiteral("Condicao2"), QStringLiteral("Condicao2")}};
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_FaturamentoManCtrc"), QString::fromUtf8(sql::ConhecimentosDoManifestoAFaturar),
                                 doManifesto, {}}};
    return def;
}

QString numero(const QString &s)
{
    const QString t = s.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0)
        throw data::RemoteError(QStringLiteral("args"), QStringLiteral("Utilize Apenas Números para este Campo!"));
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

QVariant pesquisaManifestoFaturamento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    QString destino = a.text(2).trimmed();
    if (!billing::manifesto::escolheQualquerDestino(u.login, u.level))
        destino = u.branch.trimmed();
    else if (destino.isEmpty() || destino.startsWith(QLatin1String("TODA")))
        destino = QStringLiteral("%%");
    else
        destino = destino.left(2);
    const QString cif = a.text(3).trimmed();
    const Params ps{Param{QStringLiteral("CodigoDeBloqueio"), QStringLiteral("001")},
                    Param{QStringLiteral("CifFob"), cif.isEmpty() || cif == QLatin1String("TODOS") ? QStringLiteral("%%%") : cif},
                    Param{QStringLiteral("Condicao"), QStringLiteral("%%%%%%%%")},
                    Param{QStringLiteral("FilialDestino"), destino},
                    Param{QStringLiteral("ManifestoInicio"), numero(a.text(0))},
                    Param{QStringLiteral("ManifestoFim"), numero(a.text(1))}};
    ctx.providers().setQuery(QLatin1String(sql::ProviderFaturamentoManifesto), QString::fromUtf8(sql::ManifestosAFaturar), ps);
    return true;
}

// The demo's trip: one manifest released towards branch 02 with two waiting bills of the demo's
// payers, and one still waiting for release, so both manifest screens show something and refuse;
// and a manifest of the same number in the other series, as a trip with two kinds of form has,
// whose bill the reports by manifest must count once.
void semeiaViagemDeDemonstracao(db::Connection &c)
{
    if (!db::isDemoDatabase(c) ||
        !c.scalar(QStringLiteral("Select 1 from VIAGEM where Filial='01' and NumeroDaViagem='00009301'")).isNull())
        return;
    db::Transaction tx(c);
    const QDateTime hoje(QDate::currentDate(), QTime(8, 0));
    const QVariant motorista = c.scalar(QStringLiteral("Select Min(CnpjCpf) from MOTORISTAPROPRIETARIO"));
    c.exec(QStringLiteral("Insert into VIAGEM (Filial, NumeroDaViagem, Placa, Motorista, Emissao, DataSaida, Situacao) values "
                          "('01', '00009301', 'DEM9301', :M, :E, :E, 'VIAGEM LIBERADA')"),
           {Param{QStringLiteral("M"), motorista}, Param{QStringLiteral("E"), hoje, FieldType::DateTime}});
    struct Manifesto { const char *serie, *numero, *situacao; };
    for (const Manifesto &m : {Manifesto{"UNI", "00009301", "MANIFESTO LIBERADO"}, Manifesto{"UNI", "00009302", "AGUARDANDO LIBERACAO"},
                               Manifesto{"VIA", "00009301", "MANIFESTO LIBERADO"}})
        c.exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao, Emissao) "
                              "values ('01', '00009301', :Serie, :N, '02', :S, :E)"),
               {Param{QStringLiteral("Serie"), QLatin1String(m.serie)}, Param{QStringLiteral("N"), QLatin1String(m.numero)},
                Param{QStringLiteral("S"), QLatin1String(m.situacao)}, Param{QStringLiteral("E"), hoje, FieldType::DateTime}});
    struct Conhecimento { const char *controle, *numero, *pagador, *cifFob, *serie, *manifesto; double frete; };
    static const Conhecimento conhecimentos[] = {
        {"000000009301", "00009301", "33.445.566/0001-86", "CIF", "UNI", "00009301", 530.40},
        {"000000009302", "00009302", "61.234.567/0001-17", "FOB", "UNI", "00009301", 275.15},
        {"000000009303", "00009303", "33.445.566/0001-86", "CIF", "UNI", "00009302", 190.00},
        {"000000009304", "00009304", "61.234.567/0001-17", "CIF", "VIA", "00009301", 88.20},
    };
    for (const Conhecimento &k : conhecimentos) {
        const Params chave{Param{QStringLiteral("C"), QLatin1String(k.controle)}};
        if (c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento='01' and Controle=:C"), chave).isNull())
            c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                  "CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FretePeso, FreteTotal, Volumes, Usuario, "
                                  "SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', '01', '02', "
                                  "'UNI', :N, :E, :E, '33.445.566/0001-86', '61.234.567/0001-17', :P, :CF, 40.0, 1800, :F, :F, 2, "
                                  "'MASTER', 'FRETE CALCULADO', 'DOCUMENTO IMPRESSO')"),
                   chave + Params{Param{QStringLiteral("N"), QLatin1String(k.numero)},
                                  Param{QStringLiteral("E"), hoje.addDays(-1), FieldType::DateTime},
                                  Param{QStringLiteral("P"), QLatin1String(k.pagador)}, Param{QStringLiteral("CF"), QLatin1String(k.cifFob)},
                                  Param{QStringLiteral("F"), k.frete}});
        db::insertIfMissing(c, QStringLiteral("CONHECIMENTOAFATURAR"), {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
                            {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDeBloqueio")},
                            {QStringLiteral("01"), QLatin1String(k.controle), QStringLiteral("001")});
        c.exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                              "Controle, Conhecimento, FilialDestino) values ('01', '00009301', :Serie, :M, '01', :C, :N, '02')"),
               chave + Params{Param{QStringLiteral("Serie"), QLatin1String(k.serie)}, Param{QStringLiteral("M"), QLatin1String(k.manifesto)},
                              Param{QStringLiteral("N"), QLatin1String(k.numero)}});
    }
    tx.commit();
}

void registraFaturamentoPorManifesto(appserver::Server &server, appserver::DbService *database)
{
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    server.methods().add(financeiro, QStringLiteral("PesquisaManifestoFaturamento"),
                         appserver::MethodRight::menu({QLatin1String(TelaDaGeracao)}), pesquisaManifestoFaturamento);
    if (!database)
        return;
    database->providers(financeiro).add(provedorDoFaturamentoPorManifesto());
}

// The shipper freight file of the divergence report, on the demo trip's bills, in the
// installation's "Divergencias" folder, written only when absent: one bill paid as billed, one of a
// root the invoice leaves out, one sent in two lines that fall 0.50 short, an unknown number and a
// line without a number. The group's roots are the installation's data, kept unless set already.
void gravaDivergenciaDeDemonstracao(db::Connection &c)
{
    db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(shell::chave::RaizesDoCnpjDoGrupo),
                                     QStringLiteral("33.445.566;61.234.567;47.318.295;52.468.913"));
    db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(shell::chave::RaizesDaFaturaDoGrupo),
                                     QStringLiteral("33.445.566;47.318.295;52.468.913"));
    if (!QDir(os::installFolder()).exists())
        return;
    const QDir pasta(os::installSubFolder(QStringLiteral("Divergencias")));
    QFile f(pasta.filePath(QStringLiteral("FretesDoGrupoDemonstracao.txt")));
    if (f.exists() || !f.open(QIODevice::WriteOnly))
        return;
    const auto linha = [](const char *numero, const char *valor) {
        return QByteArray(numero).leftJustified(15, ' ') + QByteArray(valor).rightJustified(15, ' ') + "\r\n";
    };
    f.write(linha("009301", "500,00") + linha("009302", "250,00") + linha("009303", "100,00") + linha("009303", "89,50") +
            linha("099999", "15,00") + linha("ABC123", "10,00"));
}

// After the billing demos: its payers are theirs.
void semeiaDemoDoManifesto(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    semeiaViagemDeDemonstracao(*c);
    // files of the installation folder and the installation's data: a new installation over a
    // seeded database gets them too; both keep what is already there
    if (db::isDemoCompanyDatabase(*c))
        gravaDivergenciaDeDemonstracao(*c);
}

} // namespace

CV_SERVER_MODULE(billing_manifesto, registraFaturamentoPorManifesto)
CV_SERVER_MODULE(zz_billing_demo_manifesto, semeiaDemoDoManifesto)
