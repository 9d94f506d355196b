/*
 * Two screens for sellers' payment receipts, one that prints them and one that cancels them. Both
 * read the receipts of the configured branch into a local ClientDataSet_Recibos shown in a grid,
 * and act on its current row. The Situacao text of that row decides what is allowed, and the
 * server is asked to make each change. Only after the server answers true is the new state written
 * into the local row, so the grid follows the server without a new search.
 */
#include "sales/commissions/ReciboVendedor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "sales/commissions/Consultas.h"
#include "sales/commissions/ImpressaoVendedor.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

QString rv(const char *t) { return QString::fromUtf8(t); }

// Reads a trimmed field of the current row and gives an empty string when the list is closed, has
// no rows or lacks the field. Trimming matters for Situacao, which is compared for equality with
// the state constants.
QString campoDaLista(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// The columns used by both grids: field, title, width and display format. The field names must
// match the ones the query returns.
QList<data::DataSetModel::Column> colunasDosRecibos()
{
    return {{rv("Filial"), rv("Filial"), 45, {}},
            {rv("NumeroDoRecibo"), rv("Recibo"), 90, {}},
            {rv("CnpjCpf"), rv("CNPJ/CPF"), 130, {}},
            {rv("RazaoSocial"), rv("Vendedor"), 260, {}},
            {rv("DataDeEmissao"), rv("Emissão"), 85, rv("dd/mm/yyyy")},
            {rv("ValorDaComissao"), rv("Valor"), 90, rv(",#0.00")},
            {rv("Situacao"), rv("Situação"), 170, {}}};
}

// The row shows the new state; the list is the workstation's copy and is never applied.
void mostraSituacao(data::ClientDataSet *ds, const char *situacao)
{
    data::Field *f = ds->fieldByName(rv("Situacao"));
    f->setReadOnly(false);
    ds->edit();
    f->setValue(rv(situacao));
    ds->post();
}

// Key handling common to both windows. True means the key was used; on false the caller passes it
// on to QWidget. Ctrl+K gets its turn before Escape.
bool teclaDaTela(QWidget *tela, QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(tela, e))
        return true;
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    return false;
}

} // namespace

// Packs the current widgets into the helper that holds the selection logic, so the form keeps no
// second copy of that state. The values are positional, and the 10 must stay equal to the one
// given to monta in the constructor.
shell::SelecaoDeRecibos TForm_ReciboVendedorImpressao::selecao() const
{
    return {ComboBox_Selecionar, Panel_Intervalo, Edit_ReciboInicial, Edit_ReciboFinal, BitBtn_Pesquisar, 10};
}

TForm_ReciboVendedorImpressao::TForm_ReciboVendedorImpressao(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    setObjectName(rv("Form_ReciboVendedorImpressao"));
    setWindowTitle(rv("Impressão de Recibo de Pagamento de Vendedores"));
    // Closing the window also destroys it, so whoever opened it must not keep using the pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    ClientDataSet_Recibos = registers::novoDataSet(this, "ClientDataSet_Recibos", m_faturamento, rv("DataSetProvider_Geral"));
    ClientDataSet_Recibos->setLogChanges(false);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    // Creates the selection widgets and sets BitBtn_Pesquisar through the pointer. It has to come
    // before the connects below and before any call of selecao, which both use these members.
    const shell::SelecaoDeRecibos linha = shell::SelecaoDeRecibos::monta(this, topo, 10, &BitBtn_Pesquisar);
    ComboBox_Selecionar = linha.selecionar;
    Panel_Intervalo = linha.intervalo;
    Edit_ReciboInicial = linha.inicial;
    Edit_ReciboFinal = linha.final;
    topo->addStretch();
    raiz->addLayout(topo);

    DBGrid_Recibos = registers::novaGrade(this, "DBGrid_Recibos", ClientDataSet_Recibos, colunasDosRecibos());
    registers::ordenaPeloTitulo(DBGrid_Recibos);
    raiz->addWidget(DBGrid_Recibos, 1);

    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = registers::novoBotao(this, "BitBtn_Imprimir", rv("Imprimir"));
    BitBtn_Visualizar = registers::novoBotao(this, "BitBtn_Visualizar", rv("Visualizar Recibo (Vídeo)"));
    BitBtn_Configurar = registers::novoBotao(this, "BitBtn_Configurar", rv("Configurar"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", rv("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", rv("&Fechar"));
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Visualizar, BitBtn_Configurar, BitBtn_Ajuda})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    connect(ComboBox_Selecionar, &QComboBox::activated, this, [this] { EscolheSelecao(); });
    connect(Edit_ReciboInicial, &QLineEdit::editingFinished, this, [this] { SaiuDoReciboInicial(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    // The text passed says whether the receipt is shown on screen: "NAO" goes for the Imprimir
    // button, "SIM" for the preview button and for a double click on a row.
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprime(rv("NAO")); });
    connect(BitBtn_Visualizar, &QPushButton::clicked, this, [this] { Imprime(rv("SIM")); });
    connect(DBGrid_Recibos, &QTableView::doubleClicked, this, [this] { Imprime(rv("SIM")); });
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dialogo(&impressora, this);
        ui::runModal(dialogo);
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_ReciboVendedorImpressao::EscolheSelecao() { selecao().escolhe(); }

void TForm_ReciboVendedorImpressao::SaiuDoReciboInicial() { selecao().saiuDoInicial(); }

// Opens the list with the receipts of the chosen selection for the branch in the configuration.
// "RV" is the alias of the receipts in the query, which the added condition needs. Returns false,
// after a message, when there is nothing to show.
bool TForm_ReciboVendedorImpressao::Pesquisar()
{
    if (!selecao().abre(*ClientDataSet_Recibos, rv(consultas::RecibosDaFilial), rv("RV"), shell::Config().Filial.trimmed())) {
        ui::showMessage(rv(MsgSemRecibosNoIntervalo));
        return false;
    }
    return true;
}

// A cancelled receipt is refused, and one in any state other than awaiting printing is simply
// printed again. One awaiting printing goes through three steps in order: the server must agree,
// the receipt must reach the printer, and the server must record it. A stop at any step leaves the
// row as it was, so the next attempt takes the same path.
void TForm_ReciboVendedorImpressao::Imprime(const QString &visualizar)
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(rv(MsgSemReciboParaImprimir));
        return;
    }
    // Read before any printing or server call, so all the steps below work with the same branch
    // and number.
    const QString filial = campoDaLista(ds, "Filial"), numero = campoDaLista(ds, "NumeroDoRecibo"), sit = campoDaLista(ds, "Situacao");
    if (sit == QLatin1String(consultas::Cancelado)) {
        ui::showMessage(rv(MsgReciboCancelado));
        return;
    }
    if (sit != QLatin1String(consultas::AguardandoImpressao)) {
        ImprimeReciboVendedor(filial, numero, visualizar);   // a reprint: nothing to ask nor mark
        return;
    }
    if (!m_faturamento->appServer().call(QLatin1String(consultas::MetodoImpressao), {filial, numero}).toBool())
        return;
    // marked only once it went to the printer: a preview closed without printing leaves it waiting
    if (!saiuNaImpressora(ImprimeReciboVendedor(filial, numero, visualizar)))
        return;
    // The row changes only if the server confirms the mark; otherwise it goes on showing that it
    // awaits printing.
    if (m_faturamento->appServer().call(QLatin1String(consultas::MetodoMarcaImpresso), {filial, numero}).toBool())
        mostraSituacao(ds, consultas::Impresso);
}

void TForm_ReciboVendedorImpressao::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

TForm_ReciboVendedorCancelar::TForm_ReciboVendedorCancelar(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    setObjectName(rv("Form_ReciboVendedorCancelar"));
    setWindowTitle(rv("Cencelamento de Recibo de Pagamento de Vendedores"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 360);
    ClientDataSet_Recibos = registers::novoDataSet(this, "ClientDataSet_Recibos", m_faturamento, rv("DataSetProvider_Geral"));
    ClientDataSet_Recibos->setLogChanges(false);

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(rv("Numero do Recibo")));
    Edit_NumeroDoRecibo = new QLineEdit(this);
    Edit_NumeroDoRecibo->setObjectName(rv("Edit_NumeroDoRecibo"));
    // The upper limit stays below 2147483647, the largest value of the 32-bit int the validator
    // works with.
    Edit_NumeroDoRecibo->setValidator(new QIntValidator(0, 2000000000, Edit_NumeroDoRecibo));
    topo->addWidget(Edit_NumeroDoRecibo);
    BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", rv("Pesquisar"));
    topo->addWidget(BitBtn_Pesquisar);
    topo->addStretch();
    raiz->addLayout(topo);
    DBGrid_Recibos = registers::novaGrade(this, "DBGrid_Recibos", ClientDataSet_Recibos, colunasDosRecibos());
    raiz->addWidget(DBGrid_Recibos, 1);
    auto *barra = new QHBoxLayout;
    BitBtn_Cancelar = registers::novoBotao(this, "BitBtn_Cancelar", rv("Cancelar Recibo"));
    BitBtn_Visualizar = registers::novoBotao(this, "BitBtn_Visualizar", rv("Visualizar Recibo (Vídeo)"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", rv("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", rv("&Fechar"));
    for (QPushButton *b : {BitBtn_Cancelar, BitBtn_Visualizar, BitBtn_Ajuda})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    // Enter in the number field moves to the search button and doesn't search by itself.
    connect(Edit_NumeroDoRecibo, &QLineEdit::editingFinished, this, [this] { BitBtn_Pesquisar->setFocus(); });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, [this] { CancelarRecibo(); });
    connect(BitBtn_Visualizar, &QPushButton::clicked, this, [this] { Visualizar(); });
    connect(DBGrid_Recibos, &QTableView::doubleClicked, this, [this] { Visualizar(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Looks up one receipt by number within the configured branch, so a number of another branch is
// reported as not registered. On failure the focus returns to the number field for another try.
bool TForm_ReciboVendedorCancelar::Pesquisar()
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    // Closed before the statement and its parameters are replaced; open then runs the new ones.
    ds->close();
    // The added part starts with " and ", so it relies on the base query ending inside its where
    // clause. Its Filial parameter is bound together with the number.
    ds->setCommandText(rv(consultas::RecibosDaFilial) + rv(" and (RV.NumeroDoRecibo=:NumeroDoRecibo)"));
    // The typed text goes through numeroDoRecibo before it is bound, so the comparison uses the
    // number in that form and not as typed.
    ds->params() = {data::Param{rv("Filial"), shell::Config().Filial.trimmed()},
                    data::Param{rv("NumeroDoRecibo"), shell::numeroDoRecibo(Edit_NumeroDoRecibo->text(), 10)}};
    ds->open();
    if (ds->isEmpty()) {
        ui::showMessage(rv(MsgReciboNaoCadastrado));
        Edit_NumeroDoRecibo->setFocus();
        return false;
    }
    return true;
}

// Rules out what the row already shows before troubling the user or the server: no receipt, one
// already cancelled, or one not yet printed. Then it asks for confirmation and calls the server,
// passing the login as well. The row and the final message change only when the server answers
// true.
void TForm_ReciboVendedorCancelar::CancelarRecibo()
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(rv(MsgSemReciboParaCancelar));
        return;
    }
    const QString sit = campoDaLista(ds, "Situacao");
    if (sit == QLatin1String(consultas::Cancelado)) {
        ui::showMessage(rv(MsgJaCancelado));
        return;
    }
    if (sit == QLatin1String(consultas::AguardandoImpressao)) {
        ui::showMessage(rv(MsgNaoImpresso));
        return;
    }
    if (!ui::askYesNo(rv(PerguntaCancelar)))
        return;
    // the server looks at every instalment of the payable and says why it refuses
    try {
        if (!m_faturamento->appServer()
                 .call(QLatin1String(consultas::MetodoCancelar),
                       {campoDaLista(ds, "Filial"), campoDaLista(ds, "NumeroDoRecibo"), shell::Config().Login.trimmed()})
                 .toBool())
            return;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    mostraSituacao(ds, consultas::Cancelado);
    ui::showMessage(rv(MsgCancelado));
}

// Shows the current receipt on screen, with the same "SIM" as the printing screen. An empty list
// and a cancelled receipt are refused with a message.
void TForm_ReciboVendedorCancelar::Visualizar()
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(rv(MsgSemReciboParaImprimir));
        return;
    }
    if (campoDaLista(ds, "Situacao") == QLatin1String(consultas::Cancelado)) {
        ui::showMessage(rv(MsgReciboCancelado));
        return;
    }
    ImprimeReciboVendedor(campoDaLista(ds, "Filial"), campoDaLista(ds, "NumeroDoRecibo"), rv("SIM"));
}

void TForm_ReciboVendedorCancelar::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::sales
