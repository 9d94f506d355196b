/*
 * Prints two reports from one kind of selection: the detailed commission by seller and the bills
 * by invoice. Imprimir asks carrega to send the options to the server and copy the result to
 * m_linhas, and the drawing functions then work from that list without touching the dataset. They
 * join neighbouring rows with equal keys, so the rows must arrive already ordered by those keys.
 * Corpo hands both of them their print lines and turns the pages. The base class creates the
 * common controls, and each screen places them in its form and ends its constructor with
 * recarregaVendedores.
 */
#include "sales/commissions/ComissaoDetalhada.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/commissions/ClientesDoVendedor.h"
#include "sales/commissions/ComissaoDetalhadaRecibo.h"
#include "sales/commissions/Consultas.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

QString dt(const char *t) { return QString::fromUtf8(t); }

// As wide as the 158 columns set in configuracaoDetalhada; the two must change together.
const QString kTracos(158, QLatin1Char('-'));
constexpr auto kValor = "###,##0.00";
constexpr auto kFrete = "#,##0.00";
constexpr int kPrimeiraDoCorpo = 8, kUltimaDoCorpo = 63;

// A column missing from the result gives an empty text instead of an error, so a query that
// returns fewer columns can still be loaded.
QString campo(const data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}
// A missing column and a null both count as zero. For the commission rate this means the row earns
// nothing and is listed by errosDeComissao.
double numero(const data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->value().toDouble() : 0;
}
// A missing or null date becomes an invalid QDate. The drawing relies on this to tell an open
// invoice from a liquidated one.
QDate dia(const data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->value().toDate() : QDate();
}

// The number alone isn't enough, since another company or series may use the same one. The
// separators keep the parts apart: "1" with "23" and "12" with "3" would otherwise give the same
// key.
QString chaveDaFatura(const LinhaDaComissao &l) { return l.empresa + u'|' + l.serie + u'|' + l.fatura; }

// The link's rate as a plain number ("5", "2.5").
QString taxa(double t) { return QString::number(t, 'g', 12); }

// What a bill earns: no rate, no base.
double baseDaLinha(const LinhaDaComissao &l)
{
    // The discount is left out here with zero and false, because it is taken once from the whole
    // invoice in desenhaComissaoDetalhada.
    return l.comissao > 0 ? baseDoConhecimento({l.freteTotal, l.freteIcms, 0, false}, {l.deduzIcms, l.deduzDesconto}) : 0;
}

// The body's lines from 8 to 63: a line past it opens a page (its header, and the invoice line
// again when the page turns inside an invoice).
struct Corpo {
    // A reference, so the job must live longer than this object.
    print::TextJob &job;
    std::function<void(const LinhaDaComissao &)> cabecalho;
    std::function<void(int)> linhaDaFatura;   // null outside an invoice
    // The next free line. It starts at 8 because the caller has already printed the first page's
    // header before creating this object.
    int linha = kPrimeiraDoCorpo;

    // Reserves a line and returns its number; each call uses one up, even if nothing is printed on
    // it. The row passed in is the one the header of a new page should describe.
    int proxima(const LinhaDaComissao &atual)
    {
        if (linha > kUltimaDoCorpo) {
            job.newPage();
            cabecalho(atual);
            linha = kPrimeiraDoCorpo;
            // Inside an invoice the new page repeats the invoice line at 8, and the line that was
            // asked for becomes 9.
            if (linhaDaFatura)
                linhaDaFatura(linha++);
        }
        return linha++;
    }
};

struct Totais {
    double frete = 0, desconto = 0, recebido = 0, icms = 0, base = 0, comissao = 0;
    void soma(const Totais &t)
    {
        frete += t.frete;
        desconto += t.desconto;
        recebido += t.recebido;
        icms += t.icms;
        base += t.base;
        comissao += t.comissao;
    }
};

// The columns are the ones used by the subtotal of each invoice, so the seller's and the general
// totals stand right below them.
void linhaDeTotais(print::TextJob &job, int l, const char *rotulo, const Totais &t)
{
    job.print(l, 35, dt(rotulo), print::Bold);
    job.printNumber(l, 71, dt(kValor), t.frete, print::Bold);
    job.printNumber(l, 87, dt(kValor), t.desconto, print::Bold);
    job.printNumber(l, 100, dt(kValor), t.recebido, print::Bold);
    job.printNumber(l, 111, dt(kValor), t.icms, print::Bold);
    job.printNumber(l, 129, dt(kValor), t.base, print::Bold);
    job.printNumber(l, 149, dt(kValor), t.comissao, print::Bold);
}

void cabecalhoComum(print::TextJob &job, const CabecalhoDaComissao &c, const char *titulo, int colunaDoTitulo, int colunaDaPagina,
                    const char *colunas)
{
    job.print(1, 1, kTracos);
    job.print(2, 1, c.empresa.trimmed(), print::Bold);
    job.print(2, colunaDoTitulo, dt(titulo), print::Bold);
    job.print(2, 149, text::dateToStr(c.hoje), print::Bold);
    job.print(3, 65, dt("PERIODO DE ") + text::dateToStr(c.inicio) + dt(" A ") + text::dateToStr(c.fim), print::Bold);
    job.print(4, 1, dt("FILIAL DE ORIGEM ") + c.filial.trimmed(), print::Bold);
    job.print(4, colunaDaPagina, dt("PAGINA"), print::Bold);
    // Reads the job's current page, so on a page turn it has to run after newPage, as Corpo does.
    job.printNumber(4, 156, dt("###"), job.currentPage(), print::Bold);
    job.print(5, 1, kTracos, print::Bold);
    job.print(6, 1, dt(colunas), print::Bold);
    job.print(7, 1, kTracos, print::Bold);
}

// Rows of one key in a row, as [first, last).
template <typename Chave>
int fimDoGrupo(const QList<LinhaDaComissao> &l, int i, Chave chave)
{
    // Only neighbours are joined: the keys A, A, B, A make three groups. The row at i equals
    // itself, so the result is at least i + 1 and the callers' loops move forward; i must be a
    // valid index.
    int j = i;
    while (j < l.size() && chave(l[j]) == chave(l[i]))
        ++j;
    return j;
}

} // namespace

// Copies the rows in the dataset's order and leaves its cursor at the end. A closed dataset gives
// an empty list, the same as a search without results.
QList<LinhaDaComissao> linhasDaComissao(data::ClientDataSet &ds)
{
    QList<LinhaDaComissao> r;
    if (!ds.active())
        return r;
    for (ds.first(); !ds.eof(); ds.next()) {
        LinhaDaComissao l;
        l.vendedor = campo(ds, "Vendedor");
        l.nomeDoVendedor = campo(ds, "NomeVendedor");
        l.empresa = campo(ds, "Empresa");
        l.fatura = campo(ds, "Fatura");
        l.serie = campo(ds, "SerieDaFatura");
        l.cnpj = campo(ds, "Cnpj");
        l.razaoSocial = campo(ds, "RazaoSocial");
        l.valorOriginal = numero(ds, "ValorOriginal");
        l.valorLiquidado = numero(ds, "ValorLiquidado");
        l.desconto = numero(ds, "Desconto");
        l.comissao = numero(ds, "Comissao");
        l.conhecimento = campo(ds, "Conhecimento");
        l.emissao = dia(ds, "DataDeEmissao");
        l.entrega = dia(ds, "DataDeEntrega");
        l.liquidacao = dia(ds, "Liquidacao");
        l.freteIcms = numero(ds, "FreteIcms");
        l.freteTotal = numero(ds, "FreteTotal");
        l.deduzIcms = campo(ds, "DeduzIcms");
        l.deduzDesconto = campo(ds, "DeduzDesconto");
        r << l;
    }
    return r;
}

print::TextSettings configuracaoDetalhada(const QString &titulo)
{
    print::TextSettings t;
    t.printer = print::PrinterModel::Rima;
    t.pitch = print::Pitch::S20cpp;
    t.lines = 66;
    // The fixed print columns of both reports, the last of them starting at 156, are laid out for
    // this width.
    t.columns = 158;
    t.lpi = print::LinesPerInch::Seis;
    t.useSpooler = true;
    t.testPort = false;
    t.title = titulo;
    t.preview.enabled = true;
    t.preview.zoom = -1;
    t.preview.caption = titulo;
    t.preview.look = print::PageLook::Striped;
    return t;
}

// Makes one entry per row, so a client with three bills and no rate appears three times. The
// negated comparison catches zero as well as negative rates.
QStringList errosDeComissao(const QList<LinhaDaComissao> &linhas)
{
    QStringList r;
    for (const LinhaDaComissao &l : linhas)
        if (!(l.comissao > 0))
            r << dt("VENDEDOR ") + l.nomeDoVendedor.trimmed() + dt(" CLIENTE ") + l.cnpj.trimmed() + dt(" - ") + l.razaoSocial.trimmed();
    return r;
}

// Walks the list in three nested levels, seller, invoice and bill, each starting where the
// previous group ended. Bills add up to the invoice, invoices to the seller and sellers to the
// general total.
void desenhaComissaoDetalhada(print::TextJob &job, const QList<LinhaDaComissao> &linhas, const CabecalhoDaComissao &c, bool sintetico,
                              const std::function<void()> &passo)
{
    // The first header needs a first row, so an empty list prints nothing at all.
    if (linhas.isEmpty())
        return;
    // The deduction regime in the header comes from the row being printed, so it can differ from
    // one page to the next.
    const auto cabecalho = [&](const LinhaDaComissao &atual) {
        cabecalhoComum(job, c, "COMISSAO DETALHADA DE VENDEDORES PARA EMISSAO DE RECIBO DE PAGAMENTO", 50, 145,
                       "FATURA     BAIXADA EM             CTRC      EMISSAO     ENTREGA      VALOR FRETE       DESCONTTO   VLR RECEBI       ICMS      "
                       "BASE CALCULO        VALOR COMISS");
        job.print(4, 50, dt("REGIME DE APURAÇÃO - DEDUZ ICMS ") + atual.deduzIcms.trimmed() + dt(" - DEDUZ DESCONTOS ") + atual.deduzDesconto.trimmed(),
                  print::Bold);
    };
    cabecalho(linhas.first());
    Corpo corpo{job, cabecalho, {}};
    Totais geral;
    for (int v = 0; v < linhas.size();) {
        const int fimDoVendedor = fimDoGrupo(linhas, v, [](const LinhaDaComissao &l) { return l.vendedor; });
        const LinhaDaComissao &primeira = linhas[v];
        job.print(corpo.proxima(primeira), 1, dt("Vendedor...: ") + primeira.vendedor + u'-' + primeira.nomeDoVendedor.trimmed(), print::Bold);
        Totais doVendedor;
        for (int f = v; f < fimDoVendedor;) {
            const int fimDaFatura = fimDoGrupo(linhas, f, chaveDaFatura);
            const LinhaDaComissao &fat = linhas[f];
            // Holds a reference to the invoice's first row, which stays valid because the list
            // isn't changed while drawing. Corpo calls it again if the page turns before the
            // invoice is finished.
            corpo.linhaDaFatura = [&job, &fat](int l) {
                job.print(l, 1, fat.fatura);
                // No liquidation date means the invoice hasn't been paid, and the words take the
                // place of the date.
                job.print(l, 12, fat.liquidacao.isValid() ? text::dateToStr(fat.liquidacao) : dt("EM ABERTO"));
                job.print(l, 25, fat.razaoSocial.trimmed() + dt(" - ") + taxa(fat.comissao) + u'%');
            };
            corpo.linhaDaFatura(corpo.proxima(fat));
            double bases = 0, comissoes = 0, fretes = 0, icms = 0;
            for (int b = f; b < fimDaFatura; ++b) {
                const LinhaDaComissao &cnh = linhas[b];
                const double base = baseDaLinha(cnh);
                // The rate is a percentage: 2.5 on a base of 1000 gives 25. Each bill is rounded
                // on its own, and without a discount the invoice's commission is the sum of these
                // rounded amounts.
                const double comissao = arredondaComissao(cnh.comissao / 100.0 * base);
                // The summary form drops just the printed line of the bill; the sums below run the
                // same in both forms.
                if (!sintetico) {
                    const int l = corpo.proxima(cnh);
                    job.print(l, 35, cnh.conhecimento.left(8));
                    job.print(l, 45, text::dateToStr(cnh.emissao));
                    job.print(l, 57, text::dateToStr(cnh.entrega));
                    job.printNumber(l, 73, dt(kFrete), cnh.freteTotal);
                    job.printNumber(l, 113, dt(kFrete), cnh.freteIcms);
                    job.printNumber(l, 131, dt(kFrete), base);
                    job.printNumber(l, 151, dt(kFrete), comissao);
                }
                bases += base;
                comissoes += comissao;
                fretes += cnh.freteTotal;
                icms += cnh.freteIcms;
                // Called once per row, in the summary too, because the progress bar's maximum is
                // the number of rows.
                if (passo)
                    passo();
            }
            // the invoice's discount, once liquidated, lowers the invoice's base, not each bill's
            const double desconto = fat.liquidacao.isValid() ? fat.desconto : 0;
            // Without a discount the invoice keeps the sums of its bills.
            double baseDaFatura = bases, comissaoDaFatura = comissoes;
            // With a discount the base is worked out again from the invoice's total freight and
            // ICMS, and the commission from that base: a rate of 5 on a base of 900 gives 45. The
            // bills' own lines stay as printed, so they need not add up to this figure.
            if (desconto > 0) {
                baseDaFatura = fat.comissao > 0 ? baseDoConhecimento({fretes, icms, desconto, true}, {fat.deduzIcms, fat.deduzDesconto}) : 0;
                comissaoDaFatura = arredondaComissao(fat.comissao / 100.0 * baseDaFatura);
            }
            const int l = corpo.proxima(fat);
            job.print(l, 35, dt("SUB-TOTAIS VENDEDOR"), print::Bold);
            // The invoice's value and the amount received are read from its first row and not
            // added up over the bills.
            job.printNumber(l, 71, dt(kValor), fat.valorOriginal, print::Bold);
            if (desconto > 0)
                job.printNumber(l, 87, dt(kValor), desconto, print::Bold);
            job.printNumber(l, 100, dt(kValor), fat.valorLiquidado, print::Bold);
            job.printNumber(l, 111, dt(kValor), icms, print::Bold);
            job.printNumber(l, 129, dt(kValor), baseDaFatura, print::Bold);
            job.printNumber(l, 149, dt(kValor), comissaoDaFatura, print::Bold);
            // The invoice is finished, so a page that turns from here on must not repeat its line.
            corpo.linhaDaFatura = {};
            doVendedor.soma({fretes, desconto, fat.valorLiquidado, icms, bases, comissaoDaFatura});
            f = fimDaFatura;
        }
        // Uses up a line without printing on it, which leaves a blank one above the seller's
        // total.
        corpo.proxima(primeira);
        linhaDeTotais(job, corpo.proxima(primeira), "TOTAL VENDEDOR", doVendedor);
        job.print(corpo.proxima(primeira), 1, kTracos);
        geral.soma(doVendedor);
        v = fimDoVendedor;
    }
    linhaDeTotais(job, corpo.proxima(linhas.last()), "TOTAL GERAL", geral);
    job.print(corpo.proxima(linhas.last()), 1, kTracos);
}

void desenhaConhecimentosPorFatura(print::TextJob &job, const QList<LinhaDaComissao> &linhas, const CabecalhoDaComissao &c,
                                   const std::function<void()> &passo)
{
    if (linhas.isEmpty())
        return;
    // This header is the same on each page and ignores the row, but Corpo passes one to whichever
    // header it is given.
    const auto cabecalho = [&](const LinhaDaComissao &) {
        cabecalhoComum(job, c, "RELATORIO DE CONHECIMENTOS POR FATURA", 65, 149,
                       "FATURA     CLIENTE                                    CTRC      EMISSAO     ENTREGA      LIQUIDACAO                       "
                       "                         VALOR FRETE");
    };
    cabecalho(linhas.first());
    Corpo corpo{job, cabecalho, {}};
    double total = 0;
    for (int f = 0; f < linhas.size();) {
        const int fim = fimDoGrupo(linhas, f, chaveDaFatura);
        const LinhaDaComissao &fat = linhas[f];
        // Repeated by Corpo after a page turn, as in the commission report, and emptied again once
        // the invoice's total is printed.
        corpo.linhaDaFatura = [&job, &fat](int l) {
            job.print(l, 1, fat.fatura);
            job.print(l, 12, fat.razaoSocial.trimmed());
        };
        corpo.linhaDaFatura(corpo.proxima(fat));
        for (int b = f; b < fim; ++b) {
            const LinhaDaComissao &cnh = linhas[b];
            const int l = corpo.proxima(cnh);
            job.print(l, 55, cnh.conhecimento.left(8));
            job.print(l, 65, text::dateToStr(cnh.emissao));
            job.print(l, 77, text::dateToStr(cnh.entrega));
            job.printNumber(l, 149, dt(kValor), cnh.freteTotal);
            total += cnh.freteTotal;
            if (passo)
                passo();
        }
        const int l = corpo.proxima(fat);
        job.print(l, 55, dt("TOTAL DA FATURA"), print::Bold);
        job.print(l, 90, text::dateToStr(linhas[fim - 1].liquidacao), print::Bold);
        job.printNumber(l, 149, dt(kValor), fat.valorOriginal, print::Bold);
        corpo.linhaDaFatura = {};
        f = fim;
    }
    corpo.proxima(linhas.last());
    const int l = corpo.proxima(linhas.last());
    job.print(l, 55, dt("TOTAL GERAL"), print::Bold);
    job.printNumber(l, 149, dt(kValor), total, print::Bold);
    job.print(corpo.proxima(linhas.last()), 1, kTracos);
}

// Builds what the two screens share. The button bar is laid out here, while the branch list, the
// dates and the progress bar are just created, for each screen to place in its own form.
TelaDaComissaoDetalhada::TelaDaComissaoDetalhada(const char *nome, remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(dt("Comissão Detalhada para Emissão de Recibo de Pagamento"));
    // Closing the window deletes it, so it has to be created with new and must not be used after
    // it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Comissoes = registers::novoDataSet(this, "ClientDataSet_Comissoes", m_comercial, QLatin1String(consultas::ProviderComissoes));
    ClientDataSet_Vendedor = registers::novoDataSet(this, "ClientDataSet_Vendedor", m_comercial, dt("DataSetProvider_Geral"),
                                                    dt("Select Filial, Vendedor, Nome From VENDEDOR where Filial=:P0 order by Vendedor"));
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = registers::novoBotao(this, "BitBtn_Imprimir", dt("Imprimir"), dt("Imprimir Relatório"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", dt("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", dt("&Fechar"));
    barra->addWidget(BitBtn_Imprimir);
    barra->addWidget(BitBtn_Ajuda);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(dt("ComboBox_Filial"));
    carregaFiliaisDaComissao(ComboBox_Filial, m_comercial);
    DateEdit_Inicial = new ui::DateEdit(this);
    DateEdit_Inicial->setObjectName(dt("DateEdit_Inicial"));
    DateEdit_Final = new ui::DateEdit(this);
    DateEdit_Final->setObjectName(dt("DateEdit_Final"));
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final})
        d->setDate(QDate::currentDate());
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(dt("ProgressBar"));
    ProgressBar->setValue(0);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Connected after the branches are loaded, so filling the list doesn't reload the sellers
    // while the rest of the screen doesn't exist yet. Each constructor makes that first call
    // itself.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { recarregaVendedores(); });
}

void TelaDaComissaoDetalhada::recarregaVendedores()
{
    // The parameter is read when the dataset opens, so it has to be closed and opened again for
    // another branch.
    ClientDataSet_Vendedor->close();
    ClientDataSet_Vendedor->params() = {data::Param{dt("P0"), filialEscolhida()}};
    try {
        ClientDataSet_Vendedor->open();
    } catch (const data::RemoteError &e) {
        // The dataset stays closed after a failure. filialMudou still runs, so the lists don't go
        // on showing the sellers of the branch chosen before.
        ui::showMessage(e.message());
    }
    // The commission screen overrides this to fill its lists. During the base constructor that
    // version couldn't be reached, which is why the call belongs at the end of the screens' own
    // constructors.
    filialMudou();
}

// The entries begin with the branch code in two characters, so "01 - MATRIZ" gives "01".
QString TelaDaComissaoDetalhada::filialEscolhida() const { return ComboBox_Filial->currentText().left(2).trimmed(); }

CabecalhoDaComissao TelaDaComissaoDetalhada::cabecalho() const
{
    return {shell::Config().RazaoSocial, ComboBox_Filial->currentText().trimmed(), DateEdit_Inicial->date(), DateEdit_Final->date(),
            QDate::currentDate()};
}

bool TelaDaComissaoDetalhada::carrega()
{
    OpcoesDaSelecao o = opcoes();
    // An empty bound opens the range at that end: with both empty it runs from 00000001 to
    // 99999999. A single number typed at the start means "from this one on".
    if (o.faturaInicial.trimmed().isEmpty())
        o.faturaInicial = dt("00000001");
    if (o.faturaFinal.trimmed().isEmpty())
        o.faturaFinal = dt("99999999");
    const QByteArray escolha = o.emCbor();
    // The encoded options serve as the key of the last load. If they are the same and the dataset
    // is still open, m_linhas is used again without asking the server, so changes made there
    // meanwhile don't show until an option changes.
    if (escolha != m_ultimaEscolha || !ClientDataSet_Comissoes->active()) {
        shell::ProcessaNoEscopo espera(dt("Aguarde! Pesquisando Comissões"));
        try {
            ClientDataSet_Comissoes->close();
            // The call gives the server the selection and the open fetches the rows that result
            // from it, so they must stay in this order, with the old result closed first.
            m_comercial->appServer().call(QLatin1String(consultas::MetodoConsulta),
                                          {remote::Arg(QString::fromLatin1(variante())), remote::Arg(QVariant(escolha))});
            ClientDataSet_Comissoes->open();
        } catch (const data::RemoteError &e) {
            // Forgets the last choice, so trying again with the same options goes to the server
            // instead of passing for a finished load.
            m_ultimaEscolha.clear();
            ui::showMessage(e.message());
            return false;
        }
        m_ultimaEscolha = escolha;
        m_linhas = linhasDaComissao(*ClientDataSet_Comissoes);
        // Counts the loads that reached the server and succeeded; a reuse of the earlier rows
        // doesn't raise it.
        ++cargas;
    }
    // Checked outside the load, so repeating a selection without results gives the message again
    // and still returns false.
    if (m_linhas.isEmpty()) {
        ui::showMessage(QString::fromUtf8(MsgSemMovimento));
        return false;
    }
    return true;
}

void TelaDaComissaoDetalhada::imprime(const print::TextSettings &t,
                                      const std::function<void(print::TextJob &, const std::function<void()> &)> &desenha)
{
    print::TextJob job(t);
    // Blocks a second print while this one is running; it is enabled again below, also when the
    // setup was refused.
    BitBtn_Imprimir->setEnabled(false);
    // One step per row: the drawing calls the function it gets once for each bill, so the bar is
    // full when the last one is done.
    ProgressBar->setMaximum(int(m_linhas.size()));
    ProgressBar->setValue(0);
    // If the setup returns false nothing is opened or drawn.
    if (job.setup()) {
        job.open();
        desenha(job, [this] { ProgressBar->setValue(ProgressBar->value() + 1); });
        job.close();
    }
    BitBtn_Imprimir->setEnabled(true);
    ProgressBar->setValue(0);
}

void TelaDaComissaoDetalhada::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        BitBtn_Ajuda->click();
        return;
    }
    // F1 has been dealt with above; a key that neither branch takes goes on to the widget.
    if (registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        return;
    QWidget::keyPressEvent(e);
}

TForm_ComissaoDetalhada::TForm_ComissaoDetalhada(remote::ConnectionBroker *comercial, QWidget *parent)
    : TForm_ComissaoDetalhada(consultas::TelaComissaoDetalhada, comercial, parent)
{
}

// The name is a parameter so that a derived screen can carry its own. It matters beyond this
// class: the client search finds the commission screen by its object name and reads the lists by
// theirs.
TForm_ComissaoDetalhada::TForm_ComissaoDetalhada(const char *nome, remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDaComissaoDetalhada(nome, comercial, parent)
{
    resize(900, 560);
    // Kept in a member so the way of choosing a client can be replaced. It returns the CNPJ and
    // the legal name, both empty when the window is cancelled.
    selecionaCliente = [](const QString &filial, const QString &vendedor) {
        std::pair<QString, QString> r;
        TForm_ConsultaClienteVendedor::SelecionaCliente(filial, vendedor, r.first, r.second);
        return r;
    };
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(dt("PageControl"));
    // The base constructor created this layout as a QVBoxLayout, and the unchecked cast depends on
    // it staying one.
    static_cast<QVBoxLayout *>(layout())->addWidget(PageControl, 1);
    auto *pagina = new QWidget;
    auto *f = new QFormLayout(pagina);
    // Adding the base class's controls to the form moves them under this page, so they are shown
    // with its tab.
    f->addRow(dt("Filial"), ComboBox_Filial);
    ComboBox_VendedorDe = new QComboBox(pagina);
    ComboBox_VendedorDe->setObjectName(dt("ComboBox_VendedorDe"));
    ComboBox_VendedorAte = new QComboBox(pagina);
    ComboBox_VendedorAte->setObjectName(dt("ComboBox_VendedorAte"));
    auto *vend = new QHBoxLayout;
    vend->addWidget(ComboBox_VendedorDe, 1);
    vend->addWidget(new QLabel(dt("até"), pagina));
    vend->addWidget(ComboBox_VendedorAte, 1);
    f->addRow(dt("Vendedor de"), vend);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit_Inicial);
    periodo->addWidget(new QLabel(dt("a"), pagina));
    periodo->addWidget(DateEdit_Final);
    periodo->addStretch();
    f->addRow(dt("Período"), periodo);
    ComboBox_Periodo = listaDoPeriodoDaComissao(pagina);
    f->addRow(dt("  Período por   "), ComboBox_Periodo);
    ComboBox_Faturas = listaDasFaturasDaComissao(pagina);
    f->addRow(dt("  Faturas  "), ComboBox_Faturas);
    ComboBox_Serie = new QComboBox(pagina);
    ComboBox_Serie->setObjectName(dt("ComboBox_Serie"));
    ComboBox_Serie->addItems({dt("TODAS"), dt("Selecionar")});
    CheckListBox_Series = new QListWidget(pagina);
    CheckListBox_Series->setObjectName(dt("CheckListBox_Series"));
    CheckListBox_Series->setMaximumHeight(70);
    carregaSeriesDaComissao(CheckListBox_Series, m_comercial);
    // Matches the first entry, "TODAS"; the handler below enables the list when "Selecionar",
    // index 1, is chosen.
    CheckListBox_Series->setEnabled(false);
    auto *series = new QHBoxLayout;
    series->addWidget(ComboBox_Serie);
    series->addWidget(CheckListBox_Series, 1);
    f->addRow(dt("  Série  "), series);
    Edit_FaturaInicial = new QLineEdit(pagina);
    Edit_FaturaInicial->setObjectName(dt("Edit_FaturaInicial"));
    Edit_FaturaFinal = new QLineEdit(pagina);
    Edit_FaturaFinal->setObjectName(dt("Edit_FaturaFinal"));
    auto *faixa = new QHBoxLayout;
    faixa->addWidget(Edit_FaturaInicial);
    faixa->addWidget(new QLabel(dt("até"), pagina));
    faixa->addWidget(Edit_FaturaFinal);
    f->addRow(dt("Fatura de "), faixa);
    CheckBox_PorCliente = new QCheckBox(dt("Por Cliente"), pagina);
    CheckBox_PorCliente->setObjectName(dt("CheckBox_PorCliente"));
    Edit_Cnpj = new QLineEdit(pagina);
    Edit_Cnpj->setObjectName(dt("Edit_Cnpj"));
    SpeedButton_Cliente = registers::novoBotao(pagina, "SpeedButton_Cliente", dt("..."), dt("Pesquisa de Clientes"));
    Edit_RazaoSocial = new QLineEdit(pagina);
    Edit_RazaoSocial->setObjectName(dt("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(CheckBox_PorCliente);
    cliente->addWidget(Edit_Cnpj);
    cliente->addWidget(SpeedButton_Cliente);
    cliente->addWidget(Edit_RazaoSocial, 1);
    f->addRow(QString(), cliente);
    // Hidden to match the unchecked box, because toggled isn't sent until the box changes for the
    // first time.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, SpeedButton_Cliente, Edit_RazaoSocial})
        w->setVisible(false);
    CheckBox_Sintetico = new QCheckBox(dt("Sintético"), pagina);
    CheckBox_Sintetico->setObjectName(dt("CheckBox_Sintetico"));
    f->addRow(QString(), CheckBox_Sintetico);
    f->addRow(ProgressBar);
    PageControl->addTab(pagina, dt("Opções"));
    ListBox_Erros = new QListWidget;
    ListBox_Erros->setObjectName(dt("ListBox_Erros"));
    PageControl->addTab(ListBox_Erros, dt("Erros Encontrados (% Comissão)"));

    connect(ComboBox_Serie, &QComboBox::currentIndexChanged, this, [this] { CheckListBox_Series->setEnabled(ComboBox_Serie->currentIndex() == 1); });
    connect(CheckBox_PorCliente, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, SpeedButton_Cliente, Edit_RazaoSocial})
            w->setVisible(on);
    });
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, [this] {
        const QString filial = filialEscolhida();
        // The seller's code is the first three characters of the entry: "012 - ANA" gives "012".
        // The search uses the start of the seller range, whatever its end is.
        const QString vendedor = ComboBox_VendedorDe->currentText().left(3).trimmed();
        const auto [cnpj, nome] = selecionaCliente(filial, vendedor);
        // Also runs after a cancelled search, which empties both fields.
        Edit_Cnpj->setText(cnpj);
        Edit_RazaoSocial->setText(nome);
    });
    // Has to come after both seller lists exist, since filialMudou fills them.
    recarregaVendedores();
}

void TForm_ComissaoDetalhada::filialMudou()
{
    // The dataset is walked once for each list, from the first record, and both get the same
    // entries.
    for (QComboBox *c : {ComboBox_VendedorDe, ComboBox_VendedorAte}) {
        c->clear();
        data::ClientDataSet *v = ClientDataSet_Vendedor;
        // If the sellers couldn't be loaded the list stays empty, and Imprimir then stops at its
        // first check.
        if (!v->active())
            continue;
        for (v->first(); !v->eof(); v->next())
            c->addItem(v->fieldByName(dt("Vendedor"))->asString().trimmed() + dt(" - ") + v->fieldByName(dt("Nome"))->asString().trimmed());
    }
    // The first list stays on its first entry and this one goes to its last, so the range starts
    // out covering the whole branch. With no entries the index is -1, which means no selection.
    ComboBox_VendedorAte->setCurrentIndex(ComboBox_VendedorAte->count() - 1);
}

OpcoesDaSelecao TForm_ComissaoDetalhada::opcoes() const
{
    OpcoesDaSelecao o;
    o.periodo = ComboBox_Periodo->currentText();
    seriesDaComissao(o, ComboBox_Serie, CheckListBox_Series);
    o.situacao = ComboBox_Faturas->currentText();
    // A CNPJ left in the hidden field after the box was unchecked doesn't limit the selection.
    if (CheckBox_PorCliente->isChecked())
        o.cnpjDoCliente = Edit_Cnpj->text().trimmed();
    // the branch of the first seller of the list: empty when the branch has none
    o.filialDoVendedor = ComboBox_VendedorDe->count() ? filialEscolhida() : QString();
    o.vendedorInicial = ComboBox_VendedorDe->currentText().left(3).trimmed();
    o.vendedorFinal = ComboBox_VendedorAte->currentText().left(3).trimmed();
    o.faturaInicial = Edit_FaturaInicial->text().trimmed();
    o.faturaFinal = Edit_FaturaFinal->text().trimmed();
    o.dataInicial = DateEdit_Inicial->date();
    o.dataFinal = DateEdit_Final->date();
    return o;
}

void TForm_ComissaoDetalhada::Imprimir()
{
    // A branch without sellers can't have commissions to print, so the user gets the usual message
    // without a call to the server.
    if (ComboBox_VendedorDe->count() == 0) {
        ui::showMessage(QString::fromUtf8(MsgSemMovimento));
        return;
    }
    if (!carrega())
        return;
    // The list is rebuilt for each print. Its first entry is a title, so one entry alone means
    // that no errors were found.
    ListBox_Erros->clear();
    ListBox_Erros->addItem(dt(TituloDosErros));
    QStringList erros;
    {
        shell::ProcessaNoEscopo espera(dt("Aguarde! Procurando Possíveis Erros..."));
        erros = errosDeComissao(m_linhas);
    }
    ListBox_Erros->addItems(erros);
    // The question is asked only when rows without a rate exist. Yes shows the list and prints
    // nothing; No prints anyway, with those rows earning zero.
    if (!erros.isEmpty()
        && ui::askYesNo(dt("O Sistema encontrou erros no cadastro de \rpercentual de comissão de vendedores.\rDeseja ver uma listagem dos erros "
                           "antes de imprimir?"))) {
        PageControl->setCurrentIndex(1);
        return;
    }
    const bool sintetico = CheckBox_Sintetico->isChecked();
    const CabecalhoDaComissao c = cabecalho();
    // The lambda refers to locals of this method, which works because imprime has finished drawing
    // when it returns.
    imprime(configuracaoDetalhada(dt("Comissão Detalhada de Vendedores")), [&](print::TextJob &job, const std::function<void()> &passo) {
        desenhaComissaoDetalhada(job, m_linhas, c, sintetico, passo);
    });
}

TForm_ConhecimentoPorFatura::TForm_ConhecimentoPorFatura(remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDaComissaoDetalhada(consultas::TelaConhecimentoPorFatura, comercial, parent)
{
    resize(560, 200);
    auto *f = new QFormLayout;
    f->addRow(dt("Filial"), ComboBox_Filial);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit_Inicial);
    periodo->addWidget(new QLabel(dt("até"), this));
    periodo->addWidget(DateEdit_Final);
    periodo->addStretch();
    f->addRow(dt("Período de"), periodo);
    f->addRow(ProgressBar);
    static_cast<QVBoxLayout *>(layout())->addLayout(f);
    static_cast<QVBoxLayout *>(layout())->addStretch();
    // This screen has no seller list, but opcoes needs the dataset to tell whether the branch has
    // any seller.
    recarregaVendedores();
}

OpcoesDaSelecao TForm_ConhecimentoPorFatura::opcoes() const
{
    OpcoesDaSelecao o;
    // The period and situation are fixed, as the screen offers just the branch and the dates. The
    // invoice range stays empty, and carrega widens it to all numbers.
    o.periodo = dt(periodo::Emissao);
    o.situacao = dt(faturas::Todas);
    o.todasAsSeries = true;
    // Left empty when the sellers didn't load or the branch has none, which Imprimir takes as
    // nothing to print.
    o.filialDoVendedor = ClientDataSet_Vendedor->active() && !ClientDataSet_Vendedor->isEmpty() ? filialEscolhida() : QString();
    o.vendedorParecido = dt("%%%");   // every seller of the branch
    o.dataInicial = DateEdit_Inicial->date();
    o.dataFinal = DateEdit_Final->date();
    return o;
}

void TForm_ConhecimentoPorFatura::Imprimir()
{
    // Asks for the options once just for this check; carrega builds them again for the request.
    if (opcoes().filialDoVendedor.isEmpty()) {
        ui::showMessage(QString::fromUtf8(MsgSemMovimento));
        return;
    }
    if (!carrega())
        return;
    const CabecalhoDaComissao c = cabecalho();
    // Prints on the same paper settings as the commission report, with another title and drawing.
    imprime(configuracaoDetalhada(dt("Relatório de Conhecimentos por Fatura")),
            [&](print::TextJob &job, const std::function<void()> &passo) { desenhaConhecimentosPorFatura(job, m_linhas, c, passo); });
}

} // namespace cv::sales
