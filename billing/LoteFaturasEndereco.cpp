/*
 * A window that lists the billing batches and previews the address check list of the chosen one.
 * The constructor builds the controls and data sets and ends by filling the combo through
 * AbreLotes. Imprimir then queries the batch's rows, wraps them in FonteDoLote and passes the
 * finished document to the preview. Both queries turn a data::RemoteError into a message, so it
 * does not leave the window.
 */
#include "billing/LoteFaturasEndereco.h"

#include "billing/Consultas.h"
#include "billing/ListaDeConferenciaDeEnderecos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billing {

using registers::t;

namespace {

// Adapts the query's packet to the list's interface. movimento must be filled before blocos is
// called, and the blocks are worked out anew on each call.
struct FonteDoLote : FonteDaConferencia {
    data::DataPacket movimento;
    QList<BlocoDaConferencia> blocos() override { return blocosDoLote(movimento); }
};

} // namespace

TForm_LoteFaturasEndereco::TForm_LoteFaturasEndereco(remote::ConnectionBroker *conexao, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_LoteFaturasEndereco"));
    setWindowTitle(t("Lote de Faturas Emitidas (Endereço)"));
    // The window deletes itself when closed, so it has to be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a connection from the caller, the session's billing connection is used for both data
    // sets.
    remote::ConnectionBroker *broker = conexao ? conexao : shell::dmConexao().ConnectionBroker_Faturamento;
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Lote = registers::novoDataSet(this, "ClientDataSet_Lote", broker, geral, QLatin1String(consultas::LotesDoFaturamento));
    // Only created here; it is opened in Imprimir, once the batch is known.
    ClientDataSet_Movimento = registers::novoDataSet(this, "ClientDataSet_Movimento", broker, geral, QLatin1String(consultas::MovimentoDoLote));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = registers::novoBotao(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"), t("Imprimir Relatório"));
    BitBtn_Configurar = registers::novoBotao(this, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Preview = registers::novoBotao(this, "BitBtn_Preview", QStringLiteral("Preview"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Configurar, BitBtn_Preview, BitBtn_Ajuda, BitBtn_Fechar})
        barra->addWidget(b);
    barra->addStretch(1);
    v->addLayout(barra);
    auto *h = new QHBoxLayout;
    ComboBox_Lote = new QComboBox(this);
    ComboBox_Lote->setObjectName(QStringLiteral("ComboBox_Lote"));
    ComboBox_Lote->setMinimumWidth(220);
    h->addWidget(new QLabel(QStringLiteral("Lote de Faturamento"), this));
    h->addWidget(ComboBox_Lote, 1);
    v->addLayout(h);
    v->addStretch(1);

    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_LoteFaturasEndereco::Imprimir);
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    // One captureless lambda serves both the button and the help key, so the two open the same
    // topic.
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0265")); };
    connect(BitBtn_Ajuda, &QPushButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because it fills the combo built above. A server failure here shows a message and
    // the window is still constructed.
    AbreLotes();
}

void TForm_LoteFaturasEndereco::AbreLotes()
{
    // Cleared before the query, so a reload does not repeat entries, and a failed one does not
    // leave the old batches on show.
    ComboBox_Lote->clear();
    try {
        ClientDataSet_Lote->close();
        ClientDataSet_Lote->open();
        for (ClientDataSet_Lote->first(); !ClientDataSet_Lote->eof(); ClientDataSet_Lote->next())
            ComboBox_Lote->addItem(ClientDataSet_Lote->field(0)->asString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    ComboBox_Lote->setCurrentIndex(ComboBox_Lote->count() ? 0 : -1);
}

// True once the preview has been called; false after a message for a server error or a batch
// without rows. The button ignores the answer.
bool TForm_LoteFaturasEndereco::Imprimir()
{
    const QString lote = ComboBox_Lote->currentText().trimmed();
    FonteDoLote fonte;
    try {
        // Closed before the parameters change, so that the open below fetches the batch now chosen
        // instead of keeping the rows of the previous one.
        ClientDataSet_Movimento->close();
        ClientDataSet_Movimento->setParam(QStringLiteral("P0"), lote);
        ClientDataSet_Movimento->setParam(QStringLiteral("P1"), QStringLiteral("FATURA IMPRESSA"));
        ClientDataSet_Movimento->setParam(QStringLiteral("P2"), QStringLiteral("ATIVA"));
        ClientDataSet_Movimento->open();
        fonte.movimento = ClientDataSet_Movimento->data();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // Stops here because the list would otherwise draw a page with just a heading and a zero
    // total.
    if (fonte.movimento.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Faturas Emitidas com este Numero de Lote"));
        return false;
    }
    // The document is complete before the preview receives it, so fonte can be a local of this
    // call.
    print::previewPages(ListaDeConferenciaDeEnderecos(fonte, MomentoDaConferencia::DepoisDaGeracao, lote));
    return true;
}

void TForm_LoteFaturasEndereco::keyPressEvent(QKeyEvent *e)
{
    // Only keys the shared handler does not take go on to QWidget, so a key is not handled twice.
    if (!registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
