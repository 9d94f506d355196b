/*
 * Builds and runs the screen where a pickup order is searched, created, edited, saved and printed.
 * The order and its nested observation, history and cubage lists live in ClientDataSet_Coleta;
 * abreColeta opens it and remembers what it opened, so Cancelar can open it again. Leaving a box
 * runs a rule that writes a default, a looked-up value or the chosen party into the order.
 * Confirmar then sends order and lists as one delta through GravacaoDaColeta. The order must be in
 * edit or insert before a field is written, and one already tied to a CTe is kept read-only.
 */
#include "pickups/ColetaCadastro.h"
#include "registers/RegrasFrota.h"

#include "pickups/ClienteColeta.h"
#include "pickups/Coleta.h"
#include "pickups/ConsultaClienteColeta.h"
#include "pickups/ColetaCadastroRegras.h"
#include "pickups/Consultas.h"
#include "pickups/ConsultasDaColetaConsulta.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/TelaDeRelatorioDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Diversos.h"
#include "shell/Validacao.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/PecasDaTela.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCborValue>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace cv::pickups {

namespace cad = cadastro;

// --- the order's road to the server -------------------------------------------------------

data::OpenResult GravacaoDaColeta::open(const data::OpenRequest &request) { return m_coleta->open(request); }

data::OpenResult GravacaoDaColeta::fetchMore(const QString &provider, qint64 cursor, int packetRecords)
{
    return m_coleta->fetchMore(provider, cursor, packetRecords);
}

// Stands between the order's dataset and the broker so that saving the order becomes one call to
// the server method GravaColeta. The delta and the extra map travel as CBOR bytes, and the reply
// is decoded into the ApplyResult a dataset expects, so the dataset applies its changes as with a
// plain broker. Updates of another provider pass straight through.
data::ApplyResult GravacaoDaColeta::applyUpdates(const QString &provider, const data::Delta &delta, int maxErrors)
{
    if (provider.compare(u"DataSetProvider_Coleta", Qt::CaseInsensitive) != 0)
        return m_coleta->applyUpdates(provider, delta, maxErrors);
    // Asked at the moment of saving, so it carries the values the screen holds then. With no
    // function set, an empty map is sent.
    const QCborMap extra = complemento ? complemento() : QCborMap();
    const QVariant r = m_coleta->appServer().call(QStringLiteral("GravaColeta"),
                                                  {QVariant(data::toCbor(delta).toCbor()), maxErrors, QVariant(extra.toCborValue().toCbor())});
    return data::applyResultFromCbor(QCborValue::fromCbor(r.toByteArray()));
}

// Listens on the application object and therefore sees the events of widgets outside this screen
// too; teclaDaTela has to decide which keys belong to it. The screen is its parent, so it goes
// away with the screen and Qt then drops the filter.
class TeclasDoCadastroDeColeta : public QObject {
public:
    explicit TeclasDoCadastroDeColeta(TForm_ColetaCadastro *tela) : QObject(tela), m_tela(tela) { qApp->installEventFilter(this); }
    bool eventFilter(QObject *alvo, QEvent *e) override { return m_tela->teclaDaTela(alvo, e); }

private:
    TForm_ColetaCadastro *m_tela;
};

namespace {

// Reads a field of the current row as text and answers an empty string for a null, closed or empty
// dataset or an unknown field. Callers can use it without testing the dataset first, but cannot
// tell a missing column from an empty value.
QString textoDoCadastro(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

} // namespace

// Label and box in a grid row.
ui::DBEdit *campoDoCadastro(QGridLayout *g, int linha, int coluna, const QString &rotulo, const char *nome,
                            data::ClientDataSet *ds, const char *campo, bool soLeitura)
{
    auto *e = new ui::DBEdit;
    e->setObjectName(QLatin1String(nome));
    e->setDataField(ds, QLatin1String(campo));
    if (soLeitura) {
        e->setReadOnly(true);
        // Tab passes over a read-only box, yet a click still enters it, so its text can be
        // selected and copied.
        e->setFocusPolicy(Qt::ClickFocus);
    }
    auto *l = new QLabel(rotulo);
    l->setBuddy(e);
    // `coluna` counts pairs of label and box, not grid columns: pair 1 puts its label in grid
    // column 2 and its box in column 3.
    g->addWidget(l, linha, coluna * 2);
    g->addWidget(e, linha, coluna * 2 + 1);
    return e;
}

namespace {

QTableView *gradeEditavel(QWidget *pai, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, const char *nome)
{
    QTableView *g = shell::CriaGradeConsulta(pai, ds, colunas, QLatin1String(nome));
    // The cast relies on CriaGradeConsulta giving its grid a DataSetModel. Both this switch and
    // the edit triggers below are needed: the model must accept the change and the view must open
    // an editor.
    static_cast<data::DataSetModel *>(g->model())->setReadOnly(false);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    return g;
}

} // namespace

// --- the screen -------------------------------------------------------------------------------

TForm_ColetaCadastro::TForm_ColetaCadastro(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_coleta(brokerDoRelatorioColeta(coleta)), m_licenca(brokerDoRelatorioLicenca(licenca)),
      m_gravacao(std::make_unique<GravacaoDaColeta>(m_coleta))
{
    setObjectName(QStringLiteral("Form_ColetaCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Coletas"));
    // Closing destroys the screen, so nothing may keep using it after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);

    // The order's dataset talks to m_gravacao, not to the broker directly; this is what sends its
    // updates to GravaColeta. The other datasets here are given a broker.
    ClientDataSet_Coleta =
        shell::conjuntoDaTela(this, "ClientDataSet_Coleta", m_gravacao.get(), "DataSetProvider_Coleta", consulta::ColetaVazia);
    ClientDataSet_Remetente =
        shell::conjuntoDaTela(this, "ClientDataSet_Remetente", m_coleta, "DataSetProvider_ClienteCol", consulta::RemetenteDoCadastro);
    // The contact and address lists take their rows from nested fields of the sender's dataset.
    // They follow whatever sender is open there, and no code here opens them by themselves.
    ClientDataSet_RemetenteContato = new data::ClientDataSet(this);
    ClientDataSet_RemetenteContato->setObjectName(QStringLiteral("ClientDataSet_RemetenteContato"));
    ClientDataSet_RemetenteContato->setDataSetField(ClientDataSet_Remetente, QStringLiteral("SQLDataSet_ClienteColContato"));
    ClientDataSet_RemetenteEndereco = new data::ClientDataSet(this);
    ClientDataSet_RemetenteEndereco->setObjectName(QStringLiteral("ClientDataSet_RemetenteEndereco"));
    ClientDataSet_RemetenteEndereco->setDataSetField(ClientDataSet_Remetente, QStringLiteral("SQLDataSet_ClienteColEndereco"));
    ClientDataSet_Destinatario = shell::conjuntoDaTela(this, "ClientDataSet_Destinatario", m_licenca, "DataSetProvider_ClienteLicenca",
                                                    consulta::RemetenteDoCadastro);
    ClientDataSet_DestinatarioContato = new data::ClientDataSet(this);
    ClientDataSet_DestinatarioContato->setObjectName(QStringLiteral("ClientDataSet_DestinatarioContato"));
    ClientDataSet_DestinatarioContato->setDataSetField(ClientDataSet_Destinatario, QStringLiteral("SQLDataSet_Contato"));
    // The client register and the client chooser are reached through these two function members,
    // so buscaParte and the F2 and F3 handlers do not depend on the dialogs themselves.
    cadastraParte = [](const QString &modo, const QString &valor, const QString &tipoDeContato, const QString &titulo,
                         const QString &tipo) { return CadastraClienteDaColeta(modo, valor, tipoDeContato, titulo, tipo); };
    pesquisaParte = [](const QString &campo, const QString &texto, const QString &titulo, const QString &edita,
                         const QString &aguarda) { return PesquisaClienteDaColeta(campo, texto, titulo, edita, aguarda); };
    // Runs when the order is applied, not now, so it sends the telephone remembered at that time.
    m_gravacao->complemento = [this] {
        QCborMap m;
        m.insert(QLatin1String("TelefoneLembrado"), m_telefoneLembrado);
        return m;
    };
    ClientDataSet_Pesquisa = shell::conjuntoDaTela(this, "ClientDataSet_Pesquisa", m_coleta, "DataSetProvider_Geral", nullptr);
    ClientDataSet_Formulario =
        shell::conjuntoDaTela(this, "ClientDataSet_Formulario", m_coleta, "DataSetProvider_Geral", consulta::SerieDeColetaDaFilial);
    ClientDataSet_Filial = shell::conjuntoDaTela(this, "ClientDataSet_Filial", m_coleta, "DataSetProvider_Geral", consulta::FiliaisDoCadastro);
    ClientDataSet_Empresa =
        shell::conjuntoDaTela(this, "ClientDataSet_Empresa", m_coleta, "DataSetProvider_Geral", consulta::EmpresasDoCadastro);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Novo = shell::botaoDaTela("ToolButton_Novo", QStringLiteral("&Novo F5 "));
    ToolButton_Confirmar = shell::botaoDaTela("ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "));
    ToolButton_Cancelar = shell::botaoDaTela("ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "));
    ToolButton_Deletar = shell::botaoDaTela("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "));
    ToolButton_Anterior = shell::botaoDaTela("ToolButton_Anterior", QStringLiteral("F9"));
    ToolButton_Proximo = shell::botaoDaTela("ToolButton_Proximo", QStringLiteral("F10"));
    ToolButton_Email = shell::botaoDaTela("ToolButton_Email", QStringLiteral("Enviar Email"));
    ToolButton_Configurar = shell::botaoDaTela("ToolButton_Configurar", QStringLiteral("Configurar"));
    ToolButton_Imprimir = shell::botaoDaTela("ToolButton_Imprimir", QStringLiteral("&Imprimir F11"));
    ToolButton_Ajuda = shell::botaoDaTela("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = shell::botaoDaTela("ToolButton_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {ToolButton_Novo, ToolButton_Confirmar, ToolButton_Cancelar, ToolButton_Deletar, ToolButton_Anterior,
                           ToolButton_Proximo, ToolButton_Email, ToolButton_Configurar, ToolButton_Imprimir, ToolButton_Ajuda,
                           ToolButton_Fechar})
        barra->addWidget(b);
    barra->addStretch();
    // Hiding the button does not disable F8: teclaDaTela still calls Deletar, which answers with a
    // message and removes nothing.
    ToolButton_Deletar->hide();
    ToolButton_Configurar->hide();
    raiz->addLayout(barra);

    // search page
    QVBoxLayout *pl = paginaDePesquisa(this, raiz, PageControl, TabSheet_Pesquisa);
    auto *escolha = new QHBoxLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Pesquisa por:")));
    pl->addLayout(escolha);
    {
        Ajustes a;
        // Functions instead of values, so the session's branch is read from the configuration when
        // the search asks for it.
        a.filial = [] { return shell::Config().Filial; };
        a.nomeDaFilial = [] { return shell::Config().Filial.trimmed(); };
        a.coletaNaoEncontrada = QString::fromUtf8("Coleta não encontrada");
        a.rotuloDoNumero = QString::fromUtf8("Número coleta");
        a.rotuloDoPeriodo = QString::fromUtf8("Período");
        a.dicasDasDatasDoCliente = true;
        montaPesquisa(this, escolha, pl, ClientDataSet_Pesquisa, m_coleta, std::move(a));
    }

    DBGrid_Pesquisa = shell::CriaGradeConsulta(TabSheet_Pesquisa, ClientDataSet_Pesquisa,
                                               {{QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                                {QStringLiteral("RazaoSocial"), QStringLiteral("Remetente"), 320, {}},
                                                {QStringLiteral("PedidoDataHora"), QStringLiteral("Data Hora Pedido"), 140,
                                                 QStringLiteral("dd/mm/yyyy hh:nn:ss")},
                                                {QStringLiteral("DataDaColeta"), QStringLiteral("Data de Coleta"), 110,
                                                 QStringLiteral("dd/mm/yyyy")},
                                                {QStringLiteral("Usuario"), QString::fromUtf8("Usuário"), 110, {}}},
                                               QStringLiteral("DBGrid_Pesquisa"));
    pl->addWidget(DBGrid_Pesquisa, 1);

    // sender and consignee page: the frame, its button to the order data and the e-mail status line
    TabSheet_RemetenteDestinatario = new QWidget;
    TabSheet_RemetenteDestinatario->setObjectName(QStringLiteral("TabSheet_RemetenteDestinatario"));
    PageControl->addTab(TabSheet_RemetenteDestinatario, QString::fromUtf8(" &Remetente-Destinatário "));
    auto *rd = new QVBoxLayout(TabSheet_RemetenteDestinatario);
    Layout_RemetenteDestinatario = new QVBoxLayout;
    Layout_RemetenteDestinatario->setObjectName(QStringLiteral("Layout_RemetenteDestinatario"));
    rd->addLayout(Layout_RemetenteDestinatario, 1);
    // Needs the sender, consignee and order datasets and Layout_RemetenteDestinatario, which are
    // created above; the boxes are bound to them inside.
    montaPaginaDasPartes();
    auto *rodape = new QHBoxLayout;
    StatusBar_Email = new QLabel;
    StatusBar_Email->setObjectName(QStringLiteral("StatusBar_Email"));
    rodape->addWidget(StatusBar_Email, 1);
    SpeedButton_Dados = shell::botaoDaTela("SpeedButton_Dados", QStringLiteral(">>"));
    SpeedButton_Dados->setToolTip(QStringLiteral("Dados da Ordem de Coleta"));
    rodape->addWidget(SpeedButton_Dados);
    rd->addLayout(rodape);

    // order-data page
    TabSheet_Dados = new QWidget;
    TabSheet_Dados->setObjectName(QStringLiteral("TabSheet_Dados"));
    PageControl->addTab(TabSheet_Dados, QStringLiteral("  &Dados da ordem de coleta  "));
    auto *dl = new QVBoxLayout(TabSheet_Dados);
    auto *gd = new QGridLayout;
    data::ClientDataSet *c = ClientDataSet_Coleta;
    DBEdit_RazaoSocial = new ui::DBEdit;
    DBEdit_RazaoSocial->setObjectName(QStringLiteral("DBEdit_RazaoSocial"));
    DBEdit_RazaoSocial->setDataField(ClientDataSet_Remetente, QStringLiteral("RazaoSocial"));
    DBEdit_RazaoSocial->setReadOnly(true);
    DBEdit_RazaoSocial->setFocusPolicy(Qt::ClickFocus);
    gd->addWidget(new QLabel(QStringLiteral("Remetente")), 0, 0);
    gd->addWidget(DBEdit_RazaoSocial, 0, 1, 1, 5);
    DBEdit_FilialLancamento =
        campoDoCadastro(gd, 1, 0, QStringLiteral("Filial Solicitante"), "DBEdit_FilialLancamento", c, "FilialLancamento", true);
    DBEdit_Usuario = campoDoCadastro(gd, 1, 1, QString::fromUtf8("Usuário"), "DBEdit_Usuario", c, "Usuario", true);
    DBLookupComboBox_FilialOrigem = new ui::DBLookupComboBox;
    DBLookupComboBox_FilialOrigem->setObjectName(QStringLiteral("DBLookupComboBox_FilialOrigem"));
    DBLookupComboBox_FilialOrigem->setDataField(c, QStringLiteral("FilialOrigem"));
    DBLookupComboBox_FilialOrigem->setListSource(ClientDataSet_Filial, QStringLiteral("Filial"), QStringLiteral("Sigla"));
    gd->addWidget(new QLabel(QStringLiteral("Filial Origem")), 1, 4);
    gd->addWidget(DBLookupComboBox_FilialOrigem, 1, 5);
    DBEdit_Coleta = campoDoCadastro(gd, 2, 0, QStringLiteral("Coleta"), "DBEdit_Coleta", c, "Coleta", true);
    DBEdit_PedidoDataHora = campoDoCadastro(gd, 2, 1, QStringLiteral("Pedido"), "DBEdit_PedidoDataHora", c, "PedidoDataHora", true);
    DBComboBox_CifFob = new ui::DBComboBox;
    DBComboBox_CifFob->setObjectName(QStringLiteral("DBComboBox_CifFob"));
    DBComboBox_CifFob->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    DBComboBox_CifFob->setDataField(c, QStringLiteral("CifFob"));
    gd->addWidget(new QLabel(QStringLiteral("CIF/FOB")), 2, 4);
    gd->addWidget(DBComboBox_CifFob, 2, 5);
    DBEdit_ColetaAutomatica =
        campoDoCadastro(gd, 3, 0, QString::fromUtf8("Automática"), "DBEdit_ColetaAutomatica", c, "ColetaAutomatica", true);
    DBEdit_Natureza = campoDoCadastro(gd, 3, 1, QStringLiteral("Natureza"), "DBEdit_Natureza", c, "Natureza");
    DBEdit_Especie = campoDoCadastro(gd, 3, 2, QString::fromUtf8("Espécie"), "DBEdit_Especie", c, "Especie");
    DBEdit_RetirarAte = campoDoCadastro(gd, 4, 0, QString::fromUtf8("Retirar até"), "DBEdit_RetirarAte", c, "RetirarAte");
    DBEdit_Volumes = campoDoCadastro(gd, 4, 1, QStringLiteral("Volumes"), "DBEdit_Volumes", c, "Volumes");
    DBEdit_NotaFiscal = campoDoCadastro(gd, 4, 2, QStringLiteral("Nota Fiscal"), "DBEdit_NotaFiscal", c, "NotaFiscal");
    DBEdit_NotaFiscal->setMaxLength(8);
    DBDateEdit_DataParaColeta = new ui::DBDateEdit;
    DBDateEdit_DataParaColeta->setObjectName(QStringLiteral("DBDateEdit_DataParaColeta"));
    DBDateEdit_DataParaColeta->setDataField(c, QStringLiteral("DataParaColeta"));
    DBDateEdit_DataParaColeta->setToolTip(QStringLiteral("Data para efetuar a Coleta"));
    gd->addWidget(new QLabel(QStringLiteral("Coletar")), 5, 0);
    gd->addWidget(DBDateEdit_DataParaColeta, 5, 1);
    DBEdit_Peso = campoDoCadastro(gd, 5, 1, QStringLiteral("Peso"), "DBEdit_Peso", c, "Peso");
    DBComboBox_CobrarTarifaDeColeta = new ui::DBComboBox;
    DBComboBox_CobrarTarifaDeColeta->setObjectName(QStringLiteral("DBComboBox_CobrarTarifaDeColeta"));
    DBComboBox_CobrarTarifaDeColeta->addItems({QStringLiteral("NAO"), QStringLiteral("SIM")});
    DBComboBox_CobrarTarifaDeColeta->setDataField(c, QStringLiteral("CobrarTarifaDeColeta"));
    gd->addWidget(new QLabel(QStringLiteral("Cobrar Tarifa Coleta?")), 5, 4);
    gd->addWidget(DBComboBox_CobrarTarifaDeColeta, 5, 5);
    DBEdit_TarifaDeColeta = campoDoCadastro(gd, 6, 0, QStringLiteral("R$ da Tarifa"), "DBEdit_TarifaDeColeta", c, "TarifaDeColeta");
    DBEdit_RetirarDas = campoDoCadastro(gd, 6, 1, QStringLiteral("Retirar de:"), "DBEdit_RetirarDas", c, "RetirarDas");
    DBEdit_Almoco = campoDoCadastro(gd, 6, 2, QString::fromUtf8("Almoço"), "DBEdit_Almoco", c, "Almoco");
    dl->addLayout(gd);
    auto *obsLinha = new QHBoxLayout;
    auto *obsColuna = new QVBoxLayout;
    Edit_Regua = new QLineEdit(QStringLiteral("1........10........20........30........40........50........60........70........80"));
    Edit_Regua->setObjectName(QStringLiteral("Edit_Regua"));
    Edit_Regua->setReadOnly(true);
    Edit_Regua->setFocusPolicy(Qt::NoFocus);
    Edit_Regua->setToolTip(QString::fromUtf8("A ordem de coleta impressa mostra 80 colunas de cada linha de observação"));
    // The ruler counts columns correctly only if its characters have one width; the style hint
    // gives a typewriter face when no font of this name is installed.
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    Edit_Regua->setFont(fixa);
    obsColuna->addWidget(new QLabel(QString::fromUtf8("Observações")));
    obsColuna->addWidget(Edit_Regua);
    obsLinha->addLayout(obsColuna, 4);
    auto *emails = new QVBoxLayout;
    emails->addWidget(new QLabel(QStringLiteral("e-mail")));
    ComboBox_Email = new QComboBox;
    ComboBox_Email->setObjectName(QStringLiteral("ComboBox_Email"));
    ComboBox_Email->setEditable(true);
    emails->addWidget(ComboBox_Email);
    emails->addStretch(1);
    auto *obsArea = new QVBoxLayout;
    obsArea->addLayout(obsLinha);
    dl->addLayout(obsArea, 1);

    // driver page
    TabSheet_Motorista = new QWidget;
    TabSheet_Motorista->setObjectName(QStringLiteral("TabSheet_Motorista"));
    PageControl->addTab(TabSheet_Motorista, QStringLiteral("Dados do Motorista"));
    auto *ml = new QVBoxLayout(TabSheet_Motorista);
    auto *gm = new QGridLayout;
    DBEdit_Placa = campoDoCadastro(gm, 0, 0, QStringLiteral("Placa"), "DBEdit_Placa", c, "Placa");
    DBEdit_SegundaPlaca = campoDoCadastro(gm, 0, 1, QString::fromUtf8("2º Placa"), "DBEdit_SegundaPlaca", c, "SegundaPlaca");
    DBEdit_Motorista = campoDoCadastro(gm, 1, 0, QStringLiteral("Motorista"), "DBEdit_Motorista", c, "Motorista");
    DBEdit_RG = campoDoCadastro(gm, 2, 0, QStringLiteral("RG"), "DBEdit_RG", c, "RG");
    DBEdit_CNH = campoDoCadastro(gm, 2, 1, QStringLiteral("CNH"), "DBEdit_CNH", c, "CNH");
    DBEdit_Telefone = campoDoCadastro(gm, 3, 0, QString::fromUtf8("Telefône"), "DBEdit_Telefone", c, "Telefone");
    DBEdit_TipoDeVeiculo = campoDoCadastro(gm, 3, 1, QString::fromUtf8("Tipo de Veículo"), "DBEdit_TipoDeVeiculo", c, "TipoDeVeiculo");
    ml->addLayout(gm);
    ml->addStretch();

    // cubage page
    TabSheet_Cubagem = new QWidget;
    TabSheet_Cubagem->setObjectName(QStringLiteral("TabSheet_Cubagem"));
    PageControl->addTab(TabSheet_Cubagem, QStringLiteral("Cubagem"));
    auto *cu = new QVBoxLayout(TabSheet_Cubagem);
    auto *gc = new QGridLayout;
    DBEdit_RazaoSocialCubagem = campoDoCadastro(gc, 0, 0, QStringLiteral("Remetente"), "DBEdit_RazaoSocialCubagem",
                                                ClientDataSet_Remetente, "RazaoSocial", true);
    DBEdit_VolumesCubagem = campoDoCadastro(gc, 0, 1, QStringLiteral("Volumes"), "DBEdit_VolumesCubagem", c, "Volumes");
    cu->addLayout(gc);

    // the order opens on no row so its nested lists exist for the grids
    try {
        ClientDataSet_Coleta->open();
        preparaColeta();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // When the order could not be opened there is no nested list to take, and an empty dataset
    // keeps the pointer valid for the grids and the rules set below. The grids are therefore built
    // after the opening, not together with their pages.
    ClientDataSet_Observacao = ClientDataSet_Coleta->active()
                                   ? ClientDataSet_Coleta->fieldByName(QStringLiteral("SQLDataSet_Observacao"))->nestedDataSet()
                                   : new data::ClientDataSet(this);
    ClientDataSet_Cubagem = ClientDataSet_Coleta->active()
                                ? ClientDataSet_Coleta->fieldByName(QStringLiteral("SQLDataSet_ColetaCubagem"))->nestedDataSet()
                                : new data::ClientDataSet(this);

    DBGrid_Observacao = gradeEditavel(TabSheet_Dados, ClientDataSet_Observacao,
                                      {{QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 640, {}}}, "DBGrid_Observacao");
    obsColuna->addWidget(DBGrid_Observacao, 1);
    // Added after the observation column has its grid, with a stretch of 1 against 4, so the
    // e-mail list stays the narrow column at the right.
    obsLinha->addLayout(emails, 1);

    DBGrid_Cubagem = shell::CriaGradeConsulta(TabSheet_Cubagem, ClientDataSet_Cubagem,
                                              {{QStringLiteral("Altura"), QStringLiteral("Altura"), 90, {}},
                                               {QStringLiteral("Largura"), QStringLiteral("Largura"), 90, {}},
                                               {QStringLiteral("Comprimento"), QStringLiteral("Comp"), 90, {}},
                                               {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 90, {}},
                                               {QStringLiteral("MetragemCubica"), QStringLiteral("M3"), 90, QStringLiteral("#####0.000")}},
                                              QStringLiteral("DBGrid_Cubagem"));
    cu->addWidget(DBGrid_Cubagem, 1);
    auto *entrada = new QGridLayout;
    data::ClientDataSet *cub = ClientDataSet_Cubagem;
    DBEdit_Altura = campoDoCadastro(entrada, 0, 0, QStringLiteral("Altura"), "DBEdit_Altura", cub, "Altura");
    DBEdit_Largura = campoDoCadastro(entrada, 0, 1, QStringLiteral("Largura"), "DBEdit_Largura", cub, "Largura");
    DBEdit_Comprimento = campoDoCadastro(entrada, 0, 2, QStringLiteral("Comprimento"), "DBEdit_Comprimento", cub, "Comprimento");
    DBEdit_Quantidade = campoDoCadastro(entrada, 0, 3, QStringLiteral("Quantidade"), "DBEdit_Quantidade", cub, "Quantidade");
    DBEdit_PesoCubado = campoDoCadastro(entrada, 1, 3, QStringLiteral("Peso Cubado"), "DBEdit_PesoCubado", c, "PesoCubado", true);
    DBEdit_PesoCubado->setFocusPolicy(Qt::StrongFocus);   // leaving it checks the volumes too
    auto *navegador = new QHBoxLayout;
    DBNavigator_Inserir = shell::botaoDaTela("DBNavigator_Inserir", QStringLiteral("+"));
    DBNavigator_Inserir->setToolTip(QStringLiteral("Inserir"));
    DBNavigator_Gravar = shell::botaoDaTela("DBNavigator_Gravar", QString::fromUtf8("✓"));
    DBNavigator_Gravar->setToolTip(QStringLiteral("Gravar"));
    navegador->addWidget(DBNavigator_Inserir);
    navegador->addWidget(DBNavigator_Gravar);
    navegador->addStretch();
    entrada->addLayout(navegador, 1, 0, 1, 2);
    cu->addLayout(entrada);
    cu->addWidget(new QLabel(QStringLiteral("Para excluir uma cubagem, selecione na grade a cbagem que ")));
    cu->addWidget(new QLabel(QStringLiteral("deverá ser excluida  e pressione a tecla <DEL> e confirme.")));

    // dataset rules
    ClientDataSet_Coleta->afterOpen = [this](data::ClientDataSet &) { aplicaSomenteLeitura(); };
    // The read-only state belongs to the current order, so it is worked out again whenever a row
    // is opened or reached. These handlers are set after the constructor's own opening; that first
    // time preparaColeta does the work.
    ClientDataSet_Coleta->afterScroll = [this](data::ClientDataSet &) { aplicaSomenteLeitura(); };
    // Guards the order and both lists from one place: abortOperation ends the edit, insert or
    // delete without a message. Code that starts such an operation must be ready for
    // data::SilentAbort, as novaCubagem and aplicaAColeta are.
    const auto recusaSeSoLeitura = [this](data::ClientDataSet &) {
        if (m_somenteLeitura)
            data::abortOperation();
    };
    ClientDataSet_Coleta->beforeEdit = recusaSeSoLeitura;
    for (data::ClientDataSet *n : {ClientDataSet_Observacao, ClientDataSet_Cubagem}) {
        n->beforeEdit = recusaSeSoLeitura;
        n->beforeInsert = recusaSeSoLeitura;
        n->beforeDelete = recusaSeSoLeitura;
        // A new detail line takes the order's key from the order on screen. In an order not yet
        // saved, Controle may still be empty, and the server carries the key into the lines when
        // it saves.
        n->onNewRecord = [this](data::ClientDataSet &d) {
            d.fieldByName(QStringLiteral("FilialLancamento"))->setValue(textoDoCadastro(ClientDataSet_Coleta, "FilialLancamento"));
            d.fieldByName(QStringLiteral("Controle"))->setValue(textoDoCadastro(ClientDataSet_Coleta, "Controle"));
            if (&d == ClientDataSet_Cubagem)
                d.fieldByName(QStringLiteral("NotaFiscal"))->setValue(QLatin1String(cad::NotaFiscalDaCubagem));
        };
    }
    ClientDataSet_Cubagem->afterInsert = [this](data::ClientDataSet &) { m_quantidadeAntes = 0; };
    // Keeps the quantity as it was before the edit; quantidadesPostadas needs it because the row
    // already shows the typed one. An inserted row has no earlier quantity, hence the 0 above.
    ClientDataSet_Cubagem->afterEdit = [this](data::ClientDataSet &d) {
        m_quantidadeAntes = d.fieldByName(QStringLiteral("Quantidade"))->asFloat();
    };
    // The cubic measure is worked out again at each post from the three sides and the quantity, so
    // it cannot lag behind a changed side and a value put in the field by other means is replaced.
    ClientDataSet_Cubagem->beforePost = [this](data::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("MetragemCubica"))
            ->setValue(metragemCubica(d.fieldByName(QStringLiteral("Largura"))->asFloat(), d.fieldByName(QStringLiteral("Altura"))->asFloat(),
                                      d.fieldByName(QStringLiteral("Comprimento"))->asFloat(),
                                      d.fieldByName(QStringLiteral("Quantidade"))->asInteger()));
    };
    // Posting a cubage row therefore changes the order too: somaCubagem may put the order in edit
    // to write PesoCubado. aplicaAColeta relies on this when it posts the lists before the order.
    ClientDataSet_Cubagem->afterPost = [this](data::ClientDataSet &) { somaCubagem(); };
    ClientDataSet_Observacao->afterEdit = [this](data::ClientDataSet &d) {
        m_observacaoAntes = d.fieldByName(QStringLiteral("Observacao"))->asString();
    };
    // A protected line gets its old text back instead of an error, so the typed change simply
    // disappears. The test for Edit matters: an inserted line has no earlier text, and
    // m_observacaoAntes may still hold that of another line.
    ClientDataSet_Observacao->beforePost = [this](data::ClientDataSet &d) {
        if (d.state() == data::DataSetState::Edit && cad::linhaProtegida(m_observacaoAntes))
            d.fieldByName(QStringLiteral("Observacao"))->setValue(m_observacaoAntes);
    };

    connect(SpeedButton_Dados, &QPushButton::clicked, this, [this] { PageControl->setCurrentWidget(TabSheet_Dados); });
    // the box's text reaches its field before the rule reads it
    const auto aoSair = [](ui::DataControl *controle, QWidget *caixa, std::function<void()> regra) {
        // The pointer and the rule are captured by value because the handler outlives this
        // constructor. When the text cannot be stored, commitOrReport answers false and the rule
        // does not run on the old value.
        ui::onFieldExit(caixa, [controle, regra] {
            if (controle->commitOrReport())
                regra();
        });
    };
    aoSair(DBEdit_Natureza, DBEdit_Natureza, [this] { saiDaNatureza(); });
    aoSair(DBEdit_Especie, DBEdit_Especie, [this] { saiDaEspecie(); });
    aoSair(DBEdit_Peso, DBEdit_Peso, [this] { saiDoPeso(); });
    aoSair(DBEdit_NotaFiscal, DBEdit_NotaFiscal, [this] { saiDaNotaFiscal(); });
    // The date is read from the field, which holds the committed value at this point. Without an
    // order there is no field value to judge, so the rule is skipped.
    aoSair(DBDateEdit_DataParaColeta, DBDateEdit_DataParaColeta, [this] {
        if (temColeta())
            dataParaColetaEscolhida(ClientDataSet_Coleta->fieldByName(QStringLiteral("DataParaColeta"))->asDate());
    });
    aoSair(DBEdit_Placa, DBEdit_Placa, [this] { saiDaPlaca(); });
    aoSair(DBEdit_Altura, DBEdit_Altura, [this] { saiDaAltura(); });
    aoSair(DBEdit_Largura, DBEdit_Largura, [this] { saiDaLargura(); });
    aoSair(DBEdit_Quantidade, DBEdit_Quantidade, [this] { saiDaQuantidade(); });
    aoSair(DBEdit_PesoCubado, DBEdit_PesoCubado, [this] { saiDaQuantidade(); });
    // the grid or the editor of one of its cells gives the focus to a box outside it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // A cell being edited gives the focus to an editor inside the grid, so children count as
        // the grid; otherwise the step from grid to editor would already look like leaving.
        const auto naGrade = [this](QWidget *w) { return w && (w == DBGrid_Observacao || DBGrid_Observacao->isAncestorOf(w)); };
        // `agora` is null when the focus leaves the application, and another window means a dialog
        // or a second screen. In neither case has the user gone on to another box of this order,
        // so nothing is saved.
        if (naGrade(antes) && agora && !naGrade(agora) && agora->window() == window())
            saiDasObservacoes();
    });
    connect(DBNavigator_Inserir, &QPushButton::clicked, this, &TForm_ColetaCadastro::novaCubagem);
    connect(DBNavigator_Gravar, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Cubagem->isEditing())
            try {
                ClientDataSet_Cubagem->post();
            } catch (const data::DataSetError &e) {
                ui::showMessage(e.message());
            }
    });
    connect(ToolButton_Novo, &QPushButton::clicked, this, &TForm_ColetaCadastro::Novo);
    connect(ToolButton_Confirmar, &QPushButton::clicked, this, &TForm_ColetaCadastro::Confirmar);
    connect(ToolButton_Cancelar, &QPushButton::clicked, this, &TForm_ColetaCadastro::Cancelar);
    connect(ToolButton_Deletar, &QPushButton::clicked, this, &TForm_ColetaCadastro::Deletar);
    connect(ToolButton_Anterior, &QPushButton::clicked, this, &TForm_ColetaCadastro::anterior);
    connect(ToolButton_Proximo, &QPushButton::clicked, this, &TForm_ColetaCadastro::proximo);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, &TForm_ColetaCadastro::Imprimir);
    connect(ToolButton_Email, &QPushButton::clicked, this, &TForm_ColetaCadastro::EnviarEmail);
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    ligaAjuda(this, ToolButton_Ajuda, [this] { return topicoDeAjuda(); });
    // Leaving the search page loads the order of the current search row. With no row found, the
    // parties of the order already open are shown instead. Moves among the other pages do not
    // load, so changes being typed survive them.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int pagina) {
        const int antes = m_paginaAnterior;
        // Stored before anything is loaded, so the handler starts from the right page if the
        // loading itself leads to another page change.
        m_paginaAnterior = pagina;
        if (antes == 0 && pagina != 0) {
            if (ClientDataSet_Pesquisa->active() && !ClientDataSet_Pesquisa->isEmpty())
                CarregaColeta();
            else
                MostraPartesDaColeta();
        }
        PreencheEmails();
        if (pagina == 0)
            ComboBox_Pesquisar->setFocus();
        else if (PageControl->widget(pagina) == TabSheet_Dados)
            DBEdit_NotaFiscal->setFocus();
    });
    // Not kept in a variable: the parent passed to the constructor owns it.
    new TeclasDoCadastroDeColeta(this);

    ComboBox_PesquisarChange();
}

// The order's dataset is a child of the screen, and Qt deletes children after the members are
// gone. m_gravacao would by then be destroyed, so the dataset has to let go of it here.
TForm_ColetaCadastro::~TForm_ColetaCadastro()
{
    // the datasets hold the road to the server until they go
    for (data::ClientDataSet *ds : {ClientDataSet_Coleta})
        ds->setRemoteServer(nullptr);
}

// Qt sends this event again each time the window is shown; m_aberta keeps the opening work to the
// first time.
void TForm_ColetaCadastro::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    // Put off to the next turn of the event loop, so the window is on screen before Abertura shows
    // a message or closes it.
    QTimer::singleShot(0, this, [this] { Abertura(); });
}

// Brings the screen to its starting state: today's dates, the search by number and an order with
// no row. Returns false when the branch has no form series, and then the screen is already
// closing. Failures to open the order or the lists are told to the user but do not stop the
// opening.
bool TForm_ColetaCadastro::Abertura()
{
    m_aberta = true;
    const QDate hoje = QDate::currentDate();
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final, DateEdit_ClienteInicial, DateEdit_ClienteFinal})
        d->setDate(hoje);
    PageControl->setCurrentWidget(TabSheet_Pesquisa);
    ComboBox_Pesquisar->setCurrentIndex(NumeroDaColeta);
    ComboBox_PesquisarChange();
    LeContaDeEmail();
    try {
        ClientDataSet_Formulario->close();
        ClientDataSet_Formulario->setParam(QStringLiteral("Filial"), shell::Config().Filial);
        ClientDataSet_Formulario->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Reached as well when the opening above failed. Novo takes the series of a new order from
    // this row, so the screen does not go on without it.
    if (!ClientDataSet_Formulario->active() || ClientDataSet_Formulario->isEmpty()) {
        ui::showMessage(QString::fromUtf8(cad::MensagemSemFormulario));
        close();
        return false;
    }
    try {
        // Without keys the statement yields no row, but it gives the order its fields and nested
        // lists, which Novo needs to append.
        abreColeta(QString::fromUtf8(consulta::ColetaVazia), {}, {});
        ClientDataSet_Filial->close();
        ClientDataSet_Filial->open();
        ClientDataSet_Empresa->close();
        ClientDataSet_Empresa->open();
        // The choice reads its items from ClientDataSet_Filial, so it can be filled only after
        // that dataset has been opened.
        DBLookupComboBox_FilialOrigem->reloadList();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    return true;
}

// --- the order dataset --------------------------------------------------------------------------

void TForm_ColetaCadastro::abreColeta(const QString &sql, const QString &filial, const QString &controle)
{
    // Remembered before the opening is tried, so Cancelar repeats the latest request even if this
    // one fails.
    m_sqlDaColeta = sql;
    m_filialDaColeta = filial;
    m_controleDaColeta = controle;
    ClientDataSet_Coleta->close();
    // The parameters of the previous statement are dropped, since the statement for an empty order
    // takes none and would otherwise be sent with the old keys.
    ClientDataSet_Coleta->params().clear();
    ClientDataSet_Coleta->setCommandText(sql);
    // Recognizes a statement with keys by its :P0 and then sets both; a statement used here must
    // name the branch P0 and the control number P1.
    if (sql.contains(u":P0")) {
        ClientDataSet_Coleta->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_Coleta->setParam(QStringLiteral("P1"), controle);
    }
    ClientDataSet_Coleta->open();
    // Formats, masks and the relaxed required fields are set again after each opening, so later
    // code can rely on them whichever statement was used.
    preparaColeta();
}

void TForm_ColetaCadastro::preparaColeta()
{
    // the server numbers the detail lines and carries the order's key into them
    for (const char *nome : {"SQLDataSet_Observacao", "SQLDataSet_Historico", "SQLDataSet_ColetaCubagem"}) {
        data::ClientDataSet *n = ClientDataSet_Coleta->fieldByName(QLatin1String(nome))->nestedDataSet();
        if (!n->active())
            n->open();
        // These columns are still empty when a line is posted on screen. If they stayed required,
        // the post would be refused before the server had a chance to fill them. A list that lacks
        // one of the names is passed over, because findField answers null.
        for (const char *k : {"FilialLancamento", "Controle", "Ordem", "Linha", "Sequencia"})
            if (data::Field *f = n->findField(QLatin1String(k)))
                f->setRequired(false);
    }
    // The order's own numbers also come from the server, so a new order must be able to post
    // without them.
    for (const char *k : {"Controle", "Coleta"})
        if (data::Field *f = ClientDataSet_Coleta->findField(QLatin1String(k)))
            f->setRequired(false);
    if (data::Field *f = ClientDataSet_Coleta->findField(QStringLiteral("TarifaDeColeta")))
        f->setDisplayFormat(QStringLiteral("0.00"));
    const std::pair<const char *, const char *> mascaras[] = {
        {"RetirarDas", "99:99;1;_"},           {"RetirarAte", "99:99;1;_"}, {"Almoco", "99:99 AS 99:99;1;_"},
        {"Placa", registers::MascaraDePlaca},  {"SegundaPlaca", registers::MascaraDePlaca},
        {"Telefone", "(99)99999-9999;1;_"},
    };
    for (const auto &[campo, mascara] : mascaras)
        if (data::Field *f = ClientDataSet_Coleta->findField(QLatin1String(campo)))
            f->setEditMask(QLatin1String(mascara));
    // In this display format "nn" stands for minutes and "mm" for the month, unlike the Qt formats
    // used elsewhere in the code.
    if (data::Field *f = ClientDataSet_Coleta->findField(QStringLiteral("PedidoDataHora")))
        f->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    if (data::Field *f = ClientDataSet_Coleta->findField(QStringLiteral("PesoCubado")))
        f->setDisplayFormat(QStringLiteral("#####0.000"));
    aplicaSomenteLeitura();
}

// An order with a branch in FilialCte is tied to a CTe and may not be changed. With no order, or
// with a new one whose FilialCte is blank, the flag is false; methods that write therefore test
// temColeta as well.
void TForm_ColetaCadastro::aplicaSomenteLeitura()
{
    m_somenteLeitura = temColeta() && !textoDoCadastro(ClientDataSet_Coleta, "FilialCte").trimmed().isEmpty();
}

bool TForm_ColetaCadastro::temColeta() const { return ClientDataSet_Coleta->active() && !ClientDataSet_Coleta->isEmpty(); }

// Asks the license server rather than the workstation's clock. A failed call is thrown to the
// caller, so callers need a try around it.
QDate TForm_ColetaCadastro::dataDoServidor() { return m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(); }

QDateTime TForm_ColetaCadastro::dataHoraDoServidor()
{
    return m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
}

// --- search page --------------------------------------------------------------------------------

bool TForm_ColetaCadastro::CarregaColeta()
{
    // The key of the current search row decides which order is opened; pending changes of the
    // order on screen are dropped when its dataset closes. Returns false with no row, on a
    // failure, or when the order is no longer found.
    if (!ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty())
        return false;
    try {
        ClientDataSet_Remetente->close();
        abreColeta(QString::fromUtf8(consulta::OrdemDaConsulta), textoDoCadastro(ClientDataSet_Pesquisa, "FilialLancamento"),
                   textoDoCadastro(ClientDataSet_Pesquisa, "Controle"));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    MostraPartesDaColeta();
    return temColeta();
}

// Walks the search list and loads the order reached. When andaNaPesquisa reports no move, the
// order on screen stays untouched, with its changes.
void TForm_ColetaCadastro::anterior()
{
    if (andaNaPesquisa(true))
        CarregaColeta();
}

void TForm_ColetaCadastro::proximo()
{
    if (andaNaPesquisa(false))
        CarregaColeta();
}

void TForm_ColetaCadastro::MostraPartesDaColeta()
{
    // Both the parties and the remembered telephone follow the order now open. An order without
    // sender leaves the sender's dataset closed, which shows empty boxes.
    const QString cnpj = textoDoCadastro(ClientDataSet_Coleta, "CnpjRemetente").trimmed();
    m_telefoneLembrado = textoDoCadastro(ClientDataSet_Coleta, "TelefoneRemetente").trimmed();
    try {
        ClientDataSet_Remetente->close();
        if (!cnpj.isEmpty())
            abreParte(ClientDataSet_Remetente, consulta::RemetenteDoCadastro, QStringLiteral("Cnpj"), cnpj);
        ClientDataSet_Destinatario->close();
        const QString destinatario = textoDoCadastro(ClientDataSet_Coleta, "CnpjDestinatario").trimmed();
        // The consignee is read just for an order whose destination is a registered consignee. In
        // the other modes the dataset stays closed, so an old CNPJ left in the order is not shown
        // as its consignee.
        if (temColeta() && !destinatario.isEmpty()
            && cad::modoDoDestino(textoDoCadastro(ClientDataSet_Coleta, "CadastroDestinatario")) == cad::ModoDoDestino::Destinatario)
            abreParte(ClientDataSet_Destinatario, consulta::RemetenteDoCadastro, QStringLiteral("Cnpj"), destinatario);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    mostraModoDoDestino();
}

// --- toolbar ---------------------------------------------------------------------------------

void TForm_ColetaCadastro::Novo()
{
    // Prepares the new order completely before anything is appended: the session's data, the
    // branch's company and the server's clock. If the server does not answer, the exception leaves
    // an empty order dataset and not a half-filled row.
    try {
        ClientDataSet_Remetente->close();
        ClientDataSet_Destinatario->close();
        m_telefoneLembrado.clear();
        abreColeta(QString::fromUtf8(consulta::ColetaVazia), {}, {});
        const shell::TConfig &cfg = shell::Config();
        cad::OrigemDaNovaColeta o;
        // When the session's branch is not in the list, company and origin branch stay empty and
        // the order is still created.
        if (ClientDataSet_Filial->active() && ClientDataSet_Filial->locate(QStringLiteral("Filial"), cfg.Filial)) {
            o.empresa = textoDoCadastro(ClientDataSet_Filial, "Empresa");
            o.filialOrigem = textoDoCadastro(ClientDataSet_Filial, "Filial");
        }
        o.filialLancamento = cfg.Filial;
        o.usuario = cfg.Login;
        o.serie = textoDoCadastro(ClientDataSet_Formulario, "Serie");
        o.dataDoServidor = dataDoServidor();
        o.dataHoraDoServidor = dataHoraDoServidor();
        ClientDataSet_Coleta->append();
        // The starting values come as pairs of field and value, so adding one is a matter for
        // valoresDaNovaColeta. A name the order does not have ends in the catch below.
        for (const auto &[campo, valor] : cad::valoresDaNovaColeta(o))
            ClientDataSet_Coleta->fieldByName(campo)->setValue(valor);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    mostraModoDoDestino();
    mostraPagina(TabSheet_RemetenteDestinatario);
}

void TForm_ColetaCadastro::mostraPagina(QWidget *pagina)
{
    // the program's own move leaves the order on screen as it is (no load from the search list)
    {
        const QSignalBlocker semCarga(PageControl);
        PageControl->setCurrentWidget(pagina);
    }
    // The blocked signal would have updated this. Left at 0 after Novo, the next change of page
    // would look like leaving the search page and CarregaColeta would replace the new order by the
    // search row.
    m_paginaAnterior = PageControl->currentIndex();
}

// Posts what is being typed and applies the order with its lists. True means no error; `gravada`
// tells whether something was really sent, so true with `gravada` false is an order without
// changes. Dataset and server errors are shown here, and a silent abort just returns false.
bool aplicaAColeta(data::ClientDataSet *coleta, std::initializer_list<data::ClientDataSet *> linhas, bool &gravada)
{
    gravada = false;
    try {
        // The lists go first. Posting a cubage row recalculates PesoCubado and may put the order
        // in edit, so posting the order before them would leave that change unposted.
        for (data::ClientDataSet *n : linhas)
            if (n->isEditing())
                n->post();
        if (coleta->isEditing())
            coleta->post();
        if (coleta->changeCount() == 0)
            return true;
        // Zero tolerated errors: an answer above zero means the order was not accepted.
        if (coleta->applyUpdates(0) > 0)
            return false;
    } catch (const data::SilentAbort &) {
        return false;
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return false;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    gravada = true;
    return true;
}

// Saves and then reads the order back by its key. Nothing to save counts as success and skips the
// reading, so the screen is not reloaded for it. A false after the update was applied means that
// the order is stored but could not be read again.
bool TForm_ColetaCadastro::gravaColeta()
{
    bool gravada = false;
    if (!aplicaAColeta(ClientDataSet_Coleta, {ClientDataSet_Cubagem, ClientDataSet_Observacao}, gravada))
        return false;
    if (!gravada)
        return true;
    try {
        // what is stored, with the numbers the server gave
        const QString filial = textoDoCadastro(ClientDataSet_Coleta, "FilialLancamento");
        // Both key values must be taken before abreColeta, which closes the dataset they come
        // from.
        const QString controle = textoDoCadastro(ClientDataSet_Coleta, "Controle");
        abreColeta(QString::fromUtf8(consulta::OrdemDaConsulta), filial, controle);
        // the sender's contact now holds the stored telephone
        m_telefoneLembrado = textoDoCadastro(ClientDataSet_Coleta, "TelefoneRemetente").trimmed();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The way of saving that button, F6, cubage and observations share. It commits the box in use,
// refuses a read-only order, settles the tariff and then leaves the writing to gravaColeta.
// Returns false when a check stops it or the saving fails.
bool TForm_ColetaCadastro::Confirmar()
{
    // F6 arrives without a change of focus, so the box being typed in has not yet given its text
    // to the field; without this the last entry would be missing from what is saved.
    if (auto *dc = ui::DataControl::of(QApplication::focusWidget()))
        if (!dc->commitOrReport())
            return false;
    // saiDaQuantidade opens a fresh row after each one it saves. If the user confirms from there
    // without a height, that empty row is dropped instead of being saved as a cubage.
    if (PageControl->currentWidget() == TabSheet_Cubagem && ClientDataSet_Cubagem->state() == data::DataSetState::Insert
        && DBEdit_Altura->text().trimmed().isEmpty())
        ClientDataSet_Cubagem->cancel();
    if (m_somenteLeitura) {
        ui::showMessage(QString::fromUtf8(MensagemUsadaPorCte));
        return false;
    }
    if (!temColeta())
        return false;
    data::Field *tarifa = ClientDataSet_Coleta->fieldByName(QStringLiteral("TarifaDeColeta"));
    // Works from the text shown in the choice and the tariff in the field, and answers the pair to
    // store or nothing when they do not fit together. In that case the user is taken to the tariff
    // box.
    const auto t = cad::tarifaParaGravar(DBComboBox_CobrarTarifaDeColeta->currentText(), tarifa->asFloat());
    if (!t) {
        ui::showMessage(QString::fromUtf8(cad::MensagemTarifa));
        mostraPagina(TabSheet_Dados);
        DBEdit_TarifaDeColeta->setFocus();
        return false;
    }
    data::Field *cobrar = ClientDataSet_Coleta->fieldByName(QStringLiteral("CobrarTarifaDeColeta"));
    // The order goes into edit just when one of the two values differs, so confirming an untouched
    // order stays without changes and sends nothing. A null tariff is written even if the value to
    // store is 0.
    if (cobrar->asString().trimmed() != t->cobrar || tarifa->isNull() || tarifa->asFloat() != t->valor) {
        if (!ClientDataSet_Coleta->isEditing())
            ClientDataSet_Coleta->edit();
        cobrar->setValue(t->cobrar);
        tarifa->setValue(t->valor);
    }
    return gravaColeta();
}

// Throws away what was typed by opening again the last thing abreColeta opened. For an order
// loaded by key that is the stored order; after Novo it is the empty order, so the new one
// disappears.
void TForm_ColetaCadastro::Cancelar()
{
    try {
        ClientDataSet_Remetente->close();
        abreColeta(m_sqlDaColeta.isEmpty() ? QString::fromUtf8(consulta::ColetaVazia) : m_sqlDaColeta, m_filialDaColeta,
                   m_controleDaColeta);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    MostraPartesDaColeta();
}

void TForm_ColetaCadastro::Deletar() { ui::showMessage(QString::fromUtf8(cad::MensagemNaoExclui)); }

// Prints the order on screen, records the print and reads the order back. Returns true when all
// three worked.
bool TForm_ColetaCadastro::Imprimir()
{
    if (!temColeta()) {
        ui::showMessage(QString::fromUtf8(cad::MensagemSemColeta));
        return false;
    }
    // The printing gets just the key and not the values on screen, so changes still pending would
    // be missing from the paper.
    if (ClientDataSet_Coleta->isEditing() || ClientDataSet_Coleta->changeCount() > 0 || ClientDataSet_Cubagem->isEditing()
        || ClientDataSet_Observacao->isEditing()) {
        ui::showMessage(QString::fromUtf8(cad::MensagemConfirmeAntes));
        return false;
    }
    const shell::TConfig &cfg = shell::Config();
    // The layout depends on the company's trade name, the branch and the form code of the row
    // opened in Abertura.
    const QString codigo =
        cad::codigoDoLayoutDoCadastro(cfg.NomeFantasia, cfg.Filial, textoDoCadastro(ClientDataSet_Formulario, "CodigoDoFormulario"));
    const QString filial = textoDoCadastro(ClientDataSet_Coleta, "FilialLancamento");
    const QString controle = textoDoCadastro(ClientDataSet_Coleta, "Controle");
    if (!ImprimeERegistraAColeta(m_coleta, m_licenca, filial, controle, codigo, false,
                                 textoDoCadastro(ClientDataSet_Coleta, "SituacaoImpressao")))
        return false;
    try {
        // Recording the print changes the order on the server; the print state is read again so
        // that the next print counts as a reprint.
        abreColeta(QString::fromUtf8(consulta::OrdemDaConsulta), filial, controle);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Looks up the pickup sector of a postal code. Answers a null value when no sector covers it,
// which saiDoRemetente takes as a reason to leave the order's sector alone. A server error is
// thrown to the caller.
QVariant ChaveDoSetorDaColeta(remote::ConnectionBroker *coleta, const QString &cep)
{
    const auto r = coleta->open(data::OpenRequest{
        QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::SetorDoCepDeColeta),
        {data::Param{QStringLiteral("Cep"), cad::cepDoSetor(cep)}, data::Param{QStringLiteral("TipoDeSetor"), QLatin1String(cad::TipoDeSetorDeColeta)}},
        -1});
    return r.packet.rows.isEmpty() ? QVariant() : r.packet.rows.first().value(0);
}

// Prints first and records afterwards, so a failed print leaves no trace. The stored state decides
// the kind: an order awaiting print is recorded as PRIMEIRA with the server's time, and another as
// REIMPRESSAO without a time. False can also mean that the paper came out but the recording
// failed; the user has then been told.
bool ImprimeERegistraAColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, const QString &filial,
                             const QString &controle, const QString &codigo, bool visualizar, const QString &situacao)
{
    const bool primeira = situacaoImpressao(situacao) == SituacaoImpressao::AguardandoImpressao;
    std::optional<QDateTime> hora;
    try {
        // Fetched before printing, so that the paper and the record carry the same time. If the
        // server does not answer, nothing is printed.
        if (primeira)
            hora = licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // the print is recorded only once the printer took it
    if (!ImprimeOrdemDeColetaDizendoAFalha(filial, controle, codigo, visualizar, hora).imprimiu())
        return false;
    try {
        coleta->appServer().call(QStringLiteral("RegistraImpressaoDeColeta"),
                                 {filial, controle, primeira ? QStringLiteral("PRIMEIRA") : QStringLiteral("REIMPRESSAO"),
                                  hora ? QVariant(*hora) : QVariant()});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The driver and cubage pages have no topic of their own and fall to the general one at the end.
QString TForm_ColetaCadastro::topicoDeAjuda() const
{
    QWidget *w = PageControl->currentWidget();
    if (w == TabSheet_Pesquisa) return QStringLiteral("CadastroOcPesquisa");
    if (w == TabSheet_RemetenteDestinatario) return QStringLiteral("CadastroOcRemDest");
    if (w == TabSheet_Dados) return QStringLiteral("CadastroOcDadosdaColeta");
    return QStringLiteral("CadastrarOrdemDeColeta");
}

// --- order-data and driver pages --------------------------------------------------------------

namespace {

// Puts `valor` in the order's field when it is empty; the order goes into edit for it.
void preencheSeVazio(data::ClientDataSet *ds, const char *campo, const QVariant &valor, bool soLeitura)
{
    if (soLeitura || !ds->active() || ds->isEmpty())
        return;
    data::Field *f = ds->fieldByName(QLatin1String(campo));
    // Text made of blanks counts as empty and is replaced; other content is kept.
    if (!f->isNull() && !f->asString().trimmed().isEmpty())
        return;
    if (!ds->isEditing())
        ds->edit();
    f->setValue(valor);
}

} // namespace

void TForm_ColetaCadastro::saiDaNatureza()
{
    preencheSeVazio(ClientDataSet_Coleta, "Natureza", QLatin1String(cad::NaturezaPadrao), m_somenteLeitura);
}

void TForm_ColetaCadastro::saiDaEspecie()
{
    preencheSeVazio(ClientDataSet_Coleta, "Especie", QLatin1String(cad::EspeciePadrao), m_somenteLeitura);
}

void TForm_ColetaCadastro::saiDoPeso()
{
    // The default goes into a null weight; a 0 typed by the user stays.
    if (temColeta() && ClientDataSet_Coleta->fieldByName(QStringLiteral("Peso"))->isNull())
        preencheSeVazio(ClientDataSet_Coleta, "Peso", cad::PesoPadrao, m_somenteLeitura);
}

// Checks and normalizes the invoice number. Outside an edit nothing was typed, so there is nothing
// to judge. A number that is refused is emptied and the focus goes back to the box; returns false
// then.
bool TForm_ColetaCadastro::saiDaNotaFiscal()
{
    if (!ClientDataSet_Coleta->isEditing())
        return true;
    data::Field *f = ClientDataSet_Coleta->fieldByName(QStringLiteral("NotaFiscal"));
    const auto nota = cad::notaFiscalDaColeta(f->asString());
    if (!nota) {
        ui::showMessage(QString::fromUtf8(cad::MensagemNotaNaoNumerica));
        f->setValue(QString());
        DBEdit_NotaFiscal->setFocus();
        return false;
    }
    // Written when the normalized number differs, so a number already in shape causes no needless
    // change.
    if (*nota != f->asString())
        f->setValue(*nota);
    return true;
}

// Refuses a pickup day before the server's today. Today itself and an empty date pass: with today
// the 12th, the 12th is kept, and the 11th brings the message and becomes the 12th. If the server
// cannot be asked, the typed date stays.
void TForm_ColetaCadastro::dataParaColetaEscolhida(const QDate &data)
{
    QDate hoje;
    try {
        hoje = dataDoServidor();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (!data.isValid() || data >= hoje)
        return;
    ui::showMessage(QString::fromUtf8(cad::MensagemDataParaColeta));
    // Outside an edit the message is shown but the stored date is left as it is.
    if (ClientDataSet_Coleta->isEditing())
        ClientDataSet_Coleta->fieldByName(QStringLiteral("DataParaColeta"))->setValue(QDateTime(hoje, QTime(0, 0)));
}

// Fills the driver's data from the plate while the order is being edited. The five fields are
// overwritten, including those typed by hand, and a plate for which no row is found empties them.
void TForm_ColetaCadastro::saiDaPlaca()
{
    if (!ClientDataSet_Coleta->isEditing())
        return;
    data::Row motorista;
    try {
        const auto r = m_coleta->open(data::OpenRequest{
            QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::MotoristaDaPlaca),
            {data::Param{QStringLiteral("Placa"), ClientDataSet_Coleta->fieldByName(QStringLiteral("Placa"))->asString().trimmed()}}, -1});
        if (!r.packet.rows.isEmpty())
            motorista = r.packet.rows.first();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The order of these names must match the order of the columns in consulta::MotoristaDaPlaca,
    // because the values are taken by position.
    const char *campos[] = {"Motorista", "RG", "Telefone", "TipoDeVeiculo", "CNH"};
    for (int i = 0; i < 5; ++i)
        ClientDataSet_Coleta->fieldByName(QLatin1String(campos[i]))->setValue(motorista.value(i).toString().trimmed());
}

// --- cubage ----------------------------------------------------------------------------------

void TForm_ColetaCadastro::novaCubagem()
{
    if (!temColeta() || m_somenteLeitura)
        return;
    try {
        // The row in progress is posted before the new one is opened, which also brings the sum in
        // PesoCubado up to date.
        if (ClientDataSet_Cubagem->isEditing())
            ClientDataSet_Cubagem->post();
        ClientDataSet_Cubagem->append();
    } catch (const data::SilentAbort &) {
        return;
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Starting at the height is part of the entry cycle: leaving that box at zero is how
    // saiDaAltura knows the user has finished.
    DBEdit_Altura->setFocus();
}

// Leaving the height of a new row at zero gives the row up. This ends the chain in which
// saiDaQuantidade keeps offering another row; a stored row being edited is not touched.
void TForm_ColetaCadastro::saiDaAltura()
{
    if (ClientDataSet_Cubagem->state() == data::DataSetState::Insert
        && ClientDataSet_Cubagem->fieldByName(QStringLiteral("Altura"))->asFloat() == 0)
        ClientDataSet_Cubagem->cancel();
}

// Catches a row whose height box was left empty, here also when an existing row is in edit: its
// change is then undone.
void TForm_ColetaCadastro::saiDaLargura()
{
    if (ClientDataSet_Cubagem->isEditing() && DBEdit_Altura->text().trimmed().isEmpty())
        ClientDataSet_Cubagem->cancel();
}

// Adds the quantities as they were last posted. The row being edited counts with its earlier
// quantity and a row being inserted does not count. With rows of 3 and 4, and the 4 being changed
// to 9, the result is 7.
double TForm_ColetaCadastro::quantidadesPostadas() const
{
    data::ClientDataSet *cub = ClientDataSet_Cubagem;
    const data::Field *q = cub->fieldByName(QStringLiteral("Quantidade"));
    // recNo counts from 1 and valueAt from 0, hence the minus 1; -1 matches no row when nothing is
    // being edited.
    const int atual = cub->isEditing() ? cub->recNo() - 1 : -1;
    double soma = 0;
    for (int i = 0; i < cub->recordCount(); ++i)
        if (i != atual)
            soma += cub->valueAt(i, q).toDouble();
    if (cub->state() == data::DataSetState::Edit)
        soma += m_quantidadeAntes;
    return soma;
}

// Closes the entry of a cubage row: checks the posted quantities against the order's volumes,
// posts the row, saves the whole order and opens the next row. Returns true when the next row was
// asked for. Leaving the cubed-weight box runs it too.
bool TForm_ColetaCadastro::saiDaQuantidade()
{
    if (!temColeta() || m_somenteLeitura)
        return false;
    const double volumes = ClientDataSet_Coleta->fieldByName(QStringLiteral("Volumes"))->asFloat();
    if (cad::excedeVolumes(quantidadesPostadas(), volumes)) {
        ui::messageBox(QString::fromUtf8(cad::MensagemVolumesExcedidos), ui::applicationTitle(), ui::MessageButtons::Ok,
                       ui::MessageIcon::None);
        // The message undoes the row in progress, not rows posted before.
        if (ClientDataSet_Cubagem->isEditing())
            ClientDataSet_Cubagem->cancel();
        return false;
    }
    // With no row in progress the volume check above was all there was to do.
    if (!ClientDataSet_Cubagem->isEditing())
        return false;
    try {
        ClientDataSet_Cubagem->post();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // Saving reads the order again from the server, so the next row is appended to the stored
    // order.
    if (!Confirmar())
        return false;
    novaCubagem();
    return true;
}

// Writes the total of the rows' cubic measures into the order's PesoCubado. It runs from the
// afterPost of the cubage and must be called by hand after a row is removed.
void TForm_ColetaCadastro::somaCubagem()
{
    if (!temColeta())
        return;
    data::ClientDataSet *cub = ClientDataSet_Cubagem;
    const data::Field *m = cub->fieldByName(QStringLiteral("MetragemCubica"));
    double soma = 0;
    for (int i = 0; i < cub->recordCount(); ++i)
        soma += cub->valueAt(i, m).toDouble();
    data::Field *peso = ClientDataSet_Coleta->fieldByName(QStringLiteral("PesoCubado"));
    const double novo = cad::somaDaCubagem(soma);
    // An unchanged total leaves the order out of edit; without this test the order would count as
    // changed after each post. A null field is filled even when the total is 0.
    if (!peso->isNull() && peso->asFloat() == novo)
        return;
    if (!ClientDataSet_Coleta->isEditing())
        ClientDataSet_Coleta->edit();
    peso->setValue(novo);
}

// Asks, removes the current row and saves the order at once. Returns true as well when the row was
// a new one that was simply dropped, since nothing had to be saved then.
bool TForm_ColetaCadastro::excluiCubagem()
{
    if (!temColeta() || ClientDataSet_Cubagem->isEmpty() || m_somenteLeitura)
        return false;
    if (!ui::askYesNo(QString::fromUtf8(cad::PerguntaExcluiCubagem)))
        return false;
    try {
        if (!retiraLinhaDaColeta(ClientDataSet_Cubagem))
            return true;
    } catch (const data::SilentAbort &) {
        return false;
    }
    // A removal does not pass through afterPost, so the total is recalculated here, and before the
    // saving, so that row and total go in the same update.
    somaCubagem();
    return gravaColeta();
}

// --- observations -----------------------------------------------------------------------------

void TForm_ColetaCadastro::novaObservacao()
{
    if (!temColeta() || m_somenteLeitura)
        return;
    try {
        if (ClientDataSet_Observacao->isEditing())
            ClientDataSet_Observacao->post();
        ClientDataSet_Observacao->append();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
}

// Works like excluiCubagem but without a total to recalculate: the line goes and the order is
// saved immediately.
bool TForm_ColetaCadastro::excluiObservacao()
{
    if (!temColeta() || ClientDataSet_Observacao->isEmpty() || m_somenteLeitura)
        return false;
    if (!ui::askYesNo(QString::fromUtf8(cad::PerguntaExcluiObservacao)))
        return false;
    try {
        if (!retiraLinhaDaColeta(ClientDataSet_Observacao))
            return true;
    } catch (const data::SilentAbort &) {
        return false;
    }
    return gravaColeta();
}

void TForm_ColetaCadastro::saiDasObservacoes()
{
    // a line typed in the grid is a change of the order even when the grid posted it already
    if (ClientDataSet_Coleta->isEditing() || ClientDataSet_Observacao->isEditing() || ClientDataSet_Coleta->changeCount() > 0)
        Confirmar();
}

// --- sender and consignee page ------------------------------------------------------------------

void TForm_ColetaCadastro::montaPaginaDasPartes()
{
    data::ClientDataSet *c = ClientDataSet_Coleta;
    const auto escolhaDeBusca = [](const char *nome) {
        auto *cb = new QComboBox;
        cb->setObjectName(QLatin1String(nome));
        for (const char *item : cad::ItensDaBuscaDeParte)
            cb->addItem(QString::fromUtf8(item));
        // Set before the signals are connected further down, so this first choice does not move
        // the focus. It matches the boxes, which start with the CNPJ mask.
        cb->setCurrentIndex(int(cad::BuscaDeParte::Cnpj));
        return cb;
    };
    const auto caixaDeBusca = [](const char *nome) {
        auto *e = new ui::MaskEdit;
        e->setObjectName(QLatin1String(nome));
        e->setCnpjCpf(true);
        return e;
    };

    auto *rem = new QGroupBox(QStringLiteral("F2  Remetente"));
    rem->setObjectName(QStringLiteral("GroupBox_Remetente"));
    rem->setToolTip(QStringLiteral("Tecle F2 para alteração do Remetente"));
    auto *gr = new QGridLayout(rem);
    ComboBox_PesquisaRemetente = escolhaDeBusca("ComboBox_PesquisaRemetente");
    MaskEdit_Remetente = caixaDeBusca("MaskEdit_Remetente");
    gr->addWidget(new QLabel(QStringLiteral("Pesquisar por:")), 0, 0);
    gr->addWidget(ComboBox_PesquisaRemetente, 0, 1);
    gr->addWidget(MaskEdit_Remetente, 0, 2, 1, 2);
    DBEdit_CnpjRemetente = campoDoCadastro(gr, 1, 0, QStringLiteral("Cnpj"), "DBEdit_CnpjRemetente", ClientDataSet_Remetente, "Cnpj", true);
    DBEdit_FantasiaRemetente =
        campoDoCadastro(gr, 1, 1, QStringLiteral("Fantasia"), "DBEdit_FantasiaRemetente", ClientDataSet_Remetente, "Fantasia", true);
    DBEdit_RazaoSocialRemetente = campoDoCadastro(gr, 2, 0, QString::fromUtf8("Razão social"), "DBEdit_RazaoSocialRemetente",
                                                  ClientDataSet_Remetente, "RazaoSocial", true);
    DBEdit_TelefoneRemetente = campoDoCadastro(gr, 2, 1, QStringLiteral("Fone"), "DBEdit_TelefoneRemetente", c, "TelefoneRemetente");
    DBEdit_TipoDeEnderecoRemetente =
        campoDoCadastro(gr, 3, 0, QStringLiteral("Tipo"), "DBEdit_TipoDeEnderecoRemetente", c, "TipoDeEnderecoRemetente");
    DBEdit_EnderecoRemetente = campoDoCadastro(gr, 3, 1, QString::fromUtf8("Endereço"), "DBEdit_EnderecoRemetente", c, "EnderecoRemetente");
    DBEdit_NumeroRemetente = campoDoCadastro(gr, 4, 0, QStringLiteral("Nr"), "DBEdit_NumeroRemetente", c, "NumeroRemetente");
    DBEdit_BairroRemetente = campoDoCadastro(gr, 4, 1, QStringLiteral("Bairro"), "DBEdit_BairroRemetente", c, "BairroRemetente");
    DBEdit_CidadeRemetente = campoDoCadastro(gr, 5, 0, QStringLiteral("Cidade"), "DBEdit_CidadeRemetente", c, "CidadeRemetente");
    DBEdit_UfRemetente = campoDoCadastro(gr, 5, 1, QStringLiteral("Uf"), "DBEdit_UfRemetente", c, "UfRemetente");
    DBEdit_CepRemetente = campoDoCadastro(gr, 6, 0, QStringLiteral("Cep"), "DBEdit_CepRemetente", c, "CepRemetente");
    DBEdit_Pessoa = campoDoCadastro(gr, 6, 1, QStringLiteral("Solicitante"), "DBEdit_Pessoa", c, "Pessoa");
    DBEdit_ColetaComplemento =
        campoDoCadastro(gr, 7, 0, QString::fromUtf8("Referência"), "DBEdit_ColetaComplemento", c, "ColetaComplemento");
    Layout_RemetenteDestinatario->addWidget(rem);

    auto *destino = new QHBoxLayout;
    destino->addWidget(new QLabel(QStringLiteral("Destino")));
    ComboBox_Destino = new QComboBox;
    ComboBox_Destino->setObjectName(QStringLiteral("ComboBox_Destino"));
    for (const char *item : cad::ItensDoModoDoDestino)
        ComboBox_Destino->addItem(QString::fromUtf8(item));
    destino->addWidget(ComboBox_Destino, 1);
    Layout_RemetenteDestinatario->addLayout(destino);

    auto *des = new QGroupBox(QStringLiteral("F3  Destinatário"));
    Panel_Destinatario = des;
    des->setObjectName(QStringLiteral("Panel_Destinatario"));
    des->setToolTip(QString::fromUtf8("Tecle F3 para alteração do Destinatário"));
    auto *gd = new QGridLayout(des);
    ComboBox_PesquisaDestinatario = escolhaDeBusca("ComboBox_PesquisaDestinatario");
    MaskEdit_Destinatario = caixaDeBusca("MaskEdit_Destinatario");
    gd->addWidget(new QLabel(QStringLiteral("Pesquisar por:")), 0, 0);
    gd->addWidget(ComboBox_PesquisaDestinatario, 0, 1);
    gd->addWidget(MaskEdit_Destinatario, 0, 2, 1, 2);
    data::ClientDataSet *d = ClientDataSet_Destinatario;
    DBEdit_CnpjDestinatario = campoDoCadastro(gd, 1, 0, QStringLiteral("Cnpj"), "DBEdit_CnpjDestinatario", d, "Cnpj", true);
    DBEdit_FantasiaDestinatario = campoDoCadastro(gd, 1, 1, QStringLiteral("Fantasia"), "DBEdit_FantasiaDestinatario", d, "Fantasia", true);
    DBEdit_RazaoSocialDestinatario =
        campoDoCadastro(gd, 2, 0, QString::fromUtf8("Razão social"), "DBEdit_RazaoSocialDestinatario", d, "RazaoSocial", true);
    DBEdit_FoneDestinatario =
        campoDoCadastro(gd, 2, 1, QStringLiteral("Fone"), "DBEdit_FoneDestinatario", ClientDataSet_DestinatarioContato, "Contato", true);
    DBEdit_EnderecoDestinatario = campoDoCadastro(gd, 3, 0, QString::fromUtf8("Endereço"), "DBEdit_EnderecoDestinatario", d, "Endereco", true);
    DBEdit_CidadeDestinatario = campoDoCadastro(gd, 3, 1, QStringLiteral("Cidade"), "DBEdit_CidadeDestinatario", d, "Cidade", true);
    DBEdit_UfDestinatario = campoDoCadastro(gd, 4, 0, QStringLiteral("Uf"), "DBEdit_UfDestinatario", d, "Uf", true);
    Layout_RemetenteDestinatario->addWidget(des);

    Panel_Cidade = new QGroupBox(QStringLiteral("Cidade destino"));
    Panel_Cidade->setObjectName(QStringLiteral("Panel_Cidade"));
    auto *gc = new QGridLayout(Panel_Cidade);
    DBEdit_Cidade = campoDoCadastro(gc, 0, 0, QStringLiteral("Cidade"), "DBEdit_Cidade", c, "Cidade");
    DBEdit_Uf = campoDoCadastro(gc, 0, 1, QStringLiteral("Uf"), "DBEdit_Uf", c, "Uf");
    Layout_RemetenteDestinatario->addWidget(Panel_Cidade);
    Layout_RemetenteDestinatario->addStretch(1);

    connect(ComboBox_PesquisaRemetente, &QComboBox::currentIndexChanged, this, [this] {
        mascaraDaBusca(false);
        MaskEdit_Remetente->setFocus();
    });
    connect(ComboBox_PesquisaDestinatario, &QComboBox::currentIndexChanged, this, [this] {
        mascaraDaBusca(true);
        MaskEdit_Destinatario->clear();
        MaskEdit_Destinatario->setFocus();
    });
    // `activated` comes from a choice made by the user and not from setCurrentIndex, so showing
    // the mode of a loaded order does not rewrite its destination columns.
    connect(ComboBox_Destino, &QComboBox::activated, this, &TForm_ColetaCadastro::escolheModoDoDestino);
    // Leaving a search box starts the search, so finding a party needs no button.
    ui::onFieldExit(MaskEdit_Remetente, [this] { saiDoRemetente(); });
    ui::onFieldExit(MaskEdit_Destinatario, [this] { saiDoDestinatario(); });
    ui::onFieldExit(DBEdit_Pessoa, [this] { MaskEdit_Destinatario->setFocus(); });
    // The panels exist now, and this hides the one that does not fit the mode before the page is
    // first shown.
    mostraModoDoDestino();
}

void TForm_ColetaCadastro::mascaraDaBusca(bool destinatario)
{
    const QComboBox *escolha = destinatario ? ComboBox_PesquisaDestinatario : ComboBox_PesquisaRemetente;
    ui::MaskEdit *caixa = destinatario ? MaskEdit_Destinatario : MaskEdit_Remetente;
    // the CNPJ box takes a CPF too: back to the CNPJ mask on entering, a CPF rebuilt on leaving
    const bool cnpj = escolha->currentIndex() == int(cad::BuscaDeParte::Cnpj);
    // Both settings are cleared before the CNPJ mode is put back, because buscaParte may have left
    // the CPF mask in the box. For the other kinds of search the box stays without a mask.
    caixa->setCnpjCpf(false);
    caixa->setEditMask(QString());
    if (cnpj)
        caixa->setCnpjCpf(true);
}

// Puts the order in edit if it is not already; a new order in insert is left as it is. For a
// read-only order beforeEdit aborts here, so callers test m_somenteLeitura first.
void TForm_ColetaCadastro::editaColeta()
{
    if (!ClientDataSet_Coleta->isEditing())
        ClientDataSet_Coleta->edit();
}

void TForm_ColetaCadastro::poeNaColeta(const char *campo, const QVariant &v)
{
    ClientDataSet_Coleta->fieldByName(QLatin1String(campo))->setValue(v);
}

// Opens a party's dataset with one of several statements and tells whether a row was found. The
// old parameters are cleared because the statements name theirs differently.
bool TForm_ColetaCadastro::abreParte(data::ClientDataSet *ds, const char *sql, const QString &nome, const QVariant &valor)
{
    ds->close();
    ds->params().clear();
    ds->setCommandText(QString::fromUtf8(sql));
    ds->setParam(nome, valor);
    // The telephone statement has a second parameter, the type of contact, which the others do not
    // take.
    if (nome == u"Telefone")
        ds->setParam(QStringLiteral("P1"), QLatin1String(TelefoneDeColeta));
    ds->open();
    return !ds->isEmpty();
}

// Steps shared by both parties: the checks, the read by kind, the register of a missing client and
// the chooser of several. False when the search stops before the party is taken.
bool TForm_ColetaCadastro::buscaParte(bool destinatario)
{
    ui::MaskEdit *caixa = destinatario ? MaskEdit_Destinatario : MaskEdit_Remetente;
    // The index of a choice is -1 when nothing is selected; the clamp turns this into 0 before the
    // cast. The CNPJ is the last kind and gives the upper bound.
    const auto busca = cad::BuscaDeParte(std::clamp((destinatario ? ComboBox_PesquisaDestinatario : ComboBox_PesquisaRemetente)
                                                        ->currentIndex(), 0, int(cad::BuscaDeParte::Cnpj)));
    data::ClientDataSet *ds = destinatario ? ClientDataSet_Destinatario : ClientDataSet_Remetente;
    QString texto = caixa->value();
    // An empty box, also one holding just the mask's literals, ends the search in silence: the
    // user is merely passing through.
    if (texto.trimmed().isEmpty() || texto == QLatin1String(cad::MascaraVaziaDeCnpj) || !temColeta() || m_somenteLeitura)
        return false;
    try {
        // The order is put in edit before the search, so the callers can write the party into it
        // without a further step.
        editaColeta();
        if (busca != cad::BuscaDeParte::Cnpj && !shell::ValidaTextoDePesquisa(texto)) {
            caixa->setFocus();
            return false;
        }
        // The digits are checked when the setting reads NAO; with another value a wrong CNPJ goes
        // on to the search.
        if (busca == cad::BuscaDeParte::Cnpj && shell::Config().AceitaCnpjErrado.trimmed() == u"NAO" && !shell::ValidaCnpjCpf(texto)) {
            ui::showMessage(QString::fromUtf8(destinatario ? cad::MensagemDestinatarioInvalido : cad::MensagemRemetenteInvalido));
            caixa->setFocus();
            return false;
        }
        switch (busca) {
        case cad::BuscaDeParte::Telefone:
            abreParte(ds, consulta::ClientePorTelefoneDeColeta, QStringLiteral("Telefone"), texto.trimmed());
            break;
        case cad::BuscaDeParte::Fantasia:
            // The typed text is escaped so that its own wildcards count as plain characters, and
            // the added % makes it a search by beginning: "AB" finds the names that start with AB.
            abreParte(ds, consulta::ClientePorFantasia, QStringLiteral("Fantasia"), shell::EscapaLike(texto) + u'%');
            break;
        case cad::BuscaDeParte::RazaoSocial:
            abreParte(ds, consulta::ClientePorRazaoSocial, QStringLiteral("RazaoSocial"), shell::EscapaLike(texto) + u'%');
            break;
        case cad::BuscaDeParte::Cnpj:
            // A CPF typed in the CNPJ box sits in the wrong mask. It is rebuilt as a CPF, and box
            // and search then use that form, so `texto` has to change before the party is opened.
            if (ui::cnpjFieldHoldsCpf(texto)) {
                texto = ui::cnpjValueAsCpf(texto);
                caixa->setEditMask(QString::fromLatin1(ui::masks::Cpf));
                caixa->setValue(texto);
            }
            abreParte(ds, consulta::RemetenteDoCadastro, QStringLiteral("Cnpj"), texto);
            break;
        }
        const QString tipo = cad::tipoDaBuscaDeParte(busca, destinatario);
        QString escolhido;
        bool reabre = false;
        if (ds->isEmpty()) {
            // Refusing to register the client ends the search with false, so the party already in
            // the order remains.
            if (!ui::askYesNo(QString::fromUtf8(destinatario ? cad::PerguntaIncluiDestinatario : cad::PerguntaIncluiRemetente))) {
                if (destinatario) {
                    DBEdit_FantasiaDestinatario->setFocus();
                } else {
                    caixa->clear();
                    caixa->setFocus();
                }
                return false;
            }
            escolhido = cadastraParte(QString::fromUtf8("Inclusão"), texto.trimmed(), QLatin1String(TelefoneDeColeta),
                                        QString::fromUtf8(destinatario ? "Inclusão de Destinatarário" : "Inclusão de Remetente"), tipo);
            reabre = true;
        } else if (ds->recordCount() > 1) {
            escolhido = pesquisaParte(tipo, texto.trimmed(),
                                        QString::fromUtf8(destinatario ? "Consultando Destinatário" : "Consultando Remetente"),
                                        QStringLiteral("SIM"), QStringLiteral("NAO"));
            reabre = true;
        }
        // After the register or the chooser the party is read again by its CNPJ. If the user
        // picked none, the dataset stays closed and the method still returns true, so the caller
        // empties the party in the order.
        if (reabre) {
            ds->close();
            if (!escolhido.trimmed().isEmpty())
                abreParte(ds, consulta::RemetenteDoCadastro, QStringLiteral("Cnpj"), escolhido.trimmed());
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

namespace {

// Unlike textoDoCadastro this keeps the type and the null, so an empty column of the client
// becomes null in the order and not an empty string.
QVariant valorDaParte(const data::ClientDataSet *ds, const char *campo)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
}

} // namespace

// Takes the current line out of a list and tells whether there is a removal to save. A line still
// being inserted was not part of the list, so cancelling it is enough and the answer is false.
bool retiraLinhaDaColeta(data::ClientDataSet *linhas)
{
    if (linhas->state() == data::DataSetState::Insert) {
        linhas->cancel();
        return false;
    }
    // Cancelling the edit first brings the stored line back, and that line is then removed; the
    // half-typed values play no part.
    if (linhas->isEditing())
        linhas->cancel();
    linhas->remove();
    return true;
}

// Copies the sender's CNPJ and address into the order. The client's pickup address has precedence
// over the main one, and the result says whether it was used. With no sender open, the fields are
// set to null.
bool copiaEnderecoDoRemetente(data::ClientDataSet *coleta, const data::ClientDataSet *remetente, const data::ClientDataSet *enderecoDeColeta)
{
    const bool tem = remetente->active() && !remetente->isEmpty();
    // The address list is looked at just when a sender is open, since its rows depend on that
    // sender.
    const bool temColetaPropria = tem && enderecoDeColeta->active() && !enderecoDeColeta->isEmpty();
    static const std::pair<const char *, const char *> endereco[] = {
        {"TipoDeEnderecoRemetente", "TipoDeEndereco"}, {"EnderecoRemetente", "Endereco"}, {"NumeroRemetente", "Numero"},
        {"BairroRemetente", "Bairro"},                 {"CidadeRemetente", "Cidade"},     {"UfRemetente", "Uf"},
        {"CepRemetente", "Cep"}};
    const data::ClientDataSet *origem = temColetaPropria ? enderecoDeColeta : remetente;
    coleta->fieldByName(QStringLiteral("CnpjRemetente"))->setValue(valorDaParte(remetente, "Cnpj"));
    for (const auto &[daColeta, doCliente] : endereco)
        coleta->fieldByName(QLatin1String(daColeta))->setValue(tem ? valorDaParte(origem, doCliente) : QVariant());
    return temColetaPropria;
}

// The order takes the sender shown: its CNPJ, its pickup address (or its main address, keeping
// the typed reference) and its first contact as the pickup telephone. No sender empties them.
void TForm_ColetaCadastro::copiaRemetente()
{
    // The reference belongs to the pickup address, so it is replaced only when that address was
    // copied.
    if (copiaEnderecoDoRemetente(ClientDataSet_Coleta, ClientDataSet_Remetente, ClientDataSet_RemetenteEndereco))
        poeNaColeta("ColetaComplemento", valorDaParte(ClientDataSet_RemetenteEndereco, "ColetaComplemento"));
    // The first contact counts, wherever the list's cursor happens to stand.
    if (ClientDataSet_RemetenteContato->active() && !ClientDataSet_RemetenteContato->isEmpty())
        ClientDataSet_RemetenteContato->first();
    poeNaColeta("TelefoneRemetente", valorDaParte(ClientDataSet_RemetenteContato, "Contato"));
}

void TForm_ColetaCadastro::saiDoRemetente()
{
    if (!buscaParte(false))
        return;
    try {
        copiaRemetente();
        // Uses the postal code that copiaRemetente has just written, so it has to come after it.
        // When no sector is found, the order keeps the one it had.
        const QVariant setor = ChaveDoSetorDaColeta(m_coleta, textoDoCadastro(ClientDataSet_Coleta, "CepRemetente"));
        if (!setor.isNull())
            poeNaColeta("ChaveDoSetor", setor);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // From here on this is the telephone that goes with the saving as TelefoneLembrado, while the
    // field itself may still be changed by the user.
    m_telefoneLembrado = textoDoCadastro(ClientDataSet_Coleta, "TelefoneRemetente").trimmed();
    DBEdit_Pessoa->setFocus();
}

void TForm_ColetaCadastro::saiDoDestinatario()
{
    if (!buscaParte(true))
        return;
    data::ClientDataSet *d = ClientDataSet_Destinatario;
    try {
        // With no consignee chosen the CNPJ becomes null, and the city and state below go out as
        // empty text.
        poeNaColeta("CnpjDestinatario", d->active() && !d->isEmpty() ? d->fieldByName(QStringLiteral("Cnpj"))->value() : QVariant());
        const auto r = m_coleta->open(data::OpenRequest{
            QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::FilialDestinoDaCidade),
            {data::Param{QStringLiteral("Cidade"), textoDoCadastro(d, "Cidade")}, data::Param{QStringLiteral("Uf"), textoDoCadastro(d, "Uf")}},
            -1});
        const QString filial = r.packet.rows.isEmpty() ? QString() : r.packet.rows.first().value(0).toString().trimmed();
        // A city that no branch serves gets the constant for that case, so the order does not keep
        // the destination branch of an earlier consignee.
        poeNaColeta("FilialDestino", filial.isEmpty() ? QString::fromLatin1(cad::FilialDestinoSemAtendimento) : filial);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    SpeedButton_Dados->setFocus();
}

// Changes the kind of destination: the new kind is written and the columns that do not belong to
// it are set to null, so the order does not hold two destinations at once. The focus then goes to
// the first box of the chosen kind.
void TForm_ColetaCadastro::escolheModoDoDestino(int modo)
{
    if (!temColeta() || m_somenteLeitura || modo < 0)
        return;
    try {
        editaColeta();
        const cad::ColunasDoDestino colunas = cad::colunasDoDestino(cad::ModoDoDestino(modo));
        poeNaColeta("CadastroDestinatario", colunas.cadastroDestinatario);
        for (const QString &limpa : colunas.limpas)
            ClientDataSet_Coleta->fieldByName(limpa)->setValue(QVariant());
        // The consignee's boxes show this dataset, so it is closed when its CNPJ leaves the order.
        if (colunas.limpas.contains(u"CnpjDestinatario"))
            ClientDataSet_Destinatario->close();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Runs after a failure too, so choice and panels return to what the order really holds.
    mostraModoDoDestino();
    if (modo == int(cad::ModoDoDestino::Destinatario)) MaskEdit_Destinatario->setFocus();
    else if (modo == int(cad::ModoDoDestino::Cidade)) DBEdit_Cidade->setFocus();
    else SpeedButton_Dados->setFocus();
}

// Derives the mode from the order's text, not from the choice on screen, and shows the panel that
// goes with it. Without an order the mode for a registered consignee is shown.
void TForm_ColetaCadastro::mostraModoDoDestino()
{
    const cad::ModoDoDestino m = cad::modoDoDestino(temColeta() ? textoDoCadastro(ClientDataSet_Coleta, "CadastroDestinatario")
                                                                : QString::fromUtf8("DESTINATÁRIO INFORMADO"));
    {
        const QSignalBlocker calado(ComboBox_Destino);
        ComboBox_Destino->setCurrentIndex(int(m));
    }
    Panel_Destinatario->setVisible(m == cad::ModoDoDestino::Destinatario);
    Panel_Cidade->setVisible(m == cad::ModoDoDestino::Cidade);
}

// Opens the register for the sender shown and reads the client again afterwards. An empty answer
// from the register changes nothing. The address and telephone are copied into the order once
// more, because the order holds its own copy of them.
void TForm_ColetaCadastro::AlteraRemetente()
{
    const QString cnpj = textoDoCadastro(ClientDataSet_Remetente, "Cnpj").trimmed();
    if (cnpj.isEmpty())
        return;
    const QString volta = cadastraParte(QString::fromUtf8("Alteração"), cnpj, QLatin1String(TelefoneDeColeta),
                                          QString::fromUtf8("Alteração dos dados do Remetente"), QString());
    if (volta.trimmed().isEmpty())
        return;
    try {
        abreParte(ClientDataSet_Remetente, consulta::RemetenteDoCadastro, QStringLiteral("Cnpj"), volta.trimmed());
        // The changed client is still shown for a read-only order, but the order's own copy stays
        // as it was.
        if (!temColeta() || m_somenteLeitura)
            return;
        editaColeta();
        copiaRemetente();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Here the client is just read again for display; nothing is written to the order, which is not
// put in edit.
void TForm_ColetaCadastro::AlteraDestinatario()
{
    const QString cnpj = textoDoCadastro(ClientDataSet_Destinatario, "Cnpj").trimmed();
    if (cnpj.isEmpty())
        return;
    const QString volta = cadastraParte(QString::fromUtf8("Alteração"), cnpj, QLatin1String(TelefoneDeColeta),
                                          QString::fromUtf8("Alteração dos dados do Destinatário"), QString());
    if (volta.trimmed().isEmpty())
        return;
    try {
        abreParte(ClientDataSet_Destinatario, consulta::RemetenteDoCadastro, QStringLiteral("Cnpj"), volta.trimmed());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// --- keys -------------------------------------------------------------------------------------

bool TForm_ColetaCadastro::teclaDaTela(QObject *alvo, QEvent *e)
{
    // keys of a dialog over the screen are the dialog's
    const auto [w, k, mods] = shell::teclaNaTela(this, alvo, e);
    // Null when the event is no key for this screen; false lets the event go on to its target.
    if (!k)
        return false;
    // The focus may be on a grid's viewport or cell editor, so a widget inside the grid counts as
    // the grid.
    const auto na = [w = w](QWidget *alvoDaTecla) { return w == alvoDaTecla || alvoDaTecla->isAncestorOf(w); };
    if (mods == Qt::NoModifier) {
        switch (k->key()) {
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_F2: AlteraRemetente(); return true;
        case Qt::Key_F3: AlteraDestinatario(); return true;
        case Qt::Key_F5: Novo(); return true;
        case Qt::Key_F6: Confirmar(); return true;
        case Qt::Key_F7: Cancelar(); return true;
        case Qt::Key_F8: Deletar(); return true;
        case Qt::Key_F9: anterior(); return true;
        case Qt::Key_F10: proximo(); return true;
        case Qt::Key_F11: Imprimir(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter loads an order only from the search grid; elsewhere false leaves the key to
            // the box that has the focus.
            if (na(DBGrid_Pesquisa)) {
                CarregaColeta();
                return true;
            }
            return false;
        case Qt::Key_Delete:
            if (na(DBGrid_Cubagem)) {
                excluiCubagem();
                return true;
            }
            // Compared with the grid itself and not through `na`, so that in a cell's editor the
            // key deletes characters and not the whole line.
            if (w == DBGrid_Observacao) {   // not while a line is being typed
                excluiObservacao();
                return true;
            }
            return false;
        case Qt::Key_Insert:
            if (na(DBGrid_Observacao)) {
                novaObservacao();
                return true;
            }
            return false;
        case Qt::Key_Down:
            if (w == DBGrid_Observacao && (ClientDataSet_Observacao->isEmpty()
                                           || ClientDataSet_Observacao->recNo() == ClientDataSet_Observacao->recordCount())) {
                novaObservacao();
                return true;
            }
            return false;
        default: break;
        }
    }
    // Reached by the keys not handled above and by those pressed with a modifier.
    return shell::CapturaNoCtrlK(this, k);
}

// Makes the screen available under its name. It has to run before the name is looked up; the
// screen is built when it is asked for, without parent, and frees itself on closing.
void registraColetaCadastro()
{
    ui::registerScreen(QStringLiteral("TForm_ColetaCadastro"), [] { return new TForm_ColetaCadastro; });
}

} // namespace cv::pickups
