#include "finance/server/PlanoDeContas.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/server/ContasAPagar.h"

namespace cv::finance::server {

// a named namespace: the unity build joins this file with the payables', whose helpers share names
namespace plano {

namespace sql = cv::finance::contas;
using data::Param;
using data::Params;
using data::UpdateKind;

QString u8(const char *s) { return QString::fromUtf8(s); }
Param pp(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

QString textoDe(const Params &valores, const char *coluna) { return data::paramValue(valores, QLatin1String(coluna)).toString().trimmed(); }
void poe(Params &valores, const char *coluna, const QVariant &v) { data::setParamValue(valores, QLatin1String(coluna), v); }
bool ehTabela(const QString &tabela, const char *nome) { return tabela.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }
bool temLinha(db::Connection &c, const QString &sqlText, const Params &p) { return !c.query(sqlText, p).rows.isEmpty(); }

inline constexpr auto Raiz = "0000";

// A leaf of a tree: a row of `tabela` whose ContaReduzida is not empty.
bool ehUltimoNivel(db::Connection &c, const char *tabela, const QString &id)
{
    const data::DataPacket r = c.query(u8(sql::ContaNaArvore).arg(QLatin1String(tabela)), {pp("Id", id)});
    return !r.rows.isEmpty() && !r.rows.first().value(0).toString().trimmed().isEmpty();
}

// Both trees: a row hangs from a stored parent, its code is unique in its table, the root is
// neither changed nor deleted, and a node with children is not deleted. The parent's row is
// locked first, so two sessions adding the same code under it queue instead of both passing.
QString verificaArvore(db::Connection &c, const QString &tabela, UpdateKind tipo, const Params &valores)
{
    const QString id = textoDe(valores, "Id");
    if (tipo == UpdateKind::Delete || tipo == UpdateKind::Modify) {
        if (id == QLatin1String(Raiz))
            return u8("A raiz da árvore não pode ser alterada nem excluída");
        if (tipo == UpdateKind::Delete && temLinha(c, u8(sql::PlanoFilhos).replace(QLatin1String("PLANODECONTAS"), tabela), {pp("Parent", id)}))
            return u8("Conta não pode ser deletada porque existe conta dependente dela");
        return {};
    }
    const QString parent = textoDe(valores, "Parent");
    if (parent.isEmpty() || parent == id || db::lockRow(c, tabela, {pp("Id", parent)}) == 0)
        return u8("O Nível Anterior desta Conta não foi encontrado");
    if (temLinha(c, u8(sql::ContaRepetida).arg(tabela), {pp("Conta", textoDe(valores, "Conta")), pp("Id", id)}))
        return u8("Conta já Cadastrada");
    return {};
}

// A new row's Id is the next free number of the table's counter, four digits, never the root's.
QString idNovo(db::Connection &c, const QString &tabela, Params &valores)
{
    const qint64 n = db::nextFreeNumber(c, tabela + QStringLiteral(".Id"), db::NumberedColumn{tabela, QStringLiteral("Id"), 4});
    if (n > 9999)
        return u8("Não há mais códigos livres em %1").arg(tabela);
    poe(valores, "Id", QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
    return {};
}

// A supplier's account or cost centre: a last-level row, once per supplier.
QString verificaFornecedor(db::Connection &c, const QString &tabela, UpdateKind tipo, const Params &valores)
{
    if (tipo != UpdateKind::Insert)
        return {};
    const bool plano = ehTabela(tabela, "ClientePlanoDeContas");
    const QString id = textoDe(valores, plano ? "IdPlanoDeContas" : "IdCentroDeCusto");
    if (!ehUltimoNivel(c, plano ? "PlanoDeContas" : "CentroDeCusto", id))
        return plano ? u8("Conta inválida para uso: escolha uma conta do último nível") : u8("Centro de Custo inválido para uso: escolha um centro do último nível");
    const QString repetida = plano ? QStringLiteral("Select 1 from ClientePlanoDeContas where Cnpj=:Cnpj and IdPlanoDeContas=:Id")
                                   : QStringLiteral("Select 1 from ClienteCentroDeCusto where Cnpj=:Cnpj and IdCentroDeCusto=:Id");
    if (temLinha(c, repetida, {pp("Cnpj", textoDe(valores, "Cnpj")), pp("Id", id)}))
        return plano ? u8("Conta já cadastrada para este Fornecedor") : u8("Centro de Custo já cadastrado para este Fornecedor");
    return {};
}

// Sequencia: the next line of that supplier, the supplier's row locked first.
QString sequenciaNova(db::Connection &c, const QString &tabela, Params &valores)
{
    const QString cnpj = textoDe(valores, "Cnpj");
    if (cnpj.isEmpty() || db::lockRow(c, QStringLiteral("CLIENTE"), {pp("Cnpj", cnpj)}) == 0)
        return u8("Cliente não Encontrado!");
    poe(valores, "Sequencia", db::nextInGroup(c, tabela, QStringLiteral("Sequencia"), 3, {pp("Cnpj", cnpj)}));
    return {};
}

QString verificaTipoDeConta(db::Connection &c, UpdateKind tipo, const Params &valores)
{
    if (tipo == UpdateKind::Delete && temLinha(c, u8(sql::TipoEmUso), {pp("TipoDeConta", textoDe(valores, "TipoDeConta"))}))
        return u8("Tipo de Conta em uso em contas a pagar: não pode ser excluído");
    if (tipo == UpdateKind::Insert && textoDe(valores, "TipoDeConta").isEmpty())
        return u8("Descrição do Tipo de Conta não pode ser em branco");
    return {};
}

// A rule's account and cost centre, when set, are last-level rows ("0000" is none).
QString verificaRegra(db::Connection &c, UpdateKind tipo, const Params &valores)
{
    if (tipo == UpdateKind::Delete)
        return {};
    for (const auto &[coluna, tabela] : {std::pair{"IdPlanoDeConta", "PlanoDeContas"}, std::pair{"IdCentroDeCusto", "CentroDeCusto"}}) {
        const QString id = textoDe(valores, coluna);
        if (!id.isEmpty() && id != QLatin1String(Raiz) && !ehUltimoNivel(c, tabela, id))
            return u8("Conta inválida para uso ...\rVocê precisa esolher uma conta válida...\rOBS: A conta válida corresponde ao último nível da árvore.");
    }
    return {};
}

QString verifica(db::Connection &c, const QString &tabela, UpdateKind tipo, const Params &valores)
{
    if (ehTabela(tabela, "PlanoDeContas") || ehTabela(tabela, "CentroDeCusto"))
        return verificaArvore(c, tabela, tipo, valores);
    if (ehTabela(tabela, "ClientePlanoDeContas") || ehTabela(tabela, "ClienteCentroDeCusto"))
        return verificaFornecedor(c, tabela, tipo, valores);
    if (ehTabela(tabela, "ContaPagarTipoDeConta"))
        return verificaTipoDeConta(c, tipo, valores);
    if (ehTabela(tabela, "LancamentoAutomaticoContaECusto"))
        return verificaRegra(c, tipo, valores);
    return {};
}

// What the server fills in a new row, whatever the workstation sent.
QString completa(db::Connection &c, const QString &tabela, UpdateKind tipo, Params &valores, const db::ProviderWriter &)
{
    if (tipo != UpdateKind::Insert)
        return {};
    if (ehTabela(tabela, "PlanoDeContas") || ehTabela(tabela, "CentroDeCusto"))
        return idNovo(c, tabela, valores);
    if (ehTabela(tabela, "ClientePlanoDeContas") || ehTabela(tabela, "ClienteCentroDeCusto"))
        return sequenciaNova(c, tabela, valores);
    if (ehTabela(tabela, "ContaPagarTipoDeConta")) {
        if (textoDe(valores, "AutoNumeracaoDoc") != QLatin1String("SIM"))
            poe(valores, "AutoNumeracaoDoc", QStringLiteral("NAO"));
        return {};
    }
    if (ehTabela(tabela, "CentroDeCustoUnidade")) {
        const qint64 n = db::nextFreeNumber(c, QStringLiteral("CentroDeCustoUnidade"),
                                            db::NumberedColumn{QStringLiteral("CentroDeCustoUnidade"), QStringLiteral("CentroDeCustoUnidade"), 8});
        poe(valores, "CentroDeCustoUnidade", QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')));
    }
    return {};
}

// The codes and parents of stored rows, a rule's key and a stored row's key never move: the
// screens keep them read-only, and a moved key would orphan what refers to it.
void chavesFixas(const data::Delta &delta, const db::ProviderWriter &)
{
    struct Coluna { const char *tabela, *coluna; };
    static const Coluna fixas[] = {
        {"PlanoDeContas", "Id"}, {"PlanoDeContas", "Parent"}, {"PlanoDeContas", "Conta"},
        {"CentroDeCusto", "Id"}, {"CentroDeCusto", "Parent"}, {"CentroDeCusto", "Conta"},
        {"ClientePlanoDeContas", "Cnpj"}, {"ClientePlanoDeContas", "IdPlanoDeContas"},
        {"ClienteCentroDeCusto", "Cnpj"}, {"ClienteCentroDeCusto", "IdCentroDeCusto"},
        {"ContaPagarTipoDeConta", "TipoDeConta"}, {"CentroDeCustoUnidade", "CentroDeCustoUnidade"},
        {"LancamentoAutomaticoContaECusto", "Filial"}, {"LancamentoAutomaticoContaECusto", "TipoDeLancamento"},
    };
    // a joined query shows a tree's code beside its own rows (the rules' ContaPC): only a delta
    // that carries the tree's key writes the tree
    const auto levaAChave = [&delta](const char *tabela) {
        for (const data::FieldDef &f : delta.fields)
            if (f.originTable.compare(QLatin1String(tabela), Qt::CaseInsensitive) == 0 && f.originColumn.compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const Coluna &k : fixas) {
        if ((ehTabela(QLatin1String(k.tabela), "PlanoDeContas") || ehTabela(QLatin1String(k.tabela), "CentroDeCusto")) && !levaAChave(k.tabela))
            continue;
        for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(k.tabela), QLatin1String(k.coluna))) {
            if (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != r.after.toString().trimmed())
                throw data::RemoteError(QStringLiteral("denied"), u8("O código %1 de um registro gravado não pode ser alterado").arg(QLatin1String(k.coluna)));
            // the rules are created by the copy method (and outside the system), never by the screen
            if (QLatin1String(k.tabela) == QLatin1String("LancamentoAutomaticoContaECusto")
                && (r.kind == UpdateKind::Insert || r.kind == UpdateKind::Delete))
                throw data::RemoteError(QStringLiteral("denied"), u8("Os lançamentos automáticos não são incluídos nem excluídos por esta tela"));
        }
    }
}

db::ProviderDef provedor(const char *nome, const char *consulta, const char *tela, bool soLinhasServidas = true)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.sql = u8(consulta);
    def.allowCommandText = true;
    def.writeMenu = {QLatin1String(tela)};
    def.servedRowsOnly = soLinhasServidas;
    return def;
}

void registra(db::ProviderRegistry &providers)
{
    // the trees' registers find a parent by its code on their own provider, which would narrow
    // what the session was served to that one row; a row of a tree carries no right of its own
    providers.add(provedor(sql::ProviderPlanoDeContas, sql::PlanoSemRaiz, sql::TelaPlanoDeContas, false));
    providers.add(provedor(sql::ProviderCentroDeCusto, sql::CentroSemRaiz, sql::TelaCentroDeCusto, false));
    providers.add(provedor(sql::ProviderCliPanoConta, sql::ContasDoFornecedor, sql::TelaFornecedores));
    providers.add(provedor(sql::ProviderCliCentroCusto, sql::CentrosDoFornecedor, sql::TelaFornecedores));
    providers.add(provedor(sql::ProviderTipoDeConta, sql::TiposDeConta, sql::TelaTipoDeContas));
    providers.add(provedor(sql::ProviderCCUnidade, sql::Unidades, sql::TelaCCUnidade));
    providers.add(provedor(sql::ProviderLanctoAntomatico, sql::Lancamentos, sql::TelaLactoAutomac));
}

QList<db::TableRule> regras()
{
    QList<db::TableRule> regras;
    db::TableRule regra;
    regra.tables = {QStringLiteral("PlanoDeContas"), QStringLiteral("CentroDeCusto"), QStringLiteral("ClientePlanoDeContas"),
                    QStringLiteral("ClienteCentroDeCusto"), QStringLiteral("ContaPagarTipoDeConta"), QStringLiteral("CentroDeCustoUnidade"),
                    QStringLiteral("LancamentoAutomaticoContaECusto")};
    regra.check = chavesFixas;
    regra.checkStored = verifica;
    regra.follow = completa;
    regras.append(regra);
    // each table only through its own register's provider
    const std::pair<const char *, const char *> escritores[] = {
        {"PlanoDeContas", sql::ProviderPlanoDeContas}, {"CentroDeCusto", sql::ProviderCentroDeCusto},
        {"ClientePlanoDeContas", sql::ProviderCliPanoConta}, {"ClienteCentroDeCusto", sql::ProviderCliCentroCusto},
        {"ContaPagarTipoDeConta", sql::ProviderTipoDeConta}, {"CentroDeCustoUnidade", sql::ProviderCCUnidade},
        {"LancamentoAutomaticoContaECusto", sql::ProviderLanctoAntomatico}};
    for (const auto &[tabela, provider] : escritores) {
        db::TableRule r;
        r.tables = {QLatin1String(tabela)};
        r.check = [](const data::Delta &, const db::ProviderWriter &) {};
        r.writers = {QLatin1String(provider)};
        regras.append(r);
    }
    return regras;
}

// One transaction (the caller's): the delete and the inserts stand or fall together, so a
// failure half-way never leaves the target emptied or half-filled.
int replica(db::Connection &c, const QString &destino, bool substituir, const std::function<void(int)> &aposInserir)
{
    const QString filial = destino.trimmed();
    if (filial.isEmpty() || filial == QLatin1String("01") || filial.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0)
        throw ErroDoFinanceiro(u8("Escolha uma filial diferente de 01 e FR para replicar os lançamentos"));
    if (!temLinha(c, u8(sql::FilialExiste), {pp("Filial", filial)}))
        throw ErroDoFinanceiro(u8("Filial %1 não encontrada").arg(filial));
    const data::DataPacket regras = c.query(u8(sql::RegrasDaOrigem), {pp("Origem", QStringLiteral("01"))});
    if (substituir)
        c.exec(u8(sql::ApagaRegrasDoDestino), {pp("Filial", filial)});
    int inseridas = 0;
    for (const data::Row &r : regras.rows) {
        const QString tipo = r.value(0).toString().trimmed();
        if (!substituir && temLinha(c, u8(sql::RegraExiste), {pp("Filial", filial), pp("TipoDeLancamento", tipo)}))
            continue;
        c.exec(u8(sql::NovaRegra), {pp("Filial", filial), pp("TipoDeLancamento", tipo), pp("IdPlanoDeConta", r.value(1).toString().trimmed()),
                                    Param{QStringLiteral("NumeroDeParcelas"), r.value(2), data::FieldType::Integer},
                                    Param{QStringLiteral("PrazoPrimeiraParcela"), r.value(3), data::FieldType::Integer},
                                    Param{QStringLiteral("MaisDias"), r.value(4), data::FieldType::Integer},
                                    pp("ContarPrimeiraParcelaAPartirDe", r.value(5).toString().trimmed())});
        ++inseridas;
        if (aposInserir)
            aposInserir(inseridas);
    }
    return inseridas;
}

} // namespace plano

void registraPlanoDeContas(db::ProviderRegistry &providers) { plano::registra(providers); }
QList<db::TableRule> regrasDoPlanoDeContas() { return plano::regras(); }
int replicaLancamentos(db::Connection &c, const QString &destino, bool substituir, const std::function<void(int)> &aposInserir)
{
    return plano::replica(c, destino, substituir, aposInserir);
}

} // namespace cv::finance::server
