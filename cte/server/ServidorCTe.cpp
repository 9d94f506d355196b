#include "cte/server/ServidorCTe.h"

#include <utility>

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "billoflading/server/ServidorPorNumero.h"
#include "cte/Consultas.h"
#include "cte/server/NumeracaoDoCTe.h"
#include "cte/server/RetornoDoCTe.h"
#include "invoices/server/ExclusaoDeConhecimento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "shell/PainelDePesquisa.h"


namespace cv::cte::server {

namespace {

using cv::data::FieldDef;
using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;

QString sqlDoCTe(const char *t) { return QString::fromUtf8(t); }
Param parametroDoCTe(const char *nome, const QVariant &v, FieldType tipo = FieldType::String)
{
    return Param{QLatin1String(nome), v, tipo};
}

const QList<db::DetailDef::Link> &chaveDoCTe()
{
    static const QList<db::DetailDef::Link> chave{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                                  {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    return chave;
}

Params chaveDoConhecimento(const QString &filialLancamento, const QString &controle)
{
    return {parametroDoCTe("FilialLancamento", filialLancamento.trimmed()), parametroDoCTe("Controle", controle.trimmed())};
}

} // namespace

const QStringList &telasDoCTe()
{
    static const QStringList telas{QLatin1String(TelaCTe)};
    return telas;
}

// The searches, with the rules chosen for the server:
// - "PorLote": the branch's bills of the batch (trimmed); dates and series are not read.
// - "AguardandoEnvio": the branch's bills of the series in "000" whose freight is no longer
//   "AGUARDANDO CALCULO", entered from the first day to the end of the last.
// - "Rejeitados": the branch's bills of the series whose status is a SEFAZ rejection ("201" to
//   "999" but "997"), entered in the period.
// - "DataDeCadastro" and "DataDeEmissao": the branch's bills of the series entered, or issued,
//   from the first day to the end of the last, by number (the accounting files).
// - any other kind finds nothing.
// Dates travel as dates (or the old clients' day count); a missing one finds nothing.
PesquisaImpCTe pesquisaImpCTe(const QString &tipo, const QVariant &inicio, const QVariant &fim, const QString &filial,
                              const QString &lote, const QString &serie)
{
    const QString t = tipo.trimmed();
    const QString base = sqlDoCTe(consulta::ImpCTe);
    PesquisaImpCTe p;
    const char *ordem = consulta::OrdemDoDacte;
    const Param pFilial = parametroDoCTe("Filial", filial.trimmed());
    if (t.compare(QLatin1String("PorLote"), Qt::CaseInsensitive) == 0) {
        p.sql = base + sqlDoCTe(consulta::PorLote);
        p.params << pFilial << parametroDoCTe("Lote", lote.trimmed());
    } else if (const char *doPeriodo = t.compare(QLatin1String("AguardandoEnvio"), Qt::CaseInsensitive) == 0 ? consulta::AguardandoEnvio
                                       : t.compare(QLatin1String("Rejeitados"), Qt::CaseInsensitive) == 0    ? consulta::Rejeitados
                                       : t.compare(QLatin1String("DataDeCadastro"), Qt::CaseInsensitive) == 0 ? consulta::PorCadastro
                                       : t.compare(QLatin1String("DataDeEmissao"), Qt::CaseInsensitive) == 0  ? consulta::PorEmissao
                                                                                                            : nullptr) {
        const QDate d1 = billoflading::server::dataDoArgumento(inicio);
        const QDate d2 = billoflading::server::dataDoArgumento(fim);
        if (!d1.isValid() || !d2.isValid()) {
            p.sql = base + sqlDoCTe(consulta::Nenhum);
        } else {
            p.sql = base + sqlDoCTe(doPeriodo);
            if (doPeriodo == consulta::PorCadastro || doPeriodo == consulta::PorEmissao)
                ordem = consulta::OrdemDoConhecimento;
            p.params << pFilial << parametroDoCTe("Serie", serie.trimmed())
                     << parametroDoCTe("Inicio", QDateTime(d1, QTime(0, 0)), FieldType::DateTime)
                     << parametroDoCTe("Fim", QDateTime(d2.addDays(1), QTime(0, 0)), FieldType::DateTime);
        }
    } else {
        p.sql = base + sqlDoCTe(consulta::Nenhum);
    }
    p.sql += sqlDoCTe(ordem);
    return p;
}

db::ProviderDef providerDeImpCTe()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderImpCTe);
    // until ImpressaoCTe sets the session's search, the provider finds nothing
    def.sql = sqlDoCTe(consulta::ImpCTe) + sqlDoCTe(consulta::Nenhum) + sqlDoCTe(consulta::OrdemDoDacte);
    def.readOnly = true;
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_ImpCTeNf"), sqlDoCTe(consulta::NotasDoCTe), chaveDoCTe(), {}},
        db::DetailDef{QStringLiteral("SQLDataSet_ImpCTeObs"), sqlDoCTe(consulta::ObservacoesDoCTe), chaveDoCTe(), {}},
    };
    auto texto = [](const char *nome, int tamanho) {
        FieldDef f;
        f.name = QLatin1String(nome);
        f.type = FieldType::String;
        f.size = tamanho;
        return f;
    };
    def.computedFields = {texto("DescricaoDoErro", 250), texto("Marcada", 12),     texto("RemetenteFone", 60),
                          texto("DestinatarioFone", 60), texto("RedespachoFone", 60), texto("ConsigFone", 60),
                          texto("RespFreteFone", 60)};
    return def;
}

bool marcaCTeImpresso(db::Connection &c, const QString &filialLancamento, const QString &controle, const Autor &autor)
{
    const Params chave = chaveDoConhecimento(filialLancamento, controle);
    if (c.exec(sqlDoCTe(consulta::MarcaImpresso), chave) == 0)
        return false;
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login,
                                                      QStringLiteral("DACTE Impresso."), autor.agora);
    return true;
}

// The bill must be of the author's branch (the screen lists no other). The status is the
// stored one, never the grid's.
void retornaCTeParaEnvio(db::Connection &c, const QString &filialLancamento, const QString &controle, ModoDeRetorno modo,
                         const Autor &autor)
{
    const Params chave = chaveDoConhecimento(filialLancamento, controle);
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido = c.query(sqlDoCTe(consulta::CTeDoConhecimento), chave);
    if (lido.rows.isEmpty() || filialLancamento.trimmed() != autor.filial.trimmed())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    const QString status = lido.rows.first().value(0).toString().trimmed();
    if (!statusPermiteRetorno(status, modo))
        throw data::RemoteError(QStringLiteral("refused"), modo == ModoDeRetorno::Master
                                                               ? QString::fromUtf8("Status do registro não permite esta operação!")
                                                               : QString::fromUtf8("O Status deste registro não permite esta ação!"));
    // the carrier must keep a cancelled or voided document: its key, protocols and XMLs stay
    if (status == QLatin1String("101") || status == QLatin1String("102") || status == QLatin1String("135"))
        c.exec(sqlDoCTe(consulta::GuardaCTeAnterior),
               chave + Params{parametroDoCTe("Usuario", autor.login.trimmed().left(15)),
                              parametroDoCTe("Data", autor.agora, FieldType::DateTime)});
    c.exec(sqlDoCTe(consulta::RetornaParaEnvio), chave);
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login,
                                                      QLatin1String(HistoricoDoRetorno), autor.agora);
}

void semeiaMenuCTe(db::Connection &c)
{
    registers::server::SemeiaMenuOperacional(c, {
        {"1210", "0000", "CT-e", "121", ""},
        {"1211", "1210", "Envio de CT-e", "121.001", "Form_CTe"},
        {"1340", "1210", "Relatório Gerencial de CT-e", "121.040", "Form_RelatorioDeCTe"},
        {"1341", "1210", "CT-e Emitido (Novo)", "121.041", "Form_CTeEmitidoNovo"},
        {"1345", "0000", "Relatórios de Conhecimentos", "134", ""},
        {"1346", "1345", "Relatorio de Composição do Frete", "134.001", "Form_RelatorioComposicaoFrete"},
        {"1347", "1345", "Relatorio de Composição do Frete Agrupado", "134.002", "Form_RelatorioComposicaoFreteAgrupado"},
        {"1440", "1210", "Impressão de CT-e", "121.440", "Form_ImpressaoCTe"},
    });
}

// Bills of the demo branch in the statuses the screen's searches find: two awaiting sending,
// one in each kind of rejection, one authorised batch; then two more authorised for the
// management reports, one stamped late in the evening (the last day of a period counts whole)
// and one paid by its recipient. The authorised and the cancelled one stand
// as seeded, with a protocol of their own marked as the demonstration's: no authority ever saw
// them, and the server does not send them on its own in anyone's name.
void semeiaDemonstracaoCTe(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    struct Ctrc {
        const char *controle, *numero, *status, *lote, *dacte, *impressao;
        int diasAtras;
        const char *protocolo = nullptr, *texto = nullptr;
        QTime hora = QTime(9, 0);
        bool fob = false;
    };
    static const Ctrc ctrcs[] = {
        {"000000009001", "000000009001", "000", nullptr, nullptr, "AGUARDANDO IMPRESSAO", 0},
        {"000000009002", "000000009002", "000", nullptr, nullptr, "AGUARDANDO IMPRESSAO", 1},
        {"000000009003", "00000101", "539", "000000101", "35261211222333000181570010000001011000001010", "AGUARDANDO IMPRESSAO", 2},
        {"000000009004", "00000102", "225", "000000101", "35261211222333000181570010000001021000001025", "AGUARDANDO IMPRESSAO", 2},
        {"000000009005", "00000100", "100", "000000100", "35261211222333000181570010000001001000001004", "AGUARDANDO IMPRESSAO", 3,
         "335260000000100", "Autorizado o uso do CT-e (demonstração)"},
        {"000000009006", "00000099", "101", "000000100", "35261211222333000181570010000000991000000996", "DOCUMENTO IMPRESSO", 3,
         "335260000000099", "Cancelamento de CT-e homologado (demonstração)"},
        {"000000009007", "00000103", "100", "000000102", "35261211222333000181570010000001031000001038", "DOCUMENTO IMPRESSO", 1,
         "335260000000103", "Autorizado o uso do CT-e (demonstração)", QTime(23, 10)},
        {"000000009008", "00000104", "100", "000000102", "35261211222333000181570010000001041000001043", "DOCUMENTO IMPRESSO", 2,
         "335260000000104", "Autorizado o uso do CT-e (demonstração)", QTime(14, 30), true},
    };
    // both branches issue bills (their CT-e) in the single series, manifests and contracts as
    // page reports: a clerk reaches the trip's manifest and contract without a register first
    db::insertIfMissing(c, QStringLiteral("FORMULARIOSERIE"), {QStringLiteral("Serie")},
                        {QStringLiteral("Serie"), QStringLiteral("TipoDeFormulario"), QStringLiteral("Descricao")},
                        {QStringLiteral("VIA"), QStringLiteral("MANIFESTO DE VIAGEM"), QStringLiteral("MANIFESTO DE VIAGEM")});
    for (const char *filial : {"01", "02"})
        for (const auto &[serie, tipo] : {std::pair{"UNI", "CTRC"}, std::pair{"VIA", "MANIFESTO DE VIAGEM"},
                                           std::pair{"CF", "CONTRATO DE FRETE"}})
            db::insertIfMissing(c, QStringLiteral("FormularioSerieFilial"), {QStringLiteral("Filial"), QStringLiteral("TipoDeFormulario")},
                                {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("TipoDeFormulario"),
                                 QStringLiteral("CodigoDoFormulario")},
                                {QLatin1String(filial), QLatin1String(serie), QLatin1String(tipo),
                                 QLatin1String(QByteArray(tipo) == "CTRC" ? "0001" : "9999")});
    // the services its bills name, whose description every CT-e carries
    db::insertIfMissing(c, QStringLiteral("CONHECIMENTOSERVICO"), {QStringLiteral("Servico")},
                        {QStringLiteral("Servico"), QStringLiteral("Descricao"), QStringLiteral("PercentualValorDoServico")},
                        {QStringLiteral("01"), QStringLiteral("TRANSPORTE RODOVIARIO DE CARGAS"), 0.0});
    // the demo branch issues in the test environment, so its searches reach the server
    c.exec(QString::fromUtf8("Update FILIAL set Ambiente='Homologação' where Filial='01' and Coalesce(Ambiente, '')=''"));
    for (const Ctrc &k : ctrcs) {
        const Params chave = chaveDoConhecimento(QStringLiteral("01"), QLatin1String(k.controle));
        if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave)
                 .isNull())
            continue;
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                              "CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FretePeso, FreteTotal, Volumes, Usuario, "
                              "SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, ClasseCfop, Cfop, CodigoDoErroCte, NumeroDoLote, "
                              "DACTE, VersaoManualCTe, LocalDeColeta, LocalDeEntrega, Modal, NumeroDoProtocolo, DescricaoDoErroCte) values "
                              "(:FilialLancamento, :Controle, '01', '01', "
                              "'02', 'UNI', :Numero, :Cadastro, :Cadastro, '61.234.567/0001-17', '33.445.566/0001-86', "
                              ":Pagador, :CifFob, 120.5, 3500, 180.4, 210.75, 4, 'MASTER', 'FRETE CALCULADO', :Impressao, "
                              "'5', '353', :Status, :Lote, :Dacte, 'vm200', '000001', '000002', :Modal, :Protocolo, :Texto)"),
               chave + Params{parametroDoCTe("Numero", QLatin1String(k.numero)),
                              parametroDoCTe("Cadastro", QDateTime(QDate::currentDate().addDays(-k.diasAtras), k.hora),
                                             FieldType::DateTime),
                              parametroDoCTe("Pagador", QLatin1String(k.fob ? "33.445.566/0001-86" : "61.234.567/0001-17")),
                              parametroDoCTe("CifFob", QLatin1String(k.fob ? "FOB" : "CIF")),
                              parametroDoCTe("Impressao", QLatin1String(k.impressao)), parametroDoCTe("Status", QLatin1String(k.status)),
                              parametroDoCTe("Modal", QString::fromUtf8("Rodoviário")),
                              parametroDoCTe("Lote", k.lote ? QVariant(QLatin1String(k.lote)) : QVariant()),
                              parametroDoCTe("Dacte", k.dacte ? QVariant(QLatin1String(k.dacte)) : QVariant()),
                              parametroDoCTe("Protocolo", k.protocolo ? QVariant(QLatin1String(k.protocolo)) : QVariant()),
                              parametroDoCTe("Texto", k.texto ? QVariant(QString::fromUtf8(k.texto)) : QVariant())});
        // a rejected bill is sent again in its own batch: one the server issued
        if (k.lote)
            registraLoteEmitido(c, QStringLiteral("01"), QLatin1String(k.lote));
        c.exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                              "Volumes, Peso, ValorDaNota) values (:FilialLancamento, :Controle, '61.234.567/0001-17', :Nota, '1', '01', "
                              "4, 120.5, 3500)"),
               chave + Params{parametroDoCTe("Nota", QLatin1String(k.controle).right(8))});
    }
    // stored outside the counter: the branch's next bill must not take one of them
    invoices::server::avancaControleDoConhecimento(c, QStringLiteral("01"), QLatin1String(ctrcs[std::size(ctrcs) - 1].controle));
}

} // namespace cv::cte::server

namespace {

using namespace cv;
using cte::server::Autor;

Autor autorDaSessao(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return Autor{u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

bool ehMaster(appserver::CallContext &ctx) { return ctx.session().user().login.trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0; }

// ImpressaoCTe(kind, first date, last date, branch, batch, series): sets this session's
// DataSetProvider_ImpCTe; the searches are those of pesquisaImpCTe. The branch named is read
// only for a user who sees every branch; anyone else lists the session's own. Answers nothing.
QVariant impressaoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    const QString filial = shell::veTodasAsFiliais(u.login, u.level) ? a.text(3) : u.branch.trimmed();
    const cte::server::PesquisaImpCTe p =
        cte::server::pesquisaImpCTe(a.text(0), a.value(1), a.value(2), filial, a.text(4), a.text(5));
    ctx.providers().setQuery(QLatin1String(cte::ProviderImpCTe), p.sql, p.params);
    return {};
}

// CTeImpresso(FilialLancamento, Controle[, login]): the login argument of the longer form is
// not read; the session's user is recorded. Answers whether the bill changed.
QVariant cteImpresso(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return cte::server::marcaCTeImpresso(ctx.db(), a.text(0), a.text(1), autorDaSessao(ctx));
}

// RetornaCTeParaEnvio(FilialLancamento, Controle, mode "" | "TODOS" | "MASTER"): the return and
// its history line in the call's transaction; "MASTER" only for the session of MASTER. Answers
// true; a refusal travels as an error with the screen's message.
QVariant retornaCTeParaEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const cte::server::ModoDeRetorno modo = cte::server::modoDeRetorno(a.text(2));
    if (modo == cte::server::ModoDeRetorno::Master && !ehMaster(ctx))
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Opção disponível apenas para o Usuário MASTER"));
    cte::server::retornaCTeParaEnvio(ctx.db(), a.text(0), a.text(1), modo, autorDaSessao(ctx));
    return true;
}

// DeletarLoteCTe(controls separated by ";"): MASTER only. Each bill of the session's branch is deleted in its own
// transaction by the server's bill deletion; bills SEFAZ holds or may still authorise ("100",
// "101", "102", "135", "103", "105", "ENV", "CAN", read from the database) and bills that fail
// stay. Answers the message naming the bills kept, empty when every bill went.
QVariant deletarLoteCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // the wire carries texts: the controls separated by ";"
    const QStringList controles = a.text(0).split(u';', Qt::SkipEmptyParts);
    const Autor autor = autorDaSessao(ctx);
    QStringList mantidos;
    for (QString controle : controles) {
        controle = controle.trimmed();
        if (controle.isEmpty())
            continue;
        const QVariant status = ctx.db().scalar(
            QStringLiteral("Select CodigoDoErroCte from CONHECIMENTO where FilialLancamento=:F and Controle=:C"),
            {data::Param{QStringLiteral("F"), autor.filial}, data::Param{QStringLiteral("C"), controle}});
        if (status.isNull())
            continue;
        if (cte::server::statusImpedeExclusao(status.toString())) {
            mantidos << controle + QStringLiteral(" (") + status.toString().trimmed() + u')';
            continue;
        }
        try {
            invoices::server::excluiConhecimento(ctx.db(), {autor.filial, controle, autor.login, autor.agora});
            ctx.commitNow();
        } catch (const data::RemoteError &e) {
            mantidos << controle + QStringLiteral(" - ") + e.message();
        } catch (const std::exception &e) {
            mantidos << controle + QStringLiteral(" - ") + QString::fromLocal8Bit(e.what());
        }
    }
    if (mantidos.isEmpty())
        return QString();
    return QString::fromUtf8("Os Conhecimentos abaixo não foram excluídos (autorizados, cancelados ou em processamento no "
                             "SEFAZ):\r") +
           mantidos.join(u'\r');
}

// DataDoCTe(branch): the server clock as the build reads it; the branch is not needed.
QVariant dataDoCTe(appserver::CallContext &ctx, appserver::CallArgs &)
{
    return cte::server::dataDoCTe(ctx.clock().now());
}

// ControleDeNumeracaoCTe(FilialLancamento, Controle, Serie, var state code, batch, layout
// version): numbers a bill of the session's branch in "000" in one transaction; the state code
// of the branch goes back by reference. A refusal travels as an error with its message.
QVariant controleDeNumeracaoCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDaSessao(ctx);
    const cte::server::NumeracaoDoCTe n = cte::server::numeraCTe(
        ctx.db(), {a.text(0), a.text(1), a.text(2), a.text(4), a.text(5)}, autor.filial, autor.agora);
    ctx.commitNow();
    a.set(3, n.codigoUF);
    return cte::server::textoDaNumeracao(n, a.text(4));
}

void registraServidorCTe(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QStringList telas = cte::server::telasDoCTe();
    // the accounting files list the period's CT-e through the same search; the other CT-e methods keep theirs
    server.methods().add(operacional, QStringLiteral("ImpressaoCTe"),
                         MethodRight::menu(QStringList(telas) << QStringLiteral("Form_Sped") << QStringLiteral("Form_SpedPhoenix")), impressaoCTe);
    // the cancellation screen marks the DACTE it previews as printed too
    server.methods().add(operacional, QStringLiteral("CTeImpresso"), MethodRight::menu(QStringList(telas) << QStringLiteral("Form_CancelaCTe")
                                                                                      << QStringLiteral("Form_ImpressaoCTe")),
                         cteImpresso);
    server.methods().add(operacional, QStringLiteral("RetornaCTeParaEnvio"), MethodRight::menu(telas), retornaCTeParaEnvio);
    server.methods().add(operacional, QStringLiteral("DeletarLoteCTe"), MethodRight::logins({QStringLiteral("MASTER")}),
                         deletarLoteCTe);
    server.methods().add(operacional, QStringLiteral("DataDoCTe"), MethodRight::menu(telas), dataDoCTe);
    server.methods().add(operacional, QStringLiteral("ControleDeNumeracaoCTe"), MethodRight::menu(telas), controleDeNumeracaoCTe);
    if (!database)
        return;
    database->providers(operacional).add(cte::server::providerDeImpCTe());
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    cte::server::semeiaMenuCTe(*c);
    cte::server::semeiaDemonstracaoCTe(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(cte, registraServidorCTe)
