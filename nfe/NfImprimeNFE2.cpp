/*
 * Lists the invoices of a period that still wait for an NF-e, sends the marked ones to the tax
 * authority as one batch and follows the batch until it is processed. All the work with the
 * authority is done by the server behind m_logistica; the screen calls it, waits and shows the
 * answers. Pesquisar fills the grid, and the grid is then the shared state: its check marks choose
 * what Enviar sends, and its result column tells which DANFE to print. A remote error in the
 * search or the sending ends as a message, and the screen stays usable.
 */
#include "nfe/NfImprimeNFE2.h"

#include "invoices/NFSaidaImpressao.h"
#include "nfe/TelasDaEmissaoNFe.h"
#include "nfe/ConsultasDaEmissaoNFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace cv::nfe {

namespace {

// Waits at least ms while the window goes on repainting. The short sleep keeps the loop from using
// a whole processor. Clicks and keys are handled during the wait too, so a caller must first
// disable whatever may not be started again.
void esperaPintando(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

} // namespace

// Without a broker the screen uses the shared one of the logistics module; it does not own either.
TForm_NfImprimeNFE2::TForm_NfImprimeNFE2(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(logistica ? logistica : &invoices::BrokerDaLogistica())
{
    setObjectName(QStringLiteral("Form_NfImprimeNFE2"));
    setWindowTitle(QString::fromUtf8("Geração de Nota Fiscal Eletrônica - NF-e (Versão 3.10 - A partir de 01/04/2015)"));
    // Closing destroys the window along with its dataset and widgets, so whoever opened it must
    // not delete it again.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Notas = new data::ClientDataSet(this);
    ClientDataSet_Notas->setObjectName(QStringLiteral("ClientDataSet_Notas"));

    auto *raiz = new QVBoxLayout(this);
    auto *criterios = new QHBoxLayout;
    criterios->addWidget(new QLabel(QString::fromUtf8("Emissão de"), this));
    // The search starts out with the current month up to today: opened on 17 April, it offers 1 to
    // 17 April.
    const QDate hoje = QDate::currentDate();
    DateEdit_Inicio = new ui::DateEdit(QDate(hoje.year(), hoje.month(), 1), this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    criterios->addWidget(DateEdit_Inicio);
    criterios->addWidget(new QLabel(QString::fromUtf8("até"), this));
    DateEdit_Fim = new ui::DateEdit(hoje, this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    criterios->addWidget(DateEdit_Fim);
    BitBtn_Pesquisar = botaoDaNFe(this, "BitBtn_Pesquisar", QStringLiteral("&Pesquisar"));
    criterios->addWidget(BitBtn_Pesquisar);
    criterios->addStretch();
    raiz->addLayout(criterios);

    DBGrid_Notas = new QTableWidget(this);
    DBGrid_Notas->setObjectName(QStringLiteral("DBGrid_Notas"));
    preparaGradeDaNFe(DBGrid_Notas, true);
    raiz->addWidget(DBGrid_Notas, 1);

    ProgressBar_Envio = new QProgressBar(this);
    ProgressBar_Envio->setObjectName(QStringLiteral("ProgressBar_Envio"));
    // A range of 0 to 0 would show Qt's moving busy bar, so the idle bar gets 0 to 1.
    ProgressBar_Envio->setRange(0, 1);
    ProgressBar_Envio->setValue(0);
    raiz->addWidget(ProgressBar_Envio);
    Label_Status = new QLabel(this);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    raiz->addWidget(Label_Status);

    auto *acoes = new QHBoxLayout;
    BitBtn_Marcar = botaoDaNFe(this, "BitBtn_Marcar", QStringLiteral("&Marcar/Desmarcar"));
    BitBtn_Enviar = botaoDaNFe(this, "BitBtn_Enviar", QStringLiteral("&Gerar e Enviar NF-e"));
    BitBtn_Danfe = botaoDaNFe(this, "BitBtn_Danfe", QStringLiteral("&Imprimir DANFE"));
    BitBtn_Fechar = botaoDaNFe(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_Marcar, BitBtn_Enviar, BitBtn_Danfe})
        acoes->addWidget(b);
    acoes->addStretch();
    acoes->addWidget(BitBtn_Fechar);
    raiz->addLayout(acoes);
    resize(900, 520);

    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_NfImprimeNFE2::Pesquisar);
    connect(BitBtn_Marcar, &QPushButton::clicked, this, &TForm_NfImprimeNFE2::MarcaDesmarca);
    connect(BitBtn_Enviar, &QPushButton::clicked, this, &TForm_NfImprimeNFE2::Enviar);
    connect(BitBtn_Danfe, &QPushButton::clicked, this, &TForm_NfImprimeNFE2::Danfe);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_NfImprimeNFE2::Pesquisar()
{
    try {
        // The period goes to the server first, and the rows are then read through
        // ProviderEmissaoNFe, so the two steps cannot change places. The answer of the call itself
        // is not used.
        m_logistica->appServer().call(QStringLiteral("PesquisaEmissaoNFe"), {DateEdit_Inicio->date(), DateEdit_Fim->date()});
        abrePesquisa(*ClientDataSet_Notas, *m_logistica, ProviderEmissaoNFe);
        preencheGradeDaNFe(DBGrid_Notas, *ClientDataSet_Notas, true);
        Label_Status->setText(QString::fromUtf8("%1 Nota(s) Fiscal(is) aguardando NF-e.").arg(DBGrid_Notas->rowCount()));
    } catch (const data::RemoteError &e) {
        // When the call fails, the grid and the status line keep what the previous search left.
        ui::showMessage(e.message());
    }
}

void TForm_NfImprimeNFE2::MarcaDesmarca()
{
    // Unmarks only when every row is marked, else marks them all: with 3 of 5 marked the result is
    // 5, and a second click gives none. An empty grid is left alone.
    const bool marca = controlesMarcados(DBGrid_Notas).size() != DBGrid_Notas->rowCount();
    for (int i = 0; i < DBGrid_Notas->rowCount(); ++i)
        DBGrid_Notas->item(i, 0)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
}

void TForm_NfImprimeNFE2::Enviar()
{
    // Taken once, before the question, so the number the clerk confirms is the number sent.
    const QStringList marcadas = controlesMarcados(DBGrid_Notas);
    if (marcadas.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Nenhuma Nota Fiscal marcada."));
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8("Gerar e enviar a NF-e de %1 Nota(s) Fiscal(is)?").arg(marcadas.size())))
        return;
    // The waits below handle clicks, so an enabled button could start a second sending inside this
    // one.
    BitBtn_Enviar->setEnabled(false);
    // One step for the sending and one for each query of the receipt. If consultasDoRecibo were
    // 10, the maximum would be 11: the sending sets 1, the first query 2 and the tenth 11.
    ProgressBar_Envio->setRange(0, consultasDoRecibo + 1);
    ProgressBar_Envio->setValue(0);
    Label_Status->setText(QString::fromUtf8("Enviando o lote à SEFAZ..."));
    // Paints the message and the empty bar now, since the remote call holds the window until it
    // returns.
    QCoreApplication::processEvents();
    int autorizadas = 0;
    try {
        // All marked invoices travel in one call, their control numbers joined by commas, as in
        // 101,102,103.
        const data::DataPacket envio =
            m_logistica->appServer().call(QStringLiteral("EnviaLoteNFe"), {marcadas.join(QLatin1Char(','))}).value<data::DataPacket>();
        mostraResultados(DBGrid_Notas, envio);
        ProgressBar_Envio->setValue(1);
        // The batch has one receipt, so the last one found in the rows serves for all. If no row
        // brings a receipt there is nothing to wait for, and the loop below does not run.
        QString recibo;
        for (const data::Row &r : envio.rows)
            if (const QString v = r.value(envio.indexOf(QStringLiteral("ReciboNFe"))).toString().trimmed(); !v.isEmpty())
                recibo = v;
        // Starts as the answer to the sending, so the count below also works when no query is
        // made.
        data::DataPacket resposta = envio;
        // Asks at most consultasDoRecibo times, pausing before each query to give the authority
        // time. A batch still unprocessed after the last one is not an error: its invoices are
        // just not counted as authorized.
        for (int i = 0; !recibo.isEmpty() && i < consultasDoRecibo; ++i) {
            Label_Status->setText(QString::fromUtf8("Aguardando o processamento do lote pela SEFAZ (recibo %1)...").arg(recibo));
            esperaPintando(pausaDaConsultaMs);
            resposta = m_logistica->appServer().call(QStringLiteral("ConsultaReciboNFe"), {recibo}).value<data::DataPacket>();
            mostraResultados(DBGrid_Notas, resposta);
            ProgressBar_Envio->setValue(i + 2);
            bool emProcesso = false;
            for (const data::Row &r : resposta.rows) {
                const QString codigo = r.value(resposta.indexOf(QStringLiteral("CodigoSituacaoNFe"))).toString().trimmed();
                // 103 means the batch was received and 105 that it is being processed. A single
                // row in either state keeps the whole batch waiting, as the receipt is queried as
                // a unit.
                emProcesso = emProcesso || codigo == QLatin1String("103") || codigo == QLatin1String("105");
            }
            if (!emProcesso)
                break;
        }
        // The loop may have ended early, so the bar is filled here.
        ProgressBar_Envio->setValue(ProgressBar_Envio->maximum());
        for (const data::Row &r : resposta.rows) {
            // Only 100, authorized, is counted and saved. Rejected invoices keep their reason in
            // the grid.
            if (r.value(resposta.indexOf(QStringLiteral("CodigoSituacaoNFe"))).toString().trimmed() != QLatin1String("100"))
                continue;
            ++autorizadas;
            const QString controle = r.value(resposta.indexOf(QStringLiteral("Controle"))).toString().trimmed();
            const QString chave = r.value(resposta.indexOf(QStringLiteral("ChaveNFe"))).toString().trimmed();
            // The XML is fetched again from the server now that the invoice is authorized, then
            // saved under its key. The first argument is read by position, so the server must keep
            // that column first in its answer.
            const QString xml = xmlDaNota(r.value(0).toString().trimmed(), controle);
            gravaXmlNaPastaNFe(chave, xml);
        }
    } catch (const data::RemoteError &e) {
        // Invoices counted before the failure stay in autorizadas, so the summary and the DANFE
        // question below still cover them.
        ui::showMessage(e.message());
    }
    // Reached after a remote error as well as after success, so the clerk can send again.
    BitBtn_Enviar->setEnabled(true);
    Label_Status->setText(QString::fromUtf8("%1 NF-e autorizada(s); o XML está na pasta NFe.").arg(autorizadas));
    // Authorized rows are found by the text of the grid's result column, which begins with the
    // status code, so that column's place and format must stay as they are.
    if (autorizadas > 0 && ui::askYesNo(QString::fromUtf8("Imprimir o DANFE das NF-e autorizadas?")))
        for (int i = 0; i < DBGrid_Notas->rowCount(); ++i)
            if (DBGrid_Notas->item(i, 6)->text().startsWith(QLatin1String("100")) &&
                !mostraDanfe(xmlDaNota(DBGrid_Notas->item(i, 0)->data(Qt::UserRole).toString(), controleDaLinha(DBGrid_Notas, i)), this))
                break;   // the clerk was told why once
}

void TForm_NfImprimeNFE2::Danfe()
{
    // Works on the row under the cursor, not on the check marks; currentRow is -1 when there is
    // none.
    const int linha = DBGrid_Notas->currentRow();
    if (linha < 0) {
        ui::showMessage(QString::fromUtf8("Selecione uma Nota Fiscal."));
        return;
    }
    mostraDanfe(xmlDaNota(DBGrid_Notas->item(linha, 0)->data(Qt::UserRole).toString(), controleDaLinha(DBGrid_Notas, linha)), this);
}

void registraTelaNfImprimeNFE2()
{
    // Registers a maker, not a window: each opening by this name builds a new screen with the
    // default broker, and the screen deletes itself on closing.
    ui::registerScreen(QStringLiteral("TForm_NfImprimeNFE2"), [] { return new TForm_NfImprimeNFE2; });
}

} // namespace cv::nfe
