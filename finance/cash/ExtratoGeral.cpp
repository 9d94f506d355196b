/*
 * Sums a period's receipts and payments per chart account and sends the result to a printed report
 * or a spreadsheet. Imprimir and GerarPlanilha each start with Pesquisa, which stores the rows in
 * m_fluxo and answers whether there are any. Relatorio then builds the report from m_fluxo and the
 * dates on the screen. The report adds up its three totals while its detail rows print and shows
 * them in the summary, so detail has to come before summary.
 */
#include "finance/cash/ExtratoGeral.h"

#include "finance/accounts/Comum.h"
#include "finance/cash/Dinheiro.h"
#include "finance/cash/FolhaDoExtrato.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;
using namespace cv::finance::caixa::extrato;
using print::ReportItem;

namespace {

// The first half sums credits tied to a receivable, the second debits tied to a payable; the inner
// joins drop movements tied to neither. The left join to the chart keeps movements without an
// account, whose Conta, Descricao and Tipo come back null. An account with both receipts and
// payments gets a row from each half, not a net value. The two date parameters appear in both
// halves under the same names.
constexpr auto FluxoSintetico =
    "Select PC.Conta,PC.Descricao,PC.Tipo,Sum(CX.Credito) Total from Caixa CX left join PlanoDeContas PC on (CX.Conta=PC.Id) Inner "
    "join ContaReceber CR on (CX.CREmpresa=CR.Empresa and CX.CRFatura=CR.Fatura and CX.CRSerieDaFatura=CR.SerieDaFatura) where "
    "CX.Data>=:DataInicial and CX.Data<=:DataFinal group by PC.Conta,PC.Descricao,PC.Tipo union Select PC.Conta,PC.Descricao,PC.Tipo,"
    "Sum(CX.Debito) Total from Caixa CX left join PlanoDeContas PC on (CX.Conta=PC.Id) Inner join ContaPagar CP on "
    "(CX.CPFilial=CP.FilialLancamento and CX.CPControle=CP.Controle) where CX.Data>=:DataInicial and CX.Data<=:DataFinal group by "
    "PC.Conta,PC.Descricao,PC.Tipo ";

// The second text of each entry has to match a column name of FluxoSintetico; Total exists only as
// an alias there.
constexpr shell::ColunaDaPlanilha ColunasDoFluxo[] = {
    {"Conta", "Conta", 20}, {"Descrição", "Descricao", 50}, {"Valor", "Total", 16, "#,##0.00"}};

// Gives an empty text when there is no row. The trimming matters for Tipo, which is compared with
// exact words below: padded blanks would keep "SAIDAS " from matching.
QString textoDoFluxo(const print::RowSource *r, const char *campo) { return r ? r->value(QLatin1String(campo)).toString().trimmed() : QString(); }

} // namespace

// m_fonte is built from the member m_linhas, not from the parameter, which has been moved from by
// then; this works because m_linhas is declared first. The lambdas below hold this and pointers to
// the totals, so the object has to stay at its address while the report is in use.
TForm_FluxoDeCaixaSintetico::TForm_FluxoDeCaixaSintetico(data::DataPacket linhas, const shell::TConfig &c, const QDate &inicio,
                                                         const QDate &fim, const QDateTime &agora)
    : m_linhas(std::move(linhas)), m_fonte(m_linhas)
{
    m_rep.setup = print::PageSetup::a4();
    m_rep.setup.title = QStringLiteral("FLUXO DE CAIXA");
    m_rep.setData(&m_fonte);
    m_rep.setClock(agora);
    // The value column adds to these totals as it prints, so they go back to zero here; otherwise
    // a second run of the same report would count its rows twice.
    m_rep.beforePrint = [this] { m_receita = m_despesa = m_semConta = 0; };
    const double W = LarguraA4;
    auto &h = m_rep.pageHeader.items;
    h << rotulo(c.RazaoSocial.trimmed(), 0, 0, 120, 9, true)
      << rotulo(QStringLiteral("Impresso em ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), W - 60, 0, 60, 7, false, Qt::AlignRight)
      << rotulo(QStringLiteral("FLUXO DE CAIXA"), 0, 6, W, 11, true, Qt::AlignHCenter)
      << rotulo(QString::fromUtf8("SINTÉTICO"), 0, 11, W, 9, true, Qt::AlignHCenter)
      << ReportItem::systemData({}, QRectF(W - 40, 12, 40, 4), print::SystemData::PageNumber, QString::fromUtf8("Página"));
    // Applies to the item streamed last, the page number, so nothing may be added to the header
    // between the two statements.
    h.last().align = Qt::AlignRight | Qt::AlignTop;
    h << rotulo(QStringList{c.TipoDeEndereco.trimmed(), c.Endereco.trimmed(), c.Numero.trimmed()}.join(QLatin1Char(' ')), 0, 17, 120)
      << rotulo(c.Cidade.trimmed() + QLatin1Char('/') + c.Uf.trimmed(), 0, 21, 120)
      << rotulo(QString::fromUtf8("Período de  ") + dataDoPeriodo(inicio) + QStringLiteral(" a ") + dataDoPeriodo(fim), W - 70, 21, 70, 7,
                false, Qt::AlignRight)
      << ReportItem::line(QRectF(0, 26, W, 0)) << rotulo(QStringLiteral("CONTA"), 0, 27, 40, 7, true)
      << rotulo(QString::fromUtf8("DESCRIÇÃO"), 40, 27, 110, 7, true) << rotulo(QStringLiteral("VALOR"), 150, 27, 40, 7, true, Qt::AlignRight)
      << ReportItem::line(QRectF(0, 31.5, W, 0));
    m_rep.pageHeader.heightMm = 33;
    m_rep.pageHeader.enabled = true;

    m_rep.detail.heightMm = 4;
    m_rep.detail.items << expressao(0, 0, 40, [](const print::RowSource *r) { return textoDoFluxo(r, "Conta"); })
                       << expressao(40, 0, 110, [](const print::RowSource *r) { return textoDoFluxo(r, "Descricao"); })
                       << expressao(150, 0, 40, [this](const print::RowSource *r) {
                              const QVariant total = r ? r->value(QStringLiteral("Total")) : QVariant();
                              const QString tipo = textoDoFluxo(r, "Tipo");
                              // Adding up is a side effect of printing this cell, so each row has
                              // to be evaluated once per run. Whole ten-thousandths keep the sum
                              // exact: 0.10 and 0.20 become 1000 and 2000, and 3000 prints as
                              // 0,30. A null total adds 0. An empty Tipo goes to the total without
                              // account, and a kind other than these prints its value but enters
                              // no total.
                              const qint64 v = emDezMilesimos(total.toDouble());
                              if (tipo == QLatin1String("ENTRADAS"))
                                  m_receita += v;
                              else if (tipo == QLatin1String("SAIDAS"))
                                  m_despesa += v;
                              else if (tipo.isEmpty())
                                  m_semConta += v;
                              // Formats the original value and not v, so a null total prints blank
                              // instead of 0,00.
                              return valorDaFolha(total);
                          }, Qt::AlignRight);

    m_rep.summary.enabled = true;
    m_rep.summary.heightMm = 15;
    // Takes the address of a total because the text is worked out at print time; a copy taken here
    // would hold the value from before the first row.
    const auto soma = [](qint64 *s) { return [s](const print::RowSource *) { return valorDaFolha(deDezMilesimos(*s)); }; };
    m_rep.summary.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotulo(QStringLiteral("Receita"), 100, 1.5, 50, 7, true)
                        << expressao(150, 1.5, 40, soma(&m_receita), Qt::AlignRight, true)
                        << rotulo(QStringLiteral("Despesa"), 100, 5.5, 50, 7, true)
                        << expressao(150, 5.5, 40, soma(&m_despesa), Qt::AlignRight, true)
                        << rotulo(QStringLiteral("Total sem conta definida"), 100, 9.5, 50, 7, true)
                        << expressao(150, 9.5, 40, soma(&m_semConta), Qt::AlignRight, true);
}

TForm_ExtratoGeral::TForm_ExtratoGeral(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca))
{
    setObjectName(QStringLiteral("Form_ExtratoGeral"));
    setWindowTitle(u8("Fluxo de Caixa (Sintético)"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(600, 180);
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    Button_Planilha = botao("ToolButton_Planilha", QStringLiteral("Gerar Planilha Ecxel"));
    Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    lay->addLayout(barra);
    auto *campos = new QFormLayout;
    auto *periodo = linhaDoPeriodo(this, DateEdit_Inicio, "DateEdit_Inicio", DateEdit_Fim, "DateEdit_Fim");
    campos->addRow(u8("Período de"), periodo);
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    campos->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    lay->addLayout(campos);
    lay->addStretch(1);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Planilha, &QPushButton::clicked, this, [this] { GerarPlanilha(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Replaces m_fluxo with the rows of the period on screen, even when there are none. If open
// throws, the assignment is not reached and the rows of the previous search remain.
bool TForm_ExtratoGeral::Pesquisa()
{
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QString::fromUtf8(FluxoSintetico));
    // Both bounds are sent as midnight and the query compares with >= and <=, so a movement dated
    // the last day at 00:00 is included.
    ds.setParam(QStringLiteral("DataInicial"), QDateTime(DateEdit_Inicio->date(), QTime(0, 0)));
    ds.setParam(QStringLiteral("DataFinal"), QDateTime(DateEdit_Fim->date(), QTime(0, 0)));
    ds.open();
    m_fluxo = ds.data();
    // The user is told here, so callers just stop on false without a message of their own.
    if (m_fluxo.rows.isEmpty()) {
        ui::showMessage(u8("Não há Movimento neste Período"));
        return false;
    }
    return true;
}

// Takes the rows of the last Pesquisa but the dates now on the screen; call it right after a
// search, or the printed period may not be that of the rows. The report receives its own packet,
// so a later search does not change it.
std::unique_ptr<TForm_FluxoDeCaixaSintetico> TForm_ExtratoGeral::Relatorio()
{
    return std::make_unique<TForm_FluxoDeCaixaSintetico>(m_fluxo, shell::Config(), DateEdit_Inicio->date(), DateEdit_Fim->date(),
                                                         QDateTime::currentDateTime());
}

void TForm_ExtratoGeral::Imprimir()
{
    protegido([this] {
        // The report is a temporary that lives until the end of this statement and is destroyed
        // once Mostra returns.
        if (Pesquisa())
            Relatorio()->Mostra();
    });
}

// The answer stays empty when the search finds nothing, the user declines, the file cannot be
// written or an error interrupts the work.
QString TForm_ExtratoGeral::GerarPlanilha()
{
    QString arquivo;
    protegido([&] {
        if (Pesquisa())
            arquivo = geraPlanilhaDoExtrato(QStringLiteral("FluxoDeCaixaSintetico"), QStringLiteral("FluxoDeCaixaSintetico"), m_fluxo, ColunasDoFluxo);
    });
    return arquivo;
}

void TForm_ExtratoGeral::keyPressEvent(QKeyEvent *e)
{
    // Keys that teclaDaTela does not take go on to QWidget, which lets unused ones travel to the
    // parent widget.
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa
