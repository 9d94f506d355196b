// The server part of the pickup orders.

#include "pickups/server/ServidorColeta.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "pickups/Coleta.h"
#include "pickups/Consultas.h"
#include "pickups/server/BaixaDeColeta.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QDateTime>

namespace cv::pickups::server {

namespace {

using cv::data::Param;
using cv::data::Params;
using cv::db::DetailDef;
using Link = DetailDef::Link;

Param p(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
QString sql(const char *texto) { return QString::fromUtf8(texto); }

Params chave(const QString &filial, const QString &controle)
{
    return {p("FilialLancamento", filial), p("Controle", controle)};
}

} // namespace

const QStringList &telasQueEscrevemHistorico()
{
    static const QStringList telas{QStringLiteral("Form_ColetaCadastro"), QStringLiteral("Form_ColetaBaixar"),
                                   QStringLiteral("Form_ColetaCancelar"), QStringLiteral("Form_ColetaEstornar"),
                                   QStringLiteral("Form_ColetaAutomatica"), QStringLiteral("Form_ColetaAguardandoImpressao")};
    return telas;
}

db::TableRule regraDaColetaSoPeloProvider()
{
    return {{QStringLiteral("Coleta"), QStringLiteral("ColetaObservacao"), QStringLiteral("ColetaHistorico"),
             QStringLiteral("ColetaCubagem")},
            {}, {}, {QLatin1String(ProviderColeta)}};
}

namespace {

bool vazio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The order's state and its date change only through the write-off, cancellation and reversal
// methods, which write the history line; its key and number never; and only the session's
// branch changes its own orders.
void estadoSoPelosMetodos(const cv::data::Delta &delta, const db::ProviderWriter &w)
{
    using cv::data::UpdateKind;
    const QString tabela = QStringLiteral("Coleta");
    const auto recusa = [](const QString &mensagem) { throw cv::data::RemoteError(QStringLiteral("denied"), mensagem); };
    for (const char *coluna : {"SituacaoDaColeta", "DataDaColeta", "Controle", "Coleta"})
        for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QLatin1String(coluna))) {
            const bool numero = qstrcmp(coluna, "Controle") == 0 || qstrcmp(coluna, "Coleta") == 0;
            const bool inicial = vazio(r.after) || numero
                || (qstrcmp(coluna, "SituacaoDaColeta") == 0 && r.after.toString().trimmed() == texto(SituacaoDaColeta::AguardandoColetar));
            if ((r.kind == UpdateKind::Insert && !inicial) || (r.kind == UpdateKind::Modify && r.carried && r.before != r.after))
                recusa(QString::fromUtf8("%1 da coleta muda somente pela baixa, cancelamento ou estorno").arg(QLatin1String(coluna)));
        }
    for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QStringLiteral("FilialLancamento")))
        if (r.kind != UpdateKind::Insert
            && (!r.carried || r.before.toString().trimmed() != w.branch.trimmed() || (r.kind == UpdateKind::Modify && r.before != r.after)))
            recusa(QString::fromUtf8("Somente coletas da filial do usuário podem ser alteradas"));
}

} // namespace

db::ProviderDef providerDeColeta()
{
    const QList<Link> coleta{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                             {QStringLiteral("Controle"), QStringLiteral("Controle")}};
    db::ProviderDef def;
    def.name = QLatin1String(ProviderColeta);
    def.sql = QStringLiteral("Select * From Coleta");
    def.allowCommandText = true;   // every pickup screen searches with its own condition
    def.details = {
        DetailDef{QStringLiteral("SQLDataSet_Observacao"),
                  QStringLiteral("Select * From ColetaObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle "
                                 "Order By Linha"),
                  coleta, {}},
        DetailDef{QStringLiteral("SQLDataSet_Historico"),
                  QStringLiteral("Select * From ColetaHistorico where FilialLancamento=:FilialLancamento and Controle=:Controle "
                                 "Order By Sequencia"),
                  coleta, {}},
        DetailDef{QStringLiteral("SQLDataSet_ColetaCubagem"),
                  QStringLiteral("Select * From ColetaCubagem where FilialLancamento=:FilialLancamento and Controle=:Controle "
                                 "Order By Ordem"),
                  coleta, {}},
    };
    def.numbered = {
        // a number a workstation chose would collide with a later one of the counter
        {QStringLiteral("Controle"), QStringLiteral("Coleta.Controle"), QStringLiteral("FilialLancamento"), false, true},
        {QStringLiteral("Coleta"), QStringLiteral("Coleta.Coleta"), QStringLiteral("FilialLancamento"), false, true},
        {QStringLiteral("Ordem"), {}, {}, true},
        {QStringLiteral("Linha"), {}, {}, true},
        {QStringLiteral("Sequencia"), {}, {}, true},
    };
    // a new order belongs to the session's branch and user, whatever the workstation sent
    def.stamped = {{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch},
                   {QStringLiteral("Usuario"), db::StampedField::From::Login}};
    // the service centre edits orders too, but writes no history by hand
    def.writeMenu = telasQueEscrevemHistorico() + QStringList{QStringLiteral("Form_CentralDeAtendimento")};
    def.checkWrite = estadoSoPelosMetodos;
    def.checkStored = [](db::Connection &c, const Params &key) -> QString {
        const QVariant cte = c.scalar(QStringLiteral("Select FilialCte From Coleta where FilialLancamento=:FilialLancamento and "
                                                     "Controle=:Controle"), key);
        return cte.toString().trimmed().isEmpty() ? QString() : QString::fromUtf8(MensagemUsadaPorCte);
    };
    return def;
}

db::TableRule regraDaColetaUsadaPorCte()
{
    return {{QStringLiteral("Coleta")}, [](const cv::data::Delta &delta, const db::ProviderWriter &) {
                for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("Coleta"), QStringLiteral("FilialCte"))) {
                    if (r.kind == cv::data::UpdateKind::Insert)
                        continue;
                    if (!r.carried)
                        throw cv::data::RemoteError(QStringLiteral("denied"),
                                                    QStringLiteral("Alteração de coleta sem o campo FilialCte"));
                    if (!r.before.toString().trimmed().isEmpty())
                        throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8(MensagemUsadaPorCte));
                }
            }};
}

QString criaHistorico(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &usuario,
                      const QString &historico)
{
    const Params k = chave(filialLancamento, controle);
    if (db::lockRow(c, QStringLiteral("Coleta"), k) == 0)
        throw db::DbError(QStringLiteral("not-found"), QStringLiteral("Coleta %1/%2 não encontrada").arg(filialLancamento, controle));
    const QString sequencia = db::nextInGroup(c, QStringLiteral("ColetaHistorico"), QStringLiteral("Sequencia"), 3, k);
    c.exec(sql(consulta::InsereHistorico),
           {p("FilialLancamento", filialLancamento), p("Controle", controle), p("Sequencia", sequencia),
            p("Usuario", usuario.trimmed().left(15)), p("Historico", historico.left(255))});
    return sequencia;
}

void baixaColetaPeloCte(db::Connection &c, const QString &filialLancamento, const QString &controle, const QDate &data,
                        const QString &login)
{
    const qint64 n = c.exec(sql(consulta::BaixaColeta),
                            {p("DataDaColeta", QDateTime(data, QTime(0, 0))), p("FilialLancamento", filialLancamento),
                             p("Controle", controle)});
    if (n != 1)
        throw db::DbError(QStringLiteral("not-found"), QStringLiteral("Coleta %1/%2 não encontrada").arg(filialLancamento, controle));
    criaHistorico(c, filialLancamento, controle, QLatin1String(historico::UsuarioDoSistema), historico::baixaAutomatica(login));
}

void vinculaColetaAoCte(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &filialCte,
                        const QString &controleCte)
{
    const qint64 n = c.exec(sql(consulta::VinculaAoCte),
                            {p("FilialCte", filialCte), p("ControleCte", controleCte), p("FilialLancamento", filialLancamento),
                             p("Controle", controle)});
    if (n != 1)
        throw db::DbError(QStringLiteral("not-found"), QStringLiteral("Coleta %1/%2 não encontrada").arg(filialLancamento, controle));
}

int liberaColetasDoCte(db::Connection &c, const QString &filialCte, const QString &controleCte)
{
    return int(c.exec(sql(consulta::LiberaDoCte), {p("FilialCte", filialCte), p("ControleCte", controleCte)}));
}

cv::data::DataPacket coletasPendentesImpressas(db::Connection &c, const QString &cnpjRemetente)
{
    return c.query(sql(consulta::ColetasPendentesImpressasDoRemetente), {p("CnpjRemetente", cnpjRemetente.trimmed())});
}

namespace {

void ins(db::Connection &c, const char *tabela, const QStringList &chaves, const QStringList &colunas, const QVariantList &valores)
{
    db::insertIfMissing(c, QString::fromLatin1(tabela), chaves, colunas, valores);
}

// A demo order through the same counters the provider uses, so new orders follow it.
void ordemDemo(db::Connection &c, const QString &filial, const char *situacao, const char *impressao, const QDate &dia,
               const char *nota, bool comCte)
{
    const QString remetente = QStringLiteral("77.889.900/0001-66");
    if (c.scalar(QStringLiteral("Select Count(*) From Coleta where FilialLancamento=:F and NotaFiscal=:N"),
                 {p("F", filial), p("N", QLatin1String(nota))}).toInt() > 0)
        return;
    const QString controle = QStringLiteral("%1").arg(db::nextNumber(c, QStringLiteral("Coleta.Controle.") + filial), 12, 10, QLatin1Char('0'));
    const QString numero = QStringLiteral("%1").arg(db::nextNumber(c, QStringLiteral("Coleta.Coleta.") + filial), 8, 10, QLatin1Char('0'));
    const bool efetuada = QLatin1String(situacao) == QLatin1String("COLETA EFETUADA");
    c.exec(QStringLiteral(
               "Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, SerieDaColeta, ColetaAutomatica, Pedido, "
               "PedidoDataHora, DataParaColeta, RetirarDas, Almoco, RetirarAte, CadastroDestinatario, CnpjRemetente, CnpjDestinatario, "
               "FilialDestino, Usuario, Pessoa, CifFob, NotaFiscal, Natureza, Especie, Volumes, Peso, PesoCubado, "
               "TipoDeEnderecoRemetente, EnderecoRemetente, NumeroRemetente, BairroRemetente, CidadeRemetente, UfRemetente, "
               "CepRemetente, TelefoneRemetente, CobrarTarifaDeColeta, TarifaDeColeta, SituacaoDaColeta, DataDaColeta, "
               "SituacaoImpressao, FilialCte, ControleCte) Values (:F, :C, '01', :F, :N, 'UNI', 'NAO', :Dia, :DiaHora, :Dia, '08:00', "
               "'12:00 AS 13:00', '18:00', 'DESTINATÁRIO INFORMADO', :Rem, '61.234.567/0001-17', '01', 'MASTER', 'MARIA SOUZA', "
               "'CIF', :Nota, 'CONF NF', 'VOLUMES', 2, 35, 0.12, 'AVENIDA', 'ANDRADE NEVES', '45', 'CENTRO', 'CAMPINAS', 'SP', "
               "'13013-160', '(19)3232-4545', 'NAO', 0, :Situacao, :Data, :Impressao, :FCte, :CCte)"),
           {p("F", filial), p("C", controle), p("N", numero), p("Dia", QDateTime(dia, QTime(0, 0))),
            p("DiaHora", QDateTime(dia, QTime(9, 30))), p("Rem", remetente), p("Nota", QLatin1String(nota)),
            p("Situacao", QLatin1String(situacao)), p("Data", efetuada ? QVariant(QDateTime(dia, QTime(0, 0))) : QVariant()),
            p("Impressao", QLatin1String(impressao)), p("FCte", comCte ? QVariant(filial) : QVariant()),
            p("CCte", comCte ? QVariant(QStringLiteral("000000000001")) : QVariant())});
    c.exec(QStringLiteral("Insert Into ColetaCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, "
                          "Quantidade, MetragemCubica) Values (:F, :C, '001', '????????', 0.4, 0.5, 0.3, 2, :M)"),
           {p("F", filial), p("C", controle), p("M", metragemCubica(0.5, 0.4, 0.3, 2))});
    c.exec(QStringLiteral("Insert Into ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) "
                          "Values (:F, :C, '001', 'PORTARIA 2 - PROCURAR ALMOXARIFADO')"),
           {p("F", filial), p("C", controle)});
    if (QLatin1String(impressao) == QLatin1String("IMPRESSAO EFETUADA"))
        criaHistorico(c, filial, controle, QStringLiteral("MASTER"), QLatin1String(historico::Impressa));
    if (efetuada)
        criaHistorico(c, filial, controle, QLatin1String(historico::UsuarioDoSistema), historico::baixaAutomatica(QStringLiteral("MASTER")));
    if (QLatin1String(situacao) == QLatin1String("CANCELADA"))
        criaHistorico(c, filial, controle, QStringLiteral("MASTER"), QLatin1String(historico::CancelamentoIndividual));
}

void semeiaDemo(db::Connection &c)
{
    for (const char *filial : {"01", "02"})
        ins(c, "FormularioSerieFilial", {QStringLiteral("Filial"), QStringLiteral("TipoDeFormulario")},
            {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("TipoDeFormulario"), QStringLiteral("CodigoDoFormulario")},
            {QLatin1String(filial), QStringLiteral("UNI"), QStringLiteral("COLETA"), QStringLiteral("0001")});
    ins(c, "ClienteColeta", {QStringLiteral("Cnpj")},
        {QStringLiteral("Cnpj"), QStringLiteral("TipoDeEndereco"), QStringLiteral("Endereco"), QStringLiteral("Numero"),
         QStringLiteral("Bairro"), QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Cep"), QStringLiteral("ColetaComplemento")},
        {QStringLiteral("77.889.900/0001-66"), QStringLiteral("AVENIDA"), QStringLiteral("ANDRADE NEVES"), QStringLiteral("45"),
         QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("13013-160"),
         QStringLiteral("PORTARIA 2")});
    const QStringList contato{QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato"), QStringLiteral("Nome")};
    const QStringList chaveContato{QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato")};
    ins(c, "CLIENTECONTATO", chaveContato, contato,
        {QStringLiteral("77.889.900/0001-66"), QStringLiteral("TELEFONE DE COLETA"), QStringLiteral("(19)3232-4545"),
         QStringLiteral("MARIA SOUZA")});
    ins(c, "CLIENTECONTATO", chaveContato, contato,
        {QStringLiteral("77.889.900/0001-66"), QStringLiteral("E-MAIL COLETA"), QStringLiteral("expedicao@cemporcentoalgodao.com.br"),
         QStringLiteral("MARIA SOUZA")});
    const QDate hoje = QDate::currentDate();
    ordemDemo(c, QStringLiteral("01"), "AGUARDANDO COLETAR", "AGUARDANDO IMPRESSAO", hoje, "00001001", false);
    ordemDemo(c, QStringLiteral("01"), "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", hoje.addDays(-1), "00001002", false);
    ordemDemo(c, QStringLiteral("01"), "COLETA EFETUADA", "IMPRESSAO EFETUADA", hoje.addDays(-3), "00001003", true);
    ordemDemo(c, QStringLiteral("01"), "CANCELADA", "IMPRESSAO EFETUADA", hoje.addDays(-5), "00001004", false);
}

} // namespace

void semeiaColeta(db::Connection &c)
{
    db::Transaction tx(c);
    registers::server::SemeiaMenuOperacional(c, {
        {"0940", "0000", "Coletas", "094", ""},
        {"0941", "0940", "Cadastro de Coletas", "094.001", "Form_ColetaCadastro"},
        {"0942", "0940", "Baixar Ordem de Coleta", "094.002", "Form_ColetaBaixar"},
        {"0943", "0940", "Cancelar Ordem de Coleta", "094.003", "Form_ColetaCancelar"},
        {"0944", "0940", "Estorno de Baixa e Cancelamento de Coleta", "094.004", "Form_ColetaEstornar"},
        {"0945", "0940", "Gerar Coletas Automáticas", "094.005", "Form_ColetaAutomatica"},
        {"0946", "0940", "Impressão de Ordem de Coleta", "094.006", "Form_ColetaAguardandoImpressao"},
        {"0947", "0940", "Consulta de Ordem de Coleta", "094.007", "Form_ColetaConsulta"},
    });
    if (db::isDemoDatabase(c))
        semeiaDemo(c);
    tx.commit();
}

} // namespace cv::pickups::server

namespace {

using namespace cv;
using namespace cv::pickups::server;

// (FilialLancamento, Controle, login, text): one history line; it names the session's login,
// not the one the workstation passes.
QVariant criarHistoricoDeColeta(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    criaHistorico(ctx.db(), args.text(0).trimmed(), args.text(1).trimmed(), ctx.session().user().login, args.text(3));
    return {};
}

QVariant dataEHoraDoServidor(appserver::CallContext &ctx, appserver::CallArgs &) { return ctx.clock().now(); }

void registraServidorColeta(appserver::Server &server, appserver::DbService *database)
{
    const QString coleta = QLatin1String(remote::identity::Coleta.progId);
    using appserver::MethodRight;
    server.methods().add(coleta, QStringLiteral("CriarHistoricoDeColeta"), MethodRight::menu(telasQueEscrevemHistorico()),
                         criarHistoricoDeColeta);
    registraMovimentosDeColeta(server);
    server.methods().add(coleta, QStringLiteral("DataEHoraDoServidor"), MethodRight::anyUser(), dataEHoraDoServidor);
    if (!database)
        return;
    database->providers(coleta).add(providerDeColeta());
    database->addTableRule(regraDaColetaUsadaPorCte());
    database->addTableRule(regraDaColetaSoPeloProvider());
    auto c = database->database().acquire();
    semeiaColeta(*c);
}

} // namespace

CV_SERVER_MODULE(pickups, registraServidorColeta)
