/*
 * Creates a manifest for a destination and fills it with whole groups of waiting bills, one
 * customer sector at a time. Novo clears the form, Salvar has the server create the manifest and
 * return its number, Pesquisar loads the bills and groups them into tree nodes, Incluir sends the
 * bills of the selected node, and Imprimir prints and then updates the situation. The rows in
 * m_linhas, the nodes in m_nos and the tree's items are tied together by index and must change
 * together. m_totais counts the bills the server accepted since the last Novo.
 */
#include "manifests/GeracaoDeManifestoPorGrupo.h"

#include "manifests/ControlesDaViagem.h"
#include "manifests/FormularioDoManifesto.h"
#include "manifests/Instalacao.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

namespace {

QString t8(const char *s) { return QString::fromUtf8(s); }

constexpr auto ProvedorDoManifestoGrupo = "DataSetProvider_ManifestoGrupo";

// value() yields an empty default for an index out of range, so a missing row or column reads as
// empty text instead of failing.
QString textoDaLinhaPorGrupo(const data::DataPacket &p, int linha, int coluna)
{
    return p.rows.value(linha).value(coluna).toString().trimmed();
}

// The wait window closes however the work ends.
struct EsperaDoGrupo {
    // Has to be a named local variable: a temporary would be destroyed at the end of its own
    // statement and the wait window would close before the work began.
    explicit EsperaDoGrupo(const QString &texto) { shell::MostraProcessa(texto); }
    ~EsperaDoGrupo() { shell::FechaProcessa(); }
};

} // namespace

TForm_GeracaoDeManifestoPorGrupo::TForm_GeracaoDeManifestoPorGrupo(remote::ConnectionBroker *operacional,
                                                                   remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_GeracaoDeManifestoPorGrupo"));
    setWindowTitle(t8("Geração de Manifesto de Viagem por Grupo/Setor"));
    setAttribute(Qt::WA_DeleteOnClose);

    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto,
                          const QString &visualizar, const QString &codigo, bool frete) {
        return printouts::ImprimeManifesto(filial, viagem, serie, manifesto, visualizar, codigo, frete);
    };
    // Fills nome and placa through the references. A plate left blank is how the caller learns
    // that nothing was chosen.
    pesquisaVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };

    // This dataset gets no SQL here. The provider is selected by name, and Pesquisar only supplies
    // its parameters.
    ClientDataSet_Busca = nomeado(new ClientDataSet(this), "ClientDataSet_Busca");
    ClientDataSet_Busca->setRemoteServer(m_operacional);
    ClientDataSet_Busca->setProviderName(QLatin1String(ProvedorDoManifestoGrupo));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Novo = botaoDaBarra(barra, "BitBtn_Novo", QStringLiteral("Novo"));
    BitBtn_Salvar = botaoDaBarra(barra, "BitBtn_Salvar", QStringLiteral("Salvar"));
    BitBtn_Cancelar = botaoDaBarra(barra, "BitBtn_Cancelar", QStringLiteral("Cancelar"));
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Ajuda = botaoDaBarra(barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    auto *cabecalho = new QGridLayout;
    raiz->addLayout(cabecalho);
    Edit_Manifesto = nomeado(new QLineEdit(this), "Edit_Manifesto");
    Edit_Manifesto->setReadOnly(true);
    Edit_Data = nomeado(new QLineEdit(this), "Edit_Data");
    Edit_Data->setReadOnly(true);
    ComboBox_Destino = nomeado(new QComboBox(this), "ComboBox_Destino");
    ComboBox_Destino->setMinimumWidth(180);
    MaskEdit_Placa = nomeado(new ui::MaskEdit(this), "MaskEdit_Placa");
    // A complete plate has eight characters with the hyphen, as in "ABC-1234", which is the length
    // PlacaExit waits for.
    MaskEdit_Placa->setEditMask(QStringLiteral("CCC-0000"));
    MaskEdit_Placa->setUpperCase(true);
    // The plate opens for typing only between Novo and Salvar or Cancelar, through editando.
    MaskEdit_Placa->setReadOnly(true);
    MaskEdit_Placa->setMaximumWidth(100);
    BitBtn_Veiculo = nomeado(new QPushButton(QStringLiteral("..."), this), "BitBtn_Veiculo");
    BitBtn_Veiculo->setToolTip(t8("Pesquisa Veículo por Nome do Motorista"));
    BitBtn_Veiculo->setMaximumWidth(30);
    Label_Motorista = nomeado(new QLabel(this), "Label_Motorista");
    Label_Motorista->setMinimumWidth(240);
    ComboBox_Serie = nomeado(new QComboBox(this), "ComboBox_Serie");
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    cabecalho->addWidget(new QLabel(QStringLiteral("Manifesto"), this), 0, 0);
    cabecalho->addWidget(Edit_Manifesto, 0, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 2);
    cabecalho->addWidget(Edit_Data, 0, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Filial Destino"), this), 0, 4);
    cabecalho->addWidget(ComboBox_Destino, 0, 5);
    cabecalho->addWidget(new QLabel(QStringLiteral("Placa"), this), 1, 0);
    auto *placa = new QHBoxLayout;
    placa->addWidget(MaskEdit_Placa);
    placa->addWidget(BitBtn_Veiculo);
    placa->addWidget(Label_Motorista, 1);
    cabecalho->addLayout(placa, 1, 1, 1, 3);
    cabecalho->addWidget(new QLabel(t8("Série"), this), 1, 4);
    auto *serie = new QHBoxLayout;
    serie->addWidget(ComboBox_Serie, 1);
    serie->addWidget(BitBtn_Pesquisar);
    cabecalho->addLayout(serie, 1, 5);

    TreeView_Setores = nomeado(new QTreeWidget(this), "TreeView_Setores");
    TreeView_Setores->setColumnCount(1);
    // the node texts line up under the headings only in a fixed-pitch font
    TreeView_Setores->setFont(QFont(QStringLiteral("Monospace")));
    // The widths and gaps passed here add up to 84 characters, with Notas ending at 42, Peso at
    // 56, Valor at 70 and Frete at 84. The node texts have to use the same ones, so change both
    // together.
    TreeView_Setores->setHeaderLabel(cortaEPreenche(QStringLiteral("Setor"), 30) + QStringLiteral("       ")
                                     + alinhaADireita(QStringLiteral("Notas"), 5) + QStringLiteral("   ")
                                     + alinhaADireita(QStringLiteral("Peso"), 11) + QStringLiteral("   ")
                                     + alinhaADireita(QStringLiteral("Valor"), 11) + QStringLiteral("   ")
                                     + alinhaADireita(QStringLiteral("Frete"), 11));
    // The header needs the same font set on it too, or its columns would drift away from the rows
    // below.
    TreeView_Setores->header()->setFont(TreeView_Setores->font());
    // Without root decoration the top-level items are not indented, which would push their text
    // out of line with the heading.
    TreeView_Setores->setRootIsDecorated(false);
    TreeView_Setores->setMinimumSize(720, 260);
    // Key presses in the tree go to the tree, not to the form, so the filter is what lets Enter
    // include the selected sector.
    TreeView_Setores->installEventFilter(this);
    raiz->addWidget(TreeView_Setores, 1);

    auto *rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    BitBtn_Incluir = nomeado(new QPushButton(QStringLiteral("Incluir Setor no Manifesto"), this), "BitBtn_Incluir");
    // Stays hidden until a search brings at least one node to include.
    BitBtn_Incluir->setVisible(false);
    rodape->addWidget(BitBtn_Incluir);
    rodape->addStretch();
    const auto total = [&](const char *nome, const char *titulo) {
        rodape->addWidget(new QLabel(t8(titulo), this));
        QLabel *l = rotuloDeTotal(nome);
        l->setParent(this);
        rodape->addWidget(l);
        return l;
    };
    Label_Notas = total("Label_Notas", "Notas");
    Label_Peso = total("Label_Peso", "Peso");
    Label_Valor = total("Label_Valor", "Valor");
    Label_Frete = total("Label_Frete", "Frete");

    auto *caixas = new QHBoxLayout;
    raiz->addLayout(caixas);
    CheckBox_ValorDoFrete = nomeado(new QCheckBox(QStringLiteral("Imprime com Valor de Frete"), this), "CheckBox_ValorDoFrete");
    CheckBox_ImpressaoHP = nomeado(new QCheckBox(t8("Impressão HP"), this), "CheckBox_ImpressaoHP");
    caixas->addWidget(CheckBox_ValorDoFrete);
    caixas->addWidget(CheckBox_ImpressaoHP);
    caixas->addStretch();

    // The opening state matches editando(false): only Novo is available, and the plate was made
    // read-only above.
    BitBtn_Salvar->setEnabled(false);
    BitBtn_Cancelar->setEnabled(false);
    connect(BitBtn_Novo, &QToolButton::clicked, this, &TForm_GeracaoDeManifestoPorGrupo::Novo);
    connect(BitBtn_Salvar, &QToolButton::clicked, this, &TForm_GeracaoDeManifestoPorGrupo::Salvar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_GeracaoDeManifestoPorGrupo::Cancelar);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_GeracaoDeManifestoPorGrupo::Imprimir);
    connect(BitBtn_Ajuda, &QToolButton::clicked, this,
            [this] { ui::showMessage(windowTitle()); });
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_GeracaoDeManifestoPorGrupo::Pesquisar);
    connect(BitBtn_Incluir, &QPushButton::clicked, this, &TForm_GeracaoDeManifestoPorGrupo::Incluir);
    connect(BitBtn_Veiculo, &QPushButton::clicked, this, [this] {
        // The vehicle search may change the plate only while a new manifest is being edited, just
        // like typing.
        if (MaskEdit_Placa->isReadOnly())
            return;
        QString nome, placa;
        pesquisaVeiculo(nome, placa);
        if (placa.trimmed().isEmpty())
            return;
        MaskEdit_Placa->setValue(placa);
        // The plate was set by the program and not by leaving the field, so the look-up of the
        // driver is started here.
        PlacaExit();
    });
    // The nodes were fetched for the previous destination, while Incluir sends whichever one is
    // selected now; dropping them keeps bills from going to a manifest under another destination.
    // Adding the first item below already fires this, so the tree and the button must exist by
    // then.
    connect(ComboBox_Destino, &QComboBox::currentIndexChanged, this, [this] {
        TreeView_Setores->clear();
        m_nos.clear();
        BitBtn_Incluir->setVisible(false);
    });
    ui::onFieldExit(MaskEdit_Placa, [this] { PlacaExit(); }, {BitBtn_Fechar, BitBtn_Cancelar});

    const QString filial = shell::Config().Filial.trimmed();
    // The branch itself is left out, so a manifest cannot be addressed to its own origin from this
    // list, and so are the rows with the Sigla F/ROTA.
    const data::DataPacket destinos = registers::consulta(
        m_operacional, QStringLiteral("Select Filial, Sigla From FILIAL where (Filial <> :Filial) and (Sigla <> 'F/ROTA') order by Filial"),
        {data::Param{QStringLiteral("Filial"), filial}});
    // The code goes first because destino() cuts it back out of the text.
    for (int i = 0; i < destinos.rows.size(); ++i)
        ComboBox_Destino->addItem(textoDaLinhaPorGrupo(destinos, i, 0) + QStringLiteral("  ") + textoDaLinhaPorGrupo(destinos, i, 1));
    const data::DataPacket series = registers::consulta(m_operacional, QStringLiteral("Select SerieDoConhecimento From CONHECIMENTOSERIE"));
    for (int i = 0; i < series.rows.size(); ++i)
        ComboBox_Serie->addItem(textoDaLinhaPorGrupo(series, i, 0));
    mostraTotais();
}

// Takes the branch code from the front of the item: "05  ABC" gives "05". It relies on codes of
// two characters, and is empty when the list is empty.
QString TForm_GeracaoDeManifestoPorGrupo::destino() const { return ComboBox_Destino->currentText().left(2); }

// Switches between editing and rest. Novo is available exactly when Salvar and Cancelar are not,
// so a second manifest cannot be started over an unsaved one.
void TForm_GeracaoDeManifestoPorGrupo::editando(bool sim)
{
    BitBtn_Novo->setEnabled(!sim);
    BitBtn_Salvar->setEnabled(sim);
    BitBtn_Cancelar->setEnabled(sim);
    MaskEdit_Placa->setReadOnly(!sim);
}

// The labels do not follow m_totais by themselves, so this must be called after each change to it.
void TForm_GeracaoDeManifestoPorGrupo::mostraTotais()
{
    Label_Notas->setText(QString::number(m_totais.notas));
    Label_Peso->setText(textoDoPeso(m_totais.peso));
    Label_Valor->setText(textoDoValor(m_totais.valor));
    Label_Frete->setText(textoDoValor(m_totais.frete));
}

// Starts from a blank form. The number is cleared, and Incluir refuses to work until Salvar brings
// a new one.
void TForm_GeracaoDeManifestoPorGrupo::Novo()
{
    editando(true);
    Edit_Manifesto->clear();
    // The date comes from the server behind the licence connection, not from the workstation's
    // clock.
    Edit_Data->setText(registers::DataDoServidor(m_licenca).toString(QStringLiteral("dd/MM/yyyy")));
    Label_Motorista->clear();
    MaskEdit_Placa->setValue(QString());
    ComboBox_Destino->setFocus();
    BitBtn_Incluir->setVisible(false);
    // The totals belong to one manifest; left standing, they would add the previous one's bills to
    // the new count and let Imprimir pass with none included.
    m_totais = {};
    mostraTotais();
    TreeView_Setores->clear();
    m_nos.clear();
}

// Looks up the driver of the typed vehicle. Nothing happens outside editing or while the plate has
// fewer than eight characters, so an empty or half-typed plate can be left without a message.
void TForm_GeracaoDeManifestoPorGrupo::PlacaExit()
{
    const QString placa = MaskEdit_Placa->text().trimmed();
    if (MaskEdit_Placa->isReadOnly() || placa.size() != 8)
        return;
    // The join returns a row only when the vehicle exists and its driver is registered as well, so
    // either one missing leads to the message below.
    const data::DataPacket p = registers::consulta(
        m_operacional,
        QStringLiteral("Select Mot.Nome From MOTORISTAPROPRIETARIO Mot, Veiculo Vei where Mot.CnpjCpf = Vei.Motorista and "
                       "Vei.Placa = :Placa"),
        {data::Param{QStringLiteral("Placa"), placa}});
    if (p.rows.isEmpty()) {
        // The empty name is what makes Salvar refuse the plate.
        Label_Motorista->clear();
        ui::showMessage(t8("Veículo não Cadastrado"));
        MaskEdit_Placa->setFocus();
        return;
    }
    Label_Motorista->setText(textoDaLinhaPorGrupo(p, 0, 0));
}

// The driver's name serves as proof that the plate was found, so no second look-up is made here.
void TForm_GeracaoDeManifestoPorGrupo::Salvar()
{
    if (Label_Motorista->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Favor informar o veiculo"));
        return;
    }
    // Editing ends before the call, which disables Salvar while the server works; the handler
    // below turns it back on if the call fails.
    editando(false);
    try {
        // The server assigns the number. Including and printing both read it back from
        // Edit_Manifesto.
        const QVariant numero = m_operacional->appServer().call(
            QStringLiteral("NovoManifestoGrupo"), {shell::Config().Filial.trimmed(), MaskEdit_Placa->text().trimmed(), destino()});
        Edit_Manifesto->setText(numero.toString().trimmed());
    } catch (const std::exception &e) {
        // nothing was made: the user may correct and save again
        editando(true);
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Undoes only what is on the screen. The button works between Novo and a successful Salvar, when
// the server has not created a manifest yet, so there is nothing to remove there.
void TForm_GeracaoDeManifestoPorGrupo::Cancelar()
{
    editando(false);
    MaskEdit_Placa->setValue(QString());
    Edit_Manifesto->clear();
    Edit_Data->clear();
    Label_Motorista->clear();
}

// Loads the waiting bills into m_linhas, has them grouped, and rebuilds the tree. If the query
// fails, the method returns before touching any of the three, so the earlier nodes still match
// their rows.
void TForm_GeracaoDeManifestoPorGrupo::Pesquisar()
{
    ClientDataSet *ds = ClientDataSet_Busca;
    const QString filial = shell::Config().Filial.trimmed();
    {
        // The braces limit the wait window to the query; it is gone before the tree is rebuilt.
        EsperaDoGrupo espera(QStringLiteral("Aguarde. Buscando Grupos e Setores!"));
        ds->close();
        // The provider knows the parameters by these names. P0 is the configured branch, P1 the
        // destination, P4 the chosen series and P6 the sender's CNPJ taken from instalacao; the
        // others are fixed values.
        const QList<std::pair<const char *, QString>> params{
            {"P0", filial}, {"P1", destino()}, {"P2", QStringLiteral("FR")}, {"P3", QStringLiteral("AGUARDANDO EMBARQUE")},
            {"P4", ComboBox_Serie->currentText().trimmed()}, {"P5", QStringLiteral("RET")},
            {"P6", instalacao::cnpjDoRemetenteDoManifestoPorGrupo()}};
        for (const auto &[nome, valor] : params)
            ds->setParam(QLatin1String(nome), valor);
        try {
            ds->open();
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
            return;
        }
    }
    // Nodes refer to these rows by index, so the list may not be sorted or shortened while the
    // nodes made from it are in use.
    m_linhas.clear();
    for (ds->first(); !ds->eof(); ds->next()) {
        LinhaDoSetor l;
        // The sector is kept exactly as it comes, while the two key values are trimmed because
        // Incluir sends them back to the server.
        l.setorDoCliente = ds->fieldByName(QStringLiteral("SetorDoCliente"))->asString();
        l.controle = ds->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        l.filialLancamento = ds->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed();
        l.valorDaNota = ds->fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
        l.peso = ds->fieldByName(QStringLiteral("Peso"))->asFloat();
        l.freteTotal = ds->fieldByName(QStringLiteral("FreteTotal"))->asFloat();
        m_linhas.append(l);
    }
    m_nos = arvoreDosSetores(m_linhas);
    TreeView_Setores->clear();
    // Items are added in the order of m_nos, with no children, so the position of an item in the
    // tree is the index of its node. Sorting the tree would break that.
    for (const NoDoSetor &n : m_nos)
        TreeView_Setores->addTopLevelItem(new QTreeWidgetItem(QStringList{n.texto}));
    BitBtn_Incluir->setVisible(!m_nos.isEmpty());
}

// Sends the selected node's bills one at a time. A bill the server refuses is noted and the loop
// goes on; an exception stops it. With three bills and the second refused, Notas rises by two, one
// bill is listed as refused and the node disappears.
void TForm_GeracaoDeManifestoPorGrupo::Incluir()
{
    QTreeWidgetItem *item = TreeView_Setores->currentItem();
    // Without a selected item the index is -1 and the method returns quietly, which also covers
    // Enter pressed on an empty tree.
    const int indice = item ? TreeView_Setores->indexOfTopLevelItem(item) : -1;
    if (indice < 0 || indice >= m_nos.size())
        return;
    const QString manifesto = Edit_Manifesto->text().trimmed();
    // The number exists only after Salvar has succeeded.
    if (manifesto.isEmpty()) {
        ui::showMessage(t8("Manifesto não cadastrado!"));
        return;
    }
    const QString filial = shell::Config().Filial.trimmed();
    QStringList recusados;
    QString erro;
    {
        EsperaDoGrupo espera(QStringLiteral("Inserindo Conhecimentos no Manifesto."));
        // Each bill is a separate call, with nothing here to undo the earlier ones, so the totals
        // are raised bill by bill and not once for the node.
        for (int i : m_nos[indice].linhas) {
            const LinhaDoSetor &l = m_linhas[i];
            bool tomado = false;
            try {
                tomado = m_operacional->appServer()
                             .call(QStringLiteral("IncluirCnhManifesto"), {filial, manifesto, l.controle, l.filialLancamento, destino()})
                             .toBool();
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
                break;
            }
            if (!tomado) {
                recusados << l.filialLancamento + u'-' + l.controle;
                continue;
            }
            // Reached only for accepted bills, which keeps the totals equal to what this screen
            // has put on the manifest.
            ++m_totais.notas;
            m_totais.peso += l.peso;
            m_totais.valor += l.valorDaNota;
            m_totais.frete += l.freteTotal;
        }
    }
    // Shown before the error is examined, so bills accepted ahead of a failure appear in the
    // labels too.
    mostraTotais();
    if (!erro.isEmpty()) {
        // the bills taken before the error stay on the manifest and in the totals; the node stays
        // so the rest can be tried again
        ui::showMessage(erro);
        return;
    }
    // The node and its tree item leave together, so the remaining indexes still agree. m_linhas is
    // left whole because the other nodes point into it.
    m_nos.removeAt(indice);
    // takeTopLevelItem hands the item over to the caller, which therefore has to delete it.
    delete TreeView_Setores->takeTopLevelItem(indice);
    BitBtn_Incluir->setVisible(!m_nos.isEmpty());
    // Refused bills do not keep the node alive; they are listed as branch and control number, such
    // as "05-1234", one per line.
    if (!recusados.isEmpty())
        ui::showMessage(t8("Conhecimentos não incluídos no Manifesto (não estão mais aguardando embarque nesta Filial):\r")
                        + recusados.join(QStringLiteral("\r")));
}

// Checks that there is a number, that bills were included and that the manifest and its layout are
// found, in that order. Only a finished print updates the situation on the server.
void TForm_GeracaoDeManifestoPorGrupo::Imprimir()
{
    const QString manifesto = Edit_Manifesto->text().trimmed();
    if (manifesto.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Manfesto para ser Impresso"));
        return;
    }
    // The count covers what was included through this form since Novo; it is not read from the
    // server.
    if (m_totais.notas == 0) {
        ui::showMessage(QStringLiteral("Manifesto sem Conhecimento para ser Impresso."));
        return;
    }
    const QString filial = shell::Config().Filial.trimmed();
    // The form holds only the manifest's number, so the trip and series the print needs are looked
    // up by branch and number.
    const data::DataPacket m = registers::consulta(
        m_operacional, QStringLiteral("Select NumeroDaViagem,Serie from VIAGEMMANIFESTO Where Filial = :P0 and Manifesto = :P1"),
        {data::Param{QStringLiteral("P0"), filial}, data::Param{QStringLiteral("P1"), manifesto}});
    if (m.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Manfesto para ser Impresso"));
        return;
    }
    const QString viagem = textoDaLinhaPorGrupo(m, 0, 0), serie = textoDaLinhaPorGrupo(m, 0, 1);
    // the layout of this branch's series, not the first row of any branch
    const QString formulario = codigoDoFormularioDoManifesto(m_operacional, filial, serie);
    if (formulario.isEmpty()) {
        ui::showMessage(t8("Não Existe Formulário de Manifesto Cadastrado"));
        return;
    }
    bool impresso = false;
    try {
        impresso = imprimeManifesto(filial, viagem, serie, manifesto, QStringLiteral("SIM"), formulario,
                                    CheckBox_ValorDoFrete->isChecked());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // a preview closed without printing leaves the manifest waiting for print
    if (!impresso)
        return;
    // Has its own handler because the paper is already out: a failure here is reported, but the
    // print is not repeated.
    try {
        m_operacional->appServer().call(QStringLiteral("AtualizaSituacaoManifesto"), {filial, viagem, serie, manifesto});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Makes Enter in the tree work like the Incluir button. The main key and the keypad one have
// different codes, so both are tested. Returning true consumes the key, and the tree does not act
// on it as well.
bool TForm_GeracaoDeManifestoPorGrupo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeView_Setores && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Incluir();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_GeracaoDeManifestoPorGrupo::keyPressEvent(QKeyEvent *event)
{
    // The shared key handler gets the first look; a key it takes must not reach the base class
    // too.
    if (registers::capturaNoCtrlK(this, event))
        return;
    QWidget::keyPressEvent(event);
}

// Makes the screen available by name, created without parent and with the default connections. It
// deletes itself on closing, so the opener does not have to.
void registraTelaDeManifestoPorGrupo()
{
    ui::registerScreen(QStringLiteral("TForm_GeracaoDeManifestoPorGrupo"), [] { return new TForm_GeracaoDeManifestoPorGrupo; });
}

} // namespace cv::manifests
