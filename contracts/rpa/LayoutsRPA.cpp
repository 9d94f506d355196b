// The dot-matrix receipts "0001" to "0003": tables of the text-layout interpreter over the
// holder's datasets, with custom steps for the bodies that run over pages.

#include "contracts/Instalacao.h"
#include "contracts/rpa/ImpressaoRPA.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/Report.h"
#include "platform/print/TextLayout.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/Diversos.h"

namespace cv::contracts::rpa {

namespace {

using namespace print::layout;
using print::Bold;
using print::Expanded;
using print::TextJob;

// Fills the 132 columns of "0002" and "0003"; the header and both bodies draw their rules with it.
QString traco132() { return QString(132, QLatin1Char('-')); }
// The mask has two decimals and no thousands separator. "0002" and "0003" use it for body amounts
// and for the receipt text, so a figure looks the same in both places.
QString dinheiroRPA(double v) { return print::maskedNumber(QStringLiteral("#####0.00"), v); }

// Rows of a dataset as the layouts read them.
struct LinhaRPA {
    // One struct serves three layouts, and each loop fills just the fields its layout prints. The
    // others stay empty or 0, so a field must be filled in the loading loop before a body can
    // print it.
    QString data, codigo, descricao, observacao, historico, conhecimento, destinatario, tabela, descricaoTabela;
    double debito = 0, credito = 0, valor = 0;
};
// Reads by row index, so callers can loop over a const dataset without moving its current record.
// A field the dataset lacks gives an empty text, not an error.
QString textoDe(const data::ClientDataSet *ds, int linha, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    if (!f)
        return {};
    const QVariant v = ds->valueAt(linha, f);
    // dates print as the day, whatever time a stamp carries
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return print::displayText(v, QStringLiteral("dd/mm/yyyy"));
    // A null becomes an empty text, so its column stays blank on paper.
    return v.isNull() ? QString() : print::displayText(v);
}
// A missing field or a null counts as 0, so the callers can add the result to their totals without
// testing it.
double numeroDe(const data::ClientDataSet *ds, int linha, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? ds->valueAt(linha, f).toDouble() : 0;
}

// Sends the job out: the set-up first (cancelled: nothing printed), then the printer or the
// preview, telling which.
ResultadoDaImpressaoRPA saidaDoRPA(TextJob &job)
{
    if (!job.setup()) {
        // A refused set-up drops the rendered pages here, and the caller gets Cancelado without
        // the job being closed through closeAndTell().
        job.abandon();
        return ResultadoDaImpressaoRPA::Cancelado;
    }
    // Read before the job is closed, because NotPrinted alone does not tell a preview that was
    // just looked at from a direct print that did not go out.
    const bool previa = job.settings().preview.enabled;
    switch (job.closeAndTell()) {
    case TextJob::Outcome::Printed:
    case TextJob::Outcome::PrintedFromPreview: return ResultadoDaImpressaoRPA::Impresso;
    case TextJob::Outcome::NotPrinted: break;
    }
    // With NotPrinted, a job in preview answers Visualizado and a direct one Cancelado. Neither
    // counts as printed for saiuNaImpressora.
    return previa ? ResultadoDaImpressaoRPA::Visualizado : ResultadoDaImpressaoRPA::Cancelado;
}

// The page header of "0002" and "0003"; `negrito` the parts "0003" prints bold.
QList<LayoutItem> cabecalhoDoRPA(const shell::TConfig &cfg, Text empresa, Text recibo, Text veiculo, Text marca, Text tipo,
                                 Text titular, Text nome, Text telefone, Text celular, Text emissao, int negrito,
                                 const QString &titulos)
{
    const auto trimC = [](const QString &s) { return s.trimmed(); };
    return {
        cell(5, 31, lit("RPA - RECIBO DE PAGAMENTO DE AUTONOMO"), Bold | Expanded),
        cell(1, 99, lit("PAGINA................: ")),
        cell(1, 130, Text([](const LayoutContext &c) { return text::formatFloat(u"000", c.job.currentPage()); }), negrito),
        cell(2, 99, lit("RECIBO RPA No.........: ")),
        cell(2, 125, recibo, negrito),
        cell(1, 1, empresa, negrito),
        cell(2, 1, lit(trimC(cfg.TipoDeEndereco) + QLatin1Char(' ') + trimC(cfg.Endereco) + QLatin1Char(' ') + trimC(cfg.Numero))),
        cell(3, 1, lit(trimC(cfg.Cidade) + QLatin1Char(' ') + cfg.Uf)),
        cell(3, 99, lit("EMISSAO...............: ") + first(10, emissao)),
        cell(4, 1, lit(traco132())),
        cell(6, 1, lit("CPF.........: ") + titular, negrito),
        cell(7, 1, lit("FAVORECIDO..: ") + nome, negrito),
        cell(8, 1, lit("VEÍCULO.....: ") + first(8, veiculo) + lit(" - MARCA ") + trim(marca) + lit(" - TIPO ") + trim(tipo), negrito),
        cell(9, 1, lit("TELEFONE....: ") + telefone + lit(" OU ") + celular, negrito),
        cell(10, 1, lit(traco132())),
        cell(11, 1, lit(titulos), Bold),
        cell(12, 1, lit(traco132())),
    };
}

// The fixed receipt text of lines 54 to 64 of "0002" and "0003".
QList<LayoutItem> textoDoRecibo(const shell::TConfig &cfg, Text nome, Text titular, Num saldo, Text historico, QDate hoje,
                                int estilo)
{
    return {
        cell(54, 25, lit("EU, ") + first(30, nome) + lit(", RECEBI DA ") + lit(cfg.RazaoSocial.left(32)) + lit(" A QUANTIA DE R$ "),
             estilo),
        cell(54, 133, Text([saldo](const LayoutContext &c) { return dinheiroRPA(saldo(c)); }), estilo).align(Align::RightEndsBefore),
        cell(55, 1, Text([saldo](const LayoutContext &c) { return shell::ValorPorExtenso(saldo(c)).left(132); }), estilo),
        cell(56, 1, lit("REFERENTE AO ") + historico + lit("."), estilo),
        cell(59, 90, lit(cfg.Cidade.left(15) + QStringLiteral(", ") + hoje.toString(QStringLiteral("dd/MM/yyyy"))), estilo),
        cell(62, 90, lit(QString(43, QLatin1Char('_'))), estilo),
        cell(63, 90, first(43, nome), estilo),
        cell(64, 90, lit("C.P.F/C.N.P.J - ") + titular, estilo),
    };
}

// Moves the body to a fresh page with the same header and sets c.line to the first line under it.
// A caller must take its print line from c.line after this call, since a line number kept from
// before belongs to the previous page.
void novaPagina(LayoutContext &c, const QList<LayoutItem> &cabecalho)
{
    c.job.newPage();
    renderItems(cabecalho, c);
    c.line = 13;
}

// Call it between renderLayout, which creates the job, and saidaDoRPA, which sends it out. It sets
// just the look of the preview; whether there is one was decided by the flag given to
// renderLayout.
void configuraPrevia(TextJob &job, const QString &legenda, bool listrada)
{
    job.settings().preview.zoom = -1;
    job.settings().preview.caption = legenda;
    job.settings().preview.showRead = false;
    job.settings().preview.look = listrada ? print::PageLook::Striped : print::PageLook::Ruled;
}

// The company of line 1 of "0002": at the VRK installation by the session's branch.
QString empresaDoRPA0002(const shell::TConfig &cfg)
{
    // Outside that installation the session's company is used whatever the branch. Inside it, "01"
    // keeps the session's company, "02" has its own name, and another branch gets an empty text,
    // which leaves the company cell of the header blank.
    if (!instalacao::empresaPorFilialNoRecibo(cfg))
        return cfg.RazaoSocial;
    if (cfg.Filial.trimmed() == QLatin1String("01"))
        return cfg.RazaoSocial;
    if (cfg.Filial.trimmed() == QLatin1String("02"))
        return instalacao::razaoSocialDaFilial02NoRecibo();
    return {};
}

} // namespace

// Works in two passes: the nested movements are first flattened into `linhas` and added up, then
// the layout is built over them. The receipt's own fields (number, holder, phones, date) are read
// from ClientDataSet_ImpRPA through `fonte` at rendering.
ResultadoDaImpressaoRPA RPA0002(TForm_ImpressaoRPA &d, const shell::TConfig &cfg, const QString &previa)
{
    data::ClientDataSet *rpa = d.ClientDataSet_ImpRPA;
    DataSetLayoutSource fonte(rpa);
    // every movement's entries, in the movements' order: the receipt's amount is theirs together
    QList<LinhaRPA> linhas;
    data::ClientDataSet *ma = d.SQLDataSet_ImpMA;
    QString veiculo, marca, tipo;
    if (ma->active() && !ma->isEmpty()) {
        for (ma->first(); !ma->eof(); ma->next()) {
            // Vehicle, make and type come together from the first movement that has a vehicle.
            // With vehicles "", "A" and "B" in that order, the header shows "A" with its own make
            // and type.
            if (veiculo.isEmpty()) {
                veiculo = ma->fieldByName(QStringLiteral("Veiculo"))->asString();
                marca = ma->fieldByName(QStringLiteral("DescricaoMarca"))->asString();
                tipo = ma->fieldByName(QStringLiteral("DescricaoTipo"))->asString();
            }
            // The entries belong to the current movement, so the nested dataset is fetched again
            // after each next(). The loop below tests it for null, and a movement without one adds
            // no entries.
            data::ClientDataSet *cc = ma->fieldByName(QStringLiteral("SQLDataSet_ImpMACC"))->nestedDataSet();
            for (int i = 0; cc && i < cc->recordCount(); ++i) {
                LinhaRPA l;
                l.data = textoDe(cc, i, "DataDoLancamento");
                l.codigo = textoDe(cc, i, "CodigoDoLancamento");
                l.descricao = textoDe(cc, i, "Descricao");
                l.observacao = textoDe(cc, i, "Observacao");
                l.debito = numeroDe(cc, i, "Debito");
                l.credito = numeroDe(cc, i, "Credito");
                linhas.append(l);
            }
        }
        // The walk ends at eof; this puts the dataset back on its first movement.
        ma->first();
    }
    double totalDebito = 0, totalCredito = 0;
    for (const LinhaRPA &l : linhas) {
        totalDebito += l.debito;
        totalCredito += l.credito;
    }
    QString historico;
    if (d.SQLDataSet_ImpRPAL->active() && !d.SQLDataSet_ImpRPAL->isEmpty())
        historico = textoDe(d.SQLDataSet_ImpRPAL, 0, "Historico").trimmed();

    // The titles are lined up by blanks with the columns the body prints at: COD starts at column
    // 16 and DESCRIÇÃO at 21, as in the prints below. Change both together.
    const QList<LayoutItem> cabecalho = cabecalhoDoRPA(
        cfg, lit(empresaDoRPA0002(cfg)), fld("NumeroDoRecibo"), lit(veiculo), lit(marca), lit(tipo), fld("Titular"), fld("Nome"),
        fld("Telefone"), fld("Celular"), fld("DataDeAquisicao"), 0,
        QStringLiteral("DATA LANCT     COD  DESCRIÇÃO                       DÉBITOS         CRÉDITOS    OBSERVAÇÕES"));
    // Credits less debits: 1500.00 in credits and 350.00 in debits give 1150.00. The same value
    // goes to the SALDO line and to the receipt text, in figures and in words.
    const double saldo = totalCredito - totalDebito;
    TextLayout layout{{.lines = 66, .columns = 132, .pitch = print::Pitch::S17cpp, .printer = print::PrinterModel::Grafico,
                       .zoom = -1, .title = lit("RPA ") + fld("NumeroDoRecibo")},
                      {}};
    layout.items = cabecalho;
    // The step captures locals by reference. That holds because the layout is rendered and the job
    // sent before this function returns; a job kept longer would need copies.
    layout.items.append(custom(QStringLiteral("corpo"), [&](LayoutContext &c) {
        c.line = 13;
        for (const LinhaRPA &l : linhas) {
            if (c.line >= 53)
                novaPagina(c, cabecalho);
            c.job.print(c.line, 1, l.data);
            c.job.print(c.line, 16, l.codigo);
            c.job.print(c.line, 21, l.descricao.left(30));
            // An amount is printed only when above zero, so an entry with just a credit leaves its
            // debit column blank instead of showing 0.00.
            if (l.credito > 0)
                c.job.printRight(c.line, 77, dinheiroRPA(l.credito), print::RightEdge::EndsBefore);
            if (l.debito > 0)
                c.job.printRight(c.line, 60, dinheiroRPA(l.debito), print::RightEdge::EndsBefore);
            // 52 characters from column 81 end exactly at column 132, the last of the page.
            c.job.print(c.line, 81, l.observacao.left(52));
            ++c.line;
        }
        // the totals never fall on the fixed receipt text that starts at line 54
        if (c.line + 2 >= 54)
            novaPagina(c, cabecalho);
        // The rule, TOTAL and SALDO take three lines and stay together. After 38 entries c.line is
        // 51 and they print on 51 to 53; after 39 it is 52, SALDO would fall on 54, and the three
        // move to a new page.
        c.job.print(c.line, 1, traco132());
        c.job.print(c.line + 1, 41, QStringLiteral("TOTAL"));
        c.job.printRight(c.line + 1, 60, dinheiroRPA(totalDebito), print::RightEdge::EndsBefore);
        c.job.printRight(c.line + 1, 77, dinheiroRPA(totalCredito), print::RightEdge::EndsBefore);
        c.job.print(c.line + 2, 41, QStringLiteral("SALDO"));
        c.job.printRight(c.line + 2, 77, dinheiroRPA(saldo), print::RightEdge::EndsBefore);
        c.line += 3;
    }));
    // Appended after the body, so it prints on the page where the body ended. On a receipt of
    // several pages, the text and signature appear on the last one, below the totals.
    layout.items.append(textoDoRecibo(cfg, fld("Nome"), fld("Titular"), Num(saldo), lit(historico), d.dataDoServidor(), 0));
    // Blanks around the flag are ignored but case is not: " SIM " opens the preview, while "sim"
    // prints directly.
    TextJob job = renderLayout(layout, fonte, previa.trimmed() == QLatin1String("SIM"));
    configuraPrevia(job, QStringLiteral("Visualização Recibo de Pagamento de Autonomo"), true);
    return saidaDoRPA(job);
}

// Here the header comes from ClientDataSet_Titular, while the body joins two flat datasets: the
// receipt's accounts, which make the gross, and the debits of the period, which are taken off it.
ResultadoDaImpressaoRPA RPA0003(TForm_ImpressaoRPA &d, const shell::TConfig &cfg, const QString &previa)
{
    DataSetLayoutSource fonte(d.ClientDataSet_Titular);
    QList<LinhaRPA> contas, debitos;
    const data::ClientDataSet *r = d.ClientDataSet_Recibo;
    double bruto = 0, debitoTotal = 0;
    // The test for active() makes a closed dataset count as no rows. The receipt then prints
    // without accounts and with a gross of zero.
    for (int i = 0; r->active() && i < r->recordCount(); ++i) {
        LinhaRPA l;
        l.data = textoDe(r, i, "DataDeEmissao");
        l.conhecimento = textoDe(r, i, "Conhecimento");
        l.destinatario = textoDe(r, i, "Destinatario");
        l.tabela = textoDe(r, i, "Codigo");
        l.descricaoTabela = textoDe(r, i, "Descricao");
        // `valor` holds the account's "Diaria" in this list and the "Debito" in the next one. The
        // two lists are kept apart because they add up to different totals.
        l.valor = numeroDe(r, i, "Diaria");
        bruto += l.valor;
        contas.append(l);
    }
    const data::ClientDataSet *p = d.ClientDataSet_DebitosNoPeriodo;
    for (int i = 0; p->active() && i < p->recordCount(); ++i) {
        LinhaRPA l;
        l.codigo = textoDe(p, i, "CodigoDoLancamento");
        l.data = textoDe(p, i, "DataDoLancamento");
        l.descricao = textoDe(p, i, "Descricao");
        l.observacao = textoDe(p, i, "Observacao");
        l.valor = numeroDe(p, i, "Debito");
        debitoTotal += l.valor;
        debitos.append(l);
    }
    QString historico;
    if (d.ClientDataSet_Historico->active() && !d.ClientDataSet_Historico->isEmpty())
        historico = textoDe(d.ClientDataSet_Historico, 0, "Historico").trimmed();
    const QList<LayoutItem> cabecalho = cabecalhoDoRPA(
        cfg, lit(cfg.RazaoSocial), fld("NumeroDoRecibo"), fld("Veiculo"), fld("DescricaoMarca"), fld("DescricaoTipo"), fld("Titular"),
        fld("Nome"), fld("Telefone"), fld("Celular"), fld("DataDeAquisicao"), Bold,
        QStringLiteral("DATA        CONHECIMENTO CLIENTE                             TABELA                                                            VALOR"));
    const double liquido = bruto - debitoTotal;
    TextLayout layout{{.lines = 66, .columns = 132, .pitch = print::Pitch::S17cpp, .printer = print::PrinterModel::Grafico,
                       .zoom = -1, .title = lit("RPA ") + fld("NumeroDoRecibo")},
                      {}};
    layout.items = cabecalho;
    layout.items.append(custom(QStringLiteral("corpo"), [&](LayoutContext &c) {
        // a line never reaches the receipt text of line 54
        const auto linha = [&]() {
            if (c.line > 53)
                novaPagina(c, cabecalho);
            return c.line++;
        };
        // Aligns to end before column 133, so each amount of the body has its last digit in column
        // 132 and the figures line up under one another.
        const auto valor = [&](int l, double v) {
            c.job.printRight(l, 133, dinheiroRPA(v), print::RightEdge::EndsBefore, Bold);
        };
        c.line = 13;
        for (const LinhaRPA &x : contas) {
            // The line is taken once and kept, because the cells of one account must share it;
            // calling linha() for each cell would spread them down the page.
            const int l = linha();
            c.job.print(l, 1, x.data);
            c.job.print(l, 17, x.conhecimento);
            c.job.print(l, 26, x.destinatario.left(30));
            c.job.print(l, 62, x.tabela);
            c.job.print(l, 67, x.descricaoTabela.left(30));
            valor(l, x.valor);
        }
        // linha() runs while the arguments are worked out, before print() itself. If it has to
        // open a new page, the header is already there when the rule is printed on it.
        c.job.print(linha(), 1, traco132());
        int l = linha();
        c.job.print(l, 100, QStringLiteral("VALOR BRUTO"), Bold);
        valor(l, bruto);
        c.job.print(linha(), 1,
                    QStringLiteral("----------------------------------------------------[ DEBITOS  NO  PERIODO ]--------------------------------------------------------"));
        // COD, LANCAMENTO and DESCRICAO start at columns 1, 5 and 17, where the loop below prints
        // the code, the date and the description.
        c.job.print(linha(), 1,
                    QStringLiteral("COD LANCAMENTO  DESCRICAO                                    OBSERVACAO                                                        VALOR"),
                    Bold);
        c.job.print(linha(), 1, traco132());
        for (const LinhaRPA &x : debitos) {
            l = linha();
            c.job.print(l, 1, x.codigo);
            c.job.print(l, 5, x.data);
            c.job.print(l, 17, x.descricao.left(30));
            c.job.print(l, 62, x.observacao.left(50));
            valor(l, x.valor);
        }
        c.job.print(linha(), 1, traco132());
        l = linha();
        c.job.print(l, 100, QStringLiteral("DEBITOS"), Bold);
        valor(l, debitoTotal);
        l = linha();
        c.job.print(l, 100, QStringLiteral("LIQUIDO A RECEBER"), Bold);
        valor(l, liquido);
    }));
    layout.items.append(textoDoRecibo(cfg, fld("Nome"), fld("Titular"), Num(liquido), lit(historico), d.dataDoServidor(), Bold));
    TextJob job = renderLayout(layout, fonte, previa.trimmed() == QLatin1String("SIM"));
    configuraPrevia(job, QStringLiteral("Visualização Recibo de Pagamento de Autonomo"), true);
    return saidaDoRPA(job);
}

ResultadoDaImpressaoRPA RPA0001(TForm_ImpressaoRPA &d, const shell::TConfig &cfg, const QString &previa)
{
    data::ClientDataSet *cab = d.ClientDataSet_Cabecalho;
    DataSetLayoutSource fonte(cab);
    // The name given here is the one the "Aplicar" cell uses to reach these rows through c.source;
    // change both together.
    fonte.addList(QStringLiteral("INSS"), d.ClientDataSet_INSS);
    // the company of the branch in charge of the holder, else the session's
    const bool daResponsavel = !fonte.text(QStringLiteral("FilialResponsavel")).trimmed().isEmpty();
    // Name, CNPJ and city hang on the same flag, so the three describe one company. The flag is
    // read at once, which needs ClientDataSet_Cabecalho to be loaded before this function is
    // called.
    const Text nomeDaEmpresa = daResponsavel ? fld("RazaoSocialEmpresa") : lit(cfg.RazaoSocial);
    const Text cnpjDaEmpresa = daResponsavel ? fld("CnpjEmpresa") : lit(cfg.CnpjEmpresa);
    const Text cidadeDaEmpresa = daResponsavel ? fld("CidadeEmpresa") : lit(cfg.Cidade);
    QList<LinhaRPA> creditos, debitos;
    double totalCredito = 0, totalDebito = 0;
    // One loop fills both lists, as the two datasets are read by the same field names. A dataset
    // without a "Credito" or "Debito" field just leaves that amount at 0.
    for (const auto &[ds, lista] : {std::pair{d.ClientDataSet_Creditos, &creditos}, std::pair{d.ClientDataSet_Debitos, &debitos}})
        for (int i = 0; ds->active() && i < ds->recordCount(); ++i) {
            LinhaRPA l;
            l.historico = textoDe(ds, i, "Historico");
            l.credito = numeroDe(ds, i, "Credito");
            l.debito = numeroDe(ds, i, "Debito");
            lista->append(l);
        }
    // Each total takes one side only: "Credito" from the credit rows and, below, "Debito" from the
    // debit rows. The other amount of a row is loaded but not added.
    for (const LinhaRPA &l : creditos)
        totalCredito += l.credito;
    for (const LinhaRPA &l : debitos)
        totalDebito += l.debito;
    // These are readers of the field, evaluated at rendering, not numbers. The lambdas below
    // capture them by value for that reason.
    const Num aliquotaINSS = num(QStringLiteral("AliquotaINSS"));
    const Num aliquotaSest = num(QStringLiteral("AliquotaSestSenat"));
    // The rates are percentages, so the cells divide them by 100 before applying them to this
    // base: 400 at a rate of 11 gives 44. The two SEST cells share one condition, so label and
    // amount disappear together when that rate is not above zero.
    const Num base = num(QStringLiteral("BaseCalculoINSS"));
    const QString mascara = QStringLiteral("##,###,##0.00");
    TextLayout layout{{.lines = 33, .columns = 80, .pitch = print::Pitch::S10cpp, .printer = print::PrinterModel::Epson, .zoom = -1,
                       .title = lit("Recibo de Pagamento de Autonomo ") + fld("NumeroDoRecibo")},
                      {
                          cell(1, 40, lit("RECIBO DE PAGAMENTO DE AUTONOMO (RPA)"), Bold).align(Align::Center),
                          cell(2, 40, fld("NumeroDoRecibo"), Bold).align(Align::Center),
                          cell(4, 80, lit("EMISSAO:") + first(10, fld("DataDeEmissao"))).align(Align::RightEndsBefore),
                          cell(4, 1, lit("Empresa: ") + first(69, nomeDaEmpresa)),
                          cell(5, 1, lit("Matricula: ") + cnpjDaEmpresa),
                          cell(7, 4, lit("Base para calculo do INSS"), Bold),
                          cell(8, 4, lit(" Aplicar ")
                                         + Text([](const LayoutContext &c) {
                                               // The count is tested first because row 0 exists
                                               // only when the INSS list has rows. An empty list
                                               // shows zero, and with several rows the first one is
                                               // used.
                                               return c.source.rowCount(QStringLiteral("INSS")) > 0
                                                          ? text::formatFloat(u"#00.00", c.source.rowNumber(QStringLiteral("INSS"), 0,
                                                                                                           QStringLiteral("BaseDeCalculo")))
                                                          : text::formatFloat(u"#00.00", 0);
                                           })
                                         + lit("% sobre o ")),
                          cell(9, 4, lit("  valor da mao de obra  ")),
                          cell(7, 53, lit("Salario Base.: ")),
                          cell(7, 68, masked(mascara, base)),
                          cell(8, 53, lit("INSS (") + formatted(QStringLiteral("00.00"), aliquotaINSS) + lit("%): ")),
                          cell(8, 68, masked(mascara, scaled(base, Num([aliquotaINSS](const LayoutContext &c) { return aliquotaINSS(c) / 100; })))),
                          cell(9, 53, lit("SEST (") + formatted(QStringLiteral("00.00"), aliquotaSest) + lit("%): "))
                              .when(Cond([aliquotaSest](const LayoutContext &c) { return aliquotaSest(c) > 0; })),
                          cell(9, 68, masked(mascara, scaled(base, Num([aliquotaSest](const LayoutContext &c) { return aliquotaSest(c) / 100; }))))
                              .when(Cond([aliquotaSest](const LayoutContext &c) { return aliquotaSest(c) > 0; })),
                          cell(11, 1, lit("ESPECIFICACAO"), Bold),
                      }};
    layout.items.append(custom(QStringLiteral("especificacao"), [&](LayoutContext &c) {
        int item = 0;
        c.line = 12;
        // Each call advances the counter, so it is called once per printed item. Credits and
        // discounts share it: after three credits numbered 01 to 03, the first discount is 04.
        const auto numero = [&]() { return text::formatFloat(u"00", ++item); };
        for (const LinhaRPA &l : creditos) {
            // Dots lead from the text to the amount: the text is filled or cut to columns 1 to 68,
            // and the amount starts at 72.
            c.job.print(c.line, 1, CompletaTexto(numero() + QStringLiteral(" - ") + l.historico, 68, QLatin1Char('.')));
            c.job.printNumber(c.line, 72, QStringLiteral("##,##0.00"), l.credito);
            ++c.line;
        }
        c.job.print(c.line, 64, QStringLiteral("SOMA"));
        c.job.printNumber(c.line, 72, QStringLiteral("##,##0.00"), totalCredito);
        // Without discounts the heading and "Valor Liquido" are left out, and SOMA is the
        // receipt's final figure.
        if (!debitos.isEmpty()) {
            c.line += 2;
            c.job.print(c.line, 1, QStringLiteral("DESCONTOS"), Bold);
            for (int i = 0; i < debitos.size(); ++i) {
                // Moves down before printing, so the first discount falls right under the heading
                // and c.line ends on the last discount.
                ++c.line;
                c.job.print(c.line, 1, CompletaTexto(numero() + QStringLiteral(" - ") + debitos[i].historico, 49, QLatin1Char('.')));
                c.job.printNumber(c.line, 55, QStringLiteral("R$ ##,##0.00"), debitos[i].debito);
                // The sum of the discounts stands beside the last one, in the column of SOMA, so
                // that the net below reads as a subtraction.
                if (i == debitos.size() - 1)
                    c.job.printNumber(c.line, 72, QStringLiteral("##,##0.00"), totalDebito);
            }
            ++c.line;
            c.job.print(c.line, 55, QStringLiteral("Valor Liquido"), Bold);
            c.job.printNumber(c.line, 72, QStringLiteral("##,##0.00"), totalCredito - totalDebito, Bold);
        }
        // Leaves c.line on the first free line, from which the run() cells below are counted. With
        // two credits and one discount, the credits take 12 and 13, SOMA 14, DESCONTOS 16, the
        // discount 17 and the net 18, so NOME prints on 19.
        ++c.line;
    }));
    layout.items.append(cell(run(0), 1, lit("NOME: ") + fld("Nome")));
    layout.items.append(cell(run(1), 1, lit("PIS: ") + fld("PIS")));
    layout.items.append(cell(run(1), 23, lit("CPF: ") + fld("CnpjCpf")));
    // Left out when RG is blank, since the issuer and the "/" would otherwise print alone. Its
    // line stays empty, because the cells after it have their own offsets.
    layout.items.append(cell(run(2), 1, lit("RG: ") + fld("RG") + lit(" ") + fld("RgOrgaoEmissor") + lit("/") + fld("RgUf"))
                            .when(!blank(fld("RG"))));
    // The day is left as blanks to be filled in by hand, so unlike the other two layouts this one
    // does not ask for dataDoServidor().
    layout.items.append(cell(run(4), 1, trim(cidadeDaEmpresa) + lit(" ______/______/_________")));
    layout.items.append(cell(run(4), 80, lit(QString(35, QLatin1Char('_')))).align(Align::RightEndsBefore));
    // Placed on the form's last line by a fixed number, while the signature rule above moves with
    // the length of the list.
    layout.items.append(cell(33, 80, trim(fld("Nome"))).align(Align::RightEndsBefore));
    TextJob job = renderLayout(layout, fonte, previa.trimmed() == QLatin1String("SIM"));
    configuraPrevia(job, QStringLiteral("Visualização Recibo de Pagamento de Autônomos"), false);
    return saidaDoRPA(job);
}

} // namespace cv::contracts::rpa
