/*
 * Builds the batch cancellation form and drives it between two datasets and one server call.
 * Construction fills the combo with recent batch numbers; Pesquisar loads the open instalments of
 * the number in the combo, and Cancelar asks for confirmation and has the server cancel the batch.
 * Both end in mostraTotal, which derives the total and the state of the cancel button from the
 * instalment dataset, so that dataset is the state the steps share. A cancellation needs a search
 * that returned rows first. Remote errors are caught here and shown as messages.
 */
#include "billing/CancelaLoteFaturamento.h"

#include "billing/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

using registers::t;

namespace {

// The wait window closes however the work ends.
struct EsperaDoLote {
    // Tied to scope: the window opens with the object and closes in the destructor, also when a
    // server call throws. Where the object is declared therefore decides whether the window is
    // gone before a catch block runs.
    explicit EsperaDoLote(const QString &texto) { shell::MostraProcessa(texto); }
    ~EsperaDoLote() { shell::FechaProcessa(); }
};

} // namespace

TForm_CancelaLoteFaturamento::TForm_CancelaLoteFaturamento(remote::ConnectionBroker *conexao, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CancelaLoteFaturamento"));
    setWindowTitle(QStringLiteral("Cancelamento de Lote de Faturamento"));
    // Closing the form deletes it, so it must be created with new, and a pointer kept to it
    // dangles once the user closes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept as a member because Cancelar calls the server method directly, outside the datasets
    // that share this broker.
    m_faturamento = conexao ? conexao : shell::dmConexao().ConnectionBroker_Faturamento;
    remote::ConnectionBroker *broker = m_faturamento;
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Lote = registers::novoDataSet(this, "ClientDataSet_Lote", broker, geral, QLatin1String(consultas::LotesRecentes));
    ClientDataSet_CancelarLote =
        registers::novoDataSet(this, "ClientDataSet_CancelarLote", broker, geral, QLatin1String(consultas::DuplicatasAbertasDoLote));
    // The client adds up the loaded rows under the name mostraTotal asks for; instalments of
    // 100.50 and 200.00 give 300.50. Renaming the aggregate or the ValorDaDuplicata column breaks
    // that lookup.
    ClientDataSet_CancelarLote->addAggregate({QStringLiteral("TotalLote"), QStringLiteral("Sum(ValorDaDuplicata)"), QStringLiteral("0.00")});
    ClientDataSet_CancelarLote->setAggregatesActive(true);

    auto *v = new QVBoxLayout(this);
    auto *abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("PageControl1"));
    auto *aba = new QWidget(abas);
    aba->setObjectName(QStringLiteral("TabSheet_CancelarLote"));
    auto *va = new QVBoxLayout(aba);
    DBGrid_CancelarLote = registers::novaGrade(aba, "DBGrid_CancelarLote", ClientDataSet_CancelarLote,
                                               {{QStringLiteral("Empresa"), QStringLiteral("Emp."), 40, {}},
                                                {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 80, {}},
                                                {QStringLiteral("SerieDaFatura"), t("Série"), 50, {}},
                                                {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 60, {}},
                                                {QStringLiteral("Emissao"), t("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                                {QStringLiteral("NossoNumero"), QStringLiteral("N.Numero"), 110, {}},
                                                {QStringLiteral("RazaoSocial"), t("Razão Social"), 260, {}},
                                                {QStringLiteral("ValorDaDuplicata"), QStringLiteral("Valor"), 90, QStringLiteral("###,##0.00")}});
    registers::ordenaPeloTitulo(DBGrid_CancelarLote);
    va->addWidget(DBGrid_CancelarLote);
    abas->addTab(aba, QStringLiteral("Cancelar Lote"));
    v->addWidget(abas, 1);

    auto *rodape = new QHBoxLayout;
    ComboBox_Lote = new QComboBox(this);
    ComboBox_Lote->setObjectName(QStringLiteral("ComboBox_Lote"));
    ComboBox_Lote->setEditable(true);
    ComboBox_Lote->setMinimumWidth(200);
    BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    BitBtn_Cancelar = registers::novoBotao(this, "BitBtn_Cancelar", QStringLiteral("Cancelar"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    Edit_TotalLote = new QLineEdit(this);
    Edit_TotalLote->setObjectName(QStringLiteral("Edit_TotalLote"));
    Edit_TotalLote->setReadOnly(true);
    Edit_TotalLote->setAlignment(Qt::AlignRight);
    rodape->addWidget(new QLabel(QStringLiteral("Numero do Lote"), this));
    rodape->addWidget(ComboBox_Lote);
    rodape->addWidget(BitBtn_Pesquisar);
    rodape->addWidget(BitBtn_Cancelar);
    rodape->addStretch(1);
    rodape->addWidget(new QLabel(QStringLiteral("Total do Lote"), this));
    rodape->addWidget(Edit_TotalLote);
    rodape->addWidget(BitBtn_Fechar);
    v->addLayout(rodape);

    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_CancelaLoteFaturamento::Pesquisar);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &TForm_CancelaLoteFaturamento::Cancelar);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(980, 480);
    // Runs after the widgets exist, since it fills the combo. The instalment dataset is still
    // closed at this point, so mostraTotal starts the form with a blank total and the cancel
    // button off.
    AbreLotes();
    mostraTotal();
}

void TForm_CancelaLoteFaturamento::AbreLotes()
{
    ComboBox_Lote->clear();
    try {
        ClientDataSet_Lote->close();
        // The query sorts downwards, so these are the ten highest batch numbers. An older batch
        // can still be typed, the combo being editable.
        ClientDataSet_Lote->setParam(QStringLiteral("Limite"), 10);
        ClientDataSet_Lote->open();
        for (ClientDataSet_Lote->first(); !ClientDataSet_Lote->eof(); ClientDataSet_Lote->next())
            ComboBox_Lote->addItem(ClientDataSet_Lote->fieldByName(QStringLiteral("NumeroDoLote"))->asString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Index 0 is the highest number, because of the query's descending order; -1 leaves nothing
    // selected when the list is empty or could not be loaded.
    ComboBox_Lote->setCurrentIndex(ComboBox_Lote->count() ? 0 : -1);
}

void TForm_CancelaLoteFaturamento::mostraTotal()
{
    // The one test behind both the button and the total: a closed dataset and an open one without
    // rows count alike as nothing to cancel.
    const bool cheio = ClientDataSet_CancelarLote->active() && !ClientDataSet_CancelarLote->isEmpty();
    BitBtn_Cancelar->setEnabled(cheio);
    Edit_TotalLote->setText(cheio ? text::formatFloat(u"0.00", ClientDataSet_CancelarLote->aggregateValue(QStringLiteral("TotalLote")).toDouble())
                                  : QString());
}

void TForm_CancelaLoteFaturamento::Pesquisar()
{
    try {
        // Declared inside the try, so on an error the window has already closed when the catch
        // shows its message.
        EsperaDoLote espera(QStringLiteral("Aguarde! Pesquisando Duplicatas do Lote"));
        ClientDataSet_CancelarLote->close();
        ClientDataSet_CancelarLote->setParam(QStringLiteral("P0"), ComboBox_Lote->currentText().trimmed());
        // P1 filters on the invoice's status and P2 on the instalment's, so paid instalments and
        // inactive invoices stay out of both grid and total.
        ClientDataSet_CancelarLote->setParam(QStringLiteral("P1"), QStringLiteral("ATIVA"));
        ClientDataSet_CancelarLote->setParam(QStringLiteral("P2"), QStringLiteral("ABERTA"));
        ClientDataSet_CancelarLote->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    mostraTotal();
    // Testing for an active dataset separates a search that ran and found no rows from one that
    // failed and has already shown its own message.
    if (ClientDataSet_CancelarLote->active() && ClientDataSet_CancelarLote->isEmpty())
        ui::showMessage(QStringLiteral("Lote de Faturamento não Cadastrado..."));
}

bool TForm_CancelaLoteFaturamento::Cancelar()
{
    const QString lote = ComboBox_Lote->currentText().trimmed();
    // The method is public and can be called without the button, so it repeats the button's
    // condition and returns false before asking anything.
    if (!ClientDataSet_CancelarLote->active() || ClientDataSet_CancelarLote->isEmpty())
        return false;
    if (!ui::askYesNo(QStringLiteral("Confirma o Cancelamento deste Lote de Faturamento ") + lote + u'?'))
        return false;
    BitBtn_Pesquisar->setEnabled(false);
    BitBtn_Cancelar->setEnabled(false);
    bool cancelado = false;
    {
        EsperaDoLote espera(QStringLiteral("Aguarde! Cancelando o Lote ") + lote);
        try {
            // the server acts as the session's user whatever login is sent
            const QVariant r = m_faturamento->appServer().call(QStringLiteral("CancelaLoteFaturamento"),
                                                               {lote, shell::Config().Login.trimmed()});
            // Only a boolean false counts as a refusal; true, or a reply of another type such as
            // an empty value, counts as cancelled.
            cancelado = !(r.typeId() == QMetaType::Bool && !r.toBool());
        } catch (const data::RemoteError &e) {
            // a refusal names the invoices in the way: shown after the wait window closed
            BitBtn_Pesquisar->setEnabled(true);
            // The rows are still loaded after an error, so this turns the cancel button back on
            // and the user can try again.
            mostraTotal();
            // The wait object lives outside this try and is still alive here, so the window is
            // closed by hand before the message. Its destructor then closes it a second time on
            // return.
            shell::FechaProcessa();
            ui::showMessage(e.message());
            return false;
        }
    }
    if (cancelado) {
        ui::showMessage(QStringLiteral("Lote de Faturamento ") + lote + QStringLiteral(" Cancelado com Sucesso..."));
        // With the dataset closed, the mostraTotal below blanks the total and keeps the cancel
        // button off until another search returns rows.
        ClientDataSet_CancelarLote->close();
    }
    BitBtn_Pesquisar->setEnabled(true);
    mostraTotal();
    return cancelado;
}

void TForm_CancelaLoteFaturamento::keyPressEvent(QKeyEvent *e)
{
    // A key the shared helper reports as handled stops here; the others get the normal widget
    // treatment.
    if (!registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
