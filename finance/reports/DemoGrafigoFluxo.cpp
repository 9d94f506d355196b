/*
 * Shows one year's cash flow as a line chart of monthly income, expense and result, and previews
 * it for printing. Choosing a year runs GeraGrafico(), which reads the rows, sorts them into
 * twelve monthly figures, turns those into a chart description and has desenha() build the widget.
 * That description, m_grafico, is the shared state: the 3D box changes only its flag and redraws
 * without a new query, and Imprimir() prints a copy of it, so paper and screen show the same
 * figures.
 */
#include "finance/reports/DemoGrafigoFluxo.h"

#include "finance/accounts/Comum.h"
#include "finance/cash/Dinheiro.h"
#include "finance/reports/CaixaAnual.h"
#include "finance/reports/ConsultasDoFluxo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

// Places each row by its month number, so the rows may come in any order; if a month comes twice,
// the later row replaces the earlier one.
FigurasDoFluxo figurasDoFluxo(const data::DataPacket &meses)
{
    FigurasDoFluxo f;
    const int iMes = meses.indexOf(QStringLiteral("Mes")), iReceita = meses.indexOf(QStringLiteral("Receita")),
              iDespesa = meses.indexOf(QStringLiteral("Despesa"));
    for (const data::Row &r : meses.rows) {
        const int m = r.value(iMes).toInt();
        // The month becomes an index from 0 to 11, so a number outside 1 to 12 would write beyond
        // the arrays.
        if (m < 1 || m > 12)
            continue;
        // in ten-thousandths, so the difference has no float residue
        const qint64 receita = caixa::emDezMilesimos(r.value(iReceita).toDouble()), despesa = caixa::emDezMilesimos(r.value(iDespesa).toDouble());
        f.receita[m - 1] = caixa::deDezMilesimos(receita);
        f.despesa[m - 1] = caixa::deDezMilesimos(despesa);
        // With 0.30 received and 0.10 spent this is 3000 - 1000 = 2000, giving 0.2, where
        // subtracting the doubles gives 0.19999999999999998.
        f.resultado[m - 1] = caixa::deDezMilesimos(receita - despesa);
    }
    return f;
}

// Values pair with categories by position, so MesesDoFluxo has to follow the same
// January-to-December order as the arrays.
office::ChartSpec graficoDoFluxo(const QString &ano, const FigurasDoFluxo &f, bool tresD)
{
    office::ChartSpec s;
    s.title = QString::fromUtf8("Demonstrativo Gráfico de Fluxo de Caixa do Ano de ") + ano.trimmed();
    for (const char *m : MesesDoFluxo)
        s.categories << QLatin1String(m);
    const auto serie = [](const char *nome, const std::array<double, 12> &v, const QColor &cor) {
        office::ChartSeries x;
        x.name = QLatin1String(nome);
        x.kind = office::ChartSeries::Kind::Line;
        x.values = QList<double>(v.begin(), v.end());
        x.showLabels = false;
        x.color = cor;
        return x;
    };
    s.series << serie("Receita", f.receita, Qt::blue) << serie("Despesa", f.despesa, Qt::red) << serie("Resultado", f.resultado, Qt::darkGreen);
    s.threeD = tresD;
    return s;
}

FigurasDoFluxo leFigurasDoFluxo(remote::ConnectionBroker *financeiro, const QString &ano)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(financeiro);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QLatin1String(consultas::GraficoDoFluxoAnual));
    // The year is sent as an integer taken from the first four characters of the text; text that
    // is not a number becomes 0.
    ds.setParam(QStringLiteral("Ano"), ano.trimmed().left(4).toInt());
    ds.open();
    return figurasDoFluxo(ds.data());
}

TForm_DemoGrafigoFluxo::TForm_DemoGrafigoFluxo(remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_DemoGrafigoFluxo"));
    setWindowTitle(u8("Demonstrativo Gráfico de Fluxo de Caixa Anual"));
    // Closing the window also deletes it, so it must be created with new and no pointer to it may
    // be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    m_lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    ComboBox_Ano = anoDoFluxo(this, barra);
    CheckBox_3D = new QCheckBox(u8("Gráfico 3D"), this);
    CheckBox_3D->setObjectName(QStringLiteral("CheckBox_3D"));
    CheckBox_3D->setChecked(true);
    barra->addWidget(CheckBox_3D);
    barra->addStretch(1);
    m_lay->addLayout(barra);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Connected after the year box is set up, so the first chart comes from the explicit
    // GeraGrafico() call at the end.
    connect(ComboBox_Ano, &QComboBox::currentIndexChanged, this, [this] { GeraGrafico(); });
    // the depth look only: the figures stay
    connect(CheckBox_3D, &QCheckBox::toggled, this, [this](bool tresD) {
        m_grafico.threeD = tresD;
        desenha();
    });
    GeraGrafico();
}

void TForm_DemoGrafigoFluxo::GeraGrafico()
{
    protegido([this] {
        const shell::ProcessaNoEscopo espera(u8("Aguarde! Gerando o Gráfico."));
        // If reading fails with an exception, the assignments are not reached and the previous
        // figures and chart stay in place.
        m_figuras = leFigurasDoFluxo(m_financeiro, ComboBox_Ano->currentText());
        m_grafico = graficoDoFluxo(ComboBox_Ano->currentText(), m_figuras, CheckBox_3D->isChecked());
        desenha();
    });
}

// Builds a new widget from m_grafico on each call and puts it where the old one was; the first
// call adds it below the bar with all the spare height.
void TForm_DemoGrafigoFluxo::desenha()
{
    QWidget *novo = office::createChartWidget(m_grafico, this);
    novo->setObjectName(QStringLiteral("Chart"));
    if (Chart) {
        m_lay->replaceWidget(Chart, novo);
        // deleteLater() acts only once control returns to the event loop, so the old chart is
        // hidden now to keep it from showing over the new one.
        Chart->hide();
        Chart->deleteLater();
    } else {
        m_lay->addWidget(novo, 1);
    }
    // a child made after the screen is shown stays hidden until told
    novo->show();
    Chart = novo;
}

void TForm_DemoGrafigoFluxo::Imprimir()
{
    protegido([this] {
        print::Report rep;
        rep.setup = print::PageSetup::a4(true);
        rep.setup.title = m_grafico.title;
        // The report has no data rows, as the chart sits in the summary band, so it has to be
        // allowed to print when empty.
        rep.printIfEmpty = true;
        rep.summary.enabled = true;
        // Equal to the height of the chart's rectangle below; change both together.
        rep.summary.heightMm = 180;
        print::ReportItem grafico;
        grafico.kind = print::ReportItem::Kind::Chart;
        grafico.rectMm = QRectF(0, 0, 277, 180);
        // The report holds its own copy, so later changes to m_grafico do not reach it.
        grafico.chart = std::make_shared<const office::ChartSpec>(m_grafico);
        rep.summary.items << grafico;
        rep.preview();
    });
}

// Keys that teclaDaTela() does not take go on to the default handling.
void TForm_DemoGrafigoFluxo::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::relatorios
