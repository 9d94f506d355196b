/*
 * Builds two withholding reports for freight carriers from rows the caller has already read. For
 * INSS, viagensDoInss supplies the SQL and imprimeRelatorioDoInss walks the trips once, breaking
 * by owner and page and writing at fixed lines and columns of a text job. For IRRF,
 * lancamentosDoIrrf and irrfAnterior supply the entries and the earlier balances, and layoutDoIrrf
 * feeds them to a banded report whose callbacks share running totals. Both printers need the rows
 * of one owner or carrier to be adjacent, which the ORDER BY of the queries provides.
 */
#include "tax/carriers/Carreteiros.h"

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::tax::carreteiros {

namespace {

QString cr(const char *s) { return QString::fromUtf8(s); }

// Feeds both the job's page length and the page-break test, so the two stay equal.
constexpr int LinhasDoInss = 66;
const QString MascaraDoInss = QStringLiteral("#,##0.00");

}  // namespace

// One row comes back per contract, not per trip: a trip with two contracts yields two rows, and
// one with none is dropped by the inner join. The flags add placeholders, so Filial and
// Proprietario must be bound under the same conditions.
QString viagensDoInss(bool umaFilial, bool umProprietario)
{
    // the entries of the trip's contract by code: freight and bonus credited, the INSS debited
    const auto soma = [](const char *coluna, const char *codigo) {
        // A correlated subquery instead of a join: a contract with several entries under one code
        // still gives one row. With no entries the sum is NULL, which reads as 0.
        return QStringLiteral("(Select Sum(L.%1) from ContratoDeFreteLancamento L where L.Filial=Cf.Filial and L.Controle=Cf.Controle and "
                              "L.CodigoDoLancamento='%2')")
            .arg(QLatin1String(coluna), QLatin1String(codigo));
    };
    QString s = QStringLiteral(
                    "Select Via.Filial, 'VIA' TIPO, Via.Situacao, Via.NumeroDaViagem, Via.Placa, Via.Motorista, Via.Proprietario, Via.Emissao,"
                    " Via.FilialContrato, Via.ControleContrato, Cf.Filial FilialCF, Cf.Controle ControleCF, Mp.Nome ProprietarioNome,"
                    " Mp.TipoDeEndereco, Mp.Endereco, Mp.Numero, Mp.Cidade, Mp.Uf, Mp.Telefone, Mp.DataNascimento, Mp.Inss Insc, ")
                + soma("Credito", "001") + QStringLiteral(" Frete, ") + soma("Credito", "002") + QStringLiteral(" Premio, ") +
                soma("Debito", "006") +
                QStringLiteral(" InssValor from Viagem Via inner join MotoristaProprietario Mp on (Mp.CnpjCpf=Via.Proprietario)"
                               " inner join ContratoDeFrete Cf on (Cf.FilialViagem=Via.Filial and Cf.NumeroDaViagem=Via.NumeroDaViagem)"
                               " where Via.Emissao>=:Inicio and Via.Emissao<=:Fim");
    if (umaFilial)
        s += QStringLiteral(" and Via.Filial=:Filial");
    if (umProprietario)
        s += QStringLiteral(" and Via.Proprietario=:Proprietario");
    // The document after the name keeps two owners of the same name apart. Ending on Cf.Controle
    // leaves the contracts of one trip next to each other, so the printer can identify the trip
    // once.
    return s + QStringLiteral(" order by Mp.Nome, Via.Proprietario, Via.Emissao, Via.Filial, Via.NumeroDaViagem, Cf.Controle");
}

// A freight of 1000.00 gives a base of 200.00, an employer's share of 40.00 and a third parties'
// share of 5.00. The carrier's own INSS is not derived here; it comes from the contract's entries.
// Nothing is rounded at this point.
ContribuicoesDoInss contribuicoesDoInss(double frete)
{
    const double base = frete * 0.2;
    return {base, base * 0.2, base * 0.025};
}

print::TextSettings configuracaoDoInss()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S10cpp, LinhasDoInss, 100, cr("Relatório de INSS Carreteiro Geral"));
    s.printer = print::PrinterModel::Epson;
    s.accents = print::Accents::Transliterate;
    s.preview.caption = cr("Rdprint Preview");
    return s;
}

// Expects a job already open and set up, and leaves closing it to the caller. `l` is the next free
// line. The analytic form prints the trips; in the synthetic one they only feed the sums, leaving
// headings, subtotals and totals.
void imprimeRelatorioDoInss(print::TextJob &job, const CabecalhoDoInss &h, bool analitico, const QList<ViagemDoInss> &viagens,
                            const std::function<void()> &passo)
{
    int pagina = 0, l = 4;
    bool cabecalhoDaViagem = false;   // "Emissao Tipo Ori Viagem" once per page
    const QString tracos(100, u'-');
    // The right edges run 48, 61, 74, 87 and 100, the last being the form's width.
    // titulosDasColunas and the totals at the end repeat these steps, so a changed width goes into
    // all three.
    const auto cincoValores = [&](int linha, double frete, double inss) {
        const ContribuicoesDoInss c = contribuicoesDoInss(frete);
        int coluna = 48;
        for (double v : {frete, c.base, c.empresa, inss, c.terceiros}) {
            job.printRight(linha, coluna, print::maskedNumber(MascaraDoInss, v).trimmed(), print::RightEdge::EndsBefore);
            coluna += 13;
        }
    };
    const auto titulosDasColunas = [&](int linha) {
        int coluna = 48;
        for (const char *t : {"Vlr.Frete", "Base Calc.", "Inss Emp.", "Inss Carr.", "Inss Terc."}) {
            job.printRight(linha, coluna, cr(t), print::RightEdge::EndsBefore);
            coluna += 13;
        }
    };
    const auto novaPagina = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, cr("Data: ") + text::dateToStr(h.hoje));
        job.printCentered(1, 50, cr("Relatório de INSS Carretreiro"));
        job.printRight(1, 100, cr("Pagina: ") + QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')), print::RightEdge::EndsBefore);
        job.printCentered(2, 50, cr("De:") + text::dateToStr(h.inicio) + cr(" Até:") + text::dateToStr(h.fim));
        job.print(3, 1, tracos);
        l = 4;
        cabecalhoDaViagem = false;
    };
    double freteDoDono = 0, inssDoDono = 0, freteTotal = 0, inssTotal = 0;
    // Moves the owner's sums into the grand totals and clears them. A second call therefore adds
    // nothing, which the loop relies on when a subtotal was already closed at the foot of a page.
    const auto fechaDono = [&] {
        freteTotal += freteDoDono;
        inssTotal += inssDoDono;
        freteDoDono = inssDoDono = 0;
    };
    // Takes three lines: a rule over columns 35 to 100, the five values and a full rule. It leaves
    // `l` and the sums alone; callers run fechaDono after it, because before it the values would
    // print as zero.
    const auto subtotal = [&](int linha) {
        job.print(linha, 35, QString(66, u'-'));
        cincoValores(linha + 1, freteDoDono, inssDoDono);
        job.print(linha + 2, 1, tracos);
    };

    novaPagina();
    QString donoAnterior, ultimaViagem;
    bool primeiro = true;
    for (const ViagemDoInss &v : viagens) {
        const bool novoDono = primeiro || v.proprietario != donoAnterior;
        const bool comSubtotal = novoDono && !primeiro && freteDoDono != 0;
        const bool comLinha = analitico;   // a cancelled trip keeps its line, without amounts
        const int precisa = (comSubtotal ? 3 : 0) + (novoDono ? 5 : 0) + (comLinha ? 1 : 0);
        // the body ends past line 60, and no block runs off the form
        if (l > 60 || l + precisa - 1 > LinhasDoInss) {
            if (comSubtotal) {
                // the owner's subtotal closes its own page when it still fits there
                if (l + 2 <= LinhasDoInss) {
                    // Closing here empties freteDoDono, so the owner change below does not print
                    // the subtotal again. From l = 65 on the three lines do not fit; the sums are
                    // kept and the subtotal comes out at the top of the next page.
                    subtotal(l);
                    fechaDono();
                }
            }
            novaPagina();
            if (!novoDono) {
                // an owner's trips continuing on the next page get their column heads again
                if (analitico) {
                    job.print(l, 1, cr("Emissao     Tipo Ori Viagem"));
                    cabecalhoDaViagem = true;
                }
                titulosDasColunas(l);
                ++l;
            }
        }
        if (novoDono && !primeiro) {
            if (freteDoDono != 0) {
                subtotal(l);
                l += 3;
            }
            // an owner without freight prints no subtotal, and its INSS stays its own
            fechaDono();
        }
        if (novoDono) {
            job.print(l, 1, cr("Proprietario:"));
            job.print(l, 15, v.nome.trimmed(), print::Bold);
            job.print(l, 60, cr("Inss       : ") + v.inss.trimmed());
            job.print(l + 1, 1, cr("Endereco   : ") + v.tipoDeEndereco.trimmed() + u' ' + v.endereco.trimmed());
            job.print(l + 1, 60, cr("Nascimento : ") + text::dateToStr(v.nascimento));
            job.print(l + 2, 1, cr("Cidade     : ") + v.cidade.trimmed() + cr(" - ") + v.uf.trimmed());
            // The label fills columns 60 to 72, so 21 characters end at column 93, inside the
            // form.
            job.print(l + 2, 60, cr("Telefone   : ") + v.telefone.left(21));
            job.print(l + 3, 1, tracos);
            l += 4;
        }
        // The flag is down here only when an owner starts, since the page break above prints the
        // headings for a continuing one. The column titles below then share this line and advance
        // past it.
        if (analitico && !cabecalhoDaViagem) {
            job.print(l, 1, cr("Emissao     Tipo Ori Viagem"));
            cabecalhoDaViagem = true;
        }
        if (novoDono) {
            titulosDasColunas(l);
            ++l;
        }
        // A trip with several contracts arrives as consecutive rows. The first prints date, type,
        // branch and number; the second shows its amounts alone, with the left side blank.
        const QString viagem = v.tipo + v.filial + v.numeroDaViagem;
        bool linhaUsada = false;
        if (analitico && viagem != ultimaViagem) {
            job.print(l, 1, text::dateToStr(v.emissao));
            job.print(l, 13, v.tipo);
            job.print(l, 18, v.filial);
            job.print(l, 22, v.numeroDaViagem);
            ultimaViagem = viagem;
            linhaUsada = true;
        }
        // An owner with nothing but cancelled trips ends with zero freight, and so gets no
        // subtotal when the next owner begins. The bonus counts as freight and enters the base.
        if (!v.cancelada()) {
            const double frete = v.frete + v.premio;
            if (analitico) {
                cincoValores(l, frete, v.inssValor);
                linhaUsada = true;
            }
            freteDoDono += frete;
            inssDoDono += v.inssValor;
        }
        if (linhaUsada)
            ++l;
        donoAnterior = v.proprietario;
        primeiro = false;
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (passo)
            passo();
    }
    // The last subtotal and the totals take lines l to l + 3, so a start at 55 ends on 58. Unlike
    // in the loop, this subtotal prints even when the owner's freight is zero.
    if (l > 55)
        novaPagina();
    subtotal(l);
    // Has to precede the totals, which would otherwise miss the last owner.
    fechaDono();
    job.print(l + 3, 1, cr("Totais"), print::Bold);
    const ContribuicoesDoInss t = contribuicoesDoInss(freteTotal);
    int coluna = 48;
    for (double v : {freteTotal, t.base, t.empresa, inssTotal, t.terceiros}) {
        job.printRight(l + 3, coluna, print::maskedNumber(MascaraDoInss, v).trimmed(), print::RightEdge::EndsBefore);
        coluna += 13;
    }
}

// A contract whose driver and owner are different carriers matches both, so its entry comes back
// once for each. The left join keeps entries whose code has no description; their history prints
// blank.
QString lancamentosDoIrrf(bool umCarreteiro)
{
    return QStringLiteral("Select Mp.CnpjCpf, Mp.Nome, Mp.TipoDeEndereco, Mp.Endereco, Mp.Numero, Mp.Bairro, Mp.Cidade, Mp.Uf,"
                          " L.CodigoDoLancamento, L.Credito, L.Debito, Cc.Descricao, Cf.Emissao from ContratoDeFrete Cf"
                          " inner join MotoristaProprietario Mp on (Mp.CnpjCpf=Cf.Motorista or Mp.CnpjCpf=Cf.Proprietario)"
                          " inner join ContratoDeFreteLancamento L on (L.Filial=Cf.Filial and L.Controle=Cf.Controle)"
                          " left join ContaCorrenteParaFrete Cc on (Cc.CodigoDoLancamento=L.CodigoDoLancamento)"
                          " where Cf.Emissao>=:DataInicial and Cf.Emissao<=:DataFinal and L.CodigoDoLancamento=:Codigo") +
           (umCarreteiro ? QStringLiteral(" and Mp.CnpjCpf=:CnpjCpf") : QString()) +
           QStringLiteral(" order by Mp.Nome, Mp.CnpjCpf, Cf.Emissao, Cf.Filial, Cf.Controle, L.Sequencia");
}

// Joins and filters by code as lancamentosDoIrrf does, so balance and entries count the same
// contracts. The upper bound is exclusive: a period from 10 March sums from 1 January up to, but
// not including, 10 March. A period from 1 January gives no rows, hence a zero balance.
QString irrfAnterior(bool umCarreteiro)
{
    return QStringLiteral("Select Mp.CnpjCpf, Sum(L.Debito) Anterior from ContratoDeFrete Cf"
                          " inner join MotoristaProprietario Mp on (Mp.CnpjCpf=Cf.Motorista or Mp.CnpjCpf=Cf.Proprietario)"
                          " inner join ContratoDeFreteLancamento L on (L.Filial=Cf.Filial and L.Controle=Cf.Controle)"
                          " where Cf.Emissao>=:InicioDoAno and Cf.Emissao<:DataInicial and L.CodigoDoLancamento=:Codigo") +
           (umCarreteiro ? QStringLiteral(" and Mp.CnpjCpf=:CnpjCpf") : QString()) + QStringLiteral(" group by Mp.CnpjCpf");
}

// The packet, the row source and the totals are locals that the callbacks capture by reference, so
// prepare() has to run before this function returns; a Report kept beyond it would hold dangling
// references.
print::PageDocument layoutDoIrrf(const CabecalhoDoIrrf &h, const QList<LancamentoDoIrrf> &linhas, const QHash<QString, double> &anteriores)
{
    using print::ReportItem;
    data::DataPacket pacote;
    // The order of these names is the order of the values in the rows below; both change together.
    for (const char *nome : {"CnpjCpf", "Nome", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Descricao", "Emissao", "Debito"}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = QByteArray(nome) == "Debito" ? data::FieldType::Float : QByteArray(nome) == "Emissao" ? data::FieldType::DateTime
                                                                                                         : data::FieldType::String;
        pacote.fields << f;
    }
    for (const LancamentoDoIrrf &c : linhas)
        pacote.rows << data::Row{c.cnpjCpf.trimmed(), c.nome, c.tipoDeEndereco, c.endereco, c.numero, c.bairro, c.cidade, c.uf, c.descricao,
                                 c.emissao, c.debito};
    print::PacketRowSource fonte(pacote);
    const auto campo = [&fonte](const char *nome) { return fonte.value(QLatin1String(nome)).toString().trimmed(); };

    print::Report r;
    r.setup = print::PageSetup::letter(false);
    // Letter is 215.9 mm wide, and two 10 mm margins leave the 195.9 used by the full-width items.
    r.setup.marginsMm = {10, 10, 10, 10};
    r.setup.title = cr("Relatório de Irrf para Carreteiro");
    r.setClock(h.impressoEm);
    const print::FontSpec normal{cr("Arial"), 10}, negrito{cr("Arial"), 10, true}, negrito12{cr("Arial"), 12, true},
        titulo{cr("Arial"), 12, true, false, true};
    // Named items start out empty and get their text in beforePrint, which looks the name up
    // within its own band. `valor` and `saldo` can therefore repeat across bands, but a renamed
    // item must be renamed in its callback.
    const auto rotulo = [](QList<ReportItem> &itens, double x, double y, double largura, const QString &texto, const print::FontSpec &f,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, const QString &nome = {}) {
        ReportItem i = ReportItem::label(nome, QRectF(x, y, largura, 5), texto, f);
        i.align = a;
        itens << i;
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;
    constexpr double xData = 0, xHistorico = 25, xValor = 120, xSaldo = 160, largura = 35;

    r.pageHeader = print::Band(print::BandType::PageHeader, 22);
    QList<ReportItem> &ph = r.pageHeader.items;
    rotulo(ph, 0, 0, 60, text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", h.impressoEm), normal);
    rotulo(ph, 40, 0, 115.9, cr("Relatório de Irrf para Carreteiro"), titulo, Qt::AlignHCenter | Qt::AlignTop);
    ph << ReportItem::systemData(QString(), QRectF(160, 0, 35.9, 5), print::SystemData::PageNumber, cr("Página: "));
    rotulo(ph, 0, 8, 40, cr("Periodo Pedido:"), negrito12);
    rotulo(ph, 40, 8, 25, text::dateToStr(h.inicio), normal);
    rotulo(ph, 66, 8, 10, cr("Até"), normal);
    rotulo(ph, 76, 8, 25, text::dateToStr(h.fim), normal);
    ph << ReportItem::line(QRectF(0, 16, 195.9, 0));

    // With a previous balance of 300.00 and entries of 50.00 and 20.00, saldo runs 300, 350, 370
    // and doPeriodo ends at 70. The footer adds 370 to saldoGeral, while geral gathers the 70
    // entry by entry.
    double saldo = 0, doPeriodo = 0, geral = 0, saldoGeral = 0;
    print::Group carreteiro;
    carreteiro.field = cr("CnpjCpf");
    carreteiro.header = print::Band(print::BandType::GroupHeader, 40);
    int grupos = 0;
    QList<ReportItem> &gh = carreteiro.header.items;
    rotulo(gh, 0, 1, 195.9, {}, normal, Qt::AlignLeft | Qt::AlignTop, cr("nome"));
    rotulo(gh, 0, 6, 195.9, {}, normal, Qt::AlignLeft | Qt::AlignTop, cr("cpf"));
    rotulo(gh, 0, 11, 195.9, {}, normal, Qt::AlignLeft | Qt::AlignTop, cr("endereco"));
    rotulo(gh, 0, 16, 195.9, {}, normal, Qt::AlignLeft | Qt::AlignTop, cr("cidade"));
    gh << ReportItem::line(QRectF(0, 22, 195.9, 0));
    rotulo(gh, xData, 24, 25, cr("DATA"), negrito);
    rotulo(gh, xHistorico, 24, 90, cr("HISTORICO"), negrito);
    rotulo(gh, xValor, 24, largura, cr("VALOR"), negrito, direita);
    rotulo(gh, xSaldo, 24, largura, cr("SALDO"), negrito, direita);
    rotulo(gh, xHistorico, 31, 90, cr("SALDO ANTERIOR"), normal);
    rotulo(gh, xSaldo, 31, largura, {}, normal, direita, cr("anterior"));
    // Sets saldo before the group's first entry adds to it. A carrier absent from `anteriores`
    // gets QHash's default of 0. The lookup uses the trimmed document, so the keys must be trimmed
    // too.
    carreteiro.header.beforePrint = [&](print::Band &b) {
        b.item(cr("nome"))->text = cr("Proprietario......: ") + campo("Nome");
        b.item(cr("cpf"))->text = cr("CPF................: ") + campo("CnpjCpf");
        b.item(cr("endereco"))->text = cr("Endereço.........: ") + campo("TipoDeEndereco") + u' ' + campo("Endereco") + u',' + campo("Numero") +
                                      u'-' + campo("Bairro");
        b.item(cr("cidade"))->text = cr("Cidade.............: ") + campo("Cidade") + u'-' + campo("Uf");
        saldo = anteriores.value(campo("CnpjCpf"));
        // one carrier a page: each after the first opens its own
        b.newPageBefore = h.umPorPagina && grupos++ > 0;
        doPeriodo = 0;
        b.item(cr("anterior"))->text = text::formatFloat(u"#,##0.00", saldo);
        return true;
    };
    carreteiro.footer = print::Band(print::BandType::GroupFooter, 9);
    rotulo(carreteiro.footer.items, xHistorico, 1, 90, cr("Total  do Periodo  "), negrito);
    rotulo(carreteiro.footer.items, xValor, 1, largura, {}, negrito, direita, cr("valor"));
    rotulo(carreteiro.footer.items, xSaldo, 1, largura, {}, negrito, direita, cr("saldo"));
    carreteiro.footer.items << ReportItem::line(QRectF(0, 7, 195.9, 0));
    carreteiro.footer.beforePrint = [&](print::Band &b) {
        b.item(cr("valor"))->text = text::formatFloat(u"#,##0.00", doPeriodo);
        b.item(cr("saldo"))->text = text::formatFloat(u"#,##0.00", saldo);
        saldoGeral += saldo;
        return true;
    };
    r.groups << carreteiro;

    r.detail = print::Band(print::BandType::Detail, 5);
    rotulo(r.detail.items, xData, 0, 25, {}, normal, Qt::AlignLeft | Qt::AlignTop, cr("data"));
    rotulo(r.detail.items, xHistorico, 0, 90, {}, normal, Qt::AlignLeft | Qt::AlignTop, cr("historico"));
    rotulo(r.detail.items, xValor, 0, largura, {}, normal, direita, cr("valor"));
    rotulo(r.detail.items, xSaldo, 0, largura, {}, normal, direita, cr("saldo"));
    r.detail.beforePrint = [&](print::Band &b) {
        const double debito = fonte.value(cr("Debito")).toDouble();
        saldo += debito;
        doPeriodo += debito;
        geral += debito;
        b.item(cr("data"))->text = text::dateToStr(fonte.value(cr("Emissao")).toDateTime().date());
        b.item(cr("historico"))->text = campo("Descricao");
        b.item(cr("valor"))->text = text::formatFloat(u"#,##0.00", debito);
        b.item(cr("saldo"))->text = text::formatFloat(u"#,##0.00", saldo);
        return true;
    };
    r.summary = print::Band(print::BandType::Summary, 7);
    rotulo(r.summary.items, xHistorico, 1, 90, cr("Total  do Geral "), negrito);
    rotulo(r.summary.items, xValor, 1, largura, {}, negrito, direita, cr("valor"));
    rotulo(r.summary.items, xSaldo, 1, largura, {}, negrito, direita, cr("saldo"));
    r.summary.beforePrint = [&](print::Band &b) {
        b.item(cr("valor"))->text = text::formatFloat(u"#,##0.00", geral);
        b.item(cr("saldo"))->text = text::formatFloat(u"#,##0.00", saldoGeral);
        return true;
    };
    // The totals live outside the report, so a run has to clear them itself.
    r.beforePrint = [&] {
        grupos = 0;
        saldo = doPeriodo = geral = saldoGeral = 0;
    };
    r.setData(&fonte);
    return r.prepare();
}

}  // namespace cv::tax::carreteiros
