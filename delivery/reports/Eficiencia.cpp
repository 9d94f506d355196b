/*
 * Builds the screen for the delivery efficiency report and prints it. The constructor lays out the
 * filters and binds three datasets to two brokers; choosing a client fills one dataset, which the
 * print run later reads back for its CNPJ and heading. Printing queries the bills and then the
 * occurrences with the same filters, tallies each set in its own buckets, and passes both tallies,
 * with a list of bills when detail is wanted, to the print routine. The dataset members are shared
 * between these steps, so a chosen client stays in force until another is picked.
 */
#include "delivery/reports/Eficiencia.h"

#include "invoices/Consultas.h"

#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/reports/ConsultasDeEficiencia.h"
#include "delivery/reports/ImpressaoDeEficiencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace ef = eficiencia;

namespace {

// For literals with accents, whose source bytes are UTF-8; the plain ASCII ones use QStringLiteral
// instead.
QString u8(const char *s) { return QString::fromUtf8(s); }


// A column missing from the result reads as an empty string, so callers need no check of their
// own.
QString texto(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asString() : QString();
}

// Missing column and null both come back as nullopt, which keeps "no number of days" apart from a
// real 0 in the tallies.
std::optional<int> inteiro(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    if (!f || f->isNull())
        return std::nullopt;
    return f->asInteger();
}

// Null or missing gives an invalid QDateTime. Imprimir relies on that: an invalid delivery date is
// how it recognises a bill not yet delivered.
QDateTime dataHora(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}

} // namespace

TForm_Eficiencia::TForm_Eficiencia(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_Eficiencia"));
    setWindowTitle(u8("Eficiência de Entrega"));
    // Closing the window deletes it, and the datasets and widgets parented to it go too, so no
    // pointer to the screen may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The datasets differ only in name and broker; all use the same general provider, and the SQL
    // is supplied when each one is opened.
    auto dataset = [this](const char *nome, remote::ConnectionBroker *b) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(b);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    // The client is looked up through the operational broker, while bills and occurrences go
    // through the licence broker.
    ClientDataSet_Cliente = dataset("ClientDataSet_Cliente", m_operacional);
    ClientDataSet_Movimento = dataset("ClientDataSet_Movimento", m_licenca);
    ClientDataSet_Ocorrencia = dataset("ClientDataSet_Ocorrencia", m_licenca);

    auto *raiz = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    SpeedButton_Cliente = new QToolButton(this);
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setText(QStringLiteral("..."));
    SpeedButton_Cliente->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    DBEdit_Cnpj = new QLineEdit(this);
    DBEdit_Cnpj->setObjectName(QStringLiteral("DBEdit_Cnpj"));
    DBEdit_Cnpj->setReadOnly(true);
    DBEdit_RazaoSocial = new QLineEdit(this);
    DBEdit_RazaoSocial->setObjectName(QStringLiteral("DBEdit_RazaoSocial"));
    DBEdit_RazaoSocial->setReadOnly(true);
    grade->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 0);
    grade->addWidget(SpeedButton_Cliente, 0, 1);
    grade->addWidget(DBEdit_Cnpj, 0, 2);
    grade->addWidget(DBEdit_RazaoSocial, 0, 3, 1, 3);
    DateTimePicker_Inicio = campoDeData(this, "DateTimePicker_Inicio");
    DateTimePicker_Fim = campoDeData(this, "DateTimePicker_Fim");
    grade->addWidget(new QLabel(u8("Período"), this), 1, 0);
    grade->addWidget(DateTimePicker_Inicio, 1, 2);
    grade->addWidget(DateTimePicker_Fim, 1, 3);
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    grade->addWidget(new QLabel(QStringLiteral("Filial"), this), 2, 0);
    grade->addWidget(ComboBox_Filial, 2, 2, 1, 2);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The visible text is itself the value: Imprimir hands the current text to the query builder
    // and to the report heading, so rewording an entry changes what both receive.
    ComboBox_Ordem->addItems({u8("Destinatário"), QStringLiteral("Conhecimento"), QStringLiteral("Dias Gastos na Entrega"),
                              QStringLiteral("Data Entrega"), QStringLiteral("Nota Fiscal")});
    grade->addWidget(new QLabel(QStringLiteral("Ordem"), this), 3, 0);
    grade->addWidget(ComboBox_Ordem, 3, 2, 1, 2);
    CheckBox_Sintetico = new QCheckBox(u8("Sintético"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    // Starts as the summary, which skips the list of bills and the extra query for each
    // undelivered one.
    CheckBox_Sintetico->setChecked(true);
    grade->addWidget(CheckBox_Sintetico, 4, 2);
    raiz->addLayout(grade);
    raiz->addWidget(new QLabel(QStringLiteral("P R O G R E S S O"), this));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz->addWidget(ProgressBar);
    auto *botoes = new QHBoxLayout;
    BitBtn_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BitBtn_Imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    BitBtn_Ajuda = new QPushButton(QStringLiteral("Ajuda"), this);
    BitBtn_Ajuda->setObjectName(QStringLiteral("BitBtn_Ajuda"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    botoes->addStretch(1);
    botoes->addWidget(BitBtn_Imprimir);
    botoes->addWidget(BitBtn_Ajuda);
    botoes->addWidget(BitBtn_Fechar);
    raiz->addLayout(botoes);
    DBEdit_Cnpj->setMinimumWidth(170);
    DBEdit_RazaoSocial->setMinimumWidth(360);
    resize(760, 300);

    connect(SpeedButton_Cliente, &QToolButton::clicked, this, [this] {
        escolheCliente(shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")));
    });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_Eficiencia::Imprimir);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);

    // A local dataset is enough here, as the rows are needed only while the combo is being filled.
    data::ClientDataSet filiais;
    filiais.setRemoteServer(m_licenca);
    filiais.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Entries are built as code, hyphen, abbreviation, for instance "01-ABC". Imprimir takes the
    // first two characters back as the branch code, so the code must stay in front. If the query
    // fails the combo stays empty and the branch filter is an empty string.
    if (shell::AbreConsulta(filiais, QString::fromUtf8(ef::consultas::FiliaisDoSimplificado),
                            {{QStringLiteral("Filial"), QStringLiteral("FR")}}))
        for (filiais.first(); !filiais.eof(); filiais.next())
            ComboBox_Filial->addItem(texto(filiais, "Filial").trimmed() + u'-' + texto(filiais, "Sigla").trimmed());
    ComboBox_Filial->setCurrentIndex(0);
}

// A blank CNPJ returns early and leaves the previous client in place. Otherwise the two edits are
// filled from the query's row, not from the argument, so they show what was found.
void TForm_Eficiencia::escolheCliente(const QString &cnpj)
{
    const QString c = cnpj.left(20).trimmed();
    if (c.isEmpty())
        return;
    shell::AbreConsulta(*ClientDataSet_Cliente, QString::fromUtf8(invoices::consulta::ParteDoRelatorio), {{QStringLiteral("Cnpj"), c}});
    DBEdit_Cnpj->setText(texto(*ClientDataSet_Cliente, "Cnpj").trimmed());
    DBEdit_RazaoSocial->setText(texto(*ClientDataSet_Cliente, "RazaoSocial").trimmed());
}

// Runs in a fixed order: read the filters, open both queries, count, build the heading, print. A
// query that fails or a period without bills returns before any print job exists.
void TForm_Eficiencia::Imprimir()
{
    const bool sintetico = CheckBox_Sintetico->isChecked();
    const QString filial = ComboBox_Filial->currentText().left(2);
    // The dataset is inactive until a client has been chosen, and the CNPJ is then passed on
    // empty.
    const QString cnpj = ClientDataSet_Cliente->active() ? texto(*ClientDataSet_Cliente, "Cnpj").trimmed() : QString();
    const QDate inicio = DateTimePicker_Inicio->date(), fim = DateTimePicker_Fim->date();
    const ef::Selecao movimento =
        ef::conhecimentosDoSimplificado(filial, cnpj, inicio, fim, ComboBox_Ordem->currentText());
    if (!shell::AbreConsulta(*ClientDataSet_Movimento, movimento.sql, movimento.params,
                             QStringLiteral("Aguarde! Pesquisando o Movimento")))
        return;
    if (ClientDataSet_Movimento->isEmpty()) {
        ui::showMessage(u8("Movimento não Encontrado para este Período Informado"));
        return;
    }
    // Same branch, client and period as the bills, but no sort order, since these rows are only
    // counted.
    const ef::Selecao ocorrencias = ef::ocorrenciasDoSimplificado(filial, cnpj, inicio, fim);
    if (!shell::AbreConsulta(*ClientDataSet_Ocorrencia, ocorrencias.sql, ocorrencias.params))
        return;

    // the two counting passes, the bar following the record number
    ef::Baldes todas, comOcorrencia;
    // Stays empty in summary mode; the tallies are made in both modes.
    QList<ef::ConhecimentoSimplificado> bills;
    ProgressBar->setMaximum(ClientDataSet_Movimento->recordCount());
    int n = 0;
    for (ClientDataSet_Movimento->first(); !ClientDataSet_Movimento->eof(); ClientDataSet_Movimento->next()) {
        const data::ClientDataSet &m = *ClientDataSet_Movimento;
        todas.conta(dataHora(m, "DataDeEntrega"), inteiro(m, "DiasGastosNaEntregaAlterado"));
        if (!sintetico) {
            // Initialised by position, so the values must follow the member order of the struct.
            // The last one, the occurrence text, starts empty and is filled below for undelivered
            // bills.
            ef::ConhecimentoSimplificado b{texto(m, "FilialLancamento").trimmed(), texto(m, "Conhecimento").trimmed(),
                                           texto(m, "Nota").trimmed(), texto(m, "RazaoSocial").trimmed(),
                                           dataHora(m, "DataDeEmissao"), dataHora(m, "EmissaoAlterada"),
                                           dataHora(m, "DataDeEntrega"), inteiro(m, "DiasGastosNaEntregaAlterado"), {}};
            // One more query for each undelivered bill: 200 bills with 30 undelivered cost 30
            // round trips. The separate dataset keeps the cursor of the outer loop where it is.
            if (!b.entrega.isValid()) {
                const ef::Selecao s = ef::ocorrenciaDoConhecimentoNaoEntregue(filial, cnpj, inicio, fim, texto(m, "Controle"));
                data::ClientDataSet uma;
                uma.setRemoteServer(m_licenca);
                uma.setProviderName(QStringLiteral("DataSetProvider_Geral"));
                // Only the row the query opens on is used; with no row or a failed query the text
                // stays empty and the bill is still listed.
                if (shell::AbreConsulta(uma, s.sql, s.params) && !uma.isEmpty())
                    b.ocorrencia = texto(uma, "Descricao").trimmed();
            }
            bills.append(b);
        }
        ProgressBar->setValue(++n);
    }
    // A QProgressBar with minimum and maximum both 0 turns into a busy indicator, so the maximum
    // is held at 1 or more when there are no occurrences.
    ProgressBar->setMaximum(qMax(1, ClientDataSet_Ocorrencia->recordCount()));
    n = 0;
    for (ClientDataSet_Ocorrencia->first(); !ClientDataSet_Ocorrencia->eof(); ClientDataSet_Ocorrencia->next()) {
        comOcorrencia.conta(dataHora(*ClientDataSet_Ocorrencia, "DataDeEntrega"),
                            inteiro(*ClientDataSet_Ocorrencia, "DiasGastosNaEntregaAlterado"));
        ProgressBar->setValue(++n);
    }

    const data::ClientDataSet &c = *ClientDataSet_Cliente;
    // The report can run without a client; each client field then goes into the heading lines as
    // an empty string.
    const bool temCliente = c.active() && !c.isEmpty();
    auto campo = [&](const char *nome) { return temCliente ? texto(c, nome) : QString(); };
    // Also filled by position. The date is asked of the server, so the workstation's clock does
    // not affect it.
    ef::CabecalhoSimplificado cabecalho{
        shell::Config().RazaoSocial,
        m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(),
        ef::linhasDoClienteSimplificado(campo("Cnpj"), campo("RazaoSocial"), campo("TipoDeEndereco"), campo("Endereco"),
                                        campo("Numero"), campo("Bairro"), campo("Cidade"), campo("Uf"), campo("Cep")),
        inicio, fim, ComboBox_Ordem->currentText()};
    print::TextJob job(ef::configuracaoDoSimplificado());
    job.open();
    // When setup returns false the job is abandoned instead of closed, and the bar goes back to 0
    // as it does after a finished print.
    if (!job.setup()) {
        job.abandon();
        ProgressBar->setValue(0);
        return;
    }
    ef::imprimeSimplificado(job, cabecalho, sintetico, bills, todas, comOcorrencia);
    job.close();
    ProgressBar->setValue(0);
}

// The shared report key handler gets the key first, with the help button at hand; what it does not
// take goes on to QWidget.
void TForm_Eficiencia::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDoRelatorio(this, e, BitBtn_Ajuda))
        QWidget::keyPressEvent(e);
}

void registraTelaDeEficiencia()
{
    // Created without arguments, so the constructor's defaults apply and brokerDaTela settles both
    // brokers from their names. The new screen has no parent and frees itself on close.
    ui::registerScreen(QStringLiteral("TForm_Eficiencia"), [] { return new TForm_Eficiencia; });
}

} // namespace cv::delivery
