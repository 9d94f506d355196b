/*
 * Builds the load romaneio screen from a configuration record handed to the base class and three
 * search panels, of which one shows at a time. Every search ends in procuraConhecimento with its
 * own SQL and parameters, and acrescenta turns a bill into a row by reading its values from the
 * server and storing them. GerarViagem works on the romaneio and its lines together: pending
 * changes must be saved before the server call is made. The registration of both romaneio screens
 * is also defined here.
 */
#include "manifests/RomaneioDeEntrega.h"

#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/RomaneioDeViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace cv::manifests {

using data::Param;

namespace {

// Evaluated in the constructor's initialiser list, before any member of the screen exists, so it
// is a free function that builds the record by value.
ConfiguracaoDoRomaneio configuracaoDeCarga()
{
    ConfiguracaoDoRomaneio c;
    c.nome = QStringLiteral("Form_RomaneioDeEntrega");
    c.titulo = QString::fromUtf8("Emissão de Romaneio de Carga");
    c.tipo = TipoDeRomaneio::Carga;
    c.modos = {QStringLiteral("Romaneio"), QString::fromUtf8("Período"), QStringLiteral("Abertos")};
    c.lista = {{QStringLiteral("Romaneio"), QStringLiteral("Romaneio"), 90, {}},
               {QStringLiteral("Data"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
               {QStringLiteral("Placa"), QStringLiteral("Placa"), 90, {}},
               {QStringLiteral("NomeDoMotorista"), QStringLiteral("Motorista"), 220, {}},
               {QStringLiteral("TipoVeiculo"), QString::fromUtf8("Tipo Veículo"), 140, {}},
               {QStringLiteral("SituacaoDoRomaneio"), QString::fromUtf8("Situação"), 140, {}}};
    // These are the fields acrescenta fills. A column added here needs its field in that list too,
    // or new rows carry no value for it.
    c.linhas = {{QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 85, QStringLiteral("dd/mm/yyyy")},
                {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 200, {}},
                {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 200, {}},
                {QStringLiteral("Peso"), QStringLiteral("Peso"), 75, QStringLiteral("0.000")},
                {QStringLiteral("PesoCubado"), QStringLiteral("Cubagem"), 75, QStringLiteral("0.000")},
                {QStringLiteral("ValorDaNota"), QStringLiteral("Valor NF-e"), 90, QStringLiteral("0.00")},
                {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("0.00")}};
    c.perguntaDaRetirada = QStringLiteral("Confirma a Retirada deste CT-e do Ramaneio?");
    c.destinos = QString::fromUtf8(consulta::DestinosDeCarga);
    // The weight, cubage, value and freight fields named here are columns the row itself stores,
    // whereas the trip screen points at its display fields ending in Atual.
    c.campoPeso = QStringLiteral("Peso");
    c.campoPesoCubado = QStringLiteral("PesoCubado");
    c.campoValor = QStringLiteral("ValorDaNota");
    c.campoFrete = QStringLiteral("FreteTotal");
    return c;
}

// The panel is the button's parent, so Qt hides the button when AcessoChange hides the panel and
// destroys it along with the panel.
QPushButton *botaoDeCarga(QWidget *painel, QHBoxLayout *h, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("Pesquisar"), painel);
    b->setObjectName(QLatin1String(nome));
    h->addWidget(b);
    return b;
}

} // namespace

TForm_RomaneioDeEntrega::TForm_RomaneioDeEntrega(remote::ConnectionBroker *operacional, QWidget *parent)
    : BaseDoRomaneio(configuracaoDeCarga(), operacional, parent)
{
    // The series is a constant on this screen; the trip screen calls lendoSerieDeViagem instead.
    defineSerie(QLatin1String(SerieRomaneioDeCarga));
    auto *h = new QHBoxLayout(Panel_Pesquisa);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Acesso = new QComboBox(Panel_Pesquisa);
    ComboBox_Acesso->setObjectName(QStringLiteral("ComboBox_Acesso"));
    ComboBox_Acesso->addItems({QStringLiteral("CT-e"), QStringLiteral("Codigo de Barras"), QStringLiteral("DACTE")});
    h->addWidget(ComboBox_Acesso);
    // Handed over null and then used for the fields, so each panel call must set it to that
    // panel's layout. Add a panel's fields and button before the next panel call, or they land in
    // the wrong layout.
    QHBoxLayout *ph = nullptr;
    Panel_CTe = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_CTe", ph);
    Edit_FilialOrigem = campoDaPesquisaDoRomaneio(Panel_CTe, ph, "Filial", "Edit_FilialOrigem", 2);
    Edit_Serie = campoDaPesquisaDoRomaneio(Panel_CTe, ph, "Série", "Edit_Serie", 12);
    Edit_Numero = campoDaPesquisaDoRomaneio(Panel_CTe, ph, "CT-e", "Edit_Numero", 12);
    BitBtn_PesquisarCTe = botaoDeCarga(Panel_CTe, ph, "BitBtn_PesquisarCTe");
    h->addWidget(Panel_CTe);
    Panel_CodigoDeBarras = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_CodigoDeBarras", ph);
    Edit_CodigoDeBarras = campoDaPesquisaDoRomaneio(Panel_CodigoDeBarras, ph, "Código de Barras", "Edit_CodigoDeBarras", 14);
    BitBtn_PesquisarCodigo = botaoDeCarga(Panel_CodigoDeBarras, ph, "BitBtn_PesquisarCodigo");
    h->addWidget(Panel_CodigoDeBarras);
    Panel_Dacte = painelDaPesquisaDoRomaneio(Panel_Pesquisa, "Panel_Dacte", ph);
    Edit_Dacte = campoDaPesquisaDoRomaneio(Panel_Dacte, ph, "DACTE", "Edit_Dacte", 44);
    BitBtn_PesquisarDacte = botaoDeCarga(Panel_Dacte, ph, "BitBtn_PesquisarDacte");
    h->addWidget(Panel_Dacte);
    h->addStretch(1);
    // With series and branch filled in, a user looking for a bill of the session's own branch
    // types just the number.
    Edit_Serie->setText(QStringLiteral("UNI"));
    Edit_FilialOrigem->setText(shell::Config().Filial);

    connect(ComboBox_Acesso, &QComboBox::currentIndexChanged, this, &TForm_RomaneioDeEntrega::AcessoChange);
    connect(BitBtn_PesquisarCTe, &QPushButton::clicked, this, &TForm_RomaneioDeEntrega::PesquisaCTe);
    connect(Edit_Numero, &QLineEdit::returnPressed, this, &TForm_RomaneioDeEntrega::PesquisaCTe);
    connect(BitBtn_PesquisarCodigo, &QPushButton::clicked, this, &TForm_RomaneioDeEntrega::PesquisaCodigoDeBarras);
    connect(Edit_CodigoDeBarras, &QLineEdit::returnPressed, this, &TForm_RomaneioDeEntrega::PesquisaCodigoDeBarras);
    connect(BitBtn_PesquisarDacte, &QPushButton::clicked, this, &TForm_RomaneioDeEntrega::PesquisaDacte);
    connect(Edit_Dacte, &QLineEdit::returnPressed, this, &TForm_RomaneioDeEntrega::PesquisaDacte);
    // The combo box took index 0 when its items were added, before the signal was connected, so no
    // signal picks the first panel. This call does it by hand.
    AcessoChange(0);

    BitBtn_GerarViagem = addToolButton(QStringLiteral("BitBtn_GerarViagem"), QStringLiteral("Gerar Viagem"),
                                       QStringLiteral("Gerar a Viagem e o Manifesto deste Romaneio"));
    connect(BitBtn_GerarViagem, &QToolButton::clicked, this, &TForm_RomaneioDeEntrega::GerarViagem);
}

// The index follows the order of addItems in the constructor: 0 is CT-e, 1 the bar code, 2 the
// DACTE. Reordering the items means changing these tests as well. An index of -1, which Qt uses
// for no selection, hides all three panels.
void TForm_RomaneioDeEntrega::AcessoChange(int indice)
{
    Panel_CTe->setVisible(indice == 0);
    Panel_CodigoDeBarras->setVisible(indice == 1);
    Panel_Dacte->setVisible(indice == 2);
}

// Gives the three searches of this screen one common message for a bill that is not found.
void TForm_RomaneioDeEntrega::procura(const char *sql, const data::Params &params)
{
    procuraConhecimento(sql, params, QString::fromUtf8("Conhecimento não Cadastrado!"));
}

void TForm_RomaneioDeEntrega::PesquisaCTe()
{
    // The result is optional: when it is empty the search stops here and no query is sent.
    const auto numero = numeroPesquisado(Edit_FilialOrigem, Edit_Serie, Edit_Numero);
    if (!numero)
        return;
    // P0 is the bill's branch, P1 its series and P2 the number as numeroPesquisado returned it,
    // not the raw text of the field. The trip screen's counterpart also binds the session's branch
    // as P3.
    procura(consulta::EmbarqueDeCargaPorConhecimento,
            {Param{QStringLiteral("P0"), Edit_FilialOrigem->text().trimmed()}, Param{QStringLiteral("P1"), Edit_Serie->text().trimmed()},
             Param{QStringLiteral("P2"), *numero}});
}

// The bar code panel searches by its own code (branch and control), not by the CT-e panel's
// fields; a short code searches with what it has.
void TForm_RomaneioDeEntrega::PesquisaCodigoDeBarras()
{
    const QString codigo = Edit_CodigoDeBarras->text().trimmed();
    // An empty field ends the search without a message, so pressing Enter or the button by mistake
    // does nothing.
    if (codigo.isEmpty())
        return;
    const ChaveDoConhecimento chave = chaveDoCodigoDeBarras(codigo);
    procura(consulta::EmbarqueDeCargaPorControle,
            {Param{QStringLiteral("P0"), chave.filialLancamento}, Param{QStringLiteral("P1"), chave.controle}});
}

// The DACTE panel searches by the access key typed there.
void TForm_RomaneioDeEntrega::PesquisaDacte()
{
    const QString chave = Edit_Dacte->text().trimmed();
    if (chave.isEmpty())
        return;
    procura(consulta::EmbarqueDeCargaPorChave, {Param{QStringLiteral("P0"), chave}});
}

// The row keeps the bill's values as they are now.
void TForm_RomaneioDeEntrega::acrescenta(const EmbarqueDoConhecimento &c)
{
    // Declared outside the try because the row is built from it afterwards. When the read fails,
    // the message is shown and no row is added, since this row would have to store the missing
    // values; the trip screen adds its row regardless.
    data::DataPacket p;
    try {
        p = registers::consulta(operacional(), QString::fromUtf8(consulta::DetalheDoConhecimento),
                                {Param{QStringLiteral("FilialLancamento"), c.filialLancamento},
                                 Param{QStringLiteral("Controle"), c.controle}});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    QList<std::pair<QString, QVariant>> valores{{QStringLiteral("FilialLancamento"), c.filialLancamento},
                                                {QStringLiteral("Controle"), c.controle}};
    // In each pair the row's field comes first and the column of the reading second. The names
    // match here, while the trip screen maps, for example, PesoAtual from Peso.
    valores += valoresDaLeitura(p, {{"Remetente", "Remetente"},
                                    {"Destinatario", "Destinatario"},
                                    {"Conhecimento", "Conhecimento"},
                                    {"Peso", "Peso"},
                                    {"PesoCubado", "PesoCubado"},
                                    {"ValorDaNota", "ValorDaNota"},
                                    {"FreteTotal", "FreteTotal"},
                                    {"DataDeEmissao", "DataDeEmissao"}});
    acrescentaLinha(valores);
}

// Branch and series keep their text, so the next CT-e needs only its number, and the focus is
// already there.
void TForm_RomaneioDeEntrega::limpaPesquisa()
{
    if (ComboBox_Acesso->currentIndex() == 0) {
        Edit_Numero->clear();
        Edit_Numero->setFocus();
    }
}

// Whatever is pending is saved first, so the server generates from the romaneio as stored;
// errors reach the user as messages, success stays silent.
bool TForm_RomaneioDeEntrega::GerarViagem()
{
    data::ClientDataSet *ds = ClientDataSet_Romaneio;
    // Checked before the question, so the user is not asked to confirm a trip when no romaneio is
    // loaded.
    if (!ds->active() || ds->isEmpty())
        return false;
    if (!ui::askYesNo(QString::fromUtf8("Deseja Efetuar a Geração da Viagem/Manifesto deste Romaneio?")))
        return false;
    // Whether the save worked is read from the data set, not from confirmar. With 2 pending
    // changes before and 0 after, and no edit open, generation goes on; with 1 still pending it
    // stops before the server is called.
    if (ds->isEditing() || ds->changeCount() > 0) {
        confirmar();
        if (ds->isEditing() || ds->changeCount() > 0)
            return false;   // refused: the reconcile dialog said why
    }
    // Fetched after the save, so the packets sent below reflect the confirmed state. Without a
    // line set, an empty packet takes its place and the call keeps its three arguments.
    data::ClientDataSet *linhas = Movimento();
    try {
        operacional()->appServer().call(QStringLiteral("GerarViagemManifesto"),
                                        {QVariant::fromValue(ds->data()),
                                         QVariant::fromValue(linhas ? linhas->data() : data::DataPacket{}), QString()});
    } catch (const data::RemoteError &e) {
        // Only a RemoteError becomes a message and a false result; an exception of an unrelated
        // type would leave the method.
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

// Declared in the headers of both romaneio screens but defined once, here. A second definition
// beside the trip screen would break the link.
void registraTelasDeRomaneio()
{
    ui::registerScreen(QStringLiteral("TForm_RomaneioDeViagem"), [] { return new TForm_RomaneioDeViagem; });
    ui::registerScreen(QStringLiteral("TForm_RomaneioDeEntrega"), [] { return new TForm_RomaneioDeEntrega; });
}

} // namespace cv::manifests
