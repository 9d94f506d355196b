/*
 * Defines how campaigns are edited and listed on the sales server: one writable provider that
 * nests brands, stores and materials under the campaign, two read-only ones, and the rule for the
 * four campaign tables. The rule works in three parts: a guard that compares a delta with lists of
 * fixed columns, checaCampanha, which judges a row against what the database holds, and
 * segueCampanha, which fills in the server's values on insert. The released and invoiced flags tie
 * this to the campaign's later steps: geraNotasDaCampanha and its neighbours set them with their
 * own statements, and the checks here read them to close a campaign to editing.
 */
#include "sales/server/ProvedorDaCampanha.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "sales/campaigns/Consultas.h"
#include "sales/server/MateriaisDaCampanha.h"
#include "shell/Cifras.h"

namespace cv::sales::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

QString pc(const char *t) { return QString::fromUtf8(t); }
QString valorDe(const Params &p, const char *nome)
{
    // Null and blank both come out as an empty string, so callers test isEmpty() alone. The trim
    // also lets a key padded with spaces match the stored one.
    const QVariant v = data::paramValue(p, QLatin1StringView(nome));
    return v.isNull() ? QString() : v.toString().trimmed();
}
void daValor(Params &p, const char *nome, const QVariant &v) { data::setParamValue(p, QLatin1StringView(nome), v); }
bool ehTabela(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
// Rebuilds the key under the names Filial and CodigoDaCampanha, which the statements bind to.
// Callers append brand, store or product parameters to it for narrower lookups.
Params daCampanha(const Params &v) { return {Param{pc("Filial"), valorDe(v, "Filial")}, Param{pc("CodigoDaCampanha"), valorDe(v, "CodigoDaCampanha")}}; }

const QString kLiberada = QString::fromUtf8("Não é mais possível Alterar a Campanha, a mesma já foi Liberada!");

// The entry screen's checks, held here for every writer: the campaign's state first, then the
// store's printed invoice, then what a new material must be.
QString checaCampanha(db::Connection &c, const QString &tabela, UpdateKind kind, const Params &v)
{
    const bool campanha = ehTabela(tabela, "CampanhaVRK");
    // A new campaign has no stored state to judge. An empty string is this function's acceptance;
    // any other text is the reason for refusal.
    if (campanha && kind == UpdateKind::Insert)
        return {};
    const data::DataPacket e = c.query(QLatin1String(sql::EstadoDaCampanha), daCampanha(v));
    // A brand, store or material is refused unless its campaign can already be read on this
    // connection, so a new campaign's row has to be written before its dependent rows are checked.
    // A change or removal of a campaign row that is not there passes here.
    if (e.rows.isEmpty())
        return campanha ? QString() : pc("Campanha não encontrada!");
    // Column 1 is the invoiced flag and column 0 the released one. Invoiced is tested first, so a
    // campaign that is both gets the message about its invoices.
    if (e.rows.first().value(1).toString().trimmed() == QLatin1String("SIM"))
        return pc("Não é mais possível alterar esta Campanha, as Notas Fiscais já foram geradas!");
    if (e.rows.first().value(0).toString().trimmed() == QLatin1String("SIM")) {
        // Release closes all four tables to every kind of change; these branches only choose the
        // text. Removing a campaign or a material has its own message, while adding a store, for
        // example, falls through to kLiberada.
        if (campanha && kind == UpdateKind::Delete)
            return pc("Não é mais possível Remover esta Campanha, a mesma já foi Liberada!");
        if (ehTabela(tabela, "CampanhaProdutos") && kind == UpdateKind::Delete)
            return pc("Produto não pode ser retirado desta Campanha!\rA Campanha já foi Liberada para entrada de saldo de produtos...");
        return kLiberada;
    }
    const bool loja = ehTabela(tabela, "CampanhaDestino"), produto = ehTabela(tabela, "CampanhaProdutos");
    // Adding a store skips this test, but any change to a material is tested, insertion included,
    // since a printed invoice already lists that store's goods. The lookup is given branch,
    // campaign and CNPJ without the brand.
    if ((loja && kind != UpdateKind::Insert) || produto) {
        const data::DataPacket nf =
            c.query(QLatin1String(sql::NotaImpressaDaLoja), daCampanha(v) + Params{Param{pc("CnpjDestinatario"), valorDe(v, "CnpjDestinatario")}});
        if (!nf.rows.isEmpty()) {
            const QString numero = nf.rows.first().value(0).toString().trimmed();
            return (produto ? pc("Não é mais posível excluir este produto desta Loja, a mesma já foi gerado e impresso NF-e nº ")
                            : pc("Não é mais posível excluir Lojas desta Campanha, a mesma já foi gerado e impresso NF-e nº "))
                   + numero;
        }
    }
    if (produto && kind == UpdateKind::Insert) {
        const QString codigo = valorDe(v, "CodigoDoProduto");
        const data::DataPacket p =
            c.query(QLatin1String(sql::ProdutoDaCampanha), {Param{pc("Filial"), valorDe(v, "Filial")}, Param{pc("CodigoDoProduto"), codigo}});
        if (p.rows.isEmpty())
            return pc("Produto não Cadastrado!");
        if (!(p.rows.first().value(1).toDouble() > 0))
            return pc("Valor Unitário do produto não é válido! Produto ") + codigo + u'-' + p.rows.first().value(0).toString().trimmed();
        if (!(data::paramValue(v, QLatin1StringView("Quantidade")).toDouble() > 0))
            return pc("Você precisa digitar uma Quantidade Válida para este Campo!");
        // A repeat is judged within one store of one brand, so the same product may appear in
        // other stores of the campaign.
        const Params loja{Param{pc("CodigoDaBandeira"), valorDe(v, "CodigoDaBandeira")}, Param{pc("CnpjDestinatario"), valorDe(v, "CnpjDestinatario")},
                          Param{pc("CodigoDoProduto"), codigo}};
        if (c.scalar(QLatin1String(sql::ProdutoRepetidoNaLoja), daCampanha(v) + loja).toInt() > 0)
            return pc("Produto já esta Cadastrado nesta Campanha!");
    }
    return {};
}

// What the server fills on insert. A removal's dependent rows come in the same packet (the
// levels nest every row of the campaign), and the resolver removes them with it.
QString segueCampanha(db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    const Params campanha = daCampanha(v);
    if (ehTabela(tabela, "CampanhaVRK")) {
        if (kind == UpdateKind::Insert) {
            // These values overwrite whatever the packet brought, so a client cannot insert a
            // campaign already released or invoiced.
            daValor(v, "SituacaoDaCampanha", QLatin1String(sql::CampanhaAguardandoImpressao));
            // The flag has to be written as "NAO", not left null: geraNotasDaCampanha,
            // abreCampanha and agrupaCampanhas treat anything other than "NAO" as already
            // invoiced.
            daValor(v, "NFGerada", pc("NAO"));
            daValor(v, "CampanhaLiberada", pc("NAO"));
            daValor(v, "Carona", pc("NAO"));
            // A null typed as string: nobody has printed the protocols yet.
            // registraImpressaoDeProtocolo fills the column later.
            daValor(v, "UsuarioImp", QVariant(QMetaType(QMetaType::QString)));
            // The one flag the client may choose. It counts only at insertion, because the guard
            // in regraDaCampanha then keeps it fixed, and abreCampanha refuses a campaign where it
            // is "SIM".
            if (valorDe(v, "Avulso").isEmpty())
                daValor(v, "Avulso", pc("NAO"));
            // the campaign's password: the server's date and time scrambled with the system's key
            const QDateTime agora = w.now.isValid() ? w.now : QDateTime::currentDateTime();
            daValor(v, "Senha", shell::Embaralha(pc("E"), agora.toString(pc("dd/MM/yyyy hh:mm:ss")), shell::ChaveDoSistema()).left(10));
        }
        return {};
    }
    const Params bandeira = campanha + Params{Param{pc("CodigoDaBandeira"), valorDe(v, "CodigoDaBandeira")}};
    if (ehTabela(tabela, "CampanhaBandeira")) {
        if (kind == UpdateKind::Insert) {
            // bandeira.last() is the brand code alone; the register is searched without branch or
            // campaign.
            const data::DataPacket b = c.query(QLatin1String(sql::BandeiraEscolhida), {bandeira.last()});
            if (b.rows.isEmpty())
                return pc("Bandeira não Cadastrada!");
            daValor(v, "Descricao", b.rows.first().value(0));
            daValor(v, "Logo", b.rows.first().value(1));
        }
        return {};
    }
    if (ehTabela(tabela, "CampanhaDestino")) {
        if (kind == UpdateKind::Insert) {
            const data::DataPacket l = c.query(QLatin1String(sql::LojaDoCliente), {Param{pc("Cnpj"), valorDe(v, "CnpjDestinatario")}});
            if (l.rows.isEmpty())
                return pc("Loja não Cadastrada!");
            // The store's names and numbers are copied from the client register over anything the
            // packet sent. Of these four, NumeroDoRoteiro is the one the guard leaves out, so it
            // may still change in a stored row.
            daValor(v, "Fantasia", l.rows.first().value(0));
            daValor(v, "RazaoSocial", l.rows.first().value(1));
            daValor(v, "NumeroDaLoja", l.rows.first().value(2));
            daValor(v, "NumeroDoRoteiro", l.rows.first().value(3));
            // a new store is not delivered yet: its delivery columns are the delivery methods'
            for (const char *entrega : {"DataDeEntrega", "HoraDeEntrega", "Recebedor", "Cargo", "ComprovanteEntregue"})
                if (!data::paramValue(v, QLatin1StringView(entrega)).isNull())
                    daValor(v, entrega, QVariant());
            // typing order over the whole campaign, whatever the brand: the campaign row is held
            // so two workstations adding stores queue
            db::lockRow(c, pc("CampanhaVRK"), campanha);
            // The number must be read after the lock above; read before it, two workstations could
            // get the same next order. Group and width match the call in agrupaCampanhas, so
            // stores typed in and stores joined from another campaign share one series.
            daValor(v, "Ordem", db::nextInGroup(c, pc("CampanhaDestino"), pc("Ordem"), 5, campanha));
        }
    }
    // Materials arrive here untouched: their sequence comes from the provider's numbered fields,
    // and their other values were judged in checaCampanha.
    return {};
}

} // namespace

db::ProviderDef provedorCampanhaVRK()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCampanhaVRK);
    def.sql = QLatin1String(sql::CampanhaNenhuma);
    def.statements = {QLatin1String(sql::CampanhasDoPeriodo), QLatin1String(sql::CampanhasDoCliente), QLatin1String(sql::CampanhasPorDescricao),
                      QLatin1String(sql::CampanhaPorNumero), QLatin1String(sql::CampanhasAbertas),
                      QLatin1String(sql::CampanhaAgrupadaNenhuma), QLatin1String(sql::CampanhaAgrupadaPorNumero),
                      QLatin1String(sql::ProtocolosDoPeriodo), QLatin1String(sql::ProtocolosDoCliente), QLatin1String(sql::ProtocolosPorDescricao)};
    const QList<db::DetailDef::Link> daCampanha{{pc("Filial"), pc("Filial")}, {pc("CodigoDaCampanha"), pc("CodigoDaCampanha")}};
    // Each level's link is its parent's plus one column, so a material is tied to its store by
    // branch, campaign, brand and CNPJ. With a shorter link, a store listed under two brands would
    // show the materials of both.
    const QList<db::DetailDef::Link> daBandeira = daCampanha + QList<db::DetailDef::Link>{{pc("CodigoDaBandeira"), pc("CodigoDaBandeira")}};
    const QList<db::DetailDef::Link> daLoja = daBandeira + QList<db::DetailDef::Link>{{pc("CnpjDestinatario"), pc("CnpjDestinatario")}};
    // Built from the innermost level outwards, because each DetailDef takes its finished children
    // in its last member.
    db::DetailDef produtos{QLatin1String(sql::NivelDosProdutos), QLatin1String(sql::ProdutosDaLoja), daLoja, {}};
    db::DetailDef lojas{QLatin1String(sql::NivelDasLojas), QLatin1String(sql::LojasDaBandeira), daBandeira, {produtos}};
    def.details = {db::DetailDef{QLatin1String(sql::NivelDasBandeiras), QLatin1String(sql::BandeirasDaCampanha), daCampanha, {lojas}}};
    db::NumberedField numero{pc("CodigoDaCampanha"), pc("CampanhaVRK.CodigoDaCampanha"), pc("Filial")};
    numero.always = true;
    // A material's sequence counts within its store, the same group agrupaCampanhas passes to
    // nextInGroup when it adds a material to a receiving store.
    db::NumberedField sequencia{pc("Sequencia"), {}};
    sequencia.perMaster = true;
    sequencia.always = true;
    sequencia.inDetails = true;
    def.numbered = {numero, sequencia};
    // Branch, user and issue date come from the session and the server. All three are also in the
    // guard's list for CampanhaVRK, so a later edit cannot replace them.
    def.stamped = {db::StampedField{pc("Filial"), db::StampedField::From::Branch}, db::StampedField{pc("Usuario"), db::StampedField::From::Login},
                   db::StampedField{pc("DataDeEmissao"), db::StampedField::From::Today}};
    def.writeMenu = {QLatin1String(sql::TelaCampanhaVRK)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    return def;
}

db::TableRule regraDaCampanha()
{
    db::TableRule regra;
    regra.tables = {pc("CampanhaVRK"), pc("CampanhaBandeira"), pc("CampanhaDestino"), pc("CampanhaProdutos")};
    regra.writers = {QLatin1String(sql::ProviderCampanhaVRK)};
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &) {
        // The status flags are listed because they change through the campaign methods' own
        // statements, which test their conditions under the campaign's lock. A column left off
        // these lists stays editable while checaCampanha accepts the row.
        guardaColunas(delta, "CampanhaVRK",
                      {"Filial", "CodigoDaCampanha", "SituacaoDaCampanha", "CampanhaLiberada", "NFGerada", "Senha", "Usuario", "UsuarioImp",
                       "DataDeEmissao", "ValorDaCampanha", "Avulso"});
        guardaColunas(delta, "CampanhaBandeira", {"Filial", "CodigoDaCampanha", "CodigoDaBandeira", "Descricao"});
        guardaColunas(delta, "CampanhaDestino",
                      {"Filial", "CodigoDaCampanha", "CodigoDaBandeira", "CnpjDestinatario", "Ordem", "Fantasia", "RazaoSocial", "NumeroDaLoja",
                       "DataDeEntrega", "HoraDeEntrega", "Recebedor", "Cargo", "ComprovanteEntregue"});
        // Quantidade is left out on purpose of editing: it may change in a stored row while the
        // campaign is open. Swapping the product means removing the row and inserting another,
        // which runs the price, quantity and repeat checks again.
        guardaColunas(delta, "CampanhaProdutos", {"Filial", "CodigoDaCampanha", "CodigoDaBandeira", "CnpjDestinatario", "Sequencia", "CodigoDoProduto"});
    };
    regra.checkStored = checaCampanha;
    // segueCampanha takes the row's values by reference, so what it sets replaces the client's;
    // checaCampanha only reads them.
    regra.follow = segueCampanha;
    return regra;
}

db::ProviderDef provedorCampDestinoImp()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCampDestinoImp);
    def.sql = QLatin1String(sql::LojasImpNenhuma);
    // the three orders are three statements: the screen names one, nothing it sends is spliced
    def.statements = {QLatin1String(sql::LojasImpPorDigitacao), QLatin1String(sql::LojasImpPorNome), QLatin1String(sql::LojasImpPorNumero),
                      QLatin1String(sql::LojaDoProtocolo)};
    // Stores are the top level here, with no campaign or brand level above to narrow them, so the
    // link to the materials spells out all four key columns.
    const QList<db::DetailDef::Link> daLoja{{pc("Filial"), pc("Filial")},
                                            {pc("CodigoDaCampanha"), pc("CodigoDaCampanha")},
                                            {pc("CodigoDaBandeira"), pc("CodigoDaBandeira")},
                                            {pc("CnpjDestinatario"), pc("CnpjDestinatario")}};
    def.details = {db::DetailDef{QLatin1String(sql::NivelDosProdutosImp), QLatin1String(sql::ProdutosImpDaLoja), daLoja, {}}};
    def.readOnly = true;
    return def;
}

// Serves the campaign's balances, with the received quantities as alternative statements.
// QuantidadeSaida is declared Float so that a campaign with no rows to sum reaches the screen with
// the same field type as a full one.
db::ProviderDef provedorCampanhaProdutosRecebido()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCampanhaProdutosRecebido);
    def.sql = QLatin1String(sql::SaldosDaCampanha);
    def.statements = {QLatin1String(sql::RecebidosDaCampanha), QLatin1String(sql::RecebidosParaAbrir)};
    // a campaign without materials gives SQLite no type for the sum
    def.servedShape = db::servedFields(nullptr, {}, {{"QuantidadeSaida", FieldType::Float}});
    def.readOnly = true;
    return def;
}

} // namespace cv::sales::server
