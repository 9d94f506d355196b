/*
 * Shows the manifests on their way to the user's branch and tells the server to receive the
 * selected one. Both queries go through abre, which loads ClientDataSet_ViaBaixa and opens the
 * four datasets nested in it, so observations, products, branch flags and check-list follow the
 * selected row. A change of row calls MostraAbas, which shows or hides the two entry tabs. Receber
 * takes the typed quantities and evaluations from those nested datasets, sends them with the
 * manifest's key to ReceberManifesto, and lists again when the answer is true. Imprimir needs only
 * the selected row's key.
 */
#include "manifests/ConfirmacaoChegadaVeiculo.h"

#include "manifests/ConsultasDaChegada.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/FormularioDoManifesto.h"
#include "manifests/PesquisaDeManifestos.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/TelasDaChegada.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

namespace {

// The evaluation of a condition, picked from its two texts.
class AvaliacaoDaChegada : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The combo box is not editable, so this editor can only give the cell one of the two texts.
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(pai);
        c->setObjectName(QStringLiteral("DBComboBox_Avaliacao"));
        c->addItems({QStringLiteral("ADEQUADO"), QStringLiteral("INADEQUADO")});
        return c;
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        // findText compares the whole text with its case, so padding is trimmed first: "ADEQUADO
        // " would not match otherwise. A blank or unknown value gives -1 and shows entry 0,
        // ADEQUADO.
        const int k = c->findText(i.data(Qt::EditRole).toString().trimmed());
        c->setCurrentIndex(k < 0 ? 0 : k);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *m, const QModelIndex &i) const override
    {
        // Commit writes the text shown, picked or not: a blank cell that is opened and accepted
        // becomes ADEQUADO.
        m->setData(i, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

// Only the columns the user types into take input.
void soEditaveis(ClientDataSet *ds, const QStringList &editaveis)
{
    // A closed dataset is left alone, so this has to run after the opening. An empty list makes
    // every field read-only, which is how abre locks the observations.
    if (!ds->active())
        return;
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->field(i)->setReadOnly(!editaveis.contains(ds->field(i)->fieldName(), Qt::CaseInsensitive));
}

// The test for active comes first, so isEmpty is asked only of an open dataset.
bool temLinhas(ClientDataSet *ds) { return ds->active() && !ds->isEmpty(); }

} // namespace

// The order matters: datasets first, because the grids bind to them, then widgets, then signals,
// and the first Listar last, when everything that abre and MostraAbas touch exists.
TForm_ConfirmacaoChegadaVeiculo::TForm_ConfirmacaoChegadaVeiculo(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_ConfirmacaoChegadaVeiculo"));
    setWindowTitle(QString::fromUtf8("Confirmação de Chegada de Veículo"));
    // Closing the form destroys it together with its child datasets, so no pointer to it may be
    // kept after close.
    setAttribute(Qt::WA_DeleteOnClose);
    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto,
                          const QString &visualizar, const QString &codigo, bool frete) {
        return printouts::ImprimeManifesto(filial, viagem, serie, manifesto, visualizar, codigo, frete);
    };

    ClientDataSet_ViaBaixa = nomeado(new ClientDataSet(this), "ClientDataSet_ViaBaixa");
    ClientDataSet_ViaBaixa->setRemoteServer(m_operacional);
    ClientDataSet_ViaBaixa->setProviderName(QStringLiteral("DataSetProvider_ViaBaixa"));
    // A nested dataset has no provider of its own. Its rows come from a dataset field of
    // ClientDataSet_ViaBaixa, so they belong to the manifest that is current there.
    auto aninhado = [this](const char *nome, const char *campo) {
        auto *d = nomeado(new ClientDataSet(this), nome);
        d->setDataSetField(ClientDataSet_ViaBaixa, QLatin1String(campo));
        return d;
    };
    ClientDataSet_ViaBaixaObs = aninhado("ClientDataSet_ViaBaixaObs", "SQLDataSet_ViaBaixaObs");
    ClientDataSet_ViaBaixaPrd = aninhado("ClientDataSet_ViaBaixaPrd", "SQLDataSet_ViaBaixaPrd");
    ClientDataSet_ViaBaixaFil = aninhado("ClientDataSet_ViaBaixaFil", "SQLDataSet_ViaBaixaFil");
    ClientDataSet_ViaBaixaChk = aninhado("ClientDataSet_ViaBaixaChk", "SQLDataSet_ViaBaixaChk");

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Listar = botaoDaBarra(barra, "BitBtn_Listar", QString::fromUtf8("Listar Todos não Recebidos "));
    BitBtn_Receber = botaoDaBarra(barra, "BitBtn_Receber", QStringLiteral("&Receber Manifesto F6 "));
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Configurar = botaoDaBarra(barra, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    GroupBox_Pesquisa = nomeado(new QGroupBox(QString::fromUtf8("Pesquisa por Número de Manifesto"), this), "GroupBox_Pesquisa");
    auto *pesquisa = new QHBoxLayout(GroupBox_Pesquisa);
    Edit_Manifesto = nomeado(new ui::MaskEdit(GroupBox_Pesquisa), "Edit_Manifesto");
    Edit_Manifesto->setUpperCase(true);
    // The same width that ManifestoExit pads to; change both together.
    Edit_Manifesto->setMaxLength(8);
    Edit_Manifesto->setMaximumWidth(110);
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("&Pesquisar"), GroupBox_Pesquisa), "BitBtn_Pesquisar");
    // Stays disabled until the textChanged handler below sees something other than spaces.
    BitBtn_Pesquisar->setEnabled(false);
    pesquisa->addWidget(Edit_Manifesto);
    pesquisa->addWidget(BitBtn_Pesquisar);
    pesquisa->addStretch();
    raiz->addWidget(GroupBox_Pesquisa);

    DBGrid_ViaBaixa = registers::novaGrade(this, "DBGrid_ViaBaixa", ClientDataSet_ViaBaixa,
                                           {{QStringLiteral("Filial"), QStringLiteral("Origem"), 50, {}},
                                            {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 75, {}},
                                            {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 75, {}},
                                            {QStringLiteral("Serie"), QString::fromUtf8("Série"), 50, {}},
                                            {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 55, {}},
                                            {QStringLiteral("DataSaida"), QString::fromUtf8("Saída"), 80, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("HoraSaida"), QStringLiteral("Hora"), 50, {}},
                                            {QStringLiteral("DataPrevisaoChegada"), QStringLiteral("Chegada"), 80,
                                             QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("Placa"), QStringLiteral("Placa"), 75, {}},
                                            {QStringLiteral("Nome"), QStringLiteral("Motorista"), 220, {}}},
                                           registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_ViaBaixa);
    // the MDI frame opens at the screen's size hint: room for every column
    DBGrid_ViaBaixa->setMinimumSize(860, 200);
    raiz->addWidget(DBGrid_ViaBaixa, 3);

    DBGrid_Observacao = registers::novaGrade(this, "DBGrid_Observacao", ClientDataSet_ViaBaixaObs,
                                             {{QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 600, {}}});
    DBGrid_Observacao->setMaximumHeight(90);
    raiz->addWidget(DBGrid_Observacao);

    auto *caixas = new QHBoxLayout;
    raiz->addLayout(caixas);
    CheckBox_ValorDoFrete = nomeado(new QCheckBox(QString::fromUtf8("Impressão com Valor de Frete"), this), "CheckBox_ValorDoFrete");
    CheckBox_ValorDoFrete->setChecked(true);
    CheckBox_ImpressaoHP = nomeado(new QCheckBox(QString::fromUtf8("Impressão HP"), this), "CheckBox_ImpressaoHP");
    caixas->addWidget(CheckBox_ValorDoFrete);
    caixas->addWidget(CheckBox_ImpressaoHP);
    caixas->addStretch();

    PageControl_Recebimento = nomeado(new QTabWidget(this), "PageControl_Recebimento");
    // The two pages are created without a parent; addTab below hands them to the page control,
    // which owns them from then on.
    TabSheet_Produtos = nomeado(new QWidget, "TabSheet_Produtos");
    TabSheet_CheckList = nomeado(new QWidget, "TabSheet_CheckList");
    // After abre has run, only QuantidadeBaixada takes input here; the other columns are for
    // reading.
    DBGrid_Produtos = registers::novaGrade(TabSheet_Produtos, "DBGrid_Produtos", ClientDataSet_ViaBaixaPrd,
                                           {{QStringLiteral("CodigoDoProduto"), QStringLiteral("Produto"), 70, {}},
                                            {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 260, {}},
                                            {QStringLiteral("Quantidade"), QStringLiteral("Qtd. Retirada"), 90, {}},
                                            {QStringLiteral("ValorUnitario"), QString::fromUtf8("Valor unitário"), 100,
                                             QStringLiteral("###,##0.00")},
                                            {QStringLiteral("QuantidadeBaixada"), QStringLiteral("Qtd. Entregue"), 90, {}}},
                                           registers::LinhaAtual::PelaSelecao, true);
    DBGrid_CheckList = registers::novaGrade(TabSheet_CheckList, "DBGrid_CheckList", ClientDataSet_ViaBaixaChk,
                                            {{QStringLiteral("Condicao"), QString::fromUtf8("Condição"), 220, {}},
                                             {QStringLiteral("Avaliacao"), QString::fromUtf8("Avaliação"), 100, {}},
                                             {QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 300, {}}},
                                            registers::LinhaAtual::PelaSelecao, true);
    // Column 1 is Avaliacao in the list just above. Moving the columns means changing this index
    // too.
    DBGrid_CheckList->setItemDelegateForColumn(1, new AvaliacaoDaChegada(DBGrid_CheckList));
    (new QVBoxLayout(TabSheet_Produtos))->addWidget(DBGrid_Produtos);
    (new QVBoxLayout(TabSheet_CheckList))->addWidget(DBGrid_CheckList);
    // MostraAbas addresses the tabs by position, 0 for products and 1 for the check-list, so this
    // order has to stay.
    PageControl_Recebimento->addTab(TabSheet_Produtos, QStringLiteral("Produtos"));
    PageControl_Recebimento->addTab(TabSheet_CheckList, QStringLiteral("Check-List"));
    PageControl_Recebimento->setMinimumHeight(170);
    raiz->addWidget(PageControl_Recebimento, 2);

    connect(BitBtn_Listar, &QToolButton::clicked, this, &TForm_ConfirmacaoChegadaVeiculo::Listar);
    connect(BitBtn_Receber, &QToolButton::clicked, this, &TForm_ConfirmacaoChegadaVeiculo::Receber);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_ConfirmacaoChegadaVeiculo::Imprimir);
    ligaConfiguracaoDaImpressora(BitBtn_Configurar, this);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ConfirmacaoChegadaVeiculo::Pesquisar);
    connect(Edit_Manifesto, &QLineEdit::textChanged, this,
            [this](const QString &t) { BitBtn_Pesquisar->setEnabled(!t.trimmed().isEmpty()); });
    ui::onFieldExit(Edit_Manifesto, [this] { ManifestoExit(); }, {BitBtn_Fechar});
    connect(DBGrid_ViaBaixa, &QTableView::doubleClicked, this, &TForm_ConfirmacaoChegadaVeiculo::Imprimir);
    // ForcarCheckList can differ from one manifest to the next, so the tabs are decided again at
    // each move of the current row.
    connect(ClientDataSet_ViaBaixa, &ClientDataSet::scrolled, this, &TForm_ConfirmacaoChegadaVeiculo::MostraAbas);

    teclasDaChegada(this);
    // The key goes through click(), which does nothing while the button is disabled, so key and
    // button obey the same state.
    teclaDaChegada(this, QKeySequence(Qt::Key_F6), [this] { BitBtn_Receber->click(); });
    // F10 and F11 step to the previous and the next manifest. They move the dataset rather than
    // the grid, so the nested rows and the tabs follow.
    teclaDaChegada(this, QKeySequence(Qt::Key_F10), [this] {
        if (temLinhas(ClientDataSet_ViaBaixa))
            ClientDataSet_ViaBaixa->prior();
    });
    teclaDaChegada(this, QKeySequence(Qt::Key_F11), [this] {
        if (temLinhas(ClientDataSet_ViaBaixa))
            ClientDataSet_ViaBaixa->next();
    });

    // An exception leaving the constructor would keep the screen from opening at all. Caught here,
    // it becomes a message and the form opens without a list; BitBtn_Listar can try again.
    try {
        Listar();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Runs one of the two queries. P0 is the session's branch; P1 is what the query filters by, which
// is a situation text when called by Listar and a manifest number when called by Pesquisar, in
// spite of the parameter's name.
void TForm_ConfirmacaoChegadaVeiculo::abre(const char *sql, const QString &numero, const QString &espera)
{
    ClientDataSet *m = ClientDataSet_ViaBaixa;
    // what was typed on a manifest no longer listed goes with it
    if (m->active())
        m->cancelUpdates();
    // The text and the parameters are changed while the dataset is closed, so the next opening
    // runs the new query.
    m->close();
    m->setCommandText(QString::fromUtf8(sql));
    m->setParam(QStringLiteral("P0"), shell::Config().Filial);
    m->setParam(QStringLiteral("P1"), numero);
    abreComEspera(m, espera);
    // Whichever nested dataset is not yet open is opened now, because soEditaveis skips a closed
    // one and its columns would then keep their previous setting.
    for (ClientDataSet *d : {ClientDataSet_ViaBaixaObs, ClientDataSet_ViaBaixaPrd, ClientDataSet_ViaBaixaFil, ClientDataSet_ViaBaixaChk})
        if (!d->active())
            d->open();
    soEditaveis(ClientDataSet_ViaBaixaPrd, {QStringLiteral("QuantidadeBaixada")});
    soEditaveis(ClientDataSet_ViaBaixaChk, {QStringLiteral("Avaliacao"), QStringLiteral("Observacao")});
    soEditaveis(ClientDataSet_ViaBaixaObs, {});
    // Called here as well as on scrolled, so the tabs are settled once the nested datasets are
    // open, also when the result is empty.
    MostraAbas();
}

void TForm_ConfirmacaoChegadaVeiculo::Listar()
{
    // P1 receives the text of the released situation, so the list holds manifests in that state.
    abre(consulta::ManifestosAReceber, texto(SituacaoDoManifesto::ManifestoLiberado), QStringLiteral("Aguarde! Pesquisando Manifestos..."));
}

void TForm_ConfirmacaoChegadaVeiculo::ManifestoExit()
{
    const QString n = Edit_Manifesto->text().trimmed();
    if (n.isEmpty())
        return;
    try {
        // Adding 0 with a width of 8 only pads: "123" becomes "00000123". Padding an already
        // padded number gives the same text, so repeated calls do no harm.
        Edit_Manifesto->setText(shell::IncrementaComZeros(n, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        // not a number: searched as typed
    }
}

void TForm_ConfirmacaoChegadaVeiculo::Pesquisar()
{
    // Padded here too, so the search does not depend on the field's exit having run before it.
    ManifestoExit();
    abre(consulta::ManifestoAReceberPorNumero, Edit_Manifesto->text().trimmed(), {});
    // With nothing found the grid stays empty and the focus goes back to the number, ready for
    // another try; otherwise it goes to the grid.
    if (ClientDataSet_ViaBaixa->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Cadastrado..."));
        Edit_Manifesto->setFocus();
        return;
    }
    DBGrid_ViaBaixa->setFocus();
}

void TForm_ConfirmacaoChegadaVeiculo::MostraAbas()
{
    // The flag is read from ClientDataSet_ViaBaixaFil, not from the manifest row itself. Only the
    // exact text SIM shows the tabs; a blank or any other value hides them, as does an empty list.
    const bool forca = temLinhas(ClientDataSet_ViaBaixa) && textoDaLinha(ClientDataSet_ViaBaixaFil, "ForcarCheckList") == QLatin1String("SIM");
    PageControl_Recebimento->setTabVisible(0, forca);
    PageControl_Recebimento->setTabVisible(1, forca);
    PageControl_Recebimento->setVisible(forca);
}

void TForm_ConfirmacaoChegadaVeiculo::Receber()
{
    ClientDataSet *m = ClientDataSet_ViaBaixa;
    // Posts a row still in edit. Without this, the quantity or evaluation typed last would be
    // absent from changeCount and from the packets sent below.
    for (ClientDataSet *d : {ClientDataSet_ViaBaixaPrd, ClientDataSet_ViaBaixaChk})
        if (d->active())
            d->checkBrowseMode();
    if (!temLinhas(m)) {
        ui::showMessage(QString::fromUtf8("Não há um manifesto selecionado para ser recebido..."));
        return;
    }
    // An already received manifest stops here, before the entry checks and the question, so the
    // server is not called for it.
    if (textoDaLinha(m, "Situacao") == texto(SituacaoDoManifesto::ManifestoRecebido)) {
        ui::showMessage(QString::fromUtf8("Manifesto já foi Recebido..."));
        return;
    }
    // the two checks hold whether the tabs are shown or not
    if (temLinhas(ClientDataSet_ViaBaixaPrd) && ClientDataSet_ViaBaixaPrd->changeCount() == 0) {
        // One change is enough to pass: with five products and one quantity typed, changeCount is
        // no longer 0. A manifest without products skips this check.
        ui::messageBox(QString::fromUtf8("É necessário informar os dados de recebimento dos produtos.\rPreencha-os antes de confirmar o "
                                         "recebimento do manifesto."),
                       {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        PageControl_Recebimento->setCurrentWidget(TabSheet_Produtos);
        return;
    }
    // Same rule for the check-list, judged on its own. It comes second, so with both untouched the
    // user is told about the products first.
    if (temLinhas(ClientDataSet_ViaBaixaChk) && ClientDataSet_ViaBaixaChk->changeCount() == 0) {
        ui::messageBox(QString::fromUtf8("É necessário informar os dados do Check-List\rPreencha-os antes de confirmar o recebimento do "
                                         "manifesto"),
                       {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        PageControl_Recebimento->setCurrentWidget(TabSheet_CheckList);
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma o Recebimento do Manifesto de Carga?")))
        return;
    // The arguments go by position: the manifest's four-part key, the receiving branch, the
    // products, the check-list and the user. The first Filial is the branch that issued the
    // manifest, while the fifth argument is the session's branch, where it arrives; swapping them
    // would name the wrong one.
    const remote::Args args{textoDaLinha(m, "Filial"),
                            textoDaLinha(m, "NumeroDaViagem"),
                            textoDaLinha(m, "Serie"),
                            textoDaLinha(m, "Manifesto"),
                            shell::Config().Filial,
                            QVariant::fromValue(ClientDataSet_ViaBaixaPrd->data()),
                            QVariant::fromValue(ClientDataSet_ViaBaixaChk->data()),
                            shell::Config().Login};
    // From here on each way out has to call FechaProcessa, or the wait window would stay on the
    // screen.
    shell::MostraProcessa(QStringLiteral("Aguarde! Recebendo o Manifesto de Carga..."));
    bool recebido = false;
    try {
        recebido = m_operacional->appServer().call(QStringLiteral("ReceberManifesto"), args).toBool();
    } catch (const std::exception &e) {
        // Closed before the message, so the wait window is gone when the user has to answer.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    // A false answer ends without a success message and leaves the list and the typed values as
    // they are.
    if (!recebido)
        return;
    ui::showMessage(QStringLiteral("Manifesto Recebido com Sucesso..."));
    // Reads the list again from the server; abre also drops the local edits, which have been sent
    // by now.
    Listar();
}

void TForm_ConfirmacaoChegadaVeiculo::Imprimir()
{
    ClientDataSet *m = ClientDataSet_ViaBaixa;
    if (!temLinhas(m)) {
        ui::showMessage(QStringLiteral("Não há Manifestos Selecionado para ser Impresso..."));
        return;
    }
    const QString filial = textoDaLinha(m, "Filial"), serie = textoDaLinha(m, "Serie");
    // The look-up of the layout sits inside the try as well, so a failed query ends in the same
    // message as a failed print.
    try {
        // the layout of the manifest's own branch and series
        imprimeManifesto(filial, textoDaLinha(m, "NumeroDaViagem"), serie, textoDaLinha(m, "Manifesto"), QStringLiteral("SIM"),
                         codigoDoFormularioDoManifesto(m_operacional, filial, serie), CheckBox_ValorDoFrete->isChecked());
    } catch (...) {
        // Catches everything, because imprimeManifesto can be replaced and its exceptions need not
        // derive from std::exception. The cause is not shown to the user.
        ui::showMessage(QString::fromUtf8("Houve um Problema na Impressão do Manifesto..."));
    }
}

void registraTelaDeConfirmacaoChegadaVeiculo()
{
    // Created without broker or parent: the constructor then takes the module's own connection,
    // and closing the form frees it.
    ui::registerScreen(QStringLiteral("TForm_ConfirmacaoChegadaVeiculo"), [] { return new TForm_ConfirmacaoChegadaVeiculo; });
}

} // namespace cv::manifests
