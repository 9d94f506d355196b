// The promotional logistics' suppliers and stores on the promotional identity: the register's
// provider with its contacts, the responsible persons (read only) and the contact history, the
// Fornecedor check, the demo's supplier and store and their menu rows.

#include "warehouse/server/ComumDoServidor.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "registers/server/MenuDoModulo.h"
#include "warehouse/ConsultasDosCadastros.h"
#include "warehouse/RegrasDoPromocional.h"

#include <QDateTime>

namespace cv::warehouse::server {

using namespace detail;
using data::RemoteError;
using data::UpdateKind;

namespace {

// Both the provider and the Fornecedor method are registered under this identity; the other
// auxiliary registers live on the logistics one.
const QString kPromocional = QString::fromLatin1(remote::identity::Promocional.progId);
QString lp(const char *t) { return QString::fromLatin1(t); }

// The responsible persons come along to be seen, never to be written from here.
void regraDoPromocional(const data::Delta &delta, const db::ProviderWriter &)
{
    // Both columns are examined, and an insert, edit or delete of a responsible person refuses the
    // delta. Rows that come back unmodified are let through, so the screen may return them with
    // the rest.
    for (const char *coluna : {"Responsavel", "Nivel"})
        for (const db::WrittenRow &r : db::writtenRows(delta, lp("CLIENTERESPONSAVEL"), lp(coluna)))
            if (r.kind != UpdateKind::Unmodified)
                throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("Os responsáveis não são alterados por este cadastro"));
}

// A history entry is the session user's, at the server's clock, whatever the workstation sent.
QString seguimentoDoPromocional(db::Connection &, const QString &tabela, UpdateKind kind, data::Params &v, const db::ProviderWriter &w)
{
    // Only inserts are stamped, so a later edit does not move an entry to another user or time.
    // The table's name is compared without regard to case, as deltas may spell it differently.
    if (kind == UpdateKind::Insert && tabela.compare(lp("ClientePromocionalAndamento"), Qt::CaseInsensitive) == 0) {
        defineValor(v, "Usuario", w.login);
        defineValor(v, "Data", w.now, data::FieldType::DateTime);
    }
    return {};
}

void registraProvedorPromocional(appserver::DbService &db)
{
    db::ProviderRegistry &r = db.providers(kPromocional);
    db::ProviderDef def{lp(sql::ProviderClienteCadastroProm), q(sql::PromocionalVazio), false, false, {}, {}};
    def.statements = {q(sql::PromocionalFornecedores), q(sql::PromocionalLojas), q(sql::PromocionalPorFantasia), q(sql::PromocionalPorRazaoSocial),
                      q(sql::PromocionalPorCnpj), q(sql::PromocionalTodosFornecedores), q(sql::PromocionalPorFornecedor)};
    db::DetailDef andamento = detalhe("SQLDataSet_ClienteAndamento", sql::AndamentosDoPromocional, {{"Cnpj", "Cnpj"}});
    // The history hangs from the contact entry, not from the client, and needs both keys:
    // Sequencia repeats from one Cnpj to another. This detail must be attached before `andamento`
    // is appended below, because the append takes a copy.
    andamento.details << detalhe("SQLDataSet_ClienteAndamentoHst", sql::HistoricoDoAndamento, {{"Cnpj", "Cnpj"}, {"Sequencia", "Sequencia"}});
    def.details << detalhe("SQLDataSet_ClienteContatoProm", sql::ContatosDoPromocional, {{"Cnpj", "Cnpj"}})
                << detalhe("SQLDataSet_ClienteResp", sql::ResponsaveisDoPromocional, {{"Cnpj", "Cnpj"}}) << andamento;
    db::NumberedField sequencia{lp("Sequencia"), lp("ClientePromocionalAndamento")};
    // Counts Sequencia within its master, so each client has its own series and only the pair Cnpj
    // and Sequencia identifies an entry.
    sequencia.perMaster = true;
    def.numbered << sequencia;
    def.checkWrite = regraDoPromocional;
    def.writeMenu = {lp(sql::TelaFornecedorLoja)};
    r.add(def);
    // This rule is bound to the table on the service, apart from the provider definition, whose
    // own check deals only with the responsible persons.
    db.addTableRule({{lp("ClientePromocionalAndamento")}, {}, {}, {}, seguimentoDoPromocional});
}

// Fornecedor(Cnpj[, var Motivo]) -> Boolean: the saved row must be a supplier (code above 0)
// whose code no other promotional party holds and whose branch number is its CNPJ's.
bool confereFornecedor(db::Connection &c, const QString &cnpj, QString &motivo)
{
    // Reads the stored row, so the register has to be saved before the check; values still being
    // edited on the screen are not seen.
    const data::DataPacket r = c.query(q(sql::FornecedorDoPromocional), {texto("Cnpj", cnpj.trimmed())});
    if (r.rows.isEmpty()) {
        motivo = QString::fromUtf8("Fornecedor não cadastrado");
        return false;
    }
    const qint64 codigo = r.rows.first().value(0).toLongLong();
    // A null code reads as 0 and is refused with the rest. This has to come before the search for
    // duplicates: stores carry code 0, like the demo's, and would otherwise be reported as holding
    // each other's code.
    if (codigo <= 0) {
        motivo = QString::fromUtf8("O código do fornecedor deve ser maior que zero");
        return false;
    }
    // The party's own CNPJ goes along with the code so that its own row does not count as the
    // other holder.
    const data::DataPacket outro = c.query(q(sql::OutroComOCodigo), {data::Param{lp("Fornecedor"), codigo, data::FieldType::Integer},
                                                                    texto("Cnpj", cnpj.trimmed())});
    if (!outro.rows.isEmpty()) {
        motivo = QString::fromUtf8("O código de fornecedor %1 já pertence a %2").arg(codigo).arg(outro.rows.first().value(0).toString().trimmed());
        return false;
    }
    // When no branch can be drawn from the CNPJ the comparison is skipped and the supplier passes.
    // For the demo's supplier, 28.401.739/0002-05, the branch is 2, which agrees with the stored
    // FornecedorFilial.
    const std::optional<int> filial = FilialDoFornecedor(cnpj.trimmed(), codigo);
    if (filial && *filial != r.rows.first().value(1).toInt()) {
        motivo = QString::fromUtf8("A filial do fornecedor deve ser %1, a do CNPJ").arg(*filial);
        return false;
    }
    return true;
}

void semeiaPromocionalDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // Both rows below share this list and give their 19 values by position, so a column added here
    // needs a value at the same place in each.
    const QStringList colunas{lp("Cnpj"), lp("Filial"), lp("Cadastro"), lp("Fantasia"), lp("RazaoSocial"), lp("TipoDeEndereco"), lp("Endereco"),
                              lp("Numero"), lp("Bairro"), lp("Cidade"), lp("Uf"), lp("Cep"), lp("Fornecedor"), lp("FornecedorFilial"),
                              lp("RecebePedido"), lp("CifFob"), lp("LojaTulvo"), lp("SaidaDeVeiculo"), lp("PrazoDeEntrega")};
    const QDateTime cadastro(QDate(2026, 1, 20), QTime(8, 0));
    // The supplier: code 8401 and branch 2 satisfy every test in confereFornecedor.
    semeia(c, "ClientePromocional", {lp("Cnpj")}, colunas,
           {QStringLiteral("28.401.739/0002-05"), QStringLiteral("01"), cadastro, QStringLiteral("BRINDES LUZ"), QStringLiteral("BRINDES LUZ INDUSTRIA LTDA"),
            QStringLiteral("RUA"), QStringLiteral("DA MOOCA"), QStringLiteral("800"), QStringLiteral("MOOCA"), QStringLiteral("SAO PAULO"),
            QStringLiteral("SP"), QStringLiteral("03104000"), 8401, 2, QStringLiteral("SIM"), QStringLiteral("CIF"), QString(), QString(), 0});
    // The store: code 0 marks it as no supplier, so the Fornecedor method answers false for it.
    semeia(c, "ClientePromocional", {lp("Cnpj")}, colunas,
           {QStringLiteral("46.820.317/0001-75"), QStringLiteral("01"), cadastro, QStringLiteral("MERCADO BOM PRECO"), QStringLiteral("MERCADO BOM PRECO LTDA"),
            QStringLiteral("AVENIDA"), QStringLiteral("CELSO GARCIA"), QStringLiteral("2100"), QStringLiteral("TATUAPE"), QStringLiteral("SAO PAULO"),
            QStringLiteral("SP"), QStringLiteral("03064000"), 0, 0, QStringLiteral("NAO"), QString(), QStringLiteral("7891234560012"),
            QStringLiteral("S-T-Q--"), 2});
    semeia(c, "ClientePromocionalContato", {lp("Cnpj"), lp("TipoDeContato"), lp("Contato")},
           {lp("Cnpj"), lp("TipoDeContato"), lp("Nome"), lp("Contato")},
           {QStringLiteral("28.401.739/0002-05"), QStringLiteral("TELEFONE COMERCIAL"), QStringLiteral("RENATA"), QStringLiteral("(11)2601-7788")});
    // The codes go on from the 3060 to 3063 of the auxiliary registers under the same parent,
    // 2200; a new item needs a code neither list uses.
    registers::server::SemeiaMenuDoModulo(c, "Logistica", {
        {"3066", "2200", "Fornecedores e Lojas (Promocional)", "001.022.066", sql::TelaFornecedorLoja},
        {"3067", "2200", "Fornecedores da Logística Promocional", "001.022.067", sql::TelaFornecedorLoja},
        {"3068", "2200", "Lojas da Logística Promocional", "001.022.068", sql::TelaFornecedorLoja},
    });
    // the two views are the same screen, so the same right opens them
    registers::server::ConcedeAoPerfilDaDemo(c, "01", "Logistica", "ARMAZEM", {"3066", "3067", "3068"});
    tx.commit();
}

void registraClientePromocional(appserver::Server &server, appserver::DbService *database)
{
    // The provider and the demo rows need a database, while the method below is registered with or
    // without one.
    if (database) {
        registraProvedorPromocional(*database);
        auto c = database->database().acquire();
        semeiaPromocionalDaDemo(*c);
    }
    server.methods().add(kPromocional, QStringLiteral("Fornecedor"), appserver::MethodRight::menu({lp(sql::TelaFornecedorLoja)}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) {
                             QString motivo;
                             const bool ok = confereFornecedor(ctx.db(), a.text(0), motivo);
                             // Motivo is optional and is filled only when the caller passed it by
                             // reference. On success it is set to an empty text, so a reason left
                             // from an earlier call does not linger. Here a refusal is an ordinary
                             // False, not a remote error as in the dock booking.
                             if (a.byRef(1))
                                 a.set(1, motivo);
                             return QVariant(ok);
                         });
}

} // namespace

} // namespace cv::warehouse::server

#include "appserver/Modules.h"
// Stays outside the namespaces, hence the full name; the function is local to this source file and
// cannot be registered from another.
CV_SERVER_MODULE(warehouse_promocional, cv::warehouse::server::registraClientePromocional)
