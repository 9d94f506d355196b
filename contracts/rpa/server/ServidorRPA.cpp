// The RPA receipts on the server.

#include "contracts/rpa/server/ServidorRPA.h"

#include "appserver/Clock.h"
#include "appserver/ContaPagarDoSistema.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "contracts/rpa/Consultas.h"
#include "contracts/rpa/ConsultasDaImpressao.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/NumberFormat.h"
#include "registers/server/MenuDoModulo.h"
#include "shell/PainelDePesquisa.h"

#include <algorithm>
#include <map>
#include <set>

namespace cv::contracts::rpa::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
using text::roundMoney;

QString sqlR(const char *t) { return QString::fromUtf8(t); }
Param pr(const char *nome, const QVariant &v, FieldType t = FieldType::String) { return Param{QLatin1String(nome), v, t}; }
// Amounts are rounded as they are bound, so sums made in double reach the tables as money. The
// bases and rates of a receipt go through pr instead and are stored unrounded.
Param dinheiroR(const char *nome, double v) { return pr(nome, roundMoney(v), FieldType::Float); }

inline constexpr auto kCancelado = "CANCELADO";

// The cut-off takes the whole chosen day.
QDateTime fimDoDia(QDate d) { return QDateTime(d, QTime(23, 59, 59, 999)); }

// One parameter set for both the header and the movement query, so that they cover the same branch
// and the same cut-off.
Params selecao(const QString &filial, QDate corte)
{
    return {pr("Filial", filial), pr("DataFinal", fimDoDia(corte), FieldType::DateTime)};
}

// True for a row that stands for a delivery list alone, with no movement entry behind it.
// gerarRecibos uses it to tell which mode the screen selected in.
bool daRelacao(const MovimentoRPA &m) { return m.lancamento.isEmpty() && !m.relacaoDeEntrega.isEmpty(); }

// A row's identity and value, to compare what was sent with what the server selects.
QString assinatura(const MovimentoRPA &m)
{
    // Amounts are compared in whole cents, so 150.30 becomes 15030 and small differences between
    // doubles do not count as a change. The holder is left out because both sides are already
    // filtered by doTitular.
    return QStringList{m.filial, m.serie, m.relacaoDeEntrega, m.filialLancamento, m.lancamento,
                       QString::number(qRound64(roundMoney(m.debito) * 100)), QString::number(qRound64(roundMoney(m.credito) * 100))}
        .join(QLatin1Char('|'));
}
// A multiset ignores the order of the rows but still counts repeats: two identical rows sent must
// be matched by two selected.
std::multiset<QString> assinaturas(const std::vector<MovimentoRPA> &ms)
{
    std::multiset<QString> out;
    for (const MovimentoRPA &m : ms)
        out.insert(assinatura(m));
    return out;
}

// Keeps one holder's rows in their original order. It works for headers, movements and entries
// alike, since it needs only a titular member. The first 20 characters are trimmed before
// comparing, so padded database text still matches the trimmed key.
template <typename T>
std::vector<T> doTitular(const std::vector<T> &linhas, const QString &titular)
{
    std::vector<T> out;
    for (const T &l : linhas)
        if (l.titular.left(20).trimmed() == titular)
            out.push_back(l);
    return out;
}

// What the server itself selects for one mode ("Somente baixadas" or not), read once a call.
struct Selecao {
    // Both vectors hold the whole branch up to the cut-off; gerarRecibos takes each holder's part
    // out of them with doTitular.
    std::vector<CabecalhoRPA> cabecalhos;
    std::vector<MovimentoRPA> movimentos;
};

// Pads to eight digits, so 42 gives "00000042". A longer number is not cut here.
QString numeroOito(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

// The same text serves for rows that vanished, amounts that changed and withholdings that came out
// different, since the operator's remedy is the same: select again.
QString recusaDoTitular(const CabecalhoRPA &c)
{
    return QStringLiteral("Recibo de %1 - %2 não gerado: os créditos mudaram desde a seleção. Selecione novamente.")
        .arg(titularDoCabecalho(c), c.nomeTitular);
}

// The receipt's header and its entries.
void gravaCabecalhoDoRecibo(db::Connection &c, const QString &filial, const QString &numero, const CabecalhoRPA &cab,
                            const std::vector<LancamentoRPA> &lancamentos, const QString &veiculo, QDate corte,
                            const QDateTime &agora)
{
    // The net is the entries' credits less their debits, not a figure from the header. One credit
    // of 1000.00 with debits of 110.00 and 25.00 gives 865.00.
    double liquido = 0;
    for (const LancamentoRPA &l : lancamentos)
        liquido += l.credito - l.debito;
    const Params recibo{pr("Filial", filial), pr("NumeroDoRecibo", numero)};
    // DataDeAquisicao receives the cut-off day at midnight, while Agora carries the moment of
    // generation. An empty vehicle is bound as a typed null, so the column gets NULL and not an
    // empty text.
    c.exec(sqlR(consulta::InsereRecibo),
           recibo
               + Params{pr("Titular", titularDoCabecalho(cab)), pr("Agora", agora, FieldType::DateTime),
                        pr("DataDeAquisicao", QDateTime(corte, QTime(0, 0)), FieldType::DateTime), dinheiroR("ValorBruto", cab.valorBruto),
                        dinheiroR("ValorLiquido", liquido), pr("BaseCalculoINSS", cab.baseCalculoINSS, FieldType::Float),
                        pr("AliquotaINSS", cab.aliquotaINSS, FieldType::Float), pr("BaseCalculoIRRF", cab.baseCalculoIRRF, FieldType::Float),
                        pr("AliquotaIRRF", cab.aliquotaIRRF, FieldType::Float),
                        pr("BaseCalculoSestSenat", cab.baseCalculoSestSenat, FieldType::Float),
                        pr("AliquotaSestSenat", cab.aliquotaSestSenat, FieldType::Float),
                        pr("Veiculo", veiculo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(veiculo))});
    for (const LancamentoRPA &l : lancamentos)
        c.exec(sqlR(consulta::InsereLancamento),
               recibo + Params{pr("Sequencia", l.sequencia), pr("CodigoDoLancamento", l.codigo), dinheiroR("Debito", l.debito),
                               dinheiroR("Credito", l.credito), pr("Historico", l.historico.left(120))});
}

// Stores a complete receipt for gerarRecibos: header and entries, then its movements with their
// items marked as taken, and last its delivery lists. It expects rows already checked and filtered
// to one holder, and does no checking itself.
void gravaRecibo(db::Connection &c, const QString &filial, const QString &numero, const CabecalhoRPA &cab,
                 const std::vector<LancamentoRPA> &lancamentos, const std::vector<MovimentoRPA> &movimentos, QDate corte,
                 const QDateTime &agora)
{
    QString veiculo;
    // The receipt shows a single vehicle: the first one found, in row order. A row with no entry
    // number is looked up through its delivery list, any other through its movement. When none has
    // a vehicle the text stays empty and is stored as NULL.
    for (const MovimentoRPA &m : movimentos) {
        veiculo = m.lancamento.isEmpty()
                      ? c.scalar(sqlR(consulta::VeiculoDaRelacao),
                                 {pr("Filial", m.filial), pr("Serie", m.serie), pr("RelacaoDeEntrega", m.relacaoDeEntrega)})
                            .toString()
                            .trimmed()
                      : c.scalar(sqlR(consulta::VeiculoDoMovimento),
                                 {pr("FilialLancamento", m.filialLancamento), pr("Lancamento", m.lancamento)})
                            .toString()
                            .trimmed();
        if (!veiculo.isEmpty())
            break;
    }
    gravaCabecalhoDoRecibo(c, filial, numero, cab, lancamentos, veiculo, corte, agora);
    const Params recibo{pr("Filial", filial), pr("NumeroDoRecibo", numero)};
    // one row per list, whether it came as a list or through its movement
    struct Lista { QDateTime emissao; double debito = 0, credito = 0; };
    // Rows of the same list are summed under branch, series and list number. Two rows of one list
    // with credits of 300.00 and 200.00 become a single row of 500.00. The emission date is that
    // of the last row read.
    std::map<std::tuple<QString, QString, QString>, Lista> listas;
    for (const MovimentoRPA &m : movimentos) {
        if (!m.relacaoDeEntrega.isEmpty()) {
            Lista &l = listas[{m.filial, m.serie, m.relacaoDeEntrega}];
            l.emissao = m.emissao;
            l.debito += m.debito;
            l.credito += m.credito;
        }
        // A row that is only a list has no movement or items to mark. Its amounts are already in
        // the map above, so this skip must stay below that block.
        if (m.lancamento.isEmpty())
            continue;
        const Params mov{pr("FilialLancamento", m.filialLancamento), pr("Lancamento", m.lancamento)};
        c.exec(sqlR(consulta::InsereMovimento), recibo + mov);
        c.exec(sqlR(consulta::MarcaItens),
               recibo + mov
                   + Params{pr("PelaRelacao", m.relacaoDeEntrega.isEmpty() ? QStringLiteral("NAO") : QStringLiteral("SIM")),
                            pr("DataFinal", fimDoDia(corte), FieldType::DateTime)});
        c.exec(sqlR(consulta::MarcaMovimentoCompleto), recibo + mov + Params{pr("Situacao", situacaoNoRecibo(filial, numero))});
    }
    // Written after the loop because a list's sums are complete only once the last movement has
    // been read.
    for (const auto &[chave, l] : listas)
        c.exec(sqlR(consulta::InsereRelacao),
               recibo
                   + Params{pr("FilialRE", std::get<0>(chave)), pr("SerieRE", std::get<1>(chave)), pr("RE", std::get<2>(chave)),
                            pr("Emissao", l.emissao, FieldType::DateTime), dinheiroR("Debito", l.debito), dinheiroR("Credito", l.credito)});
}

// The holders sent, in key order, each locked before anything is read, so two sessions
// generating for one holder queue and the second finds his credits taken.
std::map<QString, const CabecalhoRPA *> titularesTravados(db::Connection &c, const PedidoDeRecibos &pedido)
{
    // The map keeps the first header when a holder is sent twice, so he gets one receipt. Headers
    // without a holder are dropped silently, with neither a receipt nor a refusal. Its values
    // point into pedido.cabecalhos, so pedido must outlive the map.
    std::map<QString, const CabecalhoRPA *> titulares;
    for (const CabecalhoRPA &cab : pedido.cabecalhos)
        if (!titularNaoInformado(cab))
            titulares.emplace(titularDoCabecalho(cab), &cab);
    // Following the map's sorted order matters: two sessions paying the same holders then lock
    // them in the same sequence and do not wait on each other in a circle.
    for (const auto &[titular, cab] : titulares)
        db::lockRow(c, QStringLiteral("MotoristaProprietario"), {pr("CnpjCpf", titular)});
    return titulares;
}

// The withholdings computed again on the server, from its own tables.
GeraLancamentos calculoDoServidor(db::Connection &c, const PedidoDeRecibos &pedido, const QDateTime &agora)
{
    // The tables are read once a call and serve all its holders. The result is what gets stored;
    // the entries sent by the screen are only compared with it.
    const ParametrosInss inss = inssDoPacote(c.query(sqlR(consulta::TabelaINSS)));
    const ParametrosIrrf irrf = irrfDosPacotes(c.query(sqlR(consulta::TabelaIRRF)), c.query(sqlR(consulta::FaixasIRRF)));
    return GeraLancamentos(inss, irrf, pedido.corte, agora.date());
}

struct Recibo {
    bool existe = false;
    QString situacao, titular;
    double liquido = 0;
    bool noContasAPagar = false;
};

// Locks the receipt before reading it, so its state cannot change between the caller's check and
// the caller's writes. Both excluirRecibo and geraContaPagarDoRecibo depend on this. A number that
// does not exist comes back with existe false and the other members at their defaults.
Recibo leRecibo(db::Connection &c, const Params &chave)
{
    Recibo r;
    db::lockRow(c, QStringLiteral("RPA"), chave);
    const data::DataPacket p = c.query(sqlR(consulta::ReciboParaOServidor), chave);
    if (p.rows.isEmpty())
        return r;
    const data::Row &l = p.rows.first();
    r.existe = true;
    // Columns are read by position: situation, holder, net, number of payables. A change to the
    // select list of ReciboParaOServidor must be followed here.
    r.situacao = l.value(0).toString().trimmed();
    r.titular = l.value(1).toString().trimmed();
    r.liquido = roundMoney(l.value(2).toDouble());
    r.noContasAPagar = l.value(3).toInt() > 0;
    return r;
}

// The key is trimmed in one place, so padded text from a screen finds the same receipt as the
// plain number.
Params chaveDoRecibo(const QString &filial, const QString &numero)
{
    return {pr("Filial", filial.trimmed()), pr("NumeroDoRecibo", numero.trimmed())};
}

} // namespace

QStringList telasDoRecibo() { return {QLatin1String(TelaRecibo), QLatin1String(TelaReciboVRK)}; }
// Marking a receipt as printed accepts one screen more than generating, cancelling or sending it
// to the payables.
QStringList telasDeImpressaoDoRecibo() { return telasDoRecibo() << QLatin1String(TelaRPAImpressao); }

// A read-only tree for printing: the receipt at the top, and under it its entries, movements,
// lists and movement details. ImpMACC sits one level deeper, under ImpMA.
db::ProviderDef providerDeImpRPA()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderImpRPA);
    def.sql = sqlR(consulta::ImpRPA);
    def.readOnly = true;
    const QList<db::DetailDef::Link> recibo{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                            {QStringLiteral("NumeroDoRecibo"), QStringLiteral("NumeroDoRecibo")}};
    // Four fields tie the inner rows to both the movement and the receipt. With the movement's key
    // alone, a movement present in two receipts would show the rows of both under each.
    const QList<db::DetailDef::Link> movimento{{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                               {QStringLiteral("Lancamento"), QStringLiteral("Lancamento")},
                                               {QStringLiteral("FilialRecibo"), QStringLiteral("FilialRecibo")},
                                               {QStringLiteral("NumeroDoRecibo"), QStringLiteral("NumeroDoRecibo")}};
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_ImpRPAL"), sqlR(consulta::ImpRPAL), recibo, {}},
                   db::DetailDef{QStringLiteral("SQLDataSet_ImpRPAMA"), sqlR(consulta::ImpRPAMA), recibo, {}},
                   db::DetailDef{QStringLiteral("SQLDataSet_ImpRPARE"), sqlR(consulta::ImpRPARE), recibo, {}},
                   db::DetailDef{QStringLiteral("SQLDataSet_ImpMA"), sqlR(consulta::ImpMA), recibo,
                                 {db::DetailDef{QStringLiteral("SQLDataSet_ImpMACC"), sqlR(consulta::ImpMACC), movimento, {}}}}};
    // sums SQLite types by their first value, and not at all with no row
    def.servedShape = db::servedFields("SQLDataSet_ImpRPAMA", {}, {{"Debito", FieldType::Float}, {"Credito", FieldType::Float}});
    return def;
}

// Left without SQL on purpose: SelecionaRelacaoDeRPA sets the query and its parameters, so a
// client has to call that method before opening the data set.
db::ProviderDef providerDeRelacaoDeRPA()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderRelacaoDeRPA);
    def.readOnly = true;
    return def;
}

// Brings delivery lists that have a contract into the holder's open movement, creating one where
// there is none, and posts the contract's entries there as items. Returns how many items were
// posted, which is 0 when all the contracts were already in. The lists are linked even then.
int acertaMovimentoDasRelacoes(db::Connection &c, const QString &filial, const QString &placa, const QString &titular,
                               const QDateTime &corte)
{
    const Params base{pr("Filial", filial.trimmed()), pr("DataFinal", corte, cv::data::FieldType::DateTime),
                      pr("Placa", placa.trimmed()), pr("Titular", titular.trimmed())};
    const data::DataPacket listas = c.query(sqlR(consulta::RelacoesComContrato), base);
    int postados = 0;
    QString chaveAtual, lancamento;
    for (const data::Row &l : listas.rows) {
        const QString veiculo = l.value(4).toString().trimmed(), dono = l.value(5).toString().trimmed();
        // The movement is looked up again only when vehicle or owner changes. The first row always
        // enters, since its key holds at least the "|". Should rows of one pair come apart, the
        // lookup runs again and can find the movement created earlier.
        if (veiculo + QLatin1Char('|') + dono != chaveAtual) {
            chaveAtual = veiculo + QLatin1Char('|') + dono;
            // The lock comes before the search for an open movement. Otherwise two sessions could
            // both find none and each create one for the same holder.
            db::lockRow(c, QStringLiteral("MotoristaProprietario"), {pr("CnpjCpf", dono)});
            const Params doTitular{pr("Filial", filial.trimmed()), pr("Placa", veiculo), pr("Titular", dono)};
            lancamento = c.scalar(sqlR(consulta::MovimentoEmAberto), doTitular).toString().trimmed();
            if (lancamento.isEmpty()) {
                // Numbers run per branch and are padded to twelve digits, so 57 gives
                // "000000000057".
                lancamento = QStringLiteral("%1").arg(
                    db::nextFreeNumber(c, QStringLiteral("MovimentoDeAutonomo.") + filial.trimmed(),
                                       db::NumberedColumn{QStringLiteral("MovimentoDeAutonomo"), QStringLiteral("Lancamento"), 12,
                                                          {pr("FilialLancamento", filial.trimmed())}}),
                    12, 10, QLatin1Char('0'));
                c.exec(sqlR(consulta::NovoMovimentoDoTitular), doTitular + Params{pr("Lancamento", lancamento)});
            }
        }
        const Params movimento{pr("FilialLancamento", filial.trimmed()), pr("Lancamento", lancamento)};
        const Params daLista{pr("FilialRE", l.value(0)), pr("SerieRE", l.value(1)), pr("RE", l.value(2))};
        c.exec(sqlR(consulta::LigaRelacaoAoMovimento), movimento + daLista);
        // the latest list names the movement (the lists come in emission order)
        c.exec(sqlR(consulta::RelacaoDoMovimento), movimento + daLista);
        const Params contrato{pr("FilialCVF", l.value(6)), pr("ControleCVF", l.value(7))};
        // Keeps the contract from being credited twice, both when the selection is repeated and
        // when two lists in this run share a contract. It stands after the two links above, so the
        // list still joins the movement.
        if (c.scalar(sqlR(consulta::ContratoJaLancado), contrato).toInt() > 0)
            continue;
        const data::DataPacket entradas = c.query(sqlR(consulta::LancamentosDoContratoDaLista), contrato);
        // New items continue the movement's own sequence. After item 3 the next is "00004"; a
        // movement without items yields 0 and starts at "00001".
        int sequencia = c.scalar(sqlR(consulta::UltimaSequenciaDoMovimento), movimento).toInt();
        for (const data::Row &e : entradas.rows) {
            c.exec(sqlR(consulta::ItemDoContrato),
                   movimento + contrato
                       + Params{pr("Sequencia", QStringLiteral("%1").arg(++sequencia, 5, 10, QLatin1Char('0'))), pr("Codigo", e.value(0)),
                                pr("Data", l.value(3), cv::data::FieldType::DateTime),
                                dinheiroR("Debito", e.value(1).toDouble()), dinheiroR("Credito", e.value(2).toDouble()),
                                pr("Observacao", e.value(3).toString().left(150))});
            ++postados;
        }
    }
    return postados;
}

// Returns the refusal text, or an empty string when the payment may go ahead. The "RPA" row of the
// plan of accounts is looked up only for a branch that uses the plan, so other branches go
// straight to the date check.
QString recusaDoPagamentoDoRecibo(db::Connection &c, const QString &filial, QDate pagamento, QDate hoje)
{
    const Params daFilial{pr("Filial", filial.trimmed())};
    if (c.scalar(sqlR(consulta::FilialUsaPlanoDeContas), daFilial).toString().trimmed() == QLatin1String("SIM")
        && c.query(sqlR(consulta::ContaDoRPA), daFilial + Params{pr("TipoDeLancamento", QStringLiteral("RPA"))}).rows.isEmpty())
        return QString::fromUtf8(MsgSemPlanoDeContasRPA);
    // The day itself is accepted; only an earlier, missing or unreadable date is refused.
    if (!pagamento.isValid() || pagamento < hoje)
        return QString::fromUtf8(MsgPagamentoAntesDeHoje);
    return {};
}

// True only when a row was really updated. A receipt of another branch, or one that does not
// exist, gives false and no error.
bool marcaReciboImpresso(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero)
{
    if (filial.trimmed() != filialDaSessao.trimmed())
        return false;
    return c.exec(sqlR(consulta::MarcaImpresso), chaveDoRecibo(filial, numero)) > 0;
}

data::Params parametrosDaRelacaoDeRPA(const PedidoDaRelacaoDeRPA &p, const QString &login, const QString &nivel,
                                      const QString &filialDaSessao)
{
    // Blank becomes "%" before the right is checked. A restricted user who leaves the branch empty
    // is therefore denied, just as if he had named someone else's; he must send his own.
    const QString filial = p.filial.trimmed().isEmpty() ? QStringLiteral("%") : p.filial.trimmed();
    if (!shell::veTodasAsFiliais(login, nivel) && filial != filialDaSessao.trimmed())
        throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("O usuário atual não tem autorização para esta operação."));
    if (!p.inicio.isValid() || !p.fim.isValid())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Período não informado"));
    const QString titular = p.titular.trimmed().isEmpty() ? QStringLiteral("%") : p.titular.trimmed();
    // The period runs from the start of its first day to the end of its last, so equal dates cover
    // one whole day.
    return {pr("Filial", filial), pr("DataInicial", shell::inicioDoDia(p.inicio), FieldType::DateTime),
            pr("DataFinal", shell::fimDoDia(p.fim), FieldType::DateTime), pr("Titular", titular)};
}

// Branch "01" and receipt "00000042" give "CONSTA NO RECIBO: 01- 00000042". Both ways of
// generating a receipt write this text on the movements they take, so change it only here.
QString situacaoNoRecibo(const QString &filial, const QString &numero)
{
    return QStringLiteral("CONSTA NO RECIBO: %1- %2").arg(filial.trimmed().left(2), numero.trimmed().left(8));
}

// Generates one receipt per holder sent. The holders are locked first; then each one's rows are
// selected again and compared with those sent, his withholdings are recomputed and compared, and
// only then is a number drawn and the receipt stored. A holder who fails a comparison goes to
// recusas and the others carry on.
ResultadoDosRecibos gerarRecibos(db::Connection &c, const PedidoDeRecibos &pedido, const QDateTime &agora)
{
    ResultadoDosRecibos out;
    const QString filial = pedido.filial.trimmed();
    const std::map<QString, const CabecalhoRPA *> titulares = titularesTravados(c, pedido);
    const GeraLancamentos gera = calculoDoServidor(c, pedido, agora);
    std::map<bool, Selecao> selecoes;
    // Loads a mode's selection the first time a holder needs it, which is after the locks, and
    // reuses it for the rest. The two queries therefore run at most twice each, however many
    // holders were sent.
    const auto selecaoDe = [&](bool somenteBaixadas) -> const Selecao & {
        auto it = selecoes.find(somenteBaixadas);
        if (it == selecoes.end()) {
            Selecao s;
            s.cabecalhos = cabecalhosDoPacote(c.query(consulta::cabecalhosDoRecibo(somenteBaixadas), selecao(filial, pedido.corte)));
            s.movimentos = movimentosDoPacote(c.query(consulta::movimentosDoRecibo(somenteBaixadas), selecao(filial, pedido.corte)));
            it = selecoes.emplace(somenteBaixadas, std::move(s)).first;
        }
        return it->second;
    };

    for (const auto &[titular, enviado] : titulares) {
        const std::vector<MovimentoRPA> movimentosEnviados = doTitular(pedido.movimentos, titular);
        // with "Somente baixadas" the screen sends no list of its own
        const bool somenteBaixadas =
            std::none_of(movimentosEnviados.begin(), movimentosEnviados.end(), [](const MovimentoRPA &m) { return daRelacao(m); });
        const Selecao &s = selecaoDe(somenteBaixadas);
        const std::vector<CabecalhoRPA> meu = doTitular(s.cabecalhos, titular);
        const std::vector<MovimentoRPA> movimentos = doTitular(s.movimentos, titular);
        // Any difference refuses the holder, additions included. If 500.00 was sent and the server
        // now also finds a new 200.00, the operator has to select again rather than get a receipt
        // that leaves it out.
        if (meu.empty() || movimentos.empty() || assinaturas(movimentos) != assinaturas(movimentosEnviados)) {
            out.recusas << recusaDoTitular(*enviado);
            continue;
        }
        // The header comes from the server's own selection; the one sent only supplies the name
        // for a refusal.
        CabecalhoRPA cab = meu.front();
        // What the month already holds for this holder enters the withholding calculation. The
        // query gets the holder and the month's limits but no branch.
        const MesDoTitular mes = mesDoPacote(
            c.query(sqlR(consulta::MesDoTitular), {pr("Titular", titular),
                                                   pr("Inicio", QDateTime(gera.inicioDoMes(), QTime(0, 0)), FieldType::DateTime),
                                                   pr("Fim", QDateTime(gera.fimDoMes(), QTime(0, 0)), FieldType::DateTime)}));
        const std::vector<LancamentoRPA> lancamentos = gera.doTitular(cab, mes);
        if (!mesmosLancamentos(lancamentos, doTitular(pedido.lancamentos, titular))) {
            out.recusas << recusaDoTitular(*enviado);
            continue;
        }
        // Drawn only after both comparisons, so a refused holder does not use up a number.
        // gerarRecibosDoVeiculo draws from the same counter of the branch, which keeps the two
        // kinds of receipt from sharing a number.
        const QString numero = numeroOito(db::nextNumber(c, QStringLiteral("RPA.NumeroDoRecibo.") + filial));
        gravaRecibo(c, filial, numero, cab, lancamentos, movimentos, pedido.corte, agora);
        out.gerados.push_back({titular, numero});
    }
    return out;
}

// The form for one vehicle. It differs from gerarRecibos in taking gross and bases from the totals
// of the open movements on the plate, and in receiving the delivery lists as a packet. A change
// since the selection shows up when the recomputed entries differ from those sent.
ResultadoDosRecibos gerarRecibosDoVeiculo(db::Connection &c, const PedidoDeRecibos &pedido, const QString &placa,
                                          const data::DataPacket &relacoes, const QDateTime &agora)
{
    ResultadoDosRecibos out;
    const QString filial = pedido.filial.trimmed(), veiculo = placa.trimmed();
    const std::map<QString, const CabecalhoRPA *> titulares = titularesTravados(c, pedido);
    const GeraLancamentos gera = calculoDoServidor(c, pedido, agora);
    for (const auto &[titular, enviado] : titulares) {
        // The header and the totals are queried with the same parameters, so both speak of the
        // same holder, vehicle and cut-off.
        const Params sel{pr("Filial", filial), pr("DataFinal", fimDoDia(pedido.corte), FieldType::DateTime),
                         pr("Situacao", QStringLiteral("EM ABERTO")), pr("Titular", titular), pr("Veiculo", veiculo)};
        const std::vector<CabecalhoRPA> meu = doTitular(cabecalhosDoPacote(c.query(consulta::cabecalhosDoVeiculo(false), sel)), titular);
        const data::DataPacket totais = c.query(sqlR(consulta::TotaisDoMovimento), sel);
        if (meu.empty() || totais.rows.isEmpty()) {
            out.recusas << recusaDoTitular(*enviado);
            continue;
        }
        // the movement totals are the receipt's gross and bases, as the screen set them
        CabecalhoRPA cab = meu.front();
        const double saldo = roundMoney(totais.rows.first().value(2).toDouble());
        // With a balance of 1200.00 the gross and the three bases all become 1200.00. This has to
        // precede gera.doTitular, which computes the entries from this header.
        cab.valorBruto = cab.baseCalculoINSS = cab.baseCalculoIRRF = cab.baseCalculoSestSenat = saldo;
        const MesDoTitular mes = mesDoPacote(
            c.query(sqlR(consulta::MesDoTitular), {pr("Titular", titular),
                                                   pr("Inicio", QDateTime(gera.inicioDoMes(), QTime(0, 0)), FieldType::DateTime),
                                                   pr("Fim", QDateTime(gera.fimDoMes(), QTime(0, 0)), FieldType::DateTime)}));
        const std::vector<LancamentoRPA> lancamentos = gera.doTitular(cab, mes);
        // A zero or negative balance leaves nothing to pay, so it is refused with the same message
        // as a changed one.
        if (saldo <= 0 || !mesmosLancamentos(lancamentos, doTitular(pedido.lancamentos, titular))) {
            out.recusas << recusaDoTitular(*enviado);
            continue;
        }
        const QString numero = numeroOito(db::nextNumber(c, QStringLiteral("RPA.NumeroDoRecibo.") + filial));
        // The vehicle is the plate received, so the search through the movements done in
        // gravaRecibo is not needed here.
        gravaCabecalhoDoRecibo(c, filial, numero, cab, lancamentos, veiculo, pedido.corte, agora);
        const Params recibo{pr("Filial", filial), pr("NumeroDoRecibo", numero)};
        // every open movement of the holder on the plate gives its items up to the cut-off
        const data::DataPacket movimentos =
            c.query(sqlR(consulta::MovimentosDoVeiculo), {pr("Filial", filial), pr("Veiculo", veiculo), pr("Titular", titular)});
        for (const data::Row &m : movimentos.rows) {
            const Params mov{pr("FilialLancamento", m.value(0)), pr("Lancamento", m.value(1))};
            c.exec(sqlR(consulta::InsereMovimento), recibo + mov);
            // Sent as "NAO" for all of them, because here the items are taken by movement; the
            // lists are stored separately below.
            c.exec(sqlR(consulta::MarcaItens), recibo + mov
                                                   + Params{pr("PelaRelacao", QStringLiteral("NAO")),
                                                            pr("DataFinal", fimDoDia(pedido.corte), FieldType::DateTime)});
            c.exec(sqlR(consulta::MarcaMovimentoCompleto), recibo + mov + Params{pr("Situacao", situacaoNoRecibo(filial, numero))});
        }
        for (const data::Row &l : relacoes.rows)
            c.exec(sqlR(consulta::InsereRelacao),
                   recibo + Params{pr("FilialRE", l.value(0)), pr("SerieRE", l.value(1)), pr("RE", l.value(2)),
                                   pr("Emissao", l.value(3), FieldType::DateTime), dinheiroR("Debito", l.value(5).toDouble()),
                                   dinheiroR("Credito", l.value(4).toDouble())});
        out.gerados.push_back({titular, numero});
    }
    return out;
}

// Cancels a receipt and frees what it had taken so that it can be paid again. It returns false,
// changing nothing, for another branch, an unknown number, a receipt already cancelled or one that
// is in the payables.
bool excluirRecibo(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero)
{
    if (filial.trimmed() != filialDaSessao.trimmed())
        return false;
    const Params chave = chaveDoRecibo(filial, numero);
    const Recibo r = leRecibo(c, chave);
    if (!r.existe || r.situacao == QLatin1String(kCancelado) || r.noContasAPagar)
        return false;
    // the number and entries stay, so receipt numbers never repeat or vanish
    c.exec(sqlR(consulta::CancelaRecibo), chave);
    // The two deletes come last, so the reopening statements, which receive only the receipt's
    // key, still run with its list and movement rows in place.
    c.exec(sqlR(consulta::ReabreMovimentos), chave);
    c.exec(sqlR(consulta::ReabreItens), chave);
    c.exec(sqlR(consulta::ApagaRelacoesDoRecibo), chave);
    c.exec(sqlR(consulta::ApagaMovimentosDoRecibo), chave);
    return true;
}

// Creates the payable of a receipt in a single instalment for its net value. Since leRecibo locks
// the receipt, two simultaneous calls queue, and the check on noContasAPagar is made on its
// current state. A net of zero or less gives false, as do a cancelled receipt and another branch.
bool geraContaPagarDoRecibo(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &numero,
                            QDate vencimento, const QDateTime &agora)
{
    if (filial.trimmed() != filialDaSessao.trimmed())
        return false;
    const Params chave = chaveDoRecibo(filial, numero);
    const Recibo r = leRecibo(c, chave);
    if (!r.existe || r.situacao == QLatin1String(kCancelado) || r.noContasAPagar || r.liquido <= 0)
        return false;
    appserver::NovaContaPagar nova;
    nova.filialLancamento = filialDaSessao.trimmed();
    nova.filial = filial.trimmed();
    nova.tipoDeConta = QStringLiteral("RPA");
    // the contract screen's check finds the receipt's payable by this key
    nova.chave = filial.trimmed() + QLatin1Char(' ') + numero.trimmed();
    nova.fornecedor = r.titular;
    nova.valor = r.liquido;
    nova.parcelas = 1;
    // Without a valid date the payable falls due on the server's current day.
    nova.primeiroVencimento = vencimento.isValid() ? vencimento : agora.date();
    nova.dataDaCompra = agora;
    const QString controle = appserver::geraContaPagarDoSistema(c, nova, agora);
    const Params conta{pr("FilialLancamento", nova.filialLancamento), pr("Controle", controle)};
    // The control number exists only once the payable has been created, so the two statements that
    // tie it to the receipt have to follow it.
    c.exec(sqlR(consulta::LigaContaPagar), chave + conta);
    c.exec(sqlR(consulta::ReciboNoContasAPagar), chave + conta);
    return true;
}

} // namespace cv::contracts::rpa::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
namespace rs = cv::contracts::rpa::server;

// Accepts a date, a date-time or text. Text that does not convert as a date-time is tried again by
// its first ten characters as yyyy-MM-dd, which drops whatever follows the day. Null or unreadable
// input gives an invalid date, so callers must test isValid or have a fallback.
QDate comoData(const QVariant &v)
{
    if (v.isNull())
        return {};
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.date() : QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}

// GerarRPA(Filial, cabeçalhos, lançamentos, movimentos, var DataFinal[, Placa, relações]): the receipts go to the
// session's branch (another named branch is refused); the cut-off comes back as sent. Returns
// the refusals, one line per holder, empty when every receipt was stored.
QVariant gerarRPA(CallContext &ctx, CallArgs &a)
{
    // The branch comes from the session, and the argument is only checked against it. A blank
    // argument is accepted and means the session's branch.
    const QString filial = ctx.session().user().branch.trimmed();
    if (!a.text(0).trimmed().isEmpty() && a.text(0).trimmed() != filial)
        throw cv::data::RemoteError(QStringLiteral("denied"), QStringLiteral("Recibos só podem ser gerados na filial da sessão"));
    // Filled the same way for both forms of the call. Which generator runs is decided further down
    // by the number of arguments, not by whether the plate has text.
    rs::PedidoDeRecibos p;
    p.filial = filial;
    p.cabecalhos = cv::contracts::rpa::cabecalhosDoPacote(a.value(1).value<cv::data::DataPacket>());
    p.lancamentos = cv::contracts::rpa::lancamentosDoPacote(a.value(2).value<cv::data::DataPacket>());
    p.movimentos = cv::contracts::rpa::movimentosDoPacote(a.value(3).value<cv::data::DataPacket>());
    p.corte = comoData(a.value(4));
    // The cut-off limits every selection that follows, so a request without one is refused before
    // any holder is locked.
    if (!p.corte.isValid())
        throw cv::data::RemoteError(QStringLiteral("refused"), QStringLiteral("Data final não informada"));
    // the customer screen's form adds the plate and the lists of the movement
    const rs::ResultadoDosRecibos r =
        a.size() > 5 ? rs::gerarRecibosDoVeiculo(ctx.db(), p, a.text(5), a.value(6).value<cv::data::DataPacket>(), ctx.clock().now())
                     : rs::gerarRecibos(ctx.db(), p, ctx.clock().now());
    // Refusals do not raise an error, because other holders in the same call may have had their
    // receipts stored.
    return r.recusas.join(QLatin1Char('\r'));
}

// ExcluirRPA(var Filial, var NumeroDoRecibo[, ...]): the four-argument form of the customer
// screen sends the same two first.
QVariant excluirRPA(CallContext &ctx, CallArgs &a)
{
    // A refusal comes back as false without a reason; the screen has to tell the user why.
    return rs::excluirRecibo(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1));
}

// GeraContaPagarRPA(Filial, NumeroDoRecibo[, DataDoPagamento]): the customer screen's form with
// the date is refused, as its screen refuses it, for a date before the server's day or a branch
// of the plan of accounts without its "RPA" row.
QVariant geraContaPagarRPA(CallContext &ctx, CallArgs &a)
{
    // Only the form with a date goes through the payment checks. The short form skips them, and
    // its payable falls due on the server's day.
    if (a.size() > 2) {
        const QString recusa = rs::recusaDoPagamentoDoRecibo(ctx.db(), a.text(0), comoData(a.value(2)), ctx.clock().now().date());
        if (!recusa.isEmpty())
            throw cv::data::RemoteError(QStringLiteral("refused"), recusa);
    }
    return rs::geraContaPagarDoRecibo(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1), comoData(a.value(2)),
                                      ctx.clock().now());
}

// AtualizaSituacaoRPA / ImprimirRPA(Filial, NumeroDoRecibo): the one marking of a printed
// receipt (marcaReciboImpresso); the callers call it only once the receipt went to the printer.
QVariant atualizaSituacaoRPA(CallContext &ctx, CallArgs &a)
{
    return rs::marcaReciboImpresso(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1));
}

// AcertaREMovimentoAutonomo(Placa, Titular, Filial, DataFinal): the session's branch only.
QVariant acertaREMovimentoAutonomo(CallContext &ctx, CallArgs &a)
{
    const QString filial = ctx.session().user().branch.trimmed();
    if (!a.text(2).trimmed().isEmpty() && a.text(2).trimmed() != filial)
        throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("O usuário atual não tem autorização para esta operação."));
    // A value that converts to a date-time is used with its own hour. Only when that fails is the
    // day read from the text and taken up to its last millisecond.
    QDateTime corte = a.value(3).toDateTime();
    if (!corte.isValid())
        corte = QDateTime(comoData(a.value(3)), QTime(23, 59, 59, 999));
    return rs::acertaMovimentoDasRelacoes(ctx.db(), filial, a.text(0), a.text(1), corte);
}

// SelecionaRelacaoDeRPA(Filial, Titular, DataInicial, DataFinal): the report's rows for
// DataSetProvider_RelacaoDeRPA, held to the session's branch for a restricted user.
QVariant selecionaRelacaoDeRPA(CallContext &ctx, CallArgs &a)
{
    const auto &u = ctx.session().user();
    const rs::PedidoDaRelacaoDeRPA p{a.text(0), a.text(1), comoData(a.value(2)), comoData(a.value(3))};
    // The parameters are built before setQuery is entered, so a denied branch or a missing period
    // throws there and leaves the provider's previous query as it was.
    ctx.providers().setQuery(QLatin1String(rs::ProviderRelacaoDeRPA), QString::fromUtf8(cv::contracts::rpa::consulta::RelacaoDeRPA),
                             rs::parametrosDaRelacaoDeRPA(p, u.login, u.level, u.branch));
    return true;
}

// The demo branch prints its receipts on the dot-matrix form "0001"; its printed delivery list
// gives the receipt screen a holder to pay.
void semeiaFormularioDoRecibo(cv::db::Connection &c)
{
    if (!cv::db::isDemoDatabase(c))
        return;
    // Branch and form type identify the row, so seeding again at the next start does not add a
    // second one.
    cv::db::insertIfMissing(c, QStringLiteral("FormularioSerieFilial"), {QStringLiteral("Filial"), QStringLiteral("TipoDeFormulario")},
                            {QStringLiteral("Filial"), QStringLiteral("Serie"), QStringLiteral("TipoDeFormulario"),
                             QStringLiteral("CodigoDoFormulario")},
                            {QStringLiteral("01"), QStringLiteral("RPA"), QStringLiteral("RECIBO DE PAGAMENTO AUTONOMO"), QStringLiteral("0001")});
}

void registraServidorRPA(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("GerarRPA"), MethodRight::menu(rs::telasDoRecibo()), gerarRPA);
    server.methods().add(operacional, QStringLiteral("ExcluirRPA"), MethodRight::menu(rs::telasDoRecibo()), excluirRPA);
    server.methods().add(operacional, QStringLiteral("GeraContaPagarRPA"), MethodRight::menu(rs::telasDoRecibo()), geraContaPagarRPA);
    server.methods().add(operacional, QStringLiteral("AcertaREMovimentoAutonomo"), MethodRight::menu({QLatin1String(rs::TelaReciboVRK)}),
                         acertaREMovimentoAutonomo);
    // Two method names share one handler and one set of rights, so a change to the marking reaches
    // both kinds of caller.
    for (const char *nome : {"AtualizaSituacaoRPA", "ImprimirRPA"})
        server.methods().add(operacional, QLatin1String(nome), MethodRight::menu(rs::telasDeImpressaoDoRecibo()), atualizaSituacaoRPA);
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    server.methods().add(licenca, QStringLiteral("SelecionaRelacaoDeRPA"), MethodRight::menu({QLatin1String(rs::TelaRelatorioDeRPA)}),
                         selecionaRelacaoDeRPA);
    // Without a database the methods stay registered, but there are no providers to publish and no
    // tables to seed.
    if (!database)
        return;
    database->providers(operacional).add(rs::providerDeImpRPA());
    // Published on the same server as SelecionaRelacaoDeRPA, whose handler sets this provider's
    // query by name.
    database->providers(licenca).add(rs::providerDeRelacaoDeRPA());
    auto c = database->database().acquire();
    // Menu rows and the demo form are committed together; an exception on the way skips the
    // commit.
    cv::db::Transaction tx(*c);
    // The last column is the form's name, by which the menu rights registered above are checked.
    // Renaming a form here without its constant would cut its users off from the methods.
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"0480", "1320", "Recibo de Pagamento de Autônomos", "132.003", "Form_ReciboPagamentoAutonomos"},
        {"0481", "1320", "Impressão de Recibo de Pagamento de Autônomo", "132.004", "Form_RPAImpressao"},
        {"0482", "1320", "Relatório de RPA", "132.005", "Form_RelatorioDeRPA"},
        {"0483", "1320", "Recibo de Pagamento de Autônomos (por veículo)", "132.006", "Form_ReciboPagamentoAutonomosVRK"},
    });
    semeiaFormularioDoRecibo(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(contracts_rpa, registraServidorRPA)
