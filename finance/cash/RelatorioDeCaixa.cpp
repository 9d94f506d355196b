/*
 * Builds the screen shared by the two cash reports and turns the chosen account and period into
 * previewed pages. Imprimir calls MontaRelatorio, which works out the opening balance, reads the
 * movements, and hands one set of data to the layout that matches the screen's type. Every read of
 * the cash book there goes through leCaixa with numbered parameters, so the order of each value
 * list is tied to its SQL text. The type, fixed by the subclass at construction, also decides
 * which widgets exist and which keys are answered.
 */
#include "finance/cash/RelatorioDeCaixa.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/cash/ConsultasDoCaixa.h"
#include "finance/cash/ContasDoCaixa.h"
#include "finance/cash/Dinheiro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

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
namespace sql = consultas;

namespace {

// Binds a day as its midnight, so the last day of a period is passed as 00:00 of that day and not
// as its end.
QVariant diaDoRelatorio(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

// One read through the generic provider with parameters P0, P1, ... in order (from `primeiro`).
std::unique_ptr<data::ClientDataSet> leCaixa(remote::ConnectionBroker *fin, const char *texto, const QVariantList &valores, int primeiro = 0)
{
    auto ds = std::make_unique<data::ClientDataSet>();
    ds->setRemoteServer(fin);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds->setCommandText(QString::fromUtf8(texto));
    // The position in the list gives the name: four values with primeiro 1 become P1 to P4.
    // Reordering a list binds values to the wrong parameters without any error here.
    for (int i = 0; i < valores.size(); ++i)
        ds->setParam(QStringLiteral("P%1").arg(primeiro + i), valores[i]);
    ds->open();
    return ds;
}

// Makes null and zero the same "no amount" for the layouts. Zero is judged in the integer units of
// emDezMilesimos, not on the raw double; a negative amount is kept.
std::optional<double> valorDe(const QVariant &v)
{
    if (v.isNull() || !v.isValid() || emDezMilesimos(v.toDouble()) == 0)
        return std::nullopt;
    return v.toDouble();
}

} // namespace

TFrame_RelatorioDeCaixa::TFrame_RelatorioDeCaixa(Tipo tipo, remote::ConnectionBroker *financeiro, remote::ConnectionBroker *licenca,
                                                 QWidget *parent)
    : QWidget(parent), m_tipo(tipo), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca))
{
    const bool porCentro = tipo == Tipo::PorCentro;
    // Closing the window deletes it, so it must be created with new and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 200);
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    // In the per-account screen these two pointers stay null; code that uses them has to test the
    // type first.
    if (porCentro) {
        Button_Configurar = botao("ToolButton_Configurar", QStringLiteral("Configurar"));
        Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    }
    Button_Fechar = botao("ToolButton_Fechar", porCentro ? QStringLiteral("&Fechar") : QStringLiteral("Fechar"));
    barra->addStretch(1);
    lay->addLayout(barra);
    auto *campos = new QFormLayout;
    ComboBox_Caixa = new QComboBox(this);
    ComboBox_Caixa->setObjectName(QStringLiteral("ComboBox_Caixa"));
    campos->addRow(QStringLiteral("Caixa"), ComboBox_Caixa);
    // the second screen's pickers show the date stored with it, not today's
    const QDate inicial = porCentro ? QDate(2004, 2, 4) : QDate::currentDate();
    auto *periodo = new QHBoxLayout;
    DateEdit_Inicio = new cv::ui::DateEdit(inicial, this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(inicial, this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    for (QDateEdit *e : {DateEdit_Inicio, DateEdit_Fim}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    periodo->addWidget(DateEdit_Inicio);
    if (porCentro)
        periodo->addWidget(new QLabel(u8("à"), this));
    periodo->addWidget(DateEdit_Fim);
    periodo->addStretch(1);
    campos->addRow(porCentro ? u8("Período de") : QStringLiteral("Periodo"), periodo);
    if (porCentro) {
        // nothing fills this list and the report does not read it
        ComboBox_CentroDeCusto = new QComboBox(this);
        ComboBox_CentroDeCusto->setObjectName(QStringLiteral("ComboBox_CentroDeCusto"));
        campos->addRow(QStringLiteral("Centro de Custo"), ComboBox_CentroDeCusto);
    }
    lay->addLayout(campos);
    lay->addStretch(1);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Done last because the combo box must exist. The list is filled only here; if it stays empty,
    // MontaRelatorio returns at once without a message.
    protegido([this] { encheListaDeCaixas(ComboBox_Caixa, m_financeiro, shell::Config().Nivel, shell::Config().Filial); });
}

// Works in a fixed order: last carried balance, then the debits and credits between that balance
// and the start date, then the movements of the period. An empty result at the first step asks the
// user, at the last it ends the report.
std::optional<print::PageDocument> TFrame_RelatorioDeCaixa::MontaRelatorio()
{
    const QString item = ComboBox_Caixa->currentText();
    if (item.isEmpty())
        return std::nullopt;
    const QString conta = contaDoItem(item), filial = filialDoItem(item);
    const QDate inicio = DateEdit_Inicio->date(), fim = DateEdit_Fim->date();
    const QString carregado = QLatin1String(sql::OrdemSaldoAnterior), saldo = QLatin1String(sql::OrdemSaldo);
    DadosDoRelatorio d;
    d.inicio = inicio;
    d.fim = fim;
    const auto transportado = leCaixa(m_financeiro, sql::SaldoTransportado, {carregado, conta, filial, diaDoRelatorio(inicio)});
    QDate desde;
    if (transportado->isEmpty()) {
        if (!ui::askYesNo(u8("O Caixa nunca foi fechado. Deseja Tirar o Relatório assim mesmo?")))
            return std::nullopt;
        // A date far before any ordinary start, so the test below holds and the sums still run.
        // The opening balance is then built from the movements alone, and achouSaldo is not set.
        desde = QDate(1899, 12, 30);
    } else {
        d.achouSaldo = true;
        const QVariant debito = transportado->fieldByName(QStringLiteral("Debito"))->value();
        const QVariant credito = transportado->fieldByName(QStringLiteral("Credito"))->value();
        // The carried row may hold its balance in either column. Debito is taken unless it is null
        // or zero, otherwise Credito: with Debito 0 and Credito 250.00 the balance is 250.00. A
        // null Credito reads as 0.
        d.saldoAnterior = !debito.isNull() && emDezMilesimos(debito.toDouble()) != 0 ? debito.toDouble() : credito.toDouble();
        desde = transportado->fieldByName(QStringLiteral("Data"))->value().toDateTime().date();
    }
    // When the period starts on the day of the carried balance, that balance is already the
    // opening one and nothing is summed.
    if (inicio > desde) {
        const QVariantList p{carregado, saldo, conta, filial, diaDoRelatorio(desde), diaDoRelatorio(inicio)};
        // Both sums share the same six parameters, P0 to P5. No row, or a null sum, counts as 0.
        const auto soma = [&](const char *texto) {
            const auto ds = leCaixa(m_financeiro, texto, p);
            return ds->isEmpty() ? 0 : emDezMilesimos(ds->field(0)->value().toDouble());
        };
        // Carried 100.00, debits 30.00 and credits 50.00 open the report at 120.00. The arithmetic
        // is done on integers and converted back once.
        d.saldoAnterior = deDezMilesimos(emDezMilesimos(d.saldoAnterior) - soma(sql::SomaDosDebitos) + soma(sql::SomaDosCreditos));
    }
    // The two statements number their parameters differently: per account P1 to P4 with the branch
    // before the account, per cost centre P0 to P5 with the account before the branch.
    const auto movimento =
        m_tipo == Tipo::PorConta
            ? leCaixa(m_financeiro, sql::MovimentoDoRelatorio, {filial, conta, diaDoRelatorio(inicio), diaDoRelatorio(fim)}, 1)
            : leCaixa(m_financeiro, sql::MovimentoDoRelatorioPorCentro,
                      {carregado, saldo, conta, filial, diaDoRelatorio(inicio), diaDoRelatorio(fim)});
    if (movimento->isEmpty()) {
        ui::showMessage(u8("Não existe movimento de caixa nesse periodo"));
        return std::nullopt;
    }
    // A column that the result lacks gives a null value instead of a failure, which becomes an
    // empty text or no amount in the row.
    const auto campo = [&](int i, const char *nome) {
        const data::Field *f = movimento->findField(QLatin1String(nome));
        return f ? movimento->valueAt(i, f) : QVariant();
    };
    for (int i = 0; i < movimento->recordCount(); ++i)
        d.linhas << LinhaDoRelatorio{campo(i, "Data").toDateTime().date(), campo(i, "NumeroConta").toString().trimmed(),
                                     campo(i, "Descricao").toString().trimmed(), campo(i, "Documento").toString().trimmed(),
                                     campo(i, "Historico1").toString().trimmed(), valorDe(campo(i, "Debito")), valorDe(campo(i, "Credito"))};
    d.razaoSocial = shell::Config().RazaoSocial;
    // The issue date comes from the licence server, not from this computer's clock, and is asked
    // for only once there are movements to print.
    d.emissao = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    return m_tipo == Tipo::PorConta ? RelatorioDeCaixa(d) : RelatorioCaixaCentroDeCustos(d);
}

void TFrame_RelatorioDeCaixa::Imprimir()
{
    // Filled inside protegido and shown outside it. If the building breaks off or returns nothing,
    // doc stays empty and no preview opens.
    std::optional<print::PageDocument> doc;
    protegido([&] { doc = MontaRelatorio(); });
    if (doc)
        print::previewPages(*doc);
}

void TFrame_RelatorioDeCaixa::keyPressEvent(QKeyEvent *e)
{
    // the first screen answers no key of its own
    if (m_tipo == Tipo::PorCentro) {
        // Button_Ajuda is not null here only because of the type test around it. F1 is taken
        // before teclaDaTela sees the key, and a key that neither takes goes on to QWidget.
        if (e->key() == Qt::Key_F1) {
            Button_Ajuda->click();
            return;
        }
        if (teclaDaTela(this, e))
            return;
    }
    QWidget::keyPressEvent(e);
}

// The subclasses add no behaviour: they choose the type, which is protected in the base, and set
// the title and the object name, which is also the name of the menu right.
TForm_RelatorioDeCaixa::TForm_RelatorioDeCaixa(remote::ConnectionBroker *financeiro, remote::ConnectionBroker *licenca, QWidget *parent)
    : TFrame_RelatorioDeCaixa(Tipo::PorConta, financeiro, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelatorioDeCaixa"));
    setWindowTitle(u8("Relatório de Caixa"));
}

TForm_RelatorioCaixaCentroDeCustos::TForm_RelatorioCaixaCentroDeCustos(remote::ConnectionBroker *financeiro, remote::ConnectionBroker *licenca,
                                                                       QWidget *parent)
    : TFrame_RelatorioDeCaixa(Tipo::PorCentro, financeiro, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelatorioCaixaCentroDeCustos"));
    setWindowTitle(u8("Relatório de Caixa pôr Centro de Custos"));
}

} // namespace cv::finance::caixa
