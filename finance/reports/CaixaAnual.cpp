/*
 * Shows a year's cash flow month by month in a grid, and prints it or turns it into a spreadsheet.
 * Both outputs first run the search, which reloads the data set for the year chosen in the combo,
 * and stop when it finds no rows. The report then works on the packet taken from that data set,
 * without going back to the server. While it prints, values pass through its member arrays: each
 * line leaves its group's totals there, the group footer files them as income or expense, and the
 * summary subtracts one from the other. That chain depends on the bands running in this order.
 */
#include "finance/reports/CaixaAnual.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cash/Dinheiro.h"
#include "finance/cash/FolhaDoExtrato.h"
#include "finance/reports/ConsultasDoFluxo.h"
#include "finance/reports/SelecaoDoFluxo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;
using namespace cv::finance::caixa::extrato;
using cv::finance::caixa::deDezMilesimos;
using cv::finance::caixa::emDezMilesimos;
using print::ReportItem;

// These are field names as well as month names: the grid and the report read "Marco" and
// "TotalMarco" through them. They must stay unaccented and in calendar order; the captions with
// accents are kept apart.
const std::array<const char *, 12> MesesDoFluxo{"Janeiro", "Fevereiro", "Marco", "Abril",    "Maio",     "Junho",
                                                 "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// Offers the hundred years from 2011 to 2110 and starts on 2011, whatever the current date. The
// items are plain numbers because the search converts the chosen text to an integer.
QComboBox *anoDoFluxo(QWidget *tela, QHBoxLayout *barra)
{
    barra->addSpacing(20);
    barra->addWidget(new QLabel(QStringLiteral("Ano"), tela));
    auto *ano = new QComboBox(tela);
    ano->setObjectName(QStringLiteral("ComboBox_Ano"));
    for (int a = 2011; a <= 2110; ++a)
        ano->addItem(QString::number(a));
    ano->setCurrentIndex(0);
    barra->addWidget(ano);
    return ano;
}

namespace {

// Widths in millimetres. The months start at 72, where the description's 22 + 50 ends, and twelve
// of 15 reach 252; the year's total takes the 25 left up to 277. A wider month narrows the total.
constexpr double LarguraPaisagem = 277;
constexpr double ColunaDoMes = 72, LarguraDoMes = 15;

const char *const CabecalhosDosMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                          "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEBRO", "DEZEMBRO"};

// A band may be evaluated with no current row, and then gives an empty text.
QString textoDoAnual(const print::RowSource *r, const char *campo) { return r ? r->value(QLatin1String(campo)).toString().trimmed() : QString(); }

// The twelve months then the year, as the line, the footer and the summary place them.
double colunaDoValor(int i) { return ColunaDoMes + i * LarguraDoMes; }

// The table serves twice: it lays out the spreadsheet, and Pesquisa takes from it the display
// formats of the data set's fields. The two text columns carry no format, so their fields are left
// alone.
constexpr shell::ColunaDaPlanilha ColunasDoAnual[] = {
    {"Conta Contabil", "ContaContabil", 16}, {"Descrição", "Descricao", 40}, {"Janeiro", "Janeiro", 14, "0.00"},
    {"Fevereiro", "Fevereiro", 14, "0.00"},  {"Março", "Marco", 14, "0.00"},   {"Abril", "Abril", 14, "0.00"},
    {"Maio", "Maio", 14, "0.00"},            {"Junho", "Junho", 14, "0.00"},   {"Julho", "Julho", 14, "0.00"},
    {"Agosto", "Agosto", 14, "0.00"},        {"Setembro", "Setembro", 14, "0.00"}, {"Outubro", "Outubro", 14, "0.00"},
    {"Novembro", "Novembro", 14, "0.00"},    {"Dezembro", "Dezembro", 14, "0.00"}, {"Total", "TotalGeral", 16, "0.00"}};

} // namespace

// The source is built from m_linhas, so that member must be initialised first, which follows the
// order of declaration in the class. The bands' functions keep this object's address, so it must
// neither move nor be destroyed while the report is in use.
TForm_RelatorioFluxoAnual::TForm_RelatorioFluxoAnual(data::DataPacket linhas, const shell::TConfig &c, const QString &ano, const QDateTime &agora)
    : m_linhas(std::move(linhas)), m_fonte(m_linhas)
{
    m_rep.setup = print::PageSetup::a4(true);
    m_rep.setup.title = QString::fromUtf8("Relatório de Fluxo de Caixa");
    m_rep.setData(&m_fonte);
    m_rep.setClock(agora);
    // Clears what an earlier printing left. It also makes a missing side count as zero: with no
    // SAIDAS group, the result is the income itself.
    m_rep.beforePrint = [this] {
        m_entradas.fill(0);
        m_saidas.fill(0);
        m_ultima.fill(0);
        m_tipoDaUltima.clear();
    };
    const double W = LarguraPaisagem;
    auto &h = m_rep.pageHeader.items;
    h << rotulo(c.RazaoSocial.trimmed(), 0, 0, 160, 9, true)
      << rotulo(QStringLiteral("Impresso em ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), W - 70, 0, 70, 7, false, Qt::AlignRight)
      << rotulo(QStringList{c.TipoDeEndereco.trimmed(), c.Endereco.trimmed(), c.Numero.trimmed()}.join(QLatin1Char(' ')), 0, 5, 160)
      << ReportItem::systemData({}, QRectF(W - 40, 5, 40, 4), print::SystemData::PageNumber, QString::fromUtf8("Página"));
    // Acts on the item appended just before, the page number; another item added between the two
    // would take the alignment instead.
    h.last().align = Qt::AlignRight | Qt::AlignTop;
    h << rotulo(c.Cidade.trimmed() + QLatin1Char(' ') + c.Uf.trimmed(), 0, 9, 160)
      << rotulo(QStringLiteral("FLUXO DE CAIXA ANUAL"), 0, 13, W, 11, true, Qt::AlignHCenter)
      << rotulo(QStringLiteral("ANO ") + ano.left(4), 0, 19, W, 9, true, Qt::AlignHCenter) << ReportItem::line(QRectF(0, 24.5, W, 0))
      << rotulo(QStringLiteral("CONTA"), 0, 25.5, 22, 6, true) << rotulo(QString::fromUtf8("DESCRIÇÃO"), 22, 25.5, 50, 6, true);
    for (int i = 0; i < 12; ++i)
        h << rotulo(QString::fromUtf8(CabecalhosDosMeses[i]), colunaDoValor(i), 25.5, LarguraDoMes, 6, true, Qt::AlignRight);
    h << rotulo(QStringLiteral("TOT GERAL"), colunaDoValor(12), 25.5, W - colunaDoValor(12), 6, true, Qt::AlignRight)
      << ReportItem::line(QRectF(0, 29.5, W, 0));
    m_rep.pageHeader.heightMm = 31;
    m_rep.pageHeader.enabled = true;

    // A change in Quebra closes one group and opens the next.
    print::Group grupo;
    grupo.field = QStringLiteral("Quebra");
    grupo.header.heightMm = 4.5;
    grupo.header.items << expressao(0, 0.5, 22, [](const print::RowSource *r) { return textoDoAnual(r, "Quebra"); }, Qt::AlignLeft, true)
                       << expressao(22, 0.5, 120, [](const print::RowSource *r) { return textoDoAnual(r, "DescricaoQuebra"); }, Qt::AlignLeft, true);
    // the footer comes when the next group's first row is current: it prints the totals the
    // group's last line kept
    grupo.footer.heightMm = 5;
    grupo.footer.items << rotulo(QStringLiteral("SUB-TOTAL"), 22, 0.5, 50, 6, true);
    // Index 12 is the year's total, in the wider last column. Each cell files its own column
    // before printing it, so the summary relies on these cells having been evaluated. The value is
    // assigned, not added, so evaluating a footer again does no harm.
    for (int i = 0; i <= 12; ++i)
        grupo.footer.items << expressao(colunaDoValor(i), 0.5, i < 12 ? LarguraDoMes : W - colunaDoValor(12),
                                        [this, i](const print::RowSource *) {
                                            if (m_tipoDaUltima == QLatin1String("ENTRADAS"))
                                                m_entradas[i] = m_ultima[i];
                                            else if (m_tipoDaUltima == QLatin1String("SAIDAS"))
                                                m_saidas[i] = m_ultima[i];
                                            return valorDaFolha(deDezMilesimos(m_ultima[i]));
                                        },
                                        Qt::AlignRight, true);
    grupo.footer.items << ReportItem::line(QRectF(0, 4.5, W, 0));
    m_rep.groups << grupo;

    m_rep.detail.heightMm = 4;
    // The account's cell has a second duty: it records the line's type and group totals for the
    // footer. Removing it, or giving it a function that only returns text, would leave the
    // subtotals and the result at zero.
    m_rep.detail.items << expressao(0, 0, 22, [this](const print::RowSource *r) {
        // the line's row is the group's last one when the footer comes
        m_tipoDaUltima = textoDoAnual(r, "Tipo");
        // These are the group's totals that come with each row, "TotalJaneiro" and so on, and not
        // the line's own amounts, which the cells below read from "Janeiro". They are kept in
        // ten-thousandths so that the subtraction in the summary does not gather binary fractions.
        for (int i = 0; i < 12; ++i)
            m_ultima[i] = r ? emDezMilesimos(r->value(QStringLiteral("Total") + QLatin1String(MesesDoFluxo[i])).toDouble()) : 0;
        // The year follows the same pattern: TotalGeralGeral is the group's figure, TotalGeral the
        // line's.
        m_ultima[12] = r ? emDezMilesimos(r->value(QStringLiteral("TotalGeralGeral")).toDouble()) : 0;
        return textoDoAnual(r, "ContaContabil");
    });
    // Cut at 34 characters to stay within the 50 mm before January's column.
    m_rep.detail.items << expressao(22, 0, 50, [](const print::RowSource *r) { return textoDoAnual(r, "Descricao").left(34); });
    for (int i = 0; i <= 12; ++i) {
        // Captured by value in the cell's function, which runs long after this loop has ended.
        const QString campo = i < 12 ? QLatin1String(MesesDoFluxo[i]) : QStringLiteral("TotalGeral");
        m_rep.detail.items << expressao(colunaDoValor(i), 0, i < 12 ? LarguraDoMes : W - colunaDoValor(12),
                                        [campo](const print::RowSource *r) { return r ? valorDaFolha(r->value(campo)) : QString(); },
                                        Qt::AlignRight);
    }

    m_rep.summary.enabled = true;
    m_rep.summary.heightMm = 6;
    m_rep.summary.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotulo(QStringLiteral("RESULTADO"), 22, 1.5, 50, 7, true);
    // Income less expense for each month and for the year: 1000 in and 650 out leave 350. It reads
    // what the footers filed, so it is right only after the last group has closed.
    for (int i = 0; i <= 12; ++i)
        m_rep.summary.items << expressao(colunaDoValor(i), 1.5, i < 12 ? LarguraDoMes : W - colunaDoValor(12),
                                         [this, i](const print::RowSource *) { return valorDaFolha(deDezMilesimos(m_entradas[i] - m_saidas[i])); },
                                         Qt::AlignRight, true);
    m_rep.pageFooter.enabled = true;
    m_rep.pageFooter.heightMm = 5;
    m_rep.pageFooter.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotulo(c.Site.trimmed(), 0, 1, W, 6, false, Qt::AlignHCenter);
}

// The data set is created before the grid that shows it, and the grid's columns pair field and
// caption by the same month index.
TForm_CaixaAnual::TForm_CaixaAnual(remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_CaixaAnual"));
    setWindowTitle(u8("Relatorio de Fluxo de Caixa Anual"));
    // The screen deletes itself when closed, so it has to be created with new, and a pointer to it
    // is no longer valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 560);
    ClientDataSet_Anual = novoConjunto(this, m_financeiro, "ClientDataSet_Anual", "DataSetProvider_Geral", consultas::FluxoDeCaixaAnual);
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    Button_Planilha = botao("ToolButton_Planilha", QStringLiteral("Gerar Planilha Ecxel"));
    Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    ComboBox_Ano = anoDoFluxo(this, barra);
    barra->addStretch(1);
    lay->addLayout(barra);
    QList<contas::ColunaDaGrade> colunas{{"ContaContabil", "Conta Contabil", 90}, {"Descricao", "Descrição", 200}};
    // Captions only, accented for the user; the matching field names come from MesesDoFluxo.
    static const char *const titulos[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro",
                                          "Novembro", "Dezembro"};
    for (int i = 0; i < 12; ++i)
        colunas << contas::ColunaDaGrade{MesesDoFluxo[i], titulos[i], 70};
    colunas << contas::ColunaDaGrade{"TotalGeral", "Total", 80};
    lay->addWidget(contas::gradeDeConsulta(ClientDataSet_Anual, colunas, "DBGrid_Anual", this), 1);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Planilha, &QPushButton::clicked, this, [this] { GerarPlanilha(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Loads the chosen year and tells whether there are rows. Printing and the spreadsheet both depend
// on that answer, and the user has already been told when it is false.
bool TForm_CaixaAnual::Pesquisa()
{
    data::ClientDataSet *ds = ClientDataSet_Anual;
    {
        // The inner block ends the waiting notice before the message about an empty year can
        // appear.
        const shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Movimento."));
        ds->close();
        // the group heading follows the chart's mask, read once the screen is in use
        if (!m_mascaraLida) {
            // Done once per screen, with the data set closed, since the command cannot change
            // under an open one. The flag is set last: if reading the mask throws, the next search
            // tries again.
            ds->setCommandText(comOGrupo(QLatin1String(consultas::FluxoDeCaixaAnual), mascaraDoPlano(m_financeiro)));
            m_mascaraLida = true;
        }
        ds->setParam(QStringLiteral("Ano"), ComboBox_Ano->currentText().trimmed().toInt());
        ds->open();
    }
    // Runs after the opening, when the fields exist, and skips a column whose field the result
    // does not have.
    for (const shell::ColunaDaPlanilha &k : ColunasDoAnual)
        if (*k.formato)
            if (data::Field *f = ds->findField(QLatin1String(k.campo)))
                f->setDisplayFormat(QLatin1String(k.formato));
    if (ds->isEmpty()) {
        ui::showMessage(u8("Sem Movimento para Ano Informado!"));
        return false;
    }
    return true;
}

// Uses the rows as they are now, so a search must have succeeded first. The time is taken once,
// and the whole report carries the same one.
std::unique_ptr<TForm_RelatorioFluxoAnual> TForm_CaixaAnual::Relatorio()
{
    return std::make_unique<TForm_RelatorioFluxoAnual>(ClientDataSet_Anual->data(), shell::Config(), ComboBox_Ano->currentText(),
                                                       QDateTime::currentDateTime());
}

void TForm_CaixaAnual::Imprimir()
{
    protegido([this] {
        // The temporary report lives until the end of this statement, so it exists for the whole
        // of Mostra and is destroyed straight after.
        if (Pesquisa())
            Relatorio()->Mostra();
    });
}

// Returns the name of the file made, such as one built on FluxoDeCaixa_2026, or an empty text when
// the year has no rows.
QString TForm_CaixaAnual::GerarPlanilha()
{
    QString arquivo;
    // The function writes to the local variable by reference, so it has to finish before protegido
    // returns.
    protegido([&] {
        if (Pesquisa())
            arquivo = geraPlanilhaDoExtrato(QStringLiteral("FluxoDeCaixa"), QStringLiteral("FluxoDeCaixa_") + ComboBox_Ano->currentText().trimmed(),
                                            ClientDataSet_Anual->data(), ColunasDoAnual);
    });
    return arquivo;
}

void TForm_CaixaAnual::keyPressEvent(QKeyEvent *e)
{
    // Keys the screen does not use go on to the base class, which lets them reach the parent
    // widget.
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::relatorios
