/*
 * Runs three screens that each take a campaign number, check the campaign on the server, ask the
 * user and then call one server method. The invoice screen loads the stores into its data set with
 * Consultar and sends that whole packet when generating. The opening screen also searches first,
 * but asks the server again before it calls the method. The re-activation screen keeps no data set
 * and does its reads, question and call in one method. On success the method returns true; a
 * refusal, a "no" or a failed call returns false before any success message.
 */
#include "sales/campaigns/NotasDaCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

// Read from the configuration at each call and trimmed, so that surrounding blanks never enter a
// query key.
QString filialDaSessao() { return shell::Config().Filial.trimmed(); }

// The key shared by the searches of all three screens. Parameters go by name, so the statements
// used with it must call them Filial and CodigoDaCampanha.
data::Params chaveDaCampanha(const QString &filial, const QString &campanha)
{
    return {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), campanha}};
}

// A field for showing only, owned by the screen through its Qt parent. The user can still select
// and copy the text, which a disabled field would not allow.
QLineEdit *campoLido(QWidget *tela, const char *nome)
{
    auto *e = new QLineEdit(tela);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

// The previous and next buttons of a list on the tool bar.
void navegacaoNaBarra(QToolBar *barra, ClientDataSet *ds)
{
    // The buttons exist before any search has opened the data set, so a press on a closed one does
    // nothing. The pointer is captured by value, which means the data set must already be created
    // when the bar is built.
    botaoDaBarra(barra, "ToolButton_Anterior", "Anterior", [ds] { if (ds->active()) ds->prior(); });
    botaoDaBarra(barra, "ToolButton_Proximo", "Próximo", [ds] { if (ds->active()) ds->next(); });
}

} // namespace

// ---- Geração de Notas Fiscais da Campanha

TForm_GerarNotaFiscal::TForm_GerarNotaFiscal(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_GerarNotaFiscal"));
    setWindowTitle(u8("Geração de Notas Fiscais da Campanha"));
    // Closing the window deletes the object, so it has to be created with new and a caller must
    // not use its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Made before the bar and the grid, as both take this pointer while they are being built.
    ClientDataSet_Lojas = registers::novoDataSet(this, "ClientDataSet_Lojas", m_comercial, u8("DataSetProvider_Geral"));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_GerarNotaFiscal = botaoDaBarra(barra, "ToolButton_GerarNotaFiscal", "Gerar Nota Fiscal", [this] { GerarNotaFiscal(); });
    navegacaoNaBarra(barra, ClientDataSet_Lojas);
    v->addWidget(barra);

    // Creates the number field and the search button and leaves them in these two members, which
    // are null until then. The connections further down depend on it.
    v->addLayout(linhaDaConsulta(this, "Pedido", Edit_CodigoDaCampanha, Button_Consultar));
    auto *form = new QFormLayout;
    Edit_Campanha = campoLido(this, "Edit_Campanha");
    Edit_Cliente = campoLido(this, "Edit_Cliente");
    form->addRow(u8("Campanha"), Edit_Campanha);
    form->addRow(u8("Cliente"), Edit_Cliente);
    v->addLayout(form);

    DBGrid_Lojas = registers::novaGrade(this, "DBGrid_Lojas", ClientDataSet_Lojas,
                                        {{u8("CnpjDestinatario"), u8("Cnpj"), 150, {}},
                                         {u8("Fantasia"), u8("Loja Destinatária"), 260, {}},
                                         {u8("Cidade"), u8("Cidade"), 200, {}},
                                         {u8("Uf"), u8("Uf"), 40, {}}});
    registers::ordenaPeloTitulo(DBGrid_Lojas);
    v->addWidget(DBGrid_Lojas, 1);

    auto *baixo = new QFormLayout;
    ComboBox_Cfop = new QComboBox(this);
    ComboBox_Cfop->setObjectName(u8("ComboBox_Cfop"));
    ComboBox_Cfop->setMinimumWidth(420);
    baixo->addRow(u8("CFOP"), ComboBox_Cfop);
    auto *obs = new QHBoxLayout;
    CheckBox_ObsNF = new QCheckBox(u8("OBS NF"), this);
    CheckBox_ObsNF->setObjectName(u8("CheckBox_ObsNF"));
    Edit_ObsNF = new QLineEdit(this);
    Edit_ObsNF->setObjectName(u8("Edit_ObsNF"));
    // The note travels to the server as one argument, and the field accepts 99 characters at most.
    Edit_ObsNF->setMaxLength(99);
    // Matches the unticked box; from here on ObsNFMudou keeps the two in step.
    Edit_ObsNF->setEnabled(false);
    obs->addWidget(CheckBox_ObsNF);
    obs->addWidget(Edit_ObsNF, 1);
    baixo->addRow(obs);
    v->addLayout(baixo);

    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CampanhaSaiu(); }, {Button_Consultar});
    // The click checks and pads the number itself and searches only when that passes, so the
    // search does not rely on the field having been left before.
    connect(Button_Consultar, &QPushButton::clicked, this, [this] {
        if (CampanhaSaiu())
            Consultar();
    });
    connect(CheckBox_ObsNF, &QCheckBox::toggled, this, [this] { ObsNFMudou(); });
    teclasDaTela(this, ClientDataSet_Lojas);
    setMinimumSize(760, 480);

    // A failure here is shown but the screen still opens. The list then stays empty or short, and
    // without a chosen item GerarNotaFiscal refuses to go on.
    try {
        const data::DataPacket cfops = registers::consulta(m_comercial, QLatin1String(sql::CfopsDeOperacao), {Param{u8("TipoDeOperacao"), u8("SAIDA")}});
        // The code has to lead the item text, because GerarNotaFiscal cuts it back out of the
        // first characters.
        for (const data::Row &r : cfops.rows)
            ComboBox_Cfop->addItem(r.value(0).toString().trimmed() + u8(" - ") + r.value(1).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Qt selects the first item as soon as an empty combo receives one. Resetting to -1 forces the
    // user to choose, and GerarNotaFiscal tests for exactly this value.
    ComboBox_Cfop->setCurrentIndex(-1);
    Edit_CodigoDaCampanha->setFocus();
}

bool TForm_GerarNotaFiscal::CampanhaSaiu() { return numeroDaCampanha(Edit_CodigoDaCampanha, u8("Utilize apenas números para este Campo!")); }

// Clears the two texts only. The data set is left as it is, so a caller that wants the stores gone
// closes it as well.
void TForm_GerarNotaFiscal::limpaCampanha()
{
    Edit_Campanha->clear();
    Edit_Cliente->clear();
}

// Loads the campaign's stores and lets them stay only when no invoice was generated yet. The
// heading fields are filled from the first row, since campaign and shipper repeat on each store's
// row.
void TForm_GerarNotaFiscal::Consultar()
{
    limpaCampanha();
    if (!shell::AbreConsulta(*ClientDataSet_Lojas, QLatin1String(sql::LojasAFaturar),
                             chaveDaCampanha(filialDaSessao(), Edit_CodigoDaCampanha->text().trimmed()), u8("Aguarde! Pesquisando Campanha...")))
        return;
    // The data set stays open but empty here; GerarNotaFiscal tests for that too, so nothing can
    // be generated from it.
    if (ClientDataSet_Lojas->isEmpty()) {
        ui::showMessage(u8("Campanha não Localizada ou a Campanha esta Imcompleta!"));
        Edit_CodigoDaCampanha->setFocus();
        return;
    }
    ClientDataSet_Lojas->first();
    const ClientDataSet *ds = ClientDataSet_Lojas;
    Edit_Campanha->setText(campanhaDoCampo(ds));
    Edit_Cliente->setText(textoDoCampo(ds, "Cnpj") + u8(" - ") + textoDoCampo(ds, "RazaoSocial"));
    // Only the exact text NAO lets the campaign through. Any other value, an empty one included,
    // counts as already generated.
    if (textoDoCampo(ds, "NFGerada") != u8("NAO")) {
        ui::showMessage(u8("Já foi Gerado nota Fiscal desta Campanha!"));
        limpaCampanha();
        // Closing is what blocks the generation, because GerarNotaFiscal refuses a data set that
        // is not active.
        ClientDataSet_Lojas->close();
        Edit_CodigoDaCampanha->setFocus();
        return;
    }
    DBGrid_Lojas->setFocus();
}

// The note is cleared on ticking and on unticking alike. An unticked box therefore means an empty
// note, and GerarNotaFiscal can send the field's text without looking at the box again.
void TForm_GerarNotaFiscal::ObsNFMudou()
{
    Edit_ObsNF->clear();
    Edit_ObsNF->setEnabled(CheckBox_ObsNF->isChecked());
    if (CheckBox_ObsNF->isChecked())
        Edit_ObsNF->setFocus();
}

// Checks in the order CFOP, note, stores, then asks, and only then calls the server. Each early
// return leaves the loaded stores in place, so the user can correct the entry and press again.
bool TForm_GerarNotaFiscal::GerarNotaFiscal()
{
    if (ComboBox_Cfop->currentIndex() < 0) {
        ui::showMessage(u8("Escolha um CFOP para esta Operacção!"));
        return false;
    }
    // Compared after trimming, so a note of blanks alone is refused like an empty one.
    if (CheckBox_ObsNF->isChecked() && Edit_ObsNF->text().trimmed().isEmpty()) {
        ui::showMessage(u8("Você optou por incluir uma mensagem na Nota Fiscal, Digite a Mensagem agora!"));
        Edit_ObsNF->setFocus();
        return false;
    }
    if (!ClientDataSet_Lojas->active() || ClientDataSet_Lojas->isEmpty()) {
        ui::showMessage(u8("Você precisa secelionar os Destinos!"));
        return false;
    }
    const QString cfop = ComboBox_Cfop->currentText().trimmed();
    // The count is the number of rows loaded: with 12 stores the question speaks of 12 Lojas,
    // followed by the full text of the chosen CFOP.
    if (!ui::askYesNo(u8("Deseja Gerar Nota Fiscal para as ") + text::format(u"%d", {ClientDataSet_Lojas->recordCount()}) + u8(" Lojas com o CFOP nº ") +
                      cfop))
        return false;
    // The server receives the stores as one packet, then the state, the series, the CFOP and the
    // note, in this order. Of the CFOP only the first three characters go: an item "599 - OUTRAS"
    // is sent as "599".
    if (!chamaMetodoDaCampanha(m_comercial, sql::MetodoGeracaoDeNF, u8("Aguarde! Gerando as Nota(s) Fiscal(is)..."),
                     {remote::Arg(QVariant::fromValue(ClientDataSet_Lojas->data())), remote::Arg(shell::Config().Uf.trimmed()),
                      remote::Arg(QString::fromLatin1(sql::SerieDasNotasDaCampanha)), remote::Arg(cfop.left(3)),
                      remote::Arg(Edit_ObsNF->text().trimmed())}))
        return false;
    ui::showMessage(u8("Nota(s) Fiscal(is) Gerada com Sucesso!"));
    // With the data set closed, a second press of the button is refused instead of asking for the
    // same invoices again.
    ClientDataSet_Lojas->close();
    limpaCampanha();
    return true;
}

// ---- Abrir Campanha para Alteração

TForm_AbrirCampanha::TForm_AbrirCampanha(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_AbrirCampanha"));
    setWindowTitle(u8("Abrir Campanha para Alteração"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The grid, the navigation buttons and the key handling all take this data set, so it comes
    // first.
    ClientDataSet_Recebidos = registers::novoDataSet(this, "ClientDataSet_Recebidos", m_comercial, QLatin1String(sql::ProviderCampanhaProdutosRecebido));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    navegacaoNaBarra(barra, ClientDataSet_Recebidos);
    v->addWidget(barra);
    v->addLayout(linhaDaConsulta(this, "Pedido", Edit_CodigoDaCampanha, Button_Consultar));
    auto *form = new QFormLayout;
    Edit_Campanha = campoLido(this, "Edit_Campanha");
    form->addRow(u8("Campanha"), Edit_Campanha);
    v->addLayout(form);
    DBGrid_Recebidos = registers::novaGrade(this, "DBGrid_Recebidos", ClientDataSet_Recebidos,
                                            {{u8("CodigoDoProduto"), u8("Código"), 80, {}},
                                             {u8("DescricaoDoProduto"), u8("Material"), 320, {}},
                                             {u8("QuantidadeRecebida"), u8("Qtde Recebida"), 110, u8("0.000")},
                                             {u8("Saldo"), u8("Saldo"), 110, u8("0.000")}});
    v->addWidget(DBGrid_Recebidos, 1);
    auto *acoes = new QHBoxLayout;
    Button_Abrir = new QPushButton(u8("Abrir"), this);
    Button_Abrir->setObjectName(u8("Button_Abrir"));
    // Stays off until Consultar has found rows to open.
    Button_Abrir->setEnabled(false);
    acoes->addStretch(1);
    acoes->addWidget(Button_Abrir);
    v->addLayout(acoes);

    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CampanhaSaiu(); }, {Button_Consultar});
    connect(Button_Consultar, &QPushButton::clicked, this, [this] {
        if (CampanhaSaiu())
            Consultar();
    });
    connect(Button_Abrir, &QPushButton::clicked, this, [this] { Abrir(); });
    teclasDaTela(this, ClientDataSet_Recebidos);
    setMinimumSize(700, 420);
    Edit_CodigoDaCampanha->setFocus();
}

bool TForm_AbrirCampanha::CampanhaSaiu() { return numeroDaCampanha(Edit_CodigoDaCampanha, u8("Utilize apenas números para este Campo!")); }

// Returns nothing, which lets Consultar write "return recusa(...)" and leave in the same
// statement.
void TForm_AbrirCampanha::recusa(const QString &mensagem)
{
    ui::showMessage(mensagem);
    Edit_CodigoDaCampanha->setFocus();
}

// Two stages: a short query on the campaign's state gives the precise reason for a refusal, and
// only a campaign that passes it has its received materials loaded into the grid.
void TForm_AbrirCampanha::Consultar()
{
    // Everything from the previous search goes first, so a refused or failed search cannot leave
    // the earlier campaign on screen with its button still enabled.
    ClientDataSet_Recebidos->close();
    Edit_Campanha->clear();
    Button_Abrir->setEnabled(false);
    const data::Params chave = chaveDaCampanha(filialDaSessao(), Edit_CodigoDaCampanha->text().trimmed());
    data::DataPacket k;
    try {
        k = registers::consulta(m_comercial, QLatin1String(sql::CampanhaAvulsaOuLiberada), chave);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (k.rows.isEmpty())
        return recusa(u8("Campanha não Localizada!"));
    // Column 1 is tested before column 0, so a campaign that would fail both tests is reported as
    // Avulsa.
    if (k.rows.first().value(1).toString().trimmed() == u8("SIM"))
        return recusa(u8("Esta Campanha é Avulsa e não Existe Entrada de Material!"));
    if (k.rows.first().value(0).toString().trimmed() == u8("NAO"))
        return recusa(u8("Campanha ainda não esta Liberada para Entrada de Estoque!"));
    if (!shell::AbreConsulta(*ClientDataSet_Recebidos, QLatin1String(sql::RecebidosParaAbrir), chave, u8("Aguarde! Pesquisando Campanha...")))
        return;
    if (!ClientDataSet_Recebidos->isEmpty())
        Edit_Campanha->setText(campanhaDoCampo(ClientDataSet_Recebidos));
    // A search that opens without rows gives no message; the campaign text stays blank and the
    // button stays off.
    Button_Abrir->setEnabled(!ClientDataSet_Recebidos->isEmpty());
}

// Works on the campaign loaded in the grid and reads its state from the server again. The question
// comes between the two checks, and the method is called only after both have passed.
bool TForm_AbrirCampanha::Abrir()
{
    if (!ClientDataSet_Recebidos->active() || ClientDataSet_Recebidos->isEmpty())
        return false;
    // The key comes from the loaded row and not from the number field, which the user may have
    // changed since the search. What is opened is what the grid shows.
    const QString filial = textoDoCampo(ClientDataSet_Recebidos, "Filial"), campanha = textoDoCampo(ClientDataSet_Recebidos, "CodigoDaCampanha");
    const data::Params chave = chaveDaCampanha(filial, campanha);
    try {
        if (registers::consulta(m_comercial, QLatin1String(sql::CampanhaLiberadaDaTela), chave).rows.value(0).value(0).toString().trimmed() ==
            u8("NAO")) {
            ui::showMessage(u8("Campanha já esta Liberada!"));
            return false;
        }
        if (!ui::askYesNo(u8("Deseja Abrir esta Campanha para Alteração?")))
            return false;
        // A result without rows reads as 0 through the default values and passes. Any other sum,
        // for instance 12.5, stops the opening.
        if (registers::consulta(m_comercial, QLatin1String(sql::SomaRecebida), chave).rows.value(0).value(0).toDouble() != 0) {
            ui::showMessage(u8("Não é mais possível alterar esta Campanha, \rMotivo -> Já foi Efetuado recebimento de Material...!"));
            return false;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!chamaMetodoDaCampanha(m_comercial, sql::MetodoAbrirCampanha, u8("Aguarde! Abrindo a Campanha..."), {remote::Arg(filial), remote::Arg(campanha)}))
        return false;
    // The grid keeps showing the campaign just opened, so the button is turned off against a
    // second call. A new search can turn it on again.
    Button_Abrir->setEnabled(false);
    ui::showMessage(u8("A Campanha foi Aberta para alteração com Sucesso!"));
    return true;
}

// ---- Re-Ativar Campanha já Liberada

TForm_ReAtivarCampanha::TForm_ReAtivarCampanha(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_ReAtivarCampanha"));
    setWindowTitle(u8("Re-Ativar Campanha já Liberada"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_ReAtivar = botaoDaBarra(barra, "ToolButton_ReAtivar", "Re-Ativar Campanha", [this] { ReAtivar(); });
    v->addWidget(barra);
    auto *linha = new QHBoxLayout;
    Edit_CodigoDaCampanha = campoDaCampanha(this);
    linha->addWidget(new QLabel(u8("Nº da Campanha"), this));
    linha->addWidget(Edit_CodigoDaCampanha);
    linha->addStretch(1);
    v->addLayout(linha);
    v->addStretch(1);
    // This screen has no list to move through, hence no data set for the keys.
    teclasDaTela(this, nullptr);
    setMinimumSize(420, 140);
    Edit_CodigoDaCampanha->setFocus();
}

void TForm_ReAtivarCampanha::recusa(const QString &mensagem)
{
    ui::showMessage(mensagem);
    Edit_CodigoDaCampanha->setFocus();
}

// Shows the first reason that applies and stops there: the campaign is not registered, its
// invoices were not generated yet, or some were already printed. Any of these leaves the number in
// the field for correction.
bool TForm_ReAtivarCampanha::ReAtivar()
{
    // a non-number is reported and then searched as typed, which finds nothing
    numeroDaCampanha(Edit_CodigoDaCampanha, u8("Utilize apenas números para este campo."));
    // Read only after the check above, because that call rewrites the field with the padded
    // number.
    const QString numero = Edit_CodigoDaCampanha->text().trimmed();
    const QString filial = filialDaSessao();
    QString descricao;
    try {
        const data::DataPacket k = registers::consulta(m_comercial, QLatin1String(sql::CampanhaAReAtivar), chaveDaCampanha(filial, numero));
        if (k.rows.isEmpty()) {
            recusa(u8("Campanha não Cadastrada!"));
            return false;
        }
        // The row is read by position: column 1 is the description used in the question, column 2
        // the invoice flag.
        if (k.rows.first().value(2).toString().trimmed() == u8("NAO")) {
            recusa(u8("Não é possível re-ativar esta campanha, pois ainda não foi gerado Nota Fiscal!"));
            return false;
        }
        descricao = k.rows.first().value(1).toString().trimmed();
        // This statement names its parameters differently from the others, so the shared key
        // helper does not fit. No row counts as zero printed invoices.
        const int impressas = registers::consulta(m_comercial, QLatin1String(sql::NotasImpressasDaCampanha),
                                                  {Param{u8("FilialVRK"), filial}, Param{u8("CodigoDaCampanhaVRK"), numero},
                                                   Param{u8("Situacao"), QLatin1String(sql::NotaFiscalImpressa)},
                                                   Param{u8("SerieDaNotaFiscal"), QLatin1String(sql::SerieDasNotasDaCampanha)}})
                                  .rows.value(0)
                                  .value(0)
                                  .toInt();
        // One printed invoice is enough to refuse. With 3 of them the message begins "Já foi
        // impresso 3 Nota(s) Fiscal(is)".
        if (impressas > 0) {
            recusa(u8("Já foi impresso ") + text::format(u"%d", {impressas}) +
                   u8(" Nota(s) Fiscal(is). Não é mais possível Re-Ativar a Campanha sem o devido Cancelamento das Notas que já foram Impressas!"));
            return false;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!ui::askYesNo(u8("Re-Ativa a Campanha nº ") + numero + u8("-") + descricao + u8("?")))
        return false;
    if (!chamaMetodoDaCampanha(m_comercial, sql::MetodoReAtivarCampanha, u8("Aguarde! Re-Ativando Campanha..."), {remote::Arg(filial), remote::Arg(numero)}))
        return false;
    ui::showMessage(u8("Campanha Re-Ativada com Sucesso, favor gerar as notas!"));
    // Emptied only after success, ready for the next campaign.
    Edit_CodigoDaCampanha->clear();
    Edit_CodigoDaCampanha->setFocus();
    return true;
}

} // namespace cv::sales
