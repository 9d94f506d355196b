/*
 * Builds the three printed commission reports: per bill of lading (in a general form and a
 * variant), per invoice, and the analysis by freight component. For the first and the last, a
 * screen turns its widgets into an options struct, a free function turns that into SQL with bound
 * parameters, and the rows are laid out as a page document. The invoice report takes its rows from
 * the dataset its base screen loads. The layouts break groups by comparing neighbouring rows, so
 * they depend on the order the selection gives them. Rates and rounding come from the shared
 * commission rules, and the totals add the figures already worked out for each row.
 */
#include "sales/commissions/RelatoriosDeComissao.h"

#include "billing/SituacaoDoDesconto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/Instalacao.h"
#include "sales/PaginaEmGrade.h"
#include "sales/commissions/ClientesDoVendedor.h"
#include "sales/commissions/ComissaoDetalhadaRecibo.h"
#include "sales/commissions/Consultas.h"
#include "shell/Config.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>

namespace cv::sales {

namespace {

namespace sql = consultas;
QString rc(const char *t) { return QString::fromUtf8(t); }
// Null becomes an empty string and the rest is trimmed, so codes read from the database compare
// equal to trimmed session values and an all-blank column counts as empty.
QString txc(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Bound names for a list of values: ":S0,:S1" with the values appended to `ps`.
QString listaLigada(const QStringList &valores, const QString &prefixo, data::Params &ps)
{
    // Values {"1", "U"} with prefix Serie give ":Serie0,:Serie1" and two parameters Serie0 and
    // Serie1. Each list in one query needs its own prefix or the names collide. An empty list
    // gives an empty string, which would leave "in ()" in the SQL; both MontaRelatorio methods
    // therefore turn an empty choice away before the query is built.
    QStringList marcas;
    for (int i = 0; i < valores.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        marcas << QLatin1Char(':') + nome;
        ps << data::Param{nome, valores[i].trimmed()};
    }
    return marcas.join(QLatin1Char(','));
}

// The checked items of a check list.
QStringList marcados(const QListWidget *l)
{
    QStringList r;
    // A null list counts as nothing checked, because the test on l sits in the loop condition.
    for (int i = 0; l && i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            r << l->item(i)->text().trimmed();
    return r;
}

QListWidget *listaDeMarcar(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    l->setMaximumHeight(80);
    for (const QString &t : itens) {
        // Building the item with the list as its parent appends it and gives the list ownership.
        // The explicit check state is what makes Qt draw the box; the flag alone does not.
        auto *i = new QListWidgetItem(t, l);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    return l;
}

// Reads the first column of a query without parameters, skipping blank values. A remote error is
// shown to the user and gives an empty list, so the constructor that asked still finishes and the
// screen opens with nothing to check.
QStringList colunaDe(remote::ConnectionBroker *c, const char *consulta)
{
    QStringList r;
    try {
        for (const data::Row &row : registers::consulta(c, rc(consulta)).rows)
            if (!txc(row.value(0)).isEmpty())
                r << txc(row.value(0));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    return r;
}

// The branch lists: every branch, or only the session's.
void carregaFiliais(QComboBox *lista, remote::ConnectionBroker *c, bool todas)
{
    const shell::TConfig &cfg = shell::Config();
    try {
        const data::DataPacket p = todas ? registers::consulta(c, rc(sql::TodasAsFiliais))
                                         : registers::consulta(c, rc(sql::FilialDaSessao), {data::Param{rc("P0"), cfg.Filial.trimmed()}});
        // Entries read "code name", and the screens get the code back with left(2), so the code
        // must stay first. Rows are added after whatever the box already holds. The session's
        // branch becomes the current entry; a caller that wants another one must set it after this
        // call.
        for (const data::Row &r : p.rows) {
            lista->addItem(txc(r.value(0)) + QLatin1Char(' ') + txc(r.value(1)));
            if (txc(r.value(0)) == cfg.Filial.trimmed())
                lista->setCurrentIndex(lista->count() - 1);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

QWidget *linhaDe(QWidget *pai, std::initializer_list<QWidget *> ws, bool estica = true)
{
    auto *w = new QWidget(pai);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *x : ws)
        h->addWidget(x);
    // The trailing stretch keeps the widgets at their natural width on the left; without it they
    // share the whole row, which suits lines with a text field or a list.
    if (estica)
        h->addStretch();
    return w;
}

QCheckBox *marca(QWidget *pai, const char *nome, const char *texto, bool ligada = false)
{
    auto *c = new QCheckBox(rc(texto), pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(ligada);
    return c;
}

QLineEdit *campoDeTexto(QWidget *pai, const char *nome, bool soLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(soLeitura);
    return e;
}

QDateEdit *dataDeHoje(QWidget *pai, const char *nome)
{
    auto *d = new ui::DateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDate(QDate::currentDate());
    return d;
}

// "Por Cliente" with the CNPJ, the look-up button and the name, these three shown only while it
// is checked.
void linhaDoCliente(QWidget *pai, QFormLayout *f, QCheckBox *&porCliente, QLineEdit *&cnpj, QPushButton *&pesquisa, QLineEdit *&nome)
{
    // The four widgets go back through the reference parameters, so the calling constructor ends
    // up with its own members filled in.
    porCliente = marca(pai, "CheckBox_PorCliente", "Por Cliente");
    cnpj = campoDeTexto(pai, "Edit_Cnpj");
    pesquisa = registers::novoBotao(pai, "SpeedButton_Cliente", rc("..."), rc("Pesquisa de Clientes"));
    nome = campoDeTexto(pai, "Edit_RazaoSocial", true);
    f->addRow(QString(), linhaDe(pai, {porCliente, cnpj, pesquisa, nome}, false));
    // The list is copied into the handler, which outlives this function. Hiding the three here is
    // needed because the check box starts unchecked and emits no toggled signal for that first
    // state.
    const QList<QWidget *> dependentes{cnpj, pesquisa, nome};
    for (QWidget *w : dependentes)
        w->setVisible(false);
    QObject::connect(porCliente, &QCheckBox::toggled, pai, [dependentes](bool on) {
        for (QWidget *w : dependentes)
            w->setVisible(on);
    });
}

double numeroDaLinha(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    // Looks the column up by name for the row. A column the query did not select, or a null value,
    // reads as 0, so a misspelt name shows up as zeros and not as an error.
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? 0.0 : r.value(i).toDouble();
}
QString textoDaLinha(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : txc(r.value(i));
}

} // namespace

// ---- per bill of lading

shell::ConsultaDoRelatorio consultaPorConhecimento(const OpcoesPorConhecimento &o)
{
    shell::ConsultaDoRelatorio q;
    data::Params &ps = q.params;
    // Both openings deliver the branch under the name FilialLancamento, the one
    // conhecimentosDaComissao reads: from the bill for the variant or when the user picks by
    // CONHECIMENTO, and from the client otherwise.
    QString t = o.variante || o.filialDoConhecimento ? rc(" Select Cnh.FilialLancamento,") : rc(" Select Cli.Filial AS FilialLancamento,");
    t += rc(sql::ComissaoPorConhecimento);
    ps << data::Param{rc("Recusado"), rc(billing::desconto::NaoAutorizado)};
    if (!o.variante)
        t += rc(sql::ClienteDoPagador);
    else
        t += rc(o.vendedorDoPagador ? sql::VendedorDoPagador : sql::VendedorDoRemetente) + rc(sql::ClienteDoRemetente);
    // The two dates are bound once under fixed names, whichever column they end up compared with
    // below.
    const data::Params periodo = shell::parametrosDoPeriodo(o.inicio, o.fim, rc("DataInicial"), rc("DataFinal"));
    ps << periodo;
    // ConhecimentoLiquidado leaves a parenthesis open. The liquidation period has to go in before
    // the closing one, where CRD is known, while the issue period goes outside it and tests the
    // bill. Swapping the order of these appends breaks the SQL or filters on the wrong date.
    if (!o.variante && o.somenteLiquidadas) {
        t += rc(" where 1=1") + rc(sql::ConhecimentoLiquidado);
        if (o.periodoDaLiquidacao)
            t += rc(" and CRD.Liquidacao between :DataInicial and :DataFinal");
        t += rc(")");
        if (!o.periodoDaLiquidacao)
            t += rc(" and Cnh.DataDeEmissao between :DataInicial and :DataFinal");
    } else {
        t += rc(" where Cnh.DataDeEmissao between :DataInicial and :DataFinal");
    }
    t += rc(" and Vend.Filial=:FilialVendedor and Vend.Vendedor=:Vendedor");
    ps << data::Param{rc("FilialVendedor"), o.filialDoVendedor.trimmed()} << data::Param{rc("Vendedor"), o.vendedor.trimmed()};
    // Series and branch of origin exist only on the general screen. The origin is tested against
    // the same table that supplies FilialLancamento in the select, so the branch shown and the
    // branch filtered agree.
    if (!o.variante) {
        t += rc(" and (Cnh.SerieDoConhecimento in (") + listaLigada(o.series, rc("Serie"), ps) + rc("))");
        if (!o.filialDeOrigem.trimmed().isEmpty()) {
            t += o.filialDoConhecimento ? rc(" and Cnh.FilialLancamento=:Origem") : rc(" and Cli.Filial=:Origem");
            ps << data::Param{rc("Origem"), o.filialDeOrigem.trimmed()};
        }
    }
    if (!o.tipoDaTabela.trimmed().isEmpty()) {
        t += rc(sql::TipoDaTabelaDoConhecimento);
        ps << data::Param{rc("TipoDaTabela"), o.tipoDaTabela.trimmed()};
    }
    // A blank CNPJ adds no condition, so "Por Cliente" ticked without a client chosen prints the
    // clients as if it were not ticked.
    if (!o.cnpj.trimmed().isEmpty()) {
        t += rc(" and Cli.Cnpj=:Cnpj");
        ps << data::Param{rc("Cnpj"), o.cnpj.trimmed()};
    }
    t += rc(" and Cnh.SituacaoDaImpressaoDoCtrc=:Impresso");
    ps << data::Param{rc("Impresso"), rc(sql::Impresso)};
    // the bills of one client follow each other, a client without a register row first
    t += o.variante ? rc(" order by COALESCE(Cli.RazaoSocial,''), Cnh.CnpjRemetente, Cnh.Conhecimento")
                    : rc(" order by COALESCE(Cli.RazaoSocial,''), Cnh.CnpjResponsavelPeloFrete, Cnh.Conhecimento");
    // Within a name the rows are sorted by CnpjRemetente for the variant and by
    // CnpjResponsavelPeloFrete otherwise. chaveDoCliente in paginasPorConhecimento breaks on the
    // same column; changing one without the other would split a client into several sub-totals.
    q.sql = t;
    return q;
}

// Gives the discounts on one client's invoices in the period, which MontaRelatorio sums for the
// line under each sub-total. porLiquidacao picks the date column and has to follow the choice made
// for the bills, or the two figures would cover different periods. The pieces are joined without
// separators, so each date condition carries its own trailing space.
shell::ConsultaDoRelatorio consultaDescontoNasFaturas(const QString &cnpj, const QDate &inicio, const QDate &fim, bool porLiquidacao)
{
    shell::ConsultaDoRelatorio q;
    q.sql = rc(sql::DescontoNasFaturasDoCliente) + rc(sql::ParcelasDaFatura) + rc(sql::DescontoNasFaturasDoClienteOnde) +
            (porLiquidacao ? rc("and dup.Liquidacao between :DataInicial and :DataFinal ") : rc("and fat.Emissao between :DataInicial and :DataFinal ")) +
            rc("order by fat.Fatura");
    q.params << data::Param{rc("Cnpj"), cnpj.trimmed()} << shell::parametrosDoPeriodo(inicio, fim, rc("DataInicial"), rc("DataFinal"));
    return q;
}

QList<ConhecimentoDaComissao> conhecimentosDaComissao(const data::DataPacket &p)
{
    QList<ConhecimentoDaComissao> l;
    // The index is looked up once for all rows, and apart from the other numbers, because a null
    // here has a meaning that numeroDaLinha would flatten to 0. A missing column is treated like a
    // null in each row.
    const int base = p.indexOf(QLatin1String("FreteBaseDeCalculo"));
    for (const data::Row &r : p.rows) {
        ConhecimentoDaComissao c;
        c.filial = textoDaLinha(p, r, "FilialLancamento");
        c.controle = textoDaLinha(p, r, "Controle");
        c.conhecimento = textoDaLinha(p, r, "Conhecimento");
        c.cnpjDoCliente = textoDaLinha(p, r, "CnpjResponsavelPeloFrete");
        c.cnpjRemetente = textoDaLinha(p, r, "CnpjRemetente");
        c.razaoSocial = textoDaLinha(p, r, "RazaoSocial");
        c.cifFob = textoDaLinha(p, r, "CifFob");
        c.peso = numeroDaLinha(p, r, "Peso");
        c.freteTotal = numeroDaLinha(p, r, "FreteTotal");
        c.freteIcms = numeroDaLinha(p, r, "FreteIcms");
        c.freteValor = numeroDaLinha(p, r, "FreteValor");
        c.fretePeso = numeroDaLinha(p, r, "FretePeso");
        c.taxa = numeroDaLinha(p, r, "Comissao");
        c.desconto = numeroDaLinha(p, r, "Desconto");
        c.semBaseDeCalculo = base < 0 || r.value(base).isNull();
        l << c;
    }
    return l;
}

// Prints on a grid of lines and columns, one block per client, then the general totals.
// descontoNasFaturas is called once per client and may be empty, in which case the discount is 0;
// passo is called once per bill, also in the synthetic form where bills are not printed. The list
// must arrive with each client's bills together.
print::PageDocument paginasPorConhecimento(const QList<ConhecimentoDaComissao> &conhecimentos, const FormaPorConhecimento &f,
                                           const std::function<double(const QString &)> &descontoNasFaturas, const std::function<void()> &passo)
{
    const QString titulo = rc("RELATÓRIO DE COMISSÕES DE VENDEDORES NO PERÍODO");
    PaginaEmGrade g(titulo);
    // The synthetic form has no bill lines, so the CIF/FOB column is dropped there even if asked
    // for.
    const bool cif = f.cifFob && !f.sintetico;
    // The split by components applies to the general report only; the variant ignores the flag
    // whatever the installation says.
    const bool componentes = f.porComponentes && !f.variante;
    QString colunas;
    if (f.variante)
        colunas = cif ? rc("CLIENTE                C/F         CTRC       PESO         FRETE      DESC     ICMS        BCALC    COMIS")
                      : rc("CLIENTE                            CTRC       PESO         FRETE      DESC     ICMS        BCALC    COMIS");
    else {
        colunas = cif ? rc("CLIENTE                C/F        CTRC      PESO       FRETE      DESC        ICMS        BCALC    COMIS")
                      : rc("CLIENTE                           CTRC      PESO       FRETE      DESC        ICMS        BCALC    COMIS");
        // Both strings are twelve characters long, so the headings to the right of the replaced
        // one stay in their columns.
        if (componentes)
            colunas.replace(rc("        ICMS"), rc("      OUTROS"));
    }
    // Draws the heading of the current page. It runs once for the first page and again from
    // novaPagina, and it leaves the font at size 9, which the body lines rely on since they set
    // none themselves.
    const auto topo = [&] {
        g.imp.DefineFonte(rc("Courier New"));
        g.imp.DefineTamanhoDaFonte(9);
        g.imp.DefineCorDaFonte(Qt::black);
        g.imp.Imprime(f.dataDoServidor, 3, 6);
        g.imp.Imprime(rc("Pág.:") + QString::number(g.pagina), 3, 190);
        g.imp.DefineTamanhoDaFonte(13);
        g.imp.Imprime(titulo, 3, 45);
        g.imp.DefineTamanhoDaFonte(9);
        g.imp.Imprime(rc("PERÍODO DE : ") + f.inicio + rc(" ATÉ : ") + f.fim, 5, 61);
        g.imp.Imprime(rc("FILIAL  VENDEDOR  NOME "), 6, 6);
        g.imp.Imprime(f.filialDoVendedor, 7, 6);
        g.imp.Imprime(f.vendedor, 7, 22);
        g.imp.Imprime(f.nomeDoVendedor, 7, 42);
        g.imp.LinhaHorizontal(true, 8, 6, 204);
        g.imp.Imprime(colunas, 9, 6);
        g.imp.LinhaHorizontal(true, 10, 6, 204);
    };
    // the variant's columns stand apart from the general one's
    const double cPeso = f.variante ? 82 : 79, cFrete = f.variante ? 108 : 99, cFreteTotal = f.variante ? 108 : 100,
                 cDesconto = f.variante ? 126 : 120, cDescontoGeral = f.variante ? 126 : 121;
    const int primeira = f.sintetico ? 11 : 12, ultima = f.variante ? 67 : 60;
    struct Totais {
        int conhecimentos = 0;
        double peso = 0, frete = 0, desconto = 0, icms = 0, base = 0, comissao = 0;
    };
    // Shared by the client sub-total and the general total. The freight and discount columns and
    // the weight mask are passed in because the general total needs a wider weight and, outside
    // the variant, a discount one column further right.
    const auto linhaDeTotais = [&](double linha, const Totais &t, double colunaDoFrete, double colunaDoDesconto, const QString &mascaraDoPeso) {
        g.valor(linha, 60, t.conhecimentos, rc("########"));
        g.valor(linha, cPeso, t.peso, mascaraDoPeso);
        g.valor(linha, colunaDoFrete, t.frete);
        g.valor(linha, colunaDoDesconto, t.desconto);
        g.valor(linha, 144, t.icms);
        g.valor(linha, 168, t.base);
        g.valor(linha, 185, t.comissao);
    };
    topo();
    int linha = primeira;
    Totais geral;
    double descontosNasFaturas = 0;
    // The variant groups by the sender, the general report by whoever pays the freight.
    const auto chaveDoCliente = [&](const ConhecimentoDaComissao &c) { return f.variante ? c.cnpjRemetente : c.cnpjDoCliente; };
    // Each pass handles one client: fimDoCliente runs to the first row with another key. Keys A,
    // A, B give the ranges 0 to 2 and 2 to 3. The loop has no step of its own; i moves at the end
    // of the body, and it always advances because row i matches itself.
    for (qsizetype i = 0; i < conhecimentos.size();) {
        qsizetype fimDoCliente = i;
        while (fimDoCliente < conhecimentos.size() && chaveDoCliente(conhecimentos[fimDoCliente]) == chaveDoCliente(conhecimentos[i]))
            ++fimDoCliente;
        // The name is cut to 20 characters to stay clear of the CIF/FOB and bill number columns.
        const QString nome = conhecimentos[i].razaoSocial.left(20);
        const auto novaPagina = [&] {
            g.novaPagina();
            topo();
            linha = primeira;
        };
        // Checked before the name goes out, so a client never starts below the last allowed line.
        if (linha > ultima)
            novaPagina();
        g.imp.Imprime(nome, linha, 6);
        Totais cliente;
        for (qsizetype b = i; b < fimDoCliente; ++b) {
            const ConhecimentoDaComissao &c = conhecimentos[b];
            // The last argument makes a bill with a discount earn nothing in the general report,
            // while the variant still pays on it. In the variant the amount comes back unrounded
            // and is rounded only by the way it is printed.
            const ComissaoDoConhecimentoNoRelatorio v = comissaoNoRelatorioPorConhecimento(
                {c.freteTotal, c.freteIcms, c.freteValor, c.fretePeso, c.desconto, c.semBaseDeCalculo}, c.taxa, componentes, !f.variante);
            // The column at 144 holds the ICMS, or OUTROS when the base is made from components.
            // The same value feeds the total below, so heading, lines and totals change together.
            const double terceira = componentes ? v.outros : c.freteIcms;
            if (!f.sintetico) {
                if (linha > ultima) {
                    // the client goes on under its name; its sub-total waits for its last bill
                    novaPagina();
                    g.imp.Imprime(nome, linha, 6);
                }
                if (cif)
                    g.imp.Imprime(c.cifFob.left(3), linha, 49);
                g.imp.Imprime(c.conhecimento, linha, 64);
                g.valor(linha, cPeso, c.peso, rc("####"));
                g.valor(linha, cFrete, c.freteTotal);
                g.valor(linha, cDesconto, c.desconto);
                g.valor(linha, 144, terceira);
                g.valor(linha, 168, v.baseMostrada);
                g.valor(linha, 185, v.comissao);
                ++linha;
            }
            // Totals are gathered outside the synthetic test, so both forms end with the same
            // figures. The base adds baseMostrada, which keeps the total equal to the sum of the
            // printed column, while the commission comes from the true base: freight 100 less ICMS
            // 12 with no FreteBaseDeCalculo shows base 0 and, at 5 percent, commission 4.40.
            ++cliente.conhecimentos;
            cliente.peso += c.peso;
            cliente.frete += c.freteTotal;
            cliente.desconto += c.desconto;
            cliente.icms += terceira;
            cliente.base += v.baseMostrada;
            cliente.comissao += v.comissao;
            if (passo)
                passo();
        }
        if (!f.sintetico) {
            g.imp.LinhaHorizontal(true, linha, 6, 204);
            ++linha;
            g.imp.Imprime(rc("Sub Total >>"), linha, 6);
        }
        // In the synthetic form linha has not moved since the name was printed, so the totals
        // share its line; in the detailed form they follow "Sub Total >>".
        linhaDeTotais(linha, cliente, cFreteTotal, cDesconto, rc("####"));
        if (!f.variante) {
            // One call per client, made with the payer's CNPJ, the key the general report groups
            // on. Behind it is a query, so moving this into the bill loop would repeat it for each
            // bill and count the same discount several times in the general figure.
            const double d = descontoNasFaturas ? descontoNasFaturas(conhecimentos[i].cnpjDoCliente) : 0;
            ++linha;
            g.imp.Imprime(rc("Total Desconto nas Faturas >>"), linha, 7);
            g.valor(linha, 60, d);
            descontosNasFaturas += d;
        }
        // linha still points at the last line written. One step goes to the next client in the
        // synthetic form; three steps leave two blank lines in the detailed one.
        linha += f.sintetico ? 1 : 3;
        geral.conhecimentos += cliente.conhecimentos;
        geral.peso += cliente.peso;
        geral.frete += cliente.frete;
        geral.desconto += cliente.desconto;
        geral.icms += cliente.icms;
        geral.base += cliente.base;
        geral.comissao += cliente.comissao;
        // Moves on to the next client's first bill; without this the outer loop would not end.
        i = fimDoCliente;
    }
    // The detailed form already left blank lines after the last client, so only the synthetic one
    // needs a gap before the closing rule.
    if (f.sintetico)
        ++linha;
    g.imp.LinhaHorizontal(true, linha, 6, 204);
    ++linha;
    g.imp.Imprime(rc("Total Geral >>"), linha, 6);
    linhaDeTotais(linha, geral, cFreteTotal, cDescontoGeral, rc("#######"));
    if (!f.variante) {
        ++linha;
        g.imp.Imprime(rc("Total Desconto nas Faturas >>"), linha, 6);
        g.valor(linha, 60, descontosNasFaturas);
    }
    ++linha;
    g.imp.LinhaHorizontal(true, linha, 6, 204);
    return g.fim();
}

TForm_RelatorioComissaoVendedores::TForm_RelatorioComissaoVendedores(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca,
                                                                     QWidget *parent)
    : TForm_RelatorioComissaoVendedores(false, comercial, licenca, parent)
{
}

// Builds both screens. With variante set, the branch of origin, the series list, the liquidation
// boxes and their signals are not created; without it, CheckBox_SomentePago is not. Code that
// touches one of those members must test m_variante first, as opcoes() does.
TForm_RelatorioComissaoVendedores::TForm_RelatorioComissaoVendedores(bool variante, remote::ConnectionBroker *comercial,
                                                                     remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(rc(variante ? sql::TelaRelatorioComissaoVendedoresMarzoli : sql::TelaRelatorioComissaoVendedores),
                      rc("Relatório de Comissão de Vendedores"), parent, {rc("Ajuda")}),
      m_variante(variante), m_comercial(registers::conexao(comercial, registers::Servidor::Comercial)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    // The look-up dialog is reached through this member, which takes branch and seller and returns
    // CNPJ and name. The button handler below knows only the member, so another look-up can be
    // assigned without touching it.
    selecionaCliente = [](const QString &filial, const QString &vendedor) {
        std::pair<QString, QString> r;
        TForm_ConsultaClienteVendedor::SelecionaCliente(filial, vendedor, r.first, r.second);
        return r;
    };
    QFormLayout *f = criterios();
    const shell::TConfig &cfg = shell::Config();
    // A level that is not a whole number leaves nivel false, and the general screen then lists the
    // session's branch alone. Level "4" opens all branches on the general screen but not on the
    // variant.
    bool nivel = false;
    const int n = cfg.Nivel.trimmed().toInt(&nivel);
    // the general screen trusts level 3 and above with every branch, the variant level 3 alone
    const bool todas = variante ? cfg.Nivel.trimmed() == QLatin1String("3") : nivel && n >= 3;
    if (!variante) {
        ComboBox_TipoFilial = new QComboBox(this);
        ComboBox_TipoFilial->setObjectName(rc("ComboBox_TipoFilial"));
        ComboBox_TipoFilial->addItems({rc("CLIENTE"), rc("CONHECIMENTO")});
        ComboBox_Filial = new QComboBox(this);
        ComboBox_Filial->setObjectName(rc("ComboBox_Filial"));
        // This entry has to stay at index 0: opcoes() reads any higher index as a chosen branch
        // and cuts its code from the text.
        ComboBox_Filial->addItem(rc("TODAS FILIAIS"));
        carregaFiliais(ComboBox_Filial, m_comercial, todas);
        // carregaFiliais has just selected the session's branch; the report is to start with all
        // branches of origin, so the selection is put back.
        ComboBox_Filial->setCurrentIndex(0);
        f->addRow(rc("Filial "), linhaDe(this, {ComboBox_TipoFilial, ComboBox_Filial}));
    }
    ComboBox_FilialVendedor = new QComboBox(this);
    ComboBox_FilialVendedor->setObjectName(rc("ComboBox_FilialVendedor"));
    // Here the session's branch stays selected, so the first list of sellers is its own. The
    // change signal is connected only near the end of the constructor, once the fields it fills
    // exist.
    carregaFiliais(ComboBox_FilialVendedor, m_comercial, todas);
    SpeedButton_Primeiro = registers::novoBotao(this, "SpeedButton_Primeiro", rc("|<"), rc("Primeiro"));
    SpeedButton_Anterior = registers::novoBotao(this, "SpeedButton_Anterior", rc("<"), rc("Anterior"));
    SpeedButton_Proximo = registers::novoBotao(this, "SpeedButton_Proximo", rc(">"), rc("Próximo"));
    SpeedButton_Ultimo = registers::novoBotao(this, "SpeedButton_Ultimo", rc(">|"), rc("Último"));
    Edit_Vendedor = campoDeTexto(this, "Edit_Vendedor", true);
    Edit_Vendedor->setMaximumWidth(50);
    Edit_NomeVendedor = campoDeTexto(this, "Edit_NomeVendedor", true);
    Edit_NomeVendedor->setMinimumWidth(240);
    for (QPushButton *b : {SpeedButton_Primeiro, SpeedButton_Anterior, SpeedButton_Proximo, SpeedButton_Ultimo})
        b->setMaximumWidth(36);
    f->addRow(variante ? rc("Filial") : rc("Vendedor"),
              linhaDe(this, {ComboBox_FilialVendedor, SpeedButton_Primeiro, SpeedButton_Anterior, SpeedButton_Proximo, SpeedButton_Ultimo,
                             Edit_Vendedor, Edit_NomeVendedor},
                      false));
    DateEdit_Inicial = dataDeHoje(this, "DateEdit_Inicial");
    DateEdit_Final = dataDeHoje(this, "DateEdit_Final");
    f->addRow(variante ? rc("Incial") : rc("Período"), linhaDe(this, {DateEdit_Inicial, new QLabel(variante ? rc("Final") : rc("a"), this), DateEdit_Final}));
    if (!variante) {
        ComboBox_DataDe = new QComboBox(this);
        ComboBox_DataDe->setObjectName(rc("ComboBox_DataDe"));
        // Index 1 is what opcoes() reads as the liquidation period, so the order of the two
        // entries matters.
        ComboBox_DataDe->addItems({rc("Emissão do conhecimento"), rc("Liquidação da fatura")});
        ComboBox_DataDe->setEnabled(false);
        CheckBox_FaturaLiquidada = marca(this, "CheckBox_FaturaLiquidada", "Fatura Liquidada");
        f->addRow(rc(" Data de "), linhaDe(this, {ComboBox_DataDe, CheckBox_FaturaLiquidada}));
        CheckBox_Todas = marca(this, "CheckBox_Todas", "Todas", true);
        CheckListBox_Series = listaDeMarcar(this, "CheckListBox_Series", colunaDe(m_comercial, sql::SeriesDeConhecimento));
        CheckListBox_Series->setFlow(QListView::LeftToRight);
        CheckListBox_Series->setWrapping(true);
        f->addRow(rc("Série"), linhaDe(this, {CheckListBox_Series, CheckBox_Todas}, false));
        // Going back to index 0 when the box is cleared keeps a disabled "Liquidação da fatura"
        // from staying on display for a report that filters by issue date.
        connect(CheckBox_FaturaLiquidada, &QCheckBox::toggled, this, [this](bool on) {
            ComboBox_DataDe->setEnabled(on);
            if (!on)
                ComboBox_DataDe->setCurrentIndex(0);
        });
        // a click on "Todas" gives every series its state
        connect(CheckBox_Todas, &QCheckBox::clicked, this, [this](bool on) {
            for (int i = 0; i < CheckListBox_Series->count(); ++i)
                CheckListBox_Series->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        });
    }
    CheckBox_Sintetico = marca(this, "CheckBox_Sintetico", "Sintético");
    RadioButton_Dirigido = new QRadioButton(rc("FOB Dirigido"), this);
    RadioButton_Dirigido->setObjectName(rc("RadioButton_Dirigido"));
    RadioButton_Propria = new QRadioButton(rc("Propria"), this);
    RadioButton_Propria->setObjectName(rc("RadioButton_Propria"));
    RadioButton_Todos = new QRadioButton(rc("Todos"), this);
    RadioButton_Todos->setObjectName(rc("RadioButton_Todos"));
    RadioButton_Todos->setChecked(true);
    auto *grupo = new QButtonGroup(this);
    for (QRadioButton *b : {RadioButton_Dirigido, RadioButton_Propria, RadioButton_Todos})
        grupo->addButton(b);
    CheckBox_CifFob = marca(this, "CheckBox_CifFob", "Imprime Frete CIF/FOB", true);
    f->addRow(QString(), linhaDe(this, {CheckBox_Sintetico, RadioButton_Dirigido, RadioButton_Propria, RadioButton_Todos, CheckBox_CifFob}));
    if (variante) {
        CheckBox_SomentePago = marca(this, "CheckBox_SomentePago", "Somente Comissão Frete pago p/ Clientes do Vendedor");
        f->addRow(QString(), CheckBox_SomentePago);
    }
    linhaDoCliente(this, f, CheckBox_PorCliente, Edit_Cnpj, SpeedButton_Cliente, Edit_RazaoSocial);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(rc("ProgressBar"));
    ProgressBar->setValue(0);
    f->addRow(ProgressBar);

    connect(SpeedButton_Cliente, &QPushButton::clicked, this, [this] {
        // Without a seller an empty code is passed on. The answer replaces both fields even when
        // it is empty, so number and name never belong to different clients.
        const QString vendedor = m_vendedor >= 0 ? m_vendedores[m_vendedor].first : QString();
        const auto [cnpj, nome] = selecionaCliente(ComboBox_FilialVendedor->currentText().left(2), vendedor);
        Edit_Cnpj->setText(cnpj);
        Edit_RazaoSocial->setText(nome);
    });
    // Shared by the four navigation buttons, which may ask for a position outside the list:
    // "Anterior" on the first seller asks for -1 and stays at 0, and "Próximo" on the last of five
    // asks for 5 and stays at 4. The empty list must be turned away first, since std::clamp with
    // an upper bound of -1 is undefined.
    const auto move = [this](int para) {
        if (m_vendedores.isEmpty())
            return;
        m_vendedor = std::clamp(para, 0, int(m_vendedores.size()) - 1);
        mostraVendedor();
    };
    connect(SpeedButton_Primeiro, &QPushButton::clicked, this, [move] { move(0); });
    connect(SpeedButton_Anterior, &QPushButton::clicked, this, [this, move] { move(m_vendedor - 1); });
    connect(SpeedButton_Proximo, &QPushButton::clicked, this, [this, move] { move(m_vendedor + 1); });
    connect(SpeedButton_Ultimo, &QPushButton::clicked, this, [this, move] { move(int(m_vendedores.size()) - 1); });
    connect(ComboBox_FilialVendedor, &QComboBox::currentIndexChanged, this, [this] { FilialVendedorChange(); });
    // Filling the branch box above raised no handled signal, so the first seller list is loaded by
    // hand.
    FilialVendedorChange();
    resize(760, 420);
}

// Reloads the sellers of the branch in the box and moves to the first. The old list is cleared
// before the query, so after a remote error the screen shows no seller and not one of the previous
// branch. m_vendedor is -1 exactly when the list is empty, which mostraVendedor and the look-up
// button rely on.
void TForm_RelatorioComissaoVendedores::FilialVendedorChange()
{
    m_vendedores.clear();
    try {
        for (const data::Row &r :
             registers::consulta(m_comercial, rc(sql::VendedoresParaNavegar), {data::Param{rc("P0"), ComboBox_FilialVendedor->currentText().left(2)}}).rows)
            m_vendedores.append({txc(r.value(0)), txc(r.value(1))});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    m_vendedor = m_vendedores.isEmpty() ? -1 : 0;
    mostraVendedor();
}

// These fields are more than display: opcoes() takes the seller's code from Edit_Vendedor. Any
// change to m_vendedor must be followed by this call, or the report would run for the seller shown
// before.
void TForm_RelatorioComissaoVendedores::mostraVendedor()
{
    Edit_Vendedor->setText(m_vendedor >= 0 ? m_vendedores[m_vendedor].first : QString());
    Edit_NomeVendedor->setText(m_vendedor >= 0 ? m_vendedores[m_vendedor].second : QString());
}

OpcoesPorConhecimento TForm_RelatorioComissaoVendedores::opcoes() const
{
    OpcoesPorConhecimento o;
    o.variante = m_variante;
    o.filialDoVendedor = ComboBox_FilialVendedor->currentText().left(2);
    o.vendedor = Edit_Vendedor->text();
    o.inicio = DateEdit_Inicial->date();
    o.fim = DateEdit_Final->date();
    if (RadioButton_Propria->isChecked())
        o.tipoDaTabela = rc("PROPRIA");
    else if (RadioButton_Dirigido->isChecked())
        o.tipoDaTabela = rc("DIRIGIDO");
    if (CheckBox_PorCliente->isChecked())
        o.cnpj = Edit_Cnpj->text().trimmed();
    if (!m_variante) {
        o.filialDoConhecimento = ComboBox_TipoFilial->currentIndex() == 1;
        o.filialDeOrigem = ComboBox_Filial->currentIndex() > 0 ? ComboBox_Filial->currentText().left(2) : QString();
        o.somenteLiquidadas = CheckBox_FaturaLiquidada->isChecked();
        // True only together with somenteLiquidadas, because the query compares the liquidation
        // date inside the condition that exists for liquidated bills alone. The same flag later
        // picks the date for the invoice discounts.
        o.periodoDaLiquidacao = o.somenteLiquidadas && ComboBox_DataDe->currentIndex() == 1;
        o.series = marcados(CheckListBox_Series);
    } else {
        o.vendedorDoPagador = CheckBox_SomentePago->isChecked();
    }
    return o;
}

// Returns the finished pages, or nothing after telling the user why. The cheap check on the series
// comes before any server call. A RemoteError from the date, the bills or the discounts is not
// caught here and goes on to the caller.
std::optional<print::PageDocument> TForm_RelatorioComissaoVendedores::MontaRelatorio()
{
    const OpcoesPorConhecimento o = opcoes();
    if (!m_variante && o.series.isEmpty()) {
        ui::showMessage(rc(MsgEscolhaUmaSerie));
        return std::nullopt;
    }
    const QString hoje = registers::DataDoServidor(m_licenca).toString(rc("dd/MM/yyyy"));
    const shell::ConsultaDoRelatorio q = consultaPorConhecimento(o);
    data::DataPacket p;
    {
        shell::ProcessaNoEscopo espera(rc("Aguarde! Pesquisando Comissões"));
        p = registers::consulta(m_comercial, q.sql, q.params);
    }
    const QList<ConhecimentoDaComissao> l = conhecimentosDaComissao(p);
    if (l.isEmpty()) {
        semResultado(rc(MsgSemMovimento));
        return std::nullopt;
    }
    // Changes the box on the screen as well as the report, and it stays cleared after the
    // printing. It must come before forma.cifFob is read.
    if (CheckBox_Sintetico->isChecked())
        CheckBox_CifFob->setChecked(false);
    FormaPorConhecimento forma;
    forma.variante = m_variante;
    forma.sintetico = CheckBox_Sintetico->isChecked();
    forma.cifFob = CheckBox_CifFob->isChecked();
    // Decided by the installation's trade name in the configuration, not by the user;
    // paginasPorConhecimento disregards it for the variant.
    forma.porComponentes = instalacao::comissaoPelosComponentesDoFrete(shell::Config().NomeFantasia);
    forma.dataDoServidor = hoje;
    forma.inicio = o.inicio.toString(rc("dd/MM/yyyy"));
    forma.fim = o.fim.toString(rc("dd/MM/yyyy"));
    forma.filialDoVendedor = o.filialDoVendedor;
    forma.vendedor = o.vendedor;
    forma.nomeDoVendedor = Edit_NomeVendedor->text();
    // Starts again with each report and ends as the number of discount queries it made, one per
    // client printed.
    consultasDeDesconto = 0;
    // Uses the same dates and the same kind of period as the bills. It captures the local options
    // by reference, which holds because paginasPorConhecimento calls it only while this method is
    // still running.
    const auto descontos = [&](const QString &cnpj) {
        ++consultasDeDesconto;
        const shell::ConsultaDoRelatorio d = consultaDescontoNasFaturas(cnpj, o.inicio, o.fim, o.periodoDaLiquidacao);
        const data::DataPacket r = registers::consulta(m_comercial, d.sql, d.params);
        double soma = 0;
        for (const data::Row &row : r.rows)
            soma += numeroDaLinha(r, row, "Desconto");
        return soma;
    };
    // The variant prints no invoice discounts and is given an empty function. Spelling out the
    // std::function type gives both sides of the conditional a common type. The progress has one
    // step for each bill.
    return paginasPorConhecimento(l, forma, m_variante ? std::function<double(const QString &)>{} : descontos,
                                  shell::passosDoProgresso(ProgressBar, int(l.size())));
}

TForm_RelatorioComissaoVendedoresMarzoli::TForm_RelatorioComissaoVendedoresMarzoli(remote::ConnectionBroker *comercial,
                                                                                   remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_RelatorioComissaoVendedores(true, comercial, licenca, parent)
{
}

// ---- per invoice

QList<FaturaDaComissao> faturasDaComissao(data::ClientDataSet &ds)
{
    QList<FaturaDaComissao> r;
    // A dataset that was never opened gives an empty list instead of being walked.
    if (!ds.active())
        return r;
    // Both readers allow for a field the dataset lacks: text becomes empty and numbers 0, so a
    // narrower selection still produces rows.
    const auto t = [&](const char *n) {
        const data::Field *f = ds.findField(QLatin1String(n));
        return f ? f->asString().trimmed() : QString();
    };
    const auto v = [&](const char *n) {
        const data::Field *f = ds.findField(QLatin1String(n));
        return f && !f->isNull() ? f->value().toDouble() : 0.0;
    };
    // Walks the dataset with its own cursor and leaves it past the last row; anything attached to
    // the same dataset follows along. The rows keep the dataset's order, on which the grouping by
    // seller and client depends.
    for (ds.first(); !ds.eof(); ds.next()) {
        FaturaDaComissao x;
        x.vendedor = t("Vendedor");
        x.nomeDoVendedor = t("NomeVendedor");
        x.empresa = t("Empresa");
        x.fatura = t("Fatura");
        x.serie = t("SerieDaFatura");
        x.cnpj = t("Cnpj");
        x.razaoSocial = t("RazaoSocial");
        x.situacao = t("SituacaoDaFatura");
        const data::Field *e = ds.findField(QStringLiteral("Emissao"));
        // A null date becomes an invalid QDate, which prints as an empty text and not as some
        // default day.
        x.emissao = e && !e->isNull() ? e->value().toDate() : QDate();
        x.valor = v("ValorOriginal");
        x.desconto = v("Desconto");
        x.icms = v("Icms");
        x.liquidado = v("ValorLiquidado");
        x.taxa = v("Comissao");
        r << x;
    }
    return r;
}

// Lays the invoices out by measured text widths instead of a fixed grid. Each seller is a run of
// rows, and each client a run inside it; the detailed form prints both with their totals, the
// synthetic one a single line per seller. The pages are returned without being shown. paradas is
// the caller's: it is filled on the first run and reused afterwards.
print::PageDocument paginasPorFatura(const QList<FaturaDaComissao> &faturas, const CabecalhoPorFatura &c, bool sintetico, ParadasPorFatura &paradas,
                                     const std::function<void()> &passo)
{
    // Millimetres in one typographic point, about 0.353. The margins are given in points, so 10
    // points become about 3.53 mm and 20 points about 7.06 mm.
    constexpr double kPonto = 25.4 / 72.0;
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    doc.setup.marginsMm = {10 * kPonto, 10 * kPonto, 10 * kPonto, 20 * kPonto};
    doc.setup.title = rc("Relatório de Comissão de Vendedores - Por Fatura");
    print::Canvas cv(doc);
    const QRectF area = doc.setup.printableMm();
    const print::FontSpec fonte8{rc("Courier New"), 8}, fonte10{rc("Courier New"), 10};
    cv.setFont(fonte8);
    // The stops are running sums of the widths of these padded headings: "CLIEN" ends stop 0 after
    // 5 characters, the next piece adds 14 for stop 1 at 19, and so on up to stop 9. The spaces
    // inside the strings are therefore column widths. The 8 point font must already be set, since
    // it is the one measured.
    if (paradas.isEmpty()) {
        double x = cv.textWidthMm(rc("CLIEN"));
        paradas << x;
        for (const char *w : {"    FATURA    ", " EMISSAO  ", "SITUACAO   VLR FATURA", "     DESCONTO", "       ICMS", "    LIQUIDADO", "    BASE COM",
                              "   %COM", "   VALOR COM"}) {
            x += cv.textWidthMm(rc(w));
            paradas << x;
        }
    }
    // One line is 1.25 times the font size: 8 points give about 3.53 mm.
    const double altura = fonte8.pointSize * kPonto * 1.25;
    double y = area.top();
    int pagina = 1;
    const auto em = [&](double x, const QString &t) { cv.textAt(area.left() + x, y, t); };
    // Ends the text at the stop, so amounts of different lengths line up on their last digit; em
    // starts at its position instead.
    const auto direita = [&](int parada, const QString &t) { cv.textAt(area.left() + paradas[parada] - cv.textWidthMm(t), y, t); };
    const auto centro = [&](const QString &t) { cv.textAt(area.center().x() - cv.textWidthMm(t) / 2, y, t); };
    const auto traco = [&](double de) { cv.line(area.left() + de, y + altura * 0.3, area.right(), y + altura * 0.3); };
    const auto dinheiro = [](double v) { return text::formatFloat(u",#0.00", v); };
    // Declared ahead of proxima, which captures it by reference and calls it on a page break. It
    // has to be assigned before the first line is printed, or that call would throw.
    std::function<void(const FaturaDaComissao &)> cabecalho;
    // Moves down one line and opens a new page when the line would fall below the printable area.
    // It has to be called before each printed line, not after it, so no blank page is opened once
    // the last line is out. The row passed in supplies the seller named in the heading of the new
    // page, so it must belong to the seller being printed.
    const auto proxima = [&](const FaturaDaComissao &atual) {
        y += altura;
        if (y > area.bottom()) {
            cv.newPage();
            ++pagina;
            y = area.top();
            cabecalho(atual);
            y += altura;
        }
    };
    cabecalho = [&](const FaturaDaComissao &atual) {
        y += altura;
        cv.setFont(fonte8);
        em(0, c.dataDoServidor);
        const QString pag = rc("Pág.: ") + QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0'));
        cv.textAt(area.right() - cv.textWidthMm(pag), y, pag);
        cv.setFont(fonte10);
        centro(rc("RELATÓRIO DE COMISSAO DE VENDEDORES POR FATURA"));
        cv.setFont(fonte8);
        for (const QString &t : {c.periodo, c.situacao, c.faixa, c.series, c.cliente}) {
            y += altura;
            centro(t);
        }
        // In the synthetic form the sellers share pages, so no single one can stand in the
        // heading.
        if (!sintetico) {
            y += altura;
            em(0, rc("FILIAL  VENDEDOR-NOME"));
            y += altura;
            em(0, c.filial.left(2) + QString(6, u' ') + atual.vendedor.trimmed() + u'-' + atual.nomeDoVendedor.trimmed());
            traco(0);
        }
        y += altura * 2;
        em(0, rc("CLIENTE"));
        em(paradas[0], rc("    FATURA"));
        em(paradas[1], rc("EMISSAO"));
        em(paradas[2], rc("SITUACAO"));
        const char *const titulos[] = {"VLR FATURA", "DESCONTO", "ICMS", "LIQUIDADO", "BASE COM", "%COM", "VALOR COM"};
        // The seven amount headings take stops 3 to 9, the same ones the invoice lines use for
        // their figures.
        for (int i = 0; i < 7; ++i)
            direita(3 + i, rc(titulos[i]));
        traco(0);
        y += altura;
    };
    struct Totais {
        int faturas = 0;
        double valor = 0, desconto = 0, icms = 0, liquidado = 0, base = 0, comissao = 0;
        // Adds amounts already rounded to the cent, so each total equals the sum of the lines a
        // reader can add up on paper.
        void soma(const ValoresDoRelatorioPorFatura &v)
        {
            ++faturas;
            valor += v.valor;
            desconto += v.desconto;
            icms += v.icms;
            liquidado += v.liquidado;
            base += v.base;
            comissao += v.comissao;
        }
    };
    // Stop 8, the rate, is passed over because percentages do not add up to anything.
    const auto totais = [&](const Totais &t) {
        direita(3, dinheiro(t.valor));
        direita(4, dinheiro(t.desconto));
        direita(5, dinheiro(t.icms));
        direita(6, dinheiro(t.liquidado));
        direita(7, dinheiro(t.base));
        direita(9, dinheiro(t.comissao));
    };
    // Leaves before the first heading, which takes its seller from the first row and needs one to
    // exist.
    if (faturas.isEmpty())
        return doc;
    cabecalho(faturas.first());
    Totais geral;
    // Takes the rows of one seller at a time, comparing the code alone. Rows S1, S1, S2 give the
    // ranges 0 to 2 and 2 to 3. If the same seller came back later in the list, it would be
    // printed as a second block with its own totals.
    for (qsizetype v = 0; v < faturas.size();) {
        qsizetype fimDoVendedor = v;
        while (fimDoVendedor < faturas.size() && faturas[fimDoVendedor].vendedor == faturas[v].vendedor)
            ++fimDoVendedor;
        // In the detailed form each seller after the first begins on a fresh page. This break is
        // made by hand, since proxima breaks only when a page is full.
        if (v > 0 && !sintetico) {
            cv.newPage();
            ++pagina;
            y = area.top();
            cabecalho(faturas[v]);
        }
        Totais vendedor, cliente;
        // Closes the current client. Totals are printed only for two or more invoices, because for
        // one they would repeat the line above. The counters go back to zero in any case, or the
        // next client would inherit them.
        const auto fimDoCliente = [&](const FaturaDaComissao &atual) {
            if (cliente.faturas > 1 && !sintetico) {
                proxima(atual);
                cv.line(area.left() + paradas[0], y - altura * 0.7, area.right(), y - altura * 0.7);
                em(paradas[0], rc("Totais do cliente"));
                totais(cliente);
            }
            cliente = {};
        };
        for (qsizetype i = v; i < fimDoVendedor; ++i) {
            const FaturaDaComissao &f = faturas[i];
            const ValoresDoRelatorioPorFatura val = valoresDoRelatorioPorFatura(f.valor, f.desconto, f.icms, f.liquidado, f.taxa);
            if (!sintetico) {
                // The first invoice of a seller always opens a client, even when the previous
                // seller ended with the same CNPJ; testing i == v first also keeps i - 1 from
                // reaching before the list. From the second client on, the previous one is closed
                // and a line left blank before the new name.
                if (i == v || faturas[i - 1].cnpj != f.cnpj) {
                    if (i > v) {
                        fimDoCliente(f);
                        proxima(f);
                    }
                    proxima(f);
                    em(0, f.razaoSocial);
                }
                proxima(f);
                em(paradas[0], f.serie + u' ' + f.fatura);
                em(paradas[1], f.emissao.toString(rc("dd/MM/yy")));
                em(paradas[2], f.situacao);
                direita(3, dinheiro(val.valor));
                direita(4, dinheiro(val.desconto));
                direita(5, dinheiro(val.icms));
                direita(6, dinheiro(val.liquidado));
                direita(7, dinheiro(val.base));
                // The rate is printed as stored, without a fixed number of decimals.
                direita(8, text::floatToStr(f.taxa));
                direita(9, dinheiro(val.comissao));
            }
            // Outside the synthetic test, so all three levels grow in both forms. The client's
            // totals are kept in the synthetic form too, though fimDoCliente prints nothing there.
            cliente.soma(val);
            vendedor.soma(val);
            geral.soma(val);
            if (passo)
                passo();
        }
        const FaturaDaComissao &ultima = faturas[fimDoVendedor - 1];
        // The last client of a seller has no following row to trigger its end, so it is closed
        // here, before the seller's own totals.
        fimDoCliente(ultima);
        // The synthetic form prints one line for each seller, even with a single invoice. The
        // detailed form leaves out the seller's totals when there is only one invoice, as the
        // invoice line already shows them.
        if (sintetico) {
            proxima(ultima);
            em(0, ultima.vendedor + u'-' + ultima.nomeDoVendedor);
            totais(vendedor);
        } else if (vendedor.faturas > 1) {
            proxima(ultima);
            traco(0);
            proxima(ultima);
            em(0, rc("TOTAIS DO VENDEDOR"));
            totais(vendedor);
        }
        v = fimDoVendedor;
    }
    // The first step makes room for the rule and the second for the text. The last invoice is
    // passed so that a page opened here still names a seller in its heading.
    proxima(faturas.last());
    traco(0);
    proxima(faturas.last());
    em(0, rc("TOTAL GERAL"));
    totais(geral);
    return doc;
}

TForm_RelatorioComissaoFatura::TForm_RelatorioComissaoFatura(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca,
                                                             QWidget *parent)
    : TForm_ComissaoDetalhada(sql::TelaRelatorioComissaoFatura, comercial, parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setWindowTitle(rc("Relatório de Comissão de Vendedores - Por Fatura"));
    // no rate check before this report: the errors page stays out
    PageControl->removeTab(1);
    // With the second page taken out, the tab left over holds the options only, and its title says
    // so.
    PageControl->setTabText(0, rc("Opções"));
    // The default differs from the options struct, which starts with the fully liquidated invoices
    // alone. It is set before the signal is connected, so situacaoMudou is called by hand at the
    // end.
    ComboBox_Faturas->setCurrentText(rc(faturas::Liquidadas));
    // Eight digits is also the width Imprimir pads the numbers to, so padding never has to cut a
    // number that was typed in.
    Edit_FaturaInicial->setMaxLength(8);
    Edit_FaturaFinal->setMaxLength(8);
    connect(ComboBox_Faturas, &QComboBox::currentIndexChanged, this, [this] { situacaoMudou(); });
    situacaoMudou();
}

// Picks the selection with one row per invoice ordered by seller and client, the order the
// grouping in paginasPorFatura depends on.
const char *TForm_RelatorioComissaoFatura::variante() const { return variante::RelatorioPorFatura; }

// Keeps the third period, the liquidation date, available only for the situations listed here;
// open and partly liquidated invoices do not offer it. The entry is greyed out in the box's model,
// and if it was the current one the period goes back to the first, since disabling an entry does
// not deselect it.
void TForm_RelatorioComissaoFatura::situacaoMudou()
{
    const QString f = ComboBox_Faturas->currentText();
    const bool liquidacao = f == rc(faturas::Liquidadas) || f == rc(faturas::LiquidadasTotal) || f == rc(faturas::Todas);
    if (auto *m = qobject_cast<QStandardItemModel *>(ComboBox_Periodo->model()))
        if (QStandardItem *i = m->item(2))
            i->setEnabled(liquidacao);
    if (!liquidacao && ComboBox_Periodo->currentIndex() == 2)
        ComboBox_Periodo->setCurrentIndex(0);
}

// Writes the user's choices as the centred lines of the heading. The number range is copied from
// the edits as they stand, so Imprimir has to pad them first. The server's date is left empty here
// and filled in by the caller.
CabecalhoPorFatura TForm_RelatorioComissaoFatura::cabecalhoDoRelatorio() const
{
    static const char *const textosDoPeriodo[] = {"EMITIDAS", "VENCIDAS", "LIQUIDADAS"};
    static const char *const textosDaSituacao[] = {"EM ABERTO", "LIQUIDADA TOTAL E/OU PARCIAL", "LIQUIDADA TOTAL", "LIQUIDADA PARCIAL"};
    CabecalhoPorFatura c;
    c.filial = ComboBox_Filial->currentText();
    // The texts follow the order of the entries in the box. The clamp turns the -1 of an empty
    // selection into the first text.
    c.periodo = rc(textosDoPeriodo[std::clamp(ComboBox_Periodo->currentIndex(), 0, 2)]) + rc(" ENTRE ") +
                text::dateToStr(DateEdit_Inicial->date()) + rc(" E ") + text::dateToStr(DateEdit_Final->date());
    const int s = ComboBox_Faturas->currentIndex();
    // The four texts cover entries 0 to 3; the fifth entry, like no selection, reads as all
    // situations.
    c.situacao = s >= 0 && s < 4 ? rc("FATURA ") + rc(textosDaSituacao[s]) : rc("DE TODAS AS SITUACOES");
    c.faixa = rc("CUJO NUMERO ESTEJA ENTRE ") + Edit_FaturaInicial->text() + rc(" E ") + Edit_FaturaFinal->text();
    OpcoesDaSelecao o;
    // The series are read through the same helper as the options of the selection, so the heading
    // names what was asked for.
    seriesDaComissao(o, ComboBox_Serie, CheckListBox_Series);
    if (o.todasAsSeries)
        c.series = rc("DE TODAS AS SERIES");
    else
        c.series = rc("DE SERIE: ") + (o.series.isEmpty() ? rc("F") + shell::Config().Filial.trimmed() : o.series.join(QLatin1Char(',')));
    c.cliente = CheckBox_PorCliente->isChecked() ? rc("(CLIENTE ") + Edit_Cnpj->text().trimmed() + u')' : rc("(TODOS OS CLIENTES)");
    return c;
}

// Replaces the printing of the base screen with this report. The order matters: the range is
// padded, then the rows are loaded, then the heading is written from the padded edits. A typed
// "12" becomes "00000012"; blank ends become "00000001" and "99999999".
void TForm_RelatorioComissaoFatura::Imprimir()
{
    // the range as it is searched, back into its edits
    Edit_FaturaInicial->setText(
        Edit_FaturaInicial->text().trimmed().isEmpty() ? rc("00000001") : Edit_FaturaInicial->text().trimmed().rightJustified(8, u'0', true));
    Edit_FaturaFinal->setText(
        Edit_FaturaFinal->text().trimmed().isEmpty() ? rc("99999999") : Edit_FaturaFinal->text().trimmed().rightJustified(8, u'0', true));
    // An empty seller box means there is nobody to report on, so the user is told so without a
    // query.
    if (ComboBox_VendedorDe->count() == 0) {
        ui::showMessage(rc(MsgSemMovimento));
        return;
    }
    if (!carrega())
        return;
    const QList<FaturaDaComissao> l = faturasDaComissao(*ClientDataSet_Comissoes);
    CabecalhoPorFatura c = cabecalhoDoRelatorio();
    c.dataDoServidor = registers::DataDoServidor(m_licenca).toString(rc("dd/MM/yyyy"));
    // Stays off until the preview returns, so a second click cannot start another run over the
    // same dataset and progress bar.
    BitBtn_Imprimir->setEnabled(false);
    // m_paradas lives in the screen, so the column stops are measured for the first report and
    // then reused.
    const print::PageDocument doc =
        paginasPorFatura(l, c, CheckBox_Sintetico->isChecked(), m_paradas, shell::passosDoProgresso(ProgressBar, int(l.size())));
    print::previewPages(doc);
    BitBtn_Imprimir->setEnabled(true);
    ProgressBar->setValue(0);
}

// ---- the analysis

shell::ConsultaDoRelatorio consultaDaAnalise(const OpcoesDaAnalise &o)
{
    shell::ConsultaDoRelatorio q;
    data::Params &ps = q.params;
    // The select list and the joins have to change together: the invoice columns need
    // AnaliseDasFaturas, and without invoices AnaliseSemFatura stands in for them.
    QString t = rc(sql::AnaliseDeComissao) + rc(o.porFatura ? sql::AnaliseDaFatura : sql::AnaliseSemFatura) + rc(sql::AnaliseDeComissaoDe);
    if (o.porFatura)
        t += rc(sql::AnaliseDasFaturas);
    t += rc("where (Cnh.FilialLancamento like :FilialLancamento) and (Cnh.SerieDoConhecimento in (") +
         listaLigada(o.seriesDeDocumento, rc("SerieDoc"), ps) + rc(")) and Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc ");
    // With no branch chosen the pattern is made of wildcards only and matches any branch; a chosen
    // code contains none and so works as an equality.
    ps << data::Param{rc("FilialLancamento"), o.filialEmissora.trimmed().isEmpty() ? rc("%%") : o.filialEmissora.trimmed()}
       << data::Param{rc("SituacaoDaImpressaoDoCtrc"), rc(sql::Impresso)};
    ps << shell::parametrosDoPeriodo(o.inicio, o.fim, rc("DataInicio"), rc("DataFim"));
    if (o.porFatura) {
        // The patterns follow the order of the ComboBox_Faturas entries. The last one is only
        // wildcards and matches any state except null, which LIKE never matches. The clamp keeps
        // an unset index inside the table.
        static const char *const situacoes[] = {"ABERTA", "LIQUIDADA", "%%%%%%%%%%%%%"};
        t += rc("and CRD.SituacaoDaDuplicata like :SituacaoDaDuplicata ");
        ps << data::Param{rc("SituacaoDaDuplicata"), rc(situacoes[std::clamp(o.faturas, 0, 2)])};
        // Same order as the entries of ComboBox_Periodo. A column name cannot be bound as a
        // parameter, so it is put into the text, always from this fixed table; the dates
        // themselves stay bound.
        static const char *const periodos[] = {"CR.Emissao", "CRD.Vencimento", "CRD.Liquidacao", "Cnh.DataDeEmissao"};
        const QString coluna = rc(periodos[std::clamp(o.periodo, 0, 3)]);
        // arg replaces both occurrences of the marker. It runs on this fragment alone, before it
        // is joined to the rest of the statement.
        t += rc("and %1>=:DataInicio and %1<=:DataFim ").arg(coluna);
        // Without this condition the invoices of each series are taken. MontaRelatorio makes sure
        // the list is not empty when it is asked for.
        if (o.selecionarSeriesDeFatura)
            t += rc("and (CRC.SerieDaFatura in (") + listaLigada(o.seriesDeFatura, rc("SerieFat"), ps) + rc(")) ");
    } else {
        // A bill not yet invoiced has no due or liquidation date, so its own issue date is the
        // only period left.
        t += rc("and Cnh.DataDeEmissao>=:DataInicio and Cnh.DataDeEmissao<=:DataFim ");
    }
    if (!o.cnpj.trimmed().isEmpty()) {
        t += rc("and Cnh.CnpjResponsavelPeloFrete=:CnpjResponsavelPeloFrete ");
        ps << data::Param{rc("CnpjResponsavelPeloFrete"), o.cnpj.trimmed()};
    }
    // a bill without a seller sorts before the sellers on both engines
    t += rc("Order By Cnh.FilialLancamento, COALESCE(V.Vendedor,''), Cnh.Conhecimento");
    q.sql = t;
    return q;
}

data::DataPacket somenteComVendedor(const data::DataPacket &p)
{
    // Copying the packet and clearing its rows keeps the column description, which the report
    // needs to find fields by name. The input is left as it was.
    data::DataPacket r = p;
    r.rows.clear();
    // If the query brought no such column, no row qualifies and the result is empty.
    const int v = p.indexOf(QStringLiteral("Vendedor"));
    for (const data::Row &row : p.rows)
        if (v >= 0 && !txc(row.value(v)).isEmpty())
            r.rows << row;
    return r;
}

namespace {

// The fifteen components with their switches, in the order the detail prints them.
const std::pair<const char *, const char *> kComponentes[] = {
    {"FretePeso", "PagaFretePeso"},         {"FreteValor", "PagaFreteValor"},       {"FretePercentual", "PagaFretePercentual"},
    {"FretePesoExcedente", "PagaFretePesoExcedente"}, {"FreteCat", "PagaFreteCat"}, {"FreteDespacho", "PagaFreteDespacho"},
    {"FretePorNotaFiscal", "PagaFretePorNotaFiscal"}, {"FreteTaxas", "PagaFreteTaxas"}, {"FreteGris", "PagaFreteGris"},
    {"FretePedagio", "PagaFretePedagio"},   {"FreteSeguro", "PagaFreteSeguro"},     {"FreteColeta", "PagaFreteColeta"},
    {"FreteEntrega", "PagaFreteEntrega"},   {"FreteOutros", "PagaFreteOutros"},     {"FreteIcms", "PagaFreteIcms"}};

// Without a thousands separator, unlike the invoice report, to fit the narrow columns.
QString doisDecimais(double v) { return text::formatFloat(u"#######0.00", v); }

} // namespace

TForm_RelComissaoVendedor::TForm_RelComissaoVendedor(const data::DataPacket &linhas, const CabecalhoDaAnalise &c) : m_linhas(linhas), m_cabecalho(c) {}

// Describes the bands, then lets the report run over the rows. Money moves up one level at a time:
// the detail adds to the seller's total, the seller's footer hands it to the branch, the branch's
// footer to the grand total, and the summary prints that. The callbacks hold this object and local
// variables by reference, so prepare() has to run before this method returns.
print::PageDocument TForm_RelComissaoVendedor::Prepara()
{
    using print::ReportItem;
    print::PacketRowSource fonte(m_linhas);
    print::Report r;
    r.setup = print::PageSetup::a4(true);
    r.setup.marginsMm = {10, 10, 10, 10};
    r.setup.title = rc("Relatório de Anãlise de Comissão de Vendedores");
    r.setClock(m_cabecalho.impressoEm);
    const print::FontSpec cabeca{rc("Courier New"), 8, true}, grande{rc("Courier New"), 11, true}, pequena{rc("Courier New"), 5.5, true},
        grupo{rc("Arial Narrow"), 8, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;
    // Adds one text item, 4 mm high, to a band. Items with a name are found again by the
    // beforePrint callbacks, which fill in their text; those without one keep the text given here.
    const auto rotulo = [](QList<ReportItem> &itens, double x, double y, double largura, const QString &texto, const print::FontSpec &f,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, const QString &nome = {}) {
        ReportItem i = ReportItem::label(nome, QRectF(x, y, largura, 4), texto, f);
        i.align = a;
        itens << i;
    };
    const CabecalhoDaAnalise &h = m_cabecalho;
    r.pageHeader = print::Band(print::BandType::PageHeader, 22);
    QList<ReportItem> &ph = r.pageHeader.items;
    rotulo(ph, 2.1, 0.5, 95, h.empresa.trimmed(), cabeca);
    rotulo(ph, 98.4, 0, 114, rc("RELATÓRIO PARA ANÁLISE DE COMISSÃO DE VENDEDORES"), grande);
    rotulo(ph, 213.5, 0.5, 20, rc("Impresso em "), cabeca);
    rotulo(ph, 233.5, 0.5, 41.6, text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", h.impressoEm), cabeca, direita);
    rotulo(ph, 2.1, 5, 65, h.endereco, cabeca);
    rotulo(ph, 67.7, 5, 59, rc("Filial Emissão") + u'-' + h.filialEmissora, cabeca);
    rotulo(ph, 127.0, 5, 48, rc("Período de - ") + h.inicio, cabeca);
    rotulo(ph, 175.7, 5, 100, rc("Séries Doc") + u'-' + h.seriesDeDocumento, cabeca);
    rotulo(ph, 2.1, 9, 65, h.cidade, cabeca);
    rotulo(ph, 67.7, 9, 59, rc("Vendedor ") + h.vendedor, cabeca);
    rotulo(ph, 127.0, 9, 48, rc("Até        - ") + h.fim, cabeca);
    rotulo(ph, 175.7, 9, 44, h.seriesDeFatura, cabeca);
    rotulo(ph, 220.1, 9, 56, rc("Situação Fat") + h.situacaoDaFatura, cabeca);
    const std::pair<double, const char *> titulos[] = {
        {1.3, "CT-e"},       {14.0, "SER"},       {19.1, "TOMADOR SERVIÇO"}, {40.5, "VOL"},      {46.0, "PESO"},      {55.6, "VLR NF-e"},
        {70.4, "F.PESO"},    {81.2, "F.VALOR"},   {93.1, "F.PERC"},          {103.7, "F.EXCED"}, {114.3, "  C.A.T"},  {124.9, "DESPACH"},
        {135.5, " F.NF-e"},  {146.3, "  TAXAS"},  {156.9, "   GRIS"},        {167.7, "PEDÁGIO"}, {178.3, " SEGURO"},  {188.6, " COLETA"},
        {199.5, "ENTREGA"},  {210.9, " OUTROS"},  {222.0, " % "},            {230.2, "ICMS"},    {241.3, "FRETE"},    {253.7, "B.CALC"},
        {265.6, "V.COMIS"}};
    for (const auto &[x, t] : titulos)
        rotulo(ph, x, 16, 12, rc(t), pequena);
    ph << ReportItem::line(QRectF(0, 20.5, 277, 0));

    // Clears the sums at the start of a run, so preparing the same object twice does not carry
    // amounts over.
    r.beforePrint = [this] { m_base = m_totalVendedor = m_totalFilial = m_totalGeral = m_impressoNoGeral = 0; };

    print::Group filial;
    // Groups are added from the outside in, branch and then seller, matching the order by of
    // consultaDaAnalise. Rows in another order would open the same group more than once.
    filial.field = rc("FilialLancamento");
    filial.header = print::Band(print::BandType::GroupHeader, 5);
    rotulo(filial.header.items, 1.3, 0.5, 200, {}, grupo, Qt::AlignLeft | Qt::AlignTop, rc("filial"));
    filial.header.beforePrint = [&, this](print::Band &b) {
        // Kept in a member because the footer prints it too and takes it from there, without
        // reading the row source again.
        m_siglaDaFilial = fonte.value(rc("Sigla")).toString().trimmed();
        b.item(rc("filial"))->text = rc("Filial Emissora ") + fonte.value(rc("FilialLancamento")).toString().trimmed() + u' ' + m_siglaDaFilial;
        return true;
    };
    filial.footer = print::Band(print::BandType::GroupFooter, 6);
    rotulo(filial.footer.items, 150, 1, 70, {}, grupo, Qt::AlignLeft | Qt::AlignTop, rc("rotulo"));
    rotulo(filial.footer.items, 240, 1, 35.1, {}, grupo, direita, rc("total"));
    filial.footer.beforePrint = [this](print::Band &b) {
        b.item(rc("rotulo"))->text = rc("Total Filial ") + m_siglaDaFilial;
        b.item(rc("total"))->text = doisDecimais(m_totalFilial);
        // Hands the branch's sum up and then zeroes it. Without the zeroing, the next branch would
        // start with this one's money and the grand total would count it twice.
        m_totalGeral += m_totalFilial;
        m_totalFilial = 0;
        return true;
    };
    r.groups << filial;

    print::Group vendedor;
    vendedor.field = rc("Vendedor");
    vendedor.header = print::Band(print::BandType::GroupHeader, 5);
    rotulo(vendedor.header.items, 1.3, 0.5, 125, {}, grupo, Qt::AlignLeft | Qt::AlignTop, rc("vendedor"));
    rotulo(vendedor.header.items, 132.3, 0.5, 60, {}, grupo, Qt::AlignLeft | Qt::AlignTop, rc("taxa"));
    vendedor.header.beforePrint = [&, this](print::Band &b) {
        m_nomeDoVendedor = fonte.value(rc("Nome")).toString().trimmed();
        b.item(rc("vendedor"))->text = rc("Vendedor ") + fonte.value(rc("Vendedor")).toString().trimmed() + u' ' + m_nomeDoVendedor;
        // The rate is that of the row current when the header prints. The detail works with the
        // rate of its own row, so this text does not affect the amounts.
        b.item(rc("taxa"))->text = rc("% Comissão ") + text::floatToStr(fonte.value(rc("Comissao")).toDouble());
        return true;
    };
    vendedor.footer = print::Band(print::BandType::GroupFooter, 5);
    rotulo(vendedor.footer.items, 150, 0.5, 85, {}, grupo, Qt::AlignLeft | Qt::AlignTop, rc("rotulo"));
    rotulo(vendedor.footer.items, 240, 0.5, 35.1, {}, grupo, direita, rc("total"));
    vendedor.footer.beforePrint = [this](print::Band &b) {
        b.item(rc("rotulo"))->text = rc("Total Vendedor ") + m_nomeDoVendedor;
        b.item(rc("total"))->text = doisDecimais(m_totalVendedor);
        // Runs before the footer of the branch that contains the seller, which prints what has
        // been added here.
        m_totalFilial += m_totalVendedor;
        m_totalVendedor = 0;
        return true;
    };
    r.groups << vendedor;

    r.detail = print::Band(print::BandType::Detail, 3.5);
    QList<ReportItem> &d = r.detail.items;
    rotulo(d, 1.3, 0, 12.5, {}, pequena, Qt::AlignLeft | Qt::AlignTop, rc("Conhecimento"));
    rotulo(d, 14.0, 0, 5, {}, pequena, Qt::AlignLeft | Qt::AlignTop, rc("SerieDoConhecimento"));
    rotulo(d, 19.1, 0, 20.1, {}, pequena, Qt::AlignLeft | Qt::AlignTop, rc("RazaoSocial"));
    rotulo(d, 38.5, 0, 6.5, {}, pequena, direita, rc("Volumes"));
    rotulo(d, 45.0, 0, 6.5, {}, pequena, direita, rc("Peso"));
    rotulo(d, 51.9, 0, 15.5, {}, pequena, direita, rc("ValorDaNota"));
    // Fourteen positions for the first fourteen entries of kComponentes, whose field names serve
    // as item names. FreteIcms, the fifteenth, is placed separately beside its rate, so it has to
    // stay last in the table.
    const double xs[] = {68.3, 81.2, 93.1, 103.7, 114.3, 124.9, 135.5, 146.1, 156.6, 167.5, 178.1, 188.6, 199.5, 210.6};
    for (int i = 0; i < 14; ++i)
        rotulo(d, xs[i], 0, 10.4, {}, pequena, direita, QLatin1String(kComponentes[i].first));
    rotulo(d, 221.0, 0, 5.5, {}, pequena, direita, rc("FreteAliquotaIcms"));
    rotulo(d, 226.7, 0, 11.5, {}, pequena, direita, rc("FreteIcms"));
    rotulo(d, 238.4, 0, 12.5, {}, pequena, direita, rc("FreteTotal"));
    rotulo(d, 251.1, 0, 13.5, {}, pequena, direita, rc("base"));
    rotulo(d, 264.8, 0, 12.2, {}, pequena, direita, rc("comissao"));
    r.detail.beforePrint = [&, this](print::Band &b) {
        const auto n = [&](const char *c) { return fonte.value(QLatin1String(c)).toDouble(); };
        b.item(rc("Conhecimento"))->text = fonte.value(rc("Conhecimento")).toString().trimmed();
        b.item(rc("SerieDoConhecimento"))->text = fonte.value(rc("SerieDoConhecimento")).toString().trimmed();
        // the payer's name cut to its 20 mm field, as many characters as that small Courier holds
        b.item(rc("RazaoSocial"))->text = fonte.value(rc("RazaoSocial")).toString().trimmed().left(17);
        b.item(rc("Volumes"))->text = QString::number(fonte.value(rc("Volumes")).toInt());
        b.item(rc("Peso"))->text = text::formatFloat(u"0", n("Peso"));
        b.item(rc("ValorDaNota"))->text = doisDecimais(n("ValorDaNota"));
        QList<ComponenteDoFrete> componentes;
        // All fifteen components go in, the ICMS included, since each counts in the base when its
        // switch is SIM, whether or not it is among the fourteen printed by the loop below.
        for (const auto &[valor, paga] : kComponentes)
            componentes.append({n(valor), fonte.value(QLatin1String(paga)).toString()});
        for (int i = 0; i < 14; ++i)
            b.item(QLatin1String(kComponentes[i].first))->text = doisDecimais(componentes[i].valor);
        b.item(rc("FreteAliquotaIcms"))->text = text::floatToStr(n("FreteAliquotaIcms"));
        b.item(rc("FreteIcms"))->text = doisDecimais(n("FreteIcms"));
        b.item(rc("FreteTotal"))->text = doisDecimais(n("FreteTotal"));
        // With FretePeso 100 and FreteGris 10 switched to SIM and FreteValor 50 to NAO, the base
        // is 110, and a rate of 3 percent gives 3.30.
        m_base = baseDosComponentes(componentes);
        const double comissao = arredondaComissao(n("Comissao") / 100.0 * m_base);
        b.item(rc("base"))->text = doisDecimais(m_base);
        b.item(rc("comissao"))->text = doisDecimais(comissao);
        // The rounded amount is added, so the seller's total matches the column above it.
        m_totalVendedor += comissao;
        return true;
    };

    // one grand total after the last branch, not a per-page amount
    r.summary = print::Band(print::BandType::Summary, 7);
    r.summary.items << ReportItem::line(QRectF(150, 0.5, 127, 0));
    rotulo(r.summary.items, 150, 1.5, 60, rc("Total Geral"), grupo, Qt::AlignLeft | Qt::AlignTop);
    rotulo(r.summary.items, 240, 1.5, 35.1, {}, grupo, direita, rc("total"));
    r.summary.beforePrint = [this](print::Band &b) {
        b.item(rc("total"))->text = doisDecimais(m_totalGeral);
        // Keeps the printed figure readable after the run, because the running total is zeroed on
        // the next line.
        m_impressoNoGeral = m_totalGeral;
        m_totalGeral = 0;
        return true;
    };
    r.printIfEmpty = false;
    // The report gets a pointer to the local row source, which therefore has to live until
    // prepare() is done.
    r.setData(&fonte);
    print::PageDocument doc = r.prepare();
    const QRectF moldura = doc.setup.printableMm();
    // The frame is added once the number of pages is known. It goes to the front of each page's
    // items, ahead of the texts.
    for (print::Page &p : doc.pages) {
        print::PageItem quadro;
        quadro.kind = print::PageItem::Kind::Rect;
        quadro.rectMm = moldura;
        quadro.penMm = 0.3;
        p.items.prepend(quadro);
    }
    return doc;
}

// The licence connection comes first here and the commercial one second, the reverse of the other
// two screens; both are connection brokers, so the compiler would not notice a swap. The analysis
// itself runs on the licence connection, the commercial one only supplies the invoice series.
TForm_RelComissaoNovo::TForm_RelComissaoNovo(remote::ConnectionBroker *licenca, remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDeRelatorio(rc(sql::TelaRelComissaoNovo), rc("Relatório de Comissão de Vendedores"), parent, {rc("Ajuda")}),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)),
      m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    selecionaCliente = [](const QString &filial, const QString &vendedor) {
        std::pair<QString, QString> r;
        TForm_ConsultaClienteVendedor::SelecionaCliente(filial, vendedor, r.first, r.second);
        return r;
    };
    QFormLayout *f = criterios();
    RadioButton_Fatura = new QRadioButton(rc("Fatura"), this);
    RadioButton_Fatura->setObjectName(rc("RadioButton_Fatura"));
    RadioButton_CTe = new QRadioButton(rc("CT-e"), this);
    RadioButton_CTe->setObjectName(rc("RadioButton_CTe"));
    auto *tipos = new QButtonGroup(this);
    tipos->addButton(RadioButton_Fatura);
    tipos->addButton(RadioButton_CTe);
    RadioButton_Fatura->setChecked(true);
    Label_Tipo = new QLabel(this);
    Label_Tipo->setObjectName(rc("Label_Tipo"));
    f->addRow(rc("Tipo de Relatório"), linhaDe(this, {RadioButton_Fatura, RadioButton_CTe}));
    f->addRow(QString(), Label_Tipo);
    ComboBox_FilialEmissora = new QComboBox(this);
    ComboBox_FilialEmissora->setObjectName(rc("ComboBox_FilialEmissora"));
    // The first entries of this box and of the seller box stand for no choice at index 0, which
    // opcoes() and PesquisaCliente test for. They are added before the query, so they are there
    // even if it fails.
    ComboBox_FilialEmissora->addItem(rc("TODAS"));
    ComboBox_Vendedor = new QComboBox(this);
    ComboBox_Vendedor->setObjectName(rc("ComboBox_Vendedor"));
    ComboBox_Vendedor->addItem(rc("TODOS"));
    // One try covers both lists: if the branches cannot be read, the sellers are not asked for,
    // and a single message appears.
    try {
        for (const data::Row &row : registers::consulta(m_licenca, rc(sql::FiliaisDaAnalise)).rows)
            ComboBox_FilialEmissora->addItem(txc(row.value(0)) + u' ' + txc(row.value(1)));
        for (const data::Row &row : registers::consulta(m_licenca, rc(sql::VendedoresDaAnalise)).rows)
            ComboBox_Vendedor->addItem(txc(row.value(0)) + u'-' + txc(row.value(1)) + u'-' + txc(row.value(2)));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    f->addRow(rc("Filial Emissora"), ComboBox_FilialEmissora);
    f->addRow(rc("Vendedor"), ComboBox_Vendedor);
    DateEdit_Inicial = dataDeHoje(this, "DateEdit_Inicial");
    DateEdit_Final = dataDeHoje(this, "DateEdit_Final");
    f->addRow(rc("Incial"), linhaDe(this, {DateEdit_Inicial, new QLabel(rc("Final"), this), DateEdit_Final}));
    ComboBox_Periodo = new QComboBox(this);
    ComboBox_Periodo->setObjectName(rc("ComboBox_Periodo"));
    // The positions index the column table in consultaDaAnalise, and those of the next box index
    // its situation patterns; reordering entries would silently change the filter.
    ComboBox_Periodo->addItems({rc("Emissão Fat"), rc("Vencimento"), rc("Liquidação"), rc("Emissão CT-e")});
    f->addRow(rc("  Período por   "), ComboBox_Periodo);
    ComboBox_Faturas = new QComboBox(this);
    ComboBox_Faturas->setObjectName(rc("ComboBox_Faturas"));
    ComboBox_Faturas->addItems({rc("Aberta"), rc("Liquidadas"), rc("Todas")});
    ComboBox_Faturas->setCurrentIndex(1);
    f->addRow(rc("  Faturas  "), ComboBox_Faturas);
    ComboBox_SerieFatura = new QComboBox(this);
    ComboBox_SerieFatura->setObjectName(rc("ComboBox_SerieFatura"));
    ComboBox_SerieFatura->addItems({rc("TODAS"), rc("Selecionar")});
    CheckListBox_SeriesFatura = listaDeMarcar(this, "CheckListBox_SeriesFatura", colunaDe(m_comercial, sql::SeriesDasFaturas));
    CheckListBox_SeriesFatura->setEnabled(false);
    f->addRow(rc("  Série  Fatura"), linhaDe(this, {ComboBox_SerieFatura, CheckListBox_SeriesFatura}, false));
    CheckListBox_SeriesDoc = listaDeMarcar(this, "CheckListBox_SeriesDoc", colunaDe(m_licenca, sql::SeriesDeConhecimento));
    f->addRow(rc("Série Doc."), CheckListBox_SeriesDoc);
    CheckBox_ComVendedor = marca(this, "CheckBox_ComVendedor", "Imprimir apenas documentos que existe vendedor cadastrado", true);
    f->addRow(QString(), CheckBox_ComVendedor);
    linhaDoCliente(this, f, CheckBox_PorCliente, Edit_Cnpj, SpeedButton_Cliente, Edit_RazaoSocial);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(rc("ProgressBar"));
    f->addRow(ProgressBar);

    connect(RadioButton_Fatura, &QRadioButton::toggled, this, [this] { TipoChange(); });
    connect(ComboBox_SerieFatura, &QComboBox::currentIndexChanged, this, [this] { TipoChange(); });
    // Ticking the box opens the look-up at once. When PesquisaCliente clears it again, the handler
    // runs a second time with on false and does nothing.
    connect(CheckBox_PorCliente, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            PesquisaCliente();
    });
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, [this] { PesquisaCliente(); });
    // Sets the enabled states and the explanatory label for the initial choice, which was made
    // before the signals were connected.
    TipoChange();
    resize(720, 480);
}

// Period, situation and invoice series mean something only when the report goes through invoices,
// so they are disabled for CT-e. The list of series needs "Selecionar" as well. Listening to one
// radio button is enough, because the two exclude each other and either click toggles it.
void TForm_RelComissaoNovo::TipoChange()
{
    const bool fatura = RadioButton_Fatura->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox_Periodo, ComboBox_Faturas, ComboBox_SerieFatura})
        w->setEnabled(fatura);
    CheckListBox_SeriesFatura->setEnabled(fatura && ComboBox_SerieFatura->currentIndex() == 1);
    Label_Tipo->setText(fatura ? rc("Imprime apenas CT-e que já foram faturado") : rc("Imprime todos os CT-e(s) mesmo que não tenha sido faturado"));
}

void TForm_RelComissaoNovo::PesquisaCliente()
{
    // The look-up searches the clients of one seller, so index 0 (everyone) and -1 are refused.
    // Clearing the box also hides the client fields again through its toggled signal.
    if (ComboBox_Vendedor->currentIndex() <= 0) {
        ui::showMessage(rc(MsgEscolhaUmVendedor));
        CheckBox_PorCliente->setChecked(false);
        ComboBox_Vendedor->setFocus();
        return;
    }
    const QString v = ComboBox_Vendedor->currentText();
    // "01-005-NAME" gives branch "01" and seller "005".
    const auto [cnpj, nome] = selecionaCliente(v.mid(0, 2), v.mid(3, 3));
    Edit_Cnpj->setText(cnpj);
    Edit_RazaoSocial->setText(nome);
}

// Collects the choices as indexes and lists; consultaDaAnalise gives the indexes their meaning.
// Period and situation are copied even for CT-e, where the query does not look at them.
OpcoesDaAnalise TForm_RelComissaoNovo::opcoes() const
{
    OpcoesDaAnalise o;
    o.porFatura = RadioButton_Fatura->isChecked();
    o.filialEmissora = ComboBox_FilialEmissora->currentIndex() > 0 ? ComboBox_FilialEmissora->currentText().left(2) : QString();
    o.inicio = DateEdit_Inicial->date();
    o.fim = DateEdit_Final->date();
    o.periodo = ComboBox_Periodo->currentIndex();
    o.faturas = ComboBox_Faturas->currentIndex();
    o.seriesDeDocumento = marcados(CheckListBox_SeriesDoc);
    // Needs both the invoice mode and "Selecionar", so a choice left in the disabled box cannot
    // make MontaRelatorio demand a series.
    o.selecionarSeriesDeFatura = o.porFatura && ComboBox_SerieFatura->currentIndex() == 1;
    o.seriesDeFatura = marcados(CheckListBox_SeriesFatura);
    if (CheckBox_PorCliente->isChecked())
        o.cnpj = Edit_Cnpj->text().trimmed();
    return o;
}

// Gathers the texts of the page heading from the configuration, the branch's register row and the
// widgets. It reads the widgets again and not the options, so it has to be called before the user
// can change them.
CabecalhoDaAnalise TForm_RelComissaoNovo::cabecalho() const
{
    const shell::TConfig &cfg = shell::Config();
    CabecalhoDaAnalise c;
    c.empresa = cfg.RazaoSocial;
    try {
        const data::DataPacket p = registers::consulta(
            m_licenca, rc("Select TipoDeEndereco, Endereco, Numero, Cidade, Uf from FILIAL where Filial=:P0"), {data::Param{rc("P0"), cfg.Filial.trimmed()}});
        if (!p.rows.isEmpty()) {
            const data::Row &r = p.rows.first();
            c.endereco = QStringList{txc(r.value(0)), txc(r.value(1)), txc(r.value(2))}.join(u' ').trimmed();
            c.cidade = (txc(r.value(3)) + u' ' + txc(r.value(4))).trimmed();
        }
    } catch (const data::RemoteError &) {
        // the address lines stay blank; the report does not depend on them
    }
    // Series 1 and 2 become ('1', '2'), and no series gives (). The text is for the heading only;
    // the query binds its values through listaLigada.
    const auto lista = [](const QStringList &l) {
        QStringList q;
        for (const QString &s : l)
            q << u'\'' + s + u'\'';
        return u'(' + q.join(rc(", ")) + u')';
    };
    c.filialEmissora = ComboBox_FilialEmissora->currentText();
    c.vendedor = ComboBox_Vendedor->currentText();
    c.inicio = text::dateToStr(DateEdit_Inicial->date());
    c.fim = text::dateToStr(DateEdit_Final->date());
    c.seriesDeDocumento = lista(marcados(CheckListBox_SeriesDoc));
    c.seriesDeFatura = ComboBox_SerieFatura->currentIndex() == 0 ? rc("Séries Fat") + rc(" TODAS") : rc("Séries Fat") + u'-' + lista(marcados(CheckListBox_SeriesFatura));
    static const char *const situacoes[] = {" ABERTAS", " LIQUIDADAS", " TODAS"};
    c.situacaoDaFatura = rc(situacoes[std::clamp(ComboBox_Faturas->currentIndex(), 0, 2)]);
    // The workstation's clock, not the server's date that the other two reports print. Prepara
    // uses this one moment for the heading and for the report's clock, so the two agree.
    c.impressoEm = QDateTime::currentDateTime();
    return c;
}

// Both series checks come before the query, as an empty list would give an invalid condition. The
// result is nothing whenever a message was shown instead of pages.
std::optional<print::PageDocument> TForm_RelComissaoNovo::MontaRelatorio()
{
    const OpcoesDaAnalise o = opcoes();
    if (o.seriesDeDocumento.isEmpty()) {
        ui::showMessage(rc(MsgEscolhaSerieDeDocumento));
        return std::nullopt;
    }
    if (o.selecionarSeriesDeFatura && o.seriesDeFatura.isEmpty()) {
        ui::showMessage(rc(MsgEscolhaSerieDeFatura));
        return std::nullopt;
    }
    const shell::ConsultaDoRelatorio q = consultaDaAnalise(o);
    data::DataPacket p;
    {
        shell::ProcessaNoEscopo espera(rc("Aguarde! Pesquisando Conhecimentos"));
        p = registers::consulta(m_licenca, q.sql, q.params);
    }
    // Filtered before the test for an empty result, so a period that holds only bills without a
    // seller is reported as having no movement.
    if (CheckBox_ComVendedor->isChecked())
        p = somenteComVendedor(p);
    if (p.rows.isEmpty()) {
        semResultado(rc(MsgSemMovimentoNestePeriodo));
        return std::nullopt;
    }
    // Prepara offers no step callback, so the bar goes from its start straight to full once the
    // pages are ready.
    ProgressBar->setMaximum(int(p.rows.size()));
    // The layout object has to stay alive during Prepara, whose callbacks write to its members.
    TForm_RelComissaoVendedor layout(p, cabecalho());
    print::PageDocument doc = layout.Prepara();
    ProgressBar->setValue(ProgressBar->maximum());
    return doc;
}

// Registers each screen under its class name with a function that builds a new one per call. No
// connection or parent is passed, so the constructors get theirs through registers::conexao. Until
// this has run, the four names are not registered.
void registraRelatoriosDeComissao()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_RelatorioComissaoVendedores"), [] { return new TForm_RelatorioComissaoVendedores; });
    registerScreen(QStringLiteral("TForm_RelatorioComissaoVendedoresMarzoli"), [] { return new TForm_RelatorioComissaoVendedoresMarzoli; });
    registerScreen(QStringLiteral("TForm_RelatorioComissaoFatura"), [] { return new TForm_RelatorioComissaoFatura; });
    registerScreen(QStringLiteral("TForm_RelComissaoNovo"), [] { return new TForm_RelComissaoNovo; });
}

} // namespace cv::sales
