/*
 * Holds the rules of the payables: what the entry screen may store through its provider, and how
 * the server creates, pays and renumbers them. A payable has instalments, and an instalment's
 * ledger opens with a "001" debit from which its balance is worked out; the checks, geraContaPagar
 * and pagaContas all keep to that. Payments go through pagaContas, which posts to the ledger,
 * updates the instalment and enters the money through lancaNoCaixa. These routines open no
 * transaction: they rely on the caller's, both for their locks and to undo a refusal.
 */
#include "finance/server/ContasAPagar.h"
#include "finance/server/Parametros.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/Consultas.h"
#include "finance/Parcelas.h"
#include "finance/payables/ConsultasDoLancamento.h"
#include "platform/text/NumberFormat.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace cv::finance::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

using namespace parametros;

namespace {

QVariant valorDe(const Params &valores, const char *coluna) { return data::paramValue(valores, QLatin1String(coluna)); }
// NULL and blanks read as the same empty text, so the rules below can test a column with
// isEmpty().
QString textoDe(const Params &valores, const char *coluna) { return valorDe(valores, coluna).toString().trimmed(); }

// The key of a payable, trimmed, as the parameters of the statements on it. chaveDaParcela adds
// the instalment's order to it.
Params chaveDaConta(const QString &filial, const QString &controle)
{
    return {pp("FilialLancamento", filial.trimmed()), pp("Controle", controle.trimmed())};
}
Params chaveDaParcela(const QString &filial, const QString &controle, const QString &ordem)
{
    return chaveDaConta(filial, controle) << pp("Ordem", ordem.trimmed());
}

QList<db::DetailDef::Link> daConta()
{
    return {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")}, {QStringLiteral("Controle"), QStringLiteral("Controle")}};
}

// Reads the mark from the stored payable because instalments, postings and apportionment rows
// don't carry it themselves.
bool contaDoSistema(db::Connection &c, const Params &valores)
{
    const QVariant v = c.scalar(QStringLiteral("Select LancadoPeloSistema from CONTAPAGAR where FilialLancamento=:FilialLancamento and "
                                               "Controle=:Controle"),
                                chaveDaConta(textoDe(valores, "FilialLancamento"), textoDe(valores, "Controle")));
    return v.toString().trimmed() == QLatin1String("SIM");
}

// Columns only the server's pay, reversal and settlement routines write: a delta neither changes
// them nor inserts them set (a new instalment may say it is open; a new payable's system mark is
// the row rules' own refusal).
void colunasDoServidorNoCP(const data::Delta &delta, const db::ProviderWriter &)
{
    // naEntrada says what an insert may bring. Null leaves the insert unjudged here, an empty text
    // requires the column blank, and another text allows that value or blank. A new instalment may
    // thus say ABERTA or nothing, while LIQUIDADA is refused; a new payable's system mark is left
    // to recusaDaLinha.
    struct Coluna { const char *tabela, *coluna, *naEntrada; };
    static const Coluna colunas[] = {
        {"ContaPagar", "LancadoPeloSistema", nullptr},
        {"ContaPagarDuplicata", "SituacaoDaDuplicata", situacao::Aberta},
        {"ContaPagarDuplicata", "DataDaLiquidacao", ""},
        {"ContaPagarDuplicata", "Estornado", ""},
        {"ContaPagarObservacao", "Sistema", "NAO"},
    };
    for (const Coluna &k : colunas)
        for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(k.tabela), QLatin1String(k.coluna))) {
            const QString depois = r.after.isNull() ? QString() : r.after.toString().trimmed();
            // A modification is refused when the delta carries the column with another value.
            // Sending the stored value back unchanged is accepted.
            const bool recusa = r.kind == UpdateKind::Insert
                                    ? k.naEntrada && !depois.isEmpty() && depois != QLatin1String(k.naEntrada)
                                    : r.kind == UpdateKind::Modify && r.carried && r.before != r.after;
            if (recusa)
                throw data::RemoteError(QStringLiteral("denied"),
                                        QString::fromUtf8("%1 de %2 é gravado pelo servidor").arg(QLatin1String(k.coluna), QLatin1String(k.tabela)));
        }
}

// The row rules of the payables tables, checked for each row a delta writes.
QString recusaDaLinha(db::Connection &c, const QString &tabela, UpdateKind kind, const Params &valores)
{
    // The order of these branches matters. Observations are settled first, because a payable
    // entered by the system still takes them; the payable itself is judged by its own mark; what
    // remains is child rows, which are checked against the mark of their payable. An empty result
    // accepts the row.
    const QString t = tabela.toUpper();
    if (t == QLatin1String("CONTAPAGAROBSERVACAO")) {
        // values as stored: a line the server's corrections wrote stays as written (the column
        // itself is the server's, colunasDoServidorNoCP)
        if (kind != UpdateKind::Insert && textoDe(valores, "Sistema") == QLatin1String("SIM"))
            return QString::fromUtf8("Linha de histórico do sistema não pode ser alterada");
        return {};
    }
    if (t == QLatin1String("CONTAPAGAR")) {
        // a workstation neither changes a system payable nor enters one as the system's
        if (textoDe(valores, "LancadoPeloSistema") == QLatin1String("SIM"))
            return QStringLiteral("Conta lançada pelo sistema: só aceita observações");
        return {};
    }
    // Comes after the two returns above: moved to the top, it would refuse observations on a
    // system payable as well.
    if (contaDoSistema(c, valores))
        return QStringLiteral("Conta lançada pelo sistema: só aceita observações");
    if (t == QLatin1String("CONTAPAGARDUPLICATA")) {
        const QString s = textoDe(valores, "SituacaoDaDuplicata");
        // An instalment that is no longer open can be neither changed nor deleted, because its
        // payments already rest on the stored figures.
        if (kind != UpdateKind::Insert && s != QLatin1String(situacao::Aberta))
            return QStringLiteral("Parcela %1 %2: só parcelas ABERTA podem ser alteradas").arg(textoDe(valores, "Ordem"), s);
        if (kind == UpdateKind::Insert && !s.isEmpty() && s != QLatin1String(situacao::Aberta))
            return QStringLiteral("Parcela nova deve estar ABERTA");
        return {};
    }
    if (t == QLatin1String("CONTAPAGARDUPLICATACC")) {
        // Through the provider the ledger takes its opening posting alone. Payment, discount and
        // interest postings come from pagaContas, which updates the instalment's totals along with
        // them.
        if (textoDe(valores, "CodigoDeLancamento") != QLatin1String(lancamento::Inicial))
            return QStringLiteral("Lançamento %1: pagamentos, descontos e estornos só pelo servidor").arg(textoDe(valores, "CodigoDeLancamento"));
        return {};
    }
    // Deleting an apportionment row passes, so a row with an empty centre can still be removed.
    if (t == QLatin1String("CONTAPAGARCENTRODECUSTO") && kind != UpdateKind::Delete) {
        const QString cc = textoDe(valores, "CentroDeCusto");
        if (cc.isEmpty() || cc == QLatin1String(SemConta))
            return QStringLiteral("Informe o Centro de Custo desta conta");
    }
    return {};
}

// A new payable of a type numbered automatically whose document the screen left empty takes
// the next number of its type and branch; the counter starts above the greatest eight-digit
// document already stored, and a stored document of other characters is passed over.
QString contadorDoDocumento(const QString &tipo, const QString &filial)
{
    // One counter for each type and branch. proximoDocumento and renumeraDocumentos must both
    // build the name here, or a renumbering would leave the automatic numbers following another
    // sequence.
    return QStringLiteral("ContaPagar.Chave.") + tipo + QLatin1Char('.') + filial;
}

} // namespace

// With 00000041 as the greatest numeric document, the counter is brought up to 41 and the result
// is 00000042. When the query returns no eight-digit document, the counter carries on from where
// it stood.
QString proximoDocumento(db::Connection &c, const QString &tipo, const QString &filial)
{
    const QString contador = contadorDoDocumento(tipo, filial);
    for (const data::Row &r : c.query(texto(sql::MaioresDocumentos), {pp("TipoDeConta", tipo), pp("Filial", filial)}).rows) {
        const QString doc = r.value(0).toString().trimmed();
        // Eight characters, each from 0 to 9. A document such as NF-00123 has the right length but
        // fails on its letters, and the loop goes on to the next one.
        bool numerico = doc.size() == 8;
        for (QChar ch : doc)
            numerico = numerico && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (numerico) {
            db::advanceCounter(c, contador, doc.toLongLong());
            // The first numeric document ends the search, which counts on the query giving the
            // greatest ones first.
            break;
        }
    }
    return QStringLiteral("%1").arg(db::nextNumber(c, contador), 8, 10, QLatin1Char('0'));
}

namespace {

// Fills in what the screen may leave out of a new payable: the system mark and, for a type
// numbered automatically, the document. Rows of other tables and changes to stored payables pass
// through untouched.
QString completaContaNova(db::Connection &c, const QString &tabela, UpdateKind kind, Params &valores, const db::ProviderWriter &)
{
    if (kind != UpdateKind::Insert || tabela.compare(QLatin1String("ContaPagar"), Qt::CaseInsensitive) != 0)
        return {};
    bool temMarca = false;
    for (Param &p : valores)
        if (p.name.compare(QLatin1String("LancadoPeloSistema"), Qt::CaseInsensitive) == 0) {
            temMarca = true;
            // Just a blank mark becomes NAO. A SIM sent by a workstation is left as it is, for
            // recusaDaLinha to refuse.
            if (p.value.toString().trimmed().isEmpty())
                p.value = QStringLiteral("NAO");
        }
    if (!temMarca)
        valores.append(pp("LancadoPeloSistema", QStringLiteral("NAO")));
    // A document typed by the user is kept, and no number is drawn for it.
    if (!textoDe(valores, "Chave").isEmpty())
        return {};
    const QString tipo = textoDe(valores, "TipoDeConta");
    if (c.scalar(texto(sql::TipoNumerado), {pp("TipoDeConta", tipo)}).toString().trimmed() != QLatin1String("SIM"))
        return {};
    const QString chave = proximoDocumento(c, tipo, textoDe(valores, "Filial"));
    // An existing parameter is filled in place, and the column is appended just when the delta
    // didn't bring it, so Chave doesn't end up in the insert twice.
    for (Param &p : valores)
        if (p.name.compare(QLatin1String("Chave"), Qt::CaseInsensitive) == 0) {
            p.value = chave;
            return {};
        }
    valores.append(pp("Chave", chave));
    return {};
}

// A new instalment comes with its opening ledger row (code "001", its debit): without it the
// instalment has no balance to pay and can never be settled, so the whole payable is refused.
void recusaParcelaSemLancamentoInicial(const data::Delta &delta)
{
    // A nested detail has its own field list, so positions are looked up afresh at each level: in
    // the master, in the instalments and in the postings.
    const auto indice = [](const data::Delta &d, const char *nome) {
        for (int i = 0; i < d.fields.size(); ++i)
            if (d.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int iDup = indice(delta, "SQLDataSet_CPDuplicata");
    // A delta without instalments, such as one that just adds an observation, has nothing to
    // check.
    if (iDup < 0)
        return;
    for (const data::DeltaRow &mestre : delta.rows)
        for (const auto &[campo, parcelas] : mestre.details) {
            if (campo != iDup)
                continue;
            const int iCC = indice(parcelas, "SQLDataSet_CPDuplicataCC"), iOrdem = indice(parcelas, "Ordem");
            for (const data::DeltaRow &parcela : parcelas.rows) {
                if (parcela.kind != UpdateKind::Insert)
                    continue;
                // One inserted posting with the code 001 is enough. Modified or deleted postings
                // don't count, since a new instalment can't have a stored one to modify.
                bool temInicial = false;
                for (const auto &[sub, lancamentos] : parcela.details) {
                    const int iCodigo = indice(lancamentos, "CodigoDeLancamento");
                    if (sub != iCC || iCodigo < 0)
                        continue;
                    for (const data::DeltaRow &l : lancamentos.rows)
                        temInicial = temInicial
                                     || (l.kind == UpdateKind::Insert && l.newValues.value(iCodigo).toString().trimmed() == QLatin1String("001"));
                }
                if (!temInicial)
                    throw data::RemoteError(QStringLiteral("denied"),
                                            QStringLiteral("A parcela %1 da conta a pagar não tem o lançamento inicial (código 001): "
                                                           "a conta não foi gravada.")
                                                .arg(parcela.newValues.value(iOrdem).toString().trimmed()));
            }
        }
}

// A changed open instalment's value becomes the debit of its launch, so its balance stays value
// minus credits: the delta's new value is written to the "001" posting before the rows are.
void moveDebitoDoValor(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &)
{
    // Finds the field holding the instalments. Without it the delta changes no instalment value,
    // and there is no debit to move.
    const int iDup = [&] {
        for (int i = 0; i < delta.fields.size(); ++i)
            if (delta.fields[i].name.compare(QLatin1String("SQLDataSet_CPDuplicata"), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }();
    if (iDup < 0)
        return;
    for (const data::DeltaRow &mestre : delta.rows)
        for (const auto &par : mestre.details) {
            if (par.first != iDup)
                continue;
            const data::Delta &detalhe = par.second;
            const auto campo = [&](const char *n) {
                for (int i = 0; i < detalhe.fields.size(); ++i)
                    if (detalhe.fields[i].name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                        return i;
                return -1;
            };
            const int fl = campo("FilialLancamento"), ct = campo("Controle"), ord = campo("Ordem"), val = campo("Valor");
            if (fl < 0 || ct < 0 || ord < 0 || val < 0)
                continue;
            for (const data::DeltaRow &r : detalhe.rows) {
                // New instalments are passed over because they bring their own opening posting,
                // and modified ones are passed over unless the bit of Valor is set.
                if (r.kind != UpdateKind::Modify || val >= r.changed.size() || !r.changed.testBit(val))
                    continue;
                // The key comes from the old values, which are the ones the stored posting can be
                // found under.
                const Params chave = chaveDaParcela(r.oldValues.value(fl).toString(), r.oldValues.value(ct).toString(),
                                                    r.oldValues.value(ord).toString());
                // Raising an open instalment from 100.00 to 120.00 sets its opening debit to
                // 120.00; with 30.00 already paid, the balance goes from 70.00 to 90.00.
                c.exec(texto(sql::DebitoDoLancamentoInicial), chave + Params{dinheiro("Debito", r.newValues.value(val).toDouble())});
            }
        }
}

} // namespace

QStringList telasDoContasAPagar() { return {QStringLiteral("Form_ContaPagar"), QStringLiteral("Form_Manutencao")}; }
// The payment has its own list of screens: the entry screen is in both, the maintenance screen
// just in the one above.
QStringList telasDoPagamento() { return {QStringLiteral("Form_ContaPagar"), QStringLiteral("Form_ContaPagarPagamento")}; }

// Describes the payable as a tree: instalments with their postings one level further down,
// observations and apportionment. The detail names are the ones that the two checks on instalments
// search for, so they have to change together.
db::ProviderDef provedorCP()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCP);
    def.sql = texto(sql::ContaPagarDoCP);
    def.allowCommandText = true;
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_CPDuplicata"), texto(sql::DuplicatasDoCP), daConta(),
                      {db::DetailDef{QStringLiteral("SQLDataSet_CPDuplicataCC"), texto(sql::LancamentosDoCP),
                                     daConta() + QList<db::DetailDef::Link>{{QStringLiteral("Ordem"), QStringLiteral("Ordem")}},
                                     {}}}},
        db::DetailDef{QStringLiteral("SQLDataSet_CPObs"), texto(sql::ObservacoesDoCP), daConta(), {}},
        db::DetailDef{QStringLiteral("SQLDataSet_CPCC"), texto(sql::RateioDoCP), daConta(), {}},
    };
    // Controle is numbered within the entering branch. geraContaPagar draws its numbers under the
    // same counter name with the branch added, so both ways of creating a payable must keep
    // sharing one sequence, or keys could collide.
    db::NumberedField controle;
    controle.field = QStringLiteral("Controle");
    controle.counter = QStringLiteral("ContaPagar.Controle");
    controle.counterFrom = QStringLiteral("FilialLancamento");
    controle.always = true;
    def.numbered = {controle};
    // The entering branch is that of the session and not a value sent by the screen. It is part of
    // the key, and the numbering above depends on it.
    def.stamped = {db::StampedField{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch}};
    // the apportionment row as the entry screen sends it: its own columns first (they name the
    // table the rows are written to), then the display columns joined from the chart, fixed
    // texts the client never fills (an outer join's NOT NULL says nothing)
    struct Coluna { const char *nome; FieldType tipo; int tamanho; bool exigida; };
    static const Coluna rateio[] = {
        {"FilialLancamento", FieldType::FixedChar, 2, true}, {"Controle", FieldType::FixedChar, 12, true},
        {"Filial", FieldType::FixedChar, 2, true}, {"Conta", FieldType::FixedChar, 4, true},
        {"CentroDeCusto", FieldType::FixedChar, 8, true}, {"Ordem", FieldType::FixedChar, 7, true},
        {"Valor", FieldType::Float, 0, false}, {"IdConta", FieldType::FixedChar, 4, false},
        {"ContaReduzidaConta", FieldType::FixedChar, 10, false}, {"DescricaoConta", FieldType::FixedChar, 60, false},
        {"IdCusto", FieldType::FixedChar, 4, false}, {"ContaReduzidaCusto", FieldType::FixedChar, 10, false},
        {"DescricaoCusto", FieldType::FixedChar, 60, false}, {"ContaConta", FieldType::FixedChar, 30, false},
        {"ContaCusto", FieldType::FixedChar, 30, false},
    };
    for (const Coluna &k : rateio) {
        data::FieldDef f;
        // The prefix ties the column to the nested apportionment dataset, so its description isn't
        // taken for a column of the payable.
        f.name = QStringLiteral("SQLDataSet_CPCC.") + QLatin1String(k.nome);
        f.type = k.tipo;
        f.size = k.tamanho;
        f.required = k.exigida;
        def.servedShape << f;
    }
    def.checkWrite = colunasDoServidorNoCP;
    // The refusal runs before the debit is moved, so a delta lacking an opening posting stops
    // before anything has been written for it.
    def.checkWriteStored = [](db::Connection &c, const data::Delta &delta, const db::ProviderWriter &w) {
        recusaParcelaSemLancamentoInicial(delta);
        moveDebitoDoValor(c, delta, w);
    };
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    def.writeMenu = telasDoContasAPagar();
    return def;
}

// Joins the row checks to the five payables tables: recusaDaLinha judges the rows, and
// completaContaNova fills in a new payable.
db::TableRule regraDoContasAPagar()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ContaPagar"), QStringLiteral("ContaPagarDuplicata"), QStringLiteral("ContaPagarDuplicataCC"),
                    QStringLiteral("ContaPagarObservacao"), QStringLiteral("ContaPagarCentroDeCusto")};
    regra.writers = {QLatin1String(sql::ProviderCP)};
    regra.checkStored = recusaDaLinha;
    regra.follow = completaContaNova;
    return regra;
}

// Creates a payable for server code, without passing through the provider and its checks. It
// therefore writes by itself what they would demand: the number, the opening posting of each
// instalment and the apportionment. It returns the new Controle; together with the entering
// branch, that is the key.
QString geraContaPagar(db::Connection &c, const NovaContaPagar &n, const QDateTime &agora)
{
    const QString fl = n.filialLancamento.trimmed();
    if (fl.isEmpty())
        recusa(QStringLiteral("Filial do lançamento não informada"));
    if (n.valor < 0)
        recusa(QStringLiteral("Valor da conta a pagar negativo"));
    QString conta = n.conta.trimmed(), custo = n.centroDeCusto.trimmed();
    // When an automatic entry type is named, its configured account and cost centre replace the
    // ones the caller gave. A type not configured for the branch is refused, so the payable isn't
    // entered without them.
    if (!n.tipoDeLancamentoAutomatico.isEmpty()) {
        const data::DataPacket regra =
            c.query(texto(sql::LancamentoAutomatico), {pp("Filial", fl), pp("TipoDeLancamento", n.tipoDeLancamentoAutomatico)});
        if (regra.rows.isEmpty())
            recusa(QStringLiteral("Lançamento automático %1 não configurado para a filial %2").arg(n.tipoDeLancamentoAutomatico, fl));
        conta = regra.rows.first().value(0).toString().trimmed();
        custo = regra.rows.first().value(1).toString().trimmed();
    }
    // Zero or a negative count means a single instalment, and without a valid first due date the
    // first one falls due on the current day.
    const int parcelas = n.parcelas < 1 ? 1 : n.parcelas;
    const QDate primeiro = n.primeiroVencimento.isValid() ? n.primeiroVencimento : agora.date();
    const QString controle =
        QStringLiteral("%1").arg(db::nextNumber(c, QStringLiteral("ContaPagar.Controle.") + fl), 12, 10, QLatin1Char('0'));
    const Params chave = chaveDaConta(fl, controle);
    c.exec(texto(sql::NovaContaPagar),
           chave + Params{pp("TipoDeConta", n.tipoDeConta), pp("Chave", n.chave), pp("Fornecedor", n.fornecedor),
                          pp("Diversos", n.diversos), pp("Conta", conta), pp("Custo", custo), pp("Filial", n.filial.trimmed()),
                          pp("DataDaCompra", n.dataDaCompra.isValid() ? n.dataDaCompra : agora, FieldType::DateTime), dinheiro("ValorDaCompra", n.valor),
                          pp("Parcelas", parcelas, FieldType::Integer), pp("DataDoCadastro", agora, FieldType::DateTime)});
    // The amount is split once, and the same share is used for the instalment, its opening debit
    // and its apportionment, so the three agree to the cent.
    const QList<double> valores = valoresDasParcelas(n.valor, parcelas);
    for (int i = 0; i < parcelas; ++i) {
        const Params parcela = chave + Params{pp("Ordem", ordemDaParcela(i + 1, parcelas))};
        // Due dates are the first one plus whole intervals in days. From 10/05 with an interval of
        // 30, three instalments fall on 10/05, 09/06 and 09/07, not on the same day of each month.
        // The widening to qint64 keeps a long interval from overflowing.
        c.exec(texto(sql::NovaDuplicata),
               parcela + Params{dia("Vencimento", primeiro.addDays(qint64(i) * n.intervaloEmDias)), dinheiro("Valor", valores[i])});
        // Opens the ledger with sequence 001 and a debit for the full share. pagaContas goes on
        // from the last sequence, so the first posting of a payment is 002.
        c.exec(texto(sql::NovoLancamento),
               parcela + Params{pp("Sequencia", QStringLiteral("001")), pp("Codigo", QLatin1String(lancamento::Inicial)),
                                pp("Data", agora, FieldType::DateTime), dinheiro("Debito", valores[i]), dinheiro("Credito", 0)});
        c.exec(texto(sql::NovoRateio), parcela + Params{pp("Filial", n.filial.trimmed()), pp("Conta", conta), pp("CentroDeCusto", custo),
                                                        dinheiro("Valor", valores[i])});
    }
    return controle;
}

// Enters one cash-book movement and divides it among cost centres when an apportionment is given.
// It returns the key of the movement. Payments call it here, and the cancellation of a cheque
// calls it for reversed receipts.
ChaveDoCaixa lancaNoCaixa(db::Connection &c, const MovimentoDeCaixa &m)
{
    const QString conta = m.contaCaixa.trimmed(), filial = m.filial.trimmed();
    if (conta.isEmpty() || filial.isEmpty())
        recusa(QStringLiteral("Conta do caixa não informada"));
    if (!m.data.isValid())
        recusa(QStringLiteral("Data do movimento de caixa não informada"));
    // Exactly one side must be positive. Debit 10 with credit 0 passes; 0 with 0 and 10 with 5 are
    // both refused, because both comparisons give the same answer.
    if ((m.debito > 0) == (m.credito > 0))
        recusa(QStringLiteral("Movimento de caixa sem débito ou crédito"));
    // Numbers run separately for each cash account and branch, the same pair that the movement is
    // stored under.
    const QString grupo = conta + QLatin1Char('.') + filial;
    ChaveDoCaixa k;
    const Params onde{pp("ContaCaixa", conta), pp("Filial", filial)};
    k.controle = QStringLiteral("%1").arg(
        db::nextFreeNumber(c, QStringLiteral("Caixa.Controle.") + grupo, db::NumberedColumn{QStringLiteral("Caixa"), QStringLiteral("Controle"), 12, onde}),
        12, 10, QLatin1Char('0'));
    // ten digits of the same number: between a day's "000000" carry row and its "999999" and
    // "9999999999" balance rows, and never twice in an account
    k.ordemDeLancamento = k.controle.right(10);
    // an absent link or cost centre is NULL: the cash flow's every-centre selection leaves out
    // movements without a centre (transfers between the company's accounts) only when it is
    const auto opcional = [](const QString &s) { return s.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s.trimmed()); };
    c.exec(texto(sql::NovoMovimentoDeCaixa),
           onde + Params{pp("Controle", k.controle), pp("OrdemDeLancamento", k.ordemDeLancamento), pp("TipoDeConta", m.tipoDeConta),
                         pp("Documento", m.documento), pp("Conta", m.conta), pp("CentroDeCusto", opcional(m.centroDeCusto)), dia("Data", m.data),
                         dinheiro("Debito", m.debito), dinheiro("Credito", m.credito),
                         pp("ClienteFornecedorTransacao", m.historico.left(60)), pp("Historico1", m.historico1.left(100)),
                         pp("CPFilial", opcional(m.cpFilial)), pp("CPControle", opcional(m.cpControle)), pp("CPOrdem", opcional(m.cpOrdem)),
                         pp("CREmpresa", opcional(m.crEmpresa)), pp("CRFatura", opcional(m.crFatura)),
                         pp("CRSerieDaFatura", opcional(m.crSerieDaFatura)), pp("CROrdem", opcional(m.crOrdem)),
                         pp("TipoDeTransacao", m.tipoDeTransacao), pp("Usuario", m.usuario.left(15))});
    // The apportionment values serve as weights and needn't add up to the movement, so a partial
    // payment can use the rows of the whole instalment. With none, or with a zero sum, the
    // movement stands alone and the division below is avoided.
    double base = 0;
    for (const auto &r : m.rateio)
        base += r.valor;
    if (zero(base))
        return k;
    const double total = m.debito > 0 ? m.debito : m.credito;
    double lancado = 0;
    for (qsizetype i = 0; i < m.rateio.size(); ++i) {
        // the last row takes what the rounding left, so the rows sum to the movement
        const double v = i + 1 == m.rateio.size() ? text::roundMoney(total - lancado) : text::roundMoney(total * m.rateio[i].valor / base);
        lancado += v;
        c.exec(texto(sql::NovoRateioDoCaixa), onde + Params{pp("Controle", k.controle), pp("CentroDeCusto", m.rateio[i].centroDeCusto),
                                                             dinheiro("Valor", v), pp("Conta", m.rateio[i].conta)});
    }
    return k;
}

namespace {

int campo(const data::DataPacket &p, const char *nome) { return p.indexOf(QLatin1String(nome)); }
// A column the packet doesn't have reads as an invalid value, which converts to 0 or empty text.
// Lists without XJuros or XDescontos therefore pay without interest or discount.
QVariant celula(const data::DataPacket &p, const data::Row &r, const char *nome)
{
    const int i = campo(p, nome);
    return i < 0 ? QVariant() : r.value(i);
}

// The bank account of the selected cheque of the packet that pays this instalment; the selected
// cheques waiting to clear become "COMPENSADO" on the payment date.
QString contaDoCheque(db::Connection &c, const Pagamento &p, const QString &fl, const QString &ct, const QString &ord)
{
    QString conta;
    for (const data::Row &r : p.cheques.rows) {
        const QVariant sel = celula(p.cheques, r, "Selecionado");
        // Just an explicit false leaves the cheque out. When the packet has no Selecionado column,
        // or the cell is NULL, the cheque counts as selected.
        if (sel.isValid() && !sel.isNull() && !sel.toBool())
            continue;
        if (celula(p.cheques, r, "Filial").toString().trimmed() != fl || celula(p.cheques, r, "Controle").toString().trimmed() != ct
            || celula(p.cheques, r, "Ordem").toString().trimmed() != ord)
            continue;
        const Params id{pp("IDCheque", celula(p.cheques, r, "IDCheque").toLongLong(), FieldType::Integer)};
        const QVariant daConta = c.scalar(texto(sql::ContaDoCheque), id);
        // An id for which no account is found is skipped. If that leaves the instalment without an
        // account, pagaContas refuses the payment.
        if (daConta.isNull())
            continue;
        // When several cheques pay the same instalment, each is cleared, but the account returned
        // is that of the last one.
        conta = daConta.toString().trimmed();
        c.exec(texto(sql::ChequeCompensado), id + Params{dia("Data", p.data)});
    }
    return conta;
}

} // namespace

// Pays the marked instalments of the list in one go. The checks on the whole list come first; then
// each instalment is locked, checked against its balance, posted, updated and entered in the cash
// book; at the end, payables with nothing left open are reported. A refusal at any instalment
// throws, and the caller must then roll back, since earlier instalments and cheques may already
// have been written.
void pagaContas(db::Connection &c, const Pagamento &p)
{
    if (!p.data.isValid())
        recusa(QStringLiteral("Data do pagamento inválida"));
    if (p.data > p.hoje)
        recusa(QStringLiteral("Data do pagamento %1 posterior à data do servidor").arg(p.data.toString(QStringLiteral("dd/MM/yyyy"))));
    const data::DataPacket &l = p.lista;
    // Without these columns nothing could be identified or added up. They are tested by name up
    // front because celula would quietly read a missing one as empty.
    for (const char *n : {"FilialLancamento", "Controle", "Ordem", "Marcada", "XValorPrincipal"})
        if (campo(l, n) < 0)
            recusa(QStringLiteral("Lista de pagamento sem a coluna %1").arg(QLatin1String(n)));
    // Pointers into the caller's list, which is const and outlives the call, so the rows aren't
    // copied.
    QList<const data::Row *> marcadas;
    double soma = 0;
    for (const data::Row &r : l.rows)
        if (celula(l, r, "Marcada").toString().trimmed() == QLatin1String("SIM")) {
            marcadas << &r;
            soma += celula(l, r, "XValorPrincipal").toDouble();
        }
    const QString forma = p.forma.trimmed();
    // the compensation clears every cheque it selected, also those whose instalment it left out
    const bool compensacao = forma == QLatin1String(FormaCheque);
    int compensados = 0;
    if (compensacao)
        for (const data::Row &r : p.cheques.rows)
            if (celula(p.cheques, r, "Selecionado").toBool())
                compensados += int(c.exec(texto(sql::ChequeCompensado),
                                          {pp("IDCheque", celula(p.cheques, r, "IDCheque").toLongLong(), FieldType::Integer), dia("Data", p.data)}));
    // Clearing cheques is a complete operation by itself: if at least one was cleared, having no
    // marked instalment is no error.
    if (marcadas.isEmpty()) {
        if (compensados > 0)
            return;
        recusa(compensacao ? QStringLiteral("Nenhum cheque selecionado para compensação") : QStringLiteral("Nenhuma parcela marcada para pagamento"));
    }
    // A difference of one cent is let through. The limit is slightly above 0.01 because 100.01
    // minus 100.00 isn't exact in binary; 100.00 against 100.02 is refused.
    if (p.temValorPago && std::abs(text::roundMoney(soma) - text::roundMoney(p.valorPago)) > 0.0101)
        recusa(QStringLiteral("Valor pago %1 difere da soma das parcelas %2")
                   .arg(text::formatFloat(QStringLiteral("###,##0.00"), p.valorPago), text::formatFloat(QStringLiteral("###,##0.00"), soma)));
    QString contaDoCaixa;
    // Cash uses one account for the whole payment, the branch's own, so it is looked up once and a
    // missing one is refused before an instalment is touched.
    if (forma == QLatin1String(FormaDinheiro)) {
        contaDoCaixa = c.scalar(texto(sql::ContaCaixaDaFilial), {pp("Filial", p.filial)}).toString().trimmed();
        if (contaDoCaixa.isEmpty())
            recusa(QStringLiteral("Conta CAIXA não cadastrada para a filial %1").arg(p.filial));
    }
    // the apportionment of each payable, read once
    QHash<QString, QHash<QString, QList<MovimentoDeCaixa::Rateio>>> rateios;
    // The payables already locked, by branch and Controle. The same set tells the last loop which
    // payables this payment touched.
    QSet<QString> travadas;
    for (const data::Row *r : marcadas) {
        const QString fl = celula(l, *r, "FilialLancamento").toString().trimmed(), ct = celula(l, *r, "Controle").toString().trimmed(),
                      ord = celula(l, *r, "Ordem").toString().trimmed();
        const QString nome = fl + QLatin1Char(' ') + ct + QLatin1Char(' ') + ord;
        const Params chave = chaveDaParcela(fl, ct, ord);
        // a second session paying an instalment of the same payable waits here and then finds
        // it paid; the payable's instalments are locked together, once
        const QString daConta = fl + QLatin1Char('|') + ct;
        if (!travadas.contains(daConta)) {
            db::lockRow(c, QStringLiteral("ContaPagarDuplicata"), chaveDaConta(fl, ct));
            travadas.insert(daConta);
        }
        // Read after the lock, so the situation and the balance can't be changed by another
        // payment before this one is finished.
        const data::DataPacket dp = c.query(texto(sql::DuplicataParaPagar), chave);
        if (dp.rows.isEmpty())
            recusa(QStringLiteral("Parcela %1 não encontrada").arg(nome));
        const data::Row &d = dp.rows.first();
        const QString sit = d.value(0).toString().trimmed();
        if (sit != QLatin1String(situacao::Aberta))
            recusa(QStringLiteral("Parcela %1 está %2").arg(nome, sit));
        // an estimate takes the amount the screen replaced
        const QVariant novoValor = celula(l, *r, "Valor");
        // Applies to estimates whose amount on the screen really differs from the stored one. The
        // opening debit moves with the value, since the balance is worked out from the ledger.
        if (d.value(2).toString().trimmed() == QLatin1String("ESTIMATIVA") && novoValor.isValid() && !novoValor.isNull()
            && !zero(novoValor.toDouble() - d.value(1).toDouble())) {
            c.exec(texto(sql::NovoValorDaEstimativa), chave + Params{dinheiro("Valor", novoValor.toDouble())});
            c.exec(texto(sql::DebitoDoLancamentoInicial), chave + Params{dinheiro("Debito", novoValor.toDouble())});
        }
        // the instalment is locked: its postings change only here until the transaction ends
        const bool trocada = d.value(2).toString().trimmed() == QLatin1String("ESTIMATIVA") && novoValor.isValid() && !novoValor.isNull()
                             && !zero(novoValor.toDouble() - d.value(1).toDouble());
        // The select brings the ledger figures from column 9 on: balance, discount and interest
        // already posted, and the last sequence. After an estimate was changed they are out of
        // date and are read again; otherwise the second query is saved. Both selects must keep
        // these four columns in the same order.
        const data::Row k = trocada ? c.query(texto(sql::ContasDaDuplicata), chave).rows.first() : d.mid(9);
        const double saldo = text::roundMoney(k.value(0).toDouble());
        const double descontoPostado = text::roundMoney(k.value(1).toDouble());
        const double jurosPostados = text::roundMoney(k.value(2).toDouble());
        int sequencia = k.value(3).toString().trimmed().toInt();
        const double principal = text::roundMoney(celula(l, *r, "XValorPrincipal").toDouble());
        const double juros = text::roundMoney(celula(l, *r, "XJuros").toDouble());
        // The screen sends the total discount, including what earlier payments posted, and just
        // the difference is new. With 5.00 posted and 8.00 sent, 3.00 is posted now; a smaller
        // total gives a negative difference, which posts nothing.
        const double desconto = text::roundMoney(celula(l, *r, "XDescontos").toDouble() - descontoPostado);
        if (principal < 0 || juros < 0)
            recusa(QStringLiteral("Parcela %1: valores negativos").arg(nome));
        // What can be paid is the balance less the new discount plus the interest. For a balance
        // of 100.00, a discount of 3.00 and interest of 2.00 the limit is 99.00, and 99.01 is
        // refused. Paying less is allowed and leaves the instalment open.
        if (principal - (saldo - (desconto > 0 ? desconto : 0) + juros) > 0.005)
            recusa(QStringLiteral("Parcela %1: valor pago maior que o saldo").arg(nome));
        QString contaPaga;
        // The account depends on the form of payment: that of the selected cheque, the branch's
        // cash account, or the bank account given with the payment.
        if (forma == QLatin1String(FormaCheque)) {
            contaPaga = contaDoCheque(c, p, fl, ct, ord);
            if (contaPaga.isEmpty())
                recusa(QStringLiteral("Parcela %1 sem cheque selecionado").arg(nome));
        } else if (forma == QLatin1String(FormaDinheiro)) {
            contaPaga = contaDoCaixa;
        } else {
            contaPaga = p.conta.trimmed();
            if (contaPaga.isEmpty())
                recusa(QStringLiteral("Informe a conta bancária do pagamento"));
        }
        // Adds one posting to this instalment's ledger. The captured sequence goes up before use,
        // so the discount, interest and payment below get consecutive numbers, with no gap where
        // one of them is left out.
        const auto lanca = [&](const char *codigo, double debito, double credito) {
            c.exec(texto(sql::NovoLancamento),
                   chave + Params{pp("Sequencia", QStringLiteral("%1").arg(++sequencia, 3, 10, QLatin1Char('0'))),
                                  pp("Codigo", QLatin1String(codigo)), dia("Data", p.data), dinheiro("Debito", debito),
                                  dinheiro("Credito", credito)});
        };
        // Follows the balance through the postings. For 100.00 with a discount of 3.00, interest
        // of 2.00 and a payment of 99.00 it goes 97.00, 99.00 and 0.00.
        double resta = saldo;
        if (desconto > 0.005) {
            lanca(lancamento::Desconto, 0, desconto);
            resta -= desconto;
        }
        if (juros > 0.005) {
            lanca(lancamento::Juros, juros, 0);
            resta += juros;
        }
        if (principal > 0.005) {
            lanca(lancamento::Pagamento, 0, principal);
            resta -= principal;
        }
        // Repeated subtraction can leave a tiny binary remainder; rounding to cents first keeps
        // that from leaving a fully paid instalment open.
        resta = text::roundMoney(resta);
        const bool liquidada = zero(resta);
        // Stores the outcome on the instalment. The amount paid, the discount and the interest are
        // running totals, the earlier figure plus this payment's. The liquidation date is set when
        // nothing remains and is NULL otherwise, and the bank account is NULL for cash.
        c.exec(texto(sql::DuplicataPaga),
               chave + Params{pp("Situacao", QLatin1String(liquidada ? situacao::Liquidada : situacao::Aberta)),
                              liquidada ? dia("Liquidacao", p.data) : pp("Liquidacao", QVariant(QMetaType(QMetaType::QDateTime)), FieldType::DateTime),
                              dinheiro("Saldo", liquidada ? 0 : resta), dinheiro("Adiantamento", d.value(3).toDouble() + principal),
                              dinheiro("Desconto", descontoPostado + (desconto > 0.005 ? desconto : 0)),
                              dinheiro("Juros", jurosPostados + (juros > 0.005 ? juros : 0)),
                              pp("ContaBancaria", forma == QLatin1String(FormaDinheiro) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(contaPaga)),
                              pp("Usuario", p.usuario.left(15))});
        // An instalment settled by discount alone moves no money, so it is closed without a cash
        // movement, which lancaNoCaixa would refuse for having no amount.
        if (principal <= 0.005)
            continue;
        MovimentoDeCaixa m;
        m.contaCaixa = contaPaga;
        m.filial = p.filial;
        m.data = p.data;
        m.debito = principal;
        m.tipoDeConta = d.value(6).toString().trimmed();
        m.documento = d.value(7).toString().trimmed();
        m.conta = d.value(4).toString().trimmed();
        m.centroDeCusto = d.value(5).toString().trimmed();
        m.historico = d.value(8).toString().trimmed();
        m.historico1 = QStringLiteral("PAGAMENTO PARCELA %1").arg(ord);
        m.tipoDeTransacao = QLatin1String(TransacaoPagamento);
        m.usuario = p.usuario;
        m.cpFilial = fl;
        m.cpControle = ct;
        m.cpOrdem = ord;
        // The rows of the whole payable are read at its first paid instalment and grouped by
        // instalment order, so the other instalments of the same payable need no further query.
        if (!rateios.contains(daConta)) {
            auto &porParcela = rateios[daConta];
            for (const data::Row &rr : c.query(texto(sql::RateioDaConta), chaveDaConta(fl, ct)).rows)
                porParcela[rr.value(0).toString().trimmed()]
                    << MovimentoDeCaixa::Rateio{rr.value(1).toString().trimmed(), rr.value(2).toString().trimmed(), rr.value(3).toDouble()};
        }
        // An instalment without apportionment gives an empty list here, and lancaNoCaixa then
        // writes the movement without cost centre rows.
        m.rateio = rateios.value(daConta).value(ord);
        lancaNoCaixa(c, m);
    }
    // a payable left with no open instalment: the document that made it follows it
    for (const QString &daConta : std::as_const(travadas)) {
        const QString fl = daConta.section(QLatin1Char('|'), 0, 0), ct = daConta.section(QLatin1Char('|'), 1);
        // Runs after the loop because several instalments of one payable may be in the list. Asked
        // here, the question comes once for each payable and sees the final state of its
        // instalments.
        if (c.scalar(texto(sql::ParcelasNaSituacao), chaveDaConta(fl, ct) << pp("SituacaoDaDuplicata", QLatin1String(situacao::Aberta))).toInt() == 0)
            appserver::avisaContaQuitada(c, fl, ct, p.data);
    }
}

// Gives the payables of a type new documents from 00000001 on, in the order of the query and
// across branches, and returns how many there were. A type without payables changes nothing and
// gives 0.
int renumeraDocumentos(db::Connection &c, const QString &tipoDeConta)
{
    const QString tipo = tipoDeConta.trimmed();
    if (tipo.isEmpty())
        recusa(QStringLiteral("Informe o Tipo de Conta!"));
    const data::DataPacket contas = c.query(QLatin1String(cv::finance::lancamento::consultas::ContasDoTipo), {pp("TipoDeConta", tipo)});
    QSet<QString> filiais;
    int numero = 0;
    for (const data::Row &r : contas.rows) {
        ++numero;
        c.exec(QLatin1String(cv::finance::lancamento::consultas::NovoDocumento),
               chaveDaConta(r.value(0).toString(), r.value(1).toString()) << pp("Chave", QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))));
        filiais.insert(r.value(3).toString().trimmed());
    }
    // The counters of the branches found are set to the last number given. With three payables in
    // branches 01, 01 and 02, both counters stand at 3, and the next automatic document in either
    // branch is 00000004.
    for (const QString &f : filiais)
        db::setLastNumber(c, contadorDoDocumento(tipo, f), numero);
    return numero;
}

namespace {
// The contracts, below finance, enter their payables through appserver's writer. It is filled
// here, beside the writer, so every server and test that links the payables has it without a
// call at start.
const bool contaPagarDoSistemaRegistrada = [] {
    // The constant exists for its initialiser, which runs as the program loads and hands
    // geraContaPagar over. The lambda captures nothing, so it depends on no object that might not
    // be initialised yet.
    appserver::RegistraGeradorDeContaPagar(
        [](db::Connection &c, const NovaContaPagar &conta, const QDateTime &agora) { return geraContaPagar(c, conta, agora); });
    return true;
}();
} // namespace

} // namespace cv::finance::server
