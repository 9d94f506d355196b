/*
 * Prints the ICMS credit statement of one branch for a period, with an optional series filter. The
 * constructor builds the filters and three datasets that share one broker and provider, and the
 * print handler gives two of them their SQL on each run. That handler copies the rows and the
 * branch's details into plain local structures, and only then opens the print job. A remote
 * failure or an empty period therefore ends with a message before any job exists.
 */
#include "tax/icms/DemonstrativoDoCredito.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/MolduraDosRelatorios.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"
#include "tax/Consultas.h"
#include "tax/icms/RelatorioDeIcms.h"
#include "tax/icms/RelatorioDeIcmsNovo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::tax::icms {

namespace {
// Literals with accents must pass through here, because they are UTF-8; QLatin1String, used for
// object names, would garble them.
QString textoDoCredito(const char *s) { return QString::fromUtf8(s); }
}  // namespace

TForm_DemonstrativoDoCredito::TForm_DemonstrativoDoCredito(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_DemonstrativoDoCredito"));
    setWindowTitle(textoDoCredito("Relatório Demonstrativo do Crédito"));
    // Closing deletes the form and, through Qt parentage, its datasets and widgets, so it must be
    // created with new and not used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    const auto conjunto = [this](const char *nome) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Filial = conjunto("ClientDataSet_Filial");
    ClientDataSet_Conhecimento = conjunto("ClientDataSet_Conhecimento");
    ClientDataSet_FilialOrigem = conjunto("ClientDataSet_FilialOrigem");

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [this, barra](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    dxBarButton_Imprimir = botao("dxBarButton_Imprimir", textoDoCredito("Imprimir"));
    dxBarButton_Imprimir->setToolTip(textoDoCredito("Imprimir Relatório"));
    dxBarButton_Ajuda = botao("dxBarButton_Ajuda", textoDoCredito("Ajuda"));
    dxBarButton_Fechar = botao("dxBarButton_Fechar", textoDoCredito("&Fechar"));
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *grade = new QGridLayout;
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // Both date members must be set when this returns, since the print handler reads them without
    // a null check.
    auto *periodo = periodoDoIcms(this, DateEdit_Inicial, DateEdit_Final);
    Edit_Serie = serieDoIcms(this);
    grade->addWidget(new QLabel(textoDoCredito("Filial"), this), 0, 0);
    grade->addWidget(ComboBox_Filial, 0, 1);
    grade->addWidget(new QLabel(textoDoCredito("Período"), this), 1, 0);
    grade->addLayout(periodo, 1, 1);
    grade->addWidget(new QLabel(textoDoCredito("Série"), this), 2, 0);
    grade->addWidget(Edit_Serie, 2, 1);
    raiz->addLayout(grade);
    ProgressBar_Progresso = new QProgressBar(this);
    ProgressBar_Progresso->setObjectName(QStringLiteral("ProgressBar_Progresso"));
    ProgressBar_Progresso->setValue(0);
    raiz->addWidget(ProgressBar_Progresso);
    raiz->addStretch(1);
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, [this] { dxBarButton_ImprimirClick(); });
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);

    // Runs once the combo and its dataset exist. Each item's text has to begin with the
    // two-character branch code, which the print handler cuts out.
    filiaisDoIcms(ComboBox_Filial, ClientDataSet_Filial);
    setMinimumWidth(560);   // the window opens at the size its contents ask
    resize(560, 220);
}

void TForm_DemonstrativoDoCredito::keyPressEvent(QKeyEvent *e)
{
    // Returning here leaves the event accepted, so F1 reaches neither the report keys nor the
    // parent widget.
    if (e->key() == Qt::Key_F1)
        return;   // "Ajuda" has no page
    if (!shell::teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

void TForm_DemonstrativoDoCredito::dxBarButton_ImprimirClick()
{
    // An item reading "01 - Centro" gives "01"; with nothing selected the code is an empty string.
    const QString filial = ComboBox_Filial->currentText().left(2);
    const QString serie = Edit_Serie->text().trimmed();
    // the period's last day whole; a blank series is every series
    data::Params p = shell::parametrosDoPeriodo(DateEdit_Inicial->date(), DateEdit_Final->date(), textoDoCredito("Inicio"), textoDoCredito("Fim"));
    p << data::Param{textoDoCredito("Filial"), filial, data::FieldType::String};
    // The same test picks the SQL below, so the parameter and its place in the query appear
    // together or not at all. Series " 1 " is trimmed to "1" and filters; "  " becomes empty and
    // adds nothing.
    if (!serie.isEmpty())
        p << data::Param{textoDoCredito("Serie"), serie, data::FieldType::String};
    QList<ConhecimentoDoCredito> linhas;
    CabecalhoDoCredito c;
    c.inicio = DateEdit_Inicial->date();
    c.fim = DateEdit_Final->date();
    try {
        data::ClientDataSet &ds = *ClientDataSet_Conhecimento;
        ds.close();
        ds.setCommandText(consulta::conhecimentosDoCredito(!serie.isEmpty()));
        for (const data::Param &x : p)
            ds.setParam(x.name, x.value);
        {
            // The inner block ends the wait notice as soon as the query returns, before the
            // empty-period message. If open() throws, unwinding ends it before the catch shows the
            // error.
            shell::ProcessaNoEscopo espera(textoDoCredito("Aguarde! Pesquisando Conhecimentos"));
            ds.open();
        }
        if (ds.isEmpty()) {
            ui::messageBox(textoDoCredito("Sem Movimento neste Período"), textoDoCredito("Informação"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return;
        }
        // Reads whichever row the dataset is on, so it is only meaningful inside the loop below.
        const auto campo = [&ds](const char *nome) { return ds.fieldByName(QLatin1String(nome))->asString(); };
        // The values fill ConhecimentoDoCredito by position, so their order must follow its
        // members. Most are taken as text; the issue date stays a date-time and the freight a
        // number.
        for (ds.first(); !ds.eof(); ds.next())
            linhas.append({ds.fieldByName(textoDoCredito("DataDeEmissao"))->value().toDateTime(), campo("Conhecimento"), campo("SerieDoConhecimento"),
                           campo("ClasseCfop"), campo("Cfop"), campo("SituacaoDaImpressaoDoCtrc"), campo("RazaoSocial"), campo("Inscricao"),
                           campo("CifFob"), ds.fieldByName(textoDoCredito("FreteTotal"))->asFloat()});
        data::ClientDataSet &f = *ClientDataSet_FilialOrigem;
        f.close();
        f.setCommandText(QString::fromLatin1(consulta::FilialDoCredito));
        f.setParam(textoDoCredito("Filial"), filial);
        f.open();
        // With no branch row the header keeps only the two dates set earlier, and the report still
        // prints.
        if (!f.isEmpty()) {
            const auto fc = [&f](const char *nome) { return f.fieldByName(QLatin1String(nome))->asString(); };
            c.empresa = fc("RazaoSocial");
            c.tipoDeEndereco = fc("TipoDeEndereco");
            c.endereco = fc("Endereco");
            c.numero = fc("Numero");
            c.cidade = fc("Cidade");
            c.uf = fc("Uf");
            c.inscricao = fc("Inscricao");
            c.cnpj = fc("Cnpj");
        }
        f.close();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    print::TextJob job(configuracaoDoCredito());
    job.open();
    // When setup returns false the job is abandoned instead of closed, and nothing is printed.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The progress bar's steps are based on the row count, which is at least one here because an
    // empty result has already returned.
    imprimeDemonstrativoDoCredito(job, c, linhas, shell::passosDoProgresso(ProgressBar_Progresso, int(linhas.size())));
    job.close();
}

void registraTelaDoCredito()
{
    // Each call of the factory makes a new form with no broker given, leaving the constructor to
    // obtain "Operacional" through brokerDaTela.
    ui::registerScreen(QStringLiteral("TForm_DemonstrativoDoCredito"), [] { return new TForm_DemonstrativoDoCredito; });
}

}  // namespace cv::tax::icms
