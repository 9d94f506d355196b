/*
 * Holds two campaign screens that work on the session's branch through the commercial broker. The
 * first shows a campaign with its brands, stores and products, then merges a second typed campaign
 * into it; its merge step reads the rows currently shown, so the consultation has to come first.
 * The second looks a campaign up, turns away the ones without material receipts and lists the
 * balances of the others. In both, the consult button repeats the field's exit check and queries
 * only when that check accepts the number.
 */
#include "sales/campaigns/AgrupamentoDeCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/ProtocoloDeCampanha.h"
#include "sales/campaigns/Textos.h"
#include "sales/campaigns/VisoesDaCampanha.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

const QString kSoNumeros = QString::fromUtf8("Utilize apenas números para este Campo!");

} // namespace

// ---- Agrupamento de Campanhas

TForm_AgrupamentoDeCampanha::TForm_AgrupamentoDeCampanha(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_AgrupamentoDeCampanha"));
    setWindowTitle(u8("Agrupamento de Campanhas"));
    // The window deletes itself on closing; create it on the heap and do not use the pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The four datasets are created first because the grids below are built from the same
    // structure. The members only give them names that the handlers can reach.
    const ListasDoProtocolo listas = listasDoProtocolo(this, m_comercial);
    ClientDataSet_CampanhaVRK = listas.campanhas;
    ClientDataSet_CampanhaBandeira = listas.bandeiras;
    ClientDataSet_CampanhaDestino = listas.lojas;
    ClientDataSet_CampanhaProdutos = listas.produtos;

    auto *v = new QVBoxLayout(this);
    v->addLayout(linhaDaConsulta(this, "Campanha", Edit_CodigoDaCampanha, Button_Consultar));
    auto *cab = new QHBoxLayout;
    Label_Campanha = new QLabel(this);
    Label_Campanha->setObjectName(u8("Label_Campanha"));
    Label_Emissao = new QLabel(this);
    Label_Emissao->setObjectName(u8("Label_Emissao"));
    cab->addWidget(Label_Campanha, 1);
    cab->addWidget(new QLabel(u8("Emissão"), this));
    cab->addWidget(Label_Emissao);
    v->addLayout(cab);

    auto *divisor = new QSplitter(Qt::Vertical, this);
    gradesDoProtocolo(divisor, listas, DBGrid_Bandeiras, DBGrid_Lojas, DBGrid_Produtos);
    // The factors address the splitter's panes by index, so they come after gradesDoProtocolo has
    // filled it. Spare height is shared 1:3:2, the middle pane getting half.
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 3);
    divisor->setStretchFactor(2, 2);
    v->addWidget(divisor, 1);

    auto *juntar = new QHBoxLayout;
    Edit_AdicionarCampanha = campoDaCampanha(this, "Edit_AdicionarCampanha");
    Button_Adcionar = registers::novoBotao(this, "Button_Adcionar", u8("Adcionar"));
    juntar->addWidget(new QLabel(u8("Adicionar Campanha"), this));
    juntar->addWidget(Edit_AdicionarCampanha);
    juntar->addWidget(Button_Adcionar);
    juntar->addStretch(1);
    v->addLayout(juntar);

    // each time a brand's stores open they are ordered by typing order and kept to the
    // five-digit orders
    ClientDataSet_CampanhaBandeira->afterScroll = [this](ClientDataSet &) { lojasAbertas(); };
    // Scrolling covers a move from brand to brand, and this event covers the opening of the brand
    // dataset itself.
    ClientDataSet_CampanhaBandeira->afterOpen = [this](ClientDataSet &) { lojasAbertas(); };
    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CampanhaSaiu(); }, {Button_Consultar});
    ui::onFieldExit(Edit_AdicionarCampanha, [this] { AdicionarSaiu(); }, {Button_Adcionar, Button_Consultar});
    connect(Button_Consultar, &QPushButton::clicked, this, [this] {
        if (CampanhaSaiu())
            Consultar();
    });
    connect(Button_Adcionar, &QPushButton::clicked, this, [this] {
        if (AdicionarSaiu())
            Adcionar();
    });
    teclasDaTela(this, nullptr);
    setMinimumSize(760, 560);
    Edit_CodigoDaCampanha->setFocus();
}

// Called from both brand events and from Consultar. It sets the same index and filter each time,
// so repeated calls end in the same state. The bounds are quoted, so orders are compared as text:
// '00000' falls below '00001' and its store is hidden.
void TForm_AgrupamentoDeCampanha::lojasAbertas()
{
    ClientDataSet *lojas = ClientDataSet_CampanhaDestino;
    // The brand events can fire while the stores are still closed; there is nothing to order then.
    if (!lojas->active())
        return;
    lojas->setIndexFieldNames(u8("Ordem"));
    lojas->setFilter(u8("Ordem>='00001' and Ordem<='99999'"));
    lojas->setFiltered(true);
}

bool TForm_AgrupamentoDeCampanha::CampanhaSaiu() { return numeroDaCampanha(Edit_CodigoDaCampanha, kSoNumeros); }

bool TForm_AgrupamentoDeCampanha::AdicionarSaiu()
{
    if (!numeroDaCampanha(Edit_AdicionarCampanha, kSoNumeros))
        return false;
    // The focus moves on only if it is still in the field, as after Enter. If the user has already
    // gone to another control, it is not pulled away.
    if (!Edit_AdicionarCampanha->text().isEmpty() && Edit_AdicionarCampanha->hasFocus())
        Button_Adcionar->setFocus();
    return true;
}

void TForm_AgrupamentoDeCampanha::Consultar()
{
    // Emptied before the query, so that a failed or empty search does not leave the previous
    // campaign's heading on screen.
    Label_Campanha->clear();
    Label_Emissao->clear();
    if (!shell::AbreConsulta(*ClientDataSet_CampanhaVRK, QLatin1String(sql::CampanhaAgrupadaPorNumero),
                             {Param{u8("Filial"), shell::Config().Filial.trimmed()}, Param{u8("CodigoDaCampanha"), Edit_CodigoDaCampanha->text().trimmed()}},
                             u8("Aguarde...Pesquisando Protocolos...")))
        return;
    if (ClientDataSet_CampanhaVRK->isEmpty()) {
        ui::showMessage(u8("Não há dados para a Descrição de Campanha Informada!"));
        Edit_CodigoDaCampanha->setFocus();
        return;
    }
    Label_Campanha->setText(campanhaDoCampo(ClientDataSet_CampanhaVRK));
    Label_Emissao->setText(text::dateToStr(ClientDataSet_CampanhaVRK->fieldByName(u8("DataDeEmissao"))->value().toDate()));
    lojasAbertas();
    DBGrid_Lojas->setFocus();
}

// Common end of the refusals that the user can correct by typing another campaign; remote errors
// do not pass through here and leave the focus alone.
void TForm_AgrupamentoDeCampanha::recusa(const QString &mensagem)
{
    ui::showMessage(mensagem);
    Edit_AdicionarCampanha->setFocus();
}

// Refuses in a fixed order: unknown campaign, different brand, same campaign. Only then does it
// ask and call the server. Since the brand comes before the number, typing the shown campaign's
// own number gets the last message only when the brand check has passed.
bool TForm_AgrupamentoDeCampanha::Adcionar()
{
    const QString filial = shell::Config().Filial.trimmed(), digitada = Edit_AdicionarCampanha->text().trimmed();
    // Taken from the dataset and not from Edit_CodigoDaCampanha, whose text may have changed since
    // the last consultation.
    const QString mostrada = textoDoCampo(ClientDataSet_CampanhaVRK, "CodigoDaCampanha");
    QString descricao;
    try {
        const data::Params chave{Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), digitada}};
        const data::DataPacket k = registers::consulta(m_comercial, QLatin1String(sql::CampanhaAAdicionar), chave);
        if (k.rows.isEmpty()) {
            recusa(u8("Campanha não Cadastrada!"));
            return false;
        }
        descricao = k.rows.first().value(2).toString().trimmed();
        const data::DataPacket lojas = registers::consulta(m_comercial, QLatin1String(sql::BandeiraDasLojasAAdicionar), chave);
        // only the first store's brand is compared, with the current store's; none always differs
        const QString bandeira = lojas.rows.isEmpty() ? QString() : lojas.rows.first().value(0).toString().trimmed();
        // The comparison uses the store row under the cursor. The explicit empty test is needed
        // because a campaign without stores yields an empty brand, which would equal an equally
        // empty field.
        if (lojas.rows.isEmpty() || bandeira != textoDoCampo(ClientDataSet_CampanhaDestino, "CodigoDaBandeira")) {
            recusa(u8("A Bandeira desta Campanha é diferente da Campanha Destino!"));
            return false;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // A plain text comparison, so it depends on both numbers being written with the same zero
    // filling.
    if (digitada == mostrada) {
        recusa(u8("Códigto da Campanha origem é igual ao Código da Campanha Destino!"));
        return false;
    }
    if (!ui::askYesNo(u8("Confirma a inclusão da Campanha ") + digitada + u8("-") + descricao))
        return false;
    // The order of the last two arguments sets the direction: the typed campaign is the source and
    // the shown one the destination. Swapped, the merge would run the other way.
    if (!chamaMetodoDaCampanha(m_comercial, sql::MetodoAgruparCampanha, u8("Aguarde...Agrupando Campanhas..."),
                               {remote::Arg(textoDoCampo(ClientDataSet_CampanhaVRK, "Filial")), remote::Arg(digitada), remote::Arg(mostrada)}))
        return false;
    ui::showMessage(u8("Campanha Agrupada com Sucesso!"));
    Edit_AdicionarCampanha->clear();
    // The lists on screen are not reopened here; with the focus on this button the user can
    // consult again and see the merged campaign.
    Button_Consultar->setFocus();
    return true;
}

// ---- Acompanhamento de Saldo de Campanha

TForm_Entrada::TForm_Entrada(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_Entrada"));
    setWindowTitle(u8("Acompanhamento de Saldo de Campanha"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Only created here; Consultar supplies the query and opens it.
    ClientDataSet_Saldos = registers::novoDataSet(this, "ClientDataSet_Saldos", m_comercial, QLatin1String(sql::ProviderCampanhaProdutosRecebido));

    auto *v = new QVBoxLayout(this);
    v->addLayout(linhaDaConsulta(this, "Pedido", Edit_CodigoDaCampanha, Button_Consultar));
    Label_Campanha = new QLabel(this);
    Label_Campanha->setObjectName(u8("Label_Campanha"));
    v->addWidget(Label_Campanha);
    DBGrid_Saldos = gradeDosSaldos(this, ClientDataSet_Saldos);
    v->addWidget(DBGrid_Saldos, 1);
    notaDaCampanhaAberta(this, v, Label_Obs1, Label_Obs2);
    // The notes depend on the campaign's status, which is unknown until a consultation has read
    // it.
    for (QLabel *l : {Label_Obs1, Label_Obs2})
        l->hide();

    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CampanhaSaiu(); }, {Button_Consultar});
    connect(Button_Consultar, &QPushButton::clicked, this, [this] {
        if (CampanhaSaiu())
            Consultar();
    });
    teclasDaTela(this, ClientDataSet_Saldos);
    setMinimumSize(680, 420);
    Edit_CodigoDaCampanha->setFocus();
}

bool TForm_Entrada::CampanhaSaiu() { return numeroDaCampanha(Edit_CodigoDaCampanha, kSoNumeros); }

// Works in two reads. The first fetches the campaign's status and decides whether there is
// anything to follow; only then are the balances opened, with the same parameters.
void TForm_Entrada::Consultar()
{
    // Closing first removes the previous balances, so each early return below leaves an empty grid
    // instead of another campaign's figures.
    ClientDataSet_Saldos->close();
    Label_Campanha->clear();
    for (QLabel *l : {Label_Obs1, Label_Obs2})
        l->hide();
    const data::Params chave{Param{u8("Filial"), shell::Config().Filial.trimmed()}, Param{u8("CodigoDaCampanha"), Edit_CodigoDaCampanha->text().trimmed()}};
    data::DataPacket k;
    try {
        k = registers::consulta(m_comercial, QLatin1String(sql::CampanhaAvulsaOuLiberada), chave);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (k.rows.isEmpty()) {
        ui::showMessage(u8("Campanha não Localizada!"));
        Edit_CodigoDaCampanha->setFocus();
        return;
    }
    if (k.rows.first().value(1).toString().trimmed() == u8("SIM")) {
        ui::showMessage(u8("Esta Campanha é Avulsa e não Existe Entrada de Material!"));
        Edit_CodigoDaCampanha->setFocus();
        return;
    }
    // The heading comes from the balance rows, so it stays blank when the opening fails or finds
    // none. The notes are still set afterwards, because they depend on the first read alone.
    if (shell::AbreConsulta(*ClientDataSet_Saldos, QLatin1String(sql::SaldosDaCampanha), chave, u8("Aguarde...Pesquisando Saldo!")) &&
        !ClientDataSet_Saldos->isEmpty())
        Label_Campanha->setText(campanhaDoCampo(ClientDataSet_Saldos));
    // Only "NAO" in the first column counts as open; a blank or other value keeps both notes
    // hidden.
    const bool aberta = k.rows.first().value(0).toString().trimmed() == u8("NAO");
    for (QLabel *l : {Label_Obs1, Label_Obs2})
        l->setVisible(aberta);
    Edit_CodigoDaCampanha->setFocus();
}

} // namespace cv::sales
