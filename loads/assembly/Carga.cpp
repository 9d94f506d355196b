/*
 * Lets the user find loads, edit one, and move documents between a tree of available documents and
 * a tree of the load's own. Both trees are filled from the rows of ClientDataSet_Disponiveis, and
 * a document's node keeps only its row index, so nodes mean something only with the reading that
 * made them. A move copies nodes across, edits the items and starts a total in a thread, over a
 * snapshot; the result comes back as a queued call and is dropped when the tree has changed since.
 * Saving, generating and exporting go through the server and, on success, read the loads again.
 */
#include "loads/assembly/Carga.h"

#include "edi/RegrasDaInstalacao.h"
#include "loads/assembly/ArquivoRetorno.h"
#include "loads/assembly/ArvoreDoTreeWidget.h"
#include "loads/assembly/CaminhoNaArvore.h"
#include "loads/assembly/Consultas.h"
#include "loads/assembly/DetalhesCarga.h"
#include "loads/assembly/FiltrarCarga.h"
#include "loads/assembly/MontagemCargaManifestoParametros.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "loads/assembly/TelasDeCarga.h"
#include "loads/assembly/TotaisDaArvore.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <atomic>

namespace cv::loads {

using data::ClientDataSet;

// Where a calculation posts its result: open while the screen lives. The thread posts only while
// holding the lock, and the screen closes it under the same lock before it goes, so no result is
// ever posted to a screen being freed.
struct CaixaDosCalculos {
    // Guards `tela`. A thread holds it from its test of the pointer to the posting of the result,
    // so the screen cannot close the box between the two.
    QMutex trava;
    // Set by the screen's constructor and nulled by cancelaCalculos; null means closed. The
    // threads share ownership of the box, so they can still read this after the screen is gone.
    TForm_Carga *tela = nullptr;
};

// One calculation, owned jointly by the screen's list and by its thread. `cancelar` is handed to
// calculaTotais as its request to stop. `thread` turns null by itself once the finished thread is
// deleted, and calcula uses that to find the entries it can drop.
struct TForm_Carga::Calculo {
    std::atomic_bool cancelar{false};
    QPointer<QThread> thread;
};

namespace {

// For captions with accented letters: the literal's bytes are read as UTF-8, while QLatin1String
// would turn each accented letter into two characters.
QString tx(const char *s) { return QString::fromUtf8(s); }
QString numeroComVirgula(double v) { return text::formatFloat(u",#0.00", v); }

// A node's description without the totals and without the calculation's mark.
QString descricaoSemMarca(const QTreeWidgetItem *no)
{
    // The totals go first, because the mark stands before them and only then is the last
    // character. The second trim takes the blanks left in front of the mark: "NORTE *" becomes
    // "NORTE " and then "NORTE".
    QString d = textoComparado(no->text(0));
    if (d.endsWith(u'*'))
        d.chop(1);
    return d.trimmed();
}

// Depth first, a parent before its children. `f` may change a node's text but must not delete the
// node or its children, since the walk goes on to read them.
void visita(QTreeWidgetItem *no, const std::function<void(QTreeWidgetItem *)> &f)
{
    f(no);
    for (int i = 0; i < no->childCount(); ++i)
        visita(no->child(i), f);
}
// The same walk from each root in turn, so what a caller gathers comes in the order the tree
// shows.
void visita(QTreeWidget *arvore, const std::function<void(QTreeWidgetItem *)> &f)
{
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        visita(arvore->topLevelItem(i), f);
}

// Rows of the documents at or below `no`; a document node gives its own row. The validity test is
// needed because a missing value would convert to 0, which is the index of a real row.
QList<int> linhasSob(QTreeWidgetItem *no)
{
    QList<int> out;
    visita(no, [&](QTreeWidgetItem *n) {
        if (n->childCount() == 0 && n->data(0, PapelDaLinha).isValid())
            out << n->data(0, PapelDaLinha).toInt();
    });
    return out;
}

// The column count tells the kind of list. Four columns mean the document list, with widths 90,
// 520, 90 and 90; the five-column lists get 300 for the name and 90 for each figure. A column
// added to either kind has to be followed in these tests.
QTreeWidget *novaLista(QWidget *pai, const char *nome, const QStringList &colunas)
{
    auto *l = telas::comNome(new QTreeWidget(pai), nome);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(colunas);
    l->setSortingEnabled(false);
    // the name (or the document line) wide enough to be read whole, the figures narrow
    l->setColumnWidth(0, colunas.size() == 4 ? 90 : 300);
    for (int c = 1; c < colunas.size(); ++c)
        l->setColumnWidth(c, colunas.size() == 4 && c == 1 ? 520 : 90);
    return l;
}

} // namespace

// --- the return file's dialog ---------------------------------------------------------------------

TForm_MontagemCargaArquivoRetorno::TForm_MontagemCargaArquivoRetorno(const QStringList &cargas, const QStringList &remetentes,
                                                                     const QStringList &particulares, QWidget *parent)
    : QDialog(parent), m_particulares(particulares)
{
    setObjectName(QStringLiteral("Form_MontagemCargaArquivoRetorno"));
    setWindowTitle(QStringLiteral("Gerar arquivo retorno"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Cargas"), this));
    auto *listaDeCargas = telas::comNome(new QLineEdit(cargas.join(QStringLiteral(", ")), this), "Edit_Cargas");
    listaDeCargas->setReadOnly(true);
    raiz->addWidget(listaDeCargas);
    raiz->addWidget(new QLabel(QStringLiteral("Selecione o cliente a ter o arquivo retorno gerado"), this));
    ListBox_Remetentes = telas::comNome(new QListWidget(this), "ListBox_Remetentes");
    ListBox_Remetentes->addItems(remetentes);
    raiz->addWidget(ListBox_Remetentes);
    ComboBox_Pasta = telas::comNome(new QComboBox(this), "ComboBox_Pasta");
    ComboBox_Pasta->setEditable(true);
    raiz->addWidget(ComboBox_Pasta);
    // Only folders and drives are listed, as the tree chooses the place and the name is typed
    // apart. The empty root path starts the model at the top of the file system, so other drives
    // can be reached.
    m_pastas = new QFileSystemModel(this);
    m_pastas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_pastas->setRootPath(QString());
    ShellTreeView_Pastas = telas::comNome(new QTreeView(this), "ShellTreeView_Pastas");
    ShellTreeView_Pastas->setModel(m_pastas);
    // Column 0 is the name; the size, type and date columns say little about a folder and are
    // hidden.
    for (int c = 1; c < m_pastas->columnCount(); ++c)
        ShellTreeView_Pastas->hideColumn(c);
    ShellTreeView_Pastas->setHeaderHidden(true);
    raiz->addWidget(ShellTreeView_Pastas, 1);
    raiz->addWidget(new QLabel(QStringLiteral("Nome do arquivo"), this));
    Edit_NomeDoArquivo = telas::comNome(new QLineEdit(this), "Edit_NomeDoArquivo");
    raiz->addWidget(Edit_NomeDoArquivo);
    raiz->addWidget(new QLabel(tx("Se a extensão do arquivo não for informada, será assumida a extensão TXT"), this));
    auto *tipo = telas::comNome(new QGroupBox(QStringLiteral("Tipo de carga"), this), "RadioGroup_TipoDeCarga");
    auto *tipos = new QHBoxLayout(tipo);
    RadioButton_Normal = telas::comNome(new QRadioButton(QStringLiteral("Normal"), tipo), "RadioButton_Normal");
    RadioButton_Transbordo = telas::comNome(new QRadioButton(QStringLiteral("Transbordo"), tipo), "RadioButton_Transbordo");
    RadioButton_Normal->setChecked(true);
    tipos->addWidget(RadioButton_Normal);
    tipos->addWidget(RadioButton_Transbordo);
    raiz->addWidget(tipo);
    auto *botoes = new QHBoxLayout;
    BitBtn_Confirma = telas::comNome(new QPushButton(QStringLiteral("Confirma"), this), "BitBtn_Confirma");
    BitBtn_Cancela = telas::comNome(new QPushButton(QStringLiteral("Cancela"), this), "BitBtn_Cancela");
    botoes->addStretch();
    botoes->addWidget(BitBtn_Confirma);
    botoes->addWidget(BitBtn_Cancela);
    raiz->addLayout(botoes);
    // Accepts with no check of its own: GerarArquivoRetorno looks at the client and the file name
    // after the dialog ends.
    connect(BitBtn_Confirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox_Remetentes, &QListWidget::currentRowChanged, this, &TForm_MontagemCargaArquivoRetorno::escolhe);
    // The combo's text is the one value pasta() reads. The tree is just a way of filling it, so a
    // click writes the folder's path there.
    connect(ShellTreeView_Pastas, &QTreeView::clicked, this,
            [this](const QModelIndex &i) { ComboBox_Pasta->setCurrentText(QDir::toNativeSeparators(m_pastas->filePath(i))); });
    // `activated` comes from the user's action and not from setCurrentText, so definePasta can
    // write the text again without calling itself.
    connect(ComboBox_Pasta, &QComboBox::activated, this, [this] { definePasta(ComboBox_Pasta->currentText()); });
    definePasta(QDir::homePath());
    if (!remetentes.isEmpty())
        ListBox_Remetentes->setCurrentRow(0);
    // Called by hand as well, for an empty client list brings no row change. The row is then -1,
    // there is no item and m_cnpj ends empty, which the caller takes as nothing chosen.
    escolhe(ListBox_Remetentes->currentRow());
    resize(520, 560);
}

void TForm_MontagemCargaArquivoRetorno::escolhe(int linha)
{
    const QListWidgetItem *item = ListBox_Remetentes->item(linha);
    // the CNPJ before the tab: a formatted CNPJ is 18 characters, the entry's first 20 would take the name's
    m_cnpj = item ? item->text().section(u'\t', 0, 0).left(20).trimmed() : QString();
    // particular() reads m_cnpj, so it has to come after the assignment above.
    const bool p = particular();
    // The parent of the radio buttons is their group box, so both are enabled or disabled
    // together. Disabling does not change which one is checked, and tipoDeCarga() goes on telling
    // it.
    RadioButton_Normal->parentWidget()->setEnabled(p);
}

// The box shows the platform's separators, while Qt's file calls work with forward slashes: on
// Windows C:\Cargas is read as C:/Cargas.
QString TForm_MontagemCargaArquivoRetorno::pasta() const { return QDir::fromNativeSeparators(ComboBox_Pasta->currentText().trimmed()); }

void TForm_MontagemCargaArquivoRetorno::definePasta(const QString &pasta)
{
    ComboBox_Pasta->setCurrentText(QDir::toNativeSeparators(pasta));
    // A folder the model does not find gives an invalid index. The text then stays as written and
    // the tree keeps its place.
    const QModelIndex i = m_pastas->index(pasta);
    if (i.isValid()) {
        ShellTreeView_Pastas->setCurrentIndex(i);
        ShellTreeView_Pastas->scrollTo(i);
    }
}

bool TForm_MontagemCargaArquivoRetorno::particular() const
{
    // a rule's value is a whole CNPJ or its root, as every installation rule reads them
    return edi::cnpjNaRegra(m_particulares, m_cnpj);
}

QString TForm_MontagemCargaArquivoRetorno::tipoDeCarga() const
{
    return RadioButton_Transbordo->isChecked() ? QStringLiteral("Transbordo") : QStringLiteral("Normal");
}

// --- the screen -------------------------------------------------------------------------------------

TForm_Carga::TForm_Carga(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_caixa(std::make_shared<CaixaDosCalculos>())
{
    // Opens the box before a calculation can start. It stays open until cancelaCalculos.
    m_caixa->tela = this;
    setObjectName(QStringLiteral("Form_Carga"));
    setWindowTitle(QStringLiteral("Montagem de Carga"));
    // Closing the window frees the object, so the threads must be cut off from it on the way out;
    // see closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    // The look-ups and questions run through function members set here. The methods that use them
    // see just the values returned, not how they were asked for.
    pesquisaVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };
    perguntaTexto = [this](const QString &titulo, const QString &rotulo) { return QInputDialog::getText(this, titulo, rotulo); };
    // No value means the user cancelled, and GerarManifesto then stops before it calls the server.
    parametrosDoManifesto = [this](const QString &filial) -> std::optional<std::pair<QString, QString>> {
        TForm_MontagemCargaManifestoParametros d(m_operacional, filial, this);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return std::pair{d.filialDestino(), d.serie()};
    };
    executaRetorno = [](TForm_MontagemCargaArquivoRetorno &d) { return d.exec() == QDialog::Accepted; };
    // The answer is whether either list changed, whatever way the window was closed, so the result
    // of exec() is not looked at.
    executaFiltro = [this](ClientDataSet *remetentes, ClientDataSet *destinatarios) {
        TForm_FiltrarCarga d(m_licenca, this);
        d.defineListas(remetentes, destinatarios);
        d.exec();
        return d.remetentesMudaram() || d.destinatariosMudaram();
    };

    ClientDataSet_Carga = telas::comNome(new ClientDataSet(this), "ClientDataSet_Carga");
    ClientDataSet_Carga->setRemoteServer(m_operacional);
    ClientDataSet_Carga->setProviderName(QStringLiteral("DataSetProvider_Carga"));
    // Stays null until abreCargas gets the item dataset from the opened loads. emEdicao, move and
    // others test it for that reason.
    ClientDataSet_CargaItem = nullptr;
    // Gets no query here: abreDocumentos writes the command text at each opening, according to the
    // search.
    ClientDataSet_Disponiveis = telas::comNome(new ClientDataSet(this), "ClientDataSet_Disponiveis");
    ClientDataSet_Disponiveis->setRemoteServer(m_operacional);
    ClientDataSet_Disponiveis->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Makes a client list that lives in memory. It has no server or provider, so its fields are
    // declared by hand and createDataSet makes it ready for use.
    const auto listaDoFiltro = [this](const char *nome) {
        auto *ds = telas::comNome(new ClientDataSet(this), nome);
        for (const auto &[n, tamanho] : {std::pair{"Cnpj", 20}, {"Nome", 60}, {"Bairro", 40}, {"Cidade", 60}, {"Uf", 2}}) {
            data::FieldDef def;
            def.name = QLatin1String(n);
            def.size = tamanho;
            ds->addField(def);
        }
        ds->createDataSet();
        // one entry per client, as the list's unique index had it
        ds->beforePost = [](ClientDataSet &d) {
            // Values are compared trimmed on both sides, so trailing blanks do not let the same
            // client in twice.
            const QString cnpj = d.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
            if (cnpj.isEmpty())
                throw data::DataSetError(tx("Campo 'Cnpj' é obrigatório"));
            // recNo() counts from 1 and valueAt() from 0, hence i + 1. Without that test the
            // record being posted would find itself, and changing an entry already in the list
            // would be refused.
            for (int i = 0; i < d.recordCount(); ++i)
                if (i + 1 != d.recNo() && d.valueAt(i, d.fieldByName(QStringLiteral("Cnpj"))).toString().trimmed() == cnpj)
                    throw data::DataSetError(tx("Cliente já está na lista"));
        };
        return ds;
    };
    ClientDataSet_FiltroRemetente = listaDoFiltro("ClientDataSet_FiltroRemetente");
    ClientDataSet_FiltroDestinatario = listaDoFiltro("ClientDataSet_FiltroDestinatario");

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    const auto botao = [&](const char *nome, const QString &texto, QBoxLayout *onde) {
        auto *b = telas::comNome(new QToolButton(this), nome);
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        onde->addWidget(b);
        return b;
    };
    BitBtn_Nova = botao("BitBtn_Nova", QStringLiteral("Nova"), barra);
    BitBtn_Nova->setToolTip(QStringLiteral("Nova carga"));
    BitBtn_Salvar = botao("BitBtn_Salvar", QStringLiteral("Salvar"), barra);
    BitBtn_Cancelar = botao("BitBtn_Cancelar", QStringLiteral("Cancelar"), barra);
    BitBtn_Deletar = botao("BitBtn_Deletar", QStringLiteral("Deletar"), barra);
    BitBtn_ArquivoRetorno = botao("BitBtn_ArquivoRetorno", QStringLiteral("Gerar Arquivo de Retorno"), barra);
    BitBtn_GerarRE = botao("BitBtn_GerarRE", tx("Gerar Relação de Entrega"), barra);
    BitBtn_GerarManifesto = botao("BitBtn_GerarManifesto", QStringLiteral("Gerar Manifesto"), barra);
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("Fechar"), barra);
    barra->addStretch();
    Label_NumeroDaCarga = telas::comNome(new QLabel(this), "Label_NumeroDaCarga");
    QFont grande = Label_NumeroDaCarga->font();
    grande.setBold(true);
    Label_NumeroDaCarga->setFont(grande);
    raiz->addWidget(Label_NumeroDaCarga);

    PageControl = telas::comNome(new QTabWidget(this), "PageControl");
    raiz->addWidget(PageControl, 1);

    // --- Pesquisa ------------------------------------------------------------------------------
    TabSheet_Pesquisa = telas::comNome(new QWidget, "TabSheet_Pesquisa");
    PageControl->addTab(TabSheet_Pesquisa, QStringLiteral("Pesquisa"));
    auto *pesquisa = new QVBoxLayout(TabSheet_Pesquisa);
    auto *criterios = new QHBoxLayout;
    pesquisa->addLayout(criterios);
    CheckBox_Abertas = telas::comNome(new QCheckBox(QStringLiteral("Cargas em Aberto"), this), "CheckBox_Abertas");
    CheckBox_Abertas->setChecked(true);
    CheckBox_Geradas = telas::comNome(new QCheckBox(QStringLiteral("Cargas Geradas"), this), "CheckBox_Geradas");
    CheckBox_Exportadas = telas::comNome(new QCheckBox(QStringLiteral("Cargas Exportadas"), this), "CheckBox_Exportadas");
    auto *situacoes = new QVBoxLayout;
    for (QCheckBox *c : {CheckBox_Abertas, CheckBox_Geradas, CheckBox_Exportadas})
        situacoes->addWidget(c);
    criterios->addLayout(situacoes);
    ComboBox_TipoDePesquisa = telas::comNome(new QComboBox(this), "ComboBox_TipoDePesquisa");
    ComboBox_TipoDePesquisa->addItems(
        {QStringLiteral("POR INTERVALO DE CARGA"), QStringLiteral("POR MOTORISTA"), QStringLiteral("POR VEICULO"), QStringLiteral("POR DATA")});
    Edit_CargaIni = telas::comNome(new QLineEdit(this), "Edit_CargaIni");
    Edit_CargaIni->setMaxLength(12);
    Edit_CargaFim = telas::comNome(new QLineEdit(this), "Edit_CargaFim");
    Edit_CargaFim->setMaxLength(12);
    MaskEdit_Motorista = telas::comNome(new ui::MaskEdit(this), "MaskEdit_Motorista");
    MaskEdit_Motorista->setEditMask(QStringLiteral("999.999.999-99;1;_"));
    MaskEdit_Veiculo = telas::comNome(new ui::MaskEdit(this), "MaskEdit_Veiculo");
    MaskEdit_Veiculo->setEditMask(QStringLiteral("AAA-9999;1;_"));
    MaskEdit_Veiculo->setUpperCase(true);
    DateEdit_Inicial = telas::comNome(new ui::DateEdit(QDate::currentDate(), this), "DateEdit_Inicial");
    DateEdit_Final = telas::comNome(new ui::DateEdit(QDate::currentDate(), this), "DateEdit_Final");
    auto *tipo = new QGridLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo de Pesquisa"), this), 0, 0);
    tipo->addWidget(ComboBox_TipoDePesquisa, 0, 1, 1, 3);
    // Must keep the order of the combo's items, because mostraEdits shows entry k for item k: POR
    // DATA is item 3 and shows the two dates.
    const QList<std::pair<QString, QList<QWidget *>>> linhas{
        {QStringLiteral("Carga inicial / final"), {Edit_CargaIni, Edit_CargaFim}},
        {QStringLiteral("Motorista (CPF)"), {MaskEdit_Motorista}},
        {tx("Veículo"), {MaskEdit_Veiculo}},
        {QStringLiteral("Data inicial / final"), {DateEdit_Inicial, DateEdit_Final}}};
    QList<QList<QWidget *>> dosTipos;
    for (int i = 0; i < linhas.size(); ++i) {
        auto *rotulo = new QLabel(linhas[i].first, this);
        // The four entries share grid row 1. One of them is visible at a time, so they take turns
        // in the same place.
        tipo->addWidget(rotulo, 1, 0);
        QList<QWidget *> w{rotulo};
        for (int k = 0; k < linhas[i].second.size(); ++k) {
            // The first edit goes to column 1 and the second, when there is one, to column 3.
            tipo->addWidget(linhas[i].second[k], 1, 1 + k * 2);
            w << linhas[i].second[k];
        }
        dosTipos << w;
    }
    criterios->addLayout(tipo);
    BitBtn_Pesquisar = botao("BitBtn_Pesquisar", QStringLiteral("Pesquisar"), criterios);
    criterios->addStretch();
    // the box shows the edits of its kind only
    const auto mostraEdits = [this, dosTipos](int k) {
        for (int i = 0; i < dosTipos.size(); ++i)
            for (QWidget *w : dosTipos[i])
                w->setVisible(i == k);
    };
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, mostraEdits);
    ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR DATA"));
    // Called once directly, so that the first display does not depend on setCurrentText having
    // changed the index and sent the signal.
    mostraEdits(ComboBox_TipoDePesquisa->currentIndex());
    DBGrid_Cargas = registers::novaGrade(this, "DBGrid_Cargas", ClientDataSet_Carga,
                                         {{QStringLiteral("NumeroDaCarga"), QStringLiteral("Numero da Carga"), 110, {}},
                                          {QStringLiteral("PlacaDoVeiculo"), QStringLiteral("Placa"), 80, {}},
                                          {QStringLiteral("Data"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
                                          {QStringLiteral("Situacao"), QStringLiteral("Situacao"), 170, {}},
                                          {QStringLiteral("NomeMotorista"), QStringLiteral("Motorista"), 220, {}},
                                          {QStringLiteral("Observacao"), tx("Observação"), 260, {}}},
                                         registers::LinhaAtual::PelaSelecao);
    // Several loads can be selected at once; GerarArquivoRetorno exports the selected ones.
    DBGrid_Cargas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    registers::ordenaPeloTitulo(DBGrid_Cargas);
    pesquisa->addWidget(DBGrid_Cargas, 1);

    // --- Manutenção -------------------------------------------------------------------------------
    TabSheet_Manutencao = telas::comNome(new QWidget, "TabSheet_Manutencao");
    PageControl->addTab(TabSheet_Manutencao, tx("Manutenção"));
    auto *manutencao = new QVBoxLayout(TabSheet_Manutencao);
    auto *cabecalho = new QGridLayout;
    manutencao->addLayout(cabecalho);
    // The header edits are tied by field name to the current record of ClientDataSet_Carga. A
    // field renamed in the query has to be renamed here too.
    const auto dbEdit = [&](const char *nome, const char *fieldName) {
        auto *e = telas::comNome(new ui::DBEdit(this), nome);
        e->setDataField(ClientDataSet_Carga, QLatin1String(fieldName));
        e->setUpperCase(true);
        return e;
    };
    DBEdit_NumeroDaCarga = dbEdit("DBEdit_NumeroDaCarga", "NumeroDaCarga");
    // The number is not typed: Nova writes CargaNova in the field, and Salvar passes the record to
    // completaChaveDaCarga before posting it.
    DBEdit_NumeroDaCarga->setReadOnly(true);
    DBEdit_Placa = dbEdit("DBEdit_Placa", "PlacaDoVeiculo");
    DBEdit_Doca = dbEdit("DBEdit_Doca", "Doca");
    DBEdit_Hora = dbEdit("DBEdit_Hora", "HorarioDeCarregamento");
    DBEdit_Hora->setEditMask(QStringLiteral("!90:00;1;_"));
    DBEdit_Observacao = dbEdit("DBEdit_Observacao", "Observacao");
    // This one is not tied to a field. cargaMudou puts the load's date in it, and the dateChanged
    // handler further down writes the user's choice back.
    DateEdit_Carregamento = telas::comNome(new ui::DateEdit(this), "DateEdit_Carregamento");
    BitBtn_PesquisaPlaca = telas::comNome(new QToolButton(this), "BitBtn_PesquisaPlaca");
    BitBtn_PesquisaPlaca->setText(QStringLiteral("..."));
    BitBtn_PesquisaDoca = telas::comNome(new QToolButton(this), "BitBtn_PesquisaDoca");
    BitBtn_PesquisaDoca->setText(QStringLiteral("..."));
    // Read-only edits for the driver's data. leMotorista fills them from a query on the plate, and
    // nothing here writes them to the load.
    const auto leitura = [&](const char *nome) {
        auto *e = telas::comNome(new QLineEdit(this), nome);
        e->setReadOnly(true);
        return e;
    };
    Edit_Motorista = leitura("Edit_Motorista");
    Edit_Telefone = leitura("Edit_Telefone");
    Edit_Celular = leitura("Edit_Celular");
    Edit_Bairro = leitura("Edit_Bairro");
    Edit_Cidade = leitura("Edit_Cidade");
    Edit_Uf = leitura("Edit_Uf");
    Edit_Uf->setMaximumWidth(40);
    cabecalho->addWidget(new QLabel(QStringLiteral("Numero da Carga"), this), 0, 0);
    cabecalho->addWidget(DBEdit_NumeroDaCarga, 0, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Placa"), this), 0, 2);
    cabecalho->addWidget(DBEdit_Placa, 0, 3);
    cabecalho->addWidget(BitBtn_PesquisaPlaca, 0, 4);
    cabecalho->addWidget(new QLabel(QStringLiteral("Doca"), this), 0, 5);
    cabecalho->addWidget(DBEdit_Doca, 0, 6);
    cabecalho->addWidget(BitBtn_PesquisaDoca, 0, 7);
    cabecalho->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 8);
    cabecalho->addWidget(DateEdit_Carregamento, 0, 9);
    cabecalho->addWidget(new QLabel(QStringLiteral("Hora"), this), 0, 10);
    cabecalho->addWidget(DBEdit_Hora, 0, 11);
    cabecalho->addWidget(new QLabel(tx("Observação"), this), 1, 0);
    cabecalho->addWidget(DBEdit_Observacao, 1, 1, 1, 11);
    cabecalho->addWidget(new QLabel(QStringLiteral("Motorista"), this), 2, 0);
    cabecalho->addWidget(Edit_Motorista, 2, 1, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Telefone"), this), 2, 5);
    cabecalho->addWidget(Edit_Telefone, 2, 6);
    cabecalho->addWidget(new QLabel(QStringLiteral("Celular"), this), 2, 8);
    cabecalho->addWidget(Edit_Celular, 2, 9);
    cabecalho->addWidget(new QLabel(QStringLiteral("Bairro"), this), 3, 0);
    cabecalho->addWidget(Edit_Bairro, 3, 1, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Cidade"), this), 3, 5);
    cabecalho->addWidget(Edit_Cidade, 3, 6, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("UF"), this), 3, 10);
    cabecalho->addWidget(Edit_Uf, 3, 11);

    PageControl_Carga = telas::comNome(new QTabWidget(this), "PageControl_Carga");
    manutencao->addWidget(PageControl_Carga, 1);
    TabSheet_Documentos = telas::comNome(new QWidget, "TabSheet_Documentos");
    PageControl_Carga->addTab(TabSheet_Documentos, tx("Documentos disponíveis"));
    auto *documentos = new QVBoxLayout(TabSheet_Documentos);
    auto *busca = new QHBoxLayout;
    documentos->addLayout(busca);
    auto *tipoDaBusca = telas::comNome(new QGroupBox(QStringLiteral("Pesquisar Por"), this), "RadioGroup_PesquisarPor");
    auto *tipos = new QHBoxLayout(tipoDaBusca);
    // Having the group box as parent makes these three exclusive among themselves, apart from
    // radio buttons elsewhere on the screen.
    RadioButton_NotasFiscais = telas::comNome(new QRadioButton(QStringLiteral("NOTAS FISCAIS"), tipoDaBusca), "RadioButton_NotasFiscais");
    RadioButton_Pedidos = telas::comNome(new QRadioButton(QStringLiteral("PEDIDOS"), tipoDaBusca), "RadioButton_Pedidos");
    RadioButton_Ambos = telas::comNome(new QRadioButton(QStringLiteral("AMBOS"), tipoDaBusca), "RadioButton_Ambos");
    RadioButton_NotasFiscais->setChecked(true);
    for (QRadioButton *r : {RadioButton_NotasFiscais, RadioButton_Pedidos, RadioButton_Ambos})
        tipos->addWidget(r);
    busca->addWidget(tipoDaBusca);
    CheckBox_AguardandoEntrega = telas::comNome(new QCheckBox(QStringLiteral("NF's aguardando entrega"), this), "CheckBox_AguardandoEntrega");
    CheckBox_AguardandoEmbarque = telas::comNome(new QCheckBox(QStringLiteral("NF's aguardando embarque"), this), "CheckBox_AguardandoEmbarque");
    CheckBox_AguardandoEntrega->setChecked(true);
    CheckBox_AguardandoEmbarque->setChecked(true);
    auto *estados = new QVBoxLayout;
    estados->addWidget(CheckBox_AguardandoEntrega);
    estados->addWidget(CheckBox_AguardandoEmbarque);
    busca->addLayout(estados);
    BitBtn_PesquisarDocumentos = botao("BitBtn_PesquisarDocumentos", QStringLiteral("Pesquisar"), busca);
    BitBtn_Filtrar = botao("BitBtn_Filtrar", tx("Filtrar por Remetente/Destinatário"), busca);
    auto *filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Filtro por Remetente"), this), 0, 0);
    filtros->addWidget(new QLabel(tx("Filtro por Destinatário"), this), 1, 0);
    Label_FiltroRemetente = telas::comNome(new QLabel(this), "Label_FiltroRemetente");
    Label_FiltroDestinatario = telas::comNome(new QLabel(this), "Label_FiltroDestinatario");
    filtros->addWidget(Label_FiltroRemetente, 0, 1);
    filtros->addWidget(Label_FiltroDestinatario, 1, 1);
    busca->addLayout(filtros);
    busca->addStretch();

    // The two trees are made alike and hand their node to the same move(), which finds the
    // direction from the tree the node is in.
    const auto arvore = [&](const char *nome) { return telas::novaArvore(this, nome, this, [this](QTreeWidgetItem *no) { move(no, false); }); };
    const auto totais = [&](QBoxLayout *onde, const char *prefixo) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Totais"), this));
        Totais t{};
        // The addresses of the structure's members, so that one loop can create the labels.
        // `nomes` must keep the same order, or a figure would appear under another's caption. The
        // object names come out as Label_Disponiveis0 to Label_Disponiveis3, and likewise for the
        // selected ones.
        QLabel **rotulos[] = {&t.valor, &t.peso, &t.notas, &t.entregas};
        const char *nomes[] = {"Valor Nota", "Peso", "Notas", "Entregas"};
        for (int i = 0; i < 4; ++i) {
            linha->addWidget(new QLabel(QLatin1String(nomes[i]), this));
            *rotulos[i] = new QLabel(QStringLiteral("0,00"), this);
            (*rotulos[i])->setObjectName(QStringLiteral("Label_%1%2").arg(QLatin1String(prefixo), QString::number(i)));
            (*rotulos[i])->setMinimumWidth(90);
            linha->addWidget(*rotulos[i]);
        }
        linha->addStretch();
        onde->addLayout(linha);
        return t;
    };
    auto *divisor = new QSplitter(Qt::Vertical, this);
    auto *painelDisponiveis = new QWidget(divisor);
    auto *disponiveis = new QVBoxLayout(painelDisponiveis);
    disponiveis->setContentsMargins(0, 0, 0, 0);
    TreeView_Disponiveis = arvore("TreeView_Disponiveis");
    disponiveis->addWidget(TreeView_Disponiveis, 1);
    TotaisDisponiveis = totais(disponiveis, "Disponiveis");
    auto *selecionados = telas::comNome(new QGroupBox(QStringLiteral(" Selecionados "), divisor), "GroupBox_Selecionados");
    auto *sel = new QVBoxLayout(selecionados);
    TreeView_Selecionados = arvore("TreeView_Selecionados");
    sel->addWidget(TreeView_Selecionados, 1);
    TotaisSelecionados = totais(sel, "Selecionados");
    // Both widgets were created as children of the splitter. Adding one it already has moves it to
    // the end, so these two lines settle the order: available above, selected below.
    divisor->addWidget(painelDisponiveis);
    divisor->addWidget(selecionados);
    documentos->addWidget(divisor, 1);
    documentos->addWidget(
        new QLabel(QStringLiteral("[Enter] move Item        [Ctrl+Enter] mostra detalhes do item        [Ctrl+L] localiza um Pedido/NF"), this));

    TabSheet_Conteudo = telas::comNome(new QWidget, "TabSheet_Conteudo");
    PageControl_Carga->addTab(TabSheet_Conteudo, tx("Conteúdo da carga "));
    auto *conteudo = new QVBoxLayout(TabSheet_Conteudo);
    // The column order is the one in which aplica builds its rows: name, deliveries, documents,
    // weight, value. The next list shares it.
    ListView_Grupos = novaLista(this, "ListView_Grupos", {QStringLiteral("Grupo"), QStringLiteral("Entregas"), QStringLiteral("Notas"),
                                                          QStringLiteral("Peso"), QStringLiteral("Valor")});
    ListView_Setores = novaLista(this, "ListView_Setores", {QStringLiteral("Setor"), QStringLiteral("Entregas"), QStringLiteral("Notas"),
                                                            QStringLiteral("Peso"), QStringLiteral("Valor")});
    // Four columns make novaLista use the document widths. aplica fills them with name, document,
    // weight and value, in that order.
    ListView_Documentos = novaLista(this, "ListView_Documentos",
                                    {QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Peso"), QStringLiteral("Valor")});
    auto *acima = new QHBoxLayout;
    acima->addWidget(ListView_Grupos);
    acima->addWidget(ListView_Setores);
    conteudo->addLayout(acima, 1);
    conteudo->addWidget(ListView_Documentos, 1);

    // --- wiring ---------------------------------------------------------------------------------
    connect(BitBtn_Nova, &QToolButton::clicked, this, &TForm_Carga::Nova);
    connect(BitBtn_Salvar, &QToolButton::clicked, this, &TForm_Carga::Salvar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_Carga::Cancelar);
    connect(BitBtn_Deletar, &QToolButton::clicked, this, &TForm_Carga::Deletar);
    connect(BitBtn_ArquivoRetorno, &QToolButton::clicked, this, &TForm_Carga::GerarArquivoRetorno);
    connect(BitBtn_GerarRE, &QToolButton::clicked, this, &TForm_Carga::GerarRelacaoDeEntrega);
    connect(BitBtn_GerarManifesto, &QToolButton::clicked, this, &TForm_Carga::GerarManifesto);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Pesquisar, &QToolButton::clicked, this, &TForm_Carga::Pesquisar);
    connect(BitBtn_PesquisarDocumentos, &QToolButton::clicked, this, &TForm_Carga::PesquisarDocumentos);
    connect(BitBtn_Filtrar, &QToolButton::clicked, this, &TForm_Carga::Filtrar);
    connect(BitBtn_PesquisaPlaca, &QToolButton::clicked, this, &TForm_Carga::PesquisaVeiculo);
    connect(BitBtn_PesquisaDoca, &QToolButton::clicked, this, &TForm_Carga::PesquisaVeiculo);
    // A new choice sends the signal twice, from the button going off and from the one going on.
    // habilitaSituacoes reads the buttons instead of the argument, so it ends right after the
    // second.
    for (QRadioButton *r : {RadioButton_NotasFiscais, RadioButton_Pedidos, RadioButton_Ambos})
        connect(r, &QRadioButton::toggled, this, &TForm_Carga::habilitaSituacoes);
    ui::onFieldExit(Edit_CargaIni, [this] { CargaIniExit(); }, {BitBtn_Fechar});
    ui::onFieldExit(Edit_CargaFim, [this] { CargaFimExit(); }, {BitBtn_Fechar});
    ui::onFieldExit(DBEdit_Placa, [this] { PlacaExit(); }, {BitBtn_Fechar, BitBtn_Cancelar, BitBtn_PesquisaPlaca});
    ui::onFieldExit(DBEdit_Observacao, [this] { PlacaExit(); }, {BitBtn_Fechar, BitBtn_Cancelar});
    // Writes the chosen date into the load, putting it in edit state if needed. With no load, or
    // with a generated one, the date shown changes and nothing is written.
    connect(DateEdit_Carregamento, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty() || situacao() == QLatin1String(CargaGerada))
            return;
        // Compares the day only, so setting the same date again does not start an edit. What is
        // stored is midnight of the new day.
        if (ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->value().toDateTime().date() != d) {
            editaCarga();
            ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->setValue(QDateTime(d, QTime(0, 0)));
        }
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        // Zeroed before the rebuild: its calculation ends later and writes the figures then. On
        // the other page they stay at zero.
        zeraTotais(TotaisSelecionados);
        if (PageControl->widget(i) == TabSheet_Manutencao)
            reconstroiSelecionados();
    });
    // Keeps the dataset's cursor on the document selected in the tree. The tree sends a null node
    // when it is emptied, and group, sector and client nodes have children, so they leave the
    // cursor alone.
    connect(TreeView_Selecionados, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *no) {
        // The node's row counts from 0 and the record number from 1: row 4 is record 5.
        if (no && no->childCount() == 0 && no->data(0, PapelDaLinha).isValid() && ClientDataSet_Disponiveis->active())
            ClientDataSet_Disponiveis->setRecNo(no->data(0, PapelDaLinha).toInt() + 1);
    });
    // Both handlers are set before the first opening at the end of the constructor, so that
    // opening already fills the header.
    ClientDataSet_Carga->afterScroll = [this](ClientDataSet &) { cargaMudou(); };
    ClientDataSet_Carga->afterOpen = [this](ClientDataSet &) { cargaMudou(); };

    // the reference date of the calculations' "*", once for the screen's life
    try {
        m_dataDoServidor = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDateTime().date();
    } catch (const data::RemoteError &) {
        // Without the server's date the screen still opens, and the local clock gives the
        // reference.
        m_dataDoServidor = QDate::currentDate();
    }
    atualizaRotulosDoFiltro();
    // the branch's loads of today, whatever their state
    abreCargas(QString::fromUtf8(consulta::PorData),
               {{QStringLiteral("DataInicial"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                {QStringLiteral("DataFinal"), QDateTime(QDate::currentDate(), QTime(23, 59, 59))}});
    PageControl->setCurrentWidget(TabSheet_Pesquisa);
    PageControl_Carga->setCurrentWidget(TabSheet_Documentos);
    mostraPaginas();
}

// Covers a screen freed without being closed. After a normal close this second call finds the box
// shut and the list empty, and does nothing.
TForm_Carga::~TForm_Carga() { cancelaCalculos(); }

void TForm_Carga::closeEvent(QCloseEvent *event)
{
    // Done before the base class handles the event, since an accepted close leads to the screen
    // being freed.
    cancelaCalculos();
    QWidget::closeEvent(event);
}

// Cuts the screen off from its threads in a fixed order: first no more results, then the request
// to stop, then a limited wait. Asking and waiting first would leave time for a thread to post to
// a screen on its way out.
void TForm_Carga::cancelaCalculos()
{
    {
        // Waits for a thread that is posting at this moment. A call already queued is harmless, as
        // Qt discards it when its receiver is destroyed.
        QMutexLocker trava(&m_caixa->trava);
        m_caixa->tela = nullptr;
    }
    for (const auto &c : std::as_const(m_calculos))
        c->cancelar = true;
    // One deadline for all the waits together, so many threads do not multiply the delay. A thread
    // still running after it works on its own snapshot and on shared objects, finds the box closed
    // and posts nothing.
    QDeadlineTimer limite(EsperaAoFechar);
    for (const auto &c : std::as_const(m_calculos))
        if (c->thread)
            c->thread->wait(limite);
    m_calculos.clear();
}

QString TForm_Carga::situacao() const
{
    // Empty when there is no load, which equals none of the named states. A caller that needs a
    // load has to test for one apart from this.
    return ClientDataSet_Carga->active() && !ClientDataSet_Carga->isEmpty() ? telas::valorDe(ClientDataSet_Carga, "Situacao") : QString();
}

bool TForm_Carga::emEdicao() const
{
    // Three cases count as editing: the load's record open for edit, an item open for edit, and
    // changes posted in memory but not yet applied to the server. The last keeps the screen in
    // edit mode between one move and the next.
    return ClientDataSet_Carga->isEditing() || (ClientDataSet_CargaItem && ClientDataSet_CargaItem->isEditing())
           || ClientDataSet_Carga->changeCount() > 0;
}

void TForm_Carga::abreCargas(const QString &condicao, const QList<std::pair<QString, QVariant>> &parametros)
{
    // The opening runs cargaMudou through the dataset's handlers before this returns. The item
    // dataset is taken again from each opening, so a pointer kept from an earlier one must not be
    // used.
    ClientDataSet_CargaItem = telas::abreCargasDaFilial(*ClientDataSet_Carga, consulta::CargasDaTelaAntiga, condicao, parametros);
    // Repeated after the opening because emEdicao also looks at the item dataset, and its new
    // pointer is known only now.
    mostraPaginas();
}

void TForm_Carga::Pesquisar()
{
    // The helper turns the boxes and edits into a condition with its parameters, so typed values
    // travel as parameters and not inside the SQL.
    const auto [condicao, parametros] = telas::condicaoDasCargas({CheckBox_Abertas, CheckBox_Geradas, CheckBox_Exportadas,
                                                                  ComboBox_TipoDePesquisa, Edit_CargaIni, Edit_CargaFim, MaskEdit_Motorista,
                                                                  MaskEdit_Veiculo, DateEdit_Inicial, DateEdit_Final});
    abreCargas(condicao, parametros);
}

void TForm_Carga::CargaIniExit() { telas::saiuDaCargaInicial(Edit_CargaIni, Edit_CargaFim); }

void TForm_Carga::CargaFimExit() { telas::saiuDaCargaFinal(Edit_CargaIni, Edit_CargaFim); }

void TForm_Carga::mostraPaginas()
{
    // The search page is hidden while there are changes, so the user cannot go to another load and
    // leave them pending.
    PageControl->setTabVisible(PageControl->indexOf(TabSheet_Pesquisa), !emEdicao());
    // True for a generated load and also when there is no load to edit.
    const bool somenteLeitura = situacao() == QLatin1String(CargaGerada) || !ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty();
    // An edit already under way keeps the fields open even when the test above says read-only.
    for (ui::DBEdit *e : {DBEdit_Placa, DBEdit_Doca, DBEdit_Hora, DBEdit_Observacao})
        e->setReadOnly(somenteLeitura && !ClientDataSet_Carga->isEditing());
    Label_NumeroDaCarga->setText(QStringLiteral("Numero da Carga: ") + telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"));
}

void TForm_Carga::editaCarga()
{
    // Starts an edit only when there is a load and none is open yet, so it can be called before
    // any write. move and the date handler do so.
    if (!ClientDataSet_Carga->isEditing() && !ClientDataSet_Carga->isEmpty())
        ClientDataSet_Carga->edit();
    mostraPaginas();
}

void TForm_Carga::cargaMudou()
{
    // On the maintenance page the available documents are kept when the load is read again.
    // Elsewhere they belong to the load just left, so the tree and then its rows go.
    if (PageControl->currentWidget() != TabSheet_Manutencao) {
        limpa(TreeView_Disponiveis);
        ClientDataSet_Disponiveis->close();
    }
    limpa(TreeView_Selecionados);
    // A load with no date is shown with today's. Unblocked, the dateChanged handler would take
    // that for the user's choice and put a load merely looked at into edit state.
    const QSignalBlocker bloqueio(DateEdit_Carregamento);
    const bool temCarga = ClientDataSet_Carga->active() && !ClientDataSet_Carga->isEmpty();
    const QDateTime carregamento =
        temCarga ? ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->value().toDateTime() : QDateTime();
    // An invalid date here means the field is empty or there is no load at all.
    DateEdit_Carregamento->setDate(carregamento.isValid() ? carregamento.date() : QDate::currentDate());
    leMotorista();
    mostraPaginas();
}

// The driver of the load's plate in the header; empty when no vehicle has that plate.
void TForm_Carga::leMotorista()
{
    // In the order of the query's columns, since column i goes to edit i. They are cleared first,
    // so whatever way the method ends no data of an earlier driver remains.
    QLineEdit *campos[] = {Edit_Motorista, Edit_Telefone, Edit_Celular, Edit_Bairro, Edit_Cidade, Edit_Uf};
    for (QLineEdit *e : campos)
        e->clear();
    const QString placa = telas::valorDe(ClientDataSet_Carga, "PlacaDoVeiculo");
    // A load with no plate yet costs no call to the server.
    if (!temPlaca(placa))
        return;
    const data::DataPacket r =
        registers::consulta(m_operacional, QString::fromUtf8(consulta::MotoristaDaPlaca), {data::Param{QStringLiteral("Placa"), placa}});
    if (r.rows.isEmpty())
        return;
    for (int i = 0; i < 6; ++i)
        campos[i]->setText(r.rows.first().value(i).toString().trimmed());
}

void TForm_Carga::PlacaExit()
{
    if (!ClientDataSet_Carga->isEditing())
        return;
    const QString placa = telas::valorDe(ClientDataSet_Carga, "PlacaDoVeiculo");
    // Blanks, hyphens and underscores are what an unfilled mask leaves: "___-____" comes down to
    // nothing and is let through without a warning.
    if (shell::RemoveCaracteres(placa, QStringLiteral(" -_")).isEmpty())
        return;
    leMotorista();
    // The name is the sign of a vehicle found, as leMotorista leaves it empty when the query
    // brings no row. The focus goes back to the plate, whose value stays as typed.
    if (Edit_Motorista->text().isEmpty()) {
        ui::showMessage(tx("Veiculo não existe!"));
        DBEdit_Placa->setFocus();
    }
}

void TForm_Carga::PesquisaVeiculo()
{
    // Works only on a load already in edit state; the look-up does not start an edit by itself.
    if (!ClientDataSet_Carga->active() || !ClientDataSet_Carga->isEditing())
        return;
    QString nome, placa;
    // Both values come back through references, and only the plate is used: leMotorista asks for
    // the name again together with the rest of the driver's data.
    pesquisaVeiculo(nome, placa);
    // a cancelled look-up leaves no plate, and says so
    ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(placa.trimmed());
    leMotorista();
    if (Edit_Motorista->text().isEmpty()) {
        ui::showMessage(tx("Veiculo não existe!"));
        DBEdit_Placa->setFocus();
    }
}

void TForm_Carga::Nova()
{
    if (!ClientDataSet_Carga->active())
        return;
    zeraTotais(TotaisSelecionados);
    m_tipoDaCarga.clear();
    // The new record exists only in memory until Salvar applies it. The branch, number and state
    // set next are the ones the other methods test.
    ClientDataSet_Carga->append();
    ClientDataSet_Carga->fieldByName(QStringLiteral("FilialLancamento"))->setValue(shell::Config().Filial.trimmed());
    ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->setValue(QLatin1String(CargaNova));
    ClientDataSet_Carga->fieldByName(QStringLiteral("Situacao"))->setValue(QLatin1String(CargaAguardando));
    // When the page really changes, this runs reconstroiSelecionados through currentChanged. The
    // number has to be in the record by then, because the item query takes it from there.
    PageControl->setCurrentWidget(TabSheet_Manutencao);
    PageControl_Carga->setCurrentWidget(TabSheet_Documentos);
    mostraPaginas();
    DBEdit_Placa->setFocus();
}

void TForm_Carga::Salvar()
{
    ClientDataSet &c = *ClientDataSet_Carga;
    if (!c.active() || c.isEmpty())
        return;
    // Comes before the post, so that the key goes into the record with the rest.
    telas::completaChaveDaCarga(c);
    // the kind of the tree as it stands: a calculation still running would report an older one
    QString tipo;
    // Six characters from position 13 of each document's line go through tipoDaCarga, together
    // with the kind found so far. The position follows the layout textoDoDocumento gives the line,
    // so a change there must be followed here.
    visita(TreeView_Selecionados, [&](QTreeWidgetItem *n) {
        if (n->childCount() == 0 && n->data(0, PapelDaLinha).isValid())
            tipo = loads::tipoDaCarga(tipo, n->text(0).mid(13, 6));
    });
    // With no document in the tree the field is set to null, not to an empty text.
    c.fieldByName(QStringLiteral("Tipo"))->setValue(tipo.isEmpty() ? QVariant() : QVariant(tipo));
    c.post();
    // The result is the number of records the server refused. Above zero the method stops, and the
    // changes stay pending on the screen for another try.
    if (c.applyUpdates(0) != 0)
        return;
    // The number is read after the apply, from the record as it then stands. The opening in
    // releCarga replaces the whole list.
    releCarga(telas::valorDe(&c, "NumeroDaCarga"));
    // On the search page no rebuild is needed now, for changing to the maintenance page does one.
    if (PageControl->currentWidget() == TabSheet_Manutencao)
        reconstroiSelecionados();
}

void TForm_Carga::releCarga(const QString &numero)
{
    // Replaces the listed loads with the result for this number, so after a save or a generation
    // the grid no longer shows the earlier search.
    abreCargas(QString::fromUtf8(consulta::CargaPorNumero), {{QStringLiteral("Numero"), numero}});
}

void TForm_Carga::Cancelar()
{
    if (!ClientDataSet_Carga->active())
        return;
    // Undoes the load and its items together; the trees still show the moves and are put right
    // below.
    telas::desfazAlteracoes(*ClientDataSet_Carga, ClientDataSet_CargaItem);
    // The rows of this tree recorded the undone moves, so it is emptied instead of repaired, and a
    // new search fills it.
    limpa(TreeView_Disponiveis);
    zeraTotais(TotaisDisponiveis);
    // A load with saved items is built again from the server. One without them, such as a new load
    // just cancelled, ends with an empty tree and zeroed totals.
    if (ClientDataSet_CargaItem && !ClientDataSet_CargaItem->isEmpty()) {
        reconstroiSelecionados();
    } else {
        limpa(TreeView_Selecionados);
        zeraTotais(TotaisSelecionados);
    }
    mostraPaginas();
}

void TForm_Carga::Deletar()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    // Removes the record in memory only; the server hears of it in applyUpdates.
    ClientDataSet_Carga->remove();
    // the server refuses a generated load: it comes back as it was
    if (ClientDataSet_Carga->applyUpdates(0) != 0)
        ClientDataSet_Carga->cancelUpdates();
    mostraPaginas();
}

// --- delivery list, manifest and return file -------------------------------------------------------

QString TForm_Carga::verificaGeracao(bool manifesto)
{
    const ClientDataSet &c = *ClientDataSet_Carga;
    CargaParaGerar carga;
    carga.situacao = situacao();
    carga.placa = telas::valorDe(&c, "PlacaDoVeiculo");
    carga.emEdicao = emEdicao();
    carga.semItensNaTela = !ClientDataSet_CargaItem || ClientDataSet_CargaItem->isEmpty();
    carga.limiteDeListas = shell::Config().QuantidadeDeRE;
    // The counts below take a server call each. They are skipped when something known on the
    // screen already stands in the way: pending changes, no items, no plate, or a load generated
    // or exported before.
    const bool contar = !carga.emEdicao && !carga.semItensNaTela && temPlaca(carga.placa)
                        && carga.situacao != QLatin1String(CargaGerada) && carga.situacao != QLatin1String(CargaExportada);
    if (contar) {
        const data::Params chave{data::Param{QStringLiteral("Filial"), telas::valorDe(&c, "FilialLancamento")},
                                 data::Param{QStringLiteral("Numero"), telas::valorDe(&c, "NumeroDaCarga")}};
        // Takes the first column of the first row. An answer with no rows gives 0, since value()
        // returns an empty default.
        const auto conta = [&](const char *sql, data::Params p) {
            return registers::consulta(m_operacional, QString::fromUtf8(sql), p).rows.value(0).value(0).toInt();
        };
        carga.itens = conta(consulta::ItensDaCargaSalva, chave);
        carga.pedidos = conta(consulta::PedidosDaCargaSalva, chave + data::Params{data::Param{QStringLiteral("Tipo"), QLatin1String(TipoPedido)}});
        carga.disponiveis = conta(consulta::ConhecimentosDisponiveisDaCarga, chave);
        carga.listasAbertasDoVeiculo = conta(consulta::ListasAbertasDaPlaca,
                                             {data::Param{QStringLiteral("Placa"), carga.placa},
                                              data::Param{QStringLiteral("Situacao1"), QStringLiteral("DOCUMENTO IMPRESSO")},
                                              data::Param{QStringLiteral("Situacao2"), QStringLiteral("AGUARDANDO IMPRESSAO")}});
    }
    // Returns the reason for refusing, or an empty text when the generation may go on. Rules that
    // only warn ask the user through the function given here, and its answer decides.
    return verificaCargaParaGerar(carga, manifesto, [](const QString &aviso) {
        return ui::messageBox(aviso, {}, ui::MessageButtons::YesNo, ui::MessageIcon::Warning) == ui::MessageResult::Yes;
    });
}

void TForm_Carga::GerarRelacaoDeEntrega()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    // The rules run before the confirmation, so the user is not asked to confirm what would then
    // be refused.
    const QString recusa = verificaGeracao(false);
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(tx("Confirma a geração da Relação de Entrega?")))
        return;
    // Kept as copies: releCarga opens the dataset again, and the number is needed for that very
    // call.
    const QString filial = telas::valorDe(ClientDataSet_Carga, "FilialLancamento"), numero = telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga");
    try {
        if (!m_operacional->appServer().call(QStringLiteral("CriarRE"), {filial, numero}).toBool())
            return;
    } catch (const data::RemoteError &e) {
        // the server's own checks, which the old screen left silent
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(tx("Relação de Entrega Gerada com sucesso!"));
    releCarga(numero);
}

void TForm_Carga::GerarManifesto()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    const QString recusa = verificaGeracao(true);
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(tx("Confirma a geração do Manifesto?")))
        return;
    const QString filial = telas::valorDe(ClientDataSet_Carga, "FilialLancamento"), numero = telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga");
    const auto parametros = parametrosDoManifesto(filial);
    if (!parametros)
        return;
    QString resposta;
    try {
        // The server takes the series before the destination branch, while the pair holds the
        // branch first, hence second and then first.
        resposta = m_operacional->appServer()
                       .call(QStringLiteral("CriarManifestoPelaCarga"), {filial, numero, parametros->second, parametros->first})
                       .toString();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(tx("Manifesto gerado com sucesso! ") + resposta);
    releCarga(numero);
}

void TForm_Carga::GerarArquivoRetorno()
{
    ClientDataSet &c = *ClientDataSet_Carga;
    if (!c.active() || c.isEmpty())
        return;
    QStringList cargas;
    const data::Field *numero = c.fieldByName(QStringLiteral("NumeroDaCarga"));
    // The selected grid rows are used as row numbers of the dataset. The selection model is tested
    // because the grid may have none.
    const QModelIndexList linhas = DBGrid_Cargas->selectionModel() ? DBGrid_Cargas->selectionModel()->selectedRows() : QModelIndexList();
    for (const QModelIndex &i : linhas)
        cargas << c.valueAt(i.row(), numero).toString().trimmed();
    // With no row selected, the current load is exported alone.
    if (cargas.isEmpty())
        cargas << telas::valorDe(&c, "NumeroDaCarga");
    // Sorted and without repeats, so the dialog, the queries and the server get each load once and
    // in the same order.
    cargas.removeDuplicates();
    cargas.sort();
    const QString filial = shell::Config().Filial.trimmed();
    data::Params p{data::Param{QStringLiteral("TipoDeDocumento"), QLatin1String(TipoPedido)}, data::Param{QStringLiteral("Filial"), filial}};
    QStringList marcas;
    // One mark per load, since a single parameter cannot carry a list: two loads give ":C0,:C1" in
    // the text, with their numbers as the values of C0 and C1.
    for (int i = 0; i < cargas.size(); ++i) {
        marcas << QStringLiteral(":C%1").arg(i);
        p << data::Param{QStringLiteral("C%1").arg(i), cargas[i]};
    }
    QStringList remetentes, particulares;
    // Each entry is the first column, a tab and the second. The dialog cuts it at the tab to get
    // the CNPJ back, so the separator must not change on one side only.
    for (const data::Row &r :
         registers::consulta(m_operacional, QString::fromUtf8(consulta::RemetentesDosPedidos).arg(marcas.join(u',')), p).rows)
        remetentes << r.value(0).toString().trimmed() + u'\t' + r.value(1).toString().trimmed();
    for (const data::Row &r : registers::consulta(m_operacional, QString::fromUtf8(consulta::CnpjsDaRegra),
                                                  {data::Param{QStringLiteral("Regra"), QLatin1String(RegraRetornoParticular)}})
                                  .rows)
        if (!r.value(0).toString().trimmed().isEmpty())
            particulares << r.value(0).toString().trimmed();

    TForm_MontagemCargaArquivoRetorno dialogo(cargas, remetentes, particulares, this);
    // An accepted dialog with no client chosen ends here too, without a message.
    if (!executaRetorno(dialogo) || dialogo.cnpj().isEmpty())
        return;
    if (dialogo.Edit_NomeDoArquivo->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe o nome do arquivo"));
        return;
    }
    const QString caminho = caminhoDoArquivoRetorno(dialogo.pasta(), dialogo.Edit_NomeDoArquivo->text());
    const QString lista = listaDeCargas(cargas);
    QVariant resposta;
    try {
        // The server gets just the file's name. The folder belongs to this machine, and
        // gravaArquivoRetorno writes the file from the rows that come back.
        resposta = m_operacional->appServer().call(QStringLiteral("CargaGerarArquivoRetorno"),
                                                   {filial, lista, dialogo.cnpj(), QFileInfo(caminho).fileName()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // The answer is a packet of rows or, on failure, the text ERRO. Anything that is not a packet
    // is treated as an error before its rows are read.
    if (!resposta.canConvert<data::DataPacket>() || resposta.toString() == QLatin1String("ERRO")) {
        ui::showMessage(QStringLiteral("Erro"));
        return;
    }
    const data::DataPacket pedidos = resposta.value<data::DataPacket>();
    if (pedidos.rows.isEmpty()) {
        ui::showMessage(tx("Não há Necessidade de Gerar o Arquivo Retorno Pois Essa(s) Carga(s) Não Possui(em) Pedidos para esse Cliente"));
        return;
    }
    QList<PedidoNoArquivo> linhasDoArquivo;
    for (const data::Row &r : pedidos.rows)
        linhasDoArquivo << PedidoNoArquivo{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed()};
    const LayoutDoRetorno layout{dialogo.particular(), dialogo.tipoDeCarga(), dialogo.cnpj()};
    QString erroAoMarcar;
    // The function passed in marks the exported loads on the server. Its failure is kept aside
    // rather than returned, because the file's own result is a separate matter: the user hears of
    // the file first and of the marking after it.
    const QString erro = gravaArquivoRetorno(caminho, linhasDoArquivo, layout, [&](const QStringList &exportadas) {
        try {
            m_operacional->appServer().call(QStringLiteral("MarcaCargasExportadas"), {filial, listaDeCargas(exportadas)});
        } catch (const data::RemoteError &e) {
            erroAoMarcar = e.message();
        }
    });
    if (!erro.isEmpty()) {
        ui::showMessage(tx("O arquivo retorno não foi gerado: ") + erro);
        return;
    }
    ui::showMessage(QStringLiteral("Arquivo \"") + QDir::toNativeSeparators(caminho) + QStringLiteral("\" gerado com sucesso"));
    if (!erroAoMarcar.isEmpty())
        ui::showMessage(erroAoMarcar);
    // the list shows the chosen loads as the server marked them
    QList<std::pair<QString, QVariant>> numeros;
    QStringList marcasDoRetorno;
    // One mark per load again, now N0, N1 and so on. The condition's text holds only the marks,
    // and the numbers go as parameters.
    for (int i = 0; i < cargas.size(); ++i) {
        marcasDoRetorno << QStringLiteral(":N%1").arg(i);
        numeros.append({QStringLiteral("N%1").arg(i), cargas[i]});
    }
    abreCargas(QStringLiteral(" and (carga.NumeroDaCarga in (") + marcasDoRetorno.join(u',') + QStringLiteral(")) "), numeros);
}

// --- documents and trees ------------------------------------------------------------------------------

void TForm_Carga::habilitaSituacoes()
{
    // The state boxes restrict the query for notes alone, so they are off when just orders are
    // searched.
    const bool notas = !RadioButton_Pedidos->isChecked();
    CheckBox_AguardandoEntrega->setEnabled(notas);
    CheckBox_AguardandoEmbarque->setEnabled(notas);
}

void TForm_Carga::atualizaRotulosDoFiltro()
{
    const auto poe = [](QLabel *l, bool ligado) {
        l->setText(ligado ? QStringLiteral("HABILITADO") : QStringLiteral("DESABILITADO"));
        l->setStyleSheet(ligado ? QStringLiteral("color: blue;") : QStringLiteral("color: grey;"));
    };
    poe(Label_FiltroRemetente, m_filtroRemetente);
    poe(Label_FiltroDestinatario, m_filtroDestinatario);
}

void TForm_Carga::abreDocumentos(bool soItens, bool reconstrucao)
{
    ClientDataSet &d = *ClientDataSet_Disponiveis;
    // Makes the query again and opens it. With `soItens` it brings the load's items alone;
    // otherwise the search comes first and the items are joined to it. An opening that fails
    // throws, and the callers catch it and show the message.
    d.close();
    // Keeps the dataset from recording changes. Moves write the load's key in these rows, and that
    // must not pile up as updates for the server.
    d.setLogChanges(false);
    QString sql;
    QList<std::pair<QString, QVariant>> p;
    if (!soItens) {
        // At least one state must be ticked, or the list of states in the query would have no
        // marks. The box itself is ticked, so the user sees what was searched.
        if (!CheckBox_AguardandoEntrega->isChecked() && !CheckBox_AguardandoEmbarque->isChecked())
            CheckBox_AguardandoEntrega->setChecked(true);
        QStringList marcas;
        for (const auto &[caixa, situacao] : {std::pair{CheckBox_AguardandoEntrega, "AGUARDANDO ENTREGA"},
                                              std::pair{CheckBox_AguardandoEmbarque, "AGUARDANDO EMBARQUE"}})
            if (caixa->isChecked()) {
                // Numbered by the marks already in the list, so they have no gap: with only the
                // second box ticked its mark is :Situacao0. The parameter's name is the mark
                // without the colon, hence mid(1).
                marcas << QStringLiteral(":Situacao%1").arg(marcas.size());
                p.append({marcas.last().mid(1), QLatin1String(situacao)});
            }
        const QString notas = QString::fromUtf8(consulta::ConhecimentosAguardando).arg(marcas.join(QStringLiteral(", ")));
        const QString pedidos = QString::fromUtf8(consulta::PedidosAguardando);
        // Each query is one part of a union, so both have to give the same columns in the same
        // order, and so must the item query added below.
        sql = RadioButton_NotasFiscais->isChecked() ? notas
              : RadioButton_Pedidos->isChecked()    ? pedidos
                                                    : notas + QStringLiteral(" union all ") + pedidos;
        sql += QStringLiteral(" union all ");
    }
    // The load's own items are always part of the result, so enche can fill both trees from one
    // reading. The order clause comes last and sorts the whole union.
    sql += QString::fromUtf8(consulta::ItensDaCargaAntiga) + QString::fromUtf8(consulta::OrdemDosDocumentos);
    d.setCommandText(sql);
    d.setParam(QStringLiteral("Filial"), shell::Config().Filial.trimmed());
    d.setParam(QStringLiteral("NumeroDaCarga"), telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"));
    for (const auto &[nome, valor] : p)
        d.setParam(nome, valor);
    d.open();
    // Set only once the rows are in, because caminhoDaLinha uses it to choose the name of the
    // recipients of this reading.
    m_reconstrucao = reconstrucao;
    // the rows only follow the moves in memory: nothing of them is ever applied
    for (int i = 0; i < d.fieldCount(); ++i) {
        d.field(i)->setRequired(false);
        d.field(i)->setReadOnly(false);
    }
}

QStringList TForm_Carga::caminhoDaLinha(int linha) const
{
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    // Reads by row number, without moving the dataset's cursor, so it can be called within a loop
    // or while a node is selected.
    const auto v = [&](const char *n) { return d.valueAt(linha, d.fieldByName(QLatin1String(n))); };
    const auto s = [&](const char *n) { return v(n).toString().trimmed(); };
    // a rebuilt load names its recipients by their trade name, the search by the legal one
    QString destinatario = m_reconstrucao && !s("Fantasia").isEmpty() ? s("Fantasia") : s("RazaoSocial");
    // A recipient with no name is shown by its CNPJ, so that the level does not stay blank and
    // bring unlike clients together.
    if (destinatario.isEmpty())
        destinatario = s("CnpjDestinatario");
    const QString remetente = s("FantasiaRemetente").isEmpty() ? s("RazaoRemetente") : s("FantasiaRemetente");
    // Four texts for levels 0 to 3: group, sector, recipient and document. Equal texts under the
    // same parent share a node, so two documents of a recipient give one client node with two
    // children. Only the last text carries the row.
    return {textoDoGrupo(s("OrdemDoGrupo"), s("NomeDoGrupo")), textoDoSetor(s("CodigoDoSetor").left(6), s("Bairro"), s("SetorDoCliente")),
            destinatario,
            textoDoDocumento(v("Emissao").toDateTime().date(), s("TipoDeDocumento"), s("Numero"), remetente, v("Peso").toDouble(),
                             v("Valor").toDouble())};
}

void TForm_Carga::limpa(QTreeWidget *arvore)
{
    arvore->clear();
    // Emptying counts as a change: a calculation still running knows the deleted nodes by their
    // addresses, and its result must not reach nodes created later at the same places.
    mudou(arvore);
}

// Raises the tree's generation. calcula copies the number into its snapshot and aplica compares
// it, so code that adds or removes nodes has to pass here before it asks for a new calculation.
void TForm_Carga::mudou(QTreeWidget *arvore) { ++m_geracao[arvore]; }

void TForm_Carga::zeraTotais(const Totais &t)
{
    for (QLabel *l : {t.valor, t.peso, t.notas, t.entregas})
        l->setText(QStringLiteral("0,00"));
    // Compares addresses, not contents: the lists are emptied only when the member
    // TotaisSelecionados itself is passed. A copy of it would clear the labels and leave the lists
    // full.
    if (&t == &TotaisSelecionados)
        for (QTreeWidget *l : {ListView_Grupos, ListView_Setores, ListView_Documentos})
            l->clear();
}

void TForm_Carga::enche()
{
    limpa(TreeView_Disponiveis);
    limpa(TreeView_Selecionados);
    zeraTotais(TotaisDisponiveis);
    const QString filial = telas::valorDe(ClientDataSet_Carga, "FilialLancamento"), numero = telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga");
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    // The fields are looked up once, outside the loop over the rows.
    const data::Field *fFilial = d.fieldByName(QStringLiteral("FilialCarga")), *fNumero = d.fieldByName(QStringLiteral("NumeroDaCarga"));
    const data::Field *fRemetente = d.fieldByName(QStringLiteral("CnpjRemetente"));
    const data::Field *fDestinatario = d.fieldByName(QStringLiteral("CnpjDestinatario"));
    // The clients of a filter as a set, so that each row is tested with one look-up instead of a
    // pass through the list.
    const auto cnpjs = [](const ClientDataSet *lista) {
        QSet<QString> out;
        for (int i = 0; i < lista->recordCount(); ++i)
            out << lista->valueAt(i, lista->fieldByName(QStringLiteral("Cnpj"))).toString().trimmed();
        return out;
    };
    // A filter that is off gives an empty set, and the loop reads an empty set as no restriction.
    const QSet<QString> remetentes = m_filtroRemetente ? cnpjs(ClientDataSet_FiltroRemetente) : QSet<QString>();
    const QSet<QString> destinatarios = m_filtroDestinatario ? cnpjs(ClientDataSet_FiltroDestinatario) : QSet<QString>();
    ArvoreDoTreeWidget disponiveis(TreeView_Disponiveis), selecionados(TreeView_Selecionados);
    // Each row goes to one tree or to none. The load's own rows are taken before the filters, so a
    // filter narrows what is offered and does not hide what the load already has.
    for (int i = 0; i < d.recordCount(); ++i) {
        const QString f = d.valueAt(i, fFilial).toString().trimmed(), n = d.valueAt(i, fNumero).toString().trimmed();
        // The branch must be filled in: free rows have an empty one, and they would match a load
        // whose own branch were still empty.
        if (!filial.isEmpty() && f == filial && n == numero) {
            adicionaCaminho(selecionados, caminhoDaLinha(i), i, false);
            continue;
        }
        // A row marked with a load other than this one is not on offer.
        if (!f.isEmpty())
            continue;
        if (!remetentes.isEmpty() && !remetentes.contains(d.valueAt(i, fRemetente).toString().trimmed()))
            continue;
        if (!destinatarios.isEmpty() && !destinatarios.contains(d.valueAt(i, fDestinatario).toString().trimmed()))
            continue;
        // The row number travels in the document's node, and move, calcula and the details read
        // the row through it. Sorting is left out of each addition and done once below.
        adicionaCaminho(disponiveis, caminhoDaLinha(i), i, false);
    }
    // Sorted before calcula, so the snapshot has the order shown. The rows were added in the
    // query's order.
    for (QTreeWidget *t : {TreeView_Disponiveis, TreeView_Selecionados}) {
        t->sortItems(0, Qt::AscendingOrder);
        // Opens groups and sectors, so clients can be seen while their documents stay folded.
        t->expandToDepth(1);
        calcula(t);
    }
}

void TForm_Carga::PesquisarDocumentos()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    telas::Aguarde espera(QStringLiteral("Procurando documentos. Aguarde..."));
    for (QTreeWidget *l : {ListView_Grupos, ListView_Setores, ListView_Documentos})
        l->clear();
    try {
        abreDocumentos(false, false);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The reading brought the load's items along with the search, so both trees are filled anew;
    // nodes of the former reading would point to the wrong rows.
    enche();
}

void TForm_Carga::Filtrar()
{
    const bool mudaram = executaFiltro(ClientDataSet_FiltroRemetente, ClientDataSet_FiltroDestinatario);
    // A filter is on for as long as its list has an entry. This is worked out even when nothing
    // changed, so flags and labels agree with the lists.
    m_filtroRemetente = !ClientDataSet_FiltroRemetente->isEmpty();
    m_filtroDestinatario = !ClientDataSet_FiltroDestinatario->isEmpty();
    atualizaRotulosDoFiltro();
    if (!mudaram)
        return;
    // Rows already in memory are just sorted into the trees again, with no call to the server.
    // Without them a search is needed.
    if (ClientDataSet_Disponiveis->active())
        enche();
    else
        PesquisarDocumentos();
}

void TForm_Carga::reconstroiSelecionados()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    telas::Aguarde espera(QStringLiteral("Montando a carga..."));
    try {
        // Items only, so from here the dataset holds nothing to offer, and the available tree is
        // emptied with it. The second argument asks for the trade names of the recipients.
        abreDocumentos(true, true);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // the rows were read again: no node may keep a row of the former reading
    limpa(TreeView_Disponiveis);
    zeraTotais(TotaisDisponiveis);
    limpa(TreeView_Selecionados);
    ArvoreDoTreeWidget selecionados(TreeView_Selecionados);
    // No test of the load here, unlike in enche: the query brought just this load's items, so all
    // the rows go to the selected tree.
    for (int i = 0; i < ClientDataSet_Disponiveis->recordCount(); ++i)
        adicionaCaminho(selecionados, caminhoDaLinha(i), i, false);
    TreeView_Selecionados->sortItems(0, Qt::AscendingOrder);
    TreeView_Selecionados->expandAll();
    calcula(TreeView_Selecionados);
}

// The row remembers its load, so that a filter's rebuild puts it in the selected tree again.
void TForm_Carga::incluiItem(int linha)
{
    // FilialCarga is the row's field for the load's branch, the one enche compares and excluiItem
    // clears.
    telas::incluiItemDaLinha(*ClientDataSet_CargaItem, *ClientDataSet_Disponiveis, linha, telas::valorDe(ClientDataSet_Carga, "FilialLancamento"),
                             telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"), "FilialCarga");
}

void TForm_Carga::excluiItem(int linha)
{
    ClientDataSet &d = *ClientDataSet_Disponiveis;
    ClientDataSet &itens = *ClientDataSet_CargaItem;
    const auto v = [&](const char *n) { return d.valueAt(linha, d.fieldByName(QLatin1String(n))).toString().trimmed(); };
    try {
        // An item is known by the load's branch and the document's kind, branch and control number
        // together. These come from the row, so they are read before the row is changed.
        if (itens.locate(QStringLiteral("FilialLancamento;TipoDeDocumento;Filial;Controle"),
                         QVariantList{shell::Config().Filial.trimmed(), v("TipoDeDocumento"), v("Filial"), v("Controle")}))
            itens.remove();
        // Editing works on the current record, so the cursor goes to the row first; records count
        // from 1.
        d.setRecNo(linha + 1);
        d.edit();
        // With both fields empty the row is free again: if a filter fills the trees anew, enche
        // offers it among the available ones. This undoes what incluiItem wrote.
        d.fieldByName(QStringLiteral("FilialCarga"))->clear();
        d.fieldByName(QStringLiteral("NumeroDaCarga"))->clear();
        d.post();
    } catch (const std::exception &) {
        // a document whose item is not found removes nothing
    }
}

void TForm_Carga::move(QTreeWidgetItem *no, bool pelaTecla)
{
    Q_UNUSED(pelaTecla);
    // Enter obeys what a drop obeys: a generated load, or none yet, takes and gives up nothing
    if (!no || !ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty() || situacao() == QLatin1String(CargaGerada)
        || telas::valorDe(ClientDataSet_Carga, "FilialLancamento").isEmpty() || !ClientDataSet_CargaItem)
        return;
    // The tree the node is in gives the direction, so one method serves both: out of the available
    // tree means into the load.
    QTreeWidget *origem = no->treeWidget();
    QTreeWidget *destino = origem == TreeView_Disponiveis ? TreeView_Selecionados : TreeView_Disponiveis;
    const bool paraACarga = destino == TreeView_Selecionados;
    // Before the trees or the items are touched, so that the change happens within an edit of the
    // load and Cancelar can undo it.
    editaCarga();

    // From the root down to the node, so the same path can be found or created in the other tree.
    QList<QTreeWidgetItem *> ascendentes;
    for (QTreeWidgetItem *p = no; p; p = p->parent())
        ascendentes.prepend(p);
    QStringList caminho;
    // Groups, sectors and clients lose their totals, which hold for the source tree only. A
    // document's line goes whole, because textoComparado would cut the last 52 characters of a
    // line of 53 or more.
    for (QTreeWidgetItem *a : ascendentes)
        caminho << (a->childCount() == 0 && telas::nivelDoNo(a) >= 3 ? a->text(0) : textoComparado(a->text(0)));

    // When documents go into the load, the function set next runs for each node the adapter adds.
    // Only nodes with a row become items, so the groups and clients created on the way are passed
    // over. It must be in place before the two calls that add nodes.
    ArvoreDoTreeWidget alvo(destino);
    if (paraACarga)
        alvo.m_aoAdicionar = [this](QTreeWidgetItem *item) {
            if (item->data(0, PapelDaLinha).isValid())
                incluiItem(item->data(0, PapelDaLinha).toInt());
        };
    // For a document the last text carries its row. For a higher node the value is invalid, and
    // its documents arrive with copiaFilhos.
    auto *topo = static_cast<QTreeWidgetItem *>(adicionaCaminho(alvo, caminho, no->data(0, PapelDaLinha), false));
    telas::copiaFilhos(alvo, no, topo);
    // The rows are gathered from the node being moved, so this has to come before its deletion.
    if (!paraACarga)
        for (int linha : linhasSob(no))
            excluiItem(linha);
    // Taken before the deletion, as the node cannot be asked for it later. It is null when a whole
    // group was moved.
    QTreeWidgetItem *pai = no->parent();
    delete no;
    telas::podaVazios(pai);
    // every root of both trees again: the source's totals must lose what left it
    for (QTreeWidget *t : {TreeView_Disponiveis, TreeView_Selecionados}) {
        // Raised before calcula, so the new snapshot carries the new number and results still on
        // their way are discarded.
        mudou(t);
        t->sortItems(0, Qt::AscendingOrder);
        calcula(t);
    }
    // Opens the tree down to what has just arrived, so the user can see where it went.
    for (QTreeWidgetItem *p = topo; p; p = p->parent())
        p->setExpanded(true);
    mostraPaginas();
}

// --- the background totals ------------------------------------------------------------------------------

void TForm_Carga::calcula(QTreeWidget *arvore)
{
    // Everything the thread needs is copied here, in the interface's thread. Widgets and the
    // dataset may not be touched from another one.
    InstantaneoDaArvore instantaneo;
    instantaneo.geracao = m_geracao.value(arvore);
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    const bool comLinhas = d.active();
    const data::Field *fEmissao = comLinhas ? d.findField(QStringLiteral("Emissao")) : nullptr;
    const data::Field *fTipo = comLinhas ? d.findField(QStringLiteral("TipoDeDocumento")) : nullptr;
    const data::Field *fPeso = comLinhas ? d.findField(QStringLiteral("Peso")) : nullptr;
    const data::Field *fValor = comLinhas ? d.findField(QStringLiteral("Valor")) : nullptr;
    std::function<void(QTreeWidgetItem *, int)> tira = [&](QTreeWidgetItem *no, int nivel) {
        NoDoInstantaneo n;
        // The node's address serves as a name only. aplica looks it up among the nodes that exist
        // then and does not follow it blindly.
        n.id = reinterpret_cast<quintptr>(no);
        // A node without children counts as a document even when it stands higher: at level 0 it
        // gets 3, while a client at level 2 with children keeps 2.
        n.nivel = no->childCount() == 0 ? std::max(nivel, 3) : nivel;
        n.filhos = no->childCount();
        n.texto = no->text(0);
        // The field is null when the rows are closed, and the node then goes with its text alone.
        // A node without a row does the same.
        if (n.nivel >= 3 && fEmissao && no->data(0, PapelDaLinha).isValid()) {
            const int linha = no->data(0, PapelDaLinha).toInt();
            n.emissao = d.valueAt(linha, fEmissao).toDateTime().date();
            n.tipo = d.valueAt(linha, fTipo).toString().trimmed();
            n.peso = d.valueAt(linha, fPeso).toDouble();
            n.valor = d.valueAt(linha, fValor).toDouble();
        }
        // Added before its children, so the list keeps the tree's order with each parent ahead of
        // what it holds.
        instantaneo.nos << n;
        for (int i = 0; i < no->childCount(); ++i)
            tira(no->child(i), nivel + 1);
    };
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        tira(arvore->topLevelItem(i), 0);

    auto calculo = std::make_shared<Calculo>();
    const QDate referencia = m_dataDoServidor;
    const std::shared_ptr<CaixaDosCalculos> caixa = m_caixa;
    // All is captured by value: the thread may outlive the screen and must not reach its members.
    // `arvore` is only carried along and is used in aplica, back in the interface's thread.
    QThread *t = QThread::create([caixa, calculo, arvore, referencia, instantaneo = std::move(instantaneo)] {
        ResultadoDoCalculo r = calculaTotais(instantaneo, referencia, &calculo->cancelar);
        // Taken after the long part, so closing the screen waits for a posting at most and not for
        // a calculation. The queued call makes aplica run in the interface's thread.
        QMutexLocker trava(&caixa->trava);
        if (TForm_Carga *tela = caixa->tela)
            QMetaObject::invokeMethod(tela, [tela, arvore, r = std::move(r)] { tela->aplica(arvore, r); }, Qt::QueuedConnection);
    });
    // The thread object frees itself after it ends, which also turns the pointer kept in Calculo
    // null.
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    calculo->thread = t;
    // Drops the entries whose thread is gone, so the list does not grow with each move. Those
    // still running stay, as cancelaCalculos needs them.
    m_calculos.removeIf([](const std::shared_ptr<Calculo> &c) { return !c->thread; });
    m_calculos << calculo;
    // Counts the calculations whose result has not come back. aplica lowers it for each one that
    // arrives, used or not.
    ++m_pendentes;
    t->start();
}

void TForm_Carga::aplica(QTreeWidget *arvore, const ResultadoDoCalculo &r)
{
    // Comes before the test below, so that a discarded result leaves the count too.
    --m_pendentes;
    // a tree changed since its snapshot has another calculation on its way
    if (r.cancelado || r.geracao != m_geracao.value(arvore))
        return;
    // The nodes as they are now, by address. A text whose node is not among them is skipped.
    QHash<quintptr, QTreeWidgetItem *> nos;
    visita(arvore, [&](QTreeWidgetItem *n) { nos.insert(reinterpret_cast<quintptr>(n), n); });
    for (const TextoNovo &t : r.textos)
        if (QTreeWidgetItem *n = nos.value(t.id))
            n->setText(0, t.texto);
    QList<std::pair<int, QString>> textos;
    textos.reserve(nos.size());
    // A second walk, after the new texts are in place: conteudoDaArvore gets just levels and
    // texts, so the figures below come out of what the tree now shows. Childless nodes count as
    // level 3, as in calcula.
    visita(arvore, [&](QTreeWidgetItem *n) { textos.append({n->childCount() == 0 ? 3 : telas::nivelDoNo(n), n->text(0)}); });
    const ConteudoDaArvore c = conteudoDaArvore(textos);
    const Totais &totais = arvore == TreeView_Selecionados ? TotaisSelecionados : TotaisDisponiveis;
    totais.valor->setText(numeroComVirgula(c.valor));
    totais.peso->setText(numeroComVirgula(c.peso));
    totais.notas->setText(QString::number(c.documentos));
    totais.entregas->setText(QString::number(c.entregas));
    // The content page and the kind describe the load, so the available tree ends here with its
    // four labels.
    if (arvore != TreeView_Selecionados)
        return;
    m_tipoDaCarga = c.tipoDaCarga;
    // Fills one list from the start. Document rows leave out the deliveries, to match the four
    // columns of that list.
    const auto enche = [](QTreeWidget *lista, const QList<LinhaDoConteudo> &linhas, bool documentos) {
        lista->clear();
        QList<QTreeWidgetItem *> itens;
        for (const LinhaDoConteudo &l : linhas)
            itens << new QTreeWidgetItem(documentos ? QStringList{l.nome, l.documentos, l.peso, l.valor}
                                                    : QStringList{l.nome, l.entregas, l.documentos, l.peso, l.valor});
        lista->addTopLevelItems(itens);
    };
    enche(ListView_Grupos, c.grupos, false);
    enche(ListView_Setores, c.setores, false);
    enche(ListView_Documentos, c.documentosDaCarga, true);
}

// --- details, locate, keys --------------------------------------------------------------------------------

void TForm_Carga::mostraDetalhes(QTreeWidgetItem *no)
{
    if (!no || !ClientDataSet_Disponiveis->active())
        return;
    // A childless node is shown as a document wherever it stands. The level picks the word and the
    // sentence in the two tables below, so they need one entry for each of 0 to 3.
    const int nivel = no->childCount() == 0 ? 3 : telas::nivelDoNo(no);
    static const char *tipos[] = {"GRUPO", "SETOR", "CLIENTE", ""};
    static const char *modelos[] = {"Contém <SETORES> setores, com <PEDIDOS> pedido(s) de <CLIENTES> cliente(s)",
                                    "Pertence ao grupo <GRUPO> e contém <PEDIDOS> pedido(s) de <CLIENTES> cliente(s).",
                                    "<ENDERECO> - <BAIRRO> - <MUNICIPIO> - <UF>\rPertence ao setor <SETOR> do grupo <GRUPO> e contém "
                                    "<PEDIDOS> pedido(s).",
                                    ""};
    const QString descricao = descricaoSemMarca(no);
    // Groups, sectors and documents lose their first word, while a client's name stays whole: "01
    // NORTE" at level 0 gives "GRUPO NORTE". A text with no space is kept entire, since indexOf
    // gives -1 and the cut starts at 0.
    const QString parte = nivel == 2 ? descricao : descricao.mid(descricao.indexOf(u' ') + 1);
    const QString item = (QLatin1String(tipos[nivel]) + u' ' + parte).trimmed();
    int setores = 0, clientes = 0, pedidos = 0;
    // The walk includes the node itself, so on a client the count of clients is 1. Orders are
    // counted as the children of the clients.
    visita(no, [&](QTreeWidgetItem *n) {
        if (n->childCount() == 0)
            return;
        const int k = telas::nivelDoNo(n);
        setores += k == 1;
        if (k == 2) {
            ++clientes;
            pedidos += n->childCount();
        }
    });
    QString grupo, setor;
    // Climbs from the node to its root. The node counts as well, so a group gives its own name and
    // a document gets that of the group and sector above it.
    for (QTreeWidgetItem *p = no; p; p = p->parent()) {
        if (telas::nivelDoNo(p) == 0)
            grupo = descricaoSemMarca(p);
        else if (telas::nivelDoNo(p) == 1)
            setor = descricaoSemMarca(p);
    }
    TForm_DetalhesCarga detalhes(this);
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    // Addresses already asked for, by CNPJ, so that a client with many documents costs one query
    // and not one for each.
    QHash<QString, QStringList> enderecos;
    // Ends as the address of the last document visited, which is what the header shows. The four
    // empty texts serve when no document had a row.
    QStringList ultimo{QString(), QString(), QString(), QString()};
    double peso = 0, valor = 0;
    visita(no, [&](QTreeWidgetItem *n) {
        if (n->childCount() != 0 || !n->data(0, PapelDaLinha).isValid())
            return;
        const int linha = n->data(0, PapelDaLinha).toInt();
        const auto v = [&](const char *c) { return d.valueAt(linha, d.fieldByName(QLatin1String(c))); };
        const QString cnpj = v("CnpjDestinatario").toString().trimmed();
        if (!enderecos.contains(cnpj)) {
            const data::DataPacket r = registers::consulta(m_operacional, QString::fromUtf8(consulta::EnderecoDoCliente),
                                                           {data::Param{QStringLiteral("Cnpj"), cnpj}});
            QStringList e;
            // A client that is not found gives four empty texts, and these are kept as well, so it
            // is not asked for again.
            for (int i = 0; i < 4; ++i)
                e << r.rows.value(0).value(i).toString().trimmed();
            enderecos.insert(cnpj, e);
        }
        ultimo = enderecos.value(cnpj);
        const QString texto = n->text(0);
        // Up to 60 characters are cut from position 35 of the document's line, so this also
        // depends on the layout made by textoDoDocumento. The client comes from the parent node,
        // without totals or mark.
        LinhaDoDetalhe l{v("Numero").toString().trimmed(), v("TipoDeDocumento").toString().trimmed(), v("Emissao").toDateTime(),
                         texto.mid(35, 60).trimmed(), n->parent() ? descricaoSemMarca(n->parent()).left(60) : QString(),
                         ultimo.value(0), ultimo.value(1), ultimo.value(2), ultimo.value(3), v("Peso").toDouble(), v("Valor").toDouble()};
        detalhes.adiciona(l);
        peso += l.peso;
        valor += l.valor;
    });
    QString texto = QString::fromUtf8(modelos[nivel]);
    // Marks that the level's sentence does not have are simply not found. The closing sign keeps
    // <SETOR> from matching within <SETORES>, so the order of the two does not matter.
    texto.replace(QStringLiteral("<ENDERECO>"), ultimo.value(0))
        .replace(QStringLiteral("<BAIRRO>"), ultimo.value(1))
        .replace(QStringLiteral("<MUNICIPIO>"), ultimo.value(2))
        .replace(QStringLiteral("<UF>"), ultimo.value(3))
        .replace(QStringLiteral("<SETORES>"), QString::number(setores))
        .replace(QStringLiteral("<CLIENTES>"), QString::number(clientes))
        .replace(QStringLiteral("<PEDIDOS>"), QString::number(pedidos))
        .replace(QStringLiteral("<GRUPO>"), grupo)
        .replace(QStringLiteral("<SETOR>"), setor);
    detalhes.defineCabecalho(item, texto, peso, valor, nivel != 2);
    detalhes.mostra();
}

void TForm_Carga::localiza(QTreeWidget *arvore, const QString &numero)
{
    // The helper is told what counts as a document: here a node without children, the same test
    // the rest of the screen uses.
    telas::localizaDocumento(arvore, numero, [](const QTreeWidgetItem *n) { return n->childCount() == 0; });
}

bool TForm_Carga::eventFilter(QObject *watched, QEvent *event)
{
    auto *arvore = qobject_cast<QTreeWidget *>(watched);
    // For an object that is not a tree the pointer is null. The cases use it untested, so they
    // rely on Nenhum being the answer for it. A tree with no current node is fine, as move and
    // mostraDetalhes test theirs.
    switch (telas::pedidoDaTecla(arvore, event)) {
    // Returning true keeps the key from the tree, which would otherwise act on it as well.
    case telas::PedidoDaTecla::Move: move(arvore->currentItem(), true); return true;
    case telas::PedidoDaTecla::Detalhes: mostraDetalhes(arvore->currentItem()); return true;
    case telas::PedidoDaTecla::Localiza:
        localiza(arvore, perguntaTexto(QStringLiteral("Localizar Pedido/NF"), QStringLiteral("Digite o numero: ")));
        return true;
    case telas::PedidoDaTecla::Nenhum: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Carga::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+K captures the screen. The key arrives here only when the focused widget has not used
    // it itself.
    if (event->key() == Qt::Key_K && (event->modifiers() & Qt::ControlModifier)) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void registraTelaDeCarga()
{
    // The screen is created when the registry calls this function, with the constructor's default
    // arguments. It is not owned here: WA_DeleteOnClose frees it when it closes.
    ui::registerScreen(QStringLiteral("TForm_Carga"), [] { return new TForm_Carga; });
}

} // namespace cv::loads
