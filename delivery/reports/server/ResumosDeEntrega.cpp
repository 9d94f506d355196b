// The daily occurrence report's methods and providers, the proof-of-delivery adjustment's
// provider, and the demo rows the departure, summary and occurrence reports walk: two lists of
// today on a truck of their own (one printed, one written off with its stored totals), bills with three
// invoices, and occurrences posted through the printed list with the carrier and with the client
// answering, besides a normal delivery that is never counted.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "delivery/reports/ConsultasDeResumos.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "shell/PainelDePesquisa.h"

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;
using cv::data::RemoteError;
namespace rs = cv::delivery::resumos;

QDate dataDoArgumento(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d : v.toDateTime().date();
}

// RelatorioDeOcorrencia(Filial, DataInicial, DataFinal, var Serie, var Codigo, var Placa): the
// occurrences posted at the branch with their date in the period (the whole last day), of the
// series and code when a code is given, of bills carried by the plate on the list through which
// the occurrence was posted when a plate is given; by code, then date. A user who does not see
// every branch asks only for his own. The three texts come back as sent.
QVariant relatorioDeOcorrencia(CallContext &ctx, CallArgs &a)
{
    const QString filial = a.text(0).trimmed();
    const auto &user = ctx.session().user();
    if (!cv::shell::veTodasAsFiliais(user.login, user.level) && filial != user.branch.trimmed())
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("O usuário atual não tem autorização para esta operação."));
    const rs::Selecao s = rs::ocorrenciasDaFilial(
        {filial, dataDoArgumento(a.value(1)), dataDoArgumento(a.value(2)), a.text(3), a.text(4), a.text(5)});
    ctx.providers().setQuery(QLatin1String(rs::ProviderRelOcorrencia), s.sql, s.params);
    return {};
}

// ConsultaNota(FilialLancamento, Controle) on the general-data identity: the bill's invoices.
QVariant consultaNotaDoConhecimento(CallContext &ctx, CallArgs &a)
{
    const rs::Selecao s = rs::notasDoConhecimento(a.text(0), a.text(1));
    ctx.providers().setQuery(QLatin1String(rs::ProviderConsultaNota), s.sql, s.params);
    return {};
}

// ConsultaMotorista(FilialLancamento, Controle): plate and driver of the bill's latest delivery
// list that is not cancelled; none when the bill never went on one.
QVariant consultaMotoristaDoConhecimento(CallContext &ctx, CallArgs &a)
{
    const rs::Selecao s = rs::motoristaDoConhecimento(a.text(0), a.text(1));
    ctx.providers().setQuery(QLatin1String(rs::ProviderConsultaMotorista), s.sql, s.params);
    return {};
}

cv::db::ProviderDef provedorDoResumo(const char *nome, QList<cv::data::FieldDef> forma)
{
    cv::db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    def.servedShape = std::move(forma);
    return def;
}

void semeiaResumosDeDemonstracao(cv::db::Connection &c)
{
    if (!cv::db::isDemoDatabase(c))
        return;
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    // once: a later start finds any of its rows (tests clear some tables and start the server again)
    const int semeados = c.scalar(s("Select (Select Count(*) from CONHECIMENTO where FilialLancamento='01' and Controle='000000015001')"
                                    " + (Select Count(*) from RELACAODEENTREGA where Filial='02' and Serie='RES')"
                                    " + (Select Count(*) from OCORRENCIA where SerieDaOcorrencia='009' and CodigoDaOcorrencia='0000015001')"))
                             .toInt();
    if (semeados > 0)
        return;
    // both clients are the demo's own: the proof-of-delivery shipper, found by its name, and the invoice
    // road's Campinas client
    const QString remetente =
        c.scalar(s("Select Cnpj from CLIENTE where RazaoSocial='COMPROVANTES DEMONSTRACAO LTDA'")).toString().trimmed();
    const QString destinatario = s("33.445.566/0001-86");
    if (remetente.isEmpty())
        return;
    cv::db::Transaction tx(c);
    struct Codigo {
        const char *codigo, *descricao, *responsavel, *tipo, *restringir, *sistema;
    };
    for (const Codigo &k : {Codigo{"0000015001", "AVARIA NA MERCADORIA", "TRANSPORTE", "AVARIA", "SIM", nullptr},
                            Codigo{"0000015002", "DESTINATARIO AUSENTE", "CLIENTE", "REENTREGA", "NAO", nullptr},
                            Codigo{"0000015003", "ENTREGA REALIZADA NORMALMENTE", "CLIENTE", "ENTREGA", "NAO", "ENTREGA"}})
        cv::db::insertIfMissing(c, s("Ocorrencia"), {s("SerieDaOcorrencia"), s("CodigoDaOcorrencia")},
                                {s("SerieDaOcorrencia"), s("CodigoDaOcorrencia"), s("Descricao"), s("Ambiente"), s("PagarEntrega"),
                                 s("RestringirCarregamento"), s("Responsavel"), s("TipoDeOcorrencia"), s("Sistema")},
                                {s("009"), s(k.codigo), s(k.descricao), s("ENTREGA"), s("NAO"), s(k.restringir), s(k.responsavel),
                                 s(k.tipo), k.sistema ? QVariant(s(k.sistema)) : QVariant()});
    const QDate hoje = QDate::currentDate();
    const QDateTime emissao(hoje, QTime(0, 0));
    struct Ctrc {
        const char *controle;
        int notas;
        double valor, frete;
    };
    const Ctrc ctrcs[] = {{"000000015001", 3, 2400.0, 180.0}, {"000000015002", 1, 950.0, 75.5}, {"000000015003", 1, 610.0, 48.0},
                          {"000000015004", 2, 1320.0, 99.9}};
    for (const Ctrc &k : ctrcs) {
        const Params chave{{s("FilialLancamento"), s("01")}, {s("Controle"), s(k.controle)}};
        c.exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento,"
                 " Conhecimento, DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, CnpjRemetente, CnpjDestinatario,"
                 " CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FreteTotal, Volumes, Usuario, SituacaoDaImpressaoDoCtrc)"
                 " values (:FilialLancamento, :Controle, '01', '01', '02', 'UNI', :Numero, :Emissao, :Emissao, :Emissao, :Remetente,"
                 " :Destinatario, :Remetente, 'CIF', 35.25, :Valor, :Frete, 5, 'MASTER', 'DOCUMENTO IMPRESSO')"),
               chave + Params{{s("Numero"), s(k.controle).right(8)}, {s("Emissao"), emissao, FieldType::DateTime},
                              {s("Remetente"), remetente}, {s("Destinatario"), destinatario},
                              {s("Valor"), k.valor, FieldType::Float}, {s("Frete"), k.frete, FieldType::Float}});
        for (int n = 1; n <= k.notas; ++n)
            c.exec(s("Insert into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes,"
                     " Peso, ValorDaNota) values (:FilialLancamento, :Controle, :Remetente, :Nota, '1', '01', 1, 10, 100)"),
                   chave + Params{{s("Remetente"), remetente}, {s("Nota"), QStringLiteral("%1%2").arg(s(k.controle).right(4)).arg(n, 2, 10, QChar(u'0'))}});
    }
    // branch 02 delivers them: a printed list of three bills and a written-off one whose stored totals were
    // counted at write-off, in a series and on a plate of their own, so the entry screens' numbering and
    // per-vehicle limits stay the demo's; the occurrences were posted at branch 01
    // numbers apart from every other demo list's, which the tests pick by number alone
    const QString impressa = s("00015001"), baixada = s("00015002");
    for (const auto &[lista, situacao] : {std::pair{impressa, s("DOCUMENTO IMPRESSO")}, std::pair{baixada, s("BAIXADA")}})
        c.exec(s("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, TitularRPA,"
                 " CodigoTabelaPagto, TipoDeVeiculo, Situacao, Usuario, Descricao, NomeDoMotorista, CtrcNotas, Entregas, Volumes, Peso,"
                 " ValorDaNota, Frete) values ('02', 'RES', :N, :E, 'DEM-1500', '111.444.777-35', '11.444.777/0001-61',"
                 " '111.444.777-35', '001', '002', :S, 'MASTER', 'CAMINHAO TOCO', 'JOSE DA SILVA', :CtrcNotas, :Entregas, :Volumes,"
                 " :Peso, :Valor, :Frete)"),
               {{s("N"), lista}, {s("E"), emissao, FieldType::DateTime}, {s("S"), situacao},
                {s("CtrcNotas"), situacao == s("BAIXADA") ? QVariant(2) : QVariant(), FieldType::Integer},
                {s("Entregas"), situacao == s("BAIXADA") ? QVariant(1) : QVariant(), FieldType::Integer},
                {s("Volumes"), situacao == s("BAIXADA") ? QVariant(5) : QVariant(), FieldType::Integer},
                {s("Peso"), situacao == s("BAIXADA") ? QVariant(35.25) : QVariant(), FieldType::Float},
                {s("Valor"), situacao == s("BAIXADA") ? QVariant(1320.0) : QVariant(), FieldType::Float},
                {s("Frete"), situacao == s("BAIXADA") ? QVariant(99.9) : QVariant(), FieldType::Float}});
    for (const auto &[lista, controle] : {std::pair{impressa, "000000015001"}, std::pair{impressa, "000000015002"},
                                          std::pair{impressa, "000000015003"}, std::pair{baixada, "000000015004"}})
        c.exec(s("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values"
                 " ('02', 'RES', :N, '01', :C)"),
               {{s("N"), lista}, {s("C"), s(controle)}});
    // posted through the printed list this morning: the carrier's damage and the client's absence
    // wait for a solution, the normal delivery of the third bill is solved
    struct Lancado {
        const char *controle, *codigo, *situacao;
    };
    for (const Lancado &o : {Lancado{"000000015001", "0000015001", "AGUARDANDO SOLUCAO"},
                             Lancado{"000000015002", "0000015002", "AGUARDANDO SOLUCAO"},
                             Lancado{"000000015003", "0000015003", "SOLUCIONADA"}}) {
        const bool aberta = QLatin1String(o.situacao) == QLatin1String("AGUARDANDO SOLUCAO");
        c.exec(s("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia,"
                 " CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, DataDeLancamento) values ('01', :L, '01', :C, :D, '009', :K,"
                 " :S, :Sol, :D)"),
               {{s("L"), s(o.controle)}, {s("C"), s(o.controle)}, {s("D"), QDateTime(hoje, QTime(10, 0)), FieldType::DateTime},
                {s("K"), s(o.codigo)}, {s("S"), s(o.situacao)}, {s("Sol"), aberta ? s("NAO") : s("SIM")}});
        c.exec(s("Insert into ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, FilialOcorrencia,"
                 " Lancamento) values ('01', :C, '02', 'RES', :N, '01', :C)"),
               {{s("C"), s(o.controle)}, {s("N"), impressa}});
    }
    tx.commit();
}

// A pickup occurrence waiting for its solution, on the demo's printed order of yesterday, so the
// listings and the summary show pickups too; once, by its own launch number.
void semeiaOcorrenciaDeColetaDeDemonstracao(cv::db::Connection &c)
{
    if (!cv::db::isDemoDatabase(c))
        return;
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    const QString controle = c.scalar(s("Select Controle from COLETA where FilialLancamento='01' and NotaFiscal='00001002'")).toString();
    if (controle.isEmpty()
        || c.scalar(s("Select Count(*) from OCORRENCIA where SerieDaOcorrencia='009' and CodigoDaOcorrencia='0000015002'")).toInt() == 0)
        return;
    cv::db::insertIfMissing(c, s("ColetaOcorrencia"), {s("Filial"), s("Lancamento")},
                            {s("Filial"), s("Lancamento"), s("FilialLancamento"), s("Controle"), s("DataDaOcorrencia"),
                             s("SerieDaOcorrencia"), s("CodigoDaOcorrencia"), s("SituacaoDaOcorrencia"), s("Solucionada"),
                             s("DataDeLancamento"), s("Usuario")},
                            {s("01"), s("000000015101"), s("01"), controle, QDateTime(QDate::currentDate(), QTime(11, 0)), s("009"),
                             s("0000015002"), s("AGUARDANDO SOLUCAO"), s("NAO"), QDateTime(QDate::currentDate(), QTime(11, 0)),
                             s("MASTER")});
}

void registraResumosDeEntrega(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    const MethodRight relatorio = MethodRight::menu({QStringLiteral("Form_RelOcorrencia")});
    auto &m = server.methods();
    m.add(operacional, QLatin1String(rs::MetodoRelatorioDeOcorrencia), relatorio, relatorioDeOcorrencia);
    m.add(licenca, QLatin1String(rs::MetodoConsultaNota), relatorio, consultaNotaDoConhecimento);
    m.add(licenca, QLatin1String(rs::MetodoConsultaMotorista), relatorio, consultaMotoristaDoConhecimento);
    if (!database)
        return;
    database->providers(operacional)
        .add(provedorDoResumo(rs::ProviderRelOcorrencia,
                              cv::db::servedFields(nullptr,
                                                   {{"FilialLancamento", 2}, {"Controle", 12}},
                                                   {{"DataDaOcorrencia", FieldType::DateTime}})
                                  + cv::db::servedFields(nullptr,
                                                         {{"SerieDaOcorrencia", 3}, {"CodigoDaOcorrencia", 10}, {"SituacaoDaOcorrencia", 25},
                                                          {"Descricao", 100}, {"PagarEntrega", 3}, {"RestringirCarregamento", 3},
                                                          {"Conhecimento", 12}},
                                                         {{"Volumes", FieldType::Integer}, {"Peso", FieldType::Float},
                                                          {"ValorDaNota", FieldType::Float}})
                                  + cv::db::servedFields(nullptr, {{"RazaoSocial", 60}})));
    // the adjustment frame's set: no method prepares it, so it is never served
    database->providers(operacional).add(provedorDoResumo(
        rs::ProviderAcertoCanhoto,
        cv::db::servedFields(nullptr, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}}, {{"DataDoAcerto", FieldType::DateTime}})
            + cv::db::servedFields(nullptr, {{"SituacaoDoAcerto", 25}, {"Obs1", 150}, {"Obs2", 150}, {"Obs3", 150}})
            + cv::db::servedFields("AcertoCanhotoNotas",
                                   {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"FilialLancamento", 2}, {"Controle", 10}})));
    database->providers(licenca).add(provedorDoResumo(rs::ProviderConsultaNota, cv::db::servedFields(nullptr, {{"NotaFiscal", 12}})));
    database->providers(licenca).add(
        provedorDoResumo(rs::ProviderConsultaMotorista, cv::db::servedFields(nullptr, {{"Placa", 10}, {"Nome", 60}})));
    auto c = database->database().acquire();
    semeiaResumosDeDemonstracao(*c);
    semeiaOcorrenciaDeColetaDeDemonstracao(*c);
    cv::registers::server::SemeiaMenuDeDemonstracao(
        *c, {{"0340", "0000", "Saídas, Resumos e Ocorrências", "034", ""},
             {"0341", "0340", "Relatório de Saída - RE", "034.001", "Form_RelatorioDeSaidas"},
             {"0342", "0340", "Quantidade de Saída de Veículo", "034.002", "Form_RelatorioQtdeSaidaVeiculo"},
             {"0343", "0340", "Resumo de Relação de Entregas", "034.003", "Form_ResumoDeRelacaoDeEntregas"},
             {"0344", "0340", "Resumo de Relação de Entregas por Cliente", "034.004", "Form_ResumoRelacaoEntregas"},
             {"0345", "0340", "Acerto de Canhotos", "034.005", "Form_AcertoDeCanhotos"},
             {"0346", "0340", "Relatório Diário de Ocorrências", "034.006", "Form_RelOcorrencia"},
             {"0347", "0340", "Ocorrências Aguardando Solução", "034.007", "Form_OcoSemSolucao"},
             {"0348", "0340", "Ocorrências com ReEntregas por Cliente", "034.008", "Form_RelatorioOcorrenciaPorCliente"},
             {"0349", "0340", "Resumo de Ocorrências", "034.009", "Form_ResumoDeOcorrencia"}});
}

} // namespace

CV_SERVER_MODULE(resumos_de_entrega, registraResumosDeEntrega)
