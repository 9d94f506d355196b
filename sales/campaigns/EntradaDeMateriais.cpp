/*
 * Keeps the material entries of the session's branch: searches them, adds, changes and deletes
 * them with their item lines, and confirms a waiting entry into the stock balances. One master
 * data set holds the entries and a nested one their items, so changes to both leave through the
 * master in aplica. The logistics broker serves the entries and their confirmation, the commercial
 * broker the server date, suppliers and products. Typing is processed as a box loses focus: the
 * product must be accepted before its quantity adds a line. Once confirmed, an entry can no longer
 * be deleted, lose a line or be confirmed again.
 */
#include "sales/campaigns/EntradaDeMateriais.h"

#include "pickups/ConsultaClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/MaterialDigitado.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

// Takes the last digits of the millisecond clock as text. At 1700000000123, a width of 12 gives
// "700000000123" and a width of 3 gives "123". Novo uses 12 digits for Controle, QuantidadeSaiu 3
// digits for Item.
QString tick(int largura) { return QString::number(QDateTime::currentMSecsSinceEpoch()).right(largura); }
QString campo(ClientDataSet *ds, const char *nome) { return textoDoCampo(ds, nome); }
// Second line of two refusals, the one in Deletar and the one in RetiraItem.
const QString kLinhaDoSaldo = QString::fromUtf8("A Entrada já foi Confirmada e adicionada ao Saldo dos produtos...");

// The quantity as typed on a Brazilian workstation ("1.250,5"); false when it is no number.
bool quantidadeDigitada(const QString &texto, double &valor)
{
    // An empty box counts as zero and succeeds, so the caller gets false only for text that does
    // not convert. The sign is not judged here; QuantidadeSaiu refuses negatives itself.
    QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = 0;
        return true;
    }
    // Dots must go before the comma becomes the decimal point, or the new point would be removed
    // too. "1.250,5" turns into "1250,5", then "1250.5". A dot is never read as a decimal sign:
    // "1.5" gives 15.
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

QToolButton *botao(QToolBar *barra, const char *nome, const char *texto, std::function<void()> acao)
{
    return botaoDaBarra(barra, nome, texto, std::move(acao));
}

} // namespace

// The data sets are built before the widgets because the grids and data-bound boxes are tied to
// them as they are created. The search comes last, since it opens the data set and writes to the
// supplier box and the grid.
TForm_EntradaDeMateriais::TForm_EntradaDeMateriais(remote::ConnectionBroker *logistica, remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, u8("Logistica"))), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_EntradaDeMateriais"));
    setWindowTitle(u8("Entrada de Materias"));
    // Closing the window destroys it together with its child data sets, so it has to be created on
    // the heap and a plain pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_EntradaVRK = registers::novoDataSet(this, "ClientDataSet_EntradaVRK", m_logistica, QLatin1String(sql::ProviderEntradaVRK));
    ClientDataSet_EntradaVRKItem = new ClientDataSet(this);
    ClientDataSet_EntradaVRKItem->setObjectName(u8("ClientDataSet_EntradaVRKItem"));
    // The items are a field of the master row, not a query of their own: they open and scroll with
    // the entry, and aplica needs to call only the master's applyUpdates.
    ClientDataSet_EntradaVRKItem->setDataSetField(ClientDataSet_EntradaVRK, QLatin1String(sql::NivelDosItens));
    ClientDataSet_EntradaVRK->afterOpen = [](ClientDataSet &ds) {
        // keys, branch, date and state are the server's; the supplier's name is shown only
        for (const char *k : {"FilialLancamento", "Controle", "DataDeEntrada", "Situacao", "RazaoSocial"})
            if (data::Field *f = ds.findField(QLatin1String(k)))
                f->setRequired(false);
        // FornecedorSaiu writes the supplier's name into this field to show it in the grid, which
        // a read-only field would refuse.
        if (data::Field *f = ds.findField(u8("RazaoSocial")))
            f->setReadOnly(false);
        // The item fields can be reached only once the master is open, through the nested data set
        // of this field. That is why the rules are relaxed here, after each open, and not once in
        // the constructor. Columns that are absent are skipped.
        if (data::Field *f = ds.findField(QLatin1String(sql::NivelDosItens)))
            if (ClientDataSet *itens = f->nestedDataSet())
                for (const char *k : {"FilialLancamento", "Controle", "Item", "Filial", "DescricaoDoProduto"})
                    if (data::Field *i = itens->findField(QLatin1String(k)))
                        i->setRequired(false);
    };
    // The server's reason for refusing a row is shown here. aplica therefore adds no message of
    // its own when applyUpdates reports errors, and only drops the pending changes.
    for (ClientDataSet *ds : {ClientDataSet_EntradaVRK, ClientDataSet_EntradaVRKItem})
        ds->onReconcileError = [](data::ReconcileEvent &e) {
            ui::showMessage(e.error.message);
            return data::ReconcileAction::Cancel;
        };
    // Called by FornecedorSaiu when the typed name matches several suppliers. It gets the typed
    // text and returns the chosen CNPJ; an empty result means nothing was chosen. It can be
    // replaced after construction.
    escolheFornecedor = [](const QString &texto) {
        return pickups::PesquisaClienteDaColeta(u8("RAZÃO SOCIAL"), texto, u8("Consultando Fornecedor"), u8("NAO"), u8("NAO"));
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(u8("ToolBar"));
    botao(barra, "ToolButton_Novo", "Novo", [this] { Novo(); });
    botao(barra, "ToolButton_Salvar", "Salvar", [this] { Salvar(); });
    botao(barra, "ToolButton_Deletar", "Deletar", [this] { Deletar(); });
    botao(barra, "ToolButton_Cancelar", "Cancelar", [this] { Cancelar(); });
    botao(barra, "ToolButton_Anterior", "Anterior", [this] { Anterior(); });
    botao(barra, "ToolButton_Proximo", "Próximo", [this] { Proximo(); });
    barra->addSeparator();
    ToolButton_ConfirmarEntrada = botao(barra, "ToolButton_ConfirmarEntrada", "Confirmar Entrada", [this] { ConfirmarEntrada(); });
    botao(barra, "ToolButton_Ajuda", "Ajuda", [] {})->setEnabled(false);
    botao(barra, "ToolButton_Fechar", "Fechar", [this] { close(); });
    v->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u8("PageControl"));
    v->addWidget(PageControl, 1);

    // ---- Consulta
    auto *consulta = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(consulta);
    auto *hp = new QHBoxLayout;
    ComboBox_Pesquisa = new QComboBox(consulta);
    ComboBox_Pesquisa->setObjectName(u8("ComboBox_Pesquisa"));
    ComboBox_Pesquisa->addItems({u8("Número de Nota Fiscal"), u8("Período"), u8("Aguardando Confirmação")});
    Edit_NotaFiscalPesquisa = new QLineEdit(consulta);
    Edit_NotaFiscalPesquisa->setObjectName(u8("Edit_NotaFiscalPesquisa"));
    DateTimePicker_Inicio = new ui::DateEdit(QDate::currentDate(), consulta);
    DateTimePicker_Inicio->setObjectName(u8("DateTimePicker_Inicio"));
    DateTimePicker_Fim = new ui::DateEdit(QDate::currentDate(), consulta);
    DateTimePicker_Fim->setObjectName(u8("DateTimePicker_Fim"));
    for (QDateEdit *d : {DateTimePicker_Inicio, DateTimePicker_Fim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(u8("dd/MM/yyyy"));
    }
    Button_OK = new QPushButton(u8("OK"), consulta);
    Button_OK->setObjectName(u8("Button_OK"));
    hp->addWidget(new QLabel(u8("Pesquisa por"), consulta));
    hp->addWidget(ComboBox_Pesquisa);
    hp->addWidget(Edit_NotaFiscalPesquisa);
    hp->addWidget(DateTimePicker_Inicio);
    hp->addWidget(DateTimePicker_Fim);
    hp->addWidget(Button_OK);
    hp->addStretch(1);
    vc->addLayout(hp);
    DBGrid_Entradas = registers::novaGrade(consulta, "DBGrid_Entradas", ClientDataSet_EntradaVRK,
                                           {{u8("NotaFiscal"), u8("Nota Fiscal"), 80, {}},
                                            {u8("Cnpj"), u8("CNPJ"), 140, {}},
                                            {u8("RazaoSocial"), u8("Razão Social"), 280, {}},
                                            {u8("DataDeEntrada"), u8("Data de Entrada"), 100, u8("dd/mm/yyyy")},
                                            {u8("Situacao"), u8("Situção da Entrada"), 200, {}}});
    vc->addWidget(DBGrid_Entradas, 2);
    DBGrid_Itens = registers::novaGrade(consulta, "DBGrid_Itens", ClientDataSet_EntradaVRKItem,
                                        {{u8("CodigoDoProduto"), u8("Produto"), 70, {}},
                                         {u8("DescricaoDoProduto"), u8("Descrição"), 320, {}},
                                         {u8("Quantidade"), u8("Quantidade"), 90, u8("0.000")}});
    vc->addWidget(DBGrid_Itens, 1);
    // The remark on the search tab is read-only; it is typed in DBMemo_Observacao on the other
    // tab, bound to the same field.
    auto *obs = new ui::DBMemo(consulta);
    obs->setObjectName(u8("DBMemo_ObservacaoConsulta"));
    obs->setDataField(ClientDataSet_EntradaVRK, u8("Observacao"));
    obs->setReadOnly(true);
    obs->setMaximumHeight(60);
    vc->addWidget(obs);
    PageControl->addTab(consulta, u8("Consulta"));

    // ---- Manutenção
    auto *manut = new QWidget(PageControl);
    auto *vm = new QVBoxLayout(manut);
    auto *form = new QFormLayout;
    // A plain box, not bound to the data set: a typed name must first be resolved to a CNPJ by
    // FornecedorSaiu. Its text has to be refreshed by hand through mostraFornecedor whenever the
    // current entry changes or an edit is dropped.
    Edit_Fornecedor = new QLineEdit(manut);
    Edit_Fornecedor->setObjectName(u8("Edit_Fornecedor"));
    DBEdit_NotaFiscal = new ui::DBEdit(manut);
    DBEdit_NotaFiscal->setObjectName(u8("DBEdit_NotaFiscal"));
    DBEdit_NotaFiscal->setDataField(ClientDataSet_EntradaVRK, u8("NotaFiscal"));
    DBMemo_Observacao = new ui::DBMemo(manut);
    DBMemo_Observacao->setObjectName(u8("DBMemo_Observacao"));
    DBMemo_Observacao->setDataField(ClientDataSet_EntradaVRK, u8("Observacao"));
    DBMemo_Observacao->setMaximumHeight(70);
    form->addRow(u8("Fornecedor"), Edit_Fornecedor);
    form->addRow(u8("Nota Fiscal"), DBEdit_NotaFiscal);
    form->addRow(u8("Observação"), DBMemo_Observacao);
    vm->addLayout(form);
    auto *gi = new QGroupBox(u8("Materiais"), manut);
    auto *hi = new QHBoxLayout;
    Edit_Produto = new QLineEdit(gi);
    Edit_Produto->setObjectName(u8("Edit_Produto"));
    Edit_Produto->setMaximumWidth(90);
    Edit_Descricao = new QLineEdit(gi);
    Edit_Descricao->setObjectName(u8("Edit_Descricao"));
    // Filled only by ProdutoSaiu, after the product was found. QuantidadeSaiu relies on this and
    // takes an empty description as a product not yet accepted.
    Edit_Descricao->setReadOnly(true);
    Edit_Quantidade = new QLineEdit(gi);
    Edit_Quantidade->setObjectName(u8("Edit_Quantidade"));
    Edit_Quantidade->setMaximumWidth(100);
    hi->addWidget(new QLabel(u8("Produto"), gi));
    hi->addWidget(Edit_Produto);
    hi->addWidget(Edit_Descricao, 1);
    hi->addWidget(new QLabel(u8("Quantidade"), gi));
    hi->addWidget(Edit_Quantidade);
    auto *vg = new QVBoxLayout(gi);
    vg->addLayout(hi);
    // Shows the same item data set as DBGrid_Itens, so both grids share one current row, and
    // RetiraItem need not know in which of them the key was pressed.
    DBGrid_ItensManutencao = registers::novaGrade(gi, "DBGrid_ItensManutencao", ClientDataSet_EntradaVRKItem,
                                                  {{u8("CodigoDoProduto"), u8("Produto"), 70, {}},
                                                   {u8("DescricaoDoProduto"), u8("Descrição"), 320, {}},
                                                   {u8("Quantidade"), u8("Quantidade"), 90, u8("0.000")}});
    vg->addWidget(DBGrid_ItensManutencao);
    vm->addWidget(gi, 1);
    PageControl->addTab(manut, u8("Manutenção"));

    // Sends the key presses of both item grids through eventFilter, where Delete removes the
    // current line.
    for (QTableView *g : {DBGrid_Itens, DBGrid_ItensManutencao})
        g->installEventFilter(this);
    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, &TForm_EntradaDeMateriais::tipoMudou);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_EntradaDeMateriais::Pesquisar);
    connect(Edit_NotaFiscalPesquisa, &QLineEdit::editingFinished, this, [this] {
        const QString t = Edit_NotaFiscalPesquisa->text().trimmed();
        if (t.isEmpty())
            return;
        try {
            // The same conversion, with the same arguments, that NotaFiscalSaiu applies before
            // storing the number, so that the searched text has the form of the stored one.
            Edit_NotaFiscalPesquisa->setText(shell::IncrementaComZeros(t, 0, 8));
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8("Utilize apenas números para este Campo!"));
            Edit_NotaFiscalPesquisa->setFocus();
        }
    });
    connect(Edit_Fornecedor, &QLineEdit::editingFinished, this, &TForm_EntradaDeMateriais::FornecedorSaiu);
    connect(DBEdit_NotaFiscal, &QLineEdit::editingFinished, this, [this] { NotaFiscalSaiu(); });
    connect(Edit_Produto, &QLineEdit::editingFinished, this, [this] { ProdutoSaiu(); });
    connect(Edit_Quantidade, &QLineEdit::editingFinished, this, [this] { QuantidadeSaiu(); });
    // Set after Edit_Fornecedor exists, because each scroll writes to it.
    ClientDataSet_EntradaVRK->afterScroll = [this](ClientDataSet &) { mostraFornecedor(); };
    // Index 2 is "Aguardando Confirmação", which makes the search at the end of the constructor
    // list the entries still to be confirmed.
    ComboBox_Pesquisa->setCurrentIndex(2);
    tipoMudou();
    resize(900, 620);

    // the entries waiting for confirmation, as the screen opens
    Pesquisar();
}

void TForm_EntradaDeMateriais::tipoMudou()
{
    // The indexes follow the order of the items added in the constructor: 0 shows the invoice box,
    // 1 the two dates, and 2 neither, as that search takes no typed value. Pesquisar branches on
    // the same numbers, so a new choice has to be added in both places.
    const int k = ComboBox_Pesquisa->currentIndex();
    Edit_NotaFiscalPesquisa->setVisible(k == 0);
    DateTimePicker_Inicio->setVisible(k == 1);
    DateTimePicker_Fim->setVisible(k == 1);
}

void TForm_EntradaDeMateriais::Pesquisar()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    const int k = ComboBox_Pesquisa->currentIndex();
    // Closed before the command and its parameters change. If opening then fails, no rows of the
    // previous search stay behind under the new choice, and the other actions find an inactive
    // data set.
    ds->close();
    if (k == 0) {
        ds->setCommandText(QLatin1String(sql::EntradasPorNotaFiscal));
        ds->setParam(u8("NotaFiscal"), Edit_NotaFiscalPesquisa->text().trimmed());
    } else if (k == 1) {
        ds->setCommandText(QLatin1String(sql::EntradasDoPeriodo));
        // the last day is whole: an entry dated that day at any hour is found
        ds->setParam(u8("Inicio"), QDateTime(DateTimePicker_Inicio->date(), QTime(0, 0)));
        ds->setParam(u8("Fim"), QDateTime(DateTimePicker_Fim->date(), QTime(23, 59, 59, 999)));
    } else {
        ds->setCommandText(QLatin1String(sql::EntradasAguardando));
        ds->setParam(u8("Situacao"), QLatin1String(sql::AguardandoConfirmacao));
    }
    // Common to the three searches: the list is asked for the session's branch only.
    ds->setParam(u8("FilialLancamento"), shell::Config().Filial.trimmed());
    try {
        shell::ProcessaNoEscopo espera(u8("Aguarde...Pesquisando Entradas!"));
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    mostraFornecedor();
    // An empty result leaves the data set open, so Novo can still append to it without searching
    // again.
    if (ds->isEmpty()) {
        ui::showMessage(u8("Nota não Cadastrada!"));
        return;
    }
    DBGrid_Entradas->setFocus();
}

// Also has to hold for a row just appended by Novo, since Salvar and the supplier and invoice
// boxes do nothing without it.
bool TForm_EntradaDeMateriais::editando() const { return ClientDataSet_EntradaVRK->active() && ClientDataSet_EntradaVRK->isEditing(); }

// Decides whether an entry may still be deleted, lose an item or be confirmed. It reads the local
// row, which is why ConfirmarEntrada updates the state there after the server's success.
bool TForm_EntradaDeMateriais::aguardando() const
{
    return campo(ClientDataSet_EntradaVRK, "Situacao") == QLatin1String(sql::AguardandoConfirmacao);
}

void TForm_EntradaDeMateriais::mostraFornecedor()
{
    Edit_Fornecedor->setText(campo(ClientDataSet_EntradaVRK, "RazaoSocial"));
}

// Opens the master row for a change to its items. A row that is already being edited or was
// appended by Novo is left in its state.
void TForm_EntradaDeMateriais::preparaEdicao()
{
    if (!editando())
        ClientDataSet_EntradaVRK->edit();
}

// Sends the posted changes of the entry and its items. With nothing pending it returns true
// without calling the server. On a refusal or a failed call the local changes are thrown away, so
// the grid goes back to the rows last received and the typing is lost.
bool TForm_EntradaDeMateriais::aplica()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    try {
        if (ds->changeCount() > 0 && ds->applyUpdates(0) > 0) {
            ds->cancelUpdates();
            return false;
        }
    } catch (const data::RemoteError &e) {
        ds->cancelUpdates();
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

void TForm_EntradaDeMateriais::Novo()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    if (!ds->active())
        Pesquisar();
    QDate hoje;
    try {
        // The date comes from the server, not from the workstation's clock, and is read before the
        // append: if the call fails, no half-filled row is left in the data set.
        hoje = m_comercial->appServer().call(u8("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ds->append();
    ds->fieldByName(u8("FilialLancamento"))->setValue(shell::Config().Filial.trimmed());
    ds->fieldByName(u8("Controle"))->setValue(tick(12));
    // Stored at midnight, the very start of the range that Pesquisar builds, so an entry made
    // today is found with today as the first day.
    ds->fieldByName(u8("DataDeEntrada"))->setValue(QDateTime(hoje, QTime(0, 0)));
    ds->fieldByName(u8("Situacao"))->setValue(QLatin1String(sql::AguardandoConfirmacao));
    Edit_Fornecedor->clear();
    PageControl->setCurrentIndex(1);
    Edit_Fornecedor->setFocus();
}

void TForm_EntradaDeMateriais::Salvar()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    if (!editando())
        return;
    try {
        // A post refused by the data set, such as for a missing required field, keeps the row in
        // edit so the user can complete it. Only after a successful post is anything sent.
        ds->post();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The search tab returns only if the server took the entry; otherwise the maintenance tab
    // stays in front.
    if (aplica())
        PageControl->setCurrentIndex(0);
}

void TForm_EntradaDeMateriais::Cancelar()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    if (!ds->active())
        return;
    // Two steps are needed: cancel ends the edit of the current row, and cancelUpdates drops what
    // was already posted locally but not sent, such as item lines.
    ds->cancel();
    ds->cancelUpdates();
    mostraFornecedor();
    PageControl->setCurrentIndex(0);
}

void TForm_EntradaDeMateriais::Deletar()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    if (!ds->active() || ds->isEmpty())
        return;
    if (!ui::askYesNo(u8("Confirma a Exclusão desta Entrada de Material?")))
        return;
    if (!aguardando()) {
        ui::showMessage(u8("Entrada não pode ser Excluida!") + u'\n' + kLinhaDoSaldo);
        return;
    }
    // Removed locally first, then sent. If the server refuses, the cancelUpdates in aplica brings
    // the row back.
    ds->remove();
    aplica();
}

// Does nothing during an edit, as does Proximo, so the buttons cannot leave a row that still needs
// Salvar or Cancelar.
void TForm_EntradaDeMateriais::Anterior()
{
    if (ClientDataSet_EntradaVRK->active() && !editando())
        ClientDataSet_EntradaVRK->prior();
}

void TForm_EntradaDeMateriais::Proximo()
{
    if (ClientDataSet_EntradaVRK->active() && !editando())
        ClientDataSet_EntradaVRK->next();
}

void TForm_EntradaDeMateriais::FornecedorSaiu()
{
    const QString texto = Edit_Fornecedor->text().trimmed();
    // The comparison with the current name stops a second search when the box is left unchanged or
    // after the full name was filled in below.
    if (!editando() || texto.isEmpty() || texto == campo(ClientDataSet_EntradaVRK, "RazaoSocial"))
        return;
    if (!shell::ValidaTextoDePesquisa(texto)) {
        Edit_Fornecedor->setFocus();
        return;
    }
    data::DataPacket p;
    try {
        // Searches by the beginning of the name: "MADE" is sent as "MADE%". The typed text is
        // escaped first, and the final % is added afterwards so that it stays a wildcard.
        p = registers::consulta(m_comercial, QLatin1String(sql::FornecedoresPorNome), {Param{u8("RazaSocial"), shell::EscapaLike(texto) + u'%'}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    QString cnpj, razao;
    if (p.rows.isEmpty()) {
        ui::showMessage(u8("Cliente não Encontrado..."));
        Edit_Fornecedor->setFocus();
        return;
    }
    // A single match is taken without asking. Column 0 is the CNPJ and column 1 the name, an order
    // that the query text has to keep.
    if (p.rows.size() == 1) {
        cnpj = p.rows.first().value(0).toString().trimmed();
        razao = p.rows.first().value(1).toString().trimmed();
    } else {
        cnpj = escolheFornecedor ? escolheFornecedor(texto).trimmed() : QString();
        if (cnpj.isEmpty()) {
            Edit_Fornecedor->setFocus();
            return;
        }
        // The choice window returns only the CNPJ, so the name is read again by it. If no row
        // comes back, the name stays empty while the CNPJ is still stored.
        const data::DataPacket um = registers::consulta(m_comercial, QLatin1String(sql::FornecedorPorCnpj), {Param{u8("Cnpj"), cnpj}});
        razao = um.rows.isEmpty() ? QString() : um.rows.first().value(1).toString().trimmed();
    }
    Edit_Fornecedor->setText(razao);
    ClientDataSet_EntradaVRK->fieldByName(u8("Cnpj"))->setValue(cnpj);
    if (data::Field *f = ClientDataSet_EntradaVRK->findField(u8("RazaoSocial")))
        f->setValue(razao);
}

// Returns false only when the text could not be converted; an empty box or a row not in edit
// counts as nothing to do and gives true.
bool TForm_EntradaDeMateriais::NotaFiscalSaiu()
{
    if (!editando())
        return true;
    const QString t = DBEdit_NotaFiscal->text().trimmed();
    if (t.isEmpty())
        return true;
    try {
        const QString nota = shell::IncrementaComZeros(t, 0, 8);
        DBEdit_NotaFiscal->setText(nota);
        // The field is set directly as well as the box, so the row holds the converted number and
        // not the text as typed.
        ClientDataSet_EntradaVRK->fieldByName(u8("NotaFiscal"))->setValue(nota);
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Utilize apenas números para este campo..."));
        DBEdit_NotaFiscal->setFocus();
        return false;
    }
    return true;
}

bool TForm_EntradaDeMateriais::ProdutoSaiu()
{
    if (!ClientDataSet_EntradaVRK->active())
        return false;
    const std::optional<data::Row> r = materialDigitado(Edit_Produto, m_comercial, sql::ProdutoDaEntrada);
    if (!r)
        return false;
    const QString codigo = Edit_Produto->text().trimmed();
    // A product may appear once per entry. When it is found, locate also moves the grids to the
    // existing line, which shows the user where it is.
    if (ClientDataSet_EntradaVRKItem->active() && ClientDataSet_EntradaVRKItem->locate(u8("CodigoDoProduto"), codigo)) {
        ui::showMessage(u8("Produto já esta Cadastrado nesta Entrada!"));
        Edit_Produto->setFocus();
        return false;
    }
    Edit_Descricao->setText(r->value(0).toString().trimmed());
    Edit_Quantidade->setFocus();
    return true;
}

bool TForm_EntradaDeMateriais::QuantidadeSaiu()
{
    // Leaving the quantity box without an accepted product does nothing. This also ends a repeated
    // signal: after a line is added the product box is empty, so the focus change that follows
    // cannot add it twice.
    if (Edit_Produto->text().trimmed().isEmpty() || Edit_Descricao->text().isEmpty())
        return false;
    double q = 0;
    if (!quantidadeDigitada(Edit_Quantidade->text(), q) || q < 0) {
        ui::showMessage(u8("Você precisa digitar uma Quantidade Válida para este Campo!"));
        Edit_Quantidade->setFocus();
        return false;
    }
    // The master must be in edit before a line is appended, because the items are part of its row.
    // The post below is local only; the line reaches the server with Salvar.
    preparaEdicao();
    ClientDataSet *i = ClientDataSet_EntradaVRKItem;
    i->append();
    // The line carries its entry's branch and control key, copied from the master, and the same
    // branch once more as Filial.
    i->fieldByName(u8("FilialLancamento"))->setValue(ClientDataSet_EntradaVRK->fieldByName(u8("FilialLancamento"))->value());
    i->fieldByName(u8("Controle"))->setValue(ClientDataSet_EntradaVRK->fieldByName(u8("Controle"))->value());
    i->fieldByName(u8("Item"))->setValue(tick(3));
    i->fieldByName(u8("Filial"))->setValue(ClientDataSet_EntradaVRK->fieldByName(u8("FilialLancamento"))->value());
    i->fieldByName(u8("CodigoDoProduto"))->setValue(Edit_Produto->text().trimmed());
    i->fieldByName(u8("DescricaoDoProduto"))->setValue(Edit_Descricao->text().trimmed());
    i->fieldByName(u8("Quantidade"))->setValue(q);
    i->post();
    // The boxes are emptied before the focus moves, since that move makes the quantity box run
    // this method again.
    Edit_Produto->clear();
    Edit_Descricao->clear();
    Edit_Quantidade->clear();
    Edit_Produto->setFocus();
    return true;
}

void TForm_EntradaDeMateriais::RetiraItem()
{
    ClientDataSet *i = ClientDataSet_EntradaVRKItem;
    if (!i->active() || i->isEmpty())
        return;
    if (!aguardando()) {
        ui::showMessage(u8("Produto não pode ser retirado desta Entrada!") + u'\n' + kLinhaDoSaldo);
        return;
    }
    if (!ui::askYesNo(u8("Confirma a Retirada deste Material?")))
        return;
    // Must be read before preparaEdicao, which makes editando() true. For a saved entry that was
    // only being viewed, the removal is posted and sent at once; during an edit it waits for
    // Salvar and can still be undone by Cancelar.
    const bool gravada = !editando();
    preparaEdicao();
    i->remove();
    if (gravada) {
        ClientDataSet_EntradaVRK->post();
        aplica();
    }
}

void TForm_EntradaDeMateriais::ConfirmarEntrada()
{
    ClientDataSet *ds = ClientDataSet_EntradaVRK;
    // An entry in edit is refused because the call below sends the item lines as they are on the
    // screen, including those not yet saved.
    if (!ds->active() || ds->isEmpty() || editando()) {
        ui::showMessage(u8("Você precisa selecionar uma Entrada!"));
        return;
    }
    if (!aguardando()) {
        ui::showMessage(u8("Esta Entrada já foi Confirmada!"));
        return;
    }
    if (!ui::askYesNo(u8("Confirma a Entrada destes Materiais?")))
        return;
    bool ok = false;
    try {
        // The server receives the full item list, the invoice number, the CNPJ, the entry date and
        // the user's login; the control key is not sent. A false answer ends the method without a
        // message and leaves the local state as it was.
        ok = m_logistica->appServer()
                 .call(QLatin1String(sql::MetodoConfirmarEntrada),
                       {remote::Arg(QVariant::fromValue(ClientDataSet_EntradaVRKItem->data())), remote::Arg(campo(ds, "NotaFiscal")),
                        remote::Arg(campo(ds, "Cnpj")), remote::Arg(ds->fieldByName(u8("DataDeEntrada"))->value().toDate()),
                        remote::Arg(shell::Config().Login.trimmed())})
                 .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (!ok)
        return;
    // the server confirmed the entry with the balances: the grid only follows, nothing is sent
    ds->edit();
    ds->fieldByName(u8("Situacao"))->setValue(QLatin1String(sql::EntradaConfirmada));
    ds->post();
    // Takes the new state as already saved. Without it the change would stay pending and go to the
    // server with the next aplica.
    ds->mergeChangeLog();
    ui::showMessage(u8("Entrada Confirmada com Sucesso!"));
}

bool TForm_EntradaDeMateriais::eventFilter(QObject *watched, QEvent *event)
{
    // Delete is consumed even when RetiraItem refuses or the user says no, so the grid never
    // handles that key itself. Other events go on to the base class.
    if (event->type() == QEvent::KeyPress && (watched == DBGrid_Itens || watched == DBGrid_ItensManutencao)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RetiraItem();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace cv::sales
