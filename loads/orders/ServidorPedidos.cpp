// The typed orders on the cadastre server: DataSetProvider_LogisticaPedido, the one way clients
// write LogisticaPedido. The order screen's menu row, and on the demo database two orders typed
// at branch 01 with a sector of São Paulo.
//
// Rules of the provider:
// - a new order gets the branch's next control whatever the workstation sent ("NOVO PEDIDO!"
//   never stays) and the session's branch as FilialLancamento;
// - only orders of the session's branch are changed or deleted (the search shows every branch's);
// - the customer, the sender and the recipient are registered clients (the sender is required:
//   the loads name an order by it), each order refused on its own;
// - the load columns are the load methods': never sent, and an order on a load is not deleted.

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/SementeDaDemo.h"
#include "loads/orders/Consultas.h"
#include "loads/orders/ServidorGerarConhecimento.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::loads::orders::server {

namespace {

using data::Param;
using data::Params;
using data::UpdateKind;

QString u8(const char *t) { return QString::fromUtf8(t); }
QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }
QString valor(const Params &p, const char *nome) { return txt(data::paramValue(p, QLatin1StringView(nome))); }

constexpr auto Tabela = "LogisticaPedido";

void recusaColunasDaCarga(const data::Delta &delta, const db::ProviderWriter &w)
{
    for (const char *coluna : {"CargaFilial", "Carga"})
        for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(Tabela), QLatin1String(coluna))) {
            const bool muda = r.kind == UpdateKind::Insert ? !txt(r.after).isEmpty()
                                                            : r.kind == UpdateKind::Modify && txt(r.before) != txt(r.after);
            if (r.carried && muda)
                recusa(u8("A carga do pedido é gravada somente pela montagem de carga"));
        }
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(Tabela), QStringLiteral("FilialLancamento"))) {
        if (r.kind != UpdateKind::Modify && r.kind != UpdateKind::Delete)
            continue;
        if (!r.carried || txt(r.before) != w.branch.trimmed() || (r.kind == UpdateKind::Modify && txt(r.after) != txt(r.before)))
            recusa(u8("Este pedido não pertence a esta Filial!"));
    }
}

// `values` as sent for a new order or as it will be stored after a change; as stored for a delete.
QString confereOPedido(db::Connection &c, const QString &, UpdateKind kind, const Params &values)
{
    if (kind == UpdateKind::Delete) {
        if (!valor(values, "Carga").isEmpty())
            return u8("O pedido %1 está na carga %2 e não pode ser apagado!").arg(valor(values, "Pedido"), valor(values, "Carga"));
        return {};
    }
    if (kind != UpdateKind::Insert)
        return {};   // a change is checked again with its new values as an insert
    if (valor(values, "Remetente").isEmpty())
        return u8("É necessário informar o Remetente do pedido!");
    for (const auto &[coluna, rotulo] : {std::pair{"Cliente", "Cliente"}, std::pair{"Remetente", "Remetente"},
                                         std::pair{"Destinatario", "Destinatário"}}) {
        const QString cnpj = valor(values, coluna);
        if (!cnpj.isEmpty() && c.scalar(QLatin1String(consulta::ClienteCadastrado), {Param{QStringLiteral("Cnpj"), cnpj}}).isNull())
            return u8("%1 %2 não está cadastrado!").arg(u8(rotulo), cnpj);
    }
    return {};
}

db::ProviderDef provedorDosPedidos()
{
    db::ProviderDef def;
    def.name = QLatin1String(consulta::ProviderLogisticaPedido);
    def.sql = QLatin1String(consulta::PedidoNenhum);
    def.statements = {QLatin1String(consulta::PedidosPorNumero), QLatin1String(consulta::PedidosPorRemetente),
                      QLatin1String(consulta::PedidosPorDestinatario), QLatin1String(consulta::PedidosPorEmissao),
                      QLatin1String(consulta::PedidosPorSetor)};
    db::NumberedField controle{QStringLiteral("Controle"), QLatin1String(Tabela), QStringLiteral("FilialLancamento")};
    controle.always = true;
    def.numbered = {controle};
    def.stamped = {db::StampedField{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch}};
    def.checkWrite = recusaColunasDaCarga;
    def.writeMenu = {QLatin1String(consulta::TelaDigitarRomaneioPedido)};
    def.servedRowsOnly = true;
    return def;
}

db::TableRule regraDosPedidos()
{
    db::TableRule regra;
    regra.tables = {QLatin1String(Tabela)};
    regra.writers = {QLatin1String(consulta::ProviderLogisticaPedido)};
    regra.checkStored = confereOPedido;
    return regra;
}

struct PedidoDaDemo {
    const char *pedido, *destinatario, *codigoDoSetor, *setorDoCliente;
    double valor, peso, frete;
    int entregas;
};

void semeiaPedidosDaDemo(db::Connection &c, const QDate &hoje)
{
    const QString remetente = QStringLiteral("61.234.567/0001-17");
    for (const PedidoDaDemo &p : {PedidoDaDemo{"8801", "73.444.555/0001-04", "000101", "LJ01", 1840.5, 42.3, 61.2, 1},
                                  PedidoDaDemo{"8802", "73.444.555/0002-87", "000102", "LJ02", 960.0, 18.75, 38.9, 2}}) {
        if (!c.scalar(QStringLiteral("Select 1 from LogisticaPedido where Pedido=:P and Remetente=:R"),
                      {Param{QStringLiteral("P"), QLatin1String(p.pedido)}, Param{QStringLiteral("R"), remetente}})
                 .isNull())
            continue;
        // the branch's counter, as the provider numbers the orders typed afterwards
        const qint64 numero = db::nextFreeNumber(c, QStringLiteral("%1.01").arg(QLatin1String(Tabela)),
                                                 {QLatin1String(Tabela), QStringLiteral("Controle"), 12,
                                                  {Param{QStringLiteral("FilialLancamento"), QStringLiteral("01")}}});
        const Params chave{Param{QStringLiteral("F"), QStringLiteral("01")},
                           Param{QStringLiteral("C"), QStringLiteral("%1").arg(numero, 12, 10, QLatin1Char('0'))}};
        const QVariant setor = c.scalar(QStringLiteral("Select Min(ChaveDoSetor) from SETOR where CodigoDoSetor=:S and TipoDeSetor='BAI'"),
                                        {Param{QStringLiteral("S"), QLatin1String(p.codigoDoSetor)}});
        c.exec(QStringLiteral("Insert into LogisticaPedido (FilialLancamento, Controle, Pedido, SerieDoPedido, Emissao, Cliente, "
                              "Remetente, Destinatario, Situacao, ChaveDoSetor, SetorDoCliente, ValorDaNota, Peso, ValorDoFrete, "
                              "TotalDeEntregas) values (:F, :C, :P, 'UNICA', :E, :R, :R, :D, :Sit, :Setor, :SC, :V, :Peso, :Frete, :N)"),
               chave + Params{Param{QStringLiteral("P"), QLatin1String(p.pedido)},
                              Param{QStringLiteral("E"), QDateTime(hoje, QTime(0, 0)), data::FieldType::DateTime},
                              Param{QStringLiteral("R"), remetente}, Param{QStringLiteral("D"), QLatin1String(p.destinatario)},
                              Param{QStringLiteral("Sit"), QLatin1String(consulta::PedidoDigitado)},
                              Param{QStringLiteral("Setor"), setor.isNull() ? QVariant() : QVariant(txt(setor))},
                              Param{QStringLiteral("SC"), QLatin1String(p.setorDoCliente)},
                              Param{QStringLiteral("V"), p.valor, data::FieldType::Float},
                              Param{QStringLiteral("Peso"), p.peso, data::FieldType::Float},
                              Param{QStringLiteral("Frete"), p.frete, data::FieldType::Float},
                              Param{QStringLiteral("N"), p.entregas, data::FieldType::Integer}});
    }
}

void registraPedidos(appserver::Server &server, appserver::DbService *database)
{
    entrada::registraGerarConhecimento(server);
    if (!database)
        return;
    database->providers(QLatin1String(remote::identity::OperacionalCadastro.progId)).add(provedorDosPedidos());
    database->addTableRule(regraDosPedidos());
    auto c = database->database().acquire();
    {
        db::Transaction tx(*c);
        registers::server::SemeiaMenuOperacional(*c, {
            {"2702", "2150", "Digitação de Romaneio/Pedido", "215.004", "Form_DigitarRomaneioPedido"},
            {"2703", "2150", "Lançamento de Conhecimentos", "215.005", "Form_GerarConhecimento"},
        });
        tx.commit();
    }
    if (!db::isDemoDatabase(*c))
        return;
    db::Transaction tx(*c);
    semeiaPedidosDaDemo(*c, QDate::currentDate());
    entrada::semeiaNotasDeEntradaDaDemo(*c, QDate::currentDate());
    tx.commit();
}

} // namespace

} // namespace cv::loads::orders::server

CV_SERVER_MODULE(zz_loads_pedidos, cv::loads::orders::server::registraPedidos)
