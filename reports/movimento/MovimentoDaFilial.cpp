/*
 * Builds the dispatch report per client, from the screen's choices to the printed pages. Imprimir
 * reads the client rows through m_fonte and, under the same options, the branch totals, the
 * invoice count and, for all branches, the grand totals. linhasDaFilial turns rows and totals into
 * shares and sorts them, and imprimeMovimentoDaFilial lays them out. Subtotals come from the
 * totals map and are not added up from the lines, so rows and totals must belong to the same
 * choices; m_preparacoesDosTotais ties them together. The layout finds a new branch by comparing
 * neighbouring lines, so it needs the sorted list.
 */
#include "reports/movimento/MovimentoDaFilial.h"

#include "reports/movimento/CamposDoMovimento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Pagina.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>

namespace cv::reports {

namespace {

constexpr int LarguraDaFilial = 240;
constexpr int UltimaLinhaDaFilial = 55;
const QString TodasAsFiliais = QStringLiteral("TODAS FILIAIS");

// The totals name their sums with a Total prefix and the client rows do not, so comTotal picks the
// set of names. The cubic metres are called MetragemCubica in both, which is why that field
// ignores the flag.
SomasDaFilial somasDaLinha(const data::DataPacket &p, const data::Row &r, bool comTotal)
{
    const auto n = [&](const char *nome) { return valorDaLinha(p, r, nome); };
    SomasDaFilial s;
    s.despacho = n(comTotal ? "TotalDespacho" : "Despacho");
    s.volumes = n(comTotal ? "TotalVolumes" : "Volumes");
    s.peso = n(comTotal ? "TotalPeso" : "Peso");
    s.valor = n(comTotal ? "TotalValorDaNota" : "ValorDaNota");
    s.frete = n(comTotal ? "TotalFreteTotal" : "FreteTotal");
    s.metragem = n("MetragemCubica");
    return s;
}

} // namespace

// The key is the trimmed branch code, because the shares and the subtotals look a branch up by its
// trimmed code and padding would make them miss. If two rows carry the same branch, the later
// replaces the earlier; nothing is added up.
QMap<QString, SomasDaFilial> totaisDaFilial(const data::DataPacket &totais)
{
    QMap<QString, SomasDaFilial> r;
    for (const data::Row &row : totais.rows)
        r.insert(textoDaLinha(totais, row, "FilialOrigem").trimmed(), somasDaLinha(totais, row, true));
    return r;
}

QList<LinhaDaFilial> linhasDaFilial(const data::DataPacket &linhas, const QMap<QString, SomasDaFilial> &totais, const QString &ordem)
{
    QList<LinhaDaFilial> r;
    for (const data::Row &row : linhas.rows) {
        LinhaDaFilial l;
        l.filial = textoDaLinha(linhas, row, "FilialOrigem").trimmed();
        l.cnpj = textoDaLinha(linhas, row, "Cnpj");
        l.cidade = textoDaLinha(linhas, row, "Cidade");
        l.uf = textoDaLinha(linhas, row, "Uf");
        l.razaoSocial = textoDaLinha(linhas, row, "RazaoSocial");
        l.somas = somasDaLinha(linhas, row, false);
        // A branch absent from totais yields all-zero sums here, so its clients stay in the list
        // and their shares follow the rule for a failed division.
        const SomasDaFilial t = totais.value(l.filial);
        // Each share is measured against the client's own branch, not the whole report: 30
        // dispatches out of the branch's 120 are 25 percent. The cubic metres get no share.
        l.pDespacho = participacao(l.somas.despacho, t.despacho);
        l.pVolumes = participacao(l.somas.volumes, t.volumes);
        l.pPeso = participacao(l.somas.peso, t.peso);
        l.pValor = participacao(l.somas.valor, t.valor);
        l.pFrete = participacao(l.somas.frete, t.frete);
        r << l;
    }
    // The numeric sort key. A text that is none of the three tested here sorts by invoice value;
    // CLIENTE is dealt with by the comparison below before the key is asked for.
    const auto chave = [&ordem](const LinhaDaFilial &l) -> double {
        if (ordem == QLatin1String("FRETE"))
            return l.somas.frete;
        if (ordem == QLatin1String("VOLUMES"))
            return l.somas.volumes;
        if (ordem == QLatin1String("PESO"))
            return l.somas.peso;
        return l.somas.valor;
    };
    // The branch is compared first so that its rows stand together, which the page layout relies
    // on. The order is ascending, so the largest freight ends its branch, and the stable sort
    // leaves equal rows in the order of the packet.
    std::stable_sort(r.begin(), r.end(), [&](const LinhaDaFilial &a, const LinhaDaFilial &b) {
        if (a.filial != b.filial)
            return a.filial < b.filial;
        if (ordem == QLatin1String("CLIENTE"))
            return a.razaoSocial < b.razaoSocial;
        return chave(a) < chave(b);
    });
    return r;
}

// The width given here is the one the rules, the page number and the fixed columns of
// imprimeMovimentoDaFilial are laid to; they have to change together.
print::TextSettings folhaDoMovimentoDaFilial()
{
    return folhaGerencial(print::Pitch::S17cpp, LarguraDaFilial, QString::fromUtf8("Relatório de Movimento da Filial"),
                          print::PrinterModel::Grafico);
}

// Walks the sorted lines once. The lambdas share pagina and linha, where linha is the next line to
// write. nfs is one count for the whole period, so the same number stands in each branch's
// subtotal and in the grand total.
void imprimeMovimentoDaFilial(print::TextJob &job, const QList<LinhaDaFilial> &linhas, const QMap<QString, SomasDaFilial> &totais,
                              double nfs, const std::optional<SomasDaFilial> &gerais, const CabecalhoDaFilialMovimento &cab,
                              const std::function<void()> &passo)
{
    const QString regua(LarguraDaFilial, u'-');
    int pagina = 0, linha = 0;
    const auto cabecalho = [&] {
        // The first header goes onto the page the job opens with; a page break is needed only from
        // the second one on.
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, cab.dataHora);
        centraNaColuna(job, 1, 130, QStringLiteral("RELATORIO DE MOVIMENTO EXPEDIDO PELA FILIAL: ") + cab.filial);
        job.printRight(1, LarguraDaFilial, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(2, 1, cab.razaoSocial);
        centraNaColuna(job, 2, 130, QStringLiteral("PERIODO: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        job.print(3, 1, cab.agrupamento);
        job.print(4, 1, regua);
        job.print(5, 1, QStringLiteral("CNPJ                    CLIENTE                                          CIDADE                                      "
                                       "UF            DESPACHOS       %  VOLUMES       %        M3       PESO      %      VALOR NOTA       %   "
                                       "      FRETE        %"));
        job.print(6, 1, regua);
        linha = 7;
    };
    // a line past the limit ends the page; the next line begins another
    const auto cabe = [&] {
        if (linha > UltimaLinhaDaFilial)
            cabecalho();
    };
    const auto subtotal = [&](const QString &filial) {
        const SomasDaFilial t = totais.value(filial);
        cabe();
        job.print(linha, 1, regua);
        ++linha;
        cabe();
        // the count's field starts inside "NFS:": laid first, its blanks do not wipe the label
        job.printNumber(linha, 20, QStringLiteral("#######"), nfs, print::Bold);
        job.print(linha, 1, QStringLiteral("TOTAL FILIAL ") + filial, print::Bold);
        job.print(linha, 18, QStringLiteral("NFS:"), print::Bold);
        job.printNumber(linha, 134, QStringLiteral("#######"), t.despacho, print::Bold);
        job.printNumber(linha, 151, QStringLiteral("#######"), t.volumes, print::Bold);
        job.printNumber(linha, 169, QStringLiteral("##0.000"), t.metragem, print::Bold);
        job.printNumber(linha, 176, QStringLiteral("#######0.00"), t.peso, print::Bold);
        job.printNumber(linha, 197, QStringLiteral("##,###,##0.00"), t.valor, print::Bold);
        job.printNumber(linha, 220, QStringLiteral("#####,##0.00"), t.frete, print::Bold);
        ++linha;
    };
    cabecalho();
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        const LinhaDaFilial &l = linhas[k];
        // every origin branch opens a page of its own under its name
        if (k == 0 || l.filial != linhas[k - 1].filial) {
            // linha is 7 only just after a header. The first branch therefore uses the page opened
            // above, while a later one, which follows a subtotal, breaks to a new page.
            if (linha > 7)
                cabecalho();
            job.print(linha++, 1, QStringLiteral("Filial: ") + l.filial, print::Bold);
        }
        cabe();
        // The texts are cut so that they cannot reach the next column: the name fills columns 25
        // to 64 at most, before the city at 74, and the city ends at 113, before the state at 118.
        job.print(linha, 1, l.cnpj.left(20));
        job.print(linha, 25, l.razaoSocial.left(40));
        job.print(linha, 74, l.cidade.left(40));
        job.print(linha, 118, l.uf);
        job.printNumber(linha, 134, QStringLiteral("#######"), l.somas.despacho);
        job.printNumber(linha, 142, QStringLiteral("##0.000"), l.pDespacho);
        job.printNumber(linha, 151, QStringLiteral("#######"), l.somas.volumes);
        job.printNumber(linha, 159, QStringLiteral("##0.000"), l.pVolumes);
        job.printNumber(linha, 169, QStringLiteral("##0.000"), l.somas.metragem);
        job.printNumber(linha, 176, QStringLiteral("#######0.00"), l.somas.peso);
        job.printNumber(linha, 188, QStringLiteral("##0.00"), l.pPeso);
        job.printNumber(linha, 197, QStringLiteral("##,###,##0.00"), l.somas.valor);
        job.printNumber(linha, 211, QStringLiteral("##0.000"), l.pValor);
        job.printNumber(linha, 220, QStringLiteral("#####,##0.00"), l.somas.frete);
        job.printNumber(linha, 234, QStringLiteral("##0.000"), l.pFrete);
        ++linha;
        // The callback is optional, and calling an empty std::function would throw.
        if (passo)
            passo();
        // The size is tested first so that the last row does not read a neighbour past the end of
        // the list.
        if (k + 1 == linhas.size() || linhas[k + 1].filial != l.filial)
            subtotal(l.filial);
    }
    if (!gerais)
        return;
    // Imprimir leaves the dispatches of the grand totals at 0, so their number is added up here
    // from the branch totals.
    double despachos = 0;
    for (const SomasDaFilial &t : totais)
        despachos += t.despacho;
    // linha is captured by reference, so each call writes on the current line. The text ends at
    // the given column and grows to the left.
    const auto ateColuna = [&](int coluna, const QString &texto) { job.printRight(linha, coluna, texto, print::RightEdge::EndsAt, print::Bold); };
    cabe();
    job.print(linha++, 1, regua);
    cabe();
    job.print(linha, 1, QStringLiteral("TOTAL GERAL "), print::Bold);
    ateColuna(21, QStringLiteral("Nfs: ") + text::formatFloat(u"#######", nfs));
    ateColuna(133, text::formatFloat(u"#######", despachos));
    ateColuna(150, text::formatFloat(u"#######", gerais->volumes));
    ateColuna(168, text::formatFloat(u"##0.00", gerais->metragem));
    // The weight is divided by 1000 and marked with a T: 12500 prints as 12.5 with two decimals
    // and the letter.
    ateColuna(175, text::formatFloat(u"######0.00", gerais->peso > 0 ? gerais->peso / 1000 : gerais->peso) + u'T');
    ateColuna(196, text::formatFloat(u"#####,##0.00", gerais->valor));
    ateColuna(219, text::formatFloat(u"#####,##0.00", gerais->frete));
    ++linha;
    cabe();
    job.print(linha, 1, regua);
}

// --- the screen -----------------------------------------------------------------------------------

TForm_RelatorioMovimentoDeClientes::TForm_RelatorioMovimentoDeClientes(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QLatin1String(server::TelaMovimentoDaFilial), QString::fromUtf8("Relatório de Movimento da Filial"), parent,
                             {QStringLiteral("Ajuda")}),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Rel"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    // This call also has to set the two radio button pointers: nothing else in the constructor
    // assigns them, and Imprimir reads RadioButton_Cadastro.
    QWidget *datas = periodoComReferencia(this, DateEdit_Inicial, DateEdit_Final, RadioButton_Emissao, RadioButton_Cadastro);
    CheckListBox_Serie = listaDeSeries(this);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The item texts are more than labels: Imprimir hands the chosen one to linhasDaFilial, which
    // compares it with literals such as FRETE.
    for (const char *o : server::OrdensDaFilial)
        ComboBox_Ordem->addItem(QString::fromUtf8(o));
    ComboBox_Agrupar = new QComboBox(this);
    ComboBox_Agrupar->setObjectName(QStringLiteral("ComboBox_Agrupar"));
    for (const char *a : server::AgrupamentosDaFilial)
        ComboBox_Agrupar->addItem(QString::fromUtf8(a));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    criterios()->addRow(QStringLiteral("Expedido na Filial"), ComboBox_Filial);
    criterios()->addRow(QString::fromUtf8("Período"), datas);
    criterios()->addRow(QString::fromUtf8("Série(s)"), CheckListBox_Serie);
    criterios()->addRow(QStringLiteral("Ordenar por"), ComboBox_Ordem);
    criterios()->addRow(QStringLiteral("Agrupar por"), ComboBox_Agrupar);
    raiz()->addWidget(ProgressBar);
    const shell::TConfig &c = shell::Config();
    // a level "3" or above (compared as text) chooses among every branch; the server serves the
    // others their own, whatever the list says
    const bool todas = c.Nivel.trimmed() >= QLatin1String("3");
    // A remote error here is shown and the screen still opens, with the entries added before it.
    try {
        // Added first, so it stays selected unless the user's own branch is found in the loop.
        if (todas)
            ComboBox_Filial->addItem(TodasAsFiliais);
        const data::DataPacket filiais = leRelatorioAuxiliar(m_broker, QStringLiteral("Filiais"));
        for (const data::Row &r : filiais.rows) {
            const QString filial = textoDaLinha(filiais, r, "Filial").trimmed();
            if (!todas && filial != c.Filial.trimmed())
                continue;
            // The code has to lead the text, because Imprimir takes the first two characters as
            // the branch: "01 SPO" gives "01".
            ComboBox_Filial->addItem(filial + u' ' + textoDaLinha(filiais, r, "Sigla").trimmed());
            if (filial == c.Filial.trimmed())
                ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() - 1);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    preencheSeries(CheckListBox_Serie, m_broker);
}

TForm_RelatorioMovimentoDeClientes::~TForm_RelatorioMovimentoDeClientes() = default;

void TForm_RelatorioMovimentoDeClientes::Imprimir()
{
    const QStringList series = seriesMarcadas(CheckListBox_Serie);
    if (series.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma serie"));
        return;
    }
    const bool todas = ComboBox_Filial->currentText() == TodasAsFiliais;
    // the checked series and the grouping are part of the choices the rows are kept for: a change
    // of either alone reads them again
    QVariantMap opcoes{{QStringLiteral("Inicio"), DateEdit_Inicial->date()},
                       {QStringLiteral("Fim"), DateEdit_Final->date()},
                       {QStringLiteral("Referencia"), RadioButton_Cadastro->isChecked() ? QStringLiteral("Cadastro") : QString::fromUtf8("Emissão")},
                       {QStringLiteral("Series"), series},
                       {QStringLiteral("Agrupar"), ComboBox_Agrupar->currentText()}};
    // Origem is sent only for a single branch; leaving it out stands for all of them.
    if (!todas)
        opcoes.insert(QStringLiteral("Origem"), ComboBox_Filial->currentText().left(2));
    try {
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("MovimentoDaFilial"), opcoes, QStringLiteral("Aguarde! Pesquisando Conhecimento")).data();
        if (linhas.rows.isEmpty()) {
            semResultado(QStringLiteral("Não há movimento"));
            return;
        }
        // The totals are read again only when the source's preparation count differs from the one
        // they were read under. The initial -1 makes the first print read them.
        if (m_preparacoesDosTotais != m_fonte->preparacoes()) {
            m_totais = totaisDaFilial(leRelatorioAuxiliar(m_broker, QStringLiteral("TotaisDaFilial"), opcoes));
            const data::DataPacket notas = leRelatorioAuxiliar(m_broker, QStringLiteral("NotasDaFilial"), opcoes);
            m_nfs = notas.rows.isEmpty() ? 0 : valorDaLinha(notas, notas.rows.first(), "Nfs");
            // Cleared first, so that printing one branch after all branches does not show the
            // earlier grand total; an unset value makes the layout leave it out.
            m_gerais.reset();
            if (todas) {
                const data::DataPacket g = leRelatorioAuxiliar(m_broker, QStringLiteral("TotaisGeraisDaFilial"), opcoes);
                if (!g.rows.isEmpty()) {
                    const data::Row &r = g.rows.first();
                    // Filled by position, in the order of the fields of SomasDaFilial: dispatches,
                    // volumes, weight, value, freight, cubic metres.
                    m_gerais = SomasDaFilial{0, valorDaLinha(g, r, "TotalVolumes"), valorDaLinha(g, r, "TotalPeso"),
                                             valorDaLinha(g, r, "TotalValorDaNota"), valorDaLinha(g, r, "TotalFreteTotal"),
                                             valorDaLinha(g, r, "MetragemCubica")};
                }
            }
            // Recorded last: if one of the reads above throws, the old count stays and the next
            // print reads the totals again.
            m_preparacoesDosTotais = m_fonte->preparacoes();
        }
        // The sort order is not among opcoes; it is applied to the rows here on each print.
        const QList<LinhaDaFilial> clientes = linhasDaFilial(linhas, m_totais, ComboBox_Ordem->currentText());
        print::TextJob job(folhaDoMovimentoDaFilial());
        job.open();
        // When the set-up returns false the print ends before any line is laid, and the opened job
        // is dropped.
        if (!job.setup()) {
            job.abandon();
            return;
        }
        CabecalhoDaFilialMovimento cab;
        cab.filial = ComboBox_Filial->currentText();
        cab.razaoSocial = shell::Config().RazaoSocial;
        cab.agrupamento = ComboBox_Agrupar->currentText();
        cab.inicio = DateEdit_Inicial->date();
        cab.fim = DateEdit_Final->date();
        // Asked once, so that all pages carry the same time.
        cab.dataHora = text::dateTimeToStr(dataHoraDoServidor(m_broker)).left(20);
        const auto passo = shell::passosDoProgresso(ProgressBar, int(clientes.size()));
        imprimeMovimentoDaFilial(job, clientes, m_totais, m_nfs, m_gerais, cab, passo);
        job.close();
        ProgressBar->setValue(0);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports
