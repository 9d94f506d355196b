/*
 * Prints or previews a report of closed loads for a branch and a period, with sector rows,
 * subtotals and totals (analytic) or one line per row (synthetic). The form reads its criteria in
 * paginas(), runs the query when they differ from those last read, and turns the data set's packet
 * into plain row structs. relacaoDeCargasFechadas() then draws those rows on a canvas through the
 * page class, which keeps the current line, the page number and the running sums. Imprimir and
 * Preview share that path and differ in where the finished document goes. The drawing detects
 * breaks by comparing neighbouring rows, so the rows must arrive with loads together and, within a
 * load, groups together.
 */
#include "loads/assembly/CargasFechadas.h"

#include "loads/assembly/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace cv::loads {

namespace {

// For literals with accents: QLatin1String would turn each byte of a UTF-8 sequence into a
// character of its own. The parentheses matter, since u8 directly before a quote is the language's
// literal prefix.
QString u8(const char *t) { return QString::fromUtf8(t); }

constexpr auto MascaraDasEntregas = "#,##0";
constexpr auto MascaraDosValores = "#,###,##0.00";

// Running sums for one level of the report; a level is restarted by assigning a fresh Somas().
struct Somas {
    int entregas = 0;
    double peso = 0, valor = 0;
    void soma(const LinhaDeCargaFechada &l)
    {
        entregas += l.entregas;
        peso += l.peso;
        valor += l.valor;
    }
};

// Draws one report on one canvas, on a grid of columns and lines rather than millimetres. It holds
// the canvas by reference, so it must not outlive the drawing callback that receives it.
class PaginasDasCargas {
public:
    PaginasDasCargas(print::Canvas &canvas, bool analitico, const QDate &inicio, const QDate &fim, const QString &dataHora)
        : m_canvas(canvas), m_analitico(analitico),
          m_periodo(QStringLiteral("PERIODO: ") + text::dateToStr(inicio) + QStringLiteral(" A ") + text::dateToStr(fim)),
          m_dataHora(dataHora.left(20))
    {
        // The grid is measured from a "W" at 9 points for the analytic layout and 14 for the
        // synthetic, and the font then goes back to 9 for the text. That is why the first layout
        // runs to column 105 and the second to 68: 105 x 9 = 945 and 68 x 14 = 952, nearly the
        // same width. Column numbers of one layout therefore don't fit the other.
        m_imp.DefineSistema(&canvas);
        m_imp.DefineTamanhoDaFonte(analitico ? 9 : 14);
        canvas.setFont(m_imp.fonte());
        const double w = canvas.textWidthMm(QStringLiteral("W"));
        m_imp.DefineLarguraDaColuna(w);
        m_imp.DefineAlturaDaLinha(analitico ? 2.5 * w : w);
        m_imp.DefineTamanhoDaFonte(9);
    }

    void analitico(const QList<LinhaDeCargaFechada> &linhas, const std::function<void()> &passo)
    {
        Somas grupo, carga, geral;
        int setoresDoGrupo = 0, gruposDaCarga = 0;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const LinhaDeCargaFechada &l = linhas[i];
            if (m_pagina == 0 || m_cheia)
                cabecalhoAnalitico();
            const LinhaDeCargaFechada *anterior = i > 0 ? &linhas[i - 1] : nullptr;
            // The first row counts as another load, which also keeps the test below from
            // dereferencing a null anterior.
            const bool outraCarga = !anterior || anterior->numeroDaCarga != l.numeroDaCarga;
            if (outraCarga || anterior->nomeDoGrupo != l.nomeDoGrupo) {
                // Room is checked before each block, because a subtotal moves m_linha on by one
                // and a load's rule does so again.
                if (m_linha + 1 > LinhasDoAnalitico)
                    cabecalhoAnalitico();
                // With a single sector the subtotal would repeat the row just printed, so it is
                // left out; the load's total follows the same rule for a single group.
                if (anterior && setoresDoGrupo > 1)
                    subtotal(grupo, QString(), 2);
                if (outraCarga) {
                    if (anterior && gruposDaCarga > 1) {
                        if (m_linha + 2 > LinhasDoAnalitico)
                            cabecalhoAnalitico();
                        subtotal(carga, QStringLiteral("TOTAIS DA CARGA ") + anterior->numeroDaCarga, 2);
                    }
                    if (m_linha + 1 > LinhasDoAnalitico)
                        cabecalhoAnalitico();
                    m_imp.LinhaHorizontal(true, m_linha + 0.2, 2, 105);
                    ++m_linha;
                    m_imp.Imprime(l.numeroDaCarga.left(12), m_linha, 2);
                    // Must come after the previous load's total has been printed, as this clears
                    // the sums it is made from. The group's sums and count are cleared below for
                    // the same reason.
                    carga = Somas();
                    gruposDaCarga = 0;
                }
                m_imp.Imprime(l.nomeDoGrupo.left(20), m_linha, 16);
                grupo = Somas();
                setoresDoGrupo = 0;
                ++gruposDaCarga;
            }
            const QString setor = (l.codigoDoSetor.trimmed() + u'-' + l.nomeDoSetor.trimmed()).left(25);
            m_imp.Imprime(setor, m_linha, 36);
            valores(l.entregas, l.peso, l.valor, m_linha);
            grupo.soma(l);
            carga.soma(l);
            geral.soma(l);
            ++setoresDoGrupo;
            // A row may stand on the limit line itself. The new page is left to the next row, so a
            // last row there doesn't open a page, and the totals go beneath it.
            m_cheia = m_linha >= LinhasDoAnalitico;
            ++m_linha;
            if (passo)
                passo();
        }
        if (linhas.isEmpty())
            return;
        // The last group and load have no following row to trigger their totals, so they are
        // closed here by the same more-than-one tests. The grand total is printed even for a
        // single row.
        if (setoresDoGrupo > 1)
            subtotal(grupo, QString(), 16, 0.4);
        if (gruposDaCarga > 1)
            subtotal(carga, QStringLiteral("TOTAIS DA CARGA ") + linhas.last().numeroDaCarga, 2);
        m_imp.Negrito(true);
        subtotal(geral, QStringLiteral("TOTAL GERAL"), 2);
        m_imp.Negrito(false);
    }

    void sintetico(const QList<LinhaDeCargaFechada> &linhas, const std::function<void()> &passo)
    {
        Somas geral;
        for (const LinhaDeCargaFechada &l : linhas) {
            if (m_pagina == 0 || m_cheia)
                cabecalhoSintetico();
            m_imp.Imprime(l.numeroDaCarga.right(8), m_linha, 2);
            m_imp.Imprime(l.doca, m_linha, 8);
            m_imp.Imprime(l.nomeMotorista.left(12), m_linha, 13);
            m_imp.Imprime(l.observacao.trimmed().left(14), m_linha, 22);
            m_imp.Imprime(l.nomeDoGrupo.left(15), m_linha, 33);
            m_imp.ImprimeValor(QLatin1String(MascaraDasEntregas), 5, m_linha, 45, l.entregas);
            m_imp.ImprimeValor(QLatin1String(MascaraDosValores), 12, m_linha, 49, l.peso);
            m_imp.ImprimeValor(QLatin1String(MascaraDosValores), 12, m_linha, 59, l.valor);
            // the rule has a line of its own: on the next row's line it would cross its letters
            ++m_linha;
            m_imp.LinhaHorizontal(true, m_linha, 2, 68);
            // Tested on the rule's line, before moving on, so that a row's text and its rule stay
            // on the same page.
            m_cheia = m_linha >= LinhasDoSintetico;
            ++m_linha;
            geral.soma(l);
            if (passo)
                passo();
        }
        if (linhas.isEmpty())
            return;
        ++m_linha;
        m_imp.Negrito(true);
        m_imp.Imprime(QStringLiteral("TOTAL GERAL"), m_linha, 2);
        m_imp.ImprimeValor(QStringLiteral("#"), 5, m_linha, 45, geral.entregas);
        m_imp.ImprimeValor(QStringLiteral("##0.00"), 12, m_linha, 49, geral.peso);
        m_imp.ImprimeValor(QStringLiteral("##0.00"), 12, m_linha, 59, geral.valor);
        m_imp.Negrito(false);
        m_imp.LinhaHorizontal(true, m_linha + 1, 2, 68);
    }

private:
    // The canvas starts with a page of its own, so newPage() is skipped for the first heading.
    // Clearing m_cheia here also covers breaks forced by a group or a total, which would otherwise
    // be followed by a second break.
    void novaPagina()
    {
        if (m_pagina > 0)
            m_canvas.newPage();
        ++m_pagina;
        m_cheia = false;
    }
    QString pagina() const { return QStringLiteral("Pagina: ") + QString::number(m_pagina).rightJustified(4); }

    void cabecalhoAnalitico()
    {
        novaPagina();
        m_imp.DefineTamanhoDaFonte(10);
        m_imp.Imprime(QStringLiteral("RELACAO DE CARGAS FECHADAS - ANALITICO"), 2, 2);
        m_imp.Imprime(m_periodo, 3, 2);
        // The rows don't set a font size, so the heading must end at 9.
        m_imp.DefineTamanhoDaFonte(9);
        m_imp.Imprime(m_dataHora, 2, 87);
        m_imp.Imprime(pagina(), 3, 94);
        m_imp.LinhaHorizontal(true, 4, 2, 105);
        const std::pair<const char *, int> titulos[] = {{"CARGA", 2}, {"GRUPO", 16}, {"ENT", 76}, {"PESO", 89}, {"VALOR TOTAL", 95}};
        for (const auto &[t, c] : titulos)
            m_imp.Imprime(QLatin1String(t), 5.5, c);
        m_imp.LinhaHorizontal(true, 6, 2, 105);
        // The first line under the heading's rule; both headings hand over at 7.
        m_linha = 7;
    }

    void cabecalhoSintetico()
    {
        novaPagina();
        m_imp.DefineTamanhoDaFonte(10);
        m_imp.Negrito(true);
        m_imp.Imprime(QStringLiteral("RELACAO DE CARGAS FECHADAS - SINTETICO"), 2, 2);
        m_imp.Imprime(m_periodo, 3, 2);
        m_imp.DefineTamanhoDaFonte(9);
        m_imp.Imprime(m_dataHora, 2, 52);
        m_imp.Imprime(pagina(), 3, 60);
        // Bold has to be off before the rows, which print in whatever weight is current.
        m_imp.Negrito(false);
        m_imp.LinhaHorizontal(true, 4, 2, 68);
        const std::pair<const char *, int> titulos[] = {{"CARGA", 2},  {"DOCA", 8},  {"MOTORISTA", 13}, {"OBS", 22},
                                                        {"GRUPO", 33}, {"ENT", 46}, {"PESO", 54},      {"VALOR TOTAL", 60}};
        for (const auto &[t, c] : titulos)
            m_imp.Imprime(QLatin1String(t), 5, c);
        m_imp.LinhaHorizontal(true, 6, 2, 68);
        m_linha = 7;
    }

    // Shared by rows and subtotals, so that the sums stand under the figures they add up. The line
    // is a double because subtotals fall between grid lines.
    void valores(int entregas, double peso, double valor, double linha)
    {
        m_imp.ImprimeValor(QLatin1String(MascaraDasEntregas), 5, linha, 74, entregas);
        m_imp.ImprimeValor(QLatin1String(MascaraDosValores), 12, linha, 81, peso);
        m_imp.ImprimeValor(QLatin1String(MascaraDosValores), 12, linha, 94, valor);
    }

    // A rule `acima` of a line above the current line, then on the next line, 0.8 higher.
    void subtotal(const Somas &s, const QString &titulo, double deColuna, double acima = 0.3)
    {
        // With m_linha at 10 and the default acima, the rule is at 9.7, the figures at 10.2, and
        // m_linha ends at 11. The title stays at column 2 even when the rule starts further right.
        m_imp.LinhaHorizontal(true, m_linha - acima, deColuna, 105);
        ++m_linha;
        if (!titulo.isEmpty())
            m_imp.Imprime(titulo, m_linha - 0.8, 2);
        valores(s.entregas, s.peso, s.valor, m_linha - 0.8);
    }

    print::Canvas &m_canvas;
    shell::TImpressao m_imp;
    bool m_analitico;
    QString m_periodo, m_dataHora;
    int m_pagina = 0;
    // The next line to print on, not the last one printed; fractions are offsets within a line.
    double m_linha = 0;
    // The last row reached the page's limit; acted on when another row comes.
    bool m_cheia = false;
};

QString texto(const data::Row &r, int i) { return r.value(i).toString().trimmed(); }

}  // namespace

// Looks the columns up by name once, ignoring case, so the order of the query's select list is
// free. A name that isn't in the packet gives -1.
QList<LinhaDeCargaFechada> linhasDeCargasFechadas(const data::DataPacket &p)
{
    const auto col = [&](const char *nome) {
        for (qsizetype i = 0; i < p.fields.size(); ++i)
            if (p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    const int carga = col("NumeroDaCarga"), placa = col("PlacaDoVeiculo"), doca = col("Doca"), motorista = col("NomeMotorista"),
              obs = col("Observacao"), codigo = col("CodigoDoSetor"), setor = col("NomeDoSetor"), chave = col("ChaveDoGrupo"),
              grupo = col("NomeDoGrupo"), entregas = col("Entregas"), peso = col("Peso"), valor = col("Valor");
    QList<LinhaDeCargaFechada> linhas;
    // The values are matched to the struct by position. Nine texts come in a row, so swapping two
    // of them, or reordering the struct's fields, would still compile and put data under the wrong
    // heading.
    for (const data::Row &r : p.rows)
        linhas << LinhaDeCargaFechada{texto(r, carga),  texto(r, placa),  texto(r, doca),  texto(r, motorista),
                                      texto(r, obs),    texto(r, codigo), texto(r, setor), texto(r, chave),
                                      texto(r, grupo),  r.value(entregas).toInt(), r.value(peso).toDouble(), r.value(valor).toDouble()};
    return linhas;
}

shell::ConsultaDoRelatorio consultaDeCargasFechadas(const QString &filial, const QDate &inicio, const QDate &fim, bool analitico)
{
    shell::ConsultaDoRelatorio q;
    // A common text followed by the ending for the chosen layout. Nothing is put between them, so
    // the two constants must bring their own separating blank.
    q.sql = QLatin1String(consulta::CargasFechadas)
            + QLatin1String(analitico ? consulta::CargasFechadasAnalitico : consulta::CargasFechadasSintetico);
    q.params = shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("DataIni"), QStringLiteral("DataFim"));
    q.params.prepend(data::Param{QStringLiteral("Filial"), filial.trimmed()});
    return q;
}

// Pure drawing from rows already read, with no form or server involved. An empty list gives no
// heading either, since headings are started by a row; paginas() stops before that case. passo may
// be empty, otherwise it is called after each row.
print::PageDocument relacaoDeCargasFechadas(const QList<LinhaDeCargaFechada> &linhas, bool analitico, const QDate &inicio,
                                            const QDate &fim, const QString &dataHora, const std::function<void()> &passo)
{
    print::PageSetup setup = print::PageSetup::a4(false);
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("Relação de cargas fechadas");
    return print::drawPages(setup, [&](print::Canvas &c) {
        PaginasDasCargas p(c, analitico, inicio, fim, dataHora);
        if (analitico)
            p.analitico(linhas, passo);
        else
            p.sintetico(linhas, passo);
    });
}

TForm_RelacaoDeCargasFechadas::TForm_RelacaoDeCargasFechadas(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                             QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelacaoDeCargasFechadas"), u8("Relação de Cargas Fechadas"), parent,
                      {QStringLiteral("Preview"), QStringLiteral("Configurar"), QStringLiteral("Ajuda")}),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_operacional, QStringLiteral("DataSetProvider_Geral"));
    BitBtn_Imprimir->setToolTip(u8("Imprimir Relatório"));
    // The button is made by the base class from the names passed above and found by its object
    // name; findChild gives null if the name doesn't match.
    BitBtn_Preview = findChild<QPushButton *>(QStringLiteral("BitBtn_Preview"));
    if (BitBtn_Preview) {
        BitBtn_Preview->setEnabled(true);
        BitBtn_Preview->setToolTip(u8("Visualizar Modelo de Relatório"));
        connect(BitBtn_Preview, &QPushButton::clicked, this, [this] { Preview(); });
    }

    shell::DeclaracaoDaPesquisa d;
    d.periodo = "Panel_Periodo";
    d.rotuloDoPeriodo = u8("Período de");
    d.ate = u8("Até");
    d.pesquisar = nullptr;
    m_painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(m_painel->montaLinha(d, {}));

    auto *tipo = new QGroupBox(QStringLiteral(" Tipo "), this);
    tipo->setObjectName(QStringLiteral("RadioGroup_Tipo"));
    auto *h = new QHBoxLayout(tipo);
    RadioButton_Analitico = new QRadioButton(u8("Analítico"), tipo);
    RadioButton_Analitico->setObjectName(QStringLiteral("RadioButton_Analitico"));
    RadioButton_Sintetico = new QRadioButton(u8("Sintético"), tipo);
    RadioButton_Sintetico->setObjectName(QStringLiteral("RadioButton_Sintetico"));
    // Radio buttons with the same parent exclude each other, so paginas() needs to look at this
    // one alone to know the layout.
    RadioButton_Analitico->setChecked(true);
    h->addWidget(RadioButton_Analitico);
    h->addWidget(RadioButton_Sintetico);
    criterios()->addRow(tipo);
    ProgressBar_Progresso = new QProgressBar(this);
    ProgressBar_Progresso->setObjectName(QStringLiteral("ProgressBar_Progresso"));
    ProgressBar_Progresso->setValue(0);
    raiz()->addWidget(ProgressBar_Progresso);
}

// Gives the finished document, or nullopt when the query couldn't be opened or found no rows, so
// callers must test the result before using it.
std::optional<print::PageDocument> TForm_RelacaoDeCargasFechadas::paginas()
{
    QDateEdit *de = m_painel->inicio, *ate = m_painel->fim;
    // A reversed period becomes one day, and the user sees it in the field: from the 10th to the
    // 3rd turns into from the 10th to the 10th.
    if (de->date() > ate->date())
        ate->setDate(de->date());
    const bool analitico = RadioButton_Analitico->isChecked();
    // Printing straight after a preview with the same type and dates reuses the rows already read.
    // The type is part of the test because the two layouts have different queries. An empty result
    // counts as read too, and repeats its message without a new query.
    if (!m_lido || analitico != m_analiticoLido || de->date() != m_inicioLido || ate->date() != m_fimLido) {
        const shell::ConsultaDoRelatorio q = consultaDeCargasFechadas(shell::Config().Filial, de->date(), ate->date(), analitico);
        // Cleared before the attempt, so that a failed opening isn't taken for a valid read next
        // time; the remembered criteria change after success.
        m_lido = false;
        if (!abre(ClientDataSet_Relatorio, q.sql, q.params, QStringLiteral("Procurando cargas. Aguarde...")))
            return std::nullopt;
        m_lido = true;
        m_analiticoLido = analitico;
        m_inicioLido = de->date();
        m_fimLido = ate->date();
    }
    if (ClientDataSet_Relatorio->isEmpty()) {
        semResultado(u8("Não foram encontrados registros com os critérios informados!"));
        return std::nullopt;
    }
    QString dataHora;
    try {
        // Asked for on each call, even when the rows are reused. The server's clock comes first
        // and the local one stands in if the call throws.
        dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &) {
        // the head still says when it was printed
        dataHora = text::dateTimeToStr(QDateTime::currentDateTime());
    }
    const QList<LinhaDeCargaFechada> linhas = linhasDeCargasFechadas(ClientDataSet_Relatorio->data());
    const auto passo = shell::passosDoProgresso(ProgressBar_Progresso, int(linhas.size()));
    // Uses the remembered criteria rather than the fields, so the heading states the period the
    // rows were read for.
    print::PageDocument d = relacaoDeCargasFechadas(linhas, m_analiticoLido, m_inicioLido, m_fimLido, dataHora, passo);
    return d;
}

void TForm_RelacaoDeCargasFechadas::Imprimir()
{
    if (const auto d = paginas())
        print::printPages(*d);
    // Reset after the output, and also when there was nothing to print, so the bar is ready for
    // the next run.
    ProgressBar_Progresso->setValue(0);
}

void TForm_RelacaoDeCargasFechadas::Preview()
{
    if (const auto d = paginas())
        print::previewPages(*d);
    ProgressBar_Progresso->setValue(0);
}

// Has to run before the screen can be opened by this name; the factory makes a new form with the
// default brokers on each call.
void registraTelaDeCargasFechadas()
{
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeCargasFechadas"), [] { return new TForm_RelacaoDeCargasFechadas; });
}

}  // namespace cv::loads
