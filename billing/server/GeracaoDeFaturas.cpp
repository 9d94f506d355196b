/*
 * Opens billing batches, turns a packet of bills of lading into receivable invoices with their
 * instalments and ledger entries, and cancels a single invoice or a whole batch. The remote
 * methods at the end decode positional arguments, take the user, branch and time from the session
 * and call the functions above them. A batch has to exist before invoices are generated into it.
 * Generation takes bills out of the waiting queue and uses up their waiting discounts;
 * cancellation undoes both. A failed check in generation comes back as text, while errors from the
 * ledger travel as ErroDoRazao and leave the remote methods as a RemoteError.
 */
#include "billing/server/GeracaoDeFaturas.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billing/Consultas.h"
#include "billing/RegrasDaGeracao.h"
#include "billing/SituacaoDoDesconto.h"
#include "billing/server/Parametros.h"
#include "billing/server/RazaoNoBanco.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/remote/ServerIdentities.h"

#include <QHash>
#include <QSet>

namespace cv::billing::server {

using data::FieldType;
using data::Param;
using data::Params;
using geracao::ConhecimentoAFaturar;

namespace {

using namespace parametro;

// Key of the counter row that abreLote locks. Code that opens batches under another key would lock
// a different row and no longer queue behind this one.
constexpr auto ContadorDoLote = "LOTE.FATURAMENTO";
constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";
// Status of a discount request not yet used by an invoice. LeConhecimentos spells the status out
// inside its SQL, so both texts must agree, or the discounts summed there would not be the ones
// geraFaturas marks as used.
constexpr auto DescontoAguardando = cv::billing::desconto::AguardandoFaturamento;

// The packet's bills with their queue row, the invoice of a "FATURADO" link ("01-F01-00000045"),
// their waiting discounts and their CT-e's status and key; the caller appends the keys.
constexpr auto LeConhecimentos =
    "Select C.FilialLancamento, C.Controle, C.Empresa, C.FilialOrigem, C.Conhecimento, C.DataDeEmissao, C.FreteTotal, "
    "C.CnpjResponsavelPeloFrete, C.SituacaoDaImpressaoDoCtrc, Coalesce(LE.Cidade, D.Cidade), CAF.Controle, "
    "(Select Max(V.Empresa || '-' || V.SerieDaFatura || '-' || V.Fatura) from CONTARECEBERCONHECIMENTO V where "
    "V.FilialLancamento=C.FilialLancamento and V.Controle=C.Controle and V.Situacao='FATURADO'), "
    "(Select Sum(DS.Saldo) from Desconto DS where DS.FilialLancamento=C.FilialLancamento and DS.Controle=C.Controle and "
    "DS.Situacao='AGUARDANDO FATURAMENTO'), C.CodigoDoErroCte, C.DACTE "
    "from CONHECIMENTO C left join CONHECIMENTOAFATURAR CAF on (CAF.FilialLancamento=C.FilialLancamento and "
    "CAF.Controle=C.Controle) left join ConhecimentoLocalDeEntrega LE on (LE.FilialLancamento=C.FilialLancamento and "
    "LE.Controle=C.Controle) left join CLIENTE D on (D.Cnpj=C.CnpjDestinatario) where ";
// The payer with, in the same read, what the generation looks up around it: the batch, the
// billing-group redirection of its CNPJ root and the branch's accounting entry.
constexpr auto LeCliente =
    "Select AgruparPor, DesmembraFaturPorCidade, DataMeiorMenor, PrazoApartirDa, Prazo, Condicao, TaxaDeCobranca, "
    "(Select Count(*) from FATURAMENTOLOTE where NumeroDoLote=:Lote), "
    "(Select CnpjAFaturar from ClienteGrupoFaturamento where CnpjBase=:Base LIMIT 1), "
    "(Select IdPlanoDeConta from LancamentoAutomaticoContaECusto where Filial=:Filial and TipoDeLancamento='FATURAMENTO' LIMIT 1), "
    "(Select IdCentroDeCusto from LancamentoAutomaticoContaECusto where Filial=:Filial and TipoDeLancamento='FATURAMENTO' LIMIT 1) "
    "from CLIENTE where Cnpj=:Cnpj";
// The invoice starts with a discount of zero even when its bills have waiting discounts: those are
// posted afterwards through the ledger. The statement is completed by daFatura, which supplies the
// three key parameters.
constexpr auto InsereFatura =
    "Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, CondicaoDeFaturamento, ValorDaFatura, "
    "Desconto, Refaturado, TaxaDeJurosAoDia, MultaPorAtraso, NumeroDoLote, SituacaoImpressao, SituacaoDaFatura, Conta, Custo) "
    "values (:Empresa, :Fatura, :SerieDaFatura, :Cnpj, :Cadastro, :Emissao, :Condicao, :Valor, 0, 0, :Juros, :Multa, :Lote, "
    "'AGUARDANDO IMPRESSAO', 'ATIVA', :Conta, :Custo)";
// Value and balance are inserted as zero on purpose. The instalment's amount enters through the
// Abertura posting that geraFaturas makes once the rows exist, so a new path that inserts
// instalments must post that entry too.
constexpr auto InsereDuplicata =
    "Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, Desconto, "
    "ValorJurosAoDia, ValorDaMulta, ValorTaxaBancaria, ValorDoJuros, Acrescimo, Multa, Portador, SituacaoDaDuplicata, "
    "CodigoDoProduto, Bloqueto, SituacaoImpressaoBloqueto, Banco, EnviadaPorEmail, GeraRemessa, InstrucaoCodificada, "
    "InstrucaoLivre01, InstrucaoLivre02, InstrucaoLivre03, InstrucaoLivre04, InstrucaoLivre05) values (:Empresa, :Fatura, "
    ":SerieDaFatura, :Ordem, :Vencimento, 0, 0, 0, :JurosAoDia, :ValorDaMulta, :Taxa, 0, 0, :Multa, :Portador, 'ABERTA', "
    ":Produto, :Bloqueto, 'AGUARDANDO IMPRESSAO', :Banco, 'NAO', :GeraRemessa, :InstrucaoCodificada, :I1, :I2, :I3, :I4, :I5)";

// Billing terms of the payer. It is filled by position, and prazo comes last here although it is
// the fifth column of LeCliente, so a new field or column means checking both orders.
struct Cliente {
    QString agruparPor, desmembra, dataMeiorMenor, prazoApartirDa, condicao, taxaDeCobranca;
    int prazo = 0;
};

// Boleto settings copied onto every instalment. It stays empty when no bloqueto is requested;
// reading livres with value() then gives empty strings instead of running past the end of the
// list.
struct Boleto {
    QString banco, instrucaoCodificada;
    QStringList livres;
};


} // namespace

// Registers a new batch and returns its number, which may differ from the one proposed, so callers
// must use the result. Nothing is committed here: the caller's transaction has to span the counter
// lock, the read of the highest number and the insert.
QString abreLote(db::Connection &c, const QString &proposto, const QDateTime &agora)
{
    // the counter's row is the batch's lock: two sessions opening at once queue here
    db::advanceCounter(c, QLatin1String(ContadorDoLote), 0);
    // Read after the lock is taken. Read earlier, it could miss a batch that another session was
    // just inserting, and both sessions would work from the same highest number.
    const QString maisNovo = t(c.scalar(QStringLiteral("Select Max(NumeroDoLote) from FATURAMENTOLOTE")));
    const QString lote = geracao::loteAUsar(proposto, maisNovo, agora);
    c.exec(QStringLiteral("Insert into FATURAMENTOLOTE (NumeroDoLote) values (:L)"), {p("L", lote)});
    return lote;
}

// Validates the whole request before inserting the first invoice, so a refusal leaves no invoice
// behind. Success is an empty recusa in the result, and callers must test it before using the
// totals. Ledger failures are not reported that way: they surface as ErroDoRazao after rows were
// written, and the caller has to roll back.
FaturasGeradas geraFaturas(db::Connection &c, const PedidoDeFatura &ped, const QuemFatura &quem)
{
    FaturasGeradas out;
    const auto recusa = [&](const QString &m) {
        out.recusa = m;
        return out;
    };
    // 1. the batch, the bearer and its boleto settings, the payer, the dates
    if (ped.empresa.trimmed().isEmpty())
        return recusa(QStringLiteral("Empresa não informada!"));
    // The first ten characters of the punctuated CNPJ are its root: 12.345.678/0001-00 gives
    // 12.345.678. The later code reads the columns by position, with 7 the batch count, 8 the
    // redirection, and 9 and 10 the accounting entry.
    const data::DataPacket cli = c.query(QLatin1String(LeCliente), {p("Cnpj", ped.pagador.trimmed()), p("Lote", ped.lote.trimmed()),
                                                                    p("Base", ped.pagador.trimmed().left(10)),
                                                                    p("Filial", ped.filial.trimmed())});
    // The batch count travels on the payer's row, so an unknown payer leaves no row to read it
    // from and the batch is asked for separately. This keeps a missing batch reported ahead of a
    // missing payer.
    const bool semLote = cli.rows.isEmpty()
                             ? c.query(QStringLiteral("Select 1 from FATURAMENTOLOTE where NumeroDoLote=:L"), {p("L", ped.lote.trimmed())})
                                   .rows.isEmpty()
                             : cli.rows[0].value(7).toInt() == 0;
    if (semLote)
        return recusa(QStringLiteral("Lote de Faturamento %1 não cadastrado!").arg(ped.lote.trimmed()));
    // the bearer and the boleto settings named, in one read
    const data::DataPacket conta = c.query(
        QStringLiteral("Select CB.Tipo, BL.Sequencia, BL.Banco, BL.InstrucaoCodificada, BL.InstrucaoLivre01, BL.InstrucaoLivre02, "
                       "BL.InstrucaoLivre03, BL.InstrucaoLivre04, BL.InstrucaoLivre05 from CONTABANCARIA CB left join "
                       "CONTABANCARIABLOQUETO BL on (BL.CodigoDaConta=CB.CodigoDaConta and BL.Sequencia=:S) where CB.CodigoDaConta=:C"),
        {p("C", ped.portador.trimmed()), p("S", ped.bloqueto.trimmed())});
    // The left join separates two failures: no row at all means the bearer is unknown, while a row
    // whose bloqueto columns are null means the bearer exists without that bloqueto, which is
    // tested below through Sequencia.
    if (ped.portador.trimmed().isEmpty() || conta.rows.isEmpty())
        return recusa(QStringLiteral("Portador %1 não cadastrado!").arg(ped.portador.trimmed()));
    Boleto boleto;
    const bool comBoleto = !ped.bloqueto.trimmed().isEmpty();
    if (comBoleto) {
        const data::Row &b = conta.rows[0];
        if (t(b.value(1)).isEmpty())
            return recusa(QStringLiteral("Bloqueto %1 do portador %2 não cadastrado!").arg(ped.bloqueto.trimmed(), ped.portador.trimmed()));
        boleto.banco = t(b.value(2));
        boleto.instrucaoCodificada = t(b.value(3));
        for (int i = 4; i < 9; ++i)
            boleto.livres << b.value(i).toString();
    }
    if (cli.rows.isEmpty())
        return recusa(QStringLiteral("Cliente %1 não cadastrado!").arg(ped.pagador.trimmed()));
    Cliente cliente{t(cli.rows[0].value(0)), t(cli.rows[0].value(1)), t(cli.rows[0].value(2)), t(cli.rows[0].value(3)),
                    t(cli.rows[0].value(5)), t(cli.rows[0].value(6)), cli.rows[0].value(4).toInt()};
    if (!ped.emissao.isValid() || !ped.vencimento.isValid())
        return recusa(QStringLiteral("Informe as datas de emissão e de vencimento da fatura!"));
    // Compares calendar days and ignores the time, so an invoice falling due on its day of issue
    // is accepted even if the due time is earlier.
    if (ped.vencimento.date() < ped.emissao.date())
        return recusa(QStringLiteral("A data de vencimento é anterior à emissão da fatura!"));

    // 2. the packet is a set of keys; every bill is read again, locked, and must wait for this payer
    QList<std::pair<QString, QString>> chaves;
    // Keys already taken from the packet. A repeated bill would otherwise add its freight twice;
    // since keys are trimmed first, "01 " and "01" count as the same branch. Repeated and blank
    // keys are dropped silently, and a packet left with nothing is refused further down.
    QSet<QString> vistos;
    for (const auto &[filial, controle] : ped.conhecimentos) {
        const QString chave = filial.trimmed() + u'|' + controle.trimmed();
        if (filial.trimmed().isEmpty() || controle.trimmed().isEmpty() || vistos.contains(chave))
            continue;
        vistos.insert(chave);
        chaves.append({filial.trimmed(), controle.trimmed()});
    }
    // ks and descontos run in parallel: position i in both is the same bill. The groups made later
    // hold these positions, not copies, so neither list may be reordered or filtered once filled.
    QList<ConhecimentoAFaturar> ks;
    QList<double> descontos;   // each bill's waiting discount requests
    QHash<QString, data::Row> lidos;
    // a few statements for the whole packet: its queue rows locked at once, its bills read at once
    constexpr qsizetype Bloco = 200;
    // The index i counts over the whole packet, not within the block, so the second block binds
    // F200 and C200 onwards. The same names serve the lock and the read, which therefore share one
    // parameter list.
    for (qsizetype de = 0; de < chaves.size(); de += Bloco) {
        Params ps;
        QStringList fila, conhecimento;
        for (qsizetype i = de; i < std::min(chaves.size(), de + Bloco); ++i) {
            ps << Param{QStringLiteral("F%1").arg(i), chaves[i].first} << Param{QStringLiteral("C%1").arg(i), chaves[i].second};
            fila << QStringLiteral("(FilialLancamento=:F%1 and Controle=:C%1)").arg(i);
            conhecimento << QStringLiteral("(C.FilialLancamento=:F%1 and C.Controle=:C%1)").arg(i);
        }
        // Assigning the column to itself changes nothing; it takes the row locks. It must run
        // before the bills are read, so that a session competing for the same bills waits here
        // rather than after its checks. A bill without a queue row is not locked by this, and is
        // refused later for not waiting.
        c.exec(QStringLiteral("Update CONHECIMENTOAFATURAR set FilialLancamento=FilialLancamento where ") + fila.join(QStringLiteral(" or ")), ps);
        // Should the joins return several rows for one bill, the last one read replaces the others
        // in the hash, so the bill is still charged once.
        for (const data::Row &r : c.query(QLatin1String(LeConhecimentos) + conhecimento.join(QStringLiteral(" or ")), ps).rows)
            lidos.insert(t(r.value(0)) + u'|' + t(r.value(1)), r);
    }
    // Walks the keys rather than the hash, whose order is arbitrary. The bills keep the packet's
    // order, and the refusal reported is the one for the first offending bill.
    for (const auto &[filial, controle] : chaves) {
        const auto it = lidos.constFind(filial + u'|' + controle);
        if (it == lidos.cend())
            return recusa(QStringLiteral("Conhecimento %1/%2 não encontrado!").arg(filial, controle));
        const data::Row &row = *it;
        ConhecimentoAFaturar kf{filial, controle, t(row.value(3)), t(row.value(4)), t(row.value(9)), row.value(5).toDateTime(),
                                row.value(6).toDouble()};
        const QString nome = geracao::nomeDoConhecimento(kf);
        // Tested before the queue check further down. An invoiced bill has also left the queue, so
        // the other order would answer just that it is not waiting and hide the invoice that holds
        // it.
        if (!t(row.value(11)).isEmpty())
            return recusa(QStringLiteral("%1 já esta Faturado na Fatura %2").arg(nome, t(row.value(11))));
        if (t(row.value(2)) != ped.empresa.trimmed())
            return recusa(QStringLiteral("%1 não pertence à empresa %2!").arg(nome, ped.empresa.trimmed()));
        if (t(row.value(8)) == QLatin1String("CANCELADO"))
            return recusa(QStringLiteral("%1 está cancelado!").arg(nome));
        if (const QString semCTe = geracao::recusaDoCTe(nome, t(row.value(13)), t(row.value(14))); !semCTe.isEmpty())
            return recusa(semCTe);
        if (t(row.value(10)).isEmpty())
            return recusa(QStringLiteral("%1 não está aguardando faturamento!").arg(nome));
        const QString pagador = t(row.value(7));
        // A group request compares the ten-character root alone, so 12.345.678/0002-00 is accepted
        // for the payer 12.345.678/0001-00. Otherwise the whole CNPJ must match.
        const bool doPagador = ped.doGrupo ? pagador.left(10) == ped.pagador.trimmed().left(10) : pagador == ped.pagador.trimmed();
        if (!doPagador)
            return recusa(QStringLiteral("%1 não é pago pelo cliente %2!").arg(nome, ped.pagador.trimmed()));
        ks.append(kf);
        descontos.append(row.value(12).toDouble());
    }
    if (ks.isEmpty())
        return recusa(QStringLiteral("Nenhum conhecimento informado para a fatura!"));

    // 3. the billed party, by the server's own reading of the billing-group redirection
    QString faturado = ped.pagador.trimmed();
    // The redirection changes just the CNPJ written on the invoice. Grouping, condition, term and
    // bank fee still come from the original payer's row, and the bills were checked against that
    // payer as well.
    const QString redirecao = t(cli.rows[0].value(8));
    if (!redirecao.isEmpty()) {
        if (c.query(QStringLiteral("Select 1 from CLIENTE where Cnpj=:C"), {p("C", redirecao)}).rows.isEmpty())
            return recusa(QStringLiteral("Cliente %1 do grupo de faturamento não cadastrado!").arg(redirecao));
        faturado = redirecao;
    }

    // the billing condition and its terms
    QString condicao = QLatin1String(geracao::CondicaoSemPrazos);
    // Stays empty when the payer has no condition or names one that is not registered. The invoice
    // then carries CondicaoSemPrazos, and parcelas has the payer's own term and the requested due
    // date to work from.
    QList<int> prazos;
    if (!cliente.condicao.isEmpty()
        && !c.query(QStringLiteral("Select 1 from CONDICAODEFATURAMENTO where CodigoDeFaturamento=:C"), {p("C", cliente.condicao)})
                .rows.isEmpty()) {
        condicao = cliente.condicao;
        for (const data::Row &r : c.query(QStringLiteral("Select Prazo from CONDICAOPRAZO where CodigoDeFaturamento=:C Order By Prazo"),
                                          {p("C", condicao)})
                                      .rows)
            prazos << r.value(0).toInt();
    }
    // referencia returns a position in ks, which is known to hold at least one bill here. The
    // choice is made once over the whole packet, so every invoice of this call shares the same
    // reference date.
    const int ref = geracao::referencia(ks, cliente.dataMeiorMenor);
    out.referencia = ks[ref].emissao;
    // Day handed to parcelas as the start of the terms. With a reference bill of 3 March and an
    // invoice issued on 10 March, a payer marked CONHECIMENTO starts on the 3rd and others on the
    // 10th. An invalid bill date falls back to the issue date.
    const QDate base = cliente.prazoApartirDa == QLatin1String("CONHECIMENTO") && out.referencia.isValid() ? out.referencia.date()
                                                                                                           : ped.emissao.date();
    const QString contaContabil = t(cli.rows[0].value(9));
    const QString custo = t(cli.rows[0].value(10));
    const bool geraRemessa = comBoleto && t(conta.rows[0].value(0)) == QLatin1String("BANCO");
    // Branch 01 invoices under series F01. The number is drawn per company and series, so branches
    // sharing their first two characters also share a sequence.
    const QString serie = QStringLiteral("F") + ped.filial.trimmed().left(2);
    const QString produto = ped.produto.trimmed().isEmpty() ? QLatin1String(geracao::ProdutoPadrao) : ped.produto.trimmed().left(5);

    RazaoNoBanco repositorio(c, quem.agora);
    Razao razao(repositorio, quem.login);
    // Each group of positions becomes one invoice with its own number, instalments, discounts and
    // links. The groups run in the caller's transaction, so a failure in a later one must undo the
    // earlier ones too.
    for (const QList<int> &grupo : geracao::agrupa(ks, ped.consolida, cliente.agruparPor, cliente.desmembra == QLatin1String("SIM"))) {
        double valor = 0;
        for (int i : grupo)
            valor += ks[i].frete;
        valor = centavos(valor);
        // Sums the invoices before discounts: groups of 150.00 and 80.00 return 230.00 even if a
        // discount of 10.00 is posted below.
        out.total = centavos(out.total + valor);
        const ChaveDaFatura chave{ped.empresa.trimmed(), proximoNumeroDeFatura(c, ped.empresa.trimmed(), serie), serie};
        c.exec(QLatin1String(InsereFatura),
               daFatura(chave) + Params{p("Cnpj", faturado), quando("Cadastro", quem.agora), quando("Emissao", ped.emissao),
                                        p("Condicao", condicao), p("Valor", valor), p("Juros", ped.juros), p("Multa", ped.multa),
                                        p("Lote", ped.lote.trimmed()), p("Conta", contaContabil.isEmpty() ? QStringLiteral("0000") : contaContabil.left(4)),
                                        p("Custo", custo.isEmpty() ? QStringLiteral("0000") : custo.left(4))});
        const QList<Parcela> ps = geracao::parcelas(valor, prazos, cliente.prazo, base, ped.vencimento.date());
        const bool taxa = geracao::cobraTaxa(ped.taxa, ped.limite, valor, cliente.taxaDeCobranca);
        // The bank fee goes on the first instalment alone; repeating it would charge it once per
        // instalment. Daily interest and fine are worked out on the instalment's own value,
        // whereas the invoice row keeps the rates as requested.
        for (qsizetype i = 0; i < ps.size(); ++i)
            c.exec(QLatin1String(InsereDuplicata),
                   daFatura(chave) + Params{p("Ordem", geracao::ordem(int(i), int(ps.size()))),
                                            quando("Vencimento", QDateTime(ps[i].vencimento, QTime(0, 0))),
                                            p("JurosAoDia", percentual(ped.juros, ps[i].valor)),
                                            p("ValorDaMulta", percentual(ped.multa, ps[i].valor)),
                                            p("Taxa", i == 0 && taxa ? centavos(ped.taxa) : 0.0),
                                            p("Multa", QLatin1String(ped.multa > 0 ? "SIM" : "NAO")), p("Portador", ped.portador.trimmed()),
                                            p("Produto", produto), p("Bloqueto", ped.bloqueto.trimmed()), p("Banco", boleto.banco),
                                            p("GeraRemessa", QLatin1String(geraRemessa ? "SIM" : "NAO")),
                                            p("InstrucaoCodificada", boleto.instrucaoCodificada), p("I1", boleto.livres.value(0)),
                                            p("I2", boleto.livres.value(1)), p("I3", boleto.livres.value(2)),
                                            p("I4", boleto.livres.value(3)), p("I5", boleto.livres.value(4))});
        // Opened after the instalments are inserted, because the loops below address f.duplicatas
        // by position in ps. The two lists must have the same length and order, or amounts would
        // be posted to the wrong instalment.
        Fatura f = razao.abre(chave);
        for (qsizetype i = 0; i < ps.size(); ++i)
            razao.lanca(f, f.duplicatas[i].ordem, QLatin1String(lancamento::Abertura), ped.emissao, ps[i].valor, 0);

        // the bills' waiting discounts, never more than the invoice
        double desconto = 0;
        for (int i : grupo)
            desconto += descontos[i];
        // Waiting discounts of 120.00 on an invoice of 100.00 are cut to 100.00, so the credits
        // posted cannot exceed what the invoice charges.
        desconto = centavos(std::min(desconto, valor));
        if (desconto > 0) {
            QList<double> partes, tetos;
            const QList<Parcela> pd = geracao::parcelas(desconto, prazos, cliente.prazo, base, ped.vencimento.date());
            // The discount is split by the same terms as the invoice, and the ceilings are the
            // open balances, which exist only after the opening entries above. pd.value(i) gives a
            // default instalment when the discount splits into fewer parts than the invoice.
            for (qsizetype i = 0; i < ps.size(); ++i) {
                partes << pd.value(i).valor;
                tetos << emAberto(f.duplicatas[i]);
            }
            const QList<double> creditos = geracao::espalha(desconto, partes, tetos);
            for (qsizetype i = 0; i < creditos.size(); ++i)
                if (creditos[i] > 0)
                    razao.lanca(f, f.duplicatas[i].ordem, QLatin1String(lancamento::DescontoNaFatura), ped.emissao, 0, creditos[i]);
        }
        // the bills were checked under their queue rows' lock: they leave the queue for this invoice,
        // in one statement each for the queue and the links
        QList<Params> dosConhecimentos;
        QList<std::pair<QString, QString>> faturados;
        QStringList fila, vinculos;
        for (int i : grupo) {
            const ConhecimentoAFaturar &k = ks[i];
            const Params doK = doConhecimento(k.filialLancamento, k.controle);
            if (descontos[i] > 0)
                c.exec(QStringLiteral("Update Desconto set Empresa=:Empresa, Fatura=:Fatura, SerieDaFatura=:SerieDaFatura, Saldo=0, "
                                      "Situacao=:Usado where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao=:S"),
                       daFatura(chave) + doK + Params{p("S", QLatin1String(DescontoAguardando)), p("Usado", QLatin1String(cv::billing::desconto::Efetuado))});
            // These names reuse the position in ks, unique across the packet, so the delete and
            // the insert below can share one set of parameters. fila, vinculos and
            // dosConhecimentos must grow together, since blocks are cut from them at equal
            // offsets.
            dosConhecimentos << Params{Param{QStringLiteral("F%1").arg(i), k.filialLancamento}, Param{QStringLiteral("C%1").arg(i), k.controle}};
            fila << QStringLiteral("(FilialLancamento=:F%1 and Controle=:C%1)").arg(i);
            vinculos << QStringLiteral("(:F%1, :C%1, :Empresa, :Fatura, :SerieDaFatura, 'FATURADO')").arg(i);
            faturados.append({k.filialLancamento, k.controle});
        }
        invoices::server::RegistraHistoricoDosConhecimentos(c, faturados, quem.filial, quem.login,
                                                            QStringLiteral("FATURADO NA FATURA ") + geracao::nomeDaFatura(chave), quem.agora);
        // A group of 450 bills goes out in blocks of 200, 200 and 50. The chaves declared inside
        // this loop holds the block's parameters and hides the packet's key list of the same name.
        for (qsizetype de = 0; de < fila.size(); de += Bloco) {
            const qsizetype n = std::min(Bloco, fila.size() - de);
            Params chaves;
            for (const Params &k : dosConhecimentos.mid(de, n))
                chaves << k;
            c.exec(QStringLiteral("Delete from CONHECIMENTOAFATURAR where ") + fila.mid(de, n).join(QStringLiteral(" or ")), chaves);
            c.exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, "
                                  "Situacao) values ") + vinculos.mid(de, n).join(QStringLiteral(", ")),
                   daFatura(chave) + chaves);
        }
        razao.historico(chave, QStringLiteral("FATURA GERADA NO LOTE %1 - %2").arg(ped.lote.trimmed(), ped.modo.trimmed()));
        out.faturas.append(chave);
    }
    return out;
}

// Returns an empty text when the invoice may be cancelled, otherwise its name with the reason. A
// settled or uncollectable invoice blocks, and so does a receipt or liquidation on any instalment
// unless that entry was reversed. An already cancelled status is no reason to refuse; callers deal
// with it themselves.
QString recusaDoCancelamento(const Fatura &f)
{
    const QString s = f.situacao.trimmed();
    if (s == QLatin1String(situacao::Baixada) || s == QLatin1String(situacao::Impagavel))
        return QStringLiteral("%1 (%2)").arg(geracao::nomeDaFatura(f.chave), s);
    for (const Duplicata &d : f.duplicatas)
        for (const Lancamento &l : d.lancamentos)
            if (!l.estornado && (l.codigo == QLatin1String(lancamento::Recebimento) || l.codigo == QLatin1String(lancamento::Liquidacao)))
                return QStringLiteral("%1 (RECEBIMENTO NA DUPLICATA %2)").arg(geracao::nomeDaFatura(f.chave), d.ordem.trimmed());
    return {};
}

// Cancels one invoice and returns its bills and discounts, throwing ErroDoRazao before any write
// if it may not be cancelled. An invoice already cancelled returns without a second history line.
// It changes the statuses through SQL and sets f.situacao itself, so reopen the invoice before
// relying on the instalments' statuses held in f.
void cancelaFatura(db::Connection &c, Razao &razao, Fatura &f, const QString &historico)
{
    const QString recusa = recusaDoCancelamento(f);
    if (!recusa.isEmpty())
        throw ErroDoRazao(QStringLiteral("A fatura não pode ser cancelada: ") + recusa);
    if (f.situacao.trimmed() == QLatin1String(situacao::Cancelada))
        return;
    // Iterates over a copy because f itself is passed to the ledger inside the loop, and a change
    // to its instalments would invalidate the iteration. The write-off request is made before the
    // update below closes the open instalments.
    for (const Duplicata &d : QList<Duplicata>(f.duplicatas))
        if (d.situacao.trimmed() == QLatin1String(situacao::Aberta))
            razao.instrucao(f, d.ordem, QStringLiteral("PEDIDO DE BAIXA"));
    c.exec(QStringLiteral("Update CONTARECEBERDUPLICATA set SituacaoDaDuplicata='CANCELADA' where Empresa=:Empresa and "
                          "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and SituacaoDaDuplicata='ABERTA'"),
           daFatura(f.chave));
    c.exec(QStringLiteral("Update CONTARECEBER set SituacaoDaFatura='CANCELADA' where Empresa=:Empresa and Fatura=:Fatura and "
                          "SerieDaFatura=:SerieDaFatura"),
           daFatura(f.chave));
    f.situacao = QLatin1String(situacao::Cancelada);
    // Takes just the links still marked FATURADO, so a bill released from this invoice earlier is
    // not returned a second time.
    for (const data::Row &r : c.query(QStringLiteral("Select FilialLancamento, Controle from CONTARECEBERCONHECIMENTO where "
                                                     "Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and "
                                                     "Situacao='FATURADO'"),
                                      daFatura(f.chave))
                                .rows)
        razao.devolve(f.chave, t(r.value(0)), t(r.value(1)), QLatin1String(situacao::Cancelado));
    // Reverses what generation did to the requests: the balance, set to zero there, returns to the
    // full discount value, and the cleared invoice key lets a later invoice take it up. The filter
    // on the used status leaves requests in other states alone.
    c.exec(QStringLiteral("Update Desconto set Saldo=ValorDoDesconto, Situacao=:S, Empresa=null, Fatura=null, SerieDaFatura=null "
                          "where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Situacao=:Usado"),
           daFatura(f.chave) + Params{p("S", QLatin1String(DescontoAguardando)), p("Usado", QLatin1String(cv::billing::desconto::Efetuado))});
    razao.historico(f.chave, historico);
}

// Works in two passes: it first opens the batch's invoices and gathers every refusal, then cancels
// only if there are none. One blocked invoice thus stops the batch before any write, and the
// message lists all the blocked ones. Invoices already cancelled are skipped, and a batch without
// invoices succeeds with nothing changed.
void cancelaLote(db::Connection &c, const QString &lote, const QuemFatura &quem)
{
    if (c.query(QStringLiteral("Select 1 from FATURAMENTOLOTE where NumeroDoLote=:L"), {p("L", lote.trimmed())}).rows.isEmpty())
        throw ErroDoRazao(QStringLiteral("Lote de Faturamento não Cadastrado..."));
    RazaoNoBanco repositorio(c, quem.agora);
    Razao razao(repositorio, quem.login);
    QList<Fatura> faturas;
    QStringList recusas;
    for (const data::Row &r : c.query(QStringLiteral("Select Empresa, Fatura, SerieDaFatura from CONTARECEBER where NumeroDoLote=:L "
                                                     "Order By Empresa, SerieDaFatura, Fatura"),
                                      {p("L", lote.trimmed())})
                                .rows) {
        Fatura f = razao.abre({t(r.value(0)), t(r.value(1)), t(r.value(2))});
        if (f.situacao.trimmed() == QLatin1String(situacao::Cancelada))
            continue;
        const QString recusa = recusaDoCancelamento(f);
        if (!recusa.isEmpty())
            recusas << recusa;
        faturas.append(f);
    }
    if (!recusas.isEmpty())
        throw ErroDoRazao(QStringLiteral("O Lote de Faturamento %1 não pode ser cancelado. Faturas: %2").arg(lote.trimmed(), recusas.join(QStringLiteral(", "))));
    for (Fatura &f : faturas)
        cancelaFatura(c, razao, f, QStringLiteral("FATURA CANCELADA COM O LOTE %1 PELO USUARIO %2").arg(lote.trimmed(), quem.login));
}

} // namespace cv::billing::server

namespace {

using namespace cv;

// Accepts a plain date, read as midnight, or anything QVariant can turn into a date and time.
// Other values give an invalid date, which geraFaturas refuses for issue and due date.
QDateTime dataDoArgumento(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// Authorship comes from the session and the server clock, so no argument of a call can change who
// is recorded or when.
billing::server::QuemFatura quem(appserver::CallContext &ctx)
{
    const auto u = ctx.session().user();
    return {u.login, u.branch, ctx.clock().now()};
}

// Marked noreturn so that gerarFatura may end in a catch block without returning a value.
// Throwing, unlike returning a text, is what makes the call fail.
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// GerarLoteFaturamento(NumeroDoLote by reference): the number opened comes back in the argument.
QVariant gerarLote(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString lote = billing::server::abreLote(ctx.db(), a.text(0), ctx.clock().now());
    a.set(0, lote);
    return true;
}

// GerarFatura: 23 arguments from the generation screen, 19 from the divergence report, whose
// bills may be of several establishments of one group.
QVariant gerarFatura(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The argument count is the only sign of which caller is speaking, so any other size is
    // rejected before a slot is read.
    const bool curta = a.size() == 19;
    if (!curta && a.size() != 23)
        throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("GerarFatura: 23 ou 19 argumentos"));
    // in the short form the slots after the fine move one back and the last four are absent
    const auto i = [curta](int n) { return curta && n >= 8 ? n - 1 : n; };
    billing::server::PedidoDeFatura ped;
    ped.empresa = a.text(0);
    ped.filial = a.text(1);
    ped.pagador = a.text(2);
    ped.emissao = dataDoArgumento(a.value(3));
    ped.lote = a.text(5);
    ped.juros = a.value(6).toDouble();
    // The short form has no fine, and its slot 7 already holds the bearer; reading it as a number
    // would be wrong. The shift then applies throughout: the packet, slot 12 in the long form, is
    // read from 11, and the fee from 13 instead of 14.
    ped.multa = curta ? 0 : a.value(7).toDouble();
    ped.portador = a.text(i(8));
    ped.bloqueto = a.text(i(9));
    ped.vencimento = dataDoArgumento(a.value(i(11)));
    ped.limite = a.value(i(13)).toDouble();
    ped.taxa = a.value(i(14)).toDouble();
    ped.doGrupo = curta;
    if (!curta) {
        ped.modo = a.text(20);
        const QString opcoes = a.text(22);
        // The option text is read by position: a leading SIM asks for consolidation, otherwise the
        // five characters from offset 18 are the product. A shorter text yields an empty product,
        // and geraFaturas falls back to its default.
        ped.consolida = opcoes.left(3) == QLatin1String("SIM");
        if (!ped.consolida)
            ped.produto = opcoes.mid(18, 5);
    }
    const data::DataPacket pacote = a.value(i(12)).value<data::DataPacket>();
    // The columns are looked up by name, and their absence matters only if there are rows. An
    // empty packet passes here and is refused by geraFaturas for having no bills.
    const int fl = pacote.indexOf(QStringLiteral("FilialLancamento")), co = pacote.indexOf(QStringLiteral("Controle"));
    if (!pacote.rows.isEmpty() && (fl < 0 || co < 0))
        return QStringLiteral("Pacote de conhecimentos sem FilialLancamento e Controle!");
    for (const data::Row &r : pacote.rows)
        ped.conhecimentos.append({r.value(fl).toString(), r.value(co).toString()});
    try {
        const billing::server::FaturasGeradas g = billing::server::geraFaturas(ctx.db(), ped, quem(ctx));
        if (!g.recusa.isEmpty())
            return g.recusa;
        // Results go back through the argument slots: the total in 4 and, in the long form, the
        // reference date in 21, a slot the short form does not have. The empty string returned
        // means success, since a refusal is a non-empty text.
        a.set(4, g.total);
        if (!curta)
            a.set(21, g.referencia);
        return QString();
    } catch (const billing::ErroDoRazao &e) {
        // the ledger refuses only after something was written: the whole call rolls back
        recusa(e.mensagem());
    }
}

// CancelaLoteFaturamento(NumeroDoLote, login): the login is the session's, whatever is sent.
QVariant cancelaLote(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    try {
        billing::server::cancelaLote(ctx.db(), a.text(0), quem(ctx));
    } catch (const billing::ErroDoRazao &e) {
        recusa(e.mensagem());
    }
    return true;
}

void registraGeracaoDeFaturas(appserver::Server &server, appserver::DbService *database)
{
    // Without a database service the methods are not registered at all, as each of them works on
    // the call's connection.
    if (!database)
        return;
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    // Opening a batch and generating invoices share one right, because the second needs a batch
    // from the first. Cancelling a batch has a right of its own.
    const MethodRight gera = MethodRight::menu({QStringLiteral("Form_GerarFatura"), QStringLiteral("Form_FaturaThyssen")});
    server.methods().add(financeiro, QStringLiteral("GerarLoteFaturamento"), gera, gerarLote);
    server.methods().add(financeiro, QStringLiteral("GerarFatura"), gera, gerarFatura);
    server.methods().add(financeiro, QStringLiteral("CancelaLoteFaturamento"),
                         MethodRight::menu({QStringLiteral("Form_CancelaLoteFaturamento")}), cancelaLote);
}

} // namespace

CV_SERVER_MODULE(billing_geracao, registraGeracaoDeFaturas)
