/*
 * Serves one delivery list for printing and marks it as printed, both through remote methods on
 * the application server. A client first names the list with ConsultaRelacaoDeEntrega, which puts
 * the query and its key on the session's provider; the provider then delivers the list's row with
 * its remarks and bills as linked details. Marking is a separate call that depends on no earlier
 * query: it takes the key again and checks the list's state itself. Registration ties these
 * together at server start and, when there is a database, adds the provider and seeds the menu and
 * demo rows.
 */
#include "delivery/server/ImpressaoDaRelacao.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "delivery/lists/Consultas.h"
#include "delivery/printouts/ConsultasDaImpressao.h"
#include "delivery/server/ServidorRelacaoDeEntrega.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::delivery::server {

namespace {

using data::FieldDef;
using data::FieldType;
using data::Param;
using data::Params;

Param pi(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// Builds field definitions for one level of the served packet. A null nivel gives the list's own
// fields; otherwise the detail's name and a dot go in front, so "Linha" with size 3 under
// ObsDaImpressao becomes "ClientDataSet_RelacaoDeEntregaObs.Linha", a string of 3. Within one call
// the texts come before the other types, whatever their order in the packet should be.
QList<FieldDef> formaDaImpressao(const char *nivel, std::initializer_list<std::pair<const char *, int>> textos,
                      std::initializer_list<std::pair<const char *, FieldType>> outros)
{
    const QString prefixo = nivel ? QLatin1String(nivel) + u'.' : QString();
    QList<FieldDef> f;
    const auto campo = [&](const char *nome, FieldType tipo, int tamanho) {
        FieldDef d;
        d.name = prefixo + QLatin1String(nome);
        d.type = tipo;
        d.size = tamanho;
        f.append(d);
    };
    for (const auto &[nome, tamanho] : textos)
        campo(nome, FieldType::String, tamanho);
    // Dates and numbers carry no length, so their size stays 0.
    for (const auto &[nome, tipo] : outros)
        campo(nome, tipo, 0);
    return f;
}

// Each of these names serves twice, as the detail's name and as the prefix of its fields in
// servedShape; sharing the constant keeps the two equal.
constexpr auto ObsDaImpressao = "ClientDataSet_RelacaoDeEntregaObs";
constexpr auto CnhDaImpressao = "ClientDataSet_RelacaoDeEntregaCnh";

} // namespace

// Used as the right for reading a list only. The vehicle search added here gains no right to mark
// a list, because marking is registered with its own set of screens.
QStringList telasQueImprimemRE() { return telasDaRelacaoDeEntrega() + QStringList{QStringLiteral("Form_PesquisaVeiculo")}; }

// No query for the list itself is set here: it arrives per session from consultaRelacaoDeEntrega.
// Only the details' queries and the shape are fixed.
db::ProviderDef providerDeRelacaoDeEntrega()
{
    // All three columns are needed to tie a detail to its list, since the same number can occur in
    // another series or branch.
    const QList<db::DetailDef::Link> ligacao{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                             {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                             {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RelacaoDeEntrega")}};
    db::ProviderDef def;
    def.name = QLatin1String(ProviderRelacaoDeEntrega);
    def.readOnly = true;
    def.details = {db::DetailDef{QLatin1String(ObsDaImpressao), QString::fromUtf8(consulta::ObservacoesParaImpressao), ligacao, {}},
                   db::DetailDef{QLatin1String(CnhDaImpressao), QString::fromUtf8(consulta::ConhecimentosParaImpressao), ligacao, {}}};
    using T = FieldType;
    // The shape is put together from several calls because one call places its texts first:
    // splitting after Emissao keeps that date fourth, ahead of Placa, and likewise Peso to
    // FreteValor stay ahead of Conhecimento. A column added to a query needs its place here too,
    // under the right prefix.
    def.servedShape =
        formaDaImpressao(nullptr, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}}, {{"Emissao", T::DateTime}})
        + formaDaImpressao(nullptr,
                {{"Placa", 10}, {"SegundaPlaca", 8}, {"Motorista", 20}, {"NomeDoMotorista", 60}, {"Cnh", 60}},
                {{"ValidadeDaCnh", T::DateTime}})
        + formaDaImpressao(nullptr,
                {{"Telefone", 60}, {"Celular", 60}, {"TipoDeEndereco", 26}, {"Endereco", 60}, {"Numero", 40}, {"Bairro", 60},
                 {"Cidade", 60}, {"Uf", 2}, {"Cep", 9}, {"Proprietario", 20}, {"NomeDoProprietario", 60}, {"Ativo", 3},
                 {"Situacao", 30}, {"Conferente", 60}, {"Ajudante", 60}},
                {})
        + formaDaImpressao(ObsDaImpressao, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"Linha", 3}, {"Observacao", 120}}, {})
        + formaDaImpressao(CnhDaImpressao, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"FilialLancamento", 2}, {"Controle", 12}},
                {{"DataDeEntrega", T::DateTime}})
        + formaDaImpressao(CnhDaImpressao, {{"CnpjDestinatario", 20}}, {{"Peso", T::Float}, {"Volumes", T::Float}, {"ValorDaNota", T::Float},
                                                          {"FreteValor", T::Float}})
        + formaDaImpressao(CnhDaImpressao, {{"Conhecimento", 12}, {"Destinatario", 60}, {"Remetente", 60}}, {});
    return def;
}

// The rules chosen: only the session's branch marks its lists; a list is marked only from
// awaiting printing and only with an item, in the call's transaction; the answer says what was
// found otherwise, so the screen marks its row only when the server did.
MarcaDaImpressao atualizaSituacaoRE(db::Connection &c, const QString &filialDaSessao, const QString &filial,
                                    const QString &serie, const QString &numero)
{
    // Checked before anything is read, so a caller from another branch gets an error and learns
    // nothing of the list's state. Trimming both sides lets "01 " match "01".
    if (filial.trimmed() != filialDaSessao.trimmed())
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("Relação de Entrega de outra Filial não pode ser marcada como impressa"));
    const Params chave{pi("Filial", filial.trimmed()), pi("Serie", serie.trimmed()), pi("RelacaoDeEntrega", numero.trimmed())};
    const data::DataPacket estado = c.query(QString::fromUtf8(consulta::EstadoDaRE), chave);
    if (estado.rows.isEmpty())
        return MarcaDaImpressao::NaoEncontrada;
    // The comparison is exact in case and spelling once trimmed. A null state reads as empty text
    // and so also ends as OutraSituacao.
    if (estado.rows.first().value(0).toString().trimmed() != QLatin1String("AGUARDANDO IMPRESSAO"))
        return MarcaDaImpressao::OutraSituacao;
    if (c.scalar(QString::fromUtf8(consulta::ItensDaRE), chave).toInt() <= 0)
        return MarcaDaImpressao::SemItens;
    // The count of changed rows decides the answer: if the update touches none, the caller hears
    // OutraSituacao even though the read above found the list waiting.
    return c.exec(QString::fromUtf8(consulta::MarcaREImpressa), chave) > 0 ? MarcaDaImpressao::Marcada
                                                                              : MarcaDaImpressao::OutraSituacao;
}

// Runs at each server start with a database, so each step has to be repeatable: rows are inserted
// only if missing and the update skips descriptions already filled.
void semeiaImpressaoDeDemonstracao(db::Connection &c)
{
    db::Transaction tx(c);
    registers::server::SemeiaMenuOperacional(c, {
        {"1787", "1780", "Impressão de Relação de Entrega", "178.007", "Form_RelacaoDeEntregaImpressao"},
    });
    // The menu row belongs in every database, so it is committed here before the demo rows are
    // skipped.
    if (!db::isDemoDatabase(c)) {
        tx.commit();
        return;
    }
    // The result points at the text without copying it, which suits the string literals passed
    // here.
    const auto l = [](const char *t) { return QLatin1String(t); };
    // the CT-e demo's first bills on the waiting list, the third on the printed one
    struct Item { const char *numero, *controle; };
    for (const Item &i : {Item{"00000001", "000000009001"}, Item{"00000001", "000000009002"}, Item{"00000002", "000000009003"}}) {
        // A bill absent from the database is passed over on its own, so no list item refers to a
        // missing bill and the others are still tried.
        if (c.scalar(QStringLiteral("Select Count(*) from Conhecimento where FilialLancamento='01' and Controle=:C"),
                     {pi("C", l(i.controle))}).toInt() == 0)
            continue;
        // The first column list is the key looked up, the second the columns written, in the same
        // order as the values. The bill's number is the last eight digits of its control:
        // "000000009001" gives "00009001".
        db::insertIfMissing(c, QStringLiteral("RelacaoDeEntregaConhecimento"),
                            {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("RelacaoDeEntrega"),
                             QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
                            {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("RelacaoDeEntrega"),
                             QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("FilialOrigem"),
                             QStringLiteral("Conhecimento")},
                            {l("01"), l("REC"), l(i.numero), l("01"), l(i.controle), l("01"), l(i.controle).right(8)});
    }
    // the demo's collected pickup on the waiting list
    const data::DataPacket coleta =
        c.query(QStringLiteral("Select FilialLancamento, Controle, Coleta, CnpjRemetente from Coleta where FilialLancamento='01' "
                               "and NotaFiscal='00001003'"));
    if (!coleta.rows.isEmpty()) {
        // Only the first match is used, and the values are read by position, so they depend on the
        // column order of the select above.
        const auto &r = coleta.rows.first();
        db::insertIfMissing(c, QStringLiteral("RelacaoDeEntregaColeta"),
                            {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("RelacaoDeEntrega"),
                             QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
                            {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("RelacaoDeEntrega"),
                             QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("FilialOrigem"),
                             QStringLiteral("Coleta"), QStringLiteral("CnpjRemetente")},
                            {l("01"), l("REC"), l("00000001"), r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                             l("01"), r.value(2).toString().trimmed(), r.value(3).toString().trimmed()});
    }
    // The null test preserves a description already entered.
    c.exec(QStringLiteral("Update FormularioSerieFilial set Descricao='RELACAO DE ENTREGA E COLETA' where Filial='01' and "
                          "TipoDeFormulario='RELACAO DE ENTREGA' and Descricao is null"));
    db::insertIfMissing(c, QStringLiteral("RelacaoDeEntregaObs"),
                        {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("RelacaoDeEntrega"), QStringLiteral("Linha")},
                        {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("RelacaoDeEntrega"), QStringLiteral("Linha"),
                         QStringLiteral("Observacao")},
                        {l("01"), l("REC"), l("00000001"), l("001"), l("ENTREGAR NO PERIODO DA MANHA; CONFERIR OS CANHOTOS")});
    tx.commit();
}

} // namespace cv::delivery::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::RemoteError;

// ConsultaRelacaoDeEntrega("3", "PK", Filial, Serie, RelacaoDeEntrega, "", ""): the one list the
// session's DataSetProvider_RelacaoDeEntrega serves next, the key given back trimmed. Only this
// form is known: another first or second argument is refused.
QVariant consultaRelacaoDeEntrega(CallContext &ctx, CallArgs &a)
{
    // Spaces around either argument and the case of "PK" are ignored, but the message quotes both
    // as they were sent.
    if (a.text(0).trimmed() != QLatin1String("3") || a.text(1).trimmed().compare(QLatin1String("PK"), Qt::CaseInsensitive) != 0)
        throw RemoteError(QStringLiteral("args"),
                          QString::fromUtf8("Consulta de Relação de Entrega desconhecida: %1 %2").arg(a.text(0), a.text(1)));
    for (int i = 2; i <= 4; ++i)
        a.set(i, a.text(i).trimmed());
    using cv::data::Param;
    // The three values were trimmed in the loop above, so the query's key and the one handed back
    // to the client are the same.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderRelacaoDeEntrega),
                             QString::fromUtf8(cv::delivery::consulta::RelacaoDeEntregaParaImpressao),
                             {Param{QStringLiteral("Filial"), a.text(2)}, Param{QStringLiteral("Serie"), a.text(3)},
                              Param{QStringLiteral("RelacaoDeEntrega"), a.text(4)}});
    // True means the query was accepted, not that the list exists: no row is looked for here.
    return true;
}

// AtualizaSituacaoRE(Filial, Serie, RelacaoDeEntrega): true when the list was marked printed.
QVariant atualizaSituacaoRERemoto(CallContext &ctx, CallArgs &a)
{
    using cv::delivery::server::MarcaDaImpressao;
    // The branch comes from the session, never from the arguments. Not found, another state and no
    // items all become false, while a list of another branch raises an error instead.
    return cv::delivery::server::atualizaSituacaoRE(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), a.text(2))
           == MarcaDaImpressao::Marcada;
}

void registraImpressaoDaRelacao(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::delivery::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("ConsultaRelacaoDeEntrega"), MethodRight::menu(telasQueImprimemRE()),
                         consultaRelacaoDeEntrega);
    // billing by delivery list prints the list's summary too
    server.methods().add(operacional, QStringLiteral("AtualizaSituacaoRE"),
                         MethodRight::menu(telasDaRelacaoDeEntrega() + QStringList{QStringLiteral("Form_FaturamentoPorRelacaoDeEntrega")}),
                         atualizaSituacaoRERemoto);
    // Without a database the methods stay registered, but there is no provider to add and nothing
    // to seed.
    if (!database)
        return;
    database->providers(operacional).add(providerDeRelacaoDeEntrega());
    auto c = database->database().acquire();
    semeiaImpressaoDeDemonstracao(*c);
}

} // namespace

// Named to run after the pickups' and registers' seeds, whose demo rows it puts on the lists.
CV_SERVER_MODULE(relacao_de_entrega_impressao, registraImpressaoDaRelacao)
