#include "billoflading/server/AlteracoesEmLote.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billoflading/ConsultasEmLote.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/NumberFormat.h"
#include "registers/server/MenuDoModulo.h"

#include <QLoggingCategory>
#include <QSet>
#include <cmath>
#include <map>

Q_LOGGING_CATEGORY(lcEmLote, "cv.server.emlote", QtInfoMsg)

namespace cv::billoflading::server {

namespace {

using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;

QString sqlEmLote(const char *t) { return QString::fromUtf8(t); }
Param pEmLote(const char *nome, const QVariant &v, FieldType tipo = FieldType::String)
{
    return Param{QLatin1String(nome), v, tipo};
}
Params chaveEmLote(const QString &filial, const QString &controle)
{
    return {pEmLote("FilialLancamento", filial.trimmed()), pEmLote("Controle", controle.trimmed())};
}

struct PapelDoCnpj {
    const char *nome, *colunaDoConhecimento, *colunaDaNota;
};
// The fixed order of the roles; the consignee has no invoice column.
constexpr PapelDoCnpj PapeisDoCnpj[] = {
    {"remetente", "CnpjRemetente", "Cnpj"},
    {"destinatario", "CnpjDestinatario", "CnpjDestinatario"},
    {"consignatario", "CnpjConsignatario", nullptr},
};

// The columns a grouping bill adds up from the bills it replaces.
constexpr const char *ColunasSomadas[] = {
    "Volumes", "Peso", "ValorDaNota", "PesoCubado", "MetragemCubica", "Unidades", "TotalDePalete", "FretePeso",
    "FreteValor", "FretePercentual", "FretePesoExcedente", "FretePorNotaFiscal", "FreteCat", "FreteDespacho",
    "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta", "FreteEntrega", "FretePedagio", "FreteOutros",
    "FreteIcmsIss", "FreteBaseDeCalculo", "FreteIss", "FreteIcms", "FreteTotal", "FreteAdeme",
};
// Taken from the first bill of the group, as they were entered.
constexpr const char *ColunasCopiadas[] = {
    "Servico", "FilialOrigem", "FilialDestino", "SerieDoConhecimento", "MeioDeTransporte", "DataDeColeta",
    "PrevisaoDeEntrega", "CnpjRemetente", "CnpjDestinatario", "CnpjResponsavelPeloFrete", "CnpjConsignatario", "CifFob",
    "Natureza", "Especie", "LocalDeColeta", "LocalDeEntrega", "CalculadoDe", "CalculadoAte", "SituacaoDoCalculoDoFrete",
    "Cfop", "CepParaSetorizar", "Empresa", "TipoDeDocumento", "ClasseCfop", "FreteAliquotaIcms", "FreteAliquotaIss",
    "CodigoDoProduto", "Modal", "ChaveDoSetor", "OrigemParaPrazoDeEntrega",
};

bool inteiroNoBanco(const char *coluna)
{
    const QLatin1String c(coluna);
    return c == QLatin1String("Volumes") || c == QLatin1String("Unidades") || c == QLatin1String("TotalDePalete");
}

// Money columns of the grouping bill are sums of cents: kept at cents, not at the float's tail.
double somaEmCentavos(const char *coluna, double v)
{
    const QLatin1String c(coluna);
    if (!c.startsWith(QLatin1String("Frete")) && c != QLatin1String("ValorDaNota"))
        return v;
    return text::roundHalfUp(v, 2);
}

QDateTime inicioDoDia(QDate d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// Sums (or the value the caller gives) of the former bills, the first bill's copied columns,
// Controle from the branch's counter and its number until printed, "AGUARDANDO IMPRESSAO", the
// CT-e state "000" when it is a CT-e, the billing queue ("001"); each former bill linked in
// ConhecimentoGrupo, out of the billing queue, with its history line.
QString insereConhecimentoAgrupado(db::Connection &c, const ConhecimentoAgrupado &g, const AutorDaAlteracao &autor)
{
    const QString filial = g.filial.trimmed();
    const QString controle = invoices::server::proximoControleDoConhecimento(c, filial);
    const QList<CtrcParaAgrupar> &grupo = g.antigos;

    QStringList chaves;
    Params pChaves;
    for (int i = 0; i < grupo.size(); ++i) {
        chaves << QStringLiteral("(FilialLancamento=:F%1 and Controle=:K%1)").arg(i);
        pChaves << Param{QStringLiteral("F%1").arg(i), grupo[i].filial.trimmed()}
                << Param{QStringLiteral("K%1").arg(i), grupo[i].controle.trimmed()};
    }
    const QStringList &somadas = g.somadas;
    QStringList somas;
    for (const QString &col : somadas)
        somas << QStringLiteral("SUM(%1)").arg(col);
    const data::DataPacket total =
        c.query(QStringLiteral("select %1 from CONHECIMENTO where %2").arg(somas.join(u','), chaves.join(QLatin1String(" or "))),
                pChaves);

    QStringList colunas{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Conhecimento"),
                        QStringLiteral("DataDeCadastro"), QStringLiteral("DataDeEmissao"), QStringLiteral("Usuario"),
                        QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("CodigoDoErroCte")};
    QStringList valores{QStringLiteral(":NovaFilial"), QStringLiteral(":NovoControle"), QStringLiteral(":NovoControle"),
                        QStringLiteral(":Agora"), QStringLiteral(":Agora"), QStringLiteral(":Usuario"),
                        QStringLiteral("'AGUARDANDO IMPRESSAO'"), QStringLiteral(":Erro")};
    Params p{pEmLote("NovaFilial", filial), pEmLote("NovoControle", controle),
             pEmLote("Agora", autor.agora, FieldType::DateTime), pEmLote("Usuario", autor.login.trimmed().left(15)),
             pEmLote("Erro", g.cte ? QVariant(QStringLiteral("000")) : QVariant(QMetaType(QMetaType::QString)))};
    for (const char *col : ColunasCopiadas) {
        const QString nome = QLatin1String(col);
        colunas << nome;
        if (g.valores.contains(nome)) {
            valores << u':' + nome;
            p << Param{nome, g.valores.value(nome)};
        } else {
            valores << nome;
        }
    }
    for (int i = 0; i < int(somadas.size()); ++i) {
        const QByteArray col = somadas[i].toLatin1();
        colunas << somadas[i];
        valores << QStringLiteral(":S%1").arg(i);
        const QVariant v = total.rows.isEmpty() ? QVariant() : total.rows.first().value(i);
        if (inteiroNoBanco(col.constData()))
            p << Param{QStringLiteral("S%1").arg(i), v.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v.toInt()),
                       FieldType::Integer};
        else
            p << Param{QStringLiteral("S%1").arg(i), v.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(somaEmCentavos(col.constData(), v.toDouble())),
                       FieldType::Float};
    }
    for (auto it = g.valores.cbegin(); it != g.valores.cend(); ++it) {
        if (colunas.contains(it.key()))
            continue;
        colunas << it.key();
        valores << u':' + it.key();
        p << Param{it.key(), it.value(), it.value().metaType().id() == QMetaType::Double ? FieldType::Float : FieldType::String};
    }
    p << pEmLote("PrimeiraFilial", grupo.first().filial.trimmed()) << pEmLote("PrimeiroControle", grupo.first().controle.trimmed());
    c.exec(QStringLiteral("insert into CONHECIMENTO (%1) select %2 from CONHECIMENTO where FilialLancamento=:PrimeiraFilial "
                          "and Controle=:PrimeiroControle")
               .arg(colunas.join(u','), valores.join(u',')),
           p);

    int linha = 0;
    const auto observa = [&](const QVariant &texto) {
        c.exec(sqlEmLote(emlote::InsereObservacao),
               chaveEmLote(filial, controle) + Params{pEmLote("Linha", QStringLiteral("%1").arg(++linha, 3, 10, QLatin1Char('0'))),
                                                      pEmLote("Observacao", texto)});
    };
    for (const CtrcParaAgrupar &antigo : grupo) {
        if (g.antesDoAntigo)
            g.antesDoAntigo(antigo);
        c.exec(sqlEmLote(emlote::InsereGrupo),
               chaveEmLote(filial, controle) + Params{pEmLote("FilialLancamentoAntigo", antigo.filial.trimmed()),
                                                      pEmLote("ControleAntigo", antigo.controle.trimmed()),
                                                      pEmLote("CnpjDestinatario", antigo.destinatario.trimmed())});
        c.exec(sqlEmLote(emlote::CopiaNotas),
               chaveEmLote(filial, controle) + Params{pEmLote("FilialLancamentoAntigo", antigo.filial.trimmed()),
                                                      pEmLote("ControleAntigo", antigo.controle.trimmed())});
        if (g.copiaObservacoes) {
            const data::DataPacket obs = c.query(sqlEmLote(emlote::ObservacoesAntigas), chaveEmLote(antigo.filial, antigo.controle));
            for (const data::Row &o : obs.rows)
                observa(o.value(0));
        }
        // the grouping bill is the one billed and shipped now
        c.exec(QStringLiteral("delete from ConhecimentoAFaturar where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               chaveEmLote(antigo.filial, antigo.controle));
        invoices::server::RegistraHistoricoDoConhecimento(c, antigo.filial, antigo.controle, autor.filial, autor.login,
                                                          g.historicoDoAntigo + controle, autor.agora);
    }
    for (const QString &o : g.observacoes)
        observa(o);
    c.exec(QStringLiteral("insert into ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) values "
                          "(:FilialLancamento, :Controle, '001')"),
           chaveEmLote(filial, controle));
    invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, autor.filial, autor.login, g.historicoDoNovo,
                                                      autor.agora);
    return controle;
}

namespace {

// Creates the grouping bill of `grupo` (same payer, sender, recipient and, when asked, city).
void geraConhecimentoAgrupado(db::Connection &c, const QList<CtrcParaAgrupar> &grupo, const FiltroDoAgrupamento &f,
                              const AutorDaAlteracao &autor)
{
    ConhecimentoAgrupado g;
    g.filial = f.filial;
    g.antigos = grupo;
    g.cte = f.serie.trimmed() == QLatin1String("UNI");
    for (const char *col : ColunasSomadas)
        g.somadas << QLatin1String(col);
    g.copiaObservacoes = true;
    // a bill another session grouped meanwhile stops the whole grouping
    g.antesDoAntigo = [&c](const CtrcParaAgrupar &antigo) {
        if (c.exec(sqlEmLote(emlote::MarcaAgrupado), chaveEmLote(antigo.filial, antigo.controle)) != 1)
            throw data::RemoteError(QStringLiteral("refused"),
                                    QStringLiteral("Conhecimento %1 não está mais aguardando agrupar").arg(antigo.controle.trimmed()));
    };
    g.historicoDoAntigo = QStringLiteral("Conhecimento Agrupado no Controle ");
    g.historicoDoNovo = QStringLiteral("Conhecimento gerado pelo Agrupamento de %1 Conhecimento(s)").arg(grupo.size());
    insereConhecimentoAgrupado(c, g, autor);
}

} // namespace

// All roles in one transaction (sent one by one, a failure left some roles changed). For each
// checked role in the fixed order: the bills it reaches are read, then their invoices change
// (sender and recipient; found through the role column before the bill's own update changes
// it), then the bills, the payer following when it was the old client. Each bill changed gets
// one history line by the session's user. Answers the number of distinct bills changed.
int substituiCnpjConhecimentos(db::Connection &c, const SubstituicaoDeCnpj &s, const AutorDaAlteracao &autor)
{
    const QString anterior = s.cnpjAnterior.trimmed(), novo = s.cnpjNovo.trimmed();
    if (anterior.isEmpty() || novo.isEmpty() || anterior == novo)
        return 0;
    const bool marcados[] = {s.remetente, s.destinatario, s.consignatario};
    const Params p{pEmLote("filial", s.filial.trimmed().left(2)),
                   pEmLote("dataini", inicioDoDia(s.inicio), FieldType::DateTime),
                   pEmLote("datafim", inicioDoDia(s.fim), FieldType::DateTime), pEmLote("cnpjanterior", anterior),
                   pEmLote("cnpjnovo", novo)};
    db::Transaction tx(c);
    QSet<QString> alterados;
    QList<QPair<QString, QString>> ordem;
    for (int i = 0; i < 3; ++i) {
        if (!marcados[i])
            continue;
        const PapelDoCnpj &papel = PapeisDoCnpj[i];
        const QString condicao = sqlEmLote(emlote::CondicaoDaSubstituicao).arg(QLatin1String(papel.colunaDoConhecimento));
        const data::DataPacket chaves = c.query(sqlEmLote(emlote::ChavesDaSubstituicao).arg(condicao), p);
        for (const data::Row &r : chaves.rows) {
            const QString k = r.value(0).toString().trimmed() + u'|' + r.value(1).toString().trimmed();
            if (!alterados.contains(k)) {
                alterados.insert(k);
                ordem.append({r.value(0).toString(), r.value(1).toString()});
            }
        }
        if (papel.colunaDaNota)
            c.exec(sqlEmLote(emlote::SubstituiNasNotas).arg(QLatin1String(papel.colunaDaNota), condicao), p);
        c.exec(sqlEmLote(emlote::SubstituiNosConhecimentos).arg(QLatin1String(papel.colunaDoConhecimento), condicao), p);
        if (s.depoisDoPapel)
            s.depoisDoPapel(QLatin1String(papel.nome));
    }
    for (const auto &[filial, controle] : ordem)
        invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, autor.filial, autor.login,
                                                          QStringLiteral("Substituição do CNPJ %1 pelo CNPJ %2").arg(anterior, novo),
                                                          autor.agora);
    tx.commit();
    return int(ordem.size());
}

bool alteraServicoDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                 const QString &servico, const AutorDaAlteracao &autor)
{
    const QString s = servico.trimmed();
    db::Transaction tx(c);
    const QVariant existe = c.scalar(sqlEmLote(emlote::ServicoValido), {pEmLote("P0", s), pEmLote("P2", QStringLiteral("99"))});
    if (!existe.isValid() || existe.isNull())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("Tipo de Serviço não Cadastrado...O Serviço não será Alterado!"));
    const qint64 n = c.exec(sqlEmLote(emlote::AlteraServico),
                            chaveEmLote(filialLancamento, controle) + Params{pEmLote("Servico", s)});
    if (n > 0)
        invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login,
                                                          QString::fromUtf8("Serviço alterado para ") + s, autor.agora);
    tx.commit();
    return n > 0;
}

// The rules chosen for the grouping (the screen sends the filter, not the bills):
// - the branch's bills "AGUARDANDO AGRUPAR" of the series and service entered from the first day
//   to the end of the last, whose payer is a client: those the screen lists, also the ones that
//   arrived after its search;
// - one new bill per payer, sender and recipient, and per delivery city (the delivery address,
//   else the recipient's) when the payer's DesmembraFaturPorCidade is "SIM";
// - the new bill: Controle from the branch's counter (and as its number until it is printed),
//   "AGUARDANDO IMPRESSAO", "000" as CT-e state for the "UNI" series, entered now by the session's
//   user, the first bill's parties, route and service, the sums of volumes, weights, values and
//   freight components, every invoice and observation of the bills, and the billing queue
//   ("001") in their place;
// - the grouped bills: "CTRC AGRUPADO", out of the billing queue, linked in ConhecimentoGrupo.
int agrupaConhecimentos(db::Connection &c, const FiltroDoAgrupamento &f, const AutorDaAlteracao &autor)
{
    db::Transaction tx(c);
    const data::DataPacket lidos =
        c.query(sqlEmLote(emlote::ParaAgrupar),
                {pEmLote("Filial", f.filial.trimmed()), pEmLote("Inicio", inicioDoDia(f.inicio), FieldType::DateTime),
                 pEmLote("Fim", inicioDoDia(f.fim.addDays(1)), FieldType::DateTime), pEmLote("Serie", f.serie.trimmed()),
                 pEmLote("Servico", f.servico.trimmed().left(2))});
    std::map<QString, QList<CtrcParaAgrupar>> grupos;
    QStringList ordem;
    for (const data::Row &r : lidos.rows) {
        const bool porCidade = r.value(5).toString().trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
        QString chave = r.value(2).toString().trimmed() + u'|' + r.value(3).toString().trimmed() + u'|' +
                        r.value(4).toString().trimmed();
        if (porCidade)
            chave += u'|' + r.value(6).toString().trimmed().toUpper();
        if (!grupos.count(chave))
            ordem << chave;
        grupos[chave].append({r.value(0).toString(), r.value(1).toString(), r.value(4).toString()});
    }
    for (const QString &chave : ordem)
        geraConhecimentoAgrupado(c, grupos[chave], f, autor);
    tx.commit();
    return int(ordem.size());
}

bool acertaSerieDasNotas(db::Connection &c, const QString &filialLancamento, const QString &controle,
                         const AutorDaAlteracao &autor)
{
    db::Transaction tx(c);
    if (c.scalar(sqlEmLote(emlote::TemSerieUni), chaveEmLote(filialLancamento, controle)).toLongLong() == 0)
        return false;
    c.exec(sqlEmLote(emlote::AcertaSerie), {pEmLote("P0", QStringLiteral("NF")), pEmLote("P1", filialLancamento.trimmed()),
                                            pEmLote("P2", controle.trimmed())});
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, autor.filial, autor.login,
                                                      QString::fromUtf8("Série das Notas Fiscais acertada para NF"), autor.agora);
    tx.commit();
    return true;
}

// The rules chosen for the courtesy freight: every bill not cancelled, not invoiced (no
// receivable) and in the billing queue whose total freight is R$ 0.09 or less in cents (below
// 0.095, so a sum stored as 0.0900000001 counts) takes the block "FRETE CORTESIA" and a history
// line by the session's user; a bill already under that block is left alone, so a second run
// changes nothing; a bill with no freight stored is not a courtesy.
int bloqueiaFretesCortesia(db::Connection &c, const AutorDaAlteracao &autor)
{
    db::Transaction tx(c);
    const QString bloqueio = QLatin1String(BloqueioFreteCortesia);
    const data::DataPacket bills = c.query(sqlEmLote(emlote::FretesCortesia),
                                           {pEmLote("Limite", 0.095, FieldType::Float), pEmLote("Bloqueio", bloqueio)});
    for (const data::Row &r : bills.rows) {
        c.exec(sqlEmLote(emlote::BloqueiaCortesia), chaveEmLote(r.value(0).toString(), r.value(1).toString()) +
                                                        Params{pEmLote("Bloqueio", bloqueio)});
        invoices::server::RegistraHistoricoDoConhecimento(c, r.value(0).toString(), r.value(1).toString(), autor.filial,
                                                          autor.login,
                                                          QStringLiteral("Situação de Faturamento alterada para FRETE CORTESIA"),
                                                          autor.agora);
    }
    tx.commit();
    return int(bills.rows.size());
}

namespace {

// The code of a new catalogue row: the table's counter, first moved past every numeric code
// already stored, so rows typed in before the counter existed are skipped.
void avancaContadorDoCatalogo(db::Connection &c, const QString &tabela, const QString &coluna)
{
    const QString contador = tabela + QStringLiteral(".") + coluna;
    qint64 ultimo = c.scalar(QStringLiteral("select Ultimo from Numeracao where Nome=:Nome"), {pEmLote("Nome", contador)})
                        .toLongLong();
    const data::DataPacket codigos = c.query(QStringLiteral("select %1 from %2").arg(coluna, tabela));
    qint64 maior = ultimo;
    for (const data::Row &r : codigos.rows) {
        bool ok = false;
        const qint64 n = r.value(0).toString().trimmed().toLongLong(&ok);
        if (ok && n > maior)
            maior = n;
    }
    if (maior != ultimo)
        db::setLastNumber(c, contador, maior);
}

db::ProviderDef providerDoCatalogo(const char *nome, const char *sql, const char *tabela, const char *coluna, const char *tela)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.sql = sqlEmLote(sql);
    def.numbered = {{QLatin1String(coluna), QLatin1String(tabela) + u'.' + QLatin1String(coluna), {}, false, true}};
    const QString t = QLatin1String(tabela), k = QLatin1String(coluna);
    def.checkWriteStored = [t, k](db::Connection &c, const data::Delta &, const db::ProviderWriter &) {
        avancaContadorDoCatalogo(c, t, k);
    };
    // the screens leave the code empty: the server gives it, so the client may not demand it
    def.servedShape = {data::FieldDef{QLatin1String(coluna), data::FieldType::FixedChar, 5},
                       data::FieldDef{QStringLiteral("Descricao"), data::FieldType::String, 50}};
    def.writeMenu = {QLatin1String(tela)};
    return def;
}

} // namespace

db::ProviderDef providerDeConhecimentoProduto()
{
    return providerDoCatalogo(ProviderConhecimentoProduto, emlote::Produtos, "ConhecimentoProduto", "CodigoDoProduto",
                              "Form_ConhecimentoProduto");
}

db::ProviderDef providerDeConhecimentoEmbalagem()
{
    return providerDoCatalogo(ProviderConhecimentoEmbalagem, emlote::Embalagens, "ConhecimentoEmbalagem", "CodigoDaEmbalagem",
                              "Form_ConhecimentoEmbalagem");
}

// The grouping screen's list: its own statement only, read-only (the screen edits it in memory
// and changes a service through AlteraServico).
db::ProviderDef providerDeAlteraServico()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderAlteraServico);
    def.sql = sqlEmLote(emlote::AAgrupar);
    def.readOnly = true;
    return def;
}

db::TableRule regraDoProdutoDoSistema()
{
    db::TableRule r;
    r.tables = {QStringLiteral("ConhecimentoProduto")};
    r.writers = {QLatin1String(ProviderConhecimentoProduto)};
    r.checkStored = [](db::Connection &, const QString &, data::UpdateKind kind, const Params &valores) -> QString {
        if (kind != data::UpdateKind::Delete)
            return {};
        for (const Param &v : valores)
            if (v.name.compare(QLatin1String("CodigoDoProduto"), Qt::CaseInsensitive) == 0 &&
                v.value.toString().trimmed() == QLatin1String("00000"))
                return QString::fromUtf8("Este Produto foi Cadastrado pelo Sistema e não pode ser Excluido..");
        return {};
    };
    return r;
}

db::TableRule regraDaEmbalagem()
{
    db::TableRule r;
    r.tables = {QStringLiteral("ConhecimentoEmbalagem")};
    r.writers = {QLatin1String(ProviderConhecimentoEmbalagem)};
    return r;
}

void semeiaMenuEmLote(db::Connection &c)
{
    registers::server::SemeiaMenuOperacional(c, {
        {"1250", "0000", "Alterações de Conhecimentos em Lote", "125", ""},
        {"1251", "1250", "Substituir CNPJs no Conhecimento", "125.001", "Form_TrocarCNPJs"},
        {"1252", "1250", "Agrupamento de Notas", "125.002", "Form_AgrupaCTRC"},
        {"1253", "1250", "Frete Cortesia", "125.003", "Form_FreteCortesia"},
        {"1254", "1250", "Cadastro de Produtos", "125.004", "Form_ConhecimentoProduto"},
        {"1255", "1250", "Cadastro de Embalagens", "125.005", "Form_ConhecimentoEmbalagem"},
    });
}

} // namespace cv::billoflading::server

namespace {

using namespace cv;
namespace bs = cv::billoflading::server;

bs::AutorDaAlteracao autorDaSessao(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

QDate dataEmLote(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    bool ok = false;
    const double dias = v.toDouble(&ok);
    if (ok)   // the old clients' date-time: days since 30/12/1899
        return QDate(1899, 12, 30).addDays(qint64(std::floor(dias)));
    return QDate::fromString(v.toString().left(10), QStringLiteral("dd/MM/yyyy"));
}

// SubstituiCnpjConhecimentos(branch, first date, last date, old CNPJ, new CNPJ, roles): roles a
// text naming the checked ones ("remetente", "destinatario", "consignatario", any separator).
QVariant substituiCnpj(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString papeis = a.text(5).toLower();
    bs::SubstituicaoDeCnpj s{a.text(0),
                             dataEmLote(a.value(1)),
                             dataEmLote(a.value(2)),
                             a.text(3),
                             a.text(4),
                             papeis.contains(QLatin1String("remetente")),
                             papeis.contains(QLatin1String("destinatario")),
                             papeis.contains(QLatin1String("consignatario"))};
    return bs::substituiCnpjConhecimentos(ctx.db(), s, autorDaSessao(ctx));
}

// AlteraServico(FilialLancamento, Controle, Servico): refuses an unknown service or "99".
QVariant alteraServico(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    bs::alteraServicoDoConhecimento(ctx.db(), a.text(0), a.text(1), a.text(2), autorDaSessao(ctx));
    return {};
}

// AgruparConhecimento(login, branch, first date, last date, service, series): the login sent is
// not trusted (the session's user writes); true when at least one bill was made.
QVariant agruparConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    bs::FiltroDoAgrupamento f{a.text(1), dataEmLote(a.value(2)), dataEmLote(a.value(3)), a.text(4), a.text(5)};
    return bs::agrupaConhecimentos(ctx.db(), f, autorDaSessao(ctx)) > 0;
}

// AcertaSerieDaNota(FilialLancamento, Controle): true when the bill had an invoice in "UNI".
QVariant acertaSerieDaNota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return bs::acertaSerieDasNotas(ctx.db(), a.text(0), a.text(1), autorDaSessao(ctx));
}

// AlteraSituacaoFaturamentoFreteCortesia(): true when it ran, also with nothing to change.
QVariant alteraFreteCortesia(appserver::CallContext &ctx, appserver::CallArgs &)
{
    const int n = bs::bloqueiaFretesCortesia(ctx.db(), autorDaSessao(ctx));
    qCInfo(lcEmLote).noquote() << "frete cortesia:" << n << "conhecimento(s) bloqueado(s) por" << ctx.session().user().login;
    return true;
}

void registraAlteracoesEmLote(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QString faturamento = QLatin1String(remote::identity::Faturamento.progId);
    const QString cadastro = QLatin1String(remote::identity::OperacionalCadastro.progId);
    const QString agrupa = QStringLiteral("Form_AgrupaCTRC");
    server.methods().add(operacional, QStringLiteral("SubstituiCnpjConhecimentos"),
                         MethodRight::menu({QStringLiteral("Form_TrocarCNPJs")}), substituiCnpj);
    server.methods().add(operacional, QStringLiteral("AlteraServico"), MethodRight::menu({agrupa}), alteraServico);
    server.methods().add(operacional, QStringLiteral("AgruparConhecimento"), MethodRight::menu({agrupa}), agruparConhecimento);
    server.methods().add(operacional, QStringLiteral("AcertaSerieDaNota"), MethodRight::menu({agrupa}), acertaSerieDaNota);
    server.methods().add(faturamento, QStringLiteral("AlteraSituacaoFaturamentoFreteCortesia"),
                         MethodRight::menu({QStringLiteral("Form_FreteCortesia")}), alteraFreteCortesia);
    if (!database)
        return;
    database->providers(operacional).add(bs::providerDeAlteraServico());
    database->providers(cadastro).add(bs::providerDeConhecimentoProduto());
    database->providers(cadastro).add(bs::providerDeConhecimentoEmbalagem());
    database->addTableRule(bs::regraDoProdutoDoSistema());
    database->addTableRule(bs::regraDaEmbalagem());
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    bs::semeiaMenuEmLote(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billoflading_emlote, registraAlteracoesEmLote)
