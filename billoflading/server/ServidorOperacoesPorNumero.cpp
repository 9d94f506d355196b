/*
 * Carries out the operations on a single bill found by branch and Controle: undoing a delivery
 * date, cancelling, renumbering, changing date, series, payer or billing situation, generating a
 * derived bill and deleting. They share one path: build the key, lock and read the bill into a
 * CtrcGravado, refuse what its state forbids, write, and add a history line; deletion hands the
 * final work to the invoices module instead. They work on the connection passed in, so the row
 * lock and the writes belong to the same transaction there. The remote methods at the end only
 * convert arguments and take login, branch and time from the session.
 */
#include "billoflading/server/ServidorOperacoesPorNumero.h"
#include "billoflading/server/NumeracaoDoConhecimento.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billoflading/ConsultasDasOperacoes.h"
#include "billoflading/OperacoesPorNumero.h"
#include "invoices/server/ExclusaoDeConhecimento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/NumberFormat.h"
#include "registers/server/MenuDoModulo.h"

#include <QHash>
#include <functional>

namespace cv::billoflading::server {

namespace {

using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;

// Whether this database has `tabela` (the bill's neighbours come with their own subsystems).

QString sqlOper(const char *t) { return QString::fromUtf8(t); }

// These two parameter names are the placeholders of every statement run with this key, and of the
// row lock as well. Both parts are trimmed, so padded values from a screen find the same bill.
Params chaveOper(const QString &filialLancamento, const QString &controle)
{
    return {Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()}, Param{QStringLiteral("Controle"), controle.trimmed()}};
}

// Marked as not returning, so code after a call can rely on the refused condition being false.
[[noreturn]] void recusaOper(const QString &texto) { throw data::RemoteError(QStringLiteral("refused"), texto); }

// A null date gives empty text, so a history line for a bill without a date shows a gap and not an
// invalid date.
QString dataOper(const QVariant &v) { return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); }

// What the bill held when its lock was taken. The checks read from here, and so do the "from"
// halves of the history lines, since after the update the old values are gone from the table.
struct CtrcGravado {
    EstadoDoCtrc estado;
    QString serie, codigoCte, dacte, origem, numero, pagador, bloqueio, descricaoBloqueio;
    QVariant emissao;
};

// Takes the bill's row lock and reads it; refuses a bill that is not there.
CtrcGravado leCtrcTravado(db::Connection &c, const Params &chave)
{
    // The lock comes before the read: the other way round, a second session could change the bill
    // between the values checked here and the write that depends on them.
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    const data::DataPacket lido = c.query(sqlOper(operacoes::SqlEstadoDoCtrc), chave);
    if (lido.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    // Columns are read by position, so the select list of SqlEstadoDoCtrc and the indexes 0 to 10
    // must change together. Texts are trimmed because they are compared with bare constants later.
    const data::Row &r = lido.rows.first();
    CtrcGravado g;
    g.estado.situacao = r.value(0).toString().trimmed();
    // Delivered simply means that the second column holds a value; the value itself is not kept.
    g.estado.entregue = !r.value(1).isNull();
    g.serie = r.value(2).toString().trimmed();
    g.codigoCte = r.value(3).toString().trimmed();
    g.dacte = r.value(4).toString().trimmed();
    g.origem = r.value(5).toString().trimmed();
    g.numero = r.value(6).toString().trimmed();
    g.emissao = r.value(7);
    g.pagador = r.value(8).toString().trimmed();
    g.bloqueio = r.value(9).toString().trimmed();
    g.descricaoBloqueio = r.value(10).toString().trimmed();
    // The invoice comes from a second query on the same key. Without a row the three fields stay
    // empty; with several, only the first one counts.
    const data::DataPacket fatura = c.query(sqlOper(operacoes::SqlFaturaDoCtrc), chave);
    if (!fatura.rows.isEmpty()) {
        g.estado.empresa = fatura.rows.first().value(0).toString().trimmed();
        g.estado.fatura = fatura.rows.first().value(1).toString().trimmed();
        g.estado.serieDaFatura = fatura.rows.first().value(2).toString().trimmed();
    }
    return g;
}

// The rule itself is in recusaDaOperacao, which answers the text to show, or empty text when the
// operation may go on.
void exigeOperacao(OperacaoPorNumero op, const CtrcGravado &g)
{
    const QString recusa = recusaDaOperacao(op, g.estado);
    if (!recusa.isEmpty())
        recusaOper(recusa);
}

// Used by the changes of block and of payer. For an invoiced bill the block description is
// withheld, so that the invoice decides the situation and not the queue row.
void exigeFaturamentoAberto(const CtrcGravado &g)
{
    // an invoice on the receivables counts as invoiced even while the queue row is still there
    const SituacaoDeFaturamento s = situacaoDeFaturamento(g.estado, g.estado.faturado() ? QString() : g.descricaoBloqueio);
    // The panel text doubles as the refusal; when there is none, the message for a cancelled bill
    // is used.
    if (!s.abre)
        recusaOper(s.painel.isEmpty() ? QString::fromUtf8("Este Conhecimento esta Cancelado") : s.painel);
}

// Both parts are needed: a code left on a bill of another series does not count, and neither does
// a CT-e whose code is outside the list, such as "101".
bool cteValidoNaSefaz(const CtrcGravado &g)
{
    return g.serie == QLatin1String(SerieCte) && situacoesDoCteValido().contains(g.codigoCte);
}

// Keeps the branch of the bill apart from q.filial, the branch of the user making the change; both
// go into the history.
void historicoOper(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemAltera &q,
                   const QString &texto)
{
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, q.filial, q.login, texto, q.agora);
}

// The freight amounts a new document takes in proportion; rates and the table used stay.
const QStringList &valoresDoFrete()
{
    // These names are compared in lower case with the columns read, so their capitals are only for
    // reading. An amount missing from this list would be copied at its full value.
    static const QStringList v{
        QStringLiteral("FretePeso"),          QStringLiteral("FreteValor"),        QStringLiteral("FretePercentual"),
        QStringLiteral("FretePesoExcedente"), QStringLiteral("FretePorNotaFiscal"), QStringLiteral("FreteCat"),
        QStringLiteral("FreteDespacho"),      QStringLiteral("FreteTaxas"),        QStringLiteral("FreteGris"),
        QStringLiteral("FreteSeguro"),        QStringLiteral("FreteColeta"),       QStringLiteral("FreteEntrega"),
        QStringLiteral("FretePedagio"),       QStringLiteral("FreteOutros"),       QStringLiteral("FreteIcmsIss"),
        QStringLiteral("FreteBaseDeCalculo"), QStringLiteral("FreteIss"),          QStringLiteral("FreteIcms"),
        QStringLiteral("FreteTotal"),         QStringLiteral("FreteAdeme")};
    return v;
}

// What a new document does not inherit: its delivery, its printing and its electronic document.
const QStringList &colunasQueNaoPassam()
{
    static const QStringList v{
        QStringLiteral("DataDeEntrega"),     QStringLiteral("DataLactoDataDeEntrega"), QStringLiteral("DiasGastosNaEntrega"),
        QStringLiteral("EmissaoAlterada"),   QStringLiteral("DiasGastosNaEntregaAlterado"), QStringLiteral("Agendamento"),
        QStringLiteral("SeloFiscal"),        QStringLiteral("ColetaFilial"),           QStringLiteral("ColetaControle"),
        QStringLiteral("DACTE"),             QStringLiteral("NumeroDoLote"),           QStringLiteral("NumeroDoRecibo"),
        QStringLiteral("NumeroDoProtocolo"), QStringLiteral("XML_CTe"),                QStringLiteral("XMLFisco"),
        QStringLiteral("XML_CTeCancelada"),  QStringLiteral("CTEAlterado"),            QStringLiteral("CodigoDoErroCte")};
    return v;
}

// Copies the rows of `tabela` under one bill to another Controle, each column as stored unless
// `ajusta` gives it another value (a null QVariant with a type stores NULL).
using AjusteDaCopia = std::function<void(QHash<QString, QVariant> &)>;
// Reads the rows with all their columns and rebuilds an insert for each, so a column added to the
// table is copied without a change here. The branch stays the same, as only Controle is replaced.
// Returns the number of rows copied, zero when the bill has none. `tabela` goes into the SQL text
// as it is, since a table name cannot be bound, so it must come from the code and not from a user.
int copiaLinhasDoCtrc(db::Connection &c, const QString &tabela, const Params &chave, const QString &novoControle,
                      const AjusteDaCopia &ajusta = {})
{
    const data::DataPacket lido =
        c.query(QStringLiteral("Select * from %1 where FilialLancamento=:FilialLancamento and Controle=:Controle").arg(tabela), chave);
    for (const data::Row &linha : lido.rows) {
        QHash<QString, QVariant> valores;
        // The values are keyed by lower-case name because the case of the column names depends on
        // the database; an `ajusta` must therefore use lower-case keys too.
        for (int i = 0; i < lido.fields.size(); ++i)
            valores.insert(lido.fields[i].name.toLower(), linha.value(i));
        // Set before `ajusta` runs, so the adjustment sees the new Controle and not the
        // original's.
        valores.insert(QStringLiteral("controle"), novoControle);
        if (ajusta)
            ajusta(valores);
        QStringList colunas, marcas;
        Params params;
        for (int i = 0; i < lido.fields.size(); ++i) {
            const data::FieldDef &f = lido.fields[i];
            // Parameters are numbered by column instead of named after it. Two columns A and B
            // give "Insert into T (A,B) values (:C0,:C1)".
            const QString p = QStringLiteral("C%1").arg(i);
            colunas << f.name;
            marcas << u':' + p;
            // The type of the field goes along so that a null is still bound as a value of its
            // column's type. Entries of the map that match no column are never looked at.
            params << Param{p, valores.value(f.name.toLower()), f.type};
        }
        c.exec(QStringLiteral("Insert into %1 (%2) values (%3)").arg(tabela, colunas.join(u','), marcas.join(u',')), params);
    }
    return int(lido.rows.size());
}

} // namespace

// The codes that stop a cancellation here. The longer list below also has "101" and "102", which
// do not stop a cancellation but do stop a deletion.
const QStringList &situacoesDoCteValido()
{
    static const QStringList s{QStringLiteral("100"), QStringLiteral("135"), QStringLiteral("103"),
                               QStringLiteral("105"), QStringLiteral("ENV"), QStringLiteral("CAN")};
    return s;
}

// Everything in situacoesDoCteValido plus "101" and "102". Deleting removes the bill itself, so it
// is held back in more states than cancelling; a code added to the list above normally belongs
// here as well.
const QStringList &situacoesDoCteNaSefaz()
{
    static const QStringList s{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("135"),
                               QStringLiteral("103"), QStringLiteral("105"), QStringLiteral("ENV"), QStringLiteral("CAN")};
    return s;
}

// The whole pattern in its shortest form: lock and read, check, write, history. An exception at
// the check leaves the bill untouched.
void estornaDataDeEntrega(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemAltera &q)
{
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    exigeOperacao(OperacaoPorNumero::Estorno, g);
    c.exec(sqlOper(operacoes::SqlEstornaEntrega), chave);
    historicoOper(c, filialLancamento, controle, q, QStringLiteral("Estorno da Data de Entrega"));
}

// A CT-e goes only by the login MASTER here (others cancel it electronically); a CT-e that
// SEFAZ holds, or may still authorise, is refused for everyone: calling it cancelled here would
// leave a document SEFAZ keeps valid. An invoiced bill stays, as on the screen.
void cancelaConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &motivo,
                         const QuemAltera &q)
{
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    // The general state is checked first, so an already refused bill gives its own message
    // whatever the login or the series.
    exigeOperacao(OperacaoPorNumero::Cancelamento, g);
    if (g.serie == QLatin1String(SerieCte)) {
        // Only the CT-e series asks for this login; bills of other series go on to the check of
        // the reason with any login that has the method's right.
        if (q.login.trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) != 0)
            recusaOper(mensagemCteSoPeloMaster());
        if (cteValidoNaSefaz(g))
            recusaOper(QString::fromUtf8("Este CT-e está no SEFAZ (situação ") + g.codigoCte +
                       QString::fromUtf8(") e só pode ser cancelado pelo Cancelamento de CT-e!"));
    }
    // A reason of blanks alone counts as none. This is the last check; from the next statement on
    // the bill is changed.
    if (motivo.trimmed().isEmpty())
        recusaOper(QString::fromUtf8("Você deverá digitar algum motivo para este Cancelamento de Conhecimento"));
    c.exec(sqlOper(operacoes::SqlCancela), chave + Params{Param{QStringLiteral("Situacao"), QLatin1String(SituacaoCancelado)}});
    // Taken out of billing together with the cancellation, so that the two do not disagree about
    // the bill.
    c.exec(sqlOper(operacoes::SqlTiraDoFaturamento), chave);
    // The reason is the history text itself, cut to its first 100 characters.
    historicoOper(c, filialLancamento, controle, q, motivo.left(100));
}

// Refuses what the renumbering screens both refuse (grouped, cancelled, invoiced), a CT-e with
// an access key (the number is part of the key) and a number of the bill's origin branch and
// series already taken, read while that series' counter is locked.
void alteraNumeroDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                const QString &novoNumero, const QuemAltera &q)
{
    // The text is checked before the bill is locked, so a typing mistake costs no database work.
    const QString digitado = novoNumero.trimmed();
    bool ok = false;
    const qlonglong n = digitado.toLongLong(&ok);
    // Empty text also fails the conversion above, so it is tested first to get its own message.
    if (digitado.isEmpty())
        recusaOper(QString::fromUtf8("O Numero do Conhecimento não pode ser em Branco!"));
    // The length limit applies to the text typed, not to the value: "000000123" has nine
    // characters and is refused although 123 would fit.
    if (!ok || n < 0 || digitado.size() > 8)
        recusaOper(QString::fromUtf8("Digite Apenas Numero para este Campo!"));
    // Numbers are stored with eight digits and leading zeros, so "123" becomes "00000123"; without
    // the padding the search for a used number would miss an equal one.
    const QString numero = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));

    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    if (g.estado.e(SituacaoAgrupado) || g.estado.e(SituacaoCancelado))
        recusaOper(mensagemDeSituacaoSemRenumeracao(g.estado.situacao));
    if (g.estado.faturado())
        recusaOper(mensagemDeFaturadoSemRenumeracao());
    // Tested on the access key and not on the series, so a bill with a key is refused whatever
    // series it has.
    if (!g.dacte.isEmpty())
        recusaOper(QString::fromUtf8("Este CT-e já possui Chave de Acesso e o seu Número não pode ser Alterado!"));

    // Taken before looking for the number: without it two sessions could both find the same number
    // free and both write it. The bill's row is locked first and the counter second; keeping one
    // order everywhere avoids two sessions waiting for each other.
    travaNumeracaoDaSerie(c, g.origem, g.serie);
    // The search gets branch of origin, series and number but not the Controle, so it cannot tell
    // the bill's own row from another's.
    const data::DataPacket usado =
        c.query(sqlOper(operacoes::SqlNumeroUsado), {Param{QStringLiteral("P0"), g.origem}, Param{QStringLiteral("P1"), g.serie},
                                          Param{QStringLiteral("P2"), numero}});
    if (!usado.rows.isEmpty())
        recusaOper(QString::fromUtf8("Este Conhecimento já existe, não pode ser Trocado o Número"));
    c.exec(sqlOper(operacoes::SqlRenumera), chave + Params{Param{QStringLiteral("Conhecimento"), numero}});
    historicoOper(c, filialLancamento, controle, q,
                  QString::fromUtf8("Número do Conhecimento Alterado de ") + g.numero + QStringLiteral(" para ") + numero);
}

// The date is checked before the lock. The bill is stored with midnight as its time, so the hour
// of the original emission is not kept.
void alteraDataDeEmissao(db::Connection &c, const QString &filialLancamento, const QString &controle, QDate data,
                         const QuemAltera &q)
{
    if (!data.isValid())
        recusaOper(QString::fromUtf8("Data de Emissão inválida"));
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    exigeOperacao(OperacaoPorNumero::Emissao, g);
    c.exec(sqlOper(operacoes::SqlNovaEmissao),
           chave + Params{Param{QStringLiteral("DataDeEmissao"), QDateTime(data, QTime(0, 0)), FieldType::DateTime}});
    // The old date comes from the values read under the lock, before the update replaced it.
    historicoOper(c, filialLancamento, controle, q,
                  QString::fromUtf8("Data de Emissão Alterada de ") + dataOper(g.emissao) + QStringLiteral(" para ") +
                      data.toString(QStringLiteral("dd/MM/yyyy")));
}

// The new bill copies the original's parties, places, invoices (when `comNotas`) and
// observations; its Controle is the branch's next, its freight amounts the original's times the
// service's percentage, and it awaits printing (a CT-e series in state "000"). `observacao`, when
// not empty, is one more observation line of the new bill.
QString geraNovoDocumento(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &servico,
                          bool comNotas, const QString &observacao, const QuemAltera &q)
{
    // The original is locked for the whole copy, so its rows in the several tables belong to the
    // same state of the bill.
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    exigeOperacao(OperacaoPorNumero::NovoDocumento, g);
    const data::DataPacket ser = c.query(sqlOper(operacoes::SqlServico), {Param{QStringLiteral("Servico"), servico.trimmed()}});
    // The service is looked up before a Controle is taken, so an unknown service uses up no
    // number.
    if (ser.rows.isEmpty())
        recusaOper(QString::fromUtf8("Serviço não Cadastrado: ") + servico.trimmed());
    const double percentual = ser.rows.first().value(2).toDouble();

    // Taken for the same branch as the original, which is why copiaLinhasDoCtrc has to replace
    // only the Controle.
    const QString novo = invoices::server::proximoControleDoConhecimento(c, filialLancamento);
    const bool cte = g.serie == QLatin1String(SerieCte);
    // The bill's own row goes first and the dependent tables after it. The function captures by
    // reference, which is sound because it runs only during this call.
    copiaLinhasDoCtrc(c, QStringLiteral("CONHECIMENTO"), chave, novo, [&](QHash<QString, QVariant> &v) {
        // A column is cleared only if the table read has it. The clearing precedes the assignments
        // below, which give one of these columns, CodigoDoErroCte, a value again.
        for (const QString &coluna : colunasQueNaoPassam())
            if (v.contains(coluna.toLower()))
                v[coluna.toLower()] = QVariant();
        // Each amount is scaled and rounded on its own: with a percentage of 50, 200.00 becomes
        // 100.00. A null stays null instead of turning into zero. Since the total is scaled like
        // the rest, it can differ by a cent from the sum of the rounded parts.
        for (const QString &coluna : valoresDoFrete())
            if (const QString k = coluna.toLower(); v.contains(k) && !v.value(k).isNull())
                v[k] = text::roundMoney(v.value(k).toDouble() * percentual / 100.0);
        // The keys must be in lower case to match the copy. The bill's number starts out equal to
        // its new Controle, and both dates are the moment of the request and not those of the
        // original.
        v[QStringLiteral("servico")] = servico.trimmed();
        v[QStringLiteral("conhecimento")] = novo;
        v[QStringLiteral("situacaodaimpressaodoctrc")] = QLatin1String(SituacaoAguardando);
        v[QStringLiteral("datadecadastro")] = q.agora;
        v[QStringLiteral("datadeemissao")] = q.agora;
        v[QStringLiteral("usuario")] = q.login.trimmed().left(15);
        // Other series keep the null set above, so only a CT-e starts with a state.
        if (cte)
            v[QStringLiteral("codigodoerrocte")] = QStringLiteral("000");
    });
    if (comNotas)
        copiaLinhasDoCtrc(c, QStringLiteral("ConhecimentoNotaFiscal"), chave, novo);
    // A table without rows for the original simply copies nothing. Observations are part of this
    // list, so the extra line below must come after it.
    for (const char *tabela : {"ConhecimentoObservacao", "ConhecimentoLocalDeEntrega", "ConhecimentoLocalDeSaida", "ConhecimentoRedespacho"})
        copiaLinhasDoCtrc(c, QLatin1String(tabela), chave, novo);
    const Params chaveNova = chaveOper(filialLancamento, novo);
    if (!observacao.trimmed().isEmpty()) {
        // Asked for under the new bill's key once the copied lines are in place, so the extra line
        // is numbered after them and does not collide with one.
        const QString linha = db::nextInGroup(c, QStringLiteral("ConhecimentoObservacao"), QStringLiteral("Linha"), 3, chaveNova);
        c.exec(QString::fromUtf8(operacoes::SqlObservacaoNova),
               chaveNova + Params{Param{QStringLiteral("Linha"), linha}, Param{QStringLiteral("Observacao"), observacao.left(100)}});
    }
    const QString descricao = servico.trimmed() + u'-' + ser.rows.first().value(1).toString().trimmed();
    // The link is recorded at both ends, so either bill's history leads to the other. The original
    // gets the new Controle, the new bill the original's number and Controle.
    historicoOper(c, filialLancamento, controle, q,
                  QString::fromUtf8("Gerado o Controle ") + novo + QString::fromUtf8(" com o Serviço ") + descricao);
    historicoOper(c, filialLancamento, novo, q,
                  QString::fromUtf8("Gerado a partir do Conhecimento ") + g.numero + QStringLiteral(" Controle ") +
                      controle.trimmed() + QString::fromUtf8(" com o Serviço ") + descricao);
    return novo;
}

// The code is cut to three characters wherever it is used, so "0012" is looked up, stored and
// recorded as "001". Returns the description from the register, which the screen shows.
QString alteraBloqueioDeFaturamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                    const QString &codigo, const QuemAltera &q)
{
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    exigeFaturamentoAberto(g);
    const data::DataPacket blq = c.query(sqlOper(operacoes::SqlBloqueio), {Param{QStringLiteral("Codigo"), codigo.trimmed().left(3)}});
    // An unknown code is refused before the update, so the queue never receives one from here.
    if (blq.rows.isEmpty())
        recusaOper(QString::fromUtf8("Situação de Faturamento não Cadastrada: ") + codigo.trimmed());
    // This statement numbers its parameters with the code first, so the named key in `chave`
    // cannot be reused for it.
    c.exec(sqlOper(operacoes::SqlNovoBloqueio), {Param{QStringLiteral("P0"), codigo.trimmed().left(3)},
                                      Param{QStringLiteral("P1"), filialLancamento.trimmed()},
                                      Param{QStringLiteral("P2"), controle.trimmed()}});
    const QString descricao = blq.rows.first().value(1).toString().trimmed();
    historicoOper(c, filialLancamento, controle, q,
                  QString::fromUtf8("Situação de Faturamento Alterada de ") + g.bloqueio + QStringLiteral(" para ") +
                      codigo.trimmed().left(3) + u'-' + descricao);
    return descricao;
}

// Applies one code to many bills through the single-bill function, so each gets the same lock,
// checks and history line. An empty list changes nothing and answers zero, but an empty code is
// refused even then.
qint64 alteraBloqueioDeFaturamentoDaLista(db::Connection &c, const QString &codigo, const QList<QPair<QString, QString>> &chaves,
                                          const QuemAltera &q)
{
    if (codigo.trimmed().isEmpty())
        recusaOper(QString::fromUtf8("Escolha um código de bloqueio"));
    qint64 alterados = 0;
    for (const auto &[filial, controle] : chaves) {
        // Bills outside the billing queue are passed over without an error and not counted: three
        // keys with one outside the queue answer 2. A bill that is in the queue but refused still
        // throws, which ends the loop.
        if (c.scalar(QStringLiteral("Select 1 from CONHECIMENTOAFATURAR where FilialLancamento=:P0 and Controle=:P1"),
                     {Param{QStringLiteral("P0"), filial.trimmed()}, Param{QStringLiteral("P1"), controle.trimmed()}})
                .isNull())
            continue;
        alteraBloqueioDeFaturamento(c, filial, controle, codigo, q);
        ++alterados;
    }
    return alterados;
}

// The billing queue holds no payer of its own: the bill's row there stays as it is. Only a bill
// still in the queue changes payer, and not while an invoice's link holds it (a link of a
// cancelled invoice does not; one without a situation counts as invoiced).
void alteraResponsavelPeloFrete(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &cnpj,
                                const QuemAltera &q)
{
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    exigeFaturamentoAberto(g);
    // The client register decides: the CNPJ written to the bill is the one the register holds, not
    // the text received.
    const data::DataPacket cli = c.query(sqlOper(operacoes::SqlClienteDoPagador), {Param{QStringLiteral("Cnpj"), cnpj.trimmed()}});
    // Empty text is refused even if the register had a client without a CNPJ.
    if (cnpj.trimmed().isEmpty() || cli.rows.isEmpty())
        recusaOper(QString::fromUtf8("Cliente não Cadastrado!"));
    const QString novo = cli.rows.first().value(0).toString().trimmed();
    c.exec(sqlOper(operacoes::SqlNovoPagador), chave + Params{Param{QStringLiteral("Cnpj"), novo}});
    historicoOper(c, filialLancamento, controle, q,
                  QString::fromUtf8("Responsável pelo Frete Alterado de ") + g.pagador + QStringLiteral(" para ") + novo + u' ' +
                      cli.rows.first().value(1).toString().trimmed());
}

// The series a bill may be changed to. The comparison is exact, so "nf" is not accepted for "NF".
const QStringList &seriesDoConhecimento()
{
    static const QStringList s{QStringLiteral("NF"), QStringLiteral("NFST"), QStringLiteral("UNI"), QStringLiteral("MINUTA")};
    return s;
}

// A bill printed or grouped keeps its series; so does a CT-e whose document SEFAZ already knows
// (an access key, or a state past "000"). A cancelled bill is not refused. The CT-e state
// follows the series: "000" entering the CT-e series, none leaving it.
void alteraSerieDaNota(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &serie,
                       const QuemAltera &q)
{
    const QString nova = serie.trimmed();
    if (!seriesDoConhecimento().contains(nova))
        recusaOper(QString::fromUtf8("Série inválida: ") + nova);
    const Params chave = chaveOper(filialLancamento, controle);
    const CtrcGravado g = leCtrcTravado(c, chave);
    // Printed and grouped share one message. Both are read under the lock, so the bill cannot be
    // printed by a session using the same lock between this test and the update.
    if (g.estado.e(SituacaoImpresso) || g.estado.e(SituacaoAgrupado))
        recusaOper(QString::fromUtf8("Série desta Nota náo pode mais ser Alterada."));
    // An empty state and "000" pass; any other code, such as "100", is refused, and so is an
    // access key with no code at all.
    if (!g.dacte.isEmpty() || (!g.codigoCte.isEmpty() && g.codigoCte != QLatin1String("000")))
        recusaOper(QString::fromUtf8("Este CT-e já existe no SEFAZ (situação ") + g.codigoCte +
                   QString::fromUtf8(") e sua Série não pode ser Alterada."));
    const bool cte = nova == QLatin1String(SerieCte);
    // Series and state are written by one statement, so a bill is never seen with the new series
    // and the state of the old one. An empty QVariant clears the code.
    c.exec(sqlOper(operacoes::SqlNovaSerie), chave + Params{Param{QStringLiteral("Serie"), nova},
                                                 Param{QStringLiteral("Codigo"), cte ? QVariant(QStringLiteral("000")) : QVariant()}});
    historicoOper(c, filialLancamento, controle, q,
                  QString::fromUtf8("Série Alterada de ") + g.serie + QStringLiteral(" para ") + nova);
}

// The Controle is brought to its stored form first: "4711" becomes "000000004711". Empty text is
// not a number and is refused with the same message as letters.
void excluiConhecimentoPorNumero(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemAltera &q)
{
    QString ctl = controle.trimmed();
    bool numerico = false;
    const qlonglong n = ctl.toLongLong(&numerico);
    if (!numerico || n < 0)
        recusaOper(QString::fromUtf8("Utilize apenas números para este campo!"));
    ctl = QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
    const Params chave = chaveOper(filialLancamento, ctl);
    const CtrcGravado g = leCtrcTravado(c, chave);
    // Asks the receivables directly instead of using the invoice fields already read, so a
    // receivable alone is enough to keep the bill.
    if (!c.query(sqlOper(operacoes::SqlContaReceberDoCtrc), chave).rows.isEmpty())
        recusaOper(QString::fromUtf8("Este Conhecimento já esta Faturado e não poderá ser Excluido!"));
    // Unlike the cancellation, this test ignores the series: the code alone stops the deletion.
    if (situacoesDoCteNaSefaz().contains(g.codigoCte))
        recusaOper(QString::fromUtf8("Este CT-e está no SEFAZ (situação ") + g.codigoCte +
                   QString::fromUtf8(") e deve ser Cancelado ou Inutilizado no SEFAZ antes da Exclusão!"));
    // The padded Controle is passed on, not the text received. No history line is added here;
    // login and time go along with the request instead.
    invoices::server::excluiConhecimento(c, {filialLancamento.trimmed(), ctl, q.login, q.agora});
}

// The form names are the ones the method rights below ask for, so a name changed in one place must
// change in the other.
void semeiaMenuDasOperacoesPorNumero(db::Connection &c)
{
    registers::server::SemeiaMenuOperacional(c, {
        {"1230", "0980", "Estornar Data de Entrega por Número", "098.004", "Form_EstornoCtrcVantorel"},
        {"1231", "0980", "Cancelar Conhecimento por Número", "098.005", "Form_CancelarCtrcVantorel"},
        {"1232", "0980", "Alterar Número do Conhecimento", "098.006", "Form_AlterarNumeroDeCtrcVantorel"},
        {"1233", "0980", "Alterar Data de Emissão do Conhecimento", "098.007", "Form_AlterarDataEmissaoDeCtrcVantorel"},
        {"1235", "0980", "Geração de Re-Entrega e Devoluções", "098.008", "Form_GeracaoDeNovoDocumento"},
        {"1236", "0980", "Alterar Situação de Faturamento do Conhecimento", "098.009",
         "Form_AlterarSituacaoFaturamentoDoCtrcVantorel"},
        {"1237", "0980", "Alterar Responsável pelo Frete", "098.010", "Form_AlteraResponsavelPeloFreteVantorel"},
        {"1238", "0980", "Substituir Número do Conhecimento", "098.011", "Form_ConhecimentoNumero"},
        {"1239", "0980", "Alterar Série do Conhecimento", "098.012", "Form_AlterarSerie"},
    });
}

} // namespace cv::billoflading::server

namespace {

using namespace cv;
using billoflading::server::QuemAltera;

// Every operation takes its author from here, so login, branch and time are read once per call and
// agree throughout its history lines.
QuemAltera quemOper(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// EstornaDataDeEntregaCnh(FilialLancamento, Controle, branch, login): the branch and login sent
// are not trusted; the session's count.
QVariant estornaDataDeEntregaCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    billoflading::server::estornaDataDeEntrega(ctx.db(), a.text(0), a.text(1), quemOper(ctx));
    return true;
}

// CnhCancelar(FilialLancamento, Controle, "Cancelar", reason): only "Cancelar" changes anything.
QVariant cnhCancelar(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The word must match exactly, apart from surrounding blanks; "cancelar" answers false before
    // the bill is read.
    if (a.text(2).trimmed() != QLatin1String("Cancelar"))
        return false;
    billoflading::server::cancelaConhecimento(ctx.db(), a.text(0), a.text(1), a.text(3), quemOper(ctx));
    return true;
}

QVariant alterarNumeroDoConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    billoflading::server::alteraNumeroDoConhecimento(ctx.db(), a.text(0), a.text(1), a.text(2), quemOper(ctx));
    return true;
}

// AlteraDataDeEmissaoCnh(FilialLancamento, Controle, date): the bill is written only by the
// server, so the screen's update comes here.
QVariant alteraDataDeEmissaoCnh(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Dates are taken as such, and text must begin with an ISO date: "2024-03-05T00:00:00" works,
    // while "05/03/2024" gives an invalid date that alteraDataDeEmissao refuses.
    QDate d;
    const QVariant v = a.value(2);
    if (v.metaType().id() == QMetaType::QDate)
        d = v.toDate();
    else if (v.metaType().id() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    billoflading::server::alteraDataDeEmissao(ctx.db(), a.text(0), a.text(1), d, quemOper(ctx));
    return true;
}

// GerarNovoDocumento(FilialLancamento, Controle, service, invoices, observation, login):
// argument 4 "SIM" copies the original's invoices (anything else leaves them out); argument 5,
// when not empty, is one more observation line of the new bill (the screen sends none). The
// login sent is not trusted.
QVariant gerarNovoDocumento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The positions count from zero: 3 is the "SIM" flag and 4 the observation. The new Controle
    // is dropped, so the client learns only that the call succeeded.
    billoflading::server::geraNovoDocumento(ctx.db(), a.text(0), a.text(1), a.text(2),
                                            a.text(3).trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0,
                                            a.text(4), quemOper(ctx));
    return true;
}

// AlteraBloqueioDeFaturamento(FilialLancamento, Controle, block code): answers the block's text.
// AlteraBloqueioDeFaturamento(block code, packet of the bills' FilialLancamento and Controle):
// the blocking screen's form, told apart by its packet; answers the number of bills changed.
QVariant alteraBloqueioDeFaturamento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The type of the second argument tells the two forms apart: a packet means the list, anything
    // else is read as a Controle. The answer differs too, a count for the list and a text for the
    // single bill.
    if (a.value(1).metaType() == QMetaType::fromType<data::DataPacket>()) {
        QList<QPair<QString, QString>> chaves;
        // The packet is read by position, so its first column must be FilialLancamento and its
        // second Controle.
        for (const data::Row &chave : a.value(1).value<data::DataPacket>().rows)
            chaves.append({chave.value(0).toString(), chave.value(1).toString()});
        return billoflading::server::alteraBloqueioDeFaturamentoDaLista(ctx.db(), a.text(0), chaves, quemOper(ctx));
    }
    return billoflading::server::alteraBloqueioDeFaturamento(ctx.db(), a.text(0), a.text(1), a.text(2), quemOper(ctx));
}

// AlteraResponsavelPeloFrete(FilialLancamento, Controle, CNPJ, name, login): the name stored is
// the client register's, the login the session's.
QVariant alteraResponsavelPeloFrete(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Arguments 3 and 4 are accepted for the sake of the call's form and never read.
    billoflading::server::alteraResponsavelPeloFrete(ctx.db(), a.text(0), a.text(1), a.text(2), quemOper(ctx));
    return true;
}

QVariant alteraSerieDaNota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    billoflading::server::alteraSerieDaNota(ctx.db(), a.text(0), a.text(1), a.text(2), quemOper(ctx));
    return true;
}

// ExcluiConhecimento(FilialLancamento, Controle): the logins MASTER and ADMINISTRADOR only.
QVariant excluiConhecimento(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The login restriction is not tested here but in the right given at registration, so a second
    // registration of this function would have to repeat it.
    billoflading::server::excluiConhecimentoPorNumero(ctx.db(), a.text(0), a.text(1), quemOper(ctx));
    return true;
}

// Spreads the methods over four server identities, so a client has to call each on the server it
// is registered under. The database is needed only for the menu rows; the methods are registered
// without it.
void registraOperacoesPorNumero(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    auto &m = server.methods();
    m.add(operacional, QStringLiteral("EstornaDataDeEntregaCnh"), MethodRight::menu({QStringLiteral("Form_EstornoCtrcVantorel")}),
          estornaDataDeEntregaCnh);
    m.add(operacional, QStringLiteral("CnhCancelar"), MethodRight::menu({QStringLiteral("Form_CancelarCtrcVantorel")}), cnhCancelar);
    // Two screens share this method, and either one's menu right is listed for it; both therefore
    // meet the same checks.
    m.add(operacional, QStringLiteral("AlterarNumeroDoConhecimento"),
          MethodRight::menu({QStringLiteral("Form_AlterarNumeroDeCtrcVantorel"), QStringLiteral("Form_ConhecimentoNumero")}),
          alterarNumeroDoConhecimento);
    m.add(operacional, QStringLiteral("AlteraDataDeEmissaoCnh"),
          MethodRight::menu({QStringLiteral("Form_AlterarDataEmissaoDeCtrcVantorel")}), alteraDataDeEmissaoCnh);
    m.add(operacional, QStringLiteral("GerarNovoDocumento"), MethodRight::menu({QStringLiteral("Form_GeracaoDeNovoDocumento")}),
          gerarNovoDocumento);
    m.add(licenca, QStringLiteral("AlteraBloqueioDeFaturamento"),
          MethodRight::menu({QStringLiteral("Form_AlterarSituacaoFaturamentoDoCtrcVantorel"), QStringLiteral("Form_BloquearConhecimentos")}),
          alteraBloqueioDeFaturamento);
    m.add(operacional, QStringLiteral("AlteraSerieDaNota"), MethodRight::menu({QStringLiteral("Form_AlterarSerie")}),
          alteraSerieDaNota);
    // The one method here granted by login instead of by menu, so no menu row can open it to other
    // users.
    m.add(QLatin1String(remote::identity::Acesso.progId), QStringLiteral("ExcluiConhecimento"),
          MethodRight::logins({QStringLiteral("MASTER"), QStringLiteral("ADMINISTRADOR")}), excluiConhecimento);
    m.add(financeiro, QStringLiteral("AlteraResponsavelPeloFrete"),
          MethodRight::menu({QStringLiteral("Form_AlteraResponsavelPeloFreteVantorel"), QStringLiteral("Form_ResponsavelPeloFrete")}),
          alteraResponsavelPeloFrete);
    if (!database)
        return;
    // All nine rows are seeded in one transaction, so a failure halfway commits none of them.
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    billoflading::server::semeiaMenuDasOperacoesPorNumero(*c);
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(billoflading_pornumero_operacoes, registraOperacoesPorNumero)
