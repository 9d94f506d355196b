// Finance's part of the financial identity: the payable provider, its table rule and ContaPagar.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "finance/server/Cheques.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/ContasPagasDaDemo.h"
#include "finance/server/Manutencao.h"
#include "finance/server/PlanoDeContas.h"
#include "finance/server/RelatorioDeCheques.h"
#include "finance/server/TaloesDeCheque.h"
#include "platform/remote/ServerIdentities.h"

#include <QLoggingCategory>

#include <cmath>
#include <functional>

Q_LOGGING_CATEGORY(lcManutencaoCP, "cv.finance.manutencao")

namespace {

using namespace cv;
using finance::server::ErroDoFinanceiro;

// The compensation sends its date as a day count from 30/12/1899 (fractions are the time).
QDate dataDoArgumento(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QDate(1899, 12, 30).addDays(qint64(std::floor(v.toDouble())));
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    default: {
        const QDateTime d = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
        return d.isValid() ? d.date() : QDate::fromString(v.toString().trimmed(), Qt::ISODate);
    }
    }
}

// ContaPagar(forma, caixa, data, lista, filial, "", "", conta, 0, cheques [, valor pago]): the
// session's branch and user stand for the fifth argument; any refusal rolls the whole payment
// back and reaches the screen as its message.
QVariant contaPagar(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    finance::server::Pagamento p;
    p.forma = a.text(0);
    p.data = dataDoArgumento(a.value(2));
    p.lista = a.value(3).value<data::DataPacket>();
    p.conta = a.text(7);
    p.cheques = a.value(9).value<data::DataPacket>();
    p.temValorPago = a.size() > 10 && !a.value(10).isNull();
    p.valorPago = a.value(10).toDouble();
    const appserver::UserIdentity u = ctx.session().user();
    p.filial = u.branch.trimmed();
    p.usuario = u.login.trimmed();
    p.hoje = ctx.clock().now().date();
    try {
        finance::server::pagaContas(ctx.db(), p);
    } catch (const ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
    return true;
}

// The corrections of the maintenance screen: True when done; a refusal rolls back whatever the
// routine wrote and answers False, its reason in the by-reference slot after the arguments when
// the caller gave one (and in the server's log).
QVariant corrige(appserver::CallContext &ctx, appserver::CallArgs &a, qsizetype slotDoMotivo, const char *metodo,
                 const std::function<void(db::Connection &, const finance::server::Correcao &)> &f)
{
    const appserver::UserIdentity u = ctx.session().user();
    const finance::server::Correcao q{u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
    db::Connection &c = ctx.db();
    try {
        f(c, q);
        return true;
    } catch (const ErroDoFinanceiro &e) {
        c.rollback();
        qCInfo(lcManutencaoCP) << metodo << "refused:" << e.mensagem();
        if (a.byRef(slotDoMotivo))
            a.set(slotDoMotivo, e.mensagem());
        return false;
    }
}

finance::server::ChaveDaParcela parcelaDe(const appserver::CallArgs &a) { return {a.text(0), a.text(1), a.text(2)}; }

// DescontoCP(FilialLancamento, Controle, Ordem, login, valor [, var motivo]); the login the
// screen sends stands for the session's user.
QVariant descontoCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 5, "DescontoCP", [&](db::Connection &c, const auto &q) { finance::server::descontoCP(c, q, parcelaDe(a), a.value(4).toDouble()); });
}

// AlterarVencimentoCP(FilialLancamento, Controle, Ordem, login, vencimento [, var motivo]).
QVariant alterarVencimentoCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 5, "AlterarVencimentoCP",
                   [&](db::Connection &c, const auto &q) { finance::server::alterarVencimentoCP(c, q, parcelaDe(a), dataDoArgumento(a.value(4))); });
}

// AlterarEmissaoCP(FilialLancamento, Controle, Ordem, login, emissao [, var motivo]).
QVariant alterarEmissaoCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 5, "AlterarEmissaoCP",
                   [&](db::Connection &c, const auto &q) { finance::server::alterarEmissaoCP(c, q, parcelaDe(a), dataDoArgumento(a.value(4))); });
}

// EstornoLancamentoCP(FilialLancamento, Controle, Ordem, Sequencia, login, filial [, var motivo])
// from the maintenance; (..., login, filial, "CANCELAR" [, var motivo]) from the cheque
// cancellation, whose fourth argument is the code of the cheque's payment postings.
QVariant estornoLancamentoCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const bool cheque = !a.byRef(6) && a.text(6).trimmed().compare(QLatin1String("CANCELAR"), Qt::CaseInsensitive) == 0;
    return corrige(ctx, a, cheque ? 7 : 6, "EstornoLancamentoCP",
                   [&](db::Connection &c, const auto &q) { finance::server::estornoLancamentoCP(c, q, parcelaDe(a), a.text(3), cheque); });
}

// DeletarContaAPagar(FilialLancamento, Controle [, var motivo]).
QVariant deletarContaAPagar(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 2, "DeletarContaAPagar", [&](db::Connection &c, const auto &) { finance::server::deletarContaAPagar(c, a.text(0), a.text(1)); });
}

// DeletarApenasUmaPrestacaoCP(FilialLancamento, Controle, Ordem [, var motivo]).
QVariant deletarApenasUmaPrestacaoCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 3, "DeletarApenasUmaPrestacaoCP",
                   [&](db::Connection &c, const auto &q) { finance::server::deletarApenasUmaPrestacaoCP(c, q, parcelaDe(a)); });
}

// ReAtivarConta(FilialLancamento, Controle, Ordem, valor, login [, var motivo]).
QVariant reAtivarConta(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 5, "ReAtivarConta", [&](db::Connection &c, const auto &q) { finance::server::reAtivarParcela(c, q, parcelaDe(a), false); });
}

// ReAtivarParcelaCP(FilialLancamento, Controle, Ordem, login, valor [, var motivo]).
QVariant reAtivarParcelaCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 5, "ReAtivarParcelaCP", [&](db::Connection &c, const auto &q) { finance::server::reAtivarParcela(c, q, parcelaDe(a), true); });
}

// DesativarContaCP(FilialLancamento, Controle, Ordem [, var motivo]).
QVariant desativarContaCP(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 3, "DesativarContaCP", [&](db::Connection &c, const auto &q) { finance::server::desativarContaCP(c, q, parcelaDe(a)); });
}

// AlterarPlanoDeContas / AlterarCentroDeCusto(FilialLancamento, Controle, Id [, var motivo]).
QVariant alterarPlanoDeContas(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 3, "AlterarPlanoDeContas",
                   [&](db::Connection &c, const auto &q) { finance::server::alterarPlanoDeContas(c, q, a.text(0), a.text(1), a.text(2)); });
}
QVariant alterarCentroDeCusto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 3, "AlterarCentroDeCusto",
                   [&](db::Connection &c, const auto &q) { finance::server::alterarCentroDeCusto(c, q, a.text(0), a.text(1), a.text(2)); });
}

// RenumeraDocumentos(tipo) -> the count: MASTER only, in one transaction (renumeraDocumentos).
QVariant renumeraDocumentos(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    try {
        return finance::server::renumeraDocumentos(ctx.db(), a.text(0));
    } catch (const ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
}

// CompletaContaPagarContaContabil() -> the rows inserted: the financial report's "Ajuda", MASTER
// only, one statement in the call's transaction (the rule is at the statement).
QVariant completaContaContabil(appserver::CallContext &ctx, appserver::CallArgs &)
{
    return qint64(ctx.db().exec(QLatin1String(finance::relatorios::consultas::CompletaContaContabil)));
}

// ReplicaLancamentoAutomatico(filial, deletar "SIM"/"NAO") -> the rules inserted: branch "01"'s
// rules copied to the branch in one transaction (replicaLancamentos says how).
QVariant replicaLancamentoAutomatico(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    try {
        return finance::server::replicaLancamentos(ctx.db(), a.text(0), a.text(1).trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0);
    } catch (const ErroDoFinanceiro &e) {
        throw data::RemoteError(QStringLiteral("refused"), e.mensagem());
    }
}

// NovoCheque(IDCheque, new number [, var motivo]).
QVariant novoCheque(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 2, "NovoCheque", [&](db::Connection &c, const auto &q) { finance::server::novoCheque(c, q, a.integer(0), a.text(1)); });
}

// DeleteCheque(IDCheque [, var motivo]).
QVariant deleteCheque(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 1, "DeleteCheque", [&](db::Connection &c, const auto &) { finance::server::deleteCheque(c, a.integer(0)); });
}

// CancelarCheque(IDCheque, motive, new number or "ESTORNAR" [, var motivo]): the cancellation of
// the register and of the issue screen as one operation (cancelaCheque).
QVariant cancelarCheque(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString novo = a.text(2).trimmed().compare(QLatin1String("ESTORNAR"), Qt::CaseInsensitive) == 0 ? QString() : a.text(2);
    if (novo.isEmpty() && a.text(2).trimmed().isEmpty())
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("CancelarCheque: informe o novo número ou ESTORNAR"));
    return corrige(ctx, a, 3, "CancelarCheque",
                    [&](db::Connection &c, const auto &q) { finance::server::cancelaCheque(c, q, a.integer(0), a.text(1), novo); });
}

// MarcaChequeImpresso(ContaBancaria, Cheque [, var motivo]): the cheque print's mark, called only
// after the cheque's job went out (marcaChequeImpresso).
QVariant marcaChequeImpresso(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return corrige(ctx, a, 2, "MarcaChequeImpresso",
                   [&](db::Connection &c, const auto &q) { finance::server::marcaChequeImpresso(c, q, a.text(0), a.integer(1)); });
}

// GetNumeroChequeFilial(filial, conta) -> the branch's next cheque number of the account, 0 when
// its books give none.
QVariant getNumeroChequeFilial(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // a user below level 3 numbers his own branch's cheques only
    const appserver::UserIdentity u = ctx.session().user();
    if (u.level.trimmed() < QLatin1String("3") && a.text(0).trimmed() != u.branch.trimmed())
        throw data::RemoteError(QStringLiteral("refused"),
                                QStringLiteral("Somente os cheques da filial %1 podem ser numerados por este usuário.").arg(u.branch.trimmed()));
    return QVariant::fromValue(finance::server::numeroChequeFilial(ctx.db(), a.text(0), a.text(1)));
}

// ConsultaCheques(filial, conta, inicial, final, só não compensados, lançamento de/até, compensação
// de/até, bom para de/até, situação, "", não cadastrados, filtra conta): the cheque report's
// packet (consultaCheques says what each argument selects). Dates are short-date texts read as
// day/month/year; an empty one leaves its period out.
QVariant consultaChequesDoRelatorio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const auto dia = [&](qsizetype i) { return QDate::fromString(a.text(i).trimmed(), QStringLiteral("dd/MM/yyyy")); };
    finance::server::FiltroDoRelatorioDeCheques f;
    f.filial = a.text(0);
    f.conta = a.text(1);
    f.chequeInicial = a.integer(2);
    f.chequeFinal = a.integer(3);
    f.soNaoCompensados = a.value(4).toBool();
    f.lancamentoDe = dia(5);
    f.lancamentoAte = dia(6);
    f.compensacaoDe = dia(7);
    f.compensacaoAte = dia(8);
    f.bomParaDe = dia(9);
    f.bomParaAte = dia(10);
    f.situacao = a.text(11);
    f.naoCadastrados = a.value(13).toBool();
    f.filtraConta = a.value(14).toBool();
    return QVariant::fromValue(finance::server::consultaCheques(ctx.db(), f));
}

// The demo's chart (mask "0.00.000") and cost centres, document types, the cash accounts of
// branches 01 and 02 and two suppliers; the bank and wallet accounts are billing's demo.
void semeiaDemonstracaoDoFinanceiro(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    const auto linha = [&](const char *tabela, const QStringList &chave, const QStringList &colunas, const QVariantList &valores) {
        db::insertIfMissing(c, QLatin1String(tabela), chave, colunas, valores);
    };
    // the first seeding of the chart: the demo branches then work with it, so a clerk's payable
    // takes its account and cost centre; a later choice of the branch register stands
    const bool primeiraVez = c.scalar(QStringLiteral("Select Count(*) from PlanoDeContasConfiguracao")).toInt() == 0;
    struct Conta { const char *id, *parent, *conta, *reduzida, *descricao, *tipo; };
    // both trees share the mask and the columns; only the chart has a Tipo
    const auto arvore = [&](const char *tabela, std::initializer_list<Conta> linhas) {
        const QString t = QLatin1String(tabela);
        if (c.scalar(QStringLiteral("Select Count(*) from %1Configuracao").arg(t)).toInt() == 0)
            c.exec(QStringLiteral("Insert into %1Configuracao (Configuracao) values ('0.00.000')").arg(t));
        QStringList colunas{QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("Conta"), QStringLiteral("ContaReduzida"),
                            QStringLiteral("Descricao")};
        const bool comTipo = t == QLatin1String("PlanoDeContas");
        if (comTipo)
            colunas << QStringLiteral("Tipo");
        for (const Conta &k : linhas) {
            QVariantList v{QLatin1String(k.id), QLatin1String(k.parent), QLatin1String(k.conta), QLatin1String(k.reduzida),
                           QLatin1String(k.descricao)};
            if (comTipo)
                v << QLatin1String(k.tipo);
            linha(tabela, {QStringLiteral("Id")}, colunas, v);
        }
    };
    arvore("PlanoDeContas", {
        {"0001", "0000", "1", "", "DESPESAS", "SAIDAS"},
        {"0002", "0001", "1.01", "", "DESPESAS ADMINISTRATIVAS", "SAIDAS"},
        {"0003", "0002", "1.01.001", "000000", "MATERIAL DE ESCRITORIO", "SAIDAS"},
        {"0004", "0002", "1.01.002", "000000", "ALUGUEL", "SAIDAS"},
        {"0005", "0001", "1.02", "", "DESPESAS OPERACIONAIS", "SAIDAS"},
        {"0006", "0005", "1.02.001", "000000", "COMBUSTIVEL", "SAIDAS"},
        {"0007", "0005", "1.02.002", "000000", "FRETE CARRETEIRO", "SAIDAS"},
        {"0008", "0005", "1.02.003", "000000", "AVARIAS E INDENIZACOES", "SAIDAS"},
        {"0010", "0000", "2", "", "DISPONIVEL", "ENTRADAS"},
        {"0011", "0010", "2.01", "", "CAIXAS", "ENTRADAS"},
        {"0012", "0011", "2.01.001", "000000", "CAIXA FILIAL 01", "ENTRADAS"},
        {"0013", "0011", "2.01.002", "000000", "CAIXA FILIAL 02", "ENTRADAS"},
    });
    arvore("CentroDeCusto", {
        {"0001", "0000", "1", "", "ADMINISTRACAO", ""},
        {"0002", "0001", "1.01", "", "ESCRITORIOS", ""},
        {"0003", "0002", "1.01.001", "000000", "MATRIZ", ""},
        {"0004", "0002", "1.01.002", "000000", "FILIAL 02", ""},
        {"0005", "0000", "2", "", "OPERACAO", ""},
        {"0006", "0005", "2.01", "", "FROTA", ""},
        {"0007", "0006", "2.01.001", "000000", "FROTA PROPRIA", ""},
    });
    for (const auto &[tipo, auto_] : {std::pair{"NOTA FISCAL", "NAO"}, std::pair{"BOLETO", "NAO"}, std::pair{"RECIBO", "SIM"}})
        linha("ContaPagarTipoDeConta", {QStringLiteral("TipoDeConta")}, {QStringLiteral("TipoDeConta"), QStringLiteral("AutoNumeracaoDoc")},
              {QLatin1String(tipo), QLatin1String(auto_)});
    for (const auto &[filial, conta] : {std::pair{"01", "0012"}, std::pair{"02", "0013"}})
        linha("ContaPagarConta", {QStringLiteral("Filial"), QStringLiteral("Conta"), QStringLiteral("Sistema")},
              {QStringLiteral("Filial"), QStringLiteral("Conta"), QStringLiteral("Sistema")},
              {QLatin1String(filial), QLatin1String(conta), QStringLiteral("CAIXA")});
    struct Fornecedor { const char *cnpj, *razao, *fantasia, *conta, *centro; };
    static const Fornecedor fornecedores[] = {
        {"45.678.901/0001-75", "PAPELARIA CENTRAL LTDA", "PAPELARIA CENTRAL", "0003", "0003"},
        {"56.789.012/0001-00", "AUTO POSTO RODOVIA LTDA", "POSTO RODOVIA", "0006", "0007"},
    };
    for (const Fornecedor &k : fornecedores) {
        linha("CLIENTE", {QStringLiteral("Cnpj")}, {QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("RazaoSocial"), QStringLiteral("Fantasia")},
              {QLatin1String(k.cnpj), QStringLiteral("01"), QLatin1String(k.razao), QLatin1String(k.fantasia)});
        linha("ClientePlanoDeContas", {QStringLiteral("Cnpj"), QStringLiteral("IdPlanoDeContas")},
              {QStringLiteral("Cnpj"), QStringLiteral("IdPlanoDeContas"), QStringLiteral("Sequencia")},
              {QLatin1String(k.cnpj), QLatin1String(k.conta), QStringLiteral("001")});
        linha("ClienteCentroDeCusto", {QStringLiteral("Cnpj"), QStringLiteral("IdCentroDeCusto")},
              {QStringLiteral("Cnpj"), QStringLiteral("IdCentroDeCusto"), QStringLiteral("Sequencia")},
              {QLatin1String(k.cnpj), QLatin1String(k.centro), QStringLiteral("001")});
    }
    // branch 01's automatic-posting rules, for the readers and for the copy to other branches
    struct Regra { const char *tipo, *conta, *centro; int parcelas, prazo, mais; const char *contar; };
    static const Regra regras[] = {
        {"RECEBIMENTO DE FATURA MANUAL", "0012", "0003", 1, 30, 0, "EMISSAO DOCUMENTO"},
        {"RPA", "0007", "0007", 1, 0, 0, "EMISSAO DOCUMENTO"},
        {"AVARIA", "0008", "0007", 1, 30, 30, "PRIMEIRA PARCELA"},
    };
    for (const Regra &r : regras)
        linha("LancamentoAutomaticoContaECusto", {QStringLiteral("Filial"), QStringLiteral("TipoDeLancamento")},
              {QStringLiteral("Filial"), QStringLiteral("TipoDeLancamento"), QStringLiteral("IdPlanoDeConta"), QStringLiteral("IdCentroDeCusto"),
               QStringLiteral("NumeroDeParcelas"), QStringLiteral("PrazoPrimeiraParcela"), QStringLiteral("MaisDias"),
               QStringLiteral("ContarPrimeiraParcelaAPartirDe")},
              {QStringLiteral("01"), QLatin1String(r.tipo), QLatin1String(r.conta), QLatin1String(r.centro), r.parcelas, r.prazo, r.mais,
               QLatin1String(r.contar)});
    if (primeiraVez)
        c.exec(QStringLiteral("Update FILIAL set UsaPlanoDeContas='SIM' where Filial in ('01', '02')"));
    tx.commit();
}

// The cheques of the demo, after billing's demo has stored the bank account they are drawn on.
void semeiaChequesDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // the cheques of the demo, once: a written cheque waiting to clear for an open bill of the
    // fuel supplier (its compensation pays the bill), a cleared one and a received one of bank 237
    if (c.scalar(QStringLiteral("Select Count(*) from Cheque")).toInt() == 0
        && c.scalar(QStringLiteral("Select Count(*) from ContaPagar where Chave='4521' and Fornecedor='56.789.012/0001-00'")).toInt() == 0
        && !c.scalar(QStringLiteral("Select CodigoDaConta from ContaBancaria where CodigoDaConta='002'")).isNull()) {
        const QDateTime agora = QDateTime::currentDateTime();
        finance::server::NovaContaPagar n;
        n.filialLancamento = n.filial = QStringLiteral("01");
        n.tipoDeConta = QStringLiteral("BOLETO");
        n.chave = QStringLiteral("4521");
        n.fornecedor = QStringLiteral("56.789.012/0001-00");
        n.diversos = QStringLiteral("AUTO POSTO RODOVIA LTDA");
        n.valor = 850.0;
        n.primeiroVencimento = agora.date().addDays(5);
        n.conta = QStringLiteral("0006");
        n.centroDeCusto = QStringLiteral("0007");
        const QString controle = finance::server::geraContaPagar(c, n, agora);
        const QDateTime dia(agora.date().addDays(-2), QTime(0, 0));
        struct Demo { int numero; const char *portador; double valor; const char *situacao, *tipo, *banco; bool parcela, compensado; };
        static const Demo demos[] = {
            {101, "AUTO POSTO RODOVIA LTDA", 850.0, "CHEQUE IMPRESSO", "PAGAR", "237", true, false},
            {102, "PAPELARIA CENTRAL LTDA", 120.0, "COMPENSADO", "PAGAR", "237", false, true},
            {5001, "METALURGICA PAULISTA", 1500.0, "CHEQUE RECEBIDO", "RECEBER", "237", false, false},
        };
        for (const Demo &d : demos) {
            c.exec(QStringLiteral("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, DataDeCompensacao, Portador, Valor, "
                                  "Situacao, ChequeTipo, ChequeBanco, ChequeAgencia, ChequeDigitoAgencia, ChequeConta, ChequeDigitoConta, Filial, "
                                  "Controle, Ordem, Usuario) values ('002', :N, :D, :D, :C, :P, :V, :S, :T, :B, '1234', '5', '0012345', '6', '01', "
                                  ":Ct, :O, 'MASTER')"),
                   {data::Param{QStringLiteral("N"), d.numero, data::FieldType::Integer}, data::Param{QStringLiteral("D"), dia, data::FieldType::DateTime},
                    data::Param{QStringLiteral("C"), d.compensado ? QVariant(dia.addDays(1)) : QVariant(QMetaType(QMetaType::QDateTime)), data::FieldType::DateTime},
                    data::Param{QStringLiteral("P"), QLatin1String(d.portador)}, data::Param{QStringLiteral("V"), d.valor, data::FieldType::Float},
                    data::Param{QStringLiteral("S"), QLatin1String(d.situacao)}, data::Param{QStringLiteral("T"), QLatin1String(d.tipo)},
                    data::Param{QStringLiteral("B"), QLatin1String(d.banco)},
                    data::Param{QStringLiteral("Ct"), d.parcela ? QVariant(controle) : QVariant(QMetaType(QMetaType::QString))},
                    data::Param{QStringLiteral("O"), d.parcela ? QVariant(QStringLiteral("001/001")) : QVariant(QMetaType(QMetaType::QString))}});
        }
        c.exec(QStringLiteral("Insert into ChequeConta (IDCheque, FilialLancamento, Controle, Ordem, Sequencia, Documento, Fornecedor, RazaoSocial, "
                              "ValorPago) Select IDCheque, '01', :Ct, '001/001', '001', '4521', '56.789.012/0001-00', 'AUTO POSTO RODOVIA LTDA', "
                              "850 from Cheque where Cheque=101 and ContaBancaria='002'"),
               {data::Param{QStringLiteral("Ct"), controle}});
        c.exec(QStringLiteral("Insert into ChequeObservacao (IdCheque, Linha, Observacao, Tipo, Usuario) Select IDCheque, '001', "
                              "'CHEQUE VINCULADO AO PAGAMENTO DO DOCUMENTO: 4521 DUPLICATA: 001/001', 'SISTEMA', 'MASTER' from Cheque where "
                              "Cheque=101 and ContaBancaria='002'"));
    }
    tx.commit();
}

void registraServidorFinanceiro(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    server.methods().add(financeiro, QStringLiteral("ContaPagar"), MethodRight::menu(finance::server::telasDoPagamento()), contaPagar);
    server.methods().add(financeiro, QStringLiteral("RenumeraDocumentos"), MethodRight::logins({QStringLiteral("MASTER")}),
                         renumeraDocumentos);
    server.methods().add(financeiro, QLatin1String(finance::relatorios::consultas::MetodoCompletaContaContabil),
                         MethodRight::logins({QStringLiteral("MASTER")}), completaContaContabil);
    server.methods().add(financeiro, QLatin1String(finance::contas::MetodoReplicar),
                         MethodRight::menu({QLatin1String(finance::contas::TelaLactoAutomac)}), replicaLancamentoAutomatico);
    const MethodRight manutencao = MethodRight::menu({QLatin1String(finance::server::TelaManutencao)});
    for (const auto &[nome, metodo] : std::initializer_list<std::pair<const char *, appserver::MethodHandler>>{
             {"DescontoCP", descontoCP}, {"AlterarVencimentoCP", alterarVencimentoCP}, {"AlterarEmissaoCP", alterarEmissaoCP},
             {"EstornoLancamentoCP", estornoLancamentoCP}, {"DeletarContaAPagar", deletarContaAPagar},
             {"DeletarApenasUmaPrestacaoCP", deletarApenasUmaPrestacaoCP}, {"ReAtivarConta", reAtivarConta},
             {"ReAtivarParcelaCP", reAtivarParcelaCP}, {"DesativarContaCP", desativarContaCP},
             {"AlterarPlanoDeContas", alterarPlanoDeContas}, {"AlterarCentroDeCusto", alterarCentroDeCusto}})
        server.methods().add(financeiro, QLatin1String(nome), manutencao, metodo);
    const MethodRight cheques = MethodRight::menu(finance::server::telasDosCheques());
    for (const auto &[nome, metodo] : std::initializer_list<std::pair<const char *, appserver::MethodHandler>>{
             {"NovoCheque", novoCheque}, {"DeleteCheque", deleteCheque}, {"CancelarCheque", cancelarCheque},
             {"MarcaChequeImpresso", marcaChequeImpresso}, {"GetNumeroChequeFilial", getNumeroChequeFilial}})
        server.methods().add(financeiro, QLatin1String(nome), cheques, metodo);
    server.methods().add(financeiro, QStringLiteral("ConsultaCheques"), MethodRight::menu({QStringLiteral("Form_RelatorioDeCheques")}),
                         consultaChequesDoRelatorio);
    if (!database)
        return;
    database->providers(financeiro).add(finance::server::provedorCP());
    database->providers(financeiro).add(finance::server::provedorCheque());
    database->addTableRule(finance::server::regraDosCheques());
    database->providers(financeiro).add(finance::server::provedorChequeTaloes());
    database->addTableRule(finance::server::regraDosTaloes());
    finance::server::registraPlanoDeContas(database->providers(financeiro));
    for (const db::TableRule &r : finance::server::regrasDoPlanoDeContas())
        database->addTableRule(r);
    database->addTableRule(finance::server::regraDoContasAPagar());
    semeiaDemonstracaoDoFinanceiro(*database->database().acquire());
}

// The cheques, chequebook and paid and open payables of the demo, after the billing demo has
// stored the bank account they are drawn on or paid from: so the first start of a demo database
// seeds them all, and a later start adds nothing.
void semeiaContasPagasDaDemoDoFinanceiro(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    semeiaChequesDaDemo(*c);
    finance::server::semeiaChequesDaEmissao(*c);
    finance::server::semeiaContasPagasDaDemo(*c);
}

} // namespace

CV_SERVER_MODULE(finance, registraServidorFinanceiro)
CV_SERVER_MODULE(zz_finance_contas_pagas_demo, semeiaContasPagasDaDemoDoFinanceiro)
